#include "shell/progupgrade.h"

#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::OpenMode;
using tbl::WorkArea;

namespace progtables {

namespace {

const QString kCegShared = u"A program a ceg.dbf állományt nem tudja megnyitni!"_s;
const QString kCegExclusive =
    u"A program a ceg.dbf állományt nem tudja megnyitni a konvertáláshoz!"_s;
// This one has always had two blanks before "a konvertáláshoz".
const QString kCegExclusive643 =
    u"A program a ceg.dbf állományt nem tudja megnyitni  a konvertáláshoz!"_s;
const QString kBeallShared = u"A program a beall.dbf állományt nem tudja megnyitni!"_s;
const QString kBeallExclusive =
    u"A program a beall.dbf állományt nem tudja megnyitni a konvertáláshoz!"_s;

/// One upgrade step of the register: a look at its columns with the register
/// open shared; only when `needed` says so, the work with it open exclusively.
/// Returns the message for the user, or "".
QString cegStep(const std::shared_ptr<Database>& db, const QString& exclusiveMessage,
                const std::function<bool(const WorkArea&)>& needed,
                const std::function<void()>& work)
{
    auto& s = session();
    bool need = false;
    try {
        need = needed(s.use(db, u"ceg"_s, u"ceg"_s, OpenMode::Shared));
        s.close(u"ceg"_s);
    } catch (const tbl::Error&) {
        closeIfOpen(u"ceg"_s);
        return kCegShared;
    }
    if (!need)
        return {};
    try {
        s.use(db, u"ceg"_s, u"ceg"_s, OpenMode::Exclusive);
    } catch (const tbl::Error&) {
        return exclusiveMessage;
    }
    try {
        // Restructuring and filling stand or fall together.
        tbl::Transaction t(*db);
        work();
        t.commit();
    } catch (const tbl::Error&) {
        closeIfOpen(u"ceg"_s);
        return exclusiveMessage;
    }
    closeIfOpen(u"ceg"_s);
    return {};
}

/// The register's upgrade, by the columns it finds. The message of a
/// register that cannot be had names the first build step that was due.
QString upgradeCegByBuild(const std::shared_ptr<Database>& db, const QString& stored)
{
    QString message = kCegExclusive643;
    return cegStep(
        db, message,
        [&](const WorkArea& ceg) {
            const tbl::TableDef& def = ceg.def();
            if ((stored <= u"408"_s && (!def.field(u"ktip"_s) || !def.field(u"utv"_s))) ||
                (stored < u"502"_s && !def.field(u"jelleg"_s)))
                message = kCegExclusive;
            return cegNeedsUpgrade(def);
        },
        [&] { upgradeCeg(db, session()); });
}

/// Writes the settings row under a table lock. A row that cannot be written
/// keeps its stamp, so the next start tries the upgrade again.
bool writeBeall(WorkArea& beall, const tbl::Fields& values)
{
    try {
        if (!beall.lockTable())
            return false;
        beall.goTop();
        beall.replace(values);
        beall.unlock();
        return true;
    } catch (const tbl::Error&) {
        beall.unlock();
        return false;
    }
}

} // namespace

QString cegNemNyithato()
{
    return kCegShared;
}

QString beallNemNyithato()
{
    return kBeallShared;
}

QString checkCegIndex(const std::shared_ptr<Database>& db)
{
    auto& s = session();
    try {
        if (!db->marker(tbl::Marker::IndexValid)) {
            // The rebuild needs the register to itself.
            s.use(db, u"ceg"_s, u"ceg"_s, OpenMode::Exclusive);
            db->reindex(u"ceg"_s);
        } else {
            s.use(db, u"ceg"_s, u"ceg"_s, OpenMode::Shared);
        }
        s.close(u"ceg"_s);
    } catch (const tbl::Error&) {
        closeIfOpen(u"ceg"_s);
        return kCegShared;
    }
    return {};
}

QString upgradeByBuild(const std::shared_ptr<Database>& db, const QString& stored)
{
    RunState& st = state();
    WorkArea& beall = session().area(u"beall"_s);
    if (stored < st.pcver)
        writeBeall(beall, {{u"verzio"_s, st.pcver}, {u"modkell"_s, true}});

    QString failure;
    if (stored < u"643"_s)
        failure = upgradeCegByBuild(db, stored);
    // The next start tries again; the version notes stay asked for.
    if (!failure.isEmpty() && stored < st.pcver)
        writeBeall(beall, {{u"verzio"_s, stored}});
    return failure;
}

QString completeBeall(const std::shared_ptr<Database>& db)
{
    auto& s = session();
    const tbl::TableDef fresh = beallDef();
    QStringList missing;
    for (const QString& name : {u"novel"_s, u"szerzod"_s, u"figyel"_s, u"szerver"_s})
        if (s.area(u"beall"_s).def().fieldIndex(name) < 0)
            missing << name;
    if (missing.isEmpty())
        return {};
    s.close(u"beall"_s);
    try {
        s.use(db, u"beall"_s, u"beall"_s, OpenMode::Exclusive);
        tbl::Transaction t(*db);
        for (const QString& name : missing)
            db->addField(u"beall"_s, *fresh.field(name));
        t.commit();
        s.close(u"beall"_s);
    } catch (const tbl::Error&) {
        closeIfOpen(u"beall"_s);
        return kBeallExclusive;
    }
    // Back to shared use, with a work area that knows the new columns.
    try {
        s.use(db, u"beall"_s, u"beall"_s, OpenMode::Shared);
    } catch (const tbl::Error&) {
        return kBeallShared;
    }
    return {};
}

} // namespace progtables
