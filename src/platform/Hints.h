// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QString>

class QWidget;

// Hints as the old library had them: each control has a hint text and a
// ShowHint switch; a control whose ParentShowHint is on (the default)
// follows its parent's switch, and a window's switch is off unless set.
// The text shown is the control's own, or its nearest parent's when it has
// none. The application's hint cycle shows them (HintCycle.h). The hint is
// also the control's accessible description.
void setHint(QWidget* control, const QString& text);
QString hintOf(const QWidget* control);
void setShowHint(QWidget* control, bool on); // also turns ParentShowHint off
void setParentShowHint(QWidget* control, bool on);
bool showsHint(const QWidget* control);
// The text a hint for the control under the pointer shows; empty: none.
QString effectiveHint(const QWidget* control);
