/*
 * Checks the model of parents and its helpers by feeding them JavaScript values evaluated from
 * literal text. Before each test row, init() builds a model and hands it a reply and a list of
 * classes. A test then calls montrer() with a class, a search text and the ticked ids, and reads
 * the rows back through data() and get(); remplir() is the other way in, from a plain list. One
 * engine serves the whole run, so the model must be known to it yet stay owned by the test.
 */
#include "parents.h"
#include "parentsmodel.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>
#include "warnings.h"

namespace {

// A reply as the server may send it: a parent under two classes, records without an id or
// with a blank one, values that are no text, a class that is no list.
const char *reponse = R"js({
    "6ème A": [{ "id": "P1", "nom": "Koné Awa", "photo": "", "type": "Mère" },
               { "id": "P2", "nom": "Yao Koffi", "photo": "p2.jpg", "type": "Père" }],
    "5ème B": [{ "id": "P3", "nom": "BAMBA Issa", "photo": null, "type": "" },
               { "id": "P1", "nom": "KONÉ Awa (2)", "photo": "", "type": "Mère" }],
    "4ème C": [{ "id": 42, "nom": 7, "type": "Tuteur" }, { "nom": "sans id" }, { "id": " \u00a0" }, "x", null, [1]],
    "3ème": "pas une liste"
})js";

// A row with no value for the role gives an empty string instead of being dropped, so the result
// is as long as the model.
QStringList colonne(const ParentsModel &m, int role)
{
    QStringList l;
    for (int i = 0; i < m.rowCount(); ++i)
        l << m.data(m.index(i), role).toString();
    return l;
}

} // namespace

