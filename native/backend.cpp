/*
 * Gives the QML screens one object for the server requests, the notification socket, local files,
 * links, printing, dates and JSON. The slots are mostly thin: they turn script values into plain
 * ones, pass the work to helper namespaces, and report failures through errMessage. Host and port
 * are shared state, from which both the request addresses and the socket address are built, so
 * setUrlServeur or loadini comes before either. A request runs as create, fill, post, read, then
 * release, because the objects handed to scripts belong to C++ until a delete slot is called. The
 * socket and the reconnect timer only announce events; connectToWebsocket has to be called again
 * to reconnect.
 */
#include "backend.h"

#include "channel.h"
#include "dates.h"
#include "documents.h"
#include "identifiers.h"
#include "identity.h"
#include "jsonsearch.h"
#include "liens.h"
#include "localfiles.h"
#include "network.h"
#include "opener.h"
#include "pdfstream.h"
#include "photos.h"
#include "printing.h"
#include "servertext.h"
#include "text.h"
#include "tlsdefaults.h"
#include "update.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QSettings>
#include <QSslConfiguration>
#include <QTextDocument>
#include <QTimer>
#include <QWebSocket>

Backend::Backend(QObject *parent)
    : QObject(parent)
{
    // A plain pointer that the print slots share; the destructor deletes it by hand.
    m_printDocument = new printing::PrintDocument;
    m_printDialog = std::make_unique<printing::SystemPrintDialog>();

    m_reconnectTimer = new QTimer(this);
    // The interval doubles as the memory of the last reconnect pause. Zero means no attempt has
    // failed yet, and startTimerRCNX works out the next pause from it.
    m_reconnectTimer->setInterval(0);
    // The timer repeats by nature, so onReconnectTimeout has to stop it; otherwise one lost
    // connection would go on announcing itself at each interval.
    m_reconnectTimer->setSingleShot(false);

    m_network = new QNetworkAccessManager(this);
    // Zero turns off Qt's transfer timeout: the manager does not cut a long upload or a slow reply
    // by itself. A script that has waited enough calls abort().
    m_network->setTransferTimeout(0);
    network::setUpAccess(*m_network);

    connect(m_reconnectTimer, &QTimer::timeout, this, &Backend::onReconnectTimeout);

    // Letters then digits, one character per entry: 26 + 10 = 36 entries, from which generateNum
    // and generate5Num draw.
    for (char c = 'A'; c <= 'Z'; ++c)
        m_alphabet << QString(QChar(c));
    for (char c = '0'; c <= '9'; ++c)
        m_alphabet << QString(QChar(c));

    // The names print_3 can look up for its PageSize argument. Another name, such as "B5", has no
    // entry in this table.
    m_pageSizes.insert(QStringLiteral("A3"), QPageSize(QPageSize::A3));
    m_pageSizes.insert(QStringLiteral("A4"), QPageSize(QPageSize::A4));
    m_pageSizes.insert(QStringLiteral("A5"), QPageSize(QPageSize::A5));
    m_pageSizes.insert(QStringLiteral("A6"), QPageSize(QPageSize::A6));

    // Null means no download is in progress. It has to be set before the first initUpdate, which
    // begins by deleting whatever this pointer holds.
    m_updateFile = nullptr;

    // The media folder is passed as a function, not as a path, so the streams can ask for it when
    // they need it. The lambda calls the generateNum that takes no alphabet, unlike the slot of
    // the same name.
    m_streams = std::make_unique<PdfStreams>(&localfiles::mediaFolder, [] { return identifiers::generateNum(); });
}

// The manager, the timer and the socket are children of this object, so QObject deletes them after
// this body has run. Only what has no parent is let go here.
Backend::~Backend()
{
    // What an unfinished stream wrote stays on disk; only the handles go.
    m_streams.reset();
    m_alphabet.clear();
    m_pageSizes.clear();
    delete m_printDocument;
}

// --- Server requests and replies ---

