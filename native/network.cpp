#include "network.h"

#include "myurlquery.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace network {

namespace {

const QString serverKey = QStringLiteral("serveur/server");
const QString portKey = QStringLiteral("serveur/port");

// A value inside a quoted header parameter: a quote or a line break would end it early.
QByteArray headerText(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    for (char &c : bytes)
        if (c == '"' || c == '\r' || c == '\n')
            c = '_';
    return bytes;
}

QString textOf(const QVariant &value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QVariantList>() || type == QMetaType::fromType<QStringList>())
        return QString::fromUtf8(
            QJsonDocument(QJsonArray::fromVariantList(value.toList())).toJson(QJsonDocument::Compact));
    if (type == QMetaType::fromType<QVariantMap>())
        return QString::fromUtf8(
            QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
    return value.toString();
}

// The file references that a file part's data names: one reference, or the "filename" of each
// entry of a JSON list.
QStringList fileReferences(const QVariant &datas)
{
    QJsonArray entries;
    if (datas.metaType() == QMetaType::fromType<QVariantList>()) {
        entries = QJsonArray::fromVariantList(datas.toList());
    } else {
        const QString text = textOf(datas);
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        if (!document.isArray())
            return text.isEmpty() ? QStringList() : QStringList { text };
        entries = document.array();
    }
    QStringList references;
    for (const QJsonValue &entry : std::as_const(entries)) {
        const QString reference
            = entry.isString() ? entry.toString() : entry[QLatin1String("filename")].toString();
        if (!reference.isEmpty())
            references.append(reference);
    }
    return references;
}

} // namespace

void setUpAccess(QNetworkAccessManager &manager)
{
    manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

QString baseAddress(const ServerAddress &server)
{
    return QStringLiteral("https://%1:%2").arg(server.host).arg(server.port);
}

ServerAddress readConfig(const QString &iniPath)
{
    const QSettings ini(iniPath, QSettings::IniFormat);
    return { ini.value(serverKey).toString(), ini.value(portKey).toInt() };
}

bool writeConfig(const QString &iniPath, const ServerAddress &server)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    // Every start sets the address the file already holds: rewriting it would only wait for
    // the disk.
    if (ini.contains(serverKey) && ini.contains(portKey) && ini.value(serverKey).toString() == server.host
        && ini.value(portKey).toString() == QString::number(server.port))
        return ini.status() == QSettings::NoError;
    ini.setValue(serverKey, server.host);
    ini.setValue(portKey, server.port);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QByteArray encodedBody(const QUrlQuery &query)
{
    return query.query(QUrl::PrettyDecoded).toUtf8();
}

QString localPathOf(const QString &reference)
{
    const QUrl url(reference, QUrl::TolerantMode);
    if (url.isLocalFile())
        return url.toLocalFile();
    // A drive letter reads as a one-letter scheme; any longer scheme is not on this machine.
    if (url.scheme().size() > 1)
        return QString();
    return reference;
}

QString uploadFileName(const QString &path)
{
    return QFileInfo(path).fileName().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QStringList addParts(QHttpMultiPart *body, const QString &name, const QVariant &datas, bool file)
{
    QStringList unreadable;
    if (!body || name.isEmpty())
        return unreadable;
    const QByteArray disposition = "form-data; name=\"" + headerText(name) + '"';
    if (!file) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", disposition);
        part.setBody(textOf(datas).toUtf8());
        body->append(part);
        return unreadable;
    }
    for (const QString &reference : fileReferences(datas)) {
        const QString path = localPathOf(reference);
        auto *device = new QFile(path, body);
        if (path.isEmpty() || !QFileInfo(path).isFile() || !device->open(QIODevice::ReadOnly)) {
            delete device;
            const QString shown = QFileInfo(path.isEmpty() ? QUrl(reference).path() : path).fileName();
            unreadable.append(shown.isEmpty() ? reference : shown);
            continue;
        }
        QHttpPart part;
        part.setRawHeader("Content-Type", "application/octet-stream");
        part.setRawHeader(
            "Content-Disposition", disposition + "; filename=\"" + headerText(uploadFileName(path)) + '"');
        part.setBodyDevice(device);
        body->append(part);
    }
    return unreadable;
}

QNetworkReply *postForm(QNetworkAccessManager &manager, const QString &address, MyUrlQuery *query, bool gzip)
{
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (gzip)
        request.setRawHeader("Accept-Encoding", "gzip");
    QNetworkReply *reply = manager.post(request, query ? encodedBody(query->query()) : QByteArray());
    if (query)
        query->setParent(reply);
    return reply;
}

QNetworkReply *postMultipart(
    QNetworkAccessManager &manager, const QString &address, QHttpMultiPart *body, bool gzip)
{
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    if (gzip)
        request.setRawHeader("Accept-Encoding", "gzip");
    if (!body)
        return manager.post(request, QByteArray());
    QNetworkReply *reply = manager.post(request, body);
    // The body is read while the request is sent: it must live as long as the reply.
    body->setParent(reply);
    return reply;
}

QNetworkReply *get(QNetworkAccessManager &manager, const QString &address)
{
    return manager.get(QNetworkRequest(QUrl(address)));
}

bool noError(const QNetworkReply *reply)
{
    return reply && reply->error() == QNetworkReply::NoError;
}

QByteArray takeBytes(QNetworkReply *reply)
{
    return reply ? reply->readAll() : QByteArray();
}

QString errorText(const QNetworkReply *reply)
{
    return reply ? reply->errorString() : QString();
}

void abort(QNetworkReply *reply)
{
    if (reply)
        reply->abort();
}

void release(QObject *object)
{
    if (!object)
        return;
    if (!qobject_cast<QNetworkReply *>(object)) {
        if (!qobject_cast<MyUrlQuery *>(object) && !qobject_cast<QHttpMultiPart *>(object))
            return;
        if (qobject_cast<QNetworkReply *>(object->parent()))
            return;
    }
    object->deleteLater();
}

} // namespace network
