/*
 * Computes statement subtotals from an in-memory array and writes them to the open table. Once
 * load has filled the array, recompute copies the edited row's amount into it, walks the triggered
 * subtotals in list order and stores each result in both array and table. The full pass repeats
 * that for each row of the chosen levels. The numeric display code is the array index and, padded
 * with zeros, the seek key, so the table must be ordered by the code field before a seek.
 */
#include "statements/statementcore.h"

#include "platform/table/database.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace statements {

QString fieldOf(Column c)
{
    switch (c) {
    case Column::Elozo:
        return u"elozo"_s;
    case Column::Mod:
        return u"mod"_s;
    case Column::Targyev:
        return u"targyev"_s;
    }
    return {};
}

bool Subtotal::triggeredBy(int edited) const
{
    if (triggers.empty())
        return true;
    for (const auto& [from, to] : triggers)
        if (edited >= from && edited <= to)
            return true;
    return false;
}

QString StatementDef::codeText(int code) const
{
    // Padding never shortens: at width 3, code 5 gives "005" but 1234 stays "1234".
    return QString::number(code).rightJustified(codeWidth, u'0');
}

bool StatementDef::isInputLevel(const QString& level) const
{
    return level.size() == 1 && inputLevels.contains(level);
}

bool StatementDef::hasMod() const
{
    return std::find(columns.begin(), columns.end(), Column::Mod) != columns.end();
}

const Subtotal* StatementDef::subtotal(int code) const
{
    for (const Subtotal& s : subtotals)
        if (s.code == code)
            return &s;
    return nullptr;
}

std::vector<int> StatementDef::rewrittenBy(int code) const
{
    std::vector<int> out;
    for (const Subtotal& s : subtotals)
        if (s.triggeredBy(code))
            out.push_back(s.code);
    return out;
}

// One slot more than arrayRows lets codes 1 to arrayRows index directly. The definition is held by
// reference, so it must outlive the sheet.
StatementSheet::StatementSheet(const StatementDef& def)
    : m_def(def), m_amounts(size_t(def.arrayRows) + 1)
{
}

void StatementSheet::clear()
{
    std::fill(m_amounts.begin(), m_amounts.end(), std::array<Decimal, 3>{});
}

void StatementSheet::load(tbl::WorkArea& table)
{
    clear();
    if (table.order() != m_def.codeField)
        table.setOrder(m_def.codeField);
    // The record number is taken only on a real row; a table that stood past either end goes to
    // its first row afterwards.
    const bool atRow = !table.eof() && !table.bof();
    const qint64 rec = atRow ? table.recno() : 0;
    // By display code, never by position: the micro layouts leave gaps.
    std::vector<Column> stored;
    // A column that the table does not have is left out here, and its cells stay 0.
    for (Column c : {Column::Elozo, Column::Mod, Column::Targyev})
        if (table.def().field(fieldOf(c)))
            stored.push_back(c);
    table.scan([&](tbl::WorkArea& row) {
        const int code = row.text(m_def.codeField).toInt();
        // A code that is not a number converts to 0, so this test skips such rows as well as codes
        // beyond the array.
        if (code > 0 && code <= m_def.arrayRows)
            for (Column c : stored)
                m_amounts[size_t(code)][size_t(c)] = row.number(fieldOf(c));
        return true;
    });
    if (atRow)
        table.goTo(rec);
    else
        table.goTop();
}

Decimal StatementSheet::amount(int code, Column c) const
{
    // An operand outside the array counts as 0 instead of reading past its end.
    if (code <= 0 || code > m_def.arrayRows)
        return 0;
    return m_amounts[size_t(code)][size_t(c)];
}

Decimal StatementSheet::evaluate(const Subtotal& s, Column c) const
{
    Decimal v;
    // For example, terms +1 and -2 with amounts 500 and 120 give 380.
    for (const Term& t : s.terms)
        v += t.sign > 0 ? amount(t.code, c) : -amount(t.code, c);
    return v;
}

