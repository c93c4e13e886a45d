#include "network.h"

#include "myurlquery.h"
#include "servertext.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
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

// The endpoints that only read. A second sending of one of them changes nothing on the server,
// so the network layer may send it again when a kept-alive connection turns out closed.
const QSet<QString> readEndpoints = {
    QStringLiteral("appComptabiliteClasses"), QStringLiteral("appComptabiliteDepenses"),
    QStringLiteral("appComptabiliteEleve"), QStringLiteral("appComptabiliteEleves"),
    QStringLiteral("appComptabilitePaiementEleve"), QStringLiteral("appComptabiliteRPaiementEleve"),
    QStringLiteral("appComptabiliteSalaires"), QStringLiteral("appComptabiliteStats"),
    QStringLiteral("appEducateurAbsences"), QStringLiteral("appEducateurClasses"),
    QStringLiteral("appEducateurEDT"), QStringLiteral("appEducateurEDT2"), QStringLiteral("appEducateurEleve"),
    QStringLiteral("appEducateurEleves"), QStringLiteral("appEducateurEnseignants"),
    QStringLiteral("appEducateurMatieres"), QStringLiteral("appEducateurOPTs"),
    QStringLiteral("appEducateurPaieEleve"), QStringLiteral("appEnseignantBulletins"),
    QStringLiteral("appEnseignantClasses"), QStringLiteral("appEnseignantDsps"),
    QStringLiteral("appEnseignantMatieres"), QStringLiteral("appEnseignantsClasses"),
    QStringLiteral("appEnseignantsTaf"), QStringLiteral("cfgUsers"), QStringLiteral("dossierEleveAbsences"),
    QStringLiteral("fraisPaiement"), QStringLiteral("getEcole"), QStringLiteral("getEnseignant"),
    QStringLiteral("imagestoBase64"), QStringLiteral("liste_articles"), QStringLiteral("loadImageGalerie"),
    QStringLiteral("lstClasses"), QStringLiteral("lstEmployes"), QStringLiteral("lstEmployes2"),
    QStringLiteral("lstEnseignants"), QStringLiteral("lstEtablissements"), QStringLiteral("lstMatieres"),
    QStringLiteral("lstNiveauClasses"), QStringLiteral("lstParents"), QStringLiteral("lstUsers"),
    QStringLiteral("lstVilles"), QStringLiteral("maLstEcole"), QStringLiteral("maliste_de_classe"),
    QStringLiteral("moyAnnuelleBulletin"), QStringLiteral("newMessage"), QStringLiteral("notesEleve"),
    QStringLiteral("notesEleves"), QStringLiteral("pediodesScolaire"), QStringLiteral("periodeBulletin"),
    QStringLiteral("seConnecter"), QStringLiteral("toPrint"), QStringLiteral("toPrint_2"),
    QStringLiteral("tous_mes_messages"), QStringLiteral("toutesLesMatieres"), QStringLiteral("updater"),
};

// Marks the request of a write, so that its reply is read as one.
constexpr auto writeAttribute = QNetworkRequest::User;

// A request body that the network layer can read through once. Qt rewinds a body (reset())
// before it sends a request again on a new connection; this one refuses, unless the request
// only reads, and Qt then ends the reply with ContentReSendError. It must not be a QBuffer:
// Qt reads a QBuffer's bytes directly and never asks it to rewind.
class BodyDevice : public QIODevice {
public:
    // Takes the source, opened for reading.
    BodyDevice(QIODevice *source, QObject *parent)
        : QIODevice(parent)
        , m_source(source)
    {
        source->setParent(this);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    static BodyDevice *ofBytes(const QByteArray &bytes, QObject *parent)
    {
        auto *buffer = new QBuffer;
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadOnly);
        return new BodyDevice(buffer, parent);
    }

    void allowRewind() { m_rewind = true; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_source->size(); }
    bool seek(qint64 pos) override { return m_source->seek(pos) && QIODevice::seek(pos); }
    bool reset() override { return m_rewind && seek(0); }

protected:
    qint64 readData(char *data, qint64 maxSize) override { return m_source->read(data, maxSize); }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_source;
    bool m_rewind = false;
};

QNetworkRequest requestTo(const QString &address, bool gzip, bool write)
{
    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    if (gzip)
        request.setRawHeader("Accept-Encoding", "gzip");
    if (write) {
        // Following a redirect would post the body somewhere else, a second time.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(writeAttribute, true);
    }
    return request;
}

bool isWrite(const QNetworkReply *reply)
{
    return reply->request().attribute(writeAttribute).toBool();
}

// Marks a reply to a request that was never sent, for it carried a cut server text.
constexpr auto withheldAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
// Marks a multipart body one of whose text parts carries a cut server text.
constexpr char bodyCarriesCut[] = "quorvinCarriesCut";

