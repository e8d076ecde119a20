#include "chapters/general/k03tajlogic.h"

#include "chapters/frame/listrows.h"
#include "clients/clientpaths.h"
#include "database/createab.h"
#include "ledger/fromyear/forrascore.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/openers.h"

#include <QFileInfo>
#include <QHash>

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

// The lists, the staff tables and the print tables are held alone: the screen empties and
// packs them.
constexpr TableUse kTables[] = {
    {u"tajek", OpenMode::Shared, u""},          {u"elkolcs", OpenMode::Shared, u""},
    {u"leanyv", OpenMode::Exclusive, u""},      {u"kozosv", OpenMode::Exclusive, u""},
    {u"tarsultv", OpenMode::Exclusive, u""},    {u"egyebv", OpenMode::Exclusive, u""},
    {u"tobbef1", OpenMode::Exclusive, u""},     {u"kozbef1", OpenMode::Exclusive, u""},
    {u"tobbef2", OpenMode::Exclusive, u""},     {u"kozbef2", OpenMode::Exclusive, u""},
    {u"jelbef1", OpenMode::Exclusive, u""},     {u"jelbef2", OpenMode::Exclusive, u""},
    {u"kapcsugy", OpenMode::Exclusive, u""},    {u"berlet", OpenMode::Exclusive, u"tkod"},
    {u"berlet2", OpenMode::Exclusive, u"tkod"}, {u"kesz", OpenMode::Shared, u"lap"},
    {u"nyom", OpenMode::Exclusive, u"cskod"},   {u"csopfej", OpenMode::Exclusive, u"cskod"},
    {u"tagok", OpenMode::Shared, u""},          {u"bemutat", OpenMode::Shared, u""},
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
    return names.value(table, table);
}

} // namespace

const QStringList& namedLists()
{
    static const QStringList lists = takeOverLists() + QStringList{u"kapcsugy"_s};
    return lists;
}

k03tajLogic::k03tajLogic() = default;

k03tajLogic::~k03tajLogic()
{
    close();
}

tbl::WorkArea& k03tajLogic::area(const QString& alias) const
{
    return session().area(alias);
}

bool k03tajLogic::open()
{
    const bool tables = nyithiba([&] {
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
        tbl::WorkArea& elkolcs = area(u"elkolcs"_s);
        elkolcs.goTop();
        if (elkolcs.eof())
            elkolcs.appendBlank();
    });
    if (!tables) {
        close();
        return false;
    }
    const bool hadMerleg = session().isOpen(u"merleg"_s);
    const bool hadEredm = session().isOpen(u"eredm"_s);
    bool ok = cegnyit();
    m_opened << u"ceg"_s;
    if (ok && !hadMerleg) {
        ok = nyitmerl();
        m_opened << u"merleg"_s;
    }
    if (ok && !hadEredm) {
        ok = nyitered();
        m_opened << u"eredm"_s;
    }
    if (ok) {
        const tbl::WorkArea& ceg = area(u"ceg"_s);
        m_officers = {ceg.logical(u"ig"_s), ceg.logical(u"fb"_s)};
        m_beszmod = ceg.text(u"beszmod"_s).trimmed();
    } else {
        close();
    }
    return ok;
}

void k03tajLogic::close()
{
    for (const QString& t : std::as_const(m_opened))
        closeIfOpen(t);
    m_opened.clear();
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
        removeBlankStaffRows(berlet2, true);
        berlet.pack();
        berlet2.pack();
        unbindOrphans(m_db, u"37"_s, rowCodes(berlet));
        unbindOrphans(m_db, u"38"_s, rowCodes(berlet2));
    });
}

bool k03tajLogic::takeOverPreviousYear()
{
    const RunState& st = state();
    const QString folder = clients::clientFolder(st.pakonyv, st.pvkod, st.pev - 1);
    std::shared_ptr<tbl::Database> source;
    if (!folder.isEmpty() && QFileInfo::exists(containerPath(folder))) {
        try {
            source = ledger::openSource(folder);
        } catch (const tbl::Error&) {
            source.reset(); // held by its user: told below as busy
        }
    }
    // The whole source is read before anything is asked or written.
    const PreviousYear from = readPreviousYear(source);
    if (!from.readable) {
        uzen2(QString::fromUtf16(kSourceBusy), QString::fromUtf16(kTakeOverFailed));
        return false;
    }
    QStringList filled;
    if (!nyithiba([&] { filled = listsWithRows(session(), from); }))
        return false;
    if (!filled.isEmpty() &&
        !uzen4(u"Az első hét oldal listáiban már vannak adatok, az átvétel felülírja őket."_s,
               u"Folytatja az átvételt?"_s))
        return false;
    if (!nyithiba([&] { applyPreviousYear(*m_db, session(), area(u"tajek"_s), from); }))
        return false;
    if (!from.unreadable.isEmpty()) {
        QStringList names;
        for (const QString& t : from.unreadable)
            names << listName(t);
        uzen2(QString::fromUtf16(kSourceBusy), u"Nem került átvételre: "_s + names.join(u", "_s));
    }
    return true;
}

} // namespace general
