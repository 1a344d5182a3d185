// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/Files.h"
#include "platform/core/TextLines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A page list: an ordered, unsorted list of lines.
using TStringList = QStringList;

constexpr int PageCount = 7;
constexpr qsizetype MaxBytesWithoutLf = 4096; // from the start or an LF
// Reading stops here, so a file that grows while it is read can't exhaust
// memory; what lies beyond is kept with the file's copy. Well above the
// biggest note a person keeps (a 10 MB page still loads whole).
constexpr qsizetype MaxPageFileBytes = qsizetype(16) << 20;

// "MEMO1.TXT" ... "MEMO7.TXT" for page index 0 ... 6.
QString PageFileName(int i);

// The lines of a page file's bytes. UTF-8 when the text is valid UTF-8,
// else Windows-1252. Throws EStringListError("Line too long"). When whole
// is given, it tells whether the lines, written back, give the file's text
// line for line (line ends and encoding aside): not so when a line was cut
// at MaxLineLength or text followed a NUL or Ctrl-Z.
TStringList readPageLines(const QByteArray& bytes, bool* whole = nullptr);
// Each line in UTF-8, then CR LF.
QByteArray pageFileBytes(const TStringList& lines);

struct LoadedPage {
    TStringList lines;
    bool whole = true; // as readPageLines tells, and no more than MaxPageFileBytes
    FileStamp stamp;   // of the version read
    QByteArray digest; // of its bytes (pageDigest); empty when it was cut off
};
// A page file's lines. Only a regular file is read (readRegularFile).
// Throws EFOpenError, EReadError and the reading errors of readPageLines.
LoadedPage loadPageFile(const QString& fileName);
// Writes the lines through a temporary file in the same directory that is
// flushed to disk and then renamed over the old file, so a failed write
// leaves the old file whole; returns the stamp of the file written. Throws
// EFCreateError or EWriteError.
// digest, when given, gets the written bytes' digest.
FileStamp savePageFile(const TStringList& lines, const QString& fileName, QByteArray* digest = nullptr);

// What tells two versions of a file apart by their bytes alone: a new
// time stamp, owner or mode is no new version.
QByteArray pageDigest(const QByteArray& bytes);

// The page (0..6) whose conflict copy a sync tool left under this name
// beside it, or -1: Syncthing's "MEMO1.sync-conflict-20260101-120000-ABCDEFG.TXT",
// Nextcloud's "MEMO1 (conflicted copy 2026-01-01 120000).TXT", Dropbox's
// "MEMO1 (Ann's conflicted copy 2026-01-01).TXT" (with " (1)" before the
// suffix when there are more).
int conflictCopyOf(const QString& fileName);

// Creates a missing page file of 0 bytes, never through a link. Nothing is
// lost if a crash undoes it, so it is not flushed to disk. Throws
// EFCreateError.
void createEmptyPageFile(const QString& fileName);

bool LinesEqual(const TStringList& A, const TStringList& B);
// Appends Source's lines to Dest; Dest is not emptied first.
void CopyLines(TStringList& Dest, const TStringList& Source);
