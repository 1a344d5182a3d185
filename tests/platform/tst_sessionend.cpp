// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/SessionEnd.h"
#include "platform/TForm.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <csignal>

// The session's end reaches the handler once, as final, before any window
// closes, and the program's loops end even with a modal one open.
class tst_SessionEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quitEventCallsHandlerBeforeWindowsClose();
    void signalsEndEveryLoop_data();
    void signalsEndEveryLoop();
};

void tst_SessionEnd::quitEventCallsHandlerBeforeWindowsClose()
{
    QWidget window;
    window.show();
    QList<bool> calls;
    bool shownAtCall = false;
    // The lambda writes to this function's locals through references, so it has to be removed
    // before they go out of scope.
    installSessionEndHandler([&](bool final) {
        calls.append(final);
        // Visibility is noted at the moment of the call, since by the time exec returns the window
        // must already be hidden.
        shownAtCall = window.isVisible();
        return true;
    });
    // As the session manager's "die" arrives.
    QTimer::singleShot(0, qApp, [] {
        // sendEvent delivers before it returns, so the event can live on the stack. The zero timer
        // holds it back until exec is running.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    QCoreApplication::exec();
    removeSessionEndHandler();
    QCOMPARE(calls, QList<bool>{true});
    QVERIFY(shownAtCall);
    QVERIFY(!window.isVisible());
}

void tst_SessionEnd::signalsEndEveryLoop_data()
{
    QTest::addColumn<int>("signo");
    QTest::addColumn<bool>("saved");
    QTest::newRow("SIGTERM") << int(SIGTERM) << true;
    // The handler returns false here, yet the test expects the same as for the other rows: a
    // failed save does not keep the loops running.
    QTest::newRow("SIGHUP, save failed") << int(SIGHUP) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << true;
}

void tst_SessionEnd::signalsEndEveryLoop()
{
    QFETCH(int, signo);
    QFETCH(bool, saved);
    QList<bool> calls;
    installSessionEndHandler([&](bool final) {
        calls.append(final);
        return saved;
    });
    int result = -1;
    // Starts as true, so the last check passes only if ShowModal returned and the dialog was
    // hidden by then.
    bool dialogShownAtEnd = true;
    QTimer::singleShot(0, qApp, [&] {
        TForm window;
        window.show();
        TForm dialog(&window);
        // Has to be set before ShowModal, which blocks; the signal then arrives while the modal
        // loop is running.
        QTimer::singleShot(20, qApp, [signo] { ::raise(signo); });
        result = dialog.ShowModal();
        dialogShownAtEnd = dialog.isVisible();
    });
    QCoreApplication::exec();
    removeSessionEndHandler();
    QCOMPARE(calls, QList<bool>{true});
    QCOMPARE(result, mrCancel);
    QVERIFY(!dialogShownAtEnd);
}

QTEST_MAIN(tst_SessionEnd)
#include "tst_sessionend.moc"
