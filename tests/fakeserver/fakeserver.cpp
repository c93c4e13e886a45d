/*
 * Runs a scriptable HTTPS and WebSocket server on the loopback address, so that tests can decide
 * what a client receives and how the connection behaves. Each accepted TLS socket gets a
 * Connection, which looks at the first request head: a WebSocket upgrade goes unread to
 * m_webSockets, anything else is parsed into a Request. answer() records that request, then looks
 * for a queued reply, then for the route's handler, and otherwise refuses; the Connection then
 * applies the cut, hold, delay and split of the Reply. Held replies wait in m_held until
 * releaseHeld() or reset(). Routes are looked up at each request, so they can be set before or
 * after start().
 */
#include "fakeserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

namespace fake {

namespace {

// Ends a request head as well as the headers of a multipart part; the body starts 4 bytes after
// the position where it is found.
const QByteArray headerEnd = "\r\n\r\n";

// Whether every field of the set came with the request, with that value (other fields of the
// request do not matter).
bool matches(const QJsonObject &set, const Request &request)
{
    // An empty set has nothing to fail on, so it matches every request.
    for (auto it = set.begin(); it != set.end(); ++it) {
        // The search stops at the first field of that name, so a repeated field is judged by its
        // first value. toString() gives an empty string for a JSON number, so expected values have
        // to be written as strings.
        const auto field = std::find_if(request.fields.begin(), request.fields.end(),
            [&](const auto &f) { return f.first == it.key(); });
        if (field == request.fields.end() || field->second != it.value().toString())
            return false;
    }
    return true;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    // Keeps the status line complete for any other code: 418 goes out as "HTTP/1.1 418 Status".
    default:
        return "Status";
    }
}

// Splits before it decodes, so an encoded separator stays part of its value: "a=1%262&b" gives
// ("a", "1&2") and ("b", ""). Order and repeated names are kept.
QList<QPair<QString, QString>> formFields(const QByteArray &body)
{
    QList<QPair<QString, QString>> fields;
    // split() returns one empty piece for an empty body, which would become a field without a
    // name.
    if (body.isEmpty())
        return fields;
    for (const QByteArray &pair : body.split('&')) {
        // Only the first "=" separates: "a=b=c" is the field "a" with the value "b=c".
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.append({ QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
            QString::fromUtf8(QByteArray::fromPercentEncoding(value)) });
    }
    return fields;
}

// Accepts the quoted and the bare form: boundary="x1" and boundary=x1 both give x1. The case is
// kept, because multipartParts() compares the boundary byte for byte.
QByteArray boundaryOf(const QByteArray &contentType)
{
    static const QRegularExpression re(
        QStringLiteral("boundary=\"?([^\";]+)\"?"), QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(QString::fromLatin1(contentType));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

QString dispositionParameter(const QByteArray &disposition, const QString &parameter)
{
    // The leading ";" stops "name" from matching inside "filename", whose value would otherwise be
    // taken when it comes first.
    const QRegularExpression re(
        QStringLiteral(";\\s*%1=\"([^\"]*)\"").arg(parameter), QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(QString::fromUtf8(disposition));
    return match.hasMatch() ? match.captured(1) : QString();
}

// Walks from delimiter to delimiter. A body that breaks off in the middle of a part gives the
// parts completed before it; a body without the delimiter gives none.
QList<Part> multipartParts(const QByteArray &body, const QByteArray &boundary)
{
    QList<Part> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // The last delimiter is followed by "--", and no part comes after it.
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CR LF after the delimiter
        const qsizetype headersEnd = body.indexOf(headerEnd, pos);
        if (headersEnd < 0)
            break;
        // The CR LF before a delimiter belongs to the delimiter, not to the part, so searching for
        // both together leaves the part's bytes exact. The search starts right after the headers,
        // so an empty part is found too, with a length of 0.
        const qsizetype next = body.indexOf("\r\n" + delimiter, headersEnd + 4);
        if (next < 0)
            break;
        Part part;
        // Splitting on LF leaves a CR at the end of each line, which trimmed() removes from the
        // value.
        for (const QByteArray &line : body.mid(pos, headersEnd - pos).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-type") {
                part.contentType = value;
            } else if (name == "content-disposition") {
                part.name = dispositionParameter(value, QStringLiteral("name"));
                if (value.contains("filename="))
                    part.fileName = dispositionParameter(value, QStringLiteral("filename"));
            }
        }
        part.body = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        // Steps over the CR LF only, so that pos is on the delimiter again, where the loop expects
        // it.
        pos = next + 2;
    }
    return parts;
}

// Changes only what the options name, so that a reply made from a fixture keeps its own status and
// type otherwise.
void applyOptions(Reply &reply, const QVariantMap &options)
{
    if (options.contains(QStringLiteral("status")))
        reply.status = options.value(QStringLiteral("status")).toInt();
    if (options.contains(QStringLiteral("contentType")))
        reply.contentType = options.value(QStringLiteral("contentType")).toString().toUtf8();
    if (options.contains(QStringLiteral("delay")))
        reply.delayMs = options.value(QStringLiteral("delay")).toInt();
    if (options.contains(QStringLiteral("pieceGap")))
        reply.pieceGapMs = options.value(QStringLiteral("pieceGap")).toInt();
    // A missing key gives an empty list here, so no contains() check is needed. The order of the
    // offsets is free, as Connection::pieces() sorts them.
    for (const QVariant &offset : options.value(QStringLiteral("splitAt")).toList())
        reply.splitAt.append(offset.toLongLong());
    if (options.contains(QStringLiteral("held")))
        reply.held = options.value(QStringLiteral("held")).toBool();
    // A location alone makes the reply a 302; a status given beside it wins.
    if (options.contains(QStringLiteral("location"))) {
        reply.location = options.value(QStringLiteral("location")).toString().toUtf8();
        if (!options.contains(QStringLiteral("status")))
            reply.status = 302;
    }
    // A missing or unknown word leaves the reply's cut as it was; "close" below works the same
    // way.
    const QString cut = options.value(QStringLiteral("cut")).toString();
    if (cut == QLatin1String("before"))
        reply.cut = Reply::Cut::BeforeReply;
    else if (cut == QLatin1String("inside"))
        reply.cut = Reply::Cut::InsideBody;
    const QString close = options.value(QStringLiteral("close")).toString();
    if (close == QLatin1String("abrupt"))
        reply.close = Reply::Close::Abrupt;
    else if (close == QLatin1String("reset"))
        reply.close = Reply::Close::Reset;
    if (options.contains(QStringLiteral("cutOnce")))
        reply.cutOnce = options.value(QStringLiteral("cutOnce")).toBool();
}

// Ends a connection as a cut reply asks: an orderly close sends TLS's close, then TCP's; an
// abrupt one drops the socket; a reset drops it with a TCP reset.
void endConnection(QSslSocket *socket, Reply::Close how)
{
    // disconnectFromHost() lets bytes already written go out first, whereas abort() below drops
    // what is still buffered.
    if (how == Reply::Close::Orderly) {
        socket->disconnectFromHost();
        return;
    }
#ifdef Q_OS_UNIX
    // A linger time of zero makes the close send a reset, so it has to be set while the descriptor
    // is still open, before abort(). Where Q_OS_UNIX is not defined, Reset ends like Abrupt.
    if (how == Reply::Close::Reset) {
        const linger now { 1, 0 };
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
#endif
    socket->abort();
}

// The fixture's answer for the requests that match one of the accepted sets of the file, the
// error envelope for the others. A file that cannot be read accepts nothing. Field values are
// never written out: they hold passwords.
FakeServer::Handler acceptingHandler(const Reply &reply, const QString &acceptFile)
{
    // The file is read once, here, and the handler keeps its own copies: a later change of the
    // file has no effect until the handler is built again. The warning names the file only.
    QFile file(acceptFile);
    const QJsonObject description
        = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    const QJsonArray sets = description.value(QStringLiteral("accept")).toArray();
    if (sets.isEmpty())
        qWarning("fakeserver: %s lists no accepted fields: every request is refused", qPrintable(acceptFile));
    const QString refusal
        = description.value(QStringLiteral("refusal")).toString(QStringLiteral("Demande refusée par le serveur."));
    // The sets are alternatives, and the first full match decides. An entry that is no object is
    // skipped, because toObject() would turn it into an empty set, which matches everything.
    return [reply, sets, refusal](const Request &request) {
        for (const QJsonValue &set : sets)
            if (set.isObject() && matches(set.toObject(), request))
                return reply;
        return Reply::errorEnvelope(refusal);
    };
}

// Replies that depend on fields of the request: the file names the field (or a list of fields,
// whose values are then joined with "|" in that order, a missing field counting as empty) and
// gives, per value, the reply's JSON, or the name of a file beside it whose bytes are the reply
// (a body that is no JSON, such as a package); a request with another value (or without the
// field) gets the route's usual answer.
FakeServer::Handler varyingHandler(FakeServer::Handler usual, const QString &variantFile)
{
    // Kept by the handler, so that reply files are found beside the variant file whatever the
    // current directory is.
    const QDir folder = QFileInfo(variantFile).dir();
    QFile file(variantFile);
    const QJsonObject description
        = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    const QJsonValue named = description.value(QStringLiteral("champ"));
    QStringList fields;
    // An entry that is no string, or is empty, drops the whole list and not only itself: a key
    // joined from the remaining fields would have fewer values than the file's keys.
    if (named.isArray()) {
        for (const QJsonValue &field : named.toArray())
            fields.append(field.toString());
        if (fields.contains(QString()))
            fields.clear();
    } else if (!named.toString().isEmpty()) {
        fields.append(named.toString());
    }
    const QJsonObject replies = description.value(QStringLiteral("reponses")).toObject();
    if (fields.isEmpty() || replies.isEmpty())
        qWarning("fakeserver: %s names no field or no reply: the route keeps its usual answer", qPrintable(variantFile));
    return [usual = std::move(usual), fields, replies, folder](const Request &request) {
        QStringList values;
        for (const QString &field : fields)
            values.append(request.field(field));
        // With the fields "a" and "b", a request with a=1 and no b looks up the key "1|". Without
        // any field the joined key would be "", so the check keeps an entry of that name from
        // answering every request.
        const QJsonValue reply = fields.isEmpty() ? QJsonValue() : replies.value(values.join(QLatin1Char('|')));
        // Read at each request, not when the fixtures are loaded; a file that is missing by then
        // gives the 500 of fromFile().
        if (reply.isString())
            return Reply::fromFile(folder.filePath(reply.toString()));
        return reply.isObject() || reply.isArray() ? Reply::json(reply) : usual(request);
    };
}

} // namespace

// --- Reply ---

Reply Reply::json(const QJsonValue &value)
{
    Reply reply;
    // A value that is neither array nor object is sent as "{}", since toObject() gives an empty
    // object for it.
    reply.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return reply;
}

Reply Reply::envelope(const QString &action, const QJsonValue &message)
{
    return json(QJsonObject { { QStringLiteral("action"), action }, { QStringLiteral("message"), message } });
}

// Sets no status: the refusal is told by the body alone, with "message" present but empty.
Reply Reply::errorEnvelope(const QString &erreur)
{
    return json(QJsonObject { { QStringLiteral("action"), QStringLiteral("erreur") },
        { QStringLiteral("message"), QString() }, { QStringLiteral("erreur"), erreur } });
}

Reply Reply::text(const QByteArray &body, const QByteArray &contentType)
{
    Reply reply;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

Reply Reply::withStatus(int status, const QByteArray &body)
{
    Reply reply = text(body);
    reply.status = status;
    return reply;
}

// Never fails outright: a file that cannot be opened becomes a 500 reply, which setReplyFixture()
// takes as its sign that the fixture is missing. Bytes from a file not ending in ".json" are typed
// as an octet stream, which loadFixtures() refines for images and workbooks.
Reply Reply::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return withStatus(500, "fixture not found: " + path.toUtf8());
    Reply reply;
    reply.body = file.readAll();
    if (!path.endsWith(QLatin1String(".json")))
        reply.contentType = "application/octet-stream";
    return reply;
}

// The location is only stored here; answerNext() writes the Location header when it is not empty.
Reply Reply::redirect(const QByteArray &location, int status)
{
    Reply reply = withStatus(status);
    reply.location = location;
    return reply;
}

// This setter and those that follow change the reply in place and return it, so they chain, as in
// Reply::json(v).split({ 3 }).delayed(50). On such a temporary, the result has to be copied within
// the same statement.
Reply &Reply::split(QList<qsizetype> offsets)
{
    splitAt = std::move(offsets);
    return *this;
}

Reply &Reply::delayed(int ms)
{
    delayMs = ms;
    return *this;
}

Reply &Reply::cutAt(Cut where)
{
    cut = where;
    return *this;
}

Reply &Reply::closing(Close how)
{
    close = how;
    return *this;
}

// Has an effect only beside a cut: FakeServer::takeCut() then lets the route's first such reply be
// cut and sends the later ones whole.
Reply &Reply::once()
{
    cutOnce = true;
    return *this;
}

// --- Records ---

QByteArray Request::header(const QByteArray &name) const
{
    // takeRequest() stores the names in lower case, so only the wanted name is lowered here. Of a
    // repeated header the first value is returned; a missing one gives an empty array, which reads
    // as a Content-Length of 0.
    const QByteArray wanted = name.toLower();
    for (const auto &[key, value] : headers)
        if (key == wanted)
            return value;
    return {};
}

// Names are compared with their case, and the first of a repeated field wins. A missing field and
// an empty one look alike to the caller.
QString Request::field(const QString &name) const
{
    for (const auto &[key, value] : fields)
        if (key == name)
            return value;
    return {};
}

QVariantMap Request::toVariant() const
{
    // insert() overwrites, so a repeated header shows its last value here, while header() returns
    // the first.
    QVariantMap headerMap;
    for (const auto &[key, value] : headers)
        headerMap.insert(QString::fromLatin1(key), QString::fromUtf8(value));
    QVariantList fieldList;
    QVariantMap form;
    // "fields" keeps every pair in order; "form" keeps the first value of each name, as field()
    // does.
    for (const auto &[key, value] : fields) {
        fieldList.append(QVariantMap { { QStringLiteral("name"), key }, { QStringLiteral("value"), value } });
        if (!form.contains(key))
            form.insert(key, value);
    }
    QVariantList partList;
    // Decoding as UTF-8 can alter the bytes of a binary part, so "size" counts the raw bytes
    // rather than the characters of "body".
    for (const Part &part : parts) {
        partList.append(QVariantMap { { QStringLiteral("name"), part.name },
            { QStringLiteral("fileName"), part.isFile() ? QVariant(part.fileName) : QVariant() },
            { QStringLiteral("contentType"), QString::fromLatin1(part.contentType) },
            { QStringLiteral("body"), QString::fromUtf8(part.body) },
            { QStringLiteral("size"), part.body.size() } });
    }
    return { { QStringLiteral("method"), QString::fromLatin1(method) }, { QStringLiteral("path"), path },
        { QStringLiteral("connection"), connection },
        { QStringLiteral("target"), QString::fromUtf8(target) }, { QStringLiteral("headers"), headerMap },
        { QStringLiteral("body"), QString::fromUtf8(body) }, { QStringLiteral("fields"), fieldList },
        { QStringLiteral("form"), form }, { QStringLiteral("parts"), partList } };
}

QVariantMap Frame::toVariant() const
{
    QVariantMap map { { QStringLiteral("binary"), binary },
        { QStringLiteral("text"), QString::fromUtf8(data) } };
    // Filled for a JSON object only: an array, or data that is no JSON, leaves "json" an invalid
    // variant.
    const QJsonDocument document = QJsonDocument::fromJson(data);
    map.insert(QStringLiteral("json"),
        document.isObject() ? QVariant(document.object().toVariantMap()) : QVariant());
    return map;
}

// --- One HTTP/1.1 connection ---

// Reads requests one after the other and answers each before reading the next, so a delayed
// or split reply keeps its place on the connection.
class FakeServer::Connection : public QObject {
public:
    // The connection is a child of its socket, so the deleteLater() on disconnection frees both.
    // Its timers use it as their context and therefore do not fire after that.
    Connection(FakeServer *server, QSslSocket *socket, int serial)
        : QObject(socket)
        , m_server(server)
        , m_socket(socket)
        , m_serial(serial)
    {
        connect(socket, &QSslSocket::readyRead, this, &Connection::readMore);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came before the connect() above have already had their signal, so a client
        // that sends its whole request early would wait for ever. The timer runs readMore() from
        // the event loop, once construction is over.
        if (socket->bytesAvailable() > 0)
            QTimer::singleShot(0, this, &Connection::readMore);
    }

private:
    void readMore()
    {
        if (!m_sniffed) {
            // A WebSocket arrives as an HTTP upgrade on the same port: decide before reading.
            const QByteArray head = m_socket->peek(m_socket->bytesAvailable());
            // peek() leaves the bytes in the socket, so an incomplete head is looked at again in
            // full at the next readyRead.
            const qsizetype end = head.indexOf(headerEnd);
            if (end < 0)
                return;
            // Decided once per connection: an upgrade is only recognised in the first request.
            m_sniffed = true;
            static const QRegularExpression upgrade(
                QStringLiteral("\r\nupgrade:\\s*websocket"), QRegularExpression::CaseInsensitiveOption);
            // The pattern starts with CR LF, which ties it to the start of a header line; the word
            // in the request target does not count.
            if (upgrade.match(QString::fromLatin1(head.left(end + 2))).hasMatch()) {
                m_server->upgrade(m_socket);
                // The socket now belongs to the WebSocket side, so only this object goes, and not
                // at once, as it is still running its own slot.
                deleteLater();
                return;
            }
        }
        m_buffer += m_socket->readAll();
        answerNext();
    }

    void answerNext()
    {
        // A request that arrives while a reply is under way stays in m_buffer; writeNextPiece()
        // calls this method again when the reply is done.
        if (m_busy)
            return;
        Request request;
        if (!takeRequest(request))
            return;
        // After a cut this stays true, so no further request is answered on that connection.
        m_busy = true;
        Reply reply = m_server->answer(request);
        // Turns the cut off when a one-time cut has already been made on this route, so the reply
        // goes out whole.
        if (!m_server->takeCut(request.path, reply))
            reply.cut = Reply::Cut::None;
        m_close = reply.close;
        // The delay comes before the cut as well, but such a reply is never held, as the holds are
        // only looked at further down.
        if (reply.cut == Reply::Cut::BeforeReply) {
            QTimer::singleShot(reply.delayMs, this, [this] { endConnection(m_socket, m_close); });
            return;
        }
        m_pieces = pieces(reply);
        m_gap = reply.pieceGapMs;
        m_cutInside = reply.cut == Reply::Cut::InsideBody;
        // Content-Length gives the full size even when the body will be cut, which is how the
        // client can tell that bytes are missing.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status)
            + "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: "
            + QByteArray::number(reply.body.size()) + "\r\nConnection: keep-alive\r\n"
            + (reply.location.isEmpty() ? QByteArray() : "Location: " + reply.location + "\r\n") + "\r\n";
        // The head travels with the first piece, so the offsets of splitAt count body bytes only.
        // pieces() returns at least one piece, so first() is valid.
        m_pieces.first().prepend(head);
        m_delay = reply.delayMs;
        // takeHoldNext() comes last because it uses up one of the counted holds: a reply held by
        // its own flag or by m_holdAll leaves that count alone.
        if (reply.held || m_server->m_holdAll || m_server->takeHoldNext(request.path)) {
            m_server->hold(request.path, this);
            return;
        }
        release();
    }

public:
    // Sends the reply kept back (after its delay), unless the client has gone meanwhile.
    void release()
    {
        // The delay runs from the release, not from the arrival of the request.
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            QTimer::singleShot(m_delay, this, &Connection::writeNextPiece);
    }

private:

    static QList<QByteArray> pieces(const Reply &reply)
    {
        // A body of 10 bytes split at { 7, 3 } is sent as 3, 4 and 3 bytes.
        QList<qsizetype> offsets = reply.splitAt;
        // A cut without offsets falls in the middle: after 4 bytes of a body of 9. With offsets it
        // falls at the smallest one, as only the first piece is sent.
        if (reply.cut == Reply::Cut::InsideBody && offsets.isEmpty())
            offsets.append(reply.body.size() / 2);
        std::sort(offsets.begin(), offsets.end());
        QList<QByteArray> result;
        qsizetype from = 0;
        for (qsizetype offset : offsets) {
            // Keeps each offset between the previous one and the end of the body, so that no byte
            // is sent twice and no length is negative. An offset of 25 in a body of 10 becomes 10
            // and leaves an empty last piece.
            offset = std::clamp<qsizetype>(offset, from, reply.body.size());
            result.append(reply.body.mid(from, offset - from));
            from = offset;
        }
        // Added whatever the offsets are, so the list is never empty, even for an empty body.
        result.append(reply.body.mid(from));
        return result;
    }

    void writeNextPiece()
    {
        m_socket->write(m_pieces.takeFirst());
        // Hands the piece to the system now. Otherwise it could merge with the next one, or be
        // dropped by the abort() of a cut.
        m_socket->flush();
        if (m_cutInside) {
            endConnection(m_socket, m_close);
            return;
        }
        if (!m_pieces.isEmpty()) {
            QTimer::singleShot(m_gap, this, &Connection::writeNextPiece);
            return;
        }
        // Cleared only after the last piece, then the next request is looked for at once: it may
        // already be whole in m_buffer, and no further readyRead would announce it.
        m_busy = false;
        answerNext();
    }

    // Takes one whole request from the buffer, if it has arrived.
    bool takeRequest(Request &request)
    {
        // Nothing leaves m_buffer before head and body are both complete, so after a false for
        // lack of bytes the next readMore() parses the same request again from its start.
        const qsizetype end = m_buffer.indexOf(headerEnd);
        if (end < 0)
            return false;
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() < 2) {
            m_socket->disconnectFromHost();
            return false;
        }
        request.method = requestLine.at(0);
        request.target = requestLine.at(1);
        request.connection = m_serial;
        // Starts after the request line. A line without a colon, or without a name before it, is
        // ignored.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.append(
                    { lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed() });
        }
        qsizetype consumed = end + headerEnd.size();
        // Chunked framing goes before Content-Length, as in HTTP/1.1, because the length is not
        // known in advance.
        if (request.header("transfer-encoding").toLower().contains("chunked")) {
            if (!takeChunkedBody(consumed, request.body))
                return false;
        } else {
            // A missing header counts as 0, so a plain GET is complete as soon as its head is.
            const qsizetype length = request.header("content-length").toLongLong();
            if (m_buffer.size() - consumed < length)
                return false;
            request.body = m_buffer.mid(consumed, length);
            consumed += length;
        }
        // Bytes beyond this request belong to the next one and stay in the buffer.
        m_buffer.remove(0, consumed);

