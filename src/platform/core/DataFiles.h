// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QString>
#include <QStringList>

// Where the program finds the optional pictures and sounds it looks up by
// plain name: the working directory (the notes folder) first, then the
// project's own copies. Returns the path of the first regular file found,
// or an empty string.
QString findDataFile(const QString& name);

// The copy of a picture file drawn at twice its pixels, NAME@2x.EXT beside
// it, when there is one; else an empty string.
QString doubleDensityCopy(const QString& path);

// The folders that hold the project's own copies, in the order they are
// searched: beside an installed program (share/pinnote), the install
// prefix's, and the source tree's assets when run from the build.
QStringList projectDataDirs();
// Tests replace the project's folders; an empty list restores them.
void setProjectDataDirs(const QStringList& dirs);
