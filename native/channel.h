#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>

// The notification WebSocket: its address, its frames, and the pause between reconnections.
namespace channel {

// The largest notification the client takes (1 Mio, in one frame or several): a notice or a
// chat message is a few hundred bytes, and a larger one closes the channel instead of filling
// the memory.
inline constexpr quint64 maxMessageBytes = 1024 * 1024;

// "wss://host:port/sockets", or "wss://host:port/<application>_sockets".
QUrl address(const QString &host, int port, const QString &application);

QByteArray frameOf(const QVariant &object); // compact JSON of an object; "{}" for anything else
QVariantMap objectOf(const QByteArray &frame); // empty when the frame is not a JSON object

// The pause before the next attempt: 1 s first (previous 0), then doubled, at most 60 s.
int nextReconnectPause(int previousMs);

} // namespace channel
