#include "platform/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
class FirstExpose final : public QObject {
public:
    FirstExpose(QWindow* window, std::function<void()> task) : QObject(window), m_task(std::move(task)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued: the expose is painted and flushed before it runs.
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(m_task), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_task;
};
} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> task)
{
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(new FirstExpose(handle, std::move(task)));
    else
        task();
}

void returnStartupMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
