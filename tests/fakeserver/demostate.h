#pragma once

#include "fakeserver.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace fake {

// The demo school as its server keeps it while it runs. The demo folder's replies are served as
// they are; what a user records on the main roads changes the replies that show it, in memory,
// until the server stops (a restart serves the folder as it is again). Every changed reply keeps
// the shape the folder gives it; a reply that nothing changed is served as the folder holds it.
//
// The school is the replies themselves: a write rewrites the rows and records it changes, in the
// formats scripts/demo-data.js writes them (demoformats.h), rather than the server running that
// script or keeping a second description of the school. tst_demostate saves records again as
// they were and checks that every reply comes back as the folder holds it, so the two writers
// cannot drift apart unnoticed. The table of roads (endpoint, function, the replies it rewrites)
// opens demostate.cpp. The roads live by topic: demostate.cpp (prints, stock, messages),
// demopupils.cpp (pupils enrolled, corrected and deleted, absences, marks), demoaccounting.cpp
// (fees, receipts, expenses), demoteaching.cpp (the lock of marks, homework, conduct marks,
// report cards, timetables), demostaff.cpp (staff, accounts, salaries), democonfig.cpp (classes,
// subjects, teachers, establishments, school years, account types, fee schedule, and the work
// areas' lists made from them) and demopictures.cpp (the gallery).
class DemoState : public QObject {
    Q_OBJECT

public:
    // Serves `folder` on `server` (FakeServer::loadFixtures) and takes over the endpoints below.
    // Lives as long as the server, whose handlers it holds.
    DemoState(FakeServer &server, const QString &folder);

    int fixtures() const { return m_fixtures; } // what loadFixtures served
    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; } // a reply of the folder it could not read

    // The roads, one per endpoint that writes.
    Reply payment(const Request &request); // "paiement": one instalment, new or corrected
    Reply reduction(const Request &request); // "reduction": the pupil's reductions
    Reply receipt(const Request &request); // "appComptabilitePaiementEleve": the receipt's PDF
    Reply print(const Request &request); // "toPrint": the PDF of the page sent
    Reply expense(const Request &request); // "enrDepense": an expense, new or corrected
    Reply stockMovement(const Request &request); // "enrArticle": a line of stock, new, corrected or moved
    Reply stockDeleted(const Request &request); // "supprArticle": a line of stock deleted
    Reply rollCall(const Request &request); // "pointageAuCours": the pupils absent from a lesson
    Reply absence(const Request &request); // "enrAbsence": one pupil's absence, new or corrected
    Reply marks(const Request &request); // "enrNote": a teacher's marks of a period, new or corrected
    Reply pupilRecorded(const Request &request); // "enrEleve": a pupil enrolled, or his record corrected
    Reply message(const Request &request); // "tchat" and "tchat_file": a message to parents
    Reply parentsMessage(const Request &request); // "newMessage": a parent's answer, by its id
    Reply marksLock(const Request &request); // "enrClotureMoy": a period's marks locked or opened
    Reply homework(const Request &request); // "enrTaf": a homework, new or corrected
    Reply homeworkDeleted(const Request &request); // "rmvTaf"
    Reply staffRecorded(const Request &request); // "enrEmploye": a member of the staff, new or corrected
    Reply staffDeleted(const Request &request); // "supprEmploye"
    Reply account(const Request &request); // "enrUser": a login account, new or corrected
    Reply accountDeleted(const Request &request); // "rmvUser"
    // The configuration (democonfig.cpp).
    Reply classRecorded(const Request &request); // "enrClasse": classes, new or corrected
    Reply classDeleted(const Request &request); // "rmvClasse"
    Reply subjectRecorded(const Request &request); // "enrMatiere": a subject, new or corrected
    Reply subjectDeleted(const Request &request); // "rmvMatiere"
    Reply schoolRecorded(const Request &request); // "enrEcole": an establishment's record
    Reply teacherRecorded(const Request &request); // "enrEnseignant": a teacher, new or corrected
    Reply teacherDeleted(const Request &request); // "rmvEnseignant"
    Reply accountTypes(const Request &request); // "enrTypeCompte": the rights of account types
    Reply feeSchedule(const Request &request); // "enrFraisPaiement": prices of the fee schedule
    Reply pupilDeleted(const Request &request); // "rmvEleve" (demopupils.cpp)
    Reply expenseDeleted(const Request &request); // "rmvDepense"
    Reply timetable(const Request &request); // "enrEDT/:classe": a class's week
    Reply timetableDeleted(const Request &request); // "rmvEDT/:classe"
    Reply salaries(const Request &request); // "enr_salaires": lines of a month's salary grid
    Reply galleryImageAdded(const Request &request); // "enrImagesloaded": a picture of the gallery
    Reply galleryImageDeleted(const Request &request); // "supprImageGalerie"
    // Report cards (demoteaching.cpp).
    Reply conductMark(const Request &request); // "enrNoteConduite": a pupil's conduct mark of a period
    Reply reportCardsSaved(const Request &request); // "enrBulletin": report cards stored
    Reply reportCardsDeleted(const Request &request); // "rmvBulletin": one stored card, or a class's
    Reply schoolYear(const Request &request); // "anScolaire": an establishment's school year (democonfig.cpp)

    // The table of roads: each road (endpoint) and the replies its row says it rewrites; and what
    // the roads of every demo server of this process have rewritten so far.
    static QHash<QString, QSet<QString>> listedRewrites();
    static QHash<QString, QSet<QString>> &rewritten();

    // A text sent to a parent is answered by that parent 4 s later, pushed as a new-message
    // notice. A test that checks what the conversations hold before the answer holds the
    // answers instead, and lets them go when it is ready for them, whatever the machine's speed.
    void holdParentsAnswers() { m_holdAnswers = true; }
    qsizetype parentsAnswersHeld() const { return m_heldAnswers.size(); }
    void releaseParentsAnswers(); // the answers held go at once, in the order they were due

