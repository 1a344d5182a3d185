// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/Files.h"

#include <QByteArray>
#include <QString>


// The old library's byte stream, reduced to the two operations its users
// need. Neither reports an error to the caller: a read at the end of the
// data delivers fewer bytes (or none) and leaves the rest of the buffer as
// it was, and a write that fails only shows in its result.
class TStream {
public:
    virtual ~TStream() = default;
    // Up to count bytes into buffer; returns how many came.
    virtual int read(void* buffer, int count) = 0;
    // Returns how many of the count bytes were written.
    virtual int write(const void* buffer, int count) = 0;
};

// A stream over bytes in memory, growing as it is written.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;

    const QByteArray& bytes() const { return m_bytes; }
    qsizetype position() const { return m_position; }
    void setPosition(qsizetype position);

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

// A stream over a file. Opened for reading, it reads only a regular file,
// through the links PinNote follows (Files.h). Created for writing, it
// writes to a temporary file beside the target, and only commit() puts it
// in the target's place; a stream destroyed without a commit leaves the
// old file as it was. A target that exists must be a regular file (a link
// of the user's own to one is written through, another user's link is
// refused); the new file keeps its mode, and its owner where the process
// may set it.
class TFileStream : public TStream {
public:
    enum Mode { fmOpenRead, fmCreate };

    // Throws EFOpenError (fmOpenRead) or EFCreateError (fmCreate).
    TFileStream(const QString& fileName, Mode mode);
    ~TFileStream() override;

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;

    // Flushes the data to disk and renames it over the target; returns the
    // stamp of the file written. Throws EWriteError when a write failed or
    // came short, or the flush or the rename failed; the old file then
    // stays whole.
    FileStamp commit();

private:
    int m_readFd = -1;
    QString m_fileName;
    // Writing: the temporary file beside the target, and the target itself
    // (a link's target, so that the link stays).
    int m_fd = -1;
    QByteArray m_tempPath;
    QByteArray m_targetPath;
    int m_writeErrno = 0; // of the first failed write, 0 while none failed
};
