#pragma once

#include <QString>

// Times of day typed in forms ("hh:mm") and durations shown to the user.
namespace timeofday {

// True when `t2` is not earlier than `t1`; a text that is not a time "hh:mm" counts as
// earlier than 00:00.
bool compareTime(const QString &t1, const QString &t2);

// A typed "hh:mm" (5 characters) or "hh:mm:ss" (8 characters, with `format` "hh:mm:ss") with
// its parts brought into range: hours of 24 and more become 00, minutes and seconds of 60
// and more become 59. Empty for any other shape.
QString timeCorrect(const QString &time, const QString &format);

// "hh:mm:ss" of a duration in milliseconds, hours taken modulo 24.
QString videoDuration(qint64 ms);

} // namespace timeofday
