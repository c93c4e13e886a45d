/*
 * Records what the demo school's users send (roll calls, absences, marks, pupils' forms,
 * deletions) and keeps the stored replies that show those facts in agreement. The constructor
 * reads the replies once into indexes of pupils, rosters, fees owed and establishments, and finds
 * the highest mark and absence numbers in use. Each request is checked before it changes anything;
 * the base reply is then rewritten and the replies drawn from it are rebuilt, in that order,
 * because the rebuilding steps read the store again. Absences feed the class's list and the report
 * cards; marks sheets feed the pupil's file and the cards. Enrolment, correction and deletion
 * change both the indexes and the stored replies, so a new place that shows a pupil has to be
 * handled in all three.
 */
#include "demoformats.h"
#include "demopupils.h"

#include "demoaccounting.h"
#include "demoteaching.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTime>
#include <algorithm>
#include <cmath>

// The demo school's pupils: their records, absences and marks, and a pupil deleted.

namespace fake {

using namespace demo;

// The pupils of each class's roster, what each owes per fee, and the ids the folder's absences
// and marks have taken.
DemoPupils::DemoPupils(DemoReplies &replies, const DemoConfig &config)
    : m_replies(replies)
    , m_config(config)
{
    // When the replies are not valid the indexes stay empty and no second failure is added to the
    // first.
    if (!m_replies.isValid())
        return;
    const DemoReplies::Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    // A roster is stored under the JSON text of the request that asks for it, so the class comes
    // from `idclasse` inside the key and not from the reply.
    for (auto it = rosters.chosen.begin(); it != rosters.chosen.end(); ++it) {
        const QString classId
            = QJsonDocument::fromJson(it.key().toUtf8())[QStringLiteral("idclasse")].toString();
        // Skipping classes the configuration does not hold gives a rule the rest relies on: the
        // class of an indexed pupil can be looked up in m_config.classes() without another test.
        if (!m_config.classes().contains(classId))
            continue;
        for (const QJsonValue &row : it->value(QStringLiteral("message")).toArray()) {
            const Pupil p { row[QStringLiteral("ideleve")].toString(),
                row[QStringLiteral("matricule")].toString(),
                row[QStringLiteral("nom")].toString() + QLatin1Char(' ')
                    + row[QStringLiteral("prenom")].toString(),
                classId };
            m_pupils.insert(p.id, p);
            // The ids keep the order of the reply's rows. The class's absence list and the blank
            // marks sheets are built by walking this list, so they show the pupils in the same
            // order as the roster.
            m_rosters[classId] << p.id;
        }
    }
    // One test is enough for all three, since a pupil is indexed only through a class the
    // configuration knows: without such a class, or without rows in its roster, the index is
    // empty.
    if (m_pupils.isEmpty())
        m_replies.fail(QStringLiteral("%1 names no establishment, class or pupil").arg(m_replies.folder()));

    // The highest number already used is kept so that new marks continue after it: with
    // "NTE000042" as the highest, the capture reads as 42 and the next mark becomes "NTE000043".
    // Ids of another form are ignored.
    static const QRegularExpression mark(QStringLiteral("^NTE(\\d+)$"));
    for (const QJsonObject &reply : m_replies[QStringLiteral("notesEleves")].chosen)
        for (const QJsonValue &entry : reply[QStringLiteral("eleves")].toArray())
            for (const QJsonValue &block : entry[QStringLiteral("notes")].toArray())
                for (const QJsonValue &one : block[QStringLiteral("notation")].toArray()) {
                    const auto match = mark.match(one[QStringLiteral("idnotes")].toString());
                    if (match.hasMatch())
                        m_lastMark = std::max(m_lastMark, match.captured(1).toInt());
                }

    // The same search for absences, whose numbers run separately from those of the marks.
    static const QRegularExpression absence(QStringLiteral("^ABS(\\d+)$"));
    for (const QJsonObject &reply : m_replies[QStringLiteral("dossierEleveAbsences")].chosen)
        for (const QJsonValue &row : reply[QStringLiteral("message")].toArray()) {
            const auto match = absence.match(row[QStringLiteral("idabsence")].toString());
            if (match.hasMatch())
                m_lastAbsence = std::max(m_lastAbsence, match.captured(1).toInt());
        }

    // The pupils' recaps are the school's ledger: what each pupil paid, per fee, and what
    // remains. What a pupil owes for a fee is what remains plus what he paid (and the reductions
    // he has); a fee owed nothing is not charged to him.
    const DemoReplies::Replies &recaps = m_replies[QStringLiteral("appComptabiliteRPaiementEleve")];
    for (auto it = recaps.chosen.begin(); it != recaps.chosen.end(); ++it) {
        const QJsonObject recap = it->value(QStringLiteral("message")).toObject();
        const QJsonObject reductions = it->value(QStringLiteral("reductions")).toObject();
        // The key of a recap is the pupil's id. Each fee gets an entry, 0 included, as feesOwed()
        // does, so that renamed() can compare two whole tables and find them equal when no amount
        // differs.
        QHash<QString, qint64> &owed = m_owed[it.key()];
        for (const Fee &fee : fees()) {
            const QJsonObject zone = recap.value(fee.key).toObject();
            // The recap's zones go by the fee's key, the reductions by its label. With 50000
            // remaining, a reduction of 10000 and payments of 20000 and 15000, the total is 95000.
            // renamed() does the reverse sum when a new status changes the total, so the two must
            // count the same items.
            qint64 total
                = amountOf(zone.value(QStringLiteral("reste"))) + amountOf(reductions.value(fee.label));
            for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
                total += amountOf(payment[QStringLiteral("montant")]);
            owed.insert(fee.key, total);
        }
    }
    const DemoReplies::Replies &lists = m_replies[QStringLiteral("appComptabiliteEleves")];
    for (auto it = lists.chosen.begin(); it != lists.chosen.end(); ++it) {
        // The establishment is what follows the first bar of the key; what stands before the bar
        // is ignored. It is kept per pupil because pupilDeleted() needs it to find the fee list he
        // is in.
        const QString establishment = it.key().section(u'|', 1);
        for (const QJsonValue &row : it->value(QStringLiteral("message")).toArray())
            m_establishmentOf.insert(row[QStringLiteral("ideleve")].toString(), establishment);
    }
}

// Gives null for an unknown id, which is how the handlers tell a wrong id from a good one. The
// pointer leads into m_pupils, so it must not be used after a pupil has been added or removed;
// pupilDeleted() takes a copy for that reason.
const DemoPupils::Pupil *DemoPupils::pupil(const QString &id) const
{
    const auto it = m_pupils.constFind(id);
    return it == m_pupils.constEnd() ? nullptr : &*it;
}


// --- Absences ---

QString DemoPupils::newAbsenceId()
{
    // The counter goes up before it is used, so each call takes a number for good: call it only
    // once the request can no longer be refused. The number is padded to five digits, 42 giving
    // "ABS00042"; above 99999 it simply grows longer, which the constructor's pattern still reads.
    return QStringLiteral("ABS%1").arg(++m_lastAbsence, 5, 10, QLatin1Char('0'));
}

namespace {

// How long an absence lasted, in minutes: the span of its period ("08:00 - 10:00").
int minutesOf(const QJsonObject &row)
{
    // The length is read from the third cell and not from `duree_de_cours`, because that field
    // holds hours or minutes depending on who wrote it. "08:00 - 10:00" gives 7200 seconds, so 120
    // minutes; a missing cell or an unreadable time gives 0.
    const QStringList period = cellTexts(row).value(2).split(QStringLiteral(" - "));
    const QTime start = QTime::fromString(period.value(0), QStringLiteral("hh:mm"));
    const QTime end = QTime::fromString(period.value(1), QStringLiteral("hh:mm"));
    return start.isValid() && end.isValid() ? start.secsTo(end) / 60 : 0;
}

// The day of an absence as the pupil's file lists it.
QDate absenceDay(const QJsonObject &row)
{
    // The day is read back from the first cell. When it cannot be read the date is invalid: it
    // then sorts before the valid days and falls in no report card's period.
    return QDate::fromString(cellTexts(row).value(0), QStringLiteral("dd/MM/yyyy"));
}

// One absence as the pupil's file lists it. `duration` is what the writer sent: whole hours
// from the pupil's file, minutes from a roll call.
QJsonObject absenceRow(const QString &id, const QDate &date, const QString &motif, const QString &start,
    int minutes, const QString &duration, bool justified, const QJsonArray &documents,
    const QString &observation)
{
    QStringList names;
    // The cell shows bare file names, while the `document` field below keeps the entries whole,
    // with the name under which each file can be asked for.
    for (const QJsonValue &document : documents)
        names << document[QStringLiteral("filename")].toString().section(u'/', -1);
    // The order of the cells matters beyond display: absenceDay() reads the date from cell 0 and
    // minutesOf() the period from cell 2. Moving a column without changing them would upset the
    // sorting and the hours counted. Free text goes through markup(), the computed cells do not.
    return {
        { QStringLiteral("colonnes"),
            cells({ { frenchDate(date), QStringLiteral("center") }, { markup(motif), QStringLiteral("left") },
                { start + QStringLiteral(" - ") + timeAfter(start, minutes), QStringLiteral("center") },
                { justified ? QStringLiteral("OUI") : QStringLiteral("NON"), QStringLiteral("center") },
                { markup(names.join(QStringLiteral(", "))), QStringLiteral("center") },
                { markup(observation), QStringLiteral("center") } }) },
        { QStringLiteral("idabsence"), id }, { QStringLiteral("heure_de_cours"), start },
        { QStringLiteral("duree_de_cours"), duration }, { QStringLiteral("document"), documents }
    };
}

} // namespace

// The pupil's absences by date, with their count and hours, and his class's row of them.
void DemoPupils::absencesChanged(const QString &id, QJsonArray rows)
{
    // The id must be that of an indexed pupil, as the result is used without a test; both callers
    // look it up first.
    const Pupil *p = pupil(id);
    QList<QJsonObject> sorted;
    for (const QJsonValue &row : rows)
        sorted << row.toObject();
    const auto day = absenceDay;
    // The sort is stable, so two absences of the same day stay in the order in which they were
    // recorded.
    std::stable_sort(sorted.begin(), sorted.end(),
        [&day](const QJsonObject &a, const QJsonObject &b) { return day(a) < day(b); });
    rows = QJsonArray();
    int minutes = 0;
    for (const QJsonObject &row : sorted) {
        rows.append(row);
        minutes += minutesOf(row);
    }
    // Minutes are summed first and divided once, so lessons that are not whole hours add up
    // exactly: 120 and 90 minutes make 210, shown as 3.5 hours.
    const QString hours = numberText(minutes / 60.0);
    // The pupil's own reply has to be stored before the class's rows are built, because the loop
    // below reads every member's absences from the store, his included.
    m_replies.choose(QStringLiteral("dossierEleveAbsences"), id,
        { { QStringLiteral("action"), QStringLiteral("dossierEleveAbsences") },
            { QStringLiteral("message"), rows },
            { QStringLiteral("total"),
                QJsonObject { { QStringLiteral("nbre"), QString::number(rows.size()) },
                    { QStringLiteral("taux"), hours + QStringLiteral(" h") } } } });

    const Class &c = m_config.classes()[p->classId];
    const DemoConfig::Establishment &school = m_config.establishments()[c.establishment];
    QJsonArray classRows;
    // The class's list is rebuilt whole from its members' files and never patched, so a pupil
    // whose row did not exist yet appears at his place in the roster. A member without absences
    // gets no row.
    for (const QString &member : m_rosters[p->classId]) {
        const QJsonArray theirs = m_replies.chosen(QStringLiteral("dossierEleveAbsences"), member)
                                      .value(QStringLiteral("message"))
                                      .toArray();
        if (theirs.isEmpty())
            continue;
        int total = 0;
        for (const QJsonValue &row : theirs)
            total += minutesOf(row.toObject());
        const Pupil &m = m_pupils[member];
        // The registration number in the first cell is also what pupilDeleted() uses to recognise
        // a pupil's row, since the row carries no id.
        classRows.append(QJsonObject { { QStringLiteral("colonnes"),
            cells({ { m.number, QStringLiteral("center") }, { m.name, QStringLiteral("left") },
                { c.name, QStringLiteral("center") },
                { frenchDate(QDate::fromString(school.yearStart, Qt::ISODate)) + QStringLiteral(" - ")
                        + frenchDate(QDate::fromString(school.yearEnd, Qt::ISODate)),
                    QStringLiteral("center") },
                { QString::number(theirs.size()), QStringLiteral("center") },
                { numberText(total / 60.0), QStringLiteral("center") } }) } });
    }
    m_replies.choose(QStringLiteral("appEducateurAbsences"), p->classId,
        { { QStringLiteral("action"), QStringLiteral("appEducateurAbsences") },
            { QStringLiteral("message"), classRows } });
    // Comes after the pupil's reply is stored, because the cards take their hours from it.
    cardAbsencesChanged(id);
}

// Gives the first and last day of a period, both included, or two invalid dates when the period's
// name cannot be placed in the year. Primary classes are marked by month, the others by the
// numbered divisions of their establishment's year. Callers must test the first date before they
// compare with it.
std::pair<QDate, QDate> DemoPupils::periodDays(const Class &c, const QString &period) const
{
    const DemoConfig::Establishment &school = m_config.establishments()[c.establishment];
    if (c.primary()) {
        static const QStringList months { QStringLiteral("JANVIER"), QStringLiteral("FEVRIER"), QStringLiteral("MARS"),
            QStringLiteral("AVRIL"), QStringLiteral("MAI"), QStringLiteral("JUIN"), QStringLiteral("JUILLET"),
            QStringLiteral("AOÛT"), QStringLiteral("SEPTEMBRE"), QStringLiteral("OCTOBRE"), QStringLiteral("NOVEMBRE"),
            QStringLiteral("DECEMBRE") };
        // A name outside the list gives index -1 and so month 0, which the test below refuses.
        const int month = int(months.indexOf(period)) + 1;
        const QDate start = QDate::fromString(school.yearStart, Qt::ISODate);
        if (month == 0 || !start.isValid())
            return {};
        // Months that come before the one in which the school year starts belong to the next
        // calendar year. For a year that starts in September, FEVRIER (2 < 9) falls in the
        // following year and OCTOBRE (10) in the same one.
        const QDate first(start.year() + (month < start.month() ? 1 : 0), month, 1);
        // Going one month on and one day back gives the last day whatever the month's length, leap
        // years included: 1 February, 1 March, then 28 or 29 February.
        return { first, first.addMonths(1).addDays(-1) };
    }
    // "1er TRIMESTRE", "2eme SEMESTRE": the period's number in the division of the year.
    const int number = period.section(u' ', 0, 0).remove(QRegularExpression(QStringLiteral("[^0-9]"))).toInt();
    if (number < 1 || number > school.periods.size())
        return {};
    return school.periods.at(number - 1);
}

// Each report card of the pupil shows the hours of his absences that fall in its period.
void DemoPupils::cardAbsencesChanged(const QString &id)
{
    // The id must be a known one here too. The absences are read from the store, so the pupil's
    // file has to be up to date before this call.
    const Pupil *p = pupil(id);
    const QJsonArray absences
        = m_replies.chosen(QStringLiteral("dossierEleveAbsences"), id).value(QStringLiteral("message")).toArray();
    // The bar is part of the prefix so that a class whose id begins with another class's id is not
    // taken for it.
    const QString prefix = p->classId + QLatin1Char('|');
    // The keys are copied before the loop because the loop stores replies in the same table it
    // would otherwise be walking.
    const QStringList keys = m_replies[QStringLiteral("appEnseignantBulletins")].chosen.keys();
    for (const QString &key : keys) {
        if (!key.startsWith(prefix))
            continue;
        const auto [first, last] = periodDays(m_config.classes()[p->classId], key.mid(prefix.size()));
        // A card whose period has no known days keeps the figure it had; 0 would be a false count.
        if (!first.isValid())
            continue;
        int minutes = 0;
        for (const QJsonValue &row : absences) {
            const QDate day = absenceDay(row.toObject());
            // Both ends of the period count. An absence with an unreadable day fails the first
            // comparison and is left out.
            if (day >= first && day <= last)
                minutes += minutesOf(row.toObject());
        }
        const QString hours = numberText(minutes / 60.0);
        QJsonObject reply = m_replies.chosen(QStringLiteral("appEnseignantBulletins"), key);
        QJsonArray cards = reply.value(QStringLiteral("message")).toArray();
        for (qsizetype i = 0; i < cards.size(); ++i) {
            QJsonObject card = cards.at(i).toObject();
            // Cards of other pupils, and a card that already shows this figure, are passed over,
            // so the reply is stored again only when something changed.
            if (card.value(QStringLiteral("ideleve")).toString() != id
                || card.value(QStringLiteral("absence")).toString() == hours)
                continue;
            card.insert(QStringLiteral("absence"), hours);
            // JSON values are copies: the card goes back into the array, the array into the reply
            // and the reply into the store. Leaving out one of these steps would lose the change
            // without any error.
            cards.replace(i, card);
            reply.insert(QStringLiteral("message"), cards);
            m_replies.choose(QStringLiteral("appEnseignantBulletins"), key, reply);
        }
    }
}

// The pupils a roll call marks absent, each with an absence of the lesson's day, time and length
// (in minutes, as the roll call sends it). Nothing is recorded unless every pupil is known.
Reply DemoPupils::rollCall(const Request &request)
{
    const QDate date = QDate::fromString(request.field(QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    const QString start = request.field(QStringLiteral("heure"));
    const QString duration = request.field(QStringLiteral("duree")).trimmed();
    // Text that is not a whole number reads as 0 and is refused with the durations out of range.
    const int minutes = duration.toInt();
    if (!date.isValid() || !QTime::fromString(start, QStringLiteral("hh:mm")).isValid())
        return refusal(QStringLiteral("Date ou heure du cours incorrecte : « %1 » à « %2 » n'est pas un jour "
                                      "(aaaa-mm-jj) à une heure (hh:mm).")
                           .arg(request.field(QStringLiteral("date")), start));
    // Comparing the number written out again with the text sent refuses forms such as "060" or
    // "+60", which read as 60. The text itself is stored as the duration, so it has just one
    // spelling.
    if (minutes <= 0 || minutes > 600 || QString::number(minutes) != duration)
        return refusal(
            QStringLiteral("Durée du cours incorrecte : « %1 » n'est pas un nombre de minutes de 1 à 600.").arg(duration));
    const QJsonDocument absents = QJsonDocument::fromJson(request.field(QStringLiteral("absents")).toUtf8());
    // Text that is not JSON is refused here, as it yields no array. An empty list passes: a roll
    // call with everybody present records nothing and is answered as done.
    if (!absents.isArray())
        return refusal(QStringLiteral("Liste des absents illisible : le serveur attend une liste d'élèves."));
    QStringList ids;
    // This first pass only looks the pupils up. The recording waits for the second loop, so an
    // unknown pupil at the end of the list does not leave the earlier ones marked absent.
    for (const QJsonValue &absent : absents.array()) {
        const QString id = absent[QStringLiteral("id")].toString();
        if (!pupil(id))
            return refusal(
                QStringLiteral("Élève introuvable : %1.").arg(absent[QStringLiteral("nom")].toString()));
        ids << id;
    }
    for (const QString &id : ids) {
        QJsonArray rows
            = m_replies.chosen(QStringLiteral("dossierEleveAbsences"), id).value(QStringLiteral("message")).toArray();
        // A roll call knows neither reason, document nor remark, and its absence starts as not
        // justified; the pupil's file can complete it later under the same id. The duration stays
        // in minutes, as sent.
        rows.append(
            absenceRow(newAbsenceId(), date, QString(), start, minutes, duration, false, {}, QString()));
        absencesChanged(id, rows);
    }
    return m_replies.done(QStringLiteral("pointageAuCours"));
}

// One pupil's absence from his file: new, or corrected under its id. The documents kept are
// those of the record the form names back; the files sent join them.
Reply DemoPupils::absence(const Request &request)
{
    const QDate date
        = QDate::fromString(valueOf(request, QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
    const QString start = valueOf(request, QStringLiteral("heure"));
    const QString duration = valueOf(request, QStringLiteral("duree")).trimmed();
    // Whole hours from 0 to 11, without a leading zero: "0", "9" and "11" pass, "07", "12" and
    // "1.5" are refused.
    static const QRegularExpression hours(QStringLiteral("^([0-9]|1[01])$"));
    if (!date.isValid() || !QTime::fromString(start, QStringLiteral("hh:mm")).isValid())
        return refusal(QStringLiteral("Date ou heure incorrecte : « %1 » à « %2 » n'est pas un jour (aaaa-mm-jj) "
                                      "à une heure (hh:mm).")
                           .arg(valueOf(request, QStringLiteral("date")), start));
    if (!hours.match(duration).hasMatch())
        return refusal(
            QStringLiteral("Durée incorrecte : « %1 » n'est pas un nombre d'heures de 0 à 11.").arg(duration));
    const QJsonArray absents
        = QJsonDocument::fromJson(valueOf(request, QStringLiteral("absents")).toUtf8()).array();
    // The form shares the roll call's field but concerns one pupil. An empty list, or one with
    // several pupils, leaves the id empty for the lookup below to refuse.
    const QString id = absents.size() == 1 ? absents.at(0)[QStringLiteral("id")].toString() : QString();
    if (!pupil(id))
        return refusal(QStringLiteral("Élève introuvable."));
    QJsonArray rows
        = m_replies.chosen(QStringLiteral("dossierEleveAbsences"), id).value(QStringLiteral("message")).toArray();
    QString absenceId = valueOf(request, QStringLiteral("id")).trimmed();
    // The position one past the end stands for a new absence. The correction branch replaces it
    // with a real position, and the end of the method appends or replaces according to it.
    qsizetype at = rows.size();
    QJsonArray documents;
    if (!absenceId.isEmpty()) {
        at = std::find_if(rows.begin(), rows.end(), [&absenceId](const QJsonValue &r) {
            return r[QStringLiteral("idabsence")].toString() == absenceId;
        }) - rows.begin();
        // An id that matches none of this pupil's absences is refused and not treated as new, so a
        // correction cannot turn into a second absence.
        if (at == rows.size())
            return refusal(QStringLiteral("Absence introuvable."));
        QStringList kept;
        for (const QJsonValue &named :
            QJsonDocument::fromJson(valueOf(request, QStringLiteral("xdocuments")).toUtf8()).array())
            if (!named[QStringLiteral("supprimer")].toBool())
                kept << named[QStringLiteral("filename")].toString().section(u'/', -1);
        // The entry kept is the stored one, not the one the form sent, so the form can choose
        // among the record's documents but not alter them.
        for (const QJsonValue &document : rows.at(at)[QStringLiteral("document")].toArray())
            if (kept.contains(document[QStringLiteral("filename")].toString().section(u'/', -1)))
                documents.append(document);
    } else {
        // Taken this late because no refusal can follow; a refused form therefore uses up no
        // number.
        absenceId = newAbsenceId();
    }
    // Files are kept only after all the checks, so a refused form leaves no file behind.
    for (const Part &part : request.parts)
        if (part.name == QLatin1String("documents") && part.isFile())
            documents.append(
                QJsonObject { { QStringLiteral("filename"), m_replies.keepFile(QStringLiteral("absences"), part) },
                    { QStringLiteral("supprimer"), false } });
    // The hours become minutes for the period (2 gives 120), while the duration is stored as
    // typed. An absence of 0 hours still counts as one absence and adds nothing to the hours.
    const QJsonObject row = absenceRow(absenceId, date, valueOf(request, QStringLiteral("motif")).trimmed(),
        start, duration.toInt() * 60, duration,
        valueOf(request, QStringLiteral("justifiee")) == QLatin1String("OUI"), documents,
        valueOf(request, QStringLiteral("observation")).trimmed());
    if (at == rows.size())
        rows.append(row);
    else
        rows.replace(at, row);
    absencesChanged(id, rows);
    return m_replies.done(QStringLiteral("enrAbsence"));
}

// --- Marks ---

namespace {

// A pupil's average of one subject's marks: each on 20, weighted by its coefficient; NaN
// without marks. A mark without a scale counts as it is, as the pages count it.
double subjectAverage(const QJsonArray &marks)
{
    // 15 on 20 with coefficient 1 and 8 on 10 with coefficient 2 give 15 × 1 + 16 × 2 = 47,
    // divided by 3, so about 15.67. NaN, unlike 0, lets the callers tell a pupil without marks
    // from one whose average is zero.
    double sum = 0, coefs = 0;
    for (const QJsonValue &mark : marks) {
        const double coef = mark[QStringLiteral("coef")].toString().toDouble();
        const QString scale = mark[QStringLiteral("noteSur")].toString().trimmed();
        const double outOf = scale.isEmpty() ? 20 : scale.toDouble();
        // A scale that cannot be read gives 0. Such a mark is left out of both sums, which also
        // avoids a division by zero.
        if (outOf <= 0)
            continue;
        sum += mark[QStringLiteral("note")].toString().toDouble() * 20 / outOf * coef;
        coefs += coef;
    }
    return coefs > 0 ? sum / coefs : qQNaN();
}

// Why a mark sent cannot be recorded, empty when it can: a day, a kind of test, a mark from 0
// up to its scale, a positive coefficient. The scale may be left empty: the mark is then kept
// without one, as the teacher gave it.
QString markProblem(const QJsonObject &mark)
{
    // One to three digits with at most two decimals after a point: "15" and "7.25" pass, "15,5",
    // ".5" and "-1" do not. Since no sign is accepted, no separate test against negative marks is
    // needed.
    static const QRegularExpression figure(QStringLiteral("^[0-9]{1,3}([.][0-9]{1,2})?$"));
    const QString date = mark[QStringLiteral("date")].toString();
    const QString note = mark[QStringLiteral("note")].toString().trimmed();
    const QString outOf = mark[QStringLiteral("sur")].toString().trimmed();
    const QString coef = mark[QStringLiteral("coef")].toString().trimmed();
    if (!QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid())
        return QStringLiteral("la date « %1 » n'est pas un jour").arg(date);
    if (mark[QStringLiteral("libelle")].toString().trimmed().isEmpty())
        return QStringLiteral("le type d'évaluation est vide");
    if (!figure.match(note).hasMatch())
        return QStringLiteral("« %1 » n'est pas une note (un nombre, deux décimales au plus)").arg(note);
    // The scale follows the same pattern as the mark and must also be above zero, because
    // subjectAverage() divides by it.
    if (!outOf.isEmpty() && (!figure.match(outOf).hasMatch() || outOf.toDouble() <= 0))
        return QStringLiteral("le barème « %1 » n'est pas un nombre plus grand que 0").arg(outOf);
    // The comparison is on numbers, not on text, and is made only when a scale was given: a mark
    // without one has no upper limit apart from its three digits.
    if (!outOf.isEmpty() && note.toDouble() > outOf.toDouble())
        return QStringLiteral("%1 dépasse le barème (%2)").arg(note, outOf);
    bool number = false;
    // The conversion has to come first in the condition, as it sets the flag tested after it.
    // Empty or unreadable text reads as 0 and is refused by the comparison; the flag catches a
    // figure too large to hold, which reads as infinity.
    if (coef.toDouble(&number) <= 0 || !number)
        return QStringLiteral("le coefficient « %1 » n'est pas un nombre plus grand que 0").arg(coef);
    return {};
}

} // namespace

// A primary class has one sheet per period for all its subjects, so the last part of its key is
// empty but its bar remains: "class|OCTOBRE|" against "class|1er TRIMESTRE|subject". The key thus
// splits into the same three parts for both kinds, which enrol() and pupilDeleted() count on.
QString DemoPupils::sheetKey(const QString &classId, const QString &period, const QString &subject) const
{
    return classId + QLatin1Char('|') + period + QLatin1Char('|')
        + (m_config.classes()[classId].primary() ? QString() : subject);
}

// The sheet as the folder or the marks recorded give it; a period without marks yet lists the
// class's pupils without marks.
QJsonObject DemoPupils::sheet(const QString &classId, const QString &period, const QString &subject) const
{
    // The caller gets a copy, and a blank sheet made below is not stored: reading a period creates
    // nothing. A change takes effect only through setSheet().
    const QJsonObject known = m_replies.chosen(QStringLiteral("notesEleves"), sheetKey(classId, period, subject));
    if (!known.isEmpty())
        return known;
    const Class &c = m_config.classes()[classId];
    QJsonArray pupils;
    for (const QString &id : m_rosters[classId]) {
        QJsonArray blocks;
        // The two kinds of sheet differ in their blocks: a primary sheet has one block per
        // subject, named after it, any other has a single block named after the period.
        // setSheet(), marks(), pupilMarksChanged() and enrol() rely on this shape.
        if (c.primary()) {
            for (const DemoConfig::Subject &s : c.subjects)
                blocks.append(QJsonObject {
                    { QStringLiteral("decoupage"), s.name }, { QStringLiteral("notation"), QJsonArray() } });
        } else {
            blocks.append(QJsonObject {
                { QStringLiteral("decoupage"), period }, { QStringLiteral("notation"), QJsonArray() } });
        }
        // Averages start as empty text and not "0", the same sign for "no marks" that setSheet()
        // writes.
        pupils.append(QJsonObject { { QStringLiteral("idEleve"), id },
            { QStringLiteral("nom"), m_pupils[id].name }, { QStringLiteral("idclasse"), classId },
            { QStringLiteral("cycle"), c.cycle }, { QStringLiteral("bulletin"), false },
            { QStringLiteral("moyenne"), QString() }, { QStringLiteral("notes"), blocks } });
    }
    return { { QStringLiteral("action"), QStringLiteral("notesEleves") },
        { QStringLiteral("moyenne_genele"), QString() }, { QStringLiteral("eleves"), pupils },
        { QStringLiteral("evaluations"),
            QJsonArray { QStringLiteral("INTERROGATION"), QStringLiteral("DEVOIR"),
                QStringLiteral("COMPOSITION") } } };
}

// Stores the sheet with each pupil's average over its subjects (weighted by the subjects'
// coefficients) and the class's.
void DemoPupils::setSheet(
    const QString &classId, const QString &period, const QString &subject, QJsonObject sheet)
{
    // In a primary sheet, 12 in a subject of coefficient 3 and 15 in one of coefficient 2 give (36
    // + 30) / 5 = 13.2. In a sheet of one subject the coefficient cancels out and the pupil's
    // average is that of his marks.
    const Class &c = m_config.classes()[classId];
    QJsonArray pupils = sheet.value(QStringLiteral("eleves")).toArray();
    double classSum = 0;
    int averaged = 0;
    for (qsizetype i = 0; i < pupils.size(); ++i) {
        QJsonObject entry = pupils.at(i).toObject();
        double sum = 0, coefs = 0;
        for (const QJsonValue &block : entry.value(QStringLiteral("notes")).toArray()) {
            const QString name = block[QStringLiteral("decoupage")].toString();
            // A primary block is matched to its subject by name. In the other sheets the block
            // carries the period's name, so the subject comes from the argument.
            const auto s = std::find_if(c.subjects.begin(), c.subjects.end(),
                [&](const DemoConfig::Subject &x) { return c.primary() ? x.name == name : x.id == subject; });
            const double average = subjectAverage(block[QStringLiteral("notation")].toArray());
            // A subject without marks adds neither marks nor coefficient, so it does not pull the
            // average down as a zero would. A block that matches no subject of the class is left
            // out as well.
            if (s == c.subjects.end() || std::isnan(average))
                continue;
            sum += average * s->coef;
            coefs += s->coef;
        }
        entry.insert(QStringLiteral("moyenne"), coefs > 0 ? twoDecimals(sum / coefs) : QString());
        if (coefs > 0) {
            // The class's average is made from the pupils' averages as rounded for display, so it
            // can be checked from the figures on the page. Pupils without an average are not
            // counted in the divisor.
            classSum += twoDecimals(sum / coefs).toDouble();
            ++averaged;
        }
        pupils.replace(i, entry);
    }
    sheet.insert(QStringLiteral("eleves"), pupils);
    sheet.insert(
        QStringLiteral("moyenne_genele"), averaged > 0 ? twoDecimals(classSum / averaged) : QString());
    // The key is built by the same function that sheet() uses; a key made in another way would
    // store a sheet that sheet() never finds.
    m_replies.choose(QStringLiteral("notesEleves"), sheetKey(classId, period, subject), sheet);
}

// The pupil's marks of the period in his file, subject by subject, from the class's sheets.
void DemoPupils::pupilMarksChanged(const QString &id, const QString &period)
{
    // The reply for the pupil and period is rebuilt from all the class's subjects, not only the
    // one that changed, so it is enough to call this once per pupil after all the sheets are
    // stored. A subject without marks is still listed, with an empty `notation`.
    const Class &c = m_config.classes()[m_pupils[id].classId];
    QJsonArray subjects;
    for (const DemoConfig::Subject &s : c.subjects) {
        QJsonArray marks;
        for (const QJsonValue &entry :
            sheet(m_pupils[id].classId, period, s.id)[QStringLiteral("eleves")].toArray()) {
            if (entry[QStringLiteral("idEleve")].toString() != id)
                continue;
            for (const QJsonValue &block : entry[QStringLiteral("notes")].toArray()) {
                // For a primary class each turn of the outer loop reads the same sheet, so without
                // this test each subject would show the marks of all of them.
                if (c.primary() && block[QStringLiteral("decoupage")].toString() != s.name)
                    continue;
                for (const QJsonValue &mark : block[QStringLiteral("notation")].toArray())
                    marks.append(QJsonObject { { QStringLiteral("abvt"), mark[QStringLiteral("abvt")] },
                        { QStringLiteral("note"), mark[QStringLiteral("note")] },
                        { QStringLiteral("noteSur"), mark[QStringLiteral("noteSur")] },
                        { QStringLiteral("coef"), mark[QStringLiteral("coef")] },
                        { QStringLiteral("date"), mark[QStringLiteral("date")] } });
            }
        }
        subjects.append(QJsonObject { { QStringLiteral("matiere"), s.name.toUpper() },
            { QStringLiteral("coefmatiere"), QString::number(s.coef) },
            { QStringLiteral("notes"),
                QJsonArray { QJsonObject {
                    { QStringLiteral("decoupage"), period }, { QStringLiteral("notation"), marks } } } } });
    }
    m_replies.choose(QStringLiteral("notesEleve"), id + QLatin1Char('|') + period,
        { { QStringLiteral("action"), QStringLiteral("notesEleve") },
            { QStringLiteral("message"), subjects } });
}

// The class's report cards of the period after marks of a subject changed: each pupil's line
// of the subject shows his average of the sheet, its rank in the class, the line of its group
// sums its subjects' again, then the cards' figures are counted again.
void DemoPupils::cardMarksChanged(const QString &classId, const QString &period, const QString &subject)
{
    // Reads the averages from the sheet, so setSheet() must have run first. The whole class is
    // treated even when one pupil's marks changed, because one new average can move the ranks of
    // the others.
    const QString key = classId + QLatin1Char('|') + period;
    QJsonObject cards = m_replies.chosen(QStringLiteral("appEnseignantBulletins"), key);
    // A period without cards is left without them: entering marks does not create cards.
    if (cards.isEmpty())
        return;
    const Class &c = m_config.classes()[classId];
    const auto s = std::find_if(c.subjects.begin(), c.subjects.end(), [&](const DemoConfig::Subject &x) { return x.id == subject; });
    if (s == c.subjects.end())
        return;
    QHash<QString, double> averages;
    for (const QJsonValue &entry : sheet(classId, period, subject)[QStringLiteral("eleves")].toArray())
        for (const QJsonValue &block : entry[QStringLiteral("notes")].toArray())
            if (!c.primary() || block[QStringLiteral("decoupage")].toString() == s->name) {
                const double average = subjectAverage(block[QStringLiteral("notation")].toArray());
                // Averages are compared as rounded to two decimals, so two pupils whose cards show
                // the same figure share a rank. Pupils without marks stay out of the table and
                // take no rank.
                if (!std::isnan(average))
                    averages.insert(entry[QStringLiteral("idEleve")].toString(), twoDecimals(average).toDouble());
            }
    QJsonArray list = cards.value(QStringLiteral("message")).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject card = list.at(i).toObject();
        // A pupil missing from the table gets NaN, which the lines below turn into empty cells.
        // The count of pupils ahead of him is then not used.
        const double average = averages.value(card.value(QStringLiteral("ideleve")).toString(), qQNaN());
        // The rank is one more than the number of strictly better averages, so equal pupils share
        // a rank and the next one is skipped: 15, 14, 14 and 12 give 1, 2, 2 and 4.
        const int ahead = int(std::count_if(averages.begin(), averages.end(), [&](double a) { return a > average; }));
        QJsonArray lines = card.value(QStringLiteral("disciplines")).toArray();
        qsizetype group = -1;
        double groupSum = 0, groupCoefs = 0;
        // A group's line stands above its subjects, so its sums are known only at the next group's
        // line or at the end of the card. This writes them back at the remembered position; -1
        // means that no group is open, and a second call then does nothing.
        const auto closeGroup = [&] {
            if (group < 0)
                return;
            QJsonObject line = lines.at(group).toObject();
            line.insert(QStringLiteral("moy"), groupCoefs > 0 ? twoDecimals(groupSum / groupCoefs) : QString());
            line.insert(QStringLiteral("moy_coef"), twoDecimals(groupSum));
            lines.replace(group, line);
            group = -1;
        };
        for (qsizetype l = 0; l < lines.size(); ++l) {
            QJsonObject line = lines.at(l).toObject();
            // A line without `idmatiere` is not a subject: it ends the group before it and opens a
            // new one. The CONDUITE line ends a group too but opens none, so its own figures are
            // not overwritten.
            if (line.value(QStringLiteral("idmatiere")).toString().isEmpty()) {
                closeGroup();
                if (line.value(QStringLiteral("matiere_")).toString() != QLatin1String("CONDUITE")) {
                    group = l;
                    groupSum = groupCoefs = 0;
                }
                continue;
            }
            if (line.value(QStringLiteral("idmatiere")).toString() == subject) {
                const bool marked = !std::isnan(average);
                line.insert(QStringLiteral("moy"), marked ? twoDecimals(average) : QString());
                // The coefficient is the one printed on the card's line, so that the line agrees
                // with itself: an average of 14.5 with coefficient 3 gives 43.5.
                line.insert(QStringLiteral("moy_coef"),
                    marked ? twoDecimals(average * line.value(QStringLiteral("coef")).toString().toDouble()) : QString());
                line.insert(QStringLiteral("rang_"), marked ? QString::number(ahead + 1) : QString());
                lines.replace(l, line);
            }
            // All subject lines are summed, changed or not, and after the update above so that the
            // new figure is the one counted. Lines of 43.5 with coefficient 3 and 24 with
            // coefficient 2 give 67.5 for the group and an average of 67.5 / 5 = 13.5.
            groupSum += line.value(QStringLiteral("moy_coef")).toString().toDouble();
            groupCoefs += line.value(QStringLiteral("coef")).toString().toDouble();
        }
        // The last group has no line after it to close it.
        closeGroup();
        card.insert(QStringLiteral("disciplines"), lines);
        list.replace(i, card);
    }
    cards.insert(QStringLiteral("message"), list);
    m_replies.choose(QStringLiteral("appEnseignantBulletins"), key, cards);
    // Receives only the key, so the cards must already be stored for the new lines to be counted.
    DemoTeaching::cardFiguresChanged(m_replies, key);
}

// A teacher's marks of one period, pupil by pupil: a mark with its id corrects that mark, one
// without is added to its subject. Copies named back (`xdocs`) stay unless marked deleted, the
// files sent (`docs` + the pupil's id) join them. A period whose cards are locked refuses them
// all; so does a mark that cannot be one.
Reply DemoPupils::marks(const Request &request)
{
    const QString classId = valueOf(request, QStringLiteral("classe"));
    if (!m_config.classes().contains(classId))
        return refusal(QStringLiteral("Classe introuvable."));
    const Class &c = m_config.classes()[classId];
    const QString period = valueOf(request, QStringLiteral("periode")).trimmed();
    if (period.isEmpty())
        return refusal(QStringLiteral("Période d'évaluation manquante."));
    // The lock is tested before the marks are even read. The answer has an action of its own,
    // `verrou`, with the message under that name, and is not built by refusal() like the others.
    if (DemoTeaching::marksLocked(m_replies, classId, period))
        return Reply::json(QJsonObject { { QStringLiteral("action"), QStringLiteral("verrou") },
            { QStringLiteral("verrou"),
                QStringLiteral("Les notes du %1 de la classe %2 sont verrouillées.").arg(period, c.name) } });
    // An object from pupil id to that pupil's `notes`. Unreadable text gives an empty object:
    // nothing is recorded and the request is still answered as done.
    const QJsonObject sent
        = QJsonDocument::fromJson(valueOf(request, QStringLiteral("eleves")).toUtf8()).object();

    // Checked whole before anything is recorded.
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        if (!m_rosters[classId].contains(it.key()))
            return refusal(QStringLiteral("Élève introuvable dans la classe."));
        for (const QJsonValue &mark : it.value()[QStringLiteral("notes")].toArray()) {
            const QString subject = mark[QStringLiteral("idmatiere")].toString();
            // Making sure here that the subject is the class's own is what allows the recording
            // loop to use the result of its search without testing it.
            const bool taught = std::any_of(
                c.subjects.begin(), c.subjects.end(), [&](const DemoConfig::Subject &s) { return s.id == subject; });
            if (!taught)
                return refusal(QStringLiteral("Matière inconnue de la classe."));
            const QString why = markProblem(mark.toObject());
            if (!why.isEmpty())
                return refusal(QStringLiteral("Note incorrecte pour %1 : %2.").arg(m_pupils[it.key()].name, why));
        }
    }

    for (auto it = sent.begin(); it != sent.end(); ++it) {
        const QString id = it.key();
        for (const QJsonValue &mark : it.value()[QStringLiteral("notes")].toArray()) {
            const QString subjectId = mark[QStringLiteral("idmatiere")].toString();
            const DemoConfig::Subject &s = *std::find_if(
                c.subjects.begin(), c.subjects.end(), [&](const DemoConfig::Subject &x) { return x.id == subjectId; });
            // The sheet is read again for each mark and stored after each one. Two marks for the
            // same sheet thus build on each other; reading it once per pupil or per subject would
            // let a later store undo an earlier one.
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
                    // One past the end again means a new mark. The search is skipped when no id
                    // was sent, so a stored mark that lacks an id cannot be taken for the one
                    // being corrected.
                    qsizetype at = notation.size();
                    for (qsizetype n = 0; n < notation.size() && !markId.isEmpty(); ++n)
                        if (notation.at(n)[QStringLiteral("idnotes")].toString() == markId)
                            at = n;
                    QJsonObject stored = at < notation.size() ? notation.at(at).toObject() : QJsonObject();
                    const QString libelle = mark[QStringLiteral("libelle")].toString().trimmed();
                    // The short label is the first letter of the kind of test and the mark's
                    // position: a third mark of kind DEVOIR becomes "D3". On a correction it
                    // changes only if the kind does, the second mark turned into INTERROGATION
                    // becoming "I2"; otherwise the label already shown stays.
                    if (stored.isEmpty())
                        stored.insert(QStringLiteral("abvt"),
                            libelle.left(1).toUpper() + QString::number(notation.size() + 1));
                    else if (stored.value(QStringLiteral("libelle")).toString() != libelle)
                        stored.insert(
                            QStringLiteral("abvt"), libelle.left(1).toUpper() + QString::number(at + 1));
                    stored.insert(QStringLiteral("date"),
                        frenchDate(QDate::fromString(
                            mark[QStringLiteral("date")].toString(), QStringLiteral("yyyy-MM-dd"))));
                    stored.insert(QStringLiteral("libelle"), libelle);
                    // The mark as the teacher typed it ("15" stays "15", shown "15 / 20").
                    stored.insert(QStringLiteral("note"), mark[QStringLiteral("note")].toString().trimmed());
                    stored.insert(
                        QStringLiteral("noteSur"), mark[QStringLiteral("sur")].toString().trimmed());
                    stored.insert(QStringLiteral("coef"), mark[QStringLiteral("coef")].toString().trimmed());
                    stored.insert(QStringLiteral("nom_matiere"), s.name);
                    stored.insert(QStringLiteral("idmatiere"), s.id);
                    // An id that is not found in this block is not adopted: the mark is added
                    // under a new number, so ids in the sheets come from the folder or from this
                    // counter. Numbers are padded to six digits.
                    stored.insert(QStringLiteral("idnotes"),
                        markId.isEmpty() || at == notation.size()
                            ? QStringLiteral("NTE%1").arg(++m_lastMark, 6, 10, QLatin1Char('0'))
                            : markId);
                    stored.insert(QStringLiteral("periode"), period);
                    // Same rule as for an absence's documents: a stored copy stays only if the
                    // form names it and does not mark it `supprimer`, with names compared by their
                    // last part. For a new mark there is nothing stored, so the list starts empty.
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
                        // The uploads of one pupil share the field "docs" + id, whatever the mark,
                        // so the file name listed in the mark's `docs` decides which mark a file
                        // belongs to. A name without a matching file in the request adds nothing.
                        for (const Part &part : request.parts)
                            if (part.name == QStringLiteral("docs") + id && part.isFile()
                                && part.fileName.section(u'/', -1) == name)
                                copies.append(QJsonObject {
                                    { QStringLiteral("filename"), m_replies.keepFile(QStringLiteral("copies"), part) },
                                    { QStringLiteral("supprimer"), false } });
                    }
                    // Without copies the field is taken away instead of being left as an empty
                    // list, so a mark that lost its last copy looks like one that never had any.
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
            // Stores the sheet and counts its averages again, so these are right after every mark
            // and not only at the end.
            setSheet(classId, period, subjectId, page);
        }
    }
    // The pupil's file and the cards are drawn from the sheets, so they wait until all the marks
    // are stored. Collecting the subjects in a set means the cards are counted once per subject,
    // even if thirty pupils got a mark in it.
    QSet<QString> subjects;
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        if (!it.value()[QStringLiteral("notes")].toArray().isEmpty())
            pupilMarksChanged(it.key(), period);
        for (const QJsonValue &mark : it.value()[QStringLiteral("notes")].toArray())
            subjects.insert(mark[QStringLiteral("idmatiere")].toString());
    }
    for (const QString &subject : std::as_const(subjects))
        cardMarksChanged(classId, period, subject);
    return m_replies.done(QStringLiteral("enrNote"));
}

// --- Pupils ---

namespace {

// The order is part of the data: feesOwed() uses a status's position here as its position in the
// price lists. Inserting or moving an entry would charge pupils another status's prices.
const QStringList &statuses()
{
    static const QStringList list { QStringLiteral("NON AFFECTE(E)"), QStringLiteral("AFFECTE(E)"),
        QStringLiteral("PRISE EN CHARGE"), QStringLiteral("PENSIONNAIRE"), QStringLiteral("PROMOTION") };
    return list;
}

// "M. KONÉ Adama (07 07 12 34 56)": whom the lists name to call, the father, else the mother
// ("Mme"), else the guardian; a pupil recorded with only one of them still has someone to call.
QString toCall(const QJsonObject &parents)
{
    // The order of this table is the order of preference, and the first person with a name ends
    // the search.
    static const std::pair<const char *, const char *> who[]
        = { { "pere", "M. " }, { "mere", "Mme " }, { "tuteur", "" } };
    for (const auto &[key, title] : who) {
        const QJsonObject one = parents.value(QLatin1String(key)).toObject();
        const QStringList names = one.value(QStringLiteral("nom")).toString().split(u' ', Qt::SkipEmptyParts);
        // A person without a name is passed over even if a telephone number was given for him.
        if (names.isEmpty())
            continue;
        QStringList given;
        // The first word, the surname, stays as sent; each following word keeps its first letter
        // and goes to lower case, so "KONÉ ADAMA" becomes "KONÉ Adama".
        for (const QString &name : names.mid(1))
            given << name.left(1) + name.mid(1).toLower();
        const QString phone = one.value(QStringLiteral("tel")).toString().trimmed();
        return QLatin1String(title) + (QStringList { names.first() } + given).join(u' ')
            + (phone.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(phone));
    }
    return {};
}

// Whatever was sent, the result holds the three persons with the same four text fields, empty
// where nothing usable came. Unreadable text gives three blank persons, so the readers of a record
// need no test for missing parts.
QJsonObject parentsOf(const QString &sent)
{
    QJsonObject parents = QJsonDocument::fromJson(sent.toUtf8()).object();
    for (const QString &who : { QStringLiteral("pere"), QStringLiteral("mere"), QStringLiteral("tuteur") }) {
        const QJsonObject one = parents.value(who).toObject();
        QJsonObject kept;
        for (const QString &key : { QStringLiteral("nom"), QStringLiteral("profession"),
                 QStringLiteral("domicile"), QStringLiteral("tel") })
            kept.insert(key, one.value(key).toString());
        parents.insert(who, kept);
    }
    return parents;
}

// A date the form sends ("yyyy-MM-dd") as the records show it.
QString recordDate(const QString &sent)
{
    const QDate date = QDate::fromString(sent, QStringLiteral("yyyy-MM-dd"));
    // Text that is not such a date, an empty one included, is kept as it is, so an optional date
    // left blank does not block the form.
    return date.isValid() ? frenchDate(date) : sent;
}

} // namespace

// What the price list of the class's level asks for a status, fee by fee. `before` is what the
// pupil owed until now and matters only for the optional fees; a price missing from the list
// counts as 0.
QHash<QString, qint64> DemoPupils::feesOwed(
    const QString &classId, const QString &status, const QHash<QString, qint64> &before) const
{
    static const QHash<QString, QString> tariff { { QStringLiteral("inscription_reinscription"),
                                                      QStringLiteral("inscription") },
        { QStringLiteral("scolarite"), QStringLiteral("scolarite") },
        { QStringLiteral("droit_dexamen"), QStringLiteral("examen") },
        { QStringLiteral("frais_annexes"), QStringLiteral("annexe") },
        { QStringLiteral("cantine"), QStringLiteral("cantine") },
        { QStringLiteral("transport"), QStringLiteral("transport") } };
    const QJsonObject prices = m_config.prices(m_config.classes()[classId].level);
    const qsizetype index = statuses().indexOf(status);
    QHash<QString, qint64> owed;
    for (const Fee &fee : fees()) {
        const qint64 price = prices.value(tariff.value(fee.key))
                                 .toArray()
                                 .at(index)[QStringLiteral("prix")]
                                 .toString()
                                 .toLongLong();
        // Meals and transport are charged to those who take them: those who were charged.
        const bool optional = fee.key == QLatin1String("cantine") || fee.key == QLatin1String("transport");
        // A pupil who owed nothing for meals or transport still owes nothing whatever his new
        // status, and one who did gets the new status's price. Since enrol() passes an empty
        // table, a new pupil starts without either fee.
        owed.insert(fee.key, optional && before.value(fee.key) <= 0 ? 0 : price);
    }
    return owed;
}

// A pupil enrolled or corrected from his form (the pupil's file, or the quick registration of
// the accounting drawer). A new id, or none, enrols him; a known one corrects his record where it
// shows. A change of class is not the demo's: the pupil stays in his.
Reply DemoPupils::pupilRecorded(const Request &request)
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
    if (!m_config.classes().contains(classId))
        return refusal(QStringLiteral("Classe introuvable."));
    if (!statuses().contains(status))
        return refusal(QStringLiteral("Statut de l'élève incorrect : « %1 » n'est pas l'un de ceux-ci : %2.")
                           .arg(status, statuses().join(QStringLiteral(", "))));
    QString id = valueOf(request, QStringLiteral("id")).trimmed();
    // Null both when no id was sent and when the id is unknown; the second case enrols the pupil
    // under the id he came with.
    const Pupil *known = id.isEmpty() ? nullptr : pupil(id);
    // Rosters, marks sheets and cards are all stored by class, and renamed() rewrites only those
    // of the class it is given. Accepting another class would leave the pupil in the lists of the
    // old one and missing from the new.
    if (known && known->classId != classId)
        return refusal(QStringLiteral("Le changement de classe d'un élève inscrit n'est pas possible ici."));
    const Class &c = m_config.classes()[classId];
    if (id.isEmpty())
        id = QStringLiteral("ELV%1%2")
                 .arg(m_pupils.size() + 1, 2, 10, QLatin1Char('0'))
                 .arg(QStringLiteral("10-0925-2600-%1").arg(m_pupils.size() + 101, 3, 10, QLatin1Char('0')));
    QString number = valueOf(request, QStringLiteral("matricule")).trimmed();
    // A form without a number keeps the known pupil's. For a new pupil one is made from the
    // school's `sigle` and the count of pupils: with 24 of them it ends in "-INS10025". It then
    // goes through the same uniqueness test as a typed one.
    if (number.isEmpty())
        number = known ? known->number
                       : QStringLiteral("%1-INS%2")
                             .arg(m_config.establishments()[c.establishment].sigle)
                             .arg(10001 + m_pupils.size());
    for (const Pupil &other : std::as_const(m_pupils))
        if (other.number == number && other.id != id)
            return refusal(QStringLiteral("Le matricule %1 est déjà celui d'un autre élève.").arg(number));

