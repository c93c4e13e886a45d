/*
 * Fetches server documents into local copies and hands them to the desktop. The URL decides where
 * a copy lives: cacheFolder() hashes it into a folder, documentName() derives the file name, and
 * cachePath() joins the two. openServerDocument() opens a copy already at that path; otherwise it
 * starts a request and returns, and the reply's two handlers fill a shared Download that is
 * committed or discarded at the end. saveAndOpen() serves callers that already hold the bytes.
 * Refusals travel as text, an empty one meaning that the step may go on.
 */
#include "documents.h"

#include "localfiles.h"
#include "opener.h"
#include "safename.h"
#include "servertext.h"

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
    // The hash covers the URL text as given, so two spellings of one address get separate folders.
    // Changing the algorithm or the length would orphan the copies already on disk.
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
}

// Why the copy of a server document may not be handed to the desktop, or empty.
QString copyRefusal(const QString &path)
{
    return opener::refusal(QUrl::fromLocalFile(path), opener::Scope::ServerCopy);
}

bool open(const QString &path, opener::Scope scope, const ErrorHandler &onError)
{
    const QString refused = opener::open(QUrl::fromLocalFile(path), scope);
    if (!refused.isEmpty())
        onError(refused);
    return refused.isEmpty();
}

// A document on its way from the server to its copy: the body goes to a temporary file as it
// arrives; only a complete body within the limit becomes the copy.
struct Download {
    explicit Download(const QString &path)
        : file(path)
    {
    }
    // QSaveFile replaces the target only on commit(); destroyed without it, it discards the
    // temporary file and leaves an earlier copy untouched.
    QSaveFile file;
    qint64 written = 0;
    bool writeFailed = false;
    bool tooLarge = false;

    void take(const QByteArray &chunk, qint64 maxBytes)
    {
        if (tooLarge)
            return;
        written += chunk.size();
        // The size is counted before the write, so a body of exactly maxBytes is accepted and the
        // chunk that crosses the limit is not written.
        if (written > maxBytes) {
            tooLarge = true;
            file.cancelWriting();
            return;
        }
        // A failed write is only remembered here; the finished handler reports it. Later chunks
        // are still counted, so the size limit keeps working.
        if (!writeFailed && file.write(chunk) != chunk.size())
            writeFailed = true;
    }
};

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

bool openLocal(const QString &path, const ErrorHandler &onError)
{
    return open(path, opener::Scope::WebAndLocal, onError);
}

bool openCopy(const QString &path, const ErrorHandler &onError)
{
    return open(path, opener::Scope::ServerCopy, onError);
}

