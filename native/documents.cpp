#include "documents.h"

#include "localfiles.h"
#include "opener.h"
#include "safename.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>
#include <memory>

namespace documents {

namespace {

QString urlHash(const QString &url)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
}

// Why a local file may not be handed to the desktop, or empty.
QString refusal(const QString &path)
{
    return opener::refusal(QUrl::fromLocalFile(path), opener::Scope::WebAndLocal);
}

} // namespace

bool openLocal(const QString &path, const ErrorHandler &onError)
{
    const QString refused = opener::open(QUrl::fromLocalFile(path), opener::Scope::WebAndLocal);
    if (!refused.isEmpty())
        onError(refused);
    return refused.isEmpty();
}

bool saveAndOpen(
    const QString &folder, const QString &name, const QByteArray &bytes, const ErrorHandler &onError)
{
    if (bytes.isEmpty())
        return false;
    const QString target = safename::pathInside(folder, name);
    if (const QString refused = target.isEmpty() ? QString() : refusal(target); !refused.isEmpty()) {
        onError(refused);
        return false;
    }
    QString error;
    const QString path = localfiles::writeInto(folder, name, bytes, &error);
    if (path.isEmpty()) {
        onError(QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : %2").arg(name.toHtmlEscaped(), error.toHtmlEscaped()));
        return false;
    }
    openLocal(path, onError);
    return true;
}

QString cacheFolder(const QString &kind, const QString &folder, const QString &url)
{
    const QString base = localfiles::kindFolder(kind);
    if (base.isEmpty())
        return {};
    const QString sub = safename::component(folder);
    return base + (sub.isEmpty() ? QString() : u'/' + sub) + u'/' + urlHash(url);
}

QString documentName(const QString &url, const QString &originalName)
{
    const QString name = originalName.isEmpty() ? url : originalName;
    return safename::component(safename::lastComponent(name));
}

QString cachePath(const QString &kind, const QString &folder, const QString &url, const QString &originalName)
{
    const QString dir = cacheFolder(kind, folder, url);
    return dir.isEmpty() ? QString() : safename::pathInside(dir, documentName(url, originalName));
}

void openServerDocument(QNetworkAccessManager *manager, const QString &url, const QString &kind,
    const QString &originalName, const QString &folder, const ErrorHandler &onError)
{
    const QString name = documentName(url, originalName);
    const QString path = cachePath(kind, folder, url, originalName);
    if (localfiles::kindFolder(kind).isEmpty())
        return onError(QStringLiteral("Dossier de documents inconnu : « %1 ».").arg(kind.toHtmlEscaped()));
    if (path.isEmpty())
        return onError(QStringLiteral("Nom de document invalide."));
    if (const QString refused = refusal(path); !refused.isEmpty())
        return onError(refused);
    if (QFileInfo(path).isFile())
        return void(openLocal(path, onError));

    const QUrl source(url);
    if (!source.isValid() || (source.scheme() != u"https" && source.scheme() != u"http"))
        return onError(QStringLiteral("Adresse de document invalide."));
    if (!localfiles::ensureFolder(QFileInfo(path).absolutePath()))
        return onError(QStringLiteral("Le dossier des documents ne peut pas être créé."));

    // The body goes to a temporary file as it arrives; only a complete body becomes the copy.
    auto file = std::make_shared<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return onError(QStringLiteral("Le document « %1 » n'a pas pu être enregistré : %2")
                           .arg(name.toHtmlEscaped(), file->errorString().toHtmlEscaped()));
    auto written = std::make_shared<qint64>(0);
    auto writeFailed = std::make_shared<bool>(false);

    QNetworkReply *reply = manager->get(QNetworkRequest(source));
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, file, written, writeFailed] {
        const QByteArray chunk = reply->readAll();
        if (*writeFailed || file->write(chunk) != chunk.size())
            *writeFailed = true;
        *written += chunk.size();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, file, written, writeFailed, path, name, onError] {
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                file->cancelWriting();
                return onError(QStringLiteral("Le document « %1 » n'a pas pu être téléchargé : %2")
                                   .arg(name.toHtmlEscaped(), reply->errorString().toHtmlEscaped()));
            }
            const QByteArray rest = reply->readAll();
            if (!*writeFailed && file->write(rest) != rest.size())
                *writeFailed = true;
            *written += rest.size();
            if (*written == 0) {
                file->cancelWriting();
                return onError(QStringLiteral("Le document « %1 » reçu du serveur est vide.").arg(name.toHtmlEscaped()));
            }
            if (*writeFailed || !file->commit())
                return onError(QStringLiteral("Le document « %1 » n'a pas pu être enregistré : %2")
                                   .arg(name.toHtmlEscaped(), file->errorString().toHtmlEscaped()));
            openLocal(path, onError);
        });
}

} // namespace documents
