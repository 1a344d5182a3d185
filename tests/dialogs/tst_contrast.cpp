// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "PinNoteFixture.h"

#include "controls/Balloon.h"
#include "controls/HintStyle.h"
#include "controls/Toggler.h"
#include "dialogs/Fauthors.h"
#include "dialogs/Finfo.h"
#include "main/FConfDlg.h"
#include "main/FSpdBar.h"
#include "platform/Sound.h"
#include "platform/TBitBtn.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TTabSet.h"
#include "platform/core/TBitmap.h"
#include "prefs/FOptions.h"
#include "prefs/core/USetFile.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>

// Every window of the program drawn under palettes of other desktops: each
// text of the program's own reads at 4.5 : 1 or more against what lies
// behind it. The ink of a text is its pixel farthest in contrast from the
// colour most of its area has. The notes themselves are the user's, in the
// colours the user chose, and are not measured; nor are disabled controls.
class tst_Contrast : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all palettes, as cleanupTestCase runs once after them, so the silence lasts
    // for the whole program.
    void initTestCase();
    void cleanupTestCase();
    void everyOwnTextReads_data();
    void everyOwnTextReads();

private:
    // Starts at 21, the ratio of black on white and the highest possible, so any lower one
    // replaces it. It is kept across the palettes and printed by cleanupTestCase.
    double m_worst = 21;
    QString m_worstText;
};

namespace {

struct Measured {
    QString text;
    double ratio;
};

// Counts the pixels of each colour, takes the most frequent as the background and returns the
// highest contrast any other colour has with it. Taking the highest means the blended pixels at
// the edges of smooth letters do not lower the result.
double contrastIn(const QImage& image, const QRect& area)
{
    // The alpha byte is forced to opaque on counting, so pixels that differ in nothing else count
    // as one colour.
    std::map<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    // An area wholly outside the image has no text to judge and gets the best ratio, so it cannot
    // fail the test.
    if (counts.empty())
        return 21;
    // Starts from a colour that is in the map, so the lookup in the loop never inserts while
    // iterating. On a tie the lower colour value stays.
    QRgb background = counts.begin()->first;
    for (const auto& [colour, n] : counts)
        if (n > counts[background])
            background = colour;
    // A contrast of 1 means no difference. An area of one single colour keeps it, so text that
    // vanishes into its background is reported as poor.
    double best = 1;
    for (const auto& [colour, n] : counts)
        best = std::max(best, contrastRatio(colour, background));
    return best;
}

// The areas of a control that hold its text and what lies behind it, in
// the control's coordinates.
QList<QRect> textAreas(QWidget* w)
{
    // Leaves out the first 18 pixels, so that what is drawn beside the caption is not taken for
    // its ink.
    if (auto* toggle = qobject_cast<TTogglerBase*>(w))
        return toggle->Caption().isEmpty() ? QList<QRect>() : QList<QRect>{QRect(18, 0, w->width() - 18, w->height())};
    // A blank caption must give no area: its single colour would measure 1 and fail as unreadable
    // text.
    if (auto* label = qobject_cast<TLabel*>(w))
        return label->caption().trimmed().isEmpty() ? QList<QRect>() : QList<QRect>{w->rect()};
    if (auto* panel = qobject_cast<TPanel*>(w))
        return panel->caption().trimmed().isEmpty() ? QList<QRect>() : QList<QRect>{w->rect().adjusted(3, 3, -3, -3)};
    // Only the strip of the title is measured, as wide as its text in the box's own font; the
    // controls inside the box are visited on their own.
    if (auto* box = qobject_cast<TGroupBox*>(w)) {
        const QFontMetrics fm(box->font());
        return {QRect(8, 0, fm.horizontalAdvance(box->title()), fm.height())};
    }
    // Gives one area per tab. A tab from 10 to 60 is measured from 15 over a width of 42, so up to
    // 56, and without the 3 rows at the top and bottom.
    if (auto* tabs = qobject_cast<TTabSet*>(w)) {
        QList<QRect> areas;
        // Clear of the slanted sides, also of a selected neighbour's above.
        for (int k = 0; k < tabs->Tabs().size(); ++k)
            areas.append(QRect(tabs->tabLeft(k) + 5, 3, tabs->tabRight(k) - tabs->tabLeft(k) - 8, w->height() - 6));
        return areas;
    }
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().isEmpty() ? QList<QRect>() : QList<QRect>{w->rect()};
    return {};
}

// Each text of a window, measured on the window's picture. Buttons are
// measured on their own, without their glyphs, whose colours are no text.
QList<Measured> measure(QWidget* window, const QString& name)
{
    QList<Measured> out;
    // grab() renders the window even if it was never shown, which lets the dialogs be measured
    // without opening them. The picture is taken before any glyph is removed below.
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Goes through descendants at every depth. isVisibleTo asks whether a control would show if
    // the window did, so it also works for a window that is not on screen.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Disabled controls need not read, as the guidelines have it.
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        const QString where = name + QStringLiteral(" / ") + w->objectName();
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            if (auto* bit = qobject_cast<TBitBtn*>(w))
                bit->setGlyph(QImage(), 1);
            const QImage alone = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The margin of 4 pixels keeps the button's frame from being taken for ink.
            out.append({where, contrastIn(alone, alone.rect().adjusted(4, 4, -4, -4))});
            continue;
        }
        // The areas are in the control's coordinates but the picture is the window's, so they are
        // shifted by the control's place in it.
        const QPoint origin = w->mapTo(window, QPoint());
        const QList<QRect> areas = textAreas(w);
        for (int i = 0; i < areas.size(); ++i)
            out.append({where + (areas.size() > 1 ? QStringLiteral(" %1").arg(i) : QString()),
                        contrastIn(shot, areas[i].translated(origin))});
    }
    return out;
}

