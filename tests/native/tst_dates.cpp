/*
 * Pins down how the functions in dates read, write, compare and list dates held as text. Most
 * tests are tables: a _data slot gives inputs with the expected result, and the slot of the same
 * name makes the call and compares. Two forms run through them, the day-first display form and the
 * year-first exchange form, with a separator or a format name choosing which is read. Unreadable
 * input is expected to give an empty string, zero or a plain answer. The options loaded once at
 * the start serve the school-year tests.
 */
#include "bothlocales.h"
#include "dates.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <functional>
#include "warnings.h"

using Conversion = std::function<QString(const QString &, const QString &)>;
using Comparison = std::function<bool(const QString &, const QString &, const QString &, const QString &)>;

class TestDates : public QObject
{
    Q_OBJECT

    QJsonObject m_appOptions;

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // Runs once before the tests; if a check in it fails, Qt Test skips them all, so no
    // school-year row is judged against missing data.
    void initTestCase()
    {
        // The directory is a string literal supplied by the build and joined to the file name at
        // compile time.
        QFile file(QStringLiteral(QUORVIN_TEST_DATA_DIR "/values/appOptions.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_appOptions = QJsonDocument::fromJson(file.readAll()).object();
        // Broken JSON, or a root that is not an object, yields an empty object instead of an
        // error, so this check is what catches both.
        QVERIFY(!m_appOptions.isEmpty());
    }

    void conversions_data()
    {
        // The conversion column holds a key of the table in conversions(), not a label: a new row
        // must use one of its four keys.
        QTest::addColumn<QString>("conversion");
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");

        QTest::newRow("slashes to the exchange form") << "toExchange" << "/" << "31/12/2024" << "2024-12-31";
        QTest::newRow("dashes to the exchange form") << "toExchange" << "-" << "31-12-2024" << "2024-12-31";
        // A slash selects the slash form, and any other separator falls back to dashes: "." still
        // reads 31-12-2024.
        QTest::newRow("any other separator reads dashes")
            << "toExchange" << "." << "31-12-2024" << "2024-12-31";
        // The separator decides the form, not the text. A slashed date announced with "-" is
        // unreadable and comes back empty.
        QTest::newRow("slashes read with the dash form") << "toExchange" << "-" << "31/12/2024" << "";
        // A day the month does not have is refused, not carried over into March.
        QTest::newRow("30 February") << "toExchange" << "/" << "30/02/2024" << "";
        QTest::newRow("31 February") << "toExchange" << "/" << "31/02/2024" << "";
        QTest::newRow("29 February of a common year") << "toExchange" << "/" << "29/02/2023" << "";
        QTest::newRow("empty") << "toExchange" << "/" << "" << "";
        QTest::newRow("blanks around are not trimmed") << "toExchange" << "/" << " 25/12/2024 " << "";
        // Day and month need two digits and the year four, so 01/02/2024 would be read where
        // 1/2/2024 is not.
        QTest::newRow("one-digit day and month") << "toExchange" << "/" << "1/2/2024" << "";
        QTest::newRow("two-digit year") << "toExchange" << "/" << "25/12/24" << "";
        // "-202" fills the four places of a year, so its length alone does not give it away; the
        // sign has to be refused.
        QTest::newRow("signed year") << "toExchange" << "/" << "25/12/-202" << "";
        QTest::newRow("words") << "toExchange" << "/" << "aujourd'hui" << "";

        // The way back reads year-first text with either separator, and the result has slashes in
        // both cases.
        QTest::newRow("exchange form to display") << "toDisplay" << "-" << "2024-02-29" << "29/02/2024";
        QTest::newRow("slashed exchange form to display")
            << "toDisplay" << "/" << "2024/02/29" << "29/02/2024";
        QTest::newRow("no 30 February to display") << "toDisplay" << "-" << "2024-02-30" << "";
        QTest::newRow("display form is not year-first") << "toDisplay" << "-" << "29-02-2024" << "";

        // The month comes back as two-digit text, "03" and not "3".
        QTest::newRow("month") << "monthOf" << "/" << "05/03/2026" << "03";
        QTest::newRow("month with dashes") << "monthOf" << "-" << "05-03-2026" << "03";
        // The whole date must be real before a part of it is given: day 32 leaves no month,
        // although "03" stands plainly in the text.
        QTest::newRow("month of no day") << "monthOf" << "/" << "32/03/2026" << "";
        QTest::newRow("year") << "yearOf" << "/" << "05/03/2026" << "2026";
        QTest::newRow("year of nothing") << "yearOf" << "/" << "" << "";
    }

    void conversions()
    {
        QFETCH(QString, conversion);
        QFETCH(QString, separateur);
        QFETCH(QString, date);
        QFETCH(QString, expected);
        const QHash<QString, Conversion> conversions = {
            { QStringLiteral("toExchange"), dates::toExchange },
            { QStringLiteral("toDisplay"), dates::toDisplay },
            { QStringLiteral("monthOf"), dates::monthOf },
            { QStringLiteral("yearOf"), dates::yearOf },
        };
        // value() returns an empty function for an unknown key, and calling that throws
        // std::bad_function_call instead of failing the comparison.
        QCOMPARE(conversions.value(conversion)(separateur, date), expected);
    }

    void comparisons_data()
    {
        // All four comparisons share one set of columns. date3 matters to "between" alone; the
        // other rows leave it empty.
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("date2");
        QTest::addColumn<QString>("date3");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("expected");

        QTest::newRow("same day") << "equal" << "05/03/2026" << "05/03/2026" << "" << "fr" << true;
        QTest::newRow("other day") << "equal" << "05/03/2026" << "06/03/2026" << "" << "fr" << false;
        // Two unreadable dates count as the same, so a true result does not prove that either text
        // held a date.
        QTest::newRow("two unreadable dates are equal") << "equal" << "" << "" << "" << "fr" << true;
        QTest::newRow("exchange form under fr is unreadable")
            << "equal" << "2026-03-05" << "" << "" << "fr" << true;

        QTest::newRow("later") << "later" << "06/03/2026" << "05/03/2026" << "" << "fr" << true;
        QTest::newRow("not later than itself")
            << "later" << "05/03/2026" << "05/03/2026" << "" << "fr" << false;
        // An unreadable date ranks before a real one: 05/03/2026 is later than "", and in the next
        // row "" is not later than it.
        QTest::newRow("later than an unreadable date") << "later" << "05/03/2026" << "" << "" << "fr" << true;
        QTest::newRow("unreadable is not later") << "later" << "" << "05/03/2026" << "" << "fr" << false;
        QTest::newRow("later across years") << "later" << "01/01/2026" << "31/12/2025" << "" << "fr" << true;

        QTest::newRow("earlier") << "earlier" << "2025-12-31" << "2026-01-01" << "" << "eng" << true;
        // 31 February is not moved to 3 March 2026, which would be after 1900; it is unreadable
        // and therefore ranks first.
        QTest::newRow("unreadable is earlier")
            << "earlier" << "31/02/2026" << "01/01/1900" << "" << "fr" << true;
        QTest::newRow("not earlier than itself")
            << "earlier" << "2026-01-01" << "2026-01-01" << "" << "eng" << false;

        // Both ends belong to the range: 1 and 31 March are inside, 28 February and 1 April
        // outside.
        QTest::newRow("between") << "between" << "10/03/2026" << "01/03/2026" << "31/03/2026" << "fr" << true;
        QTest::newRow("on the first end")
            << "between" << "01/03/2026" << "01/03/2026" << "31/03/2026" << "fr" << true;
        QTest::newRow("on the last end")
            << "between" << "31/03/2026" << "01/03/2026" << "31/03/2026" << "fr" << true;
        QTest::newRow("after the range")
            << "between" << "01/04/2026" << "01/03/2026" << "31/03/2026" << "fr" << false;
        QTest::newRow("before the range")
            << "between" << "28/02/2026" << "01/03/2026" << "31/03/2026" << "fr" << false;
        QTest::newRow("eng reads all three in the exchange form")
            << "between" << "2026-03-10" << "2026-03-01" << "2026-03-31" << "eng" << true;
        // Under eng the text 10/03/2026 is unreadable, so it ranks before 1 March and falls
        // outside the range.
        QTest::newRow("eng does not read the display form")
            << "between" << "10/03/2026" << "2026-03-01" << "2026-03-31" << "eng" << false;

        // The format name is matched without regard to case but is not trimmed, so "fr " is
        // unknown.
        QTest::newRow("FR in capitals") << "equal" << "05/03/2026" << "05/03/2026" << "" << "FR" << true;
        QTest::newRow("Eng in mixed case") << "later" << "2026-03-06" << "2026-03-05" << "" << "Eng" << true;
        QTest::newRow("fr with a blank") << "equal" << "05/03/2026" << "05/03/2026" << "" << "fr " << false;
        // An empty or unknown format gives false whatever the dates are. These same two empty
        // dates are equal under fr.
        QTest::newRow("no format") << "equal" << "" << "" << "" << "" << false;
        QTest::newRow("unknown format")
            << "between" << "10/03/2026" << "01/03/2026" << "31/03/2026" << "en" << false;
    }

    void comparisons()
    {
        QFETCH(QString, comparison);
        QFETCH(QString, date);
        QFETCH(QString, date2);
        QFETCH(QString, date3);
        QFETCH(QString, format);
        QFETCH(bool, expected);
        // The lambdas bring the functions that take two dates to the four-argument signature by
        // dropping date3. between already has that signature and is stored directly.
        const QHash<QString, Comparison> comparisons = {
            { QStringLiteral("equal"),
                [](auto &a, auto &b, auto &, auto &f) { return dates::equal(a, b, f); } },
            { QStringLiteral("later"),
                [](auto &a, auto &b, auto &, auto &f) { return dates::later(a, b, f); } },
            { QStringLiteral("earlier"),
                [](auto &a, auto &b, auto &, auto &f) { return dates::earlier(a, b, f); } },
            { QStringLiteral("between"), dates::between },
        };
        QCOMPARE(comparisons.value(comparison)(date, date2, date3, format), expected);
    }

    void validity_data()
    {
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("expected");

        // An empty format stands for the display form here, unlike in the comparisons, where it
        // makes the answer false.
        QTest::newRow("display form by default") << "/" << "25/12/2024" << "" << true;
        QTest::newRow("display form with FR") << "/" << "25/12/2024" << "FR" << true;
        QTest::newRow("display form with dashes") << "-" << "25-12-2024" << "fr" << true;
        // Separator and format are independent: the format sets the order of the parts and the
        // separator what stands between them, so 2024/12/25 is valid with "/" and eng.
        QTest::newRow("exchange form with slashes") << "/" << "2024/12/25" << "eng" << true;
        QTest::newRow("display form under eng") << "/" << "25/12/2024" << "eng" << false;
        QTest::newRow("29 February of a leap year") << "-" << "2024-02-29" << "eng" << true;
        QTest::newRow("29 February of a common year") << "-" << "2023-02-29" << "eng" << false;
        QTest::newRow("31 April") << "/" << "31/04/2024" << "" << false;
        QTest::newRow("month 13") << "/" << "01/13/2024" << "" << false;
        // An empty date is not valid in either format; a field that may stay blank has to be
        // handled by the caller.
        QTest::newRow("empty, default format") << "/" << "" << "" << false;
        QTest::newRow("empty, eng") << "-" << "" << "eng" << false;
    }

    void validity()
    {
        QFETCH(QString, separateur);
        QFETCH(QString, date);
        QFETCH(QString, format);
        QFETCH(bool, expected);
        QCOMPARE(dates::isValid(separateur, date, format), expected);
    }

    void times_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("expected");
        // The accepted range runs from 00:00 to 23:59.
        QTest::newRow("23:59") << "23:59" << true;
        QTest::newRow("00:00") << "00:00" << true;
        QTest::newRow("24:00") << "24:00" << false;
        QTest::newRow("12:60") << "12:60" << false;
        // The hour needs two digits, and in the next row trailing seconds spoil the match, since
        // the whole text must fit.
        QTest::newRow("one-digit hour") << "7:05" << false;
        QTest::newRow("with seconds") << "12:30:00" << false;
        QTest::newRow("empty") << "" << false;
    }

    void times()
    {
        QFETCH(QString, time);
        QFETCH(bool, expected);
        QCOMPARE(dates::isValidTime(time), expected);
    }

    void monthLengths_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("February of a leap year") << "2024-02-10" << 29 << 29 << true;
        // A century year is leap only when 400 divides it: 2100 has 28 days in February and 2000
        // has 29.
        QTest::newRow("February 2100 is common") << "2100-02-01" << 29 << 28 << false;
        QTest::newRow("February 2000 is leap") << "2000-02-01" << 29 << 29 << true;
        QTest::newRow("no 31 April") << "2024-04-01" << 31 << 30 << false;
        // An unreadable date has a month length of 0. Day 0 is not above that and counts as
        // enabled, while day 1 is above it and does not.
        QTest::newRow("unreadable, day 0") << "04/01/2024" << 0 << 0 << true;
        QTest::newRow("unreadable, day 1") << "" << 1 << 0 << false;
    }

