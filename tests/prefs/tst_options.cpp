// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "../main/ModalHelper.h"

#include "controls/Toggler.h"
#include "platform/Hints.h"
#include "platform/TBitBtn.h"
#include "platform/TGroupBox.h"
#include "prefs/FOptions.h"
#include "prefs/core/USetFile.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <memory>

// The Options dialog on its own, over a Settings of the test's.
class tst_Options : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so each starts from the default
    // settings.
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void tabOrder();
    void opensAsSettingsSay();
    void colourBoxAdvancesTheScheme();
    void doubleClickAdvancesByTwo();
    void cancelRestoresSchemeOnly();
    void closingByTheWindowManagerIsCancelWithoutRestoring();
    void opensWithHintsOff();
    void pickedFontColourLastsUntilTheSchemeChanges();
    void anotherFamilyKeepsTheStyle_data();
    void anotherFamilyKeepsTheStyle();
    void sizeOnlyWithinLimits_data();
    void sizeOnlyWithinLimits();
    void sampleShowsTheColour();
    void digitalClockThereAndBack();
};

namespace {

// Shows the dialog without a modal loop, so the test goes on at once and can click and look in
// turn. The caller owns it, and it is gone when the test returns.
std::unique_ptr<TOptionsDialog> shown()
{
    auto d = std::make_unique<TOptionsDialog>(nullptr);
    d->show();
    return d;
}

// The box is 97 by 25, so (5, 12) is near its left edge and halfway down. Each call advances the
// scheme by one.
void clickColourBox(TOptionsDialog& d) { QTest::mouseClick(d.ColorCheckBox, Qt::LeftButton, {}, QPoint(5, 12)); }

// Picks a colour, and a font when given, in the font chooser when it opens
// and closes it with OK.
void pickColour(const QString& name, const QFont& font = QFont())
{
    // This only prepares the answer; the caller then clicks FontButton, which opens the chooser.
    // The name and font are captured by value because pickColour() has returned by the time the
    // lambda runs.
    whenModal<QFontDialog>([name, font](QFontDialog* chooser) {
        auto* colours = chooser->findChild<QComboBox*>("ColorBox");
        QVERIFY(colours);
        // A name the box does not hold gives index -1, which clears the choice instead of picking
        // a colour.
        colours->setCurrentIndex(colours->findText(name));
        // A default QFont stands for no font given, and the chooser then keeps the font it opened
        // with.
        if (font != QFont())
            chooser->setCurrentFont(font);
        chooser->accept();
    });
}

// The chooser's family list and its size field, as the user meets them.
QListView* familyList(QFontDialog* chooser) { return chooser->findChildren<QListView*>().value(0); }

QLineEdit* sizeField(QFontDialog* chooser)
{
    // The field is known by its content: at 10 points it is the editable line that reads "10".
    // Look it up before typing, because text that differs from the current font's size hides it
    // from this search.
    const QString size = QString::number(chooser->currentFont().pointSize());
    for (QLineEdit* e : chooser->findChildren<QLineEdit*>())
        if (e->text() == size && !e->isReadOnly())
            return e;
    return nullptr;
}

// Picks a family in the chooser's list as a click would.
bool pickFamily(QFontDialog* chooser, const QString& family)
{
    QListView* list = familyList(chooser);
    if (!list)
        return false;
    // Searches down from the first row for one entry equal to the whole name, without regard to
    // case.
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, family, 1, Qt::MatchFixedString);
    if (found.isEmpty())
        return false;
    // Moving the view's current index makes the chooser take the family, as it does when the user
    // chooses in the list. The result tells the test whether the family was there at all.
    list->setCurrentIndex(found.front());
    return true;
}

} // namespace

void tst_Options::init()
{
    // Settings is global and the dialog works on it directly, so it is replaced before a dialog is
    // built. Deleting a null pointer does nothing.
    delete Settings;
    Settings = new TSettings;
}

