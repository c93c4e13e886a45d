#pragma once

#include "fakeserver.h"

#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// How the demo school's replies write what they hold, as scripts/demo-data.js writes them, for
// the demo server's roads that rewrite them.
namespace fake::demo {

inline const QByteArray addressToken = QByteArrayLiteral("{adresse_serveur}");

// The six fees of a pupil's recap: the recap's key, the label lists, payments and receipts
// give it, the label of its payments in the pupil's file, and whether those are numbered
// instalments.
struct Fee {
    QString key;
    QString label;
    QString line;
    bool instalments;
};
const QList<Fee> &fees();
const Fee *feeLabelled(const QString &label); // null for none of the six

QString grouped(qint64 n); // "150000" → "150 000", as the server groups amounts
qint64 amountOf(const QJsonValue &value); // an amount as replies hold it: a number or its digits
bool readAmount(const QString &text, qint64 &amount); // whole francs typed: digits only, within reason
QString twoDecimals(double value); // three decimals, then the third cut: "12.16"
QString numberText(double value); // a number as a script writes it: 6, 1.25
QString frenchDate(const QDate &date); // "dd/MM/yyyy"
QString timeAfter(const QString &start, int minutes); // "hh:mm" plus minutes

// The cell list a table row carries ("colonnes"), as the demo's replies write it; `span` adds
// each cell's span and lock, as most tables have them.
struct Cell {
    QString text;
    QString alignment;
};
QString cells(const QList<Cell> &list, bool span = true);
QStringList cellTexts(const QJsonObject &row); // the texts of a row's "colonnes"
QString jsonText(const QString &text); // a text as JSON.stringify writes it

QString markup(const QString &text); // text a user typed, inside markup the server composes
QString escapedCell(const QString &text); // text inside a printed table row of the stock list
QString safeName(const QString &name); // a file name sent by a user, made one harmless name

QString valueOf(const Request &request, const QString &name); // from the fields or the text parts
QByteArray compact(const QJsonObject &object);
// The row of `rows` whose `key` is `id`, taken out of them: what a deletion does before it
// rewrites its list. An empty object when no row has that id (the rows stay as they were).
QJsonObject takeRow(QJsonArray &rows, const QString &key, const QString &id);
Reply refusal(const QString &text); // the server's error envelope
// Refusals that say why: a day that is none, an amount that is no whole number of francs.
QString wrongDate(const QString &sent);
QString wrongAmount(const QString &what, const QString &sent);

} // namespace fake::demo