        // Makes the key under which routes are stored: "/quorvin/login?x=1" becomes
        // "quorvin/login", and "/" becomes the empty route. The query remains in target only.
        QString path = QUrl(QString::fromUtf8(request.target)).path(QUrl::FullyDecoded);
        while (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        request.path = path;
        // Lowered for the comparisons only; the boundary is taken from the header as it was sent.
        // Multipart values go to parts, so field() does not find them.
        const QByteArray type = request.header("content-type").toLower();
        if (type.startsWith("application/x-www-form-urlencoded"))
            request.fields = formFields(request.body);
        else if (type.startsWith("multipart/"))
            request.parts = multipartParts(request.body, boundaryOf(request.header("content-type")));
        return true;
    }

    // Joins the chunks from pos on: "4\r\nabcd\r\n0\r\n\r\n" gives "abcd" and moves pos by 14.
    // Both arguments are written on success only, so an incomplete body leaves the caller's state
    // as it was.
    bool takeChunkedBody(qsizetype &pos, QByteArray &body)
    {
        QByteArray result;
        qsizetype at = pos;
        for (;;) {
            const qsizetype lineEnd = m_buffer.indexOf("\r\n", at);
            if (lineEnd < 0)
                return false;
            bool ok = false;
            // The size is hexadecimal, and an extension after ";" is dropped: "1a;x=1" means 26
            // bytes.
            const qsizetype size
                = m_buffer.mid(at, lineEnd - at).split(';').first().trimmed().toLongLong(&ok, 16);
            if (!ok)
                return false;
            at = lineEnd + 2;
            if (size == 0) {
                // The CR LF after the zero chunk has to be there too, or it would be left in front
                // of the next request.
                if (m_buffer.size() < at + 2)
                    return false;
                pos = at + 2;
                body = result;
                return true;
            }
            // Waits for the chunk's data and the CR LF behind it.
            if (m_buffer.size() < at + size + 2)
                return false;
            result += m_buffer.mid(at, size);
            at += size + 2;
        }
    }