void tst_Options::cleanup()
{
    delete Settings;
    // Cleared so that the delete in the next init() does not free the same object twice.
    Settings = nullptr;
}

void tst_Options::layout_data()
{
    // Geometry is relative to the parent widget, and an empty hint means that the control must
    // have none. Names are the object names that layout() searches for.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("colour") << "ColorCheckBox" << QRect(18, 6, 97, 25) << "Memo Colour"
                            << "Click to change Memo colour";
    QTest::newRow("cancel") << "CancelButton" << QRect(136, 165, 76, 28) << "&Cancel" << "";
    QTest::newRow("hints") << "HintsCheckBox" << QRect(18, 120, 97, 25) << "Hints" << "Hints on/off";
    QTest::newRow("center") << "CenterCheckBox" << QRect(18, 83, 97, 25) << "Center Memo"
                            << "Center text of Memo";
    // The spaces and the ampersand belong to the caption and are compared as they stand.
    QTest::newRow("ok") << "OkButton" << QRect(49, 165, 76, 28) << "  &Ok        " << "";
    QTest::newRow("confirm") << "ConfirmCheckBox" << QRect(144, 6, 97, 25) << "Protect Memo"
                             << "Confirm before clearing Memo";
    QTest::newRow("top") << "TopCheckBox" << QRect(18, 45, 97, 25) << "Stay on Top"
                         << "Makes PinNote always visible";
    QTest::newRow("clock") << "ClockBox" << QRect(144, 45, 90, 65) << " Clock " << "Choose a nifty clock";
    // The two radio buttons lie in the clock box, so (6, 15) counts from its corner and not from
    // the dialog's.
    QTest::newRow("analogue") << "AnaRadioButton" << QRect(6, 15, 64, 17) << "Analogue" << "";
    QTest::newRow("digital") << "DigiRadioButton" << QRect(6, 40, 67, 17) << "Digital" << "";
    QTest::newRow("font") << "FontButton" << QRect(144, 120, 80, 28) << "Font" << "Select font for Memo";
}

void tst_Options::layout()
{
    QFETCH(QString, name);
    TOptionsDialog d(nullptr);
    QCOMPARE(d.size(), QSize(261, 202));
    QCOMPARE(d.windowTitle(), QString("PinNote Options"));
    auto* w = d.findChild<QWidget*>(name);
    QVERIFY(w);
    QTEST(w->geometry(), "geometry");
    // Three kinds of control keep their caption in different places. One of no such kind leaves it
    // empty and fails, as every row expects some text.
    QString caption;
    if (auto* t = qobject_cast<TTogglerBase*>(w))
        caption = t->Caption();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        caption = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        caption = g->title();
    QTEST(caption, "caption");
    QTEST(hintOf(w), "hint");
    // The radio buttons share the clock box and group 0.
    QCOMPARE(d.AnaRadioButton->parentWidget(), d.ClockBox);
    QCOMPARE(d.DigiRadioButton->parentWidget(), d.ClockBox);

}

void tst_Options::tabOrder()
{
    TOptionsDialog d(nullptr);
    // The order Tab must follow. It is not the order on screen: Cancel comes second, and OK only
    // fifth.
    const QList<QWidget*> order{d.ColorCheckBox, d.CancelButton, d.HintsCheckBox, d.CenterCheckBox,
                                d.OkButton, d.ConfirmCheckBox, d.TopCheckBox, d.AnaRadioButton,
                                d.DigiRadioButton, d.FontButton};
    QWidget* w = order.front();
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Goes on at least one widget, then past those that take no focus, since the focus chain
        // holds them as well. The next stop must be the next entry of the list.
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus);
        QCOMPARE(w, order[i]);
    }
}

