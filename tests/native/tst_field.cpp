/*
 * Checks the Field and Backend lookups as scripts reach them. initTestCase() publishes both
 * objects and a list supplier as globals of one QML engine; run() then evaluates a line of script
 * against them, and the table rows pair such lines with the index they must give. The last test
 * also calls Field directly while the global thread pool is full. The engine and the three objects
 * are members shared by the tests, so scripts find no globals until initTestCase() has run.
 */
#include "backend.h"
#include "field.h"

#include <QQmlEngine>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include "warnings.h"

// Lists that C++ hands to the screens arrive as lists of plain values, not script arrays.
class Lists : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QList<int> numbers() const { return { 2026, 7 }; }
    Q_INVOKABLE QStringList texts() const { return { "a", "7" }; }
};

class TestField : public QObject {
    Q_OBJECT

    QQmlEngine engine; // a QJSEngine would turn C++ lists into script arrays
    Field field;
    Backend backend;
    Lists lists;

    QJSValue run(const QString &script)
    {
        // A script that throws still comes back as a value, its error object, which toInt() would
        // turn into a plain number; the warning keeps the failing script visible.
        const QJSValue result = engine.evaluate(script);
        if (result.isError())
            qWarning() << script << result.toString();
        return result;
    }

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void initTestCase()
    {
        // newQObject() would otherwise hand these parentless objects to the script garbage
        // collector, which could delete members that were never allocated on their own. The
        // ownership has to be set before the wrapping below.
        for (QObject *object : std::initializer_list<QObject *> { &field, &backend, &lists })
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        engine.globalObject().setProperty("Field", engine.newQObject(&field));
        engine.globalObject().setProperty("backend", engine.newQObject(&backend));
        engine.globalObject().setProperty("lists", engine.newQObject(&lists));
    }

    void plainListsCompareTheTextOfTheirValues_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("index");
        QTest::newRow("numbers from C++") << R"(Field.idxFromArrayString("7", lists.numbers()))" << 1;
        QTest::newRow("texts from C++") << R"(Field.idxFromArrayString("7", lists.texts()))" << 1;
        QTest::newRow("property ignored") << R"(Field.idxFromArrayString("7", lists.numbers(), "nom"))" << 1;
        QTest::newRow("not found") << R"(Field.idxFromArrayString("8", lists.numbers()))" << -1;
        // Numbers in a script array have no text to compare, while the same two numbers in a C++
        // list match "7" at index 1.
        QTest::newRow("same numbers in a script array")
            << R"(Field.idxFromArrayString("7", [2026, 7]))" << -1;
        QTest::newRow("Backend has no plain-list case")
            << R"(backend.findIndexString("7", lists.numbers()))" << -1;
        QTest::newRow("Backend with texts") << R"(backend.findIndexString("7", lists.texts()))" << 1;
    }
    void plainListsCompareTheTextOfTheirValues()
    {
        QFETCH(QString, call);
        QFETCH(int, index);
        QCOMPARE(run(call).toInt(), index);
    }

    // The lookups wait for a pool task; with every pool thread busy, the waiting caller runs
    // the task itself instead of hanging the screen.
    void lookupsAnswerWhileThePoolIsBusy()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore release;
        QList<QFuture<void>> blockers;
        // One blocker per pool thread, parked on a semaphore that starts at zero, leaves no thread
        // free for a lookup's task.
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            blockers << QtConcurrent::run([&release] { release.acquire(); });

        // Two cells and the gap between them: 2 * 200 + 10 = 410.
        QCOMPARE(field.layoutMaxWidthForm(4, 200, 2, 10), 410.0);
        // Milliseconds: 3723 s is 1 h (3600), 2 min (120) and 3 s.
        QCOMPARE(field.videoDuration(3723000), QStringLiteral("01:02:03"));
        QCOMPARE(run(R"(Field.idxFromArrayString("b", ["a", "b"]))").toInt(), 1);
        QCOMPARE(run(R"(Field.fieldForm("nom", { "nom": 3 }))").toInt(), 3);

        release.release(int(blockers.size()));
        for (QFuture<void> &blocker : blockers)
            blocker.waitForFinished();
    }
};

QTEST_MAIN(TestField)
#include "tst_field.moc"
