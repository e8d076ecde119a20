// Chapters 3 and 4 of the notes as RTF: the drivers' order by statement version, the
// customers' and suppliers' open-invoice lists read back by LibreOffice, their ageing and
// their amounts beside the printed chapter's, and the whole notes document's chapters.
#include "balancetest.h"
#include "chapters/balance/nymerl1.h"
#include "chapters/balance/nymerl2.h"
#include "chapters/balance/nymerl3.h"
#include "chapters/balance/nymerl4.h"
#include "chapters/balance/nymerl5.h"
#include "chapters/textprograms.h"
#include "incometest.h"
#include "notespdf.h"
#include "rtf/docwriters.h"
#include "rtfdocs.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

TEST(RtfBalanceOrder, VersionsBAndMicroShareAnOrderAndEveryCallComesOnce)
{
    for (const QString& v : {u"A"_s, u"B"_s}) {
        const QStringList calls = rtf::balanceNotesOrder(v);
        std::map<QString, int> perWriter;
        for (const QString& c : calls)
            ++perWriter[c.startsWith(u"dmerl"_s) ? c : c.left(2)];
        EXPECT_EQ(calls.size(), 62) << v.toStdString();
        EXPECT_EQ(QSet<QString>(calls.begin(), calls.end()).size(), 62) << v.toStdString();
        EXPECT_EQ(perWriter, (std::map<QString, int>{{u"31"_s, 23},
                                                     {u"32"_s, 13},
                                                     {u"33"_s, 14},
                                                     {u"34"_s, 9},
                                                     {u"dmerl5"_s, 1},
                                                     {u"dmerlsz"_s, 1},
                                                     {u"dmerlv"_s, 1}}))
            << v.toStdString();
        EXPECT_EQ(calls.indexOf(u"dmerlv"_s), calls.indexOf(u"31122"_s) + 1);
        EXPECT_EQ(calls.indexOf(u"33101"_s), calls.indexOf(u"dmerlv"_s) + 1);
        EXPECT_EQ(calls.indexOf(u"dmerlsz"_s), calls.indexOf(u"33021"_s) + 1);
        EXPECT_EQ(calls.last(), u"dmerl5"_s);
        EXPECT_EQ(calls.at(calls.size() - 2), u"34082"_s);
    }
    EXPECT_EQ(rtf::balanceNotesOrder(u"M"_s), rtf::balanceNotesOrder(u"B"_s));
    // Version A puts the equity before the provisions and liabilities, the others after them.
    const QStringList a = rtf::balanceNotesOrder(u"A"_s);
    const QStringList b = rtf::balanceNotesOrder(u"B"_s);
    EXPECT_LT(a.indexOf(u"34011"_s), a.indexOf(u"32071"_s));
    EXPECT_EQ(b.indexOf(u"34011"_s), b.indexOf(u"33001"_s) + 1);
}

TEST(RtfBalanceOrder, IncomeNotesByVersion)
{
    const QStringList o = rtf::incomeNotesOrder(u"O"_s);
    const QStringList f = rtf::incomeNotesOrder(u"F"_s);
    EXPECT_EQ(rtf::incomeNotesOrder(u"M"_s), f);
    for (const QStringList& calls : {o, f}) {
        EXPECT_EQ(calls.size(), 26);
        EXPECT_EQ(QSet<QString>(calls.begin(), calls.end()).size(), 26);
        EXPECT_EQ(calls.mid(0, 3), (QStringList{u"41031"_s, u"41011"_s, u"41021"_s}));
        EXPECT_EQ(calls.mid(23), (QStringList{u"42061"_s, u"42071"_s, u"42081"_s}));
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const QString& c) { return c.startsWith(u"41"_s); }),
                  18);
    }
    EXPECT_EQ(o.indexOf(u"42041"_s), o.indexOf(u"41051"_s) + 1);
    EXPECT_EQ(f.mid(f.indexOf(u"42051"_s), 4),
              (QStringList{u"42051"_s, u"42041"_s, u"41041"_s, u"41051"_s}));
}

