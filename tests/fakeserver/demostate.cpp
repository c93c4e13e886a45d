#include "demostate.h"

#include "demoprint.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QTime>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace fake {

namespace {

const QByteArray addressToken = QByteArrayLiteral("{adresse_serveur}");

// The six fees of a pupil's recap: the recap's key, the label lists, payments and receipts
// give it, the label of its payments in the pupil's file, and whether those are numbered
// instalments.
struct Fee {
    QString key;
    QString label;
    QString line;
    bool instalments;
};
const QList<Fee> &fees()
{
    static const QList<Fee> list {
        { QStringLiteral("inscription_reinscription"), QStringLiteral("INSCRIPTION / REINSCRIPTION"),
            QStringLiteral("FRAIS D'INSCRIPTION"), false },
        { QStringLiteral("scolarite"), QStringLiteral("SCOLARITE"), QStringLiteral("SCOLARITE"), true },
        { QStringLiteral("droit_dexamen"), QStringLiteral("DROIT D'EXAMEN"), QStringLiteral("DROIT D'EXAMEN"), false },
        { QStringLiteral("frais_annexes"), QStringLiteral("FRAIS ANNEXES"), QStringLiteral("FRAIS ANNEXES"), false },
        { QStringLiteral("cantine"), QStringLiteral("CANTINE"), QStringLiteral("CANTINE"), true },
        { QStringLiteral("transport"), QStringLiteral("TRANSPORT"), QStringLiteral("TRANSPORT"), true },
    };
    return list;
}
const Fee *feeLabelled(const QString &label)
{
    for (const Fee &fee : fees())
        if (fee.label == label)
            return &fee;
    return nullptr;
}

// "150000" → "150 000", as the server groups amounts.
QString grouped(qint64 n)
{
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u' ');
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

// An amount as the replies hold it: a number, or its digits as text.
qint64 amountOf(const QJsonValue &value)
{
    if (value.isDouble())
        return qRound64(value.toDouble());
    return value.toString().trimmed().toLongLong();
}

// An amount typed by a user: whole francs, digits only, within reason.
bool readAmount(const QString &text, qint64 &amount)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    if (!digits.match(text.trimmed()).hasMatch())
        return false;
    amount = text.trimmed().toLongLong();
    return amount <= 1000000000;
}

