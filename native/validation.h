#pragma once

#include <QJsonArray>
#include <QString>

// Checks of typed form values. A result is [message, flag]: ["", 0] when the value passes,
// [message, 1] when it fails.
namespace validation {

// A value that a required field may not keep: empty or only white space.
bool isBlank(const QString &text);

// The check named by `action`: "dateIsValid" (yyyy-MM-dd), "datetimeIsValid"
// (yyyy-MM-dd hh:mm), "isEmpty", "isEmptyArray" and "isEmptyJson" (JSON text of a non-empty
// array or object). Any other name never passes.
QJsonArray isOK(const QString &fieldValue, const QString &action);

} // namespace validation
