// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/TStream.h"

#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int TMemoryStream::read(void* buffer, int count)
{
    const qsizetype available = std::max<qsizetype>(0, m_bytes.size() - m_position);
    const int n = int(std::clamp<qsizetype>(count, 0, available));
    if (n > 0)
        std::memcpy(buffer, m_bytes.constData() + m_position, size_t(n));
    m_position += n;
    return n;
}

int TMemoryStream::write(const void* buffer, int count)
{
    if (count <= 0)
        return 0;
    if (m_position + count > m_bytes.size())
        m_bytes.resize(m_position + count);
    std::memcpy(m_bytes.data() + m_position, buffer, size_t(count));
    m_position += count;
    return count;
}

void TMemoryStream::setPosition(qsizetype position)
{
    m_position = std::clamp<qsizetype>(position, 0, m_bytes.size());
}

namespace {
// Why a file can't be written where it is: the system's words for the file
// itself when it exists, else for its folder.
QString whyNotWritable(const QString& fileName, const QString& fallback)
{
    const QFileInfo info(fileName);
    const QByteArray path = QFile::encodeName(info.exists() ? info.absoluteFilePath() : info.absolutePath());
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return systemReason(errno);
    return fallback;
}
} // namespace

TFileStream::TFileStream(const QString& fileName, Mode mode) : m_fileName(fileName)
{
    if (mode == fmOpenRead) {
        QString why;
        m_readFd = openRegularFile(fileName, O_RDONLY, &why);
        if (m_readFd < 0)
            throw EFOpenError(fileName, why);
        return;
    }
    // Never through another user's link, nor through a link into a device
    // or a FIFO: the save would put a file in its place. The user's own
    // link is written through.
    QString why;
    m_targetPath = saveTarget(fileName, &why);
    if (m_targetPath.isEmpty())
        throw EFCreateError(fileName, why);
    // A file the user made read-only stays unwritten, as with any editor.
    if (::faccessat(AT_FDCWD, m_targetPath.constData(), F_OK, 0) == 0
        && ::faccessat(AT_FDCWD, m_targetPath.constData(), W_OK, AT_EACCESS) != 0)
        throw EFCreateError(fileName, systemReason(errno));
    // A link swapped in since the look above is replaced by the rename,
    // never written through: the target is checked again at the commit.
    // The same folder, so that the rename is atomic; the name's six letters
    // are what the start-up sweep of interrupted saves looks for.
    m_tempPath = m_targetPath + ".XXXXXX";
    m_fd = createPrivateFile(m_tempPath);
    if (m_fd < 0) {
        const int error = errno;
        throw EFCreateError(fileName, whyNotWritable(fileName, systemReason(error)));
    }
}

TFileStream::~TFileStream()
{
    if (m_readFd >= 0)
        ::close(m_readFd);
    if (m_fd >= 0) { // never committed: the old file stays as it was
        ::close(m_fd);
        ::unlink(m_tempPath.constData());
    }
}

int TFileStream::read(void* buffer, int count)
{
    if (count <= 0 || m_readFd < 0)
        return 0;
    // Up to count bytes, as a file stream delivers them: a short read only
    // at the end of the file.
    int done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_readFd, static_cast<char*>(buffer) + done, size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += int(n);
    }
    return done;
}

// Straight to the temporary file's descriptor, so that a failure keeps the
// system's reason (Qt's buffer reports "Unknown error" for a full disk).
int TFileStream::write(const void* buffer, int count)
{
    if (count <= 0)
        return 0;
    if (m_fd < 0) {
        m_writeErrno = EBADF;
        return 0;
    }
    const char* p = static_cast<const char*>(buffer);
    int done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, p + done, size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_writeErrno = n < 0 ? errno : ENOSPC;
            break;
        }
        done += int(n);
    }
    return done;
}

namespace {
// After the rename, so that the new name survives a crash as well.
void syncDirectoryOf(const QString& fileName)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A save by root leaves a user's file the user's, and a read-only file
// stays read-only. Where the process may not give the file away, it
// keeps what it may: the group, then the mode.
void keepOwnerAndMode(int fd, const QByteArray& fileName)
{
    // The name itself: a link put there since the stream was made is
    // replaced, and lends the new file nothing.
    struct stat old {};
    if (::lstat(fileName.constData(), &old) != 0 || !S_ISREG(old.st_mode)) {
        // A new file gets the mode any new file of the process gets, not
        // the temporary file's 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        return;
    }
    takeOwnerAndMode(fd, old);
}
} // namespace

FileStamp TFileStream::commit()
{
    if (m_fd < 0) // opened for reading: nothing to put in place
        return {};
    // The one flush of the data; the rename and the folder's flush follow.
    if (m_writeErrno == 0 && ::fsync(m_fd) != 0)
        m_writeErrno = errno;
    if (m_writeErrno != 0)
        throw EWriteError(m_fileName, systemReason(m_writeErrno)); // the destructor drops the temporary file
    keepOwnerAndMode(m_fd, m_targetPath);
    const FileStamp stamp = fileStamp(m_fd);
    const int closed = ::close(m_fd);
    const int closeErrno = errno;
    m_fd = -1;
    if (closed != 0 || ::rename(m_tempPath.constData(), m_targetPath.constData()) != 0) {
        const int error = closed != 0 ? closeErrno : errno;
        ::unlink(m_tempPath.constData());
        throw EWriteError(m_fileName, whyNotWritable(m_fileName, systemReason(error)));
    }
    syncDirectoryOf(QFile::decodeName(m_targetPath));
    return stamp;
}
