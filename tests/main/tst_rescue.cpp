// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "FileSizeLimit.h"
#include "ModalHelper.h"
#include "ObeyPermissions.h"
#include "PinNoteFixture.h"

#include "dialogs/Fauthors.h"
#include "dialogs/Finfo.h"
#include "main/FConfDlg.h"
#include "main/FSpdBar.h"
#include "prefs/FOptions.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TSpeedButton.h"
#include "platform/TTabSet.h"
#include "prefs/core/USetFile.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

// The note survives every way out: a save that fails at close, a quit that
// arrives while a dialog is open, the session ending with a page that can't
// be saved; and what a start finds wrong is told once.
class tst_Rescue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedCloseRescuesAndCloses_data();
    void failedCloseRescuesAndCloses();
    void closeRefusedOnlyOnceWhenNothingKeepsTheText();
    void quitWithDialogOpen_data();
    void quitWithDialogOpen();
    void sessionEndRescuesWithoutAsking();
    void startTellsAllFailuresInOneMessage();
    void failedSavePointIsReportedOnce();
    void failedSaveWhileOpenKeepsTheText();
};

namespace {
// What keeps MEMO1.TXT from being written, for as long as it lives.
class SaveBlocker {
public:
    SaveBlocker(const PinNoteFixture& fx, const QString& cause) : m_fx(fx), m_cause(cause)
    {
        if (cause == "read-only folder")
            QFile::setPermissions(fx.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        else if (cause == "full disk")
            m_limit.emplace(3);
        else if (cause == "notes folder deleted")
            QDir(fx.dir.path()).removeRecursively();
    }
    ~SaveBlocker()
    {
        QFile::setPermissions(m_fx.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    const PinNoteFixture& m_fx;
    QString m_cause;
    ObeyPermissions m_obey;
    std::optional<FileSizeLimit> m_limit;
};
} // namespace

void tst_Rescue::failedCloseRescuesAndCloses_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("failure"); // %1: the notes folder
    QTest::newRow("read-only folder") << "read-only folder" << "Cannot create file %1/MEMO1.TXT: Permission denied";
    QTest::newRow("notes folder deleted") << "notes folder deleted"
                                          << "Cannot create file %1/MEMO1.TXT: No such file or directory";
}

void tst_Rescue::failedCloseRescuesAndCloses()
{
    QFETCH(QString, cause);
    QFETCH(QString, failure);
    PinNoteFixture fx;
    fx.write("MEMO1.TXT", "old\r\n");
    auto f = fx.form();
    f->show();
    QTest::keyClicks(f->Memo, "bye ");
    {
        const SaveBlocker blocked(fx, cause);
        QVERIFY(f->close());
    }
    QVERIFY(!f->isVisible());
    QVERIFY(!f->hasPages());
    const QStringList rescued = fx.recoveryFiles();
    QCOMPARE(rescued.size(), 1);
    QCOMPARE(fx.recovered(rescued.first()), QByteArray("bye old\r\n"));
    // Named after the folder, also when it is gone.
    const QString folderPart = "MEMO1_" + fx.dir.path().mid(1).replace('/', '_') + "_";
    QVERIFY2(rescued.first().startsWith(folderPart), qPrintable(rescued.first()));
    QCOMPARE(fx.errors.size(), 1);
    const QString message = fx.errors.first();
    QVERIFY2(message.startsWith("PinNote: " + failure.arg(fx.dir.path())), qPrintable(message));
    QVERIFY2(message.endsWith("\nThe note is kept in " + fx.recoveryDir() + "/" + rescued.first()),
             qPrintable(message));
    if (cause == "read-only folder")
        QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("old\r\n"));
}

void tst_Rescue::closeRefusedOnlyOnceWhenNothingKeepsTheText()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QTest::keyClicks(f->Memo, "nowhere");
    // A full disk takes neither the page nor its rescue.
    const SaveBlocker blocked(fx, "full disk");
    QVERIFY(!f->close());
    QVERIFY(f->isVisible());
    QCOMPARE(fx.errors.size(), 1);
    QVERIFY2(fx.errors.first().endsWith("Closing it again ends PinNote without it."), qPrintable(fx.errors.first()));
    QVERIFY(f->close());
    QVERIFY(!f->isVisible());
    QCOMPARE(fx.errors.size(), 2);
}

