// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/HintStyle.h"

#include <QGuiApplication>
#include <QPalette>
#include <QToolTip>

#include <cstdint>

namespace {
std::optional<TFont> defaultHintFont;
bool systemStyleAvailable = false;
bool windowShapesAvailable = false;

TColor toColor(const QColor& c) { return rgbToColor(c.red(), c.green(), c.blue()); }
} // namespace

void initHintStyleModule()
{
    // Qt always knows the desktop's tool-tip font and colours; shaped
    // windows only the X11 platform has (QWidget::setMask).
    systemStyleAvailable = true;
    windowShapesAvailable = QGuiApplication::platformName() == QLatin1String("xcb");
    TFont font;
    font.setName(QStringLiteral("MS Sans Serif"));
    font.setSize(8);
    defaultHintFont = font;
}

const TFont& DefaultHintFont()
{
    if (!defaultHintFont)
        initHintStyleModule();
    return *defaultHintFont;
}

bool SystemHintStyleAvailable() { return systemStyleAvailable; }

bool WindowShapesAvailable() { return windowShapesAvailable; }

void setWindowShapesAvailable(bool available) { windowShapesAvailable = available; }

SystemHintStyle GetSystemHintStyle(int pixelsPerInch)
{
    SystemHintStyle style;
    const QFont qt = QToolTip::font();
    TFont font;
    font.setName(qt.family());
    // The tool-tip font stands for the stored status font, a character
    // height at 96 dots per inch. Rescaled for the screen as the old system
    // did, in 16-bit arithmetic truncating toward zero, it becomes a cell
    // height of the same look: -11 at 96 pixels per inch gives 14.
    const int stored = qt.pixelSize() > 0 ? -qt.pixelSize()
                                          : -qRound(qt.pointSizeF() * TFont::PixelsPerInch / 72.0);
    if (stored != 0)
        font.setHeight(std::int16_t(pixelsPerInch * -stored) / 72);
    font.setStyle(TFontStyles((qt.bold() ? fsBold : 0) | (qt.italic() ? fsItalic : 0)));
    style.Font = font;
    const QPalette palette = QToolTip::palette();
    style.InfoText = toColor(palette.color(QPalette::Inactive, QPalette::ToolTipText));
    style.InfoBk = toColor(palette.color(QPalette::Inactive, QPalette::ToolTipBase));
    return style;
}
