/*
 * Converts, compares and checks dates held as text, and builds year and month lists and
 * school-year lookups. Text becomes a QDate through read(), which tests the shape first and the
 * calendar second; the conversions reach it through convert() and the comparisons through
 * compareWith(). A failed read travels on as an invalid QDate, which the conversions turn into
 * empty text and the comparisons still order. fromDayMonthYear() works on the split text instead,
 * so it takes days and months of one digit.
 */
#include "dates.h"

#include <QJsonArray>
#include <QLocale>
#include <QTime>

#include <algorithm>

namespace dates {

namespace {

const QString kDisplay = QStringLiteral("dd/MM/yyyy");

// Qt's reader alone accepts a signed year ("25/12/-2024"); the shape test keeps the forms
// to digits where the pattern has letters.
bool hasShape(const QString &text, const QString &pattern)
{
    // Equal lengths are what allow the loop to index both texts with the same i.
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar p = pattern.at(i);
        const QChar c = text.at(i);
        // A letter of the pattern demands an ASCII digit, any other character demands itself:
        // against "dd/MM/yyyy", "05/03/2024" passes and "05-03-2024" stops at index 2.
        if (p.isLetter() ? !(c >= u'0' && c <= u'9') : c != p)
            return false;
    }
    return true;
}

// The pattern of a comparison's format, or the empty text when the format is neither.
QString comparisonPattern(const QString &format)
{
    if (format.compare(u"fr", Qt::CaseInsensitive) == 0)
        return kDisplay;
    if (format.compare(u"eng", Qt::CaseInsensitive) == 0)
        return QStringLiteral("yyyy-MM-dd");
    return {};
}

// The test receives a reader already bound to the pattern, so all dates of one comparison are read
// the same way. With an unknown format the test is not run at all.
template<typename Test>
bool compareWith(const QString &format, Test test)
{
    const QString pattern = comparisonPattern(format);
    return !pattern.isEmpty() && test([&pattern](const QString &text) { return read(text, pattern); });
}

QString convert(const QString &date, const QString &pattern, const QString &out)
{
    const QDate day = read(date, pattern);
    return day.isValid() ? day.toString(out) : QString();
}

QJsonObject schoolYear(const QJsonObject &opts, int idxEts)
{
    const QJsonArray ecoles = opts.value(u"user").toObject().value(u"ecoles").toArray();
    // Missing keys yield an empty array, so this bound also covers options without any
    // establishment.
    if (idxEts < 0 || idxEts >= ecoles.size())
        return {};
    return ecoles.at(idxEts).toObject().value(u"annescolaire").toObject();
}

} // namespace

QString dayFirstPattern(const QString &separateur)
{
    return separateur == u"/" ? kDisplay : QStringLiteral("dd-MM-yyyy");
}

QString yearFirstPattern(const QString &separateur)
{
    return separateur == u"/" ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("yyyy-MM-dd");
}

QDate read(const QString &text, const QString &pattern)
{
    // The shape alone lets "31/02/2024" through; fromString then rejects it because the day does
    // not exist.
    return hasShape(text, pattern) ? QDate::fromString(text, pattern) : QDate();
}

QString toExchange(const QString &separateur, const QString &date)
{
    return convert(date, dayFirstPattern(separateur), QStringLiteral("yyyy-MM-dd"));
}

QString toDisplay(const QString &separateur, const QString &date)
{
    return convert(date, yearFirstPattern(separateur), kDisplay);
}

QString monthOf(const QString &separateur, const QString &date)
{
    return convert(date, dayFirstPattern(separateur), QStringLiteral("MM"));
}

QString yearOf(const QString &separateur, const QString &date)
{
    return convert(date, dayFirstPattern(separateur), QStringLiteral("yyyy"));
}

QString longFrench(const QDate &day)
{
    QString text = QLocale(QLocale::French).toString(day, QStringLiteral("dd/MMMM/yyyy"));
    // Index 3 is the first letter of the month, after two day digits and a slash: "05/mars/2024"
    // becomes "05/Mars/2024". An invalid day gives an empty text, which the size test keeps from
    // being indexed.
    if (text.size() > 3)
        text[3] = text.at(3).toUpper();
    return text;
}

QString formatted(const QDate &day, const QString &separateur, const QString &format)
{
    const bool fr = format.compare(u"fr", Qt::CaseInsensitive) == 0;
    return day.toString(fr ? dayFirstPattern(separateur) : yearFirstPattern(separateur));
}

// QDate::toString with a format always writes the C locale's names, which are English.
QString englishMonthName(const QDate &day)
{
    return day.toString(QStringLiteral("MMMM"));
}
QString englishDayName(const QDate &day)
{
    return day.toString(QStringLiteral("dddd"));
}

// QDate orders an invalid date before every valid one and two invalid ones as equal.
bool equal(const QString &date, const QString &date2, const QString &format)
{
    return compareWith(format, [&](auto day) { return day(date) == day(date2); });
}

