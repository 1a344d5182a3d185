// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/DataFiles.h"

#include "platform/core/Files.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QStringList& overriddenDirs()
{
    static QStringList dirs;
    return dirs;
}

// A folder or a device under the name is not the file, and neither is a
// link PinNote does not follow.
bool isRegularFile(const QString& path) { return fileStamp(path).regular; }

} // namespace

QStringList projectDataDirs()
{
    if (!overriddenDirs().isEmpty())
        return overriddenDirs();
    QStringList dirs;
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    // Relative to the program first, so that a moved or staged install
    // finds its own files.
    if (!appDir.isEmpty())
        dirs.append(QDir::cleanPath(appDir + QStringLiteral("/../share/pinnote")));
#ifdef PINNOTE_DATA_DIR
    dirs.append(QStringLiteral(PINNOTE_DATA_DIR));
#endif
#if defined(PINNOTE_BUILD_DIR) && defined(PINNOTE_SOURCE_ASSETS)
    // The source tree only for a program that lies in its build tree: an
    // installed program never reads a folder of the machine it was built on.
    const QString buildDir = QDir::cleanPath(QStringLiteral(PINNOTE_BUILD_DIR));
    if (!appDir.isEmpty() && (appDir == buildDir || appDir.startsWith(buildDir + QLatin1Char('/'))))
        dirs.append(QStringLiteral(PINNOTE_SOURCE_ASSETS));
#endif
    dirs.removeDuplicates();
    return dirs;
}

void setProjectDataDirs(const QStringList& dirs) { overriddenDirs() = dirs; }

QString doubleDensityCopy(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    const QString base = suffix.isEmpty() ? file.fileName() : file.fileName().chopped(suffix.size() + 1);
    const QString copy = file.dir().filePath(base + QStringLiteral("@2x") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
    return isRegularFile(copy) ? copy : QString();
}

QString findDataFile(const QString& name)
{
    if (isRegularFile(name))
        return QDir::current().absoluteFilePath(name);
    for (const QString& dir : projectDataDirs()) {
        const QString path = QDir(dir).filePath(name);
        if (isRegularFile(path))
            return path;
    }
    return {};
}
