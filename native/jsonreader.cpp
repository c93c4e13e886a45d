/*
 * Parses JSON by recursive descent over UTF-16 text, calling the builder as each part is
 * recognised instead of building a tree. value() looks at one character and hands over to
 * object(), array(), string(), word() or number(), which all advance the same position. The first
 * false unwinds the whole descent, with no attempt to resume and no undoing of the builder calls
 * already made. Strings with escapes share one buffer, so a view must be used before the next
 * string is read.
 */
#include "jsonreader.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>

namespace jsonreader {

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

namespace {

// The end of the text counts as no digit, so callers may look at the character once this returns
// true.
bool isDigit(const char16_t *p, const char16_t *end)
{
    return p < end && *p >= u'0' && *p <= u'9';
}

// Keeps pointers into the caller's text, which must outlive the reader. After a success m_p stands
// just past what was read; after a failure its place means nothing.
class Reader {
public:
    Reader(QStringView json, Builder &builder)
        : m_p(json.utf16())
        , m_end(json.utf16() + json.size())
        , m_builder(builder)
    {
    }

    // Only blanks may follow the value: "{} x" is declined although the builder has already
    // received a complete object.
    bool readAll()
    {
        if (!value(0))
            return false;
        skipBlanks();
        return m_p == m_end;
    }

private:
    void skipBlanks()
    {
        while (m_p < m_end && isBlank(*m_p))
            ++m_p;
    }

    // The depth is the number of containers open around this value, so 200 nested arrays are read
    // and the 201st is declined, which also bounds the recursion.
    bool value(int depth)
    {
        skipBlanks();
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case u'{':
            return object(depth + 1);
        case u'[':
            return array(depth + 1);
        case u'"': {
            QStringView s;
            if (!string(s))
                return false;
            m_builder.text(s);
            return true;
        }
        case u't':
            return word(u"true", [this] { m_builder.boolean(true); });
        case u'f':
            return word(u"false", [this] { m_builder.boolean(false); });
        case u'n':
            return word(u"null", [this] { m_builder.null(); });
        // No separate error case is needed: number() refuses whatever starts with neither a minus
        // sign nor a digit.
        default:
            return number();
        }
    }

    template<typename Give>
    bool word(QStringView w, Give give)
    {
        // The length is tested first so that the view never reaches past the end. "truex" passes
        // here, and the caller then declines it on meeting the "x".
        if (m_end - m_p < w.size() || QStringView(m_p, w.size()) != w)
            return false;
        m_p += w.size();
        give();
        return true;
    }

    bool object(int depth)
    {
        if (depth > maxDepth)
            return false;
        ++m_p;
        m_builder.beginObject();
        skipBlanks();
        if (m_p < m_end && *m_p == u'}') {
            ++m_p;
            m_builder.endObject();
            return true;
        }
        for (;;) {
            skipBlanks();
            QStringView name;
            if (m_p >= m_end || *m_p != u'"' || !string(name))
                return false;
            // JSON.parse makes it an own member, where a plain assignment would set the prototype.
            if (name == u"__proto__")
                return false;
            skipBlanks();
            if (m_p >= m_end || *m_p != u':')
                return false;
            ++m_p;
            // The name goes out before the value is read, because an escaped string in that value
            // would overwrite the buffer the name may lie in.
            m_builder.key(name);
            if (!value(depth))
                return false;
            skipBlanks();
            if (m_p >= m_end)
                return false;
            if (*m_p == u',') {
                ++m_p;
                continue;
            }
            if (*m_p != u'}')
                return false;
            ++m_p;
            m_builder.endObject();
            return true;
        }
    }

    bool array(int depth)
    {
        if (depth > maxDepth)
            return false;
        ++m_p;
        m_builder.beginArray();
        skipBlanks();
        // Handled apart because the loop demands a value each time round; that is also why "[1,]"
        // is declined.
        if (m_p < m_end && *m_p == u']') {
            ++m_p;
            m_builder.endArray();
            return true;
        }
        for (;;) {
            if (!value(depth))
                return false;
            skipBlanks();
            if (m_p >= m_end)
                return false;
            if (*m_p == u',') {
                ++m_p;
                continue;
            }
            if (*m_p != u']')
                return false;
            ++m_p;
            m_builder.endArray();
            return true;
        }
    }

