// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TFontDialog.h"

#include "platform/core/MulDiv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

const std::array<std::pair<const char*, TColor>, 16> basicColors{{
    {QT_TRANSLATE_NOOP("TFontDialog", "Black"), clBlack}, {QT_TRANSLATE_NOOP("TFontDialog", "Maroon"), clMaroon},
    {QT_TRANSLATE_NOOP("TFontDialog", "Green"), clGreen}, {QT_TRANSLATE_NOOP("TFontDialog", "Olive"), clOlive},
    {QT_TRANSLATE_NOOP("TFontDialog", "Navy"), clNavy}, {QT_TRANSLATE_NOOP("TFontDialog", "Purple"), clPurple},
    {QT_TRANSLATE_NOOP("TFontDialog", "Teal"), clTeal}, {QT_TRANSLATE_NOOP("TFontDialog", "Gray"), clGray},
    {QT_TRANSLATE_NOOP("TFontDialog", "Silver"), clSilver}, {QT_TRANSLATE_NOOP("TFontDialog", "Red"), clRed},
    {QT_TRANSLATE_NOOP("TFontDialog", "Lime"), clLime}, {QT_TRANSLATE_NOOP("TFontDialog", "Yellow"), clYellow},
    {QT_TRANSLATE_NOOP("TFontDialog", "Blue"), clBlue}, {QT_TRANSLATE_NOOP("TFontDialog", "Fuchsia"), clFuchsia},
    {QT_TRANSLATE_NOOP("TFontDialog", "Aqua"), clAqua}, {QT_TRANSLATE_NOOP("TFontDialog", "White"), clWhite},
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
        list->addItem(swatch(color), QCoreApplication::translate("TFontDialog", name), color);
    int at = list->findData(current);
    if (at < 0) {
        list->addItem(swatch(current), QCoreApplication::translate("TFontDialog", "Custom"), current);
        at = list->count() - 1;
    }
    list->setCurrentIndex(at);
    auto* label = new QLabel(QCoreApplication::translate("TFontDialog", "&Colour:"), &dialog);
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

// The style of family nearest to font's: upright or italic as it is, then
// the nearest weight, then the same name, and a normal width before a
// condensed or expanded one.
QString nearestStyle(const QString& family, const QFont& font)
{
    QString best;
    int bestScore = 0;
    const QString wanted = QFontDatabase::styleString(font);
    for (const QString& style : QFontDatabase::styles(family)) {
        const bool stretched = style.contains(QLatin1String("Condensed"), Qt::CaseInsensitive)
                               || style.contains(QLatin1String("Narrow"), Qt::CaseInsensitive)
                               || style.contains(QLatin1String("Expanded"), Qt::CaseInsensitive);
        const int score = (QFontDatabase::italic(family, style) != font.italic() ? 100000 : 0)
                          + 10 * std::abs(QFontDatabase::weight(family, style) - font.weight())
                          + (stretched ? 5 : 0) + (style == wanted ? 0 : 1);
        if (best.isEmpty() || score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

// Qt's chooser shows its sample in a line edit that reads "AaBbYyZz".
QLineEdit* sampleOf(QFontDialog& dialog)
{
    const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
    for (QLineEdit* e : edits)
        if (e->text() == QLatin1String("AaBbYyZz"))
            return e;
    return nullptr;
}

// A chooser that keeps the style when the user picks another family (Qt's
// own takes the new family's first style when the name differs, Italic for
// DejaVu Serif after a Regular face) and that takes no size outside
// MinSize..MaxSize: OK then shows the nearest allowed size instead.
class FontChooser : public QFontDialog {
public:
    explicit FontChooser(QWidget* owner) : QFontDialog(owner)
    {
        connect(this, &QFontDialog::currentFontChanged, this, &FontChooser::keepStyle);
    }

    void start(const QFont& font)
    {
        m_adjusting = true;
        setCurrentFont(font);
        m_adjusting = false;
        m_last = currentFont();
    }

    void accept() override
    {
        const int size = currentFont().pointSize();
        if (size >= TFontDialog::MinSize && size <= TFontDialog::MaxSize) {
            QFontDialog::accept();
            return;
        }
        QFont allowed = currentFont();
        allowed.setPointSize(std::clamp(size, TFontDialog::MinSize, TFontDialog::MaxSize));
        setCurrentFont(allowed);
    }

private:
    void keepStyle(const QFont& font)
    {
        if (m_adjusting)
            return;
        const QFont before = m_last;
        m_last = font;
        // Qt keeps a style whose name the new family has too; it is the
        // others that it replaces with the family's first.
        if (font.family() == before.family()
            || QFontDatabase::styles(font.family()).contains(QFontDatabase::styleString(before)))
            return;
        const QString style = nearestStyle(font.family(), before);
        if (style.isEmpty() || style == QFontDatabase::styleString(font))
            return;
        QFont kept = QFontDatabase::font(font.family(), style, font.pointSize() > 0 ? font.pointSize() : before.pointSize());
        kept.setUnderline(font.underline());
        kept.setStrikeOut(font.strikeOut());
        m_adjusting = true;
        setCurrentFont(kept);
        m_adjusting = false;
        m_last = currentFont();
    }

    QFont m_last;
    bool m_adjusting = false;
};

} // namespace

bool TFontDialog::Execute(QWidget* owner)
{
    FontChooser dialog(owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QCoreApplication::translate("TFontDialog", "Font"));
    QFont seed = Font.toQFont();
    if (Font.size() > 0)
        seed.setPointSize(Font.size());
    // The chooser lists the installed families, not the names that
    // fontconfig maps onto them ("Arial" onto "Liberation Sans"): seed it
    // with the family that really draws, and keep the name asked for while
    // the user leaves the family alone.
    const QString drawnFamily = QFontInfo(seed).family();
    seed.setFamily(drawnFamily);
    dialog.start(seed);
    QComboBox* colors = addColorList(dialog, Font.color());
    // The sample in the chosen colour.
    if (QLineEdit* sample = sampleOf(dialog)) {
        auto showColour = [sample, colors] {
            QPalette p = sample->palette();
            p.setColor(QPalette::Text, toQColor(colors->currentData().toInt()));
            sample->setPalette(p);
        };
        showColour();
        QObject::connect(colors, &QComboBox::currentIndexChanged, sample, showColour);
    }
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
