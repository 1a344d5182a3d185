// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/CaretRest.h"

#include "platform/FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimerEvent>

CaretRest::CaretRest(int restMs, QObject* parent)
    : QObject(parent), m_restMs(restMs), m_flashTime(QApplication::cursorFlashTime())
{
    if (m_flashTime <= 0)
        return;
    qApp->installEventFilter(this);
    input();
}

CaretRest::~CaretRest()
{
    if (m_resting)
        QApplication::setCursorFlashTime(m_flashTime);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        // Each mouse event also comes for the window; one is enough.
        if (watched->isWidgetType())
            input();
        break;
    default:
        break;
    }
    return false;
}

void CaretRest::input()
{
    m_sinceInput.start();
    if (m_resting) {
        m_resting = false;
        QApplication::setCursorFlashTime(m_flashTime);
    }
    // Started once per rest, not on every key: the tick looks at the time
    // of the last input.
    if (!m_timer.isActive())
        m_timer.start(m_restMs, Qt::CoarseTimer, this);
}

void CaretRest::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    const qint64 left = m_restMs - m_sinceInput.elapsed();
    if (left > 0) {
        m_timer.start(int(left), Qt::CoarseTimer, this);
        return;
    }
    m_timer.stop();
    m_resting = true;
    QApplication::setCursorFlashTime(0);
    // Awake anyway, and the user has stopped: a good moment to give back
    // what the last burst of work freed.
    returnFreedMemorySoon();
}
