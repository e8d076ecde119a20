#include "chapters/general/k03taj.h"

#include "chapters/frame/recordfields.h"
#include "chapters/general/k03tajpages.h"
#include "platform/forms/buttons.h"
#include "printing/chapters.h"
#include "shell/state.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace general {

ChapterDef k03taj::definition()
{
    // Chapter 41 prints the staff numbers and wage costs of page 12.
    ChapterDef d = screenDef(u"k03taj"_s, u"Tájékoztató adatok"_s, u"301"_s, {u"21"_s, u"41"_s},
                             {u"tajek"_s, u"elkolcs"_s}, u"k04merl1"_s);
    d.pageNames = {u"lp1"_s,    u"Page10"_s, u"lp2"_s,    u"Page11"_s, u"lp3"_s,
                   u"Page12"_s, u"Page13"_s, u"Page14"_s, u"page4"_s,  u"page5"_s,
                   u"page6"_s,  u"page7"_s,  u"Page8"_s,  u"Page15"_s};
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

k03taj::k03taj(QWidget* parent) : Chapter(withRegisteredTexts(definition()), parent) {}

void k03taj::buildPages()
{
    buildListPages(*this, pages());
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
}

} // namespace general
