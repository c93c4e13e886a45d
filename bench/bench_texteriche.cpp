// The rich-text reducer on hostile and ordinary bodies of 25, 50, 100 and 200 KB: the time of
// each size and its ratio to the size before. A reader that goes once through its input
// doubles its time when the body doubles (ratio about 2); one that rescans the rest of the
// body at each "<" would quadruple it.
//
// Then texts whose every number is within its limit but whose layout held the window, as a
// list cell shows them: reduced by the screens' script (or, without "<" or "&", held to the
// same bounds as plain text), then laid out by Qt's text layout in a cell 120 px wide and
// across a page (793 px), with the height each reaches and the characters it keeps.
//
// Last, the link check on texts shaped to make it read them again and again: the time a click
// takes to judge each (tst_richtext checks what it reads is bounded).
//
// Then the rich-text fuzzer's largest inputs: each committed seed repeated to the size
// scripts/fuzz.sh starts from, reduced and laid out as the fuzz harness does (a cell 120 px
// wide, then a page), against bare Qt laying the same characters out in a QTextDocument.
//
// Last, the seed of tables whose cells span a hundred columns and rows grown to 207 tables, in
// the shapes that held Qt's layout for seconds, against a fixed goal.
//
//   cmake --build build --target bench_texteriche && QT_QPA_PLATFORM=offscreen build/bench/bench_texteriche [runs]

#include "quick.h"

#include "liens.h"
#include "richtext.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextDocument>
#include <QVariant>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(QVECOLEPlugin)

