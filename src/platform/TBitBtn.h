// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/TGlyph.h"

#include <QImage>
#include <QPushButton>

// The old library's button with a picture: a glyph of one or two images
// side by side, the first for the enabled and the second for the disabled
// state, drawn left of the caption (or centred without one).
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent = nullptr);

    // numGlyphs images of equal width side by side.
    void setGlyph(const QImage& glyph, int numGlyphs);
    QImage glyph(bool enabled) const;
    // Pixels between the left edge and the glyph; -1 centres glyph and
    // caption together.
    void setMargin(int margin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TGlyph m_glyph;
    int m_margin = -1;
};
