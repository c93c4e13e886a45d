#include "startup.h"

#include "backend.h"
#include "network.h"
#include "sortfilterproxymodel.h"
#include "tlsdefaults.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTranslator>
#include <QtQml/qqml.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#if QUORVIN_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace startup {

std::optional<QByteArray> scaleFactorFor(int width)
{
    if (width <= 0 || width >= 1920)
        return std::nullopt;
    // QByteArray::number ignores the locale, so the separator is always a point.
    return QByteArray::number(double(width) / 1920.0 + 0.2, 'f', 6);
}

namespace {

// A piece of start-up on a thread of its own; wait() (or the end of its scope) joins it.
class BackgroundTask
{
public:
    explicit BackgroundTask(std::function<void()> work)
        : thread(std::move(work))
    {
    }
    ~BackgroundTask() { wait(); }
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }

private:
    std::thread thread;
};

#if QUORVIN_HAS_FONTCONFIG
// The font configuration (parsing it takes about as long as the rest of the start-up before
// the page is made) loads on a thread of its own from the start of the process, and becomes
// the current one when the real application first needs fonts: nothing waits for it before.
class FontConfigurationLoad
{
public:
    ~FontConfigurationLoad()
    {
        join();
        if (loaded)
            FcConfigDestroy(loaded);
    }
    void start()
    {
        if (!thread.joinable() && !loaded)
            thread = std::thread([this] { loaded = FcInitLoadConfigAndFonts(); });
    }
    // Makes the loaded configuration the current one, once loaded; nothing when none was
    // started (the application then loads its own when it needs it).
    void adopt()
    {
        join();
        if (FcConfig *configuration = std::exchange(loaded, nullptr)) {
            FcConfigSetCurrent(configuration); // takes a reference of its own
            FcConfigDestroy(configuration);
        }
    }

private:
    void join()
    {
        if (thread.joinable())
            thread.join();
    }

    std::thread thread;
    FcConfig *loaded = nullptr;
};

FontConfigurationLoad fontConfiguration;
#endif

void startLoadingFontConfiguration()
{
#if QUORVIN_HAS_FONTCONFIG
    fontConfiguration.start();
#endif
}

void adoptFontConfiguration()
{
#if QUORVIN_HAS_FONTCONFIG
    fontConfiguration.adopt();
#endif
}

// The probe's application object, when it goes, releases the current font configuration,
// and loads the whole of it first when there is none. An empty one stands in for it, so the
// probe goes at once and the real configuration goes on loading on its thread (or, when none
// was started, loads when the real application first needs fonts).
void standInFontConfigurationForTheProbe()
{
#if QUORVIN_HAS_FONTCONFIG
    if (FcConfig *empty = FcConfigCreate()) {
        FcConfigSetCurrent(empty);
        FcConfigDestroy(empty);
    }
#endif
}

// The plugins of the modules that the first page's controls import, in the order the loader
// thread asks for them. Opening them (reading, mapping and relocating the libraries) on a
// thread of its own while the application objects and the engine are made leaves the loader
// thread only their types to register.
const char *const modulesOfTheFirstPage[] = {
    "QtQml.WorkerScript",
    "QtQuick.Controls.Fusion",
    "QtQuick.Controls.Basic",
    "QtQuick.Templates",
    "QtQuick.Controls.impl",
    "QtQuick.Controls.Fusion.impl",
    "QtQuick.Window",
};

// The plugin names that a module's qmldir lists (an optional plugin included).
QStringList pluginsOf(const QString &moduleFolder)
{
    QFile qmldir(moduleFolder + QStringLiteral("/qmldir"));
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList plugins;
    while (!qmldir.atEnd()) {
        QStringList words = QString::fromUtf8(qmldir.readLine()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && words.constFirst() == QLatin1String("optional"))
            words.removeFirst();
        if (words.size() >= 2 && words.at(0) == QLatin1String("plugin"))
            plugins.append(words.at(1).trimmed());
    }
    return plugins;
}

