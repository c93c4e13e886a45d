#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QNetworkAccessManager;

// Documents that live on the server, kept in a local folder once fetched and opened from there
// afterwards. Each copy sits under <folder>/<first 8 hex digits of the SHA-1 of its URL>/<name>,
// so two documents of the same name never shadow each other and every caller finds the same copy.
namespace documents {

using ErrorHandler = std::function<void(const QString &)>;

// The largest document or attachment fetched from the server (50 Mo): a larger body is refused
// and nothing of it is kept.
inline constexpr qint64 maxDocumentBytes = 50 * 1024 * 1024;

// Opens a file that is completely on disk; a refused type or a desktop failure goes to onError.
bool openLocal(const QString &path, const ErrorHandler &onError);
// The same for a copy of what the server sent: only the types the desktop may open from it
// (opener::isServerDocumentType), judged on the name the copy is saved under.
bool openCopy(const QString &path, const ErrorHandler &onError);

// Writes the server's bytes whole as folder + "/" + safe(name), replacing an earlier file, then
// opens it as a copy. False, with nothing written, for empty bytes, a refused type or a failed
// write.
bool saveAndOpen(
    const QString &folder, const QString &name, const QByteArray &bytes, const ErrorHandler &onError);

// The folder that holds the copy of url: kind folder, "/", folder, "/", hash of url.
// Empty for an unknown kind.
QString cacheFolder(const QString &kind, const QString &folder, const QString &url);

// The name a document is kept under, and judged by before the desktop sees it, from one reading
// of its address's path (never its query or fragment): original_name, else the path's last
// component (percent escapes kept), with any directory part dropped and made safe; a name of
// another type than the path's gets the path's type after its own. Empty when nothing is left.
QString documentName(const QString &url, const QString &originalName);

// Full path of the local copy, or empty when the kind or the name is unusable.
QString cachePath(
    const QString &kind, const QString &folder, const QString &url, const QString &originalName);

// Whether url lies on the school server whose address is serverAddress ("https://host:port"):
// same scheme, host and port, no user info. A record's document elsewhere is never fetched, so
// that a record cannot make the program reach another server.
bool onServer(const QString &url, const QString &serverAddress);

// Opens the local copy when there is one; otherwise fetches url through manager, writes it
// whole, and opens it. Whatever fails (unknown kind, unsafe name, refused type, network or
// write error, a body over maxBytes) opens nothing, keeps nothing, and is told to onError in
// French. Returns at once.
void openServerDocument(QNetworkAccessManager *manager, const QString &url, const QString &kind,
    const QString &originalName, const QString &folder, const ErrorHandler &onError,
    qint64 maxBytes = maxDocumentBytes);

} // namespace documents
