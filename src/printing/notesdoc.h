#pragma once

// The printed notes and documents: the prepared print lines of `nyom` in one fixed-width
// layout with their sections' header lines, the cover pages, and which lines each output
// takes. The pages are laid out with the printer's text measures (rpt::render), so this
// stands on the painting side of platform/report, above the printing core.

#include "platform/report/document.h"
#include "platform/table/workarea.h"

#include <QDate>
#include <QString>
#include <functional>

namespace printing {

/// What the layouts print of the client besides the lines.
struct PrintClient
{
    QString vnev;    ///< the client's name
    QString adoszam; ///< tax number
    QString cegjegy; ///< company registration number
    QString beszmod; ///< report kind: "1" simplified or micro, "2" annual
    QString mmod16;  ///< balance-sheet version: "A", "B", "M"
    QString emod16;  ///< income-statement version: "O", "F", "M"
    int pev = 0;     ///< report year
    QDate kdat;      ///< first and last day of the period (empty: the year's)
    QDate vdat;
    QDate nydat = QDate::currentDate(); ///< print date
    int pnyelv = 1; ///< language of the statements printed with the notes (the cash flow)
};

/// Which lines an output takes, by their section code.
struct LineFilter
{
    /// The lines whose code begins with it: one chapter, page or document.
    QString prefix;
    /// The notes: every line whose code does not begin with "9" (`prefix` unused).
    bool notes = false;

    bool takes(const QString& cskod) const;
};
/// The notes: every line whose code does not begin with "9".
LineFilter notesLines();
/// One chapter, page or document: the lines whose code begins with `prefix`.
LineFilter linesOf(const QString& prefix);

/// The lines of `nyom` that the filter takes, each section's header lines (`csf1`-`csf4` of
/// `csopfej`, the blank ones left out) before its first line; a section without lines brings
/// no header. The notes come in the present order of `nyom`. The lines of a prefix come in
/// code order, a section's lines in their order: they and their sections are read through
/// the code's index, by the key range of the prefix, so that one document costs its own lines
/// whatever else the tables hold. Columns: `cskod`, `szov1`, `fej` (true for a header line)
/// and `tart`, how many lines after it must share its page (keptWithNext).
/// The order and row pointer of both tables are restored.
tbl::Cursor printRows(tbl::WorkArea& nyom, tbl::WorkArea& csopfej, const LineFilter& take);

/// The fixed-width layout of print lines: the client's name and `caption` over every page,
/// the page number under it. `nyom1` (a chapter), `nyom2` (the notes), `nyom4` (a document)
/// and `nyomu` (the business report) are this layout with their captions.
rpt::Layout linesLayout(const QString& name, const QString& caption, const PrintClient& client);
rpt::Layout nyom1(const PrintClient& client);
rpt::Layout nyom2(const PrintClient& client);
rpt::Layout nyom4(const PrintClient& client);
rpt::Layout nyomu(const PrintClient& client);

/// The cover pages: of the notes (`fedolap2`), of the report (`fedolap3`) and of the
/// business report (`fedolapu`).
rpt::Document fedolap2(const PrintClient& client);
rpt::Document fedolap3(const PrintClient& client);
rpt::Document fedolapu(const PrintClient& client);

/// The pages of a lines layout over the lines the filter takes.
rpt::Document linesDocument(const rpt::Layout& layout, tbl::WorkArea& nyom, tbl::WorkArea& csopfej,
                            const LineFilter& take, const PrintClient& client);

/// The supplementary notes as one document: the cover, the notes' lines in the present order of
/// `nyom`, and for an annual report (`beszmod` "2") the cash-flow statement over `cash`.
rpt::Document notesDocument(tbl::WorkArea& nyom, tbl::WorkArea& csopfej, tbl::WorkArea& cash,
                            const PrintClient& client);

enum class Output;
/// Every output but the statements as pages: the notes with their cover and, for an annual
/// report, the cash flow; the report's cover; a document's lines. `nyom` in print order.
rpt::Document outputDocument(Output output, tbl::WorkArea& nyom, tbl::WorkArea& csopfej,
                             tbl::WorkArea& cash, const PrintClient& client);

} // namespace printing
