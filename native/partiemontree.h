#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

// The stretch of an item's content that the pages holding it show, in that item's own
// coordinates: from `haut` to `bas`, while `montree` (the item is visible at all). Every
// clipping ancestor (the views and pages that scroll it) and the window cut it. The rows of a
// long table share the one of their container, measured once per move of any ancestor, and each
// compares its own place with it instead of following every scroll itself.
class PartieMontree : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for an item by PartiesMontrees.de")
    Q_PROPERTY(bool montree READ montree NOTIFY changee)
    Q_PROPERTY(qreal haut READ haut NOTIFY changee)
    Q_PROPERTY(qreal bas READ bas NOTIFY changee)

public:
    // The one of `contenu`, made on first use and kept as its child.
    static PartieMontree *de(QQuickItem *contenu);

    bool montree() const { return m_montree; }
    qreal haut() const { return m_haut; }
    qreal bas() const { return m_bas; }

signals:
    void changee();

private:
    explicit PartieMontree(QQuickItem *cible);

    void suivre();
    void mesurer();

    QPointer<QQuickItem> m_cible;
    QList<QMetaObject::Connection> m_liens;
    bool m_montree = false;
    qreal m_haut = 0;
    qreal m_bas = 0;
};

// Reaches the shown stretch of an item from the documents.
class PartiesMontrees : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PartiesMontrees(QObject *parent = nullptr);

    Q_INVOKABLE PartieMontree *de(QQuickItem *contenu) const;
};
