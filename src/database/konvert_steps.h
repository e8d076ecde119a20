#pragma once

// Inside the migration: what every step works with, and the steps themselves.

#include "database/konvert.h"
#include "platform/table/workarea.h"

#include <QHash>
#include <QString>
#include <initializer_list>

namespace konv {

/// One run of the migration on a container held exclusively, inside the
/// run's transaction. Tables are found by name; fields by name without
/// regard to case.
class Context
{
public:
    Context(std::shared_ptr<tbl::Database> db, QString stored, int pev,
            const KonvertOptions& options);
    ~Context();

    /// The stored build is below the threshold (compared as text).
    bool below(const char* threshold) const;
    const QString& stored() const { return m_stored; }
    int pev() const { return m_pev; }
    tbl::Database& db() const { return *m_db; }
    const std::shared_ptr<tbl::Database>& container() const { return m_db; }
    const KonvertOptions& options() const { return m_options; }

    /// Is the table there? A table that data of older builds may lack is
    /// skipped when missing (false); any other missing table is damage and
    /// throws tbl::Error(NotFound).
    bool present(const QString& table) const;
    bool hasField(const QString& table, const QString& field) const;

    /// The current definition of a field as the schema gives it (throws when unknown).
    static tbl::FieldDef schemaField(const QString& table, const QString& field);
    /// The same with another width (and decimals, for numbers).
    static tbl::FieldDef schemaField(const QString& table, const QString& field, int width,
                                     int decimals = -1);

    /// Adds the field (existing rows get its initial value) when it is missing.
    void addField(const QString& table, const tbl::FieldDef& field);
    /// Adds each of the schema's fields that is missing.
    void addFields(const QString& table, std::initializer_list<const char*> fields);
    /// Gives a field at least the target's width and decimals and the target's
    /// type, keeping its content; never narrows. Adds it when it is missing.
    void widen(const QString& table, const tbl::FieldDef& target);
    void widen(const QString& table, const QString& field, int width, int decimals = -1);

    /// Creates the table when it is missing: `def` without its tags unless
    /// `withTags` (the index rebuild adds them). Returns whether it was created.
    bool create(tbl::TableDef def, bool withTags = false);
    bool createFromSchema(const QString& table, bool withTags = false);

    /// The table open exclusively under its own name, in stored order.
    tbl::WorkArea& open(const QString& table);
    void close(const QString& table);

    /// Sets a field on every row (the single row of a one-record table).
    void set(const QString& table, const QString& field, const tbl::Value& value);
    /// The field of the first row (the single row of a one-record table); null when empty.
    tbl::Value first(const QString& table, const QString& field);
    /// Replaces `from` by `to` (exact text, trailing blanks aside) on every row.
    void rewrite(const QString& table, const QString& field, const QString& from,
                 const QString& to);

    /// Positions `a` on the first row in stored order whose `field` equals
    /// `value` (trailing blanks aside). False, at eof, when there is none.
    static bool locate(tbl::WorkArea& a, const QString& field, const QString& value);
    /// Any row (with `keyField` in `keys`, when given) holding a non-zero amount in one of
    /// `amounts`.
    static bool anyNonZero(tbl::WorkArea& a, const QStringList& amounts,
                           const QString& keyField = {}, const QStringList& keys = {});

    /// A default row of `table` from its data file whose `keyField` is `key`; empty when none.
    tbl::Fields defaultRow(const QString& table, const QString& keyField, const QString& key);
    /// Variant a to d of standard sentence `code` as this year's default rows give it.
    QString sentence(const QString& code, const char* variant);

    void message(const QString& line1, const QString& line2) const;
    /// The messages given so far, in order.
    const QList<QStringList>& notices() const { return m_notices; }

private:
    std::shared_ptr<tbl::Database> m_db;
    QString m_stored;
    int m_pev;
    const KonvertOptions& m_options;
    mutable QList<QStringList> m_notices;
    tbl::DataSession m_session;
    QHash<QString, QList<tbl::Fields>> m_defaults;
};

using StepFn = void (*)(Context&);

struct Step
{
    int number;
    const char* below;
    StepFn run;
};

/// The steps in the order they run.
const QList<Step>& steps();

/// Empties `cash` and writes its default rows (`tolcash`).
void tolcash(tbl::WorkArea& cash);

} // namespace konv
