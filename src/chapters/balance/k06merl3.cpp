/*
 * Builds a thirteen-page balance-sheet supplement screen and keeps the tables behind it. The logic
 * class opens the tables, and its opened() reads seven balance-sheet amounts into a map. It has to
 * run before the pages are built and before rules() decides which are needed, because both take
 * their amounts from that map. Each page ties a question to the lists or amounts its answer shows,
 * and some list totals are written back into the answer record. On closing, cleanUp() sweeps blank
 * rows out of the lists and then packs them.
 */
#include "chapters/balance/k06merl3.h"

#include "chapters/balance/k05merl2core.h"
#include "chapters/balance/listtexts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/rangetakeover.h"
#include "chapters/frame/recordfields.h"
#include "database/openercore.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::OpenMode;
using tbl::WorkArea;

namespace balance {

namespace {

// The lists without ledger binding. tables() opens them and cleanUp() sweeps them from this one
// array, but the packHeld() call in cleanUp() spells its names out again, so a new list has to be
// entered there too.
const char* const kLists[] = {"kolcsr", "hitr",    "futkot", "zalogkot",
                              "egykot", "penzkot", "mkivul", "kovet"};

// Every table that cleanUp() packs is opened Exclusive here; the answer records `merlk` and
// `bemutat` and the accounts stay Shared.
std::vector<chapters::ScreenTables::Use> tables()
{
    std::vector<chapters::ScreenTables::Use> t = {{u"merlk"_s, OpenMode::Shared},
                                                  {u"bemutat"_s, OpenMode::Shared},
                                                  {u"kotel"_s, OpenMode::Exclusive, u"tkod"_s},
                                                  {u"kotel2"_s, OpenMode::Exclusive, u"tkod"_s},
                                                  {u"egykov"_s, OpenMode::Exclusive, u"tkod"_s},
                                                  {u"telhely"_s, OpenMode::Exclusive},
                                                  {u"szmerl"_s, OpenMode::Exclusive}};
    for (const char* name : kLists)
        t.emplace_back(QString::fromLatin1(name), OpenMode::Exclusive);
    // The rule tables are the ledger pieces' own; the accounts are read for the picker.
    t.emplace_back(u"foksz"_s, OpenMode::Shared, u"fszam"_s);
    return t;
}

/// The other liabilities (`kotel`, "61"), credit balances.
const Schedule& otherLiabilities()
{
    // Built on the first call and kept until the program ends, so page 1 and cleanUp() work on the
    // same object and cleanUp() may hold its address. The first key is "61001".
    static const Schedule s =
        listSchedule(u"kotel"_s, u"61"_s, u"kotnev"_s, {{u"kotossz"_s, u"2"_s, u"E"_s, u"K"_s}});
    return s;
}
/// The subordinated liabilities (`kotel2`, "65"), credit balances.
const Schedule& subordinatedLiabilities()
{
    // The field names equal those of `kotel`; the table and the key prefix tell the two apart, so
    // its keys start at "65001".
    static const Schedule s =
        listSchedule(u"kotel2"_s, u"65"_s, u"kotnev"_s, {{u"kotossz"_s, u"2"_s, u"E"_s, u"K"_s}});
    return s;
}
/// The other receivables (`egykov`, "68"), debit balances.
const Schedule& otherReceivables()
{
    // The amount field is `osszeg` here, not `kotossz`. OtherReceivablesPage::left() asks for the
    // total by that name, so the two have to change together.
    static const Schedule s =
        listSchedule(u"egykov"_s, u"68"_s, u"nev"_s, {{u"osszeg"_s, u"2"_s, u"E"_s, u"T"_s}});
    return s;
}

using chapters::BoundListWidget;
using chapters::editableColumn;
using chapters::ListRows;

// An answer is stored as the number in front of its option, counted from 1. The code tests for 2
// where it means yes, so reordering the options would change the meaning of stored answers.
const QStringList kNoYes = {u"1.  nem"_s, u"2.  igen"_s};
// Answer 3 drops the sentence from the text. The pages using these options hide their list for 1
// and for 3, so only 2 shows it.
const QStringList kNoneSomeOut = {u"1.  nincs."_s, u"2.  van."_s,
                                  u"3.  Ne szerepeljen ez a sor a szövegben."_s};
const QStringList kNoneItemsOut = {u"1.  nincs"_s, u"2.  az alábbiak"_s,
                                   u"3.  Ne szerepeljen ez a sor a szövegben."_s};

/// A balance-sheet line's amount beside a list, read-only.
AmountBox* lineBox(QWidget* parent, const QString& name, Decimal value)
{
    auto* box = new AmountBox(10, 0, parent);
    box->setReadOnly(true);
    // The box shows a figure owned by the balance sheet or by a sum, so the keyboard passes over
    // it on the way from the question to the list.
    box->setFocusPolicy(Qt::NoFocus);
    // Negatives are admitted before the amount is set, because a balance-sheet line or a column
    // sum can fall below zero.
    box->setNegativesAllowed(true);
    box->setObjectName(name);
    box->setAmount(value);
    return box;
}

/// The paging buttons lead on to the next screen while the last enabled page is in front.
void lastPageCaptions(k06merl3& s, int n, bool entering)
{
    // Entering a page sets the captions only if no enabled page follows; leaving passes false and
    // so puts them back. With pages 12 and 13 disabled, for example, page 11 switches them on
    // entry. rules() never disables page 11, so of the pages it governs only 12 and 13 can come
    // after it.
    s.setNextStepCaptions(entering && s.isLastPage(n));
}

/// A page of the screen, with its lists of named amounts.
class Page : public chapters::ScreenPage<k06merl3>
{
public:
    using ScreenPage::ScreenPage;

protected:
    /// A list of `table`'s named amounts with their total ("total_" + table).
    BoundListWidget* namedList(const QString& table, std::vector<GridColumn> columns,
                               chapters::ListTexts texts = {})
    {
        return boundList(ListRows::plain(table, {u"nev"_s}), std::move(columns),
                         {{u"osszeg"_s, u"total_"_s + table}}, std::move(texts));
    }
    /// The answers' `field` follows the total of `list` (the chapter prints it) whenever the
    /// total is shown again, while `when` holds.
    void storeTotal(
        BoundListWidget* list, const QString& field,
        std::function<bool()> when = [] { return true; })
    {
        // The lambda copies `field` and `when`, as it outlives this call. It stores only a
        // differing total: with rows of 300 and 200 and a stored 450, it writes 500 and reloads
        // the fields. If the reload shows the total again, the values are equal and nothing more
        // happens, which keeps the signal from looping.
        connect(list, &BoundListWidget::totalled, this, [this, list, field, when] {
            const Decimal total = list->total(u"osszeg"_s);
            if (when() && fields().value(field).toDecimal() != total) {
                fields().store(field, total);
                fields().load();
            }
        });
    }
};

/// A page of keyed, ledger-bound rows under one question (pages 1, 6 and 11).
class BoundListPage : public Page
{
public:
    BoundListPage(k06merl3& s, int n, const QString& field, const QString& text,
                  const QString& article, const QStringList& options, QList<int> hideFor,
                  const Schedule& schedule, const QString& nameCaption)
        : Page(s, n)
    {
        // Pages 1 and 11 pass an empty article and get no reference; page 6 passes a remark in its
        // place.
        if (!article.isEmpty())
            reference(article);
        // The answers in `hideFor` hide the area under the question, where the list and any
        // balance-sheet boxes are placed.
        chapters::Question* q = governing(field, text, options, hideFor);
        // The take-over is made before the list so that it stands above it, and is connected
        // through into() once the list exists.
        chapters::RangeTakeOver* range = rangeTakeOver(s, {});
        chapters::ListTexts texts = keyedListTexts(true);
        texts.removeButton = u"Töröl"_s;
        // Field names come from the schedule, which lets one class serve tables whose amount is
        // `kotossz` and one whose amount is `osszeg`.
        m_list = boundList(ListRows::bound(schedule),
                           {editableColumn(schedule.nameField, nameCaption, 380, 60),
                            editableColumn(schedule.amount().field, u"Összeg   (eFt)"_s, 110)},
                           {schedule.amount().field}, texts);
        range->into(u"Felvesz"_s, m_list);
        // Moving back out of the grid leads to the question's box, moving on leads to the screen's
        // button.
        m_list->list()->setMoves(q->box(), s.command1());
    }
    void entered() override
    {
        // The base class does its own entry work first; the captions are then judged against the
        // pages enabled at this moment, not at construction.
        Page::entered();
        lastPageCaptions(m_screen, number(), true);
    }
    void left() override
    {
        Page::left();
        lastPageCaptions(m_screen, number(), false);
    }

protected:
    // Set in the constructor and protected, so that a derived page can read the list's total.
    BoundListWidget* m_list = nullptr;
};

/// Page 1: other liabilities, beside balance-sheet lines '89' and '79'.
class OtherLiabilitiesPage : public BoundListPage
{
public:
    explicit OtherLiabilitiesPage(k06merl3& s)
        : BoundListPage(s, 1, u"egyebk"_s, u"Egyéb kötelezettségek bemutatása"_s, {}, kNoYes,
                        {1, 3}, otherLiabilities(), u"Egyéb kötelezettségek"_s)
    {
        auto* lines = new QHBoxLayout;
        lines->addWidget(new QLabel(u"Mérleg sora (rövid lejáratú):"_s, targetWidget()));
        // The figures are taken once, while the page is built, and are not compared with the list,
        // unlike on page 11.
        lines->addWidget(lineBox(targetWidget(), u"mrl"_s, logic().line(u"89"_s)));
        lines->addWidget(new QLabel(u"Mérleg sora (hosszú lejáratú):"_s, targetWidget()));
        lines->addWidget(lineBox(targetWidget(), u"mhl"_s, logic().line(u"79"_s)));
        lines->addStretch();
        target()->addLayout(lines);
    }
};

/// Page 11: other receivables, beside balance-sheet line '39'.
class OtherReceivablesPage : public BoundListPage
{
public:
    explicit OtherReceivablesPage(k06merl3& s)
        : BoundListPage(s, 11, u"egykov"_s, u"Egyéb követelések bemutatása"_s, {}, kNoYes, {1},
                        otherReceivables(), u"Egyéb követelések"_s)
    {
        auto* line = new QHBoxLayout;
        line->addStretch();
        line->addWidget(new QLabel(u"Mérleg sora:"_s, targetWidget()));
        line->addWidget(lineBox(targetWidget(), u"oekm"_s, logic().line(u"39"_s)));
        target()->addLayout(line);
    }
    /// Leaving for another page compares the list with line '39'; closing does not.
    void left() override
    {
        // The base call comes first so that the button captions are reset even when the check
        // below returns early.
        BoundListPage::left();
        // Only answer 2 shows the list, so with another answer there is nothing to compare.
        if (m_screen.isClosing() || fields().number(u"egykov"_s) != 2)
            return;
        const Decimal total = m_list->total(u"osszeg"_s);
        const Decimal line = logic().line(u"39"_s);
        // This only informs: the page is left all the same. A list total of 1200 against a line of
        // 1250 shows "( 1200 <> 1250 )".
        if (total != line)
            uzen2(u"A táblázatban megadott követelések összege nem egyenlő "_s,
                  u"a mérleg megfelelő sorának értékével ( %1 <> %2 ) !"_s.arg(total.toString(0),
                                                                               line.toString(0)));
    }
};

/// Page 2: the instalments due next year among the short-term loans or credits.
class InstalmentsPage : public Page
{
public:
    explicit InstalmentsPage(k06merl3& s) : Page(s, 2)
    {
        reference(u"42.§ (3)"_s);
        // A plain question, not a governing one, because the answer picks between two lists
        // instead of hiding one area; refresh() does the picking.
        m_question =
            question(u"kh"_s,
                     u"A hosszú lejáratú kötelezettségekből  a mérlegfordulónapot követő évben "
                     u"visszafizetendő"_s,
                     {u"1.  törlesztéseket a rövid lejáratú kölcsönök között szerepeltetjük."_s,
                      u"2.  törlesztéseket a rövid lejáratú hitelek között szerepeltetjük."_s,
                      u"3.  törlesztéseket a rövid lejáratú kölcsönök és hitelek között "
                      u"szerepeltetjük."_s,
                      u"4.  Ne szerepeljen az a mondat a szövegben."_s});
        m_question->setAllowed({1, 2, 3, 4});
        m_question->setRefusalMessage(u"Válasszon a megadott pontok közül ( 1,2,3,4, ) !"_s);
        setFirstInput(m_question->box());
        refreshOn(m_question);
        m_loans = namedList(
            u"kolcsr"_s,
            {editableColumn(u"nev"_s, u"Rövid lejáratú KÖLCSÖNÖK között szerepel"_s, 380, 60),
             editableColumn(u"osszeg"_s, u"Összeg   (eFt)"_s, 110)});
        // The loans' total goes to `kolcs` and the credits' total to `hit`, each in its own
        // connection, so a change in one list leaves the other field alone.
        storeTotal(m_loans, u"kolcs"_s);
        m_credits = namedList(
            u"hitr"_s,
            {editableColumn(u"nev"_s, u"Rövid lejáratú HITELEK között szerepel"_s, 380, 60),
             editableColumn(u"osszeg"_s, u"Összeg   (eFt)"_s, 110)});
        storeTotal(m_credits, u"hit"_s);
        // Both lists lead from the question straight to the button and not to each other, since
        // either of them may be hidden.
        for (BoundListWidget* l : {m_loans, m_credits})
            l->list()->setMoves(m_question->box(), s.command1());
    }
    void refresh() override
    {
        // Answer 1 shows the loans, 2 the credits, 3 both and 4 neither. Only visibility changes
        // here; rows and stored totals are not touched.
        const int a = fields().number(u"kh"_s);
        m_loans->setVisible(a == 1 || a == 3);
        m_credits->setVisible(a == 2 || a == 3);
    }

private:
    chapters::Question* m_question = nullptr;
    BoundListWidget* m_loans = nullptr;
    BoundListWidget* m_credits = nullptr;
};

/// Page 3: the amount repayable above the amount received, both amounts ledger-bound.
class RepayablePage : public Page
{
public:
    explicit RepayablePage(k06merl3& s) : Page(s, 3)
    {
        reference(u"68.§ (1)"_s);
        governing(u"kotvissza"_s, u"A kötelezettségek visszafizetendő összege"_s,
                  {u"1.  nem nagyobb a kapott összegnél."_s, u"2.  nagyobb a kapott összegnél."_s,
                   u"3.  A szövegben ne szerepeljen ez a mondat."_s},
                  {1, 3});
        QWidget* parent = targetWidget();
        // The code passed on to amount() marks the ledger-bound boxes; the amounts on pages 4, 9
        // and 10 are made without one. The lambda holds `parent` by reference and is used only
        // inside this constructor.
        auto amountLine = [&](const QString& before, const QString& field, const QString& code,
                              const QString& after) {
            auto* line = new QHBoxLayout;
            line->addWidget(new QLabel(before, parent));
            line->addWidget(amount(field, code));
            line->addWidget(new QLabel(after, parent));
            line->addStretch();
            target()->addLayout(line);
        };
        amountLine(u"A különbözetet - "_s, u"kul"_s, u"M32001"_s,
                   u"eFt-ot - az aktív időbeli állományba vettük."_s);
        amountLine(u"A visszafizetendő"_s, u"visszaf"_s, u"M32002"_s, u"eFt-ot"_s);
        // The question has no text of its own because it finishes the sentence begun by the amount
        // line above it.
        question(u"vkimutat"_s, {},
                 {u"1.  az egyéb kötelezettségek között mutatjuk ki."_s,
                  u"2.  a váltótartozások között mutatjuk ki."_s,
                  u"3. a kötvénykibocsátás miatti tartozások között mutatjuk ki."_s});
        target()->addWidget(amountHint());
        target()->addStretch();
    }
};

/// Page 4: the remaining term of the liabilities, those over five years in detail.
class TermPage : public Page
{
public:
    explicit TermPage(k06merl3& s) : Page(s, 4)
    {
        reference(u"90.§ (3) a)"_s);
        m_term = question(u"futido"_s,
                          u"A mérlegben kimutatott kötelezettségekből a hátralévők futamideje"_s,
                          {u"1.  5 évnél rövidebb"_s, u"2.  5 évnél hosszabb."_s,
                           u"3.  Ne szerepeljen ez a sor a szövegben."_s});
        setFirstInput(m_term->box());
        refreshOn(m_term);
        // The total and the detail question share this one widget, so refresh() can show or hide
        // them together.
        m_total = new QWidget(widget());
        m_total->setObjectName(u"futossz_blokk"_s);
        auto* inner = new QVBoxLayout(m_total);
        inner->setContentsMargins(0, 0, 0, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(
            u"Az 5 évnél hosszabb futamidejű kötelezettségek teljes összege"_s, m_total));
        line->addWidget(amount(u"futossz"_s));
        line->addWidget(new QLabel(u"eFt."_s, m_total));
        line->addStretch();
        inner->addLayout(line);
        // Created directly so that its parent is the block. What question() arranges elsewhere is
        // therefore done by hand here: the allowed answers, the binding to the record and the
        // place in the layout.
        m_detail = new chapters::Question(u"reszlet"_s, u"Részletes kimutatás"_s, kNoYes, m_total);
        m_detail->setAllowed({1, 2});
        fields().bind(m_detail);
        refreshOn(m_detail);
        inner->addWidget(m_detail);
        column()->addWidget(m_total);
        // The new-row hint goes with the detailed list.
        chapters::ListTexts texts;
        texts.newRowHint = true;
        m_list = namedList(
            u"futkot"_s,
            {editableColumn(u"nev"_s, u"5 évnél hosszabb futamidejű kötelezettség"_s, 380, 60),
             editableColumn(u"osszeg"_s, u"Összeg   (eFt)"_s, 110)},
            texts);
        m_list->setObjectName(u"futkot_blokk"_s);
        // The detailed list gives the total only when the detail is asked for.
        storeTotal(m_list, u"futossz"_s, [this] { return fields().number(u"reszlet"_s) == 2; });
        // Back from the list goes to the detail question, not to the first one, as the list shows
        // only while the detail question is visible.
        m_list->list()->setMoves(m_detail->box(), s.command1());
    }
    void refresh() override
    {
        // There are three states. `futido` other than 2 hides everything below; `futido` 2 with
        // `reszlet` 1 shows the total for typing in; both at 2 add the list, whose sum then fills
        // the total. A leftover `reszlet` of 2 cannot show the list alone, because `over` is
        // tested as well.
        const bool over = fields().number(u"futido"_s) == 2;
        m_total->setVisible(over);
        m_list->setVisible(over && fields().number(u"reszlet"_s) == 2);
    }

private:
    chapters::Question* m_term = nullptr;
    chapters::Question* m_detail = nullptr;
    QWidget* m_total = nullptr;
    BoundListWidget* m_list = nullptr;
};

/// Page 5: liabilities secured by pledge and by other rights.
class SecuredPage : public Page
{
public:
    explicit SecuredPage(k06merl3& s) : Page(s, 5)
    {
        reference(u"90.§ (3) a)"_s);
        // Both tables have the same three fields and differ only in the caption of the name, so
        // one lambda describes the two grids.
        auto columns = [](const QString& caption) {
            return std::vector<GridColumn>{
                editableColumn(u"nev"_s, caption, 280, 60),
                editableColumn(u"fajta"_s, u"A biztosíték fajtája, formája"_s, 240, 60),
                editableColumn(u"osszeg"_s, u"Összeg  (eFt)"_s, 110)};
        };
        chapters::Question* pledge = governing(
            u"zkot"_s, u"Zálogjoggal biztosított kötelezettségünk"_s, kNoneSomeOut, {1, 3});
        BoundListWidget* pledges =
            namedList(u"zalogkot"_s, columns(u"Zálogjoggal biztosított kötelezettségek"_s));
        chapters::Question* other = governing(
            u"ekot"_s, u"Egyéb joggal  biztosított kötelezettségünk"_s, kNoneSomeOut, {1, 3});
        BoundListWidget* others =
            namedList(u"egykot"_s, columns(u"Egyéb joggal biztosított kötelezettségek"_s));
        // The keyboard path is one chain: the pledge question, its list, the other question, its
        // list, then the button.
        pledges->list()->setMoves(pledge->box(), other->box());
        others->list()->setMoves(other->box(), s.command1());
    }
};

/// Pages 7 and 8: one list of named amounts under a question.
class ItemsPage : public Page
{
public:
    ItemsPage(k06merl3& s, int n, const QString& field, const QString& article, const QString& text,
              const QStringList& options, const QString& table, const QString& nameCaption)
        : Page(s, n)
    {
        reference(article);
        chapters::Question* q = governing(field, text, options, {1, 3});
        chapters::ListTexts texts;
        texts.newRowHint = true;
        // The list pointer is not kept, as it is needed only for the moves. These totals are shown
        // but not stored in the answer record.
        namedList(table,
                  {editableColumn(u"nev"_s, nameCaption, 380, 60),
                   editableColumn(u"osszeg"_s, u"Összeg  (eFt)"_s, 110)},
                  texts)
            ->list()
            ->setMoves(q->box(), s.command1());
    }
};

/// Pages 9 and 10: related-party amounts by kind, for the parent and the subsidiaries.
class RelatedMatrixPage : public Page
{
public:
    // One line of the matrix: its caption and the record fields holding the parent's and the
    // subsidiaries' amounts.
    struct Row
    {
        QString label;
        QString parent;
        QString subsidiary;
    };
    RelatedMatrixPage(k06merl3& s, int n, const QString& field, const QString& text,
                      const QString& heading, const std::vector<Row>& rows)
        : Page(s, n), m_rows(rows)
    {
        reference(u"90.§ (2) "_s);
        governing(field, text, {u"1.  nincs."_s, u"2.  van."_s}, {1, 3});
        QWidget* parent = targetWidget();
        auto* grid = new QGridLayout;
        // The heading spans both amount columns in grid row 0 and the column titles take row 1, so
        // the amounts begin in row 2. With the three kinds of page 9 the sums land in row 5, with
        // the two of page 10 in row 4.
        grid->addWidget(new QLabel(heading, parent), 0, 1, 1, 2, Qt::AlignCenter);
        grid->addWidget(new QLabel(u"Jogcím"_s, parent), 1, 0);
        grid->addWidget(new QLabel(u"Anyavállalat"_s, parent), 1, 1);
        grid->addWidget(new QLabel(u"Leányvállalat"_s, parent), 1, 2);
        int r = 2;
        for (const Row& row : m_rows) {
            grid->addWidget(new QLabel(row.label, parent), r, 0);
            int c = 1;
            for (const QString& f : {row.parent, row.subsidiary}) {
                AmountBox* box = amount(f);
                // Each validated box recomputes both sums. sums() reads the record and not the
                // box, so a new amount counts only once it has been stored there.
                connect(box, &InputBox::validated, this, [this] { sums(); });
                grid->addWidget(box, r, c++);
            }
            ++r;
        }
        grid->addWidget(new QLabel(u"Összesen"_s, parent), r, 0);
        // The sum boxes start empty and belong to no record field; entered() fills them, and
        // nothing saves them.
        m_o1 = lineBox(parent, u"o1"_s, {});
        m_o2 = lineBox(parent, u"o2"_s, {});
        grid->addWidget(m_o1, r, 1);
        grid->addWidget(m_o2, r, 2);
        target()->addLayout(grid);
        target()->addStretch();
    }
    void entered() override { sums(); }

private:
    void sums()
    {
        Decimal o1, o2;
        for (const Row& row : m_rows) {
            // On page 9, for instance, `k11` = 100, `k13` = 50 and `k15` = 25 give 175 in the
            // parent column.
            o1 += fields().value(row.parent).toDecimal();
            o2 += fields().value(row.subsidiary).toDecimal();
        }
        m_o1->setAmount(o1);
        m_o2->setAmount(o2);
    }
    // A copy, because the rows are passed in as a temporary and sums() needs them for as long as
    // the page lives.
    std::vector<Row> m_rows;
    AmountBox* m_o1 = nullptr;
    AmountBox* m_o2 = nullptr;
};

/// Page 12: receivables with their purchase value and impairment.
class ReceivableValuationPage : public Page
{
public:
    explicit ReceivableValuationPage(k06merl3& s) : Page(s, 12)
    {
        reference(u"55.§ (4) "_s);
        chapters::Question* q =
            governing(u"kov"_s,
                      u"A követelések eredeti (vételi) értékének és mérlegkészítéskori értékének "
                      u"kimutatása"_s,
                      {u"1.  nem kell."_s, u"2.  az alábbi"_s}, {1, 3});
        // The box also takes 3, which no option shows: the table hides as at 1.
        q->setAllowed({1, 2, 3});
        chapters::ListTexts texts;
        texts.totalCaption = u"Összesen (eFt):  "_s;
        texts.newRowHint = true;
        // Rows added by a key are numbered "00001" on; the row given on entering is not.
        BoundListWidget* list = boundList(
            ListRows::numbered(u"kovet"_s, u"tkod"_s, 5, {u"nev"_s}),
            {editableColumn(u"nev"_s, u"Követelés (mérlegtételenkénti bontásban)"_s, 260, 60),
             editableColumn(u"ossz1"_s, u"Követelés eredeti értéke"_s, 110),
             editableColumn(u"ossz2"_s, u"Előző években elszámolt "_s, 110),
             editableColumn(u"ossz3"_s, u"Tárgyévben elszámolt"_s, 110),
             editableColumn(u"ossz4"_s, u"Tárgyévben visszaírt"_s, 110),
             GridColumn::ofField(u"ossz5"_s, u"Halmozott"_s, 110)},
            {{u"ossz1"_s, u"sz1"_s},
             {u"ossz2"_s, u"sz2"_s},
             {u"ossz3"_s, u"sz3"_s},
             {u"ossz4"_s, u"sz4"_s},
             {u"ossz5"_s, u"sz5"_s}},
            texts);
        // The accumulated impairment follows its three impairment cells only.
        list->derive({u"ossz2"_s, u"ossz3"_s, u"ossz4"_s},
                     chapters::netOf(u"ossz5"_s, u"ossz2"_s, u"ossz3"_s, u"ossz4"_s));
        // As with the other single lists, the grid sits between its question and the button.
        list->list()->setMoves(q->box(), s.command1());
        list->list()->setUpColumns({4});
    }
    void entered() override
    {
        // This page is no BoundListPage, so it repeats the caption handling. The literal 12 here
        // and in left() has to match the number given to the constructor.
        Page::entered();
        lastPageCaptions(m_screen, 12, true);
    }
    void left() override
    {
        Page::left();
        lastPageCaptions(m_screen, 12, false);
    }
};

/// Page 13: the figures of the foreign sites listed in the general part.
class ForeignSitesPage : public Page
{
public:
    explicit ForeignSitesPage(k06merl3& s) : Page(s, 13)
    {
        reference(u"94.A.§"_s);
        column()->addWidget(label(u"Külföldi telephelyekre vonatkozó adatok"_s));
        column()->addWidget(label(u"Irja be az összegek után a pénznemet is!"_s));
        const GridColumn name = GridColumn::ofField(u"nev"_s, u"Telephely megnevezése"_s, 300);
        // The sites are listed in the general part: no row is added or removed here.
        chapters::ListTexts fixed;
        fixed.fixedRows = true;
        // Both grids show the same rows of `telhely`; the columns are split between them and the
        // site name is repeated in each, not editable, to identify the row.
        m_first = sites({name, editableColumn(u"eszk"_s, u"Eszközök értéke"_s, 150, 15),
                         editableColumn(u"kov"_s, u"Követelések"_s, 150, 15),
                         editableColumn(u"kot"_s, u"Kötelezettségek"_s, 150, 15)},
                        u"1"_s, fixed);
        m_second =
            sites({name, editableColumn(u"eredm"_s, u"Adózott eredmény"_s, 150, 15),
                   editableColumn(u"ado"_s, u"Külföldön befizetett adók összege"_s, 150, 15)},
                  u"2"_s, fixed);
        // The two grids lead to each other: on from the first goes to the second, back from the
        // second returns to the first.
        m_first->list()->setMoves(s.command1(), m_second->grid());
        m_second->list()->setMoves(m_first->grid(), s.command1());
        setFirstInput(m_first->grid());
    }
    void entered() override
    {
        // sites() creates the lists itself instead of going through boundList(), and the page
        // passes its entry on to both of them here.
        m_first->entered();
        m_second->entered();
        lastPageCaptions(m_screen, 13, true);
    }
    void left() override { lastPageCaptions(m_screen, 13, false); }

private:
    /// One of the two grids over the sites, named by `n`.
    chapters::BoundListWidget* sites(std::vector<GridColumn> columns, const QString& n,
                                     const chapters::ListTexts& texts)
    {
        // No name fields and no totalled columns are given: the amounts are text that carries a
        // currency, so they cannot be added up.
        auto* l =
            new chapters::BoundListWidget(m_screen, chapters::ListRows::plain(u"telhely"_s, {}),
                                          std::move(columns), {}, texts, widget());
        // The number keeps the object names of the two lists over one table apart:
        // "lista_telhely1" and "lista_telhely2".
        l->setObjectName(u"lista_telhely"_s + n);
        l->list()->setObjectName(u"grid_telhely"_s + n);
        // Equal stretch shares the page's height evenly between the two grids.
        column()->addWidget(l, 1);
        return l;
    }

