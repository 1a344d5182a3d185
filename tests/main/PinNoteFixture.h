// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "main/FPinNote.h"
#include "platform/TApplication.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

// A working directory of its own for each test, and the errors the
// application reports instead of message boxes, the window's notices and
// its error output.
// Recovery files go to a folder of the test's own.
struct PinNoteFixture {
    QTemporaryDir dir;
    QTemporaryDir stateHome;
    QString previous = QDir::currentPath();
    QByteArray previousState = qgetenv("XDG_STATE_HOME");
    QStringList errors;
    QStringList notices; // what was said without a box
    QString output;      // the error output

    PinNoteFixture()
    {
        QDir::setCurrent(dir.path());
        qputenv("XDG_STATE_HOME", QFile::encodeName(stateHome.path()));
        Application()->setTitle(QStringLiteral("PinNote"));
        Application()->setErrorReporter([this](const QString& title, const QString& message) {
            errors.append(title + QStringLiteral(": ") + message);
        });
    }
    ~PinNoteFixture()
    {
        Application()->setErrorReporter({});
        QDir::setCurrent(previous);
        if (previousState.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", previousState);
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
    QString recoveryDir() const { return stateHome.filePath(QStringLiteral("pinnote")); }
    QStringList recoveryFiles() const { return QDir(recoveryDir()).entryList(QDir::Files | QDir::Hidden); }
    QByteArray recovered(const QString& name) const
    {
        QFile f(QDir(recoveryDir()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The window, its notices and its error output caught from then on.
    std::unique_ptr<TPinNoteForm> form()
    {
        auto f = std::make_unique<TPinNoteForm>();
        f->keeping().setErrorOutput([this](const QString& text) { output += text; });
        QObject::connect(&f->keeping(), &PageKeeping::notice, f.get(),
                         [this](int, const QString& text) { notices.append(text); });
        return f;
    }
    // The form's idle save, made to come 10 ms after a change.
    static QTimer* quickIdleSave(TPinNoteForm& form)
    {
        form.keeping().setSaveTimes(10, 10);
        return form.keeping().findChild<QTimer*>(QStringLiteral("IdleSave"));
    }
};
