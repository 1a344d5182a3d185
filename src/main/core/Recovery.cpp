// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/Recovery.h"

#include "platform/core/Errors.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr qsizetype MaxFolderPart = 120; // keeps the name well under NAME_MAX
// Far above any page a person types, and a leftover is read whole.
constexpr qsizetype MaxLeftoverBytes = qsizetype(256) << 20;

void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The bytes to a fresh temporary file in the folder, flushed; returns its
// path. Throws EWriteError (and removes it) when the disk refuses them.
QByteArray writeTemporary(const QByteArray& folder, const QByteArray& bytes, const QString& target)
{
    QByteArray path = folder + "/.rescue-XXXXXX";
    const int fd = createPrivateFile(path);
    if (fd < 0)
        throw EFCreateError(QFile::decodeName(path), systemReason(errno));
    int error = 0;
    for (qsizetype done = 0; done < bytes.size() && error == 0;) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = ENOSPC;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(path.constData());
        throw EWriteError(target, systemReason(error));
    }
    return path;
}

QString makeFolder()
{
    const QString folder = recoveryFolder();
    // Parents as any program makes them; the folder itself private.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        throw EFCreateError(folder, systemReason(errno));
    // Another user's link would lead the rescued notes where that user
    // can take them.
    if (leadsThroughForeignLink(folder))
        throw EFCreateError(folder, foreignLinkReason());
    if (!QFileInfo(folder).isDir())
        throw EFCreateError(folder, systemReason(ENOTDIR));
    return folder;
}

} // namespace

QString recoveryFolder()
{
    // A relative XDG_STATE_HOME is invalid and ignored, as the base
    // directory rules ask.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/pinnote"));
}

QString recoveryFileName(const QString& pageFileName, const QDateTime& when)
{
    const QFileInfo page(pageFileName);
    QString folder = QDir::cleanPath(page.absolutePath());
    folder.replace(QLatin1Char('/'), QLatin1Char('_'));
    while (folder.startsWith(QLatin1Char('_')))
        folder.remove(0, 1);
    if (folder.size() > MaxFolderPart)
        folder = folder.right(MaxFolderPart); // the most telling end
    QString name = page.completeBaseName();
    if (!folder.isEmpty())
        name += QLatin1Char('_') + folder;
    name += QLatin1Char('_') + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = page.suffix();
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

QString writeRecoveryFile(const QByteArray& bytes, const QString& pageFileName, const QDateTime& when)
{
    const QString folder = makeFolder();
    const QByteArray folderBytes = QFile::encodeName(folder);
    const QByteArray temporary = writeTemporary(folderBytes, bytes, pageFileName);
    const QString name = recoveryFileName(pageFileName, when);
    const QFileInfo parts(name);
    for (int n = 1;; ++n) {
        QString candidate = name;
        if (n > 1)
            candidate = parts.completeBaseName() + QStringLiteral("-%1").arg(n)
                + (parts.suffix().isEmpty() ? QString() : QLatin1Char('.') + parts.suffix());
        const QString path = folder + QLatin1Char('/') + candidate;
        const QByteArray target = QFile::encodeName(path);
        // A hard link never replaces a file that is there.
        if (::link(temporary.constData(), target.constData()) == 0) {
            ::unlink(temporary.constData());
            syncFolder(folderBytes);
            return path;
        }
        const int error = errno;
        if (error == EEXIST)
            continue;
        // A file system without hard links: a rename onto a free name.
        if ((error == EPERM || error == EOPNOTSUPP || error == EXDEV) && !QFileInfo::exists(path)
            && ::rename(temporary.constData(), target.constData()) == 0) {
            syncFolder(folderBytes);
            return path;
        }
        ::unlink(temporary.constData());
        throw EFCreateError(path, systemReason(error));
    }
}

QString moveToRecovery(const QString& fileName, const QDateTime& when)
{
    const QString folder = makeFolder();
    const QByteArray from = QFile::encodeName(fileName);
    const FileStamp before = fileStamp(fileName);
    if (!before.regular)
        throw EFOpenError(absolutePath(fileName), systemReason(before.exists ? EINVAL : ENOENT));
    const QFileInfo parts(recoveryFileName(absolutePath(fileName), when));
    for (int n = 1;; ++n) {
        QString candidate = parts.fileName();
        if (n > 1)
            candidate = parts.completeBaseName() + QStringLiteral("-%1").arg(n)
                + (parts.suffix().isEmpty() ? QString() : QLatin1Char('.') + parts.suffix());
        const QString path = folder + QLatin1Char('/') + candidate;
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(path).constData(), RENAME_NOREPLACE)
            == 0) {
            syncFolder(QFile::encodeName(folder));
            return path;
        }
        if (errno == EEXIST)
            continue;
        if (errno != EXDEV)
            throw EFCreateError(path, systemReason(errno));
        break;
    }
    // Another file system: a copy, then the original, if nobody changed it
    // meanwhile.
    const FileContents contents = readRegularFile(fileName, MaxLeftoverBytes);
    if (!contents.complete || contents.stamp != before)
        throw EFOpenError(absolutePath(fileName), systemReason(EBUSY));
    const QString path = writeRecoveryFile(contents.bytes, absolutePath(fileName), when);
    if (fileStamp(fileName) == before)
        ::unlink(from.constData());
    return path;
}

