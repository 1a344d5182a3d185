/*
 * Gives the preferences their defaults and turns a scheme number into a note colour and a text
 * colour. The constructor sets the font, then calls UpdateMemoColor, which writes the shared
 * MemoColor; a scheme outside 0 to 6 leaves that colour alone but still turns the text black.
 */
#include "prefs/USetFile.h"

#include <array>

TSettings* Settings = nullptr;
TColor MemoColor = 0;

namespace {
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
    UpdateMemoColor(this);
}

void UpdateMemoColor(TSettings* S)
{
    S->MemoFont.setColor(clBlack);
    const auto scheme = std::uint16_t(S->ColorScheme); // negative values fall out of range
    if (scheme < schemeColors.size()) {
        MemoColor = schemeColors[scheme];
        if (scheme == whiteTextScheme)
            S->MemoFont.setColor(clWhite);
    }
}