    FakeServer *m_server;
    QSslSocket *m_socket;
    // Copied into each request as its connection, which shows which requests shared a socket.
    int m_serial;
    // Kept here because the connection is ended from a timer or from writeNextPiece(), when the
    // Reply itself is gone.
    Reply::Close m_close = Reply::Close::Orderly;
    QByteArray m_buffer;
    QList<QByteArray> m_pieces;
    int m_gap = 0;
    int m_delay = 0;
    bool m_cutInside = false;
    // True from the moment a request is taken until the last piece of its reply is written.
    bool m_busy = false;
    bool m_sniffed = false;
};

// --- Server ---

FakeServer::FakeServer(QObject *parent)
    : QObject(parent)
{
    // The empty route answers "/"; clearRoutes() keeps it.
    setReply(QString(), Reply::text("Quorvin fake school server\n"));
}

FakeServer::~FakeServer() = default;

QString FakeServer::defaultCertificateDir()
{
    return QStringLiteral(QUORVIN_FAKE_CERT_DIR);
}

QString FakeServer::authorityPath(const QString &certificateDir)
{
    return QDir(certificateDir).filePath(QStringLiteral("ca.pem"));
}

QString FakeServer::fixturePath(const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    return QDir(QStringLiteral(QUORVIN_FAKE_DATA_DIR)).filePath(name);
}

