#include "demostate.h"

#include "demoformats.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>

// The demo school's roads of its configuration: classes, subjects, teachers, the establishment's
// record, the rights of account types and the fee schedule. Each changes the lists the pages
// read them from; a reply none of them touched is served as the folder holds it.

namespace fake {

using namespace demo;

namespace {

const QStringList &cycles()
{
    static const QStringList list { QStringLiteral("MATERNELLE"), QStringLiteral("PRIMAIRE"),
        QStringLiteral("SECONDAIRE"), QStringLiteral("SUPERIEUR") };
    return list;
}

// The next id of a numbered family ("CLS0109-0825-2500-" then three digits or more).
QString nextId(const QString &prefix, const QStringList &taken)
{
    const QRegularExpression numbered(QLatin1Char('^') + QRegularExpression::escape(prefix) + QStringLiteral("(\\d+)$"));
    int last = 0;
    for (const QString &id : taken) {
        const auto match = numbered.match(id);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    return prefix + QStringLiteral("%1").arg(last + 1, 3, 10, QLatin1Char('0'));
}

// A list of establishment ids sent as JSON: plain ids, or objects naming theirs under `idEts`.
bool establishmentsSent(const QString &text, QStringList &ids)
{
    const QJsonDocument sent = QJsonDocument::fromJson(text.toUtf8());
    if (!sent.isArray())
        return false;
    for (const QJsonValue &one : sent.array())
        ids << (one.isObject() ? one[QStringLiteral("idEts")].toString() : one.toString());
    ids.removeDuplicates();
    return true;
}

QJsonObject parsed(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// An object as the client's JSON.stringify writes it: the keys in the order they were met.
QString orderedText(const QJsonValue &value, const QStringList &order)
{
    if (value.isArray()) {
        QStringList items;
        for (const QJsonValue &item : value.toArray())
            items << orderedText(item, order);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    if (!value.isObject())
        return QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    const QJsonObject object = value.toObject();
    QStringList keys;
    for (const QString &key : order)
        if (object.contains(key))
            keys << key;
    for (const QString &key : object.keys())
        if (!keys.contains(key))
            keys << key;
    QStringList members;
    for (const QString &key : keys)
        members << jsonText(key) + QLatin1Char(':') + orderedText(object.value(key), order);
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

// --- Classes ---

// A class, new (no id: one per establishment ticked) or corrected under its id. It shows in the
// classes page and in the list of its level; a new one is a class pupils can be enrolled in.
Reply DemoState::classRecorded(const Request &request)
{
    const QString level = valueOf(request, QStringLiteral("niveau")).trimmed();
    const QString number = valueOf(request, QStringLiteral("numero")).trimmed();
    const QString cycle = valueOf(request, QStringLiteral("cycle")).trimmed();
    const QString capacity = valueOf(request, QStringLiteral("capacite")).trimmed();
    const QString id = valueOf(request, QStringLiteral("idClasse")).trimmed();
    const QString taught = valueOf(request, QStringLiteral("matiEnsg"));
    if (level.isEmpty())
        return refusal(QStringLiteral("Le niveau de la classe est obligatoire."));
    if (!cycles().contains(cycle))
        return refusal(QStringLiteral("Cycle inconnu : « %1 ».").arg(cycle));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,4}$"));
    if (!digits.match(capacity).hasMatch())
        return refusal(QStringLiteral("Capacité incorrecte : « %1 » n'est pas un nombre d'élèves.").arg(capacity));
    const QJsonDocument subjects = QJsonDocument::fromJson(taught.toUtf8());
    if (!taught.isEmpty() && !subjects[QStringLiteral("matieres")].isArray())
        return refusal(QStringLiteral("Matières de la classe illisibles."));
    QStringList schools;
    if (!establishmentsSent(valueOf(request, QStringLiteral("ecoles")), schools) || schools.isEmpty())
        return refusal(QStringLiteral("Aucun établissement choisi pour la classe."));
    for (const QString &school : schools)
        if (!m_establishments.contains(school))
            return refusal(QStringLiteral("Établissement introuvable : « %1 ».").arg(school));
    if (!id.isEmpty() && !m_classes.contains(id))
        return refusal(QStringLiteral("Classe introuvable : aucune n'a l'identifiant « %1 ».").arg(id));
    if (!id.isEmpty() && schools.size() != 1)
        return refusal(QStringLiteral("Une classe enregistrée appartient à un seul établissement."));

    QJsonObject reply = parsed(m_replies[QStringLiteral("lstClasses")].own);
    QJsonObject message = reply.value(QStringLiteral("message")).toObject();
    QJsonArray rows = message.value(QStringLiteral("classes")).toArray();
    QHash<QString, QString> names;
    for (const QJsonValue &school : message.value(QStringLiteral("ets")).toArray())
        names.insert(school[QStringLiteral("id")].toString(), school[QStringLiteral("nom")].toString());
    QStringList ids;
    for (const QJsonValue &row : rows) {
        ids << row[QStringLiteral("idClasse")].toString();
        if (row[QStringLiteral("idClasse")].toString() != id && schools.contains(row[QStringLiteral("idEtablissement")].toString())
            && row[QStringLiteral("niveau")].toString() == level && row[QStringLiteral("numero")].toString() == number)
            return refusal(QStringLiteral("La classe %1 %2 existe déjà dans l'établissement %3.")
                               .arg(level, number, names.value(row[QStringLiteral("idEtablissement")].toString())));
    }
    const QString emptyTaught = QStringLiteral("{\"matieres\":[],\"enseignants\":[]}");
    for (const QString &school : schools) {
        const QString classId = id.isEmpty() ? nextId(QStringLiteral("CLS0109-0825-2500-"), ids) : id;
        ids << classId;
        const QJsonObject row { { QStringLiteral("idClasse"), classId }, { QStringLiteral("niveau"), level },
            { QStringLiteral("numero"), number }, { QStringLiteral("cycle"), cycle },
            { QStringLiteral("capacite"), capacity }, { QStringLiteral("idEtablissement"), school },
            { QStringLiteral("nomEtablissement"), names.value(school) },
            { QStringLiteral("matiEnsg"), taught.isEmpty() ? emptyTaught : taught } };
        QString oldLevel;
        qsizetype at = -1;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i)[QStringLiteral("idClasse")].toString() == classId)
                at = i;
        if (at >= 0) {
            oldLevel = rows.at(at)[QStringLiteral("niveau")].toString();
            rows.replace(at, row);
        } else {
            rows.append(row);
        }
        // The list of its level: out of the old one, into the new one.
        for (const QString &each : { oldLevel, level }) {
            if (each.isEmpty())
                continue;
            QJsonArray same;
            for (const QJsonValue &r : rows)
                if (r[QStringLiteral("niveau")].toString() == each)
                    same.append(r);
            QJsonObject levelReply = chosen(QStringLiteral("lstNiveauClasses"), each);
            if (levelReply.isEmpty())
                levelReply.insert(QStringLiteral("action"), QStringLiteral("lstNiveauClasses"));
            levelReply.insert(QStringLiteral("message"), same);
            choose(QStringLiteral("lstNiveauClasses"), each, levelReply);
        }

        Class &entry = m_classes[classId];
        entry.name = level + QLatin1Char(' ') + number;
        entry.establishment = school;
        entry.cycle = cycle;
        entry.level = level;
        entry.subjects.clear();
        for (const QJsonValue &subject :
            QJsonDocument::fromJson(row[QStringLiteral("matiEnsg")].toString().toUtf8())[QStringLiteral("matieres")].toArray())
            entry.subjects.append({ subject[QStringLiteral("idMtr")].toString(), subject[QStringLiteral("nom")].toString(),
                subject[QStringLiteral("coef")].toString().toInt() });
    }
    message.insert(QStringLiteral("classes"), rows);
    reply.insert(QStringLiteral("message"), message);
    m_replies[QStringLiteral("lstClasses")].own = compact(reply);
    return done(QStringLiteral("enrClasse"));
}

// A class leaves the lists; one that has pupils stays, as the school's server keeps them.
Reply DemoState::classDeleted(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("idClasse")).trimmed();
    const auto it = m_classes.constFind(id);
    if (it == m_classes.constEnd())
        return refusal(QStringLiteral("Classe introuvable : aucune n'a l'identifiant « %1 ».").arg(id));
    if (!it->pupils.isEmpty())
        return refusal(QStringLiteral("La classe %1 compte %2 élève(s) : elle ne peut pas être supprimée.")
                           .arg(it->name)
                           .arg(it->pupils.size()));
    const QString level = it->level;
    QJsonObject reply = parsed(m_replies[QStringLiteral("lstClasses")].own);
    QJsonObject message = reply.value(QStringLiteral("message")).toObject();
    QJsonArray rows;
    QJsonArray same;
    for (const QJsonValue &row : message.value(QStringLiteral("classes")).toArray()) {
        if (row[QStringLiteral("idClasse")].toString() == id)
            continue;
        rows.append(row);
        if (row[QStringLiteral("niveau")].toString() == level)
            same.append(row);
    }
    message.insert(QStringLiteral("classes"), rows);
    reply.insert(QStringLiteral("message"), message);
    m_replies[QStringLiteral("lstClasses")].own = compact(reply);
    QJsonObject levelReply = chosen(QStringLiteral("lstNiveauClasses"), level);
    if (!levelReply.isEmpty()) {
        levelReply.insert(QStringLiteral("message"), same);
        choose(QStringLiteral("lstNiveauClasses"), level, levelReply);
    }
    m_classes.remove(id);
    return done(QStringLiteral("rmvClasse"));
}

// --- Subjects ---

// A subject of a cycle, new (no id) or corrected under its id, for the establishments ticked.
// It shows in the subjects page and among the subjects a class of its cycle can be given.
Reply DemoState::subjectRecorded(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("idMatiere")).trimmed();
    const QString name = valueOf(request, QStringLiteral("matiere")).trimmed();
    const QString coef = valueOf(request, QStringLiteral("coef")).trimmed();
    const QString cycle = valueOf(request, QStringLiteral("cycle")).trimmed();
    if (name.isEmpty())
        return refusal(QStringLiteral("Le nom de la matière est obligatoire."));
    static const QRegularExpression positive(QStringLiteral("^[1-9][0-9]?$"));
    if (!positive.match(coef).hasMatch())
        return refusal(QStringLiteral("Coefficient incorrect : « %1 » n'est pas un nombre de 1 à 99.").arg(coef));
    if (!cycles().contains(cycle))
        return refusal(QStringLiteral("Cycle inconnu : « %1 ».").arg(cycle));
    QStringList schools;
    if (!establishmentsSent(valueOf(request, QStringLiteral("ecoles")), schools) || schools.isEmpty())
        return refusal(QStringLiteral("Aucun établissement choisi pour la matière."));
    QHash<QString, QString> names;
    const QJsonObject classes = parsed(m_replies[QStringLiteral("lstClasses")].own);
    for (const QJsonValue &school : classes[QStringLiteral("message")][QStringLiteral("ets")].toArray())
        names.insert(school[QStringLiteral("id")].toString(), school[QStringLiteral("nom")].toString());
    QJsonArray ticked;
    for (const QString &school : schools) {
        if (!m_establishments.contains(school))
            return refusal(QStringLiteral("Établissement introuvable : « %1 ».").arg(school));
        ticked.append(QJsonObject { { QStringLiteral("idEts"), school }, { QStringLiteral("nom"), names.value(school) },
            { QStringLiteral("check"), true } });
    }

