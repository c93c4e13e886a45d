/*
 * Runs the fixture server as a command-line program. The options are parsed and checked first,
 * then the replies are loaded, either straight into the server or through the demo state, and only
 * then does the server start listening, so the first client already finds its routes. Once it
 * listens, four key=value lines on stdout give a calling script what it needs to connect. Bad
 * arguments or data end with exit code 2, a failed start with 1.
 */
#include "demostate.h"
#include "fakeserver.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

// Serves a folder of JSON fixtures as the school's server, on 127.0.0.1, until it is stopped.
int main(int argc, char *argv[])
{
    // The demo's prints are laid out with Qt's text document, which needs a GUI application;
    // the server shows no window, and runs where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable must be set before it.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fakeserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Fake school server: HTTPS and WSS on 127.0.0.1. Each <name>.json of the data folder "
                       "answers \"quorvin/<name>\"."));
    parser.addHelpOption();
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("Folder of JSON fixtures."), QStringLiteral("folder"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port (default: a free one)."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption certsOption(QStringLiteral("certs"),
        QStringLiteral("Folder made by make-certs.sh (default: the build's)."), QStringLiteral("folder"),
        fake::FakeServer::defaultCertificateDir());
    const QCommandLineOption demoOption(QStringLiteral("demo"),
        QStringLiteral("The data folder is the demo school: what users record (payments, pupils, marks, roll calls, "
                       "expenses, stock movements, messages) shows until the server stops, and prints come back "
                       "as PDFs of the pages sent."));
    parser.addOptions({ dataOption, portOption, certsOption, demoOption });
    // Exits the process itself on --help or an unknown option.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // 70000 parses as a number but would wrap to 4464 in the quint16 cast below. 0 passes and
    // stands for a free port.
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "fakeserver: bad port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    fake::FakeServer server;
    int fixtures = 0;
    if (parser.isSet(dataOption)) {
        const QString folder = parser.value(dataOption);
        if (!QFileInfo(folder).isDir()) {
            std::fprintf(stderr, "fakeserver: no folder %s\n", qPrintable(folder));
            return 2;
        }
        // Without --data, --demo has no effect and the count stays 0.
        if (parser.isSet(demoOption)) {
            auto *school = new fake::DemoState(server, folder);
            if (!school->isValid()) {
                std::fprintf(stderr, "fakeserver: %s\n", qPrintable(school->errorString()));
                return 2;
            }
            fixtures = school->fixtures();
        } else {
            fixtures = server.loadFixtures(folder);
        }
    }
    const QString certs = parser.value(certsOption);
    if (!server.start(fake::FakeServer::Identity::Trusted, certs, quint16(port))) {
        std::fprintf(stderr, "fakeserver: %s\n", qPrintable(server.errorString()));
        return 1;
    }

    // The port is asked of the server, since the option may have been 0.
    std::printf("port=%d\nca=%s\naddress=%s\nfixtures=%d\n", server.port(),
        qPrintable(QFileInfo(fake::FakeServer::authorityPath(certs)).absoluteFilePath()),
        qPrintable(server.baseAddress()), fixtures);
    // Piped stdout is block-buffered and exec() blocks, so without the flush a reader would wait
    // for these lines.
    std::fflush(stdout);
    return app.exec();
}
