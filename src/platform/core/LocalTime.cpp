// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/LocalTime.h"

#include <QLocale>

namespace {
std::function<QTime()>& timeSource()
{
    // Built on the first call, so a source can be set at any time, even while other statics are
    // still being initialised.
    static std::function<QTime()> source;
    return source;
}
} // namespace

QTime currentLocalTime()
{
    const auto& source = timeSource();
    return source ? source() : QTime::currentTime();
}

void setLocalTimeSource(std::function<QTime()> source) { timeSource() = std::move(source); }

LongTimeFormat LongTimeFormat::fromLocale(const QLocale& locale)
{
    LongTimeFormat f;
    // The short form holds the hour without the zone names of the long one.
    const QString pattern = locale.timeFormat(QLocale::ShortFormat);
    // The marker may be written in either case, and its presence alone decides for the 12-hour
    // clock.
    f.twelveHour = pattern.contains(QLatin1String("ap"), Qt::CaseInsensitive);
    qsizetype h = 0;
    while (h < pattern.size() && pattern.at(h) != QLatin1Char('h') && pattern.at(h) != QLatin1Char('H'))
        ++h;
    if (h == pattern.size())
        h = -1;
    if (h >= 0) {
        // A doubled hour letter asks for two digits: "HH:mm" sets the leading zero, "h:mm AP"
        // clears it.
        f.leadingZero = h + 1 < pattern.size() && pattern.at(h + 1) == pattern.at(h);
        for (qsizetype i = h; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            if (c != QLatin1Char('h') && c != QLatin1Char('H')) {
                // The first character after the hour letters is the separator, so "HH.mm" gives a
                // dot. Where the minutes follow at once, the default colon stays.
                if (c != QLatin1Char('m'))
                    f.separator = c;
                break;
            }
        }
    }
    // A locale without a text of its own keeps the default, so the 12-hour clock still tells
    // morning from afternoon.
    if (!locale.amText().isEmpty())
        f.amText = locale.amText();
    if (!locale.pmText().isEmpty())
        f.pmText = locale.pmText();
    return f;
}

// The system's settings are read once: the program does not follow a change
// of them while it runs.
const LongTimeFormat& LongTimeFormat::system()
{
    static const LongTimeFormat format = fromLocale(QLocale::system());
    return format;
}

QString formatLongTime(QTime time, const LongTimeFormat& f)
{
    int hour = time.hour();
    if (f.twelveHour) {
        // Hours 0 and 12 both show as 12, and 13 shows as 1: 00:05:09 without a leading zero
        // becomes "12:05:09 am".
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    QString text = f.leadingZero ? QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'))
                                 : QString::number(hour);
    text += f.separator + QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
    text += f.separator + QStringLiteral("%1").arg(time.second(), 2, 10, QLatin1Char('0'));
    // The half of the day comes from the time itself, since the reduced hour no longer tells it.
    if (f.twelveHour)
        text += QLatin1Char(' ') + (time.hour() < 12 ? f.amText : f.pmText);
    return text;
}
