/*
 * Records changes to the demo school's configuration and keeps the replies that depend on it
 * consistent. Each road checks its request, edits a parsed copy of the list it concerns, stores
 * the copy back, and updates the members that mirror it, such as m_classes, m_establishments and
 * m_schedule. Class, subject and teacher changes end with configListsChanged, which rebuilds the
 * work areas' lists from the stored ones, so it must run after they are written. Saved school
 * years are also held in m_years, from which withYears completes a login.
 */
#include "democonfig.h"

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

// The cycles a class or a subject may belong to. The names are compared exactly, and
// subjectChoices keeps one list for each of them.
const QStringList &cycles()
{
    static const QStringList list { QStringLiteral("MATERNELLE"), QStringLiteral("PRIMAIRE"),
        QStringLiteral("SECONDAIRE"), QStringLiteral("SUPERIEUR") };
    return list;
}

// The next id of a numbered family ("CLS0109-0825-2500-" then three digits or more).
QString nextId(const QString &prefix, const QStringList &taken)
{
    // The prefix is escaped and the pattern is anchored at both ends, so ids of another family do
    // not count.
    const QRegularExpression numbered(QLatin1Char('^') + QRegularExpression::escape(prefix) + QStringLiteral("(\\d+)$"));
    int last = 0;
    for (const QString &id : taken) {
        const auto match = numbered.match(id);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    // One past the highest number, with gaps left alone: 001 and 003 give 004. Three digits are a
    // minimum, so 999 is followed by 1000.
    return prefix + QStringLiteral("%1").arg(last + 1, 3, 10, QLatin1Char('0'));
}

// A list of establishment ids sent as JSON: plain ids, or objects naming theirs under `idEts`.
bool establishmentsSent(const QString &text, QStringList &ids)
{
    // Answers false, with ids untouched, when the text is not a JSON array. An empty array is
    // accepted, so callers that need an establishment also test for an empty list.
    const QJsonDocument sent = QJsonDocument::fromJson(text.toUtf8());
    if (!sent.isArray())
        return false;
    for (const QJsonValue &one : sent.array())
        ids << (one.isObject() ? one[QStringLiteral("idEts")].toString() : one.toString());
    // An establishment sent twice would otherwise get two classes, or two lines in a record.
    ids.removeDuplicates();
    return true;
}

// The menu of school years with this one first: in place of the year of the same id, or added.
QJsonArray withYear(QJsonArray menu, const QJsonObject &year)
{
    // The menu keeps three fields of the year; its first and last days are left out.
    const QJsonObject entry { { QStringLiteral("id"), year.value(QStringLiteral("id")) },
        { QStringLiteral("periode"), year.value(QStringLiteral("periode")) },
        { QStringLiteral("decoupage"), year.value(QStringLiteral("decoupage")) } };
    // Walked from the end, so that a removal does not shift the entries still to be looked at.
    for (qsizetype i = menu.size() - 1; i >= 0; --i)
        if (menu.at(i)[QStringLiteral("id")] == year.value(QStringLiteral("id")))
            menu.removeAt(i);
    menu.prepend(entry);
    return menu;
}

// Text that is not a JSON object gives an empty object, so callers read missing fields and get no
// error.
QJsonObject parsed(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// An object as the client's JSON.stringify writes it: the keys in the order they were met.
QString orderedText(const QJsonValue &value, const QStringList &order)
{
    // QJsonObject hands out its keys sorted, so the text is put together by hand to keep the order
    // given. Arrays and objects recurse with the same order.
    if (value.isArray()) {
        QStringList items;
        for (const QJsonValue &item : value.toArray())
            items << orderedText(item, order);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // A document holds an array or an object, so a plain value is wrapped in an array and the
    // brackets are cut off again: true becomes "[true]", then "true".
    if (!value.isObject())
        return QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    const QJsonObject object = value.toObject();
    QStringList keys;
    for (const QString &key : order)
        if (object.contains(key))
            keys << key;
    // Keys the order does not name follow the others, so none is lost.
    for (const QString &key : object.keys())
        if (!keys.contains(key))
            keys << key;
    QStringList members;
    for (const QString &key : keys)
        members << jsonText(key) + QLatin1Char(':') + orderedText(object.value(key), order);
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

// The school as the folder describes it: its establishments and their years, its classes with
// the subjects each teaches (named as the subjects' list names them), and the fee schedule.
DemoConfig::DemoConfig(DemoReplies &replies)
    : m_replies(replies)
{
    // A folder that could not be read leaves the members empty.
    if (!m_replies.isValid())
        return;
    for (const QJsonValue &school :
        m_replies.folderFile(QStringLiteral("maLstEcole.json"))[QStringLiteral("message")].toArray()) {
        const QJsonObject year = school[QStringLiteral("annescolaire")].toObject();
        const QString id = school[QStringLiteral("id")].toString();
        // The year's two ends and the sigle are kept as text; the periods are filled in below as
        // dates. A period whose date does not read as ISO holds an invalid date.
        Establishment entry { school[QStringLiteral("sigle")].toString(), year[QStringLiteral("debut")].toString(),
            year[QStringLiteral("fin")].toString(), {} };
        for (const QJsonValue &period : year[QStringLiteral("decoupage")].toArray())
            entry.periods.append({ QDate::fromString(period[QStringLiteral("debut")].toString(), Qt::ISODate),
                QDate::fromString(period[QStringLiteral("fin")].toString(), Qt::ISODate) });
        m_establishments.insert(id, entry);
        // The first establishment is the first one in the file. Its teachers and its record also
        // serve as the own replies of their lists.
        if (m_firstEstablishment.isEmpty())
            m_firstEstablishment = id;
    }
    // Gathered before the classes, which name their subjects by id.
    QHash<QString, QString> subjectNames;
    for (const QJsonValue &cycle :
        m_replies.folderFile(QStringLiteral("lstMatieres.json"))[QStringLiteral("message")][QStringLiteral("matieres")]
            .toArray())
        for (const QJsonValue &subject : cycle[QStringLiteral("lstmatieres")].toArray())
            subjectNames.insert(subject[QStringLiteral("idMatiere_")].toString(),
                subject[QStringLiteral("matiere")].toString());
    for (const QJsonValue &c :
        m_replies.folderFile(QStringLiteral("lstClasses.json"))[QStringLiteral("message")][QStringLiteral("classes")]
            .toArray()) {
        Class entry { c[QStringLiteral("niveau")].toString() + QLatin1Char(' ')
                + c[QStringLiteral("numero")].toString(),
            c[QStringLiteral("idEtablissement")].toString(), c[QStringLiteral("cycle")].toString(),
            c[QStringLiteral("niveau")].toString(), {} };
        // "matiEnsg" is a string that itself holds JSON text, so it is parsed a second time. Empty
        // or unreadable text gives no subjects.
        const QJsonArray taught = QJsonDocument::fromJson(
            c[QStringLiteral("matiEnsg")].toString().toUtf8())[QStringLiteral("matieres")]
                                      .toArray();
        for (const QJsonValue &subject : taught) {
            const QString id = subject[QStringLiteral("idMtr")].toString();
            // The subjects' list has the last word on a name; the name written in the class serves
            // only when the list does not know the id.
            entry.subjects.append({ id, subjectNames.value(id, subject[QStringLiteral("nom")].toString()),
                subject[QStringLiteral("coef")].toString().toInt() });
        }
        m_classes.insert(c[QStringLiteral("idClasse")].toString(), entry);
    }
    // Later steps look up establishments and classes, so a folder that gives none is marked as
    // failed.
    if (m_establishments.isEmpty() || m_classes.isEmpty())
        m_replies.fail(QStringLiteral("%1 names no establishment, class or pupil").arg(m_replies.folder()));

    // The schedule by level, from all its pieces. A level met twice keeps the later row.
    for (const QJsonObject &piece : m_replies.pieces(QStringLiteral("fraisPaiement")))
        for (const QJsonValue &level : piece[QStringLiteral("message")].toArray())
            m_schedule.insert(level[QStringLiteral("niveau")].toString(), level.toObject());

    // Which reply of each list the folder also serves as the list's own.
    for (const QString &list : { QStringLiteral("appEducateurClasses"), QStringLiteral("appComptabiliteClasses"),
             QStringLiteral("appEnseignantClasses"), QStringLiteral("appEducateurMatieres"),
             QStringLiteral("appEducateurEnseignants") }) {
        // The list's own reply is compared with its keyed ones, and the key of an equal one is
        // remembered. configListsChanged uses it to renew the own reply together with the keyed
        // ones; a list without a match keeps its own reply.
        const QJsonObject own = QJsonDocument::fromJson(m_replies[list].own).object();
        for (auto it = m_replies[list].chosen.cbegin(); it != m_replies[list].chosen.cend(); ++it)
            if (*it == own)
                m_ownKey.insert(list, it.key());
    }
}


// --- Classes ---

// A class, new (no id: one per establishment ticked) or corrected under its id. It shows in the
// classes page and in the list of its level; a new one is a class pupils can be enrolled in.
Reply DemoConfig::classRecorded(const Request &request)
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
    // Up to four digits. An empty capacity passes too, as the field may be left out.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,4}$"));
    if (!digits.match(capacity).hasMatch())
        return refusal(QStringLiteral("Capacité incorrecte : « %1 » n'est pas un nombre d'élèves.").arg(capacity));
    const QJsonDocument subjects = QJsonDocument::fromJson(taught.toUtf8());
    // The text is stored as it was sent and parsed again by the other methods here, so it must
    // hold a "matieres" array or be empty.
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
    // A corrected class keeps its id, and an id stands for one row, so it cannot be spread over
    // several establishments.
    if (!id.isEmpty() && schools.size() != 1)
        return refusal(QStringLiteral("Une classe enregistrée appartient à un seul établissement."));

    // From here on a parsed copy is edited. It replaces the stored list near the end, so the
    // refusal for a duplicate below still leaves the list as it was.
    QJsonObject reply = parsed(m_replies[QStringLiteral("lstClasses")].own);
    QJsonObject message = reply.value(QStringLiteral("message")).toObject();
    QJsonArray rows = message.value(QStringLiteral("classes")).toArray();
    // The names of the establishments come from the "ets" part of the same reply.
    QHash<QString, QString> names;
    for (const QJsonValue &school : message.value(QStringLiteral("ets")).toArray())
        names.insert(school[QStringLiteral("id")].toString(), school[QStringLiteral("nom")].toString());
    QStringList ids;
    for (const QJsonValue &row : rows) {
        ids << row[QStringLiteral("idClasse")].toString();
        // Level and number must be unique within an establishment. The class being corrected is
        // left out of the comparison, else saving it unchanged would be refused.
        if (row[QStringLiteral("idClasse")].toString() != id && schools.contains(row[QStringLiteral("idEtablissement")].toString())
            && row[QStringLiteral("niveau")].toString() == level && row[QStringLiteral("numero")].toString() == number)
            return refusal(QStringLiteral("La classe %1 %2 existe déjà dans l'établissement %3.")
                               .arg(level, number, names.value(row[QStringLiteral("idEtablissement")].toString())));
    }
    // A class saved without subjects still gets both arrays, the shape configListsChanged reads.
    const QString emptyTaught = QStringLiteral("{\"matieres\":[],\"enseignants\":[]}");
    for (const QString &school : schools) {
        // The id just given joins ids, so a class ticked for two establishments gets two numbers:
        // after 012 come 013 and 014.
        const QString classId = id.isEmpty() ? nextId(QStringLiteral("CLS0109-0825-2500-"), ids) : id;
        ids << classId;
        const QJsonObject row { { QStringLiteral("idClasse"), classId }, { QStringLiteral("niveau"), level },
            { QStringLiteral("numero"), number }, { QStringLiteral("cycle"), cycle },
            { QStringLiteral("capacite"), capacity }, { QStringLiteral("idEtablissement"), school },
            { QStringLiteral("nomEtablissement"), names.value(school) },
            { QStringLiteral("matiEnsg"), taught.isEmpty() ? emptyTaught : taught } };
        // Stays empty for a new class, which makes the loop over the levels below skip it.
        QString oldLevel;
        qsizetype at = -1;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i)[QStringLiteral("idClasse")].toString() == classId)
                at = i;
        if (at >= 0) {
            oldLevel = rows.at(at)[QStringLiteral("niveau")].toString();
            rows.replace(at, row);
        } else {
            // With its establishment's classes: the page starts a band at each change of school.
            qsizetype after = rows.size();
            // Finds the place just after the last class of the establishment. With none there yet,
            // the row goes to the end of the list.
            for (qsizetype i = 0; i < rows.size(); ++i)
                if (rows.at(i)[QStringLiteral("idEtablissement")].toString() == school)
                    after = i + 1;
            rows.insert(after, row);
        }
        // The list of its level: out of the old one, into the new one.
        for (const QString &each : { oldLevel, level }) {
            if (each.isEmpty())
                continue;
            // The level's list is filtered again from all the rows, which by now hold the new one.
            // Moving a class from one level to another thus drops it from the first list and adds
            // it to the second without a search in either.
            QJsonArray same;
            for (const QJsonValue &r : rows)
                if (r[QStringLiteral("niveau")].toString() == each)
                    same.append(r);
            QJsonObject levelReply = m_replies.chosen(QStringLiteral("lstNiveauClasses"), each);
            // A level met for the first time has no reply yet, so one is started with its action.
            if (levelReply.isEmpty())
                levelReply.insert(QStringLiteral("action"), QStringLiteral("lstNiveauClasses"));
            levelReply.insert(QStringLiteral("message"), same);
            m_replies.choose(QStringLiteral("lstNiveauClasses"), each, levelReply);
        }

        // The brackets create the entry of a new class and find that of an old one; each field is
        // then set, so nothing of the former state remains.
        Class &entry = m_classes[classId];
        entry.name = level + QLatin1Char(' ') + number;
        entry.establishment = school;
        entry.cycle = cycle;
        entry.level = level;
        // The subjects would otherwise pile up at each save.
        entry.subjects.clear();
        for (const QJsonValue &subject :
            QJsonDocument::fromJson(row[QStringLiteral("matiEnsg")].toString().toUtf8())[QStringLiteral("matieres")].toArray())
            entry.subjects.append({ subject[QStringLiteral("idMtr")].toString(), subject[QStringLiteral("nom")].toString(),
                subject[QStringLiteral("coef")].toString().toInt() });
    }
    message.insert(QStringLiteral("classes"), rows);
    reply.insert(QStringLiteral("message"), message);
    // configListsChanged reads this list back from the replies, so it has to be stored first.
    m_replies[QStringLiteral("lstClasses")].own = compact(reply);
    configListsChanged();
    return m_replies.done(QStringLiteral("enrClasse"));
}

// A class leaves the lists; one that has pupils stays, as the school's server keeps them.
Reply DemoConfig::classDeleted(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("idClasse")).trimmed();
    const auto it = m_classes.constFind(id);
    if (it == m_classes.constEnd())
        return refusal(QStringLiteral("Classe introuvable : aucune n'a l'identifiant « %1 ».").arg(id));
    // Its pupils are those its roster lists, which follows every pupil enrolled or deleted.
    qsizetype pupils = 0;
    // The keys of this list are JSON texts that name the class among other things, so each key is
    // parsed and the sizes of all matching rosters are added up.
    const DemoReplies::Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    for (auto roster = rosters.chosen.cbegin(); roster != rosters.chosen.cend(); ++roster)
        if (QJsonDocument::fromJson(roster.key().toUtf8())[QStringLiteral("idclasse")].toString() == id)
            pupils += roster->value(QStringLiteral("message")).toArray().size();
    if (pupils > 0)
        return refusal(QStringLiteral("La classe %1 compte %2 élève(s) : elle ne peut pas être supprimée.")
                           .arg(it->name)
                           .arg(pupils));
    // Copied now, because the iterator and what it points to are gone once the class is removed
    // from m_classes.
    const QString level = it->level;
    QJsonObject reply = parsed(m_replies[QStringLiteral("lstClasses")].own);
    QJsonObject message = reply.value(QStringLiteral("message")).toObject();
    QJsonArray rows;
    // The classes left in the same level, gathered in the same pass to refresh the list of that
    // level.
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
    QJsonObject levelReply = m_replies.chosen(QStringLiteral("lstNiveauClasses"), level);
    // A level without a reply of its own needs none now. One that has a reply keeps it, with an
    // empty list if this was its last class.
    if (!levelReply.isEmpty()) {
        levelReply.insert(QStringLiteral("message"), same);
        m_replies.choose(QStringLiteral("lstNiveauClasses"), level, levelReply);
    }
    // Removed only after the last use of the iterator.
    m_classes.remove(id);
    configListsChanged();
    return m_replies.done(QStringLiteral("rmvClasse"));
}

