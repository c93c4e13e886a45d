#include "demostate.h"
#include "desktopstandin.h"
#include "photostandin.h"
#include "fakeserver.h"
#include "printstandin.h"
#include "startup.h"
#include "warnings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>
#include <QUrl>
#include <QtCore/qtestsupport_core.h>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

// Every line written to the debug output, so that a test can check what it never holds.
// Messages may come from other threads (the fake server's).
QStringList debugLines;
QMutex debugMutex;

void recordDebugLine(const QString &text)
{
    QMutexLocker lock(&debugMutex);
    if (debugLines.size() >= 20000)
        debugLines.removeFirst();
    debugLines.append(text);
}

// Warnings raised where no test function runs (the documents' creation, between two test
// cases): they fail the run as a whole.
QStringList warningsOutsideTests;
QtMessageHandler previousHandler = nullptr;
// The test framework's handler, once its log has started: it swallows the warnings a test
// declared (ignoreWarning) and fails the test on the others once they are armed.
QtMessageHandler testLogHandler = nullptr;

bool isWarning(QtMsgType type)
{
    return type == QtWarningMsg || type == QtCriticalMsg;
}

void recordWarningOutsideTests(const QString &text)
{
    QMutexLocker lock(&debugMutex);
    warningsOutsideTests.append(text);
}

// Before the test log starts and after it ends.
void handleOutsideTestLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    recordDebugLine(text);
    if (isWarning(type) && !testwarnings::isPlatformWarning(text))
        recordWarningOutsideTests(text);
    if (previousHandler)
        previousHandler(type, context, text);
}

// While the test log runs: a warning fails the test function that raised it unless the test
// declared it; a critical message cannot be declared (ignoreWarning takes warnings only) and
// always fails. A warning of the machine's own is kept in the log as information.
void handleInTestLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    recordDebugLine(text);
    if (!isWarning(type)) {
        testLogHandler(type, context, text);
        return;
    }
    if (testwarnings::isPlatformWarning(text)) {
        testLogHandler(QtInfoMsg, context, QStringLiteral("the machine's own warning: ") + text);
        return;
    }
    const bool inTest = QTest::currentTestFunction() != nullptr
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!inTest) {
        recordWarningOutsideTests(text);
        testLogHandler(type, context, text);
        return;
    }
    if (type == QtWarningMsg) {
        // Armed at each warning: the framework disarms at the end of every test function.
        testwarnings::failOnUndeclaredWarnings();
        testLogHandler(type, context, text);
        return;
    }
    testLogHandler(type, context, text);
    QTest::qFail(qPrintable(QStringLiteral("Received a critical message:\n") + text), context.file, context.line);
}

// Starts the test framework's log now rather than when the first test case runs, so that
// every warning from here on, the documents' creation included, goes through the handlers
// above.
void startTestLog(QQmlEngine *engine)
{
    QQmlComponent component(engine);
    component.setData("import QtTest\nTestResult {}", QUrl());
    QObject *result = component.create();
    if (!result)
        qFatal("The test log cannot start: %s", qPrintable(component.errorString()));
    result->setParent(engine);
    QMetaObject::invokeMethod(result, "startLogging");
    testLogHandler = qInstallMessageHandler(handleInTestLog);
}

} // namespace

// Files that a test document needs on disk (testFiles in QML), in a folder of the test's own
// that goes away with it.
class TestFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir { QDir::currentPath() + QStringLiteral("/files-XXXXXX") };

