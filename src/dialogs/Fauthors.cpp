#include "dialogs/Fauthors.h"

#include "main/core/Pictures.h"
#include "platform/Sound.h"
#include "platform/TApplication.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/core/DataFiles.h"

namespace {

TFont arial(int height, TColor color)
{
    TFont f;
    f.setName(QStringLiteral("Arial"));
    f.setHeight(height);
    f.setColor(color);
    return f;
}

void chuckle() { sndPlaySound(findDataFile(QStringLiteral("CHUCKLE.WAV")), SND_NODEFAULT); }

} // namespace

TAuthorBox::TAuthorBox(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("AuthorBox"));
    setWindowTitle(QStringLiteral("Authors"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setStayOnTop(true);
    setClientSize(450, 381);
    setFormFont(arial(-11, clBlack));

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 11, 431, 326);
    Panel1->setBevelOuter(bvLowered);
    Panel1->setBevelInner(bvRaised);

    auto label = [this](const char* name, const QString& caption, QRect geometry) {
        auto* l = new TLabel(caption, Panel1);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        l->setWordWrap(true);
        return l;
    };

    AuthorsPhoto = new TImage(Panel1);
    AuthorsPhoto->setObjectName(QStringLiteral("AuthorsPhoto"));
    AuthorsPhoto->setGeometry(14, 14, 278, 221);
    AuthorsPhoto->setStretch(true);
    connect(AuthorsPhoto, &TImage::OnMouseMove, this,
            [this](Qt::MouseButtons b, Qt::KeyboardModifiers s, int x, int y) {
                TApplication::guard([&] { AuthorsPhotoMouseMove(b, s, x, y); });
            });

    Label1 = label("Label1", QStringLiteral("Many thanks to : "), QRect(18, 255, 250, 13));
    Label2 = label("Label2",
                   QStringLiteral("The Qt Project : the widgets and drawing\n"
                                  "Debian : the system it is built on\n"
                                  "Liberation fonts, ALSA : letters and sound"),
                   QRect(27, 270, 223, 49));
    Label3 = label("Label3", QStringLiteral("Seed a506998d maintainers : Development"), QRect(300, 33, 112, 37));
    Label4 = label("Label4", QStringLiteral("Seed a506998d maintainers : Research"), QRect(300, 87, 112, 37));
    Label5 = label("Label5", QStringLiteral("Can't find AUTHORS.BMP."), QRect(84, 87, 125, 14));
    Label5->setLabelFont(arial(-11, clRed));

    OKButton = new TBitBtn(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setText(QStringLiteral("&Ok"));
    OKButton->setGeometry(186, 346, 77, 27);
    OKButton->setGlyph(yesGlyph(), 2);
    OKButton->setMargin(2);
    setButtonModalResult(OKButton, mrOk);
    setDefaultButton(OKButton);

    centerOnScreen();
    // An error in the creation handler is reported; the dialog opens all
    // the same, without the laugh.
    TApplication::guard([this] { FormCreate(); });
    OKButton->setFocus();
}

void TAuthorBox::FormCreate()
{
    // 1
    const QString photo = findDataFile(QStringLiteral("AUTHORS.BMP"));
    if (!photo.isEmpty()) {
        AuthorsPhoto->loadFromFile(photo);
        Label5->hide();
    }
    // 2: the dialog shows only after the laugh.
    chuckle();
}

void TAuthorBox::AuthorsPhotoMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) { chuckle(); }
