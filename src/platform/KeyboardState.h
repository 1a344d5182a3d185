#pragma once

// The keyboard state table: which keys are held down right now, as the
// application has seen their presses and releases. Auto-repeats change
// nothing; leaving the program (no active window) lets every key go.
bool KeyIsDown(int qtKey);

// Starts following the keyboard (once per application; later calls do
// nothing). Needs a QApplication.
void trackKeyboardState();
