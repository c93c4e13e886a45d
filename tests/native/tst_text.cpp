/*
 * Checks the text helpers and the identifier generators, mostly through tables of input and
 * expected output. The text helpers group digits, strip blanks, format decimals, match typed
 * filters and apply lists of replacements. The identifier cases check the shape of drawn codes
 * over many calls, then the moments handed out and the identifiers formatted from them. The whole
 * class runs under the C locale and a French one within one process, so an expected value has to
 * hold in both, and state kept between calls outlives a single run.
 */
#include "bothlocales.h"
#include "identifiers.h"
#include "text.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>
#include "warnings.h"

namespace {

// The process remembers the moments it handed out: each case of identifiers starts on a day of
// its own (every case runs once under each locale).
QDateTime freshMoment()
{
    // Static, so the count carries on from the first locale's run into the second; starting again
    // at zero would ask for moments already handed out.
    static int day = 0;
    // The increment comes before the use: the first call gives 7 May 2031 at 07:08:09.010, the
    // second 8 May. The cases move at most an hour and a millisecond from their start, so a day
    // between them keeps them apart.
    return QDateTime(QDate(2031, 5, 6).addDays(++day), QTime(7, 8, 9, 10));
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data, which fills the table; the
// slot then runs once for each row. Renaming one of the two without the other breaks the pair.
class TestText : public QObject
{
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void amounts_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("expected");
        QTest::newRow("millions") << "1500000" << "1 500 000";
        QTest::newRow("hundreds of thousands") << "150000" << "150 000";
        QTest::newRow("four digits") << "1234" << "1 234";
        QTest::newRow("three digits") << "123" << "123";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("empty") << "" << "";
        // One zero is dropped before grouping, not the whole run: 00123 becomes 0123, which groups
        // from the right as 0 123.
        QTest::newRow("one leading zero goes") << "0123" << "123";
        QTest::newRow("only one leading zero goes") << "00123" << "0 123";
        // The comma is removed, not read as a decimal mark: 1 500,5 becomes 15005, hence 15 005.
        // Callers with decimals get a number ten times larger or more.
        QTest::newRow("comma and blank go, decimals too") << "1 500,5" << "15 005";
        QTest::newRow("points go") << "1.500.000" << "1 500 000";
        // Without its point this is 00, and dropping one leading zero leaves 0. The plain 0 above
        // keeps its figure.
        QTest::newRow("zero point zero") << "0.0" << "0";
        QTest::newRow("a blank") << " " << "";
        QTest::newRow("already grouped") << "1 500 000" << "1 500 000";
        QTest::newRow("negative thousands") << "-1500" << "-1 500";
        // The sign must not count as a digit: six figures after it would otherwise earn a
        // separator right behind the minus.
        QTest::newRow("sign stays against its figure") << "-150000" << "-150 000";
        QTest::newRow("negative hundreds") << "-123" << "-123";
        QTest::newRow("negative millions") << "-1500000" << "-1 500 000";
        // Both kinds of no-break space are taken out on input, and the groups come back separated
        // by ordinary spaces.
        QTest::newRow("no-break spaces") << QStringLiteral("1\u00a0500\u00a0000") << "1 500 000";
        QTest::newRow("narrow no-break space") << QStringLiteral("12\u202f500") << "12 500";
    }

    void amounts()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, expected);
        QCOMPARE(text::groupThousands(nombre), expected);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("withoutSpaces");
        QTest::addColumn<int>("value");
        QTest::newRow("grouped") << "1 500" << "1500" << 1500;
        // The blank goes but the comma stays, so the text is no whole number and converts to 0. A
        // result of 0 therefore stands for a real zero as well as for text that cannot be read.
        QTest::newRow("grouped with decimals") << "1 500,5" << "1500,5" << 0;
        QTest::newRow("words") << "abc" << "abc" << 0;
        QTest::newRow("negative") << "-12 000" << "-12000" << -12000;
        // Above 2147483647, the largest 32-bit int, the result is 0 and not a wrapped or clamped
        // value.
        QTest::newRow("past 32 bits") << "3 000 000 000" << "3000000000" << 0;
        QTest::newRow("empty") << "" << "" << 0;
        // Unlike the grouping above, this keeps a no-break space, and the conversion then fails
        // with 0.
        QTest::newRow("no-break space stays")
            << QStringLiteral("1\u00a0500") << QStringLiteral("1\u00a0500") << 0;
    }

    void wholeNumbers()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, withoutSpaces);
        QFETCH(int, value);
        QCOMPARE(text::withoutSpaces(nombre), withoutSpaces);
        QCOMPARE(text::toInt(nombre), value);
    }

    void twoDecimals_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one decimal") << 12.5 << "12.50";
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("whole") << 12.0 << "12.00";
        // The value is brought to three decimals and the third is then cut: 1.999 gives 1.99,
        // where ordinary rounding would give 2.00.
        QTest::newRow("third decimal cut") << 1.999 << "1.99";
        // At three decimals 1.9996 is already 2.000, so cutting the last figure leaves 2.00.
        QTest::newRow("rounded at the third first") << 1.9996 << "2.00";
        QTest::newRow("tiny") << 0.0049 << "0.00";
        QTest::newRow("negative") << -0.5 << "-0.50";
        QTest::newRow("average") << 13.456 << "13.45";
        // Values that are not finite come back as whole words; cutting a last character here, as
        // for a figure, would damage them.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "inf";
        QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << "-inf";
    }

    void twoDecimals()
    {
        QFETCH(double, v);
        QFETCH(QString, expected);
        QCOMPARE(text::twoDecimals(v), expected);
    }

    void letters_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("firstUpper");
        QTest::addColumn<bool>("hasLetter");
        QTest::newRow("empty") << "" << "" << false;
        // Just the first character changes, the rest keeps its case. The letter test succeeds
        // through the plain L, V and E, since an accented letter alone does not count, as the row
        // with a single é shows.
        QTest::newRow("accented") << "éLÈVE" << "ÉLÈVE" << true;
        QTest::newRow("word") << "kouassi jean" << "Kouassi jean" << true;
        QTest::newRow("digits") << "2026" << "2026" << false;
        QTest::newRow("accents are not ASCII letters") << "é" << "É" << false;
        QTest::newRow("a letter among digits") << "12b" << "12b" << true;
    }

    void letters()
    {
        QFETCH(QString, texte);
        QFETCH(QString, firstUpper);
        QFETCH(bool, hasLetter);
        QCOMPARE(text::firstLetterUpper(texte), firstUpper);
        QCOMPARE(text::hasLetter(texte), hasLetter);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("startsWith");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<bool>("containsOrAll");
        // The three filters differ on an empty typed text: it matches as a prefix, does not match
        // as contained, and lets the text through in containsOrAll.
        QTest::newRow("empty typed text") << "" << "abc" << true << false << true;
        QTest::newRow("empty searched text") << "abc" << "" << false << false << false;
        QTest::newRow("both empty") << "" << "" << true << false << true;
        QTest::newRow("case ignored inside") << "AB" << "xaby" << false << true << true;
        QTest::newRow("case ignored at the start") << "kou" << "KOUASSI Jean" << true << true << true;
        QTest::newRow("accents ignore case") << "élève" << "ÉLÈVE" << true << true << true;
        QTest::newRow("absent") << "zz" << "abc" << false << false << false;
    }

    void filters()
    {
        QFETCH(QString, saisie);
        QFETCH(QString, texte);
        QFETCH(bool, startsWith);
        QFETCH(bool, contains);
        QFETCH(bool, containsOrAll);
        // The typed text is the first argument in all three calls; swapped, the rows where one
        // side is empty would give other results.
        QCOMPARE(text::startsWith(saisie, texte), startsWith);
        QCOMPARE(text::contains(saisie, texte), contains);
        QCOMPARE(text::containsOrAll(saisie, texte), containsOrAll);
    }

    void replacementLists_data()
    {
        QTest::addColumn<QString>("origine");
        QTest::addColumn<QByteArray>("datas");
        QTest::addColumn<QString>("expected");
        QTest::newRow("remaining balance to digits")
            << "RESTE : 1 500" << QByteArray(R"([{"old": "RESTE : ", "new": ""}, {"old": " ", "new": ""}])")
            << "1500";
        // The second entry sees what the first one wrote: abc becomes bbc, then both b turn into
        // c, giving ccc. Applied to the original text, it would give bcc.
        QTest::newRow("in order, each on the last result")
            << "abc" << QByteArray(R"([{"old": "a", "new": "b"}, {"old": "b", "new": "c"}])") << "ccc";
        QTest::newRow("case-sensitive") << "Abc" << QByteArray(R"([{"old": "a", "new": "x"}])") << "Abc";
        QTest::newRow("missing new removes") << "a-b" << QByteArray(R"([{"old": "-"}])") << "ab";
        // An entry without a text to look for has to be skipped: QString::replace with an empty
        // search text would insert the new text around each character.
        QTest::newRow("missing old changes nothing") << "ab" << QByteArray(R"([{"new": "x"}])") << "ab";
        QTest::newRow("entries that are no objects") << "ab" << QByteArray(R"([1, "a", null])") << "ab";
        QTest::newRow("empty list") << "ab" << QByteArray("[]") << "ab";
    }

    void replacementLists()
    {
        QFETCH(QString, origine);
        QFETCH(QByteArray, datas);
        QFETCH(QString, expected);
        // Malformed JSON in a row would parse to an empty array and behave like the empty list, so
        // a typing mistake there can pass unnoticed when the text is expected unchanged.
        QCOMPARE(text::replaceIn(origine, QJsonDocument::fromJson(datas).array()), expected);
    }

    void alphabetIsLettersThenDigits()
    {
        const QStringList &alphabet = identifiers::alphabet();
        QCOMPARE(alphabet.size(), 36);
        QCOMPARE(alphabet.join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
    }

    void registrationCodes()
    {
        // Three capitals, then a number without leading zeros: ABC0 and ABC120 fit, ABC012 does
        // not.
        static const QRegularExpression shape(QStringLiteral("^[A-Z]{3}(0|[1-9][0-9]{0,4})$"));
        for (int i = 0; i < 2000; ++i) {
            const QString code = identifiers::generateNum();
            QVERIFY2(shape.match(code).hasMatch(), qPrintable(code));
            // The pattern alone admits 99999; this check lowers the highest number to 99998.
            QVERIFY(code.mid(3).toInt() < 99999);
        }
    }

    void fiveCharacterCodesNeverHoldANine()
    {
        // 26 letters and the digits 0 to 8 make the 35 characters counted at the end.
        static const QRegularExpression shape(QStringLiteral("^[A-Z0-8]{5}$"));
        QSet<QChar> seen;
        for (int i = 0; i < 2000; ++i) {
            const QString code = identifiers::generate5Num();
            QVERIFY2(shape.match(code).hasMatch(), qPrintable(code));
            for (QChar c : code)
                seen.insert(c);
        }
        // 10,000 draws miss one of 35 characters with a probability below 1e-120.
        QCOMPARE(seen.size(), 35);
    }

    void timestampIdentifiers_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        // The pairs interleave date and time: day and hour, month and minute, two-figure year and
        // second, then milliseconds. 7 March 2026 at 09:05:04.007 reads 07 09, 03 05, 26 04, 007.
        QTest::newRow("morning") << QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4, 7)) << "0709-0305-2604-007";
        QTest::newRow("evening, 24-hour clock")
            << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58, 999)) << "3123-1259-2558-999";
    }

    void timestampIdentifiers()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        QCOMPARE(identifiers::timestampId(moment), expected);
    }

    // Moments asked for faster than the clock moves, or for a moment already given, are each a
    // millisecond after the one before; a moment not given yet is given as it is, and one asked
    // for ahead of the others leaves the moments of later calls where they are.
    void uniqueMomentsFollowEachOther()
    {
        const QDateTime now = freshMoment();
        QSet<QString> ids;
        QDateTime before = identifiers::uniqueMoment(now);
        QCOMPARE(before, now);
        ids.insert(identifiers::timestampId(before));
        for (int i = 0; i < 500; ++i) {
            const QDateTime given = identifiers::uniqueMoment(now);
            QCOMPARE(before.msecsTo(given), 1);
            ids.insert(identifiers::timestampId(given));
            before = given;
        }
        // The first moment and the 500 after it each give their own identifier, because the
        // milliseconds are part of the text.
        QCOMPARE(ids.size(), 501);
        const QDateTime later = now.addSecs(3600);
        QCOMPARE(identifiers::uniqueMoment(later), later);
        // The moments from now to now plus 500 ms are taken, so the next free one is 501 ms on;
        // the one given an hour ahead does not pull it forward.
        QCOMPARE(identifiers::uniqueMoment(now), now.addMSecs(501));
        QCOMPARE(identifiers::uniqueMoment(now.addMSecs(1000)), now.addMSecs(1000));
        QCOMPARE(identifiers::uniqueMoment(later), later.addMSecs(1));
    }

    // Moments given on both sides of a free one: the free one is given, and the next call for
    // any of them steps over all three.
    void uniqueMomentsFillAGapThenStepOverIt()
    {
        const QDateTime at = freshMoment();
        QCOMPARE(identifiers::uniqueMoment(at), at);
        QCOMPARE(identifiers::uniqueMoment(at.addMSecs(2)), at.addMSecs(2));
        QCOMPARE(identifiers::uniqueMoment(at.addMSecs(1)), at.addMSecs(1));
        // The milliseconds 0, 1 and 2 are all taken by now, so the search from 0 ends at 3; the
        // next call, starting from 2, passes 3 and ends at 4.
        QCOMPARE(identifiers::uniqueMoment(at), at.addMSecs(3));
        QCOMPARE(identifiers::uniqueMoment(at.addMSecs(2)), at.addMSecs(4));
        QCOMPARE(identifiers::uniqueMoment(at.addMSecs(-1)), at.addMSecs(-1));
        // The moment just before the block is now taken as well, so this search runs through 0 to
        // 4 and ends at 5.
        QCOMPARE(identifiers::uniqueMoment(at.addMSecs(-1)), at.addMSecs(5));
    }
};

int main(int argc, char **argv)
{
    // The locale runner takes the place of the usual QTEST_MAIN macro and its result is the exit
    // code. The cases need no window, so a QCoreApplication is enough.
    return runUnderCAndFrenchLocales<QCoreApplication, TestText>(argc, argv);
}

#include "tst_text.moc"
