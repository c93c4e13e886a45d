/*
 * Builds the form fields of school administration requests, sends them to a fake server and reads
 * the answers back as JSON, PDF text or pictures. The free functions return ordered lists of names
 * and values, which DemoTest sends either URL-encoded through `post` or as multipart through
 * `postParts`. Answers come back as raw bytes, to be compared whole or parsed by `json` and
 * narrowed to one row or list. `init` and `cleanup` run around each test, so a write made by one
 * test is not seen by the next, and `cleanup` turns what the state recorded of the rewrites into a
 * failure.
 */
#pragma once

// What the demo server's tests share: a demo server started afresh for each test, the requests
// the pages send to it, and the check that every road a test drove rewrote only the replies its
// row of the table of roads lists (the table: demostate.cpp).

#include "demostate.h"
#include "fakeserver.h"
#include "multipartpost.h"
#include "warnings.h"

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

using fake::DemoState;
using fake::FakeServer;

namespace {

// The macro must be defined by the build as a quoted string, because "/demo" is joined to it by
// literal concatenation.
const QString demo = QStringLiteral(QUORVIN_TEST_DATA_DIR "/demo");

// `subjectFields` spells this identifier out again in its default `schools`, so the two have to
// change together.
const QString lmf = QStringLiteral("ECL1412-0925-2600-101-K7Q2M");
const QString gsp = QStringLiteral("ECL1412-0925-2600-102-P3D8R");
// AKA Moussa, 6EME A: registration paid, 75 000 of schooling still due, nothing paid of it.
const QString aka = QStringLiteral("ELV0210-0925-2600-102");
// Must stay the number of the pupil in `aka`: `feeReplies` asks by identifier and by number, and
// takes both from its caller.
const QString akaNumber = QStringLiteral("LMF-DRL10274");
// KONÉ Aya Grâce, 6EME A: two schooling instalments paid, the third due.
const QString kone = QStringLiteral("ELV0110-0925-2600-101");

using Fields = QList<QPair<QString, QString>>;

// A body that is not JSON, or whose top level is an array, gives an empty object. Reading a key of
// it then gives an empty text or list instead of an error, so a test has to compare with a value
// that is not empty to notice.
inline QJsonObject json(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// The text pdftotext reads from a PDF, its layout kept (a table row stays on one line).
inline QString pdfText(const QByteArray &pdf)
{
    QProcess reader;
    // The two dashes make pdftotext read the PDF from its standard input and write the text to its
    // standard output, so no temporary file is needed.
    reader.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-") });
    // Without the tool the caller gets this text instead of the PDF's, so a failed comparison
    // shows the cause.
    if (!reader.waitForStarted())
        return QStringLiteral("(pdftotext missing)");
    reader.write(pdf);
    // The end of input tells pdftotext that the PDF is complete. Without it the process would keep
    // reading until the wait below runs out.
    reader.closeWriteChannel();
    reader.waitForFinished(20000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The payment fields the accounting drawer sends.
inline Fields paymentFields(const QString &pupil, const QString &fee, const QString &amount,
    const QString &id = QString(), const QString &date = QStringLiteral("2025-11-15"))
{
    // Every value travels as text, the amount and the JSON of `modalites` and `storedb` included.
    // The default date falls within the school year sent beside it, and the establishment is `lmf`
    // whichever pupil is given.
    return { { QStringLiteral("datepaiement"), date }, { QStringLiteral("payer"), fee },
        { QStringLiteral("somme_verse"), amount }, { QStringLiteral("modalites"), QStringLiteral("[]") },
        { QStringLiteral("idEleve"), pupil }, { QStringLiteral("id"), id },
        { QStringLiteral("idEtablissement"), lmf },
        { QStringLiteral("nomEtablissement"), QStringLiteral("Lycée Moderne Les Flamboyants") },
        { QStringLiteral("anneeScolaire"), QStringLiteral("2025-2026") },
        { QStringLiteral("storedb"), QStringLiteral("{\"dossier\":\"lmf\",\"base\":\"quorvin_lmf\"}") } };
}

// A class as the classes page sends it (`id` empty: a new one).
inline Fields classFields(const QString &id, const QString &level, const QString &number, const QString &schools,
    const QString &capacity = QStringLiteral("45"), const QString &cycle = QStringLiteral("SECONDAIRE"))
{
    // `schools` is JSON text, a list of objects such as [{"idEts":"..."}], and not a bare
    // identifier. The class goes out with no subjects and no teachers.
    return { { QStringLiteral("niveau"), level }, { QStringLiteral("numero"), number }, { QStringLiteral("cycle"), cycle },
        { QStringLiteral("capacite"), capacity }, { QStringLiteral("idClasse"), id }, { QStringLiteral("ecoles"), schools },
        { QStringLiteral("matiEnsg"), QStringLiteral("{\"matieres\":[],\"enseignants\":[]}") },
        { QStringLiteral("anneeScolaire"), QStringLiteral("2025-2026") }, { QStringLiteral("storedb"), QString() } };
}

// A subject as the subjects page sends it.
inline Fields subjectFields(const QString &id, const QString &name, const QString &coef = QStringLiteral("2"),
    const QString &cycle = QStringLiteral("SECONDAIRE"), const QString &schools = QStringLiteral("[{\"idEts\":\"ECL1412-0925-2600-101-K7Q2M\"}]"))
{
    // The abbreviation, group and order number are the same whatever the name, so two subjects
    // built here differ only in what the caller passes.
    return { { QStringLiteral("idMatiere"), id }, { QStringLiteral("matiere"), name }, { QStringLiteral("abreviation"), QStringLiteral("INF") },
        { QStringLiteral("coef"), coef }, { QStringLiteral("groupe"), QStringLiteral("SCIENCES") },
        { QStringLiteral("numOrdre"), QStringLiteral("9") }, { QStringLiteral("ecoles"), schools },
        { QStringLiteral("index"), QString() }, { QStringLiteral("cycle"), cycle },
        { QStringLiteral("anneeScolaire"), QStringLiteral("2025-2026") }, { QStringLiteral("storedb"), QString() } };
}

// A teacher's record as his form sends it, in parts.
inline Fields teacherParts(const QString &id, const QString &surname, const QString &number, const QString &school)
{
    // Only the identifier, surname, number and school vary. The school's identifier is set into
    // JSON text, so `gsp` gives [{"idEts":"ECL1412-0925-2600-102-P3D8R"}], and the cycles are the
    // words "true" and "false", with only `primaire` true.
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
inline Fields schoolParts(const QString &id, const QString &name, const QString &sigle)
{
    return { { QStringLiteral("slogan"), QStringLiteral("Savoir et servir") }, { QStringLiteral("nomEts"), name },
        { QStringLiteral("sigle"), sigle }, { QStringLiteral("drenet"), QStringLiteral("Abidjan 1") },
        { QStringLiteral("contacts"), QStringLiteral("[{\"libelle\":\"Secrétariat\",\"numero\":\"2722441010\"}]") },
        { QStringLiteral("email"), QStringLiteral("info@ecole.ci") }, { QStringLiteral("ville"), QStringLiteral("ABIDJAN") },
        { QStringLiteral("dateAutorisationCreation"), QStringLiteral("2009-07-14") }, { QStringLiteral("genre"), QStringLiteral("PRIVE") },
        { QStringLiteral("id"), id }, { QStringLiteral("idUser"), QString() }, { QStringLiteral("storedb"), QString() } };
}

} // namespace

// The replies each road of `school` rewrote that its row of the table of roads does not list.
inline QStringList unlistedRewrites(const DemoState &school)
{
    const QHash<QString, QSet<QString>> listed = DemoState::listedRewrites();
    QStringList faults;
    for (auto it = school.rewritten().cbegin(); it != school.rewritten().cend(); ++it) {
        // What remains is what was rewritten but not listed: rewriting {a, b} with only a listed
        // leaves b. A road with no row gets an empty set from `value`, so everything it rewrote
        // counts as stray.
        QStringList stray = (*it - listed.value(it.key())).values();
        stray.sort();
        if (!stray.isEmpty())
            faults << it.key() + QStringLiteral(" rewrote ") + stray.join(u' ');
    }
    // Together with the sort of each road's strays, this keeps the failure message the same from
    // run to run, since sets have no fixed order.
    faults.sort();
    return faults;
}

// Base of the test classes. Qt Test finds `initTestCase`, `init` and `cleanup` by name through the
// meta-object, so they also run for a derived class. A derived slot of the same name would run in
// their place, and without this `init` the three pointers below would not be set.
class DemoTest : public QObject {
    Q_OBJECT

protected:
    // These three pointers are set by `init` and are for use between it and `cleanup`; a test must
    // not keep them, or anything taken from them, for the next one.
    FakeServer *server = nullptr;
    DemoState *school = nullptr;
    QNetworkAccessManager *network = nullptr;

    QByteArray post(const QString &endpoint, const Fields &fields)
    {
        QUrlQuery query;
        // The value is encoded before it enters the query because QUrlQuery leaves characters such
        // as "+" as they are, and a form reader takes "+" for a space. "a+b" goes out as "a%2Bb",
        // and an "&" inside a value cannot start a new field.
        for (const auto &[name, value] : fields)
            query.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
        QNetworkRequest request(QUrl(server->baseAddress() + QStringLiteral("/quorvin/") + endpoint));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        std::unique_ptr<QNetworkReply> reply(
            network->post(request, query.toString(QUrl::FullyEncoded).toUtf8()));
        // The body is read only after this, since `readAll` returns just what has arrived so far.
        waitForReply(*reply);
        return reply->readAll();
    }

    // A file part as the client sends a file the user chose.
    static QHttpPart filePart(const QByteArray &disposition, const QByteArray &body, const QByteArray &type = {})
    {
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        // With no type given the part carries no Content-Type header at all, rather than an empty
        // one.
        if (!type.isEmpty())
            file.setHeader(QNetworkRequest::ContentTypeHeader, type);
        file.setBody(body);
        return file;
    }

    // A write the server refuses answers `erreur` and leaves what `read` answers as it was.
    void refusalChangesNothing(
        const QString &write, const Fields &fields, const QString &erreur, const QString &read, const Fields &readFields = {})
    {
        // The raw bytes are kept, not the parsed JSON, so even a change in the order of rows or
        // keys counts as a change. Only what `read` answers is compared, so choose a request that
        // would show the write.
        const QByteArray before = post(read, readFields);
        // An answer without `erreur` reads as an empty text, so a write that was accepted fails
        // here as long as the expected reason is not empty.
        QCOMPARE(json(post(write, fields))[QStringLiteral("erreur")].toString(), erreur);
        QCOMPARE(post(read, readFields), before);
    }

    QByteArray postParts(const QString &endpoint, const Fields &parts, const QList<QHttpPart> &files = {})
    {
        // Values are passed on as they are; the percent encoding in `post` belongs to the
        // URL-encoded form only.
        return postMultipart(*network, QUrl(server->baseAddress() + QStringLiteral("/quorvin/") + endpoint), parts, files);
    }

    // What the pages read of a pupil's fees, as the server answers them now.
    QList<QByteArray> feeReplies(const QString &pupil, const QString &number, const QString &establishment)
    {
        // The order is fixed, so lists taken before and after a write can be compared entry by
        // entry. The second and third requests go to the same endpoint, once by identifier with
        // the number empty and once by number with the identifier empty.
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
        // The list is that of one establishment, so a pupil of another school is found only when
        // that school is passed.
        const QJsonObject list = json(post(QStringLiteral("appComptabiliteEleves"),
            { { QStringLiteral("params"), QString() },
                { QStringLiteral("idEtablissement"), establishment } }));
        for (const QJsonValue &row : list[QStringLiteral("message")].toArray())
            if (row[QStringLiteral("ideleve")].toString() == pupil)
                return row.toObject();
        // An empty object means the pupil is not in the list, or that the answer held no list.
        return {};
    }

    QJsonObject recap(const QString &pupil)
    {
        // The same request as the first entry of `feeReplies`, parsed.
        return json(
            post(QStringLiteral("appComptabiliteRPaiementEleve"), { { QStringLiteral("idEleve"), pupil } }));
    }

    // The parts the teacher's mark drawer sends for these pupils' marks.
    static Fields markParts(const QString &classId, const QString &period, const QJsonObject &pupils)
    {
        // The pupils' marks travel as one part of compact JSON. The teacher and establishment are
        // fixed whatever class is given, and `anneescolaire` is all lower case here, unlike in the
        // other builders.
        return { { "eleves", QString::fromUtf8(QJsonDocument(pupils).toJson(QJsonDocument::Compact)) },
            { "enseignant", "ESG0309-0825-2514-101" }, { "classe", classId }, { "idEts", lmf },
            { "nomEtablissement", "Lycée Moderne Les Flamboyants" }, { "periode", period },
            { "anneescolaire", "2025-2026" }, { "cycle", "SECONDAIRE" }, { "storedb", "{}" } };
    }

    static QJsonObject sentMark(const QString &date, const QString &libelle, const QString &note,
        const QString &coef, const QString &subject, const QString &id = QString(),
        const QJsonArray &xdocs = {}, const QString &scale = QStringLiteral("20"))
    {
        // Mark, scale and coefficient are texts, so a 14 out of 20 is "14" and "20". `scale` comes
        // last, so changing it means passing `id` and `xdocs` too.
        return { { "date", date }, { "libelle", libelle }, { "note", note }, { "sur", scale },
            { "coef", coef }, { "appreciation", "" }, { "xdocs", xdocs }, { "docs", QJsonArray() },
            { "idnotes", id }, { "idmatiere", subject }, { "nom_matiere", "" }, { "idx_formNotes", 0 } };
    }

    static QJsonObject rowWith(const QJsonArray &rows, const QString &key, const QString &value)
    {
        // The first match wins. A number reads as an empty text, so a row holding 5 is not found
        // by "5", while an empty `value` matches a row that lacks the key.
        for (const QJsonValue &row : rows)
            if (row[key].toString() == value)
                return row.toObject();
        return {};
    }

    // --- Conduct marks and report cards ---

    QJsonArray cardsOf(const QString &classId, const QString &period)
    {
        // A refusal, or an answer whose `message` is not a list, gives an empty array, the same as
        // a class without cards.
        return json(post(QStringLiteral("appEnseignantBulletins"), { { "idClasse", classId }, { "periode", period } }))
            [QStringLiteral("message")]
                .toArray();
    }

    QImage picture(const QString &address)
    {
        std::unique_ptr<QNetworkReply> reply(network->get(QNetworkRequest(QUrl(address))));
        QSignalSpy got(reply.get(), &QNetworkReply::finished);
        // The signal is emitted once, so waiting after the reply has finished would last the full
        // 20 seconds. Past that limit the bytes received so far are decoded, and bytes that are no
        // picture give a null image.
        if (!reply->isFinished())
            got.wait(20000);
        return QImage::fromData(reply->readAll());
    }

    static QByteArray picture()
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The format has to be named because a buffer has no file suffix to tell it from. PNG is
        // lossless, so the picture decodes to the same 4 by 3 green pixels.
        image.save(&buffer, "PNG");
        return bytes;
    }

private slots:
    // Runs once before the first test; if it fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(FakeServer::trustAuthority()); }

    void init()
    {
        // Set first, so that it already holds while the server and the state are built.
        testwarnings::failOnUndeclaredWarnings();
        server = new FakeServer(this);
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        // The state is built on a server that has already started, and its own error text explains
        // a failure to load the demo folder.
        school = new DemoState(*server, demo);
        QVERIFY2(school->isValid(), qPrintable(school->errorString()));
        network = new QNetworkAccessManager(this);
    }

    // The table of roads is what the roads do: every road this test drove rewrote only replies
    // its row lists (a road that strays also warns as it runs, which fails the test there).
    void cleanup()
    {
        // The faults are collected while the server and the state still exist, but checked last:
        // QVERIFY2 returns at once on failure, and the deletes would then be skipped.
        const QStringList faults = unlistedRewrites(*school);
        delete network;
        delete server;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};
