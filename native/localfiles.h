#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>

// Files on the user's machine: the standard folders, names and URLs of local files, and the
// writes, copies and deletions the screens ask for. Every name that comes from outside goes
// through safename; every write is complete or reported as failed.
namespace localfiles {

// --- Places ---
QString downloadsFolder();
QString mediaFolder(); // Downloads + "/quorvin_medias"
QString appDataFolder(); // the application's own data folder
QString kindFolder(const QString &kind); // "DOCUMENTS", "IMAGES", "DATAS" in any case; else empty
QString historyFolder(); // working directory + "/historic"
// Where the program keeps what it fetched itself: the media folder, the copies of the server's
// documents (Documents + "/QUORVIN_MEDIAS") and its own data folder.
QStringList downloadFolders();
bool ensureFolder(const QString &path);

// --- Names, paths and URLs ---
QString fileName(const QString &name); // the text after the last separator
QString localPath(const QString &fileOrUrl); // a file: URL as the platform's local path
QString fromPercentEncoding(const QString &name);
bool isJpegImage(const QString &fileName);
QString dataUrl(const QByteArray &bytes, const QString &name);
// "name<br>SUFFIX - size" for the chat, the size as the program's locale writes it ("2 Kio").
QString fileInfoMessage(const QString &file);
QString readText(const QString &file); // UTF-8 text of a file or resource, "" on failure

// --- Writing, copying and deleting ---
// Writes the whole of bytes or nothing (an earlier file of that name stays when it fails).
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// folder + "/" + safe(name) written whole; the path, or empty with error set.
QString writeInto(
    const QString &folder, const QString &name, const QByteArray &bytes, QString *error = nullptr);
bool removeFile(const QString &fileOrUrl); // "" counts as done
bool removeIn(const QString &folder, const QString &name); // only a name that needs no change
QString copyInto(const QString &source, const QString &folder); // path of the copy, or empty
// Decodes picture bytes and saves them under the last component of name; that name, or empty.
QString saveImage(const QString &folder, const QString &name, const QByteArray &bytes);
// A unique name: base of name, "_", six letters and digits, ".", suffix of name.
QString uniqueName(const QString &name);
// Writes text on the thread pool; the future says whether it was written.
QFuture<bool> saveTextAsync(const QString &folder, const QString &name, const QString &text);

// --- Lock files (against other processes; each wait is bounded) ---
inline constexpr int lockWaitMs = 2000;
QString readUnderLock(
    const QString &lockPath, const QString &folder, const QString &name, int waitMs = lockWaitMs);
// Writes bytes into folder under the lock, under a unique name when asked; the path, or empty.
QString saveUnderLock(const QString &lockPath, const QString &folder, const QString &name,
    const QByteArray &bytes, bool unique, int waitMs = lockWaitMs);

} // namespace localfiles
