// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/Files.h"

#include "platform/core/Errors.h"
#include "platform/core/TStream.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

private:
    int m_fd;
};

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

QString linkAside(const QString& fileName, int& error)
{
    const QByteArray from = QFile::encodeName(fileName);
    // Following a symbolic link: the copy must be the text, not the link,
    // which the coming save writes through.
    return firstFreeBackup(fileName, error, [&](const QByteArray& to) {
        return ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    });
}

QString copyAside(const QString& fileName, int& error)
{
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly)) {
        error = EACCES;
        return {};
    }
    return firstFreeBackup(fileName, error, [&](const QByteArray& to) {
        if (nameTaken(to))
            return EEXIST;
        try {
            TFileStream copy(QFile::decodeName(to), TFileStream::fmCreate);
            char buffer[65536];
            source.seek(0);
            for (qint64 n; (n = source.read(buffer, sizeof buffer)) > 0;)
                copy.write(buffer, int(n));
            if (source.error() != QFileDevice::NoError)
                return EIO;
            copy.commit();
            return 0;
        } catch (const Exception&) {
            return EIO;
        }
    });
}

QString moveAside(const QString& fileName, int& error)
{
    const QByteArray from = QFile::encodeName(fileName);
    return firstFreeBackup(fileName, error, [&](const QByteArray& to) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL)
            return errno;
        // A file system that knows no "no replace": look first.
        if (nameTaken(to))
            return EEXIST;
        return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    });
}

} // namespace

QString notARegularFile(unsigned mode)
{
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    if (S_ISFIFO(mode))
        return QStringLiteral("Is a FIFO, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("Is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("Is a device, not a file");
    return QStringLiteral("Not a regular file");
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
    struct stat st {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return {};
    return stampOf(st);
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
    const QByteArray name = QFile::encodeName(fileName);
    // Looked at before it is opened: opening a device can have effects of
    // its own, and opening a FIFO waits for a writer.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        throw EFOpenError(fileName, systemReason(errno));
    if (!S_ISREG(st.st_mode))
        throw EFOpenError(fileName, notARegularFile(st.st_mode));
    Fd fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        throw EFOpenError(fileName, systemReason(errno));
    // Checked again on what was opened: the name may have changed meanwhile.
    if (!S_ISREG(st.st_mode))
        throw EFOpenError(fileName, notARegularFile(st.st_mode));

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
    const bool regular = ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode);
    QString kept;
    int error = 0;
    if (regular) {
        kept = linkAside(fileName, error);
        if (kept.isEmpty())
            kept = copyAside(fileName, error);
    }
    // What can't be linked or copied (a write-only file on a file system
    // without hard links, a FIFO, a device) is moved out of the way whole.
    if (kept.isEmpty())
        kept = moveAside(fileName, error);
    if (kept.isEmpty())
        throw EFCreateError(backupName(fileName, 0), systemReason(error));
    return kept;
}
