// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// One running copy per folder. The first copy started in a folder holds a
// local socket named after the folder's identity (its device and inode,
// so every path to it counts) and the user. The socket lives in the
// abstract namespace: it is no file, and the kernel frees it with the
// process, also after a crash, so no stale lock ever blocks a start. A
// later copy asks the first one to come to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Claims the folder, before anything touches a file in it. Needs no
    // application object.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Another copy runs in the folder and has been asked to come to the
    // front: this one should end.
    bool runsElsewhere() const { return m_runsElsewhere; }
    // Whether this copy holds the folder. Neither holds nor runs elsewhere
    // where the system offers no such socket, or another user's process
    // has taken the name: the copy runs unguarded.
    bool holdsFolder() const { return m_fd >= 0; }

    // Once the application exists: requests from later copies arrive as
    // anotherStarted().
    void listen();

Q_SIGNALS:
    void anotherStarted();

private:
    void accept();

    int m_fd = -1;
    bool m_runsElsewhere = false;
    QSocketNotifier* m_notifier = nullptr;
};