void tst_Options::opensAsSettingsSay()
{
    // Top, center and confirm are set against their defaults, so a dialog that ignored the
    // settings would fail. Hints and the clock stay at their defaults.
    Settings->ColorScheme = 4;
    // Assigning ColorScheme changes only the number; this call brings the memo colour into line
    // with it.
    UpdateMemoColor(Settings);
    Settings->StayOnTop = false;
    Settings->CenterText = true;
    Settings->ConfirmClear = false;
    auto d = shown();
    // The dialog is open and nothing has been clicked, so the saved scheme is the one that was set
    // above.
    QCOMPARE(SavedColorScheme, 4);
    QVERIFY(d->ColorCheckBox->GetChecked());
    QCOMPARE(d->ColorCheckBox->LitColor(), clRed);
    QCOMPARE(d->ColorCheckBox->UnlitColor(), clGray);
    QVERIFY(!d->TopCheckBox->GetChecked());
    QVERIFY(d->CenterCheckBox->GetChecked());
    QVERIFY(d->HintsCheckBox->GetChecked());
    QVERIFY(!d->ConfirmCheckBox->GetChecked());
    // ShowDigitalClock was not touched and is off by default, so the analogue button must be lit.
    QVERIFY(d->AnaRadioButton->GetChecked());
    QVERIFY(!d->DigiRadioButton->GetChecked());
    for (TLEDRadioButton* r : {d->AnaRadioButton, d->DigiRadioButton}) {
        QCOMPARE(r->Shape(), shSquare);
        QCOMPARE(r->LitColor(), clLime);
        QCOMPARE(r->UnlitColor(), clGray);
    }
    QCOMPARE(d->HintsCheckBox->LitColor(), clRed);
    // Focus starts on OK although it is not first in the tab order.
    QCOMPARE(d->focusWidget(), d->OkButton);
    QVERIFY(showsHint(d->ColorCheckBox));
    // The button has a glyph for each of two states; both must be there, and they must differ.
    QVERIFY(!d->FontButton->glyph(true).isNull() && !d->FontButton->glyph(false).isNull());
    QVERIFY(d->FontButton->glyph(true) != d->FontButton->glyph(false));
}

void tst_Options::colourBoxAdvancesTheScheme()
{
    auto d = shown();
    // Shifted by one against the scheme numbers: entry 0 belongs to scheme 1, and the last,
    // yellow, to scheme 0, which the seventh click reaches.
    const TColor colours[] = {clAqua, clFuchsia, clLime, clRed, clTeal, clWhite, clYellow};
    for (int i = 0; i < 7; ++i) {
        clickColourBox(*d);
        QCOMPARE(Settings->ColorScheme, (i + 1) % 7);
        QCOMPARE(MemoColor, colours[i]);
        QCOMPARE(d->ColorCheckBox->LitColor(), colours[i]);
        // A click changes the colour but never turns the box off, unlike the other check boxes.
        QVERIFY(d->ColorCheckBox->GetChecked());
    }
    // The space bar is one activation too.
    d->ColorCheckBox->setFocus();
    // The loop ended on scheme 0, so one key press must give 1, and not 2 for press and release.
    QTest::keyClick(d->ColorCheckBox, Qt::Key_Space);
    QCOMPARE(Settings->ColorScheme, 1);
    // A scheme out of range (only a damaged file holds one) comes back
    // into it.
    Settings->ColorScheme = 32767;
    clickColourBox(*d);
    // 32767 + 1 in 16 bits is -32768, and its remainder by 7 is -1, as 7 * 4681 = 32767. The next
    // click gives -1 + 1 = 0, and the scheme is in range again.
    QCOMPARE(Settings->ColorScheme, -1);
    clickColourBox(*d);
    QCOMPARE(Settings->ColorScheme, 0);
}

void tst_Options::doubleClickAdvancesByTwo()
{
    auto d = shown();
    const QPoint at(5, 12);
    // These three calls give what a real double click sends: press, release, double click,
    // release. The second press arrives as a different event and must still count, so the scheme
    // goes from 0 to 2.
    QTest::mouseClick(d->ColorCheckBox, Qt::LeftButton, {}, at);
    QTest::mouseDClick(d->ColorCheckBox, Qt::LeftButton, {}, at);
    QTest::mouseRelease(d->ColorCheckBox, Qt::LeftButton, {}, at);
    QCOMPARE(Settings->ColorScheme, 2);
    QCOMPARE(MemoColor, clFuchsia);
}

