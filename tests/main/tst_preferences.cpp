// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "ModalHelper.h"
#include "OtherUser.h"
#include "PinNoteFixture.h"

#include "controls/AnaClock.h"
#include "controls/Toggler.h"
#include "platform/Hints.h"
#include "platform/Stacking.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TPanel.h"
#include "platform/TTabSet.h"
#include "prefs/FOptions.h"
#include "prefs/core/USetFile.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Preferences that last: PINNOTE.SET read at start, written when the
// Options dialog returns OK, and the dialog's choices applied to the window.
class tst_Preferences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noFileKeepsDefaults();
    void defaultFileReadsAsDefaults();
    // QTest calls this slot before the one of the same name without "_data", which then runs once
    // for each row, so the two names must stay in step.
    void shortFileKeepsWhatItLacks_data();
    void shortFileKeepsWhatItLacks();
    void unreadableFileIsReportedOnce();
    void pipeIsNotWaitedFor();
    void anotherUsersLinkIsNeitherReadNorWritten();
    void hugeFontSizeFallsBackInTheEditor();
    void okAppliesAndWritesTheChoices();
    void cancelAppliesAndWritesNothing();
    void failedWriteIsReportedAndChoicesStay();
};

namespace {

// The 38 bytes of the defaults, field by field.
const QByteArray defaultFile = QByteArray::fromHex("0000" "00" "00" "01"
                                                   "00000000"
                                                   "00" "0a00" "05" "417269616c" "0000000000"
                                                   "08000000" "01000000"
                                                   "01" "01" "0000" "0000" "01");

// Another record of the same length: scheme 3, digital clock, centred,
// no hints, red "Courier" 12 points bold, no confirmation, not on top.
const QByteArray customFile = QByteArray::fromHex("0300" "01" "01" "00"
                                                  "ff000000"
                                                  "00" "0a00" "07" "436f7572696572" "000000"
                                                  "0c000000" "02000000"
                                                  "00" "00" "0500" "0600" "00");

// A field's place in the saved record: start is its first byte and end the one after its last, so
// {"size", 23, 27} covers bytes 23 to 26.
struct Field {
    const char* name;
    int start;
    int end;
};
// The ranges follow one another without a gap from 0 to 38, the length of both records. The name
// takes 14 bytes however short the text is: four before it, then ten for the characters, padded
// with zeros. The names here are the keys that isCustom looks up.
const Field fields[] = {
    {"scheme", 0, 2},  {"clock", 2, 3},  {"center", 3, 4},    {"hints", 4, 5},
    {"colour", 5, 9},  {"name", 9, 23},  {"size", 23, 27},    {"style", 27, 31},
    {"confirm", 31, 32}, {"top", 32, 33}, {"extra1", 33, 35}, {"extra2", 35, 37},
    {"flag", 37, 38},
};

// Each field of Settings as custom (true) or as default (false); null
// when it is neither.
std::optional<bool> isCustom(const char* name)
{
    // Settings must point to an object by now; the tests call isCustom only after fx.form().
    const TSettings& s = *Settings;
    // An empty optional equals neither true nor false, so a field with some third value fails the
    // callers' == true and == false alike, instead of passing for a default.
    auto which = [](bool custom, bool dflt) -> std::optional<bool> {
        if (custom)
            return true;
        if (dflt)
            return false;
        return std::nullopt;
    };
    // Wrapped so that == compares the text and not the addresses.
    const QByteArray n(name);
    if (n == "scheme")
        return which(s.ColorScheme == 3, s.ColorScheme == 0);
    if (n == "clock")
        return which(s.ShowDigitalClock == 1, s.ShowDigitalClock == 0);
    if (n == "center")
        return which(s.CenterText == 1, s.CenterText == 0);
    // The custom record turns off what is on by default, so 0 is the custom value here, as it is
    // for confirm, top and flag.
    if (n == "hints")
        return which(s.ShowHints == 0, s.ShowHints == 1);
    if (n == "colour")
        return which(s.MemoFont.color() == clRed, s.MemoFont.color() == clBlack);
    if (n == "name")
        return which(s.MemoFont.name() == "Courier", s.MemoFont.name() == "Arial");
    if (n == "size")
        return which(s.MemoFont.size() == 12, s.MemoFont.size() == 8);
    // The stored number is not what style() returns: defaultFile holds 1 in these bytes where 0 is
    // expected, and customFile holds 2 for fsBold.
    if (n == "style")
        return which(s.MemoFont.style() == fsBold, s.MemoFont.style() == 0);
    if (n == "confirm")
        return which(s.ConfirmClear == 0, s.ConfirmClear == 1);
    if (n == "top")
        return which(s.StayOnTop == 0, s.StayOnTop == 1);
    if (n == "extra1")
        return which(s.ExtraWord1 == 5, s.ExtraWord1 == 0);
    if (n == "extra2")
        return which(s.ExtraWord2 == 6, s.ExtraWord2 == 0);
    // Reached for "flag", but also for a name that matches none above, so the names in fields must
    // be spelled exactly as here.
    return which(s.ExtraFlag == 0, s.ExtraFlag == 1);
}

// Clicks near the top left corner; with a null point mouseClick would aim at the middle of the
// widget.
void clickAt(QWidget* w, QPoint at = QPoint(5, 8)) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }

} // namespace

