#pragma once

#include "democonfig.h"
#include "demoreplies.h"

#include <QJsonObject>
#include <QString>

namespace fake {

// Teaching: the lock of a period's marks, homework, conduct marks, report cards (and their
// barcodes) and the classes' and teachers' timetables.
class DemoTeaching {
public:
    using Class = DemoConfig::Class;
    using Subject = DemoConfig::Subject;

    // Serves the barcodes of the cards the folder has stored.
    DemoTeaching(DemoReplies &replies, const DemoConfig &config);

    // The roads.
    Reply marksLock(const Request &request); // "enrClotureMoy": a period's marks locked or opened
    Reply homework(const Request &request); // "enrTaf": a homework, new or corrected
    Reply homeworkDeleted(const Request &request); // "rmvTaf"
    Reply conductMark(const Request &request); // "enrNoteConduite": a pupil's conduct mark of a period
    Reply reportCardsSaved(const Request &request); // "enrBulletin": report cards stored
    Reply reportCardsDeleted(const Request &request); // "rmvBulletin": one stored card, or a class's
    Reply timetable(const Request &request); // "enrEDT/:classe": a class's week
    Reply timetableDeleted(const Request &request); // "rmvEDT/:classe"

    // What the cards say, which a pupil's marks follow: whether a class's period is locked, and
    // the figures of a class's cards of a period (`key`: "<class>|<period>") counted again
    // (totals, averages and ranks) once a mark on them changed.
    static bool marksLocked(const DemoReplies &replies, const QString &classId, const QString &period);
    static void cardFiguresChanged(DemoReplies &replies, const QString &key);

private:
    // The report cards of a class's period into `cards`; the refusal's reason when the class or
    // the period is not the school's, else an empty text.
    QString periodCards(const QString &classId, const QString &period, QJsonObject &cards) const;
    QString barcode(const QString &card); // the card's barcode picture, served from then on; its address
    void setClassWeek(const QString &classId, const QJsonObject &week); // and its teachers' weeks

    DemoReplies &m_replies;
    const DemoConfig &m_config;
    int m_lastConduct = 0;
    int m_lastReportCard = 0;
};

} // namespace fake
