/*
 * Opens the screen's tables, tidies its lists and staff rules on closing, and copies the first
 * seven pages from the previous year with the question and messages this needs. Table work runs
 * inside nyithiba, and a false result ends the take-over at that point. The take-over reads the
 * source first, then refuses or asks, and writes last, so a refusal or a declined question leaves
 * the client's own lists as they were. The closing clean-up goes from rows to rules: the row codes
 * that survive decide which ledger rules stay bound.
 */
#include "chapters/general/k03tajlogic.h"

#include "chapters/frame/listrows.h"
#include "chapters/general/k01alt1logic.h"
#include "clients/clientpaths.h"
#include "clients/takeoverlogic.h"
#include "database/createab.h"
#include "ledger/fromyear/forrascore.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/openers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace general {

namespace {

// The lists and the staff tables are held alone (as the frame holds the print tables): the
// screen empties and packs them.
const std::vector<chapters::ScreenTables::Use> kTables = {
    {u"tajek"_s, OpenMode::Shared, u""_s},          {u"elkolcs"_s, OpenMode::Shared, u""_s},
    {u"leanyv"_s, OpenMode::Exclusive, u""_s},      {u"kozosv"_s, OpenMode::Exclusive, u""_s},
    {u"tarsultv"_s, OpenMode::Exclusive, u""_s},    {u"egyebv"_s, OpenMode::Exclusive, u""_s},
    {u"tobbef1"_s, OpenMode::Exclusive, u""_s},     {u"kozbef1"_s, OpenMode::Exclusive, u""_s},
    {u"tobbef2"_s, OpenMode::Exclusive, u""_s},     {u"kozbef2"_s, OpenMode::Exclusive, u""_s},
    {u"jelbef1"_s, OpenMode::Exclusive, u""_s},     {u"jelbef2"_s, OpenMode::Exclusive, u""_s},
    {u"kapcsugy"_s, OpenMode::Exclusive, u""_s},    {u"berlet"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"berlet2"_s, OpenMode::Exclusive, u"tkod"_s}, {u"tagok"_s, OpenMode::Shared, u""_s},
    {u"bemutat"_s, OpenMode::Shared, u""_s},
};

/// What the take-over's message calls a list.
QString listName(const QString& table)
{
    static const QHash<QString, QString> names{
        {u"leanyv"_s, u"leányvállalatok"_s},
        {u"kozosv"_s, u"közösen vezetett vállalkozások"_s},
        {u"tarsultv"_s, u"társult vállalkozások"_s},
        {u"egyebv"_s, u"egyéb részesedési viszonyok"_s},
        {u"jelbef1"_s, u"jelentős befolyással rendelkező tagok"_s},
        {u"tobbef1"_s, u"többségi befolyással rendelkező tagok"_s},
        {u"kozbef1"_s, u"minősített többségű befolyással rendelkező tagok"_s},
        {u"jelbef2"_s, u"jelentős befolyás alatt álló társaságok"_s},
        {u"tobbef2"_s, u"többségi befolyás alatt álló társaságok"_s},
        {u"kozbef2"_s, u"minősített többségű befolyás alatt álló társaságok"_s},
    };
    // A table without an entry is told by its own table name, so a list newly added to the
    // take-over still shows up in the message.
    return names.value(table, table);
}

} // namespace

const QStringList& namedLists()
{
    // `kapcsugy` is added here because it needs the clean-up by name but is not copied from the
    // previous year.
    static const QStringList lists = takeOverLists() + QStringList{u"kapcsugy"_s};
    return lists;
}

k03tajLogic::k03tajLogic() : ScreenLogic(kTables, chapters::ScreenTables::Statements) {}

bool k03tajLogic::opened()
{
    return nyithiba([&] {
        // The loans page edits one row, there from the first opening on.
        chapters::ensureOneRow(area(u"elkolcs"_s));
        const tbl::WorkArea& ceg = area(u"ceg"_s);
        // Kept as members so that the pages can ask for them without reading the register row
        // again.
        m_officers = {ceg.logical(u"ig"_s), ceg.logical(u"fb"_s)};
        // Page 12 compares this with exactly "1" and "2"; a padded "2 " would match neither.
        m_beszmod = ceg.text(u"beszmod"_s).trimmed();
    });
}

void k03tajLogic::cleanUp()
{
    nyithiba([&] {
        for (const QString& name : namedLists()) {
            tbl::WorkArea& list = area(name);
            chapters::removeBlankRows(list, u"nev"_s);
            list.pack();
        }
        tbl::WorkArea& berlet = area(u"berlet"_s);
        tbl::WorkArea& berlet2 = area(u"berlet2"_s);
        removeBlankStaffRows(berlet, false);
        // True also drops the health contribution rows that hold no amount.
        removeBlankStaffRows(berlet2, true);
        berlet.pack();
        berlet2.pack();
        // Must follow the removals above: rowCodes() gives the rows that are left, so once row
        // '37002' is gone, a rule whose code begins with 37002 is unbound.
        unbindOrphans(m_db, u"37"_s, rowCodes(berlet));
        unbindOrphans(m_db, u"38"_s, rowCodes(berlet2));
    });
}

bool k03tajLogic::takeOverPreviousYear()
{
    const RunState& st = state();
    const QString folder = clients::clientFolder(st.pakonyv, st.pvkod, st.pev - 1);
    if (folder.isEmpty() || !QFileInfo::exists(containerPath(folder))) {
        sourceMissing(QString::fromUtf16(kSourceMissing), st.pvkod, st.pev - 1,
                      QDir::toNativeSeparators(containerPath(folder)) + u" (tajek)"_s);
        return false;
    }
    std::shared_ptr<tbl::Database> source;
    try {
        source = ledger::openSource(folder);
    } catch (const tbl::Error&) {
        source.reset(); // held by its user: told below as busy
    }
    // The whole source is read before anything is asked or written.
    const PreviousYear from = readPreviousYear(source);
    // Faults are tested before readability because they have a message of their own; a source that
    // could not be opened is caught by the next test.
    if (!from.faults.isEmpty()) {
        clients::sourceFaulty(from.faults);
        return false;
    }
    if (!from.readable) {
        uzen2(QString::fromUtf16(kSourceBusy), QString::fromUtf16(kTakeOverFailed));
        return false;
    }
    QStringList filled;
    // Looks only at lists the take-over would replace, so rows in a list the source cannot give
    // raise no question.
    if (!nyithiba([&] { filled = listsWithRows(session(), from); }))
        return false;
    if (!chapters::goOnReplacing(
            !filled.isEmpty(),
            u"Az első hét oldal listáiban már vannak adatok, az átvétel felülírja őket."_s))
        return false;
    if (!nyithiba([&] { applyPreviousYear(*m_db, session(), area(u"tajek"_s), from); }))
        return false;
    // Builds one line of names: `leanyv` and `kozosv` give "Nem került átvételre: leányvállalatok,
    // közösen vezetett vállalkozások".
    const auto notTaken = [](const QStringList& tables) {
        QStringList names;
        for (const QString& t : tables)
            names << listName(t);
        return u"Nem került átvételre: "_s + names.join(u", "_s);
    };
    // Told after the write, since the other lists have been taken; the result stays true so that
    // the caller refreshes its pages.
    if (!from.unreadable.isEmpty())
        uzen2(QString::fromUtf16(kSourceBusy), notTaken(from.unreadable));
    if (!from.unfit.isEmpty())
        uzen2(QString::fromUtf16(kSourceUnfit), notTaken(from.unfit));
    return true;
}

} // namespace general
