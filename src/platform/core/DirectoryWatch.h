// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// Tells when a file of a directory has been written, by this program or
// another: closed after writing, created, or moved in under its name (the
// way editors and sync tools save). It costs nothing while nothing
// happens: the kernel wakes it, nothing polls.
class DirectoryWatch : public QObject {
    Q_OBJECT
public:
    explicit DirectoryWatch(const QString& directory, QObject* parent = nullptr);
    ~DirectoryWatch() override;

    // False where the system can't watch the directory.
    bool isActive() const { return m_fd >= 0; }

Q_SIGNALS:
    // The name within the directory; an empty one when events were lost
    // and any file may have been written.
    void fileWritten(const QString& name);

private:
    void readEvents();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
