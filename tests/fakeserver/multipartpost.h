#pragma once

#include <QHttpMultiPart>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPair>
#include <QSignalSpy>
#include <QString>
#include <memory>

// A form posted in parts, as the client posts its records: one text part per field in the order
// given, then the file parts; the reply's body once it has finished (20 s at most).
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
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(20000);
    return reply->readAll();
}
