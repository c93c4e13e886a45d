#include "sortfilterproxymodel.h"

#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace {

// The enumeration is known by name from the start, as the module's other types are.
void registerFilterSyntax()
{
    qRegisterMetaType<SortFilterProxyModel::FilterSyntax>();
}
Q_CONSTRUCTOR_FUNCTION(registerFilterSyntax)

// Beyond this many separate runs of rows shown or hidden at once, the views get one reset: a
// search that reshuffles thousands of rows would otherwise send thousands of row signals.
constexpr int maxRunsToSignal = 32;

// How long one slice of reading rows in waiting time may take, so that the program stays
// responsive while a long list is read.
constexpr int readSliceMs = 4;

} // namespace

SortFilterProxyModel::SortFilterProxyModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
    m_reader.setSingleShot(true);
    m_reader.setInterval(0);
    connect(&m_reader, &QTimer::timeout, this, &SortFilterProxyModel::readSome);
}

SortFilterProxyModel::~SortFilterProxyModel() = default;

// --- Properties and the operations documents call ---

QObject *SortFilterProxyModel::source() const
{
    return sourceModel();
}

void SortFilterProxyModel::setSource(QObject *source)
{
    setSourceModel(qobject_cast<QAbstractItemModel *>(source));
}

void SortFilterProxyModel::setSortRole(const QByteArray &name)
{
    if (name == m_sortRoleName)
        return;
    m_sortRoleName = name;
    if (m_complete && refreshKeyRole())
        invalidate();
}

void SortFilterProxyModel::setSortOrder(Qt::SortOrder)
{
    // The order is makeSort's to set.
}

void SortFilterProxyModel::setFilterRole(const QByteArray &name)
{
    // Kept for documents that set it; the filter reads the same role as the sort.
    m_filterRoleName = name;
}

void SortFilterProxyModel::setFilterString(const QString &text)
{
    if (text == m_filterString)
        return;
    m_filterString = text;
    listrows::Filter filter(text);
    const bool same = filter.text() == m_filter.text();
    const bool narrowing = filter.narrows(m_filter);
    m_filter = std::move(filter);
    if (same || !m_complete)
        return;
    const bool reread = refreshKeyRole();
    // A narrower filter keeps no row the wider one left out.
    const bool onlyKept = narrowing && !reread;
    if (onlyKept && !m_resetting && m_filter.isPlain() && !m_filter.isEmpty()) {
        narrowShown();
        return;
    }
    placeWaiting();
    const int n = int(m_accepted.size());
    if (m_filter.isPlain() && !m_filter.isEmpty()) {
        for (int s = 0; s < n; ++s) {
            if (onlyKept && !m_accepted[s])
                continue;
            if (!m_searched[s].read)
                row(s);
            const Searched &f = m_searched[s];
            m_accepted[s] = m_filter.acceptsFolded(f.kind, QStringView(f.folded, f.size));
        }
    } else {
        for (int s = 0; s < n; ++s) {
            if (!onlyKept || m_accepted[s])
                m_accepted[s] = accepts(s);
        }
    }
    if (reread)
        resort();
    show(shown());
}

// A narrower filter of plain words keeps a part of the rows shown, in the same order: only
// those are tested, and the views lose the others, without a pass over every source row.
void SortFilterProxyModel::narrowShown()
{
    QList<int> target;
    target.reserve(m_proxyToSource.size());
    bool *accepted = m_accepted.data();
    for (const int s : std::as_const(m_proxyToSource)) {
        if (!m_searched[s].read)
            row(s);
        const Searched &f = m_searched[s];
        const bool keep = m_filter.acceptsFolded(f.kind, QStringView(f.folded, f.size));
        accepted[s] = keep;
        if (keep)
            target.append(s);
    }
    if (target.size() == m_proxyToSource.size()) {
        notifyCount();
        return;
    }
    // The runs of rows lost, target being a part of the rows shown in their order.
    int runs = 0;
    bool inRun = false;
    for (qsizetype p = 0, t = 0; p < m_proxyToSource.size(); ++p) {
        const bool lost = t >= target.size() || m_proxyToSource[p] != target[t];
        t += lost ? 0 : 1;
        runs += lost && !inRun;
        inRun = lost;
    }
    if (runs <= maxRunsToSignal) {
        show(target);
        return;
    }
    beginResetModel();
    for (const int s : std::as_const(m_proxyToSource))
        m_sourceToProxy[s] = -1;
    m_proxyToSource = std::move(target);
    reindexFrom(0);
    endResetModel();
    notifyCount();
}

