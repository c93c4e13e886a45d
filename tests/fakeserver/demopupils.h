#pragma once

#include "democonfig.h"
#include "demoreplies.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace fake {

// The school's pupils: their records (enrolled, corrected, deleted), their absences and their
// marks, and what each owes per fee by his class's level and his status.
class DemoPupils {
public:
    struct Pupil {
        QString id, number, name, classId; // name: surname and first names
    };
    using Class = DemoConfig::Class;

    DemoPupils(DemoReplies &replies, const DemoConfig &config); // the pupils the folder lists

    // The roads.
    Reply rollCall(const Request &request); // "pointageAuCours": the pupils absent from a lesson
    Reply absence(const Request &request); // "enrAbsence": one pupil's absence, new or corrected
    Reply marks(const Request &request); // "enrNote": a teacher's marks of a period, new or corrected
    Reply pupilRecorded(const Request &request); // "enrEleve": a pupil enrolled, or his record corrected
    Reply pupilDeleted(const Request &request); // "rmvEleve"

    // What each pupil owes per fee before reductions (a fee owed nothing is not charged), and
    // the establishment whose lists show his fees.
    const QHash<QString, QHash<QString, qint64>> &owed() const { return m_owed; }
    QString establishmentOf(const QString &pupil) const { return m_establishmentOf.value(pupil); }

private:
    const Pupil *pupil(const QString &id) const;
    // A pupil's fees by his class's level and his status (the fee schedule); a fee without a
    // price for them is not charged.
    QHash<QString, qint64> feesOwed(
        const QString &classId, const QString &status, const QHash<QString, qint64> &before) const;
    void enrol(const Pupil &pupil, const QJsonObject &record); // a new pupil in every list of his
    void renamed(const Pupil &pupil, const QJsonObject &record); // a pupil's corrected record where it shows
    // A pupil's absences and his class's, after one of his changed, and the hours his report
    // cards show.
    void absencesChanged(const QString &pupil, QJsonArray rows);
    void cardAbsencesChanged(const QString &pupil);
    // The first and last day of a class's period ("2eme TRIMESTRE", or a month for a primary
    // class); invalid dates for a period the school does not have.
    std::pair<QDate, QDate> periodDays(const Class &c, const QString &period) const;
    QString newAbsenceId();
    // Marks: a class's sheet of a period (one subject, or every subject of a primary class), and
    // each pupil's marks of a period in his file.
    QString sheetKey(const QString &classId, const QString &period, const QString &subject) const;
    QJsonObject sheet(const QString &classId, const QString &period, const QString &subject) const;
    void setSheet(const QString &classId, const QString &period, const QString &subject, QJsonObject sheet);
    void pupilMarksChanged(const QString &pupil, const QString &period);
    void cardMarksChanged(const QString &classId, const QString &period, const QString &subject);

    DemoReplies &m_replies;
    const DemoConfig &m_config;
    QHash<QString, Pupil> m_pupils;
    QHash<QString, QStringList> m_rosters; // class → its pupils, in roster order
    QHash<QString, QHash<QString, qint64>> m_owed; // pupil → fee key → amount owed
    QHash<QString, QString> m_establishmentOf; // pupil → establishment
    int m_lastAbsence = 0;
    int m_lastMark = 0;
};

} // namespace fake
