/*
 * Checks helpers that parse JSON bytes, turn variants into arrays, search and filter arrays,
 * compare their elements with a value and append objects to an item model. array() and twenty()
 * build the input. Related functions share one table and are called on the same row: findString()
 * with findInt(), and findStringArray() with arrayContainsString(), so a row shows where their
 * answers part. Values are not converted between text and number in the JSON searches, and many
 * expected results follow from that: a number reads as empty text, and a text reads as 0.
 */
#include "jsonsearch.h"

#include <QJsonDocument>
#include <QStandardItemModel>
#include <QTest>
#include "warnings.h"

namespace {

// Test JSON written with single quotes, for readability.
QJsonArray array(const char *text)
{
    // Every single quote is replaced, so a text with an apostrophe can't be written this way. A
    // typing error in the JSON gives an empty array without a message.
    return QJsonDocument::fromJson(QByteArray(text).replace('\'', '"')).array();
}

// "Kone 0" to "Kone 19": more matches than the nine the suggestions return.
QJsonArray twenty()
{
    QJsonArray list;
    for (int i = 0; i < 20; ++i)
        list.append(QStringLiteral("Kone %1").arg(i));
    return list;
}

} // namespace

class TestJsonSearch : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void readsTheKindAsked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QByteArray>("array");
        // Asking for the other kind gives an empty container. The keys come back sorted, so b
        // before a in the bytes is a before b in the result.
        QTest::newRow("object") << QByteArray("{\"b\":1,\"a\":\"é\"}") << QByteArray("{\"a\":\"é\",\"b\":1}")
                                << QByteArray("[]");
        QTest::newRow("array") << QByteArray("[1,2]") << QByteArray("{}") << QByteArray("[1,2]");
        QTest::newRow("empty") << QByteArray() << QByteArray("{}") << QByteArray("[]");
        // Bytes that don't parse give the same empty containers as no bytes at all, so the result
        // alone doesn't tell a caller which it was.
        QTest::newRow("not JSON") << QByteArray("Erreur serveur") << QByteArray("{}") << QByteArray("[]");
        // Nothing is saved from a text that breaks off, not even the complete member before the
        // break.
        QTest::newRow("cut short") << QByteArray("{\"action\":\"x\"") << QByteArray("{}") << QByteArray("[]");
    }
    void readsTheKindAsked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, object);
        QFETCH(QByteArray, array);
        QCOMPARE(QJsonDocument(jsonsearch::parseObject(bytes)).toJson(QJsonDocument::Compact), object);
        QCOMPARE(QJsonDocument(jsonsearch::parseArray(bytes)).toJson(QJsonDocument::Compact), array);
    }

    void keysInAscendingOrder()
    {
        // The order follows character codes, so the capital C (67) comes before the small a (97).
        QCOMPARE(jsonsearch::keys(QJsonObject { { "b", 1 }, { "a", 2 }, { "CM2", 3 } }),
            QStringList({ "CM2", "a", "b" }));
        QCOMPARE(jsonsearch::keys({}), QStringList());
    }

    void readsWhatDocumentsHandOver_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("expected");
        // Kinds survive the conversion: 5 stays a number and "5" a text, and the searches depend
        // on that difference.
        QTest::newRow("list") << QVariant(QVariantList { 5, "5", QVariantMap { { "nom", "Awa" } } })
                              << QByteArray("[5,\"5\",{\"nom\":\"Awa\"}]");
        QTest::newRow("texts") << QVariant(QStringList { "a", "b" }) << QByteArray("[\"a\",\"b\"]");
        QTest::newRow("JSON array") << QVariant(QJsonArray { 1 }) << QByteArray("[1]");
        // A text that looks like JSON is not parsed; it gives an empty array like any other value
        // that is no list.
        QTest::newRow("text") << QVariant(QStringLiteral("[1]")) << QByteArray("[]");
        // A single object is not wrapped into a list of one.
        QTest::newRow("object") << QVariant(QVariantMap { { "a", 1 } }) << QByteArray("[]");
        QTest::newRow("number") << QVariant(3) << QByteArray("[]");
        QTest::newRow("nothing") << QVariant() << QByteArray("[]");
    }
    void readsWhatDocumentsHandOver()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(QJsonDocument(jsonsearch::asArray(value)).toJson(QJsonDocument::Compact), expected);
    }

    void findsIndexes_data()
    {
        QTest::addColumn<QString>("v");
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("string");
        QTest::addColumn<int>("integer");
        // One age as a number, one as a text and one missing, to separate the two searches.
        const QJsonArray people
            = array("[{'nom':'Martin','age':12},{'nom':'Dupont','age':'12'},{'nom':'Dupont'}]");
        // The text search stops at the first of the two equal elements, index 1. The number search
        // reads both "b" and the element 'a' as 0, so it already matches at index 0.
        QTest::newRow("first of equal texts") << "b" << array("['a','b','b']") << "" << 1 << 0;
        QTest::newRow("case counts") << "B" << array("['a','b']") << "" << -1 << 0;
        // With no element to compare, even the number search gives -1.
        QTest::newRow("empty list") << "b" << QJsonArray() << "" << -1 << -1;
        QTest::newRow("member") << "Dupont" << people << "nom" << 1 << 0;
        // Without a property name an object is compared itself and has no text, so "Dupont" is not
        // found inside it.
        QTest::newRow("objects have no text") << "Dupont" << people << "" << -1 << 0;
        // The text search passes over the number 5 and finds '5' at index 1; the number search
        // finds 5 at index 0.
        QTest::newRow("numbers have no text") << "5" << array("[5,'5']") << "" << 1 << 0;
        // The number 5 reads as empty text and so equals the empty search text. For the number
        // search the empty text is 0, which is not 5.
        QTest::newRow("empty text matches a number") << "" << array("[5]") << "" << 0 << -1;
        QTest::newRow("first whole number") << "12" << array("[3,12,12]") << "" << -1 << 1;
        QTest::newRow("texts read as 0") << "x" << array("['a']") << "" << -1 << 0;
        // 2.5 is not cut down to 2; it reads as 0 and matches the searched 0.
        QTest::newRow("fractions read as 0") << "0" << array("[2.5]") << "" << -1 << 0;
        // The same member answers differently: the text '12' stands at index 1, the number 12 at
        // index 0.
        QTest::newRow("member text, member number") << "12" << people << "age" << 1 << 0;
        // An element that is no object has no members, so its "nom" reads as empty text and as 0,
        // and both searches match at index 0.
        QTest::newRow("elements that are not objects") << "" << array("['a',1]") << "nom" << 0 << 0;
    }
    void findsIndexes()
    {
        QFETCH(QString, v);
        QFETCH(QJsonArray, list);
        QFETCH(QString, property);
        QFETCH(int, string);
        QFETCH(int, integer);
        QCOMPARE(jsonsearch::findString(v, list, property), string);
        QCOMPARE(jsonsearch::findInt(v, list, property), integer);
    }

    void findsPlainValues()
    {
        // Plain values are compared by their text, unlike JSON elements: 2025.0 reads as "2025"
        // and matches at index 1, before the text at index 2.
        QCOMPARE(jsonsearch::findText("2025", { 2024, 2025.0, "2025" }), 1);
        QCOMPARE(jsonsearch::findText("a", { "A", "a" }), 1);
        QCOMPARE(jsonsearch::findText("a", {}), -1);
    }

    void suggests_data()
    {
        QTest::addColumn<QString>("v");
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QJsonArray>("beginning");
        QTest::addColumn<QJsonArray>("containing");
        // Case is ignored in both filters. "ko" begins Kouame and kone, but stands inside Akoua,
        // so only the second filter returns all three, in list order.
        const QJsonArray names = array("['Kouame','Akoua','kone']");
        QTest::newRow("texts") << "ko" << names << "" << array("['Kouame','kone']") << names;
        QTest::newRow("nothing") << "zz" << names << "" << QJsonArray() << QJsonArray();
        QTest::newRow("not a list") << "ko" << QJsonArray() << "" << QJsonArray() << QJsonArray();
        // All twenty match, but the result stops after the first nine, "Kone 0" to "Kone 8".
        QTest::newRow("stops at nine")
            << "kone" << twenty() << "" << QJsonArray::fromVariantList(twenty().toVariantList().mid(0, 9))
            << QJsonArray::fromVariantList(twenty().toVariantList().mid(0, 9));
        QJsonArray people;
        for (int i = 0; i < 12; ++i)
            people.append(QJsonObject { { "nom", QStringLiteral("Nom %1").arg(i) }, { "id", i } });
        QJsonArray firstNine;
        for (int i = 0; i < 9; ++i)
            firstNine.append(people[i]);
        // An empty text matches everything. The elements come back as whole objects, id included,
        // not just the member searched.
        QTest::newRow("empty text keeps the first nine whole")
            << "" << people << "nom" << firstNine << firstNine;
        // The match is the last of twelve elements, so the limit of nine counts matches found and
        // not elements looked at.
        QTest::newRow("member") << "NOM 11" << people << "nom" << QJsonArray { QJsonValue(people[11]) }
                                << QJsonArray { QJsonValue(people[11]) };
        // The number 1 has no text and is left out, although it would read as "1".
        QTest::newRow("numbers have no text")
            << "1" << array("[1,'12']") << "" << array("['12']") << array("['12']");
        // With a property given, an element that is no object comes back as an empty object, not
        // as itself.
        QTest::newRow("non-objects with a property")
            << "" << array("['a']") << "nom" << array("[{}]") << array("[{}]");
    }
    void suggests()
    {
        QFETCH(QString, v);
        QFETCH(QJsonArray, list);
        QFETCH(QString, property);
        QFETCH(QJsonArray, beginning);
        QFETCH(QJsonArray, containing);
        QCOMPARE(jsonsearch::findStringArray(v, list, property), beginning);
        QCOMPARE(jsonsearch::arrayContainsString(v, list, property), containing);
    }

    void compares_data()
    {
        QTest::addColumn<int>("i1");
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("expected");
        // The operator reads as i1 op element, and one element that satisfies it is enough: 5 > 3
        // holds although 5 > 7 does not.
        QTest::newRow("greater than one") << 5 << array("[7,3]") << ">" << true;
        QTest::newRow("less than one") << 5 << array("[7,3]") << "<" << true;
        QTest::newRow("equal") << 5 << array("[7,5]") << "=" << true;
        QTest::newRow("at least") << 5 << array("[5]") << ">=" << true;
        QTest::newRow("at most") << 5 << array("[6]") << "<=" << true;
        QTest::newRow("none holds") << 5 << array("[7,9]") << ">" << false;
        QTest::newRow("empty list") << 5 << QJsonArray() << "=" << false;
        // An operator the function doesn't know gives false, even though 5 equals the element.
        QTest::newRow("unknown operator") << 5 << array("[5]") << "==" << false;
        // The text '5' reads as 0 and not as 5, so it equals 0.
        QTest::newRow("texts read as 0") << 0 << array("['5']") << "=" << true;
    }
    void compares()
    {
        QFETCH(int, i1);
        QFETCH(QJsonArray, list);
        QFETCH(QString, op);
        QFETCH(bool, expected);
        QCOMPARE(jsonsearch::intComparaison(i1, list, op), expected);
    }

    void comparesTexts()
    {
        // Case counts here, unlike in the suggestions.
        QVERIFY(jsonsearch::stringComparaison("a", array("['A','a']")));
        QVERIFY(!jsonsearch::stringComparaison("a", array("['A']")));
        QVERIFY(!jsonsearch::stringComparaison("a", {}));
    }

    void appendsObjectsAsRows()
    {
        QStandardItemModel model;
        // Members reach the model through its role names: "nom" and "age" have a role, while the
        // member "x" in the input has none.
        model.setItemRoleNames({ { Qt::UserRole, "nom" }, { Qt::UserRole + 1, "age" } });
        // Rows already present take positions 0 to 2, so the appended ones must start at 3.
        for (int i = 0; i < 3; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(i)));
        const int added
            = jsonsearch::appendObjects(&model, array("[{'nom':'Awa','age':7,'x':1},{'nom':'Jean'},'text']"));
        // The element 'text' is no object but still counts and takes a row: 3 rows before plus 3
        // added make 6.
        QCOMPARE(added, 3);
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(model.item(2)->text(), QStringLiteral("row 2"));
        QCOMPARE(model.index(3, 0).data(Qt::UserRole).toString(), QStringLiteral("Awa"));
        QCOMPARE(model.index(3, 0).data(Qt::UserRole + 1).toInt(), 7);
        QCOMPARE(model.index(4, 0).data(Qt::UserRole).toString(), QStringLiteral("Jean"));
        // A member the object lacks leaves its role without data, not with 0 or an empty text.
        QVERIFY(!model.index(4, 0).data(Qt::UserRole + 1).isValid());
        // A null model is accepted: nothing is added and the count is 0.
        QCOMPARE(jsonsearch::appendObjects(nullptr, array("[{}]")), 0);
    }
};

QTEST_GUILESS_MAIN(TestJsonSearch)
#include "tst_jsonsearch.moc"
