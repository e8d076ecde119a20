/*
 * Puts program folders back to earlier table layouts and checks what the next start, or the
 * register's upgrade called directly, makes of them. `SetUp` runs a normal start first, so the
 * tables exist; a test then replaces `ceg` or `beall` with an old definition and, where the start
 * is to see an old build, stamps that number. Results are read through sessions of their own,
 * apart from the code under test. Sessions are kept in short scopes, because an open table decides
 * whether the upgrade gets the exclusive access it needs.
 */
#include "shell/core/progtables.h"
#include "shell/startup.h"
#include "shell_fixture.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;
using tbl::TableDef;

namespace {

/// Program folders left by older builds: the settings row stamped with the
/// old build, the register in the layout of its time.
class UpgradeTest : public ShellTest
{
protected:
    void SetUp() override
    {
        // The base class installs the counting hooks and the first start runs with them, so the
        // counters go back to zero afterwards. The tests then count only the calls of the starts
        // they make themselves.
        ShellTest::SetUp();
        const auto r = startup::run(folder.path());
        ASSERT_EQ(r.outcome, startup::Outcome::Selection);
        modosCalls = 0;
        updateCalls = 0;
        cegvaltCalls = 0;
    }

    /// Replaces the register with one of `def`'s layout holding `rows`.
    void oldRegister(const TableDef& def, const std::vector<tbl::Fields>& rows)
    {
        auto db = openDb();
        db->createTable(def);
        tbl::DataSession s;
        auto& ceg = s.use(db, u"ceg"_s, {}, OpenMode::Shared);
        for (const auto& r : rows)
            ceg.append(r);
    }
    // `modkell` is written as false so that a true value found later must have been set by the
    // start under test.
    void stamp(const QString& build) { setBeall({{u"verzio"_s, build}, {u"modkell"_s, false}}); }

    /// Every row of the register in stored order.
    std::vector<tbl::Record> clients()
    {
        tbl::DataSession s;
        // No order is set, so the rows come in the order they were appended and index i can be
        // compared with the i-th row given to `oldRegister`.
        auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
        std::vector<tbl::Record> rows;
        ceg.scan([&](tbl::WorkArea& a) {
            rows.push_back(a.record());
            return true;
        });
        return rows;
    }
    // The column must exist: `field` gives a null pointer for an unknown name, and it is
    // dereferenced here.
    int width(const QString& field) { return openDb()->tableDef(u"ceg"_s).field(field)->width; }

