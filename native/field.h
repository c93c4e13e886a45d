#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The utility singleton of module "QVECOLE". A façade: each function forwards to a plain
// module of this folder, shared with Backend where the two have the same helper.
class Field : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Field(QObject *parent = nullptr);

    // --- Text, numbers and JSON (twins of Backend's) ---

    // --- Dates (twins of Backend's) ---

    // --- Validation results and form layout ---

    // --- Placeholders, fonts and colours ---

    // --- Script calls ---

    // --- Files, PDF and packages ---
};