void tst_Options::cancelRestoresSchemeOnly()
{
    Settings->ColorScheme = 3;
    UpdateMemoColor(Settings);
    int result = -1;
    // The handler has to be set before ShowModal(), which returns only once the dialog is closed.
    // It runs while the dialog is open.
    whenModal<TOptionsDialog>([](TOptionsDialog* d) {
        clickColourBox(*d);
        QCOMPARE(MemoColor, clRed);
        QTest::mouseClick(d->HintsCheckBox, Qt::LeftButton, {}, QPoint(5, 12));
        QTest::mouseClick(d->TopCheckBox, Qt::LeftButton, {}, QPoint(5, 12));
        // Set from within the first handler, for the chooser that opens on top of the dialog with
        // the next click.
        pickColour("Red");
        d->FontButton->click();
        // Red must have arrived before Cancel, otherwise the black checked at the end would prove
        // nothing.
        QCOMPARE(Settings->MemoFont.color(), clRed);
        d->CancelButton->click();
    });
    TOptionsDialog dialog(nullptr);
    QVERIFY_MODAL(result = dialog.ShowModal());
    QCOMPARE(result, mrCancel);
    QCOMPARE(Settings->ColorScheme, 3);
    // Scheme 3 is lime, the third of the colours in colourBoxAdvancesTheScheme(). The click had
    // moved it on to scheme 4, red.
    QCOMPARE(MemoColor, TColor(0x0000FF00));
    // Cancel also takes back the picked font colour, though not by leaving it unwritten: it was
    // already in Settings above.
    QCOMPARE(Settings->MemoFont.color(), clBlack);
    QCOMPARE(Settings->MemoFont.name(), QString("Arial"));
    // The hints box writes to Settings as it is clicked, and Cancel does not undo that.
    QVERIFY(!Settings->ShowHints);
    QVERIFY(Settings->StayOnTop); // only OK writes it
}

void tst_Options::closingByTheWindowManagerIsCancelWithoutRestoring()
{
    int result = -1;
    whenModal<TOptionsDialog>([](TOptionsDialog* d) {
        clickColourBox(*d);
        QTest::mouseClick(d->CenterCheckBox, Qt::LeftButton, {}, QPoint(5, 12));
        d->close(); // the system menu's Close, Alt+F4
    });
    TOptionsDialog dialog(nullptr);
    QVERIFY_MODAL(result = dialog.ShowModal());
    QCOMPARE(result, mrCancel);
    // The result is the same as for the Cancel button, but the scheme stays where the click put
    // it, with its colour.
    QCOMPARE(Settings->ColorScheme, 1);
    QCOMPARE(MemoColor, clAqua);
    // The center box had been clicked on, but its state reaches Settings only through OK.
    QVERIFY(!Settings->CenterText);
}

void tst_Options::opensWithHintsOff()
{
    Settings->ShowHints = false;
    auto d = shown();
    QVERIFY(!d->HintsCheckBox->GetChecked());
    // The seven controls that have a hint in layout_data(); the two buttons and the two radio
    // buttons have none and are left out.
    const QList<QWidget*> hinted{d->ColorCheckBox, d->TopCheckBox, d->CenterCheckBox, d->HintsCheckBox,
                                 d->ConfirmCheckBox, d->ClockBox, d->FontButton};
    for (QWidget* w : hinted)
        QVERIFY2(!showsHint(w), qPrintable(w->objectName()));
    // Turning hints off works on the controls, and the dialog itself keeps its own setting.
    QVERIFY(showsHint(d.get()));
    QTest::mouseClick(d->HintsCheckBox, Qt::LeftButton, {}, QPoint(5, 12));
    // One click takes effect at once, without OK, both in Settings and on all the controls below.
    QVERIFY(Settings->ShowHints);
    for (QWidget* w : hinted)
        QVERIFY2(showsHint(w), qPrintable(w->objectName()));
}

