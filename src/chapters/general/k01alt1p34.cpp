/*
 * Builds the page of foreign sites and owners and the page of members, each a few questions around
 * an editable list. An answer that governs other inputs is registered with refreshOn(), and
 * refresh() then reloads the list and sets visibility from the stored fields. Hiding a list or a
 * text leaves its content in place, so changing the answer back shows it again.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k01alt1pages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

// --- page 3 ---

k01alt1Page3::k01alt1Page3(k01alt1& screen) : k01alt1Page(screen, 3)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    kulfth = question(u"kulfth"_s, u"Van a vállakozásnak külföldi telephelye?"_s,
                      {u"1.  Nem"_s, u"2.  Igen"_s});
    sites = list(u"telhely"_s,
                 {chapters::editableColumn(u"nev"_s, u"Telephely megnevezése"_s, 300),
                  chapters::editableColumn(u"orszag"_s, u"Ország"_s, 160),
                  chapters::editableColumn(u"hol"_s, u"Cím"_s, 300)},
                 u"nev"_s);
    tulaj = question(u"tulaj"_s, u"A társaság tulajdonosai:"_s,
                     {u"1.  Belföldi magánszemélyek"_s, u"2.  Belföldi jogi személyek"_s,
                      u"3.  Külföldi magánszemélyek"_s, u"4.  Külföldi jogi személyek"_s,
                      u"5.  Egyéb"_s});
    tulajeLabel = caption(p, u"Egyéb tulajdonosi összetétel:"_s);
    // Added between the owners question and the memo so that the caption stands directly above the
    // text it names.
    layout->addWidget(tulajeLabel);
    tulaje = memo(u"tulaje"_s);
    tulaje->setHint(QString::fromUtf16(chapters::kTabHint));
    reference(u"94.A.§"_s);

    sites->setMoves(kulfth->box(), tulaj->box());
    // Leaving the memo forwards leads to the screen's command button, as no input follows it on
    // this page.
    tulaje->setMoves(tulaj->box(), m_screen.command1());
    refreshOn(kulfth);
    refreshOn(tulaj);
    setFirstInput(kulfth->box());
}

void k01alt1Page3::refresh()
{
    // The take-over can replace the rows of `telhely` underneath the grid, so the list is read
    // again before it is shown.
    sites->reload();
    // Here 2 means yes, the reverse of the ownership share question on the next page, where 1
    // does.
    sites->setVisible(fields().number(u"kulfth"_s) == 2);
    const bool other = fields().number(u"tulaj"_s) == 5;
    tulajeLabel->setVisible(other);
    tulaje->setVisible(other);
}

// --- page 4 ---

k01alt1Page4::k01alt1Page4(k01alt1& screen) : k01alt1Page(screen, 4)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    tag = question(u"tag"_s, u"A társasági tagok adatai:"_s,
                   {u"1.  A szövegbe ne szerepeljen"_s, u"2.  Adatok megadása"_s});
    members = list(u"tagok"_s,
                   {chapters::editableColumn(u"nev"_s, u"Neve"_s, 260),
                    chapters::editableColumn(u"hol"_s, u"Cím"_s, 380),
                    chapters::editableColumn(u"arany"_s, u"Tul.hányad %"_s, 100)},
                   u"nev"_s);
    aranykell = question(u"aranykell"_s, u"Tulajdoni hányad megjelenítése"_s,
                         {u"1.  Igen"_s, u"2.  Nem"_s});
    kepvis = question(u"kepvis"_s,
                      u"Képviseletre jogosultak (akik, az éves beszámolót kötelesek aláírni):"_s,
                      {u"1.  A szövegbe ne szerepeljenek."_s,
                       u"2.  Az OBR fedőlapon kitöltött adatok szerepeljenek a szövegben."_s});
    layout->addWidget(new QLabel(u"89.§ (4) d)   \"Nem kötelező\"   \"Éves beszámoló esetén "
                                 "kötelező\""_s,
                                 p),
                      0, Qt::AlignRight);

    members->setMoves(tag->box(), kepvis->box());
    // These two answers are the ones refresh() reads; the representatives question changes nothing
    // else on the page and is not registered.
    refreshOn(tag);
    refreshOn(aranykell);
    setFirstInput(tag->box());
}

void k01alt1Page4::refresh()
{
    members->reload();
    // Only an explicit 1 hides the members, so a record holding neither option shows the list and
    // the share question.
    const bool given = fields().number(u"tag"_s) != 1;
    members->setVisible(given);
    aranykell->setVisible(given);
    // Columns count from 0: name 0, address 1, share 2. The index must follow if the column order
    // in the constructor changes. Any answer but 1 hides the share column and keeps its values.
    members->grid()->setColumnHidden(2, fields().number(u"aranykell"_s) != 1);
}

} // namespace general
