// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "pictures/Pictures.h"

#include "platform/core/TColor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>
#include <functional>

namespace {

// A transparent image of w x h logical pixels for a screen of that scale.
QImage blank(int w, int h, qreal scale)
{
    // Rounded up so that a fractional scale cuts nothing off: 18 logical pixels at 1.25 are 22.5,
    // so the image gets 23.
    QImage image(int(std::ceil(w * scale)), int(std::ceil(h * scale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    return image;
}

// Qt strokes a thin pen along the pixels right of and below its
// coordinates at scale 1 only; on a denser screen the pen straddles them.
// Through the pixels' centres it covers whole logical pixels again.
void strokeOnPixels(QPainter& p)
{
    // The shift stays on the painter for whatever is drawn later, so glyphs that also fill
    // rectangles do that before calling this; a fill moved by half a pixel would miss the pixel
    // grid.
    if (p.device()->devicePixelRatio() != 1)
        p.translate(0.5, 0.5);
}

// An enabled image and its disabled look side by side.
QImage pair(int w, int h, qreal scale, const std::function<void(QPainter&)>& draw)
{
    QImage one = blank(w, h, scale);
    {
        // The inner block ends this painter before the finished picture is read below.
        QPainter p(&one);
        draw(p);
    }
    QImage both = blank(2 * w, h, scale);
    QPainter p(&both);
    p.drawImage(0, 0, one);
    // The offset is in logical pixels: with w = 16 at scale 2 the disabled half starts at device
    // pixel 32.
    p.drawImage(w, 0, disabledImage(one));
    return both;
}

// A yellow sheet with a black edge.
void sheet(QPainter& p, QRect r)
{
    p.fillRect(r, toQColor(clYellow));
    // The edges lie inside the rectangle, because QRect's right() is left + width - 1: a sheet at
    // x = 1 that is 9 wide has its edges at 1 and 9. They are painted over the yellow.
    const QRect edges[] = {{r.left(), r.top(), r.width(), 1},
                           {r.left(), r.bottom(), r.width(), 1},
                           {r.left(), r.top(), 1, r.height()},
                           {r.right(), r.top(), 1, r.height()}};
    for (const QRect& e : edges)
        p.fillRect(e, Qt::black);
}

} // namespace

qreal glyphScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Works on device pixels in two passes over the same shape, so it needs no knowledge of what was
// drawn and the result has the size and ratio of the source.
QImage disabledImage(const QImage& image)
{
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(image.devicePixelRatio());
    out.fill(Qt::transparent);
    // One logical pixel.
    const int shift = std::max(1, int(std::lround(image.devicePixelRatio())));
    // The order matters: the grey pass covers most of the highlight and leaves it showing only
    // where the shifted copy sticks out.
    for (int pass = 0; pass < 2; ++pass) {
        const QRgb colour = pass == 0 ? colorToRgb(clBtnHighlight) : colorToRgb(clBtnShadow);
        const int d = pass == 0 ? shift : 0;
        // Pixels at most half opaque are skipped, so smooth edges turn hard, and a shifted pixel
        // that would fall outside the image is dropped.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 127 && x + d < out.width() && y + d < out.height())
                    out.setPixel(x + d, y + d, colour | 0xFF000000u);
    }
    return out;
}

// Draws both halves itself instead of using pair(): the disabled one is the same four squares
// filled with teal, not a grey shadow.
QImage clearButtonGlyph(qreal scale)
{
    QImage image = blank(20, 16, scale);
    QPainter p(&image);
    // The smaller fill leaves a black border one pixel wide. The squares at offset 6 end at column
    // 9, so a half just fits its 10 pixels.
    auto square = [&](int x, int y, TColor fill) {
        p.fillRect(QRect(x, y, 4, 4), Qt::black);
        p.fillRect(QRect(x + 1, y + 1, 2, 2), toQColor(fill));
    };
    for (int half = 0; half < 2; ++half) {
        const int x0 = half * 10;
        const bool enabled = half == 0;
        square(x0 + 3, 2, enabled ? clYellow : clTeal);
        square(x0 + 0, 6, enabled ? clLime : clTeal);
        square(x0 + 6, 6, enabled ? clLime : clTeal);
        square(x0 + 3, 10, enabled ? clYellow : clTeal);
    }
    return image;
}

QImage questionIcon(qreal scale)
{
    QImage image = blank(32, 32, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 96, 0), 1));
    p.setBrush(QColor(0, 160, 0));
    // With the pen's half width the circle spans 1 to 31 and stays clear of the image's edge.
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont f(QStringLiteral("Arial"));
    // In pixels, not points, so the mark keeps its proportion to the circle whatever the font
    // resolution.
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage yesGlyph(qreal scale)
{
    return pair(18, 18, scale, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The round caps reach 1.5 beyond the points, to 1.5 and 16.5 across, still inside the 18
        // pixels.
        p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 9), QPointF(7, 13), QPointF(15, 4)}));
    });
}

