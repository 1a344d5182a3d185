// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/core/LEDToggle.h"

#include "controls/core/ColorBlend.h"

void DrawLEDBevel(TLEDShape shape, TCanvas& canvas, const TRect& box, TColor highlight,
                  TColor shadow)
{
    const int l = box.Left;
    const int t = box.Top;
    const int r = box.Right;
    const int b = box.Bottom;
    switch (shape) {
    case shCircle:
        canvas.Pen.Color = shadow;
        // Arcs run counterclockwise from the first point's direction to the second's, so the
        // shadow takes the lower right half and the highlight the upper left.
        canvas.Arc(l, t, r, b, l, b, r, t);
        canvas.Pen.Color = highlight;
        canvas.Arc(l, t, r, b, r, t, l, b);
        break;
    case shSquare:
        canvas.Pen.Color = shadow;
        canvas.MoveTo(r, t);
        canvas.LineTo(r, b);
        // LineTo leaves out its end pixel, so the line aims one past the corner to include it; the
        // highlight's last line does the same.
        canvas.LineTo(l - 1, b);
        canvas.Pen.Color = highlight;
        canvas.MoveTo(r, t);
        canvas.LineTo(l, t);
        canvas.LineTo(l, b + 1);
        break;
    }
}

void DrawLEDToggle(TLEDShape shape, const LEDToggleView& control, TCanvas& canvas,
                   bool ignoreEnabled, TColor ledColor)
{
    // Uses the brush and font as the caller set them, so both must be ready before the call.
    canvas.FillRect({0, 0, control.Width, control.Height});
    // A caption colour that the background's palette doesn't suit (black
    // on a dark face) gives way to one that reads.
    canvas.Font.setColor(readableTextColor(canvas.Font.color(), canvas.Brush.Color));

    TRect caption{18, 0, control.Width, 0};
    canvas.DrawText(control.Caption, caption, DT_CALCRECT | DT_WORDBREAK);
    // The measuring call above supplies the height needed for centring: a caption 13 high in a
    // control 17 high moves down by 8 - 6 = 2.
    caption = caption.translated(0, control.Height / 2 - caption.height() / 2);
    if (control.Focused)
        canvas.DrawFocusRect({caption.Left - 1, caption.Top, caption.Right + 1, caption.Bottom + 1});

    canvas.Brush.Style = bsClear;
    if (!control.Enabled && !ignoreEnabled)
        canvas.Font.setColor(BlendColor(canvas.Font.color(), 50));
    canvas.DrawText(control.Caption, caption, DT_WORDBREAK);
    // The LED's fill below needs a solid brush again.
    canvas.Brush.Style = bsSolid;

    const TColor highlight = BlendColor(ledColor, 50);
    const TColor shadow = BlendColor(ledColor, -50);
    TRect box = ledBox(control.Height);
    auto shrink = [](const TRect& r) { return TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}; };
    canvas.Pen.Style = psSolid;
    if (shape == shCircle) {
        canvas.Pen.Width = 2;
        DrawLEDBevel(shape, canvas, box, highlight, shadow);
        canvas.Pen.Width = 1;
        box = shrink(box);
    } else if (shape == shSquare) {
        // The square's rim is two rings one pixel wide, one inside the other, where the circle
        // gets a single pass with a pen of width 2.
        DrawLEDBevel(shape, canvas, box, highlight, shadow);
        box = shrink(box);
        DrawLEDBevel(shape, canvas, box, highlight, shadow);
    }

    canvas.Brush.Color = ledColor;
    canvas.Pen.Style = psClear;
    if (shape == shCircle) {
        canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    } else if (shape == shSquare) {
        // With the pen clear, a rectangle fills one pixel less at the right and bottom. For box
        // edges 0 and 13 the rings cover 0, 1, 12 and 13; the shrunken box 1 to 12 moves to 2 to
        // 13 and fills 2 to 11, just inside the rim.
        box = box.translated(1, 1);
        canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
    }
}