// --- Subjects ---

// A subject of a cycle, new (no id, or one the demo has never seen) or corrected under its id, for the establishments ticked.
// It shows in the subjects page and among the subjects a class of its cycle can be given.
Reply DemoConfig::subjectRecorded(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("idMatiere")).trimmed();
    const QString name = valueOf(request, QStringLiteral("matiere")).trimmed();
    // The form asks only for the name and the abbreviation: a subject saved without a
    // coefficient counts once, as « Nouveau » offers it.
    QString coef = valueOf(request, QStringLiteral("coef")).trimmed();
    if (coef.isEmpty())
        coef = QStringLiteral("1");
    const QString cycle = valueOf(request, QStringLiteral("cycle")).trimmed();
    if (name.isEmpty())
        return refusal(QStringLiteral("Le nom de la matière est obligatoire."));
    // One or two digits without a leading zero: "1" and "99" pass, "0", "05" and "100" do not.
    static const QRegularExpression positive(QStringLiteral("^[1-9][0-9]?$"));
    if (!positive.match(coef).hasMatch())
        return refusal(QStringLiteral("Coefficient incorrect : « %1 » n'est pas un nombre de 1 à 99.").arg(coef));
    if (!cycles().contains(cycle))
        return refusal(QStringLiteral("Cycle inconnu : « %1 ».").arg(cycle));
    QStringList schools;
    if (!establishmentsSent(valueOf(request, QStringLiteral("ecoles")), schools) || schools.isEmpty())
        return refusal(QStringLiteral("Aucun établissement choisi pour la matière."));
    // The subjects' reply is not asked for the establishments' names; they come from the classes'
    // reply.
    QHash<QString, QString> names;
    const QJsonObject classes = parsed(m_replies[QStringLiteral("lstClasses")].own);
    for (const QJsonValue &school : classes[QStringLiteral("message")][QStringLiteral("ets")].toArray())
        names.insert(school[QStringLiteral("id")].toString(), school[QStringLiteral("nom")].toString());
    // Each establishment ticked, in the form the subjects page reads. subjectDeleted later takes
    // entries out of this array.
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
    // The cycle's list and the row in it where the subject now stands; both stay -1 when its id is
    // not found.
    qsizetype list = -1, at = -1;
    for (qsizetype l = 0; l < lists.size(); ++l) {
        const QJsonArray rows = lists.at(l)[QStringLiteral("lstmatieres")].toArray();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonValue row = rows.at(i);
            ids << row[QStringLiteral("idMatiere_")].toString();
            // The subject's own row gives its position and is not compared by name, so that it can
            // be saved under the name it has. Any other row of the cycle with that name is a
            // duplicate, whatever the case: "anglais" equals "ANGLAIS".
            if (!id.isEmpty() && row[QStringLiteral("idMatiere_")].toString() == id) {
                list = l;
                at = i;
            } else if (row[QStringLiteral("cycle")].toString() == cycle
                && row[QStringLiteral("matiere")].toString().compare(name, Qt::CaseInsensitive) == 0) {
                return refusal(QStringLiteral("La matière « %1 » existe déjà au %2.").arg(name, cycle));
            }
        }
    }
    // An id the demo has never seen is a new subject: the page gives one to each subject it opens.
    const QString subjectId = id.isEmpty() ? nextId(QStringLiteral("MTR1009-0825-2531-"), ids) : id;
    // The index is a placeholder: subjectsChanged numbers the rows once the place of this one is
    // settled.
    QJsonObject row { { QStringLiteral("idMatiere_"), subjectId }, { QStringLiteral("matiere"), name },
        { QStringLiteral("abrt"), valueOf(request, QStringLiteral("abreviation")).trimmed() },
        { QStringLiteral("coef"), coef }, { QStringLiteral("groupe"), valueOf(request, QStringLiteral("groupe")).trimmed() },
        { QStringLiteral("ordre"), valueOf(request, QStringLiteral("numOrdre")).trimmed() },
        { QStringLiteral("ecoles"), ticked }, { QStringLiteral("index"), 0 }, { QStringLiteral("cycle"), cycle } };
    // Out of the list of its old cycle, then in its place or last in the list of its cycle.
    QString oldCycle;
    // Within the same cycle the row is replaced where it stands, so the order of the list holds. A
    // change of cycle takes it out here, and the next block adds it elsewhere.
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
    // A new subject also comes through here: its old cycle is empty, which differs from the cycle
    // checked above.
    if (oldCycle != cycle) {
        qsizetype target = -1;
        for (qsizetype l = 0; l < lists.size(); ++l)
            if (lists.at(l)[QStringLiteral("cycle")].toString() == cycle)
                target = l;
        // A cycle that had no subject yet gets its list now, at the end.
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
    // Both steps must come before configListsChanged, which takes the subjects' names from the
    // list stored here.
    subjectsChanged(reply, message, lists);
    subjectChoices(subjectId, row);
    configListsChanged();
    return m_replies.done(QStringLiteral("enrMatiere"));
}

