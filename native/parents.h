#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The parents a school's messaging lists, class by class: who is shown once among all classes,
// and whose name holds a typed text. A school has thousands of parents and the grid is refilled
// on every keystroke of the name filter, so these rules run over plain strings.
namespace parents {

// One parent as the grid shows him: every text as the server's value reads ("" for none).
struct Parent {
    QString id;
    QString photo;
    QString nom;
    QString type;
    QString nomPlie; // nom, case-folded; made by plier() when a filter first needs it
};

// Nothing but blanks (as a script's trim() sees them): such an id names nobody.
bool blanc(QStringView text);

// Every position of a list of n, in order.
QList<qsizetype> rangs(qsizetype n);

// The parents of every class once, from the lists of the classes read one after the other:
// the positions in `lus` of the parents kept, in the order of their first appearance, each
// position being that of the parent's last appearance (his latest record).
QList<qsizetype> uneFoisChacun(const QList<Parent> &lus);

// Folds the names that are not folded yet.
void plier(QList<Parent> &liste);

// The positions, in order, of the parents of `liste` whose name holds the text, ignoring case
// (names are folded on the way, once). An empty text keeps them all.
QList<qsizetype> nomsContenant(QList<Parent> &liste, QStringView texte);

} // namespace parents

Q_DECLARE_TYPEINFO(parents::Parent, Q_RELOCATABLE_TYPE);
