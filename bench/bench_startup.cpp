// Start-up: from process start to the first frame of the login page, against a bare Qt Quick
// window holding one Text, both in fresh processes of this program, side by side.
//
//   build/bench/bench_startup [runs]
//
// Each child prints one line when its window has shown its first frame and exits; the parent
// times from starting the process to reading that line.
#include "startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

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
        QMetaObject::invokeMethod(window, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }, Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
}

// The program's own start-up, as main() runs it.
int childProgram(int argc, char **argv)
{
    startup::applyScaleFactor(argc, argv);
    return startup::run(argc, argv, QUrl(QStringLiteral("qrc:/QVECOLE/Main.qml")), quitAtFirstFrame);
}

int childBare(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1000; height: 570; visible: true\n"
                    "Text { text: \"QUORVIN\" } }");
    if (engine.rootObjects().isEmpty())
        return 2;
    quitAtFirstFrame(engine.rootObjects().constFirst());
    return QCoreApplication::exec();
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
            child.waitForFinished(30000);
            return ms;
        }
    }
    child.kill();
    child.waitForFinished();
    std::fprintf(stderr, "%s: no first frame (%s)\n", qPrintable(mode), child.readAllStandardError().constData());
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
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        return std::strcmp(argv[2], "main") == 0 ? childProgram(childArgc, argv) : childBare(childArgc, argv);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir home; // the program reads and writes its settings there, not the user's
    std::vector<double> program, bare;
    runChild(QStringLiteral("bare"), home.path()); // warm the file cache for both
    runChild(QStringLiteral("main"), home.path());
    for (int i = 0; i < runs; ++i) {
        bare.push_back(runChild(QStringLiteral("bare"), home.path()));
        program.push_back(runChild(QStringLiteral("main"), home.path()));
    }
    const double p = median(program), b = median(bare);
    std::printf("start-up to first frame, median of %d runs (%s)\n", runs,
        qPrintable(QProcessEnvironment::systemEnvironment().value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"))));
    std::printf("  bare Qt Quick window: %8.1f ms\n", b);
    std::printf("  login page:           %8.1f ms\n", p);
    std::printf("  ratio:                %8.2f (goal: at most 1.5)\n", b > 0 ? p / b : 0.0);
    return 0;
}
