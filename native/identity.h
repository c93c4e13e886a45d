#pragma once

#include <QJsonObject>
#include <QString>

class QSettings;

// What the client says about itself, and the login data it keeps for the next start (the
// establishment code, never a password) in the settings group "Program".
namespace identity {

QString platformWord(); // "ORDINATEUR": this build is always the desktop

void saveLoginData(QSettings &settings, const QString &code);
// The saved JSON object, its texts bounded as a reply's are (servertext.h); the empty object
// when nothing, or no JSON object, is saved.
QJsonObject loginData(const QSettings &settings);

} // namespace identity
