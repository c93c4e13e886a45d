#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Hands documents to the desktop's handler for their type. Executable and script types are
// never handed over, and a document is opened only once it is completely on disk.
namespace openlocal {

// What actually asks the desktop; tests put a recorder in its place.
using Handler = std::function<bool(const QUrl &)>;
void setHandler(Handler handler);

// Whether a file's type is one that runs code when opened (exe, bat, sh, desktop…).
bool isRefusedType(const QString &path);

// Opens a local file; false when its type is refused or the desktop could not open it.
bool openFile(const QString &path);

// Opens an http or https URL, or a local file given by path or file: URL; false for any
// other scheme and for refused types.
bool openUrl(const QString &text);

} // namespace openlocal
