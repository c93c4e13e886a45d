#include "demoformats.h"
#include "demostate.h"

#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTime>
#include <algorithm>

// The demo school's deletions of pupils and expenses, its timetables and its salaries.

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

    // The report cards of his class: his card goes, the others count one pupil less (their
    // ranks stay as the council gave them).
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
    if (!takeRow(rows, QStringLiteral("iddepense"), id).isEmpty()) {
        setExpenses(rows);
        return done(QStringLiteral("rmvDepense"));
    }
    return refusal(QStringLiteral("Dépense introuvable : aucune dépense n'a l'identifiant « %1 ».").arg(id));
}

// --- Timetables ---

namespace {

const QStringList &days()
{
    static const QStringList list { QStringLiteral("lundi"), QStringLiteral("mardi"),
        QStringLiteral("mercredi"), QStringLiteral("jeudi"), QStringLiteral("vendredi"),
        QStringLiteral("samedi") };
    return list;
}

// "07:30-09:30", spaces around the dash allowed as the slot form allows them; its start and end.
bool slotTimes(const QString &text, QTime &start, QTime &end)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*([01][0-9]|2[0-3]):([0-5][0-9])\\s*-\\s*([01][0-9]|2[0-3]):([0-5][0-9])\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    start = QTime(m.captured(1).toInt(), m.captured(2).toInt());
    end = QTime(m.captured(3).toInt(), m.captured(4).toInt());
    return start <= end;
}

QString teachersText(const QJsonValue &teachers)
{
    if (teachers.isArray())
        return QString::fromUtf8(QJsonDocument(teachers.toArray()).toJson(QJsonDocument::Compact));
    const QJsonDocument parsed = QJsonDocument::fromJson(teachers.toString().toUtf8());
    return QString::fromUtf8(QJsonDocument(parsed.array()).toJson(QJsonDocument::Compact));
}

QStringList slotTeachers(const QJsonValue &slot)
{
    QStringList ids;
    for (const QJsonValue &teacher :
        QJsonDocument::fromJson(slot[QStringLiteral("enseignants")].toString().toUtf8()).array())
        ids << teacher[QStringLiteral("idEnseignant")].toString();
    return ids;
}

} // namespace

// A class's week replaces the one it had, and each teacher's week shows his daySlots of it as
// "Mathématiques (6EME A)", in the order of their times. A week is refused when a class is
// unknown, a day is none of the six, a slot's times are no "hh:mm-hh:mm" range, two daySlots of a
// day overlap, or a subject is not one of the class's.
void DemoState::setClassWeek(const QString &classId, const QJsonObject &week)
{
    const QString before = QStringLiteral("appEducateurEDT");
    const QJsonObject old = chosen(before, classId).value(QStringLiteral("message")).toObject();
    choose(before, classId, { { QStringLiteral("action"), before }, { QStringLiteral("message"), week } });

    const QString suffix = QStringLiteral(" (%1)").arg(m_classes[classId].name);
    QSet<QString> teachers;
    for (const QJsonObject &w : { old, week })
        for (const QString &day : days())
            for (const QJsonValue &slot : w.value(day).toArray())
                for (const QString &id : slotTeachers(slot))
                    teachers.insert(id);
    for (const QString &teacher : std::as_const(teachers)) {
        if (teacher.isEmpty())
            continue;
        QJsonObject reply = chosen(QStringLiteral("appEducateurEDT2"), teacher);
        QJsonObject theirs = reply.value(QStringLiteral("message")).toObject();
        for (const QString &day : days()) {
            QList<QJsonObject> daySlots;
            for (const QJsonValue &slot : theirs.value(day).toArray())
                if (!slot[QStringLiteral("matiere")].toString().endsWith(suffix))
                    daySlots << slot.toObject();
            for (const QJsonValue &slot : week.value(day).toArray())
                if (slotTeachers(slot).contains(teacher)) {
                    QJsonObject mine = slot.toObject();
                    mine.insert(
                        QStringLiteral("matiere"), mine.value(QStringLiteral("matiere")).toString() + suffix);
                    daySlots << mine;
                }
            std::stable_sort(
                daySlots.begin(), daySlots.end(), [](const QJsonObject &a, const QJsonObject &b) {
                    return a.value(QStringLiteral("heure")).toString().remove(u' ')
                        < b.value(QStringLiteral("heure")).toString().remove(u' ');
                });
            QJsonArray list;
            for (const QJsonObject &slot : std::as_const(daySlots))
                list.append(slot);
            theirs.insert(day, list);
        }
        choose(QStringLiteral("appEducateurEDT2"), teacher,
            { { QStringLiteral("action"), QStringLiteral("appEducateurEDT") },
                { QStringLiteral("message"), theirs } });
    }
}

