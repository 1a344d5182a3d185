// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TGroupBox.h"

#include "platform/TForm.h"
#include "platform/core/TColor.h"

#include <QFontMetrics>
#include <QPainter>

// Draws the whole group box by hand instead of through the widget style: two offset one-pixel
// frames, then the caption over the gap cut into their top line. Everything is measured from the
// current font and size at each paint, so no state is kept here.
TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    // One-pixel frames, right and bottom edges outside.
    auto frame = [&p](int l, int t, int r, int b, TColor color) {
        const QColor c = toQColor(color);
        p.fillRect(QRect(l, t, r - l, 1), c);
        p.fillRect(QRect(l, b - 1, r - l, 1), c);
        p.fillRect(QRect(l, t, 1, b - t), c);
        p.fillRect(QRect(r - 1, t, 1, b - t), c);
    };
    // The shadow frame goes second because the two cross near the top right and bottom left
    // corners, where the shadow must win.
    frame(1, top + 1, width(), height(), clBtnHighlight);
    frame(0, top, width() - 1, height() - 1, clBtnShadow);
    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect text(8, 0, fm.horizontalAdvance(caption), fm.height());
    // Blanks the frame behind the caption: with a font height of 13 the lines run at rows 6 and 7,
    // inside the filled rows 0 to 12.
    p.fillRect(text, palette().color(QPalette::Window));
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    p.setPen(isEnabled() ? toQColor(readableTextColor(rgbToColor(ink.red(), ink.green(), ink.blue()), colorBehind(this)))
                         : ink);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}
