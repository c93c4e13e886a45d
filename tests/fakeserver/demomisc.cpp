#include "demoformats.h"
#include "demostate.h"

#include <QJsonDocument>
#include <QSet>

// The demo school's deletions of pupils and expenses, and its timetables.

namespace fake {

using namespace demo;

// --- Pupils ---

// A pupil deleted leaves every list and record he showed in: his class's roster (with its count
// of boys and girls), roll call, marks sheets (their averages without him), report cards and
// absences, the fee list and the accounting drawer, his file. What he paid stays collected: the
// money is in the till, so the balance of the expenses does not change.
Reply DemoState::pupilDeleted(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("id_eleve")).trimmed();
    const Pupil *known = id.isEmpty() ? nullptr : pupil(id);
    if (!known)
        return refusal(QStringLiteral("Élève introuvable."));
    const Pupil p = *known;
    const QString establishment = m_establishmentOf.value(id);
    Class &c = m_classes[p.classId];

    // His class's roster, with its count of boys and girls.
    const Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    for (auto it = rosters.chosen.begin(); it != rosters.chosen.end(); ++it) {
        if (QJsonDocument::fromJson(it.key().toUtf8())[QStringLiteral("idclasse")].toString() != p.classId)
            continue;
        QJsonObject roster = *it;
        QJsonArray rows;
        int boys = 0, girls = 0;
        for (const QJsonValue &row : roster.value(QStringLiteral("message")).toArray()) {
            if (row[QStringLiteral("ideleve")].toString() == id)
                continue;
            rows.append(row);
            (row[QStringLiteral("sexe")].toString() == QLatin1String("MASCULIN") ? boys : girls) += 1;
        }
        roster.insert(QStringLiteral("message"), rows);
        if (roster.contains(QStringLiteral("garssons")))
            roster.insert(QStringLiteral("garssons"), boys);
        if (roster.contains(QStringLiteral("filles")))
            roster.insert(QStringLiteral("filles"), girls);
        choose(QStringLiteral("appEducateurEleves"), it.key(), roster);
        break;
    }

    // The roll call.
    QJsonObject call = chosen(QStringLiteral("maliste_de_classe"), p.classId);
    if (!call.isEmpty()) {
        QJsonArray called;
        for (const QJsonValue &line : call.value(QStringLiteral("eleves")).toArray())
            if (line[QStringLiteral("idEleve")].toString() != id)
                called.append(line);
        call.insert(QStringLiteral("eleves"), called);
        choose(QStringLiteral("maliste_de_classe"), p.classId, call);
    }

    // The marks sheets of his class, their averages counted again without him, and his own marks.
    const QStringList sheets = m_replies[QStringLiteral("notesEleves")].chosen.keys();
    for (const QString &key : sheets) {
        const QStringList parts = key.split(u'|');
        if (parts.value(0) != p.classId)
            continue;
        QJsonObject sheet = chosen(QStringLiteral("notesEleves"), key);
        QJsonArray pupils;
        for (const QJsonValue &entry : sheet.value(QStringLiteral("eleves")).toArray())
            if (entry[QStringLiteral("idEleve")].toString() != id)
                pupils.append(entry);
        sheet.insert(QStringLiteral("eleves"), pupils);
        setSheet(p.classId, parts.value(1), parts.value(2), sheet);
    }
    const QStringList own = m_replies[QStringLiteral("notesEleve")].chosen.keys();
    for (const QString &key : own)
        if (key.section(u'|', 0, 0) == id)
            choose(QStringLiteral("notesEleve"), key,
                { { QStringLiteral("action"), QStringLiteral("notesEleve") },
                    { QStringLiteral("message"), QJsonArray() } });

    // The report cards of his class: his card goes, the others count one pupil less.
    const QStringList cards = m_replies[QStringLiteral("appEnseignantBulletins")].chosen.keys();
    for (const QString &key : cards) {
        if (key.section(u'|', 0, 0) != p.classId)
            continue;
        QJsonObject reply = chosen(QStringLiteral("appEnseignantBulletins"), key);
        const QJsonArray before = reply.value(QStringLiteral("message")).toArray();
        QJsonArray after;
        for (const QJsonValue &card : before)
            if (card[QStringLiteral("ideleve")].toString() != id)
                after.append(card);
        if (after.size() == before.size())
            continue;
        for (qsizetype i = 0; i < after.size(); ++i) {
            QJsonObject card = after.at(i).toObject();
            if (card.contains(QStringLiteral("effectif")))
                card.insert(QStringLiteral("effectif"),
                    QString::number(card.value(QStringLiteral("effectif")).toString().toInt() - 1));
            after.replace(i, card);
        }
        reply.insert(QStringLiteral("message"), after);
        choose(QStringLiteral("appEnseignantBulletins"), key, reply);
    }