    QJsonObject reply = parsed(m_replies[QStringLiteral("lstMatieres")].own);
    QJsonObject message = reply.value(QStringLiteral("message")).toObject();
    QJsonArray lists = message.value(QStringLiteral("matieres")).toArray();
    QStringList ids;
    qsizetype list = -1, at = -1;
    for (qsizetype l = 0; l < lists.size(); ++l) {
        const QJsonArray rows = lists.at(l)[QStringLiteral("lstmatieres")].toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonValue row = rows.at(i);
            ids << row[QStringLiteral("idMatiere_")].toString();
            if (!id.isEmpty() && row[QStringLiteral("idMatiere_")].toString() == id) {
                list = l;
                at = i;
            } else if (row[QStringLiteral("cycle")].toString() == cycle
                && row[QStringLiteral("matiere")].toString().compare(name, Qt::CaseInsensitive) == 0) {
                return refusal(QStringLiteral("La matière « %1 » existe déjà au %2.").arg(name, cycle));
            }
        }
    }
    if (!id.isEmpty() && at < 0)
        return refusal(QStringLiteral("Matière introuvable : aucune n'a l'identifiant « %1 ».").arg(id));
    const QString subjectId = id.isEmpty() ? nextId(QStringLiteral("MTR1009-0825-2531-"), ids) : id;
    QJsonObject row { { QStringLiteral("idMatiere_"), subjectId }, { QStringLiteral("matiere"), name },
        { QStringLiteral("abrt"), valueOf(request, QStringLiteral("abreviation")).trimmed() },
        { QStringLiteral("coef"), coef }, { QStringLiteral("groupe"), valueOf(request, QStringLiteral("groupe")).trimmed() },
        { QStringLiteral("ordre"), valueOf(request, QStringLiteral("numOrdre")).trimmed() },
        { QStringLiteral("ecoles"), ticked }, { QStringLiteral("index"), 0 }, { QStringLiteral("cycle"), cycle } };
    // Out of the list of its old cycle, then in its place or last in the list of its cycle.
    QString oldCycle;
    if (at >= 0) {
        QJsonObject old = lists.at(list).toObject();
        QJsonArray rows = old.value(QStringLiteral("lstmatieres")).toArray();
        oldCycle = old.value(QStringLiteral("cycle")).toString();
        if (oldCycle == cycle) {
            rows.replace(at, row);
        } else {
            rows.removeAt(at);
        }
        old.insert(QStringLiteral("lstmatieres"), rows);
        lists.replace(list, old);
    }
    if (oldCycle != cycle) {
        qsizetype target = -1;
        for (qsizetype l = 0; l < lists.size(); ++l)
            if (lists.at(l)[QStringLiteral("cycle")].toString() == cycle)
                target = l;
        if (target < 0) {
            lists.append(QJsonObject { { QStringLiteral("cycle"), cycle }, { QStringLiteral("lstmatieres"), QJsonArray() } });
            target = lists.size() - 1;
        }
        QJsonObject mine = lists.at(target).toObject();
        QJsonArray rows = mine.value(QStringLiteral("lstmatieres")).toArray();
        rows.append(row);
        mine.insert(QStringLiteral("lstmatieres"), rows);
        lists.replace(target, mine);
    }
    subjectsChanged(reply, message, lists);
    subjectChoices(subjectId, row);
    return done(QStringLiteral("enrMatiere"));
}

