// Any text as rich text from the server: the reduced text keeps only the tags and attributes
// of the whole set, links only to http and https, styles only as the style filter keeps them
// (and so every number within its limit), tables at most four deep; reducing it again
// changes nothing.
#include "richtext.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const QStringList keptTags = { u"a"_qs, u"b"_qs, u"br"_qs, u"div"_qs, u"em"_qs, u"font"_qs, u"i"_qs, u"p"_qs,
    u"small"_qs, u"span"_qs, u"strong"_qs, u"u"_qs, u"table"_qs, u"thead"_qs, u"tbody"_qs, u"tfoot"_qs, u"tr"_qs,
    u"td"_qs, u"th"_qs, u"caption"_qs, u"col"_qs, u"colgroup"_qs };
const QStringList keptAttributes = { u"style"_qs, u"href"_qs, u"color"_qs, u"size"_qs, u"align"_qs, u"valign"_qs,
    u"width"_qs, u"height"_qs, u"colspan"_qs, u"rowspan"_qs, u"border"_qs, u"cellpadding"_qs, u"cellspacing"_qs,
    u"bgcolor"_qs };

struct Attribute
{
    QString name;
    QString value;
};

struct Tag
{
    bool closing = false;
    QString name;
    QList<Attribute> attributes;
};

QString lowerLetters(QStringView t, qsizetype &i)
{
    const qsizetype start = i;
    while (i < t.size() && t[i] >= u'a' && t[i] <= u'z')
        ++i;
    return t.mid(start, i - start).toString();
}

// The tag at `i` as the reducer writes it: "<", "/" for an end, a lower-case name, then
// ` name="value"` (no quote or angle bracket inside) any number of times, and ">". (Read by
// hand: the text may hold lone surrogates, which regular expressions refuse.)
Tag readTag(QStringView t, qsizetype i)
{
    Tag tag;
    check(t[i] == u'<');
    ++i;
    tag.closing = i < t.size() && t[i] == u'/';
    if (tag.closing)
        ++i;
    tag.name = lowerLetters(t, i);
    check(!tag.name.isEmpty());
    while (i < t.size() && t[i] == u' ') {
        ++i;
        Attribute a;
        a.name = lowerLetters(t, i);
        check(!a.name.isEmpty() && i + 1 < t.size() && t[i] == u'=' && t[i + 1] == u'"');
        i += 2;
        const qsizetype end = t.indexOf(u'"', i);
        check(end >= 0);
        a.value = t.mid(i, end - i).toString();
        check(!a.value.contains(u'<') && !a.value.contains(u'>'));
        tag.attributes.append(a);
        i = end + 1;
    }
    check(i < t.size() && t[i] == u'>');
    return tag;
}

// Every "<" of the output opens a kept tag whose attributes are kept ones.
void checkTags(const QString &out)
{
    int tables = 0;
    int deepest = 0;
    for (qsizetype i = out.indexOf(u'<'); i >= 0; i = out.indexOf(u'<', i + 1)) {
        const Tag tag = readTag(out, i);
        check(keptTags.contains(tag.name));
        if (tag.name == u"table") {
            tables += !tag.closing ? 1 : (tables > 0 ? -1 : 0);
            deepest = std::max(deepest, tables);
        }
        for (const Attribute &a : tag.attributes) {
            check(keptAttributes.contains(a.name));
            if (a.name == u"href")
                check(richtext::openableLink(QString(a.value).replace(u"&amp;"_qs, u"&"_qs)));
            if (a.name == u"style") {
                check(!a.value.contains(u'&') && !a.value.contains(u'('));
                check(richtext::filterStyle(a.value) == a.value);
            }
        }
    }
    check(deepest <= 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString in(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(in.data(), data, size & ~size_t(1));
    const QString out = richtext::reduce(in);
    checkTags(out);
    check(richtext::reduce(out) == out);
    return 0;
}
