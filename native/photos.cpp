#include "photos.h"

#include "safename.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtConcurrent>

namespace photos {

namespace {

const QString noImage = QStringLiteral("Le presse-papiers ne contient pas d'image.");

QImage loadLocal(const QUrl &url, QString *error)
{
    if (!url.isLocalFile()) {
        *error = noImage;
        return {};
    }
    QImageReader reader(url.toLocalFile());
    reader.setAutoTransform(true); // a phone's picture stands the right way up
    QImage image = reader.read();
    if (image.isNull())
        *error = QStringLiteral("L'image « %1 » n'a pas pu être lue.")
                     .arg(QFileInfo(url.toLocalFile()).fileName().toHtmlEscaped());
    return image;
}

// One file named by the clipboard: its URL list when it has one, else its text read as a URL.
QImage loadNamedFile(const ClipboardContent &content, QString *error)
{
    if (content.urls.size() > 1) {
        *error = QStringLiteral("Le presse-papiers contient plusieurs fichiers : copiez une seule image.");
        return {};
    }
    return loadLocal(content.urls.isEmpty() ? QUrl(content.text.trimmed()) : content.urls.first(), error);
}

QString randomName()
{
    static const QString characters
        = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString name;
    for (int i = 0; i < 6; ++i)
        name += characters.at(QRandomGenerator::global()->bounded(int(characters.size())));
    return name;
}

} // namespace

ClipboardContent copyOf(const QMimeData *mime)
{
    ClipboardContent content;
    if (!mime)
        return content;
    content.hasText = mime->hasText();
    content.hasHtml = mime->hasHtml();
    content.hasUrls = mime->hasUrls();
    content.hasImage = mime->hasImage();
    content.formats = mime->formats();
    content.text = mime->text();
    content.urls = mime->urls();
    if (content.hasImage)
        content.image = qvariant_cast<QImage>(mime->imageData());
    return content;
}

ClipboardContent clipboardContent()
{
    return copyOf(QGuiApplication::clipboard()->mimeData());
}

QImage imageFrom(const ClipboardContent &content, QString *error)
{
    if (content.hasText) {
        if (content.formats.contains(QLatin1String("text/uri-list")))
            return loadNamedFile(content, error);
    } else if (!content.hasHtml) {
        if (content.hasUrls)
            return loadNamedFile(content, error);
        if (content.hasImage && !content.image.isNull())
            return content.image;
    }
    *error = noImage;
    return {};
}

QImage fitted(const QImage &image)
{
    return image.scaled(QSize(350, 420), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage cropped(const QImage &image, const QRect &zone, QString *error)
{
    if (image.isNull()) {
        *error = QStringLiteral("Aucune image à recadrer.");
        return {};
    }
    // A zone as tall as the frame keeps the whole frame; a shorter one keeps only what of it
    // lies inside the frame, so no border of black is added.
    if (zone.height() >= image.height())
        return image;
    const QRect inside = zone.intersected(image.rect());
    if (inside.isEmpty()) {
        *error = QStringLiteral("La zone de recadrage est en dehors de l'image.");
        return {};
    }
    return image.copy(inside);
}

Outcome save(QImage image, const QString &folder)
{
    const Outcome failed { QString(),
        QStringLiteral("La photo n'a pas pu être enregistrée dans le dossier Images.") };
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return failed;
    image.setDotsPerMeterX(100);
    image.setDotsPerMeterY(100);
    // Opening with NewOnly claims the name, so two tasks never share a file nor replace an old one.
    QFile file;
    for (int attempt = 0; attempt < 100 && !file.isOpen(); ++attempt) {
        const QString path = safename::pathInside(folder, randomName() + QStringLiteral(".png"));
        if (path.isEmpty())
            continue; // a link of that name leading elsewhere: draw again
        file.setFileName(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !file.exists())
            return failed;
    }
    if (!file.isOpen())
        return failed;
    QImageWriter writer(&file, "png");
    if (!writer.write(image) || !file.flush()) {
        file.remove();
        return failed;
    }
    file.close();
    return { QFileInfo(file).absoluteFilePath(), QString() };
}

QString picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QFuture<Outcome> paste(const ClipboardContent &content, const QString &folder)
{
    return QtConcurrent::run([content, folder] {
        QString error;
        const QImage image = imageFrom(content, &error);
        return image.isNull() ? Outcome { QString(), error } : save(fitted(image), folder);
    });
}

QFuture<Outcome> crop(const QImage &image, const QRect &zone, const QString &folder)
{
    return QtConcurrent::run([image, zone, folder] {
        QString error;
        const QImage kept = cropped(image, zone, &error);
        return kept.isNull() ? Outcome { QString(), error } : save(kept, folder);
    });
}

void whenDone(
    const QFuture<Outcome> &task, QObject *receiver, const std::function<void(const Outcome &)> &done)
{
    // The watcher goes with its receiver and lets go of the task safely; QFuture::then with a
    // context object does not survive that context's end on Qt 6.4.
    auto *watcher = new QFutureWatcher<Outcome>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(task);
}

} // namespace photos
