/*
 * Defines the tables, page gates and closing clean-up of a fifteen-page notes screen. Two yes/no
 * answers steer it: `merlegki` in `bemutat` decides pages 2 to 9, `valos` in the screen's own
 * record pages 11 to 15. rules() applies the stored answers at opening, and the apply methods
 * repeat the same gates when page 1 or page 10 reports a new answer. The two paths must keep the
 * same page ranges and the same test for 1.
 */
#include "chapters/balance/k07merl5.h"

#include "chapters/balance/k07merl5pages.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/buttons.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace balance {

namespace {

std::vector<chapters::ScreenTables::Use> tables()
{
    std::vector<chapters::ScreenTables::Use> t = {
        {u"merlk"_s, OpenMode::Shared},
        {u"bemutat"_s, OpenMode::Shared},
    };
    // The answer tables above are opened shared, the lists exclusively; cleanUp() later packs
    // exactly these lists.
    for (const QString& name : k07merl5Logic::lists())
        t.emplace_back(name, OpenMode::Exclusive);
    return t;
}

} // namespace

k07merl5Logic::k07merl5Logic() : ScreenLogic(tables(), chapters::ScreenTables::Register) {}

const QStringList& k07merl5Logic::lists()
{
    static const QStringList all = [] {
        QStringList l;
        // Six families with two suffixes give twelve names, `elszf` and `elszb` first; seven
        // single tables make nineteen. The last one, plain `fedezet`, is a separate table from
        // `fedezetf` and `fedezetb`.
        for (const char* family : {"elsz", "leszall", "fedezet", "nfedez", "tozsde", "ktozsde"})
            l << QString::fromLatin1(family) + u'f' << QString::fromLatin1(family) + u'b';
        l << u"hugy"_s << u"opcugy"_s << u"swap"_s << u"ertkul"_s << u"instrum"_s << u"szarm"_s
          << u"fedezet"_s;
        return l;
    }();
    return all;
}

void k07merl5Logic::cleanUp()
{
    for (const QString& name : lists()) {
        tbl::WorkArea& a = area(name);
        chapters::removeBlankRows(a, u"nev"_s);
        a.pack();
    }
}

ChapterDef k07merl5::definition()
{
    ChapterDef d = screenDef(u"k07merl5"_s, u"Mérleghez kapcsolódó kiegészítések  -  5. képernyő"_s,
                             u"M01"_s, {u"35"_s}, {u"merlk"_s, u"bemutat"_s}, u"k08ered1"_s);
    // Position counts here, not the digits in the name: `Page5` is the fourth page and `Page4` the
    // ninth.
    d.pageNames = {u"lp1"_s,    u"lp2"_s,    u"lp3"_s,    u"Page5"_s,  u"Page6"_s,
                   u"Page10"_s, u"Page11"_s, u"Page7"_s,  u"Page4"_s,  u"Page9"_s,
                   u"Page12"_s, u"Page13"_s, u"Page14"_s, u"Page15"_s, u"Page16"_s};
    return d;
}

void k07merl5::buildPages()
{
    addK07merl5Pages(*this, [this](chapters::PageSteps* page) { add(page); });
}

void k07merl5::rules()
{
    // Only a stored 1 closes pages; an unanswered 0 leaves them open. Pages 1 and 10 stay outside
    // the ranges because they hold the questions that reopen the rest.
    if (fields(u"bemutat"_s).number(u"merlegki"_s) == 1)
        for (int n = 2; n <= 9; ++n)
            notNeededAtOpening(n, u"Nem kell!"_s);
    if (fields().number(u"valos"_s) == 1)
        for (int n = 11; n <= 15; ++n)
            notNeededAtOpening(n, u"Nem kell!"_s);
}

void k07merl5::openGate(int from, int to, bool open)
{
    // A page the gate opens reads plain ("3.oldal") whatever its flag; its done caption
    // comes back when it is next left.
    for (int n = from; n <= to; ++n) {
        setPageEnabled(n, open, u"Nem kell!"_s);
        if (open)
            showPlainUntilLeft(n);
    }
}

void k07merl5::applyOffBalance(int merlegki)
{
    openGate(2, 9, merlegki != 1);
}

void k07merl5::applyFairValue(int valos)
{
    openGate(11, 15, valos != 1);
    // With pages 11 to 15 closed, page 10 is the last one left, so its step captions change at
    // once.
    setNextStepCaptions(valos == 1);
}

} // namespace balance
