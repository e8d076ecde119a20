#include "chapters/general/k03taj.h"

#include "chapters/frame/recordfields.h"
#include "chapters/general/k03tajpages.h"
#include "platform/forms/buttons.h"
#include "printing/chapters.h"
#include "shell/state.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace general {

k03tajPage::k03tajPage(k03taj& screen, int number)
    : chapters::PageSteps(&screen, screen.content(number), number), m_screen(screen)
{
}

chapters::RecordFields& k03tajPage::fields() const
{
    return m_screen.fields();
}

k03tajLogic& k03tajPage::logic() const
{
    return m_screen.logic();
}

ChapterDef k03taj::definition()
{
    ChapterDef d;
    d.pageCount = 14;
    d.firstPage = u"301"_s;
    d.chapterRow = u"300"_s;
    // Chapter 41 prints the staff numbers and wage costs of page 12.
    d.texts = {u"21"_s, u"41"_s};
    d.nextScreen = u"k04merl1"_s;
    d.annualOnly = {1, 2, 3, 4, 5, 6, 7, 9};
    return d;
}

namespace {

/// The declared screen with only the print codes that have a text program: a chapter whose
/// program does not exist yet is not rebuilt, and its closing says nothing of it.
ChapterDef withRegisteredTexts(ChapterDef d)
{
    QStringList texts;
    for (const QString& code : std::as_const(d.texts))
        if (printing::chapterProgram(code))
            texts << code;
    d.texts = texts;
    return d;
}

} // namespace

k03taj::k03taj(QWidget* parent) : lapform(withRegisteredTexts(definition()), parent)
{
    setObjectName(u"k03taj"_s);
    setWindowTitle(u"Tájékoztató adatok"_s);
    const QStringList pageNames{u"lp1"_s,    u"Page10"_s, u"lp2"_s,    u"Page11"_s, u"lp3"_s,
                                u"Page12"_s, u"Page13"_s, u"Page14"_s, u"page4"_s,  u"page5"_s,
                                u"page6"_s,  u"page7"_s,  u"Page8"_s,  u"Page15"_s};
    for (int n = 1; n <= pageCount(); ++n)
        page(n)->setObjectName(pageNames.at(n - 1));
}

k03taj::~k03taj() = default;

k03taj* k03taj::run()
{
    return static_cast<k03taj*>(lapform::present(new k03taj(state().foablak.data())));
}

k03tajPage* k03taj::pageObject(int n) const
{
    return m_pages ? static_cast<k03tajPage*>(m_pages->steps(n)) : nullptr;
}

bool k03taj::opening()
{
    if (!m_logic.open())
        return false;
    m_fields = new chapters::RecordFields(m_logic.area(u"tajek"_s), this);
    m_loans = new chapters::RecordFields(m_logic.area(u"elkolcs"_s), this);
    buildPages();
    return true;
}

QWidget* k03taj::content(int n) const
{
    return m_pages ? m_pages->content(n) : nullptr;
}

void k03taj::buildPages()
{
    m_pages = std::make_unique<chapters::ScreenPages>(*this);
    buildListPages(*this, *m_pages);
    const auto add = [this](k03tajPage* p) { m_pages->add(p); };
    add(new k03tajOfficersPage(*this));
    add(new k03tajLoansPage(*this));
    add(new k03tajMemoPage(
        *this, 11, u"elkgar"_s,
        {u"Közölje a tábázatban szereplő előlegekhez, kölcsönökhöz kapcsolódó, a nevükben "
         "vállalt garanciákat, csoportonként összevontan, a lényeges egyéb feltételeket, és a "
         "visszafizetés garanciáit!"_s},
        u"89.§ (4) b)"_s, false));
    add(new k03tajStaffPage(*this));
    add(new k03tajMemoPage(*this, 13, u"sajtev"_s,
                           {u"Ha a társaság sajátos tevékenységet végez, mutassa be az azzal "
                            "kapcsolatos - más jogszabályban előírt - információkat:"_s},
                           u"88.§ (1) "_s, true));
    add(new k03tajMemoPage(
        *this, 14, u"rendel"_s,
        {u"NEM SZABÁLYZOTT KIEGÉSZÍTÉSEK"_s, u"(pl. rendelésállomány alakulása)"_s}, QString(),
        true));
    refreshPages();
}

void k03taj::refreshPages()
{
    m_fields->load();
    m_loans->load();
    m_pages->refresh();
}

void k03taj::atlep()
{
    if (!m_pages || !m_pages->focusFirstInput(aktlap()))
        lapform::atlep();
}

void k03taj::pageActivated(int n)
{
    if (!m_pages)
        return;
    m_pages->activated(n);
}

void k03taj::saving()
{
    if (m_fields) {
        m_fields->flush();
        m_loans->flush();
    }
    // A cell still being edited is stored, and the page in front is left.
    if (m_pages)
        m_pages->closing();
}

void k03taj::closing()
{
    if (m_pages)
        m_logic.cleanUp();
    lapform::closing();
    // The pages' grids and boxes hold the tables that now close: they go first.
    m_pages.reset();
    delete m_fields;
    m_fields = nullptr;
    delete m_loans;
    m_loans = nullptr;
    m_logic.close();
}

} // namespace general
