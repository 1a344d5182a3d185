// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/AnaClock.h"
#include "platform/core/LocalTime.h"
#include "platform/core/TBitmap.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

using ClockSetter = std::function<void(TAnalogClock&)>;
Q_DECLARE_METATYPE(ClockSetter)

namespace {

class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A shown clock inside a window, and beside it a small widget whose own
// paint tells when every update asked for before it has been painted: the
// window paints all its dirty widgets in one pass.
class ClockWindow {
public:
    explicit ClockWindow(QSize size = {60, 60})
    {
        clock = new TAnalogClock(&top);
        clock->setGeometry(QRect(QPoint(0, 0), size));
        // Only the tests tick the clock.
        clock->setInterval(60000);
        sentinel = new QWidget(&top);
        sentinel->setGeometry(size.width(), 0, 4, 4);
        top.resize(size.width() + 4, size.height());
        clock->installEventFilter(&clockPaints);
        sentinel->installEventFilter(&sentinelPaints);
        top.show();
        exposed = QTest::qWaitForWindowExposed(&top);
    }

    [[nodiscard]] bool settle()
    {
        const int before = sentinelPaints.count;
        sentinel->update();
        return QTest::qWaitFor([&] { return sentinelPaints.count > before; });
    }

    // Paints settled so far by the clock after `action`.
    int paintsAfter(const std::function<void()>& action)
    {
        if (!settle())
            return -1;
        const int before = clockPaints.count;
        action();
        if (!settle())
            return -1;
        return clockPaints.count - before;
    }

    QWidget top;
    TAnalogClock* clock = nullptr;
    QWidget* sentinel = nullptr;
    PaintCounter clockPaints;
    PaintCounter sentinelPaints;
    bool exposed = false;
};

QRgb xorPen(const TAnalogClock& c)
{
    return (colorToRgb(c.SecHandColor()) ^ colorToRgb(c.FaceColor())) & 0xFFFFFF;
}

} // namespace

class tst_AnaClock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void defaults();
    void secondHandIsXoredOverTheFace_data();
    void secondHandIsXoredOverTheFace();
    void mainWindowClock();
    void tickErasesTheOldLineAndDrawsTheNew();
    void secondZeroRepaintsTheFace();
    void slowTimerStillAdvancesTheHands();
    void anyOtherPaintRedrawsTheWholeFace();
    void disablingStopsTheTicks();
    void pausedClockShowsTheTimeOnResuming();
    void intervalGoesToTheTimer();
    void settersRepaintOnlyOnChange_data();
    void settersRepaintOnlyOnChange();
    void outOfResourcesPaintsDirectly();
    void onTimerFollowsEachTick();

private:
    QImage paintedAt(QTime time, const ClockSetter& setup = {});
    void paintAt(ClockWindow& w, QTime time);

    QTime m_now;
};

void tst_AnaClock::init()
{
    m_now = QTime(12, 0, 0);
    setLocalTimeSource([this] { return m_now; });
    resetSysColors();
}

void tst_AnaClock::cleanup()
{
    setLocalTimeSource({});
    TBitmap::setResourcesExhausted(false);
}

void tst_AnaClock::paintAt(ClockWindow& w, QTime time)
{
    m_now = time;
    w.clock->repaint();
}

QImage tst_AnaClock::paintedAt(QTime time, const ClockSetter& setup)
{
    ClockWindow w;
    if (setup)
        setup(*w.clock);
    paintAt(w, time);
    return w.clock->surface();
}

