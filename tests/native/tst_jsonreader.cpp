/*
 * Checks a JSON reader that reports what it meets to a builder instead of returning a tree.
 * Recorder is such a builder: it turns each call into a token, and read() joins the tokens with
 * spaces to compare them with a line such as "{ k:a n:1 }", where order and repeats stay visible.
 * declines() expects a refusal for each of its texts, and pieces() checks how a body is cut at a
 * separator before any reading.
 */
#include "jsonreader.h"

#include <QTest>
#include <cmath>
#include "warnings.h"

// The list replies' JSON reader: values in text order, strict JSON only, pieces of a body.
class TestJsonReader : public QObject
{
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // Only declared here because read() and declines() need Recorder, which is defined further
    // down.
    void read_data();
    void read();
    void declines_data();
    void declines();
    void pieces_data();
    void pieces();
};

namespace {

// Writes what the builder hears, one token per part.
class Recorder : public jsonreader::Builder {
public:
    // Grows with every call and is never cleared, so each row needs a new Recorder.
    QStringList tokens;

    // toString() copies the characters. A QStringView owns none, so a stored view would be good
    // only as long as the text behind it.
    void text(QStringView value) override { tokens << u"s:"_qs + value.toString(); }
    void number(double value) override
    {
        // 0 and -0 compare equal, so the sign bit has to tell them apart. 17 significant digits
        // distinguish any two doubles, which is why 0.1 is expected as 0.10000000000000001.
        tokens << u"n:"_qs + (value == 0 && std::signbit(value) ? u"-0"_qs : QString::number(value, 'g', 17));
    }
    void boolean(bool value) override { tokens << (value ? u"true"_qs : u"false"_qs); }
    void null() override { tokens << u"null"_qs; }
    void beginArray() override { tokens << u"["_qs; }
    void endArray() override { tokens << u"]"_qs; }
    void beginObject() override { tokens << u"{"_qs; }
    void key(QStringView name) override { tokens << u"k:"_qs + name.toString(); }
    void endObject() override { tokens << u"}"_qs; }
};

} // namespace

void TestJsonReader::read_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expected");

    QTest::newRow("members in the order written") << u"{\"nom\":\"A\",\"id\":2}"_qs << u"{ k:nom s:A k:id n:2 }"_qs;
    // Two levels of escapes: a doubled backslash leaves the escape for the JSON reader, while the
    // single one on the expected side is resolved by C++. Names must reach key() already decoded.
    QTest::newRow("member names with escapes") << u"{\"n\\u00e9\":1,\"a\\\"b\":{\"c\\/\":2}}"_qs
                                               << u"{ k:n\u00e9 n:1 k:a\"b { k:c/ n:2 } }"_qs;
    // The reader does not merge repeated names; which of the two values counts is up to the
    // builder.
    QTest::newRow("a member written twice, both heard") << u"{\"a\":1,\"a\":2}"_qs << u"{ k:a n:1 k:a n:2 }"_qs;
    QTest::newRow("blanks of JSON around everything")
        << u" \t\r\n{ \"a\" : [ 1 , true , false , null ] }\n"_qs << u"{ k:a [ n:1 true false null ] }"_qs;
    QTest::newRow("empty object and array") << u"{\"o\":{},\"t\":[]}"_qs << u"{ k:o { } k:t [ ] }"_qs;
    QTest::newRow("escapes") << u"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\u00C9\""_qs
                             << u"s:\"\\/\b\f\n\r\t\u00e9\u00c9"_qs;
    // D83D is the first half of a surrogate pair. Without its second half it is passed on as it
    // stands, neither refused nor replaced.
    QTest::newRow("a lone surrogate escape kept") << u"\"a\\ud83d\""_qs << u"s:a"_qs + QChar(0xd83d);
    QTest::newRow("text beyond Latin-1 as written") << u"\"Kon\u00e9 \u20ac \u4e2d\""_qs << u"s:Kon\u00e9 \u20ac \u4e2d"_qs;
    // JSON held inside a string stays one text: its escapes are decoded once, but its brackets do
    // not start an array.
    QTest::newRow("cells as JSON text in a string")
        << u"{\"colonnes\":\"[{\\\"colonne\\\":\\\"6\u00e8me A\\\"}]\"}"_qs
        << u"{ k:colonnes s:[{\"colonne\":\"6\u00e8me A\"}] }"_qs;
    QTest::newRow("numbers") << u"[0,-0,12,-12.5,1e3,2E-2,0.1,1.5e+2]"_qs
                             << u"[ n:0 n:-0 n:12 n:-12.5 n:1000 n:0.02 n:0.10000000000000001 n:150 ]"_qs;
    QTest::newRow("a bare value") << u"\"x\""_qs << u"s:x"_qs;
    // maxDepth open arrays are still accepted; the last row of declines_data() adds one more and
    // expects a refusal.
    QTest::newRow("nesting at the limit")
        << QString(jsonreader::maxDepth, u'[') + QString(jsonreader::maxDepth, u']')
        << (QStringList(jsonreader::maxDepth, u"["_qs) + QStringList(jsonreader::maxDepth, u"]"_qs)).join(u' ');
}

