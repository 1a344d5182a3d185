// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "prefs/FOptions.h"

#include "controls/Toggler.h"
#include "pictures/Pictures.h"
#include "platform/Accessibility.h"
#include "platform/Hints.h"
#include "platform/TBitBtn.h"
#include "prefs/core/USetFile.h"

#include "platform/TGroupBox.h"

std::int16_t SavedColorScheme = 0;

// The order matters: createControls assigns the control pointers, which the focus call and
// FormCreate then use. FormCreate replaces the design states with the values in Settings.
TOptionsDialog::TOptionsDialog(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(tr("PinNote Options"));
    setBorderStyle(bsDialog);
    setStayOnTop(true);
    setClientSize(261, 202);
    setColor(clBtnFace);
    setFormFont(arialFont(-11, clBlack));
    setShowHint(this, true);
    createControls();
    centerOnScreen();
    OkButton->setFocus();
    FormCreate();
}

void TOptionsDialog::createControls()
{
    // A check box as designed: 97 x 25, unlit in gray, its design state
    // set before its handler is attached.
    auto checkBox = [this](const char* name, QPoint at, const QString& caption, const QString& hint,
                           bool checked) {
        auto* b = new TLEDCheckBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at.x(), at.y(), 97, 25);
        b->setCaption(caption);
        b->SetUnlitColor(clGray);
        b->SetChecked(checked);
        setHint(b, hint);
        return b;
    };
    auto bitBtn = [this](const char* name, QRect geometry, const QString& caption, const QImage& glyph) {
        auto* b = new TBitBtn(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(geometry);
        setButtonCaption(b, caption);
        b->setGlyph(glyph, 2);
        return b;
    };

    ColorCheckBox = checkBox("ColorCheckBox", {18, 6}, tr("Memo Colour"),
                             tr("Click to change Memo colour"), true);
    // Holds only until FormCreate puts in the current MemoColor.
    ColorCheckBox->SetLitColor(clYellow);
    // Each press moves on to the next colour and the box stays lit: a
    // button, whose description tells the colour.
    setAccessibleRole(ColorCheckBox, QAccessible::Button);
    connect(ColorCheckBox, &TTogglerBase::OnClick, this, &TOptionsDialog::ColorCheckBoxClick);

    CancelButton = bitBtn("CancelButton", {136, 165, 76, 28}, tr("&Cancel"), cancelGlyph());
    // Leaving through this button runs CancelButtonClick, which puts the colour scheme back; the
    // modal result alone would not.
    setCancelButton(CancelButton);
    connect(CancelButton, &QAbstractButton::clicked, this, &TOptionsDialog::CancelButtonClick);
    setButtonModalResult(CancelButton, mrCancel);

    HintsCheckBox = checkBox("HintsCheckBox", {18, 120}, tr("Hints"),
                             tr("Hints on/off"), true);
    connect(HintsCheckBox, &TTogglerBase::OnClick, this, &TOptionsDialog::HintsCheckBoxClick);

    CenterCheckBox = checkBox("CenterCheckBox", {18, 83}, tr("Center Memo"),
                              tr("Center text of Memo"), false);

    OkButton = bitBtn("OkButton", {49, 165, 76, 28}, tr("  &Ok        "), yesGlyph());
    setDefaultButton(OkButton);
    connect(OkButton, &QAbstractButton::clicked, this, &TOptionsDialog::OkButtonClick);
    setButtonModalResult(OkButton, mrOk);

    ConfirmCheckBox = checkBox("ConfirmCheckBox", {144, 6}, tr("Protect Memo"),
                               tr("Confirm before clearing Memo"), true);
    TopCheckBox = checkBox("TopCheckBox", {18, 45}, tr("Stay on Top"),
                           tr("Makes PinNote always visible"), true);

    ClockBox = new TGroupBox(tr(" Clock "), this);
    ClockBox->setObjectName(QStringLiteral("ClockBox"));
    ClockBox->setGeometry(144, 45, 90, 65);
    ClockBox->setAccessibleName(spokenCaption(ClockBox->title()));
    setHint(ClockBox, tr("Choose a nifty clock"));
    // The radio buttons are children of ClockBox, so their positions count from its corner: {6,
    // 15} in a box at 144, 45 lies at 150, 60 in the dialog.
    auto radio = [this](const char* name, QRect geometry, const QString& caption, bool checked) {
        auto* r = new TLEDRadioButton(ClockBox);
        r->setObjectName(QString::fromLatin1(name));
        r->setGeometry(geometry);
        r->setCaption(caption);
        r->SetChecked(checked);
        r->SetLitColor(clLime);
        r->SetUnlitColor(clGray);
        r->SetShape(shSquare);
        return r;
    };
    AnaRadioButton = radio("AnaRadioButton", {6, 15, 64, 17}, tr("Analogue"), true);
    DigiRadioButton = radio("DigiRadioButton", {6, 40, 67, 17}, tr("Digital"), false);

    FontButton = bitBtn("FontButton", {144, 120, 80, 28}, tr("Font"), fontGlyph());
    setHint(FontButton, tr("Select font for Memo"));
    connect(FontButton, &QAbstractButton::clicked, this, &TOptionsDialog::FontButtonClick);

    // The Tab key follows this array, not the layout, so Cancel comes second. Each call links one
    // neighbouring pair, so the pairs must run from front to back to form one chain. ClockBox
    // itself is left out; its two buttons stand in its place.
    QWidget* order[] = {ColorCheckBox, CancelButton, HintsCheckBox, CenterCheckBox, OkButton,
                        ConfirmCheckBox, TopCheckBox, AnaRadioButton, DigiRadioButton, FontButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Copies Settings into the controls, so Settings must exist before the dialog is built. The
// handlers are already attached by now, unlike in createControls, so a SetChecked that raises
// OnClick also runs the handler.
void TOptionsDialog::FormCreate()
{
    // Must be taken before the first press on the colour box, which overwrites
    // Settings->ColorScheme at once.
    SavedColorScheme = Settings->ColorScheme;
    ColorCheckBox->SetLitColor(MemoColor);
    describeColour();
    TopCheckBox->SetChecked(Settings->StayOnTop);
    CenterCheckBox->SetChecked(Settings->CenterText);
    HintsCheckBox->SetChecked(Settings->ShowHints);
    ConfirmCheckBox->SetChecked(Settings->ConfirmClear);
    DigiRadioButton->SetChecked(Settings->ShowDigitalClock);
}

void TOptionsDialog::ColorCheckBoxClick()
{
    // SetChecked(true) below raises OnClick again while this call is still running. Without the
    // flag one press would advance the scheme more than once.
    if (m_colorClickRunning)
        return;
    m_colorClickRunning = true;
    // Scheme 6 wraps round to 0, and a stored 9 becomes 10 % 7 = 3. The remainder keeps its sign,
    // so a negative scheme climbs by one with each press until it reaches 0.
    Settings->ColorScheme = std::int16_t(Settings->ColorScheme + 1) % 7;
    // Has to follow the new scheme and precede SetLitColor, since it derives MemoColor from the
    // one for the other to show. It also sets the memo's text colour.
    UpdateMemoColor(Settings);
    ColorCheckBox->SetLitColor(MemoColor);
    describeColour();
    // Keeps the box lit whatever the press did to its state.
    ColorCheckBox->SetChecked(true);
    m_colorClickRunning = false;
}

// The numbers are indices into schemeColors, so a change to the order or count there must be made
// here and in the modulus of ColorCheckBoxClick too.
QString TOptionsDialog::colourName(int scheme)
{
    switch (scheme) {
    case 0: return tr("Yellow");
    case 1: return tr("Aqua");
    case 2: return tr("Fuchsia");
    case 3: return tr("Lime");
    case 4: return tr("Red");
    case 5: return tr("Teal");
    case 6: return tr("White");
    default: return {};
    }
}

// The colour first, then the hint: what a screen reader says after the
// box's name each time it moves on.
void TOptionsDialog::describeColour()
{
    const QString colour = colourName(Settings->ColorScheme);
    const QString hint = hintOf(ColorCheckBox).simplified();
    // A scheme outside 0 to 6 has no name, and then the hint stands alone instead of following an
    // empty sentence. Passing both texts to one arg call keeps a percent sign in the colour from
    // being taken for a placeholder.
    ColorCheckBox->setAccessibleDescription(colour.isEmpty() ? hint : tr("%1. %2").arg(colour, hint));
}

// Applies the switch at once to the controls that have a hint, this box included, and stores it
// without waiting for OK. CancelButtonClick does not take it back.
void TOptionsDialog::HintsCheckBoxClick()
{
    const bool on = HintsCheckBox->GetChecked();
    for (QWidget* w : {static_cast<QWidget*>(ColorCheckBox), static_cast<QWidget*>(TopCheckBox),
                       static_cast<QWidget*>(CenterCheckBox), static_cast<QWidget*>(HintsCheckBox),
                       static_cast<QWidget*>(ConfirmCheckBox), static_cast<QWidget*>(ClockBox),
                       static_cast<QWidget*>(FontButton)})
        setShowHint(w, on);
    Settings->ShowHints = on;
}

void TOptionsDialog::FontButtonClick()
{
    // A size that only a damaged file holds would choke the chooser's
    // sample: it starts at 8 points then.
    FontDialog1.Font = usableFont(Settings->MemoFont);
    if (!FontDialog1.Execute(this))
        return;
    // Four attributes are copied one by one; height and pitch are not taken from the dialog. The
    // colour lasts until the next UpdateMemoColor, which sets black or white by the scheme.
    Settings->MemoFont.setColor(FontDialog1.Font.color());
    Settings->MemoFont.setName(FontDialog1.Font.name());
    Settings->MemoFont.setSize(FontDialog1.Font.size());
    Settings->MemoFont.setStyle(FontDialog1.Font.style());
}

// Stores the switches that have waited in their controls; colour, hints and font are in Settings
// already. The digital button answers for both clock buttons. This changes Settings in memory and
// writes no file.
void TOptionsDialog::OkButtonClick()
{
    Settings->StayOnTop = TopCheckBox->GetChecked();
    Settings->CenterText = CenterCheckBox->GetChecked();
    Settings->ConfirmClear = ConfirmCheckBox->GetChecked();
    Settings->ShowDigitalClock = DigiRadioButton->GetChecked();
}

void TOptionsDialog::CancelButtonClick()
{
    // The scheme goes back first, because UpdateMemoColor reads it to recompute MemoColor and the
    // text colour.
    Settings->ColorScheme = SavedColorScheme;
    UpdateMemoColor(Settings);
}
