// The ratio arithmetic of both ratio screens on a real client database: the statements are
// typed into the version's own rows by key, read back as the screens read them, computed and
// stored; every expected value below is worked out by hand in its comment.

#include "chapters/ratios/mutcore.h"
#include "chapters/ratios/nymut1.h"
#include "chapters/ratios/nymut2.h"
#include "database/openercore.h"
#include "ratiotest.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using chapters::RatioStatements;
using tbl::Decimal;

namespace {

struct Line
{
    const char* kod;
    int elozo;
    int targyev;
};

// Balance sheet version A (thousand forints, previous / current).
// A 400/450, B 500/500, C 100/50: total assets 1000/1000.
const std::vector<Line> kBalanceA = {{"01", 400, 450},
                                     {"10", 300, 340},
                                     {"18", 50, 60},
                                     {"26", 500, 500},
                                     {"27", 200, 150},
                                     {"34", 150, 180},
                                     {"35", 120, 160},
                                     {"40", 30, 20},
                                     {"45", 100, 120},
                                     {"48", 100, 50},
                                     {"52", 1000, 1000},
                                     {"53", 300, 330},
                                     {"54", 100, 100},
                                     // D.II, the subscribed capital not paid in: stored
                                     // negative, as the statement screen asks for it.
                                     {"56", 0, -10},
                                     {"57", 20, 20},
                                     {"58", 130, 160},
                                     {"59", 0, 0},
                                     {"60", 10, 10},
                                     {"66", 600, 580},
                                     {"67", 0, 0},
                                     {"71", 150, 120},
                                     {"80", 450, 460},
                                     {"81", 50, 40},
                                     {"83", 60, 70},
                                     {"85", 200, 190},
                                     {"90", 100, 90},
                                     {"94", 1000, 1000},
                                     {"103", 40, 50},
                                     // D.VI.1: no ratio reads it.
                                     {"99", 7, 7}};

/// `lines` without the keys `dropped` and with `added` after them.
std::vector<Line> otherVersion(const std::vector<Line>& lines,
                               std::initializer_list<const char*> dropped,
                               std::initializer_list<Line> added)
{
    std::vector<Line> out;
    for (const Line& l : lines)
        if (std::none_of(dropped.begin(), dropped.end(),
                         [&l](const char* k) { return std::string(k) == l.kod; }))
            out.push_back(l);
    out.insert(out.end(), added);
    return out;
}

// Version B: the same amounts; no total-liabilities line, H. (key 99) = H.I + H.II, so its
// liabilities D. + H. are 450 + 150 = 600 and 460 + 120 = 580, as F. of version A. J.VI.1, the
// revaluation reserve, stands on a key of its own, which no ratio reads.
const std::vector<Line> kBalanceB =
    otherVersion(kBalanceA, {"66", "99"}, {{"99", 150, 120}, {"114", 999, 999}});

// The micro balance sheet: the same amounts on the lines it has; its after-tax profit is
// D.VI. (key 61).
const std::vector<Line> kBalanceM =
    otherVersion(kBalanceA, {"35", "60", "81", "83", "85", "99", "103"}, {{"61", 40, 50}});

// Income statement by nature.
const std::vector<Line> kIncomeO = {{"030", 2000, 2400}, {"060", 50, 0},    {"140", 1000, 1200},
                                    {"180", 400, 500},   {"260", 100, 120}, {"270", 50, 60},
                                    {"290", 300, 360},   {"300", 0, 5},     {"320", 0, 1},
                                    {"360", 10, 12},     {"420", 20, 30},   {"520", 290, 330},
                                    {"530", 30, 40},     {"540", 260, 290}};

// By function: direct costs of sales (key 200) 1500/1800, administration (220) 100/150.
const std::vector<Line> kIncomeF = {{"030", 2000, 2400}, {"200", 1500, 1800}, {"220", 100, 150},
                                    {"270", 50, 60},     {"290", 300, 360},   {"300", 0, 5},
                                    {"320", 0, 1},       {"360", 10, 12},     {"420", 20, 30},
                                    {"520", 290, 330},   {"530", 30, 40},     {"540", 260, 290}};

// Micro: no interest lines, no direct costs.
const std::vector<Line> kIncomeM = {{"030", 2000, 2400}, {"060", 50, 0},    {"140", 1000, 1200},
                                    {"180", 400, 500},   {"260", 100, 120}, {"270", 50, 60},
                                    {"290", 300, 360},   {"520", 290, 330}, {"530", 30, 40},
                                    {"540", 260, 290}};

/// The lines of a company in its first year: no previous-year amounts.
std::vector<Line> firstYear(std::vector<Line> lines)
{
    for (Line& l : lines)
        l.elozo = 0;
    return lines;
}

const char* balanceTable(char v)
{
    return v == 'A' ? "merlega" : v == 'B' ? "merlegb" : "merlegm";
}

const char* incomeTable(char v)
{
    return v == 'O' ? "eredmko" : v == 'F' ? "eredmkf" : "eredmkm";
}

/// Field to expected stored value, as text ("12.35"); "-" for a value not computed.
using Expected = std::map<std::string, const char*>;

// Version A, by nature, every value by hand:
const Expected kExpectedAO = {
    // 100 × 400/1000, 100 × 450/1000; 100 × 500/1000 both years
    {"tartare", "40"},
    {"tartart", "45"},
    {"forgare", "50"},
    {"forgart", "50"},
    // 100 × 300/1000, 100 × 330/1000
    {"stare", "30"},
    {"start", "33"},
    // 100 × 600/1000, 100 × 580/1000
    {"elad1e", "60"},
    {"elad1t", "58"},
    // (600 − 150)/300 = 1.5; (580 − 180)/330 = 1.2121
    {"eladne", "1.5"},
    {"eladnt", "1.21"},
    // 500 + 100 − 450; 500 + 50 − 460
    {"feert", "150"},
    {"ftert", "90"},
    // 100 × 150/300; 100 × 90/330 = 27.2727
    {"sfare", "50"},
    {"sfart", "27.27"},
    // 100 × 150/450 = 33.333; 100 × 120/450 = 26.667
    {"eladare", "33.33"},
    {"eladart", "26.67"},
    // 100 × 450/400; 100 × 450/450
    {"befede", "112.5"},
    {"befedt", "100"},
    // 100 × 300/400; 100 × 330/450 = 73.333
    {"sfede", "75"},
    {"sfedt", "73.33"},
    // 100 × 300/100; 100 × 330/100
    {"ste", "300"},
    {"stt", "330"},
    // 100 × 600/300; 100 × 580/330 = 175.7576
    {"tokefe", "200"},
    {"tokeft", "175.76"},
    // 500/450 = 1.111; 500/460 = 1.0870
    {"lre", "1.11"},
    {"lrt", "1.09"},
    // (500 − 200)/450 = 0.6667; (500 − 150)/460 = 0.7609
    {"lgye", "0.67"},
    {"lgyt", "0.76"},
    // (30 + 100)/450 = 0.2889; (20 + 120)/460 = 0.3043
    {"klre", "0.29"},
    {"klrt", "0.3"},
    // 600/550 = 1.0909; 550/550
    {"tle", "1.09"},
    {"tlt", "1"},
    // 365 × 350 / (1200 + 500 + 60 + 30 + 40) = 127750/1830 = 69.81 → whole days
    {"itmt", "70"},
    // 365 × (120 + 160) / (2 × 2400) = 102200/4800 = 21.2917
    {"vevfiz", "21.29"},
    // 365 × (200 + 190) / (2 × 1200) = 142350/2400 = 59.3125
    {"szallfiz", "59.31"},
    // 120/200; 160/190 = 0.8421
    {"vfe", "0.6"},
    {"vft", "0.84"},
    // (260 + 100)/600; (290 + 120)/580 = 0.7069
    {"avke", "0.6"},
    {"avkt", "0.71"},
    // 2400 + 0 − 1200 − 120 = 1080 against 2000 + 50 − 1000 − 100 = 950: 113.684
    {"ntt", "1080"},
    {"ntar", "113.68"},
    // 2400 − 1200 = 1200 against 1050: 114.2857
    {"amt", "1200"},
    {"amar", "114.29"},
    // 2 × 2400 / (300 + 200 + 340 + 150) = 4800/990 = 4.8485
    {"eszkt", "4.85"},
    // 365 × (200 + 150) / 4800 = 26.6146
    {"keszlt", "26.61"},
    // capital sums 100+20+130+0+40−0 = 290 and 100+20+160+0+50−|−10| = 320: 4800/610 = 7.8689
    {"toket", "7.87"},
    // 100 × 300/2000; 100 × 360/2400
    {"nyar", "15"},
    {"nyt", "15"},
    // 100 × (50 + 30) / (330 + 0 + 120 + 40 + 70 − 10) = 8000/550 = 14.5455
    {"ott", "14.55"},
    // 200 × 50 / (290 + 330) = 16.129
    {"stjt", "16.13"},
    // 100 × 290 / (100 − |−10|) = 322.222
    {"ajt", "322.22"},
    // 100 + 260; 120 + 290
    {"cf2e", "360"},
    {"cf2t", "410"},
    // 100 × 360/2000; 100 × 410/2400 = 17.0833
    {"cf3e", "18"},
    {"cf3t", "17.08"},
    // 100 × 360/(300 − 0 − 10) = 124.1379; 100 × 410/(330 − |−10| − 10) = 132.2581
    {"cf4e", "124.14"},
    {"cf4t", "132.26"},
    // 100 × (5 + 1)/60
    {"bjt", "10"},
    // 100 × 260/300 = 86.667; 100 × 290/330 = 87.879
    {"roee", "86.67"},
    {"roet", "87.88"},
    // 100 × 260/1000; 100 × 290/1000
    {"roae", "26"},
    {"roat", "29"},
    // 290 + 20 − 10; 330 + 30 − 12
    {"ebite", "300"},
    {"ebitt", "348"},
    // EBIT + 100; EBIT + 120
    {"ebitdae", "400"},
    {"ebitdat", "468"}};

const std::map<std::string, const char*> kSentencesAO = {
    {"vhszov", "Az előző évhez képest változatlan forgóeszköz arány mellett a befektetett "
               "eszközök aránya növekedett."},
    // 0.76 is below 1.2; 0.67 < 0.76
    {"lgy1szov", "A fizetőképesség kívánnivalót hagy maga után, az előző évihez képest javult."},
    // 1.00: from 1 to below 1.3
    {"tlszov", "A fenti mutatók alapján elmondható, hogy társaságunk likviditása megfelelő."},
    // 0.84: above 0, below 1
    {"vevszov", "A vevő állományt a szállítók finanszírozzák, ami fizetési gondot jelez."},
    {"otszov", "Az összes tőke jövedelmezősége 14,55% volt."},
    {"stjszov", "A saját tőke jövedelmezősége 16,13% volt."},
    {"ajszov", "Az alaptőke jövedelmezősége 322,22% volt."},
    {"bjszov", "A befektetések jövedelmezősége 10,00% volt."}};

class MutCore : public RatioChapterTest
{
protected:
    /// Types the statement lines into the version's table by key; a key the table lacks fails.
    void statement(const char* table, const std::vector<Line>& lines)
    {
        tbl::DataSession s;
        tbl::WorkArea& a = s.use(m_db, QString::fromLatin1(table));
        for (const Line& l : lines) {
            bool found = false;
            for (a.goTop(); !a.eof(); a.skip())
                if (a.text(u"kod"_s).trimmed() == QString::fromLatin1(l.kod)) {
                    a.replace({{u"elozo"_s, l.elozo}, {u"targyev"_s, l.targyev}});
                    found = true;
                    break;
                }
            EXPECT_TRUE(found) << table << " has no line " << l.kod;
        }
    }