void tst_Rescue::quitWithDialogOpen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("saveFails");
    QTest::newRow("Confirm") << "Confirm" << false;
    QTest::newRow("Confirm, save fails") << "Confirm" << true;
    QTest::newRow("clipboard bar") << "bar" << false;
    QTest::newRow("clipboard bar, save fails") << "bar" << true;
    QTest::newRow("error box") << "box" << true;
    QTest::newRow("Info") << "Info" << false;
    QTest::newRow("Authors") << "Authors" << false;
    QTest::newRow("Options") << "Options" << false;
}

// A quit as the platform delivers it: the session's handler, then every
// window closed, the modal one first, from inside the dialog's loop.
void tst_Rescue::quitWithDialogOpen()
{
    QFETCH(QString, dialog);
    QFETCH(bool, saveFails);
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QTest::keyClicks(f->Memo, "typed");
    if (dialog == "box")
        Application()->setErrorReporter({}); // the real message box
    std::optional<SaveBlocker> blocked;
    if (saveFails)
        blocked.emplace(fx, "read-only folder");
    bool ended = false;
    const auto quit = [&](QWidget*) {
        ended = f->sessionEnding(true);
        QApplication::closeAllWindows();
    };
    if (dialog == "Confirm") {
        whenModal<TConfirmDlg>(quit);
        QVERIFY_MODAL(f->ClearButton->click());
    } else if (dialog == "bar") {
        whenModal<TSpeedBar>(quit);
        QVERIFY_MODAL(QTest::mousePress(f->Memo->viewport(), Qt::RightButton));
        QTRY_VERIFY(!f->isVisible());
    } else if (dialog == "box") {
        whenModal<QMessageBox>(quit);
        QVERIFY_MODAL(f->TabSet->setTabIndex(1));
    } else {
        f->TabSet->setTabIndex(7);
        if (dialog == "Info") {
            whenModal<TInfoBox>(quit);
            QVERIFY_MODAL(f->InfoButton->click());
        } else if (dialog == "Options") {
            whenModal<TOptionsDialog>(quit);
            QVERIFY_MODAL(f->OptionsButton->click());
        } else {
            whenModal<TAuthorBox>(quit);
            QVERIFY_MODAL(f->AuthorsButton->click());
        }
    }
    blocked.reset();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!f->isVisible());
    QVERIFY(!f->hasPages());
    QVERIFY(Settings); // what ran on after the dialog still found it
    QCOMPARE(ended, !saveFails);
    if (saveFails) {
        QCOMPARE(fx.read("MEMO1.TXT"), QByteArray());
        QCOMPARE(fx.recoveryFiles().size(), 1);
        QCOMPARE(fx.recovered(fx.recoveryFiles().first()), QByteArray("typed\r\n"));
    } else {
        QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("typed\r\n"));
        QVERIFY(fx.recoveryFiles().isEmpty());
    }
    // The text stayed as typed: no clear, no paste.
    QCOMPARE(f->Memo->toPlainText(), QStringLiteral("typed"));
}

void tst_Rescue::sessionEndRescuesWithoutAsking()
{
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QTest::keyClicks(f->Memo, "last words");
    const SaveBlocker blocked(fx, "read-only folder");
    // Asked to save before the session ends: the session manager is told it
    // failed, and the page stays modified, for the session may go on.
    QVERIFY(!f->sessionEnding(false));
    QVERIFY(f->isModified());
    // The end itself: one rescue of the same text, and the close that
    // follows asks nothing.
    QVERIFY(!f->sessionEnding(true));
    QVERIFY(f->close());
    QCOMPARE(fx.errors, QStringList());
    QCOMPARE(fx.recoveryFiles().size(), 1);
    QCOMPARE(fx.recovered(fx.recoveryFiles().first()), QByteArray("last words\r\n"));
}

void tst_Rescue::startTellsAllFailuresInOneMessage()
{
    PinNoteFixture fx;
    fx.write("MEMO3.TXT", "old\r\n");
    fx.write("MEMO3.TXT.Ab12Cd", "interrupted\r\n");
    QDir(fx.dir.path()).mkdir("PINNOTE.SET"); // no preferences file
    std::unique_ptr<TPinNoteForm> f;
    {
        const SaveBlocker blocked(fx, "read-only folder");
        f = fx.form();
    }
    QCOMPARE(fx.errors.size(), 1);
    QStringList expected;
    for (int i : {1, 2, 4, 5, 6, 7})
        expected.append(QStringLiteral("Cannot create file %1/MEMO%2.TXT: Permission denied").arg(fx.dir.path()).arg(i));
    // Page 3 was read; its leftover could be rescued but not removed.
    expected.append(QStringLiteral("Cannot remove file %1/MEMO3.TXT.Ab12Cd: Permission denied").arg(fx.dir.path()));
    expected.append(QStringLiteral("Cannot open file %1/PINNOTE.SET").arg(fx.dir.path()));
    QCOMPARE(fx.errors.first(), "PinNote: " + expected.join("\n"));
    QCOMPARE(f->page(2), QStringList{"old"});
    QCOMPARE(fx.recoveryFiles().size(), 1);
    QCOMPARE(fx.recovered(fx.recoveryFiles().first()), QByteArray("interrupted\r\n"));
}

