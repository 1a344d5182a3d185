// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "dialogs/Finfo.h"

#include "dialogs/DialogParts.h"
#include "platform/TApplication.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/core/DataFiles.h"

namespace {
// The texts whose words the markers lie over.
const char* const astonish = QT_TRANSLATE_NOOP("TInfoBox",
    "Astonish your relatives, friends and colleagues. From now on you'll NEVER "
    "forget anything! Don't miss that birthday, always be on time!");
// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for translation in the TInfoBox
// context. The same constant is later the key for tr() and the text followWord compares with.
// Changing even one of the double spaces makes a new key, which existing translations no longer
// match.
const char* const nifty = QT_TRANSLATE_NOOP("TInfoBox",
    "PinNote is a nifty tool to make notes reminding you of dates and "
    "appointments.  It eliminates the clutter of little papers all over your PC "
    "and desk.  A much simpler way to keep important messages.");
const char* const functions = QT_TRANSLATE_NOOP("TInfoBox",
    "The main functions are described here. Through the Hints you'll get "
    "further instructions in using PinNote.");
} // namespace

// Each marker is created after the text it lies over, since later siblings are stacked higher. The
// picture is loaded last, in FormCreate, when the notice it may hide exists.
TInfoBox::TInfoBox(QWidget* owner) : TForm(owner)
{
    setUpDialog(this, "InfoBox", tr("Information PinNote "), QSize(560, 428));
    setColor(clWhite);
    setFormFont(arialFont(-13, clBlack));

    Image = new TImage(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(156, 129, 250, 240);
    Image->setAccessibleName(tr("Picture of the PinNote window"));

    Label6 = addLabel(this, "Label6",
                      tr(astonish),
                      QRect(9, 12, 544, 34));
    Label7 = addMarker(this, "Label7", tr("NEVER"), QRect(398, 12, 45, 16), clAqua);
    Label5 = addLabel(this, "Label5",
                      tr(nifty),
                      QRect(9, 45, 547, 49));
    Label8 = addMarker(this, "Label8", tr("PinNote"), QRect(9, 45, 57, 16), clYellow);
    Label4 = addLabel(this, "Label4",
                      tr(functions),
                      QRect(6, 126, 166, 91));
    Label9 = addMarker(this, "Label9", tr("PinNote"), QRect(6, 189, 57, 16), clLime);
    // Without a translation tr() returns the constant itself, so these calls change nothing and
    // Label7 stays at (398, 12). The markers' words are translated separately from the texts; a
    // translator must use the same form in both, or the word isn't found and the marker stays at
    // its English place.
    followWord(Label7, Label6, astonish, false);
    followWord(Label8, Label5, nifty, false);
    // The name ends the English sentence, so the last occurrence is taken should a translation
    // name it more than once.
    followWord(Label9, Label4, functions, true);
    Label1 = addLabel(this, "Label1", tr("Use this button to clear a Memo."), QRect(408, 150, 139, 37));
    Label2 = addLabel(this, "Label2",
                      tr("Click on the tabs to select a Memo. Hold click and drag for smooth viewing."),
                      QRect(408, 219, 154, 64));
    Label3 = addLabel(this, "Label3", tr("With this button you can set Memo colour, Hints and Font."),
                      QRect(15, 261, 154, 70));
    Label13 = addLabel(this, "Label13", tr("Rightmousebutton for editing via Clipboard."),
                       QRect(408, 336, 130, 37));
    // Lies within the picture's box and above it, so it has to be hidden once the picture is
    // loaded.
    Label12 = addLabel(this, "Label12", tr("Can't find INFO.BMP "), QRect(228, 204, 124, 16));
    Label12->setLabelFont(arialFont(-13, clRed));
    // The adjacent literals form one string and one translation key. The box ends at x 559 and y
    // 427, one pixel inside the 560 x 428 client area, so a longer text has no room to grow right
    // or down.
    Label14 = addLabel(this, "Label14",
                       tr("THIS PROGRAM IS PROVIDED AS IS, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR "
                          "IMPLIED. THE WHOLE RISK AS TO ITS QUALITY AND PERFORMANCE IS WITH YOU. IN "
                          "NO EVENT SHALL ITS AUTHORS BE LIABLE FOR ANY DAMAGES ARISING FROM ITS USE."),
                       QRect(348, 384, 211, 43));
    // A font of its own, so that only Label14 gets the small maroon letters and the form's font is
    // untouched.
    TFont small;
    small.setName(QStringLiteral("Small Fonts"));
    small.setHeight(-7);
    small.setColor(clMaroon);
    Label14->setLabelFont(small);

    OKButton = addOkButton(this, tr("Ok"), QRect(240, 388, 77, 27));

    centerOnScreen();
    // An error in the creation handler is reported; the dialog opens all
    // the same.
    TApplication::guard([this] { FormCreate(); });
    OKButton->setFocus();
}

void TInfoBox::FormCreate()
{
    const QString picture = findDataFile(QStringLiteral("INFO.BMP"));
    // An empty path means that no file was found: the image stays blank and the red notice
    // remains.
    if (picture.isEmpty())
        return;
    // Should loading throw, the notice is not hidden; guard in the constructor reports the error.
    Image->loadFromFile(picture);
    Label12->hide();
}
