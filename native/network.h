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

// --- Requests (the reply carries the body it was given) ---
QNetworkReply *postForm(QNetworkAccessManager &manager, const QString &address, MyUrlQuery *query, bool gzip);
QNetworkReply *postMultipart(
    QNetworkAccessManager &manager, const QString &address, QHttpMultiPart *body, bool gzip);
QNetworkReply *get(QNetworkAccessManager &manager, const QString &address);

// --- Replies (a null reply reads as failed and empty) ---
bool noError(const QNetworkReply *reply);
QByteArray takeBytes(QNetworkReply *reply);
QString errorText(const QNetworkReply *reply);
void abort(QNetworkReply *reply);

// Releases a query holder, multipart body or reply at the next turn of the event loop. A body
// or holder already posted stays with its reply; objects of other kinds are left alone.
void release(QObject *object);

} // namespace network
