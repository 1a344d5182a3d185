// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TCanvas.h"

#include "platform/core/DeviceScale.h"
#include "platform/core/Raster.h"
#include "platform/core/TextLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Draws figures, lines, text and pixel transfers into a 32-bit image. Most calls take logical
// coordinates, which DeviceScale turns into device pixels; PaintRgn and FrameRgn use their region
// as it comes. Figures become spans, then regions or point lists, and the paint functions write
// these pixel by pixel through put. Transfers work out each pixel from a raster operation's truth
// table, and text goes through QPainter. Pen, Brush, Font and PenPos are read afresh at each call,
// so they must be set before it.
constexpr QRgb RgbBits = 0x00FFFFFF;
constexpr QRgb Opaque = 0xFF000000;

// Where each pixel of a fill takes its colour from. A pattern repeats in
// logical pixels: at a larger scale each of its pixels covers a block.
struct Source {
    QRgb color = 0;
    const QImage* pattern = nullptr;
    DeviceScale scale;

    // Takes device pixels of the surface. The pattern is anchored at the surface's origin, not at
    // the figure, so neighbouring fills join without a seam. Its rows are read as QRgb, so it must
    // hold 32-bit pixels.
    QRgb at(int x, int y) const
    {
        if (!pattern)
            return color;
        x = scale.logical(x);
        y = scale.logical(y);
        const int w = pattern->width();
        const int h = pattern->height();
        // The remainder of a negative number is negative in C++, so it is lifted first: with w =
        // 8, x = -3 gives -3, then 5.
        const int px = ((x % w) + w) % w;
        const int py = ((y % h) + h) % h;
        return reinterpret_cast<const QRgb*>(pattern->constScanLine(py))[px];
    }
};

// A bitmap without pixels does not count as a pattern; the brush then falls back to its style and
// colour.
bool hasPattern(const TBrush& b) { return b.Bitmap && !b.Bitmap->image().isNull(); }
bool hasBrush(const TBrush& b) { return hasPattern(b) || b.Style != bsClear; }

// The result points into the brush's bitmap, so it must not outlive that bitmap or a change of its
// size.
Source brushSource(const TBrush& b, const DeviceScale& scale)
{
    if (hasPattern(b))
        return {0, &b.Bitmap->image(), scale};
    return {colorToRgb(b.Color), nullptr, scale};
}

bool usable(const QImage* image) { return image && !image->isNull(); }

DeviceScale scaleOf(const QImage* image) { return {usable(image) ? image->devicePixelRatio() : 1.0}; }

