#pragma once

// The two imports of the cover sheet's first page without a window: the people and
// organisations of the bookkeeping program's client file, and the cover sheet of the same
// client's previous year. Each reads and checks its whole input first and gives a plan;
// only a plan without faults is written, in one go, so a bad input changes nothing.

#include "filing/k00obrcore.h"
#include "platform/table/workarea.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace filing {

/// What an import writes into the record, in order, and the faults that stop it.
struct ImportPlan
{
    tbl::Fields writes;
    /// Signatories 2-10 shown or blanked for this count before the writes.
    std::optional<int> count;
    /// The audit blocks cleared as for a company that is not audited, after the writes.
    bool auditCleared = false;
    /// Values that would not fit their fields, or numbers of a wrong form: each line names
    /// the source, its value and what is wrong. Not empty: nothing may be written.
    QStringList faults;
};

/// One row of the bookkeeping program's client file, by lower-case field name. A field the
/// file lacks reads as empty.
using CegekFields = std::map<QString, QString>;

/// The first signatory (group "v"), the sender organisation and person with the capacity of
/// representation ("b"), the bookkeeping organisation and bookkeeper ("z") and the audit
/// ("k"), with the kind rules of each group over the record's kept kinds. A field of
/// `unreadable` (its value in the file could not be read) that the plan reads is a fault.
ImportPlan planBookkeeping(const CoverRecord& r, const CegekFields& source,
                           const QStringList& unreadable = {});

/// The previous year's cover-sheet record, by field name; `obradat2` is empty when that
/// table could not be read, and then the signatories are not taken over.
struct PreviousCover
{
    std::map<QString, tbl::Value> obradat;
    std::map<QString, tbl::Value> obradat2;
    bool hasObradat2 = false;
};

/// One field the previous-year import takes: `from` of last year's record into `to`.
struct FieldCopy
{
    QString from;
    QString to;
};
/// What the previous-year import takes from each table of last year's record: the
/// signatories up to last year's count `signatories` (1-10), none without a count (their
/// table could not be read), then the sender, the employee counts one year on, bookkeeping,
/// audit and publication.
struct PreviousYearCopies
{
    std::vector<FieldCopy> obradat;
    std::vector<FieldCopy> obradat2;
};
PreviousYearCopies previousYearCopies(std::optional<int> signatories);

/// What previousYearCopies() takes from `previous`. A field it lacks is a fault (a record
/// read by readPreviousCover() without faults has them all).
ImportPlan planPreviousYear(const CoverRecord& r, const PreviousCover& previous);

/// Writes a plan without faults: the signatory count rule, the writes, the cleared audit
/// blocks, and `a382` anew from the audit obligation and this year's clause.
void applyImport(CoverRecord& r, const ImportPlan& plan);

/// The company tax number of the bookkeeping program (11 digits, separators allowed) in the
/// record's form "99999999-9-99"; nothing for any other value, empty for a blank one.
std::optional<QString> bookkeepingTaxNumber(const QString& adoszam);
/// The company registry number in the form "99-99-999999"; empty when nothing is left
/// without the hyphens, nothing when more than ten characters are left.
std::optional<QString> bookkeepingCompanyNumber(const QString& cegj);

enum class PreviousOutcome
{
    Read,
    Missing, ///< no folder, no database or no cover sheet in it
    InUse,   ///< the database cannot be opened (held by its user, or damaged)
};
struct PreviousRead
{
    PreviousOutcome outcome = PreviousOutcome::Missing; ///< of `obradat`
    bool obradat2InUse = false; ///< `obradat` was read, `obradat2` could not be opened
    PreviousCover cover;
    /// Read: what of the fields the import takes the record cannot give as it is, as
    /// sourceFaults() names them (a field missing, of another type, or text in a number).
    /// Not empty: nothing may be taken over.
    QStringList faults;
};
/// Reads the cover sheet of the client/year database `databasePath`, opened shared and only
/// read: the open client's own files are never touched. The fields the import takes are
/// checked as every take-over checks its source; the rest of the record may be of another
/// build's layout.
PreviousRead readPreviousCover(const QString& databasePath);

} // namespace filing
