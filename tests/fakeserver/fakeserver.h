#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>

class QSslServer;
class QSslSocket;
class QWebSocket;
class QWebSocketServer;

namespace fake {

// What the server answers on one route.
struct Reply {
    enum class Cut {
        None,
        BeforeReply, // the connection closes as soon as the request is read
        InsideBody, // the headers and the first piece of the body go out, then the connection closes
    };
    // How a cut connection ends.
    enum class Close {
        Orderly, // TLS close, then TCP close
        Abrupt, // no TLS close: the socket is dropped (QSslSocket::abort)
        Reset, // dropped with a TCP reset (SO_LINGER 0)
    };

    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    QList<qsizetype> splitAt; // body offsets where one write ends and the next begins
    int delayMs = 0; // pause before the reply
    int pieceGapMs = 20; // pause between the writes of a split body
    Cut cut = Cut::None;
    Close close = Close::Orderly;
    bool cutOnce = false; // only the route's first request is cut; the next ones are answered
    bool held = false; // kept back until releaseHeld(): the client is certainly still waiting
    QByteArray location; // sent as the Location header (a redirect, with a 3xx status)

    static Reply json(const QJsonValue &value);
    static Reply envelope(const QString &action, const QJsonValue &message);
    static Reply errorEnvelope(const QString &erreur);
    static Reply text(const QByteArray &body, const QByteArray &contentType = "text/plain; charset=utf-8");
    static Reply withStatus(int status, const QByteArray &body = {});
    static Reply fromFile(const QString &path); // a fixture's bytes; 500 when it cannot be read
    static Reply redirect(const QByteArray &location, int status = 302);

    Reply &split(QList<qsizetype> offsets);
    Reply &delayed(int ms);
    Reply &cutAt(Cut where);
    Reply &closing(Close how);
    Reply &once(); // the cut happens to the route's first request only
};

// One part of a multipart/form-data body as it arrived.
struct Part {
    QString name;
    QString fileName; // null for a text part
    QByteArray contentType;
    QByteArray body;
    bool isFile() const { return !fileName.isNull(); }
};

// One HTTP request as it arrived.
struct Request {
    QByteArray method;
    QByteArray target; // as sent: path and query
    QString path; // decoded, without the leading "/" and the query: "quorvin/x", "" for the root
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case, in arrival order
    QByteArray body;
    QList<QPair<QString, QString>> fields; // URL-encoded body, in order, percent-decoded only
    QList<Part> parts; // multipart body, in order
    int connection = 0; // which connection it came on: 1 for the server's first, and so on

    QByteArray header(const QByteArray &name) const;
    QString field(const QString &name) const; // the first field of that name
    QVariantMap toVariant() const;
};

// One WebSocket frame a client sent.
struct Frame {
    bool binary = false;
    QByteArray data;
    QVariantMap toVariant() const;
};

// A school server for tests and demos: HTTPS and WSS on one port of 127.0.0.1, answering each
// endpoint from a fixture, a fixed reply or a handler, and recording everything it is sent.
class FakeServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int port READ port NOTIFY started)
    Q_PROPERTY(QString baseAddress READ baseAddress NOTIFY started)
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestReceived)
    Q_PROPERTY(int webSocketCount READ webSocketCount NOTIFY webSocketsChanged)
    Q_PROPERTY(QStringList webSocketPaths READ webSocketPaths NOTIFY webSocketsChanged)

