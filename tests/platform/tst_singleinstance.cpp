// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/SingleInstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

class tst_SingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondCopyReachesFirst();
    void foldersAreApart();
    void endedHolderBlocksNothing();
};

// The later copy waits for the first one's answer, which comes from the
// event loop: it runs on a thread of its own here.
void tst_SingleInstance::secondCopyReachesFirst()
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QVERIFY(first.holdsFolder());
    QVERIFY(!first.runsElsewhere());
    first.listen();
    QSignalSpy asked(&first, &SingleInstance::anotherStarted);

    // Another path to the same folder is the same folder.
    const QString alias = dir.filePath("alias");
    QVERIFY(QFile::link(dir.path(), alias));
    std::atomic<int> answer{0};
    std::thread second([&] {
        SingleInstance later(alias);
        answer = later.runsElsewhere() && !later.holdsFolder() ? 1 : 2;
    });
    QTRY_VERIFY(answer != 0);
    second.join();
    QCOMPARE(answer.load(), 1);
    QCOMPARE(asked.size(), 1);
}

void tst_SingleInstance::foldersAreApart()
{
    QTemporaryDir one, two;
    SingleInstance first(one.path());
    SingleInstance other(two.path());
    QVERIFY(first.holdsFolder());
    QVERIFY(other.holdsFolder());
}

// Closing the socket is what the kernel does for a copy that crashed.
void tst_SingleInstance::endedHolderBlocksNothing()
{
    QTemporaryDir dir;
    {
        SingleInstance crashed(dir.path());
        QVERIFY(crashed.holdsFolder());
    }
    SingleInstance next(dir.path());
    QVERIFY(next.holdsFolder());
    QVERIFY(!next.runsElsewhere());
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