Reply DemoState::timetable(const Request &request)
{
    const QString classId = valueOf(request, QStringLiteral("idclasse")).trimmed();
    if (!m_classes.contains(classId))
        return refusal(QStringLiteral("Classe introuvable."));
    const Class &c = m_classes[classId];
    QJsonParseError error;
    const QJsonDocument sent
        = QJsonDocument::fromJson(valueOf(request, QStringLiteral("emploi_du_temps")).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !sent.isObject())
        return refusal(QStringLiteral("Emploi du temps illisible : la semaine envoyée n'est pas lisible."));
    const QJsonObject given = sent.object();
    QJsonObject week;
    for (auto it = given.begin(); it != given.end(); ++it)
        if (!days().contains(it.key()))
            return refusal(
                QStringLiteral("Jour inconnu : « %1 » n'est pas un jour de la semaine (lundi à samedi).")
                    .arg(it.key()));
    for (const QString &day : days()) {
        if (given.contains(day) && !given.value(day).isArray())
            return refusal(
                QStringLiteral("Emploi du temps illisible : le %1 n'est pas une liste de créneaux.")
                    .arg(day));
        struct Span {
            QTime start, end;
            QString text;
        };
        QList<Span> spans;
        QJsonArray daySlots;
        for (const QJsonValue &value : given.value(day).toArray()) {
            const QString hours = value[QStringLiteral("heure")].toString().trimmed();
            QTime start, end;
            if (!slotTimes(hours, start, end))
                return refusal(QStringLiteral("Horaire incorrect le %1 : « %2 » n'est pas un créneau "
                                              "hh:mm-hh:mm qui finit après son début.")
                                   .arg(day, hours));
            const QString subject = value[QStringLiteral("idmatiere")].toString();
            if (!subject.isEmpty() && subject != QLatin1String("PAUSE")
                && std::none_of(
                    c.subjects.begin(), c.subjects.end(), [&](const Subject &s) { return s.id == subject; }))
                return refusal(QStringLiteral("Matière inconnue en %1 : « %2 » (%3).")
                                   .arg(c.name, value[QStringLiteral("matiere")].toString(), subject));
            spans.append({ start, end, hours });
            daySlots.append(QJsonObject { { QStringLiteral("heure"), hours },
                { QStringLiteral("matiere"), value[QStringLiteral("matiere")].toString() },
                { QStringLiteral("salle"), value[QStringLiteral("salle")].toString() },
                { QStringLiteral("idmatiere"), subject },
                { QStringLiteral("enseignants"), teachersText(value[QStringLiteral("enseignants")]) } });
        }
        std::stable_sort(
            spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.start < b.start; });
        for (qsizetype i = 1; i < spans.size(); ++i)
            if (spans[i].start < spans[i - 1].end)
                return refusal(QStringLiteral("Créneaux qui se chevauchent le %1 : %2 et %3.")
                                   .arg(day, spans[i - 1].text, spans[i].text));
        week.insert(day, daySlots);
    }
    setClassWeek(classId, week);
    return done(QStringLiteral("enrEDT/:classe"));
}

