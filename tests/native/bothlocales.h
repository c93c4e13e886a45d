#pragma once

#include <QLocale>
#include <QTest>
#include <clocale>

// Runs a test object under the C locale, then again under a French one, so that results
// which must not depend on the user's locale are shown not to.
template<typename Application, typename TestObject>
int runUnderCAndFrenchLocales(int argc, char **argv)
{
    Application app(argc, argv);
    TestObject test;
    int failures = QTest::qExec(&test, argc, argv);

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.utf8"))
        qInfo("The C library has no French locale here; only Qt's default locale is French.");
    failures += QTest::qExec(&test, argc, argv);
    return failures;
}
