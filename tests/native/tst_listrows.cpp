/*
 * Compares what listrows makes of a row's text with what QJsonDocument makes of it, then checks
 * the filtering and sorting built on the rows that come out. Most slots are table driven: a slot
 * ending in _data fills a table, and QtTest runs the slot of the same name once per line of it.
 * The reading tests state no expected values; referenceRow works them out from the same string,
 * first for chosen cases and then for damaged ones. The filter and sort tests start from readRow,
 * so a fault in reading can make them fail as well.
 */
#include "listrows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include "warnings.h"

using listrows::Row;

namespace {

// QJsonObject keeps its members sorted by key, so "alignment" is written before "colonne". The
// reader therefore has to find the cell's text by its key, not by its place. Quotes and other
// special characters in a cell are escaped by QJsonDocument.
QString cellRow(const QStringList &cells)
{
    QJsonArray array;
    for (const QString &c : cells)
        array.append(QJsonObject { { "colonne", c }, { "alignment", "left" }, { "columnSpan", 1 } });
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Goes through cellCount() and cell() and does not split the joined text, so a line break inside a
// cell cannot be taken for the border between two cells.
QStringList cellsOf(const Row &row)
{
    QStringList cells;
    for (int i = 0; i < row.cellCount(); ++i)
        cells << row.cell(i).toString();
    return cells;
}

// What QJsonDocument makes of the same value, by the same rules.
Row referenceRow(const QString &value, const QString &member)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(value.toUtf8(), &error);
    Row row;
    // Going through QVariant turns numbers and booleans into text: 12500 gives "12500" and true
    // gives "true". QJsonValue::toString() would give an empty string for both. Null, objects and
    // arrays end up empty.
    const auto text = [](const QJsonValue &v) { return v.toVariant().toString(); };
    // Refused input keeps the whole value as its text, unchanged, and leaves the kind at the
    // default of a new Row.
    if (error.error != QJsonParseError::NoError || doc.isNull()) {
        row.text = value;
    } else if (doc.isArray()) {
        row.kind = Row::Cells;
        const QJsonArray cells = doc.array();
        QStringList texts;
        // An element that is not an object still counts as a cell, with an empty text, because
        // toObject() then gives an empty object. For ['a', 5, null, [], {'colonne':'b'}] the
        // joined text is four line breaks followed by "b".
        for (const QJsonValue &cell : cells)
            texts << text(cell.toObject().value(QLatin1String("colonne")));
        row.text = texts.join(u'\n');
        // The sort keys are read from the first cell alone. An empty array has none, so asc and
        // desc stay empty.
        if (!cells.isEmpty()) {
            row.asc = text(cells[0].toObject().value(QLatin1String("asc")));
            row.desc = text(cells[0].toObject().value(QLatin1String("desc")));
        }
    } else {
        row.kind = Row::Object;
        // A member that is not there gives an empty text, but the row remains an Object. It does
        // not fall back to the raw value as refused JSON does.
        row.text = text(doc.object().value(member));
    }
    return row;
}

// Test JSON written with single quotes, for readability.
QString json(const char *text)
{
    // The replacement takes in every single quote, so a text with an apostrophe cannot be written
    // this way. The row with N'GUESSAN goes through cellRow for that reason.
    return QString::fromUtf8(text).replace(u'\'', u'"');
}

// The brackets sit inside an object inside an array, which adds two levels: nested(1000) opens
// 1002 of them and nested(1100) opens 1102. The value is well formed in both cases, so depth is
// the one ground for refusing it.
QString nested(int depth)
{
    return QStringLiteral("[{\"colonne\":\"deep\",\"x\":") + QString(depth, u'[') + QString(depth, u']')
        + QStringLiteral("}]");
}

} // namespace

