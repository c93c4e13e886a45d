/*
 * Table-driven checks of the validation functions: the blank test for a text, and isOK, which
 * picks a check by its name and answers with a two-entry JSON array of message and flag. An
 * accepted value gives an empty message and 0, a refused one a French message and 1. The date
 * checks share one message; the emptiness checks and unknown names share the other.
 */
#include "validation.h"

#include <QJsonArray>
#include <QTest>
#include "warnings.h"

class TestValidation : public QObject {
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // Blank covers more than the empty string: tabs, line ends and the no-break space count too,
    // while a single visible character, even 0, makes the text filled.
    void blankValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("spaces") << "   " << true;
        QTest::newRow("tab") << "\t" << true;
        QTest::newRow("new lines and no-break space") << "\n\u00a0\r\n" << true;
        QTest::newRow("letter between spaces") << " a " << false;
        QTest::newRow("zero") << "0" << false;
    }
    void blankValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(validation::isBlank(text), blank);
    }

    // An empty message column means the value is accepted. The texts are compared exactly, so
    // rewording a message in the validation code means changing it here too.
    void checksGiveMessageAndFlag_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");

        const QString date = QStringLiteral("Date incorrecte");
        const QString required = QStringLiteral("Champs obligatoire");
        // 2024 is a leap year and 2023 is not, so the same 29 February passes here and fails in
        // the next row: the calendar is checked as well as the shape.
        QTest::newRow("day") << "2024-02-29"
                             << "dateIsValid" << QString();
        QTest::newRow("no such day") << "2023-02-29"
                                     << "dateIsValid" << date;
        QTest::newRow("display form is not a day here") << "29/02/2024"
                                                        << "dateIsValid" << date;
        QTest::newRow("one-digit month") << "2024-2-09"
                                         << "dateIsValid" << date;
        // Blanks are not trimmed before a date is read, so a leading space is enough to refuse it.
        QTest::newRow("surrounding blanks") << " 2024-02-09"
                                            << "dateIsValid" << date;
        QTest::newRow("empty date") << QString() << "dateIsValid" << date;

        // The accepted shape is the day, one space, then hours and minutes; the rows below refuse
        // a missing time, added seconds and a T in place of the space.
        QTest::newRow("day and time") << "2024-02-29 23:59"
                                      << "datetimeIsValid" << QString();
        QTest::newRow("hour 24") << "2024-02-29 24:00"
                                 << "datetimeIsValid" << date;
        QTest::newRow("no such day with a time") << "2023-02-29 08:00"
                                                 << "datetimeIsValid" << date;
        QTest::newRow("day without time") << "2024-02-29"
                                          << "datetimeIsValid" << date;
        QTest::newRow("seconds") << "2024-02-29 08:00:00"
                                 << "datetimeIsValid" << date;
        QTest::newRow("T separator") << "2024-02-29T08:00"
                                     << "datetimeIsValid" << date;

        // Blanks around a letter do no harm; only a text made up wholly of blanks counts as empty.
        QTest::newRow("filled") << " a "
                                << "isEmpty" << QString();
        QTest::newRow("empty") << QString() << "isEmpty" << required;
        QTest::newRow("blank") << " \t"
                               << "isEmpty" << required;

        QTest::newRow("array with one entry") << "[0]"
                                              << "isEmptyArray" << QString();
        QTest::newRow("empty array") << "[]"
                                     << "isEmptyArray" << required;
        // The kind of JSON must match the check: a filled object is refused as an array, and text
        // that does not parse is treated like an empty array.
        QTest::newRow("object for an array") << "{\"a\":1}"
                                             << "isEmptyArray" << required;
        QTest::newRow("unreadable array") << "[1,"
                                          << "isEmptyArray" << required;

        // The member counts although its value is null; the check looks at whether the object has
        // members, not at what they hold.
        QTest::newRow("object with one member") << "{\"a\":null}"
                                                << "isEmptyJson" << QString();
        QTest::newRow("empty object") << "{}"
                                      << "isEmptyJson" << required;
        QTest::newRow("array for an object") << "[1]"
                                             << "isEmptyJson" << required;
        QTest::newRow("plain text for an object") << "abc"
                                                  << "isEmptyJson" << required;

        // A name that matches no check refuses the value, filled or not, so a misspelt action
        // shows up as a required field and does not let the value through.
        QTest::newRow("unknown check") << "abc"
                                       << "isNumber" << required;
        QTest::newRow("check names are exact") << "abc"
                                               << "isempty" << required;
        QTest::newRow("no check") << "abc" << QString() << required;
    }
    void checksGiveMessageAndFlag()
    {
        QFETCH(QString, value);
        QFETCH(QString, action);
        QFETCH(QString, message);
        const QJsonArray result = validation::isOK(value, action);
        // The size comes first: a failed QCOMPARE leaves the function, so the entries below are
        // read only from an array of two.
        QCOMPARE(result.size(), 2);
        // toString gives an empty string for an entry of another type, which would look like an
        // accepted value; the type is therefore checked before the text.
        QVERIFY(result.at(0).isString());
        QCOMPARE(result.at(0).toString(), message);
        QVERIFY(result.at(1).isDouble());
        // The flag follows from the message, so the rows need no column for it. toInt gives 0 for
        // an entry that is not a number, hence the isDouble check before it.
        QCOMPARE(result.at(1).toInt(), message.isEmpty() ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