ColumnOutcome StatementSheet::recompute(tbl::WorkArea& table, Column c)
{
    ColumnOutcome out;
    if (table.eof() || table.bof())
        return out;
    if (table.order() != m_def.codeField)
        table.setOrder(m_def.codeField);
    const QString field = fieldOf(c);
    const qint64 rec = table.recno();
    const int code = table.text(m_def.codeField).toInt();
    const Decimal typed = table.number(field);

    // Only typed rows are copied. A subtotal row's array value comes from its formula, so the
    // amount stored in the table must not replace it.
    if (m_def.isInputLevel(table.text(m_def.levelField)) && code > 0 && code <= m_def.arrayRows)
        m_amounts[size_t(code)][size_t(c)] = typed;
    out.unpaidCapitalWarning = m_def.unpaidCapital == code && typed > 0;

    // All rewrites of one edit land together.
    tbl::Transaction tx(table.database());
    // List order matters: if 3 = 1 + 2 and 5 = 3 + 4, an edit of 1 has to store the new 3 in the
    // array before 5 is evaluated, or 5 would be built on the old sum.
    for (const Subtotal& s : m_def.subtotals) {
        if (!s.triggeredBy(code))
            continue;
        const Decimal v = evaluate(s, c);
        m_amounts[size_t(s.code)][size_t(c)] = v;
        if (!fits(v))
            out.overflow = true;
        // A failed write is recorded and the loop goes on. The array already holds the new value,
        // so later subtotals are still computed from it; a subtotal without a row in the table is
        // just not written.
        try {
            if (table.seek(m_def.codeText(s.code)))
                table.replace(field, v);
        } catch (const tbl::Error& e) {
            out.overflow = true;
            out.error = e.message();
        }
    }
    tx.commit();
    // The seeks moved the row pointer. The full pass relies on its return, as it skips on from
    // this row.
    table.goTo(rec);

    out.overflowMessage = !m_importal && out.overflow && typed > 0;
    return out;
}

ColumnOutcome StatementSheet::recomputeRow(tbl::WorkArea& table)
{
    ColumnOutcome all;
    for (Column c : m_def.columns) {
        const ColumnOutcome o = recompute(table, c);
        all.overflow |= o.overflow;
        all.overflowMessage |= o.overflowMessage;
        all.unpaidCapitalWarning |= o.unpaidCapitalWarning;
        // Only a non-empty text is taken over, so a later column without an error does not wipe
        // out an earlier one's.
        if (!o.error.isEmpty())
            all.error = o.error;
    }
    return all;
}

PassOutcome StatementSheet::fullPass(tbl::WorkArea& table)
{
    PassOutcome out;
    // The earlier flag is put back at the end, so a pass run during an import does not switch the
    // import's flag off.
    const bool wasImporting = m_importal;
    m_importal = true;
    if (table.order() != m_def.codeField)
        table.setOrder(m_def.codeField);
    tbl::Transaction tx(table.database());
    for (table.goTop(); !table.eof(); table.skip()) {
        const QString level = table.text(m_def.levelField);
        if (level.size() != 1 || !m_def.passLevels.contains(level))
            continue;
        for (Column c : m_def.columns) {
            const ColumnOutcome o = recompute(table, c);
            out.overflow |= o.overflow;
            if (o.unpaidCapitalWarning)
                ++out.unpaidCapitalWarnings;
            if (!o.error.isEmpty())
                out.error = o.error;
        }
    }
    tx.commit();
    m_importal = wasImporting;
    table.goTop();
    return out;
}

namespace {

/// Runs `fn` and puts the row pointer back where it was.
template <typename Fn> auto keepingPosition(tbl::WorkArea& table, Fn fn)
{
    const bool atRow = !table.eof() && !table.bof();
    const qint64 rec = atRow ? table.recno() : 0;
    auto result = fn();
    if (atRow)
        table.goTo(rec);
    else
        table.goTop();
    return result;
}

} // namespace

std::optional<QString> firstOversized(const StatementDef& def, tbl::WorkArea& table)
{
    if (table.order() != def.codeField)
        table.setOrder(def.codeField);
    return keepingPosition(table, [&] {
        std::optional<QString> found;
        table.scan([&](tbl::WorkArea& row) {
            for (Column c : def.checkedColumns)
                if (!fits(row.number(fieldOf(c)))) {
                    found = row.text(def.codeField);
                    return false;
                }
            return true;
        });
        return found;
    });
}

bool balanced(const StatementDef& def, tbl::WorkArea& table)
{
    if (!def.totals)
        return true;
    if (table.order() != def.codeField)
        table.setOrder(def.codeField);
    return keepingPosition(table, [&] {
        // The totals are read from the table, not from a sheet's array. A total whose row is not
        // found counts as 0 in both years.
        const auto amounts = [&](int code) {
            std::array<Decimal, 2> a{};
            if (table.seek(def.codeText(code)))
                a = {table.number(u"elozo"_s), table.number(u"targyev"_s)};
            return a;
        };
        return amounts(def.totals->first) == amounts(def.totals->second);
    });
}

QString shownAmount(Decimal value, bool blankZero)
{
    // The range test comes first: 1,000,000,000 shows as asterisks, while -99,999,999 is still
    // within the range and shows as a number.
    if (!fits(value))
        return QString::fromUtf16(kOverflowText);
    if (value.isZero() && blankZero)
        return {};
    return text::formatNumber(value, 0, text::Grouping::Thousands);
}

} // namespace statements