void tst_Rescue::failedSavePointIsReportedOnce()
{
    PinNoteFixture fx;
    auto f = fx.form();
    QTest::keyClicks(f->Memo, "again and again");
    {
        const SaveBlocker blocked(fx, "full disk");
        for (int i = 0; i < 3; ++i)
            TApplication::guard([&] { f->FormDeactivate(); });
        QCOMPARE(fx.errors.size(), 1);
        // A new change makes the next failure news again.
        QTest::keyClicks(f->Memo, "!");
        TApplication::guard([&] { f->FormDeactivate(); });
        QCOMPARE(fx.errors.size(), 2);
        QVERIFY(f->isModified());
    }
    f->FormDeactivate();
    QCOMPARE(fx.read("MEMO1.TXT"), QByteArray("again and again!\r\n"));
}

// The window stays open after these failures, but a crash or a power cut
// in a run of them would take every word typed since the last save.
void tst_Rescue::failedSaveWhileOpenKeepsTheText()
{
    PinNoteFixture fx;
    auto f = fx.form();
    QSignalSpy fired(PinNoteFixture::quickIdleSave(*f), &QTimer::timeout);
    const SaveBlocker blocked(fx, "read-only folder");
    const QString failure = "Cannot create file " + fx.dir.filePath("MEMO1.TXT") + ": Permission denied";
    QStringList known;
    // The newest recovery file, which must be a new one.
    const auto newlyKept = [&] {
        QStringList now = fx.recoveryFiles();
        for (const QString& name : known)
            now.removeOne(name);
        known = fx.recoveryFiles();
        return now.size() == 1 ? now.first() : QString();
    };
    const auto keptIn = [&](const QString& name) { return "\nThe note is kept in " + fx.recoveryDir() + "/" + name; };

    QTest::keyClicks(f->Memo, "first");
    QTRY_COMPARE(fired.size(), 1);
    QString kept = newlyKept();
    QVERIFY(!kept.isEmpty());
    QCOMPARE(fx.recovered(kept), QByteArray("first\r\n"));
    // Said in a notice, which takes no keys; and on the error output.
    QCOMPARE(fx.notices, QStringList{failure + keptIn(kept)});
    QCOMPARE(fx.output, "PinNote: " + failure + keptIn(kept) + "\n");
    QCOMPARE(fx.errors, QStringList());

    // The idle saves that fail unnoticed after it leave no file each.
    QTest::keyClicks(f->Memo, " second");
    QTRY_COMPARE(fired.size(), 2);
    QCOMPARE(fx.recoveryFiles(), known);
    QCOMPARE(fx.notices.size(), 1);
    QCOMPARE(fx.errors.size(), 0);

    // Leaving the note, or switching pages, is told with the text as it is.
    TApplication::guard([&] { f->FormDeactivate(); });
    kept = newlyKept();
    QVERIFY(!kept.isEmpty());
    QCOMPARE(fx.recovered(kept), QByteArray("first second\r\n"));
    QCOMPARE(fx.errors, QStringList{"PinNote: " + failure + keptIn(kept)});
    QTest::keyClicks(f->Memo, " third");
    TApplication::guard([&] { f->TabSet->setTabIndex(1); });
    QCOMPARE(f->currentPage(), 0);
    kept = newlyKept();
    QVERIFY(!kept.isEmpty());
    QCOMPARE(fx.recovered(kept), QByteArray("first second third\r\n"));
    QCOMPARE(fx.errors.size(), 2);
    QCOMPARE(fx.errors.last(), "PinNote: " + failure + keptIn(kept));
    // The same text again is the same rescue.
    TApplication::guard([&] { f->TabSet->setTabIndex(1); });
    QCOMPARE(fx.recoveryFiles(), known);
    QCOMPARE(fx.errors.last(), "PinNote: " + failure + keptIn(kept));
    QCOMPARE(fx.notices.size(), 1);
    QVERIFY(f->isModified());
}

QTEST_MAIN(tst_Rescue)
#include "tst_rescue.moc"
