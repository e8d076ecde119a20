/*
 * Runs a ratio screen's computation as the screen opens, before its pages read the record. Each
 * concrete class only hands its compute function to RatioLogic, whose opened() calls it inside
 * nyithiba().
 */
#include "chapters/ratios/ratiologic.h"

#include "chapters/ratios/mutcore.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace chapters {

namespace {

// An empty field gives a null QChar, which equals no version letter; " o" gives 'O'.
QChar firstOf(const tbl::WorkArea& ceg, const QString& field)
{
    const QString v = ceg.text(field).trimmed();
    return v.isEmpty() ? QChar() : v.at(0).toUpper();
}

} // namespace

RatioLogic::RatioLogic(Compute compute)
    : ScreenLogic(
          {
              {u"mutatok"_s, OpenMode::Shared},
          },
          ScreenTables::Statements),
      m_compute(compute)
{
}

QChar RatioLogic::balanceVersion() const
{
    return firstOf(area(u"ceg"_s), u"mmod16"_s);
}

QChar RatioLogic::incomeVersion() const
{
    return firstOf(area(u"ceg"_s), u"emod16"_s);
}

bool RatioLogic::opened()
{
    return nyithiba([this] {
        m_compute(area(u"mutatok"_s), area(u"merleg"_s), area(u"eredm"_s), area(u"ceg"_s));
    });
}

k10mut1Logic::k10mut1Logic() : RatioLogic(&k10mut1Compute) {}

k11mut2Logic::k11mut2Logic() : RatioLogic(&k11mut2Compute) {}

} // namespace chapters
