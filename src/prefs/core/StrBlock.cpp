// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "prefs/core/StrBlock.h"

#include <algorithm>

namespace {
// The form the writer uses. The start puts it to plain, and nothing offers
// another: the scrambled form is only ever read.
std::uint8_t writerForm = NamePlain;

// The text block holds up to its class in characters, plus the length
// byte; class 256 is the exception, 256 bytes in all.
constexpr int LongClass = 256;

int classForLength(int length)
{
    if (length <= 10)
        return 10;
    if (length <= 15)
        return 15;
    if (length <= 20)
        return 20;
    return LongClass;
}

std::uint16_t readWord(const std::uint8_t* b) { return std::uint16_t(b[0] | b[1] << 8); }

void UnscrambleName(ShortString& Text, int Capacity, std::uint16_t Key)
{
    const auto k = std::uint8_t(Key); // only the low 8 bits count
    const int length = std::min<int>(Text[0], Capacity);
    for (int p = 1; p <= length; ++p)
        Text[p] = std::uint8_t(Text[p] - NameScrambleAddends[p % 5] - k);
}
} // namespace

void initStringBlockModule() { writerForm = NamePlain; }

void WriteNameBlock(TStream& Stream, const ShortString& Text)
{
    const int length = Text[0];
    const int blockClass = classForLength(length);
    const int blockSize = blockClass == LongClass ? LongClass : blockClass + 1;

    Stream.write(&writerForm, 1);
    const std::uint8_t classBytes[2] = {std::uint8_t(blockClass), std::uint8_t(blockClass >> 8)};
    Stream.write(classBytes, 2);
    ShortString block{}; // the filler is zeros
    std::copy_n(Text.begin(), length + 1, block.begin());
    Stream.write(block.data(), blockSize);
}

bool ReadNameBlock(TStream& Stream, ShortString& Text, int Capacity)
{
    Capacity = std::clamp(Capacity, 0, MaxShortStringLength);
    Text[0] = 0;

    std::uint8_t flag = NamePlain;
    if (Stream.read(&flag, 1) < 1)
        return false;
    std::uint8_t key[2] = {0, 0};
    if (flag == NameScrambled && Stream.read(key, 2) < 2)
        return false;
    std::uint8_t classBytes[2];
    if (Stream.read(classBytes, 2) < 2)
        return false;

    int blockSize;
    switch (const int blockClass = readWord(classBytes)) {
    case 10:
    case 15:
    case 20:
        blockSize = blockClass + 1;
        break;
    case LongClass:
        blockSize = Capacity + 1;
        break;
    default:
        return true;
    }

    // The whole block is read even when Text keeps less of it, so that the
    // next field starts where the writer put it.
    ShortString block;
    const int got = Stream.read(block.data(), blockSize);
    if (got < 1)
        return false;
    const int delivered = got - 1;
    std::copy_n(block.begin() + 1, std::min(delivered, Capacity), Text.begin() + 1);
    Text[0] = std::uint8_t(std::min({int(block[0]), delivered, Capacity}));
    if (flag == NameScrambled)
        UnscrambleName(Text, Capacity, readWord(key));
    return got == blockSize || block[0] <= delivered;
}
