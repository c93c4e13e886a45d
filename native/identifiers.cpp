#include "identifiers.h"

#include <QRandomGenerator>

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

QString generate5Num(const QStringList &letters)
{
    return draw(letters, 5, int(letters.size()));
}

QString timestampId(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("ddhh-MMmm-yyss-zzz"));
}

} // namespace identifiers
