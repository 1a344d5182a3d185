// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/core/BalloonGeometry.h"

#include "platform/core/Region.h"
#include "platform/core/TBitmap.h"
#include "platform/core/TCanvas.h"

#include <QList>
#include <algorithm>
#include <cstdlib>

namespace {

// Stem: 15 pixels sideways, 19 up or down; text: 9 pixels inside the body.
constexpr int StemWidth = 15;
constexpr int StemHeight = 19;
constexpr int Margin = 9;
// With the deepest shadow, 16, this leaves 43 columns, so the stem's farther base point, 41
// columns from the tip, still falls on the body.
constexpr int MinWidth = 59;
constexpr int CornerEllipse = 18;

// Puts the window's corner on the stem's side at p. Right and bottom edges are exclusive, so the
// other three cases leave p outside the window by themselves; below-right would cover it, hence
// the extra pixel there. For p (100, 100) and size 80 x 60, above-left gives 20, 40, 100, 100 and
// below-right 101, 101, 181, 161.
TRect placed(QPoint p, QSize size, TBalloonPosition position)
{
    const int w = size.width();
    const int h = size.height();
    switch (position) {
    case bpAboveLeft:
        return {p.x() - w, p.y() - h, p.x(), p.y()};
    case bpAboveRight:
        return {p.x(), p.y() - h, p.x() + w, p.y()};
    case bpBelowLeft:
        return {p.x() - w, p.y(), p.x(), p.y() + h};
    case bpBelowRight:
        break;
    }
    return {p.x() + 1, p.y() + 1, p.x() + 1 + w, p.y() + 1 + h};
}

QRegion dotsWithin(const QRegion& area)
{
    QList<QRect> dots;
    // The region's rectangles come in bands from top to bottom, each band
    // from left to right, so the dots come out in the order setRects wants.
    const QRect bounds = area.boundingRect();
    // QRect's bottom is inclusive, and the bounds of an empty region have their bottom above their
    // top, so the loop then adds nothing.
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (const QRect& r : area) {
            if (y < r.top() || y > r.bottom())
                continue;
            // Starts at the first column where x + y is even, the parity of the black pixels in
            // buildShadePattern. With left 5 and y 2 the sum 7 is odd, so the dots begin at 6.
            for (int x = r.left() + ((r.left() + y) & 1); x <= r.right(); x += 2)
                dots.append(QRect(x, y, 1, 1));
        }
    }
    QRegion region;
    region.setRects(dots.constData(), int(dots.size()));
    return region;
}

} // namespace

std::int16_t storedMaxWidth(int maxWidth, int screenWidth)
{
    // Only the upper end is capped: 5000 on a screen 1920 wide becomes 1920, while a fraction such
    // as -4 passes through for effectiveMaxWidth to resolve.
    return std::int16_t(maxWidth < screenWidth ? maxWidth : screenWidth);
}

std::int16_t effectiveMaxWidth(std::int16_t maxWidth, int screenWidth)
{
    // On a screen 1920 wide, -4 gives 480. Zero counts as a plain width, so it never becomes the
    // divisor.
    return maxWidth < 0 ? std::int16_t(screenWidth / -maxWidth) : maxWidth;
}

int balloonTextWidth(int effectiveMaxWidth, int pointerX, const TRect& screen, int shadowDepth)
{
    const int room = std::max(pointerX - screen.Left, screen.Right - pointerX);
    const int limit = std::min(effectiveMaxWidth, room);
    // Takes off what balloonSize adds again, so wrapped text keeps the window within the limit
    // unless MinWidth applies: a limit of 300 with shadow 8 leaves 259 for the text.
    return limit - shadowDepth - (StemWidth + 2 * Margin);
}

QSize balloonSize(QSize textSize, int shadowDepth)
{
    // The minimum covers the whole window, shadow included. Text of 100 x 13 with shadow 8 needs
    // 141 x 59.
    const int width = std::max(textSize.width() + shadowDepth + StemWidth + 2 * Margin, MinWidth);
    // One spare row below the text.
    return {width, textSize.height() + shadowDepth + StemHeight + 2 * Margin + 1};
}