namespace {

struct Shape
{
    const char *name;
    QString unit;
};

QString body(const QString &unit, int bytes)
{
    QString t;
    t.reserve(bytes + unit.size());
    while (t.size() < bytes)
        t += unit;
    t.truncate(bytes);
    return t;
}

double median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// The time of `step`, in milliseconds.
template<typename Step>
double timed(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

// A document as a list cell shows it, laid out in a cell, then across a page: rich text, or
// the same characters as plain text.
void layOut(const QString &text, bool rich)
{
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    document.setDefaultFont(font);
    if (rich)
        document.setHtml(text);
    else
        document.setPlainText(text);
    document.setTextWidth(120);
    document.documentLayout()->documentSize();
    document.setTextWidth(793);
    document.documentLayout()->documentSize();
}

// The fuzzer's seeds at the size it starts from (scripts/fuzz.sh repeats each to that many
// bytes, whole UTF-16 units): what the harness does with each, reduce and lay out, against
// bare Qt laying the same characters out as plain text (as rich text, Qt does not finish
// laying out most of them: that is what the reducer is for).
void fuzzSeeds(int runs)
{
    const qsizetype bytes = bench::sized<qsizetype>(65536, 8192);
    const QDir folder(QStringLiteral(QUORVIN_FUZZ_SEEDS));
    std::printf("\nthe rich-text fuzzer's seeds at %lld bytes, median of %d runs\n\n", static_cast<long long>(bytes), runs);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray seed = file.readAll();
        seed.truncate(seed.size() & ~qsizetype(1));
        if (seed.isEmpty())
            continue;
        const QByteArray large = seed.repeated(bytes / seed.size() + 1).left(bytes);
        const QString text(reinterpret_cast<const QChar *>(large.constData()), large.size() / 2);
        QList<double> ours, bare;
        for (int run = 0; run < runs; ++run) {
            ours.append(timed([&] { layOut(richtext::reduce(text), true); }));
            bare.append(timed([&] { layOut(text, false); }));
        }
        const double o = median(ours);
        const double b = median(bare);
        std::printf("  fuzz seed %s, reduced and laid out: %9.1f ms  ratio %.2f (goal: at most 5)\n", qPrintable(name), o,
            b > 0 ? o / b : 0.0);
    }
}

// The fuzzer's seed « etendues » grown as its runs grew it, to 207 tables whose cells span a
// hundred columns and rows, whole and with its rows and cells out of their tables (Qt made each
// such a table of its own and nested the next in it): reduced and laid out as the harness does,
// against a fixed goal (run-all.sh).
void spannedTables(int runs)
{
    QFile file(QStringLiteral(QUORVIN_FUZZ_SEEDS "/etendues"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The seed « etendues » is missing");
    const QByteArray bytes = file.readAll();
    const QString seed(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    const QString grown = seed.repeated(207);
    const QString withoutTables = QString(grown).remove(QStringLiteral("<table>"));
    const QString withoutRows = QString(withoutTables).remove(QStringLiteral("<tr>")).remove(QStringLiteral("</td>"));
    const Shape shapes[] = {
        { "207 tables of \u00ab etendues \u00bb", grown },
        { "207 tables of \u00ab etendues \u00bb, rows out of their tables", withoutTables },
        { "207 tables of \u00ab etendues \u00bb, cells out of their rows", withoutRows },
    };
    std::printf("\ncells spanning a hundred columns and rows, reduced and laid out, median of %d runs\n\n", runs);
    for (const Shape &shape : shapes) {
        QList<double> times;
        for (int run = 0; run < runs; ++run)
            times.append(timed([&] { layOut(richtext::reduce(shape.unit), true); }));
        std::printf("  %s, reduced and laid out: %9.1f ms\n", shape.name, median(times));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    bench::failOnWarnings();
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : bench::sized(5, 1);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\n"
                      "import \"qrc:/QVECOLE/js/texteRiche.js\" as TexteRiche\n"
                      "QtObject {\n"
                      "    function reduire(t) { return TexteRiche.reduire(t).length }\n"
                      "    function affiche(t) { return TexteRiche.affiche(t) }\n"
                      "}",
        QUrl(QStringLiteral("qrc:/bench_texteriche.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }

    const Shape shapes[] = {
        { "\"<a\" without end", QStringLiteral("<a") },
        { "\"<a href=\\\"\" unclosed", QStringLiteral("<a href=\"") },
        { "\"<script>\" without end", QStringLiteral("<script>") },
        { "\"<!--\" without end", QStringLiteral("<!--x") },
        { "\"<img src=x>\" pictures", QStringLiteral("<img src=\"https://t.example/p.png\">") },
        { "ordinary formatting", QStringLiteral("<p style=\"color:red\">Bon <b>travail</b> &amp; suite<br></p>") },
        { "\"&\" and \"<\"", QStringLiteral("& < ") },
    };
    const int sizes[] = { 25 * 1024, 50 * 1024, 100 * 1024, 200 * 1024 };

    std::printf("rich-text reducer, median of %d runs (ms; ratio to the size before)\n\n", runs);
    std::printf("%-28s %14s %14s %14s %14s\n", "body", "25 KB", "50 KB", "100 KB", "200 KB");
    for (const Shape &shape : shapes) {
        std::printf("%-28s", shape.name);
        double before = 0;
        for (int size : sizes) {
            const QString t = body(shape.unit, size);
            QList<double> times;
            for (int run = 0; run < runs; ++run) {
                QVariant result;
                QElapsedTimer timer;
                timer.start();
                QMetaObject::invokeMethod(root.get(), "reduire", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, t));
                times.append(timer.nsecsElapsed() / 1e6);
            }
            const double m = median(times);
            if (before > 0)
                std::printf(" %7.1f (%4.1fx)", m, m / before);
            else
                std::printf(" %14.1f", m);
            before = m;
        }
        std::printf("\n");
    }

    const Shape layouts[] = {
        { "large font, line-height 1000", QStringLiteral("<p style=\"font-size:1100px;line-height:1000\">")
                                              + QStringLiteral("x<br>").repeated(20) + QStringLiteral("</p>") },
        { "2 KB of spanned rows", QStringLiteral("<table>")
                                      + QStringLiteral("<tr><td colspan=100 rowspan=100>x</td></tr>").repeated(50)
                                      + QStringLiteral("</table>") },
        { "80 KB of unclosed inline tags", QStringLiteral("<b><i><span>x").repeated(80 * 1024 / 13) },
        { "blocks summing past 2^23 px",
            QStringLiteral("<p style=\"margin:1100px;padding:1100px;font-size:1100px;line-height:1000%\">x</p>")
                .repeated(1000) },
        { "20,000 spans at 825pt", QStringLiteral("<span style=\"font-size:825pt\">xx </span>").repeated(20000) },
        { "a 20,000-letter word, 5,000 tags", QStringLiteral("<b>x</b>xxx").repeated(5000) },
        { "ordinary formatting, 50 KB", body(shapes[5].unit, 50 * 1024) },
        { "200,000 marks on a letter, 1 px",
            QStringLiteral("<span style=\"font-size:1px\">x") + QString(200000, QChar(0x301)) + QStringLiteral("</span>") },
        { "60,000 marks on a letter, plain", QStringLiteral("x") + QString(60000, QChar(0x301)) },
        { "60,000 marks, 30 a letter", (QStringLiteral("x") + QString(30, QChar(0x301))).repeated(60000 / 30) },
        { "200,000 x joined by U+00A0", QStringLiteral("x\u00a0").repeated(100000) },
        { "200,000 x, plain", QString(200000, u'x') },
        { "sub-pixel text, 0.01px", QStringLiteral("<span style=\"font-size:0.01px\">")
                                        + QStringLiteral("xxxx ").repeated(40000) + QStringLiteral("</span>") },
        { "negative line-height, 100 lines", QStringLiteral("<p style=\"line-height:-1000%\">")
                                                 + QStringLiteral("x<br>").repeated(100) + QStringLiteral("</p>") },
        // A script or a direction at every character: Qt makes an item of each.
        { "4 scripts in turn, 66,000, plain",
            QStringLiteral("a\u0628\u03b2\u05d1").repeated(16500) },
        { "4 scripts in turn, 66,000 chars", QStringLiteral("<b>") + QStringLiteral("a\u0628\u03b2\u05d1").repeated(16500) },
        { "\"a\" and U+200F, 66,000 chars", QStringLiteral("<b>") + QStringLiteral("a\u200f").repeated(33000) },
        // Layouts Qt's text engine never finished before the reducer's bounds.
        { "a cell padded by 50,000,000 px", QStringLiteral("<td style=\"padding:50000000px\">x") },
        { "twenty tables in tables", QStringLiteral("<table><tr><td>").repeated(20) + QStringLiteral("x") },
        { "12 tables between rows, 80,000 chars",
            QStringLiteral("<tr><td>z</td>")
                + QStringLiteral("<table border=1 width=98%><tr><td colspan=2>q</td></tr></table>").repeated(12)
                + QStringLiteral("x ").repeated(40000) },
        { "every limit, four tables deep",
            QStringLiteral("<table cellpadding=1000 cellspacing=1000 border=1000 width=1000><tr><td colspan=100 rowspan=100 "
                           "style=\"padding:1100px;margin:1100px;font-size:1100px;line-height:1000%;letter-spacing:1100px;"
                           "word-spacing:1100px;text-indent:1100px;border:1100px solid black;width:1100px;height:1100px\">")
                    .repeated(4)
                + QStringLiteral("x y z") },
    };
    std::printf("\nreduced, then laid out as a list cell shows it, median of %d runs (ms; height in px)\n\n", runs);
    std::printf("%-34s %9s %9s %9s %9s %12s %8s\n", "text", "reduce", "120 px", "793 px", "total", "height", "chars");
    for (const Shape &shape : layouts) {
        QList<double> reduce, narrow, page, total;
        qreal height = 0;
        qsizetype length = 0;
        for (int run = 0; run < runs; ++run) {
            QVariant shown;
            reduce.append(timed([&] {
                QMetaObject::invokeMethod(root.get(), "affiche", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, shape.unit));
            }));
            length = shown.toString().size();
            QTextDocument document;
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(13);
            document.setDefaultFont(font);
            narrow.append(timed([&] {
                // Text without "<" or "&" is shown as plain text, as the cells show it.
                if (shape.unit.contains(u'<') || shape.unit.contains(u'&'))
                    document.setHtml(shown.toString());
                else
                    document.setPlainText(shown.toString());
                document.setTextWidth(120);
                height = document.documentLayout()->documentSize().height();
            }));
            page.append(timed([&] {
                document.setTextWidth(793);
                document.documentLayout()->documentSize();
            }));
            total.append(reduce.constLast() + narrow.constLast() + page.constLast());
        }
        std::printf("%-34s %9.1f %9.1f %9.1f %9.1f %12.0f %8lld\n", shape.name, median(reduce), median(narrow), median(page),
            median(total), height, static_cast<long long>(length));
    }

    const Shape linkTexts[] = {
        { "schemes in a row", QStringLiteral("a://").repeated(30000) },
        { "scheme letters in a row", QStringLiteral("a+").repeated(100000) },
        { "opening brackets", QStringLiteral("[").repeated(200000) },
        { "labels in a row", QStringLiteral("a.").repeated(100000) + QStringLiteral("com") },
        { "soft hyphens between letters", QStringLiteral("a&shy;").repeated(100000) },
        { "hosts in a row", QStringLiteral("ecole.example.ci/ ").repeated(20000) },
        { "anchors in a row",
            QStringLiteral("</a>x.com<a href=\"https://evil.example/\">ecole.example.ci</a>").repeated(1000) },
        { "look-alikes in a row", QStringLiteral("b\u0430nk\u2024ex\u0430mple\u2024c\u0456 ").repeated(10000) },
    };
    std::printf("\nthe link check of a click, median of %d runs\n\n", runs);
    for (const Shape &shape : linkTexts) {
        const QString html = QStringLiteral("<a href=\"https://evil.example/\">") + shape.unit + QStringLiteral("</a>");
        QList<double> times;
        for (int run = 0; run < runs; ++run)
            times.append(timed([&] { links::otherHostRead(html, QStringLiteral("https://evil.example/")); }));
        std::printf("  link check, %s: %9.1f ms\n", shape.name, median(times));
    }

    fuzzSeeds(runs);
    spannedTables(runs);
    return 0;
}
