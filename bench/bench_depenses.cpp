// The accounting work area's expenses page: 3,000 expenses in six pieces (the balance and the
// total on the last) loaded into "Dépenses" until every row is shown, one search keystroke, then
// the print composed; side by side in one run with the same bytes read by the window's list
// reader into a bare data table, and a plain join of the same cells.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_depenses [runs]
#include "programwindow.h"
#include "scene.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

constexpr int rowCount = 3000;
constexpr int pieces = 6;
const QByteArray separator = "_0FIN0_";
const QString soldeAttendu = QStringLiteral("SOLDE: <b>14 736 500</b> FCFA");

QString montant(int francs)
{
    QString s = QString::number(francs);
    for (int i = int(s.size()) - 3; i > 0; i -= 3)
        s.insert(i, QLatin1Char(' '));
    return s;
}

// The cells of one expense, in the table's order: date, reason, invoice, cheque, deposit, amount.
QStringList cellules(int i)
{
    const QStringList motifs = { QStringLiteral("Achat de craies et éponges"), QStringLiteral("Facture CIE (électricité)"),
        QStringLiteral("Carburant du car scolaire"), QStringLiteral("Réparation de tables-bancs"),
        QStringLiteral("Cantine : légumes et poisson"), QStringLiteral("Produits d'entretien") };
    return { QStringLiteral("%1/%2/2025").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')),
        motifs[i % motifs.size()], i % 3 ? QStringLiteral("FAC-%1").arg(i) : QString(),
        i % 4 ? QString() : QStringLiteral("CHQ-%1").arg(345000 + i), montant(i % 5 ? 0 : 2500 * (i % 7)),
        montant(5000 * (1 + i % 50)) };
}

QJsonObject row(int i)
{
    const QStringList c = cellules(i);
    QJsonArray cells;
    for (int k = 0; k < c.size(); ++k)
        cells.append(QJsonObject { { "colonne", c[k] }, { "alignment", k == 1 ? "left" : k >= 4 ? "right" : "center" },
            { "columnSpan", 1 }, { "modifiable", false } });
    return QJsonObject { { "colonnes", QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact)) },
        { "iddepense", QStringLiteral("DEP-%1").arg(i, 6, 10, QLatin1Char('0')) }, { "date", c[0] }, { "motif", c[1] },
        { "num_facture", c[2] }, { "num_cheque", c[3] }, { "accompte", c[4] }, { "montant", c[5] },
        { "accompte_", QString(c[4]).remove(QLatin1Char(' ')) }, { "montant_", QString(c[5]).remove(QLatin1Char(' ')) } };
}

QByteArray chunkedBody(const QString &action)
{
    QByteArray body;
    for (int p = 0; p < pieces; ++p) {
        QJsonArray rows;
        for (int i = p * rowCount / pieces; i < (p + 1) * rowCount / pieces; ++i)
            rows.append(row(i));
        QJsonObject piece { { "action", action }, { "message", rows } };
        if (p + 1 == pieces) {
            piece.insert("solde", "14 736 500");
            piece.insert("total", "3 763 500");
        }
        body += QJsonDocument(piece).toJson(QJsonDocument::Compact);
        if (p + 1 < pieces)
            body += separator;
    }
    return body;
}

// The print's baseline: the same cells joined into rows, without escaping.
double joinBaseline()
{
    QElapsedTimer timer;
    timer.start();
    QString html;
    for (int i = 0; i < rowCount; ++i) {
        const QJsonObject r = row(i);
        html += QStringLiteral("<tr>");
        for (const char *cle : { "date", "motif", "num_facture", "num_cheque", "accompte", "montant" })
            html += QStringLiteral("<td>") + r.value(QLatin1String(cle)).toString() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return timer.nsecsElapsed() / 1e6 + (html.isEmpty() ? 1 : 0);
}

const char *bareDocument = R"QML(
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
        myheader: [{ "nom": "date", "texte": "DATE", "min": 128, "max": 0.16, "order": false },
                   { "nom": "motif", "texte": "MOTIF", "min": 130, "max": 0.20, "order": false },
                   { "nom": "n fac", "texte": "NUM FACTURE", "min": 128, "max": 0.16, "order": false },
                   { "nom": "n che", "texte": "NUM CHEQUE", "min": 128, "max": 0.16, "order": false },
                   { "nom": "accompte", "texte": "ACCOMPTE", "min": 128, "max": 0.16, "order": false },
                   { "nom": "montant", "texte": "MONTANT", "min": 128, "max": 0.16, "order": false }]
    }
}
)QML";

} // namespace

