// The teacher's class marks sheet against a bare sheet of the same rows, side by side in one
// run: 100 pupils with 40 marks each, from the reply (rows put into the model) to the first
// frame that shows them, and a page scroll. Every mark cell of the sheet is created (the table
// is as tall as its content and the page scrolls), so this is the sheet's worst case. The bare
// sheet draws one Text per mark.
//
// Run a Release or RelWithDebInfo build:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_notes
// With `--images FOLDER` it only saves the sheet's pictures instead, at the top and after each
// scrolled page (sheet-00.png, sheet-01.png, ...), to compare the rows' look between builds.

#include "quick.h"
#include "scene.h"

#include <QDir>
#include <QImage>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

const int pupils = bench::sized(100, 10);
const int marks = bench::sized(40, 8);
const int runs = bench::sized(7, 1);
const int pages = bench::sized(20, 2);

using bench::median;
using bench::report;
using bench::Scene;

int benchmark(QQuickView &view)
{
    Scene scene(view);
    scene.call("preparer", { pupils, marks });
    scene.frame();

    QList<double> loadTable, loadBare;
    for (int run = 0; run < runs; ++run) {
        scene.call("vider");
        scene.call("montrer", { true });
        scene.call("haut");
        scene.frame();
        loadTable.append(scene.timed([&] { scene.call("chargerTable"); }));
        scene.call("vider");
        scene.call("montrer", { false });
        scene.call("haut");
        scene.frame();
        loadBare.append(scene.timed([&] { scene.call("chargerNue"); }));
    }
    scene.call("chargerTable");
    scene.call("chargerNue");
    QList<double> scrollTable, scrollBare;
    scene.call("montrer", { true });
    scene.call("haut");
    scene.frame();
    for (int p = 0; p < pages; ++p)
        scrollTable.append(scene.timed([&] { scene.call("defilerTable"); }));
    scene.call("montrer", { false });
    scene.call("haut");
    scene.frame();
    for (int p = 0; p < pages; ++p)
        scrollBare.append(scene.timed([&] { scene.call("defilerNue"); }));

    const QVariantList heights = scene.call("hauteurs").toList();
    std::printf("%d pupils x %d marks (sheet %.0f px, bare %.0f px high); medians of %d runs, %d pages\n\n", pupils,
                marks, heights.value(0).toDouble(), heights.value(1).toDouble(), runs, pages);
    bench::heading("marks sheet", "bare sheet");
    report("reply to first frame", median(loadTable), median(loadBare));
    report("scroll one page", median(scrollTable), median(scrollBare));
    return 0;
}

// The sheet at the top and after each page scrolled, as the window shows it.
int pictures(QQuickView &view, const QString &folder)
{
    Scene scene(view);
    QDir().mkpath(folder);
    scene.call("preparer", { pupils, marks });
    scene.call("montrer", { true });
    scene.call("chargerTable");
    scene.call("haut");
    scene.frame();
    for (int p = 0; p <= pages; ++p) {
        if (p > 0) {
            scene.call("defilerTable");
            scene.frame();
        }
        const QString file = QDir(folder).filePath(QStringLiteral("sheet-%1.png").arg(p, 2, 10, QLatin1Char('0')));
        if (!view.grabWindow().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::failOnWarnings();
    QString folder;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--images") == 0)
            folder = QString::fromLocal8Bit(argv[i + 1]);
    }
    // The mark rows read their grading colours from the session, and reach the icon font by its id.
    return bench::runScene(argc, argv, QUORVIN_BENCH_DIR "/bench_notes.qml", { 1300, 700 },
        { { { QStringLiteral("webfont") }, "import QtQuick\nFontLoader {}" } },
        [&](QQuickView &view) { return folder.isEmpty() ? benchmark(view) : pictures(view, folder); });
}
