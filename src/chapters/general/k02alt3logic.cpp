#include "chapters/general/k02alt3logic.h"

#include "chapters/frame/screentables.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace general {

namespace {

const std::vector<chapters::ScreenTables::Use> kTables = {
    {u"bemutat"_s, OpenMode::Shared, u""_s},
    // Held for the time of the screen, as the other general-part screens hold it.
    {u"szaltal"_s, OpenMode::Exclusive, u""_s},
    {u"kesz"_s, OpenMode::Shared, u"lap"_s},
    {u"csopfej"_s, OpenMode::Exclusive, u"cskod"_s},
    {u"nyom"_s, OpenMode::Exclusive, u"cskod"_s},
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
    // The screen's tables and the register row; a failed opening has said why.
    return m_tables.open(kTables, chapters::ScreenTables::Register);
}

void k02alt3Logic::close()
{
    m_tables.close();
}

} // namespace general
