// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "controls/AnaClock.h"

#include "platform/Accessibility.h"
#include "platform/core/BufferedPaint.h"
#include "platform/core/DeviceScale.h"
#include "platform/core/LocalTime.h"

#include <QAccessible>
#include <QEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>

namespace {

// The time the hands show, as the user's locale writes a time, without
// the seconds that the hands do not show (the C locale's short format has
// them).
QString spokenTime(QTime time)
{
    static const QString format = [] {
        QString f = QLocale::system().timeFormat(QLocale::ShortFormat);
        f.remove(QRegularExpression(QStringLiteral("[^hHmaAp ]?s+")));
        return f;
    }();
    return QLocale::system().toString(time, format);
}

// A screen reader reads the clock as the text of the time its hands show.
class AnalogClockAccessible : public ShownTextAccessible {
public:
    explicit AnalogClockAccessible(TAnalogClock* clock) : ShownTextAccessible(clock) {}
    QString shownText() const override { return spokenTime(static_cast<TAnalogClock*>(widget())->shownTime()); }
};

QAccessibleInterface* analogClockFactory(const QString& className, QObject* object)
{
    return className == QLatin1String("TAnalogClock") ? new AnalogClockAccessible(static_cast<TAnalogClock*>(object))
                                                      : nullptr;
}

} // namespace

TAnalogClock::TAnalogClock(QWidget* owner) : QWidget(owner)
{
    static const bool accessible = [] {
        QAccessible::installFactory(analogClockFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    resize(60, 60);
    // The clock paints every pixel itself: no background behind it, and no
    // erase before a paint, so the face never flashes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_clockTimer = new QTimer(this);
    connect(m_clockTimer, &QTimer::timeout, this, &TAnalogClock::TimerTick);
    m_clockTimer->setInterval(100);
    m_interval = 100;
    updateTimer();
    m_lastSecond = -1;
}

TAnalogClock::~TAnalogClock() { delete m_clockTimer; }

void TAnalogClock::setBackColor(TColor c)
{
    if (c != m_backColor) {
        m_backColor = c;
        invalidate();
    }
}

void TAnalogClock::setFaceColor(TColor c)
{
    if (c != m_faceColor) {
        m_faceColor = c;
        invalidate();
    }
}

void TAnalogClock::setHandsColor(TColor c)
{
    if (c != m_handsColor) {
        m_handsColor = c;
        invalidate();
    }
}

void TAnalogClock::setOutlineColor(TColor c)
{
    if (c != m_outlineColor) {
        m_outlineColor = c;
        invalidate();
    }
}

void TAnalogClock::setTickColor(TColor c)
{
    if (c != m_tickColor) {
        m_tickColor = c;
        invalidate();
    }
}

void TAnalogClock::setSecHandColor(TColor c)
{
    if (c != m_secHandColor) {
        m_secHandColor = c;
        invalidate();
    }
}

void TAnalogClock::setShape(TAnalogClockShape shape)
{
    if (shape != m_shape) {
        m_shape = shape;
        invalidate();
    }
}

void TAnalogClock::setShowSeconds(bool on)
{
    if (on != m_showSeconds) {
        m_showSeconds = on;
        invalidate();
    }
}

void TAnalogClock::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    m_clockTimer->setInterval(std::max(ms, 0)); // restarts a running timer
    updateTimer();
}

void TAnalogClock::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    updateTimer();
    if (!paused)
        invalidate();
}

void TAnalogClock::updateTimer()
{
    // The control's own Enabled: a disabled parent doesn't stop the clock.
    const bool run = !testAttribute(Qt::WA_ForceDisabled) && m_interval > 0 && !m_paused;
    if (run && !m_clockTimer->isActive())
        m_clockTimer->start();
    else if (!run)
        m_clockTimer->stop();
}

void TAnalogClock::changeEvent(QEvent* event)
{
    // Only the timer follows Enabled; QWidget would repaint the face.
    if (event->type() == QEvent::EnabledChange) {
        updateTimer();
        return;
    }
    QWidget::changeEvent(event);
}

void TAnalogClock::invalidate()
{
    m_repaintRequested = true;
    update();
}

ClockColors TAnalogClock::colors() const
{
    return {m_backColor, m_faceColor, m_handsColor, m_outlineColor, m_tickColor};
}

void TAnalogClock::DrawClock(TCanvas& canvas, int hour, int minute)
{
    DrawFace(canvas);
    DrawHands(canvas, hour, minute);
}

