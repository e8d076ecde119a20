// The previous-year take-overs of the general part's screen 1 and of the informative screen,
// and the informative screen's member copy: a previous year held by another user, a list of
// another layout, and a failure half-way through each of them.

#include "chapters/general/k01alt1core.h"
#include "chapters/general/k01alt1logic.h"
#include "chapters/general/k03taj.h"
#include "chapters/general/k03tajcore.h"
#include "chapters/general/k03tajlogic.h"
#include "clients/clientpaths.h"
#include "database/createab.h"
#include "database/takeover.h"
#include "general_fixture.h"
#include "ledger/fromyear/forrascore.h"
#include "relayout.h"
#include "shell/routines.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace general;

namespace {

// Each test works with two years of one client: the one the fixture has open and a 2022 one made
// here. Helpers called without a year write to the open client, and passing `m_previous` as the
// last argument sends the same write to the previous year.
class TakeOverTest : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        m_previous = makeYear(2022);
    }

    // Worked out from `m_previous` at each call, so it follows the folder when `remakePrevious()`
    // replaces it.
    QString previousDb() const { return clientDatabasePath(m_previous); }
    /// The previous year made again, as a fresh database.
    QString remakePrevious()
    {
        // The folder has to go first. The cases damage the layout or content of the previous
        // database, and the next case must start from an intact one.
        EXPECT_TRUE(QDir(m_previous).removeRecursively());
        m_previous = makeYear(2022);
        return m_previous;
    }
    /// The second line of screen 1's message for `table` of the previous year.
    QString sourceLine(const QString& table) const
    {
        // Both values go in with one `arg()` call, so a percent sign followed by a digit in the
        // path is not taken for a placeholder. The line for `bemutat` ends in "(bemutat)".
        return u"001 kódú ügyfél, 2022 éve, a keresett fájl: %1 (%2)"_s.arg(
            QDir::toNativeSeparators(containerPath(m_previous)), table);
    }
    /// Clicks the take-over button of `page` and gives the lines of the one message shown.
    QStringList takeOverMessage(QWidget* page)
    {
        // Dialogs shown before this click must not count below. The answer is set before the click
        // because the message opens and is answered while the click is still being handled.
        dialogs.clearShown();
        dialogs.answer(Qt::Key_Return);
        auto* button = page->findChild<QPushButton*>(u"atvetel"_s);
        EXPECT_TRUE(button);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        // A question before the message, or a second message after it, fails here. The size is
        // tested again on the next line so that an empty list comes back instead of reading an
        // element that is not there.
        EXPECT_EQ(dialogs.shown().size(), 1u);
        return dialogs.shown().size() == 1 ? dialogs.shown()[0].lines : QStringList();
    }
    /// `table` of the open client holds one row, named `name`.
    void onlyRow(const QString& table, const QString& name)
    {
        // The case loops reuse one open client, so whatever an earlier pass left in the table is
        // deleted before the row is added.
        edit(table, [&](tbl::WorkArea& t) {
            t.deleteAll();
            t.append({{u"nev"_s, name}});
        });
    }

    // Folder of the previous year, not its database file; `previousDb()` gives the file.
    QString m_previous;
};

// --- a previous year that another user has open ---

