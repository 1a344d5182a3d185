// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// One version of a file on disk. Another program that writes the file
// gives it a new stamp; reading it or linking it does not.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The full path of a file name, relative ones taken from the working
// folder, also when that folder has been removed: the notes folder can be
// deleted under a running program, and messages and rescues must still
// say where the notes were.
QString absolutePath(const QString& fileName);

// The stamp of the file a name leads to (links followed), or of an open one.
FileStamp fileStamp(const QString& fileName);
FileStamp fileStamp(int fd);

// The words for what a name is when it is no regular file ("Is a
// directory"), for the message that refuses it.
QString notARegularFile(unsigned mode);

// What readRegularFile read.
struct FileContents {
    QByteArray bytes;
    bool complete = true; // false: the file held more than the limit
    FileStamp stamp;      // of the version read
};

// Reads at most maxBytes of a file. Only a regular file is opened, and
// never in a way that can block (a FIFO, a device), so nothing reads
// without bound. Throws EFOpenError when the name leads to no regular
// file or the file can't be opened, EReadError when a read fails.
FileContents readRegularFile(const QString& fileName, qsizetype maxBytes);

// Keeps what a name holds under the first free name of "<name>.BAK",
// "<name>.BAK.1", ... before the name is written anew, without reading it
// where that can be helped: a regular file gets a second hard link (or,
// where the file system has none, a copy), anything else (a FIFO, a
// device, a directory, a link to one of those) is moved aside. Returns the
// name used, or an empty one when there was nothing to keep. Throws
// EFCreateError when nothing could be kept.
QString keepAside(const QString& fileName);