void openPluginsOfTheFirstPage(const QString &imports)
{
    for (const char *module : modulesOfTheFirstPage) {
        const QString folder = imports + QLatin1Char('/') + QString::fromLatin1(module).replace(QLatin1Char('.'), QLatin1Char('/'));
        for (const QString &plugin : pluginsOf(folder)) {
            // Stays open: the engine's own loading of the plugin then finds it there.
            QLibrary library(folder + QLatin1Char('/') + plugin);
            library.load();
        }
    }
}

// Joined at the latest when the process ends.
struct PluginOpening
{
    ~PluginOpening()
    {
        if (thread.joinable())
            thread.join();
    }
    std::thread thread;
} pluginOpening;

} // namespace

void startEarlyLoads()
{
    // Qt takes the first thread that makes one of its objects for the program's main thread, and
    // the plugins' thread makes some (QLibrary): this thread makes itself known to Qt first, or
    // whenever that thread ran ahead the application would be "not created in the main() thread".
    QThread::currentThread();
    startLoadingFontConfiguration();
    if (!pluginOpening.thread.joinable())
        pluginOpening.thread = std::thread(openPluginsOfTheFirstPage, QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
}

void applyScaleFactor(int &argc, char **argv)
{
    int width = 0;
    {
        QApplication probe(argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            width = screen->geometry().width();
        standInFontConfigurationForTheProbe();
    }
    if (const auto factor = scaleFactorFor(width))
        qputenv("QT_SCALE_FACTOR", *factor);
}

void resetUpdateState(QSettings &settings)
{
    // Usually both are already empty, and a rewrite would only wait for the disk.
    const auto vide = [&settings](const QString &cle) {
        return settings.contains(cle) && settings.value(cle).toString().isEmpty();
    };
    if (vide(QStringLiteral("uri")) && vide(QStringLiteral("updateversion")))
        return;
    settings.setValue(QStringLiteral("uri"), QString());
    settings.setValue(QStringLiteral("updateversion"), QString());
    settings.sync();
}

void registerNativeTypes()
{
    qmlRegisterType<Backend>("APP", 1, 0, "Backend");
    qmlRegisterType<SortFilterProxyModel>("TABLEAU", 1, 0, "SortFilterProxyModel");
}

QString preloadIconFont(QQmlEngine &engine)
{
    QQmlComponent loader(&engine);
    loader.setData("import QtQuick\nFontLoader { source: \"qrc:/QVECOLE/webfont-6.4.0/fa-solid-900.ttf\" }", QUrl());
    const std::unique_ptr<QObject> fontLoader(loader.create());
    return fontLoader ? fontLoader->property("name").toString() : QString();
}

QList<QFont> fontsOfTheFirstPage(const QString &iconFamily)
{
    QList<QFont> fonts;
    const QFont application = QGuiApplication::font();
    fonts.append(application);
    for (int pixelSize : { 13, 14 }) {
        QFont sized = application;
        sized.setPixelSize(pixelSize);
        fonts.append(sized);
    }
    if (!iconFamily.isEmpty()) {
        for (int pixelSize : { 16, 20 }) {
            QFont icons(iconFamily);
            icons.setPixelSize(pixelSize);
            fonts.append(icons);
        }
    }
    return fonts;
}

void prepareFonts(const QList<QFont> &fonts)
{
    for (const QFont &font : fonts)
        QFontMetricsF(font).height();
}

void completeTlsAfterFirstFrame(QObject *root)
{
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        tls::ensureProcessDefaults();
        return;
    }
    // frameSwapped may come from the render thread; the defaults go in on this one, after the swap.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, &tls::ensureProcessDefaults,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

namespace {

// The engine may ask from its loader threads: the factory keeps no state.
class NetworkAccessFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override
    {
        auto *manager = new QNetworkAccessManager(parent);
        network::setUpAccess(*manager);
        return manager;
    }
};

} // namespace

void installNetworkAccess(QQmlEngine &engine)
{
    static NetworkAccessFactory factory; // outlives every engine
    engine.setNetworkAccessManagerFactory(&factory);
}

void useFrenchLocale()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

namespace {

// The words of the file dialog Qt Quick draws (our DialogueFichier) that Qt's French catalogues
// lack: its documents' qsTr() texts, under their document's name.
class FileDialogWords : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "FileDialog") != 0)
            return {};
        if (qstrcmp(sourceText, "Filter") == 0)
            return QStringLiteral("Filtre");
        if (qstrcmp(sourceText, "File name") == 0)
            return QStringLiteral("Nom du fichier");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

