// The accounting work area's expenses page: 3,000 expenses in six pieces (the balance and the
// total on the last) loaded into "Dépenses" until every row is shown, one search keystroke, then
// the print composed; side by side in one run with the same bytes read by QJsonDocument into a
// bare list view, and a plain join of the same cells.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_depenses [runs]
#include "accountinglist.h"
#include "programwindow.h"
#include "quick.h"
#include "scene.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

const int rowCount = bench::sized(3000, 300);
const int pieces = bench::sized(6, 2);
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
    return bench::chunkedList(action, rowCount, pieces, row, [](QJsonObject &piece, int p) {
        if (p + 1 == pieces) {
            piece.insert("solde", "14 736 500");
            piece.insert("total", "3 763 500");
        }
    });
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

} // namespace

int main(int argc, char **argv)
{
    bench::failOnWarnings();
    bench::ProgramWindow program(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : bench::sized(5, 1);

    program.replyJson(QStringLiteral("quorvin/appComptabiliteDepenses"), chunkedBody(QStringLiteral("appComptabiliteDepenses")));
    program.replyJson(QStringLiteral("quorvin/liste"), chunkedBody(QStringLiteral("liste")));
    program.replyJson(QStringLiteral("quorvin/appComptabiliteEleves"), R"({"action":"appComptabiliteEleves","message":[]})");
    program.replyJson(QStringLiteral("quorvin/appComptabiliteClasses"), R"({"action":"appComptabiliteClasses","message":[{"id":"","classe":"","niveau":""}]})");

    program.open();
    QObject *nue = program.add(QStringLiteral("BenchListeNue.qml"),
        bench::bareListDocument({ QStringLiteral("date"), QStringLiteral("motif"), QStringLiteral("num_facture"),
            QStringLiteral("num_cheque"), QStringLiteral("accompte"), QStringLiteral("montant") }));
    bench::BareReader bareReader(QUrl(QStringLiteral("https://127.0.0.1:%1/quorvin/liste").arg(program.server().port())));
    QObject *page = program.add(QStringLiteral("AppComptabilite.qml"));
    QObject *table = page->findChild<QObject *>(QStringLiteral("tableMvt"));
    QObject *model = table->property("model").value<QObject *>();
    QObject *vue = table->property("view").value<QObject *>();
    QObject *solde = page->findChild<QObject *>(QStringLiteral("solde"));
    page->findChild<QObject *>(QStringLiteral("rechMvt"))->setProperty("text", QStringLiteral("dépenses du trimestre"));
    // The menu's "Dépenses": the page shown, and its first load.
    QMetaObject::invokeMethod(page, "cliqueMenu", Q_ARG(QVariant, 3));
    bench::waitFor([&] { return model->property("count").toInt() == rowCount; }, "the first load");

    const bench::ListRounds rounds { .document = page, .bare = nue,
        .page = page->findChild<QObject *>(QStringLiteral("pageDepenses")), .table = table,
        .rowCount = rowCount, .search = QStringLiteral("FAC-123"), .composer = "htmlDepenses", .loads = [&](int) {
            // The page's reload: until the frame that shows every row with the balance of the
            // last piece.
            // Each load starts from a collected script heap, so that what the other side left
            // to sweep lands in neither side's time.
            bench::showOnly(page, nue);
            qmlEngine(page)->collectGarbage();
            table->setProperty("filtre", QString());
            solde->setProperty("text", QString());
            bench::frame(program.window());
            QElapsedTimer t;
            t.start();
            QMetaObject::invokeMethod(page, "lstDepenses", Q_ARG(QVariant, QVariantList {}));
            bench::waitFor([&] {
                return vue->property("count").toInt() == rowCount && solde->property("text").toString() == soldeAttendu;
            }, "the page's load");
            bench::frame(program.window());
            const double l = t.nsecsElapsed() / 1e6;
            qmlEngine(page)->collectGarbage();
            return std::pair { l, bareReader.load(nue, page, rowCount) };
        }, .join = joinBaseline };
    const QByteArray titre = QStringLiteral("accounting expenses: %1 expenses in %2 pieces").arg(rowCount).arg(pieces).toUtf8();
    bench::reportList(titre.constData(), runs, "the page's load, every row shown:", bench::measureList(rounds, runs));
    delete page;
    delete nue;
    return 0;
}
