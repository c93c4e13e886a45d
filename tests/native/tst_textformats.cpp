#include "qmldocuments.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include "warnings.h"

// Text from the server or from users is data: a text item that shows a bound value says in
// which format (Qt's automatic format renders a value that looks like markup, and fetches the
// pictures it names). The module's documents are read, and every text item, control label,
// choice list's rows, dialog title and tooltip whose text is not written in the document is
// checked.
namespace {

using qmldocuments::Object;

struct Finding
{
    QString document;
    int line = 0;
    QString type;
    QString property;
    QString value;

    // How the reviewed list names it: the line numbers move, the value does not.
    QString key() const { return document + u" | "_qs + property + u": "_qs + value; }
};

// Items that lay out their text themselves, in the format they are told.
const QStringList textItems = { u"Text"_qs, u"Label"_qs };
// Controls whose style shows `text` in an item of its own, in Qt's automatic format: a picture
// in it is fetched, and in a Button, ItemDelegate, MenuItem or TabButton Qt 6.4 crashes on
// `<img src=a>`. A control that shows data gives its own `contentItem`.
const QStringList labelledControls = { u"AbstractButton"_qs, u"Button"_qs, u"RoundButton"_qs, u"ToolButton"_qs,
    u"DelayButton"_qs, u"TabButton"_qs, u"ItemDelegate"_qs, u"CheckDelegate"_qs, u"RadioDelegate"_qs,
    u"SwitchDelegate"_qs, u"SwipeDelegate"_qs, u"MenuItem"_qs, u"MenuBarItem"_qs, u"CheckBox"_qs, u"RadioButton"_qs,
    u"Switch"_qs, u"ToolTip"_qs };

QString bareType(const QString &type)
{
    return type.mid(type.lastIndexOf(u'.') + 1);
}

// The module's documents by name, each with its objects.
class Documents
{
public:
    void add(const QString &name, QStringView source)
    {
        m_objects.insert(name, qmldocuments::objectsOf(source));
        m_order.append(name);
    }

    // The objects an object of `document` takes its type from: the object itself, then the
    // inline component or the document its type names, and so on.
    QList<const Object *> chain(const QString &document, const Object &object) const
    {
        QList<const Object *> chain { &object };
        for (int depth = 0; depth < 20; ++depth) {
            const QString type = bareType(chain.back()->type);
            const QList<Object> &own = *m_objects.constFind(document);
            const auto component = std::find_if(own.begin(), own.end(), [&](const Object &o) { return o.component == type; });
            const auto found = m_objects.constFind(type + u".qml"_qs);
            if (component != own.end() && &*component != chain.back())
                chain.append(&*component);
            else if (found != m_objects.constEnd() && !found->isEmpty() && &found->front() != chain.back())
                chain.append(&found->front());
            else
                break;
        }
        return chain;
    }

    QString builtInType(const QString &document, const Object &object) const
    {
        return bareType(chain(document, object).back()->type);
    }

    const qmldocuments::Binding *inherited(const QString &document, const Object &object, QStringView name) const
    {
        for (const Object *o : chain(document, object)) {
            if (const auto *b = o->binding(name))
                return b;
        }
        return nullptr;
    }

    QList<Finding> findings() const
    {
        QList<Finding> all;
        for (const QString &name : m_order) {
            for (const Object &o : *m_objects.constFind(name))
                all += findingsOf(name, o);
        }
        return all;
    }

private:
    QList<Finding> findingsOf(const QString &document, const Object &o) const
    {
        QList<Finding> found;
        const QString base = builtInType(document, o);
        const auto inherited = [&](QStringView name) { return this->inherited(document, o, name); };
        const auto add = [&](const qmldocuments::Binding &b) {
            found.append({ document, b.line, bareType(o.type), b.name, b.value });
        };
        const auto *text = o.binding(u"text");
        const bool bound = text && !text->literal;
        if (textItems.contains(base)) {
            const auto *format = inherited(u"textFormat");
            const bool stated = format && !format->value.contains(u"AutoText");
            // A text item with an id and no text of its own is written by scripts (a document's
            // root and an inline component are written by their uses, which are checked).
            const auto *id = o.binding(u"id");
            const bool declaration = &o == &m_objects.constFind(document)->front() || !o.component.isEmpty();
            if (!stated && bound)
                add(*text);
            else if (!stated && !text && id && !declaration && !inherited(u"text"))
                found.append({ document, id->line, bareType(o.type), u"id"_qs, id->value });
        }
        if (labelledControls.contains(base) && bound && !inherited(u"contentItem"))
            add(*text);
        // A choice list's rows are item delegates of the style unless it gives its own.
        const auto *model = o.binding(u"model");
        if (base == u"ComboBox" && model && !model->literal && !model->value.startsWith(u'[') && !inherited(u"delegate"))
            add(*model);
        const auto *title = o.binding(u"title");
        if (title && !title->literal && ((base == u"Dialog" && !inherited(u"header"))
                                         || (base == u"GroupBox" && !inherited(u"label"))))
            add(*title);
        if (const auto *tip = o.binding(u"ToolTip.text"); tip && !tip->literal)
            add(*tip);
        return found;
    }

