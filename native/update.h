#pragma once

#include <QString>

class QFile;
class QObject;
class QSettings;

// The downloaded update installer: where it is written and what the settings remember of it
// ("uri", "updateversion"; start-up empties both).
namespace update {

// The version in an installer's name: from the first "v" to the next one, without ".exe".
QString versionFromName(const QString &fileName);

// The user's Downloads folder, created when missing.
QString downloadsFolder();

// Replaces any file named fileName (made safe) in folder by a new one opened for appending,
// after recording its path and version. The file object is returned even when it did not
// open; nullptr, with nothing recorded, when the name leaves no safe file name.
QFile *prepare(QSettings &settings, const QString &folder, const QString &fileName, QObject *parent);

// Whether the recorded installer exists.
bool isDownloaded(const QSettings &settings);

} // namespace update
