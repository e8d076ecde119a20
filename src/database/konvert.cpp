/*
 * Takes a client/year database from the build that wrote it to the current one. konvertDatabases
 * reads the stored build, turns away newer data, lets runSteps carry out the due steps in one
 * transaction, then stamps `cegall` and, when asked, rebuilds the index. The steps work through
 * konv::Context, which holds their open tables, the default rows read so far and the notices
 * given. Its column changes close the table and its data calls open it again, so a work area has
 * to be fetched after the last column change.
 */
#include "database/konvert.h"

#include "database/createab.h"
#include "database/defaultrows.h"
#include "database/konvert_steps.h"
#include "database/nyomsorol.h"
#include "database/schema.h"
#include "platform/table/columnops.h"
#include "platform/table/keyexpr.h"

#include <cstdint>

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::Decimal;
using tbl::Error;
using tbl::Value;
using tbl::WorkArea;

namespace konv {

// ---------------------------------------------------------------- Context

Context::Context(std::shared_ptr<Database> db, QString stored, int pev,
                 const KonvertOptions& options)
    : m_db(std::move(db)), m_stored(std::move(stored)), m_pev(pev), m_options(options)
{
}

Context::~Context() = default;

// Builds are compared as text, which agrees with their numeric order only while they have the same
// number of digits: "668" is below "671", but "1000" would be below "641". An empty stored build
// is below every threshold.
bool Context::below(const char* threshold) const
{
    return m_stored.compare(QLatin1String(threshold)) < 0;
}

// The index plan decides which tables may be absent. Missing and optional gives false, so a step
// can pass the table over; missing and not optional throws, which ends the whole run.
bool Context::present(const QString& table) const
{
    if (m_db->hasTable(table))
        return true;
    for (const IndexPlanRow& row : indexPlan())
        if (row.table == table && row.optional)
            return false;
    throw Error(Error::Kind::NotFound, u"table %1 is missing"_s.arg(table));
}

bool Context::hasField(const QString& table, const QString& field) const
{
    return m_db->tableDef(table).field(field) != nullptr;
}

tbl::FieldDef Context::schemaField(const QString& table, const QString& field)
{
    const tbl::TableDef* def = clientSchema().find(table);
    const tbl::FieldDef* f = def ? def->field(field) : nullptr;
    if (!f)
        throw Error(Error::Kind::NotFound, u"no field %1.%2 in the schema"_s.arg(table, field));
    return *f;
}

tbl::FieldDef Context::schemaField(const QString& table, const QString& field, int width,
                                   int decimals)
{
    tbl::FieldDef f = schemaField(table, field);
    f.width = width;
    // A negative `decimals` means that the schema's own number of decimals stays.
    if (decimals >= 0)
        f.decimals = decimals;
    return f;
}

// A column of that name is left as it is, whatever its type or width, so the call can be repeated;
// to change an existing one a step needs widen().
void Context::addField(const QString& table, const tbl::FieldDef& field)
{
    if (hasField(table, field.name))
        return;
    close(table);
    tbl::addColumn(*m_db, table, field);
}

void Context::addFields(const QString& table, std::initializer_list<const char*> fields)
{
    for (const char* f : fields)
        addField(table, schemaField(table, QString::fromLatin1(f)));
}

void Context::widen(const QString& table, const tbl::FieldDef& target)
{
    if (!hasField(table, target.name)) {
        addField(table, target);
        return;
    }
    close(table);
    tbl::widenColumn(*m_db, table, target);
}

void Context::widen(const QString& table, const QString& field, int width, int decimals)
{
    widen(table, schemaField(table, field, width, decimals));
}

bool Context::create(tbl::TableDef def, bool withTags)
{
    if (m_db->hasTable(def.name))
        return false;
    if (!withTags)
        def.tags.clear();
    m_db->createTable(def);
    return true;
}

bool Context::createFromSchema(const QString& table, bool withTags)
{
    const tbl::TableDef* def = clientSchema().find(table);
    if (!def)
        throw Error(Error::Kind::NotFound, u"no table %1 in the schema"_s.arg(table));
    return create(*def, withTags);
}

WorkArea& Context::open(const QString& table)
{
    WorkArea& a = m_session.useIfNeeded(m_db, table);
    return a;
}

void Context::close(const QString& table)
{
    if (m_session.isOpen(table))
        m_session.close(table);
}

void Context::set(const QString& table, const QString& field, const Value& value)
{
    open(table).replaceAll(field, [&](const WorkArea&) { return value; });
}

Value Context::first(const QString& table, const QString& field)
{
    WorkArea& a = open(table);
    a.setOrder({});
    a.goTop();
    return a.eof() ? Value() : a.value(field);
}

// Matches the whole field and not a part of it: turning "Nem voltak" into "Nem voltak." leaves
// rows alone that already end in the full stop, and a text the user has extended stays as typed.
void Context::rewrite(const QString& table, const QString& field, const QString& from,
                      const QString& to)
{
    const QString key = tbl::rightTrimmed(from);
    open(table).replaceAll(
        field, [&](const WorkArea&) { return Value(to); },
        [&](const WorkArea& a) { return a.text(field) == key; });
}

// On success the work area stands on the first matching row, and callers replace or delete right
// there. Clearing the order makes the search independent of tags, which may be missing during the
// migration.
bool Context::locate(WorkArea& a, const QString& field, const QString& value)
{
    const QString key = tbl::rightTrimmed(value);
    a.setOrder({});
    bool found = false;
    a.scan([&](WorkArea& w) {
        found = w.text(field) == key;
        return !found;
    });
    return found;
}

bool Context::anyNonZero(WorkArea& a, const QStringList& amounts, const QString& keyField,
                         const QStringList& keys)
{
    return a.count([&](const WorkArea& w) {
        if (!keyField.isEmpty() && !keys.contains(w.text(keyField)))
            return false;
        for (const QString& f : amounts)
            if (!w.number(f).isZero())
                return true;
        return false;
    }) > 0;
}

// Returns the first default row with that key, or an empty one; what a missing row means is left
// to the caller: insertObr throws, while step 16 goes on without it.
tbl::Fields Context::defaultRow(const QString& table, const QString& keyField, const QString& key)
{
    auto it = m_defaults.find(table);
    if (it == m_defaults.end()) {
        const tbl::TableDef* def = clientSchema().find(table);
        if (!def)
            throw Error(Error::Kind::NotFound, u"no table %1 in the schema"_s.arg(table));
        it = m_defaults.insert(table, table == u"mszov"
                                          ? mszovRows(m_pev)
                                          : readRows(defaultRowsResource(table), *def));
    }
    const QString wanted = tbl::rightTrimmed(key);
    for (const tbl::Fields& row : *it)
        for (const auto& [name, value] : row)
            if (name.compare(keyField, Qt::CaseInsensitive) == 0 &&
                tbl::rightTrimmed(value.toString()) == wanted)
                return row;
    return {};
}

// Reads the standard text from the default rows, not from the client's `mszov`, so it does not
// move that table's current row. A missing row or column gives an empty string.
QString Context::sentence(const QString& code, const char* variant)
{
    for (const auto& [name, value] : defaultRow(u"mszov"_s, u"standkod"_s, code))
        if (name.compare(QLatin1String(variant), Qt::CaseInsensitive) == 0)
            return value.toString();
    return {};
}

void Context::message(const QString& line1, const QString& line2) const
{
    m_notices << QStringList{line1, line2};
    if (m_options.message)
        m_options.message(line1, line2);
}

} // namespace konv

