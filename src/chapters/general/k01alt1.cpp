#include "chapters/general/k01alt1.h"

#include "chapters/frame/listrows.h"
#include "chapters/frame/recordfields.h"
#include "chapters/frame/tabcaptions.h"
#include "chapters/general/k01alt1pages.h"
#include "platform/forms/buttons.h"
#include "platform/table/workarea.h"
#include "printing/screens.h"
#include "shell/routines.h"
#include "shell/state.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace general {

k01alt1Page::k01alt1Page(k01alt1& screen, int number)
    : chapters::PageSteps(&screen, screen.content(number), number), m_screen(screen)
{
}

chapters::RecordFields& k01alt1Page::fields() const
{
    return m_screen.fields();
}

k01alt1Logic& k01alt1Page::logic() const
{
    return m_screen.logic();
}

ChapterDef k01alt1::definition()
{
    ChapterDef d;
    d.pageCount = 15;
    d.firstPage = u"101"_s;
    d.chapterRow = u"100"_s;
    d.texts.push_back(u"11"_s);
    d.nextScreen = u"k02alt2"_s;
    return d;
}

k01alt1::k01alt1(QWidget* parent) : lapform(definition(), parent)
{
    setObjectName(u"k01alt1"_s);
    setWindowTitle(u"Általános rész   1. képernyő"_s);
    m_captions = std::make_unique<chapters::TabCaptions>(this, u"%1.o. K"_s);
    m_captions->setFirstCaption(10, u"10. oldal"_s);
    const QStringList pageNames{u"lp1"_s,    u"lp2"_s,    u"Page10"_s, u"Page11"_s, u"Page12"_s,
                                u"Page13"_s, u"Page14"_s, u"Page8"_s,  u"lp3"_s,    u"Page4"_s,
                                u"Page5"_s,  u"Page6"_s,  u"Page7"_s,  u"Page15"_s, u"Page16"_s};
    for (int n = 1; n <= pageCount(); ++n)
        page(n)->setObjectName(pageNames.at(n - 1));
    // Page 13 is kept for its text, but nothing of it is printed: it is never entered.
    setPageEnabled(13, false, u"Nem kell"_s);
}

k01alt1::~k01alt1() = default;

k01alt1* k01alt1::run()
{
    return static_cast<k01alt1*>(lapform::present(new k01alt1(state().foablak.data())));
}

k01alt1Page* k01alt1::pageObject(int n) const
{
    return m_pages ? static_cast<k01alt1Page*>(m_pages->steps(n)) : nullptr;
}

bool k01alt1::opening()
{
    if (!m_logic.open())
        return false;
    m_fields = new chapters::RecordFields(m_logic.area(u"bemutat"_s), this);
    buildPages();
    return true;
}

QWidget* k01alt1::content(int n) const
{
    return m_pages ? m_pages->content(n) : nullptr;
}

void k01alt1::buildPages()
{
    m_pages = std::make_unique<chapters::ScreenPages>(*this);
    const auto add = [this](k01alt1Page* p) { m_pages->add(p); };
    add(new k01alt1Page1(*this));
    add(new k01alt1Page2(*this));
    add(new k01alt1Page3(*this));
    add(new k01alt1Page4(*this));
    add(new k01alt1Page5(*this));
    add(new k01alt1Page6(*this));
    add(new k01alt1Page7(*this));
    add(new k01alt1Page8(*this));
    add(new k01alt1Page9(*this));
    add(new k01alt1Page10(*this));
    add(new k01alt1Page11(*this));
    add(new k01alt1Page12(*this));
    add(new k01alt1Page13(*this));
    add(new k01alt1Page14(*this, 14));
    add(new k01alt1Page14(*this, 15));
    refreshPages();
}

void k01alt1::refreshPages()
{
    m_fields->load();
    m_pages->refresh();
}

void k01alt1::init()
{
    lapform::init();
    // Page 13 counts as done from the opening on, and is stored so at the closing.
    setK(13, true);
}

void k01alt1::atlep()
{
    if (!m_pages || !m_pages->focusFirstInput(aktlap()))
        lapform::atlep();
}

void k01alt1::pageActivated(int n)
{
    if (!m_pages)
        return;
    m_pages->activated(n);
    m_captions->refresh(n);
}

void k01alt1::saving()
{
    if (m_fields)
        m_fields->flush();
    // A cell still being edited is stored, and the page in front is left.
    if (m_pages)
        m_pages->closing();
}

void k01alt1::closing()
{
    // Members without a name go for good.
    nyithiba([&] {
        if (session().isOpen(u"tagok"_s)) {
            tbl::WorkArea& tagok = session().area(u"tagok"_s);
            chapters::removeBlankRows(tagok, u"nev"_s);
            tagok.pack();
        }
    });
    lapform::closing();
    // The pages' grids and boxes hold the tables that now close: they go first, so that
    // nothing of them (a cell editor committing as it is destroyed) reaches a closed table.
    m_pages.reset();
    delete m_fields;
    m_fields = nullptr;
    m_logic.close();
}

} // namespace general
