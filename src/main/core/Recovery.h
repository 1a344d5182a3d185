// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "main/core/PageFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Rescued notes: a note that could not be saved to its page file is written
// to a recovery file instead, and PinNote never deletes one.

// $XDG_STATE_HOME/pinnote, by default ~/.local/state/pinnote (not created).
QString recoveryFolder();

// The name a rescue of the page file gets at the given time, before any
// number that keeps it apart from an earlier one: the page, its folder's
// full path with "/" as "_", the time, e.g.
// "MEMO3_home_ann_notes_20261222-061502.TXT".
QString recoveryFileName(const QString& pageFileName, const QDateTime& when);

// Writes the bytes to a new file in recoveryFolder() (created 0700 when
// missing), flushed to disk before it gets its name, so that it is whole or
// absent; an existing recovery file is never replaced. Returns its full
// path. Throws EFCreateError or EWriteError.
QString writeRecoveryFile(const QByteArray& bytes, const QString& pageFileName,
                          const QDateTime& when = QDateTime::currentDateTime());
// The lines in the page file format.
QString writeRecoveryFile(const TStringList& lines, const QString& pageFileName,
                          const QDateTime& when = QDateTime::currentDateTime());

// Moves a regular file of the notes folder (a sync tool's conflict copy)
// into recoveryFolder(), named as a rescue of it would be; a file there is
// never replaced. Across file systems its bytes are copied and flushed
// first, and the original goes only while it is still the version copied.
// Returns the new path. Throws EFCreateError, EFOpenError or EWriteError.
QString moveToRecovery(const QString& fileName, const QDateTime& when = QDateTime::currentDateTime());

// What clearLeftoverSaves did with the temporary files that an interrupted
// save of a page file left beside it ("MEMO1.TXT.AbC123").
struct LeftoverSaves {
    QStringList removed;   // the page file held the same bytes
    QStringList rescued;   // recovery files made of ones that differed
    QStringList failures;  // messages for ones that stay where they are
};
// For the page files of one folder, read in one pass: removes each
// leftover whose bytes are its page file's; one that differs goes to a
// recovery file first. Only regular files are touched.
LeftoverSaves clearLeftoverSaves(const QStringList& pageFileNames,
                                 const QDateTime& when = QDateTime::currentDateTime());