    static TableDef register400()
    {
        // The whole address sits in `cim`, and there is no `kozter`, `ktip`, `utv`, `emod16` or
        // `mmod16`. `emod` holds two characters, of which the upgrade carries the first into
        // `emod16`.
        return TableDef(u"ceg"_s)
            .text(u"vkod"_s, 3)
            .text(u"atkod"_s, 3)
            .text(u"vnev"_s, 150)
            .text(u"irszam"_s, 4)
            .text(u"varos"_s, 25)
            .text(u"cim"_s, 60)
            .text(u"emod"_s, 2)
            .text(u"mmod"_s, 1)
            .tag(u"nagynev"_s, u"upper(vnev)"_s)
            .tag(u"vkod"_s, u"vkod"_s);
    }
    /// A register of build 600: address parts there, the 2016 versions and
    /// the building/staircase still missing.
    static TableDef register600()
    {
        // Several columns are narrower here than the upgrade leaves them: `kozter` is 30 and
        // becomes 50, `jelleg` 20 and becomes 50, `em` 5 and becomes 10.
        return TableDef(register400())
            .number(u"ktip"_s, 1)
            .text(u"utv"_s, 30)
            .text(u"kozter"_s, 30)
            .text(u"jelleg"_s, 20)
            .text(u"hsz"_s, 50)
            .text(u"em"_s, 5)
            .text(u"ajto"_s, 5);
    }
};

TEST_F(UpgradeTest, AnOldRegisterGetsEveryLaterColumn)
{
    // 130 letters fit the old 150 wide `vnev`; an upgrade that made the column narrower than 130
    // would cut the name and fail the comparison below.
    const QString longName = QString(130, u'n');
    oldRegister(register400(), {{{u"vkod"_s, u"001"_s},
                                 {u"vnev"_s, u"Alfa Kft"_s},
                                 {u"cim"_s, u"Fő utca 1."_s},
                                 {u"emod"_s, u"OA"_s},
                                 {u"mmod"_s, u"A"_s}},
                                {{u"vkod"_s, u"002"_s},
                                 {u"vnev"_s, longName},
                                 {u"cim"_s, u"Kossuth tér 2"_s},
                                 {u"emod"_s, u"FB"_s},
                                 {u"mmod"_s, u"B"_s}}});
    stamp(u"400"_s);

    const auto r = startup::run(folder.path());
    ASSERT_EQ(r.outcome, startup::Outcome::Selection) << r.message.toStdString();
    EXPECT_EQ(beall(u"verzio"_s).toString(), u"838"_s);
    EXPECT_TRUE(beall(u"modkell"_s).toBool());
    // The hook runs because the stamped build differs from the running one. In the settings test,
    // where the row says 838 already, the same counter stays 0.
    EXPECT_EQ(modosCalls, 1);

    const auto rows = clients();
    ASSERT_EQ(rows.size(), 2u);
    struct Expect
    {
        QString kozter, emod16, mmod16;
    };
    // The old address goes over whole: "Fő utca 1." lands in `kozter` and is not split, which is
    // why `jelleg` and `hsz` are expected blank. The versions are first letters, so `emod` "OA"
    // gives "O" and "FB" gives "F".
    const Expect expect[] = {{u"Fő utca 1."_s, u"O"_s, u"A"_s},
                             {u"Kossuth tér 2"_s, u"F"_s, u"B"_s}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].value(u"ktip"_s).toDecimal(), tbl::Decimal(1));
        EXPECT_EQ(rows[i].value(u"utv"_s).toString(), u"C:\\DIZORIRI\\"_s);
        EXPECT_EQ(rows[i].value(u"kozter"_s).toString(), expect[i].kozter);
        EXPECT_EQ(rows[i].value(u"emod16"_s).toString(), expect[i].emod16);
        EXPECT_EQ(rows[i].value(u"mmod16"_s).toString(), expect[i].mmod16);
        for (const QString& f : {u"jelleg"_s, u"hsz"_s, u"em"_s, u"ajto"_s, u"ep"_s, u"lh"_s})
            EXPECT_EQ(rows[i].value(f).toString(), QString()) << f.toStdString();
    }
    // `cim` grows from 60 to 100, while `kozter` and `ep` are new columns.
    EXPECT_EQ(width(u"cim"_s), 100);
    EXPECT_EQ(width(u"kozter"_s), 50);
    EXPECT_EQ(width(u"ep"_s), 15);
    // A wider name column is never narrowed: no name is cut.
    EXPECT_EQ(width(u"vnev"_s), 150);
    EXPECT_EQ(rows[1].value(u"vnev"_s).toString(), longName);

    // Clients added later get the plain blanks, not the upgrade's fill values.
    tbl::DataSession s;
    auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
    ceg.append({{u"vkod"_s, u"003"_s}});
    // The upgraded rows hold 1 and a path in these columns. If the upgrade made its fill values
    // column defaults, this new row would carry them too.
    EXPECT_EQ(ceg.number(u"ktip"_s), tbl::Decimal(0));
    EXPECT_EQ(ceg.text(u"utv"_s), QString());
}

TEST_F(UpgradeTest, Build600FillsOnlyBlankStatementVersions)
{
    // Client 001 has blank versions and gets them from "OB" and "B". Client 002 already holds "M"
    // in both, which must stay although its `emod` "OA" would give "O".
    oldRegister(TableDef(register600()).text(u"emod16"_s, 1).text(u"mmod16"_s, 1),
                {{{u"vkod"_s, u"001"_s}, {u"emod"_s, u"OB"_s}, {u"mmod"_s, u"B"_s}},
                 {{u"vkod"_s, u"002"_s},
                  {u"emod"_s, u"OA"_s},
                  {u"mmod"_s, u"A"_s},
                  {u"emod16"_s, u"M"_s},
                  {u"mmod16"_s, u"M"_s}}});
    stamp(u"600"_s);
    ASSERT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
    const auto rows = clients();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(u"emod16"_s).toString(), u"O"_s);
    EXPECT_EQ(rows[0].value(u"mmod16"_s).toString(), u"B"_s);
    EXPECT_EQ(rows[1].value(u"emod16"_s).toString(), u"M"_s);
    EXPECT_EQ(rows[1].value(u"mmod16"_s).toString(), u"M"_s);
    EXPECT_EQ(width(u"jelleg"_s), 50);
    EXPECT_EQ(width(u"kozter"_s), 50);
    EXPECT_EQ(width(u"em"_s), 10);
    EXPECT_EQ(width(u"lh"_s), 15);
}

