#include "field.h"

#include "dates.h"
#include "documents.h"
#include "fieldtext.h"
#include "formlayout.h"
#include "identifiers.h"
#include "identity.h"
#include "jsonsearch.h"
#include "localfiles.h"
#include "opener.h"
#include "pdfstream.h"
#include "pkgpackage.h"
#include "placeholders.h"
#include "servertext.h"
#include "text.h"
#include "timeofday.h"
#include "validation.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSequentialIterable>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The lookups and layout computations run as one pool task while the caller waits; the task
// only ever sees plain values copied on the calling thread. Waiting for a task that has not
// started yet runs it right here, so a busy pool never stalls the screen.
template <typename Task> auto onPool(Task &&task)
{
    return QtConcurrent::run(std::forward<Task>(task)).result();
}

// The texts of `role` in column 0, row by row; none when the model lacks that role.
QStringList roleTexts(const QAbstractItemModel *model, const QByteArray &role)
{
    if (!model)
        return {};
    const int roleId = model->roleNames().key(role, -1);
    if (roleId < 0)
        return {};
    QStringList texts;
    for (int row = 0, rows = model->rowCount(); row < rows; ++row)
        texts.append(model->index(row, 0).data(roleId).toString());
    return texts;
}

// A list that C++ handed to the screen (a list of texts or numbers), as opposed to a script
// array; invalid for anything else.
QVariant plainList(const QJSValue &value)
{
    if (value.isArray() || !value.isObject() || value.isQObject())
        return {};
    const QVariant list = value.toVariant();
    return list.canView<QSequentialIterable>() ? list : QVariant();
}

} // namespace

Field::Field(QObject *parent)
    : QObject(parent)
{
}

QJsonValue Field::json(const QJSValue &value) const
{
    if (QJSEngine *engine = qjsEngine(this))
        return engine->fromScriptValue<QJsonValue>(value);
    return QJsonValue::fromVariant(value.toVariant());
}

// --- Text, numbers and JSON (twins of Backend's) ---

QString Field::platforme() const
{
    return identity::platformWord();
}

QVariant Field::parseJSON(const QString &bytes, const QString &type) const
{
    if (type == u"array")
        return servertext::bounded(jsonsearch::parseArray(bytes.toUtf8())).toArray();
    if (type == u"object")
        return servertext::bounded(jsonsearch::parseObject(bytes.toUtf8())).toObject();
    return {};
}

bool Field::startsWith(const QString &saisie, const QString &texte) const
{
    return text::startsWith(saisie, texte);
}

QVariant Field::split(const QString &texte, const QString &separateur) const
{
    return texte.split(separateur);
}

// A list from C++ is compared by the text of its values, numbers included; a script array as
// Backend's findIndexString does it, where a number has no text.
int Field::idxFromArrayString(const QString &v, const QJSValue &listobject, const QString &property) const
{
    if (const QVariant plain = plainList(listobject); plain.isValid())
        return onPool([v, values = plain.toList()] { return jsonsearch::findText(v, values); });
    const QJsonArray list = json(listobject).toArray();
    return onPool([v, list, property] { return jsonsearch::findString(v, list, property); });
}

// Both sides simplified for the emptiness test, but the typed text is looked for in the text
// as it stands.
bool Field::contains(const QString &saisie, const QString &texte) const
{
    return text::contains(saisie.simplified(), texte.simplified().isEmpty() ? QString() : texte);
}

QString Field::generate5Num() const
{
    return identifiers::generate5Num();
}

QString Field::stringify(const QJSValue &data, const QString &type) const
{
    return fieldtext::stringify(json(data), type);
}

bool Field::isEmpty(const QString &texte) const
{
    return validation::isBlank(texte);
}

QString Field::substring(const QString &in, const QString &debut, const QString &fin) const
{
    return fieldtext::substring(in, debut, fin);
}

QString Field::splitAndReturnString(const QString &texte, const QString &separateur, int index) const
{
    return fieldtext::splitAndReturnString(texte, separateur, index);
}

QString Field::clearSpace(const QString &texte) const
{
    return fieldtext::clearSpace(texte);
}

QString Field::toPlainText(const QString &) const
{
    return {};
}

QString Field::testAndReturnString(bool data, const QString &trueResult, const QString &falseResult) const
{
    return data ? trueResult : falseResult;
}

QString Field::rmvmillier(const QString &nombre) const
{
    return fieldtext::clearSpace(nombre);
}

// --- Dates (twins of Backend's) ---
// Typed dates are simplified first: a blank typed around a date is no reason to refuse it.

QString Field::dateToEng(const QString &separateur, const QString &date) const
{
    return dates::toExchange(separateur, date.simplified());
}

QString Field::dateToFr(const QString &separateur, const QString &date) const
{
    return dates::toDisplay(separateur, date.simplified());
}

QString Field::monthFromDate(const QString &separateur, const QString &date) const
{
    return dates::monthOf(separateur, date.simplified());
}

QString Field::yearFromDate(const QString &separateur, const QString &date) const
{
    return dates::yearOf(separateur, date.simplified());
}

// The calendars offer two years ahead.
QVariant Field::myYears(int min, const QString &order) const
{
    return dates::years(min, QDate::currentDate().year() + 2, order == u"DESC");
}

