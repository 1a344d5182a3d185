#pragma once

#include "platform/TColor.h"
#include "platform/TFont.h"

#include <cstdint>

// A Boolean as the preferences record holds it: one byte, 0 false, any
// other value true. Kept as a byte so that a stored value survives as read.
using ByteBool = std::uint8_t;

// All preferences of the note pad. Every run starts from these defaults.
class TSettings {
public:
    TSettings();
    virtual ~TSettings() = default;

    std::int16_t ColorScheme = 0;
    ByteBool ShowDigitalClock = false;
    ByteBool CenterText = false;
    ByteBool ShowHints = true;
    TFont MemoFont; // owned
    ByteBool ConfirmClear = true;
    ByteBool StayOnTop = true;
    std::int16_t ExtraWord1 = 0;
    std::int16_t ExtraWord2 = 0;
    ByteBool ExtraFlag = true;
};

// The single instance, created and destroyed by the main window.
extern TSettings* Settings;
// The note colour of the current scheme; 0 until the first UpdateMemoColor.
extern TColor MemoColor;

// MemoColor and the text colour of S.MemoFont from S.ColorScheme.
void UpdateMemoColor(TSettings* S);
