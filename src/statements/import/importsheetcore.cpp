/*
 * Turns the data rows of a fixed-layout sheet into an import plan, in memory only. readSheetLines
 * converts a row's cells, checks that the amounts fit and asks sheetMatches which statement rows
 * column A names. A count kept for each set of matches spreads sheet rows with a shared name over
 * the statement rows that carry it. The caller has to look at outOfRangeRow before using the plan,
 * which is left part-filled when the reading stops there.
 */
#include "statements/import/importsheetcore.h"

#include <map>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace statements {

namespace {

// Blanks around both texts go first, so `cut` counts from the first visible character; a text
// shorter than `cut` is compared whole.
bool same(const QString& a, const QString& b, qsizetype cut = -1)
{
    const QString x = a.trimmed(), y = b.trimmed();
    return cut < 0 ? x.compare(y, Qt::CaseInsensitive) == 0
                   : x.left(cut).compare(y.left(cut), Qt::CaseInsensitive) == 0;
}

} // namespace

QString sheetFileName(Kind kind)
{
    return statementDef(kind).names.sheetFile;
}

int sheetColumns(Kind kind)
{
    // Column A names the row; one column follows for each amount.
    return int(statementDef(kind).columns.size()) + 1;
}

std::vector<size_t> sheetMatches(Kind kind, IdMode mode, const QString& id,
                                 const std::vector<ImportRow>& rows)
{
    std::vector<size_t> out;
    const auto each = [&](auto test) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (test(rows[i]))
                out.push_back(i);
    };
    const bool secondName = kind == Kind::IncomeO || kind == Kind::BalanceA;
    switch (mode) {
    case IdMode::Name:
        each([&](const ImportRow& r) {
            return same(id, r.name) || (secondName && !r.altName.isEmpty() && same(id, r.altName));
        });
        break;
    case IdMode::Code:
        // A code beginning DVII is looked up by the prefix DVI, so items that begin with DVI or
        // DVII both match.
        if (kind == Kind::BalanceM &&
            id.trimmed().left(4).compare(u"DVII"_s, Qt::CaseInsensitive) == 0) {
            each([&](const ImportRow& r) {
                return r.item.startsWith(u"DVI"_s, Qt::CaseInsensitive);
            });
            break;
        }
        // A row number is padded to three digits first: "7" becomes "007" and is then compared
        // with codeText.
        each([&](const ImportRow& r) {
            if (same(id, r.item))
                return true;
            // The balance sheets may number their rows 1, 2, 3 ... in display order.
            return (kind == Kind::BalanceA || kind == Kind::BalanceB) && !id.trimmed().isEmpty() &&
                   id.trimmed().rightJustified(3, u'0') == r.codeText;
        });
        break;
    case IdMode::NumberName: {
        // The 21 characters are the length of the literal, so whatever follows it in the cell is
        // ignored. The search then runs again in Code mode to use the DVI prefix rule above.
        if (kind == Kind::BalanceM &&
            id.trimmed().left(21).compare(u"VII. Adózott eredmény"_s, Qt::CaseInsensitive) == 0)
            return sheetMatches(kind, IdMode::Code, u"DVII"_s, rows);
        // The micro versions compare just the first 10 or 12 characters of number and name, so
        // names that differ further on still match; -1 compares the whole texts.
        const qsizetype cut = kind == Kind::IncomeM ? 10 : kind == Kind::BalanceM ? 12 : -1;
        each([&](const ImportRow& r) {
            return !r.szam.isEmpty() && same(id, r.szam + u' ' + r.name, cut);
        });
        // Tried only when no printed number matched: the item code, a dot, a blank and the name.
        if (out.empty() && kind == Kind::IncomeO)
            each([&](const ImportRow& r) { return same(id, r.item + u". "_s + r.name); });
        break;
    }
    }
    return out;
}

SheetRead readSheetLines(Kind kind, IdMode mode, const std::vector<SheetLine>& lines,
                         const std::vector<ImportRow>& rows)
{
    SheetRead out;
    const std::vector<Column>& columns = statementDef(kind).columns;
    const bool micro = !statementDef(kind).hasMod();
    out.plan.cleared = columns;
    const bool dotAlways = kind != Kind::IncomeO && kind != Kind::BalanceA;
    // One flag for each amount column, so a column with twenty unreadable cells gives one note.
    std::array<bool, 3> flagged{};
    // The key is the whole list of matches, so two spellings that find the same rows share one
    // count.
    std::map<std::vector<size_t>, size_t> occurrences;

    for (const SheetLine& line : lines) {
        const QString id = adatkonv(line.cells[0], u'C').value.toString();
        std::vector<Decimal> values;
        for (size_t i = 0; i < columns.size(); ++i) {
            const Converted c = adatkonv(line.cells[i + 1], u'N', 0);
            if (c.bad && !flagged[i]) {
                flagged[i] = true;
                out.notes.push_back({SheetNote::What::BadCell, int(i) + 1, {}});
            }
            values.push_back(c.value.toDecimal());
        }
        // Runs before the identification is looked at, so an amount that does not fit stops the
        // reading even in a row without a name.
        for (const Decimal& v : values)
            if (!fits(v)) {
                out.outOfRangeRow = line.sheetRow;
                return out;
            }
        const bool anyAmount =
            std::any_of(values.begin(), values.end(), [](Decimal v) { return !v.isZero(); });
        QString key = id;
        if (key.endsWith(u'.') && (dotAlways || mode == IdMode::Code))
            key.chop(1);
        const std::vector<size_t> found =
            id.isEmpty() ? std::vector<size_t>{} : sheetMatches(kind, mode, key, rows);
        // A name that several rows share: its n-th row in the sheet is the n-th of them.
        size_t nth = 0;
        if (!found.empty()) {
            // With three matches, the first four sheet rows go to positions 0, 1, 2 and 2. The
            // count rises before the test for amounts below, so a row without amounts still uses
            // up its place.
            nth = std::min(occurrences[found]++, found.size() - 1);
            out.anyRow = true;
        }
        if (id.isEmpty() || !anyAmount)
            continue;
        if (found.empty()) {
            if (!micro) // the micro layouts pass such a row over unasked
                out.notes.push_back({SheetNote::What::Unmatched, 0, id});
            continue;
        }
        const ImportRow& row = rows[found[nth]];
        if (!row.input)
            continue;
        for (size_t i = 0; i < columns.size(); ++i)
            out.plan.set(row.code, columns[i], values[i]);
    }
    return out;
}

} // namespace statements
