#include "chapters/general/k01alt1.h"

#include "chapters/general/k01alt1pages.h"

using namespace Qt::StringLiterals;

namespace general {

ChapterDef k01alt1::definition()
{
    ChapterDef d = screenDef(u"k01alt1"_s, u"Általános rész   1. képernyő"_s, u"101"_s, {u"11"_s},
                             {u"bemutat"_s}, u"k02alt2"_s);
    d.pageNames = {u"lp1"_s,    u"lp2"_s,    u"Page10"_s, u"Page11"_s, u"Page12"_s,
                   u"Page13"_s, u"Page14"_s, u"Page8"_s,  u"lp3"_s,    u"Page4"_s,
                   u"Page5"_s,  u"Page6"_s,  u"Page7"_s,  u"Page15"_s, u"Page16"_s};
    d.doneCaption = u"%1.o. K"_s;
    d.firstCaptions = {{10, u"10. oldal"_s}};
    return d;
}

k01alt1::k01alt1(QWidget* parent) : Chapter(parent)
{
    // Page 13 is kept for its text, but nothing of it is printed: it is never entered.
    setPageEnabled(13, false, u"Nem kell"_s);
}

void k01alt1::buildPages()
{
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
}

void k01alt1::init()
{
    ChapterScreen::init();
    // Page 13 counts as done from the opening on, and is stored so at the closing.
    setK(13, true);
}

} // namespace general
