/*
 * Turns QML text into a flat list of objects in two passes. tokensOf cuts the source into tokens,
 * dropping blanks and comments but keeping line ends, because a line end can close a binding.
 * Reader then walks the tokens with one cursor, m_i, which object, body and value share and move
 * forward as they call one another for nested objects, groups and values. An object is appended
 * before its body is read, so it stands ahead of those it holds. Tokens are views into the source,
 * which must outlive the reading; the returned objects own their strings.
 */
#include "qmldocuments.h"

#include <algorithm>

namespace qmldocuments {

namespace {

// Other holds regular expressions and templates with substitutions: values that must not pass for
// a plain literal.
enum class Kind { Name, String, Number, Punct, Newline, Other, End };

// A default-made token has kind End, which Reader::at relies on. begin and end are offsets into
// the source, end being one past the last character, so an expression can be cut out from its
// first token to its last.
struct Token
{
    Kind kind = Kind::End;
    QStringView text;
    int line = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
};

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'$';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Where a "/" starts a regular expression rather than a division: after an operator, an
// opening bracket, the start, or "return".
bool startsRegex(const QList<Token> &tokens)
{
    // Line ends are passed over, so the last real token decides. In "a / b" it is the name a,
    // hence a division; in "(/x/" it is the bracket, hence a regular expression.
    for (auto it = tokens.crbegin(); it != tokens.crend(); ++it) {
        if (it->kind == Kind::Newline)
            continue;
        if (it->kind == Kind::Punct)
            return !QStringView(u")]}").contains(it->text.front());
        return it->kind == Kind::Name && (it->text == u"return" || it->text == u"typeof");
    }
    return true;
}

QList<Token> tokensOf(QStringView s)
{
    QList<Token> out;
    int line = 1;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        const qsizetype begin = i;
        const int startLine = line;
        // Called once i has moved past the token: the text runs from begin up to i, and the line
        // is the one the token started on, even if it spans several.
        const auto add = [&](Kind kind) { out.append({ kind, s.mid(begin, i - begin), startLine, begin, i }); };
        if (c == u'\n') {
            ++i;
            add(Kind::Newline);
            ++line;
        } else if (c.isSpace()) {
            ++i;
        } else if (s.mid(i).startsWith(u"//")) {
            while (i < s.size() && s[i] != u'\n')
                ++i;
        } else if (s.mid(i).startsWith(u"/*")) {
            // An unclosed comment runs to the end of the source. The line ends inside it give no
            // tokens, so they are counted here to keep later line numbers right.
            const qsizetype e = s.indexOf(u"*/", i + 2);
            i = e < 0 ? s.size() : e + 2;
            line += int(s.mid(begin, i - begin).count(u'\n'));
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            // A backslash takes the next character with it, so an escaped quote does not close the
            // string. A template holding "${" depends on other values and becomes Other.
            bool substitution = false;
            for (++i; i < s.size() && s[i] != c; ++i) {
                if (s[i] == u'\\')
                    ++i;
                else if (s[i] == u'\n')
                    ++line;
                else if (c == u'`' && s[i] == u'$' && i + 1 < s.size() && s[i + 1] == u'{')
                    substitution = true;
            }
            // Steps over the closing quote. The cap matters for an unclosed string, where i is
            // already at the end or beyond it.
            i = std::min(i + 1, s.size());
            add(substitution ? Kind::Other : Kind::String);
        } else if (c == u'/' && startsRegex(out)) {
            // Inside a character class a slash does not close the expression: in "/[/]x/" only the
            // last one does.
            bool inClass = false;
            for (++i; i < s.size() && s[i] != u'\n'; ++i) {
                if (s[i] == u'\\')
                    ++i;
                else if (s[i] == u'[')
                    inClass = true;
                else if (s[i] == u']')
                    inClass = false;
                else if (s[i] == u'/' && !inClass)
                    break;
            }
            for (++i; i < s.size() && s[i].isLetter();)
                ++i;
            add(Kind::Other);
        } else if (isNameStart(c)) {
            // A dot joins the name only when another name follows, so "font.pixelSize" is one
            // token and no name ends in a dot.
            while (i < s.size() && (isNamePart(s[i]) || (s[i] == u'.' && i + 1 < s.size() && isNameStart(s[i + 1]))))
                ++i;
            add(Kind::Name);
        } else if (c.isDigit()) {
            while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'.'))
                ++i;
            add(Kind::Number);
        } else {
            // One character makes one token: "=>" and "&&" each come out as two, which lets the
            // parser test a single character.
            ++i;
            add(Kind::Punct);
        }
    }
    return out;
}

