// Any text as a stream key, any bytes as the body: the file name stays one safe component
// inside the media folder, and a stream leaves at most one file, which is a PDF.
#include "opener.h"
#include "pdfstream.h"
#include "safename.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isReserved(QChar c)
{
    return QStringView(u"/\\:*?\"<>|").contains(c) || c.unicode() < 0x20 || c == u'\u202E';
}

// The harness's own folder, made once for the whole run: in memory when the system has a
// memory file system (each input creates and removes a file there, and on a disk a busy machine
// held such a clean-up past the input's second), else among the temporary files.
QString workFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/quorvin-fuzz-XXXXXX")
                                                                     : QDir::tempPath() + QStringLiteral("/quorvin-fuzz-XXXXXX"));
    check(dir.isValid());
    return dir.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString root = workFolder();
    static const opener::HandlerOverride quiet([](const QUrl &) { return true; });

    // The first byte splits the input: UTF-16 key (lone surrogates included), then the body.
    if (size == 0)
        return 0;
    const size_t keyBytes = std::min<size_t>(data[0], size - 1) & ~size_t(1);
    QString key(qsizetype(keyBytes / 2), Qt::Uninitialized);
    std::memcpy(key.data(), data + 1, keyBytes);
    const QByteArray body(
        reinterpret_cast<const char *>(data + 1 + keyBytes), qsizetype(size - 1 - keyBytes));

    const PdfStreams::Key parsed = PdfStreams::parseKey(key);
    check(!parsed.module.contains(u'|') && !parsed.fileName.contains(u'|'));
    check(key.startsWith(parsed.module));

    const QString stem = PdfStreams::fileStem(parsed.fileName);
    check(stem.toUtf8().size() <= 100);
    check(!stem.startsWith(u'.') && !stem.endsWith(u'.'));
    for (QChar c : stem)
        check(!isReserved(c));
    check(safename::component(stem, 100) == stem);

    const QString folder = root + QStringLiteral("/quorvin_medias");
    QStringList files;
    {
        PdfStreams streams([&] { return folder; }, [] { return QStringLiteral("ABC1"); });
        PdfStreams::Result r;
        if (parsed.module.isEmpty()) { // a whole document in one call
            r = streams.feed(body, key, true);
        } else {
            const qsizetype half = body.size() / 2;
            streams.feed(body.left(half), key, false, QStringLiteral("r"));
            r = streams.feed(body.mid(half), key, true, QStringLiteral("r"));
        }
        files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        check(files.size() <= 1);
        check(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        check(r.ok == !files.isEmpty());
        check(!r.ok || body.startsWith("%PDF-"));
        check(QDir(root).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    // The folder stays for the next input: only the one file a stream may leave goes, so the
    // clean-up costs one removal whatever the run has done before.
    for (const QString &file : files)
        check(QFile::remove(folder + u'/' + file));
    return 0;
}
