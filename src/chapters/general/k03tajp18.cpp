/*
 * Builds pages 1 to 8 from one page class made of blocks, each a question with the lists and
 * widgets that its answer shows or hides. A page builder adds a question first; the lists and
 * governed widgets added after it belong to it until the next question. Entering a page prepares
 * the lists for typing and leaving it tidies them, while refresh() applies the answers to the
 * visibility. Several grids can show one table, so reloading follows once all lists have been
 * handled. buildListPages() adds the pages in number order and then fetches them back by number.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k03tajpages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/text/numberformat.h"
#include "shell/routines.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using chapters::editableColumn;

namespace general {

QLabel* k03tajCaption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    // Wrapping keeps a long caption from setting the width of the page.
    l->setWordWrap(true);
    return l;
}

k03tajListPage::k03tajListPage(k03taj& screen, int number) : k03tajPage(screen, number)
{
    m_layout = column();
}

chapters::Question* k03tajListPage::addQuestion(const QString& field, const QString& text,
                                                const QStringList& options,
                                                const QString& reference, const QString& note,
                                                QList<int> shownFor)
{
    // Opens a new block: each addList() and govern() call that follows attaches to this question
    // until the next addQuestion(). `shownFor` holds the answers for which the block is visible.
    QWidget* p = widget();
    auto* q = new chapters::Question(field, text, options, p);
    m_layout->addWidget(q);
    // Reference and note share one line, as in "89.§ (3) c)   (min. 75%)"; with both empty no
    // label is made.
    const QString under = note.isEmpty() ? reference : reference + u"   "_s + note;
    if (!under.isEmpty())
        m_layout->addWidget(new QLabel(under, p), 0, Qt::AlignRight);
    fields().bind(q);
    refreshOn(q);
    blocks.push_back({q, std::move(shownFor), {}, {}});
    return q;
}

chapters::PageList* k03tajListPage::addList(const QString& table, std::vector<GridColumn> columns)
{
    // Rows count as entries by their `nev` field, the same field left() uses to clear the hidden
    // lists.
    chapters::PageList* l = list(table, std::move(columns), u"nev"_s);
    blocks.back().lists.push_back(l);
    // The list is governed as well, so it disappears with the rest of its block.
    govern(l);
    return l;
}

void k03tajListPage::govern(QWidget* w)
{
    // Needs a block to exist: calling this or addList() before the first addQuestion() would read
    // the back of an empty vector.
    blocks.back().governed.push_back(w);
}

QWidget* k03tajListPage::firstInput() const
{
    // Relies on the page having at least one question; on a page with two, the upper one gets the
    // focus.
    return blocks.front().question->box();
}

void k03tajListPage::entered()
{
    // Hidden lists have no grid to prepare them, so they get their row here; left() takes it away
    // again if it stayed nameless.
    nyithiba([&] {
        for (const QString& t : std::as_const(m_hidden))
            chapters::ensureOneRow(logic().area(t));
    });
    for (Block& b : blocks)
        for (chapters::PageList* l : b.lists)
            l->entered();
    // Two grids may show one table: each shows the row the other gave it.
    for (Block& b : blocks)
        for (chapters::PageList* l : b.lists)
            l->reload();
}

void k03tajListPage::left()
{
    // Undoes what entered() did for the hidden lists: a row that got no name is removed.
    nyithiba([&] {
        for (const QString& t : std::as_const(m_hidden))
            chapters::removeBlankRows(logic().area(t), u"nev"_s);
    });
    for (Block& b : blocks)
        for (chapters::PageList* l : b.lists)
            l->left();
    // A second pass, because leaving one grid can change the table another grid shows; reloading
    // inside the first loop would leave the earlier grid with old rows.
    for (Block& b : blocks)
        for (chapters::PageList* l : b.lists)
            l->reload();
}

void k03tajListPage::refresh()
{
    for (Block& b : blocks) {
        // Each block follows its own question: on page 7, `tobb2` = 2 with `kozb2` = 1 shows the
        // first list and hides the second.
        const bool shown = b.shownFor.contains(fields().number(b.question->field()));
        for (QWidget* w : b.governed)
            w->setVisible(shown);
        // Hidden lists are reloaded too, so they are up to date when a later answer shows them.
        for (chapters::PageList* l : b.lists)
            l->reload();
    }
}

namespace {

// The order matters: the pages using these two option lists open their block for answer 2, the
// second entry.
const QStringList kNoneOrList{u"1.  Nincs"_s, u"2.  Van, ez(ek) az alábbi(ak)"_s};
const QStringList kLeaveOutOrGive{u"1.  A szövegbe ne szerepeljen"_s, u"2.  Adatok megadása"_s};
const QString kNewRowHint = u"A táblázatban új elemet a  lefelé mutató nyíllal vehet fel!"_s;

/// A share shown as "12,50 %".
GridColumn percent(GridColumn c)
{
    c.format = [](const tbl::Value& v, const GridRow&) {
        return text::formatNumber(v.toDecimal(), 2, text::Grouping::None) + u" %"_s;
    };
    return c;
}

/// A button in a drawn frame that is no tab stop.
FocusButton* framedButton(QWidget* page, QVBoxLayout* layout, const QString& name,
                          const QString& text)
{
    // The caller gets the button, not the frame; the frame is reached as the button's
    // parentWidget(), which is how membersPage() hides both together.
    auto* frame = new QFrame(page);
    frame->setObjectName(name + u"_keret"_s);
    frame->setFrameShape(QFrame::Box);
    auto* inner = new QVBoxLayout(frame);
    auto* b = new FocusButton(text, frame);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::ClickFocus);
    inner->addWidget(b);
    layout->addWidget(frame, 0, Qt::AlignLeft);
    return b;
}

// One row of data for a holdings page: the answer's field, the table behind its grids and the
// texts of the question.
struct Holding
{
    int page;
    const char16_t* field;
    const char16_t* list;
    const char16_t* question;
    const char16_t* reference;
    // True adds a second grid with the amounts over the same table; false leaves the page with
    // names and seats only.
    bool figures;
};

// Kept in page order, because buildListPages() adds the pages in the order of these rows.
const Holding kHoldings[] = {
    {1, u"leany", u"leanyv", u"A társaságnak leányvállalata", u"89.§ (1) a)", true},
    {2, u"kozos", u"kozosv", u"A társaságnak más vállalkozással közösen vezetett vállalkozása",
     u"89.§ (1) b)", true},
    {3, u"tarsult", u"tarsultv", u"A társaságnak társult vállalkozása", u"89.§ (1) c)", true},
    {4, u"egyeb", u"egyebv", u"A társaságnak egyéb részesedési viszonyban levő vállalkozása",
     u"89.§ (1) d)", false},
};

// The name grid and the figures grid are two views of one table, so a row added in either is the
// same record. Focus runs from the question to the names, then the figures, then the screen's
// first button.
k03tajListPage* holdingsPage(k03taj& screen, const Holding& h)
{
    auto* p = new k03tajListPage(screen, h.page);
    auto* question = p->addQuestion(QString::fromUtf16(h.field), QString::fromUtf16(h.question),
                                    kNoneOrList, QString::fromUtf16(h.reference), {}, {2});
    auto* hint = new QLabel(kNewRowHint, p->widget());
    p->layout()->addWidget(hint);
    p->govern(hint);
    const QString table = QString::fromUtf16(h.list);
    chapters::PageList* names = p->addList(table, {editableColumn(u"nev"_s, u"Neve"_s, 340),
                                                   editableColumn(u"szek"_s, u"Székhelye"_s, 300)});
    // Two grids over one table need different object names: `leanyv_nevek` here and
    // `leanyv_adatok` for the figures.
    names->setObjectName(table + u"_nevek"_s);
    QWidget* done = screen.command1();
    // Without figures the name grid is the last stop, so it leads straight to the button.
    if (!h.figures) {
        names->setMoves(question->box(), done);
        return p;
    }
    // The column numbers used below count from 0: `nev` is 0, `reszar` 4 and `merlege` 5.
    // Inserting or moving a column means changing those numbers as well.
    chapters::PageList* figures =
        p->addList(table, {GridColumn::ofField(u"nev"_s, u"Neve"_s, 200),
                           editableColumn(u"stoke"_s, u"Saját tőke"_s, 100),
                           editableColumn(u"jtoke"_s, u"Jegyzett tőke"_s, 100),
                           editableColumn(u"tartalek"_s, u"Tartalékok"_s, 100),
                           percent(editableColumn(u"reszar"_s, u"Részesedési arány"_s, 130)),
                           editableColumn(u"merlege"_s, u"Adózott eredmény"_s, 110)});
    figures->setObjectName(table + u"_adatok"_s);
    // New rows come from the last column of the figures; Up leaves the first row for the
    // name grid from every column but the last, and from the last too on page 1.
    figures->setAppendColumns({5});
    figures->setUpColumns(h.page == 1 ? QList<int>{1, 2, 3, 4, 5} : QList<int>{1, 2, 3, 4});
    names->setMoves(question->box(), figures->grid());
    figures->setMoves(names->grid(), done);
    // A name typed in one grid shows in the other as soon as its cell is left.
    QObject::connect(names, &chapters::PageList::committed, figures, &chapters::PageList::reload);
    QObject::connect(figures, &chapters::PageList::committed, names, &chapters::PageList::reload);
    return p;
}

/// Pages 5 and 6: one list of members, filled from the members table on request.
k03tajListPage* membersPage(k03taj& screen, int number, const QString& field, const QString& table,
                            const QString& text, const QString& reference, const QString& note)
{
    // The list is typed by hand or copied from `tagok`; the copy replaces all of its rows, hence
    // the question before it.
    auto* p = new k03tajListPage(screen, number);
    auto* question = p->addQuestion(field, text, kLeaveOutOrGive, reference, note, {2});
    chapters::PageList* list =
        p->addList(table, {editableColumn(u"nev"_s, u"Tag neve"_s, 300),
                           editableColumn(u"hol"_s, u"Székhely"_s, 300),
                           editableColumn(u"szavaz"_s, u"Szavazati arány"_s, 110)});
    list->setMoves(question->box(), screen.command1());
    auto* hint = new QLabel(kNewRowHint, p->widget());
    p->layout()->addWidget(hint);
    p->govern(hint);
    FocusButton* copy = framedButton(p->widget(), p->layout(), table + u"_atvetel"_s,
                                     u"Tagok adatainak átvétele "_s);
    // The frame is governed and not the button, otherwise an empty box would stay on the page when
    // the answer hides the block.
    p->govern(copy->parentWidget());
    // The page is the context object, so the connection ends with it. `screen` is captured by
    // reference and has to outlive the page; `table` is copied because it is a parameter.
    QObject::connect(copy, &QPushButton::clicked, p, [p, &screen, table, list] {
        tbl::WorkArea& rows = screen.logic().area(table);
        tbl::WorkArea& tagok = screen.logic().area(u"tagok"_s);
        const QStringList typed = chapters::namesOf(rows, u"nev"_s);
        // Asks when the list holds names that differ from those of `tagok`, order included. An
        // empty list, or one with the same names in the same order, raises no question.
        if (!chapters::goOnReplacing(!typed.isEmpty() &&
                                         typed != chapters::namesOf(tagok, u"nev"_s),
                                     u"A listában már vannak adatok, az átvétel felülírja őket."_s))
            return;
        nyithiba([&] { copyMembers(tagok, rows); });
        // copyMembers() writes to the table and not through the grid, so the grid has to read its
        // rows again.
        list->reload();
    });
    return p;
}

// Gives a fresh vector at each call, since addList() moves its columns away and page 7 needs them
// twice.
std::vector<GridColumn> companyColumns()
{
    return {editableColumn(u"nev"_s, u"Társaság neve"_s, 260),
            editableColumn(u"hol"_s, u"Székhely"_s, 240),
            editableColumn(u"jtoke"_s, u"Jegyzett tőke"_s, 110),
            percent(editableColumn(u"szavaz"_s, u"Szavazati arány"_s, 120))};
}

// Two blocks on one page. The calls must alternate question, list, question, list, because a list
// joins the latest question; with both questions first, both lists would follow the second answer.
k03tajListPage* companiesPage(k03taj& screen)
{
    auto* p = new k03tajListPage(screen, 7);
    auto* first = p->addQuestion(u"tobb2"_s,
                                 u"Azon gazdasági társaság, ahol a vállalkozó a Ptk. rendelkezései "
                                 "szerint többségi befolyással rendelkezik."_s,
                                 kLeaveOutOrGive, u"89.§ (3) a)"_s,
                                 u"(50% felett, de kevesebb, mint 75%)"_s, {2});
    chapters::PageList* majority = p->addList(u"tobbef2"_s, companyColumns());
    auto* second =
        p->addQuestion(u"kozb2"_s,
                       u"Azon gazdasági társaság, ahol a vállalkozó a Ptk. rendelkezései "
                       "szerint minősített többséget biztosító befolyással "
                       "rendelkezik."_s,
                       kLeaveOutOrGive, u"89.§ (3) c)"_s, u"(min. 75%)"_s, {2});
    chapters::PageList* qualified = p->addList(u"kozbef2"_s, companyColumns());
    // Leads to the second question and not to its grid, which is hidden unless that question is
    // answered with 2.
    majority->setMoves(first->box(), second->box());
    qualified->setMoves(second->box(), screen.command1());
    // No grid shows `jelbef2`, yet it is given a row on entering and cleared of nameless rows on
    // leaving along with this page.
    p->addHiddenList(u"jelbef2"_s);
    return p;
}

// Here the first answer means there is something to list, so the block is shown for 1, unlike the
// other pages with their 2.
k03tajListPage* transactionsPage(k03taj& screen)
{
    auto* p = new k03tajListPage(screen, 8);
    auto* question = p->addQuestion(
        u"kugylet"_s,
        u"Kapcsolt felekkel lebonyolított lényeges és nem szokásos piaci feltételek között "
        "megvalósult"_s,
        {u"1.  ügylet volt."_s, u"2.  ügylet nem volt."_s, u"3.  A mondat ne szerepeljen."_s},
        u"89.§ (6)"_s, {}, {1});
    chapters::PageList* list = p->addList(
        u"kapcsugy"_s, {editableColumn(u"nev"_s, u"Kapcsolt fél neve"_s, 220),
                        editableColumn(u"jelleg"_s, u"Kapcsolat jellege"_s, 200),
                        editableColumn(u"ertek"_s, u"Ügylet értéke áfával (Ft)"_s, 150),
                        editableColumn(u"inf"_s, u"Ügyletre vonatkozó információk"_s, 240),
                        editableColumn(u"hatas"_s, u"Pénzügyi helyzetre gyakorolt hatás"_s, 240)});
    list->setMoves(question->box(), screen.command1());
    // Column 4 is `hatas`, the last one, so a new row starts once the row above has been gone
    // through.
    list->setAppendColumns({4});
    // The columns add up to 220 + 200 + 150 + 240 + 240 = 1050, far wider than the other lists, so
    // sideways scrolling is allowed.
    list->grid()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* label = new QLabel(u"Ügyletekkel kapcsolatos egyéb információk:"_s, p->widget());
    p->layout()->addWidget(label);
    p->govern(label);
    auto* memo = new chapters::MemoEditor(u"mkugylet"_s, p->widget());
    p->layout()->addWidget(memo);
    p->govern(memo);
    memo->setMoves(question->box(), screen.command1());
    // The memo is no question and no list, so neither addQuestion() nor addList() binds it;
    // without this its text would not be tied to `mkugylet`.
    screen.fields().bind(memo);
    return p;
}

} // namespace

// Pages are added strictly from 1 to 8, as steps() is asked for them by number afterwards.
void buildListPages(k03taj& screen, chapters::ScreenPages& pages)
{
    const auto add = [&](k03tajListPage* p) { pages.add(p); };
    for (const Holding& h : kHoldings)
        add(holdingsPage(screen, h));
    // The cast is unchecked: it holds because page 1 was added just above by holdingsPage(), which
    // makes a k03tajListPage.
    k03tajListPage* first = static_cast<k03tajListPage*>(pages.steps(1));
    // Placed on page 1 but not governed, so the button stays visible whatever the answer about
    // subsidiaries is.
    FocusButton* takeOver = framedButton(first->widget(), first->layout(), u"atvetel"_s,
                                         u"Első hét oldal adatainak átvétele az előző évből"_s);
    QObject::connect(takeOver, &QPushButton::clicked, first, [&screen] {
        // Refreshes the screen's pages and not just this one, because the copied answers and lists
        // belong to seven of them.
        if (screen.logic().takeOverPreviousYear())
            screen.refreshPages();
    });

    k03tajListPage* p5 = membersPage(screen, 5, u"tobb1"_s, u"tobbef1"_s,
                                     u"Többségi befolyással rendelkező tag (részvényes)"_s,
                                     u"89.§ (2) a)"_s, u"(50% felett, de kevesebb, mint 75%)"_s);
    // Like `jelbef2` on page 7, this list has no grid and is looked after when its page is entered
    // and left.
    p5->addHiddenList(u"jelbef1"_s);
    add(p5);
    add(membersPage(screen, 6, u"kozb1"_s, u"kozbef1"_s,
                    u"Minősített többséget biztosító befolyással rendelkező tag (részvényes)"_s,
                    u"89.§ (2) b)"_s, u"(min. 75%)"_s));
    add(companiesPage(screen));
    add(transactionsPage(screen));
    // The stretch has to come last: added inside the page builders, it would push the take-over
    // button of page 1 to the bottom, away from the lists.
    for (int n = 1; n <= 8; ++n)
        static_cast<k03tajListPage*>(pages.steps(n))->layout()->addStretch();
}

} // namespace general
