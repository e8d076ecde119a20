// Pages 8 to 15 of `k04merl1`: financial assets with the results on securities, the two net
// summaries, environmental assets, the four impairments, revaluation and subordinated assets.

#include "chapters/balance/k04merl1pages.h"
#include "chapters/frame/listrows.h"

#include <QPlainTextEdit>

namespace balance {

namespace {

using chapters::editableColumn;
using chapters::ListRows;

/// Page 8: the financial assets' movements and the results on securities.
class FinancialPage : public SchedulePage
{
public:
    // Two lists of different kinds share the page: schedule B, bound to the ledger and filled by a
    // range from 13 to 139, and the plain table `ertekp`, which has no ledger accounts behind it
    // here.
    explicit FinancialPage(k04merl1& s) : SchedulePage(s, 8)
    {
        column()->addWidget(new QLabel(u"BEFEKTETETT PÉNZÜGYI ESZKÖZÖK"_s, widget()));
        column()->addWidget(new QLabel(u"Az értékek ezer Ft-ban megadva:"_s, widget()));
        GridTexts t;
        t.nameCaption = u"Befektetett pénzügyi eszközök"_s;
        t.totalCaption = u"Befektetett pénzügyi eszközök összesen  (e Ft):"_s;
        t.pickerStart = u"13"_s;
        t.bindQuestion = u"Szeretné a számla alapján a többi oszlopot is kitölteni?"_s;
        t.clearButton = true;
        t.fourthColumn = false;
        // Clicked only: Tab goes past it.
        t.buttonsTakeTab = false;
        t.nameHint = u"F1  -Főkönyvi számla nevének átvétele"_s;
        BoundListWidget* g = addGrid(u'B', t);
        chapters::RangeOptions range;
        range.notice = u"Több számla átvételekor a 9-re végződő főkönyvi számlákat nem veszi át."_s;
        range.hint = t.amountHint;
        range.lowerStart = u"13"_s;
        range.upperStart = u"139"_s;
        addRange(range)->into(u"Felvesz"_s, g);

        column()->addWidget(new QLabel(u"ÉRTÉKPAPÍROK értékesítése, beváltása, törlesztése "
                                       u"kapcsán elszámolt ráfordítások, bevételek"_s,
                                       widget()));
        // A security sold is listed with its name and either amount.
        ListRows sold = ListRows::plain(u"ertekp"_s, {});
        // With a name, an expense of 0 and an income of 120 the row stays. With a name and both
        // amounts zero it counts as blank, and so does a row with amounts whose name is empty or
        // only spaces.
        sold.blankWhen = [](const WorkArea& r) {
            return r.text(u"nev"_s).trimmed().isEmpty() ||
                   (r.number(u"raf"_s).isZero() && r.number(u"bev"_s).isZero());
        };
        chapters::ListTexts texts;
        texts.clearButton = true;
        texts.newRowHint = true;
        m_sold = boundList(std::move(sold),
                           {editableColumn(u"nev"_s, u"Megnevezés"_s, 300),
                            editableColumn(u"raf"_s, u"Ráfordítás (ezer Ft)"_s, 130),
                            editableColumn(u"bev"_s, u"Bevétel (ezer Ft)"_s, 130)},
                           {{u"raf"_s, u"ertekp_1"_s}, {u"bev"_s, u"ertekp_2"_s}}, texts);
        // `linkMoves` knows only the grids made by `addGrid`, so the securities list is handed to
        // it as the end of the chain, and its own moves, back to schedule B and on to the command
        // button, are set by hand.
        linkMoves(m_sold->grid());
        m_sold->list()->setMoves(g->grid(), s.command1());
    }

private:
    BoundListWidget* m_sold = nullptr;
};

/// Pages 9 and 10: a net summary, rebuilt every time the page comes to the front.
class SummaryPage : public Page
{
public:
    // Page 9 works on `imo` and any other number on `teo`; the same flag later tells `entered`
    // which summary to rebuild, so table and rebuild must stay paired.
    SummaryPage(k04merl1& s, int n) : Page(s, n), m_intangible(n == 9)
    {
        column()->addWidget(new QLabel(m_intangible ? u"IMMATERIÁLIS JAVAK MOZGÁSA"_s
                                                    : u"TÁRGYI ESZKÖZÖK MOZGÁSA"_s,
                                       widget()));
        column()->addWidget(new QLabel(u"(Összefoglaló táblázat)"_s, widget()));
        chapters::Question* q =
            question(m_intangible ? u"imosz"_s : u"teosz"_s, u"Szerepeljen-e a szövegben?"_s,
                     {u"1. nem"_s, u"2. igen"_s});
        block(q, {1});
        const QString table = m_intangible ? u"imo"_s : u"teo"_s;
        std::vector<chapters::ListTotal> totals;
        // The names follow the table: imo_1 to imo_5 on page 9, teo_1 to teo_5 on page 10.
        for (const char* field : {"bnyit", "bnov", "bcsok", "bat", "bzar"})
            totals.emplace_back(QString::fromLatin1(field),
                                u"%1_%2"_s.arg(table).arg(totals.size() + 1));
        chapters::ListTexts texts;
        texts.totalCaption = m_intangible ? u"Immateriális javak nettó összesen  (e Ft):  "_s
                                          : u"Tárgyi eszközök nettó összesen  (e Ft):  "_s;
        texts.totalWidth = 9;
        // Each column is display only, because the rows are replaced at the next rebuild and
        // anything typed into them would be lost.
        BoundListWidget* summary = boundList(
            ListRows::plain(table, {u"eszkoz"_s}),
            {GridColumn::ofField(
                 u"eszkoz"_s, m_intangible ? u"Immateriális javak"_s : u"Tárgyi eszközök"_s, 300),
             GridColumn::ofField(u"bnyit"_s, u"Nyitó"_s, 100),
             GridColumn::ofField(u"bnov"_s, u"Növekedés"_s, 100),
             GridColumn::ofField(u"bcsok"_s, u"Csökkenés"_s, 100),
             GridColumn::ofField(u"bat"_s, u"Átsorolás"_s, 100),
             GridColumn::ofField(u"bzar"_s, u"Záró"_s, 100)},
            std::move(totals), texts);
        // Nothing is typed here: Enter on the last row appends none.
        summary->list()->setEnterAppends(false);
        summary->list()->setMoves(q->box(), s.command1());
        endBlock();
        setFirstInput(q->box());
    }
    // The rebuild runs before the base class's entering work, so the page comes up on fresh rows.
    // It is needed even when no amount has changed, since the answers to the depreciation
    // questions also decide which methods enter the summary.
    void entered() override
    {
        rebuildSummary(logic().areas(), m_intangible ? Summary::Intangible : Summary::Tangible);
        Page::entered();
    }

private:
    bool m_intangible;
};

// The position in the list is the answer's number. The pages using these options hide their
// schedule at 1 and 3, so the option that announces a list has to stay second.
const QStringList kThreeWay = {u"1.  nincs."_s, u"2.  az alábbi"_s,
                               u"3.  Ne jelenjen meg ez a mondat."_s};

/// Page 11: the environmental-protection assets.
class EnvironmentPage : public SchedulePage
{
public:
    // The opening words, the options and the closing words make one sentence. The closing words
    // stand in the page's column, outside the block, so they stay visible at answers 1 and 3, when
    // the schedule is hidden.
    explicit EnvironmentPage(k04merl1& s) : SchedulePage(s, 11)
    {
        // One sentence read through the chosen option.
        governing(u"kornyv"_s, u"A környezet védelmét közvetlenül szolgáló "_s,
                  {u"1.  nincsenek"_s, u"2.  az alábbiak"_s, u"3.  Ne jelenjen meg ez a mondat."_s},
                  {1, 3}, u"94.§ (1)"_s, u"tárgyi eszközei a társaságnak"_s);
        // Added to the question's block, so this line disappears together with the schedule it
        // explains.
        target()->addWidget(
            new QLabel(u"Az értékek bruttó értékek  ezer Ft-ban megadva:"_s, widget()));
        GridTexts t;
        t.nameCaption = u"Környezetvédelmi tárgyi eszközök"_s;
        t.totalCaption = u"Körny.védelmi tárgyi eszközök össz.  (e Ft):  "_s;
        addGrid(u'V', t);
        linkMoves();
    }
};

/// Pages 12 and 13: two impairment schedules, each under its own question.
class ImpairmentPage : public SchedulePage
{
public:
    // `addLaterPages` fills this by position, so a member moved or inserted here shifts the values
    // in the lists there.
    struct Group
    {
        QString field;
        QString caption;
        QString reference;
        QStringList options;
        QChar letter;
        QString nameCaption;
        QString pickerStart;
        int nameLength;
    };
    ImpairmentPage(k04merl1& s, int n, const std::array<Group, 2>& groups) : SchedulePage(s, n)
    {
        // The question comes before its grid in every round, which ties the grid to it. With both
        // grids added first, neither would have its own question as the way up.
        for (const Group& g : groups) {
            governing(g.field, g.caption, g.options, {1, 3}, g.reference);
            GridTexts t;
            t.nameCaption = g.nameCaption;
            t.totalCaption = u"Összesen  (e Ft):  "_s;
            t.fourthCaption = u"Visszaírás"_s;
            // Switches on the refusal of negative amounts and the note under the rows. The caption
            // is separate and is set one line above, so a write-back column needs both.
            t.writeBack = true;
            t.pickerStart = g.pickerStart;
            t.nameLength = g.nameLength;
            addGrid(g.letter, t);
        }
        // Enter on the first group's first row goes to the second question.
        linkMoves();
    }
};

/// Page 14: revaluation.
class RevaluationPage : public Page
{
public:
    // Not a schedule page: the list is a plain one over `erth`, keyed by name, so the block and
    // the moves between inputs are set here directly.
    explicit RevaluationPage(k04merl1& s) : Page(s, 14)
    {
        chapters::Question* q =
            question(u"eh"_s, u"A cég értékhelyesbítéssel élt-e?"_s, kNoneOrSome);
        reference(u"59 § (1) "_s);
        block(q, {1});
        chapters::ListTexts texts;
        texts.totalCaption = u"Összesen  (e Ft):  "_s;
        texts.totalWidth = 11;
        texts.newRowHint = true;
        BoundListWidget* list = boundList(ListRows::plain(u"erth"_s, {u"nev"_s}),
                                          {editableColumn(u"nev"_s, u"Megnevezés"_s, 300),
                                           editableColumn(u"nyit"_s, u"Nyitó"_s, 120),
                                           editableColumn(u"nov"_s, u"Növekedés"_s, 120),
                                           editableColumn(u"csok"_s, u"Csökkenés"_s, 120),
                                           GridColumn::ofField(u"zar"_s, u"Záró"_s, 120)},
                                          {{u"nyit"_s, u"erth_1"_s},
                                           {u"nov"_s, u"erth_2"_s},
                                           {u"csok"_s, u"erth_3"_s},
                                           {u"zar"_s, u"erth_4"_s}},
                                          texts);
        // The first list names the typed columns that the closing depends on. `zar` is not
        // editable, so this rule is what keeps it in step with the row.
        list->derive({u"nyit"_s, u"nov"_s, u"csok"_s},
                     chapters::netOf(u"zar"_s, u"nyit"_s, u"nov"_s, u"csok"_s));
        target()->addWidget(new QLabel(
            u"A piaci értéken történő értékelés alkalmazott elvei és módszerei"_s, widget()));
        auto* memo = new chapters::MemoEditor(u"ehelv"_s, targetWidget());
        target()->addWidget(memo);
        fields().bind(memo);
        endBlock();
        // Enter leads from the list to the memo and from there to the command button; going up
        // returns memo, list, question.
        list->list()->setMoves(q->box(), static_cast<QWidget*>(memo->edit()));
        memo->setMoves(list->grid(), s.command1());
        setFirstInput(q->box());
    }
};

/// Page 15: subordinated assets, one amount per item, bound to closing balances.
class SubordinatedPage : public SchedulePage
{
public:
    // The list has a single amount, so it is built with `boundList` and not with `addGrid`, which
    // always makes the five movement columns. The range take-over is created first and joined to
    // the list once that exists.
    explicit SubordinatedPage(k04merl1& s) : SchedulePage(s, 15)
    {
        governing(
            u"hatraeszk"_s, u"Hátrasorolt eszközök"_s,
            {u"1.  nincs"_s, u"2.  az alábbiak"_s, u"3.  Ne szerepeljen ez a sor a szövegben."_s},
            {1, 3}, u"90.§ (5) "_s);
        chapters::RangeTakeOver* range = rangeTakeOver(m_screen, {});
        chapters::ListTexts t;
        t.bindQuestion = u"Szeretné az összeg oszlopba beírni ennek a számlának az egyenlegét?"_s;
        t.bindAsTakeOver = false;
        t.removeButton = u"Töröl"_s;
        t.buttonsAboveTotals = true;
        t.refusalsAsNotice = true;
        m_list = boundList(ListRows::bound(subordinated()),
                           {editableColumn(u"nev"_s, u"Hátrasorolt eszközök"_s, 400),
                            editableColumn(u"osszeg"_s, u"Összeg   (eFt)"_s, 140)},
                           {{u"osszeg"_s, u"ohossz_1"_s}}, t);
        range->into(u"Felvesz"_s, m_list);
    }
    // The captions are switched on for this page and must be switched off again in `left`, or the
    // pages visited afterwards would keep them.
    void entered() override
    {
        SchedulePage::entered();
        m_screen.setNextStepCaptions(true);
    }
    void left() override
    {
        SchedulePage::left();
        m_screen.setNextStepCaptions(false);
    }

private:
    BoundListWidget* m_list = nullptr;
};

} // namespace

// The pages are created in ascending number, 8 to 15, and each constructor is told or fixes its
// own number. Every object is passed to `add` as soon as it is made, and nothing here keeps or
// deletes it.
void addLaterPages(k04merl1& s, const std::function<void(chapters::PageSteps*)>& add)
{
    add(new FinancialPage(s));
    add(new SummaryPage(s, 9));
    add(new SummaryPage(s, 10));
    add(new EnvironmentPage(s));
    // Shorter wording for one group only. The meaning of the positions matches `kThreeWay`, which
    // the impairment page relies on when it hides at 1 and 3.
    const QStringList first = {u"1. nincs."_s, u"2. az alábbi"_s, u"3. Ne jelenjen meg"_s};
    add(new ImpairmentPage(
        s, 12,
        {ImpairmentPage::Group{
             u"vesz1"_s,
             u"Befektetett pénzügyi eszközök értékelése kapcsán elszámolt értékvesztés"_s,
             u"92.§ (3) a) "_s, first, u'O', u"Befektetett pénzügyi eszközök értékvesztése"_s,
             u"13"_s, 40},
         ImpairmentPage::Group{u"vesz2"_s, u"Készletek értékelése kapcsán elszámolt értékvesztés"_s,
                               u"92.§ (3) b) "_s, kThreeWay, u'P', u"Készletek értékvesztése"_s,
                               u"2"_s, 36}}));
    // The receivables group comes first although its field is `vesz4`; the order here is the order
    // on the page. Its empty reference means that `governing` adds no article label for it.
    add(new ImpairmentPage(
        s, 13,
        {ImpairmentPage::Group{u"vesz4"_s,
                               u"Követelések értékelése kapcsán elszámolt értékvesztés"_s,
                               {},
                               kThreeWay,
                               u'R',
                               u"Követelések értékvesztése"_s,
                               u"2"_s,
                               36},
         ImpairmentPage::Group{u"vesz3"_s,
                               u"Forgóeszközök között kimutatott értékpapírok értékelése "
                               u"kapcsán elszámolt értékvesztés"_s,
                               u"92.§ (3) c) "_s, kThreeWay, u'Q',
                               u"Forgatási célból vásárolt értékpapírok értv."_s, u"37"_s, 40}}));
    add(new RevaluationPage(s));
    add(new SubordinatedPage(s));
}

} // namespace balance
