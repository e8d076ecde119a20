#pragma once

#include "value.h"

#include <QList>
#include <QString>
#include <optional>

namespace tbl {

struct FieldDef
{
    QString name; ///< lower case, as the system names it
    FieldType type = FieldType::Text;
    int width = 0;      ///< text: characters; number: positions incl. sign and point
    int decimals = 0;   ///< number only
    Value defaultValue; ///< null: blank, zero, false or empty date

    /// The value a new row gets: the default, else the type's blank.
    Value initialValue() const;
};

/// An index tag: a name and the key expression it orders by.
///
/// Key expressions are a small fixed language, compiled by the engine:
///   expr  := term ('+' term)*
///   term  := field | "literal" | upper(expr) | dtos(field) | str(field[,n[,d]])
///          | left(expr,n) | iif(field, expr, expr)
/// A text field stands for its value padded to its width, a number field for
/// str(field, width, decimals) (str(field, n) has no decimals; a value too
/// wide gives asterisks), a date for dtos() ("20231231", blanks when empty), a
/// logical for "T"/"F"; iif() takes a logical field; memo fields cannot be
/// keys. Literals take double or single quotes. Keys are compared as text with
/// trailing blanks ignored; rows with equal keys keep stored order.
struct TagDef
{
    QString name;
    QString expression;
};

// Declared before TableDef, whose defaulted comparison needs them.
inline bool operator==(const FieldDef& a, const FieldDef& b)
{
    return a.name == b.name && a.type == b.type && a.width == b.width && a.decimals == b.decimals &&
           a.defaultValue == b.defaultValue;
}
inline bool operator==(const TagDef& a, const TagDef& b)
{
    return a.name == b.name && a.expression == b.expression;
}

enum class TableKind
{
    Empty,     ///< created empty
    OneRecord, ///< exactly one row, appended (with the defaults) by Database::createTable
    OneLater,  ///< one-record table whose screen appends the row on first use
    Rows,      ///< default rows from data at creation
};

struct TableDef
{
    QString name;
    TableKind kind = TableKind::Empty;
    QList<FieldDef> fields; ///< stored order
    QList<TagDef> tags;

    int fieldIndex(const QString& name) const; ///< -1 when absent; name compared case-insensitively
    const FieldDef* field(const QString& name) const;
    const TagDef* tag(const QString& name) const;

    // Fluent builders, so that table definitions read as data:
    //   TableDef("merlega", TableKind::Rows).text("mkod", 3).number("elozo", 9, 0, 0).tag("mkod",
    //   "mkod")
    TableDef() = default;
    explicit TableDef(QString n, TableKind k = TableKind::Empty) : name(std::move(n)), kind(k) {}
    TableDef& text(const QString& n, int width, const QString& def = {});
    TableDef& number(const QString& n, int width, int decimals = 0,
                     std::optional<Decimal> def = std::nullopt);
    TableDef& date(const QString& n);
    TableDef& logical(const QString& n, std::optional<bool> def = std::nullopt);
    TableDef& memo(const QString& n, const QString& def = {});
    TableDef& tag(const QString& n, const QString& expression);

    /// JSON text of the definition, as stored in a database's schema record.
    QByteArray toJson() const;
    static TableDef fromJson(const QByteArray& json); ///< throws Error(Corrupt)
    /// The definition as fromJson(toJson()) gives it back (defaults in their
    /// field's type), without the round trip. Throws Error(Corrupt) where that would.
    TableDef asStored() const;

    /// Throws Error(Invalid) on a bad table, field or tag name, a duplicate
    /// field or tag, a width out of range or a tag expression that does not compile.
    void validate() const;

    friend bool operator==(const TableDef&, const TableDef&) = default;
};

/// def.toJson(), remembered by the definition's address: a definition that
/// lives as long as the program (a schema's) is serialised once. Compared in
/// full each time, so a changed or another definition at the same address is
/// serialised afresh.
QByteArray recordOf(const TableDef& def);

/// Names that may reach SQL text: a letter, then letters, digits and '_' (ASCII).
bool isValidName(const QString& name);

/// An ordered set of table definitions (creation order), looked up by name.
class Schema
{
public:
    void add(TableDef def); ///< throws tbl::Error on a duplicate name or a bad tag expression
    const TableDef* find(const QString& name) const;
    const QList<TableDef>& tables() const { return m_tables; }

private:
    QList<TableDef> m_tables;
};

} // namespace tbl
