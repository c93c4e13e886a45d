#pragma once

#include "parents.h"

#include <QJSValue>
#include <QList>

class QJSEngine;

// How the messaging page's native parts read the "lstParents" reply that scripts hold: the
// records of a class's list, as the grid shows them. A record is an object (not a list) whose
// id is not blank; each text is the value as text, "" for nothing.
namespace parentsreader {

// The parents of one class's list (none when it is no list). When `fiches` is given, the
// records themselves are added to it, one per parent read.
void lireListe(QJSEngine *engine, const QJSValue &liste, QList<parents::Parent> &lus,
               QList<QJSValue> *fiches = nullptr);

// The parents of every class in `classes` (blank names skipped), read one list after the other.
void lireClasses(QJSEngine *engine, const QJSValue &parents, const QJSValue &classes,
                 QList<parents::Parent> &lus, QList<QJSValue> *fiches = nullptr);

// The list of one class of the reply.
QJSValue liste(QJSEngine *engine, const QJSValue &parents, const QString &classe);

// A value as text: nothing (undefined or null) is "", anything else its text.
QString texte(const QJSValue &valeur);

} // namespace parentsreader
