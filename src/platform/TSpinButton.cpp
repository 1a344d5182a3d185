// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/TSpinButton.h"

#include "platform/Accessibility.h"
#include "platform/Frame3D.h"
#include "platform/core/TColor.h"

#include <QMouseEvent>
#include <QPainter>

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent)
{
    installPlatformAccessibility();
    setFocusPolicy(Qt::NoFocus);
    // paintEvent() fills both halves itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A coarse timer may fire up to 5 % early.
    m_repeat.setTimerType(Qt::PreciseTimer);
    // The first timeout comes after InitRepeatPause; each one then sets the shorter pause. Off the
    // pressed half the timer runs on silently, so repeats resume when the pointer returns.
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(RepeatPause);
        if (m_over)
            notify();
    });
}

int TSpinButton::buttonAt(QPoint pos) const
{
    if (!rect().contains(pos))
        return 0;
    // At an odd height the lower half gets the extra row, as in paintEvent(): of 25 rows, 0 to 11
    // are up and 12 to 24 down.
    return pos.y() < height() / 2 ? 1 : 2;
}

void TSpinButton::notify()
{
    if (m_pressed == 1)
        Q_EMIT OnUpClick();
    else if (m_pressed == 2)
        Q_EMIT OnDownClick();
}

void TSpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The press itself notifies nobody; that is left to the timer and the release.
    m_pressed = buttonAt(event->position().toPoint());
    m_over = m_pressed != 0;
    if (m_pressed) {
        m_repeat.start(InitRepeatPause);
        update();
    }
}

void TSpinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    // Sliding onto the other half counts as leaving: m_pressed keeps the half first pressed until
    // release.
    const bool over = buttonAt(event->position().toPoint()) == m_pressed;
    if (over != m_over) {
        m_over = over;
        update();
    }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_repeat.stop();
    const bool over = buttonAt(event->position().toPoint()) == m_pressed;
    if (over)
        notify();
    // Cleared only after notify(), which reads m_pressed to choose the signal.
    m_pressed = 0;
    m_over = false;
    update();
}

void TSpinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QRect r = halves[i];
        const bool down = m_pressed == i + 1 && m_over;
        frame3D(p, r, down ? clBtnShadow : clBtnHighlight, down ? clBtnHighlight : cl3DDkShadow, 1);
        p.fillRect(r, toQColor(clBtnFace));
        // A 9 x 6 arrow, drawn one row at a time.
        const int aw = 9, ah = qMin(6, r.height() - 1);
        const int x0 = r.left() + (r.width() - aw) / 2 + (down ? 1 : 0);
        const int y0 = r.top() + (r.height() - ah) / 2 + (down ? 1 : 0);
        const QColor arrow = isEnabled() ? toQColor(clBtnText) : toQColor(clGrayText);
        for (int row = 0; row < ah; ++row) {
            const int inset = i == 0 ? ah - 1 - row : row; // up points up
            // With ah = 6 the up arrow's widths run -1, 1, 3, 5, 7, 9 from the top, so its first
            // row is skipped; the down arrow mirrors this.
            const int w = aw - 2 * inset;
            if (w > 0)
                p.fillRect(QRect(x0 + inset, y0 + row, w, 1), arrow);
        }
    }
}