// A subject removed from the establishments named (none named: from all of them); it leaves
// the list when no establishment keeps it. One a class is taught stays.
Reply DemoState::subjectDeleted(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("idMatiere")).trimmed();
    QStringList schools;
    establishmentsSent(valueOf(request, QStringLiteral("idEtablissement")), schools);
    QJsonObject reply = parsed(m_replies[QStringLiteral("lstMatieres")].own);
    QJsonObject message = reply.value(QStringLiteral("message")).toObject();
    QJsonArray lists = message.value(QStringLiteral("matieres")).toArray();
    for (qsizetype l = 0; l < lists.size(); ++l) {
        QJsonObject mine = lists.at(l).toObject();
        QJsonArray rows = mine.value(QStringLiteral("lstmatieres")).toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i)[QStringLiteral("idMatiere_")].toString() != id)
                continue;
            QJsonObject row = rows.at(i).toObject();
            QJsonArray kept;
            for (const QJsonValue &school : row.value(QStringLiteral("ecoles")).toArray())
                if (!schools.isEmpty() && !schools.contains(school[QStringLiteral("idEts")].toString()))
                    kept.append(school);
            QStringList classIds = m_classes.keys();
            classIds.sort();
            for (const QString &classId : classIds)
                for (const Class &c = m_classes[classId]; const Subject &subject : c.subjects)
                    if (subject.id == id && std::none_of(kept.begin(), kept.end(), [&c](const QJsonValue &s) {
                            return s[QStringLiteral("idEts")].toString() == c.establishment;
                        }))
                        return refusal(QStringLiteral("La matière « %1 » est enseignée en %2 : elle ne peut pas être supprimée.")
                                           .arg(row[QStringLiteral("matiere")].toString(), c.name));
            if (kept.isEmpty()) {
                rows.removeAt(i);
                subjectChoices(id, QJsonObject());
            } else {
                row.insert(QStringLiteral("ecoles"), kept);
                rows.replace(i, row);
            }
            mine.insert(QStringLiteral("lstmatieres"), rows);
            lists.replace(l, mine);
            subjectsChanged(reply, message, lists);
            return done(QStringLiteral("rmvMatiere"));
        }
    }
    return refusal(QStringLiteral("Matière introuvable : aucune n'a l'identifiant « %1 ».").arg(id));
}