    void typeStatements(char mmod16, char emod16, const std::vector<Line>& balance,
                        const std::vector<Line>& income)
    {
        statement(balanceTable(mmod16), balance);
        statement(incomeTable(emod16), income);
        const std::string m(1, mmod16), e(1, emod16);
        versions(m.c_str(), e.c_str());
    }

    /// The statements of the versions as the screens open them.
    RatioStatements read(char mmod16, char emod16)
    {
        tbl::DataSession s;
        tbl::WorkArea& merleg = statements::openByKod(
            s, m_db, QString::fromLatin1(balanceTable(mmod16)), statements::kMerlegAlias);
        tbl::WorkArea& eredm = statements::openByKod(
            s, m_db, QString::fromLatin1(incomeTable(emod16)), statements::kEredmAlias);
        return chapters::readStatements(merleg, eredm, QChar::fromLatin1(mmod16),
                                        QChar::fromLatin1(emod16));
    }

    /// Both screens' computations, stored as they open, on the client's register row.
    void compute(char mmod16, char emod16)
    {
        tbl::DataSession s;
        tbl::WorkArea& merleg = statements::openByKod(
            s, m_db, QString::fromLatin1(balanceTable(mmod16)), statements::kMerlegAlias);
        tbl::WorkArea& eredm = statements::openByKod(
            s, m_db, QString::fromLatin1(incomeTable(emod16)), statements::kEredmAlias);
        tbl::WorkArea& mutatok = s.use(m_db, u"mutatok"_s);
        const tbl::WorkArea& ceg = m_session.area(u"ceg"_s);
        chapters::k10mut1Compute(mutatok, merleg, eredm, ceg);
        chapters::k11mut2Compute(mutatok, merleg, eredm, ceg);
    }