// A class's week deleted: the class has no slot left, nor have its teachers in it.
Reply DemoState::timetableDeleted(const Request &request)
{
    const QString classId = valueOf(request, QStringLiteral("idclasse")).trimmed();
    if (!m_classes.contains(classId))
        return refusal(QStringLiteral("Classe introuvable."));
    setClassWeek(classId, QJsonObject());
    return done(QStringLiteral("rmvEDT/:classe"));
}

// --- Salaries ---

namespace {

// The pay items of a line, in the grid's order; the gross, the total retention and the net are
// computed from the others, as the grid computes them.
const QStringList &payItems()
{
    static const QStringList list { QStringLiteral("nbr_part"), QStringLiteral("salaire_de_base"),
        QStringLiteral("sursalaire"), QStringLiteral("salaire"), QStringLiteral("autre_indemnite"),
        QStringLiteral("gratification"), QStringLiteral("acoo"), QStringLiteral("preavis_non_respecte"),
        QStringLiteral("categorie"), QStringLiteral("saliare_brut"), QStringLiteral("is"),
        QStringLiteral("cn"), QStringLiteral("igr"), QStringLiteral("cnps"), QStringLiteral("total_retenue"),
        QStringLiteral("transport"), QStringLiteral("retenue_cmu"), QStringLiteral("retenue_absence"),
        QStringLiteral("prime_assidute"), QStringLiteral("rembourssement_pret_personel"),
        QStringLiteral("salaire_net") };
    return list;
}

// An amount of the grid: a whole number (negative for a correction), empty for 0.
bool payAmount(const QJsonValue &value, qint64 &amount)
{
    if (value.isDouble()) {
        amount = qint64(value.toDouble());
        return double(amount) == value.toDouble();
    }
    const QString text = value.toString().trimmed();
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,12}$"));
    if (text.isEmpty()) {
        amount = 0;
        return true;
    }
    amount = text.toLongLong();
    return whole.match(text).hasMatch();
}

// The grid's totals: the sum of each amount's column (none for the shares and the category).
QJsonArray salaryTotals(const QJsonArray &lines)
{
    QJsonArray totals;
    for (int c = 0; c < payItems().size(); ++c) {
        if (c == 0 || c == 8) {
            totals.append(QString());
            continue;
        }
        qint64 sum = 0;
        for (const QJsonValue &line : lines)
            sum += line[payItems().at(c)].toString().toLongLong();
        totals.append(QString::number(sum));
    }
    return totals;
}

} // namespace