// The subjects page's list, numbered again in each cycle.
void DemoState::subjectsChanged(QJsonObject reply, QJsonObject message, QJsonArray lists)
{
    for (qsizetype l = 0; l < lists.size(); ++l) {
        QJsonObject mine = lists.at(l).toObject();
        QJsonArray rows = mine.value(QStringLiteral("lstmatieres")).toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject row = rows.at(i).toObject();
            row.insert(QStringLiteral("index"), int(i + 1));
            rows.replace(i, row);
        }
        mine.insert(QStringLiteral("lstmatieres"), rows);
        lists.replace(l, mine);
    }
    message.insert(QStringLiteral("matieres"), lists);
    reply.insert(QStringLiteral("message"), message);
    m_replies[QStringLiteral("lstMatieres")].own = compact(reply);
}

// The subjects a class of a cycle can be given: the subject out of the cycle it left, in its
// place or last in its own (`row` empty: gone).
void DemoState::subjectChoices(const QString &id, const QJsonObject &row)
{
    const QString cycle = row.value(QStringLiteral("cycle")).toString();
    const QJsonObject choice { { QStringLiteral("idMatiere"), id }, { QStringLiteral("nom"), row[QStringLiteral("matiere")] },
        { QStringLiteral("coef"), row[QStringLiteral("coef")] } };
    for (const QString &each : cycles()) {
        QJsonObject reply = chosen(QStringLiteral("toutesLesMatieres"), each);
        QJsonArray rows = reply.value(QStringLiteral("message")).toArray();
        qsizetype at = -1;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i)[QStringLiteral("idMatiere")].toString() == id)
                at = i;
        if (each == cycle && at >= 0)
            rows.replace(at, choice);
        else if (each == cycle)
            rows.append(choice);
        else if (at >= 0)
            rows.removeAt(at);
        else
            continue;
        if (reply.isEmpty())
            reply.insert(QStringLiteral("action"), QStringLiteral("toutesLesMatieres"));
        reply.insert(QStringLiteral("message"), rows);
        choose(QStringLiteral("toutesLesMatieres"), each, reply);
    }
}

// --- Account types ---

