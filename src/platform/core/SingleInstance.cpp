// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/SingleInstance.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int RetryPauseMs = 10; // the holder may be between its lock and its listen

// A folder that is the user's and closed to everyone else, or the reason
// it is not.
QString whyNotPrivate(const QByteArray& path, bool followLink)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return systemReason(errno);
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!stated)
        return systemReason(errno);
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate("SingleInstance", "%1 belongs to another user").arg(QFile::decodeName(path));
    if ((st.st_mode & 077) != 0)
        return QCoreApplication::translate("SingleInstance", "others may enter %1").arg(QFile::decodeName(path));
    return {};
}

// base/pinnote, made 0700 when missing, when it is private.
QString privateSubfolder(const QString& base, QString* why)
{
    const QString folder = QDir::cleanPath(base + QStringLiteral("/pinnote"));
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *why = QCoreApplication::translate("SingleInstance", "cannot create %1: %2").arg(folder, systemReason(errno));
        return {};
    }
    *why = whyNotPrivate(path, false);
    return why->isEmpty() ? folder : QString();
}

// The ids of the process at the other end of a socket.
bool peerOf(int fd, ucred& peer)
{
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0;
}

struct Asked {
    bool answered = false;
    qint64 pid = 0;
};

// Reaches the holder's socket and asks it to come to the front; waits for
// its answer until the deadline.
Asked ask(const sockaddr_un& address, socklen_t size, Clock::time_point deadline)
{
    Asked asked;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return asked;
    // Non-blocking: a holder whose queue is full (it never accepts) makes
    // this fail at once rather than wait.
    ucred peer{};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 && peerOf(fd, peer)) {
        asked.pid = peer.pid;
        const char request = 'R';
        // Only the user's own copy is asked.
        if (peer.uid == ::getuid() && ::send(fd, &request, 1, MSG_NOSIGNAL) == 1) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd p{fd, POLLIN, 0};
            char answer = 0;
            asked.answered = ::poll(&p, 1, int(std::max<qint64>(0, left.count()))) == 1
                && ::recv(fd, &answer, 1, 0) == 1 && answer == 'A';
        }
    }
    ::close(fd);
    return asked;
}

qint64 pidInLockFile(int fd)
{
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    return n > 0 ? QByteArray(text, qsizetype(n)).trimmed().toLongLong() : 0;
}

void writePid(int fd)
{
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.constData(), size_t(pid.size()), 0) != pid.size()) {
        // Only the message of a copy that finds this one hung names it.
    }
}

} // namespace

QString SingleInstance::claimFolder(QString* why)
{
    QString reason;
    // The runtime folder is the user's own, closed to others, by its
    // definition; it is checked all the same, as it comes from the
    // environment.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) {
        reason = whyNotPrivate(QFile::encodeName(runtime), true);
        if (reason.isEmpty()) {
            const QString folder = privateSubfolder(runtime, &reason);
            if (!folder.isEmpty())
                return folder;
        }
    }
    // Without one, a folder of the user's own in the cache. A relative
    // XDG_CACHE_HOME is invalid and ignored, as the base directory rules ask.
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString base = QDir::isAbsolutePath(cache) ? cache : QDir::homePath() + QStringLiteral("/.cache");
    QDir().mkpath(base);
    const QString folder = privateSubfolder(base, &reason);
    if (folder.isEmpty() && why)
        *why = reason;
    return folder;
}

QString SingleInstance::claimPath(const QString& folder)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return {};
    const QString claims = claimFolder();
    if (claims.isEmpty())
        return {};
    return claims + QStringLiteral("/%1-%2").arg(quint64(st.st_dev), 0, 16).arg(quint64(st.st_ino), 0, 16);
}

QString SingleInstance::message() const
{
    return m_message ? tr(m_message).arg(m_messageArgs[0], m_messageArgs[1]) : QString();
}

SingleInstance::SingleInstance(const QString& folder, QObject* parent) : QObject(parent)
{
    const QString where = absolutePath(folder);
    const auto unguarded = [&](const QString& why) {
        m_message = QT_TR_NOOP("Cannot claim %1 for this PinNote alone (%2); another copy may run there too.");
        m_messageArgs[0] = where;
        m_messageArgs[1] = why;
    };
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) {
        unguarded(systemReason(errno));
        return;
    }
    QString why;
    const QString claims = claimFolder(&why);
    if (claims.isEmpty()) {
        unguarded(why);
        return;
    }
    const QString path = claims + QStringLiteral("/%1-%2").arg(quint64(st.st_dev), 0, 16).arg(quint64(st.st_ino), 0, 16);
    const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
    m_socketPath = QFile::encodeName(path + QStringLiteral(".sock"));
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFd < 0) {
        unguarded(systemReason(errno));
        return;
    }

    // A socket's name has room for 107 bytes; a longer path is reached
    // through the folder's descriptor.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    int folderFd = -1;
    QByteArray name = m_socketPath;
    if (size_t(name.size()) >= sizeof address.sun_path) {
        folderFd = ::open(QFile::encodeName(claims).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        name = "/proc/self/fd/" + QByteArray::number(folderFd) + '/' + m_socketPath.mid(m_socketPath.lastIndexOf('/') + 1);
    }
    if (size_t(name.size()) >= sizeof address.sun_path) {
        if (folderFd >= 0)
            ::close(folderFd);
        ::close(std::exchange(m_lockFd, -1));
        unguarded(systemReason(ENAMETOOLONG));
        return;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()) + 1);

    const auto deadline = Clock::now() + std::chrono::milliseconds(AnswerWaitMs);
    for (;;) {
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
            writePid(m_lockFd);
            // A socket left by a copy that crashed.
            ::unlink(m_socketPath.constData());
            m_claim = Claim::Held;
            m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (m_fd >= 0 && (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), size) != 0 || ::listen(m_fd, 8) != 0)) {
                // The folder is still this copy's; a later one is told that
                // it does not answer.
                ::close(m_fd);
                m_fd = -1;
            }
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            unguarded(systemReason(errno));
            break;
        }
        const Asked asked = ask(address, size, deadline);
        if (asked.pid != 0)
            m_holderPid = asked.pid;
        if (asked.answered) {
            m_claim = Claim::Elsewhere;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            if (m_holderPid == 0)
                m_holderPid = pidInLockFile(m_lockFd);
            m_claim = Claim::NoAnswer;
            const QString process = m_holderPid != 0 ? QString::number(m_holderPid) : QStringLiteral("unknown");
            m_message = QT_TR_NOOP("Another PinNote (process %1) holds the notes folder %2 but does not "
                                   "answer. This one ends and touches no file.");
            m_messageArgs[0] = process;
            m_messageArgs[1] = where;
            break;
        }
        ::poll(nullptr, 0, int(std::min<qint64>(RetryPauseMs, left)));
    }
    if (folderFd >= 0)
        ::close(folderFd);
    if (m_claim != Claim::Held) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // The socket's name goes before the lock: once the lock is free, the
    // name may be the next holder's.
    if (m_lockFd >= 0) {
        ::unlink(m_socketPath.constData());
        ::close(m_lockFd);
    }
}

void SingleInstance::listen()
{
    if (m_fd < 0 || m_notifier)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::accept);
}

void SingleInstance::accept()
{
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;
        const char answer = 'A';
        ucred peer{};
        const bool ours = peerOf(client, peer) && peer.uid == ::getuid()
            && ::send(client, &answer, 1, MSG_NOSIGNAL) == 1;
        ::close(client);
        if (ours)
            Q_EMIT anotherStarted();
    }
}
