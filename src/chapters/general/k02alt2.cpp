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
const QString kNotNeeded = u"Nem kell!"_s;
}

k02alt2Page::k02alt2Page(k02alt2& screen, int number)
    : chapters::PageSteps(&screen, screen.pages().content(number), number), m_screen(screen)
{
}

chapters::RecordFields& k02alt2Page::fields() const
{
    return m_screen.fields();
}

k02alt2Logic& k02alt2Page::logic() const
{
    return m_screen.logic();
}

ChapterDef k02alt2::definition()
{
    ChapterDef d;
    d.pageCount = 15;
    d.firstPage = u"201"_s;
    d.chapterRow = u"200"_s;
    d.texts.push_back(u"12"_s);
    d.nextScreen = u"k02alt3"_s;
    return d;
}

k02alt2::k02alt2(QWidget* parent) : lapform(definition(), parent)
{
    setObjectName(u"k02alt2"_s);
    setWindowTitle(u"Általános rész   2. képernyő"_s);
    const QStringList pageNames{u"lp1"_s,   u"lp2"_s,   u"lp3"_s,   u"Page4"_s,  u"Page11"_s,
                                u"Page5"_s, u"Page6"_s, u"Page7"_s, u"Page13"_s, u"Page8"_s,
                                u"Page9"_s, u"lp12"_s,  u"lp13"_s,  u"Page12"_s, u"Page14"_s};
    for (int n = 1; n <= pageCount(); ++n)
        page(n)->setObjectName(pageNames.at(n - 1));
}

k02alt2::~k02alt2() = default;

k02alt2* k02alt2::run()
{
    return static_cast<k02alt2*>(lapform::present(new k02alt2(state().foablak.data())));
}

k02alt2Page* k02alt2::pageObject(int n) const
{
    return m_pages ? static_cast<k02alt2Page*>(m_pages->steps(n)) : nullptr;
}

bool k02alt2::opening()
{
    if (!m_logic.open())
        return false;
    m_fields = new chapters::RecordFields(m_logic.area(u"bemutat"_s), this);
    buildPages();
    depreciationRule();
    valuationRule();
    // Repeated publication ended with 2012; its page stays for older years' data.
    if (retiredYear(state().pev))
        setPageEnabled(13, false, kNotNeeded);
    return true;
}

void k02alt2::buildPages()
{
    m_pages = std::make_unique<chapters::ScreenPages>(*this);
    using Text = k02alt2TextPage::Text;
    const bool retired = retiredYear(state().pev);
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
        m_pages->add(p);
    // The interpretation of a material error is asked no more after 2012.
    if (retired)
        static_cast<k02alt2TextPage*>(pageObject(12))->showText(1, false);
    m_fields->load();
    m_pages->refresh();
}

void k02alt2::depreciationRule()
{
    const AssetGroupRule rule = assetGroupRule(m_fields->number(u"ertcsterv"_s));
    if (rule.enabled) {
        setPageEnabled(2, true);
        pageObject(2)->refresh();
    } else {
        // The other method leaves the caption the page had.
        const bool saidNotNeeded = lp()->tabText(1) == kNotNeeded;
        setPageEnabled(2, false, rule.notNeeded || saidNotNeeded ? kNotNeeded : QString());
    }
}

void k02alt2::valuationRule()
{
    setPageEnabled(7, valuationChangesNeeded(m_fields->number(u"ertelj"_s)), kNotNeeded);
}

void k02alt2::init()
{
    lapform::init();
    // The flags were read after the rules: a done page shows so even where a rule disabled
    // it, until the rule is applied again.
    QTabBar* tabs = lp()->tabBar();
    for (int n = 1; n <= pageCount(); ++n) {
        if (!pageEnabled(n) && k(n)) {
            tabs->setTabText(n - 1, u"%1.o K"_s.arg(n));
            tabs->setTabTextColor(n - 1, navy());
        }
    }
}

void k02alt2::atlep()
{
    if (!m_pages || !m_pages->focusFirstInput(aktlap()))
        lapform::atlep();
}

void k02alt2::pageActivated(int n)
{
    if (!m_pages)
        return;
    m_pages->activated(n);
}

void k02alt2::saving()
{
    // However the screen closes, what is being typed is stored and the page in front is left
    // first, so that the text is built from what its leaving step keeps.
    if (m_pages)
        m_pages->closing();
    if (m_fields)
        m_fields->flush();
}

void k02alt2::closing()
{
    // The pages' grids and boxes hold the tables that now close: they go first.
    m_pages.reset();
    delete m_fields;
    m_fields = nullptr;
    // The lists lose their blank rows for good, then every table closes.
    m_logic.close();
    lapform::closing();
}

} // namespace general
