// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/DeviceScale.h"
#include "platform/core/TColor.h"
#include "platform/core/TFont.h"
#include "platform/core/TRect.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

class TBitmap;
class TCanvas;

enum TBalloonShape : std::uint8_t { bsRoundRect, bsRectangle };
enum TBalloonShadowStyle : std::uint8_t { ssShaded, ssSolid };
// 2 x below + right.
enum TBalloonPosition : std::uint8_t { bpAboveLeft, bpAboveRight, bpBelowLeft, bpBelowRight };
enum TBalloonOperation : std::uint8_t { boDefault, boNoShowMouseDown, boUseRegions };
using TShadowDepth = std::int8_t; // 0 to 16

// The balloon's body, text and stem, in window coordinates.
struct BalloonGeometry {
    TRect Body;
    TRect Text;
    std::array<QPoint, 3> Stem; // tip, nearer base point, farther base point
};

// The width limit in pixels that a MaxWidth gives: a negative value is a
// fraction of the screen width, 1 / -maxWidth of it.
std::int16_t storedMaxWidth(int maxWidth, int screenWidth);
std::int16_t effectiveMaxWidth(std::int16_t maxWidth, int screenWidth);

// The width the caption is wrapped in: the limit, or the wider side of the
// screen beside the pointer when that is narrower, less stem, margins and
// shadow. Can be zero or negative.
int balloonTextWidth(int effectiveMaxWidth, int pointerX, const TRect& screen, int shadowDepth);
// The window's size for a text block of textSize.
QSize balloonSize(QSize textSize, int shadowDepth);
// Measures text as the balloon wraps it: '&' literal, at most textWidth
// wide (a word per line when there is no room at all).
QSize measureBalloonText(const QString& text, const TFont& font, int textWidth);

BalloonGeometry CalcGeometry(TBalloonPosition position, int shadowDepth, int width, int height);

// Where the window goes for its stem to point at p, and the position in
// effect after the flips at the screen's edges.
struct BalloonPlacement {
    TRect Rect;
    TBalloonPosition Position;
};
BalloonPlacement PlaceAtPoint(QPoint p, QSize size, TBalloonPosition wanted, const TRect& screen);

// The union of body and stem, both moved by (shift, shift) when shift > 0;
// in the device pixels of that scale.
QRegion CreateBalloonRegion(TBalloonShape shape, const BalloonGeometry& g, int shift, const DeviceScale& ds = {});
// Fills the outline with fill and frames it one pixel wide with frame; the
// brush is left solid in the frame colour.
void PaintBalloonRegion(TCanvas& canvas, TBalloonShape shape, const BalloonGeometry& g, int shift,
                        TColor fill, TColor frame);

// 8 x 8, black where x + y is even, white elsewhere.
void buildShadePattern(TBitmap& pattern);

// How one showing of the balloon looks.
struct BalloonLook {
    TBalloonPosition Position = bpAboveRight;
    TBalloonShape Shape = bsRoundRect;
    TBalloonShadowStyle ShadowStyle = ssShaded;
    int ShadowDepth = 8;
    TColor Fill = clYellow;
    TColor Frame = clBlack;
    TFont Font;
};

// The balloon drawn over background, the screen as it lay beneath the
// window (same size as the window; missing pixels are white), at the
// background's device pixel ratio. Raises EOutOfResources when a bitmap
// can't be made.
QImage paintBalloon(const QImage& background, const QString& text, const BalloonLook& look,
                    const TBitmap& shadePattern);

// Where the balloon and its shadow put pixels of their own: the window's
// true shape. With dotted, a shaded shadow keeps only its dark dots, so that
// the window shows nothing but balloon and shadow without a background to
// draw the rest over. In logical pixels: at a larger scale, those that any
// device pixel of balloon or shadow touches.
QRegion balloonShape(const BalloonLook& look, QSize size, bool dotted, qreal scale = 1);
