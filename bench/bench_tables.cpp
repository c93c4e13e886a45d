// The data table against a bare list view over a list model of the same rows, side by side in
// one run: loading 10,000 rows in pieces of 500 with a sort and a search active, a search
// keystroke, and scrolling a page. Every step is timed up to the frame that shows it.
// Each piece is loaded from the bytes of a chunked list reply: the table's through the
// window's list reader and the table's own loader, the bare view's through QJsonDocument.
// The same rows made by a script are loaded into the table as well, without a baseline.
//
// Run a Release or RelWithDebInfo build:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_tables
//   build/bench/bench_tables --demo [width]   (a window with a few hundred rows, nothing timed)

#include "quick.h"
#include "scene.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

const int rowCount = bench::sized(10000, 1000);
const int pieceSize = bench::sized(500, 250);
const int loadRuns = bench::sized(7, 1);
const int keystrokeRuns = bench::sized(15, 1);
const int pages = bench::sized(40, 3);

using bench::median;
using bench::report;
using bench::Scene;

int benchmark(QQuickView &view)
{
    Scene scene(view);
    // The reply's pieces as they come off the network, each with its separator.
    QList<QByteArray> reply;
    for (const QVariant &piece : scene.call("preparer", { rowCount, pieceSize }).toList())
        reply.append(piece.toString().toUtf8());
    const int pieceCount = int(reply.size());
    const QByteArray separator = "_0FIN0_";
    scene.frame();

    // Loading: the table with the search "ou" in force, sorted by the names or left in arrival
    // order (the screens' lists), against the bare view that only appends.
    auto loadTable = [&](int sortColumn, const char *load) {
        QList<double> runs;
        for (int run = 0; run < loadRuns; ++run) {
            scene.call("montrer", { true });
            scene.call("viderTable");
            scene.call("trierEtChercher", { sortColumn, QStringLiteral("ou") });
            scene.call("haut");
            scene.frame();
            double total = 0;
            for (int i = 0; i < pieceCount; ++i)
                total += scene.timed([&] {
                    if (qstrcmp(load, "chargerTable") == 0)
                        scene.call(load, { reply[i] });
                    else
                        scene.call(load, { i });
                });
            runs.append(total);
        }
        return median(runs);
    };
    QList<double> loadBare;
    for (int run = 0; run < loadRuns; ++run) {
        scene.call("montrer", { false });
        scene.call("viderNue");
        scene.call("haut");
        scene.frame();
        double total = 0;
        for (int i = 0; i < pieceCount; ++i)
            total += scene.timed([&] {
                const QJsonArray rows = QJsonDocument::fromJson(reply[i].chopped(separator.size()))
                                            .object()
                                            .value(QLatin1String("message"))
                                            .toArray();
                scene.call("chargerNue", { QVariant::fromValue(view.engine()->toScriptValue(rows)) });
            });
        loadBare.append(total);
    }
    const double loadUnsorted = loadTable(-1, "chargerTable");
    const double loadSorted = loadTable(1, "chargerTable");
    const double loadScript = loadTable(-1, "chargerScript");
    const int shownTable = scene.call("compteTable").toInt();
    const int shownBare = scene.call("compteNue").toInt();

    // A search keystroke over the 10,000 rows: "ko" becomes "kou", then "kou" becomes "ko" again.
    scene.call("montrer", { true });
    scene.call("chercher", { QStringLiteral("ko") });
    scene.frame();
    QList<double> narrowing, widening;
    for (int run = 0; run < keystrokeRuns; ++run) {
        narrowing.append(scene.timed([&] { scene.call("chercher", { QStringLiteral("kou") }); }));
        widening.append(scene.timed([&] { scene.call("chercher", { QStringLiteral("ko") }); }));
    }
    const double firstLetter = scene.timed([&] { scene.call("chercher", { QStringLiteral("") }); });
    const double allRows = scene.timed([&] { scene.call("chercher", { QStringLiteral("k") }); });

    // Scrolling page after page, from the top, every row shown.
    scene.call("chercher", { QString() });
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

    std::printf("%d rows in pieces of %d; medians of %d loads, %d keystrokes, %d pages\n", rowCount, pieceSize,
                loadRuns, keystrokeRuns, pages);
    std::printf("rows shown after loading: data table %d (search \"ou\"), bare view %d\n\n", shownTable,
                shownBare);
    bench::heading("data table", "bare view");
    report("load 10,000 rows, search, sorted by name", loadSorted, median(loadBare));
    report("  one piece of 500 rows", loadSorted / pieceCount, median(loadBare) / pieceCount);
    report("load 10,000 rows, search, arrival order", loadUnsorted, median(loadBare));
    report("  one piece of 500 rows", loadUnsorted / pieceCount, median(loadBare) / pieceCount);
    report("rows a script made, search, arrival order", loadScript, 0);
    report("search keystroke narrowing (ko -> kou)", median(narrowing), 0);
    report("search keystroke widening (kou -> ko)", median(widening), 0);
    report("search emptied (ko -> all rows)", firstLetter, 0);
    report("search first letter (all rows -> k)", allRows, 0);
    report("scroll one page", median(scrollTable), median(scrollBare));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::failOnWarnings();
    QApplication app(argc, argv);
    const bool demo = app.arguments().contains(QStringLiteral("--demo"));
    startup::registerNativeTypes();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    // The documents reach the icon font by the main window's id.
    QQmlComponent fontComponent(view.engine());
    fontComponent.setData("import QtQuick\nFontLoader { source: \"qrc:/QVECOLE/webfont-6.4.0/fa-solid-900.ttf\" }",
                          QUrl());
    std::vector<std::unique_ptr<QObject>> made;
    made.emplace_back(fontComponent.create());
    view.rootContext()->setContextProperty(QStringLiteral("webfont"), made.back().get());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    const QString scene = demo ? QStringLiteral(QUORVIN_BENCH_DIR "/demo_tables.qml")
                               : QStringLiteral(QUORVIN_BENCH_DIR "/bench_tables.qml");
    view.setSource(QUrl::fromLocalFile(scene));
    if (view.status() != QQuickView::Ready)
        return 1;
    if (demo) {
        // "--demo 700" shows the table narrower than its card threshold.
        const int at = int(app.arguments().indexOf(QStringLiteral("--demo")));
        const int width = app.arguments().value(at + 1).toInt();
        view.resize(width > 0 ? width : 1366, 768);
        view.show();
        return app.exec();
    }
    view.resize(1200, 700);
    view.show();
    const int result = benchmark(view);
    bench::endScene(view, made);
    return result;
}