QImage noGlyph(qreal scale)
{
    return pair(18, 18, scale, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(224, 0, 0), 2.5));
        p.drawEllipse(QRectF(2.5, 2.5, 13, 13));
        // The ends lie about 6.4 from the centre (9, 9), within the ring's stroke around radius
        // 6.5, so the bar joins the ring without sticking out.
        p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
    });
}

QImage cutGlyph(qreal scale)
{
    return pair(16, 16, scale, [](QPainter& p) {
        // Painted before the half-pixel shift, which is meant for the pen strokes alone. The rings
        // reach below the sheet's last row, 12.
        sheet(p, QRect(4, 0, 11, 13));
        strokeOnPixels(p);
        p.setPen(QPen(toQColor(clRed), 1));
        // Two blades crossing above two rings.
        p.drawLine(4, 2, 9, 10);
        p.drawLine(11, 2, 6, 10);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(2, 10, 4, 4));
        p.drawEllipse(QRect(9, 10, 4, 4));
    });
}

QImage copyGlyph(qreal scale)
{
    return pair(16, 16, scale, [](QPainter& p) {
        sheet(p, QRect(1, 1, 9, 11));
        // Painted second, so it hides the first sheet's lower right corner and looks as if it lay
        // in front.
        sheet(p, QRect(6, 4, 9, 11));
    });
}

QImage pasteGlyph(qreal scale)
{
    return pair(16, 16, scale, [](QPainter& p) {
        sheet(p, QRect(5, 5, 10, 11));
        p.setPen(toQColor(clRed));
        p.setBrush(toQColor(clRed));
        // An arrow from the top left into the sheet.
        p.fillRect(QRect(1, 1, 2, 7), toQColor(clRed));
        // Meets the upright bar in rows 6 and 7 and ends at column 6, right where the arrow head
        // begins.
        p.fillRect(QRect(1, 6, 6, 2), toQColor(clRed));
        strokeOnPixels(p);
        p.drawPolygon(QPolygon({QPoint(7, 3), QPoint(11, 7), QPoint(7, 11)}));
    });
}

QImage selectAllGlyph(qreal scale)
{
    return pair(16, 16, scale, [](QPainter& p) {
        // Fills the full height; the text lines at rows 3, 6, 9 and 12 keep one yellow column
        // between them and each side edge.
        sheet(p, QRect(2, 0, 12, 16));
        for (int y = 3; y <= 12; y += 3)
            p.fillRect(QRect(4, y, 8, 1), Qt::black);
    });
}

QImage cancelGlyph(qreal scale)
{
    return pair(16, 16, scale, [](QPainter& p) {
        strokeOnPixels(p);
        p.setPen(QPen(QColor(128, 0, 0), 3));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
    });
}

QImage fontGlyph(qreal scale)
{
    // Exactly 16 rows of 16 characters, as the loops below index without a check. Being static,
    // the table can be read in the lambda without a capture.
    static const char* const rows[] = {
        "................", "......####......", "......####......", ".....##..##.....",
        ".....##..##.....", "....##....##....", "....##....##....", "...##########...",
        "...##########...", "..##........##..", "..##........##..", ".##..........##.",
        ".##..........##.", "................", "................", "................",
    };
    return pair(16, 16, scale, [](QPainter& p) {
        // Each "#" becomes one logical pixel, so the letter grows with the scale and keeps its
        // stepped outline.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (rows[y][x] == '#')
                    p.fillRect(QRect(x, y, 1, 1), Qt::black);
    });
}
