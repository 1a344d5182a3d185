// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TSpeedButton.h"

#include "platform/core/TColor.h"
#include "platform/Frame3D.h"

#include <QPainter>

// A flat button that shows a frame only while enabled and either hovered or pressed. The enter and
// leave handlers keep the hover flag that paintEvent reads, and clicking leaves the keyboard focus
// where it was.
TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void TSpeedButton::setGlyph(const QImage& glyph, int numGlyphs)
{
    m_glyph.set(glyph, numGlyphs);
    update();
}

QImage TSpeedButton::glyph(bool enabled) const { return m_glyph.image(enabled); }

void TSpeedButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    const bool down = isDown();
    if (isEnabled() && (down || m_hover))
        frame3D(p, r, down ? clBtnShadow : clBtnHighlight, down ? clBtnHighlight : clBtnShadow, 1);
    const QImage image = glyph(isEnabled());
    // A pressed glyph moves one pixel right and down.
    const int shift = down ? 1 : 0;
    // Measured in logical pixels, as width() is: an image 32 pixels wide at ratio 2 counts as 16,
    // and starts at 4 in a button 24 wide, or at 5 when pressed.
    const QSize size = image.deviceIndependentSize().toSize();
    p.drawImage((width() - size.width()) / 2 + shift, (height() - size.height()) / 2 + shift, image);
}