// A missing file is no error, and a start alone does not create one.
void tst_Preferences::noFileKeepsDefaults()
{
    PinNoteFixture fx;
    // Making the form is the start that reads PINNOTE.SET, so a test puts its file in place first.
    // Declared after fx, the form is also destroyed before the fixture it uses.
    auto f = fx.form();
    QVERIFY(fx.errors.isEmpty());
    QCOMPARE(Settings->ColorScheme, 0);
    QCOMPARE(MemoColor, clYellow);
    QCOMPARE(fx.read("PINNOTE.SET"), QByteArray("<missing>"));
}

// Checks both directions: each field is read as its default, and saving those values gives back
// the same bytes, padding and extra fields included.
void tst_Preferences::defaultFileReadsAsDefaults()
{
    PinNoteFixture fx;
    fx.write("PINNOTE.SET", defaultFile);
    auto f = fx.form();
    QVERIFY(fx.errors.isEmpty());
    for (const Field& field : fields)
        QVERIFY2(isCustom(field.name) == false, field.name);
    // What the defaults write is the same 38 bytes.
    Settings->SaveToFile();
    QCOMPARE(fx.read("PINNOTE.SET"), defaultFile);
}

void tst_Preferences::shortFileKeepsWhatItLacks_data()
{
    QTest::addColumn<int>("length");
    // The bound is inclusive: 39 rows, from the empty file to the whole 38 bytes.
    for (int n = 0; n <= customFile.size(); ++n)
        QTest::addRow("%d bytes", n) << n;
}

void tst_Preferences::shortFileKeepsWhatItLacks()
{
    QFETCH(int, length);
    PinNoteFixture fx;
    fx.write("PINNOTE.SET", customFile.left(length));
    auto f = fx.form();
    QVERIFY(fx.errors.isEmpty());
    for (const Field& field : fields) {
        // A field that the cut goes through is left unchecked here. With 24 bytes, the fields up
        // to the name (end 23) must be custom, the size (23 to 27) is skipped, and the style
        // (start 27) and those after it must be defaults.
        if (field.end <= length)
            QVERIFY2(isCustom(field.name) == true, field.name);
        else if (field.start >= length)
            QVERIFY2(isCustom(field.name) == false, field.name);
    }
    // The note colour follows the scheme read; the text keeps the colour
    // that was saved.
    QCOMPARE(MemoColor, length >= 1 ? clLime : clYellow); // the low byte holds 3
    QCOMPARE(f->Memo->color(), MemoColor);
    // Unlike the scheme, whose low byte counts alone, a cut colour or size is not used: with 6
    // bytes the ff of the red is there but the text stays black, and with 24 the 0c of the size is
    // there but it stays 8.
    QCOMPARE(f->Memo->memoFont().color(), length >= 9 ? clRed : clBlack);
    QCOMPARE(f->Memo->memoFont().size(), length >= 27 ? 12 : 8);
    // The clock is byte 2, so it takes a file of three bytes to show the digital one.
    QCOMPARE(f->DigitalClock->isHidden(), length < 3);
}

