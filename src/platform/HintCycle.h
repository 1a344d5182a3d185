// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "platform/THintWindow.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWindow;

// The application's hints: its one hint window, made from the hint window
// class while the show-hints switch is on, and the cycle that shows it.
// The pointer resting on a control with a hint for the hint pause shows
// the hint; moving straight onto another hinted control while a hint is
// shown shows that one at once; leaving the control, a key, a click or a
// change of the active window cancels it.
class HintCycle : public QObject {
public:
    explicit HintCycle(QObject* parent);
    ~HintCycle() override;

    THintWindowClass windowClass() const { return m_class; }
    void setWindowClass(THintWindowClass windowClass) { m_class = windowClass; }
    bool showHint() const { return m_window != nullptr; }
    void setShowHint(bool on);
    THintWindow* window() const { return m_window; }
    int pause() const { return m_pause; }
    void setPause(int ms) { m_pause = ms; }
    // Stops the pause, forgets the control and hides the hint window.
    void cancel();
    // The control whose hint is pending or shown.
    QWidget* control() const { return m_control; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerOn(QWidget* control);
    void showNow();

    THintWindowClass m_class = &makeHintWindow<THintWindow>;
    THintWindow* m_window = nullptr;
    QPointer<QWidget> m_control;
    QTimer m_timer;
    int m_pause = 500;
};