// ---------------------------------------------------------------- the run

namespace {

const QString kBuildProperty = QString::fromLatin1(kMigratedBuildProperty);

KonvertResult failed(KonvertResult r, const QString& error, int step = 0)
{
    r.outcome = KonvertOutcome::Failed;
    r.error = error;
    r.failedStep = step;
    return r;
}

/// Every due step in one transaction, with the new build recorded in the same one.
void runSteps(const std::shared_ptr<Database>& db, const QString& stored, const ClientYear& cy,
              const KonvertOptions& options, KonvertResult& r)
{
    const QString& pcver = cy.build;
    tbl::Transaction tx(*db);
    {
        // The inner block ends the Context, and its open work areas with it, before the property
        // is written and the transaction committed.
        konv::Context c(db, stored, cy.year, options);
        for (const konv::Step& step : konv::steps()) {
            // Thresholds do not rise along the list, so the loop must go on after a skipped step:
            // from build "650", step 2 ("668") runs, 3 and 4 do not, and 5 ("653") does.
            if (!c.below(step.below))
                continue;
            // Set before the step runs, because an exception leaves this function and the caller
            // reads the number from `r`.
            r.failedStep = step.number;
            step.run(c);
            r.stepsRun << step.number;
            if (options.afterStep)
                options.afterStep(step.number);
        }
        r.failedStep = 0;
        r.notices = c.notices();
    }
    db->setProperty(kBuildProperty, pcver);
    // New tables came without their tags: the rebuild that follows makes them,
    // and should it not run through, the next opening runs it again.
    db->setMarker(tbl::Marker::IndexValid, false);
    tx.commit();
}

void stampCegall(const std::shared_ptr<Database>& cegall, const QString& pcver)
{
    tbl::DataSession s;
    WorkArea& c = s.use(cegall, cegallDef().name);
    c.goTop();
    if (c.eof())
        c.appendBlank();
    if (c.text(u"cverzio"_s) != pcver)
        c.replace(u"cverzio"_s, pcver);
}

} // namespace