class RtfBalance : public RtfDocTestOn<BalanceChapterTest>
{
protected:
    void SetUp() override
    {
        RtfDocTestOn<BalanceChapterTest>::SetUp();
        for (const char* t : {"vevbel", "szallbel", "vevkul", "szallkul"})
            fill(QString::fromLatin1(t), Rows{});
    }

    /// Chapter 3 as a balance-sheet notes screen writes it.
    QString chapter3(const QString& name) { return write(Document::Notes, name, u"34"_s); }
};

/// Each form of the lists, the customers' foreign-currency invoices grouped by direction and
/// the suppliers' not, with the cut-off wordings that go with the form (listedInvoices).
TEST_F(RtfBalance, InvoiceListsInEveryForm)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    QStringList files;
    for (int option = 1; option <= 6; ++option) {
        listedInvoices(option, true);
        files << chapter3(u"szamlak%1"_s.arg(option));
    }
    const auto texts = readBack(files);
    for (int option = 1; option <= 6; ++option)
        EXPECT_TRUE(matches(texts, files.at(option - 1), u"invoices_%1"_s.arg(option)));
}

/// "Leave out" writes nothing, not even the note; "none" writes its sentence alone whatever
/// the tables hold; lists attached write the heading and the note; empty tables the heading,
/// and a foreign list alone its sentence and tables. Chapter 4 left unanswered holds its
/// title and the sentences of the answers' defaults.
TEST_F(RtfBalance, InvoiceListsBySwitches)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    domesticInvoices(u"vevbel"_s);
    domesticInvoices(u"szallbel"_s);
    fill(u"merlk"_s, {{u"vevokod"_s, 3},
                      {u"vevok"_s, u"Nem írandó."_s},
                      {u"szallkod"_s, 1},
                      {u"szall"_s, u"Nem írandó."_s}});
    const QString leftOut = chapter3(u"kihagy"_s);
    fill(u"merlk"_s, {{u"vevokod"_s, 2},
                      {u"vcs"_s, 1},
                      {u"vevok"_s, u"A vevők listáját mellékletben közöljük.\r\n"_s},
                      {u"szallkod"_s, 2},
                      {u"szcs"_s, 2},
                      {u"szsor"_s, 6},
                      {u"szoet"_s, 2},
                      {u"szot"_s, 2},
                      {u"szall"_s, QString()}});
    const QString attached = chapter3(u"melleklet"_s);
    fill(u"vevbel"_s, Rows{});
    fill(u"szallbel"_s, Rows{});
    fill(u"szallkul"_s, Rows{foreign(u"Gamma GmbH"_s, u"G-1"_s, u"E"_s, u"EUR"_s,
                                     QDate(2024, 1, 10), 1000.5, 0, 400000, 150000, 25000)});
    fill(u"merlk"_s, {{u"vcs"_s, 2}, {u"szsor"_s, 4}, {u"szir"_s, 2}, {u"kszoet"_s, 1}});
    const QString foreignOnly = chapter3(u"deviza"_s);
    const QString income = write(Document::Notes, u"eredmeny"_s, u"41"_s);
    const auto texts = readBack({leftOut, attached, foreignOnly, income});
    EXPECT_TRUE(matches(texts, leftOut, u"invoices_left_out"_s));
    EXPECT_TRUE(matches(texts, attached, u"invoices_attached"_s));
    EXPECT_TRUE(matches(texts, foreignOnly, u"invoices_foreign_only"_s));
    EXPECT_TRUE(matches(texts, income, u"income_notes_title"_s));
}

