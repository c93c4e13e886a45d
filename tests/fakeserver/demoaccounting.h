#pragma once

#include "democonfig.h"
#include "demopupils.h"
#include "demoreplies.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace fake {

// Accounting: the pupils' payments, reductions and receipts, and the expenses of the first
// establishment with its balance.
class DemoAccounting {
public:
    DemoAccounting(DemoReplies &replies, const DemoConfig &config, const DemoPupils &pupils);

    // The roads.
    Reply payment(const Request &request); // "paiement": one instalment, new or corrected
    Reply reduction(const Request &request); // "reduction": the pupil's reductions
    Reply receipt(const Request &request); // "appComptabilitePaiementEleve": the receipt's PDF
    Reply expense(const Request &request); // "enrDepense": an expense, new or corrected
    Reply expenseDeleted(const Request &request); // "rmvDepense"

    // How a pupil's fees show, which his record follows: his recap and his reductions, and
    // every reply that shows his fees written again from them and what he owes.
    static QJsonObject recap(const DemoReplies &replies, const QString &pupil);
    static QJsonObject reductions(const DemoReplies &replies, const QString &pupil);
    static void feesChanged(DemoReplies &replies, const DemoPupils &pupils, const QString &pupil);

private:
    void expensesChanged(); // the balance follows what the first establishment collected
    void setExpenses(const QJsonArray &rows);

    DemoReplies &m_replies;
    const DemoConfig &m_config;
    const DemoPupils &m_pupils;
    int m_lastPayment = 0;
    qint64 m_takings = 0; // the first establishment's takings when the server started
    qint64 m_collected = 0; // what payments added to them since
};

} // namespace fake
