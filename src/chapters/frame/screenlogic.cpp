#include "chapters/frame/screenlogic.h"

#include "chapters/frame/standardtext.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;

namespace chapters {

ScreenLogic::ScreenLogic(std::vector<ScreenTables::Use> tables, ScreenTables::Openers openers)
    : m_uses(std::move(tables)), m_openers(openers)
{
}

ScreenLogic::~ScreenLogic()
{
    m_tables.close();
}

bool ScreenLogic::open()
{
    if (!m_tables.open(m_uses, m_openers))
        return false;
    m_db = m_tables.database();
    if (opened())
        return true;
    m_tables.close();
    return false;
}

void ScreenLogic::close()
{
    closing();
    m_tables.close();
}

tbl::WorkArea& ScreenLogic::area(const QString& alias) const
{
    return session().area(alias);
}

tbl::WorkArea& ScreenLogic::record(const QString& alias) const
{
    tbl::WorkArea& a = area(alias);
    a.goTop();
    return a;
}

QString ScreenLogic::standard(const QString& code, QChar variant) const
{
    QString text;
    nyithiba([&] { text = standardSentence(area(u"mszov"_s), code, variant); });
    return text;
}

} // namespace chapters
