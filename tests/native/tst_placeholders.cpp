/*
 * Checks placeholders::replace(), which swaps one text for another and then squeezes the blanks of
 * the result, by comparing whole strings. Each table slot ending in _data fills the rows that the
 * slot of the same name fetches and passes to the same call. The tables split the rules in three:
 * plain replacement, lists of pieces joined by " | " and replaced pair after pair, and empty text
 * to look for. No state passes from one row to the next.
 */
#include "placeholders.h"

#include <QTest>
#include "warnings.h"

class TestPlaceholders : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void replaceThenSimplify_data()
    {
        // Columns stand in the order of the call's arguments, with the expected result last; a row
        // must stream its four values in that order.
        QTest::addColumn<QString>("substr");
        QTest::addColumn<QString>("bystr");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("stars removed, blanks collapsed") << "*"
                                                         << ""
                                                         << "a* b  c"
                                                         << "a b c";
        QTest::newRow("telephone list") << "*"
                                        << ""
                                        << "[{\"libelle\":\"Cel*\",\"numero\":\"07 *08\"}]"
                                        << "[{\"libelle\":\"Cel\",\"numero\":\"07 08\"}]";
        QTest::newRow("server address dropped") << "https://ecole.ci:9002/"
                                                << ""
                                                << " https://ecole.ci:9002/logo.png "
                                                << "logo.png";
        QTest::newRow("case counts") << "a"
                                     << "x"
                                     << "Aa"
                                     << "Ax";
        // Matches that touch are replaced one by one: "abcabab" gives "-", "c", "-", "-".
        QTest::newRow("every occurrence") << "ab"
                                          << "-"
                                          << "abcabab"
                                          << "-c--";
        // The blanks in " - " belong to the text looked for, so a trimmed search text would leave
        // stray blanks around the line breaks.
        QTest::newRow("line breaks in dates") << " - "
                                              << "<br>-<br>"
                                              << "01/10/2024 - 20/12/2024"
                                              << "01/10/2024<br>-<br>20/12/2024";
        QTest::newRow("nothing found still simplifies") << "z"
                                                        << "y"
                                                        << "  a \t\n b "
                                                        << "a b";
        // Null strings go in and the expected text is null too; Qt compares null and empty strings
        // as equal.
        QTest::newRow("empty text") << "a"
                                    << "b" << QString() << QString();
    }
    void replaceThenSimplify()
    {
        QFETCH(QString, substr);
        QFETCH(QString, bystr);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(placeholders::replace(substr, bystr, in), out);
    }

    void pairsReplaceInOrder_data()
    {
        QTest::addColumn<QString>("substr");
        QTest::addColumn<QString>("bystr");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("two pairs") << "a | b"
                                   << "x | y"
                                   << "ab"
                                   << "xy";
        QTest::newRow("extra piece to look for is kept") << "a | b | c"
                                                         << "x | y"
                                                         << "abc"
                                                         << "xyc";
        QTest::newRow("extra replacement is unused") << "a | b"
                                                     << "x | y | z"
                                                     << "abc"
                                                     << "xyc";
        // "a" becomes "b" with the first pair and "c" with the second; replacing both at once
        // would stop at "b".
        QTest::newRow("each pair works on the previous result") << "a | b"
                                                                << "b | c"
                                                                << "a"
                                                                << "c";
        // " | y" splits into an empty piece and "y", so "a" is removed and "b" becomes "y";
        // dropping empty pieces would shift the pairs.
        QTest::newRow("empty replacement piece") << "a | b"
                                                 << " | y"
                                                 << "ab"
                                                 << "y";
        // Pairs need a list on both sides. With one list only, the whole "a | b" is looked for, so
        // the later "ab" stays.
        QTest::newRow("only one side is a list") << "a | b"
                                                 << "x"
                                                 << "a | b ab"
                                                 << "x ab";
        QTest::newRow("bar without blanks is no list") << "a|b"
                                                       << "x|y"
                                                       << "a|b"
                                                       << "x|y";
    }
    void pairsReplaceInOrder()
    {
        QFETCH(QString, substr);
        QFETCH(QString, bystr);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(placeholders::replace(substr, bystr, in), out);
    }

    // Qt inserts the replacement between every character when the text looked for is empty;
    // a template must never come out like that.
    void emptyTextToLookForReplacesNothing_data()
    {
        QTest::addColumn<QString>("substr");
        QTest::addColumn<QString>("bystr");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("single") << QString() << "x"
                                << "abc"
                                << "abc";
        // The first pair is skipped with its "x", yet "b" still meets "y": pieces keep their
        // places.
        QTest::newRow("empty piece of a list") << " | b"
                                               << "x | y"
                                               << "ab"
                                               << "ay";
    }
    void emptyTextToLookForReplacesNothing()
    {
        QFETCH(QString, substr);
        QFETCH(QString, bystr);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(placeholders::replace(substr, bystr, in), out);
    }
};

// The tests need no window, so a core application is enough. The moc output is included below
// because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestPlaceholders)
#include "tst_placeholders.moc"
