/*
 * Opens the screen's tables with their access modes, takes stock once they are open and tidies the
 * lists at the end. The opening records whether the statements hold a modification and then fixes
 * the record. The later warning reads only that stored answer, so it depends on the opening having
 * run.
 */
#include "chapters/general/k02alt2logic.h"

#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace general {

namespace {

// The lists are the screen's alone; the record and the sentences are shared with whoever
// reads them meanwhile.
std::vector<chapters::ScreenTables::Use> screenTables()
{
    return {{u"tleiras"_s, OpenMode::Exclusive}, {u"mszov"_s, OpenMode::Shared, u"standkod"_s},
            {u"bemutat"_s, OpenMode::Shared},    {u"szaltal"_s, OpenMode::Exclusive},
            {u"ertelv"_s, OpenMode::Exclusive},  {u"erteljv"_s, OpenMode::Exclusive}};
}

} // namespace

k02alt2Logic::k02alt2Logic() : ScreenLogic(screenTables(), chapters::ScreenTables::Statements) {}

bool k02alt2Logic::opened()
{
    return nyithiba([&] {
        m_modos = hasModifications(area(u"merleg"_s), area(u"eredm"_s));
        fixOnOpening(area(u"bemutat"_s), area(u"mszov"_s), state().pev);
    });
}

void k02alt2Logic::cleanUp()
{
    nyithiba([&] {
        const std::pair<QString, QStringList> lists[] = {
            {u"tleiras"_s, assetGroupKeys()},
            {u"erteljv"_s, {QString::fromUtf16(kValuationKey)}},
            {u"ertelv"_s, {QString::fromUtf16(kPrinciplesKey)}}};
        // Each list is asked for with holds() before area() fetches it, so one that is not held is
        // skipped and the others are still tidied.
        for (const auto& [name, keys] : lists)
            if (holds(name))
                tidyList(area(name), keys);
    });
}

void k02alt2Logic::warnUnmodified(const QString& field) const
{
    if (m_modos)
        return;
    // Every field other than `onell` gets the audit text, so a third question would need its own
    // case.
    uzen2(QString::fromUtf16(field == u"onell"_s ? kSelfRevisionWarning : kAuditWarning),
          QString::fromUtf16(kWarningEnd));
}

} // namespace general