// Changes the default of the whole process, so it has to run before a client makes its TLS
// configuration from that default. When no certificate is read, the default stays as it was and
// false is returned.
bool FakeServer::trustAuthority(const QString &caPath)
{
    const QList<QSslCertificate> authorities = QSslCertificate::fromPath(caPath, QSsl::Pem);
    if (authorities.isEmpty())
        return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(config);
    return true;
}

// The identity picks the pair of .pem and .key files to present. It can be called again: routes
// and records stay, and a missing certificate leaves a former server running, as that is checked
// before it is deleted. Port 0 lets the system choose one, which port() then gives.
bool FakeServer::start(Identity identity, const QString &certificateDir, quint16 port)
{
    const QString name = identity == Identity::Trusted ? QStringLiteral("server")
        : identity == Identity::WrongHost              ? QStringLiteral("wronghost")
                                                       : QStringLiteral("untrusted");
    const QDir dir(certificateDir);
    const QList<QSslCertificate> chain
        = QSslCertificate::fromPath(dir.filePath(name + QLatin1String(".pem")));
    QFile keyFile(dir.filePath(name + QLatin1String(".key")));
    if (chain.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("no certificate %1 in %2").arg(name, certificateDir);
        return false;
    }
    const QByteArray keyBytes = keyFile.readAll();
    // The kind of key has to be named to QSslKey, and a wrong guess gives a null key, so RSA is
    // tried when EC fails.
    QSslKey key(keyBytes, QSsl::Ec);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Rsa);

    // The process default is a client's (it verifies peers): as a server, asking the client
    // for a certificate would end every handshake.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);

    // Done before listening, so that the same port can be taken again. Accepted sockets are
    // children of their server, so connections still owned by it end here as well.
    delete m_server;
    m_server = new QSslServer(this);
    m_server->setSslConfiguration(tls);
    // Emitted once the TLS handshake is done and the socket is queued; newConnection can come
    // before that, with nothing yet to take.
    connect(m_server, &QSslServer::pendingConnectionAvailable, this, &FakeServer::acceptConnections);
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        m_error = m_server->errorString();
        return false;
    }
    // Never listens itself: it only gets sockets from upgrade(), whose TLS is already in place,
    // hence the non-secure mode. It is made once and survives a restart.
    if (!m_webSockets) {
        m_webSockets
            = new QWebSocketServer(QStringLiteral("quorvin-fake"), QWebSocketServer::NonSecureMode, this);
        connect(m_webSockets, &QWebSocketServer::newConnection, this, &FakeServer::acceptWebSocket);
    }
    emit started();
    return true;
}

