// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

class QWidget;

// Puts a top-level window into the desktop's topmost band or takes it out,
// live: the window keeps its place, text and focus. Before the window
// exists the choice is kept for its creation.
void setTopmost(QWidget* window, bool on);
bool isTopmost(const QWidget* window);
