/*
 * Gives QML one object whose invokable functions are const and which declares no data member, so
 * the object itself carries nothing from one call to the next. Script arrays and objects come in
 * as QJSValue, tied to the engine's thread, while helpers such as fieldtext::stringify and
 * formlayout::fieldForm take plain JSON types; the private json() makes that change. One result is
 * meant to be passed back in: the map from mapFieldForm is what fieldForm looks names up in.
 */
#pragma once

#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The utility singleton of module "QVECOLE". A façade: each function forwards to a plain
// module of this folder, shared with Backend where the two have the same helper.
class Field : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The default parent lets this serve as a default constructor, which the QML engine needs to
    // create a singleton type that has no static create function.
    explicit Field(QObject *parent = nullptr);

    // --- Text, numbers and JSON (twins of Backend's) ---
    Q_INVOKABLE QString platforme() const;
    Q_INVOKABLE QVariant parseJSON(const QString &bytes, const QString &type) const;
    Q_INVOKABLE bool startsWith(const QString &saisie, const QString &texte) const;
    Q_INVOKABLE QVariant split(const QString &texte, const QString &separateur) const;
    Q_INVOKABLE int idxFromArrayString(
        const QString &v, const QJSValue &listobject, const QString &property = {}) const;
    Q_INVOKABLE bool contains(const QString &saisie, const QString &texte) const;
    Q_INVOKABLE QString generate5Num() const;
    Q_INVOKABLE QString stringify(const QJSValue &data, const QString &type) const;
    Q_INVOKABLE bool isEmpty(const QString &texte) const;
    // Here debut and fin are marker texts to search for, not positions as in JavaScript's own
    // substring.
    Q_INVOKABLE QString substring(const QString &in, const QString &debut, const QString &fin) const;
    Q_INVOKABLE QString splitAndReturnString(
        const QString &texte, const QString &separateur, int index) const;
    Q_INVOKABLE QString clearSpace(const QString &texte) const;
    Q_INVOKABLE QString toPlainText(const QString &text) const;
    Q_INVOKABLE QString testAndReturnString(
        bool data, const QString &trueResult, const QString &falseResult) const;
    Q_INVOKABLE QString rmvmillier(const QString &nombre) const;

    // --- Dates (twins of Backend's) ---
    Q_INVOKABLE QString dateToEng(const QString &separateur, const QString &date) const;
    Q_INVOKABLE QString dateToFr(const QString &separateur, const QString &date) const;
    Q_INVOKABLE QString monthFromDate(const QString &separateur, const QString &date) const;
    Q_INVOKABLE QString yearFromDate(const QString &separateur, const QString &date) const;
    // moc registers a shorter overload for each default argument, so a script may call myYears(),
    // which means 2000 and "DESC", or myYears(2010), which keeps "DESC".
    Q_INVOKABLE QVariant myYears(int min = 2000, const QString &order = QStringLiteral("DESC")) const;
    Q_INVOKABLE QVariant myMonths(const QString &first = {}) const;
    Q_INVOKABLE bool dateIsValid(
        const QString &separateur, const QString &date, const QString &format = {}) const;
    Q_INVOKABLE bool timeIsValid(const QString &t) const;
    Q_INVOKABLE bool isSuperieurToDay(
        const QString &separateur, const QString &date, const QString &format = {}) const;
    Q_INVOKABLE QString timeCorrect(const QString &time, const QString &format) const;
    Q_INVOKABLE bool compareTime(const QString &t1, const QString &t2) const;
    Q_INVOKABLE QString videoDuration(int ms) const;

    // --- Validation results and form layout ---
    Q_INVOKABLE QJsonArray isOK(const QString &fieldValue, const QString &action) const;
    // The second number is the width of one column (cellWidth in formlayout), not a limit for the
    // whole form: 3 columns, width 100, span 2 and spacing 10 give 210.
    Q_INVOKABLE double layoutMaxWidthForm(
        int columns, double maxWidth, int span_, double columnSpacing) const;
    Q_INVOKABLE QJsonObject mapFieldForm(const QJSValue &model_) const;
    // Row 0 is also the answer for a name the map lacks, so only -1, for an empty name, stands
    // apart from a real row.
    Q_INVOKABLE int fieldForm(const QString &name, const QJSValue &jsObject) const;
    Q_INVOKABLE void sort(int column, Qt::SortOrder order, const QJSValue &datas) const;

    // --- Placeholders, fonts and colours ---
    Q_INVOKABLE QString replace(const QString &substr, const QString &bystr, const QString &in) const;
    Q_INVOKABLE QString replaceIn(const QString &origine, const QJSValue &datas) const;
    Q_INVOKABLE QString fontCapitalize(const QString &word) const;
    // Nothing is returned, so colours can reach the caller only through bg, which refers to the
    // script's own object rather than to a copy.
    Q_INVOKABLE void handleBackground(const QJSValue &bg, bool visibleImg, const QString &indication) const;

    // --- Script calls ---
    Q_INVOKABLE QJSValue exeJsThread(const QJSValue &datas, const QJSValue &scrypt) const;
    Q_INVOKABLE QJSValue exeJsNothread(const QJSValue &datas, const QJSValue &scrypt) const;

    // --- Files, PDF and packages ---
    Q_INVOKABLE QString fileName(const QString &name) const;
    Q_INVOKABLE QString copyFile(const QString &origineFile) const;
    Q_INVOKABLE bool rmvFromAppData(const QString &fileName) const;
    Q_INVOKABLE void ouvreCeFichier(const QString &url) const;
    Q_INVOKABLE void ouvreCeFichier_v2(
        const QString &url, const QString &path_, const QString &original_name, const QString &folder) const;
    Q_INVOKABLE void onTelechargerRequest(const QString &fichier) const;
    // Bytes arrive as an ArrayBuffer; anything else (unset, a text) reads as what it converts to.
    Q_INVOKABLE QString savepdf(const QVariant &bytes) const;
    Q_INVOKABLE QJsonObject savePKGfile(const QVariant &bytes) const;

private:
    // A script value (array, object, text, undefined, null) as JSON, read on the calling thread.
    QJsonValue json(const QJSValue &value) const;
};
