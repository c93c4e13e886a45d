#pragma once

#include "opener.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>

class QTextDocument;

// A link of a rich text opens only to the host its text shows. What it shows is read as Qt
// lays the anchor out, never by a reader of our own that could disagree with it: the text is
// reduced, put into a QTextDocument, and the fragments whose link is the one clicked are its
// text (every entity decoded, nested anchors as Qt's reader leaves them), with the characters
// Unicode calls default-ignorable taken out, since the reader sees nothing of them inside a
// name (soft hyphen, joiners, word joiner, U+FEFF, direction controls, variation selectors).
//
// A host is read in every shape a reader takes for an address, wherever the linked text
// touches it (an address written partly outside the anchor counts when the anchor covers part
// of it):
// - after a scheme ("https://ecole.example.ci", up to the first "/", "?", "#", ":", "@" or blank);
// - a dotted name starting with "www.";
// - an IPv4 address (four numbers of 0 to 255) or an IPv6 address in brackets;
// - a dotted name whose last label is a top-level domain in use (the public suffix list, through
//   libpsl): "lmf-paiement.info", "paypal.com", "école.example.ci". Not a file name such as
//   "bulletin.pdf", nor, written without "/" after it, a name ending in a file type that is also
//   a domain ("devoirs.zip") or a two-label name with capitals under a recent long domain
//   ("Rapport.final"): readers take these for files and words.
// Each host shown is compared with the link's in ASCII (IDNA) form, "www." and a final dot
// aside, addresses in their usual form.
namespace links {

// Whether Unicode 15 (DerivedCoreProperties.txt) calls `c` a default-ignorable code point.
bool isDefaultIgnorable(char32_t c);

// `text` without its default-ignorable code points.
QString withoutIgnorables(QStringView text);

// Whether `label` (Unicode or ASCII, any case) is a top-level domain in use.
bool isTopLevelDomain(QStringView label);

// The hosts `text` shows as addresses, as read (lower case, dots as dots), in order.
QStringList shownHosts(QStringView text);

// A host in the form two hosts are compared in: ASCII (IDNA), lower case, without "www." or a
// final dot; IP addresses in their usual form (IPv6 in brackets). "" when it names none.
QString comparableHost(QStringView host);

// The hosts that the anchors of `richText` leading to `link` show, as Qt lays them out, and
// that are not the host `link` reaches.
QStringList otherHostsShown(const QString &richText, const QString &link);

// The host a link really reaches, as the user is told it.
QString reachedHost(const QString &link);

// What a click on a link does. It opens at once only where its anchor, as drawn, plainly shows
// the host it reaches: the whole name inside the anchor, in ASCII letters or Latin letters with
// their accents, drawn at the text's size and colour with no invisible character, in a
// paragraph without direction controls or right-to-left letters. A text that shows another
// host, read as the reader reads it (every character in its compatibility form, look-alike
// letters of other scripts as the Latin ones they look like), is refused. Every other link
// asks first.
enum class Verdict { Open, Ask, Refuse };
struct Judgement
{
    Verdict verdict = Verdict::Ask;
    QString shown; // for a refusal: the other host the text shows
};

// What the characters of `richText` (reduced as the cells show it) show, wherever they are
// drawn: Open only says that the anchor's text holds the host, not that the user saw it.
Judgement judge(const QString &richText, const QString &link);

// A text as an item drew it, for the judgement at a click: the document as the item laid it
// out (its width, font, wrapping and alignment), where the document's corner lies in the
// item, the part of the item the user sees (its text box within its clip and its parents',
// so no line past those it shows), and the parts of that drawn over by other items (a cut
// mark). In item coordinates. An empty `shown` stands for a drawing the item could not tell.
struct Drawing
{
    const QTextDocument *document = nullptr;
    QPointF origin;
    QRectF shown;
    QList<QRectF> covered;
};

// The judgement on what was drawn: as judge() on the characters, and a host counts as shown
// only where every character of its name lies on one line, inside `shown`, under nothing
// `covered` holds. No document: it asks.
Judgement judge(const Drawing &drawing, const QString &link);

// What a click on a link became: refused (and why), asked about (the question), or handed over.
struct Click
{
    QString refusal;
    QString question;
    bool opened = false;
};

// A link of a text the user clicked, as it was drawn. It opens at once when judge() says so; a
// refusal names the host the link really reaches, and so does the question, in ASCII
// (punycode for an international name). Nothing opens on a question: the caller opens the
// link with openAsked() on the user's yes.
Click open(const Drawing &drawing, const QString &link);
// The same for a rich text whose drawing is not known: it never opens at once.
Click open(const QString &richText, const QString &link);

// A link the user agreed to open, after the question.
opener::Outcome openAsked(const QString &link);

} // namespace links
