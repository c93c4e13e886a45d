/*
 * Checks the text helpers of fieldtext: cutting between two marks, picking a part of a split text,
 * removing white space, capitalising words and writing JSON values as text. Tests come in pairs:
 * the slot ending in _data fills a table, and Qt Test then calls its namesake once per row. QFETCH
 * finds a column by its name, so names and types must agree in both halves. The helpers are plain
 * functions of their arguments here, so rows share no state and may be added in any order.
 */
#include "fieldtext.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include "warnings.h"

class TestFieldText : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void substringBetweenMarks_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("out");
        // The start mark stays in the result and the end mark does not: the cut begins at the
        // first "<b>" and stops just before "</b>".
        QTest::newRow("both marks") << "<b>nom</b> reste"
                                    << "<b>"
                                    << "</b>"
                                    << "<b>nom";
        // Without an end mark the result runs from the start mark to the end of the text.
        QTest::newRow("no end mark") << "abc[def"
                                     << "["
                                     << "]"
                                     << "[def";
        // The end mark at index 1 lies before the start mark at index 3, so it ends nothing and
        // the result runs on to the end of the text.
        QTest::newRow("end mark first") << "x]a[b"
                                        << "["
                                        << "]"
                                        << "[b";
        // Without a start mark the cut begins at the start of the text and still stops before the
        // end mark.
        QTest::newRow("no start mark") << "abc]def"
                                       << "["
                                       << "]"
                                       << "abc";
        // One missing mark is replaced by an end of the text, but when both are missing the result
        // is empty, not the whole text.
        QTest::newRow("neither mark") << "abcdef"
                                      << "["
                                      << "]"
                                      << "";
        QTest::newRow("first occurrences") << "a[1]b[2]"
                                           << "["
                                           << "]"
                                           << "[1";
        // The capital X at index 1 is passed over; the cut begins at the small x at index 3 and
        // stops before d.
        QTest::newRow("case counts") << "aXbxcd"
                                     << "x"
                                     << "d"
                                     << "xc";
        QTest::newRow("empty text") << ""
                                    << "["
                                    << "]"
                                    << "";
    }
    void substringBetweenMarks()
    {
        QFETCH(QString, in);
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QFETCH(QString, out);
        QCOMPARE(fieldtext::substring(in, debut, fin), out);
    }

    void partOfASplitText_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("part");
        // Parts count from 0, so index 1 is "b".
        QTest::newRow("second part") << "a;b"
                                     << ";" << 1 << "b";
        // An index outside the parts, too high or negative, gives an empty text. Callers can't
        // tell it from a part that is itself empty.
        QTest::newRow("no such part") << "a;b"
                                      << ";" << 5 << "";
        QTest::newRow("negative index") << "a;b"
                                        << ";" << -1 << "";
        // The empty part between the two separators keeps its place: the parts are "a", "" and
        // "c". Dropping it would move "c" to index 1 and leave nothing at 2.
        QTest::newRow("empty parts kept") << "a;;c"
                                          << ";" << 2 << "c";
        // The chosen part is trimmed at both ends and its inner runs of blanks shrink to one
        // space, so it may differ from the characters in the source text.
        QTest::newRow("part simplified") << "nom :  KOUASSI   Jean ; x"
                                         << ";" << 0 << "nom : KOUASSI Jean";
        // Only the small x splits, giving "aXb" and "c"; if case were ignored, index 1 would be
        // "b".
        QTest::newRow("separator case counts") << "aXbxc"
                                               << "x" << 1 << "c";
        // A text without the separator is one single part, found whole at index 0.
        QTest::newRow("no separator found") << "abc"
                                            << ";" << 0 << "abc";
        QTest::newRow("empty text") << ""
                                    << ";" << 0 << "";
    }
    void partOfASplitText()
    {
        QFETCH(QString, texte);
        QFETCH(QString, separateur);
        QFETCH(int, index);
        QFETCH(QString, part);
        QCOMPARE(fieldtext::splitAndReturnString(texte, separateur, index), part);
    }

    void whiteSpaceCleared_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("amount") << "1 500 000"
                                << "1500000";
        QTest::newRow("tabs, new lines, no-break spaces") << " 1\t5\n00\u00a0000\u202f"
                                                          << "1500000";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only blanks") << " \t "
                                     << "";
    }
    void whiteSpaceCleared()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(fieldtext::clearSpace(in), out);
    }

    void wordsCapitalised_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Letters after the first become small, and the double space between the words comes out
        // as one.
        QTest::newRow("two words") << "jean  PAUL"
                                   << "Jean Paul";
        QTest::newRow("surrounding blanks") << "  kOUASSI "
                                            << "Kouassi";
        // Case changes reach accented letters too, so the work can't be limited to ASCII.
        QTest::newRow("accented") << "éLÈVE école"
                                  << "Élève École";
        // A new word starts after white space, so the p behind the hyphen stays small.
        QTest::newRow("hyphen is no word break") << "jean-paul"
                                                 << "Jean-paul";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only spaces") << "   "
                                     << "";
    }
    void wordsCapitalised()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(fieldtext::fontCapitalize(in), out);
    }

    void jsonTextOfValues_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        // Written with "pages" first on purpose: QJsonObject keeps its keys sorted, so the text
        // starts with "actif" whatever the order of insertion.
        const QJsonObject rights { { "pages", QJsonArray { "Eleves", "Notes" } }, { "actif", true } };
        QTest::newRow("array") << QJsonValue(QJsonArray { "a" }) << "array"
                               << R"(["a"])";
        QTest::newRow("empty array") << QJsonValue(QJsonArray()) << "array"
                                     << "[]";
        QTest::newRow("object, keys in order") << QJsonValue(rights) << "object"
                                               << R"({"actif":true,"pages":["Eleves","Notes"]})";
        // An unknown type name gives an empty text, which is not valid JSON, unlike the "[]" or
        // "{}" of a known type.
        QTest::newRow("unknown type") << QJsonValue(QJsonObject()) << "json"
                                      << "";
        QTest::newRow("type names are exact") << QJsonValue(QJsonArray { 1 }) << "Array"
                                              << "";
        // A value of another kind is not converted: the answer is the empty container of the type
        // asked for, so the text still parses as that type.
        QTest::newRow("object asked as array") << QJsonValue(rights) << "array"
                                               << "[]";
        QTest::newRow("array asked as object") << QJsonValue(QJsonArray { 1 }) << "object"
                                               << "{}";
        // The text "[1]" looks like an array but is not parsed; it counts as a value of the wrong
        // kind.
        QTest::newRow("text asked as array") << QJsonValue("[1]") << "array"
                                             << "[]";
        // A default QJsonValue is null and falls under the same rule.
        QTest::newRow("null asked as object") << QJsonValue() << "object"
                                              << "{}";
    }
    void jsonTextOfValues()
    {
        QFETCH(QJsonValue, data);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QCOMPARE(fieldtext::stringify(data, type), text);
    }
};

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestFieldText)
#include "tst_fieldtext.moc"
