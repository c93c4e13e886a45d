#include "lignesmodele.h"

#include <QAbstractItemModel>
#include <QVariantMap>

namespace {

QVariantList lire(const QAbstractItemModel *modele, int profondeur);

// A role's value, a nested list model read in turn.
QVariant valeur(const QVariant &v, int profondeur)
{
    if (v.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        if (const auto *m = qobject_cast<const QAbstractItemModel *>(v.value<QObject *>()); m && profondeur < 16)
            return lire(m, profondeur + 1);
    }
    return v;
}

QVariantList lire(const QAbstractItemModel *modele, int profondeur)
{
    QVariantList lignes;
    const QHash<int, QByteArray> roles = modele->roleNames();
    const int n = modele->rowCount();
    lignes.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QModelIndex index = modele->index(i, 0);
        QVariantMap ligne;
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            ligne.insert(QString::fromUtf8(it.value()), valeur(modele->data(index, it.key()), profondeur));
        lignes.append(ligne);
    }
    return lignes;
}

} // namespace

LignesModele::LignesModele(QObject *parent)
    : QObject(parent)
{
}

QVariantList LignesModele::lignes(QObject *modele) const
{
    const auto *m = qobject_cast<const QAbstractItemModel *>(modele);
    return m ? lire(m, 0) : QVariantList();
}
