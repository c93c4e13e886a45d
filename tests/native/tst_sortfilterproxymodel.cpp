/*
 * Checks a proxy model that filters and sorts list rows whose text is usually a JSON array of
 * cells. A small editable source model sends the row signals a real one would, and helpers build
 * its JSON rows and read back what the proxy shows, either by source position or by carried id.
 * Table-driven tests pin exact results for single filters, sorts and lookups. The longer tests put
 * a proxy through many changes and compare it with a second proxy built from scratch on the same
 * source, which has no history to go stale. Order matters in the source: every change made once a
 * proxy is attached must go through the methods that announce it.
 */
#include "sortfilterproxymodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include "warnings.h"

namespace {

// A list model numbering its roles from 0 in declaration order, as a QML ListModel does.
class Rows : public QAbstractListModel {
public:
    // Brace lists fill the two texts in this order, and data() serves them as role 0 and role 1.
    struct Entry {
        QString colonnes;
        QString id;
    };

    // A valid parent is itself a row, and rows have no children, so it gets 0 and the model stays
    // a flat list.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(entries.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // checkIndex refuses an invalid index, one from another model and one past the end, so the
        // list access below stays in range.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const Entry &e = entries[index.row()];
        // A role other than 0 and 1 yields an invalid QVariant, which callers read as no data.
        return role == 0 ? QVariant(e.colonnes) : role == 1 ? QVariant(e.id) : QVariant();
    }
    // Writes one text of one row and announces it. An index out of range or a role above 1 changes
    // nothing, sends no signal and returns false.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role > 1)
            return false;
        (role == 0 ? entries[index.row()].colonnes : entries[index.row()].id) = value.toString();
        // The changed role goes with the signal, so a listener can tell an edit of the cells from
        // an edit of the id alone.
        emit dataChanged(index, index, { role });
        return true;
    }
    // The numbers must match the ones data() and setData() test for, since the proxy is given its
    // role by name.
    QHash<int, QByteArray> roleNames() const override { return { { 0, "colonnes" }, { 1, "id" } }; }

    // Puts the given entries before row "at"; passing rowCount() appends them. The list must not
    // be empty, or the announced range would end before it starts.
    void insert(int at, const QList<Entry> &added)
    {
        // The range includes its last row: 500 entries inserted at 200 are announced as 200 to
        // 699.
        beginInsertRows(QModelIndex(), at, at + int(added.size()) - 1);
        for (int i = 0; i < added.size(); ++i)
            entries.insert(at + i, added[i]);
        endInsertRows();
    }
    // Drops "count" rows starting at "at". Both must lie within the list and count must be at
    // least 1; remove(5, 2) announces rows 5 to 6.
    void remove(int at, int count)
    {
        beginRemoveRows(QModelIndex(), at, at + count - 1);
        entries.remove(at, count);
        endRemoveRows();
    }
    // Moves a block so that it lands before row "to", counted as the list stands before the move.
    // With a b c d e, move(1, 2, 4) gives a d b c e.
    void move(int from, int count, int to)
    {
        // Qt refuses a destination inside the block or right after it, as nothing would move.
        // Returning here leaves the entries untouched and skips endMoveRows, which must only
        // follow an accepted begin.
        if (!beginMoveRows(QModelIndex(), from, from + count - 1, QModelIndex(), to))
            return;
        const QList<Entry> block = entries.mid(from, count);
        entries.remove(from, count);
        // Once the block is out, a destination below it has shifted up by count: for move(1, 2, 4)
        // the gap opens at 4 - 2 = 2. Blank entries make the room and the saved block is copied
        // over them.
        entries.insert(to > from ? to - count : to, count, Entry());
        std::copy(block.cbegin(), block.cend(), entries.begin() + (to > from ? to - count : to));
        endMoveRows();
    }
    // Swaps the whole content inside one reset, so listeners get no row signals and drop what they
    // knew of the old rows. The new list may be empty.
    void replaceAll(const QList<Entry> &all)
    {
        beginResetModel();
        entries = all;
        endResetModel();
    }
    // Turns the list upside down as a layout change: no row comes or goes, and persistent indexes
    // must be carried along to their row's new place.
    void reverse()
    {
        emit layoutAboutToBeChanged();
        // Read after layoutAboutToBeChanged, since listeners may create persistent indexes in
        // answer to that signal and those have to be moved too.
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        // Row r goes to size - 1 - r: in a list of 5, row 1 becomes row 3. The target indexes are
        // built in the order of "from", because the two lists are paired by position.
        for (const QModelIndex &i : from)
            to << index(int(entries.size()) - 1 - i.row(), 0);
        std::reverse(entries.begin(), entries.end());
        // Must come before layoutChanged, as listeners look up their persistent indexes again when
        // that signal arrives.
        changePersistentIndexList(from, to);
        emit layoutChanged();
    }

    // Tests fill this directly only before a proxy is attached. Afterwards a direct write would go
    // unannounced and leave the proxy with outdated rows.
    QList<Entry> entries;
};

// Gives the JSON text of an ordinary row, one object per text, so the position of a text in the
// list is the column number that sorts refer to.
QString cells(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &t : texts)
        array.append(QJsonObject {
            { "colonne", t }, { "alignment", "left" }, { "columnSpan", 1 }, { "modifiable", false } });
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// A section row: one cell spanning the table, with its sort keys per column.
QString section(const QString &text, const QString &asc, const QString &desc)
{
    // Each key text holds one key per column, separated by bars: with asc "b|2", an ascending sort
    // on column 1 uses 2. The span of 3 makes this single cell stand for columns 0 to 2.
    const QJsonObject cell { { "colonne", text }, { "columnSpan", 3 }, { "asc", asc }, { "desc", desc } };
    return QString::fromUtf8(QJsonDocument(QJsonArray { cell }).toJson(QJsonDocument::Compact));
}