TEST_F(TakeOverTest, ScreenOneRefusesAPreviousYearRecordOpenElsewhereAndNamesIt)
{
    // The two years get different values, 3 here and 4 in the open year. The checks can then tell
    // a refused take-over (still 4) from a completed one (3).
    edit(
        u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"mform"_s, 3); }, m_previous);
    rows(u"tagok"_s, {{{u"nev"_s, u"Előző Tag"_s}}}, m_previous);
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"mform"_s, 4); });
    rows(u"tagok"_s, {{{u"nev"_s, u"Marad"_s}}});
    // Another user has screen 1 of the previous year open: its record is held shared.
    const auto other = tbl::Database::open(previousDb(), tbl::OpenMode::Shared);
    // A session of its own plays the other user. It has to outlive the first attempt, since its
    // hold on the record lasts until `closeDatabases()` further down.
    tbl::DataSession otherSession;
    otherSession.use(other, u"bemutat"_s, {}, tbl::OpenMode::Shared);

    k01alt1* s = open();
    ASSERT_TRUE(s);
    // The second line names `bemutat`, the table that is held, although the take-over also copies
    // the members.
    EXPECT_EQ(takeOverMessage(s->page(1)),
              (QStringList{QString::fromUtf16(kSourceMissing), sourceLine(u"bemutat"_s),
                           u"Az átvétel sikertelen!"_s}));
    // A refusal over the record leaves the member list alone as well, even though nobody holds the
    // previous year's `tagok`.
    EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 4);
    EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Marad"_s});
    s->close();

    // Once the other user has left, the same take-over runs through.
    otherSession.closeDatabases();
    s = open();
    ASSERT_TRUE(s);
    dialogs.clearShown();
    // The member typed this year would go: asked first, "Igen".
    dialogs.answer(Qt::Key_I);
    QTest::mouseClick(s->page(1)->findChild<QPushButton*>(u"atvetel"_s), Qt::LeftButton);
    // The question is the only dialog: a take-over that succeeds shows no message afterwards.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].name, u"uzen4"_s);
    EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 3);
    EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Előző Tag"_s});
    s->close();
}

// --- a previous-year list of another layout ---

using Relayout = bool (*)(const QString&, const QString&, const QString&);
// One way of making a list field unusable. `change` gets the database path, the table and the
// field, and its result tells whether the change was made.
struct LayoutCase
{
    const char* what;
    Relayout change;
};
// A missing field and a field of another type must lead to the same message and the same outcome,
// so both run through the same test bodies.
const LayoutCase kLayouts[] = {{"name dropped", &relayout::dropField},
                               {"name retyped to a number", &relayout::retypeToNumber}};

TEST_F(TakeOverTest, ScreenOneKeepsAListWhosePreviousYearLacksItsNameField)
{
    for (const LayoutCase& c : kLayouts) {
        const QString previous = remakePrevious();
        edit(
            u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"mform"_s, 3); }, previous);
        // Two members here against one in the open year, so a list taken over by mistake would
        // also show in the number of rows.
        rows(u"tagok"_s, {{{u"nev"_s, u"Előző Tag"_s}}, {{u"nev"_s, u"Másik Tag"_s}}}, previous);
        rows(u"telhely"_s, {{{u"nev"_s, u"Bécs"_s}}}, previous);
        // The layout is changed last, because `rows()` above still has to write text into the
        // field that is dropped or retyped here.
        ASSERT_TRUE(c.change(clientDatabasePath(previous), u"tagok"_s, u"nev"_s)) << c.what;
        onlyRow(u"tagok"_s, u"Marad"_s);
        k01alt1* s = open();
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(takeOverMessage(s->page(1)),
                  (QStringList{QString::fromUtf16(kSourceUnfit), sourceLine(u"tagok"_s),
                               u"Az átvétel sikertelen!"_s}))
            << c.what;
        // The rest is taken over; the members stay, also once the screen has closed.
        EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 3) << c.what;
        EXPECT_EQ(column(u"telhely"_s, u"nev"_s), QStringList{u"Bécs"_s}) << c.what;
        s->close();
        EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Marad"_s}) << c.what;
    }
}

