// The account-range take-over ("Felvesz", "IM fel", "TE fel") of every screen that has one,
// driven as the user drives it: the bounds typed into the two account boxes, the button
// pressed. Each row of the first table is one screen's page and one outcome: the message and
// its two lines, where the focus goes, which bounds stay, how many rows the list gained and
// which of them is current. The pages differ only where their screen does: where the focus
// goes after a single account with nothing to take, and which row a range leaves current.
// The second table holds F1 and Enter in the boxes: where the account picker opens, where the
// focus goes after a choice, and the hint shown while a box has the focus.

#include "gridcases.h"

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/income/k08ered1.h"
#include "chapters/income/k09ered2.h"
#include "platform/forms/dialogresponder.h"

#include <QLabel>

#include <string>

using namespace Qt::StringLiterals;

namespace {

using namespace grids;

/// A page with a range take-over and what its screen makes of the outcomes.
struct RangePage
{
    const char* name;
    std::function<QWidget*()> open;
    int page;
    /// The page shows its list: the answer that shows it, the balance-sheet line that enables
    /// it (none: empty).
    QString answer = {};
    QString line = {};
    QString table;     ///< the list the range fills
    QString nameField; ///< its name column
    tbl::Fields named; ///< its first row, named before the screen opens
    QString grid;      ///< the list's grid
    QString firstGrid; ///< the page's first grid (the focus after an empty trial balance)
    QString button;    ///< the button pressed
    int rangeRows;     ///< the rows the range 11 - 119 adds
    /// Where the focus goes after a single account with nothing to take: "tfel2" or "tfel".
    QString zeroFocus = u"tfel2"_s;
    bool rangeShowsFirst = false; ///< a range leaves the first row current, else the last
    /// F1 in the boxes: the account the picker stands on when opened over "111" typed into
    /// the lower bound, and into the upper bound.
    QString lowerPick = u"111"_s;
    QString upperPick = u"111"_s;
    QString hint = {}; ///< shown while a box has the focus (none: empty)
};

// The trial balance (opening debit, opening credit, closing debit, closing credit):
//   11    100 0 150 20   111  40 0 70 0   1119  0 10 2 16   113 (summary) 500 0 500 0
//   114   7 7 7 7 (zero) 119  0 30 5 45   1191  0 8 0 12    12  1000 0 1200 100
void trialBalance(GridScreens& t)
{
    t.account(u"11"_s, u"VAGYONI ÉRTÉKŰ JOGOK"_s, 100, 0, 150, 20);
    t.account(u"111"_s, u"Szellemi termékek"_s, 40, 0, 70, 0);
    t.account(u"1119"_s, u"Szellemi termékek écs."_s, 0, 10, 2, 16);
    t.account(u"113"_s, u"Összesítő"_s, 500, 0, 500, 0, u"2"_s);
    t.account(u"114"_s, u"Nullás"_s, 7, 7, 7, 7);
    t.account(u"119"_s, u"IMMATERIÁLIS JAVAK ÉCS."_s, 0, 30, 5, 45);
    t.account(u"1191"_s, u"Kísérleti fejlesztés écs."_s, 0, 8, 0, 12);
    t.account(u"12"_s, u"Ingatlanok"_s, 1000, 0, 1200, 100);
}

const QString kAmountHint = u"F1   -   Adatátvétel főkönyvi számlákról"_s;
const QString kAccountHint = u"F1   -   Főkönyvi számla keresése"_s;

const std::vector<RangePage>& rangePages()
{
    static const std::vector<RangePage> pages = {
        // Balance-sheet notes, screen 1: the gross movements (a range skips the accounts
        // ending in 9, the picker opens at the page's own codes), a depreciation page (two
        // schedules under one pair of bounds; a range takes the accounts ending in 9 alone),
        // the subordinated assets (closing balances).
        {.name = "GrossIntangible",
         .open = opener<balance::k04merl1>(),
         .page = 1,
         .table = u"befmozg"_s,
         .nameField = u"eszkoz"_s,
         .named = {{u"tkod"_s, u"I001"_s}, {u"mod"_s, u"I"_s}, {u"eszkoz"_s, u"Szoftver"_s}},
         .grid = u"grid_I"_s,
         .firstGrid = u"grid_I"_s,
         .button = u"fel"_s,
         .rangeRows = 3,
         .rangeShowsFirst = true,
         .lowerPick = u"11"_s,
         .upperPick = u"119"_s,
         .hint = kAmountHint},
        {.name = "StraightLineTangible",
         .open = opener<balance::k04merl1>(),
         .page = 3,
         .answer = u"lin"_s,
         .table = u"befmozlt"_s,
         .nameField = u"eszkoz"_s,
         .named = {{u"tkod"_s, u"M001"_s}, {u"mod"_s, u"M"_s}, {u"eszkoz"_s, u"Gépek écs."_s}},
         .grid = u"grid_M"_s,
         .firstGrid = u"grid_L"_s,
         .button = u"felte"_s,
         .rangeRows = 2,
         .rangeShowsFirst = true,
         .hint = u"F1- Adatátvétel főkönyvi számlákról"_s},
        {.name = "SubordinatedAssets",
         .open = opener<balance::k04merl1>(),
         .page = 15,
         .answer = u"hatraeszk"_s,
         .table = u"heszkoz"_s,
         .nameField = u"nev"_s,
         .named = {{u"tkod"_s, u"15001"_s}, {u"nev"_s, u"Kölcsön"_s}},
         .grid = u"grid_heszkoz"_s,
         .firstGrid = u"grid_heszkoz"_s,
         .button = u"fel"_s,
         .rangeRows = 5},
        // Balance-sheet notes, screen 3: the other liabilities.
        {.name = "OtherLiabilities",
         .open = opener<balance::k06merl3>(),
         .page = 1,
         .answer = u"egyebk"_s,
         .line = u"67"_s,
         .table = u"kotel"_s,
         .nameField = u"kotnev"_s,
         .named = {{u"tkod"_s, u"61001"_s}, {u"kotnev"_s, u"Kaució"_s}},
         .grid = u"grid_kotel"_s,
         .firstGrid = u"grid_kotel"_s,
         .button = u"fel"_s,
         .rangeRows = 5},
        // Income-statement notes, screen 1: the net sales and the exceptional revenues (whose
        // refused zero account puts the focus back on the lower bound).
        {.name = "NetSales",
         .open = opener<income::k08ered1>(),
         .page = 3,
         .answer = u"tev"_s,
         .table = u"tevbev"_s,
         .nameField = u"nev"_s,
         .named = {{u"tkod"_s, u"83001"_s}, {u"nev"_s, u"Bérbeadás"_s}},
         .grid = u"grid_tevbev"_s,
         .firstGrid = u"grid_tevbev"_s,
         .button = u"fel"_s,
         .rangeRows = 5,
         .hint = kAccountHint},
        {.name = "ExceptionalRevenues",
         .open = opener<income::k08ered1>(),
         .page = 11,
         .answer = u"rendbek"_s,
         .table = u"rendbe"_s,
         .nameField = u"nev"_s,
         .named = {{u"tkod"_s, u"94001"_s}, {u"nev"_s, u"Kártérítés"_s}},
         .grid = u"grid_rendbe"_s,
         .firstGrid = u"grid_rendbe"_s,
         .button = u"fel"_s,
         .rangeRows = 5,
         .zeroFocus = u"tfel"_s,
         .hint = kAccountHint},
        // Income-statement notes, screen 2: the other expenses, the same as the lower bound.
        {.name = "OtherExpenses",
         .open = opener<income::k09ered2>(),
         .page = 1,
         .table = u"egyebk"_s,
         .nameField = u"nev"_s,
         .named = {{u"tkod"_s, u"91001"_s}, {u"nev"_s, u"Bírság"_s}},
         .grid = u"grid_egyebk"_s,
         .firstGrid = u"grid_egyebk"_s,
         .button = u"fel"_s,
         .rangeRows = 5,
         .zeroFocus = u"tfel"_s,
         .hint = kAccountHint},
    };
    return pages;
}

enum class Outcome
{
    NoAccounts,
    EmptyFrom,
    EmptyTo,
    NotFound,
    Zero,
    Single,
    Range
};

const char* outcomeName(Outcome o)
{
    switch (o) {
    case Outcome::NoAccounts:
        return "NoAccounts";
    case Outcome::EmptyFrom:
        return "EmptyFrom";
    case Outcome::EmptyTo:
        return "EmptyTo";
    case Outcome::NotFound:
        return "NotFound";
    case Outcome::Zero:
        return "Zero";
    case Outcome::Single:
        return "Single";
    case Outcome::Range:
        return "Range";
    }
    return "";
}

const std::vector<Outcome> kOutcomes = {Outcome::NoAccounts, Outcome::EmptyFrom, Outcome::EmptyTo,
                                        Outcome::NotFound,   Outcome::Zero,      Outcome::Single,
                                        Outcome::Range};

struct Param
{
    const RangePage* page;
    Outcome outcome;
};

std::vector<Param> params()
{
    std::vector<Param> out;
    for (const RangePage& p : rangePages())
        for (Outcome o : kOutcomes)
            out.push_back({&p, o});
    return out;
}

class RangeTakeOverTest : public GridScreens
{
protected:
    /// The screen of `p` open on its page, its list shown, its first row named.
    QWidget* openOn(const RangePage& p, bool withAccounts)
    {
        if (withAccounts)
            trialBalance(*this);
        if (!p.line.isEmpty())
            line(p.line, 500);
        listRows(p.table, {p.named});
        QWidget* s = p.open();
        if (!s)
            return nullptr;
        auto* paged = static_cast<lapform*>(s);
        paged->setAktlap(p.page);
        if (!p.answer.isEmpty())
            answer(s, p.answer, u"2"_s);
        return s;
    }
    static QWidget* page(QWidget* s)
    {
        auto* paged = static_cast<lapform*>(s);
        return paged->page(paged->aktlap());
    }
    static InputBox* box(QWidget* s, const QString& name)
    {
        return page(s)->findChild<InputBox*>(name);
    }
    /// Types `text` into the box as the user does (clearing it first) and leaves it with Tab.
    static void typeBound(InputBox* b, const QString& text)
    {
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Tab);
    }
    /// The names of the list's rows in key order.
    QStringList names(const RangePage& p) { return column(p.table, p.nameField); }
};