void tst_Options::pickedFontColourLastsUntilTheSchemeChanges()
{
    // QFontInfo gives the family really used for Courier New on this machine. Asking for it by
    // that name keeps the comparison of names below from failing on a substitute.
    QFont mono(QFontInfo(QFont("Courier New")).family(), 12);
    mono.setBold(true);
    mono.setItalic(true);
    whenModal<TOptionsDialog>([mono](TOptionsDialog* d) {
        pickColour("Red", mono);
        d->FontButton->click();
        d->OkButton->click();
    });
    {
        // The inner block ends this dialog's life before a second one is shown over the same
        // Settings.
        TOptionsDialog dialog(nullptr);
        QVERIFY_MODAL(QCOMPARE(dialog.ShowModal(), mrOk));
    }
    QCOMPARE(Settings->MemoFont.color(), clRed);
    QCOMPARE(Settings->MemoFont.name(), mono.family());
    QCOMPARE(Settings->MemoFont.size(), 12);
    QCOMPARE(Settings->MemoFont.style(), TFontStyles(fsBold | fsItalic));
    // A chooser closed with Cancel changes nothing.
    auto d = shown();
    whenModal<QFontDialog>([](QFontDialog* chooser) { chooser->reject(); });
    d->FontButton->click();
    QCOMPARE(Settings->MemoFont.color(), clRed);
    // The next scheme sets the font colour anew, so the picked red gives way to black.
    clickColourBox(*d);
    QCOMPARE(Settings->MemoFont.color(), clBlack);
}

void tst_Options::digitalClockThereAndBack()
{
    Settings->ShowDigitalClock = true;
    whenModal<TOptionsDialog>([](TOptionsDialog* d) {
        QVERIFY(d->DigiRadioButton->GetChecked());
        QVERIFY(!d->AnaRadioButton->GetChecked());
        // The radio button is 17 high, so 8 is its middle. Choosing it must release the other one.
        QTest::mouseClick(d->AnaRadioButton, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!d->DigiRadioButton->GetChecked());
        QTest::mouseClick(d->CenterCheckBox, Qt::LeftButton, {}, QPoint(5, 12));
        QTest::mouseClick(d->ConfirmCheckBox, Qt::LeftButton, {}, QPoint(5, 12));
        QTest::mouseClick(d->TopCheckBox, Qt::LeftButton, {}, QPoint(5, 12));
        // The key goes to the dialog and not to the button, so OK is reached only if it is the
        // default button. All four changes must then be in Settings.
        QTest::keyClick(d, Qt::Key_Return); // the default button
    });
    TOptionsDialog dialog(nullptr);
    QVERIFY_MODAL(QCOMPARE(dialog.ShowModal(), mrOk));
    QVERIFY(!Settings->ShowDigitalClock);
    QVERIFY(Settings->CenterText);
    QVERIFY(!Settings->ConfirmClear);
    QVERIFY(!Settings->StayOnTop);
}

void tst_Options::anotherFamilyKeepsTheStyle_data()
{
    // DejaVu Serif has no "Regular": its upright face is "Book".
    QTest::addColumn<QString>("family");
    QTest::addColumn<TFontStyles>("style");
    // With the four styles in one family, a chooser that fell back to some fixed face after the
    // family change would fail at least three rows.
    QTest::newRow("regular stays regular") << "DejaVu Serif" << TFontStyles(0);
    QTest::newRow("bold stays bold") << "DejaVu Serif" << TFontStyles(fsBold);
    QTest::newRow("italic stays italic") << "DejaVu Serif" << TFontStyles(fsItalic);
    QTest::newRow("bold italic stays so") << "DejaVu Serif" << TFontStyles(fsBold | fsItalic);
    QTest::newRow("regular in a family with a Regular") << "Liberation Serif" << TFontStyles(0);
}

