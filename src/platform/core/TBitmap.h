// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TCanvas.h"
#include "platform/core/TGraphic.h"

// An off-screen bitmap with a canvas of its own. A new or resized bitmap is
// white (what was there stays where it still fits). Sizing it raises
// EOutOfResources when the graphics system can't provide the pixels.
// Width and height are logical; at a scale above 1 the bitmap holds the
// device pixels of a screen with that device pixel ratio.
class TBitmap : public TGraphic {
public:
    TBitmap() = default;
    TBitmap(int width, int height, qreal scale = 1)
    {
        m_scale = scale;
        setSize(width, height);
    }
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void setWidth(int width) { setSize(width, m_height); }
    void setHeight(int height) { setSize(m_width, height); }
    void setSize(int width, int height);
    qreal scale() const { return m_scale; }
    // Before the size: a new scale makes the bitmap anew.
    void setScale(qreal scale);

    TCanvas& Canvas() { return m_canvas; }
    const TCanvas& Canvas() const { return m_canvas; }

    // Tests make the graphics system run dry with this: while set, every
    // bitmap that needs pixels fails to get them.
    static void setResourcesExhausted(bool exhausted);

private:
    int m_width = 0;
    int m_height = 0;
    qreal m_scale = 1;
    TCanvas m_canvas{&m_image};
};
