/*
 * Describes edits to grids as data: what to seed, which screen to open, which field takes the
 * typing, and usually the text typed and the figures that should follow. The list is filled in one
 * go, kept for the life of the program, and read whole or searched by name. Expected figures are
 * worked out by hand from the seeded ones, so a changed seed amount means a changed expectation.
 * Cases fall into three groups: pages of chapter screens, windows with their own exit, and grids
 * with no typed text or expected result. A seed gets the fixture alone, while an arrange step also
 * gets the screen and so needs it open.
 */
#include "gridcases.h"

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "chapters/documents/k19jegyz.h"
#include "chapters/general/k01alt1.h"
#include "chapters/general/k02alt2.h"
#include "chapters/general/k03taj.h"
#include "chapters/income/k08ered1.h"
#include "chapters/income/k09ered2.h"
#include "ledger/accounts/fokszkep.h"
#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevkul.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

#include <QDate>

namespace grids {

// --- the screens ---

namespace {

// Appends the cases one after another, so their order here is their order in the list, and the
// first one doubles as the fallback for an unknown name. The designated initialisers must follow
// the declaration order of the members of GridCase, or the code does not compile; members left out
// take their defaults.
std::vector<GridCase> makeCases()
{
    // The lambdas and small arrays below are locals that end with this function, while the cases
    // outlive it. Whatever a case needs from them must therefore be copied into it, not referred
    // to.
    std::vector<GridCase> out;

    // General part, screen 2, page 7: the effect of a changed valuation.
    out.push_back(GridCase{
        .name = "ValuationChanges",
        .seed =
            [](GridScreens& t) {
                // Stores 2 in ertelj as part of the seed, so the case needs no arrange step to
                // give that answer on the screen.
                t.record(u"bemutat"_s, {{u"ertelj"_s, 2}});
                // The row starts without megv, and its effect equals the whole original value,
                // 500. Typing 350 into megv must bring hatas to 500 - 350 = 150.
                t.listRows(u"erteljv"_s,
                           {{{u"eszkoz"_s, u"Anyagok"_s}, {u"eredet"_s, 500}, {u"hatas"_s, 500}}});
            },
        .open = opener<general::k02alt2>(),
        .page = 7,
        .grid = u"erteljv"_s,
        .field = u"megv"_s,
        .typed = u"350"_s,
        .tables = {u"erteljv"_s},
        .expect = {u"hatas=150"_s},
        .chapter = u"12"_s,
        .otherBox = u"erteljok"_s,
    });

    // Balance-sheet notes, screen 1, page 2: a tangible asset's closing, and the net summary
    // built from it.
    out.push_back(GridCase{
        .name = "TangibleAssets",
        .seed =
            [](GridScreens& t) {
                // Many chapter cases have this shape: one field of the chapter's record is seeded
                // as an answer, then the rows of the list are put in place.
                t.record(u"merlk"_s, {{u"teosz"_s, 2}});
                // The rows of befmozg are told apart by mod: T goes with grid_T here, O with
                // grid_O in the impairment case. No amounts are seeded, so an opening of 500 with
                // no movements must give a closing of 500. The same 500 is expected in the total
                // and in the summary row of teo, which is why both tables are listed.
                t.listRows(
                    u"befmozg"_s,
                    {{{u"tkod"_s, u"T001"_s}, {u"mod"_s, u"T"_s}, {u"eszkoz"_s, u"Gépek"_s}}});
            },
        .open = opener<balance::k04merl1>(),
        .page = 2,
        .grid = u"grid_T"_s,
        .field = u"bnyit"_s,
        .typed = u"500"_s,
        .tables = {u"befmozg"_s, u"teo"_s},
        .expect = {u"bzar=500"_s, u"total_T_5=500"_s,
                   u"teo: eszkoz=Tárgyi eszközök bruttó összesen, bnyit=500, bzar=500"_s},
        .chapter = u"31"_s,
        .otherBox = u"tfel"_s,
    });

    // Balance-sheet notes, screen 1, page 3: a bound depreciation opening typed over.
    const auto depreciationSeed = [](GridScreens& t) {
        // The four amounts are the opening debit and credit, then the debit and credit turnover
        // with the opening already included. Account 11 thus opens at 100 and closes at 150 - 20 =
        // 130, not at 230.
        t.account(u"11"_s, u"VAGYONI ÉRTÉKŰ JOGOK"_s, 100, 0, 150, 20);
        t.account(u"111"_s, u"Szellemi termékek"_s, 40, 0, 70, 0);
        // The expected row is this account's: it opens at 10 - 0 = 10 and closes at 16 - 2 = 14,
        // the figures that stay after "Nem". The typed 70 replaces the opening and keeps the
        // year's movement of 4, hence a closing of 74 after "Igen".
        t.account(u"1119"_s, u"Szellemi termékek écs."_s, 0, 10, 2, 16);
        // Also a depreciation account inside the range, but with other figures: it opens at 30 and
        // closes at 45 - 5 = 40. An expectation met with these numbers would mean that the wrong
        // row was read.
        t.account(u"119"_s, u"IMMATERIÁLIS JAVAK ÉCS."_s, 0, 30, 5, 45);
    };
    // Binds the grid to the ledger through the screen itself, so it runs on the opened page and
    // relies on the accounts being seeded by then. The answer to lin comes before the range is
    // taken.
    const auto depreciationArrange = [](GridScreens&, QWidget* s) {
        GridScreens::answer(s, u"lin"_s, u"2"_s);
        // The range runs from 11 to 119 and is entered through felim, where the other bound cases
        // use fel. In text order 111 and 1119 both lie between its ends.
        GridScreens::takeRange(s, u"11"_s, u"119"_s, u"felim"_s);
    };
    // Two cases from one seed: typing over a figure that came from the ledger raises a question,
    // and the reply decides which figure stands. "Igen" keeps the typed one and "Nem" brings the
    // ledger's back. The first letter of the reply selects both the name and the expectation, so a
    // further reply would need more than this two-way test. The names must differ, because the
    // lookup stops at the first match.
    for (const char* reply : {"Igen", "Nem"})
        out.push_back(GridCase{
            .name = reply[0] == 'I' ? "BoundDepreciationIgen" : "BoundDepreciationNem",
            .seed = depreciationSeed,
            .open = opener<balance::k04merl1>(),
            .page = 3,
            .arrange = depreciationArrange,
            .grid = u"grid_L"_s,
            .field = u"bnyit"_s,
            .typed = u"70"_s,
            .tables = {u"befmozgl"_s, u"athoz"_s},
            .expect = reply[0] == 'I' ? QStringList{u"bnyit=70"_s, u"bzar=74"_s}
                                      : QStringList{u"bnyit=10"_s, u"bzar=14"_s},
            .chapter = u"31"_s,
            .otherBox = u"tfel"_s,
            .answer = QString::fromLatin1(reply),
        });

    // Income notes, screen 1, page 3: a bound revenue typed over, the line check after it.
    const auto revenueSeed = [](GridScreens& t) {
        // A single revenue account with nothing but a credit turnover, so the bound row shows 1250
        // - 0 = 1250. That is the amount a "Nem" must leave in place.
        t.account(u"911"_s, u"ÁRBEVÉTEL BELFÖLD"_s, 0, 0, 0, 1250);
        // The answer 2 to tev is stored beforehand. On this page it is the answer that opens tfel,
        // the start of the account range, which the arrange step then relies on.
        t.record(u"eredmk"_s, {{u"tev"_s, 2}});
    };
    // Both ends of the range are 911, which limits the binding to one account and so to one amount
    // to follow.
    const auto revenueArrange = [](GridScreens&, QWidget* s) {
        GridScreens::takeRange(s, u"911"_s, u"911"_s, u"fel"_s);
    };
    // After "Igen" the typed 444 is expected twice, in the row's osszeg and in szammez1, so the
    // figure beside the grid has to follow the edit. After "Nem" the expectation names the row's
    // amount alone.
    for (const char* reply : {"Igen", "Nem"})
        out.push_back(GridCase{
            .name = reply[0] == 'I' ? "BoundRevenueIgen" : "BoundRevenueNem",
            .seed = revenueSeed,
            .open = opener<income::k08ered1>(),
            .page = 3,
            .arrange = revenueArrange,
            .grid = u"tevbev"_s,
            .field = u"osszeg"_s,
            .typed = u"444"_s,
            .tables = {u"tevbev"_s, u"athoz"_s},
            .expect = reply[0] == 'I' ? QStringList{u"osszeg=444"_s, u"szammez1=444"_s}
                                      : QStringList{u"osszeg=1250"_s},
            .chapter = u"41"_s,
            .otherBox = u"tfel"_s,
            .answer = QString::fromLatin1(reply),
        });

    // Balance-sheet notes, screen 1, page 14: the revaluation's closing.
    out.push_back(GridCase{
        .name = "Revaluation",
        .seed =
            [](GridScreens& t) {
                // Like the other balance-sheet answers, this one lives in the shared record merlk,
                // under its own field name, so seeding it does not stand in for the answers of
                // other pages.
                t.record(u"merlk"_s, {{u"eh"_s, 2}});
                // The seeded closing already agrees with its row: 500 + 200 - 50 = 650. Raising
                // nov to 250 must give 500 + 250 - 50 = 700, and with one row in the list erth_4
                // is expected to be 700 too.
                t.listRows(u"erth"_s, {{{u"nev"_s, u"Ingatlan"_s},
                                        {u"nyit"_s, 500},
                                        {u"nov"_s, 200},
                                        {u"csok"_s, 50},
                                        {u"zar"_s, 650}}});
            },
        .open = opener<balance::k04merl1>(),
        .page = 14,
        .grid = u"grid_erth"_s,
        .field = u"nov"_s,
        .typed = u"250"_s,
        .tables = {u"erth"_s},
        .expect = {u"zar=700"_s, u"erth_4=700"_s},
        .chapter = u"31"_s,
        .otherBox = u"ehelv"_s,
    });

    // Balance-sheet notes, screen 1, page 12: an impairment's write-back lowers its closing.
    out.push_back(GridCase{
        .name = "InvestmentImpairment",
        .seed =
            [](GridScreens& t) {
                // This page is governed by vesz1, while the case names vesz2 as its other box; the
                // two are separate answers.
                t.record(u"merlk"_s, {{u"vesz1"_s, 2}});
                // The closing starts at 100 + 20 = 120 with no write-back. The 10 typed into bat
                // counts against it, so 110 is expected in the row and in the total; a sign
                // mistake would show as 130.
                t.listRows(u"befmozg"_s, {{{u"tkod"_s, u"O001"_s},
                                           {u"mod"_s, u"O"_s},
                                           {u"eszkoz"_s, u"Részesedés értékvesztése"_s},
                                           {u"bnyit"_s, 100},
                                           {u"bnov"_s, 20},
                                           {u"bzar"_s, 120}}});
            },
        .open = opener<balance::k04merl1>(),
        .page = 12,
        .grid = u"grid_O"_s,
        .field = u"bat"_s,
        .typed = u"10"_s,
        .tables = {u"befmozg"_s},
        .expect = {u"bzar=110"_s, u"total_O_5=110"_s},
        .chapter = u"31"_s,
        .otherBox = u"vesz2"_s,
    });

    // Balance-sheet notes, screen 2, page 1: a planned figure's difference.
    out.push_back(GridCase{
        .name = "PlanChange",
        .seed =
            [](GridScreens& t) {
                t.record(u"merlk"_s, {{u"tertcsok"_s, 2}});
                // The difference is the original figure less the changed one: 100 - 70 = 30 at the
                // start, 220 - 70 = 150 after the edit. Here the minuend is typed, whereas the
                // valuation case types the subtrahend.
                t.listRows(u"ertcsval"_s, {{{u"nev"_s, u"Gépek"_s},
                                            {u"ered"_s, 100},
                                            {u"megv"_s, 70},
                                            {u"elter"_s, 30}}});
            },
        .open = opener<balance::k05merl2>(),
        .page = 1,
        .grid = u"grid_ertcsval"_s,
        .field = u"ered"_s,
        .typed = u"220"_s,
        .tables = {u"ertcsval"_s},
        .expect = {u"elter=150"_s, u"oelter=150"_s},
        .chapter = u"32"_s,
        .otherBox = u"tertcsoksz"_s,
    });

    // Balance-sheet notes, screen 2, page 9: a keyed list's totals.
    out.push_back(GridCase{
        .name = "EnvironmentalProvisions",
        .seed =
            [](GridScreens& t) {
                t.line(u"62"_s, 30);
                t.record(u"merlk"_s, {{u"kornycel"_s, 2}});
                // The expected total belongs to the tk column alone: 35, not the 45 that ek and tk
                // would make together. The row carries a tkod, as the rows of the other keyed
                // lists do.
                t.listRows(u"kornygar"_s, {{{u"tkod"_s, u"57001"_s},
                                            {u"nev"_s, u"Talajszennyezés"_s},
                                            {u"ek"_s, 10},
                                            {u"tk"_s, 20}}});
            },
        .open = opener<balance::k05merl2>(),
        .page = 9,
        .grid = u"grid_kornygar"_s,
        .field = u"tk"_s,
        .typed = u"35"_s,
        .tables = {u"kornygar"_s},
        .expect = {u"tk=35"_s, u"total_kornygar_tk=35"_s},
        .chapter = u"32"_s,
        .otherBox = u"kornycel"_s,
    });

    // Balance-sheet notes, screen 2, page 11: hazardous waste's closing quantity.
    out.push_back(GridCase{
        .name = "HazardousWaste",
        .seed =
            [](GridScreens& t) {
                t.record(u"merlk"_s, {{u"vhull"_s, 2}});
                // Opening and closing agree at 100 in quantity and 50 in value, with no movements.
                // Typing 100 into csm uses up the whole quantity, so the closing becomes 100 - 100
                // = 0. The expectation is the text "h7=0", so a zero has to appear as 0 and not as
                // an empty box.
                t.listRows(u"veszhull"_s, {{{u"voszt"_s, u"I. osztály"_s},
                                            {u"nym"_s, 100},
                                            {u"nye"_s, 50},
                                            {u"zm"_s, 100},
                                            {u"ze"_s, 50}}});
            },
        .open = opener<balance::k05merl2>(),
        .page = 11,
        .grid = u"grid_veszhull"_s,
        .field = u"csm"_s,
        .typed = u"100"_s,
        .tables = {u"veszhull"_s},
        .expect = {u"csm=100"_s, u"h7=0"_s},
        .chapter = u"32"_s,
        .otherBox = u"vhull"_s,
    });

    // Balance-sheet notes, screen 3, page 1: a keyed list bound to the ledger.
    const auto liabilitiesSeed = [](GridScreens& t) {
        // Set to the closing of the seeded account, 300, so the bound list and its balance-sheet
        // line agree until a different amount is typed.
        t.line(u"80"_s, 300);
        t.record(u"merlk"_s, {{u"egyebk"_s, 2}});
        // Opens at 100 and has a credit turnover of 300 with the opening included. The bound
        // amount is therefore 300 - 0 = 300, not 400.
        t.account(u"4211"_s, u"GARANCIÁLIS CÉLTARTALÉK"_s, 0, 100, 0, 300);
    };
    // Takes the one account 4211 as a range whose two ends are equal; the list then has a single
    // bound amount, and its total equals that amount.
    const auto liabilitiesArrange = [](GridScreens&, QWidget* s) {
        GridScreens::takeRange(s, u"4211"_s, u"4211"_s, u"fel"_s);
    };
    // Both replies check the total together with the row: 210 and 210 after "Igen", 300 and 300
    // after "Nem". A refused edit that restored the row but left the total at 210 would fail.
    for (const char* reply : {"Igen", "Nem"})
        out.push_back(GridCase{
            .name = reply[0] == 'I' ? "BoundLiabilityIgen" : "BoundLiabilityNem",
            .seed = liabilitiesSeed,
            .open = opener<balance::k06merl3>(),
            .page = 1,
            .arrange = liabilitiesArrange,
            .grid = u"grid_kotel"_s,
            .field = u"kotossz"_s,
            .typed = u"210"_s,
            .tables = {u"kotel"_s, u"athoz"_s},
            .expect = reply[0] == 'I' ? QStringList{u"kotossz=210"_s, u"total_kotel_kotossz=210"_s}
                                      : QStringList{u"kotossz=300"_s, u"total_kotel_kotossz=300"_s},
            .chapter = u"33"_s,
            .otherBox = u"tfel"_s,
            .answer = QString::fromLatin1(reply),
        });

    // Balance-sheet notes, screen 3, page 2: a list whose total is stored with the answers.
    out.push_back(GridCase{
        .name = "ShortTermLoans",
        .seed =
            [](GridScreens& t) {
                t.line(u"71"_s, 500);
                // The stored total kolcs starts at 40 although the rows below add up to 50. Adding
                // the change of 25 to it would give 65, so the expected 75 can come only from
                // summing the rows again. As kolcs lives in merlk, that table is listed next to
                // the list's own.
                t.record(u"merlk"_s, {{u"kh"_s, 1}, {u"kolcs"_s, 40}});
                // With two rows the expectation also fixes where the typing goes: 65 in the first
                // row gives 65 + 10 = 75, while in the second it would give 40 + 65 = 105. No row
                // key is set, so the first row is the one edited.
                t.listRows(u"kolcsr"_s, {{{u"nev"_s, u"Tagi kölcsön"_s}, {u"osszeg"_s, 40}},
                                         {{u"nev"_s, u"Bankkölcsön"_s}, {u"osszeg"_s, 10}}});
            },
        .open = opener<balance::k06merl3>(),
        .page = 2,
        .grid = u"grid_kolcsr"_s,
        .field = u"osszeg"_s,
        .typed = u"65"_s,
        .tables = {u"kolcsr"_s, u"merlk"_s},
        .expect = {u"kolcs=75"_s, u"total_kolcsr=75"_s},
        .chapter = u"33"_s,
        .otherBox = u"kh"_s,
    });

    // Balance-sheet notes, screen 3, page 12: a receivable's accumulated impairment.
    out.push_back(GridCase{
        .name = "ReceivableImpairment",
        .seed =
            [](GridScreens& t) {
                t.line(u"34"_s, 100);
                t.record(u"merlk"_s, {{u"kov"_s, 2}});
                // The accumulated impairment is the opening plus the increase less the decrease:
                // 10 + 5 - 3 = 12. With 8 typed into ossz3 it becomes 10 + 8 - 3 = 15, and sz5
                // equals it because there is one row. The receivable itself, ossz1, takes no part
                // in the sum.
                t.listRows(u"kovet"_s, {{{u"nev"_s, u"Vevők"_s},
                                         {u"ossz1"_s, 100},
                                         {u"ossz2"_s, 10},
                                         {u"ossz3"_s, 5},
                                         {u"ossz4"_s, 3},
                                         {u"ossz5"_s, 12}}});
            },
        .open = opener<balance::k06merl3>(),
        .page = 12,
        .grid = u"grid_kovet"_s,
        .field = u"ossz3"_s,
        .typed = u"8"_s,
        .tables = {u"kovet"_s},
        .expect = {u"ossz5=15"_s, u"sz5=15"_s},
        .chapter = u"33"_s,
        .otherBox = u"kov"_s,
    });

    // Balance-sheet notes, screen 4, page 1: the capital's closing.
    out.push_back(GridCase{
        .name = "CapitalMovements",
        .seed =
            [](GridScreens& t) {
                t.record(u"merlk"_s, {{u"jt"_s, 2}});
                // No movement is seeded, so opening and closing are both 500. The 100 typed into
                // no must raise the closing to 600; the expectation names no total beside the row.
                t.listRows(u"anyajt"_s,
                           {{{u"nev"_s, u"Anyavállalat"_s}, {u"nyit"_s, 500}, {u"zar"_s, 500}}});
            },
        .open = opener<balance::k07merl4>(),
        .page = 1,
        .grid = u"grid_anyajt"_s,
        .field = u"no"_s,
        .typed = u"100"_s,
        .tables = {u"anyajt"_s},
        .expect = {u"zar=600"_s},
        .chapter = u"34"_s,
        .otherBox = u"jt"_s,
    });

    // Balance-sheet notes, screen 4, page 3: a keyed list's total.
    out.push_back(GridCase{
        .name = "TiedUpReserve",
        .seed =
            [](GridScreens& t) {
                // The typed amount is the same 250, so the edit brings the list from 100 up to its
                // balance-sheet line exactly, without passing it.
                t.line(u"59"_s, 250);
                t.record(u"merlk"_s, {{u"lekott"_s, 2}});
                // One keyed row of 100. After the edit the row and the total vcel must both read
                // 250; 350 would mean that the typed amount was added to the old one.
                t.listRows(u"lekot"_s, {{{u"tkod"_s, u"73001"_s},
                                         {u"nev"_s, u"Fejlesztési tartalék"_s},
                                         {u"osszeg"_s, 100}}});
            },
        .open = opener<balance::k07merl4>(),
        .page = 3,
        .grid = u"grid_lekot"_s,
        .field = u"osszeg"_s,
        .typed = u"250"_s,
        .tables = {u"lekot"_s},
        .expect = {u"osszeg=250"_s, u"vcel=250"_s},
        .chapter = u"34"_s,
        .otherBox = u"lekott"_s,
    });

    // Income notes, screen 1: the list totals of pages 2, 6 and 7.
    out.push_back(GridCase{
        .name = "ExportRegions",
        .seed =
            [](GridScreens& t) {
                // The income chapters keep their answers in eredmk, where the balance-sheet
                // chapters use merlk. A seed written to the wrong record would leave the page's
                // question unanswered.
                t.record(u"eredmk"_s, {{u"exp"_s, 2}});
                // osszert totals bevet alone: 300 is expected, and 350 would mean that import had
                // been mixed in.
                t.listRows(u"export"_s,
                           {{{u"terulet"_s, u"EU"_s}, {u"bevet"_s, 100}, {u"import"_s, 50}}});
            },
        .open = opener<income::k08ered1>(),
        .page = 2,
        .grid = u"export"_s,
        .field = u"bevet"_s,
        .typed = u"300"_s,
        .tables = {u"export"_s},
        .expect = {u"bevet=300"_s, u"osszert=300"_s},
        .chapter = u"41"_s,
        .otherBox = u"exp"_s,
    });
    out.push_back(GridCase{
        .name = "ExportSubsidies",
        .seed =
            [](GridScreens& t) {
                t.record(u"eredmk"_s, {{u"exporttam"_s, 2}});
                // A plain list with one amount column and one row, so oossz has to equal the typed
                // 150.
                t.listRows(u"exptam"_s, {{{u"fajta"_s, u"Piacra jutási"_s}, {u"osszeg"_s, 100}}});
            },
        .open = opener<income::k08ered1>(),
        .page = 6,
        .grid = u"exptam"_s,
        .field = u"osszeg"_s,
        .typed = u"150"_s,
        .tables = {u"exptam"_s},
        .expect = {u"osszeg=150"_s, u"oossz=150"_s},
        .chapter = u"41"_s,
        .otherBox = u"exporttam"_s,
    });
    out.push_back(GridCase{
        .name = "SupportProgrammes",
        .seed =
            [](GridScreens& t) {
                t.record(u"eredmk"_s, {{u"allpenz"_s, 2}});
                // Two amount columns are filled so that their totals can be told apart: otka must
                // be 30, the tk column, and not 40, which is eny and tk together.
                t.listRows(u"penztam"_s, {{{u"tkod"_s, u"85001"_s},
                                           {u"nev"_s, u"Fejlesztési program"_s},
                                           {u"eny"_s, 10},
                                           {u"tk"_s, 20}}});
            },
        .open = opener<income::k08ered1>(),
        .page = 7,
        .grid = u"penztam"_s,
        .field = u"tk"_s,
        .typed = u"30"_s,
        .tables = {u"penztam"_s},
        .expect = {u"tk=30"_s, u"otka=30"_s},
        .chapter = u"41"_s,
        .otherBox = u"allpenz"_s,
    });

    // Income notes, screen 2: the list totals of pages 3 and 7.
    out.push_back(GridCase{
        .name = "CivilGrants",
        .seed =
            [](GridScreens& t) {
                t.record(u"eredmk"_s, {{u"civilj"_s, 2}});
                // ocivil is not the plain sum of the amounts: with 2500 in the only row it is
                // expected to show 2. Anyone changing the typed amount has to work out this figure
                // separately from the row's own.
                t.listRows(u"civilsz"_s, {{{u"tkod"_s, u"98001"_s},
                                           {u"nev"_s, u"Sportegyesület"_s},
                                           {u"osszeg"_s, 1000}}});
            },
        .open = opener<income::k09ered2>(),
        .page = 3,
        .grid = u"civilsz"_s,
        .field = u"osszeg"_s,
        .typed = u"2500"_s,
        .tables = {u"civilsz"_s},
        .expect = {u"osszeg=2500"_s, u"ocivil=2"_s},
        .chapter = u"42"_s,
        .otherBox = u"civilj"_s,
    });
    out.push_back(GridCase{
        .name = "TaxBaseItems",
        .seed =
            [](GridScreens& t) {
                t.record(u"eredmk"_s, {{u"tamodl"_s, 2}});
                // Only nov is filled, so the total otanov has one contribution and must change
                // from 10 to the typed 40.
                t.listRows(u"tamod"_s, {{{u"nev"_s, u"Bírság"_s}, {u"nov"_s, 10}}});
            },
        .open = opener<income::k09ered2>(),
        .page = 7,
        .grid = u"tamod"_s,
        .field = u"nov"_s,
        .typed = u"40"_s,
        .tables = {u"tamod"_s},
        .expect = {u"nov=40"_s, u"otanov=40"_s},
        .chapter = u"42"_s,
        .otherBox = u"tamodl"_s,
    });

    // General part, screen 1, page 7: the fee table's total.
    out.push_back(GridCase{
        .name = "AuditorFees",
        .seed =
            [](GridScreens& t) {
                // Two answers are seeded here, and their value is 1, where most of the
                // neighbouring cases store a single 2.
                t.record(u"bemutat"_s, {{u"kedij2"_s, 1}, {u"kedij"_s, 1}});
                // One fee row, so the total under the table must move with it from 100 to 250.
                t.listRows(u"konyvdij"_s, {{{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 100}}});
            },
        .open = opener<general::k01alt1>(),
        .page = 7,
        .grid = u"konyvdij"_s,
        .field = u"dij"_s,
        .typed = u"250"_s,
        .tables = {u"konyvdij"_s},
        .expect = {u"dij=250"_s, u"konyvdij_osszesen=250"_s},
        .chapter = u"11"_s,
        .otherBox = u"penznem"_s,
    });

    // The informative screen: page 12's contributions total, page 1's two linked grids.
    out.push_back(GridCase{
        .name = "StaffContributions",
        .seed =
            [](GridScreens& t) {
                t.record(u"tajek"_s, {{u"letszam"_s, 2}});
                // This row belongs to berlet, the other grid of the same page. The typing goes
                // into berlet2, for which the case seeds nothing, so both the 500 and its total
                // come from the edit itself.
                t.listRows(u"berlet"_s, {{{u"tkod"_s, u"37001"_s},
                                          {u"megn"_s, u"Átlagos statisztikai állományi létszám"_s},
                                          {u"fizikai"_s, 3}}});
            },
        .open = opener<general::k03taj>(),
        .page = 12,
        .grid = u"berlet2"_s,
        .field = u"osszeg"_s,
        .typed = u"500"_s,
        .tables = {u"berlet2"_s},
        .expect = {u"osszeg=500"_s, u"berjossz=500"_s},
        .chapter = u"21"_s,
        .otherBox = u"letszam"_s,
    });
    out.push_back(GridCase{
        .name = "Subsidiaries",
        .seed =
            [](GridScreens& t) {
                t.record(u"tajek"_s, {{u"leany"_s, 2}});
                // Two grids, leanyv_nevek and leanyv_adatok, show this one table. The new name is
                // typed in the first and must also appear in row 0 of the second, so a grid that
                // kept the old text "Alfa Kft" would be caught. The edited field is text, which
                // leaves no total to check.
                t.listRows(u"leanyv"_s, {{{u"nev"_s, u"Alfa Kft"_s}, {u"szek"_s, u"Budapest"_s}}});
            },
        .open = opener<general::k03taj>(),
        .page = 1,
        .grid = u"leanyv_nevek"_s,
        .field = u"nev"_s,
        .typed = u"Beta Kft"_s,
        .tables = {u"leanyv"_s},
        .expect = {u"nev=Beta Kft"_s, u"leanyv_adatok[0] Beta Kft"_s},
        .chapter = u"21"_s,
        .otherBox = u"leany"_s,
    });

    // The minutes: the attendees' total.
    out.push_back(GridCase{
        .name = "MinutesAttendees",
        .seed =
            [](GridScreens& t) {
                // The first row is the one edited: 40 + 20 = 60 is expected in vossz. Typing into
                // the second row would give 60 + 40 = 100 instead.
                t.listRows(u"kepvis2"_s, {{{u"nev"_s, u"Kiss Anna"_s}, {u"szarany"_s, 60}},
                                          {{u"nev"_s, u"Nagy Béla"_s}, {u"szarany"_s, 20}}});
            },
        .open = opener<chapters::documents::k19jegyz>(),
        .page = 1,
        .grid = u"kepvis2"_s,
        .field = u"szarany"_s,
        .typed = u"40"_s,
        .tables = {u"kepvis2"_s},
        .expect = {u"szarany=40"_s, u"vossz=60"_s},
        .chapter = u"91"_s,
        .otherBox = u"sz1"_s,
    });

    // The statements: their sum rows follow an amount (Esc leaves storing it).
    const struct
    {
        const char* name;
        // Starts the statement's own window and hands it back as a plain QWidget, so that both
        // statements fit one type although their run functions belong to different classes.
        std::function<QWidget*()> open;
        QString table;
        // Names the row as "field=value", so the amount goes to the row with that code wherever it
        // stands in the statement.
        QString row;
        QString typed;
        // The name differs between the two windows, Kilep1 and Kilep2, so it is kept with the
        // statement instead of being fixed in the loop.
        QString exit;
    } statements[] = {
        {"BalanceSheet", [] { return static_cast<QWidget*>(activated(kmerleg::run())); },
         u"merlega"_s, u"mkod=005"_s, u"1234"_s, u"Kilep1"_s},
        {"IncomeStatement", [] { return static_cast<QWidget*>(activated(keredmk::run())); },
         u"eredmko"_s, u"ekod=01"_s, u"750"_s, u"Kilep2"_s},
    };
    // The seed does nothing, so the row named by the key has to be in the opened year's statement
    // already. There is no page or chapter, because these are windows and not pages of a chapter
    // screen; like the other window cases they set kWindowWays together with an exit. The expected
    // text is built from the typed one, so the two cannot drift apart.
    for (const auto& st : statements)
        out.push_back(GridCase{
            .name = st.name,
            .seed = [](GridScreens&) {},
            .open = st.open,
            .grid = st.table,
            .rowKey = st.row,
            .field = u"targyev"_s,
            .typed = st.typed,
            .tables = {st.table},
            .expect = {u"targyev="_s + st.typed},
            .otherBox = u"nydat"_s,
            .ways = kWindowWays,
            .exit = st.exit,
            .wholeGrid = true,
        });

    // The invoice lists: the totals under the list and the row's balance.
    const auto invoice = [](const QString& table) {
        // The table name is captured by value. It arrives as a reference into an array local to
        // makeCases, and the returned function is called after that array is gone.
        return [table](GridScreens& t) {
            // One invoice of 100 with 40 paid, issued in December 2023 and due in January 2024.
            // Having one row makes the totals under the list equal to that row's own amounts.
            t.listRows(table, {{{u"vsznev"_s, u"Alfa Kft"_s},
                                {u"szamla"_s, u"A-1"_s},
                                {u"kibdat"_s, QDate(2023, 12, 1)},
                                {u"teljdat"_s, QDate(2023, 12, 1)},
                                {u"esedat"_s, QDate(2024, 1, 15)},
                                {u"vegossz"_s, 100},
                                {u"fizossz"_s, 40}}});
        };
    };
    const struct
    {
        const char* name;
        // Selects which list the window opens. It has to match the table beside it, since that is
        // where the invoice is seeded: customers go with vevbel, suppliers with szallbel.
        ledger::InvoiceSide side;
        QString table;
        // The two sides edit different amounts, and each has its own total: vegossz is followed by
        // vbrut, fizossz by vtelj. Between them the two cases cover both totals. The 90 typed as
        // paid stays below the invoice's 100.
        QString field;
        QString typed;
        QStringList expect;
    } domestic[] = {
        {"CustomerInvoices",
         ledger::InvoiceSide::Customers,
         u"vevbel"_s,
         u"vegossz"_s,
         u"250"_s,
         {u"vegossz=250"_s, u"vbrut=250"_s}},
        {"SupplierInvoices",
         ledger::InvoiceSide::Suppliers,
         u"szallbel"_s,
         u"fizossz"_s,
         u"90"_s,
         {u"fizossz=90"_s, u"vtelj=90"_s}},
    };
    // The side is copied into the open function by its own capture; capturing d by reference would
    // leave it pointing at an array that ends with makeCases.
    for (const auto& d : domestic)
        out.push_back(GridCase{
            .name = d.name,
            .seed = invoice(d.table),
            .open = [side =
                         d.side] { return static_cast<QWidget*>(activated(atvevbel::run(side))); },
            .grid = u"grid"_s,
            .field = d.field,
            .typed = d.typed,
            .tables = {d.table},
            .expect = d.expect,
            .otherBox = u"merldat"_s,
            .ways = kWindowWays,
            .exit = u"kilep"_s,
        });
    out.push_back(GridCase{
        .name = "ForeignInvoices",
        .seed =
            [](GridScreens& t) {
                // vegossz is 1 while vegoft is 400, far enough apart to show which one is
                // totalled. After 390 is typed into vegoft, vbrut must be 390, so it follows
                // vegoft and not vegossz.
                t.listRows(u"vevkul"_s, {{{u"vsznev"_s, u"Beta GmbH"_s},
                                          {u"szamla"_s, u"K-1"_s},
                                          {u"irany"_s, u"E"_s},
                                          {u"kibdat"_s, QDate(2023, 12, 1)},
                                          {u"teljdat"_s, QDate(2023, 12, 1)},
                                          {u"esedat"_s, QDate(2024, 1, 15)},
                                          {u"penznem"_s, u"EUR"_s},
                                          {u"vegossz"_s, 1},
                                          {u"vegoft"_s, 400},
                                          {u"fizft"_s, 100}}});
            },
        .open = [] { return static_cast<QWidget*>(activated(atvevkul::run())); },
        .grid = u"grid"_s,
        .field = u"vegoft"_s,
        .typed = u"390"_s,
        .tables = {u"vevkul"_s},
        .expect = {u"vegoft=390"_s, u"vbrut=390"_s},
        .otherBox = u"merldat"_s,
        .ways = kWindowWays,
        .exit = u"kilep"_s,
    });

    // The ledger account table: an account typed in a new row becomes postable.
    out.push_back(GridCase{
        .name = "AccountTable",
        .seed = [](GridScreens& t) { t.listRows(u"foksz"_s, {}); },
        .open = [] { return static_cast<QWidget*>(activated(fokszkep::run())); },
        .arrange =
            [](GridScreens& t, QWidget* s) {
                // The answer is handed over before the click. A question raised while the click is
                // being handled has to be answered before mouseClick returns, so a reply given
                // afterwards could come too late.
                t.reply(Qt::Key_I);
                QTest::mouseClick(GridScreens::button(s, u"kezi"_s), Qt::LeftButton);
                // Lets the events the click has posted run before the grid is used, so the typing
                // meets the window in its settled state.
                QCoreApplication::processEvents();
            },
        .grid = u"grid"_s,
        .field = u"fokszam"_s,
        .typed = u"381"_s,
        .tables = {u"foksz"_s},
        .expect = {u"fokszam=381"_s, u"konyvel=1"_s},
        .otherBox = u"nyn"_s,
        .ways = kWindowWays,
        .exit = u"kilep"_s,
    });

    // Grids only the key tests drive: no way of leaving a cell is compared on them.
    out.push_back(GridCase{
        .name = "StaffNumbers",
        .seed =
            [](GridScreens& t) {
                // The same answer and row as in the contributions case, but here the grid is
                // berlet itself. The empty ways is written out where the chapter cases above leave
                // the member to its default, and typed and expect are absent because no result is
                // compared.
                t.record(u"tajek"_s, {{u"letszam"_s, 2}});
                t.listRows(u"berlet"_s, {{{u"tkod"_s, u"37001"_s},
                                          {u"megn"_s, u"Átlagos statisztikai állományi létszám"_s},
                                          {u"fizikai"_s, 3}}});
            },
        .open = opener<general::k03taj>(),
        .page = 12,
        .grid = u"berlet"_s,
        .field = u"fizikai"_s,
        .tables = {u"berlet"_s},
        .ways = {},
    });
    out.push_back(GridCase{
        .name = "GeneralMembers",
        .seed =
            [](GridScreens& t) {
                // Three answers are seeded together: tag 2, aranykell 1 and kepvis 1. They are the
                // values with which paging on from page 3 of this screen reaches the members on
                // page 4.
                t.record(u"bemutat"_s, {{u"tag"_s, 2}, {u"aranykell"_s, 1}, {u"kepvis"_s, 1}});
                // Two complete rows whose shares add up to 60 + 40 = 100, so there is a second row
                // and a filled neighbouring cell to move to.
                t.listRows(
                    u"tagok"_s,
                    {{{u"nev"_s, u"Kovács Anna"_s}, {u"hol"_s, u"Budapest"_s}, {u"arany"_s, 60}},
                     {{u"nev"_s, u"Nagy Béla"_s}, {u"hol"_s, u"Pécs"_s}, {u"arany"_s, 40}}});
            },
        .open = opener<general::k01alt1>(),
        .page = 4,
        .grid = u"tagok"_s,
        .field = u"arany"_s,
        .tables = {u"tagok"_s},
        .ways = {},
    });
    out.push_back(GridCase{
        .name = "SubsidiaryFigures",
        .seed =
            [](GridScreens& t) {
                t.record(u"tajek"_s, {{u"leany"_s, 2}});
                // This is the second of the two grids over leanyv, the one with the figures. The
                // rows are seeded through the shared table, so the names grid on the same page has
                // them as well.
                t.listRows(u"leanyv"_s, {{{u"nev"_s, u"Alfa Kft"_s}, {u"stoke"_s, 100}},
                                         {{u"nev"_s, u"Beta Kft"_s}, {u"stoke"_s, 200}}});
            },
        .open = opener<general::k03taj>(),
        .page = 1,
        .grid = u"leanyv_adatok"_s,
        .field = u"stoke"_s,
        .tables = {u"leanyv"_s},
        .ways = {},
    });
    out.push_back(GridCase{
        .name = "Provisions",
        .seed =
            [](GridScreens& t) {
                // Equal to the sum of the two provisions below, 100 + 50 = 150, so the list agrees
                // with its balance-sheet line as seeded.
                t.line(u"62"_s, 150);
                t.record(u"merlk"_s, {{u"celtart"_s, 2}});
                t.listRows(
                    u"celtart"_s,
                    {{{u"tkod"_s, u"56001"_s}, {u"jogcim"_s, u"Garancia"_s}, {u"osszeg"_s, 100}},
                     {{u"tkod"_s, u"56002"_s}, {u"jogcim"_s, u"Per"_s}, {u"osszeg"_s, 50}}});
            },
        .open = opener<balance::k05merl2>(),
        .page = 7,
        .grid = u"celtart"_s,
        .field = u"osszeg"_s,
        .tables = {u"celtart"_s},
        .ways = {},
    });
    out.push_back(GridCase{
        .name = "LongTermLiabilities",
        .seed =
            [](GridScreens& t) {
                // Again the sum of the seeded rows, 300 + 200 = 500; change the line and the rows
                // together.
                t.line(u"71"_s, 500);
                // The answer 2 to futido opens the further fields of this page; reszlet is a
                // second answer, seeded along with it.
                t.record(u"merlk"_s, {{u"futido"_s, 2}, {u"reszlet"_s, 2}});
                t.listRows(u"futkot"_s, {{{u"nev"_s, u"Hitel"_s}, {u"osszeg"_s, 300}},
                                         {{u"nev"_s, u"Kölcsön"_s}, {u"osszeg"_s, 200}}});
            },
        .open = opener<balance::k06merl3>(),
        .page = 4,
        .grid = u"futkot"_s,
        .field = u"osszeg"_s,
        .tables = {u"futkot"_s},
        .ways = {},
    });

    return out;
}

} // namespace

// Returns the one shared list. It is built on the first call and not changed afterwards, so
// references to its cases stay valid and may be held by tests. The cases are shared too: a test
// that needs a variation has to work on its own copy.
const std::vector<GridCase>& gridCases()
{
    static const std::vector<GridCase> all = makeCases();
    return all;
}

// Searches from the front and returns the first case with that name, so a duplicate further down
// would be unreachable through this function. The result is a reference into the shared list, not
// a copy.
const GridCase& gridCase(const std::string& name)
{
    const auto it = std::find_if(gridCases().cbegin(), gridCases().cend(),
                                 [&](const GridCase& c) { return c.name == name; });
    // EXPECT_NE records the failure with the name looked for but does not stop the test, so the
    // function still has to return something usable.
    EXPECT_NE(it, gridCases().cend()) << name;
    // For an unknown name the first case is returned, since dereferencing the end iterator would
    // be undefined. The test goes on with that other case and is already marked as failed. This
    // relies on the list having at least one case.
    return it != gridCases().cend() ? *it : gridCases().front();
}

} // namespace grids
