// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TFontDialog.h"

#include "platform/core/MulDiv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <array>
#include <utility>

namespace {

const std::array<std::pair<const char*, TColor>, 16> basicColors{{
    {"Black", clBlack}, {"Maroon", clMaroon}, {"Green", clGreen}, {"Olive", clOlive},
    {"Navy", clNavy}, {"Purple", clPurple}, {"Teal", clTeal}, {"Gray", clGray},
    {"Silver", clSilver}, {"Red", clRed}, {"Lime", clLime}, {"Yellow", clYellow},
    {"Blue", clBlue}, {"Fuchsia", clFuchsia}, {"Aqua", clAqua}, {"White", clWhite},
}};

QPixmap swatch(TColor color)
{
    QPixmap p(16, 12);
    p.fill(toQColor(color));
    return p;
}

QComboBox* addColorList(QFontDialog& dialog, TColor current)
{
    auto* list = new QComboBox(&dialog);
    list->setObjectName(QStringLiteral("ColorBox"));
    for (const auto& [name, color] : basicColors)
        list->addItem(swatch(color), QString::fromLatin1(name), color);
    int at = list->findData(current);
    if (at < 0) {
        list->addItem(swatch(current), QStringLiteral("Custom"), current);
        at = list->count() - 1;
    }
    list->setCurrentIndex(at);
    auto* label = new QLabel(QStringLiteral("&Colour:"), &dialog);
    label->setBuddy(list);
    // Beside the underline and strike-out boxes when the chooser has them.
    const QList<QCheckBox*> effects = dialog.findChildren<QCheckBox*>();
    QLayout* layout = !effects.isEmpty() && effects.front()->parentWidget()->layout()
                          ? effects.front()->parentWidget()->layout()
                          : dialog.layout();
    if (layout) {
        layout->addWidget(label);
        layout->addWidget(list);
    }
    return list;
}

} // namespace

bool TFontDialog::Execute(QWidget* owner)
{
    QFontDialog dialog(owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("Font"));
    QFont seed = Font.toQFont();
    if (Font.size() > 0)
        seed.setPointSize(Font.size());
    // The chooser lists the installed families, not the names that
    // fontconfig maps onto them ("Arial" onto "Liberation Sans"): seed it
    // with the family that really draws, and keep the name asked for while
    // the user leaves the family alone.
    const QString drawnFamily = QFontInfo(seed).family();
    seed.setFamily(drawnFamily);
    dialog.setCurrentFont(seed);
    QComboBox* colors = addColorList(dialog, Font.color());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    Font.setColor(colors->currentData().toInt());
    if (chosen.family() != drawnFamily)
        Font.setName(chosen.family());
    Font.setSize(chosen.pointSize() > 0 ? chosen.pointSize()
                                        : MulDiv(chosen.pixelSize(), 72, TFont::PixelsPerInch));
    Font.setStyle(TFontStyles((chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0)
                              | (chosen.underline() ? fsUnderline : 0)
                              | (chosen.strikeOut() ? fsStrikeOut : 0)));
    return true;
}