    tbl::Value field(const QString& name)
    {
        tbl::DataSession s;
        tbl::WorkArea& a = s.use(m_db, u"mutatok"_s);
        a.goTop();
        return a.value(name);
    }
    QString memo(const char* name) { return field(QString::fromLatin1(name)).toString(); }
    QStringList notComputed()
    {
        QStringList l = memo("nemszamolt").split(u' ', Qt::SkipEmptyParts);
        l.sort();
        return l;
    }

    /// Every expected value stored; "-" ones named as not computed (and stored as 0 unless kept).
    void expectValues(const Expected& expected)
    {
        const QStringList missing = notComputed();
        for (const auto& [name, value] : expected) {
            SCOPED_TRACE(name);
            const QString f = QString::fromStdString(name);
            if (std::string(value) == "-") {
                EXPECT_TRUE(missing.contains(f));
                continue;
            }
            EXPECT_FALSE(missing.contains(f));
            EXPECT_EQ(field(f).toDecimal(), dec(value))
                << field(f).toDecimal().toString(4).toStdString();
        }
    }

    /// `base` with the fields of `changes` replaced.
    static Expected with(Expected base, const Expected& changes)
    {
        for (const auto& [k, v] : changes)
            base[k] = v;
        return base;
    }
};

TEST_F(MutCore, VersionAByNatureEveryValueAndSentence)
{
    typeStatements('A', 'O', kBalanceA, kIncomeO);
    compute('A', 'O');
    expectValues(kExpectedAO);
    for (const auto& [name, text] : kSentencesAO)
        EXPECT_EQ(memo(name.c_str()), QString::fromUtf8(text)) << name;
    EXPECT_TRUE(notComputed().isEmpty());
}

TEST_F(MutCore, EachVersionLacksItsOwnLinesAndComputesTheRestAlike)
{
    struct Case
    {
        char mmod16;
        char emod16;
        const std::vector<Line>* balance;
        const std::vector<Line>* income;
        Expected changes;        // against version A by nature
        QStringList notComputed; // exactly these, sorted
        std::map<std::string, const char*> emptySentences;
        QStringList optionsLeftOut; // blocks a version forces to 2
    };
    const Case cases[] = {
        // D. + H. equal F. of version A, so every value is the same.
        {'B', 'O', &kBalanceB, &kIncomeO, {}, {}, {}, {}},
        // Micro balance sheet: no trade receivables (35) or payables (85), no revaluation
        // reserve (60), no short-term loans and credits (81, 83).
        {'M',
         'O',
         &kBalanceM,
         &kIncomeO,
         {{"vevfiz", "-"},
          {"szallfiz", "-"},
          {"vfe", "-"},
          {"vft", "-"},
          {"ott", "-"},
          {"cf4e", "-"},
          {"cf4t", "-"}},
         {u"cf4e"_s, u"cf4t"_s, u"ott"_s, u"szallfiz"_s, u"vevfiz"_s, u"vfe"_s, u"vft"_s},
         {{"vevszov", ""}, {"otszov", ""}},
         {}},
        // By function: no depreciation line (260), so no cash income; supplier days over the
        // direct costs: 365 × 390 / (2 × 1800) = 39.5417; coverage 100 × (2000 − 1500)/2000 and
        // 100 × (2400 − 1800)/2400; administration 100 × 100/2000, 100 × 150/2400 = 6.25.
        {'A',
         'F',
         &kBalanceA,
         &kIncomeF,
         {{"szallfiz", "39.54"},
          {"cf2e", "-"},
          {"cf2t", "-"},
          {"cf3e", "-"},
          {"cf3t", "-"},
          {"cf4e", "-"},
          {"cf4t", "-"},
          {"fhe", "25"},
          {"fht", "25"},
          {"ire", "5"},
          {"irt", "6.25"}},
         {u"cf2e"_s, u"cf2t"_s, u"cf3e"_s, u"cf3t"_s, u"cf4e"_s, u"cf4t"_s},
         {},
         {u"itm"_s, u"avk"_s, u"nt"_s}},
        // Micro income statement: no direct costs (200), no interest lines (360, 420).
        {'A',
         'M',
         &kBalanceA,
         &kIncomeM,
         {{"szallfiz", "-"}, {"ott", "-"}, {"ebite", "-"}, {"ebitt", "-"}},
         {u"ebite"_s, u"ebitt"_s, u"ott"_s, u"szallfiz"_s},
         {{"otszov", ""}},
         {u"itm"_s, u"avk"_s, u"nt"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.mmod16) + c.emod16);
        ratios({{u"itm"_s, 1}, {u"avk"_s, 1}, {u"nt"_s, 1}, {u"nemszamolt"_s, u""_s}});
        typeStatements(c.mmod16, c.emod16, *c.balance, *c.income);
        compute(c.mmod16, c.emod16);
        Expected expected = with(kExpectedAO, c.changes);
        if (c.emod16 != 'O') // neither computed nor written
            for (const char* f : {"itmt", "avke", "avkt", "ntt", "ntar", "amt", "amar", "bjt",
                                  "ebitdae", "ebitdat"})
                expected.erase(f);
        expectValues(expected);
        EXPECT_EQ(notComputed(), c.notComputed);
        for (const auto& [name, text] : c.emptySentences)
            EXPECT_EQ(memo(name.c_str()), QString::fromUtf8(text)) << name;
        for (const QString& o : c.optionsLeftOut)
            EXPECT_EQ(field(o).toDecimal(), Decimal(2)) << o.toStdString();
        // The sentences on values that were computed stay those of version A.
        EXPECT_EQ(memo("lgy1szov"), QString::fromUtf8(kSentencesAO.at("lgy1szov")));
        EXPECT_EQ(memo("tlszov"), QString::fromUtf8(kSentencesAO.at("tlszov")));
    }
}

TEST_F(MutCore, TheLinesEachVersionLacks)
{
    // A key a version has no row for is absent, never the next row's amounts.
    struct Case
    {
        char balance;
        char income;
        const char* kod;
        bool inBalance; // key of the balance sheet (else of the income statement)
        bool present;
    };
    const Case cases[] = {
        {'A', 'O', "66", true, true},    {'B', 'O', "66", true, false},
        {'M', 'O', "66", true, true},    {'A', 'O', "61", true, false},
        {'M', 'O', "61", true, true},    {'M', 'O', "103", true, false},
        {'M', 'O', "35", true, false},   {'M', 'O', "85", true, false},
        {'M', 'O', "60", true, false},   {'M', 'O', "81", true, false},
        {'M', 'O', "83", true, false},   {'M', 'O', "99", true, false},
        {'B', 'O', "99", true, true},    {'B', 'O', "35", true, true},
        {'A', 'F', "060", false, false}, {'A', 'F', "140", false, false},
        {'A', 'F', "180", false, false}, {'A', 'F', "260", false, false},
        {'A', 'F', "200", false, true},  {'A', 'F', "220", false, true},
        {'A', 'O', "200", false, false}, {'A', 'O', "220", false, false},
        {'A', 'M', "200", false, false}, {'A', 'M', "300", false, false},
        {'A', 'M', "320", false, false}, {'A', 'M', "360", false, false},
        {'A', 'M', "420", false, false}, {'A', 'M', "260", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.balance) + c.income + " " + c.kod);
        const RatioStatements s = read(c.balance, c.income);
        const QString kod = QString::fromLatin1(c.kod);
        const auto line = c.inBalance ? s.b(kod, RatioStatements::Year::Current)
                                      : s.i(kod, RatioStatements::Year::Current);
        EXPECT_EQ(line.present, c.present);
    }
}