void TestJsonReader::read()
{
    QFETCH(QString, json);
    QFETCH(QString, expected);
    Recorder recorder;
    // Checked before the tokens, so a refusal isn't mistaken for a wrong token list.
    QVERIFY(jsonreader::read(json, recorder));
    QCOMPARE(recorder.tokens.join(u' '), expected);
}

void TestJsonReader::declines_data()
{
    QTest::addColumn<QString>("json");

    // A text must hold one value; nothing at all, or blanks alone, is a refusal and not a null.
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << u" \n"_qs;
    // Valid JSON, yet refused even one level down. In a script, assigning to this name sets an
    // object's prototype instead of adding a plain member.
    QTest::newRow("a member named __proto__") << u"{\"a\":{\"__proto__\":1}}"_qs;
    QTest::newRow("a trailing comma in an array") << u"[1,]"_qs;
    QTest::newRow("a trailing comma in an object") << u"{\"a\":1,}"_qs;
    QTest::newRow("single quotes") << u"{'a':1}"_qs;
    QTest::newRow("a name without quotes") << u"{a:1}"_qs;
    QTest::newRow("a leading zero") << u"01"_qs;
    QTest::newRow("a point without digits after") << u"1."_qs;
    QTest::newRow("a point without digits before") << u".5"_qs;
    QTest::newRow("a plus sign") << u"+1"_qs;
    QTest::newRow("an exponent without digits") << u"1e"_qs;
    QTest::newRow("a minus alone") << u"-"_qs;
    QTest::newRow("NaN") << u"NaN"_qs;
    // Well formed, but beyond the largest double, about 1.8e308; it is refused and not passed on
    // as infinity.
    QTest::newRow("a number out of range") << u"1e400"_qs;
    QTest::newRow("an unknown escape") << u"\"\\x41\""_qs;
    // Three hex digits where four are needed: the closing quote comes in place of the fourth.
    QTest::newRow("a short unicode escape") << u"\"\\u00e\""_qs;
    // C++ resolves this \n, so the reader meets a real line feed; JSON wants control characters in
    // strings escaped.
    QTest::newRow("a raw line feed in a string") << u"\"a\nb\""_qs;
    QTest::newRow("a string never closed") << u"{\"a\":\"b"_qs;
    QTest::newRow("a cut word") << u"tru"_qs;
    QTest::newRow("something after the value") << u"{} x"_qs;
    QTest::newRow("two values") << u"{}{}"_qs;
    // U+FEFF is not among JSON's four blanks, so it counts as a stray character before the value.
    QTest::newRow("a byte order mark") << u"\ufeff{}"_qs;
    QTest::newRow("an object cut") << u"{\"a\":[1,2"_qs;
    QTest::newRow("nesting past the limit") << QString(jsonreader::maxDepth + 1, u'[') + QString(jsonreader::maxDepth + 1, u']');
}

void TestJsonReader::declines()
{
    QFETCH(QString, json);
    Recorder recorder;
    // Only the result is checked. The builder may have heard part of the text before the refusal,
    // so its tokens mean nothing here.
    QVERIFY(!jsonreader::read(json, recorder));
}

void TestJsonReader::pieces_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("expected");

    // The separator ends a piece: the last one does not open an empty piece after it.
    QTest::newRow("pieces ended by the separator") << u"{1}_0FIN0_{2}_0FIN0_"_qs << QStringList { u"{1}"_qs, u"{2}"_qs };
    QTest::newRow("last separator missing") << u"{1}_0FIN0_{2}"_qs << QStringList { u"{1}"_qs, u"{2}"_qs };
    // Pieces made only of JSON's blanks (space, tab, line feed, carriage return) are dropped,
    // wherever they stand.
    QTest::newRow("blank pieces left out") << u" \n_0FIN0_{1}_0FIN0_\t\r_0FIN0_"_qs << QStringList { u"{1}"_qs };
    QTest::newRow("other blanks are kept for the script to judge") << u"\u00a0_0FIN0_{1}"_qs
                                                                  << QStringList { u"\u00a0"_qs, u"{1}"_qs };
    QTest::newRow("empty body") << QString() << QStringList();
    // Cutting does not judge the content: text that is no JSON still comes out as one piece.
    QTest::newRow("no separator") << u"<html>"_qs << QStringList { u"<html>"_qs };
}

void TestJsonReader::pieces()
{
    QFETCH(QString, body);
    QFETCH(QStringList, expected);
    QStringList found;
    // The pieces are views, so they are copied into strings for the comparison with the expected
    // list.
    for (const QStringView piece : jsonreader::pieces(body, u"_0FIN0_"))
        found << piece.toString();
    QCOMPARE(found, expected);
}

// No application object is created: neither the reader nor the tests use an event loop.
QTEST_APPLESS_MAIN(TestJsonReader)
#include "tst_jsonreader.moc"