// The rights of every account type, by its key; each type's rights as the client writes them.
Reply DemoState::accountTypes(const Request &request)
{
    const QJsonDocument config = QJsonDocument::fromJson(valueOf(request, QStringLiteral("config")).toUtf8());
    if (!config.isObject() || config.object().isEmpty())
        return refusal(QStringLiteral("Droits illisibles : le serveur attend les droits de chaque type de compte."));
    QJsonObject reply = parsed(m_replies[QStringLiteral("cfgUsers")].own);
    QJsonArray types = reply.value(QStringLiteral("message")).toArray();
    const QJsonObject sent = config.object();
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        qsizetype at = -1;
        for (qsizetype i = 0; i < types.size(); ++i)
            if (types.at(i)[QStringLiteral("key")].toString() == it.key())
                at = i;
        if (at < 0)
            return refusal(QStringLiteral("Type de compte inconnu : « %1 ».").arg(it.key()));
        if (!it.value().isArray())
            return refusal(QStringLiteral("Droits illisibles pour le type « %1 ».").arg(types.at(at)[QStringLiteral("type")].toString()));
        QJsonObject type = types.at(at).toObject();
        type.insert(QStringLiteral("privilleges"),
            orderedText(QJsonObject { { it.key(), it.value() } },
                { QStringLiteral("label"), QStringLiteral("lecture"), QStringLiteral("ecriture"), QStringLiteral("check") }));
        types.replace(at, type);
    }
    reply.insert(QStringLiteral("message"), types);
    m_replies[QStringLiteral("cfgUsers")].own = compact(reply);
    return done(QStringLiteral("enrTypeCompte"));
}

// --- The fee schedule ---

// Prices of the schedule, one line per level, kind of fee and pupil's status: the schedule's
// list shows them, and a pupil enrolled from then on is charged them.
Reply DemoState::feeSchedule(const Request &request)
{
    static const QHash<QString, QString> keyOf { { QStringLiteral("INSCRIPTION / REINSCRIPTION"), QStringLiteral("inscription") },
        { QStringLiteral("SCOLARITE"), QStringLiteral("scolarite") }, { QStringLiteral("DROIT D'EXAMEN"), QStringLiteral("examen") },
        { QStringLiteral("FRAIS ANNEXES"), QStringLiteral("annexe") }, { QStringLiteral("CANTINE"), QStringLiteral("cantine") },
        { QStringLiteral("TRANSPORT"), QStringLiteral("transport") }, { QStringLiteral("TENUE"), QStringLiteral("tenue") } };
    static const QStringList statuses { QStringLiteral("NON AFFECTE(E)"), QStringLiteral("AFFECTE(E)"),
        QStringLiteral("PRISE EN CHARGE"), QStringLiteral("PENSIONNAIRE"), QStringLiteral("PROMOTION") };
    const QJsonDocument sent = QJsonDocument::fromJson(valueOf(request, QStringLiteral("frais")).toUtf8());
    if (!sent.isArray() || sent.array().isEmpty())
        return refusal(QStringLiteral("Aucun frais à enregistrer."));
    QList<QJsonObject> list = pieces(QStringLiteral("fraisPaiement"));
    const auto empty = [] {
        QJsonArray five;
        for (int i = 0; i < 5; ++i)
            five.append(QJsonObject { { QStringLiteral("prix"), QString() } });
        return five;
    };
    for (const QJsonValue &line : sent.array()) {
        const QString level = line[QStringLiteral("niveau")].toString().trimmed();
        const QString kind = line[QStringLiteral("paiement")].toString();
        const QString status = line[QStringLiteral("statut")].toString();
        QString price = line[QStringLiteral("montant")].toString().trimmed();
        price.remove(u' ');
        if (level.isEmpty())
            return refusal(QStringLiteral("Le niveau est obligatoire."));
        if (!keyOf.contains(kind))
            return refusal(QStringLiteral("Frais inconnus : « %1 ».").arg(kind));
        if (!statuses.contains(status))
            return refusal(QStringLiteral("Statut inconnu : « %1 ».").arg(status));
        qint64 amount = 0;
        if (!price.isEmpty() && !readAmount(price, amount))
            return refusal(QStringLiteral("Montant incorrect : « %1 » n'est pas un nombre entier de francs.")
                               .arg(line[QStringLiteral("montant")].toString()));
        // The level's row, in the piece that holds it; a level met for the first time goes last.
        qsizetype piece = -1, at = -1;
        for (qsizetype p = 0; p < list.size(); ++p) {
            const QJsonArray rows = list.at(p).value(QStringLiteral("message")).toArray();
            for (qsizetype i = 0; i < rows.size(); ++i)
                if (rows.at(i)[QStringLiteral("niveau")].toString() == level) {
                    piece = p;
                    at = i;
                }
        }
        if (at < 0) {
            QJsonObject row { { QStringLiteral("niveau"), level } };
            for (const QString &key : keyOf)
                row.insert(key, empty());
            piece = list.size() - 1;
            QJsonArray rows = list[piece].value(QStringLiteral("message")).toArray();
            rows.append(row);
            at = rows.size() - 1;
            list[piece].insert(QStringLiteral("message"), rows);
        }
        QJsonArray rows = list[piece].value(QStringLiteral("message")).toArray();
        QJsonObject row = rows.at(at).toObject();
        QJsonArray prices = row.value(keyOf.value(kind)).toArray();
        while (prices.size() < statuses.size())
            prices.append(QJsonObject { { QStringLiteral("prix"), QString() } });
        prices.replace(statuses.indexOf(status), QJsonObject { { QStringLiteral("prix"), price } });
        row.insert(keyOf.value(kind), prices);
        rows.replace(at, row);
        list[piece].insert(QStringLiteral("message"), rows);
    }
    // Every line was read before any of them is kept: a refusal leaves the schedule as it was.
    setPieces(QStringLiteral("fraisPaiement"), list);
    for (const QJsonObject &piece : list)
        for (const QJsonValue &level : piece[QStringLiteral("message")].toArray())
            m_schedule.insert(level[QStringLiteral("niveau")].toString(), level.toObject());
    return done(QStringLiteral("enrFraisPaiement"));
}

