// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "dialogs/Fauthors.h"

#include "dialogs/DialogParts.h"
#include "platform/Sound.h"
#include "platform/TApplication.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/core/DataFiles.h"

namespace {

// Builds the credits dialog and plays its sound, once during creation and again for mouse moves
// over the photo. The constructor creates all controls before it calls FormCreate, which loads the
// photo and hides the red notice that stands in for it. Both FormCreate and the mouse handler run
// inside TApplication::guard, so an exception there does not leave the constructor or the event
// handler.
void chuckle() { sndPlaySound(findDataFile(QStringLiteral("CHUCKLE.WAV")), SND_NODEFAULT); }

} // namespace

TAuthorBox::TAuthorBox(QWidget* owner) : TForm(owner)
{
    setUpDialog(this, "AuthorBox", tr("Authors"), QSize(450, 381));
    setFormFont(arialFont(-11, clBlack));

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 11, 431, 326);
    Panel1->setBevelOuter(bvLowered);
    Panel1->setBevelInner(bvRaised);

    AuthorsPhoto = new TImage(Panel1);
    AuthorsPhoto->setObjectName(QStringLiteral("AuthorsPhoto"));
    AuthorsPhoto->setGeometry(14, 14, 278, 221);
    AuthorsPhoto->setStretch(true);
    AuthorsPhoto->setAccessibleName(tr("Photo of the authors"));
    // The lambda only forwards to the member function under guard; with the form as context
    // object, the connection ends when the form is destroyed.
    connect(AuthorsPhoto, &TImage::OnMouseMove, this,
            [this](Qt::MouseButtons b, Qt::KeyboardModifiers s, int x, int y) {
                TApplication::guard([&] { AuthorsPhotoMouseMove(b, s, x, y); });
            });

    Label1 = addLabel(Panel1, "Label1", tr("Many thanks to : "), QRect(18, 255, 250, 13));
    Label2 = addLabel(Panel1, "Label2",
                      tr("The Qt Project : the widgets and drawing\n"
                         "Debian : the system it is built on\n"
                         "Liberation fonts, ALSA : letters and sound"),
                      QRect(27, 270, 223, 49));
    Label3 = addLabel(Panel1, "Label3", tr("Seed a506998d maintainers : Development"),
                      QRect(300, 33, 112, 37));
    Label4 = addLabel(Panel1, "Label4", tr("Seed a506998d maintainers : Research"),
                      QRect(300, 87, 112, 37));
    // This box, x 84 to 208 and y 87 to 100, lies inside the photo's, and as a later child of
    // Panel1 it is stacked above the photo. It stays in view until FormCreate hides it.
    Label5 = addLabel(Panel1, "Label5", tr("Can't find AUTHORS.BMP."), QRect(84, 87, 125, 14));
    Label5->setLabelFont(arialFont(-11, clRed));

    // Centred in the 450 pixel client width: (450 - 77) / 2 gives 186.
    OKButton = addOkButton(this, tr("&Ok"), QRect(186, 346, 77, 27));

    centerOnScreen();
    // An error in the creation handler is reported; the dialog opens all
    // the same, without the laugh.
    TApplication::guard([this] { FormCreate(); });
    OKButton->setFocus();
}

void TAuthorBox::FormCreate()
{
    // The photo, where there is one, covers the notice that it is missing.
    const QString photo = findDataFile(QStringLiteral("AUTHORS.BMP"));
    if (!photo.isEmpty()) {
        // The load comes before the hide: if it throws, the notice stays visible and the sound
        // below is skipped.
        AuthorsPhoto->loadFromFile(photo);
        Label5->hide();
    }
    // The dialog shows only after the laugh.
    chuckle();
}

// Position and buttons don't matter, so a single sweep across the photo can ask for the sound many
// times.
void TAuthorBox::AuthorsPhotoMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) { chuckle(); }
