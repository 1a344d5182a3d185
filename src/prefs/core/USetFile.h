// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TColor.h"
#include "platform/core/TFont.h"

#include <cstdint>

class TStream;

// A Boolean as the preferences record holds it: one byte, 0 false, any
// other value true. Kept as a byte so that a stored value survives as read.
using ByteBool = std::uint8_t;

// All preferences of the note pad: the defaults, which PINNOTE.SET
// replaces at start when there is one.
class TSettings {
public:
    TSettings();
    virtual ~TSettings() = default;

    // The record, byte for byte, little-endian, without a header.
    virtual void WriteToStream(TStream& Stream) const;
    // Reads the fields in the same order. A field whose bytes are missing
    // keeps its value. MemoColor is not derived from the scheme read.
    virtual void ReadFromStream(TStream& Stream);
    // Writes SettingsFileName in the working directory through a temporary
    // file, so a failed save leaves the old file whole. Throws
    // EFCreateError or EWriteError.
    virtual void SaveToFile() const;
    // Reads SettingsFileName in the working directory. Throws EFOpenError,
    // the record then as it was.
    virtual void LoadFromFile();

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

inline constexpr char SettingsFileName[] = "PINNOTE.SET";

// The single instance, created and destroyed by the main window.
extern TSettings* Settings;
// The note colour of the current scheme; 0 until the first UpdateMemoColor.
extern TColor MemoColor;

// MemoColor and the text colour of S.MemoFont from S.ColorScheme.
void UpdateMemoColor(TSettings* S);

// The font as the editor shows it: a size outside 4 to 144 points, which
// only a damaged file holds, becomes 8 points, so that the window stays
// usable.
TFont usableFont(const TFont& font);

// Enters TSettings in the registry of classes; the program's start calls it
// after initStringBlockModule.
void initSetFileModule();
