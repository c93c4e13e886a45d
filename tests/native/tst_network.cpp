#include "channel.h"
#include "network.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include "warnings.h"

using Pairs = QList<QPair<QString, QString>>;

class TestNetwork : public QObject {
    Q_OBJECT

    static QString data(const char *name)
    {
        return QStringLiteral(QUORVIN_TEST_DATA_DIR "/exchange/") + QLatin1String(name);
    }

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void urlEncodedBody_data()
    {
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("repeated key travels twice, in call order")
            << Pairs { { "a", "1" }, { "b", "2" }, { "a", "3" } } << QByteArray("a=1&b=2&a=3");
        QTest::newRow("blank and plus sign unchanged") << Pairs { { "v", "a b+c" } } << QByteArray("v=a b+c");
        QTest::newRow("ampersand and equals sign cannot split a pair")
            << Pairs { { "v", "x&y=z" }, { "k=", "1" } } << QByteArray("v=x%26y%3Dz&k%3D=1");
        QTest::newRow("empty JSON list") << Pairs { { "docs", "[]" } } << QByteArray("docs=[]");
        QTest::newRow("empty name") << Pairs { { "", "v" } } << QByteArray("=v");
        QTest::newRow("empty value") << Pairs { { "k", "" } } << QByteArray("k=");
        QTest::newRow("letters outside ASCII as UTF-8")
            << Pairs { { "nom", "Élève" } } << QByteArray("nom=\xc3\x89l\xc3\xa8ve");
        QTest::newRow("JSON text") << Pairs { { "params", R"({"id":"CL1","n":[1,2]})" } }
                                   << QByteArray("params=%7B%22id%22:%22CL1%22,%22n%22:[1,2]%7D");
        QTest::newRow("a percent sign is not taken for an escape")
            << Pairs { { "p", "100% %41" } } << QByteArray("p=100%25 %2541");
        QTest::newRow("no pairs") << Pairs {} << QByteArray();
    }

    void urlEncodedBody()
    {
        QFETCH(Pairs, pairs);
        QFETCH(QByteArray, expected);
        QUrlQuery query;
        for (const auto &[name, value] : pairs)
            query.addQueryItem(name, value);
        QCOMPARE(network::encodedBody(query), expected);
    }

    void baseAddressHasNoTrailingSlash()
    {
        QCOMPARE(network::baseAddress({ QStringLiteral("srv"), 8080 }), QStringLiteral("https://srv:8080"));
        QCOMPARE(network::baseAddress({}), QStringLiteral("https://:0"));
    }

    void readsTheServerConfiguration_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host before a comment of further addresses")
            << data("my_config.ini") << "ecole.example.ci" << 9002;
        QTest::newRow("missing port") << data("no_port.ini") << "ecole.example.ci" << 0;
        QTest::newRow("port not a number") << data("bad_port.ini") << "ecole.example.ci" << 0;
        QTest::newRow("no file") << data("absent.ini") << "" << 0;
    }

    void readsTheServerConfiguration()
    {
        QFETCH(QString, file);
        QFETCH(QString, host);
        QFETCH(int, port);
        const network::ServerAddress server = network::readConfig(file);
        QCOMPARE(server.host, host);
        QCOMPARE(server.port, port);
    }

    void writesTheServerConfigurationKeepingOtherKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("my_config.ini"));
        {
            QSettings other(path, QSettings::IniFormat);
            other.setValue(QStringLiteral("autre/cle"), QStringLiteral("gardée"));
        }
        QVERIFY(network::writeConfig(path, { QStringLiteral("srv"), 8080 }));
        QVERIFY(network::writeConfig(path, { QStringLiteral("srv2"), 8081 }));
        const network::ServerAddress server = network::readConfig(path);
        QCOMPARE(server.host, QStringLiteral("srv2"));
        QCOMPARE(server.port, 8081);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("autre/cle")).toString(),
            QStringLiteral("gardée"));
    }

    // The file is left as it is when it already holds the address (a rewrite would drop the
    // comment), and rewritten when either value differs.
    void writesTheServerConfigurationOnlyWhenItChanges_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("same address") << QStringLiteral("srv") << 9002 << false;
        QTest::newRow("other host") << QStringLiteral("srv2") << 9002 << true;
        QTest::newRow("other port") << QStringLiteral("srv") << 9003 << true;
    }

    void writesTheServerConfigurationOnlyWhenItChanges()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("my_config.ini"));
        const QByteArray original = "; saved by hand\n[serveur]\nport=9002\nserver=srv\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        QVERIFY(network::writeConfig(path, { host, port }));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll() != original, rewritten);
        const network::ServerAddress server = network::readConfig(path);
        QCOMPARE(server.host, host);
        QCOMPARE(server.port, port);
    }

    void localPathOfAFileReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file URL, escaped and literal blanks") << "file:///tmp/a%20b/mon fichier.pdf"
                                                              << "/tmp/a b/mon fichier.pdf";
        QTest::newRow("file URL with letters outside ASCII") << "file:///tmp/%C3%A9l%C3%A8ve.png"
                                                             << "/tmp/élève.png";
        QTest::newRow("local path kept as written") << "/tmp/a b/100%.pdf"
                                                    << "/tmp/a b/100%.pdf";
        QTest::newRow("Windows path kept as written") << "C:/Users/a b/x.pdf"
                                                      << "C:/Users/a b/x.pdf";
        QTest::newRow("a server address is not local") << "https://srv/docs/x.pdf"
                                                       << "";
