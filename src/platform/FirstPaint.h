#pragma once

#include <functional>

class QWidget;

// Runs the task once the window's first picture has been painted and
// flushed. What that picture does not need (the window's icon, giving freed
// heap back) waits for it, so the window shows sooner.
void afterFirstPaint(QWidget* window, std::function<void()> task);

// Hands the heap pages that start-up used and freed back to the system. The
// C library keeps them resident otherwise: the font configuration's parse
// and the icon's pictures leave about 60 KB behind.
void returnStartupMemory();
