#pragma once

class QWidget;

// Once the window has first been shown on the screen, hands the heap pages
// that start-up used and freed back to the system. The C library keeps them
// resident otherwise: the font configuration's parse and the icon's pictures
// leave about 60 KB behind.
void returnStartupMemory(QWidget* window);
