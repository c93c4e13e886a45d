/*
 * Drives Backend through saving login data and receiving an installer, then checks the results in
 * QSettings and on disk. A download follows a fixed order: initUpdate names the file and records
 * "uri" and "updateversion", saveUpdate appends pieces, and removeUpDatefile ends the writing. The
 * settings are the state shared between Backend objects, so a second object stands for a restarted
 * program. init empties the settings and removes the download folder before each test row, so no
 * row depends on an earlier one.
 */
#include "backend.h"
#include "startup.h"
#include "update.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include "warnings.h"

// Saved login data, the program's identity and the update state, as Backend keeps them in
// the user's settings and Downloads folder.
class TestSavedState : public QObject
{
    Q_OBJECT

    static QString downloads() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }

    // Gives a marker text when the file cannot be opened, so that a missing file is not mistaken
    // for an empty one in a comparison.
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private slots:
    // Runs once, before any Backend exists. QSettings() without arguments finds its store through
    // the organization and application names, so they must be set before the first use, and they
    // must match the names given to the store that the restart test opens.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("BRELMONDIA"));
        QCoreApplication::setApplicationName(QStringLiteral("Quorvin"));
        QCoreApplication::setApplicationVersion(QStringLiteral("6.0.1000"));
    }

    void init()
    {
        testwarnings::failOnUndeclaredWarnings();
        QSettings().clear();
        QDir(downloads()).removeRecursively();
    }

    void identity()
    {
        Backend backend;
        QCOMPARE(backend.platforme(), QStringLiteral("ORDINATEUR"));
        QCOMPARE(backend.nom_application(), QStringLiteral("Quorvin"));
        QCOMPARE(backend.version_application(), QStringLiteral("6.0.1000"));
    }

    void nothingSavedOnAFirstInstallation()
    {
        Backend backend;
        // Compared as a QVariant holding an empty map: an invalid QVariant would not be equal to
        // it, so callers can count on getting a map.
        QCOMPARE(backend.getDatas(), QVariant(QVariantMap()));
        QVERIFY(!backend.updateIsDownloaded());
    }

    void savedLoginData_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariantMap>("read");
        // Only a JSON object reads back as a map. Other text gives an empty map, not an error.
        QTest::newRow("establishment code") << R"({"dossier":"X1"})" << QVariantMap { { "dossier", "X1" } };
        QTest::newRow("not JSON") << "X1" << QVariantMap();
        QTest::newRow("a JSON array") << R"(["X1"])" << QVariantMap();
        QTest::newRow("empty") << "" << QVariantMap();
    }

    void savedLoginData()
    {
        QFETCH(QString, code);
        QFETCH(QVariantMap, read);
        Backend backend;
        backend.saveDatas(code);
        QCOMPARE(backend.getDatas().toMap(), read);
        // The text is stored exactly as given, even when it cannot be read as an object; the
        // parsing belongs to getDatas.
        QCOMPARE(QSettings().value(QStringLiteral("Program/datas")).toString(), code);
    }

    void loginDataSurvivesARestartButTheUpdateStateDoesNot()
    {
        {
            Backend backend;
            backend.saveDatas(QStringLiteral(R"({"dossier":"LMA-2025"})"));
            QVERIFY(backend.initUpdate(QStringLiteral("setupv6.0.1001.exe")));
            backend.saveUpdate(QString(), "MZ");
            backend.removeUpDatefile();
            // The state must be set here, or the check after the restart would pass without
            // resetUpdateState having done anything. The braces end this Backend before the store
            // is opened.
            QVERIFY(backend.updateIsDownloaded());
        }
        {
            // What start-up does with the store it opens.
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("BRELMONDIA"),
                QStringLiteral("Quorvin"));
            startup::resetUpdateState(store);
        }
        Backend backend;
        QCOMPARE(backend.getDatas().toMap().value(QStringLiteral("dossier")).toString(),
            QStringLiteral("LMA-2025"));
        QVERIFY(!backend.updateIsDownloaded());
        QSettings settings;
        // The reset clears the file's path and version along with the downloaded state, while the
        // login data in the same store stays.
        QCOMPARE(settings.value(QStringLiteral("uri")).toString(), QString());
        QCOMPARE(settings.value(QStringLiteral("updateversion")).toString(), QString());
    }

    void installerVersions_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("version");
        // The version is what stands between a lower-case v and the next v or the ".exe":
        // "setupv6.1v-win.exe" gives "6.1".
        QTest::newRow("setup v version .exe") << "setupv6.0.1001.exe" << "6.0.1001";
        QTest::newRow("no v") << "setup.exe" << "";
        QTest::newRow("up to the next v") << "setupv6.1v-win.exe" << "6.1";
        QTest::newRow("a capital V is no v") << "Setup V2.exe" << "";
    }

    void installerVersions()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, version);
        QCOMPARE(update::versionFromName(fileName), version);

        Backend backend;
        // A name without a version is still accepted; "updateversion" is then empty while "uri" is
        // filled.
        QVERIFY(backend.initUpdate(fileName));
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("updateversion")).toString(), version);
        QCOMPARE(settings.value(QStringLiteral("uri")).toString(), downloads() + u'/' + fileName);
    }

    void installerIsWrittenInPiecesOverAnyOldOne()
    {
        const QString path = downloads() + QStringLiteral("/setupv6.0.1001.exe");
        QVERIFY(QDir().mkpath(downloads()));
        // A longer file already at the path shows whether the download replaces it: left-over
        // bytes would make the final comparison fail.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old installer");
        old.close();

        Backend backend;
        // No file has been named yet, so this piece must leave no trace in the result.
        backend.saveUpdate(QString(), "lost: no download under way");
        QVERIFY(backend.initUpdate(QStringLiteral("setupv6.0.1001.exe")));
        // The first argument has no effect on where the bytes go; the file is the one initUpdate
        // named.
        backend.saveUpdate(QStringLiteral("ignored"), "MZ");
        // The length is given because the piece holds a zero byte, at which a plain C string would
        // end. With "MZ" before it the file has 2 + 6 = 8 bytes.
        backend.saveUpdate(QString(), QByteArray("\x90\x00rest", 6));
        // Ends the download and leaves the file in place, as the comparison below reads it. A
        // piece that comes later is dropped.
        backend.removeUpDatefile();
        backend.saveUpdate(QString(), "after the end");
        QCOMPARE(contentOf(path), QByteArray("MZ\x90\x00rest", 8));
    }

    void aSecondDownloadReplacesTheFirst()
    {
        Backend backend;
        QVERIFY(backend.initUpdate(QStringLiteral("setupv6.0.1001.exe")));
        backend.saveUpdate(QString(), "first");
        // Starts while the first download is still open. The first file keeps the bytes it had
        // received, later pieces go to the new file, and the settings describe the new one alone.
        QVERIFY(backend.initUpdate(QStringLiteral("setupv6.0.1002.exe")));
        backend.saveUpdate(QString(), "second");
        backend.removeUpDatefile();
        QCOMPARE(contentOf(downloads() + QStringLiteral("/setupv6.0.1001.exe")), QByteArray("first"));
        QCOMPARE(contentOf(downloads() + QStringLiteral("/setupv6.0.1002.exe")), QByteArray("second"));
        QCOMPARE(QSettings().value(QStringLiteral("updateversion")).toString(), QStringLiteral("6.0.1002"));
    }

    void installerNamesFromTheServerStayInDownloads_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("written");
        // The name is reduced to one component: "/tmp/setupv6.exe" loses its slashes and becomes
        // "tmpsetupv6.exe" within the folder. An empty second column means that initUpdate must
        // refuse the name.
        QTest::newRow("climbing out") << "../../.bashrc" << "bashrc";
        QTest::newRow("absolute path") << "/tmp/setupv6.exe" << "tmpsetupv6.exe";
        QTest::newRow("nothing left") << "../.." << "";
        QTest::newRow("empty") << "" << "";
    }

    void installerNamesFromTheServerStayInDownloads()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, written);
        Backend backend;
        QCOMPARE(backend.initUpdate(fileName), !written.isEmpty());
        // Also called after a refusal, when there is no file to write to; "uri" must then still be
        // empty.
        backend.saveUpdate(QString(), "MZ");
        backend.removeUpDatefile();
        const QString uri = QSettings().value(QStringLiteral("uri")).toString();
        if (written.isEmpty()) {
            QCOMPARE(uri, QString());
        } else {
            QCOMPARE(uri, downloads() + u'/' + written);
            QCOMPARE(contentOf(uri), QByteArray("MZ"));
        }
    }

    void aDownloadedInstallerIsNeverStarted()
    {
        Backend backend;
        QVERIFY(!backend.runUpdate());
        QVERIFY(backend.initUpdate(QStringLiteral("setupv6.0.1001.sh")));
        // If it ran, the script would leave a file named "started" in the home folder, which the
        // last check looks for.
        backend.saveUpdate(QString(), "#!/bin/sh\ntouch \"$HOME/started\"\n");
        backend.removeUpDatefile();
        // The script is made executable and the download is complete, so neither a missing
        // permission nor a missing file can explain why runUpdate returns false.
        QFile::setPermissions(downloads() + QStringLiteral("/setupv6.0.1001.sh"),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(backend.updateIsDownloaded());
        QVERIFY(!backend.runUpdate());
        QVERIFY(!QFile::exists(QDir::home().filePath(QStringLiteral("started"))));
    }
};

// Creates the application object before initTestCase runs, which then sets the names on it.
QTEST_MAIN(TestSavedState)
#include "tst_savedstate.moc"