    // The former record has to be read now, since renamed() replaces it whole; the photo and
    // documents that the form does not send again come from here.
    const QJsonObject before
        = m_replies.chosen(QStringLiteral("appEducateurEleve"), id).value(QStringLiteral("message")).toObject();
    // The photo and the documents: those the form names back, and the files it sends.
    QString photo = before.value(QStringLiteral("photo")).toString();
    QJsonArray documents;
    QStringList kept;
    for (const QJsonValue &named :
        QJsonDocument::fromJson(valueOf(request, QStringLiteral("xfichiers")).toUtf8()).array())
        if (!named[QStringLiteral("supprimer")].toBool())
            kept << named[QStringLiteral("filename")].toString().section(u'/', -1);
    // As with an absence, only documents named back by the form survive, and the stored entry is
    // the one kept.
    for (const QJsonValue &document : before.value(QStringLiteral("fichiers")).toArray())
        if (kept.contains(document[QStringLiteral("filename")].toString().section(u'/', -1)))
            documents.append(document);
    // Sent documents are added to those kept, whereas a sent photo takes the place of the former
    // one. All refusals are behind, so no file is kept for a form that fails.
    for (const Part &part : request.parts) {
        if (part.name == QLatin1String("fichiers") && part.isFile())
            documents.append(
                QJsonObject { { QStringLiteral("filename"), m_replies.keepFile(QStringLiteral("eleves"), part) },
                    { QStringLiteral("supprimer"), false } });
        else if (part.name == QLatin1String("photo") && part.isFile())
            photo = m_replies.keepFile(QStringLiteral("eleves"), part);
    }
    const QJsonObject parents = parentsOf(valueOf(request, QStringLiteral("parents")));
    const QJsonObject record { { QStringLiteral("id_eleves"), id }, { QStringLiteral("photo"), photo },
        { QStringLiteral("matricule"), number }, { QStringLiteral("nom"), surname },
        { QStringLiteral("prenom"), given }, { QStringLiteral("sexe"), sex },
        { QStringLiteral("datenaiss"), recordDate(valueOf(request, QStringLiteral("datenaiss"))) },
        { QStringLiteral("lieunaiss"), valueOf(request, QStringLiteral("lieunaiss")) },
        { QStringLiteral("docnaiss"), valueOf(request, QStringLiteral("docnaiss")) },
        { QStringLiteral("sprefecture"), valueOf(request, QStringLiteral("sprefecture")) },
        { QStringLiteral("delivre_le"), recordDate(valueOf(request, QStringLiteral("delivre_le"))) },
        { QStringLiteral("delivre_a"), valueOf(request, QStringLiteral("delivre_a")) },
        { QStringLiteral("fichiers"), documents }, { QStringLiteral("parents"), parents },
        { QStringLiteral("personne_a_contatcer"), toCall(parents) },
        { QStringLiteral("redoublant"),
            valueOf(request, QStringLiteral("redoublant")) == QLatin1String("true") },
        { QStringLiteral("statut"), status }, { QStringLiteral("classe"), c.name },
        { QStringLiteral("handicap"), valueOf(request, QStringLiteral("handicap")) },
        { QStringLiteral("engagement"), valueOf(request, QStringLiteral("engagement")) } };
    const Pupil entry { id, number, surname + QLatin1Char(' ') + given, classId };
    // The telephone number belongs to the accounting drawer and not to the pupil's record. It
    // travels in the same object, and renamed() takes it out before it stores the record.
    QJsonObject phone = record;
    phone.insert(QStringLiteral("tel"), valueOf(request, QStringLiteral("tel")));
    if (known)
        renamed(entry, phone);
    else
        enrol(entry, phone);

