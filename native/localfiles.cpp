/*
 * Finds the program's folders, turns names and file URLs into local paths, and reads, writes,
 * copies and deletes files. A name given with a folder is joined to it by safename::pathInside,
 * and an empty path from there means refusal. writeInto chains the path, the folder and the whole
 * write; saveTextAsync and saveUnderLock end in it, while copyInto and saveImage fill a QSaveFile
 * of their own. No state is kept between calls, and a failed write or copy comes back as false or
 * an empty string.
 */
#include "localfiles.h"

#include "safename.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QLockFile>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace localfiles {

// --- Places ---

QString downloadsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString mediaFolder()
{
    return downloadsFolder() + QStringLiteral("/quorvin_medias");
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString kindFolder(const QString &kind)
{
    const QString upper = kind.toUpper();
    if (upper == u"DOCUMENTS")
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (upper == u"IMAGES")
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (upper == u"DATAS")
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An unknown kind gives an empty path, which ensureFolder refuses.
    return {};
}

QStringList downloadFolders()
{
    return { mediaFolder(), kindFolder(QStringLiteral("DOCUMENTS")) + QStringLiteral("/QUORVIN_MEDIAS"),
             appDataFolder() };
}

QString historyFolder()
{
    // Read at each call, so the result moves if the process changes its working directory.
    return QDir::currentPath() + QStringLiteral("/historic");
}

bool ensureFolder(const QString &path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

// --- Names, paths and URLs ---

QString fileName(const QString &name)
{
    return safename::lastComponent(name);
}

QString localPath(const QString &fileOrUrl)
{
    // The URL's own reading, not a cut of "file:///": that cut leaves "home/…" relative on
    // Unix and keeps percent escapes in the name.
    if (fileOrUrl.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        return QUrl(fileOrUrl).toLocalFile();
    return fileOrUrl;
}

QString fromPercentEncoding(const QString &name)
{
    // toLocalFile has already decoded the escapes. Decoding again would damage a name holding a
    // literal percent sign: "a%2541" becomes "a%41", and a second pass would make it "aA".
    if (name.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        return localPath(name);
    return QUrl::fromPercentEncoding(name.toUtf8());
}

bool isJpegImage(const QString &fileName)
{
    const QString lower = fileName.toLower();
    return lower.endsWith(QStringLiteral(".jpeg")) || lower.endsWith(QStringLiteral(".jpg"));
}

QString dataUrl(const QByteArray &bytes, const QString &name)
{
    // Matches on the extension alone, so name need not exist on disk and bytes are not inspected.
    const QString mime = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
    return QStringLiteral("data:") + mime + QStringLiteral(";base64,")
        + QString::fromLatin1(bytes.toBase64());
}

QString fileInfoMessage(const QString &file)
{
    const QFileInfo info(localPath(file));
    // A missing file or a folder shows as size 0.
    const qint64 size = info.isFile() ? info.size() : 0;
    // The chat shows this as rich text: the name is escaped so it prints as written.
    return info.fileName().toHtmlEscaped() + QStringLiteral("<br>") + info.suffix().toUpper()
        + QStringLiteral(" - ") + QLocale().formattedDataSize(size, 0, QLocale::DataSizeIecFormat);
}

QString readText(const QString &file)
{
    QFile f(localPath(file));
    // Text mode turns "\r\n" into "\n" on reading.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll());
}

// --- Writing, copying and deleting ---

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit() renames it over path. If a step fails, the
    // ones after it are skipped and the uncommitted file is discarded.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

QString writeInto(const QString &folder, const QString &name, const QByteArray &bytes, QString *error)
{
    const QString path = safename::pathInside(folder, name);
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("nom de fichier invalide");
        return {};
    }
    // Comes after the name check, so a refused name leaves no new folder behind.
    if (!ensureFolder(folder)) {
        if (error)
            *error = QStringLiteral("dossier impossible à créer");
        return {};
    }
    return writeWhole(path, bytes, error) ? path : QString();
}

bool removeFile(const QString &fileOrUrl)
{
    if (fileOrUrl.isEmpty())
        return true;
    // Deleting a file that is already gone returns false, unlike an empty argument.
    const QString path = localPath(fileOrUrl);
    return !path.isEmpty() && QFile::remove(path);
}

bool removeIn(const QString &folder, const QString &name)
{
    // A name that would need changing is refused, not corrected: the corrected name could belong
    // to another file.
    if (folder.isEmpty() || !safename::isSafe(name))
        return false;
    const QString path = safename::pathInside(folder, name);
    return !path.isEmpty() && QFile::remove(path);
}

QString copyInto(const QString &source, const QString &folder)
{
    const QString from = localPath(source);
    const QString to = safename::pathInside(folder, safename::lastComponent(from));
    // The folder must already exist here; writeInto and saveImage create theirs.
    if (from.isEmpty() || to.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    // Copying a file onto itself would empty it.
    const QString canonicalFrom = QFileInfo(from).canonicalFilePath();
    // canonicalFilePath() is empty for a missing file, so without the first test a missing source
    // and a missing target would compare equal and pass for a finished copy.
    if (!canonicalFrom.isEmpty() && canonicalFrom == QFileInfo(to).canonicalFilePath())
        return to;

    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        qDebug() << "copyFile::error2" << out.errorString();
        return {};
    }
    // Copies 65536 bytes at a time: 150000 bytes go as 65536, 65536 and 18928. An empty chunk
    // before the end is a read error; cancelWriting() then makes commit() fail, so an earlier
    // target stays. An empty source skips the loop and gives an empty copy.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            break;
        }
    }
    return out.commit() ? to : QString();
}

QString saveImage(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString safe = safename::component(safename::lastComponent(name));
    const QString path = safename::pathInside(folder, safe);
    if (path.isEmpty() || !ensureFolder(folder))
        return {};
    // Decoded before the target is opened, so bytes that are no picture leave an earlier file
    // alone.
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return {};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The extension picks the format written, whatever format the bytes had: JPEG bytes saved as
    // "a.png" are encoded again as PNG.
    const QByteArray format = QFileInfo(safe).suffix().toLatin1();
    if (!image.save(&file, format.isEmpty() ? nullptr : format.constData()) || !file.commit())
        return {};
    return safe;
}

QString uniqueName(const QString &name)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString random;
    for (int i = 0; i < 6; ++i)
        random += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    // baseName() stops at the first dot and suffix() starts after the last, so "notes.v2.pdf"
    // becomes something like "notes_aB3xY9.pdf".
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    return info.baseName() + u'_' + random + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

QFuture<bool> saveTextAsync(const QString &folder, const QString &name, const QString &text)
{
    // Captured by copy, because the task may run after the caller's strings are gone.
    return QtConcurrent::run(
        [folder, name, text] { return !writeInto(folder, name, text.toUtf8()).isEmpty(); });
}

// --- Lock files ---

QString readUnderLock(const QString &lockPath, const QString &folder, const QString &name, int waitMs)
{
    const QString path = safename::pathInside(folder, name);
    if (path.isEmpty())
        return {};
    QLockFile lock(lockPath);
    if (!lock.tryLock(waitMs)) {
        qDebug() << "lock not taken:" << lockPath;
        return {};
    }
    QFile file(path);
    // The text is read before lock is destroyed, which releases it. An empty result can mean an
    // empty file as well as a failure.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString saveUnderLock(const QString &lockPath, const QString &folder, const QString &name,
    const QByteArray &bytes, bool unique, int waitMs)
{
    const QString safe = safename::component(name);
    if (safe.isEmpty() || !ensureFolder(folder))
        return {};
    QLockFile lock(lockPath);
    if (!lock.tryLock(waitMs)) {
        qDebug() << "lock not taken:" << lockPath;
        return {};
    }
    // The write, commit included, ends before the lock is released on return.
    return writeInto(folder, unique ? uniqueName(safe) : safe, bytes);
}

} // namespace localfiles
