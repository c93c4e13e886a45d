#pragma once

#include <QString>

// Filling texts and templates by literal, case-sensitive replacement. No escaping happens here:
// a caller that puts outside text into markup escapes it first.
namespace placeholders {

// Every `substr` in `in` replaced by `bystr`, then simplified (trimmed, inner runs of white
// space made one blank). When both hold " | ", they are lists cut there and their pieces are
// replaced pair by pair, in order. An empty piece to look for replaces nothing.
QString replace(const QString &substr, const QString &bystr, const QString &in);

} // namespace placeholders
