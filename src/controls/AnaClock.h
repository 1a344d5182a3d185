// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include "controls/core/ClockFace.h"
#include "platform/core/TCanvas.h"
#include "platform/core/TColor.h"

#include <QImage>
#include <QTime>
#include <QRegion>
#include <QWidget>
#include <cstdint>

class QTimer;

// An analog clock: a round or square face with tick marks at the hours, a
// minute and an hour hand, and a second hand that moves by XOR-ing one line
// away and the next one in. Its own timer reads the local time; the whole
// face is painted anew once a minute and whenever the control is painted.
//
// The control keeps its picture in a surface of its own size, the canvas
// that the second hand is drawn on between paints; the widget only copies
// that surface to the screen.
class TAnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit TAnalogClock(QWidget* owner = nullptr);
    ~TAnalogClock() override;

    TColor BackColor() const { return m_backColor; }
    void setBackColor(TColor c);
    TColor FaceColor() const { return m_faceColor; }
    void setFaceColor(TColor c);
    TColor HandsColor() const { return m_handsColor; }
    void setHandsColor(TColor c);
    TColor OutlineColor() const { return m_outlineColor; }
    void setOutlineColor(TColor c);
    TColor TickColor() const { return m_tickColor; }
    void setTickColor(TColor c);
    TColor SecHandColor() const { return m_secHandColor; }
    void setSecHandColor(TColor c);
    TAnalogClockShape Shape() const { return m_shape; }
    void setShape(TAnalogClockShape shape);
    bool ShowSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool on);
    // In milliseconds; 0 stops the timer, as the old timer did.
    int Interval() const { return m_interval; }
    void setInterval(int ms);
    // A clock that no one can see (covered by another control) need not
    // tick: while paused its timer stands still, and on resuming the face
    // shows the current time at once.
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused);

    // Set by each paint; 0 until the first.
    int CenterX() const { return m_centerX; }
    int CenterY() const { return m_centerY; }
    int Radius() const { return m_radius; }
    // The second whose hand shows; -1 for none.
    int LastSecond() const { return m_lastSecond; }
    const QTimer* ClockTimer() const { return m_clockTimer; }
    // The hour and minute the hands show; the current ones before the first paint.
    QTime shownTime() const;
    // The control's picture, pixel for pixel what it shows.
    const QImage& surface() const { return m_surface; }

    void DrawClock(TCanvas& canvas, int hour, int minute);
    void DrawFace(TCanvas& canvas);
    void DrawHands(TCanvas& canvas, int hour, int minute);
    // On the control's own surface, with the XOR pen.
    void DrawSecondHand(int second);
    void DrawSecondLine(int second, int length);
    void TimerTick();

Q_SIGNALS:
    void OnTimer(TAnalogClock* sender);

protected:
    // The complete face at the current time, through an off-screen bitmap.
    virtual void Paint();

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void invalidate();
    void updateTimer();
    ClockColors colors() const;

    std::int16_t m_centerX = 0;
    std::int16_t m_centerY = 0;
    std::int16_t m_radius = 0;
    std::int16_t m_lastSecond = -1;
    QTimer* m_clockTimer = nullptr;
    TAnalogClockShape m_shape = csCircle;
    TColor m_faceColor = clWindow;
    TColor m_backColor = clBtnFace;
    TColor m_secHandColor = clWindowFrame;
    TColor m_handsColor = clActiveCaption;
    TColor m_tickColor = clWindowFrame;
    TColor m_outlineColor = clWindowFrame;
    bool m_showSeconds = true;
    bool m_paused = false;
    int m_interval = 100;

    QImage m_surface;
    TCanvas m_canvas{&m_surface};
    // The hour and minute whose hands the surface shows; -1 before a paint.
    int m_shownHour = -1;
    int m_shownMinute = -1;
    bool m_repaintRequested = true;
    bool m_painting = false;
    // Update requests that only need the surface copied to the screen.
    QRegion m_copyOnly;
};