QString writeRecoveryFile(const TStringList& lines, const QString& pageFileName, const QDateTime& when)
{
    return writeRecoveryFile(pageFileBytes(lines), pageFileName, when);
}

namespace {
// The page whose save left this temporary name (the page's name, a dot and
// six letters or digits), or -1. Matched by hand: a regular expression
// engine would cost every start-up more memory than the whole check.
qsizetype temporaryNameOwner(const QString& name, const QStringList& pageNames)
{
    const qsizetype dot = name.size() - 7;
    if (dot < 1 || name.at(dot) != u'.')
        return -1;
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return -1;
    }
    return pageNames.indexOf(QStringView(name).left(dot));
}
} // namespace

LeftoverSaves clearLeftoverSaves(const QStringList& pageFileNames, const QDateTime& when)
{
    LeftoverSaves result;
    if (pageFileNames.isEmpty())
        return result;
    const QDir folder = QFileInfo(pageFileNames.first()).absoluteDir();
    QStringList pages;
    for (const QString& page : pageFileNames)
        pages.append(QFileInfo(page).fileName());
    // Read straight from the system: QDir's listing makes and sorts an entry
    // for every name, and this runs on every start before the window shows.
    QList<std::pair<QString, qsizetype>> leftovers;
    if (DIR* dir = ::opendir(QFile::encodeName(folder.path()).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_type == DT_DIR)
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            const qsizetype owner = temporaryNameOwner(name, pages);
            if (owner >= 0)
                leftovers.append({name, owner});
        }
        ::closedir(dir);
    }
    std::sort(leftovers.begin(), leftovers.end());
    for (const auto& [name, owner] : leftovers) {
        const QString path = folder.filePath(name);
        const QString page = folder.filePath(pages.at(owner));
        // Only a regular file of that name: a leftover is never a link of
        // PinNote's making, and the open follows no other user's link
        // should the name change after this look.
        if (QFileInfo(path).isSymLink() || !fileStamp(path).regular)
            continue;
        FileContents leftover;
        try {
            leftover = readRegularFile(path, MaxLeftoverBytes);
        } catch (const Exception& e) {
            result.failures.append(e.message());
            continue;
        }
        if (!leftover.complete)
            continue; // too big to be a save of a page: left where it is
        const QByteArray& bytes = leftover.bytes;
        QByteArray pageBytes;
        try {
            pageBytes = readRegularFile(page, MaxLeftoverBytes).bytes;
        } catch (const Exception&) {
            // No page to compare with: the leftover is other text.
        }
        if (bytes != pageBytes) {
            try {
                result.rescued.append(writeRecoveryFile(bytes, page, when));
            } catch (const Exception& e) {
                result.failures.append(e.message());
                continue;
            }
        }
        if (::unlink(QFile::encodeName(path).constData()) != 0) {
            result.failures.append(
                QCoreApplication::translate("Errors", "Cannot remove file %1: %2").arg(path, systemReason(errno)));
            continue;
        }
        if (bytes == pageBytes)
            result.removed.append(path);
    }
    return result;
}
