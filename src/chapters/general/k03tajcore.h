#pragma once

// `k03taj` without widgets: the texts that follow the client's officer bodies, the show and
// hide rules of the amount pages, the staff and wage rows with their take-over rules, and the
// take-over of the first seven pages from the previous year.

#include "database/takeover.h"
#include "platform/table/workarea.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace tbl {
class Database;
class DataSession;
class WorkArea;
} // namespace tbl

namespace general {

// --- officers (pages 9 and 10) ---

/// The officer bodies of a client, from its register row (`ig`, `fb`): a board of directors
/// or else the management, with or without a supervisory board.
struct OfficerKind
{
    bool board = false;
    bool supervisory = false;
};

/// "Igazgatóság" or "Ügyvezetés": the label of the first amount and of the first table row.
QString firstOfficerLabel(OfficerKind kind);
QString remunerationQuestion(OfficerKind kind);
QString pensionQuestion(OfficerKind kind);

/// What an amount block of page 9 shows for its answer.
struct AmountBlockView
{
    bool first = false;  ///< the first amount with its label
    bool second = false; ///< the supervisory board's amount, the rule and the total
};
AmountBlockView amountBlock(int answer, bool supervisory);

/// What page 10 shows for its answer, and whether page 11 is needed.
struct LoanView
{
    bool table = false;      ///< headers, first row, frame, note and hint
    bool secondRows = false; ///< the supervisory board's row and the total row
    bool memo = false;       ///< the text description
    bool page11 = false;
};
LoanView loanRule(int elkolcs, bool supervisory);

// --- staff numbers and wage costs (page 12) ---

inline constexpr char16_t kHeadcountRow[] = u"37001";
inline constexpr char16_t kHealthContribution[] = u"Egészségügyi hozzájárulás";

/// The default rows of `berlet` (the detailed variant's too) and of `berlet2`, code and text.
const std::vector<std::pair<QString, QString>>& staffDefaults();
const std::vector<std::pair<QString, QString>>& contributionDefaults();

/// Appends the default rows of `berlet` for the variant (1: headcount only).
void appendStaffDefaults(tbl::WorkArea& berlet, int letszam);
void appendContributionDefaults(tbl::WorkArea& berlet2);
/// A row of `berlet` the user has not touched: a default code with its default text and
/// no amount.
bool untouchedDefault(const tbl::WorkArea& berlet);
/// The variant of `berlet`: 1 removes the detailed rows '37002' and '37003' while the user
/// has not touched them, 2 gives back those of them that are missing. Returns the codes of
/// the rows removed.
QStringList applyStaffVariant(tbl::WorkArea& berlet, int letszam);
/// A row of `berlet2` for the health contribution of earlier years, holding no amount: no row.
bool lapsedContribution(const tbl::WorkArea& berlet2);
/// Removes the rows without a text (and, from the contributions, the old health
/// contribution rows holding no amount). Returns the codes of the rows removed.
QStringList removeBlankStaffRows(tbl::WorkArea& list, bool contributions);
/// The codes of every visible row.
QSet<QString> rowCodes(tbl::WorkArea& list);
/// Unbinds every take-over rule whose code begins with `prefix` and whose row code (its
/// first five characters) is not in `rows`: off, sum 0, its accounts deleted. One
/// transaction; returns how many rules were unbound.
int unbindOrphans(const std::shared_ptr<tbl::Database>& db, const QString& prefix,
                  const QSet<QString>& rows);

// --- previous-year take-over (page 1) ---

/// The answers copied from the previous year.
const QStringList& takeOverSwitches();
/// The lists copied from the previous year, in the order they are replaced.
const QStringList& takeOverLists();

/// What the previous year's data hold, read in full before anything is written.
struct PreviousYear
{
    bool readable = false; ///< its `tajek` record was read
    QStringList faults;    ///< what of the answers the source cannot give: nothing is to be taken
    tbl::Fields switches;
    std::vector<std::pair<QString, std::vector<tbl::Record>>> lists; ///< readable lists
    QStringList unreadable; ///< lists missing or held by another user
    QStringList unfit;      ///< lists whose source does not fit this program's (sourceFaults())
};

/// Reads the previous year's answers and lists from `source` (null when its database could
/// not be opened), holding its `tajek` exclusively meanwhile. Never throws: what cannot be
/// read, answers that cannot be taken as they are (then no list is read), and each list that
/// does not fit this program's list, is told in the result and not read.
PreviousYear readPreviousYear(const std::shared_ptr<tbl::Database>& source);
/// The open lists (work areas of `own`) that the take-over would replace and that hold a
/// named row now.
QStringList listsWithRows(tbl::DataSession& own, const PreviousYear& from);
/// Writes the answers into `tajek` and replaces the readable lists, in one transaction on
/// `db`. Lists the source could not give are left as they are. Throws tbl::Error.
void applyPreviousYear(tbl::Database& db, tbl::DataSession& own, tbl::WorkArea& tajek,
                       const PreviousYear& from, const TakeOverHooks& hooks = {});

} // namespace general

namespace general {

/// The member copy of pages 5 and 6: `list` emptied and given one row per member of
/// `tagok`, in stored order, the address cut to the list's 50 characters; one transaction.
void copyMembers(tbl::WorkArea& tagok, tbl::WorkArea& list, const TakeOverHooks& hooks = {});

} // namespace general