class TstParents : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        m_model = new ParentsModel;
        // Reports a broken model contract as a failure of the running test. It is a child of the
        // model, so the delete in cleanup() takes it along.
        m_tester = new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest, m_model);
        // Known to the engine (while its wrapper lives), which the model reads the reply
        // through; deleted by the test.
        m_wrapper = m_engine.newQObject(m_model);
        // newQObject() would otherwise leave this parentless model to the garbage collector, which
        // could then delete an object that cleanup() deletes too.
        QJSEngine::setObjectOwnership(m_model, QJSEngine::CppOwnership);
        // The parentheses make the reply parse as an object; a script that starts with a bare
        // brace is read as a block.
        m_model->setParents(m_engine.evaluate(QStringLiteral("(%1)").arg(QString::fromUtf8(reponse))));
        m_model->setClasses(m_engine.evaluate(QStringLiteral(R"(["", "6ème A", "5ème B", "4ème C", "3ème"])")));
    }

    void cleanup()
    {
        m_wrapper = QJSValue();
        delete m_model;
    }

    void blank_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("blanc");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("spaces, tab, line break") << " \t\n" << true;
        QTest::newRow("no-break space and byte-order mark") << QStringLiteral("\u00a0\ufeff") << true;
        // This row and the one before pin the JavaScript rule: QString::trimmed() would do the
        // opposite, stripping U+0085 and keeping U+FEFF.
        QTest::newRow("next line, which trim() keeps") << QStringLiteral("\u0085") << false;
        QTest::newRow("a letter among blanks") << " a " << false;
        QTest::newRow("zero") << "0" << false;
    }
    void blank()
    {
        QFETCH(QString, texte);
        QFETCH(bool, blanc);
        QCOMPARE(parents::blanc(texte), blanc);
    }

    // Each parent once, at the place of his first appearance, with his last record.
    void onceEach()
    {
        const QList<parents::Parent> lus { { "A", "", "a1", "", {} }, { "B", "", "b", "", {} },
                                           { "A", "", "a2", "", {} }, { "C", "", "c", "", {} } };
        // The results are indexes into lus. A stands at 0 and 2, so index 2 takes the first place,
        // followed by B at 1 and C at 3.
        QCOMPARE(parents::uneFoisChacun(lus), (QList<qsizetype> { 2, 1, 3 }));
        QCOMPARE(parents::uneFoisChacun({}), QList<qsizetype>());
    }

    void fill_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("noms");
        // P1 keeps its place from 6ème A but shows the name from 5ème B. The numbers 42 and 7 come
        // out as text, while records without a usable id and entries that are no records give no
        // row.
        QTest::newRow("blank class: all once") << "" << "" << QStringList { "P1", "P2", "P3", "42" }
                                               << QStringList { "KONÉ Awa (2)", "Yao Koffi", "BAMBA Issa", "7" };
        QTest::newRow("blank class: a name") << " " << "ko" << QStringList { "P1", "P2" }
                                             << QStringList { "KONÉ Awa (2)", "Yao Koffi" };
        QTest::newRow("ignoring case, accents kept") << "" << "koné" << QStringList { "P1" } << QStringList { "KONÉ Awa (2)" };
        QTest::newRow("a class, in its order") << "5ème B" << "" << QStringList { "P3", "P1" }
                                               << QStringList { "BAMBA Issa", "KONÉ Awa (2)" };
        // With a class chosen, the name comes from that class's own record: P1 is "Koné Awa" here,
        // not "KONÉ Awa (2)".
        QTest::newRow("a class and a name") << "6ème A" << "AWA" << QStringList { "P1" } << QStringList { "Koné Awa" };
        QTest::newRow("nobody") << "6ème A" << "zzz" << QStringList() << QStringList();
        QTest::newRow("a class that is no list") << "3ème" << "" << QStringList() << QStringList();
        QTest::newRow("an unknown class") << "Terminale" << "" << QStringList() << QStringList();
    }
    void fill()
    {
        QFETCH(QString, classe);
        QFETCH(QString, texte);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, noms);
        m_model->montrer(classe, texte, { "P2", "P3" });
        QCOMPARE(colonne(*m_model, ParentsModel::IdRole), ids);
        QCOMPARE(colonne(*m_model, ParentsModel::NomRole), noms);
        // A failed QCOMPARE above returns from the test, so ids has one entry per row and ids[i]
        // stays in range.
        for (int i = 0; i < m_model->rowCount(); ++i)
            QCOMPARE(m_model->get(i).value("selected").toBool(), ids[i] == "P2" || ids[i] == "P3");
    }

    // Every reply is read whole, however many came before and whatever the collector freed.
    void manyReplies()
    {
        for (int k = 0; k < 20; ++k) {
            m_model->setParents(m_engine.evaluate(QStringLiteral("(%1)").arg(QString::fromUtf8(reponse))));
            // Even rounds show P3 and P1 of 5ème B, odd ones the four distinct parents, so rows
            // left from the round before would break the count.
            m_model->montrer(k % 2 ? "" : "5ème B", "", {});
            QCOMPARE(m_model->count(), k % 2 ? 4 : 2);
            m_engine.collectGarbage();
        }
    }

    // A new reply is read again; the same one is not.
    void newReply()
    {
        m_model->montrer("", "", {});
        QCOMPARE(m_model->count(), 4);
        m_model->setParents(m_engine.evaluate(QStringLiteral(R"(({ "6ème A": [{ "id": "N1", "nom": "Neuf" }] }))")));
        // The classes from init() still stand; those absent from the new reply add no rows.
        m_model->montrer("", "", {});
        QCOMPARE(colonne(*m_model, ParentsModel::IdRole), QStringList { "N1" });
    }

    void texts()
    {
        m_model->montrer("5ème B", "", {});
        QCOMPARE(m_model->get(0), (QVariantMap { { "id", "P3" }, { "photo", "" }, { "nom", "BAMBA Issa" },
                                                 { "type", "" }, { "selected", false } }));
        // The class has rows 0 and 1, so 2 is just past the end and gives an empty map.
        QCOMPARE(m_model->get(2), QVariantMap());
    }

    // Ticking changes only the rows whose tick changes.
    void tick()
    {
        m_model->montrer("", "", { "P1" });
        QSignalSpy changes(m_model, &QAbstractItemModel::dataChanged);
        m_model->cocher({ "P3" });
        // The rows are P1, P2, P3 and 42. Moving the tick from P1 to P3 changes rows 0 and 2; rows
        // 1 and 3 were unticked and stay so, without a signal.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[0][0].toModelIndex().row(), 0);
        QCOMPARE(changes[1][0].toModelIndex().row(), 2);
        QCOMPARE(m_model->get(2).value("selected").toBool(), true);
        QCOMPARE(m_model->get(0).value("selected").toBool(), false);
    }

    // A list of records fills the grid in its order, the same parent twice included.
    void fillFromList()
    {
        m_model->remplir(m_engine.evaluate(QStringLiteral(R"([{ "id": "X" }, "y", { "id": "Z", "nom": "Zoé" }, { "id": "X" }])")), { "Z" });
        // The bare string is skipped. X keeps both its rows, since remplir() does not merge by id
        // as montrer() does for a blank class.
        QCOMPARE(colonne(*m_model, ParentsModel::IdRole), (QStringList { "X", "Z", "X" }));
        QCOMPARE(m_model->get(1).value("selected").toBool(), true);
        // A value that is no list still clears the three rows shown before.
        m_model->remplir(m_engine.evaluate(QStringLiteral("'rien'")), {});
        QCOMPARE(m_model->count(), 0);
    }

private:
    // Declared before m_wrapper, so the handle is destroyed ahead of its engine.
    QJSEngine m_engine;
    QJSValue m_wrapper;
    ParentsModel *m_model = nullptr;
    QAbstractItemModelTester *m_tester = nullptr;
};

QTEST_MAIN(TstParents)
#include "tst_parents.moc"
