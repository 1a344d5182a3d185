// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TCanvas.h"

#include "platform/core/Raster.h"
#include "platform/core/TextLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr QRgb RgbBits = 0x00FFFFFF;
constexpr QRgb Opaque = 0xFF000000;

// Where each pixel of a fill takes its colour from.
struct Source {
    QRgb color = 0;
    const QImage* pattern = nullptr;

    QRgb at(int x, int y) const
    {
        if (!pattern)
            return color;
        const int w = pattern->width();
        const int h = pattern->height();
        const int px = ((x % w) + w) % w;
        const int py = ((y % h) + h) % h;
        return reinterpret_cast<const QRgb*>(pattern->constScanLine(py))[px];
    }
};

bool hasPattern(const TBrush& b) { return b.Bitmap && !b.Bitmap->image().isNull(); }
bool hasBrush(const TBrush& b) { return hasPattern(b) || b.Style != bsClear; }

Source brushSource(const TBrush& b)
{
    if (hasPattern(b))
        return {0, &b.Bitmap->image()};
    return {colorToRgb(b.Color), nullptr};
}

bool usable(const QImage* image) { return image && !image->isNull(); }

void put(QRgb& pixel, QRgb value, TPenMode mode)
{
    value &= RgbBits;
    pixel = mode == pmXor ? (pixel ^ value) : (Opaque | value);
}

void paint(QImage* image, const QRegion& region, const Source& source, TPenMode mode)
{
    if (!usable(image))
        return;
    for (const QRect& r : region.intersected(image->rect())) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                put(line[x], source.at(x, y), mode);
        }
    }
}

void paint(QImage* image, const std::vector<QPoint>& points, QRgb color, TPenMode mode)
{
    if (!usable(image))
        return;
    const QRect bounds = image->rect();
    for (const QPoint& p : points) {
        if (bounds.contains(p))
            put(reinterpret_cast<QRgb*>(image->scanLine(p.y()))[p.x()], color, mode);
    }
}

TRect normalized(int left, int top, int right, int bottom)
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

Spans insideOutline(Spans shape, int penWidth)
{
    for (int i = 0; i < std::max(1, penWidth); ++i)
        shape = erodeSpans(shape);
    return shape;
}

std::uint32_t ternary(std::uint8_t table, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    std::uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if ((table >> i) & 1)
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r;
}

std::uint8_t truthTable(TRasterOp rop) { return std::uint8_t((rop >> 16) & 0xFF); }

bool usesSource(std::uint8_t table) { return ((table >> 2) & 0x33) != (table & 0x33); }

double angleFrom(double cx, double cy, double x, double y)
{
    // Counter-clockwise on the screen, where y grows downward.
    return std::atan2(cy - y, x - cx);
}

double turn(double angle)
{
    constexpr double full = 2 * std::numbers::pi;
    angle = std::fmod(angle, full);
    return angle < 0 ? angle + full : angle;
}

} // namespace

void TCanvas::FillRect(const TRect& rect)
{
    if (hasBrush(Brush))
        paint(m_surface, toRegion(rectSpans(rect)), brushSource(Brush), pmCopy);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    drawFigure(Figure::Rectangle, normalized(left, top, right, bottom));
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    drawFigure(Figure::Ellipse, normalized(left, top, right, bottom));
}

void TCanvas::drawFigure(Figure figure, const TRect& box)
{
    auto shapeIn = [figure](const TRect& b) {
        return figure == Figure::Ellipse ? ellipseSpans(b) : rectSpans(b);
    };
    if (Pen.Style == psClear) {
        if (hasBrush(Brush)) {
            const TRect smaller{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
            paint(m_surface, toRegion(shapeIn(smaller)), brushSource(Brush), Pen.Mode);
        }
        return;
    }
    const Spans shape = shapeIn(box);
    const QRegion inside = toRegion(insideOutline(shape, Pen.Width));
    if (hasBrush(Brush))
        paint(m_surface, inside, brushSource(Brush), Pen.Mode);
    paint(m_surface, toRegion(shape).subtracted(inside), Source{colorToRgb(Pen.Color)}, Pen.Mode);
}

void TCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (Pen.Style == psClear || !usable(m_surface))
        return;
    const TRect box = normalized(left, top, right, bottom);
    const Spans shape = ellipseSpans(box);
    const QRegion ring = toRegion(shape).subtracted(toRegion(insideOutline(shape, Pen.Width)));
    const double cx = (box.Left + box.Right - 1) / 2.0;
    const double cy = (box.Top + box.Bottom - 1) / 2.0;
    const double start = angleFrom(cx, cy, x1, y1);
    const double sweep = turn(angleFrom(cx, cy, x2, y2) - start);
    std::vector<QPoint> points;
    for (const QRect& r : ring) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                // Start and end on the same ray: the whole outline.
                if (sweep == 0 || turn(angleFrom(cx, cy, x, y) - start) < sweep)
                    points.emplace_back(x, y);
            }
        }
    }
    paint(m_surface, points, colorToRgb(Pen.Color), Pen.Mode);
}

