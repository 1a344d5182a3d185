// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <sys/stat.h>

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

// Links: PinNote follows a symbolic link only when it is the user's own,
// or root's in a folder that only root can write. Any other link may have
// been planted by another user in a folder both can write (a sticky /tmp
// where the kernel's protected_symlinks is off), to make a save write, or
// a copy read, a file of the user's that this other user can't reach. So
// such a link is taken for what it is: a name that is no regular file. It
// is never opened, written through or copied, only moved aside whole.

// The words for such a link, for the messages that refuse it.
QString foreignLinkReason();
// Whether a name is such a link, or a link of the user's leads to one.
bool leadsThroughForeignLink(const QString& fileName);

// The stamp of the file a name leads to (the links PinNote follows are
// followed), or of an open one. A link it does not follow is stamped as
// itself: it exists, and it is not regular.
FileStamp fileStamp(const QString& fileName);
FileStamp fileStamp(int fd);

// The words for what a name is when it is no regular file ("Is a
// directory"), for the message that refuses it.
QString notARegularFile(unsigned mode);

// Opens the regular file a name leads to, following only the links PinNote
// follows, each one looked at through a descriptor of its own and the file
// checked again once open, so that nothing swapped in meanwhile gets
// through. Never opens a FIFO, a device or a directory. flags are open(2)'s
// access flags (O_RDONLY, O_RDWR). Returns the descriptor, or -1 with the
// reason in *why.
int openRegularFile(const QString& fileName, int flags, QString* why);

// The name a save replaces: the regular file that the links PinNote
// follows lead to, or the name itself where they lead to nothing. Empty,
// with the reason in *why, when the way passes a link PinNote does not
// follow or ends at something else than a regular file.
QByteArray saveTarget(const QString& fileName, QString* why);

// Creates a new file from a mkstemp template ("<name>.XXXXXX"): exclusively,
// never through a link, and with mode 0600, so that nobody else can open it
// while it is written. Returns the descriptor (the template then holds the
// name), or -1 with errno set.
int createPrivateFile(QByteArray& pathTemplate);
// Tests watch every file createPrivateFile makes, at the moment it exists.
void setPrivateFileObserver(std::function<void(const QByteArray& path)> observer);

// Gives a file just written the owner, group and mode of the one it
// replaces or copies, as far as the process may. Where the group can't be
// kept, the group's rights are dropped, so the new file is never open to
// more people than the old one was.
void takeOwnerAndMode(int fd, const struct stat& original);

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
// where that fails, a copy with the file's owner and mode), anything else
// (a FIFO, a device, a directory, a link to one of those, a link PinNote
// does not follow) is moved aside. Returns the name used, or an empty one
// when there was nothing to keep. Throws EFCreateError when nothing could
// be kept.
QString keepAside(const QString& fileName);