public:
    // Which certificate the server shows.
    enum class Identity {
        Trusted, // 127.0.0.1, ::1 and localhost, signed by the test authority
        WrongHost, // signed by the test authority for another host name
        Untrusted, // 127.0.0.1, signed by an authority nobody trusts
    };
    using Handler = std::function<Reply(const Request &)>;

    explicit FakeServer(QObject *parent = nullptr);
    ~FakeServer() override;

    static QString defaultCertificateDir(); // generated at build time
    static QString authorityPath(const QString &certificateDir = defaultCertificateDir());
    static QString fixturePath(const QString &name); // relative names are under tests/data
    // Adds the authority to the process's default TLS configuration, checks left on.
    static bool trustAuthority(const QString &caPath = authorityPath());

    bool start(Identity identity = Identity::Trusted, const QString &certificateDir = defaultCertificateDir(),
        quint16 port = 0);
    QString errorString() const { return m_error; }
    int port() const;
    QString baseAddress() const; // "https://127.0.0.1:<port>"

    // Routes are endpoint paths as the client writes them ("quorvin/lstClasses"); "" is the root.
    void setReply(const QString &route, const Reply &reply);
    void setHandler(const QString &route, Handler handler);
    Handler handler(const QString &route) const; // what answers the route now; empty for none
    Q_INVOKABLE void removeRoute(const QString &route);
    // Replies given to the next requests of a route, one each in order, before its standing
    // reply: two requests can be answered in another order than they were sent.
    void queueReply(const QString &route, const Reply &reply);
    // Each <name>.json answers "quorvin/<name>". A <name>.accept.json beside it keeps that
    // answer for the requests whose fields match one of its sets and refuses the others with
    // the error envelope: { "accept": [ { field: value, ... }, ... ], "refusal": text }.
    // "{adresse_serveur}" in a fixture is answered as baseAddress(), so that a record can name
    // a file of this server whatever its port. Files under <folder>/medias/ (pictures of the
    // records) answer "medias/<their path>". A <name>.xlsx answers "quorvin/<name>" with the
    // workbook's bytes. A "/" of a route is written "%2F" in its file's name
    // ("enrEDT%2F:classe.json" answers "quorvin/enrEDT/:classe"). A "redirections.json" gives
    // routes (as the client writes them, "medias/a.png") that answer 302 to an address:
    // { "<route>": "<address>" }, "{adresse_serveur}" allowed. Returns the number of replies
    // (JSON fixtures, workbooks and redirections).
    Q_INVOKABLE int loadFixtures(const QString &folder);
    void clearRoutes(); // back to the root reply alone; unknown "quorvin/" paths get the error envelope

    // What the server itself serves at one of its own addresses ("https://127.0.0.1:<port>/medias/a.png",
    // or the same after "{adresse_serveur}"), as a GET would get it: the body of a 200 reply,
    // empty for another host, an endpoint ("quorvin/..."), a refusal or a cut. Nothing is
    // recorded. A page the server renders reads its own pictures through it.
    QByteArray ownFile(const QString &address) const;
    // The server whose handler runs now on this thread, null outside a handler: code that a
    // handler calls reaches the server answering through it.
    static FakeServer *answering();

    int requestCount() const { return int(m_requests.size()); }
    int connectionCount() const { return m_connections; } // HTTPS connections accepted
    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsTo(const QString &route) const;
    const QList<Frame> &frames() const { return m_frames; }
    QStringList webSocketPaths() const { return m_socketPaths; } // every WebSocket opened, in order
    int webSocketCount() const;
    Q_INVOKABLE void clearRecords();

    void pushJson(const QJsonObject &object); // one binary frame of compact JSON to every client
    void pushBinary(const QByteArray &bytes);
    void pushText(const QString &text);

    // For Qt Quick tests. Options: status, contentType, splitAt (list of offsets), delay,
    // pieceGap (ms), cut ("before" or "inside"), close (how a cut ends: "orderly", "abrupt" or
    // "reset"), cutOnce (true: only the route's first request is cut), held (true: kept back
    // until releaseHeld), location (a redirect to that address; the status is 302 unless given).
    Q_INVOKABLE void setReplyText(const QString &route, const QString &body, const QVariantMap &options = {});
    Q_INVOKABLE void queueReplyText(const QString &route, const QString &body, const QVariantMap &options = {});
    Q_INVOKABLE bool setReplyFixture(
        const QString &route, const QString &fixture, const QVariantMap &options = {});
    Q_INVOKABLE QString fixtureText(const QString &fixture) const; // "" when it cannot be read
    Q_INVOKABLE QVariantList recordedRequests(const QString &route = QString()) const;
    Q_INVOKABLE QVariantList recordedFrames() const;
    Q_INVOKABLE void pushFrame(const QVariantMap &object);
    Q_INVOKABLE void pushRawFrame(const QString &data, bool binary);
    Q_INVOKABLE void closeWebSockets();
    Q_INVOKABLE void reset(); // forgets routes and records, lets held replies go
    // Replies kept back by the option "held": how many wait on a route ("" for all), and letting
    // them go (after their delay, if any). A test checks what the client shows while its
    // request is out, then lets the reply go: no pause can be outrun by a slow machine.
    Q_INVOKABLE int heldReplies(const QString &route = QString()) const;
    Q_INVOKABLE int releaseHeld(const QString &route = QString());
    // The replies to the next `count` requests of the route are kept back, whatever they are.
    Q_INVOKABLE void holdNext(const QString &route, int count = 1);
    // Every reply from now on is kept back, whatever its route, until `holdAll(false)`; those
    // already kept go with releaseHeld.
    Q_INVOKABLE void holdAll(bool on = true) { m_holdAll = on; }

signals:
    void started();
    void requestReceived(const QString &path);
    void webSocketsChanged();
    void frameReceived();

private:
    class Connection;
    void acceptConnections();
    void upgrade(QSslSocket *socket);
    void hold(const QString &route, QObject *connection);
    bool takeHoldNext(const QString &route);
    bool takeCut(const QString &route, const Reply &reply); // whether this request is cut
    void acceptWebSocket();
    Reply answer(const Request &request);
    void record(Request request);

    QSslServer *m_server = nullptr;
    QWebSocketServer *m_webSockets = nullptr;
    QList<QPointer<QWebSocket>> m_clients;
    QHash<QString, Handler> m_routes;
    QHash<QString, QList<Reply>> m_queued;
    QList<Request> m_requests;
    QList<Frame> m_frames;
    QList<QPair<QString, QPointer<QObject>>> m_held; // route, connection
    QHash<QString, int> m_holdNext;
    bool m_holdAll = false;
    QSet<QString> m_cutDone; // routes whose one cut ("cutOnce") has happened
    int m_connections = 0;
    QStringList m_socketPaths;
    QString m_error;
};

} // namespace fake
