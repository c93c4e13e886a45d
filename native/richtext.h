#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// What rich text from the server or from other users may become on screen and in prints:
// formatting stays; whatever fetches, embeds or runs goes (pictures, frames, objects, scripts,
// style sheets, event attributes, links other than http and https, styles that could load
// anything), and so does a layout that Qt's text engine would never finish: every number kept
// in a style or a table attribute is written plainly and no larger than a page (1100 px, 825 pt,
// 29.1 cm, 291 mm, 68.75 em, 1000 % or a plain 1000), a cell spans at most 100 columns or rows,
// and tables within tables more than four deep lose their table tags. The reader goes once
// through its input from start to end, whatever its shape.
//
// Blanks, trimming and lower case are those of the program's JavaScript (its \s, trim() and
// toLowerCase()), so the screens' scripts and this module judge a text alike.
namespace richtext {

// The reduced rich text, with every tag of the whole set kept.
QString reduce(QStringView html);
// The same with only `tags` (lower-case names) kept, for places that take less.
QString reduce(QStringView html, const QStringList &tags);

// Text between tags: entities kept; "&" that starts none, "<", ">", "{" and "}" escaped.
QString escapeText(QStringView text);

// A style attribute's value reduced to plain declarations of a few properties, their numbers
// within the limits above; "" when nothing is left. A value that passes whole is kept as
// written (trimmed).
QString filterStyle(QStringView style);

// Whether a link may be offered: http and https only, to a host written as it is reached (no
// user info, no escape, ASCII only), so that the host the reader sees is the one opened.
bool openableLink(QStringView url);

} // namespace richtext