// The salary lines saved replace theirs in the establishment's grid, found by their id; their
// gross, total retention and net, and the grid's totals, are counted again. A line is refused
// when it is none of the grid's, or an amount is no whole number of francs; the month must be
// the grid's.
Reply DemoState::salaries(const Request &request)
{
    const QString endpoint = QStringLiteral("appComptabiliteSalaires");
    const QString establishment = valueOf(request, QStringLiteral("idEtablissement"));
    const bool own = !m_replies[endpoint].chosen.contains(establishment);
    QJsonObject grid
        = own ? QJsonDocument::fromJson(m_replies[endpoint].own).object() : chosen(endpoint, establishment);
    const QString month = valueOf(request, QStringLiteral("mois")).trimmed();
    if (month != grid.value(QStringLiteral("mois")).toString())
        return refusal(QStringLiteral("Mois incorrect : « %1 » n'est pas le mois de la paie, %2.")
                           .arg(month, grid.value(QStringLiteral("mois")).toString()));
    QJsonParseError error;
    const QJsonDocument sent
        = QJsonDocument::fromJson(valueOf(request, QStringLiteral("salaires")).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !sent.isArray() || sent.array().isEmpty())
        return refusal(
            QStringLiteral("Salaires illisibles : aucune ligne de salaire lisible n'a été envoyée."));
    QJsonArray lines = grid.value(QStringLiteral("message")).toArray();
    const QJsonArray names = grid.value(QStringLiteral("noms")).toArray();
    const QList<int> amounts { 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 15, 16, 17, 18, 19 };
    for (const QJsonValue &value : sent.array()) {
        const QString id = value[QStringLiteral("idsalaire")].toString();
        qsizetype at = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines.at(i)[QStringLiteral("idsalaire")].toString() == id)
                at = i;
        if (id.isEmpty() || at < 0)
            return refusal(QStringLiteral("Ligne de salaire introuvable : « %1 ».").arg(id));
        QJsonObject line = lines.at(at).toObject();
        qint64 item[21] = {};
        for (int c : amounts) {
            const QString key = payItems().at(c);
            if (!payAmount(value[key], item[c]))
                return refusal(QStringLiteral(
                    "Montant incorrect pour %1 : « %2 » n'est pas un nombre entier de francs (%3).")
                                   .arg(names.at(at)[QStringLiteral("nom")].toString(),
                                       value[key].toVariant().toString(), key));
            line.insert(key, QString::number(item[c]));
        }
        line.insert(
            QStringLiteral("nbr_part"), value[QStringLiteral("nbr_part")].toVariant().toString().trimmed());
        line.insert(QStringLiteral("categorie"), value[QStringLiteral("categorie")].toString().trimmed());
        const qint64 gross = item[1] + item[2] + item[3] + item[4] + item[5] + item[6] + item[7];
        const qint64 retained = item[10] + item[11] + item[12] + item[13];
        line.insert(QStringLiteral("saliare_brut"), QString::number(gross));
        line.insert(QStringLiteral("total_retenue"), QString::number(retained));
        line.insert(QStringLiteral("salaire_net"),
            QString::number(gross - retained - item[16] - item[17] - item[19] + item[15] + item[18]));
        lines.replace(at, line);
    }
    grid.insert(QStringLiteral("message"), lines);
    grid.insert(QStringLiteral("totaux"), salaryTotals(lines));
    if (own)
        m_replies[endpoint].own = compact(grid);
    else
        choose(endpoint, establishment, grid);
    return done(QStringLiteral("enr_salaires"));
}

// The month's grid lists the active members of the staff: one who joins it (new, or active
// again) gets a line of his own, with nothing paid yet and his shares counted from his family
// as the school counts them; a corrected one keeps his line under his new name; one who leaves
// the staff or is no longer active leaves the grid, and its totals follow.
void DemoState::payrollChanged(const QString &establishment, const QJsonObject &member, bool left)
{
    const QString endpoint = QStringLiteral("appComptabiliteSalaires");
    const bool own = !m_replies[endpoint].chosen.contains(establishment);
    if (own && establishment != m_firstEstablishment)
        return; // no grid of its own
    QJsonObject grid
        = own ? QJsonDocument::fromJson(m_replies[endpoint].own).object() : chosen(endpoint, establishment);
    QJsonArray lines = grid.value(QStringLiteral("message")).toArray();
    QJsonArray names = grid.value(QStringLiteral("noms")).toArray();
    const QString id = member.value(QStringLiteral("id")).toString();
    qsizetype at = -1;
    int last = 0;
    static const QRegularExpression numbered(QStringLiteral("^SAL(\\d{4})-(\\d+)$"));
    QString month = QStringLiteral("1125");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i)[QStringLiteral("idemploye")].toString() == id)
            at = i;
        const auto match = numbered.match(lines.at(i)[QStringLiteral("idsalaire")].toString());
        if (match.hasMatch()) {
            month = match.captured(1);
            last = std::max(last, match.captured(2).toInt());
        }
    }
    const bool listed = !left && member.value(QStringLiteral("etat")).toString() == QLatin1String("ACTIF");
    const QJsonObject name { { QStringLiteral("matricule"), member.value(QStringLiteral("matricule")) },
        { QStringLiteral("nom"),
            member.value(QStringLiteral("nom")).toString() + QLatin1Char(' ')
                + member.value(QStringLiteral("prenom")).toString() } };
    if (listed && at >= 0) {
        names.replace(at, name);
    } else if (listed) {
        QJsonObject line;
        for (const QString &item : payItems())
            line.insert(item, QStringLiteral("0"));
        const bool married = member.value(QStringLiteral("situation_matrimoniale")).toString().startsWith(
            QLatin1String("MARI"), Qt::CaseInsensitive);
        const int children = std::clamp(member.value(QStringLiteral("nbr_enfant")).toString().toInt(), 0, 4);
        line.insert(QStringLiteral("nbr_part"), numberText(1 + children * 0.5 + (married ? 1 : 0)));
        line.insert(QStringLiteral("categorie"), QString());
        line.insert(QStringLiteral("idsalaire"), QStringLiteral("SAL%1-%2").arg(month).arg(last + 1, 3, 10, QLatin1Char('0')));
        line.insert(QStringLiteral("idemploye"), id);
        lines.append(line);
        names.append(name);
    } else if (at >= 0) {
        lines.removeAt(at);
        names.removeAt(at);
    } else {
        return;
    }
    grid.insert(QStringLiteral("message"), lines);
    grid.insert(QStringLiteral("noms"), names);
    grid.insert(QStringLiteral("totaux"), salaryTotals(lines));
    if (own)
        m_replies[endpoint].own = compact(grid);
    else
        choose(endpoint, establishment, grid);
}