TEST_F(MutCore, VersionBReadsLineHByKey99AndNotTheRevaluationReserve)
{
    typeStatements('B', 'O', kBalanceB, kIncomeO);
    const RatioStatements s = read('B', 'O');
    EXPECT_EQ(s.b(u"99"_s, RatioStatements::Year::Previous).value, Decimal(150));
    EXPECT_EQ(s.b(u"114"_s, RatioStatements::Year::Previous).value, Decimal(999));
    compute('B', 'O');
    // 100 × (D. + H.) / J. = 100 × 580/330 = 175.76, as F./D. of version A.
    EXPECT_EQ(field(u"tokeft"_s).toDecimal(), dec("175.76"));
}

TEST_F(MutCore, AFirstYearHasNoPreviousRatiosAndNoComparisons)
{
    typeStatements('A', 'O', firstYear(kBalanceA), firstYear(kIncomeO));
    compute('A', 'O');
    const Expected expected =
        with(kExpectedAO,
             {{"tartare", "-"},
              {"forgare", "-"},
              {"stare", "-"},
              {"elad1e", "-"},
              {"eladne", "-"},
              {"sfare", "-"},
              {"eladare", "-"},
              {"befede", "-"},
              {"sfede", "-"},
              {"ste", "-"},
              {"tokefe", "-"},
              {"lre", "-"},
              {"lgye", "-"},
              {"klre", "-"},
              {"tle", "-"},
              {"vfe", "-"},
              {"avke", "-"},
              {"ntar", "-"},
              {"amar", "-"},
              {"nyar", "-"},
              {"cf3e", "-"},
              {"cf4e", "-"},
              {"roee", "-"},
              {"roae", "-"},
              // amounts need no division: computed, 0
              {"feert", "0"},
              {"cf2e", "0"},
              {"ebite", "0"},
              {"ebitdae", "0"},
              // the opening balances are 0: 365 × 160/4800 = 12.1667, 365 × 190/2400 = 28.8958
              {"vevfiz", "12.17"},
              {"szallfiz", "28.9"},
              // 4800/(340 + 150) = 9.7959; 365 × 150/4800 = 11.4063; 4800/320; 200 × 50/330
              {"eszkt", "9.8"},
              {"keszlt", "11.41"},
              {"toket", "15"},
              {"stjt", "30.3"}});
    expectValues(expected);
    for (const char* f : {"tartare", "lgye", "nyar", "roee"})
        EXPECT_EQ(field(QString::fromLatin1(f)).toDecimal(), Decimal()) << f;
    EXPECT_EQ(memo("vhszov"), QString());
    // The verdict on the current year alone: no "javult" against nothing.
    EXPECT_EQ(memo("lgy1szov"), u"A fizetőképesség kívánnivalót hagy maga után. "_s);
    EXPECT_EQ(memo("tlszov"), QString::fromUtf8(kSentencesAO.at("tlszov")));
}