// --- Teachers ---

namespace {

const QStringList &teachingLevels()
{
    static const QStringList list { QStringLiteral("maternelle"), QStringLiteral("primaire"), QStringLiteral("secondaire"),
        QStringLiteral("superieur") };
    return list;
}

} // namespace

QJsonArray DemoState::teachersOf(const QString &establishment) const
{
    return chosen(QStringLiteral("lstEnseignants"), establishment).value(QStringLiteral("listESG")).toArray();
}

// An establishment's teachers, chosen by its id; the first one's are also the list's own.
void DemoState::teachersChanged(const QString &establishment, const QJsonArray &rows)
{
    QJsonObject reply = chosen(QStringLiteral("lstEnseignants"), establishment);
    if (reply.isEmpty())
        reply.insert(QStringLiteral("action"), QStringLiteral("lstEnseignants"));
    reply.insert(QStringLiteral("listESG"), rows);
    choose(QStringLiteral("lstEnseignants"), establishment, reply);
    if (establishment == m_firstEstablishment)
        m_replies[QStringLiteral("lstEnseignants")].own = compact(reply);
}

// A teacher, new (no id) or corrected under his id: he shows in the teachers list of each
// establishment ticked (and leaves the others'), and his record opens as saved.
Reply DemoState::teacherRecorded(const Request &request)
{
    const auto field = [&request](const char *name) { return valueOf(request, QLatin1String(name)).trimmed(); };
    const QString id = field("id");
    const QString surname = field("nom");
    const QString names = field("prenoms");
    const QString number = field("matricule");
    if (surname.isEmpty() || names.isEmpty())
        return refusal(QStringLiteral("Le nom et les prénoms de l'enseignant sont obligatoires."));
    for (const char *day : { "date_naiss", "date_embauche", "date_depart" })
        if (!field(day).isEmpty() && !QDate::fromString(field(day), QStringLiteral("yyyy-MM-dd")).isValid())
            return refusal(QStringLiteral("Date incorrecte : « %1 » n'est pas un jour (aaaa-mm-jj).").arg(field(day)));
    QStringList schools;
    if (!establishmentsSent(valueOf(request, QStringLiteral("ecoles")), schools) || schools.isEmpty())
        return refusal(QStringLiteral("Aucun établissement choisi pour l'enseignant."));
    QHash<QString, QString> names_;
    const QJsonObject classes = parsed(m_replies[QStringLiteral("lstClasses")].own);
    for (const QJsonValue &school : classes[QStringLiteral("message")][QStringLiteral("ets")].toArray())
        names_.insert(school[QStringLiteral("id")].toString(), school[QStringLiteral("nom")].toString());
    QJsonArray ecoles;
    for (const QString &school : schools) {
        if (!m_establishments.contains(school))
            return refusal(QStringLiteral("Établissement introuvable : « %1 ».").arg(school));
        ecoles.append(QJsonObject { { QStringLiteral("idEts"), school }, { QStringLiteral("nom"), names_.value(school) } });
    }
    QStringList ids;
    bool known = false;
    for (const QString &school : m_establishments.keys())
        for (const QJsonValue &row : teachersOf(school)) {
            const QString each = row[QStringLiteral("idEnseignant")].toString();
            ids << each;
            known = known || each == id;
            if (each != id && !number.isEmpty() && row[QStringLiteral("matricule")].toString() == number)
                return refusal(QStringLiteral("Le matricule %1 est déjà celui de %2.").arg(number, row[QStringLiteral("libelle")].toString()));
        }
    if (!id.isEmpty() && !known)
        return refusal(QStringLiteral("Enseignant introuvable : aucun n'a l'identifiant « %1 ».").arg(id));
    const QString teacherId = id.isEmpty() ? nextId(QStringLiteral("ESG0309-0825-2514-"), ids) : id;
    const QJsonObject before = chosen(QStringLiteral("getEnseignant"), teacherId).value(QStringLiteral("message")).toObject();

    // The photo: a file chosen now, or the one he had, named back; a name left empty removes it.
    QString photo;
    bool sent = false;
    for (const Part &part : request.parts)
        if (part.name == QLatin1String("photo") && part.isFile()) {
            photo = keepFile(QStringLiteral("enseignants"), part);
            sent = true;
        }
    if (!sent) {
        const QString named = field("photo");
        const QString had = before.value(QStringLiteral("photo")).toString();
        photo = !named.isEmpty() && had.section(u'/', -1) == named.section(u'/', -1) ? had : QString();
    }

    const QString state = field("etat").isEmpty() ? QStringLiteral("ACTIF") : field("etat");
    QJsonObject row { { QStringLiteral("idEnseignant"), teacherId }, { QStringLiteral("nom"), surname },
        { QStringLiteral("prenoms"), names }, { QStringLiteral("matricule"), number }, { QStringLiteral("statut"), field("statut") },
        { QStringLiteral("etat"), state }, { QStringLiteral("pp"), false }, { QStringLiteral("check"), false },
        { QStringLiteral("libelle"), surname + QLatin1Char(' ') + names } };
    QJsonObject record { { QStringLiteral("idEnseignant"), teacherId }, { QStringLiteral("photo"), photo } };
    for (const char *name : { "matricule", "nom", "prenoms", "date_naiss", "lieu_naiss", "nationalite", "piece", "tel",
             "dernier_diplome", "diplome_pedagogique", "num_autorisation", "statut", "type_contrat", "date_embauche",
             "date_depart", "info_supp" })
        record.insert(QLatin1String(name), field(name));
    record.insert(QStringLiteral("ecoles_enseignes"), field("ecoles_enseignees"));
    record.insert(QStringLiteral("etat"), state);
    for (const QString &level : teachingLevels()) {
        const bool taught = valueOf(request, level) == QLatin1String("true");
        row.insert(level, taught);
        record.insert(level, taught);
    }
    record.insert(QStringLiteral("ecoles"), ecoles);
    record.insert(QStringLiteral("documents"), before.value(QStringLiteral("documents")).toArray());
    choose(QStringLiteral("getEnseignant"), teacherId,
        { { QStringLiteral("action"), QStringLiteral("getEnseignant") }, { QStringLiteral("message"), record } });

    for (const QString &school : m_establishments.keys()) {
        QJsonArray rows = teachersOf(school);
        qsizetype at = -1;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i)[QStringLiteral("idEnseignant")].toString() == teacherId)
                at = i;
        if (schools.contains(school)) {
            if (at >= 0) {
                QJsonObject kept = row;
                kept.insert(QStringLiteral("pp"), rows.at(at)[QStringLiteral("pp")]);
                rows.replace(at, kept);
            } else {
                rows.append(row);
            }
        } else if (at >= 0) {
            rows.removeAt(at);
        } else {
            continue;
        }
        teachersChanged(school, rows);
    }
    return done(QStringLiteral("enrEnseignant"));
}

