/*
 * Turns table definitions, values and rows into SQLite statements and back, and keeps what is
 * needed to do that quickly. A value goes through storedForm() before bindValue() or RowBinder
 * writes it, and readColumn() brings it back by the type of its field. Database::Impl::prepare()
 * hands out a Statement from a pool keyed by its SQL text, and releasing the Statement puts it
 * back there. Table records are parsed on first use by parsed(), which draws on a map shared by
 * the whole process, and the cache of one database is renewed when SQLite's schema version moves.
 * Creation, restructuring and key repair are built on these parts, and rebuild() runs its steps
 * inside one transaction.
 */
#include "engine.h"

#include "lockfile.h"
#include "workarea_impl.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QMutex>
#include <QSet>
#include <QStringEncoder>
#include <QtDebug>
#include <algorithm>
#include <thread>

namespace tbl {

// ---------------------------------------------------------------- helpers

void throwSqlite(sqlite3* db, int rc, const QString& context)
{
    // The handle's own message names the table or column at fault; without a handle only the
    // general text of the code can be given.
    const QString msg = QStringLiteral("%1: %2").arg(
        context, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    // The low byte is the primary code, so extended codes fall in with their family: 517
    // (SQLITE_BUSY_SNAPSHOT) & 0xff is 5, SQLITE_BUSY, and is thrown as InUse.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw Error(Error::Kind::InUse, msg);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw Error(Error::Kind::Corrupt, msg);
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
    case SQLITE_AUTH:
    case SQLITE_TOOBIG:
        throw Error(Error::Kind::Invalid, msg);
    case SQLITE_CANTOPEN:
        throw Error(Error::Kind::NotFound, msg);
    default:
        throw Error(Error::Kind::Io, msg);
    }
}

// A quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
QString quoted(const QString& identifier)
{
    QString s = identifier;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// Lower-cased, so the spelling of a tag makes no difference: Name and NAME both give _k_name.
QString keyColumn(const QString& tag)
{
    return QStringLiteral("_k_") + tag.toLower();
}

// SQLite keeps the index names of a file in one namespace, so the table is part of the name: tag
// Name of table Cust gives _i_cust$name.
QString indexName(const QString& table, const QString& tag)
{
    return QStringLiteral("_i_%1$%2").arg(table.toLower(), tag.toLower());
}

// The result is the quoted name, the type, NOT NULL and the default. makeTableInfo() cuts the type
// out as the second blank-separated word and storageProblems() compares it with what SQLite
// reports, so no blank may get into the type; the width and decimals of a number follow it
// directly, as in (8,2).
QString columnDeclaration(const FieldDef& f)
{
    // The SQL default is the field's initial value, so rows inserted by plain
    // SQL start as appendBlank() would start them.
    const Value init = storedForm(f, f.initialValue(), false);
    QString out = quoted(f.name.toLower());
    out.reserve(out.size() + 48);
    // Writes an SQL string literal with inner apostrophes doubled: O'Neil becomes 'O''Neil'.
    const auto literal = [&out](const QString& s) {
        out += u'\'';
        for (const QChar c : s) {
            if (c == u'\'')
                out += u'\'';
            out += c;
        }
        out += u'\'';
    };
    const auto declared = [&out](const char* decl) {
        out += u' ';
        out += QLatin1String(decl);
    };
    switch (f.type) {
    case FieldType::Text:
        out += QLatin1String(" TEXT NOT NULL DEFAULT ");
        literal(init.toString());
        break;
    case FieldType::Memo:
        declared(kMemoDecl);
        out += QLatin1String(" NOT NULL DEFAULT ");
        literal(init.toString());
        break;
    case FieldType::Number:
        declared(kNumberDecl);
        out += u'(';
        out += QString::number(f.width);
        out += u',';
        out += QString::number(f.decimals);
        out += QLatin1String(") NOT NULL DEFAULT ");
        // Number columns hold the scaled integer, so the default does too: an initial value of 2.5
        // is written as 25000.
        out += QString::number(init.toDecimal().raw());
        break;
    case FieldType::Date:
        declared(kDateDecl);
        out += QLatin1String(" NOT NULL DEFAULT ");
        literal(init.toString());
        break;
    case FieldType::Logical:
        declared(kLogicalDecl);
        out += QLatin1String(" NOT NULL DEFAULT ");
        out += init.toBool() ? u'1' : u'0';
        break;
    }
    return out;
}

namespace {

[[noreturn]] void typeMismatch(const FieldDef& f, const char* expected)
{
    throw Error(Error::Kind::Invalid,
                QStringLiteral("field %1 takes %2").arg(f.name, QLatin1String(expected)));
}

// The width counts UTF-16 units, and zero or less means no limit. Trailing blanks go after the
// cut, so the result can be shorter than the width.
QString cutText(const QString& s, int width)
{
    QString t = s;
    if (width > 0 && t.size() > width) {
        qsizetype n = width;
        // With width 3 and the units a, b, high, low, the cut would fall after the high surrogate;
        // n drops to 2 and the whole character goes.
        if (t[n - 1].isHighSurrogate())
            --n; // never split a character in two
        t.truncate(n);
    }
    return rightTrimmed(t);
}

} // namespace

// The columns are NOT NULL, so an empty value needs a form of its own for each type. An invalid
// QDate stands for the empty date and is stored as empty text.
Value blankOf(const FieldDef& f)
{
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return QString();
    case FieldType::Number:
        return Decimal();
    case FieldType::Date:
        return QDate();
    case FieldType::Logical:
        return false;
    }
    return {};
}

// Brings a value to the form its column holds. With `strict` a value of the wrong type throws
// Invalid, otherwise it is converted; a null value becomes the blank of the field in both cases.
// Numbers are rounded to the field's decimals (1.005 with 2 decimals gives 1.01), but their width
// is not checked here.
Value storedForm(const FieldDef& f, const Value& v, bool strict)
{
    if (v.isNull())
        return blankOf(f);
    switch (f.type) {
    case FieldType::Text:
        if (strict && !v.isText())
            typeMismatch(f, "text");
        return cutText(v.toString(), f.width);
    case FieldType::Memo:
        if (strict && !v.isText())
            typeMismatch(f, "text");
        return v.toString();
    case FieldType::Number:
        if (strict && !v.isNumber())
            typeMismatch(f, "a number");
        return v.toDecimal().rounded(f.decimals);
    case FieldType::Date:
        if (strict && !v.isDate())
            typeMismatch(f, "a date");
        return v.toDate();
    case FieldType::Logical:
        if (strict && !v.isLogical())
            typeMismatch(f, "a logical value");
        return v.toBool();
    }
    return {};
}

// The buffer must have 3 bytes for each UTF-16 unit: a single unit takes up to 3 bytes, a
// surrogate pair 4 bytes for its 2 units. Returns the end of what was written and adds no
// terminating zero.
char* encodeUtf8(char* out, QStringView text)
{
    // Most of the text in a client's tables is ASCII: copied as it is.
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n && p[i] < 0x80; ++i)
        out[i] = char(p[i]);
    if (i == n)
        return out + n;
    // One encoder for each thread saves making it on every call. Stateless matters because of that
    // reuse: half a surrogate pair at the end of one text must not be carried into the next.
    static thread_local QStringEncoder encode(QStringConverter::Utf8,
                                              QStringConverter::Flag::Stateless);
    return encode.appendToBuffer(out + i, text.mid(i));
}

