#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

// PDF documents that the server renders, received piece by piece and written into one file of
// the media folder each. A stream belongs to one reply: the module part of its key, plus the
// reply's own identity when the caller gives one. A body that does not start with "%PDF-" is
// never saved; its text comes back so that it can be shown.
class PdfStreams {
public:
    struct Key {
        QString module; // names the stream; one containing "partage" gives back its path
        QString fileName; // used for the file's name when the stream starts
    };
    // "module|file name"; a key without "|" has an empty file-name part.
    static Key parseKey(const QString &k);
    // The file-name part as it goes into a name: blanks to "_", "Û" to "U", then made safe.
    static QString fileStem(const QString &fileNamePart);

    struct Result {
        bool ok = false;
        QString path; // the saved file, for a shared document only
        QString shown; // what to show instead of a document: the refused body, or the failure
        QString title; // the title of what is shown when it is no error (a document no program opened)
        QVariantList toVariant() const; // ok, path, then shown and title when there are
    };

    // folder: where documents go; uniquePart: a fresh text that follows the stem in a name.
    PdfStreams(std::function<QString()> folder, std::function<QString()> uniquePart);
    ~PdfStreams(); // closes open files; what they hold stays on disk
    PdfStreams(const PdfStreams &) = delete;
    PdfStreams &operator=(const PdfStreams &) = delete;

    // One piece of a document; fin marks the last. An empty module writes a whole document at once.
    Result feed(const QByteArray &bytes, const QString &k, bool fin, const QString &idFlux = {});
    // Drops an open stream and deletes its partial file; false when there was none.
    bool abort(const QString &k, const QString &idFlux = {});
    int openCount() const { return int(m_streams.size()); }

    // A fresh path in folder for a document that is yet to be written (an earlier file goes).
    static QString reservePath(const QString &folder);
    // Writes a whole PDF into folder under name() + ".pdf", never over another file; the path
    // or empty (not a PDF, or not written).
    static QString saveWhole(
        const QString &folder, const QByteArray &bytes, const std::function<QString()> &name);

private:
    struct Stream;
    using StreamId = std::pair<QString, QString>;
    Result finish(const StreamId &id);
    Result oneShot(const QByteArray &bytes);
    static Result opened(const QString &path);
    std::unique_ptr<Stream> start(const Key &key);

    std::function<QString()> m_folder;
    std::function<QString()> m_uniquePart;
    QHash<StreamId, std::shared_ptr<Stream>> m_streams;
};
