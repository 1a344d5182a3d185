// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/Centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The frame of the last window this program saw framed; dialogs come with
// the same decoration, so most are placed right before they are shown.
QMargins& lastFrame()
{
    static QMargins frame;
    return frame;
}

QRect screenOf(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Moves the window once its frame is known, then goes.
class FrameCentring : public QObject {
public:
    static constexpr const char* Name = "FrameCentring";

    explicit FrameCentring(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle())
            m_window->windowHandle()->installEventFilter(this);
        else if (watched == m_window && event->type() == QEvent::Hide)
            deleteLater();
        else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose)
            framed();
        return false;
    }

private:
    void framed()
    {
        const QRect outer = m_window->frameGeometry();
        const QRect client = m_window->geometry();
        if (outer == client)
            return; // not framed yet, or no window manager at all
        lastFrame() = QMargins(client.left() - outer.left(), client.top() - outer.top(),
                               outer.right() - client.right(), outer.bottom() - client.bottom());
        const QPoint origin = centredOrigin(screenOf(m_window), outer.size());
        if (outer.topLeft() != origin)
            m_window->move(origin); // a shown window moves by its frame
        deleteLater();
    }

    QWidget* m_window;
};

} // namespace

QPoint centredOrigin(const QRect& screen, const QSize& outer)
{
    return {screen.left() + (screen.width() - outer.width()) / 2,
            screen.top() + (screen.height() - outer.height()) / 2};
}

void centerOnScreen(QWidget* window)
{
    const QRect screen = screenOf(window);
    if (screen.isEmpty())
        return;
    const QMargins frame = lastFrame();
    const QSize outer = window->size().grownBy(frame);
    const QPoint origin = centredOrigin(screen, outer);
    // Before showing, setGeometry places the client area (move() would
    // place the frame, which is not there yet).
    window->setGeometry(QRect(origin + QPoint(frame.left(), frame.top()), window->size()));
    if (!window->findChild<QObject*>(QLatin1String(FrameCentring::Name), Qt::FindDirectChildrenOnly))
        new FrameCentring(window);
}
