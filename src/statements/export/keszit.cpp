/*
 * Builds the in-memory cursors that statement prints and exports read. Each builder walks its open
 * work area in code order through eachRow, copies rows into plain value lists and returns them
 * with a column list; the balance sheet and the income statement first filter the rows through
 * keszitSelects. Column names and row values are assembled separately and match only by position,
 * so a change to one needs the same change to the other. The work areas belong to the caller,
 * which gets their order and row pointer back after the walk.
 */
#include "statements/export/keszit.h"

namespace statements {

namespace {

using Row = std::vector<tbl::Value>;

/// Visits the table's rows in the order of `tag`, restoring its order and pointer.
template <class Fn> void eachRow(tbl::WorkArea& table, const QString& tag, Fn&& fn)
{
    // Order, end flag and record number are all read before setOrder and the walk can move the
    // table.
    const QString savedOrder = table.order();
    const bool atEnd = table.eof();
    const qint64 saved = table.recno();
    table.setOrder(tag);
    for (table.goTop(); !table.eof(); table.skip())
        fn(table);
    table.setOrder(savedOrder);
    // A table that stood at its end is not moved again, as the walk has already run to the end.
    // The range check also covers an empty table, where no record number is valid.
    if (!atEnd && saved >= 1 && saved <= table.reccount()) {
        try {
            table.goTo(saved);
        } catch (const tbl::Error&) {
            // If the saved record cannot be reached, the first row in the restored order becomes
            // current instead of the error leaving the print.
            table.goTop();
        }
    }
}

// The level field is passed by name because it differs between the tables (mszint, eszint), while
// the three amounts are named alike in both.
bool selected(const tbl::WorkArea& t, const QString& levelField, const PrintOptions& o)
{
    return keszitSelects(t.text(levelField), t.number("elozo"), t.number("mod"),
                         t.number("targyev"), o.sorok, o.evek);
}

} // namespace

bool keszitSelects(const QString& level, tbl::Decimal elozo, tbl::Decimal mod, tbl::Decimal targyev,
                   int sorok, int evek)
{
    // Only a level that is exactly 1 after trimming counts as detail; a blank level is treated as
    // a main row. Example: a detail row with elozo 500, mod 0 and targyev 0 is kept for sorok 1
    // with evek 2, dropped for sorok 1 with evek 1, dropped for sorok 2 and kept for sorok 3.
    const bool detail = level.trimmed() == QLatin1String("1");
    switch (sorok) {
    case 2:
        return !detail;
    case 3:
        return true;
    default:
        if (!detail)
            return true;
        if (evek == 1)
            return !targyev.isZero();
        // The amounts are tested one by one, not summed, so a row with elozo 5 and mod -5 still
        // counts as filled. A sorok other than 2 or 3 also ends up under this rule.
        return !targyev.isZero() || !elozo.isZero() || !mod.isZero();
    }
}

tbl::Cursor keszitMerl(tbl::WorkArea& table, const QString& version, const PrintOptions& options,
                       CursorFor who)
{
    // Which optional columns appear depends on caller, version and options. For a screen, version
    // A with rows 1 gets both mszam and sznev; version B never gets sznev, and loses mszam too
    // when rows 1 meets years 2. The print dialog gets them for version M only.
    const bool rows1 = options.sorok == 1;
    bool withMszam = true;
    bool withSznev = rows1;
    if (who == CursorFor::PrintDialog) {
        withMszam = version == QLatin1String("M");
        withSznev = withMszam && rows1;
    } else if (version == QLatin1String("B")) {
        withSznev = false;
        withMszam = !(rows1 && options.evek == 2);
    }

    QStringList columns = {QStringLiteral("tip"), QStringLiteral("mszint"), QStringLiteral("szam")};
    if (withMszam)
        columns << QStringLiteral("mszam");
    if (withSznev)
        columns << QStringLiteral("sznev");
    columns << QStringLiteral("csop1") << QStringLiteral("csop2") << QStringLiteral("mnev")
            << QStringLiteral("mnev2") << QStringLiteral("mnev3") << QStringLiteral("elozo")
            << QStringLiteral("mod") << QStringLiteral("targyev");

    std::vector<Row> rows;
    eachRow(table, QStringLiteral("mkod"), [&](tbl::WorkArea& t) {
        if (!selected(t, QStringLiteral("mszint"), options))
            return;
        // The tip column comes from the version argument, not from the table. The pushes below
        // must follow the column list above, under the same two conditions.
        Row r = {version, t.text("mszint"), t.value("szam")};
        if (withMszam)
            r.push_back(t.value("mszam"));
        if (withSznev)
            r.push_back(t.text("szam").trimmed() + QLatin1Char(' ') + t.text("mnev"));
        for (const char* f :
             {"csop1", "csop2", "mnev", "mnev2", "mnev3", "elozo", "mod", "targyev"})
            r.push_back(t.value(QLatin1String(f)));
        rows.push_back(std::move(r));
    });
    return tbl::Cursor(columns, std::move(rows));
}

tbl::Cursor keszitEredm(tbl::WorkArea& table, const QString& version, const PrintOptions& options,
                        CursorFor who)
{
    // The same flag steers the column list and the row values, so eszam is either in both or in
    // neither.
    const bool withEszam = who == CursorFor::Screen || version == QLatin1String("M");
    QStringList columns = {QStringLiteral("tip"), QStringLiteral("eszint"), QStringLiteral("szam")};
    if (withEszam)
        columns << QStringLiteral("eszam");
    columns << QStringLiteral("ernev") << QStringLiteral("mnev2") << QStringLiteral("mnev3")
            << QStringLiteral("elozo") << QStringLiteral("mod") << QStringLiteral("targyev");

    std::vector<Row> rows;
    eachRow(table, QStringLiteral("ekod"), [&](tbl::WorkArea& t) {
        if (!selected(t, QStringLiteral("eszint"), options))
            return;
        Row r = {version, t.text("eszint"), t.value("szam")};
        if (withEszam)
            r.push_back(t.value("eszam"));
        for (const char* f : {"ernev", "mnev2", "mnev3", "elozo", "mod", "targyev"})
            r.push_back(t.value(QLatin1String(f)));
        rows.push_back(std::move(r));
    });
    return tbl::Cursor(columns, std::move(rows));
}

// Takes its columns from the table definition, so a field added to the table turns up here without
// a code change. No row is filtered out, whatever its amounts.
tbl::Cursor keszitCash(tbl::WorkArea& table)
{
    QStringList columns;
    for (const tbl::FieldDef& f : table.def().fields)
        columns << f.name;
    std::vector<Row> rows;
    eachRow(table, QStringLiteral("ckod"),
            [&](tbl::WorkArea& t) { rows.push_back(t.record().values()); });
    return tbl::Cursor(columns, std::move(rows));
}

bool hasModifications(const tbl::Cursor& cursor)
{
    // A cursor without a mod column simply has no modifications; without this test the loop would
    // ask for a column that is not there.
    if (!cursor.columns().contains(QStringLiteral("mod")))
        return false;
    // Walking moves the row pointer, so a copy is walked and the caller's cursor stays where it
    // was.
    tbl::Cursor c = cursor;
    for (c.goTop(); !c.eof(); c.skip())
        if (!c.value(QStringLiteral("mod")).toDecimal().isZero())
            return true;
    return false;
}

PrintGlobals printGlobals(const PrintOptions& options, const tbl::Cursor& cursor)
{
    // Filled by position: language, rows, years, then the flag. The first three are plain
    // integers, so a swapped pair would still compile.
    return PrintGlobals{options.nyelv, options.sorok, options.evek, hasModifications(cursor)};
}

} // namespace statements
