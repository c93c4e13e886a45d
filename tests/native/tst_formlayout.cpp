/*
 * Checks the rules behind a form's layout: the width of a cell that spans columns, the map from
 * field names to row numbers, the reading of a row back from such a map, and the colours of a
 * cell. mapFieldForm() builds the kind of object that fieldForm() reads, but the two are tested
 * apart, so the reading half can also be given values that the building half would not produce. No
 * test depends on another.
 */
#include "formlayout.h"

#include <QJsonObject>
#include <QTest>
#include "warnings.h"

class TestFormLayout : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void cellWidthSpansUpToTheGrid_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("cellWidth");
        QTest::addColumn<int>("span");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("width");
        // The width is n cells plus the n - 1 gaps between them, where n is the span held between
        // 1 and the number of columns: 2 * 200 + 10 = 410.
        QTest::newRow("two of four columns") << 4 << 200.0 << 2 << 10.0 << 410.0;
        QTest::newRow("one column grid") << 1 << 200.0 << 3 << 10.0 << 200.0;
        // A span of 5 is cut to the 3 columns: 3 * 200 + 2 * 10 = 620.
        QTest::newRow("span wider than the grid") << 3 << 200.0 << 5 << 10.0 << 620.0;
        QTest::newRow("no span") << 4 << 200.0 << 1 << 10.0 << 200.0;
        // A span of 0 counts as one cell and adds no gap.
        QTest::newRow("zero span") << 4 << 200.0 << 0 << 10.0 << 200.0;
        // With no columns there is nothing to span, and the cell width comes back unchanged.
        QTest::newRow("no columns") << 0 << 150.5 << 3 << 10.0 << 150.5;
        // Nothing is rounded along the way: 3 * 120.5 + 2 * 7.25 = 361.5 + 14.5 = 376.
        QTest::newRow("fractional sizes") << 6 << 120.5 << 3 << 7.25 << 376.0;
    }
    void cellWidthSpansUpToTheGrid()
    {
        QFETCH(int, columns);
        QFETCH(double, cellWidth);
        QFETCH(int, span);
        QFETCH(double, spacing);
        QFETCH(double, width);
        QCOMPARE(formlayout::layoutMaxWidthForm(columns, cellWidth, span, spacing), width);
    }

    void fieldNamesMapToTheirRows()
    {
        // A field's row is its position in the list. "nom" stands at 0 and 3, and the empty name
        // gets a row like the others, so four names leave three keys.
        const QJsonObject rows = formlayout::mapFieldForm({ "nom", "prenom", "", "nom" });
        QCOMPARE(rows.value("prenom").toInt(), 1);
        QCOMPARE(rows.value("").toInt(), 2);
        QCOMPARE(rows.value("nom").toInt(), 3); // the later row wins
        QCOMPARE(rows.size(), 3);
        QVERIFY(formlayout::mapFieldForm({}).isEmpty());
    }

    void rowOfAFieldIsReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonObject>("rows");
        QTest::addColumn<int>("row");
        const QJsonObject rows { { "nom", 3 }, { "zero", 0 }, { "texte", "3" }, { "moitie", 2.5 },
            { "grand", 3e10 }, { "negatif", -2 }, { "vrai", true }, { "nul", QJsonValue() } };
        // Without a name the answer is -1 whatever the map holds. A name without a usable row
        // gives 0 instead, the same answer as for a field really in row 0.
        QTest::newRow("no name, empty map") << QString() << QJsonObject() << -1;
        QTest::newRow("no name, filled map") << QString() << rows << -1;
        QTest::newRow("known field") << "nom" << rows << 3;
        QTest::newRow("first row") << "zero" << rows << 0;
        QTest::newRow("missing field") << "age" << rows << 0;
        QTest::newRow("number as text") << "texte" << rows << 0;
        // 2.5 is refused as a row and gives 0; it is not cut down to 2.
        QTest::newRow("not a whole number") << "moitie" << rows << 0;
        // 3e10 is a whole number but exceeds the largest int, 2147483647.
        QTest::newRow("beyond 32 bits") << "grand" << rows << 0;
        // A negative whole number passes through, so the result is not limited to valid row
        // positions.
        QTest::newRow("negative whole number") << "negatif" << rows << -2;
        QTest::newRow("boolean") << "vrai" << rows << 0;
        QTest::newRow("null") << "nul" << rows << 0;
    }
    void rowOfAFieldIsReadBack()
    {
        QFETCH(QString, name);
        QFETCH(QJsonObject, rows);
        QFETCH(int, row);
        QCOMPARE(formlayout::fieldForm(name, rows), row);
    }

    void cellBackgroundFollowsImageAndIndication_data()
    {
        QTest::addColumn<bool>("visibleImg");
        QTest::addColumn<QString>("indication");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("borderColor");
        // The two colours are chosen separately: the image decides the fill, the indication
        // decides the border.
        QTest::newRow("image, no indication") << true << QString() << "transparent"
                                              << "transparent";
        QTest::newRow("no image, no indication") << false << QString() << "lightgray"
                                                 << "transparent";
        QTest::newRow("image, indication") << true << "Champs obligatoire"
                                           << "transparent"
                                           << "darkred";
        // The indication is not trimmed: one space is enough to make the border dark red.
        QTest::newRow("blank indication still shows") << false << " "
                                                      << "lightgray"
                                                      << "darkred";
    }
    void cellBackgroundFollowsImageAndIndication()
    {
        QFETCH(bool, visibleImg);
        QFETCH(QString, indication);
        QFETCH(QString, color);
        QFETCH(QString, borderColor);
        const auto colours = formlayout::handleBackground(visibleImg, indication);
        QCOMPARE(colours.color, color);
        QCOMPARE(colours.borderColor, borderColor);
    }
};

QTEST_GUILESS_MAIN(TestFormLayout)
#include "tst_formlayout.moc"
