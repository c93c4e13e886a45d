#pragma once

#include "documents.h"
#include "opener.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's handler while the Qt Quick tests run: whatever the client would
// hand to the system (a page, a saved document) is recorded here instead of being opened, so a
// test can check what was opened and no test ever starts a program of the machine. It also
// answers the questions about local files that a document cannot ask.
class DesktopStandIn : public QObject
{
    Q_OBJECT
    // What was handed over, in order: local paths for files, addresses for the rest.
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)
    // A desktop without any program for what it is given: nothing is opened (until clear()).
    Q_PROPERTY(bool noProgram MEMBER m_noProgram)

public:
    using QObject::QObject;

    QStringList opened() const { return m_opened; }

    Q_INVOKABLE void clear()
    {
        m_noProgram = false;
        m_opened.clear();
        emit openedChanged();
    }

    // Where Backend and Field keep the local copy of a server document.
    Q_INVOKABLE QString documentCopy(const QString &url, const QString &kind, const QString &folder) const
    {
        return documents::cachePath(kind, folder, url, QString());
    }

    Q_INVOKABLE bool isFolder(const QString &path) const { return QFileInfo(path).isDir(); }
    Q_INVOKABLE bool isFile(const QString &path) const { return QFileInfo(path).isFile(); }
    Q_INVOKABLE bool removeFolder(const QString &path) const
    {
        return !QFileInfo::exists(path) || QDir(path).removeRecursively();
    }

signals:
    void openedChanged();

private:
    QStringList m_opened;
    bool m_noProgram = false;
    opener::HandlerOverride m_handler { [this](const QUrl &url) {
        if (m_noProgram)
            return false;
        m_opened << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        emit openedChanged();
        return true;
    } };
};
