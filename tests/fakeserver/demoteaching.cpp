#include "demostate.h"

#include "demoformats.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>

// The demo school's roads of the teacher's pages: the lock of a period's marks, and homework.

namespace fake {

using namespace demo;

// --- The lock of a period's marks ---

// The report cards of a class and a period say whether its marks are locked; locking them
// (`cloture` "true") or opening them again is what the cards' next load shows, and a locked
// period refuses marks.
Reply DemoState::marksLock(const Request &request)
{
    const QString classId = request.field(QStringLiteral("classe"));
    const QString period = request.field(QStringLiteral("periode")).trimmed();
    const QString lock = request.field(QStringLiteral("cloture"));
    if (!m_classes.contains(classId))
        return refusal(QStringLiteral("Classe introuvable : « %1 » n'est pas une classe de l'école.").arg(classId));
    const QString key = classId + QLatin1Char('|') + period;
    QJsonObject cards = chosen(QStringLiteral("appEnseignantBulletins"), key);
    if (cards.isEmpty())
        return refusal(QStringLiteral("Période introuvable : « %1 » n'est pas une période de la classe %2.")
                           .arg(period, m_classes[classId].name));
    if (lock != QLatin1String("true") && lock != QLatin1String("false"))
        return refusal(QStringLiteral("Verrouillage incorrect : « %1 » n'est ni true ni false.").arg(lock));
    QJsonObject state = cards.value(QStringLiteral("cloture_des_notes")).toObject();
    state.insert(QStringLiteral("cloture"), lock);
    state.insert(QStringLiteral("date"),
        lock == QLatin1String("true") ? frenchDate(QDate::currentDate()) : QString());
    cards.insert(QStringLiteral("cloture_des_notes"), state);
    choose(QStringLiteral("appEnseignantBulletins"), key, cards);
    return done(QStringLiteral("enrClotureMoy"));
}

bool DemoState::marksLocked(const QString &classId, const QString &period) const
{
    return chosen(QStringLiteral("appEnseignantBulletins"), classId + QLatin1Char('|') + period)
               .value(QStringLiteral("cloture_des_notes"))[QStringLiteral("cloture")]
               .toString()
        == QLatin1String("true");
}

// --- Homework ---

namespace {

// A homework row as the teacher's list shows it.
QJsonObject homeworkRow(const QString &id, const QDate &date, const QString &className, const QString &subject,
    const QString &task, const QString &description)
{
    return { { QStringLiteral("idtaf"), id }, { QStringLiteral("date"), date.toString(Qt::ISODate) },
        { QStringLiteral("nomclasse"), className }, { QStringLiteral("matiere"), subject },
        { QStringLiteral("tache"), task }, { QStringLiteral("description"), description },
        { QStringLiteral("colonnes"),
            cells({ { frenchDate(date), QStringLiteral("center") }, { className, QStringLiteral("left") },
                      { subject, QStringLiteral("left") },
                      { task + QStringLiteral(" : ") + description, QStringLiteral("left") } },
                false) } };
}

} // namespace

// A homework of the teacher's list, new (its id empty) or corrected under its id. The list
// comes by date: a new one after those of its day, a corrected one in its place unless its
// day changed.
Reply DemoState::homework(const Request &request)
{
    const QString id = request.field(QStringLiteral("id_taf")).trimmed();
    const QString dateText = request.field(QStringLiteral("date"));
    const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    const QString classId = request.field(QStringLiteral("idclasse"));
    const QString subjectId = request.field(QStringLiteral("matiere"));
    const QString task = request.field(QStringLiteral("tache")).trimmed();
    const QString description = request.field(QStringLiteral("description")).trimmed();
    if (!date.isValid())
        return refusal(wrongDate(dateText));
    if (!m_classes.contains(classId))
        return refusal(QStringLiteral("Classe introuvable : « %1 » n'est pas une classe de l'école.").arg(classId));
    const Class &c = m_classes[classId];
    const auto subject = std::find_if(
        c.subjects.begin(), c.subjects.end(), [&](const Subject &s) { return s.id == subjectId; });
    if (subject == c.subjects.end())
        return refusal(QStringLiteral("Matière inconnue de la classe : « %1 » n'est pas enseignée en %2.")
                           .arg(subjectId, c.name));
    if (task.isEmpty())
        return refusal(QStringLiteral("Le type de travail est vide."));
    if (description.isEmpty())
        return refusal(QStringLiteral("La description du travail à faire est vide."));

    QJsonArray rows = rowsOf(QStringLiteral("appEnseignantsTaf"));
    qsizetype at = -1;
    int last = 0;
    static const QRegularExpression numbered(QStringLiteral("^TAF-(\\d+)$"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString rowId = rows.at(i)[QStringLiteral("idtaf")].toString();
        if (!id.isEmpty() && rowId == id)
            at = i;
        const auto match = numbered.match(rowId);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    if (!id.isEmpty() && at < 0)
        return refusal(QStringLiteral("Travail à faire introuvable : aucun n'a l'identifiant « %1 ».").arg(id));
    const QJsonObject row = homeworkRow(id.isEmpty() ? QStringLiteral("TAF-%1").arg(last + 1, 3, 10, QLatin1Char('0')) : id,
        date, c.name, subject->name, task, description);
    if (at >= 0 && rows.at(at)[QStringLiteral("date")].toString() == row.value(QStringLiteral("date")).toString()) {
        rows.replace(at, row);
    } else {
        if (at >= 0)
            rows.removeAt(at);
        qsizetype to = 0;
        while (to < rows.size()
            && rows.at(to)[QStringLiteral("date")].toString() <= row.value(QStringLiteral("date")).toString())
            ++to;
        rows.insert(to, row);
    }
    setRows(QStringLiteral("appEnseignantsTaf"), QString(), rows, 10);
    return done(QStringLiteral("enrTaf"));
}

Reply DemoState::homeworkDeleted(const Request &request)
{
    const QString id = request.field(QStringLiteral("idtaf"));
    QJsonArray rows = rowsOf(QStringLiteral("appEnseignantsTaf"));
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i)[QStringLiteral("idtaf")].toString() == id) {
            rows.removeAt(i);
            setRows(QStringLiteral("appEnseignantsTaf"), QString(), rows, 10);
            return done(QStringLiteral("rmvTaf"));
        }
    return refusal(QStringLiteral("Travail à faire introuvable : aucun n'a l'identifiant « %1 ».").arg(id));
}

} // namespace fake
