// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/FConfDlg.h"

#include "pictures/Pictures.h"
#include "platform/Accessibility.h"
#include "platform/TBitBtn.h"

#include <QLabel>
#include <QPixmap>

// Asks whether to clear the memo and hands the answer back as the modal result; it clears nothing
// itself. The caller, TPinNoteForm::ClearButtonClick, shows it with ShowModal and goes ahead only
// on mrYes, so No and any other way of closing keep the text.
TConfirmDlg::TConfirmDlg(QWidget* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("ConfirmDlg"));
    setWindowTitle(tr("Confirm"));
    setAccessibleRole(this, QAccessible::AlertMessage);
    setBorderStyle(bsDialog);
    setStayOnTop(true);
    setClientSize(285, 114);
    setColor(clBtnFace);
    setFormFont(arialFont(-11, clBlack));

    Label1 = new QLabel(tr("Clear current Memo. Are you sure?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(51, 24, 214, 31);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(3, 24, 34, 34);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(questionIcon()));
    // The question is the label's; the icon adds nothing to hear.
    setAccessibleHidden(Image1);

    YesBtn = new TBitBtn(this);
    YesBtn->setObjectName(QStringLiteral("YesBtn"));
    setButtonCaption(YesBtn, tr("&Yes"));
    YesBtn->setGeometry(48, 77, 77, 27);
    YesBtn->setGlyph(yesGlyph(), 2);
    YesBtn->setMargin(2);
    setButtonModalResult(YesBtn, mrYes);
    // As the default button, Yes is what Enter presses.
    setDefaultButton(YesBtn);

    NoBtn = new TBitBtn(this);
    NoBtn->setObjectName(QStringLiteral("NoBtn"));
    setButtonCaption(NoBtn, tr("&No"));
    NoBtn->setGeometry(144, 77, 77, 27);
    NoBtn->setGlyph(noGlyph(), 2);
    NoBtn->setMargin(2);
    setButtonModalResult(NoBtn, mrNo);
    // Esc presses this button and so gives mrNo, which the caller treats like any answer other
    // than mrYes.
    setCancelButton(NoBtn);

    centerOnScreen();
    // The focus starts on Yes, so the space bar confirms as well.
    YesBtn->setFocus();
}
