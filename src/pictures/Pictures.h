// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QImage>

// The program's own button pictures, drawn by code so that nothing is
// loaded at start. A glyph holds the enabled image and, beside it, the
// disabled one. Sizes are logical: each is drawn for a screen of the given
// device pixel ratio, by default the primary screen's, so that it is sharp
// there.
qreal glyphScale();
QImage clearButtonGlyph(qreal scale = glyphScale());      // 20 x 16: two 10 x 16 images
QImage questionIcon(qreal scale = glyphScale());          // 32 x 32
QImage yesGlyph(qreal scale = glyphScale());              // 36 x 18
QImage noGlyph(qreal scale = glyphScale());               // 36 x 18
QImage cutGlyph(qreal scale = glyphScale());              // 32 x 16
QImage copyGlyph(qreal scale = glyphScale());             // 32 x 16
QImage pasteGlyph(qreal scale = glyphScale());            // 32 x 16
QImage selectAllGlyph(qreal scale = glyphScale());        // 32 x 16
QImage cancelGlyph(qreal scale = glyphScale());           // 32 x 16
QImage fontGlyph(qreal scale = glyphScale());             // 32 x 16: a black letter A

// The disabled look of an image: its shape in grey over a white copy
// shifted one logical pixel down and right.
QImage disabledImage(const QImage& image);