private:
    // The replies of one endpoint: its own (a list may come in pieces) and those some request
    // fields choose (<name>.selon.json), keyed by the fields' values joined with "|".
    struct Replies {
        QStringList fields;
        QHash<QString, QJsonObject> chosen;
        QByteArray own;
    };
    bool load(const QString &endpoint, bool required = true); // a road's own reply (not required) is its envelope
    // A road, and the check that it rewrites only the replies `rewrites` lists.
    void serve(const QString &endpoint, Reply (DemoState::*road)(const Request &), const QStringList &rewrites);
    QSet<QString> changedSince(const QHash<QString, Replies> &before, const QHash<QString, QJsonObject> &years) const;
    Reply read(const QString &endpoint, const Request &request) const;
    Reply done(const QString &endpoint) const; // the folder's success envelope
    // The folder's success envelope with `members` set in it, the server's address filled in.
    Reply doneWith(const QString &endpoint, const QJsonObject &members) const;
    QJsonObject chosen(const QString &endpoint, const QString &key) const;
    // The report cards of a class's period into `cards`; the refusal's reason when the class or
    // the period is not the school's, else an empty text.
    QString periodCards(const QString &classId, const QString &period, QJsonObject &cards) const;
    void choose(const QString &endpoint, const QString &key, const QJsonObject &reply);
    // The list replies that come in pieces: each piece an envelope, joined as the server sends them.
    QList<QJsonObject> pieces(const QString &endpoint) const;
    void setPieces(const QString &endpoint, const QList<QJsonObject> &pieces);
    // A list's rows: the reply `key` chooses, or the endpoint's own (its pieces joined); written
    // back the same way, the own one in pieces of `piece` rows (0: one piece).
    QJsonArray rowsOf(const QString &endpoint, const QString &key = QString()) const;
    void setRows(const QString &endpoint, const QString &key, const QJsonArray &rows, int piece);
    // A row of a list deleted by its id (the list written back in pieces of `piece` rows): the
    // road's success envelope `doneReply`, or the refusal `missing` (its %1 the id) when no row
    // of the list has that id.
    Reply rowDeleted(const QString &endpoint, int piece, const QString &key, const QString &id,
        const QString &doneReply, const QString &missing);
    // A file sent with a record, served from then on under medias/<folder>/; its address.
    QString keepFile(const QString &folder, const Part &part);

    // The school's establishments, classes and pupils, as the folder lists them.
    struct Establishment {
        QString sigle, yearStart, yearEnd;
        QList<std::pair<QDate, QDate>> periods; // the division of the folder's year, first to last day
    };
    struct Subject {
        QString id, name;
        int coef = 1;
    };
    struct Class {
        QString name, establishment, cycle, level;
        QList<Subject> subjects; // in the order of its report card
        QStringList pupils; // in roster order
        bool primary() const { return cycle == QLatin1String("PRIMAIRE"); }
    };
    struct Pupil {
        QString id, number, name, classId; // name: surname and first names
    };
    void readSchool();
    const Pupil *pupil(const QString &id) const;

    // Fees: what each pupil owes per fee before reductions, and the replies that show them.
    void readFees();
    void feesChanged(const QString &pupil);
    QJsonObject recap(const QString &pupil) const;
    QJsonObject reductions(const QString &pupil) const;
    // A pupil's fees by his class's level and his status (the fee schedule); a fee without a
    // price for them is not charged.
    QHash<QString, qint64> feesOwed(
        const QString &classId, const QString &status, const QHash<QString, qint64> &before) const;
    void expensesChanged(); // the balance follows what the first establishment collected
    void setExpenses(const QJsonArray &rows);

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

    bool marksLocked(const QString &classId, const QString &period) const;
    void cardFiguresChanged(const QString &key); // totals, averages and ranks of a class's cards
    QString barcode(const QString &card); // the card's barcode picture, served from then on; its address
    void readBarcodes();
    QString staffKey(const QString &establishment) const; // the reply that lists its staff
    void staffChanged(const QString &key, const QJsonArray &rows);
    // The month's salary grid after a member of the establishment's staff was saved or left it.
    void payrollChanged(const QString &establishment, const QJsonObject &member, bool left);

    void subjectsChanged(QJsonObject reply, QJsonObject message, QJsonArray lists);
    void subjectChoices(const QString &id, const QJsonObject &row);
    QJsonArray teachersOf(const QString &establishment) const;
    void teachersChanged(const QString &establishment, const QJsonArray &rows);
    // The lists of classes, subjects and teachers the work areas read, made again from the
    // configuration's (once a class, a subject or a teacher was recorded).
    void configListsChanged();
    QHash<QString, QString> m_ownKey; // list → the key of the reply the folder also serves as its own
    // The school year an establishment was given since the start, as the login gives it.
    QHash<QString, QJsonObject> m_years;
    Reply withYears(Reply login) const;

    void setClassWeek(const QString &classId, const QJsonObject &week); // and its teachers' weeks

    void addToConversation(const QString &parent, const QJsonObject &message);

    FakeServer &m_server;
    QString m_folder;
    QString m_error;
    int m_fixtures = 0;
    QHash<QString, Replies> m_replies;

    QHash<QString, Establishment> m_establishments;
    QString m_firstEstablishment; // the one whose expenses the demo lists
    QHash<QString, Class> m_classes;
    QHash<QString, Pupil> m_pupils;

    QHash<QString, QHash<QString, qint64>> m_owed; // pupil → fee key → amount owed
    QHash<QString, QString> m_establishmentOf; // pupil → establishment
    QHash<QString, QJsonObject> m_schedule; // level → the fee schedule's prices
    int m_lastPayment = 0;
    qint64 m_takings = 0; // the first establishment's takings when the server started
    qint64 m_collected = 0; // what payments added to them since

    int m_lastAbsence = 0;
    int m_lastMark = 0;
    int m_lastConduct = 0;
    int m_lastReportCard = 0;

    QHash<QString, QString> m_parents; // parent → name
    QHash<QString, QJsonObject> m_answers; // a parent's answer by its id
    int m_messages = 0;
    bool m_holdAnswers = false;
    QList<std::function<void()>> m_heldAnswers;
};

} // namespace fake