// A teacher leaves the lists; one who still teaches a class stays.
Reply DemoState::teacherDeleted(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("idEnseignants")).trimmed();
    QString name;
    for (const QString &school : m_establishments.keys())
        for (const QJsonValue &row : teachersOf(school))
            if (row[QStringLiteral("idEnseignant")].toString() == id)
                name = row[QStringLiteral("libelle")].toString();
    if (name.isEmpty())
        return refusal(QStringLiteral("Enseignant introuvable : aucun n'a l'identifiant « %1 ».").arg(id));
    QStringList teaching;
    for (const QJsonValue &c : parsed(m_replies[QStringLiteral("lstClasses")].own)[QStringLiteral("message")][QStringLiteral("classes")].toArray())
        for (const QJsonValue &subject :
            QJsonDocument::fromJson(c[QStringLiteral("matiEnsg")].toString().toUtf8())[QStringLiteral("matieres")].toArray())
            if (subject[QStringLiteral("idEsg")].toString() == id)
                teaching << c[QStringLiteral("niveau")].toString() + QLatin1Char(' ') + c[QStringLiteral("numero")].toString();
    teaching.removeDuplicates();
    if (!teaching.isEmpty())
        return refusal(QStringLiteral("%1 enseigne en %2 : il ne peut pas être supprimé.").arg(name, teaching.join(QStringLiteral(", "))));
    for (const QString &school : m_establishments.keys()) {
        QJsonArray rows = teachersOf(school);
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i)[QStringLiteral("idEnseignant")].toString() == id) {
                rows.removeAt(i);
                teachersChanged(school, rows);
                break;
            }
    }
    m_replies[QStringLiteral("getEnseignant")].chosen.remove(id);
    return done(QStringLiteral("rmvEnseignant"));
}

// --- Establishments ---

