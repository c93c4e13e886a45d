/*
 * Looks up names and argument counts in the Qt meta-objects of Backend and Field, so no object of
 * either class is built. Two _data functions fill tables, and Qt Test runs the matching test once
 * for each row. The test fetches the row and passes it with a meta-object to checkArities, which
 * asks arities what the class really offers. Rows share no state, so one failing row leaves the
 * others to run and be reported.
 */
#include "backend.h"
#include "field.h"

#include <QMetaMethod>
#include <QTest>
#include "warnings.h"

// The screens call Backend and Field by name, with a fixed number of arguments: a slot
// renamed, dropped or given another arity breaks them only at run time. These tables are
// the interface the screens are written against; a shorter count than the full one is a
// default argument, which must exist as its own overload.
class tst_Contract : public QObject
{
    Q_OBJECT

    static QString arities(const QMetaObject &meta, const QByteArray &name, QMetaMethod::MethodType type)
    {
        // Collects the argument count of each overload as text, in meta-object order: overloads
        // with no and with two arguments give "0,2". methodCount() includes inherited methods, so
        // a name found in a base class counts too.
        QStringList found;
        for (int i = 0; i < meta.methodCount(); ++i) {
            const QMetaMethod m = meta.method(i);
            // name() is the bare name without parameter types, so an overload with the right count
            // but other types still matches. Kind and access must fit as well: a private or
            // protected slot is left out, and so is an invokable method when slots are asked for.
            if (m.name() == name && m.methodType() == type && m.access() == QMetaMethod::Public)
                found << QString::number(m.parameterCount());
        }
        // No match gives an empty string, which the caller splits into one empty entry; that
        // equals no number, so the name is reported missing.
        return found.join(QLatin1Char(','));
    }

    // arguments is the full count and defaults says how many of them may be left out. With 3 and 1
    // the loop asks for counts 2 and 3; with 2 and 2 it asks for 0, 1 and 2. defaults must not
    // exceed arguments, or the loop would start at a negative count that no method has. Overloads
    // beyond the range asked for are ignored.
    static void checkArities(const QMetaObject &meta, const QByteArray &name, QMetaMethod::MethodType type,
        int arguments, int defaults)
    {
        const QString found = arities(meta, name, type);
        for (int count = arguments - defaults; count <= arguments; ++count) {
            // The list is split before the search so that whole counts are compared; a plain text
            // search for "1" would also succeed inside "10".
            const bool present = found.split(QLatin1Char(',')).contains(QString::number(count));
            // On failure QVERIFY2 returns from this helper alone, not from the test that called
            // it. Both tests call the helper as their last statement, so nothing runs on after a
            // failure. The first missing count ends the loop, and the message lists the counts
            // that were found.
            QVERIFY2(present,
                qPrintable(QStringLiteral("%1::%2 with %3 argument(s) is missing (present with: %4)")
                               .arg(QString::fromLatin1(meta.className()), QString::fromLatin1(name))
                               .arg(count)
                               .arg(found.isEmpty() ? QStringLiteral("none") : found)));
        }
    }

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // Qt Test pairs the two by name: the slot ending in _data runs first and supplies the rows, so
    // both must be renamed together.
    void backendSignalsAndSlots_data();
    void backendSignalsAndSlots();
    void fieldFunctions_data();
    void fieldFunctions();
};

