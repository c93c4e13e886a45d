#include "startup.h"

#include "backend.h"
#include "sortfilterproxymodel.h"
#include "tlsdefaults.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <QtQml/qqml.h>

#include <memory>
#include <thread>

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

// Where fontconfig serves the fonts, the probe's application object, when it goes, loads the
// whole font configuration only to release it, and the real one loads it all again. A
// reference taken here stands for the one the probe releases, so one load serves both; the
// real application object releases it in the end. The load (as long as the rest of the
// start-up before the page is made) runs on a thread of its own while the probe starts, and
// ends before the probe goes.
void loadFontConfiguration()
{
#if QUORVIN_HAS_FONTCONFIG
    FcConfigReference(nullptr);
#endif
}

} // namespace

void applyScaleFactor(int &argc, char **argv)
{
    int width = 0;
    BackgroundTask fonts(loadFontConfiguration);
    {
        QApplication probe(argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            width = screen->geometry().width();
        fonts.wait();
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

void preloadIconFont(QQmlEngine &engine)
{
    QQmlComponent loader(&engine);
    loader.setData("import QtQuick\nFontLoader { source: \"qrc:/QVECOLE/webfont-6.4.0/fa-solid-900.ttf\" }", QUrl());
    delete loader.create();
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
    return installed;
}

int run(int &argc, char **argv, const QUrl &mainDocument, const std::function<void(QObject *)> &loaded)
{
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvin"));
    QCoreApplication::setOrganizationName(QStringLiteral("BRELMONDIA"));
    QCoreApplication::setApplicationVersion(QStringLiteral("6.0.1000"));

    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QStringLiteral("BRELMONDIA"), QStringLiteral("Quorvin"));
    resetUpdateState(settings);

    QApplication app(argc, argv);
    // The font database fills from the font configuration while the translations, the types
    // and the engine are set up; the icon font's loading below waits for it (the database's
    // functions are thread-safe).
    BackgroundTask fontDatabase([] { QFontDatabase::families(); });
    installQtTranslations(app);
    registerNativeTypes();

    int code = 0;
    {
        QQmlApplicationEngine engine;
        QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app,
            [mainDocument](QObject *object, const QUrl &url) {
                if (!object && url == mainDocument)
                    QCoreApplication::exit(-1);
            },
            Qt::QueuedConnection);
        // The loader thread resolves the main document's imports and documents (the
        // controls' type registration above all) while this one loads the icon font; the load
        // below then waits for what is left, if anything.
        QQmlComponent early(&engine, mainDocument, QQmlComponent::Asynchronous);
        preloadIconFont(engine);
        fontDatabase.wait();
        engine.load(mainDocument);
        QObject *root = engine.rootObjects().value(0);
        completeTlsAfterFirstFrame(root);
        if (loaded && root)
            loaded(root);
        code = app.exec();
    }
    return code;
}

} // namespace startup
