#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

class QQmlComponent;

// The cells that the rows of one long table make and let go as they come near what is shown
// and go far from it, kept for the next rows instead of being destroyed and made again. A cell
// let go waits, hidden, in its container (so it stays in the window with what it draws), and
// is handed back first to a row that wants the cell of the same place (block and rank): rows
// of one class mostly hold the same tests in the same places, so the texts it shows mostly stay.
class ReserveCellules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for an item by ReservesCellules.de")

public:
    // The one of `contenu` for cells of the document `modele`, made on first use and kept as
    // its child.
    static ReserveCellules *de(QQuickItem *contenu, const QUrl &modele);

    // `nombre` cells shown in `grille`, the i-th one for place (`bloc`, i); null ones when the
    // document cannot be made.
    Q_INVOKABLE QList<QObject *> prendre(QQuickItem *grille, int bloc, int nombre);
    // The cells of block `bloc`, in their order, waiting for other rows.
    Q_INVOKABLE void rendre(int bloc, const QList<QObject *> &cellules);

    int enAttente() const { return m_enAttente; }

private:
    ReserveCellules(QQuickItem *contenu, const QUrl &modele);

    QQuickItem *faire(QQuickItem *grille);
    QQuickItem *reprendre(quint64 place);

    QPointer<QQuickItem> m_contenu;
    QUrl m_modele;
    QQmlComponent *m_composant = nullptr;
    QQuickItem *m_attente = nullptr;
    QHash<quint64, QList<QPointer<QQuickItem>>> m_libres;
    int m_enAttente = 0;
};

// Reaches the cell reserve of an item from the documents.
class ReservesCellules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReservesCellules(QObject *parent = nullptr);

    Q_INVOKABLE ReserveCellules *de(QQuickItem *contenu, const QUrl &modele) const;
};
