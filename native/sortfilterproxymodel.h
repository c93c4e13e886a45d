#pragma once

#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// The list model every table and choice list filters and sorts through.
class SortFilterProxyModel : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    enum FilterSyntax { RegExp, Wildcard, FixedString };
    Q_ENUM(FilterSyntax)

    explicit SortFilterProxyModel(QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override;
};
