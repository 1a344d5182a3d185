// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
class FirstExpose final : public QObject {
public:
    FirstExpose(QWindow* window, std::function<void()> task) : QObject(window), m_task(std::move(task))
    {
        window->installEventFilter(this);
        // A window that is shown but not exposed (mapped on another
        // desktop, say) still gets the work done.
        m_late.setSingleShot(true);
        m_late.callOnTimeout(this, &FirstExpose::run);
        m_late.start(FirstPaintLatestMs);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued: the expose is painted and flushed before it runs.
            QMetaObject::invokeMethod(this, &FirstExpose::run, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void run()
    {
        if (!m_task)
            return;
        const std::function<void()> task = std::exchange(m_task, nullptr);
        parent()->removeEventFilter(this);
        m_late.stop();
        deleteLater();
        task();
    }

    std::function<void()> m_task;
    QTimer m_late;
};
} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> task)
{
    if (QWindow* handle = window->windowHandle())
        new FirstExpose(handle, std::move(task));
    else
        task();
}

namespace {
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
} // namespace

void returnStartupMemory()
{
    // The style keeps the pictures it drew in Qt's pixmap cache, whose
    // flush would wake the idle program half a minute later. Drawn again
    // when needed.
    QPixmapCache::clear();
    returnFreedMemory();
}

void returnFreedMemorySoon()
{
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, qApp, [] {
        pending = false;
        returnFreedMemory();
    });
}