// SQLite takes its own copy on both paths, so the caller may change or drop `text` as soon as this
// returns.
void bindText(sqlite3_stmt* s, int index, QStringView text)
{
    // The file keeps its text as UTF-8: encoded here in one pass (SQLite's own
    // conversion of UTF-16 goes character by character, into a second copy).
    constexpr qsizetype kOnStack = 256;
    if (text.size() <= kOnStack) {
        // Room for the worst case of 3 bytes a unit, 768 bytes in all, so encodeUtf8() needs no
        // check of its own.
        char buf[3 * kOnStack];
        const char* end = encodeUtf8(buf, text);
        sqlite3_bind_text(s, index, buf, int(end - buf), SQLITE_TRANSIENT);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(s, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

namespace {

/// yyyyMMdd of a date the file can hold; false for an empty or out-of-range one.
bool dateDigits(const QDate& d, char* out)
{
    // The limits keep the year within four digits, so the text has exactly eight characters and
    // sorts in date order.
    if (!d.isValid() || d.year() <= 0 || d.year() > 9999)
        return false;
    // 7 March 2024 gives 20240000 + 300 + 7 = 20240307, which the loop writes from the last digit
    // to the first.
    int v = d.year() * 10000 + d.month() * 100 + d.day();
    for (int i = 7; i >= 0; --i, v /= 10)
        out[i] = char('0' + v % 10);
    return true;
}

} // namespace

// Starts a row whose texts will need at most `bytes`. The texts are bound in place, so growing the
// buffer would leave earlier bindings pointing at freed memory: call this before the first bind of
// a row, and only when the statement is done with the previous row.
void RowBinder::begin(size_t bytes)
{
    if (m_buf.size() < bytes)
        m_buf.resize(std::max(bytes, 2 * m_buf.size()));
    m_used = 0;
}

// The most bytes value() can take from the buffer for this field, for summing up before begin().
// Numbers and logicals take none, nor does a value without text of its own, which bindValue()
// handles.
size_t RowBinder::room(const FieldDef& f, const Value& stored)
{
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return stored.textIf() ? 3 * size_t(stored.textIf()->size()) : 0;
    case FieldType::Date:
        return 8;
    default:
        return 0;
    }
}

void RowBinder::text(sqlite3_stmt* s, int index, QStringView t)
{
    if (t.isEmpty()) {
        sqlite3_bind_text(s, index, "", 0, SQLITE_STATIC); // a null pointer would bind NULL
        return;
    }
    // The test uses the worst case because the real length is known only after encoding.
    if (m_used + 3 * size_t(t.size()) > m_buf.size()) {
        tbl::bindText(s, index, t); // not counted in begin(): copied by SQLite
        return;
    }
    char* at = m_buf.data() + m_used;
    char* end = encodeUtf8(at, t);
    // Only the bytes really written are used up: ten ASCII letters need 30 free bytes but take 10.
    m_used = size_t(end - m_buf.data());
    // SQLite keeps just the pointer, so the bytes must stay as they are until the statement has
    // run.
    sqlite3_bind_text(s, index, at, int(end - at), SQLITE_STATIC);
}

// Texts and dates go into the row buffer without a copy by SQLite. What does not fit there, and
// the other types, falls through to bindValue().
void RowBinder::value(sqlite3_stmt* s, int index, const FieldDef& f, const Value& stored)
{
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (const QString* t = stored.textIf()) {
            text(s, index, *t);
            return;
        }
        break;
    case FieldType::Date:
        // A date that was not counted in begin() may find fewer than 8 bytes left; bindValue()
        // then lets SQLite copy it.
        if (m_used + 8 <= m_buf.size()) {
            char* at = m_buf.data() + m_used;
            if (dateDigits(stored.toDate(), at)) {
                m_used += 8;
                sqlite3_bind_text(s, index, at, 8, SQLITE_STATIC);
            } else {
                sqlite3_bind_text(s, index, "", 0, SQLITE_STATIC);
            }
            return;
        }
        break;
    default:
        break;
    }
    bindValue(s, index, f, stored);
}

// Expects a value already in its stored form. Whatever is bound here is copied by SQLite or is a
// constant, so `stored` need not outlive the call. A date that dateDigits() refuses is written as
// empty text, not as NULL.
void bindValue(sqlite3_stmt* s, int index, const FieldDef& f, const Value& stored)
{
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (const QString* t = stored.textIf())
            bindText(s, index, *t);
        else
            bindText(s, index, stored.toString());
        return;
    case FieldType::Number:
        sqlite3_bind_int64(s, index, stored.toDecimal().raw());
        return;
    case FieldType::Date: {
        char buf[8];
        if (dateDigits(stored.toDate(), buf))
            sqlite3_bind_text(s, index, buf, 8, SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(s, index, "", 0, SQLITE_STATIC);
        return;
    }
    case FieldType::Logical:
        sqlite3_bind_int(s, index, stored.toBool() ? 1 : 0);
        return;
    }
}

// For parameters with no field to go by: the type of the value itself decides. Unlike bindValue(),
// a null value is bound as NULL.
void bindParameter(sqlite3_stmt* s, int index, const Value& v)
{
    if (v.isNull()) {
        sqlite3_bind_null(s, index);
    } else if (v.isText()) {
        bindText(s, index, *v.textIf());
    } else if (v.isNumber()) {
        // Bound scaled, to compare with number columns: 12.5 goes in as 125000. For the same
        // reason a number given here does not match a plain integer such as a row number.
        sqlite3_bind_int64(s, index, v.toDecimal().raw());
    } else if (v.isDate()) {
        const QByteArray t = v.toString().toLatin1();
        sqlite3_bind_text(s, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int(s, index, v.toBool() ? 1 : 0);
    }
}

bool readingAction(int action)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return true;
    default:
        return false;
    }
}

