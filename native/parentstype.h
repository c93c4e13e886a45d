#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The parents' rules of module "QVECOLE" for the messaging page's script (js/messagerie/
// messages.js): the same rules as the page's grid (ParentsModel), giving back the reply's own
// records.
class Parents : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Parents(QObject *parent = nullptr);

    // Every parent of the classes once: at the place of his first class, his last record.
    Q_INVOKABLE QJSValue tous(const QJSValue &parents, const QJSValue &classes) const;
    // The parents listed under one class, in the reply's order.
    Q_INVOKABLE QJSValue deClasse(const QJSValue &parents, const QString &classe) const;
    // The records of the list whose name holds the text, ignoring case (all for an empty text).
    Q_INVOKABLE QJSValue nomsContenant(const QJSValue &liste, const QString &texte) const;
};
