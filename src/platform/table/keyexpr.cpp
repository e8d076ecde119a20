/*
 * Compiles a tag's key expression into a tree of nodes and evaluates that tree on a row to give
 * the index key as text. The parser works by recursive descent, checks field names and types
 * against the table definition and throws Error(Invalid) at the first problem, so evaluation has
 * no error path of its own. Each node appends its text to one shared output string. Field parts
 * have a fixed width, so the parts of a joined key line up between rows; trailing blanks are
 * dropped only at the end, in key().
 */
#include "keyexpr.h"

#include "error.h"

#include <algorithm>

namespace tbl {

// Strips only the space character, not tabs or other white space. Text of blanks alone becomes
// empty, and text with nothing to strip is returned as it is.
QString rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return n == s.size() ? s : s.left(n);
}

// Right-justifies so that equally wide numbers compare as text by size: with width 3, "  9" sorts
// before " 10". A number that does not fit becomes all asterisks, so 1234 in width 3 gives "***",
// and the key keeps its width.
QString strOf(Decimal value, int width, int decimals)
{
    if (width <= 0)
        return {};
    const QString s = value.toString(decimals);
    if (s.size() > width)
        return QString(width, u'*');
    return s.rightJustified(width, u' ');
}

// One step of a compiled expression. The members' meaning depends on the kind: `field` is the
// value read by Field, Dtos and Str but the condition of Iif, and `width` is the cut length in
// Left.
struct KeyExpr::Node
{
    enum class Kind
    {
        Concat,
        Literal,
        Field,
        Upper,
        Dtos,
        Str,
        Left,
        Iif
    };
    Kind kind = Kind::Literal;
    QString literal;
    int field = -1;
    FieldType type = FieldType::Text;
    int width = 0;
    int decimals = 0;
    std::vector<std::shared_ptr<const Node>> children;

    void eval(const std::vector<Value>& row, QString& out) const
    {
        switch (kind) {
        case Kind::Concat:
            for (const auto& c : children)
                c->eval(row, out);
            return;
        case Kind::Literal:
            out += literal;
            return;
        case Kind::Field:
            fieldText(row, out);
            return;
        // The inner text is built apart, because `out` may already hold earlier parts that must
        // keep their case.
        case Kind::Upper: {
            QString inner;
            children[0]->eval(row, inner);
            out += inner.toUpper();
            return;
        }
        // Year first makes text order equal date order. An empty or invalid date gives eight
        // blanks, which keep the width and sort before any digit.
        case Kind::Dtos: {
            const QDate d = value(row).toDate();
            out += d.isValid() ? d.toString(u"yyyyMMdd") : QString(8, u' ');
            return;
        }
        case Kind::Str:
            out += strOf(value(row).toDecimal(), width, decimals);
            return;
        // Pads as well as cuts, so the result is exactly `width` long: "ab" with width 4 becomes
        // "ab" and two blanks.
        case Kind::Left: {
            QString inner;
            children[0]->eval(row, inner);
            out += inner.left(width).leftJustified(width, u' ');
            return;
        }
        // Child 0 is the text for true and child 1 for false; only the chosen one is evaluated.
        case Kind::Iif:
            children[value(row).toBool() ? 0 : 1]->eval(row, out);
            return;
        }
    }

    // A row shorter than the definition reads as null at the missing positions instead of running
    // past the end. The static null lets a reference be returned in that case too.
    const Value& value(const std::vector<Value>& row) const
    {
        static const Value null;
        return field >= 0 && size_t(field) < row.size() ? row[size_t(field)] : null;
    }

    void fieldText(const std::vector<Value>& row, QString& out) const
    {
        const Value& v = value(row);
        switch (type) {
        case FieldType::Text: {
            const QString s = v.toString();
            // Cut or padded to the declared width, so whatever is joined after it starts at the
            // same position in every row.
            out += s.size() >= width ? s.left(width) : s.leftJustified(width, u' ');
            return;
        }
        case FieldType::Number:
            out += strOf(v.toDecimal(), width, decimals);
            return;
        case FieldType::Date: {
            const QDate d = v.toDate();
            out += d.isValid() ? d.toString(u"yyyyMMdd") : QString(8, u' ');
            return;
        }
        case FieldType::Logical:
            out += v.toBool() ? u'T' : u'F';
            return;
        case FieldType::Memo:
            out += v.toString();
            return;
        }
    }
};

namespace {

using NodePtr = std::shared_ptr<const KeyExpr::Node>;
using Node = KeyExpr::Node;

// Reads the expression from left to right with `m_pos` as the only position. It holds references
// to the definition and the text, so both must outlive it.
class Parser
{
public:
    Parser(const TableDef& def, const QString& text) : m_def(def), m_text(text) {}

    NodePtr parseAll()
    {
        NodePtr n = expr();
        skipBlanks();
        // Without this check, "name city" would compile as "name" and silently ignore the rest.
        if (m_pos < m_text.size())
            fail(QStringLiteral("unexpected '%1'").arg(m_text.mid(m_pos, 1)));
        return n;
    }

    std::vector<int> fields;

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw Error(
            Error::Kind::Invalid,
            QStringLiteral("table %1: bad key expression \"%2\": %3").arg(m_def.name, m_text, why));
    }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // Leading blanks are consumed even when the character does not match; only the character
    // itself stays unread.
    bool accept(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void expect(QChar c)
    {
        if (!accept(c))
            fail(QStringLiteral("'%1' expected").arg(c));
    }

    QString identifier()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos].unicode() < 128 &&
               (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_'))
            ++m_pos;
        if (start == m_pos)
            fail(m_pos < m_text.size() ? QStringLiteral("unexpected '%1'").arg(m_text[m_pos])
                                       : QStringLiteral("unexpected end"));
        return m_text.mid(start, m_pos - start);
    }

