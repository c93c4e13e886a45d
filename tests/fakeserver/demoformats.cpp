#include "demoformats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTime>

namespace fake::demo {

const QList<Fee> &fees()
{
    static const QList<Fee> list {
        { QStringLiteral("inscription_reinscription"), QStringLiteral("INSCRIPTION / REINSCRIPTION"),
            QStringLiteral("FRAIS D'INSCRIPTION"), false },
        { QStringLiteral("scolarite"), QStringLiteral("SCOLARITE"), QStringLiteral("SCOLARITE"), true },
        { QStringLiteral("droit_dexamen"), QStringLiteral("DROIT D'EXAMEN"), QStringLiteral("DROIT D'EXAMEN"),
            false },
        { QStringLiteral("frais_annexes"), QStringLiteral("FRAIS ANNEXES"), QStringLiteral("FRAIS ANNEXES"),
            false },
        { QStringLiteral("cantine"), QStringLiteral("CANTINE"), QStringLiteral("CANTINE"), true },
        { QStringLiteral("transport"), QStringLiteral("TRANSPORT"), QStringLiteral("TRANSPORT"), true },
    };
    return list;
}
const Fee *feeLabelled(const QString &label)
{
    for (const Fee &fee : fees())
        if (fee.label == label)
            return &fee;
    return nullptr;
}

// "150000" → "150 000", as the server groups amounts.
QString grouped(qint64 n)
{
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u' ');
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

// An amount as the replies hold it: a number, or its digits as text.
qint64 amountOf(const QJsonValue &value)
{
    if (value.isDouble())
        return qRound64(value.toDouble());
    return value.toString().trimmed().toLongLong();
}

// An amount typed by a user: whole francs, digits only, within reason.
bool readAmount(const QString &text, qint64 &amount)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    if (!digits.match(text.trimmed()).hasMatch())
        return false;
    amount = text.trimmed().toLongLong();
    return amount <= 1000000000;
}

QString frenchDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// A text as JSON.stringify writes it.
QString jsonText(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString cells(const QList<Cell> &list, bool span)
{
    QStringList out;
    for (const Cell &cell : list)
        out << QStringLiteral("{\"colonne\":%1,\"alignment\":%2%3}")
                   .arg(jsonText(cell.text), jsonText(cell.alignment),
                       span ? QStringLiteral(",\"columnSpan\":1,\"modifiable\":false") : QString());
    return QLatin1Char('[') + out.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Text a user typed, inside markup the server composes.
QString markup(const QString &text)
{
    QString out = text;
    return out.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"));
}

// Text inside a table row the stock list prints, as the server escapes it.
QString escapedCell(const QString &text)
{
    QString out = markup(text);
    return out.replace(u'"', QLatin1String("&quot;")).replace(u'\'', QLatin1String("&#x27;"));
}

// A number as a script writes it: 6, 1.25.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// "hh:mm" plus minutes.
QString timeAfter(const QString &start, int minutes)
{
    const QTime time = QTime::fromString(start, QStringLiteral("hh:mm"));
    const int end = time.hour() * 60 + time.minute() + minutes;
    return QStringLiteral("%1:%2")
        .arg(end / 60, 2, 10, QLatin1Char('0'))
        .arg(end % 60, 2, 10, QLatin1Char('0'));
}

// The cells of a row's "colonnes", as texts.
QStringList cellTexts(const QJsonObject &row)
{
    QStringList texts;
    for (const QJsonValue &cell :
        QJsonDocument::fromJson(row.value(QStringLiteral("colonnes")).toString().toUtf8()).array())
        texts << cell[QStringLiteral("colonne")].toString();
    return texts;
}

// A file name sent by a user, made one harmless name: letters, digits, ".", "-" and "_".
QString safeName(const QString &name)
{
    QString out;
    for (const QChar c : name.section(u'/', -1).section(u'\\', -1))
        out += c.isLetterOrNumber() && c.unicode() < 128 || c == u'.' || c == u'-' || c == u'_' ? c
                                                                                                : QChar(u'_');
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    return out.left(80).isEmpty() ? QStringLiteral("document") : out.left(80);
}

// A request's value, from its URL-encoded fields or from its multipart parts.
QString valueOf(const Request &request, const QString &name)
{
    for (const auto &[key, value] : request.fields)
        if (key == name)
            return value;
    for (const Part &part : request.parts)
        if (part.name == name && !part.isFile())
            return QString::fromUtf8(part.body);
    return {};
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject takeRow(QJsonArray &rows, const QString &key, const QString &id)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows.at(i)[key].toString() == id)
            return rows.takeAt(i).toObject();
    return {};
}

Reply refusal(const QString &text)
{
    // A value quoted in the reason and sent empty reads « ».
    return Reply::errorEnvelope(QString(text).replace(QStringLiteral("«  »"), QStringLiteral("« »")));
}

// A figure with two decimals as the server writes them: three decimals, then the third cut.
QString twoDecimals(double value)
{
    const QString text = QString::number(value, 'f', 3);
    return text.left(text.indexOf(u'.') + 3);
}

QString wrongDate(const QString &sent)
{
    return QStringLiteral("Date incorrecte : « %1 » n'est pas un jour (aaaa-mm-jj).").arg(sent);
}

QString wrongAmount(const QString &what, const QString &sent)
{
    return QStringLiteral("%1 incorrect : « %2 » n'est pas un nombre entier de francs plus grand que 0.")
        .arg(what, sent);
}

} // namespace fake::demo
