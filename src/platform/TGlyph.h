// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QImage>

// A button's picture: one image, or several of equal width side by side of
// which the first is for the enabled and the second for the disabled state.
class TGlyph {
public:
    void set(const QImage& glyph, int numGlyphs)
    {
        const int w = glyph.width() / qMax(1, numGlyphs);
        m_enabled = glyph.copy(0, 0, w, glyph.height());
        m_disabled = numGlyphs > 1 ? glyph.copy(w, 0, w, glyph.height()) : QImage();
    }
    QImage image(bool enabled) const { return enabled || m_disabled.isNull() ? m_enabled : m_disabled; }

private:
    QImage m_enabled;
    QImage m_disabled;
};