// `tail` is where SQLite stopped after the first statement. Blanks there are accepted, anything
// else is refused, so "SELECT 1; " passes, while a second statement or a trailing comment throws.
void requireOneStatement(const char* tail, const QString& sql)
{
    if (tail && QByteArray(tail).trimmed().size() > 0)
        throw Error(Error::Kind::Invalid, QStringLiteral("one statement at a time: %1").arg(sql));
}

void bindParameters(sqlite3_stmt* s, const QList<Value>& params, const QString& sql)
{
    // SQLite reports the highest parameter number, not how many are written: a statement that uses
    // only ?3 wants three values. A parameter left unbound would silently be NULL, hence the exact
    // match.
    if (sqlite3_bind_parameter_count(s) != params.size())
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("%1 parameters for %2").arg(params.size()).arg(sql.left(80)));
    // SQLite numbers parameters from 1, the list from 0.
    for (qsizetype i = 0; i < params.size(); ++i)
        bindParameter(s, int(i) + 1, params[i]);
}

QByteArray bytesOf(sqlite3_stmt* s, int column)
{
    // The text is asked for before its length, since fetching it may convert the value and change
    // the byte count. The pointer lasts only until the next step, so the bytes are copied.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return QByteArray(p ? p : "", sqlite3_column_bytes(s, column));
}

QString readText(sqlite3_stmt* s, int column)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(s, column)) : QString();
}

// The reverse of bindValue(): the type comes from the field's definition, not from what SQLite
// finds in the column.
Value readColumn(sqlite3_stmt* s, int column, FieldType type)
{
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return readText(s, column);
    case FieldType::Number:
        return Decimal::fromRaw(sqlite3_column_int64(s, column));
    case FieldType::Date: {
        const auto* p = sqlite3_column_text(s, column);
        const int n = sqlite3_column_bytes(s, column);
        // Anything but eight digits reads as an empty date and not as an error; that covers the
        // empty text that stands for no date.
        if (!p || n != 8)
            return QDate();
        int parts[3] = {0, 0, 0};
        const int len[3] = {4, 2, 2};
        int pos = 0;
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < len[k]; ++i, ++pos) {
                if (p[pos] < '0' || p[pos] > '9')
                    return QDate();
                parts[k] = parts[k] * 10 + (p[pos] - '0');
            }
        // "20240307" arrives here as 2024, 3, 7. An impossible day such as 20240230 gives an
        // invalid QDate, which again means empty.
        return QDate(parts[0], parts[1], parts[2]);
    }
    case FieldType::Logical:
        return sqlite3_column_int64(s, column) != 0;
    }
    return {};
}