/// A heading stands on its answer, whatever stands under it: the lists' headings over no list
/// and no note, the depreciation heading over empty schedules (before each asset class), the
/// equity heading and the capital sentence over no table and the fair valuation's heading over
/// nothing are written, as in print.
TEST_F(RtfBalance, AHeadingStandsOnItsAnswer)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    fill(u"merlk"_s, {{u"vevokod"_s, 2},
                      {u"vcs"_s, 2},
                      {u"vevok"_s, u""_s},
                      {u"szallkod"_s, 2},
                      {u"szcs"_s, 1},
                      {u"szall"_s, u""_s},
                      {u"lin"_s, 2},
                      {u"egyeb"_s, 2},
                      {u"jt"_s, 2},
                      {u"st"_s, 2},
                      {u"valos"_s, 2}});
    for (const char* t : {"vevbel", "vevkul", "szallbel", "szallkul", "befmozgl", "befmozlt",
                          "egyi", "egyt", "anyajt", "leanyjt", "kozosjt", "tarsuljt", "sajatt"})
        fill(QString::fromLatin1(t), Rows{});
    const QString empty = chapter3(u"fejcim_ures"_s);
    const auto texts = readBack({empty});
    ASSERT_TRUE(texts.count(empty));
    const QStringList& lines = texts.at(empty);
    for (const QString& heading :
         {u"Vevői követelések"_s, u"Szállítói kötelezettségek"_s, u"Saját tőke"_s,
          u"A jegyzett tőke megoszlása és üzleti éven belüli változása."_s,
          u"Valós értéken történő értékelés"_s})
        EXPECT_EQ(lines.count(heading), 1) << heading.toStdString();
    EXPECT_EQ(lines.count(u"Tárgyévi értékcsökkenés leírása"_s), 2)
        << lines.join(u'\n').toStdString();
    // The other equity elements' sentence stands only over their table.
    EXPECT_FALSE(lines.contains(u"Jegyzett tőkén kívüli egyéb tőkeelemek változása:"_s));
}

/// The summary by ageing bucket ages every invoice to the report year's balance-sheet date
/// while the period's last day is blank, and leaves the bucket in each row.
TEST_F(RtfBalance, BucketsAgedToTheBalanceSheetDateStayInTheRows)
{
    fill(u"bemutat"_s, {{u"vdat"_s, QDate()}});
    const QDate end(2023, 12, 31);
    const std::vector<std::pair<int, QString>> cases{{-5, u"Le nem járt"_s},
                                                     {0, u"Le nem járt"_s},
                                                     {1, u"1-30 napja lejárt"_s},
                                                     {30, u"1-30 napja lejárt"_s},
                                                     {31, u"31-90 napja lejárt"_s},
                                                     {90, u"31-90 napja lejárt"_s},
                                                     {91, u"91-180 napja lejárt"_s},
                                                     {180, u"91-180 napja lejárt"_s},
                                                     {181, u"181-365 napja lejárt"_s},
                                                     {365, u"181-365 napja lejárt"_s},
                                                     {366, u"Több, mint 365 napja lejárt"_s}};
    Rows rows;
    for (const auto& [days, name] : cases)
        rows.push_back(domestic(u"Vevő"_s, u"V%1"_s.arg(days + 10), end.addDays(-days), 100, 0));
    fill(u"vevbel"_s, rows);
    fill(u"szallkul"_s, Rows{foreign(u"Delta Ltd"_s, u"D-1"_s, u"I"_s, u"USD"_s,
                                     QDate(2023, 11, 30), 10, 0, 3500, 0, 0)});
    fill(u"merlk"_s, {{u"vevokod"_s, 2},
                      {u"vcs"_s, 2},
                      {u"vsor"_s, 5},
                      {u"szallkod"_s, 2},
                      {u"szcs"_s, 2},
                      {u"szsor"_s, 5}});
    chapter3(u"korosit"_s);
    tbl::DataSession s;
    tbl::WorkArea& vevbel = s.use(m_db, u"vevbel"_s);
    std::size_t k = 0;
    for (vevbel.goTop(); !vevbel.eof(); vevbel.skip(), ++k) {
        ASSERT_LT(k, cases.size());
        EXPECT_EQ(vevbel.text(u"etipnev"_s), cases[k].second) << cases[k].first << " days";
    }
    EXPECT_EQ(k, cases.size());
    tbl::WorkArea& szallkul = s.use(m_db, u"szallkul"_s);
    szallkul.goTop();
    EXPECT_EQ(szallkul.text(u"etip"_s), u"3"_s);
    EXPECT_EQ(szallkul.text(u"etipnev"_s), u"31-90 napja lejárt"_s);
}