class TestListRows : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // The trimmed text has to be a number from end to end: an optional minus, digits that blanks
    // may group, and at most one comma or point with digits on both sides. Where isNumber is
    // false, the value column is a filler that the test does not read.
    void numbersAreWholeKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("grouped amount") << "12 500" << true << 12500.0;
        QTest::newRow("no-break space groups") << QStringLiteral("1\u00a0250\u00a0000") << true << 1250000.0;
        QTest::newRow("narrow no-break space groups") << QStringLiteral("9\u202f000") << true << 9000.0;
        QTest::newRow("negative") << "-3" << true << -3.0;
        // The blank between the sign and the digits is accepted, while a minus further inside, as
        // in "3-2", makes the text no number.
        QTest::newRow("negative grouped, blank after the sign") << "- 150 000" << true << -150000.0;
        QTest::newRow("decimal comma") << "12,5" << true << 12.5;
        QTest::newRow("decimal point") << "0.75" << true << 0.75;
        QTest::newRow("trimmed") << " \t42\n" << true << 42.0;
        QTest::newRow("leading zeros") << "007" << true << 7.0;
        QTest::newRow("name") << "KOUASSI Jean" << false << 0.0;
        QTest::newRow("number then word") << "12 kg" << false << 0.0;
        QTest::newRow("identifier") << "ELV-0012" << false << 0.0;
        QTest::newRow("date") << "15/09/2024" << false << 0.0;
        QTest::newRow("two separators") << "1.234.567" << false << 0.0;
        QTest::newRow("separator last") << "12," << false << 0.0;
        QTest::newRow("separator first") << ",5" << false << 0.0;
        QTest::newRow("plus sign") << "+3" << false << 0.0;
        QTest::newRow("minus inside") << "3-2" << false << 0.0;
        QTest::newRow("minus alone") << "-" << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks") << "   " << false << 0.0;
        // Length alone rules this one out: it is all digits, and a double could hold a value of
        // that size.
        QTest::newRow("too long to be an amount") << QString(80, u'9') << false << 0.0;
    }
    void numbersAreWholeKeys()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const auto n = listrows::numberOf(text);
        QCOMPARE(n.has_value(), isNumber);
        // The optional may be read only when it holds a value, hence the test before the
        // dereference.
        if (n)
            QCOMPARE(*n, value);
    }

    // A line gives the input and the member to read, with no expected result. A new case therefore
    // needs nothing more than its text, whether QJsonDocument accepts it or not.
    void readsRowsAsJsonDocumentDoes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("member");
        const QString m = QStringLiteral("nom");
        QTest::newRow("table row") << cellRow({ "KOUASSI Jean", "12 500", "15/09/2024" }) << m;
        QTest::newRow("empty array") << " [ ] " << m;
        // The bars inside asc and desc mean nothing at this stage. The keys are compared whole
        // here, and sortTexts covers how they are split.
        QTest::newRow("section row") << json("[{'asc':'b|2','desc':'y|9','colonne':'6ème A','columnSpan':6}]")
                                     << m;
        QTest::newRow("non-text cells")
            << json("[{'colonne':12500},{'colonne':1.5e3},{'colonne':-0.25},{'colonne':true},{'colonne':"
                    "false},{'colonne':null},{'colonne':{'x':1}},{'colonne':[1,2]}]")
            << m;
        QTest::newRow("elements that are not cells") << json("['a', 5, null, [], {'colonne':'b'}]") << m;
        QTest::newRow("escapes") << "[{\"colonne\":\"a\\\"b\\\\c\\/d\\n\\t\\u00e9\\ud83d\\ude00\\b\\f\\r\"}]"
                                 << m;
        // With a repeated key, the later value replaces the earlier one, so the cell reads "y".
        QTest::newRow("repeated member, last wins") << json("[{'colonne':'x','colonne':'y'}]") << m;
        QTest::newRow("white space everywhere")
            << "\r\n\t[ { \"colonne\" : \"sp\" } , {\"colonne\":\"b\"}\n]\n"
            << m;
        QTest::newRow("accents") << cellRow({ "N'GUESSAN Aïcha", "Élève" }) << m;
        QTest::newRow("object") << json("{'nom':'Awa','age':7}") << m;
        QTest::newRow("object, number member") << json("{'nom':'Awa','age':7}") << "age";
        QTest::newRow("object, missing member") << json("{'nom':'Awa'}") << "prenom";
        QTest::newRow("object, nested values") << json("{'nom':{'a':[1,{'b':null}]},'x':'y'}") << m;
        QTest::newRow("deep but allowed") << nested(1000) << m;
        QTest::newRow("too deep") << nested(1100) << m;
        QTest::newRow("plain text") << "KOUASSI Jean" << m;
        QTest::newRow("empty") << "" << m;
        QTest::newRow("blanks") << "   " << m;
        QTest::newRow("number") << "12" << m;
        // QJsonDocument takes an array or an object at the top level, so a lone string or number
        // is refused. The row's text then keeps its quotes: "str" with them, not str.
        QTest::newRow("string") << json("'str'") << m;
        QTest::newRow("trailing comma") << "[1,]" << m;
        QTest::newRow("missing comma") << "[1 2]" << m;
        QTest::newRow("object trailing comma") << json("{'a':1,}") << m;
        QTest::newRow("missing colon") << json("{'a' 1}") << m;
        QTest::newRow("bare key") << "{a:1}" << m;
        // A valid array followed by anything but white space is refused as a whole. The reader
        // must not stop at the closing bracket and return the cells read so far.
        QTest::newRow("garbage after") << cellRow({ "x" }) + " x" << m;
        QTest::newRow("two documents") << "[1][2]" << m;
        QTest::newRow("unterminated array") << json("[{'colonne':'x'}") << m;
        QTest::newRow("unterminated string") << json("['abc]") << m;
        QTest::newRow("unknown escape") << "[\"a\\x\"]" << m;
        QTest::newRow("bad unicode escape") << "[\"\\u12G4\"]" << m;
        QTest::newRow("short unicode escape") << "[\"\\u12\"]" << m;
        QTest::newRow("raw tab in a string") << "[\"a\tb\"]" << m;
        QTest::newRow("leading zero") << "[01]" << m;
        QTest::newRow("bare point") << "[1.]" << m;
        QTest::newRow("point first") << "[.5]" << m;
        QTest::newRow("lone minus") << "[-]" << m;
        QTest::newRow("minus point") << "[-.5]" << m;
        QTest::newRow("empty signed exponent") << "[1e+]" << m;
        QTest::newRow("empty exponent") << "[1e]" << m;
        QTest::newRow("plus sign") << "[+1]" << m;
        QTest::newRow("truncated true") << "[tru]" << m;
        QTest::newRow("capitalised literal") << "[True]" << m;
        QTest::newRow("opening brace only") << "{" << m;
        QTest::newRow("expression characters") << "([*" << m;
    }
    void readsRowsAsJsonDocumentDoes()
    {
        QFETCH(QString, value);
        QFETCH(QString, member);
        const Row row = listrows::readRow(value, member);
        const Row expected = referenceRow(value, member);
        QCOMPARE(row.kind, expected.kind);
        QCOMPARE(row.text, expected.text);
        QCOMPARE(row.asc, expected.asc);
        QCOMPARE(row.desc, expected.desc);
        // Equal joined texts do not prove equal cells: [] and [{"colonne":""}] both give an empty
        // text. Counting the cells tells them apart.
        if (row.kind == Row::Cells)
            QCOMPARE(cellsOf(row).size(), QJsonDocument::fromJson(value.toUtf8()).array().size());
    }

    // Damaged rows (a character dropped, doubled or replaced) read as QJsonDocument reads them.
    void readsDamagedRowsAsJsonDocumentDoes()
    {
        // The undamaged row mixes string cells, a sort key, a number with an exponent, nested
        // values and a literal, so that a random change can land in many parts of the grammar.
        const QString row = json("[{'colonne':'KOUASSI Jean','asc':'a|b'},{'colonne':'12 500'},"
                                 "{'colonne':-0.5e2},{'colonne':[1,{'a':null}],'x':true}]");
        // Brackets, quotes, the backslash and the characters of numbers and escapes are chosen
        // because they are the ones that change how JSON is read. Random letters would mostly
        // alter the text of a cell.
        const QString noise = QStringLiteral("[]{},:\"\\ueE.-+0a \t");
        // The seed is fixed, so each run damages the row in the same 3000 ways and a failure comes
        // back when the test is run again.
        quint32 seed = 12345;
        // A linear congruential generator whose product wraps at 32 bits by the rules of unsigned
        // arithmetic. The low 8 bits are dropped because they repeat after short cycles. The
        // result lies between 0 and bound - 1, so bound must be above zero.
        const auto next = [&seed](int bound) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % quint32(bound));
        };
        int refused = 0;
        int accepted = 0;
        for (int i = 0; i < 3000; ++i) {
            QString damaged = row;
            // The count n is drawn once, when the loop starts, and gives one to three changes per
            // string.
            for (int k = 0, n = 1 + next(3); k < n; ++k) {
                // The size is asked again for each change, because the one before may have
                // shortened or lengthened the string.
                const int at = next(int(damaged.size()));
                switch (next(3)) {
                case 0:
                    damaged.remove(at, 1);
                    break;
                case 1:
                    damaged.insert(at, damaged[at]);
                    break;
                default:
                    damaged[at] = noise[next(int(noise.size()))];
                }
            }
            const Row read = listrows::readRow(damaged, QStringLiteral("colonne"));
            const Row expected = referenceRow(damaged, QStringLiteral("colonne"));
            QVERIFY2(read.kind == expected.kind && read.text == expected.text && read.asc == expected.asc,
                qPrintable(damaged));
            ++(read.kind == Row::Text ? refused : accepted);
        }
        // Agreement would prove little if nearly all the strings fell on one side. Out of 3000,
        // more than 300 must be refused and more than 300 still read as JSON. Changing the seed,
        // the row or the noise can upset this balance.
        QVERIFY(refused > 300 && accepted > 300);
    }

    void keepsCellsApartAndTheirNumbers()
    {
        // The member name is left empty because it plays no part in an array of cells.
        const Row row = listrows::readRow(cellRow({ "KOUASSI Jean", "12 500", "", "-3", "12,5", "n°4" }), {});
        QCOMPARE(cellsOf(row), QStringList({ "KOUASSI Jean", "12 500", "", "-3", "12,5", "n°4" }));
        // Cells that are not numbers from end to end leave no gap or zero here: six cells give
        // three numbers, in the order of the cells. "n°4" contains a digit but adds nothing.
        QCOMPARE(QList<double>(row.numbers.cbegin(), row.numbers.cend()), QList<double>({ 12500, -3, 12.5 }));
        // The folded text is in lower case and keeps the empty cell as an empty line, so the cells
        // stay apart when words are looked for.
        QCOMPARE(row.foldedText, QStringLiteral("kouassi jean\n12 500\n\n-3\n12,5\nn°4"));
    }

    // For a row of several cells, the column picks a cell. For a section, a row of one cell, it
    // picks a part of asc or desc between bars: "b||2" gives "b", an empty key and "2" for columns
    // 0, 1 and 2. A column past the end gives an empty text.
    void sortTexts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("ascending");
        QTest::addColumn<QString>("descending");
        const QString section = json("[{'colonne':'CM2','asc':'b||2','desc':'y||9'}]");
        QTest::newRow("cell") << cellRow({ "KOUASSI Jean", "12 500" }) << 1 << "12 500"
                              << "12 500";
        QTest::newRow("cell past the end") << cellRow({ "a", "b" }) << 2 << ""
                                           << "";
        QTest::newRow("section, first key") << section << 0 << "b"
                                            << "y";
        QTest::newRow("section, empty key kept") << section << 1 << ""
                                                 << "";
        QTest::newRow("section, third key") << section << 2 << "2"
                                            << "9";
        QTest::newRow("section, no such key") << section << 3 << ""
                                              << "";
        // The section's own text, "CM2", does not stand in for the missing keys.
        QTest::newRow("section without keys") << json("[{'colonne':'CM2'}]") << 0 << ""
                                              << "";
        QTest::newRow("empty row") << "[]" << 0 << ""
                                   << "";
        // Objects and plain texts have a single text, so the column is ignored, even one as high
        // as 3.
        QTest::newRow("object") << json("{'nom':'Awa'}") << 3 << "Awa"
                                << "Awa";
        QTest::newRow("plain text") << "Awa" << 1 << "Awa"
                                    << "Awa";
    }
    void sortTexts()
    {
        QFETCH(QString, value);
        QFETCH(int, column);
        QFETCH(QString, ascending);
        QFETCH(QString, descending);
        const Row row = listrows::readRow(value, QStringLiteral("nom"));
        QCOMPARE(row.sortText(column, Qt::AscendingOrder), ascending);
        QCOMPARE(row.sortText(column, Qt::DescendingOrder), descending);
    }

    // Rows made of cells take the filter as words, of which one is enough, and read expression
    // characters literally. Objects and plain texts take the whole filter as one expression, or as
    // literal text when the expression is invalid. Comparisons with < and > work on numbers in all
    // three kinds of row.
    void filters_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("accepted");
        const QString pupil = cellRow({ "KOUASSI Jean", "12 500" });
        QTest::newRow("empty filter") << pupil << "" << true;
        QTest::newRow("blank filter") << pupil << " \t " << true;
        QTest::newRow("word in a cell, any case") << pupil << "kou" << true;
        QTest::newRow("any word suffices") << pupil << "jean kou" << true;
        QTest::newRow("one word matching among others") << pupil << "zzz  JEAN" << true;
        QTest::newRow("no word matches") << pupil << "zzz" << false;
        QTest::newRow("words never span cells") << pupil << "jean12" << false;
        QTest::newRow("greater than a grouped amount") << pupil << ">10000" << true;
        QTest::newRow("greater than, false") << pupil << ">20000" << false;
        QTest::newRow("names are not numbers") << pupil << "<1" << false;
        QTest::newRow(">10 accepts 12") << cellRow({ "12" }) << ">10" << true;
        // Compared as texts, "9" and "8" would both come after "10". The comparison has to be by
        // value.
        QTest::newRow(">10 rejects 9 and 8") << cellRow({ "9", "8" }) << ">10" << false;
        QTest::newRow(">=12 accepts 12") << cellRow({ "12" }) << ">=12" << true;
        QTest::newRow("<=12 accepts 12") << cellRow({ "12" }) << "<=12" << true;
        QTest::newRow("<5 accepts 3") << cellRow({ "3" }) << "<5" << true;
        QTest::newRow("<5 accepts -3") << cellRow({ "-3" }) << "<5" << true;
        QTest::newRow("decimal comma operand") << cellRow({ "12,5" }) << ">12,4" << true;
        // The > is looked for first, so the filter reads as "above 5", which 7 meets. Had < been
        // taken first, 7 would have failed "below 3".
        QTest::newRow("> read before <") << cellRow({ "7" }) << "<3>5" << true;
        // The operand ends at the second operator, so 7 is compared with 5 and passes. The 9 is
        // not used.
        QTest::newRow("operand up to the next operator") << cellRow({ "7" }) << ">5>9" << true;
        QTest::newRow("operand that is no number") << cellRow({ "7" }) << ">abc" << false;
        QTest::newRow("bare operator") << cellRow({ "7" }) << ">" << false;
        // "b" is no number, so no comparison can succeed. The row passes because the filter as
        // typed is also looked for in the text.
        QTest::newRow("operator found as text") << cellRow({ "a>b" }) << ">b" << true;
        QTest::newRow("opening parenthesis, literal") << cellRow({ "Awa (CM2)" }) << "(" << true;
        QTest::newRow("opening bracket, literal") << cellRow({ "[x]" }) << "[" << true;
        QTest::newRow("star, literal") << cellRow({ "a*b" }) << "*" << true;
        QTest::newRow("star, not found") << cellRow({ "ab" }) << "*" << false;
        QTest::newRow("dot is no wildcard in cells") << cellRow({ "Awa" }) << "a.a" << false;
        QTest::newRow("accented word") << cellRow({ "ÉLÈVE" }) << "élè" << true;
        QTest::newRow("empty row") << "[]"
                                   << "a" << false;

        const QString object = json("{'nom':'Awa (CM2)','age':'7'}");
        QTest::newRow("object member found") << object << "awa" << true;
        QTest::newRow("object member as expression") << object << "a.a" << true;
        QTest::newRow("object expression not found") << object << "^wa" << false;
        QTest::newRow("object invalid expression read as text") << object << "(" << true;
        // The unclosed parenthesis makes the expression invalid, so the filter is searched as
        // plain text, with its blank and without regard to case.
        QTest::newRow("object whole filter text") << object << "awa (" << true;
        QTest::newRow("object other member not read") << object << "7" << false;
        QTest::newRow("object comparison") << json("{'nom':'12 500'}") << "> 10 000" << true;
        QTest::newRow("object text is no number") << json("{'nom':'abc'}") << "<5" << false;

        QTest::newRow("plain text found") << "KOUASSI Jean"
                                          << "jean" << true;
        // The text holds both words, but in the other order. A row of cells with the same content
        // accepts this filter.
        QTest::newRow("plain text, words are one expression") << "KOUASSI Jean"
                                                              << "jean kou" << false;
        QTest::newRow("plain text, bracket literal") << "[x]"
                                                     << "[" << true;
        QTest::newRow("plain text, star literal") << "ab"
                                                  << "*" << false;
        QTest::newRow("plain text, alternatives") << "Awa"
                                                  << "zz|aw" << true;
        QTest::newRow("plain number comparison") << "12"
                                                 << ">=12" << true;
        // The value does not parse, so it is not an object and no member is read. The filter is
        // searched in the whole raw string.
        QTest::newRow("broken JSON is plain text") << json("{'nom': oops") << "oops" << true;
    }
    void filters()
    {
        QFETCH(QString, value);
        QFETCH(QString, filter);
        QFETCH(bool, accepted);
        const listrows::Filter f(filter);
        const listrows::Row row = listrows::readRow(value, QStringLiteral("nom"));
        QCOMPARE(f.accepts(row), accepted);
        // A filter of plain words answers the same from the row's kind and folded text alone.
        if (f.isPlain())
            QCOMPARE(f.acceptsFolded(row.kind, row.foldedText), accepted);
    }

    // Two numbers compare by value. As soon as one side is not a number, both go by the collator's
    // order. The expected order is a sign: -1, 0 or 1.
    void sortKeysCompareNumbersByValueAndTextsByCollation_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("order");
        QTest::newRow("9 before 12") << "9"
                                     << "12" << -1;
        QTest::newRow("grouped amounts by value") << "9 000"
                                                  << "12 500" << -1;
        QTest::newRow("negative first") << "-3"
                                        << "2" << -1;
        QTest::newRow("decimal comma") << "12,5"
                                       << "12" << 1;
        // Equal values give 0 although the texts differ, so the collation key is not used to break
        // the tie.
        QTest::newRow("equal amounts written apart") << "12500"
                                                     << "12 500" << 0;
        QTest::newRow("names with blanks by collation") << "Jean Paul"
                                                        << "Ange Marie" << 1;
        // By code point, "É" comes after "F". French collation keeps it with "E", ahead of
        // "Fabrice".
        QTest::newRow("accent sorts with its letter") << "Émile"
                                                      << "Fabrice" << -1;
        QTest::newRow("number against text by collation") << "12"
                                                          << "abc" << -1;
    }
    void sortKeysCompareNumbersByValueAndTextsByCollation()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);
        // The locale is named here, so the result does not depend on the machine's settings. Both
        // keys come from this one collator, since sort keys from different collators cannot be
        // compared.
        const QCollator collator(QLocale(QLocale::French, QLocale::IvoryCoast));
        const auto key = [&](const QString &text) {
            return listrows::SortKey { listrows::numberOf(text), collator.sortKey(text) };
        };
        const int c = listrows::compare(key(left), key(right));
        // Reduces the result to its sign, so compare may return any positive or negative number:
        // for -7 this gives 0 - 1 = -1.
        QCOMPARE((c > 0) - (c < 0), order);
    }
};

// A QCoreApplication is enough for these tests. The include below brings in what moc generates for
// the class, which is needed because a Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestListRows)
#include "tst_listrows.moc"
