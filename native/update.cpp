/*
 * Prepares the file an update installer is downloaded into and keeps its path and version in the
 * settings, where isDownloaded later looks for it.
 */
#include "update.h"

#include "safename.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace update {

namespace {
const QString kUri = QStringLiteral("uri");
const QString kVersion = QStringLiteral("updateversion");
} // namespace

QString versionFromName(const QString &fileName)
{
    const qsizetype first = fileName.indexOf(u'v');
    if (first < 0)
        return {};
    const qsizetype next = fileName.indexOf(u'v', first + 1);
    // For "app-v1.2.3.exe" first is 4 and next is -1, so mid takes the whole rest and the result
    // is "1.2.3".
    return fileName.mid(first + 1, next < 0 ? -1 : next - first - 1).remove(QStringLiteral(".exe"));
}

QString downloadsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QDir().mkpath(folder);
    return folder;
}

QFile *prepare(QSettings &settings, const QString &folder, const QString &fileName, QObject *parent)
{
    const QString path = safename::pathInside(folder, fileName);
    if (path.isEmpty())
        return nullptr;
    // Append mode keeps what a file already holds, so a leftover of the same name would end up in
    // front of the new bytes.
    QFile::remove(path);
    settings.setValue(kUri, path);
    settings.setValue(kVersion, versionFromName(fileName));
    auto *file = new QFile(path, parent);
    file->open(QIODevice::WriteOnly | QIODevice::Append);
    return file;
}

bool isDownloaded(const QSettings &settings)
{
    const QString path = settings.value(kUri).toString();
    return !path.isEmpty() && QFile::exists(path);
}

} // namespace update
