// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/Files.h"

#include "platform/core/Errors.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

FileStamp stampOf(const struct stat& st)
{
    FileStamp s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.device = std::uint64_t(st.st_dev);
    s.inode = std::uint64_t(st.st_ino);
    s.size = std::int64_t(st.st_size);
    s.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

std::function<void(const QByteArray&)>& privateFileObserver()
{
    static std::function<void(const QByteArray&)> f;
    return f;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The user's own link, or root's where only root could have put it: a
// folder of root's that nobody else may write.
bool followsLink(const struct stat& link, const QByteArray& folder)
{
    if (link.st_uid == ::geteuid())
        return true;
    if (link.st_uid != 0)
        return false;
    struct stat st {};
    return ::stat(folder.constData(), &st) == 0 && st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Where a name leads when only the links PinNote follows are followed.
struct Resolved {
    QByteArray path;    // the first name on the way that is no link
    struct stat st {};  // its lstat, or the refused link's
    bool exists = false;
    bool refused = false; // path is a link PinNote does not follow
    int error = 0;        // why the way could not be walked (not ENOENT)
};

Resolved resolve(const QByteArray& name)
{
    constexpr int MaxLinks = 40; // as the kernel's own limit
    Resolved r;
    r.path = name;
    for (int links = 0; links <= MaxLinks; ++links) {
        // The link itself, not what it leads to: its owner and its text
        // are read from the one object, whatever the name holds meanwhile.
        Fd at(::open(r.path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (at.get() < 0) {
            r.error = errno == ENOENT ? 0 : errno;
            return r;
        }
        if (::fstat(at.get(), &r.st) != 0) {
            r.error = errno;
            return r;
        }
        r.exists = true;
        if (!S_ISLNK(r.st.st_mode))
            return r;
        const QByteArray folder = folderOf(r.path);
        if (!followsLink(r.st, folder)) {
            r.refused = true;
            return r;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlinkat(at.get(), "", target, sizeof target);
        if (n <= 0 || n == ssize_t(sizeof target)) {
            r.error = n < 0 ? errno : ENAMETOOLONG;
            return r;
        }
        const QByteArray next(target, qsizetype(n));
        r.path = next.startsWith('/') ? next : folder + '/' + next;
        r.exists = false;
    }
    r.error = ELOOP;
    return r;
}

// The reason a resolved name can't be opened as a regular file, or empty.
QString refusal(const Resolved& r)
{
    if (r.refused)
        return foreignLinkReason();
    if (r.error != 0)
        return systemReason(r.error);
    if (!r.exists)
        return systemReason(ENOENT);
    if (!S_ISREG(r.st.st_mode))
        return notARegularFile(r.st.st_mode);
    return {};
}

QString backupName(const QString& fileName, int n)
{
    return n == 0 ? fileName + QStringLiteral(".BAK") : fileName + QStringLiteral(".BAK.%1").arg(n);
}

bool nameTaken(const QByteArray& name)
{
    struct stat st {};
    return ::lstat(name.constData(), &st) == 0 || errno != ENOENT;
}

// Tries the names in turn; attempt() returns 0 on success, else an errno.
// The last error goes to lastError.
template <class F> QString firstFreeBackup(const QString& fileName, int& lastError, F attempt)
{
    constexpr int MaxBackups = 10000;
    for (int n = 0; n < MaxBackups; ++n) {
        const QString name = backupName(fileName, n);
        lastError = attempt(QFile::encodeName(name));
        if (lastError == 0)
            return name;
        if (lastError != EEXIST)
            return {};
    }
    return {};
}

// Renames from to to unless to is taken; 0 or an errno.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system that knows no "no replace": look first.
    if (nameTaken(to))
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// A second name for the file itself, found where the links PinNote follows
// lead; the copy must be the text, not the link, which the coming save
// writes through.
QString linkAside(const QString& fileName, const QByteArray& file, int& error)
{
    return firstFreeBackup(fileName, error, [&](const QByteArray& to) {
        return ::linkat(AT_FDCWD, file.constData(), AT_FDCWD, to.constData(), 0) == 0 ? 0 : errno;
    });
}

// A copy, for where no second name can be made (a file system without hard
// links, a file on another one, a file the kernel won't let the process
// link). Written privately to a temporary name, flushed, given the file's
// owner and mode, and only then put under a free name.
QString copyAside(const QString& fileName, const QByteArray& file, int& error)
{
    QString why;
    const Fd source(openRegularFile(QFile::decodeName(file), O_RDONLY, &why));
    struct stat st {};
    if (source.get() < 0 || ::fstat(source.get(), &st) != 0) {
        error = EACCES;
        return {};
    }
    QByteArray temporary = QFile::encodeName(fileName) + ".XXXXXX";
    Fd copy(createPrivateFile(temporary));
    if (copy.get() < 0) {
        error = errno;
        return {};
    }
    error = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(source.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0)
                error = errno;
            break;
        }
        for (ssize_t done = 0; done < n && error == 0;) {
            const ssize_t w = ::write(copy.get(), buffer + done, size_t(n - done));
            if (w > 0)
                done += w;
            else if (w == 0)
                error = ENOSPC;
            else if (errno != EINTR)
                error = errno;
        }
        if (error != 0)
            break;
    }
    if (error == 0 && ::fsync(copy.get()) != 0)
        error = errno;
    if (error == 0)
        takeOwnerAndMode(copy.get(), st);
    if (::close(copy.release()) != 0 && error == 0)
        error = errno;
    QString kept;
    if (error == 0)
        kept = firstFreeBackup(fileName, error, [&](const QByteArray& to) { return renameNoReplace(temporary, to); });
    if (kept.isEmpty())
        ::unlink(temporary.constData());
    return kept;
}

QString moveAside(const QString& fileName, int& error)
{
    const QByteArray from = QFile::encodeName(fileName);
    return firstFreeBackup(fileName, error, [&](const QByteArray& to) { return renameNoReplace(from, to); });
}

} // namespace

QString foreignLinkReason() { return QCoreApplication::translate("Errors", "Is a link owned by another user"); }

bool leadsThroughForeignLink(const QString& fileName) { return resolve(QFile::encodeName(fileName)).refused; }

int openRegularFile(const QString& fileName, int flags, QString* why)
{
    const QByteArray name = QFile::encodeName(fileName);
    // A few tries: the name may change between the look and the open.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Looked at before it is opened: opening a device can have effects
        // of its own, and opening a FIFO waits for a writer.
        const Resolved r = resolve(name);
        if (QString reason = refusal(r); !reason.isEmpty()) {
            *why = reason;
            return -1;
        }
        Fd fd(::open(r.path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
        struct stat st {};
        if (fd.get() < 0 && errno != ELOOP && errno != ENOENT) {
            *why = systemReason(errno);
            return -1;
        }
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
            continue;
        // Checked again on what was opened: the name may have changed meanwhile.
        if (st.st_dev != r.st.st_dev || st.st_ino != r.st.st_ino)
            continue;
        if (!S_ISREG(st.st_mode)) {
            *why = notARegularFile(st.st_mode);
            return -1;
        }
        // Reads of a regular file never wait anyway; the flag only kept
        // the open from waiting.
        ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
        return fd.release();
    }
    *why = QCoreApplication::translate("Errors", "Changed while it was opened");
    return -1;
}

QByteArray saveTarget(const QString& fileName, QString* why)
{
    const QByteArray name = QFile::encodeName(fileName);
    const Resolved r = resolve(name);
    if (!r.exists && !r.refused)
        return name;
    if (QString reason = refusal(r); !reason.isEmpty()) {
        *why = reason;
        return {};
    }
    return r.path;
}

int createPrivateFile(QByteArray& pathTemplate)
{
    // mkostemp creates with O_EXCL, which no link passes, and mode 0600.
    const int fd = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    if (fd >= 0 && privateFileObserver())
        privateFileObserver()(pathTemplate);
    return fd;
}

void setPrivateFileObserver(std::function<void(const QByteArray&)> observer)
{
    privateFileObserver() = std::move(observer);
}

void takeOwnerAndMode(int fd, const struct stat& original)
{
    mode_t mode = original.st_mode & 07777;
    if (::fchown(fd, original.st_uid, original.st_gid) != 0 && ::fchown(fd, uid_t(-1), original.st_gid) != 0) {
        // Neither: the file stays the process's own, in the process's group,
        // to whose members the old file's group rights do not belong.
        mode &= ~mode_t(S_IRWXG | S_ISGID);
    }
    ::fchmod(fd, mode);
}

QString notARegularFile(unsigned mode)
{
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Errors", "Is a FIFO, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("Errors", "Is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Errors", "Is a device, not a file");
    return QCoreApplication::translate("Errors", "Not a regular file");
}

QString absolutePath(const QString& fileName)
{
    if (fileName.isEmpty() || QDir::isAbsolutePath(fileName))
        return QDir::cleanPath(fileName);
    QString folder = QDir::currentPath();
    if (folder.isEmpty()) {
        // getcwd fails once the folder is gone; the kernel still knows
        // where it was.
        char target[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/cwd", target, sizeof target);
        if (n <= 0 || n == ssize_t(sizeof target))
            return fileName;
        QByteArray path(target, qsizetype(n));
        const QByteArray gone = " (deleted)";
        if (path.endsWith(gone))
            path.chop(gone.size());
        folder = QFile::decodeName(path);
    }
    return QDir::cleanPath(folder + QLatin1Char('/') + fileName);
}

FileStamp fileStamp(const QString& fileName)
{
    const Resolved r = resolve(QFile::encodeName(fileName));
    if (!r.exists)
        return {};
    FileStamp s = stampOf(r.st);
    s.regular = s.regular && !r.refused;
    return s;
}

FileStamp fileStamp(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return stampOf(st);
}

FileContents readRegularFile(const QString& fileName, qsizetype maxBytes)
{
    QString why;
    const Fd fd(openRegularFile(fileName, O_RDONLY, &why));
    struct stat st {};
    if (fd.get() < 0)
        throw EFOpenError(fileName, why);
    if (::fstat(fd.get(), &st) != 0)
        throw EFOpenError(fileName, systemReason(errno));

    FileContents out;
    out.stamp = stampOf(st);
    out.bytes.resize(std::min<qsizetype>(maxBytes + 1, std::max<qsizetype>(st.st_size + 1, 4096)));
    qsizetype got = 0;
    while (got <= maxBytes) {
        if (got == out.bytes.size())
            out.bytes.resize(std::min<qsizetype>(maxBytes + 1, got * 2));
        const ssize_t n = ::read(fd.get(), out.bytes.data() + got, size_t(out.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EReadError(fileName, systemReason(errno));
        if (n == 0)
            break;
        got += n;
    }
    out.complete = got <= maxBytes;
    out.bytes.resize(std::min(got, maxBytes));
    return out;
}

QString keepAside(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return {};
    const Resolved r = resolve(name);
    const bool regular = !r.refused && r.exists && S_ISREG(r.st.st_mode);
    QString kept;
    int error = 0;
    if (regular) {
        kept = linkAside(fileName, r.path, error);
        if (kept.isEmpty())
            kept = copyAside(fileName, r.path, error);
    }
    // What can't be linked or copied (a write-only file on a file system
    // without hard links, a FIFO, a device, a link PinNote does not
    // follow) is moved out of the way whole.
    if (kept.isEmpty())
        kept = moveAside(fileName, error);
    if (kept.isEmpty())
        throw EFCreateError(backupName(fileName, 0), systemReason(error));
    return kept;
}