// Paints the balloon into a white picture of 160 by 90, with no window involved. The geometry has
// to be asked for with the same position, shadow depth and size as the painting, or the text area
// would miss the text.
QList<Measured> measureBalloon(const BalloonLook& look, const QString& name)
{
    QImage beneath(160, 90, QImage::Format_RGB32);
    beneath.fill(Qt::white);
    TBitmap pattern;
    buildShadePattern(pattern);
    const QImage shot = paintBalloon(beneath, QStringLiteral("Use mouse to select"), look, pattern);
    const BalloonGeometry g = CalcGeometry(look.Position, look.ShadowDepth, 160, 90);
    return {{name, contrastIn(shot, g.Text.toQRect())}};
}

QPalette paletteOf(const QList<QPair<QPalette::ColorRole, QColor>>& roles)
{
    // Roles that are not listed, and the whole disabled group, keep Qt's defaults; disabled
    // controls are not measured anyway.
    QPalette p;
    for (const auto& [role, colour] : roles)
        for (auto group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, role, colour);
    return p;
}

} // namespace

void tst_Contrast::initTestCase()
{
    // No sound while the Authors dialog laughs.
    setSoundObserver([](const QString&) {});
}

void tst_Contrast::cleanupTestCase()
{
    setSoundObserver({});
    qInfo("worst contrast: %.2f : 1, %s", m_worst, qPrintable(m_worstText));
}

