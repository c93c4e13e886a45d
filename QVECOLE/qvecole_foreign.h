#pragma once

#include <QAbstractItemModel>
#include <QtQml/qqml.h>

// Lets documents of the module declare properties of the item-model base type.
struct ItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};