void tst_Options::anotherFamilyKeepsTheStyle()
{
    QFETCH(QString, family);
    QFETCH(TFontStyles, style);
    if (!QFontDatabase::families().contains(family))
        QSKIP("the family is not installed");
    // Starts from Arial with the row's style, so that the family is the only thing the user
    // changes.
    Settings->MemoFont.setName(QStringLiteral("Arial"));
    Settings->MemoFont.setSize(10);
    Settings->MemoFont.setStyle(style);
    auto d = shown();
    bool picked = false;
    // Capturing by reference works here because the click below returns after the chooser has
    // closed, while these locals still exist.
    whenModal<QFontDialog>([&](QFontDialog* chooser) {
        picked = pickFamily(chooser, family);
        chooser->accept();
    });
    d->FontButton->click();
    // False if the chooser never opened or its list lacks the family. Checked first, as the
    // comparisons below mean nothing then.
    QVERIFY(picked);
    QCOMPARE(Settings->MemoFont.name(), family);
    QCOMPARE(Settings->MemoFont.style(), style);
    QCOMPARE(Settings->MemoFont.size(), 10);
}

void tst_Options::sizeOnlyWithinLimits_data()
{
    // Typed into the size field, then OK: a size out of bounds is shown at
    // the nearest bound and the chooser stays open for a second OK.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("firstOkCloses");
    // For 3, the first OK leaves the chooser open with 4 in the field, and the second closes it
    // with 4. For 4 the first OK is enough.
    QTest::newRow("3 is too small") << "3" << 4 << false;
    QTest::newRow("4 is the smallest") << "4" << 4 << true;
    QTest::newRow("144 is the largest") << "144" << 144 << true;
    QTest::newRow("145 is too large") << "145" << 144 << false;
}

void tst_Options::sizeOnlyWithinLimits()
{
    QFETCH(QString, typed);
    QFETCH(int, chosen);
    QFETCH(bool, firstOkCloses);
    auto d = shown();
    bool closed = false;
    QString shownAfter;
    whenModal<QFontDialog>([&](QFontDialog* chooser) {
        // Found before anything is typed, while its text still equals the current size.
        QLineEdit* size = sizeField(chooser);
        QVERIFY(size);
        // With the old text selected, the typed digits replace it; otherwise they would join the
        // old size.
        size->selectAll();
        QTest::keyClicks(size, typed);
        chooser->accept();
        // accept() returns nothing, so whether the chooser closed is read from its visibility.
        closed = !chooser->isVisible();
        if (!closed) {
            // Searched for anew, as a field whose text equals the font's current size. If the two
            // disagree, nothing is found and the empty text fails the comparison below.
            shownAfter = sizeField(chooser) ? sizeField(chooser)->text() : QString();
            chooser->accept();
        }
    });
    d->FontButton->click();
    QCOMPARE(closed, firstOkCloses);
    if (!firstOkCloses)
        QCOMPARE(shownAfter, QString::number(chosen));
    QCOMPARE(Settings->MemoFont.size(), chosen);
}

void tst_Options::sampleShowsTheColour()
{
    auto d = shown();
    // Stays an invalid colour if the sample is not found, and that does not equal maroon.
    QColor ink;
    whenModal<QFontDialog>([&](QFontDialog* chooser) {
        auto* colours = chooser->findChild<QComboBox*>("ColorBox");
        QVERIFY(colours);
        colours->setCurrentIndex(colours->findText("Maroon"));
        for (QLineEdit* e : chooser->findChildren<QLineEdit*>())
            if (e->text() == QLatin1String("AaBbYyZz"))
                ink = e->palette().color(QPalette::Text);
        // The sample follows the colour box while the chooser is open, so no OK is needed to see
        // it.
        chooser->reject();
    });
    d->FontButton->click();
    QCOMPARE(ink, QColor(128, 0, 0));
}

QTEST_MAIN(tst_Options)
#include "tst_options.moc"