void tst_Contrast::everyOwnTextReads_data()
{
    QTest::addColumn<QPalette>("palette");
    // qt6ct's "darker" colour scheme.
    QTest::newRow("dark") << paletteOf({
        {QPalette::WindowText, QColor(0xffffff)}, {QPalette::Button, QColor(0x424245)},
        {QPalette::Light, QColor(0x979797)}, {QPalette::Midlight, QColor(0x5e5c5b)},
        {QPalette::Dark, QColor(0x302f2e)}, {QPalette::Mid, QColor(0x4a4947)},
        {QPalette::Text, QColor(0xffffff)}, {QPalette::ButtonText, QColor(0xffffff)},
        {QPalette::Base, QColor(0x3d3d3d)}, {QPalette::Window, QColor(0x222020)},
        {QPalette::Shadow, QColor(0xe7e4e0)}, {QPalette::Highlight, QColor(0x12608a)},
        {QPalette::HighlightedText, QColor(0xf9f9f9)}, {QPalette::ToolTipBase, QColor(0x3f3f36)},
        {QPalette::ToolTipText, QColor(0xffffff)}});
    QTest::newRow("high contrast") << paletteOf({
        {QPalette::WindowText, Qt::white}, {QPalette::Button, Qt::black}, {QPalette::Light, Qt::white},
        {QPalette::Midlight, Qt::black}, {QPalette::Dark, Qt::white}, {QPalette::Mid, Qt::white},
        {QPalette::Text, Qt::white}, {QPalette::ButtonText, Qt::white}, {QPalette::Base, Qt::black},
        {QPalette::Window, Qt::black}, {QPalette::Shadow, Qt::white}, {QPalette::Highlight, QColor(0x1aebff)},
        {QPalette::HighlightedText, Qt::black}, {QPalette::ToolTipBase, Qt::black},
        {QPalette::ToolTipText, Qt::white}});
    QTest::newRow("Qt's own") << QPalette();
}

void tst_Contrast::everyOwnTextReads()
{
    QFETCH(QPalette, palette);
    // The guard puts the old palette back even when a check returns early. It is declared before
    // the fixture and the form, so those are destroyed first and the palette changes after them.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    const auto restore = qScopeGuard([before] { QApplication::setPalette(before); });

    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QList<Measured> all = measure(f.get(), QStringLiteral("note page"));
    f->TabSet->setTabIndex(7);
    all += measure(f.get(), QStringLiteral("*** page"));
    Settings->ShowDigitalClock = true;
    f->ApplyClockKind();
    all += measure(f.get(), QStringLiteral("*** page, digital clock"));
    {
        // Each dialog lives in a block of its own, so it is gone before the next is built on the
        // same form.
        TOptionsDialog options(f.get());
        all += measure(&options, QStringLiteral("Options"));
    }
    {
        TConfirmDlg confirm(f.get());
        all += measure(&confirm, QStringLiteral("confirmation"));
    }
    {
        TSpeedBar bar(f.get());
        all += measure(&bar, QStringLiteral("clipboard bar"));
    }
    {
        TInfoBox info(f.get());
        all += measure(&info, QStringLiteral("Info"));
    }
    {
        TAuthorBox authors(f.get());
        all += measure(&authors, QStringLiteral("Authors"));
    }
    BalloonLook hint;
    hint.Fill = clYellow;
    hint.Frame = clMaroon;
    hint.Font = arialFont(-11, clBlack);
    all += measureBalloon(hint, QStringLiteral("balloon hint"));
    BalloonLook plain;
    plain.Fill = Application()->HintColor();
    plain.Frame = clWindowFrame;
    plain.Font = DefaultHintFont();
    all += measureBalloon(plain, QStringLiteral("balloon in the default hint look"));

    // Guards against passing because hardly anything was found, and makes sure there is a first
    // element for the next lines.
    QVERIFY(all.size() > 30);
    QStringList poor;
    // Points into the list, which must not grow from here on.
    const Measured* worst = &all.front();
    for (const Measured& m : all) {
        if (m.ratio < worst->ratio)
            worst = &m;
        // Unlike worst, which is for this palette alone, this minimum runs over all palettes, so
        // the row's name is stored with it.
        if (m.ratio < m_worst) {
            m_worst = m.ratio;
            m_worstText = QStringLiteral("%1 (%2)").arg(m.text, QString::fromLatin1(QTest::currentDataTag()));
        }
        if (m.ratio < MinTextContrast)
            poor << QStringLiteral("%1 %2").arg(m.text).arg(m.ratio, 0, 'f', 2);
    }
    qInfo("%d texts; the worst %.2f : 1, %s", int(all.size()), worst->ratio, qPrintable(worst->text));
    // Fails once, after the loop, so the message lists all poor texts of the palette and not just
    // the first.
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_Contrast)
#include "tst_contrast.moc"