// Numbers the ids from 0, so at first an id equals its source row. The id then stays with its
// entry when rows are inserted, removed or moved.
QList<Rows::Entry> entriesOf(const QStringList &values)
{
    QList<Rows::Entry> list;
    for (int i = 0; i < values.size(); ++i)
        list.append({ values[i], QString::number(i) });
    return list;
}

// The shown rows by their source rows.
QList<int> shown(const SortFilterProxyModel &proxy)
{
    // Goes through mapToSource, so the result holds current source positions in shown order and
    // also exercises the proxy's mapping. An empty proxy gives an empty list.
    QList<int> rows;
    for (int i = 0; i < proxy.rowCount(); ++i)
        rows << proxy.mapToSource(proxy.index(i, 0)).row();
    return rows;
}

// The shown rows by the id each row carries.
QStringList shownIds(const SortFilterProxyModel &proxy)
{
    // Reads role 1, the id of Rows, through the proxy. Unlike source positions, ids still name the
    // same entry after the source has been edited.
    QStringList ids;
    for (int i = 0; i < proxy.rowCount(); ++i)
        ids << proxy.index(i, 0).data(1).toString();
    return ids;
}

// Draws a name, an amount from 0 to 19999 written the French way and one of two statuses, giving
// three columns. The same seed and the same sequence of calls give the same rows; the serial
// becomes the id and keeps otherwise equal rows apart.
Rows::Entry randomPupil(QRandomGenerator &random, int serial)
{
    // Mixed case, accents and an apostrophe, with so few names that long lists hold many equal
    // sort keys.
    static const QStringList names = { "KOUASSI Jean", "KONAN Awa", "YAO Serge", "Émile BAMBA",
        "akissi kouamé", "DIALLO Fatou", "N'GUESSAN Paul" };
    const QString amount = QLocale(QLocale::French).toString(int(random.bounded(20000)));
    return { cells({ names[random.bounded(int(names.size()))], amount,
                 random.bounded(2) ? "Soldé" : "Non soldé" }),
        QString::number(serial) };
}

} // namespace

