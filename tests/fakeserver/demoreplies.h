#pragma once

#include "fakeserver.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace fake {

// The demo school's replies, as the folder gives them and as the roads have rewritten them
// since: the one place a road reads a reply or rewrites one, and the record of what each road
// rewrote. Every topic of the demo (demopupils.h, demoaccounting.h, ...) holds a reference to
// it; none keeps a reply of its own.
class DemoReplies {
public:
    // The replies of one endpoint: its own (a list may come in pieces) and those some request
    // fields choose (<name>.selon.json), keyed by the fields' values joined with "|".
    struct Replies {
        QStringList fields;
        QHash<QString, QJsonObject> chosen;
        QByteArray own;
    };

    // Serves `folder` on `server` (FakeServer::loadFixtures) and keeps the replies of
    // `endpoints` (each with whether the folder must have it: a road's own reply, its success
    // envelope, may be missing).
    DemoReplies(FakeServer &server, const QString &folder, const QList<std::pair<QString, bool>> &endpoints);

    FakeServer &server() const { return m_server; }
    int fixtures() const { return m_fixtures; } // what loadFixtures served
    bool isValid() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; } // a reply of the folder it could not read
    QString folder() const { return m_folder; }
    void fail(const QString &why); // the first fault is the one told
    // A file of the folder that no road serves, read once at the start (an error when missing).
    QJsonObject folderFile(const QString &name);

    // An endpoint's replies, read from the folder; a road's own reply (not required) is its
    // success envelope.
    bool load(const QString &endpoint, bool required = true);
    Replies &operator[](const QString &endpoint) { return m_replies[endpoint]; }
    const Replies &operator[](const QString &endpoint) const;

    Reply read(const QString &endpoint, const Request &request) const; // as a page reads it
    Reply done(const QString &endpoint) const; // the folder's success envelope
    // The folder's success envelope with `members` set in it, the server's address filled in.
    Reply doneWith(const QString &endpoint, const QJsonObject &members) const;
    QJsonObject chosen(const QString &endpoint, const QString &key) const;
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

    // A road of the table: `answer` serves `endpoint`, and what it rewrites is recorded. A reply
    // it rewrites that `rewrites` does not list is a warning as it runs.
    void serve(const QString &endpoint, const std::function<Reply(const Request &)> &answer,
        const QStringList &rewrites);
    // A reply served outside this store that the running road changed (the login, which gives
    // the school years saved).
    void rewrote(const QString &name) { m_rewroteOutside << name; }
    // What each road of this server has rewritten so far, by endpoint.
    const QHash<QString, QSet<QString>> &rewritten() const { return m_rewritten; }

private:
    QSet<QString> changedSince(const QHash<QString, Replies> &before) const;

    FakeServer &m_server;
    QString m_folder;
    QString m_error;
    int m_fixtures = 0;
    QHash<QString, Replies> m_replies;
    QHash<QString, QSet<QString>> m_rewritten;
    QSet<QString> m_rewroteOutside;
};

} // namespace fake
