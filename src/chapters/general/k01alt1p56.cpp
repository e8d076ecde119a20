/*
 * Builds the page on organisation and bookkeeping and the page on the bookkeeper and the auditor.
 * Much of what they show belongs to the cover sheet: some boxes read `obradat` directly while the
 * page is built, others are bound to fields of the screen's own record. As before, refresh() only
 * decides what is visible or editable, here from the stored answers and from the bookkeeping kind
 * settled at the opening.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k01alt1pages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/table/workarea.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

namespace {

constexpr char16_t kCoverNotice[] =
    u"Az adatok az OBR fedőlapján lettek kitöltve, itt nem módosíthatók!";

/// A read-only box showing a field of the cover sheet.
InputBox* coverBox(QWidget* parent, const tbl::WorkArea& obradat, const QString& field, int width)
{
    // The box is filled once and not bound to the record, so nothing flows back to the cover sheet
    // and a later change there does not reach a page already built.
    InputBox* b = textBox(parent, field, width, true);
    // Positioning moves the shared cursor of `obradat` in spite of the const reference, and leaves
    // it on the first row. An empty table gives an empty box, because no field is read at the end
    // of the file.
    const_cast<tbl::WorkArea&>(obradat).goTop();
    b->setValue(obradat.eof() ? QString() : obradat.text(field));
    return b;
}

} // namespace

// --- page 5 ---

k01alt1Page5::k01alt1Page5(k01alt1& screen) : k01alt1Page(screen, 5)
{
    QWidget* p = widget();
    const tbl::WorkArea& obradat = logic().area(u"obradat"_s);
    QVBoxLayout* layout = column();
    szervn = question(u"szervn"_s, u"Szervezeti változás év közben"_s,
                      {u"1.  nem volt.      (a szövegben nem szerepel)"_s,
                       u"2.  volt.               (a megjegyzésrész szerepel a szövegben)"_s});
    szervm = memo(u"szervm"_s);
    szervm->setHint(u"Írja le a változást (pl. átalakulás, jogelőd adatai stb.)!"_s);
    konyvn = question(
        u"konyvn"_s,
        u"A számviteli információs rendszer kialakítása és működtetése, a beszámoló "
        "összeállítása"_s,
        {u"1.  saját könyvelési részleg feladata."_s, u"2.  külső szolgáltató feladata."_s});
    provider = new QWidget(p);
    auto* block = new QGridLayout(provider);
    block->setContentsMargins(0, 0, 0, 0);
    block->addWidget(caption(provider, u"Külső szolgáltató neve, elérhetősége:"_s), 0, 0, 1, 2);
    providerName = coverBox(provider, obradat, u"a37102"_s, 150);
    block->addWidget(providerName, 1, 0, 1, 2);
    // Unlike the name above, this line comes from the screen's own record through the binding
    // further down; it is read-only all the same.
    kulso = textBox(provider, u"kulso"_s, 150, true);
    block->addWidget(kulso, 2, 0, 1, 2);
    layout->addWidget(provider);
    layout->addWidget(caption(p, QString::fromUtf16(kCoverNotice)));
    layout->addStretch();

    szervm->setMoves(szervn->box(), m_screen.command1());
    fields().bind(kulso, u"kulso"_s);
    refreshOn(szervn);
    setFirstInput(szervn->box());
}

void k01alt1Page5::refresh()
{
    // Only answer 2, a change during the year, calls for the description.
    szervm->setVisible(fields().number(u"szervn"_s) == 2);
    // The cover sheet says who keeps the books; only "none chosen there" leaves it to us.
    const int kind = logic().opening().l37101;
    // With kind 1 the question is open and the provider block hidden; with 4 both are closed off;
    // any other kind locks the question and shows the provider. The kind was settled at the
    // opening, so it does not change with the answers given on this page.
    konyvn->setEditable(kind == 1);
    provider->setVisible(kind != 1 && kind != 4);
}

// --- page 6 ---

k01alt1Page6::k01alt1Page6(k01alt1& screen) : k01alt1Page(screen, 6)
{
    QWidget* p = widget();
    const tbl::WorkArea& obradat = logic().area(u"obradat"_s);
    QVBoxLayout* layout = column();
    konyvval =
        question(u"konyvval"_s, QString(),
                 {u"1.  OBR fedőlapon kitöltött adatok"_s, u"2.  egyéb (itt megadott adatok)"_s});
    bookkeeper = new QWidget(p);
    auto* bk = new QGridLayout(bookkeeper);
    bk->setContentsMargins(0, 0, 0, 0);
    bk->addWidget(caption(bookkeeper, u"Regisztrált mérlegképes könyvelő neve:"_s), 0, 0);
    konyvnev = textBox(bookkeeper, u"konyvnev"_s, 100, true);
    bk->addWidget(konyvnev, 0, 1);
    bk->addWidget(caption(bookkeeper, u"Regisztrációs száma:"_s), 1, 0);
    bk->addWidget(coverBox(bookkeeper, obradat, u"a37216"_s, 40), 1, 1);
    layout->addWidget(bookkeeper);
    konyvegy = memo(u"konyvegy"_s);
    reference(u"88.§ (9)     88.§ (8)"_s);

    // Created directly and not through question(), so it has to be placed in the layout and bound
    // to its field by hand.
    beszell = new chapters::Question(
        u"beszell"_s, QString(),
        {u"1.  A beszámolót bejegyzett könyvvizsgáló ellenőrizte."_s,
         u"2.  A vállalkozásnál a könyvvizsgálat nem kötelező, a beszámolót bejegyzett "
         "könyvvizsgáló nem ellenőrizte."_s,
         u"3. A vállalkozásnál a könyvvizsgálat nem kötelező, de a beszámolót bejegyzett "
         "könyvvizsgáló ellenőrizte."_s},
        p);
    // The box reports the audit status held by the record. It cannot be answered here, yet
    // refresh() uses its value to show or hide the auditor block.
    beszell->setEditable(false);
    layout->addWidget(beszell);

    auditor = new QWidget(p);
    auditor->setObjectName(u"konyvvizsgalo"_s);
    auto* a = new QGridLayout(auditor);
    a->setContentsMargins(0, 0, 0, 0);
    a->addWidget(caption(auditor, u"A könyvvizsgálat elvégzéséért személyében felelős "
                                  "természetes személy"_s),
                 0, 0, 1, 2);
    a->addWidget(chapters::lineCaption(auditor, u"neve:"_s), 1, 0);
    kvnev = textBox(auditor, u"kvnev"_s, 30, true);
    a->addWidget(kvnev, 1, 1);
    a->addWidget(chapters::lineCaption(auditor, u"lakóhelye:"_s), 2, 0);
    // The home address in two rows: the place, then the house number to the door.
    auto* home = new QVBoxLayout;
    auto* place = new QHBoxLayout;
    auto* house = new QHBoxLayout;
    // One label for each of the nine address parts, in the order of the fields read in the loop;
    // an empty entry gets no label. Both sequences have to stay in step.
    const QStringList homeLabels{QString(), QString(), QString(),    QString(), u"hsz:"_s,
                                 u"ép.:"_s, u"lh:"_s,  u"emelet:"_s, u"ajtó:"_s};
    for (int i = 0; i < 9; ++i) {
        // Parts 0 to 3 go into the upper row and 4 to 8, starting with the house number, into the
        // lower one.
        QHBoxLayout* row = i < 4 ? place : house;
        if (!homeLabels.at(i).isEmpty())
            row->addWidget(new QLabel(homeLabels.at(i), auditor));
        // The field number is i + 7 padded to two digits: i = 0 reads `a383207`, i = 3 `a383210`
        // and i = 8 `a383215`. Parts 1 and 2 get room for 20 characters, the rest 6.
        row->addWidget(coverBox(auditor, obradat, u"a3832%1"_s.arg(i + 7, 2, 10, QChar(u'0')),
                                i == 1 || i == 2 ? 20 : 6));
    }
    place->addStretch();
    house->addStretch();
    home->addLayout(place);
    home->addLayout(house);
    a->addLayout(home, 2, 1);
    a->addWidget(chapters::lineCaption(auditor, u"Könyvvizsgáló nyilvántartási száma:"_s), 3, 0);
    a->addWidget(coverBox(auditor, obradat, u"a384"_s, 50), 3, 1);
    a->addWidget(new QLabel(u"Könyvvizsgáló cég neve:"_s, auditor), 4, 0);
    a->addWidget(coverBox(auditor, obradat, u"a383102"_s, 150), 4, 1);
    a->addWidget(new QLabel(u"székhelye:"_s, auditor), 5, 0);
    kvcszekh = textBox(auditor, u"kvcszekh"_s, 100, true);
    a->addWidget(kvcszekh, 5, 1);
    a->addWidget(new QLabel(u"nyilvántartási száma:"_s, auditor), 6, 0);
    // The one box of the auditor block that can be typed into; its neighbours are read-only and
    // show derived or cover-sheet data.
    kvcnyilvsz = textBox(auditor, u"kvcnyilvsz"_s, 40);
    a->addWidget(kvcnyilvsz, 6, 1);
    a->addWidget(caption(auditor, QString::fromUtf16(kCoverNotice)), 7, 0, 1, 2);
    layout->addWidget(auditor);
    layout->addStretch();

    konyvegy->setMoves(konyvval->box(), m_screen.command1());
    // Boxes made by coverBox() are missing from these bindings on purpose of their design: they
    // already hold their value and have no field in this record.
    fields().bind(konyvnev, u"konyvnev"_s);
    fields().bind(beszell);
    fields().bind(kvnev, u"kvnev"_s);
    fields().bind(kvcszekh, u"kvcszekh"_s);
    fields().bind(kvcnyilvsz, u"kvcnyilvsz"_s);
    refreshOn(konyvval);
    // The page's first field, audited or not: what is typed as the page comes to the front
    // goes into the bookkeeper's answer, not into the audit firm's number at the page's end.
    setFirstInput(konyvval->box());
}

void k01alt1Page6::refresh()
{
    // Exactly one of the two is visible: the cover-sheet bookkeeper for answer 1, the free text
    // for anything else, including a question not yet answered.
    const bool cover = fields().number(u"konyvval"_s) == 1;
    bookkeeper->setVisible(cover);
    konyvegy->setVisible(!cover);
    const int audit = fields().number(u"beszell"_s);
    // Statuses 1 and 3 both mean that an auditor examined the report, by duty or by choice; 2
    // means none did, so the block disappears.
    auditor->setVisible(audit == 1 || audit == 3);
}

} // namespace general
