/*
 * Each parent's conversation lives in the shared DemoReplies as the reply chosen for that parent's
 * id, so sending a message means rewriting that reply. A sent message is appended for every
 * recipient, then one answer is prepared as a closure that runs from a timer or when a test
 * releases it. Running it records the answer by id, extends the same conversation and pushes the
 * id, which parentsMessage() looks up. Printing shares none of this state: it turns the posted
 * page straight into a PDF.
 */
#include "demomessages.h"

#include "demoformats.h"
#include "demoprint.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimer>

// The demo school's messages to parents, the answers they give, and the pages it prints.

namespace fake {

using namespace demo;

DemoMessages::DemoMessages(DemoReplies &replies)
    : m_replies(replies)
{
    // With no valid folder the name table stays empty: messages are still stored, but no parent
    // answers them.
    if (!m_replies.isValid())
        return;
    const QJsonObject classes = m_replies.folderFile(QStringLiteral("lstParents.json"))[QStringLiteral("message")]
                                                    [QStringLiteral("parents")]
                                                        .toObject();
    // Only the lists are read, not their keys; a parent found in two lists keeps the name read
    // last.
    for (const QJsonValue &list : classes)
        for (const QJsonValue &parent : list.toArray())
            m_parents.insert(
                parent[QStringLiteral("id")].toString(), parent[QStringLiteral("nom")].toString());
}

// --- Prints ---

Reply DemoMessages::print(const Request &request)
{
    const QString html = valueOf(request, QStringLiteral("html"));
    if (html.trimmed().isEmpty())
        return Reply::text("Erreur : la page à imprimer est vide.");
    // Missing or unreadable params give an empty object, so the page is still printed.
    const QJsonObject params
        = QJsonDocument::fromJson(valueOf(request, QStringLiteral("params")).toUtf8()).object();
    return Reply::text(demoprint::pdf(html, demoprint::pageOf(params)), "application/pdf");
}

// --- Messages ---

void DemoMessages::addToConversation(const QString &parent, const QJsonObject &message)
{
    QJsonObject thread = m_replies.chosen(QStringLiteral("tous_mes_messages"), parent);
    // A parent with no conversation yet gets an empty one to append to.
    if (thread.isEmpty())
        thread = { { QStringLiteral("action"), QStringLiteral("messageByIDabonne") },
            { QStringLiteral("message"), QJsonArray() } };
    // The array is a copy, so it has to be put back in the thread, and the thread chosen again,
    // for the message to stay.
    QJsonArray messages = thread.value(QStringLiteral("message")).toArray();
    messages.append(message);
    thread.insert(QStringLiteral("message"), messages);
    m_replies.choose(QStringLiteral("tous_mes_messages"), parent, thread);
}

// A text or a file sent to one or several parents joins each one's conversation. The first
// parent answers either a few seconds later: a new-message notice is pushed, and the answer,
// fetched by its id, joins his conversation too.
Reply DemoMessages::message(const Request &request)
{
    const QStringList parents
        = valueOf(request, QStringLiteral("destinataire")).split(u',', Qt::SkipEmptyParts);
    const QString text = valueOf(request, QStringLiteral("message"));
    const QString sender = valueOf(request, QStringLiteral("expediteur"));
    if (parents.isEmpty())
        return refusal(QStringLiteral("Aucun destinataire."));
    QString file;
    for (const Part &part : request.parts)
        if (part.name == QLatin1String("fichier_joint") && part.isFile())
            file = m_replies.keepFile(QStringLiteral("messagerie/envoyes"), part);
    // Either one is enough: a file may come without text.
    if (text.trimmed().isEmpty() && file.isEmpty())
        return refusal(QStringLiteral("Message vide."));
    // Counted only once the request is accepted, and shared with the answer: the third message is
    // DEMO-MSG-3, its answer DEMO-REP-3.
    const int n = ++m_messages;
    const QString id = QStringLiteral("DEMO-MSG-%1").arg(n);
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    for (const QString &parent : parents)
        addToConversation(parent,
            { { QStringLiteral("id"), id }, { QStringLiteral("date"), now },
                { QStringLiteral("message"), text }, { QStringLiteral("nom"), QStringLiteral("Secrétariat") },
                { QStringLiteral("photo"), QString() }, { QStringLiteral("fichier"), file },
                { QStringLiteral("expediteur"), sender }, { QStringLiteral("destinataire"), parent },
                { QStringLiteral("etat_envoi"), QStringLiteral("ENVOYE") } });

    const QString parent = parents.first();
    // An id the folder does not list gets the message but never answers.
    if (m_parents.contains(parent)) {
        const QString answer = QStringLiteral("DEMO-REP-%1").arg(n);
        const QString thanks = file.isEmpty() ? QStringLiteral("Merci, c'est bien noté.") : QStringLiteral("Merci, document bien reçu.");
        // Captured by value because it runs after this call has returned; the date is taken at
        // that time, and sender and recipient change places.
        const auto answering = [this, parent, answer, sender, thanks] {
            const QJsonObject reply { { QStringLiteral("id"), answer },
                { QStringLiteral("date"),
                    QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) },
                { QStringLiteral("message"), thanks },
                { QStringLiteral("nom"), m_parents.value(parent) }, { QStringLiteral("photo"), QString() },
                { QStringLiteral("fichier"), QString() }, { QStringLiteral("expediteur"), parent },
                { QStringLiteral("destinataire"), sender },
                { QStringLiteral("etat_envoi"), QStringLiteral("ENVOYE") } };
            // Recorded before the push, so the id is already known when the notice arrives.
            m_answers.insert(answer, reply);
            addToConversation(parent, reply);
            m_replies.server().pushJson({ { QStringLiteral("action"), QStringLiteral("newMSG") },
                { QStringLiteral("expediteur"), parent }, { QStringLiteral("id_message"), answer } });
        };
        // The flag is read as the message comes in; a timer already started is not held back.
        if (m_holdAnswers)
            m_heldAnswers << answering;
        else
            QTimer::singleShot(4000, this, answering);
    }
    return m_replies.doneWith(file.isEmpty() ? QStringLiteral("tchat") : QStringLiteral("tchat_file"),
        { { QStringLiteral("id_message"), id }, { QStringLiteral("fichier"), file } });
}

void DemoMessages::releaseParentsAnswers()
{
    // The list is emptied before the first answer runs, so one queued meanwhile waits for the next
    // release instead of changing the list being walked.
    const QList<std::function<void()>> due = std::exchange(m_heldAnswers, {});
    for (const auto &answering : due)
        answering();
}

Reply DemoMessages::parentsMessage(const Request &request)
{
    // An answer still held or waiting on its timer is not found; once given, it can be fetched
    // repeatedly.
    const auto it = m_answers.constFind(request.field(QStringLiteral("idMessage")));
    if (it == m_answers.constEnd())
        return refusal(QStringLiteral("Message introuvable."));
    return Reply::envelope(QStringLiteral("newMessage"), *it);
}

} // namespace fake
