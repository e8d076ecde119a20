#include "printing/readerslogic.h"

#include "clients/open/indexlogic.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "shell/menu.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace printing {

void rebuildReaders(tbl::DataSession& session, const QStringList& tables)
{
    if (readersOf(tables).empty())
        return;
    std::vector<FailedChapter> failed;
    try {
        const auto db = session.openDatabase(clientDatabasePath(state().pkonyv));
        failed = rebuildReaders(session, db, tables, clients::runClientYear());
    } catch (const std::exception&) {
        // The write never began or was undone whole: every text is as it was.
        uzen2(u"A nyomtatási szövegeket nem sikerült elkészíteni!"_s, kOldTextKept);
        return;
    }
    for (const FailedChapter& f : failed)
        uzen2(textFailedMessage(f.nykod), kOldTextKept);
}

} // namespace printing
