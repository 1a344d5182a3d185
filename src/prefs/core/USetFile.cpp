// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "prefs/core/USetFile.h"

#include "platform/core/TextLines.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/TStream.h"
#include "prefs/core/StrBlock.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <type_traits>

TSettings* Settings = nullptr;
TColor MemoColor = 0;

namespace {
// Indexed by ColorScheme, which is stored in the file as a number: reordering the entries would
// change the colour of saved settings.
constexpr std::array<TColor, 7> schemeColors = {clYellow, clAqua, clFuchsia, clLime,
                                                clRed,    clTeal, clWhite};
constexpr int whiteTextScheme = 5;
} // namespace

TSettings::TSettings()
{
    MemoFont.setColor(clBlack);
    MemoFont.setHeight(-11);
    MemoFont.setName(QStringLiteral("Arial"));
    MemoFont.setPitch(fpDefault);
    MemoFont.setSize(8); // after the height: the size decides
    MemoFont.setStyle(0);
    // ColorScheme already has its default 0 here, so MemoColor becomes yellow. MemoColor is
    // shared, so constructing any further TSettings resets it as well.
    UpdateMemoColor(this);
}

void UpdateMemoColor(TSettings* S)
{
    // Black comes first so that leaving scheme 5, the one with white text, for scheme 6 turns the
    // text black again.
    S->MemoFont.setColor(clBlack);
    // For example, -1 becomes 65535, so one comparison rejects both ends and MemoColor keeps its
    // last value.
    const auto scheme = std::uint16_t(S->ColorScheme); // negative values fall out of range
    if (scheme < schemeColors.size()) {
        MemoColor = schemeColors[scheme];
        if (scheme == whiteTextScheme)
            S->MemoFont.setColor(clWhite);
    }
}

TFont usableFont(const TFont& font)
{
    TFont f = font;
    // Sizes 4 to 144 pass unchanged. The change is made to a copy, so the caller's font keeps its
    // stored size.
    if (f.size() < 4 || f.size() > 144)
        f.setSize(8);
    return f;
}

