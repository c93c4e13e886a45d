// A chunked list reply of 5,000 rows (about 5 MB, several "_0FIN0_" pieces) read by the main
// window's list reader into a data table, against QJsonDocument::fromJson of the same bytes,
// side by side in one run.
//
//   build/bench/bench_chunkedlist [runs]
//
// The reader's time runs from the reply's end (every byte has arrived) to its finish
// callback: what a user waits for once the last byte is in. The window reads each piece on a
// thread of the pool as soon as it is whole (decoding, parsing, bounding its texts), so what is
// left then is the last piece, making the script values and appending the rows to the table;
// the bare side reads every piece then, on one thread.
//
// Then a reply of 2,000 rows each holding a text of 4,096 characters (in a cell and in a member
// of its own, about 16 MB) read and shown, up to the frame that shows it, against
// QJsonDocument::fromJson of the same bytes appended to a bare list view up to its frame.
//
// Last, 2,000 rows whose remark is a hostile text at the reader's bound (a script change at every
// character, one long word, marks on every letter), read and shown: the longest the event loop
// was held between two of its turns, against a fixed goal (run-all.sh). Their server answers
// from a thread of its own.
#include "fakeserver.h"
#include "quick.h"
#include "startup.h"
#include "workfolder.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <functional>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

const int rowCount = bench::sized(5000, 500);
const int pieces = bench::sized(5, 2);
const QByteArray separator = "_0FIN0_";

// One row as the server sends it: the cells as JSON text beside the record's own keys.
QJsonObject row(int i)
{
    QJsonArray cells;
    const QStringList values = { QStringLiteral("ELV-%1").arg(i, 6, 10, QLatin1Char('0')),
        QStringLiteral("KOUASSI"), QStringLiteral("Aya Marie-Laure %1").arg(i), QStringLiteral("6ème A"),
        QStringLiteral("2012-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')), QStringLiteral("Abidjan"),
        QStringLiteral("AFFECTE"), QStringLiteral("%1 000").arg(75 + i % 50) };
    for (const QString &v : values)
        cells.append(QJsonObject { { "colonne", v }, { "alignment", "left" }, { "columnSpan", 1 }, { "modifiable", false } });
    return QJsonObject { { "colonnes", QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact)) },
        { "id", QStringLiteral("ELV-%1").arg(i) }, { "nom", "KOUASSI" }, { "prenoms", QStringLiteral("Aya %1").arg(i) },
        { "classe", "6ème A" }, { "statut", "AFFECTE" },
        { "commentaire", QString(180, QLatin1Char('x')) } };
}

const int longRowCount = bench::sized(2000, 200);
const int longPieces = bench::sized(4, 2);

// A row whose remark `remarque` is shown in its last cell.
QJsonObject rowWithRemark(int i, const QString &remarque)
{
    QJsonArray cells;
    for (const QString &v : { QStringLiteral("ELV-%1").arg(i), QStringLiteral("KOUASSI Aya %1").arg(i), remarque })
        cells.append(QJsonObject { { "colonne", v }, { "alignment", "left" }, { "columnSpan", 1 }, { "modifiable", false } });
    return QJsonObject { { "colonnes", QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact)) },
        { "id", QStringLiteral("ELV-%1").arg(i) }, { "nom", QStringLiteral("KOUASSI Aya %1").arg(i) },
        { "commentaire", remarque } };
}

// A row whose remark is 4,096 characters of words.
QJsonObject longRow(int i)
{
    QString remarque = QStringLiteral("Élève %1 : ").arg(i);
    const QString mots = QStringLiteral("travail régulier, participation active en classe, des efforts à poursuivre en "
                                        "géométrie et en rédaction ; ");
    while (remarque.size() < 4096)
        remarque += mots;
    remarque.truncate(4096);
    return rowWithRemark(i, remarque);
}

// Rows whose remark is a hostile text at the reader's bound (servertext.h): 4,096 characters
// whose script changes at every one, a word of 4,096 letters, letters each under 30 marks; each
// row's remark starts with its number.
int hostileShape = 0;
const char *const hostileShapes[] = { "a script change at every character", "one word of 4,096 letters",
    "30 marks on every letter" };