// The device pixels of a logical line: the path between the two points at
// the device's resolution, a logical pixel thick, the end pixel left out
// as at scale 1. Each pixel once, so an XOR pen can take it away again.
std::vector<QPoint> scaledLinePoints(QPoint from, QPoint to, const DeviceScale& ds)
{
    if (ds.isIdentity())
        return linePoints(from, to);
    if (from == to)
        return {};
    const int k = ds.across(1);
    const QPoint a = ds.edge(from);
    QPoint b = ds.edge(to);
    // Each point stands for the k x k block right and below it: pull the
    // end in so that the last block ends where the logical end pixel began.
    auto pull = [k](int a, int b, int logicalFrom, int logicalTo) {
        if (logicalTo > logicalFrom)
            return std::max(a, b - (k - 1));
        if (logicalTo < logicalFrom)
            return std::min(a, b + (k - 1));
        return b;
    };
    b = QPoint(pull(a.x(), b.x(), from.x(), to.x()), pull(a.y(), b.y(), from.y(), to.y()));
    std::vector<QPoint> path = linePoints(a, b);
    // Pulling the end in can land it on the start; the logical points still differ, so one block
    // is drawn.
    if (path.empty())
        path.push_back(a);
    std::vector<QPoint> points;
    points.reserve(path.size() * std::size_t(k * k));
    for (const QPoint& p : path)
        for (int dy = 0; dy < k; ++dy)
            for (int dx = 0; dx < k; ++dx)
                points.emplace_back(p.x() + dx, p.y() + dy);
    // Blocks of neighbouring path points overlap: with k = 2, those at 0 and 1 both hold column 1.
    // Sorting brings equal points together, as std::unique drops only adjacent repeats.
    std::sort(points.begin(), points.end(), [](QPoint l, QPoint r) {
        return l.y() != r.y() ? l.y() < r.y() : l.x() < r.x();
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// XOR leaves the top byte alone because the value is masked first: 0xFF123456 with 0x00FFFFFF
// gives 0xFFEDCBA9, and the same again restores it. Any other mode overwrites the pixel and makes
// it opaque.
void put(QRgb& pixel, QRgb value, TPenMode mode)
{
    value &= RgbBits;
    pixel = mode == pmXor ? (pixel ^ value) : (Opaque | value);
}

void paint(QImage* image, const QRegion& region, const Source& source, TPenMode mode)
{
    if (!usable(image))
        return;
    // The rectangles of a QRegion do not overlap, so each pixel is written once, which XOR depends
    // on. The intersection keeps the scan line access inside the image.
    for (const QRect& r : region.intersected(image->rect())) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                put(line[x], source.at(x, y), mode);
        }
    }
}

// Points outside the image are skipped. With pmXor the caller must pass each point once, since a
// repeat would undo the first.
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

// What is left of a shape inside its outline, eroded once for each device pixel of pen width. A
// width of 0 or less counts as 1, so there is an outline to draw.
Spans insideOutline(Spans shape, int penWidth)
{
    for (int i = 0; i < std::max(1, penWidth); ++i)
        shape = erodeSpans(shape);
    return shape;
}

// Works on all 32 bits at once. Bit i of the table is the result where p, s and d have the bits of
// i, p being the highest. Table 0xCC has bits 2, 3, 6 and 7 set, just those where s is 1, so it
// yields s.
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

// Compares the table's entries for s = 1, shifted onto those for s = 0; a difference means the
// source matters. 0xCC gives 0x33 against 0, so it does; 0xF0 gives 0x30 on both sides, so it does
// not.
bool usesSource(std::uint8_t table) { return ((table >> 2) & 0x33) != (table & 0x33); }

double angleFrom(double cx, double cy, double x, double y)
{
    // Counter-clockwise on the screen, where y grows downward.
    return std::atan2(cy - y, x - cx);
}

// Brings an angle into the range from 0 up to but not including a full turn. fmod keeps the sign,
// so a quarter turn backwards comes out as three quarters forwards.
double turn(double angle)
{
    constexpr double full = 2 * std::numbers::pi;
    angle = std::fmod(angle, full);
    return angle < 0 ? angle + full : angle;
}

} // namespace

// Copies whatever the pen's mode is, unlike the figures, and draws no outline.
void TCanvas::FillRect(const TRect& rect)
{
    if (hasBrush(Brush))
        paint(m_surface, toRegion(rectSpans(scaleOf(m_surface).rect(rect))), brushSource(Brush, scaleOf(m_surface)),
              pmCopy);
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
    const DeviceScale ds = scaleOf(m_surface);
    auto shapeIn = [figure, &ds](const TRect& b) {
        return figure == Figure::Ellipse ? ellipseSpans(ds.rect(b)) : rectSpans(ds.rect(b));
    };
    if (Pen.Style == psClear) {
        if (hasBrush(Brush)) {
            // Without a pen the figure loses its last logical column and row: a box from 0 to 10
            // fills 0 to 8. It is shortened before scaling, so the loss is a logical pixel at any
            // scale.
            const TRect smaller{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
            paint(m_surface, toRegion(shapeIn(smaller)), brushSource(Brush, ds), Pen.Mode);
        }
        return;
    }
    const Spans shape = shapeIn(box);
    // The inside and the outline share no pixel, so an XOR pen mode touches each one once.
    const QRegion inside = toRegion(insideOutline(shape, ds.across(Pen.Width)));
    if (hasBrush(Brush))
        paint(m_surface, inside, brushSource(Brush, ds), Pen.Mode);
    paint(m_surface, toRegion(shape).subtracted(inside), Source{colorToRgb(Pen.Color), nullptr, ds}, Pen.Mode);
}

void TCanvas::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
{
    if (Pen.Style == psClear || !usable(m_surface))
        return;
    const DeviceScale ds = scaleOf(m_surface);
    const TRect box = ds.rect(normalized(left, top, right, bottom));
    const Spans shape = ellipseSpans(box);
    const QRegion ring = toRegion(shape).subtracted(toRegion(insideOutline(shape, ds.across(Pen.Width))));
    // The middle of the pixels, not of the edges: a box from 0 to 10 covers pixels 0 to 9 and has
    // its centre at 4.5.
    const double cx = (box.Left + box.Right - 1) / 2.0;
    const double cy = (box.Top + box.Bottom - 1) / 2.0;
    // Only the direction from the centre counts, so the two points need not lie on the ellipse.
    const double start = angleFrom(cx, cy, ds.edge(x1), ds.edge(y1));
    const double sweep = turn(angleFrom(cx, cy, ds.edge(x2), ds.edge(y2)) - start);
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
    const DeviceScale ds = scaleOf(m_surface);
    if (hasBrush(Brush)) {
        QPolygon polygon;
        polygon.reserve(qsizetype(points.size()));
        for (const QPoint& p : points)
            polygon.append(ds.edge(p));
        // The fill goes first, so that the sides are drawn over it. Where the polygon crosses
        // itself, the odd-even rule leaves doubly enclosed parts empty.
        paint(m_surface, QRegion(polygon, Qt::OddEvenFill), brushSource(Brush, ds), Pen.Mode);
    }
    if (Pen.Style == psClear)
        return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo closes the figure with a side from the last point to the first. Each side
        // leaves out its end, where the next one starts.
        const QPoint& to = points[(i + 1) % points.size()];
        paint(m_surface, scaledLinePoints(points[i], to, ds), colorToRgb(Pen.Color), Pen.Mode);
    }
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (Pen.Style != psClear)
        paint(m_surface, scaledLinePoints(PenPos, to, scaleOf(m_surface)), colorToRgb(Pen.Color), Pen.Mode);
    // The position moves even with a clear pen, so the next line starts here.
    PenPos = to;
}

