/*
 * Rebuilds a client's tables by walking a fixed plan inside one transaction: columns are mended,
 * tags set to the schema's, rows packed and keys recomputed, as each table's treatment asks.
 * makePlan() derives the order and treatments from the schema, and rebuildClientTables() follows
 * them. rebuildFolder() salvages damaged files, opens the container exclusively and hands it to
 * rebuildContainer(), which turns away newer or damaged data before the first write. The program
 * folder's tables follow in a database of their own, once the client's work is committed.
 */
#include "database/index.h"

#include "database/createab.h"
#include "database/javit.h"
#include "database/progress.h"
#include "database/schema.h"
#include "platform/table/salvage.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::Error;
using tbl::Marker;

namespace {

const QString kBuildProperty = QString::fromLatin1(kMigratedBuildProperty);

QSet<QString> setOf(std::initializer_list<const char*> names)
{
    QSet<QString> s;
    for (const char* n : names)
        s.insert(QString::fromLatin1(n));
    return s;
}

// Takes the schema's own order, moves a few tables, then gives each name its treatment and flags.
// A table added to the schema needs no entry here unless it wants something other than a plain
// pack.
QList<IndexPlanRow> makePlan()
{
    const QSet<QString> tags = setOf({"merlega", "merlegb", "merlegm", "eredmko", "eredmkf",
                                      "eredmkm", "cash", "foksz", "mszov", "kozter", "obr"});
    const QSet<QString> packTags =
        setOf({"vevbel", "szallbel", "vevkul",  "szallkul", "csopfej",  "nyom",     "nyomsorol",
               "berlet", "berlet2",  "befmozg", "befmozgl", "befmozlt", "degi",     "degt",
               "telji",  "teljt",    "tervfi",  "tervft",   "egyi",     "egyt",     "befmozgk",
               "ertekp", "heszkoz",  "celtart", "kornygar", "kapcscg",  "kapcscel", "kotel",
               "kotel2", "egykov",   "kovet",   "lekot",    "adocsok",  "adonov",   "atmenet",
               "tevbev", "penztam",  "egybev",  "nemany",   "egyebk",   "forg",     "civilsz",
               "rendbe", "rendki",   "seeszk",  "pubev",    "anyagk",   "eszolg",   "szemraf",
               "puraf",  "at",       "athoz",   "kesz"});
    const QSet<QString> keep = setOf(
        {"szaltal", "bemutat", "telhely", "utemez",  "tajek",   "sztaj",   "merlk",   "szmerl",
         "szeredm", "eredmk",  "tamod",   "mutatok", "szmutat", "jegyzk",  "kepvis2", "szjegyz",
         "megh",    "szmegh",  "uzleti",  "szuzl",   "fiznyil", "szfizny", "obradat", "obradat2"});
    // Tables that data of older builds may lack (the cover-sheet tables among them; the
    // marks of stale chapters, which the first mark makes).
    const QSet<QString> optional =
        setOf({"konyvdij", "kapcsugy", "ekoa", "ebep", "civilsz", "jegyzk", "kepvis2", "szjegyz",
               "megh", "szmegh", "kozter", "uzleti", "szuzl", "fiznyil", "szfizny", "obr",
               "obradat", "obradat2", "elavult"});
    // These are 25 names, and Percent counts 4 points for each, so the bar reaches 100 with the
    // last of them. Adding or removing a name upsets that sum.
    const QSet<QString> steps =
        setOf({"eredmko",  "eredmkm", "vevbel", "szallkul", "nyomsorol", "tagok",    "tobbef2",
               "befmozg",  "degi",    "teljt",  "egyi",     "ertcsval",  "ertcsva2", "kornygar",
               "zalogkot", "penzkot", "mkivul", "leanyjt",  "sajatt",    "adonov",   "tevbev",
               "egyebk",   "rendki",  "athoz",  "obradat2"});

    // Creation order, with the rebuild's own moves.
    const QStringList lateLists = {u"seeszk"_s,  u"pubev"_s, u"anyagk"_s, u"eszolg"_s,
                                   u"szemraf"_s, u"puraf"_s, u"at"_s,     u"athoz"_s};
    const QStringList last = {u"kesz"_s, u"obr"_s, u"obradat"_s, u"obradat2"_s};
    // The tables to be moved are left out here and put back below, so that none appears twice in
    // the plan.
    QStringList order;
    for (const tbl::TableDef& t : clientSchema().tables())
        if (!lateLists.contains(t.name) && !last.contains(t.name) && t.name != u"civilsz")
            order << t.name;
    // Goes directly before `rendbe`, which must therefore be in the schema: indexOf() would give
    // -1 without it, no valid place to insert.
    order.insert(order.indexOf(u"rendbe"_s), u"civilsz"_s);
    // The position after `szfizny` moves on with each insertion, which keeps the order of the
    // list: with `szfizny` at 70, `seeszk` lands at 71 and `pubev` at 72. That `at` precedes
    // `athoz` matters, as the rebuild collects the rule codes from the first and uses them on the
    // second.
    qsizetype at = order.indexOf(u"szfizny"_s) + 1;
    for (const QString& name : lateLists)
        order.insert(at++, name);
    order << last;

    QList<IndexPlanRow> plan;
    for (const QString& name : order) {
        // Pack is what remains for a name in none of the three sets, such as `tagok`, which is
        // listed for its progress step alone.
        IndexTreatment treatment = IndexTreatment::Pack;
        if (tags.contains(name))
            treatment = IndexTreatment::Tags;
        else if (packTags.contains(name))
            treatment = IndexTreatment::PackTags;
        else if (keep.contains(name))
            treatment = IndexTreatment::Keep;
        plan.push_back({name, treatment, optional.contains(name), steps.contains(name)});
    }
    return plan;
}

/// Makes the stored tags of `table` those of `want`: a tag creation does not
/// make does not survive, and one it makes is there again.
void setTags(Database& db, const QString& table, const QList<tbl::TagDef>& want)
{
    // The stored definition is read once as a copy, so the loop below can walk its tags while they
    // are dropped from the database. Tags that already match are left alone.
    const tbl::TableDef stored = db.tableDef(table);
    if (stored.tags == want)
        return;
    // All old tags go before the first new one is added, so a tag whose definition changed under
    // the same name cannot clash with its former self.
    for (const tbl::TagDef& t : stored.tags)
        db.dropTag(table, t.name);
    for (const tbl::TagDef& t : want)
        db.addTag(table, t);
}

QString trimmedCode(const tbl::WorkArea& a)
{
    return a.text(u"atkod"_s); // stored right-trimmed
}

/// The percentage: 4 points a step, never above 100.
class Percent
{
public:
    explicit Percent(Progress* progress) : m_progress(progress) {}
    // Reports changes only: a value equal to the last one shown is swallowed, as the closing 100
    // is when the 25th step has already shown it.
    void show(int percent)
    {
        percent = std::min(percent, 100);
        if (percent == m_shown)
            return;
        m_shown = percent;
        if (m_progress)
            m_progress->percent(percent);
    }
    void step() { show(++m_steps * 4); }

private:
    Progress* m_progress;
    int m_steps = 0;
    // Starts outside the range of percentages, so that the first show(0) counts as a change and is
    // reported.
    int m_shown = -1;
};

/// Treats every client table in one transaction.
void rebuildClientTables(const std::shared_ptr<Database>& container, const IndexOptions& options,
                         Percent& progress, QString& current)
{
    Database& db = *container;
    tbl::Transaction tx(db);
    tbl::DataSession s;
    // Both sets are filled at `at` and read at `athoz`, later in the same loop.
    QSet<QString> discarded; // codes of the switched-off rules
    QSet<QString> kept;      // codes of the rules that stay
    for (const IndexPlanRow& row : indexPlan()) {
        current = row.table;
        // A missing optional table skips the treatment but not the callback and the progress step
        // below, so the bar ends at the same place for older data.
        if (!db.hasTable(row.table)) {
            if (!row.optional)
                throw Error(Error::Kind::NotFound, u"table %1 is missing"_s.arg(row.table));
        } else {
            // A table whose columns no longer match its definition is built again first:
            // it opens for nothing else.
            db.mendTable(row.table);
            const tbl::TableDef* def = clientSchema().find(row.table);
            if (row.treatment == IndexTreatment::Tags || row.treatment == IndexTreatment::PackTags)
                setTags(db, row.table, def->tags);
            if (row.treatment == IndexTreatment::PackTags ||
                row.treatment == IndexTreatment::Pack) {
                tbl::WorkArea& a = s.use(container, row.table);
                if (row.table == u"at") {
                    // The codes must be collected before the deletion below removes the rows they
                    // come from. A code can land in both sets: with one rule "A1" switched on and
                    // another "A1" off, it is kept as well as discarded, and its accounts stay.
                    a.scan([&](tbl::WorkArea& w) {
                        (w.logical(u"ath"_s) ? kept : discarded).insert(trimmedCode(w));
                        return true;
                    });
                    a.deleteAll([](const tbl::WorkArea& w) { return !w.logical(u"ath"_s); });
                } else if (row.table == u"athoz" && !discarded.isEmpty()) {
                    // The accounts of a discarded rule go with it, so that binding the
                    // cell again starts without them; a code that a switched-on rule
                    // also carries keeps its accounts.
                    a.deleteAll([&](const tbl::WorkArea& w) {
                        const QString code = trimmedCode(w);
                        return discarded.contains(code) && !kept.contains(code);
                    });
                }
                // Removes the rows just marked deleted together with those marked earlier, so it
                // has to follow the deletions.
                a.pack();
                s.close(row.table);
            }
            // Reached by every treatment, Keep included, and after the packing, so the keys are
            // computed from the rows that remain.
            db.reindex(row.table);
        }
        if (options.afterTable)
            options.afterTable(row.table);
        if (row.progressStep)
            progress.step();
    }
    // From here on an error belongs to no table; rebuildContainer() reads the empty name that way.
    current.clear();
    // Tables of the container that the schema does not know keep their tags; their keys too.
    for (const QString& name : db.tableNames())
        if (!clientSchema().find(name))
            db.reindex(name);
    // Set inside the transaction, so the container is marked valid only together with the rebuilt
    // tables.
    db.setMarker(Marker::IndexValid, true);
    s.closeTables();
    tx.commit();
}

/// Re-tags one program-folder table when it can be had exclusively; skipped otherwise.
void retagProgramTable(const std::shared_ptr<Database>& db, const tbl::TableDef& def)
{
    if (!db->hasTable(def.name))
        return;
    try {
        tbl::DataSession s;
        s.use(db, def.name); // exclusively: nobody else may have it open
        tbl::Transaction tx(*db);
        setTags(*db, def.name, def.tags);
        db->reindex(def.name);
        tx.commit();
    } catch (const Error&) {
        // Another user of the installation has it open: its tags stay as they were.
    }
}

// Runs outside the client's transaction. A tbl::Error while opening the database or re-tagging a
// table is swallowed, so one table in use stops neither the other nor the rebuild already
// committed.
void retagProgramTables(const QString& programFolder)
{
    const QString path = progtables::databasePath(programFolder);
    if (programFolder.isEmpty() || !QFileInfo(path).isFile())
        return;
    std::shared_ptr<Database> db;
    try {
        // Shared, because other users may be working in this database; exclusive use is asked for
        // each table separately.
        db = Database::open(path, tbl::OpenMode::Shared);
    } catch (const Error&) {
        return;
    }
    // Only these two tables are rebuilt here: the start-up's own check of the
    // register keeps working from the marker as it found it.
    const bool wasValid = db->marker(Marker::IndexValid);
    retagProgramTable(db, progtables::cegDef());
    retagProgramTable(db, progtables::kozterDef());
    try {
        if (db->marker(Marker::IndexValid) != wasValid)
            db->setMarker(Marker::IndexValid, wasValid);
    } catch (const Error&) {
    }
}

QString folderOf(const Database& db)
{
    return QFileInfo(db.path()).absolutePath() + u'/';
}

// The build in the first row, or an empty string when there is none, which compares lower than any
// other build.
QString cegallBuild(const std::shared_ptr<Database>& db)
{
    tbl::DataSession s;
    tbl::WorkArea& c = s.use(db, cegallDef().name, {}, tbl::OpenMode::Shared);
    c.goTop();
    return c.eof() ? QString() : c.text(u"cverzio"_s);
}

// Picks the greater by text comparison: "212" in the container wins over "210" in `build`. Without
// a container, or on a tie, `build` is returned.
QString higher(const QString& build, const Database* container)
{
    if (container) {
        const QString migrated = container->property(kBuildProperty);
        if (migrated.compare(build) > 0)
            return migrated;
    }
    return build;
}

} // namespace

