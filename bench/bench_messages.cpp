// The message view against a bare list view (one Text per row) over the same 3,000 messages,
// side by side in one run: loading them and showing the end, scrolling to the top, appending
// one. Then the parents of 40 classes (3,000 parents): every parent once and a name-filter
// keystroke, against filling a bare grid view with rows prepared beforehand. Every step is
// timed up to the frame that shows it.
//
// Run a Release or RelWithDebInfo build:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_messages
// (QUORVIN_BENCH_QUICK=1: 200 messages and 200 parents, one run; see quick.h)

#include "quick.h"
#include "scene.h"

#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

const int messageCount = bench::sized(3000, 200);
const int parentCount = bench::sized(3000, 200);
const int classCount = bench::sized(40, 10);
const int runs = bench::sized(7, 1);

using bench::median;
using bench::report;
using bench::Scene;

int benchmark(QQuickView &view)
{
    Scene scene(view);
    scene.call("preparer", { messageCount, parentCount, classCount });
    scene.call("preparerGrille");
    scene.frame();

    QList<double> loadView, loadBare, topView, topBare, addView, addBare;
    for (int run = 0; run < runs; ++run) {
        scene.call("montrer", { true });
        loadView.append(scene.timed([&] { scene.call("chargerVue"); }));
        topView.append(scene.timed([&] { scene.call("hautVue"); }));
        addView.append(scene.timed([&] { scene.call("ajouterVue"); }));
        scene.call("montrer", { false });
        loadBare.append(scene.timed([&] { scene.call("chargerNue"); }));
        topBare.append(scene.timed([&] { scene.call("hautNue"); }));
        addBare.append(scene.timed([&] { scene.call("ajouterNue"); }));
    }
    QList<double> allParents, filter, bareGrid;
    for (int run = 0; run < runs; ++run) {
        scene.call("montrerGrilles", { true });
        // Each load is a reply of its own, as on the page: nothing read from the last one is reused.
        scene.call("nouvelleReponse");
        allParents.append(scene.timed([&] { scene.call("tousLesParents"); }));
        filter.append(scene.timed([&] { scene.call("filtrerParents", { QStringLiteral("parent 1") }); }));
        scene.call("montrerGrilles", { false });
        bareGrid.append(scene.timed([&] { scene.call("grilleNueTous"); }));
    }
    scene.call("tousLesParents");
    const int shown = scene.call("compteParents").toInt();

    std::printf("%d messages (one in five an attachment); %d parents in %d classes, %d shown once each; "
                "medians of %d runs\n\n",
                messageCount, parentCount, classCount, shown, runs);
    bench::heading("messages", "bare view");
    report("load 3,000 messages, view at the end", median(loadView), median(loadBare));
    report("scroll to the top", median(topView), median(topBare));
    report("append one, view at the end", median(addView), median(addBare));
    std::printf("\n");
    bench::heading("parents", "bare grid");
    report("all parents once (getAllParents)", median(allParents), median(bareGrid));
    report("name filter keystroke (all classes)", median(filter), median(bareGrid));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::failOnWarnings();
    // What the messaging area reaches of the window by id: the window, the frame, the icon font
    // and the backend (the real one, never connected).
    return bench::runScene(argc, argv, QUORVIN_BENCH_DIR "/bench_messages.qml", { 1200, 700 },
        { { { QStringLiteral("appWin"), QStringLiteral("ui_index") },
            "import QtQuick\nimport QVECOLE\nQtObject {\n"
            "    Component.onCompleted: {\n"
            "        SessionCourante.defaultEts = \"ECL1\"\n"
            "        SessionCourante.defaultEtsLogo = \"qrc:/QVECOLE/icones/defaultLogoEcole.jpeg\"\n"
            "    }\n"
            "}" },
          { { QStringLiteral("webfont") }, "import QtQuick\nFontLoader {}" },
          { { QStringLiteral("backend") }, "import APP 1.0\nBackend {}" } },
        benchmark);
}
