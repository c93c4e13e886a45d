#include "demostock.h"

#include "demoformats.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>

// The demo school's stock: lines of articles that come in, go out or are scrapped, and move
// from one list to another.

namespace fake {

using namespace demo;

// --- Stock ---

namespace {

const QStringList &stockLists()
{
    static const QStringList lists { QStringLiteral("enstock"), QStringLiteral("sorties"), QStringLiteral("rebut") };
    return lists;
}

// A line's own quantity: what came in, or what left ("4/9": four of the nine there were).
double quantityOf(const QJsonValue &line)
{
    return line[QStringLiteral("quantite")].toString().section(u'/', 0, 0).trimmed().toDouble();
}

// The row of the printed list.
QString stockRow(const QString &date, const QString &article, const QString &quantity, const QString &said)
{
    return QStringLiteral(
        "<tr><td align=\"center\">%1</td><td>%2</td><td align=\"center\">%3</td><td>%4</td></tr>")
        .arg(date, escapedCell(article), escapedCell(quantity), escapedCell(said));
}

// What an article has in stock: its lines among the articles in stock, each holding what is left
// of what came in (an exit takes its quantity out of them).
double stockOf(const QJsonObject &lists, const QString &article)
{
    double total = 0;
    for (const QJsonValue &line : lists.value(QStringLiteral("enstock")).toArray())
        if (line[QStringLiteral("article")].toString() == article)
            total += quantityOf(line);
    return total;
}

// A line in stock holding `quantity` from now on, its printed row with it.
QJsonObject holding(QJsonObject line, double quantity)
{
    line.insert(QStringLiteral("quantite"), numberText(quantity));
    line.insert(QStringLiteral("html"),
        stockRow(line[QStringLiteral("date")].toString(), line[QStringLiteral("article")].toString(), numberText(quantity),
            line[QStringLiteral("description")].toString()));
    return line;
}

// What leaves stock is taken out of the article's lines in stock, the oldest first (the list
// shows the newest first); a line emptied leaves the list.
void takeOut(QJsonObject &lists, const QString &article, double quantity)
{
    QJsonArray lines = lists.value(QStringLiteral("enstock")).toArray();
    for (qsizetype i = lines.size() - 1; i >= 0 && quantity > 0; --i) {
        if (lines.at(i)[QStringLiteral("article")].toString() != article)
            continue;
        const double held = quantityOf(lines.at(i));
        const double taken = std::min(held, quantity);
        quantity -= taken;
        if (taken >= held)
            lines.removeAt(i);
        else
            lines.replace(i, holding(lines.at(i).toObject(), held - taken));
    }
    lists.insert(QStringLiteral("enstock"), lines);
}

// What comes back to stock (an exit corrected down, or deleted) goes back into the article's
// oldest line in stock, the one the next exit takes from; with none left, into a line of its
// own, dated as the exit, under the exit's id.
void giveBack(QJsonObject &lists, const QJsonObject &exit, double quantity)
{
    const QString article = exit[QStringLiteral("article")].toString();
    QJsonArray lines = lists.value(QStringLiteral("enstock")).toArray();
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines.at(i)[QStringLiteral("article")].toString() == article) {
            lines.replace(i, holding(lines.at(i).toObject(), quantityOf(lines.at(i)) + quantity));
            lists.insert(QStringLiteral("enstock"), lines);
            return;
        }
    QJsonObject line = exit;
    line.insert(QStringLiteral("mouvement"), QStringLiteral("ENTREE"));
    line.insert(QStringLiteral("motif"), QString());
    lines.prepend(holding(line, quantity));
    lists.insert(QStringLiteral("enstock"), lines);
}

} // namespace