namespace {

// The engine would collect a parentless object it was handed; these belong to C++ until a
// release slot lets them go.
template <typename T> T *keptByCpp(T *object)
{
    // Null passes through unchanged, so a caller can wrap a result without testing it first.
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// A script object or array can arrive in a QVariant as a QJSValue, which the C++ helpers would not
// recognise as a map or a list. It is unwrapped here; a value of another type comes back as it
// was.
QVariant plainValue(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

} // namespace

// Starts a form body: addQueryItem fills it, requeteHTTP or toByteArray reads it, and
// deleteUrlQuery has to end it, since the engine will not collect it.
MyUrlQuery *Backend::createUrlQuery(const QString &)
{
    return keptByCpp(new MyUrlQuery);
}

// A null query is ignored, so the item is dropped without a message.
void Backend::addQueryItem(const QString &name, const QString &value, MyUrlQuery *urlQuery)
{
    if (urlQuery)
        urlQuery->addItem(name, value);
}

QByteArray Backend::toByteArray(MyUrlQuery *urlQuery)
{
    return urlQuery ? network::encodedBody(urlQuery->query()) : QByteArray();
}

void Backend::deleteUrlQuery(QObject *urlQuery)
{
    network::release(urlQuery);
}

// The multipart counterpart of createUrlQuery. addHttpPart fills it and requeteHTTP_v2 posts it;
// deleteHttpMultiPart releases it. A multipart body is read while it is being sent, so it has to
// outlive the upload.
QHttpMultiPart *Backend::createHttpMultiPart(const QString &)
{
    return keptByCpp(new QHttpMultiPart(QHttpMultiPart::FormDataType));
}

void Backend::addHttpPart(const QString &name, const QVariant &datas, bool file, QHttpMultiPart *multipart)
{
    // addParts returns the names of the files it could not read, and the user gets one message for
    // each. The other parts stay in the body, so the request can still be posted without the
    // missing file. The name is escaped because a message may be shown as rich text, where an
    // ampersand or an angle bracket would be taken as markup.
    for (const QString &unreadable : network::addParts(multipart, name, plainValue(datas), file))
        emit errMessage(tr("Le fichier « %1 » ne peut pas être lu : il n'a pas été joint.").arg(unreadable.toHtmlEscaped()));
}

void Backend::deleteHttpMultiPart(QObject *multiPart)
{
    network::release(multiPart);
}

// Requests take the manager from here and not from m_network directly: the process's TLS defaults
// have to be in place before a request is made, and the constructor does not set them.
QNetworkAccessManager &Backend::readyNetwork()
{
    tls::ensureProcessDefaults();
    return *m_network;
}

// The action is a path below the server's address, given without a leading slash because one is
// added here. The reply comes back at once, before the server has answered; the script reads it
// when it finishes and then calls deleteNetworkReply.
QNetworkReply *Backend::requeteHTTP(const QString &action, MyUrlQuery *params, bool encode)
{
    return keptByCpp(network::postForm(readyNetwork(), urlServeur() + QLatin1Char('/') + action, params, encode));
}

QNetworkReply *Backend::requeteHTTP_v2(const QString &action, QHttpMultiPart *multiPart, bool encode)
{
    return keptByCpp(
        network::postMultipart(readyNetwork(), urlServeur() + QLatin1Char('/') + action, multiPart, encode));
}

// Unlike the two posts, this takes a whole address and does not put the server's in front.
QNetworkReply *Backend::requeteGET(const QString &adresse)
{
    return keptByCpp(network::get(readyNetwork(), adresse));
}

bool Backend::noNetworkError(QNetworkReply *reply)
{
    return network::noError(reply);
}

// Named for taking, not peeking: read the reply once and keep the bytes, as a network reply is a
// sequential device whose data is gone after it has been read.
QByteArray Backend::readAllNetwork(QNetworkReply *reply)
{
    return network::takeBytes(reply);
}

QString Backend::networkError(QNetworkReply *reply)
{
    return network::errorText(reply);
}

QString Backend::networkFailure(QNetworkReply *reply)
{
    return network::failureWord(network::failureOf(reply));
}

int Backend::networkStatus(QNetworkReply *reply)
{
    return network::statusOf(reply);
}

void Backend::abort(QNetworkReply *reply)
{
    network::abort(reply);
}

void Backend::deleteNetworkReply(QObject *reply)
{
    network::release(reply);
}

// Built anew from the host and port at each call, so a change of server applies to the next
// request without anything to refresh.
QString Backend::urlServeur()
{
    return network::baseAddress({ m_host, m_port });
}

// Changes the address for later requests and later socket openings; a socket that is already open
// stays on the old server until connectToWebsocket is called again.
void Backend::setUrlServeur(const QString &ip, int p)
{
    m_host = ip;
    m_port = p;
    qDebug() << "setUrlServeur" << m_host << m_port;
    // The path is resolved at the time of the call, so the file lands in whatever the working
    // folder is then. A program that must not leave it there changes folder first.
    network::writeConfig(QDir::current().filePath(QStringLiteral("my_config.ini")), { m_host, m_port });
}

// Reads the address built into the program's resources, not the file setUrlServeur writes. Since
// it ends in setUrlServeur, it also overwrites that file in the working folder with the built-in
// address.
void Backend::loadini(const QString &)
{
    const network::ServerAddress server = network::readConfig(QStringLiteral(":/QVECOLE/my_config.ini"));
    setUrlServeur(server.host, server.port);
}


// --- Notification channel ---

// The socket copies the default TLS configuration when it is made, so it waits for the
// process defaults.
QWebSocket *Backend::webSocket()
{
    // One socket serves the whole life of the object. Returning early also keeps the connections
    // below from being made twice, which would deliver each message twice.
    if (m_socket)
        return m_socket;
    tls::ensureProcessDefaults();
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    // sslConfiguration() returns a copy, so the change has no effect until it is set back on the
    // socket.
    QSslConfiguration tls = m_socket->sslConfiguration();
    // With VerifyPeer the handshake fails when the server's certificate does not check out,
    // instead of leaving that to the default mode.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(tls);
    // Both limits are needed: a message can be split over several frames, so a cap on the frame
    // alone would not bound the whole message.
    m_socket->setMaxAllowedIncomingMessageSize(channel::maxMessageBytes);
    m_socket->setMaxAllowedIncomingFrameSize(channel::maxMessageBytes);

    connect(m_socket, &QWebSocket::textMessageReceived, this, &Backend::onSocketTextMessage);
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, &Backend::onSocketBinaryMessage);
    connect(m_socket, &QWebSocket::pong, this, &Backend::onSocketPong);
    connect(m_socket, &QWebSocket::connected, this, &Backend::onSocketConnected);
    connect(m_socket, &QWebSocket::disconnected, this, &Backend::onSocketDisconnected);
    return m_socket;
}

// Makes the socket on first use, then opens it at the address current at this moment. The outcome
// comes later, through websocketConnted or websocketDisconected.
void Backend::connectToWebsocket(const QString &napp)
{
    webSocket()->open(channel::address(m_host, m_port, napp));
}

void Backend::sendBinaryMessage(const QVariant &var)
{
    // The script value is unwrapped before it is encoded, and the check below reads the encoded
    // frame back, so it judges exactly the bytes that would leave.
    const QByteArray frame = channel::frameOf(plainValue(var));
    // A frame naming a record by a cut server text would name another one: it is not sent.
    if (servertext::carriesCut(QJsonDocument::fromJson(frame).object())) {
        emit errMessage(tr("Une valeur reçue du serveur était trop longue et a été coupée : elle ne peut pas lui "
                           "être renvoyée. Rien n'a été envoyé."));
        return;
    }
    webSocket()->sendBinaryMessage(frame);
}

// The timer's interval is the pause before the next attempt: it grows with each start and
// falls back to nothing once a connection succeeds.
void Backend::startTimerRCNX()
{
    // Starting with a value also stores it as the interval, which is how the pause grows: the
    // first start computes from 0, the second from the result of the first, and so on.
    // stopTimerRCNX leaves the interval alone, so stopping and starting again continues the
    // growth.
    m_reconnectTimer->start(channel::nextReconnectPause(m_reconnectTimer->interval()));
}

void Backend::stopTimerRCNX()
{
    m_reconnectTimer->stop();
}

void Backend::onSocketTextMessage(const QString &text)
{
    emit textMessageReceived(text);
}

void Backend::onSocketBinaryMessage(const QByteArray &bytes)
{
    emit binaryMessageReceived(channel::objectOf(bytes));
}

// Pong frames carry nothing the screens need.
void Backend::onSocketPong(quint64, const QByteArray &) { }

void Backend::onSocketConnected()
{
    emit websocketConnted();
    // Stopping comes after the signal, so a reconnect timer started by a slot connected directly
    // to websocketConnted is stopped as well.
    m_reconnectTimer->stop();
    // Resetting after the stop only stores the value. On a running timer it would restart it with
    // no pause at all.
    m_reconnectTimer->setInterval(0);
}

void Backend::onSocketDisconnected()
{
    emit websocketDisconected();
}

// The end of a pause is announced with the same signal as a lost connection, so the screens have a
// single place to try again. Nothing is reopened here.
void Backend::onReconnectTimeout()
{
    m_reconnectTimer->stop();
    emit websocketDisconected();
}


// --- Saved login data, identity and update ---

// Each call opens the user's settings afresh under the application's organisation and name.
void Backend::saveDatas(const QString &code)
{
    QSettings settings;
    identity::saveLoginData(settings, code);
}

QVariant Backend::getDatas() { return identity::loginData(QSettings()).toVariantMap(); }
QString Backend::platforme() { return identity::platformWord(); }
QString Backend::version_application() { return QCoreApplication::applicationVersion(); }
QString Backend::nom_application() { return QCoreApplication::applicationName(); }

// A saved file that no program of the desktop takes is still saved: the user is told where.
void Backend::onTelechargerRequest(const QString &fichier)
{
    // Parsed here only for the message at the end: a local file has a path the user can be told, a
    // web address has none.
    const QUrl url = opener::fromText(fichier);
    // Three outcomes are told apart: a refusal is an error with its reason, a local file that
    // nothing opened is an ordinary message giving its place, and a success says nothing.
    const opener::Outcome outcome = opener::tryOpenText(fichier, opener::Scope::WebAndLocal);
    if (!outcome.refusal.isEmpty())
        emit errMessage(outcome.refusal);
    else if (!outcome.opened && url.isLocalFile())
        emit message(opener::notOpenedMessage(url.toLocalFile()));
}

void Backend::wasmOpenUrl(const QString &) {}
bool Backend::updateIsDownloaded() { return update::isDownloaded(QSettings()); }

// An installer that nothing has verified is never started: updates go through the server's
// download page, which the update button opens in the browser.
bool Backend::runUpdate()
{
    // The downloaded state is only logged; the result is false whatever it says.
    qDebug() << "runUpdate::existe" << updateIsDownloaded();
    return false;
}

bool Backend::initUpdate(const QString &filename)
{
    removeUpDatefile(); // an unfinished earlier download is closed, not left open
    QSettings settings;
    m_updateFile = update::prepare(settings, update::downloadsFolder(), filename, this);
    // True only when the file is open for writing. After false, the blocks given to saveUpdate are
    // dropped, so the caller should not start the download.
    return m_updateFile && m_updateFile->isOpen();
}

// The pointer is cleared as the file is deleted, so a second call deletes null, which does
// nothing, and saveUpdate cannot write through a stale pointer.
void Backend::removeUpDatefile() { delete std::exchange(m_updateFile, nullptr); }

// Blocks are written in the order of the calls, after an initUpdate that returned true; the first
// argument is not used.
void Backend::saveUpdate(const QString &, const QByteArray &bytes)
{
    if (m_updateFile && m_updateFile->isOpen())
        m_updateFile->write(bytes);
}


// --- Dates and school-year periods ---

namespace {

// Script objects and arrays reach a variant slot either converted or as script values.
QJsonValue jsonFromQml(const QVariant &value)
{
    // The same unwrapping as plainValue, carried on to JSON. Callers then ask for an object or an
    // array, and a value of the wrong kind, or none, becomes an empty one instead of an error.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return QJsonValue::fromVariant(value.value<QJSValue>().toVariant());
    return QJsonValue::fromVariant(value);
}

} // namespace

// Two digits on a 24-hour clock: five past nine in the evening is "21:05".
QString Backend::currentTime() { return QTime::currentTime().toString(QStringLiteral("hh:mm")); }
QString Backend::currentDateENG() { return QDate::currentDate().toString(Qt::ISODate); }
QString Backend::currentDate() { return dates::longFrench(QDate::currentDate()); }
QString Backend::curDateLongFr() { return dates::longFrench(QDate::currentDate()); }
QString Backend::curDateShortFr() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
QString Backend::curDateShortENG() { return QDate::currentDate().toString(Qt::ISODate); }
QString Backend::getDate(const QString &jsDate) { return dates::fromDayMonthYear(jsDate, true); }

QString Backend::currentDate(const QString &separateur, const QString &format)
{
    return dates::formatted(QDate::currentDate(), separateur, format);
}

QString Backend::currentDateShort() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
QString Backend::currentYear() { return QDate::currentDate().toString(QStringLiteral("yyyy")); }
// English names, although the long date from currentDate() is in French.
QString Backend::currentLongMonth() { return dates::englishMonthName(QDate::currentDate()); }
// Padded to two digits, so March is "03"; currentShortDay does the same with the day.
QString Backend::currentShortMonth() { return QDate::currentDate().toString(QStringLiteral("MM")); }
QString Backend::currentLongDay() { return dates::englishDayName(QDate::currentDate()); }
QString Backend::currentShortDay() { return QDate::currentDate().toString(QStringLiteral("dd")); }

QString Backend::dateToEng(const QString &separateur, const QString &date)
{
    return dates::toExchange(separateur, date);
}

QString Backend::dateToFr(const QString &separateur, const QString &date)
{
    return dates::toDisplay(separateur, date);
}

QString Backend::monthFromDate(const QString &separateur, const QString &date)
{
    return dates::monthOf(separateur, date);
}

QString Backend::yearFromDate(const QString &separateur, const QString &date)
{
    return dates::yearOf(separateur, date);
}

// The upper bound is the current year, read at each call, so a list kept by a screen over New Year
// has to be asked for again.
QVariant Backend::myYears(int min) { return dates::years(min, QDate::currentDate().year(), true); }
QVariant Backend::myMonths(const QString &first) { return dates::monthNames(first); }

bool Backend::dateEntre(const QString &date, const QString &date2, const QString &date3,
                        const QString &format)
{
    return dates::between(date, date2, date3, format);
}

bool Backend::dateSuperieur(const QString &date, const QString &date2, const QString &format)
{
    return dates::later(date, date2, format);
}

bool Backend::dateInferieur(const QString &date, const QString &date2, const QString &format)
{
    return dates::earlier(date, date2, format);
}

bool Backend::dateEgale(const QString &date, const QString &date2, const QString &format)
{
    return dates::equal(date, date2, format);
}

bool Backend::dateIsValid(const QString &separateur, const QString &date, const QString &format)
{
    return dates::isValid(separateur, date, format);
}

bool Backend::timeIsValid(const QString &time) { return dates::isValidTime(time); }
int Backend::daysInMonth(const QString &date) { return dates::daysInMonth(date); }
bool Backend::enabled(const QString &date, int day) { return dates::dayEnabled(date, day); }
QString Backend::getJsDate(const QString &jsDate) { return dates::fromDayMonthYear(jsDate, false); }

QString Backend::dateASColaire(const QString &txtPeriode, int num, const QString &propertyDate,
                               const QVariant &opts, int idxEts)
{
    // Options that are not an object, undefined included, arrive as an empty object, so the helper
    // has to find its keys missing rather than receive an invalid value.
    return dates::schoolYearDate(txtPeriode, num, propertyDate, jsonFromQml(opts).toObject(), idxEts);
}

QString Backend::periodeASColaire(const QString &txtPeriode, const QVariant &opts, int idxEts)
{
    return dates::schoolYearPeriod(txtPeriode, jsonFromQml(opts).toObject(), idxEts);
}


// --- Text, numbers and identifiers ---

QVariant Backend::split(const QString &texte, const QString &separateur) { return texte.split(separateur); }
// Trims both ends and turns each inner run of white space, tabs and line breaks included, into one
// space.
QString Backend::simplified(const QString &texte) { return texte.simplified(); }

QString Backend::replace(const QString &texte, const QString &partexte, const QString &intexte)
{
    // The text to change is the last argument: replace("-", "/", "01-02-03") gives "01/02/03".
    // QString::replace changes the string it is called on, so a copy is made to leave the argument
    // alone.
    return QString(intexte).replace(texte, partexte);
}

QString Backend::replaceIn(const QString &origine, const QVariant &datas)
{
    return text::replaceIn(origine, jsonFromQml(datas).toArray());
}

bool Backend::isEmpty(const QString &texte) { return texte.isEmpty(); }
QString Backend::firstLetterUpper(const QString &texte) { return text::firstLetterUpper(texte); }

bool Backend::startsWith(const QString &saisie, const QString &texte)
{
    return text::startsWith(saisie, texte);
}

bool Backend::contains(const QString &saisie, const QString &texte) { return text::contains(saisie, texte); }

bool Backend::containsflt(const QString &saisie, const QString &texte)
{
    return text::containsOrAll(saisie, texte);
}

QString Backend::doubleToString(double v) { return text::twoDecimals(v); }
bool Backend::isLetter(const QString &c) { return text::hasLetter(c); }
QString Backend::millier(const QString &nombre) { return text::groupThousands(nombre); }
QString Backend::suprmillier(const QString &nombre) { return text::withoutSpaces(nombre); }
int Backend::stringToInt(const QString &nombre) { return text::toInt(nombre); }
QString Backend::generateNum() { return identifiers::generateNum(m_alphabet); }
QString Backend::generate5Num() { return identifiers::generate5Num(m_alphabet); }

QString Backend::genererID(int num)
{
    // The argument is an offset in milliseconds from now, so 1500 asks for a moment one and a half
    // seconds ahead. uniqueMoment has the last word on the moment used before it is turned into
    // text.
    return identifiers::timestampId(identifiers::uniqueMoment(QDateTime::currentDateTime().addMSecs(num)));
}


// --- JSON searches, model fillers and script calls ---

namespace {

// Empties a list model and appends each element, through the model's own "clear" and
// "append". A QML ListModel's are script functions, so they are called through the engine.
void refill(QObject *model, const QJsonArray &rows, QJSEngine *engine)
{
    if (!model)
        return;
    // Without an engine the model is taken to have invokable methods of its own, and these are
    // called by name through the meta-object system.
    if (!engine) {
        QMetaObject::invokeMethod(model, "clear");
        for (const QJsonValue &row : rows)
            QMetaObject::invokeMethod(model, "append", Q_ARG(QVariant, row.toVariant()));
        return;
    }
    QJSValue target = engine->toScriptValue(model);
    const QJSValue clear = target.property(QStringLiteral("clear"));
    const QJSValue append = target.property(QStringLiteral("append"));
    // Both functions are checked before either is called: a model that can be cleared but not
    // appended to keeps its rows instead of losing them.
    if (!clear.isCallable() || !append.isCallable())
        return;
    clear.callWithInstance(target);
    // The model is passed as the script's "this", which a function taken off its object would
    // otherwise lack. The rows go in one at a time, in the order of the array.
    for (const QJsonValue &row : rows)
        append.callWithInstance(target, {engine->toScriptValue(row.toVariant())});
}

} // namespace

// The searches take their list as scripts hold it and pass it through asArray at each call.
// Nothing is kept between calls, so a change in the script's list is seen by the next search.
bool Backend::stringComparaison(const QString &str1, const QVariant &liststring)
{
    return jsonsearch::stringComparaison(str1, jsonsearch::asArray(liststring));
}

bool Backend::intComparaison(int i1, const QVariant &listint, const QString &operateur)
{
    return jsonsearch::intComparaison(i1, jsonsearch::asArray(listint), operateur);
}

int Backend::findString(const QString &v, const QVariant &listobject, const QString &property)
{
    return jsonsearch::findString(v, jsonsearch::asArray(listobject), property);
}

QVariant Backend::findStringArray(const QString &v, const QVariant &listobject, const QString &property)
{
    return jsonsearch::findStringArray(v, jsonsearch::asArray(listobject), property);
}

int Backend::findIndexString(const QString &v, const QVariant &listobject, const QString &property)
{
    return jsonsearch::findString(v, jsonsearch::asArray(listobject), property);
}

int Backend::findInt(const QString &v, const QVariant &listobject, const QString &property)
{
    return jsonsearch::findInt(v, jsonsearch::asArray(listobject), property);
}

// A script that throws gives back what it threw.
QJSValue Backend::executeJs(const QJSValue &datas, const QJSValue &scrypt)
{
    // The data is the function's single argument, and the function runs at once on the calling
    // thread, so the screen waits for it. A value that is not a function gives undefined.
    return scrypt.call({datas});
}

QJSValue Backend::exeJsNothread(const QJSValue &datas, const QJSValue &scrypt)
{
    return scrypt.call({datas});
}

void Backend::addINTO(QObject *model, const QVariant &datas)
{
    // qjsEngine gives null for an object no engine knows, and refill then takes its route without
    // scripts.
    refill(model, jsonsearch::asArray(datas), qjsEngine(this));
}

void Backend::addINTO_2(QObject *model, const QVariant &datas)
{
    refill(model, jsonsearch::asArray(datas), qjsEngine(this));
}

QVariant Backend::parseJSON(const QByteArray &bytes)
{
    // The parsed reply passes through servertext::bounded before a screen sees it, the receiving
    // side of the check that sendBinaryMessage makes for cut texts. A reply that is not an object
    // ends as an empty one, so scripts can read its keys without testing it first.
    return servertext::bounded(jsonsearch::parseObject(bytes)).toObject();
}

QVariant Backend::parseJSONArray(const QByteArray &bytes)
{
    return servertext::bounded(jsonsearch::parseArray(bytes)).toArray();
}

QVariant Backend::keysJSON(const QVariant &datas)
{
    return jsonsearch::keys(jsonsearch::asObject(datas));
}

QVariant Backend::arrayContainsString(const QString &v, const QVariant &listobject, const QString &property)
{
    return jsonsearch::arrayContainsString(v, jsonsearch::asArray(listobject), property);
}

// Adds to the rows already there, whereas addINTO empties the model first. It goes through the
// item model interface, so a source of another type becomes a null model here. The flag only turns
// the log lines on.
void Backend::addIntoModel(QObject *source, const QVariant &array, bool timer)
{
    const QJsonArray rows = jsonsearch::asArray(array);
    auto *model = qobject_cast<QAbstractItemModel *>(source);
    if (timer) { // how much, never what: rows hold personal data
        qDebug() << "addIntoModel";
        qDebug() << "datas" << rows.size() << "rows";
        qDebug() << "roles" << (model ? model->roleNames() : QHash<int, QByteArray>());
    }
    jsonsearch::appendObjects(model, rows);
}


// --- Local files and downloaded documents ---

namespace {
QString lockFile(const char *name) { return QDir::currentPath() + u'/' + QLatin1String(name); }
QString notSaved(const QString &name)
{
    // The name goes into text that may be shown as rich text, so its special characters are
    // escaped here, and callers pass it raw.
    return QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré.").arg(name.toHtmlEscaped());
}
} // namespace

bool Backend::isJPEGimage(const QString &filename) { return localfiles::isJpegImage(filename); }
QString Backend::fileName(const QString &name) { return localfiles::fileName(name); }
bool Backend::removefile(const QString &url) { return localfiles::removeFile(url); }
QString Backend::msgFileInfo(const QString &file) { return localfiles::fileInfoMessage(file); }
QString Backend::fromPercentEncoding(const QString &name) { return localfiles::fromPercentEncoding(name); }
QString Backend::toBase64(const QByteArray &byte, const QString &name) { return localfiles::dataUrl(byte, name); }
QString Backend::getByteFile(const QString &filename) { return localfiles::readText(filename); }

QString Backend::imgToDisk(const QString &prefixename, const QByteArray &bytes)
{
    return localfiles::saveImage(localfiles::appDataFolder(), prefixename, bytes);
}

// An empty data folder stands for the application's own data folder.
QString Backend::copyFile(const QString &origineFile)
{
    return localfiles::copyInto(origineFile, m_dataFolder.isEmpty() ? localfiles::appDataFolder() : m_dataFolder);
}

bool Backend::rmvFileFromDataFolder(const QString &fileName)
{
    // Chooses the folder as copyFile does, so a file copied there is looked for in the same place.
    // A change to one choice has to be made in the other.
    return localfiles::removeIn(m_dataFolder.isEmpty() ? localfiles::appDataFolder() : m_dataFolder, fileName);
}

// The address is parsed as written: decoding it first would let "%2F" or "%40" move its host.
void Backend::ouvreCeFichier(const QString &url)
{
    if (const QString refused = opener::tryOpenText(url, opener::Scope::WebAndLocal).refusal; !refused.isEmpty())
        emit errMessage(refused);
}

// The first half of opening a link from a text. An empty list means there is nothing to ask;
// otherwise it holds the question and the address to show, and the screen calls ouvreLienDemande
// once the user agrees.
QStringList Backend::ouvreLien(const QString &texte, const QString &lien)
{
    const links::Click click = links::clicked(texte, lien);
    if (!click.refusal.isEmpty())
        emit errMessage(click.refusal);
    // Only the last link asked about is remembered. After a click on A and then on B, agreeing to
    // A does nothing, and a click that needs no question cancels the one still waiting.
    m_lienDemande = click.question.isEmpty() ? QString() : lien;
    if (click.question.isEmpty())
        return {};
    return { click.question, click.address };
}

void Backend::ouvreLienDemande(const QString &lien)
{
    // The link has to be the one the question was asked about, character for character, so a
    // script cannot use this slot to open a link that ouvreLien has not asked about.
    if (m_lienDemande.isEmpty() || lien != m_lienDemande)
        return;
    // Forgotten before the opening, so one agreement opens the link once, even if the button is
    // pressed twice.
    m_lienDemande.clear();
    if (const QString refused = links::openAsked(lien).refusal; !refused.isEmpty())
        emit errMessage(refused);
}

void Backend::ouvreCeFichier_v2(const QString &url, const QString &path_, const QString &original_name,
                                const QString &folder)
{
    // Checked before the network is touched: a document from elsewhere gets a message and no
    // request is sent. The comparison uses the current server, so an address kept from before a
    // change of server may no longer match.
    if (!documents::onServer(url, urlServeur())) {
        emit errMessage(QStringLiteral("Ce document ne vient pas du serveur de l'établissement : il n'a pas été ouvert."));
        return;
    }
    documents::openServerDocument(&readyNetwork(), url, path_, original_name, folder,
                                  [this](const QString &error) { emit errMessage(error); });
}

void Backend::saveToDisk(const QString &prefixename, const QByteArray &bytes, const QString &folder, bool ouvre)
{
    // The folder argument works as a switch and its text is not used: empty saves into the
    // application's data folder, anything else into the downloads folder. The last argument to
    // saveUnderLock follows the same switch.
    const QString path = localfiles::saveUnderLock(
        lockFile("keLDA.apps.lock"),
        folder.isEmpty() ? localfiles::appDataFolder() : localfiles::downloadsFolder(),
        prefixename, bytes, !folder.isEmpty());
    // An empty path is how the save reports failure. The file is opened only after a successful
    // save, so a failure gives one message and not two.
    if (path.isEmpty())
        emit errMessage(notSaved(prefixename));
    else if (ouvre)
        documents::openLocal(path, [this](const QString &error) { emit errMessage(error); });
}

void Backend::saveToDisk2(const QString &filename, const QString &bytes)
{
    // Returns before the text is written, and no result comes back here, so a script cannot count
    // on the file being there just after the call.
    localfiles::saveTextAsync(localfiles::historyFolder(), filename, bytes);
}

bool Backend::ouvreDsps(const QByteArray &bytes, const QString &filename)
{
    return documents::saveAndOpen(localfiles::mediaFolder(), filename, bytes,
                                  [this](const QString &error) { emit errMessage(error); });
}

QString Backend::openToDisk(const QString &prefixename)
{
    return localfiles::readUnderLock(lockFile("Quorvin.apps.lock"), localfiles::appDataFolder(), prefixename);
}


// --- PDF stream ---

QVariant Backend::pdfFromServer(const QByteArray &bytes, const QString &k, bool fin, const QString &idFlux)
{
    // Called once per block received; m_streams keeps what is unfinished between the calls.
    // abortPdfStream has to be given the same two identifying arguments to reach the same stream.
    return m_streams->feed(bytes, k, fin, idFlux).toVariant();
}

int Backend::openStreamCount() const { return m_streams->openCount(); }

QString Backend::savepdf() { return PdfStreams::reservePath(localfiles::mediaFolder()); }

bool Backend::abortPdfStream(const QString &k, const QString &idFlux) { return m_streams->abort(k, idFlux); }


// --- Local printing ---

namespace {

printing::PrintDialog::Accepted printOn(Backend *backend)
{
    // Ties a dialog's acceptance back to acceptedPrint, so the printer the user chose meets the
    // document prepared beforehand. The pointer is captured plainly, so the backend has to outlive
    // the dialog.
    return [backend](QPrinter *printer) { backend->acceptedPrint(printer); };
}

} // namespace

void Backend::setPrintDialog(std::unique_ptr<printing::PrintDialog> dialog)
{
    // The previous dialog is destroyed here. The new one must not be null, since the print slots
    // dereference it without a test.
    m_printDialog = std::move(dialog);
}

void Backend::print(const QString &bodyHtml, const QString &titre, const QString &entete)
{
    const QString page = printing::tablePage(bodyHtml, titre, entete);
    // The printing happens in acceptedPrint, once the dialog gives a printer; if the user cancels,
    // no paper is used.
    printing::printSheet(*m_printDocument, page, *m_printDialog, printOn(this));
}

void Backend::print_2(const QVariant &data, const QString &, const QString &entete)
{
    const QString page = printing::teacherPage(jsonFromQml(data).toObject(), entete);
    printing::printSheet(*m_printDocument, page, *m_printDialog, printOn(this));
}

void Backend::print_3(const QString &bodyHtml, const QString &OutputFormat, const QString &Orientation,
                      double w, double h, const QString &PageSize, const QVariant &Margins)
{
    // Margins that are not an array become an empty one, so printSized also has to cope with no
    // margins given.
    const printing::SizedPage page{OutputFormat, Orientation, w, h, PageSize, jsonFromQml(Margins).toArray()};
    printing::printSized(*m_printDocument, bodyHtml, page, m_pageSizes, *m_printDialog, printOn(this));
}

void Backend::acceptedPrint(QPrinter *printer)
{
    // Prints whatever the shared document holds at this moment, which is why the print slots hand
    // it to the helper before the dialog's answer can arrive.
    printing::printDocument(*m_printDocument, printer);
}


// --- Photos and voice notes ---

namespace {

// A photo task's end reaches the screens on the GUI thread: the saved photo, or why there is none.
std::function<void(const photos::Outcome &)> announcePhoto(Backend *backend)
{
    return [backend](const photos::Outcome &outcome) {
        // The path alone decides: an empty one means failure, and only then is the error text
        // read.
        if (outcome.path.isEmpty())
            emit backend->errMessage(outcome.error);
        else
            emit backend->capturePhotoTerminer(outcome.path);
    };
}

} // namespace

void Backend::loadPhoto()
{
    // The clipboard is read here, on the calling thread, because Qt allows it only on the GUI
    // thread; the task receives the content already taken.
    const auto task = photos::paste(photos::clipboardContent(), photos::picturesFolder());
    photos::whenDone(task, this, announcePhoto(this));
}

void Backend::save_photo_edite(const QVariant &p, int x, int y, int width, int height, const QString &)
{
    // The rectangle is a corner and a size, not two corners: x 10 with width 100 covers columns 10
    // to 109. A variant that holds no image gives a null QImage, which crop then has to refuse.
    const auto task = photos::crop(p.value<QImage>(), QRect(x, y, width, height), photos::picturesFolder());
    photos::whenDone(task, this, announcePhoto(this));
}

// The desktop records no voice notes: the voice file stays empty, so these find nothing to do.
void Backend::enrVocal() {}
void Backend::stopVocal() {}

void Backend::ecouteVocal()
{
    // No voice file is the ordinary state here, so it is not reported as an error.
    if (m_voicePath.isEmpty())
        return;
    if (const QString refused = opener::open(QUrl::fromLocalFile(m_voicePath), opener::Scope::WebAndLocal);
        !refused.isEmpty())
        emit errMessage(refused);
}

void Backend::supprVocal()
{
    if (!m_voicePath.isEmpty())
        QFile::remove(m_voicePath);
    // Cleared whether or not the file could be removed, so playing or deleting afterwards does
    // nothing.
    m_voicePath.clear();
}

QString Backend::urlvocal()
{
    // A plain path and not a URL, empty when there is no note; ecouteVocal converts it before
    // opening.
    return m_voicePath;
}
