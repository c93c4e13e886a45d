#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include "warnings.h"

// The module's documents reach the window's shared objects (appWin, ui_index, backend, webfont,
// en_attente, messageDialog) from one small place: their area object's accessors or a
// Coquille. qmllint reports unqualified access, except inside a `// qmllint disable unqualified`
// region; a region stays short enough to be read whole, says why in one of the house's
// wordings, and no use of a shared id hides outside one (qmllint 6.4 gives up on some
// functions silently, so the check reads the sources itself).
namespace {

const QStringList sharedIds = { u"appWin"_qs, u"ui_index"_qs, u"backend"_qs, u"webfont"_qs, u"en_attente"_qs,
    u"messageDialog"_qs };

// Why a region exists, one wording for each kind of reason.
const QStringList reasons = {
    u"The window's shared objects, reached by their ids once for this document."_qs,
    u"The ids of the document that hosts this one, as its contract names them."_qs,
    u"This document's own ids, from a delegate that other documents make."_qs,
};

constexpr int longestRegion = 20;

QString moduleDir()
{
    return QStringLiteral(QUORVIN_TEST_DATA_DIR "/../../QVECOLE");
}

QStringList documents()
{
    return QDir(moduleDir()).entryList({ u"*.qml"_qs }, QDir::Files, QDir::Name);
}

QStringList linesOf(const QString &name)
{
    QFile f(moduleDir() + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

// The line without its comment and with its string literals blanked, so that a word in a text
// or a comment is not taken for a use. A string or comment running over several lines is rare in
// the module; template literals are blanked on their line.
QString codeOf(const QString &line, bool &inBlockComment)
{
    QString out;
    QChar quote;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
        if (inBlockComment) {
            if (c == u'*' && next == u'/') {
                inBlockComment = false;
                ++i;
            }
            continue;
        }
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
            out += u' ';
            continue;
        }
        if (c == u'/' && next == u'/')
            break;
        if (c == u'/' && next == u'*') {
            inBlockComment = true;
            ++i;
            continue;
        }
        if (c == u'"' || c == u'\'' || c == u'`') {
            quote = c;
            out += u' ';
            continue;
        }
        out += c;
    }
    return out;
}

struct Region
{
    int first = 0; // the line of `disable`, counted from 1
    int last = 0; // the line of `enable`
    QString reason;
};

} // namespace

class tst_LintRegions : public QObject
{
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    void regionsAreShortAndSayWhy_data()
    {
        QTest::addColumn<QString>("document");
        for (const QString &d : documents())
            QTest::newRow(qPrintable(d)) << d;
    }
    void regionsAreShortAndSayWhy()
    {
        QFETCH(QString, document);
        const QStringList lines = linesOf(document);
        QList<Region> regions;
        Region open;
        for (int i = 0; i < lines.size(); ++i) {
            const QString t = lines.at(i).trimmed();
            if (t == u"// qmllint disable unqualified"_qs) {
                QVERIFY2(open.first == 0, qPrintable(u"line %1: a region opens inside another"_qs.arg(i + 1)));
                open = Region { i + 1, 0, i + 1 < lines.size() ? lines.at(i + 1).trimmed() : QString() };
            } else if (t == u"// qmllint enable unqualified"_qs) {
                QVERIFY2(open.first != 0, qPrintable(u"line %1: a region closes that never opened"_qs.arg(i + 1)));
                open.last = i + 1;
                regions.append(open);
                open = Region();
            }
        }
        QVERIFY2(open.first == 0, qPrintable(u"line %1: a region never closes"_qs.arg(open.first)));
        for (const Region &r : regions) {
            const int length = r.last - r.first - 1;
            QVERIFY2(length <= longestRegion,
                     qPrintable(u"lines %1-%2: a region of %3 lines"_qs.arg(r.first).arg(r.last).arg(length)));
            QString reason = r.reason;
            reason.remove(QRegularExpression(u"^//\\s*"_qs));
            QVERIFY2(reasons.contains(reason), qPrintable(u"line %1: reason \"%2\" is not one of the house's wordings"_qs
                                                              .arg(r.first + 1)
                                                              .arg(reason)));
        }
    }

    void sharedIdsAreReachedInsideARegion_data() { regionsAreShortAndSayWhy_data(); }
    void sharedIdsAreReachedInsideARegion()
    {
        QFETCH(QString, document);
        // The main window declares them: they are its own ids there.
        if (document == u"Main.qml"_qs)
            return;
        static const QRegularExpression use(u"(?<![\\w.$])("_qs + sharedIds.join(u'|') + u")\\b(?!\\s*:(?!:))"_qs);
        static const QRegularExpression declaration(u"\\bproperty\\s+[\\w.<>]+\\s+$"_qs);
        const QStringList lines = linesOf(document);
        bool inRegion = false;
        bool inBlockComment = false;
        QStringList outside;
        for (int i = 0; i < lines.size(); ++i) {
            const QString t = lines.at(i).trimmed();
            if (t == u"// qmllint disable unqualified"_qs)
                inRegion = true;
            else if (t == u"// qmllint enable unqualified"_qs)
                inRegion = false;
            const QString code = codeOf(lines.at(i), inBlockComment);
            auto it = use.globalMatch(code);
            while (it.hasNext()) {
                const auto m = it.next();
                if (declaration.match(code.left(m.capturedStart())).hasMatch())
                    continue;
                if (!inRegion)
                    outside.append(u"line %1: %2"_qs.arg(i + 1).arg(m.captured(1)));
            }
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u"; "_qs)));
    }
};

QTEST_APPLESS_MAIN(tst_LintRegions)
#include "tst_lintregions.moc"