public:
    using QObject::QObject;

    // Writes `text` as UTF-8 into the file `name` ("folder/name" puts it in a folder of its
    // own) and returns its "file:" URL ("" on failure).
    Q_INVOKABLE QString write(const QString &name, const QString &text)
    {
        const QStringList parts = name.split(u'/');
        if (!m_dir.isValid() || parts.size() > 2 || parts.contains(QString()) || parts.contains(QStringLiteral(".."))
            || parts.contains(QStringLiteral(".")) || (parts.size() == 2 && !QDir(m_dir.path()).mkpath(parts.first())))
            return {};
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const QByteArray bytes = text.toUtf8();
        if (file.write(bytes) != bytes.size())
            return {};
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

    // The text pdftotext reads from a PDF file, its layout kept; "" when it cannot be read.
    Q_INVOKABLE QString pdfText(const QString &path) const
    {
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
        if (!reader.waitForFinished(20000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
            return {};
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

    // The pictures a PDF file holds, as pdfimages lists them: one line per picture, each its
    // page, width and height ("1 120 60"); empty when it cannot be read.
    Q_INVOKABLE QStringList pdfImages(const QString &path) const
    {
        QProcess reader;
        reader.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path });
        if (!reader.waitForFinished(20000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
            return {};
        QStringList pictures;
        // Two lines of headings, then: page, num, type, width, height, ...
        const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : lines.mid(2)) {
            const QStringList cells = line.simplified().split(u' ');
            if (cells.size() > 4 && cells.at(2) == QLatin1String("image"))
                pictures << QStringList { cells.at(0), cells.at(3), cells.at(4) }.join(u' ');
        }
        return pictures;
    }

    // A folder of the test's own home (a standard folder the user has or lacks), given as a
    // "file:" URL: made, or taken away with what it holds. Whether it now is as asked.
    Q_INVOKABLE bool homeFolder(const QString &url, bool present) const
    {
        const QString path = QDir::cleanPath(QUrl(url).toLocalFile());
        if (!path.startsWith(QDir::homePath() + u'/'))
            return false;
        if (present)
            return QDir().mkpath(path);
        QDir folder(path);
        return !folder.exists() || folder.removeRecursively();
    }
};

// The school server as the demo runs it (ecoleDemo in QML): the fake server serves a demo
// folder and keeps what the pages record, for the test file's run.
class DemoSchool : public QObject
{
    Q_OBJECT

    fake::FakeServer &m_server;

public:
    explicit DemoSchool(fake::FakeServer &server, QObject *parent)
        : QObject(parent)
        , m_server(server)
    {
    }

    // Serves the folder (under tests/data unless absolute) as the demo does; returns how many
    // replies it serves, 0 when the folder is no demo school.
    Q_INVOKABLE int servir(const QString &dossier)
    {
        auto *school = new fake::DemoState(m_server, fake::FakeServer::fixturePath(dossier));
        return school->isValid() ? school->fixtures() : 0;
    }
};

// The lines written to the debug output since the last clear() (debugOutput in QML).
class DebugOutput : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QStringList lines() const
    {
        QMutexLocker lock(&debugMutex);
        return debugLines;
    }
    Q_INVOKABLE void clear()
    {
        QMutexLocker lock(&debugMutex);
        debugLines.clear();
    }
};

// What the engine is still making asynchronously (`moteur` in QML): a window closed while a
// view or loader of it still builds leaves those objects unfinished at the engine's end.
// A test may also take the making of objects in hand: then nothing is made but when it says,
// and a binding of the document being made can stop the making right after itself, at a
// point the window's own pacing would reach only by chance.
class EngineProbe : public QObject
{
    Q_OBJECT

    class Stepper : public QQmlIncubationController
    {
    public:
        std::atomic<bool> go { false };
        void run()
        {
            go = true;
            incubateWhile(&go);
            go = false;
        }
    };

    QQmlEngine *m_engine;
    Stepper m_stepper;
    QQmlIncubationController *m_previous = nullptr;

public:
    explicit EngineProbe(QQmlEngine *engine) : QObject(engine), m_engine(engine) { }

    Q_INVOKABLE int incubations() const
    {
        QQmlIncubationController *controller = m_engine->incubationController();
        return controller ? controller->incubatingObjectCount() : 0;
    }

    Q_INVOKABLE void takeOver()
    {
        if (m_engine->incubationController() == &m_stepper)
            return;
        m_previous = m_engine->incubationController();
        m_engine->setIncubationController(&m_stepper);
    }
    // Makes objects until there is nothing left to make or a binding calls stop().
    Q_INVOKABLE void step() { m_stepper.run(); }
    Q_INVOKABLE void stop() { m_stepper.go = false; }
    Q_INVOKABLE void giveBack()
    {
        if (m_engine->incubationController() != &m_stepper)
            return;
        m_engine->setIncubationController(m_previous);
        m_previous = nullptr;
    }
};

// Where a window's frames are swapped (`dessin` in QML).
class FrameProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the window's next frame is swapped on the GUI thread; false when none comes in time.
    Q_INVOKABLE bool nextFrameOnGuiThread(QQuickWindow *window, int timeout)
    {
        if (!window)
            return false;
        enum Seen { None, GuiThread, OtherThread };
        // Shared with the thread that swaps: it may swap another frame after this returns.
        const auto seen = std::make_shared<std::atomic<int>>(None);
        const QMetaObject::Connection link = connect(window, &QQuickWindow::frameSwapped, window, [seen] {
            int none = None;
            seen->compare_exchange_strong(
                none, QThread::currentThread() == QCoreApplication::instance()->thread() ? GuiThread : OtherThread);
        }, Qt::DirectConnection);
        window->update();
        const bool swapped = QTest::qWaitFor([&seen] { return seen->load() != None; }, timeout);
        disconnect(link);
        return swapped && seen->load() == GuiThread;
    }
};