    int integer()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos].unicode() < 128 && m_text[m_pos].isDigit())
            ++m_pos;
        bool ok = false;
        const int n = m_text.mid(start, m_pos - start).toInt(&ok);
        // No digits and a number too large for int both leave `ok` false, so they fail here like a
        // length outside 1 to 1000.
        if (!ok || n <= 0 || n > 1000)
            fail(QStringLiteral("a length expected"));
        return n;
    }

    // Besides resolving the name, this records the field in `fields`, once however often it occurs
    // and in order of first use.
    const FieldDef& fieldRef(int& index)
    {
        const QString name = identifier();
        index = m_def.fieldIndex(name);
        if (index < 0)
            fail(QStringLiteral("no field %1").arg(name));
        if (std::find(fields.begin(), fields.end(), index) == fields.end())
            fields.push_back(index);
        return m_def.fields[index];
    }

    NodePtr fieldNode(int index, const FieldDef& f)
    {
        if (f.type == FieldType::Memo)
            fail(QStringLiteral("memo field %1 cannot be a key").arg(f.name));
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Field;
        n->field = index;
        n->type = f.type;
        n->width = f.width;
        n->decimals = f.decimals;
        return n;
    }

    NodePtr expr()
    {
        std::vector<NodePtr> parts{term()};
        while (accept(u'+'))
            parts.push_back(term());
        // A lone term is returned without a Concat around it; key() relies on this to recognise a
        // plain field at the root.
        if (parts.size() == 1)
            return parts.front();
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Concat;
        n->children = std::move(parts);
        return n;
    }

    NodePtr term()
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            fail(QStringLiteral("unexpected end"));
        const QChar c = m_text[m_pos];
        if (c == u'"' || c == u'\'') {
            // There is no escape character: a literal ends at the next quote of the kind that
            // opened it, so it can contain the other kind.
            const qsizetype end = m_text.indexOf(c, m_pos + 1);
            if (end < 0)
                fail(QStringLiteral("unterminated literal"));
            auto n = std::make_shared<Node>();
            n->kind = Node::Kind::Literal;
            n->literal = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = end + 1;
            return n;
        }
        // A word is a function only when "(" follows. Otherwise the position goes back and the
        // word is read again as a field, so a field may be called "left" or "upper".
        const qsizetype save = m_pos;
        const QString word = identifier().toLower();
        if (!accept(u'(')) {
            m_pos = save;
            int index = -1;
            const FieldDef& f = fieldRef(index);
            return fieldNode(index, f);
        }
        auto n = std::make_shared<Node>();
        if (word == u"upper") {
            n->kind = Node::Kind::Upper;
            n->children.push_back(expr());
        } else if (word == u"dtos") {
            const FieldDef& f = fieldRef(n->field);
            if (f.type != FieldType::Date)
                fail(QStringLiteral("dtos() needs a date field"));
            n->kind = Node::Kind::Dtos;
        } else if (word == u"str") {
            const FieldDef& f = fieldRef(n->field);
            if (f.type != FieldType::Number)
                fail(QStringLiteral("str() needs a number field"));
            n->kind = Node::Kind::Str;
            n->width = f.width;
            n->decimals = f.decimals;
            // str(f) takes the field's own width and decimals, while str(f, 6) means width 6
            // without decimals. A third argument is capped at the digits Decimal keeps.
            if (accept(u',')) {
                n->width = integer();
                n->decimals = 0;
                if (accept(u','))
                    n->decimals = std::min(integer(), int(Decimal::kScaleDigits));
            }
        } else if (word == u"left") {
            n->kind = Node::Kind::Left;
            n->children.push_back(expr());
            expect(u',');
            n->width = integer();
        } else if (word == u"iif") {
            const FieldDef& f = fieldRef(n->field);
            if (f.type != FieldType::Logical)
                fail(QStringLiteral("iif() needs a logical field"));
            n->kind = Node::Kind::Iif;
            expect(u',');
            n->children.push_back(expr());
            expect(u',');
            n->children.push_back(expr());
        } else {
            fail(QStringLiteral("unknown function %1()").arg(word));
        }
        expect(u')');
        return n;
    }

    const TableDef& m_def;
    const QString& m_text;
    qsizetype m_pos = 0;
};

} // namespace

// The parser fills `fields` while it parses, so they are taken only after parseAll(). The single
// field is set whenever just one distinct field is used, even inside a function or more than once.
KeyExpr KeyExpr::compile(const TableDef& def, const QString& expression)
{
    Parser p(def, expression);
    KeyExpr k;
    k.m_root = p.parseAll();
    k.m_fields = std::move(p.fields);
    if (k.m_fields.size() == 1)
        k.m_singleField = k.m_fields.front();
    return k;
}

QString KeyExpr::evaluate(const std::vector<Value>& row) const
{
    QString out;
    if (m_root)
        m_root->eval(row, out);
    return out;
}

// The shortcut gives the same key as the full evaluation: "ab" in width 5 would be padded with
// three blanks that trimming removes again. Text longer than the width must take the full path,
// which cuts it.
QString KeyExpr::key(const std::vector<Value>& row) const
{
    // A text field alone: padded to its width and trimmed again, its text is the key.
    if (m_root && m_root->kind == Node::Kind::Field && m_root->type == FieldType::Text)
        if (const QString* s = m_root->value(row).textIf(); s && s->size() <= m_root->width)
            return rightTrimmed(*s);
    return rightTrimmed(evaluate(row));
}

} // namespace tbl