// Values are kept as text under the lower-case field name, so the order of the fields may change
// before decodeRow() reads them. A row shorter than the definition yields only the fields it has.
QByteArray encodeRow(const TableDef& def, const std::vector<Value>& stored)
{
    QJsonObject o;
    for (size_t i = 0; i < size_t(def.fields.size()) && i < stored.size(); ++i)
        o.insert(def.fields[qsizetype(i)].name.toLower(), stored[i].toString());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::vector<Value> decodeRow(const TableInfo& t, const QByteArray& data)
{
    const QJsonObject o = QJsonDocument::fromJson(data).object();
    // Fields absent from the data keep their initial value, and names in the data that the table
    // does not have are ignored. Data that is not a JSON object therefore gives the initial row.
    std::vector<Value> row = t.initialRow;
    for (qsizetype i = 0; i < t.def->fields.size(); ++i) {
        const FieldDef& f = t.def->fields[i];
        const auto it = o.constFind(f.name.toLower());
        if (it != o.constEnd())
            row[size_t(i)] = storedForm(f, Value(it->toString()), false);
    }
    return row;
}

// ---------------------------------------------------------------- Statement

Statement& Statement::operator=(Statement&& o) noexcept
{
    // Assigning to itself would otherwise release the statement first and then take over nothing.
    if (this != &o) {
        release();
        // The source is left without an owner or a statement, so the same sqlite3_stmt is not
        // given back twice.
        m_owner = std::exchange(o.m_owner, nullptr);
        m_sql = std::move(o.m_sql);
        m_stmt = std::exchange(o.m_stmt, nullptr);
    }
    return *this;
}

// The statement goes back to its pool and is not finalized. Both pointers are cleared, so a second
// call does nothing.
void Statement::release()
{
    if (m_stmt && m_owner)
        m_owner->giveBack(m_sql, m_stmt);
    m_stmt = nullptr;
    m_owner = nullptr;
}

void Statement::bindText(int i, const QString& s)
{
    tbl::bindText(m_stmt, i, s);
}

// Called with the result of a step that gave no row: false at the normal end, an exception for
// anything else.
bool Statement::stepEnded(int rc)
{
    if (rc == SQLITE_DONE)
        return false;
    sqlite3* db = sqlite3_db_handle(m_stmt);
    // Reset before the throw, so a failed statement does not keep its read or write open. The
    // reset reports the error of the step again, so the handle's message still fits.
    sqlite3_reset(m_stmt);
    throwSqlite(db, rc, m_sql.left(80));
}

// Makes the statement ready to run again but keeps its bindings, unlike giveBack(): a loop has to
// bind anew each value that changes.
void Statement::reset()
{
    sqlite3_reset(m_stmt);
}

// ---------------------------------------------------------------- TableInfo

int TableInfo::tagIndex(const QString& tag) const
{
    for (qsizetype i = 0; i < def->tags.size(); ++i)
        if (def->tags[i].name.compare(tag, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The keys come in the order of def->tags, since makeTableInfo() compiles them in that order. The
// parameters of the INSERT count on it.
std::vector<QString> TableInfo::keysOf(const std::vector<Value>& row) const
{
    std::vector<QString> out;
    out.reserve(keys.size());
    for (const KeyExpr& k : keys)
        out.push_back(k.key(row));
    return out;
}

// Prepares what depends on the definition alone. Reading has the row number in column 0 and field
// i in column i + 1; inserting adds the keys after the fields. With 3 fields and 2 tags the row
// number is ?1, the fields ?2 to ?4 and the keys ?5 and ?6. Code that binds or reads by position
// relies on this order.
std::shared_ptr<TableInfo> makeTableInfo(const TableDef& def, quint64 generation)
{
    auto t = std::make_shared<TableInfo>();
    t->def = std::make_shared<const TableDef>(def);
    t->generation = generation;
    t->q = quoted(def.name.toLower());
    QStringList cols{kRowColumn};
    QStringList insertCols{kRowColumn};
    for (qsizetype i = 0; i < def.fields.size(); ++i) {
        const FieldDef& f = def.fields[i];
        // Entered as declared and in lower case, so either spelling is found without conversion.
        t->byName.insert(f.name, int(i));
        t->byName.insert(f.name.toLower(), int(i));
        cols << quoted(f.name.toLower());
        insertCols << quoted(f.name.toLower());
        t->initialRow.push_back(storedForm(f, f.initialValue(), false));
    }
    for (const TagDef& tag : def.tags) {
        t->keys.push_back(KeyExpr::compile(def, tag.expression));
        insertCols << quoted(keyColumn(tag.name));
    }
    t->columns = cols.join(u',');
    t->selectOne = QStringLiteral("SELECT %1 FROM %2 WHERE _r = ?1").arg(t->columns, t->q);
    auto stored = std::make_shared<StoredColumns>();
    stored->table = def.name.toLower().toUtf8();
    for (const FieldDef& f : def.fields)
        stored->fields.emplace_back(f.name.toLower().toUtf8(),
                                    columnDeclaration(f).section(u' ', 1, 1).toUtf8());
    for (const TagDef& tag : def.tags)
        stored->keys.push_back(keyColumn(tag.name).toUtf8());
    t->stored = std::move(stored);
    QStringList marks;
    for (qsizetype i = 0; i < insertCols.size(); ++i)
        marks << QStringLiteral("?%1").arg(i + 1);
    // Kept without the table name, so that rebuild() can use it for its temporary table.
    t->insertTail = QStringLiteral("(%1) VALUES(%2)").arg(insertCols.join(u','), marks.join(u','));
    t->insertSql = QStringLiteral("INSERT INTO ") + t->q + t->insertTail;
    return t;
}

// ---------------------------------------------------------------- Database::Impl

namespace {

/// The tables of schema records, made once in the process: every handle on
/// a file of the same schema (the next opening or creation of a client/year,
/// the next year) takes a copy of what the first one made.
struct Model
{
    // Shared by the handles, so it is not altered once it is in the map: copyFor() and modelOf()
    // copy it before they set anything.
    std::shared_ptr<const TableInfo> info;
    bool validated = false; ///< made from a definition that passed validate()
};

// Guards the map only. Parsing happens outside the lock, so two threads may parse the same record
// at once; the later result replaces the equal earlier one.
QMutex modelMutex;
QHash<QByteArray, Model>& models()
{
    static QHash<QByteArray, Model> m;
    return m;
}

// The definition and the stored column names stay shared with the model. The generation belongs to
// the copy, so one database can renumber its tables without touching another's.
std::shared_ptr<TableInfo> copyFor(const std::shared_ptr<const TableInfo>& model,
                                   quint64 generation)
{
    auto info = std::make_shared<TableInfo>(*model);
    info->generation = generation;
    return info;
}

void keepModel(const QByteArray& json, const Model& m)
{
    const QMutexLocker lock(&modelMutex);
    auto& all = models();
    if (all.size() >= 4096)
        all.clear(); // many schemas: start again rather than grow
    all.insert(json, m);
}

/// The table of a stored record (`json`, read from a file).
std::shared_ptr<TableInfo> infoFor(const QByteArray& json, quint64 generation)
{
    Model m;
    {
        const QMutexLocker lock(&modelMutex);
        m = models().value(json);
    }
    if (!m.info) {
        m.info = makeTableInfo(TableDef::fromJson(json), 0);
        keepModel(json, m);
    }
    return copyFor(m.info, generation);
}

} // namespace

// `json` must be the record of `def`: it is the key, and a validated entry found under it is
// returned without looking at `def`. An entry that infoFor() made from a file is validated here
// the first time and gets its storage columns, which infoFor() leaves unset.
std::shared_ptr<const TableInfo> modelOf(const TableDef& def, const QByteArray& json)
{
    Model m;
    {
        const QMutexLocker lock(&modelMutex);
        m = models().value(json);
    }
    if (m.validated)
        return m.info; // the same record: the same definition, already checked
    // Outside the try below, so a bad definition from the caller keeps its own kind of error; only
    // a failure to read it back is called Corrupt.
    def.validate();
    std::shared_ptr<TableInfo> made;
    if (m.info) {
        made = std::make_shared<TableInfo>(*m.info);
    } else {
        // As a reload would read it back.
        try {
            made = makeTableInfo(def.asStored(), 0);
        } catch (const Error& err) {
            throw Error(Error::Kind::Corrupt, err.message());
        }
    }
    made->storage = storageColumns(def);
    m.info = std::move(made);
    m.validated = true;
    keepModel(json, m);
    return m.info;
}

Database::Impl::~Impl()
{
    *m_alive = false;
    // SQLite does not close a connection fully while it has statements, so they go first.
    finalizeAll();
}

// The pool is keyed by the exact SQL text. Several Statements with the same text can be in use at
// once, since one in use is not in the pool and a further sqlite3_stmt is then prepared.
Statement Database::Impl::prepare(const QString& sql)
{
    settle();
    auto it = m_free.find(sql);
    if (it != m_free.end() && !it->empty()) {
        sqlite3_stmt* s = it->back();
        it->pop_back();
        return Statement(this, sql, s);
    }
    sqlite3_stmt* s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // PERSISTENT tells SQLite the statement will be kept for long. The tail is not asked for, so
    // only the first statement in `sql` is prepared.
    const int rc = sqlite3_prepare_v3(handle(), utf8.constData(), int(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK)
        throwSqlite(handle(), rc, sql.left(80));
    // m_all holds each statement once, whether it is in use or in the pool, so that finalizeAll()
    // reaches them all.
    m_all.push_back(s);
    return Statement(this, sql, s);
}

// The reset ends any read still under way, which would otherwise hold its lock. Clearing the
// bindings drops pointers bound with SQLITE_STATIC, whose memory may be gone before the next use.
void Database::Impl::giveBack(const QString& sql, sqlite3_stmt* s)
{
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    m_free[sql].push_back(s);
}

// m_free lists the same pointers as m_all and is only emptied. A Statement still in use would be
// left with a finalized pointer, so none may be out at this point.
void Database::Impl::finalizeAll()
{
    for (sqlite3_stmt* s : m_all)
        sqlite3_finalize(s);
    m_all.clear();
    m_free.clear();
}

void Database::Impl::execSimple(const QString& sql)
{
    settle();
    char* err = nullptr;
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &err);
    // The message is freed before the throw, or it would leak; throwSqlite() takes its text from
    // the handle.
    if (err)
        sqlite3_free(err);
    if (rc != SQLITE_OK)
        throwSqlite(handle(), rc, sql.left(80));
}

void Database::Impl::loadSchema()
{
    // Records that did not change keep their parsed form (a rollback reloads
    // the whole record, but seldom changes more than one table).
    // The first load reads the names alone; a record is read when its table is used.
    auto previous = std::move(m_tables);
    // Entries from an earlier load mean a reload, where the records are needed for comparison.
    const bool records = !previous.isEmpty();
    m_tables.clear();
    m_order.clear();
    m_namesValid = false;
    if (records) {
        Statement s = prepare(QStringLiteral("SELECT name, def FROM _tables ORDER BY seq"));
        while (s.step()) {
            const QString key = s.text(0).toLower();
            SchemaEntry e{bytesOf(s.get(), 1), true, nullptr};
            // A record that was never read has empty JSON here and so does not match; it is parsed
            // when it is next asked for.
            const auto old = previous.constFind(key);
            if (old != previous.constEnd() && old->json == e.json)
                e.info = old->info;
            m_tables.insert(key, std::move(e));
            m_order << key;
        }
    } else {
        // The names from their index, a page or two, rather than from the records, which
        // fill a page each: put in creation order here.
        std::vector<std::pair<qint64, QString>> names;
        Statement s = prepare(QStringLiteral("SELECT seq, name FROM _tables ORDER BY name"));
        while (s.step())
            names.emplace_back(s.int64(0), s.text(1).toLower());
        s.release();
        // The pairs sort by seq, which restores the order of creation that the index on the name
        // does not give.
        std::sort(names.begin(), names.end());
        for (auto& [seq, key] : names) {
            // No record yet: parsed() fetches it on first use.
            m_tables.insert(key, SchemaEntry{});
            m_order << key;
        }
    }
    nextGeneration();
    readSchemaVersion();
    m_schemaLoaded = true;
}

// The parsed entries are stamped in place, so whoever holds one sees the new number. An info
// dropped from the cache keeps its old number and can be told apart by it.
void Database::Impl::nextGeneration()
{
    ++m_generation;
    for (SchemaEntry& e : m_tables)
        if (e.info)
            e.info->generation = m_generation;
}

void Database::Impl::readSchemaVersion()
{
    if (m_db.mode() == OpenMode::Exclusive) {
        // No stored version equals -1, so the first refreshIfChanged() in shared mode reloads.
        m_schemaVersion = -1; // not needed while nobody else can change it: read again once shared
        return;
    }
    Statement v = prepare(QStringLiteral("PRAGMA schema_version"));
    if (v.step())
        m_schemaVersion = int(v.int64(0));
}

// Works in two steps, each done once: fetch the record, then parse it. The reference points into
// the entry in m_tables and lasts only as long as that entry stays in place, so callers copy the
// pointer.
const std::shared_ptr<TableInfo>& Database::Impl::parsed(const QString& key, SchemaEntry& e)
{
    if (!e.info) {
        if (!e.read) {
            Statement s = prepare(QStringLiteral("SELECT def FROM _tables WHERE name = ?1"));
            s.bindText(1, key);
            e.json = s.step() ? bytesOf(s.get(), 0) : QByteArray();
            e.read = true;
        }
        try {
            e.info = infoFor(e.json, m_generation);
        } catch (const Error& err) {
            // The record came from the file, so whatever is wrong with it is reported as damage to
            // the file.
            throw Error(Error::Kind::Corrupt, err.message());
        }
    }
    return e.info;
}

void Database::Impl::refreshIfChanged()
{
    if (m_schemaLoaded) {
        // Held exclusively, nobody else can change the schema.
        if (m_db.mode() == OpenMode::Exclusive)
            return;
        Statement v = prepare(QStringLiteral("PRAGMA schema_version"));
        if (v.step() && int(v.int64(0)) == m_schemaVersion)
            return;
    }
    loadSchema();
}

std::shared_ptr<const TableInfo> Database::Impl::findInfo(const QString& table)
{
    if (!m_schemaLoaded)
        loadSchema();
    // The keys are in lower case; trying the name as given first spares the conversion for callers
    // that already use that spelling.
    auto it = m_tables.find(table);
    if (it == m_tables.end())
        it = m_tables.find(table.toLower());
    if (it == m_tables.end())
        return nullptr;
    return parsed(it.key(), *it);
}

// Needs the names alone, so no record is read or parsed.
bool Database::Impl::hasTable(const QString& table)
{
    if (!m_schemaLoaded)
        loadSchema();
    return m_tables.contains(table.toLower());
}

std::shared_ptr<const TableInfo> Database::Impl::info(const QString& table)
{
    auto t = findInfo(table);
    if (!t)
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("no table %1 in %2").arg(table, m_db.path()));
    return t;
}

// The names as declared stand only in the definitions, so the first call parses every record. The
// list is kept until a load, a written record or a forgotten table marks it invalid.
const QStringList& Database::Impl::tableNames()
{
    if (!m_schemaLoaded)
        loadSchema();
    if (!m_namesValid) {
        m_names.clear();
        for (const QString& key : std::as_const(m_order))
            m_names << parsed(key, m_tables[key])->def->name;
        m_namesValid = true;
    }
    return m_names;
}

void Database::Impl::unregisterArea(WorkArea::Impl* a)
{
    std::erase(m_areas, a);
}

void Database::Impl::releaseLive()
{
    for (WorkArea::Impl* a : m_areas)
        a->releaseLive();
}

void Database::Impl::postRelease()
{
    // Without an application object there is no event loop to run the call, so nothing is posted.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    m_releasePosted = true;
    std::weak_ptr<bool> alive = m_alive;
    QMetaObject::invokeMethod(
        app,
        [this, alive] {
            // This runs later from the event loop, when the Impl may be gone, so the weak pointer
            // is asked before any member is touched.
            if (alive.expired())
                return;
            m_releasePosted = false;
            releaseLive();
        },
        Qt::QueuedConnection);
}

// SQLite calls this while a lock is taken, with `count` starting at 0 for each wait. Returning 1
// tries again; returning 0 gives up, and the statement then fails with SQLITE_BUSY, which
// throwSqlite() reports as InUse.
int Database::Impl::busyHandler(void* self, int count)
{
    auto* impl = static_cast<Impl*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) {
        impl->m_busySince = now;
        // The lock may be held by another handle of this process on the same file. Sleeping in
        // this thread would not free it, so those handles are asked to let go first.
        for (const auto& w : liveDatabases()) {
            const auto other = w.lock();
            if (other && &other->impl() != impl && other->impl().file == impl->file)
                other->impl().releaseLive();
        }
        return 1; // try again at once
    }
    if (now - impl->m_busySince >= engineSettings().lockRetry)
        return 0;
    // Short waits first, for locks that are soon gone: 2 ms for the calls 1 to 9, about 18 ms
    // together, then 10 ms each until lockRetry has passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(count < 10 ? 2 : 10));
    return 1;
}

QString Database::Impl::meta(const QString& key) const
{
    Statement s =
        const_cast<Impl*>(this)->prepare(QStringLiteral("SELECT value FROM _meta WHERE key = ?1"));
    s.bindText(1, key);
    return s.step() ? s.text(0) : QString();
}

void Database::Impl::setMeta(const QString& key, const QString& value)
{
    Statement s =
        prepare(QStringLiteral("INSERT OR REPLACE INTO _meta(key, value) VALUES(?1, ?2)"));
    s.bindText(1, key);
    s.bindText(2, value);
    s.run();
    m_db.noteChange();
}

// The highest row number ever taken, not the number of rows: with rows 1 to 10 and row 10 deleted,
// it is still 10.
qint64 Database::Impl::reccount(const TableInfo& t)
{
    // Each part has its own ifnull because SQLite's max() with several arguments is NULL as soon
    // as one of them is, as with an empty table.
    Statement s =
        prepare(QStringLiteral("SELECT max(ifnull((SELECT max(_r) FROM %1), 0),"
                               " ifnull((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0),"
                               " ifnull((SELECT max(recno) FROM _deleted WHERE tbl = ?1), 0))")
                    .arg(t.q));
    s.bindText(1, t.def->name.toLower());
    return s.step() ? s.int64(0) : 0;
}

// Returns one line for each difference between the definition and the real columns, and an empty
// list when they agree. `missing` may be null; it is set when the table itself is absent.
QStringList Database::Impl::storageProblems(const TableInfo& t, bool* missing)
{
    // Asked of SQLite's own parse of the schema, which every statement on the file has
    // loaded already, so the check costs the columns of the table it is asked for and
    // nothing else. Column by column, with no statement: a wide table's whole-row read costs
    // several times more to prepare, and its first reads of a few fields do without one.
    const QString& name = t.def->name;
    const StoredColumns& stored = *t.stored;
    sqlite3* h = m_db.handle();
    if (missing)
        *missing = false;
    // True when there is such a column (with no column: such a table); a schema SQLite
    // cannot read is thrown on, as a statement on it would be.
    const auto declared = [&](const char* column, const char** type) {
        const int rc = sqlite3_table_column_metadata(h, "main", stored.table.constData(), column,
                                                     type, nullptr, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return true;
        if (rc != SQLITE_ERROR)
            throwSqlite(h, rc, QStringLiteral("the columns of %1").arg(name));
        return false;
    };
    QStringList problems;
    // Asked at the first difference alone: a missing table is the one thing said of it.
    const auto tableMissing = [&] {
        if (!problems.isEmpty() || declared(nullptr, nullptr))
            return false;
        if (missing)
            *missing = true;
        return true;
    };
    for (qsizetype i = 0; i < t.def->fields.size(); ++i) {
        const auto& [column, expected] = stored.fields[size_t(i)];
        const char* type = nullptr;
        const bool there = declared(column.constData(), &type);
        // Types compare without regard to case. A column declared with no type gives a null
        // pointer, which counts as empty text.
        if (there && qstricmp(type ? type : "", expected.constData()) == 0)
            continue;
        if (tableMissing())
            return {QStringLiteral("table %1 is missing").arg(name)};
        if (!there)
            problems
                << QStringLiteral("table %1: field %2 is missing").arg(name, t.def->fields[i].name);
        else
            problems << QStringLiteral("table %1: field %2 is %3, not %4")
                            .arg(name, t.def->fields[i].name, QString::fromUtf8(type),
                                 QString::fromUtf8(expected));
    }
    // Key columns are checked for presence only, not for their type.
    for (qsizetype i = 0; i < t.def->tags.size(); ++i) {
        if (declared(stored.keys[size_t(i)].constData(), nullptr))
            continue;
        if (tableMissing())
            return {QStringLiteral("table %1 is missing").arg(name)};
        problems << QStringLiteral("table %1: the key column of tag %2 is missing")
                        .arg(name, t.def->tags[i].name);
    }
    return problems;
}

// Throws Corrupt when the columns do not match the definition. An unknown table passes, since
// reporting it is left to whoever opens it. A good result is noted in the cache entry, so later
// calls cost one lookup.
void Database::Impl::requireSoundStorage(const QString& table)
{
    if (tablesAsMade)
        return;
    if (!m_schemaLoaded)
        loadSchema();
    auto it = m_tables.find(table.toLower());
    if (it == m_tables.end())
        return;
    if (it->soundStorage)
        return;
    // A copy of the pointer, so the info lives on even if the entry is replaced meanwhile.
    const auto t = parsed(it.key(), *it);
    const QStringList problems = storageProblems(*t);
    if (!problems.isEmpty())
        throw Error(Error::Kind::Corrupt,
                    QStringLiteral("%1 is damaged: %2").arg(m_db.path(), problems.join(u"; ")),
                    t->def->name);
    it = m_tables.find(table.toLower()); // parsing may have loaded the record anew
    if (it != m_tables.end())
        it->soundStorage = true;
}

// Searches the text for known table names and does not parse the SQL. A name that occurs only in a
// string or as a column is checked too, which costs time but misses no table written by its name.
void Database::Impl::requireSoundTablesOf(const QString& sql)
{
    if (!m_schemaLoaded)
        loadSchema();
    const QString text = sql.toLower();
    // A copy, because a check may load the schema again and change m_order during the loop.
    const QStringList names = m_order;
    for (const QString& name : names) {
        for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
            const auto word = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
            const qsizetype end = at + name.size();
            // Only whole words count: for the table cust, "from cust" matches and "from customer"
            // does not, and the search goes on one character further.
            if ((at == 0 || !word(text[at - 1])) && (end == text.size() || !word(text[end]))) {
                requireSoundStorage(name);
                break;
            }
        }
    }
}

QString storageColumns(const TableDef& def)
{
    // AUTOINCREMENT keeps SQLite from giving the number of a deleted row to a new one; reccount()
    // and rebuild() work with the counter it keeps in sqlite_sequence.
    QString cols = QStringLiteral("_r INTEGER PRIMARY KEY AUTOINCREMENT");
    for (const FieldDef& f : def.fields) {
        cols += u',';
        cols += columnDeclaration(f);
    }
    for (const TagDef& t : def.tags) {
        cols += u',';
        cols += quoted(keyColumn(t.name));
        // Unlike a field, a key column starts empty: a row inserted by plain SQL without its keys
        // needs them computed afterwards.
        cols += QLatin1String(" TEXT NOT NULL DEFAULT ''");
    }
    return cols;
}

void Database::Impl::createStorage(const TableDef& def, const QString& sqlName)
{
    createStorage(storageColumns(def), sqlName);
}

void Database::Impl::createStorage(const QString& columns, const QString& sqlName)
{
    execSimple(QStringLiteral("CREATE TABLE ") + quoted(sqlName.toLower()) + QStringLiteral(" (") +
               columns + u')');
}

namespace {

void createIndexes(Database::Impl& impl, const TableDef& def)
{
    for (const TagDef& t : def.tags)
        impl.execSimple(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2(%3)")
                            .arg(quoted(indexName(def.name, t.name)), quoted(def.name.toLower()),
                                 quoted(keyColumn(t.name))));
}

} // namespace

void Database::Impl::writeSchemaRecord(const TableDef& def)
{
    const QByteArray json = def.toJson();
    // modelOf() validates, and it runs before anything is written, so a bad definition leaves the
    // file and the cache as they were.
    writeSchemaRecord(def, json, modelOf(def, json));
}

// `json` must be the record of `def` and `model` must come from that same record, since the cache
// is filled from them without reading the file again.
void Database::Impl::writeSchemaRecord(const TableDef& def, const QByteArray& json,
                                       const std::shared_ptr<const TableInfo>& model)
{
    if (!m_schemaLoaded)
        loadSchema();
    const QString key = def.name.toLower();
    const bool known = m_tables.contains(key);
    const auto bindJson = [&](Statement& st) {
        // Not copied by SQLite: `json` outlives both statements, which end within this function.
        sqlite3_bind_text(st.get(), 2, json.constData(), int(json.size()), SQLITE_STATIC);
    };
    if (known) {
        Statement s =
            prepare(QStringLiteral("UPDATE _tables SET name = ?1, def = ?2 WHERE name = ?1"));
        s.bindText(1, key);
        bindJson(s);
        s.run();
    }
    // A table known to the cache may still have no record in the file; the UPDATE then changes no
    // row and the record is inserted. The count is looked at only when the UPDATE has just run.
    if (!known || sqlite3_changes(handle()) == 0) {
        Statement i = prepare(QStringLiteral("INSERT INTO _tables(name, def) VALUES(?1, ?2)"));
        i.bindText(1, key);
        bindJson(i);
        i.run();
    }
    // The cache takes the definition as a reload would read it back.
    SchemaEntry e{json, true, copyFor(model, m_generation)};
    if (!known)
        m_order << key;
    m_tables.insert(key, std::move(e));
    m_namesValid = false;
    nextGeneration();
    readSchemaVersion();
}

// Takes the table out of the cache alone; the table and its record in the file are left to the
// caller.
void Database::Impl::forgetTable(const QString& table)
{
    if (!m_schemaLoaded)
        loadSchema();
    const QString key = table.toLower();
    m_tables.remove(key);
    m_order.removeAll(key);
    m_namesValid = false;
    nextGeneration();
    readSchemaVersion();
}

// Works out the keys of every row anew and writes the rows where at least one differs. The stored
// fields are taken as they are.
void Database::Impl::recomputeKeys(const TableInfo& t)
{
    if (t.keys.empty())
        return;
    // Only the fields the keys read come in, beside the stored keys: a key
    // that is already right is not written again.
    std::vector<int> used;
    for (const KeyExpr& k : t.keys)
        used.insert(used.end(), k.fieldsUsed().begin(), k.fieldsUsed().end());
    // Fields used by several keys are read once: keys that use the fields 2, 0 and 2 leave 0, 2.
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    QStringList cols{kRowColumn};
    for (int f : used)
        cols << quoted(t.def->fields[f].name.toLower());
    QStringList sets;
    for (qsizetype i = 0; i < t.def->tags.size(); ++i) {
        cols << quoted(keyColumn(t.def->tags[i].name));
        sets << QStringLiteral("%1 = ?%2").arg(quoted(keyColumn(t.def->tags[i].name))).arg(i + 1);
    }
    const QString updateSql = QStringLiteral("UPDATE %1 SET %2 WHERE _r = ?%3")
                                  .arg(t.q, sets.join(u','))
                                  .arg(t.def->tags.size() + 1);
    Statement read = prepare(QStringLiteral("SELECT %1 FROM %2").arg(cols.join(u','), t.q));
    // Fields that no key reads keep their initial value in every row; this does not affect the
    // result.
    std::vector<Value> row = t.initialRow;
    Statement upd = prepare(updateSql);
    // Column 0 is the row number and the fields follow, so with two fields in use the stored keys
    // start at column 3.
    const int keyColumn0 = int(used.size()) + 1;
    std::vector<QString> keys(t.keys.size());
    while (read.step()) {
        for (size_t j = 0; j < used.size(); ++j)
            row[size_t(used[j])] = readColumn(read.get(), int(j) + 1, t.def->fields[used[j]].type);
        bool same = true;
        for (size_t k = 0; k < keys.size(); ++k) {
            // The keys go on being computed after the first difference, because the UPDATE sets
            // all of them; only the comparison is dropped.
            keys[k] = t.keys[k].key(row);
            if (same) {
                // Compared with the stored UTF-8 as it stands: most keys are right.
                const int c = keyColumn0 + int(k);
                const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), c));
                same = QAnyStringView::equal(
                    keys[k], QUtf8StringView(p, p ? sqlite3_column_bytes(read.get(), c) : 0));
            }
        }
        if (same)
            continue;
        for (size_t k = 0; k < keys.size(); ++k)
            upd.bindText(int(k) + 1, keys[k]);
        upd.bindInt64(int(keys.size()) + 1, read.int64(0));
        upd.run();
        upd.reset();
    }
    m_db.noteChange();
}

