#pragma once

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QObject>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

// What the photo tests need from outside the program: a clipboard to fill, and a camera that
// is not there. A picture pushed into a video sink stands for a camera's frame; its pixels
// encode their own position, so a saved crop tells exactly which region of the frame it holds.
class PhotoStandIn : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The colour of the frame's pixel (x, y).
    static QRgb motif(int x, int y)
    {
        return qRgb(x & 0xff, y & 0xff, ((x >> 8) & 0x0f) << 4 | ((y >> 8) & 0x0f));
    }

    Q_INVOKABLE void copierImage(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        QGuiApplication::clipboard()->setImage(image);
    }
    Q_INVOKABLE void copierTexte(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    Q_INVOKABLE void viderPressePapiers() { QGuiApplication::clipboard()->clear(); }

    // Pushes one BGRA frame of that size into the sink of a VideoOutput.
    Q_INVOKABLE bool pousserImage(QObject *sink, int width, int height)
    {
        auto *videoSink = qobject_cast<QVideoSink *>(sink);
        if (!videoSink || width <= 0 || height <= 0)
            return false;
        QVideoFrame frame(QVideoFrameFormat(QSize(width, height), QVideoFrameFormat::Format_BGRA8888));
        if (!frame.map(QVideoFrame::WriteOnly))
            return false;
        for (int y = 0; y < height; ++y) {
            auto *line = reinterpret_cast<quint32 *>(frame.bits(0) + y * frame.bytesPerLine(0));
            for (int x = 0; x < width; ++x)
                line[x] = 0xff000000u | motif(x, y); // BGRA in memory is ARGB32 on little-endian
        }
        frame.unmap();
        videoSink->setVideoFrame(frame);
        return true;
    }

    // The number of pixels of the saved picture's area (left, top, width, height) that differ
    // from the frame's region starting at (ox, oy); -1 when the file cannot be read.
    Q_INVOKABLE int ecarts(const QString &path, int ox, int oy, int left, int top, int width, int height) const
    {
        const QImage image(path);
        if (image.isNull())
            return -1;
        int differences = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (!image.rect().contains(x, y) || (image.pixel(x, y) & 0xffffff) != (motif(ox + x, oy + y) & 0xffffff))
                    ++differences;
        return differences;
    }
    Q_INVOKABLE QSize tailleImage(const QString &path) const { return QImage(path).size(); }
};
