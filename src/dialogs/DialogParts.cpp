// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "dialogs/DialogParts.h"

#include "pictures/Pictures.h"
#include "platform/Accessibility.h"
#include "platform/TBitBtn.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"

// Supplies the shared pieces of the two dialogs: the window frame, the labels, the coloured word
// markers and the closing button. A dialog first sets up its form, then creates its texts and
// markers, and only then calls followWord, which needs both labels to exist. addMarker starts from
// addLabel and changes what differs.
void setUpDialog(TForm* form, const char* name, const QString& caption, QSize client)
{
    form->setObjectName(QLatin1String(name));
    form->setWindowTitle(caption);
    form->setBorderStyle(bsDialog);
    form->setStayOnTop(true);
    form->setClientSize(client.width(), client.height());
}

TLabel* addLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* l = new TLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setWordWrap(true);
    return l;
}

TLabel* addMarker(QWidget* parent, const char* name, const QString& word, QRect geometry, TColor color)
{
    auto* l = addLabel(parent, name, word, geometry);
    // addLabel has just turned wrapping on; a marker needs it off to stay on one line while its
    // box fits the word.
    l->setWordWrap(false);
    l->setAutoSize(true);
    l->setColor(color);
    // The word is read out with the text beneath it.
    setAccessibleHidden(l);
    return l;
}

void followWord(TLabel* marker, const TLabel* text, const char* englishText, bool last)
{
    if (text->caption() == QLatin1String(englishText))
        return;
    // wordAt counts from the text's own corner, so text->pos() is added; both labels must
    // therefore share a parent. With the text at (9, 45) and the word at (30, 16) in it, the
    // marker goes to (39, 61). If the word isn't found, the marker stays put.
    if (const std::optional<QPoint> at = text->wordAt(marker->caption(), last))
        marker->move(text->pos() + *at);
}

TBitBtn* addOkButton(TForm* form, const QString& caption, QRect geometry)
{
    auto* b = new TBitBtn(form);
    b->setObjectName(QStringLiteral("OKButton"));
    setButtonCaption(b, caption);
    b->setGeometry(geometry);
    b->setGlyph(yesGlyph(), 2);
    b->setMargin(2);
    form->setButtonModalResult(b, mrOk);
    form->setDefaultButton(b);
    // The dialog's only button: Esc closes it as OK does.
    form->setCancelButton(b);
    return b;
}
