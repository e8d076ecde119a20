#pragma once

// The section writers of chapters 3 and 4 of the notes, called by their drivers (dmerl,
// dered) one section at a time with the chapter's one-record answers open and positioned.
// A writer appends its section, or nothing when its answers say so.

#include "rtf/docwriter.h"

#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace rtf {

// The kit the section writers share.

/// A one-record answer as a whole number; 0 when the record is empty.
int answerOf(const tbl::WorkArea& record, const QString& field);
/// Does the client table hold a row?
bool hasRows(const std::shared_ptr<tbl::Database>& db, const QString& table);
/// A paragraph of its own: a paragraph end, the text, a paragraph end.
void sentence(RtfWriter& w, const Markup& text);

/// A column of a list table: a text field (blanks trimmed) or an amount field (a whole
/// number, summed in the total row).
struct ListColumn
{
    QString field;
    bool amount = true;
};

/// A heading row: one heading cell per text, a "\line" in it a line break.
void headingRow(RtfTable& t, std::initializer_list<int> edges, const QStringList& heads);

/// One body row per row of `rows` from its first, in stored order; returns the sums of the
/// amount columns (zero under the text columns). Cells in the body size, or with `small` in
/// 10 points.
std::vector<tbl::Decimal> bodyRows(RtfTable& t, tbl::WorkArea& rows,
                                   std::initializer_list<int> edges,
                                   const std::vector<ListColumn>& columns, bool small = false,
                                   bool equal = false);

/// The body rows, then the total row: "Összesen" in the first column, the sums of the
/// amount columns, empty cells under the other text columns.
void listRows(RtfTable& t, tbl::WorkArea& rows, std::initializer_list<int> edges,
              const std::vector<ListColumn>& columns, bool small = false, bool equal = false);

/// Borderless rows of a label and its amount in thousand forints ("1200 e Ft") in two columns
/// ending at `edges`; a label whose amount is zero has no row.
void amountRows(RtfTable& t, std::initializer_list<int> edges,
                const std::vector<std::pair<QString, tbl::Decimal>>& rows);

/// A list of the client table `table` under its title: the title as a paragraph of its own,
/// an empty paragraph, the heading row, the body rows and, with `total`, the total row. A
/// table without rows writes nothing; returns whether the list was written.
bool titledList(DocContext& c, const QString& table, const Markup& title,
                std::initializer_list<int> edges, const QStringList& heads,
                const std::vector<ListColumn>& columns, bool total = true);

/// The asset movement schedules, sections 31011-31151.
void dmerl1(DocContext& c, tbl::WorkArea& merlk, const QString& skod);

/// Depreciation changes, goodwill, shares, provisions and environment, 32011-32131.
void dmerl2(DocContext& c, tbl::WorkArea& merlk, const QString& skod);

/// Liabilities, receivables and the items outside the balance sheet, 33001-33131.
void dmerl3(DocContext& c, tbl::WorkArea& merlk, const QString& skod);

/// Equity, tax-base items, accruals and the closing text, 34011-34082.
void dmerl4(DocContext& c, tbl::WorkArea& merlk, const QString& skod);

/// The derivative deals, the deals closed in the year and the fair valuation: the last
/// block of chapter 3.
void dmerl5(DocContext& c, tbl::WorkArea& merlk);

/// The first part of the income-statement notes, 41011-41201, with the chapter's answers
/// `eredmk`.
void dered1(DocContext& c, tbl::WorkArea& eredmk, const QString& skod);

/// The second part of the income-statement notes, 42011-42081: the expense lists, grants to
/// civil organisations, research and development, the tax-base items and the free remarks.
void dered2(DocContext& c, tbl::WorkArea& eredmk, const QString& skod);

/// The customers' open invoices, domestic and foreign-currency (`vevbel`, `vevkul`).
void dmerlv(DocContext& c, tbl::WorkArea& merlk);
/// The suppliers' open invoices (`szallbel`, `szallkul`).
void dmerlsz(DocContext& c, tbl::WorkArea& merlk);

} // namespace rtf
