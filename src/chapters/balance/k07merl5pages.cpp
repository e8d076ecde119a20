// The pages of `k07merl5`: the open derivative deals by kind with the off-balance question
// (1 to 6), the financial assets above fair value and the deals closed in the year (7 to 9),
// and the fair valuation (10 to 15).

#include "chapters/balance/k07merl5pages.h"

#include "chapters/balance/k07merl5.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace balance {

namespace {

using namespace Qt::StringLiterals;
using Page = chapters::ScreenPage<k07merl5>;
using chapters::BoundListWidget;
using chapters::editableColumn;

// In both option lists the negative answer comes first. The refresh() methods below hide their
// blocks at the stored value 1, so the order of the options must not change.
const QStringList kNoneOrSome = {u"1. nincsenek"_s, u"2. vannak"_s};
const QStringList kNoOrYes = {u"1. nem"_s, u"2. igen"_s};

/// A page of the screen with its lists.
class K5Page : public Page
{
public:
    using Page::Page;

protected:
    // Builds a list on `table` through the row source made with `nev`, and records it in
    // `m_lists`. Pages later reach their lists by position there, so the order of the calls
    // matters.
    BoundListWidget* namedList(const QString& table, std::vector<GridColumn> columns)
    {
        BoundListWidget* l =
            boundList(chapters::ListRows::plain(table, {u"nev"_s}), std::move(columns));
        m_lists.push_back(l);
        return l;
    }

