// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/TForm.h"

#include <cstdint>

class TPanel;
class TSpeedButton;

// The clipboard bar: five flat picture buttons over the main window's
// title bar. Pressing one closes the bar with its action code in Tag.
class TSpeedBar : public TForm {
    Q_OBJECT
public:
    explicit TSpeedBar(QWidget* owner);

    TPanel* Panel1;
    TSpeedButton* CutBtn;
    TSpeedButton* CopyBtn;
    TSpeedButton* PasteBtn;
    TSpeedButton* SelectAllBtn;
    TSpeedButton* CancelBtn;

    void CutBtnClick();
    void CopyBtnClick();
    void PasteBtnClick();
    void SelectAllBtnClick();
    void CancelBtnClick();
    void FormActivate();
    void FormClose();

protected:
    void activated() override { FormActivate(); }
    void closing(QCloseEvent*) override { FormClose(); }

private:
    void choose(int code);
};

// The action chosen on the bar: 1 cut, 2 copy, 3 paste, 4 select all, else
// nothing.
extern std::int16_t ClipboardAction;
