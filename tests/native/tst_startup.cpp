#include "startup.h"
#include "tlsdefaults.h"

#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <clocale>
#include "warnings.h"

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

class TestStartup : public QObject
{
    Q_OBJECT

private:
    int runWith(const QUrl &document, const std::function<void(QObject *)> &loaded = {})
    {
        int argc = 1;
        char name[] = "tst_startup";
        char *argv[] = {name, nullptr};
        return startup::run(argc, argv, document, loaded);
    }

    // As the program does (with its early loads), or as the test runner does (the probe alone).
    static void applyScaleFactor(bool earlyLoads = true)
    {
        int argc = 1;
        char name[] = "tst_startup";
        char *argv[] = {name, nullptr};
        if (earlyLoads)
            startup::startEarlyLoads();
        startup::applyScaleFactor(argc, argv);
    }

    // The fonts of the texts that show in the item's tree.
    static void collectShownFonts(QQuickItem *item, QList<QFont> &fonts)
    {
        if (!item->isVisible())
            return;
        const bool text = item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
        if (text && !item->property("text").toString().isEmpty())
            fonts.append(item->property("font").value<QFont>());
        for (QQuickItem *child : item->childItems())
            collectShownFonts(child, fonts);
    }

    // Whether a picture of the item's tree is still being read.
    static bool picturesLoading(QQuickItem *item)
    {
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2 /* Image.Loading */)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.cbegin(), children.cend(), picturesLoading);
    }

    // What Qt matches a font by (capitalization, underline and the like are drawn from the
    // same face).
    static bool sameFace(const QFont &a, const QFont &b)
    {
        return a.families() == b.families() && a.pixelSize() == b.pixelSize() && a.pointSizeF() == b.pointSizeF()
            && a.weight() == b.weight() && a.style() == b.style() && a.stretch() == b.stretch()
            && a.styleStrategy() == b.styleStrategy() && a.hintingPreference() == b.hintingPreference();
    }

    static QUrl dataFile(const char *name)
    {
        return QUrl::fromLocalFile(QStringLiteral(QUORVIN_TEST_DATA_DIR "/startup/") + QLatin1String(name));
    }

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void scaleFactor_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("1366") << 1366 << QByteArray("0.911458");
        QTest::newRow("1280") << 1280 << QByteArray("0.866667");
        QTest::newRow("1600") << 1600 << QByteArray("1.033333");
        QTest::newRow("1919") << 1919 << QByteArray("1.199479");
        QTest::newRow("1536") << 1536 << QByteArray("1.000000");
        QTest::newRow("1920 leaves it") << 1920 << QByteArray();
        QTest::newRow("2560 leaves it") << 2560 << QByteArray();
        QTest::newRow("unknown screen") << 0 << QByteArray();
    }

    void scaleFactor()
    {
        QFETCH(int, width);
        QFETCH(QByteArray, expected);
        const auto factor = startup::scaleFactorFor(width);
        QCOMPARE(factor.has_value(), !expected.isEmpty());
        if (factor)
            QCOMPARE(*factor, expected);
    }

    void scaleFactorUsesAPointUnderAFrenchLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const char *c = std::setlocale(LC_ALL, "fr_FR.UTF-8");
        const auto factor = startup::scaleFactorFor(1366);
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(previous);
        Q_UNUSED(c);
        QVERIFY(factor);
        QCOMPARE(*factor, QByteArray("0.911458"));
    }

    void scaleFactorComesFromThePrimaryScreen()
    {
        // The offscreen platform reports an 800-pixel-wide screen.
        qunsetenv("QT_SCALE_FACTOR");
        applyScaleFactor();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("0.616667"));
        qunsetenv("QT_SCALE_FACTOR");
    }

    void theApplicationAfterTheProbeFindsTheFonts_data()
    {
        QTest::addColumn<bool>("earlyLoads");
        QTest::newRow("the program: font configuration still loading") << true;
        QTest::newRow("the test runner: the probe alone") << false;
    }

    // The probe goes before the font configuration has loaded (or with none loading); the
    // application made after it still finds the system's fonts, and the icon font.
    void theApplicationAfterTheProbeFindsTheFonts()
    {
        QFETCH(bool, earlyLoads);
        qunsetenv("QT_SCALE_FACTOR");
        applyScaleFactor(earlyLoads);
        QCOMPARE(runWith(dataFile("fonts.qml")), 0);
        qunsetenv("QT_SCALE_FACTOR");
    }

    // Each text the login page shows in its first frame is drawn in one of the fonts start-up
    // prepares before making the page: a font missing from them is matched while the page is
    // being made instead.
    void theLoginPageShowsOnlyPreparedFonts()
    {
        QList<QFont> shown;
        QList<QFont> prepared;
        QString iconFamily;
        const int code = runWith(QUrl(QStringLiteral("qrc:/QVECOLE/Main.qml")), [&](QObject *root) {
            auto *window = qobject_cast<QQuickWindow *>(root);
            if (!window) {
                QCoreApplication::exit(3);
                return;
            }
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&, window] {
                if (const QObject *webfont = window->findChild<QObject *>(QStringLiteral("webfont")))
                    iconFamily = webfont->property("name").toString();
                collectShownFonts(window->contentItem(), shown);
                prepared = startup::fontsOfTheFirstPage(iconFamily);
                // The window starts reading its background once shown: ending while a picture
                // is being read would lose the reader's work in progress.
                auto *done = new QTimer(window);
                QObject::connect(done, &QTimer::timeout, window, [window] {
                    if (!picturesLoading(window->contentItem()))
                        QCoreApplication::exit(0);
                });
                done->start(10);
            }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        });
        QCOMPARE(code, 0);
        QVERIFY(!iconFamily.isEmpty());
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(), [&](const QFont &font) { return font.family() == iconFamily; }));
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(), [&](const QFont &font) { return font.family() != iconFamily; }));
        for (const QFont &font : std::as_const(shown)) {
            const bool isPrepared = std::any_of(prepared.cbegin(), prepared.cend(), [&](const QFont &face) { return sameFace(face, font); });
            QVERIFY2(isPrepared, qPrintable(font.toString()));
        }
    }

    void resetForgetsTheUpdateButKeepsSavedLogin()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            QSettings before(file, QSettings::IniFormat);
            before.setValue(QStringLiteral("uri"), QStringLiteral("/tmp/setup.exe"));
            before.setValue(QStringLiteral("updateversion"), QStringLiteral("6.0.2000"));
            before.setValue(QStringLiteral("Program/datas"), QStringLiteral("{\"code\":\"ECL1\"}"));
        }
        QSettings settings(file, QSettings::IniFormat);
        startup::resetUpdateState(settings);
        QSettings after(file, QSettings::IniFormat);
        QCOMPARE(after.value(QStringLiteral("uri")).toString(), QString());
        QCOMPARE(after.value(QStringLiteral("updateversion")).toString(), QString());
        QVERIFY(after.contains(QStringLiteral("uri")));
        QCOMPARE(after.value(QStringLiteral("Program/datas")).toString(), QStringLiteral("{\"code\":\"ECL1\"}"));
    }

    // An update state that is already empty is left as it is (a rewrite would drop the
    // comment); one key missing or set means a rewrite.
    void resetRewritesOnlyWhatIsNotEmpty_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("both empty") << QByteArray("; kept\n[General]\nupdateversion=\nuri=\n") << false;
        QTest::newRow("uri set") << QByteArray("; kept\n[General]\nupdateversion=\nuri=/tmp/a.exe\n") << true;
        QTest::newRow("version missing") << QByteArray("; kept\n[General]\nuri=\n") << true;
        QTest::newRow("no file") << QByteArray() << true;
    }

    void resetRewritesOnlyWhatIsNotEmpty()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        if (!contents.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        {
            QSettings settings(file, QSettings::IniFormat);
            startup::resetUpdateState(settings);
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll() != contents, rewritten);
        QSettings after(file, QSettings::IniFormat);
        QVERIFY(after.contains(QStringLiteral("uri")) && after.contains(QStringLiteral("updateversion")));
        QCOMPARE(after.value(QStringLiteral("uri")).toString(), QString());
        QCOMPARE(after.value(QStringLiteral("updateversion")).toString(), QString());
    }

    void runResetsTheUserStore()
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("BRELMONDIA"), QStringLiteral("Quorvin"));
        store.setValue(QStringLiteral("uri"), QStringLiteral("/tmp/old.exe"));
        store.setValue(QStringLiteral("Program/datas"), QStringLiteral("kept"));
        store.sync();
        QCOMPARE(runWith(dataFile("identity.qml")), 0);
        store.sync();
        QCOMPARE(store.value(QStringLiteral("uri")).toString(), QString());
        QCOMPARE(store.value(QStringLiteral("Program/datas")).toString(), QStringLiteral("kept"));
    }

    void runGivesIdentityStyleAndTypes()
    {
        QCOMPARE(runWith(dataFile("identity.qml")), 0);
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Fusion"));
    }

    void runVerifiesPeersByDefault()
    {
        // Read while the application runs: with it gone, Qt's TLS backend cannot load.
        QSslSocket::PeerVerifyMode mode = QSslSocket::VerifyNone;
        QCOMPARE(runWith(dataFile("identity.qml"), [&mode](QObject *) {
            mode = QSslConfiguration::defaultConfiguration().peerVerifyMode();
        }), 0);
        QCOMPARE(mode, QSslSocket::VerifyPeer);
    }

    // The documents' pictures and requests go through the engine's network access, set up as
    // the program's own: a redirect is followed only within the same origin.
    void runGivesTheEngineTheProgramsNetworkAccess()
    {
        QNetworkRequest::RedirectPolicy policy = QNetworkRequest::NoLessSafeRedirectPolicy;
        QCOMPARE(runWith(dataFile("identity.qml"), [&policy](QObject *root) {
            if (QQmlEngine *engine = qmlEngine(root))
                policy = engine->networkAccessManager()->redirectPolicy();
        }), 0);
        QCOMPARE(policy, QNetworkRequest::SameOriginRedirectPolicy);
    }

    // Whatever the default locale was before (an English system's), what the documents format
    // reads in French: sizes, dates and the locale they ask for.
    void runMakesFrenchTheDefaultLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        QString seen;
        QCOMPARE(runWith(dataFile("identity.qml"), [&seen](QObject *root) {
            QQmlExpression shown(qmlContext(root), root,
                                 QStringLiteral("[Qt.locale().name, Qt.locale().formattedDataSize(1850),"
                                                " Qt.formatDateTime(new Date(2026, 11, 16, 9, 5))].join('|')"));
            seen = shown.evaluate().toString();
        }), 0);
        QCOMPARE(seen, QStringLiteral("fr_FR|1,81 Kio|16/12/2026 09:05"));
        QCOMPARE(startup::scaleFactorFor(1366), QByteArray("0.911458"));
    }

    void runExitsWithMinusOneWhenTheMainDocumentFails_data()
    {
        QTest::addColumn<QUrl>("document");
        // What the engine says of the document.
        QTest::addColumn<QString>("warning");
        QTest::newRow("root cannot be created") << dataFile("broken.qml")
            << QStringLiteral("broken\\.qml:4:5: .*\"propertyThatDoesNotExist\"");
        QTest::newRow("document missing") << dataFile("missing.qml")
            << QStringLiteral("missing\\.qml: No such file or directory$");
    }

    void runExitsWithMinusOneWhenTheMainDocumentFails()
    {
        QFETCH(QUrl, document);
        QFETCH(QString, warning);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QTest::ignoreMessage(QtWarningMsg, "QQmlApplicationEngine failed to load component");
        QCOMPARE(runWith(document), -1);
    }

    void tlsDefaultsVerifyPeers()
    {
        // Qt's TLS backend loads with an application, as in the program.
        int argc = 1;
        char name[] = "tst_startup";
        char *argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        QSslConfiguration loose = QSslConfiguration::defaultConfiguration();
        loose.setPeerVerifyMode(QSslSocket::QueryPeer);
        QSslConfiguration::setDefaultConfiguration(loose);
        tls::installProcessDefaults();
        QCOMPARE(QSslConfiguration::defaultConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
