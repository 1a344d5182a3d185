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
