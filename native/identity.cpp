#include "identity.h"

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

QJsonObject loginData(const QSettings &settings)
{
    return QJsonDocument::fromJson(settings.value(kDatas).toString().toUtf8()).object();
}

} // namespace identity