// A subject removed from the establishments named (none named: from all of them); it leaves
// the list when no establishment keeps it. One a class is taught stays.
Reply DemoConfig::subjectDeleted(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("idMatiere")).trimmed();
    QStringList schools;
    // With no list sent, schools stays empty, which the filter below reads as all the
    // establishments.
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
            // The establishments that keep the subject. With A and B recorded and A named, B
            // stays; with none named, nothing is kept.
            QJsonArray kept;
            for (const QJsonValue &school : row.value(QStringLiteral("ecoles")).toArray())
                if (!schools.isEmpty() && !schools.contains(school[QStringLiteral("idEts")].toString()))
                    kept.append(school);
            // Sorted, so that the class named in a refusal is the one with the lowest id among
            // those that block the removal.
            QStringList classIds = m_classes.keys();
            classIds.sort();
            // A class blocks the removal only if its own establishment would lose the subject.
            // Taught in a class of B, a subject can still be removed from A.
            for (const QString &classId : classIds)
                for (const Class &c = m_classes[classId]; const Subject &subject : c.subjects)
                    if (subject.id == id && std::none_of(kept.begin(), kept.end(), [&c](const QJsonValue &s) {
                            return s[QStringLiteral("idEts")].toString() == c.establishment;
                        }))
                        return refusal(QStringLiteral("La matière « %1 » est enseignée en %2 : elle ne peut pas être supprimée.")
                                           .arg(row[QStringLiteral("matiere")].toString(), c.name));
            if (kept.isEmpty()) {
                rows.removeAt(i);
                // An empty row has no cycle, so subjectChoices takes the subject out wherever it
                // finds it.
                subjectChoices(id, QJsonObject());
            } else {
                // The subject remains on offer for classes, so its choices are left alone.
                row.insert(QStringLiteral("ecoles"), kept);
                rows.replace(i, row);
            }
            // The values taken out of a JSON array are copies, so the change is written back level
            // by level: the row, the cycle's list, then the whole.
            mine.insert(QStringLiteral("lstmatieres"), rows);
            lists.replace(l, mine);
            subjectsChanged(reply, message, lists);
            configListsChanged();
    return m_replies.done(QStringLiteral("rmvMatiere"));
        }
    }
    return refusal(QStringLiteral("Matière introuvable : aucune n'a l'identifiant « %1 ».").arg(id));
}

