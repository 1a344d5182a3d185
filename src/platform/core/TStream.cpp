#include "platform/core/TStream.h"

#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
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
        m_file = std::make_unique<QFile>(fileName);
        if (!m_file->open(QIODevice::ReadOnly))
            throw EFOpenError(fileName, m_file->errorString());
    } else {
        // Never through a link into a device or a FIFO: the save would put a
        // file in its place.
        struct stat st {};
        if (::stat(QFile::encodeName(fileName).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            throw EFCreateError(fileName, notARegularFile(st.st_mode));
        m_file = std::make_unique<QSaveFile>(fileName);
        if (!m_file->open(QIODevice::WriteOnly))
            throw EFCreateError(fileName, whyNotWritable(fileName, m_file->errorString()));
    }
}

// QSaveFile discards its temporary file when it goes without a commit.
TFileStream::~TFileStream() = default;

int TFileStream::read(void* buffer, int count)
{
    if (count <= 0)
        return 0;
    const qint64 n = m_file->read(static_cast<char*>(buffer), count);
    return n > 0 ? int(n) : 0;
}

// Straight to the temporary file's descriptor, so that a failure keeps the
// system's reason (Qt's buffer reports "Unknown error" for a full disk).
int TFileStream::write(const void* buffer, int count)
{
    if (count <= 0)
        return 0;
    if (!qobject_cast<QSaveFile*>(m_file.get())) {
        m_writeErrno = EBADF;
        return 0;
    }
    const char* p = static_cast<const char*>(buffer);
    int done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_file->handle(), p + done, size_t(count - done));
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
void keepOwnerAndMode(int fd, const QString& fileName)
{
    struct stat old {};
    if (::stat(QFile::encodeName(fileName).constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // Neither: the file stays the process's own.
    }
    ::fchmod(fd, old.st_mode & 07777);
}
} // namespace

FileStamp TFileStream::commit()
{
    auto* file = qobject_cast<QSaveFile*>(m_file.get());
    if (!file) // opened for reading: nothing to put in place
        return {};
    if (m_writeErrno == 0 && ::fsync(file->handle()) != 0)
        m_writeErrno = errno;
    if (m_writeErrno != 0) {
        file->cancelWriting();
        throw EWriteError(m_fileName, systemReason(m_writeErrno));
    }
    keepOwnerAndMode(file->handle(), m_fileName);
    const FileStamp stamp = fileStamp(file->handle());
    if (!file->commit())
        throw EWriteError(m_fileName, whyNotWritable(m_fileName, file->errorString()));
    syncDirectoryOf(m_fileName);
    return stamp;
}
