/*
 * Cuts and rewrites texts without keeping any state: each function returns a new text, so calls
 * may come in any order. A missing marker, an index out of range or an unknown type gives a
 * shorter or empty text, not an error.
 */
#include "fieldtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace fieldtext {

QString substring(const QString &in, const QString &debut, const QString &fin)
{
    const qsizetype start = in.indexOf(debut);
    const qsizetype end = in.indexOf(fin);
    if (start < 0 && end < 0)
        return {};
    if (start < 0)
        return in.left(end);
    // Both markers are searched from the start of the text: in "]a[b]", "[" is at 2 and "]" at 0,
    // so the rest, "[b]", is returned.
    if (end < 0 || end < start)
        return in.mid(start);
    return in.mid(start, end - start);
}

QString splitAndReturnString(const QString &texte, const QString &separateur, int index)
{
    const QStringList parts = texte.split(separateur);
    return index >= 0 && index < parts.size() ? parts.at(index).simplified() : QString();
}

QString clearSpace(const QString &texte)
{
    QString out = texte;
    out.removeIf([](QChar c) { return c.isSpace(); });
    return out;
}

QString fontCapitalize(const QString &word)
{
    // Skipping empty parts guarantees that each word has a first character for at(0) below.
    QStringList words = word.toLower().split(u' ', Qt::SkipEmptyParts);
    for (QString &w : words)
        w[0] = w.at(0).toUpper();
    return words.join(u' ');
}

QString stringify(const QJsonValue &data, const QString &type)
{
    if (type == u"array")
        return QString::fromUtf8(QJsonDocument(data.toArray()).toJson(QJsonDocument::Compact));
    if (type == u"object")
        return QString::fromUtf8(QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact));
    return {};
}

} // namespace fieldtext