// The subjects page's list, numbered again in each cycle.
void DemoConfig::subjectsChanged(QJsonObject reply, QJsonObject message, QJsonArray lists)
{
    // Numbers run from 1 in each cycle, so a removal or an insertion leaves no gap. The three
    // arguments are copies that are put back together and stored.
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
void DemoConfig::subjectChoices(const QString &id, const QJsonObject &row)
{
    // Empty when the row is empty, and then no cycle below equals it.
    const QString cycle = row.value(QStringLiteral("cycle")).toString();
    const QJsonObject choice { { QStringLiteral("idMatiere"), id }, { QStringLiteral("nom"), row[QStringLiteral("matiere")] },
        { QStringLiteral("coef"), row[QStringLiteral("coef")] } };
    // Each cycle falls into one of four cases: the subject is replaced in its own cycle, added
    // there if missing, taken out of another cycle that still has it, or the cycle is left as it
    // is. One call thus covers a new subject, a correction, a move and a removal.
    for (const QString &each : cycles()) {
        QJsonObject reply = m_replies.chosen(QStringLiteral("toutesLesMatieres"), each);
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
        // The first subject of a cycle that had no reply starts one.
        if (reply.isEmpty())
            reply.insert(QStringLiteral("action"), QStringLiteral("toutesLesMatieres"));
        reply.insert(QStringLiteral("message"), rows);
        m_replies.choose(QStringLiteral("toutesLesMatieres"), each, reply);
    }
}

// --- Account types ---

// The rights of every account type, by its key; each type's rights as the client writes them.
Reply DemoConfig::accountTypes(const Request &request)
{
    const QJsonDocument config = QJsonDocument::fromJson(valueOf(request, QStringLiteral("config")).toUtf8());
    if (!config.isObject() || config.object().isEmpty())
        return refusal(QStringLiteral("Droits illisibles : le serveur attend les droits de chaque type de compte."));
    // types is a copy that is stored after the loop, so an unknown type halfway through a request
    // leaves the rights of the earlier ones unchanged as well.
    QJsonObject reply = parsed(m_replies[QStringLiteral("cfgUsers")].own);
    QJsonArray types = reply.value(QStringLiteral("message")).toArray();
    const QJsonObject sent = config.object();
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        // Types are matched by key, and those the request does not name keep their rights.
        qsizetype at = -1;
        for (qsizetype i = 0; i < types.size(); ++i)
            if (types.at(i)[QStringLiteral("key")].toString() == it.key())
                at = i;
        if (at < 0)
            return refusal(QStringLiteral("Type de compte inconnu : « %1 ».").arg(it.key()));
        if (!it.value().isArray())
            return refusal(QStringLiteral("Droits illisibles pour le type « %1 ».").arg(types.at(at)[QStringLiteral("type")].toString()));
        QJsonObject type = types.at(at).toObject();
        // The rights are stored as text, not as nested JSON: an object with the type's key as its
        // one member. The names listed fix the order of the members inside it, and any others
        // follow.
        type.insert(QStringLiteral("privilleges"),
            orderedText(QJsonObject { { it.key(), it.value() } },
                { QStringLiteral("label"), QStringLiteral("lecture"), QStringLiteral("ecriture"), QStringLiteral("check") }));
        types.replace(at, type);
    }
    reply.insert(QStringLiteral("message"), types);
    m_replies[QStringLiteral("cfgUsers")].own = compact(reply);
    return m_replies.done(QStringLiteral("enrTypeCompte"));
}

// --- The fee schedule ---

// Prices of the schedule, one line per level, kind of fee and pupil's status: the schedule's
// list shows them, and a pupil enrolled from then on is charged them.
Reply DemoConfig::feeSchedule(const Request &request)
{
    // From the label the client sends to the key under which a level's row holds its prices. The
    // values also serve as the list of keys a new row needs.
    static const QHash<QString, QString> keyOf { { QStringLiteral("INSCRIPTION / REINSCRIPTION"), QStringLiteral("inscription") },
        { QStringLiteral("SCOLARITE"), QStringLiteral("scolarite") }, { QStringLiteral("DROIT D'EXAMEN"), QStringLiteral("examen") },
        { QStringLiteral("FRAIS ANNEXES"), QStringLiteral("annexe") }, { QStringLiteral("CANTINE"), QStringLiteral("cantine") },
        { QStringLiteral("TRANSPORT"), QStringLiteral("transport") }, { QStringLiteral("TENUE"), QStringLiteral("tenue") } };
    // The order matters: a status's position here is the position of its price in each array of
    // the schedule. "PRISE EN CHARGE", for one, is at index 2.
    static const QStringList statuses { QStringLiteral("NON AFFECTE(E)"), QStringLiteral("AFFECTE(E)"),
        QStringLiteral("PRISE EN CHARGE"), QStringLiteral("PENSIONNAIRE"), QStringLiteral("PROMOTION") };
    const QJsonDocument sent = QJsonDocument::fromJson(valueOf(request, QStringLiteral("frais")).toUtf8());
    if (!sent.isArray() || sent.array().isEmpty())
        return refusal(QStringLiteral("Aucun frais à enregistrer."));
    // A copy that the lines below change one after another. It is stored once the loop is over.
    QList<QJsonObject> list = m_replies.pieces(QStringLiteral("fraisPaiement"));
    // One empty price for each of the five statuses, so the array of a new level has a place for
    // all of them.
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
        // "25 000" becomes "25000", and it is the text without spaces that is stored.
        price.remove(u' ');
        if (level.isEmpty())
            return refusal(QStringLiteral("Le niveau est obligatoire."));
        if (!keyOf.contains(kind))
            return refusal(QStringLiteral("Frais inconnus : « %1 ».").arg(kind));
        if (!statuses.contains(status))
            return refusal(QStringLiteral("Statut inconnu : « %1 ».").arg(status));
        // An empty price is accepted and clears the one recorded; a price that is given must read
        // as a whole amount.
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
            // Going through the hash yields its values, so the row gets an empty array for each
            // kind of fee, not just for the one being priced.
            for (const QString &key : keyOf)
                row.insert(key, empty());
            piece = list.size() - 1;
            QJsonArray rows = list[piece].value(QStringLiteral("message")).toArray();
            rows.append(row);
            // From here a new level is handled like an old one: piece and at point to its row.
            at = rows.size() - 1;
            list[piece].insert(QStringLiteral("message"), rows);
        }
        QJsonArray rows = list[piece].value(QStringLiteral("message")).toArray();
        QJsonObject row = rows.at(at).toObject();
        QJsonArray prices = row.value(keyOf.value(kind)).toArray();
        // An array shorter than the statuses is filled up first, because replace needs an existing
        // index.
        while (prices.size() < statuses.size())
            prices.append(QJsonObject { { QStringLiteral("prix"), QString() } });
        prices.replace(statuses.indexOf(status), QJsonObject { { QStringLiteral("prix"), price } });
        row.insert(keyOf.value(kind), prices);
        rows.replace(at, row);
        list[piece].insert(QStringLiteral("message"), rows);
    }
    // Every line was read before any of them is kept: a refusal leaves the schedule as it was.
    m_replies.setPieces(QStringLiteral("fraisPaiement"), list);
    // The schedule in memory follows the stored one, so that both give the same prices from now
    // on.
    for (const QJsonObject &piece : list)
        for (const QJsonValue &level : piece[QStringLiteral("message")].toArray())
            m_schedule.insert(level[QStringLiteral("niveau")].toString(), level.toObject());
    return m_replies.done(QStringLiteral("enrFraisPaiement"));
}