    QHash<QString, QList<Object>> m_objects;
    QStringList m_order;
};

QString contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString moduleFolder()
{
    return QStringLiteral(QUORVIN_TEST_DATA_DIR "/../../QVECOLE");
}

Documents moduleDocuments(const QHash<QString, QString> &replaced = {})
{
    Documents documents;
    const QDir folder(moduleFolder());
    for (const QString &name : folder.entryList({ u"*.qml"_qs }, QDir::Files, QDir::Name))
        documents.add(name, replaced.value(name, contentOf(folder.filePath(name))));
    return documents;
}

// The reviewed list: "document | property: value | why" per line, "#" starting a comment.
QHash<QString, QString> reviewed()
{
    QHash<QString, QString> list;
    const QString text = contentOf(QStringLiteral(QUORVIN_TEST_DATA_DIR "/textformats/reviewed.txt"));
    for (const QString &line : text.split(u'\n')) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        const qsizetype why = line.lastIndexOf(u" | ");
        list.insert(line.left(why).trimmed(), line.mid(why + 3).trimmed());
    }
    return list;
}

QStringList keys(const QList<Finding> &findings)
{
    QStringList keys;
    for (const Finding &f : findings)
        keys.append(f.key());
    return keys;
}

QString described(const QList<Finding> &findings)
{
    QStringList lines;
    for (const Finding &f : findings)
        lines.append(u"%1:%2: %3 %4: %5"_qs.arg(f.document).arg(f.line).arg(f.type, f.property, f.value));
    return lines.join(u'\n');
}

} // namespace

class TestTextFormats : public QObject
{
    Q_OBJECT

private slots:
    // A warning the test does not declare fails it.
    void init() { testwarnings::failOnUndeclaredWarnings(); }

