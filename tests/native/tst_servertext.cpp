/*
 * Checks that servertext::bounded leaves ordinary texts untouched and cuts costly ones, and that
 * servertext::carriesCut recognises what was cut. The helpers in the unnamed namespace measure
 * results on their own, counting layout items and combining marks, or build long inputs and
 * collect the texts of a JSON value. Plain texts, JSON texts and QJsonValue trees are each
 * covered, because a JSON text is bounded by its inner texts and must stay readable. Several tests
 * bound a result a second time, since a bounded text must not change again. The rows for
 * carriesCut call bounded first, so the cuts they ask about were made in this process.
 */
#include "servertext.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include "warnings.h"

// The server's texts held to what laying them out may cost: records as they are, hostile
// shapes bounded and visibly cut.
class TestServerText : public QObject
{
    Q_OBJECT

private slots:
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // Qt Test pairs a slot with the one of the same name ending in _data: that one only fills the
    // table, and the other runs once for each row. Renaming one without the other breaks the pair.
    void recordsComeBackAsTheyAre_data();
    void recordsComeBackAsTheyAre();
    void demoRecordsComeBackAsTheyAre();
    void hostileShapesAreBounded_data();
    void hostileShapesAreBounded();
    void everyTextOfAValue();
    void aRowsCellsStayJson();
    void aJsonTextsOwnTextsAreBoundedOneByOne_data();
    void aJsonTextsOwnTextsAreBoundedOneByOne();
    void marksAreTakenOffAndNothingElse();
    void aCutTextIsToldFromTextThatEndsLikeOne_data();
    void aCutTextIsToldFromTextThatEndsLikeOne();
};

namespace {

// A blank, a bracket, an ellipsis and a bracket: four UTF-16 units. A cut text may exceed its
// bound by this much, hence the cutMark.size() added in the length checks.
const QString cutMark = QStringLiteral(" [\u2026]");

// The items Qt would make of a text: runs of one script and one direction.
qsizetype items(const QString &t)
{
    qsizetype n = 1;
    QChar::Script script = QChar::Script_Unknown;
    int direction = -1;
    // Read by code point, so that a surrogate pair is looked up as the one character it stands
    // for.
    for (const uint c : t.toUcs4()) {
        bool starts = false;
        const QChar::Script s = QChar::script(c);
        // Unknown, Inherited and Common come first in the enumeration. Characters such as digits,
        // blanks and combining marks therefore join the run they stand in and do not end it.
        if (s > QChar::Script_Common) {
            starts = script != QChar::Script_Unknown && s != script;
            script = s;
        }
        const QChar::Direction d = QChar::direction(c);
        // Only strong directions are compared: 0 for left to right, 1 for right to left, Arabic
        // letters included. Neutral characters give -1 and leave the current direction alone.
        const int strong = d == QChar::DirL ? 0 : (d == QChar::DirR || d == QChar::DirAL ? 1 : -1);
        if (strong >= 0) {
            starts = starts || (direction >= 0 && strong != direction);
            direction = strong;
        } else if (d >= QChar::DirLRE && d <= QChar::DirPDI && d != QChar::DirNSM && d != QChar::DirBN) {
            starts = true;
        }
        n += starts ? 1 : 0;
    }
    return n;
}

qsizetype longestMarkRun(const QString &t)
{
    qsizetype most = 0;
    qsizetype run = 0;
    for (const uint c : t.toUcs4()) {
        const auto cat = QChar::category(c);
        // Spacing combining marks are not counted and end a run like any other character. A text
        // without marks gives 0.
        run = (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing) ? run + 1 : 0;
        most = std::max(most, run);
    }
    return most;
}

// Adds whole units until the length is reached, so the result can be longer than asked by less
// than one unit: "abc" with length 4 gives "abcabc". The unit must not be empty, or the loop would
// never end.
QString repeated(const QString &unit, qsizetype length)
{
    QString s;
    s.reserve(length + unit.size());
    while (s.size() < length)
        s += unit;
    return s;
}

void walk(const QJsonValue &v, QStringList &texts)
{
    if (v.isString()) {
        texts << v.toString();
        // A string may itself hold JSON, whose texts are collected as well. The string {"nom":"A"}
        // adds three entries: itself, "nom" and "A". Text that is no JSON gives a null document
        // and ends the descent.
        const QJsonDocument inner = QJsonDocument::fromJson(v.toString().toUtf8());
        if (!inner.isNull())
            walk(inner.isArray() ? QJsonValue(inner.array()) : QJsonValue(inner.object()), texts);
    } else if (v.isArray()) {
        for (const QJsonValue x : v.toArray())
            walk(x, texts);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto i = o.begin(); i != o.end(); ++i) {
            // Keys are texts from the server too, so they are collected like values.
            texts << i.key();
            walk(i.value(), texts);
        }
    }
}

} // namespace

