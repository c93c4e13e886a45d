#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>

class QSettings;

namespace startup {

// Value for QT_SCALE_FACTOR on a primary screen of this width, or nothing when the screen is
// wide enough (or unknown) and the variable must stay as the environment has it.
std::optional<QByteArray> scaleFactorFor(int width);

// Reads the primary screen through a short-lived application object and sets QT_SCALE_FACTOR.
// Must run before the real application object exists.
void applyScaleFactor(int &argc, char **argv);

// Forgets the downloaded update's state at every start; saved login data stays.
void resetUpdateState(QSettings &settings);

// Registers the native types under "APP" and "TABLEAU"; "QVECOLE" registers its own.
void registerNativeTypes();

// Everything after the scale factor: style, identity, settings, TLS, types, engine, event
// loop. Returns the program's exit code (-1 when the main document cannot be created).
int run(int &argc, char **argv, const QUrl &mainDocument);

} // namespace startup