void tst_Preferences::unreadableFileIsReportedOnce()
{
    PinNoteFixture fx;
    // A folder of that name can't be read as a file whatever the user's rights, so this also holds
    // for root.
    QVERIFY(QDir(fx.dir.path()).mkdir("PINNOTE.SET"));
    auto f = fx.form();
    QCOMPARE(fx.errors.size(), 1);
    QVERIFY2(fx.errors.front().contains("Cannot open file"), qPrintable(fx.errors.front()));
    for (const Field& field : fields)
        QVERIFY2(isCustom(field.name) == false, field.name);
    QCOMPARE(MemoColor, clYellow);
}

void tst_Preferences::pipeIsNotWaitedFor()
{
    PinNoteFixture fx;
    // Nothing writes to this pipe, so a plain blocking open for reading would hang the start. The
    // mode lets the owner read it, so permissions are not what makes the open fail.
    QVERIFY(mkfifo(qPrintable(fx.dir.filePath("PINNOTE.SET")), 0600) == 0);
    auto f = fx.form();
    QCOMPARE(fx.errors.size(), 1);
    QVERIFY2(fx.errors.front().contains("Cannot open file"), qPrintable(fx.errors.front()));
    QCOMPARE(Settings->ColorScheme, 0);
}

// In a shared folder, the other user's PINNOTE.SET leading to a file of the
// user's: not read at start (the defaults stay, and the message says why),
// and Ok writes nothing through it.
void tst_Preferences::anotherUsersLinkIsNeitherReadNorWritten()
{
    if (!canActAsOtherUser())
        QSKIP("needs root, to act as another user");
    PinNoteFixture fx;
    QVERIFY(makeSharedFolder(fx.dir.path()));
    QTemporaryDir privateDir;
    const QString target = privateDir.filePath("settings");
    {
        // The inner block closes the file, and so flushes it, before the form starts.
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(customFile);
    }
    const QString name = fx.dir.filePath("PINNOTE.SET");
    QVERIFY(linkAsOtherUser(target, name));
    auto f = fx.form();
    QCOMPARE(fx.errors, QStringList{"PinNote: Cannot open file " + name + ": Is a link owned by another user"});
    // The target holds a custom value in each field, so anything read through the link would show
    // here.
    for (const Field& field : fields)
        QVERIFY2(isCustom(field.name) == false, field.name);

    // Called directly, not through the dialog, so that the exception itself can be checked.
    // Settings holds the defaults now, so a write through the link would change the custom bytes
    // in the target.
    QVERIFY_THROWS_EXCEPTION(EFCreateError, Settings->SaveToFile());
    QFile t(target);
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), customFile);
    // The link must not have been replaced by a plain file either.
    QCOMPARE(QFileInfo(name).isSymLink(), true);
}

// The size is kept as read in Settings, and only the editor falls back to 8; the name and colour
// from the same record still apply.
void tst_Preferences::hugeFontSizeFallsBackInTheEditor()
{
    PinNoteFixture fx;
    QByteArray file = customFile;
    // Four bytes replace four, low byte first, so the fields after the size keep their places.
    file.replace(23, 4, QByteArray::fromHex("ff7f0000")); // 32767 points
    fx.write("PINNOTE.SET", file);
    auto f = fx.form();
    QCOMPARE(Settings->MemoFont.size(), 32767);
    QCOMPARE(f->Memo->memoFont().size(), 8);
    QCOMPARE(f->Memo->memoFont().name(), QString("Courier"));
    QCOMPARE(f->Memo->memoFont().color(), clRed);
}

