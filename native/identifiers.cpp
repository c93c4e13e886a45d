#include "identifiers.h"

#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <limits>

namespace identifiers {

const QStringList &alphabet()
{
    static const QStringList letters = [] {
        QStringList list;
        for (char c = 'A'; c <= 'Z'; ++c)
            list << QString(QChar(c));
        for (char c = '0'; c <= '9'; ++c)
            list << QString(QChar(c));
        return list;
    }();
    return letters;
}

namespace {

QString draw(const QStringList &letters, int count, int below)
{
    QString result;
    for (int i = 0; i < count; ++i)
        result += letters.at(QRandomGenerator::global()->bounded(below));
    return result;
}

} // namespace

QString generateNum(const QStringList &letters)
{
    return draw(letters, 3, std::min(26, int(letters.size())))
        + QString::number(QRandomGenerator::global()->bounded(99999));
}

// The last entry, "9", is never drawn: an establishment's identifier ends with five characters
// of "A"–"Z" and "0"–"8", and the server checks it that way.
QString generate5Num(const QStringList &letters)
{
    return draw(letters, 5, std::min(35, int(letters.size())));
}

QString timestampId(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("ddhh-MMmm-yyss-zzz"));
}

QDateTime uniqueMoment(const QDateTime &wanted)
{
    static std::atomic<qint64> last { std::numeric_limits<qint64>::min() };
    const qint64 wantedMs = wanted.toMSecsSinceEpoch();
    qint64 previous = last.load();
    qint64 given = 0;
    do {
        given = std::max(wantedMs, previous + 1);
    } while (!last.compare_exchange_weak(previous, given));
    return wanted.addMSecs(given - wantedMs);
}

} // namespace identifiers
