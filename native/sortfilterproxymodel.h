#pragma once

#include "listrows.h"

#include <QAbstractProxyModel>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The list model every table and choice list filters and sorts through: a flat view of the
// source model's rows that keeps those the filter text accepts, in source order or sorted by
// one column (see listrows for the rules). Each source row's value is read once and kept; a
// filter change is one pass over those rows, and a change that touches many rows reaches the
// views as one reset rather than thousands of row signals.
class SortFilterProxyModel : public QAbstractProxyModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QObject *source READ source WRITE setSource)
    Q_PROPERTY(QByteArray sortRole READ sortRole WRITE setSortRole)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder)
    Q_PROPERTY(QByteArray filterRole READ filterRole WRITE setFilterRole)
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString)
    // Kept for documents written for Qt's sort/filter proxy: the filter always ignores case,
    // and the model is always dynamic and locale-aware.
    Q_PROPERTY(Qt::CaseSensitivity filterCaseSensitivity MEMBER m_filterCase)
    Q_PROPERTY(Qt::CaseSensitivity sortCaseSensitivity READ sortCaseSensitivity WRITE setSortCaseSensitivity)
    Q_PROPERTY(bool dynamicSortFilter MEMBER m_dynamic)
    Q_PROPERTY(bool isSortLocaleAware MEMBER m_localeAware)

public:
    enum FilterSyntax { RegExp, Wildcard, FixedString };
    Q_ENUM(FilterSyntax)

    explicit SortFilterProxyModel(QObject *parent = nullptr);
    ~SortFilterProxyModel() override;

    int count() const { return int(m_proxyToSource.size()); }
    QObject *source() const;
    void setSource(QObject *source);
    QByteArray sortRole() const { return m_sortRoleName; }
    void setSortRole(const QByteArray &name);
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void setSortOrder(Qt::SortOrder order);
    QByteArray filterRole() const { return m_filterRoleName; }
    void setFilterRole(const QByteArray &name);
    QString filterString() const { return m_filterString; }
    void setFilterString(const QString &text);
    Qt::CaseSensitivity sortCaseSensitivity() const { return m_sortCase; }
    void setSortCaseSensitivity(Qt::CaseSensitivity cs);

    // Every role of a shown row, by role name, as text; {} for a row that is not shown.
    Q_INVOKABLE QVariantMap get(int index) const;
    // Sorts by a column from now on, rows of equal keys in source order.
    Q_INVOKABLE void makeSort(int column, Qt::SortOrder order);
    // The SOURCE row whose value under the role named property is exactly strSearch; 0 when
    // there is none, so that choice lists fall back to their first entry.
    Q_INVOKABLE int idxFromArrayString(const QString &strSearch, const QString &property = QString()) const;
    // The source row behind a shown row, and back; -1 when there is none.
    Q_INVOKABLE int sourceRow(int row) const;
    Q_INVOKABLE int proxyRow(int sourceRow) const;
    // Reads every row's value again.
    Q_INVOKABLE void invalidate();

    void setSourceModel(QAbstractItemModel *model) override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void classBegin() override;
    void componentComplete() override;

signals:
    void countChanged();

private:
    // Reading rows.
    bool refreshKeyRole();
    const listrows::Row &row(int sourceRow) const;
    void keepFolded(listrows::Row &r) const;
    void forgetRows(int first, int last);
    void readLater();
    void readSome();
    bool accepts(int sourceRow) const;
    void narrowShown();
    void noteSearched(int sourceRow) const;
    void prepareKeys(const QList<bool> *waiting = nullptr);
    bool sortsBefore(int left, int right) const;
    void resort();
    QList<int> shown() const;
    void placeAgain(const QList<int> &sourceRows);
    void placeWaiting();

    // Telling the views.
    void show(const QList<int> &target);
    void readAll();
    void rebuild();
    void resetTo(const QList<int> &target);
    void removeHidden(const QList<bool> &inTarget);
    void reorder(const QList<int> &target);
    void insertShown(const QList<int> &target);
    void appendShown(const QList<int> &target);
    void reindexFrom(int proxyRow);
    void notifyCount();

    // Following the source.
    void connectSource();
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onRowsMoved(const QModelIndex &parent, int start, int end, const QModelIndex &destination, int row);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void onSourceDestroyed();
    void beginSourceReset();
    void endSourceReset();

    bool m_complete = true;
    bool m_sorted = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QByteArray m_sortRoleName;
    QByteArray m_filterRoleName;
    QString m_filterString;
    listrows::Filter m_filter;
    Qt::CaseSensitivity m_filterCase = Qt::CaseSensitive;
    Qt::CaseSensitivity m_sortCase = Qt::CaseSensitive;
    bool m_dynamic = true;
    bool m_localeAware = false;

    // Per source row: its value as read (on first need, or while the program waits), whether
    // the filter keeps it, and its sort key on the sort column.
    int m_keyRole = -1;
    QString m_keyMember;
    mutable QList<std::optional<listrows::Row>> m_rows;
    // What a search of plain words reads of each row, side by side in row order: where its
    // folded text lies in the pool, and its kind. A pass over 100,000 rows then reads a couple
    // of megabytes in order instead of one scattered row record each.
    struct Searched {
        const QChar *folded = nullptr;
        int size = 0;
        listrows::Row::Kind kind = listrows::Row::Text;
        bool read = false;
    };
    mutable QList<Searched> m_searched;
    // The rows' folded texts; those of rows forgotten stay until the pool is made anew.
    mutable listrows::TextPool m_folded;
    mutable qsizetype m_foldedLive = 0; // the characters of rows still read
    QList<bool> m_accepted;
    QList<std::optional<listrows::SortKey>> m_keys;
    bool m_keysNeedCollation = false;
    QString m_keysLocale;
    QCollator m_collator;
    QTimer m_reader; // reads the rows not read yet, a slice at a time, while the program waits
    int m_readFrom = 0; // the rows before it are read

    QList<int> m_order; // every source row, in the order shown, but those waiting
    // Rows of a sorted model that arrived while the filter left them out: they take their place
    // in m_order only when something else than the arrival of rows needs it (the filter
    // widening, an edit), so that a long reply under a search sorts only the rows it shows.
    QList<int> m_waiting;
    QList<int> m_proxyToSource;
    QList<int> m_sourceToProxy;
    int m_lastCount = 0;
    bool m_resetting = false;
    QList<QMetaObject::Connection> m_connections;
};