// The reply to a request held back: nothing goes out, and it ends on the next turn of the
// event loop as a failure, as a reply the page handles like any other (its button is given
// back, its error shown).
class WithheldReply : public QNetworkReply {
public:
    WithheldReply(const QString &address, QObject *parent = nullptr)
        : QNetworkReply(parent)
    {
        setRequest(QNetworkRequest(QUrl(address, QUrl::TolerantMode)));
        setUrl(request().url());
        setOperation(QNetworkAccessManager::PostOperation);
        setAttribute(withheldAttribute, true);
        setError(QNetworkReply::OperationCanceledError,
            QStringLiteral("Une valeur reçue du serveur était trop longue et a été coupée : elle ne peut pas "
                           "lui être renvoyée."));
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QMetaObject::invokeMethod(this, [this] {
            setFinished(true);
            emit errorOccurred(error());
            emit finished();
        }, Qt::QueuedConnection);
    }

    void abort() override { }
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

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
        const QString text = textOf(datas);
        if (servertext::carriesCut(name) || servertext::carriesCut(text))
            body->setProperty(bodyCarriesCut, true);
        QHttpPart part;
        part.setRawHeader("Content-Disposition", disposition);
        part.setBodyDevice(BodyDevice::ofBytes(text.toUtf8(), body));
        body->append(part);
        return unreadable;
    }
    for (const QString &reference : fileReferences(datas)) {
        const QString path = localPathOf(reference);
        auto *device = new QFile(path);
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
        part.setBodyDevice(new BodyDevice(device, body));
        body->append(part);
    }
    return unreadable;
}

QString endpointOf(const QString &action)
{
    static const QString prefix = QStringLiteral("quorvin/");
    QString path = QUrl(action, QUrl::TolerantMode).path();
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (!path.startsWith(prefix))
        return QString();
    return path.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
}

bool writes(const QString &action)
{
    return !readEndpoints.contains(endpointOf(action));
}

QNetworkReply *postForm(QNetworkAccessManager &manager, const QString &address, MyUrlQuery *query, bool gzip)
{
    if (servertext::carriesCut(address) || (query && query->carriesCut())) {
        auto *reply = new WithheldReply(address);
        if (query)
            query->setParent(reply);
        return reply;
    }
    const bool write = writes(address);
    QNetworkRequest request = requestTo(address, gzip, write);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const QByteArray bytes = query ? encodedBody(query->query()) : QByteArray();
    QNetworkReply *reply = nullptr;
    if (write) {
        auto *device = BodyDevice::ofBytes(bytes, nullptr);
        reply = manager.post(request, device);
        device->setParent(reply);
    } else {
        reply = manager.post(request, bytes);
    }
    if (query)
        query->setParent(reply);
    return reply;
}

QNetworkReply *postMultipart(
    QNetworkAccessManager &manager, const QString &address, QHttpMultiPart *body, bool gzip)
{
    if (servertext::carriesCut(address) || (body && body->property(bodyCarriesCut).toBool())) {
        auto *reply = new WithheldReply(address);
        if (body)
            body->setParent(reply);
        return reply;
    }
    const bool write = writes(address);
    QNetworkRequest request = requestTo(address, gzip, write);
    if (!body) {
        if (!write)
            return manager.post(request, QByteArray());
        auto *device = BodyDevice::ofBytes(QByteArray(), nullptr);
        QNetworkReply *reply = manager.post(request, device);
        device->setParent(reply);
        return reply;
    }
    if (!write) {
        for (QIODevice *device : body->findChildren<QIODevice *>(QString(), Qt::FindDirectChildrenOnly))
            if (auto *part = dynamic_cast<BodyDevice *>(device))
                part->allowRewind();
    }
    QNetworkReply *reply = manager.post(request, body);
    // The body is read while the request is sent: it must live as long as the reply.
    body->setParent(reply);
    return reply;
}

QNetworkReply *get(QNetworkAccessManager &manager, const QString &address)
{
    return manager.get(QNetworkRequest(QUrl(address)));
}

Failure failureOf(const QNetworkReply *reply)
{
    if (!reply)
        return Failure::NotSent;
    if (reply->attribute(withheldAttribute).toBool())
        return Failure::Withheld;
    const bool write = isWrite(reply);
    const int status = statusOf(reply);
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return write && status >= 300 && status < 400 ? Failure::OutcomeUnknown : Failure::None;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return Failure::NotSent;
    default:
        break;
    }
    if (!write)
        return Failure::Failed;
    return status >= 400 && status < 500 ? Failure::Refused : Failure::OutcomeUnknown;
}

QString failureWord(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::NotSent:
        return QStringLiteral("notSent");
    case Failure::OutcomeUnknown:
        return QStringLiteral("outcomeUnknown");
    case Failure::Refused:
        return QStringLiteral("refused");
    case Failure::Withheld:
        return QStringLiteral("withheld");
    case Failure::Failed:
        break;
    }
    return QStringLiteral("failed");
}

int statusOf(const QNetworkReply *reply)
{
    return reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

bool noError(const QNetworkReply *reply)
{
    return failureOf(reply) == Failure::None;
}

QByteArray takeBytes(QNetworkReply *reply)
{
    // An aborted reply is closed: it has nothing left to read.
    return reply && reply->isOpen() ? reply->readAll() : QByteArray();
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