void tst_Preferences::okAppliesAndWritesTheChoices()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->TabSet->setTabIndex(7);
    // Set up before the click on OptionsButton, because that click does not return until the
    // dialog has closed.
    whenModal<TOptionsDialog>([](TOptionsDialog* d) {
        clickAt(d->ColorCheckBox);
        clickAt(d->DigiRadioButton);
        clickAt(d->CenterCheckBox);
        clickAt(d->HintsCheckBox);
        clickAt(d->TopCheckBox);
        Settings->MemoFont.setSize(12); // as the font button does
        d->OkButton->click();
    });
    QVERIFY_MODAL(f->OptionsButton->click());
    QVERIFY(fx.errors.isEmpty());
    QCOMPARE(f->Memo->memoFont(), Settings->MemoFont);
    // The clock at once; the note colour in the editor, the window and the
    // strip still in the " ***" page's colour.
    QVERIFY(!f->DigitalClock->isHidden());
    QVERIFY(f->AnalogClock->isHidden());
    // Page 7 has a window colour of its own, so only the editor shows the new scheme until a note
    // page is chosen below.
    QCOMPARE(f->Memo->color(), clAqua);
    QCOMPARE(f->color(), clActiveCaption);
    QCOMPARE(f->Memo->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    for (QWidget* w : {static_cast<QWidget*>(f->ClearButton), static_cast<QWidget*>(f->OptionsButton),
                       static_cast<QWidget*>(f->TabSet)})
        QVERIFY(!showsHint(w));
    QVERIFY(!isTopmost(f.get()));
    // Starts from the defaults and changes only what was chosen, so the comparison also proves
    // that the font name, the confirmation and the extra fields are written back untouched. For
    // the scheme and the size, the low byte is enough.
    QByteArray expected = defaultFile;
    expected[0] = 1;  // scheme
    expected[2] = 1;  // digital clock
    expected[3] = 1;  // centred
    expected[4] = 0;  // no hints
    expected[23] = 12; // size
    expected[32] = 0; // not on top
    QCOMPARE(fx.read("PINNOTE.SET"), expected);

    f->TabSet->setTabIndex(0);
    QCOMPARE(f->color(), clAqua);
    QCOMPARE(f->TabSet->SelectedColor(), clAqua);
}

// The dialog's clicks change Settings at once, and Cancel does not take them back: ShowHints is
// already off at the end, while the window and the file are as before.
void tst_Preferences::cancelAppliesAndWritesNothing()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->TabSet->setTabIndex(7);
    whenModal<TOptionsDialog>([](TOptionsDialog* d) {
        clickAt(d->ColorCheckBox);
        clickAt(d->DigiRadioButton);
        clickAt(d->HintsCheckBox);
        d->CancelButton->click();
    });
    QVERIFY_MODAL(f->OptionsButton->click());
    QVERIFY(f->DigitalClock->isHidden());
    QCOMPARE(f->Memo->color(), clYellow);
    QVERIFY(showsHint(f->ClearButton)); // applied only at the next OK
    QVERIFY(!Settings->ShowHints);
    QCOMPARE(fx.read("PINNOTE.SET"), QByteArray("<missing>"));
    QVERIFY(isTopmost(f.get()));
}

void tst_Preferences::failedWriteIsReportedAndChoicesStay()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // Made only after the form has started, so the single error counted below comes from the write
    // at OK and not from the read.
    QVERIFY(QDir(fx.dir.path()).mkdir("PINNOTE.SET"));
    f->TabSet->setTabIndex(7);
    whenModal<TOptionsDialog>([](TOptionsDialog* d) {
        clickAt(d->DigiRadioButton);
        d->OkButton->click();
    });
    QVERIFY_MODAL(f->OptionsButton->click());
    QCOMPARE(fx.errors.size(), 1);
    QVERIFY2(fx.errors.front().contains("PINNOTE.SET"), qPrintable(fx.errors.front()));
    // The failed write undoes nothing: the choice stays in Settings and is applied to the window.
    QVERIFY(Settings->ShowDigitalClock);
    QVERIFY(!f->DigitalClock->isHidden());
}

QTEST_MAIN(tst_Preferences)
#include "tst_preferences.moc"
