// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/SingleInstance.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int AnswerTimeoutMs = 2000;
constexpr int ClaimAttempts = 50; // the holder may be between bind and listen
constexpr int RetryPauseMs = 20;

bool sameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

enum class Claim { Held, Elsewhere, Unguarded };

// Binds the name, or reaches the copy that holds it and asks it to come
// to the front.
Claim claim(const sockaddr_un& address, socklen_t size, int& held)
{
    for (int attempt = 0; attempt < ClaimAttempts; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return Claim::Unguarded;
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
            if (::listen(fd, 8) != 0) {
                ::close(fd);
                return Claim::Unguarded;
            }
            held = fd;
            return Claim::Held;
        }
        if (errno != EADDRINUSE) {
            ::close(fd);
            return Claim::Unguarded;
        }
        ::close(fd);
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (client < 0)
            return Claim::Unguarded;
        if (::connect(client, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
            if (!sameUser(client)) {
                ::close(client);
                return Claim::Unguarded;
            }
            // The answer tells that the request arrived; a holder that
            // hangs is still a copy running there.
            const char request = 'R';
            if (::send(client, &request, 1, MSG_NOSIGNAL) == 1) {
                pollfd p{client, POLLIN, 0};
                char answer;
                if (::poll(&p, 1, AnswerTimeoutMs) == 1 && ::recv(client, &answer, 1, 0) != 1) {
                    // It closed without an answer: it was ending anyway.
                }
            }
            ::close(client);
            return Claim::Elsewhere;
        }
        ::close(client);
        ::poll(nullptr, 0, RetryPauseMs);
    }
    return Claim::Unguarded;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent) : QObject(parent)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return;
    // A leading NUL puts the name in the abstract namespace.
    const QByteArray name = '\0' + QByteArrayLiteral("pinnote/") + QByteArray::number(::getuid()) + '/'
        + QByteArray::number(quint64(st.st_dev), 16) + ':' + QByteArray::number(quint64(st.st_ino), 16);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()));
    m_runsElsewhere = claim(address, size, m_fd) == Claim::Elsewhere;
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void SingleInstance::listen()
{
    if (m_fd < 0 || m_notifier)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::accept);
}

void SingleInstance::accept()
{
    for (;;) {
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0)
            return;
        const char answer = 'A';
        const bool ours = sameUser(client) && ::send(client, &answer, 1, MSG_NOSIGNAL) == 1;
        ::close(client);
        if (ours)
            Q_EMIT anotherStarted();
    }
}
