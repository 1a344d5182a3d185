// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// What a name is, without following a link: "file", "fifo", "link", "dir",
// "socket", "other", or "none" when there is nothing of that name.
inline QString kindOf(const QString& name)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
        return QStringLiteral("none");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("dir");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket");
    return S_ISREG(st.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}
