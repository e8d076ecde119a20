#pragma once

// `atszov` without a window: the editable texts of the general part of the notes (memo
// fields of the chapter-1 record `bemutat`) copied from a source client/year over the open
// client's, empty texts included. Every other field of the record stays as it is.

#include <QStringList>
#include <memory>

namespace tbl {
class Database;
}

namespace ledger {

/// The 22 fields copied: those of general-part screen 1, then those of screen 2.
const QStringList& atszovFields();

struct AtszovResult
{
    enum class Outcome
    {
        Done,
        SourceInUse, ///< the source's `bemutat` cannot be opened (held by its user)
        SourceUnfit, ///< it lacks a text or holds one in another type
    };
    Outcome outcome = Outcome::Done;
    QStringList faults; ///< SourceUnfit: what does not fit (sourceFaults())
};

/// Copies the fields, in one write; a source that cannot give every one of them changes
/// nothing. Failures of the own record throw tbl::Error.
AtszovResult atszov(const std::shared_ptr<tbl::Database>& own,
                    const std::shared_ptr<tbl::Database>& source);

} // namespace ledger
