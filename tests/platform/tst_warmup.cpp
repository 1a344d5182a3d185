// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/WarmUp.h"

#include <QTest>

#include <atomic>
#include <sched.h>

class tst_WarmUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsOffTheCallersCore_data();
    void runsOffTheCallersCore();
};

namespace {
// Holds the calling thread to some of its cores for a test's time.
class Held {
public:
    explicit Held(int cores)
    {
        sched_getaffinity(0, sizeof m_saved, &m_saved);
        CPU_ZERO(&m_held);
        for (int c = 0; c < CPU_SETSIZE && CPU_COUNT(&m_held) < cores; ++c)
            if (CPU_ISSET(c, &m_saved))
                CPU_SET(c, &m_held);
        sched_setaffinity(0, sizeof m_held, &m_held);
    }
    ~Held() { sched_setaffinity(0, sizeof m_saved, &m_saved); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    const cpu_set_t& cores() const { return m_held; }

private:
    cpu_set_t m_saved;
    cpu_set_t m_held;
};
} // namespace

void tst_WarmUp::runsOffTheCallersCore_data()
{
    QTest::addColumn<int>("cores");
    QTest::newRow("one core: nothing is done ahead") << 1;
    QTest::newRow("two cores") << 2;
    QTest::newRow("four cores") << 4;
}

// A warm-up started on the core its maker runs on would only take turns
// with it there.
void tst_WarmUp::runsOffTheCallersCore()
{
    QFETCH(int, cores);
    cpu_set_t all;
    sched_getaffinity(0, sizeof all, &all);
    if (CPU_COUNT(&all) < cores)
        QSKIP("this machine lets the test run on fewer cores");
    const Held held(cores);
    std::atomic<bool> ran {false};
    cpu_set_t taskCores;
    CPU_ZERO(&taskCores);
    int taskCore = -1;
    const int callerCore = sched_getcpu();
    WarmUp warmUp([&] {
        sched_getaffinity(0, sizeof taskCores, &taskCores);
        taskCore = sched_getcpu();
        ran = true;
    });
    const bool stayed = sched_getcpu() == callerCore;
    warmUp.wait();
    QCOMPARE(ran.load(), cores > 1);
    if (cores == 1)
        return;
    // The caller may move while the task is started: then the task is kept
    // off the core the caller was on when it looked.
    QCOMPARE(CPU_COUNT(&taskCores), cores - 1);
    QVERIFY(CPU_ISSET(taskCore, &taskCores));
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &taskCores))
            QVERIFY(CPU_ISSET(c, &held.cores()));
    if (stayed)
        QVERIFY(!CPU_ISSET(callerCore, &taskCores));
    // The caller's own cores are as they were.
    cpu_set_t now;
    sched_getaffinity(0, sizeof now, &now);
    QVERIFY(CPU_EQUAL(&now, &held.cores()));
}

QTEST_GUILESS_MAIN(tst_WarmUp)
#include "tst_warmup.moc"