// --- Teachers ---

namespace {

// Each name is both the form's field and the key in a teacher's row and record.
const QStringList &teachingLevels()
{
    static const QStringList list { QStringLiteral("maternelle"), QStringLiteral("primaire"), QStringLiteral("secondaire"),
        QStringLiteral("superieur") };
    return list;
}

} // namespace

// Empty when the establishment has no reply yet. The result is a copy: a change has to go back
// through teachersChanged.
QJsonArray DemoConfig::teachersOf(const QString &establishment) const
{
    return m_replies.chosen(QStringLiteral("lstEnseignants"), establishment).value(QStringLiteral("listESG")).toArray();
}

// An establishment's teachers, chosen by its id; the first one's are also the list's own.
void DemoConfig::teachersChanged(const QString &establishment, const QJsonArray &rows)
{
    // The rest of the reply is kept and only its rows are replaced; an establishment without a
    // reply gets one here.
    QJsonObject reply = m_replies.chosen(QStringLiteral("lstEnseignants"), establishment);
    if (reply.isEmpty())
        reply.insert(QStringLiteral("action"), QStringLiteral("lstEnseignants"));
    reply.insert(QStringLiteral("listESG"), rows);
    m_replies.choose(QStringLiteral("lstEnseignants"), establishment, reply);
    if (establishment == m_firstEstablishment)
        m_replies[QStringLiteral("lstEnseignants")].own = compact(reply);
}

// A teacher, new (no id, or one the demo has never seen) or corrected under his id: he shows in the teachers list of each
// establishment ticked (and leaves the others'), and his record opens as saved.
Reply DemoConfig::teacherRecorded(const Request &request)
{
    // Values come trimmed, so a field of blanks counts as empty in the tests below.
    const auto field = [&request](const char *name) { return valueOf(request, QLatin1String(name)).trimmed(); };
    const QString id = field("id");
    const QString surname = field("nom");
    const QString names = field("prenoms");
    const QString number = field("matricule");
    if (surname.isEmpty() || names.isEmpty())
        return refusal(QStringLiteral("Le nom et les prénoms de l'enseignant sont obligatoires."));
    // The three dates may be left empty, but a date that is given must be a real day: "2025-02-30"
    // is refused.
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
        // The establishments ticked, for the teacher's record.
        ecoles.append(QJsonObject { { QStringLiteral("idEts"), school }, { QStringLiteral("nom"), names_.value(school) } });
    }
    // A teacher listed in two establishments appears twice here, which does no harm: nextId looks
    // for the highest number.
    QStringList ids;
    for (const QString &school : m_establishments.keys())
        for (const QJsonValue &row : teachersOf(school)) {
            const QString each = row[QStringLiteral("idEnseignant")].toString();
            ids << each;
            // A registration number belongs to one teacher across all the establishments. The
            // teacher's own rows and an empty number are not compared.
            if (each != id && !number.isEmpty() && row[QStringLiteral("matricule")].toString() == number)
                return refusal(QStringLiteral("Le matricule %1 est déjà celui de %2.").arg(number, row[QStringLiteral("libelle")].toString()));
        }
    // An id the demo has never seen is a new teacher: the form gives one to each teacher it opens.
    const QString teacherId = id.isEmpty() ? nextId(QStringLiteral("ESG0309-0825-2514-"), ids) : id;
    // The record as it was, read before it is overwritten: the photo and the documents are carried
    // over from it. It is empty for a new teacher.
    const QJsonObject before = m_replies.chosen(QStringLiteral("getEnseignant"), teacherId).value(QStringLiteral("message")).toObject();

    // The photo: a file chosen now, or the one he had, named back; a name left empty removes it.
    QString photo;
    bool sent = false;
    for (const Part &part : request.parts)
        if (part.name == QLatin1String("photo") && part.isFile()) {
            photo = m_replies.keepFile(QStringLiteral("enseignants"), part);
            sent = true;
        }
    if (!sent) {
        // Without a new file, the name sent is compared with the old one by its last part, so
        // "x/y/a.png" and "a.png" agree. The path kept is the recorded one; a name that differs,
        // or none, leaves no photo.
        const QString named = field("photo");
        const QString had = before.value(QStringLiteral("photo")).toString();
        photo = !named.isEmpty() && had.section(u'/', -1) == named.section(u'/', -1) ? had : QString();
    }

    const QString state = field("etat").isEmpty() ? QStringLiteral("ACTIF") : field("etat");
    // The short row for the lists; the fuller record below is what opens for one teacher. "pp"
    // starts as false and is put back from the old row further down.
    QJsonObject row { { QStringLiteral("idEnseignant"), teacherId }, { QStringLiteral("nom"), surname },
        { QStringLiteral("prenoms"), names }, { QStringLiteral("matricule"), number }, { QStringLiteral("statut"), field("statut") },
        { QStringLiteral("etat"), state }, { QStringLiteral("pp"), false }, { QStringLiteral("check"), false },
        { QStringLiteral("libelle"), surname + QLatin1Char(' ') + names } };
    QJsonObject record { { QStringLiteral("idEnseignant"), teacherId }, { QStringLiteral("photo"), photo } };
    for (const char *name : { "matricule", "nom", "prenoms", "date_naiss", "lieu_naiss", "nationalite", "piece", "tel",
             "dernier_diplome", "diplome_pedagogique", "num_autorisation", "statut", "type_contrat", "date_embauche",
             "date_depart", "info_supp" })
        record.insert(QLatin1String(name), field(name));
    // The form's field and the record's key are spelled differently, so this one cannot join the
    // loop above.
    record.insert(QStringLiteral("ecoles_enseignes"), field("ecoles_enseignees"));
    record.insert(QStringLiteral("etat"), state);
    for (const QString &level : teachingLevels()) {
        // The form sends text, and only "true" counts as taught; a missing field is false.
        const bool taught = valueOf(request, level) == QLatin1String("true");
        row.insert(level, taught);
        record.insert(level, taught);
    }
    record.insert(QStringLiteral("ecoles"), ecoles);
    // The form's other fields do not carry the documents, so they are copied from the former
    // record and would vanish without this.
    record.insert(QStringLiteral("documents"), before.value(QStringLiteral("documents")).toArray());
    m_replies.choose(QStringLiteral("getEnseignant"), teacherId,
        { { QStringLiteral("action"), QStringLiteral("getEnseignant") }, { QStringLiteral("message"), record } });

    // All establishments are visited, not just those ticked, because one that is no longer ticked
    // has to lose the teacher.
    for (const QString &school : m_establishments.keys()) {
        QJsonArray rows = teachersOf(school);
        qsizetype at = -1;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i)[QStringLiteral("idEnseignant")].toString() == teacherId)
                at = i;
        if (schools.contains(school)) {
            if (at >= 0) {
                QJsonObject kept = row;
                // The form does not send this flag, so the list's value is kept for a teacher who
                // was already there.
                kept.insert(QStringLiteral("pp"), rows.at(at)[QStringLiteral("pp")]);
                rows.replace(at, kept);
            } else {
                rows.append(row);
            }
        } else if (at >= 0) {
            rows.removeAt(at);
        } else {
            // Not ticked and not listed: there is nothing to store for this establishment.
            continue;
        }
        teachersChanged(school, rows);
    }
    // Called once after all the establishments, since it reads the teachers of each.
    configListsChanged();
    return m_replies.done(QStringLiteral("enrEnseignant"));
}