void tst_AnaClock::defaults()
{
    TAnalogClock clock;
    QCOMPARE(clock.size(), QSize(60, 60));
    QVERIFY(clock.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(clock.BackColor(), clBtnFace);
    QCOMPARE(clock.FaceColor(), clWindow);
    QCOMPARE(clock.HandsColor(), clActiveCaption);
    QCOMPARE(clock.OutlineColor(), clWindowFrame);
    QCOMPARE(clock.SecHandColor(), clWindowFrame);
    QCOMPARE(clock.TickColor(), clWindowFrame);
    QCOMPARE(clock.Shape(), csCircle);
    QVERIFY(clock.ShowSeconds());
    QCOMPARE(clock.Interval(), 100);
    QVERIFY(clock.ClockTimer()->isActive());
    QCOMPARE(clock.ClockTimer()->interval(), 100);
    QCOMPARE(clock.LastSecond(), -1);
    QCOMPARE(clock.CenterX(), 0);
    QCOMPARE(clock.CenterY(), 0);
    QCOMPARE(clock.Radius(), 0);
}

void tst_AnaClock::secondHandIsXoredOverTheFace_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("firstY"); // the hand's pixels at x = 30
    QTest::addColumn<int>("lastY");
    QTest::newRow("12:00:00, up to (30, 6) without it") << QTime(12, 0, 0) << 7 << 30;
    QTest::newRow("10:10:30, down to (30, 54) without it") << QTime(10, 10, 30) << 30 << 53;
}

void tst_AnaClock::secondHandIsXoredOverTheFace()
{
    QFETCH(QTime, time);
    QFETCH(int, firstY);
    QFETCH(int, lastY);
    ClockWindow w;
    QVERIFY(w.exposed);
    paintAt(w, time);
    QCOMPARE(w.clock->CenterX(), 30);
    QCOMPARE(w.clock->CenterY(), 30);
    QCOMPARE(w.clock->Radius(), 27);
    QCOMPARE(w.clock->LastSecond(), time.second());
    const QImage withHand = w.clock->surface();

    w.clock->setShowSeconds(false);
    paintAt(w, time);
    QCOMPARE(w.clock->LastSecond(), -1);
    const QImage without = w.clock->surface();
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool onHand = x == 30 && y >= firstY && y <= lastY;
            const QRgb expected = onHand ? without.pixel(x, y) ^ xorPen(*w.clock) : without.pixel(x, y);
            QCOMPARE(withHand.pixel(x, y), expected);
        }
    }

    // Without seconds, ticks of other seconds draw nothing.
    m_now = time.addSecs(7);
    w.clock->TimerTick();
    QCOMPARE(w.clock->surface(), without);
    QCOMPARE(w.clock->LastSecond(), -1);
}

void tst_AnaClock::mainWindowClock()
{
    ClockWindow w(QSize(53, 45));
    QVERIFY(w.exposed);
    TAnalogClock& c = *w.clock;
    c.setBackColor(clActiveCaption);
    c.setFaceColor(clWhite);
    c.setHandsColor(clMaroon);
    c.setOutlineColor(clBlack);
    c.setTickColor(clBlack);
    c.setShowSeconds(false);
    paintAt(w, QTime(12, 0, 0));
    QCOMPARE(c.CenterX(), 26);
    QCOMPARE(c.CenterY(), 22);
    QCOMPARE(c.Radius(), 20);
    const QImage& s = c.surface();
    for (int y = 0; y < 45; ++y) {
        for (int x : {0, 1, 2, 3, 49, 50, 51, 52})
            QCOMPARE(s.pixel(x, y), colorToRgb(clActiveCaption));
    }
    QCOMPARE(s.pixel(26, 35), colorToRgb(clWhite));
    QCOMPARE(s.pixel(26, 22), colorToRgb(clMaroon));
}

void tst_AnaClock::tickErasesTheOldLineAndDrawsTheNew()
{
    const QImage expected = paintedAt(QTime(12, 0, 11));
    ClockWindow w;
    QVERIFY(w.exposed);
    paintAt(w, QTime(12, 0, 10));
    const int paints = w.paintsAfter([&] {
        m_now = QTime(12, 0, 11);
        w.clock->TimerTick();
        // Showing the new line copies the surface; it doesn't paint the
        // face anew (that would read this time and draw its hand).
        m_now = QTime(12, 0, 40);
    });
    QCOMPARE(paints, 1);
    QCOMPARE(w.clock->LastSecond(), 11);
    QCOMPARE(w.clock->surface(), expected);
}

