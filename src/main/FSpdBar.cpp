// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/FSpdBar.h"

#include "main/FPinNote.h"
#include "pictures/Pictures.h"
#include "platform/Hints.h"
#include "platform/Stacking.h"
#include "platform/TApplication.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"

std::int16_t ClipboardAction = 0;

// The five buttons stand at a step of 26 pixels and are 25 wide: the last starts at 105 and ends
// at 130, inside the client width of 131.
TSpeedBar::TSpeedBar(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("SpeedBar"));
    setBorderStyle(bsNone);
    setStayOnTop(true);
    setClientSize(131, 28);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 132, 28);
    Panel1->setBevelOuter(bvRaised);

    // The bar has no caption; a screen reader tells it by this name, and
    // each picture button by a name of its own, with its hint as what it
    // does.
    setAccessibleName(tr("Clipboard"));
    // One row for each button. field refers to the form's own pointer, so the loop below sets
    // CutBtn and the others through it; hint is kept untranslated here and goes through tr() in
    // the loop.
    struct Button {
        TSpeedButton*& field;
        const char* name;
        int left;
        QString spoken;
        const char* hint;
        QImage glyph;
        void (TSpeedBar::*click)();
    };
    const Button buttons[] = {
        {CutBtn, "CutBtn", 1, tr("Cut"), QT_TR_NOOP("Cut selected text"), cutGlyph(), &TSpeedBar::CutBtnClick},
        {CopyBtn, "CopyBtn", 27, tr("Copy"), QT_TR_NOOP("Copy selected text"), copyGlyph(), &TSpeedBar::CopyBtnClick},
        {PasteBtn, "PasteBtn", 53, tr("Paste"), QT_TR_NOOP("Paste from Clipboard"), pasteGlyph(), &TSpeedBar::PasteBtnClick},
        {SelectAllBtn, "SelectAllBtn", 79, tr("Select all"), QT_TR_NOOP("Select all text"), selectAllGlyph(),
         &TSpeedBar::SelectAllBtnClick},
        {CancelBtn, "CancelBtn", 105, tr("Back to the note"), QT_TR_NOOP("Return to Memo"), cancelGlyph(),
         &TSpeedBar::CancelBtnClick},
    };
    for (const Button& b : buttons) {
        b.field = new TSpeedButton(Panel1);
        b.field->setObjectName(QString::fromLatin1(b.name));
        b.field->setGeometry(b.left, 1, 25, 25);
        b.field->setGlyph(b.glyph, 2);
        b.field->setAccessibleName(b.spoken);
        setHint(b.field, tr(b.hint));
        setShowHint(b.field, true);
        // Copied out because the table is gone once the constructor returns, while the connection
        // lives on.
        const auto click = b.click;
        connect(b.field, &TSpeedButton::clicked, this, [this, click] { TApplication::guard([&] { (this->*click)(); }); });
    }
    // Escape is QT_TR_NOOP("Return to Memo").
    setCancelButton(CancelBtn);
}

// Tag is set before close(), so the code is already in place when closing() runs FormClose and for
// whoever reads it afterwards.
void TSpeedBar::choose(int code)
{
    Tag = code;
    close();
}

void TSpeedBar::CutBtnClick() { choose(1); }
void TSpeedBar::CopyBtnClick() { choose(2); }
void TSpeedBar::PasteBtnClick() { choose(3); }
void TSpeedBar::SelectAllBtnClick() { choose(4); }
void TSpeedBar::CancelBtnClick() { choose(0); }

void TSpeedBar::FormActivate()
{
    // The main window goes first: lifted after the bar, it could cover the buttons. The pointer is
    // null when there is no main window.
    if (PinNoteForm)
        PinNoteForm->MakeTopmost();
    // Then the bar itself, above the main window.
    setStayOnTop(true);
    raise();
}

// The counterpart of FormActivate: MakeTopmost lifted the main window for the bar's sake, and
// ApplyStayOnTop settles its stacking again.
void TSpeedBar::FormClose()
{
    if (PinNoteForm)
        PinNoteForm->ApplyStayOnTop();
}
