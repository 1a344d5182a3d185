#pragma once

#include "main/FPinNote.h"
#include "platform/TApplication.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A working directory of its own for each test, and the errors the
// application reports instead of message boxes.
struct PinNoteFixture {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    QStringList errors;

    PinNoteFixture()
    {
        QDir::setCurrent(dir.path());
        Application()->setTitle(QStringLiteral("PinNote"));
        Application()->setErrorReporter([this](const QString& title, const QString& message) {
            errors.append(title + QStringLiteral(": ") + message);
        });
    }
    ~PinNoteFixture()
    {
        Application()->setErrorReporter({});
        QDir::setCurrent(previous);
    }

    QByteArray read(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    std::unique_ptr<TPinNoteForm> form() const { return std::make_unique<TPinNoteForm>(); }
};