// Fills a new table from the old one, drops the old one and takes over its name. The steps depend
// on their order, and nothing is final until the commit at the end.
void Database::Impl::rebuild(const TableDef& newDef)
{
    newDef.validate();
    const auto old = info(newDef.name);
    // SQLite refuses to drop a table that a statement is still reading, so the work areas let go
    // of theirs first.
    releaseLive();
    Transaction tx(m_db);
    const QString temp = QStringLiteral("_new_") + newDef.name.toLower();
    execSimple(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(temp)));
    createStorage(newDef, temp);
    const auto target = makeTableInfo(newDef, 0);

    // Where each new field comes from in the old table (-1: a new field, or one whose column
    // a damaged table lacks: it starts with its initial value).
    QSet<QString> stored;
    {
        Statement s = prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        s.bindText(1, newDef.name.toLower());
        while (s.step())
            stored.insert(s.text(0).toLower());
    }
    std::vector<int> from;
    for (const FieldDef& f : newDef.fields) {
        const int i = old->fieldIndex(f.name);
        // With old fields a, b, c and new fields c, d, a this gives 2, -1, 0; the old value is
        // then read from column from[i] + 1.
        from.push_back(i >= 0 && stored.contains(old->def->fields[i].name.toLower()) ? i : -1);
    }
    QStringList readColumns{kRowColumn};
    for (const FieldDef& f : old->def->fields)
        readColumns << (stored.contains(f.name.toLower()) ? quoted(f.name.toLower())
                                                          : QStringLiteral("NULL"));
    const QString insertSql = QStringLiteral("INSERT INTO ") + quoted(temp) + target->insertTail;
    {
        // Both statements end with this block; the old table could not be dropped while `read` is
        // open.
        Statement read =
            prepare(QStringLiteral("SELECT %1 FROM %2").arg(readColumns.join(u','), old->q));
        Statement ins = prepare(insertSql);
        std::vector<Value> row;
        while (read.step()) {
            row = target->initialRow;
            for (size_t i = 0; i < from.size(); ++i) {
                if (from[i] < 0)
                    continue;
                const Value v = readColumn(read.get(), from[i] + 1, old->def->fields[from[i]].type);
                // The old value is fitted to the new definition: 12.345 moved to a field with 2
                // decimals becomes 12.35, and a longer text is cut.
                row[i] = storedForm(newDef.fields[qsizetype(i)], v, false);
            }
            // Rows keep their numbers, so whatever refers to them by number still finds them.
            ins.bindInt64(1, read.int64(0));
            for (size_t i = 0; i < row.size(); ++i)
                bindValue(ins.get(), int(i) + 2, newDef.fields[qsizetype(i)], row[i]);
            const auto keys = target->keysOf(row);
            for (size_t k = 0; k < keys.size(); ++k)
                ins.bindText(int(row.size() + k) + 2, keys[k]);
            ins.run();
            ins.reset();
        }
    }
    // Row numbers of deleted rows stay taken.
    const qint64 next = reccount(*old);
    execSimple(QStringLiteral("DROP TABLE %1").arg(old->q));
    execSimple(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(temp), old->q));
    {
        Statement seq =
            prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = ?1 WHERE name = ?2"));
        seq.bindInt64(1, next);
        seq.bindText(2, newDef.name.toLower());
        seq.run();
        // With no row copied there may be no entry to update. If the old table was empty but had
        // used the numbers up to 7, an entry with 7 is added and the next row gets 8.
        if (sqlite3_changes(handle()) == 0 && next > 0) {
            Statement ins =
                prepare(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES(?2, ?1)"));
            ins.bindInt64(1, next);
            ins.bindText(2, newDef.name.toLower());
            ins.run();
        }
    }
    // Only now, after the old table and its indexes are gone: the names are the same, so IF NOT
    // EXISTS would have found the old indexes and made none for the new table.
    createIndexes(*this, newDef);
    writeSchemaRecord(newDef);
    tx.commit();
    m_db.noteChange();
}

