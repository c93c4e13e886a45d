#pragma once

#include <QJsonArray>
#include <QString>

// Amounts, marks and small text tests shared by Backend and Field. Locale-free: amounts are
// whole francs grouped by plain spaces, decimals are written with a point.
namespace text {

// Amounts.
QString groupThousands(const QString &nombre); // "1500000" -> "1 500 000", "-150000" -> "-150 000"
QString withoutSpaces(const QString &nombre); // removes every U+0020
int toInt(const QString &nombre); // spaces removed, base 10, 0 unless a 32-bit whole number
QString twoDecimals(double v); // "12.50"; the third decimal cut, not rounded

// Texts.
QString firstLetterUpper(const QString &texte);
bool hasLetter(const QString &c); // at least one ASCII letter
QString replaceIn(const QString &origine, const QJsonArray &datas); // {"old", "new"} pairs in order

// JavaScript's \s (what trim() takes away): the white spaces and line terminators of
// ECMAScript. U+0085 is not one of them, though QChar::isSpace() says it is a space.
inline bool isScriptBlank(char16_t c)
{
    return c == 32 || (c >= 9 && c <= 13) || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a) || c == 0x2028
        || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000 || c == 0xfeff;
}

// Filters, case ignored. An empty typed text matches everything in startsWith and
// containsOrAll, nothing in contains; an empty searched text matches nothing.
bool startsWith(const QString &saisie, const QString &texte);
bool contains(const QString &saisie, const QString &texte);
bool containsOrAll(const QString &saisie, const QString &texte);

} // namespace text