/// The lists' tables carry the amounts of the printed chapter's lists: the detail tables
/// every one of them, invoices, subtotals and totals alike; the summaries, which show the
/// balance and the exchange gain of each row besides, every printed one. None is cut.
TEST_F(RtfBalance, ListAmountsEqualThePrintedChapters)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    fill(u"bemutat"_s, {{u"vdat"_s, QDate(2023, 12, 31)}, {u"kmod"_s, 1}});
    std::map<int, QStringList> printed;
    QStringList files;
    for (int option : {1, 4, 5}) {
        listedInvoices(option, option != 4);
        // An invoice of a size the tables must not cut.
        fill(u"szallbel"_s, Rows{domestic(u"Nagy Szállító Zrt."_s, u"N-1"_s, QDate(2024, 2, 1),
                                          98765432, 1234567)});
        printed[option] = chapter(chapters::nymerl4Program());
        files << chapter3(u"osszeg%1"_s.arg(option));
    }
    const auto texts = readBack(files);
    int k = 0;
    for (int option : {1, 4, 5}) {
        const auto it = texts.find(files.at(k++));
        ASSERT_NE(it, texts.end());
        // The printed chapter 34 holds its other sections' texts before the lists.
        QStringList lists = printed[option];
        lists.erase(lists.begin(), std::find_if(lists.begin(), lists.end(), [](const QString& l) {
                        return l.startsWith(u"Vevői követelések"_s);
                    }));
        const auto rtfAmounts = amountsIn(it->second);
        const auto printedAmounts = amountsIn(lists);
        if (option == 1)
            EXPECT_EQ(joined(rtfAmounts), joined(printedAmounts));
        else
            EXPECT_TRUE(std::includes(rtfAmounts.begin(), rtfAmounts.end(), printedAmounts.begin(),
                                      printedAmounts.end()))
                << "form " << option << "\n  written: " << joined(rtfAmounts)
                << "\n  printed: " << joined(printedAmounts);
        EXPECT_TRUE(std::count(rtfAmounts.begin(), rtfAmounts.end(), tbl::Decimal(97530865)))
            << "form " << option;
    }
}

/// Every schedule of the asset movements in one chapter (answerChapter31): the gross
/// movements, the depreciation heading with the linear and extraordinary schedules and the
/// latter's text, the environmental assets, the impairments (a sentence for "none", nothing
/// for "leave out"), the securities, revaluation and subordinated assets; the financial
/// investments with the row whose only movement is a reclassification. The simplified
/// report's mode keeps only the revaluation and the subordinated assets.
TEST_F(RtfBalance, AssetSchedulesInEveryBranch)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter31();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    fill(u"erth"_s, Rows{{{u"nev"_s, u"Telek"_s},
                          {u"nyit"_s, 1000},
                          {u"nov"_s, 250},
                          {u"csok"_s, 0},
                          {u"zar"_s, 1250}}});
    const QString full = chapter3(u"eszkozok"_s);
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    const QString simplified = chapter3(u"eszkozok_egyszerusitett"_s);
    const auto texts = readBack({full, simplified});
    EXPECT_TRUE(matches(texts, full, u"assets_full"_s));
    EXPECT_TRUE(matches(texts, simplified, u"assets_simplified"_s));
}

/// The asset schedules carry the amounts of the printed chapter 31, every one of them: the
/// financial investment moved only by a reclassification stands in both.
TEST_F(RtfBalance, AssetAmountsEqualThePrintedChapter)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter31();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    const QStringList printed = chapter(chapters::nymerl1Program());
    const QString file = chapter3(u"eszkozok_osszeg"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(joined(amountsIn(it->second)), joined(amountsIn(printed)));
}

