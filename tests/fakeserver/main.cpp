#include "demostate.h"
#include "fakeserver.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// A live demo of the messaging page: a text sent to a parent is answered by that parent a few
// seconds later, pushed as a new-message notice and fetched by its id. Only for a data folder
// that answers "quorvin/tchat" and lists its parents in lstParents.json.
void replyLikeParents(fake::FakeServer &server, const QString &folder)
{
    QFile parentsFile(QDir(folder).filePath(QStringLiteral("lstParents.json")));
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("tchat.json"))) || !parentsFile.open(QIODevice::ReadOnly))
        return;
    auto names = std::make_shared<QHash<QString, QString>>();
    const QJsonObject classes = QJsonDocument::fromJson(parentsFile.readAll())
                                    .object()[QStringLiteral("message")].toObject()[QStringLiteral("parents")].toObject();
    for (const QJsonValue &list : classes)
        for (const QJsonValue &parent : list.toArray())
            names->insert(parent[QStringLiteral("id")].toString(), parent[QStringLiteral("nom")].toString());
    auto answers = std::make_shared<QHash<QString, QJsonObject>>();
    auto serial = std::make_shared<int>(0);

    server.setHandler(QStringLiteral("quorvin/tchat"), [&server, names, answers, serial](const fake::Request &request) {
        const int n = ++*serial;
        const QString parent = request.field(QStringLiteral("destinataire")).split(u',').value(0);
        if (names->contains(parent)) {
            const QString id = QStringLiteral("DEMO-REP-%1").arg(n);
            answers->insert(id, QJsonObject {
                { QStringLiteral("id"), id },
                { QStringLiteral("date"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) },
                { QStringLiteral("message"), QStringLiteral("Merci, c'est bien noté.") },
                { QStringLiteral("nom"), names->value(parent) },
                { QStringLiteral("photo"), QString() },
                { QStringLiteral("fichier"), QString() },
                { QStringLiteral("expediteur"), parent },
                { QStringLiteral("etat_envoi"), QStringLiteral("ENVOYE") },
            });
            QTimer::singleShot(4000, &server, [&server, parent, id] {
                server.pushJson({ { QStringLiteral("action"), QStringLiteral("newMSG") },
                    { QStringLiteral("expediteur"), parent }, { QStringLiteral("id_message"), id } });
            });
        }
        return fake::Reply::json(QJsonObject { { QStringLiteral("action"), QStringLiteral("tchat") },
            { QStringLiteral("message"), QStringLiteral("Message envoyé.") },
            { QStringLiteral("id_message"), QStringLiteral("DEMO-MSG-%1").arg(n) }, { QStringLiteral("fichier"), QString() } });
    });
    server.setHandler(QStringLiteral("quorvin/newMessage"), [answers](const fake::Request &request) {
        const QString id = request.field(QStringLiteral("idMessage"));
        if (!answers->contains(id))
            return fake::Reply::errorEnvelope(QStringLiteral("Message introuvable."));
        return fake::Reply::json(QJsonObject { { QStringLiteral("action"), QStringLiteral("newMessage") },
            { QStringLiteral("message"), answers->value(id) } });
    });
}

} // namespace

// Serves a folder of JSON fixtures as the school's server, on 127.0.0.1, until it is stopped.
int main(int argc, char *argv[])
{
    // The demo's prints are laid out with Qt's text document, which needs a GUI application;
    // the server shows no window, and runs where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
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
        replyLikeParents(server, folder);
    }
    const QString certs = parser.value(certsOption);
    if (!server.start(fake::FakeServer::Identity::Trusted, certs, quint16(port))) {
        std::fprintf(stderr, "fakeserver: %s\n", qPrintable(server.errorString()));
        return 1;
    }

    std::printf("port=%d\nca=%s\naddress=%s\nfixtures=%d\n", server.port(),
        qPrintable(QFileInfo(fake::FakeServer::authorityPath(certs)).absoluteFilePath()),
        qPrintable(server.baseAddress()), fixtures);
    std::fflush(stdout);
    return app.exec();
}
