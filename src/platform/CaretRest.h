// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

// The caret stops blinking after a rest without input and shows steadily,
// as GTK programs do, so that an idle program is not woken twice a second;
// the next key, click or focus makes it blink again. A desktop that does not
// blink the caret is left alone.
class CaretRest : public QObject {
public:
    explicit CaretRest(int restMs = 10000, QObject* parent = nullptr);
    ~CaretRest() override;

    bool isResting() const { return m_resting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void input();

    int m_restMs;
    int m_flashTime;
    bool m_resting = false;
    QBasicTimer m_timer;
    QElapsedTimer m_sinceInput;
};