void TAnalogClock::DrawFace(TCanvas& canvas)
{
    const ClockFaceGeometry g = faceGeometry(width(), height());
    m_centerX = std::int16_t(g.centerX);
    m_centerY = std::int16_t(g.centerY);
    m_radius = std::int16_t(g.radius);
    drawClockFace(canvas, g, width(), height(), m_shape, colors());
}

void TAnalogClock::DrawHands(TCanvas& canvas, int hour, int minute)
{
    ClockFaceGeometry g;
    g.centerX = m_centerX;
    g.centerY = m_centerY;
    g.radius = m_radius;
    drawClockHands(canvas, g, hour, minute, m_handsColor);
}

void TAnalogClock::DrawSecondHand(int second)
{
    if (!m_showSeconds)
        return;
    const int length = minuteHandLength(m_radius);
    m_canvas.Pen.Mode = pmXor;
    const QRgb pen = colorToRgb(m_secHandColor) ^ colorToRgb(m_faceColor);
    m_canvas.Pen.Color = rgbToColor(qRed(pen), qGreen(pen), qBlue(pen));
    if (m_lastSecond != -1)
        DrawSecondLine(m_lastSecond, length);
    m_lastSecond = std::int16_t(second);
    DrawSecondLine(second, length);
}

void TAnalogClock::DrawSecondLine(int second, int length)
{
    const QPoint center(m_centerX, m_centerY);
    const QPoint end = positionPoint(center, minutePosition(second), length);
    m_canvas.MoveTo(center.x(), center.y());
    m_canvas.LineTo(end.x(), end.y());
    if (!m_painting) {
        // Between paints: show just this line's pixels of the surface. At a
        // fractional scale a line's device pixels can reach one logical
        // pixel further.
        const int reach = m_surface.devicePixelRatio() == 1 ? 0 : 1;
        const QRect changed = QRect(center, end).normalized().adjusted(-reach, -reach, reach, reach);
        m_copyOnly += changed;
        update(changed);
    }
}

void TAnalogClock::TimerTick()
{
    const QTime now = currentLocalTime();
    const int second = now.second();
    // Also repaint when the hands show another minute than the clock's:
    // a timer slower than a second may never tick within second 0.
    const bool handsBehind = m_shownMinute != -1
                             && (now.hour() != m_shownHour || now.minute() != m_shownMinute);
    if (second != m_lastSecond || handsBehind) {
        if (second == 0 || handsBehind)
            invalidate();
        else
            DrawSecondHand(second);
    }
    Q_EMIT OnTimer(this);
}

void TAnalogClock::Paint()
{
    const QTime now = currentLocalTime();
    paintBuffered(m_canvas, width(), height(),
                  [&](TCanvas& canvas) { DrawClock(canvas, now.hour(), now.minute()); });
    const QTime before = shownTime();
    const bool first = m_shownMinute < 0;
    m_shownHour = now.hour();
    m_shownMinute = now.minute();
    // Told once a minute at most: the hands move on by the minute.
    if (!first && shownTime() != before)
        shownTextChanged(this, spokenTime(before), spokenTime(shownTime()));
    m_lastSecond = -1;
    DrawSecondHand(now.second());
}

void TAnalogClock::paintEvent(QPaintEvent* event)
{
    const QRegion asked = event->region();
    // At the screen's resolution, so that the hands are lines of its pixels.
    const qreal scale = devicePixelRatio();
    const QSize pixels = DeviceScale{scale}.size(size());
    const bool resized = m_surface.size() != pixels || m_surface.devicePixelRatio() != scale;
    if (resized) {
        m_surface = QImage(pixels, QImage::Format_RGB32);
        m_surface.setDevicePixelRatio(scale);
    }
    const bool onlyLines = !resized && !m_repaintRequested && m_shownMinute != -1
                           && asked.subtracted(m_copyOnly).isEmpty();
    if (onlyLines) {
        m_copyOnly -= asked;
    } else {
        // Every other paint redraws the complete face, also where Qt
        // asked for a part of it only.
        struct Painting {
            bool& flag;
            explicit Painting(bool& f) : flag(f) { flag = true; }
            ~Painting() { flag = false; }
        } painting(m_painting);
        Paint();
        m_repaintRequested = false;
        m_copyOnly = QRegion(rect()).subtracted(asked);
        if (!m_copyOnly.isEmpty())
            update(m_copyOnly);
    }
    QPainter(this).drawImage(0, 0, m_surface);
}

QTime TAnalogClock::shownTime() const
{
    if (m_shownMinute < 0) {
        const QTime now = currentLocalTime();
        return QTime(now.hour(), now.minute());
    }
    return QTime(m_shownHour, m_shownMinute);
}