int installQtTranslations(QCoreApplication &app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    int installed = 0;
    for (const char *catalogue : { "qtbase", "qtdeclarative", "qtmultimedia" }) {
        auto *translator = new QTranslator(&app);
        if (translator->load(QLatin1String(catalogue) + QStringLiteral("_fr"), folder)
            && QCoreApplication::installTranslator(translator))
            ++installed;
        else
            delete translator;
    }
    QCoreApplication::installTranslator(new FileDialogWords(&app));
    return installed;
}

namespace {

// Makes, here and now, whatever the engine is still making asynchronously (a page or an input
// asked for just before the window went), and whatever that making asks for in turn. Dropped
// half-way when the window and the engine go, a creation stays counted by the engine, which
// names the count at its end, and its objects' handlers run after their objects went, on
// parts that were never made.
void finishCreations(QQmlEngine &engine)
{
    QQmlIncubationController finisher;
    QQmlIncubationController *const previous = engine.incubationController();
    engine.setIncubationController(&finisher);
    std::atomic<bool> untilDone { true };
    finisher.incubateWhile(&untilDone);
    engine.setIncubationController(previous);
}

// Finishes the engine's creations when its window is about to go: a deferred delete (QML's
// destroy() too) is seen here before anything of the window goes, while its items and their
// scene are whole.
class WindowEnd : public QObject
{
public:
    explicit WindowEnd(QQuickWindow &window)
        : QObject(&window)
        , window(&window)
        , engine(qmlEngine(&window))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::DeferredDelete && engine)
            finishCreations(*engine);
        return false;
    }

private:
    QQuickWindow *const window;
    const QPointer<QQmlEngine> engine;
};

} // namespace

void finishCreationsBeforeWindowGoes(QQuickWindow &window)
{
    new WindowEnd(window);
}

int run(int &argc, char **argv, const QUrl &mainDocument, const std::function<void(QObject *)> &loaded)
{
    // Before the loader thread below starts: the default locale is not to change under it.
    useFrenchLocale();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvin"));
    QCoreApplication::setOrganizationName(QStringLiteral("BRELMONDIA"));
    QCoreApplication::setApplicationVersion(QStringLiteral("6.0.1000"));

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("BRELMONDIA"), QStringLiteral("Quorvin"));
    resetUpdateState(settings);

    QApplication app(argc, argv);
    // The font database fills from the font configuration (once it is loaded) while the types
    // and the engine are set up; the icon font's loading below waits for it (the database's
    // functions are thread-safe). That loading would fill the database itself if it came
    // first, so it waits for the configuration to be current.
    std::promise<void> configurationCurrent;
    std::future<void> configurationIsCurrent = configurationCurrent.get_future();
    BackgroundTask fontDatabase([&configurationCurrent] {
        adoptFontConfiguration();
        configurationCurrent.set_value();
        QFontDatabase::families();
    });
    registerNativeTypes();

    int code = 0;
    {
        QQmlApplicationEngine engine;
        installNetworkAccess(engine);
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app,
            [mainDocument](QObject *object, const QUrl &url) {
                if (!object && url == mainDocument)
                    QCoreApplication::exit(-1);
            },
            Qt::QueuedConnection);
        // The loader thread resolves the main document's imports and documents (the
        // controls' type registration above all) while this one installs the translations,
        // loads the icon font and prepares the first page's fonts; the load below then waits
        // for what is left, if anything.
        QQmlComponent early(&engine, mainDocument, QQmlComponent::Asynchronous);
        installQtTranslations(app);
        configurationIsCurrent.wait();
        const QString iconFamily = preloadIconFont(engine);
        fontDatabase.wait();
        prepareFonts(fontsOfTheFirstPage(iconFamily));
        engine.load(mainDocument);
        QObject *root = engine.rootObjects().value(0);
        if (auto *window = qobject_cast<QQuickWindow *>(root))
            finishCreationsBeforeWindowGoes(*window);
        completeTlsAfterFirstFrame(root);
        if (loaded && root)
            loaded(root);
        code = app.exec();
        finishCreations(engine);
    }
    return code;
}

} // namespace startup