QString collapsed(QStringView text)
{
    return text.toString().simplified();
}

class Reader
{
public:
    explicit Reader(QStringView source)
        : m_source(source)
        , m_tokens(tokensOf(source))
    {
    }

    QList<Object> read()
    {
        while (at(m_i).kind != Kind::End) {
            const Token &t = at(m_i);
            // These lines hold no objects and end with the line, so they are dropped whole.
            if (t.kind == Kind::Name && (t.text == u"import" || t.text == u"pragma")) {
                while (at(m_i).kind != Kind::Newline && at(m_i).kind != Kind::End)
                    ++m_i;
            } else if (isTypeName(t) && is(m_i + 1, u"{")) {
                object();
            } else {
                ++m_i;
            }
        }
        return m_objects;
    }

private:
    // Past the last token this gives a shared End token, so callers may look ahead by several
    // places without checking the size. A negative index is not caught: callers must rule it out.
    const Token &at(qsizetype k) const
    {
        static const Token end;
        return k < m_tokens.size() ? m_tokens[k] : end;
    }

    bool is(qsizetype k, QStringView text) const
    {
        const Token &t = at(k);
        return (t.kind == Kind::Punct || t.kind == Kind::Name) && t.text == text;
    }

    qsizetype nextSignificant(qsizetype k) const
    {
        while (at(k).kind == Kind::Newline)
            ++k;
        return k;
    }

    // The part after the last dot decides: "T.Label" is a type because of its L, "font.pixelSize"
    // is not because of its p.
    static bool isTypeName(const Token &t)
    {
        if (t.kind != Kind::Name)
            return false;
        const qsizetype dot = t.text.lastIndexOf(u'.');
        return t.text.mid(dot + 1).front().isUpper();
    }

    // At a type name followed by "{".
    void object()
    {
        m_objects.append({ at(m_i).text.toString(), at(m_i).line, {}, {} });
        // An index is kept rather than a reference, because nested objects append to the same list
        // and may move its elements.
        const qsizetype index = m_objects.size() - 1;
        m_i += 2;
        body(index, {});
        if (is(m_i, u"}"))
            ++m_i;
    }

    // At an opening bracket: the index after its closing one.
    qsizetype afterBalanced(qsizetype k) const
    {
        // The three sorts of bracket share one depth. With no closing bracket, the result is the
        // index of the end.
        int depth = 0;
        for (; at(k).kind != Kind::End; ++k) {
            if (at(k).kind != Kind::Punct)
                continue;
            const QChar c = at(k).text.front();
            if (c == u'(' || c == u'[' || c == u'{')
                ++depth;
            else if ((c == u')' || c == u']' || c == u'}') && --depth == 0)
                return k + 1;
        }
        return k;
    }

    // The index after an expression from `k` on: it ends at ";", at a closing bracket it did not
    // open, at "," in a list, or at a line end unless an operator ends this line or starts the
    // next one.
    qsizetype expressionEnd(qsizetype k, bool inList) const
    {
        // Line ends and commas count only at depth 0, so a call or a block may run over several
        // lines. In "a" followed by a line "+ b", the plus keeps the expression going; a next line
        // "width: 3" starts with a name and ends it.
        int depth = 0;
        qsizetype last = -1;
        while (at(k).kind != Kind::End) {
            const Token &t = at(k);
            if (t.kind == Kind::Newline && depth == 0) {
                const qsizetype next = nextSignificant(k);
                // last is the latest token that is not a line end. While it is -1 nothing has been
                // read, so a line end cannot close the expression yet.
                const bool continued = last < 0
                    || (at(last).kind == Kind::Punct && QStringView(u"?:+-*/%&|^!=<>,.~(").contains(at(last).text.front()))
                    || (at(next).kind == Kind::Punct && QStringView(u"?:.+-*/%&|^=<>,([").contains(at(next).text.front()));
                if (!continued)
                    return k;
                k = next;
                continue;
            }
            if (t.kind == Kind::Punct) {
                const QChar c = t.text.front();
                if (c == u'(' || c == u'[' || c == u'{') {
                    ++depth;
                } else if (c == u')' || c == u']' || c == u'}') {
                    // This bracket belongs to the enclosing object or list, so it is left for the
                    // caller to consume.
                    if (depth == 0)
                        return k;
                    --depth;
                } else if (depth == 0 && (c == u';' || (c == u',' && inList))) {
                    return k;
                }
            }
            if (t.kind != Kind::Newline)
                last = k;
            ++k;
        }
        return k;
    }

