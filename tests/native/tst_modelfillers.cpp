#include "backend.h"

#include <QStandardItemModel>
#include <QTest>
#include "warnings.h"

namespace {

QStringList logged;
QtMessageHandler testHandler = nullptr;

// Keeps what a call writes and hands it on: a warning still fails the test unless declared.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    logged << text;
    testHandler(type, context, text);
}

} // namespace

// Backend's fillers of item models: what they add, and what they let into the debug output.
class TestModelFillers : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        logged.clear();
    }

    void appendsRowsByRoleName_data()
    {
        QTest::addColumn<bool>("timer");
        QTest::newRow("quiet") << false;
        QTest::newRow("with the debug lines") << true;
    }
    void appendsRowsByRoleName()
    {
        QFETCH(bool, timer);
        QStandardItemModel model;
        model.setItemRoleNames({ { Qt::UserRole, "nom" }, { Qt::UserRole + 1, "montant" } });
        model.appendRow(new QStandardItem);
        const QVariantList rows { QVariantMap { { "nom", "KOUASSI Jean" }, { "montant", "12 500" } },
            QVariantMap { { "nom", "YAO Awa" } } };
        Backend backend;
        testHandler = qInstallMessageHandler(keepMessage);
        backend.addIntoModel(&model, rows, timer);
        qInstallMessageHandler(testHandler);

        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(1, 0).data(Qt::UserRole).toString(), QStringLiteral("KOUASSI Jean"));
        QCOMPARE(model.index(1, 0).data(Qt::UserRole + 1).toString(), QStringLiteral("12 500"));
        QCOMPARE(model.index(2, 0).data(Qt::UserRole).toString(), QStringLiteral("YAO Awa"));
        const QString log = logged.join(u'\n');
        QCOMPARE(log.contains(QLatin1String("addIntoModel")), timer);
        QCOMPARE(log.contains(QLatin1String("datas 2 rows")), timer);
        QVERIFY(!log.contains(QLatin1String("KOUASSI")) && !log.contains(QLatin1String("12 500")));
    }

    void ignoresWhatIsNoItemModel()
    {
        QObject notAModel;
        Backend backend;
        backend.addIntoModel(&notAModel, QVariantList { QVariantMap { { "nom", "x" } } });
        backend.addIntoModel(nullptr, QVariantList { QVariantMap { { "nom", "x" } } });
        backend.addINTO(nullptr, QVariantList { QVariantMap { { "nom", "x" } } });
    }
};

QTEST_GUILESS_MAIN(TestModelFillers)
#include "tst_modelfillers.moc"