// A line of the stock lists. A new line goes first in the list of its movement; a line saved
// under its id again is corrected in place. A move (`id_article` names the line moved) takes its
// own quantity out of the line into the other list, first there under the id sent: the rest
// stays in the line where it was, which leaves its list only when all of it moved. The lines in
// stock hold what the article has: a new exit or scrapping takes its quantity out of them
// (takeOut), and is refused beyond what they hold; a line is moved no further than it holds. An
// exit shows "4/18": four of the eighteen the article had.
Reply DemoStock::stockMovement(const Request &request)
{
    static const QHash<QString, QString> listOf { { QStringLiteral("ENTREE"), QStringLiteral("enstock") },
        { QStringLiteral("SORTIE"), QStringLiteral("sorties") },
        { QStringLiteral("REBUT"), QStringLiteral("rebut") } };
    const QString movement = request.field(QStringLiteral("mvt"));
    const QString article = request.field(QStringLiteral("article")).trimmed();
    const QString quantityText = request.field(QStringLiteral("qte")).trimmed();
    const double quantity = quantityText.toDouble();
    const QString dateText = request.field(QStringLiteral("date"));
    const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    QString id = request.field(QStringLiteral("id")).trimmed();
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,7}([.,][0-9]{1,3})?$"));
    if (!listOf.contains(movement))
        return refusal(QStringLiteral("Mouvement inconnu : « %1 » n'est ni ENTREE, ni SORTIE, ni REBUT.").arg(movement));
    if (!date.isValid())
        return refusal(QStringLiteral("Date incorrecte : « %1 » n'est pas un jour (aaaa-mm-jj).").arg(dateText));
    if (article.isEmpty())
        return refusal(QStringLiteral("Article incorrect : le nom de l'article est vide."));
    if (id.isEmpty())
        return refusal(QStringLiteral("Article incorrect : la ligne n'a pas d'identifiant."));
    if (!number.match(quantityText).hasMatch() || quantity <= 0)
        return refusal(
            QStringLiteral("Quantité incorrecte : « %1 » n'est pas un nombre plus grand que 0.").arg(quantityText));

    QJsonObject reply = QJsonDocument::fromJson(m_replies[QStringLiteral("liste_articles")].own).object();
    QJsonObject lists = reply.value(QStringLiteral("message")).toObject();
    const auto find = [&lists](const QString &lineId, QString &list, qsizetype &at) {
        for (const QString &name : stockLists()) {
            const QJsonArray lines = lists.value(name).toArray();
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (lines.at(i)[QStringLiteral("id")].toString() == lineId) {
                    list = name;
                    at = i;
                    return;
                }
        }
    };
    const QString to = listOf.value(movement);
    const bool moving = request.fields.contains(
        { QStringLiteral("id_article"), request.field(QStringLiteral("id_article")) });
    const QString moved = request.field(QStringLiteral("id_article"));
    QString from;
    qsizetype at = -1;
    find(moving ? moved : id, from, at);
    if (moving && at < 0)
        return refusal(QStringLiteral("Ligne de stock introuvable : aucune ligne n'a l'identifiant « %1 ».").arg(moved));
    const QJsonObject source = at >= 0 ? lists.value(from).toArray().at(at).toObject() : QJsonObject();
    const double held = at >= 0 ? quantityOf(source) : 0;
    const bool inPlace = at >= 0 && from == to;
    if (moving && !inPlace && quantity > held)
        return refusal(QStringLiteral("Quantité supérieure à celle de la ligne déplacée (%1).").arg(numberText(held)));
    if (moving && source[QStringLiteral("article")].toString() != article)
        return refusal(QStringLiteral("Article incorrect : la ligne déplacée est celle de « %1 ».")
                           .arg(source[QStringLiteral("article")].toString()));

    // What the article has in stock before this movement, which an exit is measured against (a
    // corrected exit against what there was before it).
    const QString fromArticle = at >= 0 ? source[QStringLiteral("article")].toString() : article;
    const bool leaving = to != QLatin1String("enstock");
    double available = stockOf(lists, article);
    if (inPlace && leaving && fromArticle == article)
        available += held;
    if (leaving && (at < 0 || from == QLatin1String("enstock") || inPlace) && quantity > available)
        return refusal(
            QStringLiteral("Quantité supérieure au stock de l'article (%1).").arg(numberText(available)));

    int last = 0;
    for (const QString &list : stockLists())
        for (const QJsonValue &line : lists.value(list).toArray())
            last = std::max(last, line[QStringLiteral("n")].toString().toInt());
    const bool whole = !moving || inPlace || quantity >= held;
    QString n = at >= 0 && whole ? source[QStringLiteral("n")].toString() : QString();
    if (n.isEmpty())
        n = QString::number(last + 1);
    // What moves needs an id of its own when an earlier part of the line took the one sent.
    if (moving && !inPlace) {
        QString taken;
        qsizetype where = -1;
        for (int k = 2; find(id, taken, where), where >= 0; ++k) {
            id = request.field(QStringLiteral("id")).trimmed() + QLatin1Char('-') + QString::number(k);
            where = -1;
        }
    }

    const QString motif = request.field(QStringLiteral("motif")).trimmed();
    const QString description = request.field(QStringLiteral("descript_ou_observation")).trimmed();
    const QString shown = leaving ? quantityText + QLatin1Char('/') + numberText(available) : quantityText;
    const QString said = leaving ? QStringList({ motif, description })
                                       .filter(QRegularExpression(QStringLiteral(".")))
                                       .join(QStringLiteral(" — "))
                                 : description;
    const QJsonObject line { { QStringLiteral("id"), id }, { QStringLiteral("n"), n },
        { QStringLiteral("date"), frenchDate(date) }, { QStringLiteral("mouvement"), movement },
        { QStringLiteral("article"), article }, { QStringLiteral("quantite"), shown },
        { QStringLiteral("motif"), motif }, { QStringLiteral("description"), description },
        { QStringLiteral("html"), stockRow(frenchDate(date), article, shown, said) } };
    if (inPlace) {
        QJsonArray lines = lists.value(to).toArray();
        lines.replace(at, line);
        lists.insert(to, lines);
    } else {
        if (at >= 0) {
            QJsonArray lines = lists.value(from).toArray();
            if (whole) {
                lines.removeAt(at);
            } else {
                // The rest stays: its quantity is what remains, on the "4/9" form for what left.
                QJsonObject rest = source;
                const QString before = source[QStringLiteral("quantite")].toString();
                const QString remains = numberText(held - quantity)
                    + (before.contains(u'/') ? QLatin1Char('/') + before.section(u'/', 1) : QString());
                rest.insert(QStringLiteral("quantite"), remains);
                const QString restSaid = from == QLatin1String("enstock")
                    ? rest[QStringLiteral("description")].toString()
                    : QStringList({ rest[QStringLiteral("motif")].toString(), rest[QStringLiteral("description")].toString() })
                          .filter(QRegularExpression(QStringLiteral(".")))
                          .join(QStringLiteral(" — "));
                rest.insert(QStringLiteral("html"),
                    stockRow(rest[QStringLiteral("date")].toString(), rest[QStringLiteral("article")].toString(),
                        remains, restSaid));
                lines.replace(at, rest);
            }
            lists.insert(from, lines);
        }
        QJsonArray lines = lists.value(to).toArray();
        lines.prepend(line);
        lists.insert(to, lines);
    }
    // An exit that names no line in stock takes its quantity out of the article's lines there; a
    // corrected one takes or gives back the difference.
    if (leaving && at < 0) {
        takeOut(lists, article, quantity);
    } else if (leaving && inPlace) {
        if (fromArticle != article) {
            giveBack(lists, source, held);
            takeOut(lists, article, quantity);
        } else if (quantity > held) {
            takeOut(lists, article, quantity - held);
        } else if (quantity < held) {
            giveBack(lists, source, held - quantity);
        }
    }
    reply.insert(QStringLiteral("message"), lists);
    m_replies[QStringLiteral("liste_articles")].own = compact(reply);
    return m_replies.done(QStringLiteral("enrArticle"));
}

