#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of a list model as plain records, and rows read into the types of a list model's
// roles before they are appended.
//
// Reading a ListModel's rows by `get` makes one object per row with a type of its own, built
// on its first read: far dearer than the values themselves when a page reads thousands of
// nested rows once.
//
// A ListModel gives each role the type of the first value it took (text, number, tick, rows,
// record) and refuses with a warning, leaving a blank, a later value of another type or null.
// The server is not that strict (a cell list sent as a list, an identifier as a number), so
// the rows a reply brings are read into the types the model holds, then into those the rows
// themselves give first. The types are found once per call, not per value, and a row whose
// values are all of their role's type already is handed on as it is (the list itself when every
// row is): in a reply nearly all are, and a new record per row would cost more than appending
// it. Whole lists are checked by a script the engine runs on its own values, whoever made the
// rows and whatever was changed in them since: no type is taken on trust.

class LignesModele : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LignesModele(QObject *parent = nullptr);

    // The records of `modele`'s rows; none when it is no item model.
    Q_INVOKABLE QVariantList lignes(QObject *modele) const;

    // The records of `lignes` (an array; anything else gives none), each read into the types
    // of `modele`'s roles: a value of another type is read into the role's type (a number or a
    // tick as text, text as a number, a tick or JSON rows, rows or a record as JSON text), a
    // value null or that cannot be read so is left out of its row, and what is not a record is
    // left out of the list. `connu` ({ role: { genre, sous } }, as Valeurs.plan makes it) holds
    // the types known before any row: a model emptied keeps its roles' types, so a filler that
    // empties it keeps this plan, which each call completes.
    Q_INVOKABLE QJSValue pourModele(const QJSValue &modele, const QJSValue &lignes, const QJSValue &connu = QJSValue());

private:
    QJSValue m_juge; // the engine's check of whole lists, made on the first call
};