QString frenchDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// A text as JSON.stringify writes it.
QString jsonText(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// The cell list a table row carries ("colonnes"), as the demo's replies write it; `span` adds
// each cell's span and lock, as most tables have them.
struct Cell {
    QString text;
    QString alignment;
};
QString cells(const QList<Cell> &list, bool span = true)
{
    QStringList out;
    for (const Cell &cell : list)
        out << QStringLiteral("{\"colonne\":%1,\"alignment\":%2%3}")
                   .arg(jsonText(cell.text), jsonText(cell.alignment),
                       span ? QStringLiteral(",\"columnSpan\":1,\"modifiable\":false") : QString());
    return QLatin1Char('[') + out.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Text a user typed, inside markup the server composes.
QString markup(const QString &text)
{
    QString out = text;
    return out.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
}

// Text inside a table row the stock list prints, as the server escapes it.
QString escapedCell(const QString &text)
{
    QString out = markup(text);
    return out.replace(u'"', QLatin1String("&quot;")).replace(u'\'', QLatin1String("&#x27;"));
}

// A number as a script writes it: 6, 1.25.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// "hh:mm" plus minutes.
QString timeAfter(const QString &start, int minutes)
{
    const QTime time = QTime::fromString(start, QStringLiteral("hh:mm"));
    const int end = time.hour() * 60 + time.minute() + minutes;
    return QStringLiteral("%1:%2").arg(end / 60, 2, 10, QLatin1Char('0')).arg(end % 60, 2, 10, QLatin1Char('0'));
}

// The cells of a row's "colonnes", as texts.
QStringList cellTexts(const QJsonObject &row)
{
    QStringList texts;
    for (const QJsonValue &cell : QJsonDocument::fromJson(row.value(QStringLiteral("colonnes")).toString().toUtf8()).array())
        texts << cell[QStringLiteral("colonne")].toString();
    return texts;
}

// A file name sent by a user, made one harmless name: letters, digits, ".", "-" and "_".
QString safeName(const QString &name)
{
    QString out;
    for (const QChar c : name.section(u'/', -1).section(u'\\', -1))
        out += c.isLetterOrNumber() && c.unicode() < 128 || c == u'.' || c == u'-' || c == u'_' ? c : QChar(u'_');
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    return out.left(80).isEmpty() ? QStringLiteral("document") : out.left(80);
}

// A request's value, from its URL-encoded fields or from its multipart parts.
QString valueOf(const Request &request, const QString &name)
{
    for (const auto &[key, value] : request.fields)
        if (key == name)
            return value;
    for (const Part &part : request.parts)
        if (part.name == name && !part.isFile())
            return QString::fromUtf8(part.body);
    return {};
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Reply refusal(const QString &text)
{
    return Reply::errorEnvelope(text);
}

} // namespace

DemoState::DemoState(FakeServer &server, const QString &folder)
    : QObject(&server)
    , m_server(server)
    , m_folder(folder)
{
    m_fixtures = server.loadFixtures(folder);
    // The reads that show what users record, and the writes' success envelopes.
    const QStringList reads { QStringLiteral("appComptabiliteRPaiementEleve"), QStringLiteral("appComptabiliteEleve"),
        QStringLiteral("appComptabiliteEleves"), QStringLiteral("appEducateurPaieEleve"),
        QStringLiteral("appComptabiliteDepenses"), QStringLiteral("liste_articles"), QStringLiteral("dossierEleveAbsences"),
        QStringLiteral("appEducateurAbsences"), QStringLiteral("appEducateurEleves"), QStringLiteral("notesEleves"),
        QStringLiteral("notesEleve"), QStringLiteral("appEducateurEleve"), QStringLiteral("maliste_de_classe"),
        QStringLiteral("tous_mes_messages") };
    const QStringList writes { QStringLiteral("paiement"), QStringLiteral("reduction"), QStringLiteral("enrDepense"),
        QStringLiteral("enrArticle"), QStringLiteral("pointageAuCours"), QStringLiteral("enrAbsence"), QStringLiteral("enrNote"),
        QStringLiteral("enrEleve"), QStringLiteral("fraisPaiement"), QStringLiteral("tchat"), QStringLiteral("tchat_file") };
    for (const QString &endpoint : reads + writes)
        if (!load(endpoint))
            return;
    readSchool();
    readFees();
    if (!isValid())
        return;
    for (const QString &endpoint : reads)
        m_server.setHandler(QStringLiteral("quorvin/") + endpoint,
            [this, endpoint](const Request &request) { return read(endpoint, request); });
    serve(QStringLiteral("paiement"), &DemoState::payment);
    serve(QStringLiteral("reduction"), &DemoState::reduction);
    serve(QStringLiteral("appComptabilitePaiementEleve"), &DemoState::receipt);
    serve(QStringLiteral("toPrint"), &DemoState::print);
    serve(QStringLiteral("enrDepense"), &DemoState::expense);
    serve(QStringLiteral("enrArticle"), &DemoState::stockMovement);
    serve(QStringLiteral("pointageAuCours"), &DemoState::rollCall);
    serve(QStringLiteral("enrAbsence"), &DemoState::absence);
    serve(QStringLiteral("enrNote"), &DemoState::marks);
    serve(QStringLiteral("enrEleve"), &DemoState::pupilRecorded);
    serve(QStringLiteral("tchat"), &DemoState::message);
    serve(QStringLiteral("tchat_file"), &DemoState::message);
    serve(QStringLiteral("newMessage"), &DemoState::parentsMessage);
}

void DemoState::serve(const QString &endpoint, Reply (DemoState::*road)(const Request &))
{
    m_server.setHandler(QStringLiteral("quorvin/") + endpoint, [this, road](const Request &request) { return (this->*road)(request); });
}

// --- The replies ---

bool DemoState::load(const QString &endpoint)
{
    if (m_replies.contains(endpoint))
        return true;
    const QDir dir(m_folder);
    QFile own(dir.filePath(endpoint + QLatin1String(".json")));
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
    reply.body.replace(addressToken, m_server.baseAddress().toUtf8());
    return reply;
}

Reply DemoState::done(const QString &endpoint) const
{
    Reply reply;
    reply.body = m_replies[endpoint].own;
    return reply;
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

// --- The school ---

void DemoState::readSchool()
{
    const auto folderJson = [this](const QString &name) {
        QFile file(QDir(m_folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            m_error = QStringLiteral("no reply %1 in %2").arg(name, m_folder);
        return QJsonDocument::fromJson(file.readAll()).object();
    };
    for (const QJsonValue &school : folderJson(QStringLiteral("maLstEcole.json"))[QStringLiteral("message")].toArray()) {
        const QJsonObject year = school[QStringLiteral("annescolaire")].toObject();
        const QString id = school[QStringLiteral("id")].toString();
        m_establishments.insert(id, { school[QStringLiteral("sigle")].toString(), year[QStringLiteral("debut")].toString(),
                                        year[QStringLiteral("fin")].toString() });
        if (m_firstEstablishment.isEmpty())
            m_firstEstablishment = id;
    }
    QHash<QString, QString> subjectNames;
    for (const QJsonValue &cycle : folderJson(QStringLiteral("lstMatieres.json"))[QStringLiteral("message")][QStringLiteral("matieres")].toArray())
        for (const QJsonValue &subject : cycle[QStringLiteral("lstmatieres")].toArray())
            subjectNames.insert(subject[QStringLiteral("idMatiere_")].toString(), subject[QStringLiteral("matiere")].toString());
    for (const QJsonValue &c : folderJson(QStringLiteral("lstClasses.json"))[QStringLiteral("message")][QStringLiteral("classes")].toArray()) {
        Class entry { c[QStringLiteral("niveau")].toString() + QLatin1Char(' ') + c[QStringLiteral("numero")].toString(),
            c[QStringLiteral("idEtablissement")].toString(), c[QStringLiteral("cycle")].toString(),
            c[QStringLiteral("niveau")].toString(), {}, {} };
        const QJsonArray taught = QJsonDocument::fromJson(c[QStringLiteral("matiEnsg")].toString().toUtf8())[QStringLiteral("matieres")].toArray();
        for (const QJsonValue &subject : taught) {
            const QString id = subject[QStringLiteral("idMtr")].toString();
            entry.subjects.append({ id, subjectNames.value(id, subject[QStringLiteral("nom")].toString()),
                subject[QStringLiteral("coef")].toString().toInt() });
        }
        m_classes.insert(c[QStringLiteral("idClasse")].toString(), entry);
    }
    const Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    for (auto it = rosters.chosen.begin(); it != rosters.chosen.end(); ++it) {
        const QString classId = QJsonDocument::fromJson(it.key().toUtf8())[QStringLiteral("idclasse")].toString();
        if (!m_classes.contains(classId))
            continue;
        for (const QJsonValue &row : it->value(QStringLiteral("message")).toArray()) {
            const Pupil p { row[QStringLiteral("ideleve")].toString(), row[QStringLiteral("matricule")].toString(),
                row[QStringLiteral("nom")].toString() + QLatin1Char(' ') + row[QStringLiteral("prenom")].toString(), classId };
            m_pupils.insert(p.id, p);
            m_classes[classId].pupils << p.id;
        }
    }
    if (m_establishments.isEmpty() || m_classes.isEmpty() || m_pupils.isEmpty())
        m_error = QStringLiteral("%1 names no establishment, class or pupil").arg(m_folder);

    const QJsonObject classes = folderJson(QStringLiteral("lstParents.json"))[QStringLiteral("message")][QStringLiteral("parents")].toObject();
    for (const QJsonValue &list : classes)
        for (const QJsonValue &parent : list.toArray())
            m_parents.insert(parent[QStringLiteral("id")].toString(), parent[QStringLiteral("nom")].toString());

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

// --- Fees ---

// The pupils' recaps are the school's ledger: what each pupil paid, per fee, and what remains.
// What a pupil owes for a fee is what remains plus what he paid (and the reductions he has);
// a fee owed nothing is not charged to him.
void DemoState::readFees()
{
    static const QRegularExpression serial(QStringLiteral("^PAI(\\d+)$"));
    const Replies &recaps = m_replies[QStringLiteral("appComptabiliteRPaiementEleve")];
    for (auto it = recaps.chosen.begin(); it != recaps.chosen.end(); ++it) {
        const QJsonObject recap = it->value(QStringLiteral("message")).toObject();
        const QJsonObject reductions = it->value(QStringLiteral("reductions")).toObject();
        QHash<QString, qint64> &owed = m_owed[it.key()];
        for (const Fee &fee : fees()) {
            const QJsonObject zone = recap.value(fee.key).toObject();
            qint64 total = amountOf(zone.value(QStringLiteral("reste"))) + amountOf(reductions.value(fee.label));
            for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray()) {
                total += amountOf(payment[QStringLiteral("montant")]);
                const auto match = serial.match(payment[QStringLiteral("id")].toString());
                if (match.hasMatch())
                    m_lastPayment = std::max(m_lastPayment, match.captured(1).toInt());
            }
            owed.insert(fee.key, total);
        }
    }
    const Replies &lists = m_replies[QStringLiteral("appComptabiliteEleves")];
    for (auto it = lists.chosen.begin(); it != lists.chosen.end(); ++it) {
        const QString establishment = it.key().section(u'|', 1);
        for (const QJsonValue &row : it->value(QStringLiteral("message")).toArray())
            m_establishmentOf.insert(row[QStringLiteral("ideleve")].toString(), establishment);
    }
}

QJsonObject DemoState::recap(const QString &pupil) const
{
    return chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil).value(QStringLiteral("message")).toObject();
}

QJsonObject DemoState::reductions(const QString &pupil) const
{
    return chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil).value(QStringLiteral("reductions")).toObject();
}

Reply DemoState::payment(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    if (!m_owed.contains(pupil))
        return refusal(QStringLiteral("Élève introuvable."));
    const Fee *fee = feeLabelled(request.field(QStringLiteral("payer")));
    if (!fee)
        return refusal(QStringLiteral("Frais inconnus : %1.").arg(request.field(QStringLiteral("payer"))));
    qint64 amount = 0;
    if (!readAmount(request.field(QStringLiteral("somme_verse")), amount) || amount == 0)
        return refusal(QStringLiteral("Montant incorrect."));
    const QDate date = QDate::fromString(request.field(QStringLiteral("datepaiement")), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return refusal(QStringLiteral("Date incorrecte."));
    const qint64 owed = m_owed[pupil].value(fee->key);
    if (owed <= 0)
        return refusal(QStringLiteral("L'élève ne doit pas de frais « %1 ».").arg(fee->label));

    QJsonObject all = recap(pupil);
    QJsonObject zone = all.value(fee->key).toObject();
    QJsonArray payments = zone.value(QStringLiteral("paiements")).toArray();
    const QString id = request.field(QStringLiteral("id"));
    qint64 remaining = amountOf(zone.value(QStringLiteral("reste")));
    QJsonObject line;
    qsizetype at = payments.size();
    if (!id.isEmpty()) {
        at = std::find_if(payments.begin(), payments.end(), [&id](const QJsonValue &p) { return p[QStringLiteral("id")].toString() == id; })
            - payments.begin();
        if (at == payments.size())
            return refusal(QStringLiteral("Paiement introuvable."));
        line = payments.at(at).toObject();
        remaining += amountOf(line.value(QStringLiteral("montant")));
    } else {
        line.insert(QStringLiteral("id"), QStringLiteral("PAI%1").arg(m_lastPayment + 1, 5, 10, QLatin1Char('0')));
    }
    if (amount > remaining)
        return refusal(QStringLiteral("Le montant versé dépasse le reste à payer (%1 F).").arg(grouped(remaining)));
    if (id.isEmpty())
        ++m_lastPayment;
    const qint64 before = amountOf(line.value(QStringLiteral("montant")));
    line.insert(QStringLiteral("montant"), QString::number(amount));
    line.insert(QStringLiteral("date"), frenchDate(date));
    if (at == payments.size())
        payments.append(line);
    else
        payments.replace(at, line);
    zone.insert(QStringLiteral("paiements"), payments);
    zone.insert(QStringLiteral("reste"), double(remaining - amount));
    all.insert(fee->key, zone);
    QJsonObject reply = chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil);
    reply.insert(QStringLiteral("message"), all);
    choose(QStringLiteral("appComptabiliteRPaiementEleve"), pupil, reply);
    feesChanged(pupil);
    if (m_establishmentOf.value(pupil) == m_firstEstablishment && amount != before) {
        m_collected += amount - before;
        expensesChanged();
    }
    return done(QStringLiteral("paiement"));
}

Reply DemoState::reduction(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    if (!m_owed.contains(pupil))
        return refusal(QStringLiteral("Élève introuvable."));
    const QJsonDocument sent = QJsonDocument::fromJson(request.field(QStringLiteral("reduction")).toUtf8());
    if (!sent.isArray())
        return refusal(QStringLiteral("Réductions illisibles."));
    static const QStringList reducible { QStringLiteral("INSCRIPTION / REINSCRIPTION"), QStringLiteral("SCOLARITE"),
        QStringLiteral("CANTINE"), QStringLiteral("TRANSPORT") };
    QHash<QString, qint64> asked; // fee key → reduction
    QJsonObject kept;
    for (const QJsonValue &element : sent.array()) {
        const QString label = element[QStringLiteral("reductionDe")].toString();
        const Fee *fee = feeLabelled(label);
        qint64 amount = 0;
        if (!fee || !reducible.contains(label))
            return refusal(QStringLiteral("Réduction impossible sur « %1 ».").arg(label));
        if (!readAmount(element[QStringLiteral("montant")].toString(), amount))
            return refusal(QStringLiteral("Montant de réduction incorrect (%1).").arg(label));
        asked.insert(fee->key, amount);
        kept.insert(label, QString::number(amount));
    }
    QJsonObject all = recap(pupil);
    for (const Fee &fee : fees()) {
        const QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        const qint64 owed = m_owed[pupil].value(fee.key);
        if (asked.value(fee.key) > 0 && asked.value(fee.key) > owed - paid)
            return refusal(QStringLiteral("La réduction « %1 » dépasse le reste à payer (%2 F).")
                               .arg(fee.label, grouped(std::max<qint64>(0, owed - paid))));
    }
    for (const Fee &fee : fees()) {
        QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        const qint64 owed = m_owed[pupil].value(fee.key);
        zone.insert(QStringLiteral("reste"), double(owed > 0 ? owed - asked.value(fee.key) - paid : 0));
        all.insert(fee.key, zone);
    }
    QJsonObject reply = chosen(QStringLiteral("appComptabiliteRPaiementEleve"), pupil);
    reply.insert(QStringLiteral("message"), all);
    reply.insert(QStringLiteral("reductions"), kept);
    choose(QStringLiteral("appComptabiliteRPaiementEleve"), pupil, reply);
    feesChanged(pupil);
    return done(QStringLiteral("reduction"));
}

// Every reply that shows the pupil's fees: the drawer's record (asked by id or by registration
// number), the fee list's row and the payments of the pupil's file.
void DemoState::feesChanged(const QString &pupil)
{
    const QJsonObject all = recap(pupil);
    const QJsonObject reduced = reductions(pupil);

    const QString drawer = QStringLiteral("appComptabiliteEleve");
    QJsonObject record = chosen(drawer, pupil + QLatin1Char('|'));
    QJsonObject message = record.value(QStringLiteral("message")).toObject();
    message.insert(QStringLiteral("recap_paiement"), all);
    message.insert(QStringLiteral("reductions"), reduced);
    record.insert(QStringLiteral("message"), message);
    choose(drawer, pupil + QLatin1Char('|'), record);
    choose(drawer, QLatin1Char('|') + message.value(QStringLiteral("matricule")).toString(), record);

    // What was paid and what remains of each fee charged to the pupil.
    struct Line {
        QString label;
        qint64 paid;
        qint64 remaining;
    };
    QList<Line> lines;
    for (const Fee &fee : fees()) {
        if (m_owed[pupil].value(fee.key) <= 0)
            continue;
        const QJsonObject zone = all.value(fee.key).toObject();
        qint64 paid = 0;
        for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
            paid += amountOf(payment[QStringLiteral("montant")]);
        lines.append({ fee.label, paid, amountOf(zone.value(QStringLiteral("reste"))) });
    }
    const QString listEndpoint = QStringLiteral("appComptabiliteEleves");
    const QString listKey = QLatin1Char('|') + m_establishmentOf.value(pupil);
    QJsonObject list = chosen(listEndpoint, listKey);
    QJsonArray rows = list.value(QStringLiteral("message")).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows.at(i).toObject();
        if (row.value(QStringLiteral("ideleve")).toString() != pupil)
            continue;
        QStringList cell, divs;
        for (const Line &line : lines) {
            const QString colour = line.remaining > 0 ? QStringLiteral("darkred") : QStringLiteral("darkgreen");
            cell << QStringLiteral("<b>%1</b> : versé %2 / reste <font color=\"%3\">%4</font>")
                        .arg(line.label, grouped(line.paid), colour, grouped(line.remaining));
            divs << QStringLiteral("<div style=\"margin-bottom:5px;\"><span style=\"font-weight:600;\">%1</span> : versé %2 / "
                                   "reste <span style=\"color:%3;\">%4</span></div>")
                        .arg(line.label, grouped(line.paid), colour, grouped(line.remaining));
        }
        const QString name = row.value(QStringLiteral("nom")).toString() + QLatin1Char(' ') + row.value(QStringLiteral("prenom")).toString();
        row.insert(QStringLiteral("colonnes"),
            cells({ { QStringLiteral("<b>%1</b><br><small>%2</small>").arg(markup(name), markup(row.value(QStringLiteral("matricule")).toString())),
                        QStringLiteral("left") },
                { row.value(QStringLiteral("classe")).toString(), QStringLiteral("center") },
                { cell.join(QStringLiteral("<br>")), QStringLiteral("left") } }));
        row.insert(QStringLiteral("recap paiement"), divs.join(QString()));
        rows.replace(i, row);
    }
    list.insert(QStringLiteral("message"), rows);
    choose(listEndpoint, listKey, list);

    // The pupil's file: his payments by date, then what he paid and what remains of the
    // registration and the schooling.
    struct Paid {
        QDate date;
        QString label;
        qint64 amount;
    };
    QList<Paid> paid;
    for (const Fee &fee : fees()) {
        int instalment = 0;
        for (const QJsonValue &payment : all.value(fee.key)[QStringLiteral("paiements")].toArray()) {
            ++instalment;
            const QString label = !fee.instalments ? fee.line
                : QStringLiteral("%1 - %2 VERSEMENT")
                      .arg(fee.line, instalment == 1 ? QStringLiteral("1er") : QStringLiteral("%1eme").arg(instalment));
            paid.append({ QDate::fromString(payment[QStringLiteral("date")].toString(), QStringLiteral("dd/MM/yyyy")), label,
                amountOf(payment[QStringLiteral("montant")]) });
        }
    }
    std::stable_sort(paid.begin(), paid.end(), [](const Paid &a, const Paid &b) { return a.date < b.date; });
    QJsonArray fileRows;
    for (const Paid &p : paid)
        fileRows.append(QJsonObject { { QStringLiteral("colonnes"),
            cells({ { frenchDate(p.date), QStringLiteral("center") }, { p.label, QStringLiteral("left") },
                { grouped(p.amount), QStringLiteral("center") } }) } });
    const auto total = [&all](const QString &key) {
        qint64 sum = 0;
        for (const QJsonValue &payment : all.value(key)[QStringLiteral("paiements")].toArray())
            sum += amountOf(payment[QStringLiteral("montant")]);
        return sum;
    };
    const QJsonArray totals {
        QJsonObject { { QStringLiteral("inscription"), grouped(total(QStringLiteral("inscription_reinscription"))) },
            { QStringLiteral("reste"), grouped(amountOf(all.value(QStringLiteral("inscription_reinscription"))[QStringLiteral("reste")])) } },
        QJsonObject { { QStringLiteral("scolarite"), grouped(total(QStringLiteral("scolarite"))) },
            { QStringLiteral("reste"), grouped(amountOf(all.value(QStringLiteral("scolarite"))[QStringLiteral("reste")])) } },
    };
    choose(QStringLiteral("appEducateurPaieEleve"), pupil,
        { { QStringLiteral("action"), QStringLiteral("appEducateurPaieEleve") }, { QStringLiteral("message"), fileRows },
            { QStringLiteral("totaux"), totals } });
}

// The receipt of one payment, found by its id among the pupil's: the school's receipt layout
// filled with what the client sent (the school, the pupil, the balance) and the payment's
// amount and date.
Reply DemoState::receipt(const Request &request)
{
    const QString pupil = request.field(QStringLiteral("idEleve"));
    const QString id = request.field(QStringLiteral("num"));
    const QJsonObject all = recap(pupil);
    QJsonObject found;
    for (const Fee &fee : fees())
        for (const QJsonValue &payment : all.value(fee.key)[QStringLiteral("paiements")].toArray())
            if (!id.isEmpty() && payment[QStringLiteral("id")].toString() == id)
                found = payment.toObject();
    if (found.isEmpty())
        return Reply::text("Erreur : paiement introuvable.");
    QFile layout(QStringLiteral(":/ecoledemo/r_paiement.html"));
    if (!layout.open(QIODevice::ReadOnly))
        return Reply::text("Erreur : modèle de reçu introuvable.");
    QHash<QString, QString> values;
    for (const auto &[key, value] : request.fields)
        values.insert(key, value);
    values.insert(QStringLiteral("logo-ecole"), QString());
    values.insert(QStringLiteral("montant"), grouped(amountOf(found.value(QStringLiteral("montant")))));
    values.insert(QStringLiteral("date"), found.value(QStringLiteral("date")).toString());
    return Reply::text(demoprint::pdf(demoprint::fill(QString::fromUtf8(layout.readAll()), values, true)), "application/pdf");
}

// The page the client composed, on the sheet its parameters describe.
Reply DemoState::print(const Request &request)
{
    const QString html = valueOf(request, QStringLiteral("html"));
    if (html.trimmed().isEmpty())
        return Reply::text("Erreur : la page à imprimer est vide.");
    const QJsonObject params = QJsonDocument::fromJson(valueOf(request, QStringLiteral("params")).toUtf8()).object();
    return Reply::text(demoprint::pdf(html, demoprint::pageOf(params)), "application/pdf");
}

// --- Expenses ---

// The expense list of the first establishment: its rows in the order they were recorded, twenty
// to a piece, the last piece with the total spent and the balance (collected less spent).
void DemoState::expensesChanged()
{
    const QString endpoint = QStringLiteral("appComptabiliteDepenses");
    QJsonArray rows;
    for (const QJsonObject &piece : pieces(endpoint))
        for (const QJsonValue &row : piece.value(QStringLiteral("message")).toArray())
            rows.append(row);
    setExpenses(rows);
}

void DemoState::setExpenses(const QJsonArray &rows)
{
    const QString endpoint = QStringLiteral("appComptabiliteDepenses");
    qint64 spent = 0;
    for (const QJsonValue &row : rows)
        spent += row[QStringLiteral("montant_")].toString().toLongLong();
    QList<QJsonObject> list;
    for (qsizetype i = 0; i < rows.size() || list.isEmpty(); i += 20) {
        QJsonArray piece;
        for (qsizetype j = i; j < std::min(rows.size(), i + 20); ++j)
            piece.append(rows.at(j));
        list << QJsonObject { { QStringLiteral("action"), endpoint }, { QStringLiteral("message"), piece } };
    }
    list.last().insert(QStringLiteral("solde"), grouped(m_takings + m_collected - spent));
    list.last().insert(QStringLiteral("total"), grouped(spent));
    setPieces(endpoint, list);
}

Reply DemoState::expense(const Request &request)
{
    const QDate date = QDate::fromString(request.field(QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    const QString motif = request.field(QStringLiteral("motif")).trimmed();
    qint64 amount = 0, advance = 0;
    if (!date.isValid())
        return refusal(QStringLiteral("Date incorrecte."));
    if (motif.isEmpty())
        return refusal(QStringLiteral("Le motif de la dépense est obligatoire."));
    if (!readAmount(request.field(QStringLiteral("montant")), amount) || amount == 0)
        return refusal(QStringLiteral("Montant incorrect."));
    const QString advanceText = request.field(QStringLiteral("accompte")).trimmed();
    if (!advanceText.isEmpty() && (!readAmount(advanceText, advance) || advance > amount))
        return refusal(QStringLiteral("Acompte incorrect."));

    QJsonArray rows;
    for (const QJsonObject &piece : pieces(QStringLiteral("appComptabiliteDepenses")))
        for (const QJsonValue &row : piece.value(QStringLiteral("message")).toArray())
            rows.append(row);
    QString id = request.field(QStringLiteral("iddepense")).trimmed();
    qsizetype at = rows.size();
    if (!id.isEmpty()) {
        at = std::find_if(rows.begin(), rows.end(), [&id](const QJsonValue &r) { return r[QStringLiteral("iddepense")].toString() == id; })
            - rows.begin();
        if (at == rows.size())
            return refusal(QStringLiteral("Dépense introuvable."));
    } else {
        id = QStringLiteral("DEP%1-%2").arg(date.toString(QStringLiteral("MMyy"))).arg(rows.size() + 1, 3, 10, QLatin1Char('0'));
    }
    const QString invoice = request.field(QStringLiteral("numfacture")).trimmed();
    const QString cheque = request.field(QStringLiteral("numcheque")).trimmed();
    const QJsonObject row {
        { QStringLiteral("colonnes"),
            cells({ { frenchDate(date), QStringLiteral("center") }, { markup(motif), QStringLiteral("left") },
                { markup(invoice), QStringLiteral("center") }, { markup(cheque), QStringLiteral("center") },
                { grouped(advance), QStringLiteral("right") }, { grouped(amount), QStringLiteral("right") } }) },
        { QStringLiteral("iddepense"), id }, { QStringLiteral("date"), frenchDate(date) }, { QStringLiteral("motif"), motif },
        { QStringLiteral("num_facture"), invoice }, { QStringLiteral("num_cheque"), cheque },
        { QStringLiteral("accompte"), grouped(advance) }, { QStringLiteral("montant"), grouped(amount) },
        { QStringLiteral("accompte_"), QString::number(advance) }, { QStringLiteral("montant_"), QString::number(amount) },
    };
    if (at == rows.size())
        rows.append(row);
    else
        rows.replace(at, row);
    setExpenses(rows);
    return done(QStringLiteral("enrDepense"));
}

// --- Stock ---

namespace {

// How much of an article the lines hold: what came in less what left or was scrapped ("4/9":
// four of nine), leaving out one line.
double stockOf(const QJsonObject &lists, const QString &article, const QString &except = QString())
{
    double level = 0;
    for (const QString &list : { QStringLiteral("enstock"), QStringLiteral("sorties"), QStringLiteral("rebut") })
        for (const QJsonValue &line : lists.value(list).toArray()) {
            if (line[QStringLiteral("article")].toString() != article || line[QStringLiteral("id")].toString() == except)
                continue;
            const double quantity = line[QStringLiteral("quantite")].toString().section(u'/', 0, 0).trimmed().toDouble();
            level += list == QLatin1String("enstock") ? quantity : -quantity;
        }
    return level;
}

} // namespace

// A line of the stock lists. A new line goes first in the list of its movement; a line saved
// under its id again is corrected in place; a move takes the line (`id_article`) out of its
// list and records it, under its new id, in the other one. What leaves stock is refused beyond
// what the article has.
Reply DemoState::stockMovement(const Request &request)
{
    static const QHash<QString, QString> listOf { { QStringLiteral("ENTREE"), QStringLiteral("enstock") },
        { QStringLiteral("SORTIE"), QStringLiteral("sorties") }, { QStringLiteral("REBUT"), QStringLiteral("rebut") } };
    const QString movement = request.field(QStringLiteral("mvt"));
    const QString article = request.field(QStringLiteral("article")).trimmed();
    const QString quantityText = request.field(QStringLiteral("qte")).trimmed();
    const double quantity = quantityText.toDouble();
    const QDate date = QDate::fromString(request.field(QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    const QString id = request.field(QStringLiteral("id")).trimmed();
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,7}([.,][0-9]{1,3})?$"));
    if (!listOf.contains(movement))
        return refusal(QStringLiteral("Mouvement inconnu."));
    if (!date.isValid())
        return refusal(QStringLiteral("Date incorrecte."));
    if (article.isEmpty() || id.isEmpty())
        return refusal(QStringLiteral("Article incorrect."));
    if (!number.match(quantityText).hasMatch() || quantity <= 0)
        return refusal(QStringLiteral("Quantité incorrecte."));

    QJsonObject reply = QJsonDocument::fromJson(m_replies[QStringLiteral("liste_articles")].own).object();
    QJsonObject lists = reply.value(QStringLiteral("message")).toObject();
    // The line replaced: the one moved, or the one of that id.
    const QString replaced = request.fields.contains({ QStringLiteral("id_article"), request.field(QStringLiteral("id_article")) })
        ? request.field(QStringLiteral("id_article"))
        : id;
    QString n;
    QString from;
    qsizetype at = -1;
    for (const QString &list : listOf) {
        const QJsonArray lines = lists.value(list).toArray();
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines.at(i)[QStringLiteral("id")].toString() == replaced) {
                from = list;
                at = i;
                n = lines.at(i)[QStringLiteral("n")].toString();
            }
    }
    if (replaced != id && at < 0)
        return refusal(QStringLiteral("Ligne de stock introuvable."));
    const double available = stockOf(lists, article, at >= 0 ? replaced : QString());
    const bool leaving = movement != QLatin1String("ENTREE");
    if (leaving && quantity > available)
        return refusal(QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(numberText(available)));
    if (n.isEmpty()) {
        int last = 0;
        for (const QString &list : listOf)
            for (const QJsonValue &line : lists.value(list).toArray())
                last = std::max(last, line[QStringLiteral("n")].toString().toInt());
        n = QString::number(last + 1);
    }
    const QString motif = request.field(QStringLiteral("motif")).trimmed();
    const QString description = request.field(QStringLiteral("descript_ou_observation")).trimmed();
    const QString shown = leaving ? quantityText + QLatin1Char('/') + numberText(available) : quantityText;
    const QString said = leaving ? QStringList({ motif, description }).filter(QRegularExpression(QStringLiteral("."))).join(QStringLiteral(" — "))
                                 : description;
    const QJsonObject line { { QStringLiteral("id"), id }, { QStringLiteral("n"), n }, { QStringLiteral("date"), frenchDate(date) },
        { QStringLiteral("mouvement"), movement }, { QStringLiteral("article"), article }, { QStringLiteral("quantite"), shown },
        { QStringLiteral("motif"), motif }, { QStringLiteral("description"), description },
        { QStringLiteral("html"),
            QStringLiteral("<tr><td align=\"center\">%1</td><td>%2</td><td align=\"center\">%3</td><td>%4</td></tr>")
                .arg(frenchDate(date), escapedCell(article), escapedCell(shown), escapedCell(said)) } };
    const QString to = listOf.value(movement);
    if (at >= 0 && from == to) {
        QJsonArray lines = lists.value(to).toArray();
        lines.replace(at, line);
        lists.insert(to, lines);
    } else {
        if (at >= 0) {
            QJsonArray lines = lists.value(from).toArray();
            lines.removeAt(at);
            lists.insert(from, lines);
        }
        QJsonArray lines = lists.value(to).toArray();
        lines.prepend(line);
        lists.insert(to, lines);
    }
    reply.insert(QStringLiteral("message"), lists);
    m_replies[QStringLiteral("liste_articles")].own = compact(reply);
    return done(QStringLiteral("enrArticle"));
}

// --- Absences ---

QString DemoState::newAbsenceId()
{
    return QStringLiteral("ABS%1").arg(++m_lastAbsence, 5, 10, QLatin1Char('0'));
}

QString DemoState::keepFile(const QString &folder, const Part &part)
{
    const QString path = QStringLiteral("medias/%1/%2").arg(folder, safeName(part.fileName));
    Reply file = Reply::text(part.body, part.contentType.isEmpty() ? QByteArray("application/octet-stream") : part.contentType);
    m_server.setReply(path, file);
    return QString::fromLatin1(addressToken) + QLatin1Char('/') + path;
}

namespace {

// How long an absence lasted, in minutes: the span of its period ("08:00 - 10:00").
int minutesOf(const QJsonObject &row)
{
    const QStringList period = cellTexts(row).value(2).split(QStringLiteral(" - "));
    const QTime start = QTime::fromString(period.value(0), QStringLiteral("hh:mm"));
    const QTime end = QTime::fromString(period.value(1), QStringLiteral("hh:mm"));
    return start.isValid() && end.isValid() ? start.secsTo(end) / 60 : 0;
}

// One absence as the pupil's file lists it. `duration` is what the writer sent: whole hours
// from the pupil's file, minutes from a roll call.
QJsonObject absenceRow(const QString &id, const QDate &date, const QString &motif, const QString &start, int minutes,
    const QString &duration, bool justified, const QJsonArray &documents, const QString &observation)
{
    QStringList names;
    for (const QJsonValue &document : documents)
        names << document[QStringLiteral("filename")].toString().section(u'/', -1);
    return { { QStringLiteral("colonnes"),
                 cells({ { frenchDate(date), QStringLiteral("center") }, { markup(motif), QStringLiteral("left") },
                     { start + QStringLiteral(" - ") + timeAfter(start, minutes), QStringLiteral("center") },
                     { justified ? QStringLiteral("OUI") : QStringLiteral("NON"), QStringLiteral("center") },
                     { markup(names.join(QStringLiteral(", "))), QStringLiteral("center") },
                     { markup(observation), QStringLiteral("center") } }) },
        { QStringLiteral("idabsence"), id }, { QStringLiteral("heure_de_cours"), start },
        { QStringLiteral("duree_de_cours"), duration }, { QStringLiteral("document"), documents } };
}

} // namespace

// The pupil's absences by date, with their count and hours, and his class's row of them.
void DemoState::absencesChanged(const QString &id, QJsonArray rows)
{
    const Pupil *p = pupil(id);
    QList<QJsonObject> sorted;
    for (const QJsonValue &row : rows)
        sorted << row.toObject();
    const auto day = [](const QJsonObject &row) { return QDate::fromString(cellTexts(row).value(0), QStringLiteral("dd/MM/yyyy")); };
    std::stable_sort(sorted.begin(), sorted.end(), [&day](const QJsonObject &a, const QJsonObject &b) { return day(a) < day(b); });
    rows = QJsonArray();
    int minutes = 0;
    for (const QJsonObject &row : sorted) {
        rows.append(row);
        minutes += minutesOf(row);
    }
    const QString hours = numberText(minutes / 60.0);
    choose(QStringLiteral("dossierEleveAbsences"), id,
        { { QStringLiteral("action"), QStringLiteral("dossierEleveAbsences") }, { QStringLiteral("message"), rows },
            { QStringLiteral("total"),
                QJsonObject { { QStringLiteral("nbre"), QString::number(rows.size()) }, { QStringLiteral("taux"), hours + QStringLiteral(" h") } } } });

    const Class &c = m_classes[p->classId];
    const Establishment &school = m_establishments[c.establishment];
    QJsonArray classRows;
    for (const QString &member : c.pupils) {
        const QJsonArray theirs = chosen(QStringLiteral("dossierEleveAbsences"), member).value(QStringLiteral("message")).toArray();
        if (theirs.isEmpty())
            continue;
        int total = 0;
        for (const QJsonValue &row : theirs)
            total += minutesOf(row.toObject());
        const Pupil &m = m_pupils[member];
        classRows.append(QJsonObject { { QStringLiteral("colonnes"),
            cells({ { m.number, QStringLiteral("center") }, { m.name, QStringLiteral("left") }, { c.name, QStringLiteral("center") },
                { school.yearStart + QStringLiteral(" - ") + school.yearEnd, QStringLiteral("center") },
                { QString::number(theirs.size()), QStringLiteral("center") }, { numberText(total / 60.0), QStringLiteral("center") } }) } });
    }
    choose(QStringLiteral("appEducateurAbsences"), p->classId,
        { { QStringLiteral("action"), QStringLiteral("appEducateurAbsences") }, { QStringLiteral("message"), classRows } });
}

// The pupils a roll call marks absent, each with an absence of the lesson's day, time and length
// (in minutes, as the roll call sends it). Nothing is recorded unless every pupil is known.
Reply DemoState::rollCall(const Request &request)
{
    const QDate date = QDate::fromString(request.field(QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    const QString start = request.field(QStringLiteral("heure"));
    const QString duration = request.field(QStringLiteral("duree")).trimmed();
    const int minutes = duration.toInt();
    if (!date.isValid() || !QTime::fromString(start, QStringLiteral("hh:mm")).isValid())
        return refusal(QStringLiteral("Date ou heure du cours incorrecte."));
    if (minutes <= 0 || minutes > 600 || QString::number(minutes) != duration)
        return refusal(QStringLiteral("Durée du cours incorrecte."));
    const QJsonDocument absents = QJsonDocument::fromJson(request.field(QStringLiteral("absents")).toUtf8());
    if (!absents.isArray())
        return refusal(QStringLiteral("Liste des absents illisible."));
    QStringList ids;
    for (const QJsonValue &absent : absents.array()) {
        const QString id = absent[QStringLiteral("id")].toString();
        if (!pupil(id))
            return refusal(QStringLiteral("Élève introuvable : %1.").arg(absent[QStringLiteral("nom")].toString()));
        ids << id;
    }
    for (const QString &id : ids) {
        QJsonArray rows = chosen(QStringLiteral("dossierEleveAbsences"), id).value(QStringLiteral("message")).toArray();
        rows.append(absenceRow(newAbsenceId(), date, QString(), start, minutes, duration, false, {}, QString()));
        absencesChanged(id, rows);
    }
    return done(QStringLiteral("pointageAuCours"));
}

// One pupil's absence from his file: new, or corrected under its id. The documents kept are
// those of the record the form names back; the files sent join them.
Reply DemoState::absence(const Request &request)
{
    const QDate date = QDate::fromString(valueOf(request, QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    const QString start = valueOf(request, QStringLiteral("heure"));
    const QString duration = valueOf(request, QStringLiteral("duree")).trimmed();
    static const QRegularExpression hours(QStringLiteral("^([0-9]|1[01])$"));
    if (!date.isValid() || !QTime::fromString(start, QStringLiteral("hh:mm")).isValid())
        return refusal(QStringLiteral("Date ou heure incorrecte."));
    if (!hours.match(duration).hasMatch())
        return refusal(QStringLiteral("Durée incorrecte."));
    const QJsonArray absents = QJsonDocument::fromJson(valueOf(request, QStringLiteral("absents")).toUtf8()).array();
    const QString id = absents.size() == 1 ? absents.at(0)[QStringLiteral("id")].toString() : QString();
    if (!pupil(id))
        return refusal(QStringLiteral("Élève introuvable."));
    QJsonArray rows = chosen(QStringLiteral("dossierEleveAbsences"), id).value(QStringLiteral("message")).toArray();
    QString absenceId = valueOf(request, QStringLiteral("id")).trimmed();
    qsizetype at = rows.size();
    QJsonArray documents;
    if (!absenceId.isEmpty()) {
        at = std::find_if(rows.begin(), rows.end(), [&absenceId](const QJsonValue &r) { return r[QStringLiteral("idabsence")].toString() == absenceId; })
            - rows.begin();
        if (at == rows.size())
            return refusal(QStringLiteral("Absence introuvable."));
        QStringList kept;
        for (const QJsonValue &named : QJsonDocument::fromJson(valueOf(request, QStringLiteral("xdocuments")).toUtf8()).array())
            if (!named[QStringLiteral("supprimer")].toBool())
                kept << named[QStringLiteral("filename")].toString().section(u'/', -1);
        for (const QJsonValue &document : rows.at(at)[QStringLiteral("document")].toArray())
            if (kept.contains(document[QStringLiteral("filename")].toString().section(u'/', -1)))
                documents.append(document);
    } else {
        absenceId = newAbsenceId();
    }
    for (const Part &part : request.parts)
        if (part.name == QLatin1String("documents") && part.isFile())
            documents.append(QJsonObject { { QStringLiteral("filename"), keepFile(QStringLiteral("absences"), part) },
                { QStringLiteral("supprimer"), false } });
    const QJsonObject row = absenceRow(absenceId, date, valueOf(request, QStringLiteral("motif")).trimmed(), start,
        duration.toInt() * 60, duration, valueOf(request, QStringLiteral("justifiee")) == QLatin1String("OUI"), documents,
        valueOf(request, QStringLiteral("observation")).trimmed());
    if (at == rows.size())
        rows.append(row);
    else
        rows.replace(at, row);
    absencesChanged(id, rows);
    return done(QStringLiteral("enrAbsence"));
}

// --- Marks ---

namespace {

// A figure with two decimals as the server writes them: three decimals, then the third cut.
QString twoDecimals(double value)
{
    const QString text = QString::number(value, 'f', 3);
    return text.left(text.indexOf(u'.') + 3);
}

// A pupil's average of one subject's marks: each on 20, weighted by its coefficient; NaN
// without marks.
double subjectAverage(const QJsonArray &marks)
{
    double sum = 0, coefs = 0;
    for (const QJsonValue &mark : marks) {
        const double coef = mark[QStringLiteral("coef")].toString().toDouble();
        const double outOf = mark[QStringLiteral("noteSur")].toString().toDouble();
        if (outOf <= 0)
            continue;
        sum += mark[QStringLiteral("note")].toString().toDouble() * 20 / outOf * coef;
        coefs += coef;
    }
    return coefs > 0 ? sum / coefs : qQNaN();
}

} // namespace

QString DemoState::sheetKey(const QString &classId, const QString &period, const QString &subject) const
{
    return classId + QLatin1Char('|') + period + QLatin1Char('|') + (m_classes[classId].primary() ? QString() : subject);
}

// The sheet as the folder or the marks recorded give it; a period without marks yet lists the
// class's pupils without marks.
QJsonObject DemoState::sheet(const QString &classId, const QString &period, const QString &subject) const
{
    const QJsonObject known = chosen(QStringLiteral("notesEleves"), sheetKey(classId, period, subject));
    if (!known.isEmpty())
        return known;
    const Class &c = m_classes[classId];
    QJsonArray pupils;
    for (const QString &id : c.pupils) {
        QJsonArray blocks;
        if (c.primary()) {
            for (const Subject &s : c.subjects)
                blocks.append(QJsonObject { { QStringLiteral("decoupage"), s.name }, { QStringLiteral("notation"), QJsonArray() } });
        } else {
            blocks.append(QJsonObject { { QStringLiteral("decoupage"), period }, { QStringLiteral("notation"), QJsonArray() } });
        }
        pupils.append(QJsonObject { { QStringLiteral("idEleve"), id }, { QStringLiteral("nom"), m_pupils[id].name },
            { QStringLiteral("idclasse"), classId }, { QStringLiteral("cycle"), c.cycle }, { QStringLiteral("bulletin"), false },
            { QStringLiteral("moyenne"), QString() }, { QStringLiteral("notes"), blocks } });
    }
    return { { QStringLiteral("action"), QStringLiteral("notesEleves") }, { QStringLiteral("moyenne_genele"), QString() },
        { QStringLiteral("eleves"), pupils },
        { QStringLiteral("evaluations"), QJsonArray { QStringLiteral("INTERROGATION"), QStringLiteral("DEVOIR"), QStringLiteral("COMPOSITION") } } };
}

// Stores the sheet with each pupil's average over its subjects (weighted by the subjects'
// coefficients) and the class's.
void DemoState::setSheet(const QString &classId, const QString &period, const QString &subject, QJsonObject sheet)
{
    const Class &c = m_classes[classId];
    QJsonArray pupils = sheet.value(QStringLiteral("eleves")).toArray();
    double classSum = 0;
    int averaged = 0;
    for (qsizetype i = 0; i < pupils.size(); ++i) {
        QJsonObject entry = pupils.at(i).toObject();
        double sum = 0, coefs = 0;
        for (const QJsonValue &block : entry.value(QStringLiteral("notes")).toArray()) {
            const QString name = block[QStringLiteral("decoupage")].toString();
            const auto s = std::find_if(c.subjects.begin(), c.subjects.end(),
                [&](const Subject &x) { return c.primary() ? x.name == name : x.id == subject; });
            const double average = subjectAverage(block[QStringLiteral("notation")].toArray());
            if (s == c.subjects.end() || std::isnan(average))
                continue;
            sum += average * s->coef;
            coefs += s->coef;
        }
        entry.insert(QStringLiteral("moyenne"), coefs > 0 ? twoDecimals(sum / coefs) : QString());
        if (coefs > 0) {
            classSum += twoDecimals(sum / coefs).toDouble();
            ++averaged;
        }
        pupils.replace(i, entry);
    }
    sheet.insert(QStringLiteral("eleves"), pupils);
    sheet.insert(QStringLiteral("moyenne_genele"), averaged > 0 ? twoDecimals(classSum / averaged) : QString());
    choose(QStringLiteral("notesEleves"), sheetKey(classId, period, subject), sheet);
}

// The pupil's marks of the period in his file, subject by subject, from the class's sheets.
void DemoState::pupilMarksChanged(const QString &id, const QString &period)
{
    const Class &c = m_classes[m_pupils[id].classId];
    QJsonArray subjects;
    for (const Subject &s : c.subjects) {
        QJsonArray marks;
        for (const QJsonValue &entry : sheet(m_pupils[id].classId, period, s.id)[QStringLiteral("eleves")].toArray()) {
            if (entry[QStringLiteral("idEleve")].toString() != id)
                continue;
            for (const QJsonValue &block : entry[QStringLiteral("notes")].toArray()) {
                if (c.primary() && block[QStringLiteral("decoupage")].toString() != s.name)
                    continue;
                for (const QJsonValue &mark : block[QStringLiteral("notation")].toArray())
                    marks.append(QJsonObject { { QStringLiteral("abvt"), mark[QStringLiteral("abvt")] },
                        { QStringLiteral("note"), mark[QStringLiteral("note")] }, { QStringLiteral("noteSur"), mark[QStringLiteral("noteSur")] },
                        { QStringLiteral("coef"), mark[QStringLiteral("coef")] }, { QStringLiteral("date"), mark[QStringLiteral("date")] } });
            }
        }
        subjects.append(QJsonObject { { QStringLiteral("matiere"), s.name.toUpper() }, { QStringLiteral("coefmatiere"), QString::number(s.coef) },
            { QStringLiteral("notes"),
                QJsonArray { QJsonObject { { QStringLiteral("decoupage"), period }, { QStringLiteral("notation"), marks } } } } });
    }
    choose(QStringLiteral("notesEleve"), id + QLatin1Char('|') + period,
        { { QStringLiteral("action"), QStringLiteral("notesEleve") }, { QStringLiteral("message"), subjects } });
}

// A teacher's marks of one period, pupil by pupil: a mark with its id corrects that mark, one
// without is added to its subject. Copies named back (`xdocs`) stay unless marked deleted, the
// files sent (`docs` + the pupil's id) join them. A class whose period is locked refuses them
// all, as the folder says; so does a mark that cannot be one.
Reply DemoState::marks(const Request &request)
{
    const QString classId = valueOf(request, QStringLiteral("classe"));
    const auto locked = m_replies[QStringLiteral("enrNote")].chosen.constFind(classId);
    if (locked != m_replies[QStringLiteral("enrNote")].chosen.constEnd())
        return Reply::json(*locked);
    if (!m_classes.contains(classId))
        return refusal(QStringLiteral("Classe introuvable."));
    const Class &c = m_classes[classId];
    const QString period = valueOf(request, QStringLiteral("periode")).trimmed();
    if (period.isEmpty())
        return refusal(QStringLiteral("Période d'évaluation manquante."));
    const QJsonObject sent = QJsonDocument::fromJson(valueOf(request, QStringLiteral("eleves")).toUtf8()).object();
    static const QRegularExpression figure(QStringLiteral("^[0-9]{1,3}([.][0-9]{1,2})?$"));

    // Checked whole before anything is recorded.
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        if (!m_classes[classId].pupils.contains(it.key()))
            return refusal(QStringLiteral("Élève introuvable dans la classe."));
        for (const QJsonValue &mark : it.value()[QStringLiteral("notes")].toArray()) {
            const QString subject = mark[QStringLiteral("idmatiere")].toString();
            const QString note = mark[QStringLiteral("note")].toString().trimmed();
            const QString outOf = mark[QStringLiteral("sur")].toString().trimmed();
            const bool taught = std::any_of(c.subjects.begin(), c.subjects.end(), [&](const Subject &s) { return s.id == subject; });
            if (!taught)
                return refusal(QStringLiteral("Matière inconnue de la classe."));
            if (!QDate::fromString(mark[QStringLiteral("date")].toString(), QStringLiteral("yyyy-MM-dd")).isValid()
                || mark[QStringLiteral("libelle")].toString().trimmed().isEmpty() || !figure.match(note).hasMatch()
                || !figure.match(outOf).hasMatch() || outOf.toDouble() <= 0 || note.toDouble() > outOf.toDouble()
                || mark[QStringLiteral("coef")].toString().toDouble() <= 0)
                return refusal(QStringLiteral("Note incorrecte pour %1.").arg(m_pupils[it.key()].name));
        }
    }

    for (auto it = sent.begin(); it != sent.end(); ++it) {
        const QString id = it.key();
        for (const QJsonValue &mark : it.value()[QStringLiteral("notes")].toArray()) {
            const QString subjectId = mark[QStringLiteral("idmatiere")].toString();
            const Subject &s = *std::find_if(c.subjects.begin(), c.subjects.end(), [&](const Subject &x) { return x.id == subjectId; });
            QJsonObject page = sheet(classId, period, subjectId);
            QJsonArray pupils = page.value(QStringLiteral("eleves")).toArray();
            for (qsizetype i = 0; i < pupils.size(); ++i) {
                QJsonObject entry = pupils.at(i).toObject();
                if (entry.value(QStringLiteral("idEleve")).toString() != id)
                    continue;
                QJsonArray blocks = entry.value(QStringLiteral("notes")).toArray();
                for (qsizetype b = 0; b < blocks.size(); ++b) {
                    QJsonObject block = blocks.at(b).toObject();
                    if (c.primary() && block.value(QStringLiteral("decoupage")).toString() != s.name)
                        continue;
                    QJsonArray notation = block.value(QStringLiteral("notation")).toArray();
                    const QString markId = mark[QStringLiteral("idnotes")].toString();
                    qsizetype at = notation.size();
                    for (qsizetype n = 0; n < notation.size() && !markId.isEmpty(); ++n)
                        if (notation.at(n)[QStringLiteral("idnotes")].toString() == markId)
                            at = n;
                    QJsonObject stored = at < notation.size() ? notation.at(at).toObject() : QJsonObject();
                    const QString libelle = mark[QStringLiteral("libelle")].toString().trimmed();
                    if (stored.isEmpty())
                        stored.insert(QStringLiteral("abvt"), libelle.left(1).toUpper() + QString::number(notation.size() + 1));
                    else if (stored.value(QStringLiteral("libelle")).toString() != libelle)
                        stored.insert(QStringLiteral("abvt"), libelle.left(1).toUpper() + QString::number(at + 1));
                    stored.insert(QStringLiteral("date"),
                        frenchDate(QDate::fromString(mark[QStringLiteral("date")].toString(), QStringLiteral("yyyy-MM-dd"))));
                    stored.insert(QStringLiteral("libelle"), libelle);
                    stored.insert(QStringLiteral("note"), twoDecimals(mark[QStringLiteral("note")].toString().toDouble()));
                    stored.insert(QStringLiteral("noteSur"), mark[QStringLiteral("sur")].toString().trimmed());
                    stored.insert(QStringLiteral("coef"), mark[QStringLiteral("coef")].toString().trimmed());
                    stored.insert(QStringLiteral("nom_matiere"), s.name);
                    stored.insert(QStringLiteral("idmatiere"), s.id);
                    stored.insert(QStringLiteral("idnotes"),
                        markId.isEmpty() || at == notation.size() ? QStringLiteral("NTE%1").arg(++m_lastMark, 6, 10, QLatin1Char('0')) : markId);
                    stored.insert(QStringLiteral("periode"), period);
                    QStringList kept;
                    for (const QJsonValue &named : mark[QStringLiteral("xdocs")].toArray())
                        if (!named[QStringLiteral("supprimer")].toBool())
                            kept << named[QStringLiteral("filename")].toString().section(u'/', -1);
                    QJsonArray copies;
                    for (const QJsonValue &copy : stored.value(QStringLiteral("fcopies")).toArray())
                        if (kept.contains(copy[QStringLiteral("filename")].toString().section(u'/', -1)))
                            copies.append(copy);
                    for (const QJsonValue &local : mark[QStringLiteral("docs")].toArray()) {
                        const QString name = local[QStringLiteral("filename")].toString().section(u'/', -1);
                        for (const Part &part : request.parts)
                            if (part.name == QStringLiteral("docs") + id && part.isFile() && part.fileName.section(u'/', -1) == name)
                                copies.append(QJsonObject { { QStringLiteral("filename"), keepFile(QStringLiteral("copies"), part) },
                                    { QStringLiteral("supprimer"), false } });
                    }
                    if (copies.isEmpty())
                        stored.remove(QStringLiteral("fcopies"));
                    else
                        stored.insert(QStringLiteral("fcopies"), copies);
                    if (at < notation.size())
                        notation.replace(at, stored);
                    else
                        notation.append(stored);
                    block.insert(QStringLiteral("notation"), notation);
                    blocks.replace(b, block);
                }
                entry.insert(QStringLiteral("notes"), blocks);
                pupils.replace(i, entry);
            }
            page.insert(QStringLiteral("eleves"), pupils);
            setSheet(classId, period, subjectId, page);
        }
    }
    for (auto it = sent.begin(); it != sent.end(); ++it)
        if (!it.value()[QStringLiteral("notes")].toArray().isEmpty())
            pupilMarksChanged(it.key(), period);
    return done(QStringLiteral("enrNote"));
}

// --- Pupils ---

namespace {

const QStringList &statuses()
{
    static const QStringList list { QStringLiteral("NON AFFECTE(E)"), QStringLiteral("AFFECTE(E)"), QStringLiteral("PRISE EN CHARGE"),
        QStringLiteral("PENSIONNAIRE"), QStringLiteral("PROMOTION") };
    return list;
}

// "M. KONÉ Adama (07 07 12 34 56)": the father, as the lists name whom to call.
QString toCall(const QJsonObject &parents)
{
    const QJsonObject father = parents.value(QStringLiteral("pere")).toObject();
    const QStringList names = father.value(QStringLiteral("nom")).toString().split(u' ', Qt::SkipEmptyParts);
    if (names.isEmpty())
        return {};
    QStringList given;
    for (const QString &name : names.mid(1))
        given << name.left(1) + name.mid(1).toLower();
    return QStringLiteral("M. %1 %2 (%3)").arg(names.first(), given.join(u' '), father.value(QStringLiteral("tel")).toString());
}

QJsonObject parentsOf(const QString &sent)
{
    QJsonObject parents = QJsonDocument::fromJson(sent.toUtf8()).object();
    for (const QString &who : { QStringLiteral("pere"), QStringLiteral("mere"), QStringLiteral("tuteur") }) {
        const QJsonObject one = parents.value(who).toObject();
        QJsonObject kept;
        for (const QString &key : { QStringLiteral("nom"), QStringLiteral("profession"), QStringLiteral("domicile"), QStringLiteral("tel") })
            kept.insert(key, one.value(key).toString());
        parents.insert(who, kept);
    }
    return parents;
}

// A date the form sends ("yyyy-MM-dd") as the records show it.
QString recordDate(const QString &sent)
{
    const QDate date = QDate::fromString(sent, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? frenchDate(date) : sent;
}

} // namespace

QHash<QString, qint64> DemoState::feesOwed(const QString &classId, const QString &status, const QHash<QString, qint64> &before) const
{
    static const QHash<QString, QString> tariff { { QStringLiteral("inscription_reinscription"), QStringLiteral("inscription") },
        { QStringLiteral("scolarite"), QStringLiteral("scolarite") }, { QStringLiteral("droit_dexamen"), QStringLiteral("examen") },
        { QStringLiteral("frais_annexes"), QStringLiteral("annexe") }, { QStringLiteral("cantine"), QStringLiteral("cantine") },
        { QStringLiteral("transport"), QStringLiteral("transport") } };
    const QJsonObject prices = m_schedule.value(m_classes[classId].level);
    const qsizetype index = statuses().indexOf(status);
    QHash<QString, qint64> owed;
    for (const Fee &fee : fees()) {
        const qint64 price = prices.value(tariff.value(fee.key)).toArray().at(index)[QStringLiteral("prix")].toString().toLongLong();
        // Meals and transport are charged to those who take them: those who were charged.
        const bool optional = fee.key == QLatin1String("cantine") || fee.key == QLatin1String("transport");
        owed.insert(fee.key, optional && before.value(fee.key) <= 0 ? 0 : price);
    }
    return owed;
}

// A pupil enrolled or corrected from his form (the pupil's file, or the quick registration of
// the accounting drawer). A new id, or none, enrols him; a known one corrects his record where it
// shows. A change of class is not the demo's: the pupil stays in his.
Reply DemoState::pupilRecorded(const Request &request)
{
    const QString surname = valueOf(request, QStringLiteral("nom")).trimmed();
    const QString given = valueOf(request, QStringLiteral("prenom")).trimmed();
    const QString sex = valueOf(request, QStringLiteral("sexe"));
    const QString classId = valueOf(request, QStringLiteral("classe"));
    const QString status = valueOf(request, QStringLiteral("statut"));
    if (surname.isEmpty() || given.isEmpty())
        return refusal(QStringLiteral("Le nom et les prénoms de l'élève sont obligatoires."));
    if (sex != QLatin1String("MASCULIN") && sex != QLatin1String("FEMININ"))
        return refusal(QStringLiteral("Le sexe de l'élève est obligatoire."));
    if (!m_classes.contains(classId))
        return refusal(QStringLiteral("Classe introuvable."));
    if (!statuses().contains(status))
        return refusal(QStringLiteral("Statut de l'élève incorrect."));
    QString id = valueOf(request, QStringLiteral("id")).trimmed();
    const Pupil *known = id.isEmpty() ? nullptr : pupil(id);
    if (known && known->classId != classId)
        return refusal(QStringLiteral("Le changement de classe d'un élève inscrit n'est pas possible ici."));
    const Class &c = m_classes[classId];
    if (id.isEmpty())
        id = QStringLiteral("ELV%1%2").arg(m_pupils.size() + 1, 2, 10, QLatin1Char('0')).arg(QStringLiteral("10-0925-2600-%1").arg(m_pupils.size() + 101, 3, 10, QLatin1Char('0')));
    QString number = valueOf(request, QStringLiteral("matricule")).trimmed();
    if (number.isEmpty())
        number = known ? known->number : QStringLiteral("%1-INS%2").arg(m_establishments[c.establishment].sigle).arg(10001 + m_pupils.size());
    for (const Pupil &other : std::as_const(m_pupils))
        if (other.number == number && other.id != id)
            return refusal(QStringLiteral("Le matricule %1 est déjà celui d'un autre élève.").arg(number));

    const QJsonObject before = chosen(QStringLiteral("appEducateurEleve"), id).value(QStringLiteral("message")).toObject();
    // The photo and the documents: those the form names back, and the files it sends.
    QString photo = before.value(QStringLiteral("photo")).toString();
    QJsonArray documents;
    QStringList kept;
    for (const QJsonValue &named : QJsonDocument::fromJson(valueOf(request, QStringLiteral("xfichiers")).toUtf8()).array())
        if (!named[QStringLiteral("supprimer")].toBool())
            kept << named[QStringLiteral("filename")].toString().section(u'/', -1);
    for (const QJsonValue &document : before.value(QStringLiteral("fichiers")).toArray())
        if (kept.contains(document[QStringLiteral("filename")].toString().section(u'/', -1)))
            documents.append(document);
    for (const Part &part : request.parts) {
        if (part.name == QLatin1String("fichiers") && part.isFile())
            documents.append(QJsonObject { { QStringLiteral("filename"), keepFile(QStringLiteral("eleves"), part) }, { QStringLiteral("supprimer"), false } });
        else if (part.name == QLatin1String("photo") && part.isFile())
            photo = keepFile(QStringLiteral("eleves"), part);
    }
    const QJsonObject parents = parentsOf(valueOf(request, QStringLiteral("parents")));
    const QJsonObject record { { QStringLiteral("id_eleves"), id }, { QStringLiteral("photo"), photo },
        { QStringLiteral("matricule"), number }, { QStringLiteral("nom"), surname }, { QStringLiteral("prenom"), given },
        { QStringLiteral("sexe"), sex }, { QStringLiteral("datenaiss"), recordDate(valueOf(request, QStringLiteral("datenaiss"))) },
        { QStringLiteral("lieunaiss"), valueOf(request, QStringLiteral("lieunaiss")) },
        { QStringLiteral("docnaiss"), valueOf(request, QStringLiteral("docnaiss")) },
        { QStringLiteral("sprefecture"), valueOf(request, QStringLiteral("sprefecture")) },
        { QStringLiteral("delivre_le"), recordDate(valueOf(request, QStringLiteral("delivre_le"))) },
        { QStringLiteral("delivre_a"), valueOf(request, QStringLiteral("delivre_a")) }, { QStringLiteral("fichiers"), documents },
        { QStringLiteral("parents"), parents }, { QStringLiteral("personne_a_contatcer"), toCall(parents) },
        { QStringLiteral("redoublant"), valueOf(request, QStringLiteral("redoublant")) == QLatin1String("true") },
        { QStringLiteral("statut"), status }, { QStringLiteral("classe"), c.name },
        { QStringLiteral("handicap"), valueOf(request, QStringLiteral("handicap")) },
        { QStringLiteral("engagement"), valueOf(request, QStringLiteral("engagement")) } };
    const Pupil entry { id, number, surname + QLatin1Char(' ') + given, classId };
    QJsonObject phone = record;
    phone.insert(QStringLiteral("tel"), valueOf(request, QStringLiteral("tel")));
    if (known)
        renamed(entry, phone);
    else
        enrol(entry, phone);

    QJsonObject answer = QJsonDocument::fromJson(m_replies[QStringLiteral("enrEleve")].own).object();
    answer.insert(QStringLiteral("newID"), id);
    return Reply::json(answer);
}

// Every list and record a pupil shows in: his class's roster and roll call, his file, the fee
// list, the accounting drawer with his fees by the schedule, his absences and his marks.
void DemoState::enrol(const Pupil &p, const QJsonObject &record)
{
    m_pupils.insert(p.id, p);
    m_classes[p.classId].pupils << p.id;
    const Class &c = m_classes[p.classId];
    m_establishmentOf.insert(p.id, c.establishment);
    m_owed.insert(p.id, feesOwed(p.classId, record.value(QStringLiteral("statut")).toString(), {}));

    QJsonObject recap;
    for (const Fee &fee : fees())
        recap.insert(fee.key, QJsonObject { { QStringLiteral("paiements"), QJsonArray() }, { QStringLiteral("reste"), double(m_owed[p.id].value(fee.key)) } });
    choose(QStringLiteral("appComptabiliteRPaiementEleve"), p.id,
        { { QStringLiteral("action"), QStringLiteral("appComptabiliteRPaiementEleve") }, { QStringLiteral("message"), recap },
            { QStringLiteral("reductions"), QJsonObject() } });
    QJsonObject list = chosen(QStringLiteral("appComptabiliteEleves"), QLatin1Char('|') + c.establishment);
    QJsonArray rows = list.value(QStringLiteral("message")).toArray();
    rows.append(QJsonObject { { QStringLiteral("ideleve"), p.id } });
    list.insert(QStringLiteral("message"), rows);
    list.insert(QStringLiteral("nbr_inscrits"), QString::number(rows.size()));
    choose(QStringLiteral("appComptabiliteEleves"), QLatin1Char('|') + c.establishment, list);

    QJsonObject roster;
    const Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    QString rosterKey = QJsonDocument(QJsonObject { { QStringLiteral("idclasse"), p.classId }, { QStringLiteral("classe"), c.name },
                                          { QStringLiteral("filtre"), QJsonObject() } }).toJson(QJsonDocument::Compact);
    for (auto it = rosters.chosen.begin(); it != rosters.chosen.end(); ++it)
        if (QJsonDocument::fromJson(it.key().toUtf8())[QStringLiteral("idclasse")].toString() == p.classId)
            rosterKey = it.key();
    roster = chosen(QStringLiteral("appEducateurEleves"), rosterKey);
    QJsonArray members = roster.value(QStringLiteral("message")).toArray();
    members.append(QJsonObject { { QStringLiteral("ideleve"), p.id } });
    roster.insert(QStringLiteral("action"), QStringLiteral("appEducateurEleves"));
    roster.insert(QStringLiteral("message"), members);
    choose(QStringLiteral("appEducateurEleves"), rosterKey, roster);

    QJsonObject call = chosen(QStringLiteral("maliste_de_classe"), p.classId);
    QJsonArray called = call.value(QStringLiteral("eleves")).toArray();
    called.append(QJsonObject { { QStringLiteral("idEleve"), p.id } });
    call.insert(QStringLiteral("eleves"), called);
    choose(QStringLiteral("maliste_de_classe"), p.classId, call);

    choose(QStringLiteral("dossierEleveAbsences"), p.id,
        { { QStringLiteral("action"), QStringLiteral("dossierEleveAbsences") }, { QStringLiteral("message"), QJsonArray() },
            { QStringLiteral("total"), QJsonObject { { QStringLiteral("nbre"), QStringLiteral("0") }, { QStringLiteral("taux"), QStringLiteral("0 h") } } } });

    // A line without marks in every sheet of his class, and his file's marks of those periods.
    QSet<QString> periods;
    const QStringList keys = m_replies[QStringLiteral("notesEleves")].chosen.keys();
    for (const QString &key : keys) {
        const QStringList parts = key.split(u'|');
        if (parts.value(0) != p.classId)
            continue;
        QJsonObject sheet = chosen(QStringLiteral("notesEleves"), key);
        QJsonArray pupils = sheet.value(QStringLiteral("eleves")).toArray();
        QJsonArray blocks;
        if (c.primary()) {
            for (const Subject &s : c.subjects)
                blocks.append(QJsonObject { { QStringLiteral("decoupage"), s.name }, { QStringLiteral("notation"), QJsonArray() } });
        } else {
            blocks.append(QJsonObject { { QStringLiteral("decoupage"), parts.value(1) }, { QStringLiteral("notation"), QJsonArray() } });
        }
        pupils.append(QJsonObject { { QStringLiteral("idEleve"), p.id }, { QStringLiteral("nom"), p.name },
            { QStringLiteral("idclasse"), p.classId }, { QStringLiteral("cycle"), c.cycle }, { QStringLiteral("bulletin"), false },
            { QStringLiteral("moyenne"), QString() }, { QStringLiteral("notes"), blocks } });
        sheet.insert(QStringLiteral("eleves"), pupils);
        choose(QStringLiteral("notesEleves"), key, sheet);
        periods.insert(parts.value(1));
    }
    for (const QString &period : std::as_const(periods))
        pupilMarksChanged(p.id, period);

    renamed(p, record);
}

// The pupil's record and the rows that name him, as his form now says.
void DemoState::renamed(const Pupil &p, const QJsonObject &sent)
{
    m_pupils[p.id] = p;
    const Class &c = m_classes[p.classId];
    QJsonObject record = sent;
    const QString phone = record.take(QStringLiteral("tel")).toString();
    const QString surname = record.value(QStringLiteral("nom")).toString();
    const QString given = record.value(QStringLiteral("prenom")).toString();
    const QString sex = record.value(QStringLiteral("sexe")).toString();
    const QString status = record.value(QStringLiteral("statut")).toString();
    const QString contact = record.value(QStringLiteral("personne_a_contatcer")).toString();
    choose(QStringLiteral("appEducateurEleve"), p.id, { { QStringLiteral("action"), QStringLiteral("appEducateurEleve") }, { QStringLiteral("message"), record } });

    // His class's roster, with its count of boys and girls.
    const Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    for (auto it = rosters.chosen.begin(); it != rosters.chosen.end(); ++it) {
        if (QJsonDocument::fromJson(it.key().toUtf8())[QStringLiteral("idclasse")].toString() != p.classId)
            continue;
        QJsonObject roster = *it;
        QJsonArray rows = roster.value(QStringLiteral("message")).toArray();
        int boys = 0, girls = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject row = rows.at(i).toObject();
            if (row.value(QStringLiteral("ideleve")).toString() == p.id) {
                row = { { QStringLiteral("ideleve"), p.id },
                    { QStringLiteral("colonnes"),
                        cells({ { p.number, QStringLiteral("center") }, { markup(p.name), QStringLiteral("left") }, { sex, QStringLiteral("center") },
                            { status, QStringLiteral("center") }, { c.name, QStringLiteral("center") }, { markup(contact), QStringLiteral("left") } }) },
                    { QStringLiteral("matricule"), p.number }, { QStringLiteral("nom"), surname }, { QStringLiteral("prenom"), given },
                    { QStringLiteral("sexe"), sex }, { QStringLiteral("statut"), status }, { QStringLiteral("classe"), c.name },
                    { QStringLiteral("a_contacter"), contact } };
                rows.replace(i, row);
            }
            (row.value(QStringLiteral("sexe")).toString() == QLatin1String("MASCULIN") ? boys : girls) += 1;
        }
        roster.insert(QStringLiteral("message"), rows);
        roster.insert(QStringLiteral("garssons"), boys);
        roster.insert(QStringLiteral("filles"), girls);
        choose(QStringLiteral("appEducateurEleves"), it.key(), roster);
        break;
    }

    // His roll call line and his lines in the marks sheets.
    QJsonObject call = chosen(QStringLiteral("maliste_de_classe"), p.classId);
    QJsonArray called = call.value(QStringLiteral("eleves")).toArray();
    for (qsizetype i = 0; i < called.size(); ++i)
        if (called.at(i)[QStringLiteral("idEleve")].toString() == p.id)
            called.replace(i, QJsonObject { { QStringLiteral("idEleve"), p.id }, { QStringLiteral("nom"), p.name },
                                  { QStringLiteral("sexe"), sex == QLatin1String("FEMININ") ? QStringLiteral("F") : QStringLiteral("M") },
                                  { QStringLiteral("presence"), false } });
    call.insert(QStringLiteral("eleves"), called);
    choose(QStringLiteral("maliste_de_classe"), p.classId, call);
    const QStringList keys = m_replies[QStringLiteral("notesEleves")].chosen.keys();
    for (const QString &key : keys) {
        if (!key.startsWith(p.classId + QLatin1Char('|')))
            continue;
        QJsonObject sheet = chosen(QStringLiteral("notesEleves"), key);
        QJsonArray pupils = sheet.value(QStringLiteral("eleves")).toArray();
        for (qsizetype i = 0; i < pupils.size(); ++i)
            if (pupils.at(i)[QStringLiteral("idEleve")].toString() == p.id) {
                QJsonObject entry = pupils.at(i).toObject();
                entry.insert(QStringLiteral("nom"), p.name);
                pupils.replace(i, entry);
            }
        sheet.insert(QStringLiteral("eleves"), pupils);
        choose(QStringLiteral("notesEleves"), key, sheet);
    }

    // Accounting: the drawer's record (by id and by the registration number, an old one
    // forgotten), the fee list's row, and what his status makes him owe.
    const QString drawer = QStringLiteral("appComptabiliteEleve");
    const QJsonObject old = chosen(drawer, p.id + QLatin1Char('|')).value(QStringLiteral("message")).toObject();
    m_replies[drawer].chosen.remove(QLatin1Char('|') + old.value(QStringLiteral("matricule")).toString());
    QJsonObject held = old;
    held.insert(QStringLiteral("ideleve"), p.id);
    held.insert(QStringLiteral("matricule"), p.number);
    held.insert(QStringLiteral("nom"), surname);
    held.insert(QStringLiteral("prenom"), given);
    held.insert(QStringLiteral("sexe"), sex);
    held.insert(QStringLiteral("tel"), phone.isEmpty() ? old.value(QStringLiteral("tel")).toString() : phone);
    held.insert(QStringLiteral("statut"), status);
    held.insert(QStringLiteral("classe"), c.name);
    held.insert(QStringLiteral("redouble"), record.value(QStringLiteral("redoublant")));
    choose(drawer, p.id + QLatin1Char('|'), { { QStringLiteral("action"), drawer }, { QStringLiteral("message"), held } });
    const QString listKey = QLatin1Char('|') + c.establishment;
    QJsonObject list = chosen(QStringLiteral("appComptabiliteEleves"), listKey);
    QJsonArray rows = list.value(QStringLiteral("message")).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i)[QStringLiteral("ideleve")].toString() == p.id) {
            QJsonObject row = rows.at(i).toObject();
            row.insert(QStringLiteral("classe"), c.name);
            row.insert(QStringLiteral("nom"), surname);
            row.insert(QStringLiteral("prenom"), given);
            row.insert(QStringLiteral("matricule"), p.number);
            rows.replace(i, row);
        }
    list.insert(QStringLiteral("message"), rows);
    choose(QStringLiteral("appComptabiliteEleves"), listKey, list);

    const QHash<QString, qint64> owed = feesOwed(p.classId, status, m_owed.value(p.id));
    if (owed != m_owed.value(p.id) && old.value(QStringLiteral("statut")).toString() != status) {
        m_owed.insert(p.id, owed);
        const QJsonObject reduced = reductions(p.id);
        QJsonObject all = recap(p.id);
        for (const Fee &fee : fees()) {
            QJsonObject zone = all.value(fee.key).toObject();
            qint64 paid = 0;
            for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
                paid += amountOf(payment[QStringLiteral("montant")]);
            zone.insert(QStringLiteral("reste"), double(owed.value(fee.key) > 0 ? owed.value(fee.key) - amountOf(reduced.value(fee.label)) - paid : 0));
            all.insert(fee.key, zone);
        }
        QJsonObject reply = chosen(QStringLiteral("appComptabiliteRPaiementEleve"), p.id);
        reply.insert(QStringLiteral("message"), all);
        choose(QStringLiteral("appComptabiliteRPaiementEleve"), p.id, reply);
    }
    feesChanged(p.id);
}

// --- Messages ---

void DemoState::addToConversation(const QString &parent, const QJsonObject &message)
{
    QJsonObject thread = chosen(QStringLiteral("tous_mes_messages"), parent);
    if (thread.isEmpty())
        thread = { { QStringLiteral("action"), QStringLiteral("messageByIDabonne") }, { QStringLiteral("message"), QJsonArray() } };
    QJsonArray messages = thread.value(QStringLiteral("message")).toArray();
    messages.append(message);
    thread.insert(QStringLiteral("message"), messages);
    choose(QStringLiteral("tous_mes_messages"), parent, thread);
}

// A text or a file sent to one or several parents joins each one's conversation. The first
// parent answers a text a few seconds later: a new-message notice is pushed, and the answer,
// fetched by its id, joins his conversation too.
Reply DemoState::message(const Request &request)
{
    const QStringList parents = valueOf(request, QStringLiteral("destinataire")).split(u',', Qt::SkipEmptyParts);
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
            { { QStringLiteral("id"), id }, { QStringLiteral("date"), now }, { QStringLiteral("message"), text },
                { QStringLiteral("nom"), QStringLiteral("Secrétariat") }, { QStringLiteral("photo"), QString() },
                { QStringLiteral("fichier"), file }, { QStringLiteral("expediteur"), sender }, { QStringLiteral("destinataire"), parent },
                { QStringLiteral("etat_envoi"), QStringLiteral("ENVOYE") } });

    const QString parent = parents.first();
    if (file.isEmpty() && m_parents.contains(parent)) {
        const QString answer = QStringLiteral("DEMO-REP-%1").arg(n);
        QTimer::singleShot(m_answerAfterMs, this, [this, parent, answer, sender] {
            const QJsonObject reply { { QStringLiteral("id"), answer },
                { QStringLiteral("date"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) },
                { QStringLiteral("message"), QStringLiteral("Merci, c'est bien noté.") }, { QStringLiteral("nom"), m_parents.value(parent) },
                { QStringLiteral("photo"), QString() }, { QStringLiteral("fichier"), QString() }, { QStringLiteral("expediteur"), parent },
                { QStringLiteral("destinataire"), sender }, { QStringLiteral("etat_envoi"), QStringLiteral("ENVOYE") } };
            m_answers.insert(answer, reply);
            addToConversation(parent, reply);
            m_server.pushJson({ { QStringLiteral("action"), QStringLiteral("newMSG") }, { QStringLiteral("expediteur"), parent },
                { QStringLiteral("id_message"), answer } });
        });
    }
    QJsonObject reply = QJsonDocument::fromJson(m_replies[file.isEmpty() ? QStringLiteral("tchat") : QStringLiteral("tchat_file")].own).object();
    reply.insert(QStringLiteral("id_message"), id);
    reply.insert(QStringLiteral("fichier"), file);
    Reply answer = Reply::json(reply);
    answer.body.replace(addressToken, m_server.baseAddress().toUtf8());
    return answer;
}

Reply DemoState::parentsMessage(const Request &request)
{
    const auto it = m_answers.constFind(request.field(QStringLiteral("idMessage")));
    if (it == m_answers.constEnd())
        return refusal(QStringLiteral("Message introuvable."));
    return Reply::envelope(QStringLiteral("newMessage"), *it);
}

} // namespace fake
