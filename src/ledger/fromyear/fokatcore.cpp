/*
 * Replaces the rule and chapter tables of one client/year with those of another and recomputes
 * their amounts from the own accounts. fokat first opens and checks every source table, then
 * copies, clears, recomputes and marks the tables stale inside one transaction. fokatTables drives
 * all these steps, and fokatClearedFields decides which copied amounts are dropped.
 */
#include "ledger/fromyear/fokatcore.h"

#include "database/elavult.h"
#include "database/schema.h"
#include "database/takeover.h"
#include "platform/table/workarea.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ledger {

const QStringList& fokatTables()
{
    static const QStringList tables = {
        // the rules and the chapter tables they fill
        u"at"_s, u"athoz"_s, u"befmozg"_s, u"befmozgl"_s, u"befmozlt"_s, u"degi"_s, u"degt"_s,
        u"telji"_s, u"teljt"_s, u"tervfi"_s, u"tervft"_s, u"egyi"_s, u"egyt"_s, u"celtart"_s,
        u"kornygar"_s, u"kotel"_s, u"kotel2"_s, u"kovet"_s, u"lekot"_s, u"adocsok"_s, u"adonov"_s,
        u"atmenet"_s, u"tevbev"_s, u"penztam"_s, u"nemany"_s, u"egyebk"_s, u"forg"_s, u"rendbe"_s,
        u"rendki"_s,
        // holdings and influence, kept with all their values
        u"leanyv"_s, u"kozosv"_s, u"tarsultv"_s, u"egyebv"_s, u"jelbef1"_s, u"jelbef2"_s,
        u"tobbef1"_s, u"tobbef2"_s, u"kozbef1"_s, u"kozbef2"_s};
    return tables;
}

QStringList fokatClearedFields(const QString& table)
{
    static const QHash<QString, QStringList> fields = [] {
        QHash<QString, QStringList> f;
        const QStringList movements = {u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s, u"bzar"_s};
        for (const char* t : {"befmozg", "befmozgl", "befmozlt", "degi", "degt", "telji", "teljt",
                              "tervfi", "tervft", "egyi", "egyt"})
            f.insert(QString::fromLatin1(t), movements);
        // `felh` of the provisions keeps the copied value.
        f.insert(u"celtart"_s, {u"osszeg"_s});
        f.insert(u"kornygar"_s, {u"ek"_s, u"ee"_s, u"tk"_s, u"te"_s});
        f.insert(u"kotel"_s, {u"kotossz"_s});
        f.insert(u"kotel2"_s, {u"kotossz"_s});
        f.insert(u"kovet"_s, {u"ossz1"_s, u"ossz2"_s, u"ossz3"_s, u"ossz4"_s, u"ossz5"_s});
        for (const char* t : {"lekot", "adocsok", "adonov", "atmenet", "tevbev", "nemany", "egyebk",
                              "forg", "rendbe", "rendki"})
            f.insert(QString::fromLatin1(t), {u"osszeg"_s});
        f.insert(u"penztam"_s, {u"eny"_s, u"ek"_s, u"ef"_s, u"tny"_s, u"tk"_s, u"tf"_s});
        return f;
    }();
    // A table without an entry, such as at or leanyv, gives an empty list, so all its copied
    // values are kept.
    return fields.value(table);
}

FokatResult fokat(const std::shared_ptr<tbl::Database>& own,
                  const std::shared_ptr<tbl::Database>& source, const FokatOptions& options)
{
    FokatResult out;
    // Every source table is opened before anything is written: one held by its user
    // refuses the whole take-over.
    tbl::DataSession from;
    try {
        for (const QString& t : fokatTables())
            from.use(source, t, {}, tbl::OpenMode::Shared);
    } catch (const tbl::Error&) {
        out.outcome = FokatResult::Outcome::SourceInUse;
        return out;
    }
    // The loop goes through all tables before refusing, so the result names every unfit one and
    // not just the first.
    for (const QString& t : fokatTables()) {
        const QStringList faults = sourceFaults(*source, *clientSchema().find(t));
        if (!faults.isEmpty()) {
            out.unfit << t;
            out.faults << faults;
        }
    }
    if (!out.unfit.isEmpty()) {
        out.outcome = FokatResult::Outcome::SourceUnfit;
        return out;
    }

    // Opened before the first zap and committed after the recompute, so an exception in between,
    // from the hook as well, brings the old rows back.
    tbl::Transaction tx(*own);
    {
        // The own tables are open only within this block, because fokfriss uses them exclusively.
        tbl::DataSession to;
        for (const QString& t : fokatTables()) {
            tbl::WorkArea& target = to.use(own, t);
            // The old rows go first, so an empty source table leaves the own one empty too.
            target.zap();
            tbl::WorkArea& rows = from.area(t);
            rows.setOrder({});
            target.appendFrom(rows);
            // The recompute writes only the cells that rules name. Without this clearing, an
            // amount of 500 copied into ossz1 of kovet would stay as the other client's figure
            // wherever no rule fills that cell; now it is 0.
            for (const QString& field : fokatClearedFields(t))
                target.replaceAll(field,
                                  [](const tbl::WorkArea&) { return tbl::Value(tbl::Decimal()); });
            to.close(t);
            if (options.afterTable)
                options.afterTable(t);
        }
    }
    // With an empty account table the recompute changes nothing and reports NoAccounts; the
    // take-over is still committed, with the cleared amounts at 0.
    out.recompute = fokfriss(own);
    // Marked before the commit, so the new rows and their stale marks take effect together.
    markStale(*own, fokatTables());
    tx.commit();
    return out;
}

} // namespace ledger
