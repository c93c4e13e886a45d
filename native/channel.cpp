/*
 * Stateless helpers for a WebSocket client: they build its address, turn a map into compact JSON
 * and back, and compute the next wait from the previous one, which the caller has to keep.
 */
#include "channel.h"

#include "servertext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>

namespace channel {

QUrl address(const QString &host, int port, const QString &application)
{
    const QString path = application.isEmpty() ? QStringLiteral("/sockets")
                                               : QLatin1Char('/') + application + QLatin1String("_sockets");
    return QUrl(QStringLiteral("wss://%1:%2").arg(host).arg(port) + path);
}

QByteArray frameOf(const QVariant &object)
{
    return QJsonDocument(QJsonValue::fromVariant(object).toObject()).toJson(QJsonDocument::Compact);
}

QVariantMap objectOf(const QByteArray &frame)
{
    return servertext::bounded(QJsonDocument::fromJson(frame).object()).toObject().toVariantMap();
}

int nextReconnectPause(int previousMs)
{
    constexpr int first = 1000;
    constexpr int longest = 60000;
    // Feeding each result back keeps the doubling small: 32000 gives 64000, cut to 60000.
    return previousMs <= 0 ? first : std::min(previousMs * 2, longest);
}

} // namespace channel