class Setup : public QObject
{
    Q_OBJECT

    fake::FakeServer *fakeServer = nullptr;
    fake::FakeServer *otherServer = nullptr;
    DesktopStandIn *desktop = nullptr;

public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        // French, as the program is, whatever the machine's language.
        startup::useFrenchLocale();
        startup::installQtTranslations(*QCoreApplication::instance());
        startup::registerNativeTypes();
        previousHandler = qInstallMessageHandler(handleOutsideTestLog);

        // One school server per test file, trusted by this process only; the host's backend
        // talks to it.
        if (!fake::FakeServer::trustAuthority())
            qFatal("The fake server's authority is missing");
        fakeServer = new fake::FakeServer(QCoreApplication::instance());
        if (!fakeServer->start())
            qFatal("The fake server cannot start: %s", qPrintable(fakeServer->errorString()));
        // Another origin (another port of the same machine), for what must never leave the
        // school's server.
        otherServer = new fake::FakeServer(QCoreApplication::instance());
        if (!otherServer->start())
            qFatal("The other fake server cannot start: %s", qPrintable(otherServer->errorString()));
        desktop = new DesktopStandIn(QCoreApplication::instance());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        startTestLog(engine);
        engine->addImportPath(QStringLiteral("qrc:/"));
        startup::installNetworkAccess(*engine);
        QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(QUORVIN_TEST_HOST)));
        QObject *host = component.create();
        if (!host) {
            qFatal("The test host cannot be created: %s", qPrintable(component.errorString()));
        }
        host->setParent(engine);
        QQmlContext *root = engine->rootContext();
        root->setContextProperty(QStringLiteral("testHost"), host);
        for (const char *id : {"appWin", "backend", "ui_index", "en_attente", "webfont"})
            root->setContextProperty(QString::fromLatin1(id), host->property(id).value<QObject *>());
        root->setContextProperty(QStringLiteral("fakeServer"), fakeServer);
        root->setContextProperty(QStringLiteral("otherServer"), otherServer);
        root->setContextProperty(QStringLiteral("ecoleDemo"), new DemoSchool(*fakeServer, engine));
        root->setContextProperty(QStringLiteral("testFiles"), new TestFiles(engine));
        root->setContextProperty(QStringLiteral("debugOutput"), new DebugOutput(engine));
        root->setContextProperty(QStringLiteral("moteur"), new EngineProbe(engine));
        root->setContextProperty(QStringLiteral("dessin"), new FrameProbe(engine));
        root->setContextProperty(QStringLiteral("desktop"), desktop);
        // The machine's language, which the program's own does not follow.
        root->setContextProperty(QStringLiteral("localeSysteme"), QLocale::system().name());
        root->setContextProperty(QStringLiteral("photos"), new PhotoStandIn(engine));
        // Local prints of the backends given to it are recorded as text, for the tests to read.
        root->setContextProperty(QStringLiteral("imprimante"), new PrintStandIn(engine));
        QMetaObject::invokeMethod(host->property("backend").value<QObject *>(), "setUrlServeur",
                                  Q_ARG(QString, QStringLiteral("127.0.0.1")), Q_ARG(int, fakeServer->port()));
    }

    void cleanupTestCase()
    {
        QMutexLocker lock(&debugMutex);
        if (!warningsOutsideTests.isEmpty()) {
            std::fprintf(stderr, "FAIL!  : %lld warning(s) outside any test function:\n",
                         static_cast<long long>(warningsOutsideTests.size()));
            for (const QString &text : std::as_const(warningsOutsideTests))
                std::fprintf(stderr, "    %s\n", qPrintable(text));
            std::fflush(stderr);
            std::_Exit(1);
        }
    }
};

namespace {

// Removes the option from the arguments; says whether it was there.
bool takeOption(int &argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) {
            std::copy(argv + i + 1, argv + argc + 1, argv + i); // the closing null comes along
            --argc;
            return true;
        }
    }
    return false;
}

} // namespace

// With -program-scale, the windows are drawn at the scale the program's own start-up takes for
// this screen, so that the picture tour shows what users get; without it, the scale the
// environment gives (none for the tests).
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    // On a real screen (the picture tour, the screen tests) Qt would swap each window's frames
    // on a render thread of its own. The test's window and the program's then run Mesa's
    // software driver side by side, which it does not survive, and TestCase.waitForRendering
    // counts the frames with a signal spy on the GUI thread's stack that a render thread may
    // still call once the spy is gone: on a busy machine either one now and then corrupted
    // memory. Swapped on the GUI thread, every frame comes while the test waits for it.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    if (takeOption(argc, argv, "-program-scale"))
        startup::applyScaleFactor(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "quorvin", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qml.moc"
