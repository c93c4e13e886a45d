#pragma once

#include "demoreplies.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace fake {

// The messages to parents, and their answers; and the pages printed as PDFs.
class DemoMessages : public QObject {
    Q_OBJECT

public:
    explicit DemoMessages(DemoReplies &replies); // the parents the folder lists

    // The roads.
    Reply message(const Request &request); // "tchat" and "tchat_file": a message to parents
    Reply parentsMessage(const Request &request); // "newMessage": a parent's answer, by its id
    Reply print(const Request &request); // "toPrint": the PDF of the page sent

    // A text sent to a parent is answered by that parent 4 s later, pushed as a new-message
    // notice. A test that checks what the conversations hold before the answer holds the
    // answers instead, and lets them go when it is ready for them, whatever the machine's speed.
    void holdParentsAnswers() { m_holdAnswers = true; }
    qsizetype parentsAnswersHeld() const { return m_heldAnswers.size(); }
    void releaseParentsAnswers(); // the answers held go at once, in the order they were due

private:
    void addToConversation(const QString &parent, const QJsonObject &message);

    DemoReplies &m_replies;
    QHash<QString, QString> m_parents; // parent → name
    QHash<QString, QJsonObject> m_answers; // a parent's answer by its id
    int m_messages = 0;
    bool m_holdAnswers = false;
    QList<std::function<void()>> m_heldAnswers;
};

} // namespace fake