// Ignores pen and brush. Inverting the colour bits means that a second call with the same
// rectangle and scale removes the frame.
void TCanvas::DrawFocusRect(const TRect& rect)
{
    const DeviceScale ds = scaleOf(m_surface);
    const Spans frame = rectSpans(ds.rect(rect));
    const QRegion ring = toRegion(frame).subtracted(toRegion(insideOutline(frame, ds.across(1))));
    std::vector<QPoint> dots;
    for (const QRect& r : ring) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                // The dots are logical pixels.
                if (((ds.logical(x) + ds.logical(y)) & 1) == 0)
                    dots.emplace_back(x, y);
            }
        }
    }
    paint(m_surface, dots, RgbBits, pmXor);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic)
{
    const QImage& image = graphic.image();
    // The size is in logical pixels, as blit expects, so a dense image keeps its logical size on a
    // surface of another scale.
    const QSize size = image.deviceIndependentSize().toSize();
    blit(x, y, size.width(), size.height(), &image, 0, 0, SRCCOPY);
}

bool TCanvas::BitBlt(int x, int y, int width, int height, const TCanvas& source, int sx, int sy,
                     TRasterOp rop)
{
    return blit(x, y, width, height, source.surface(), sx, sy, rop);
}

bool TCanvas::blit(int x, int y, int width, int height, const QImage* from, int sx, int sy, TRasterOp rop)
{
    // Only a negative size or a missing image is a failure; an area that misses the surface
    // altogether succeeds with nothing drawn.
    if (width < 0 || height < 0 || !usable(m_surface) || !usable(from))
        return false;
    const DeviceScale ds = scaleOf(m_surface);
    const DeviceScale fs = scaleOf(from);
    const QRect area = ds.rect({x, y, x + width, y + height}).toQRect().intersected(m_surface->rect());
    if (area.isEmpty())
        return true;
    // The source pixel of each column and row of the area, -1 outside the
    // source: an offset where both have one scale, else the source pixel
    // under the target pixel's centre.
    auto sourceOf = [&](int t, int at, int sat, int limit) {
        // With a target scale of 2, a source scale of 1, at = 10 and sat = 0, target pixel 21
        // gives 0.75 and so source pixel 0, and 22 gives 1.25 and so 1. floor is needed because a
        // plain cast would turn -0.5 into 0, a pixel inside the source.
        const int s = ds.scale == fs.scale
                          ? t - ds.edge(at) + fs.edge(sat)
                          : int(std::floor(((t + 0.5) / ds.scale - at + sat) * fs.scale));
        return s >= 0 && s < limit ? s : -1;
    };
    std::vector<int> columns(std::size_t(area.width()));
    for (int tx = area.left(); tx <= area.right(); ++tx)
        columns[std::size_t(tx - area.left())] = sourceOf(tx, x, sx, from->width());
    // Copying within one surface reads the pixels as they were before.
    const QImage before = from == m_surface ? from->copy() : QImage();
    const QImage& src = from == m_surface ? before : *from;
    const std::uint8_t table = truthTable(rop);
    const Source pattern = brushSource(Brush, ds);
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const int row = sourceOf(ty, y, sy, from->height());
        if (row < 0)
            continue;
        QRgb* line = reinterpret_cast<QRgb*>(m_surface->scanLine(ty));
        const QRgb* srcLine = reinterpret_cast<const QRgb*>(src.constScanLine(row));
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            const int column = columns[std::size_t(tx - area.left())];
            if (column < 0)
                continue;
            // An operation that inverts would change the top byte too, so only the colour bits are
            // kept and the pixel is made opaque. Target pixels with no source pixel are skipped
            // above and keep their colour.
            line[tx] = Opaque | (ternary(table, pattern.at(tx, ty), srcLine[column], line[tx]) & RgbBits);
        }
    }
    return true;
}

