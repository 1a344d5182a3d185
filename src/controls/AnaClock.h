#pragma once

#include "platform/TColor.h"

#include <QWidget>

// Placeholder until the analog clock control is built: same interface.
class TAnalogClock : public QWidget {
    Q_OBJECT
public:
    explicit TAnalogClock(QWidget* owner = nullptr);

    TColor BackColor() const { return m_back; }
    void setBackColor(TColor c) { m_back = c; }
    TColor FaceColor() const { return m_face; }
    void setFaceColor(TColor c) { m_face = c; }
    TColor HandsColor() const { return m_hands; }
    void setHandsColor(TColor c) { m_hands = c; }
    TColor OutlineColor() const { return m_outline; }
    void setOutlineColor(TColor c) { m_outline = c; }
    TColor TickColor() const { return m_tick; }
    void setTickColor(TColor c) { m_tick = c; }
    TColor SecHandColor() const { return m_sec; }
    void setSecHandColor(TColor c) { m_sec = c; }
    bool ShowSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool on) { m_showSeconds = on; }
    int Interval() const { return m_interval; }
    void setInterval(int ms) { m_interval = ms; }

Q_SIGNALS:
    void OnTimer(TAnalogClock* sender);

private:
    TColor m_back = clBtnFace, m_face = clWindow, m_hands = clActiveCaption,
           m_outline = clWindowFrame, m_tick = clWindowFrame, m_sec = clWindowFrame;
    bool m_showSeconds = true;
    int m_interval = 100;
};