    /// The page's lists in the order they were added (the kit enters and leaves them).
    std::vector<BoundListWidget*> m_lists;
};

// --- pages 1 to 6: open deals ---

struct DealKind
{
    // The page number handed to the page base; 1 also makes the page carry the off-balance
    // question.
    int page;
    // Stem of two table names: `f` is added for the contingent liabilities, `b` for the firm
    // future ones. Both results must appear in k07merl5Logic::lists(), or the table is not among
    // those the screen opens.
    const char* family;
    const char* caption;
    // Field that stores the page's own answer; at 1 both lists of the page are hidden.
    const char* answer;
};

// One row makes one page. Field and table stems are plain ASCII and read as Latin-1, while the
// captions carry accented letters and have to be read as UTF-8.
const DealKind kDeals[] = {
    {1, "elsz", "ELSZÁMOLÁSI ÜGYLET", "elszv"},
    {2, "leszall", "LESZÁLLÍTÁSI ÜGYLETEK", "leszallv"},
    {3, "fedezet", "FEDEZETI CÉLÚ ÜGYLETEK", "fedezetv"},
    {4, "nfedez", "NEM FEDEZETI CÉLÚ ÜGYLETEK", "nfedezv"},
    {5, "tozsde", "TŐZSDEI ÜGYLETEK", "tozsdev"},
    {6, "ktozsde", "TŐZSDÉN KÍVÜLI  ÜGYLETEK", "ktozsdev"},
};

// Both lists of a deal page share these columns; only the heading of the name column differs.
std::vector<GridColumn> dealColumns(const QString& nameCaption)
{
    GridColumn name = editableColumn(u"nev"_s, nameCaption, 300);
    return {
        name,
        editableColumn(u"lejar"_s, u"Lejárat"_s, 90),
        editableColumn(u"szertek"_s, u"Szerzsz.érték"_s, 110),
        editableColumn(u"vertek"_s, u"Valós érték"_s, 110),
        editableColumn(u"ehat"_s, u"Eredményre gyakorolt várható hatás"_s, 110),
        editableColumn(u"cfhat"_s, u"Cash-flowra gyakorolt várható hatás"_s, 110),
        editableColumn(u"eehat"_s, u"Az üzleti évben már figyelembe vett eredményhatás"_s, 110),
        editableColumn(u"ecfhat"_s, u"Az üzleti évben már figyelembe vett Cash-flow hatás"_s, 110)};
}

// One kind of open deal: a question with two lists below it. Page 1 has a second question above,
// whose answer decides about its own content and about pages 2 to 9.
class DealPage : public K5Page
{
public:
    // Only the answer's field name is kept from `kind`, for refresh() to read; the stem and the
    // caption are used up while the page is built.
    DealPage(k07merl5& s, const DealKind& kind) : K5Page(s, kind.page), m_answer(kind.answer)
    {
        if (kind.page == 1) {
            // The question that opens the whole derivatives part: an answer of `bemutat`.
            m_offBalance =
                new chapters::Question(u"merlegki"_s, u"Mérlegen kívüli tételek vannak?"_s,
                                       {u"1. nem"_s, u"2. igen"_s}, widget());
            // This answer lives in `bemutat`, not in the screen's own record, so the question is
            // created by hand and bound to that table's fields instead of going through
            // governing().
            s.fields(u"bemutat"_s).bind(m_offBalance);
            column()->addWidget(m_offBalance);
            // A new answer has two effects: refresh() shows or hides what is on this page, then
            // the screen opens or closes pages 2 to 9. Without the second call those pages would
            // keep their old state until rules() ran at the next opening.
            connect(m_offBalance, &chapters::Question::answered, this, [this, &s](int v) {
                refresh();
                s.applyOffBalance(v);
            });
        }
        m_deal = governing(QString::fromLatin1(kind.answer), QString::fromUtf8(kind.caption),
                           kind.page == 1 ? QStringList{u"1. nincs"_s, u"2. van"_s} : kNoneOrSome);
        reference(u"90.§ (4) a"_s);
        const QString family = QString::fromLatin1(kind.family);
        m_f = namedList(family + u'f', dealColumns(u"FÜGGŐ KÖTELEZETTSÉGEK"_s));
        m_b = namedList(family + u'b', dealColumns(u"BIZTOS (JÖVŐBENI) KÖTELEZETTSÉGEK"_s));
        // The focus path runs from the question to the `f` grid, on to the `b` grid and then to
        // the screen's command button. Both lists must exist before the moves are set, since each
        // names the other's grid.
        m_f->list()->setMoves(m_deal->box(), m_b->grid());
        m_b->list()->setMoves(m_f->grid(), s.command1());
        // Page 1 starts at the off-balance question, since the deal question below it may be
        // hidden; the other pages start at their deal question.
        setFirstInput(m_offBalance ? m_offBalance->box() : m_deal->box());
    }
    void refresh() override
    {
        // Pages 2 to 6 have no `m_offBalance`, so this is true there without reading `bemutat`;
        // their gate is the enabling of the page itself.
        const bool offBalance =
            !m_offBalance || m_screen.fields(u"bemutat"_s).number(u"merlegki"_s) != 1;
        m_deal->setVisible(offBalance);
        // Both answers count on page 1. With `merlegki` 2 and `elszv` 1 the deal question shows
        // and the lists do not; with `merlegki` 1 the question is hidden too, whatever `elszv`
        // holds. Unanswered fields read 0 and hide nothing.
        const bool shown = offBalance && fields().number(m_answer) != 1;
        m_f->setVisible(shown);
        m_b->setVisible(shown);
    }

private:
    QString m_answer;
    // Set on page 1 only; null on the other deal pages, and refresh() relies on that.
    chapters::Question* m_offBalance = nullptr;
    chapters::Question* m_deal = nullptr;
    BoundListWidget* m_f = nullptr;
    BoundListWidget* m_b = nullptr;
};

// --- pages 7 to 9 ---

class AboveFairValuePage : public K5Page
{
public:
    // Page 7 has a question and an explanation instead of a list, so `m_lists` stays empty here.
    explicit AboveFairValuePage(k07merl5& s) : K5Page(s, 7)
    {
        m_question = governing(u"nkul"_s,
                               u"Befektetett pénzügyi eszközök könyv szerinti értéke jelentősen "
                               u"meghaladja a valós értéket?"_s,
                               kNoOrYes);
        reference(u"90.§ (4) b"_s);
        m_memo = memo(u"nkulsz"_s,
                      u"Mutassa be a valós értéket és a könyv szerinti értéket, valamint "
                      u"indokolja, hogy mért nem számoltak el értékvesztést, ideértve a "
                      u"bizonyítékot annak a feltételezésnek az igazolására, hogy legalább a "
                      u"könyv szerinti érték meg fog térülni!"_s);
        m_memo->setMoves(m_question->box(), s.command1());
        setFirstInput(m_question->box());
    }
    // The explanation goes only at answer 1, "nem"; it is visible before the question is answered.
    void refresh() override { m_memo->setVisible(fields().number(u"nkul"_s) != 1); }

private:
    chapters::Question* m_question = nullptr;
    chapters::MemoEditor* m_memo = nullptr;
};

// Shared by the three closed-deal tables `hugy`, `opcugy` and `swap`; they differ only in the
// heading of the name column.
std::vector<GridColumn> closedColumns(const char* nameCaption)
{
    return {editableColumn(u"nev"_s, QString::fromUtf8(nameCaption), 300),
            editableColumn(u"ehat"_s, u"Ügylet eredménye"_s, 140),
            editableColumn(u"cfhat"_s, u"Cash-flowra gyakorolt hatása"_s, 160)};
}

/// Pages 8 and 9: each closed-deal list under its own question.
class ClosedDealsPage : public K5Page
{
public:
    struct Part
    {
        // The heading is the text of the question, while `caption` below titles the list's name
        // column.
        const char* heading;
        const char* answer;
        const char* table;
        const char* caption;
    };
    ClosedDealsPage(k07merl5& s, int n, const std::vector<Part>& parts) : K5Page(s, n)
    {
        // Each part adds one question and one list, so `m_questions[i]` and `m_lists[i]` belong
        // together. The moves and refresh() depend on this pairing.
        for (const Part& p : parts) {
            m_questions.push_back(governing(QString::fromLatin1(p.answer),
                                            QString::fromUtf8(p.heading), kNoneOrSome));
            namedList(QString::fromLatin1(p.table), closedColumns(p.caption));
        }
        reference(u"90.§ (4) c"_s);
        // A second loop, because a list's forward move needs the question of the next part. On
        // page 8 list 0 leads to question 1 and list 1 to the command button; on page 9 the single
        // list leads straight to the button. The casts give both branches one pointer type.
        for (size_t i = 0; i < m_lists.size(); ++i)
            m_lists[i]->list()->setMoves(m_questions[i]->box(),
                                         i + 1 < m_lists.size()
                                             ? static_cast<QWidget*>(m_questions[i + 1]->box())
                                             : static_cast<QWidget*>(s.command1()));
        // At least one part is required, as front() needs an element.
        setFirstInput(m_questions.front()->box());
    }
    void refresh() override
    {
        // Each list follows its own question only: on page 8, `hugyv` 1 with `opcugyv` 2 hides the
        // first list and shows the second.
        for (size_t i = 0; i < m_lists.size(); ++i)
            m_lists[i]->setVisible(fields().number(m_questions[i]->field()) != 1);
    }

private:
    std::vector<chapters::Question*> m_questions;
};

// --- pages 10 to 15: fair valuation ---

class FairValuePage : public K5Page
{
public:
    // Page 10 asks whether fair valuation was applied. It stays reachable at either answer,
    // because a changed answer here is what opens pages 11 to 15 again.
    explicit FairValuePage(k07merl5& s) : K5Page(s, 10)
    {
        m_question =
            question(u"valos"_s, u"Valós értéken történő értékelés alkalmazása volt?"_s, kNoOrYes);
        // The page's own block is refreshed first, then the screen sets the later pages and the
        // step captions. The captions have to change here as well, since entered() does not run
        // again while the user stays on the page.
        connect(m_question, &chapters::Question::answered, this, [this, &s](int v) {
            refresh();
            s.applyFairValue(v);
        });
        reference(u"90.§ (9) a"_s);
        m_conditions =
            memo(u"feltetsz"_s,
                 u"Mutassa be az általános értékelési eljárásokkal számított piaci érték "
                 u"(jelenérték) esetén alkalmazott feltételeket ( a diszkonttényezőt, a várható "
                 u"osztaléknövekedési rátát, a belső megtérülési rátát, az effektív hozamot, az "
                 u"elternatív befektetés hozamát)"_s);
        m_factors = memo(u"tenyezosz"_s, u"Mutassa be a számított piaci érték meghatározásánál "
                                         u"figyelembe vett tényezőket!"_s);
        // Kept in a member because this label hides together with the two memos; the reference
        // above them stays visible at every answer.
        m_reference = reference(u"90.§ (9) b"_s);
        m_conditions->setMoves(m_question->box(), m_factors->edit());
        m_factors->setMoves(m_conditions->edit(), s.command1());
        setFirstInput(m_question->box());
    }
    void refresh() override
    {
        const bool shown = fields().number(u"valos"_s) != 1;
        m_conditions->setVisible(shown);
        m_factors->setVisible(shown);
        m_reference->setVisible(shown);
    }
    // The last enabled page while fair valuation was not applied.
    void entered() override
    {
        // Needed when the page is reached with the answer already stored. Other answers need no
        // call, because left() puts the captions back.
        if (fields().number(u"valos"_s) == 1)
            m_screen.setNextStepCaptions(true);
    }
    // Resets unconditionally: the captions belong to the screen, and the next page shown would
    // otherwise inherit them.
    void left() override { m_screen.setNextStepCaptions(false); }

private:
    chapters::Question* m_question = nullptr;
    chapters::MemoEditor* m_conditions = nullptr;
    chapters::MemoEditor* m_factors = nullptr;
    QLabel* m_reference = nullptr;
};

// Pages 11 to 14 differ only in their texts, tables and columns, which the constructor takes as
// arguments. Each has one question and one list.
class ValuationListPage : public K5Page
{
public:
    ValuationListPage(k07merl5& s, int n, const char* heading, const char* answer,
                      const char* article, const char* table, std::vector<GridColumn> columns)
        : K5Page(s, n)
    {
        m_question = governing(QString::fromLatin1(answer), QString::fromUtf8(heading), kNoOrYes);
        reference(QString::fromUtf8(article));
        // namedList() also stores the list in `m_lists`, and refresh() finds it there as the first
        // element.
        namedList(QString::fromLatin1(table), std::move(columns))
            ->list()
            ->setMoves(m_question->box(), s.command1());
        setFirstInput(m_question->box());
    }
    void refresh() override
    {
        // The field name is taken from the question, so the page needs no copy of `answer`.
        m_lists.front()->setVisible(fields().number(m_question->field()) != 1);
    }

private:
    chapters::Question* m_question = nullptr;
};

// Page 15, two memos without a question of their own. Whether the page can be reached depends on
// the `valos` answer given on page 10.
class ReserveMemoPage : public K5Page
{
public:
    explicit ReserveMemoPage(k07merl5& s) : K5Page(s, 15)
    {
        column()->addWidget(label(u"Mutassa be a valós értéken történő értékelés "_s));
        column()->addWidget(label(u"értékelési tartalékának tárgyévi változását!"_s));
        column()->addWidget(label(u"(Bemutatás történhet a Mérleg4 képernyő 6.oldalán)"_s));
        m_reserve = memo(u"erttartsz"_s);
        reference(u"90.§ (9) g"_s);
        column()->addWidget(label(u"Bekerülési értéken történő értékelésről a valós értéken "
                                  u"történő értékelésre való áttérés , illetve fordítva."_s));
        m_transition =
            memo(u"attersz"_s,
                 u"Mutassa be az áttérés hatását a tárgyévi eredményre, valamint ehhez "
                 u"kapcsolódóan az áttérést megelőző üzleti évi beszámoló adatainak az áttérés "
                 u"szerinti átrendezését az összehasonlíthatóság érdekében!"_s);
        reference(u"90.§ (9) h"_s);
        // The first memo is the page's first input, so it has no control to go back to.
        m_reserve->setMoves(nullptr, m_transition->edit());
        m_transition->setMoves(m_reserve->edit(), s.command1());
        setFirstInput(m_reserve->edit());
    }
    // As the last of the fifteen pages it shows the next-step captions each time it is entered,
    // without testing an answer.
    void entered() override { m_screen.setNextStepCaptions(true); }
    void left() override { m_screen.setNextStepCaptions(false); }

private:
    chapters::MemoEditor* m_reserve = nullptr;
    chapters::MemoEditor* m_transition = nullptr;
};

} // namespace

