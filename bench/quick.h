#pragma once

// What every benchmark shares, whatever it measures:
// - the quick mode: with QUORVIN_BENCH_QUICK=1 (the suite's run, see CMakeLists.txt) a
//   benchmark runs each of its steps once at a small size, so that the suite notices within a
//   few seconds when one stops running; its figures then mean nothing and are not checked;
// - a warning ends the run: a benchmark that warns measures a document that is not working as
//   it should (a missing property, a script error, a call to a function that is gone), so the
//   first warning it prints makes it exit with 1, in the quick mode and in a full run alike.
//   Its figures would otherwise be printed as if nothing had happened.

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace bench {

inline bool quick()
{
    static const bool on = qEnvironmentVariableIntValue("QUORVIN_BENCH_QUICK") != 0;
    return on;
}

// The full run's figure, or the quick mode's.
template <typename T> T sized(T full, T small)
{
    return quick() ? small : full;
}

namespace detail {
inline QtMessageHandler previousHandler = nullptr;

inline void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        std::fflush(stdout);
        std::fprintf(stderr, "The benchmark warned: its run fails.\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
}
} // namespace detail

// Call first in main(), before the application is made.
inline void failOnWarnings()
{
    detail::previousHandler = qInstallMessageHandler(detail::handleMessage);
}

} // namespace bench
