/*
 * Checks the first notes screen's schedule logic without its window: ledger accounts are turned
 * into schedule rows, and each filled cell gets a rule recording where its amount came from. SetUp
 * stores a small trial balance, the tests plant rows and rules or take account ranges, and the
 * helpers read the tables back as short strings to compare. A schedule is picked by its letter,
 * and several letters can share one table, so many cases plant a second letter to show it stays
 * untouched. Row keys are the letter plus three digits, and a rule code is the row key plus a cell
 * code. The record current in a work area carries over from one call to the next, so the order of
 * calls matters.
 */
#include "chapterfixture.h"
#include "chapters/balance/k04merl1core.h"
#include "ledger/amount.h"
#include "ledger/cellcode.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace balance;
using tbl::Decimal;
using tbl::WorkArea;

namespace {

// The trial balance the cases are computed from (opening debit, opening credit, closing
// debit, closing credit):
//   11        gross, postable        100    0   150   20  debit-based 100 / 50 / 20
//   111       gross, postable         40    0    70    0  debit-based  40 / 30 / 0
//   1119      depreciation             0   10     2   16  credit-based 10 / 6 / 2
//   113       summary                500    0   500    0
//   114       zero                     7    7     7    7
//   119       depreciation             0   30     5   45  credit-based 30 / 15 / 5
//   1191      depreciation, no 9       0    8     0   12  credit-based  8 / 4 / 0
//   12        tangible              1000    0  1200  100  debit-based 1000 / 200 / 100
//   12345678  eight characters        10    0    30    5
class K04merl1Core : public ChapterTest
{
protected:
    void SetUp() override
    {
        // The base class has to be set up first, because account() writes through the m_db
        // inherited from it.
        ChapterTest::SetUp();
        account(u"11"_s, u"VAGYONI ÉRTÉKŰ JOGOK"_s, u"1"_s, 100, 0, 150, 20);
        account(u"111"_s, u"Szellemi termékek"_s, u"1"_s, 40, 0, 70, 0);
        account(u"1119"_s, u"Szellemi termékek écs."_s, u"1"_s, 0, 10, 2, 16);
        // The "2" in konyvel is what makes this a summary account; ranges pass over it in spite of
        // its balance of 500.
        account(u"113"_s, u"Összesítő számla"_s, u"2"_s, 500, 0, 500, 0);
        // Debit and credit cancel out both at opening and at closing, which gives the zero-balance
        // case.
        account(u"114"_s, u"Nullás számla"_s, u"1"_s, 7, 7, 7, 7);
        account(u"119"_s, u"IMMATERIÁLIS JAVAK ÉCS."_s, u"1"_s, 0, 30, 5, 45);
        account(u"1191"_s, u"Kísérleti fejlesztés écs."_s, u"1"_s, 0, 8, 0, 12);
        account(u"12"_s, u"Ingatlanok"_s, u"1"_s, 1000, 0, 1200, 100);
        account(u"12345678"_s, u"Nyolcjegyű számla"_s, u"1"_s, 10, 0, 30, 5);
    }

    void account(const QString& number, const QString& name, const QString& konyvel, int nytart,
                 int nykov, int itart, int ikov)
    {
        tbl::DataSession s;
        s.use(m_db, u"foksz"_s)
            .append({{u"fokszam"_s, number},
                     {u"foknev"_s, name},
                     {u"konyvel"_s, konyvel},
                     {u"nytart"_s, nytart},
                     {u"nykov"_s, nykov},
                     {u"itart"_s, itart},
                     {u"ikov"_s, ikov}});
    }

    // Opens a table on first use and hands back the same work area afterwards, so its current
    // record survives between calls. Tests rely on that when they read a field right after
    // clearList() or appendRow(), and they keep a returned reference while further tables are
    // opened.
    WorkArea& area(const QString& table)
    {
        if (!m_session.isOpen(table))
            m_session.use(m_db, table, {},
                          table == u"imo" || table == u"teo" ? tbl::OpenMode::Exclusive
                                                             : tbl::OpenMode::Shared);
        return m_session.area(table);
    }

