// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TFont.h"

#include "platform/core/MulDiv.h"

#include <QFontMetricsF>

int TFont::size() const { return -MulDiv(m_height, 72, PixelsPerInch); }

void TFont::setSize(int points) { m_height = -MulDiv(points, PixelsPerInch, 72); }

QFont TFont::toQFont() const
{
    QFont f(m_name);
    if (m_name.compare(QLatin1String("Small Fonts"), Qt::CaseInsensitive) == 0) {
        // The old tiny bitmap face: a sans face with a large x-height at the
        // same pixel height, smoothed, reads best in its place.
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        f.setStyleStrategy(QFont::PreferAntialias);
    }
    if (m_pitch == fpFixed)
        f.setStyleHint(QFont::TypeWriter);
    f.setBold(m_style & fsBold);
    f.setItalic(m_style & fsItalic);
    f.setUnderline(m_style & fsUnderline);
    f.setStrikeOut(m_style & fsStrikeOut);
    if (m_height < 0) {
        // A negative height is the em height, which is Qt's pixel size.
        f.setPixelSize(-m_height);
    } else if (m_height > 0) {
        // A cell height includes the internal leading: scale the em down.
        f.setPixelSize(m_height);
        const QFontMetricsF fm(f);
        const qreal cell = fm.ascent() + fm.descent();
        if (cell > 0)
            f.setPixelSize(qMax(1, qRound(m_height * m_height / cell)));
    }
    return f;
}

TFont arialFont(int height, TColor color)
{
    TFont f;
    f.setName(QStringLiteral("Arial"));
    f.setHeight(height);
    f.setColor(color);
    return f;
}
