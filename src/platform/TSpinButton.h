// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QTimer>
#include <QWidget>

// The old library's spin control: an up button over a down button, each
// half the height. A click raises the button's notification; held, the
// notification repeats 400 ms after the press and then every 100 ms, and
// comes once more when the button is released over it. It never takes the
// keyboard focus.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);

    static constexpr int InitRepeatPause = 400;
    static constexpr int RepeatPause = 100;

    // Which half is held down: 0 none, 1 up, 2 down.
    int pressedButton() const { return m_pressed; }

Q_SIGNALS:
    void OnUpClick();
    void OnDownClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int buttonAt(QPoint pos) const;
    void notify();

    QTimer m_repeat;
    int m_pressed = 0;
    bool m_over = false;
};
