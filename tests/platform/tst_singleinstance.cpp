// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "OtherUser.h"

#include "platform/core/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstring>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <vector>

namespace {

int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A socket at a path (or, with a leading NUL, an abstract name), bound and
// perhaps listening, but never accepting: what a copy that hangs holds, or
// what a squatter puts in the way.
int squatSocket(const QByteArray& name, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || (listening && ::listen(fd, 8) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The lock of a claim, taken and marked with this process's id.
int holdLock(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return -1;
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    return ::write(fd, pid.constData(), size_t(pid.size())) == pid.size() ? fd : -1;
}

QString keyOf(const QString& folder)
{
    struct stat st {};
    ::stat(QFile::encodeName(folder).constData(), &st);
    return QStringLiteral("%1-%2").arg(quint64(st.st_dev), 0, 16).arg(quint64(st.st_ino), 0, 16);
}

class Fds {
public:
    ~Fds()
    {
        for (const int fd : m_fds)
            ::close(fd);
    }
    bool add(int fd)
    {
        if (fd >= 0)
            m_fds.push_back(fd);
        return fd >= 0;
    }

private:
    std::vector<int> m_fds;
};

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void secondCopyReachesFirst();
    void foldersAreApart();
    void claimLivesInAPrivateFolder_data();
    void claimLivesInAPrivateFolder();
    void holderThatDoesNotAnswer_data();
    void holderThatDoesNotAnswer();
    void anotherUsersSquatTakesNothing_data();
    void anotherUsersSquatTakesNothing();

private:
    std::optional<QTemporaryDir> m_runtime;
    std::optional<QTemporaryDir> m_cache;
};

// The claims go to folders of the test's own.
void tst_SingleInstance::init()
{
    m_runtime.emplace();
    m_cache.emplace();
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache->path()));
}

void tst_SingleInstance::cleanup()
{
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_CACHE_HOME");
    m_runtime.reset();
    m_cache.reset();
}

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

void tst_SingleInstance::claimLivesInAPrivateFolder_data()
{
    QTest::addColumn<QString>("runtime"); // what $XDG_RUNTIME_DIR is
    QTest::addColumn<QString>("where");   // where the claim goes: "runtime" or "cache"
    QTest::newRow("the user's own runtime folder") << "private" << "runtime";
    QTest::newRow("no runtime folder") << "unset" << "cache";
    QTest::newRow("a runtime folder others may enter") << "open" << "cache";
    QTest::newRow("a runtime folder that is no folder") << "file" << "cache";
}

void tst_SingleInstance::claimLivesInAPrivateFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, where);
    if (runtime == "unset")
        qunsetenv("XDG_RUNTIME_DIR");
    else if (runtime == "open")
        QVERIFY(openToOthers(m_runtime->path()));
    else if (runtime == "file")
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->filePath("file")));
    if (runtime == "file") {
        QFile f(m_runtime->filePath("file"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
    const QString folder = (where == "runtime" ? *m_runtime : *m_cache).filePath("pinnote");
    {
        SingleInstance first(dir.path());
        QVERIFY(first.holdsFolder());
        QCOMPARE(SingleInstance::claimPath(dir.path()), folder + "/" + keyOf(dir.path()));
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + "/" + keyOf(dir.path()) + ".lock"), 0600);
        QVERIFY(QFileInfo(folder + "/" + keyOf(dir.path()) + ".sock").exists());
    }
    // An ended copy leaves nothing in the way; closing the socket and the
    // lock is also what the kernel does for a copy that crashed.
    SingleInstance next(dir.path());
    QVERIFY(next.holdsFolder());
}

void tst_SingleInstance::holderThatDoesNotAnswer_data()
{
    QTest::addColumn<bool>("locked");    // a process holds the lock
    QTest::addColumn<QString>("socket"); // "none", "bound" or "listening"
    QTest::addColumn<bool>("held");      // the new copy holds the folder; else it is told of no answer
    QTest::newRow("a copy that crashed left its socket") << false << "bound" << true;
    QTest::newRow("a copy that hangs") << true << "listening" << false;
    QTest::newRow("a copy that hangs before it listens") << true << "bound" << false;
    QTest::newRow("a copy that hangs before its socket") << true << "none" << false;
}

