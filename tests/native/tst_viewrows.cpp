#include "startup.h"
#include "warnings.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <atomic>
#include <memory>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

// Makes the engine's objects only when told, a step at a time, so that the page can change
// the rows between any two steps of a view's making.
class Stepper : public QQmlIncubationController
{
public:
    void step()
    {
        std::atomic<bool> goOn { false };
        incubateWhile(&goOn);
    }
};

} // namespace

// A files box makes its rows asynchronously while it is itself made inside a form that loads
// asynchronously, and makes the rows past its edge asynchronously at any time. The page then
// takes rows away (a reload, a field taking its rows back): whatever row the view was making,
// nothing is printed, neither then nor when the box goes.
class TestViewRows : public QObject
{
    Q_OBJECT

    QQmlEngine *engine = nullptr;
    Stepper stepper;

    struct Window
    {
        std::unique_ptr<QQuickWindow> window;
        QObject *loader = nullptr;
    };

    Window open(const QString &document)
    {
        QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(QUORVIN_TEST_DATA_DIR "/viewrows/fenetre.qml")));
        Window opened;
        opened.window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!opened.window) {
            qWarning("%s", qPrintable(component.errorString()));
            return opened;
        }
        opened.loader = opened.window->findChild<QObject *>(QStringLiteral("chargeur"));
        QMetaObject::invokeMethod(opened.window.get(), "remplir", Q_ARG(QVariant, 4));
        QMetaObject::invokeMethod(opened.window.get(), "charger",
                                  Q_ARG(QVariant, QUrl(QStringLiteral("qrc:/QVECOLE/") + document)));
        // The loader reads its document on the event loop, then has it made.
        if (!QTest::qWaitFor([this] { return stepper.incubatingObjectCount() > 0; }, 10000))
            opened.loader = nullptr;
        return opened;
    }

    void makeAll()
    {
        while (stepper.incubatingObjectCount() > 0)
            stepper.step();
    }

private slots:
    void initTestCase()
    {
        startup::registerNativeTypes();
        engine = new QQmlEngine(this);
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->setIncubationController(&stepper);
    }

    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void rowsTakenAwayWhileBeingMade_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("left");
        for (const char *box : { "MyFilesBox.qml", "MyFilesBox_2.qml" }) {
            QTest::addRow("%s reloaded with none", box) << box << "recharger" << 0;
            QTest::addRow("%s reloaded with fewer", box) << box << "recharger" << 1;
            QTest::addRow("%s rows moved away", box) << box << "deplacer" << 0;
        }
    }

    // The box made a step at a time; after each step the rows are taken away, the box made
    // whole, shown, then destroyed with its window.
    void rowsTakenAwayWhileBeingMade()
    {
        QFETCH(QString, document);
        QFETCH(QString, how);
        QFETCH(int, left);
        int total = 0;
        {
            Window whole = open(document);
            QVERIFY(whole.window && whole.loader);
            while (stepper.incubatingObjectCount() > 0) {
                stepper.step();
                ++total;
            }
            QCOMPARE(whole.loader->property("status").toInt(), 1);
        }
        for (int steps = 1; steps <= total; ++steps) {
            Window window = open(document);
            QVERIFY(window.window && window.loader);
            for (int i = 0; i < steps && stepper.incubatingObjectCount() > 0; ++i)
                stepper.step();
            QMetaObject::invokeMethod(window.window.get(), "retirer", Q_ARG(QVariant, how), Q_ARG(QVariant, left));
            makeAll();
            QTRY_COMPARE(window.loader->property("status").toInt(), 1);
            auto *box = window.loader->property("item").value<QQuickItem *>();
            QVERIFY(box);
            QVERIFY(QTest::qWaitForWindowExposed(window.window.get()));
            // What the box's view makes of the rows left, past its edge included.
            QTRY_VERIFY_WITH_TIMEOUT((makeAll(), stepper.incubatingObjectCount() == 0
                                      && box->property("view").value<QQuickItem *>()->property("count").toInt() == left),
                                     10000);
            window.window.reset();
            makeAll();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after step %1 of %2").arg(steps).arg(total)));
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestViewRows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewrows.moc"
