#pragma once

// What the accounting list benchmarks share (bench_comptabilite, bench_depenses): a list reply
// in pieces, the bare side that reads the same bytes with Qt alone (QNetworkAccessManager,
// QJsonDocument) into a bare list view, and the measured rounds with their report: the page's
// load, one search keystroke and the print composed, against the bare load and a plain join
// of the same cells.

#include "scene.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJSValue>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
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

// The bare side, none of the program's code: a list view over a list model, its delegate a row
// of texts showing `roles` of each row (rich text where `riches` says so), with `vider()` and
// `ajouter(piece)`, which reads a piece's JSON text with the engine's JSON.parse and appends
// its rows ("message") as they are.
inline QByteArray bareListDocument(const QStringList &roles, const QList<bool> &riches = {})
{
    QByteArray cells;
    for (qsizetype i = 0; i < roles.size(); ++i)
        cells += QStringLiteral("            Text { width: %1; height: 40; clip: true; elide: Text.ElideRight; "
                                "verticalAlignment: Text.AlignVCenter; textFormat: %2; text: rangee.model[\"%3\"] }\n")
                     .arg(1200 / roles.size() - 1)
                     .arg(riches.value(i) ? QStringLiteral("Text.RichText") : QStringLiteral("Text.PlainText"), roles[i])
                     .toUtf8();
    return QByteArray(R"QML(
import QtQuick

ListView {
    id: nue
    function vider() { modele.clear() }
    function ajouter(piece) { modele.append(JSON.parse(piece).message) }
    anchors.fill: parent
    clip: true
    reuseItems: true
    model: ListModel { id: modele }
    delegate: Row {
        id: rangee
        required property var model
        height: 40
        spacing: 1
)QML") + cells + R"QML(
    }
}
)QML";
}

// Shows one side alone in the window, as the program shows one page at a time: the other
// side's rows are not drawn in this side's time.
inline void showOnly(QObject *shown, QObject *hidden)
{
    hidden->setProperty("visible", false);
    shown->setProperty("visible", true);
}

// The bare side's reading of a list reply: QNetworkAccessManager's post, the body cut into its
// pieces, each read once into script values by the engine's JSON.parse (as the page's reader
// reads it once into script values: reading it with QJsonDocument, then converting that into
// script values, read every row twice), its rows appended to the bare list, up to the frame
// that shows them.
class BareReader
{
public:
    explicit BareReader(QUrl url)
        : m_url(std::move(url))
    {
    }

    // One load, shown alone in place of `page`: milliseconds from the request to the frame that
    // shows the last piece's rows in the bare list.
    double load(QObject *bare, QObject *page, int rowCount)
    {
        showOnly(bare, page);
        QMetaObject::invokeMethod(bare, "vider");
        frame(*qobject_cast<QQuickItem *>(bare)->window());
        QElapsedTimer t;
        t.start();
        QNetworkReply *reply = m_network.post(QNetworkRequest(m_url), QByteArray());
        waitFor([&] { return reply->isFinished(); }, "the bare reply");
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        const QByteArray separator = "_0FIN0_";
        for (qsizetype from = 0; from < body.size();) {
            qsizetype to = body.indexOf(separator, from);
            if (to < 0)
                to = body.size();
            const QString piece = QString::fromUtf8(body.sliced(from, to - from));
            QMetaObject::invokeMethod(bare, "ajouter", Q_ARG(QVariant, piece));
            from = to + separator.size();
        }
        waitFor([&] { return bare->property("count").toInt() == rowCount; }, "the bare load");
        frame(*qobject_cast<QQuickItem *>(bare)->window());
        return t.nsecsElapsed() / 1e6;
    }

private:
    QUrl m_url;
    QNetworkAccessManager m_network;
};

// The rounds of a page's list: `loads` runs a round's two loads and gives the page's and the
// bare side's times, each up to the frame that shows its rows, the other side hidden; then,
// the page shown, the search keystroke on `table` and the print by the page's function
// `composer`, against `join` (the same cells joined plainly).
struct ListRounds {
    QObject *document = nullptr; // the page's document, as the window shows it
    QObject *bare = nullptr;
    QObject *page = nullptr; // the tab that composes the print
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
        showOnly(r.document, r.bare);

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
    std::printf("  %-42s%8.1f ms\n", "JSON.parse into a bare list view:", m.bare);
    std::printf("  %-42s%8.1f ms  ratio %.2f (goal: at most 1.5)\n", loadStep, m.load, m.bare > 0 ? m.load / m.bare : 0.0);
    std::printf("  %-42s%8.1f ms\n", "one search keystroke:", m.search);
    std::printf("  %-42s%8.1f ms\n", "plain join of the cells:", m.join);
    std::printf("  %-42s%8.1f ms  ratio %.2f (goal: at most 3)\n", "the print composed:", m.print,
        m.join > 0 ? m.print / m.join : 0.0);
}

} // namespace bench