int FakeServer::port() const
{
    // Gives 0 before start() and after a failed listen, so baseAddress() is only of use while the
    // server listens.
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

QString FakeServer::baseAddress() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(port());
}

void FakeServer::acceptConnections()
{
    // Takes all that is queued, as several connections may be waiting when the signal is handled.
    while (m_server->hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(m_server->nextPendingConnection());
        if (socket)
            new Connection(this, socket, ++m_connections);
    }
}

// The order matters: disconnect() removes every receiver of the socket, Connection::readMore() and
// the deletion on disconnect included, so it has to come before the WebSocket server connects its
// own.
void FakeServer::upgrade(QSslSocket *socket)
{
    // The handshake bytes are still unread: the WebSocket server reads them itself.
    socket->disconnect();
    m_webSockets->handleConnection(socket);
    // The handshake has already arrived, so the socket will not announce it again; emitting the
    // signal by hand makes the new receiver read it.
    emit socket->readyRead();
}

void FakeServer::acceptWebSocket()
{
    while (m_webSockets->hasPendingConnections()) {
        QWebSocket *client = m_webSockets->nextPendingConnection();
        // The socket comes as a child of m_webSockets; from here on it belongs to this server and
        // is freed on disconnection.
        client->setParent(this);
        m_clients.append(client);
        // Kept after the client has left, until clearRecords(), so it lists the connections made
        // and not those still open.
        m_socketPaths.append(client->requestUrl().path());
        connect(client, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &data) {
            m_frames.append({ true, data });
            emit frameReceived();
        });
        // Stored as UTF-8 bytes, so that Frame::toVariant() handles text and binary frames alike.
        connect(client, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
            m_frames.append({ false, text.toUtf8() });
            emit frameReceived();
        });
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            m_clients.removeAll(client);
            client->deleteLater();
            emit webSocketsChanged();
        });
    }
    emit webSocketsChanged();
}