void SortFilterProxyModel::setSortCaseSensitivity(Qt::CaseSensitivity cs)
{
    if (cs == m_sortCase)
        return;
    m_sortCase = cs;
    m_keysLocale.clear(); // the collator changes
    if (m_complete && m_sorted) {
        resort();
        show(shown());
    }
}

QVariantMap SortFilterProxyModel::get(int index) const
{
    QVariantMap values;
    if (index < 0 || index >= count())
        return values;
    const QModelIndex source = sourceModel()->index(m_proxyToSource[index], 0);
    const QHash<int, QByteArray> roles = sourceModel()->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        values.insert(QString::fromUtf8(it.value()), source.data(it.key()).toString());
    return values;
}

void SortFilterProxyModel::makeSort(int column, Qt::SortOrder order)
{
    if (column != m_sortColumn) {
        std::fill(m_keys.begin(), m_keys.end(), std::nullopt);
        m_keysNeedCollation = false;
    } else if (order != m_sortOrder) {
        // Only section rows have a key per order.
        for (int s = 0; s < m_keys.size(); ++s) {
            const auto &r = m_rows[s];
            if (r && r->kind == listrows::Row::Cells && r->cellCount() < 2)
                m_keys[s].reset();
        }
    }
    m_sortColumn = column;
    m_sortOrder = order;
    m_sorted = true;
    if (!m_complete)
        return;
    resort();
    show(shown());
}

void SortFilterProxyModel::sort(int column, Qt::SortOrder order)
{
    if (column >= 0) {
        makeSort(column, order);
        return;
    }
    m_sorted = false;
    if (m_complete) {
        resort();
        show(shown());
    }
}

int SortFilterProxyModel::idxFromArrayString(const QString &strSearch, const QString &property) const
{
    const QAbstractItemModel *model = sourceModel();
    if (strSearch.isEmpty() || !model)
        return 0;
    const int role = model->roleNames().key(property.toUtf8(), -1);
    if (role < 0)
        return 0;
    for (int s = 0, n = model->rowCount(); s < n; ++s) {
        if (model->index(s, 0).data(role).toString() == strSearch)
            return s;
    }
    return 0;
}

int SortFilterProxyModel::sourceRow(int row) const
{
    return row >= 0 && row < m_proxyToSource.size() ? m_proxyToSource[row] : -1;
}

int SortFilterProxyModel::proxyRow(int sourceRow) const
{
    return sourceRow >= 0 && sourceRow < m_sourceToProxy.size() ? m_sourceToProxy[sourceRow] : -1;
}

void SortFilterProxyModel::invalidate()
{
    if (!m_complete)
        return;
    refreshKeyRole();
    forgetRows(0, int(m_rows.size()) - 1);
    for (int s = 0; s < m_accepted.size(); ++s)
        m_accepted[s] = accepts(s);
    resort();
    show(shown());
    readLater();
}

void SortFilterProxyModel::classBegin()
{
    m_complete = false;
}

void SortFilterProxyModel::componentComplete()
{
    m_complete = true;
    rebuild();
}

// --- The item model ---

void SortFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (model == sourceModel())
        return;
    beginResetModel();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    QAbstractProxyModel::setSourceModel(model);
    connectSource();
    readAll();
    endResetModel();
    notifyCount();
}

QModelIndex SortFilterProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || proxyIndex.row() >= count())
        return {};
    return sourceModel()->index(m_proxyToSource[proxyIndex.row()], proxyIndex.column());
}

QModelIndex SortFilterProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel() || sourceIndex.parent().isValid())
        return {};
    const int row = proxyRow(sourceIndex.row());
    return row < 0 ? QModelIndex() : createIndex(row, sourceIndex.column());
}

QModelIndex SortFilterProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= count() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex SortFilterProxyModel::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex SortFilterProxyModel::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

int SortFilterProxyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int SortFilterProxyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool SortFilterProxyModel::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && count() > 0 && columnCount() > 0;
}

QHash<int, QByteArray> SortFilterProxyModel::roleNames() const
{
    return sourceModel() ? sourceModel()->roleNames() : QHash<int, QByteArray>();
}