void tst_AnaClock::secondZeroRepaintsTheFace()
{
    const QImage expected = paintedAt(QTime(12, 1, 0));
    ClockWindow w;
    QVERIFY(w.exposed);
    paintAt(w, QTime(12, 0, 59));
    m_now = QTime(12, 1, 0);
    w.clock->TimerTick();
    QVERIFY(w.settle());
    QCOMPARE(w.clock->LastSecond(), 0);
    QCOMPARE(w.clock->surface(), expected);
}

void tst_AnaClock::slowTimerStillAdvancesTheHands()
{
    // The main window's clock ticks every 30 s without seconds: its ticks
    // may never fall within second 0, and its hands must move all the same.
    const auto noSeconds = [](TAnalogClock& c) { c.setShowSeconds(false); };
    const QImage expected = paintedAt(QTime(12, 1, 17), noSeconds);
    ClockWindow w;
    QVERIFY(w.exposed);
    noSeconds(*w.clock);
    paintAt(w, QTime(12, 0, 17));
    QCOMPARE(w.paintsAfter([&] {
        m_now = QTime(12, 0, 47);
        w.clock->TimerTick();
    }),
             0);
    QCOMPARE(w.paintsAfter([&] {
        m_now = QTime(12, 1, 17);
        w.clock->TimerTick();
    }),
             1);
    QCOMPARE(w.clock->surface(), expected);
}

void tst_AnaClock::anyOtherPaintRedrawsTheWholeFace()
{
    const QImage expected = paintedAt(QTime(12, 5, 0));
    ClockWindow w;
    QVERIFY(w.exposed);
    paintAt(w, QTime(12, 0, 10));
    QVERIFY(w.settle());
    const int before = w.clockPaints.count;
    // Qt asks for a corner only; the face is drawn anew, and the rest of it
    // shown after.
    m_now = QTime(12, 5, 0);
    w.clock->update(0, 0, 5, 5);
    QTRY_COMPARE(w.clockPaints.count, before + 2);
    QCOMPARE(w.clock->LastSecond(), 0);
    QCOMPARE(w.clock->surface(), expected);
}

void tst_AnaClock::disablingStopsTheTicks()
{
    ClockWindow w;
    QVERIFY(w.exposed);
    QCOMPARE(w.paintsAfter([&] { w.clock->setEnabled(false); }), 0);
    QVERIFY(!w.clock->ClockTimer()->isActive());
    QCOMPARE(w.paintsAfter([&] { w.clock->setEnabled(true); }), 0);
    QVERIFY(w.clock->ClockTimer()->isActive());

    // Its own Enabled counts, not a disabled window around it.
    w.top.setEnabled(false);
    QVERIFY(w.clock->ClockTimer()->isActive());
}

void tst_AnaClock::pausedClockShowsTheTimeOnResuming()
{
    ClockWindow w;
    QVERIFY(w.exposed);
    paintAt(w, QTime(10, 0, 0));
    QCOMPARE(w.paintsAfter([&] { w.clock->setPaused(true); }), 0);
    QVERIFY(!w.clock->ClockTimer()->isActive());
    w.clock->setEnabled(false);
    w.clock->setEnabled(true); // Enabled does not end the pause
    QVERIFY(!w.clock->ClockTimer()->isActive());
    m_now = QTime(10, 7, 0);
    QCOMPARE(w.paintsAfter([&] { w.clock->setPaused(false); }), 1);
    QVERIFY(w.clock->ClockTimer()->isActive());
    const QImage shown = w.clock->surface();
    QCOMPARE(shown, paintedAt(QTime(10, 7, 0)));
}