    /// The schedule's rows as "key name opening/increase/decrease/fourth/closing".
    QStringList rows(const Schedule& s)
    {
        QStringList out;
        // Reading through a session of its own shows what was written to the database and leaves
        // the current record of the areas in m_session where it was.
        tbl::DataSession session;
        tbl::Cursor c = session.select(
            *m_db,
            u"SELECT tkod, eszkoz, bnyit, bnov, bcsok, bat, bzar FROM %1 WHERE mod = ? ORDER BY tkod"_s
                .arg(s.table),
            {s.prefix});
        // An unnamed row leaves two spaces between key and amounts, as in "I001  0/0/0/0/0".
        // Amounts are printed without decimals.
        for (c.goTop(); !c.eof(); c.skip())
            out << u"%1 %2 %3/%4/%5/%6/%7"_s.arg(
                c.value(0).toString(), c.value(1).toString(), c.value(2).toDecimal().toString(0),
                c.value(3).toDecimal().toString(0), c.value(4).toDecimal().toString(0),
                c.value(5).toDecimal().toString(0), c.value(6).toDecimal().toString(0));
        return out;
    }

    /// Every rule as "code mode on sum", in code order.
    QStringList rules()
    {
        QStringList out;
        tbl::DataSession session;
        // There is no filter by letter, so an expected list must also name the planted rules that
        // should have survived.
        tbl::Cursor c =
            session.select(*m_db, u"SELECT atkod, te, ath, osszeg FROM at ORDER BY atkod"_s);
        for (c.goTop(); !c.eof(); c.skip())
            out << u"%1 %2 %3 %4"_s.arg(c.value(0).toString(), c.value(1).toString(),
                                        c.value(2).toString(), c.value(3).toDecimal().toString(0));
        return out;
    }

    /// The accounts of the rule `code` as "number side amount".
    QStringList ruleAccounts(const QString& code)
    {
        QStringList out;
        tbl::DataSession session;
        tbl::Cursor c = session.select(
            *m_db, u"SELECT mekod, sszam, tk, ossz FROM athoz WHERE atkod = ? ORDER BY _r"_s,
            {code});
        for (c.goTop(); !c.eof(); c.skip()) {
            // A rule's account line carries the account number in both mekod and sszam; they are
            // compared here because the printed text shows only the first.
            EXPECT_EQ(c.value(0).toString(), c.value(1).toString());
            out << u"%1 %2 %3"_s.arg(c.value(0).toString(), c.value(2).toString(),
                                     c.value(3).toDecimal().toString(0));
        }
        return out;
    }

    // Plants a rule without looking for a matching row, which lets a test create rules whose row
    // does not exist. The sum is fixed at 5, so a planted rule reads "N T 5" in rules() and is
    // easy to tell from one written by a binding.
    void rule(const QString& code, const QString& account = u"11"_s)
    {
        tbl::DataSession s;
        s.use(m_db, u"at"_s)
            .append({{u"atkod"_s, code}, {u"te"_s, u"N"_s}, {u"osszeg"_s, 5}, {u"ath"_s, true}});
        s.use(m_db, u"athoz"_s)
            .append({{u"atkod"_s, code},
                     {u"mekod"_s, account},
                     {u"sszam"_s, account},
                     {u"tk"_s, u"T"_s},
                     {u"ossz"_s, 5}});
    }

    // The first character of the key chooses both the table and the mod value, so the key must not
    // be empty. The closing amount is not a parameter: setClosing() derives it by the schedule's
    // own formula.
    void movementRow(const QString& tkod, const QString& name, int nyit, int nov, int csok, int at)
    {
        WorkArea& a = area(schedule(tkod.front()).table);
        a.append({{u"tkod"_s, tkod},
                  {u"mod"_s, tkod.left(1)},
                  {u"eszkoz"_s, name},
                  {u"bnyit"_s, nyit},
                  {u"bnov"_s, nov},
                  {u"bcsok"_s, csok},
                  {u"bat"_s, at}});
        // Works on the current record, which is the row just appended.
        setClosing(a);
    }

