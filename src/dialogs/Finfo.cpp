#include "dialogs/Finfo.h"

#include "main/core/Pictures.h"
#include "platform/TApplication.h"
#include "platform/TBitBtn.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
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

} // namespace

TInfoBox::TInfoBox(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(QStringLiteral("Information PinNote "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setStayOnTop(true);
    setClientSize(560, 428);
    setColor(clWhite);
    setFormFont(arial(-13, clBlack));

    auto label = [this](const char* name, const QString& caption, QRect geometry) {
        auto* l = new TLabel(caption, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        l->setWordWrap(true);
        return l;
    };

    Image = new TImage(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setGeometry(156, 129, 250, 240);

    Label6 = label("Label6",
                   QStringLiteral("Astonish your relatives, friends and colleagues. From now on you'll NEVER forget "
                                  "anything! Don't miss that birthday, always be on time!"),
                   QRect(9, 12, 544, 34));
    Label7 = label("Label7", QStringLiteral("NEVER"), QRect(398, 12, 45, 16));
    Label7->setWordWrap(false);
    Label7->setAutoSize(true);
    Label7->setColor(clAqua);
    Label5 = label("Label5",
                   QStringLiteral("PinNote is a nifty tool to make notes reminding you of dates and appointments.  "
                                  "It eliminates the clutter of little papers all over your PC and desk.  A much "
                                  "simpler way to keep important messages."),
                   QRect(9, 45, 547, 49));
    Label8 = label("Label8", QStringLiteral("PinNote"), QRect(9, 45, 57, 16));
    Label8->setWordWrap(false);
    Label8->setAutoSize(true);
    Label8->setColor(clYellow);
    Label4 = label("Label4",
                   QStringLiteral("The main functions are described here. Through the Hints you'll get further "
                                  "instructions in using PinNote."),
                   QRect(6, 126, 166, 91));
    Label9 = label("Label9", QStringLiteral("PinNote"), QRect(6, 189, 57, 16));
    Label9->setWordWrap(false);
    Label9->setAutoSize(true);
    Label9->setColor(clLime);
    Label1 = label("Label1", QStringLiteral("Use this button to clear a Memo."), QRect(408, 150, 139, 37));
    Label2 = label("Label2", QStringLiteral("Click on the tabs to select a Memo. Hold click and drag for smooth viewing."),
                   QRect(408, 219, 154, 64));
    Label3 = label("Label3", QStringLiteral("With this button you can set Memo colour, Hints and Font."),
                   QRect(15, 261, 154, 70));
    Label13 = label("Label13", QStringLiteral("Rightmousebutton for editing via Clipboard."), QRect(408, 336, 130, 37));
    Label12 = label("Label12", QStringLiteral("Can't find INFO.BMP "), QRect(228, 204, 124, 16));
    Label12->setLabelFont(arial(-13, clRed));
    Label14 = label("Label14",
                    QStringLiteral("THIS PROGRAM IS PROVIDED AS IS, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR "
                                   "IMPLIED. THE WHOLE RISK AS TO ITS QUALITY AND PERFORMANCE IS WITH YOU. IN NO "
                                   "EVENT SHALL ITS AUTHORS BE LIABLE FOR ANY DAMAGES ARISING FROM ITS USE."),
                    QRect(348, 384, 211, 43));
    TFont small;
    small.setName(QStringLiteral("Small Fonts"));
    small.setHeight(-7);
    small.setColor(clMaroon);
    Label14->setLabelFont(small);

    OKButton = new TBitBtn(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setText(QStringLiteral("Ok"));
    OKButton->setGeometry(240, 388, 77, 27);
    OKButton->setGlyph(yesGlyph(), 2);
    OKButton->setMargin(2);
    setButtonModalResult(OKButton, mrOk);
    setDefaultButton(OKButton);

    centerOnScreen();
    // An error in the creation handler is reported; the dialog opens all
    // the same.
    TApplication::guard([this] { FormCreate(); });
    OKButton->setFocus();
}

void TInfoBox::FormCreate()
{
    const QString picture = findDataFile(QStringLiteral("INFO.BMP"));
    if (picture.isEmpty())
        return;
    Image->loadFromFile(picture);
    Label12->hide();
}
