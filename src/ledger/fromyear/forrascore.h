#pragma once

// The source of a take-over from another client/year kept by this program: the folder of a
// client code and year, the checks before anything is asked, and the source's database
// opened shared, for reading only. The open client's own files are never copied over.

#include <QString>
#include <memory>

namespace tbl {
class Database;
}

namespace ledger {

/// A client/year chosen as the source, and the open one.
struct ClientYearRef
{
    QString code; ///< three digits
    int year = 0;
};

struct SourceCheck
{
    enum class Outcome
    {
        Ok,
        SameAsOpen, ///< the source is the open client and year
        NoData,     ///< no such folder, no complete data, or no table `dataTable` in it
    };
    Outcome outcome = Outcome::Ok;
    QString folder; ///< Ok: the source's client/year folder (ends with '/')
};

/// Checks the source against the open client/year, in the order the take-overs ask:
/// the same client and year first, then whether the source's folder under `programFolder`
/// holds complete data with the table `dataTable`. A source held exclusively by its user
/// cannot be looked into: it passes here and is refused when it is opened.
SourceCheck checkSource(const QString& programFolder, const ClientYearRef& open,
                        const ClientYearRef& source, const QString& dataTable);

/// The source's database, opened shared so that a source another user holds exclusively is
/// refused (tbl::Error InUse), and only read. Throws tbl::Error (NotFound, InUse, Corrupt).
std::shared_ptr<tbl::Database> openSource(const QString& folder);

} // namespace ledger