QJsonObject hostileRow(int i)
{
    // Each row's own: a text seen before may be answered from memory.
    QString remarque = QString::number(i);
    while (remarque.size() < 4096) {
        if (hostileShape == 0)
            remarque += QStringLiteral("a\u0628\u03b2\u05d1");
        else if (hostileShape == 1)
            remarque += QStringLiteral("x");
        else
            remarque += QStringLiteral("e") + QString(30, QChar(0x301));
    }
    remarque.truncate(4096);
    return rowWithRemark(i, remarque);
}

QByteArray chunkedBody(int rowCount, int pieces, QJsonObject (*row)(int))
{
    QByteArray body;
    for (int p = 0; p < pieces; ++p) {
        QJsonArray rows;
        for (int i = p * rowCount / pieces; i < (p + 1) * rowCount / pieces; ++i)
            rows.append(row(i));
        body += QJsonDocument(QJsonObject { { "action", "liste" }, { "message", rows } }).toJson(QJsonDocument::Compact);
        body += separator;
    }
    return body;
}

// Reads the pieces of body with QJsonDocument, handing each piece's rows to `rows`.
int readPieces(const QByteArray &body, const std::function<void(const QJsonArray &)> &rows)
{
    int count = 0;
    qsizetype from = 0;
    while (from < body.size()) {
        qsizetype to = body.indexOf(separator, from);
        if (to < 0)
            to = body.size();
        const QJsonDocument doc = QJsonDocument::fromJson(body.mid(from, to - from));
        const QJsonArray piece = doc.object().value(QLatin1String("message")).toArray();
        count += int(piece.size());
        rows(piece);
        from = to + separator.size();
    }
    return count;
}

double baseline(const QByteArray &body)
{
    QElapsedTimer timer;
    timer.start();
    const int rows = readPieces(body, [](const QJsonArray &) {});
    const double ms = timer.nsecsElapsed() / 1e6;
    if (rows != rowCount)
        qFatal("The baseline read %d rows, not %d", rows, rowCount);
    return ms;
}

const char *readerDocument = R"(
import QtQuick
import QVECOLE

