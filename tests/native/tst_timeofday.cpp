/*
 * Table-driven checks of the timeofday functions: comparing two clock texts, bringing typed times
 * into range, and showing milliseconds as a clock. Each test slot is paired by name with a slot
 * ending in _data, which Qt Test runs first to fill the rows; the test then runs once per row.
 * QFETCH reads a column by its name and type, so both must match what the _data slot declared.
 */
#include "timeofday.h"

#include <QTest>
#include "warnings.h"

class TestTimeOfDay : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // notEarlier tells whether t2 is at or after t1. An unreadable t1 gives true whatever t2
    // holds, while an unreadable t2 after a readable t1 gives false, so the order of the arguments
    // matters for bad input.
    void laterOrEqualTimes_data()
    {
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::addColumn<bool>("notEarlier");
        QTest::newRow("equal") << "08:00"
                               << "08:00" << true;
        QTest::newRow("one minute earlier") << "08:00"
                                            << "07:59" << false;
        QTest::newRow("later") << "08:00"
                               << "17:30" << true;
        QTest::newRow("unreadable end") << "08:00"
                                        << "" << false;
        QTest::newRow("unreadable start") << ""
                                          << "08:00" << true;
        QTest::newRow("unreadable start, midnight") << ""
                                                    << "00:00" << true;
        QTest::newRow("both unreadable") << "8h"
                                         << "x" << true;
        // 23:59 is the last time of a day: 24:00 is not taken as midnight at the day's end, so it
        // fails like an empty text.
        QTest::newRow("hour 24 is unreadable") << "08:00"
                                               << "24:00" << false;
    }
    void laterOrEqualTimes()
    {
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        QFETCH(bool, notEarlier);
        QCOMPARE(timeofday::compareTime(t1, t2), notEarlier);
    }

    // Text of the wrong shape for its format gives an empty string; text of the right shape has
    // its parts corrected one by one. An hour out of range becomes 00, but minutes and seconds
    // above 59 become 59.
    void typedTimesBroughtIntoRange_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("out");
        QTest::newRow("in range") << "08:30"
                                  << "hh:mm"
                                  << "08:30";
        // Hour 25 falls back to 00 while minute 75 stops at 59, hence 00:59 and not 01:15: nothing
        // carries over.
        QTest::newRow("both out of range") << "25:75"
                                           << "hh:mm"
                                           << "00:59";
        QTest::newRow("hour 24") << "24:00"
                                 << "hh:mm"
                                 << "00:00";
        QTest::newRow("short parts") << "7:5"
                                     << "hh:mm"
                                     << "";
        QTest::newRow("no colon") << "1200"
                                  << "hh:mm"
                                  << "";
        QTest::newRow("letters read as 0") << "ab:cd"
                                           << "hh:mm"
                                           << "00:00";
        // Five characters with a colon are enough here: hour 1 is padded to 01 and minute 234 is
        // cut to 59, whereas the three characters of 7:5 are refused.
        QTest::newRow("one-digit parts of five characters") << "1:234"
                                                            << "hh:mm"
                                                            << "01:59";
        QTest::newRow("negative hour") << "-1:30"
                                       << "hh:mm"
                                       << "00:30";
        QTest::newRow("seconds") << "23:59:75"
                                 << "hh:mm:ss"
                                 << "23:59:59";
        QTest::newRow("seconds all out of range") << "99:99:99"
                                                  << "hh:mm:ss"
                                                  << "00:59:59";
        // Eight characters, so the shape passes; the third part is empty and counts as 0.
        QTest::newRow("missing seconds") << "12:30:::"
                                         << "hh:mm:ss"
                                         << "12:30:00";
        QTest::newRow("seconds shape with minutes format") << "12:30:00"
                                                           << "hh:mm"
                                                           << "";
        QTest::newRow("minutes shape with seconds format") << "12:30"
                                                           << "hh:mm:ss"
                                                           << "";
        // Format names are matched with their case, so HH:mm is refused even for a time in range.
        QTest::newRow("unknown format") << "12:30"
                                        << "HH:mm"
                                        << "";
        QTest::newRow("empty") << ""
                               << "hh:mm"
                               << "";
    }
    void typedTimesBroughtIntoRange()
    {
        QFETCH(QString, time);
        QFETCH(QString, format);
        QFETCH(QString, out);
        QCOMPARE(timeofday::timeCorrect(time, format), out);
    }

    // The values are cast to qint64 because Qt Test checks a streamed value's type against its
    // column, and a plain int would not match.
    void durations_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("out");
        QTest::newRow("zero") << qint64(0) << "00:00:00";
        QTest::newRow("milliseconds dropped") << qint64(999) << "00:00:00";
        // 3723000 ms is 3723 s, that is 3600 + 2 * 60 + 3.
        QTest::newRow("hour, minutes, seconds") << qint64(3723000) << "01:02:03";
        // Whole days are dropped: 25 hours leave 1.
        QTest::newRow("25 hours wrap") << qint64(90000000) << "01:00:00";
        QTest::newRow("last second of a day") << qint64(86399999) << "23:59:59";
        QTest::newRow("negative") << qint64(-5000) << "00:00:00";
        // 2147483647 ms is 2147483 s; without 24 whole days (2073600 s), 73883 s remain, which is
        // 20 h 31 min 23 s.
        QTest::newRow("largest int") << qint64(2147483647) << "20:31:23";
    }
    void durations()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, out);
        QCOMPARE(timeofday::videoDuration(ms), out);
    }
};

QTEST_GUILESS_MAIN(TestTimeOfDay)
#include "tst_timeofday.moc"