// A teacher leaves the lists; one who still teaches a class stays.
Reply DemoConfig::teacherDeleted(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("idEnseignants")).trimmed();
    // Also tells whether the teacher was found: it stays empty when no list has the id.
    QString name;
    for (const QString &school : m_establishments.keys())
        for (const QJsonValue &row : teachersOf(school))
            if (row[QStringLiteral("idEnseignant")].toString() == id)
                name = row[QStringLiteral("libelle")].toString();
    if (name.isEmpty())
        return refusal(QStringLiteral("Enseignant introuvable : aucun n'a l'identifiant « %1 ».").arg(id));
    // The classes in which a subject names this teacher. They are read from the stored list,
    // because m_classes keeps no teachers.
    QStringList teaching;
    for (const QJsonValue &c : parsed(m_replies[QStringLiteral("lstClasses")].own)[QStringLiteral("message")][QStringLiteral("classes")].toArray())
        for (const QJsonValue &subject :
            QJsonDocument::fromJson(c[QStringLiteral("matiEnsg")].toString().toUtf8())[QStringLiteral("matieres")].toArray())
            if (subject[QStringLiteral("idEsg")].toString() == id)
                teaching << c[QStringLiteral("niveau")].toString() + QLatin1Char(' ') + c[QStringLiteral("numero")].toString();
    // A teacher with several subjects in one class would otherwise see it named several times in
    // the message.
    teaching.removeDuplicates();
    if (!teaching.isEmpty())
        return refusal(QStringLiteral("%1 enseigne en %2 : il ne peut pas être supprimé.").arg(name, teaching.join(QStringLiteral(", "))));
    for (const QString &school : m_establishments.keys()) {
        QJsonArray rows = teachersOf(school);
        // Establishments where the teacher was not listed are not stored again.
        if (!takeRow(rows, QStringLiteral("idEnseignant"), id).isEmpty())
            teachersChanged(school, rows);
    }
    // His record goes too, so that it no longer opens by id.
    m_replies[QStringLiteral("getEnseignant")].chosen.remove(id);
    configListsChanged();
    return m_replies.done(QStringLiteral("rmvEnseignant"));
}

// --- Establishments ---

// An establishment's record corrected: its record opens as saved, and its name, acronym,
// slogan and logo show in the list of establishments. A new establishment (an id the demo does
// not know) is not kept, its staff, classes and year would have to be made up: the demo says so.
Reply DemoConfig::schoolRecorded(const Request &request)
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
    // Contacts may be left out, but anything sent has to be a JSON array.
    const QJsonDocument contacts = QJsonDocument::fromJson(field(QStringLiteral("contacts")).toUtf8());
    if (!field(QStringLiteral("contacts")).isEmpty() && !contacts.isArray())
        return refusal(QStringLiteral("Contacts illisibles."));
    for (const QString &day : { QStringLiteral("dateAutorisationCreation"), QStringLiteral("dateAutorisationOuverture"),
             QStringLiteral("dateAutorisationExtention") })
        if (!field(day).isEmpty() && !QDate::fromString(field(day), QStringLiteral("yyyy-MM-dd")).isValid())
            return refusal(QStringLiteral("Date incorrecte : « %1 » n'est pas un jour (aaaa-mm-jj).").arg(field(day)));

    // The record starts from the stored one, so that what this form does not carry survives the
    // save.
    QJsonObject reply = m_replies.chosen(QStringLiteral("getEcole"), id);
    if (reply.isEmpty())
        reply = { { QStringLiteral("action"), QStringLiteral("getEcole") } };
    QJsonObject record = reply.value(QStringLiteral("message")).toObject();
    // Pairs of the record's key and the form's field, since many are spelled differently:
    // "nbr_classe_fermee" is filled from "nbrClassesFermees".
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
    // With no contacts sent, the telephone numbers stay as they were.
    if (contacts.isArray())
        record.insert(QStringLiteral("tel"), contacts.array());
    // The pictures: a file chosen now replaces the one it had.
    for (const QString &picture : { QStringLiteral("logo"), QStringLiteral("signature"), QStringLiteral("couverture") })
        for (const Part &part : request.parts)
            if (part.name == picture && part.isFile())
                record.insert(picture, m_replies.keepFile(QStringLiteral("etablissements"), part));
    reply.insert(QStringLiteral("message"), record);
    m_replies.choose(QStringLiteral("getEcole"), id, reply);
    // For the first establishment the list's own reply is the same record, so both are written.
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
            // Taken from the record and not from the request, so the list shows the logo kept from
            // before when no new one was sent.
            row.insert(QStringLiteral("logo"), record.value(QStringLiteral("logo")));
            rows.replace(i, row);
        }
    list.insert(QStringLiteral("message"), rows);
    m_replies[QStringLiteral("maLstEcole")].own = compact(list);
    // The sigle is also held in memory and would go stale without this.
    m_establishments[id].sigle = sigle;
    return m_replies.done(QStringLiteral("enrEcole"));
}

// --- The lists of the work areas ---

