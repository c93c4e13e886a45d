#pragma once

// A run that warns is a run that fails. Both runners (the Qt Test programs and the Qt Quick
// Test runner) fail a test on any warning it did not declare: a test that provokes one on
// purpose declares it, by its text, with QTest::ignoreMessage (C++) or ignoreWarning (QML).
// The only warnings let through are the machine's own, named here once.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest/qtestcase.h>

namespace testwarnings {

// Warnings of the machine the tests run on, which no test can help and which say nothing of
// the program. Each names its cause.
inline const QStringList &platformWarnings()
{
    static const QStringList patterns {
        // Qt Multimedia asks for the sound server when it first lists the audio devices (the
        // camera and media types load it); a headless test machine has none, and the program
        // records no sound.
        QStringLiteral("^PulseAudioService: pa_context_connect\\(\\) failed$"),
    };
    return patterns;
}

inline bool isPlatformWarning(const QString &text)
{
    static const QRegularExpression any(platformWarnings().join(u'|'));
    return any.match(text).hasMatch();
}

// Matches every warning but the machine's own.
inline QRegularExpression undeclaredWarning()
{
    return QRegularExpression(QStringLiteral("\\A(?!(?:%1))").arg(platformWarnings().join(u'|')));
}

// Called in a test's init(): from there to the end of the test function, a warning that the
// test did not declare with QTest::ignoreMessage fails it.
inline void failOnUndeclaredWarnings()
{
    QTest::failOnWarning(undeclaredWarning());
}

} // namespace testwarnings