    // A string: seen in place when it holds no escape, else decoded into a buffer kept for
    // the strings.
    bool string(QStringView &out)
    {
        const char16_t *begin = m_p + 1;
        const char16_t *p = begin;
        // Stopping at a control character or at the end of the text is no success: decode() starts
        // from there and declines both.
        while (p < m_end && *p != u'"' && *p != u'\\' && *p >= 0x20)
            ++p;
        if (p < m_end && *p == u'"') {
            out = QStringView(begin, p - begin);
            m_p = p + 1;
            return true;
        }
        return decode(begin, p, out);
    }

    // Decodes from begin, whose characters before p hold no escape, in one pass into the
    // buffer, which keeps its room from string to string (a string decoded is never longer
    // than the text left).
    bool decode(const char16_t *begin, const char16_t *p, QStringView &out)
    {
        // Room is made before the pointers are taken; nothing in the loop resizes the buffer, so
        // they stay valid.
        if (m_decoded.size() < m_end - begin)
            m_decoded.resize(m_end - begin);
        char16_t *const first = reinterpret_cast<char16_t *>(m_decoded.data());
        std::copy(begin, p, first);
        char16_t *o = first + (p - begin);
        while (p < m_end) {
            const char16_t c = *p;
            if (c == u'"') {
                m_p = p + 1;
                out = QStringView(first, o - first);
                return true;
            }
            if (c < 0x20)
                return false;
            if (c != u'\\') {
                *o++ = c;
                ++p;
                continue;
            }
            if (m_end - p < 2)
                return false;
            const char16_t e = p[1];
            p += 2;
            switch (e) {
            case u'"': *o++ = u'"'; break;
            case u'\\': *o++ = u'\\'; break;
            case u'/': *o++ = u'/'; break;
            case u'b': *o++ = u'\b'; break;
            case u'f': *o++ = u'\f'; break;
            case u'n': *o++ = u'\n'; break;
            case u'r': *o++ = u'\r'; break;
            case u't': *o++ = u'\t'; break;
            case u'u': {
                if (m_end - p < 4)
                    return false;
                // Each escape gives one UTF-16 unit: for 00e9 the unit goes 0, 0, 14, then 14 * 16
                // + 9 = 233. A surrogate pair is simply two escapes in a row.
                char16_t unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const int d = hexDigit(p[i]);
                    if (d < 0)
                        return false;
                    unit = char16_t(unit * 16 + d);
                }
                p += 4;
                *o++ = unit;
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool number()
    {
        const char16_t *begin = m_p;
        if (m_p < m_end && *m_p == u'-')
            ++m_p;
        if (!isDigit(m_p, m_end))
            return false;
        // A leading zero stands alone: "012" stops after the 0, and the caller declines the "1"
        // that follows.
        if (*m_p == u'0')
            ++m_p;
        else
            while (isDigit(m_p, m_end))
                ++m_p;
        if (m_p < m_end && *m_p == u'.') {
            ++m_p;
            if (!isDigit(m_p, m_end))
                return false;
            while (isDigit(m_p, m_end))
                ++m_p;
        }
        if (m_p < m_end && (*m_p == u'e' || *m_p == u'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == u'+' || *m_p == u'-'))
                ++m_p;
            if (!isDigit(m_p, m_end))
                return false;
            while (isDigit(m_p, m_end))
                ++m_p;
        }
        // The checks above let through only ASCII digits, signs, points and exponents, so
        // narrowing to char loses nothing; from_chars reads them whatever the locale.
        QVarLengthArray<char, 32> latin(m_p - begin);
        for (qsizetype i = 0; i < latin.size(); ++i)
            latin[i] = char(begin[i]);
        double value = 0;
        const auto [end, error] = std::from_chars(latin.data(), latin.data() + latin.size(), value);
        if (end != latin.data() + latin.size())
            return false;
        // Out of range: JSON.parse gives the infinity or the zero of that sign.
        if (error == std::errc::result_out_of_range)
            return false;
        m_builder.number(value);
        return true;
    }

    const char16_t *m_p;
    const char16_t *const m_end;
    Builder &m_builder;
    // Its size is room, not the length of a string: the view given out carries the length.
    QString m_decoded;
};

} // namespace

// Each call has its own reader, and the buffer of decoded strings goes with it on return.
bool read(QStringView json, Builder &builder)
{
    return Reader(json, builder).readAll();
}

} // namespace jsonreader