    // His class's absences (a row names him by his registration number) and his own.
    QJsonObject absences = chosen(QStringLiteral("appEducateurAbsences"), p.classId);
    if (!absences.isEmpty()) {
        QJsonArray rows;
        for (const QJsonValue &row : absences.value(QStringLiteral("message")).toArray())
            if (cellTexts(row.toObject()).value(0) != p.number)
                rows.append(row);
        absences.insert(QStringLiteral("message"), rows);
        choose(QStringLiteral("appEducateurAbsences"), p.classId, absences);
    }
    choose(QStringLiteral("dossierEleveAbsences"), id,
        { { QStringLiteral("action"), QStringLiteral("dossierEleveAbsences") },
            { QStringLiteral("message"), QJsonArray() },
            { QStringLiteral("total"),
                QJsonObject { { QStringLiteral("nbre"), QStringLiteral("0") },
                    { QStringLiteral("taux"), QStringLiteral("0 h") } } } });

    // Accounting: the fee list and its count, the drawer, his fees and payments.
    const QString listKey = QLatin1Char('|') + establishment;
    QJsonObject list = chosen(QStringLiteral("appComptabiliteEleves"), listKey);
    if (!list.isEmpty()) {
        QJsonArray rows;
        for (const QJsonValue &row : list.value(QStringLiteral("message")).toArray())
            if (row[QStringLiteral("ideleve")].toString() != id)
                rows.append(row);
        list.insert(QStringLiteral("message"), rows);
        if (list.contains(QStringLiteral("nbr_inscrits")))
            list.insert(QStringLiteral("nbr_inscrits"), QString::number(rows.size()));
        choose(QStringLiteral("appComptabiliteEleves"), listKey, list);
    }
    const QString drawer = QStringLiteral("appComptabiliteEleve");
    const QString number = chosen(drawer, id + QLatin1Char('|'))
                               .value(QStringLiteral("message"))[QStringLiteral("matricule")]
                               .toString();
    // His records say he is gone rather than fall back on the folder's usual answer, which is
    // another pupil's record; his lists are empty.
    const QJsonObject gone { { QStringLiteral("action"), QStringLiteral("erreur") },
        { QStringLiteral("message"), QString() },
        { QStringLiteral("erreur"), QStringLiteral("Élève introuvable.") } };
    choose(drawer, id + QLatin1Char('|'), gone);
    choose(drawer, QLatin1Char('|') + (number.isEmpty() ? p.number : number), gone);
    choose(QStringLiteral("appComptabiliteRPaiementEleve"), id, gone);
    choose(QStringLiteral("appEducateurEleve"), id, gone);
    choose(QStringLiteral("appEducateurPaieEleve"), id,
        { { QStringLiteral("action"), QStringLiteral("appEducateurPaieEleve") },
            { QStringLiteral("message"), QJsonArray() } });

    c.pupils.removeAll(id);
    m_pupils.remove(id);
    m_owed.remove(id);
    m_establishmentOf.remove(id);
    return done(QStringLiteral("rmvEleve"));
}

// --- Expenses ---

// An expense deleted leaves the list; the total and the balance follow.
Reply DemoState::expenseDeleted(const Request &request)
{
    const QString id = request.field(QStringLiteral("iddepense")).trimmed();
    QJsonArray rows;
    for (const QJsonObject &piece : pieces(QStringLiteral("appComptabiliteDepenses")))
        for (const QJsonValue &row : piece.value(QStringLiteral("message")).toArray())
            rows.append(row);
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i)[QStringLiteral("iddepense")].toString() == id) {
            rows.removeAt(i);
            setExpenses(rows);
            return done(QStringLiteral("rmvDepense"));
        }
    return refusal(QStringLiteral("Dépense introuvable : aucune dépense n'a l'identifiant « %1 ».").arg(id));
}

} // namespace fake
