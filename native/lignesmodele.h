#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rows of a list model as plain records, each role under its name, the lists it holds
// (a ListModel's nested lists) as lists of records in turn. Reading a ListModel's rows by
// `get` makes one object per row with a type of its own, built on its first read: far dearer
// than the values themselves when a page reads thousands of nested rows once.
class LignesModele : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LignesModele(QObject *parent = nullptr);

    // The records of `modele`'s rows; none when it is no item model.
    Q_INVOKABLE QVariantList lignes(QObject *modele) const;
};
