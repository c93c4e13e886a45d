#pragma once

#include <QByteArrayList>
#include <QFuture>
#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The list replies' reader for the screens' scripts (js/lectures.js): a façade over the plain
// module jsonreader that makes the script values straight from the text, so that a reply of
// thousands of rows is read at native speed. What the reader declines is handed back as text,
// for the script to read with JSON.parse as before.
class MorceauxLus;
class PieceRead;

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
    // A reader of one reply's pieces cut by separateur, to be given its reads as they come.
    Q_INVOKABLE MorceauxLus *lecteur(const QString &separateur);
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

    // What a piece of a reply holds, as morceaux() gives it.
    QJSValue valueOf(const PieceRead &piece);

private:
    QJSValue objectOf(QStringView text);

    Shapes m_shapes;
};

// The pieces of one reply, read as its reads come in: a piece is read as soon as the separator
// after it has come, so that a long reply is read a piece at a time while it arrives rather than
// all at once at its end, and its bytes are never joined into one. Each piece is decoded from
// UTF-8 on its own.
class MorceauxLus : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    MorceauxLus(JsonReader *reader, const QString &separator);

    // Takes the reply's next read (a byte buffer) and reads the pieces it ends.
    Q_INVOKABLE void ajouter(const QByteArray &lu);
    // The same with what the reply has for reading now, taken without a copy.
    Q_INVOKABLE void lire(QNetworkReply *reply);
    // Every byte it was given, for the error envelope of a reply that failed.
    Q_INVOKABLE QByteArray octets() const;
    // The pieces in body order, blank ones left out, the last one read now: each the object it
    // holds, or its text when it holds something else or the reader declines it. The reader
    // starts again empty.
    Q_INVOKABLE QJSValue morceaux();

private:
    void readPiece(qsizetype from, qsizetype length);

    QPointer<JsonReader> m_reader;
    QByteArray m_separator;
    QByteArrayList m_reads;
    QByteArray m_pending; // holds the bytes after the last separator, from m_from on
    qsizetype m_from = 0;
    QList<QFuture<std::shared_ptr<const PieceRead>>> m_pieces;
};