// Pages are added in ascending order, and each is also given its number, so the two must agree.
// The gates in k07merl5 address pages by these numbers: moving a page across 2 to 9 or 11 to 15
// changes which answer controls it.
void addK07merl5Pages(k07merl5& s, const std::function<void(chapters::PageSteps*)>& add)
{
    for (const DealKind& kind : kDeals)
        add(new DealPage(s, kind));
    add(new AboveFairValuePage(s));
    // Two parts share page 8, each with its question, answer field, table and column title; page 9
    // uses the same class with one.
    add(new ClosedDealsPage(s, 8,
                            {{"Tárgyévben lezárt HATÁRIDŐS ÜGYLETEK", "hugyv", "hugy",
                              "TÁRGYÉVBEN LEZÁRT HATÁRIDŐS ÜGYLETEK"},
                             {"Tárgyévben lezárt OPCIÓS ÜGYLETEK", "opcugyv", "opcugy",
                              "TÁRGYÉVBEN LEZÁRT OPCIÓS ÜGYLETEK"}}));
    add(new ClosedDealsPage(
        s, 9,
        {{"Tárgyévben lezárt SWAP ÜGYLETEK", "swapv", "swap", "TÁRGYÉVBEN LEZÁRT SWAP ÜGYLETEK"}}));
    add(new FairValuePage(s));
    add(new ValuationListPage(
        s, 11, "VALÓS ÉRTÉKELÉS ÉRTÉKELÉSI KÜLÖNBÖZETének bemutatása", "ertkulv", "90.§ (9) c",
        "ertkul",
        {editableColumn(u"nev"_s, u"Megnevezés"_s, 300),
         editableColumn(u"ossz"_s, u"Összeg"_s, 110),
         editableColumn(u"valt"_s, u"Tárgyévi változás"_s, 110),
         editableColumn(u"ered"_s, u"Eredményben elszámolásra került"_s, 110),
         editableColumn(u"stoke"_s, u"Saját tőkében elszámolásra került"_s, 110)}));
    add(new ValuationListPage(
        s, 12, "PÉNZÜGYI INSRTUMENTUMOK csoportjainak bemutatása", "instv", "90.§ (9) d", "instrum",
        {editableColumn(u"nev"_s, u"Pénzügyi instrumentumok csoportjai"_s, 360),
         editableColumn(u"veertek"_s, u"Valós érték"_s, 110)}));
    add(new ValuationListPage(
        s, 13, "SZÁRMAZÉKOS ÜGYLETEK csoportjainak bemutatása", "szarmv", "90.§ (9) e", "szarm",
        {editableColumn(u"nev"_s, u"Megnevezés"_s, 240),
         editableColumn(u"szertek"_s, u"Szerződés sz.érték"_s, 110),
         editableColumn(u"lejar"_s, u"Lejárat"_s, 90),
         editableColumn(u"erhat"_s, u"Cash-flowra gyakorolt várható hatás"_s, 110),
         editableColumn(u"cfhat"_s, u"Eredményre gyakorolt várható hatás"_s, 110)}));
    // Uses the plain `fedezet` table, not the `fedezetf` and `fedezetb` pair that page 3 edits.
    add(new ValuationListPage(s, 14, "FEDEZETI ÜGYLETEK hatékonyságának bemutatása", "fedhat",
                              "90.§ (9) f", "fedezet",
                              {editableColumn(u"nev"_s, u"Megnevezés"_s, 300),
                               editableColumn(u"eredm"_s, u"Ügylet eredménye"_s, 110),
                               editableColumn(u"erhat"_s, u"Hatása a tárgyévi eredményre"_s, 110),
                               editableColumn(u"sthat"_s, u"Hatása a saját tőkére"_s, 110)}));
    add(new ReserveMemoPage(s));
}

} // namespace balance
