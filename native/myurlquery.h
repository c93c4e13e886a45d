#pragma once

#include "servertext.h"

#include <QObject>
#include <QUrlQuery>

// The URL-encoded fields of one request, in the order they were added. Screens get one from
// `backend.createUrlQuery()` and never look inside; the meta-object lets the engine refuse
// another kind of object where a query is expected.
class MyUrlQuery : public QObject {
    Q_OBJECT

public:
    explicit MyUrlQuery(QObject *parent = nullptr);
    ~MyUrlQuery() override;

    void addItem(const QString &name, const QString &value)
    {
        m_query.addQueryItem(name, value);
        m_carriesCut = m_carriesCut || servertext::carriesCut(name) || servertext::carriesCut(value);
    }
    const QUrlQuery &query() const { return m_query; }
    // Whether a field holds a server text the bound cut: such a query is never sent.
    bool carriesCut() const { return m_carriesCut; }

private:
    QUrlQuery m_query;
    bool m_carriesCut = false;
};
