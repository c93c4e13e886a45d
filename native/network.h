#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class MyUrlQuery;
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;
class QObject;
class QUrlQuery;

// Requests to the school's server and the reading of their replies.
namespace network {

// --- Network access ---
// Sets up a manager of the program (its own, the QML engine's): a redirect is followed only
// within the same origin (scheme, host and port); one to elsewhere fails like a refused address,
// so a school address cannot hand a request on to another server.
void setUpAccess(QNetworkAccessManager &manager);

// --- Server address ---
struct ServerAddress {
    QString host;
    int port = 0;
};
QString baseAddress(const ServerAddress &server); // "https://host:port", no trailing "/"
ServerAddress readConfig(const QString &iniPath); // section "serveur", keys "server" and "port"
bool writeConfig(const QString &iniPath, const ServerAddress &server);

// --- Bodies ---
QByteArray encodedBody(const QUrlQuery &query); // pairs in order, blanks and "+" as typed
QString localPathOf(const QString &reference); // file URL or local path; empty when not local
QString uploadFileName(const QString &path); // last component, blanks made "_"
// Appends a text part, or a file part per file reference; returns the names of the files that
// could not be read (they add no part).
QStringList addParts(QHttpMultiPart *body, const QString &name, const QVariant &datas, bool file);

// --- Reads and writes ---
// A POST writes unless its endpoint is one of the endpoints that only read. A write reaches the
// server once: its body refuses to be read a second time, so a connection that closes before
// the reply ends the request with an error (ContentReSendError) instead of sending it again, and
// a redirect is not followed. A read keeps the network layer's own second try.
QString endpointOf(const QString &action); // the path after "quorvin/" up to its first "/"
bool writes(const QString &action);

// --- Requests (the reply carries the body it was given) ---
// A request one of whose fields, text parts or address carries a server text the bound cut
// (servertext::carriesCut) is not sent: its reply ends at the next turn of the event loop
// as failed with Failure::Withheld.
QNetworkReply *postForm(QNetworkAccessManager &manager, const QString &address, MyUrlQuery *query, bool gzip);
QNetworkReply *postMultipart(
    QNetworkAccessManager &manager, const QString &address, QHttpMultiPart *body, bool gzip);
QNetworkReply *get(QNetworkAccessManager &manager, const QString &address);

// --- Replies (a null reply reads as failed and empty) ---
// What a reply's failure means for what the user asked.
enum class Failure {
    None,
    NotSent, // the server cannot have the request: refused, not found, TLS refused (or the proxy's)
    OutcomeUnknown, // a write that may have been recorded: cut or cancelled once sent, 5xx, redirect
    Refused, // a write the server answered with a 4xx status: it did nothing
    Failed, // a read that failed once sent
    Withheld, // never sent: a field (or the address) carried a server text the bound cut
};
Failure failureOf(const QNetworkReply *reply);
// "", "notSent", "outcomeUnknown", "refused", "failed", "withheld"
QString failureWord(Failure failure);
int statusOf(const QNetworkReply *reply); // the HTTP status answered, 0 when none came
bool noError(const QNetworkReply *reply); // no failure: a write answered by a redirect is one
QByteArray takeBytes(QNetworkReply *reply);
QString errorText(const QNetworkReply *reply);
void abort(QNetworkReply *reply);

// Releases a query holder, multipart body or reply at the next turn of the event loop. A body
// or holder already posted stays with its reply; objects of other kinds are left alone.
void release(QObject *object);

} // namespace network
