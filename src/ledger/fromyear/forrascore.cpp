/*
 * Decides whether a client/year can serve as a source and opens its database shared. checkSource()
 * opens the database only for the length of its check and returns just the folder, so the
 * take-over opens it again with openSource().
 */
#include "ledger/fromyear/forrascore.h"

#include "clients/clientpaths.h"
#include "database/createab.h"
#include "platform/table/database.h"

#include <QFileInfo>

namespace ledger {

SourceCheck checkSource(const QString& programFolder, const ClientYearRef& open,
                        const ClientYearRef& source, const QString& dataTable)
{
    SourceCheck out;
    if (source.code == open.code && source.year == open.year) {
        out.outcome = SourceCheck::Outcome::SameAsOpen;
        return out;
    }
    // Set ahead of the checks, so that each early return below reports NoData with an empty
    // folder.
    out.outcome = SourceCheck::Outcome::NoData;
    const QString folder = clients::clientFolder(programFolder, source.code, source.year);
    if (folder.isEmpty() || !QFileInfo::exists(containerPath(folder)))
        return out;
    try {
        const std::shared_ptr<tbl::Database> db = openSource(folder);
        if (!createdCompletely(*db) || !db->hasTable(dataTable))
            return out;
    } catch (const tbl::Error& e) {
        // Only InUse goes on to Ok, and then dataTable has not been looked for.
        if (e.kind() != tbl::Error::Kind::InUse)
            return out;
    }
    out.outcome = SourceCheck::Outcome::Ok;
    out.folder = folder;
    return out;
}

std::shared_ptr<tbl::Database> openSource(const QString& folder)
{
    return tbl::Database::open(containerPath(folder), tbl::OpenMode::Shared);
}

} // namespace ledger
