#pragma once

#include "liens.h"

#include <QTextDocument>

#include <memory>

class QQuickItem;

// What a Qt Quick text item (Text, Label, TextEdit) drew, read at a click on one of its links:
// its document as it laid it out and what of it the user sees. A TextEdit lends its own
// document; a Text keeps its own to itself, so it is laid out again as the item lays it out
// (its text, font, width, wrapping and alignment, no margin). Where the item cannot tell how
// it drew (not rich text, a line height or font fitting of its own, no size, no window), the
// drawing shows nothing: the text is still read, so a link showing another host is refused,
// and no link opens at once.
namespace textedessine {

struct Dessin
{
    links::Drawing drawing;
    std::unique_ptr<QTextDocument> own;
};

Dessin of(QQuickItem *item);

} // namespace textedessine
