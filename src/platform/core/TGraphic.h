// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QImage>

// A picture that a canvas can draw, or repeat as a brush pattern: the old
// platform's graphic, here no more than its pixels (Format_RGB32).
class TGraphic {
public:
    const QImage& image() const { return m_image; }

protected:
    TGraphic() = default;
    ~TGraphic() = default;

    QImage m_image;
};