    void addBinding(qsizetype index, const QString &name, int line, qsizetype from, qsizetype to)
    {
        QList<const Token *> significant;
        for (qsizetype k = from; k < to; ++k) {
            if (at(k).kind != Kind::Newline)
                significant.append(&at(k));
        }
        // An expression without tokens leaves no binding at all, not one with an empty value.
        if (significant.isEmpty())
            return;
        // "12" is one token and literal, while "-12" is two and is not.
        const bool one = significant.size() == 1
            && (significant[0]->kind == Kind::String || significant[0]->kind == Kind::Number);
        // Exactly four tokens: qsTr("Save") passes, but a second argument adds a comma and a
        // token, and the value is no longer literal.
        const bool translated = significant.size() == 4 && significant[0]->text == u"qsTr" && significant[1]->text == u"("
            && significant[2]->kind == Kind::String && significant[3]->text == u")";
        // Cut from the source rather than joined from tokens, so the original spacing, and any
        // comment in between, is still there before the blanks are collapsed.
        const QStringView text = m_source.mid(significant.front()->begin, significant.back()->end - significant.front()->begin);
        m_objects[index].bindings.append({ name, collapsed(text), line, one || translated });
    }

    // At the first token of a binding's value.
    void value(qsizetype index, const QString &name, int line)
    {
        m_i = nextSignificant(m_i);
        if (isTypeName(at(m_i)) && is(m_i + 1, u"{")) {
            // "delegate: Label { }" leaves two traces: a binding delegate with the value "Label"
            // here, and a Label object of its own from object().
            m_objects[index].bindings.append({ name, at(m_i).text.toString(), line, false });
            object();
            return;
        }
        if (is(m_i, u"[")) {
            // The list is gone through twice: once whole, to record its text as one binding, then
            // item by item to record the objects it holds.
            const qsizetype open = m_i;
            addBinding(index, name, line, open, afterBalanced(open));
            for (++m_i; at(m_i).kind != Kind::End;) {
                m_i = nextSignificant(m_i);
                if (is(m_i, u",")) {
                    ++m_i;
                } else if (is(m_i, u"]")) {
                    ++m_i;
                    return;
                } else if (isTypeName(at(m_i)) && is(m_i + 1, u"{")) {
                    object();
                } else {
                    const qsizetype end = expressionEnd(m_i, true);
                    // expressionEnd returns its own start on a stray closing bracket or ";".
                    // Stepping over one token then keeps the loop from standing still.
                    m_i = end > m_i ? end : m_i + 1;
                }
            }
            return;
        }
        const qsizetype end = expressionEnd(m_i, false);
        addBinding(index, name, line, m_i, end);
        m_i = end;
    }

    // To the end of the line (or ";"), brackets included.
    void skipStatement()
    {
        int depth = 0;
        for (; at(m_i).kind != Kind::End; ++m_i) {
            const Token &t = at(m_i);
            // Stops before the token, not after it: a "}" here closes the enclosing object, and
            // body must still see it.
            if (depth == 0 && (t.kind == Kind::Newline || is(m_i, u";") || is(m_i, u"}")))
                return;
            if (t.kind == Kind::Punct && QStringView(u"([{").contains(t.text.front()))
                ++depth;
            else if (t.kind == Kind::Punct && QStringView(u")]}").contains(t.text.front()))
                --depth;
        }
    }

