// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/core/Files.h"

#include <QString>
#include <QCoreApplication>
#include <cstring>
#include <stdexcept>

// The old library's error classes. Each carries the library's own message
// text; the application shows it in a message box titled with its title.
// A file error names the file by its full path and, where known, gives the
// system's reason after the old text.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The message of any error: ours as made, others as the library words it.
inline QString messageOf(const std::exception& e)
{
    const auto* ours = dynamic_cast<const Exception*>(&e);
    return ours ? ours->message() : QString::fromLocal8Bit(e.what());
}

// The system's words for an errno value ("Permission denied").
inline QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

namespace errors_detail {
inline QString fullPath(const QString& fileName)
{
    return absolutePath(fileName);
}
// "<text> <file>: <reason>", or "<text>: <file>: <reason>" for texts that
// name no file themselves; empty parts are left out.
inline QString fileMessage(const QString& text, const QString& fileName, const QString& reason,
                           bool named)
{
    QString m = text;
    if (!fileName.isEmpty())
        m += (named ? QStringLiteral(" ") : QStringLiteral(": ")) + fullPath(fileName);
    if (!reason.isEmpty())
        m += QStringLiteral(": ") + reason;
    return m;
}
} // namespace errors_detail

class EFCreateError : public Exception {
public:
    explicit EFCreateError(const QString& fileName, const QString& reason = {})
        : Exception(errors_detail::fileMessage(QCoreApplication::translate("Errors", "Cannot create file"), fileName, reason, true))
    {
    }
};

class EFOpenError : public Exception {
public:
    explicit EFOpenError(const QString& fileName, const QString& reason = {})
        : Exception(errors_detail::fileMessage(QCoreApplication::translate("Errors", "Cannot open file"), fileName, reason, true))
    {
    }
};

class EWriteError : public Exception {
public:
    explicit EWriteError(const QString& fileName = {}, const QString& reason = {})
        : Exception(errors_detail::fileMessage(QCoreApplication::translate("Errors", "Stream write error"), fileName, reason, false))
    {
    }
};

class EReadError : public Exception {
public:
    explicit EReadError(const QString& fileName = {}, const QString& reason = {})
        : Exception(errors_detail::fileMessage(QCoreApplication::translate("Errors", "Stream read error"), fileName, reason, false))
    {
    }
};

class EStringListError : public Exception {
public:
    using Exception::Exception;
    // "Line too long: <file>"
    EStringListError(const QString& text, const QString& fileName)
        : Exception(errors_detail::fileMessage(text, fileName, {}, false))
    {
    }
};

class EOutOfResources : public Exception {
public:
    EOutOfResources() : Exception(QCoreApplication::translate("Errors", "Out of system resources")) {}
};

// A picture file that is not a bitmap the platform can read.
class EInvalidGraphic : public Exception {
public:
    explicit EInvalidGraphic(const QString& fileName = {})
        : Exception(errors_detail::fileMessage(QCoreApplication::translate("Errors", "Bitmap image is not valid"), fileName, {}, false))
    {
    }
};
