// Start-up: from process start to the first frame of the login page, in fresh processes of
// this program, side by side. Goal: the login page at most 1.2 times Qt's own floor for such a
// page, a minimal Qt Quick Controls page (a text field, a button, an icon glyph) in a bare
// application; the login ratio is that one. The other figures explain the gap, each against a
// bare Qt Quick window holding one Text (which even the minimal Controls page exceeds by a
// fifth or more, so it is no floor for the login page): the minimal page in a bare
// application (what importing the controls costs on its own), the program's start-up with the
// bare window (what the program's own start-up costs without the controls) and the program's
// start-up with the minimal page (what start-up costs before any of the program's documents).
//
//   build/bench/bench_startup [runs]
//
// Each child prints one line when its window has shown its first frame and exits; the parent
// times from starting the process to reading that line. A child that shows nothing, fails or
// warns fails the run.
#include "quick.h"
#include "startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickStyle>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

// Reports the first frame as it is swapped, then ends the child. Work that the program
// leaves for after its first frame is not counted: by then the page is on screen.
void quitAtFirstFrame(QObject *root)
{
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        QCoreApplication::exit(3);
        return;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window] {
        std::puts("shown");
        std::fflush(stdout);
        // For instruction profiles that should stop at the first frame.
        if (qEnvironmentVariableIsSet("QUORVIN_BENCH_EXIT_AT_FRAME"))
            std::_Exit(0);
        QMetaObject::invokeMethod(window, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }, Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
}

// The program's own start-up, as main() runs it.
int childProgram(int argc, char **argv)
{
    startup::startEarlyLoads();
    startup::applyScaleFactor(argc, argv);
    return startup::run(argc, argv, QUrl(QStringLiteral("qrc:/QVECOLE/Main.qml")), quitAtFirstFrame);
}

const char minimalControlsPage[] = R"(import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 1000; height: 570; visible: true
    FontLoader { id: icones; source: "qrc:/QVECOLE/webfont-6.4.0/fa-solid-900.ttf" }
    Column {
        anchors.centerIn: parent
        Text { text: "\uf132"; font { family: icones.name; pixelSize: 20 } }
        TextField { width: 400; placeholderText: "NOM UTILISATEUR" }
        Button { width: 400; text: "Se connecter" }
    }
}
)";

// The program's start-up with the minimal page, written by the parent in the working folder.
int childControls(int argc, char **argv)
{
    startup::startEarlyLoads();
    startup::applyScaleFactor(argc, argv);
    return startup::run(argc, argv, QUrl::fromLocalFile(QStringLiteral("controls.qml")), quitAtFirstFrame);
}

const char barePage[] = "import QtQuick\nWindow { width: 1000; height: 570; visible: true\n"
                        "Text { text: \"QUORVIN\" } }";

// A bare application with a page of the working folder, or with the bare page.
int childBare(int argc, char **argv, const QString &page = QString())
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    if (page.isEmpty())
        engine.loadData(barePage);
    else
        engine.load(QUrl::fromLocalFile(page));
    if (engine.rootObjects().isEmpty())
        return 2;
    quitAtFirstFrame(engine.rootObjects().constFirst());
    return QCoreApplication::exec();
}

// The minimal page without the program's start-up, in the style the program sets.
int childControlsAlone(int argc, char **argv)
{
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    return childBare(argc, argv, QStringLiteral("controls.qml"));
}

// The program's start-up with the bare page, written by the parent in the working folder.
int childProgramBare(int argc, char **argv)
{
    startup::startEarlyLoads();
    startup::applyScaleFactor(argc, argv);
    return startup::run(argc, argv, QUrl::fromLocalFile(QStringLiteral("bare.qml")), quitAtFirstFrame);
}

double runChild(const QString &mode, const QString &home)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child"), mode });
    while (child.waitForReadyRead(30000)) {
        if (child.readAll().contains("shown")) {
            const double ms = timer.nsecsElapsed() / 1e6;
            if (child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
                return ms;
            break;
        }
    }
    child.kill();
    child.waitForFinished();
    std::fprintf(stderr, "%s: no first frame, or no clean end (%s)\n", qPrintable(mode),
        child.readAllStandardError().constData());
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    bench::failOnWarnings();
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        if (std::strcmp(argv[2], "main") == 0)
            return childProgram(childArgc, argv);
        if (std::strcmp(argv[2], "controls") == 0)
            return childControls(childArgc, argv);
        if (std::strcmp(argv[2], "controls-alone") == 0)
            return childControlsAlone(childArgc, argv);
        if (std::strcmp(argv[2], "program-bare") == 0)
            return childProgramBare(childArgc, argv);
        return childBare(childArgc, argv);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : bench::sized(10, 1);
    QTemporaryDir home; // the program reads and writes its settings there, not the user's
    for (const auto &[name, text] : { std::pair(QStringLiteral("controls.qml"), minimalControlsPage),
                                      std::pair(QStringLiteral("bare.qml"), barePage) }) {
        QFile page(home.filePath(name));
        if (!page.open(QIODevice::WriteOnly) || page.write(text) < 0)
            return 1;
    }
    const QStringList modes = { QStringLiteral("bare"), QStringLiteral("controls-alone"), QStringLiteral("program-bare"),
                                QStringLiteral("controls"), QStringLiteral("main") };
    std::map<QString, std::vector<double>> times;
    bool failed = false;
    if (!bench::quick()) {
        for (const QString &mode : modes)
            failed |= runChild(mode, home.path()) < 0; // warms the file cache
    }
    for (int i = 0; i < runs; ++i) {
        for (const QString &mode : modes) {
            const double ms = runChild(mode, home.path());
            failed |= ms < 0;
            times[mode].push_back(ms);
        }
    }
    const double b = median(times[QStringLiteral("bare")]);
    const double a = median(times[QStringLiteral("controls-alone")]);
    const double s = median(times[QStringLiteral("program-bare")]);
    const double c = median(times[QStringLiteral("controls")]);
    const double p = median(times[QStringLiteral("main")]);
    std::printf("start-up to first frame, median of %d runs (%s)\n", runs,
        qPrintable(QProcessEnvironment::systemEnvironment().value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"))));
    std::printf("  bare Qt Quick window:                 %8.1f ms\n", b);
    std::printf("  minimal Controls page, bare application: %5.1f ms  ratio %.2f\n", a, b > 0 ? a / b : 0.0);
    std::printf("  start-up with the bare window:        %8.1f ms  ratio %.2f\n", s, b > 0 ? s / b : 0.0);
    std::printf("  start-up with a minimal Controls page: %7.1f ms  ratio %.2f\n", c, b > 0 ? c / b : 0.0);
    std::printf("  login page (floor: the minimal Controls page alone): %5.1f ms  ratio %.2f (goal: at most 1.2)\n", p, a > 0 ? p / a : 0.0);
    return failed ? 1 : 0;
}
