// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"
#include "platform/core/TFont.h"

#include <QRect>
#include <QString>

class QWidget;
class TBitBtn;
class TForm;
class TLabel;

// What the Info and Authors dialogs are built of.

// A dialog border with a system menu, above other windows, of this client
// size and caption.
void setUpDialog(TForm* form, const char* name, const QString& caption, QSize client);

// A word-wrapping label in its box.
TLabel* addLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// A label that marks a word of the text beneath it: one line on a
// coloured ground, its box fitted to the word so that the text around the
// word stays in view. Assistive technology reads the word with the text
// beneath and does not see the marker.
TLabel* addMarker(QWidget* parent, const char* name, const QString& word, QRect geometry, TColor color);

// A marker over a word of a translated text: the word lies elsewhere than
// in the English text the design placed it for, so the marker moves over
// it (its first or last occurrence). The English text keeps the design's
// places.
void followWord(TLabel* marker, const TLabel* text, const char* englishText, bool last);

// The old library's OK kind of picture button: the tick, the OK result,
// the default button; Esc presses it too.
TBitBtn* addOkButton(TForm* form, const QString& caption, QRect geometry);
