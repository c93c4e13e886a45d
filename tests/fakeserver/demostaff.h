#pragma once

#include "democonfig.h"
#include "demoreplies.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace fake {

// The staff of each establishment, the login accounts and the month's salary grids.
class DemoStaff {
public:
    DemoStaff(DemoReplies &replies, const DemoConfig &config);

    // The roads.
    Reply staffRecorded(const Request &request); // "enrEmploye": a member of the staff, new or corrected
    Reply staffDeleted(const Request &request); // "supprEmploye"
    Reply account(const Request &request); // "enrUser": a login account, new or corrected
    Reply accountDeleted(const Request &request); // "rmvUser"
    Reply salaries(const Request &request); // "enr_salaires": lines of a month's salary grid

private:
    QString staffKey(const QString &establishment) const; // the reply that lists its staff
    void staffChanged(const QString &key, const QJsonArray &rows);
    // The month's salary grid after a member of the establishment's staff was saved or left it.
    void payrollChanged(const QString &establishment, const QJsonObject &member, bool left);

    DemoReplies &m_replies;
    const DemoConfig &m_config;
};

} // namespace fake