const QList<IndexPlanRow>& indexPlan()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QList<IndexPlanRow> plan = makePlan();
    return plan;
}

bool isNewerBuild(const QString& stored, const QString& pcver)
{
    // An equal build is not newer, nor is an empty one, so data carrying no build are let through.
    return stored.compare(pcver) > 0;
}

QStringList newerBuildMessage(const QString& stored)
{
    return {u"Az adatokat a program újabb változata (%1) készítette!"_s.arg(stored),
            u"Ez a program nem dolgozhat velük, az újabb programot indítsa!"_s};
}

QString storedBuild(const QString& folder, const Database* container)
{
    const QString path = cegallPath(folder);
    // Without the file the container's own record still counts, so a newer build noted there is
    // not overlooked.
    if (!QFileInfo(path).isFile())
        return higher({}, container);
    tbl::DataSession s;
    return higher(cegallBuild(s.openDatabase(path, tbl::OpenMode::Shared)), container);
}

QString storedBuild(const std::shared_ptr<Database>& cegall, const Database* container)
{
    return higher(cegallBuild(cegall), container);
}

IndexResult rebuildContainer(const std::shared_ptr<Database>& container, const ClientYear& cy,
                             const IndexOptions& options)
{
    IndexResult r;
    QString current;
    try {
        // Both refusals, for a newer build and for damage, come before the progress is started and
        // before anything is written.
        if (options.checkBuild) {
            r.storedBuild = storedBuild(folderOf(*container), container.get());
            if (isNewerBuild(r.storedBuild, cy.build)) {
                r.outcome = IndexOutcome::NewerBuild;
                return r;
            }
        }
        // Keys rebuilt on damaged pages would pass a broken file as repaired.
        if (const QStringList damage = tbl::quickCheck(*container); !damage.isEmpty()) {
            r.outcome = IndexOutcome::Damaged;
            r.error = damage.first();
            return r;
        }
        if (options.progress)
            options.progress->started();
        Percent progress(options.progress);
        progress.show(0);
        rebuildClientTables(container, options, progress, current);
        retagProgramTables(cy.programFolder);
        progress.show(100);
    } catch (const Error& e) {
        // InUse counts as such only while no table is being treated, for instance when another
        // user holds `cegall` during the build check. The same error with `current` at "forg" is
        // reported as Failed, with that table's name.
        r.outcome = e.kind() == Error::Kind::InUse && current.isEmpty() ? IndexOutcome::InUse
                                                                        : IndexOutcome::Failed;
        r.failedTable = current;
        r.error = e.message();
        return r;
    } catch (const std::exception& e) {
        r.outcome = IndexOutcome::Failed;
        r.failedTable = current;
        r.error = QString::fromLocal8Bit(e.what());
        return r;
    }
    r.outcome = IndexOutcome::Done;
    r.container = container;
    return r;
}