class TestSortFilterProxyModel : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // Runs once before the first test, so whatever reads the default locale finds French
    // conventions, in which the test amounts such as 12 500 and 12,5 are written.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::IvoryCoast)); }

    void filterSyntaxIsRegisteredByName()
    {
        // A lookup by name finds only a type that is already registered, so it is made before the
        // type itself is mentioned through fromType.
        const QMetaType type = QMetaType::fromName("SortFilterProxyModel::FilterSyntax");
        QVERIFY(type.isValid());
        QCOMPARE(type, QMetaType::fromType<SortFilterProxyModel::FilterSyntax>());
    }

    // The expected lists hold source rows. No sort is set in these cases, so they are always in
    // source order.
    void filters_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("expected");
        // Each row meets different searches: a grouped amount, a second grouped amount, and a
        // negative number beside a name with parentheses.
        const QStringList pupils = { cells({ "KOUASSI Jean", "12 500" }), cells({ "YAO Awa", "9 000" }),
            cells({ "KONE Ali (CM2)", "-3" }) };
        QTest::newRow("empty filter") << pupils << "" << QList<int> { 0, 1, 2 };
        QTest::newRow("blanks only") << pupils << "  \t " << QList<int> { 0, 1, 2 };
        QTest::newRow("word, any case") << pupils << "KOU" << QList<int> { 0 };
        // Words separated by blanks are alternatives: jean keeps row 0 and awa keeps row 1.
        QTest::newRow("any word suffices") << pupils << "jean awa" << QList<int> { 0, 1 };
        QTest::newRow("no word matches") << pupils << "zzz" << QList<int> {};
        // In aaab the match begun at the first letter fails at the third, and the one begun at the
        // second letter succeeds. A search that skipped ahead after the failure would lose row 0.
        QTest::newRow("first letter repeated")
            << QStringList { cells({ "aaab" }), cells({ "aab" }), cells({ "ab" }) } << "AAB" << QList<int> { 0, 1 };
        QTest::newRow("word longer than the row") << QStringList { cells({ "KONE" }) } << "konetti" << QList<int> {};
        // Row 0 would contain bc if its cells were joined into one text; only the single cell abcd
        // may match.
        QTest::newRow("not across two cells") << QStringList { cells({ "ab", "cd" }), cells({ "abcd" }) } << "bc"
                                              << QList<int> { 1 };
        // The amount 12 500 has to be read as 12500, grouping blank included, to pass 10000.
        QTest::newRow("grouped amount above") << pupils << ">10000" << QList<int> { 0 };
        // Both 9 000, equal to the bound, and -3 are kept.
        QTest::newRow("amounts at most") << pupils << "<=9000" << QList<int> { 1, 2 };
        QTest::newRow("negative below zero") << pupils << "<0" << QList<int> { 2 };
        // On rows of cells, signs that mean something in an expression are plain letters: the
        // parenthesis finds the one in (CM2).
        QTest::newRow("parenthesis") << pupils << "(" << QList<int> { 2 };
        // The raw text of each row starts with a bracket, so an empty result shows that the cell
        // texts are searched and not the JSON around them.
        QTest::newRow("bracket") << pupils << "[" << QList<int> {};
        QTest::newRow("star") << pupils << "*" << QList<int> {};
        // Row 0 is not valid JSON, so its raw text is searched as it stands, and it contains the
        // word.
        QTest::newRow("broken row read as text") << QStringList { "[{\"colonne\": KOUASSI",
            cells({ "KOUASSI" }) } << "kouassi" << QList<int> { 0, 1 };
        // A row that is a JSON object is read through its member named like the sort role, and the
        // filter works as an expression: the dot stands for the w of Awa.
        QTest::newRow("objects by the role's name")
            << QStringList { "{\"colonnes\":\"Awa (CM2)\",\"x\":\"kou\"}", "{\"colonnes\":\"Jean\"}" }
            << "a.a" << QList<int> { 0 };
        // Rows without JSON are also matched by expression, whatever the case: ^a keeps Awa and
        // Ali, which begin with that letter, and not Jean, which merely contains it.
        QTest::newRow("plain texts as an expression")
            << QStringList { "Awa", "Jean", "Ali" } << "^a" << QList<int> { 0, 2 };
    }
    void filters()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, filter);
        QFETCH(QList<int>, expected);
        Rows rows;
        rows.entries = entriesOf(values);
        SortFilterProxyModel proxy;
        // The source, the role and then the filter are set in turn, so the filter reaches rows
        // that are already loaded.
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        proxy.setFilterString(filter);
        QCOMPARE(shown(proxy), expected);
        QCOMPARE(proxy.count(), expected.size());
        // The filter is handed back exactly as given, leading and trailing blanks included.
        QCOMPARE(proxy.filterString(), filter);
    }

    // A keystroke that extends the search only tests the rows shown; each step of a search
    // typed, extended, shortened or changed shows the rows a fresh model shows.
    void filterStepsGiveTheRowsOfAFreshFilter_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("steps");
        const QStringList pupils = { cells({ "KOUASSI Jean", "12 500" }), cells({ "KONAN Awa", "9 000" }),
            cells({ "YAO Koffi", "-3" }), cells({ "KOUAMÉ Ali (CM2)", "150" }), cells({ "Émile BAMBA" }) };
        const QStringList texts = { "Awa", "Jean Kouassi", "Ali", "awa.b", "Koné" };
        QTest::newRow("letters added") << pupils << QStringList { "k", "ko", "kou", "koua", "kouass" };
        QTest::newRow("letters taken away") << pupils << QStringList { "kouass", "kou", "k", "" };
        // Letters added in front also extend a word: a row containing kou contains ou.
        QTest::newRow("letters added before") << pupils << QStringList { "ou", "kou", "akou" };
        QTest::newRow("two words extended") << pupils << QStringList { "kou ya", "koua yao", "kouas yao" };
        // A longer search is not always a narrower one: kouassi keeps row 0, and adding yao as an
        // alternative brings row 2 in as well.
        QTest::newRow("a word added widens") << pupils << QStringList { "kouassi", "kouassi yao" };
        QTest::newRow("a word taken away") << pupils << QStringList { "kouassi yao", "kouassi" };
        // The same words in another order keep the same rows, then one of them is extended while
        // the other stays.
        QTest::newRow("words swapped") << pupils << QStringList { "yao kon", "kon yao", "kona yao" };
        // The text ok is as long as ko but does not contain it, so the rows shown for ko say
        // nothing about those to show next.
        QTest::newRow("other letters") << pupils << QStringList { "ko", "ok", "oka" };
        QTest::newRow("any case") << pupils << QStringList { "é", "ém", "ÉMI" };
        QTest::newRow("comparisons") << pupils << QStringList { ">1", ">10", ">100", ">1000", ">10000" };
        QTest::newRow("into a comparison") << pupils << QStringList { "1", "1>", "1>1", "<1" };
        QTest::newRow("into an expression") << pupils << QStringList { "(", "(c", "(cm", "(cm2)" };
        QTest::newRow("texts, letters added") << texts << QStringList { "a", "aw", "awa", "awa.", "awa.b" };
        // As an expression, a.a keeps two texts, while a.a| has an empty alternative that matches
        // all five. Testing only the rows already shown would miss the other three.
        QTest::newRow("texts, expression") << texts << QStringList { "a.", "a.a", "a.a|", "a.a|j" };
    }
    void filterStepsGiveTheRowsOfAFreshFilter()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, steps);
        Rows rows;
        rows.entries = entriesOf(values);
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        // The proxy under test lives through all the steps, while a new one is built at each step
        // and sees only the current filter.
        for (const QString &step : std::as_const(steps)) {
            proxy.setFilterString(step);
            SortFilterProxyModel fresh;
            fresh.setSourceModel(&rows);
            fresh.setSortRole("colonnes");
            fresh.setFilterString(step);
            // Compared inside QVERIFY2 so that a failure names the step that went wrong.
            QVERIFY2(shownIds(proxy) == shownIds(fresh), qPrintable(step));
        }
    }

    // On a long list, sorted or not, a search narrowed by keystrokes keeps the rows a fresh
    // model shows, in its order, then widening, clearing and a search that is no extension
    // bring back every row they keep; the mapping both ways stays whole.
    void narrowingALongListGivesTheRowsOfAFreshFilter_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QStringList>("steps");
        const QStringList narrowing { "k", "ko", "kou", "koua", "kouas" };
        // Column -1 stands for no sort; every sequence of steps runs unsorted and under two sorts.
        for (const int column : { -1, 0, 1 }) {
            const QByteArray sort = column < 0 ? "unsorted" : column == 0 ? "by name" : "by amount";
            QTest::addRow("narrowing then widening, %s", sort.constData())
                << column << narrowing + QStringList { "koua", "ko", "k" };
            QTest::addRow("narrowing then clearing, %s", sort.constData())
                << column << narrowing + QStringList { "", "kouassi" };
            // Goes from konan to yao, which shares nothing with it, then shortens, adds a word and
            // shortens that word, so rows hidden earlier must come back several times.
            QTest::addRow("narrowing then no extension, %s", sort.constData())
                << column << QStringList { "ko", "kon", "konan", "yao", "ya", "yao serge", "yao ser" };
            // The last step adds k as a second word. It brings back rows that akissi had ruled
            // out, right after a run of narrowing steps.
            QTest::addRow("a few rows lost, %s", sort.constData())
                << column << QStringList { "a", "ak", "aki", "akissi", "akissi k" };
            QTest::addRow("into a comparison, %s", sort.constData())
                << column << QStringList { "1", "1 ", "1 >", "1 >1", "1 >1 0", "1 >1 00" };
        }
    }
    void narrowingALongListGivesTheRowsOfAFreshFilter()
    {
        QFETCH(int, sortColumn);
        QFETCH(QStringList, steps);
        Rows rows;
        // A fixed seed gives the same 600 rows on each run, so a failure can be repeated.
        QRandomGenerator random(11);
        for (int i = 0; i < 600; ++i)
            rows.entries.append(randomPupil(random, i));
        // Makes sure that at least one row matches akissi, whatever names were drawn.
        rows.entries[5] = { cells({ "akissi kouamé unique", "1" }), "5" };
        SortFilterProxyModel proxy;
        // Checks the model's consistency as its signals arrive and reports a fault as a test
        // failure. It is attached before the source is set, so it follows that change too, and
        // being declared after the proxy it is destroyed first.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        proxy.sort(sortColumn);
        for (const QString &step : std::as_const(steps)) {
            const int before = proxy.count();
            QSignalSpy counted(&proxy, &SortFilterProxyModel::countChanged);
            proxy.setFilterString(step);
            SortFilterProxyModel fresh;
            fresh.setSourceModel(&rows);
            fresh.setSortRole("colonnes");
            fresh.sort(sortColumn);
            fresh.setFilterString(step);
            QVERIFY2(shownIds(proxy) == shownIds(fresh), qPrintable(step));
            // The signal comes once when the number of rows differs from the one before the step,
            // and not at all when it is the same.
            QCOMPARE(counted.count(), proxy.count() == before ? 0 : 1);
            // Going from shown row to source row and back must return the starting row.
            for (int i = 0; i < proxy.count(); ++i)
                QCOMPARE(proxy.proxyRow(proxy.sourceRow(i)), i);
            // Counts the source rows that claim a shown position. The round trip above visits only
            // shown rows and would not notice a hidden row that kept an old position; hidden rows
            // must answer below 0.
            int mapped = 0;
            for (int s = 0; s < rows.rowCount(); ++s)
                mapped += proxy.proxyRow(s) >= 0;
            QCOMPARE(mapped, proxy.count());
        }
    }

    // A piece appended at the end of an unsorted list is one insertion of the rows the filter
    // keeps, after the others, whether or not a search is on.
    void piecesAppendedUnsortedAreOneInsertion_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::newRow("no search") << QString();
        QTest::newRow("a search") << QStringLiteral("kouassi");
    }
    void piecesAppendedUnsortedAreOneInsertion()
    {
        QFETCH(QString, filter);
        Rows rows;
        QRandomGenerator random(7);
        // The first 200 rows take ids 0 to 199 and the piece below takes 200 to 699, so ids still
        // equal source rows after the append.
        for (int i = 0; i < 200; ++i)
            rows.entries.append(randomPupil(random, i));
        SortFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        proxy.setFilterString(filter);
        QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
        const int before = proxy.count();
        QList<Rows::Entry> piece;
        for (int i = 200; i < 700; ++i)
            piece.append(randomPupil(random, i));
        rows.insert(200, piece);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new rows. Without a search they
        // are 200 and 699; with one, the range covers only the rows that match.
        QCOMPARE(inserted.at(0).at(1).toInt(), before);
        QCOMPARE(inserted.at(0).at(2).toInt(), proxy.count() - 1);
        SortFilterProxyModel fresh;
        fresh.setSourceModel(&rows);
        fresh.setSortRole("colonnes");
        fresh.setFilterString(filter);
        QCOMPARE(shownIds(proxy), shownIds(fresh));
        // Searched at once, before the rows were read while waiting.
        proxy.setFilterString("yao");
        // The comparison model changes its search as well, so both go from the same rows to the
        // same filter.
        fresh.setFilterString("yao");
        QCOMPARE(shownIds(proxy), shownIds(fresh));
        for (int i = 0; i < proxy.count(); ++i)
            QCOMPARE(proxy.proxyRow(proxy.sourceRow(i)), i);
    }

    // Expected lists give source rows in shown order, for sorts by number, by text, by section key
    // and with missing cells.
    void sorts_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QList<int>>("expected");
        const auto asc = Qt::AscendingOrder;
        const auto desc = Qt::DescendingOrder;
        const QStringList amounts = { cells({ "a", "12 500" }), cells({ "b", "9 000" }),
            cells({ "c", "-150 000" }), cells({ "d", "12,5" }) };
        // By value the order is -150 000, then 12,5, then 9 000, then 12 500, which requires the
        // sign, the decimal comma and the grouping blanks to be understood.
        QTest::newRow("amounts by value") << amounts << 1 << asc << QList<int> { 2, 3, 1, 0 };
        QTest::newRow("amounts by value, descending") << amounts << 1 << desc << QList<int> { 0, 1, 3, 2 };
        // Compared as texts, 12 would come before 9.
        QTest::newRow("9 before 12") << QStringList { cells({ "x", "12" }), cells({ "y", "9" }) } << 1 << asc
                                     << QList<int> { 1, 0 };
        const QStringList names = { cells({ "Jean Paul", "1" }), cells({ "Ange Marie", "2" }),
            cells({ "Émile", "3" }), cells({ "eli", "4" }), cells({ "Fabrice", "5" }) };
        // Case and accent do not pull words apart: eli and Émile sit together between Ange and
        // Fabrice, ordered by l before m. By character code both would come after Jean.
        QTest::newRow("names by collation") << names << 0 << asc << QList<int> { 1, 3, 2, 4, 0 };
        QTest::newRow("names by collation, descending") << names << 0 << desc << QList<int> { 0, 4, 2, 3, 1 };
        const QStringList ties
            = { cells({ "b", "1" }), cells({ "a", "1" }), cells({ "b", "2" }), cells({ "a", "2" }) };
        QTest::newRow("ties keep source order") << ties << 0 << asc << QList<int> { 1, 3, 0, 2 };
        // A descending sort is not the ascending one reversed. Rows 0 and 2 share the key b and
        // stay in source order, where a reversal would give 2, 0, 3, 1.
        QTest::newRow("ties keep source order, descending") << ties << 0 << desc << QList<int> { 0, 2, 1, 3 };
        // Row 1 has no column 1, so its key is empty and comes before a and z.
        QTest::newRow("missing cells sort as empty") << QStringList { cells({ "b", "z" }), cells({ "a" }),
            cells({ "c", "a" }) } << 1 << asc << QList<int> { 1, 2, 0 };
        const QStringList sectioned
            = { cells({ "x", "5" }), section("CM2", "b|2", "y|9"), cells({ "y", "7" }) };
        // The section's key for column 1 is 2 here, which places it before 5 and 7.
        QTest::newRow("section by its ascending key") << sectioned << 1 << asc << QList<int> { 1, 0, 2 };
        // The other key text applies when descending: 9 comes before 7 and 5, so the section leads
        // in both directions.
        QTest::newRow("section by its descending key") << sectioned << 1 << desc << QList<int> { 1, 2, 0 };
        // Objects have no columns, so even column 4 sorts them by the text of their named member.
        QTest::newRow("objects by the role's name") << QStringList { "{\"colonnes\":\"b\"}",
            "{\"colonnes\":\"a\"}" } << 4 << asc << QList<int> { 1, 0 };
        // Numbers come before texts and are ordered by value among themselves: 9, 10, then abc.
        QTest::newRow("numbers among texts") << QStringList { cells({ "x", "abc" }), cells({ "x", "10" }),
            cells({ "x", "9" }) } << 1 << asc << QList<int> { 2, 1, 0 };
    }
    void sorts()
    {
        QFETCH(QStringList, values);
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QList<int>, expected);
        Rows rows;
        rows.entries = entriesOf(values);
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        // Cutting 0 to 4 down to the number of values gives the source order for lists of up to
        // five rows; a longer case would need a longer list here.
        QCOMPARE(shown(proxy), QList<int>({ 0, 1, 2, 3, 4 }).mid(0, values.size())); // unsorted until asked
        proxy.makeSort(column, order);
        QCOMPARE(shown(proxy), expected);
        QCOMPARE(proxy.sortOrder(), order);
    }

    void readsRoleZeroWithoutSortRole()
    {
        // QStandardItem keeps its text under Qt::DisplayRole, which is role 0, the one read when
        // no sort role was set. The model takes ownership of the appended items.
        QStandardItemModel model;
        for (const QString &name : { "b", "a" })
            model.appendRow(new QStandardItem(cells({ name, "x" })));
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.makeSort(0, Qt::AscendingOrder);
        QCOMPARE(shown(proxy), QList<int>({ 1, 0 }));
        proxy.setFilterString("B");
        QCOMPARE(shown(proxy), QList<int>({ 0 }));
    }

    void roleMissingFromTheSourceReadsEmpty()
    {
        Rows rows;
        rows.entries = entriesOf({ cells({ "a" }), cells({ "b" }) });
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&rows);
        proxy.setSortRole("absent");
        // The unknown role hides nothing while the filter is empty; its rows simply read as empty
        // text, which no word can match afterwards.
        QCOMPARE(proxy.count(), 2);
        proxy.setFilterString("a");
        QCOMPARE(proxy.count(), 0);
        // Changing the role reads the rows again under the filter already set, so row 0 appears
        // without setting the filter a second time.
        proxy.setSortRole("colonnes");
        QCOMPARE(shown(proxy), QList<int>({ 0 }));
    }

    void sortStaysForLaterRowsAndOrderIsMakeSorts()
    {
        Rows rows;
        rows.entries = entriesOf({ cells({ "b", "2" }), cells({ "c", "3" }), cells({ "a", "1" }) });
        SortFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        proxy.makeSort(1, Qt::DescendingOrder);
        QCOMPARE(shownIds(proxy), QStringList({ "1", "0", "2" }));
        // Setting the order by itself changes neither the reported order nor the rows; the values
        // given to makeSort stay in force.
        proxy.setSortOrder(Qt::AscendingOrder);
        QCOMPARE(proxy.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(shownIds(proxy), QStringList({ "1", "0", "2" }));
        // Both rows enter at the top of the source but are placed by amount: 25 goes above 3, and
        // 0 goes below 1.
        rows.insert(0, { { cells({ "d", "25" }), "d" }, { cells({ "e", "0" }), "e" } });
        QCOMPARE(shownIds(proxy), QStringList({ "d", "1", "0", "2", "e" }));
        proxy.makeSort(1, Qt::AscendingOrder);
        QCOMPARE(shownIds(proxy), QStringList({ "e", "2", "0", "1", "d" }));
        // Column -1 ends the sort and restores the source order, where the two later rows stand
        // first.
        proxy.sort(-1);
        QCOMPARE(shownIds(proxy), QStringList({ "d", "e", "0", "1", "2" }));
    }

    void getGivesEveryRoleAsText_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("first shown row")
            << 0 << QVariantMap { { "colonnes", cells({ "a", "1" }) }, { "id", "1" } };
        // An index equal to the number of rows is already out of range, and like a negative one
        // gives an empty map.
        QTest::newRow("count") << 2 << QVariantMap();
        QTest::newRow("negative") << -1 << QVariantMap();
    }
    void getGivesEveryRoleAsText()
    {
        QFETCH(int, index);
        QFETCH(QVariantMap, expected);
        QStandardItemModel model;
        // The roles start at Qt::UserRole here, so they have to be found by name and not by
        // counting from 0.
        model.setItemRoleNames({ { Qt::UserRole, "colonnes" }, { Qt::UserRole + 1, "id" } });
        // The rows go in as b then a, so after the sort the first shown row is source row 1.
        for (const auto &[name, id] : { std::pair { "b", 7 }, std::pair { "a", 1 } }) {
            auto *item = new QStandardItem;
            item->setData(cells({ name, QString::number(id) }), Qt::UserRole);
            item->setData(id, Qt::UserRole + 1); // a number, given back as text
            model.appendRow(item);
        }
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setSortRole("colonnes");
        proxy.makeSort(0, Qt::AscendingOrder);
        const QVariantMap row = proxy.get(index);
        QCOMPARE(row, expected);
        // Iterating the map visits its values, each of which must be a text, including the id
        // stored as a number.
        for (const QVariant &v : row)
            QCOMPARE(v.metaType(), QMetaType::fromType<QString>());
    }

    // The lookup answers with a source row, and with 0 when nothing matches, so an expected 0
    // cannot be told from a match on the first row.
    void idxFromArrayStringGivesSourceRows_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("expected");
        // The row with id 2 is shown first, yet the answer is its source row 2 and not its shown
        // position 0.
        QTest::newRow("shown and sorted first") << "2"
                                                << "id" << 2;
        // Row 1 is hidden by the filter and must still be found.
        QTest::newRow("filtered out") << "1"
                                      << "id" << 1;
        // With the trailing blank the text differs from id 1, so the answer is the no-match 0.
        QTest::newRow("whole text only") << "1 "
                                         << "id" << 0;
        // Only the capital differs from source row 3, which the exact text in the next case does
        // find.
        QTest::newRow("case counts") << cells({ "C", "x" }) << "colonnes" << 0;
        QTest::newRow("other role") << cells({ "c", "x" }) << "colonnes" << 3;
        QTest::newRow("no match") << "9"
                                  << "id" << 0;
        QTest::newRow("empty search") << ""
                                      << "id" << 0;
        QTest::newRow("unknown role") << "2"
                                      << "nom" << 0;
        QTest::newRow("no role named") << "2"
                                       << "" << 0;
    }
    void idxFromArrayStringGivesSourceRows()
    {
        QFETCH(QString, search);
        QFETCH(QString, property);
        QFETCH(int, expected);
        Rows rows;
        rows.entries = entriesOf(
            { cells({ "b", "x" }), cells({ "x", "x" }), cells({ "a", "x" }), cells({ "c", "x" }) });
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        proxy.makeSort(0, Qt::AscendingOrder);
        proxy.setFilterString("a b c");
        // Confirms the setup the cases rely on: row 1 is hidden, and shown positions differ from
        // source rows.
        QCOMPARE(shownIds(proxy), QStringList({ "2", "0", "3" }));
        QCOMPARE(proxy.idxFromArrayString(search, property), expected);
    }

    void countFollowsEveryChange()
    {
        Rows rows;
        rows.entries = entriesOf({ cells({ "a" }), cells({ "b" }), cells({ "c" }) });
        SortFilterProxyModel proxy;
        // Attached before the source, so that going from 0 to 3 rows is counted; setting the role
        // afterwards must add no signal.
        QSignalSpy counted(&proxy, &SortFilterProxyModel::countChanged);
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        QCOMPARE(counted.count(), 1);
        rows.insert(3, { { cells({ "d" }), "3" } });
        QCOMPARE(counted.count(), 2);
        proxy.setFilterString("a");
        QCOMPARE(counted.count(), 3);
        QCOMPARE(proxy.count(), 1);
        proxy.setFilterString("A"); // same rows: no signal
        QCOMPARE(counted.count(), 3);
        proxy.setFilterString("");
        QCOMPARE(counted.count(), 4);
        // Going from four rows to one by a reset counts as a single change.
        rows.replaceAll(entriesOf({ cells({ "x" }) }));
        QCOMPARE(counted.count(), 5);
        QCOMPARE(proxy.count(), 1);
        rows.remove(0, 1); // every row removed
        QCOMPARE(counted.count(), 6);
        QCOMPARE(proxy.count(), 0);
    }

    void fewChangesSendRowSignalsManySendOneReset()
    {
        Rows rows;
        QRandomGenerator random(3);
        for (int i = 0; i < 400; ++i)
            rows.entries.append(randomPupil(random, i));
        // No drawn name contains this word, so the search for it leaves exactly this row.
        rows.entries[10] = { cells({ "UNIQUE" }), "u" };
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&proxy, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);

        // Rows 0 to 9 and 11 to 399 go, one removal signal for each run on either side of row 10.
        proxy.setFilterString("unique"); // one row left: two runs removed
        QCOMPARE(resets.count(), 0);
        QCOMPARE(removed.count(), 2);
        proxy.setFilterString("");
        QCOMPARE(resets.count(), 0);
        QCOMPARE(inserted.count(), 2);

        // The matches are spread over the 400 rows, so hiding the others would take many separate
        // runs; a single reset replaces them.
        proxy.setFilterString("kouassi"); // scattered rows
        QCOMPARE(resets.count(), 1);
        // Guards the test itself: if the search kept all rows or none, the scattered case would
        // not have been tried.
        QVERIFY(proxy.count() > 0 && proxy.count() < 400);
    }

    // Rows arriving under a sort, or a search widened, scatter new rows all over the list: one
    // insertion then one re-sort, never a reset, so the views keep their delegates.
    void scatteredArrivalsAreOneInsertionAndOneResort()
    {
        Rows rows;
        QRandomGenerator random(5);
        for (int i = 0; i < 300; ++i)
            rows.entries.append(randomPupil(random, i));
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        proxy.makeSort(1, Qt::AscendingOrder);
        // Marks a row in the middle of the sorted list, which has to keep pointing at the same
        // entry while 500 others are sorted in around it.
        const QPersistentModelIndex kept = proxy.index(150, 0);
        const QString keptId = kept.data(1).toString();
        QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&proxy, &QAbstractItemModel::rowsInserted);
        QSignalSpy resorted(&proxy, &QAbstractItemModel::layoutChanged);

        QList<Rows::Entry> piece;
        for (int i = 300; i < 800; ++i)
            piece.append(randomPupil(random, i));
        rows.insert(300, piece);
        QCOMPARE(resets.count(), 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(resorted.count(), 1);
        // The second argument of layoutChanged tells views that only the order of the rows
        // changed.
        QCOMPARE(resorted.at(0).at(1).value<QAbstractItemModel::LayoutChangeHint>(),
            QAbstractItemModel::VerticalSortHint);
        QCOMPARE(proxy.count(), 800);
        QCOMPARE(kept.data(1).toString(), keptId);
        SortFilterProxyModel fresh;
        fresh.setSourceModel(&rows);
        fresh.setSortRole("colonnes");
        fresh.makeSort(1, Qt::AscendingOrder);
        QCOMPARE(shownIds(proxy), shownIds(fresh));

        proxy.setFilterString("kouassi");
        inserted.clear();
        resorted.clear();
        // Read after the narrowing search, which may itself have sent a reset, so that only the
        // widening below is judged.
        const int resetsBefore = int(resets.count());
        proxy.setFilterString("");
        QCOMPARE(resets.count(), resetsBefore);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(resorted.count(), 1);
        QCOMPARE(proxy.count(), 800);
    }

    // A long reply arrives in pieces under a sort: after each piece the rows stand as a model
    // built afresh on the rows so far would show them, rows of equal keys in arrival order, in
    // both directions and on a column mixing numbers and texts.
    void piecesArrivingUnderASortStandAsAFreshSort_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<int>("pieceSize");
        QTest::addColumn<QString>("search");
        QTest::newRow("names, ascending, pieces of 50") << 0 << Qt::AscendingOrder << 50 << QString();
        QTest::newRow("names, descending, pieces of 7") << 0 << Qt::DescendingOrder << 7 << QString();
        QTest::newRow("amounts, ascending, pieces of 120") << 1 << Qt::AscendingOrder << 120 << QString();
        // Column 3 is the cell the test adds to each row below, filled with numbers and texts.
        QTest::newRow("numbers and texts, descending, pieces of 33") << 3 << Qt::DescendingOrder << 33 << QString();
        // Column 2 holds only two different statuses, so nearly every arrival ties with many
        // earlier rows and must go after them.
        QTest::newRow("one row at a time") << 2 << Qt::AscendingOrder << 1 << QString();
        QTest::newRow("names under a search, pieces of 50") << 0 << Qt::AscendingOrder << 50 << "kou";
        QTest::newRow("numbers and texts under a search, pieces of 9") << 3 << Qt::DescendingOrder << 9 << "a";
    }
    void piecesArrivingUnderASortStandAsAFreshSort()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(int, pieceSize);
        QFETCH(QString, search);
        QRandomGenerator random(quint32(pieceSize) + 11);
        Rows rows;
        SortFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        // The sort and the search are set while the source is still empty, so every row arrives
        // under both.
        proxy.makeSort(column, order);
        proxy.setFilterString(search);
        // The same rows, sorted and searched afresh.
        const auto freshIds = [&](const QString &filter) {
            SortFilterProxyModel fresh;
            fresh.setSourceModel(&rows);
            fresh.setSortRole("colonnes");
            fresh.makeSort(column, order);
            fresh.setFilterString(filter);
            return shownIds(fresh);
        };
        // Holds 12 twice for more equal keys, along with a negative, a grouped amount, accented
        // texts and an empty one.
        const QStringList mixed = { "12", "abc", "-3", "Zèbre", "12", "1 500", "é", "" };
        // The inner loop advances the serial, so the last piece is always whole: pieces of 7 stop
        // at 406 rows, pieces of 120 at 480.
        for (int serial = 0; serial < 400;) {
            QList<Rows::Entry> piece;
            for (int i = 0; i < pieceSize; ++i, ++serial) {
                Rows::Entry e = randomPupil(random, serial);
                // Decodes the drawn row, appends a fourth cell and encodes it again, which leaves
                // the first three columns as drawn.
                QJsonArray cellsOf = QJsonDocument::fromJson(e.colonnes.toUtf8()).array();
                cellsOf.append(QJsonObject { { "colonne", mixed[random.bounded(int(mixed.size()))] } });
                e.colonnes = QString::fromUtf8(QJsonDocument(cellsOf).toJson(QJsonDocument::Compact));
                piece.append(e);
            }
            rows.insert(rows.rowCount(), piece);
            QCOMPARE(shownIds(proxy), freshIds(search));
        }
        // The rows the search left out while they arrived take their place once it is emptied,
        // and after a removal and an edit.
        proxy.setFilterString(QString());
        QCOMPARE(shownIds(proxy), freshIds(QString()));
        proxy.setFilterString(search);
        // These two rows have only three cells, so under a sort on column 3 they count as empty.
        rows.insert(rows.rowCount(), { randomPupil(random, 1000), randomPupil(random, 1001) });
        // Removal and edit are both made under the search, so they may touch shown and hidden rows
        // alike before the last filter shows another selection.
        rows.remove(5, 2);
        rows.setData(rows.index(3), randomPupil(random, 0).colonnes, 0);
        proxy.setFilterString(QStringLiteral("o"));
        QCOMPARE(shownIds(proxy), freshIds(QStringLiteral("o")));
    }

    void persistentIndexesFollowTheirRow()
    {
        Rows rows;
        rows.entries = entriesOf({ cells({ "b", "1" }), cells({ "c", "2" }), cells({ "a", "3" }) });
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        // Points at the row named c, whose id is 1, before any sort.
        const QPersistentModelIndex c = proxy.index(1, 0);
        proxy.makeSort(0, Qt::AscendingOrder);
        QCOMPARE(c.row(), 2);
        QCOMPARE(c.data(1).toString(), QStringLiteral("1"));
        // Hides b, which stood above c, so the index has to shift along with its row and stay
        // valid.
        proxy.setFilterString("c a");
        QCOMPARE(c.data(1).toString(), QStringLiteral("1"));
        QVERIFY(c.isValid());
    }

    void goesEmptyWhenTheSourceIsDestroyed()
    {
        // Created on the heap so that it can be destroyed while the proxy is still alive.
        auto *rows = new Rows;
        rows->entries = entriesOf({ cells({ "a" }) });
        SortFilterProxyModel proxy;
        proxy.setSourceModel(rows);
        QSignalSpy counted(&proxy, &SortFilterProxyModel::countChanged);
        delete rows;
        QCOMPARE(proxy.count(), 0);
        // Losing the source is announced like any other change in the number of rows, once.
        QCOMPARE(counted.count(), 1);
        QCOMPARE(proxy.source(), nullptr);
        QCOMPARE(proxy.get(0), QVariantMap());
        QCOMPARE(proxy.idxFromArrayString("0", "id"), 0);
    }

    void sourceIsAnItemModelOrNothing()
    {
        Rows rows;
        QObject notAModel;
        SortFilterProxyModel proxy;
        proxy.setSource(&rows);
        QCOMPARE(proxy.source(), &rows);
        // An object that is not an item model is not kept: it clears the source set before, and
        // with it the role names.
        proxy.setSource(&notAModel);
        QCOMPARE(proxy.source(), nullptr);
        QVERIFY(proxy.roleNames().isEmpty());
    }

    // Random edits of the source, with the model checked by QAbstractItemModelTester and its
    // rows compared after each edit with those of a model built afresh on the same source.
    void staysTheSameAsAFreshModelThroughEdits_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("short list: row signals") << 12;
        QTest::newRow("long list: resets") << 300;
    }
    void staysTheSameAsAFreshModelThroughEdits()
    {
        QFETCH(int, size);
        // The size doubles as the seed, so each of the two cases has its own repeatable sequence
        // of edits.
        QRandomGenerator random(size);
        int serial = 0;
        Rows rows;
        for (int i = 0; i < size; ++i)
            rows.entries.append(randomPupil(random, serial++));
        SortFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&rows);
        proxy.setSortRole("colonnes");
        // Several entries extend others, such as k, ko, kou and kouassi, so random picks sometimes
        // narrow, sometimes widen and sometimes change the search entirely.
        const QStringList filters = { "", "kou", "a", ">5000", "<=100 yao", "jean kou", "zzz", "soldé", "(", "k",
            "ko", "kouassi", "kou ya", "koua yao", "so", "sold" };
        // These three record the sort last given to the proxy, so that the comparison model can be
        // given the same one.
        bool sorted = false;
        int column = 0;
        Qt::SortOrder order = Qt::AscendingOrder;

        for (int step = 0; step < 400; ++step) {
            const int n = rows.rowCount();
            // Ten equally likely outcomes, 0 to 9; the default branch is reached only by 9.
            switch (random.bounded(10)) {
            case 0: {
                QList<Rows::Entry> added;
                // Three times in four 1 to 3 rows are added, otherwise anything from 1 to "size"
                // rows. The count is drawn once, before the loop.
                for (int i = 0, k = 1 + random.bounded(random.bounded(4) ? 3 : size); i < k; ++i)
                    added.append(randomPupil(random, serial++));
                // The bound n + 1 lets the insertion also fall at the very end, and at 0 in an
                // empty list.
                rows.insert(random.bounded(n + 1), added);
                break;
            }
            case 1:
                if (n > 0) {
                    const int at = random.bounded(n);
                    // Limited by the rows left after "at", so the range never runs past the end:
                    // with n = 10 and at = 8, one or two rows go.
                    rows.remove(at, 1 + random.bounded(std::min(n - at, 4)));
                }
                break;
            case 2:
                if (n > 0)
                    rows.setData(rows.index(random.bounded(n)), randomPupil(random, 0).colonnes, 0);
                break;
            case 3:
                // Changes only the id, which is neither sorted nor searched, so the proxy has to
                // pass the new value on without moving the row.
                if (n > 0)
                    rows.setData(rows.index(random.bounded(n)), QString::number(serial++), 1);
                break;
            case 4:
                if (n > 2) {
                    const int from = random.bounded(n - 1);
                    const int count = 1 + random.bounded(std::min(n - from, 3));
                    // The target may fall inside the block, in which case move() returns with
                    // nothing changed and the step still compares the models.
                    rows.move(from, count, random.bounded(n + 1));
                }
                break;
            case 5:
                proxy.setFilterString(filters[random.bounded(int(filters.size()))]);
                break;
            case 6:
                // Four times in five a sort is set; otherwise the sort is taken away.
                sorted = random.bounded(5) > 0;
                // Column 3 does not exist in these three-cell rows, so all keys are empty and the
                // source order must hold in both directions.
                column = random.bounded(4);
                order = random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder;
                if (sorted)
                    proxy.makeSort(column, order);
                else
                    proxy.sort(-1);
                break;
            case 7:
                if (random.bounded(4) == 0) {
                    QList<Rows::Entry> all;
                    // The new list may have any length from 0 to "size", so a reset to an empty
                    // source also occurs.
                    for (int i = 0, k = random.bounded(size + 1); i < k; ++i)
                        all.append(randomPupil(random, serial++));
                    rows.replaceAll(all);
                }
                break;
            case 8:
                rows.reverse();
                break;
            default:
                // Takes the first row, or the whole list once fewer than 6 rows remain, so the
                // empty source is visited and refilled by later steps.
                if (n > 0)
                    rows.remove(0, n < 6 ? n : 1);
            }

            SortFilterProxyModel fresh;
            fresh.setSourceModel(&rows);
            fresh.setSortRole("colonnes");
            // Given the filter before the sort, whatever order the proxy received them in; the
            // outcome must not depend on it.
            fresh.setFilterString(proxy.filterString());
            if (sorted)
                fresh.makeSort(column, order);
            QCOMPARE(shownIds(proxy), shownIds(fresh));
            QCOMPARE(proxy.count(), fresh.count());
            // The order could be right while the mapping was stale, so each shown row is also
            // mapped to its source and back.
            for (int i = 0; i < proxy.count(); ++i)
                QCOMPARE(proxy.proxyRow(proxy.sourceRow(i)), i);
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSortFilterProxyModel)
#include "tst_sortfilterproxymodel.moc"
