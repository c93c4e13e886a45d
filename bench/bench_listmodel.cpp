// The list model against a plain QSortFilterProxyModel, side by side in one run, on rows shaped
// like the server's: a "colonnes" JSON text of six cells (registration number, name, class,
// amount, date, status). The baseline's model holds the same cells as precomputed strings
// (plus each row's cells joined, for its fixed-string filter, and each amount as a number).
//
// Each operation needs its own starting state (a narrowing filter starts from a wider one), so
// it is timed alone, several times, and its median reported as the benchmark result.
// Run a Release or RelWithDebInfo build: build/bench/bench_listmodel
// (QUORVIN_BENCH_QUICK=1: 1,000 rows, each operation once; see quick.h)

#include "quick.h"
#include "sortfilterproxymodel.h"

#include <QCollator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTest>
#include <map>
#include <memory>
#include <utility>

namespace {

// Indexes into Pupil::cells, whose order is registration number, name, class, amount, date,
// status. The same numbers pick the JSON cell, the sort column given to makeSort and the role
// FirstCell + column, so reordering the cells means changing these too.
constexpr int nameColumn = 1;
constexpr int amountColumn = 3;

struct Pupil {
    QStringList cells;
    // The number behind cells[3], kept apart because the text has grouping spaces: 12500 here is
    // "12 500" there.
    double amount;
};

QList<Pupil> makePupils(int count)
{
    static const QStringList lastNames = { "KOUASSI", "KOUAME", "KONAN", "KONE", "YAO", "TRAORE", "COULIBALY",
        "DIALLO", "BAMBA", "OUATTARA", "N'GUESSAN", "AKA", "ÉHUI", "DIABATÉ", "SANOGO", "TOURÉ", "KOFFI",
        "BROU", "GNAMIEN", "ASSI", "DJÉ", "SORO", "ZADI", "TANO", "AMANI", "LOBA", "SEKA", "GUÉDÉ" };
    static const QStringList firstNames
        = { "Jean", "Marie", "Awa", "Ibrahim", "Fatou", "Serge", "Aïcha", "Paul", "Adjoua", "Akissi",
              "Moussa", "Aminata", "Didier", "Clarisse", "Hervé", "Mariam", "Yves", "Estelle", "Koffi" };
    static const QStringList classes
        = { "CP1", "CE2", "CM2", "6ème A", "5ème B", "4ème C", "3ème A", "2nde C", "1ère D", "Tle A" };
    // The seed is fixed so that successive runs time the same generated rows.
    QRandomGenerator random(20240915);
    QList<Pupil> pupils;
    pupils.reserve(count);
    for (int i = 0; i < count; ++i) {
        // A multiple of 500 from 0 to 749 500, so many rows share an amount and sorts meet ties.
        const int amount = int(random.bounded(1500)) * 500;
        QString grouped = QString::number(amount);
        // Goes from the right, so an inserted space never shifts a position still to come.
        // "749500" gets one at 3 and becomes "749 500"; "500" starts at 0 and is left alone,
        // without a leading space.
        for (qsizetype at = grouped.size() - 3; at > 0; at -= 3)
            grouped.insert(at, u' ');
        pupils.append({ { QStringLiteral("ELV-%1").arg(i, 6, 10, QLatin1Char('0')),
                            lastNames[random.bounded(int(lastNames.size()))] + u' '
                                + firstNames[random.bounded(int(firstNames.size()))] + u' '
                                + firstNames[random.bounded(int(firstNames.size()))],
                            classes[random.bounded(int(classes.size()))], grouped,
                            QDate(2024, 9, 1).addDays(random.bounded(300)).toString(u"dd/MM/yyyy"),
                            random.bounded(3) ? QStringLiteral("Soldé") : QStringLiteral("Non soldé") },
            double(amount) });
    }
    return pupils;
}

// The rows as the server sends them, one role per key, like a QML ListModel.
class ServerRows : public QAbstractListModel {
public:
    explicit ServerRows(const QList<Pupil> &pupils)
    {
        for (const Pupil &p : pupils) {
            QJsonArray cells;
            for (const QString &c : p.cells)
                cells.append(QJsonObject { { "colonne", c }, { "alignment", "left" }, { "columnSpan", 1 },
                    { "modifiable", false } });
            // The pair's order is what data() relies on: first is the "colonnes" text (role 0),
            // second the registration number (role 1).
            m_rows.append(
                { QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact)), p.cells[0] });
        }
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == 0 ? m_rows[index.row()].first : role == 1 ? m_rows[index.row()].second : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return { { 0, "colonnes" }, { 1, "matricule" } }; }

    // A chunk of a reply appended at the end (copies of the first rows), and taken away.
    void appendChunk(int count)
    {
        // The announced range includes its last row: 5,000 rows added to 10,000 are 10000 to
        // 14999. The count must lie between 1 and the current row count, since mid() copies no
        // more rows than there are and the range would then promise too many.
        beginInsertRows(QModelIndex(), rowCount(), rowCount() + count - 1);
        m_rows.append(m_rows.mid(0, count));
        endInsertRows();
    }
    void removeChunk(int count)
    {
        // Takes the rows off the tail, which undoes appendChunk(count) exactly and leaves the
        // original rows in place.
        beginRemoveRows(QModelIndex(), rowCount() - count, rowCount() - 1);
        m_rows.resize(m_rows.size() - count);
        endRemoveRows();
    }

