// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/DirectoryWatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

// Turns inotify events for one directory into fileWritten signals. The constructor opens a
// non-blocking descriptor, adds the watch and has a notifier call readEvents from the event loop;
// if either system call fails, m_fd is -1 and no signal ever comes. The destructor closes the
// descriptor.
DirectoryWatch::DirectoryWatch(const QString& directory, QObject* parent) : QObject(parent)
{
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    // A write in place ends with the writer's close; no event per write.
    constexpr uint32_t mask = IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;
    if (::inotify_add_watch(m_fd, QFile::encodeName(directory).constData(), mask) < 0) {
        ::close(m_fd);
        // isActive() and the destructor go by this value; the closed number left here would be
        // closed twice.
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DirectoryWatch::readEvents);
}

DirectoryWatch::~DirectoryWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void DirectoryWatch::readEvents()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // With the queue drained, the non-blocking read fails with EAGAIN, which ends the loop.
        if (n <= 0)
            return;
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            // len includes the NUL padding after the name, so this lands on the next event;
            // strnlen below drops the padding.
            at += ssize_t(sizeof event + event.len);
            if (event.mask & IN_Q_OVERFLOW)
                Q_EMIT fileWritten(QString());
            else if (event.len > 0 && at <= n)
                Q_EMIT fileWritten(QFile::decodeName(QByteArray(name, qsizetype(::strnlen(name, event.len)))));
        }
    }
}
