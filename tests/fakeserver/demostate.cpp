#include "demostate.h"

#include "demoformats.h"
#include "demoprint.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <algorithm>

// The demo school's server: its replies, the school it reads from them, and the roads of prints,
// stock and messages.

namespace fake {

using namespace demo;

namespace {

// Every road of the demo: an endpoint, the function that answers it, and the replies that
// function rewrites (a change to a road starts here, and at its test in tst_demostate). The
// reads first: they answer what the folder holds, as the roads have rewritten it. A road's own
// reply in the folder is its success envelope. What a road rewrites is checked as it runs: a
// reply it rewrites that its row does not list is a warning, and tst_demostate checks that each
// road rewrites every reply its row lists.
struct Road {
    const char *endpoint;
    Reply (DemoState::*answer)(const Request &);
    const char *rewrites;
};
const Road roads[] = {
    { "appComptabiliteRPaiementEleve", nullptr, "" },
    { "appComptabiliteEleve", nullptr, "" },
    { "appComptabiliteEleves", nullptr, "" },
    { "appEducateurPaieEleve", nullptr, "" },
    { "appComptabiliteDepenses", nullptr, "" },
    { "liste_articles", nullptr, "" },
    { "dossierEleveAbsences", nullptr, "" },
    { "appEducateurAbsences", nullptr, "" },
    { "appEducateurEleves", nullptr, "" },
    { "notesEleves", nullptr, "" },
    { "notesEleve", nullptr, "" },
    { "appEducateurEleve", nullptr, "" },
    { "maliste_de_classe", nullptr, "" },
    { "tous_mes_messages", nullptr, "" },
    { "appEnseignantBulletins", nullptr, "" },
    { "appEnseignantsTaf", nullptr, "" },
    { "lstEmployes", nullptr, "" },
    { "lstEmployes2", nullptr, "" },
    { "lstUsers", nullptr, "" },
    { "lstClasses", nullptr, "" },
    { "lstNiveauClasses", nullptr, "" },
    { "lstMatieres", nullptr, "" },
    { "toutesLesMatieres", nullptr, "" },
    { "lstEnseignants", nullptr, "" },
    { "getEnseignant", nullptr, "" },
    { "getEcole", nullptr, "" },
    { "maLstEcole", nullptr, "" },
    { "cfgUsers", nullptr, "" },
    { "fraisPaiement", nullptr, "" },
    { "appEducateurEDT", nullptr, "" },
    { "appEducateurEDT2", nullptr, "" },
    { "appComptabiliteSalaires", nullptr, "" },
    { "loadImageGalerie", nullptr, "" },
    { "appEducateurClasses", nullptr, "" },
    { "appComptabiliteClasses", nullptr, "" },
    { "appEnseignantClasses", nullptr, "" },
    { "appEducateurMatieres", nullptr, "" },
    { "appEducateurEnseignants", nullptr, "" },
    { "paiement", &DemoState::payment, "appComptabiliteRPaiementEleve appComptabiliteEleve appComptabiliteEleves appEducateurPaieEleve appComptabiliteDepenses" },
    { "reduction", &DemoState::reduction, "appComptabiliteRPaiementEleve appComptabiliteEleve appComptabiliteEleves appEducateurPaieEleve" },
    { "appComptabilitePaiementEleve", &DemoState::receipt, "" },
    { "toPrint", &DemoState::print, "" },
    { "enrDepense", &DemoState::expense, "appComptabiliteDepenses" },
    { "rmvDepense", &DemoState::expenseDeleted, "appComptabiliteDepenses" },
    { "enrArticle", &DemoState::stockMovement, "liste_articles" },
    { "supprArticle", &DemoState::stockDeleted, "liste_articles" },
    { "pointageAuCours", &DemoState::rollCall, "appEducateurAbsences dossierEleveAbsences appEnseignantBulletins" },
    { "enrAbsence", &DemoState::absence, "appEducateurAbsences dossierEleveAbsences appEnseignantBulletins" },
    { "enrNote", &DemoState::marks, "notesEleves notesEleve appEnseignantBulletins" },
    { "enrEleve", &DemoState::pupilRecorded, "appComptabiliteEleve appComptabiliteEleves appComptabiliteRPaiementEleve appEducateurEleve appEducateurEleves appEducateurPaieEleve dossierEleveAbsences maliste_de_classe notesEleves notesEleve appEnseignantBulletins" },
    { "rmvEleve", &DemoState::pupilDeleted, "appComptabiliteEleve appComptabiliteEleves appComptabiliteRPaiementEleve appEducateurEleve appEducateurEleves appEducateurPaieEleve dossierEleveAbsences maliste_de_classe notesEleves notesEleve appEducateurAbsences appEnseignantBulletins" },
    { "tchat", &DemoState::message, "tous_mes_messages" },
    { "tchat_file", &DemoState::message, "tous_mes_messages" },
    { "newMessage", &DemoState::parentsMessage, "" },
    { "enrClotureMoy", &DemoState::marksLock, "appEnseignantBulletins" },
    { "enrNoteConduite", &DemoState::conductMark, "appEnseignantBulletins" },
    { "enrBulletin", &DemoState::reportCardsSaved, "appEnseignantBulletins" },
    { "rmvBulletin", &DemoState::reportCardsDeleted, "appEnseignantBulletins" },
    { "enrTaf", &DemoState::homework, "appEnseignantsTaf" },
    { "rmvTaf", &DemoState::homeworkDeleted, "appEnseignantsTaf" },
    { "enrEDT/:classe", &DemoState::timetable, "appEducateurEDT appEducateurEDT2" },
    { "rmvEDT/:classe", &DemoState::timetableDeleted, "appEducateurEDT appEducateurEDT2" },
    { "enrEmploye", &DemoState::staffRecorded, "lstEmployes lstEmployes2 appComptabiliteSalaires" },
    { "supprEmploye", &DemoState::staffDeleted, "lstEmployes lstEmployes2 appComptabiliteSalaires" },
    { "enr_salaires", &DemoState::salaries, "appComptabiliteSalaires" },
    { "enrUser", &DemoState::account, "lstUsers" },
    { "rmvUser", &DemoState::accountDeleted, "lstUsers" },
    { "enrClasse", &DemoState::classRecorded, "lstClasses lstNiveauClasses appEducateurClasses appComptabiliteClasses appEnseignantClasses appEducateurMatieres appEducateurEnseignants" },
    { "rmvClasse", &DemoState::classDeleted, "lstClasses lstNiveauClasses appEducateurClasses appComptabiliteClasses appEnseignantClasses appEducateurMatieres appEducateurEnseignants" },
    { "enrMatiere", &DemoState::subjectRecorded, "lstMatieres toutesLesMatieres appEducateurClasses appComptabiliteClasses appEnseignantClasses appEducateurMatieres appEducateurEnseignants" },
    { "rmvMatiere", &DemoState::subjectDeleted, "lstMatieres toutesLesMatieres" },
    { "enrEnseignant", &DemoState::teacherRecorded, "lstEnseignants getEnseignant appEducateurClasses appComptabiliteClasses appEnseignantClasses appEducateurMatieres appEducateurEnseignants" },
    { "rmvEnseignant", &DemoState::teacherDeleted, "lstEnseignants getEnseignant appEnseignantClasses appEducateurEnseignants" },
    { "enrEcole", &DemoState::schoolRecorded, "getEcole maLstEcole" },
    { "anScolaire", &DemoState::schoolYear, "maLstEcole seConnecter" },
    { "enrTypeCompte", &DemoState::accountTypes, "cfgUsers" },
    { "enrFraisPaiement", &DemoState::feeSchedule, "fraisPaiement" },
    { "enrImagesloaded", &DemoState::galleryImageAdded, "loadImageGalerie" },
    { "supprImageGalerie", &DemoState::galleryImageDeleted, "loadImageGalerie" },
};

} // namespace

DemoState::DemoState(FakeServer &server, const QString &folder)
    : QObject(&server)
    , m_server(server)
    , m_folder(folder)
{
    m_fixtures = server.loadFixtures(folder);
    for (const Road &road : roads)
        if (!load(QLatin1String(road.endpoint), !road.answer))
            return;
    readSchool();
    readFees();
    readBarcodes();
    if (!isValid())
        return;
    for (const Road &road : roads) {
        const QString endpoint = QLatin1String(road.endpoint);
        if (road.answer)
            serve(endpoint, road.answer, QString::fromLatin1(road.rewrites).split(u' ', Qt::SkipEmptyParts));
        else
            m_server.setHandler(QStringLiteral("quorvin/") + endpoint,
                [this, endpoint](const Request &request) { return read(endpoint, request); });
    }
    // The login gives each establishment's school year: one saved since the start, in its place.
    const QString login = QStringLiteral("quorvin/seConnecter");
    if (const FakeServer::Handler plain = m_server.handler(login))
        m_server.setHandler(login, [this, plain](const Request &request) { return withYears(plain(request)); });
    // Which reply of each list the folder also serves as the list's own.
    for (const QString &list : { QStringLiteral("appEducateurClasses"), QStringLiteral("appComptabiliteClasses"),
             QStringLiteral("appEnseignantClasses"), QStringLiteral("appEducateurMatieres"),
             QStringLiteral("appEducateurEnseignants") }) {
        const QJsonObject own = QJsonDocument::fromJson(m_replies[list].own).object();
        for (auto it = m_replies[list].chosen.cbegin(); it != m_replies[list].chosen.cend(); ++it)
            if (*it == own)
                m_ownKey.insert(list, it.key());
    }
}

QHash<QString, QSet<QString>> &DemoState::rewritten()
{
    static QHash<QString, QSet<QString>> seen;
    return seen;
}

QHash<QString, QSet<QString>> DemoState::listedRewrites()
{
    QHash<QString, QSet<QString>> listed;
    for (const Road &road : roads)
        if (road.answer) {
            const QStringList names = QString::fromLatin1(road.rewrites).split(u' ', Qt::SkipEmptyParts);
            listed.insert(QLatin1String(road.endpoint), QSet<QString>(names.begin(), names.end()));
        }
    return listed;
}

QSet<QString> DemoState::changedSince(const QHash<QString, Replies> &before, const QHash<QString, QJsonObject> &years) const
{
    // Replies a road left alone share their data with the copy taken before it ran.
    const auto same = [](const QByteArray &a, const QByteArray &b) {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    };
    QSet<QString> changed;
    for (auto it = m_replies.cbegin(); it != m_replies.cend(); ++it) {
        const auto was = before.constFind(it.key());
        if (was == before.cend() || !same(was->own, it->own) || was->chosen != it->chosen || was->fields != it->fields)
            changed << it.key();
    }
    if (years != m_years)
        changed << QStringLiteral("seConnecter"); // the login gives the school years
    return changed;
}

void DemoState::serve(const QString &endpoint, Reply (DemoState::*road)(const Request &), const QStringList &rewrites)
{
    m_server.setHandler(QStringLiteral("quorvin/") + endpoint, [this, road, endpoint, rewrites](const Request &request) {
        const QHash<QString, Replies> before = m_replies;
        const QHash<QString, QJsonObject> years = m_years;
        Reply reply = (this->*road)(request);
        const QSet<QString> changed = changedSince(before, years);
        rewritten()[endpoint] += changed;
        for (const QString &name : changed)
            if (!rewrites.contains(name))
                qWarning("The demo's road %s rewrote %s, which its row of the table of roads does not list",
                    qPrintable(endpoint), qPrintable(name));
        return reply;
    });
}

// --- The replies ---

bool DemoState::load(const QString &endpoint, bool required)
{
    if (m_replies.contains(endpoint))
        return true;
    const QDir dir(m_folder);
    // A route with a "/" is written "%2F" in its file's name.
    QFile own(dir.filePath(QString(endpoint).replace(u'/', QLatin1String("%2F")) + QLatin1String(".json")));
    if (!required && !own.exists())
        return true;
    if (!own.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("no reply %1 in %2").arg(endpoint, m_folder);
        return false;
    }
    Replies replies;
    replies.own = own.readAll();
    QFile variants(dir.filePath(endpoint + QLatin1String(".selon.json")));
    if (variants.open(QIODevice::ReadOnly)) {
        const QJsonObject description = QJsonDocument::fromJson(variants.readAll()).object();
        const QJsonValue named = description.value(QStringLiteral("champ"));
        if (named.isArray()) {
            for (const QJsonValue &field : named.toArray())
                replies.fields << field.toString();
        } else {
            replies.fields << named.toString();
        }
        const QJsonObject chosen = description.value(QStringLiteral("reponses")).toObject();
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            if (it.value().isObject())
                replies.chosen.insert(it.key(), it.value().toObject());
        if (replies.fields.contains(QString()) || replies.chosen.isEmpty()) {
            m_error = QStringLiteral("unreadable variants of %1 in %2").arg(endpoint, m_folder);
            return false;
        }
    }
    m_replies.insert(endpoint, replies);
    return true;
}

Reply DemoState::read(const QString &endpoint, const Request &request) const
{
    const Replies &replies = m_replies[endpoint];
    Reply reply;
    reply.body = replies.own;
    if (!replies.fields.isEmpty()) {
        QStringList values;
        for (const QString &field : replies.fields)
            values << request.field(field);
        const auto it = replies.chosen.constFind(values.join(QLatin1Char('|')));
        if (it != replies.chosen.constEnd())
            reply.body = compact(*it);
    }
    // The configuration's lists come in two forms: with the establishments when `loadEts` is
    // "true" (the list under `message`'s own key), else `message` is the list itself, as the
    // pages' reloads after a save ask for it.
    static const QHash<QString, QString> listKey { { QStringLiteral("lstClasses"), QStringLiteral("classes") },
        { QStringLiteral("lstMatieres"), QStringLiteral("matieres") } };
    if (listKey.contains(endpoint) && request.field(QStringLiteral("loadEts")) != QLatin1String("true")) {
        QJsonObject whole = QJsonDocument::fromJson(reply.body).object();
        whole.insert(QStringLiteral("message"), whole.value(QStringLiteral("message"))[listKey.value(endpoint)]);
        reply.body = compact(whole);
    }
    reply.body.replace(addressToken, m_server.baseAddress().toUtf8());
    return reply;
}

Reply DemoState::done(const QString &endpoint) const
{
    Reply reply;
    reply.body = m_replies[endpoint].own;
    return reply;
}

Reply DemoState::doneWith(const QString &endpoint, const QJsonObject &members) const
{
    QJsonObject reply = QJsonDocument::fromJson(m_replies[endpoint].own).object();
    for (auto it = members.begin(); it != members.end(); ++it)
        reply.insert(it.key(), it.value());
    Reply answer = Reply::json(reply);
    answer.body.replace(addressToken, m_server.baseAddress().toUtf8());
    return answer;
}

QJsonObject DemoState::chosen(const QString &endpoint, const QString &key) const
{
    return m_replies[endpoint].chosen.value(key);
}

void DemoState::choose(const QString &endpoint, const QString &key, const QJsonObject &reply)
{
    m_replies[endpoint].chosen.insert(key, reply);
}

QList<QJsonObject> DemoState::pieces(const QString &endpoint) const
{
    QList<QJsonObject> list;
    const QString text = QString::fromUtf8(m_replies[endpoint].own);
    for (const QString &piece : text.split(QStringLiteral("_0FIN0_")))
        list << QJsonDocument::fromJson(piece.trimmed().toUtf8()).object();
    return list;
}

void DemoState::setPieces(const QString &endpoint, const QList<QJsonObject> &pieces)
{
    QByteArrayList parts;
    for (const QJsonObject &piece : pieces)
        parts << compact(piece);
    m_replies[endpoint].own = parts.join("_0FIN0_") + '\n';
}

Reply DemoState::rowDeleted(const QString &endpoint, int piece, const QString &key, const QString &id,
    const QString &doneReply, const QString &missing)
{
    QJsonArray rows = rowsOf(endpoint);
    if (takeRow(rows, key, id).isEmpty())
        return refusal(missing.arg(id));
    setRows(endpoint, QString(), rows, piece);
    return done(doneReply);
}

QJsonArray DemoState::rowsOf(const QString &endpoint, const QString &key) const
{
    if (!key.isEmpty())
        return chosen(endpoint, key).value(QStringLiteral("message")).toArray();
    QJsonArray rows;
    for (const QJsonObject &piece : pieces(endpoint))
        for (const QJsonValue &row : piece.value(QStringLiteral("message")).toArray())
            rows.append(row);
    return rows;
}

void DemoState::setRows(const QString &endpoint, const QString &key, const QJsonArray &rows, int piece)
{
    if (!key.isEmpty()) {
        QJsonObject reply = chosen(endpoint, key);
        reply.insert(QStringLiteral("message"), rows);
        choose(endpoint, key, reply);
        return;
    }
    const QJsonObject first = pieces(endpoint).value(0);
    QList<QJsonObject> list;
    const qsizetype size = piece > 0 ? piece : std::max<qsizetype>(1, rows.size());
    for (qsizetype from = 0; from < rows.size() || list.isEmpty(); from += size) {
        QJsonObject one = first;
        QJsonArray part;
        for (qsizetype i = from; i < std::min(rows.size(), from + size); ++i)
            part.append(rows.at(i));
        one.insert(QStringLiteral("message"), part);
        list << one;
    }
    setPieces(endpoint, list);
}

// --- The school ---

void DemoState::readSchool()
{
    const auto folderJson = [this](const QString &name) {
        QFile file(QDir(m_folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            m_error = QStringLiteral("no reply %1 in %2").arg(name, m_folder);
        return QJsonDocument::fromJson(file.readAll()).object();
    };
    for (const QJsonValue &school :
        folderJson(QStringLiteral("maLstEcole.json"))[QStringLiteral("message")].toArray()) {
        const QJsonObject year = school[QStringLiteral("annescolaire")].toObject();
        const QString id = school[QStringLiteral("id")].toString();
        Establishment entry { school[QStringLiteral("sigle")].toString(), year[QStringLiteral("debut")].toString(),
            year[QStringLiteral("fin")].toString(), {} };
        for (const QJsonValue &period : year[QStringLiteral("decoupage")].toArray())
            entry.periods.append({ QDate::fromString(period[QStringLiteral("debut")].toString(), Qt::ISODate),
                QDate::fromString(period[QStringLiteral("fin")].toString(), Qt::ISODate) });
        m_establishments.insert(id, entry);
        if (m_firstEstablishment.isEmpty())
            m_firstEstablishment = id;
    }
    QHash<QString, QString> subjectNames;
    for (const QJsonValue &cycle :
        folderJson(QStringLiteral("lstMatieres.json"))[QStringLiteral("message")][QStringLiteral("matieres")]
            .toArray())
        for (const QJsonValue &subject : cycle[QStringLiteral("lstmatieres")].toArray())
            subjectNames.insert(subject[QStringLiteral("idMatiere_")].toString(),
                subject[QStringLiteral("matiere")].toString());
    for (const QJsonValue &c :
        folderJson(QStringLiteral("lstClasses.json"))[QStringLiteral("message")][QStringLiteral("classes")]
            .toArray()) {
        Class entry { c[QStringLiteral("niveau")].toString() + QLatin1Char(' ')
                + c[QStringLiteral("numero")].toString(),
            c[QStringLiteral("idEtablissement")].toString(), c[QStringLiteral("cycle")].toString(),
            c[QStringLiteral("niveau")].toString(), {}, {} };
        const QJsonArray taught = QJsonDocument::fromJson(
            c[QStringLiteral("matiEnsg")].toString().toUtf8())[QStringLiteral("matieres")]
                                      .toArray();
        for (const QJsonValue &subject : taught) {
            const QString id = subject[QStringLiteral("idMtr")].toString();
            entry.subjects.append({ id, subjectNames.value(id, subject[QStringLiteral("nom")].toString()),
                subject[QStringLiteral("coef")].toString().toInt() });
        }
        m_classes.insert(c[QStringLiteral("idClasse")].toString(), entry);
    }
    const Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    for (auto it = rosters.chosen.begin(); it != rosters.chosen.end(); ++it) {
        const QString classId
            = QJsonDocument::fromJson(it.key().toUtf8())[QStringLiteral("idclasse")].toString();
        if (!m_classes.contains(classId))
            continue;
        for (const QJsonValue &row : it->value(QStringLiteral("message")).toArray()) {
            const Pupil p { row[QStringLiteral("ideleve")].toString(),
                row[QStringLiteral("matricule")].toString(),
                row[QStringLiteral("nom")].toString() + QLatin1Char(' ')
                    + row[QStringLiteral("prenom")].toString(),
                classId };
            m_pupils.insert(p.id, p);
            m_classes[classId].pupils << p.id;
        }
    }
    if (m_establishments.isEmpty() || m_classes.isEmpty() || m_pupils.isEmpty())
        m_error = QStringLiteral("%1 names no establishment, class or pupil").arg(m_folder);

    const QJsonObject classes
        = folderJson(QStringLiteral("lstParents.json"))[QStringLiteral("message")][QStringLiteral("parents")]
              .toObject();
    for (const QJsonValue &list : classes)
        for (const QJsonValue &parent : list.toArray())
            m_parents.insert(
                parent[QStringLiteral("id")].toString(), parent[QStringLiteral("nom")].toString());

    for (const QJsonObject &piece : pieces(QStringLiteral("fraisPaiement")))
        for (const QJsonValue &level : piece[QStringLiteral("message")].toArray())
            m_schedule.insert(level[QStringLiteral("niveau")].toString(), level.toObject());

    // What the first establishment had collected: its balance plus what it had spent.
    const QJsonObject last = pieces(QStringLiteral("appComptabiliteDepenses")).last();
    const auto sum = [](const QJsonValue &v) { return v.toString().remove(u' ').toLongLong(); };
    m_takings = sum(last[QStringLiteral("solde")]) + sum(last[QStringLiteral("total")]);

    static const QRegularExpression mark(QStringLiteral("^NTE(\\d+)$"));
    for (const QJsonObject &reply : m_replies[QStringLiteral("notesEleves")].chosen)
        for (const QJsonValue &entry : reply[QStringLiteral("eleves")].toArray())
            for (const QJsonValue &block : entry[QStringLiteral("notes")].toArray())
                for (const QJsonValue &one : block[QStringLiteral("notation")].toArray()) {
                    const auto match = mark.match(one[QStringLiteral("idnotes")].toString());
                    if (match.hasMatch())
                        m_lastMark = std::max(m_lastMark, match.captured(1).toInt());
                }

    static const QRegularExpression absence(QStringLiteral("^ABS(\\d+)$"));
    for (const QJsonObject &reply : m_replies[QStringLiteral("dossierEleveAbsences")].chosen)
        for (const QJsonValue &row : reply[QStringLiteral("message")].toArray()) {
            const auto match = absence.match(row[QStringLiteral("idabsence")].toString());
            if (match.hasMatch())
                m_lastAbsence = std::max(m_lastAbsence, match.captured(1).toInt());
        }
}

const DemoState::Pupil *DemoState::pupil(const QString &id) const
{
    const auto it = m_pupils.constFind(id);
    return it == m_pupils.constEnd() ? nullptr : &*it;
}

Reply DemoState::print(const Request &request)
{
    const QString html = valueOf(request, QStringLiteral("html"));
    if (html.trimmed().isEmpty())
        return Reply::text("Erreur : la page à imprimer est vide.");
    const QJsonObject params
        = QJsonDocument::fromJson(valueOf(request, QStringLiteral("params")).toUtf8()).object();
    return Reply::text(demoprint::pdf(html, demoprint::pageOf(params)), "application/pdf");
}

QString DemoState::keepFile(const QString &folder, const Part &part)
{
    const QString path = QStringLiteral("medias/%1/%2").arg(folder, safeName(part.fileName));
    Reply file = Reply::text(
        part.body, part.contentType.isEmpty() ? QByteArray("application/octet-stream") : part.contentType);
    m_server.setReply(path, file);
    return QString::fromLatin1(addressToken) + QLatin1Char('/') + path;
}

// --- Stock ---

namespace {

const QStringList &stockLists()
{
    static const QStringList lists { QStringLiteral("enstock"), QStringLiteral("sorties"), QStringLiteral("rebut") };
    return lists;
}

// A line's own quantity: what came in, or what left ("4/9": four of the nine there were).
double quantityOf(const QJsonValue &line)
{
    return line[QStringLiteral("quantite")].toString().section(u'/', 0, 0).trimmed().toDouble();
}

// The row of the printed list.
QString stockRow(const QString &date, const QString &article, const QString &quantity, const QString &said)
{
    return QStringLiteral(
        "<tr><td align=\"center\">%1</td><td>%2</td><td align=\"center\">%3</td><td>%4</td></tr>")
        .arg(date, escapedCell(article), escapedCell(quantity), escapedCell(said));
}

// What an article has in stock: its lines among the articles in stock, each holding what is left
// of what came in (an exit takes its quantity out of them).
double stockOf(const QJsonObject &lists, const QString &article)
{
    double total = 0;
    for (const QJsonValue &line : lists.value(QStringLiteral("enstock")).toArray())
        if (line[QStringLiteral("article")].toString() == article)
            total += quantityOf(line);
    return total;
}

// A line in stock holding `quantity` from now on, its printed row with it.
QJsonObject holding(QJsonObject line, double quantity)
{
    line.insert(QStringLiteral("quantite"), numberText(quantity));
    line.insert(QStringLiteral("html"),
        stockRow(line[QStringLiteral("date")].toString(), line[QStringLiteral("article")].toString(), numberText(quantity),
            line[QStringLiteral("description")].toString()));
    return line;
}

// What leaves stock is taken out of the article's lines in stock, the oldest first (the list
// shows the newest first); a line emptied leaves the list.
void takeOut(QJsonObject &lists, const QString &article, double quantity)
{
    QJsonArray lines = lists.value(QStringLiteral("enstock")).toArray();
    for (qsizetype i = lines.size() - 1; i >= 0 && quantity > 0; --i) {
        if (lines.at(i)[QStringLiteral("article")].toString() != article)
            continue;
        const double held = quantityOf(lines.at(i));
        const double taken = std::min(held, quantity);
        quantity -= taken;
        if (taken >= held)
            lines.removeAt(i);
        else
            lines.replace(i, holding(lines.at(i).toObject(), held - taken));
    }
    lists.insert(QStringLiteral("enstock"), lines);
}

// What comes back to stock (an exit corrected down, or deleted) goes back into the article's
// oldest line in stock, the one the next exit takes from; with none left, into a line of its
// own, dated as the exit, under the exit's id.
void giveBack(QJsonObject &lists, const QJsonObject &exit, double quantity)
{
    const QString article = exit[QStringLiteral("article")].toString();
    QJsonArray lines = lists.value(QStringLiteral("enstock")).toArray();
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines.at(i)[QStringLiteral("article")].toString() == article) {
            lines.replace(i, holding(lines.at(i).toObject(), quantityOf(lines.at(i)) + quantity));
            lists.insert(QStringLiteral("enstock"), lines);
            return;
        }
    QJsonObject line = exit;
    line.insert(QStringLiteral("mouvement"), QStringLiteral("ENTREE"));
    line.insert(QStringLiteral("motif"), QString());
    lines.prepend(holding(line, quantity));
    lists.insert(QStringLiteral("enstock"), lines);
}

} // namespace

// A line of the stock lists. A new line goes first in the list of its movement; a line saved
// under its id again is corrected in place. A move (`id_article` names the line moved) takes its
// own quantity out of the line into the other list, first there under the id sent: the rest
// stays in the line where it was, which leaves its list only when all of it moved. The lines in
// stock hold what the article has: a new exit or scrapping takes its quantity out of them
// (takeOut), and is refused beyond what they hold; a line is moved no further than it holds. An
// exit shows "4/18": four of the eighteen the article had.
Reply DemoState::stockMovement(const Request &request)
{
    static const QHash<QString, QString> listOf { { QStringLiteral("ENTREE"), QStringLiteral("enstock") },
        { QStringLiteral("SORTIE"), QStringLiteral("sorties") },
        { QStringLiteral("REBUT"), QStringLiteral("rebut") } };
    const QString movement = request.field(QStringLiteral("mvt"));
    const QString article = request.field(QStringLiteral("article")).trimmed();
    const QString quantityText = request.field(QStringLiteral("qte")).trimmed();
    const double quantity = quantityText.toDouble();
    const QString dateText = request.field(QStringLiteral("date"));
    const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    QString id = request.field(QStringLiteral("id")).trimmed();
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,7}([.,][0-9]{1,3})?$"));
    if (!listOf.contains(movement))
        return refusal(QStringLiteral("Mouvement inconnu : « %1 » n'est ni ENTREE, ni SORTIE, ni REBUT.").arg(movement));
    if (!date.isValid())
        return refusal(QStringLiteral("Date incorrecte : « %1 » n'est pas un jour (aaaa-mm-jj).").arg(dateText));
    if (article.isEmpty())
        return refusal(QStringLiteral("Article incorrect : le nom de l'article est vide."));
    if (id.isEmpty())
        return refusal(QStringLiteral("Article incorrect : la ligne n'a pas d'identifiant."));
    if (!number.match(quantityText).hasMatch() || quantity <= 0)
        return refusal(
            QStringLiteral("Quantité incorrecte : « %1 » n'est pas un nombre plus grand que 0.").arg(quantityText));

    QJsonObject reply = QJsonDocument::fromJson(m_replies[QStringLiteral("liste_articles")].own).object();
    QJsonObject lists = reply.value(QStringLiteral("message")).toObject();
    const auto find = [&lists](const QString &lineId, QString &list, qsizetype &at) {
        for (const QString &name : stockLists()) {
            const QJsonArray lines = lists.value(name).toArray();
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (lines.at(i)[QStringLiteral("id")].toString() == lineId) {
                    list = name;
                    at = i;
                    return;
                }
        }
    };
    const QString to = listOf.value(movement);
    const bool moving = request.fields.contains(
        { QStringLiteral("id_article"), request.field(QStringLiteral("id_article")) });
    const QString moved = request.field(QStringLiteral("id_article"));
    QString from;
    qsizetype at = -1;
    find(moving ? moved : id, from, at);
    if (moving && at < 0)
        return refusal(QStringLiteral("Ligne de stock introuvable : aucune ligne n'a l'identifiant « %1 ».").arg(moved));
    const QJsonObject source = at >= 0 ? lists.value(from).toArray().at(at).toObject() : QJsonObject();
    const double held = at >= 0 ? quantityOf(source) : 0;
    const bool inPlace = at >= 0 && from == to;
    if (moving && !inPlace && quantity > held)
        return refusal(QStringLiteral("Quantité supérieure à celle de la ligne déplacée (%1).").arg(numberText(held)));
    if (moving && source[QStringLiteral("article")].toString() != article)
        return refusal(QStringLiteral("Article incorrect : la ligne déplacée est celle de « %1 ».")
                           .arg(source[QStringLiteral("article")].toString()));

    // What the article has in stock before this movement, which an exit is measured against (a
    // corrected exit against what there was before it).
    const QString fromArticle = at >= 0 ? source[QStringLiteral("article")].toString() : article;
    const bool leaving = to != QLatin1String("enstock");
    double available = stockOf(lists, article);
    if (inPlace && leaving && fromArticle == article)
        available += held;
    if (leaving && (at < 0 || from == QLatin1String("enstock") || inPlace) && quantity > available)
        return refusal(
            QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(numberText(available)));

    int last = 0;
    for (const QString &list : stockLists())
        for (const QJsonValue &line : lists.value(list).toArray())
            last = std::max(last, line[QStringLiteral("n")].toString().toInt());
    const bool whole = !moving || inPlace || quantity >= held;
    QString n = at >= 0 && whole ? source[QStringLiteral("n")].toString() : QString();
    if (n.isEmpty())
        n = QString::number(last + 1);
    // What moves needs an id of its own when an earlier part of the line took the one sent.
    if (moving && !inPlace) {
        QString taken;
        qsizetype where = -1;
        for (int k = 2; find(id, taken, where), where >= 0; ++k) {
            id = request.field(QStringLiteral("id")).trimmed() + QLatin1Char('-') + QString::number(k);
            where = -1;
        }
    }

    const QString motif = request.field(QStringLiteral("motif")).trimmed();
    const QString description = request.field(QStringLiteral("descript_ou_observation")).trimmed();
    const QString shown = leaving ? quantityText + QLatin1Char('/') + numberText(available) : quantityText;
    const QString said = leaving ? QStringList({ motif, description })
                                       .filter(QRegularExpression(QStringLiteral(".")))
                                       .join(QStringLiteral(" — "))
                                 : description;
    const QJsonObject line { { QStringLiteral("id"), id }, { QStringLiteral("n"), n },
        { QStringLiteral("date"), frenchDate(date) }, { QStringLiteral("mouvement"), movement },
        { QStringLiteral("article"), article }, { QStringLiteral("quantite"), shown },
        { QStringLiteral("motif"), motif }, { QStringLiteral("description"), description },
        { QStringLiteral("html"), stockRow(frenchDate(date), article, shown, said) } };
    if (inPlace) {
        QJsonArray lines = lists.value(to).toArray();
        lines.replace(at, line);
        lists.insert(to, lines);
    } else {
        if (at >= 0) {
            QJsonArray lines = lists.value(from).toArray();
            if (whole) {
                lines.removeAt(at);
            } else {
                // The rest stays: its quantity is what remains, on the "4/9" form for what left.
                QJsonObject rest = source;
                const QString before = source[QStringLiteral("quantite")].toString();
                const QString remains = numberText(held - quantity)
                    + (before.contains(u'/') ? QLatin1Char('/') + before.section(u'/', 1) : QString());
                rest.insert(QStringLiteral("quantite"), remains);
                const QString restSaid = from == QLatin1String("enstock")
                    ? rest[QStringLiteral("description")].toString()
                    : QStringList({ rest[QStringLiteral("motif")].toString(), rest[QStringLiteral("description")].toString() })
                          .filter(QRegularExpression(QStringLiteral(".")))
                          .join(QStringLiteral(" — "));
                rest.insert(QStringLiteral("html"),
                    stockRow(rest[QStringLiteral("date")].toString(), rest[QStringLiteral("article")].toString(),
                        remains, restSaid));
                lines.replace(at, rest);
            }
            lists.insert(from, lines);
        }
        QJsonArray lines = lists.value(to).toArray();
        lines.prepend(line);
        lists.insert(to, lines);
    }
    // An exit that names no line in stock takes its quantity out of the article's lines there; a
    // corrected one takes or gives back the difference.
    if (leaving && at < 0) {
        takeOut(lists, article, quantity);
    } else if (leaving && inPlace) {
        if (fromArticle != article) {
            giveBack(lists, source, held);
            takeOut(lists, article, quantity);
        } else if (quantity > held) {
            takeOut(lists, article, quantity - held);
        } else if (quantity < held) {
            giveBack(lists, source, held - quantity);
        }
    }
    reply.insert(QStringLiteral("message"), lists);
    m_replies[QStringLiteral("liste_articles")].own = compact(reply);
    return done(QStringLiteral("enrArticle"));
}

// A line deleted from its list: what it held in stock is no more; an exit or a scrapping deleted
// never happened, and what it took goes back to stock.
Reply DemoState::stockDeleted(const Request &request)
{
    const QJsonObject params
        = QJsonDocument::fromJson(request.field(QStringLiteral("params")).toUtf8()).object();
    const QString id = params.value(QStringLiteral("id_article")).toString();
    QJsonObject reply = QJsonDocument::fromJson(m_replies[QStringLiteral("liste_articles")].own).object();
    QJsonObject lists = reply.value(QStringLiteral("message")).toObject();
    for (const QString &list : stockLists()) {
        QJsonArray lines = lists.value(list).toArray();
        if (const QJsonObject line = takeRow(lines, QStringLiteral("id"), id); !line.isEmpty()) {
            lists.insert(list, lines);
            if (list != QLatin1String("enstock"))
                giveBack(lists, line, quantityOf(line));
            reply.insert(QStringLiteral("message"), lists);
            m_replies[QStringLiteral("liste_articles")].own = compact(reply);
            return done(QStringLiteral("supprArticle"));
        }
    }
    return refusal(QStringLiteral("Ligne de stock introuvable : aucune ligne n'a l'identifiant « %1 ».").arg(id));
}

// --- Messages ---

void DemoState::addToConversation(const QString &parent, const QJsonObject &message)
{
    QJsonObject thread = chosen(QStringLiteral("tous_mes_messages"), parent);
    if (thread.isEmpty())
        thread = { { QStringLiteral("action"), QStringLiteral("messageByIDabonne") },
            { QStringLiteral("message"), QJsonArray() } };
    QJsonArray messages = thread.value(QStringLiteral("message")).toArray();
    messages.append(message);
    thread.insert(QStringLiteral("message"), messages);
    choose(QStringLiteral("tous_mes_messages"), parent, thread);
}

// A text or a file sent to one or several parents joins each one's conversation. The first
// parent answers either a few seconds later: a new-message notice is pushed, and the answer,
// fetched by its id, joins his conversation too.
Reply DemoState::message(const Request &request)
{
    const QStringList parents
        = valueOf(request, QStringLiteral("destinataire")).split(u',', Qt::SkipEmptyParts);
    const QString text = valueOf(request, QStringLiteral("message"));
    const QString sender = valueOf(request, QStringLiteral("expediteur"));
    if (parents.isEmpty())
        return refusal(QStringLiteral("Aucun destinataire."));
    QString file;
    for (const Part &part : request.parts)
        if (part.name == QLatin1String("fichier_joint") && part.isFile())
            file = keepFile(QStringLiteral("messagerie/envoyes"), part);
    if (text.trimmed().isEmpty() && file.isEmpty())
        return refusal(QStringLiteral("Message vide."));
    const int n = ++m_messages;
    const QString id = QStringLiteral("DEMO-MSG-%1").arg(n);
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    for (const QString &parent : parents)
        addToConversation(parent,
            { { QStringLiteral("id"), id }, { QStringLiteral("date"), now },
                { QStringLiteral("message"), text }, { QStringLiteral("nom"), QStringLiteral("Secrétariat") },
                { QStringLiteral("photo"), QString() }, { QStringLiteral("fichier"), file },
                { QStringLiteral("expediteur"), sender }, { QStringLiteral("destinataire"), parent },
                { QStringLiteral("etat_envoi"), QStringLiteral("ENVOYE") } });

    const QString parent = parents.first();
    if (m_parents.contains(parent)) {
        const QString answer = QStringLiteral("DEMO-REP-%1").arg(n);
        const QString thanks = file.isEmpty() ? QStringLiteral("Merci, c'est bien noté.") : QStringLiteral("Merci, document bien reçu.");
        const auto answering = [this, parent, answer, sender, thanks] {
            const QJsonObject reply { { QStringLiteral("id"), answer },
                { QStringLiteral("date"),
                    QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) },
                { QStringLiteral("message"), thanks },
                { QStringLiteral("nom"), m_parents.value(parent) }, { QStringLiteral("photo"), QString() },
                { QStringLiteral("fichier"), QString() }, { QStringLiteral("expediteur"), parent },
                { QStringLiteral("destinataire"), sender },
                { QStringLiteral("etat_envoi"), QStringLiteral("ENVOYE") } };
            m_answers.insert(answer, reply);
            addToConversation(parent, reply);
            m_server.pushJson({ { QStringLiteral("action"), QStringLiteral("newMSG") },
                { QStringLiteral("expediteur"), parent }, { QStringLiteral("id_message"), answer } });
        };
        if (m_holdAnswers)
            m_heldAnswers << answering;
        else
            QTimer::singleShot(4000, this, answering);
    }
    return doneWith(file.isEmpty() ? QStringLiteral("tchat") : QStringLiteral("tchat_file"),
        { { QStringLiteral("id_message"), id }, { QStringLiteral("fichier"), file } });
}

void DemoState::releaseParentsAnswers()
{
    const QList<std::function<void()>> due = std::exchange(m_heldAnswers, {});
    for (const auto &answering : due)
        answering();
}

Reply DemoState::parentsMessage(const Request &request)
{
    const auto it = m_answers.constFind(request.field(QStringLiteral("idMessage")));
    if (it == m_answers.constEnd())
        return refusal(QStringLiteral("Message introuvable."));
    return Reply::envelope(QStringLiteral("newMessage"), *it);
}

} // namespace fake
