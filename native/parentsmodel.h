#pragma once

#include "parents.h"

#include <QAbstractListModel>
#include <QJSValue>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The messaging page's grid of parents: the rows of a fill, each ticked when its id is among the
// chosen ones. It reads the "lstParents" reply it is given (`parents`, `classes`) natively, once
// per reply: the name filter's keystrokes then cost a pass over plain strings, and no script
// object is made per row.
class ParentsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue parents READ parents WRITE setParents NOTIFY parentsChanged)
    Q_PROPERTY(QJSValue classes READ classes WRITE setClasses NOTIFY classesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, PhotoRole, NomRole, TypeRole, SelectedRole };

    explicit ParentsModel(QObject *parent = nullptr);

    QJSValue parents() const { return m_parents; }
    void setParents(const QJSValue &parents);
    QJSValue classes() const { return m_classes; }
    void setClasses(const QJSValue &classes);
    int count() const { return int(m_lignes.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The parents of the class (every class's parents once for a blank class), those whose name
    // holds the text (ignoring case; all of them for an empty text).
    Q_INVOKABLE void montrer(const QString &classe, const QString &texte, const QStringList &choisis);
    // The parents of a list of records, in its order.
    Q_INVOKABLE void remplir(const QJSValue &liste, const QStringList &choisis);
    // Ticks exactly the rows whose id is chosen.
    Q_INVOKABLE void cocher(const QStringList &choisis);
    Q_INVOKABLE void clear();
    // A row as a record: id, photo, nom, type, selected.
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void parentsChanged();
    void classesChanged();
    void countChanged();

private:
    struct Ligne {
        parents::Parent parent;
        bool selected = false;
    };
    void remplacer(QList<parents::Parent> &source, const QList<qsizetype> &rangs, const QStringList &choisis);
    const QList<parents::Parent> &tous();

    QJSValue m_parents;
    QJSValue m_classes;
    // Every class's parents once, read from the reply at the first fill that needs them.
    QList<parents::Parent> m_tous;
    bool m_tousLus = false;
    QList<Ligne> m_lignes;
};