#ifdef Q_OS_WIN
        QTest::newRow("Windows file URL") << "file:///C:/Users/a%20b/mon fichier.pdf"
                                          << "C:/Users/a b/mon fichier.pdf";
#endif
    }

    void localPathOfAFileReference()
    {
        QFETCH(QString, reference);
        QFETCH(QString, expected);
        QCOMPARE(network::localPathOf(reference), expected);
    }

    void uploadFileNameHasNoBlanks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks") << "/tmp/a b/mon fichier  v2.pdf"
                                << "mon_fichier__v2.pdf";
        QTest::newRow("plain") << "/tmp/x.png"
                               << "x.png";
        QTest::newRow("Windows") << "C:/Users/a b/acte de naissance.pdf"
                                 << "acte_de_naissance.pdf";
    }

    void uploadFileNameHasNoBlanks()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(network::uploadFileName(path), expected);
    }

    void channelAddress_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no word") << ""
                                 << "wss://srv:9002/sockets";
        QTest::newRow("application word") << "quorvin"
                                          << "wss://srv:9002/quorvin_sockets";
    }

    void channelAddress()
    {
        QFETCH(QString, application);
        QFETCH(QString, expected);
        QCOMPARE(channel::address(QStringLiteral("srv"), 9002, application), QUrl(expected));
    }

    void outgoingFrameIsCompactJsonOfAnObject_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("subscribe") << QVariant(QVariantMap { { "action", "subscribe" }, { "id", "X" } })
                                   << QByteArray(R"({"action":"subscribe","id":"X"})");
        QTest::newRow("nested, outside ASCII") << QVariant(QVariantMap { { "m", QVariantList { 1, "é" } } })
                                               << QByteArray("{\"m\":[1,\"\xc3\xa9\"]}");
        QTest::newRow("a list is not an object") << QVariant(QVariantList { 1, 2 }) << QByteArray("{}");
        QTest::newRow("a text is not an object") << QVariant(QStringLiteral("x")) << QByteArray("{}");
        QTest::newRow("nothing") << QVariant() << QByteArray("{}");
    }

    void outgoingFrameIsCompactJsonOfAnObject()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(channel::frameOf(value), expected);
    }

    void incomingFrameIsReadAsAnObject_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("object") << QByteArray(R"({"action":"newMSG","de":"P1"})")
                                << QVariantMap { { "action", "newMSG" }, { "de", "P1" } };
        QTest::newRow("array") << QByteArray("[1,2]") << QVariantMap {};
        QTest::newRow("not JSON") << QByteArray("bonjour") << QVariantMap {};
        QTest::newRow("empty") << QByteArray() << QVariantMap {};
    }

    void incomingFrameIsReadAsAnObject()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QVariantMap, expected);
        QCOMPARE(channel::objectOf(frame), expected);
    }

    void reconnectPauseDoublesFromOneSecondUpToOneMinute()
    {
        QList<int> pauses;
        int pause = 0;
        for (int i = 0; i < 9; ++i)
            pauses.append(pause = channel::nextReconnectPause(pause));
        QCOMPARE(pauses, (QList<int> { 1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000 }));
    }
};

QTEST_GUILESS_MAIN(TestNetwork)
#include "tst_network.moc"