private:
    QList<std::pair<QString, QString>> m_rows;
};

// The same cells, precomputed.
class PrecomputedRows : public QAbstractListModel {
public:
    // FirstCell stays last because the cells' roles run on from it: cell c has role FirstCell + c,
    // so the name is FirstCell + 1.
    enum { RowText = Qt::UserRole, Amount, FirstCell };

    explicit PrecomputedRows(const QList<Pupil> &pupils)
        : m_pupils(pupils)
    {
        // The newline keeps a filter text from matching across the end of one cell and the start
        // of the next.
        for (const Pupil &p : pupils)
            m_texts.append(p.cells.join(u'\n'));
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_pupils.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = index.row();
        if (role == RowText)
            return m_texts[row];
        if (role == Amount)
            return m_pupils[row].amount;
        // A role below RowText, such as Qt::DisplayRole, gives a negative position here; value()
        // answers it with an empty string where operator[] would be out of range.
        return m_pupils[row].cells.value(role - FirstCell);
    }

    void appendChunk(int count)
    {
        beginInsertRows(QModelIndex(), rowCount(), rowCount() + count - 1);
        // Both lists grow before endInsertRows(), because the proxy may read the new rows as soon
        // as that signal goes out.
        m_pupils.append(m_pupils.mid(0, count));
        m_texts.append(m_texts.mid(0, count));
        endInsertRows();
    }
    void removeChunk(int count)
    {
        beginRemoveRows(QModelIndex(), rowCount() - count, rowCount() - 1);
        m_pupils.resize(m_pupils.size() - count);
        m_texts.resize(m_texts.size() - count);
        endRemoveRows();
    }

private:
    // Row i of this list and entry i of m_texts are the same pupil; whatever changes one must
    // change the other.
    QList<Pupil> m_pupils;
    QStringList m_texts;
};

class BaselineProxy : public QSortFilterProxyModel {
protected:
    // The type of the sort role's value picks the comparison: Amount yields a double and is
    // compared as a number, while the cell roles yield text and go through the collator. As text,
    // "12 500" would not sort reliably after "5 000".
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        const QVariant l = left.data(sortRole());
        const QVariant r = right.data(sortRole());
        if (l.typeId() == QMetaType::Double)
            return l.toDouble() < r.toDouble();
        return m_collator.compare(l.toString(), r.toString()) < 0;
    }

private:
    // Takes the default locale at construction, so the fixture has to be built after
    // initTestCase() has set French.
    QCollator m_collator;
};

// Both models and their proxies over the same pupils. The member order matters: pupils comes first
// because the two source models are built from it, and the proxies come last so that they are
// destroyed before their sources.
struct Fixture {
    explicit Fixture(int count)
        : pupils(makePupils(count))
        , server(pupils)
        , precomputed(pupils)
    {
        ours.setSourceModel(&server);
        ours.setSortRole("colonnes");
        baseline.setSourceModel(&precomputed);
        baseline.setFilterRole(PrecomputedRows::RowText);
        baseline.setFilterCaseSensitivity(Qt::CaseInsensitive);
        baseline.setSortRole(PrecomputedRows::FirstCell + nameColumn);
    }

