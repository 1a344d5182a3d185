// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"
#include "platform/core/TFont.h"
#include "platform/core/TGraphic.h"
#include "platform/core/TRect.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <span>


enum TPenStyle : std::uint8_t { psSolid, psClear };
// pmXor combines the pen (or brush) colour with what is there by XOR, so
// drawing the same figure twice restores the picture.
enum TPenMode : std::uint8_t { pmCopy, pmXor };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    // A pattern brush when set: the bitmap repeats from the surface's
    // (0, 0), and its pixels replace Color and Style. Not owned.
    const TGraphic* Bitmap = nullptr;
};

// DrawText flags.
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

// Ternary raster operations for BitBlt and PatBlt: the code's third byte is
// the truth table over pattern (P), source (S) and destination (D).
using TRasterOp = std::uint32_t;
constexpr TRasterOp SRCCOPY = 0x00CC0020;
constexpr TRasterOp SRCPAINT = 0x00EE0086; // S or D
constexpr TRasterOp SRCAND = 0x008800C6;   // S and D
constexpr TRasterOp PATCOPY = 0x00F00021;
constexpr TRasterOp DPa = 0x00A000C9;      // D and P

// The old platform's drawing surface over a QImage (Format_RGB32) that it
// doesn't own. Pixels are set here, not by QPainter, so that they follow the
// old conventions exactly:
// - right and bottom coordinates lie outside a figure;
// - a line leaves out its end point;
// - Rectangle and Ellipse draw their outline Pen.Width pixels wide inside
//   the box; with a clear pen they fill one pixel less in width and height;
// - figures (Rectangle, Ellipse, Polygon, Arc, PaintRgn, FrameRgn) combine
//   pen and brush with the picture by Pen.Mode; FillRect and the blits
//   don't;
// - colours are resolved to RGB when drawn, system colours through their
//   table at that moment.
// A surface with a device pixel ratio above 1 is drawn at its resolution:
// coordinates stay logical, every figure is rasterised in device pixels
// (DeviceScale maps the edges), lines and one-pixel frames are a logical
// pixel thick, pattern brushes and the focus dots keep their logical
// pixels, and text is smoothed as the desktop smooths it. Regions are in
// the surface's own pixels: make them at the canvas's scale().
// Without a surface every drawing call does nothing; DrawText still
// measures.
class TCanvas {
public:
    explicit TCanvas(QImage* surface = nullptr) : m_surface(surface) {}

    TPen Pen;
    TBrush Brush;
    TFont Font;
    QPoint PenPos;

    QImage* surface() const { return m_surface; }
    // The surface's device pixel ratio; 1 without a surface.
    qreal scale() const { return m_surface && !m_surface->isNull() ? m_surface->devicePixelRatio() : 1.0; }
    void setSurface(QImage* surface) { m_surface = surface; }

    void FillRect(const TRect& rect);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // The part of the ellipse's outline from the ray toward (x1, y1) counter-
    // clockwise to the ray toward (x2, y2): the start ray in, the end ray
    // out, so two arcs with swapped points draw the whole outline once.
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    // Filled with alternate filling and outlined; the outline closes itself.
    // PenPos stays where it was.
    void Polygon(std::span<const QPoint> points);
    void MoveTo(int x, int y) { PenPos = QPoint(x, y); }
    void LineTo(int x, int y);
    // Inverts every other pixel of the rectangle's one-pixel frame, those at
    // an even x + y; drawing it again removes it.
    void DrawFocusRect(const TRect& rect);

    // The whole picture at (x, y), one copy.
    void Draw(int x, int y, const TGraphic& graphic);
    bool BitBlt(int x, int y, int width, int height, const TCanvas& source, int sx, int sy,
                TRasterOp rop);
    bool PatBlt(int x, int y, int width, int height, TRasterOp rop);

    void PaintRgn(const QRegion& region);
    // The region's pixels that have a pixel outside it width pixels to the
    // left or right or height pixels above or below: a frame inside the
    // region, drawn with the brush.
    void FrameRgn(const QRegion& region, int width, int height);

    // Lines at the rectangle's left and top in Font, each line height apart;
    // DT_WORDBREAK wraps at the rectangle's width, DT_NOPREFIX shows '&'
    // as it is. With DT_CALCRECT nothing is drawn: the rectangle's right
    // becomes left + the widest line and its bottom top + the height of
    // all lines. Text is clipped to the rectangle, and has the brush colour
    // behind it unless the brush is clear. Returns the height of the text.
    int DrawText(const QString& text, TRect& rect, unsigned flags);

private:
    enum class Figure { Rectangle, Ellipse };
    void drawFigure(Figure figure, const TRect& box);
    bool blit(int x, int y, int width, int height, const QImage* from, int sx, int sy, TRasterOp rop);

    QImage* m_surface;
};
