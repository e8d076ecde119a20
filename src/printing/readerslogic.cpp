#include "printing/readerslogic.h"

#include "clients/open/indexlogic.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "shell/menu.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace printing {

namespace {

/// Runs a rebuild on the run's client and year and tells what kept its old text.
template <typename Rebuild> void rebuildTelling(tbl::DataSession& session, const Rebuild& rebuild)
{
    std::vector<FailedChapter> failed;
    try {
        const auto db = session.openDatabase(clientDatabasePath(state().pkonyv));
        failed = rebuild(db, clients::runClientYear());
    } catch (const std::exception&) {
        // The write never began or was undone whole: every text is as it was.
        uzen2(u"A nyomtatási szövegeket nem sikerült elkészíteni!"_s, kOldTextKept);
        return;
    }
    for (const FailedChapter& f : failed)
        uzen2(textFailedMessage(f.nykod), kOldTextKept);
}

} // namespace

void rebuildReaders(tbl::DataSession& session, const QStringList& tables)
{
    if (readersOf(tables).empty())
        return;
    rebuildTelling(session, [&](const std::shared_ptr<tbl::Database>& db, const ClientYear& cy) {
        return rebuildReaders(session, db, tables, cy);
    });
}

void rebuildStale(tbl::DataSession& session)
{
    rebuildTelling(session, [&](const std::shared_ptr<tbl::Database>& db, const ClientYear& cy) {
        return rebuildStale(session, db, cy);
    });
}

} // namespace printing
