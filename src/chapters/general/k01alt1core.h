#pragma once

// `k01alt1` without widgets: what the first screen of the general part derives from the client
// register, the balance sheet and the cover sheet whenever it opens, the rules its answers
// follow, and the take-over of the first four pages from the previous year.

#include "database/takeover.h"
#include "platform/table/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace general {

/// The nine parts of a cover-sheet address, from the postcode to the door.
using AddressParts = std::array<QString, 9>;

/// The address text of a cover-sheet organisation: "1111 Budapest, Fő utca 12. A. épület fsz
/// 3."; empty when every part is blank.
QString coverAddress(const AddressParts& parts);
/// "dr. Kiss Anna Mária": prefix, family name, first and further given names.
QString composedName(const QString& prefix, const QString& family, const QString& first,
                     const QString& further);
/// The address parts of `obradat` from field `prefix` + "04" to `prefix` + "12" ("a371").
AddressParts coverParts(const tbl::WorkArea& obradat, const QString& prefix);
/// The composed name of `obradat` from `prefix` + "02" to `prefix` + "05" ("a372").
QString coverName(const tbl::WorkArea& obradat, const QString& prefix);

/// The report mode as the screen opens: an annual report ('2') always has mode 1; for the
/// other kinds a mode 1 becomes 2.
int reportModeOnOpen(const QString& beszmod, int kmod);
/// The management title a newly chosen legal form brings.
int managementFor(int mform);
/// "3000 ezer Ft"
QString capitalText(tbl::Decimal thousands);
/// "1111 Budapest, Fő utca 1."
QString seatText(const QString& irszam, const QString& varos, const QString& cim);

/// The balance-sheet sentences that close the report-form text.
QString versionSentence(const QString& mmod16);
/// The text holds nothing but one of the balance-sheet sentences.
bool onlyVersionSentence(const QString& beszamol);
/// The report-form text: the variant of "0002" for the report kind and the income statement
/// (none for a micro-entity one), a blank and the balance-sheet sentence.
QString reportFormText(tbl::WorkArea& mszov, const QString& beszmod, const QString& emod16,
                       const QString& mmod16);

/// What the fee part of page 7 shows for its two answers.
struct FeeView
{
    bool auditFee = false; ///< the audit fee sentence and its amount
    bool list = false;     ///< the list of fees
    bool total = false;    ///< its total
    bool text = false;     ///< the fee statement text and its button
    QString caption;       ///< the list's caption
    QString header;        ///< the list's amount header
};
FeeView feeRule(int kedij2, int kedij);

/// The fee statement texts.
QString otherFeesText();
QString auditFeeSentence();
QString auditFeeText();
/// The fee text a change of the other-fees answer (or its "Átvesz") writes.
QString feeTextForOtherFees(int kedij);
/// The fee text a click on the Ft/percent answer writes.
QString feeTextForUnitClick(int kedij);

/// The tables of the screen that the opening reads and writes.
struct OpeningTables
{
    tbl::WorkArea& bemutat;
    tbl::WorkArea& ceg;    ///< positioned on the client
    tbl::WorkArea& merleg; ///< the balance sheet, any order
    tbl::WorkArea& obradat;
    tbl::WorkArea& mszov;
};

/// What the opening settled beyond the stored fields.
struct Opening
{
    bool reportModeFixed = false; ///< annual report: the report mode cannot be changed
    int l37101 = 0;               ///< the cover sheet's kind of bookkeeping organisation
    int beszell = 0;
};

/// The values derived at every opening, written in one step where they differ: the report
/// mode, the founding year (when blank), the capital and seat, the web page (when blank),
/// the bookkeeping service, bookkeeper and auditor texts, and the report-form text when it
/// holds only the balance-sheet sentence. Throws tbl::Error.
Opening deriveOnOpening(const OpeningTables& t);

/// The groups of fields the previous-year take-over copies each as a whole, skipping a group
/// that data of an older build lack.
struct FieldGroup
{
    QString name; ///< what the message names
    QStringList fields;
};
const QStringList& takeOverFields();
const std::vector<FieldGroup>& takeOverGroups();

/// What the previous-year take-over did.
struct TakeOver
{
    bool done = false;          ///< the source record was read and the fields copied
    QStringList faults;         ///< what of the record the source cannot give: nothing copied
    QStringList missingGroups;  ///< names of the groups the source lacked
    bool membersCopied = false; ///< `tagok` replaced by the source's rows
    bool sitesCopied = false;   ///< `telhely` replaced by the source's rows
    QStringList unfitLists;     ///< lists left as they are: their source lacks fields they need
    bool declined = false;      ///< asked before typed data were replaced, the user said no
};

/// What of the open year the user typed that the take-over would replace: the texts it
/// copies over (those the opening derives not counted) that are filled and differ from the
/// source's, and the member and site lists it replaces when they hold a named row. Asked
/// with their names once the source is read; false leaves everything as it was.
using ReplaceQuestion = std::function<bool(const QStringList& replaced)>;

/// Copies the first four pages' answers and the member and site lists of `source` (the
/// previous year's database, or null when it could not be opened) over the open client's
/// `bemutat`, `tagok` and `telhely` (work areas open in `own`'s session), in one transaction.
/// The source record is held exclusively while it is read. A source whose record cannot be
/// read (missing, or open elsewhere), or lacks one of the copied fields outside the groups
/// or holds it in another type or damaged (sourceFaults()), changes nothing; a list that
/// cannot be read, or whose source does not fit the current list so, keeps its rows.
TakeOver takeOverPreviousYear(tbl::Database& own, tbl::WorkArea& bemutat, tbl::WorkArea& tagok,
                              tbl::WorkArea& telhely, const std::shared_ptr<tbl::Database>& source,
                              const TakeOverHooks& hooks = {}, const ReplaceQuestion& ask = {});

} // namespace general