namespace {

QString arrayText(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

// The educator's and the accountant's classes of each establishment, each teacher's classes,
// each class's subjects with their teachers, and the teachers of each establishment and class,
// as the configuration now has them: its classes (with what each teaches and who teaches it),
// its subjects' names and its teachers. They are made as the folder's, so that a configuration
// saved as it was gives them back as the folder holds them.
void DemoConfig::configListsChanged()
{
    // Everything is derived from the stored replies and not from m_classes, whose entries lack the
    // teachers. The three sources are the classes, the subjects and the teachers of each
    // establishment.
    const QJsonObject classesReply = parsed(m_replies[QStringLiteral("lstClasses")].own);
    const QJsonArray classes = classesReply[QStringLiteral("message")][QStringLiteral("classes")].toArray();
    QStringList schools;
    for (const QJsonValue &school : classesReply[QStringLiteral("message")][QStringLiteral("ets")].toArray())
        schools << school[QStringLiteral("id")].toString();
    // Establishments missing from the classes' reply come last, so that each of them still gets
    // its lists, even if they hold no class.
    for (const QString &school : m_establishments.keys())
        if (!schools.contains(school))
            schools << school;
    QHash<QString, QString> subjectNames;
    for (const QJsonValue &cycle : parsed(m_replies[QStringLiteral("lstMatieres")].own)[QStringLiteral("message")]
                                          [QStringLiteral("matieres")].toArray())
        for (const QJsonValue &subject : cycle[QStringLiteral("lstmatieres")].toArray())
            subjectNames.insert(subject[QStringLiteral("idMatiere_")].toString(), subject[QStringLiteral("matiere")].toString());
    QHash<QString, QJsonObject> teachers;
    // The order in which teachers are first met. The hash has no order of its own, and a teacher
    // of several establishments must appear once.
    QStringList teacherOrder;
    for (const QString &school : schools)
        for (const QJsonValue &row : teachersOf(school))
            if (!teachers.contains(row[QStringLiteral("idEnseignant")].toString())) {
                teachers.insert(row[QStringLiteral("idEnseignant")].toString(), row.toObject());
                teacherOrder << row[QStringLiteral("idEnseignant")].toString();
            }

    // What each class teaches, in its order: the subject, its teacher (a primary class's teacher
    // teaches every subject) and whether he is the class's head teacher.
    struct Taught {
        QString subject, name, teacher;
    };
    struct ClassRow {
        QString id, name, cycle, level, school;
        QList<Taught> taught;
        QStringList heads;
    };
    QList<ClassRow> rows;
    for (const QJsonValue &c : classes) {
        ClassRow row { c[QStringLiteral("idClasse")].toString(),
            c[QStringLiteral("niveau")].toString() + QLatin1Char(' ') + c[QStringLiteral("numero")].toString(),
            c[QStringLiteral("cycle")].toString(), c[QStringLiteral("niveau")].toString(),
            c[QStringLiteral("idEtablissement")].toString(), {}, {} };
        // The text has two parts: the class's teachers under "enseignants" and its subjects under
        // "matieres". The teachers come first here because a subject may have to fall back on one
        // of them.
        const QJsonObject what = parsed(c[QStringLiteral("matiEnsg")].toString().toUtf8());
        QString classTeacher;
        for (const QJsonValue &teacher : what[QStringLiteral("enseignants")].toArray()) {
            // The first teacher named with an id stands for the class as a whole.
            if (classTeacher.isEmpty())
                classTeacher = teacher[QStringLiteral("idEsg")].toString();
            if (teacher[QStringLiteral("pp")].toBool())
                row.heads << teacher[QStringLiteral("idEsg")].toString();
        }
        for (const QJsonValue &subject : what[QStringLiteral("matieres")].toArray()) {
            const QString id = subject[QStringLiteral("idMtr")].toString();
            // The test is for the key, not for its value: a subject with an empty "idEsg" has no
            // teacher, while one without the key gets the class's teacher.
            const QString teacher = subject.toObject().contains(QStringLiteral("idEsg"))
                ? subject[QStringLiteral("idEsg")].toString()
                : classTeacher;
            row.taught.append({ id, subjectNames.value(id, subject[QStringLiteral("nom")].toString()), teacher });
            // A head teacher can thus be marked on the class's teachers or on a subject; either
            // mark counts.
            if (subject[QStringLiteral("pp")].toBool())
                row.heads << teacher;
        }
        rows.append(row);
    }
    const auto envelope = [](const QString &action, const QJsonArray &message) {
        return QJsonObject { { QStringLiteral("action"), action }, { QStringLiteral("message"), message } };
    };
    // All keyed replies of the list are replaced at once, so those of a deleted class or teacher
    // disappear without being looked for. The own reply follows the key found by the constructor,
    // if that key still exists.
    const auto setList = [this](const QString &list, const QHash<QString, QJsonObject> &replies) {
        m_replies[list].chosen = replies;
        const auto own = m_ownKey.constFind(list);
        if (own != m_ownKey.constEnd() && replies.contains(*own))
            m_replies[list].own = compact(replies.value(*own));
    };

    // The classes of each establishment, after an empty choice.
    QHash<QString, QJsonObject> educator, accounting;
    for (const QString &school : std::as_const(schools)) {
        // Both lists open with an entry of empty values; the second one carries the level as well,
        // so its entries have one more key.
        QJsonArray plain { QJsonObject { { QStringLiteral("id"), QString() }, { QStringLiteral("classe"), QString() },
            { QStringLiteral("cycle"), QString() } } };
        QJsonArray leveled { QJsonObject { { QStringLiteral("id"), QString() }, { QStringLiteral("classe"), QString() },
            { QStringLiteral("cycle"), QString() }, { QStringLiteral("niveau"), QString() } } };
        for (const ClassRow &row : std::as_const(rows))
            if (row.school == school) {
                const QJsonObject one { { QStringLiteral("id"), row.id }, { QStringLiteral("classe"), row.name },
                    { QStringLiteral("cycle"), row.cycle } };
                plain.append(one);
                // A copy, so that the level does not get into the entry of the first list.
                QJsonObject withLevel = one;
                withLevel.insert(QStringLiteral("niveau"), row.level);
                leveled.append(withLevel);
            }
        educator.insert(school, envelope(QStringLiteral("appEducateurClasses"), plain));
        accounting.insert(school, envelope(QStringLiteral("appComptabiliteClasses"), leveled));
    }
    setList(QStringLiteral("appEducateurClasses"), educator);
    setList(QStringLiteral("appComptabiliteClasses"), accounting);

    // Each class's subjects, after the empty choice, each with its teacher.
    QHash<QString, QJsonObject> subjects;
    for (const ClassRow &row : std::as_const(rows)) {
        QJsonArray list { QJsonObject { { QStringLiteral("idMatiere"), QString() },
            { QStringLiteral("matiere"), QStringLiteral("-- Choisir --") }, { QStringLiteral("enseignants"), QStringLiteral("[]") } } };
        for (const Taught &t : row.taught) {
            // A subject whose teacher is in no list shows an empty array of teachers, not a
            // dangling id.
            const auto teacher = teachers.constFind(t.teacher);
            const QString who = teacher == teachers.constEnd()
                ? QStringLiteral("[]")
                : QStringLiteral("[{\"idEnseignant\":%1,\"nom\":%2}]")
                      .arg(jsonText(t.teacher), jsonText(teacher->value(QStringLiteral("libelle")).toString()));
            // "enseignants" holds JSON as text, like the "[]" of the first entry, so the client
            // always gets a string there.
            list.append(QJsonObject { { QStringLiteral("idMatiere"), t.subject }, { QStringLiteral("matiere"), t.name },
                { QStringLiteral("enseignants"), who } });
        }
        subjects.insert(row.id, envelope(QStringLiteral("appEducateurMatieres"), list));
    }
    setList(QStringLiteral("appEducateurMatieres"), subjects);

    // Each teacher's classes, and the line of the teachers' lists that tells what he teaches where.
    QHash<QString, QJsonObject> teacherClasses;
    QHash<QString, QJsonObject> lines;
    for (const QString &id : std::as_const(teacherOrder)) {
        QJsonArray his;
        QStringList where;
        for (const ClassRow &row : std::as_const(rows)) {
            // The subjects this teacher has in the class. The class is skipped when there are
            // none, even if he is named among its teachers.
            QStringList names;
            for (const Taught &t : row.taught)
                if (t.teacher == id)
                    names << t.name;
            if (names.isEmpty())
                continue;
            his.append(QJsonObject { { QStringLiteral("id"), row.id }, { QStringLiteral("classe"), row.name },
                { QStringLiteral("cycle"), row.cycle }, { QStringLiteral("pp"), row.heads.contains(id) } });
            where << row.name + QStringLiteral(" : ")
                    + (row.cycle == QLatin1String("PRIMAIRE") ? QStringLiteral("Toutes les matières")
                                                              : names.join(QStringLiteral(", ")));
        }
        teacherClasses.insert(id, envelope(QStringLiteral("appEnseignantClasses"), his));
        // The id comes from teacherOrder, which is filled together with teachers, so this lookup
        // finds a row and adds none.
        const QJsonObject &t = teachers[id];
        const QString taught = where.join(QStringLiteral("<br>"));
        // One line per teacher, made once and used in the lists of establishments and of classes
        // alike. The visible cells repeat the name, number, state and classes that the fields
        // beside them hold.
        lines.insert(id,
            QJsonObject { { QStringLiteral("idEnseignant"), id }, { QStringLiteral("nom"), t.value(QStringLiteral("nom")) },
                { QStringLiteral("prenoms"), t.value(QStringLiteral("prenoms")) },
                { QStringLiteral("matricule"), t.value(QStringLiteral("matricule")) },
                { QStringLiteral("etat"), t.value(QStringLiteral("etat")) }, { QStringLiteral("classe_matieres"), taught },
                { QStringLiteral("colonnes"),
                    cells({ { t.value(QStringLiteral("libelle")).toString(), QStringLiteral("left") },
                              { t.value(QStringLiteral("matricule")).toString(), QStringLiteral("center") },
                              { t.value(QStringLiteral("etat")).toString(), QStringLiteral("center") },
                              { taught, QStringLiteral("left") } },
                        false) } });
    }
    setList(QStringLiteral("appEnseignantClasses"), teacherClasses);

    // The teachers of each establishment, and of each of its classes.
    QHash<QString, QJsonObject> teacherLists;
    for (const QString &school : std::as_const(schools)) {
        QJsonArray list;
        for (const QJsonValue &row : teachersOf(school))
            list.append(lines.value(row[QStringLiteral("idEnseignant")].toString()));
        // The key is the class, a bar and the establishment. An empty class before the bar asks
        // for the whole establishment; the loop below adds a key for each class.
        teacherLists.insert(QLatin1Char('|') + school, envelope(QStringLiteral("appEducateurEnseignants"), list));
    }
    for (const ClassRow &row : std::as_const(rows)) {
        QJsonArray list;
        // A teacher with several subjects in the class is listed once, at the place of the first
        // of them.
        QStringList met;
        for (const Taught &t : row.taught)
            if (lines.contains(t.teacher) && !met.contains(t.teacher)) {
                met << t.teacher;
                list.append(lines.value(t.teacher));
            }
        teacherLists.insert(row.id + QLatin1Char('|') + row.school, envelope(QStringLiteral("appEducateurEnseignants"), list));
    }
    setList(QStringLiteral("appEducateurEnseignants"), teacherLists);
}

// --- School years ---

// An establishment's school year, new or corrected: the login gives it as the establishment's
// year from then on (first in its menu of years), and the list of establishments shows it.
Reply DemoConfig::schoolYear(const Request &request)
{
    const auto field = [&request](const char *name) { return valueOf(request, QLatin1String(name)).trimmed(); };
    const QString school = field("idEts");
    const QString year = field("annescolaire");
    const QString division = field("periode");
    if (!m_establishments.contains(school))
        return refusal(QStringLiteral("Établissement introuvable : « %1 ».").arg(school));
    static const QRegularExpression years(QStringLiteral("^([0-9]{4})-([0-9]{4})$"));
    // "2025-2026" passes, while "2025-2025" and "2026-2025" are refused because the second year
    // must be later. The two captures also become the establishment's year ends below.
    const auto match = years.match(year);
    if (!match.hasMatch() || match.captured(2).toInt() <= match.captured(1).toInt())
        return refusal(QStringLiteral("Année scolaire incorrecte : « %1 » n'est pas de la forme 2025-2026, la fin après le début.").arg(year));
    // The number of periods each division needs. 0 means that the parts are months and that their
    // count is free.
    static const QHash<QString, int> periods { { QStringLiteral("AUCUN"), 0 }, { QStringLiteral("TRIMESTRE"), 3 },
        { QStringLiteral("SEMESTRE"), 2 } };
    if (!periods.contains(division))
        return refusal(QStringLiteral("Découpage inconnu : « %1 » n'est ni AUCUN, ni TRIMESTRE, ni SEMESTRE.").arg(division));
    const QDate start = QDate::fromString(field("debut"), QStringLiteral("yyyy-MM-dd"));
    const QDate end = QDate::fromString(field("fin"), QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid())
        return refusal(QStringLiteral("Date incorrecte : « %1 » n'est pas un jour (aaaa-mm-jj).").arg(field("debut")));
    if (!end.isValid())
        return refusal(QStringLiteral("Date incorrecte : « %1 » n'est pas un jour (aaaa-mm-jj).").arg(field("fin")));
    // Compared as dates; a year that starts and ends on the same day passes.
    if (end < start)
        return refusal(QStringLiteral("L'année scolaire finit le %1, avant son début, le %2.").arg(frenchDate(end), frenchDate(start)));
    const QJsonDocument sent = QJsonDocument::fromJson(field("decoupage").toUtf8());
    if (!sent.isArray() || sent.array().isEmpty())
        return refusal(QStringLiteral("Périodes illisibles : le serveur attend la liste des périodes de l'année."));
    const QJsonArray parts = sent.array();
    if (periods.value(division) > 0) {
        // TRIMESTRE needs exactly three parts and SEMESTRE two, each with two real days in order.
        if (parts.size() != periods.value(division))
            return refusal(QStringLiteral("Le découpage %1 compte %2 périodes : %3 reçue(s).")
                               .arg(division)
                               .arg(periods.value(division))
                               .arg(parts.size()));
        for (const QJsonValue &part : parts) {
            const QDate from = QDate::fromString(part[QStringLiteral("debut")].toString(), QStringLiteral("yyyy-MM-dd"));
            const QDate to = QDate::fromString(part[QStringLiteral("fin")].toString(), QStringLiteral("yyyy-MM-dd"));
            if (!from.isValid() || !to.isValid() || to < from)
                return refusal(QStringLiteral("Période %1 incorrecte : du « %2 » au « %3 ».")
                                   .arg(part[QStringLiteral("num")].toVariant().toString(),
                                       part[QStringLiteral("debut")].toString(), part[QStringLiteral("fin")].toString()));
        }
    } else {
        for (const QJsonValue &part : parts) {
            // Months are numbered from 0 to 11. The default of -1 turns a value that is not a
            // whole number, such as 2.5, into one the range test refuses.
            const int month = part[QStringLiteral("num")].toInt(-1);
            if (!part[QStringLiteral("num")].isDouble() || month < 0 || month > 11
                || part[QStringLiteral("mois")].toString().isEmpty())
                return refusal(QStringLiteral("Mois incorrect : « %1 » n'est pas un mois de l'année.")
                                   .arg(part[QStringLiteral("mois")].toString()));
        }
    }

    // The year in the form that both the list of establishments and the login show; the dates stay
    // as the text that was sent.
    const QJsonObject kept { { QStringLiteral("id"), year }, { QStringLiteral("periode"), division },
        { QStringLiteral("debut"), field("debut") }, { QStringLiteral("fin"), field("fin") },
        { QStringLiteral("decoupage"), parts } };
    // Compared before the new year is stored, since afterwards the two would be equal. Saving the
    // same year a second time does not mark the login again.
    if (m_years.value(school) != kept)
        m_replies.rewrote(QStringLiteral("seConnecter")); // the login gives the school years
    m_years.insert(school, kept);
    // The captured text, "2025" and "2026", and not the years of the two dates.
    m_establishments[school].yearStart = match.captured(1);
    m_establishments[school].yearEnd = match.captured(2);
    QJsonObject list = parsed(m_replies[QStringLiteral("maLstEcole")].own);
    QJsonArray rows = list.value(QStringLiteral("message")).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i)[QStringLiteral("id")].toString() == school) {
            QJsonObject row = rows.at(i).toObject();
            row.insert(QStringLiteral("annescolaire"), kept);
            // The menu is brought up to date only in a row that has one; the key is not added to
            // the others.
            if (row.contains(QStringLiteral("ascolairemenu")))
                row.insert(QStringLiteral("ascolairemenu"), withYear(row.value(QStringLiteral("ascolairemenu")).toArray(), kept));
            rows.replace(i, row);
        }
    list.insert(QStringLiteral("message"), rows);
    m_replies[QStringLiteral("maLstEcole")].own = compact(list);
    return m_replies.done(QStringLiteral("anScolaire"));
}

