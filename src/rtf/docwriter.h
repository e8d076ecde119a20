#pragma once

// What every document writer of the RTF export stands on: the open file (the
// writer and its table rows), the export screen's options, the client's tables
// the screen keeps open, and the small text forms the documents share.
//
// A writer is a function over a DocContext: it opens the other tables it reads,
// appends its part through the primitives and closes its tables again.

#include "platform/table/decimal.h"
#include "platform/table/workarea.h"
#include "rtf/rtfcore.h"
#include "rtf/tablecore.h"

#include <QDate>
#include <QString>

#include <memory>

namespace rtf {

/// The export screen's options and the run's values a document reads.
struct ExportOptions
{
    int nyelv = 1;  ///< statements' language: 1 Hungarian, 2 English, 3 German
    int evek = 2;   ///< 1 current year only, 2 previous year, modification, current year
    int sorok = 1;  ///< 1 every non-empty row, 2 main rows only, 3 every row
    int kellen = 1; ///< audit answer (bemutat.beszell): 2 = not audited
    QDate kdat;     ///< first day of the report period
    QDate vdat;     ///< last day of the report period
    QDate nydat;    ///< print date
    int pev = 2023; ///< report year
    QString hasznk; ///< the installation's user company
    QString hasznv; ///< and its town
    QString title;  ///< the program's title line under the covers' credit line
};

/// One run's file, options and the tables the export screen holds open and positioned:
/// the client's register row `ceg`, `bemutat`, `obradat`, and the statements `merleg`
/// and `eredm` (null when the run has none).
struct DocContext
{
    RtfWriter& w;
    RtfTable& t;
    const ExportOptions& o;
    std::shared_ptr<tbl::Database> db; ///< the client/year database
    tbl::WorkArea& ceg;
    tbl::WorkArea& bemutat;
    tbl::WorkArea& obradat;
    tbl::WorkArea* merleg = nullptr;
    tbl::WorkArea* eredm = nullptr;
};

/// A client table a writer opens for itself (shared, in a session of its own) and closes
/// when it goes out of scope.
class OwnTable
{
public:
    OwnTable(const std::shared_ptr<tbl::Database>& db, const QString& table);
    tbl::WorkArea& operator*() { return m_area; }
    tbl::WorkArea* operator->() { return &m_area; }

private:
    tbl::DataSession m_session;
    tbl::WorkArea& m_area;
};

/// "2023.12.31"; the empty date as blanks with its two dots.
QString datum(const QDate& d);
/// Whole, "." between groups of three digits, "-" before the first one.
QString grouped(tbl::Decimal v);
/// Whole, without grouping.
QString whole(tbl::Decimal v);
/// Two decimals with a decimal comma, without grouping.
QString twoDecimals(tbl::Decimal v);
/// Characters `from` (1-based) to `to` of `s`, blank-padded: cut by position.
QString chars(const QString& s, int from, int to);
/// The paragraph end "\par " and the two of "\par\par " inside a run.
const Markup& par();
const Markup& par2();

/// A fixed text of the documents with its "\line" and "\par" (each with its delimiting
/// blank, when one follows) as control words and the rest escaped. Never for typed text.
Markup fixedText(const QString& text);

/// The three numbers of the covers.
QString taxNumber(const QString& adoszam);
QString registrationNumber(const QString& cegjegy);
QString statisticalNumber(const QString& ksh);

} // namespace rtf
