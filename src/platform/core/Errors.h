#pragma once

#include <QString>
#include <stdexcept>

// The old library's error classes. Each carries the library's own message
// text; the application shows it in a message box titled with its title.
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

class EFCreateError : public Exception {
public:
    explicit EFCreateError(const QString& fileName)
        : Exception(QStringLiteral("Cannot create file %1").arg(fileName))
    {
    }
};

class EFOpenError : public Exception {
public:
    explicit EFOpenError(const QString& fileName)
        : Exception(QStringLiteral("Cannot open file %1").arg(fileName))
    {
    }
};

class EWriteError : public Exception {
public:
    EWriteError() : Exception(QStringLiteral("Stream write error")) {}
};

class EReadError : public Exception {
public:
    EReadError() : Exception(QStringLiteral("Stream read error")) {}
};

class EStringListError : public Exception {
public:
    using Exception::Exception;
};

class EOutOfResources : public Exception {
public:
    EOutOfResources() : Exception(QStringLiteral("Out of system resources")) {}
};