// --- Reading rows ---

// Finds the role the rules read: the one named by sortRole, role 0 when none is named. Rows
// read under another role are forgotten. True when the role changed.
bool SortFilterProxyModel::refreshKeyRole()
{
    int role = -1;
    QString member;
    if (const QAbstractItemModel *model = sourceModel()) {
        const QHash<int, QByteArray> names = model->roleNames();
        if (m_sortRoleName.isEmpty()) {
            role = 0;
            member = QString::fromUtf8(names.value(0));
        } else {
            role = names.key(m_sortRoleName, -1);
            member = QString::fromUtf8(m_sortRoleName);
        }
    }
    if (role == m_keyRole && member == m_keyMember)
        return false;
    m_keyRole = role;
    m_keyMember = member;
    forgetRows(0, int(m_rows.size()) - 1);
    return true;
}

const listrows::Row &SortFilterProxyModel::row(int sourceRow) const
{
    auto &r = m_rows[sourceRow];
    if (!r) {
        QString value;
        if (m_keyRole >= 0)
            value = sourceModel()->index(sourceRow, 0).data(m_keyRole).toString();
        r = listrows::readRow(value, m_keyMember);
        keepFolded(*r);
        noteSearched(sourceRow);
    }
    return *r;
}

void SortFilterProxyModel::noteSearched(int sourceRow) const
{
    const listrows::Row &r = *m_rows[sourceRow];
    m_searched[sourceRow] = { r.foldedText.constData(), int(r.foldedText.size()), r.kind, true };
}

// Moves a row's folded text into the pool, which is made anew, rows in order, once it holds
// more forgotten texts than live ones.
void SortFilterProxyModel::keepFolded(listrows::Row &r) const
{
    if (m_folded.size() > 2 * m_foldedLive + 256 * 1024) {
        listrows::TextPool fresh;
        for (int s = 0; s < m_rows.size(); ++s) {
            if (m_rows[s]) {
                m_rows[s]->foldedText = fresh.keep(m_rows[s]->foldedText);
                noteSearched(s);
            }
        }
        std::swap(m_folded, fresh);
    }
    r.foldedText = m_folded.keep(r.foldedText);
    m_foldedLive += r.foldedText.size();
}

void SortFilterProxyModel::forgetRows(int first, int last)
{
    if (first == 0 && last == m_rows.size() - 1) {
        m_rows.fill(std::nullopt);
        m_searched.fill(Searched());
        std::fill(m_keys.begin(), m_keys.end(), std::nullopt);
        m_folded.clear();
        m_foldedLive = 0;
        return;
    }
    for (int s = first; s <= last; ++s) {
        if (m_rows[s])
            m_foldedLive -= m_rows[s]->foldedText.size();
        m_rows[s].reset();
        m_searched[s] = Searched();
        m_keys[s].reset();
    }
}

// An empty filter reads no row: rows arriving unsorted and unfiltered are shown at once and
// read afterwards, while the program waits (readLater), so that the first search of a long
// list still finds them read and costs no more than the next.
bool SortFilterProxyModel::accepts(int sourceRow) const
{
    return m_filter.isEmpty() || m_filter.accepts(row(sourceRow));
}

void SortFilterProxyModel::readLater()
{
    m_readFrom = 0;
    m_reader.start();
}

// One slice of reading the rows not read yet; the next slice waits for the next turn.
void SortFilterProxyModel::readSome()
{
    QElapsedTimer slice;
    slice.start();
    const int n = int(m_rows.size());
    while (m_readFrom < n) {
        if (!m_rows[m_readFrom])
            row(m_readFrom);
        ++m_readFrom;
        if ((m_readFrom & 63) == 0 && slice.elapsed() >= readSliceMs) {
            m_reader.start();
            return;
        }
    }
}