void tst_Contract::backendSignalsAndSlots_data()
{
    // Columns are filled by position: each row must stream its values in this order and with these
    // exact types, which QFETCH asks for again by name.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("arguments");
    QTest::addColumn<int>("defaults");
    constexpr int signal = QMetaMethod::Signal;
    constexpr int slot = QMetaMethod::Slot;
    // The number goes into the row's tag to keep tags distinct, since currentDate is listed twice,
    // as rows 41 and 46.
    const auto row = [](int number, int type, const char *name, int arguments, int defaults) {
        QTest::addRow("%d %s", number, name) << type << QByteArray(name) << arguments << defaults;
    };
    // Names are compared letter by letter and case counts, so the spelling here has to be the one
    // Backend declares.
    row(1, signal, "websocketConnted", 0, 0);
    row(2, signal, "websocketDisconected", 0, 0);
    row(3, signal, "nouveauMessage", 0, 0);
    row(4, signal, "textMessageReceived", 1, 0);
    row(5, signal, "binaryMessageReceived", 1, 0);
    row(6, signal, "errMessage", 1, 0);
    row(7, signal, "message", 1, 0);
    row(8, signal, "capturePhotoTerminer", 1, 0);
    row(9, signal, "urlServerDialog", 0, 0);
    row(10, signal, "androidKeyboardStateChanged", 1, 0);
    row(11, signal, "forceExitApp", 1, 0);
    row(12, signal, "finTelechargement", 0, 0);
    // From here on the rows ask for slots. A function turned from a slot into a plain invokable
    // method would fail its row, even with the same name and arguments.
    row(13, slot  , "stringComparaison", 2, 0);
    row(14, slot  , "intComparaison", 3, 0);
    row(15, slot  , "findString", 3, 1);
    row(16, slot  , "findStringArray", 3, 1);
    row(17, slot  , "findIndexString", 3, 1);
    row(18, slot  , "findInt", 3, 1);
    row(19, slot  , "executeJs", 2, 0);
    row(20, slot  , "exeJsNothread", 2, 0);
    row(21, slot  , "addINTO", 2, 0);
    row(22, slot  , "addINTO_2", 2, 0);
    row(23, slot  , "parseJSON", 1, 0);
    row(24, slot  , "parseJSONArray", 1, 0);
    row(25, slot  , "keysJSON", 1, 0);
    row(26, slot  , "saveDatas", 1, 0);
    row(27, slot  , "getDatas", 0, 0);
    row(28, slot  , "split", 2, 0);
    row(29, slot  , "simplified", 1, 0);
    row(30, slot  , "replace", 3, 0);
    row(31, slot  , "replaceIn", 2, 0);
    row(32, slot  , "isEmpty", 1, 0);
    row(33, slot  , "firstLetterUpper", 1, 0);
    row(34, slot  , "startsWith", 2, 0);
    row(35, slot  , "arrayContainsString", 3, 1);
    row(36, slot  , "contains", 2, 0);
    row(37, slot  , "containsflt", 2, 0);
    row(38, slot  , "platforme", 0, 0);
    row(39, slot  , "currentTime", 0, 0);
    row(40, slot  , "currentDateENG", 0, 0);
    row(41, slot  , "currentDate", 0, 0);
    row(42, slot  , "curDateLongFr", 0, 0);
    row(43, slot  , "curDateShortFr", 0, 0);
    row(44, slot  , "curDateShortENG", 0, 0);
    row(45, slot  , "getDate", 1, 0);
    // Row 41 asks for currentDate without arguments and this one for two. They are separate rows
    // because one row with 2 and 2 would also demand an overload with a single argument.
    row(46, slot  , "currentDate", 2, 0);
    row(47, slot  , "currentDateShort", 0, 0);
    row(48, slot  , "currentYear", 0, 0);
    row(49, slot  , "currentLongMonth", 0, 0);
    row(50, slot  , "currentShortMonth", 0, 0);
    row(51, slot  , "currentLongDay", 0, 0);
    row(52, slot  , "currentShortDay", 0, 0);
    row(53, slot  , "dateToEng", 2, 0);
    row(54, slot  , "dateToFr", 2, 0);
    row(55, slot  , "monthFromDate", 2, 0);
    row(56, slot  , "yearFromDate", 2, 0);
    row(57, slot  , "myYears", 1, 1);
    row(58, slot  , "myMonths", 1, 1);
    row(59, slot  , "dateEntre", 4, 0);
    row(60, slot  , "dateSuperieur", 3, 0);
    row(61, slot  , "dateInferieur", 3, 0);
    row(62, slot  , "dateEgale", 3, 0);
    row(63, slot  , "dateIsValid", 3, 1);
    row(64, slot  , "timeIsValid", 1, 0);
    row(65, slot  , "doubleToString", 1, 0);
    row(66, slot  , "daysInMonth", 1, 0);
    row(67, slot  , "enabled", 2, 0);
    row(68, slot  , "isJPEGimage", 1, 0);
    row(69, slot  , "isLetter", 1, 0);
    row(70, slot  , "fileName", 1, 0);
    row(71, slot  , "removefile", 1, 0);
    row(72, slot  , "msgFileInfo", 1, 0);
    row(73, slot  , "fromPercentEncoding", 1, 0);
    row(74, slot  , "toBase64", 2, 0);
    row(75, slot  , "getByteFile", 1, 0);
    row(76, slot  , "imgToDisk", 2, 0);
    row(77, slot  , "loadPhoto", 0, 0);
    row(78, slot  , "save_photo_edite", 6, 0);
    row(79, slot  , "getJsDate", 1, 0);
    row(80, slot  , "copyFile", 1, 0);
    row(81, slot  , "rmvFileFromDataFolder", 1, 0);
    row(82, slot  , "ouvreCeFichier", 1, 0);
    row(83, slot  , "ouvreCeFichier_v2", 4, 0);
    row(84, slot  , "onTelechargerRequest", 1, 0);
    // Four arguments with two defaults: counts 2, 3 and 4 must all be present.
    row(85, slot  , "saveToDisk", 4, 2);
    row(86, slot  , "saveToDisk2", 2, 0);
    row(87, slot  , "version_application", 0, 0);
    row(88, slot  , "nom_application", 0, 0);
    row(89, slot  , "updateIsDownloaded", 0, 0);
    row(90, slot  , "runUpdate", 0, 0);
    row(91, slot  , "initUpdate", 1, 0);
    row(92, slot  , "removeUpDatefile", 0, 0);
    row(93, slot  , "saveUpdate", 2, 0);
    row(94, slot  , "wasmOpenUrl", 1, 0);
    row(95, slot  , "pdfFromServer", 3, 2);
    row(96, slot  , "ouvreDsps", 2, 0);
    row(97, slot  , "savepdf", 0, 0);
    row(98, slot  , "openToDisk", 1, 0);
    row(99, slot  , "millier", 1, 0);
    row(100, slot  , "suprmillier", 1, 0);
    row(101, slot  , "stringToInt", 1, 0);
    row(102, slot  , "dateASColaire", 5, 0);
    row(103, slot  , "periodeASColaire", 3, 0);
    row(104, slot  , "loadini", 1, 1);
    row(105, slot  , "addIntoModel", 3, 1);
    row(106, slot  , "createHttpMultiPart", 1, 1);
    row(107, slot  , "deleteHttpMultiPart", 1, 0);
    row(108, slot  , "addHttpPart", 4, 0);
    row(109, slot  , "requeteHTTP_v2", 3, 1);
    row(110, slot  , "createUrlQuery", 1, 1);
    row(111, slot  , "deleteUrlQuery", 1, 0);
    row(112, slot  , "addQueryItem", 3, 0);
    row(113, slot  , "requeteHTTP", 3, 1);
    row(114, slot  , "toByteArray", 1, 0);
    row(115, slot  , "noNetworkError", 1, 0);
    row(116, slot  , "abort", 1, 0);
    row(117, slot  , "readAllNetwork", 1, 0);
    row(118, slot  , "deleteNetworkReply", 1, 0);
    row(119, slot  , "networkError", 1, 0);
    row(120, slot  , "requeteGET", 1, 0);
    row(121, slot  , "connectToWebsocket", 1, 1);
    row(122, slot  , "sendBinaryMessage", 1, 0);
    row(123, slot  , "print", 3, 0);
    row(124, slot  , "print_2", 3, 0);
    row(125, slot  , "print_3", 7, 0);
    row(126, slot  , "acceptedPrint", 1, 0);
    row(127, slot  , "enrVocal", 0, 0);
    row(128, slot  , "ecouteVocal", 0, 0);
    row(129, slot  , "stopVocal", 0, 0);
    row(130, slot  , "supprVocal", 0, 0);
    row(131, slot  , "urlvocal", 0, 0);
    row(132, slot  , "generateNum", 0, 0);
    row(133, slot  , "generate5Num", 0, 0);
    row(134, slot  , "genererID", 1, 1);
    row(135, slot  , "urlServeur", 0, 0);
    row(136, slot  , "setUrlServeur", 2, 2);
    row(137, slot  , "startTimerRCNX", 0, 0);
    row(138, slot  , "stopTimerRCNX", 0, 0);
}

