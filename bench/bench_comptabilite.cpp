// The accounting work area's fee list: 5,000 pupils in ten pieces (with recap HTML of a real
// size) loaded while a pupil is held in the drawer (the reload after every payment), one search
// keystroke, then the print composed; side by side in one run with the same bytes read by
// QJsonDocument into a bare list view, and a plain join of the same cells.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_comptabilite [runs]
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

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

const int rowCount = bench::sized(5000, 400);
const int pieces = bench::sized(10, 2);
// The pupil held in the drawer: the one in the middle of the list.
const int heldRow = rowCount / 2;
const QString heldId = QStringLiteral("ELV-%1").arg(heldRow, 6, 10, QLatin1Char('0'));
// A registration number's digits, which one row shows: "001234" in a full run.
const QString searched = QStringLiteral("%1").arg(1234 * rowCount / 5000, 6, 10, QLatin1Char('0'));

QString recap(int i)
{
    const QStringList fees = { QStringLiteral("INSCRIPTION / REINSCRIPTION"), QStringLiteral("SCOLARITE"),
        QStringLiteral("DROIT D'EXAMEN"), QStringLiteral("FRAIS ANNEXES"), QStringLiteral("CANTINE"),
        QStringLiteral("TRANSPORT") };
    QString html;
    for (const QString &fee : fees)
        html += QStringLiteral("<div style=\"margin-bottom:5px;\"><span style=\"font-weight:600;\">%1</span> : "
                               "versé %2 000 / reste <span style=\"color:darkred;\">%3 000</span></div>")
                    .arg(fee)
                    .arg(10 + i % 90)
                    .arg(i % 40);
    return html;
}

QJsonObject row(int i)
{
    const QString nom = QStringLiteral("KOUASSI");
    const QString prenom = QStringLiteral("Aya Marie-Laure %1").arg(i);
    const QString matricule = QStringLiteral("LMF-%1").arg(i, 6, 10, QLatin1Char('0'));
    QJsonArray cells;
    const QStringList values = { QStringLiteral("<b>%1 %2</b><br><small>%3</small>").arg(nom, prenom, matricule),
        QStringLiteral("6ème A"), recap(i) };
    for (const QString &v : values)
        cells.append(QJsonObject { { "colonne", v }, { "alignment", "left" }, { "columnSpan", 1 }, { "modifiable", false } });
    return QJsonObject { { "colonnes", QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact)) },
        { "ideleve", QStringLiteral("ELV-%1").arg(i, 6, 10, QLatin1Char('0')) }, { "classe", "6ème A" },
        { "nom", nom }, { "prenom", prenom }, { "matricule", matricule }, { "recap paiement", recap(i) } };
}

// `count` is the last piece's count of pupils, which the page shows.
QByteArray chunkedBody(const QString &action, const QString &count = QString::number(rowCount))
{
    return bench::chunkedList(action, rowCount, pieces, row, [&count](QJsonObject &piece, int i) {
        piece.insert("nbr_inscrits", i == pieces - 1 ? count : QString::number(rowCount));
    });
}

// The print's baseline: the same cells joined into rows, without escaping or replacements.
double joinBaseline()
{
    QElapsedTimer timer;
    timer.start();
    QString html;
    for (int i = 0; i < rowCount; ++i) {
        const QJsonObject r = row(i);
        html += QStringLiteral("<tr><td>") + r.value("nom").toString() + QLatin1Char(' ') + r.value("prenom").toString()
            + QStringLiteral("<br><small>") + r.value("matricule").toString() + QStringLiteral("</small></td><td>")
            + r.value("classe").toString() + QStringLiteral("</td><td>") + r.value("recap paiement").toString()
            + QStringLiteral("</td></tr>");
    }
    return timer.nsecsElapsed() / 1e6 + (html.isEmpty() ? 1 : 0);
}