// Gives every row its key on the sort column. A column of numbers needs no collation keys;
// one that mixes numbers and texts compares some numbers with texts, by collation.
void SortFilterProxyModel::prepareKeys(const QList<bool> *waiting)
{
    const QLocale locale;
    const QString collatorId = locale.name() + QString::number(int(m_sortCase));
    if (collatorId != m_keysLocale) {
        m_keysLocale = collatorId;
        m_collator = QCollator(locale);
        m_collator.setCaseSensitivity(m_sortCase);
        std::fill(m_keys.begin(), m_keys.end(), std::nullopt);
        m_keysNeedCollation = false;
    }
    bool numbers = false;
    bool texts = false;
    for (int s = 0; s < m_keys.size(); ++s) {
        auto &key = m_keys[s];
        if (waiting && (*waiting)[s])
            continue;
        if (!key) {
            const QString text = row(s).sortText(m_sortColumn, m_sortOrder);
            key.emplace();
            key->number = listrows::numberOf(text);
            if (!key->number || m_keysNeedCollation)
                key->collation = m_collator.sortKey(text);
        }
        (key->number ? numbers : texts) = true;
    }
    if (numbers && texts && !m_keysNeedCollation) {
        m_keysNeedCollation = true;
        for (int s = 0; s < m_keys.size(); ++s) {
            if (m_keys[s] && !m_keys[s]->collation)
                m_keys[s]->collation = m_collator.sortKey(row(s).sortText(m_sortColumn, m_sortOrder));
        }
    }
}

// Equal keys keep source order, in both directions.
bool SortFilterProxyModel::sortsBefore(int left, int right) const
{
    const int c = listrows::compare(*m_keys[left], *m_keys[right]);
    if (c != 0)
        return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
    return left < right;
}

void SortFilterProxyModel::resort()
{
    m_waiting.clear();
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    if (!m_sorted)
        return;
    prepareKeys();
    // Stable merging never steps outside the range, even if texts and numbers mixed in one
    // column make the comparison intransitive.
    std::stable_sort(m_order.begin(), m_order.end(), [this](int l, int r) { return sortsBefore(l, r); });
}

QList<int> SortFilterProxyModel::shown() const
{
    QList<int> rows;
    rows.reserve(m_order.size());
    for (const int s : m_order) {
        if (m_accepted[s])
            rows.append(s);
    }
    return rows;
}

// Puts changed or new rows of a sorted model back in their place: they are sorted among
// themselves, then merged into the rows in place in one pass that leaps over the runs of rows
// between two of them. A piece of a reply then costs a sort of the piece and a few comparisons
// per row of it, rather than a sort of the whole list or one shift of the list per row.
void SortFilterProxyModel::placeAgain(const QList<int> &sourceRows)
{
    QList<bool> moving(m_rows.size(), false);
    for (const int s : sourceRows)
        moving[s] = true;
    m_order.removeIf([&moving](int s) { return moving[s]; });
    if (m_waiting.isEmpty()) {
        prepareKeys();
    } else {
        QList<bool> waiting(m_rows.size(), false);
        for (const int s : std::as_const(m_waiting))
            waiting[s] = true;
        prepareKeys(&waiting);
    }
    const auto before = [this](int l, int r) { return sortsBefore(l, r); };
    QList<int> placed = sourceRows;
    std::stable_sort(placed.begin(), placed.end(), before);

    QList<int> merged;
    merged.reserve(m_order.size() + placed.size());
    const auto end = m_order.cend();
    auto from = m_order.cbegin();
    for (const int s : std::as_const(placed)) {
        // Leaps of 1, 2, 4… rows until one does not sort before s, then a binary search in the
        // last leap; every step stays inside the list, whatever the comparisons say.
        auto low = from;
        auto high = from;
        for (qsizetype leap = 1; high != end && before(*high, s); leap *= 2) {
            low = high + 1;
            high = end - low > leap ? low + leap - 1 : end;
        }
        const auto at = std::lower_bound(low, high, s, before);
        std::copy(from, at, std::back_inserter(merged));
        merged.append(s);
        from = at;
    }
    std::copy(from, end, std::back_inserter(merged));
    m_order = std::move(merged);
}

void SortFilterProxyModel::placeWaiting()
{
    if (m_waiting.isEmpty())
        return;
    const QList<int> rows = std::exchange(m_waiting, {});
    placeAgain(rows);
}

// --- Telling the views ---

