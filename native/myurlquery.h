#pragma once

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

    void addItem(const QString &name, const QString &value) { m_query.addQueryItem(name, value); }
    const QUrlQuery &query() const { return m_query; }

private:
    QUrlQuery m_query;
};