bool saveAndOpen(
    const QString &folder, const QString &name, const QByteArray &bytes, const ErrorHandler &onError)
{
    if (bytes.isEmpty())
        return false;
    const QString target = safename::pathInside(folder, name);
    // The type is judged before writing, so a refused document leaves no file. An empty target has
    // no name to judge, and the result of writeInto() decides instead.
    if (const QString refused = target.isEmpty() ? QString() : copyRefusal(target); !refused.isEmpty()) {
        onError(refused);
        return false;
    }
    QString error;
    const QString path = localfiles::writeInto(folder, name, bytes, &error);
    if (path.isEmpty()) {
        onError(QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : %2").arg(name.toHtmlEscaped(), error.toHtmlEscaped()));
        return false;
    }
    // The result is dropped on purpose of the return value: true means saved, even when opening
    // fails and onError has been told.
    openCopy(path, onError);
    return true;
}

QString cacheFolder(const QString &kind, const QString &folder, const QString &url)
{
    const QString base = localfiles::kindFolder(kind);
    if (base.isEmpty())
        return {};
    const QString sub = safename::component(folder);
    // A folder that reduces to nothing drops its level instead of leaving a double slash.
    return base + (sub.isEmpty() ? QString() : u'/' + sub) + u'/' + urlHash(url);
}

QString documentName(const QString &url, const QString &originalName)
{
    // The path stays percent-encoded so that "%2F" cannot turn into a separator and change which
    // component is last.
    const QString fromPath = safename::component(safename::lastComponent(QUrl(url).path(QUrl::FullyEncoded)));
    if (originalName.isEmpty())
        return fromPath;
    // A path without a type gives its own name, which the allowed types then refuse.
    const QString type = QFileInfo(fromPath).suffix();
    const QString name = safename::component(safename::lastComponent(originalName));
    // Without a type in the path, the path's own name wins over originalName. With a type but no
    // usable original name, the result is empty and the caller refuses the document.
    if (type.isEmpty() || name.isEmpty())
        return type.isEmpty() ? fromPath : QString();
    // For a path ending in "a.pdf", "note.PDF" is kept, while "note.docx" becomes "note.docx.pdf",
    // so the type from the address has the last word.
    return QFileInfo(name).suffix().compare(type, Qt::CaseInsensitive) == 0 ? name
                                                                           : safename::component(name + u'.' + type);
}

QString cachePath(const QString &kind, const QString &folder, const QString &url, const QString &originalName)
{
    const QString dir = cacheFolder(kind, folder, url);
    return dir.isEmpty() ? QString() : safename::pathInside(dir, documentName(url, originalName));
}

bool onServer(const QString &url, const QString &serverAddress)
{
    const QUrl source(url, QUrl::StrictMode);
    const QUrl server(serverAddress, QUrl::StrictMode);
    // A missing port counts as 443 on both sides, so an address that writes 443 out matches one
    // that omits it.
    return source.isValid() && server.isValid() && !server.host().isEmpty() && source.userInfo().isEmpty()
        && source.scheme() == server.scheme() && source.host() == server.host()
        && source.port(443) == server.port(443);
}

void openServerDocument(QNetworkAccessManager *manager, const QString &url, const QString &kind,
    const QString &originalName, const QString &folder, const ErrorHandler &onError, qint64 maxBytes)
{
    const QString name = documentName(url, originalName);
    const QString path = cachePath(kind, folder, url, originalName);
    // An unknown kind also empties path, so it is tested first to give its own message; an empty
    // path after this points to the name.
    if (localfiles::kindFolder(kind).isEmpty())
        return onError(QStringLiteral("Dossier de documents inconnu : « %1 ».").arg(kind.toHtmlEscaped()));
    if (path.isEmpty())
        return onError(QStringLiteral("Nom de document invalide."));
    const QUrl source(url);
    if (!source.isValid() || (source.scheme() != u"https" && source.scheme() != u"http"))
        return onError(QStringLiteral("Adresse de document invalide."));
    // An address the bound cut names another document, or none.
    if (servertext::carriesCut(url))
        return onError(QStringLiteral("L'adresse du document reçue du serveur était trop longue et a été coupée : "
                                      "le document ne peut pas être demandé."));
    if (const QString refused = copyRefusal(path); !refused.isEmpty())
        return onError(refused);
    // An existing copy is opened without asking the server again, whatever may have changed there.
    if (QFileInfo(path).isFile())
        return void(openCopy(path, onError));

    if (!localfiles::ensureFolder(QFileInfo(path).absolutePath()))
        return onError(QStringLiteral("Le dossier des documents ne peut pas être créé."));

    // Both handlers hold the Download, which therefore outlives this function. They go when the
    // reply is deleted, and an uncommitted file goes with them.
    auto download = std::make_shared<Download>(path);
    if (!download->file.open(QIODevice::WriteOnly))
        return onError(QStringLiteral("Le document « %1 » n'a pas pu être enregistré : %2")
                           .arg(name.toHtmlEscaped(), download->file.errorString().toHtmlEscaped()));

    QNetworkReply *reply = manager->get(QNetworkRequest(source));
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, download, maxBytes] {
        download->take(reply->readAll(), maxBytes);
        // Aborting makes the reply finish, so the message is left to the finished handler and is
        // given once.
        if (download->tooLarge)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, download, path, name, onError, maxBytes] {
        reply->deleteLater();
        // Bytes may remain unread when the reply finishes. This last take() can itself cross the
        // limit, so tooLarge is tested after it.
        if (!download->tooLarge && reply->error() == QNetworkReply::NoError)
            download->take(reply->readAll(), maxBytes);
        // Tested before the network error, because abort() sets one too and would hide the real
        // reason.
        if (download->tooLarge) {
            return onError(QStringLiteral("Le document « %1 » dépasse la taille permise (%2 Mo) : il n'a pas été enregistré.")
                               .arg(name.toHtmlEscaped(), megabytes(maxBytes)));
        }
        if (reply->error() != QNetworkReply::NoError) {
            download->file.cancelWriting();
            return onError(QStringLiteral("Le document « %1 » n'a pas pu être téléchargé : %2")
                               .arg(name.toHtmlEscaped(), reply->errorString().toHtmlEscaped()));
        }
        if (download->written == 0) {
            download->file.cancelWriting();
            return onError(QStringLiteral("Le document « %1 » reçu du serveur est vide.").arg(name.toHtmlEscaped()));
        }
        // After a failed write commit() is not tried, and the copy appears under its final name
        // only once commit() succeeds. Opening has to come after that.
        if (download->writeFailed || !download->file.commit())
            return onError(QStringLiteral("Le document « %1 » n'a pas pu être enregistré : %2")
                               .arg(name.toHtmlEscaped(), download->file.errorString().toHtmlEscaped()));
        openCopy(path, onError);
    });
}

} // namespace documents