// Brings the shown rows to target, with row signals when few runs of rows change and one
// reset otherwise.
void SortFilterProxyModel::show(const QList<int> &target)
{
    // Not QList's ==, which hands memcmp a null pointer when an empty list has no allocation.
    if (std::ranges::equal(target, m_proxyToSource)) {
        notifyCount();
        return;
    }
    QList<bool> inTarget(m_sourceToProxy.size(), false);
    for (const int s : target)
        inTarget[s] = true;

    int runs = 0;
    bool inRun = false;
    for (const int s : std::as_const(m_proxyToSource)) {
        runs += !inTarget[s] && !inRun;
        inRun = !inTarget[s];
    }
    inRun = false;
    for (const int s : target) {
        const bool added = m_sourceToProxy[s] < 0;
        runs += added && !inRun;
        inRun = added;
    }
    if (runs > maxRunsToSignal) {
        // Rows arriving under a sort land all over the list; a reset would make the views
        // rebuild every delegate for each piece, whereas a re-sort only refreshes them.
        const bool onlyAdded = std::ranges::all_of(m_proxyToSource, [&inTarget](int s) { return inTarget[s]; });
        if (onlyAdded) {
            appendShown(target);
            reorder(target);
            notifyCount();
        } else {
            resetTo(target);
        }
        return;
    }
    removeHidden(inTarget);
    reorder(target);
    insertShown(target);
    notifyCount();
}

// Reads the source afresh, without telling the views.
void SortFilterProxyModel::readAll()
{
    m_keyRole = -2;
    refreshKeyRole();
    // A declaration reads its source once complete, whatever order its properties came in.
    const int n = sourceModel() && m_complete ? sourceModel()->rowCount() : 0;
    m_rows = QList<std::optional<listrows::Row>>(n);
    m_searched = QList<Searched>(n);
    m_folded.clear();
    m_foldedLive = 0;
    m_keys = QList<std::optional<listrows::SortKey>>(n);
    m_keysNeedCollation = false;
    m_accepted = QList<bool>(n, true);
    for (int s = 0; s < n; ++s)
        m_accepted[s] = accepts(s);
    resort();
    m_proxyToSource = shown();
    m_sourceToProxy = QList<int>(n, -1);
    reindexFrom(0);
    readLater();
}

void SortFilterProxyModel::rebuild()
{
    beginResetModel();
    readAll();
    endResetModel();
    notifyCount();
}

void SortFilterProxyModel::resetTo(const QList<int> &target)
{
    beginResetModel();
    m_proxyToSource = target;
    std::fill(m_sourceToProxy.begin(), m_sourceToProxy.end(), -1);
    reindexFrom(0);
    endResetModel();
    notifyCount();
}

void SortFilterProxyModel::removeHidden(const QList<bool> &inTarget)
{
    for (int last = int(m_proxyToSource.size()) - 1; last >= 0; --last) {
        if (inTarget[m_proxyToSource[last]])
            continue;
        int first = last;
        while (first > 0 && !inTarget[m_proxyToSource[first - 1]])
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        for (int p = first; p <= last; ++p)
            m_sourceToProxy[m_proxyToSource[p]] = -1;
        m_proxyToSource.remove(first, last - first + 1);
        reindexFrom(first);
        endRemoveRows();
        last = first;
    }
}

