#include "parentsreader.h"

#include <QJSEngine>
#include <QJSManagedValue>

namespace parentsreader {

namespace {

// A managed null is of type object too, and reading a property of it throws in the engine.
bool estFiche(const QJSManagedValue &v)
{
    return v.isObject() && !v.isNull() && !v.isArray() && !v.isFunction();
}

} // namespace

QString texte(const QJSValue &valeur)
{
    return valeur.isUndefined() || valeur.isNull() ? QString() : valeur.toString();
}

// The records are read as managed values: over a school's thousands of parents, their property
// lookups cost a fraction of QJSValue's. (The classes and their lists are read through QJSValue:
// with the classes read as a managed value, the lookups of the class lists were seen to miss
// every other reply on Qt 6.4.)
void lireListe(QJSEngine *engine, const QJSValue &liste, QList<parents::Parent> &lus, QList<QJSValue> *fiches)
{
    if (!engine || !liste.isArray())
        return;
    static const QString cleLongueur = QStringLiteral("length");
    static const QString cleId = QStringLiteral("id");
    static const QString clePhoto = QStringLiteral("photo");
    static const QString cleNom = QStringLiteral("nom");
    static const QString cleType = QStringLiteral("type");
    const QJSManagedValue l(liste, engine);
    const quint32 n = l.property(cleLongueur).toUInt();
    for (quint32 i = 0; i < n; ++i) {
        const QJSManagedValue p(l.property(i), engine);
        if (!estFiche(p))
            continue;
        QString id = texte(p.property(cleId));
        if (parents::blanc(id))
            continue;
        lus.append({ std::move(id), texte(p.property(clePhoto)), texte(p.property(cleNom)),
                     texte(p.property(cleType)), QString() });
        if (fiches)
            fiches->append(p.toJSValue());
    }
}

QJSValue liste(QJSEngine *engine, const QJSValue &parents, const QString &classe)
{
    if (!engine || !parents.isObject() || parents.isArray() || parents.isCallable())
        return QJSValue();
    return parents.property(classe);
}

void lireClasses(QJSEngine *engine, const QJSValue &parents, const QJSValue &classes,
                 QList<parents::Parent> &lus, QList<QJSValue> *fiches)
{
    if (!engine || !classes.isArray())
        return;
    const quint32 n = classes.property(QStringLiteral("length")).toUInt();
    for (quint32 i = 0; i < n; ++i) {
        const QString nom = texte(classes.property(i));
        if (!parents::blanc(nom))
            lireListe(engine, liste(engine, parents, nom), lus, fiches);
    }
}

} // namespace parentsreader
