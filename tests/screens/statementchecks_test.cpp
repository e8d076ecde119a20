// The statement check of every notes screen that has one: a list's total that differs from its
// statement line warns, as its page is left, with a first line that names what was summed and
// a second that gives the two amounts whole, without grouping, a minus sign when negative.

#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "chapters/income/k08ered1.h"
#include "chapters/income/k09ered2.h"
#include "platform/forms/dialogresponder.h"
#include "screens_fixture.h"
#include "shell/openscreen.h"

#include <QPointer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

/// One screen's check: the page whose list is compared, what it is given, and the warning.
struct StatementCheck
{
    const char* name;
    std::function<lapform*()> open;
    int page;
    int other;      ///< the page brought to the front to leave it
    QString record; ///< the screen's record, with the answers that show the list
    tbl::Fields answer;
    QString statement; ///< the statement table and its line's stable key
    QString kod;
    int line;
    QString table; ///< the list and its rows
    std::vector<tbl::Fields> rows;
    QStringList lines; ///< the warning
};

void PrintTo(const StatementCheck& c, std::ostream* os)
{
    *os << c.name;
}

template <class Screen> std::function<lapform*()> screenAt()
{
    return [] { return static_cast<lapform*>(screens::shown(shell::openScreen<Screen>())); };
}

/// `fn` on `table` of the open year, through a session of its own.
void edit(const QString& table, const std::function<void(tbl::WorkArea&)>& fn)
{
    tbl::DataSession s;
    auto db = tbl::Database::open(containerPath(state().pkonyv), tbl::OpenMode::Shared);
    fn(s.use(db, table, table, tbl::OpenMode::Exclusive));
}

class StatementChecks : public ScreensTest, public ::testing::WithParamInterface<StatementCheck>
{
};

TEST_P(StatementChecks, TheWarningNamesWhatWasSummedAndGivesTheAmountsWhole)
{
    const StatementCheck& c = GetParam();
    edit(u"bemutat"_s, [](tbl::WorkArea& a) {
        a.goTop();
        if (a.eof())
            a.appendBlank();
        a.replace(u"kmod"_s, 1);
    });
    edit(c.record, [&](tbl::WorkArea& a) {
        a.goTop();
        if (a.eof())
            a.appendBlank();
        a.replace(c.answer);
    });
    edit(c.statement, [&](tbl::WorkArea& a) {
        a.scan([&](tbl::WorkArea& row) {
            if (row.text(u"kod"_s).trimmed() == c.kod)
                row.replace(u"targyev"_s, c.line);
            return true;
        });
    });
    edit(c.table, [&](tbl::WorkArea& a) {
        a.deleteAll();
        for (const tbl::Fields& r : c.rows)
            a.append(r);
    });
    DialogResponder r;
    QPointer<lapform> s = c.open();
    ASSERT_TRUE(s);
    s->setAktlap(c.page);
    ASSERT_EQ(s->aktlap(), c.page);
    r.clearShown();
    s->setAktlap(c.other);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().front().lines, c.lines);
    delete s.data();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StatementChecks,
    ::testing::Values(
        // Balance-sheet notes screen 3, page 11: the other receivables against line '39', the
        // total first.
        StatementCheck{"BalanceOtherReceivables",
                       screenAt<balance::k06merl3>(),
                       11,
                       8,
                       u"merlk"_s,
                       {{u"egykov"_s, 2}},
                       u"merlega"_s,
                       u"39"_s,
                       -3000,
                       u"egykov"_s,
                       {{{u"tkod"_s, u"68001"_s}, {u"nev"_s, u"Kaució"_s}, {u"osszeg"_s, 12500}},
                        {{u"tkod"_s, u"68002"_s}, {u"nev"_s, u"Előleg"_s}, {u"osszeg"_s, 250}}},
                       {u"A táblázatban megadott követelések összege nem egyenlő "_s,
                        u"a mérleg megfelelő sorának értékével ( 12750 <> -3000 ) !"_s}},
        // Balance-sheet notes screen 4, page 3: the tied-up reserve against line '59', the
        // total first.
        StatementCheck{"BalanceTiedUpReserve",
                       screenAt<balance::k07merl4>(),
                       3,
                       2,
                       u"merlk"_s,
                       {{u"lekott"_s, 2}},
                       u"merlega"_s,
                       u"59"_s,
                       25000,
                       u"lekot"_s,
                       {{{u"tkod"_s, u"73001"_s}, {u"nev"_s, u"Fejlesztés"_s}, {u"osszeg"_s, 1500}},
                        {{u"tkod"_s, u"73002"_s}, {u"nev"_s, u"Osztalék"_s}, {u"osszeg"_s, 2500}}},
                       {u"A táblázatban megadott tételek összege nem egyenlő "_s,
                        u"az mérleg megfelelő sorának értékével ( 4000 <> 25000 ) !"_s}},
        // Income notes screen 1, page 13: the services used against line '100', the line
        // first; the warning names its list and page.
        StatementCheck{
            "IncomeServicesUsed",
            screenAt<income::k08ered1>(),
            13,
            12,
            u"eredmk"_s,
            {},
            u"eredmko"_s,
            u"100"_s,
            48000,
            u"nemany"_s,
            {{{u"tkod"_s, u"87001"_s}, {u"nev"_s, u"Bérleti díj"_s}, {u"osszeg"_s, 12000}}},
            {u"Igénybe vett szolgáltatások (13. oldal): a táblázatban megadott "
             u"költségek összege nem egyenlő "_s,
             u"az eredménykimutatás megfelelő sorának értékével ( 48000 <> 12000 ) !"_s}},
        // Income notes screen 2, page 1: the other expenses against line '270', the total
        // first.
        StatementCheck{
            "IncomeOtherExpenses",
            screenAt<income::k09ered2>(),
            1,
            2,
            u"eredmk"_s,
            {},
            u"eredmko"_s,
            u"270"_s,
            -2000,
            u"egyebk"_s,
            {{{u"tkod"_s, u"91001"_s}, {u"nev"_s, u"Bírságok"_s}, {u"osszeg"_s, 1200}},
             {{u"tkod"_s, u"91002"_s}, {u"nev"_s, u"Adók"_s}, {u"osszeg"_s, -30}}},
            {u"A táblázatban megadott ráfordítások összege nem egyenlő "_s,
             u"az eredménykimutatás megfelelő sorának értékével ( 1170 <> -2000 ) !"_s}}),
    [](const ::testing::TestParamInfo<StatementCheck>& info) {
        return std::string(info.param.name);
    });

} // namespace
