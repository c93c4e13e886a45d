// The classes page against a bare list view of five text cells per row, side by side in one
// run: 300 classes of three establishments from reply to rows shown, a scroll from top to
// bottom, and the drawer's MATIERES page of a secondary class (60 subjects, 200 teachers)
// against a bare list of 60 rows. Every step is timed up to the frame that shows it.
//
// Run a Release or RelWithDebInfo build:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_classes
// With QUORVIN_BENCH_PICTURES=FOLDER it first writes what the window shows (the rows at the
// top, a page further down, the drawer on MATIERES) into FOLDER as PNG files, to compare a
// change's look before and after.

#include "quick.h"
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

const int classCount = bench::sized(300, 30);
const int runs = bench::sized(7, 1);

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

// The window as the benchmark's steps leave it, as PNG files in `folder`.
void takePictures(Scene &scene, QQuickView &view, const QString &folder)
{
    const auto save = [&](const char *name) {
        scene.frame();
        const QString file = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        if (!view.grabWindow().save(file))
            qFatal("%s cannot be written", qPrintable(file));
    };
    scene.call("montrer", { true });
    scene.call("vider");
    scene.frame();
    scene.call("remplirPage");
    save("classes_top");
    scene.call("defilerPage");
    save("classes_page2");
    scene.call("vider");
    scene.call("remplirPage");
    scene.frame();
    scene.call("ouvrirMatieres", { 60, 200 });
    bench::waitFor([&] { return scene.call("positionTiroir").toDouble() == 1; }, "The drawer's opening");
    save("classes_matieres");
    scene.call("fermerTiroir");
    bench::waitFor([&] { return scene.call("positionTiroir").toDouble() == 0; }, "The drawer's closing");
    scene.call("vider");
    scene.frame();
}

int benchmark(QQuickView &view)
{
    Scene scene(view);
    scene.call("preparer", { classCount });
    scene.frame();
    if (const QString folder = qEnvironmentVariable("QUORVIN_BENCH_PICTURES"); !folder.isEmpty())
        takePictures(scene, view, folder);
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
    bench::failOnWarnings();
    QApplication app(argc, argv);
    startup::registerNativeTypes();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    std::vector<std::unique_ptr<QObject>> made;
    made.emplace_back(bench::standIn(view.engine(),
        "import QtQuick\nFontLoader { source: \"qrc:/QVECOLE/webfont-6.4.0/fa-solid-900.ttf\" }"));
    view.rootContext()->setContextProperty(QStringLiteral("webfont"), made.back().get());
    if (!bench::showScene(view, QStringLiteral(QUORVIN_BENCH_DIR "/bench_classes.qml"), 1366, 768))
        return 1;
    const int result = benchmark(view);
    bench::endScene(view, made);
    return result;
}
