/*
 * Checks what a Backend holds right after construction: its network members, its connection
 * settings and its constant tables. Each test builds its own Backend, so none depends on another
 * or on their order.
 */
#include "backend.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTest>
#include <QTimer>
#include <QWebSocket>
#include "warnings.h"

class TestBackend : public QObject
{
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // No server is set at this point: the host is empty, the port 0 and the reconnect timer idle.
    // Peer verification must already be on before any connection is configured.
    void constructionSetsUpMembers()
    {
        Backend backend;
        QCOMPARE(backend.networkManager()->transferTimeout(), 0);
        QCOMPARE(backend.networkManager()->parent(), &backend);
        QCOMPARE(backend.webSocket()->version(), QWebSocketProtocol::Version13);
        QCOMPARE(backend.webSocket()->origin(), QString());
        QCOMPARE(backend.webSocket()->sslConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
        QVERIFY(!backend.reconnectTimer()->isActive());
        QCOMPARE(backend.reconnectTimer()->interval(), 0);
        QVERIFY(!backend.reconnectTimer()->isSingleShot());
        QCOMPARE(backend.serverHost(), QString());
        QCOMPARE(backend.serverPort(), 0);
        QCOMPARE(backend.openStreamCount(), 0);
    }

    void identifierAlphabetIsLettersThenDigits()
    {
        Backend backend;
        // Four positions pin the order: 26 letters fill 0 to 25, so the ten digits start at 26 and
        // end at 35.
        const QStringList &alphabet = backend.identifierAlphabet();
        QCOMPARE(alphabet.size(), 36);
        QCOMPARE(alphabet.first(), QStringLiteral("A"));
        QCOMPARE(alphabet.at(25), QStringLiteral("Z"));
        QCOMPARE(alphabet.at(26), QStringLiteral("0"));
        QCOMPARE(alphabet.last(), QStringLiteral("9"));
    }

    void pageSizesAreTheIsoOnes()
    {
        Backend backend;
        // The comparison covers the order of the names as well as the set.
        QCOMPARE(backend.pageSizes().keys(),
                 QStringList({QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("A6")}));
        QCOMPARE(backend.pageSizes().value(QStringLiteral("A4")).id(), QPageSize::A4);
    }
};

QTEST_MAIN(TestBackend)
#include "tst_backend.moc"
