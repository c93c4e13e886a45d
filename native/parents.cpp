#include "parents.h"

#include "listrows.h"

#include <QHash>

namespace parents {

bool blanc(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace() && c.unicode() != 0xFEFF)
            return false;
    }
    return true;
}

QList<qsizetype> uneFoisChacun(const QList<Parent> &lus)
{
    QHash<QString, qsizetype> place;
    place.reserve(lus.size());
    QList<qsizetype> gardes;
    gardes.reserve(lus.size());
    for (qsizetype i = 0; i < lus.size(); ++i) {
        const auto it = place.constFind(lus[i].id);
        if (it == place.cend()) {
            place.insert(lus[i].id, gardes.size());
            gardes.append(i);
        } else {
            gardes[*it] = i;
        }
    }
    return gardes;
}

void plier(QList<Parent> &liste)
{
    for (Parent &p : liste) {
        if (p.nomPlie.isNull() && !p.nom.isEmpty())
            p.nomPlie = listrows::folded(p.nom);
    }
}

QList<qsizetype> nomsContenant(QList<Parent> &liste, QStringView texte)
{
    QList<qsizetype> gardes;
    const QString cherche = listrows::folded(texte);
    if (!cherche.isEmpty())
        plier(liste);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (cherche.isEmpty() || liste[i].nomPlie.contains(cherche))
            gardes.append(i);
    }
    return gardes;
}

} // namespace parents
