// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "PinNoteFixture.h"

#include "dialogs/Fauthors.h"
#include "dialogs/Finfo.h"
#include "main/FConfDlg.h"
#include "main/FSpdBar.h"
#include "platform/CaretRest.h"
#include "platform/TBitBtn.h"
#include "platform/TMemo.h"
#include "platform/TSpeedButton.h"
#include "platform/TTabSet.h"
#include "platform/core/Errors.h"
#include "prefs/FOptions.h"
#include "prefs/core/USetFile.h"

#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <utility>
#include <vector>

// Opening and closing a dialog leaves the heap as it was: a dialog lives
// only for its showing, and so does everything made for it.
class tst_DialogHeap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogLeavesNothingBehind_data();
    void dialogLeavesNothingBehind();
    void quietMomentReturnsFreedPages_data();
    void quietMomentReturnsFreedPages();
};

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool heapIsGlibcs = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool heapIsGlibcs = false;
#else
constexpr bool heapIsGlibcs = true;
#endif
#else
constexpr bool heapIsGlibcs = true;
#endif

// What the program holds on the heap once every deferred deletion is done.
std::size_t heapInUse()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return mallinfo2().uordblks;
}

enum Dialog { Options, FontChooser, Info, Authors, Confirm, ClipboardBar, ErrorBox };
} // namespace

void tst_DialogHeap::dialogLeavesNothingBehind_data()
{
    QTest::addColumn<int>("dialog");
    QTest::newRow("Options") << int(Options);
    QTest::newRow("Options with its font chooser") << int(FontChooser);
    QTest::newRow("Info") << int(Info);
    QTest::newRow("Authors") << int(Authors);
    QTest::newRow("clear confirmation") << int(Confirm);
    QTest::newRow("clipboard bar") << int(ClipboardBar);
    QTest::newRow("error box") << int(ErrorBox);
}

void tst_DialogHeap::dialogLeavesNothingBehind()
{
    if (!heapIsGlibcs)
        QSKIP("the sanitizer's allocator keeps its own books");
    QFETCH(int, dialog);
    PinNoteFixture fx;
    fx.write(QStringLiteral("MEMO1.TXT"), "a line to clear\r\n");
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    Settings->ConfirmClear = true;
    if (dialog != Confirm && dialog != ClipboardBar)
        f->TabSet->setTabIndex(7);
    // One watch answers every modal window as it appears; made before the
    // heap is first measured, it adds nothing to what is measured.
    int answered = 0;
    bool chooseFont = false;
    bool choosing = false; // the chooser is on its way
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || (choosing && !qobject_cast<QFontDialog*>(w)))
            return;
        ++answered;
        if (auto* options = qobject_cast<TOptionsDialog*>(w)) {
            // The chooser's own loop runs once this answer is over.
            choosing = std::exchange(chooseFont, false);
            if (choosing)
                QMetaObject::invokeMethod(options->FontButton, &QAbstractButton::click, Qt::QueuedConnection);
            else
                options->CancelButton->click();
        } else if (auto* chooser = qobject_cast<QFontDialog*>(w)) {
            choosing = false;
            chooser->reject();
        } else if (auto* confirm = qobject_cast<TConfirmDlg*>(w)) {
            confirm->NoBtn->click();
        } else if (auto* bar = qobject_cast<TSpeedBar*>(w)) {
            bar->CancelBtn->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            box->accept();
        } else {
            w->close();
        }
    });
    watch.start();
    const auto open = [&] {
        switch (dialog) {
        case Options:
            f->OptionsButton->click();
            break;
        case FontChooser:
            chooseFont = true;
            f->OptionsButton->click();
            break;
        case Info:
            f->InfoButton->click();
            break;
        case Authors:
            f->AuthorsButton->click();
            break;
        case Confirm:
            f->ClearButton->click();
            break;
        case ClipboardBar:
            f->MemoMouseDown(Qt::RightButton, {}, 5, 5);
            break;
        case ErrorBox:
            Application()->setErrorReporter({});
            Application()->showException(Exception(QStringLiteral("Stream write error")));
            break;
        }
    };
    // The first openings may fill what is meant to last, such as fonts.
    constexpr int WarmUp = 10;
    for (int i = 0; i < WarmUp; ++i)
        open();
    const std::size_t before = heapInUse();
    constexpr int Openings = 100;
    for (int i = 0; i < Openings; ++i)
        open();
    const auto grown = qint64(heapInUse()) - qint64(before);
    const int answers = dialog == FontChooser ? 3 : 1; // Options, its chooser, Options again
    QCOMPARE(answered, (WarmUp + Openings) * answers);
    // The bound the program keeps. A dialog that kept its pictures held
    // 37 KB per opening; on a busy machine the same hundred openings once
    // left 28 KB.
    QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 bytes more after %2 openings").arg(grown).arg(Openings)));
    QCOMPARE(f->page(0).size(), 1); // the page was never cleared
}

void tst_DialogHeap::quietMomentReturnsFreedPages_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("a dialog closed") << true;
    QTest::newRow("the caret at rest") << false;
}

// What the program freed goes back to the system when it turns quiet. The
// C library keeps free space at the heap's top below a threshold that it
// raises as big blocks are freed, so a long day's resident memory crept up
// though the data in use stayed flat.
void tst_DialogHeap::quietMomentReturnsFreedPages()
{
    if (!heapIsGlibcs)
        QSKIP("the sanitizer's allocator keeps its own books");
    QFETCH(bool, dialog);
    PinNoteFixture fx;
    auto f = fx.form();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->TabSet->setTabIndex(7); // where Info is
    heapInUse();
    // A big block, given straight to the system and back, lifts the
    // threshold above the 2 MB freed next, as a 10 MB page's save does.
    static void* volatile big;
    big = std::malloc(16 << 20);
    std::free(big);
    std::vector<void*> blocks;
    for (int i = 0; i < 32; ++i)
        blocks.push_back(std::memset(std::malloc(64 << 10), 1, 64 << 10));
    for (void* b : blocks)
        std::free(b);
    QVERIFY2(mallinfo2().keepcost > (1 << 20), "the freed pages were not kept: nothing to show");
    if (dialog) {
        QTimer close;
        close.callOnTimeout(this, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        close.start(5);
        f->InfoButton->click();
        QVERIFY(!close.isActive() || !QApplication::activeModalWidget());
    } else {
        QApplication::setCursorFlashTime(1000); // a desktop whose caret blinks
        const CaretRest rest(20);
        QTRY_VERIFY(rest.isResting());
    }
    heapInUse();
    QVERIFY2(mallinfo2().keepcost < (256 << 10),
             qPrintable(QStringLiteral("%1 bytes kept at the heap's top").arg(mallinfo2().keepcost)));
}

QTEST_MAIN(tst_DialogHeap)
#include "tst_dialogheap.moc"