    // Reads members into the object at index until its "}", which is left for the caller to step
    // over. prefix is empty for an object and "font." inside a font group, so the grouped
    // pixelSize gets the same name as "font.pixelSize" written in one piece.
    void body(qsizetype index, const QString &prefix)
    {
        while (at(m_i).kind != Kind::End) {
            while (at(m_i).kind == Kind::Newline || is(m_i, u";"))
                ++m_i;
            const Token &t = at(m_i);
            if (t.kind == Kind::End || is(m_i, u"}"))
                return;
            if (t.kind != Kind::Name) {
                ++m_i;
                continue;
            }
            static const QStringList modifiers = { u"readonly"_qs, u"required"_qs, u"default"_qs, u"property"_qs };
            if (modifiers.contains(t.text.toString())) {
                while (is(m_i, u"readonly") || is(m_i, u"required") || is(m_i, u"default"))
                    ++m_i;
                // "required title" only marks an existing property and binds nothing.
                if (!is(m_i, u"property")) {
                    skipStatement();
                    continue;
                }
                m_i += 2; // "property" and the type
                // For "list<Item>" the step above stops at "<"; three more tokens, "<", "Item" and
                // ">", lead to the property's name.
                if (is(m_i, u"<"))
                    m_i += 3;
                const Token &name = at(m_i++);
                if (is(m_i, u":")) {
                    ++m_i;
                    value(index, prefix + name.text.toString(), name.line);
                } else {
                    skipStatement();
                }
                continue;
            }
            if (t.text == u"signal") {
                skipStatement();
                continue;
            }
            if (t.text == u"function" || t.text == u"enum") {
                // The body is jumped over as one balanced block, so that names and colons in its
                // code are not taken for bindings.
                while (at(m_i).kind != Kind::End && !is(m_i, u"{"))
                    ++m_i;
                m_i = afterBalanced(m_i);
                continue;
            }
            if (t.text == u"component" && is(m_i + 2, u":")) {
                const QString name = at(m_i + 1).text.toString();
                m_i += 3;
                if (isTypeName(at(m_i)) && is(m_i + 1, u"{")) {
                    // object() appends the component's root first and its children after it, so
                    // the size beforehand is the root's index.
                    const qsizetype declared = m_objects.size();
                    object();
                    m_objects[declared].component = name;
                }
                continue;
            }
            if (isTypeName(t) && is(m_i + 1, u"{")) {
                object();
                continue;
            }
            // The form "Behavior on x { }": four tokens up to and including the bracket. It is
            // listed as an object, but x is not kept and the parent gets no binding.
            if (isTypeName(t) && is(m_i + 1, u"on") && is(m_i + 3, u"{")) {
                m_objects.append({ t.text.toString(), t.line, {}, {} });
                const qsizetype child = m_objects.size() - 1;
                m_i += 4;
                body(child, {});
                if (is(m_i, u"}"))
                    ++m_i;
                continue;
            }
            if (is(m_i + 1, u":")) {
                const QString name = prefix + t.text.toString();
                const int line = t.line;
                m_i += 2;
                value(index, name, line);
                continue;
            }
            // A group shares the index of its object, so its bindings land in that object's list;
            // groups within groups lengthen the prefix.
            if (is(m_i + 1, u"{")) {
                const QString group = prefix + t.text.toString() + u'.';
                m_i += 2;
                body(index, group);
                if (is(m_i, u"}"))
                    ++m_i;
                continue;
            }
            // A name that fits none of the forms is stepped over, so the loop always moves on.
            ++m_i;
        }
    }

    QStringView m_source;
    QList<Token> m_tokens;
    qsizetype m_i = 0;
    QList<Object> m_objects;
};

} // namespace

// Gives the first match in source order, or null when the object does not bind the name. The
// pointer leads into bindings and holds only while that list is unchanged.
const Binding *Object::binding(QStringView name) const
{
    const auto found = std::find_if(bindings.begin(), bindings.end(), [&](const Binding &b) { return b.name == name; });
    return found == bindings.end() ? nullptr : &*found;
}

QList<Object> objectsOf(QStringView source)
{
    return Reader(source).read();
}

} // namespace qmldocuments