QSize measureBalloonText(const QString& text, const TFont& font, int textWidth)
{
    TCanvas canvas;
    canvas.Font = font;
    TRect r{0, 0, textWidth, 0};
    // DT_CALCRECT draws nothing and sets r to the size the text needs. The other two flags must
    // match those in paintBalloon, or the text would wrap differently from what was measured here.
    canvas.DrawText(text, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return {r.width(), r.height()};
}

// The shadow is the outline moved right and down, so its strip lies at the right and bottom in
// each position. The stem's base sits on the body's nearest row, so their union has no gap: above
// the point that row is bottom - 20, because Body.Bottom is exclusive. For above-left at 141 x 59
// with shadow 8, the body is 0, 0, 118, 32, the tip (133, 51) and the base on row 31.
BalloonGeometry CalcGeometry(TBalloonPosition position, int shadowDepth, int width, int height)
{
    const int right = width - shadowDepth;   // first column of the shadow
    const int bottom = height - shadowDepth; // first row of the shadow
    BalloonGeometry g;
    switch (position) {
    case bpAboveLeft:
        g.Body = {0, 0, right - StemWidth, bottom - StemHeight};
        g.Stem = {QPoint(right, bottom), QPoint(right - 21, bottom - 20), QPoint(right - 41, bottom - 20)};
        break;
    case bpAboveRight:
        g.Body = {StemWidth, 0, right, bottom - StemHeight};
        g.Stem = {QPoint(0, bottom), QPoint(21, bottom - 20), QPoint(41, bottom - 20)};
        break;
    case bpBelowLeft:
        g.Body = {0, StemHeight, right - StemWidth, bottom};
        g.Stem = {QPoint(right, 0), QPoint(right - 21, StemHeight), QPoint(right - 41, StemHeight)};
        break;
    case bpBelowRight:
        g.Body = {StemWidth, StemHeight, right, bottom};
        g.Stem = {QPoint(0, 0), QPoint(21, StemHeight), QPoint(41, StemHeight)};
        break;
    }
    g.Text = {g.Body.Left + Margin, g.Body.Top + Margin, g.Body.Right - Margin, g.Body.Bottom - Margin};
    return g;
}

BalloonPlacement PlaceAtPoint(QPoint p, QSize size, TBalloonPosition wanted, const TRect& screen)
{
    // The tests below all judge this first placement, so the vertical and horizontal flips don't
    // affect each other. On a 1920 x 1080 screen, a 141 x 59 window above-right of (1900, 20)
    // would start at y = -39 and end at x = 2041; both flips apply and it goes below-left, at
    // 1759, 20.
    const TRect first = placed(p, size, wanted);
    int below = wanted / 2;
    int right = wanted % 2;
    // In this order: a later test overrides an earlier one.
    if (first.Top + size.height() > screen.Bottom)
        below = 0;
    if (first.Top < screen.Top)
        below = 1;
    if (first.Left + size.width() > screen.Right)
        right = 0;
    if (first.Left < screen.Left)
        right = 1;
    const auto position = TBalloonPosition(2 * below + right);
    // The flipped placement is not tested again.
    return {position == wanted ? first : placed(p, size, position), position};
}

QRegion CreateBalloonRegion(TBalloonShape shape, const BalloonGeometry& g, int shift, const DeviceScale& ds)
{
    const int s = std::max(shift, 0);
    const TRect body = g.Body.translated(s, s);
    const std::array<QPoint, 3> stem{g.Stem[0] + QPoint(s, s), g.Stem[1] + QPoint(s, s),
                                     g.Stem[2] + QPoint(s, s)};
    const QRegion bodyRegion =
        shape == bsRoundRect
            ? CreateRoundRectRgn(body.Left, body.Top, body.Right, body.Bottom, CornerEllipse, CornerEllipse, ds)
            : CreateRectRgn(body.Left, body.Top, body.Right, body.Bottom, ds);
    return bodyRegion.united(CreatePolygonRgn(stem, ds));
}

void PaintBalloonRegion(TCanvas& canvas, TBalloonShape shape, const BalloonGeometry& g, int shift,
                        TColor fill, TColor frame)
{
    const QRegion region = CreateBalloonRegion(shape, g, shift, {canvas.scale()});
    canvas.Brush.Bitmap = nullptr;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = fill;
    // The fill comes before the frame, which lies on the region's own edge pixels and would be
    // painted over otherwise.
    canvas.PaintRgn(region);
    canvas.Brush.Color = frame;
    canvas.FrameRgn(region, 1, 1);
}

void buildShadePattern(TBitmap& pattern)
{
    pattern.setSize(8, 8);
    TCanvas& c = pattern.Canvas();
    c.Brush = TBrush{clWhite, bsSolid, nullptr};
    c.FillRect({0, 0, 8, 8});
    c.Brush.Color = clBlack;
    // Even rows are black at 0, 2, 4, 6 and odd rows at 1, 3, 5, 7. As 8 is even, the pattern
    // repeats without a seam.
    for (int y = 0; y < 8; ++y)
        for (int x = (y & 1); x < 8; x += 2)
            c.FillRect({x, y, x + 1, y + 1});
}

QImage paintBalloon(const QImage& background, const QString& text, const BalloonLook& look,
                    const TBitmap& shadePattern)
{
    const qreal scale = background.devicePixelRatio();
    const QSize size = background.deviceIndependentSize().toSize();
    const int w = size.width();
    const int h = size.height();
    const int sd = look.ShadowDepth;
    const BalloonGeometry g = CalcGeometry(look.Position, sd, w, h);
    // Freed on every way out, a failure included.
    TBitmap image(w, h, scale);
    TBitmap shade(w, h, scale);
    TBitmap mask(w, h, scale);

    QImage beneath = background.convertToFormat(QImage::Format_RGB32);
    const TCanvas screen(&beneath);
    image.Canvas().BitBlt(0, 0, w, h, screen, 0, 0, SRCCOPY);

    if (sd > 0 && look.ShadowStyle == ssSolid) {
        PaintBalloonRegion(image.Canvas(), look.Shape, g, sd, clBlack, clBlack);
    } else if (sd > 0) {
        // The shaded shadow starts from a copy of the background. DPa ANDs the pattern into it,
        // which blackens every other pixel and keeps the rest; the mask then limits this to the
        // outlines, and SRCAND brings it into the picture, where white changes nothing.
        shade.Canvas().Draw(0, 0, image);
        shade.Canvas().Brush.Bitmap = &shadePattern;
        shade.Canvas().PatBlt(0, 0, w, h, DPa);
        shade.Canvas().Brush.Bitmap = nullptr;
        TCanvas& m = mask.Canvas();
        m.Brush = TBrush{clWhite, bsSolid, nullptr};
        m.FillRect({0, 0, w, h});
        PaintBalloonRegion(m, look.Shape, g, 0, clBlack, clBlack);
        PaintBalloonRegion(m, look.Shape, g, sd, clBlack, clBlack);
        // White outside balloon and shadow, so that only they darken.
        shade.Canvas().BitBlt(0, 0, w, h, m, 0, 0, SRCPAINT);
        image.Canvas().BitBlt(0, 0, w, h, shade.Canvas(), 0, 0, SRCAND);
    }

    // Drawn after the shadow, because the two overlap and the shading above also darkened the
    // balloon's own area.
    PaintBalloonRegion(image.Canvas(), look.Shape, g, 0, look.Fill, look.Frame);

    TCanvas& c = image.Canvas();
    c.Font = look.Font;
    // The fill is fixed, the default text colour follows the palette.
    c.Font.setColor(readableTextColor(look.Font.color(), look.Fill));
    c.Brush.Style = bsClear;
    TRect textRect = g.Text;
    c.DrawText(text, textRect, DT_WORDBREAK | DT_NOPREFIX);
    return image.image();
}

QRegion balloonShape(const BalloonLook& look, QSize size, bool dotted, qreal scale)
{
    const int sd = look.ShadowDepth;
    const BalloonGeometry g = CalcGeometry(look.Position, sd, size.width(), size.height());
    const DeviceScale ds{scale};
    const QRegion balloon = ds.covering(CreateBalloonRegion(look.Shape, g, 0, ds));
    if (sd <= 0)
        return balloon;
    const QRegion shadow = ds.covering(CreateBalloonRegion(look.Shape, g, sd, ds));
    if (!dotted || look.ShadowStyle == ssSolid)
        return balloon.united(shadow);
    // The balloon is taken out of the shadow first, so dots are made only for the part that shows
    // beside it.
    return balloon.united(dotsWithin(shadow.subtracted(balloon)));
}
