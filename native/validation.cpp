/*
 * Checks typed form values by the name of the check: isOK picks the test for the action, and
 * result turns its outcome into the message and flag pair.
 */
#include "validation.h"

#include "dates.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace validation {
namespace {

const QString dateMessage = QStringLiteral("Date incorrecte");
const QString requiredMessage = QStringLiteral("Champs obligatoire");

bool isDay(const QString &text)
{
    return dates::read(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

// Read as a day and a time of day apart, so that the local clock's daylight-saving gaps never
// make a typed value invalid.
bool isDayAndTime(const QString &text)
{
    // "2025-03-09 02:30" has its day in characters 0 to 9, the space at 10 and the time from 11.
    // The size is tested first, so at(10) stays in range.
    return text.size() == 16 && text.at(10) == u' ' && isDay(text.left(10))
        && dates::isValidTime(text.mid(11));
}

QJsonDocument json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8());
}

QJsonArray result(bool passes, const QString &message)
{
    return passes ? QJsonArray { QString(), 0 } : QJsonArray { message, 1 };
}

} // namespace

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QJsonArray isOK(const QString &fieldValue, const QString &action)
{
    if (action == u"dateIsValid")
        return result(isDay(fieldValue), dateMessage);
    if (action == u"datetimeIsValid")
        return result(isDayAndTime(fieldValue), dateMessage);
    if (action == u"isEmpty")
        return result(!isBlank(fieldValue), requiredMessage);
    // Text that is not a JSON array gives an empty array here, so malformed input fails just as
    // "[]" does.
    if (action == u"isEmptyArray")
        return result(!json(fieldValue).array().isEmpty(), requiredMessage);
    if (action == u"isEmptyJson")
        return result(!json(fieldValue).object().isEmpty(), requiredMessage);
    return result(false, requiredMessage);
}

} // namespace validation