namespace {
// Little-endian, whatever the machine's byte order.
template <class T>
void writeField(TStream& Stream, T value)
{
    using U = std::make_unsigned_t<T>;
    std::array<std::uint8_t, sizeof(T)> b;
    // The lowest byte goes first: 0x1234 is written as 34 12. The unsigned type keeps the shift
    // free of sign bits.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        b[i] = std::uint8_t(U(value) >> (8 * i));
    Stream.write(b.data(), int(b.size()));
}

template <class T>
T fromBytes(const std::array<std::uint8_t, sizeof(T)>& b)
{
    using U = std::make_unsigned_t<T>;
    U v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        v = U(v | U(U(b[i]) << (8 * i)));
    return T(v);
}

// Straight into the field: bytes that do not come keep the field's own.
template <class T>
void readField(TStream& Stream, T& field)
{
    using U = std::make_unsigned_t<T>;
    std::array<std::uint8_t, sizeof(T)> b;
    // The buffer starts out with the field's present bytes. If 0x0102 is in the field and only the
    // byte 05 arrives, the result is 0x0105.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        b[i] = std::uint8_t(U(field) >> (8 * i));
    Stream.read(b.data(), int(b.size()));
    field = fromBytes<T>(b);
}

// A font attribute changes only when all of its bytes came.
template <class T>
bool readWhole(TStream& Stream, T& value)
{
    std::array<std::uint8_t, sizeof(T)> b;
    if (Stream.read(b.data(), int(b.size())) < int(b.size()))
        return false;
    value = fromBytes<T>(b);
    return true;
}

// The style set of each code from 1 to 16.
constexpr std::array<TFontStyles, 16> codeStyles = {
    0,
    fsBold,
    fsItalic,
    fsBold | fsItalic,
    fsBold | fsUnderline,
    fsBold | fsStrikeOut,
    fsBold | fsUnderline | fsStrikeOut,
    fsItalic | fsUnderline,
    fsItalic | fsStrikeOut,
    fsItalic | fsUnderline | fsStrikeOut,
    fsBold | fsItalic | fsUnderline,
    fsBold | fsItalic | fsStrikeOut,
    fsBold | fsItalic | fsUnderline | fsStrikeOut,
    fsUnderline,
    fsStrikeOut,
    fsUnderline | fsStrikeOut,
};

// The writer's table, derived from the reader's so the two cannot drift.
constexpr std::array<std::uint8_t, 16> styleCodes = [] {
    // The style set itself is the index and the code is its place in codeStyles plus 1: fsBold
    // stands at place 1 and gets code 2. Code 0 stays free to mark a set that has none.
    std::array<std::uint8_t, 16> codes{};
    for (std::size_t i = 0; i < codeStyles.size(); ++i)
        codes[codeStyles[i]] = std::uint8_t(i + 1);
    return codes;
}();

constexpr bool codesAreInverse()
{
    // Fails if a set is absent from codeStyles or does not come back from its code, which stops
    // the build rather than letting a style change on saving and loading.
    for (std::size_t set = 0; set < styleCodes.size(); ++set)
        if (styleCodes[set] == 0 || codeStyles[styleCodes[set] - 1] != set)
            return false;
    return true;
}
static_assert(codesAreInverse(), "every style set needs its own code");

// The mask keeps the index within the 16 entries.
std::uint32_t StyleCode(TFontStyles style) { return styleCodes[style & 0x0F]; }

TFontStyles styleOfCode(std::uint16_t code)
{
    // Codes start at 1. Code 0 and codes above 16 give the plain style.
    return code >= 1 && code <= codeStyles.size() ? codeStyles[code - 1] : TFontStyles(0);
}

// Names are stored in UTF-8, cut to whole characters within 255 bytes.
ShortString nameText(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() > MaxShortStringLength) {
        qsizetype cut = MaxShortStringLength;
        // bytes[cut] is the first byte to be dropped. If it continues a character, the cut moves
        // back to that character's first byte: a two-byte character at 254 and 255 moves it from
        // 255 to 254, and the character goes whole.
        while (cut > 0 && (std::uint8_t(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    ShortString text{};
    text[0] = std::uint8_t(bytes.size());
    std::copy(bytes.begin(), bytes.end(), text.begin() + 1);
    return text;
}

// A name that is not UTF-8 comes from the old program's code page.
QString textName(const ShortString& text)
{
    const QByteArray bytes(reinterpret_cast<const char*>(text.data()) + 1, text[0]);
    // The flag keeps a leading byte order mark as a character of the name instead of swallowing
    // it.
    return isValidUtf8(bytes)
        ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(bytes)
        : decodeWindows1252(bytes);
}

void WriteFontBlock(TStream& Stream, const TFont& Font)
{
    writeField(Stream, TColor(Font.color()));
    WriteNameBlock(Stream, nameText(Font.name()));
    // The size is narrowed to 16 bits, then widened with its sign to fill four bytes: -1 is stored
    // as FF FF FF FF.
    writeField(Stream, std::int32_t(std::int16_t(Font.size())));
    writeField(Stream, StyleCode(Font.style()));
}

// Takes the fields in the order WriteFontBlock wrote them. Each attribute stands alone, so data
// that ends early leaves the remaining ones as they were. A name block of unknown class counts as
// read and gives an empty name.
void ReadFontBlock(TStream& Stream, TFont& Font)
{
    TColor color;
    if (readWhole(Stream, color))
        Font.setColor(color);
    ShortString name{};
    if (ReadNameBlock(Stream, name, MaxShortStringLength))
        Font.setName(textName(name));
    std::uint32_t size;
    if (readWhole(Stream, size))
        Font.setSize(std::int16_t(size));
    std::uint32_t code;
    if (readWhole(Stream, code))
        Font.setStyle(styleOfCode(std::uint16_t(code)));
}
} // namespace

// The stream carries no field names or tags, so the order and width of these calls are the format.
// Any change here needs the same change in ReadFromStream.
void TSettings::WriteToStream(TStream& Stream) const
{
    writeField(Stream, ColorScheme);
    writeField(Stream, ShowDigitalClock);
    writeField(Stream, CenterText);
    writeField(Stream, ShowHints);
    WriteFontBlock(Stream, MemoFont);
    writeField(Stream, ConfirmClear);
    writeField(Stream, StayOnTop);
    writeField(Stream, ExtraWord1);
    writeField(Stream, ExtraWord2);
    writeField(Stream, ExtraFlag);
}

// Fields the stream does not reach keep the values they had. MemoColor is not recomputed here, so
// UpdateMemoColor must be called before it matches the scheme just read.
void TSettings::ReadFromStream(TStream& Stream)
{
    readField(Stream, ColorScheme);
    readField(Stream, ShowDigitalClock);
    readField(Stream, CenterText);
    readField(Stream, ShowHints);
    ReadFontBlock(Stream, MemoFont);
    readField(Stream, ConfirmClear);
    readField(Stream, StayOnTop);
    readField(Stream, ExtraWord1);
    readField(Stream, ExtraWord2);
    readField(Stream, ExtraFlag);
}

void TSettings::SaveToFile() const
{
    TFileStream Stream(QString::fromLatin1(SettingsFileName), TFileStream::fmCreate);
    WriteToStream(Stream);
    Stream.commit();
}

void TSettings::LoadFromFile()
{
    TFileStream Stream(QString::fromLatin1(SettingsFileName), TFileStream::fmOpenRead);
    ReadFromStream(Stream);
}

void initSetFileModule() { RegisterClass<TSettings>(QStringLiteral("TSettings")); }
