/*
 * Builds, checks, stores and reloads table definitions. A TableDef is filled by chained calls such
 * as text() and tag(), or by fromJson from a stored record; neither way checks widths or
 * duplicates, which is left to validate, run by Schema::add before it accepts a table. toJson
 * writes the record by hand while fromJson parses it with Qt, so a change to keys or value forms
 * must be made on both sides. recordOf keeps finished records in a process-wide map guarded by a
 * mutex. Lookups of fields, tags and tables ignore case.
 */
#include "schema.h"

#include "error.h"
#include "fieldblank.h"
#include "keyexpr.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <charconv>

namespace tbl {

namespace {

constexpr int kMaxTextWidth = 65535;
constexpr int kMaxNumberWidth = 20;

// Pairs an enum value with the word that stands for it in a stored record. The same arrays serve
// writing and reading, so changing a word makes records already written with it fail to load.
struct Named
{
    const char* name;
    int value;
};

constexpr Named kTypeNames[] = {{"text", int(FieldType::Text)},
                                {"number", int(FieldType::Number)},
                                {"date", int(FieldType::Date)},
                                {"logical", int(FieldType::Logical)},
                                {"memo", int(FieldType::Memo)}};
constexpr Named kKindNames[] = {{"empty", int(TableKind::Empty)},
                                {"onerecord", int(TableKind::OneRecord)},
                                {"onelater", int(TableKind::OneLater)},
                                {"rows", int(TableKind::Rows)}};

template <size_t N> QString nameOf(const Named (&names)[N], int value)
{
    for (const Named& n : names)
        if (n.value == value)
            return QString::fromLatin1(n.name);
    return {};
}

// The match is exact, case included. An unknown word gives nullopt, which fromJson reports as a
// corrupt record.
template <size_t N> std::optional<int> valueOf(const Named (&names)[N], const QString& name)
{
    for (const Named& n : names)
        if (name == QLatin1String(n.name))
            return n.value;
    return std::nullopt;
}

// For faults in a stored record, whereas invalid() below reports faults in a declaration; the
// error kind tells callers which of the two it was.
[[noreturn]] void corrupt(const QString& why)
{
    throw Error(Error::Kind::Corrupt, QStringLiteral("bad table definition: %1").arg(why));
}

[[noreturn]] void invalid(const TableDef& def, const QString& why)
{
    throw Error(Error::Kind::Invalid, QStringLiteral("table %1: %2").arg(def.name, why));
}

// A number travels as a string so that its decimals never pass through a double. The field's type
// is not consulted here, only the kind of value held.
QJsonValue defaultToJson(const FieldDef& f)
{
    const Value& v = f.defaultValue;
    if (v.isLogical())
        return v.toBool();
    if (v.isNumber())
        return v.toDecimal().toString();
    return v.toString(); // text and memo as they are, a date as yyyyMMdd
}

Value defaultFromJson(const FieldDef& f, const QJsonValue& j)
{
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (!j.isString())
            corrupt(QStringLiteral("default of %1").arg(f.name));
        return j.toString();
    case FieldType::Number: {
        // QJsonValue::toString() does not convert a bare JSON number, so the digits have to be
        // stored in quotes, as defaultToJson writes them.
        const auto d = Decimal::parse(j.toString());
        if (!d)
            corrupt(QStringLiteral("default of %1").arg(f.name));
        return *d;
    }
    case FieldType::Date:
        return Value(j.toString()).toDate();
    case FieldType::Logical:
        if (!j.isBool())
            corrupt(QStringLiteral("default of %1").arg(f.name));
        return j.toBool();
    }
    return {};
}

} // namespace

// Accepts 1 to 64 ASCII characters, a letter first, then letters, digits or underscores: "a_1"
// passes, "1a" and "_a" do not. The explicit ranges matter, as QChar::isLetter would let accented
// letters through.
bool isValidName(const QString& name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digit = c >= u'0' && c <= u'9';
        if (!(letter || (i > 0 && (digit || c == u'_'))))
            return false;
    }
    return true;
}

// The default is converted by the field's type, not by the kind of value it happens to hold. With
// no default the field starts as its blank.
Value FieldDef::initialValue() const
{
    if (!defaultValue.isNull()) {
        switch (type) {
        case FieldType::Text:
        case FieldType::Memo:
            return defaultValue.toString();
        case FieldType::Number:
            return defaultValue.toDecimal();
        case FieldType::Date:
            return defaultValue.toDate();
        case FieldType::Logical:
            return defaultValue.toBool();
        }
    }
    return blankOf(*this);
}

