#include "demostate.h"
#include "fakeserver.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>
#include <memory>
#include "warnings.h"

using fake::DemoState;
using fake::FakeServer;

namespace {

const QString demo = QStringLiteral(QUORVIN_TEST_DATA_DIR "/demo");

const QString lmf = QStringLiteral("ECL1412-0925-2600-101-K7Q2M");
const QString gsp = QStringLiteral("ECL1412-0925-2600-102-P3D8R");
// AKA Moussa, 6EME A: registration paid, 75 000 of schooling still due, nothing paid of it.
const QString aka = QStringLiteral("ELV0210-0925-2600-102");
const QString akaNumber = QStringLiteral("LMF-DRL10274");
// KONÉ Aya Grâce, 6EME A: two schooling instalments paid, the third due.
const QString kone = QStringLiteral("ELV0110-0925-2600-101");

using Fields = QList<QPair<QString, QString>>;

QJsonObject json(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// The text pdftotext reads from a PDF, its layout kept (a table row stays on one line).
QString pdfText(const QByteArray &pdf)
{
    QProcess reader;
    reader.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-") });
    if (!reader.waitForStarted())
        return QStringLiteral("(pdftotext missing)");
    reader.write(pdf);
    reader.closeWriteChannel();
    reader.waitForFinished(20000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The payment fields the accounting drawer sends.
Fields paymentFields(const QString &pupil, const QString &fee, const QString &amount,
    const QString &id = QString(), const QString &date = QStringLiteral("2025-11-15"))
{
    return { { QStringLiteral("datepaiement"), date }, { QStringLiteral("payer"), fee },
        { QStringLiteral("somme_verse"), amount }, { QStringLiteral("modalites"), QStringLiteral("[]") },
        { QStringLiteral("idEleve"), pupil }, { QStringLiteral("id"), id },
        { QStringLiteral("idEtablissement"), lmf },
        { QStringLiteral("nomEtablissement"), QStringLiteral("Lycée Moderne Les Flamboyants") },
        { QStringLiteral("anneeScolaire"), QStringLiteral("2025-2026") },
        { QStringLiteral("storedb"), QStringLiteral("{\"dossier\":\"lmf\",\"base\":\"quorvin_lmf\"}") } };
}

} // namespace

class TestDemoState : public QObject {
    Q_OBJECT

    FakeServer *server = nullptr;
    DemoState *school = nullptr;
    QNetworkAccessManager *network = nullptr;

    QByteArray post(const QString &endpoint, const Fields &fields)
    {
        QUrlQuery query;
        for (const auto &[name, value] : fields)
            query.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
        QNetworkRequest request(QUrl(server->baseAddress() + QStringLiteral("/quorvin/") + endpoint));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        std::unique_ptr<QNetworkReply> reply(
            network->post(request, query.toString(QUrl::FullyEncoded).toUtf8()));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(20000);
        return reply->readAll();
    }

    // A file part as the client sends a file the user chose.
    static QHttpPart filePart(const QByteArray &disposition, const QByteArray &body, const QByteArray &type = {})
    {
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        if (!type.isEmpty())
            file.setHeader(QNetworkRequest::ContentTypeHeader, type);
        file.setBody(body);
        return file;
    }

    // A write the server refuses answers `erreur` and leaves what `read` answers as it was.
    void refusalChangesNothing(
        const QString &write, const Fields &fields, const QString &erreur, const QString &read, const Fields &readFields = {})
    {
        const QByteArray before = post(read, readFields);
        QCOMPARE(json(post(write, fields))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(post(read, readFields), before);
    }

    QByteArray postParts(const QString &endpoint, const Fields &parts, const QList<QHttpPart> &files = {})
    {
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto &[name, value] : parts) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(value.toUtf8());
            multi->append(part);
        }
        for (const QHttpPart &file : files)
            multi->append(file);
        QNetworkRequest request(QUrl(server->baseAddress() + QStringLiteral("/quorvin/") + endpoint));
        std::unique_ptr<QNetworkReply> reply(network->post(request, multi));
        multi->setParent(reply.get());
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(20000);
        return reply->readAll();
    }

    // What the pages read of a pupil's fees, as the server answers them now.
    QList<QByteArray> feeReplies(const QString &pupil, const QString &number, const QString &establishment)
    {
        return { post(QStringLiteral("appComptabiliteRPaiementEleve"),
                     { { QStringLiteral("idEleve"), pupil } }),
            post(QStringLiteral("appComptabiliteEleve"),
                { { QStringLiteral("idEleve"), pupil }, { QStringLiteral("classe"), QString() },
                    { QStringLiteral("matricule"), QString() } }),
            post(QStringLiteral("appComptabiliteEleve"),
                { { QStringLiteral("idEleve"), QString() }, { QStringLiteral("classe"), QString() },
                    { QStringLiteral("matricule"), number } }),
            post(QStringLiteral("appComptabiliteEleves"),
                { { QStringLiteral("params"), QString() }, { QStringLiteral("eleve"), QString() },
                    { QStringLiteral("idEtablissement"), establishment } }),
            post(QStringLiteral("appEducateurPaieEleve"), { { QStringLiteral("id_eleve"), pupil } }) };
    }

    QJsonObject feeListRow(const QString &pupil, const QString &establishment = lmf)
    {
        const QJsonObject list = json(post(QStringLiteral("appComptabiliteEleves"),
            { { QStringLiteral("params"), QString() },
                { QStringLiteral("idEtablissement"), establishment } }));
        for (const QJsonValue &row : list[QStringLiteral("message")].toArray())
            if (row[QStringLiteral("ideleve")].toString() == pupil)
                return row.toObject();
        return {};
    }

    QJsonObject recap(const QString &pupil)
    {
        return json(
            post(QStringLiteral("appComptabiliteRPaiementEleve"), { { QStringLiteral("idEleve"), pupil } }));
    }

private slots:
    void initTestCase() { QVERIFY(FakeServer::trustAuthority()); }

    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        server = new FakeServer(this);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        school = new DemoState(*server, demo);
        QVERIFY2(school->isValid(), qPrintable(school->errorString()));
        network = new QNetworkAccessManager(this);
    }

    void cleanup()
    {
        delete network;
        delete server;
    }

    // Before anything is recorded, the demo answers every read as the folder's plain server does.
    void readsNothingChangedAreTheFolders_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::newRow("recap") << "appComptabiliteRPaiementEleve" << Fields { { "idEleve", kone } };
        QTest::newRow("recap, unknown pupil")
            << "appComptabiliteRPaiementEleve" << Fields { { "idEleve", "X" } };
        QTest::newRow("drawer by number")
            << "appComptabiliteEleve" << Fields { { "idEleve", "" }, { "matricule", akaNumber } };
        QTest::newRow("fee list") << "appComptabiliteEleves"
                                  << Fields { { "params", "" }, { "idEtablissement", gsp } };
        QTest::newRow("fee list in pieces") << "appComptabiliteEleves" << Fields { { "params", "{}" } };
        QTest::newRow("pupil's payments") << "appEducateurPaieEleve" << Fields { { "id_eleve", kone } };
        QTest::newRow("pupil's payments in pieces") << "appEducateurPaieEleve" << Fields {};
    }
    void readsNothingChangedAreTheFolders()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        const QByteArray demoAnswer = post(endpoint, fields);
        FakeServer *demoServer = server;
        server = new FakeServer(this);
        QVERIFY(server->start());
        QVERIFY(server->loadFixtures(demo) > 0);
        const QByteArray plain = post(endpoint, fields);
        delete server;
        server = demoServer;
        QVERIFY(!plain.isEmpty());
        QCOMPARE(demoAnswer, plain);
    }

    // The issue's road: AKA Moussa pays 25 000 of his schooling; the drawer's recap, his record
    // by id and by number, the fee list and his file all show it.
    void aPaymentShowsWhereverTheFeesShow()
    {
        const QByteArray answer = post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        QFile envelope(demo + QStringLiteral("/paiement.json"));
        QVERIFY(envelope.open(QIODevice::ReadOnly));
        QCOMPARE(answer, envelope.readAll());

        const QJsonObject sco = recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")].toObject();
        QCOMPARE(sco[QStringLiteral("reste")].toDouble(), 50000.0);
        const QJsonArray paid = sco[QStringLiteral("paiements")].toArray();
        QCOMPARE(paid.size(), 1);
        QCOMPARE(paid[0][QStringLiteral("montant")].toString(), QStringLiteral("25000"));
        QCOMPARE(paid[0][QStringLiteral("date")].toString(), QStringLiteral("15/11/2025"));
        QVERIFY(QRegularExpression(QStringLiteral("^PAI\\d{5}$"))
                    .match(paid[0][QStringLiteral("id")].toString())
                    .hasMatch());

        const QList<QByteArray> replies = feeReplies(aka, akaNumber, lmf);
        for (int i : { 1, 2 })
            QCOMPARE(json(replies[i])[QStringLiteral("message")][QStringLiteral("recap_paiement")]
                                     [QStringLiteral("scolarite")]
                                         .toObject(),
                sco);
        const QJsonObject row = feeListRow(aka);
        QVERIFY2(row[QStringLiteral("colonnes")].toString().contains(QStringLiteral(
                     "<b>SCOLARITE</b> : versé 25 000 / reste <font color=\\\"darkred\\\">50 000</font>")),
            qPrintable(row[QStringLiteral("colonnes")].toString()));
        QVERIFY(row[QStringLiteral("recap paiement")].toString().contains(QStringLiteral(
            "SCOLARITE</span> : versé 25 000 / reste <span style=\"color:darkred;\">50 000</span>")));
        const QJsonObject file = json(replies[4]);
        const QString rows
            = QString::fromUtf8(QJsonDocument(file[QStringLiteral("message")].toArray()).toJson());
        QVERIFY2(rows.contains(QStringLiteral("15/11/2025"))
                && rows.contains(QStringLiteral("SCOLARITE - 1er VERSEMENT"))
                && rows.contains(QStringLiteral("25 000")),
            qPrintable(rows));
        QCOMPARE(file[QStringLiteral("totaux")][1].toObject(),
            QJsonObject({ { "scolarite", "25 000" }, { "reste", "50 000" } }));

        // The next instalment is the second, and settles the schooling.
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("50000")));
        QCOMPARE(recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                     .toDouble(),
            0.0);
        QVERIFY(feeListRow(aka)[QStringLiteral("colonnes")].toString().contains(QStringLiteral(
            "<b>SCOLARITE</b> : versé 75 000 / reste <font color=\\\"darkgreen\\\">0</font>")));
        QVERIFY(QString::fromUtf8(post(QStringLiteral("appEducateurPaieEleve"), { { "id_eleve", aka } }))
                    .contains(QStringLiteral("SCOLARITE - 2eme VERSEMENT")));
    }

    // A recorded payment saved again as it is changes nothing: every reply that shows the
    // pupil's fees is rewritten exactly as the folder wrote it, for every pupil who paid
    // something (payments of one day in several fees keep their order in the file).
    void savingAPaymentAsItIsChangesNoReply()
    {
        const QJsonObject lists = json(
            post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }));
        QJsonArray rows = lists[QStringLiteral("message")].toArray();
        for (const QJsonValue &row : json(post(QStringLiteral("appComptabiliteEleves"),
                 { { "params", "" }, { "idEtablissement", gsp } }))[QStringLiteral("message")]
                                         .toArray())
            rows.append(row);
        QVERIFY(rows.size() > 80);
        int saved = 0;
        for (const QJsonValue &row : rows) {
            const QString pupil = row[QStringLiteral("ideleve")].toString();
            const QString number = row[QStringLiteral("matricule")].toString();
            const QString establishment
                = lists[QStringLiteral("message")].toArray().contains(row) ? lmf : gsp;
            const QJsonObject all = recap(pupil)[QStringLiteral("message")].toObject();
            for (const QString &fee : { "scolarite", "inscription_reinscription", "cantine", "transport",
                     "frais_annexes", "droit_dexamen" }) {
                const QJsonArray paid = all[fee][QStringLiteral("paiements")].toArray();
                if (paid.isEmpty())
                    continue;
                const QJsonObject last = paid.last().toObject();
                const QList<QByteArray> before = feeReplies(pupil, number, establishment);
                const QString label = QHash<QString, QString> {
                    { "scolarite", "SCOLARITE" },
                    { "inscription_reinscription", "INSCRIPTION / REINSCRIPTION" }, { "cantine", "CANTINE" },
                    { "transport", "TRANSPORT" }, { "frais_annexes", "FRAIS ANNEXES" },
                    { "droit_dexamen", "DROIT D'EXAMEN" }
                }.value(fee);
                const QString date
                    = QDate::fromString(last[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy"))
                          .toString(QStringLiteral("yyyy-MM-dd"));
                const QJsonObject answer = json(post(QStringLiteral("paiement"),
                    paymentFields(pupil, label, last[QStringLiteral("montant")].toString(),
                        last[QStringLiteral("id")].toString(), date)));
                QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrPaiementEleve"));
                const QList<QByteArray> after = feeReplies(pupil, number, establishment);
                for (int i = 0; i < before.size(); ++i)
                    QVERIFY2(after[i] == before[i],
                        qPrintable(QStringLiteral("%1, %2, reply %3").arg(pupil, fee).arg(i)));
                ++saved;
                break;
            }
        }
        QVERIFY(saved > 80);
    }

    void aRefusedPaymentChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("unknown pupil") << paymentFields("ELV-X", "SCOLARITE", "1000") << "Élève introuvable.";
        QTest::newRow("unknown fee") << paymentFields(aka, "TENUE", "1000") << "Frais inconnus : TENUE.";
        QTest::newRow("not a whole amount")
            << paymentFields(aka, "SCOLARITE", "12abc") << "Montant incorrect.";
        QTest::newRow("nothing") << paymentFields(aka, "SCOLARITE", "0") << "Montant incorrect.";
        QTest::newRow("negative") << paymentFields(aka, "SCOLARITE", "-5000") << "Montant incorrect.";
        QTest::newRow("more than remains") << paymentFields(aka, "SCOLARITE", "75001")
                                           << "Le montant versé dépasse le reste à payer (75 000 F).";
        QTest::newRow("a fee he does not owe")
            << paymentFields(aka, "TRANSPORT", "1000") << "L'élève ne doit pas de frais « TRANSPORT ».";
        QTest::newRow("a payment he never made")
            << paymentFields(aka, "SCOLARITE", "1000", "PAI99999") << "Paiement introuvable.";
        QTest::newRow("no date") << paymentFields(aka, "SCOLARITE", "1000", "", "") << "Date incorrecte.";
        QTest::newRow("no such day") << paymentFields(aka, "SCOLARITE", "1000", "", "2026-02-31")
                                     << "Date incorrecte.";
    }
    void aRefusedPaymentChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        const QList<QByteArray> before = feeReplies(aka, akaNumber, lmf);
        const QJsonObject answer = json(post(QStringLiteral("paiement"), fields));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("erreur"));
        QCOMPARE(answer[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(feeReplies(aka, akaNumber, lmf), before);
    }

    // A corrected payment replaces the recorded one; the balance counts the new amount once.
    void aCorrectedPaymentReplacesTheRecordedOne()
    {
        const QJsonArray paid
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("paiements")]
                  .toArray();
        QCOMPARE(paid.size(), 2);
        const qint64 reste
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                  .toInteger();
        const qint64 first = paid[0][QStringLiteral("montant")].toString().toLongLong();
        post(QStringLiteral("paiement"),
            paymentFields(kone, "SCOLARITE", QString::number(first - 5000),
                paid[0][QStringLiteral("id")].toString(), "2025-09-20"));
        const QJsonObject sco
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")].toObject();
        QCOMPARE(sco[QStringLiteral("paiements")].toArray().size(), 2);
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("id")], paid[0][QStringLiteral("id")]);
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("montant")].toString(),
            QString::number(first - 5000));
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("date")].toString(),
            QStringLiteral("20/09/2025"));
        QCOMPARE(sco[QStringLiteral("reste")].toInteger(), reste + 5000);
        // A correction may take what remains plus what it replaces, no more.
        const QJsonObject refused = json(post(QStringLiteral("paiement"),
            paymentFields(kone, "SCOLARITE", QString::number(first - 5000 + reste + 5000 + 1),
                paid[0][QStringLiteral("id")].toString())));
        QCOMPARE(refused[QStringLiteral("action")].toString(), QStringLiteral("erreur"));
    }

    void reductions()
    {
        const QString sent = QStringLiteral("[{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"},{"
                                            "\"montant\":\"5000\",\"reductionDe\":\"CANTINE\"}]");
        QCOMPARE(json(post(QStringLiteral("reduction"),
                     { { "reduction", sent }, { "idEleve", aka } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("reduction"));
        QJsonObject r = recap(aka);
        QCOMPARE(r[QStringLiteral("reductions")].toObject(),
            QJsonObject({ { "SCOLARITE", "20000" }, { "CANTINE", "5000" } }));
        QCOMPARE(
            r[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")].toInteger(),
            55000);
        QCOMPARE(r[QStringLiteral("message")][QStringLiteral("cantine")][QStringLiteral("reste")].toInteger(),
            85000);
        const QJsonObject record
            = json(feeReplies(aka, akaNumber, lmf)[1])[QStringLiteral("message")].toObject();
        QCOMPARE(record[QStringLiteral("reductions")].toObject(), r[QStringLiteral("reductions")].toObject());
        QVERIFY(feeListRow(aka)[QStringLiteral("colonnes")].toString().contains(
            QStringLiteral("<b>SCOLARITE</b> : versé 0 / reste <font color=\\\"darkred\\\">55 000</font>")));
        // A payment now may take what remains after the reduction, no more.
        QCOMPARE(json(post(QStringLiteral("paiement"),
                     paymentFields(aka, "SCOLARITE", "55001")))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Le montant versé dépasse le reste à payer (55 000 F)."));
        // The list sent is the whole of them: an emptied field takes its reduction away.
        post(QStringLiteral("reduction"),
            { { "reduction", "[{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"}]" },
                { "idEleve", aka } });
        r = recap(aka);
        QCOMPARE(r[QStringLiteral("reductions")].toObject(), QJsonObject({ { "SCOLARITE", "20000" } }));
        QCOMPARE(r[QStringLiteral("message")][QStringLiteral("cantine")][QStringLiteral("reste")].toInteger(),
            90000);
        // More than remains to pay, or on a fee without a reduction field, is refused.
        for (const QString &bad : { QStringLiteral("[{\"montant\":\"75001\",\"reductionDe\":\"SCOLARITE\"}]"),
                 QStringLiteral("[{\"montant\":\"100\",\"reductionDe\":\"FRAIS ANNEXES\"}]"),
                 QStringLiteral("[{\"montant\":\"1e3\",\"reductionDe\":\"SCOLARITE\"}]"),
                 QStringLiteral("pas une liste") })
            QCOMPARE(json(post(QStringLiteral("reduction"),
                         { { "reduction", bad }, { "idEleve", aka } }))[QStringLiteral("action")]
                         .toString(),
                QStringLiteral("erreur"));
        QCOMPARE(recap(aka), r);
    }

    // The receipt of a payment is a PDF naming the school, the pupil, the fee, the amount, its
    // date and the balance the client sent.
    void theReceipt()
    {
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        const QString id = recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")]
                                     [QStringLiteral("paiements")][0][QStringLiteral("id")]
                                         .toString();
        const Fields fields { { "paiementDe", "SCOLARITE" }, { "idEleve", aka }, { "idEtablissement", lmf },
            { "anneeScolaire", "2025-2026" }, { "storedb", "{}" },
            { "logo-ecole", "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg" },
            { "nom-ecole", "Lycée Moderne Les Flamboyants" }, { "lieu-ecole", "Cocody" },
            { "adresse-ecole", "Boulevard Latrille, Abidjan" },
            { "tel-ecole", "Secrétariat +225 27 22 44 10 10" }, { "num", id },
            { "nom", "AKA <Moussa> & Cie" }, { "matricule", akaNumber }, { "classe", "6EME A" },
            { "reste", "50 000 F" } };
        const QByteArray pdf = post(QStringLiteral("appComptabilitePaiementEleve"), fields);
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(80).constData());
        const QString text = pdfText(pdf).simplified();
        for (const QString &shown : { QStringLiteral("Lycée Moderne Les Flamboyants"),
                 QStringLiteral("REÇU DE PAIEMENT N° ") + id, QStringLiteral("ÉLÈVE AKA <Moussa> & Cie"),
                 QStringLiteral("MATRICULE ") + akaNumber, QStringLiteral("CLASSE 6EME A"),
                 QStringLiteral("FRAIS SCOLARITE"), QStringLiteral("MONTANT VERSÉ 25 000 F"),
                 QStringLiteral("DATE DU PAIEMENT 15/11/2025"), QStringLiteral("RESTE À PAYER 50 000 F") })
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" not in: ") + text));

        // What the client leaves out prints as nothing.
        const QString bare = pdfText(post(QStringLiteral("appComptabilitePaiementEleve"),
            { { "paiementDe", "SCOLARITE" }, { "idEleve", aka }, { "num", id } }));
        QVERIFY2(bare.contains(QStringLiteral("MONTANT VERSÉ")) && !bare.contains(u'{'), qPrintable(bare));

        // A payment the pupil never made has no receipt: a short error the client shows.
        Fields other = fields;
        other[10].second = QStringLiteral("PAI99999");
        QCOMPARE(post(QStringLiteral("appComptabilitePaiementEleve"), other),
            QByteArray("Erreur : paiement introuvable."));
    }

    // A print comes back as the PDF of the page sent, on the sheet its parameters describe.
    void thePrint_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QSizeF>("points"); // the page's width and height
        QTest::newRow("portrait A4")
            << R"({"orientation":"Portrait","pageSize":"A4","margins":[10,10,10,10]})" << QSizeF(595, 842);
        QTest::newRow("landscape A4")
            << R"({"format":"Pdf","orientation":"Landscape","w":1100,"h":793,"pageSize":"A4","margins":[6,6,6,6]})"
            << QSizeF(842, 595);
        QTest::newRow("A5, case ignored")
            << R"({"orientation":"portrait","pageSize":"a5"})" << QSizeF(420, 595);
        QTest::newRow("no parameters") << "" << QSizeF(595, 842);
        QTest::newRow("unreadable ones")
            << R"({"orientation":3,"pageSize":"Z9","margins":"x"})" << QSizeF(595, 842);
    }
    void thePrint()
    {
        QFETCH(QString, params);
        QFETCH(QSizeF, points);
        const QString html = QStringLiteral(
            "<html><body><h3>RECAP SCOLARITE 2025-2026</h3><img src=\"{logoEcole}\" width=\"40\">"
            "<table><tr><td>KONÉ Aya Grâce</td><td>AKA &lt;Moussa&gt;</td></tr></table></body></html>");
        const QByteArray pdf = postParts(
            QStringLiteral("toPrint"), { { "html", html }, { "params", params }, { "user", "USR-DEMO-01" } });
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(80).constData());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("RECAP SCOLARITE 2025-2026"))
                && text.contains(QStringLiteral("KONÉ Aya Grâce"))
                && text.contains(QStringLiteral("AKA <Moussa>")),
            qPrintable(text));
        const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                             .match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QCOMPARE(qRound(box.captured(1).toDouble()), qRound(points.width()));
        QCOMPARE(qRound(box.captured(2).toDouble()), qRound(points.height()));
    }

    void anEmptyPrintIsRefused()
    {
        QCOMPARE(postParts(QStringLiteral("toPrint"), { { "html", " " }, { "params", "{}" } }),
            QByteArray("Erreur : la page à imprimer est vide."));
    }

    // --- Expenses ---

    QList<QJsonObject> expenses()
    {
        QList<QJsonObject> list;
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("appComptabiliteDepenses"), {}))
                                        .split(QStringLiteral("_0FIN0_")))
            list << json(piece.trimmed().toUtf8());
        return list;
    }
    static QJsonArray rowsOf(const QList<QJsonObject> &pieces)
    {
        QJsonArray rows;
        for (const QJsonObject &piece : pieces)
            for (const QJsonValue &row : piece[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }
    static qint64 figure(const QJsonValue &grouped) { return grouped.toString().remove(u' ').toLongLong(); }

    Fields expenseFields(const QString &id, const QString &motif, const QString &amount,
        const QString &advance = QStringLiteral("0"), const QString &date = QStringLiteral("2026-02-10"))
    {
        return { { "iddepense", id }, { "date", date }, { "motif", motif }, { "numfacture", "FAC-9001" },
            { "numcheque", "" }, { "accompte", advance }, { "montant", amount }, { "idEtablissement", lmf },
            { "anneeScolaire", "2025-2026" } };
    }

    // A new expense comes last in the list, in its pieces of twenty; the total and the balance
    // follow it, and the balance follows what the pupils pay.
    void anExpenseAndTheBalance()
    {
        const QList<QJsonObject> before = expenses();
        const QJsonArray rows = rowsOf(before);
        const qint64 total = figure(before.last()[QStringLiteral("total")]);
        const qint64 balance = figure(before.last()[QStringLiteral("solde")]);
        QCOMPARE(json(post(QStringLiteral("enrDepense"),
                     expenseFields(
                         "", "Achat de ballons <EPS> & filets", "48000", "12000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrDepense"));
        QList<QJsonObject> after = expenses();
        QCOMPARE(after.size(), (rows.size() + 1 + 19) / 20);
        QJsonArray now = rowsOf(after);
        QCOMPARE(now.size(), rows.size() + 1);
        const QJsonObject added = now.last().toObject();
        QCOMPARE(added[QStringLiteral("iddepense")].toString(),
            QStringLiteral("DEP0226-%1").arg(rows.size() + 1, 3, 10, QLatin1Char('0')));
        QCOMPARE(
            added[QStringLiteral("motif")].toString(), QStringLiteral("Achat de ballons <EPS> & filets"));
        QCOMPARE(added[QStringLiteral("colonnes")].toString(),
            QStringLiteral(
                "[{\"colonne\":\"10/02/"
                "2026\",\"alignment\":\"center\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"Achat de ballons &lt;EPS&gt; &amp; "
                "filets\",\"alignment\":\"left\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"FAC-9001\",\"alignment\":\"center\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"\",\"alignment\":\"center\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"12 000\",\"alignment\":\"right\",\"columnSpan\":1,\"modifiable\":false},"
                "{\"colonne\":\"48 000\",\"alignment\":\"right\",\"columnSpan\":1,\"modifiable\":false}]"));
        QCOMPARE(QStringList({ added[QStringLiteral("accompte")].toString(),
                     added[QStringLiteral("montant_")].toString() }),
            QStringList({ "12 000", "48000" }));
        QCOMPARE(figure(after.last()[QStringLiteral("total")]), total + 48000);
        QCOMPARE(figure(after.last()[QStringLiteral("solde")]), balance - 48000);
        for (qsizetype i = 0; i + 1 < after.size(); ++i)
            QVERIFY(!after[i].contains(QStringLiteral("solde")));

        // Corrected under its id, it stays in its place.
        const QString first = rows.first()[QStringLiteral("iddepense")].toString();
        const qint64 firstAmount = rows.first()[QStringLiteral("montant_")].toString().toLongLong();
        post(QStringLiteral("enrDepense"),
            expenseFields(first, "Craies", QString::number(firstAmount + 1000), "0", "2025-09-01"));
        after = expenses();
        now = rowsOf(after);
        QCOMPARE(now.first()[QStringLiteral("iddepense")].toString(), first);
        QCOMPARE(now.first()[QStringLiteral("motif")].toString(), QStringLiteral("Craies"));
        QCOMPARE(figure(after.last()[QStringLiteral("total")]), total + 48000 + 1000);

        // A payment of the establishment's pupils adds to the balance; another's does not.
        const qint64 solde = figure(after.last()[QStringLiteral("solde")]);
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        QCOMPARE(figure(expenses().last()[QStringLiteral("solde")]), solde + 25000);
        const QJsonObject row = json(post(QStringLiteral("appComptabiliteEleves"),
            { { "params", "" }, { "idEtablissement", gsp } }))[QStringLiteral("message")][0]
                                    .toObject();
        const QString gspPupil = row[QStringLiteral("ideleve")].toString();
        const QJsonObject theirs = recap(gspPupil)[QStringLiteral("message")].toObject();
        for (const QString &fee : { "scolarite", "frais_annexes", "inscription_reinscription" })
            if (theirs[fee][QStringLiteral("reste")].toInteger() > 0) {
                const QString label = fee == QLatin1String("scolarite") ? "SCOLARITE"
                    : fee == QLatin1String("frais_annexes")             ? "FRAIS ANNEXES"
                                                                        : "INSCRIPTION / REINSCRIPTION";
                QCOMPARE(json(post(QStringLiteral("paiement"),
                             paymentFields(gspPupil, label, "1000")))[QStringLiteral("action")]
                             .toString(),
                    QStringLiteral("enrPaiementEleve"));
                break;
            }
        QCOMPARE(figure(expenses().last()[QStringLiteral("solde")]), solde + 25000);
    }

    void aRefusedExpenseChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("no date") << expenseFields("", "Craies", "5000", "0", "") << "Date incorrecte.";
        QTest::newRow("no reason") << expenseFields("", "  ", "5000")
                                   << "Le motif de la dépense est obligatoire.";
        QTest::newRow("no amount") << expenseFields("", "Craies", "") << "Montant incorrect.";
        QTest::newRow("not a whole amount") << expenseFields("", "Craies", "5 000") << "Montant incorrect.";
        QTest::newRow("advance over the amount")
            << expenseFields("", "Craies", "5000", "5001") << "Acompte incorrect.";
        QTest::newRow("unknown expense")
            << expenseFields("DEP-X", "Craies", "5000") << "Dépense introuvable.";
    }
    void aRefusedExpenseChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("enrDepense"), fields, erreur, QStringLiteral("appComptabiliteDepenses"));
    }

    // --- Stock ---

    QJsonObject stock()
    {
        return json(post(QStringLiteral("liste_articles"), {}))[QStringLiteral("message")].toObject();
    }

    Fields movementFields(const QString &movement, const QString &article, const QString &quantity,
        const QString &id, const QString &moved = QString(), const QString &n = QString())
    {
        Fields f { { "date", "2026-02-10" }, { "mvt", movement }, { "article", article }, { "qte", quantity },
            { "groupe", "" }, { "motif", movement == QLatin1String("ENTREE") ? "" : "Salle 12" },
            { "descript_ou_observation", "Remis au surveillant" } };
        if (!moved.isEmpty())
            f.append({ "id_article", moved });
        f.append({ { "id", id }, { "n", n },
            { "operation", moved.isEmpty() ? "ajout/modif" : "entree-sortie" }, { "idEtablissement", lmf } });
        return f;
    }
    // What the lines hold of an article.
    static double level(const QJsonObject &lists, const QString &article)
    {
        double total = 0;
        for (const QString &list : { "enstock", "sorties", "rebut" })
            for (const QJsonValue &line : lists[list].toArray())
                if (line[QStringLiteral("article")].toString() == article)
                    total += (list == QLatin1String("enstock") ? 1 : -1)
                        * line[QStringLiteral("quantite")].toString().section(u'/', 0, 0).toDouble();
        return total;
    }

    void stockMovements()
    {
        const QString article = QStringLiteral("Ballon de football");
        const QJsonObject before = stock();
        const double had = level(before, article);
        QVERIFY(had > 0);
        // An entry goes first among the articles in stock, with the next number.
        QCOMPARE(json(post(QStringLiteral("enrArticle"),
                     movementFields("ENTREE", article, "12", "STC1771000000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrArticle"));
        QJsonObject now = stock();
        QCOMPARE(now[QStringLiteral("enstock")].toArray().size(),
            before[QStringLiteral("enstock")].toArray().size() + 1);
        QJsonObject line = now[QStringLiteral("enstock")][0].toObject();
        QCOMPARE(line[QStringLiteral("id")].toString(), QStringLiteral("STC1771000000"));
        QCOMPARE(line[QStringLiteral("n")].toString(), QStringLiteral("101"));
        QCOMPARE(line[QStringLiteral("quantite")].toString(), QStringLiteral("12"));
        QCOMPARE(line[QStringLiteral("date")].toString(), QStringLiteral("10/02/2026"));
        QCOMPARE(level(now, article), had + 12);
        // An exit says how many of how many left.
        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, "5", "SRT1771000001"));
        now = stock();
        line = now[QStringLiteral("sorties")][0].toObject();
        QCOMPARE(line[QStringLiteral("quantite")].toString(), QStringLiteral("5/%1").arg(had + 12));
        QCOMPARE(line[QStringLiteral("html")].toString(),
            QStringLiteral("<tr><td align=\"center\">10/02/2026</td><td>Ballon de football</td><td "
                           "align=\"center\">5/%1</td>"
                           "<td>Salle 12 — Remis au surveillant</td></tr>")
                .arg(had + 12));
        // No more than the article has may leave.
        QCOMPARE(
            json(post(QStringLiteral("enrArticle"),
                movementFields("REBUT", article, QString::number(had + 8), "RBT1")))[QStringLiteral("erreur")]
                .toString(),
            QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(had + 7));
        // Corrected under its id, the exit stays in its place.
        post(QStringLiteral("enrArticle"),
            movementFields("SORTIE", article, "3", "SRT1771000001", QString(), "102"));
        now = stock();
        QCOMPARE(now[QStringLiteral("sorties")].toArray().size(),
            before[QStringLiteral("sorties")].toArray().size() + 1);
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("quantite")].toString(),
            QStringLiteral("3/%1").arg(had + 12));
        // Moved, the entry leaves the articles in stock and becomes an exit under its new id.
        post(QStringLiteral("enrArticle"),
            movementFields("SORTIE", article, "2", "SRT1771000000", "STC1771000000", "101"));
        now = stock();
        QCOMPARE(now[QStringLiteral("enstock")].toArray().size(),
            before[QStringLiteral("enstock")].toArray().size());
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("id")].toString(),
            QStringLiteral("SRT1771000000"));
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("n")].toString(), QStringLiteral("101"));
        QCOMPARE(level(now, article), had - 3 - 2);
    }

    void aRefusedMovementChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("no movement") << movementFields("", "Balai", "1", "X1") << "Mouvement inconnu.";
        QTest::newRow("no article") << movementFields("ENTREE", " ", "1", "STC1") << "Article incorrect.";
        QTest::newRow("no quantity") << movementFields("ENTREE", "Balai", "0", "STC1")
                                     << "Quantité incorrecte.";
        QTest::newRow("a quantity with letters")
            << movementFields("ENTREE", "Balai", "3kg", "STC1") << "Quantité incorrecte.";
        QTest::newRow("an unknown line moved")
            << movementFields("SORTIE", "Balai", "1", "SRT9", "STC9") << "Ligne de stock introuvable.";
    }
    void aRefusedMovementChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("enrArticle"), fields, erreur, QStringLiteral("liste_articles"));
    }

    // --- Absences ---

    QJsonObject absences(const QString &pupil)
    {
        return json(post(QStringLiteral("dossierEleveAbsences"), { { "idEleve", pupil } }));
    }
    QJsonObject classAbsences(const QString &classId)
    {
        return json(post(QStringLiteral("appEducateurAbsences"), { { "idClasse", classId } }));
    }
    static QStringList cellsOf(const QJsonValue &row)
    {
        QStringList texts;
        for (const QJsonValue &cell :
            QJsonDocument::fromJson(row[QStringLiteral("colonnes")].toString().toUtf8()).array())
            texts << cell[QStringLiteral("colonne")].toString();
        return texts;
    }
    QJsonObject classRow(const QString &classId, const QString &number)
    {
        for (const QJsonValue &row : classAbsences(classId)[QStringLiteral("message")].toArray())
            if (cellsOf(row).value(0) == number)
                return row.toObject();
        return {};
    }

    // A roll call gives each pupil marked absent an absence of the lesson, its length in
    // minutes; his file and his class's absences count it.
    void aRollCall()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QJsonObject koneBefore = absences(kone);
        QCOMPARE(koneBefore[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "3" }, { "taux", "6 h" } }));
        QVERIFY(absences(aka)[QStringLiteral("message")].toArray().isEmpty());
        const QString absents = QStringLiteral(
            "[{\"id\":\"%1\",\"nom\":\"KONÉ Aya Grâce\"},{\"id\":\"%2\",\"nom\":\"AKA Moussa\"}]")
                                    .arg(kone, aka);
        const Fields fields { { "id", "" }, { "date", "2026-02-09" }, { "classe", sixA },
            { "cours", "MTR1009-0825-2531-104" }, { "heure", "08:15" }, { "duree", "75" },
            { "absents", absents }, { "type_personne", "ELEVE" }, { "idEtablissement", lmf } };
        QCOMPARE(json(post(QStringLiteral("pointageAuCours"), fields))[QStringLiteral("action")].toString(),
            QStringLiteral("pointageAuCours"));

        const QJsonObject theirs = absences(aka);
        QCOMPARE(theirs[QStringLiteral("message")].toArray().size(), 1);
        const QJsonValue row = theirs[QStringLiteral("message")][0];
        QCOMPARE(cellsOf(row), QStringList({ "09/02/2026", "", "08:15 - 09:30", "NON", "", "" }));
        QCOMPARE(row[QStringLiteral("heure_de_cours")].toString(), QStringLiteral("08:15"));
        QCOMPARE(row[QStringLiteral("duree_de_cours")].toString(), QStringLiteral("75"));
        QCOMPARE(theirs[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "1" }, { "taux", "1.25 h" } }));
        // Hers come by date: the new one after the three of the first term.
        const QJsonArray hers = absences(kone)[QStringLiteral("message")].toArray();
        QCOMPARE(hers.size(), 4);
        QCOMPARE(cellsOf(hers[3]).value(0), QStringLiteral("09/02/2026"));
        QCOMPARE(hers[0], koneBefore[QStringLiteral("message")][0]);
        QCOMPARE(absences(kone)[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "4" }, { "taux", "7.25 h" } }));
        QCOMPARE(cellsOf(classRow(sixA, akaNumber)),
            QStringList({ akaNumber, "AKA Moussa", "6EME A", "2025-09-15 - 2026-06-30", "1", "1.25" }));
        QCOMPARE(
            cellsOf(classRow(sixA, QStringLiteral("LMF-AQK10234"))).mid(4), QStringList({ "4", "7.25" }));
        // A pupil of the class without absences has no row.
        QCOMPARE(classRow(sixA, QStringLiteral("none")), QJsonObject());
    }

    void aRefusedRollCallChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        const QString one = QStringLiteral("[{\"id\":\"%1\",\"nom\":\"AKA Moussa\"}]").arg(aka);
        QTest::newRow("no date") << Fields { { "date", "" }, { "heure", "08:00" }, { "duree", "60" },
            { "absents", one } } << "Date ou heure du cours incorrecte.";
        QTest::newRow("no time") << Fields { { "date", "2026-02-09" }, { "heure", "8h" }, { "duree", "60" },
            { "absents", one } } << "Date ou heure du cours incorrecte.";
        QTest::newRow("no length") << Fields { { "date", "2026-02-09" }, { "heure", "08:00" },
            { "duree", "" }, { "absents", one } }
                                   << "Durée du cours incorrecte.";
        QTest::newRow("an unknown pupil among them") << Fields { { "date", "2026-02-09" },
            { "heure", "08:00" }, { "duree", "60" },
            { "absents",
                QStringLiteral("[{\"id\":\"%1\",\"nom\":\"AKA Moussa\"},{\"id\":\"X\",\"nom\":\"Personne\"}]")
                    .arg(aka) } } << "Élève introuvable : Personne.";
    }
    void aRefusedRollCallChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("pointageAuCours"), fields, erreur, QStringLiteral("dossierEleveAbsences"),
            { { "idEleve", aka } });
    }

    // An absence recorded in the pupil's file, with a document, then corrected without it.
    void anAbsenceFromThePupilsFile()
    {
        const Fields fields { { "id", "" }, { "date", "2026-01-12" }, { "classe", "CLS0109-0825-2500-001" },
            { "cours", "" }, { "heure", "10:00" }, { "duree", "2" },
            { "absents", QStringLiteral("[{\"id\":\"%1\",\"nom\":\"AKA Moussa\"}]").arg(aka) },
            { "type_personne", "ELEVE" }, { "motif", "Paludisme" }, { "justifiee", "OUI" },
            { "observation", "Certificat remis" }, { "xdocuments", "[]" } };
        const QByteArray answer = postParts(QStringLiteral("enrAbsence"), fields,
            { filePart("form-data; name=\"documents\"; filename=\"../certificat médical.pdf\"", "%PDF-1.4 certificat",
                "application/pdf") });
        QCOMPARE(json(answer)[QStringLiteral("action")].toString(), QStringLiteral("enrAbsence"));

        QJsonObject theirs = absences(aka);
        const QJsonValue row = theirs[QStringLiteral("message")][0];
        QCOMPARE(cellsOf(row),
            QStringList({ "12/01/2026", "Paludisme", "10:00 - 12:00", "OUI", "certificat_m_dical.pdf",
                "Certificat remis" }));
        QCOMPARE(
            theirs[QStringLiteral("total")].toObject(), QJsonObject({ { "nbre", "1" }, { "taux", "2 h" } }));
        const QString address = row[QStringLiteral("document")][0][QStringLiteral("filename")].toString();
        QCOMPARE(address, server->baseAddress() + QStringLiteral("/medias/absences/certificat_m_dical.pdf"));
        std::unique_ptr<QNetworkReply> document(network->get(QNetworkRequest(QUrl(address))));
        QSignalSpy got(document.get(), &QNetworkReply::finished);
        QVERIFY(got.wait(20000));
        QCOMPARE(document->readAll(), QByteArray("%PDF-1.4 certificat"));

        // Corrected: an hour, the document named back as deleted.
        const QString id = row[QStringLiteral("idabsence")].toString();
        Fields again = fields;
        again[0].second = id;
        again[5].second = QStringLiteral("1");
        again[11].second = QStringLiteral("[{\"filename\":\"certificat_m_dical.pdf\",\"supprimer\":true}]");
        QCOMPARE(json(postParts(QStringLiteral("enrAbsence"), again))[QStringLiteral("action")].toString(),
            QStringLiteral("enrAbsence"));
        theirs = absences(aka);
        QCOMPARE(theirs[QStringLiteral("message")].toArray().size(), 1);
        QCOMPARE(cellsOf(theirs[QStringLiteral("message")][0]),
            QStringList({ "12/01/2026", "Paludisme", "10:00 - 11:00", "OUI", "", "Certificat remis" }));
        QCOMPARE(theirs[QStringLiteral("message")][0][QStringLiteral("idabsence")].toString(), id);
        QCOMPARE(theirs[QStringLiteral("message")][0][QStringLiteral("document")].toArray(), QJsonArray());
    }

    // Every recorded absence saved again from the pupil's file as it is changes no reply.
    void savingAnAbsenceAsItIsChangesNoReply()
    {
        int saved = 0;
        for (const QJsonValue &row : json(post(QStringLiteral("appComptabiliteEleves"),
                 { { "params", "" }, { "idEtablissement", lmf } }))[QStringLiteral("message")]
                                         .toArray()) {
            const QString pupil = row[QStringLiteral("ideleve")].toString();
            const QJsonArray rows = absences(pupil)[QStringLiteral("message")].toArray();
            if (rows.isEmpty())
                continue;
            const QString classId = QHash<QString, QString> {
                { "6EME A", "CLS0109-0825-2500-001" }, { "5EME B", "CLS0109-0825-2500-002" },
                { "4EME C", "CLS0109-0825-2500-003" }, { "3EME A", "CLS0109-0825-2500-004" },
                { "2NDE C", "CLS0109-0825-2500-005" }
            }.value(row[QStringLiteral("classe")].toString());
            const QByteArray file = post(QStringLiteral("dossierEleveAbsences"), { { "idEleve", pupil } });
            const QByteArray list = post(QStringLiteral("appEducateurAbsences"), { { "idClasse", classId } });
            QVERIFY(!classAbsences(classId)[QStringLiteral("message")].toArray().isEmpty());
            const QJsonValue last = rows.last();
            const QStringList c = cellsOf(last);
            QJsonArray named;
            for (const QJsonValue &document : last[QStringLiteral("document")].toArray())
                named.append(QJsonObject {
                    { "filename", document[QStringLiteral("filename")].toString().section(u'/', -1) },
                    { "supprimer", false } });
            const Fields fields { { "id", last[QStringLiteral("idabsence")].toString() },
                { "date",
                    QDate::fromString(c[0], QStringLiteral("dd/MM/yyyy"))
                        .toString(QStringLiteral("yyyy-MM-dd")) },
                { "heure", last[QStringLiteral("heure_de_cours")].toString() },
                { "duree", last[QStringLiteral("duree_de_cours")].toString() },
                { "absents", QStringLiteral("[{\"id\":\"%1\",\"nom\":\"\"}]").arg(pupil) }, { "motif", c[1] },
                { "justifiee", c[3] }, { "observation", c[5] },
                { "xdocuments", QString::fromUtf8(QJsonDocument(named).toJson(QJsonDocument::Compact)) } };
            QCOMPARE(
                json(postParts(QStringLiteral("enrAbsence"), fields))[QStringLiteral("action")].toString(),
                QStringLiteral("enrAbsence"));
            QVERIFY2(post(QStringLiteral("dossierEleveAbsences"), { { "idEleve", pupil } }) == file,
                qPrintable(pupil));
            QVERIFY2(post(QStringLiteral("appEducateurAbsences"), { { "idClasse", classId } }) == list,
                qPrintable(pupil));
            ++saved;
        }
        QVERIFY(saved > 15);
    }

    // --- Marks ---

    QJsonObject marksSheet(const QString &classId, const QString &period, const QString &subject)
    {
        return json(post(QStringLiteral("notesEleves"),
            { { "idClasse", classId }, { "periode", period }, { "matiere", subject } }));
    }
    QJsonObject pupilMarks(const QString &pupil, const QString &period)
    {
        return json(post(QStringLiteral("notesEleve"), { { "idEleve", pupil }, { "periode", period } }));
    }
    static QJsonObject entryOf(const QJsonObject &sheet, const QString &pupil)
    {
        for (const QJsonValue &entry : sheet[QStringLiteral("eleves")].toArray())
            if (entry[QStringLiteral("idEleve")].toString() == pupil)
                return entry.toObject();
        return {};
    }
    // The parts the teacher's mark drawer sends for these pupils' marks.
    static Fields markParts(const QString &classId, const QString &period, const QJsonObject &pupils)
    {
        return { { "eleves", QString::fromUtf8(QJsonDocument(pupils).toJson(QJsonDocument::Compact)) },
            { "enseignant", "ESG0309-0825-2514-101" }, { "classe", classId }, { "idEts", lmf },
            { "nomEtablissement", "Lycée Moderne Les Flamboyants" }, { "periode", period },
            { "anneescolaire", "2025-2026" }, { "cycle", "SECONDAIRE" }, { "storedb", "{}" } };
    }
    static QJsonObject sentMark(const QString &date, const QString &libelle, const QString &note,
        const QString &coef, const QString &subject, const QString &id = QString(),
        const QJsonArray &xdocs = {})
    {
        return { { "date", date }, { "libelle", libelle }, { "note", note }, { "sur", "20" },
            { "coef", coef }, { "appreciation", "" }, { "xdocs", xdocs }, { "docs", QJsonArray() },
            { "idnotes", id }, { "idmatiere", subject }, { "nom_matiere", "" }, { "idx_formNotes", 0 } };
    }
    static double average(const QJsonArray &marks)
    {
        double sum = 0, coefs = 0;
        for (const QJsonValue &m : marks) {
            sum += m[QStringLiteral("note")].toString().toDouble() * 20
                / m[QStringLiteral("noteSur")].toString().toDouble()
                * m[QStringLiteral("coef")].toString().toDouble();
            coefs += m[QStringLiteral("coef")].toString().toDouble();
        }
        return sum / coefs;
    }

    // A mark a teacher records shows in the class's sheet, with the pupil's new average and the
    // class's, and in the pupil's file.
    void aMarkShowsInTheSheetAndTheFile()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        const QString term = QStringLiteral("2eme TRIMESTRE");
        const QJsonObject before = marksSheet(sixA, term, math);
        const Fields french { { "idClasse", sixA }, { "periode", term },
            { "matiere", "MTR1009-0825-2531-101" } };
        const QByteArray frenchSheet = post(QStringLiteral("notesEleves"), french);
        const QJsonArray had
            = entryOf(before, aka)[QStringLiteral("notes")][0][QStringLiteral("notation")].toArray();
        QCOMPARE(had.size(), 2);
        const QJsonObject answer = json(postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka,
                    QJsonObject { { "eleve", aka }, { "nomeleve", "AKA Moussa" },
                        { "notes",
                            QJsonArray { sentMark("2026-02-12", "DEVOIR", "14.5", "2", math) } } } } })));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrNote"));

        const QJsonObject after = marksSheet(sixA, term, math);
        const QJsonObject entry = entryOf(after, aka);
        const QJsonArray marks = entry[QStringLiteral("notes")][0][QStringLiteral("notation")].toArray();
        QCOMPARE(marks.size(), 3);
        QCOMPARE(marks[0], had[0]);
        QJsonObject added = marks[2].toObject();
        QVERIFY(QRegularExpression(QStringLiteral("^NTE\\d{6}$"))
                    .match(added.take(QStringLiteral("idnotes")).toString())
                    .hasMatch());
        QCOMPARE(added,
            QJsonObject({ { "date", "12/02/2026" }, { "libelle", "DEVOIR" }, { "abvt", "D3" },
                { "note", "14.50" }, { "noteSur", "20" }, { "coef", "2" }, { "nom_matiere", "Mathématiques" },
                { "idmatiere", math }, { "periode", term } }));
        const QString expected = QString::number(average(marks), 'f', 3).chopped(1);
        QCOMPARE(entry[QStringLiteral("moyenne")].toString(), expected);
        QVERIFY(entry[QStringLiteral("moyenne")] != entryOf(before, aka)[QStringLiteral("moyenne")]);
        double sum = 0;
        int n = 0;
        for (const QJsonValue &e : after[QStringLiteral("eleves")].toArray())
            if (!e[QStringLiteral("moyenne")].toString().isEmpty()) {
                sum += e[QStringLiteral("moyenne")].toString().toDouble();
                ++n;
            }
        QCOMPARE(
            after[QStringLiteral("moyenne_genele")].toString(), QString::number(sum / n, 'f', 3).chopped(1));
        // Other subjects' sheets are as they were.
        QCOMPARE(post(QStringLiteral("notesEleves"), french), frenchSheet);

        const QJsonArray file = pupilMarks(aka, term)[QStringLiteral("message")].toArray();
        QCOMPARE(file.size(), 8);
        QCOMPARE(file[3][QStringLiteral("matiere")].toString(), QStringLiteral("MATHÉMATIQUES"));
        QCOMPARE(file[3][QStringLiteral("notes")][0][QStringLiteral("notation")][2].toObject(),
            QJsonObject({ { "abvt", "D3" }, { "note", "14.50" }, { "noteSur", "20" }, { "coef", "2" },
                { "date", "12/02/2026" } }));

        // Corrected under its id, the mark keeps its place and its name.
        const QString id = marks[2][QStringLiteral("idnotes")].toString();
        postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka,
                    QJsonObject { { "notes",
                        QJsonArray { sentMark("2026-02-12", "DEVOIR", "9", "2", math, id) } } } } }));
        const QJsonArray corrected = entryOf(
            marksSheet(sixA, term, math), aka)[QStringLiteral("notes")][0][QStringLiteral("notation")]
                                         .toArray();
        QCOMPARE(corrected.size(), 3);
        QCOMPARE(corrected[2][QStringLiteral("note")].toString(), QStringLiteral("9.00"));
        QCOMPARE(corrected[2][QStringLiteral("abvt")].toString(), QStringLiteral("D3"));
    }

    // A period without marks yet: the first one makes its sheet, the class's pupils without
    // marks beside the one who has it; a primary class's sheet holds every subject.
    void theFirstMarksOfAPeriod_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("sheetSubject"); // the sheet's subject field
        QTest::addColumn<int>("block"); // the block the mark goes in
        QTest::newRow("secondary") << "CLS0109-0825-2500-001"
                                   << "3eme TRIMESTRE"
                                   << "MTR1009-0825-2531-104"
                                   << "MTR1009-0825-2531-104" << 0;
        QTest::newRow("primary") << "CLS0109-0825-2500-006"
                                 << "JANVIER"
                                 << "MTR1009-0825-2531-004"
                                 << "" << 3;
    }
    void theFirstMarksOfAPeriod()
    {
        QFETCH(QString, classId);
        QFETCH(QString, period);
        QFETCH(QString, subject);
        QFETCH(QString, sheetSubject);
        QFETCH(int, block);
        const QJsonArray roster = json(
            post(QStringLiteral("maliste_de_classe"), { { "idClasse", classId } }))[QStringLiteral("eleves")]
                                      .toArray();
        const QString first = roster[0][QStringLiteral("idEleve")].toString();
        postParts(QStringLiteral("enrNote"),
            markParts(classId, period,
                { { first,
                    QJsonObject { { "notes",
                        QJsonArray { sentMark("2026-01-20", "INTERROGATION", "16", "1", subject) } } } } }));
        const QJsonObject sheet = marksSheet(classId, period, sheetSubject);
        const QJsonArray pupils = sheet[QStringLiteral("eleves")].toArray();
        QCOMPARE(pupils.size(), roster.size());
        QCOMPARE(pupils[0][QStringLiteral("nom")], roster[0][QStringLiteral("nom")]);
        QCOMPARE(pupils[0][QStringLiteral("moyenne")].toString(), QStringLiteral("16.00"));
        QCOMPARE(
            pupils[0][QStringLiteral("notes")][block][QStringLiteral("notation")][0][QStringLiteral("abvt")]
                .toString(),
            QStringLiteral("I1"));
        QCOMPARE(pupils[1][QStringLiteral("moyenne")].toString(), QString());
        QCOMPARE(
            pupils[1][QStringLiteral("notes")][block][QStringLiteral("notation")].toArray(), QJsonArray());
        QCOMPARE(sheet[QStringLiteral("moyenne_genele")].toString(), QStringLiteral("16.00"));
        const QJsonArray file = pupilMarks(first, period)[QStringLiteral("message")].toArray();
        QCOMPARE(file[block == 0 ? 3 : block][QStringLiteral("notes")][0][QStringLiteral("notation")][0]
                     [QStringLiteral("note")]
                         .toString(),
            QStringLiteral("16.00"));
        QCOMPARE(file[0][QStringLiteral("notes")][0][QStringLiteral("decoupage")].toString(), period);
    }

    void refusedMarksChangeNothing_data()
    {
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        QTest::addColumn<Fields>("parts");
        QTest::addColumn<QString>("erreur");
        const auto one = [&](const QJsonObject &mark, const QString &pupil = aka,
                             const QString &classId = QStringLiteral("CLS0109-0825-2500-001")) {
            return markParts(
                classId, "2eme TRIMESTRE", { { pupil, QJsonObject { { "notes", QJsonArray { mark } } } } });
        };
        QTest::newRow("over 20") << one(sentMark("2026-02-12", "DEVOIR", "21", "2", math))
                                 << "Note incorrecte pour AKA Moussa.";
        QTest::newRow("letters") << one(sentMark("2026-02-12", "DEVOIR", "12abc", "2", math))
                                 << "Note incorrecte pour AKA Moussa.";
        QTest::newRow("no date") << one(sentMark("", "DEVOIR", "12", "2", math))
                                 << "Note incorrecte pour AKA Moussa.";
        QTest::newRow("no coefficient")
            << one(sentMark("2026-02-12", "DEVOIR", "12", "", math)) << "Note incorrecte pour AKA Moussa.";
        QTest::newRow("a subject of another cycle")
            << one(sentMark("2026-02-12", "DEVOIR", "12", "2", "MTR1009-0825-2531-001"))
            << "Matière inconnue de la classe.";
        QTest::newRow("a pupil of another class") << one(sentMark("2026-02-12", "DEVOIR", "12", "2", math),
            aka, "CLS0109-0825-2500-002") << "Élève introuvable dans la classe.";
        QTest::newRow("a locked period") << one(sentMark("2026-02-12", "DEVOIR", "12", "2", math), aka,
            "CLS0109-0825-2500-005") << "Les notes du 1er TRIMESTRE de la classe 2NDE C sont verrouillées.";
    }
    void refusedMarksChangeNothing()
    {
        QFETCH(Fields, parts);
        QFETCH(QString, erreur);
        const QByteArray sheet = post(QStringLiteral("notesEleves"),
            { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "2eme TRIMESTRE" },
                { "matiere", "MTR1009-0825-2531-104" } });
        const QByteArray file
            = post(QStringLiteral("notesEleve"), { { "idEleve", aka }, { "periode", "2eme TRIMESTRE" } });
        const QJsonObject answer = json(postParts(QStringLiteral("enrNote"), parts));
        QCOMPARE(answer[QStringLiteral("erreur")].toString() + answer[QStringLiteral("verrou")].toString(),
            erreur);
        QCOMPARE(post(QStringLiteral("notesEleves"),
                     { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "2eme TRIMESTRE" },
                         { "matiere", "MTR1009-0825-2531-104" } }),
            sheet);
        QCOMPARE(post(QStringLiteral("notesEleve"), { { "idEleve", aka }, { "periode", "2eme TRIMESTRE" } }),
            file);
    }

    // Every sheet: its first pupil's marks saved again as they are change neither the sheet nor
    // his file (copies named back stay).
    void savingMarksAsTheyAreChangesNoReply()
    {
        QFile variants(demo + QStringLiteral("/notesEleves.selon.json"));
        QVERIFY(variants.open(QIODevice::ReadOnly));
        const QJsonObject sheets
            = QJsonDocument::fromJson(variants.readAll())[QStringLiteral("reponses")].toObject();
        QVERIFY(sheets.size() > 80);
        for (auto it = sheets.begin(); it != sheets.end(); ++it) {
            const QStringList key = it.key().split(u'|');
            if (key[0] == QLatin1String("CLS0109-0825-2500-005"))
                continue; // its first term is locked
            const QJsonObject entry = it.value()[QStringLiteral("eleves")][0].toObject();
            const QString pupil = entry[QStringLiteral("idEleve")].toString();
            QJsonArray marks;
            for (const QJsonValue &block : entry[QStringLiteral("notes")].toArray())
                for (const QJsonValue &m : block[QStringLiteral("notation")].toArray()) {
                    QJsonArray xdocs;
                    for (const QJsonValue &copy : m[QStringLiteral("fcopies")].toArray())
                        xdocs.append(QJsonObject {
                            { "filename", copy[QStringLiteral("filename")].toString().section(u'/', -1) },
                            { "supprimer", false } });
                    marks.append(sentMark(
                        QDate::fromString(m[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy"))
                            .toString(Qt::ISODate),
                        m[QStringLiteral("libelle")].toString(), m[QStringLiteral("note")].toString(),
                        m[QStringLiteral("coef")].toString(), m[QStringLiteral("idmatiere")].toString(),
                        m[QStringLiteral("idnotes")].toString(), xdocs));
                }
            QVERIFY(!marks.isEmpty());
            const QByteArray sheet = post(QStringLiteral("notesEleves"),
                { { "idClasse", key[0] }, { "periode", key[1] }, { "matiere", key[2] } });
            const QByteArray file
                = post(QStringLiteral("notesEleve"), { { "idEleve", pupil }, { "periode", key[1] } });
            QCOMPARE(json(postParts(QStringLiteral("enrNote"),
                         markParts(key[0], key[1],
                             { { pupil, QJsonObject { { "notes", marks } } } })))[QStringLiteral("action")]
                         .toString(),
                QStringLiteral("enrNote"));
            QVERIFY2(post(QStringLiteral("notesEleves"),
                         { { "idClasse", key[0] }, { "periode", key[1] }, { "matiere", key[2] } })
                    == sheet,
                qPrintable(it.key()));
            QVERIFY2(
                post(QStringLiteral("notesEleve"), { { "idEleve", pupil }, { "periode", key[1] } }) == file,
                qPrintable(it.key()));
        }
    }

    // --- Pupils ---

    static Fields pupilParts(const QString &id, const QString &surname, const QString &given,
        const QString &sex, const QString &status, const QString &classId, const QString &number = QString(),
        const QString &parents = QString(), const QString &phone = QString())
    {
        return { { "photo", "" }, { "matricule", number }, { "nom", surname }, { "prenom", given },
            { "sexe", sex }, { "datenaiss", "2013-03-05" }, { "lieunaiss", "BOUAKÉ" }, { "docnaiss", "" },
            { "sprefecture", "" }, { "delivre_le", "" }, { "delivre_a", "" }, { "xfichiers", "[]" },
            { "fichiers", "[]" }, { "parents", parents }, { "tel", phone }, { "engagement", "OUI" },
            { "redoublant", "false" }, { "classe", classId }, { "statut", status }, { "handicap", "" },
            { "id", id }, { "anneeScolaire", "2025-2026" }, { "idEtablissement", lmf }, { "storedb", "{}" } };
    }
    QJsonObject roster(const QString &classId, const QString &name)
    {
        return json(post(QStringLiteral("appEducateurEleves"),
            { { "params",
                QStringLiteral("{\"idclasse\":\"%1\",\"classe\":\"%2\",\"filtre\":{}}")
                    .arg(classId, name) } }));
    }

    // A pupil enrolled from his form shows in his class's roster and roll call, his file, the
    // fee list and the accounting drawer with the fees the schedule gives his level and status,
    // and in his class's marks sheets, where he may be given marks and pay.
    void aNewPupilShowsInEveryList()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QJsonObject before = roster(sixA, "6EME A");
        const QString parents = QStringLiteral(
            "{\"pere\":{\"nom\":\"KONAN YAO JEAN\",\"profession\":\"INSTITUTEUR\",\"domicile\":\"BOUAKÉ\","
            "\"tel\":\"07 07 12 34 56\"},\"mere\":{},\"tuteur\":{}}");
        Fields parts = pupilParts("ELV-KONAN-01", "KONAN", "Aïcha <Élodie>", "FEMININ", "AFFECTE(E)", sixA,
            "", parents, "07 07 12 34 56");
        const QJsonObject answer = json(postParts(QStringLiteral("enrEleve"), parts));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrEleve"));
        QCOMPARE(answer[QStringLiteral("newID")].toString(), QStringLiteral("ELV-KONAN-01"));
        const QString id = QStringLiteral("ELV-KONAN-01");

        const QJsonObject after = roster(sixA, "6EME A");
        const QJsonArray rows = after[QStringLiteral("message")].toArray();
        QCOMPARE(rows.size(), before[QStringLiteral("message")].toArray().size() + 1);
        const QJsonObject row = rows.last().toObject();
        const QString number = row[QStringLiteral("matricule")].toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^LMF-INS\\d{5}$")).match(number).hasMatch(),
            qPrintable(number));
        QCOMPARE(cellsOf(row),
            QStringList({ number, "KONAN Aïcha &lt;Élodie&gt;", "FEMININ", "AFFECTE(E)", "6EME A",
                "M. KONAN Yao Jean (07 07 12 34 56)" }));
        QCOMPARE(after[QStringLiteral("filles")].toInt(), before[QStringLiteral("filles")].toInt() + 1);
        QCOMPARE(after[QStringLiteral("garssons")], before[QStringLiteral("garssons")]);

        const QJsonObject record = json(
            post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } }))[QStringLiteral("message")]
                                       .toObject();
        QCOMPARE(record[QStringLiteral("prenom")].toString(), QStringLiteral("Aïcha <Élodie>"));
        QCOMPARE(record[QStringLiteral("datenaiss")].toString(), QStringLiteral("05/03/2013"));
        QCOMPARE(record[QStringLiteral("classe")].toString(), QStringLiteral("6EME A"));
        QCOMPARE(record[QStringLiteral("parents")][QStringLiteral("mere")].toObject(),
            QJsonObject({ { "nom", "" }, { "profession", "" }, { "domicile", "" }, { "tel", "" } }));

        QCOMPARE(json(post(
                     QStringLiteral("maliste_de_classe"), { { "idClasse", sixA } }))[QStringLiteral("eleves")]
                     .toArray()
                     .last()
                     .toObject(),
            QJsonObject({ { "idEleve", id }, { "nom", "KONAN Aïcha <Élodie>" }, { "sexe", "F" },
                { "presence", false } }));
        QCOMPARE(absences(id)[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "0" }, { "taux", "0 h" } }));

        // Accounting: 6EME, AFFECTE(E): registration 25 000, schooling 75 000, extra fees 15 000.
        const QJsonObject list = json(
            post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }));
        QCOMPARE(list[QStringLiteral("nbr_inscrits")].toString(),
            QString::number(list[QStringLiteral("message")].toArray().size()));
        QCOMPARE(cellsOf(feeListRow(id)),
            QStringList({ "<b>KONAN Aïcha &lt;Élodie&gt;</b><br><small>" + number + "</small>", "6EME A",
                "<b>INSCRIPTION / REINSCRIPTION</b> : versé 0 / reste <font color=\"darkred\">25 "
                "000</font><br>"
                "<b>SCOLARITE</b> : versé 0 / reste <font color=\"darkred\">75 000</font><br>"
                "<b>FRAIS ANNEXES</b> : versé 0 / reste <font color=\"darkred\">15 000</font>" }));
        const QList<QByteArray> fees = feeReplies(id, number, lmf);
        for (int i : { 1, 2 }) {
            const QJsonObject held = json(fees[i])[QStringLiteral("message")].toObject();
            QCOMPARE(held[QStringLiteral("nom")].toString() + held[QStringLiteral("tel")].toString(),
                QStringLiteral("KONAN07 07 12 34 56"));
            QCOMPARE(
                held[QStringLiteral("recap_paiement")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                    .toInteger(),
                75000);
            QCOMPARE(
                held[QStringLiteral("recap_paiement")][QStringLiteral("cantine")][QStringLiteral("reste")]
                    .toInteger(),
                0);
        }
        QCOMPARE(json(fees[4])[QStringLiteral("totaux")].toArray(),
            QJsonArray({ QJsonObject { { "inscription", "0" }, { "reste", "25 000" } },
                QJsonObject { { "scolarite", "0" }, { "reste", "75 000" } } }));
        QCOMPARE(json(post(QStringLiteral("paiement"),
                     paymentFields(id, "INSCRIPTION / REINSCRIPTION", "25000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrPaiementEleve"));
        QVERIFY(feeListRow(id)[QStringLiteral("colonnes")].toString().contains(
            QStringLiteral("<b>INSCRIPTION / REINSCRIPTION</b> : versé 25 000 / reste <font "
                           "color=\\\"darkgreen\\\">0</font>")));

        // Marks: a line in the sheets of his class, and his own.
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        QCOMPARE(entryOf(marksSheet(sixA, "1er TRIMESTRE", math), id)[QStringLiteral("moyenne")].toString(),
            QString());
        QCOMPARE(pupilMarks(id, "1er TRIMESTRE")[QStringLiteral("message")].toArray().size(), 8);
        postParts(QStringLiteral("enrNote"),
            markParts(sixA, "1er TRIMESTRE",
                { { id,
                    QJsonObject {
                        { "notes", QJsonArray { sentMark("2025-12-01", "DEVOIR", "13", "2", math) } } } } }));
        QCOMPARE(entryOf(marksSheet(sixA, "1er TRIMESTRE", math), id)[QStringLiteral("moyenne")].toString(),
            QStringLiteral("13.00"));
    }

    // The quick registration sends no id of the server's, no number and no parents: the
    // server gives them.
    void aPupilWithoutIdOrNumber()
    {
        const QString cp1 = QStringLiteral("CLS0109-0825-2500-006");
        const QJsonObject answer = json(postParts(
            QStringLiteral("enrEleve"), pupilParts("", "ZADI", "Luc", "MASCULIN", "NON AFFECTE(E)", cp1)));
        const QString id = answer[QStringLiteral("newID")].toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^ELV\\d{2}10-0925-2600-\\d{3}$")).match(id).hasMatch(),
            qPrintable(id));
        const QJsonObject row = feeListRow(id, gsp);
        QVERIFY(row[QStringLiteral("matricule")].toString().startsWith(QStringLiteral("GSP-INS")));
        QCOMPARE(
            json(post(QStringLiteral("appEducateurEleve"),
                { { "id_eleve", id } }))[QStringLiteral("message")][QStringLiteral("personne_a_contatcer")]
                .toString(),
            QString());
        // A second one gets another id and another number.
        const QString other = json(postParts(QStringLiteral("enrEleve"),
            pupilParts("", "ZADI", "Marc", "MASCULIN", "NON AFFECTE(E)", cp1)))[QStringLiteral("newID")]
                                  .toString();
        QVERIFY(other != id);
        QVERIFY(feeListRow(other, gsp)[QStringLiteral("matricule")] != row[QStringLiteral("matricule")]);
    }

    void aRefusedPupilChangesNothing_data()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        QTest::addColumn<Fields>("parts");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("no surname") << pupilParts("", " ", "Luc", "MASCULIN", "AFFECTE(E)", sixA)
                                    << "Le nom et les prénoms de l'élève sont obligatoires.";
        QTest::newRow("no sex") << pupilParts("", "ZADI", "Luc", "", "AFFECTE(E)", sixA)
                                << "Le sexe de l'élève est obligatoire.";
        QTest::newRow("no class") << pupilParts("", "ZADI", "Luc", "MASCULIN", "AFFECTE(E)", "")
                                  << "Classe introuvable.";
        QTest::newRow("no status") << pupilParts("", "ZADI", "Luc", "MASCULIN", "BOURSIER", sixA)
                                   << "Statut de l'élève incorrect.";
        QTest::newRow("another pupil's number") << pupilParts("", "ZADI", "Luc", "MASCULIN", "AFFECTE(E)",
            sixA, "LMF-AQK10234") << "Le matricule LMF-AQK10234 est déjà celui d'un autre élève.";
        QTest::newRow("another class")
            << pupilParts(aka, "AKA", "Moussa", "MASCULIN", "AFFECTE(E)", "CLS0109-0825-2500-002", akaNumber)
            << "Le changement de classe d'un élève inscrit n'est pas possible ici.";
    }
    void aRefusedPupilChangesNothing()
    {
        QFETCH(Fields, parts);
        QFETCH(QString, erreur);
        const QByteArray list
            = post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } });
        const QByteArray sixA = post(QStringLiteral("appEducateurEleves"),
            { { "params", "{\"idclasse\":\"CLS0109-0825-2500-001\",\"classe\":\"6EME A\",\"filtre\":{}}" } });
        QCOMPARE(
            json(postParts(QStringLiteral("enrEleve"), parts))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(
            post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }),
            list);
        QCOMPARE(post(QStringLiteral("appEducateurEleves"),
                     { { "params",
                         "{\"idclasse\":\"CLS0109-0825-2500-001\",\"classe\":\"6EME A\",\"filtre\":{}}" } }),
            sixA);
    }

    // A known pupil's record corrected: his name where it shows, his new number (the old one no
    // longer finds him), and his status's fees.
    void aPupilCorrected()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QJsonObject parents = json(post(QStringLiteral("appEducateurEleve"),
            { { "id_eleve", aka } }))[QStringLiteral("message")][QStringLiteral("parents")]
                                        .toObject();
        postParts(QStringLiteral("enrEleve"),
            pupilParts(aka, "AKA", "Moussa Junior", "MASCULIN", "NON AFFECTE(E)", sixA, "LMF-DRL10275",
                QString::fromUtf8(QJsonDocument(parents).toJson(QJsonDocument::Compact))));
        QCOMPARE(cellsOf(feeListRow(aka)).value(0),
            QStringLiteral("<b>AKA Moussa Junior</b><br><small>LMF-DRL10275</small>"));
        // NON AFFECTE(E) pays 150 000 of schooling.
        QVERIFY(feeListRow(aka)[QStringLiteral("colonnes")].toString().contains(
            QStringLiteral("<b>SCOLARITE</b> : versé 0 / reste <font color=\\\"darkred\\\">150 000</font>")));
        QCOMPARE(recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                     .toInteger(),
            150000);
        QCOMPARE(
            json(post(QStringLiteral("appComptabiliteEleve"),
                { { "idEleve", "" },
                    { "matricule", "LMF-DRL10275" } }))[QStringLiteral("message")][QStringLiteral("statut")]
                .toString(),
            QStringLiteral("NON AFFECTE(E)"));
        QVERIFY(json(post(QStringLiteral("appComptabiliteEleve"),
                    { { "idEleve", "" },
                        { "matricule", akaNumber } }))[QStringLiteral("message")][QStringLiteral("ideleve")]
                    .toString()
            != aka);
        const QJsonArray rows = roster(sixA, "6EME A")[QStringLiteral("message")].toArray();
        QCOMPARE(rows[1][QStringLiteral("prenom")].toString(), QStringLiteral("Moussa Junior"));
        QCOMPARE(
            entryOf(marksSheet(sixA, "1er TRIMESTRE", "MTR1009-0825-2531-104"), aka)[QStringLiteral("nom")]
                .toString(),
            QStringLiteral("AKA Moussa Junior"));
    }

    // Every pupil's record saved again from his form as it is changes no reply.
    void savingAPupilAsHeIsChangesNoReply()
    {
        for (const QString &classId :
            { QStringLiteral("CLS0109-0825-2500-001"), QStringLiteral("CLS0109-0825-2500-008") }) {
            const QString name = classId.endsWith(u'1') ? QStringLiteral("6EME A") : QStringLiteral("CM1 A");
            const QString establishment = classId.endsWith(u'1') ? lmf : gsp;
            for (const QJsonValue &row : roster(classId, name)[QStringLiteral("message")].toArray()) {
                const QString id = row[QStringLiteral("ideleve")].toString();
                const QString number = row[QStringLiteral("matricule")].toString();
                const QJsonObject record = json(post(
                    QStringLiteral("appEducateurEleve"), { { "id_eleve", id } }))[QStringLiteral("message")]
                                               .toObject();
                const QString phone = json(feeReplies(
                    id, number, establishment)[1])[QStringLiteral("message")][QStringLiteral("tel")]
                                          .toString();
                QJsonArray named;
                for (const QJsonValue &document : record[QStringLiteral("fichiers")].toArray())
                    named.append(QJsonObject {
                        { "filename", document[QStringLiteral("filename")].toString().section(u'/', -1) },
                        { "supprimer", false } });
                Fields parts = pupilParts(id, record[QStringLiteral("nom")].toString(),
                    record[QStringLiteral("prenom")].toString(), record[QStringLiteral("sexe")].toString(),
                    record[QStringLiteral("statut")].toString(), classId, number,
                    QString::fromUtf8(QJsonDocument(record[QStringLiteral("parents")].toObject())
                                          .toJson(QJsonDocument::Compact)),
                    phone);
                for (auto &[key, value] : parts) {
                    if (record.contains(key) && record[key].isString() && key != QLatin1String("classe"))
                        value = record[key].toString();
                    if (key == QLatin1String("redoublant"))
                        value = record[key].toBool() ? QStringLiteral("true") : QStringLiteral("false");
                    if (key == QLatin1String("xfichiers"))
                        value = QString::fromUtf8(QJsonDocument(named).toJson(QJsonDocument::Compact));
                }
                const QList<QByteArray> before = feeReplies(id, number, establishment)
                    << post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } })
                    << post(QStringLiteral("appEducateurEleves"),
                           { { "params",
                               QStringLiteral("{\"idclasse\":\"%1\",\"classe\":\"%2\",\"filtre\":{}}")
                                   .arg(classId, name) } })
                    << post(QStringLiteral("maliste_de_classe"), { { "idClasse", classId } });
                QCOMPARE(
                    json(postParts(QStringLiteral("enrEleve"), parts))[QStringLiteral("newID")].toString(),
                    id);
                const QList<QByteArray> after = feeReplies(id, number, establishment)
                    << post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } })
                    << post(QStringLiteral("appEducateurEleves"),
                           { { "params",
                               QStringLiteral("{\"idclasse\":\"%1\",\"classe\":\"%2\",\"filtre\":{}}")
                                   .arg(classId, name) } })
                    << post(QStringLiteral("maliste_de_classe"), { { "idClasse", classId } });
                for (int i = 0; i < before.size(); ++i)
                    QVERIFY2(after[i] == before[i],
                        qPrintable(QStringLiteral("%1, reply %2:\n%3\n%4")
                                       .arg(id)
                                       .arg(i)
                                       .arg(QString::fromUtf8(before[i].left(600)),
                                           QString::fromUtf8(after[i].left(600)))));
            }
        }
    }

    // --- Messages ---

    QJsonArray conversation(const QString &parent)
    {
        return json(
            post(QStringLiteral("tous_mes_messages"), { { "id", parent } }))[QStringLiteral("message")]
            .toArray();
    }

    // A text to two parents joins both conversations; the first answers it: a notice is pushed,
    // the answer is fetched by its id and joins his conversation.
    void aMessageAndItsAnswer()
    {
        school->setParentsAnswerAfter(50);
        QWebSocket channel;
        QSignalSpy connected(&channel, &QWebSocket::connected);
        QSignalSpy pushed(&channel, &QWebSocket::binaryMessageReceived);
        channel.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/").arg(server->port())));
        QVERIFY(connected.wait(10000));
        const qsizetype first = conversation(QStringLiteral("PAR-001")).size();
        const qsizetype second = conversation(QStringLiteral("PAR-002")).size();
        const QJsonObject answer = json(post(QStringLiteral("tchat"),
            { { "date", "2026-02-10 09:00" }, { "expediteur", lmf }, { "destinataire", "PAR-001,PAR-002" },
                { "message", "La réunion est à 9 h." }, { "fichier_joint", "" },
                { "idEtablissement", lmf } }));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("tchat"));
        QCOMPARE(answer[QStringLiteral("message")].toString(), QStringLiteral("Message envoyé."));
        const QString id = answer[QStringLiteral("id_message")].toString();
        QVERIFY(!id.isEmpty());
        for (const auto &[parent, before] : { std::pair { QStringLiteral("PAR-001"), first },
                 std::pair { QStringLiteral("PAR-002"), second } }) {
            const QJsonArray messages = conversation(parent);
            QCOMPARE(messages.size(), before + 1);
            QJsonObject sent = messages.last().toObject();
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}$"))
                        .match(sent.take(QStringLiteral("date")).toString())
                        .hasMatch());
            QCOMPARE(sent,
                QJsonObject({ { "id", id }, { "message", "La réunion est à 9 h." }, { "nom", "Secrétariat" },
                    { "photo", "" }, { "fichier", "" }, { "expediteur", lmf }, { "destinataire", parent },
                    { "etat_envoi", "ENVOYE" } }));
        }

        QVERIFY(pushed.wait(10000));
        const QJsonObject notice = json(pushed.first().first().toByteArray());
        QCOMPARE(notice[QStringLiteral("action")].toString(), QStringLiteral("newMSG"));
        QCOMPARE(notice[QStringLiteral("expediteur")].toString(), QStringLiteral("PAR-001"));
        const QJsonObject fetched = json(post(QStringLiteral("newMessage"),
            { { "idMessage", notice[QStringLiteral("id_message")].toString() } }));
        QCOMPARE(fetched[QStringLiteral("action")].toString(), QStringLiteral("newMessage"));
        QCOMPARE(fetched[QStringLiteral("message")][QStringLiteral("message")].toString(),
            QStringLiteral("Merci, c'est bien noté."));
        QCOMPARE(fetched[QStringLiteral("message")][QStringLiteral("nom")].toString(),
            QStringLiteral("KONÉ ADAMA"));
        QCOMPARE(conversation(QStringLiteral("PAR-001")).last().toObject(),
            fetched[QStringLiteral("message")].toObject());
        QCOMPARE(conversation(QStringLiteral("PAR-002")).size(), second + 1);
        QCOMPARE(json(post(QStringLiteral("newMessage"),
                     { { "idMessage", "DEMO-REP-X" } }))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Message introuvable."));
    }

    // A file sent is kept by the server and named in the conversation by its address.
    void aFileToParents()
    {
        const QJsonObject answer = json(postParts(QStringLiteral("tchat_file"),
            { { "date", "2026-02-10 09:00" }, { "expediteur", lmf }, { "destinataire", "PAR-003" },
                { "message", "emploi_du_temps_6A.pdf<br>PDF - 1 KiB" } },
            { filePart("form-data; name=\"fichier_joint\"; filename=\"emploi_du_temps_6A.pdf\"",
                "%PDF-1.4 emploi du temps") }));
        QCOMPARE(answer[QStringLiteral("message")].toString(), QStringLiteral("Fichier envoyé."));
        const QString address
            = server->baseAddress() + QStringLiteral("/medias/messagerie/envoyes/emploi_du_temps_6A.pdf");
        QCOMPARE(answer[QStringLiteral("fichier")].toString(), address);
        QCOMPARE(
            conversation(QStringLiteral("PAR-003")).last()[QStringLiteral("fichier")].toString(), address);
        std::unique_ptr<QNetworkReply> document(network->get(QNetworkRequest(QUrl(address))));
        QSignalSpy got(document.get(), &QNetworkReply::finished);
        QVERIFY(got.wait(20000));
        QCOMPARE(document->readAll(), QByteArray("%PDF-1.4 emploi du temps"));
    }

    // What one demo server keeps is its own: a server started afresh serves the folder.
    void aRestartServesTheFolderAsItIs()
    {
        const QList<QByteArray> before = feeReplies(aka, akaNumber, lmf);
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        QVERIFY(feeReplies(aka, akaNumber, lmf) != before);
        delete server;
        server = new FakeServer(this);
        QVERIFY(server->start());
        school = new DemoState(*server, demo);
        QCOMPARE(feeReplies(aka, akaNumber, lmf), before);
    }
};

QTEST_MAIN(TestDemoState)

#include "tst_demostate.moc"