// The register's upgrade itself, as the start-up and the client/year
// selection both run it, from the layout of build 400 and of build 600.
TEST_F(UpgradeTest, OneUpgradeServesBothStartStates)
{
    // Each case carries the `kozter` and `ktip` expected afterwards, since these depend on whether
    // the old layout had the columns already.
    struct Case
    {
        const char* what;
        TableDef def;
        tbl::Fields row;
        QString kozter; ///< the street name afterwards
        int ktip;
    };
    const Case cases[] = {
        {"build 400",
         register400(),
         {{u"vkod"_s, u"001"_s}, {u"cim"_s, u"Fő utca 1."_s}, {u"emod"_s, u"FB"_s}},
         u"Fő utca 1."_s,
         1},
        // The street name and the kind are there already: they are kept.
        {"build 600",
         register600(),
         {{u"vkod"_s, u"001"_s},
          {u"cim"_s, u"Fő utca 1."_s},
          {u"kozter"_s, u"Fő"_s},
          {u"ktip"_s, tbl::Decimal(2)},
          {u"emod"_s, u"FB"_s}},
         u"Fő"_s,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto db = openDb();
            // A register is there from the first start or from the previous case, so it is dropped
            // before the case's own layout is made.
            if (db->hasTable(u"ceg"_s))
                db->dropTable(u"ceg"_s);
        }
        oldRegister(c.def, {c.row});
        const auto db = openDb();
        EXPECT_TRUE(progtables::cegNeedsUpgrade(db->tableDef(u"ceg"_s)));
        tbl::DataSession s;
        // The upgrade is handed a session in which the register is already open exclusively under
        // the alias `ceg`. It must leave that alias open in the same mode, as the two checks after
        // it require.
        s.use(db, u"ceg"_s, u"ceg"_s, OpenMode::Exclusive);
        progtables::upgradeCeg(db, s);
        ASSERT_TRUE(s.isOpen(u"ceg"_s));
        EXPECT_EQ(s.area(u"ceg"_s).mode(), OpenMode::Exclusive);
        // The exclusive hold has to end before `clients` opens the register in shared mode.
        s.closeTables();

        const TableDef after = db->tableDef(u"ceg"_s);
        EXPECT_FALSE(progtables::cegNeedsUpgrade(after));
        for (const tbl::FieldDef& f : progtables::cegDef().fields) {
            const tbl::FieldDef* got = after.field(f.name);
            // Only the columns named here are checked; other fields of `cegDef` are passed over.
            // The width is a lower bound because an old column may be wider than the current
            // definition.
            if (f.name == u"vnev" || f.name == u"cim" || f.name == u"kozter" ||
                f.name == u"jelleg" || f.name == u"em" || f.name == u"ajto" || f.name == u"ep" ||
                f.name == u"lh" || f.name == u"emod16" || f.name == u"mmod16" ||
                f.name == u"ktip" || f.name == u"utv" || f.name == u"hsz") {
                ASSERT_NE(got, nullptr) << f.name.toStdString();
                EXPECT_GE(got->width, f.width) << f.name.toStdString();
            }
        }
        const auto rows = clients();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].value(u"kozter"_s).toString(), c.kozter);
        EXPECT_EQ(rows[0].value(u"ktip"_s).toDecimal(), tbl::Decimal(c.ktip));
        EXPECT_EQ(rows[0].value(u"emod16"_s).toString(), u"F"_s);
        // The case rows set no `mmod`, so there is nothing to carry over and `mmod16` stays blank.
        EXPECT_EQ(rows[0].value(u"mmod16"_s).toString(), QString());
    }
    // This build's own register needs nothing.
    EXPECT_FALSE(progtables::cegNeedsUpgrade(progtables::cegDef()));
}