    void monthLengths()
    {
        QFETCH(QString, date);
        QFETCH(int, day);
        QFETCH(int, days);
        QFETCH(bool, enabled);
        // Both functions get the same date, so the length and the enabled flag of a row must
        // agree: 31 against a length of 30 gives false.
        QCOMPARE(dates::daysInMonth(date), days);
        QCOMPARE(dates::dayEnabled(date, day), enabled);
    }

    void todayForms_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("longFrench");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("weekday");
        // The day is passed in, so results do not depend on when the test runs. The languages are
        // fixed by column: French for the long form, English for the month and weekday names.
        QTest::newRow("January") << QDate(2026, 1, 5) << "05/Janvier/2026" << "January" << "Monday";
        QTest::newRow("February") << QDate(2026, 2, 14) << "14/Février/2026" << "February" << "Saturday";
        QTest::newRow("August") << QDate(2026, 8, 7) << "07/Août/2026" << "August" << "Friday";
        QTest::newRow("December") << QDate(2025, 12, 31) << "31/Décembre/2025" << "December" << "Wednesday";
    }

    void todayForms()
    {
        QFETCH(QDate, day);
        QFETCH(QString, longFrench);
        QFETCH(QString, month);
        QFETCH(QString, weekday);
        QCOMPARE(dates::longFrench(day), longFrench);
        QCOMPARE(dates::englishMonthName(day), month);
        QCOMPARE(dates::englishDayName(day), weekday);
    }

    void todayBySeparatorAndFormat_data()
    {
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // Day 7 and month 3 differ, so swapped parts would show in the result.
        QTest::newRow("/ fr") << "/" << "fr" << "07/03/2026";
        QTest::newRow("/ eng") << "/" << "eng" << "2026/03/07";
        QTest::newRow("- FR") << "-" << "FR" << "07-03-2026";
        // Neither value is a known one: the separator falls back to dashes and the format to
        // year-first. The comparisons refuse the same "en" outright.
        QTest::newRow(". en") << "." << "en" << "2026-03-07";
    }

    void todayBySeparatorAndFormat()
    {
        QFETCH(QString, separateur);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(dates::formatted(QDate(2026, 3, 7), separateur, format), expected);
    }

    void yearLists()
    {
        // Both ends are included, and the flag asks for the latest year first.
        QCOMPARE(dates::years(2024, 2026, true), QStringList({ "2026", "2025", "2024" }));
        QCOMPARE(dates::years(2026, 2028, false), QStringList({ "2026", "2027", "2028" }));
        // A start after the end gives an empty list, not a reversed one.
        QCOMPARE(dates::years(2027, 2026, true), QStringList());
        QCOMPARE(dates::years(2000, 2026, true).size(), 27);
        // Years below 1 are left out, so a start near the bottom of int yields two entries instead
        // of more than two billion.
        QCOMPARE(dates::years(-2147483647, 2, true), QStringList({ "2", "1" }));
    }

    void monthLists()
    {
        // NONE asks for the months alone. Another argument becomes an extra first entry, even an
        // empty one, which moves each month down by one: August is at index 7 here and at 8 in the
        // longer list.
        const QStringList twelve = dates::monthNames(QStringLiteral("NONE"));
        QCOMPARE(twelve.size(), 12);
        QCOMPARE(twelve.first(), QStringLiteral("JANVIER"));
        QCOMPARE(twelve.at(7), QStringLiteral("AOÛT"));
        QCOMPARE(twelve.last(), QStringLiteral("DECEMBRE"));
        const QStringList thirteen = dates::monthNames(QString());
        QCOMPARE(thirteen.size(), 13);
        QCOMPARE(thirteen.first(), QString());
        QCOMPARE(thirteen.mid(1), twelve);
        QCOMPARE(dates::monthNames(QStringLiteral("TOUS")).first(), QStringLiteral("TOUS"));
    }

    void typedDayMonthYear_data()
    {
        QTest::addColumn<QString>("jsDate");
        QTest::addColumn<bool>("clampDay");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded") << "5/3/2026" << true << "2026-03-05";
        // With clampDay the day is lowered to the length of its month, 31 to 29 in February 2024.
        // Without it the next row keeps 31 and yields text that is no real date.
        QTest::newRow("day lowered to the month's end") << "31/2/2024" << true << "2024-02-29";
        QTest::newRow("day kept without lowering") << "31/2/2024" << false << "2024-02-31";
        // Month 13 has no length to lower the day to, so the parts pass through unchanged even
        // with clampDay.
        QTest::newRow("day kept in an unreal month") << "31/13/2024" << true << "2024-13-31";
        // With clampDay a missing part empties the result. Without it the part counts as 0 and is
        // padded, giving day 00, unless all three parts are missing.
        QTest::newRow("a part missing") << "/3/2026" << true << "";
        QTest::newRow("a part missing, not lowered") << "/3/2026" << false << "2026-03-00";
        QTest::newRow("all parts missing") << "//" << false << "";
        QTest::newRow("too few parts") << "5/3" << true << "";
        QTest::newRow("nothing") << "" << false << "";
    }

    void typedDayMonthYear()
    {
        QFETCH(QString, jsDate);
        QFETCH(bool, clampDay);
        QFETCH(QString, expected);
        QCOMPARE(dates::fromDayMonthYear(jsDate, clampDay), expected);
    }

    void schoolYear_data()
    {
        // The first four columns are arguments: the scheme, the number of the slice within it, the
        // key to read and the index into the options' list. The last two are the results of the
        // two functions under test.
        QTest::addColumn<QString>("txtPeriode");
        QTest::addColumn<int>("num");
        QTest::addColumn<QString>("propertyDate");
        QTest::addColumn<int>("idxEts");
        QTest::addColumn<QString>("periode");
        QTest::addColumn<QString>("date");

        // Slices are counted from 1, so 3 is the last trimester, and both 0 and 4 give no date.
        // The period is still returned in those rows because it does not depend on the slice.
        QTest::newRow("first trimester starts")
            << "TRIMESTRE" << 1 << "debut" << 0 << "TRIMESTRE" << "15/09/2025";
        QTest::newRow("third trimester ends")
            << "TRIMESTRE" << 3 << "fin" << 0 << "TRIMESTRE" << "26/06/2026";
        QTest::newRow("no fourth trimester") << "TRIMESTRE" << 4 << "debut" << 0 << "TRIMESTRE" << "";
        QTest::newRow("slice 0") << "TRIMESTRE" << 0 << "debut" << 0 << "TRIMESTRE" << "";
        QTest::newRow("missing key") << "TRIMESTRE" << 1 << "milieu" << 0 << "TRIMESTRE" << "";
        // The period is returned only when the entry uses the scheme asked for; entry 0 has
        // trimesters, so SEMESTRE gives nothing.
        QTest::newRow("another scheme") << "SEMESTRE" << 1 << "debut" << 0 << "" << "";
        QTest::newRow("months have no dates") << "AUCUN" << 1 << "mois" << 1 << "AUCUN" << "";
        QTest::newRow("no school year") << "" << 1 << "debut" << 2 << "" << "";
        // An index outside the list, past the end or negative, gives empty results for both
        // functions.
        QTest::newRow("index past the list") << "TRIMESTRE" << 1 << "debut" << 4 << "" << "";
        QTest::newRow("negative index") << "TRIMESTRE" << 1 << "debut" << -1 << "" << "";
        // Entry 3 holds unusable values on purpose: a number, an impossible day and a slashed
        // date. Each empties its own date without affecting the period, and the last row still
        // reads a good date from the same entry.
        QTest::newRow("a number is not a date") << "SEMESTRE" << 1 << "debut" << 3 << "SEMESTRE" << "";
        QTest::newRow("no such day") << "SEMESTRE" << 1 << "fin" << 3 << "SEMESTRE" << "";
        QTest::newRow("slashes are not the exchange form")
            << "SEMESTRE" << 2 << "debut" << 3 << "SEMESTRE" << "";
        QTest::newRow("second semester ends") << "SEMESTRE" << 2 << "fin" << 3 << "SEMESTRE" << "26/06/2026";
    }

    void schoolYear()
    {
        QFETCH(QString, txtPeriode);
        QFETCH(int, num);
        QFETCH(QString, propertyDate);
        QFETCH(int, idxEts);
        QFETCH(QString, periode);
        QFETCH(QString, date);
        QCOMPARE(dates::schoolYearPeriod(txtPeriode, m_appOptions, idxEts), periode);
        QCOMPARE(dates::schoolYearDate(txtPeriode, num, propertyDate, m_appOptions, idxEts), date);
    }

    void schoolYearOfNothing()
    {
        // Without any options both functions return empty text, even for a scheme, slice and key
        // that are valid elsewhere.
        QCOMPARE(dates::schoolYearPeriod(QString(), QJsonObject(), 0), QString());
        QCOMPARE(
            dates::schoolYearDate(QStringLiteral("TRIMESTRE"), 1, QStringLiteral("debut"), QJsonObject(), 0),
            QString());
    }
};

int main(int argc, char **argv)
{
    // The application and test classes are passed as types, so the helper creates them itself; its
    // result becomes the exit code.
    return runUnderCAndFrenchLocales<QCoreApplication, TestDates>(argc, argv);
}

#include "tst_dates.moc"
