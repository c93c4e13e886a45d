#pragma once

#include <QString>

// Names of files written from server or user text. The text is reduced to one name inside
// the intended folder, so it can neither climb out of it nor pass for something else.
namespace safename {

// One file-name component: path separators, reserved, control and direction characters and
// leading dots dropped, Windows device names defused, at most 200 UTF-8 bytes (the type
// kept). The empty text when nothing usable is left.
QString component(const QString &text);

// folder, "/" and component(name), or the empty text when there is no usable name or the
// resulting path (links followed) would lie outside folder.
QString pathInside(const QString &folder, const QString &name);

} // namespace safename
