// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/Hints.h"

#include <QVariant>
#include <QWidget>

namespace {
const char* const hintKey = "pinnoteHint";
const char* const showHintKey = "pinnoteShowHint";
const char* const parentShowHintKey = "pinnoteParentShowHint";
} // namespace

// The hint also describes the control to assistive technology, whether or
// not balloons are shown; the blanks that shape a balloon's lines are not
// read out.
void setHint(QWidget* control, const QString& text)
{
    control->setProperty(hintKey, text);
    control->setAccessibleDescription(text.simplified());
}

QString hintOf(const QWidget* control) { return control->property(hintKey).toString(); }

void setShowHint(QWidget* control, bool on)
{
    control->setProperty(showHintKey, on);
    control->setProperty(parentShowHintKey, false);
}

void setParentShowHint(QWidget* control, bool on) { control->setProperty(parentShowHintKey, on); }

bool showsHint(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant follow = w->property(parentShowHintKey);
        if (!follow.isValid() || follow.toBool()) {
            if (w->isWindow())
                return w->property(showHintKey).toBool();
            continue;
        }
        return w->property(showHintKey).toBool();
    }
    return false;
}

QString effectiveHint(const QWidget* control)
{
    if (!showsHint(control))
        return {};
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString text = hintOf(w);
        if (!text.isEmpty())
            return text;
    }
    return {};
}
