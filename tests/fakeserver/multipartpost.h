#pragma once

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPair>
#include <QString>
#include <memory>

// Waits for the reply however long the server takes: a loaded machine makes a long print slower,
// never another answer (the test's own time limit stops a server that never answers).
inline void waitForReply(QNetworkReply &reply)
{
    if (reply.isFinished())
        return;
    QEventLoop loop;
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

// A form posted in parts, as the client posts its records: one text part per field in the order
// given, then the file parts; the reply's body once it has finished.
inline QByteArray postMultipart(QNetworkAccessManager &network, const QUrl &address,
    const QList<QPair<QString, QString>> &fields, const QList<QHttpPart> &files = {})
{
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
        part.setBody(value.toUtf8());
        multi->append(part);
    }
    for (const QHttpPart &file : files)
        multi->append(file);
    std::unique_ptr<QNetworkReply> reply(network.post(QNetworkRequest(address), multi));
    multi->setParent(reply.get());
    waitForReply(*reply);
    return reply->readAll();
}