TEST_F(MutCore, AZeroDenominatorGivesNoValueAndNoSentence)
{
    struct Case
    {
        const char* name;
        std::vector<Line> balance;
        std::vector<Line> income;
        QStringList notComputed; // among these fields
        std::map<std::string, const char*> sentences;
    };
    const Case cases[] = {
        {"no short-term liabilities",
         {{"80", 0, 0}, {"90", 0, 0}},
         {},
         {u"lre"_s, u"lrt"_s, u"lgye"_s, u"lgyt"_s, u"klre"_s, u"klrt"_s, u"tle"_s, u"tlt"_s},
         {{"lgy1szov", ""}, {"tlszov", ""}}},
        {"no equity",
         {{"53", 0, 0}},
         {},
         {u"eladne"_s, u"eladnt"_s, u"sfare"_s, u"sfart"_s, u"tokefe"_s, u"tokeft"_s, u"roee"_s,
          u"roet"_s},
         {}},
        {"no trade payables", {{"85", 0, 0}}, {}, {u"vfe"_s, u"vft"_s}, {{"vevszov", ""}}},
        {"no net sales",
         {},
         {{"030", 0, 0}},
         {u"vevfiz"_s, u"keszlt"_s, u"nyt"_s, u"nyar"_s, u"cf3e"_s, u"cf3t"_s},
         {}},
        {"no financial investments", {{"18", 0, 0}}, {}, {u"bjt"_s}, {{"bjszov", ""}}},
        {"no spending",
         {},
         {{"140", 0, 0}, {"180", 0, 0}, {"270", 0, 0}, {"420", 0, 0}, {"530", 0, 0}},
         {u"itmt"_s},
         {}},
        // Subscribed capital all unpaid, with a profit: no return on it.
        {"subscribed capital unpaid", {{"56", 100, 100}}, {}, {u"ajt"_s}, {{"ajszov", ""}}},
        // The same, stored negative as the balance-sheet screen stores a "(-)" line.
        {"subscribed capital unpaid, stored negative", {{"56", -100, -100}}, {}, {u"ajt"_s},
         {{"ajszov", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeStatements('A', 'O', kBalanceA, kIncomeO);
        statement("merlega", c.balance);
        statement("eredmko", c.income);
        compute('A', 'O');
        const QStringList missing = notComputed();
        for (const QString& f : c.notComputed)
            EXPECT_TRUE(missing.contains(f)) << f.toStdString();
        for (const auto& [name, text] : c.sentences)
            EXPECT_EQ(memo(name.c_str()), QString::fromUtf8(text)) << name;
    }
}

TEST_F(MutCore, ReturnSentencesWithoutAProfit)
{
    // A loss: no return on the subscribed capital; no income from investments of 60.
    typeStatements('A', 'O', kBalanceA, kIncomeO);
    statement("eredmko", {{"540", 260, -10}, {"300", 0, 0}, {"320", 0, 0}});
    ratios({{u"ajt"_s, 12}, {u"bjt"_s, 7}});
    compute('A', 'O');
    EXPECT_EQ(memo("ajszov"),
              u"Mivel pozitív adózott eredmény nincs, az alaptőke nem hozott jövedelmet."_s);
    EXPECT_EQ(memo("bjszov"), u"A befektetéseknek jövedelme nem volt."_s);
    // Neither is computed: the stored values stay as they were.
    EXPECT_EQ(field(u"ajt"_s).toDecimal(), Decimal(12));
    EXPECT_EQ(field(u"bjt"_s).toDecimal(), Decimal(7));
}

TEST_F(MutCore, LiquidityVerdictsOnTheStoredValues)
{
    struct Case
    {
        int current;   // B., with B.I = 0 and C. = 0
        int shortTerm; // F.III., with G. = 0
        const char* lgyt;
        const char* verdict;
        const char* tlEnding;
    };
    const Case cases[] = {
        {119, 100, "1.19", "kívánnivalót hagy maga után", "megfelelő."},
        {120, 100, "1.2", "még elfogadható", "megfelelő."},
        // 1.1996 is stored as 1.20
        {11996, 10000, "1.2", "még elfogadható", "megfelelő."},
        {160, 100, "1.6", "még elfogadható", "jó."},
        // 1.6004 is stored as 1.60
        {16004, 10000, "1.6", "még elfogadható", "jó."},
        {161, 100, "1.61", "jó", "jó."},
        {129, 100, "1.29", "még elfogadható", "megfelelő."},
        {130, 100, "1.3", "még elfogadható", "jó."},
        {99, 100, "0.99", "kívánnivalót hagy maga után",
         "nem megfelelő, mert fizetési kötelezettségeinek hosszabb távon sem tud eleget tenni."},
        {100, 100, "1", "kívánnivalót hagy maga után", "megfelelő."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        statement("merlega", {{"26", c.current, c.current},
                              {"27", 0, 0},
                              {"48", 0, 0},
                              {"80", c.shortTerm, c.shortTerm},
                              {"90", 0, 0}});
        compute('A', 'O');
        EXPECT_EQ(field(u"lgyt"_s).toDecimal(), dec(c.lgyt));
        // Equal stored values in both years.
        EXPECT_EQ(memo("lgy1szov"), u"A fizetőképesség "_s + QString::fromUtf8(c.verdict) +
                                        u", az előző évihez képest nem változott."_s);
        EXPECT_EQ(memo("tlszov"),
                  u"A fenti mutatók alapján elmondható, hogy társaságunk likviditása "_s +
                      QString::fromUtf8(c.tlEnding));
    }
}

TEST_F(MutCore, QuickRatioSentenceByOptionAndComparison)
{
    struct Case
    {
        std::optional<Decimal> lgyt, lgye;
        int option;
        const char* sentence;
    };
    const Case cases[] = {
        {dec("1.65"), dec("1.4"), 1, "A fizetőképesség jó, az előző évihez képest javult."},
        {dec("1.4"), dec("1.65"), 4,
         "A fizetőképesség még elfogadható, az előző évihez képest romlott."},
        {dec("1.4"), dec("1.4"), 2,
         "A fizetőképesség még elfogadható, az előző évihez képest nem változott."},
        {dec("1.65"), dec("1.4"), 3, "A fizetőképesség jó. "},
        {dec("1.1"), std::nullopt, 1, "A fizetőképesség kívánnivalót hagy maga után. "},
        {std::nullopt, dec("1.4"), 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chapters::lgy1szovFor(c.lgyt, c.lgye, c.option), QString::fromUtf8(c.sentence));

    // The option changed on the screen rewords the stored sentence.
    typeStatements('A', 'O', kBalanceA, kIncomeO);
    compute('A', 'O');
    ratios({{u"lgy"_s, 3}});
    {
        tbl::DataSession s;
        chapters::rebuildLgy1szov(s.use(m_db, u"mutatok"_s));
    }
    EXPECT_EQ(memo("lgy1szov"), u"A fizetőképesség kívánnivalót hagy maga után. "_s);
}

TEST_F(MutCore, AssetSharesComparedAfterRounding)
{
    struct Case
    {
        Line a, b, c; // A., B., C.
        const char* vhszov;
    };
    const Case cases[] = {
        // 33.33 % each year: 1/3 against 33334/100000 and 33333/100000.
        {{"01", 1, 33334},
         {"26", 1, 33333},
         {"48", 1, 33333},
         "A befektetett eszközök  és a forgóeszközök aránya nem változott az előző évhez "
         "képest."},
        // 40/50 against 50/40: the fixed assets' share grew, the current assets' fell.
        {{"01", 40, 50},
         {"26", 50, 40},
         {"48", 10, 10},
         "Az előző évhez képest a befektetett eszközök aránya növekedett, míg a forgóeszközök "
         "aránya csökkent."},
        // No fixed assets in the previous year: no sentence.
        {{"01", 0, 50}, {"26", 90, 40}, {"48", 10, 10}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vhszov);
        statement("merlega", {c.a, c.b, c.c});
        compute('A', 'O');
        EXPECT_EQ(memo("vhszov"), QString::fromUtf8(c.vhszov));
    }
}

TEST_F(MutCore, CustomerFinancingSentence)
{
    struct Case
    {
        int receivables, payables;
        const char* vft;
        bool sentence;
    };
    const Case cases[] = {{99, 100, "0.99", true},
                          {100, 100, "1", false},
                          {0, 100, "0", false},
                          {-10, 100, "-0.1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vft);
        statement("merlega", {{"35", 1, c.receivables}, {"85", 1, c.payables}});
        compute('A', 'O');
        EXPECT_EQ(field(u"vft"_s).toDecimal(), dec(c.vft));
        EXPECT_EQ(memo("vevszov").isEmpty(), !c.sentence);
    }
}

TEST_F(MutCore, ComparisonsOnTheStoredValues)
{
    EXPECT_EQ(chapters::eladChangeWord(dec("12.35"), dec("12.35")), u"nem változott."_s);
    EXPECT_EQ(chapters::eladChangeWord(dec("12.4"), dec("12.35")), u"növekedett."_s);
    EXPECT_EQ(chapters::eladChangeWord(Decimal(), Decimal()), u"nem változott."_s);
    EXPECT_EQ(chapters::eladChangeWord(dec("9.6"), dec("12.35")), u"csökkent."_s);

    // |11/10 − 1| × 100 = 10; |9/10 − 1| × 100 = 10; |−5/−10 − 1| × 100 = 50; 12.5 against 8:
    // 56.25.
    EXPECT_EQ(chapters::nyComparisonFor(Decimal(11), Decimal(10)),
              u"A mutató értékeaz előző évihez képest 10,00%-kal növekedett."_s);
    EXPECT_EQ(chapters::nyComparisonFor(Decimal(9), Decimal(10)),
              u"A mutató értéke az előző évihez képest 10,00%-kal csökkent."_s);
    EXPECT_EQ(chapters::nyComparisonFor(Decimal(-5), Decimal(-10)),
              u"A mutató értékeaz előző évihez képest 50,00%-kal növekedett."_s);
    EXPECT_EQ(chapters::nyComparisonFor(dec("12.5"), Decimal(8)),
              u"A mutató értékeaz előző évihez képest 56,25%-kal növekedett."_s);
    EXPECT_EQ(chapters::nyComparisonFor(Decimal(15), Decimal(15)),
              u"A mutató értéke az előző évihez képest nem változott."_s);
    EXPECT_EQ(chapters::nyComparisonFor(Decimal(15), Decimal()), QString());
    EXPECT_EQ(chapters::nyComparisonFor(Decimal(15), std::nullopt), QString());
}

TEST_F(MutCore, AStoreReplacesOnlyItsOwnScreensFieldsInTheList)
{
    typeStatements('M', 'M', kBalanceM, kIncomeM);
    compute('M', 'M');
    // Screen 1: no receivables or payables, no direct costs; screen 2: no interest lines.
    EXPECT_TRUE(notComputed().contains(u"vft"_s));
    EXPECT_TRUE(notComputed().contains(u"ebitt"_s));

    // The first screen again on a version A balance sheet: its own entries go, the second
    // screen's stay until it opens again.
    statement("merlega", kBalanceA);
    versions("A", "M");
    const RatioStatements st = read('A', 'M');
    {
        tbl::DataSession s;
        chapters::storeRatios(s.use(m_db, u"mutatok"_s), chapters::k10mut1Ratios(st, 2));
    }
    EXPECT_EQ(notComputed(),
              (QStringList{u"cf4e"_s, u"cf4t"_s, u"ebite"_s, u"ebitt"_s, u"ott"_s, u"szallfiz"_s}));
}

} // namespace

namespace {

class MutChapters : public MutCore
{
protected:
    /// Every block of both chapters chosen with both years.
    void everyBlock(int option)
    {
        options(blocks51(), option);
        options(blocks52(), option);
    }
};

// The values of the fixture as computed by hand above, worded as the chapters word them.
TEST_F(MutChapters, BothChaptersFromTheComputedRecordOfVersionAByNature)
{
    typeStatements('A', 'O', kBalanceA, kIncomeO);
    everyBlock(1);
    compute('A', 'O');
    const QStringList c51 = chapter(chapters::nymut1Program());
    const QStringList c52 = chapter(chapters::nymut2Program());
    EXPECT_TRUE(matchesGolden(c51, golden("51_szamolt.txt")));
    EXPECT_TRUE(matchesGolden(c52, golden("52_szamolt.txt")));
}

// The cash income to equity deducts the subscribed capital not paid in by its size, as the
// capital sums do: line 56 is stored negative. Balance sheet A, by nature (previous / current):
// D. (53) 500/560, D.II (56) −20/−20, D.VI revaluation reserve (60) 40/40; depreciation (260)
// 50/70, after-tax profit (540) 210/195.
//   previous: 100 × (50 + 210) / (500 − |−20| − 40) = 26000/440 = 59.0909 → 59,09
//   current:  100 × (70 + 195) / (560 − |−20| − 40) = 26500/500 = 53.00
// (Subtracting −20 with its sign would give 26000/480 = 54.17 and 26500/540 = 49.07.)
TEST_F(MutChapters, CashIncomeToEquityDeductsTheUnpaidCapitalStoredNegative)
{
    typeStatements('A', 'O', kBalanceA, kIncomeO);
    statement("merlega", {{"53", 500, 560}, {"56", -20, -20}, {"60", 40, 40}});
    statement("eredmko", {{"260", 50, 70}, {"540", 210, 195}});
    options(blocks52(), 2);
    ratios({{u"cf"_s, 1}});
    compute('A', 'O');
    EXPECT_EQ(field(u"cf4e"_s).toDecimal(), dec("59.09"));
    EXPECT_EQ(field(u"cf4t"_s).toDecimal(), dec("53"));
    const QString printed = chapter(chapters::nymut2Program()).join(u' ').simplified();
    EXPECT_TRUE(printed.contains(
        u"A tőkearányos pénzjövedelem a tárgyévben 53,00%, az előző évben 59,09% volt."_s))
        << printed.toStdString();
}

// Without a previous year every both-years block prints its current year only; without trade
// receivables and payables (micro) their blocks and the return on total capital are left out,
// and so is the cash income to equity without a revaluation reserve line.
TEST_F(MutChapters, AFirstYearMicroBalanceSheetPrintsNoValueThatWasNotComputed)
{
    typeStatements('M', 'O', firstYear(kBalanceM), firstYear(kIncomeO));
    everyBlock(1);
    compute('M', 'O');
    const QStringList c51 = chapter(chapters::nymut1Program());
    const QStringList c52 = chapter(chapters::nymut2Program());
    EXPECT_TRUE(matchesGolden(c51, golden("51_elso_ev_mikro.txt")));
    EXPECT_TRUE(matchesGolden(c52, golden("52_elso_ev_mikro.txt")));
}

} // namespace