// Screen 1 reports the file and table of an unfit list and ends with a failure line. This screen
// names the lists left out in one line and has no failure line, as the remaining answers and lists
// are taken over.
TEST_F(TakeOverTest, InformativeScreenKeepsAListWhosePreviousYearLacksItsNameField)
{
    for (const LayoutCase& c : kLayouts) {
        const QString previous = remakePrevious();
        edit(
            u"tajek"_s,
            [](tbl::WorkArea& t) {
                // The answer `leany` goes with the list `leanyv`, and `tobb1` with `tobbef1`. The
                // value 2 differs from the 1 that the open year holds before a take-over.
                t.replace({{u"leany"_s, 2}, {u"tobb1"_s, 2}});
            },
            previous);
        rows(u"leanyv"_s, {{{u"nev"_s, u"Előző Kft."_s}}}, previous);
        rows(u"tobbef1"_s, {{{u"nev"_s, u"Előző Tag"_s}}}, previous);
        ASSERT_TRUE(c.change(clientDatabasePath(previous), u"leanyv"_s, u"nev"_s)) << c.what;
        onlyRow(u"leanyv"_s, u"Mostani Kft."_s);
        // The first pass leaves the row it took over in this list. It is emptied so that the
        // second pass also has nothing to replace here and shows a single message.
        edit(u"tobbef1"_s, [](tbl::WorkArea& t) { t.deleteAll(); });
        k03taj* s = openTaj();
        ASSERT_TRUE(s) << c.what;
        // No question: the only list with rows now is not to be replaced.
        EXPECT_EQ(takeOverMessage(s->page(1)),
                  (QStringList{QString::fromUtf16(kSourceUnfit),
                               u"Nem került átvételre: leányvállalatok"_s}))
            << c.what;
        EXPECT_EQ(answer(u"tobb1"_s), 2) << c.what;
        EXPECT_EQ(column(u"tobbef1"_s, u"nev"_s), QStringList{u"Előző Tag"_s}) << c.what;
        s->close();
        EXPECT_EQ(column(u"leanyv"_s, u"nev"_s), QStringList{u"Mostani Kft."_s}) << c.what;
    }
}

// --- a previous-year record that cannot give a field as it is ---

/// Damage done to the previous year's database file `path`.
struct RecordCase
{
    const char* what;
    // The lambdas fix the table, the field and any stored text, so only the path is passed. A
    // false result stops the test, since the case would otherwise run against an undamaged record.
    std::function<bool(const QString& path)> damage;
    const char16_t* fault; ///< how the message names it
};

/// The one message of a take-over refused for `fault`.
QStringList faultyMessage(const char16_t* fault)
{
    // No file line is expected here, because the fault text itself starts with the table and
    // field, as in "bemutat.mform hiányzik".
    return {QString::fromUtf16(kSourceFaulty), QString::fromUtf16(fault),
            u"Az átvétel sikertelen!"_s};
}

// An unfit list is skipped alone, but an unusable field of the record stops the whole take-over.
// The member list stays too, although its previous-year layout is intact in each case.
TEST_F(TakeOverTest, ScreenOneTakesNothingFromARecordLackingAFieldOrHoldingItDamaged)
{
    const RecordCase cases[] = {
        {"the legal form dropped",
         [](const QString& p) { return relayout::dropField(p, u"bemutat"_s, u"mform"_s); },
         u"bemutat.mform hiányzik"},
        {"the other legal form a number",
         [](const QString& p) { return relayout::retypeToNumber(p, u"bemutat"_s, u"mforme"_s); },
         u"bemutat.mforme más típusú"},
        {"the legal form holding text",
         [](const QString& p) {
             // The field is not reported as missing or of another type; its content is what fails.
             // The message therefore counts the rows with a bad value, which is 1 for the one
             // record.
             return relayout::storeText(p, u"bemutat"_s, u"mform"_s, u"Kft"_s);
         },
         u"bemutat.mform: 1 sor értéke nem szám"},
        {"a field of a group there a number",
         [](const QString& p) {
             // The test stores nothing in this field, so its type alone is enough to refuse the
             // record.
             return relayout::retypeToNumber(p, u"bemutat"_s, u"kvcnyilvsz"_s);
         },
         u"bemutat.kvcnyilvsz más típusú"},
    };
    for (const RecordCase& c : cases) {
        const QString previous = remakePrevious();
        edit(
            u"bemutat"_s,
            [](tbl::WorkArea& b) {
                // `tevkor` is not damaged in these cases. If the fields were copied one by one up
                // to the faulty one, its previous-year text could turn up in the open year.
                b.replace({{u"mform"_s, 3}, {u"tevkor"_s, u"Előző tevékenység"_s}});
            },
            previous);
        rows(u"tagok"_s, {{{u"nev"_s, u"Előző Tag"_s}}}, previous);
        ASSERT_TRUE(c.damage(clientDatabasePath(previous))) << c.what;
        edit(u"bemutat"_s, [](tbl::WorkArea& b) {
            b.replace({{u"mform"_s, 4}, {u"tevkor"_s, u"Mostani tevékenység"_s}});
        });
        onlyRow(u"tagok"_s, u"Marad"_s);
        k01alt1* s = open();
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(takeOverMessage(s->page(1)), faultyMessage(c.fault)) << c.what;
        // Not a record of two years: nothing of the previous one is taken.
        EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 4) << c.what;
        EXPECT_EQ(bemutat(u"tevkor"_s).toString(), u"Mostani tevékenység"_s) << c.what;
        s->close();
        EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Marad"_s}) << c.what;
    }
}