/// The securities sold are listed, in print and in RTF alike, when they have a name and an
/// expense or a revenue that is not zero: one of the two amounts is enough; a blank name or
/// two zeros leave the row out, and the totals are those of the rows listed.
TEST_F(RtfBalance, SecuritiesSoldAreListedByTheirNameAndEitherAmount)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    const auto security = [](const char* tkod, const QString& nev, int raf, int bev) {
        return Row{{u"tkod"_s, QString::fromLatin1(tkod)},
                   {u"nev"_s, nev},
                   {u"raf"_s, raf},
                   {u"bev"_s, bev}};
    };
    fill(u"ertekp"_s,
         Rows{security("11101", u"Kötvény"_s, 1500, 0), security("11102", u"Részvény"_s, 0, 2700),
              security("11103", u"Befektetési jegy"_s, 40, 60), security("11104", u"Nulla"_s, 0, 0),
              security("11105", u"  "_s, 99, 99)});
    // 1500 + 0 + 40 and 0 + 2700 + 60.
    const QStringList printed = chapter(chapters::nymerl1Program());
    const auto title = std::find_if(printed.begin(), printed.end(), [](const QString& l) {
        return l.startsWith(u"Értékpapírok"_s);
    });
    ASSERT_NE(title, printed.end()) << printed.join(u'\n').toStdString();
    const QStringList rows = printed.mid(title - printed.begin());
    const auto listed = [&](const QString& name) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const QString& l) { return l.trimmed().startsWith(name); });
    };
    for (const QString& name : {u"Kötvény"_s, u"Részvény"_s, u"Befektetési jegy"_s})
        EXPECT_TRUE(listed(name)) << name.toStdString();
    EXPECT_FALSE(listed(u"Nulla"_s));
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& l) {
        return l.contains(u"Ö  s  s  z  e  s  e  n"_s) && l.simplified().endsWith(u"1.540 2.760"_s);
    })) << rows.join(u'\n').toStdString();

    const QString file = chapter3(u"ertekpapirok"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    const QStringList& lines = it->second;
    const qsizetype at = lines.indexOf(u"Értékpapírok értékesítése, beváltása, törlesztése kapcsán "
                                       u"elszámolt ráfordítások, bevételek"_s);
    ASSERT_GE(at, 0) << lines.join(u'\n').toStdString();
    EXPECT_EQ(
        lines.mid(at + 1, 17),
        (QStringList{u"Megnevezés"_s, u"Ráfordítás"_s, u"(e Ft)"_s, u"Bevétel"_s, u"(e Ft)"_s,
                     u"Kötvény"_s, u"1500"_s, u"0"_s, u"Részvény"_s, u"0"_s, u"2700"_s,
                     u"Befektetési jegy"_s, u"40"_s, u"60"_s, u"Összesen"_s, u"1540"_s, u"2760"_s}))
        << lines.join(u'\n').toStdString();
}

/// Every branch of the provisions' and environmental sections with their tables
/// (answerChapter32); then the "none" sentences, and the leave-out answers that write
/// nothing.
TEST_F(RtfBalance, ProvisionSectionsInEveryBranch)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter32();
    fill(u"merlk"_s, {{u"vevokod"_s, 3},
                      {u"szallkod"_s, 3},
                      {u"ucertek"_s, 3},
                      {u"ucok"_s, u"A megtérülés hosszabb."_s},
                      {u"kkarossz"_s, -1500}});
    fill(u"kapcscel"_s, Rows{provision(u"32102"_s, u"Peres ügyre"_s, 100, 0)});
    const QString full = chapter3(u"celtartalek"_s);
    fill(u"bemutat"_s, {{u"mform"_s, 1}, {u"uzceg"_s, 2}});
    fill(u"merlk"_s, {{u"tertcsok"_s, 1},
                      {u"tertmar"_s, 1},
                      {u"ucertek"_s, 1},
                      {u"sreszv"_s, 1},
                      {u"celtart"_s, 2},
                      {u"kornycel"_s, 1},
                      {u"ckapcs"_s, 1},
                      {u"vhull"_s, 1},
                      {u"kkar"_s, 1}});
    const QString none = chapter3(u"celtartalek_nincs"_s);
    fill(u"bemutat"_s, {{u"uzceg"_s, 1}});
    fill(u"merlk"_s, {{u"tertcsok"_s, 3},
                      {u"tertmar"_s, 3},
                      {u"ucertek"_s, 4},
                      {u"celtart"_s, 3},
                      {u"vhull"_s, 3},
                      {u"kkar"_s, 3}});
    const QString leftOut = chapter3(u"celtartalek_kihagy"_s);
    const auto texts = readBack({full, none, leftOut});
    EXPECT_TRUE(matches(texts, full, u"provisions_full"_s));
    EXPECT_TRUE(matches(texts, none, u"provisions_none"_s));
    EXPECT_TRUE(matches(texts, leftOut, u"provisions_left_out"_s));
}