void createTagIndexes(Database::Impl& impl, const TableDef& def)
{
    createIndexes(impl, def);
}

// Makes sure nobody else has the table open. Returns a lock that the caller must hold during the
// work, or null when an exclusive open of this database already gives that; throws InUse
// otherwise.
std::unique_ptr<LockFile> Database::Impl::lockForRestructure(const QString& table)
{
    bool own = false;
    for (TableHandle* h : m_handles)
        if (h->table().compare(table, Qt::CaseInsensitive) == 0) {
            // An open shared handle of our own is refused as well, before any lock is tried.
            if (h->mode() != OpenMode::Exclusive)
                throw Error(Error::Kind::InUse,
                            QStringLiteral("table %1 is open shared; it cannot be restructured")
                                .arg(table));
            own = true;
        }
    if (own)
        return nullptr; // our exclusive open already keeps everybody else out
    auto lock = std::make_unique<LockFile>(m_db.path());
    // Waits up to lockRetry for others to close the table. The region comes from the table's name,
    // so other tables of the same file are not meant to be held up.
    if (!lock->lock(LockFile::regionOf(table) + LockFile::kOpenOffset, 1, LockFile::Type::Write,
                    engineSettings().lockRetry))
        throw Error(Error::Kind::InUse,
                    QStringLiteral("table %1 of %2 is in use").arg(table, m_db.path()));
    return lock;
}

} // namespace tbl