bool later(const QString &date, const QString &date2, const QString &format)
{
    return compareWith(format, [&](auto day) { return day(date) > day(date2); });
}

bool earlier(const QString &date, const QString &date2, const QString &format)
{
    return compareWith(format, [&](auto day) { return day(date) < day(date2); });
}

bool between(const QString &date, const QString &from, const QString &to, const QString &format)
{
    return compareWith(format, [&](auto day) {
        const QDate d = day(date);
        // Both ends are included. An unreadable from sets no lower limit, whereas an unreadable to
        // refuses any valid date; three unreadable dates give true.
        return day(from) <= d && d <= day(to);
    });
}

QDate readTyped(const QString &separateur, const QString &date, const QString &format)
{
    const bool dayFirst = format.isEmpty() || format.compare(u"fr", Qt::CaseInsensitive) == 0;
    return read(date, dayFirst ? dayFirstPattern(separateur) : yearFirstPattern(separateur));
}

bool isValid(const QString &separateur, const QString &date, const QString &format)
{
    return readTyped(separateur, date, format).isValid();
}

bool isValidTime(const QString &time)
{
    const QString pattern = QStringLiteral("hh:mm");
    // The shape demands both digits of each part, so "9:05" fails on length; "24:00" has the shape
    // but is no valid time.
    return hasShape(time, pattern) && QTime::fromString(time, pattern).isValid();
}

int daysInMonth(const QString &date)
{
    const QDate day = read(date, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? day.daysInMonth() : 0;
}

bool dayEnabled(const QString &date, int day)
{
    // An unreadable date counts 0 days, so it refuses any day from 1 up. For a date in February
    // 2024, 29 is enabled and 30 is not.
    return daysInMonth(date) >= day;
}

QStringList years(int first, int last, bool newestFirst)
{
    QStringList list;
    // The calendar has no year 0; starting at 1 also bounds the list whatever first says.
    for (int year = std::max(first, 1); year <= last; ++year)
        list << QString::number(year);
    if (newestFirst)
        std::reverse(list.begin(), list.end());
    return list;
}

QStringList monthNames(const QString &first)
{
    static const QStringList names = QStringLiteral("JANVIER FEVRIER MARS AVRIL MAI JUIN JUILLET AOÛT "
                                                    "SEPTEMBRE OCTOBRE NOVEMBRE DECEMBRE")
                                         .split(u' ');
    // Any value but "NONE", even an empty one, becomes an extra entry ahead of JANVIER and shifts
    // the months by one: the list index then equals the month number.
    return first == u"NONE" ? names : QStringList { first } + names;
}

QString fromDayMonthYear(const QString &jsDate, bool clampDay)
{
    const QStringList parts = jsDate.split(u'/');
    // Parts after the third are ignored.
    if (parts.size() < 3)
        return {};
    QString day = parts.at(0), month = parts.at(1);
    const QString &year = parts.at(2);
    const bool anyEmpty = day.isEmpty() || month.isEmpty() || year.isEmpty();
    // With clampDay one missing part is enough to give up. Without it only a wholly empty date is
    // refused, and a missing day or month is padded to zeros: "5//2024" gives "2024-00-05".
    if (clampDay ? anyEmpty : (day.isEmpty() && month.isEmpty() && year.isEmpty()))
        return {};
    day = day.rightJustified(2, u'0');
    month = month.rightJustified(2, u'0');
    if (clampDay) {
        // Only a real month of a real year has a last day to lower the day to.
        const int last = QDate(year.toInt(), month.toInt(), 1).daysInMonth();
        // "31/2/2024" has last = 29 and gives "2024-02-29". An impossible month gives last = 0 and
        // leaves the day as typed. A real month has at least 28 days, so the replacement needs no
        // padding.
        if (last > 0 && day.toInt() > last)
            day = QString::number(last);
    }
    return year + u'-' + month + u'-' + day;
}

QString schoolYearPeriod(const QString &txtPeriode, const QJsonObject &opts, int idxEts)
{
    const QString periode = schoolYear(opts, idxEts).value(u"periode").toString();
    return periode == txtPeriode ? periode : QString();
}

QString schoolYearDate(
    const QString &txtPeriode, int num, const QString &propertyDate, const QJsonObject &opts, int idxEts)
{
    const QJsonObject year = schoolYear(opts, idxEts);
    const QJsonArray slices = year.value(u"decoupage").toArray();
    // num counts from 1 while the array counts from 0. Without a decoupage the array is empty, so
    // any num is refused here.
    if (year.value(u"periode").toString() != txtPeriode || num < 1 || num > slices.size())
        return {};
    // The stored date is read as "yyyy-MM-dd"; a missing property reads as empty text and comes
    // back empty.
    return toDisplay(QStringLiteral("-"), slices.at(num - 1).toObject().value(propertyDate).toString());
}

} // namespace dates
