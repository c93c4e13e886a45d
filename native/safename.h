#pragma once

#include <QString>

// Names of files written from server or user text. Every such name goes through here, so a
// name can never climb out of its folder, nor carry what a file system or the desktop refuses.
namespace safename {

// Reduces a text to one file-name component: path separators, the reserved characters
// \ / : * ? " < > |, control and bidirectional-override characters are dropped; so are leading
// dots and blanks and trailing dots and blanks. A Windows device name (CON, NUL, COM1…) gets a
// leading "_". The result is cut to at most maxBytes of UTF-8, keeping a short extension.
// Empty when nothing usable is left (an empty text, ".", "..", only separators…).
QString component(const QString &text, int maxBytes = 120);

// The text after the last "/" or "\" (the whole text when there is none).
QString lastComponent(const QString &pathOrUrl);

// Whether a name is already a safe component as it stands. Deletions require it: a name is
// never rewritten into another file's name before that file is deleted.
bool isSafe(const QString &name);

// folder + "/" + component(name), or empty when the name reduces to nothing or the path would
// lead out of the folder (an existing link to elsewhere).
QString pathInside(const QString &folder, const QString &name);

} // namespace safename