    // The folder's own answer with the id added. It is sent for a correction too, where `newID` is
    // simply the id already known.
    QJsonObject answer = QJsonDocument::fromJson(m_replies[QStringLiteral("enrEleve")].own).object();
    answer.insert(QStringLiteral("newID"), id);
    return Reply::json(answer);
}

// Every list and record a pupil shows in: his class's roster and roll call, his file, the fee
// list, the accounting drawer with his fees by the schedule, his absences and his marks.
void DemoPupils::enrol(const Pupil &p, const QJsonObject &record)
{
    // The indexes come first because the steps below depend on them: pupilMarksChanged() looks the
    // pupil up, and the recap reads what he owes.
    m_pupils.insert(p.id, p);
    m_rosters[p.classId] << p.id;
    const Class &c = m_config.classes()[p.classId];
    m_establishmentOf.insert(p.id, c.establishment);
    // Computed with nothing owed before, so meals and transport start at 0. renamed(), called at
    // the end, then finds the same amounts and does not price the pupil a second time.
    m_owed.insert(p.id, feesOwed(p.classId, record.value(QStringLiteral("statut")).toString(), {}));

    // Nothing is paid yet, so what remains of each fee is all that is owed for it.
    QJsonObject recap;
    for (const Fee &fee : fees())
        recap.insert(fee.key,
            QJsonObject { { QStringLiteral("paiements"), QJsonArray() },
                { QStringLiteral("reste"), double(m_owed[p.id].value(fee.key)) } });
    m_replies.choose(QStringLiteral("appComptabiliteRPaiementEleve"), p.id,
        { { QStringLiteral("action"), QStringLiteral("appComptabiliteRPaiementEleve") },
            { QStringLiteral("message"), recap }, { QStringLiteral("reductions"), QJsonObject() } });
    QJsonObject list = m_replies.chosen(QStringLiteral("appComptabiliteEleves"), QLatin1Char('|') + c.establishment);
    QJsonArray rows = list.value(QStringLiteral("message")).toArray();
    // A row with only the id, to hold the pupil's place. renamed() fills in existing rows but adds
    // none, so without this stub, and those in the roster and roll call below, the pupil would
    // stay out of the lists.
    rows.append(QJsonObject { { QStringLiteral("ideleve"), p.id } });
    list.insert(QStringLiteral("message"), rows);
    list.insert(QStringLiteral("nbr_inscrits"), QString::number(rows.size()));
    m_replies.choose(QStringLiteral("appComptabiliteEleves"), QLatin1Char('|') + c.establishment, list);

    QJsonObject roster;
    const DemoReplies::Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    // Used only when the class has no roster yet; otherwise the loop below finds the key in use,
    // whose text may hold a different filter. QJsonObject writes its keys in alphabetical order
    // (`classe`, `filtre`, `idclasse`), whatever their order here.
    QString rosterKey = QJsonDocument(
        QJsonObject { { QStringLiteral("idclasse"), p.classId }, { QStringLiteral("classe"), c.name },
            { QStringLiteral("filtre"), QJsonObject() } })
                            .toJson(QJsonDocument::Compact);
    for (auto it = rosters.chosen.begin(); it != rosters.chosen.end(); ++it)
        if (QJsonDocument::fromJson(it.key().toUtf8())[QStringLiteral("idclasse")].toString() == p.classId)
            rosterKey = it.key();
    roster = m_replies.chosen(QStringLiteral("appEducateurEleves"), rosterKey);
    QJsonArray members = roster.value(QStringLiteral("message")).toArray();
    members.append(QJsonObject { { QStringLiteral("ideleve"), p.id } });
    roster.insert(QStringLiteral("action"), QStringLiteral("appEducateurEleves"));
    roster.insert(QStringLiteral("message"), members);
    m_replies.choose(QStringLiteral("appEducateurEleves"), rosterKey, roster);

    QJsonObject call = m_replies.chosen(QStringLiteral("maliste_de_classe"), p.classId);
    QJsonArray called = call.value(QStringLiteral("eleves")).toArray();
    called.append(QJsonObject { { QStringLiteral("idEleve"), p.id } });
    call.insert(QStringLiteral("eleves"), called);
    m_replies.choose(QStringLiteral("maliste_de_classe"), p.classId, call);

    m_replies.choose(QStringLiteral("dossierEleveAbsences"), p.id,
        { { QStringLiteral("action"), QStringLiteral("dossierEleveAbsences") },
            { QStringLiteral("message"), QJsonArray() },
            { QStringLiteral("total"),
                QJsonObject { { QStringLiteral("nbre"), QStringLiteral("0") },
                    { QStringLiteral("taux"), QStringLiteral("0 h") } } } });

    // A line without marks in every sheet of his class, and his file's marks of those periods.
    QSet<QString> periods;
    const QStringList keys = m_replies[QStringLiteral("notesEleves")].chosen.keys();
    for (const QString &key : keys) {
        const QStringList parts = key.split(u'|');
        if (parts.value(0) != p.classId)
            continue;
        QJsonObject sheet = m_replies.chosen(QStringLiteral("notesEleves"), key);
        QJsonArray pupils = sheet.value(QStringLiteral("eleves")).toArray();
        QJsonArray blocks;
        // The new line needs the same blocks as sheet() gives a blank one, one per subject or one
        // for the period: marks() fills existing blocks and would find nowhere to put a mark.
        if (c.primary()) {
            for (const DemoConfig::Subject &s : c.subjects)
                blocks.append(QJsonObject {
                    { QStringLiteral("decoupage"), s.name }, { QStringLiteral("notation"), QJsonArray() } });
        } else {
            blocks.append(QJsonObject { { QStringLiteral("decoupage"), parts.value(1) },
                { QStringLiteral("notation"), QJsonArray() } });
        }
        pupils.append(QJsonObject { { QStringLiteral("idEleve"), p.id }, { QStringLiteral("nom"), p.name },
            { QStringLiteral("idclasse"), p.classId }, { QStringLiteral("cycle"), c.cycle },
            { QStringLiteral("bulletin"), false }, { QStringLiteral("moyenne"), QString() },
            { QStringLiteral("notes"), blocks } });
        sheet.insert(QStringLiteral("eleves"), pupils);
        // Stored directly and not through setSheet(), as a pupil without marks changes no average.
        m_replies.choose(QStringLiteral("notesEleves"), key, sheet);
        periods.insert(parts.value(1));
    }
    // After the loop, so that each period's sheets already contain his line.
    for (const QString &period : std::as_const(periods))
        pupilMarksChanged(p.id, period);

    // Comes last because it completes the stubs made above.
    renamed(p, record);
}