int main(int argc, char **argv)
{
    bench::ProgramWindow program(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    program.replyJson(QStringLiteral("quorvin/appComptabiliteDepenses"), chunkedBody(QStringLiteral("appComptabiliteDepenses")));
    program.replyJson(QStringLiteral("quorvin/liste"), chunkedBody(QStringLiteral("liste")));
    program.replyJson(QStringLiteral("quorvin/appComptabiliteEleves"), R"({"action":"appComptabiliteEleves","message":[]})");
    program.replyJson(QStringLiteral("quorvin/appComptabiliteClasses"), R"({"action":"appComptabiliteClasses","message":[{"id":"","classe":"","niveau":""}]})");

    program.open();
    QObject *nue = program.add(QStringLiteral("BenchTableNue.qml"), bareDocument);
    QObject *page = program.add(QStringLiteral("AppComptabilite.qml"));
    QObject *table = page->findChild<QObject *>(QStringLiteral("tableMvt"));
    QObject *model = table->property("model").value<QObject *>();
    QObject *proxy = table->property("sortFilterProxyModel").value<QObject *>();
    QObject *vue = table->property("view").value<QObject *>();
    QObject *solde = page->findChild<QObject *>(QStringLiteral("solde"));
    page->findChild<QObject *>(QStringLiteral("rechMvt"))->setProperty("text", QStringLiteral("dépenses du trimestre"));
    // The menu's "Dépenses": the page shown, and its first load.
    QMetaObject::invokeMethod(page, "cliqueMenu", Q_ARG(QVariant, 3));
    bench::waitFor([&] { return model->property("count").toInt() == rowCount; }, "the first load");

    QList<double> load, bareLoad, search, print, join;
    for (int i = 0; i <= runs; ++i) { // the first run warms up
        // The page's reload: until every row is shown with the balance of the last piece.
        table->setProperty("filtre", QString());
        solde->setProperty("text", QString());
        QElapsedTimer t;
        t.start();
        QMetaObject::invokeMethod(page, "lstDepenses", Q_ARG(QVariant, QVariantList {}));
        bench::waitFor([&] {
            return vue->property("count").toInt() == rowCount && solde->property("text").toString() == soldeAttendu;
        }, "the page's load");
        const double l = t.nsecsElapsed() / 1e6;

        nue->setProperty("fin", 0);
        const qint64 debut = QDateTime::currentMSecsSinceEpoch();
        QMetaObject::invokeMethod(nue, "lire");
        bench::waitFor([&] { return nue->property("fin").toDouble() != 0; }, "the bare load");
        const double b = nue->property("fin").toDouble() - double(debut);

        t.restart();
        table->setProperty("filtre", QStringLiteral("FAC-123"));
        bench::waitFor([&] { return proxy->property("count").toInt() < rowCount; }, "the search");
        const double s = t.nsecsElapsed() / 1e6;
        const int shown = proxy->property("count").toInt();

        table->setProperty("filtre", QString());
        bench::waitFor([&] { return proxy->property("count").toInt() == rowCount; }, "the search's end");
        t.restart();
        QVariant html;
        QMetaObject::invokeMethod(page, "htmlDepenses", Q_RETURN_ARG(QVariant, html));
        const double p = t.nsecsElapsed() / 1e6;
        const double j = joinBaseline();
        if (i > 0) {
            load.push_back(l);
            bareLoad.push_back(b);
            search.push_back(s);
            print.push_back(p);
            join.push_back(j);
        }
        if (i == 0)
            std::printf("search shows %d rows; the print is %.1f MB\n", shown, html.toString().size() * 2 / 1e6);
    }
    const double l = bench::median(load), b = bench::median(bareLoad), p = bench::median(print), j = bench::median(join);
    std::printf("accounting expenses: %d expenses in %d pieces, median of %d runs\n", rowCount, pieces, runs);
    std::printf("  datasFromServer into a bare MyTable_v3:   %8.1f ms\n", b);
    std::printf("  the page's load, every row shown:         %8.1f ms  ratio %.2f (goal: at most 1.5)\n", l, b > 0 ? l / b : 0.0);
    std::printf("  one search keystroke:                     %8.1f ms\n", bench::median(search));
    std::printf("  plain join of the cells:                  %8.1f ms\n", j);
    std::printf("  the print composed:                       %8.1f ms  ratio %.2f (goal: at most 3)\n", p, j > 0 ? p / j : 0.0);
    delete page;
    delete nue;
    return 0;
}
