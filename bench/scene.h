#pragma once

// What the Qt Quick benchmarks share: a view set up as the program's window is for its
// documents, a scene that calls its document's functions and waits for the frame that shows a
// step, a wait for a condition, the median of the runs, and the report's lines.

#include "startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace bench {

class Scene
{
public:
    explicit Scene(QQuickView &view)
        : m_view(view)
    {
    }

    // Calls a function of the document's root with up to three arguments.
    QVariant call(const char *function, const QVariantList &args = {})
    {
        QVariant result;
        QGenericArgument a[3];
        const QList<QVariant> kept = args;
        for (int i = 0; i < kept.size() && i < 3; ++i)
            a[i] = Q_ARG(QVariant, kept[i]);
        QMetaObject::invokeMethod(m_view.rootObject(), function, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2]);
        return result;
    }

    void frame();

    // Milliseconds from the step to its frame.
    double timed(const std::function<void()> &step)
    {
        QElapsedTimer timer;
        timer.start();
        step();
        frame();
        return double(timer.nsecsElapsed()) / 1e6;
    }

private:
    QQuickView &m_view;
};

// Waits for the frame that shows what was just done: polish (the views lay out their rows),
// synchronisation and rendering.
inline void frame(QQuickWindow &window)
{
    QEventLoop loop;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    QObject::disconnect(connection);
}

inline void Scene::frame()
{
    bench::frame(m_view);
}

// An object made from a few lines of QML, for the ids a scene reaches in the main window.
inline QObject *standIn(QQmlEngine *engine, const char *qml)
{
    QQmlComponent component(engine);
    component.setData(qml, QUrl());
    QObject *object = component.create();
    if (!object)
        qFatal("A stand-in cannot be made: %s", qPrintable(component.errorString()));
    return object;
}

// Loads the scene file at the given size and shows it; false when it fails.
inline bool showScene(QQuickView &view, const QString &file, int width, int height)
{
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(file));
    if (view.status() != QQuickView::Ready)
        return false;
    view.resize(width, height);
    view.show();
    return true;
}

// The scene goes before the objects it reads, and those before the engine: nothing made from
// QML is left for the process's end (the sanitizers' leak check counts what is).
inline void endScene(QQuickView &view, std::vector<std::unique_ptr<QObject>> &made)
{
    delete view.rootObject();
    made.clear();
}

// One object made from a few lines of QML, standing in for the main window's ids named.
struct StandIn {
    QStringList ids;
    const char *qml;
};

// Runs a benchmark on a scene file of bench/ (QUORVIN_BENCH_DIR) in a view set up as the
// program's window is for its documents: the native types, the module's import path and the
// stand-ins; 1 when the scene does not load.
inline int runScene(int &argc, char **argv, const char *file, QSize size, const QList<StandIn> &standIns,
    const std::function<int(QQuickView &)> &benchmark)
{
    QApplication app(argc, argv);
    startup::registerNativeTypes();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    std::vector<std::unique_ptr<QObject>> made;
    for (const StandIn &s : standIns) {
        QObject *object = standIn(view.engine(), s.qml);
        made.emplace_back(object);
        for (const QString &id : s.ids)
            view.rootContext()->setContextProperty(id, object);
    }
    if (!showScene(view, QString::fromUtf8(file), size.width(), size.height()))
        return 1;
    const int result = benchmark(view);
    endScene(view, made);
    return result;
}

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Runs the event loop until `done` holds; two minutes without it end the run.
inline void waitFor(const std::function<bool()> &done, const char *what)
{
    QElapsedTimer attente;
    attente.start();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (attente.elapsed() > 120000)
            qFatal("%s did not happen", what);
    }
}

// One line: the step, the measured figure, the baseline's and their ratio.
inline void report(const char *what, double measured, double bare)
{
    if (bare > 0)
        std::printf("%-46s %10.2f ms %10.2f ms %8.2fx\n", what, measured, bare, measured / bare);
    else
        std::printf("%-46s %10.2f ms %13s %9s\n", what, measured, "-", "-");
}

inline void heading(const char *measured, const char *bare)
{
    std::printf("%-46s %13s %13s %9s\n", "", measured, bare, "ratio");
}

} // namespace bench
