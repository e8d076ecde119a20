#include "chapters/balance/k04merl1.h"

#include "chapters/balance/k04merl1core.h"
#include "chapters/balance/k04merl1pages.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace balance {

namespace {

const char* const kDepreciationTables[] = {"befmozgl", "befmozlt", "degi",   "degt", "telji",
                                           "teljt",    "tervfi",   "tervft", "egyi", "egyt"};

std::vector<chapters::ScreenTables::Use> tables()
{
    std::vector<chapters::ScreenTables::Use> t = {
        {u"befmozg"_s, OpenMode::Exclusive, u"mod"_s},
        {u"befmozgk"_s, OpenMode::Exclusive, u"mod"_s},
    };
    for (const char* name : kDepreciationTables)
        t.emplace_back(QString::fromLatin1(name), OpenMode::Shared, u"mod"_s);
    for (const char* name : {"imo", "teo", "ertekp", "erth"})
        t.emplace_back(QString::fromLatin1(name), OpenMode::Exclusive);
    t.emplace_back(u"heszkoz"_s, OpenMode::Exclusive, u"tkod"_s);
    t.emplace_back(u"merlk"_s, OpenMode::Shared);
    t.emplace_back(u"bemutat"_s, OpenMode::Shared);
    // The rule tables are the ledger pieces' own; the accounts are read for the picker.
    t.emplace_back(u"foksz"_s, OpenMode::Shared, u"fszam"_s);
    return t;
}

} // namespace

k04merl1Logic::k04merl1Logic() : ScreenLogic(tables(), chapters::ScreenTables::Statements) {}

void k04merl1Logic::rebuildSummaries()
{
    rebuildSummary(areas(), Summary::Intangible);
    rebuildSummary(areas(), Summary::Tangible);
}

void k04merl1Logic::showAllLetters()
{
    for (const char* name : {"befmozg", "befmozgk"}) {
        tbl::WorkArea& a = area(QString::fromLatin1(name));
        a.clearFilter();
        a.goTop();
    }
}

void k04merl1Logic::cleanUp()
{
    showAllLetters();
    // Every letter of the schedules loses its rows without a name, with their rules.
    for (const QChar letter : u"ITBVOQPRLMDEJKFGYZ"_s) {
        Schedule nameOnly = schedule(letter);
        nameOnly.fullTest = false;
        removeBlankRows(m_db, area(nameOnly.table), nameOnly);
    }
    showAllLetters();
    closeList(m_db, area(u"heszkoz"_s), subordinated());
    packHeld({u"befmozg"_s, u"befmozgk"_s, u"heszkoz"_s, u"erth"_s, u"ertekp"_s});
}

ChapterDef k04merl1::definition()
{
    ChapterDef d = screenDef(u"k04merl1"_s, u"Mérleghez kapcsolódó kiegészítések  -  1. képernyő"_s,
                             u"401"_s, {u"31"_s}, {u"merlk"_s}, u"k05merl2"_s);
    d.pageNames = {u"lp1"_s,   u"lp2"_s,    u"lp3"_s,    u"page4"_s,  u"page5"_s,
                   u"page6"_s, u"page7"_s,  u"page10"_s, u"page15"_s, u"page16"_s,
                   u"page8"_s, u"page11"_s, u"page12"_s, u"page13"_s, u"page14"_s};
    d.annualOnly = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    d.doneCaption = u"%1.o K"_s;
    return d;
}

void k04merl1::buildPages()
{
    add(new GrossPage(*this, 1));
    add(new GrossPage(*this, 2));
    for (const DepreciationPage::Member& m : DepreciationPage::members())
        add(new DepreciationPage(*this, m));
    addLaterPages(*this, [this](chapters::PageSteps* page) { add(page); });
}

void k04merl1::saving()
{
    // The page in front is left and the answers stored; then the chapter text reads every
    // letter of the shared schedules and both summaries as they are now.
    Chapter::saving();
    logic().showAllLetters();
    logic().rebuildSummaries();
}

} // namespace balance
