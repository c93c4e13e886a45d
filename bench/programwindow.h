#pragma once

// What a benchmark of a whole work-area page stands on: a working folder of its own, the fake
// server (its authority trusted) answering the page's endpoints, and the program's main window
// pointed at it, into which the page and a bare document beside it are made.

#include "fakeserver.h"
#include "startup.h"
#include "workfolder.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

namespace bench {

class ProgramWindow
{
public:
    ProgramWindow(int &argc, char **argv)
        : m_testMode((QStandardPaths::setTestModeEnabled(true), true))
        , m_app(argc, argv)
    {
        if (!fake::FakeServer::trustAuthority())
            qFatal("The fake server's authority is missing");
        if (!m_server.start())
            qFatal("The fake server cannot start: %s", qPrintable(m_server.errorString()));
    }
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    fake::FakeServer &server() { return m_server; }
    QQuickWindow &window() { return *m_window; }

    // The server answers the endpoint ("quorvin/…") with this JSON body.
    void replyJson(const QString &endpoint, const QByteArray &body)
    {
        m_server.setReply(endpoint, fake::Reply::text(body, "application/json; charset=utf-8"));
    }

    // The main window, loaded and pointed at the server.
    QQuickWindow *open()
    {
        startup::registerNativeTypes();
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_engine.load(QUrl(QStringLiteral("qrc:/QVECOLE/Main.qml")));
        if (m_engine.rootObjects().isEmpty())
            qFatal("Main.qml did not load");
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
        QObject *backend = m_window->findChild<QObject *>(QStringLiteral("backend"));
        QMetaObject::invokeMethod(backend, "setUrlServeur", Q_ARG(QString, QStringLiteral("127.0.0.1")),
            Q_ARG(int, m_server.port()));
        return m_window;
    }

    // A document of the module (a file name under qrc:/QVECOLE/), or one given as text under
    // that name, made in the window's context and shown filling its content, as the frame shows
    // a page: a page left at no size would lay out none of its rows. The caller deletes it.
    QObject *add(const QString &name, const QByteArray &text = {})
    {
        const QUrl url(QStringLiteral("qrc:/QVECOLE/") + name);
        QQmlComponent component(&m_engine);
        if (text.isEmpty())
            component.loadUrl(url);
        else
            component.setData(text, url);
        QObject *object = component.create(qmlContext(m_window));
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(object);
        item->setParentItem(m_window->contentItem());
        item->setSize(m_window->contentItem()->size());
        return object;
    }

private:
    bool m_testMode;
    const WorkFolder m_folder;
    QGuiApplication m_app;
    fake::FakeServer m_server;
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

} // namespace bench