// `tobb1` is intact in both cases, and `leany` is intact in the second. Neither may be taken over,
// so one bad answer blocks the good ones and the lists.
TEST_F(TakeOverTest, InformativeScreenTakesNothingFromARecordLackingAnAnswerOrHoldingItDamaged)
{
    const RecordCase cases[] = {
        {"the subsidiaries' answer dropped",
         [](const QString& p) { return relayout::dropField(p, u"tajek"_s, u"leany"_s); },
         u"tajek.leany hiányzik"},
        {"the joint undertakings' answer holding text",
         [](const QString& p) { return relayout::storeText(p, u"tajek"_s, u"kozos"_s, u"igen"_s); },
         u"tajek.kozos: 1 sor értéke nem szám"},
    };
    for (const RecordCase& c : cases) {
        const QString previous = remakePrevious();
        edit(
            u"tajek"_s,
            [](tbl::WorkArea& t) {
                t.replace({{u"leany"_s, 2}, {u"tobb1"_s, 2}});
            },
            previous);
        rows(u"leanyv"_s, {{{u"nev"_s, u"Előző Kft."_s}}}, previous);
        ASSERT_TRUE(c.damage(clientDatabasePath(previous))) << c.what;
        onlyRow(u"leanyv"_s, u"Mostani Kft."_s);
        k03taj* s = openTaj();
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(takeOverMessage(s->page(1)), faultyMessage(c.fault)) << c.what;
        // 1 is the open year's own answer; a 2 would have come from the previous year.
        EXPECT_EQ(answer(u"leany"_s), 1) << c.what;
        EXPECT_EQ(answer(u"tobb1"_s), 1) << c.what;
        s->close();
        EXPECT_EQ(column(u"leanyv"_s, u"nev"_s), QStringList{u"Mostani Kft."_s}) << c.what;
    }
}

TEST(UnfitFields, NamesEveryFieldMissingOrOfAnotherType)
{
    // The second argument of `unfitFields()` sets which fields are needed, and the first is the
    // layout searched for them.
    const tbl::TableDef copied =
        tbl::TableDef(u"lista"_s).text(u"nev"_s, 50).number(u"arany"_s, 6, 2).date(u"datum"_s);
    // Widths and decimals may differ, and fields the copy does not take do not matter.
    EXPECT_TRUE(unfitFields(tbl::TableDef(u"lista"_s)
                                .text(u"nev"_s, 80)
                                .number(u"arany"_s, 10, 0)
                                .date(u"datum"_s)
                                .logical(u"mas"_s),
                            copied)
                    .isEmpty());
    // `nev` is present but a number, `arany` is missing and `datum` fits, so two names come back,
    // in the order of `copied`.
    EXPECT_EQ(unfitFields(tbl::TableDef(u"lista"_s).number(u"nev"_s, 10).date(u"datum"_s), copied),
              (QStringList{u"nev"_s, u"arany"_s}));
}

// --- a failure half-way ---

/// Throws once the take-over has written `table`.
TakeOverHooks failAfter(const QString& table)
{
    // The name is captured by value, because the hook runs after this function has returned. Calls
    // for other tables pass through, so what was written before the named table is already in
    // place when the exception comes.
    return {[table](const QString& t) {
        if (t == table)
            throw std::runtime_error("injected");
    }};
}