// Orders the rows still shown as target does, as one layout change.
void SortFilterProxyModel::reorder(const QList<int> &target)
{
    QList<int> order;
    order.reserve(m_proxyToSource.size());
    for (const int s : target) {
        if (m_sourceToProxy[s] >= 0)
            order.append(s);
    }
    if (std::ranges::equal(order, m_proxyToSource))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList from = persistentIndexList();
    QList<int> oldSource(from.size());
    for (int i = 0; i < from.size(); ++i)
        oldSource[i] = m_proxyToSource[from[i].row()];
    m_proxyToSource = order;
    reindexFrom(0);
    QModelIndexList to;
    to.reserve(from.size());
    for (int i = 0; i < from.size(); ++i)
        to.append(createIndex(m_sourceToProxy[oldSource[i]], from[i].column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SortFilterProxyModel::insertShown(const QList<int> &target)
{
    for (int first = 0; first < target.size(); ++first) {
        if (m_sourceToProxy[target[first]] >= 0)
            continue;
        int last = first;
        while (last + 1 < target.size() && m_sourceToProxy[target[last + 1]] < 0)
            ++last;
        beginInsertRows(QModelIndex(), first, last);
        m_proxyToSource.insert(first, last - first + 1, 0);
        std::copy(target.cbegin() + first, target.cbegin() + last + 1, m_proxyToSource.begin() + first);
        reindexFrom(first);
        endInsertRows();
        first = last;
    }
}

// Shows the rows of target not yet shown after the others, as one insertion.
void SortFilterProxyModel::appendShown(const QList<int> &target)
{
    const int first = int(m_proxyToSource.size());
    const int last = int(target.size()) - 1;
    if (last < first)
        return;
    beginInsertRows(QModelIndex(), first, last);
    for (const int s : target) {
        if (m_sourceToProxy[s] < 0)
            m_proxyToSource.append(s);
    }
    reindexFrom(first);
    endInsertRows();
}

void SortFilterProxyModel::reindexFrom(int proxyRow)
{
    for (int p = proxyRow; p < m_proxyToSource.size(); ++p)
        m_sourceToProxy[m_proxyToSource[p]] = p;
}

void SortFilterProxyModel::notifyCount()
{
    if (count() == m_lastCount)
        return;
    m_lastCount = count();
    emit countChanged();
}

// --- Following the source ---

void SortFilterProxyModel::connectSource()
{
    QAbstractItemModel *model = sourceModel();
    if (!model)
        return;
    using M = QAbstractItemModel;
    using P = SortFilterProxyModel;
    m_connections = {
        connect(model, &M::rowsInserted, this, &P::onRowsInserted),
        connect(model, &M::rowsAboutToBeRemoved, this, &P::onRowsAboutToBeRemoved),
        connect(model, &M::rowsRemoved, this, &P::onRowsRemoved),
        connect(model, &M::rowsMoved, this, &P::onRowsMoved),
        connect(model, &M::dataChanged, this, &P::onDataChanged),
        connect(model, &M::modelAboutToBeReset, this, &P::beginSourceReset),
        connect(model, &M::modelReset, this, &P::endSourceReset),
        connect(model, &M::layoutAboutToBeChanged, this, &P::beginSourceReset),
        connect(model, &M::layoutChanged, this, &P::endSourceReset),
        connect(model, &M::columnsAboutToBeInserted, this, &P::beginSourceReset),
        connect(model, &M::columnsInserted, this, &P::endSourceReset),
        connect(model, &M::columnsAboutToBeRemoved, this, &P::beginSourceReset),
        connect(model, &M::columnsRemoved, this, &P::endSourceReset),
        connect(model, &M::columnsAboutToBeMoved, this, &P::beginSourceReset),
        connect(model, &M::columnsMoved, this, &P::endSourceReset),
        connect(model, &QObject::destroyed, this, &P::onSourceDestroyed),
    };
}

void SortFilterProxyModel::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_complete || m_resetting)
        return;
    const int added = last - first + 1;
    const bool atEnd = first == m_rows.size();
    if (!atEnd)
        placeWaiting();
    m_rows.insert(first, added, std::nullopt);
    m_searched.insert(first, added, Searched());
    m_keys.insert(first, added, std::nullopt);
    m_accepted.insert(first, added, false);
    m_sourceToProxy.insert(first, added, -1);
    if (!atEnd) {
        for (int &s : m_order)
            s += s >= first ? added : 0;
        for (int &s : m_proxyToSource)
            s += s >= first ? added : 0;
    }
    if (refreshKeyRole()) {
        invalidate();
        return;
    }
    readLater();
    QList<int> rows(added);
    std::iota(rows.begin(), rows.end(), first);
    for (const int s : rows)
        m_accepted[s] = accepts(s);
    if (!m_sorted && atEnd) {
        // In source order, the rows of a piece appended at the end are shown after the others:
        // one insertion, without comparing the whole list.
        m_order.append(rows);
        const int shownBefore = count();
        QList<int> appended;
        for (const int s : std::as_const(rows)) {
            if (m_accepted[s])
                appended.append(s);
        }
        if (!appended.isEmpty()) {
            beginInsertRows(QModelIndex(), shownBefore, shownBefore + int(appended.size()) - 1);
            m_proxyToSource.append(appended);
            reindexFrom(shownBefore);
            endInsertRows();
        }
        notifyCount();
        return;
    }
    if (m_sorted && atEnd) {
        // Rows the filter leaves out wait for their place.
        QList<int> kept;
        for (const int s : std::as_const(rows))
            (m_accepted[s] ? kept : m_waiting).append(s);
        placeAgain(kept);
    } else if (m_sorted) {
        placeAgain(rows);
    } else {
        m_order.insert(first, added, 0);
        std::copy(rows.cbegin(), rows.cend(), m_order.begin() + first);
    }
    show(shown());
}

void SortFilterProxyModel::onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_complete || m_resetting)
        return;
    QList<int> target = m_proxyToSource;
    target.removeIf([first, last](int s) { return s >= first && s <= last; });
    show(target);
}

