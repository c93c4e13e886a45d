#pragma once

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QStringList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The list replies' reader for the screens' scripts (js/lectures.js): a façade over the plain
// module jsonreader that makes the script values straight from the text, so that a reply of
// thousands of rows is read at native speed. What the reader declines is handed back as text,
// for the script to read with JSON.parse as before.
class JsonReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit JsonReader(QObject *parent = nullptr);

    // The object that texte holds; null when it holds no object or the reader declines it.
    Q_INVOKABLE QJSValue objet(const QString &texte);
    // The pieces of corps cut by separateur, blank ones left out, in body order: each the
    // object it holds, or its text when it holds something else or the reader declines it.
    Q_INVOKABLE QJSValue morceaux(const QString &corps, const QString &separateur);
    // The same from the reads of a reply (an array of byte buffers, each non-empty), each piece
    // decoded from UTF-8 on its own into one buffer kept for the pieces, without the whole text.
    Q_INVOKABLE QJSValue morceauxLus(const QJSValue &lectures, const QString &separateur);
    // A text of the server held to what laying it out may cost (servertext.h), for what the
    // script reads itself.
    Q_INVOKABLE QString borne(const QString &texte) const;

    // Per list of member names seen (a row's columns), a script function that makes such an
    // object from its values at once, in the members' order.
    struct Shapes {
        QHash<QString, QJSValue> made;
        QStringList lastKeys;
        QJSValue lastMake;

        // The function for keys; undefined when objects of these keys are made member by member.
        QJSValue find(const QStringList &keys, QJSEngine *engine);
    };

private:
    QJSValue objectOf(QStringView text);

    Shapes m_shapes;
};
