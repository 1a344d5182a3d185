// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

// The keyboard state table: which keys are held down right now, as the
// application has seen their presses and releases. Auto-repeats change
// nothing; leaving the program (no active window) lets every key go.
bool KeyIsDown(int qtKey);

// Starts following the keyboard (once per application; later calls do
// nothing). Needs a QApplication.
void trackKeyboardState();