// A work area as the screens write it: a data table filled by the window's list reader.
Item {
    id: page
    property real debut: 0
    property real fin: 0
    property int lignes: 0
    property bool avecTable: true
    property string route: "quorvin/liste"
    property bool montrerNue: false
    anchors.fill: parent

    function lire() {
        table.model.clear()
        const query = backend.createUrlQuery()
        const reply = backend.requeteHTTP(page.route, query)
        reply.finished.connect(function() { page.debut = Date.now() })
        appWin.datasFromServer(reply, "liste", avecTable ? table : null, null, function() {
            page.fin = Date.now()
            page.lignes = table.model.count
        }, query)
    }

    // The bare side: a list view over a list model, filled by QJsonDocument's rows.
    function vider() {
        modeleNu.clear()
    }
    function ajouter(lignes) {
        modeleNu.append(lignes)
    }

    ListView {
        id: nue
        anchors.fill: parent
        visible: page.montrerNue
        clip: true
        reuseItems: true
        model: ListModel { id: modeleNu }
        delegate: Row {
            id: rangee
            required property string id
            required property string nom
            required property string commentaire
            height: 40
            spacing: 1
            Text { width: 150; height: 40; elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter; text: rangee.id }
            Text { width: 250; height: 40; elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter; text: rangee.nom }
            Text { width: 600; height: 40; elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter; text: rangee.commentaire }
        }
    }

    MyTable_v3 {
        id: table
        visible: !page.montrerNue
        anchors.fill: parent
        myheader: [{ "nom": "id", "texte": "MATRICULE", "min": 90, "max": 0.12, "order": true },
                   { "nom": "nom", "texte": "NOM", "min": 90, "max": 0.15, "order": true },
                   { "nom": "prenoms", "texte": "PRENOMS", "min": 120, "max": 0.2, "order": true },
                   { "nom": "classe", "texte": "CLASSE", "min": 60, "max": 0.1, "order": true },
                   { "nom": "naissance", "texte": "NE LE", "min": 80, "max": 0.1, "order": true },
                   { "nom": "lieu", "texte": "LIEU", "min": 80, "max": 0.11, "order": true },
                   { "nom": "statut", "texte": "STATUT", "min": 80, "max": 0.1, "order": true },
                   { "nom": "scolarite", "texte": "SCOLARITE", "min": 80, "max": 0.12, "order": false }]
    }
}
)";

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    bench::failOnWarnings();
    QStandardPaths::setTestModeEnabled(true);
    const bench::WorkFolder workFolder;
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : bench::sized(5, 1);
    const QByteArray body = chunkedBody(rowCount, pieces, row);
    const QByteArray longBody = chunkedBody(longRowCount, longPieces, longRow);

    if (!fake::FakeServer::trustAuthority())
        qFatal("The fake server's authority is missing");
    fake::FakeServer server;
    if (!server.start())
        qFatal("The fake server cannot start: %s", qPrintable(server.errorString()));
    fake::Reply reply = fake::Reply::text(body, "application/json; charset=utf-8");
    server.setReply(QStringLiteral("quorvin/liste"), reply);
    server.setReply(QStringLiteral("quorvin/longues"), fake::Reply::text(longBody, "application/json; charset=utf-8"));

    startup::registerNativeTypes();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/QVECOLE/Main.qml")));
    if (engine.rootObjects().isEmpty())
        qFatal("Main.qml did not load");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject *backend = window->findChild<QObject *>(QStringLiteral("backend"));
    QMetaObject::invokeMethod(backend, "setUrlServeur", Q_ARG(QString, QStringLiteral("127.0.0.1")),
        Q_ARG(int, server.port()));

    QQmlComponent component(&engine);
    component.setData(readerDocument, QUrl(QStringLiteral("qrc:/QVECOLE/BenchLecture.qml")));
    QObject *page = component.create(qmlContext(window)); // sees the window's ids
    if (!page)
        qFatal("%s", qPrintable(component.errorString()));
    qobject_cast<QQuickItem *>(page)->setParentItem(window->contentItem());

    // One reading; the table may be left out to see what reading alone costs.
    const auto lire = [page](bool avecTable, int attendues = rowCount) {
        page->setProperty("fin", 0);
        page->setProperty("avecTable", avecTable);
        QMetaObject::invokeMethod(page, "lire");
        QElapsedTimer attente;
        attente.start();
        while (page->property("fin").toDouble() == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (attente.elapsed() > 120000)
                qFatal("The list reply was not read");
        }
        if (avecTable && page->property("lignes").toInt() != attendues)
            qFatal("The table holds %d rows, not %d", page->property("lignes").toInt(), attendues);
        return page->property("fin").toDouble() - page->property("debut").toDouble();
    };

    std::vector<double> reader, readerOnly, parser;
    for (int i = 0; i <= runs; ++i) { // the first run warms up both
        const double ms = lire(true);
        const double sansTable = lire(false);
        const double base = baseline(body);
        if (i > 0) {
            reader.push_back(ms);
            readerOnly.push_back(sansTable);
            parser.push_back(base);
        }
    }
    // The long rows: the reply read into the table and shown, against QJsonDocument's rows
    // appended to the bare list view and shown; each up to the first frame after its last row
    // is in (frames are made from the event loop, so none comes between).
    const auto montree = [window, page](const std::function<void()> &charger) {
        double image = 0;
        const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, page, [&image] {
            if (image == 0)
                image = double(QDateTime::currentMSecsSinceEpoch());
        });
        charger();
        image = 0;
        QElapsedTimer attente;
        attente.start();
        while (image == 0) {
            window->update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (attente.elapsed() > 120000)
                qFatal("No frame showed the long rows");
        }
        QObject::disconnect(c);
        return image;
    };
    page->setProperty("route", QStringLiteral("quorvin/longues"));
    std::vector<double> longReader, longBare;
    for (int i = 0; i <= runs; ++i) {
        page->setProperty("montrerNue", false);
        QMetaObject::invokeMethod(page, "vider");
        const double montre = montree([&] { lire(true, longRowCount); }) - page->property("debut").toDouble();
        page->setProperty("montrerNue", true);
        double debut = 0;
        const double nu = montree([&] {
            debut = double(QDateTime::currentMSecsSinceEpoch());
            readPieces(longBody, [page, &engine](const QJsonArray &rows) {
                QMetaObject::invokeMethod(page, "ajouter", Q_ARG(QVariant, QVariant::fromValue(engine.toScriptValue(rows))));
            });
        }) - debut;
        if (i > 0) {
            longReader.push_back(montre);
            longBare.push_back(nu);
        }
    }
    page->setProperty("montrerNue", false);

    // The hostile rows: read into the table and shown, timing the longest the event loop was
    // held between two of its turns (a timer that fires at each turn), a page's whole frame.
    // Their server answers from a thread of its own, as a real one does from its own machine:
    // what is timed is the window's work, not the test server writing 30 MB through TLS.
    QThread serverThread;
    serverThread.start();
    QObject serverSide;
    serverSide.moveToThread(&serverThread);
    fake::FakeServer *hostileServer = nullptr;
    QMetaObject::invokeMethod(&serverSide, [&hostileServer] {
        hostileServer = new fake::FakeServer;
        if (!hostileServer->start())
            qFatal("The fake server cannot start: %s", qPrintable(hostileServer->errorString()));
    }, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(backend, "setUrlServeur", Q_ARG(QString, QStringLiteral("127.0.0.1")),
        Q_ARG(int, hostileServer->port()));
    std::vector<double> holds[std::size(hostileShapes)];
    for (hostileShape = 0; hostileShape < int(std::size(hostileShapes)); ++hostileShape) {
        const QByteArray hostileBody = chunkedBody(longRowCount, longPieces, hostileRow);
        QMetaObject::invokeMethod(hostileServer, [hostileServer, &hostileBody] {
            hostileServer->setReply(QStringLiteral("quorvin/hostiles"),
                fake::Reply::text(hostileBody, "application/json; charset=utf-8"));
        }, Qt::BlockingQueuedConnection);
        page->setProperty("route", QStringLiteral("quorvin/hostiles"));
        for (int i = 0; i <= runs; ++i) {
            QMetaObject::invokeMethod(page, "vider");
            QElapsedTimer tour;
            double longest = 0;
            QTimer turns;
            turns.setInterval(0);
            QObject::connect(&turns, &QTimer::timeout, [&] {
                longest = std::max(longest, tour.nsecsElapsed() / 1e6);
                tour.restart();
            });
            tour.start();
            turns.start();
            montree([&] { lire(true, longRowCount); });
            turns.stop();
            if (i > 0)
                holds[hostileShape].push_back(longest);
        }
    }

    QMetaObject::invokeMethod(hostileServer, [hostileServer] { delete hostileServer; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    const double r = median(reader), b = median(parser);
    std::printf("chunked list reply: %d rows, %.1f MB in %d pieces, median of %d runs\n", rowCount,
        body.size() / 1e6, pieces, runs);
    std::printf("  QJsonDocument::fromJson of the pieces: %8.1f ms\n", b);
    std::printf("  datasFromServer into MyTable_v3:       %8.1f ms\n", r);
    std::printf("  (of which reading without a table:     %8.1f ms)\n", median(readerOnly));
    std::printf("  ratio:                                 %8.2f (goal: at most 3)\n", b > 0 ? r / b : 0.0);
    const double lr = median(longReader), lb = median(longBare);
    std::printf("%d rows of 4,096 characters, %.1f MB in %d pieces, median of %d runs\n", longRowCount,
        longBody.size() / 1e6, longPieces, runs);
    std::printf("  QJsonDocument into a bare list view, shown: %8.1f ms\n", lb);
    std::printf("  2,000 rows of 4,096 characters, shown:      %8.1f ms  ratio %.2f (goal: at most 1.5)\n", lr,
        lb > 0 ? lr / lb : 0.0);
    std::printf("%d hostile rows at the reader's bound, read and shown, median of %d runs\n", longRowCount, runs);
    for (size_t k = 0; k < std::size(hostileShapes); ++k)
        std::printf("  2,000 hostile rows, %s, longest hold of the event loop: %8.1f ms\n", hostileShapes[k], median(holds[k]));
    delete page;
    return 0;
}