/// The provisions' and environmental tables carry the printed chapter 32's amounts.
TEST_F(RtfBalance, ProvisionAmountsEqualThePrintedChapter)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter32();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    // The printed chapter shows the residual value's table empty, the RTF only with rows.
    fill(u"ertcsva2"_s,
         Rows{{{u"nev"_s, u"Gyártósor"_s}, {u"ered"_s, 90}, {u"megv"_s, 60}, {u"elter"_s, 30}}});
    const QStringList printed = chapter(chapters::nymerl2Program());
    const QString file = chapter3(u"celtartalek_osszeg"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(joined(amountsIn(it->second)), joined(amountsIn(printed)));
}

/// The liabilities of a balance sheet that has them, with every list and sentence
/// (answerChapter33); a balance sheet without liabilities, which names none of them; and the
/// simplified report's mode, which leaves out the commitments, related companies and the
/// receivables' values.
TEST_F(RtfBalance, LiabilitySectionsInEveryBranch)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter33();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}, {u"kh"_s, 3}, {u"ekot"_s, 2}});
    fill(u"egykot"_s, Rows{{{u"nev"_s, u"Szállítói hitel"_s},
                            {u"fajta"_s, u"bankgarancia"_s},
                            {u"osszeg"_s, 700}}});
    const QString full = chapter3(u"kotelezettseg"_s);
    balance({{u"34"_s, 5000}});
    fill(u"merlk"_s, {{u"penz"_s, 1}, {u"kivul"_s, 2}, {u"zkot"_s, 1}, {u"ekot"_s, 1}});
    fill(u"mkivul"_s, Rows{});
    const QString none = chapter3(u"kotelezettseg_nincs"_s);
    balance({{u"34"_s, 5000}, {u"67"_s, 1000}, {u"71"_s, 20000}, {u"80"_s, 3000}});
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    fill(u"merlk"_s, {{u"penz"_s, 2}, {u"zkot"_s, 3}, {u"ekot"_s, 1}});
    const QString simplified = chapter3(u"kotelezettseg_egyszerusitett"_s);
    const auto texts = readBack({full, none, simplified});
    EXPECT_TRUE(matches(texts, full, u"liabilities_full"_s));
    EXPECT_TRUE(matches(texts, none, u"liabilities_none"_s));
    EXPECT_TRUE(matches(texts, simplified, u"liabilities_simplified"_s));
}

/// The liabilities' and receivables' tables carry the printed chapter 33's amounts.
TEST_F(RtfBalance, LiabilityAmountsEqualThePrintedChapter)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter33();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    const QStringList printed = chapter(chapters::nymerl3Program());
    const QString file = chapter3(u"kotelezettseg_osszeg"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(joined(amountsIn(it->second)), joined(amountsIn(printed)));
}

/// The equity, tied-up reserve, tax-base and accrual sections with their lists and the
/// closing text (answerChapter34, with an accrual on the asset side and the deferred revenue
/// released over more than five years); in the simplified report's mode only the equity, the
/// deferred revenue and the closing text.
TEST_F(RtfBalance, EquitySectionsInEveryBranch)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter34();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    fill(u"eraf"_s, Rows{item(u"Kibocsátási díj"_s, 300, 0, 60, 240)});
    const QString full = chapter3(u"sajattoke"_s);
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    fill(u"merlk"_s, {{u"jt"_s, 1}, {u"halbev"_s, u"\r\n"_s}});
    const QString simplified = chapter3(u"sajattoke_egyszerusitett"_s);
    const auto texts = readBack({full, simplified});
    EXPECT_TRUE(matches(texts, full, u"equity_full"_s));
    EXPECT_TRUE(matches(texts, simplified, u"equity_simplified"_s));
}

