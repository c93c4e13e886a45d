#pragma once

// What the accounting list benchmarks share (bench_comptabilite, bench_depenses): a list reply
// in pieces, the bare side that reads the same bytes through the window's list reader into a
// bare data table, and the measured rounds with their report: the page's load, one search
// keystroke and the print composed, against the bare load and a plain join of the same cells.

#include "scene.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdio>
#include <functional>
#include <utility>

namespace bench {

// `rowCount` rows in `pieces` list pieces of `action`, joined as the server joins them;
// `extra` adds what a piece carries besides its rows (it gets the piece's index).
inline QByteArray chunkedList(const QString &action, int rowCount, int pieces, const std::function<QJsonObject(int)> &row,
    const std::function<void(QJsonObject &, int)> &extra)
{
    QByteArray body;
    for (int p = 0; p < pieces; ++p) {
        QJsonArray rows;
        for (int i = p * rowCount / pieces; i < (p + 1) * rowCount / pieces; ++i)
            rows.append(row(i));
        QJsonObject piece { { "action", action }, { "message", rows } };
        extra(piece, p);
        body += QJsonDocument(piece).toJson(QJsonDocument::Compact);
        if (p + 1 < pieces)
            body += "_0FIN0_";
    }
    return body;
}

// The bare side: one MyTable_v3 with the page's columns (`myheader`, a QML list), whose
// `lire()` reads "quorvin/liste" through the window's list reader and stamps `fin` with the
// time its last piece is in.
inline QByteArray bareTableDocument(const char *myheader)
{
    return QByteArray(R"QML(
import QtQuick
import QVECOLE

Item {
    id: page
    property real fin: 0
    property int lignes: 0
    anchors.fill: parent

    function lire() {
        table.model.clear()
        const query = backend.createUrlQuery()
        const reply = backend.requeteHTTP("quorvin/liste", query)
        appWin.datasFromServer(reply, "liste", table, null, function() {
            page.fin = Date.now()
            page.lignes = table.model.count
        }, query)
    }

    MyTable_v3 {
        id: table
        anchors.fill: parent
        myheader: )QML") + myheader + R"QML(
    }
}
)QML";
}

// One load of the bare side: milliseconds from the call to the stamp of its last piece.
inline double loadBare(QObject *bare)
{
    bare->setProperty("fin", 0);
    const qint64 debut = QDateTime::currentMSecsSinceEpoch();
    QMetaObject::invokeMethod(bare, "lire");
    waitFor([&] { return bare->property("fin").toDouble() != 0; }, "the bare load");
    return bare->property("fin").toDouble() - double(debut);
}

// The rounds of a page's list: `loads` runs a round's two loads and gives the page's and the
// bare side's times; then the search keystroke on `table` and the print by the page's function
// `composer`, against `join` (the same cells joined plainly).
struct ListRounds {
    QObject *page = nullptr;
    QObject *table = nullptr;
    int rowCount = 0;
    QString search;
    const char *composer = "";
    std::function<std::pair<double, double>(int round)> loads;
    std::function<double()> join;
};

struct ListMedians {
    double load = 0, bare = 0, search = 0, print = 0, join = 0;
};

// Runs a warm-up round then `runs` measured ones; the warm-up prints what the search shows and
// the print's size, and writes the composed page to QUORVIN_BENCH_PRINT when it is set (to
// compare two versions of the composer byte for byte).
inline ListMedians measureList(const ListRounds &r, int runs)
{
    QObject *proxy = r.table->property("sortFilterProxyModel").value<QObject *>();
    QList<double> load, bareLoad, search, print, join;
    for (int i = 0; i <= runs; ++i) { // the first run warms up
        const auto [l, b] = r.loads(i);

        QElapsedTimer t;
        t.restart();
        r.table->setProperty("filtre", r.search);
        waitFor([&] { return proxy->property("count").toInt() < r.rowCount; }, "the search");
        const double s = t.nsecsElapsed() / 1e6;
        const int shown = proxy->property("count").toInt();

        r.table->setProperty("filtre", QString());
        waitFor([&] { return proxy->property("count").toInt() == r.rowCount; }, "the search's end");
        t.restart();
        QVariant html;
        QMetaObject::invokeMethod(r.page, r.composer, Q_RETURN_ARG(QVariant, html));
        const double p = t.nsecsElapsed() / 1e6;
        const double j = r.join();
        if (i > 0) {
            load.push_back(l);
            bareLoad.push_back(b);
            search.push_back(s);
            print.push_back(p);
            join.push_back(j);
        }
        if (i == 0) {
            std::printf("search shows %d rows; the print is %.1f MB\n", shown, html.toString().size() * 2 / 1e6);
            if (const QString out = qEnvironmentVariable("QUORVIN_BENCH_PRINT"); !out.isEmpty()) {
                QFile file(out);
                if (file.open(QIODevice::WriteOnly))
                    file.write(html.toString().toUtf8());
            }
        }
    }
    return { median(load), median(bareLoad), median(search), median(print), median(join) };
}

// The report: `title` says what was loaded, `loadStep` what the page's load waits for.
inline void reportList(const char *title, int runs, const char *loadStep, const ListMedians &m)
{
    std::printf("%s, median of %d runs\n", title, runs);
    std::printf("  %-42s%8.1f ms\n", "datasFromServer into a bare MyTable_v3:", m.bare);
    std::printf("  %-42s%8.1f ms  ratio %.2f (goal: at most 1.5)\n", loadStep, m.load, m.bare > 0 ? m.load / m.bare : 0.0);
    std::printf("  %-42s%8.1f ms\n", "one search keystroke:", m.search);
    std::printf("  %-42s%8.1f ms\n", "plain join of the cells:", m.join);
    std::printf("  %-42s%8.1f ms  ratio %.2f (goal: at most 3)\n", "the print composed:", m.print,
        m.join > 0 ? m.print / m.join : 0.0);
}

} // namespace bench
