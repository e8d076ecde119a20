#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;

bool menuall()
{
    auto& s = session();
    tbl::WorkArea* kesz = nullptr;
    nyithiba([&] {
        const auto db = s.openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
        kesz = &s.useIfNeeded(db, u"kesz"_s, u"kesz"_s, tbl::OpenMode::Exclusive);
        kesz->setOrder(u"lap"_s);
    });
    // Marks of another client must not stay up when this client's flags cannot be read.
    for (const QString& lap : menu::tickRows())
        menu::setTick(lap, kesz && kesz->seek(lap) && kesz->logical(u"lkesz"_s));
    return kesz != nullptr;
}
