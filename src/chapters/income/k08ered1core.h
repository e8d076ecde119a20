#pragma once

// `k08ered1` without widgets: the lists of the first income-statement notes screen, the
// totals of its small matrices (export and import by EU partner, related-company revenue,
// stock change), the region rows of page 2, and the comparison of the export subsidy's
// kinds with its three amounts.

#include "chapters/income/incomecore.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace income {

/// The itemised lists of the screen by page: 3, 5, 9, 10, 11 (revenue, credit side) and 12 to
/// 15 (costs, debit side).
const ledger::BoundList& k08ered1List(int page);
/// Every page that holds an itemised list, in page order.
const QList<int>& k08ered1ListPages();
/// The subsidy programmes of page 7: keys "85001" ..., its two bindable cells "4" and "5".
const ledger::BoundList& programmes();

/// The totals of a two-by-two matrix of amounts (rows a, b; columns 1, 2).
struct Matrix2
{
    tbl::Decimal a1, a2, b1, b2;
    tbl::Decimal rowA() const { return a1 + a2; }
    tbl::Decimal rowB() const { return b1 + b2; }
    tbl::Decimal column1() const { return a1 + b1; }
    tbl::Decimal column2() const { return a2 + b2; }
    tbl::Decimal all() const { return rowA() + rowB(); }
};

/// The related-company matrix of `kapcs`: parent and subsidiaries by net sales, other and
/// deferred revenue.
struct RelatedRevenue
{
    tbl::Decimal szam[6];                                              ///< szam1 ... szam6
    tbl::Decimal column(int c) const { return szam[c] + szam[c + 3]; } ///< szam13 ... 15
    tbl::Decimal row(int r) const { return szam[3 * r] + szam[3 * r + 1] + szam[3 * r + 2]; }
    tbl::Decimal all() const { return row(0) + row(1); } ///< szam20
};

/// The stock-change matrix: opening and change of work in progress, semi-finished and
/// finished products.
struct StockChange
{
    tbl::Decimal opening[3];
    tbl::Decimal change[3];
    tbl::Decimal closing(int r) const { return opening[r] + change[r]; }
    tbl::Decimal openingTotal() const { return opening[0] + opening[1] + opening[2]; }
    tbl::Decimal changeTotal() const { return change[0] + change[1] + change[2]; }
    tbl::Decimal closingTotal() const { return openingTotal() + changeTotal(); }
};

/// A region check box of page 2: its caption and the text of the rows it adds and removes.
struct Region
{
    QString caption;
    QString text;
};
const std::vector<Region>& regions();
/// `export` holds a row of that region (trailing blanks ignored).
bool hasRegion(tbl::WorkArea& exportList, const QString& text);
/// Ticking: the nameless rows go and one row of the region with zero amounts is appended.
void addRegion(tbl::WorkArea& exportList, const QString& text);
/// Unticking: every row of the region goes; an emptied list gets one blank row.
void removeRegion(tbl::WorkArea& exportList, const QString& text);

/// The kinds of export subsidy disagree with the three amounts above them: some sum is not 0
/// and some sum differs from its amount.
bool subsidyMismatch(const tbl::Decimal sums[3], const tbl::Decimal amounts[3]);

} // namespace income