    chapters::BoundListWidget* m_first = nullptr;
    chapters::BoundListWidget* m_second = nullptr;
};

} // namespace

k06merl3Logic::k06merl3Logic() : ScreenLogic(tables(), chapters::ScreenTables::BalanceSheet) {}

bool k06merl3Logic::opened()
{
    WorkArea& merleg = area(statements::kMerlegAlias);
    // Each code that line() is asked for has to be listed here. A missing one would read as an
    // empty amount, and rules() would then switch off the pages that depend on it.
    for (const char* kod : {"34", "39", "67", "71", "79", "80", "89"})
        m_lines.insert(QString::fromLatin1(kod),
                       statements::lineAmount(merleg, QString::fromLatin1(kod)));
    return true;
}

Decimal k06merl3Logic::line(const QString& kod) const
{
    // A code that was not loaded gives a default Decimal, without an error.
    return m_lines.value(kod);
}

Decimal k06merl3Logic::liabilities() const
{
    // The sum decides on pages 1, 3, 5 and 9. Line '67' alone also decides on page 6, and line
    // '71' alone on pages 2 and 4.
    return line(u"67"_s) + line(u"71"_s) + line(u"80"_s);
}

void k06merl3Logic::cleanUp()
{
    for (const Schedule* s :
         {&otherLiabilities(), &subordinatedLiabilities(), &otherReceivables()}) {
        // The keyed lists are closed through their schedule and the database, since their amounts
        // are bound to the ledger; the plain lists below need only their own table.
        closeList(m_db, area(s->table), *s);
    }
    // The name alone decides: a row with an amount but a blank `nev` goes too.
    for (const char* name : kLists)
        removeBlank(area(QString::fromLatin1(name)), u"nev"_s);
    // Packing follows both sweeps, so it works on tables whose blank rows are already removed.
    // `telhely` is left out, as page 13 adds and removes no rows.
    packHeld({u"kotel"_s, u"kotel2"_s, u"egykov"_s, u"kolcsr"_s, u"hitr"_s, u"futkot"_s,
              u"zalogkot"_s, u"egykot"_s, u"penzkot"_s, u"mkivul"_s, u"kovet"_s});
}

ChapterDef k06merl3::definition()
{
    ChapterDef d = screenDef(u"k06merl3"_s, u"Mérleghez kapcsolódó kiegészítések  -  3. képernyő"_s,
                             u"601"_s, {u"33"_s}, {u"merlk"_s, u"bemutat"_s}, u"k07merl4"_s);
    // The position gives the page number, not the digits in the name: page 6 is "Page5" and page 7
    // is "Page4".
    d.pageNames = {u"lp1"_s,    u"Page9"_s,  u"Page11"_s, u"lp2"_s,   u"lp3"_s,
                   u"Page5"_s,  u"Page4"_s,  u"Page13"_s, u"Page6"_s, u"Page7"_s,
                   u"Page12"_s, u"Page10"_s, u"Page14"_s};
    d.annualOnly = {7, 9, 10, 12};
    // The pattern takes the page number, so page 3 reads "3.o K"; pages 11 to 13 have captions of
    // their own.
    d.doneCaption = u"%1.o K"_s;
    d.doneCaptions = {{11, u"11.old K"_s}, {12, u"12.old K"_s}, {13, u"13.old K"_s}};
    return d;
}

void k06merl3::buildPages()
{
    // The pages are added in number order, matching `pageNames`. The same numbers stand in
    // `annualOnly`, `doneCaptions` and rules(), so inserting a page means renumbering all of
    // these.
    add(new OtherLiabilitiesPage(*this));
    add(new InstalmentsPage(*this));
    add(new RepayablePage(*this));
    add(new TermPage(*this));
    add(new SecuredPage(*this));
    // Page 6 shows no balance-sheet line beside its list, so the base class is used as it is.
    add(new BoundListPage(*this, 6, u"hatra"_s, u"Hátrasorolt kötelezettség"_s, u"Nem kötelező!"_s,
                          kNoneItemsOut, {1, 3}, subordinatedLiabilities(),
                          u"Hátrasorolt kötelezettségek"_s));
    add(new ItemsPage(
        *this, 7, u"penz"_s, u"90.§ (3) b)"_s,
        u"Pénzügyi kötelezettségünk, ami a mérlegben nem jelenik meg, de a pénzügyi helyzet "
        u"értékelése szempontjából jelentőséggel bír\n(különös tekintettel a jövőbeni "
        u"nyugdíjfizetési, végkielégítési kötelezettségek, valamint a kapcsolt "
        u"vállalkozásokkal szembeni kötelezettségek összegére.)"_s,
        kNoneItemsOut, u"penzkot"_s, u"Pénzügyi kötelezettség"_s));
    add(new ItemsPage(
        *this, 8, u"kivul"_s, u"90.§ (3) c)"_s, u"Mérlegen kívüli egyéb tételek"_s,
        {u"1.  nincsenek"_s, u"2.  az alábbiak"_s, u"3.  Ne szerepeljen ez a sor a szövegben."_s},
        u"mkivul"_s, u"Megnevezés"_s));
    // In each row the odd-numbered field belongs to the parent and the even-numbered one to the
    // subsidiaries; page 10 keeps the same order.
    add(new RelatedMatrixPage(*this, 9, u"kapcs1"_s,
                              u"Kapcsolt vállalkozást érintő kötelezettség"_s,
                              u"Kötelezettség összege"_s,
                              {{u"Hátrasorolt kötelezettség"_s, u"k11"_s, u"k12"_s},
                               {u"Tartós kötelezettség"_s, u"k13"_s, u"k14"_s},
                               {u"Rövid lejáratú kötelezettség"_s, u"k15"_s, u"k16"_s}}));
    add(new RelatedMatrixPage(*this, 10, u"kapcs2"_s, u"Kapcsolt vállalkozást érintő követelés"_s,
                              u"Követelés összege"_s,
                              {{u"Tartósan adott kölcsön"_s, u"k21"_s, u"k22"_s},
                               {u"Rövid lejáratú követelés"_s, u"k23"_s, u"k24"_s}}));
    add(new OtherReceivablesPage(*this));
    add(new ReceivableValuationPage(*this));
    add(new ForeignSitesPage(*this));
}

void k06merl3::rules()
{
    const k06merl3Logic& l = logic();
    const bool liabilities = !l.liabilities().isZero();
    const bool longTerm = !l.line(u"71"_s).isZero();
    const bool receivables = !l.line(u"34"_s).isZero();
    const chapters::RecordFields& b = fields(u"bemutat"_s);
    // The end-of-file test comes first, so that without a `bemutat` record the answer is not read
    // and page 13 counts as not needed.
    const bool sites = !b.record().eof() && b.number(u"kulfth"_s) == 2;
    // Pages 7, 8 and 11 do not depend on these amounts and are not listed. With lines '67' and
    // '71' at zero and '80' at 300, pages 1, 3, 5 and 9 stay while 2, 4 and 6 are disabled.
    const std::pair<int, bool> enabled[] = {{1, liabilities},  {2, longTerm},
                                            {3, liabilities},  {4, longTerm},
                                            {5, liabilities},  {6, !l.line(u"67"_s).isZero()},
                                            {9, liabilities},  {10, receivables},
                                            {12, receivables}, {13, sites}};
    // The loop only disables. A page already switched off for another reason, such as
    // `annualOnly`, is not switched back on by a true condition.
    for (const auto& [n, on] : enabled)
        if (!on)
            setPageEnabled(n, false, u"Nem kell!"_s);
    // The screen opens on its first page that is needed.
    for (int n = 1; n <= pageCount(); ++n)
        if (pageEnabled(n)) {
            // This has to follow the disabling above. With lines '67', '71' and '80' all zero,
            // pages 1 to 6 are off and page 7 comes to the front, or page 8 if 7 is off as well.
            if (n != aktlap())
                setAktlap(n);
            break;
        }
}

bool k06merl3::isLastPage(int n) const
{
    // For the highest page number the loop does not run and the answer is true. With page 13
    // disabled, page 12 counts as the last.
    for (int m = n + 1; m <= pageCount(); ++m)
        if (pageEnabled(m))
            return false;
    return true;
}

} // namespace balance