void tst_AnaClock::intervalGoesToTheTimer()
{
    ClockWindow w;
    const QTimer* timer = w.clock->ClockTimer();
    QCOMPARE(timer->interval(), 60000);
    QCOMPARE(w.paintsAfter([&] { w.clock->setInterval(2000); }), 0);
    QCOMPARE(w.clock->Interval(), 2000);
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(timer->remainingTime() <= 2100); // at once, not after the old minute
    QTRY_VERIFY(timer->remainingTime() < 1600);
    w.clock->setInterval(2000); // unchanged: the timer runs on, not restarted
    QVERIFY(timer->remainingTime() < 1600);
    w.clock->setInterval(0); // as the old timer: an interval of 0 doesn't tick
    QVERIFY(!timer->isActive());
    w.clock->setInterval(100);
    QVERIFY(timer->isActive());
}

void tst_AnaClock::settersRepaintOnlyOnChange_data()
{
    QTest::addColumn<ClockSetter>("same");
    QTest::addColumn<ClockSetter>("changed");
    QTest::newRow("BackColor") << ClockSetter([](TAnalogClock& c) { c.setBackColor(clBtnFace); })
                               << ClockSetter([](TAnalogClock& c) { c.setBackColor(clRed); });
    QTest::newRow("FaceColor") << ClockSetter([](TAnalogClock& c) { c.setFaceColor(clWindow); })
                               << ClockSetter([](TAnalogClock& c) { c.setFaceColor(clRed); });
    QTest::newRow("HandsColor") << ClockSetter([](TAnalogClock& c) { c.setHandsColor(clActiveCaption); })
                                << ClockSetter([](TAnalogClock& c) { c.setHandsColor(clRed); });
    QTest::newRow("OutlineColor") << ClockSetter([](TAnalogClock& c) { c.setOutlineColor(clWindowFrame); })
                                  << ClockSetter([](TAnalogClock& c) { c.setOutlineColor(clRed); });
    QTest::newRow("TickColor") << ClockSetter([](TAnalogClock& c) { c.setTickColor(clWindowFrame); })
                               << ClockSetter([](TAnalogClock& c) { c.setTickColor(clRed); });
    QTest::newRow("SecHandColor") << ClockSetter([](TAnalogClock& c) { c.setSecHandColor(clWindowFrame); })
                                  << ClockSetter([](TAnalogClock& c) { c.setSecHandColor(clRed); });
    QTest::newRow("Shape") << ClockSetter([](TAnalogClock& c) { c.setShape(csCircle); })
                           << ClockSetter([](TAnalogClock& c) { c.setShape(csSquare); });
    QTest::newRow("ShowSeconds") << ClockSetter([](TAnalogClock& c) { c.setShowSeconds(true); })
                                 << ClockSetter([](TAnalogClock& c) { c.setShowSeconds(false); });
}

void tst_AnaClock::settersRepaintOnlyOnChange()
{
    QFETCH(ClockSetter, same);
    QFETCH(ClockSetter, changed);
    ClockWindow w;
    QVERIFY(w.exposed);
    paintAt(w, QTime(12, 0, 30));
    const QImage before = w.clock->surface();
    QCOMPARE(w.paintsAfter([&] { same(*w.clock); }), 0);
    QCOMPARE(w.paintsAfter([&] { changed(*w.clock); }), 1);
    QVERIFY(w.clock->surface() != before);
}

void tst_AnaClock::outOfResourcesPaintsDirectly()
{
    const QImage expected = paintedAt(QTime(10, 10, 30));
    ClockWindow w;
    QVERIFY(w.exposed);
    TBitmap::setResourcesExhausted(true);
    paintAt(w, QTime(10, 10, 30));
    QCOMPARE(w.clock->surface(), expected);
}

void tst_AnaClock::onTimerFollowsEachTick()
{
    ClockWindow w;
    QSignalSpy spy(w.clock, &TAnalogClock::OnTimer);
    w.clock->TimerTick();
    QCOMPARE(spy.count(), 1);
    w.clock->setInterval(10);
    QVERIFY(spy.wait(2000));
    QCOMPARE(spy.last().first().value<TAnalogClock*>(), w.clock);
}

QTEST_MAIN(tst_AnaClock)
#include "tst_anaclock.moc"
