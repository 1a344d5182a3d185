// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/TForm.h"

class QLabel;
class TBitBtn;

// "Clear current Memo. Are you sure?" with Yes (6) and No (7); closing it
// any other way gives Cancel (2).
class TConfirmDlg : public TForm {
    Q_OBJECT
public:
    explicit TConfirmDlg(QWidget* owner);

    QLabel* Label1;
    QLabel* Image1;
    TBitBtn* YesBtn;
    TBitBtn* NoBtn;
};
