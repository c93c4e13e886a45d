#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A small reader of QML documents for the checks that read the module's sources: the objects a
// document declares (inline components, delegates and values of properties included), each with
// its type and the properties it binds. It reads what the module's documents write: imports,
// objects, groups, property declarations, functions, signals, enums and bindings whose
// expressions run over several lines.
namespace qmldocuments {

struct Binding
{
    QString name; // "text", "font.pixelSize", "ToolTip.text"
    QString value; // the expression as written, blanks collapsed; the type for an object value
    int line = 0;
    bool literal = false; // one string or number, or qsTr() of one string
};

struct Object
{
    QString type; // as written: "Label", "T.Label"
    int line = 0;
    QString component; // the name it declares, for an inline component
    QList<Binding> bindings;

    const Binding *binding(QStringView name) const;
};

// Every object of a document, each before those it holds; the first is the document's root.
QList<Object> objectsOf(QStringView source);

} // namespace qmldocuments
