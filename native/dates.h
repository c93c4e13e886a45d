#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Dates as the screens show them ("dd/MM/yyyy") and as the server exchanges them
// ("yyyy-MM-dd"). Every function is pure: "today" is an argument, so the façades pass the
// clock and the tests pass a fixed day. Nothing here depends on the user's locale.
namespace dates {

// Patterns chosen by a separator: "/" exactly gives the slashed form, anything else dashes.
QString dayFirstPattern(const QString &separateur); // "dd/MM/yyyy" or "dd-MM-yyyy"
QString yearFirstPattern(const QString &separateur); // "yyyy/MM/dd" or "yyyy-MM-dd"

// Reads text strictly against a numeric pattern (every letter a digit, the rest exact);
// a day that does not exist is an invalid date.
QDate read(const QString &text, const QString &pattern);

// Conversions between the forms; an empty or unreadable date gives the empty text.
QString toExchange(const QString &separateur, const QString &date); // day-first to "yyyy-MM-dd"
QString toDisplay(const QString &separateur, const QString &date); // year-first to "dd/MM/yyyy"
QString monthOf(const QString &separateur, const QString &date); // day-first to "MM"
QString yearOf(const QString &separateur, const QString &date); // day-first to "yyyy"

// Today's forms.
QString longFrench(const QDate &day); // "dd/MMMM/yyyy", French month name with a capital
QString formatted(const QDate &day, const QString &separateur, const QString &format);
QString englishMonthName(const QDate &day);
QString englishDayName(const QDate &day);

// Comparisons of dates all read with the pattern that format names ("fr" or "eng", any
// case); another format makes every comparison false. An invalid date is earlier than any
// valid one and equal to another invalid one.
bool equal(const QString &date, const QString &date2, const QString &format);
bool later(const QString &date, const QString &date2, const QString &format);
bool earlier(const QString &date, const QString &date2, const QString &format);
bool between(const QString &date, const QString &from, const QString &to, const QString &format);

// A typed date: an empty format or "fr" reads the day-first form, any other format year-first.
QDate readTyped(const QString &separateur, const QString &date, const QString &format = {});
bool isValid(const QString &separateur, const QString &date, const QString &format = {});
bool isValidTime(const QString &time); // "hh:mm", 00:00 to 23:59
int daysInMonth(const QString &date); // of a "yyyy-MM-dd" date, 0 when unreadable
bool dayEnabled(const QString &date, int day);

// Choice lists.
QStringList years(int first, int last, bool newestFirst); // empty when first > last
QStringList monthNames(const QString &first); // "NONE" leaves the first entry out

// A date typed as day/month/year to "yyyy-MM-dd"; clampDay lowers a day past the month's end.
QString fromDayMonthYear(const QString &jsDate, bool clampDay);

// The school year of establishment idxEts in opts.user.ecoles, shaped like the frame's
// appOptions. Empty when the index is out of range or the periode differs from txtPeriode.
QString schoolYearPeriod(const QString &txtPeriode, const QJsonObject &opts, int idxEts);
// A date of slice num (from 1) of that school year, written "dd/MM/yyyy".
QString schoolYearDate(
    const QString &txtPeriode, int num, const QString &propertyDate, const QJsonObject &opts, int idxEts);

} // namespace dates
