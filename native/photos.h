#pragma once

#include <QFuture>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QMimeData;
class QObject;

// A pupil's photo, pasted from the clipboard or cropped from a camera frame, saved as a PNG file
// in the user's Pictures folder. The image work runs on the global thread pool.
namespace photos {

// What the clipboard offered when the paste was asked for. The clipboard may be read only on
// the GUI thread, so the paste task works on this copy.
struct ClipboardContent {
    bool hasText = false;
    bool hasHtml = false;
    bool hasUrls = false;
    bool hasImage = false;
    QStringList formats;
    QString text;
    QList<QUrl> urls;
    QImage image;
};
ClipboardContent copyOf(const QMimeData *mime);
ClipboardContent clipboardContent(); // GUI thread only

// The end of a photo task: the saved file's path, or why there is none (a French text).
struct Outcome {
    QString path;
    QString error;
};

// The two tasks, each started on the global thread pool.
QFuture<Outcome> paste(const ClipboardContent &content, const QString &folder);
QFuture<Outcome> crop(const QImage &image, const QRect &zone, const QString &folder);

// Calls `done` on the thread of `receiver` when the task has ended; not at all once `receiver`
// is gone.
void whenDone(
    const QFuture<Outcome> &task, QObject *receiver, const std::function<void(const Outcome &)> &done);

// Their steps.
QImage imageFrom(const ClipboardContent &content, QString *error);
QImage fitted(const QImage &image); // the largest size within 350 by 420, proportions kept
QImage cropped(const QImage &image, const QRect &zone, QString *error);
Outcome save(QImage image, const QString &folder); // a new name in the folder, never an old one
QString picturesFolder();

} // namespace photos
