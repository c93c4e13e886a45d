/*
 * Compares times of day, brings typed ones into range and writes durations. Comparison goes
 * through minutes since midnight, while correction works on the split parts, so it can accept
 * values that are not valid times.
 */
#include "timeofday.h"

#include "dates.h"

#include <QStringList>
#include <QTime>
#include <algorithm>

namespace timeofday {
namespace {

int minutesOf(const QString &t)
{
    // The -1 sorts before midnight's 0, so two invalid texts compare as equal and compareTime
    // returns true.
    if (!dates::isValidTime(t))
        return -1;
    return QTime::fromString(t, QStringLiteral("hh:mm")).msecsSinceStartOfDay() / 60000;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A part that is not a number, or is negative, reads as 0.
int partAt(const QStringList &parts, qsizetype i)
{
    return i < parts.size() ? std::max(0, parts.at(i).toInt()) : 0;
}

} // namespace

bool compareTime(const QString &t1, const QString &t2)
{
    return minutesOf(t2) >= minutesOf(t1);
}

QString timeCorrect(const QString &time, const QString &format)
{
    if (!time.contains(u':'))
        return {};
    const QStringList parts = time.split(u':');
    // Hours wrap to 0 but minutes stop at 59: "25:70" gives "00:59".
    const int hours = partAt(parts, 0) >= 24 ? 0 : partAt(parts, 0);
    const int minutes = std::min(partAt(parts, 1), 59);
    if (format == u"hh:mm" && time.size() == 5)
        return twoDigits(hours) + u':' + twoDigits(minutes);
    if (format == u"hh:mm:ss" && time.size() == 8)
        return twoDigits(hours) + u':' + twoDigits(minutes) + u':'
            + twoDigits(std::min(partAt(parts, 2), 59));
    return {};
}

QString videoDuration(qint64 ms)
{
    // A negative duration shows as zero; 90061000 ms is 25 h 1 min 1 s and gives "01:01:01".
    const qint64 seconds = std::max<qint64>(0, ms) / 1000;
    return twoDigits(int(seconds / 3600 % 24)) + u':' + twoDigits(int(seconds / 60 % 60)) + u':'
        + twoDigits(int(seconds % 60));
}

} // namespace timeofday