QVariant Field::myMonths(const QString &first) const
{
    return dates::monthNames(first);
}

bool Field::dateIsValid(const QString &separateur, const QString &date, const QString &format) const
{
    return dates::isValid(separateur, date, format);
}

bool Field::timeIsValid(const QString &t) const
{
    return dates::isValidTime(t);
}

bool Field::isSuperieurToDay(const QString &separateur, const QString &date, const QString &format) const
{
    const QDate day = dates::readTyped(separateur, date, format);
    return day.isValid() && day > QDate::currentDate();
}

QString Field::timeCorrect(const QString &time, const QString &format) const
{
    return timeofday::timeCorrect(time, format);
}

bool Field::compareTime(const QString &t1, const QString &t2) const
{
    return timeofday::compareTime(t1, t2);
}

QString Field::videoDuration(int ms) const
{
    return onPool([ms] { return timeofday::videoDuration(ms); });
}

// --- Validation results and form layout ---

QJsonArray Field::isOK(const QString &fieldValue, const QString &action) const
{
    return validation::isOK(fieldValue, action);
}

double Field::layoutMaxWidthForm(int columns, double maxWidth, int span_, double columnSpacing) const
{
    return onPool([=] { return formlayout::layoutMaxWidthForm(columns, maxWidth, span_, columnSpacing); });
}

QJsonObject Field::mapFieldForm(const QJSValue &model_) const
{
    const QStringList names = roleTexts(qobject_cast<QAbstractItemModel *>(model_.toQObject()), "name_");
    return onPool([names] { return formlayout::mapFieldForm(names); });
}

int Field::fieldForm(const QString &name, const QJSValue &jsObject) const
{
    const QJsonObject rows = json(jsObject).toObject();
    return onPool([name, rows] { return formlayout::fieldForm(name, rows); });
}

void Field::sort(int, Qt::SortOrder, const QJSValue &) const { }

// --- Placeholders, fonts and colours ---

QString Field::replace(const QString &substr, const QString &bystr, const QString &in) const
{
    return placeholders::replace(substr, bystr, in);
}

QString Field::replaceIn(const QString &origine, const QJSValue &datas) const
{
    return text::replaceIn(origine, json(datas).toArray());
}

QString Field::fontCapitalize(const QString &word) const
{
    return fieldtext::fontCapitalize(word);
}

// Written as QML properties, so that the grouped "border.color" reaches the border.
void Field::handleBackground(const QJSValue &bg, bool visibleImg, const QString &indication) const
{
    auto *item = qobject_cast<QQuickItem *>(bg.toQObject());
    if (!item)
        return;
    const auto colours = formlayout::handleBackground(visibleImg, indication);
    QQmlProperty::write(item, QStringLiteral("color"), colours.color);
    QQmlProperty::write(item, QStringLiteral("border.color"), colours.borderColor);
}

// --- Script calls ---

// Scripts change screen objects and list models, which only the calling (GUI) thread may
// touch. A throw comes back as the thrown value.
QJSValue Field::exeJsThread(const QJSValue &datas, const QJSValue &scrypt) const
{
    return scrypt.call({ datas });
}

QJSValue Field::exeJsNothread(const QJSValue &datas, const QJSValue &scrypt) const
{
    return scrypt.call({ datas });
}

// --- Files, PDF and packages ---

QString Field::fileName(const QString &name) const
{
    return localfiles::fileName(name);
}
QString Field::copyFile(const QString &origineFile) const
{
    return localfiles::copyInto(origineFile, localfiles::appDataFolder());
}
bool Field::rmvFromAppData(const QString &fileName) const
{
    return localfiles::removeIn(localfiles::appDataFolder(), fileName);
}
// The address is parsed as written: decoding it first would let "%2F" or "%40" move its host.
void Field::ouvreCeFichier(const QString &url) const
{
    opener::tryOpenText(url, opener::Scope::WebAndLocal);
}

// Only opens a copy that Backend's twin fetched earlier; it never downloads.
void Field::ouvreCeFichier_v2(
    const QString &url, const QString &path_, const QString &original_name, const QString &folder) const
{
    const QString cache = documents::cacheFolder(path_, folder, url);
    if (cache.isEmpty())
        return;
    localfiles::ensureFolder(QFileInfo(cache).absolutePath());
    const QString path = documents::cachePath(path_, folder, url, original_name);
    // Opened as onTelechargerRequest opens a file, debug line included, but only for a type the
    // server may send.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        qDebug() << "onTelechargerRequest(const QString fichier)" << path;
        documents::openCopy(path, [](const QString &) {});
    }
}

void Field::onTelechargerRequest(const QString &fichier) const
{
    qDebug() << "onTelechargerRequest(const QString fichier)" << fichier;
    opener::tryOpenText(fichier, opener::Scope::WebAndLocal);
}

QString Field::savepdf(const QVariant &bytes) const
{
    return PdfStreams::saveWhole(
        localfiles::mediaFolder(), bytes.toByteArray(), [] { return identifiers::generate5Num(); });
}

QJsonObject Field::savePKGfile(const QVariant &bytes) const
{
    return pkgpackage::unpack(
        bytes.toByteArray(), localfiles::mediaFolder(), [] { return identifiers::generate5Num(); });
}
