// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// Reads arbitrary bytes as a preferences record. Whatever the reader makes
// of them has to write a record that reads back to the same fields and the
// same bytes, and the read must not touch MemoColor.
#include "platform/core/TStream.h"
#include "prefs/core/StrBlock.h"
#include "prefs/core/USetFile.h"

#include <cstdint>
#include <cstdlib>

namespace {
QByteArray recordBytes(const TSettings& s)
{
    TMemoryStream out;
    s.WriteToStream(out);
    return out.bytes();
}

bool sameFields(const TSettings& a, const TSettings& b)
{
    // A name beyond 255 bytes of UTF-8 is cut on the way out.
    const bool nameFits = a.MemoFont.name().toUtf8().size() <= MaxShortStringLength;
    return a.ColorScheme == b.ColorScheme && a.ShowDigitalClock == b.ShowDigitalClock
        && a.CenterText == b.CenterText && a.ShowHints == b.ShowHints
        && a.MemoFont.color() == b.MemoFont.color()
        && (!nameFits || a.MemoFont.name() == b.MemoFont.name())
        && a.MemoFont.height() == b.MemoFont.height() && a.MemoFont.style() == b.MemoFont.style()
        && a.ConfirmClear == b.ConfirmClear && a.StayOnTop == b.StayOnTop
        && a.ExtraWord1 == b.ExtraWord1 && a.ExtraWord2 == b.ExtraWord2
        && a.ExtraFlag == b.ExtraFlag;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    initStringBlockModule();
    initSetFileModule();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Not copied, so that a read past the input lands outside its buffer.
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TSettings read;
    const TColor memoColor = MemoColor;
    TMemoryStream in(input);
    read.ReadFromStream(in);
    if (MemoColor != memoColor || in.position() > input.size())
        std::abort();

    const QByteArray written = recordBytes(read);
    TSettings again;
    TMemoryStream back(written);
    again.ReadFromStream(back);
    if (back.position() != written.size() || !sameFields(read, again)
        || recordBytes(again) != written)
        std::abort();
    return 0;
}