bool TCanvas::PatBlt(int x, int y, int width, int height, TRasterOp rop)
{
    const std::uint8_t table = truthTable(rop);
    // There is no source here, so an operation whose result depends on one is refused. For the
    // others the 0 passed as source below has no effect.
    if (width < 0 || height < 0 || !usable(m_surface) || usesSource(table))
        return false;
    if (!hasBrush(Brush))
        return true;
    const DeviceScale ds = scaleOf(m_surface);
    const QRect area = ds.rect({x, y, x + width, y + height}).toQRect().intersected(m_surface->rect());
    const Source pattern = brushSource(Brush, ds);
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        QRgb* line = reinterpret_cast<QRgb*>(m_surface->scanLine(ty));
        for (int tx = area.left(); tx <= area.right(); ++tx)
            line[tx] = Opaque | (ternary(table, pattern.at(tx, ty), 0, line[tx]) & RgbBits);
    }
    return true;
}

// The region is in device pixels and is not scaled. The pen's mode applies to the fill, even
// though no pen is drawn.
void TCanvas::PaintRgn(const QRegion& region)
{
    if (hasBrush(Brush))
        paint(m_surface, region, brushSource(Brush, scaleOf(m_surface)), Pen.Mode);
}

void TCanvas::FrameRgn(const QRegion& region, int width, int height)
{
    if (!hasBrush(Brush))
        return;
    const DeviceScale ds = scaleOf(m_surface);
    if (!ds.isIdentity()) {
        // Only the thickness is logical; the region is already in device pixels.
        width = width > 0 ? ds.across(width) : 0;
        height = height > 0 ? ds.across(height) : 0;
    }
    // A pixel is inner when the region also holds those width to its left and right and height
    // above and below. For columns 0 to 9 and a width of 2 the inner part is 2 to 7, so the frame
    // takes 0, 1, 8 and 9. A thickness of 0 adds no frame in its direction.
    const QRegion inner = region.intersected(region.translated(width, 0))
                              .intersected(region.translated(-width, 0))
                              .intersected(region.translated(0, height))
                              .intersected(region.translated(0, -height));
    paint(m_surface, region.subtracted(inner), brushSource(Brush, ds), Pen.Mode);
}

int TCanvas::DrawText(const QString& text, TRect& rect, unsigned flags)
{
    const PrefixedText shown = (flags & DT_NOPREFIX) ? PrefixedText{text, {}} : stripPrefixes(text);
    QFont font = Font.toQFont();
    // The old platform drew text without smoothing. On a denser screen the
    // text is drawn as the desktop draws its own, smoothed where it smooths.
    if (scaleOf(m_surface).isIdentity())
        font.setStyleStrategy(QFont::NoAntialias);
    // Metrics come from the surface, so that measured and drawn text agree; without one the text
    // can still be measured.
    const QFontMetrics fm = usable(m_surface) ? QFontMetrics(font, m_surface) : QFontMetrics(font);
    auto widthOf = [&fm](QStringView s) { return fm.horizontalAdvance(s.toString()); };
    const auto lines = layoutLines(shown.text, widthOf, rect.width(), flags & DT_WORDBREAK);
    const int lineHeight = fm.height();
    const int total = lineHeight * int(lines.size());

    // Measures only: the top left corner stays, the other two sides fit the text, and nothing is
    // painted.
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
        // The background is as wide as the line's text, not the rectangle, and uses the brush's
        // colour even if it has a pattern.
        if (Brush.Style != bsClear)
            p.fillRect(QRect(rect.Left, top, line.width, lineHeight), toQColor(Brush.Color));
        p.drawText(rect.Left, top + fm.ascent(), shown.text.sliced(line.start, line.length));
        for (const qsizetype at : shown.underlined) {
            // The positions count from the start of the whole text, so each line picks out its
            // own.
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
