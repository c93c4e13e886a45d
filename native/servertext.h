#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringView>

// What the server sends is held to what laying it out may cost before any page sees it: the
// replies' readers (the list and envelope reader, the login and notification readers) give
// every text of a reply through here, so a page that shows a value shows it bounded, whatever
// it lays it out with (a label, a field, a choice, a title, a tool tip). A value:
// - keeps at most 4,096 characters (the longest text of a real record, a class's subjects and
//   teachers as JSON, is under a thousand; a wrapped label lays 4,096 out in milliseconds,
//   16,384 whose script changes at every character in seconds, and a word costs Qt's
//   wrapping the square of its length);
//   a text that is itself a JSON array or object, which pages read apart, up to 32,768
//   when each of its own texts is within these bounds; when some are not, it is written again
//   (compact, its members in their order) with its own texts bounded, cut shorter if need be,
//   so that it stays JSON within 32,768 (cut as a whole, a row would lose all its cells);
// - a letter keeps at most 30 characters that go on it, as richtext::plainText keeps them;
// - at most 1,024 items of script or direction (Qt lays each run out as an item of its own:
//   a script change at every character costs it ten times as much as plain letters);
// - changed in any way (characters cut off, or marks taken off a letter), it ends with " […]"
//   and is remembered as cut (carriesCut); a text cut before is cut at the same place again.
// Anything within these comes back unchanged, so that ids and values the client sends back
// still match; a picture as a data: address (base64, ASCII only) is never cut. No break
// chance is added here (it would change what goes back): characters bound the cost, not the
// width, and an item that takes its text's width is held to its page where it is laid out.
namespace servertext {

constexpr qsizetype mostCharacters = 4096;
constexpr qsizetype mostJsonCharacters = 32768;
constexpr qsizetype mostItems = 1024;

QString bounded(const QString &value);
// Whether a text is within the bounds at a glance (short, and nothing in it but Latin and its
// blanks), so that bounded() would give it back as it is: a reader that sees it need not copy it.
bool plainlyWithin(QStringView text);
// The same for every text of a JSON value, member names included.
QJsonValue bounded(const QJsonValue &value);

// A value the bound has changed is no longer the server's: sent back as an id or a key, it would
// name another record, or none. Every cut made in this process is remembered (the characters
// just before its mark, and the mark), so a text that carries one is told from a text that
// merely ends in " […]" (a citation a user typed, a server's own wording), which is never
// refused. A text carries a cut when it holds one as it was given out: alone, inside a longer
// text (a field edited after it), or as a text of a JSON text (a list of ids as one field).
bool carriesCut(QStringView text);
inline bool carriesCut(const QString &text)
{
    return carriesCut(QStringView(text));
}
bool carriesCut(const QJsonValue &value);

} // namespace servertext
