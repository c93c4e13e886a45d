/*
 * Keeps a set of canned replies, read from a folder, that request handlers can rewrite so that
 * later requests see the change. The constructor loads the endpoints and stops at the first that
 * fails, with the reason kept in `m_error`. `read` picks and adapts a stored reply for a request,
 * while the row methods edit stored lists through `pieces` and `setPieces`. Handlers registered
 * with `serve` run between a copy of the replies and a comparison with it, which shows what each
 * request rewrote.
 */
#include "demoreplies.h"

#include "demoformats.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <algorithm>

namespace fake {

using namespace demo;

DemoReplies::DemoReplies(
    FakeServer &server, const QString &folder, const QList<std::pair<QString, bool>> &endpoints)
    : m_server(server)
    , m_folder(folder)
{
    m_fixtures = server.loadFixtures(folder);
    for (const auto &[endpoint, required] : endpoints)
        if (!load(endpoint, required))
            return;
}

void DemoReplies::fail(const QString &why)
{
    // The first failure stays, so a later one cannot hide it.
    if (m_error.isEmpty())
        m_error = why;
}

QJsonObject DemoReplies::folderFile(const QString &name)
{
    QFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no reply %1 in %2").arg(name, m_folder));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// An unknown endpoint yields a shared empty value and, unlike the hash's own non-const operator,
// adds no entry.
const DemoReplies::Replies &DemoReplies::operator[](const QString &endpoint) const
{
    static const Replies none;
    const auto it = m_replies.constFind(endpoint);
    return it == m_replies.constEnd() ? none : *it;
}

QSet<QString> DemoReplies::changedSince(const QHash<QString, Replies> &before) const
{
    // Replies a road left alone share their data with the copy taken before it ran.
    const auto same = [](const QByteArray &a, const QByteArray &b) {
        // Equal data pointers settle the untouched case without reading the bytes; a body
        // rewritten with identical content still counts as the same.
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    };
    // Names put in `m_rewroteOutside` while the road ran count as changed even if the replies held
    // here are equal.
    QSet<QString> changed = m_rewroteOutside;
    for (auto it = m_replies.cbegin(); it != m_replies.cend(); ++it) {
        const auto was = before.constFind(it.key());
        if (was == before.cend() || !same(was->own, it->own) || was->chosen != it->chosen || was->fields != it->fields)
            changed << it.key();
    }
    return changed;
}

void DemoReplies::serve(
    const QString &endpoint, const std::function<Reply(const Request &)> &answer, const QStringList &rewrites)
{
    // The handler captures `this`, so this object must outlive the server's use of it.
    m_server.setHandler(QStringLiteral("quorvin/") + endpoint, [this, answer, endpoint, rewrites](const Request &request) {
        // The copy is cheap because Qt's containers share their data until one is written to; the
        // road's first write detaches `m_replies` and leaves `before` as it was.
        const QHash<QString, Replies> before = m_replies;
        m_rewroteOutside.clear();
        Reply reply = answer(request);
        const QSet<QString> changed = changedSince(before);
        m_rewroteOutside.clear();
        // Adds up over requests, since one request may take only some of a road's paths.
        m_rewritten[endpoint] += changed;
        for (const QString &name : changed)
            if (!rewrites.contains(name))
                qWarning("The demo's road %s rewrote %s, which its row of the table of roads does not list",
                    qPrintable(endpoint), qPrintable(name));
        return reply;
    });
}

// --- The replies ---

bool DemoReplies::load(const QString &endpoint, bool required)
{
    // An endpoint listed twice keeps its first load.
    if (m_replies.contains(endpoint))
        return true;
    const QDir dir(m_folder);
    // A route with a "/" is written "%2F" in its file's name.
    QFile own(dir.filePath(QString(endpoint).replace(u'/', QLatin1String("%2F")) + QLatin1String(".json")));
    // An optional endpoint without a file gets no entry, so reading it gives an empty body.
    if (!required && !own.exists())
        return true;
    if (!own.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("no reply %1 in %2").arg(endpoint, m_folder));
        return false;
    }
    Replies replies;
    replies.own = own.readAll();
    QFile variants(dir.filePath(endpoint + QLatin1String(".selon.json")));
    if (variants.open(QIODevice::ReadOnly)) {
        const QJsonObject description = QJsonDocument::fromJson(variants.readAll()).object();
        // "champ" names one request field or an array of them. Their order matters: `read` joins
        // the values in this order to form the key in "reponses".
        const QJsonValue named = description.value(QStringLiteral("champ"));
        if (named.isArray()) {
            for (const QJsonValue &field : named.toArray())
                replies.fields << field.toString();
        } else {
            replies.fields << named.toString();
        }
        const QJsonObject chosen = description.value(QStringLiteral("reponses")).toObject();
        for (auto it = chosen.begin(); it != chosen.end(); ++it)
            if (it.value().isObject())
                replies.chosen.insert(it.key(), it.value().toObject());
        // A missing or non-text field name becomes an empty string, which is refused here along
        // with a description that has no usable reply.
        if (replies.fields.contains(QString()) || replies.chosen.isEmpty()) {
            fail(QStringLiteral("unreadable variants of %1 in %2").arg(endpoint, m_folder));
            return false;
        }
    }
    m_replies.insert(endpoint, replies);
    return true;
}

Reply DemoReplies::read(const QString &endpoint, const Request &request) const
{
    const Replies &replies = m_replies[endpoint];
    Reply reply;
    reply.body = replies.own;
    if (!replies.fields.isEmpty()) {
        QStringList values;
        for (const QString &field : replies.fields)
            values << request.field(field);
        // With two fields whose values are "12" and "B", the key is "12|B". Without a match, the
        // endpoint's own reply stands.
        const auto it = replies.chosen.constFind(values.join(QLatin1Char('|')));
        if (it != replies.chosen.constEnd())
            reply.body = compact(*it);
    }
    // The configuration's lists come in two forms: with the establishments when `loadEts` is
    // "true" (the list under `message`'s own key), else `message` is the list itself, as the
    // pages' reloads after a save ask for it.
    static const QHash<QString, QString> listKey { { QStringLiteral("lstClasses"), QStringLiteral("classes") },
        { QStringLiteral("lstMatieres"), QStringLiteral("matieres") } };
    if (listKey.contains(endpoint) && request.field(QStringLiteral("loadEts")) != QLatin1String("true")) {
        QJsonObject whole = QJsonDocument::fromJson(reply.body).object();
        // For example, {"message":{"classes":[…]}} becomes {"message":[…]}; the reply's other
        // members stay.
        whole.insert(QStringLiteral("message"), whole.value(QStringLiteral("message"))[listKey.value(endpoint)]);
        reply.body = compact(whole);
    }
    // Stored replies keep the token; only the outgoing copy receives the server's address.
    reply.body.replace(addressToken, m_server.baseAddress().toUtf8());
    return reply;
}

// Unlike `read`, this sends the stored body as it is, with no variant chosen and nothing
// substituted.
Reply DemoReplies::done(const QString &endpoint) const
{
    Reply reply;
    reply.body = m_replies[endpoint].own;
    return reply;
}

// Given members replace those of the same name in a parsed copy, so the stored reply does not
// change. It must be a single JSON object: a body in several pieces would parse as empty.
Reply DemoReplies::doneWith(const QString &endpoint, const QJsonObject &members) const
{
    QJsonObject reply = QJsonDocument::fromJson(m_replies[endpoint].own).object();
    for (auto it = members.begin(); it != members.end(); ++it)
        reply.insert(it.key(), it.value());
    Reply answer = Reply::json(reply);
    answer.body.replace(addressToken, m_server.baseAddress().toUtf8());
    return answer;
}

QJsonObject DemoReplies::chosen(const QString &endpoint, const QString &key) const
{
    return m_replies[endpoint].chosen.value(key);
}

void DemoReplies::choose(const QString &endpoint, const QString &key, const QJsonObject &reply)
{
    m_replies[endpoint].chosen.insert(key, reply);
}

QList<QJsonObject> DemoReplies::pieces(const QString &endpoint) const
{
    QList<QJsonObject> list;
    const QString text = QString::fromUtf8(m_replies[endpoint].own);
    // The list has at least one entry, as splitting an empty text gives one empty piece. Trimming
    // removes the newline that `setPieces` ends with.
    for (const QString &piece : text.split(QStringLiteral("_0FIN0_")))
        list << QJsonDocument::fromJson(piece.trimmed().toUtf8()).object();
    return list;
}

void DemoReplies::setPieces(const QString &endpoint, const QList<QJsonObject> &pieces)
{
    QByteArrayList parts;
    for (const QJsonObject &piece : pieces)
        parts << compact(piece);
    m_replies[endpoint].own = parts.join("_0FIN0_") + '\n';
}

// When no row matches, the refusal returns before anything is stored. `piece` is the number of
// rows per piece in the rewritten list, as in `setRows`.
Reply DemoReplies::rowDeleted(const QString &endpoint, int piece, const QString &key, const QString &id,
    const QString &doneReply, const QString &missing)
{
    QJsonArray rows = rowsOf(endpoint);
    if (takeRow(rows, key, id).isEmpty())
        return refusal(missing.arg(id));
    setRows(endpoint, QString(), rows, piece);
    return done(doneReply);
}

// With a key, reads that variant's rows; without one, joins the rows of the pieces in order, so
// callers need not know how the list is split.
QJsonArray DemoReplies::rowsOf(const QString &endpoint, const QString &key) const
{
    if (!key.isEmpty())
        return chosen(endpoint, key).value(QStringLiteral("message")).toArray();
    QJsonArray rows;
    for (const QJsonObject &piece : pieces(endpoint))
        for (const QJsonValue &row : piece.value(QStringLiteral("message")).toArray())
            rows.append(row);
    return rows;
}

void DemoReplies::setRows(const QString &endpoint, const QString &key, const QJsonArray &rows, int piece)
{
    // A variant is a single object, so `piece` has no effect here.
    if (!key.isEmpty()) {
        QJsonObject reply = chosen(endpoint, key);
        reply.insert(QStringLiteral("message"), rows);
        choose(endpoint, key, reply);
        return;
    }
    // Each new piece starts from the first one, so members beside "message" that only later pieces
    // had are not kept.
    const QJsonObject first = pieces(endpoint).value(0);
    QList<QJsonObject> list;
    const qsizetype size = piece > 0 ? piece : std::max<qsizetype>(1, rows.size());
    // Five rows with `piece` 2 give pieces of 2, 2 and 1; with `piece` 0, one piece holds all
    // five. The `list.isEmpty()` test forces one pass for an empty list, leaving a piece with an
    // empty "message" to supply the other members next time.
    for (qsizetype from = 0; from < rows.size() || list.isEmpty(); from += size) {
        QJsonObject one = first;
        QJsonArray part;
        for (qsizetype i = from; i < std::min(rows.size(), from + size); ++i)
            part.append(rows.at(i));
        one.insert(QStringLiteral("message"), part);
        list << one;
    }
    setPieces(endpoint, list);
}

QString DemoReplies::keepFile(const QString &folder, const Part &part)
{
    const QString path = QStringLiteral("medias/%1/%2").arg(folder, safeName(part.fileName));
    Reply file = Reply::text(
        part.body, part.contentType.isEmpty() ? QByteArray("application/octet-stream") : part.contentType);
    m_server.setReply(path, file);
    // The returned address starts with the token, so it can be stored in a reply and resolved when
    // `read` or `doneWith` sends it.
    return QString::fromLatin1(addressToken) + QLatin1Char('/') + path;
}

} // namespace fake
