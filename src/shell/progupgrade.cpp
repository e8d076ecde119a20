#include "shell/progupgrade.h"

#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::FieldDef;
using tbl::FieldType;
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

FieldDef textField(const QString& name, int width)
{
    return FieldDef{name, FieldType::Text, width, 0, {}};
}

bool hasField(const WorkArea& area, const QString& name)
{
    return area.def().fieldIndex(name) >= 0;
}

/// Adds a column whose existing rows all get `fill`; new rows get the
/// register's plain blank, as in a register created by this build.
void addFilled(Database& db, const QString& table, FieldDef field, const tbl::Value& fill)
{
    const FieldDef plain = field;
    field.defaultValue = fill;
    db.addField(table, field);
    if (!(plain.defaultValue == fill))
        db.alterField(table, plain);
}

void addIfMissing(Database& db, const QString& table, const FieldDef& field)
{
    if (db.tableDef(table).fieldIndex(field.name) < 0)
        db.addField(table, field);
}

/// Widens a text column. Never narrows: a wider column keeps its text.
void widen(Database& db, const QString& table, const QString& name, int width)
{
    const tbl::TableDef def = db.tableDef(table);
    const FieldDef* f = def.field(name);
    if (f && f->width < width) {
        FieldDef wider = *f;
        wider.width = width;
        db.alterField(table, wider);
    }
}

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

/// The work area of the register after its structure changed (the old one
/// still describes the former columns). Keeps it exclusive.
WorkArea& reopenCeg(const std::shared_ptr<Database>& db)
{
    auto& s = session();
    closeIfOpen(u"ceg"_s);
    return s.use(db, u"ceg"_s, u"ceg"_s, OpenMode::Exclusive);
}

QString upgrade408(const std::shared_ptr<Database>& db)
{
    return cegStep(
        db, kCegExclusive,
        [](const WorkArea& ceg) { return !hasField(ceg, u"ktip"_s) || !hasField(ceg, u"utv"_s); },
        [&] {
            const auto def = db->tableDef(u"ceg"_s);
            if (def.fieldIndex(u"ktip"_s) < 0)
                addFilled(*db, u"ceg"_s, FieldDef{u"ktip"_s, FieldType::Number, 1, 0, {}},
                          tbl::Decimal(1));
            if (def.fieldIndex(u"utv"_s) < 0)
                addFilled(*db, u"ceg"_s, textField(u"utv"_s, 30), u"C:\\DIZORIRI\\"_s);
        });
}

QString upgrade502(const std::shared_ptr<Database>& db)
{
    return cegStep(
        db, kCegExclusive, [](const WorkArea& ceg) { return !hasField(ceg, u"jelleg"_s); },
        [&] {
            const bool hadKozter = db->tableDef(u"ceg"_s).fieldIndex(u"kozter"_s) >= 0;
            for (const auto& f :
                 {textField(u"kozter"_s, 50), textField(u"jelleg"_s, 50), textField(u"hsz"_s, 50),
                  textField(u"em"_s, 10), textField(u"ajto"_s, 10), textField(u"ep"_s, 15),
                  textField(u"lh"_s, 15)})
                addIfMissing(*db, u"ceg"_s, f);
            widen(*db, u"ceg"_s, u"vnev"_s, 120);
            widen(*db, u"ceg"_s, u"cim"_s, 100);
            WorkArea& ceg = reopenCeg(db);
            // The one-line address was all there was: it becomes the street name.
            if (!hadKozter && hasField(ceg, u"cim"_s))
                ceg.replaceAll(u"kozter"_s,
                               [](const WorkArea& a) { return tbl::Value(a.text(u"cim"_s)); });
        });
}

QString upgrade643(const std::shared_ptr<Database>& db)
{
    return cegStep(
        db, kCegExclusive643,
        [](const WorkArea& ceg) { return !hasField(ceg, u"ep"_s) || !hasField(ceg, u"emod16"_s); },
        [&] {
            const auto def = db->tableDef(u"ceg"_s);
            if (def.fieldIndex(u"ep"_s) < 0) {
                addIfMissing(*db, u"ceg"_s, textField(u"ep"_s, 15));
                addIfMissing(*db, u"ceg"_s, textField(u"lh"_s, 15));
                widen(*db, u"ceg"_s, u"kozter"_s, 50);
                widen(*db, u"ceg"_s, u"jelleg"_s, 50);
                widen(*db, u"ceg"_s, u"em"_s, 10);
                widen(*db, u"ceg"_s, u"ajto"_s, 10);
            }
            addIfMissing(*db, u"ceg"_s, textField(u"emod16"_s, 1));
            addIfMissing(*db, u"ceg"_s, textField(u"mmod16"_s, 1));
            WorkArea& ceg = reopenCeg(db);
            if (hasField(ceg, u"emod"_s))
                ceg.replaceAll(
                    u"emod16"_s,
                    [](const WorkArea& a) { return tbl::Value(a.text(u"emod"_s).left(1)); },
                    [](const WorkArea& a) { return a.text(u"emod16"_s).isEmpty(); });
            if (hasField(ceg, u"mmod"_s))
                ceg.replaceAll(
                    u"mmod16"_s, [](const WorkArea& a) { return tbl::Value(a.text(u"mmod"_s)); },
                    [](const WorkArea& a) { return a.text(u"mmod16"_s).isEmpty(); });
        });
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
    if (stored <= u"408"_s)
        failure = upgrade408(db);
    if (failure.isEmpty() && stored < u"502"_s)
        failure = upgrade502(db);
    if (failure.isEmpty() && stored < u"643"_s)
        failure = upgrade643(db);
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