    // Makes sure the schedule has a first row before taking the range, which is why a refused
    // range still leaves one blank row behind. The accounts are read again on each call, so
    // changes a test makes to foksz take effect at once.
    RangeResult take(QChar letter, const QString& from, const QString& to)
    {
        const Schedule& s = schedule(letter);
        WorkArea& a = area(s.table);
        ensureFirstRow(a, s);
        return takeRange(m_db, a, s, ledger::readAccounts(*m_db), from, to);
    }
};

// For a debit-based schedule, opening is debit minus credit, increase is the growth of the debit
// side and decrease the growth of the credit side. Account 11 gives 100, 150 - 100 = 50 and 20 - 0
// = 20, closing at 130. A credit-based schedule swaps the sides, so 1191 reads 8/4/0 there but
// -8/0/4 in a gross one.
TEST_F(K04merl1Core, RangesTakeTheEligibleAccountsInAccountOrder)
{
    const struct
    {
        char letter;
        const char* from;
        const char* to;
        QStringList expected;
    } cases[] = {
        // Gross: summary, zero and 9-ending accounts are passed over; 1191 lies inside 119999.
        {'I',
         "11",
         "119",
         {u"I001 Vagyoni értékű jogok 100/50/20/0/130"_s, u"I002 Szellemi termékek 40/30/0/0/70"_s,
          u"I003 Kísérleti fejlesztés écs. -8/0/4/0/-12"_s}},
        // Depreciation: only the accounts ending in 9, credit-based.
        {'L',
         "11",
         "119",
         {u"L001 Szellemi termékek écs. 10/6/2/0/14"_s,
          u"L002 Immateriális javak écs. 30/15/5/0/40"_s}},
        // Equal bounds take the one account whatever its last digit or kind.
        {'M', "1191", "1191", {u"M001 Kísérleti fejlesztés écs. 8/4/0/0/12"_s}},
        {'T', "119", "119", {u"T001 Immateriális javak écs. -30/5/15/0/-40"_s}},
        {'T', "113", "113", {u"T001 Összesítő számla 500/0/0/0/500"_s}},
        {'T', "11", "11", {u"T001 Vagyoni értékű jogok 100/50/20/0/130"_s}},
        // A backwards range takes nothing.
        {'I', "12", "11", {u"I001  0/0/0/0/0"_s}},
        // Eight-character numbers are whole: "12" filled with nines reaches them.
        {'T', "12", "12", {u"T001 Ingatlanok 1000/200/100/0/1100"_s}},
        {'B',
         "12",
         "129",
         {u"B001 Ingatlanok 1000/200/100/0/1100"_s, u"B002 Nyolcjegyű számla 10/20/5/0/25"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u"%1 %2-%3"_s
                         .arg(QChar::fromLatin1(c.letter), QString::fromLatin1(c.from),
                              QString::fromLatin1(c.to))
                         .toStdString());
        const Schedule& s = schedule(QChar::fromLatin1(c.letter));
        // Reduces the schedule to a single blank row, which the first account then fills. Without
        // this the repeated T cases would pile up and their numbering would not start at 001.
        clearList(m_db, area(s.table), s);
        const RangeResult r = take(QChar::fromLatin1(c.letter), QString::fromLatin1(c.from),
                                   QString::fromLatin1(c.to));
        // Holds for the backwards range too: taking no account at all is not a refusal.
        EXPECT_EQ(r.outcome, RangeResult::Outcome::Taken);
        EXPECT_EQ(rows(s), c.expected);
    }
}

// Each refusal has its own outcome and message. The message is a pair of texts of which one is
// empty here: the zero balance uses the first, the other table cases the second.
TEST_F(K04merl1Core, RefusedRangesChangeNothing)
{
    using O = RangeResult::Outcome;
    const struct
    {
        const char* from;
        const char* to;
        O outcome;
        const char* first;
        const char* second;
    } cases[] = {
        {"", "119", O::EmptyFrom, "", "Adja meg a főkönyvi számot!"},
        {"11", "  ", O::EmptyTo, "", "Adja meg a főkönyvi számot!"},
        {"1234", "1234", O::NotFound, "", "Ilyen főkönyvi szám nincs!"},
        {"114", "114", O::Zero, "A kiválasztott főkönyvi számla egyenlege 0!", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const RangeResult r = take(u'I', QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(rangeMessage(r.outcome),
                  std::pair(QString::fromUtf8(c.first), QString::fromUtf8(c.second)));
        // The single blank row comes from take() itself, so its presence unchanged, together with
        // the empty rule list, shows that nothing was written.
        EXPECT_EQ(rows(schedule(u'I')), QStringList{u"I001  0/0/0/0/0"_s});
        EXPECT_TRUE(rules().isEmpty());
    }

    // Must come after the loop, because the cases above need the accounts.
    m_db->exec(u"DELETE FROM foksz"_s);
    const RangeResult none = take(u'I', u"11"_s, u"119"_s);
    EXPECT_EQ(none.outcome, O::NoAccounts);
    EXPECT_EQ(rangeMessage(none.outcome).first, u"Nincsenek megadva főkönyvi számok!"_s);
}

TEST_F(K04merl1Core, BindingWritesOneFreshRuleOfOneAccountPerCell)
{
    // Planted with account 111 and sum 5. The binding has to replace it: T00104 must end with sum
    // 10 and 12345678 as its only account, not with both accounts listed.
    rule(u"T00104"_s, u"111"_s); // an earlier account of the opening cell
    take(u'T', u"12345678"_s, u"12345678"_s);
    // The codes are row key T001 plus cell codes 04, 05 and 06. The opening cell's rule has mode N
    // and the two movement cells have F.
    EXPECT_EQ(rules(), (QStringList{u"T00104 N T 10"_s, u"T00105 F T 20"_s, u"T00106 F T 5"_s}));
    EXPECT_EQ(ruleAccounts(u"T00104"_s), QStringList{u"12345678 T 10"_s});
    EXPECT_EQ(ruleAccounts(u"T00105"_s), QStringList{u"12345678 T 20"_s});
    // The decrease of a debit-based row comes from the credit side, hence K: closing credit 5 less
    // opening credit 0.
    EXPECT_EQ(ruleAccounts(u"T00106"_s), QStringList{u"12345678 K 5"_s});

    // Depreciation takes the credit side.
    take(u'J', u"119"_s, u"119"_s);
    EXPECT_EQ(ruleAccounts(u"J00101"_s), QStringList{u"119 K 30"_s});
    EXPECT_EQ(ruleAccounts(u"J00102"_s), QStringList{u"119 K 15"_s});
    EXPECT_EQ(ruleAccounts(u"J00103"_s), QStringList{u"119 T 5"_s});
}

TEST_F(K04merl1Core, ABlankLastRowIsFilledAndKeepsItsFourthAmount)
{
    movementRow(u"L001"_s, u"Szoftver"_s, 5, 0, 0, 0);
    // The name alone decides that a row is blank, so the fourth amount of 7 does not stop it from
    // being filled.
    movementRow(u"L002"_s, u""_s, 0, 0, 0, 7);
    const RangeResult r = take(u'L', u"11"_s, u"119"_s);
    // Counts the accounts taken, including the one that went into the existing blank row, not just
    // the rows appended.
    EXPECT_EQ(r.rows, 2);
    // The fourth amount is not part of what the account supplies, so it stays and enters the
    // closing: 10 + 6 - 2 + 7 = 21.
    EXPECT_EQ(rows(schedule(u'L')), (QStringList{u"L001 Szoftver 5/0/0/0/5"_s,
                                                 u"L002 Szellemi termékek écs. 10/6/2/7/21"_s,
                                                 u"L003 Immateriális javak écs. 30/15/5/0/40"_s}));
}

TEST_F(K04merl1Core, RunningNumbersFollowTheHighestAndStopAtTheLast)
{
    const Schedule& s = schedule(u'I');
    WorkArea& a = area(s.table);
    movementRow(u"I001"_s, u"a"_s, 1, 0, 0, 0);
    movementRow(u"I002"_s, u"b"_s, 1, 0, 0, 0);
    // Leaves a gap at 003 and 004. The next number follows the highest key, so the gap is not
    // filled and I006 comes next.
    movementRow(u"I005"_s, u"c"_s, 1, 0, 0, 0);
    movementRow(u"T007"_s, u"other"_s, 1, 0, 0, 0);
    EXPECT_EQ(nextKey(a, s), u"I006"_s);
    EXPECT_TRUE(appendRow(a, s));
    EXPECT_EQ(a.text(u"tkod"_s), u"I006"_s);

    movementRow(u"I999"_s, u"last"_s, 1, 0, 0, 0);
    EXPECT_EQ(nextKey(a, s), std::nullopt);
    EXPECT_FALSE(appendRow(a, s));
    // I001, I002, I005, I006 and I999: the refused append added nothing.
    EXPECT_EQ(rows(s).size(), 5);
    // A range into a full schedule stops there and says so.
    const RangeResult r = take(u'I', u"11"_s, u"119"_s);
    EXPECT_EQ(r.outcome, RangeResult::Outcome::Full);
    // The unnamed I006 is not used either, since only a blank last row is filled and the last row
    // here is the named I999.
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(rangeMessage(r.outcome).first, QString::fromUtf8(ledger::kListFull));

    // The subordinated list has keys of "15" plus three digits instead of a letter, and stops in
    // the same way at 15999.
    const Schedule& h = subordinated();
    WorkArea& list = area(h.table);
    ensureFirstRow(list, h);
    EXPECT_EQ(list.text(u"tkod"_s), u"15001"_s);
    list.append({{u"tkod"_s, u"15999"_s}});
    EXPECT_FALSE(appendRow(list, h));
}

// Whether a row counts as empty depends on its schedule. In J, a missing name or four zero amounts
// is enough, so J001 and J002 go while J003 stays for its fourth amount of 3. In K only a missing
// name counts, so K001 stays with its zeros.
TEST_F(K04merl1Core, LeavingRemovesEmptyRowsAndTheirRulesAtOnce)
{
    movementRow(u"J001"_s, u"Named zeros"_s, 0, 0, 0, 0);
    movementRow(u"J002"_s, u""_s, 5, 0, 0, 0);
    movementRow(u"J003"_s, u"Kept"_s, 0, 0, 0, 3);
    movementRow(u"K001"_s, u"Named zeros"_s, 0, 0, 0, 0);
    movementRow(u"K002"_s, u"   "_s, 1, 0, 0, 0);
    movementRow(u"F001"_s, u"Named zeros"_s, 0, 0, 0, 0);
    movementRow(u"G001"_s, u"Named zeros"_s, 0, 0, 0, 0);
    // J00903 belongs to no row, since there is no J009. The others match planted rows, and the
    // rules of removed rows must go with them.
    for (const char* code : {"J00101", "J00202", "J00301", "K00101", "K00203", "J00903"})
        rule(QString::fromLatin1(code));
    rule(QString::fromLatin1(ledger::kCodeMerlkKul));

    // Intangible: full test; tangible of the same method: the name alone.
    EXPECT_EQ(removeBlankRows(m_db, area(u"telji"_s), schedule(u'J')),
              (QStringList{u"J001"_s, u"J002"_s}));
    // A name made only of spaces counts as missing, even with an opening amount of 1.
    EXPECT_EQ(removeBlankRows(m_db, area(u"teljt"_s), schedule(u'K')), QStringList{u"K002"_s});
    // Extraordinary depreciation removes named rows of zeros in both tables.
    EXPECT_EQ(removeBlankRows(m_db, area(u"tervft"_s), schedule(u'G')), QStringList{u"G001"_s});
    // J00903 is still present because removing rows drops just the rules of the rows removed in
    // that call.
    EXPECT_EQ(rules(), (QStringList{u"J00301 N T 5"_s, u"J00903 N T 5"_s, u"K00101 N T 5"_s,
                                    u"MERLK1 N T 5"_s}));
    // A rule whose row went earlier goes with the clean-up of its letter only.
    EXPECT_EQ(cleanRules(m_db, schedule(u'J')), QStringList{u"J009"_s});
    // MERLK1 also begins with M, although it is a fixed code and not the rule of an M row.
    // Cleaning up the letter M must leave it in place.
    EXPECT_EQ(cleanRules(m_db, schedule(u'M')), QStringList{});
    EXPECT_EQ(rules(), (QStringList{u"J00301 N T 5"_s, u"K00101 N T 5"_s, u"MERLK1 N T 5"_s}));
    EXPECT_TRUE(ruleAccounts(u"J00903"_s).isEmpty());
}

// L and M share befmozgl, so clearing L has to select by letter for both rows and rules. The two
// fixed MERLK codes begin with M and must survive as well.
TEST_F(K04merl1Core, ClearingAScheduleKeepsTheOtherLetterAndTheFixedCodes)
{
    movementRow(u"L001"_s, u"a"_s, 1, 0, 0, 0);
    movementRow(u"L002"_s, u"b"_s, 1, 0, 0, 0);
    movementRow(u"M001"_s, u"c"_s, 1, 0, 0, 0);
    for (const char* code : {"L00101", "L00203", "M00102"})
        rule(QString::fromLatin1(code));
    rule(QString::fromLatin1(ledger::kCodeMerlkKul));
    rule(QString::fromLatin1(ledger::kCodeMerlkVisszaf));

    WorkArea& a = area(u"befmozgl"_s);
    clearList(m_db, a, schedule(u'L'));
    // The new blank first row is left as the current record, so a caller can go on writing to it
    // directly.
    EXPECT_EQ(a.text(u"tkod"_s), u"L001"_s);
    EXPECT_EQ(rows(schedule(u'L')), QStringList{u"L001  0/0/0/0/0"_s});
    EXPECT_EQ(rows(schedule(u'M')), QStringList{u"M001 c 1/0/0/0/1"_s});
    EXPECT_EQ(rules(), (QStringList{u"M00102 N T 5"_s, u"MERLK1 N T 5"_s, u"MERLK2 N T 5"_s}));

    // On the shared table only the letter's rows go.
    movementRow(u"I001"_s, u"i"_s, 1, 0, 0, 0);
    movementRow(u"T001"_s, u"t"_s, 1, 0, 0, 0);
    clearList(m_db, area(u"befmozg"_s), schedule(u'I'));
    EXPECT_EQ(rows(schedule(u'I')), QStringList{u"I001  0/0/0/0/0"_s});
    EXPECT_EQ(rows(schedule(u'T')), QStringList{u"T001 t 1/0/0/0/1"_s});
}

TEST_F(K04merl1Core, ImpairmentSubtractsItsWriteBackAndBindsTheCreditSide)
{
    const struct
    {
        char letter;
        int nyit, nov, csok, at;
        int closing;
    } cases[] = {
        {'O', 100, 20, 5, 3, 112}, {'P', 100, 20, 5, 3, 112}, {'Q', 0, 0, 0, 4, -4},
        {'R', 10, 0, 0, 10, 0},    {'V', 100, 20, 5, 3, 118}, {'I', 100, 30, 50, -10, 70},
    };
    for (const auto& c : cases) {
        const QString key = QChar::fromLatin1(c.letter) + u"001"_s;
        movementRow(key, u"x"_s, c.nyit, c.nov, c.csok, c.at);
        WorkArea& a = area(schedule(key.front()).table);
        // Reads the record movementRow() has just appended, which is still current in the shared
        // work area.
        EXPECT_EQ(a.number(u"bzar"_s), Decimal(c.closing)) << c.letter;
    }

    // An impairment row bound to an account takes it as accumulated depreciation is taken.
    WorkArea& a = area(u"befmozg"_s);
    const Schedule& o = schedule(u'O');
    // O001 already exists from the loop, but the last row appended to this table was I001. This
    // call makes the O row current again, as the replace and the binding below act on the current
    // record.
    ensureFirstRow(a, o);
    const auto accounts = ledger::readAccounts(*m_db);
    // The result is dereferenced without a test for end(), so account 119 has to remain in SetUp.
    const auto acc119 = *std::find_if(accounts.begin(), accounts.end(),
                                      [](const auto& x) { return x.fokszam == u"119"; });
    // The name is set separately by the caller; the expected row then shows the amounts filled in
    // by bindAccount().
    a.replace(u"eszkoz"_s, rowName(o, acc119.foknev));
    bindAccount(m_db, a, o, acc119);
    // The fourth amount of 3 is left from the loop and is subtracted: 30 + 15 - 5 - 3 = 37.
    EXPECT_EQ(rows(o), QStringList{u"O001 IMMATERIÁLIS JAVAK ÉCS. 30/15/5/3/37"_s});
    EXPECT_EQ(ruleAccounts(u"O00122"_s), QStringList{u"119 K 30"_s});
    EXPECT_EQ(ruleAccounts(u"O00123"_s), QStringList{u"119 K 15"_s});
    EXPECT_EQ(ruleAccounts(u"O00124"_s), QStringList{u"119 T 5"_s});
    // The environmental assets keep the name as the ledger holds it, debit-based.
    EXPECT_EQ(rowName(schedule(u'V'), u"ABC KFT"_s), u"ABC KFT"_s);
    EXPECT_EQ(rowName(schedule(u'I'), u"ABC KFT"_s), u"Abc kft"_s);
    // Names are cut to 40 characters.
    EXPECT_EQ(rowName(schedule(u'I'), QString(45, u'X')).size(), 40);
}

// This list has one amount per row, closing debit minus closing credit, so 1119 gives 2 - 16 =
// -14. Accounts ending in 9 are taken alongside the others, and credit balances keep their minus
// sign.
TEST_F(K04merl1Core, SubordinatedAssetsAreBoundDebitMinusCredit)
{
    const Schedule& h = subordinated();
    WorkArea& a = area(h.table);
    ensureFirstRow(a, h);
    // 1119 has a credit balance, 114 balances out, 113 is a summary, 12 a debit balance;
    // 12345678 lies below 12 filled with nines.
    const RangeResult r = takeRange(m_db, a, h, ledger::readAccounts(*m_db), u"1119"_s, u"12"_s);
    EXPECT_EQ(r.rows, 5);
    QStringList got;
    for (a.goTop(); !a.eof(); a.skip())
        got << a.text(u"tkod"_s) + u" "_s + a.text(u"nev"_s) + u" "_s +
                   a.number(u"osszeg"_s).toString(0);
    EXPECT_EQ(got, (QStringList{u"15001 Szellemi termékek écs. -14"_s,
                                u"15002 Immateriális javak écs. -40"_s,
                                u"15003 Kísérleti fejlesztés écs. -12"_s,
                                u"15004 Ingatlanok 1100"_s, u"15005 Nyolcjegyű számla 25"_s}));
    // The rule code is row key 15004 plus cell code 2.
    EXPECT_EQ(ruleAccounts(u"150042"_s), QStringList{u"12 T 1100"_s});
    EXPECT_TRUE(rules().contains(u"150042 E T 1100"_s));
    // -14 - 40 - 12 + 1100 + 25 = 1059.
    EXPECT_EQ(ledger::listTotals(*m_db, h, {u"osszeg"_s}).front(), Decimal(1059));

    // Equal bounds with a balanced account are refused.
    EXPECT_EQ(takeRange(m_db, a, h, ledger::readAccounts(*m_db), u"114"_s, u"114"_s).outcome,
              RangeResult::Outcome::Zero);
    // Row 15001 still holds its amount of -14; losing the name is enough for it to be removed,
    // together with its rule and that rule's account lines.
    a.goTop();
    a.replace(u"nev"_s, u""_s);
    EXPECT_EQ(removeBlankRows(m_db, a, h), QStringList{u"15001"_s});
    EXPECT_TRUE(ruleAccounts(u"150012"_s).isEmpty());
}

// A depreciation line appears when its method is answered 2 in merlk and its rows hold some
// movement. The amounts are turned negative, so adding up the summary table gives the net value.
TEST_F(K04merl1Core, SummariesTurnTheDeclaredMethodsUnderTheGrossLine)
{
    movementRow(u"I001"_s, u"a"_s, 100, 30, 10, 0);
    movementRow(u"T001"_s, u"b"_s, 1000, 0, 0, 0);
    movementRow(u"L001"_s, u"lin"_s, 30, 10, 0, 0);
    movementRow(u"D001"_s, u"deg, closing only"_s, 0, 0, 0, 0);
    // Overwrites the computed closing of 0 on the row just appended. The method is switched on,
    // yet no line is expected for it, so a closing amount alone does not produce one.
    area(u"degi"_s).replace(u"bzar"_s, 9);
    movementRow(u"J001"_s, u"switched off"_s, 5, 0, 0, 0);
    movementRow(u"Y001"_s, u"egy"_s, 0, 0, 0, 2);
    movementRow(u"M001"_s, u"tangible lin"_s, 100, 0, 0, 0);
    movementRow(u"L002"_s, u"deleted"_s, 1000, 0, 0, 0);
    // Marks L002, the current record, as deleted. Its 1000 must not reach the sums, so the opening
    // stays at -30.
    area(u"befmozgl"_s).deleteRecord();
    WorkArea& merlk = area(u"merlk"_s);
    merlk.goTop();
    merlk.replace(Row{{u"lin"_s, 2}, {u"deg"_s, 2}, {u"telj"_s, 1}, {u"egyeb"_s, 2}});

    auto areaOf = [this](const QString& alias) -> WorkArea& { return area(alias); };
    // Walks the work area itself, so it starts with goTop() to be independent of where the rebuild
    // left the current record.
    const auto lines = [&](const char* table) {
        QStringList out;
        WorkArea& a = area(QString::fromLatin1(table));
        for (a.goTop(); !a.eof(); a.skip())
            out << u"%1 %2/%3/%4/%5/%6"_s.arg(
                a.text(u"eszkoz"_s), a.number(u"bnyit"_s).toString(0),
                a.number(u"bnov"_s).toString(0), a.number(u"bcsok"_s).toString(0),
                a.number(u"bat"_s).toString(0), a.number(u"bzar"_s).toString(0));
        return out;
    };
    rebuildSummary(areaOf, Summary::Intangible);
    rebuildSummary(areaOf, Summary::Tangible);
    EXPECT_EQ(lines("imo"), (QStringList{u"Immateriális javak bruttó össz. 100/30/10/0/120"_s,
                                         u"Terv szerinti écs. lineárisan -30/-10/0/0/-40"_s,
                                         u"Egyéb écs. leírás 0/0/0/-2/-2"_s}));
    EXPECT_EQ(lines("teo"), (QStringList{u"Tárgyi eszközök bruttó összesen 1000/0/0/0/1000"_s,
                                         u"Terv szerinti écs. lineárisan -100/0/0/0/-100"_s}));
    ledger::BoundList imo;
    imo.table = u"imo"_s;
    // Gross and depreciation lines add up column by column: opening 100 - 30 = 70, closing 120 -
    // 40 - 2 = 78.
    EXPECT_EQ(
        ledger::listTotals(*m_db, imo, {u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s, u"bzar"_s}),
        (std::vector<Decimal>{70, 20, 10, -2, 78}));

    // Everything at 1: the gross lines alone, zeros when there is no row.
    merlk.replace(Row{{u"lin"_s, 1}, {u"deg"_s, 1}, {u"egyeb"_s, 1}});
    area(u"befmozg"_s).deleteAll();
    rebuildSummary(areaOf, Summary::Intangible);
    EXPECT_EQ(lines("imo"), QStringList{u"Immateriális javak bruttó össz. 0/0/0/0/0"_s});
    // The schedule keeps its own positive amounts: switching the method off and rebuilding changes
    // the summary table, not the rows it is drawn from.
    EXPECT_EQ(totals(area(u"befmozgl"_s), schedule(u'L')), (Totals{30, 10, 0, 0, 40}));
}

} // namespace
