// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QImage>

// The program's own button pictures, drawn by code so that nothing is
// loaded at start. A glyph holds the enabled image and, beside it, the
// disabled one.
QImage clearButtonGlyph();      // 20 x 16: two 10 x 16 images
QImage questionIcon();          // 32 x 32
QImage yesGlyph();              // 36 x 18
QImage noGlyph();               // 36 x 18
QImage cutGlyph();              // 32 x 16
QImage copyGlyph();             // 32 x 16
QImage pasteGlyph();            // 32 x 16
QImage selectAllGlyph();        // 32 x 16
QImage cancelGlyph();           // 32 x 16
QImage fontGlyph();             // 32 x 16: a black letter A

// The disabled look of an image: its shape in grey over a white copy
// shifted one pixel down and right.
QImage disabledImage(const QImage& image);
