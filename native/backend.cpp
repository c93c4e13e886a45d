#include "backend.h"

#include <QNetworkAccessManager>
#include <QPrintDialog>
#include <QSslConfiguration>
#include <QTextDocument>
#include <QTimer>
#include <QWebSocket>

Backend::Backend(QObject *parent)
    : QObject(parent)
{
    m_printDocument = new QTextDocument;

    m_reconnectTimer = new QTimer(this);
    m_reconnectTimer->setInterval(0);
    m_reconnectTimer->setSingleShot(false);

    m_network = new QNetworkAccessManager(this);
    m_network->setTransferTimeout(0);

    m_socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    QSslConfiguration tls = m_socket->sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(tls);

    connect(m_socket, &QWebSocket::textMessageReceived, this, &Backend::onSocketTextMessage);
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, &Backend::onSocketBinaryMessage);
    connect(m_socket, &QWebSocket::pong, this, &Backend::onSocketPong);
    connect(m_socket, &QWebSocket::connected, this, &Backend::onSocketConnected);
    connect(m_socket, &QWebSocket::disconnected, this, &Backend::onSocketDisconnected);
    connect(m_reconnectTimer, &QTimer::timeout, this, &Backend::onReconnectTimeout);

    for (char c = 'A'; c <= 'Z'; ++c)
        m_alphabet << QString(QChar(c));
    for (char c = '0'; c <= '9'; ++c)
        m_alphabet << QString(QChar(c));

    m_pageSizes.insert(QStringLiteral("A3"), QPageSize(QPageSize::A3));
    m_pageSizes.insert(QStringLiteral("A4"), QPageSize(QPageSize::A4));
    m_pageSizes.insert(QStringLiteral("A5"), QPageSize(QPageSize::A5));
    m_pageSizes.insert(QStringLiteral("A6"), QPageSize(QPageSize::A6));

    m_updateFile = nullptr;
}

Backend::~Backend()
{
    // What an unfinished stream wrote stays on disk; only the handles go.
    for (QFile *file : std::as_const(m_streams)) {
        file->close();
        delete file;
    }
    m_streams.clear();
    m_alphabet.clear();
    m_pageSizes.clear();
    delete m_printDocument;
}

// --- Server requests and replies ---


// --- Notification channel ---

// The channel's handlers; the notification topic gives them their behaviour.
void Backend::onSocketTextMessage(const QString &) {}
void Backend::onSocketBinaryMessage(const QByteArray &) {}
void Backend::onSocketPong(quint64, const QByteArray &) {}
void Backend::onSocketConnected() {}
void Backend::onSocketDisconnected() {}
void Backend::onReconnectTimeout() {}


// --- Saved login data, identity and update ---


// --- Dates and school-year periods ---


// --- Text, numbers and identifiers ---


// --- JSON searches, model fillers and script calls ---


// --- Local files and downloaded documents ---


// --- PDF stream ---


// --- Local printing ---


// --- Photos and voice notes ---
