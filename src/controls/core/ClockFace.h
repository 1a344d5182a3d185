// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TCanvas.h"
#include "platform/core/TColor.h"
#include "platform/core/TRect.h"

#include <QPoint>
#include <array>
#include <cstdint>
#include <optional>

// The analog clock's face as plain geometry and drawing on a canvas, so that
// it can be checked without a widget.

enum TAnalogClockShape : std::uint8_t { csCircle = 0, csSquare = 1 };

// One of the 60 positions, in radians: pi / 30 as the old six-byte real
// held it (40 bits of mantissa), which is exactly this double. The clock's
// points depend on it: sin(5 * AngleStep) * 27 must stay below 13.5.
constexpr double AngleStep = 0.10471975511961773;

// To the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double value);

struct ClockFaceGeometry {
    int faceSize = 0;
    int left = 0; // of the face's box
    int top = 0;
    int centerX = 0;
    int centerY = 0;
    int radius = 0; // of the tick marks
};

// The largest square that fits, centred in a width x height control.
ClockFaceGeometry faceGeometry(int width, int height);

// Position 0 is three o'clock, and positions run clockwise on the screen.
QPoint positionPoint(QPoint center, int position, double distance);

constexpr int minutePosition(int minute) { return (minute + 45) % 60; }
constexpr int hourPosition(int hour, int minute)
{
    const int h = hour <= 12 ? hour : hour - 12;
    return (5 * h + minute / 12 + 45) % 60;
}

int minuteHandLength(int radius); // also the second hand's
int hourHandLength(int radius);

// Tip, the three back points, and the tip again.
std::array<QPoint, 5> handPolygon(QPoint center, int position, int length);

// The box of the tick mark at a position around its point: 4 x 4 at the
// quarters, 3 x 3 at the other hours, none elsewhere.
std::optional<TRect> tickBox(int position, QPoint point);

struct ClockColors {
    TColor back = clBtnFace;
    TColor face = clWindow;
    TColor hands = clActiveCaption;
    TColor outline = clWindowFrame;
    TColor tick = clWindowFrame;
};

// Background, face and tick marks over the whole width x height.
void drawClockFace(TCanvas& canvas, const ClockFaceGeometry& geometry, int width, int height,
                   TAnalogClockShape shape, const ClockColors& colors);
// The minute hand, then the hour hand over it.
void drawClockHands(TCanvas& canvas, const ClockFaceGeometry& geometry, int hour, int minute,
                    TColor handsColor);
