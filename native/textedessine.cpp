#include "textedessine.h"

#include "richtext.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

namespace textedessine {

namespace {

// A document that never fetches what the text names: the item's own fetched nothing either.
class Document : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

qreal real(const QQuickItem *item, const char *name)
{
    return item->property(name).toReal();
}

int integer(const QQuickItem *item, const char *name)
{
    return item->property(name).toInt();
}

// The item's text box: inside its paddings.
QRectF textBox(const QQuickItem *item)
{
    const qreal left = real(item, "leftPadding");
    const qreal top = real(item, "topPadding");
    return QRectF(left, top, item->width() - left - real(item, "rightPadding"),
        item->height() - top - real(item, "bottomPadding"));
}

// What of the text box shows: within every clip of the item and its parents, and the window.
QRectF inSight(QQuickItem *item)
{
    if (!item->window() || !item->isVisible())
        return {};
    QRectF sight = textBox(item);
    for (QQuickItem *p = item; p; p = p->parentItem()) {
        if (p->clip() || p == item->window()->contentItem())
            sight = sight.intersected(p->mapRectToItem(item, QRectF(0, 0, p->width(), p->height())));
    }
    return sight.isValid() ? sight : QRectF();
}

// What `top` and what it holds draw over `sight`, in the coordinates of `item`.
void drawnOver(QQuickItem *top, QQuickItem *item, const QRectF &sight, QList<QRectF> &covered)
{
    if (!top->isVisible() || top->opacity() <= 0)
        return;
    if (top->flags().testFlag(QQuickItem::ItemHasContents) && top->width() > 0 && top->height() > 0) {
        const QRectF r = top->mapRectToItem(item, QRectF(0, 0, top->width(), top->height())).intersected(sight);
        if (!r.isEmpty())
            covered.append(r);
    }
    for (QQuickItem *child : top->childItems())
        drawnOver(child, item, sight, covered);
}

// The items drawn over the item's text: its own children above it (a cut mark), and at every
// level up, the siblings stacked above (a header over the rows, a scroll bar).
QList<QRectF> covering(QQuickItem *item, const QRectF &sight)
{
    QList<QRectF> covered;
    for (QQuickItem *child : item->childItems()) {
        if (child->z() >= 0)
            drawnOver(child, item, sight, covered);
    }
    for (QQuickItem *level = item; level->parentItem(); level = level->parentItem()) {
        const QList<QQuickItem *> siblings = level->parentItem()->childItems();
        const qsizetype own = siblings.indexOf(level);
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            QQuickItem *s = siblings.at(i);
            if (s != level && (s->z() > level->z() || (s->z() == level->z() && i > own)))
                drawnOver(s, item, sight, covered);
        }
    }
    return covered;
}

// Where an extent starts in the room it is aligned in, by the item's flag for the end and for
// the middle of that direction (Qt::AlignRight and Qt::AlignHCenter, or AlignBottom and AlignVCenter).
qreal aligned(qreal extent, qreal room, int alignment, int end, int middle)
{
    if (alignment & end)
        return room - extent;
    if (alignment & middle)
        return (room - extent) / 2;
    return 0;
}

// A Text's rich text laid out as the item lays it out, with where it draws it; false when the
// item lays it out in a way of its own.
bool laidOutAgain(QQuickItem *item, Dessin &d)
{
    if (integer(item, "textFormat") != Qt::RichText || real(item, "lineHeight") != 1.0 || integer(item, "lineHeightMode") != 0
        || integer(item, "fontSizeMode") != 0 || item->width() <= 0)
        return false;
    QTextDocument &document = *d.own;
    document.setDocumentMargin(0);
    document.setDefaultFont(item->property("font").value<QFont>());
    const int hAlign = integer(item, "effectiveHorizontalAlignment");
    const int vAlign = integer(item, "verticalAlignment");
    QTextOption option;
    option.setAlignment(Qt::Alignment(hAlign | vAlign));
    option.setWrapMode(QTextOption::WrapMode(integer(item, "wrapMode")));
    option.setUseDesignMetrics(integer(item, "renderType") != 1);
    document.setDefaultTextOption(option);
    const QRectF box = textBox(item);
    document.setPageSize(QSizeF());
    if (option.wrapMode() != QTextOption::NoWrap || document.idealWidth() < box.width())
        document.setTextWidth(box.width());
    else
        document.setTextWidth(document.idealWidth());
    const QSizeF size = document.size();
    d.drawing.origin = box.topLeft()
        + QPointF(aligned(size.width(), box.width(), hAlign, Qt::AlignRight, Qt::AlignHCenter),
            aligned(size.height(), box.height(), vAlign, Qt::AlignBottom, Qt::AlignVCenter));
    return true;
}

// Where a TextEdit draws its own document: the place it gives its first position, less where
// that lies in the document.
bool placed(QQuickItem *item, Dessin &d)
{
    const QTextDocument *document = d.drawing.document;
    const QTextBlock first = document->begin();
    const QTextLayout *layout = first.layout();
    if (integer(item, "textFormat") != Qt::RichText || !layout || layout->lineCount() == 0)
        return false;
    QRectF cursor;
    if (!QMetaObject::invokeMethod(item, "positionToRectangle", Q_RETURN_ARG(QRectF, cursor), Q_ARG(int, first.position())))
        return false;
    const QTextLine line = layout->lineAt(0);
    const QPointF inDocument = document->documentLayout()->blockBoundingRect(first).topLeft()
        + QPointF(line.cursorToX(0), line.y());
    d.drawing.origin = cursor.topLeft() - inDocument;
    return true;
}

} // namespace

Dessin of(QQuickItem *item)
{
    Dessin d;
    d.own = std::make_unique<Document>();
    d.drawing.document = d.own.get();
    if (!item)
        return d;
    bool known = false;
    if (item->inherits("QQuickTextEdit")) {
        if (auto *held = item->property("textDocument").value<QQuickTextDocument *>(); held && held->textDocument()) {
            d.drawing.document = held->textDocument();
            d.drawing.document->documentLayout();
            known = placed(item, d);
        }
    } else if (item->inherits("QQuickText")) {
        d.own->setHtml(item->property("text").toString());
        known = laidOutAgain(item, d);
    }
    if (!known) {
        // Read, not seen: the reduced text, shown nowhere.
        d.own->setHtml(richtext::reduce(item->property("text").toString()));
        d.drawing.document = d.own.get();
        d.drawing.origin = {};
        return d;
    }
    d.drawing.shown = inSight(item);
    d.drawing.covered = covering(item, d.drawing.shown);
    return d;
}

} // namespace textedessine