// A login that succeeds gives each establishment's school year as it was saved since the start.
Reply DemoConfig::withYears(Reply login) const
{
    // Until a year has been saved the reply goes through untouched, without being parsed and
    // written again.
    if (m_years.isEmpty())
        return login;
    QJsonObject reply = QJsonDocument::fromJson(login.body).object();
    // A reply with another action, or one that is not JSON, is passed on as it came.
    if (reply.value(QStringLiteral("action")).toString() != QLatin1String("seConnecter"))
        return login;
    QJsonObject user = reply.value(QStringLiteral("message")).toObject();
    QJsonArray schools = user.value(QStringLiteral("ecoles")).toArray();
    for (qsizetype i = 0; i < schools.size(); ++i) {
        // Only establishments whose year was saved are changed; the others keep the year the login
        // already had.
        const auto year = m_years.constFind(schools.at(i)[QStringLiteral("id")].toString());
        if (year == m_years.constEnd())
            continue;
        QJsonObject school = schools.at(i).toObject();
        school.insert(QStringLiteral("annescolaire"), *year);
        // The menu gets the year first, in place of an entry with the same id, just as in the list
        // of establishments.
        school.insert(QStringLiteral("ascolairemenu"), withYear(school.value(QStringLiteral("ascolairemenu")).toArray(), *year));
        schools.replace(i, school);
    }
    user.insert(QStringLiteral("ecoles"), schools);
    reply.insert(QStringLiteral("message"), user);
    // login was passed by value, so this changes the reply being returned and not one the caller
    // may still hold.
    login.body = compact(reply);
    return login;
}

} // namespace fake