void tst_Contract::backendSignalsAndSlots()
{
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    QFETCH(int, arguments);
    QFETCH(int, defaults);
    // The kind travelled through the table as an int and is turned back into the enum here.
    // staticMetaObject belongs to the class, so Backend's constructor does not run.
    checkArities(Backend::staticMetaObject, name, QMetaMethod::MethodType(type), arguments, defaults);
}

void tst_Contract::fieldFunctions_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("arguments");
    QTest::addColumn<int>("defaults");
    // The name alone is the tag here, which is enough while no name is listed twice.
    const auto row = [](const char *name, int arguments, int defaults) {
        QTest::newRow(name) << QByteArray(name) << arguments << defaults;
    };
    row("platforme", 0, 0);
    // The two classes have separate contracts even where names agree: parseJSON takes two
    // arguments here and one in Backend, and savepdf takes one here and none there.
    row("parseJSON", 2, 0);
    row("stringify", 2, 0);
    row("isEmpty", 1, 0);
    row("startsWith", 2, 0);
    row("replace", 3, 0);
    row("replaceIn", 2, 0);
    row("substring", 3, 0);
    row("split", 2, 0);
    row("splitAndReturnString", 3, 0);
    row("clearSpace", 1, 0);
    row("idxFromArrayString", 3, 1);
    row("fileName", 1, 0);
    row("contains", 2, 0);
    row("toPlainText", 1, 0);
    row("testAndReturnString", 3, 0);
    row("copyFile", 1, 0);
    row("rmvFromAppData", 1, 0);
    row("ouvreCeFichier", 1, 0);
    row("ouvreCeFichier_v2", 4, 0);
    row("onTelechargerRequest", 1, 0);
    row("timeCorrect", 2, 0);
    row("dateToEng", 2, 0);
    row("dateToFr", 2, 0);
    row("monthFromDate", 2, 0);
    row("yearFromDate", 2, 0);
    // Both arguments have defaults, so counts 0, 1 and 2 are required; Backend's function of this
    // name is asked for 0 and 1.
    row("myYears", 2, 2);
    row("myMonths", 1, 1);
    row("dateIsValid", 3, 1);
    row("timeIsValid", 1, 0);
    row("compareTime", 2, 0);
    row("isSuperieurToDay", 3, 1);
    row("exeJsThread", 2, 0);
    row("exeJsNothread", 2, 0);
    row("isOK", 2, 0);
    row("rmvmillier", 1, 0);
    row("fontCapitalize", 1, 0);
    row("videoDuration", 1, 0);
    row("layoutMaxWidthForm", 4, 0);
    row("mapFieldForm", 1, 0);
    row("fieldForm", 2, 0);
    row("generate5Num", 0, 0);
    row("savepdf", 1, 0);
    row("savePKGfile", 1, 0);
    row("handleBackground", 3, 0);
    row("sort", 3, 0);
}

void tst_Contract::fieldFunctions()
{
    QFETCH(QByteArray, name);
    QFETCH(int, arguments);
    QFETCH(int, defaults);
    // Field's functions are looked up as QMetaMethod::Method, the kind given to Q_INVOKABLE
    // functions. Declaring one as a slot instead would make its row fail.
    checkArities(Field::staticMetaObject, name, QMetaMethod::Method, arguments, defaults);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Contract)
#include "tst_contract.moc"