// The routines are called directly, not through the screens, so that the failing hook can be
// passed in. One set of data serves the three cases, since each has to leave it as it was. The two
// years differ in each table checked, so a leftover write shows.
TEST_F(TakeOverTest, AFailureHalfWayLeavesEveryTakeOverAndCopyUndone)
{
    edit(
        u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"mform"_s, 3); }, m_previous);
    edit(
        u"tajek"_s, [](tbl::WorkArea& t) { t.replace(u"leany"_s, 2); }, m_previous);
    rows(u"tagok"_s, {{{u"nev"_s, u"Előző Tag"_s}}}, m_previous);
    rows(u"telhely"_s, {{{u"nev"_s, u"Bécs"_s}}}, m_previous);
    rows(u"leanyv"_s, {{{u"nev"_s, u"Előző Kft."_s}}}, m_previous);
    rows(u"tobbef1"_s, {{{u"nev"_s, u"Előző Tag"_s}}}, m_previous);
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"mform"_s, 4); });
    rows(u"tagok"_s, {{{u"nev"_s, u"Mostani Tag"_s}}});
    rows(u"telhely"_s, {{{u"nev"_s, u"Győr"_s}}});
    rows(u"leanyv"_s, {{{u"nev"_s, u"Mostani Kft."_s}}});
    rows(u"tobbef1"_s, {{{u"nev"_s, u"Régi befolyás"_s}}});

    struct Case
    {
        const char* what;
        std::function<void(tbl::DataSession&, const std::shared_ptr<tbl::Database>&)> run;
    };
    const Case cases[] = {
        {"screen 1's take-over, after the members",
         [this](tbl::DataSession& own, const std::shared_ptr<tbl::Database>& db) {
             general::takeOverPreviousYear(*db, own.area(u"bemutat"_s), own.area(u"tagok"_s),
                                           own.area(u"telhely"_s), ledger::openSource(m_previous),
                                           failAfter(u"tagok"_s));
         }},
        {"the informative take-over, after the first influence list",
         [this](tbl::DataSession& own, const std::shared_ptr<tbl::Database>& db) {
             // Reading and applying are separate steps here, and only applying takes the hook. A
             // failed ASSERT leaves just this lambda; nothing is thrown then, so the EXPECT_THROW
             // around the call fails as well.
             const PreviousYear from = readPreviousYear(ledger::openSource(m_previous));
             ASSERT_TRUE(from.readable);
             applyPreviousYear(*db, own, own.area(u"tajek"_s), from, failAfter(u"tobbef1"_s));
         }},
        {"the member copy",
         [](tbl::DataSession& own, const std::shared_ptr<tbl::Database>&) {
             // This copy stays within the open year, from `tagok` to `tobbef1`, and needs neither
             // the database nor the previous year.
             copyMembers(own.area(u"tagok"_s), own.area(u"tobbef1"_s), failAfter(u"tobbef1"_s));
         }},
    };
    for (const Case& c : cases) {
        {
            // The session ends with this inner block, before the checks below read the tables
            // again.
            tbl::DataSession own;
            const auto db = own.openDatabase(clientDb(), tbl::OpenMode::Shared);
            for (const QString& t : {u"bemutat"_s, u"tajek"_s})
                own.use(db, t, {}, tbl::OpenMode::Shared);
            // The cases look their areas up by name, so the tables are opened beforehand.
            // `tobbef1` comes from `takeOverLists()`, as no other line here opens it.
            for (const QString& t : takeOverLists() + QStringList{u"tagok"_s, u"telhely"_s})
                own.use(db, t);
            // Undoing the writes must not swallow the exception; it has to reach the caller.
            EXPECT_THROW(c.run(own, db), std::runtime_error) << c.what;
        }
        EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 4) << c.what;
        EXPECT_EQ(answer(u"leany"_s), 1) << c.what;
        EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Mostani Tag"_s}) << c.what;
        EXPECT_EQ(column(u"telhely"_s, u"nev"_s), QStringList{u"Győr"_s}) << c.what;
        EXPECT_EQ(column(u"leanyv"_s, u"nev"_s), QStringList{u"Mostani Kft."_s}) << c.what;
        // Two cases write this list. "Előző Tag" here would be left from the informative
        // take-over, and "Mostani Tag" from the member copy.
        EXPECT_EQ(column(u"tobbef1"_s, u"nev"_s), QStringList{u"Régi befolyás"_s}) << c.what;
    }
}

} // namespace
