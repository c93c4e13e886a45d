// The classes page against a bare list view of five text cells per row, side by side in one
// run: 300 classes of three establishments from reply to rows shown, a scroll from top to
// bottom, and the drawer's MATIERES page of a secondary class (60 subjects, 200 teachers)
// against a bare list of 60 rows. Every step is timed up to the frame that shows it.
//
// Run a Release or RelWithDebInfo build:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_classes

#include "scene.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

constexpr int classCount = 300;
constexpr int runs = 7;

using bench::median;
using bench::report;
using bench::Scene;

// Fills, then scrolls page after page to the bottom; returns { fill, scroll } in ms.
std::pair<double, double> fillAndScroll(Scene &scene, bool page)
{
    scene.call("montrer", { page });
    scene.call("vider");
    scene.frame();
    const double fill = scene.timed([&] { scene.call(page ? "remplirPage" : "remplirNue"); });
    double scroll = 0;
    for (;;) {
        bool moved = false;
        scroll += scene.timed([&] { moved = scene.call(page ? "defilerPage" : "defilerNue").toBool(); });
        if (!moved)
            break;
    }
    return { fill, scroll };
}

int benchmark(QQuickView &view)
{
    Scene scene(view);
    scene.call("preparer", { classCount });
    scene.frame();
    QList<double> fillPage, fillBare, scrollPage, scrollBare, drawer, drawerBare;
    for (int run = 0; run < runs; ++run) {
        const auto p = fillAndScroll(scene, true);
        const auto b = fillAndScroll(scene, false);
        fillPage.append(p.first);
        scrollPage.append(p.second);
        fillBare.append(b.first);
        scrollBare.append(b.second);

        scene.call("montrer", { true });
        scene.frame();
        drawer.append(scene.timed([&] { scene.call("ouvrirMatieres", { 60, 200 }); }));
        scene.call("fermerTiroir");
        scene.frame();
        scene.call("montrer", { false });
        scene.call("vider");
        scene.frame();
        drawerBare.append(scene.timed([&] { scene.call("ouvrirNue", { 60 }); }));
    }
    std::printf("%d classes in 3 establishments; medians of %d runs\n\n", classCount, runs);
    bench::heading("classes page", "bare view");
    report("reply to rows shown (300 classes)", median(fillPage), median(fillBare));
    report("scroll top to bottom, page by page", median(scrollPage), median(scrollBare));
    report("MATIERES, 60 subjects and 200 teachers", median(drawer), median(drawerBare));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    startup::registerNativeTypes();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    QObject *font = bench::standIn(view.engine(),
        "import QtQuick\nFontLoader { source: \"qrc:/QVECOLE/webfont-6.4.0/fa-solid-900.ttf\" }");
    view.rootContext()->setContextProperty(QStringLiteral("webfont"), font);
    if (!bench::showScene(view, QStringLiteral(QUORVIN_BENCH_DIR "/bench_classes.qml"), 1366, 768))
        return 1;
    return benchmark(view);
}
