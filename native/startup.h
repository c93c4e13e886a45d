#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QCoreApplication;
class QObject;
class QQmlEngine;
class QQuickWindow;
class QSettings;

namespace startup {

// Value for QT_SCALE_FACTOR on a primary screen of this width, or nothing when the screen is
// wide enough (or unknown) and the variable must stay as the environment has it.
std::optional<QByteArray> scaleFactorFor(int width);

// Starts loading, on threads of their own, the font configuration and the plugins of the first
// page's controls: the program's start-up calls it first of all, and the real application
// object takes them over.
void startEarlyLoads();

// Reads the primary screen through a short-lived application object and sets QT_SCALE_FACTOR.
// Must run before the real application object exists. The program calls it, and so does the
// test runner that photographs the pages, so that the pictures show the program at its scale.
void applyScaleFactor(int &argc, char **argv);

// Forgets the downloaded update's state at every start; saved login data stays.
void resetUpdateState(QSettings &settings);

// Registers the native types under "APP" and "TABLEAU"; "QVECOLE" registers its own.
void registerNativeTypes();

// Puts the icon font in the font database before the main window is made: a font added while
// the window is being made has the window lay out every text again for its first frame. The
// window's own font loader then finds it loaded. Returns the icon font's family (empty when
// it could not be loaded).
QString preloadIconFont(QQmlEngine &engine);

// The fonts the login page draws its texts with: the application's font at its own size and
// at the sizes the page names (the fields' text, the button's label), the icon font at the
// sizes of the page's glyphs.
QList<QFont> fontsOfTheFirstPage(const QString &iconFamily);

// Has this thread match each font against the font configuration and open its face now. A
// thread does that the first time it lays out a text in a font (about 2 ms a font); done
// while the loader thread still registers the controls' types, it is no longer part of
// making the first page.
void prepareFonts(const QList<QFont> &fonts);

// Completes the process's TLS defaults once the main window has shown its first frame (at once
// when the root is no window): loading the TLS backend would otherwise hold the window back.
void completeTlsAfterFirstFrame(QObject *root);

// Gives the engine the program's network access (network::setUpAccess): the pictures and
// requests of the documents follow a redirect only within the same origin, as the program's
// own requests do. The program's start-up and the Qt Quick Test runner both call it.
void installNetworkAccess(QQmlEngine &engine);

// The program is French whatever the machine's language: Qt formats sizes, dates and numbers
// (in its own dialogs too) with the default locale, which this makes French. Called before
// anything is formatted or loaded: first thing in run(), and in the Qt Quick Test runner's
// set-up. QT_SCALE_FACTOR is written without the locale (a point, whatever the language).
void useFrenchLocale();

// Qt's own texts (the print and file dialogs, the controls' menus) in French, as every text
// of the program is; the catalogues come from Qt's translations folder. Returns how many
// catalogues were installed: none where the translations are not installed.
int installQtTranslations(QCoreApplication &app);

// From now on, whoever destroys the window through the event loop (QML's destroy(), a
// deleteLater) or ends the program, the window first has the engine finish what it is still
// making: no page, drawer or input of it is destroyed half made, with handlers running on
// parts never made. A plain C++ delete gives no moment before Qt's own destructors start;
// the program never deletes its window so.
void finishCreationsBeforeWindowGoes(QQuickWindow &window);

// Everything after the scale factor: style, identity, settings, types, engine, TLS, event
// loop, and, once the loop has ended, the rest of what the engine was still making. Returns the program's exit code (-1 when the main document cannot be created).
// `loaded`, when given, sees the root object before the event loop starts (the start-up
// benchmark watches its first frame).
int run(int &argc, char **argv, const QUrl &mainDocument, const std::function<void(QObject *)> &loaded = {});

} // namespace startup