    QList<Pupil> pupils;
    ServerRows server;
    PrecomputedRows precomputed;
    SortFilterProxyModel ours;
    BaselineProxy baseline;
};

// Builds the rows on first request for a size and keeps them until the program ends, so
// construction stays out of the timings. All tests of that size share the fixture: each one sets
// the sort and filter it needs, and must leave the row count as it found it.
Fixture &fixture(int rows)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto &f = fixtures[rows];
    if (!f)
        f = std::make_unique<Fixture>(rows);
    return *f;
}

// A side that has not been run keeps its 0.
struct Figure {
    double ours = 0;
    double baseline = 0;
};
std::map<std::pair<QString, int>, Figure> figures;

// How many times an operation is timed on that many rows.
int runsFor(int rows)
{
    // The full counts are odd, so the median is one measured time: of 9 sorted times, index 4.
    return bench::sized(rows > 10000 ? 5 : 9, 1);
}

// Median wall time of an operation, in milliseconds, each run after its own preparation.
template <typename Prepare, typename Operate> double medianMs(int runs, Prepare prepare, Operate operate)
{
    // Only operate() is inside the timer. prepare() runs before every repetition, since the
    // operation leaves its end state behind and repeating it from there would measure something
    // else. At least one run is needed, or the final index has nothing to read.
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        operate();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

class BenchListModel : public QObject {
    Q_OBJECT

private:
    void addRows()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("baseline");
        for (const int rows : bench::quick() ? QList<int> { 1000 } : QList<int> { 10000, 100000 }) {
            // The list model's row comes before the baseline's for each size: the baseline's
            // checks compare against the state the list model was left in by its own run.
            QTest::addRow("%d rows, list model", rows) << rows << false;
            QTest::addRow("%d rows, QSortFilterProxyModel", rows) << rows << true;
        }
    }

    void filterChange(const QString &operation, const QString &from, const QString &to)
    {
        QFETCH(int, rows);
        QFETCH(bool, baseline);
        Fixture &f = fixture(rows);
        // Drops any order left by an earlier sort test; for QSortFilterProxyModel, column -1 means
        // source order.
        f.ours.sort(-1);
        f.baseline.sort(-1);
        const int runs = runsFor(rows);
        double ms = 0;
        if (baseline) {
            ms = medianMs(
                runs, [&] { f.baseline.setFilterFixedString(from); },
                [&] { f.baseline.setFilterFixedString(to); });
            // The list model still holds the filter `to` from the data row before this one, so the
            // two counts must agree.
            QCOMPARE(f.baseline.rowCount(), f.ours.count());
        } else {
            f.ours.setFilterString(from); // rows read once, before any timing
            ms = medianMs(
                runs, [&] { f.ours.setFilterString(from); }, [&] { f.ours.setFilterString(to); });
        }
        record(operation, rows, baseline, ms);
    }

    void sortChange(const QString &operation, int column, int otherColumn)
    {
        QFETCH(int, rows);
        QFETCH(bool, baseline);
        Fixture &f = fixture(rows);
        // With the filters cleared, every row takes part in the sort.
        f.ours.setFilterString(QString());
        f.baseline.setFilterFixedString(QString());
        const int runs = runsFor(rows);
        // Amounts sort by their number, other columns by their text: column 3 gives Amount, column
        // 1 gives FirstCell + 1.
        const auto role = [](int c) {
            return c == amountColumn ? int(PrecomputedRows::Amount) : PrecomputedRows::FirstCell + c;
        };
        double ms = 0;
        if (baseline) {
            // Gives the proxy a sort column, so that each setSortRole() below sorts again; at -1
            // it would stay in source order. Setting the role it already has does nothing, which
            // is why the preparation moves to the other column first.
            f.baseline.sort(0);
            ms = medianMs(
                runs, [&] { f.baseline.setSortRole(role(otherColumn)); },
                [&] { f.baseline.setSortRole(role(column)); });
            // Both show a row of the same key first (ties may stand in another order).
            const QString ourFirst = QJsonDocument::fromJson(f.ours.index(0, 0).data(0).toString().toUtf8())
                                         .array()[column]
                                         .toObject()[QLatin1String("colonne")]
                                         .toString();
            // Compares the displayed cell even for amounts, since the list model's side is read
            // from the JSON text. It relies on the list model still being sorted by this column
            // from the preceding data row.
            QCOMPARE(f.baseline.index(0, 0).data(PrecomputedRows::FirstCell + column).toString(), ourFirst);
        } else {
            ms = medianMs(
                runs, [&] { f.ours.makeSort(otherColumn, Qt::AscendingOrder); },
                [&] { f.ours.makeSort(column, Qt::AscendingOrder); });
        }
        record(operation, rows, baseline, ms);
    }

    static void record(const QString &operation, int rows, bool baseline, double ms)
    {
        // Creates the entry on the first side's result; the second side fills in the other half
        // under the same operation and row count.
        Figure &figure = figures[{ operation, rows }];
        (baseline ? figure.baseline : figure.ours) = ms;
        QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
    }

private slots:
    void initTestCase()
    {
        // Qt Test takes the messages over: a warning fails the run here too (see quick.h).
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // Comes before any fixture exists, because the baseline's collator picks up the default
        // locale when it is built.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::IvoryCoast));
    }

    void filterNarrowing_data() { addRows(); }
    // In the baseline "ko" matches KOUASSI, KONAN or Koffi in any case, and "kou" keeps only the
    // rows with KOUASSI or KOUAME.
    void filterNarrowing() { filterChange("filter narrowing (ko -> kou)", "ko", "kou"); }
    void filterWidening_data() { addRows(); }
    void filterWidening() { filterChange("filter widening (kou -> ko)", "kou", "ko"); }
    void filterClearing_data() { addRows(); }
    void filterClearing() { filterChange("filter clearing (kou -> '')", "kou", ""); }
    void sortByName_data() { addRows(); }
    // Each repetition starts from the amount order, so the rows really have to move.
    void sortByName() { sortChange("sort by name", nameColumn, amountColumn); }
    void sortByAmount_data() { addRows(); }
    void sortByAmount() { sortChange("sort by amount", amountColumn, nameColumn); }

    // A chunk of a reply arriving: the model reads its rows then, the baseline has them ready.
    void appendChunk_data() { addRows(); }
    // Times the source model's append together with what its proxy does on the insertion signals,
    // with no sort and an empty filter on either side.
    void appendChunk()
    {
        QFETCH(int, rows);
        QFETCH(bool, baseline);
        const int chunk = bench::sized(5000, 500);
        Fixture &f = fixture(rows);
        f.ours.sort(-1);
        f.ours.setFilterString(QString());
        f.baseline.sort(-1);
        f.baseline.setFilterFixedString(QString());
        const int runs = runsFor(rows);
        bool appended = false;
        // The first call finds nothing to remove and only sets the flag; each later one takes away
        // the chunk of the run before, so every append starts from the same row count.
        const auto prepare = [&] {
            if (std::exchange(appended, true))
                baseline ? f.precomputed.removeChunk(chunk) : f.server.removeChunk(chunk);
        };
        const double ms = baseline ? medianMs(runs, prepare, [&] { f.precomputed.appendChunk(chunk); })
                                   : medianMs(runs, prepare, [&] { f.server.appendChunk(chunk); });
        // The last run's chunk is still there. Removing it gives the shared fixture back at its
        // nominal size, which the next line checks.
        baseline ? f.precomputed.removeChunk(chunk) : f.server.removeChunk(chunk);
        QCOMPARE(baseline ? f.baseline.rowCount() : f.ours.count(), rows);
        record(QStringLiteral("append a chunk of %1 rows").arg(chunk), rows, baseline, ms);
    }

    void cleanupTestCase()
    {
        std::printf("\n%-32s %8s %12s %12s %7s\n", "operation", "rows", "model ms", "QSFPM ms", "ratio");
        // The map's order lists operations alphabetically, then by row count. A ratio below 1
        // means the list model was faster.
        for (const auto &[key, figure] : figures) {
            std::printf("%-32s %8d %12.2f %12.2f %7.2f\n", qPrintable(key.first), key.second, figure.ours,
                figure.baseline, figure.ours / figure.baseline);
        }
        std::fflush(stdout);
    }
};

// Runs on a QCoreApplication, so no display or platform plugin is needed.
QTEST_GUILESS_MAIN(BenchListModel)
#include "bench_listmodel.moc"
