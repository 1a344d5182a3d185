// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/HintCycle.h"

#include "platform/Hints.h"
#include "platform/TApplication.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWindow>

namespace {

// The window's widget; the program has few top-level windows.
QWidget* widgetOf(const QWindow* window)
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// A widget gets the second press of a double click as MouseButtonDblClick, so both types count.
bool isPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::NonClientAreaMouseButtonPress || type == QEvent::NonClientAreaMouseButtonDblClick;
}

} // namespace

HintCycle::HintCycle(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HintCycle::showNow);
    // A filter on the application sees the events of every widget and window on the GUI thread
    // before their receivers do.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &HintCycle::cancel);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &HintCycle::cancel);
}

HintCycle::~HintCycle() { delete m_window; }

void HintCycle::setShowHint(bool on)
{
    // The window's existence is the switch itself, so an unchanged value must neither make a
    // second window nor delete one twice.
    if (on == showHint())
        return;
    if (!on) {
        cancel();
        delete m_window;
        m_window = nullptr;
        return;
    }
    // The class is read only here: one set while hints are on takes effect after they are switched
    // off and on again.
    m_window = m_class();
    m_window->Color = TApplication::DefaultHintColor;
}

void HintCycle::cancel()
{
    m_timer.stop();
    // Forgetting the control lets the next move over it start a new pause; otherwise pointerOn()
    // would take it for no change.
    m_control = nullptr;
    if (m_window)
        m_window->hide();
}

bool HintCycle::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::ToolTip:
        // Qt's own tool tips never show; the hint window does their work.
        return watched->isWidgetType();
    case QEvent::KeyPress:
        cancel();
        return false;
    case QEvent::MouseMove:
    case QEvent::Leave:
        // Every move over one of the program's windows reaches that window,
        // whether or not a widget in it tracks the mouse.
        if (watched->isWindowType() && m_window && watched != m_window->windowHandle()) {
            auto* window = static_cast<QWindow*>(watched);
            // Stays null for Leave and for a move outside the window, as during a drag that holds
            // the mouse; pointerOn() then cancels.
            QWidget* control = nullptr;
            if (type == QEvent::MouseMove) {
                const QPoint local = static_cast<QMouseEvent*>(event)->position().toPoint();
                QWidget* top = widgetOf(window);
                if (top && top->rect().contains(local)) {
                    // childAt() gives null over the window's bare surface, where the window itself
                    // is the control.
                    control = top->childAt(local);
                    if (!control)
                        control = top;
                }
            }
            pointerOn(control);
        }
        return false;
    default:
        if (isPress(type))
            cancel();
        return false;
    }
}

void HintCycle::pointerOn(QWidget* control)
{
    if (control && effectiveHint(control).isEmpty())
        control = nullptr;
    // Moves within one control leave a running pause alone: with a pause of 500, entering at 0 ms
    // and moving at 300 still shows the hint at 500.
    if (control == m_control)
        return;
    if (!control) {
        cancel();
        return;
    }
    // With a hint on the screen the next one replaces it at once; with only a pause pending,
    // start() begins the full pause again for the new control.
    const bool shown = m_window && m_window->isVisible();
    m_control = control;
    if (shown)
        showNow();
    else
        m_timer.start(m_pause);
}

void HintCycle::showNow()
{
    // During the pause the control may have been destroyed, which empties the QPointer, or hidden.
    if (!m_control || !m_window || !m_control->isVisible())
        return;
    // Asked for again, since the text or a ShowHint switch may have changed since pointerOn()
    // looked.
    const QString text = effectiveHint(m_control);
    if (text.isEmpty())
        return;
    // Below the pointer, clear of the cursor's picture.
    const QRect rect(QCursor::pos() + QPoint(0, 20), QSize());
    TApplication::guard([&] { m_window->ShowHintText(rect, text); });
}
