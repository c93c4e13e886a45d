/*
 * Turns the PDF pieces passed to feed into files. feed cuts the key, finds or starts the Stream
 * for its module and reply, and hands it the piece; the stream judges the first bytes before it
 * writes. With the last piece, finish takes the stream out of m_streams and turns its state into a
 * Result. Until then a refused or failed stream stays in the map and answers ok = false without a
 * text. An empty module bypasses the map and goes to oneShot.
 */
#include "pdfstream.h"

#include "localfiles.h"
#include "opener.h"
#include "safename.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

namespace {

const QByteArray pdfMagic = QByteArrayLiteral("%PDF-");
constexpr qsizetype refusedTextLimit = 16 * 1024;

QString failedMessage(const QString &why)
{
    return QStringLiteral("Le document n'a pas pu être enregistré : %1").arg(why);
}

QString refusedText(const QByteArray &body)
{
    const QString text = QString::fromUtf8(body).trimmed();
    return text.isEmpty() ? QStringLiteral("Le serveur n'a pas envoyé de document.") : text;
}

} // namespace

struct PdfStreams::Stream {
    enum State { Holding, Writing, Refused, Failed };
    State state = Holding;
    QFile file;
    QByteArray held; // the first bytes until they can be judged, then a refused body
    QString error;

    void fail(const QString &why)
    {
        error = failedMessage(why);
        state = Failed;
        file.close();
        // A stream whose folder was refused never had a file.
        if (!file.fileName().isEmpty())
            file.remove();
        held.clear();
    }

    void write(const QByteArray &bytes)
    {
        if (file.write(bytes) != bytes.size())
            fail(file.errorString());
    }

    void take(const QByteArray &bytes, bool fin)
    {
        switch (state) {
        case Holding:
            held += bytes;
            // Fewer than five bytes cannot be judged, so "%PD" waits for the next piece. With fin
            // it is judged as it stands and refused, so no stream is still Holding after its last
            // piece.
            if (held.size() < pdfMagic.size() && !fin)
                return;
            if (held.startsWith(pdfMagic)) {
                // The state changes before the write because write may set Failed, which a later
                // assignment would hide.
                state = Writing;
                write(std::exchange(held, {}));
            } else {
                // start has already created the file, so a refused body must remove it; held keeps
                // the bytes as the text to show.
                state = Refused;
                file.close();
                file.remove();
                held.truncate(refusedTextLimit);
            }
            return;
        case Writing:
            write(bytes);
            return;
        case Refused:
            // held is at most refusedTextLimit long here, so the count is not negative: with 16000
            // bytes held, 384 more are kept, then none.
            held += bytes.left(refusedTextLimit - held.size());
            return;
        case Failed:
            return;
        }
    }
};

PdfStreams::Key PdfStreams::parseKey(const QString &k)
{
    // "a|b|c" gives module "a" and file name "b"; what follows a second bar is ignored.
    const qsizetype bar = k.indexOf(u'|');
    if (bar < 0)
        return { k, {} };
    const qsizetype next = k.indexOf(u'|', bar + 1);
    return { k.left(bar), k.mid(bar + 1, next < 0 ? -1 : next - bar - 1) };
}

QString PdfStreams::fileStem(const QString &fileNamePart)
{
    QString stem = fileNamePart;
    stem.replace(u' ', u'_').replace(u'Û', u'U');
    return safename::component(stem, 100);
}

QVariantList PdfStreams::Result::toVariant() const
{
    // Meaning goes by position, so a title without a shown text is left out: it would land in the
    // place of shown.
    QVariantList list { ok, path };
    if (!shown.isEmpty())
        list << shown;
    if (!shown.isEmpty() && !title.isEmpty())
        list << title;
    return list;
}

PdfStreams::PdfStreams(std::function<QString()> folder, std::function<QString()> uniquePart)
    : m_folder(std::move(folder))
    , m_uniquePart(std::move(uniquePart))
{
}

PdfStreams::~PdfStreams() = default;

std::unique_ptr<PdfStreams::Stream> PdfStreams::start(const Key &key)
{
    // A stream comes back even when it could not start: as Failed it stays in the map, and finish
    // reports its error with the last piece.
    auto stream = std::make_unique<Stream>();
    const QString folder = m_folder();
    const QString path
        = safename::pathInside(folder, fileStem(key.fileName) + m_uniquePart() + QStringLiteral(".pdf"));
    if (path.isEmpty() || !localfiles::ensureFolder(folder)) {
        stream->fail(QStringLiteral("le dossier %1 n'est pas accessible").arg(folder.toHtmlEscaped()));
        return stream;
    }
    // Append does not empty an existing file, so a leftover of that name would end up in front of
    // the new document.
    QFile::remove(path);
    stream->file.setFileName(path);
    if (!stream->file.open(QIODevice::WriteOnly | QIODevice::Append))
        stream->fail(stream->file.errorString());
    return stream;
}

