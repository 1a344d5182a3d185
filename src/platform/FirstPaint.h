// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <functional>

class QWidget;

// Runs the task once the shown window's first picture has been painted and
// flushed, or after FirstPaintLatestMs if it is not exposed by then;
// at once if the window was never shown. What that picture does not need
// (the window's icon, giving freed heap back) waits for it, so the window
// shows sooner.
void afterFirstPaint(QWidget* window, std::function<void()> task);
inline constexpr int FirstPaintLatestMs = 1000;

// Hands the heap pages that start-up used and freed back to the system. The
// C library keeps them resident otherwise: the font configuration's parse
// and the icon's pictures leave about 60 KB behind. The pictures the style
// cached for the first paint go too, and with them the cache's flush half a
// minute later, which would wake the idle program once.
void returnStartupMemory();

// Hands the heap pages freed since back to the system once the events queued
// now have run, so that a dialog just closed is gone by then. Called where
// the program turns quiet (a dialog closed, the caret come to rest): without
// it the C library keeps what a dialog or a long paste freed at the heap's
// top, and a long day's resident memory creeps up though the data does not.
// Several calls before it runs make one.
void returnFreedMemorySoon();
