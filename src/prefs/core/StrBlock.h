// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/TStream.h"

#include <array>
#include <cstdint>

// A length-prefixed text of 8-bit characters: byte 0 holds the length L
// (0 to 255), bytes 1 to L the characters.
using ShortString = std::array<std::uint8_t, 256>;
constexpr int MaxShortStringLength = 255;

// The name block's flag byte; the reader takes every value but
// NameScrambled as plain.
constexpr std::uint8_t NamePlain = 0;
constexpr std::uint8_t NameScrambled = 1;

// The addends of the scrambled form, indexed by the character's position
// mod 5. Files written with other addends would read as garbled names.
inline constexpr std::array<std::uint8_t, 5> NameScrambleAddends = {0x5A, 0x3C, 0xA5, 0x17, 0xC3};

// Puts the name writer into the plain form; the program's start calls it.
void initStringBlockModule();

// Writes Text as a name block: flag, class, then the class's text block.
void WriteNameBlock(TStream& Stream, const ShortString& Text);

// Reads a name block into Text, keeping at most Capacity (0 to 255)
// characters. Text's length byte never exceeds the characters that the
// block delivered: a larger one is cut. An unknown class gives the empty
// text and reads nothing after the class. Returns false when the data
// ended before the text was whole: before the length byte, or before all
// the characters it counts (as far as the block holds them) had come.
bool ReadNameBlock(TStream& Stream, ShortString& Text, int Capacity);
