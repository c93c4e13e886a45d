/*
 * Drives a demo school server over the network as its client does: a test posts a form, reads back
 * the replies that show the same data, and compares them with expected values or with the replies
 * taken before. init() gives each test and each data row a new FakeServer, a DemoState on it and a
 * network manager, so what one test records never reaches the next. post() and postParts() send to
 * whatever `server` points to at that moment, which two tests use by swapping it. The refusal
 * tests read a reply before and after a write the server must turn down and expect the same
 * content. The last test is different: it checks a record that DemoState keeps across the whole
 * run, so it has to stay after the tests that fill it.
 */
#include "demostate.h"
#include "fakeserver.h"
#include "multipartpost.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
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
#include <cmath>
#include <memory>
#include "warnings.h"

using fake::DemoState;
using fake::FakeServer;

namespace {

// The build has to define QUORVIN_TEST_DATA_DIR as a string literal, because it is joined here to
// "/demo" at compile time. The folder is read in two ways: DemoState serves it, and a few tests
// open its files directly to learn the expected bytes or the keys to ask for.
const QString demo = QStringLiteral(QUORVIN_TEST_DATA_DIR "/demo");

// The two establishments of the demo data. Most writes go to the first, and several tests then
// read the second to show that its replies did not move. A read that names no establishment is
// expected to answer as the first one for the teachers' list and the educator's classes.
const QString lmf = QStringLiteral("ECL1412-0925-2600-101-K7Q2M");
const QString gsp = QStringLiteral("ECL1412-0925-2600-102-P3D8R");
// AKA Moussa, 6EME A: registration paid, 75 000 of schooling still due, nothing paid of it.
const QString aka = QStringLiteral("ELV0210-0925-2600-102");
// The accounting drawer finds a pupil by his id or by this number, so the fee tests ask both ways.
// aPupilCorrected() gives him another number and checks that this one stops finding him.
const QString akaNumber = QStringLiteral("LMF-DRL10274");
// KONÉ Aya Grâce, 6EME A: two schooling instalments paid, the third due.
const QString kone = QStringLiteral("ELV0110-0925-2600-101");

using Fields = QList<QPair<QString, QString>>;

// A body that is not a JSON object, such as an error text or a PDF, gives an empty object here.
// Looking up a key in it yields an undefined value that reads as "", 0 or an empty array, so a
// wrong reply shows up as a failed comparison and not as a crash.
QJsonObject json(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// The text pdftotext reads from a PDF, its layout kept (a table row stays on one line).
QString pdfText(const QByteArray &pdf)
{
    // Feeds the PDF through pipes, with no temporary file. The text keeps its layout, so a label
    // and its value can stand many spaces apart; a caller that looks for both together has to
    // collapse the spaces first, as theReceipt() does.
    QProcess reader;
    // The first "-" makes the tool read the PDF from its standard input, and the second makes it
    // write the text to its standard output.
    reader.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-") });
    // When the tool cannot be started, a readable sentence is returned in place of the text. The
    // callers print the text they searched when a check fails, so the cause is then plain in the
    // test's output.
    if (!reader.waitForStarted())
        return QStringLiteral("(pdftotext missing)");
    // The write is only buffered here; the bytes go out while the calls below wait for the
    // process.
    reader.write(pdf);
    // The tool needs the end of its input before it can work, as a PDF's index stands at its end.
    // Without this close it would go on waiting for more and the wait below would run to its
    // limit.
    reader.closeWriteChannel();
    // Waits twenty seconds at most. The result is not looked at: if the time runs out, what has
    // been written so far is returned, and the caller's search for its words decides.
    reader.waitForFinished(20000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The payment fields the accounting drawer sends.
Fields paymentFields(const QString &pupil, const QString &fee, const QString &amount,
    const QString &id = QString(), const QString &date = QStringLiteral("2025-11-15"))
{
    // An empty `id` asks for a new payment and a known one corrects that payment. The amount is
    // sent as the text given, so the refusal rows can send "12abc" or "-5000". The establishment
    // sent is the first one whoever the pupil is, which anExpenseAndTheBalance() relies on: it
    // pays for a pupil of the other establishment with this same form and expects the first one's
    // balance to stay.
    return { { QStringLiteral("datepaiement"), date }, { QStringLiteral("payer"), fee },
        { QStringLiteral("somme_verse"), amount }, { QStringLiteral("modalites"), QStringLiteral("[]") },
        { QStringLiteral("idEleve"), pupil }, { QStringLiteral("id"), id },
        { QStringLiteral("idEtablissement"), lmf },
        { QStringLiteral("nomEtablissement"), QStringLiteral("Lycée Moderne Les Flamboyants") },
        { QStringLiteral("anneeScolaire"), QStringLiteral("2025-2026") },
        { QStringLiteral("storedb"), QStringLiteral("{\"dossier\":\"lmf\",\"base\":\"quorvin_lmf\"}") } };
}

// A class as the classes page sends it (`id` empty: a new one).
Fields classFields(const QString &id, const QString &level, const QString &number, const QString &schools,
    const QString &capacity = QStringLiteral("45"), const QString &cycle = QStringLiteral("SECONDAIRE"))
{
    // `schools` is a JSON list of plain establishment ids, and two ids ask for two classes. Some
    // tests replace the field at index 6, `matiEnsg`, which holds the class's subjects and
    // teachers as JSON text, so the order of the first seven fields has to be kept.
    return { { QStringLiteral("niveau"), level }, { QStringLiteral("numero"), number }, { QStringLiteral("cycle"), cycle },
        { QStringLiteral("capacite"), capacity }, { QStringLiteral("idClasse"), id }, { QStringLiteral("ecoles"), schools },
        { QStringLiteral("matiEnsg"), QStringLiteral("{\"matieres\":[],\"enseignants\":[]}") },
        { QStringLiteral("anneeScolaire"), QStringLiteral("2025-2026") }, { QStringLiteral("storedb"), QString() } };
}

// A subject as the subjects page sends it.
Fields subjectFields(const QString &id, const QString &name, const QString &coef = QStringLiteral("2"),
    const QString &cycle = QStringLiteral("SECONDAIRE"), const QString &schools = QStringLiteral("[{\"idEts\":\"ECL1412-0925-2600-101-K7Q2M\"}]"))
{
    // `schools` is a list of objects with an `idEts` key, unlike the plain ids a class sends. An
    // empty `id` leaves the numbering to the server. An id the server does not know is taken as a
    // new subject, where a class under an unknown id is refused; aFreshIdIsANewRecord() and the
    // configuration refusals pin down both.
    return { { QStringLiteral("idMatiere"), id }, { QStringLiteral("matiere"), name }, { QStringLiteral("abreviation"), QStringLiteral("INF") },
        { QStringLiteral("coef"), coef }, { QStringLiteral("groupe"), QStringLiteral("SCIENCES") },
        { QStringLiteral("numOrdre"), QStringLiteral("9") }, { QStringLiteral("ecoles"), schools },
        { QStringLiteral("index"), QString() }, { QStringLiteral("cycle"), cycle },
        { QStringLiteral("anneeScolaire"), QStringLiteral("2025-2026") }, { QStringLiteral("storedb"), QString() } };
}

// A teacher's record as his form sends it, in parts.
Fields teacherParts(const QString &id, const QString &surname, const QString &number, const QString &school)
{
    // The given name is fixed, so the lists show the surname followed by "Awa". Only `primaire` is
    // "true" among the four cycles, which is what aTeacherAddedMovedAndDeleted() checks in the
    // list. Sending the same id with another `school` moves the teacher to that establishment.
    return { { QStringLiteral("id"), id }, { QStringLiteral("photo"), QString() }, { QStringLiteral("matricule"), number },
        { QStringLiteral("nom"), surname }, { QStringLiteral("prenoms"), QStringLiteral("Awa") },
        { QStringLiteral("date_naiss"), QStringLiteral("1988-04-02") }, { QStringLiteral("tel"), QStringLiteral("0707070707") },
        { QStringLiteral("ecoles_enseignees"), QString() }, { QStringLiteral("statut"), QStringLiteral("VACATAIRE") },
        { QStringLiteral("ecoles"), QStringLiteral("[{\"idEts\":\"%1\"}]").arg(school) },
        { QStringLiteral("type_contrat"), QStringLiteral("CDD") }, { QStringLiteral("date_embauche"), QString() },
        { QStringLiteral("etat"), QStringLiteral("ACTIF") }, { QStringLiteral("maternelle"), QStringLiteral("false") },
        { QStringLiteral("primaire"), QStringLiteral("true") }, { QStringLiteral("secondaire"), QStringLiteral("false") },
        { QStringLiteral("superieur"), QStringLiteral("false") }, { QStringLiteral("anneeScolaire"), QStringLiteral("2025-2026") },
        { QStringLiteral("storedb"), QString() } };
}

// An establishment's record as its form sends it.
Fields schoolParts(const QString &id, const QString &name, const QString &sigle)
{
    // Some names differ between what is sent and what is read back: `nomEts` comes back as `nom`
    // and `contacts` as `tel`. No part carries a logo, and anEstablishmentCorrected() expects the
    // record to show the default one.
    return { { QStringLiteral("slogan"), QStringLiteral("Savoir et servir") }, { QStringLiteral("nomEts"), name },
        { QStringLiteral("sigle"), sigle }, { QStringLiteral("drenet"), QStringLiteral("Abidjan 1") },
        { QStringLiteral("contacts"), QStringLiteral("[{\"libelle\":\"Secrétariat\",\"numero\":\"2722441010\"}]") },
        { QStringLiteral("email"), QStringLiteral("info@ecole.ci") }, { QStringLiteral("ville"), QStringLiteral("ABIDJAN") },
        { QStringLiteral("dateAutorisationCreation"), QStringLiteral("2009-07-14") }, { QStringLiteral("genre"), QStringLiteral("PRIVE") },
        { QStringLiteral("id"), id }, { QStringLiteral("idUser"), QString() }, { QStringLiteral("storedb"), QString() } };
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and that order matters for the
// last one. The helpers stand among the tests that use them; as members of the class they can be
// called from tests written above them, as rowWith() and cardsOf() are.
class TestDemoState : public QObject {
    Q_OBJECT

    FakeServer *server = nullptr;
    // Holds the demo's changing data and answers on `server`, so it is made after the server. Only
    // the messages' tests call it directly, to hold back and release the parents' answers; the
    // other tests see it through the replies.
    DemoState *school = nullptr;
    QNetworkAccessManager *network = nullptr;

    // Sends a plain web form and returns the body of the reply. The address is built from `server`
    // at each call, so a test that puts another server in `server` sends its next requests there
    // with no other change.
    QByteArray post(const QString &endpoint, const Fields &fields)
    {
        // The fields go out in the order given and a repeated name is kept, as neither Fields nor
        // QUrlQuery is a map. lockFields() sends `id` twice and reaches the server so.
        QUrlQuery query;
        // The value is escaped before it enters the query. QUrlQuery leaves a "+" as it is, and a
        // form reader takes "+" for a space; escaped here, "+225" travels as "%2B225" and arrives
        // whole. The same goes for "&", "=" and "%" in names, HTML and JSON text.
        for (const auto &[name, value] : fields)
            query.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
        QNetworkRequest request(QUrl(server->baseAddress() + QStringLiteral("/quorvin/") + endpoint));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // A reply belongs to whoever made the request, not to the caller of the network manager's
        // methods by default, so the pointer deletes it when the body has been read.
        std::unique_ptr<QNetworkReply> reply(
            network->post(request, query.toString(QUrl::FullyEncoded).toUtf8()));
        waitForReply(*reply);
        return reply->readAll();
    }

    // A file part as the client sends a file the user chose.
    static QHttpPart filePart(const QByteArray &disposition, const QByteArray &body, const QByteArray &type = {})
    {
        // The whole Content-Disposition header is the caller's, so a test can send a file name
        // holding a path, a space or an accent and see what name the server keeps.
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        // Without a type the part goes out with no Content-Type header at all; aFileToParents()
        // sends its file that way.
        if (!type.isEmpty())
            file.setHeader(QNetworkRequest::ContentTypeHeader, type);
        file.setBody(body);
        return file;
    }

    // A write the server refuses answers `erreur` and leaves what `read` answers as it was.
    void refusalChangesNothing(
        const QString &write, const Fields &fields, const QString &erreur, const QString &read, const Fields &readFields = {})
    {
        // Compares whole bodies byte for byte, so even a changed order or spacing in the reply
        // counts as a change. The write is sent as a plain form, also for endpoints that other
        // tests post in parts, such as `enrEnseignant` and `enrEcole`. A failed QCOMPARE returns
        // from this helper only: the test is marked as failed, but the lines after the call in the
        // test still run.
        const QByteArray before = post(read, readFields);
        // The refusal text is compared whole, since the client shows it to the user as it comes. A
        // write that was taken has no `erreur` key and reads here as an empty text, which fails.
        QCOMPARE(json(post(write, fields))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(post(read, readFields), before);
    }

    QByteArray postParts(const QString &endpoint, const Fields &parts, const QList<QHttpPart> &files = {})
    {
        // Goes to the same address as post() would for this endpoint, with the fields as parts of
        // a multipart body and the files after them. It is needed wherever a file is sent, and is
        // also used for the forms the client posts in parts without one.
        return postMultipart(*network, QUrl(server->baseAddress() + QStringLiteral("/quorvin/") + endpoint), parts, files);
    }

    // What the pages read of a pupil's fees, as the server answers them now.
    QList<QByteArray> feeReplies(const QString &pupil, const QString &number, const QString &establishment)
    {
        // The callers pick replies by their place in this list: 0 is the recap, 1 the drawer's
        // record found by id, 2 the same record found by number, 3 the fee list of the
        // establishment and 4 the payments in the pupil's file. A reply added here has to go at
        // the end, or those indices shift.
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
        // Asks for the list with `params` present but empty, which gives the whole list in one
        // JSON object; the rows called "in pieces" in readsNothingChangedAreTheFolders_data()
        // leave out the establishment.
        const QJsonObject list = json(post(QStringLiteral("appComptabiliteEleves"),
            { { QStringLiteral("params"), QString() },
                { QStringLiteral("idEtablissement"), establishment } }));
        for (const QJsonValue &row : list[QStringLiteral("message")].toArray())
            if (row[QStringLiteral("ideleve")].toString() == pupil)
                return row.toObject();
        // An unknown pupil gives an empty object, whose fields read as empty texts.
        return {};
    }

    QJsonObject recap(const QString &pupil)
    {
        // The whole reply is returned and not only its `message`, because the reductions stand
        // beside `message` and not inside it. `message` itself is keyed by fee: `scolarite`,
        // `cantine` and so on, each with `reste` and `paiements`.
        return json(
            post(QStringLiteral("appComptabiliteRPaiementEleve"), { { QStringLiteral("idEleve"), pupil } }));
    }

private slots:
    // Runs once before everything else; if it fails, Qt Test runs none of the tests. Qt Test takes
    // as a test any private slot that returns nothing and has no parameters. The helpers declared
    // further down among the slots are passed over only because they return a value or take
    // arguments, so a helper added there must do one or the other.
    void initTestCase() { QVERIFY(FakeServer::trustAuthority()); }

    void init()
    {
        // Set again for every test and row, before the server starts, so a warning raised while it
        // starts counts too. This is what turns a road that rewrites a reply outside its row of
        // the table into a failure of the test that drove it.
        testwarnings::failOnUndeclaredWarnings();
        // The server is started before the demo data is put on it. A failed check in init() makes
        // Qt Test leave out the test it was preparing.
        server = new FakeServer(this);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        // Reads the data folder afresh, so each test starts from the folder's state whatever the
        // test before it recorded.
        school = new DemoState(*server, demo);
        QVERIFY2(school->isValid(), qPrintable(school->errorString()));
        network = new QNetworkAccessManager(this);
    }

    void cleanup()
    {
        // Both objects have the test object as parent, which lives for the whole run, so without
        // these lines a server would stay open for every test and row already run. The client side
        // goes first, so its connections are closed before the server is.
        delete network;
        delete server;
    }

    // Before anything is recorded, the demo answers every read as the folder's plain server does.
    void readsNothingChangedAreTheFolders_data()
    {
        // The rows take the replies that the writes of the later tests rewrite, and several are
        // asked in more than one way: with a known key, with an unknown one and with none. They
        // show that DemoState passes the folder's answers on unaltered until something is
        // recorded.
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::newRow("recap") << "appComptabiliteRPaiementEleve" << Fields { { "idEleve", kone } };
        QTest::newRow("recap, unknown pupil")
            << "appComptabiliteRPaiementEleve" << Fields { { "idEleve", "X" } };
        QTest::newRow("drawer by number")
            << "appComptabiliteEleve" << Fields { { "idEleve", "" }, { "matricule", akaNumber } };
        QTest::newRow("fee list") << "appComptabiliteEleves"
                                  << Fields { { "params", "" }, { "idEtablissement", gsp } };
        // With no establishment named, the list comes as several JSON documents joined by a
        // marker, and those joined bytes have to match too.
        QTest::newRow("fee list in pieces") << "appComptabiliteEleves" << Fields { { "params", "{}" } };
        QTest::newRow("pupil's payments") << "appEducateurPaieEleve" << Fields { { "id_eleve", kone } };
        QTest::newRow("pupil's payments in pieces") << "appEducateurPaieEleve" << Fields {};
        QTest::newRow("classes") << "lstClasses" << Fields { { "loadEts", "true" } };
        QTest::newRow("classes of a level") << "lstNiveauClasses" << Fields { { "filtre", "CP1" } };
        QTest::newRow("subjects") << "lstMatieres" << Fields { { "loadEts", "true" } };
        QTest::newRow("subjects of a cycle") << "toutesLesMatieres" << Fields { { "niveau", "SECONDAIRE" } };
        QTest::newRow("teachers") << "lstEnseignants" << Fields { { "idEtablissement", gsp } };
        QTest::newRow("a teacher") << "getEnseignant" << Fields { { "idEnseignant", "ESG0309-0825-2514-101" } };
        QTest::newRow("an establishment") << "getEcole" << Fields { { "idEtablissement", lmf } };
        QTest::newRow("establishments") << "maLstEcole" << Fields {};
        QTest::newRow("account types") << "cfgUsers" << Fields {};
        QTest::newRow("fee schedule in pieces") << "fraisPaiement" << Fields {};
        QTest::newRow("class's week") << "appEducateurEDT" << Fields { { "params", "CLS0109-0825-2500-001" } };
        // An unknown class is asked for on purpose: the answer for a key the folder does not hold
        // has to be the plain server's as well.
        QTest::newRow("unknown class's week") << "appEducateurEDT" << Fields { { "params", "X" } };
        QTest::newRow("teacher's week") << "appEducateurEDT2" << Fields { { "params", "ESG0309-0825-2514-101" } };
        QTest::newRow("gallery") << "loadImageGalerie" << Fields { { "idEtablissement", lmf } };
        QTest::newRow("educator's classes") << "appEducateurClasses" << Fields { { "idEtablissement", gsp } };
        QTest::newRow("educator's classes, own") << "appEducateurClasses" << Fields {};
        QTest::newRow("accountant's classes") << "appComptabiliteClasses" << Fields { { "idEtablissement", lmf } };
        QTest::newRow("teacher's classes") << "appEnseignantClasses" << Fields { { "idUser", "ESG0309-0825-2514-103" } };
        QTest::newRow("teacher's classes, own") << "appEnseignantClasses" << Fields {};
        QTest::newRow("a class's subjects") << "appEducateurMatieres" << Fields { { "idClasse", "CLS0109-0825-2500-007" } };
        QTest::newRow("a class's teachers")
            << "appEducateurEnseignants" << Fields { { "idClasse", "CLS0109-0825-2500-002" }, { "idEtablissement", lmf } };
        QTest::newRow("teachers, own") << "appEducateurEnseignants" << Fields {};
        QTest::newRow("login") << "seConnecter"
                               << Fields { { "username", "secretaire" }, { "password", "demo" }, { "code_auth", "LMF" } };
        QTest::newRow("teacher's login") << "seConnecter"
                                         << Fields { { "username", "enseignant" }, { "password", "x" }, { "code_auth", "LMF" } };
        // The same user name as in the accepted login above with another password. The refusal is
        // compared with the plain server's like the other answers.
        QTest::newRow("refused login") << "seConnecter"
                                       << Fields { { "username", "secretaire" }, { "password", "x" }, { "code_auth", "LMF" } };
        QTest::newRow("report cards") << "appEnseignantBulletins"
                                      << Fields { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "1er TRIMESTRE" } };
    }
    void readsNothingChangedAreTheFolders()
    {
        // Asks the demo first, then puts a plain server that only loads the folder into `server`
        // and asks it the same thing. The two answers are compared as text once the address of
        // each server has been replaced by one common word.
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        // Each server names its own address in the files it serves.
        const QByteArray demoAnswer = post(endpoint, fields).replace(server->baseAddress().toUtf8(), "{adresse_serveur}");
        FakeServer *demoServer = server;
        // post() reads `server`, so exchanging the pointer is enough to send the same request to
        // the plain server. The demo's own pointer is kept aside meanwhile.
        server = new FakeServer(this);
        QVERIFY(server->start());
        // loadFixtures() has to report at least one loaded file; with none, the comparison would
        // be made against a server that knows no reply.
        QVERIFY(server->loadFixtures(demo) > 0);
        const QByteArray plain = post(endpoint, fields).replace(server->baseAddress().toUtf8(), "{adresse_serveur}");
        // The plain server is deleted here and the demo's put back, so that cleanup() deletes the
        // demo server and not one that is already gone.
        delete server;
        server = demoServer;
        // Two empty answers would compare as equal, so an endpoint that neither server knows has
        // to fail here.
        QVERIFY(!plain.isEmpty());
        QCOMPARE(demoAnswer, plain);
    }

    // The issue's road: AKA Moussa pays 25 000 of his schooling; the drawer's recap, his record
    // by id and by number, the fee list and his file all show it.
    void aPaymentShowsWhereverTheFeesShow()
    {
        const QByteArray answer = post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        // The answer to a payment is the folder's own file byte for byte. It carries nothing about
        // the payment made, which is why the tests go to the recap to learn the new payment's id.
        QFile envelope(demo + QStringLiteral("/paiement.json"));
        QVERIFY(envelope.open(QIODevice::ReadOnly));
        QCOMPARE(answer, envelope.readAll());

        // The pupil owes 75 000 of schooling and has paid none of it, so 25 000 paid leaves 50
        // 000.
        const QJsonObject sco = recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")].toObject();
        QCOMPARE(sco[QStringLiteral("reste")].toDouble(), 50000.0);
        const QJsonArray paid = sco[QStringLiteral("paiements")].toArray();
        QCOMPARE(paid.size(), 1);
        // An amount is kept as text while the balance is a number, so the two are read with
        // different calls.
        QCOMPARE(paid[0][QStringLiteral("montant")].toString(), QStringLiteral("25000"));
        // The form sends a date year first and the replies show it day first.
        QCOMPARE(paid[0][QStringLiteral("date")].toString(), QStringLiteral("15/11/2025"));
        // The id is the server's to give: "PAI" and five digits. Its digits are left free here, so
        // the test does not depend on how they are chosen.
        QVERIFY(QRegularExpression(QStringLiteral("^PAI\\d{5}$"))
                    .match(paid[0][QStringLiteral("id")].toString())
                    .hasMatch());

        // Read after the payment. Replies 1 and 2 are the drawer's record by id and by number, and
        // both must hold the very schooling object the recap shows.
        const QList<QByteArray> replies = feeReplies(aka, akaNumber, lmf);
        for (int i : { 1, 2 })
            QCOMPARE(json(replies[i])[QStringLiteral("message")][QStringLiteral("recap_paiement")]
                                     [QStringLiteral("scolarite")]
                                         .toObject(),
                sco);
        // `colonnes` is a JSON text inside the JSON reply, so the quotes in its HTML are still
        // escaped when it is read as a string: the searched text holds a backslash before each
        // quote. The `recap paiement` field checked below is plain HTML and has none.
        const QJsonObject row = feeListRow(aka);
        QVERIFY2(row[QStringLiteral("colonnes")].toString().contains(QStringLiteral(
                     "<b>SCOLARITE</b> : versé 25 000 / reste <font color=\\\"darkred\\\">50 000</font>")),
            qPrintable(row[QStringLiteral("colonnes")].toString()));
        QVERIFY(row[QStringLiteral("recap paiement")].toString().contains(QStringLiteral(
            "SCOLARITE</span> : versé 25 000 / reste <span style=\"color:darkred;\">50 000</span>")));
        // Reply 4 is the pupil's file. It labels a payment by its rank among those of its fee,
        // "1er VERSEMENT" here and "2eme" for the next, so the label depends on the order of the
        // payments.
        const QJsonObject file = json(replies[4]);
        const QString rows
            = QString::fromUtf8(QJsonDocument(file[QStringLiteral("message")].toArray()).toJson());
        QVERIFY2(rows.contains(QStringLiteral("15/11/2025"))
                && rows.contains(QStringLiteral("SCOLARITE - 1er VERSEMENT"))
                && rows.contains(QStringLiteral("25 000")),
            qPrintable(rows));
        // The second entry of `totaux` is the schooling; the first is the registration. Its
        // figures are texts with the thousands set apart, not numbers.
        QCOMPARE(file[QStringLiteral("totaux")][1].toObject(),
            QJsonObject({ { "scolarite", "25 000" }, { "reste", "50 000" } }));

        // The next instalment is the second, and settles the schooling.
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("50000")));
        // 50 000 is exactly what is left, the largest amount the server may take: 75 000 less 25
        // 000 less 50 000 gives 0.
        QCOMPARE(recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                     .toDouble(),
            0.0);
        // A balance of 0 is written in dark green, anything left to pay in dark red.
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
        // Walks through the pupils of both establishments and, for each one who has paid
        // something, sends back one recorded payment unaltered. The saves pile up on the same
        // server, so a reply spoiled by an early save can also show in the checks of a later
        // pupil.
        const QJsonObject lists = json(
            post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }));
        QJsonArray rows = lists[QStringLiteral("message")].toArray();
        for (const QJsonValue &row : json(post(QStringLiteral("appComptabiliteEleves"),
                 { { "params", "" }, { "idEtablissement", gsp } }))[QStringLiteral("message")]
                                         .toArray())
            rows.append(row);
        // Makes sure both lists were read. With no rows the loop would do nothing.
        QVERIFY(rows.size() > 80);
        int saved = 0;
        for (const QJsonValue &row : rows) {
            const QString pupil = row[QStringLiteral("ideleve")].toString();
            const QString number = row[QStringLiteral("matricule")].toString();
            // The two lists have been joined, so the pupil's establishment is found by looking for
            // his row in the first list. The fee list asked for later has to be his own, or it
            // could not show a change in his row.
            const QString establishment
                = lists[QStringLiteral("message")].toArray().contains(row) ? lmf : gsp;
            const QJsonObject all = recap(pupil)[QStringLiteral("message")].toObject();
            // The fees are tried in this order and the first with a payment is used, after which
            // the `break` below goes on to the next pupil. The keys are those of the recap.
            for (const QString &fee : { "scolarite", "inscription_reinscription", "cantine", "transport",
                     "frais_annexes", "droit_dexamen" }) {
                const QJsonArray paid = all[fee][QStringLiteral("paiements")].toArray();
                if (paid.isEmpty())
                    continue;
                // The latest payment of the fee is taken; its id makes the save a correction and
                // not a second payment.
                const QJsonObject last = paid.last().toObject();
                const QList<QByteArray> before = feeReplies(pupil, number, establishment);
                // The recap names a fee by a key and the payment form by its printed label, so
                // `droit_dexamen` has to be sent as "DROIT D'EXAMEN".
                const QString label = QHash<QString, QString> {
                    { "scolarite", "SCOLARITE" },
                    { "inscription_reinscription", "INSCRIPTION / REINSCRIPTION" }, { "cantine", "CANTINE" },
                    { "transport", "TRANSPORT" }, { "frais_annexes", "FRAIS ANNEXES" },
                    { "droit_dexamen", "DROIT D'EXAMEN" }
                }.value(fee);
                // Turns the day-first date of the reply back into the year-first date the form
                // sends.
                const QString date
                    = QDate::fromString(last[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy"))
                          .toString(QStringLiteral("yyyy-MM-dd"));
                const QJsonObject answer = json(post(QStringLiteral("paiement"),
                    paymentFields(pupil, label, last[QStringLiteral("montant")].toString(),
                        last[QStringLiteral("id")].toString(), date)));
                // The action named in the answer is `enrPaiementEleve`, not the name of the
                // endpoint that was called. A refusal would name `erreur`, and the unaltered
                // replies below would then prove nothing.
                QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrPaiementEleve"));
                const QList<QByteArray> after = feeReplies(pupil, number, establishment);
                // The failure message gives the pupil, the fee and the index of the reply in
                // feeReplies(), which tells which page differs.
                for (int i = 0; i < before.size(); ++i)
                    QVERIFY2(after[i] == before[i],
                        qPrintable(QStringLiteral("%1, %2, reply %3").arg(pupil, fee).arg(i)));
                ++saved;
                break;
            }
        }
        // Shows that the loop did save payments and did not skip its way through pupils who had
        // paid nothing.
        QVERIFY(saved > 80);
    }

    void aRefusedPaymentChangesNothing_data()
    {
        // The rows use the pupil who owes 75 000 of schooling and has paid none of it. Each
        // differs from a payment the server would take in one field only, so the expected text
        // belongs to that field.
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("unknown pupil") << paymentFields("ELV-X", "SCOLARITE", "1000") << "Élève introuvable.";
        QTest::newRow("unknown fee") << paymentFields(aka, "TENUE", "1000") << "Frais inconnus : TENUE.";
        QTest::newRow("not a whole amount") << paymentFields(aka, "SCOLARITE", "12abc")
                                            << "Montant incorrect : « 12abc » n'est pas un nombre entier de "
                                               "francs plus grand que 0.";
        QTest::newRow("nothing") << paymentFields(aka, "SCOLARITE", "0")
                                 << "Montant incorrect : « 0 » n'est pas un nombre entier de francs plus grand que 0.";
        QTest::newRow("negative") << paymentFields(aka, "SCOLARITE", "-5000")
                                  << "Montant incorrect : « -5000 » n'est pas un nombre entier de francs plus "
                                     "grand que 0.";
        // 75 001 is one franc over the balance, the smallest amount that has to be refused. The
        // message writes the balance with its thousands set apart.
        QTest::newRow("more than remains") << paymentFields(aka, "SCOLARITE", "75001")
                                           << "Le montant versé dépasse le reste à payer (75 000 F).";
        QTest::newRow("a fee he does not owe")
            << paymentFields(aka, "TRANSPORT", "1000") << "L'élève ne doit pas de frais « TRANSPORT ».";
        // A filled id asks for a correction, so an id that is not among his payments is refused
        // and does not become a new payment.
        QTest::newRow("a payment he never made")
            << paymentFields(aka, "SCOLARITE", "1000", "PAI99999") << "Paiement introuvable.";
        // An empty value is quoted as « » with a single space between the marks, here and in the
        // other refusals.
        QTest::newRow("no date") << paymentFields(aka, "SCOLARITE", "1000", "", "")
                                 << "Date incorrecte : « » n'est pas un jour (aaaa-mm-jj).";
        // The text has the right form but names no day of the calendar, so the date has to be
        // understood and not only matched against a pattern.
        QTest::newRow("no such day") << paymentFields(aka, "SCOLARITE", "1000", "", "2026-02-31")
                                     << "Date incorrecte : « 2026-02-31 » n'est pas un jour (aaaa-mm-jj).";
    }
    void aRefusedPaymentChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // The same pupil's replies are watched in every row, also in the one that names an unknown
        // pupil.
        const QList<QByteArray> before = feeReplies(aka, akaNumber, lmf);
        const QJsonObject answer = json(post(QStringLiteral("paiement"), fields));
        // A refusal is a normal JSON answer whose action is `erreur`, with the text under a key of
        // the same name.
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("erreur"));
        QCOMPARE(answer[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(feeReplies(aka, akaNumber, lmf), before);
    }

    // A corrected payment replaces the recorded one; the balance counts the new amount once.
    void aCorrectedPaymentReplacesTheRecordedOne()
    {
        // This pupil has paid two schooling instalments, so correcting the first shows that the
        // second stays and that the order is kept.
        const QJsonArray paid
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("paiements")]
                  .toArray();
        QCOMPARE(paid.size(), 2);
        // The balance before the correction, from which both later expectations are worked out.
        const qint64 reste
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                  .toInteger();
        // The first amount comes from the data and is not written here. Lowering it by 5 000 must
        // raise the balance by 5 000, whatever the two are.
        const qint64 first = paid[0][QStringLiteral("montant")].toString().toLongLong();
        post(QStringLiteral("paiement"),
            paymentFields(kone, "SCOLARITE", QString::number(first - 5000),
                paid[0][QStringLiteral("id")].toString(), "2025-09-20"));
        const QJsonObject sco
            = recap(kone)[QStringLiteral("message")][QStringLiteral("scolarite")].toObject();
        QCOMPARE(sco[QStringLiteral("paiements")].toArray().size(), 2);
        // The corrected payment keeps its id and its first place in the list, so its instalment
        // number cannot change either.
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
        // The amount sent works out at first + reste + 1. The payment now stands at first - 5 000
        // and the balance at reste + 5 000, which together make first + reste, and one franc more
        // is refused.
        QCOMPARE(refused[QStringLiteral("action")].toString(), QStringLiteral("erreur"));
    }

    void reductions()
    {
        // The reductions travel as one JSON list, each with its amount as text and the fee by its
        // printed label. The recap gives them back as an object keyed by those labels.
        const QString sent = QStringLiteral("[{\"montant\":\"20000\",\"reductionDe\":\"SCOLARITE\"},{"
                                            "\"montant\":\"5000\",\"reductionDe\":\"CANTINE\"}]");
        QCOMPARE(json(post(QStringLiteral("reduction"),
                     { { "reduction", sent }, { "idEleve", aka } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("reduction"));
        // `r` is read again after the second list and serves at the end as the state that the
        // refused lists must leave alone.
        QJsonObject r = recap(aka);
        QCOMPARE(r[QStringLiteral("reductions")].toObject(),
            QJsonObject({ { "SCOLARITE", "20000" }, { "CANTINE", "5000" } }));
        // 75 000 of schooling less 20 000 leaves 55 000.
        QCOMPARE(
            r[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")].toInteger(),
            55000);
        // 5 000 off the canteen leaves 85 000; once that reduction is taken away below, the
        // balance is 90 000 again.
        QCOMPARE(r[QStringLiteral("message")][QStringLiteral("cantine")][QStringLiteral("reste")].toInteger(),
            85000);
        // Reply 1 of feeReplies() is the drawer's record by id, which has to carry the same
        // reductions as the recap.
        const QJsonObject record
            = json(feeReplies(aka, akaNumber, lmf)[1])[QStringLiteral("message")].toObject();
        QCOMPARE(record[QStringLiteral("reductions")].toObject(), r[QStringLiteral("reductions")].toObject());
        // A reduction lowers what is left and not what was paid: the row still says that 0 has
        // been paid, beside 55 000 to pay.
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
        // Only the schooling is left in the object. The canteen's key is gone and not kept with a
        // 0.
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
        // After the four refused lists the whole recap is compared. They cover one franc over the
        // schooling, a fee that takes no reduction, "1e3", which a number parser would accept but
        // which is not written in digits only, and a text that is no list.
        QCOMPARE(recap(aka), r);
    }

    // The receipt of a payment is a PDF naming the school, the pupil, the fee, the amount, its
    // date and the balance the client sent.
    void theReceipt()
    {
        // Records a payment first, because a receipt is printed only for a payment the pupil has
        // made.
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        // The payment's answer does not name it, so its id is read from the recap, where it is the
        // only schooling payment.
        const QString id = recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")]
                                     [QStringLiteral("paiements")][0][QStringLiteral("id")]
                                         .toString();
        // The amount and the date are not among these fields: the receipt has to take them from
        // the recorded payment that `num` names. The balance is the client's and is printed as
        // sent. The name holds "<", ">" and "&" so that the page is seen to escape it; read as
        // markup, the part in angle brackets would vanish from the print.
        const Fields fields { { "paiementDe", "SCOLARITE" }, { "idEleve", aka }, { "idEtablissement", lmf },
            { "anneeScolaire", "2025-2026" }, { "storedb", "{}" },
            { "logo-ecole", "qrc:/QVECOLE/icones/defaultLogoEcole.jpeg" },
            { "nom-ecole", "Lycée Moderne Les Flamboyants" }, { "lieu-ecole", "Cocody" },
            { "adresse-ecole", "Boulevard Latrille, Abidjan" },
            { "tel-ecole", "Secrétariat +225 27 22 44 10 10" }, { "num", id },
            { "nom", "AKA <Moussa> & Cie" }, { "matricule", akaNumber }, { "classe", "6EME A" },
            { "reste", "50 000 F" } };
        const QByteArray pdf = post(QStringLiteral("appComptabilitePaiementEleve"), fields);
        // An error comes back as a short text and not as a PDF, so the first 80 bytes are shown
        // when the check fails.
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(80).constData());
        // simplified() turns each run of spaces and line ends into one space, so a label and its
        // value, set apart on the page, can be searched as one phrase.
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
        // The form above leaves out the school, the name and the balance. A brace in the print
        // would be a placeholder of the page that was not filled in.
        QVERIFY2(bare.contains(QStringLiteral("MONTANT VERSÉ")) && !bare.contains(u'{'), qPrintable(bare));

        // A payment the pupil never made has no receipt: a short error the client shows.
        Fields other = fields;
        // Index 10 is `num`, the payment's id. The other fields are as in the accepted request, so
        // the id alone causes the refusal.
        other[10].second = QStringLiteral("PAI99999");
        // This endpoint answers with plain text and not with the JSON envelope of the other
        // refusals.
        QCOMPARE(post(QStringLiteral("appComptabilitePaiementEleve"), other),
            QByteArray("Erreur : paiement introuvable."));
    }

    // A print comes back as the PDF of the page sent, on the sheet its parameters describe.
    void thePrint_data()
    {
        // The rows go from complete parameters to none and to ones that cannot be used. The last
        // two still have to give a print, on a portrait A4 sheet.
        QTest::addColumn<QString>("params");
        // A PDF counts in points, 72 to an inch of 25.4 mm. A4 is 210 by 297 mm: 210 / 25.4 * 72
        // gives 595.3 and 297 gives 841.9, hence 595 by 842. A5, 148 by 210 mm, gives 420 by 595.
        QTest::addColumn<QSizeF>("points"); // the page's width and height
        QTest::newRow("portrait A4")
            << R"({"orientation":"Portrait","pageSize":"A4","margins":[10,10,10,10]})" << QSizeF(595, 842);
        // `w` and `h` are sent too, but the expected sheet is A4 on its side: the size comes from
        // `pageSize` and `orientation`.
        QTest::newRow("landscape A4")
            << R"({"format":"Pdf","orientation":"Landscape","w":1100,"h":793,"pageSize":"A4","margins":[6,6,6,6]})"
            << QSizeF(842, 595);
        QTest::newRow("A5, case ignored")
            << R"({"orientation":"portrait","pageSize":"a5"})" << QSizeF(420, 595);
        QTest::newRow("no parameters") << "" << QSizeF(595, 842);
        // Each value is of the wrong kind or unknown: a number for the orientation, a size that
        // does not exist and a text for the margins. Each falls back to its default instead of
        // refusing the print.
        QTest::newRow("unreadable ones")
            << R"({"orientation":3,"pageSize":"Z9","margins":"x"})" << QSizeF(595, 842);
    }
    void thePrint()
    {
        QFETCH(QString, params);
        QFETCH(QSizeF, points);
        // Holds accented names, a heading, a table, HTML entities and an image whose address is a
        // placeholder. The entities have to print as the characters "<" and ">".
        const QString html = QStringLiteral(
            "<html><body><h3>RECAP SCOLARITE 2025-2026</h3><img src=\"{logoEcole}\" width=\"40\">"
            "<table><tr><td>KONÉ Aya Grâce</td><td>AKA &lt;Moussa&gt;</td></tr></table></body></html>");
        // The page can be long, so it is sent as a part of a multipart body and not as a form
        // field.
        const QByteArray pdf = postParts(
            QStringLiteral("toPrint"), { { "html", html }, { "params", params }, { "user", "USR-DEMO-01" } });
        QVERIFY2(pdf.startsWith("%PDF-"), pdf.left(80).constData());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("RECAP SCOLARITE 2025-2026"))
                && text.contains(QStringLiteral("KONÉ Aya Grâce"))
                && text.contains(QStringLiteral("AKA <Moussa>")),
            qPrintable(text));
        // The page size is read from the raw PDF. Latin-1 turns each byte into one character, so
        // the binary parts of the file do not disturb the search. The expression finds the first
        // /MediaBox that starts at 0 0 and takes its width and height.
        const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                             .match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        // The file may give 595.28 where the table says 595, so both sides are rounded to a whole
        // point.
        QCOMPARE(qRound(box.captured(1).toDouble()), qRound(points.width()));
        QCOMPARE(qRound(box.captured(2).toDouble()), qRound(points.height()));
    }

    void anEmptyPrintIsRefused()
    {
        // A page of spaces only counts as empty. The answer is plain text, as for a receipt that
        // is refused.
        QCOMPARE(postParts(QStringLiteral("toPrint"), { { "html", " " }, { "params", "{}" } }),
            QByteArray("Erreur : la page à imprimer est vide."));
    }

    // --- Expenses ---

    QList<QJsonObject> expenses()
    {
        // Without an establishment the list comes as JSON documents joined by the marker
        // `_0FIN0_`. They are kept apart here, because the number of pieces and what the last one
        // holds are checked too.
        QList<QJsonObject> list;
        // split() would give one more entry if the reply ended with the marker, and the count of
        // pieces checked in anExpenseAndTheBalance() would then be one too high.
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("appComptabiliteDepenses"), {}))
                                        .split(QStringLiteral("_0FIN0_")))
            list << json(piece.trimmed().toUtf8());
        return list;
    }
    static QJsonArray rowsOf(const QList<QJsonObject> &pieces)
    {
        // Joins the rows of the pieces in their order, so that an index counts through the whole
        // list and not within one piece.
        QJsonArray rows;
        for (const QJsonObject &piece : pieces)
            for (const QJsonValue &row : piece[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }
    // Turns a grouped figure such as "48 000" into 48000. A text that is still no number once its
    // spaces are gone reads as 0.
    static qint64 figure(const QJsonValue &grouped) { return grouped.toString().remove(u' ').toLongLong(); }

    Fields expenseFields(const QString &id, const QString &motif, const QString &amount,
        const QString &advance = QStringLiteral("0"), const QString &date = QStringLiteral("2026-02-10"))
    {
        // An empty id asks for a new expense and a known one corrects it. The amounts stay texts,
        // so the refusal rows can send "5 000" or "1e3".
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
        // The total and the balance stand in the last piece only, so they are read from there and
        // never from the first.
        const qint64 total = figure(before.last()[QStringLiteral("total")]);
        const qint64 balance = figure(before.last()[QStringLiteral("solde")]);
        // The expense has an advance of 12 000 on 48 000. The figures below move by 48 000, so the
        // whole amount counts and not the advance or what is left after it. The reason holds "<",
        // ">" and "&" to show where the reply escapes them.
        QCOMPARE(json(post(QStringLiteral("enrDepense"),
                     expenseFields(
                         "", "Achat de ballons <EPS> & filets", "48000", "12000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrDepense"));
        QList<QJsonObject> after = expenses();
        // Whole-number division rounded up: 19 is added before dividing by 20. With 40 rows
        // before, 41 rows give 60 / 20 = 3 pieces; with 39 before, 40 rows give 59 / 20 = 2.
        QCOMPARE(after.size(), (rows.size() + 1 + 19) / 20);
        QJsonArray now = rowsOf(after);
        QCOMPARE(now.size(), rows.size() + 1);
        const QJsonObject added = now.last().toObject();
        // The number is the new count of rows, filled to three digits with zeros: the 41st expense
        // ends in "041".
        QCOMPARE(added[QStringLiteral("iddepense")].toString(),
            QStringLiteral("DEP0226-%1").arg(rows.size() + 1, 3, 10, QLatin1Char('0')));
        // The reason comes back as typed in its own field, which refills the form. In `colonnes`
        // it is shown as HTML, so there the same text is escaped.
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
        // The two amounts are written differently: the advance with its thousands set apart,
        // `montant_` in digits only. The code below counts with the second one.
        QCOMPARE(QStringList({ added[QStringLiteral("accompte")].toString(),
                     added[QStringLiteral("montant_")].toString() }),
            QStringList({ "12 000", "48000" }));
        // An expense adds its amount to the total and takes the same amount from the balance.
        QCOMPARE(figure(after.last()[QStringLiteral("total")]), total + 48000);
        QCOMPARE(figure(after.last()[QStringLiteral("solde")]), balance - 48000);
        // The balance belongs to the last piece. Had it also been left in an earlier one, a page
        // that reads piece by piece could show the wrong figure.
        for (qsizetype i = 0; i + 1 < after.size(); ++i)
            QVERIFY(!after[i].contains(QStringLiteral("solde")));

        // Corrected under its id, it stays in its place.
        const QString first = rows.first()[QStringLiteral("iddepense")].toString();
        // The amount comes from the data, so the correction is a known 1 000 more whatever the
        // first expense was.
        const qint64 firstAmount = rows.first()[QStringLiteral("montant_")].toString().toLongLong();
        post(QStringLiteral("enrDepense"),
            expenseFields(first, "Craies", QString::number(firstAmount + 1000), "0", "2025-09-01"));
        after = expenses();
        now = rowsOf(after);
        QCOMPARE(now.first()[QStringLiteral("iddepense")].toString(), first);
        QCOMPARE(now.first()[QStringLiteral("motif")].toString(), QStringLiteral("Craies"));
        // The total counts the new expense of 48 000 and only the difference of the corrected one.
        // Counting the corrected amount in full would mean the old one had not been taken out.
        QCOMPARE(figure(after.last()[QStringLiteral("total")]), total + 48000 + 1000);

        // A payment of the establishment's pupils adds to the balance; another's does not.
        const qint64 solde = figure(after.last()[QStringLiteral("solde")]);
        // The balance is what the pupils pay less what is spent, so 25 000 of schooling raises it
        // by 25 000 with no expense recorded.
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        QCOMPARE(figure(expenses().last()[QStringLiteral("solde")]), solde + 25000);
        // Takes the first pupil of the other establishment's list.
        const QJsonObject row = json(post(QStringLiteral("appComptabiliteEleves"),
            { { "params", "" }, { "idEtablissement", gsp } }))[QStringLiteral("message")][0]
                                    .toObject();
        const QString gspPupil = row[QStringLiteral("ideleve")].toString();
        const QJsonObject theirs = recap(gspPupil)[QStringLiteral("message")].toObject();
        // Looks for the first of these fees on which that pupil still owes something, as a payment
        // on a settled fee would be refused. 1 000 is paid on that one fee and the loop stops.
        for (const QString &fee : { "scolarite", "frais_annexes", "inscription_reinscription" })
            if (theirs[fee][QStringLiteral("reste")].toInteger() > 0) {
                // The recap's key is turned into the label the payment form sends.
                const QString label = fee == QLatin1String("scolarite") ? "SCOLARITE"
                    : fee == QLatin1String("frais_annexes")             ? "FRAIS ANNEXES"
                                                                        : "INSCRIPTION / REINSCRIPTION";
                QCOMPARE(json(post(QStringLiteral("paiement"),
                             paymentFields(gspPupil, label, "1000")))[QStringLiteral("action")]
                             .toString(),
                    QStringLiteral("enrPaiementEleve"));
                break;
            }
        // The form sent for that pupil named the first establishment, as paymentFields() does for
        // anyone. The balance still does not move, so the payment counts where the pupil is
        // enrolled and not where the form says.
        QCOMPARE(figure(expenses().last()[QStringLiteral("solde")]), solde + 25000);
    }

    void aRefusedExpenseChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        // Each row spoils one field of an expense that would otherwise be taken. The texts name
        // the value received, with « » for an empty one.
        QTest::newRow("no date") << expenseFields("", "Craies", "5000", "0", "")
                                 << "Date incorrecte : « » n'est pas un jour (aaaa-mm-jj).";
        QTest::newRow("no reason") << expenseFields("", "  ", "5000")
                                   << "Le motif de la dépense est obligatoire.";
        QTest::newRow("no amount") << expenseFields("", "Craies", "")
                                   << "Montant incorrect : « » n'est pas un nombre entier de francs plus grand que 0.";
        // The amount is refused when its thousands are set apart, although the replies show
        // amounts that way: the form has to send digits only.
        QTest::newRow("not a whole amount")
            << expenseFields("", "Craies", "5 000")
            << "Montant incorrect : « 5 000 » n'est pas un nombre entier de francs plus grand que 0.";
        QTest::newRow("an advance that is no amount") << expenseFields("", "Craies", "5000", "1e3")
                                                      << "Acompte incorrect : « 1e3 » n'est pas un nombre entier de francs.";
        // 5 001 against 5 000 is the smallest advance that goes over. An advance equal to the
        // amount is not covered by these rows.
        QTest::newRow("advance over the amount")
            << expenseFields("", "Craies", "5000", "5001")
            << "Acompte incorrect : 5 001 F dépasse le montant de la dépense (5 000 F).";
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
        // The reply's `message` holds three lists: `enstock`, `sorties` and `rebut`. A line
        // belongs to one of them at a time and changes list when it is moved whole.
        return json(post(QStringLiteral("liste_articles"), {}))[QStringLiteral("message")].toObject();
    }

    Fields movementFields(const QString &movement, const QString &article, const QString &quantity,
        const QString &id, const QString &moved = QString(), const QString &n = QString())
    {
        // Two kinds of request share this form. Without `moved` it adds a movement, or corrects
        // the one whose id is given. With `moved` it names in `id_article` an existing line to
        // take the quantity from, and `operation` says so. Only an exit or a scrapping carries the
        // reason, which the printed row shows.
        Fields f { { "date", "2026-02-10" }, { "mvt", movement }, { "article", article }, { "qte", quantity },
            { "groupe", "" }, { "motif", movement == QLatin1String("ENTREE") ? "" : "Salle 12" },
            { "descript_ou_observation", "Remis au surveillant" } };
        // The key is left out altogether when no line is moved, not sent empty.
        if (!moved.isEmpty())
            f.append({ "id_article", moved });
        f.append({ { "id", id }, { "n", n },
            { "operation", moved.isEmpty() ? "ajout/modif" : "entree-sortie" }, { "idEtablissement", lmf } });
        return f;
    }
    // What the lines hold of an article.
    static double level(const QJsonObject &lists, const QString &article)
    {
        // The lines in stock hold what the article has.
        double total = 0;
        // Adds up the article's lines in stock, found by the article's name. Exits and scrapped
        // lines are left out: their quantity reads like "5/52", which is no number, and it has
        // already left the lines in stock.
        for (const QJsonValue &line : lists[QStringLiteral("enstock")].toArray())
            if (line[QStringLiteral("article")].toString() == article)
                total += line[QStringLiteral("quantite")].toString().toDouble();
        return total;
    }

    void stockMovements()
    {
        const QString article = QStringLiteral("Ballon de football");
        const QJsonObject before = stock();
        // The starting stock comes from the data. The figures below are worked out from it, so
        // they hold whatever the folder has in stock.
        const double had = level(before, article);
        // An article with nothing in stock would let some of the checks below pass for the wrong
        // reason.
        QVERIFY(had > 0);
        // An entry goes first among the articles in stock, with the next number.
        QCOMPARE(json(post(QStringLiteral("enrArticle"),
                     movementFields("ENTREE", article, "12", "STC1771000000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrArticle"));
        QJsonObject now = stock();
        // An entry makes a line of its own and does not add to an existing line of the same
        // article.
        QCOMPARE(now[QStringLiteral("enstock")].toArray().size(),
            before[QStringLiteral("enstock")].toArray().size() + 1);
        QJsonObject line = now[QStringLiteral("enstock")][0].toObject();
        QCOMPARE(line[QStringLiteral("id")].toString(), QStringLiteral("STC1771000000"));
        // The client sends no number here, so 101 is the server's choice.
        QCOMPARE(line[QStringLiteral("n")].toString(), QStringLiteral("101"));
        QCOMPARE(line[QStringLiteral("quantite")].toString(), QStringLiteral("12"));
        QCOMPARE(line[QStringLiteral("date")].toString(), QStringLiteral("10/02/2026"));
        QCOMPARE(level(now, article), had + 12);
        // An exit says how many of how many left.
        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, "5", "SRT1771000001"));
        // With 40 in stock at first, the entry makes 52, so an exit of 5 shows "5/52" and leaves
        // 47. The second figure is the stock before the exit, not after it.
        now = stock();
        line = now[QStringLiteral("sorties")][0].toObject();
        QCOMPARE(line[QStringLiteral("quantite")].toString(), QStringLiteral("5/%1").arg(had + 12));
        // The printed row carries the same figures as the fields, and joins the reason and the
        // remark with a dash.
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
        // The exit was corrected from 5 to 3, so two come back and the stock is had + 9. It was
        // had + 7 before, and the attempt to scrap had + 8 was refused, one more than there was.
        now = stock();
        QCOMPARE(now[QStringLiteral("sorties")].toArray().size(),
            before[QStringLiteral("sorties")].toArray().size() + 1);
        // The corrected exit still says "of had + 12": the figure it was given when it was made
        // does not change with the correction.
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("quantite")].toString(),
            QStringLiteral("3/%1").arg(had + 12));
        // Moved whole, the entry leaves the articles in stock and becomes an exit under its new id
        // and its number.
        post(QStringLiteral("enrArticle"),
            movementFields("SORTIE", article, "12", "SRT1771000000", "STC1771000000", "101"));
        // The entry could still be moved with its full 12 because the exit of 3 took from the
        // article's oldest line and not from this one.
        now = stock();
        QCOMPARE(now[QStringLiteral("enstock")].toArray().size(),
            before[QStringLiteral("enstock")].toArray().size());
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("id")].toString(),
            QStringLiteral("SRT1771000000"));
        // A line moved whole takes the new id but keeps its number 101.
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("n")].toString(), QStringLiteral("101"));
        // The stock before this move was had + 12 less the 3 of the corrected exit, so the line
        // reads "12/" and had + 9.
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("quantite")].toString(),
            QStringLiteral("12/%1").arg(had + 9));
    }

    // An exit that names no line takes its quantity out of the article's lines in stock, the
    // oldest first, a line emptied leaving the list: its "32/76" agrees with the lines, which
    // hold the 44 left. Corrected, it takes or gives back the difference; deleted, all it took.
    void anExitTakesFromTheLinesInStock()
    {
        const QString article = QStringLiteral("Ballon de football");
        // Lists the quantities of the article's lines in the order of the reply. Where the printed
        // row does not hold the same figure in a cell of its own, a remark is added to the text,
        // so a comparison with plain figures fails on it.
        const auto linesOf = [&article](const QJsonObject &lists) {
            QStringList held;
            for (const QJsonValue &line : lists[QStringLiteral("enstock")].toArray())
                if (line[QStringLiteral("article")].toString() == article) {
                    // The printed row shows what the line holds.
                    const QString quantity = line[QStringLiteral("quantite")].toString();
                    held << quantity
                            + (line[QStringLiteral("html")].toString().contains(QLatin1Char('>') + quantity + QLatin1Char('<'))
                                    ? QString()
                                    : QStringLiteral(" (printed otherwise)"));
                }
            return held;
        };
        const QJsonObject before = stock();
        const double had = level(before, article);
        const QStringList lines = linesOf(before);
        // Two lines are touched by the exit, so a third is needed to show that a line the exit has
        // no need of stays as it was.
        QVERIFY(lines.size() >= 3);
        // New entries go to the head of the list, so its last line is the oldest and the one
        // before it the next oldest.
        const double oldest = lines.last().toDouble(), next = lines.at(lines.size() - 2).toDouble();
        // The exit takes two from this line. It has to hold more than that, or it would be emptied
        // as well and leave the list.
        QVERIFY(next > 2);
        const double out = oldest + 2; // the oldest line and two of the next
        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, QString::number(out), "SRT8000"));
        QJsonObject now = stock();
        QCOMPARE(now[QStringLiteral("sorties")][0][QStringLiteral("quantite")].toString(),
            QStringLiteral("%1/%2").arg(out).arg(had));
        // The lines in stock lose exactly what the exit says it took. The stock is the sum of the
        // lines, so it cannot disagree with them.
        QCOMPARE(level(now, article), had - out);
        // With lines of 20, 15 and 7, the oldest last, an exit of 9 empties the 7 and takes 2 of
        // the 15: what stays is 20 and 13.
        QCOMPARE(linesOf(now), lines.mid(0, lines.size() - 2) << QString::number(next - 2));

        // Correcting the exit to one more takes just that one from the lines in stock, not the
        // whole quantity again. 101 is the number the exit was given.
        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, QString::number(out + 1), "SRT8000", QString(), "101"));
        QCOMPARE(level(stock(), article), had - out - 1);
        // From out + 1 down to out - 2, three come back: had - out - 1 + 3 is had - out + 2.
        post(QStringLiteral("enrArticle"), movementFields("SORTIE", article, QString::number(out - 2), "SRT8000", QString(), "101"));
        QCOMPARE(level(stock(), article), had - out + 2);
        // A deletion sends its fields as one JSON text in `params`. The exit's out - 2 all go
        // back, and the stock is what it was at the start.
        post(QStringLiteral("supprArticle"),
            { { "params", "{\"n\":\"101\",\"id_article\":\"SRT8000\",\"annee\":\"\",\"tri\":\"TOUT\",\"groupe\":\"\"}" } });
        QCOMPARE(level(stock(), article), had);
    }

    // A move takes its own quantity out of the line it names; the rest stays in that line where
    // it was, and the article's stock loses what left it, once. A line of 29 in stock (39 came
    // in, 10 moved out of it), then one move.
    void aMoveMovesItsOwnQuantity_data()
    {
        QTest::addColumn<QString>("moved"); // the line moved
        QTest::addColumn<QString>("movement");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("id"); // the id the client sends
        QTest::addColumn<QString>("rest"); // the moved line's quantity after, empty when it left
        QTest::addColumn<QString>("newId"); // the line the move made, first in its list
        QTest::addColumn<QString>("shown"); // its quantity; {L} is the article's stock before the move
        QTest::addColumn<int>("change"); // of the article's stock
        // The client sends the moved line's id with the new movement's prefix: the 10 that left
        // already took it.
        QTest::newRow("4 of the 29 in stock leave") << "STC9000" << "SORTIE" << "4" << "SRT9000" << "25"
                                                   << "SRT9000-2" << "4/{L}" << -4;
        // Taking the whole quantity empties the line, so it leaves its list and the new line keeps
        // its number. The id still gets "-2", as the first move of 10 already holds SRT9000.
        QTest::newRow("all 29 leave") << "STC9000" << "SORTIE" << "29" << "SRT9000" << ""
                                      << "SRT9000-2" << "29/{L}" << -29;
        // No line is called RBT9000 yet, so the id is kept as sent, without an ending.
        QTest::newRow("4 of the 29 scrapped") << "STC9000" << "REBUT" << "4" << "RBT9000" << "25"
                                              << "RBT9000" << "4/{L}" << -4;
        // Four of the ten that left come back. The exit then shows 6 of the same L + 10 it started
        // from, the returned part makes a new line in stock, and the stock rises by 4. STC9000
        // still exists, hence the "-2".
        QTest::newRow("4 of the 10 that left come back") << "SRT9000" << "ENTREE" << "4" << "STC9000" << "6/{L+10}"
                                                         << "STC9000-2" << "4" << 4;
        // What is scrapped here had already left the stock, so the stock does not change a second
        // time.
        QTest::newRow("4 of the 10 that left scrapped")
            << "SRT9000" << "REBUT" << "4" << "RBT9000" << "6/{L+10}" << "RBT9000" << "4/{L}" << 0;
        QTest::newRow("all 10 that left scrapped")
            << "SRT9000" << "REBUT" << "10" << "RBT9000" << "" << "RBT9000" << "10/{L}" << 0;
    }
    void aMoveMovesItsOwnQuantity()
    {
        QFETCH(QString, moved);
        QFETCH(QString, movement);
        QFETCH(QString, quantity);
        QFETCH(QString, id);
        QFETCH(QString, rest);
        QFETCH(QString, newId);
        QFETCH(QString, shown);
        QFETCH(int, change);
        // The article may already have lines in stock; they count in `had`, and the lines made
        // below are told apart by their ids.
        const QString article = QStringLiteral("Balai");
        // Looks for a line by its id in the three lists, as a move can take it from any to any. A
        // line that no longer exists gives an empty object, which the rows with an empty `rest`
        // count on.
        const auto lineOf = [](const QJsonObject &lists, const QString &lineId) {
            for (const QString &list : { "enstock", "sorties", "rebut" })
                for (const QJsonValue &line : lists[list].toArray())
                    if (line[QStringLiteral("id")].toString() == lineId)
                        return line.toObject();
            return QJsonObject();
        };
        const double had = level(stock(), article);
        // Brings 39 in under a known id, then moves 10 of them out, which leaves the line of 29
        // that the rows start from.
        post(QStringLiteral("enrArticle"), movementFields("ENTREE", article, "39", "STC9000"));
        QCOMPARE(json(post(QStringLiteral("enrArticle"),
                     movementFields("SORTIE", article, "10", "SRT9000", "STC9000")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrArticle"));
        QJsonObject lists = stock();
        QCOMPARE(lineOf(lists, QStringLiteral("STC9000"))[QStringLiteral("quantite")].toString(), QStringLiteral("29"));
        // The exit of 10 was taken when the article had had + 39, which is L + 10.
        QCOMPARE(lineOf(lists, QStringLiteral("SRT9000"))[QStringLiteral("quantite")].toString(),
            QStringLiteral("10/%1").arg(had + 39));
        // The stock just before the move under test: had plus the 29 left. `{L}` in the rows
        // stands for it.
        const double l = had + 29;
        QCOMPARE(level(lists, article), l); // the 10 that left count once

        // The moved line's number goes with the request and is compared later with the number of
        // the line the move made.
        const QString n = lineOf(lists, moved)[QStringLiteral("n")].toString();
        const QJsonObject answer = json(post(QStringLiteral("enrArticle"), movementFields(movement, article, quantity, id, moved, n)));
        // The action and the refusal text are joined, so a refused move shows its reason in the
        // failure message and not only an empty action.
        QCOMPARE(answer[QStringLiteral("action")].toString() + answer[QStringLiteral("erreur")].toString(),
            QStringLiteral("enrArticle"));
        lists = stock();
        // The rows cannot know the stock, which comes from the data, so they name it by these two
        // marks and the figures are put in here.
        const auto expand = [l](QString text) {
            return text.replace(QStringLiteral("{L+10}"), QString::number(l + 10)).replace(QStringLiteral("{L}"), QString::number(l));
        };
        // For a line that has left its list both sides are empty: lineOf() finds nothing, and
        // `rest` is empty in the row.
        QCOMPARE(lineOf(lists, moved)[QStringLiteral("quantite")].toString(), expand(rest));
        // The movement decides the list in which the new line must appear, and there it must be
        // the first.
        const QString to = movement == QLatin1String("ENTREE") ? "enstock" : movement == QLatin1String("SORTIE") ? "sorties" : "rebut";
        const QJsonObject made = lists[to][0].toObject();
        QCOMPARE(made[QStringLiteral("id")].toString(), newId);
        QCOMPARE(made[QStringLiteral("quantite")].toString(), expand(shown));
        // A part has a number of its own; a whole line keeps its number.
        QCOMPARE(made[QStringLiteral("n")].toString() == n, rest.isEmpty());
        // What the article has now: an exit of it tells it, and no more may leave.
        const QJsonObject refused = json(post(QStringLiteral("enrArticle"),
            movementFields("SORTIE", article, QString::number(l + change + 1), "SRT9999")));
        // One more than the stock is asked for, and the refusal names what the server believes is
        // there. This reads the server's own count, separate from the sum of the lines. For 4 of
        // the 29 leaving, it is had + 25.
        QCOMPARE(refused[QStringLiteral("erreur")].toString(),
            QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(l + change));
    }

    void aRefusedMovementChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        // The rows cover each field the server needs to record a movement: the kind, the article,
        // the line's id and the quantity. An entry needs no reason, so its emptiness is no cause
        // for refusal.
        QTest::newRow("no movement") << movementFields("", "Balai", "1", "X1")
                                     << "Mouvement inconnu : « » n'est ni ENTREE, ni SORTIE, ni REBUT.";
        QTest::newRow("no article") << movementFields("ENTREE", " ", "1", "STC1")
                                    << "Article incorrect : le nom de l'article est vide.";
        QTest::newRow("no line id") << movementFields("ENTREE", "Balai", "1", "")
                                    << "Article incorrect : la ligne n'a pas d'identifiant.";
        QTest::newRow("no quantity") << movementFields("ENTREE", "Balai", "0", "STC1")
                                     << "Quantité incorrecte : « 0 » n'est pas un nombre plus grand que 0.";
        QTest::newRow("a quantity with letters")
            << movementFields("ENTREE", "Balai", "3kg", "STC1")
            << "Quantité incorrecte : « 3kg » n'est pas un nombre plus grand que 0.";
        // A move names a line that does not exist, so there is nothing to take from. The text
        // quotes the line asked for, STC9, and not the new id.
        QTest::newRow("an unknown line moved") << movementFields("SORTIE", "Balai", "1", "SRT9", "STC9")
                                               << "Ligne de stock introuvable : aucune ligne n'a l'identifiant « STC9 ».";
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
        // The reply holds the absences under `message` and, under `total`, their number and their
        // length in hours as texts.
        return json(post(QStringLiteral("dossierEleveAbsences"), { { "idEleve", pupil } }));
    }
    QJsonObject classAbsences(const QString &classId)
    {
        return json(post(QStringLiteral("appEducateurAbsences"), { { "idClasse", classId } }));
    }
    static QStringList cellsOf(const QJsonValue &row)
    {
        // A row's `colonnes` is a JSON text inside the reply; it is parsed here and only the words
        // of the cells are kept, in the order they are shown. A row without it gives an empty
        // list.
        QStringList texts;
        for (const QJsonValue &cell :
            QJsonDocument::fromJson(row[QStringLiteral("colonnes")].toString().toUtf8()).array())
            texts << cell[QStringLiteral("colonne")].toString();
        return texts;
    }
    QJsonObject classRow(const QString &classId, const QString &number)
    {
        // The first cell of a class's row is the pupil's number. When no row has it, an empty
        // object is returned, and a test can compare with that to say that the pupil is not in the
        // list.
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
        // This pupil starts with three absences of 6 hours in all, so the new one has to be added
        // to them and not take their place.
        QCOMPARE(koneBefore[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "3" }, { "taux", "6 h" } }));
        // The other pupil has none, so the first row of his list is the one the roll call makes.
        QVERIFY(absences(aka)[QStringLiteral("message")].toArray().isEmpty());
        // The absent pupils are one JSON list: a single roll call has to make a separate absence
        // for each of them.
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
        // The end of the lesson is counted from its length in minutes: 08:15 and 75 minutes give
        // 09:30. A roll call gives no reason, so the absence stands as not justified, with that
        // cell "NON" and the reason empty.
        QCOMPARE(cellsOf(row), QStringList({ "09/02/2026", "", "08:15 - 09:30", "NON", "", "" }));
        QCOMPARE(row[QStringLiteral("heure_de_cours")].toString(), QStringLiteral("08:15"));
        QCOMPARE(row[QStringLiteral("duree_de_cours")].toString(), QStringLiteral("75"));
        // 75 minutes are shown as 1.25 hours.
        QCOMPARE(theirs[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "1" }, { "taux", "1.25 h" } }));
        // Hers come by date: the new one after the three of the first term.
        const QJsonArray hers = absences(kone)[QStringLiteral("message")].toArray();
        QCOMPARE(hers.size(), 4);
        QCOMPARE(cellsOf(hers[3]).value(0), QStringLiteral("09/02/2026"));
        // Her earlier absences are untouched, and the new one comes after them.
        QCOMPARE(hers[0], koneBefore[QStringLiteral("message")][0]);
        // 6 hours and 1.25 make 7.25, over four absences.
        QCOMPARE(absences(kone)[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "4" }, { "taux", "7.25 h" } }));
        // The class's page has one row for a pupil, with his count and his hours in the last two
        // cells. The same figures as in his file are expected there.
        QCOMPARE(cellsOf(classRow(sixA, akaNumber)),
            QStringList({ akaNumber, "AKA Moussa", "6EME A", "15/09/2025 - 30/06/2026", "1", "1.25" }));
        // Only the last two cells are compared, the count and the hours.
        QCOMPARE(
            cellsOf(classRow(sixA, QStringLiteral("LMF-AQK10234"))).mid(4), QStringList({ "4", "7.25" }));
        // A pupil of the class without absences has no row.
        QCOMPARE(classRow(sixA, QStringLiteral("none")), QJsonObject());
    }

    // A pupil's report card shows the hours of his absences in its period: a roll call, or an
    // absence recorded in his file, adds to the card of the period it falls in, and to no other.
    void anAbsenceShowsOnTheCardOfItsPeriod_data()
    {
        // `road` is the endpoint that records the absence, and it is also the action its answer
        // has to name.
        QTest::addColumn<QString>("road");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("other");
        QTest::addColumn<double>("hours");
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString cp1 = QStringLiteral("CLS0109-0825-2500-006");
        const QString silue = QStringLiteral("ELV5510-0925-2600-155");
        // Builds the list of absent pupils for one pupil. The name is only a filler here.
        const auto absent = [](const QString &id) { return QStringLiteral("[{\"id\":\"%1\",\"nom\":\"X\"}]").arg(id); };
        // The roll call counts its length in minutes: 15 of them add a quarter of an hour to the
        // card.
        QTest::newRow("a roll call of a quarter of an hour")
            << "pointageAuCours"
            << Fields { { "id", "" }, { "date", "2026-02-09" }, { "classe", sixA }, { "cours", "MTR1009-0825-2531-104" },
                   { "heure", "08:15" }, { "duree", "15" }, { "absents", absent(aka) }, { "type_personne", "ELEVE" },
                   { "idEtablissement", lmf } }
            << sixA << aka << "2eme TRIMESTRE" << "1er TRIMESTRE" << 0.25;
        // The pupil's file counts the same `duree` field in hours, so "2" here is two hours where
        // a roll call would mean two minutes. This class is of the primary cycle, whose periods
        // are months and not terms.
        QTest::newRow("an absence of a primary month, from the file")
            << "enrAbsence"
            << Fields { { "id", "" }, { "date", "2025-11-14" }, { "classe", cp1 }, { "cours", "" }, { "heure", "10:00" },
                   { "duree", "2" }, { "absents", absent(silue) }, { "type_personne", "ELEVE" }, { "motif", "Paludisme" },
                   { "justifiee", "OUI" }, { "observation", "" }, { "xdocuments", "[]" } }
            << cp1 << silue << "NOVEMBRE" << "OCTOBRE" << 2.0;
    }
    void anAbsenceShowsOnTheCardOfItsPeriod()
    {
        QFETCH(QString, road);
        QFETCH(Fields, fields);
        QFETCH(QString, classId);
        QFETCH(QString, pupil);
        QFETCH(QString, period);
        QFETCH(QString, other);
        QFETCH(double, hours);
        // Reads the hours on the pupil's card for a given period, as the text the card holds.
        const auto cardHours = [&](const QString &of) {
            const QJsonArray cards = json(post(QStringLiteral("appEnseignantBulletins"),
                { { "idClasse", classId }, { "periode", of } }))[QStringLiteral("message")]
                                         .toArray();
            return rowWith(cards, QStringLiteral("ideleve"), pupil)[QStringLiteral("absence")].toString();
        };
        const QString before = cardHours(period);
        const QString untouched = cardHours(other);
        // An empty text would read as 0 and hide a card that was not found, so the card has to
        // show a figure before the absence is recorded.
        QVERIFY(!before.isEmpty());
        // The pupil's file posts its form in parts, the roll call as a plain form.
        const QByteArray answer = road == QLatin1String("enrAbsence") ? postParts(road, fields) : post(road, fields);
        QCOMPARE(json(answer)[QStringLiteral("action")].toString(), road);
        // Both figures are compared as numbers, so the way the hours are written does not matter
        // here.
        QCOMPARE(cardHours(period).toDouble(), before.toDouble() + hours);
        // The other period's card is compared as text: it has to be exactly as before.
        QCOMPARE(cardHours(other), untouched);
    }

    void aRefusedRollCallChangesNothing_data()
    {
        // These rows leave out the class and the subject. The refusals expected are about the day,
        // the time, the length and the list of pupils.
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        const QString one = QStringLiteral("[{\"id\":\"%1\",\"nom\":\"AKA Moussa\"}]").arg(aka);
        // The day and the time are checked together and share one text, so both are quoted
        // whichever of them is wrong.
        QTest::newRow("no date") << Fields { { "date", "" }, { "heure", "08:00" }, { "duree", "60" },
            { "absents", one } } << "Date ou heure du cours incorrecte : « » à « 08:00 » n'est pas un jour "
                                    "(aaaa-mm-jj) à une heure (hh:mm).";
        QTest::newRow("no time") << Fields { { "date", "2026-02-09" }, { "heure", "8h" }, { "duree", "60" },
            { "absents", one } } << "Date ou heure du cours incorrecte : « 2026-02-09 » à « 8h » n'est pas un "
                                    "jour (aaaa-mm-jj) à une heure (hh:mm).";
        // A lesson lasts from 1 to 600 minutes.
        QTest::newRow("no length") << Fields { { "date", "2026-02-09" }, { "heure", "08:00" },
            { "duree", "" }, { "absents", one } }
                                   << "Durée du cours incorrecte : « » n'est pas un nombre de minutes de 1 à 600.";
        QTest::newRow("absents unreadable") << Fields { { "date", "2026-02-09" }, { "heure", "08:00" },
            { "duree", "60" }, { "absents", "AKA Moussa" } }
                                            << "Liste des absents illisible : le serveur attend une liste d'élèves.";
        // The first pupil is known and the second is not. The whole call is refused, and it is the
        // first one's file that is read before and after: nothing may be recorded for him before
        // the list has been checked to its end.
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
        // The file of the pupil named in the lists is watched, as he is the one who would get an
        // absence.
        refusalChangesNothing(QStringLiteral("pointageAuCours"), fields, erreur, QStringLiteral("dossierEleveAbsences"),
            { { "idEleve", aka } });
    }

    // An absence recorded in the pupil's file, with a document, then corrected without it.
    void anAbsenceFromThePupilsFile()
    {
        // The correction below replaces fields by their index: 0 is the id, 5 the length and 11
        // the documents named back. The order has to be kept. The length is in hours on this road.
        const Fields fields { { "id", "" }, { "date", "2026-01-12" }, { "classe", "CLS0109-0825-2500-001" },
            { "cours", "" }, { "heure", "10:00" }, { "duree", "2" },
            { "absents", QStringLiteral("[{\"id\":\"%1\",\"nom\":\"AKA Moussa\"}]").arg(aka) },
            { "type_personne", "ELEVE" }, { "motif", "Paludisme" }, { "justifiee", "OUI" },
            { "observation", "Certificat remis" }, { "xdocuments", "[]" } };
        // The file name climbs out of its folder and holds a space and an accent. It must be
        // stored as certificat_m_dical.pdf: the path is dropped, and the characters outside the
        // plain set become underscores.
        const QByteArray answer = postParts(QStringLiteral("enrAbsence"), fields,
            { filePart("form-data; name=\"documents\"; filename=\"../certificat médical.pdf\"", "%PDF-1.4 certificat",
                "application/pdf") });
        QCOMPARE(json(answer)[QStringLiteral("action")].toString(), QStringLiteral("enrAbsence"));

        QJsonObject theirs = absences(aka);
        const QJsonValue row = theirs[QStringLiteral("message")][0];
        // Two hours from 10:00 end at 12:00, and the document is listed by its stored name.
        QCOMPARE(cellsOf(row),
            QStringList({ "12/01/2026", "Paludisme", "10:00 - 12:00", "OUI", "certificat_m_dical.pdf",
                "Certificat remis" }));
        QCOMPARE(
            theirs[QStringLiteral("total")].toObject(), QJsonObject({ { "nbre", "1" }, { "taux", "2 h" } }));
        // The reply gives the full address of the stored document, on this test's own server.
        const QString address = row[QStringLiteral("document")][0][QStringLiteral("filename")].toString();
        QCOMPARE(address, server->baseAddress() + QStringLiteral("/medias/absences/certificat_m_dical.pdf"));
        // Fetches the address as the client would, to show that the file is served and not only
        // named.
        std::unique_ptr<QNetworkReply> document(network->get(QNetworkRequest(QUrl(address))));
        // The spy is in place before any event is handled, so the end of the reply cannot pass
        // unseen.
        QSignalSpy got(document.get(), &QNetworkReply::finished);
        QVERIFY(got.wait(20000));
        QCOMPARE(document->readAll(), QByteArray("%PDF-1.4 certificat"));

        // Corrected: an hour, the document named back as deleted.
        const QString id = row[QStringLiteral("idabsence")].toString();
        Fields again = fields;
        // The id makes this a correction of the absence above.
        again[0].second = id;
        again[5].second = QStringLiteral("1");
        // A document is named back with `supprimer` to say what becomes of it: true removes it
        // from the absence and false keeps it.
        again[11].second = QStringLiteral("[{\"filename\":\"certificat_m_dical.pdf\",\"supprimer\":true}]");
        QCOMPARE(json(postParts(QStringLiteral("enrAbsence"), again))[QStringLiteral("action")].toString(),
            QStringLiteral("enrAbsence"));
        theirs = absences(aka);
        // Still one absence: the correction has not made a second.
        QCOMPARE(theirs[QStringLiteral("message")].toArray().size(), 1);
        QCOMPARE(cellsOf(theirs[QStringLiteral("message")][0]),
            QStringList({ "12/01/2026", "Paludisme", "10:00 - 11:00", "OUI", "", "Certificat remis" }));
        // The absence keeps its id through the correction, and its list of documents is empty now.
        QCOMPARE(theirs[QStringLiteral("message")][0][QStringLiteral("idabsence")].toString(), id);
        QCOMPARE(theirs[QStringLiteral("message")][0][QStringLiteral("document")].toArray(), QJsonArray());
    }

    // Every recorded absence saved again from the pupil's file as it is changes no reply.
    void savingAnAbsenceAsItIsChangesNoReply()
    {
        // Goes through the pupils of the first establishment and sends back the latest absence of
        // each who has one, built only from what the pages show.
        int saved = 0;
        for (const QJsonValue &row : json(post(QStringLiteral("appComptabiliteEleves"),
                 { { "params", "" }, { "idEtablissement", lmf } }))[QStringLiteral("message")]
                                         .toArray()) {
            const QString pupil = row[QStringLiteral("ideleve")].toString();
            const QJsonArray rows = absences(pupil)[QStringLiteral("message")].toArray();
            // Most of the work is on pupils with absences; one without any has nothing to save.
            if (rows.isEmpty())
                continue;
            // The fee list gives the name of the class and the absences are asked for by its id,
            // so the five secondary classes are matched here. A name outside this table would give
            // an empty id and fail at the check on the class's absences below.
            const QString classId = QHash<QString, QString> {
                { "6EME A", "CLS0109-0825-2500-001" }, { "5EME B", "CLS0109-0825-2500-002" },
                { "4EME C", "CLS0109-0825-2500-003" }, { "3EME A", "CLS0109-0825-2500-004" },
                { "2NDE C", "CLS0109-0825-2500-005" }
            }.value(row[QStringLiteral("classe")].toString());
            // Both replies are taken as raw bytes, so a change in order or spelling counts.
            const QByteArray file = post(QStringLiteral("dossierEleveAbsences"), { { "idEleve", pupil } });
            const QByteArray list = post(QStringLiteral("appEducateurAbsences"), { { "idClasse", classId } });
            QVERIFY(!classAbsences(classId)[QStringLiteral("message")].toArray().isEmpty());
            const QJsonValue last = rows.last();
            // The date, the reason, the yes or no and the remark are shown only as cells, at
            // places 0, 1, 3 and 5. The time and the length have fields of their own.
            const QStringList c = cellsOf(last);
            QJsonArray named;
            // A document is named back by the last part of its address and marked as kept. Left
            // out of the list, it would not be named at all.
            for (const QJsonValue &document : last[QStringLiteral("document")].toArray())
                named.append(QJsonObject {
                    { "filename", document[QStringLiteral("filename")].toString().section(u'/', -1) },
                    { "supprimer", false } });
            // The length is sent back as the reply gives it, in the unit the absence was recorded
            // in. The class is not sent: the server has to know the absence by its id.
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
        // Shows that the loop met pupils with absences and did save them.
        QVERIFY(saved > 15);
    }

    // --- Marks ---

    QJsonObject marksSheet(const QString &classId, const QString &period, const QString &subject)
    {
        // A secondary class has one sheet for each subject. A primary class has one sheet for all
        // of them, asked for with an empty subject.
        return json(post(QStringLiteral("notesEleves"),
            { { "idClasse", classId }, { "periode", period }, { "matiere", subject } }));
    }
    QJsonObject pupilMarks(const QString &pupil, const QString &period)
    {
        // The pupil's own view of the same marks, one entry for each subject, in a fixed order
        // that the tests index into.
        return json(post(QStringLiteral("notesEleve"), { { "idEleve", pupil }, { "periode", period } }));
    }
    static QJsonObject entryOf(const QJsonObject &sheet, const QString &pupil)
    {
        // Finds the pupil's line in a sheet. Here his id is `idEleve`, where the fee lists write
        // `ideleve`.
        for (const QJsonValue &entry : sheet[QStringLiteral("eleves")].toArray())
            if (entry[QStringLiteral("idEleve")].toString() == pupil)
                return entry.toObject();
        return {};
    }
    // The parts the teacher's mark drawer sends for these pupils' marks.
    static Fields markParts(const QString &classId, const QString &period, const QJsonObject &pupils)
    {
        // The marks travel as one JSON text keyed by pupil id, so that one save can hold several
        // pupils. Class, period and cycle are sent beside it and hold for them all.
        return { { "eleves", QString::fromUtf8(QJsonDocument(pupils).toJson(QJsonDocument::Compact)) },
            { "enseignant", "ESG0309-0825-2514-101" }, { "classe", classId }, { "idEts", lmf },
            { "nomEtablissement", "Lycée Moderne Les Flamboyants" }, { "periode", period },
            { "anneescolaire", "2025-2026" }, { "cycle", "SECONDAIRE" }, { "storedb", "{}" } };
    }
    static QJsonObject sentMark(const QString &date, const QString &libelle, const QString &note,
        const QString &coef, const QString &subject, const QString &id = QString(),
        const QJsonArray &xdocs = {}, const QString &scale = QStringLiteral("20"))
    {
        // One mark as the drawer sends it. The scale goes out as `sur` and comes back as
        // `noteSur`. An empty `idnotes` makes a new mark and a known one corrects it. `xdocs`
        // names the scanned copies already stored, each to be kept or removed.
        return { { "date", date }, { "libelle", libelle }, { "note", note }, { "sur", scale },
            { "coef", coef }, { "appreciation", "" }, { "xdocs", xdocs }, { "docs", QJsonArray() },
            { "idnotes", id }, { "idmatiere", subject }, { "nom_matiere", "" }, { "idx_formNotes", 0 } };
    }
    static double average(const QJsonArray &marks)
    {
        // The weighted average out of 20. Each mark is brought to 20 by its own scale and then
        // counted by its coefficient: 14.5 on 20 with coefficient 2 and 8 on 10 with coefficient 1
        // give (29 + 16) / 3 = 15. It divides by the scale, so a mark without one needs 20 put in
        // first, as aMarkWithoutAScale() does.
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
        // The sheet before the mark, from which the pupil's two earlier marks and his old average
        // are taken.
        const QJsonObject before = marksSheet(sixA, term, math);
        // Another subject's sheet of the same class and term, kept as raw bytes to show that only
        // the sheet of the mark is counted again.
        const Fields french { { "idClasse", sixA }, { "periode", term },
            { "matiere", "MTR1009-0825-2531-101" } };
        const QByteArray frenchSheet = post(QStringLiteral("notesEleves"), french);
        // A secondary sheet has a single block of marks, at index 0.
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
        // The earlier mark is unaltered and in its place; the new one comes last.
        QCOMPARE(marks[0], had[0]);
        // take() removes the id and returns it. Its digits are the server's choice, so only its
        // form is checked, and what is left can be compared as a whole object: a key too many
        // would fail.
        QJsonObject added = marks[2].toObject();
        QVERIFY(QRegularExpression(QStringLiteral("^NTE\\d{6}$"))
                    .match(added.take(QStringLiteral("idnotes")).toString())
                    .hasMatch());
        // The date comes back day first, and the server adds the subject's name, the period and
        // the short name "D3".
        QCOMPARE(added,
            QJsonObject({ { "date", "12/02/2026" }, { "libelle", "DEVOIR" }, { "abvt", "D3" },
                { "note", "14.5" }, { "noteSur", "20" }, { "coef", "2" }, { "nom_matiere", "Mathématiques" },
                { "idmatiere", math }, { "periode", term } }));
        // The average is cut to two decimals and not rounded: it is written with three and the
        // last is dropped, so 13.456 gives "13.45".
        const QString expected = QString::number(average(marks), 'f', 3).chopped(1);
        QCOMPARE(entry[QStringLiteral("moyenne")].toString(), expected);
        // Without this, a mark equal to the old average would leave the figure alone and the check
        // above would pass even if nothing had been counted.
        QVERIFY(entry[QStringLiteral("moyenne")] != entryOf(before, aka)[QStringLiteral("moyenne")]);
        double sum = 0;
        int n = 0;
        // The class's average is taken over the pupils who have one; an empty average is left out
        // and does not count as 0. It adds up the averages as shown, already cut to two decimals.
        for (const QJsonValue &e : after[QStringLiteral("eleves")].toArray())
            if (!e[QStringLiteral("moyenne")].toString().isEmpty()) {
                sum += e[QStringLiteral("moyenne")].toString().toDouble();
                ++n;
            }
        // The class's figure is cut to two decimals the same way.
        QCOMPARE(
            after[QStringLiteral("moyenne_genele")].toString(), QString::number(sum / n, 'f', 3).chopped(1));
        // Other subjects' sheets are as they were.
        QCOMPARE(post(QStringLiteral("notesEleves"), french), frenchSheet);

        // The pupil's file has eight subjects for this class, and mathematics is the fourth. The
        // name is in capitals there and not in the sheet.
        const QJsonArray file = pupilMarks(aka, term)[QStringLiteral("message")].toArray();
        QCOMPARE(file.size(), 8);
        QCOMPARE(file[3][QStringLiteral("matiere")].toString(), QStringLiteral("MATHÉMATIQUES"));
        // The file shows fewer keys for a mark than the sheet does: neither its id, its kind nor
        // its subject.
        QCOMPARE(file[3][QStringLiteral("notes")][0][QStringLiteral("notation")][2].toObject(),
            QJsonObject({ { "abvt", "D3" }, { "note", "14.5" }, { "noteSur", "20" }, { "coef", "2" },
                { "date", "12/02/2026" } }));

        // Corrected under its id, the mark keeps its place and its name.
        const QString id = marks[2][QStringLiteral("idnotes")].toString();
        // Only `notes` is sent this time, without the pupil's name, and it has to be enough.
        postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka,
                    QJsonObject { { "notes",
                        QJsonArray { sentMark("2026-02-12", "DEVOIR", "9", "2", math, id) } } } } }));
        // The third place and the short name "D3" belong to the mark, not to the save: a
        // correction that removed the mark and added it again could lose both.
        const QJsonArray corrected = entryOf(
            marksSheet(sixA, term, math), aka)[QStringLiteral("notes")][0][QStringLiteral("notation")]
                                         .toArray();
        QCOMPARE(corrected.size(), 3);
        QCOMPARE(corrected[2][QStringLiteral("note")].toString(), QStringLiteral("9"));
        QCOMPARE(corrected[2][QStringLiteral("abvt")].toString(), QStringLiteral("D3"));
    }

    // A mark recorded shows on the pupil's report card of the period: the subject's line is his
    // average of the sheet with its rank, the line of its group and the card's figures follow.
    void aMarkShowsOnTheCard()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        const QString term = QStringLiteral("2eme TRIMESTRE");
        // The pupil's card before the mark, to show further down that the figures moved.
        const QJsonObject before = rowWith(cardsOf(sixA, term), QStringLiteral("ideleve"), aka);
        // A full mark with a heavy coefficient, so that the subject's average is sure to move
        // unless it already stood at 20.
        postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka, QJsonObject { { "notes", QJsonArray { sentMark("2026-02-12", "DEVOIR", "20", "5", math) } } } } }));
        // The sheet is the reference: the card has to show the same average as a text, not one
        // counted in another way.
        const QString average = entryOf(marksSheet(sixA, term, math), aka)[QStringLiteral("moyenne")].toString();
        const QJsonArray cards = cardsOf(sixA, term);
        const QJsonObject card = rowWith(cards, QStringLiteral("ideleve"), aka);
        const QJsonArray lines = card[QStringLiteral("disciplines")].toArray();
        const QJsonObject line = rowWith(lines, QStringLiteral("idmatiere"), math);
        QCOMPARE(line[QStringLiteral("moy")].toString(), average);
        QVERIFY(line[QStringLiteral("moy")] != rowWith(before[QStringLiteral("disciplines")].toArray(), QStringLiteral("idmatiere"), math)[QStringLiteral("moy")]);
        // The coefficient of the subject on the card weighs the average. It is not the coefficient
        // 5 of the mark.
        const double coef = line[QStringLiteral("coef")].toString().toDouble();
        // The weighted figure is cut to two decimals like the averages: 13.45 with coefficient 3
        // gives 40.35.
        QCOMPARE(line[QStringLiteral("moy_coef")].toString(), QString::number(average.toDouble() * coef, 'f', 3).chopped(1));
        // The rank is one more than the number of classmates whose average in the subject is
        // strictly higher, so pupils with equal averages share a rank. With two ahead, he is
        // third.
        int ahead = 0;
        for (const QJsonValue &other : cards)
            ahead += rowWith(other[QStringLiteral("disciplines")].toArray(), QStringLiteral("idmatiere"), math)[QStringLiteral("moy")]
                         .toString()
                         .toDouble()
                > average.toDouble();
        QCOMPARE(line[QStringLiteral("rang_")].toString(), QString::number(ahead + 1));
        // Its group (the line above the group's subjects) sums them; the card's total counts them all.
        double group = 0, total = 0;
        qsizetype groupLine = -1, mathLine = -1;
        // The card lists its lines in one array: a group's line, then its subjects, then the next
        // group's line. A line with no subject id is a group's or the conduct line. The walk keeps
        // the latest group's line and a running sum, and stops at the first line without a subject
        // after mathematics has been met.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i][QStringLiteral("idmatiere")].toString() == math)
                mathLine = i;
            if (lines[i][QStringLiteral("idmatiere")].toString().isEmpty()) {
                // Mathematics has been passed, so the group that ends here is its own. `group`
                // holds the group's sum and `groupLine` its line.
                if (mathLine >= 0)
                    break;
                // The conduct line has no subject id either but opens no group, so it must not
                // start the sum again.
                if (lines[i][QStringLiteral("matiere_")].toString() != QLatin1String("CONDUITE")) {
                    groupLine = i;
                    group = 0;
                }
                continue;
            }
            // Adds the subject's weighted figure, also for the subjects of the group that come
            // after mathematics.
            group += lines[i][QStringLiteral("moy_coef")].toString().toDouble();
        }
        QCOMPARE(lines[groupLine][QStringLiteral("moy_coef")].toString().toDouble(), group);
        // The group lines are left out, as they already sum their subjects and would count them
        // twice. The conduct line has no subject id but does count in the card's total.
        for (const QJsonValue &each : lines)
            if (!each[QStringLiteral("idmatiere")].toString().isEmpty() || each[QStringLiteral("matiere_")].toString() == QLatin1String("CONDUITE"))
                total += each[QStringLiteral("moy_coef")].toString().toDouble();
        QCOMPARE(card[QStringLiteral("total")].toString(), QString::number(total, 'f', 3).chopped(1));
        // The overall average moves with the subject.
        QVERIFY(card[QStringLiteral("moyenne")] != before[QStringLiteral("moyenne")]);
    }

    // A mark given without a scale is kept without one, and every mark as the teacher typed it
    // (no decimals added): the sheet and the file show it so, and the average counts it as it is.
    void aMarkWithoutAScale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("shown");
        // The scale is sent empty, and the mark is shown followed by the slash and nothing after
        // it. The row with 15.00 shows that the zeros typed are not dropped, and the last row
        // gives a scale for comparison.
        QTest::newRow("whole, no scale") << "15" << "" << "15 / ";
        QTest::newRow("one decimal, no scale") << "12.5" << "" << "12.5 / ";
        QTest::newRow("two decimals, no scale") << "15.00" << "" << "15.00 / ";
        QTest::newRow("whole, on 20") << "15" << "20" << "15 / 20";
    }
    void aMarkWithoutAScale()
    {
        QFETCH(QString, typed);
        QFETCH(QString, scale);
        QFETCH(QString, shown);
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        const QString term = QStringLiteral("2eme TRIMESTRE");
        // The scale is the last argument of sentMark(); the two empty ones before it are the id
        // and the copies.
        const QJsonObject answer = json(postParts(QStringLiteral("enrNote"),
            markParts(sixA, term,
                { { aka,
                    QJsonObject { { "notes",
                        QJsonArray { sentMark("2026-02-12", "DEVOIR", typed, "2", math, {}, {}, scale) } } } } })));
        // The refusal text is joined to the action, so the failure message tells why a mark was
        // not taken.
        QCOMPARE(answer[QStringLiteral("action")].toString() + answer[QStringLiteral("erreur")].toString(),
            QStringLiteral("enrNote"));
        const QJsonObject entry = entryOf(marksSheet(sixA, term, math), aka);
        const QJsonArray marks = entry[QStringLiteral("notes")][0][QStringLiteral("notation")].toArray();
        QCOMPARE(marks.size(), 3);
        // What the marks pages show of it (lignesNotes.js, texteNote): the mark, " / ", its scale.
        QCOMPARE(marks[2][QStringLiteral("note")].toString() + QStringLiteral(" / ")
                + marks[2][QStringLiteral("noteSur")].toString(),
            shown);
        // The average counts a mark without a scale as one on 20. The helper needs a scale to
        // divide by, so 20 is written into a copy of the marks; in the row that already has 20
        // this alters nothing.
        QJsonArray onTwenty = marks;
        QJsonObject last = onTwenty[2].toObject();
        last.insert(QStringLiteral("noteSur"), QStringLiteral("20"));
        onTwenty.replace(2, last);
        QCOMPARE(entry[QStringLiteral("moyenne")].toString(), QString::number(average(onTwenty), 'f', 3).chopped(1));
        // The same mark in the pupil's file: mathematics is the fourth subject and the new mark
        // the third of its list.
        const QJsonObject inFile = pupilMarks(aka, term)[QStringLiteral("message")][3][QStringLiteral("notes")][0]
                                                        [QStringLiteral("notation")][2]
                                                            .toObject();
        QCOMPARE(inFile[QStringLiteral("noteSur")].toString(), scale);
        QCOMPARE(inFile[QStringLiteral("note")].toString(), typed);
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
        // In a secondary class the sheet is the subject's own, so it is asked for by subject and
        // has one block.
        QTest::newRow("secondary") << "CLS0109-0825-2500-001"
                                   << "3eme TRIMESTRE"
                                   << "MTR1009-0825-2531-104"
                                   << "MTR1009-0825-2531-104" << 0;
        // In a primary class the sheet is asked for with no subject, and each subject has its
        // block. The one used here is the fourth.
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
        // The roll-call list gives the class's pupils in order. The sheet made by the first mark
        // must have them all, in that order.
        const QJsonArray roster = json(
            post(QStringLiteral("maliste_de_classe"), { { "idClasse", classId } }))[QStringLiteral("eleves")]
                                      .toArray();
        const QString first = roster[0][QStringLiteral("idEleve")].toString();
        // One mark of 16 for the first pupil only, so what is expected of the others is an empty
        // line.
        postParts(QStringLiteral("enrNote"),
            markParts(classId, period,
                { { first,
                    QJsonObject { { "notes",
                        QJsonArray { sentMark("2026-01-20", "INTERROGATION", "16", "1", subject) } } } } }));
        const QJsonObject sheet = marksSheet(classId, period, sheetSubject);
        const QJsonArray pupils = sheet[QStringLiteral("eleves")].toArray();
        // The pupils without marks are in the sheet too, so the teacher finds them there to mark
        // next.
        QCOMPARE(pupils.size(), roster.size());
        QCOMPARE(pupils[0][QStringLiteral("nom")], roster[0][QStringLiteral("nom")]);
        // The only mark is the average, written with two decimals although the mark itself is kept
        // as typed.
        QCOMPARE(pupils[0][QStringLiteral("moyenne")].toString(), QStringLiteral("16.00"));
        // The first "INTERROGATION" of the period is called "I1".
        QCOMPARE(
            pupils[0][QStringLiteral("notes")][block][QStringLiteral("notation")][0][QStringLiteral("abvt")]
                .toString(),
            QStringLiteral("I1"));
        // No mark gives an empty average, not 0.
        QCOMPARE(pupils[1][QStringLiteral("moyenne")].toString(), QString());
        QCOMPARE(
            pupils[1][QStringLiteral("notes")][block][QStringLiteral("notation")].toArray(), QJsonArray());
        // The class's average counts only the pupils who have one: a single 16 gives 16.00,
        // however many are in the class.
        QCOMPARE(sheet[QStringLiteral("moyenne_genele")].toString(), QStringLiteral("16.00"));
        const QJsonArray file = pupilMarks(first, period)[QStringLiteral("message")].toArray();
        // In the pupil's file the subjects are listed for both cycles. The secondary mark is in
        // the fourth subject although its sheet has only block 0, while for the primary class the
        // block and the subject have the same index.
        QCOMPARE(file[block == 0 ? 3 : block][QStringLiteral("notes")][0][QStringLiteral("notation")][0]
                     [QStringLiteral("note")]
                         .toString(),
            QStringLiteral("16")); // as the teacher typed it
        QCOMPARE(file[0][QStringLiteral("notes")][0][QStringLiteral("decoupage")].toString(), period);
    }

    void refusedMarksChangeNothing_data()
    {
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        QTest::addColumn<Fields>("parts");
        QTest::addColumn<QString>("erreur");
        // Makes the request for one mark, by default for a pupil in his own class. A row that is
        // about the pupil or the class gives the others.
        const auto one = [&](const QJsonObject &mark, const QString &pupil = aka,
                             const QString &classId = QStringLiteral("CLS0109-0825-2500-001")) {
            return markParts(
                classId, "2eme TRIMESTRE", { { pupil, QJsonObject { { "notes", QJsonArray { mark } } } } });
        };
        QTest::newRow("over 20") << one(sentMark("2026-02-12", "DEVOIR", "21", "2", math))
                                 << "Note incorrecte pour AKA Moussa : 21 dépasse le barème (20).";
        // The mark is held against its own scale and not against 20: 12 would be a good mark on 20
        // but is refused on 10.
        QTest::newRow("over its own scale")
            << one(sentMark("2026-02-12", "DEVOIR", "12", "2", math, {}, {}, "10"))
            << "Note incorrecte pour AKA Moussa : 12 dépasse le barème (10).";
        QTest::newRow("a scale of letters")
            << one(sentMark("2026-02-12", "DEVOIR", "12", "2", math, {}, {}, "vingt"))
            << "Note incorrecte pour AKA Moussa : le barème « vingt » n'est pas un nombre plus grand que 0.";
        // The scale divides the mark when the average is counted, so 0 cannot be one, even for a
        // mark of 0.
        QTest::newRow("a scale of 0") << one(sentMark("2026-02-12", "DEVOIR", "0", "2", math, {}, {}, "0"))
                                      << "Note incorrecte pour AKA Moussa : le barème « 0 » n'est pas un "
                                         "nombre plus grand que 0.";
        QTest::newRow("letters") << one(sentMark("2026-02-12", "DEVOIR", "12abc", "2", math))
                                 << "Note incorrecte pour AKA Moussa : « 12abc » n'est pas une note (un "
                                    "nombre, deux décimales au plus).";
        // Both the mark and the scale are empty here. An empty scale is allowed, so the refusal
        // has to be about the mark.
        QTest::newRow("no mark") << one(sentMark("2026-02-12", "DEVOIR", "", "2", math, {}, {}, ""))
                                 << "Note incorrecte pour AKA Moussa : « » n'est pas une note (un nombre, "
                                    "deux décimales au plus).";
        QTest::newRow("no date") << one(sentMark("", "DEVOIR", "12", "2", math))
                                 << "Note incorrecte pour AKA Moussa : la date « » n'est pas un jour.";
        QTest::newRow("no kind of test") << one(sentMark("2026-02-12", " ", "12", "2", math))
                                         << "Note incorrecte pour AKA Moussa : le type d'évaluation est vide.";
        QTest::newRow("no coefficient") << one(sentMark("2026-02-12", "DEVOIR", "12", "", math))
                                        << "Note incorrecte pour AKA Moussa : le coefficient « » n'est pas un "
                                           "nombre plus grand que 0.";
        // The subject exists in the demo but belongs to another cycle, so the class is not taught
        // it.
        QTest::newRow("a subject of another cycle")
            << one(sentMark("2026-02-12", "DEVOIR", "12", "2", "MTR1009-0825-2531-001"))
            << "Matière inconnue de la classe.";
        // The pupil exists but is in another class than the one sent, so being known to the school
        // is not enough.
        QTest::newRow("a pupil of another class") << one(sentMark("2026-02-12", "DEVOIR", "12", "2", math),
            aka, "CLS0109-0825-2500-002") << "Élève introuvable dans la classe.";
        // The pupil sent is not in this class either, and the answer is still about the lock: the
        // period is looked at before the pupils.
        QTest::newRow("a locked period")
            << markParts("CLS0109-0825-2500-005", "1er TRIMESTRE",
                   { { aka, QJsonObject { { "notes", QJsonArray { sentMark("2026-02-12", "DEVOIR", "12", "2", math) } } } } })
            << "Les notes du 1er TRIMESTRE de la classe 2NDE C sont verrouillées.";
    }
    void refusedMarksChangeNothing()
    {
        QFETCH(Fields, parts);
        QFETCH(QString, erreur);
        // Both views of the pupil's marks are kept, the class's sheet and his file. They belong to
        // the class and the term used by most rows.
        const QByteArray sheet = post(QStringLiteral("notesEleves"),
            { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "2eme TRIMESTRE" },
                { "matiere", "MTR1009-0825-2531-104" } });
        const QByteArray file
            = post(QStringLiteral("notesEleve"), { { "idEleve", aka }, { "periode", "2eme TRIMESTRE" } });
        const QJsonObject answer = json(postParts(QStringLiteral("enrNote"), parts));
        // A locked period is answered under `verrou` and the other refusals under `erreur`. Only
        // one of them is filled, so the two joined give the one text.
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
        // The folder's file of sheets is read directly to learn which ones exist: its `reponses`
        // object has one entry for each class, period and subject.
        QFile variants(demo + QStringLiteral("/notesEleves.selon.json"));
        QVERIFY(variants.open(QIODevice::ReadOnly));
        const QJsonObject sheets
            = QJsonDocument::fromJson(variants.readAll())[QStringLiteral("reponses")].toObject();
        QVERIFY(sheets.size() > 80);
        for (auto it = sheets.begin(); it != sheets.end(); ++it) {
            // The key is the class, the period and the subject joined by "|". For a primary class
            // the subject is empty, and split() still gives the third part as an empty text.
            const QStringList key = it.key().split(u'|');
            if (key[0] == QLatin1String("CLS0109-0825-2500-005"))
                continue; // its first term is locked
            // The first pupil of each sheet is enough to have the whole sheet counted again.
            const QJsonObject entry = it.value()[QStringLiteral("eleves")][0].toObject();
            const QString pupil = entry[QStringLiteral("idEleve")].toString();
            QJsonArray marks;
            for (const QJsonValue &block : entry[QStringLiteral("notes")].toArray())
                for (const QJsonValue &m : block[QStringLiteral("notation")].toArray()) {
                    QJsonArray xdocs;
                    // The copies are named back by file name and marked as kept; the address in
                    // front of the name is cut off.
                    for (const QJsonValue &copy : m[QStringLiteral("fcopies")].toArray())
                        xdocs.append(QJsonObject {
                            { "filename", copy[QStringLiteral("filename")].toString().section(u'/', -1) },
                            { "supprimer", false } });
                    // The marks are rebuilt from what the sheet shows, with their ids, so each is
                    // a correction. The scale is not passed on and goes out as 20, the default of
                    // sentMark().
                    marks.append(sentMark(
                        QDate::fromString(m[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy"))
                            .toString(Qt::ISODate),
                        m[QStringLiteral("libelle")].toString(), m[QStringLiteral("note")].toString(),
                        m[QStringLiteral("coef")].toString(), m[QStringLiteral("idmatiere")].toString(),
                        m[QStringLiteral("idnotes")].toString(), xdocs));
                }
            // A sheet whose first pupil had no marks would save nothing and pass for no reason.
            QVERIFY(!marks.isEmpty());
            // Asks the running server for the sheet and does not use the file's text, as the
            // comparison has to be between two replies of the same server.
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
        // The establishment sent is the first one for any class. aPupilWithoutIdOrNumber() enrols
        // into a class of the other establishment with this form, and the pupil is expected there
        // all the same. `parents` is a JSON text, and an empty one stands for the quick
        // registration.
        return { { "photo", "" }, { "matricule", number }, { "nom", surname }, { "prenom", given },
            { "sexe", sex }, { "datenaiss", "2013-03-05" }, { "lieunaiss", "BOUAKÉ" }, { "docnaiss", "" },
            { "sprefecture", "" }, { "delivre_le", "" }, { "delivre_a", "" }, { "xfichiers", "[]" },
            { "fichiers", "[]" }, { "parents", parents }, { "tel", phone }, { "engagement", "OUI" },
            { "redoublant", "false" }, { "classe", classId }, { "statut", status }, { "handicap", "" },
            { "id", id }, { "anneeScolaire", "2025-2026" }, { "idEtablissement", lmf }, { "storedb", "{}" } };
    }
    QJsonObject roster(const QString &classId, const QString &name)
    {
        // The request is a JSON text in `params` that carries the id of the class and its name.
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
        // Only the father is filled in, with his name in capitals as typed. The mother and the
        // guardian are empty objects.
        const QString parents = QStringLiteral(
            "{\"pere\":{\"nom\":\"KONAN YAO JEAN\",\"profession\":\"INSTITUTEUR\",\"domicile\":\"BOUAKÉ\","
            "\"tel\":\"07 07 12 34 56\"},\"mere\":{},\"tuteur\":{}}");
        // The id is the client's and the number is empty. The given name has angle brackets and
        // accents, to tell apart the replies that are HTML from those that are plain.
        Fields parts = pupilParts("ELV-KONAN-01", "KONAN", "Aïcha <Élodie>", "FEMININ", "AFFECTE(E)", sixA,
            "", parents, "07 07 12 34 56");
        const QJsonObject answer = json(postParts(QStringLiteral("enrEleve"), parts));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrEleve"));
        // The answer names the id the pupil was recorded under. It is the one sent, as it was
        // free.
        QCOMPARE(answer[QStringLiteral("newID")].toString(), QStringLiteral("ELV-KONAN-01"));
        const QString id = QStringLiteral("ELV-KONAN-01");

        const QJsonObject after = roster(sixA, "6EME A");
        const QJsonArray rows = after[QStringLiteral("message")].toArray();
        QCOMPARE(rows.size(), before[QStringLiteral("message")].toArray().size() + 1);
        // A new pupil goes to the end of the roster; he is not sorted in by name.
        const QJsonObject row = rows.last().toObject();
        // The number was left empty, so the server gives one: the school's prefix, "INS" and five
        // digits.
        const QString number = row[QStringLiteral("matricule")].toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^LMF-INS\\d{5}$")).match(number).hasMatch(),
            qPrintable(number));
        // The cells are HTML, so the brackets are escaped. The contact is made from the father:
        // the first word stays in capitals as the surname, the others get one capital each, and
        // the phone follows in brackets.
        QCOMPARE(cellsOf(row),
            QStringList({ number, "KONAN Aïcha &lt;Élodie&gt;", "FEMININ", "AFFECTE(E)", "6EME A",
                "M. KONAN Yao Jean (07 07 12 34 56)" }));
        // The girls' count rises by one and the boys' stays.
        QCOMPARE(after[QStringLiteral("filles")].toInt(), before[QStringLiteral("filles")].toInt() + 1);
        QCOMPARE(after[QStringLiteral("garssons")], before[QStringLiteral("garssons")]);

        const QJsonObject record = json(
            post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } }))[QStringLiteral("message")]
                                       .toObject();
        // The record holds the name as typed, without escapes, since it fills the form again.
        QCOMPARE(record[QStringLiteral("prenom")].toString(), QStringLiteral("Aïcha <Élodie>"));
        QCOMPARE(record[QStringLiteral("datenaiss")].toString(), QStringLiteral("05/03/2013"));
        QCOMPARE(record[QStringLiteral("classe")].toString(), QStringLiteral("6EME A"));
        // The mother was sent as an empty object and comes back with her four keys, each empty, so
        // the form finds the fields it expects.
        QCOMPARE(record[QStringLiteral("parents")][QStringLiteral("mere")].toObject(),
            QJsonObject({ { "nom", "" }, { "profession", "" }, { "domicile", "" }, { "tel", "" } }));

        // The roll-call list writes the sex as one letter, "F" for "FEMININ", and starts the pupil
        // as not present.
        QCOMPARE(json(post(
                     QStringLiteral("maliste_de_classe"), { { "idClasse", sixA } }))[QStringLiteral("eleves")]
                     .toArray()
                     .last()
                     .toObject(),
            QJsonObject({ { "idEleve", id }, { "nom", "KONAN Aïcha <Élodie>" }, { "sexe", "F" },
                { "presence", false } }));
        // With no absence the totals are "0" and "0 h", not empty.
        QCOMPARE(absences(id)[QStringLiteral("total")].toObject(),
            QJsonObject({ { "nbre", "0" }, { "taux", "0 h" } }));

        // Accounting: 6EME, AFFECTE(E): registration 25 000, schooling 75 000, extra fees 15 000.
        const QJsonObject list = json(
            post(QStringLiteral("appComptabiliteEleves"), { { "params", "" }, { "idEtablissement", lmf } }));
        // The count shown above the list has to agree with its rows after the new pupil.
        QCOMPARE(list[QStringLiteral("nbr_inscrits")].toString(),
            QString::number(list[QStringLiteral("message")].toArray().size()));
        // The pupil owes what the schedule gives his level and status and has paid nothing. Only
        // the fees due have a line, so canteen and transport are not named. The cells are parsed
        // here, so the quotes of the HTML stand without backslashes.
        QCOMPARE(cellsOf(feeListRow(id)),
            QStringList({ "<b>KONAN Aïcha &lt;Élodie&gt;</b><br><small>" + number + "</small>", "6EME A",
                "<b>INSCRIPTION / REINSCRIPTION</b> : versé 0 / reste <font color=\"darkred\">25 "
                "000</font><br>"
                "<b>SCOLARITE</b> : versé 0 / reste <font color=\"darkred\">75 000</font><br>"
                "<b>FRAIS ANNEXES</b> : versé 0 / reste <font color=\"darkred\">15 000</font>" }));
        const QList<QByteArray> fees = feeReplies(id, number, lmf);
        // The drawer's record has to be found by the id sent and by the number the server gave.
        for (int i : { 1, 2 }) {
            const QJsonObject held = json(fees[i])[QStringLiteral("message")].toObject();
            QCOMPARE(held[QStringLiteral("nom")].toString() + held[QStringLiteral("tel")].toString(),
                QStringLiteral("KONAN07 07 12 34 56"));
            QCOMPARE(
                held[QStringLiteral("recap_paiement")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                    .toInteger(),
                75000);
            // A fee he does not owe still has its entry in the recap, with 0 left.
            QCOMPARE(
                held[QStringLiteral("recap_paiement")][QStringLiteral("cantine")][QStringLiteral("reste")]
                    .toInteger(),
                0);
        }
        // The file's totals have the registration first and the schooling second.
        QCOMPARE(json(fees[4])[QStringLiteral("totaux")].toArray(),
            QJsonArray({ QJsonObject { { "inscription", "0" }, { "reste", "25 000" } },
                QJsonObject { { "scolarite", "0" }, { "reste", "75 000" } } }));
        // The full registration is paid at once, to show that a pupil enrolled a moment ago can be
        // charged like any other.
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
        // His file has the eight subjects of his class although he has no mark yet.
        QCOMPARE(pupilMarks(id, "1er TRIMESTRE")[QStringLiteral("message")].toArray().size(), 8);
        postParts(QStringLiteral("enrNote"),
            markParts(sixA, "1er TRIMESTRE",
                { { id,
                    QJsonObject {
                        { "notes", QJsonArray { sentMark("2025-12-01", "DEVOIR", "13", "2", math) } } } } }));
        // His only mark becomes his average in a term whose sheet existed before he was enrolled,
        // so he had to be added to that sheet.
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
        // The server builds the id itself here. Three digits at the end and two near the start are
        // left free in the expression, as only the form is the rule.
        const QString id = answer[QStringLiteral("newID")].toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^ELV\\d{2}10-0925-2600-\\d{3}$")).match(id).hasMatch(),
            qPrintable(id));
        // He is found in the second establishment's list and his number has its prefix, although
        // the form named the first: the class decides where a pupil belongs.
        const QJsonObject row = feeListRow(id, gsp);
        QVERIFY(row[QStringLiteral("matricule")].toString().startsWith(QStringLiteral("GSP-INS")));
        // With no parents sent there is nobody to call, and the field is empty.
        QCOMPARE(
            json(post(QStringLiteral("appEducateurEleve"),
                { { "id_eleve", id } }))[QStringLiteral("message")][QStringLiteral("personne_a_contatcer")]
                .toString(),
            QString());
        // A second one gets another id and another number.
        const QString other = json(postParts(QStringLiteral("enrEleve"),
            pupilParts("", "ZADI", "Marc", "MASCULIN", "NON AFFECTE(E)", cp1)))[QStringLiteral("newID")]
                                  .toString();
        // The second pupil differs from the first in his given name only, so the ids and numbers
        // have to come from a count and not from the form.
        QVERIFY(other != id);
        QVERIFY(feeListRow(other, gsp)[QStringLiteral("matricule")] != row[QStringLiteral("matricule")]);
    }

    // The lists name whom to call: the father, else the mother, else the guardian.
    void whomToCall_data()
    {
        QTest::addColumn<QString>("parents");
        QTest::addColumn<QString>("toCall");
        // The names are in capitals, as the registration form sends them, and come back with only
        // the surname so.
        const QString father = QStringLiteral("\"pere\":{\"nom\":\"KONAN YAO JEAN\",\"tel\":\"07 07 12 34 56\"}");
        const QString mother = QStringLiteral("\"mere\":{\"nom\":\"TRAORÉ MARIAM\",\"tel\":\"05 44 21 87 90\"}");
        const QString guardian = QStringLiteral("\"tuteur\":{\"nom\":\"KONÉ IBRAHIM\",\"tel\":\"\"}");
        // The father is chosen when both parents are there.
        QTest::newRow("father and mother") << "{" + father + "," + mother + "}" << "M. KONAN Yao Jean (07 07 12 34 56)";
        // The father is present as an empty object, which counts as no father. A mother is called
        // "Mme".
        QTest::newRow("a mother only") << "{\"pere\":{}," + mother + ",\"tuteur\":{}}" << "Mme TRAORÉ Mariam (05 44 21 87 90)";
        // A guardian gets no title, and with no phone the brackets are left out too.
        QTest::newRow("a guardian only, no phone") << "{" + guardian + "}" << "KONÉ Ibrahim";
        QTest::newRow("nobody") << "{\"pere\":{},\"mere\":{},\"tuteur\":{}}" << "";
    }
    void whomToCall()
    {
        QFETCH(QString, parents);
        QFETCH(QString, toCall);
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        // Each row enrols a new pupil without an id, so the answer has to tell which id he was
        // given.
        const QString id = json(postParts(QStringLiteral("enrEleve"),
            pupilParts("", "KONAN", "Aïcha", "FEMININ", "AFFECTE(E)", sixA, "", parents)))[QStringLiteral("newID")]
                               .toString();
        QVERIFY(!id.isEmpty());
        // The key `personne_a_contatcer` is spelled this way in the replies, and the lookup needs
        // that exact spelling.
        QCOMPARE(json(post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } }))[QStringLiteral("message")]
                     [QStringLiteral("personne_a_contatcer")]
                         .toString(),
            toCall);
        // The same contact has to stand in the roster, where it is the last cell of the last row.
        QCOMPARE(cellsOf(roster(sixA, "6EME A")[QStringLiteral("message")].toArray().last().toObject()).last(), toCall);
    }

    void aRefusedPupilChangesNothing_data()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        QTest::addColumn<Fields>("parts");
        QTest::addColumn<QString>("erreur");
        // A surname of spaces only counts as empty.
        QTest::newRow("no surname") << pupilParts("", " ", "Luc", "MASCULIN", "AFFECTE(E)", sixA)
                                    << "Le nom et les prénoms de l'élève sont obligatoires.";
        QTest::newRow("no sex") << pupilParts("", "ZADI", "Luc", "", "AFFECTE(E)", sixA)
                                << "Le sexe de l'élève est obligatoire.";
        QTest::newRow("no class") << pupilParts("", "ZADI", "Luc", "MASCULIN", "AFFECTE(E)", "")
                                  << "Classe introuvable.";
        // The text lists the five statuses the school knows. Their order is also the order of the
        // prices in the fee schedule, which aFeeScheduleSaved() indexes into.
        QTest::newRow("no status") << pupilParts("", "ZADI", "Luc", "MASCULIN", "BOURSIER", sixA)
                                   << "Statut de l'élève incorrect : « BOURSIER » n'est pas l'un de ceux-ci : NON "
                                      "AFFECTE(E), AFFECTE(E), PRISE EN CHARGE, PENSIONNAIRE, PROMOTION.";
        // The number belongs to another pupil of the same class; two pupils under one number could
        // not be told apart in the drawer.
        QTest::newRow("another pupil's number") << pupilParts("", "ZADI", "Luc", "MASCULIN", "AFFECTE(E)",
            sixA, "LMF-AQK10234") << "Le matricule LMF-AQK10234 est déjà celui d'un autre élève.";
        // This row sends the id of an enrolled pupil with another class. It is refused as a whole,
        // so the rest of the form is not saved either.
        QTest::newRow("another class")
            << pupilParts(aka, "AKA", "Moussa", "MASCULIN", "AFFECTE(E)", "CLS0109-0825-2500-002", akaNumber)
            << "Le changement de classe d'un élève inscrit n'est pas possible ici.";
    }
    void aRefusedPupilChangesNothing()
    {
        QFETCH(Fields, parts);
        QFETCH(QString, erreur);
        // The fee list and the roster are both watched: a pupil half recorded could show in one
        // and not in the other.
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
        // His parents are read from his record and sent back, so the name, the number and the
        // status are all the test alters on purpose.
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
        // The fees follow the new status: he had paid none of the schooling, so all 150 000 are
        // left where 75 000 were.
        QCOMPARE(recap(aka)[QStringLiteral("message")][QStringLiteral("scolarite")][QStringLiteral("reste")]
                     .toInteger(),
            150000);
        // The drawer finds him under his new number and shows his new status.
        QCOMPARE(
            json(post(QStringLiteral("appComptabiliteEleve"),
                { { "idEleve", "" },
                    { "matricule", "LMF-DRL10275" } }))[QStringLiteral("message")][QStringLiteral("statut")]
                .toString(),
            QStringLiteral("NON AFFECTE(E)"));
        // The old number may still get some answer, but not one that holds this pupil.
        QVERIFY(json(post(QStringLiteral("appComptabiliteEleve"),
                    { { "idEleve", "" },
                        { "matricule", akaNumber } }))[QStringLiteral("message")][QStringLiteral("ideleve")]
                    .toString()
            != aka);
        // He is still the second row of the roster: a correction does not move him to the end as a
        // new pupil would be.
        const QJsonArray rows = roster(sixA, "6EME A")[QStringLiteral("message")].toArray();
        QCOMPARE(rows[1][QStringLiteral("prenom")].toString(), QStringLiteral("Moussa Junior"));
        QCOMPARE(
            entryOf(marksSheet(sixA, "1er TRIMESTRE", "MTR1009-0825-2531-104"), aka)[QStringLiteral("nom")]
                .toString(),
            QStringLiteral("AKA Moussa Junior"));
        // His report cards, his name, number and photo as his record gives them.
        for (const char *term : { "1er TRIMESTRE", "2eme TRIMESTRE" }) {
            // The cards of both terms take the name from his record, also the term whose cards
            // were stored before.
            const QJsonObject card = rowWith(cardsOf(sixA, QLatin1String(term)), QStringLiteral("ideleve"), aka);
            QCOMPARE(card[QStringLiteral("prenom")].toString() + QLatin1Char(' ') + card[QStringLiteral("matricule")].toString(),
                QStringLiteral("Moussa Junior LMF-DRL10275"));
            // The photo on the card is the one of his record, compared as the same address.
            QCOMPARE(card[QStringLiteral("photo")],
                json(post(QStringLiteral("appEducateurEleve"), { { "id_eleve", aka } }))[QStringLiteral("message")][QStringLiteral("photo")]);
        }
    }

    // Every pupil's record saved again from his form as it is changes no reply.
    void savingAPupilAsHeIsChangesNoReply()
    {
        // Takes one class from each establishment and sends back each pupil's form built only from
        // the replies.
        for (const QString &classId :
            { QStringLiteral("CLS0109-0825-2500-001"), QStringLiteral("CLS0109-0825-2500-008") }) {
            // The last digit of the id tells the two classes apart, "1" being the secondary one.
            const QString name = classId.endsWith(u'1') ? QStringLiteral("6EME A") : QStringLiteral("CM1 A");
            const QString establishment = classId.endsWith(u'1') ? lmf : gsp;
            for (const QJsonValue &row : roster(classId, name)[QStringLiteral("message")].toArray()) {
                const QString id = row[QStringLiteral("ideleve")].toString();
                const QString number = row[QStringLiteral("matricule")].toString();
                const QJsonObject record = json(post(
                    QStringLiteral("appEducateurEleve"), { { "id_eleve", id } }))[QStringLiteral("message")]
                                               .toObject();
                // The phone comes from the drawer's record, reply 1 of feeReplies().
                const QString phone = json(feeReplies(
                    id, number, establishment)[1])[QStringLiteral("message")][QStringLiteral("tel")]
                                          .toString();
                // The pupil's documents are named back as kept, by file name without the address.
                QJsonArray named;
                for (const QJsonValue &document : record[QStringLiteral("fichiers")].toArray())
                    named.append(QJsonObject {
                        { "filename", document[QStringLiteral("filename")].toString().section(u'/', -1) },
                        { "supprimer", false } });
                // Starts from the usual parts and then replaces each value for which the record
                // has one of its own.
                Fields parts = pupilParts(id, record[QStringLiteral("nom")].toString(),
                    record[QStringLiteral("prenom")].toString(), record[QStringLiteral("sexe")].toString(),
                    record[QStringLiteral("statut")].toString(), classId, number,
                    QString::fromUtf8(QJsonDocument(record[QStringLiteral("parents")].toObject())
                                          .toJson(QJsonDocument::Compact)),
                    phone);
                // Changes the parts in place. A part takes the text the record holds under the
                // same key, so the dates go back day first as the record shows them. `classe` is
                // left out: the record gives the name of the class and the form needs its id.
                for (auto &[key, value] : parts) {
                    if (record.contains(key) && record[key].isString() && key != QLatin1String("classe"))
                        value = record[key].toString();
                    // The record holds a boolean where the form sends the word "true" or "false".
                    if (key == QLatin1String("redoublant"))
                        value = record[key].toBool() ? QStringLiteral("true") : QStringLiteral("false");
                    if (key == QLatin1String("xfichiers"))
                        value = QString::fromUtf8(QJsonDocument(named).toJson(QJsonDocument::Compact));
                }
                // Eight replies: the five of feeReplies(), the pupil's record, the roster and the
                // roll-call list. The list after the save is built in the same order, so an index
                // means the same reply in both.
                const QList<QByteArray> before = feeReplies(id, number, establishment)
                    << post(QStringLiteral("appEducateurEleve"), { { "id_eleve", id } })
                    << post(QStringLiteral("appEducateurEleves"),
                           { { "params",
                               QStringLiteral("{\"idclasse\":\"%1\",\"classe\":\"%2\",\"filtre\":{}}")
                                   .arg(classId, name) } })
                    << post(QStringLiteral("maliste_de_classe"), { { "idClasse", classId } });
                // The pupil keeps his id, so the save was a correction and not a new enrolment.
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
                // A difference prints the start of both replies, as the index alone does not show
                // what moved.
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
        // The messages between the school and one parent, oldest first, so the last one is the one
        // just sent or received.
        return json(
            post(QStringLiteral("tous_mes_messages"), { { "id", parent } }))[QStringLiteral("message")]
            .toArray();
    }

    // A text to two parents joins both conversations; the first answers it: a notice is pushed,
    // the answer is fetched by its id and joins his conversation.
    void aMessageAndItsAnswer()
    {
        // Holds the parents' answers back until they are released. Otherwise an answer could join
        // the conversation while the test still counts the message it sent.
        school->holdParentsAnswers();
        // The notice of a new message is pushed over a web socket, not returned by a request, so a
        // channel has to be open before the answer is released.
        QWebSocket channel;
        QSignalSpy connected(&channel, &QWebSocket::connected);
        QSignalSpy pushed(&channel, &QWebSocket::binaryMessageReceived);
        // The connection is encrypted, which is possible because initTestCase() has made the
        // server's authority trusted.
        channel.open(QUrl(QStringLiteral("wss://127.0.0.1:%1/").arg(server->port())));
        QVERIFY(connected.wait(10000));
        // The lengths before the message, so the checks count what was added and not what the
        // folder holds.
        const qsizetype first = conversation(QStringLiteral("PAR-001")).size();
        const qsizetype second = conversation(QStringLiteral("PAR-002")).size();
        // One request names both parents, their ids joined by a comma.
        const QJsonObject answer = json(post(QStringLiteral("tchat"),
            { { "date", "2026-02-10 09:00" }, { "expediteur", lmf }, { "destinataire", "PAR-001,PAR-002" },
                { "message", "La réunion est à 9 h." }, { "fichier_joint", "" },
                { "idEtablissement", lmf } }));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("tchat"));
        QCOMPARE(answer[QStringLiteral("message")].toString(), QStringLiteral("Message envoyé."));
        // One id is given for the message, and both conversations show it under that id.
        const QString id = answer[QStringLiteral("id_message")].toString();
        QVERIFY(!id.isEmpty());
        // Each conversation gains exactly one message, which names its own parent as the one
        // addressed.
        for (const auto &[parent, before] : { std::pair { QStringLiteral("PAR-001"), first },
                 std::pair { QStringLiteral("PAR-002"), second } }) {
            const QJsonArray messages = conversation(parent);
            QCOMPARE(messages.size(), before + 1);
            // The date is taken out and only its form is checked; the rest is then compared as a
            // whole object.
            QJsonObject sent = messages.last().toObject();
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}$"))
                        .match(sent.take(QStringLiteral("date")).toString())
                        .hasMatch());
            QCOMPARE(sent,
                QJsonObject({ { "id", id }, { "message", "La réunion est à 9 h." }, { "nom", "Secrétariat" },
                    { "photo", "" }, { "fichier", "" }, { "expediteur", lmf }, { "destinataire", parent },
                    { "etat_envoi", "ENVOYE" } }));
        }

        // Only the first parent answers.
        QCOMPARE(school->parentsAnswersHeld(), 1);
        // Lets the held answer go; the wait below then needs it to reach the channel.
        school->releaseParentsAnswers();
        // Waits up to ten seconds for one pushed message, handling events meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(pushed.size(), 1, 10000);
        // The notice comes as a binary message holding JSON. It carries only the sender and the id
        // of the message, so the text has to be asked for.
        const QJsonObject notice = json(pushed.first().first().toByteArray());
        QCOMPARE(notice[QStringLiteral("action")].toString(), QStringLiteral("newMSG"));
        QCOMPARE(notice[QStringLiteral("expediteur")].toString(), QStringLiteral("PAR-001"));
        // The client fetches the answer with the id from the notice.
        const QJsonObject fetched = json(post(QStringLiteral("newMessage"),
            { { "idMessage", notice[QStringLiteral("id_message")].toString() } }));
        QCOMPARE(fetched[QStringLiteral("action")].toString(), QStringLiteral("newMessage"));
        QCOMPARE(fetched[QStringLiteral("message")][QStringLiteral("message")].toString(),
            QStringLiteral("Merci, c'est bien noté."));
        QCOMPARE(fetched[QStringLiteral("message")][QStringLiteral("nom")].toString(),
            QStringLiteral("KONÉ ADAMA"));
        // The conversation shows the same message that was fetched, so the page and the notice
        // agree.
        QCOMPARE(conversation(QStringLiteral("PAR-001")).last().toObject(),
            fetched[QStringLiteral("message")].toObject());
        // The second parent has not answered: his conversation holds only the message sent to him.
        QCOMPARE(conversation(QStringLiteral("PAR-002")).size(), second + 1);
        // An id that belongs to no message is refused and does not give an empty message.
        QCOMPARE(json(post(QStringLiteral("newMessage"),
                     { { "idMessage", "DEMO-REP-X" } }))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Message introuvable."));
    }

    // A file sent is kept by the server and named in the conversation by its address; the
    // parent answers it as he answers a text.
    void aFileToParents()
    {
        // The answer is held here as well, so that the last message of the conversation is surely
        // the file when it is read.
        school->holdParentsAnswers();
        // The text beside the file is what the conversation displays for it. The file's part has
        // no type, unlike the other files sent in these tests.
        const QJsonObject answer = json(postParts(QStringLiteral("tchat_file"),
            { { "date", "2026-02-10 09:00" }, { "expediteur", lmf }, { "destinataire", "PAR-003" },
                { "message", "emploi_du_temps_6A.pdf<br>PDF - 1 Kio" } },
            { filePart("form-data; name=\"fichier_joint\"; filename=\"emploi_du_temps_6A.pdf\"",
                "%PDF-1.4 emploi du temps") }));
        QCOMPARE(answer[QStringLiteral("message")].toString(), QStringLiteral("Fichier envoyé."));
        const QString address
            = server->baseAddress() + QStringLiteral("/medias/messagerie/envoyes/emploi_du_temps_6A.pdf");
        // The answer and the conversation both give the address under which the file can be
        // fetched.
        QCOMPARE(answer[QStringLiteral("fichier")].toString(), address);
        QCOMPARE(
            conversation(QStringLiteral("PAR-003")).last()[QStringLiteral("fichier")].toString(), address);
        // Fetches the file from that address to show that the bytes sent are the ones kept.
        std::unique_ptr<QNetworkReply> document(network->get(QNetworkRequest(QUrl(address))));
        QSignalSpy got(document.get(), &QNetworkReply::finished);
        QVERIFY(got.wait(20000));
        QCOMPARE(document->readAll(), QByteArray("%PDF-1.4 emploi du temps"));
        school->releaseParentsAnswers();
        // Asks for the conversation again and again until its last message is the parent's, for
        // ten seconds at most. There is no channel open in this test to tell when the answer
        // comes.
        QTRY_COMPARE_WITH_TIMEOUT(conversation(QStringLiteral("PAR-003")).last()[QStringLiteral("expediteur")].toString(),
            QStringLiteral("PAR-003"), 10000);
        QCOMPARE(conversation(QStringLiteral("PAR-003")).last()[QStringLiteral("message")].toString(),
            QStringLiteral("Merci, document bien reçu."));
    }

    // --- The lock of a period's marks ---

    QJsonObject lockOf(const QString &classId, const QString &period)
    {
        // The lock comes beside the cards in the same reply and not in `message`. Its `cloture` is
        // the word "true" or "false", not a boolean.
        return json(post(QStringLiteral("appEnseignantBulletins"), { { "idClasse", classId }, { "periode", period } }))
            .value(QStringLiteral("cloture_des_notes"))
            .toObject();
    }
    static Fields lockFields(const QString &classId, const QString &period, const QString &lock)
    {
        // `id` is sent twice, with the same value, and `date` is empty: the date shown later is
        // the day on which the lock was set.
        return { { "id", "CLO-001-2" }, { "date", "" }, { "classe", classId }, { "matiere", "" }, { "enseignant", "" },
            { "periode", period }, { "cloture", lock }, { "id", "CLO-001-2" }, { "idEts", lmf },
            { "anneescolaire", "2025-2026" }, { "storedb", "{}" } };
    }

    // Locked, a period's cards say so when they load again, and its marks are refused; opened
    // again, they are taken. Another period stays as it was.
    void theLockShowsInTheCards()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString term = QStringLiteral("2eme TRIMESTRE");
        // The first term's lock is kept to show that locking the second term does not touch it.
        const QJsonObject other = lockOf(sixA, QStringLiteral("1er TRIMESTRE"));
        QCOMPARE(lockOf(sixA, term)[QStringLiteral("cloture")].toString(), QStringLiteral("false"));
        QCOMPARE(json(post(QStringLiteral("enrClotureMoy"), lockFields(sixA, term, "true")))[QStringLiteral("message")]
                     .toString(),
            QStringLiteral("Le verrouillage des notes a été enregistré."));
        // The lock is read back from the cards' reply, as the pages do when they load again.
        QJsonObject lock = lockOf(sixA, term);
        QCOMPARE(lock[QStringLiteral("cloture")].toString(), QStringLiteral("true"));
        QCOMPARE(lock[QStringLiteral("idcloture")].toString(), QStringLiteral("CLO-001-2"));
        // The form sent no date, so the server puts in the current day, written day first.
        QCOMPARE(lock[QStringLiteral("date")].toString(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(lockOf(sixA, QStringLiteral("1er TRIMESTRE")), other);
        // Each card follows: the remarks are written on locked cards.
        const auto cardLocks = [&] {
            QStringList locks;
            for (const QJsonValue &card : cardsOf(sixA, term))
                locks << card[QStringLiteral("verrou")].toString();
            locks.removeDuplicates();
            return locks;
        };
        // cardLocks() drops the repeats, so a single "true" means that no card of the class says
        // otherwise.
        QCOMPARE(cardLocks(), QStringList { QStringLiteral("true") });
        // The same request is made twice, refused while the period is locked and taken once it is
        // open. It is a mark the server would accept, so only the lock can refuse it.
        const Fields mark = markParts(sixA, term,
            { { aka,
                QJsonObject { { "notes",
                    QJsonArray { sentMark("2026-02-12", "DEVOIR", "12", "2", "MTR1009-0825-2531-104") } } } } });
        // The refusal is under `verrou` and not under `erreur`, which lets the client tell a lock
        // from a wrong mark.
        QCOMPARE(json(postParts(QStringLiteral("enrNote"), mark))[QStringLiteral("verrou")].toString(),
            QStringLiteral("Les notes du 2eme TRIMESTRE de la classe 6EME A sont verrouillées."));

        post(QStringLiteral("enrClotureMoy"), lockFields(sixA, term, "false"));
        lock = lockOf(sixA, term);
        QCOMPARE(lock[QStringLiteral("cloture")].toString(), QStringLiteral("false"));
        // An opened period has no date: the one of the former lock is taken away.
        QCOMPARE(lock[QStringLiteral("date")].toString(), QString());
        QCOMPARE(cardLocks(), QStringList { QStringLiteral("false") });
        QCOMPARE(json(postParts(QStringLiteral("enrNote"), mark))[QStringLiteral("action")].toString(),
            QStringLiteral("enrNote"));
    }

    void aRefusedLockChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        // The rows spoil the class, the period and the lock in turn. The period is checked against
        // the class's own, so a fourth term is unknown to a class that has three.
        QTest::newRow("unknown class") << lockFields("CLS-X", "2eme TRIMESTRE", "true")
                                       << "Classe introuvable : « CLS-X » n'est pas une classe de l'école.";
        QTest::newRow("unknown period")
            << lockFields("CLS0109-0825-2500-001", "4eme TRIMESTRE", "true")
            << "Période introuvable : « 4eme TRIMESTRE » n'est pas une période de la classe 6EME A.";
        QTest::newRow("neither locked nor open") << lockFields("CLS0109-0825-2500-001", "2eme TRIMESTRE", "oui")
                                                 << "Verrouillage incorrect : « oui » n'est ni true ni false.";
    }
    void aRefusedLockChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("enrClotureMoy"), fields, erreur, QStringLiteral("appEnseignantBulletins"),
            { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "2eme TRIMESTRE" } });
    }

    // --- Homework ---

    QJsonArray homeworkList()
    {
        // The homework comes in pieces like the expenses. Here the pieces are joined at once, as
        // no test looks at how many there are.
        QJsonArray rows;
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("appEnseignantsTaf"), {}))
                                        .split(QStringLiteral("_0FIN0_")))
            for (const QJsonValue &row : json(piece.trimmed().toUtf8())[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }
    static Fields homeworkFields(const QString &id, const QString &date, const QString &description,
        const QString &subject = QStringLiteral("MTR1009-0825-2531-104"),
        const QString &classId = QStringLiteral("CLS0109-0825-2500-001"), const QString &task = QStringLiteral("DEVOIR"))
    {
        // An empty id adds a homework and a known one corrects it; here an unknown one is refused.
        return { { "id_taf", id }, { "date", date }, { "matiere", subject }, { "tache", task },
            { "description", description }, { "idclasse", classId }, { "idesg", "USR-0925-05" }, { "idets", lmf },
            { "storedb", "{}" } };
    }
    static int rowOf(const QJsonArray &rows, const QString &id)
    {
        // Gives the place in the list or -1, since the tests check the order as well as the
        // presence.
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i)[QStringLiteral("idtaf")].toString() == id)
                return int(i);
        return -1;
    }

    // A homework added shows in the list among those of its day, corrected it shows changed,
    // deleted it is gone; the others are as they were.
    void homeworkAddedCorrectedDeleted()
    {
        const QJsonArray before = homeworkList();
        // The checks below look at neighbours in the list, so a few rows have to be there.
        QVERIFY(before.size() > 10);
        QCOMPARE(json(post(QStringLiteral("enrTaf"),
                     homeworkFields("", "2025-10-10", "Exercices <1> & 2 page 58.")))[QStringLiteral("message")]
                     .toString(),
            QStringLiteral("Le travail à faire a été enregistré."));
        QJsonArray rows = homeworkList();
        QCOMPARE(rows.size(), before.size() + 1);
        // The new number is the count of rows and one, filled to three digits: after 24 homeworks
        // it is "TAF-025".
        const QString id = QStringLiteral("TAF-%1").arg(before.size() + 1, 3, 10, QLatin1Char('0'));
        const int at = rowOf(rows, id);
        QVERIFY(at > 0);
        // The new one goes after the others of its day: the row before it has the same day.
        QCOMPARE(rows[at - 1][QStringLiteral("date")].toString(), QStringLiteral("2025-10-10"));
        // The next row is of a later day. Dates written year first can be compared as texts.
        QVERIFY(rows[at + 1][QStringLiteral("date")].toString() > QStringLiteral("2025-10-10"));
        // Here the column's text keeps "<" and "&" as typed, unlike the expenses, whose cells are
        // escaped.
        QCOMPARE(rows[at].toObject(),
            QJsonObject({ { "idtaf", id }, { "date", "2025-10-10" }, { "nomclasse", "6EME A" },
                { "matiere", "Mathématiques" }, { "tache", "DEVOIR" }, { "description", "Exercices <1> & 2 page 58." },
                { "colonnes",
                    "[{\"colonne\":\"10/10/2025\",\"alignment\":\"center\"},{\"colonne\":\"6EME "
                    "A\",\"alignment\":\"left\"},{\"colonne\":\"Mathématiques\",\"alignment\":\"left\"},{"
                    "\"colonne\":\"DEVOIR : Exercices <1> & 2 page 58.\",\"alignment\":\"left\"}]" } }));
        // Corrected on its day: in its place. On another day: among that day's.
        post(QStringLiteral("enrTaf"), homeworkFields(id, "2025-10-10", "Exercices 3 et 4 page 58."));
        // Same day, so the row must not move, not even to the end of its day.
        rows = homeworkList();
        QCOMPARE(rowOf(rows, id), at);
        QCOMPARE(rows[at][QStringLiteral("description")].toString(), QStringLiteral("Exercices 3 et 4 page 58."));
        post(QStringLiteral("enrTaf"), homeworkFields(id, "2026-06-30", "Exercices 3 et 4 page 58."));
        // With a date after all the others it goes to the end of the list, and the number of rows
        // shows that it has moved and was not copied.
        rows = homeworkList();
        QCOMPARE(rows.size(), before.size() + 1);
        QCOMPARE(rowOf(rows, id), rows.size() - 1);
        QCOMPARE(rows.last()[QStringLiteral("date")].toString(), QStringLiteral("2026-06-30"));
        // Deleted, a homework of the folder's and the new one are gone.
        const QString first = before[0][QStringLiteral("idtaf")].toString();
        // One homework from the folder and one recorded by the test are deleted, as the two must
        // behave alike.
        for (const QString &gone : { first, id })
            QCOMPARE(json(post(QStringLiteral("rmvTaf"), { { "idtaf", gone }, { "idEtablissement", lmf } }))
                         [QStringLiteral("action")]
                             .toString(),
                QStringLiteral("rmvTaf"));
        rows = homeworkList();
        // One row fewer than at the start: the new one came and went, and one of the folder's is
        // gone.
        QCOMPARE(rows.size(), before.size() - 1);
        QCOMPARE(rowOf(rows, first), -1);
        QCOMPARE(rowOf(rows, id), -1);
        // The folder's second homework is now the first and is otherwise unaltered.
        QCOMPARE(rows[0], before[1]);
    }

    void aRefusedHomeworkChangesNothing_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        // Most rows go to the saving endpoint and the last one to the deletion, so the endpoint is
        // a column of its own.
        QTest::newRow("no date") << "enrTaf" << homeworkFields("", "", "Lire")
                                 << "Date incorrecte : « » n'est pas un jour (aaaa-mm-jj).";
        QTest::newRow("unknown class") << "enrTaf" << homeworkFields("", "2026-01-12", "Lire", "MTR1009-0825-2531-104", "X")
                                       << "Classe introuvable : « X » n'est pas une classe de l'école.";
        // The subject exists but is not taught in the class, and the text names both.
        QTest::newRow("a subject the class has not")
            << "enrTaf" << homeworkFields("", "2026-01-12", "Lire", "MTR1009-0825-2531-001")
            << "Matière inconnue de la classe : « MTR1009-0825-2531-001 » n'est pas enseignée en 6EME A.";
        QTest::newRow("no task") << "enrTaf"
                                 << homeworkFields("", "2026-01-12", "Lire", "MTR1009-0825-2531-104",
                                        "CLS0109-0825-2500-001", " ")
                                 << "Le type de travail est vide.";
        QTest::newRow("no description") << "enrTaf" << homeworkFields("", "2026-01-12", "  ")
                                        << "La description du travail à faire est vide.";
        QTest::newRow("an unknown one corrected") << "enrTaf" << homeworkFields("TAF-999", "2026-01-12", "Lire")
                                                  << "Travail à faire introuvable : aucun n'a l'identifiant « TAF-999 ».";
        // Correcting and deleting an unknown homework give the same text.
        QTest::newRow("an unknown one deleted") << "rmvTaf" << Fields { { "idtaf", "TAF-999" } }
                                                << "Travail à faire introuvable : aucun n'a l'identifiant « TAF-999 ».";
    }
    void aRefusedHomeworkChangesNothing()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        refusalChangesNothing(endpoint, fields, erreur, QStringLiteral("appEnseignantsTaf"));
    }

    // --- Staff and accounts ---

    QJsonArray staffOf(const QString &establishment, const QString &endpoint = QStringLiteral("lstEmployes"))
    {
        // Two endpoints answer with the same kind of rows: `lstEmployes` for the staff page and
        // `lstEmployes2` for the drawer that creates accounts. Both come in pieces.
        QJsonArray rows;
        for (const QString &piece : QString::fromUtf8(post(endpoint,
                 { { "params", "" }, { "idEtablissement", establishment } }))
                                        .split(QStringLiteral("_0FIN0_")))
            for (const QJsonValue &row : json(piece.trimmed().toUtf8())[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }
    static QStringList idsOf(const QJsonArray &rows)
    {
        // The ids in the order of the rows; a row without one gives an empty text.
        QStringList ids;
        for (const QJsonValue &row : rows)
            ids << row[QStringLiteral("id")].toString();
        return ids;
    }
    // The 21 parts of the staff form, a photo chosen or named back.
    static Fields staffParts(const QString &id, const QString &surname, const QString &number,
        const QString &establishment, const QString &photoName = QString(), const QString &born = QStringLiteral("1984-03-02"))
    {
        // `photoName` has three meanings: empty for no photo, a stored file's name to keep it, and
        // the word "*file*" when a new file is sent.
        Fields parts { { "id", id } };
        // With "*file*" the text part is left out, because the caller adds a file part of the same
        // name and two parts called `photo` would compete.
        if (photoName != QLatin1String("*file*"))
            parts.append({ "photo", photoName });
        parts.append({ { "matricule", number }, { "nom", surname }, { "prenom", "Awa Christelle" },
            { "datenaiss", born }, { "lieunaiss", "Daloa" }, { "nationalite", "Ivoirienne" },
            { "numpiece", "CI0099" }, { "situation_matrimoniale", "CELIBATAIRE" }, { "nbr_enfant", "0" },
            { "fonction", "Institutrice" }, { "tel", "+225 07 11 22 33 44" }, { "a_contacter", "" },
            { "date_embauche", "2025-09-01" }, { "type_contrat", "CDD" }, { "info_supp", "" }, { "etat", "ACTIF" },
            { "dateEdit", "" }, { "idEtablissement", establishment }, { "storedb", "{}" } });
        return parts;
    }

    // Each establishment lists its own staff, in Personnel and in the account drawer.
    void eachEstablishmentHasItsOwnStaff()
    {
        const QJsonArray theirs = staffOf(gsp);
        const QJsonArray ours = staffOf(lmf);
        // Both lists need some rows, or the loops below would check nothing.
        QVERIFY(theirs.size() >= 4);
        QVERIFY(ours.size() >= 10);
        for (const QString &id : idsOf(theirs))
            QVERIFY2(!idsOf(ours).contains(id), qPrintable(id));
        // The prefix of the number shows that the rows are the second establishment's own, not
        // merely other ones than the first's.
        for (const QJsonValue &row : theirs)
            QVERIFY(row[QStringLiteral("matricule")].toString().startsWith(QStringLiteral("GSP-")));
        const QJsonArray drawer = staffOf(gsp, QStringLiteral("lstEmployes2"));
        QVERIFY(!drawer.isEmpty());
        // The drawer may offer fewer people than the staff page but never one who is not on it.
        for (const QString &id : idsOf(drawer))
            QVERIFY2(idsOf(theirs).contains(id), qPrintable(id));
        for (const QString &id : idsOf(staffOf(lmf, QStringLiteral("lstEmployes2"))))
            QVERIFY2(idsOf(ours).contains(id), qPrintable(id));
    }

    // A member added with a photo to the second establishment shows in its list and its account
    // drawer's, with the photo served, and not in the first's; corrected he keeps his place,
    // deleted he is gone.
    void aStaffMemberAddedWithAPhoto()
    {
        const QJsonArray ours = staffOf(lmf);
        const QJsonArray before = staffOf(gsp);
        // The file name has a path and a space; only its last part is kept, and the space becomes
        // an underscore.
        const QByteArray answer = postParts(QStringLiteral("enrEmploye"), staffParts("", "DIALLO", "GSP-DIA9001", gsp, "*file*"),
            { filePart("form-data; name=\"photo\"; filename=\"/home/x/diallo awa.png\"", "\x89PNG photo", "image/png") });
        QCOMPARE(json(answer)[QStringLiteral("message")].toString(),
            QStringLiteral("Les informations du membre du personnel ont été enregistrées."));
        // He is the last row of his establishment. The other one's list is compared whole further
        // down.
        QJsonArray rows = staffOf(gsp);
        QCOMPARE(rows.size(), before.size() + 1);
        const QJsonObject added = rows.last().toObject();
        QCOMPARE(added[QStringLiteral("nom")].toString() + QLatin1Char(' ') + added[QStringLiteral("prenom")].toString(),
            QStringLiteral("DIALLO Awa Christelle"));
        // The birthday and the hiring day are sent year first and come back day first.
        QCOMPARE(added[QStringLiteral("datenaiss")].toString(), QStringLiteral("02/03/1984"));
        QCOMPARE(added[QStringLiteral("date_embauche")].toString(), QStringLiteral("01/09/2025"));
        // The cells of the staff page: number, name, post, phone, contract and state.
        QCOMPARE(added[QStringLiteral("colonnes")].toString(),
            QStringLiteral("[{\"colonne\":\"GSP-DIA9001\",\"alignment\":\"center\"},{\"colonne\":\"DIALLO Awa "
                           "Christelle\",\"alignment\":\"left\"},{\"colonne\":\"Institutrice\",\"alignment\":\"left\"},{"
                           "\"colonne\":\"+225 07 11 22 33 44\",\"alignment\":\"center\"},{\"colonne\":\"CDD\","
                           "\"alignment\":\"center\"},{\"colonne\":\"ACTIF\",\"alignment\":\"center\"}]"));
        const QString id = added[QStringLiteral("id")].toString();
        // The new id must be free in both establishments, as a member is corrected and deleted by
        // his id.
        QVERIFY(!id.isEmpty() && !idsOf(before).contains(id) && !idsOf(ours).contains(id));
        const QString photo = added[QStringLiteral("photo")].toString();
        QCOMPARE(photo, server->baseAddress() + QStringLiteral("/medias/personnel/diallo_awa.png"));
        // The photo is fetched from the address in the row. The bytes are no real picture and have
        // to come back as they were sent.
        std::unique_ptr<QNetworkReply> picture(network->get(QNetworkRequest(QUrl(photo))));
        QSignalSpy got(picture.get(), &QNetworkReply::finished);
        QVERIFY(got.wait(20000));
        QCOMPARE(picture->readAll(), QByteArray("\x89PNG photo"));
        QVERIFY(idsOf(staffOf(gsp, QStringLiteral("lstEmployes2"))).contains(id));
        QCOMPARE(staffOf(lmf), ours);

        // Corrected, the photo named back: in his place, the photo kept.
        postParts(QStringLiteral("enrEmploye"), staffParts(id, "DIALLO-KONE", "GSP-DIA9001", gsp, "diallo_awa.png"));
        // The photo was named back by its file name, so the same address is expected, and the row
        // keeps its place and its id.
        rows = staffOf(gsp);
        QCOMPARE(rows.size(), before.size() + 1);
        QCOMPARE(rows.last()[QStringLiteral("id")].toString(), id);
        QCOMPARE(rows.last()[QStringLiteral("nom")].toString(), QStringLiteral("DIALLO-KONE"));
        QCOMPARE(rows.last()[QStringLiteral("photo")].toString(), photo);
        // Deleted: gone from both lists.
        QCOMPARE(json(post(QStringLiteral("supprEmploye"), { { "id", id }, { "idEtablissement", gsp } }))
                     [QStringLiteral("action")]
                         .toString(),
            QStringLiteral("supprEmploye"));
        // The list is again what it was before he was added, with no trace of him.
        QCOMPARE(staffOf(gsp), before);
        QVERIFY(!idsOf(staffOf(gsp, QStringLiteral("lstEmployes2"))).contains(id));
    }

    void aRefusedStaffMemberChangesNothing_data()
    {
        QTest::addColumn<Fields>("parts");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("no surname") << staffParts("", " ", "GSP-X1", gsp)
                                    << "Le nom et les prénoms du membre du personnel sont obligatoires.";
        // The text has the form of a date but the day does not exist.
        QTest::newRow("no such birthday") << staffParts("", "DIALLO", "GSP-X1", gsp, "", "1984-02-31")
                                          << "Date de naissance incorrecte : « 1984-02-31 » n'est pas un jour (aaaa-mm-jj).";
        // The refusal names who holds the number, so the user can look him up.
        QTest::newRow("another member's matricule")
            << staffParts("", "DIALLO", "GSP-ASM4660", gsp) << "Le matricule GSP-ASM4660 est déjà celui de ASSI Marie-Laure.";
        QTest::newRow("an unknown member") << staffParts("EMP-X", "DIALLO", "GSP-X1", gsp)
                                           << "Membre du personnel introuvable : aucun n'a l'identifiant « EMP-X ».";
        QTest::newRow("an unknown establishment")
            << staffParts("", "DIALLO", "GSP-X1", "ECL-X") << "Établissement introuvable : « ECL-X ».";
    }
    void aRefusedStaffMemberChangesNothing()
    {
        QFETCH(Fields, parts);
        QFETCH(QString, erreur);
        // The staff form is sent in parts, so refusalChangesNothing(), which posts a plain form,
        // is not used here.
        const QJsonArray before = staffOf(gsp);
        QCOMPARE(json(postParts(QStringLiteral("enrEmploye"), parts))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(staffOf(gsp), before);
    }

    QJsonArray accounts()
    {
        // The accounts come in pieces like the staff and are joined here.
        QJsonArray rows;
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("lstUsers"), { { "idEtablissement", lmf } }))
                                        .split(QStringLiteral("_0FIN0_")))
            for (const QJsonValue &row : json(piece.trimmed().toUtf8())[QStringLiteral("message")].toArray())
                rows.append(row);
        return rows;
    }
    static Fields accountFields(const QString &member, const QString &name, const QString &login,
        const QString &type = QStringLiteral("SECRETARIAT"), const QString &schools = QStringLiteral("[\"%1\"]"))
    {
        // The rights travel as a JSON text with the establishments the account may open. "%1" in
        // `schools` is replaced by the second establishment first, so a row can also give a list
        // of its own without the mark.
        return { { "id_utilisateur", member }, { "nom", name }, { "fonction", "" }, { "login", login }, { "pwd", "Ak 2026!" },
            { "type_compte", type },
            { "acces_aux_pages", QStringLiteral("{\"pages\":[],\"ecoles\":%1}").arg(QString(schools).replace(QStringLiteral("%1"), gsp)) },
            { "anneeScolaire", "2025-2026" }, { "storedb", "{}" } };
    }

    // An account created shows in the accounts' list; saved again for the same member it is
    // corrected; deleted it is gone.
    void anAccountCreated()
    {
        const QJsonArray before = accounts();
        // The account is made for a member of the staff, named by his id. The account gets an id
        // of its own, which the deletion needs.
        QCOMPARE(json(post(QStringLiteral("enrUser"),
                     accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "akoffi")))[QStringLiteral("message")]
                     .toString(),
            QStringLiteral("Le compte utilisateur a été enregistré."));
        QJsonArray rows = accounts();
        QCOMPARE(rows.size(), before.size() + 1);
        QJsonObject added = rows.last().toObject();
        QCOMPARE(added[QStringLiteral("nom")].toString(), QStringLiteral("KOFFI Ange Désiré"));
        QCOMPARE(added[QStringLiteral("login")].toString(), QStringLiteral("akoffi"));
        QCOMPARE(added[QStringLiteral("pwd")].toString(), QStringLiteral("Ak 2026!"));
        QCOMPARE(added[QStringLiteral("typeCpte")].toString(), QStringLiteral("SECRETARIAT"));
        // The establishments were sent as plain ids and come back as objects with an `id` key.
        QCOMPARE(added[QStringLiteral("ecoles")].toArray(), QJsonArray({ QJsonObject({ { "id", gsp } }) }));
        QCOMPARE(added[QStringLiteral("colonnes")].toString(),
            QStringLiteral("[{\"colonne\":\"KOFFI Ange Désiré\",\"alignment\":\"left\"},{\"colonne\":\"akoffi\","
                           "\"alignment\":\"left\"},{\"colonne\":\"Ak 2026!\",\"alignment\":\"center\"},{\"colonne\":"
                           "\"SECRETARIAT\",\"alignment\":\"center\"}]"));
        const QString id = added[QStringLiteral("id")].toString();
        QVERIFY(!idsOf(before).contains(id));
        // The same member again: his account corrected.
        post(QStringLiteral("enrUser"), accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "akoffi2", "DIRECTION"));
        // The form names the member and not the account. As he already has one, it is corrected:
        // the same account id, a new login and type, and no second row.
        rows = accounts();
        QCOMPARE(rows.size(), before.size() + 1);
        QCOMPARE(rows.last()[QStringLiteral("id")].toString(), id);
        QCOMPARE(rows.last()[QStringLiteral("login")].toString(), QStringLiteral("akoffi2"));
        QCOMPARE(rows.last()[QStringLiteral("typeCpte")].toString(), QStringLiteral("DIRECTION"));
        QCOMPARE(json(post(QStringLiteral("rmvUser"), { { "idUser", id } }))[QStringLiteral("action")].toString(),
            QStringLiteral("rmvUser"));
        // The list is the folder's again once the account is deleted.
        QCOMPARE(accounts(), before);
    }

    void aRefusedAccountChangesNothing_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        // A login has to be unique. The refusal names the person whose account has it.
        QTest::newRow("a user name taken") << "enrUser" << accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "secretaire")
                                           << "Le nom utilisateur « secretaire » est déjà celui du compte de YAO Amenan Pélagie.";
        QTest::newRow("no user name") << "enrUser" << accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", " ")
                                      << "Le nom utilisateur et le mot de passe sont obligatoires.";
        // Neither a member nor a name is given, so the account would belong to nobody.
        QTest::newRow("nobody's") << "enrUser" << accountFields("", "", "akoffi")
                                  << "Le compte n'est celui de personne : le nom est vide.";
        QTest::newRow("no type") << "enrUser" << accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "akoffi", "")
                                 << "Le type de compte est obligatoire.";
        // The establishments are checked as well: one unknown id refuses the account.
        QTest::newRow("an unknown establishment")
            << "enrUser" << accountFields("EMP1503-0924-2511-302", "KOFFI Ange Désiré", "akoffi", "SECRETARIAT", "[\"ECL-X\"]")
            << "Établissement introuvable : « ECL-X ».";
        QTest::newRow("an unknown account deleted") << "rmvUser" << Fields { { "idUser", "USR-X" } }
                                                    << "Compte introuvable : aucun n'a l'identifiant « USR-X ».";
    }
    void aRefusedAccountChangesNothing()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        refusalChangesNothing(endpoint, fields, erreur, QStringLiteral("lstUsers"), { { "idEtablissement", lmf } });
    }

    // --- Configuration ---

    QJsonObject classesReply() { return json(post(QStringLiteral("lstClasses"), { { "loadEts", "true" } })); }
    QJsonArray classesOfLevel(const QString &level)
    {
        // The list of one level is another reply than the classes page, so the tests check that a
        // change reaches both.
        return json(post(QStringLiteral("lstNiveauClasses"), { { "filtre", level } }))[QStringLiteral("message")].toArray();
    }
    static QJsonObject rowWith(const QJsonArray &rows, const QString &key, const QString &value)
    {
        // The first row whose field holds the text given, or an empty object. Only texts can
        // match: a field holding a number reads as empty.
        for (const QJsonValue &row : rows)
            if (row[key].toString() == value)
                return row.toObject();
        return {};
    }

    // A class added shows in the classes page and its level's list, corrected in place, and
    // deleted leaves both as they were.
    void aClassAddedCorrectedAndDeleted()
    {
        const QJsonObject before = classesReply();
        // The level's list is kept beside the page's, as the deletion has to bring both back.
        const QJsonArray levelBefore = classesOfLevel(QStringLiteral("6EME"));
        QCOMPARE(json(post(QStringLiteral("enrClasse"), classFields("", "6EME", "D", "[\"" + lmf + "\"]")))
                     [QStringLiteral("message")].toString(),
            QStringLiteral("La classe a été enregistrée."));
        QJsonArray rows = classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray();
        QCOMPARE(rows.size(), before[QStringLiteral("message")][QStringLiteral("classes")].toArray().size() + 1);
        const QJsonObject added = rows.at(5).toObject(); // after its establishment's five
        QCOMPARE(added[QStringLiteral("niveau")].toString() + added[QStringLiteral("numero")].toString(), QStringLiteral("6EMED"));
        QCOMPARE(added[QStringLiteral("nomEtablissement")].toString(), QStringLiteral("Lycée Moderne Les Flamboyants"));
        const QString id = added[QStringLiteral("idClasse")].toString();
        // The folder has nine classes, 001 to 009, so the next one is 010.
        QCOMPARE(id, QStringLiteral("CLS0109-0825-2500-010"));
        QCOMPARE(classesOfLevel(QStringLiteral("6EME")).size(), levelBefore.size() + 1);

        // Corrected: in its place, moved to the list of its new level.
        post(QStringLiteral("enrClasse"), classFields(id, "5EME", "D", "[\"" + lmf + "\"]", "30"));
        // The id makes this a correction. The capacity and the level are altered together.
        rows = classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray();
        QCOMPARE(rowWith(rows, QStringLiteral("idClasse"), id)[QStringLiteral("capacite")].toString(), QStringLiteral("30"));
        // The class has left the list of its old level, which is as it was before the class was
        // made.
        QCOMPARE(classesOfLevel(QStringLiteral("6EME")), levelBefore);
        QVERIFY(!rowWith(classesOfLevel(QStringLiteral("5EME")), QStringLiteral("idClasse"), id).isEmpty());

        // The deletion sends the establishments as a JSON list, unlike most other forms, which
        // send one id.
        QCOMPARE(json(post(QStringLiteral("rmvClasse"), { { "idClasse", id }, { "idEtablissement", "[\"" + lmf + "\"]" } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("rmvClasse"));
        // The whole page is compared, so no count or menu beside the classes may keep a trace of
        // the class.
        QCOMPARE(classesReply(), before);
        QVERIFY(rowWith(classesOfLevel(QStringLiteral("5EME")), QStringLiteral("idClasse"), id).isEmpty());
    }

    // A new class for two establishments is one class in each.
    void aClassForTwoEstablishments()
    {
        const qsizetype before = classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray().size();
        // The list names both establishments, and the server makes a separate class for each.
        post(QStringLiteral("enrClasse"), classFields("", "CP2", "B", "[\"" + lmf + "\",\"" + gsp + "\"]", "40", "PRIMAIRE"));
        const QJsonArray rows = classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray();
        QCOMPARE(rows.size(), before + 2);
        // Both new classes are in the level's list and there is no other there.
        QCOMPARE(classesOfLevel(QStringLiteral("CP2")).size(), 2);
        // Each with its establishment's classes: the page starts a band at each change of school.
        QStringList bands;
        // Notes the establishment each time it differs from the row before. Two notes mean that
        // the rows of each are together; a class put at the very end would give a third.
        for (const QJsonValue &row : rows)
            if (bands.isEmpty() || bands.last() != row[QStringLiteral("idEtablissement")].toString())
                bands << row[QStringLiteral("idEtablissement")].toString();
        QCOMPARE(bands, QStringList({ lmf, gsp }));
        // The second establishment's first class is still the one of the lower level: the new
        // class follows those it had.
        QCOMPARE(rowWith(rows, QStringLiteral("idEtablissement"), gsp)[QStringLiteral("niveau")].toString(), QStringLiteral("CP1"));
    }

    QJsonObject subjectsReply() { return json(post(QStringLiteral("lstMatieres"), { { "loadEts", "true" } })); }
    QJsonArray subjectsOfCycle(const QString &cycle)
    {
        // The choices a class of the cycle is offered: shorter rows with the id, the name and the
        // coefficient.
        return json(post(QStringLiteral("toutesLesMatieres"), { { "niveau", cycle } }))[QStringLiteral("message")].toArray();
    }

    // A subject added shows in the subjects page and among those a class of its cycle can be
    // given; corrected in place; deleted leaves both as they were.
    void aSubjectAddedCorrectedAndDeleted()
    {
        const QJsonObject before = subjectsReply();
        const QJsonArray choicesBefore = subjectsOfCycle(QStringLiteral("SECONDAIRE"));
        QCOMPARE(json(post(QStringLiteral("enrMatiere"), subjectFields("", "Informatique")))[QStringLiteral("action")].toString(),
            QStringLiteral("enrMatiere"));
        // The subjects are grouped by cycle, and the secondary cycle is the first group.
        QJsonArray secondary = subjectsReply()[QStringLiteral("message")][QStringLiteral("matieres")][0][QStringLiteral("lstmatieres")].toArray();
        const QJsonObject added = secondary.last().toObject();
        QCOMPARE(added[QStringLiteral("matiere")].toString(), QStringLiteral("Informatique"));
        // `index` counts from 1, so for the last row it equals the number of rows.
        QCOMPARE(added[QStringLiteral("index")].toInt(), int(secondary.size()));
        QCOMPARE(added[QStringLiteral("ecoles")][0][QStringLiteral("nom")].toString(), QStringLiteral("Lycée Moderne Les Flamboyants"));
        const QString id = added[QStringLiteral("idMatiere_")].toString();
        // The id goes on from the last one of the cycle.
        QCOMPARE(id, QStringLiteral("MTR1009-0825-2531-109"));
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")).last().toObject(),
            QJsonObject({ { "idMatiere", id }, { "nom", "Informatique" }, { "coef", "2" } }));

        post(QStringLiteral("enrMatiere"), subjectFields(id, "Informatique", "3"));
        secondary = subjectsReply()[QStringLiteral("message")][QStringLiteral("matieres")][0][QStringLiteral("lstmatieres")].toArray();
        // Corrected under its id, the subject shows its new coefficient.
        QCOMPARE(rowWith(secondary, QStringLiteral("idMatiere_"), id)[QStringLiteral("coef")].toString(), QStringLiteral("3"));
        // Still only one more than at first, so the correction has not added a second choice.
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")).size(), choicesBefore.size() + 1);

        QCOMPARE(json(post(QStringLiteral("rmvMatiere"), { { "idMatiere", id }, { "idEtablissement", "[\"" + lmf + "\"]" } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("rmvMatiere"));
        // Both views are what they were before the subject was added.
        QCOMPARE(subjectsReply(), before);
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")), choicesBefore);
    }

    // The form asks only for the name and the abbreviation: a subject saved without a
    // coefficient is taken, counted once, in the page and among a class's choices.
    void aSubjectWithoutCoefficient()
    {
        QCOMPARE(json(post(QStringLiteral("enrMatiere"), subjectFields("", "Informatique", " ")))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enrMatiere"));
        const QJsonArray secondary
            = subjectsReply()[QStringLiteral("message")][QStringLiteral("matieres")][0][QStringLiteral("lstmatieres")].toArray();
        // A coefficient of spaces counts as none given, and 1 is put in its place. The text is "1"
        // in both views.
        QCOMPARE(secondary.last()[QStringLiteral("coef")].toString(), QStringLiteral("1"));
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")).last()[QStringLiteral("coef")].toString(), QStringLiteral("1"));
    }

    static QString feeLine(const QString &level, const QString &status, const QString &kind, const QString &price)
    {
        // A JSON list holding a single price. One refusal row cuts off the closing bracket of one
        // such list and the opening bracket of another to join them into a list of two.
        return QString::fromUtf8(QJsonDocument(QJsonArray { QJsonObject {
            { "niveau", level }, { "statut", status }, { "paiement", kind }, { "montant", price } } })
                                     .toJson(QJsonDocument::Compact));
    }
    QJsonObject scheduleOf(const QString &level)
    {
        // The schedule comes in pieces and a level can be in any of them, so each is searched
        // until the level is found.
        for (const QString &piece : QString::fromUtf8(post(QStringLiteral("fraisPaiement"), {})).split(QStringLiteral("_0FIN0_")))
            for (const QJsonValue &row : json(piece.toUtf8())[QStringLiteral("message")].toArray())
                if (row[QStringLiteral("niveau")].toString() == level)
                    return row.toObject();
        return {};
    }

    // A price saved shows in the schedule, which still comes in its pieces; saved back as it
    // was, the level's row is the folder's again.
    void aFeeScheduleSaved()
    {
        // The level's whole row is kept, to show that putting the old price back restores it.
        const QJsonObject before = scheduleOf(QStringLiteral("6EME"));
        // The number of markers tells the number of pieces; saving a price must not alter how the
        // reply is cut.
        const qsizetype pieces = QString::fromUtf8(post(QStringLiteral("fraisPaiement"), {})).count(QStringLiteral("_0FIN0_"));
        QCOMPARE(json(post(QStringLiteral("enrFraisPaiement"),
                     { { "frais", feeLine("6EME", "AFFECTE(E)", "SCOLARITE", "80000") }, { "idEtablissement", lmf } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrFraisPaiement"));
        // The prices of a fee stand in the order of the statuses, and "AFFECTE(E)" is the second
        // of them.
        QCOMPARE(scheduleOf(QStringLiteral("6EME"))[QStringLiteral("scolarite")][1][QStringLiteral("prix")].toString(),
            QStringLiteral("80000"));
        QCOMPARE(QString::fromUtf8(post(QStringLiteral("fraisPaiement"), {})).count(QStringLiteral("_0FIN0_")), pieces);
        // 75 000 was the price before, and this request names no establishment.
        post(QStringLiteral("enrFraisPaiement"), { { "frais", feeLine("6EME", "AFFECTE(E)", "SCOLARITE", "75000") } });
        QCOMPARE(scheduleOf(QStringLiteral("6EME")), before);
        // A level not in the schedule yet gets a row of its own.
        post(QStringLiteral("enrFraisPaiement"), { { "frais", feeLine("TLE", "PROMOTION", "DROIT D'EXAMEN", "30000") } });
        // "PROMOTION" is the fifth status, hence index 4. The fee sent as "DROIT D'EXAMEN" is
        // under the key `examen` in the schedule.
        QCOMPARE(scheduleOf(QStringLiteral("TLE"))[QStringLiteral("examen")][4][QStringLiteral("prix")].toString(),
            QStringLiteral("30000"));
    }

    // The rights of a type saved show as the client writes them.
    void accountTypeRightsSaved()
    {
        // The keys are not in alphabetical order here. Qt writes the keys of a JSON object sorted,
        // so the comparison below also shows that the text is kept as the client wrote it.
        const QString rights = QStringLiteral("{\"direction\":[{\"label\":\"Direction\",\"lecture\":true,\"ecriture\":false,\"check\":true}]}");
        QCOMPARE(json(post(QStringLiteral("enrTypeCompte"), { { "config", rights }, { "idEtablissement", lmf } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrTypeCompte"));
        const QJsonArray types = json(post(QStringLiteral("cfgUsers"), {}))[QStringLiteral("message")].toArray();
        QCOMPARE(rowWith(types, QStringLiteral("key"), QStringLiteral("direction"))[QStringLiteral("privilleges")].toString(), rights);
        // Another type's rights are still the ones it had: saving one type leaves the others
        // alone.
        QVERIFY(rowWith(types, QStringLiteral("key"), QStringLiteral("admin"))[QStringLiteral("privilleges")].toString().contains(
            QStringLiteral("\"ecriture\":true")));
    }

    QJsonArray teachersOf(const QString &school)
    {
        // One row for each teacher, under the key `listESG` and not `message`.
        return json(post(QStringLiteral("lstEnseignants"), { { "idEtablissement", school } }))[QStringLiteral("listESG")].toArray();
    }

    // A teacher added shows in his establishment's list and his record opens as saved; moved to
    // another establishment, he leaves the first's list; deleted, both lists are as they were.
    void aTeacherAddedMovedAndDeleted()
    {
        const QJsonArray ours = teachersOf(lmf), theirs = teachersOf(gsp);
        QCOMPARE(json(postParts(QStringLiteral("enrEnseignant"), teacherParts("", "DIALLO", "LMF-ESG9001", lmf)))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrEnseignant"));
        QJsonArray rows = teachersOf(lmf);
        QCOMPARE(rows.size(), ours.size() + 1);
        const QJsonObject added = rows.last().toObject();
        QCOMPARE(added[QStringLiteral("libelle")].toString(), QStringLiteral("DIALLO Awa"));
        QCOMPARE(added[QStringLiteral("primaire")].toBool(), true);
        const QString id = added[QStringLiteral("idEnseignant")].toString();
        // Compares the id with itself put behind the known prefix, so the prefix is checked and
        // the last three characters are left free.
        QCOMPARE(id, QStringLiteral("ESG0309-0825-2514-%1").arg(id.right(3)));
        // The id must be new in both establishments.
        QVERIFY(rowWith(ours, QStringLiteral("idEnseignant"), id).isEmpty() && rowWith(theirs, QStringLiteral("idEnseignant"), id).isEmpty());
        // With no establishment named the answer is the first one's, also after a teacher has been
        // added.
        QCOMPARE(json(post(QStringLiteral("lstEnseignants"), {})), json(post(QStringLiteral("lstEnseignants"), { { "idEtablissement", lmf } })));
        const QJsonObject record
            = json(post(QStringLiteral("getEnseignant"), { { "idEnseignant", id } }))[QStringLiteral("message")].toObject();
        // A teacher's birthday comes back year first, as it was sent, unlike a pupil's or a staff
        // member's.
        QCOMPARE(record[QStringLiteral("date_naiss")].toString(), QStringLiteral("1988-04-02"));
        QCOMPARE(record[QStringLiteral("statut")].toString(), QStringLiteral("VACATAIRE"));
        QCOMPARE(record[QStringLiteral("ecoles")][0][QStringLiteral("idEts")].toString(), lmf);

        postParts(QStringLiteral("enrEnseignant"), teacherParts(id, "DIALLO", "LMF-ESG9001", gsp));
        // Sent under the same id with the other establishment, he leaves the first list, which is
        // then as it was at the start.
        QCOMPARE(teachersOf(lmf), ours);
        QCOMPARE(teachersOf(gsp).last()[QStringLiteral("idEnseignant")].toString(), id);

        // The key is `idEnseignants`, in the plural, where the record is read with `idEnseignant`.
        QCOMPARE(json(postParts(QStringLiteral("rmvEnseignant"), { { "idEnseignants", id }, { "idEtablissement", gsp } }))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("rmvEnseignant"));
        QCOMPARE(teachersOf(gsp), theirs);
    }

    // The forms give a new teacher or subject an id of their own: one the demo has never seen is
    // a new record under that id.
    void aFreshIdIsANewRecord()
    {
        const QString teacher = QStringLiteral("ESG1702-1226-0401-4821");
        // The id is well formed but unknown to the demo. Taking it for a correction would answer
        // that the teacher does not exist.
        QCOMPARE(json(postParts(QStringLiteral("enrEnseignant"), teacherParts(teacher, "DIALLO", "LMF-ESG9001", lmf)))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrEnseignant"));
        // The id sent is the one kept; the server does not replace it with one of its own.
        QCOMPARE(teachersOf(lmf).last()[QStringLiteral("idEnseignant")].toString(), teacher);
        QCOMPARE(json(post(QStringLiteral("getEnseignant"), { { "idEnseignant", teacher } }))[QStringLiteral("message")]
                     [QStringLiteral("nom")].toString(),
            QStringLiteral("DIALLO"));

        const QString subject = QStringLiteral("MTR1702-1226-0401-7310");
        QCOMPARE(json(post(QStringLiteral("enrMatiere"), subjectFields(subject, "Informatique")))[QStringLiteral("action")].toString(),
            QStringLiteral("enrMatiere"));
        const QJsonArray secondary
            = subjectsReply()[QStringLiteral("message")][QStringLiteral("matieres")][0][QStringLiteral("lstmatieres")].toArray();
        QCOMPARE(rowWith(secondary, QStringLiteral("idMatiere_"), subject)[QStringLiteral("matiere")].toString(), QStringLiteral("Informatique"));
        // The subject is also among the choices of its cycle under the id that was sent.
        QCOMPARE(subjectsOfCycle(QStringLiteral("SECONDAIRE")).last()[QStringLiteral("idMatiere")].toString(), subject);
    }

    // The classes and subjects lists come as asked: with the establishments (`loadEts` "true")
    // the list under the message's key, else the message is the list itself, as the pages'
    // reloads after a save ask for it; the other keys stay.
    void eachListInTheFormItIsAskedIn_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("kept");
        // `kept` names a key that stands beside `message` and must be the same in both forms.
        QTest::newRow("classes") << "lstClasses" << "classes" << "nivOnly";
        QTest::newRow("subjects") << "lstMatieres" << "matieres" << "cycles";
    }
    void eachListInTheFormItIsAskedIn()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, key);
        QFETCH(QString, kept);
        post(QStringLiteral("enrMatiere"), subjectFields("", "Informatique")); // the list as changed
        // Asks for the same list in its two forms, after a subject has been added, so the altered
        // replies are tested and not the folder's files.
        const QJsonObject whole = json(post(endpoint, { { "loadEts", "true" } }));
        const QJsonObject shortForm = json(post(endpoint, { { "loadEts", "" } }));
        // Two empty lists would compare as equal.
        QVERIFY(!whole[QStringLiteral("message")][key].toArray().isEmpty());
        QCOMPARE(shortForm[QStringLiteral("message")].toArray(), whole[QStringLiteral("message")][key].toArray());
        QCOMPARE(shortForm[kept], whole[kept]);
        QCOMPARE(shortForm[QStringLiteral("action")].toString(), endpoint);
    }

    // An establishment's record corrected opens as saved; its name and acronym show in the list
    // of establishments; the other establishment's record is untouched.
    void anEstablishmentCorrected()
    {
        // The other establishment's record as raw bytes, compared at the end.
        const QByteArray other = post(QStringLiteral("getEcole"), { { "idEtablissement", gsp } });
        QCOMPARE(json(postParts(QStringLiteral("enrEcole"), schoolParts(lmf, "Lycée Les Flamboyants", "LLF")))
                     [QStringLiteral("action")].toString(),
            QStringLiteral("enrEcole"));
        const QJsonObject record
            = json(post(QStringLiteral("getEcole"), { { "idEtablissement", lmf } }))[QStringLiteral("message")].toObject();
        QCOMPARE(record[QStringLiteral("nom")].toString(), QStringLiteral("Lycée Les Flamboyants"));
        QCOMPARE(record[QStringLiteral("slogan")].toString(), QStringLiteral("Savoir et servir"));
        // The contacts were sent as a JSON text and come back as a list of objects, under another
        // name.
        QCOMPARE(record[QStringLiteral("tel")][0][QStringLiteral("libelle")].toString(), QStringLiteral("Secrétariat"));
        QCOMPARE(record[QStringLiteral("logo")].toString(), QStringLiteral("qrc:/QVECOLE/icones/defaultLogoEcole.jpeg"));
        // The list of establishments is a reply of its own, so the new name and acronym have to
        // reach it as well.
        const QJsonObject listed = rowWith(json(post(QStringLiteral("maLstEcole"), {}))[QStringLiteral("message")].toArray(),
            QStringLiteral("id"), lmf);
        QCOMPARE(listed[QStringLiteral("nom")].toString() + QLatin1Char('/') + listed[QStringLiteral("sigle")].toString(),
            QStringLiteral("Lycée Les Flamboyants/LLF"));
        QCOMPARE(post(QStringLiteral("getEcole"), { { "idEtablissement", gsp } }), other);
    }

    void aRefusedConfigurationChangesNothing_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        QTest::addColumn<QString>("read");
        QTest::addColumn<Fields>("readFields");
        // Classes send their establishments as a JSON list of ids. The rows that are not about the
        // establishment use this one.
        const QString ours = "[\"" + lmf + "\"]";
        QTest::newRow("a class without level") << "enrClasse" << classFields("", " ", "D", ours)
                                               << "Le niveau de la classe est obligatoire." << "lstClasses" << Fields {};
        QTest::newRow("a class of no cycle") << "enrClasse" << classFields("", "6EME", "D", ours, "45", "LYCEE")
                                             << "Cycle inconnu : « LYCEE »." << "lstClasses" << Fields {};
        QTest::newRow("a capacity of letters") << "enrClasse" << classFields("", "6EME", "D", ours, "beaucoup")
                                               << "Capacité incorrecte : « beaucoup » n'est pas un nombre d'élèves."
                                               << "lstClasses" << Fields {};
        QTest::newRow("a class of no establishment") << "enrClasse" << classFields("", "6EME", "D", "[]")
                                                     << "Aucun établissement choisi pour la classe." << "lstClasses" << Fields {};
        QTest::newRow("a class of an unknown establishment") << "enrClasse" << classFields("", "6EME", "D", "[\"ECL-X\"]")
                                                             << "Établissement introuvable : « ECL-X »." << "lstClasses" << Fields {};
        // The class exists already. The list of its level is read, where a second one would show.
        QTest::newRow("a class twice") << "enrClasse" << classFields("", "6EME", "A", ours)
                                       << "La classe 6EME A existe déjà dans l'établissement Lycée Moderne Les Flamboyants."
                                       << "lstNiveauClasses" << Fields { { "filtre", "6EME" } };
        QTest::newRow("an unknown class corrected") << "enrClasse" << classFields("CLS-X", "6EME", "D", ours)
                                                    << "Classe introuvable : aucune n'a l'identifiant « CLS-X »."
                                                    << "lstClasses" << Fields {};
        QTest::newRow("an unknown class deleted") << "rmvClasse" << Fields { { "idClasse", "CLS-X" } }
                                                  << "Classe introuvable : aucune n'a l'identifiant « CLS-X »."
                                                  << "lstClasses" << Fields {};
        // A class is deleted only when it is empty; the text gives the number of its pupils.
        QTest::newRow("a class with pupils deleted")
            << "rmvClasse" << Fields { { "idClasse", "CLS0109-0825-2500-001" } }
            << "La classe 6EME A compte 12 élève(s) : elle ne peut pas être supprimée." << "lstClasses" << Fields {};
        QTest::newRow("a subject without name") << "enrMatiere" << subjectFields("", "  ")
                                                << "Le nom de la matière est obligatoire." << "lstMatieres" << Fields {};
        // The coefficient is a number from 1 to 99. An empty one is no refusal:
        // aSubjectWithoutCoefficient() has it taken as 1.
        QTest::newRow("a coefficient of letters") << "enrMatiere" << subjectFields("", "Informatique", "deux")
                                                  << "Coefficient incorrect : « deux » n'est pas un nombre de 1 à 99."
                                                  << "lstMatieres" << Fields {};
        QTest::newRow("a subject of no cycle") << "enrMatiere" << subjectFields("", "Informatique", "2", "")
                                               << "Cycle inconnu : « »." << "lstMatieres" << Fields {};
        // The name is compared without regard to capitals: the subject exists with a capital
        // letter, and it cannot be added again in small letters.
        QTest::newRow("a subject twice") << "enrMatiere" << subjectFields("", "français")
                                         << "La matière « français » existe déjà au SECONDAIRE."
                                         << "toutesLesMatieres" << Fields { { "niveau", "SECONDAIRE" } };
        QTest::newRow("a subject of an unknown establishment")
            << "enrMatiere" << subjectFields("", "Informatique", "2", "SECONDAIRE", "[{\"idEts\":\"ECL-X\"}]")
            << "Établissement introuvable : « ECL-X »." << "lstMatieres" << Fields {};
        QTest::newRow("an unknown subject deleted") << "rmvMatiere" << Fields { { "idMatiere", "MTR-X" } }
                                                    << "Matière introuvable : aucune n'a l'identifiant « MTR-X »."
                                                    << "lstMatieres" << Fields {};
        // A subject that a class is taught cannot be deleted, and the text names the class.
        QTest::newRow("a subject a class is taught deleted")
            << "rmvMatiere" << Fields { { "idMatiere", "MTR1009-0825-2531-101" }, { "idEtablissement", ours } }
            << "La matière « Français » est enseignée en 6EME A : elle ne peut pas être supprimée."
            << "lstMatieres" << Fields {};
        QTest::newRow("an unknown fee") << "enrFraisPaiement" << Fields { { "frais", feeLine("6EME", "AFFECTE(E)", "GOUTER", "500") } }
                                        << "Frais inconnus : « GOUTER »." << "fraisPaiement" << Fields {};
        QTest::newRow("an unknown status") << "enrFraisPaiement" << Fields { { "frais", feeLine("6EME", "BOURSIER", "SCOLARITE", "500") } }
                                           << "Statut inconnu : « BOURSIER »." << "fraisPaiement" << Fields {};
        QTest::newRow("a price of letters") << "enrFraisPaiement" << Fields { { "frais", feeLine("6EME", "AFFECTE(E)", "SCOLARITE", "cent") } }
                                            << "Montant incorrect : « cent » n'est pas un nombre entier de francs."
                                            << "fraisPaiement" << Fields {};
        // The two lists are joined by hand into one: "[{...}" and a comma and "{...}]". The first
        // price is good and the second is not, and the schedule must not change at all: the prices
        // have to be checked to the last before one is saved.
        QTest::newRow("a good price then a wrong one")
            << "enrFraisPaiement"
            << Fields { { "frais", feeLine("6EME", "AFFECTE(E)", "SCOLARITE", "1").chopped(1) + ","
                            + feeLine("5EME", "AFFECTE(E)", "SCOLARITE", "-1").mid(1) } }
            << "Montant incorrect : « -1 » n'est pas un nombre entier de francs." << "fraisPaiement" << Fields {};
        QTest::newRow("no fees") << "enrFraisPaiement" << Fields { { "frais", "[]" } } << "Aucun frais à enregistrer."
                                 << "fraisPaiement" << Fields {};
        QTest::newRow("an unknown account type") << "enrTypeCompte" << Fields { { "config", "{\"pirate\":[]}" } }
                                                 << "Type de compte inconnu : « pirate »." << "cfgUsers" << Fields {};
        // Valid JSON but a list, where an object keyed by account type is needed.
        QTest::newRow("rights unreadable") << "enrTypeCompte" << Fields { { "config", "[1]" } }
                                           << "Droits illisibles : le serveur attend les droits de chaque type de compte."
                                           << "cfgUsers" << Fields {};
        // The teacher's and the establishment's forms are sent as plain forms by this test, while
        // the other tests send them in parts. The refusals have to be the same.
        QTest::newRow("a teacher without name") << "enrEnseignant" << teacherParts("", " ", "LMF-ESG9001", lmf)
                                                << "Le nom et les prénoms de l'enseignant sont obligatoires."
                                                << "lstEnseignants" << Fields { { "idEtablissement", lmf } };
        QTest::newRow("a teacher's number taken") << "enrEnseignant" << teacherParts("", "DIALLO", "LMF-ESG1201", lmf)
                                                  << "Le matricule LMF-ESG1201 est déjà celui de KOUASSI Yao Bernard."
                                                  << "lstEnseignants" << Fields { { "idEtablissement", lmf } };
        QTest::newRow("a teacher of an unknown establishment") << "enrEnseignant" << teacherParts("", "DIALLO", "", "ECL-X")
                                                               << "Établissement introuvable : « ECL-X »."
                                                               << "lstEnseignants" << Fields { { "idEtablissement", lmf } };
        QTest::newRow("an unknown teacher deleted") << "rmvEnseignant" << Fields { { "idEnseignants", "ESG-X" } }
                                                    << "Enseignant introuvable : aucun n'a l'identifiant « ESG-X »."
                                                    << "lstEnseignants" << Fields { { "idEtablissement", lmf } };
        // The teacher still has lessons to give, and the text lists the classes he teaches.
        QTest::newRow("a teacher with classes deleted")
            << "rmvEnseignant" << Fields { { "idEnseignants", "ESG0309-0825-2514-105" } }
            << "BAMBA Lassina enseigne en 6EME A, 5EME B, 3EME A, 2NDE C : il ne peut pas être supprimé." << "lstEnseignants"
            << Fields { { "idEtablissement", lmf } };
        QTest::newRow("an establishment without name") << "enrEcole" << schoolParts(lmf, " ", "LMF")
                                                       << "Le nom et le sigle de l'établissement sont obligatoires."
                                                       << "getEcole" << Fields { { "idEtablissement", lmf } };
        // A well-formed id that the demo does not know. Teachers and subjects become new records
        // in that case, but the demo does not make establishments.
        QTest::newRow("a new establishment") << "enrEcole" << schoolParts("ECL0101-0126-2600-101-ABCDE", "Collège Neuf", "CN")
                                             << "La démonstration ne crée pas d'établissement : seuls ceux qu'elle a peuvent être modifiés."
                                             << "maLstEcole" << Fields {};
        QTest::newRow("an establishment without id") << "enrEcole" << schoolParts("", "Collège Neuf", "CN")
                                                     << "L'établissement n'a pas d'identifiant." << "maLstEcole" << Fields {};
    }
    void aRefusedConfigurationChangesNothing()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        QFETCH(QString, read);
        QFETCH(Fields, readFields);
        // The reply to watch differs from row to row, so it is a column like the write: each row
        // reads the list in which the refused record would show.
        refusalChangesNothing(endpoint, fields, erreur, read, readFields);
    }

    // A stock line deleted leaves its list, and the article's stock no longer counts it.
    void aStockLineDeleted()
    {
        const QString article = QStringLiteral("Balai");
        // What the folder has of the article, to which the deletion has to bring it back.
        const double had = level(stock(), article);
        // The new line is the first entry recorded here, so its number is 101, the one sent with
        // the deletion.
        post(QStringLiteral("enrArticle"), movementFields("ENTREE", article, "7", "STC9100"));
        QCOMPARE(level(stock(), article), had + 7);
        QCOMPARE(json(post(QStringLiteral("supprArticle"),
                     { { "params", "{\"n\":\"101\",\"id_article\":\"STC9100\",\"annee\":\"\",\"tri\":\"TOUT\",\"groupe\":\"\"}" } }))
                     [QStringLiteral("action")]
                         .toString(),
            QStringLiteral("supprArticle"));
        const QJsonObject lists = stock();
        // Deleting an entry takes its 7 away again.
        QCOMPARE(level(lists, article), had);
        QCOMPARE(lists[QStringLiteral("enstock")][0][QStringLiteral("id")].toString() == QLatin1String("STC9100"), false);
        // One more than the folder's stock is refused, and the text names that stock: the server's
        // count has forgotten the deleted line too.
        QCOMPARE(json(post(QStringLiteral("enrArticle"),
                     movementFields("SORTIE", article, QString::number(had + 1), "SRT9100")))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(had));
    }

    // --- Deletions ---

    // Every read that names AKA Moussa (6EME A) before he is deleted, and none after.
    void aDeletedPupilLeavesEveryList_data()
    {
        const QString cls = QStringLiteral("CLS0109-0825-2500-001");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<Fields>("fields");
        // Each row is a read that names the pupil. init() runs before each of them, so he is
        // deleted anew for every row.
        QTest::newRow("roster")
            << "appEducateurEleves"
            << Fields { { "params", "{\"idclasse\":\"" + cls + "\",\"classe\":\"6EME A\",\"filtre\":{}}" } };
        QTest::newRow("roll call") << "maliste_de_classe" << Fields { { "idClasse", cls } };
        QTest::newRow("marks sheet") << "notesEleves"
                                     << Fields { { "idClasse", cls }, { "periode", "1er TRIMESTRE" },
                                            { "matiere", "MTR1009-0825-2531-101" } };
        QTest::newRow("report cards")
            << "appEnseignantBulletins" << Fields { { "idClasse", cls }, { "periode", "1er TRIMESTRE" } };
        QTest::newRow("fee list") << "appComptabiliteEleves"
                                  << Fields { { "params", "" }, { "idEtablissement", lmf } };
        QTest::newRow("drawer by id")
            << "appComptabiliteEleve" << Fields { { "idEleve", aka }, { "matricule", "" } };
        QTest::newRow("drawer by number")
            << "appComptabiliteEleve" << Fields { { "idEleve", "" }, { "matricule", akaNumber } };
        QTest::newRow("his file") << "appEducateurEleve" << Fields { { "id_eleve", aka } };
        // This reply holds his fees but neither his id nor his number, so the test knows it by the
        // 75 000 he owes.
        QTest::newRow("his fees") << "appComptabiliteRPaiementEleve" << Fields { { "idEleve", aka } };
    }
    void aDeletedPupilLeavesEveryList()
    {
        QFETCH(QString, endpoint);
        QFETCH(Fields, fields);
        // He counts as named when his id or his number is anywhere in the body, whatever the
        // reply's structure.
        const auto names = [](const QByteArray &body) {
            return body.contains(aka.toUtf8()) || body.contains(akaNumber.toUtf8());
        };
        const auto money = [](const QByteArray &body) { return body.contains("\"reste\":75000"); };
        const QByteArray before = post(endpoint, fields);
        // The reply has to show him first, or finding nothing after the deletion would mean
        // little.
        QVERIFY(names(before) || money(before));
        QCOMPARE(json(post(QStringLiteral("rmvEleve"),
                     { { "id_eleve", aka }, { "idEtablissement", lmf }, { "anneeScolaire", "2025-2026" },
                         { "storedb", "" } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("rmvEleve"));
        const QByteArray after = post(endpoint, fields);
        QVERIFY2(!names(after) && !money(after), after.left(300).constData());
        // The server still answers: a list without him or a refusal, but not an empty body.
        QVERIFY(!after.isEmpty());
    }

    // A pupil deleted takes his absences with him: his class's row of them, and his file's.
    void aDeletedPupilLeavesTheAbsences()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        // The pupil must have a row before, as a class lists only those with absences.
        QVERIFY(!classRow(sixA, QStringLiteral("LMF-AQK10234")).isEmpty());
        QCOMPARE(json(post(QStringLiteral("rmvEleve"), { { "id_eleve", kone }, { "idEtablissement", lmf } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("rmvEleve"));
        QCOMPARE(classRow(sixA, QStringLiteral("LMF-AQK10234")), QJsonObject());
        QVERIFY(absences(kone)[QStringLiteral("message")].toArray().isEmpty());
    }

    // The counts follow: the roster's boys, the fee list's pupils, the cards' class size, and the
    // sheet's class average is that of the pupils left.
    void aDeletedPupilLeavesTheCounts()
    {
        const QString cls = QStringLiteral("CLS0109-0825-2500-001");
        // `roster`, `sheet`, `cards` and `list` are the fields of four requests, each made before
        // or after the deletion. They hide the helpers of the same name inside this test.
        const Fields roster { { "params",
            "{\"idclasse\":\"" + cls + "\",\"classe\":\"6EME A\",\"filtre\":{}}" } };
        const Fields sheet { { "idClasse", cls }, { "periode", "1er TRIMESTRE" },
            { "matiere", "MTR1009-0825-2531-101" } };
        const Fields cards { { "idClasse", cls }, { "periode", "1er TRIMESTRE" } };
        const Fields list { { "params", "" }, { "idEtablissement", lmf } };
        const QJsonObject rosterBefore = json(post(QStringLiteral("appEducateurEleves"), roster));
        const QJsonObject listBefore = json(post(QStringLiteral("appComptabiliteEleves"), list));
        const QJsonObject cardsBefore = json(post(QStringLiteral("appEnseignantBulletins"), cards));
        // This local `kone` is the reply with another pupil's record and hides the constant of
        // that name, which is why her id is written `::kone` here.
        const QByteArray kone = post(QStringLiteral("appEducateurEleve"), { { "id_eleve", ::kone } });
        post(QStringLiteral("rmvEleve"), { { "id_eleve", aka }, { "idEtablissement", lmf } });
        const QJsonObject rosterAfter = json(post(QStringLiteral("appEducateurEleves"), roster));
        // The pupil deleted is a boy, so only the boys' count falls.
        QCOMPARE(rosterAfter[QStringLiteral("garssons")].toInt(),
            rosterBefore[QStringLiteral("garssons")].toInt() - 1);
        QCOMPARE(
            rosterAfter[QStringLiteral("filles")].toInt(), rosterBefore[QStringLiteral("filles")].toInt());
        QCOMPARE(rosterAfter[QStringLiteral("message")].toArray().size(),
            rosterBefore[QStringLiteral("message")].toArray().size() - 1);
        const QJsonObject listAfter = json(post(QStringLiteral("appComptabiliteEleves"), list));
        // The count of enrolled pupils comes as a text and is turned into a number to subtract
        // one.
        QCOMPARE(listAfter[QStringLiteral("nbr_inscrits")].toString().toInt(),
            listBefore[QStringLiteral("nbr_inscrits")].toString().toInt() - 1);
        const QJsonArray cardsAfter
            = json(post(QStringLiteral("appEnseignantBulletins"), cards))[QStringLiteral("message")]
                  .toArray();
        QCOMPARE(cardsAfter.size(), cardsBefore[QStringLiteral("message")].toArray().size() - 1);
        // The class size is printed on each card, so the cards of the others have to be counted
        // again too.
        QCOMPARE(cardsAfter.first()[QStringLiteral("effectif")].toString().toInt(),
            cardsBefore[QStringLiteral("message")][0][QStringLiteral("effectif")].toString().toInt() - 1);
        const QJsonObject marks = json(post(QStringLiteral("notesEleves"), sheet));
        double sum = 0;
        int n = 0;
        // Adds up the averages of the pupils left, leaving out those who have none, as the server
        // is expected to.
        for (const QJsonValue &entry : marks[QStringLiteral("eleves")].toArray())
            if (!entry[QStringLiteral("moyenne")].toString().isEmpty()) {
                sum += entry[QStringLiteral("moyenne")].toString().toDouble();
                ++n;
            }
        QVERIFY(n > 0);
        // floor() cuts the average to two decimals as the sheet does: 12.347 gives 12.34 and not
        // 12.35.
        QCOMPARE(
            marks[QStringLiteral("moyenne_genele")].toString().toDouble(), std::floor(sum / n * 100) / 100);
        // The others' records are untouched; a pupil deleted twice is no more found.
        QCOMPARE(post(QStringLiteral("appEducateurEleve"), { { "id_eleve", ::kone } }), kone);
        // The second deletion of the same pupil finds nobody.
        QCOMPARE(json(post(QStringLiteral("rmvEleve"), { { "id_eleve", aka } }))[QStringLiteral("erreur")]
                     .toString(),
            QStringLiteral("Élève introuvable."));
    }

    void aRefusedPupilDeletionChangesNothing_data()
    {
        // An unknown id and an empty one are refused alike, with one text.
        QTest::addColumn<QString>("id");
        QTest::newRow("unknown pupil") << "ELV-X";
        QTest::newRow("no pupil") << "";
    }
    void aRefusedPupilDeletionChangesNothing()
    {
        QFETCH(QString, id);
        refusalChangesNothing(QStringLiteral("rmvEleve"), { { "id_eleve", id }, { "idEtablissement", lmf } },
            QStringLiteral("Élève introuvable."), QStringLiteral("appComptabiliteEleves"),
            { { "params", "" }, { "idEtablissement", lmf } });
    }

    // An expense deleted leaves the list; its amount leaves the total and comes back to the
    // balance. The next new expense takes a number no other has, the last one's included.
    void aDeletedExpense()
    {
        // Adds an expense first, so the last number of the list is taken when another is deleted
        // before it.
        post(QStringLiteral("enrDepense"), expenseFields("", "Brosses", "3000"));
        const QList<QJsonObject> before = expenses();
        const QJsonArray rows = rowsOf(before);
        QVERIFY(rows.size() >= 2);
        // The second row is deleted and not the last. With 41 expenses, 40 are left and the last
        // is still number 041; a number made by counting rows and adding one would then be 041 a
        // second time.
        const QJsonObject gone = rows.at(1).toObject();
        const qint64 amount = gone[QStringLiteral("montant_")].toString().toLongLong();
        QCOMPARE(
            json(post(QStringLiteral("rmvDepense"),
                { { "iddepense", gone[QStringLiteral("iddepense")].toString() }, { "idEtablissement", lmf },
                    { "anneeScolaire", "2025-2026" } }))[QStringLiteral("action")]
                .toString(),
            QStringLiteral("rmvDepense"));
        const QList<QJsonObject> after = expenses();
        const QJsonArray now = rowsOf(after);
        QCOMPARE(now.size(), rows.size() - 1);
        // The row before the deleted one stays and the one after it moves up.
        QCOMPARE(now.at(0), rows.at(0));
        QCOMPARE(now.at(1), rows.at(2));
        // The deleted amount leaves the total and goes back to the balance, the reverse of
        // recording it.
        QCOMPARE(figure(after.last()[QStringLiteral("total")]),
            figure(before.last()[QStringLiteral("total")]) - amount);
        QCOMPARE(figure(after.last()[QStringLiteral("solde")]),
            figure(before.last()[QStringLiteral("solde")]) + amount);

        post(QStringLiteral("enrDepense"), expenseFields("", "Craies", "5000"));
        QSet<QString> ids;
        for (const QJsonValue &row : rowsOf(expenses()))
            ids.insert(row[QStringLiteral("iddepense")].toString());
        // A set keeps each id once. One expense was deleted and one added, so the number of
        // different ids has to equal the former number of rows; two expenses under one id would
        // give one fewer.
        QCOMPARE(ids.size(), rows.size());
    }

    void aRefusedExpenseDeletionChangesNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("unknown expense")
            << "DEP-X"
            << "Dépense introuvable : aucune dépense n'a l'identifiant « DEP-X ».";
        // An empty id is refused with the same text, quoting nothing between the marks.
        QTest::newRow("no expense") << ""
                                    << "Dépense introuvable : aucune dépense n'a l'identifiant « ».";
    }
    void aRefusedExpenseDeletionChangesNothing()
    {
        QFETCH(QString, id);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("rmvDepense"),
            { { "iddepense", id }, { "idEtablissement", lmf } }, erreur,
            QStringLiteral("appComptabiliteDepenses"));
    }

    // --- Timetables ---

    QJsonObject week(const QString &endpoint, const QString &owner)
    {
        // The same helper reads a class's week and a teacher's: `owner` is the id of either and
        // the endpoint decides which. The result is keyed by day.
        return json(post(endpoint, { { "params", owner } }))[QStringLiteral("message")].toObject();
    }
    // A week as the timetable page sends it: each slot's teachers as a list.
    static QString sentWeek(const QJsonObject &shown)
    {
        // The replies give a slot's teachers as a JSON text, and the page sends them as a real
        // list, so the text is parsed and put back. The slot's other fields go back as they came.
        QJsonObject sent;
        // The six school days are written out one by one, so a day without lessons is sent as an
        // empty list.
        for (const QString &day : { "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi" }) {
            QJsonArray daySlots;
            for (const QJsonValue &slot : shown[day].toArray()) {
                QJsonObject one = slot.toObject();
                one.insert(QStringLiteral("enseignants"),
                    QJsonDocument::fromJson(one[QStringLiteral("enseignants")].toString().toUtf8()).array());
                daySlots.append(one);
            }
            sent.insert(day, daySlots);
        }
        return QString::fromUtf8(QJsonDocument(sent).toJson(QJsonDocument::Compact));
    }
    QByteArray saveWeek(const QString &classId, const QString &sent)
    {
        // "/:classe" is part of the address as the client sends it, not a mark to be filled in.
        // The class goes in the field `idclasse`.
        return postParts(QStringLiteral("enrEDT/:classe"),
            { { "idclasse", classId }, { "emploi_du_temps", sent }, { "idEtablissement", lmf },
                { "storedb", "" } });
    }
    QList<QByteArray> allWeeks()
    {
        // Reads the weeks of the nine classes and the twelve teachers, 21 replies. A class's week
        // and its teachers' weeks are separate replies that show the same lessons, so a change in
        // one has to be looked for in the others.
        QList<QByteArray> all;
        for (int i = 1; i <= 9; ++i)
            all << post(QStringLiteral("appEducateurEDT"),
                { { "params", QStringLiteral("CLS0109-0825-2500-00%1").arg(i) } });
        for (int i = 101; i <= 112; ++i)
            all << post(QStringLiteral("appEducateurEDT2"),
                { { "params", QStringLiteral("ESG0309-0825-2514-%1").arg(i) } });
        return all;
    }

    // Every class's week saved as the page shows it changes no week, of a class or a teacher.
    void savingTheWeeksAsTheyAreChangesNoReply()
    {
        // The weeks are saved one after the other on the same server and compared only at the end,
        // so the later saves must not disturb the weeks saved before them.
        const QList<QByteArray> before = allWeeks();
        for (int i = 1; i <= 9; ++i) {
            const QString classId = QStringLiteral("CLS0109-0825-2500-00%1").arg(i);
            QCOMPARE(
                json(saveWeek(classId,
                    sentWeek(week(QStringLiteral("appEducateurEDT"), classId))))[QStringLiteral("action")]
                    .toString(),
                QStringLiteral("enrEDT"));
        }
        const QList<QByteArray> after = allWeeks();
        // The index tells which week differs: 0 to 8 are the classes and 9 to 20 the teachers.
        for (qsizetype i = 0; i < before.size(); ++i)
            QVERIFY2(after[i] == before[i], qPrintable(QString::number(i)));
    }

    // A lesson moved shows in the class's week and in its teacher's; a deleted week leaves the
    // class empty and its teachers with their other classes only.
    void aWeekShowsInItsTeachersWeeks()
    {
        const QString classId = QStringLiteral("CLS0109-0825-2500-001"); // 6EME A
        const QString kouassi = QStringLiteral("ESG0309-0825-2514-101");
        // A teacher's lessons of one day as texts, the time and then the subject. In a teacher's
        // week the subject is followed by the class in brackets, which the checks below search
        // for.
        const auto lessons = [this](const QString &teacher, const QString &day) {
            QStringList list;
            for (const QJsonValue &slot : week(QStringLiteral("appEducateurEDT2"), teacher)[day].toArray())
                list << slot[QStringLiteral("heure")].toString() + QLatin1Char(' ')
                        + slot[QStringLiteral("matiere")].toString();
            return list;
        };
        // The lesson that is going to be moved has to be there at first.
        QVERIFY(lessons(kouassi, "mardi").contains("09:45-11:45 Mathématiques (6EME A)"));
        // A second teacher's Monday, kept to show that moving one lesson leaves the others' weeks
        // alone.
        const QStringList otherBefore = lessons(QStringLiteral("ESG0309-0825-2514-102"), "lundi");
        QJsonObject shown = week(QStringLiteral("appEducateurEDT"), classId);
        QJsonArray tuesday = shown[QStringLiteral("mardi")].toArray();
        QJsonObject maths;
        // Takes the lesson out of Tuesday and keeps it in `maths`, to be put on Saturday.
        for (qsizetype i = 0; i < tuesday.size(); ++i)
            if (tuesday[i][QStringLiteral("heure")].toString() == QLatin1String("09:45-11:45")) {
                maths = tuesday[i].toObject();
                tuesday.removeAt(i);
                break;
            }
        // If the lesson was not found `maths` is empty and the test stops here, before it sends a
        // week without it.
        QCOMPARE(maths[QStringLiteral("matiere")].toString(), QStringLiteral("Mathématiques"));
        // The new time is written with spaces around the dash, where the folder's times have none.
        // Both forms are taken, and the replies show the time as it was sent.
        maths.insert(QStringLiteral("heure"), QStringLiteral("07:30 - 09:30"));
        QJsonArray saturday = shown[QStringLiteral("samedi")].toArray();
        // Put first, where its early hour belongs.
        saturday.prepend(maths);
        shown.insert(QStringLiteral("mardi"), tuesday);
        shown.insert(QStringLiteral("samedi"), saturday);
        QCOMPARE(json(saveWeek(classId, sentWeek(shown)))[QStringLiteral("action")].toString(),
            QStringLiteral("enrEDT"));

        QCOMPARE(week(QStringLiteral("appEducateurEDT"),
                     classId)[QStringLiteral("samedi")][0][QStringLiteral("heure")]
                     .toString(),
            QStringLiteral("07:30 - 09:30"));
        QVERIFY(!lessons(kouassi, "mardi").contains("09:45-11:45 Mathématiques (6EME A)"));
        // The teacher's week is built from the class's: the lesson is in his Saturday, under its
        // new time.
        QCOMPARE(lessons(kouassi, "samedi").value(0), QStringLiteral("07:30 - 09:30 Mathématiques (6EME A)"));
        QCOMPARE(lessons(QStringLiteral("ESG0309-0825-2514-102"), "lundi"), otherBefore);

        // The answer names the action without the "/:classe" of the address.
        QCOMPARE(json(post(QStringLiteral("rmvEDT/:classe"),
                     { { "idclasse", classId }, { "idEtablissement", lmf } }))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("rmvEDT"));
        const QJsonObject empty = week(QStringLiteral("appEducateurEDT"), classId);
        // The days are still there as empty lists.
        for (const QJsonValue &day : empty)
            QVERIFY(day.toArray().isEmpty());
        // None of his days may name the class any more.
        for (const QString &day : { "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi" })
            for (const QString &lesson : lessons(kouassi, day))
                QVERIFY2(!lesson.endsWith(QLatin1String("(6EME A)")), qPrintable(lesson));
        // His lesson with another class has stayed, so only the deleted class's lessons were taken
        // out of his week.
        QVERIFY(lessons(kouassi, "lundi").contains("14:00-16:00 Mathématiques (5EME B)"));
    }

    void aRefusedWeekChangesNothing_data()
    {
        // A slot with two places to fill: the time and the subject's id. The two-argument arg()
        // fills both in one pass. "PAUSE" as the subject's id makes a break, which needs no
        // subject of the class.
        const QString slot = QStringLiteral("{\"heure\":\"%1\",\"idmatiere\":\"%2\",\"matiere\":\"Cours\","
                                            "\"salle\":\"\",\"enseignants\":[]}");
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("erreur");
        QTest::newRow("unknown class") << "CLS-X"
                                       << "{}"
                                       << "Classe introuvable.";
        QTest::newRow("unreadable") << "CLS0109-0825-2500-001"
                                    << "[1"
                                    << "Emploi du temps illisible : la semaine envoyée n'est pas lisible.";
        QTest::newRow("no day")
            << "CLS0109-0825-2500-001"
            << "{\"dimanche\":[]}"
            << "Jour inconnu : « dimanche » n'est pas un jour de la semaine (lundi à samedi).";
        // The day is known but its value is a number and not a list of slots.
        QTest::newRow("a day that is no list")
            << "CLS0109-0825-2500-001"
            << "{\"lundi\":3}"
            << "Emploi du temps illisible : le lundi n'est pas une liste de créneaux.";
        QTest::newRow("no times")
            << "CLS0109-0825-2500-001"
            << "{\"lundi\":[" + slot.arg("", "PAUSE") + "]}"
            << "Horaire incorrect le lundi : « » n'est pas un créneau hh:mm-hh:mm qui finit après son début.";
        // Both times are good in themselves, but the slot ends before it starts.
        QTest::newRow("ends before it starts") << "CLS0109-0825-2500-001"
                                               << "{\"mardi\":[" + slot.arg("10:00-09:00", "PAUSE") + "]}"
                                               << "Horaire incorrect le mardi : « 10:00-09:00 » n'est pas un "
                                                  "créneau hh:mm-hh:mm qui finit après son début.";
        // The hours go up to 23, so 24:00 is no time even though the slot's end is after its
        // start.
        QTest::newRow("no such hour") << "CLS0109-0825-2500-001"
                                      << "{\"mardi\":[" + slot.arg("24:00-25:00", "PAUSE") + "]}"
                                      << "Horaire incorrect le mardi : « 24:00-25:00 » n'est pas un créneau "
                                         "hh:mm-hh:mm qui finit après son début.";
        // The later slot is sent first, and the text names the two in the order of their times.
        // They overlap because the second starts at 09:00, before the first ends at 09:30.
        QTest::newRow("overlapping") << "CLS0109-0825-2500-001"
                                     << "{\"jeudi\":[" + slot.arg("09:00-10:00", "PAUSE") + ","
                + slot.arg("07:30-09:30", "PAUSE") + "]}"
                                     << "Créneaux qui se chevauchent le jeudi : 07:30-09:30 et 09:00-10:00.";
        // The subject exists but is of another cycle. The text gives its name as sent and its id.
        QTest::newRow("another class's subject")
            << "CLS0109-0825-2500-001"
            << "{\"lundi\":[" + slot.arg("07:30-09:30", "MTR1009-0825-2531-001") + "]}"
            << "Matière inconnue en 6EME A : « Cours » (MTR1009-0825-2531-001).";
    }
    void aRefusedWeekChangesNothing()
    {
        QFETCH(QString, classId);
        QFETCH(QString, sent);
        QFETCH(QString, erreur);
        // All the weeks are compared, as a refused week could have reached a teacher's reply
        // before it was turned down.
        const QList<QByteArray> before = allWeeks();
        QCOMPARE(json(saveWeek(classId, sent))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(allWeeks(), before);
    }
    void aRefusedWeekDeletionChangesNothing()
    {
        // Reads the week of the unknown class itself, which would show if the refused deletion had
        // made an entry for it.
        refusalChangesNothing(QStringLiteral("rmvEDT/:classe"), { { "idclasse", "CLS-X" } },
            QStringLiteral("Classe introuvable."), QStringLiteral("appEducateurEDT"),
            { { "params", "CLS-X" } });
    }

    // --- Salaries ---

    QJsonObject salaryGrid(const QString &establishment)
    {
        // The grid has a line for each employee under `message`, their names under `noms`, the
        // sums of the columns under `totaux` and the month of the pay under `mois`.
        return json(post(QStringLiteral("appComptabiliteSalaires"),
            { { "params", "" }, { "filtre", "" }, { "idEtablissement", establishment } }));
    }
    QByteArray saveSalaries(const QString &establishment, const QString &month, const QString &lines)
    {
        // `lines` is a JSON list of whole lines and may hold only some of the grid's.
        return post(QStringLiteral("enr_salaires"),
            { { "salaires", lines }, { "mois", month }, { "idEtablissement", establishment },
                { "anneeScolaire", "2025-2026" } });
    }

    // A line saved as it is changes nothing; a base salary raised raises the line's gross and
    // net and the grid's totals, in that establishment only.
    void salaries()
    {
        const QJsonObject before = salaryGrid(lmf);
        const QByteArray gspBefore
            = post(QStringLiteral("appComptabiliteSalaires"), { { "idEtablissement", gsp } });
        const QJsonArray lines = before[QStringLiteral("message")].toArray();
        // The server accepts only the month of its own pay, so the month is taken from the grid.
        const QString month = before[QStringLiteral("mois")].toString();
        // Sends the whole grid back unaltered. Everything the server counts from the lines must
        // come out as the folder has it.
        QCOMPARE(json(saveSalaries(
                     lmf, month, QString::fromUtf8(QJsonDocument(lines).toJson())))[QStringLiteral("action")]
                     .toString(),
            QStringLiteral("enr_salaires"));
        QCOMPARE(salaryGrid(lmf), before);

        // The second line is used, so that the first can show that its neighbours stay as they
        // are.
        QJsonObject line = lines.at(1).toObject();
        // The amounts are texts of digits; this turns them into numbers to compare sums.
        const auto n = [](const QJsonValue &v) { return v.toString().toLongLong(); };
        // Only the base salary is raised. The gross and the net are still the old ones in the line
        // sent, so the server has to count them again and not copy them.
        line.insert(QStringLiteral("salaire_de_base"),
            QString::number(n(line[QStringLiteral("salaire_de_base")]) + 10000));
        // A single line is sent, and the others must stay in the grid.
        saveSalaries(lmf, month, QString::fromUtf8(QJsonDocument(QJsonArray { line }).toJson()));
        const QJsonObject after = salaryGrid(lmf);
        const QJsonObject saved = after[QStringLiteral("message")][1].toObject();
        // The key `saliare_brut` is spelled this way in the replies.
        QCOMPARE(
            n(saved[QStringLiteral("saliare_brut")]), n(lines.at(1)[QStringLiteral("saliare_brut")]) + 10000);
        QCOMPARE(
            n(saved[QStringLiteral("salaire_net")]), n(lines.at(1)[QStringLiteral("salaire_net")]) + 10000);
        // Three of the column totals rise by the same 10 000 that was added to the one line.
        for (int column : { 1, 9, 20 })
            QCOMPARE(n(after[QStringLiteral("totaux")][column]),
                n(before[QStringLiteral("totaux")][column]) + 10000);
        QCOMPARE(after[QStringLiteral("message")][0], lines.at(0));
        QCOMPARE(post(QStringLiteral("appComptabiliteSalaires"), { { "idEtablissement", gsp } }), gspBefore);
    }

    void aRefusedSalaryChangesNothing_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("erreur");
        // The month is not the one of the pay, which the text names as well. It is refused
        // although the line sent is one that exists.
        QTest::newRow("another month")
            << "12/2025"
            << "[{\"idsalaire\":\"SAL1125-001\"}]"
            << "Mois incorrect : « 12/2025 » n'est pas le mois de la paie, 11/2025.";
        QTest::newRow("unreadable")
            << "11/2025"
            << "{"
            << "Salaires illisibles : aucune ligne de salaire lisible n'a été envoyée.";
        // An empty list is refused like an unreadable one, with the same text.
        QTest::newRow("no line") << "11/2025"
                                 << "[]"
                                 << "Salaires illisibles : aucune ligne de salaire lisible n'a été envoyée.";
        QTest::newRow("unknown line") << "11/2025"
                                      << "[{\"idsalaire\":\"SAL-X\"}]"
                                      << "Ligne de salaire introuvable : « SAL-X ».";
        // The text names the employee and, in brackets, the field that is wrong, as a line has
        // many amounts.
        QTest::newRow("an amount that is none")
            << "11/2025"
            << "[{\"idsalaire\":\"SAL1125-002\",\"sursalaire\":\"12abc\"}]"
            << "Montant incorrect pour DIABATE Souleymane : « 12abc » n'est pas un nombre entier de francs "
               "(sursalaire).";
    }
    void aRefusedSalaryChangesNothing()
    {
        QFETCH(QString, month);
        QFETCH(QString, lines);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("enr_salaires"),
            { { "salaires", lines }, { "mois", month }, { "idEtablissement", lmf } }, erreur,
            QStringLiteral("appComptabiliteSalaires"), { { "idEtablissement", lmf } });
    }

    // --- Conduct marks and report cards ---

    QJsonArray cardsOf(const QString &classId, const QString &period)
    {
        // The cards of a class for one period, one for each pupil. Other reads of the same reply
        // take the lock that stands beside them.
        return json(post(QStringLiteral("appEnseignantBulletins"), { { "idClasse", classId }, { "periode", period } }))
            [QStringLiteral("message")]
                .toArray();
    }
    static QJsonObject conductLine(const QJsonObject &card)
    {
        // The conduct line is found by its name, as it has no subject id of its own.
        for (const QJsonValue &line : card[QStringLiteral("disciplines")].toArray())
            if (line[QStringLiteral("matiere_")].toString() == QLatin1String("CONDUITE"))
                return line.toObject();
        return {};
    }
    static Fields conductFields(const QString &classId, const QString &period, const QString &pupil,
        const QString &note, const QString &word = QStringLiteral("TRES BIEN"), const QString &id = QString())
    {
        // The refusal row about the scale replaces the field at index 3, `sur`, so the order of
        // the first four has to be kept. The mark counts with a coefficient of 1.
        return { { "idconduite", id }, { "eleve", pupil }, { "note", note }, { "sur", "20" }, { "coef", "1" },
            { "observation", word }, { "classe", classId }, { "periode", period }, { "date", "2026-03-20" },
            { "anneescolaire", "2025-2026" }, { "etablissement", lmf }, { "storedb", "{}" } };
    }

    // A conduct mark is the card's conduct line when the cards load again; the card's total and
    // average, the ranks and the class's figures follow it. The other period is untouched.
    void aConductMarkShowsInTheCards()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString term = QStringLiteral("1er TRIMESTRE");
        const QJsonArray before = cardsOf(sixA, term);
        const QJsonArray other = cardsOf(sixA, QStringLiteral("2eme TRIMESTRE"));
        const QJsonObject card = rowWith(before, QStringLiteral("ideleve"), aka);
        // The conduct line before the change. Its id is sent with the new mark, which makes it a
        // correction.
        const QJsonObject was = conductLine(card);
        QCOMPARE(json(post(QStringLiteral("enrNoteConduite"),
                     conductFields(sixA, term, aka, "6.00", "INSUFFISANT", was[QStringLiteral("idconduite")].toString())))
                     [QStringLiteral("action")]
                         .toString(),
            QStringLiteral("enrNoteConduite"));
        const QJsonArray after = cardsOf(sixA, term);
        const QJsonObject shown = rowWith(after, QStringLiteral("ideleve"), aka);
        const QJsonObject line = conductLine(shown);
        QCOMPARE(line[QStringLiteral("moy")].toString(), QStringLiteral("6.00"));
        // With a coefficient of 1 the weighted figure is the mark itself.
        QCOMPARE(line[QStringLiteral("moy_coef")].toString(), QStringLiteral("6.00"));
        QCOMPARE(line[QStringLiteral("appreciation")].toString(), QStringLiteral("INSUFFISANT"));
        QCOMPARE(line[QStringLiteral("idconduite")], was[QStringLiteral("idconduite")]);
        // What the conduct mark loses. From 16 down to 6 it is 10, and the card's total has to
        // fall by just that.
        const double drop = was[QStringLiteral("moy_coef")].toString().toDouble() - 6;
        QCOMPARE(shown[QStringLiteral("total")].toString(),
            QString::number(card[QStringLiteral("total")].toString().toDouble() - drop, 'f', 2));
        // The average falls with the total; the former conduct mark in the data has to be above 6
        // for this.
        QVERIFY(shown[QStringLiteral("moyenne")].toString().toDouble() < card[QStringLiteral("moyenne")].toString().toDouble());
        // The class's average counts the pupil's new average, so the figure printed on the cards
        // moves too.
        QVERIFY(shown[QStringLiteral("moyenne_de_classe")] != card[QStringLiteral("moyenne_de_classe")]);
        // Every other card keeps its own lines.
        for (qsizetype i = 0; i < before.size(); ++i)
            if (before[i][QStringLiteral("ideleve")].toString() != aka)
                QCOMPARE(after[i][QStringLiteral("disciplines")], before[i][QStringLiteral("disciplines")]);
        // The other term's cards hold a conduct mark of their own and are compared whole.
        QCOMPARE(cardsOf(sixA, QStringLiteral("2eme TRIMESTRE")), other);
    }

    // Each card's conduct mark sent back as it shows changes no figure of any card: the figures
    // are counted as the folder's.
    void savingConductMarksAsTheyAreChangesNoReply_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("period");
        // One class of each cycle, as a term and a month are counted from different subjects and
        // groups.
        QTest::newRow("secondary") << "CLS0109-0825-2500-003" << "2eme TRIMESTRE";
        QTest::newRow("primary") << "CLS0109-0825-2500-008" << "NOVEMBRE";
    }
    void savingConductMarksAsTheyAreChangesNoReply()
    {
        QFETCH(QString, classId);
        QFETCH(QString, period);
        const QByteArray before = post(QStringLiteral("appEnseignantBulletins"), { { "idClasse", classId }, { "periode", period } });
        // The cards are taken from the first reply and each conduct mark is sent back with its own
        // id. Every save makes the server count the class's figures again.
        for (const QJsonValue &card : json(before)[QStringLiteral("message")].toArray()) {
            const QJsonObject line = conductLine(card.toObject());
            QCOMPARE(json(post(QStringLiteral("enrNoteConduite"),
                         conductFields(classId, period, card[QStringLiteral("ideleve")].toString(), line[QStringLiteral("moy")].toString(),
                             line[QStringLiteral("appreciation")].toString(), line[QStringLiteral("idconduite")].toString())))
                         [QStringLiteral("action")]
                             .toString(),
                QStringLiteral("enrNoteConduite"));
        }
        // Compared byte for byte once all the cards have been saved: the totals, averages and
        // ranks the server counts must be written exactly as the folder has them.
        QCOMPARE(post(QStringLiteral("appEnseignantBulletins"), { { "idClasse", classId }, { "periode", period } }), before);
    }

    void aRefusedConductMarkChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        QTest::newRow("unknown class") << conductFields("CLS-X", "1er TRIMESTRE", aka, "12.00")
                                       << "Classe introuvable : « CLS-X » n'est pas une classe de l'école.";
        QTest::newRow("unknown period") << conductFields(sixA, "3eme TRIMESTRE", aka, "12.00")
                                        << "Période introuvable : « 3eme TRIMESTRE » n'est pas une période de la classe 6EME A.";
        // The pupil is looked for among the cards of the class and the period, and the text says
        // that he has none there.
        QTest::newRow("pupil of another class")
            << conductFields(sixA, "1er TRIMESTRE", "ELV-X", "12.00")
            << "Élève introuvable : « ELV-X » n'a pas de bulletin en 6EME A.";
        QTest::newRow("above the scale") << conductFields(sixA, "1er TRIMESTRE", aka, "21.00")
                                         << "Note de conduite incorrecte : « 21.00 » n'est pas une note de 0 à 20.";
        QTest::newRow("no mark") << conductFields(sixA, "1er TRIMESTRE", aka, "")
                                 << "Note de conduite manquante : donnez une note de 0 à 20.";
        Fields noScale = conductFields(sixA, "1er TRIMESTRE", aka, "12.00");
        // Index 3 is the scale. The mark of 12.00 would be a good one on 20.
        noScale[3].second = QStringLiteral("0");
        QTest::newRow("a scale of 0") << noScale << "Barème incorrect : « 0 » n'est pas un nombre plus grand que 0.";
    }
    void aRefusedConductMarkChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        refusalChangesNothing(QStringLiteral("enrNoteConduite"), fields, erreur, QStringLiteral("appEnseignantBulletins"),
            { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "1er TRIMESTRE" } });
    }

    // A card as the report-card page saves it: its own keys, the page's class and period.
    static QJsonObject savedCard(const QJsonObject &card, const QString &classId, const QString &period)
    {
        // Builds what the page sends from what it was shown. The lines go as a JSON text, and the
        // class size changes its name from `effectif` to `nbre_classe`. The barcode is sent empty,
        // as the server gives it.
        QJsonArray lines;
        for (const QJsonValue &line : card[QStringLiteral("disciplines")].toArray())
            lines.append(QJsonObject { { "idmatiere", line[QStringLiteral("idmatiere")] }, { "matiere_", line[QStringLiteral("matiere_")] },
                { "moy", line[QStringLiteral("moy")] }, { "coef", line[QStringLiteral("coef")] },
                { "moy_coef", line[QStringLiteral("moy_coef")] }, { "rang_", line[QStringLiteral("rang_")] },
                { "appreciation", line[QStringLiteral("appreciation")] } });
        QJsonObject saved { { "idBull", card[QStringLiteral("idBull")] },
            { "disciplines", QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)) },
            { "periode", period }, { "ideleve", card[QStringLiteral("ideleve")] }, { "idClasse", classId },
            { "nbre_classe", card[QStringLiteral("effectif")] }, { "idEtablissement", lmf }, { "anneeScolaire", "2025-2026" },
            { "codebarre", "" } };
        // These fields have the same name in the card shown and in the card saved, so they are
        // copied as they are, the remarks and the figures alike.
        for (const char *key : { "total", "moyenne", "rang", "absence", "moyenne_de_classe", "moyenne_forte_classe",
                 "moyenne_faible_classe", "appreciation_proviseur", "appreciation_conseil", "appreciation_directeur",
                 "tableaudhonneur", "sanction", "rappel", "moyenne_annulle" })
            saved.insert(QLatin1String(key), card[QLatin1String(key)]);
        return saved;
    }
    QByteArray saveCards(const QJsonArray &cards)
    {
        // The cards are sent as one JSON list in a single part, also when there is only one.
        return postParts(QStringLiteral("enrBulletin"),
            { { "bulletin", QString::fromUtf8(QJsonDocument(cards).toJson(QJsonDocument::Compact)) }, { "storedb", "{}" } });
    }
    static Fields cardDeletion(const QString &classId, const QString &period, const QString &id)
    {
        // With an id one card is deleted; with an empty one, all the cards of the class for the
        // period.
        return { { "periode", period }, { "idBull", id }, { "idClasse", classId }, { "idEtablissement", lmf },
            { "anneeScolaire", "2025-2026" }, { "storedb", "{}" } };
    }

    // A stored card deleted shows as not stored; saved again with its remarks it gets an id and
    // a barcode, and shows what was written on it. Every card of a class deleted, then saved.
    void reportCardsDeletedAndSaved()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString term = QStringLiteral("1er TRIMESTRE");
        const QJsonArray before = cardsOf(sixA, term);
        const QJsonObject card = rowWith(before, QStringLiteral("ideleve"), kone);
        QCOMPARE(json(post(QStringLiteral("rmvBulletin"), cardDeletion(sixA, term, card[QStringLiteral("idBull")].toString())))
                     [QStringLiteral("message")]
                         .toString(),
            QStringLiteral("Bulletin(s) supprimé(s)."));
        QJsonArray cards = cardsOf(sixA, term);
        QJsonObject deleted = rowWith(cards, QStringLiteral("ideleve"), kone);
        // The two texts are joined to check at once that both are empty: a card that is not stored
        // has neither an id nor a barcode.
        QCOMPARE(deleted[QStringLiteral("idBull")].toString() + deleted[QStringLiteral("codebarre")].toString(), QString());
        QCOMPARE(deleted[QStringLiteral("from_table_bulletins")].toBool(), false);
        // The card is still in the list. Only its stored copy is gone, and the reply shows it as
        // it is counted from the marks.
        QCOMPARE(cards.size(), before.size());
        for (qsizetype i = 0; i < cards.size(); ++i)
            if (cards[i][QStringLiteral("ideleve")].toString() != kone)
                QCOMPARE(cards[i], before[i]);

        // Starts from the card as shown and then writes on it what the page lets the school write:
        // a remark, an honour, the hours of absence and a remark on one subject.
        QJsonObject written = savedCard(deleted, sixA, term);
        written.insert(QStringLiteral("appreciation_proviseur"), QStringLiteral("<p>Trimestre excellent.</p>"));
        written.insert(QStringLiteral("tableaudhonneur"), QStringLiteral("FÉLICITATIONS"));
        written.insert(QStringLiteral("absence"), QStringLiteral("6"));
        // savedCard() has turned the lines into a text, so they are parsed, altered and written
        // back as text.
        QJsonArray lines = QJsonDocument::fromJson(written[QStringLiteral("disciplines")].toString().toUtf8()).array();
        // The line at index 1 is a subject; the one before it is the line of its group.
        QJsonObject french = lines[1].toObject();
        french.insert(QStringLiteral("appreciation"), QStringLiteral("BIEN"));
        lines.replace(1, french);
        written.insert(QStringLiteral("disciplines"), QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact)));
        const QJsonObject answer = json(saveCards({ written }));
        QCOMPARE(answer[QStringLiteral("message")].toString(), QStringLiteral("Bulletin(s) enregistré(s) avec succès."));
        // The answer gives one entry for each card sent: the id and the barcode's address joined
        // by "--x-x--".
        QCOMPARE(answer[QStringLiteral("idBull")].toArray().size(), 1);
        const QStringList given = answer[QStringLiteral("idBull")][0].toString().split(QStringLiteral("--x-x--"));
        QCOMPARE(given.size(), 2);
        QVERIFY(!given[0].isEmpty() && !given[1].isEmpty());
        const QJsonObject saved = rowWith(cardsOf(sixA, term), QStringLiteral("ideleve"), kone);
        // The card that loads again has the very id and barcode the answer gave, so the page could
        // use the answer without loading.
        QCOMPARE(saved[QStringLiteral("idBull")].toString(), given[0]);
        QCOMPARE(saved[QStringLiteral("codebarre")].toString(), given[1]);
        QCOMPARE(saved[QStringLiteral("from_table_bulletins")].toBool(), true);
        QCOMPARE(saved[QStringLiteral("appreciation_proviseur")].toString(), QStringLiteral("<p>Trimestre excellent.</p>"));
        QCOMPARE(saved[QStringLiteral("tableaudhonneur")].toString(), QStringLiteral("FÉLICITATIONS"));
        // The hours of absence are the ones written on the card when it was saved.
        QCOMPARE(saved[QStringLiteral("absence")].toString(), QStringLiteral("6"));
        QCOMPARE(saved[QStringLiteral("disciplines")][1][QStringLiteral("appreciation")].toString(), QStringLiteral("BIEN"));
        // Deleting the card and saving it again with remarks leaves the average as it was.
        QCOMPARE(saved[QStringLiteral("moyenne")], card[QStringLiteral("moyenne")]);

        // Saved again under its id: the same id, the same barcode.
        QCOMPARE(json(saveCards({ savedCard(saved, sixA, term) }))[QStringLiteral("idBull")][0].toString(),
            answer[QStringLiteral("idBull")][0].toString());

        // Every card of the class and period.
        post(QStringLiteral("rmvBulletin"), cardDeletion(sixA, term, QString()));
        // Deleting without an id has made every card of the class an unstored one; the loop checks
        // that and gathers them for the save.
        cards = cardsOf(sixA, term);
        QJsonArray all;
        for (const QJsonValue &each : cards) {
            QCOMPARE(each[QStringLiteral("from_table_bulletins")].toBool(), false);
            all.append(savedCard(each.toObject(), sixA, term));
        }
        // One answer for each card, so none was passed over.
        QCOMPARE(json(saveCards(all))[QStringLiteral("idBull")].toArray().size(), cards.size());
        for (const QJsonValue &each : cardsOf(sixA, term))
            QVERIFY(each[QStringLiteral("from_table_bulletins")].toBool() && !each[QStringLiteral("idBull")].toString().isEmpty());
    }

    QImage picture(const QString &address)
    {
        // Fetches an address and decodes it. A body that is no image gives a null image, which the
        // callers test for. The gallery's picture() without arguments makes an image instead.
        std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(QUrl(address))));
        QSignalSpy got(reply.get(), &QNetworkReply::finished);
        // Waiting for the signal of a reply that has already finished would last the full twenty
        // seconds, so that case is left out.
        if (!reply->isFinished())
            got.wait(20000);
        return QImage::fromData(reply->readAll());
    }

    // A stored card's barcode is a picture of bars the server serves, a card saved since gets
    // one too; the card shows its pupil's photo, his record's, where he has one.
    void theCardsShowBarcodesAndPhotos()
    {
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        const QString term = QStringLiteral("1er TRIMESTRE");
        // A picture of bars is known by its shape: it can be decoded and is more than twice as
        // wide as it is high.
        const auto isBarcode = [](const QImage &bars) { return !bars.isNull() && bars.width() > 2 * bars.height(); };
        int photos = 0;
        // Goes through the class's cards as the folder has them: each is stored, so each must have
        // a barcode that can be fetched.
        for (const QJsonValue &card : cardsOf(sixA, term)) {
            QVERIFY(isBarcode(picture(card[QStringLiteral("codebarre")].toString())));
            const QString photo = card[QStringLiteral("photo")].toString();
            // The photo is compared with the one of the pupil's record, also when both are empty.
            QCOMPARE(photo,
                json(post(QStringLiteral("appEducateurEleve"), { { "id_eleve", card[QStringLiteral("ideleve")].toString() } }))
                    [QStringLiteral("message")][QStringLiteral("photo")].toString());
            if (!photo.isEmpty()) {
                ++photos;
                QVERIFY(!picture(photo).isNull());
            }
        }
        // Makes sure the check on photos was made for several pupils, since one without a photo is
        // passed over.
        QVERIFY(photos >= 6);
        const QJsonObject card = rowWith(cardsOf(sixA, term), QStringLiteral("ideleve"), aka);
        // The card is deleted and saved again, so its barcode is one the server has just made and
        // not one of the folder's.
        post(QStringLiteral("rmvBulletin"), cardDeletion(sixA, term, card[QStringLiteral("idBull")].toString()));
        const QJsonObject deleted = rowWith(cardsOf(sixA, term), QStringLiteral("ideleve"), aka);
        const QString given = json(saveCards({ savedCard(deleted, sixA, term) }))[QStringLiteral("idBull")][0].toString();
        // What follows the separator in the answer is the barcode's address.
        QVERIFY(isBarcode(picture(given.section(QStringLiteral("--x-x--"), 1))));
    }

    void aRefusedReportCardChangesNothing_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        const QString sixA = QStringLiteral("CLS0109-0825-2500-001");
        // A card with only the fields that decide where it belongs. The lines are an empty list,
        // as the refusal must come before they matter.
        const auto one = [&](const QString &classId, const QString &period, const QString &pupil, const QString &id) {
            const QJsonObject card { { "idBull", id }, { "disciplines", "[]" }, { "periode", period }, { "ideleve", pupil },
                { "idClasse", classId } };
            return Fields { { "bulletin", QString::fromUtf8(QJsonDocument(QJsonArray { card }).toJson(QJsonDocument::Compact)) },
                { "storedb", "{}" } };
        };
        QTest::newRow("unreadable") << "enrBulletin" << Fields { { "bulletin", "{" } }
                                    << "Bulletins illisibles : le serveur attend la liste des bulletins à enregistrer.";
        // The card's own fields name the class and the period, so they are checked for each card
        // and not once for the request.
        QTest::newRow("unknown class") << "enrBulletin" << one("CLS-X", "1er TRIMESTRE", kone, "")
                                       << "Classe introuvable : « CLS-X » n'est pas une classe de l'école.";
        QTest::newRow("unknown period")
            << "enrBulletin" << one(sixA, "JANVIER", kone, "")
            << "Période introuvable : « JANVIER » n'est pas une période de la classe 6EME A.";
        QTest::newRow("pupil of another class") << "enrBulletin" << one(sixA, "1er TRIMESTRE", "ELV-X", "")
                                                << "Élève introuvable : « ELV-X » n'a pas de bulletin en 6EME A.";
        // The id is another card's. Saving under it would put one pupil's card in the place of
        // another's, and the text names the pupil it is not the card of.
        QTest::newRow("another card's id")
            << "enrBulletin" << one(sixA, "1er TRIMESTRE", kone, "BUL-02-01")
            << "Bulletin introuvable : « BUL-02-01 » n'est pas le bulletin de KONÉ Aya Grâce.";
        QTest::newRow("deletion, unknown class") << "rmvBulletin" << cardDeletion("CLS-X", "1er TRIMESTRE", "")
                                                 << "Classe introuvable : « CLS-X » n'est pas une classe de l'école.";
        QTest::newRow("deletion, unknown period")
            << "rmvBulletin" << cardDeletion(sixA, "JANVIER", "")
            << "Période introuvable : « JANVIER » n'est pas une période de la classe 6EME A.";
        // A deletion names the class, the period and the card, so the text tells all three.
        QTest::newRow("deletion, unknown card")
            << "rmvBulletin" << cardDeletion(sixA, "1er TRIMESTRE", "BUL-X")
            << "Bulletin introuvable : aucun bulletin de la classe 6EME A au 1er TRIMESTRE n'a l'identifiant « BUL-X ».";
    }
    void aRefusedReportCardChangesNothing()
    {
        QFETCH(QString, write);
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        const Fields cards { { "idClasse", "CLS0109-0825-2500-001" }, { "periode", "1er TRIMESTRE" } };
        // Saving is sent in parts and deleting as a plain form, so the shared refusal helper is
        // not used here.
        const QByteArray before = post(QStringLiteral("appEnseignantBulletins"), cards);
        const QByteArray answer = write == QLatin1String("enrBulletin") ? postParts(write, fields) : post(write, fields);
        QCOMPARE(json(answer)[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(post(QStringLiteral("appEnseignantBulletins"), cards), before);
    }

    // --- The gallery ---

    QJsonArray gallery()
    {
        // The pictures in the order they were added, so a new one is the last.
        return json(post(QStringLiteral("loadImageGalerie"), { { "idEtablissement", lmf }, { "storedb", "{}" } }))
            [QStringLiteral("message")]
                .toArray();
    }
    static QByteArray picture()
    {
        // A tiny real PNG, 4 by 3 pixels, made in memory, so the test needs no file of its own.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    QByteArray addPicture(const QByteArray &bytes, const QString &name = QStringLiteral("/home/x/salle de classe.png"))
    {
        // The type says only that these are bytes, so the server has to look at the content to
        // know whether it is a picture. The name is a full path, of which the last part counts.
        return postParts(QStringLiteral("enrImagesloaded"), { { "idEtablissement", lmf } },
            { filePart(QStringLiteral("form-data; name=\"media\"; filename=\"%1\"").arg(name).toUtf8(), bytes,
                "application/octet-stream") });
    }

    // A picture added is the gallery's last (the page shows it first) and its file is served; a
    // picture of the same name as one the gallery has does not replace it. Deleted, it is gone.
    void aPictureAddedAndDeleted()
    {
        const QJsonArray before = gallery();
        const QByteArray bytes = picture();
        // The name is one the gallery already has, and its ending does not match the PNG bytes.
        // Neither may stop the picture from being added.
        const QJsonObject answer = json(addPicture(bytes, QStringLiteral("/home/x/salle_de_classe.jpg")));
        QCOMPARE(answer[QStringLiteral("action")].toString(), QStringLiteral("enrImagesloaded"));
        const QJsonObject record = answer[QStringLiteral("message")].toObject();
        QJsonArray rows = gallery();
        QCOMPARE(rows.size(), before.size() + 1);
        // The answer gives the new picture's record, and the gallery shows the same one as its
        // last.
        QCOMPARE(rows.last().toObject(), record);
        const QString id = record[QStringLiteral("id_")].toString();
        // The id is new among the gallery's.
        QVERIFY(!id.isEmpty() && rowWith(before, QStringLiteral("id_"), id).isEmpty());
        const QString address = record[QStringLiteral("nom")].toString();
        QVERIFY2(address.startsWith(server->baseAddress() + QStringLiteral("/medias/galerie/")), qPrintable(address));
        // Reads the file behind the address straight from the server object, without a request:
        // the bytes have to be the ones sent.
        QCOMPARE(server->ownFile(address), bytes);
        // The first picture of the gallery still has its own bytes, so the new file was stored
        // beside the old ones.
        QVERIFY(server->ownFile(before[0][QStringLiteral("nom")].toString()) != bytes);

        // The deletion sends the id and the address of the picture.
        QCOMPARE(json(post(QStringLiteral("supprImageGalerie"), { { "id", id }, { "filename", address }, { "storedb", "{}" } }))
                     [QStringLiteral("action")]
                         .toString(),
            QStringLiteral("supprImageGalerie"));
        QCOMPARE(gallery(), before);
    }

    void aRefusedPictureChangesNothing_data()
    {
        QTest::addColumn<int>("added"); // pictures added first
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("erreur");
        // A file part with no bytes stands for no file chosen.
        QTest::newRow("no file") << 0 << QByteArray() << "Aucune image reçue : choisissez un fichier d'image.";
        // The bytes are a text, so the picture is refused for its content. The text names the file
        // without its path.
        QTest::newRow("no picture") << 0 << QByteArray("%PDF-1.4 pas une image")
                                    << "« salle de classe.png » n'est pas une image que le serveur sait lire.";
        // The gallery takes 15 pictures at most and the folder has 8, so 7 are added first and the
        // next one is refused.
        QTest::newRow("a sixteenth") << 7 << picture()
                                     << "La galerie compte déjà 15 images : supprimez-en une avant d'en ajouter.";
    }
    void aRefusedPictureChangesNothing()
    {
        QFETCH(int, added);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, erreur);
        // The pictures added have the same name each time, and each must still be taken as one
        // more.
        for (int i = 0; i < added; ++i)
            QCOMPARE(json(addPicture(picture()))[QStringLiteral("action")].toString(), QStringLiteral("enrImagesloaded"));
        const QJsonArray before = gallery();
        QCOMPARE(json(addPicture(bytes))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(gallery(), before);
    }

    void anUnknownPictureIsNotDeleted()
    {
        // The address is empty and the id unknown: the picture is looked for by its id.
        refusalChangesNothing(QStringLiteral("supprImageGalerie"), { { "id", "GAL-X" }, { "filename", "" } },
            QStringLiteral("Image introuvable : aucune image de la galerie n'a l'identifiant « GAL-X »."),
            QStringLiteral("loadImageGalerie"));
    }

    // --- School years ---

    static Fields yearFields(const QString &year, const QString &division, const QString &periods,
        const QString &start = QStringLiteral("2026-09-14"), const QString &end = QStringLiteral("2027-06-30"),
        const QString &school = lmf)
    {
        // `periods` is a JSON text whose form depends on the division: numbered spans with a start
        // and an end for terms and semesters, or months for "AUCUN".
        return { { "annescolaire", year }, { "periode", division }, { "decoupage", periods }, { "debut", start },
            { "fin", end }, { "idEts", school }, { "storedb", "{}" } };
    }
    QJsonObject login(const QString &user = QStringLiteral("secretaire"), const QString &password = QStringLiteral("demo"))
    {
        // The reply holds the user's establishments with the school year of each, which is how the
        // client learns the year.
        return json(post(QStringLiteral("seConnecter"),
            { { "username", user }, { "password", password }, { "code_auth", "LMF" }, { "storedb", "" } }));
    }

    // A school year saved is the establishment's year at the next login, first in its menu of
    // years (the earlier years stay), and in the list of establishments; the other
    // establishment's year is untouched, and a wrong password is still refused.
    void aSchoolYearShowsAtTheNextLogin()
    {
        // The login before the change, for the other establishment's entry compared below.
        const QJsonObject before = login();
        const QString periods = QStringLiteral("[{\"num\":1,\"debut\":\"2026-09-14\",\"fin\":\"2027-01-29\"},"
                                               "{\"num\":2,\"debut\":\"2027-02-01\",\"fin\":\"2027-06-30\"}]");
        QCOMPARE(json(post(QStringLiteral("anScolaire"), yearFields("2026-2027", "SEMESTRE", periods)))[QStringLiteral("message")]
                     .toString(),
            QStringLiteral("L'année scolaire a été enregistrée."));
        // The year as the replies must show it: the form's field names are replaced by shorter
        // ones, and the periods are a real list instead of a text.
        const QJsonObject expected { { "id", "2026-2027" }, { "periode", "SEMESTRE" }, { "debut", "2026-09-14" },
            { "fin", "2027-06-30" }, { "decoupage", QJsonDocument::fromJson(periods.toUtf8()).array() } };
        // Both kinds of account are tried, since each login has a reply of its own that must carry
        // the new year.
        for (const QJsonObject &user : { login(), login(QStringLiteral("enseignant"), QStringLiteral("x")) }) {
            const QJsonArray schools = user[QStringLiteral("message")][QStringLiteral("ecoles")].toArray();
            const QJsonObject ours = rowWith(schools, QStringLiteral("id"), lmf);
            QCOMPARE(ours[QStringLiteral("annescolaire")].toObject(), expected);
            const QJsonArray menu = ours[QStringLiteral("ascolairemenu")].toArray();
            // The new year is first in the menu, and two earlier ones follow it.
            QCOMPARE(menu[0][QStringLiteral("id")].toString(), QStringLiteral("2026-2027"));
            QCOMPARE(menu[0][QStringLiteral("periode")].toString(), QStringLiteral("SEMESTRE"));
            QCOMPARE(menu.size(), 3);
        }
        const QJsonArray schools = login()[QStringLiteral("message")][QStringLiteral("ecoles")].toArray();
        // The other establishment's entry in the login is compared whole and must not have moved.
        QCOMPARE(rowWith(schools, QStringLiteral("id"), gsp),
            rowWith(before[QStringLiteral("message")][QStringLiteral("ecoles")].toArray(), QStringLiteral("id"), gsp));
        const QJsonObject listed
            = rowWith(json(post(QStringLiteral("maLstEcole"), {}))[QStringLiteral("message")].toArray(), QStringLiteral("id"), lmf);
        // The list of establishments shows the same year and menu as the login.
        QCOMPARE(listed[QStringLiteral("annescolaire")].toObject(), expected);
        QCOMPARE(listed[QStringLiteral("ascolairemenu")][0][QStringLiteral("id")].toString(), QStringLiteral("2026-2027"));
        // The replies to a login are rewritten with the new year, and a refusal must stay one and
        // not become a way in.
        QCOMPARE(login(QStringLiteral("secretaire"), QStringLiteral("faux"))[QStringLiteral("erreur")].toString(),
            QStringLiteral("Code d'authentification, nom utilisateur ou mot de passe incorrect."));

        // Corrected: the same year in its place, not twice.
        post(QStringLiteral("anScolaire"), yearFields("2026-2027", "AUCUN", "[{\"num\":8,\"mois\":\"Septembre\"}]"));
        // The division was altered to months under the same year, so the entry is replaced: the
        // menu still has three years.
        const QJsonObject ours = rowWith(login()[QStringLiteral("message")][QStringLiteral("ecoles")].toArray(), QStringLiteral("id"), lmf);
        QCOMPARE(ours[QStringLiteral("annescolaire")][QStringLiteral("periode")].toString(), QStringLiteral("AUCUN"));
        QCOMPARE(ours[QStringLiteral("ascolairemenu")].toArray().size(), 3);
    }

    void aRefusedSchoolYearChangesNothing_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("erreur");
        // Three good periods, for the rows that are about something else.
        const QString three = QStringLiteral("[{\"num\":1,\"debut\":\"2026-09-14\",\"fin\":\"2026-12-18\"},"
                                             "{\"num\":2,\"debut\":\"2027-01-04\",\"fin\":\"2027-03-26\"},"
                                             "{\"num\":3,\"debut\":\"2027-04-12\",\"fin\":\"2027-06-30\"}]");
        QTest::newRow("unknown establishment") << yearFields("2026-2027", "TRIMESTRE", three, "2026-09-14", "2027-06-30", "ECL-X")
                                               << "Établissement introuvable : « ECL-X ».";
        QTest::newRow("no year") << yearFields("2026", "TRIMESTRE", three)
                                 << "Année scolaire incorrecte : « 2026 » n'est pas de la forme 2025-2026, la fin après le début.";
        // The form is right but the second year is before the first.
        QTest::newRow("the end before the start")
            << yearFields("2027-2026", "TRIMESTRE", three)
            << "Année scolaire incorrecte : « 2027-2026 » n'est pas de la forme 2025-2026, la fin après le début.";
        QTest::newRow("unknown division") << yearFields("2026-2027", "TRIMESTRES", three)
                                          << "Découpage inconnu : « TRIMESTRES » n'est ni AUCUN, ni TRIMESTRE, ni SEMESTRE.";
        QTest::newRow("a first day that is none") << yearFields("2026-2027", "TRIMESTRE", three, "2026-02-30")
                                                  << "Date incorrecte : « 2026-02-30 » n'est pas un jour (aaaa-mm-jj).";
        QTest::newRow("ending before it starts") << yearFields("2026-2027", "TRIMESTRE", three, "2027-09-14", "2027-06-30")
                                                 << "L'année scolaire finit le 30/06/2027, avant son début, le 14/09/2027.";
        QTest::newRow("unreadable periods") << yearFields("2026-2027", "TRIMESTRE", "{")
                                            << "Périodes illisibles : le serveur attend la liste des périodes de l'année.";
        // The number of periods follows the division: TRIMESTRE needs three, and two are sent.
        QTest::newRow("two trimesters")
            << yearFields("2026-2027", "TRIMESTRE", "[{\"num\":1,\"debut\":\"2026-09-14\",\"fin\":\"2026-12-18\"},"
                                                    "{\"num\":2,\"debut\":\"2027-01-04\",\"fin\":\"2027-06-30\"}]")
            << "Le découpage TRIMESTRE compte 3 périodes : 2 reçue(s).";
        // The first period ends before it starts. The text gives its number and both of its days.
        QTest::newRow("a period that ends first")
            << yearFields("2026-2027", "SEMESTRE", "[{\"num\":1,\"debut\":\"2026-09-14\",\"fin\":\"2026-09-01\"},"
                                                   "{\"num\":2,\"debut\":\"2027-01-04\",\"fin\":\"2027-06-30\"}]")
            << "Période 1 incorrecte : du « 2026-09-14 » au « 2026-09-01 ».";
        // The months are numbered from 0, as September is sent as 8 elsewhere in these tests, so
        // 12 is one too many.
        QTest::newRow("a thirteenth month") << yearFields("2026-2027", "AUCUN", "[{\"num\":12,\"mois\":\"Treizième\"}]")
                                            << "Mois incorrect : « Treizième » n'est pas un mois de l'année.";
    }
    void aRefusedSchoolYearChangesNothing()
    {
        QFETCH(Fields, fields);
        QFETCH(QString, erreur);
        // The year shows in two replies. The login is compared here by hand and the list of
        // establishments by the shared helper.
        const QByteArray before = post(QStringLiteral("seConnecter"),
            { { "username", "secretaire" }, { "password", "demo" }, { "code_auth", "LMF" }, { "storedb", "" } });
        refusalChangesNothing(QStringLiteral("anScolaire"), fields, erreur, QStringLiteral("maLstEcole"));
        QCOMPARE(post(QStringLiteral("seConnecter"),
                     { { "username", "secretaire" }, { "password", "demo" }, { "code_auth", "LMF" }, { "storedb", "" } }),
            before);
    }

    // --- The work areas' lists of classes, subjects and teachers ---

    // Every reply of a list, by the fields that choose it, and its own (no field).
    QHash<QString, QJsonObject> listReplies(const QString &list)
    {
        // Reads from the folder how a list is chosen: `champ` gives the field or fields that
        // select a reply, and `reponses` one reply for each value. The running server is then
        // asked for each of them, so the result holds its own answers and not the file's.
        QFile file(demo + QLatin1Char('/') + list + QStringLiteral(".selon.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject description = QJsonDocument::fromJson(file.readAll()).object();
        QStringList fields;
        // `champ` is a text for one field and a list for several.
        if (description[QStringLiteral("champ")].isArray())
            for (const QJsonValue &f : description[QStringLiteral("champ")].toArray())
                fields << f.toString();
        else
            fields << description[QStringLiteral("champ")].toString();
        // The reply to a request without any field is kept under an empty key.
        QHash<QString, QJsonObject> replies { { QString(), json(post(list, {})) } };
        for (const QString &key : description[QStringLiteral("reponses")].toObject().keys()) {
            // With several fields the key holds their values joined by "|", in the order of
            // `champ`. A value the key does not have is sent as an empty text.
            const QStringList values = key.split(u'|');
            Fields sent;
            for (int i = 0; i < fields.size(); ++i)
                sent.append({ fields[i], values.value(i) });
            replies.insert(key, json(post(list, sent)));
        }
        return replies;
    }
    static QStringList workLists()
    {
        // The five lists the work areas show. They have no saving road of their own and change
        // only with the configuration.
        return { QStringLiteral("appEducateurClasses"), QStringLiteral("appComptabiliteClasses"),
            QStringLiteral("appEnseignantClasses"), QStringLiteral("appEducateurMatieres"),
            QStringLiteral("appEducateurEnseignants") };
    }

    // The configuration saved as it is gives every list back as the folder holds it: they are
    // made from the configuration as the folder's are.
    void theWorkListsAreTheConfigurations()
    {
        // For each list, its replies by key, taken before anything is saved.
        QHash<QString, QHash<QString, QJsonObject>> before;
        for (const QString &list : workLists())
            before.insert(list, listReplies(list));
        // The class's row gives the subjects and teachers that have to be sent back; classFields()
        // would send none and empty the class.
        const QJsonObject sixA = rowWith(classesReply()[QStringLiteral("message")][QStringLiteral("classes")].toArray(),
            QStringLiteral("idClasse"), QStringLiteral("CLS0109-0825-2500-001"));
        // Sends the class as the folder has it: its level, number and capacity.
        Fields fields = classFields(QStringLiteral("CLS0109-0825-2500-001"), "6EME", "A", "[\"" + lmf + "\"]", "50");
        // Index 6 of classFields() is `matiEnsg`, which the reply already gives as the text to
        // send.
        fields[6].second = sixA[QStringLiteral("matiEnsg")].toString();
        QCOMPARE(json(post(QStringLiteral("enrClasse"), fields))[QStringLiteral("action")].toString(), QStringLiteral("enrClasse"));
        for (const QString &list : workLists()) {
            const QHash<QString, QJsonObject> after = listReplies(list);
            // The same number of replies first, then each by its key: together they show that none
            // has come, gone or altered.
            QCOMPARE(after.size(), before[list].size());
            for (auto it = after.cbegin(); it != after.cend(); ++it)
                QVERIFY2(*it == before[list].value(it.key()),
                    qPrintable(list + QStringLiteral(" «") + it.key() + QStringLiteral("»:\n")
                        + QString::fromUtf8(QJsonDocument(*it).toJson(QJsonDocument::Compact)).left(700)));
        }
    }

    // A class added with a subject and its teacher shows in the educator's and the accountant's
    // classes, in the teacher's classes, with its subject and teacher for the timetable, and
    // among the teacher's classes in the teachers' lists; a subject renamed is renamed there; a
    // teacher added is in his establishment's teachers; the class deleted leaves them all.
    void theWorkListsFollowTheConfiguration()
    {
        const QString kouassi = QStringLiteral("ESG0309-0825-2514-101");
        const QString math = QStringLiteral("MTR1009-0825-2531-104");
        Fields fields = classFields("", "6EME", "D", "[\"" + lmf + "\"]");
        // The class has one subject with its teacher. `pp` marks him, and his own list of classes
        // has to show the mark.
        fields[6].second = QStringLiteral("{\"matieres\":[{\"nom\":\"Mathématiques\",\"idMtr\":\"%1\",\"idEsg\":\"%2\","
                                          "\"coef\":\"3\",\"pp\":true}],\"enseignants\":[]}")
                               .arg(math, kouassi);
        post(QStringLiteral("enrClasse"), fields);
        // The folder's nine classes make this one the tenth.
        const QString id = QStringLiteral("CLS0109-0825-2500-010");
        const QJsonObject educator = rowWith(json(post(QStringLiteral("appEducateurClasses"), { { "idEtablissement", lmf } }))
                                                 [QStringLiteral("message")].toArray(),
            QStringLiteral("id"), id);
        // The whole row is compared, so a key too many would fail as well.
        QCOMPARE(educator, QJsonObject({ { "id", id }, { "classe", "6EME D" }, { "cycle", "SECONDAIRE" } }));
        // The educator's own list, asked for without a field, is the first establishment's.
        QCOMPARE(json(post(QStringLiteral("appEducateurClasses"), {})), json(post(QStringLiteral("appEducateurClasses"), { { "idEtablissement", lmf } })));
        QVERIFY(rowWith(json(post(QStringLiteral("appEducateurClasses"), { { "idEtablissement", gsp } }))[QStringLiteral("message")].toArray(),
            QStringLiteral("id"), id).isEmpty());
        QCOMPARE(rowWith(json(post(QStringLiteral("appComptabiliteClasses"), { { "idEtablissement", lmf } }))[QStringLiteral("message")].toArray(),
                     QStringLiteral("id"), id)[QStringLiteral("niveau")].toString(),
            QStringLiteral("6EME"));
        const QJsonArray his = json(post(QStringLiteral("appEnseignantClasses"), { { "idUser", kouassi } }))[QStringLiteral("message")].toArray();
        // A teacher's list has one key more than the educator's, `pp`, and the new class comes
        // last in it.
        QCOMPARE(his.last().toObject(), QJsonObject({ { "id", id }, { "classe", "6EME D" }, { "cycle", "SECONDAIRE" }, { "pp", true } }));
        // The timetable's choices start with an empty one, "-- Choisir --". The teachers of a
        // subject are a JSON text inside the row, not a list.
        QCOMPARE(json(post(QStringLiteral("appEducateurMatieres"), { { "idClasse", id } }))[QStringLiteral("message")],
            QJsonArray({ QJsonObject { { "idMatiere", "" }, { "matiere", "-- Choisir --" }, { "enseignants", "[]" } },
                QJsonObject { { "idMatiere", math }, { "matiere", "Mathématiques" },
                    { "enseignants", "[{\"idEnseignant\":\"" + kouassi + "\",\"nom\":\"KOUASSI Yao Bernard\"}]" } } }));
        // The class has a single teacher, so the list for it has one row.
        const QJsonArray ofClass = json(post(QStringLiteral("appEducateurEnseignants"), { { "idClasse", id }, { "idEtablissement", lmf } }))
                                       [QStringLiteral("message")].toArray();
        QCOMPARE(ofClass.size(), 1);
        // `classe_matieres` gathers all that the teacher gives, one class to a line, and the new
        // class is added at its end.
        QVERIFY2(ofClass[0][QStringLiteral("classe_matieres")].toString().endsWith(QStringLiteral("<br>6EME D : Mathématiques")),
            qPrintable(ofClass[0][QStringLiteral("classe_matieres")].toString()));
        // Asked for by class or by establishment, the teacher's row is the same: it always tells
        // all his classes.
        QCOMPARE(rowWith(json(post(QStringLiteral("appEducateurEnseignants"), { { "idClasse", "" }, { "idEtablissement", lmf } }))
                             [QStringLiteral("message")].toArray(),
                     QStringLiteral("idEnseignant"), kouassi),
            ofClass[0].toObject());

        // The subject is renamed in the configuration only; the class that is taught it is not
        // saved again.
        post(QStringLiteral("enrMatiere"), subjectFields(math, "Maths", "3", "SECONDAIRE"));
        QCOMPARE(json(post(QStringLiteral("appEducateurMatieres"), { { "idClasse", id } }))[QStringLiteral("message")][1]
                     [QStringLiteral("matiere")].toString(),
            QStringLiteral("Maths"));

        postParts(QStringLiteral("enrEnseignant"), teacherParts("", "DIALLO", "LMF-ESG9001", lmf));
        // A teacher just added is in his establishment's list although no class is his yet.
        const QJsonObject added = rowWith(json(post(QStringLiteral("appEducateurEnseignants"), { { "idClasse", "" }, { "idEtablissement", lmf } }))
                                              [QStringLiteral("message")].toArray(),
            QStringLiteral("nom"), QStringLiteral("DIALLO"));
        QCOMPARE(added[QStringLiteral("classe_matieres")].toString(), QString());
        // He has no classes, so his list is empty and the request is not refused.
        QCOMPARE(json(post(QStringLiteral("appEnseignantClasses"), { { "idUser", added[QStringLiteral("idEnseignant")].toString() } }))
                     [QStringLiteral("message")].toArray(),
            QJsonArray());

        post(QStringLiteral("rmvClasse"), { { "idClasse", id }, { "idEtablissement", "[\"" + lmf + "\"]" } });
        // The deleted class is gone from the educator's list, and below from its teacher's,
        // without either being saved.
        QVERIFY(rowWith(json(post(QStringLiteral("appEducateurClasses"), { { "idEtablissement", lmf } }))[QStringLiteral("message")].toArray(),
            QStringLiteral("id"), id).isEmpty());
        QVERIFY(rowWith(json(post(QStringLiteral("appEnseignantClasses"), { { "idUser", kouassi } }))[QStringLiteral("message")].toArray(),
            QStringLiteral("id"), id).isEmpty());
    }

    // --- A new member of the staff in the salaries ---

    // Added active, he has a line of his own in his establishment's grid, nothing paid yet (the
    // totals as they were); corrected, his line carries his new name; deleted, the grid is as it
    // was. The other establishment's grid is untouched.
    void aNewStaffMemberInTheSalaries()
    {
        const QJsonObject before = salaryGrid(lmf);
        // The other establishment's grid, which must not gain a line.
        const QJsonObject theirs = salaryGrid(gsp);
        postParts(QStringLiteral("enrEmploye"), staffParts("", "DIALLO", "LMF-DIA9001", lmf));
        // The new member is the last of the staff list, where his id is read.
        const QString id = staffOf(lmf).last()[QStringLiteral("id")].toString();
        QJsonObject grid = salaryGrid(lmf);
        const QJsonArray lines = grid[QStringLiteral("message")].toArray();
        QCOMPARE(lines.size(), before[QStringLiteral("message")].toArray().size() + 1);
        const QJsonObject line = lines.last().toObject();
        QCOMPARE(line[QStringLiteral("idemploye")].toString(), id);
        // His line starts with one part and nothing to pay.
        QCOMPARE(line[QStringLiteral("nbr_part")].toString(), QStringLiteral("1"));
        QCOMPARE(line[QStringLiteral("salaire_net")].toString(), QStringLiteral("0"));
        // His salary line has an id that no other line had.
        QVERIFY(rowWith(before[QStringLiteral("message")].toArray(), QStringLiteral("idsalaire"), line[QStringLiteral("idsalaire")].toString()).isEmpty());
        // The names stand in a list beside the lines, so both need their new last entry.
        QCOMPARE(grid[QStringLiteral("noms")].toArray().last().toObject(),
            QJsonObject({ { "matricule", "LMF-DIA9001" }, { "nom", "DIALLO Awa Christelle" } }));
        // A line of zeros leaves the sums of the columns alone.
        QCOMPARE(grid[QStringLiteral("totaux")], before[QStringLiteral("totaux")]);
        QCOMPARE(salaryGrid(gsp), theirs);

        // His salary can be saved as any other's.
        QJsonObject paid = line;
        // Only the base salary is filled in. With nothing else on the line, the net comes out at
        // the same 150 000.
        paid.insert(QStringLiteral("salaire_de_base"), QStringLiteral("150000"));
        QCOMPARE(json(saveSalaries(lmf, before[QStringLiteral("mois")].toString(),
                     QString::fromUtf8(QJsonDocument(QJsonArray { paid }).toJson())))[QStringLiteral("action")].toString(),
            QStringLiteral("enr_salaires"));
        QCOMPARE(salaryGrid(lmf)[QStringLiteral("message")].toArray().last()[QStringLiteral("salaire_net")].toString(), QStringLiteral("150000"));

        postParts(QStringLiteral("enrEmploye"), staffParts(id, "DIALLO-KONE", "LMF-DIA9001", lmf));
        // The name in the grid follows the staff record, though the salary line was not sent
        // again.
        QCOMPARE(salaryGrid(lmf)[QStringLiteral("noms")].toArray().last()[QStringLiteral("nom")].toString(),
            QStringLiteral("DIALLO-KONE Awa Christelle"));
        post(QStringLiteral("supprEmploye"), { { "id", id }, { "idEtablissement", lmf } });
        // The grid is compared whole: his line, his name and the 150 000 in the totals are all
        // gone.
        QCOMPARE(salaryGrid(lmf), before);
    }

    // What one demo server keeps is its own: a server started afresh serves the folder.
    void aRestartServesTheFolderAsItIs()
    {
        const QList<QByteArray> before = feeReplies(aka, akaNumber, lmf);
        post(QStringLiteral("paiement"),
            paymentFields(aka, QStringLiteral("SCOLARITE"), QStringLiteral("25000")));
        // Makes sure the payment did show, or the comparison with the new server would say
        // nothing.
        QVERIFY(feeReplies(aka, akaNumber, lmf) != before);
        // Replaces the server and the demo's data on it, as init() does, and asks the folder's
        // replies again. cleanup() deletes the new server.
        delete server;
        server = new FakeServer(this);
        QVERIFY(server->start());
        school = new DemoState(*server, demo);
        QCOMPARE(feeReplies(aka, akaNumber, lmf), before);
    }

    // The table of roads is what the roads do. A road that rewrites a reply its row does not
    // list warns as it runs, which fails the test that drove it; and, once every test above has
    // driven the roads, each has rewritten every reply its row lists.
    void theRoadsRewriteWhatTheirRowsList()
    {
        // Both tables belong to the class DemoState and not to one object, so they are still there
        // after the servers of the earlier tests have been deleted. Each is keyed by road: the
        // replies it is said to rewrite, and the replies it was seen to rewrite in this run.
        const QHash<QString, QSet<QString>> listed = DemoState::listedRewrites();
        const QHash<QString, QSet<QString>> &seen = DemoState::rewritten();
        // When only some tests are run, few roads have been driven and the comparison would report
        // the rest. With fewer than half of the roads seen, the check is skipped and does not
        // fail.
        if (seen.size() < listed.size() / 2)
            QSKIP("the table is checked against what the whole case drives");
        QStringList faults;
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            // What the table lists less what was seen. A road that was never driven has an empty
            // set here, so all its replies are reported.
            QStringList never = (*it - seen.value(it.key())).values();
            // A QSet has no fixed order, so the names are sorted to give the same message at each
            // run.
            never.sort();
            if (!never.isEmpty())
                faults << it.key() + QStringLiteral(" never rewrote ") + never.join(u' ');
        }
        // The roads are sorted too, and all the faults are shown in one message, not only the
        // first.
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

// Makes the main() that creates the application and runs the slots. The class is declared in this
// source file and uses Q_OBJECT, so the generated moc file has to be included below it.
QTEST_MAIN(TestDemoState)

#include "tst_demostate.moc"
