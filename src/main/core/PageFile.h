#pragma once

#include "platform/core/TextLines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A page list: an ordered, unsorted list of lines.
using TStringList = QStringList;

constexpr int PageCount = 7;
constexpr qsizetype MaxBytesWithoutLf = 4096; // from the start or an LF

// "MEMO1.TXT" ... "MEMO7.TXT" for page index 0 ... 6.
QString PageFileName(int i);

// The lines of a page file's bytes. UTF-8 when the text is valid UTF-8,
// else Windows-1252. Throws EStringListError("Line too long").
TStringList readPageLines(const QByteArray& bytes);
// Each line in UTF-8, then CR LF.
QByteArray pageFileBytes(const TStringList& lines);

// Replaces lines by the file's lines. Throws EFOpenError when the file
// can't be opened and the reading errors of readPageLines.
void loadPageFile(TStringList& lines, const QString& fileName);
// Writes the lines through a temporary file in the same directory that is
// flushed to disk and then renamed over the old file, so a failed write
// leaves the old file whole. Throws EFCreateError or EWriteError.
void savePageFile(const TStringList& lines, const QString& fileName);

// Creates a missing page file of 0 bytes. Nothing is lost if a crash undoes
// it, so it is not flushed to disk. Throws EFCreateError.
void createEmptyPageFile(const QString& fileName);

bool LinesEqual(const TStringList& A, const TStringList& B);
// Appends Source's lines to Dest; Dest is not emptied first.
void CopyLines(TStringList& Dest, const TStringList& Source);

// Copies a file that could not be read to the first free name of
// "<name>.BAK", "<name>.BAK.1", ... so that its bytes outlive the next save.
// Returns the name used, or an empty one when the file is gone. Throws
// EFCreateError when no copy can be made.
QString keepUnreadableFile(const QString& fileName);