// Returns the first match. In a definition that passed validate it is the only one, since names
// differing just in case are refused there.
int TableDef::fieldIndex(const QString& n) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(n, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Points into `fields`, so adding a field afterwards may leave the pointer dangling.
const FieldDef* TableDef::field(const QString& n) const
{
    const int i = fieldIndex(n);
    return i < 0 ? nullptr : &fields[i];
}

const TagDef* TableDef::tag(const QString& n) const
{
    for (const TagDef& t : tags)
        if (t.name.compare(n, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// An empty `def` means no default at all, so initialValue then falls back to the blank. Nothing is
// checked here; a bad width surfaces in validate.
TableDef& TableDef::text(const QString& n, int width, const QString& def)
{
    FieldDef f{n, FieldType::Text, width, 0, {}};
    if (!def.isEmpty())
        f.defaultValue = def;
    fields.push_back(std::move(f));
    return *this;
}

TableDef& TableDef::number(const QString& n, int width, int decimals, std::optional<Decimal> def)
{
    FieldDef f{n, FieldType::Number, width, decimals, {}};
    if (def)
        f.defaultValue = *def;
    fields.push_back(std::move(f));
    return *this;
}

TableDef& TableDef::date(const QString& n)
{
    // Date, logical and memo fields get fixed widths from these builders, and validate does not
    // check them.
    fields.push_back(FieldDef{n, FieldType::Date, 8, 0, {}});
    return *this;
}

TableDef& TableDef::logical(const QString& n, std::optional<bool> def)
{
    FieldDef f{n, FieldType::Logical, 1, 0, {}};
    if (def)
        f.defaultValue = *def;
    fields.push_back(std::move(f));
    return *this;
}

TableDef& TableDef::memo(const QString& n, const QString& def)
{
    FieldDef f{n, FieldType::Memo, 0, 0, {}};
    if (!def.isEmpty())
        f.defaultValue = def;
    fields.push_back(std::move(f));
    return *this;
}

TableDef& TableDef::tag(const QString& n, const QString& expression)
{
    tags.push_back(TagDef{n, expression});
    return *this;
}

namespace {

/// A JSON string as QJsonDocument writes it (compact, UTF-8).
void appendJsonString(QByteArray& out, QStringView s)
{
    out += '"';
    // Names and expressions are plain ASCII: written as they are.
    bool plain = true;
    // Control characters, quotes, backslashes and anything beyond ASCII rule out the fast path,
    // which can then copy one byte per character into space sized by s.size().
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() >= 0x80 || c == u'"' || c == u'\\') {
            plain = false;
            break;
        }
    if (plain) {
        const qsizetype at = out.size();
        out.resize(at + s.size());
        char* p = out.data() + at;
        for (const QChar c : s)
            *p++ = char(c.unicode());
        out += '"';
        return;
    }
    for (const char ch : s.toUtf8()) {
        // Without the unsigned cast, UTF-8 bytes from 0x80 up could be negative and be taken for
        // control characters below; as it is they pass through unchanged.
        const auto c = uchar(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void appendNumber(QByteArray& out, int n)
{
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room and
    // its error code needs no check.
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr - buf);
}

template <size_t N> const char* cNameOf(const Named (&names)[N], int value)
{
    for (const Named& n : names)
        if (n.value == value)
            return n.name;
    return "";
}

} // namespace

QByteArray TableDef::toJson() const
{
    // Written directly (a table of a client database has up to a few hundred
    // fields, and creation writes 150 of them); keys in QJsonObject's order.
    QByteArray out;
    // Only an estimate to save reallocations; longer names or defaults still grow the buffer.
    out.reserve(64 + 72 * fields.size() + 48 * tags.size());
    out += "{\"fields\":[";
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        out += i ? ",{" : "{";
        // Zero decimals are left out, and fromJson gets the 0 back because toInt() on a missing
        // key yields it.
        if (f.decimals != 0) {
            out += "\"decimals\":";
            appendNumber(out, f.decimals);
            out += ',';
        }
        if (!f.defaultValue.isNull()) {
            out += "\"default\":";
            // defaultToJson returns a JSON bool for a logical, and toString() on that would be
            // empty, so true and false are written here, unquoted as defaultFromJson expects.
            if (f.defaultValue.isLogical())
                out += f.defaultValue.toBool() ? "true" : "false";
            else
                appendJsonString(out, defaultToJson(f).toString());
            out += ',';
        }
        out += "\"name\":";
        appendJsonString(out, f.name);
        out += ",\"type\":\"";
        out += cNameOf(kTypeNames, int(f.type));
        out += "\",\"width\":";
        appendNumber(out, f.width);
        out += '}';
    }
    out += "],\"kind\":\"";
    out += cNameOf(kKindNames, int(kind));
    out += "\",\"name\":";
    appendJsonString(out, name);
    out += ",\"tags\":[";
    for (qsizetype i = 0; i < tags.size(); ++i) {
        out += i ? ",{\"expression\":" : "{\"expression\":";
        appendJsonString(out, tags[i].expression);
        out += ",\"name\":";
        appendJsonString(out, tags[i].name);
        out += '}';
    }
    out += "]}";
    return out;
}

// Returns toJson() through a cache keyed by the definition's address. The result is a value of its
// own, so clearing the cache later does not affect it.
QByteArray recordOf(const TableDef& def)
{
    struct Known
    {
        TableDef def;
        QByteArray json;
    };
    static QMutex mutex;
    static QHash<const TableDef*, Known> known;
    {
        const QMutexLocker lock(&mutex);
        const auto it = known.constFind(&def);
        // An address alone proves nothing: the definition may have been changed, or another may
        // now live there. The stored copy must still be equal, otherwise the record is built anew
        // and replaces the entry.
        if (it != known.constEnd() && it->def == def)
            return it->json;
    }
    // Built without holding the mutex, so other threads are not kept waiting. Two threads may both
    // build the same record; the later insert just replaces the earlier one.
    QByteArray json = def.toJson();
    const QMutexLocker lock(&mutex);
    // Emptied before the insert, so the map never holds more than 4096 entries.
    if (known.size() >= 4096)
        known.clear(); // definitions that come and go: start again rather than grow
    known.insert(&def, Known{def, json});
    return json;
}

// Sends each default through its JSON form and back, the conversions a written record undergoes,
// so a number given as default to a text field comes back as text. Throws Error(Corrupt) when the
// default does not suit the field's type, such as a logical on a text field.
TableDef TableDef::asStored() const
{
    TableDef def = *this;
    for (FieldDef& f : def.fields)
        if (!f.defaultValue.isNull())
            f.defaultValue = defaultFromJson(f, defaultToJson(f));
    return def;
}

// Missing names and unknown kinds or types throw Error(Corrupt). Other gaps are tolerated: absent
// "fields" or "tags" read as empty lists, an absent width as 0. Widths, duplicates and tag
// expressions are not examined.
TableDef TableDef::fromJson(const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (doc.isNull() || !doc.isObject())
        corrupt(err.errorString());
    const QJsonObject root = doc.object();
    TableDef def;
    def.name = root.value("name").toString();
    if (def.name.isEmpty())
        corrupt(QStringLiteral("no name"));
    const auto kind = valueOf(kKindNames, root.value("kind").toString());
    if (!kind)
        corrupt(QStringLiteral("kind of %1").arg(def.name));
    def.kind = TableKind(*kind);
    for (const QJsonValue& fv : root.value("fields").toArray()) {
        const QJsonObject o = fv.toObject();
        FieldDef f;
        f.name = o.value("name").toString();
        const auto type = valueOf(kTypeNames, o.value("type").toString());
        if (f.name.isEmpty() || !type)
            corrupt(QStringLiteral("a field of %1").arg(def.name));
        f.type = FieldType(*type);
        f.width = o.value("width").toInt();
        f.decimals = o.value("decimals").toInt();
        // f.type has to be set by this point, because defaultFromJson picks its conversion by it.
        if (o.contains("default"))
            f.defaultValue = defaultFromJson(f, o.value("default"));
        def.fields.push_back(std::move(f));
    }
    for (const QJsonValue& tv : root.value("tags").toArray()) {
        const QJsonObject o = tv.toObject();
        TagDef t{o.value("name").toString(), o.value("expression").toString()};
        if (t.name.isEmpty())
            corrupt(QStringLiteral("a tag of %1").arg(def.name));
        def.tags.push_back(std::move(t));
    }
    return def;
}

// Throws Error(Invalid) at the first fault found. Fields come before tags, so expressions are
// compiled against field names already known to be valid and distinct.
void TableDef::validate() const
{
    if (!isValidName(name))
        invalid(*this, QStringLiteral("bad table name"));
    QSet<QString> seen;
    for (const FieldDef& f : fields) {
        if (!isValidName(f.name))
            invalid(*this, QStringLiteral("bad field name \"%1\"").arg(f.name));
        // Compared in lower case because lookups ignore case: with both "Code" and "CODE" present,
        // the second could never be found by name.
        if (seen.contains(f.name.toLower()))
            invalid(*this, QStringLiteral("field %1 twice").arg(f.name));
        seen.insert(f.name.toLower());
        switch (f.type) {
        case FieldType::Text:
            if (f.width < 1 || f.width > kMaxTextWidth)
                invalid(*this, QStringLiteral("width of %1").arg(f.name));
            break;
        case FieldType::Number:
            if (f.width < 1 || f.width > kMaxNumberWidth || f.decimals < 0 ||
                f.decimals > Decimal::kScaleDigits)
                invalid(*this, QStringLiteral("width of %1").arg(f.name));
            break;
        default:
            break;
        }
    }
    // Fields and tags are checked for duplicates separately, so a tag may share its name with a
    // field.
    seen.clear();
    for (const TagDef& t : tags) {
        if (!isValidName(t.name))
            invalid(*this, QStringLiteral("bad tag name \"%1\"").arg(t.name));
        if (seen.contains(t.name.toLower()))
            invalid(*this, QStringLiteral("tag %1 twice").arg(t.name));
        seen.insert(t.name.toLower());
        // Compiled only for the exception a bad expression raises; the result is dropped.
        KeyExpr::compile(*this, t.expression);
    }
}

void Schema::add(TableDef def)
{
    // Both checks come before the push, so a refused table leaves the schema as it was.
    def.validate();
    if (find(def.name))
        throw Error(Error::Kind::Invalid, QStringLiteral("table %1 declared twice").arg(def.name));
    m_tables.push_back(std::move(def));
}

// Gives the stored entry itself, not a copy, or null when no table has that name.
const TableDef* Schema::find(const QString& name) const
{
    for (const TableDef& t : m_tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

} // namespace tbl