// An establishment's record corrected: its record opens as saved, and its name, acronym,
// slogan and logo show in the list of establishments. A new establishment (an id the demo does
// not know) is not kept, its staff, classes and year would have to be made up: the demo says so.
Reply DemoState::schoolRecorded(const Request &request)
{
    const auto field = [&request](const QString &name) { return valueOf(request, name).trimmed(); };
    const QString id = field(QStringLiteral("id"));
    const QString name = field(QStringLiteral("nomEts"));
    const QString sigle = field(QStringLiteral("sigle"));
    if (name.isEmpty() || sigle.isEmpty())
        return refusal(QStringLiteral("Le nom et le sigle de l'établissement sont obligatoires."));
    if (id.isEmpty())
        return refusal(QStringLiteral("L'établissement n'a pas d'identifiant."));
    // The form names a new establishment by an id of its own making.
    if (!m_establishments.contains(id))
        return refusal(QStringLiteral("La démonstration ne crée pas d'établissement : seuls ceux qu'elle a peuvent être modifiés."));
    const QJsonDocument contacts = QJsonDocument::fromJson(field(QStringLiteral("contacts")).toUtf8());
    if (!field(QStringLiteral("contacts")).isEmpty() && !contacts.isArray())
        return refusal(QStringLiteral("Contacts illisibles."));
    for (const QString &day : { QStringLiteral("dateAutorisationCreation"), QStringLiteral("dateAutorisationOuverture"),
             QStringLiteral("dateAutorisationExtention") })
        if (!field(day).isEmpty() && !QDate::fromString(field(day), QStringLiteral("yyyy-MM-dd")).isValid())
            return refusal(QStringLiteral("Date incorrecte : « %1 » n'est pas un jour (aaaa-mm-jj).").arg(field(day)));

    QJsonObject reply = chosen(QStringLiteral("getEcole"), id);
    if (reply.isEmpty())
        reply = { { QStringLiteral("action"), QStringLiteral("getEcole") } };
    QJsonObject record = reply.value(QStringLiteral("message")).toObject();
    static const QList<QPair<QString, QString>> named { { QStringLiteral("nom"), QStringLiteral("nomEts") },
        { QStringLiteral("sigle"), QStringLiteral("sigle") }, { QStringLiteral("slogan"), QStringLiteral("slogan") },
        { QStringLiteral("drenet"), QStringLiteral("drenet") }, { QStringLiteral("ddnet"), QStringLiteral("ddnet") },
        { QStringLiteral("sous_prefecture"), QStringLiteral("sous-prefecture") },
        { QStringLiteral("nbr_classe_autorisee"), QStringLiteral("nbrClassesAutorisees") },
        { QStringLiteral("nbr_classe_enfonction"), QStringLiteral("nbrClassesEnFonction") },
        { QStringLiteral("nbr_classe_fermee"), QStringLiteral("nbrClassesFermees") }, { QStringLiteral("email"), QStringLiteral("email") },
        { QStringLiteral("adresse_postale"), QStringLiteral("boite-postale") }, { QStringLiteral("siteWeb"), QStringLiteral("siteweb") },
        { QStringLiteral("ville"), QStringLiteral("ville") }, { QStringLiteral("situation_geo"), QStringLiteral("situationgeo") },
        { QStringLiteral("iep"), QStringLiteral("iep") },
        { QStringLiteral("num_autorisation_creation"), QStringLiteral("numAutorisationCreation") },
        { QStringLiteral("date_autorisation_creation"), QStringLiteral("dateAutorisationCreation") },
        { QStringLiteral("num_autorisation_ouverture"), QStringLiteral("numAutorisationOuverture") },
        { QStringLiteral("date_autorisation_ouverture"), QStringLiteral("dateAutorisationOuverture") },
        { QStringLiteral("num_autorisation_extension"), QStringLiteral("numAutorisationExtention") },
        { QStringLiteral("date_autorisation_extension"), QStringLiteral("dateAutorisationExtention") },
        { QStringLiteral("fondateur"), QStringLiteral("nomFondateur") },
        { QStringLiteral("contact_fondateur"), QStringLiteral("contactsFondateur") },
        { QStringLiteral("email_fondateur"), QStringLiteral("emailFondateur") }, { QStringLiteral("acd"), QStringLiteral("acd") },
        { QStringLiteral("code_etablissement"), QStringLiteral("code_etablissement") }, { QStringLiteral("genre"), QStringLiteral("genre") },
        { QStringLiteral("presentation"), QStringLiteral("presentation") } };
    for (const auto &[key, sent] : named)
        record.insert(key, field(sent));
    record.insert(QStringLiteral("id_etablissement"), id);
    if (contacts.isArray())
        record.insert(QStringLiteral("tel"), contacts.array());
    // The pictures: a file chosen now replaces the one it had.
    for (const QString &picture : { QStringLiteral("logo"), QStringLiteral("signature"), QStringLiteral("couverture") })
        for (const Part &part : request.parts)
            if (part.name == picture && part.isFile())
                record.insert(picture, keepFile(QStringLiteral("etablissements"), part));
    reply.insert(QStringLiteral("message"), record);
    choose(QStringLiteral("getEcole"), id, reply);
    if (id == m_firstEstablishment)
        m_replies[QStringLiteral("getEcole")].own = compact(reply);

    QJsonObject list = parsed(m_replies[QStringLiteral("maLstEcole")].own);
    QJsonArray rows = list.value(QStringLiteral("message")).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i)[QStringLiteral("id")].toString() == id) {
            QJsonObject row = rows.at(i).toObject();
            row.insert(QStringLiteral("nom"), name);
            row.insert(QStringLiteral("sigle"), sigle);
            row.insert(QStringLiteral("slogan"), field(QStringLiteral("slogan")));
            row.insert(QStringLiteral("logo"), record.value(QStringLiteral("logo")));
            rows.replace(i, row);
        }
    list.insert(QStringLiteral("message"), rows);
    m_replies[QStringLiteral("maLstEcole")].own = compact(list);
    m_establishments[id].sigle = sigle;
    return done(QStringLiteral("enrEcole"));
}

} // namespace fake
