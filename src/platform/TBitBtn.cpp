// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TBitBtn.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// Draws a push button in two layers: the style paints the bare button, then the glyph and caption
// go on top at positions worked out here. The setters only store their value and request a
// repaint, so layout is computed afresh in each paint.
TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

void TBitBtn::setGlyph(const QImage& glyph, int numGlyphs)
{
    m_glyph.set(glyph, numGlyphs);
    update();
}

QImage TBitBtn::glyph(bool enabled) const { return m_glyph.image(enabled); }

void TBitBtn::setMargin(int margin)
{
    m_margin = margin;
    update();
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Emptied so that the style doesn't draw the caption a second time under the one drawn below.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, option);

    const QImage image = glyph(isEnabled());
    // In logical pixels: a glyph for a denser screen has more of its own.
    const QSize glyphSize = image.deviceIndependentSize().toSize();
    const QString caption = text();
    const QFontMetrics fm(font());
    const int shift = isDown() ? 1 : 0;
    const int textWidth = caption.isEmpty() ? 0 : fm.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const int spacing = caption.isEmpty() || image.isNull() ? 0 : 4;
    int x;
    // Any negative margin centres the group: width 100, glyph 16, spacing 4 and text 40 give x =
    // 20, and the caption starts at 40.
    if (m_margin < 0)
        x = (width() - glyphSize.width() - spacing - textWidth) / 2;
    else
        x = m_margin;
    const int y = (height() - glyphSize.height()) / 2;
    if (!image.isNull())
        p.drawImage(x + shift, y + shift, image);
    if (!caption.isEmpty()) {
        QRect textRect(x + glyphSize.width() + spacing, 0, 0, height());
        if (m_margin >= 0) {
            // The caption is centred in the space right of the glyph.
            const int left = m_margin + glyphSize.width();
            textRect = QRect(left, 0, width() - left, height());
        } else {
            textRect.setWidth(textWidth);
        }
        // An enabled button uses the Active colours even in an inactive window.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(textRect.translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
}