class RangeOutcomes : public RangeTakeOverTest, public ::testing::WithParamInterface<Param>
{
};

TEST_P(RangeOutcomes, AsItsScreenTellsIt)
{
    const RangePage& p = *GetParam().page;
    const Outcome o = GetParam().outcome;
    QWidget* s = openOn(p, o != Outcome::NoAccounts);
    ASSERT_TRUE(s);
    InputBox* from = box(s, u"tfel"_s);
    InputBox* to = box(s, u"tfel2"_s);
    ASSERT_TRUE(from && to);
    ASSERT_TRUE(from->isVisibleTo(page(s)));

    QString lower = u"11"_s, upper = u"119"_s;
    QStringList lines;
    QString focus = u"tfel"_s;
    switch (o) {
    case Outcome::NoAccounts:
        lines = {u"Nincsenek megadva főkönyvi számok!"_s, QString()};
        focus = p.firstGrid;
        break;
    case Outcome::EmptyFrom:
        lower.clear();
        lines = {QString(), u"Adja meg a főkönyvi számot!"_s};
        break;
    case Outcome::EmptyTo:
        upper.clear();
        lines = {QString(), u"Adja meg a főkönyvi számot!"_s};
        focus = u"tfel2"_s;
        break;
    case Outcome::NotFound:
        lower = upper = u"1234"_s;
        lines = {QString(), u"Ilyen főkönyvi szám nincs!"_s};
        break;
    case Outcome::Zero:
        lower = upper = u"114"_s;
        lines = {u"A kiválasztott főkönyvi számla egyenlege 0!"_s, QString()};
        focus = p.zeroFocus;
        break;
    case Outcome::Single:
        lower = upper = u"111"_s;
        break;
    case Outcome::Range:
        break;
    }
    // The upper bound typed after the lower one, whose leaving proposes itself as the upper.
    typeBound(from, lower);
    typeBound(to, upper);
    dialogs.clearShown();
    QTest::mouseClick(page(s)->findChild<QPushButton*>(p.button), Qt::LeftButton);
    activated(s);

    if (lines.isEmpty()) {
        EXPECT_TRUE(dialogs.shown().empty())
            << dialogs.shown().front().lines.join(u'|').toStdString();
    } else {
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown().front().lines, lines);
    }
    QWidget* expected = focus.startsWith(u"tfel"_s) ? static_cast<QWidget*>(box(s, focus))
                                                    : static_cast<QWidget*>(gridOf(s, focus));
    ASSERT_TRUE(expected) << focus.toStdString();
    EXPECT_EQ(s->focusWidget(), expected)
        << "expected " << focus.toStdString() << ", got "
        << (s->focusWidget() ? s->focusWidget()->objectName().toStdString() : std::string("none"));

    const bool taken = o == Outcome::Single || o == Outcome::Range;
    // A refusal keeps the bounds as typed; a take-over clears them.
    EXPECT_EQ(from->text(), taken ? QString() : lower);
    EXPECT_EQ(to->text(), taken ? QString() : upper);
    const int added = o == Outcome::Single ? 1 : o == Outcome::Range ? p.rangeRows : 0;
    EXPECT_EQ(names(p).size(), 1 + added) << names(p).join(u'|').toStdString();
    TableGrid* g = gridOf(s, p.grid);
    ASSERT_TRUE(g);
    if (taken) {
        // The account taken alone is current; after a range the first or the last row.
        const int current = o == Outcome::Single ? 1 : p.rangeShowsFirst ? 0 : added;
        EXPECT_EQ(g->currentIndex().row(), current);
    }
    QTest::mouseClick(static_cast<lapform*>(s)->kiButton(), Qt::LeftButton);
    closeLeftovers();
}