void SortFilterProxyModel::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || !m_complete || m_resetting)
        return;
    const int removed = last - first + 1;
    for (int s = first; s <= last; ++s) {
        if (m_rows[s])
            m_foldedLive -= m_rows[s]->foldedText.size();
    }
    m_rows.remove(first, removed);
    m_searched.remove(first, removed);
    m_keys.remove(first, removed);
    m_accepted.remove(first, removed);
    m_sourceToProxy.remove(first, removed);
    m_order.removeIf([first, last](int s) { return s >= first && s <= last; });
    for (int &s : m_order)
        s -= s > last ? removed : 0;
    m_waiting.removeIf([first, last](int s) { return s >= first && s <= last; });
    for (int &s : m_waiting)
        s -= s > last ? removed : 0;
    for (int &s : m_proxyToSource)
        s -= s > last ? removed : 0;
    notifyCount();
}

void SortFilterProxyModel::onRowsMoved(
    const QModelIndex &parent, int start, int end, const QModelIndex &destination, int row)
{
    if (!m_complete || m_resetting || (parent.isValid() && destination.isValid()))
        return;
    if (parent.isValid() || destination.isValid()) {
        rebuild();
        return;
    }
    const int moved = end - start + 1;
    const auto newRow = [=](int s) {
        if (row > end) {
            if (s >= start && s <= end)
                return s + row - end - 1;
            return s > end && s < row ? s - moved : s;
        }
        if (s >= start && s <= end)
            return s - (start - row);
        return s >= row && s < start ? s + moved : s;
    };
    const auto permute = [&](auto &list) {
        auto old = list;
        for (int s = 0; s < old.size(); ++s)
            list[newRow(s)] = std::move(old[s]);
    };
    permute(m_rows);
    permute(m_searched);
    permute(m_keys);
    permute(m_accepted);
    for (int &s : m_proxyToSource)
        s = newRow(s);
    std::fill(m_sourceToProxy.begin(), m_sourceToProxy.end(), -1);
    reindexFrom(0);
    resort();
    show(shown());
}

void SortFilterProxyModel::onDataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (!topLeft.isValid() || topLeft.parent().isValid() || !m_complete || m_resetting)
        return;
    const int first = topLeft.row();
    const int last = bottomRight.row();
    if (refreshKeyRole()) {
        invalidate();
    } else if (roles.isEmpty() || roles.contains(m_keyRole)) {
        placeWaiting();
        forgetRows(first, last);
        QList<int> rows;
        for (int s = first; s <= last; ++s) {
            m_accepted[s] = accepts(s);
            rows.append(s);
        }
        if (m_sorted)
            placeAgain(rows);
        show(shown());
        readLater();
    }
    int top = count();
    int bottom = -1;
    for (int s = first; s <= last; ++s) {
        if (const int p = m_sourceToProxy[s]; p >= 0) {
            top = std::min(top, p);
            bottom = std::max(bottom, p);
        }
    }
    if (bottom >= 0)
        emit dataChanged(index(top, topLeft.column()), index(bottom, bottomRight.column()), roles);
}

void SortFilterProxyModel::onSourceDestroyed()
{
    beginResetModel();
    m_connections.clear();
    m_rows.clear();
    m_searched.clear();
    m_folded.clear();
    m_foldedLive = 0;
    m_keys.clear();
    m_accepted.clear();
    m_order.clear();
    m_waiting.clear();
    m_proxyToSource.clear();
    m_sourceToProxy.clear();
    endResetModel();
    notifyCount();
}

void SortFilterProxyModel::beginSourceReset()
{
    if (!m_complete || m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
    m_proxyToSource.clear();
    m_sourceToProxy.clear();
}

void SortFilterProxyModel::endSourceReset()
{
    if (!m_complete || !m_resetting)
        return;
    readAll();
    m_resetting = false;
    endResetModel();
    notifyCount();
}