const QList<KonvertStep>& konvertSteps()
{
    static const QList<KonvertStep> list = [] {
        QList<KonvertStep> l;
        for (const konv::Step& s : konv::steps())
            l.push_back({s.number, s.below});
        return l;
    }();
    return list;
}

KonvertResult konvertDatabases(const std::shared_ptr<Database>& container,
                               const std::shared_ptr<Database>& cegall, const ClientYear& cy,
                               const KonvertOptions& options)
{
    KonvertResult r;
    const QString& pcver = cy.build;
    try {
        r.storedBuild = storedBuild(cegall, container.get());
    } catch (const Error& e) {
        if (e.kind() == Error::Kind::InUse) {
            r.outcome = KonvertOutcome::InUse;
            r.error = e.message();
            return r;
        }
        return failed(r, e.message());
    }
    if (isNewerBuild(r.storedBuild, pcver)) {
        r.outcome = KonvertOutcome::NewerBuild;
        return r;
    }
    try {
        // Newer data have been turned away, so a difference means older data. An equal build skips
        // the steps, yet `cegall` is stamped all the same, which makes up for a stamp an earlier
        // run could not write.
        if (r.storedBuild != pcver)
            runSteps(container, r.storedBuild, cy, options, r);
        stampCegall(cegall, pcver);
    } catch (const Error& e) {
        // `failedStep` is 0 here when the steps were through and the commit or the stamp failed.
        return failed(r, e.message(), r.failedStep);
    } catch (const std::exception& e) {
        return failed(r, QString::fromLocal8Bit(e.what()), r.failedStep);
    }
    if (options.rebuild) {
        IndexOptions o = options.index;
        o.checkBuild = false; // checked above, with `cegall` in hand
        r.index = rebuildContainer(container, cy, o);
    }
    r.outcome = KonvertOutcome::Done;
    r.container = container;
    return r;
}