// A copy that holds the folder but never answers keeps the next one
// waiting about a second, no longer; that one ends, and says which folder
// and which process. A copy that is gone leaves nothing in the way.
void tst_SingleInstance::holderThatDoesNotAnswer()
{
    QFETCH(bool, locked);
    QFETCH(QString, socket);
    QFETCH(bool, held);
    QTemporaryDir dir;
    const QString path = SingleInstance::claimPath(dir.path());
    QVERIFY(!path.isEmpty());
    Fds fds;
    if (locked)
        QVERIFY(fds.add(holdLock(QFile::encodeName(path + ".lock"))));
    if (socket != "none")
        QVERIFY(fds.add(squatSocket(QFile::encodeName(path + ".sock"), socket == "listening")));

    QElapsedTimer clock;
    clock.start();
    SingleInstance next(dir.path());
    const qint64 waited = clock.elapsed();
    if (held) {
        QVERIFY(next.holdsFolder());
        return;
    }
    QCOMPARE(next.claim(), SingleInstance::Claim::NoAnswer);
    QCOMPARE(next.holderPid(), qint64(::getpid()));
    QCOMPARE(next.message(), QStringLiteral("Another PinNote (process %1) holds the notes folder %2 but does not "
                                            "answer. This one ends and touches no file.")
                                 .arg(::getpid())
                                 .arg(dir.path()));
    // Waited for the answer, and bounded: a second by design, here with
    // room for a loaded machine.
    QVERIFY2(waited >= SingleInstance::AnswerWaitMs - 50, qPrintable(QString::number(waited)));
    QVERIFY2(waited < 3 * SingleInstance::AnswerWaitMs, qPrintable(QString::number(waited)));
}

void tst_SingleInstance::anotherUsersSquatTakesNothing_data()
{
    QTest::addColumn<QString>("where");   // "abstract": the socket name anyone can compute; "shared runtime"
    QTest::addColumn<bool>("listening"); // else bound only
    QTest::newRow("the folder's abstract name, listening") << "abstract" << true;
    QTest::newRow("the folder's abstract name, bound only") << "abstract" << false;
    QTest::newRow("a shared runtime folder, listening") << "shared runtime" << true;
    QTest::newRow("a shared runtime folder, bound only") << "shared runtime" << false;
}

// Another user can take a socket name that anyone can compute, or make a
// claim in a runtime folder that is not the user's. Neither holds the
// folder against the user, nor keeps the start waiting.
void tst_SingleInstance::anotherUsersSquatTakesNothing()
{
    QFETCH(QString, where);
    QFETCH(bool, listening);
    if (!canActAsOtherUser())
        QSKIP("needs root, to act as another user");
    QTemporaryDir dir;
    const QString key = keyOf(dir.path());
    Fds fds;
    if (where == "shared runtime") {
        QVERIFY(makeSharedFolder(m_runtime->path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
    }
    {
        AsOtherUser other;
        QVERIFY(other.ok());
        if (where == "abstract") {
            // As the name was made: the user's id, the folder's device and inode.
            const QByteArray name = '\0' + QByteArrayLiteral("pinnote/") + QByteArray::number(::getuid()) + '/'
                + key.toLatin1().replace('-', ':');
            QVERIFY(fds.add(squatSocket(name, listening)));
        } else {
            const QString claims = m_runtime->filePath("pinnote");
            QVERIFY(QDir().mkdir(claims));
            QVERIFY(QFile::setPermissions(claims, QFileDevice::Permissions(0x7777)));
            QVERIFY(fds.add(holdLock(QFile::encodeName(claims + "/" + key + ".lock"))));
            QVERIFY(fds.add(squatSocket(QFile::encodeName(claims + "/" + key + ".sock"), listening)));
        }
    }
    QElapsedTimer clock;
    clock.start();
    SingleInstance copy(dir.path());
    QVERIFY(copy.holdsFolder());
    QVERIFY2(clock.elapsed() < SingleInstance::AnswerWaitMs / 2, qPrintable(QString::number(clock.elapsed())));
    if (where == "shared runtime")
        QCOMPARE(SingleInstance::claimFolder(), m_cache->filePath("pinnote"));
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
