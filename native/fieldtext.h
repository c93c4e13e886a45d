#pragma once

#include <QJsonValue>
#include <QString>

// Cutting and tidying the texts of forms and printed pages.
namespace fieldtext {

// From the first `debut` (included) to the first `fin` (excluded); to the end when `fin` is
// missing or comes first; from the start when `debut` is missing; empty when both are.
QString substring(const QString &in, const QString &debut, const QString &fin);

// Part number `index` (from 0) of `texte` cut at `separateur`, simplified; empty when there is
// no such part.
QString splitAndReturnString(const QString &texte, const QString &separateur, int index);

// `texte` without any white space ("1 500 000" -> "1500000").
QString clearSpace(const QString &texte);

// Every word in lower case with a capital first letter, one blank between words:
// "jean  PAUL" -> "Jean Paul".
QString fontCapitalize(const QString &word);

// Compact JSON text of `data` as an "array" or an "object" (a value of the other kind counts
// as an empty one); the empty text for any other type.
QString stringify(const QJsonValue &data, const QString &type);

} // namespace fieldtext
