#include "chapters/general/k02alt3logic.h"

#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace general {

namespace {

struct TableUse
{
    const char16_t* name;
    OpenMode mode;
    const char16_t* order;
};

constexpr TableUse kTables[] = {
    {u"bemutat", OpenMode::Shared, u""},
    // Held for the time of the screen, as the other general-part screens hold it.
    {u"szaltal", OpenMode::Exclusive, u""},
    {u"kesz", OpenMode::Shared, u"lap"},
    {u"csopfej", OpenMode::Exclusive, u"cskod"},
    {u"nyom", OpenMode::Exclusive, u"cskod"},
};

} // namespace

k02alt3Logic::~k02alt3Logic()
{
    close();
}

tbl::WorkArea& k02alt3Logic::area(const QString& alias) const
{
    return session().area(alias);
}

bool k02alt3Logic::open()
{
    bool ok = nyithiba([&] {
        m_db = session().openDatabase(clientDatabasePath(state().pkonyv), OpenMode::Shared);
        for (const TableUse& t : kTables) {
            const QString name = QString::fromUtf16(t.name);
            if (session().isOpen(name))
                continue;
            tbl::WorkArea& a = session().use(m_db, name, name, t.mode);
            m_opened << name;
            if (t.order[0])
                a.setOrder(QString::fromUtf16(t.order));
        }
    });
    if (ok) {
        // The register row; a failed opening has said why.
        ok = cegnyit();
        m_opened << u"ceg"_s;
    }
    if (!ok)
        close();
    return ok;
}

void k02alt3Logic::close()
{
    for (const QString& t : std::as_const(m_opened))
        closeIfOpen(t);
    m_opened.clear();
}

} // namespace general