// The pupil's record and the rows that name him, as his form now says.
void DemoPupils::renamed(const Pupil &p, const QJsonObject &sent)
{
    m_pupils[p.id] = p;
    const Class &c = m_config.classes()[p.classId];
    QJsonObject record = sent;
    // Takes the number out of the object as well as reading it, so the record stored below does
    // not contain it.
    const QString phone = record.take(QStringLiteral("tel")).toString();
    const QString surname = record.value(QStringLiteral("nom")).toString();
    const QString given = record.value(QStringLiteral("prenom")).toString();
    const QString sex = record.value(QStringLiteral("sexe")).toString();
    const QString status = record.value(QStringLiteral("statut")).toString();
    const QString contact = record.value(QStringLiteral("personne_a_contatcer")).toString();
    m_replies.choose(QStringLiteral("appEducateurEleve"), p.id,
        { { QStringLiteral("action"), QStringLiteral("appEducateurEleve") },
            { QStringLiteral("message"), record } });

    // His report cards of every period: his name, number and photo as his record gives them.
    for (auto it = m_replies[QStringLiteral("appEnseignantBulletins")].chosen.begin();
         it != m_replies[QStringLiteral("appEnseignantBulletins")].chosen.end(); ++it) {
        if (!it.key().startsWith(p.classId + QLatin1Char('|')))
            continue;
        QJsonArray cards = it->value(QStringLiteral("message")).toArray();
        for (qsizetype i = 0; i < cards.size(); ++i) {
            if (cards.at(i)[QStringLiteral("ideleve")].toString() != p.id)
                continue;
            QJsonObject card = cards.at(i).toObject();
            card.insert(QStringLiteral("nom"), surname);
            card.insert(QStringLiteral("prenom"), given);
            card.insert(QStringLiteral("matricule"), p.number);
            card.insert(QStringLiteral("photo"), record.value(QStringLiteral("photo")));
            cards.replace(i, card);
        }
        // Changes the stored reply through the iterator. No key is added or removed, so the walk
        // can go on, unlike the loops that call choose() and therefore work on a copy of the keys.
        it->insert(QStringLiteral("message"), cards);
    }

    // His class's roster, with its count of boys and girls.
    const DemoReplies::Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
    for (auto it = rosters.chosen.begin(); it != rosters.chosen.end(); ++it) {
        if (QJsonDocument::fromJson(it.key().toUtf8())[QStringLiteral("idclasse")].toString() != p.classId)
            continue;
        QJsonObject roster = *it;
        QJsonArray rows = roster.value(QStringLiteral("message")).toArray();
        int boys = 0, girls = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject row = rows.at(i).toObject();
            if (row.value(QStringLiteral("ideleve")).toString() == p.id) {
                // The row is written anew and not completed, so the stub from enrol() and an older
                // full row end up with the same fields.
                row = { { QStringLiteral("ideleve"), p.id },
                    { QStringLiteral("colonnes"),
                        cells({ { p.number, QStringLiteral("center") },
                            { markup(p.name), QStringLiteral("left") }, { sex, QStringLiteral("center") },
                            { status, QStringLiteral("center") }, { c.name, QStringLiteral("center") },
                            { markup(contact), QStringLiteral("left") } }) },
                    { QStringLiteral("matricule"), p.number }, { QStringLiteral("nom"), surname },
                    { QStringLiteral("prenom"), given }, { QStringLiteral("sexe"), sex },
                    { QStringLiteral("statut"), status }, { QStringLiteral("classe"), c.name },
                    { QStringLiteral("a_contacter"), contact } };
                rows.replace(i, row);
            }
            (row.value(QStringLiteral("sexe")).toString() == QLatin1String("MASCULIN") ? boys : girls) += 1;
        }
        roster.insert(QStringLiteral("message"), rows);
        roster.insert(QStringLiteral("garssons"), boys);
        roster.insert(QStringLiteral("filles"), girls);
        m_replies.choose(QStringLiteral("appEducateurEleves"), it.key(), roster);
        // The loop ends once the reply is stored, so the iterator is not used after choose() has
        // changed the table.
        break;
    }

    // His roll call line and his lines in the marks sheets.
    QJsonObject call = m_replies.chosen(QStringLiteral("maliste_de_classe"), p.classId);
    QJsonArray called = call.value(QStringLiteral("eleves")).toArray();
    for (qsizetype i = 0; i < called.size(); ++i)
        if (called.at(i)[QStringLiteral("idEleve")].toString() == p.id)
            called.replace(i,
                QJsonObject { { QStringLiteral("idEleve"), p.id }, { QStringLiteral("nom"), p.name },
                    { QStringLiteral("sexe"),
                        sex == QLatin1String("FEMININ") ? QStringLiteral("F") : QStringLiteral("M") },
                    { QStringLiteral("presence"), false } });
    call.insert(QStringLiteral("eleves"), called);
    m_replies.choose(QStringLiteral("maliste_de_classe"), p.classId, call);
    // Only the name changes in the sheets. Marks and averages do not depend on it, so the sheets
    // are stored without being counted again.
    const QStringList keys = m_replies[QStringLiteral("notesEleves")].chosen.keys();
    for (const QString &key : keys) {
        if (!key.startsWith(p.classId + QLatin1Char('|')))
            continue;
        QJsonObject sheet = m_replies.chosen(QStringLiteral("notesEleves"), key);
        QJsonArray pupils = sheet.value(QStringLiteral("eleves")).toArray();
        for (qsizetype i = 0; i < pupils.size(); ++i)
            if (pupils.at(i)[QStringLiteral("idEleve")].toString() == p.id) {
                QJsonObject entry = pupils.at(i).toObject();
                entry.insert(QStringLiteral("nom"), p.name);
                pupils.replace(i, entry);
            }
        sheet.insert(QStringLiteral("eleves"), pupils);
        m_replies.choose(QStringLiteral("notesEleves"), key, sheet);
    }

    // Accounting: the drawer's record (by id and by the registration number, an old one
    // forgotten), the fee list's row, and what his status makes him owe.
    const QString drawer = QStringLiteral("appComptabiliteEleve");
    // The former drawer record is read before it is replaced: its registration number, telephone
    // and status are all needed below. For a new pupil it gives no status, so the test on the
    // status further down passes and the comparison of amounts decides.
    const QJsonObject old
        = m_replies.chosen(drawer, p.id + QLatin1Char('|')).value(QStringLiteral("message")).toObject();
    // The drawer can be asked by number as well as by id. Removing the entry under the former
    // number keeps a pupil whose number was corrected from still being found, with his old record,
    // under the wrong one.
    m_replies[drawer].chosen.remove(QLatin1Char('|') + old.value(QStringLiteral("matricule")).toString());
    QJsonObject held = old;
    held.insert(QStringLiteral("ideleve"), p.id);
    held.insert(QStringLiteral("matricule"), p.number);
    held.insert(QStringLiteral("nom"), surname);
    held.insert(QStringLiteral("prenom"), given);
    held.insert(QStringLiteral("sexe"), sex);
    // An empty telephone field keeps the number already known, since the form may come without
    // one.
    held.insert(QStringLiteral("tel"), phone.isEmpty() ? old.value(QStringLiteral("tel")).toString() : phone);
    held.insert(QStringLiteral("statut"), status);
    held.insert(QStringLiteral("classe"), c.name);
    held.insert(QStringLiteral("redouble"), record.value(QStringLiteral("redoublant")));
    m_replies.choose(drawer, p.id + QLatin1Char('|'),
        { { QStringLiteral("action"), drawer }, { QStringLiteral("message"), held } });
    const QString listKey = QLatin1Char('|') + c.establishment;
    QJsonObject list = m_replies.chosen(QStringLiteral("appComptabiliteEleves"), listKey);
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
    m_replies.choose(QStringLiteral("appComptabiliteEleves"), listKey, list);

    const QHash<QString, qint64> owed = feesOwed(p.classId, status, m_owed.value(p.id));
    // Both conditions are needed. Amounts read from the folder may differ from the price list, and
    // a mere correction of the name must not replace them; only a change of status does. If the
    // new status costs the same, there is nothing to count again.
    if (owed != m_owed.value(p.id) && old.value(QStringLiteral("statut")).toString() != status) {
        m_owed.insert(p.id, owed);
        const QJsonObject reduced = DemoAccounting::reductions(m_replies, p.id);
        QJsonObject all = DemoAccounting::recap(m_replies, p.id);
        for (const Fee &fee : fees()) {
            QJsonObject zone = all.value(fee.key).toObject();
            qint64 paid = 0;
            for (const QJsonValue &payment : zone.value(QStringLiteral("paiements")).toArray())
                paid += amountOf(payment[QStringLiteral("montant")]);
            // What remains is the new total less reductions and payments: 100000 owed, 10000 of
            // reduction and 40000 paid leave 50000. A fee no longer owed shows 0, even where
            // payments were made.
            zone.insert(QStringLiteral("reste"),
                double(owed.value(fee.key) > 0
                        ? owed.value(fee.key) - amountOf(reduced.value(fee.label)) - paid
                        : 0));
            all.insert(fee.key, zone);
        }
        QJsonObject reply = m_replies.chosen(QStringLiteral("appComptabiliteRPaiementEleve"), p.id);
        // Only the message is replaced, so the pupil's reductions, held beside it in the same
        // reply, stay.
        reply.insert(QStringLiteral("message"), all);
        m_replies.choose(QStringLiteral("appComptabiliteRPaiementEleve"), p.id, reply);
    }
    // Called for every correction and not only after a change of status, and last, when the
    // indexes and the stored replies are up to date.
    DemoAccounting::feesChanged(m_replies, *this, p.id);
}

