#include "identity.h"

#include "servertext.h"

#include <QJsonDocument>
#include <QSettings>

namespace identity {

namespace {
const QString kDatas = QStringLiteral("Program/datas");
}

QString platformWord()
{
    return QStringLiteral("ORDINATEUR");
}

void saveLoginData(QSettings &settings, const QString &code)
{
    settings.setValue(kDatas, code);
}

// The settings file is as open to others as a reply: what it holds goes back on screen at the
// next start, so it is held to the same bounds as the server's texts.
QJsonObject loginData(const QSettings &settings)
{
    return servertext::bounded(QJsonDocument::fromJson(settings.value(kDatas).toString().toUtf8()).object())
        .toObject();
}

} // namespace identity