// Runs its function at once on every signal connected to it, signals of QML objects included.
class Relais : public QObject
{
    Q_OBJECT
public:
    explicit Relais(std::function<void()> f)
        : m_f(std::move(f))
    {
    }
public slots:
    void relayer() { m_f(); }

private:
    std::function<void()> m_f;
};

} // namespace

int main(int argc, char **argv)
{
    bench::failOnWarnings();
    bench::ProgramWindow program(argc, argv);
    const fake::FakeServer &server = program.server();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : bench::sized(5, 1);

    program.replyJson(QStringLiteral("quorvin/appComptabiliteEleves"), chunkedBody(QStringLiteral("appComptabiliteEleves")));
    program.replyJson(QStringLiteral("quorvin/liste"), chunkedBody(QStringLiteral("liste")));
    program.replyJson(QStringLiteral("quorvin/appComptabiliteClasses"), R"({"action":"appComptabiliteClasses","message":[{"id":"","classe":"","niveau":""},{"id":"C1","classe":"6ème A","niveau":"6EME"}]})");
    program.replyJson(QStringLiteral("quorvin/appComptabiliteEleve"), QJsonDocument(QJsonObject { { "action", "appComptabiliteEleve" },
                               { "message", QJsonObject { { "ideleve", heldId }, { "nom", "KOUASSI" }, { "prenom", "Aya" },
                                                { "sexe", "FEMININ" }, { "classe", "6ème A" }, { "recap_paiement", QJsonObject {} } } } })
                 .toJson(QJsonDocument::Compact));

    program.open();
    QObject *nue = program.add(QStringLiteral("BenchListeNue.qml"),
        bench::bareListDocument({ QStringLiteral("nom"), QStringLiteral("prenom"), QStringLiteral("matricule"),
                                    QStringLiteral("classe"), QStringLiteral("recap paiement") },
            { false, false, false, false, true }));
    bench::BareReader bareReader(QUrl(QStringLiteral("https://127.0.0.1:%1/quorvin/liste").arg(program.server().port())));
    QObject *page = program.add(QStringLiteral("AppComptabilite.qml"));
    QObject *table = page->findChild<QObject *>(QStringLiteral("tableScolarite"));
    QObject *model = table->property("model").value<QObject *>();
    QObject *vue = table->property("view").value<QObject *>();
    QObject *idElv = page->findChild<QObject *>(QStringLiteral("idElv"));
    QObject *echange = page->property("zone").value<QObject *>()->property("echange").value<QObject *>();
    bench::waitFor([&] { return model->property("count").toInt() == rowCount; }, "the first load");

    // Each load starts from a collected script heap, on both sides, and the two loads take
    // turns at going first: what ran before a load (the other side's load and its late replies,
    // the print's thousands of records and its pages of text) leaves garbage to sweep and
    // objects to delete, and it would otherwise always land in the same side's time.
    QQmlEngine *engine = qmlEngine(page);

    // The area's reload with a pupil held: until the frame that shows the rows in, its row
    // selected, once the server has the request for the pupil. The frame is the first one after
    // whichever of these comes last, as it happens, not when a wait of the event loop next looks.
    // The pupil's reply then fills the drawer.
    auto chargerPage = [&]() -> double {
        bench::showOnly(page, nue);
        idElv->setProperty("text", heldId);
        table->setProperty("filtre", QString());
        bench::frame(program.window());
        const int asked = int(server.requestsTo(QStringLiteral("quorvin/appComptabiliteEleve")).size());
        auto fini = [&] {
            return model->property("count").toInt() == rowCount && vue->property("currentIndex").toInt() == heldRow
                && server.requestsTo(QStringLiteral("quorvin/appComptabiliteEleve")).size() > asked;
        };
        engine->collectGarbage();
        QElapsedTimer t;
        double l = -1;
        bool pret = false;
        Relais stamp([&] {
            if (!pret && fini()) {
                pret = true;
                program.window().update();
            }
        });
        Relais image([&] {
            if (pret && l < 0)
                l = t.nsecsElapsed() / 1e6;
        });
        QObject::connect(&server, &fake::FakeServer::requestReceived, &stamp, &Relais::relayer);
        QObject::connect(model, SIGNAL(countChanged()), &stamp, SLOT(relayer()));
        QObject::connect(vue, SIGNAL(currentIndexChanged()), &stamp, SLOT(relayer()));
        QObject::connect(&program.window(), &QQuickWindow::frameSwapped, &image, &Relais::relayer);
        t.start();
        QMetaObject::invokeMethod(page, "lstEleves", Q_ARG(QVariant, QVariantList {}), Q_ARG(QVariant, false));
        bench::waitFor([&] { return l >= 0; }, "the frame of the area's load");
        bench::waitFor([&] {
            QVariant occupe = true;
            QMetaObject::invokeMethod(echange, "occupe", Q_RETURN_ARG(QVariant, occupe), Q_ARG(QVariant, QStringLiteral("eleve")));
            return !occupe.toBool();
        }, "the pupil's reply");
        return l;
    };
    auto chargerNue = [&]() -> double {
        engine->collectGarbage();
        return bareReader.load(nue, page, rowCount);
    };

    const bench::ListRounds rounds { .document = page, .bare = nue,
        .page = page->findChild<QObject *>(QStringLiteral("pageScolarite")), .table = table,
        .rowCount = rowCount, .search = searched, .composer = "htmlScolarite", .loads = [&](int i) {
            double l = 0, b = 0;
            if (i % 2 == 0) {
                l = chargerPage();
                b = chargerNue();
            } else {
                b = chargerNue();
                l = chargerPage();
            }
            return std::pair { l, b };
        }, .join = joinBaseline };
    const QByteArray titre = QStringLiteral("accounting fee list: %1 pupils in %2 pieces").arg(rowCount).arg(pieces).toUtf8();
    bench::reportList(titre.constData(), runs, "the area's load, pupil held, row chosen:", bench::measureList(rounds, runs));

    // The server's count over the list in hostile shapes: the same load, the label laid out,
    // against the load with a plain count. The three take turns within each run, each run
    // starting from another, so that a heap that grows or a machine that slows over the runs
    // weighs on all three alike.
    QObject *inscrits = page->findChild<QObject *>(QStringLiteral("nbr_inscrit"));
    const std::pair<const char *, QString> comptes[] = {
        { "the load, a plain count:", QString::number(rowCount) },
        { "a million marks on its figure:", QStringLiteral("2") + QString(1000000, QChar(0x301)) },
        { "a megabyte of words:", QStringLiteral("inscrits ").repeated(116509) },
    };
    constexpr int nombreComptes = int(std::size(comptes));
    std::vector<double> temps[nombreComptes];
    for (int i = 0; i < runs; ++i) {
        for (int j = 0; j < nombreComptes; ++j) {
            const int k = (i + j) % nombreComptes;
            program.replyJson(QStringLiteral("quorvin/appComptabiliteEleves"),
                              chunkedBody(QStringLiteral("appComptabiliteEleves"), comptes[k].second));
            QElapsedTimer t;
            t.start();
            chargerPage();
            inscrits->property("contentWidth");
            temps[k].push_back(t.nsecsElapsed() / 1e6);
        }
    }
    auto mediane = [](std::vector<double> &v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double simple = mediane(temps[0]);
    std::printf("accounting fee list, the server's count in hostile shapes, median of %d runs\n", runs);
    std::printf("  %-42s%8.1f ms\n", comptes[0].first, simple);
    for (int k = 1; k < nombreComptes; ++k) {
        const double l = mediane(temps[k]);
        std::printf("  %-42s%8.1f ms  ratio %.2f (goal: at most 1.5)\n", comptes[k].first, l, simple > 0 ? l / simple : 0.0);
    }
    delete page;
    delete nue;
    return 0;
}

#include "bench_comptabilite.moc"
