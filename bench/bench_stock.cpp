// A stock table against a bare list view over a list model of the same rows, side by side in
// one run: loading 5,000 rows, a quantity filter that leaves about fifty of them, emptying it,
// and scrolling a page. The bare view filters by holding only the rows that pass. Every step
// is timed up to the frame that shows it.
//
// Run a Release or RelWithDebInfo build:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_stock

#include "quick.h"
#include "scene.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

const int rowCount = bench::sized(5000, 500);
const int runs = bench::sized(9, 1);
const int pages = bench::sized(40, 3);

using bench::median;
using bench::report;
using bench::Scene;

int benchmark(QQuickView &view)
{
    Scene scene(view);
    const int passing = scene.call("preparer", { rowCount }).toInt();
    scene.frame();

    QList<double> loadTable, loadBare, filterTable, filterBare, clearTable, clearBare;
    for (int run = 0; run < runs; ++run) {
        scene.call("montrer", { true });
        scene.call("haut");
        loadTable.append(scene.timed([&] { scene.call("chargerTable"); }));
        filterTable.append(scene.timed([&] { scene.call("filtrerTable", { QStringLiteral("=7") }); }));
        clearTable.append(scene.timed([&] { scene.call("filtrerTable", { QString() }); }));
        scene.call("montrer", { false });
        scene.call("haut");
        loadBare.append(scene.timed([&] { scene.call("chargerNue"); }));
        filterBare.append(scene.timed([&] { scene.call("filtrerNue", { false }); }));
        clearBare.append(scene.timed([&] { scene.call("filtrerNue", { true }); }));
    }
    scene.call("montrer", { true });
    scene.call("filtrerTable", { QStringLiteral("=7") });
    scene.frame();
    const int shownTable = scene.call("compteTable").toInt();
    scene.call("filtrerTable", { QString() });
    scene.call("haut");
    scene.frame();
    QList<double> scrollTable, scrollBare;
    for (int p = 0; p < pages; ++p)
        scrollTable.append(scene.timed([&] { scene.call("defilerTable"); }));
    scene.call("montrer", { false });
    scene.call("haut");
    scene.frame();
    for (int p = 0; p < pages; ++p)
        scrollBare.append(scene.timed([&] { scene.call("defilerNue"); }));

    std::printf("%d rows; filter \"=7\" keeps %d (stock table shows %d); medians of %d runs, %d pages\n\n", rowCount,
                passing, shownTable, runs, pages);
    bench::heading("stock table", "bare view");
    report("load 5,000 rows", median(loadTable), median(loadBare));
    report("quantity filter (all rows -> =7)", median(filterTable), median(filterBare));
    report("filter emptied (=7 -> all rows)", median(clearTable), median(clearBare));
    report("scroll one page", median(scrollTable), median(scrollBare));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::failOnWarnings();
    // The table's header reaches the frame's colours by the frame's id.
    return bench::runScene(argc, argv, QUORVIN_BENCH_DIR "/bench_stock.qml", { 1200, 700 },
        { { { QStringLiteral("ui_index") }, "import QtQuick\nQtObject { property string bgcolorSecondaire: \"#ececec\" }" } },
        benchmark);
}
