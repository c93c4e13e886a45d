#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The client names new records itself: a kind prefix chosen by the screen followed by these.
namespace identifiers {

// "A" to "Z" then "0" to "9".
const QStringList &alphabet();

// Three capital letters and a number below 99999 without leading zeros ("KQB4071").
QString generateNum(const QStringList &letters = alphabet());
// Five characters drawn from "A"–"Z" and "0"–"8".
QString generate5Num(const QStringList &letters = alphabet());
// The moment as "ddhh-MMmm-yyss-zzz" (18 characters).
QString timestampId(const QDateTime &moment);
// The wanted moment, or, when this process has handed that one out already, the first moment
// after it that it has not: identifiers made of moments asked for within one millisecond (two
// quick clicks, a loop) would otherwise name two records alike. Only a moment already given
// is moved: one asked for ahead of the clock leaves the moments of later calls where they are.
QDateTime uniqueMoment(const QDateTime &wanted);

} // namespace identifiers
