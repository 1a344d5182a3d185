// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/TForm.h"

class TBitBtn;
class TImage;
class TLabel;

// "Information PinNote ": short instructions around a picture of the
// note pad window, INFO.BMP.
class TInfoBox : public TForm {
    Q_OBJECT
public:
    explicit TInfoBox(QWidget* owner);

    // Controls, in the order of their creation: later ones lie above.
    TImage* Image;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label5;
    TLabel* Label8;
    TLabel* Label4;
    TLabel* Label9;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label13;
    TLabel* Label12;
    TLabel* Label14;
    TBitBtn* OKButton;

    void FormCreate();
};
