#pragma once

// The imports of the account table `foksz`, apart from questions and
// messages: the bookkeeping program's account file and opening journal, and
// the spreadsheet `fokimp.xls`. Each reads and checks its whole input first
// and only then replaces the table, in one transaction: a bad file or an
// amount that does not fit leaves the former table as it was.

#include "platform/table/decimal.h"
#include "statements/import/adatkonv.h"

#include <QString>
#include <vector>

namespace tbl {
class WorkArea;
}
namespace sheet {
class Sheet;
struct Cell;
} // namespace sheet

namespace ledger {

/// One account as an import stores it, amounts in whole thousand forints.
struct ImportedAccount
{
    QString fokszam; ///< at most 8 characters
    QString foknev;
    QString konyvel; ///< "1" postable, "2" summary
    int szint = 0;
    tbl::Decimal nytart, nykov, itart, ikov;
};

/// The range of the table's amount fields (thousand forints).
inline constexpr long long kAmountMax = 999'999'999'999LL;
inline constexpr long long kAmountMin = -99'999'999'999LL;
bool amountFits(tbl::Decimal amount);

/// The captions of the four amounts, in the order they are read and checked.
QString amountCaption(int index); ///< 0 "Nyitó T", 1 "Nyitó K", 2 "Egyenleg T", 3 "Egyenleg K"

/// Empties `foksz` (open exclusively) and appends the accounts, all in one
/// transaction; on any failure the former rows stay and the error goes on.
void replaceAccounts(tbl::WorkArea& foksz, const std::vector<ImportedAccount>& accounts);

// --- the bookkeeping program's files ---

enum class BookLayout
{
    Dos,     ///< code page 852; the account file holds level and opening amounts
    Windows, ///< code page 1250; opening amounts come from the journal alone
};

struct BookkeepingRead
{
    enum class Outcome
    {
        Done,
        NoAccountFile, ///< `fokszam.dbf` is not in the folder
        NoJournalFile, ///< `nt.dbf` is not in the folder
        Unreadable,    ///< a file is there but cannot be read (in use, damaged)
        MissingField,  ///< a file lacks a field the take-over reads
        OutOfRange,    ///< an account's amount in thousands does not fit the table
    };
    Outcome outcome = Outcome::Done;
    std::vector<ImportedAccount> accounts; ///< with Done: in the account file's order
    QString file;                          ///< the file concerned ("fokszam.dbf", "nt.dbf")
    bool damaged = false;                  ///< Unreadable: the file opens but is no sound table
    QString field;                         ///< MissingField: the field
    int row = 0;                           ///< OutOfRange: the account file's record (1-based)
    QString fokszam;                       ///< OutOfRange: the account
    int amount = 0;                        ///< OutOfRange: which amount (see amountCaption)
};

/// Reads `fokszam.dbf` and the items of journal `nyn` in `nt.dbf` from the
/// bookkeeping data folder `folder` (files found ignoring case, read in
/// place). Opening amounts: the account file's (DOS layout) plus the opening
/// journal's items, a summary account's the sums over the postable accounts
/// whose numbers begin with its own; all summed in forints, then divided by
/// 1000 and rounded half away from zero.
BookkeepingRead readBookkeeping(const QString& folder, BookLayout layout, const QString& nyn);

// --- the spreadsheet fokimp.xls ---

enum class SheetColumns
{
    F,  ///< closing amounts in E and F, the kind of account in G
    FR, ///< closing amounts in I and J, every account postable
};

/// Why a chosen file is refused before it is read.
enum class SheetPathCheck
{
    Ok,
    WrongName,   ///< not named fokimp.xls (capitals are fine)
    BlankInPath, ///< a blank somewhere in the path
};
SheetPathCheck checkSheetPath(const QString& path);
/// The same check for the import file `fileName` (in lower case, e.g. "bvevo.xls").
SheetPathCheck checkSheetPath(const QString& path, const QString& fileName);

struct SheetRead
{
    enum class Outcome
    {
        Done,
        TooFewColumns, ///< fewer than 7 (F) or 10 (FR) columns
        OutOfRange,    ///< an amount does not fit the table
    };
    Outcome outcome = Outcome::Done;
    std::vector<ImportedAccount> accounts;
    /// Columns (0 to 3, see amountCaption) whose text amounts could not be read
    /// and were taken as 0, each once, in the order first met.
    std::vector<int> unreadable;
    int row = 0;               ///< OutOfRange: the sheet row (1-based, as the spreadsheet shows it)
    int amount = 0;            ///< OutOfRange: which amount
    bool largeClosing = false; ///< some closing amount above 100 000 000 (forints, likely)
};

/// The sheet's column letter of each amount in `columns`: "C", "D", then "E",
/// "F" or "I", "J".
QString amountColumn(SheetColumns columns, int index);

/// A worksheet cell as the shared cell conversion takes it (a date as its day number).
statements::ImportCell importCell(const sheet::Cell& c);

/// Reads the accounts from the first worksheet: row 1 holds titles and is
/// skipped, rows without an account number are skipped.
SheetRead readSheet(const sheet::Sheet& s, SheetColumns columns);

} // namespace ledger