PdfStreams::Result PdfStreams::feed(
    const QByteArray &bytes, const QString &k, bool fin, const QString &idFlux)
{
    const Key key = parseKey(k);
    if (key.module.isEmpty())
        return oneShot(bytes);

    // The file name is not part of the identity: the first piece names the file, and later names
    // are ignored.
    const StreamId id { key.module, idFlux };
    auto it = m_streams.find(id);
    if (it == m_streams.end())
        it = m_streams.insert(id, start(key));
    Stream &stream = **it;
    stream.take(bytes, fin);
    if (fin)
        return finish(id);
    return { stream.state == Stream::Holding || stream.state == Stream::Writing, {}, {} };
}

PdfStreams::Result PdfStreams::finish(const StreamId &id)
{
    // Leaving the map frees the id for another document, while this pointer keeps the stream alive
    // until the return. feed has just found or inserted the id, so it is not null.
    const std::shared_ptr<Stream> stream = m_streams.take(id);
    switch (stream->state) {
    case Stream::Refused:
        return { false, {}, refusedText(stream->held) };
    case Stream::Failed:
        return { false, {}, stream->error };
    case Stream::Holding: // cannot stay holding after the last piece
    case Stream::Writing:
        break;
    }
    // Closing flushes what the file still buffers; that last write is checked too.
    if (!stream->file.flush()) {
        stream->fail(stream->file.errorString());
        return { false, {}, stream->error };
    }
    stream->file.close();
    const QString path = QFileInfo(stream->file.fileName()).absoluteFilePath();
    if (id.first.contains(QStringLiteral("partage")))
        return { true, path, {} };
    return opened(path);
}

// The document is saved whatever follows; a refusal or no program to open it is said.
PdfStreams::Result PdfStreams::opened(const QString &path)
{
    const opener::Outcome outcome = opener::tryOpen(QUrl::fromLocalFile(path), opener::Scope::WebAndLocal);
    if (!outcome.refusal.isEmpty())
        return { true, {}, outcome.refusal };
    if (!outcome.opened)
        return { true, {}, opener::notOpenedMessage(path), QStringLiteral("Info") };
    return { true, {}, {} };
}

PdfStreams::Result PdfStreams::oneShot(const QByteArray &bytes)
{
    if (!bytes.startsWith(pdfMagic))
        return { false, {}, refusedText(bytes.left(refusedTextLimit)) };
    const QString folder = m_folder();
    QString error;
    const QString path
        = localfiles::writeInto(folder, m_uniquePart() + QStringLiteral(".pdf"), bytes, &error);
    if (path.isEmpty())
        return { false, {}, failedMessage(error) };
    return opened(path);
}

bool PdfStreams::abort(const QString &k, const QString &idFlux)
{
    const std::shared_ptr<Stream> stream = m_streams.take({ parseKey(k).module, idFlux });
    if (!stream)
        return false;
    // A refused or failed stream has already closed its file and dealt with it; dropping such a
    // stream still returns true.
    if (stream->file.isOpen()) {
        stream->file.close();
        stream->file.remove();
    }
    return true;
}

QString PdfStreams::reservePath(const QString &folder)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name;
    // The alphabet has 26 + 26 + 10 = 62 characters, so the draw of 0 to 61 stays clear of the
    // closing zero.
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    localfiles::ensureFolder(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".pdf");
    QFile::remove(path);
    return path;
}

QString PdfStreams::saveWhole(
    const QString &folder, const QByteArray &bytes, const std::function<QString()> &name)
{
    // name is called again for each attempt, so it must vary: one that keeps giving a taken name
    // uses up the 16 tries and yields an empty path.
    if (!bytes.startsWith(pdfMagic) || !localfiles::ensureFolder(folder))
        return {};
    // Five random characters can repeat: an earlier document is never replaced.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString candidate = name() + QStringLiteral(".pdf");
        const QString path = safename::pathInside(folder, candidate);
        if (path.isEmpty() || QFileInfo::exists(path))
            continue;
        return localfiles::writeInto(folder, candidate, bytes);
    }
    return {};
}