void TestServerText::recordsComeBackAsTheyAre_data()
{
    QTest::addColumn<QString>("value");
    const QString subject = QStringLiteral(
        R"({"nom":"Mathématiques","idMtr":"MTR1009-0825-2531-104","idEsg":"ESG0309-0825-2514-102","coef":"4","pp":false},)");
    QTest::newRow("an id") << QStringLiteral("ELV1412-0925-2600-101-K7Q2M");
    QTest::newRow("a French name") << QStringLiteral("N'GUESSAN Aya Élodie-Françoise");
    QTest::newRow("Arabic and Latin") << QStringLiteral("Mariam \u0645\u0631\u064a\u0645 Diallo, 6\u00e8me B");
    QTest::newRow("Vietnamese marks") << QStringLiteral("Nguy\u1ec5n Th\u1ecb Ho\u00e0ng");
    QTest::newRow("an address of 300 characters")
        << QStringLiteral("https://ecole.example.ci/medias/") + QString(268, u'a');
    // Each subject ends with a comma, so the empty object closes the list as valid JSON.
    QTest::newRow("a JSON text of 40 subjects, no blank")
        << QStringLiteral(R"({"matieres":[)") + repeated(subject, 40 * subject.size()) + QStringLiteral("{}]}");
    // Far longer than a plain text may be, yet left whole: a picture address without blanks is
    // exempt. The hostile rows hold one with blanks, which is cut.
    QTest::newRow("a picture of 300 KB")
        << QStringLiteral("data:image/jpeg;base64,") + repeated(QStringLiteral("/9j/4AAQSkZJRgABAQ+="), 300000);
    // 4,100 units in all, longer than the 4,096 letters that are kept of a long text: the mark at
    // the end must not cause a second cut.
    QTest::newRow("a text cut before") << QString(4096, u'x') + cutMark;
    QTest::newRow("4,096 letters with their marks")
        << repeated(QStringLiteral("e\u0301\u0323 "), 4096);
    // left() trims what repeated adds beyond the length, so the remark has exactly 4,096
    // characters, the most a single text keeps.
    const QString remark = repeated(QStringLiteral("travail régulier, des efforts à poursuivre en géométrie ; "), 4096).left(4096);
    QString names = QStringLiteral("[");
    for (int i = 0; i < 600; ++i)
        names += QStringLiteral("\"Mariam \u0645\u0631\u064a\u0645 %1\",").arg(i);
    // Each name goes from Latin to Arabic and back, which adds up to far more changes than one
    // plain text could hold. The list passes because its texts are bounded one by one.
    QTest::newRow("a JSON list of 600 names, Arabic and Latin") << names + QStringLiteral("\"\"]");
    QTest::newRow("a row's cells with a remark of 4,096 characters")
        << QStringLiteral(R"([{"colonne":"ELV-1","alignment":"left"},{"colonne":")") + remark + QStringLiteral(R"("}])");
    // The words of 4,090 letters stay just below the limit of a single text. The tabs, blanks and
    // line ends between them must come back too, so the JSON may not be written anew.
    QTest::newRow("a JSON text of 32,768 plain characters, long words and line ends")
        << QStringLiteral("[\n\t\"") + QString(4000, u'\u00e9') + QStringLiteral("\",\r\n")
            + repeated(QStringLiteral("\"") + QString(4090, u'w') + QStringLiteral("\", "), 7 * 4094)
            + QStringLiteral("1]");
}

