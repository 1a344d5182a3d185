// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// One running copy per folder. The claim on a folder lives where only the
// user can reach it: in $XDG_RUNTIME_DIR/pinnote (the user's own 0700
// folder), or where there is none, in $XDG_CACHE_HOME/pinnote (by default
// ~/.cache/pinnote), a folder made 0700 and checked to be the user's. It is
// a lock on "<device>-<inode>.lock", named after the folder's identity so
// that every path to it counts, and the socket "<device>-<inode>.sock" on
// which the holder listens. The kernel drops the lock with the process,
// also after a crash, so no stale claim ever blocks a start. A later copy
// asks the holder, whose user must be its own, to come to the front and
// ends; it waits at most a second for the answer.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Held,       // this copy holds the folder
        Elsewhere,  // another copy holds it, and has been asked to come to the front
        NoAnswer,   // another copy holds it, and did not answer within the second
        Unguarded,  // no private folder for the claim: this copy runs unguarded
    };
    static constexpr int AnswerWaitMs = 1000;

    // Claims the folder, before anything touches a file in it. Needs no
    // application object.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    Claim claim() const { return m_claim; }
    // Another copy runs in the folder and has been asked to come to the
    // front: this one should end.
    bool runsElsewhere() const { return m_claim == Claim::Elsewhere; }
    // Whether this copy holds the folder.
    bool holdsFolder() const { return m_claim == Claim::Held; }
    // The process that holds the folder (when another one does), or 0 when
    // it is not known.
    qint64 holderPid() const { return m_holderPid; }
    // What to tell the user when the claim is neither held nor elsewhere,
    // in the language of the catalogues installed when it is asked for.
    QString message() const;

    // The folder that holds the claims, made when missing; empty, with the
    // reason in *why, where the user has no folder of the user's own.
    static QString claimFolder(QString* why = nullptr);
    // "<claimFolder()>/<device>-<inode>", to which ".lock" and ".sock" are
    // added; empty where there is no such folder or the folder is gone.
    static QString claimPath(const QString& folder);

    // Once the application exists: requests from later copies arrive as
    // anotherStarted().
    void listen();

Q_SIGNALS:
    void anotherStarted();

private:
    void accept();

    Claim m_claim = Claim::Unguarded;
    qint64 m_holderPid = 0;
    // The message's English source and the two texts it names.
    const char* m_message = nullptr;
    QString m_messageArgs[2];
    int m_lockFd = -1;
    int m_fd = -1; // listening
    QByteArray m_socketPath;
    QSocketNotifier* m_notifier = nullptr;
};
