// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

// Acts on the next modal window of type T as soon as it is shown, from
// inside its modal loop. The watch belongs to the test (and data row) that
// set it up: once that has ended it stops without acting, so a dialog that
// never appeared can't reach into a later test.
//
// A failed check inside act returns from act only; the dialog is then
// closed so that its loop ends, as it is when act leaves it open. Open the
// dialog with QVERIFY_MODAL so that the test also returns at once:
//
//     whenModal<TConfirmDlg>([&](TConfirmDlg* d) { ... });
//     QVERIFY_MODAL(f->ClearButton->click());
constexpr int StillOpenGrace = 2000; // ms

inline void closeModal(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

template <class T> void whenModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer(qApp); // freed at the latest with the application
    timer->setInterval(10);
    const QByteArray test = QTest::currentTestFunction();
    const QByteArray row = QTest::currentDataTag();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, test, row] {
        if (test != QTest::currentTestFunction() || row != QTest::currentDataTag()) {
            timer->deleteLater();
            return;
        }
        // Once it has the focus, as the user meets it: on a busy machine the
        // focus comes some time after the window is shown.
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible() || !w->isActiveWindow())
            return;
        timer->stop();
        timer->deleteLater();
        act(w);
        if (QTest::currentTestFailed()) {
            closeModal(w);
            return;
        }
        // An answer that did not close the dialog would leave the test
        // waiting for ever.
        QTimer::singleShot(StillOpenGrace, w, [w] {
            if (!w->isVisible())
                return;
            QTest::qFail("the dialog is still open after its callback", __FILE__, __LINE__);
            closeModal(w);
        });
    });
    timer->start();
}

// Runs the statement that shows the dialog, and returns from the test when
// a check failed inside the modal callback.
#define QVERIFY_MODAL(statement)                                                                   \
    do {                                                                                           \
        statement;                                                                                 \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
