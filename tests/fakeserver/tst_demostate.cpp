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
#include <memory>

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
    reader.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-") });
    if (!reader.waitForStarted())
        return QStringLiteral("(pdftotext missing)");
    reader.write(pdf);
    reader.closeWriteChannel();
    reader.waitForFinished(20000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The payment fields the accounting drawer sends.
Fields paymentFields(const QString &pupil, const QString &fee, const QString &amount, const QString &id = QString(),
    const QString &date = QStringLiteral("2025-11-15"))
{
    return { { QStringLiteral("datepaiement"), date }, { QStringLiteral("payer"), fee }, { QStringLiteral("somme_verse"), amount },
        { QStringLiteral("modalites"), QStringLiteral("[]") }, { QStringLiteral("idEleve"), pupil }, { QStringLiteral("id"), id },
        { QStringLiteral("idEtablissement"), lmf }, { QStringLiteral("nomEtablissement"), QStringLiteral("Lycée Moderne Les Flamboyants") },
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
        std::unique_ptr<QNetworkReply> reply(network->post(request, query.toString(QUrl::FullyEncoded).toUtf8()));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(20000);
        return reply->readAll();
    }

    QByteArray postParts(const QString &endpoint, const Fields &parts)
    {
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        for (const auto &[name, value] : parts) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
            part.setBody(value.toUtf8());
            multi->append(part);
        }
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
        return { post(QStringLiteral("appComptabiliteRPaiementEleve"), { { QStringLiteral("idEleve"), pupil } }),
            post(QStringLiteral("appComptabiliteEleve"),
                { { QStringLiteral("idEleve"), pupil }, { QStringLiteral("classe"), QString() }, { QStringLiteral("matricule"), QString() } }),
            post(QStringLiteral("appComptabiliteEleve"),
                { { QStringLiteral("idEleve"), QString() }, { QStringLiteral("classe"), QString() }, { QStringLiteral("matricule"), number } }),
            post(QStringLiteral("appComptabiliteEleves"),
                { { QStringLiteral("params"), QString() }, { QStringLiteral("eleve"), QString() },
                    { QStringLiteral("idEtablissement"), establishment } }),
            post(QStringLiteral("appEducateurPaieEleve"), { { QStringLiteral("id_eleve"), pupil } }) };
    }

    QJsonObject feeListRow(const QString &pupil, const QString &establishment = lmf)
    {
        const QJsonObject list = json(post(QStringLiteral("appComptabiliteEleves"),
            { { QStringLiteral("params"), QString() }, { QStringLiteral("idEtablissement"), establishment } }));
        for (const QJsonValue &row : list[QStringLiteral("message")].toArray())
            if (row[QStringLiteral("ideleve")].toString() == pupil)
                return row.toObject();
        return {};
    }

    QJsonObject recap(const QString &pupil)
    {
        return json(post(QStringLiteral("appComptabiliteRPaiementEleve"), { { QStringLiteral("idEleve"), pupil } }));
    }

private slots:
    void initTestCase() { QVERIFY(FakeServer::trustAuthority()); }

    void init()
    {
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
        QTest::newRow("recap, unknown pupil") << "appComptabiliteRPaiementEleve" << Fields { { "idEleve", "X" } };
        QTest::newRow("drawer by number") << "appComptabiliteEleve" << Fields { { "idEleve", "" }, { "matricule", akaNumber } };
        QTest::newRow("fee list") << "appComptabiliteEleves" << Fields { { "params", "" }, { "idEtablissement", gsp } };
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
        const QByteArray answer = post(QStringLiteral("paiement"), paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        QFile envelope(demo + QStringLiteral("/paiement.json"));
        QVERIFY(envelope.open(QIODevice::ReadOnly));
        QCOMPARE(answer, envelope.readAll());

        const QJsonObject sco = recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")].toObject();
        QCOMPARE(sco[QStringLiteral("reste")].toDouble(), 50000.0);
        const QJsonArray paid = sco[QStringLiteral("paiements")].toArray();
        QCOMPARE(paid.size(), 1);
        QCOMPARE(paid[0][QStringLiteral("montant")].toString(), QStringLiteral("25000"));
        QCOMPARE(paid[0][QStringLiteral("date")].toString(), QStringLiteral("15/11/2025"));
        QVERIFY(QRegularExpression(QStringLiteral("^PAI\\d{5}$")).match(paid[0][QStringLiteral("id")].toString()).hasMatch());

        const QList<QByteArray> replies = feeReplies(aka, akaNumber, lmf);
        for (int i : { 1, 2 })
            QCOMPARE(json(replies[i])[QStringLiteral("message")][QStringLiteral("recap_paiement")][QStringLiteral("scolarite")].toObject(), sco);
        const QJsonObject row = feeListRow(aka);
        QVERIFY2(row[QStringLiteral("colonnes")].toString().contains(
                     QStringLiteral("<b>SCOLARITE</b> : versé 25 000 / reste <font color=\\\"darkred\\\">50 000</font>")),
            qPrintable(row[QStringLiteral("colonnes")].toString()));
        QVERIFY(row[QStringLiteral("recap paiement")].toString().contains(
            QStringLiteral("SCOLARITE</span> : versé 25 000 / reste <span style=\"color:darkred;\">50 000</span>")));
        const QJsonObject file = json(replies[4]);
        const QString rows = QString::fromUtf8(QJsonDocument(file[QStringLiteral("message")].toArray()).toJson());
        QVERIFY2(rows.contains(QStringLiteral("15/11/2025")) && rows.contains(QStringLiteral("SCOLARITE - 1er VERSEMENT"))
                && rows.contains(QStringLiteral("25 000")), qPrintable(rows));
        QCOMPARE(file[QStringLiteral("totaux")][1].toObject(),
            QJsonObject({ { "scolarite", "25 000" }, { "reste", "50 000" } }));

        // The next instalment is the second, and settles the schooling.
        post(QStringLiteral("paiement"), paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("50000")));
        QCOMPARE(recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")].toDouble(), 0.0);
        QVERIFY(feeListRow(aka)[QStringLiteral("colonnes")].toString().contains(
            QStringLiteral("<b>SCOLARITE</b> : versé 75 000 / reste <font color=\\\"darkgreen\\\">0</font>")));
        QVERIFY(QString::fromUtf8(post(QStringLiteral("appEducateurPaieEleve"), { { "id_eleve", aka } }))
                    .contains(QStringLiteral("SCOLARITE - 2eme VERSEMENT")));
    }

    // A recorded payment saved again as it is changes nothing: every reply that shows the
    // pupil's fees is rewritten exactly as the folder wrote it, for every pupil who paid
    // something (payments of one day in several fees keep their order in the file).
    void savingAPaymentAsItIsChangesNoReply()
    {
        const QJsonObject lists = json(post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }));
        QJsonArray rows = lists[QStringLiteral("message")].toArray();
        for (const QJsonValue &row : json(post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", gsp } }))
                 [QStringLiteral("message")].toArray())
            rows.append(row);
        QVERIFY(rows.size() > 80);
        int saved = 0;
        for (const QJsonValue &row : rows) {
            const QString pupil = row[QStringLiteral("ideleve")].toString();
            const QString number = row[QStringLiteral("matricule")].toString();
            const QString establishment = lists[QStringLiteral("message")].toArray().contains(row) ? lmf : gsp;
            const QJsonObject all = recap(pupil)[QStringLiteral("message")].toObject();
            for (const QString &fee : { "scolarite", "inscription_reinscription", "cantine", "transport", "frais_annexes", "droit_dexamen" }) {
                const QJsonArray paid = all[fee][QStringLiteral("paiements")].toArray();
                if (paid.isEmpty())
                    continue;
                const QJsonObject last = paid.last().toObject();
                const QList<QByteArray> before = feeReplies(pupil, number, establishment);
                const QString label = QHash<QString, QString> { { "scolarite", "SCOLARITE" },
                    { "inscription_reinscription", "INSCRIPTION / REINSCRIPTION" }, { "cantine", "CANTINE" },
                    { "transport", "TRANSPORT" }, { "frais_annexes", "FRAIS ANNEXES" }, { "droit_dexamen", "DROIT D'EXAMEN" } }.value(fee);
                const QString date = QDate::fromString(last[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy"))
                                         .toString(QStringLiteral("yyyy-MM-dd"));
                const QJsonObject answer = json(post(QStringLiteral("paiement"),
                    paymentFields(pupil, label, last[QStringLiteral("montant")].toString(), last[QStringLiteral("id")].toString(), date)));
                QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrPaiementEleve"));
                const QList<QByteArray> after = feeReplies(pupil, number, establishment);
                for (int i = 0; i < before.size(); ++i)
                    QVERIFY2(after[i] == before[i], qPrintable(QStringLiteral("%1, %2, reply %3").arg(pupil, fee).arg(i)));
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
        QTest::newRow("not a whole amount") << paymentFields(aka, "SCOLARITE", "12abc") << "Montant incorrect.";
        QTest::newRow("nothing") << paymentFields(aka, "SCOLARITE", "0") << "Montant incorrect.";
        QTest::newRow("negative") << paymentFields(aka, "SCOLARITE", "-5000") << "Montant incorrect.";
        QTest::newRow("more than remains") << paymentFields(aka, "SCOLARITE", "75001")
                                           << "Le montant versé dépasse le reste à payer (75 000 F).";
        QTest::newRow("a fee he does not owe") << paymentFields(aka, "TRANSPORT", "1000")
                                               << "L'élève ne doit pas de frais « TRANSPORT ».";
        QTest::newRow("a payment he never made") << paymentFields(aka, "SCOLARITE", "1000", "PAI99999")
                                                 << "Paiement introuvable.";
        QTest::newRow("no date") << paymentFields(aka, "SCOLARITE", "1000", "", "") << "Date incorrecte.";
        QTest::newRow("no such day") << paymentFields(aka, "SCOLARITE", "1000", "", "2026-02-31") << "Date incorrecte.";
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
        const QJsonArray paid = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("paiements")].toArray();
        QCOMPARE(paid.size(), 2);
        const qint64 reste = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")].toInteger();
        const qint64 first = paid[0][QStringLiteral("montant")].toString().toLongLong();
        post(QStringLiteral("paiement"),
            paymentFields(kone, "SCOLARITE", QString::number(first - 5000), paid[0][QStringLiteral("id")].toString(), "2025-09-20"));
        const QJsonObject sco = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")].toObject();
        QCOMPARE(sco[QStringLiteral("paiements")].toArray().size(), 2);
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("id")], paid[0][QStringLiteral("id")]);
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("montant")].toString(), QString::number(first - 5000));
        QCOMPARE(sco[QStringLiteral("paiements")][0][QStringLiteral("date")].toString(), QStringLiteral("20/09/2025"));
        QCOMPARE(sco[QStringLiteral("reste")].toInteger(), reste + 5000);
        // A correction may take what remains plus what it replaces, no more.
        const QJsonObject refused = json(post(QStringLiteral("paiement"),
            paymentFields(kone, "SCOLARITE", QString::number(first - 5000 + reste + 5000 + 1), paid[0][QStringLiteral("id")].toString())));
        QCOMPARE(refused[QStringLiteral("action")].toString(), QStringLiteral("erreur"));
    }

    void reductions()
    {
        const QString sent = QStringLiteral("[{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"},{\"montant\":\"5000\",\"reductionDe\":\"CANTINE\"}]");
        QCOMPARE(json(post(QStringLiteral("reduction"), { { "reduction", sent }, { "idEleve", aka } }))[QStringLiteral("action")].toString(),
            QStringLiteral("reduction"));
        QJsonObject r = recap(aka);
        QCOMPARE(r[QStringLiteral("reductions")].toObject(), QJsonObject({ { "SCOLARITE", "20000" }, { "CANTINE", "5000" } }));
        QCOMPARE(r[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")].toInteger(), 55000);
        QCOMPARE(r[QStringLiteral("message")][QStringLiteral("cantine")][QStringLiteral("reste")].toInteger(), 85000);
        const QJsonObject record = json(feeReplies(aka, akaNumber, lmf)[1])[QStringLiteral("message")].toObject();
        QCOMPARE(record[QStringLiteral("reductions")].toObject(), r[QStringLiteral("reductions")].toObject());
        QVERIFY(feeListRow(aka)[QStringLiteral("colonnes")].toString().contains(
            QStringLiteral("<b>SCOLARITE</b> : versé 0 / reste <font color=\\\"darkred\\\">55 000</font>")));
        // A payment now may take what remains after the reduction, no more.
        QCOMPARE(json(post(QStringLiteral("paiement"), paymentFields(aka, "SCOLARITE", "55001")))[QStringLiteral("erreur")].toString(),
            QStringLiteral("Le montant versé dépasse le reste à payer (55 000 F)."));
        // The list sent is the whole of them: an emptied field takes its reduction away.
        post(QStringLiteral("reduction"), { { "reduction", "[{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"}]" }, { "idEleve", aka } });
        r = recap(aka);
        QCOMPARE(r[QStringLiteral("reductions")].toObject(), QJsonObject({ { "SCOLARITE", "20000" } }));
        QCOMPARE(r[QStringLiteral("message")][QStringLiteral("cantine")][QStringLiteral("reste")].toInteger(), 90000);
        // More than remains to pay, or on a fee without a reduction field, is refused.
        for (const QString &bad : { QStringLiteral("[{\"montant\":\"75001\",\"reductionDe\":\"SCOLARITE\"}]"),
                 QStringLiteral("[{\"montant\":\"100\",\"reductionDe\":\"FRAIS ANNEXES\"}]"),
                 QStringLiteral("[{\"montant\":\"1e3\",\"reductionDe\":\"SCOLARITE\"}]"), QStringLiteral("pas une liste") })
            QCOMPARE(json(post(QStringLiteral("reduction"), { { "reduction", bad }, { "idEleve", aka } }))[QStringLiteral("action")].toString(),
                QStringLiteral("erreur"));
        QCOMPARE(recap(aka), r);
    }

    // The receipt of a payment is a PDF naming the school, the pupil, the fee, the amount, its
    // date and the balance the client sent.
    void theReceipt()
    {
        post(QStringLiteral("paiement"), paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        const QString id = recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("paiements")][0]
                               [QStringLiteral("id")].toString();
        const Fields fields { { "paiementDe", "SCOLARITE" }, { "idEleve", aka }, { "idEtablissement", lmf },
            { "anneeScolaire", "2025-2026" }, { "storedb", "{}" }, { "logo-ecole", "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg" },
            { "nom-ecole", "Lycée Moderne Les Flamboyants" }, { "lieu-ecole", "Cocody" }, { "adresse-ecole", "Boulevard Latrille, Abidjan" },
            { "tel-ecole", "Secrétariat +225 27 22 44 10 10" }, { "num", id }, { "nom", "AKA <Moussa> & Cie" },
            { "matricule", akaNumber }, { "classe", "6EME A" }, { "reste", "50 000 F" } };
        const QByteArray pdf = post(QStringLiteral("appComptabilitePaiementEleve"), fields);
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(80).constData());
        const QString text = pdfText(pdf).simplified();
        for (const QString &shown : { QStringLiteral("Lycée Moderne Les Flamboyants"), QStringLiteral("REÇU DE PAIEMENT N° ") + id,
                 QStringLiteral("ÉLÈVE AKA <Moussa> & Cie"), QStringLiteral("MATRICULE ") + akaNumber, QStringLiteral("CLASSE 6EME A"),
                 QStringLiteral("FRAIS SCOLARITE"), QStringLiteral("MONTANT VERSÉ 25 000 F"), QStringLiteral("DATE DU PAIEMENT 15/11/2025"),
                 QStringLiteral("RESTE À PAYER 50 000 F") })
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" not in: ") + text));

        // What the client leaves out prints as nothing.
        const QString bare = pdfText(post(QStringLiteral("appComptabilitePaiementEleve"),
            { { "paiementDe", "SCOLARITE" }, { "idEleve", aka }, { "num", id } }));
        QVERIFY2(bare.contains(QStringLiteral("MONTANT VERSÉ")) && !bare.contains(u'{'), qPrintable(bare));

        // A payment the pupil never made has no receipt: a short error the client shows.
        Fields other = fields;
        other[10].second = QStringLiteral("PAI99999");
        QCOMPARE(post(QStringLiteral("appComptabilitePaiementEleve"), other), QByteArray("Erreur : paiement introuvable."));
    }

    // A print comes back as the PDF of the page sent, on the sheet its parameters describe.
    void thePrint_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QSizeF>("points"); // the page's width and height
        QTest::newRow("portrait A4") << R"({"orientation":"Portrait","pageSize":"A4","margins":[10,10,10,10]})" << QSizeF(595, 842);
        QTest::newRow("landscape A4") << R"({"format":"Pdf","orientation":"Landscape","w":1100,"h":793,"pageSize":"A4","margins":[6,6,6,6]})"
                                      << QSizeF(842, 595);
        QTest::newRow("A5, case ignored") << R"({"orientation":"portrait","pageSize":"a5"})" << QSizeF(420, 595);
        QTest::newRow("no parameters") << "" << QSizeF(595, 842);
        QTest::newRow("unreadable ones") << R"({"orientation":3,"pageSize":"Z9","margins":"x"})" << QSizeF(595, 842);
    }
    void thePrint()
    {
        QFETCH(QString, params);
        QFETCH(QSizeF, points);
        const QString html = QStringLiteral("<html><body><h3>RECAP SCOLARITE 2025-2026</h3><img src=\"{logoEcole}\" width=\"40\">"
                                            "<table><tr><td>KONÉ Aya Grâce</td><td>AKA &lt;Moussa&gt;</td></tr></table></body></html>");
        const QByteArray pdf = postParts(QStringLiteral("toPrint"), { { "html", html }, { "params", params }, { "user", "USR-DEMO-01" } });
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(80).constData());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("RECAP SCOLARITE 2025-2026")) && text.contains(QStringLiteral("KONÉ Aya Grâce"))
                && text.contains(QStringLiteral("AKA <Moussa>")), qPrintable(text));
        const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QCOMPARE(qRound(box.captured(1).toDouble()), qRound(points.width()));
        QCOMPARE(qRound(box.captured(2).toDouble()), qRound(points.height()));
    }

    void anEmptyPrintIsRefused()
    {
        QCOMPARE(postParts(QStringLiteral("toPrint"), { { "html", " " }, { "params", "{}" } }),
            QByteArray("Erreur : la page à imprimer est vide."));
    }

    // What one demo server keeps is its own: a server started afresh serves the folder.
    void aRestartServesTheFolderAsItIs()
    {
        const QList<QByteArray> before = feeReplies(aka, akaNumber, lmf);
        post(QStringLiteral("paiement"), paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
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
