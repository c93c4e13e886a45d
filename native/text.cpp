/*
 * Formats amounts and marks, edits short texts and tests typed filters against them. The functions
 * work from their arguments alone, with no shared state or call order. The blanks groupThousands
 * inserts are the ones withoutSpaces takes out again for toInt, and containsOrAll adds the empty
 * filter to contains.
 */
#include "text.h"

#include <QJsonObject>

#include <algorithm>

namespace text {

QString groupThousands(const QString &nombre)
{
    if (nombre.isEmpty() || nombre == u"0")
        return nombre;
    QString digits = nombre;
    // Group blanks of any kind go, so a figure grouped by a French locale regroups cleanly.
    digits.remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F));
    // Commas and points count as grouping marks, so the amount must be whole: "12.50" would give
    // "1 250".
    digits.remove(u',').remove(u'.');
    digits = digits.simplified();
    if (digits.startsWith(u'0'))
        digits.remove(0, 1);
    // The sign stays against its figure: "-150 000", never "- 150 000".
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    if (digits.size() >= 4) {
        // Going from the right keeps the remaining positions valid: "1500000" is cut at 4, then at
        // 1. Stopping before 0 spares "150000" a leading blank.
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, u' ');
    }
    return negative ? u'-' + digits : digits;
}

QString withoutSpaces(const QString &nombre)
{
    return QString(nombre).remove(u' ');
}

int toInt(const QString &nombre)
{
    bool ok = false;
    const int value = withoutSpaces(nombre).toInt(&ok, 10);
    return ok ? value : 0;
}

QString twoDecimals(double v)
{
    const QString fixed = QString::number(v, 'f', 3); // locale-free, always a point
    const qsizetype point = fixed.indexOf(u'.');
    // The text is already rounded to three decimals, so 1.9996 gives "2.00"; "inf" and "nan" have
    // no point and pass whole.
    return point < 0 ? fixed : fixed.left(point + 3);
}

QString firstLetterUpper(const QString &texte)
{
    if (texte.isEmpty())
        return texte;
    QString result = texte;
    result[0] = result.at(0).toUpper();
    return result;
}

bool hasLetter(const QString &c)
{
    return std::any_of(c.begin(), c.end(),
        [](QChar ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); });
}

QString replaceIn(const QString &origine, const QJsonArray &datas)
{
    QString result = origine;
    for (const QJsonValue &entry : datas) {
        const QJsonObject pair = entry.toObject();
        // Each pair works on what the earlier ones left, and a missing "new" deletes the matches.
        const QString before = pair.value(u"old").toString();
        // An empty "old" would insert "new" between every two characters.
        if (!before.isEmpty())
            result.replace(before, pair.value(u"new").toString());
    }
    return result;
}

bool startsWith(const QString &saisie, const QString &texte)
{
    if (saisie.isEmpty())
        return true;
    return !texte.isEmpty() && texte.startsWith(saisie, Qt::CaseInsensitive);
}

bool contains(const QString &saisie, const QString &texte)
{
    return !saisie.isEmpty() && !texte.isEmpty() && texte.contains(saisie, Qt::CaseInsensitive);
}

bool containsOrAll(const QString &saisie, const QString &texte)
{
    return saisie.isEmpty() || contains(saisie, texte);
}

} // namespace text
