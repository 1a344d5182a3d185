/*
 * Waits for a window's first real expose, then queues a single heap trim on the application's
 * event loop and removes the watcher.
 */
#include "platform/StartupMemory.h"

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
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Expose events also come when a window stops being visible, hence isExposed(). The cast
        // holds because the filter is installed on a QWindow only.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // After the expose has been painted and flushed.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
#if defined(__GLIBC__)
                    malloc_trim(0);
#endif
                },
                Qt::QueuedConnection);
            // Deferred, as this object's own function is still running.
            deleteLater();
        }
        return false;
    }
};
} // namespace

void returnStartupMemory(QWidget* window)
{
    // Without a native window there is no handle, and the call does nothing.
    if (QWindow* handle = window->windowHandle())
        handle->installEventFilter(new FirstExpose(handle));
}