// A line deleted from its list: what it held in stock is no more; an exit or a scrapping deleted
// never happened, and what it took goes back to stock.
Reply DemoStock::stockDeleted(const Request &request)
{
    const QJsonObject params
        = QJsonDocument::fromJson(request.field(QStringLiteral("params")).toUtf8()).object();
    const QString id = params.value(QStringLiteral("id_article")).toString();
    QJsonObject reply = QJsonDocument::fromJson(m_replies[QStringLiteral("liste_articles")].own).object();
    QJsonObject lists = reply.value(QStringLiteral("message")).toObject();
    for (const QString &list : stockLists()) {
        QJsonArray lines = lists.value(list).toArray();
        if (const QJsonObject line = takeRow(lines, QStringLiteral("id"), id); !line.isEmpty()) {
            lists.insert(list, lines);
            if (list != QLatin1String("enstock"))
                giveBack(lists, line, quantityOf(line));
            reply.insert(QStringLiteral("message"), lists);
            m_replies[QStringLiteral("liste_articles")].own = compact(reply);
            return m_replies.done(QStringLiteral("supprArticle"));
        }
    }
    return refusal(QStringLiteral("Ligne de stock introuvable : aucune ligne n'a l'identifiant « %1 ».").arg(id));
}

} // namespace fake