/// The other equity elements, in print and in RTF: their table stands in both when the answer
/// is 2 and the table has rows; their sentence stands in print on the answer alone, in the RTF
/// document only above the table. The answer 1 leaves both out, rows or not.
TEST_F(RtfBalance, OtherEquityElementsByTheirAnswerAndRows)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    const QString sentence = u"Jegyzett tőkén kívüli egyéb tőkeelemek változása:"_s;
    struct Case
    {
        int st;
        bool rows;
        bool printedSentence, table, rtfSentence;
    };
    const Case cases[] = {
        {2, true, true, true, true},
        {2, false, true, false, false},
        {1, true, false, false, false},
    };
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}, {u"jt"_s, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.st * 10 + c.rows);
        fill(u"merlk"_s, {{u"st"_s, c.st}});
        fill(u"sajatt"_s, c.rows ? Rows{{{u"nev"_s, u"Tőketartalék"_s},
                                         {u"no"_s, 1000},
                                         {u"csok"_s, 200},
                                         {u"ok"_s, u"Apport"_s}}}
                                 : Rows{});
        const QStringList printed = chapter(chapters::nymerl4Program());
        EXPECT_EQ(printed.contains(sentence), c.printedSentence)
            << printed.join(u'\n').toStdString();
        EXPECT_EQ(printed.join(u'\n').contains(u"Tőketartalék"_s), c.table);
        // The equity heading goes with the answer, whatever the rows.
        EXPECT_EQ(printed.contains(u"S a j á t   t ő k e"_s), c.st == 2);

        const QString file = chapter3(u"sajat%1%2"_s.arg(c.st).arg(c.rows));
        const auto texts = readBack({file});
        const auto it = texts.find(file);
        ASSERT_NE(it, texts.end());
        const QStringList& lines = it->second;
        EXPECT_EQ(lines.contains(sentence), c.rtfSentence) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.contains(u"SAJÁT TŐKE"_s), c.table);
        EXPECT_EQ(lines.contains(u"Tőketartalék"_s), c.table);
        EXPECT_EQ(lines.contains(u"Saját tőke"_s), c.st == 2);
    }
}

/// The equity, tax-base and accrual tables carry the printed chapter 34's amounts.
TEST_F(RtfBalance, EquityAmountsEqualThePrintedChapter)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter34();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    // The printed list of temporary items has no total line, the RTF table has.
    fill(u"atmenet"_s, Rows{});
    const QStringList printed = chapter(chapters::nymerl4Program());
    const QString file = chapter3(u"sajattoke_osszeg"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(joined(amountsIn(it->second)), joined(amountsIn(printed)));
}

/// The deal kinds with their value and effect tables, the carrying-value statement with its
/// memo, the deals closed in the year and the fair-valuation opening (answerChapter35); with
/// no items outside the balance sheet only the fair valuation, with its tables and memos.
TEST_F(RtfBalance, DerivativesAndFairValuation)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter35();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    const QString deals = chapter3(u"ugyletek"_s);
    fill(u"bemutat"_s, {{u"merlegki"_s, 1}});
    fill(u"merlk"_s, {{u"instv"_s, 2},
                      {u"fedhat"_s, 2},
                      {u"ertkulv"_s, 2},
                      {u"feltetsz"_s, u"Első sor.\r\nMásodik sor."_s},
                      {u"attersz"_s, u"Nem tértünk át."_s}});
    fill(u"instrum"_s, Rows{{{u"nev"_s, u"Kötvények"_s}, {u"veertek"_s, 2500}}});
    fill(u"fedezet"_s, Rows{{{u"nev"_s, u"Devizafedezet"_s},
                             {u"eredm"_s, -500},
                             {u"erhat"_s, 120},
                             {u"sthat"_s, 0}}});
    fill(u"ertkul"_s, Rows{{{u"nev"_s, u"Nulla"_s}}});
    const QString fair = chapter3(u"valos"_s);
    const auto texts = readBack({deals, fair});
    EXPECT_TRUE(matches(texts, deals, u"derivatives_deals"_s));
    EXPECT_TRUE(matches(texts, fair, u"derivatives_fair"_s));
}

