// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/TForm.h"
#include "platform/TFontDialog.h"

#include <cstdint>

class TGroupBox;
class TBitBtn;
class TLEDCheckBox;
class TLEDRadioButton;

// Settings.ColorScheme as it was when the dialog was created; Cancel
// restores it.
extern std::int16_t SavedColorScheme;

// The modal dialog that edits Settings. The colour scheme, the hints switch
// and the font are written the moment the user changes them; the other
// four switches only by OK. Closing it by the window manager gives Cancel
// without CancelButtonClick.
class TOptionsDialog : public TForm {
    Q_OBJECT
public:
    explicit TOptionsDialog(QWidget* owner);

    // In tab order.
    TLEDCheckBox* ColorCheckBox;
    TBitBtn* CancelButton;
    TLEDCheckBox* HintsCheckBox;
    TLEDCheckBox* CenterCheckBox;
    TBitBtn* OkButton;
    TLEDCheckBox* ConfirmCheckBox;
    TLEDCheckBox* TopCheckBox;
    TGroupBox* ClockBox;
    TLEDRadioButton* AnaRadioButton;
    TLEDRadioButton* DigiRadioButton;
    TBitBtn* FontButton;
    TFontDialog FontDialog1;

    void FormCreate();
    void ColorCheckBoxClick();
    void HintsCheckBoxClick();
    void FontButtonClick();
    void OkButtonClick();
    void CancelButtonClick();

    // The note colour of a scheme, by name; empty for none of the seven.
    static QString colourName(int scheme);

private:
    void createControls();
    void describeColour();

    // Set while ColorCheckBoxClick runs: its own Checked := true raises
    // OnClick once more, which must not advance the scheme again.
    bool m_colorClickRunning = false;
};
