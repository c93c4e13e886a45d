/*
 * Fills a text by literal replacement, choosing between one search text and a list of them by the
 * separator, then evens out the white space.
 */
#include "placeholders.h"

#include <QStringList>
#include <algorithm>

namespace placeholders {
namespace {

const QString pairSeparator = QStringLiteral(" | ");

// Qt would insert `by` between every character for an empty `what`.
void replaceLiterally(QString &in, const QString &what, const QString &by)
{
    if (!what.isEmpty())
        in.replace(what, by);
}

} // namespace

QString replace(const QString &substr, const QString &bystr, const QString &in)
{
    QString out = in;
    if (substr.contains(pairSeparator) && bystr.contains(pairSeparator)) {
        const QStringList what = substr.split(pairSeparator);
        const QStringList by = bystr.split(pairSeparator);
        // Later pairs see earlier results: "a | b" with "b | c" turns "a" into "b", then "c".
        // Pieces without a partner are dropped.
        for (qsizetype i = 0, n = std::min(what.size(), by.size()); i < n; ++i)
            replaceLiterally(out, what.at(i), by.at(i));
    } else {
        replaceLiterally(out, substr, bystr);
    }
    return out.simplified();
}

} // namespace placeholders