void TestServerText::recordsComeBackAsTheyAre()
{
    QFETCH(QString, value);
    const QString b = servertext::bounded(value);
    // Sizes are compared first, so a failure shows two numbers in place of two very long texts.
    QCOMPARE(b.size(), value.size());
    QVERIFY(b == value);
    QVERIFY(servertext::bounded(b) == value);
}

// Every text the demo school's server sends, and every text within them, comes back unchanged.
void TestServerText::demoRecordsComeBackAsTheyAre()
{
    QDir folder(QStringLiteral(QUORVIN_TEST_DATA_DIR "/demo"));
    QStringList texts;
    for (const QString &name : folder.entryList({ QStringLiteral("*.json") })) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One file can hold several replies with this separator between them. A piece that does
        // not parse as JSON is skipped.
        for (const QString &piece : QString::fromUtf8(f.readAll()).split(QStringLiteral("_0FIN0_"))) {
            const QJsonDocument d = QJsonDocument::fromJson(piece.toUtf8());
            if (!d.isNull())
                walk(d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object()), texts);
        }
    }
    // Without a minimum the test would also pass on a missing or empty folder, where the loop
    // below has nothing to check.
    QVERIFY(texts.size() > 1000);
    for (const QString &t : std::as_const(texts))
        QVERIFY2(servertext::bounded(t) == t, qPrintable(t.left(80)));
}

void TestServerText::hostileShapesAreBounded_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a million marks on one letter") << QStringLiteral("2") + QString(1000000, QChar(0x301)) << true;
    // Only 41 units long, so nothing but the limit of 30 marks on a letter can cut it.
    QTest::newRow("40 marks on one letter") << QStringLiteral("2") + QString(40, QChar(0x301)) << true;
    QTest::newRow("a megabyte of words") << repeated(QStringLiteral("inscrits "), 1 << 20) << true;
    QTest::newRow("a megabyte in one word") << QString(1 << 20, u'm') << true;
    QTest::newRow("a letter and a right-to-left mark, 66,000") << repeated(QStringLiteral("a\u200f"), 66000) << true;
    // At 3,000 units this is below the length limit, and so is the next row at 4,000. Both are cut
    // for their number of items: here each embedding and each character closing it starts one,
    // about 2,000 in all.
    QTest::newRow("embeddings") << repeated(QStringLiteral("\u202bx\u202c"), 3000) << true;
    QTest::newRow("a script change at every character")
        << repeated(QStringLiteral("a\u0628\u03b1\u05d0"), 4000) << true;
    // Each text is short, but the whole is over the bound for JSON. It is cut as one text and is
    // no longer JSON afterwards, unlike the next row, where only the inner text is cut.
    QTest::newRow("a megabyte of JSON") << QStringLiteral("[") + repeated(QStringLiteral("\"mot\","), 1 << 20) + QStringLiteral("1]")
                                          << true;
    QTest::newRow("a JSON text of one long text")
        << QStringLiteral("[\"") + repeated(QStringLiteral("mot "), 20000) + QStringLiteral("\"]") << true;
    QTest::newRow("a picture address with blanks")
        << QStringLiteral("data:image/png;base64,") + repeated(QStringLiteral("AAAA "), 1 << 20) << true;
}

