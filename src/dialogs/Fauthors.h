// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/TForm.h"

class TBitBtn;
class TImage;
class TLabel;
class TPanel;

// "Authors": the credits photo, AUTHORS.BMP, and the credit lines; the
// photo laughs (CHUCKLE.WAV) when the mouse moves over it.
class TAuthorBox : public TForm {
    Q_OBJECT
public:
    explicit TAuthorBox(QWidget* owner);

    TPanel* Panel1;
    TImage* AuthorsPhoto;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TBitBtn* OKButton;

    void FormCreate();
    void AuthorsPhotoMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
};