void TCanvas::Polygon(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    if (hasBrush(Brush)) {
        const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
        paint(m_surface, QRegion(polygon, Qt::OddEvenFill), brushSource(Brush), Pen.Mode);
    }
    if (Pen.Style == psClear)
        return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint& to = points[(i + 1) % points.size()];
        paint(m_surface, linePoints(points[i], to), colorToRgb(Pen.Color), Pen.Mode);
    }
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (Pen.Style != psClear)
        paint(m_surface, linePoints(PenPos, to), colorToRgb(Pen.Color), Pen.Mode);
    PenPos = to;
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    const Spans frame = rectSpans(rect);
    const QRegion ring = toRegion(frame).subtracted(toRegion(erodeSpans(frame)));
    std::vector<QPoint> dots;
    for (const QRect& r : ring) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (((x + y) & 1) == 0)
                    dots.emplace_back(x, y);
            }
        }
    }
    paint(m_surface, dots, RgbBits, pmXor);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic)
{
    const QImage& image = graphic.image();
    blit(x, y, image.width(), image.height(), &image, 0, 0, SRCCOPY);
}

bool TCanvas::BitBlt(int x, int y, int width, int height, const TCanvas& source, int sx, int sy,
                     TRasterOp rop)
{
    return blit(x, y, width, height, source.surface(), sx, sy, rop);
}

bool TCanvas::blit(int x, int y, int width, int height, const QImage* from, int sx, int sy, TRasterOp rop)
{
    if (width < 0 || height < 0 || !usable(m_surface) || !usable(from))
        return false;
    const QRect area = QRect(x, y, width, height)
                           .intersected(m_surface->rect())
                           .intersected(from->rect().translated(x - sx, y - sy));
    if (area.isEmpty())
        return true;
    // Copying within one surface reads the pixels as they were before.
    const QImage before = from == m_surface ? from->copy() : QImage();
    const QImage& src = from == m_surface ? before : *from;
    const std::uint8_t table = truthTable(rop);
    const Source pattern = brushSource(Brush);
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        QRgb* line = reinterpret_cast<QRgb*>(m_surface->scanLine(ty));
        const QRgb* srcLine = reinterpret_cast<const QRgb*>(src.constScanLine(ty - y + sy));
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            const QRgb s = srcLine[tx - x + sx];
            line[tx] = Opaque | (ternary(table, pattern.at(tx, ty), s, line[tx]) & RgbBits);
        }
    }
    return true;
}

bool TCanvas::PatBlt(int x, int y, int width, int height, TRasterOp rop)
{
    const std::uint8_t table = truthTable(rop);
    if (width < 0 || height < 0 || !usable(m_surface) || usesSource(table))
        return false;
    if (!hasBrush(Brush))
        return true;
    const QRect area = QRect(x, y, width, height).intersected(m_surface->rect());
    const Source pattern = brushSource(Brush);
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        QRgb* line = reinterpret_cast<QRgb*>(m_surface->scanLine(ty));
        for (int tx = area.left(); tx <= area.right(); ++tx)
            line[tx] = Opaque | (ternary(table, pattern.at(tx, ty), 0, line[tx]) & RgbBits);
    }
    return true;
}

void TCanvas::PaintRgn(const QRegion& region)
{
    if (hasBrush(Brush))
        paint(m_surface, region, brushSource(Brush), Pen.Mode);
}

void TCanvas::FrameRgn(const QRegion& region, int width, int height)
{
    if (!hasBrush(Brush))
        return;
    const QRegion inner = region.intersected(region.translated(width, 0))
                              .intersected(region.translated(-width, 0))
                              .intersected(region.translated(0, height))
                              .intersected(region.translated(0, -height));
    paint(m_surface, region.subtracted(inner), brushSource(Brush), Pen.Mode);
}

int TCanvas::DrawText(const QString& text, TRect& rect, unsigned flags)
{
    const PrefixedText shown = (flags & DT_NOPREFIX) ? PrefixedText{text, {}} : stripPrefixes(text);
    QFont font = Font.toQFont();
    // The old platform drew text without smoothing.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm = usable(m_surface) ? QFontMetrics(font, m_surface) : QFontMetrics(font);
    auto widthOf = [&fm](QStringView s) { return fm.horizontalAdvance(s.toString()); };
    const auto lines = layoutLines(shown.text, widthOf, rect.width(), flags & DT_WORDBREAK);
    const int lineHeight = fm.height();
    const int total = lineHeight * int(lines.size());

    if (flags & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines)
            widest = std::max(widest, line.width);
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + total;
        return total;
    }
    if (!usable(m_surface) || rect.isEmpty())
        return total;

    QPainter p(m_surface);
    p.setClipRect(rect.toQRect());
    p.setFont(font);
    const QColor ink = toQColor(Font.color());
    p.setPen(ink);
    const int underlineHeight = std::max(1, fm.lineWidth());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const int top = rect.Top + int(i) * lineHeight;
        if (Brush.Style != bsClear)
            p.fillRect(QRect(rect.Left, top, line.width, lineHeight), toQColor(Brush.Color));
        p.drawText(rect.Left, top + fm.ascent(), shown.text.sliced(line.start, line.length));
        for (const qsizetype at : shown.underlined) {
            if (at < line.start || at >= line.start + line.length)
                continue;
            const int x = rect.Left + widthOf(QStringView(shown.text).sliced(line.start, at - line.start));
            p.fillRect(QRect(x, top + fm.ascent() + fm.underlinePos(), fm.horizontalAdvance(shown.text.at(at)),
                             underlineHeight),
                       ink);
        }
    }
    return total;
}