IndexResult rebuildFolder(const ClientYear& cy, const IndexOptions& options)
{
    IndexResult r;
    // Has to finish before the container is opened below: it takes the exclusive lock itself and
    // may put a new file under the container's name.
    const FolderSalvage salvaged = salvageFolder(cy.folder, cy.programFolder);
    if (salvaged.inUse) {
        r.outcome = IndexOutcome::InUse;
        return r;
    }
    std::shared_ptr<Database> db;
    try {
        // Exclusive use is the test that nobody else works on the client's data.
        db = Database::open(containerPath(cy.folder), tbl::OpenMode::Exclusive);
        r = rebuildContainer(db, cy, options);
    } catch (const Error& e) {
        r.outcome = e.kind() == Error::Kind::InUse ? IndexOutcome::InUse : IndexOutcome::Failed;
        r.error = e.message();
    }
    // Set after the rebuild, whose result replaces `r` as a whole and would wipe lines stored
    // earlier. They are passed on after a failed rebuild too.
    r.salvaged = salvaged.lines;
    return r;
}

RepairResult repairDatabase(const ClientYear& cy, const IndexOptions& options)
{
    RepairResult r;
    r.index = rebuildFolder(cy, options);
    // The container is handed over only with Done, so it must not be touched for another outcome.
    if (r.index.outcome == IndexOutcome::Done)
        r.problems = r.index.container->integrityCheck() + numberDamage(*r.index.container);
    return r;
}

QStringList indextor(const QString& programFolder)
{
    QStringList notMarked;
    const QDir dir(programFolder);
    const auto entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : entries) {
        const QString name = fi.fileName();
        // The bounds are compared as text, not as numbers: "00099" is too low, while "12abc"
        // passes, since digits are not required.
        if (name.size() != 5 || name.compare(u"00100"_s) < 0 || name.compare(u"99999"_s) > 0)
            continue;
        if (fi.isHidden() || !fi.isWritable() || fi.isSymLink())
            continue;
        const QString folder = fi.absoluteFilePath() + u'/';
        if (!QFileInfo(containerPath(folder)).isFile())
            continue;
        try {
            // The handle lives for one pass of the loop, so each container is released before the
            // next is opened. A failure to open or to write the marker puts the folder on the
            // returned list, and the loop goes on.
            const auto db = Database::open(containerPath(folder), tbl::OpenMode::Exclusive);
            db->setMarker(Marker::IndexValid, false);
        } catch (const Error&) {
            notMarked << folder;
        }
    }
    return notMarked;
}