INSTANTIATE_TEST_SUITE_P(Pages, RangeOutcomes, ::testing::ValuesIn(params()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(info.param.page->name) +
                                    outcomeName(info.param.outcome);
                         });

class RangeBoxes : public RangeTakeOverTest, public ::testing::WithParamInterface<const RangePage*>
{
};

std::vector<const RangePage*> pagePointers()
{
    std::vector<const RangePage*> out;
    for (const RangePage& p : rangePages())
        out.push_back(&p);
    return out;
}

TEST_P(RangeBoxes, F1OpensThePickerAndEnterLeadsToTheButton)
{
    const RangePage& p = *GetParam();
    QWidget* s = openOn(p, true);
    ASSERT_TRUE(s);
    InputBox* from = box(s, u"tfel"_s);
    InputBox* to = box(s, u"tfel2"_s);
    ASSERT_TRUE(from && to);
    QWidget* button = page(s)->findChild<QPushButton*>(p.button);
    // "TE fel" takes what is not an intangible account.
    const QWidget* after =
        p.button == u"felte"_s ? page(s)->findChild<QPushButton*>(u"felim"_s) : button;

    // The hint, while a box has the focus.
    const auto hintShown = [&] {
        for (QLabel* l : page(s)->findChildren<QLabel*>())
            if (l->text() == (p.hint.isEmpty() ? kAccountHint : p.hint) && l->isVisibleTo(page(s)))
                return true;
        return false;
    };
    from->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(hintShown(), !p.hint.isEmpty());

    // F1 in the lower bound: the chosen account in both bounds, on to the upper one.
    from->selectAll();
    QTest::keyClicks(from, u"111"_s);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    QTest::keyClick(from, Qt::Key_F1);
    activated(s);
    EXPECT_EQ(from->text(), p.lowerPick);
    EXPECT_EQ(to->text(), p.lowerPick);
    EXPECT_EQ(s->focusWidget(), to);
    EXPECT_EQ(hintShown(), !p.hint.isEmpty());

    // F1 in the upper bound: the chosen account there alone, on to the button.
    to->selectAll();
    QTest::keyClicks(to, u"111"_s);
    dialogs.answer(Qt::Key_Return);
    QTest::keyClick(to, Qt::Key_F1);
    activated(s);
    EXPECT_EQ(from->text(), p.lowerPick);
    EXPECT_EQ(to->text(), p.upperPick);
    EXPECT_EQ(s->focusWidget(), p.upperPick.startsWith(u"11"_s) ? after : button);

    // Enter in the upper bound leads to the button as well.
    to->setFocus();
    to->selectAll();
    QTest::keyClicks(to, u"12"_s);
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), button);
    QCoreApplication::processEvents();
    EXPECT_FALSE(hintShown());
    QTest::mouseClick(static_cast<lapform*>(s)->kiButton(), Qt::LeftButton);
    closeLeftovers();
}

INSTANTIATE_TEST_SUITE_P(Pages, RangeBoxes, ::testing::ValuesIn(pagePointers()),
                         [](const ::testing::TestParamInfo<const RangePage*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