int FakeServer::webSocketCount() const
{
    return int(
        std::count_if(m_clients.begin(), m_clients.end(), [](const QPointer<QWebSocket> &c) { return c; }));
}

namespace {
// The server whose answer() is running on this thread, which a handler can reach through
// answering() without capturing it.
thread_local FakeServer *serverAnswering = nullptr;
}

FakeServer *FakeServer::answering()
{
    return serverAnswering;
}

Reply FakeServer::answer(const Request &request)
{
    // The former value is put back on every way out, so an answer() called inside another one does
    // not clear the outer server.
    FakeServer *const before = serverAnswering;
    serverAnswering = this;
    auto restore = qScopeGuard([before] { serverAnswering = before; });
    // Recorded before the reply is chosen, so a held or cut request counts as received, and a slot
    // run directly by requestReceived can still set the reply to this very request.
    record(request);
    auto queued = m_queued.find(request.path);
    // Each queued reply serves once and goes before the handler; when the queue is empty, the
    // route's usual answer is back.
    if (queued != m_queued.end() && !queued->isEmpty()) {
        const Reply next = queued->takeFirst();
        return next;
    }
    // A copy, so a handler may replace or remove its own route while it runs. An unknown route
    // gives an empty function, which tests as false.
    const Handler handler = m_routes.value(request.path);
    if (handler)
        return handler(request);
    // The school's server refuses an endpoint it does not know with its error envelope; any
    // other path is simply not there.
    if (request.path.startsWith(QLatin1String("quorvin/")))
        return Reply::errorEnvelope(QStringLiteral("Service inconnu du serveur : ") + request.path);
    return Reply::withStatus(404, "no route " + request.path.toUtf8());
}

QByteArray FakeServer::ownFile(const QString &address) const
{
    QString path;
    for (const QString &base : { baseAddress() + QLatin1Char('/'), QStringLiteral("{adresse_serveur}/") }) {
        if (address.startsWith(base)) {
            path = address.mid(base.size());
            break;
        }
    }
    // The query is cut off before decoding, so that an encoded "%3F" in a file name is not taken
    // for its start. An address with neither base leaves the path empty and gives nothing.
    path = QUrl::fromPercentEncoding(path.section(QLatin1Char('?'), 0, 0).toUtf8());
    if (path.isEmpty() || path.startsWith(QLatin1String("quorvin/")))
        return {};
    const Handler handler = m_routes.value(path);
    if (!handler)
        return {};
    Request request;
    request.method = "GET";
    request.target = '/' + QUrl::toPercentEncoding(path, "/");
    request.path = path;
    const Reply reply = handler(request);
    // A body counts only if a client would receive it whole, without waiting for a release.
    if (reply.status != 200 || reply.cut != Reply::Cut::None || reply.held)
        return {};
    return reply.body;
}

