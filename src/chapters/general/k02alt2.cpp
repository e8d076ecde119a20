/*
 * Puts together the second screen and decides which of its pages can be opened. buildPages()
 * creates the pages, and rules() then enables or disables three of them: page 2 by `ertcsterv`,
 * page 7 by `ertelj` and page 13 by the business year. The pages must exist before the rules run,
 * because depreciationRule() refreshes the page 2 object. init() runs the common opening first and
 * then corrects the captions of disabled pages that are already done.
 */
#include "chapters/general/k02alt2.h"

#include "chapters/frame/recordfields.h"
#include "chapters/general/k02alt2pages.h"
#include "platform/forms/buttons.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"

#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace general {

namespace {
// Serves both as a caption and as the text depreciationRule() looks for on the tab, so both uses
// must share this constant.
const QString kNotNeeded = u"Nem kell!"_s;
}

ChapterDef k02alt2::definition()
{
    ChapterDef d = screenDef(u"k02alt2"_s, u"Általános rész   2. képernyő"_s, u"201"_s, {u"12"_s},
                             {u"bemutat"_s}, u"k02alt3"_s);
    // Fifteen names, as many as buildPages() creates. The numbers inside the names do not give the
    // position: `Page11` stands fifth and `Page5` sixth.
    d.pageNames = {u"lp1"_s,   u"lp2"_s,   u"lp3"_s,   u"Page4"_s,  u"Page11"_s,
                   u"Page5"_s, u"Page6"_s, u"Page7"_s, u"Page13"_s, u"Page8"_s,
                   u"Page9"_s, u"lp12"_s,  u"lp13"_s,  u"Page12"_s, u"Page14"_s};
    return d;
}

void k02alt2::rules()
{
    depreciationRule();
    valuationRule();
    // Repeated publication ended with 2012; its page stays for older years' data.
    if (retiredYear(state().pev))
        setPageEnabled(13, false, kNotNeeded);
}

void k02alt2::buildPages()
{
    using Text = k02alt2TextPage::Text;
    const bool retired = retiredYear(state().pev);
    // The place in this list is the page number that the rules use, and the number handed to each
    // text page must agree with it.
    const std::vector<k02alt2Page*> pages{
        new k02alt2Page1(*this),
        new k02alt2Page2(*this),
        new k02alt2TextPage(
            *this, 3,
            {Text{u"ertcsok", u"0006", nullptr, nullptr, u"53.§ (5)   3.§ (4)6."},
             Text{u"maradv", u"0016"},
             Text{u"tervfel", u"0008", nullptr, nullptr, u"88.§ (4)   80.§ (2)", false, true}}),
        new k02alt2TextPage(
            *this, 4,
            {Text{u"ertekel", u"0009", nullptr, nullptr, u"53.§   88.§ (4)", true, true}}),
        new k02alt2Page5(*this),
        new k02alt2Page6(*this),
        new k02alt2Page7(*this),
        new k02alt2Page8(*this),
        new k02alt2Page9(*this),
        new k02alt2Page10(*this),
        new k02alt2TextPage(*this, 11,
                            {Text{u"annyilv", u"0011", u"Analitikus nyilvántartások felsorolása:",
                                  u"", nullptr, true},
                             Text{u"aktpassz", u"0012", nullptr, u"", nullptr, false, true}}),
        new k02alt2TextPage(
            *this, 12,
            {Text{u"lenyhiba", u"0017", nullptr, nullptr, u"3.§ (3) 3.", false, true},
             Text{u"jelkul", u"0020", nullptr,
                  u"Módosítsa  a szöveget a kívánt tartalomra ( törölheti is) !  2013-tól "
                  u"megszűnt\nKilépés a szerkesztésből TAB -> billentyűvel!",
                  u"3.§ (3) 5.", true, true}}),
        new k02alt2TextPage(
            *this, 13, {Text{u"ismkoz", u"0019", nullptr, nullptr, u"154. § (5)", false, true}}),
        new k02alt2Page14(*this),
        new k02alt2Page15(*this),
    };
    for (k02alt2Page* p : pages)
        add(p);
    // The interpretation of a material error is asked no more after 2012.
    if (retired)
        static_cast<k02alt2TextPage*>(pageObject(12))->showText(1, false);
}

void k02alt2::depreciationRule()
{
    const AssetGroupRule rule = assetGroupRule(fields().number(u"ertcsterv"_s));
    if (rule.enabled) {
        setPageEnabled(2, true);
        // Answers 3 and 4 both enable the page but differ in columns, so it is refreshed even if
        // it was enabled already.
        pageObject(2)->refresh();
    } else {
        // The other method leaves the caption the page had.
        const bool saidNotNeeded = lp()->tabText(1) == kNotNeeded;
        setPageEnabled(2, false, rule.notNeeded || saidNotNeeded ? kNotNeeded : QString());
    }
}

void k02alt2::valuationRule()
{
    // Only answer 2 opens page 7; an unanswered 0 keeps it disabled.
    setPageEnabled(7, valuationChangesNeeded(fields().number(u"ertelj"_s)), kNotNeeded);
}

void k02alt2::init()
{
    ChapterScreen::init();
    // The flags were read after the rules: a done page shows so even where a rule disabled
    // it, until the rule is applied again.
    QTabBar* tabs = lp()->tabBar();
    for (int n = 1; n <= pageCount(); ++n) {
        if (!pageEnabled(n) && k(n)) {
            // Page 7, for example, gets "7.o K" on tab 6.
            tabs->setTabText(n - 1, u"%1.o K"_s.arg(n));
            tabs->setTabTextColor(n - 1, navy());
        }
    }
}

} // namespace general