// --- Pupils ---

// A pupil deleted leaves every list and record he showed in: his class's roster (with its count
// of boys and girls), roll call, marks sheets (their averages without him), report cards and
// absences, the fee list and the accounting drawer, his file. What he paid stays collected: the
// money is in the till, so the balance of the expenses does not change.
Reply DemoPupils::pupilDeleted(const Request &request)
{
    const QString id = valueOf(request, QStringLiteral("id_eleve")).trimmed();
    const Pupil *known = id.isEmpty() ? nullptr : pupil(id);
    if (!known)
        return refusal(QStringLiteral("Élève introuvable."));
    // A copy, because the index entry behind `known` is removed at the end of this method while
    // the pupil's class and number are used throughout.
    const Pupil p = *known;
    const QString establishment = m_establishmentOf.value(id);
    const Class &c = m_config.classes()[p.classId];

    // His class's roster, with its count of boys and girls.
    const DemoReplies::Replies &rosters = m_replies[QStringLiteral("appEducateurEleves")];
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
        // The counts are updated only where the reply already has them, so the deletion adds no
        // field to a roster that came without it.
        if (roster.contains(QStringLiteral("garssons")))
            roster.insert(QStringLiteral("garssons"), boys);
        if (roster.contains(QStringLiteral("filles")))
            roster.insert(QStringLiteral("filles"), girls);
        m_replies.choose(QStringLiteral("appEducateurEleves"), it.key(), roster);
        break;
    }

    // The roll call.
    QJsonObject call = m_replies.chosen(QStringLiteral("maliste_de_classe"), p.classId);
    // An empty answer means that no roll call list is stored for this class, and none is created
    // just to remove somebody from it.
    if (!call.isEmpty()) {
        QJsonArray called;
        for (const QJsonValue &line : call.value(QStringLiteral("eleves")).toArray())
            if (line[QStringLiteral("idEleve")].toString() != id)
                called.append(line);
        call.insert(QStringLiteral("eleves"), called);
        m_replies.choose(QStringLiteral("maliste_de_classe"), p.classId, call);
    }

    // The marks sheets of his class, their averages counted again without him, and his own marks.
    const QStringList sheets = m_replies[QStringLiteral("notesEleves")].chosen.keys();
    for (const QString &key : sheets) {
        const QStringList parts = key.split(u'|');
        if (parts.value(0) != p.classId)
            continue;
        QJsonObject sheet = m_replies.chosen(QStringLiteral("notesEleves"), key);
        QJsonArray pupils;
        for (const QJsonValue &entry : sheet.value(QStringLiteral("eleves")).toArray())
            if (entry[QStringLiteral("idEleve")].toString() != id)
                pupils.append(entry);
        sheet.insert(QStringLiteral("eleves"), pupils);
        // The three parts of the key lead back to the same key in setSheet(); for a primary class
        // the third is empty, as sheetKey() makes it. Going through setSheet() is what counts the
        // class's average again without him.
        setSheet(p.classId, parts.value(1), parts.value(2), sheet);
    }
    // His marks are emptied and not removed, for the reason given further down for his records: a
    // missing entry would bring back the folder's usual answer.
    const QStringList own = m_replies[QStringLiteral("notesEleve")].chosen.keys();
    for (const QString &key : own)
        if (key.section(u'|', 0, 0) == id)
            m_replies.choose(QStringLiteral("notesEleve"), key,
                { { QStringLiteral("action"), QStringLiteral("notesEleve") },
                    { QStringLiteral("message"), QJsonArray() } });

    // The report cards of his class: his card goes, the others count one pupil less (their
    // ranks stay as the council gave them).
    const QStringList cards = m_replies[QStringLiteral("appEnseignantBulletins")].chosen.keys();
    for (const QString &key : cards) {
        if (key.section(u'|', 0, 0) != p.classId)
            continue;
        QJsonObject reply = m_replies.chosen(QStringLiteral("appEnseignantBulletins"), key);
        const QJsonArray before = reply.value(QStringLiteral("message")).toArray();
        QJsonArray after;
        for (const QJsonValue &card : before)
            if (card[QStringLiteral("ideleve")].toString() != id)
                after.append(card);
        // Where he had no card the period is left alone; lowering the class size there would count
        // his departure in a period in which he was not counted.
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
        m_replies.choose(QStringLiteral("appEnseignantBulletins"), key, reply);
    }

    // His class's absences (a row names him by his registration number) and his own.
    QJsonObject absences = m_replies.chosen(QStringLiteral("appEducateurAbsences"), p.classId);
    if (!absences.isEmpty()) {
        QJsonArray rows;
        // Compares the first cell with the registration number, because absencesChanged() writes
        // no id in these rows.
        for (const QJsonValue &row : absences.value(QStringLiteral("message")).toArray())
            if (cellTexts(row.toObject()).value(0) != p.number)
                rows.append(row);
        absences.insert(QStringLiteral("message"), rows);
        m_replies.choose(QStringLiteral("appEducateurAbsences"), p.classId, absences);
    }
    m_replies.choose(QStringLiteral("dossierEleveAbsences"), id,
        { { QStringLiteral("action"), QStringLiteral("dossierEleveAbsences") },
            { QStringLiteral("message"), QJsonArray() },
            { QStringLiteral("total"),
                QJsonObject { { QStringLiteral("nbre"), QStringLiteral("0") },
                    { QStringLiteral("taux"), QStringLiteral("0 h") } } } });

    // Accounting: the fee list and its count, the drawer, his fees and payments.
    const QString listKey = QLatin1Char('|') + establishment;
    QJsonObject list = m_replies.chosen(QStringLiteral("appComptabiliteEleves"), listKey);
    if (!list.isEmpty()) {
        QJsonArray rows;
        for (const QJsonValue &row : list.value(QStringLiteral("message")).toArray())
            if (row[QStringLiteral("ideleve")].toString() != id)
                rows.append(row);
        list.insert(QStringLiteral("message"), rows);
        if (list.contains(QStringLiteral("nbr_inscrits")))
            list.insert(QStringLiteral("nbr_inscrits"), QString::number(rows.size()));
        m_replies.choose(QStringLiteral("appComptabiliteEleves"), listKey, list);
    }
    const QString drawer = QStringLiteral("appComptabiliteEleve");
    // Read before the drawer's entry is overwritten below, since the record under the number has
    // to be closed as well. If the drawer held none, the number from the index is used.
    const QString number = m_replies.chosen(drawer, id + QLatin1Char('|'))
                               .value(QStringLiteral("message"))[QStringLiteral("matricule")]
                               .toString();
    // His records say he is gone rather than fall back on the folder's usual answer, which is
    // another pupil's record; his lists are empty.
    const QJsonObject gone { { QStringLiteral("action"), QStringLiteral("erreur") },
        { QStringLiteral("message"), QString() },
        { QStringLiteral("erreur"), QStringLiteral("Élève introuvable.") } };
    m_replies.choose(drawer, id + QLatin1Char('|'), gone);
    m_replies.choose(drawer, QLatin1Char('|') + (number.isEmpty() ? p.number : number), gone);
    m_replies.choose(QStringLiteral("appComptabiliteRPaiementEleve"), id, gone);
    m_replies.choose(QStringLiteral("appEducateurEleve"), id, gone);
    m_replies.choose(QStringLiteral("appEducateurPaieEleve"), id,
        { { QStringLiteral("action"), QStringLiteral("appEducateurPaieEleve") },
            { QStringLiteral("message"), QJsonArray() } });

    // The indexes are cleared last, when all the replies have been rewritten. The roster entry
    // matters as much as the pupil's: the blank sheets and the class's absence list are built by
    // walking it.
    m_rosters[p.classId].removeAll(id);
    m_pupils.remove(id);
    m_owed.remove(id);
    m_establishmentOf.remove(id);
    return m_replies.done(QStringLiteral("rmvEleve"));
}

} // namespace fake