void FakeServer::record(Request request)
{
    // Copied first, because the request is moved into the list before the signal needs its path.
    const QString path = request.path;
    m_requests.append(std::move(request));
    emit requestReceived(path);
}

void FakeServer::setReply(const QString &route, const Reply &reply)
{
    // A new reply may use its one-time cut again, even if the former one on this route has.
    m_cutDone.remove(route);
    m_routes.insert(route, [reply](const Request &) { return reply; });
}

void FakeServer::setHandler(const QString &route, Handler handler)
{
    m_cutDone.remove(route);
    m_routes.insert(route, std::move(handler));
}

FakeServer::Handler FakeServer::handler(const QString &route) const
{
    return m_routes.value(route);
}

void FakeServer::removeRoute(const QString &route)
{
    // Removes the handler only: replies queued for the route are still served.
    m_routes.remove(route);
}

namespace {
const QByteArray addressToken = QByteArrayLiteral("{adresse_serveur}");
}

// Makes one route per fixture: "login.json" answers "quorvin/login". Routes of the same name are
// replaced, the others stay. The returned count leaves out the files under "medias".
int FakeServer::loadFixtures(const QString &folder)
{
    const QDir dir(folder);
    const QString acceptSuffix = QStringLiteral(".accept.json");
    const QString variantSuffix = QStringLiteral(".selon.json");
    int count = 0;
    for (const QString &file : dir.entryList({ QStringLiteral("*.json") }, QDir::Files)) {
        // These files modify other routes or list redirections, and are read further down instead
        // of being served.
        if (file.endsWith(acceptSuffix) || file.endsWith(variantSuffix) || file == QLatin1String("redirections.json"))
            continue;
        // Drops the last suffix only, so "a.b.json" keeps the name "a.b".
        const QString name = QFileInfo(file).completeBaseName();
        const Reply reply = Reply::fromFile(dir.filePath(file));
        // A route with a "/" (such as "enrEDT/:classe") is written "%2F" in its file's name.
        const QString route = QUrl::fromPercentEncoding(name.toUtf8());
        const QString acceptFile = dir.filePath(name + acceptSuffix);
        Handler handler = QFile::exists(acceptFile) ? acceptingHandler(reply, acceptFile)
                                                    : Handler([reply](const Request &) { return reply; });
        // Wraps the accepting handler, so a request that hits a variant gets it without the
        // accepted sets being looked at.
        const QString variantFile = dir.filePath(name + variantSuffix);
        if (QFile::exists(variantFile))
            handler = varyingHandler(std::move(handler), variantFile);
        // Filled in at each request and not now: the port is known only once start() has run, and
        // a restart can change it.
        if (reply.body.contains(addressToken)) {
            handler = [this, handler](const Request &request) {
                Reply filled = handler(request);
                filled.body.replace(addressToken, baseAddress().toUtf8());
                return filled;
            };
        }
        setHandler(QStringLiteral("quorvin/") + route, std::move(handler));
        ++count;
    }
    // A missing folder simply yields no file. Subfolders stay in the route: "medias/x/y.png".
    const QDir medias(QDir(dir.absoluteFilePath(QStringLiteral("medias"))).absolutePath());
    QDirIterator it(medias.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        Reply media = Reply::fromFile(path);
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("png"))
            media.contentType = "image/png";
        else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
            media.contentType = "image/jpeg";
        setReply(QStringLiteral("medias/") + medias.relativeFilePath(path), media);
    }
    // Routes that send the client elsewhere.
    QFile redirections(dir.filePath(QStringLiteral("redirections.json")));
    if (redirections.open(QIODevice::ReadOnly)) {
        const QJsonObject routes = QJsonDocument::fromJson(redirections.readAll()).object();
        // The keys are whole routes, without the "quorvin/" prefix added. They are set after the
        // fixtures, so a redirection replaces a fixture of the same route.
        for (auto it = routes.begin(); it != routes.end(); ++it) {
            const QByteArray location = it.value().toString().toUtf8();
            setHandler(it.key(), [this, location](const Request &) {
                return Reply::redirect(QByteArray(location).replace(addressToken, baseAddress().toUtf8()));
            });
            ++count;
        }
    }
    // Workbooks the server builds (exports) are served as they are.
    for (const QString &file : dir.entryList({ QStringLiteral("*.xlsx") }, QDir::Files)) {
        Reply reply = Reply::fromFile(dir.filePath(file));
        reply.contentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
        setHandler(QStringLiteral("quorvin/") + QFileInfo(file).completeBaseName(),
                   [reply](const Request &) { return reply; });
        ++count;
    }
    return count;
}

void FakeServer::queueReply(const QString &route, const Reply &reply)
{
    // The one-time cut is counted per route and not per reply: of two such replies queued one
    // after the other, the first is cut and the second goes out whole.
    m_cutDone.remove(route);
    m_queued[route].append(reply);
}

void FakeServer::clearRoutes()
{
    // The root answer survives, whatever it was set to. Records and holds are not touched.
    const Handler root = m_routes.value(QString());
    m_cutDone.clear();
    m_queued.clear();
    m_routes.clear();
    m_routes.insert(QString(), root);
}

