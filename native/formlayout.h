#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Sizes and lookups of the older grid form, where each field is a row of a model and may
// span several columns.
namespace formlayout {

// Width of a cell spanning `span` columns of `cellWidth`, gaps included; never wider than the
// grid has columns.
double layoutMaxWidthForm(int columns, double cellWidth, int span, double columnSpacing);

// Field name -> row number, from the names of the model's rows in order; a later row with the
// same name wins.
QJsonObject mapFieldForm(const QStringList &names);

// The row of field `name` in a map made by mapFieldForm: -1 for no name, 0 when the map has no
// whole number for it.
int fieldForm(const QString &name, const QJsonObject &rows);

// Background of a form cell: transparent behind an image, grey otherwise; a red border while
// the cell shows an indication.
struct CellColours {
    QString color;
    QString borderColor;
};
CellColours handleBackground(bool visibleImg, const QString &indication);

} // namespace formlayout
