#pragma once

#include "demoreplies.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace fake {

// The school's configuration: its establishments and their school years, classes, subjects,
// teachers, account types and fee schedule, and the work areas' lists made from them.
class DemoConfig {
public:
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
        bool primary() const { return cycle == QLatin1String("PRIMAIRE"); }
    };

    explicit DemoConfig(DemoReplies &replies); // reads the school the folder describes

    // The roads.
    Reply classRecorded(const Request &request); // "enrClasse": classes, new or corrected
    Reply classDeleted(const Request &request); // "rmvClasse"
    Reply subjectRecorded(const Request &request); // "enrMatiere": a subject, new or corrected
    Reply subjectDeleted(const Request &request); // "rmvMatiere"
    Reply schoolRecorded(const Request &request); // "enrEcole": an establishment's record
    Reply teacherRecorded(const Request &request); // "enrEnseignant": a teacher, new or corrected
    Reply teacherDeleted(const Request &request); // "rmvEnseignant"
    Reply accountTypes(const Request &request); // "enrTypeCompte": the rights of account types
    Reply feeSchedule(const Request &request); // "enrFraisPaiement": prices of the fee schedule
    Reply schoolYear(const Request &request); // "anScolaire": an establishment's school year

    // A login that succeeds gives each establishment's school year as it was saved since the start.
    Reply withYears(Reply login) const;

    const QHash<QString, Establishment> &establishments() const { return m_establishments; }
    QString firstEstablishment() const { return m_firstEstablishment; } // the one whose expenses the demo lists
    const QHash<QString, Class> &classes() const { return m_classes; }
    // The fee schedule's prices of a level.
    QJsonObject prices(const QString &level) const { return m_schedule.value(level); }

private:
    void subjectsChanged(QJsonObject reply, QJsonObject message, QJsonArray lists);
    void subjectChoices(const QString &id, const QJsonObject &row);
    QJsonArray teachersOf(const QString &establishment) const;
    void teachersChanged(const QString &establishment, const QJsonArray &rows);
    // The lists of classes, subjects and teachers the work areas read, made again from the
    // configuration's (once a class, a subject or a teacher was recorded).
    void configListsChanged();

    DemoReplies &m_replies;
    QHash<QString, Establishment> m_establishments;
    QString m_firstEstablishment;
    QHash<QString, Class> m_classes;
    QHash<QString, QJsonObject> m_schedule; // level → the fee schedule's prices
    QHash<QString, QString> m_ownKey; // list → the key of the reply the folder also serves as its own
    // The school year an establishment was given since the start, as the login gives it.
    QHash<QString, QJsonObject> m_years;
};

} // namespace fake
