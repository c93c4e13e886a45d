#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;

// Reading JSON texts and searching the lists screens keep (script arrays of texts or of
// row objects). A list element is compared by its text, or by the text of its member
// `property` when one is named; a number, a boolean or an object has no text.
namespace jsonsearch {

// The object or array of a JSON text; empty when the text holds the other kind or no JSON.
QJsonObject parseObject(const QByteArray &bytes);
QJsonArray parseArray(const QByteArray &bytes);
// An object's keys, in ascending order.
QStringList keys(const QJsonObject &object);

// A value handed over by a document (script array, list, JSON array) as a JSON array; anything
// that is not a list reads as an empty one.
QJsonArray asArray(const QVariant &list);
QJsonObject asObject(const QVariant &object);

// Index of the first element whose text is v (whole, case-sensitive), or -1.
int findString(const QString &v, const QJsonArray &list, const QString &property = QString());
// Index of the first element whose whole number equals v read as a whole number, or -1.
int findInt(const QString &v, const QJsonArray &list, const QString &property = QString());
// Index of the first plain value whose text (numbers in decimal) is v, or -1.
int findText(const QString &v, const QVariantList &values);

// Suggestions: at most this many, in list order, the whole elements when a property is named.
inline constexpr int maxSuggestions = 9;
// Elements whose text begins with v, ignoring case.
QJsonArray findStringArray(const QString &v, const QJsonArray &list, const QString &property = QString());
// Elements whose text contains v, ignoring case.
QJsonArray arrayContainsString(const QString &v, const QJsonArray &list, const QString &property = QString());

// Whether some element's text is str1.
bool stringComparaison(const QString &str1, const QJsonArray &list);
// Whether i1 stands in the relation "=", ">", "<", ">=" or "<=" with some element's number.
bool intComparaison(int i1, const QJsonArray &list, const QString &operateur);

// Appends one row per object at the end of an item model, each role set from the member of
// the role's name (missing members give no value). Returns the number of rows added.
int appendObjects(QAbstractItemModel *model, const QJsonArray &objects);

} // namespace jsonsearch