void TestServerText::hostileShapesAreBounded()
{
    QFETCH(QString, value);
    QFETCH(bool, cut);
    const QString b = servertext::bounded(value);
    QVERIFY2(b.size() <= servertext::mostJsonCharacters + cutMark.size(), qPrintable(QString::number(b.size())));
    // Texts that do not open a JSON list must keep to the smaller bound for a plain text.
    if (!value.startsWith(u'['))
        QVERIFY2(b.size() <= servertext::mostCharacters + cutMark.size(), qPrintable(QString::number(b.size())));
    QVERIFY(longestMarkRun(b) <= 30);
    QVERIFY2(items(b) <= servertext::mostItems, qPrintable(QString::number(items(b))));
    // A JSON text whose own texts are too long stays JSON, its texts cut: the page reads it apart.
    if (cut && value.startsWith(u"[\"mot "))
        QVERIFY(QJsonDocument::fromJson(b.toUtf8()).array().at(0).toString().endsWith(cutMark));
    else if (cut)
        QVERIFY(b.endsWith(cutMark));
    // A bounded text is bounded as it is (a JSON text cut is no JSON text any more).
    if (!value.startsWith(u"[\"mot\","))
        QCOMPARE(servertext::bounded(b), b);
}

void TestServerText::everyTextOfAValue()
{
    const QString marks = QStringLiteral("2") + QString(100, QChar(0x301));
    // The same marked text serves as a value and as a key, and a long name sits two levels down.
    // This shows that bounded reaches keys and nested values as well as the top level.
    const QJsonObject reply { { "action", "appComptabiliteEleves" }, { "nbr_inscrits", marks },
        { "message", QJsonArray { QJsonObject { { "nom", QString(10000, u'n') }, { marks, 1 } } } } };
    const QJsonObject b = servertext::bounded(QJsonValue(reply)).toObject();
    QCOMPARE(b.value("action").toString(), QStringLiteral("appComptabiliteEleves"));
    // 30 of the 100 marks are kept, and the cut mark is added although the text was short.
    QCOMPARE(b.value("nbr_inscrits").toString(), QStringLiteral("2") + QString(30, QChar(0x301)) + cutMark);
    const QJsonObject row = b.value("message").toArray().first().toObject();
    QCOMPARE(row.value("nom").toString(), QString(4096, u'n') + cutMark);
    QVERIFY(row.contains(QStringLiteral("2") + QString(30, QChar(0x301)) + cutMark));
}

// A row's cells as JSON with every text past a value's bound: each cut, the whole still JSON
// within a JSON text's bound (cut as a whole, the row would show no cell at all).
void TestServerText::aRowsCellsStayJson()
{
    QJsonArray cells;
    // Six cells with two texts of 20,000 characters make more than 240,000 in all, so cutting has
    // to happen within the texts for the whole to stay readable.
    for (int i = 0; i < 6; ++i)
        cells.append(QJsonObject { { "colonne", repeated(QStringLiteral("mot "), 20000) },
                                   { "alignment", repeated(QStringLiteral("mot "), 20000) } });
    const QString b = servertext::bounded(QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact)));
    QVERIFY2(b.size() <= servertext::mostJsonCharacters, qPrintable(QString::number(b.size())));
    const QJsonArray read = QJsonDocument::fromJson(b.toUtf8()).array();
    QCOMPARE(read.size(), 6);
    for (const QJsonValue cell : read) {
        // The length that is kept is not fixed here, only that each text still begins as it did
        // and shows its cut.
        const QString text = cell.toObject().value("colonne").toString();
        QVERIFY(text.startsWith(QStringLiteral("mot mot")));
        QVERIFY(text.endsWith(cutMark));
    }
    QCOMPARE(servertext::bounded(b), b);
}

