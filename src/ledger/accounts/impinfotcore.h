#pragma once

// The trial-balance export of the Infotéka bookkeeping program, read without a window:
// seven columns (summary mark, account number, name, debit, credit, closing debit and
// closing credit balance in forints), the first row a heading. Either a semicolon-separated
// text file or the first worksheet of an .xls workbook. The whole input is read and checked
// before anything is stored; a fault names its line (row) and column and nothing is kept.

#include "ledger/accounts/fokszimportcore.h"
#include "platform/table/decimal.h"
#include "platform/table/schema.h"
#include "platform/text/codepage.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tbl {
class WorkArea;
}
namespace sheet {
class Sheet;
}

namespace ledger {

/// One row of the export, in the work table's fields.
struct TrialRow
{
    QString ossz; ///< "*" marks a summary row
    QString fszam;
    QString fnev;
    tbl::Decimal tart, kov, etart, ekov; ///< forints, two decimals
};

struct TrialRead
{
    enum class Outcome
    {
        Done,
        NoSeparator,    ///< a text file without any semicolon
        ShortRow,       ///< a line with fewer than seven fields
        BadNumber,      ///< an amount that is not one number
        TooLarge,       ///< an amount that does not fit the work table
        TooFewColumns,  ///< a worksheet without the column `column`
        OpenQuote,      ///< a text file's quoted cell, opened on `line`, never closed
        TextAfterQuote, ///< a text file's quoted cell followed by more than blanks on `line`
    };
    Outcome outcome = Outcome::Done;
    std::vector<TrialRow> rows; ///< with Done: the accounts, heading row left out
    int line = 0;               ///< the text file's line / the sheet's row (1-based)
    int column = 0;             ///< 1 (A) to 7 (G); ShortRow: the number of fields the line holds
    QString text;               ///< BadNumber: the value as read
};

/// The work table's field of column 1 to 7 ("ossz" ... "ekov").
QString trialField(int column);
/// The work table `tabla`: exactly the seven fields of the export, in order.
tbl::TableDef trialTableDef();

/// An amount of the export: blanks are ignored, the decimal separator is a comma or a
/// point ("53987,58", "53987.58"), thousands may be grouped with points ("1.234.567,89");
/// an empty value is 0. Nothing when the text is not one number ("12a", "1.23.4", "1,2,3").
std::optional<tbl::Decimal> trialAmount(const QString& text);

/// The text file as bytes. A line break (LF, CR LF or CR) ends a row, a semicolon a field;
/// a semicolon after the seventh field is allowed and anything after it is ignored; empty
/// lines are skipped, and so are rows without an account number at the end of the file.
/// A cell may be quoted as spreadsheet programs save it (`"1 234,00"`, `"Pénztár ""A"""`):
/// the quotes are not kept, and a semicolon or line break inside them belongs to the cell
/// (a line break read as a blank). `line` counts the file's lines, so a fault names the
/// line an editor shows. Text is UTF-8 when it is valid UTF-8, else in code page `page`.
TrialRead readTrialCsv(const QByteArray& bytes, text::CodePage page = text::CodePage::Cp1250);

/// The text file is not UTF-8, and its letters read clearly better in code page 852 than in
/// 1250, in which it would be read (text::CodePageGuess): an export made in a DOS program.
bool trialCsvReadsAs852(const QByteArray& bytes);

/// The first worksheet: row 1 is the heading; every later row is taken, also one without an
/// account number. A numeric cell in a text column becomes its whole-number text.
TrialRead readTrialSheet(const sheet::Sheet& s);

/// Empties the work table and appends the rows, in one transaction.
void fillTrialTable(tbl::WorkArea& tabla, const std::vector<TrialRow>& rows);

/// The accounts the work table's rows give, in stored order: "*" rows become summary
/// accounts, the closing balances whole thousand forints (half away from zero), the opening
/// balances 0.
std::vector<ImportedAccount> trialAccounts(tbl::WorkArea& tabla);

} // namespace ledger
