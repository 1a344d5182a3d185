// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QChar>
#include <QString>
#include <QTime>
#include <functional>

class QLocale;

// The current local time. Tests put a clock of their own in its place.
QTime currentLocalTime();
void setLocalTimeSource(std::function<QTime()> source); // empty: the real clock

// The parts of the system's long time format that the clock text uses.
struct LongTimeFormat {
    bool twelveHour = false;
    bool leadingZero = true;
    QChar separator = QLatin1Char(':');
    QString amText = QStringLiteral("am");
    QString pmText = QStringLiteral("pm");

    static LongTimeFormat fromLocale(const QLocale& locale);
    static const LongTimeFormat& system();
};

// "h:mm:ss" with the format's hour form and separator, then " am" or " pm"
// with the 12-hour clock.
QString formatLongTime(QTime time, const LongTimeFormat& format);
