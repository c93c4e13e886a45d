// The rich-text reducer on hostile and ordinary bodies of 25, 50, 100 and 200 KB: the time of
// each size and its ratio to the size before. A reader that goes once through its input
// doubles its time when the body doubles (ratio about 2); one that rescans the rest of the
// body at each "<" would quadruple it.
//
//   cmake --build build --target bench_texteriche && build/bench/bench_texteriche [runs]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\n"
                      "import \"qrc:/QVECOLE/js/texteRiche.js\" as TexteRiche\n"
                      "QtObject { function reduire(t) { return TexteRiche.reduire(t).length } }",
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
            std::sort(times.begin(), times.end());
            const double median = times.at(times.size() / 2);
            if (before > 0)
                std::printf(" %7.1f (%4.1fx)", median, median / before);
            else
                std::printf(" %14.1f", median);
            before = median;
        }
        std::printf("\n");
    }
    return 0;
}