// A JSON text is bounded text by text, as the page lays it out: a text of its own past a
// value's bounds (length, marks, items) is cut where it stands and the whole stays JSON, with
// its members in their order and its values as they were; the whole, which is never laid out
// as one, may change script and direction at will.
void TestServerText::aJsonTextsOwnTextsAreBoundedOneByOne_data()
{
    QTest::addColumn<QString>("remark");
    // At 2,000 units this is within the length limit, so the cut comes from the items alone. The
    // next row, at 6,000, is over both limits.
    QTest::newRow("a remark whose script changes at every character")
        << repeated(QStringLiteral("a\u0628\u03b2\u05d1"), 2000);
    QTest::newRow("the same, past a value's length") << repeated(QStringLiteral("a\u0628\u03b2\u05d1"), 6000);
    QTest::newRow("40 marks on a letter") << QStringLiteral("e") + QString(40, QChar(0x301));
}

void TestServerText::aJsonTextsOwnTextsAreBoundedOneByOne()
{
    QFETCH(QString, remark);
    // The members after the remark hold a negative fraction, a number beyond 32 bits, a boolean
    // and a null, to show that cutting a text changes none of the values around it.
    const QString cell = QStringLiteral(
        R"({"colonne":"%1","alignment":"left","columnSpan":1,"size":-2.5,"rang":12345678901,"modifiable":false,"vide":null})");
    const QString json = QStringLiteral("[") + cell.arg(QStringLiteral("ELV-0 \u00e9")) + u',' + cell.arg(remark) + u']';
    const QString b = servertext::bounded(json);
    // Compares the raw text up to the remark, whose first two characters occur nowhere earlier.
    // Parsing could not show a changed order of members, because QJsonObject sorts its keys.
    QCOMPARE(QStringView(b).first(b.indexOf(remark.first(2))), QStringView(json).first(json.indexOf(remark.first(2))));
    const QJsonArray read = QJsonDocument::fromJson(b.toUtf8()).array();
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0).toObject().value("colonne").toString(), QStringLiteral("ELV-0 \u00e9"));
    // Read as a 64-bit integer, since 12345678901 does not fit in 32 bits.
    QCOMPARE(read.at(1).toObject().value("rang").toInteger(), 12345678901);
    QCOMPARE(read.at(1).toObject().keys().size(), 7);
    const QString text = read.at(1).toObject().value("colonne").toString();
    QVERIFY(text.endsWith(cutMark));
    // Without its mark, the cut text must be the plain beginning of the remark, with nothing
    // replaced or skipped.
    QVERIFY(remark.startsWith(text.chopped(cutMark.size())));
    QVERIFY2(items(text) <= servertext::mostItems, qPrintable(QString::number(items(text))));
    QVERIFY(longestMarkRun(text) <= 30);
    // A text within JSON is cut exactly where it would be cut on its own.
    QCOMPARE(text, servertext::bounded(remark));
    QVERIFY(servertext::carriesCut(b));
    QCOMPARE(servertext::bounded(b), b);
}

// Marks a letter has too many of go, and only they: a character of its own that follows them
// (a break chance, a joiner's letter) stays.
void TestServerText::marksAreTakenOffAndNothingElse()
{
    const QString marks30 = QStringLiteral("e") + QString(30, QChar(0x301));
    // Ten marks are taken from the middle, while the zero-width space and the letter after them
    // stay. The cut mark goes to the end of the text, not to the place of the loss.
    QCOMPARE(servertext::bounded(QStringLiteral("e") + QString(40, QChar(0x301)) + QStringLiteral("\u200bx")),
        marks30 + QStringLiteral("\u200bx") + cutMark);
    // The joiner does not start a new count: it is dropped, the mark after it becomes the
    // thirtieth, and the "x" stays. The loss of that one character is enough for the text to be
    // marked as cut.
    QCOMPARE(servertext::bounded(QStringLiteral("e") + QString(29, QChar(0x301)) + QStringLiteral("\u200d\u0301x")),
        marks30 + QStringLiteral("x") + cutMark);
}