    // The reader and the rules on the shapes the documents use.
    void shapes_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("a field shown without a format") << u"Label { text: model.niveau }"_qs
                                                        << QStringList { u"T.qml | text: model.niveau"_qs };
        QTest::newRow("a field shown as plain text")
            << u"Label { text: model.niveau; textFormat: Text.PlainText }"_qs << QStringList {};
        QTest::newRow("the automatic format said aloud")
            << u"Label {\n    text: model.niveau\n    textFormat: Text.AutoText\n}"_qs
            << QStringList { u"T.qml | text: model.niveau"_qs };
        QTest::newRow("written texts") << u"Column {\n Text { text: \"<b>A</b>\" }\n Label { text: qsTr('B') }\n Text { text: 12 }\n}"_qs
                                       << QStringList {};
        QTest::newRow("an expression over several lines, then a format")
            << u"Item {\n  Label {\n    text: a\n        ? b.c\n        : \"d\"\n    textFormat: Text.PlainText\n  }\n}"_qs
            << QStringList {};
        QTest::newRow("nested in values, delegates and groups")
            << u"ListView {\n  delegate: ItemDelegate {\n    text: modelData\n    contentItem: Text { text: parent.text }\n    font { pixelSize: 12 }\n  }\n  Behavior on x { Text { text: y } }\n}"_qs
            << QStringList { u"T.qml | text: parent.text"_qs, u"T.qml | text: y"_qs };
        QTest::newRow("a control whose own label shows data")
            << u"Row {\n  MenuItem { text: modelData }\n  Button { text: \"OK\" }\n  CheckBox { text: nom; contentItem: Text { text: \"x\" } }\n}"_qs
            << QStringList { u"T.qml | text: modelData"_qs };
        QTest::newRow("a choice list whose rows show data")
            << u"Row {\n  ComboBox { model: lignes }\n  ComboBox { model: [\"A\", \"B\"] }\n  ComboBox { model: lignes; delegate: Text { text: modelData; textFormat: Text.PlainText } }\n}"_qs
            << QStringList { u"T.qml | model: lignes"_qs };
        QTest::newRow("titles and tooltips")
            << u"Item {\n  ToolTip.text: model.nom\n  Dialog { title: record.titre }\n  Dialog { title: \"Titre\" }\n}"_qs
            << QStringList { u"T.qml | ToolTip.text: model.nom"_qs, u"T.qml | title: record.titre"_qs };
        QTest::newRow("a text a script writes")
            << u"Item {\n  Text { id: cache; visible: false }\n  Text { id: sure; textFormat: Text.PlainText }\n}"_qs
            << QStringList { u"T.qml | id: cache"_qs };
        QTest::newRow("uses of an inline component")
            << u"Column {\n  component Valeur: Label { font.bold: true }\n  component Claire: Label { textFormat: Text.PlainText }\n  Valeur { text: note.valeur }\n  Claire { text: note.nom }\n}"_qs
            << QStringList { u"T.qml | text: note.valeur"_qs };
        QTest::newRow("functions, signals, regular expressions and inline components")
            << u"import QtQuick\nItem {\n  signal choisi(string a,\n                string b)\n  property var l: [1, 2]\n  function f(x) { return x.replace(/^.*\\//, \"\") + \"}\" }\n  component Ligne: Label { text: f(y) }\n  Label { text: \"(\" + z.replace(/^.*\\//, \"\") + \")\"\n    textFormat: Text.PlainText }\n}"_qs
            << QStringList { u"T.qml | text: f(y)"_qs };
    }
    void shapes()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, found);
        Documents documents;
        documents.add(u"T.qml"_qs, document);
        QCOMPARE(keys(documents.findings()), found);
    }

    // A document type takes the format its root states; a use of it that shows data without one
    // is found.
    void documentTypes()
    {
        Documents documents;
        documents.add(u"Legende.qml"_qs, u"Label { font.bold: true }"_qs);
        documents.add(u"LegendeClaire.qml"_qs, u"Legende { textFormat: Text.PlainText }"_qs);
        documents.add(u"Page.qml"_qs, u"Column {\n  Legende { text: a }\n  LegendeClaire { text: b }\n}"_qs);
        QCOMPARE(keys(documents.findings()), QStringList { u"Page.qml | text: a"_qs });
    }

    // Every text the module shows from a binding states its format, but for the reviewed few.
    void everyBoundTextStatesItsFormat()
    {
        const QList<Finding> findings = moduleDocuments().findings();
        QHash<QString, QString> list = reviewed();
        QList<Finding> unreviewed;
        for (const Finding &f : findings) {
            if (!list.contains(f.key()))
                unreviewed.append(f);
        }
        if (!unreviewed.isEmpty())
            qInfo().noquote() << "State a text format (Text.PlainText for record fields), or review:\n" + described(unreviewed);
        QVERIFY2(unreviewed.isEmpty(), qPrintable(u"%1 bound texts without a stated format, listed above"_qs.arg(unreviewed.size())));
        for (const QString &key : keys(findings))
            list.remove(key);
        QVERIFY2(list.isEmpty(), qPrintable(u"reviewed but no longer found:\n"_qs + list.keys().join(u'\n')));
    }

    // The check finds a format taken away from the documents that show record fields.
    void aRemovedFormatIsFound_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fee level") << u"DelegateFrais.qml"_qs << u"text: myDelegate.model.niveau"_qs;
        QTest::newRow("file name") << u"MyFilesBox.qml"_qs << u"text: Fichiers.baseName(entry.filename)"_qs;
        QTest::newRow("file name, second box") << u"MyFilesBox_2.qml"_qs << u"text: Fichiers.baseName(entry.filename)"_qs;
        QTest::newRow("calendar day") << u"MyCalendarJours.qml"_qs << u"text: cellule.day"_qs;
    }
    void aRemovedFormatIsFound()
    {
        QFETCH(QString, document);
        QFETCH(QString, shown);
        QString source = contentOf(moduleFolder() + u'/' + document);
        QVERIFY(!keys(moduleDocuments().findings()).contains(document + u" | "_qs + shown));
        source.remove(QRegularExpression(u"\\n\\s*textFormat: Text\\.PlainText"_qs));
        QVERIFY(keys(moduleDocuments({ { document, source } }).findings()).contains(document + u" | "_qs + shown));
    }
};

QTEST_GUILESS_MAIN(TestTextFormats)

#include "tst_textformats.moc"