QList<Request> FakeServer::requestsTo(const QString &route) const
{
    QList<Request> result;
    std::copy_if(m_requests.begin(), m_requests.end(), std::back_inserter(result),
        [&route](const Request &r) { return r.path == route; });
    return result;
}

void FakeServer::clearRecords()
{
    m_requests.clear();
    m_frames.clear();
    m_socketPaths.clear();
}

void FakeServer::pushBinary(const QByteArray &bytes)
{
    // A client destroyed meanwhile reads as null in its QPointer and is skipped.
    for (const QPointer<QWebSocket> &client : std::as_const(m_clients))
        if (client)
            client->sendBinaryMessage(bytes);
}

void FakeServer::pushJson(const QJsonObject &object)
{
    pushBinary(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void FakeServer::pushText(const QString &text)
{
    for (const QPointer<QWebSocket> &client : std::as_const(m_clients))
        if (client)
            client->sendTextMessage(text);
}

void FakeServer::closeWebSockets()
{
    // Works on a copy, because close() can lead to the disconnected slot, which removes the client
    // from m_clients during the loop.
    const auto clients = m_clients;
    for (const QPointer<QWebSocket> &client : clients)
        if (client)
            client->close();
}

// --- For Qt Quick tests ---

void FakeServer::setReplyText(const QString &route, const QString &body, const QVariantMap &options)
{
    Reply reply = Reply::text(body.toUtf8(), "application/json; charset=utf-8");
    applyOptions(reply, options);
    setReply(route, reply);
}

void FakeServer::queueReplyText(const QString &route, const QString &body, const QVariantMap &options)
{
    Reply reply = Reply::text(body.toUtf8(), "application/json; charset=utf-8");
    applyOptions(reply, options);
    queueReply(route, reply);
}

bool FakeServer::setReplyFixture(const QString &route, const QString &fixture, const QVariantMap &options)
{
    Reply reply = Reply::fromFile(fixturePath(fixture));
    // Read before the options are applied, as these may set a status of 500 themselves or replace
    // that of a missing fixture.
    const bool found = reply.status != 500;
    applyOptions(reply, options);
    setReply(route, reply);
    return found;
}

QString FakeServer::fixtureText(const QString &fixture) const
{
    QFile file(fixturePath(fixture));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QVariantList FakeServer::recordedRequests(const QString &route) const
{
    QVariantList list;
    // A null route lists everything, while an empty one that is not null lists only the requests
    // to "/".
    for (const Request &request : m_requests)
        if (route.isNull() || request.path == route)
            list.append(request.toVariant());
    return list;
}

QVariantList FakeServer::recordedFrames() const
{
    QVariantList list;
    for (const Frame &frame : m_frames)
        list.append(frame.toVariant());
    return list;
}

void FakeServer::pushFrame(const QVariantMap &object)
{
    pushJson(QJsonObject::fromVariantMap(object));
}

void FakeServer::pushRawFrame(const QString &data, bool binary)
{
    if (binary)
        pushBinary(data.toUtf8());
    else
        pushText(data);
}

void FakeServer::hold(const QString &route, QObject *connection)
{
    // The entry stays when its client leaves; its pointer then reads as null, and heldReplies()
    // does not count it.
    m_held.append({ route, connection });
}

void FakeServer::holdNext(const QString &route, int count)
{
    // Calls add up: 1 and then 2 hold the next three replies of the route.
    m_holdNext[route] += count;
}

bool FakeServer::takeCut(const QString &route, const Reply &reply)
{
    // Without cutOnce each such reply is cut. With it, the first one marks the route in m_cutDone
    // and the later ones pass whole, until setReply(), setHandler(), queueReply() or clearRoutes()
    // removes the mark.
    if (reply.cut == Reply::Cut::None || !reply.cutOnce)
        return reply.cut != Reply::Cut::None;
    if (m_cutDone.contains(route))
        return false;
    m_cutDone.insert(route);
    return true;
}

bool FakeServer::takeHoldNext(const QString &route)
{
    auto it = m_holdNext.find(route);
    if (it == m_holdNext.end() || *it <= 0)
        return false;
    // The entry goes away with its last hold, so the route is answered normally again.
    if (--*it == 0)
        m_holdNext.erase(it);
    return true;
}

int FakeServer::heldReplies(const QString &route) const
{
    return int(std::count_if(m_held.begin(), m_held.end(), [&route](const auto &held) {
        return held.second && (route.isEmpty() || held.first == route);
    }));
}

int FakeServer::releaseHeld(const QString &route)
{
    // Releases in the order of arrival. Connection::release() only starts a timer, so nothing is
    // written, and no new entry comes into m_held, while the loop walks through it.
    int released = 0;
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (!route.isEmpty() && it->first != route) {
            ++it;
            continue;
        }
        // The cast relies on hold() being given a Connection, as answerNext() does. An entry whose
        // client has gone is erased without being counted.
        if (auto *connection = static_cast<Connection *>(it->second.data())) {
            connection->release();
            ++released;
        }
        it = m_held.erase(it);
    }
    return released;
}

void FakeServer::reset()
{
    // Holds are cleared before the release, so that requests following the released replies are
    // not held in their turn. Those replies were built earlier, so dropping the routes does not
    // change them. The listener and the open WebSockets stay.
    m_holdNext.clear();
    m_holdAll = false;
    releaseHeld();
    clearRoutes();
    setReply(QString(), Reply::text("Quorvin fake school server\n"));
    clearRecords();
}

} // namespace fake