// One shared user is enough to stop the conversion. The start then fails with a message and leaves
// both the table layout and the stamped build alone, so the next start finds the same work to do.
TEST_F(UpgradeTest, ARegisterInUseKeepsTheOldBuildForTheNextStart)
{
    struct Case
    {
        const char* what;
        TableDef def;
        QString build;
        QString message;
    };
    // The two messages differ by a second space after "megnyitni" in the later one; the comparison
    // is exact, so they can't be merged into one constant.
    const Case cases[] = {
        {"before 408", register400(), u"400"_s,
         u"A program a ceg.dbf állományt nem tudja megnyitni a konvertáláshoz!"_s},
        {"before 643", register600(), u"600"_s,
         u"A program a ceg.dbf állományt nem tudja megnyitni  a konvertáláshoz!"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        oldRegister(c.def, {{{u"vkod"_s, u"001"_s}, {u"cim"_s, u"Fő utca 1."_s}}});
        stamp(c.build);
        {
            tbl::DataSession other;
            other.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
            // The other session keeps the table open but lets its read statement go. It then
            // blocks the exclusive opening without blocking the start's own writes, such as
            // `modkell` below.
            idle();
            const auto r = startup::run(folder.path());
            EXPECT_EQ(r.outcome, startup::Outcome::Failed);
            EXPECT_EQ(r.message, c.message);
        }
        EXPECT_EQ(beall(u"verzio"_s).toString(), c.build);
        // `stamp` wrote false, so even the failed start has set this flag.
        EXPECT_TRUE(beall(u"modkell"_s).toBool());
        EXPECT_EQ(openDb()->tableDef(u"ceg"_s), c.def);
        EXPECT_EQ(cegvaltCalls, 0);

        // Once the other user has left, the next start upgrades.
        ASSERT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
        EXPECT_EQ(beall(u"verzio"_s).toString(), u"838"_s);
        EXPECT_GE(openDb()->tableDef(u"ceg"_s).fieldIndex(u"mmod16"_s), 0);
        // The successful start may have called the hook, and the next case again expects 0 after
        // its failed start.
        cegvaltCalls = 0;
    }
}

TEST_F(UpgradeTest, ASettingsRowWithoutLaterColumnsIsCompleted)
{
    // The row lacks `novel`, `szerzod` and `figyel`, among others. It is stamped 838 below, so the
    // missing columns alone must bring about the conversion.
    const TableDef old = TableDef(u"beall"_s, tbl::TableKind::OneRecord)
                             .text(u"meghajt"_s, 2, u"A:"_s)
                             .text(u"verzio"_s, 3)
                             .logical(u"modkell"_s)
                             .text(u"mentm"_s, 30)
                             .number(u"mentpr"_s, 1)
                             .text(u"cegkod"_s, 3);
    const auto replaceBeall = [&] {
        auto db = openDb();
        db->createTable(old);
        tbl::DataSession s;
        auto& b = s.use(db, u"beall"_s, {}, OpenMode::Shared);
        // A `OneRecord` table has its row from creation on, so the build is replaced in it and
        // nothing is appended.
        b.goTop();
        b.replace(u"verzio"_s, u"838"_s);
    };

    replaceBeall();
    {
        tbl::DataSession other;
        other.use(openDb(), u"beall"_s, {}, OpenMode::Shared);
        idle();
        const auto r = startup::run(folder.path());
        EXPECT_EQ(r.outcome, startup::Outcome::Failed);
        EXPECT_EQ(r.message,
                  u"A program a beall.dbf állományt nem tudja megnyitni a konvertáláshoz!"_s);
    }
    // The failed start must not leave a half-converted settings table behind.
    EXPECT_EQ(openDb()->tableDef(u"beall"_s), old);

    ASSERT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
    EXPECT_EQ(beall(u"novel"_s).toDecimal(), tbl::Decimal(1));
    EXPECT_FALSE(beall(u"szerzod"_s).toBool());
    EXPECT_TRUE(beall(u"figyel"_s).toBool());
    EXPECT_DOUBLE_EQ(state().nagyitas, 1.0);
    // The counter runs over both starts, so the failed one did not reach the update hook.
    EXPECT_EQ(updateCalls, 1);
    EXPECT_EQ(modosCalls, 0);
}

} // namespace
