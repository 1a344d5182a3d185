// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/CaretRest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Checks that a CaretRest object stops the caret's blink after a quiet spell and brings it back on
// input or when the object is destroyed. The blink is the application-wide cursorFlashTime, where
// 0 means no blinking, so the tests read it beside isResting(). init() sets it to 1000 before each
// test and data row, and that is the value expected back.
class tst_CaretRest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QApplication::setCursorFlashTime(1000); }
    void inputWakesTheCaret_data();
    void inputWakesTheCaret();
    void endingRestoresTheBlink();
};

void tst_CaretRest::inputWakesTheCaret_data()
{
    QTest::addColumn<int>("input");
    QTest::newRow("key") << 0;
    QTest::newRow("click") << 1;
    QTest::newRow("focus") << 2;
}

void tst_CaretRest::inputWakesTheCaret()
{
    QFETCH(int, input);
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    second->move(0, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    first->setFocus();
    CaretRest rest(20);
    QVERIFY(!rest.isResting());
    QTRY_VERIFY(rest.isResting());
    QCOMPARE(QApplication::cursorFlashTime(), 0);

    if (input == 0)
        QTest::keyClick(first, Qt::Key_A);
    else if (input == 1)
        QTest::mouseClick(first, Qt::LeftButton);
    else
        second->setFocus();
    // Nothing waits here, so the rest must already be over when the input call returns.
    QVERIFY(!rest.isResting());
    QCOMPARE(QApplication::cursorFlashTime(), 1000);
    // And it rests again after the next quiet spell.
    QTRY_VERIFY(rest.isResting());
    QCOMPARE(QApplication::cursorFlashTime(), 0);
}

void tst_CaretRest::endingRestoresTheBlink()
{
    {
        // The inner scope destroys the object before the flash time is read.
        CaretRest rest(1);
        QTRY_VERIFY(rest.isResting());
    }
    QCOMPARE(QApplication::cursorFlashTime(), 1000);
}

QTEST_MAIN(tst_CaretRest)
#include "tst_caretrest.moc"
