#include "identifiers.h"

#include <QRandomGenerator>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>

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

namespace {

// The moments handed out, as runs of consecutive milliseconds (first, last): a burst of calls
// within one millisecond is a single run.
struct Given {
    std::mutex lock;
    std::map<qint64, qint64> runs;
};

Given &given()
{
    static Given g;
    return g;
}

// A caller wants the clock plus an int of milliseconds, so no call can ever want a moment
// further than this before one wanted now: runs ending before that are forgotten.
constexpr qint64 reach = qint64(std::numeric_limits<int>::max()) - std::numeric_limits<int>::min();

} // namespace

QDateTime uniqueMoment(const QDateTime &wanted)
{
    Given &g = given();
    const std::lock_guard<std::mutex> hold(g.lock);
    auto &runs = g.runs;
    const qint64 wantedMs = wanted.toMSecsSinceEpoch();
    if (wantedMs > std::numeric_limits<qint64>::min() + reach) {
        while (!runs.empty() && runs.begin()->second < wantedMs - reach)
            runs.erase(runs.begin());
    }

    auto next = runs.upper_bound(wantedMs);
    auto run = next == runs.begin() ? runs.end() : std::prev(next);
    qint64 givenMs = wantedMs;
    if (run != runs.end() && run->second >= wantedMs)
        givenMs = run->second + 1;
    if (run != runs.end() && run->second == givenMs - 1)
        run->second = givenMs;
    else
        run = runs.emplace_hint(next, givenMs, givenMs);
    // Runs never touch: one that now follows without a gap joins this one.
    if (next != runs.end() && next->first == givenMs + 1) {
        run->second = next->second;
        runs.erase(next);
    }
    return wanted.addMSecs(givenMs - wantedMs);
}

} // namespace identifiers
