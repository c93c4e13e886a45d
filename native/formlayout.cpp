/*
 * Computes the widths and colours of form cells, and keeps row numbers in a JSON map that
 * mapFieldForm builds and fieldForm reads.
 */
#include "formlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace formlayout {

double layoutMaxWidthForm(int columns, double cellWidth, int span, double columnSpacing)
{
    if (columns <= 1 || span <= 1)
        return cellWidth;
    const int spanned = std::min(columns, span);
    // There is one gap fewer than columns: 3 columns of 100 with span 5 and spacing 10 count as 3,
    // giving 300 + 20 = 320.
    return cellWidth * spanned + (spanned - 1) * columnSpacing;
}

QJsonObject mapFieldForm(const QStringList &names)
{
    QJsonObject rows;
    for (int row = 0; row < names.size(); ++row)
        rows.insert(names.at(row), row);
    return rows;
}

int fieldForm(const QString &name, const QJsonObject &rows)
{
    if (name.isEmpty())
        return -1;
    const QJsonValue row = rows.value(name);
    if (!row.isDouble())
        return 0;
    const double value = row.toDouble();
    // JSON numbers are doubles, and converting one outside int's range is undefined, so the range
    // is tested before the cast; 2.5 gives 0.
    const bool whole = std::trunc(value) == value && value >= std::numeric_limits<int>::min()
        && value <= std::numeric_limits<int>::max();
    return whole ? int(value) : 0;
}

CellColours handleBackground(bool visibleImg, const QString &indication)
{
    return { visibleImg ? QStringLiteral("transparent") : QStringLiteral("lightgray"),
        indication.isEmpty() ? QStringLiteral("transparent") : QStringLiteral("darkred") };
}

} // namespace formlayout