KonvertResult konvertFolder(const ClientYear& cy, const KonvertOptions& options)
{
    std::shared_ptr<Database> db, cegall;
    try {
        // Exclusive use of both is the test that nobody else works on the client's data.
        db = Database::open(containerPath(cy.folder), tbl::OpenMode::Exclusive);
        cegall = Database::open(cegallPath(cy.folder), tbl::OpenMode::Exclusive);
    } catch (const Error& e) {
        KonvertResult r;
        r.outcome = e.kind() == Error::Kind::InUse ? KonvertOutcome::InUse : KonvertOutcome::Failed;
        r.error = e.message();
        return r;
    }
    return konvertDatabases(db, cegall, cy, options);
}

// Worked on raw integers so as to round only once: with 60, 40 and 20 the share of `b` is 33.333…
// %, `q` becomes 3333 hundredths of a percent and the result 33.33.
tbl::Decimal currentAssetRatio(Decimal a, Decimal b, Decimal c)
{
    const std::int64_t sum = (a + b + c).raw();
    if (sum == 0)
        return Decimal(0);
    // b / sum × 100 with two decimals, rounded once, half away from zero. The
    // amounts are whole thousands of 9 digits at most, so the products fit.
    std::int64_t num = b.raw() * 10000;
    std::int64_t den = sum;
    // The rounding below needs a positive divisor, so a negative sum passes its sign to the
    // numerator.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t half = den / 2;
    // Integer division cuts towards zero, so a negative value is rounded by its magnitude: -5 / 2
    // gives -((5 + 1) / 2) = -3.
    const std::int64_t q = num >= 0 ? (num + half) / den : -((-num + half) / den);
    return Decimal::fromRaw(q * 100);
}

// Each pair is reduced to -1, 0 or 1 for fallen, unchanged or grown, and the tests below cover the
// nine combinations. Growth from 40 to 45 beside an unchanged 20 gives 1 and 0, hence the second
// sentence.
QString vhszovFor(Decimal tartare, Decimal tartart, Decimal forgare, Decimal forgart)
{
    if (tartare.isZero() || forgare.isZero())
        return {};
    // r / 1 compared exactly, without a rounded quotient.
    const auto cmp = [](Decimal num, Decimal den) {
        const int s = num == den ? 0 : (num > den ? 1 : -1);
        // A negative previous value turns the comparison round: -3 is less than -2, but their
        // quotient 1.5 is above 1.
        return den.isNegative() ? -s : s;
    };
    const int r1 = cmp(tartart, tartare);
    const int r2 = cmp(forgart, forgare);
    if (r1 == 0 && r2 == 0)
        return u"A befektetett eszközök  és a forgóeszközök aránya nem változott az előző évhez "
               "képest."_s;
    if (r1 > 0 && r2 == 0)
        return u"Az előző évhez képest változatlan forgóeszköz arány mellett a befektetett "
               "eszközök aránya növekedett."_s;
    if (r1 > 0 && r2 > 0)
        return u"Az előző évhez képest mind a befektetett eszközök, mind a forgóeszközök aránya "
               "növekedett."_s;
    if (r1 > 0 && r2 < 0)
        return u"Az előző évhez képest a befektetett eszközök aránya növekedett, míg a "
               "forgóeszközök aránya csökkent."_s;
    if (r1 < 0 && r2 < 0)
        return u"Az előző évhez képest mind a befektetett eszközök, mind a forgóeszközök aránya "
               "csökkent, ami egyben az összes eszköz aránya csökkenését is jelenti."_s;
    if (r1 < 0 && r2 == 0)
        return u"Az előző évhez képest változatlan forgóeszköz arány mellett a befektetett "
               "eszközök aránya csökkent."_s;
    if (r1 <= 0 && r2 > 0)
        return u"Az előző évhez képest az összes eszközön belül a forgóeszköz aránya "
               "növekedett."_s;
    // Only r1 == 0 with r2 < 0 is left here.
    return u"Az előző évhez képest az összes eszközön belül a forgóeszköz aránya csökkent, míg "
           "a befektetett eszközök aránya változatlan maradt."_s;
}
