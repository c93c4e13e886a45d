#include "pkgpackage.h"

#include "pdfstream.h"
#include "servertext.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonDocument>

namespace pkgpackage {

namespace {

// One byte array as QDataStream writes it: a 32-bit length (all bits set for none), then the
// bytes. The length is believed only when that many bytes are really left.
bool readBlock(QDataStream &in, qint64 total, QByteArray &out)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == 0xFFFFFFFFu) {
        out.clear();
        return true;
    }
    if (qint64(length) > total - in.device()->pos())
        return false;
    out.resize(qsizetype(length));
    return in.readRawData(out.data(), int(length)) == int(length);
}

} // namespace

Package read(const QByteArray &bytes)
{
    Package package;
    QDataStream in(bytes);
    QByteArray json;
    if (!readBlock(in, bytes.size(), json))
        return package;
    // The images' texts are the server's like a reply's: held as its reader holds them.
    package.images = servertext::bounded(QJsonValue(QJsonDocument::fromJson(json).array())).toArray();
    if (!in.atEnd() && !readBlock(in, bytes.size(), package.pdf))
        return {};
    package.valid = true;
    return package;
}

QJsonObject unpack(const QByteArray &bytes, const QString &folder, const std::function<QString()> &name)
{
    const Package package = read(bytes);
    const QString url = package.pdf.isEmpty() ? QString() : PdfStreams::saveWhole(folder, package.pdf, name);
    return { { QStringLiteral("images"), package.images }, { QStringLiteral("url"), url } };
}

} // namespace pkgpackage