// What the bound cut may not go back to the server, whatever carries it; a text that merely
// ends like a cut one (a citation cut by its writer, a text cut before this process) may.
void TestServerText::aCutTextIsToldFromTextThatEndsLikeOne_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("carries");
    // 5,010 characters, which is over the limit, so the distinct ending is lost and the cut mark
    // takes its place.
    const QString id = servertext::bounded(QString(5002, u'7') + QStringLiteral("6789abcd"));
    const QString marks = servertext::bounded(QStringLiteral("e") + QString(5000, QChar(0x301)));
    // Quotes and backslashes are escaped once this text is written into JSON, so carriesCut has to
    // recognise a cut text in its escaped form too.
    const QString quoted = servertext::bounded(repeated(QStringLiteral("\"x\\ "), 20000));
    // Nothing cut off its end, only marks taken off a letter: changed all the same.
    const QString fewMarks = servertext::bounded(QStringLiteral("E2") + QString(40, QChar(0x301)));
    const QString listOfIds = servertext::bounded(QStringLiteral("[\"E1\",\"E2") + QString(40, QChar(0x301)) + QStringLiteral("\"]"));
    QVERIFY(id.endsWith(cutMark) && marks.endsWith(cutMark) && quoted.endsWith(cutMark) && fewMarks.endsWith(cutMark));
    // A JSON text stays JSON, its own text cut.
    QCOMPARE(QJsonDocument::fromJson(listOfIds.toUtf8()).array(),
        (QJsonArray { QStringLiteral("E1"), QStringLiteral("E2") + QString(30, QChar(0x301)) + cutMark }));
    QTest::newRow("an id cut") << id << true;
    QTest::newRow("a letter's marks cut") << marks << true;
    QTest::newRow("an id that only lost marks") << fewMarks << true;
    QTest::newRow("an id that only lost marks, in a JSON list of ids") << listOfIds << true;
    // Equal to the cut id without its mark, but 30 marks are allowed and nothing was removed.
    QTest::newRow("an id with 30 marks, as it was sent") << QStringLiteral("E2") + QString(30, QChar(0x301)) << false;
    // The cut must be found inside a longer text too, not only at its end.
    QTest::newRow("a cut id with text typed after it") << id + QStringLiteral(" (corrigé)") << true;
    QTest::newRow("a cut id in a JSON list of ids")
        << QString::fromUtf8(QJsonDocument(QJsonArray { QStringLiteral("E1"), id }).toJson(QJsonDocument::Compact)) << true;
    QTest::newRow("a cut text of quotes in a JSON object")
        << QString::fromUtf8(QJsonDocument(QJsonObject { { "motif", quoted } }).toJson(QJsonDocument::Compact)) << true;
    // Long enough that bounded would cut it, but carriesCut tells of cuts made, not of length.
    QTest::newRow("the id whole") << QString(5002, u'7') + QStringLiteral("6789abcd") << false;
    QTest::newRow("a citation cut by its writer") << QStringLiteral("Il a dit : « je ne sais pas [\u2026] »") << false;
    QTest::newRow("a remark that ends with the mark") << QStringLiteral("Voir le bulletin [\u2026]") << false;
    // bounded leaves this short text as it is, so its mark came with it and may go back.
    QTest::newRow("a text cut before, sent back by the server")
        << servertext::bounded(QString(20, u'4') + cutMark) << false;
    // Both parts are needed: the characters alone do not count as cut, and neither does the mark
    // after only the last four of them.
    QTest::newRow("the id's characters without its mark") << id.chopped(cutMark.size()) << false;
    QTest::newRow("the id's last characters only, with the mark") << id.right(8) << false;
}

void TestServerText::aCutTextIsToldFromTextThatEndsLikeOne()
{
    QFETCH(QString, sent);
    QFETCH(bool, carries);
    QCOMPARE(servertext::carriesCut(sent), carries);
    // The overload for JSON values must find the same text inside an object and give the same
    // answer.
    QCOMPARE(servertext::carriesCut(QJsonValue(QJsonObject { { "idEleve", sent } })), carries);
}

// Starts a core application without a GUI, as these tests only handle text and JSON. The moc file
// is included because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestServerText)
#include "tst_servertext.moc"