/// The derivative tables carry the printed chapter 35's amounts.
TEST_F(RtfBalance, DerivativeAmountsEqualThePrintedChapter)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter35();
    fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    const QStringList printed = chapter(chapters::nymerl5Program());
    const QString file = chapter3(u"ugyletek_osszeg"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(joined(amountsIn(it->second)), joined(amountsIn(printed)));
}

/// One client with chapters 3 and 4 answered in every part (the invoice lists in their first
/// form) and the other chapters as a new client has them; every chapter's program in the
/// registry, so that the print dialog writes the same notes as a PDF.
class RtfNotes : public NotesPdfTest<RtfDocTestOn<IncomeChapterTestOn<BalanceChapterTest>>>
{
protected:
    void SetUp() override
    {
        NotesPdfTest::SetUp();
        if (HasFatalFailure())
            return;
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        // The answers and the RTF want the register row as the export screen holds it.
        tbl::WorkArea& ceg = m_session.use(m_programDb, u"ceg"_s);
        ceg.setOrder(u"vkod"_s);
        ASSERT_TRUE(ceg.seek(u"123"_s));
        fill(u"bemutat"_s, {{u"vdat"_s, QDate(2023, 12, 31)}, {u"kmod"_s, 1}});
        answerBalanceChapters();
        answerChapter41();
        answerChapter42();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        NotesPdfTest::TearDown();
    }

    /// The pages of a PDF as pdftotext reads them.
    static qsizetype pageCount(const QString& text) { return text.count(u'\f'); }
};

/// The whole notes of the fully answered client open in LibreOffice and hold chapters 1 to 5
/// in order, the second part of chapter 4 within it; converted to PDF they take about as many
/// pages as the notes the print dialog writes.
TEST_F(RtfNotes, NotesDocumentHoldsTheFiveChaptersInOrder)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    const QString notes = write(Document::Notes, u"melleklet"_s);
    const auto texts = readBack({notes});
    const auto it = texts.find(notes);
    ASSERT_NE(it, texts.end());
    qsizetype at = -1;
    for (const QString& line :
         {u"Általános rész"_s, u"Tájékoztató rész"_s, u"Mérleghez kapcsolódó kiegészítések"_s,
          u"Befektetett pénzügyi eszközök mozgása"_s, u"Vevői követelések"_s,
          u"Szállítói kötelezettségek"_s, u"Határidős devizaügylet"_s,
          u"Eredménykimutatáshoz kapcsolódó kiegészítések"_s,
          u"Munkavállalók bér és létszámadatai"_s, u"Az egyéb ráfordítások alakulása:"_s,
          u"Pénzügyi műveletek ráfordításai"_s, u"Társasági adóalapot módosító tételek"_s,
          u"A költségek a tervezett szinten maradtak."_s, u"Mutatószámok"_s}) {
        const qsizetype next = it->second.indexOf(line, at + 1);
        EXPECT_GT(next, at) << line.toStdString();
        at = std::max(at, next);
    }

    QString error;
    const auto pdf = convertByOffice({notes}, u"pdf"_s, u"pdf"_s, &error);
    ASSERT_EQ(pdf.size(), 1u) << error.toStdString();
    const QString converted = m_dir.file(u"melleklet_rtf.pdf"_s);
    {
        QFile f(converted);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf.begin()->second);
    }
    const qsizetype rtfPages = pageCount(pdfText(converted));

    closeRegister();
    for (const printing::ChapterProgram& p : printing::chapterPrograms())
        printing::regenerate(m_session, m_db, p, client());
    const qsizetype printedPages =
        pageCount(notesPdf(u"melleklet.pdf"_s, u"Proba Kft 2023 kiegeszito melleklet"_s));
    EXPECT_GT(printedPages, 10);
    // A few pages either way: the word processor sets the tables, the cover and the cash flow
    // otherwise than the printed lines are laid out.
    EXPECT_LE(std::abs(rtfPages - printedPages), std::max<qsizetype>(3, printedPages / 5))
        << "RTF " << rtfPages << " pages, the notes' PDF " << printedPages;
}

} // namespace