// --- The gallery ---

// A picture joins the gallery (last in the server's list, which the page shows first), its file
// served from then on; fifteen pictures at most, as the page says. A file that is no picture is
// refused.
Reply DemoState::galleryImageAdded(const Request &request)
{
    const Part *file = nullptr;
    for (const Part &part : request.parts)
        if (part.name == QLatin1String("media") && part.isFile())
            file = &part;
    if (!file || file->body.isEmpty())
        return refusal(QStringLiteral("Aucune image reçue : choisissez un fichier d'image."));
    if (QImage::fromData(file->body).isNull())
        return refusal(QStringLiteral("« %1 » n'est pas une image que le serveur sait lire.").arg(file->fileName.section(u'/', -1)));
    QJsonArray rows = rowsOf(QStringLiteral("loadImageGalerie"));
    if (rows.size() >= 15)
        return refusal(QStringLiteral("La galerie compte déjà 15 images : supprimez-en une avant d'en ajouter."));
    QStringList ids;
    for (const QJsonValue &row : std::as_const(rows))
        ids << row[QStringLiteral("id_")].toString();
    QString id;
    for (int n = int(rows.size()) + 1; id.isEmpty() || ids.contains(id); ++n)
        id = QStringLiteral("GAL-%1").arg(n, 2, 10, QLatin1Char('0'));
    // Under a name of its own: a picture of the same name stays what it is.
    Part named = *file;
    named.fileName = id + QLatin1Char('-') + file->fileName.section(u'/', -1);
    const QJsonObject record { { QStringLiteral("id_"), id },
        { QStringLiteral("nom"), keepFile(QStringLiteral("galerie"), named) } };
    rows.append(record);
    setRows(QStringLiteral("loadImageGalerie"), QString(), rows, 0);
    QJsonObject reply = QJsonDocument::fromJson(m_replies[QStringLiteral("enrImagesloaded")].own).object();
    reply.insert(QStringLiteral("message"), record);
    Reply answer = Reply::json(reply);
    answer.body.replace(addressToken, m_server.baseAddress().toUtf8());
    return answer;
}

Reply DemoState::galleryImageDeleted(const Request &request)
{
    const QString id = request.field(QStringLiteral("id"));
    QJsonArray rows = rowsOf(QStringLiteral("loadImageGalerie"));
    if (!takeRow(rows, QStringLiteral("id_"), id).isEmpty()) {
        setRows(QStringLiteral("loadImageGalerie"), QString(), rows, 0);
        return done(QStringLiteral("supprImageGalerie"));
    }
    return refusal(QStringLiteral("Image introuvable : aucune image de la galerie n'a l'identifiant « %1 ».").arg(id));
}

} // namespace fake
