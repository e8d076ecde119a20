/*
 * Builds the thirteen pages of the second balance-sheet notes screen and keeps their answers in
 * agreement with the balance sheet. When the tables are open, the logic reads lines '07' and '62'
 * once; `prepare` corrects the stored answers from them, and the pages and `rules` use the same
 * two amounts afterwards. Answers given on the provisions and waste pages go back to the screen,
 * which opens or closes the pages that depend on them. Most pages bind their inputs to the
 * screen's own record, but the negative goodwill page writes to `bemutat`. Blank rows are removed
 * and the tables packed in `cleanUp`, which needs the exclusive opening asked for in `tables`.
 */
#include "chapters/balance/k05merl2.h"

#include "chapters/balance/k05merl2core.h"
#include "chapters/balance/listtexts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "database/openercore.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::OpenMode;
using tbl::WorkArea;

namespace balance {

namespace {

// The eight tables opened exclusively are the ones `cleanUp` packs, so a table added to that list
// needs the exclusive mode here as well. The answers, the general part's record and the accounts
// are shared. The four tables behind the provision lists are opened in the order of `tkod`.
std::vector<chapters::ScreenTables::Use> tables()
{
    return {{u"merlk"_s, OpenMode::Shared},
            {u"bemutat"_s, OpenMode::Shared},
            {u"ertcsval"_s, OpenMode::Exclusive},
            {u"ertcsva2"_s, OpenMode::Exclusive},
            {u"celtart"_s, OpenMode::Exclusive, u"tkod"_s},
            {u"kornygar"_s, OpenMode::Exclusive, u"tkod"_s},
            {u"kapcscg"_s, OpenMode::Exclusive, u"tkod"_s},
            {u"kapcscel"_s, OpenMode::Exclusive, u"tkod"_s},
            {u"veszhull"_s, OpenMode::Exclusive},
            {u"vhszall"_s, OpenMode::Exclusive},
            // The rule tables are the ledger pieces' own; the accounts are read for the picker.
            {u"foksz"_s, OpenMode::Shared, u"fszam"_s}};
}

using Page = chapters::ScreenPage<k05merl2>;
using chapters::BoundListWidget;
using chapters::editableColumn;
using chapters::ListRows;

// Pages 9 and 10 hide their lists at answers 1 and 3, so the option that announces a list must
// stay in second place.
const QStringList kThree = {u"1.  nem volt."_s, u"2.  az alábbi volt:"_s,
                            u"3.  Ne szerepeljen ez a mondat a szövegben."_s};

/// Pages 1 and 2: a planned figure's change with its effect table and totals.
class PlanPage : public Page
{
public:
    // The two pages differ by `n` alone: page 1 has a memo for the reasons under its list, page 2
    // has the hint about new rows instead. Field, table and texts come from the caller, and the
    // table must have the columns `nev`, `ered`, `megv` and `elter`.
    PlanPage(k05merl2& s, int n, const QString& field, const QString& table, const QString& article,
             const QString& text, const QString& title)
        : Page(s, n)
    {
        reference(article);
        chapters::Question* q = governing(field, text,
                                          {u"1.  változás nem történt"_s, u"2.  változás történt"_s,
                                           u"3.  Ne szerepeljen ez a mondat a szövegben"_s},
                                          {1, 3});
        target()->addWidget(label(title));
        chapters::ListTexts texts;
        texts.newRowHint = n == 2;
        BoundListWidget* list = boundList(
            ListRows::plain(table, {u"nev"_s}),
            {editableColumn(u"nev"_s, u"Megnevezés"_s, 330, 60),
             editableColumn(u"ered"_s, u"Eredeti tervezett"_s, 110),
             editableColumn(u"megv"_s, u"Megváltoztatott"_s, 110),
             GridColumn::ofField(u"elter"_s, u"Eltérés"_s, 110)},
            {{u"ered"_s, u"oered"_s}, {u"megv"_s, u"omegv"_s}, {u"elter"_s, u"oelter"_s}}, texts);
        // `elter` cannot be typed; it is worked out by `setDifference` from the two amounts named
        // here, so a further typed column that affects it would have to be added to this list.
        list->derive({u"ered"_s, u"megv"_s}, setDifference);
        // The memo stands between the list and the command button on page 1, so the list leads
        // into it. On page 2 the list leads straight to the button.
        if (n == 1) {
            target()->addWidget(label(u"Szöveges indoklás"_s));
            auto* reason = new chapters::MemoEditor(u"tertcsoksz"_s, targetWidget());
            fields().bind(reason);
            target()->addWidget(reason, 1);
            reason->setMoves(list->grid(), s.command1());
            list->list()->setMoves(q->box(), reason->edit());
        } else {
            list->list()->setMoves(q->box(), s.command1());
        }
    }
};

/// Page 3: the goodwill answer, kept in step with balance-sheet line '07'.
class GoodwillPage : public Page
{
public:
    // The years and the reason are shown by one flag, `m_shown`, which is set here from the stored
    // answer and later by each new answer. The reason stands in the page's column and not in a
    // question block, so nothing but `refresh` hides it.
    explicit GoodwillPage(k05merl2& s) : Page(s, 3)
    {
        reference(u"52.§  (4)"_s);
        m_question =
            question(u"ucertek"_s, u"A cég az üzleti vagy cégértéket"_s,
                     {u"1.  nem képez."_s, u"2.  5 év alatt írja le."_s,
                      u"3.  5 évnél hossza idő alatt,"_s, u"4.  Ne szerepeljen a szövegben."_s});
        m_question->setAllowed({1, 2, 3, 4});
        m_question->setRefusalMessage(u"Válasszon a megadott pontok közül ( 1,2,3,4 !"_s);
        setFirstInput(m_question->box());
        m_years = new QWidget;
        auto* line = new QHBoxLayout(m_years);
        line->setContentsMargins(0, 0, 0, 0);
        auto* years = new AmountBox(2, 0, m_years);
        years->setObjectName(u"ucev"_s);
        years->setNegativesAllowed(false);
        fields().bindAmount(years, u"ucev"_s);
        line->addWidget(years);
        line->addWidget(new QLabel(u"év alatt írja le."_s, m_years));
        line->addStretch();
        // The line with the years is placed beside option 3, whose sentence it completes, and the
        // number typed there goes to `ucev`.
        m_question->setBesideOption(3, m_years);
        m_reason = new QWidget(widget());
        m_reason->setObjectName(u"ucok_blokk"_s);
        auto* inner = new QVBoxLayout(m_reason);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(label(u"Ennek indoka:"_s, m_reason));
        auto* memo = new chapters::MemoEditor(u"ucok"_s, m_reason);
        fields().bind(memo);
        memo->setMoves(years, s.command1());
        inner->addWidget(memo, 1);
        column()->addWidget(m_reason, 1);
        // The stored answer alone is not enough: an answer of 3 with line '07' at 500 shows the
        // years and the reason, while the same answer with the line at zero hides them.
        const int a = fields().number(u"ucertek"_s);
        m_shown = (a == 3 || a == 4) && !logic().line07.isZero();
        // The rule may replace the chosen answer, depending on whether line '07' is zero. The
        // replacement goes both to the record and to the question, since otherwise the screen
        // would show one answer and the record hold another. The message comes last, when the page
        // already shows the corrected state.
        connect(m_question, &chapters::Question::answered, this, [this](int chosen) {
            const GoodwillCheck c = checkGoodwill(chosen, logic().line07.isZero());
            if (c.answer != chosen) {
                fields().store(u"ucertek"_s, c.answer);
                m_question->setValue(c.answer);
            }
            m_shown = c.shown;
            refresh();
            if (!c.message.isEmpty())
                uzen2(c.message, {});
        });
    }
    void refresh() override
    {
        m_years->setVisible(m_shown);
        m_reason->setVisible(m_shown);
    }

private:
    chapters::Question* m_question = nullptr;
    QWidget* m_years = nullptr;
    QWidget* m_reason = nullptr;
    bool m_shown = false;
};

/// Page 4: negative goodwill, answered in the general part's record.
class NegativeGoodwillPage : public Page
{
public:
    // The question and the memo are bound to the record of `bemutat`, not to the record that the
    // neighbouring pages use through `fields()`. Reading `uzceg` anywhere else has to go through
    // the same record.
    explicit NegativeGoodwillPage(k05merl2& s) : Page(s, 4)
    {
        reference(u"45.§ (4)"_s);
        column()->addWidget(
            label(u"Negatív üzleti vagy cégértékként kimutatott halasztott bevétel"_s));
        chapters::RecordFields& record = s.fields(u"bemutat"_s);
        m_question = new chapters::Question(
            u"uzceg"_s, {},
            {u"1.  Ne szerepeljen a szövegben."_s,
             u"2.  A társaság negatív üzleti vagy cégértékként halasztott bevételt nem mutat "
             u"ki."_s,
             u"3.  A társaság a negatív üzleti vagy cégértékként kimutatott halasztott bevételt "
             u"az egyéb\nbevételekkel szemben 5 év alatt megszünteti."_s,
             u"4.  A társaság a negatív üzleti vagy cégértékként kimutatott halasztott bevételt "
             u"5 évnél hosszabb\nidő alatt írja le. (Indokolja ezt meg!)"_s},
            widget());
        m_question->setAllowed({1, 2, 3, 4});
        record.bind(m_question);
        column()->addWidget(m_question);
        setFirstInput(m_question->box());
        m_reason = new chapters::MemoEditor(u"uzcege"_s, widget());
        record.bind(m_reason);
        m_reason->setMoves(m_question->box(), s.command1());
        column()->addWidget(m_reason, 1);
        // The handler ignores the answer sent with the signal and lets `refresh` read the record,
        // so the answer has to be in the record by the time the signal arrives.
        connect(m_question, &chapters::Question::answered, this, [this] { refresh(); });
    }
    // The reason belongs to option 4, the write-off over more than five years. Any other value
    // hides it, an unanswered question included.
    void refresh() override
    {
        m_reason->setVisible(m_screen.fields(u"bemutat"_s).number(u"uzceg"_s) == 4);
    }

private:
    chapters::Question* m_question = nullptr;
    chapters::MemoEditor* m_reason = nullptr;
};

/// Page 5: the composition of the shares and the other securities.
class SharesPage : public Page
{
public:
    // Both tables share one grid layout. Rows 0 and 1 hold the headings, rows 2 to 4 the three
    // kinds of shares, row 5 stays empty, row 6 holds the second pair of headings and rows 7 to 10
    // the other securities. Sharing the layout keeps the amount columns aligned.
    explicit SharesPage(k05merl2& s) : Page(s, 5)
    {
        reference(u"91.§  b)"_s);
        column()->addWidget(label(u"A részvények összetétele"_s));
        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(u"Részvény típusa"_s, widget()), 1, 0);
        grid->addWidget(new QLabel(u"Összes"_s, widget()), 0, 1, 1, 2, Qt::AlignCenter);
        grid->addWidget(new QLabel(u"Tárgyévben kibocsátott"_s, widget()), 0, 3, 1, 2,
                        Qt::AlignCenter);
        // Even steps give the number of pieces and odd ones the nominal value, so columns 1 and 2
        // fall under the total and columns 3 and 4 under the shares issued in the year.
        for (int c = 0; c < 4; ++c)
            grid->addWidget(new QLabel(c % 2 ? u"Névérték"_s : u"Db"_s, widget()), 1, c + 1);
        // The four field names stand in column order: pieces and value in total, then pieces and
        // value issued in the year. Swapping two names would store an amount under the wrong
        // heading without any error.
        const struct
        {
            const char* label;
            const char* fields[4];
        } shares[] = {{"Elsőbbségi", {"edb", "eertek", "tedb", "teertek"}},
                      {"Névreszóló", {"ndb", "nertek", "tndb", "tnertek"}},
                      {"Bemutatóra szóló", {"bdb", "bertek", "tbdb", "tbertek"}}};
        int row = 2;
        // Labels contain accented letters and are read as UTF-8; the field names are plain ASCII,
        // for which Latin-1 is enough.
        for (const auto& r : shares) {
            grid->addWidget(new QLabel(QString::fromUtf8(r.label), widget()), row, 0);
            for (int c = 0; c < 4; ++c)
                grid->addWidget(box(QString::fromLatin1(r.fields[c])), row, c + 1);
            ++row;
        }
        const struct
        {
            const char* label;
            const char* pieces;
            const char* value;
        } others[] = {{"Átváltoztatható kötvények", "vdb", "vertek"},
                      {"Átváltozó kötvények", "v2db", "v2ertek"},
                      {"Opciós utalvány", "v3db", "v3ertek"},
                      {"Opció, ill. hasonló\nértékpapír vagy jog", "v4db", "v4ertek"}};
        ++row;
        grid->addWidget(new QLabel(u"Db"_s, widget()), row, 1);
        grid->addWidget(new QLabel(u"Névérték"_s, widget()), row, 2);
        ++row;
        for (const auto& r : others) {
            grid->addWidget(new QLabel(QString::fromUtf8(r.label), widget()), row, 0);
            grid->addWidget(box(QString::fromLatin1(r.pieces)), row, 1);
            grid->addWidget(box(QString::fromLatin1(r.value)), row, 2);
            ++row;
        }
        column()->addLayout(grid);
        column()->addStretch();
    }

private:
    // Every amount on the page is created here, so none accepts a negative. The first one made,
    // `edb`, becomes the page's first input, which ties the starting focus to the order of
    // creation.
    AmountBox* box(const QString& field)
    {
        AmountBox* b = amount(field);
        b->setNegativesAllowed(false);
        if (!firstInput())
            setFirstInput(b);
        return b;
    }
};

/// Page 6: own shares acquired, with their details.
class OwnSharesPage : public Page
{
public:
    explicit OwnSharesPage(k05merl2& s) : Page(s, 6)
    {
        reference(u"90.§  (7)"_s);
        chapters::Question* q = governing(
            u"sreszv"_s,
            u"Az év során saját részvények visszavásárlása, saját üzletrészek megszerzése "
            u"történt."_s,
            {u"1.  nem"_s, u"2.  igen"_s}, {1});
        // Taken after `governing`, because that call opens the block. The texts and the memo are
        // made children of it and so hide with it at answer 1.
        QWidget* parent = targetWidget();
        target()->addWidget(label(
            u"Az üzleti év során közvetlenül vagy közvetve a társaság rendelkezése alá került "
            u"részvények, üzletrészek együttes száma, névértéke. Visszaváltható részvényekkel "
            u"kapcsolatos adatok:"_s,
            parent));
        target()->addWidget(label(
            u"A megszerzés indoka, a saját részvények, saját üzletrészek száma és névértéke, a "
            u"jegyzett tőkéhez viszonyított aránya. Saját részvények, saját üzletrészek "
            u"visszterhes megszerzése vagy elidegenítése esetén a kifizetett vagy kapott "
            u"ellenérték összege."_s,
            parent));
        auto* memo = new chapters::MemoEditor(u"sreszvm"_s, parent);
        fields().bind(memo);
        memo->setMoves(q->box(), s.command1());
        target()->addWidget(memo, 1);
    }
};

/// Page 7: the provisions by title, compared with balance-sheet line '62'.
class ProvisionsPage : public Page
{
public:
    // The same provisions are held in three views: the balance-sheet amount, the tick boxes and
    // the list. The table `celtart` is the one that counts; ticking changes the table, and the
    // boxes are then set again from it. The amount is compared with the table's total when the
    // page is left.
    explicit ProvisionsPage(k05merl2& s) : Page(s, 7)
    {
        reference(u"41.§ (8)"_s);
        m_question =
            governing(u"celtart"_s, {},
                      {u"1.  A cég nem képez céltartalékot"_s, u"2.  A cég képez céltartalékot."_s,
                       u"3. A szövegbe ne jelenjen meg"_s},
                      {1, 3});
        QWidget* parent = targetWidget();
        // The balance sheet's provisions, shown beside the list they are compared with.
        AmountBox* celert = amount(u"celert"_s);
        // The value comes from line '62' through `prepare`, so it is for reading only, and without
        // focus the keyboard passes over it.
        celert->setReadOnly(true);
        celert->setFocusPolicy(Qt::NoFocus);
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(u"A képzett céltartalék"_s, parent));
        line->addWidget(celert);
        line->addWidget(new QLabel(u"eFt."_s, parent));
        line->addStretch();
        target()->addLayout(line);
        target()->addWidget(label(u"Pipálja ki azokat a jogcímeket, amelyekre képzett "
                                  u"céltartalékot, majd a céltartalék összegét  írja be a "
                                  u"táblázatba!"_s,
                                  parent));
        target()->addWidget(
            label(u"A táblázatba egyéb jogcímeket is felvehet (lefele mutató nyíl)"_s, parent));
        // Two titles a line, the page's width holding both; the last, the longest, has its
        // line to itself.
        auto* boxes = new QGridLayout;
        const std::vector<StandardTitle>& titles = standardTitles();
        // Titles fill two columns, and the last one gets the next free row. With five titles the
        // last has index 4 and lands in row 2, under two full rows. With six it has index 5 and
        // lands in row 3, because row 2 already holds the fifth title.
        for (int i = 0; i < int(titles.size()); ++i) {
            const StandardTitle& t = titles[size_t(i)];
            auto* box = new QCheckBox(t.caption, parent);
            box->setObjectName(u"cim%1"_s.arg(i + 1));
            box->setFocusPolicy(Qt::ClickFocus);
            // `clicked` is sent for the user's clicks but not for `setChecked`, so `ticks` can set
            // the boxes without calling `tick` again. With `toggled` in its place each refresh
            // would edit the table. The title is captured by value, as the loop's reference is
            // gone when the click comes.
            connect(box, &QCheckBox::clicked, this, [this, t](bool on) { tick(t.title, on); });
            if (i + 1 == int(titles.size()))
                boxes->addWidget(box, i / 2 + i % 2, 0, 1, 2);
            else
                boxes->addWidget(box, i / 2, i % 2);
            m_boxes.emplace_back(box, t.title);
        }
        // The empty third column takes the spare width, which keeps the two columns of boxes
        // together on the left.
        boxes->setColumnStretch(2, 1);
        target()->addLayout(boxes);
        m_list = boundList(ListRows::bound(provisions()),
                           {editableColumn(u"jogcim"_s, u"A képzés jogcíme"_s, 380, 60),
                            editableColumn(u"osszeg"_s, u"Céltartalék összege"_s, 140),
                            editableColumn(u"felh"_s, u"Felhasznált céltartalék"_s, 140)},
                           {u"osszeg"_s, u"felh"_s}, keyedListTexts(true));
        m_list->list()->setMoves(m_question->box(), s.command1());
        // Whether the balance sheet shows provisions can overrule the choice. A replaced answer is
        // stored, shown and followed by a refresh, and the screen is told the final answer, not
        // the chosen one, so that page 8 opens or closes by what the record holds.
        connect(m_question, &chapters::Question::answered, this, [this, &s](int chosen) {
            const auto [answer, message] =
                checkProvisions(chosen, fields().number(u"celert"_s) == 0);
            if (answer != chosen) {
                fields().store(u"celtart"_s, answer);
                m_question->setValue(answer);
                refresh();
            }
            s.provisionsAnswered(answer);
            if (!message.isEmpty())
                uzen2(message, {});
        });
    }
    // The boxes are set from the table at each entry, since its rows can also be typed or deleted
    // in the list.
    void entered() override
    {
        Page::entered();
        ticks();
    }
    // This is a notice only and does not hold the user on the page. Leaving the whole screen from
    // this page is the case that can be stopped, in `exitAllowed`.
    void left() override
    {
        Page::left();
        if (differs())
            uzen2(u"A táblázat összesen sora nem egyezik meg a céltartalék értékével!"_s,
                  u"Ha javítani szeretné lépjen vissza a 7. oldalra!"_s);
    }
    /// Answered 2, the table's formed total is not the balance sheet's provisions.
    bool differs()
    {
        // Asking the question changes the table: blank rows are removed first, whatever the
        // answer, so that they play no part in the total. The sum is then formed from the database
        // and not from the grid. With 500 on the balance sheet and rows of 300 and 150 the totals
        // are 500 and 450, and the result is true.
        removeBlankRows(logic().database(), logic().area(u"celtart"_s), provisions());
        return fields().number(u"celtart"_s) == 2 &&
               fields().value(u"celert"_s).toDecimal() !=
                   ledger::listTotals(*logic().database(), provisions(), {u"osszeg"_s}).front();
    }

private:
    // After the change the list is reloaded and all boxes are read back from the table, so a box
    // ends up showing what the table holds, even if the click did not have the expected effect.
    void tick(const QString& title, bool on)
    {
        WorkArea& a = logic().area(u"celtart"_s);
        if (on)
            tickTitle(logic().database(), a, provisions(), title);
        else
            untickTitle(logic().database(), a, provisions(), title);
        m_list->reload();
        ticks();
    }
    void ticks()
    {
        WorkArea& a = logic().area(u"celtart"_s);
        for (const auto& [box, title] : m_boxes)
            box->setChecked(hasTitle(a, provisions(), title));
    }
    chapters::Question* m_question = nullptr;
    BoundListWidget* m_list = nullptr;
    std::vector<std::pair<QCheckBox*, QString>> m_boxes;
};

/// Page 8: the reasons of provisions changed much from the previous year.
class ProvisionReasonsPage : public Page
{
public:
    // The memo is the page's single input, so both directions lead to the command button. The page
    // is open only when line '62' is not zero and the provisions question is answered 2.
    explicit ProvisionReasonsPage(k05merl2& s) : Page(s, 8)
    {
        reference(u"41.§ (8)"_s);
        chapters::MemoEditor* m =
            memo(u"celertok"_s, u"Ha az egyes jogcímek szerint képzett céltartalék az előző "
                                u"évitől lényegesen eltér, indokolja azt:"_s);
        m->setMoves(s.command1(), s.command1());
        setFirstInput(m->edit());
    }
};

/// Page 9: the environmental-guarantee provisions.
class EnvironmentalPage : public Page
{
public:
    explicit EnvironmentalPage(k05merl2& s) : Page(s, 9)
    {
        reference(u"94.§  (3)"_s);
        chapters::Question* q = governing(
            u"kornycel"_s,
            u"Környezetvédelmi garanciális kötelezettségek fedezetére céltartalék képzés "_s,
            kThree, {1, 3});
        target()->addWidget(label(u"Előző évben: képzett, elszámolt  -  Tárgyévben: képzett, "
                                  u"elszámolt"_s));
        // The captions "képzett" and "elszámolt" appear twice, so the columns are told apart by
        // the line above the list: `ek` and `ee` are the previous year, `tk` and `te` the current
        // one. Their order has to follow that line.
        boundList(ListRows::bound(environmentalProvisions()),
                  {editableColumn(u"nev"_s, u"Képzés jogcíme"_s, 300, 60),
                   editableColumn(u"ek"_s, u"képzett"_s, 110),
                   editableColumn(u"ee"_s, u"elszámolt"_s, 110),
                   editableColumn(u"tk"_s, u"képzett"_s, 110),
                   editableColumn(u"te"_s, u"elszámolt"_s, 110)},
                  {u"ek"_s, u"ee"_s, u"tk"_s, u"te"_s}, keyedListTexts(false))
            ->list()
            ->setMoves(q->box(), s.command1());
        target()->addWidget(label(QString::fromUtf16(chapters::kNewRowHint)));
    }
};

/// Page 10: the provisions towards related companies, guarantees and others.
class RelatedPage : public Page
{
public:
    explicit RelatedPage(k05merl2& s) : Page(s, 10)
    {
        reference(u"90.§  (8)"_s);
        chapters::Question* q = governing(
            u"ckapcs"_s,
            u"Kapcsolt vállakozásokkal szemben fennálló kötelezettségekre céltartalék képzés"_s,
            kThree, {1, 3});
        // Both lists have the same columns and differ in schedule and caption. The caption is
        // added before the list is built, which puts it above its own list.
        auto related = [this](const Schedule& schedule, const QString& caption) {
            target()->addWidget(label(caption));
            return boundList(ListRows::bound(schedule),
                             {editableColumn(u"jogcim"_s, u"A képzés jogcíme"_s, 380, 60),
                              editableColumn(u"osszeg"_s, u"Céltartalék összege"_s, 140),
                              editableColumn(u"felh"_s, u"Felhasznált céltartalék"_s, 140)},
                             {u"osszeg"_s, u"felh"_s}, keyedListTexts(true));
        };
        BoundListWidget* upper =
            related(relatedGuarantees(), u"Garanciális kötelezettségekre képzett céltartalék:"_s);
        BoundListWidget* lower =
            related(relatedOthers(), u"Egyéb kötelezettségekre képzett céltartalék:"_s);
        // Enter leads from the upper list to the lower one and then to the command button, while
        // going up from either list returns to the question.
        upper->list()->setMoves(q->box(), lower->grid());
        lower->list()->setMoves(q->box(), s.command1());
    }
};

/// Page 11: hazardous waste by class, quantities and values with their closings.
class WastePage : public Page
{
public:
    // Columns and totals come from one table of field names and captions, so an amount added there
    // gets both its column and its total. The answer also decides whether the page of carriers can
    // be opened.
    explicit WastePage(k05merl2& s) : Page(s, 11)
    {
        reference(u"94.§  (2)"_s);
        chapters::Question* q =
            governing(u"vhull"_s,
                      u"A társaság tevékenységéből veszélyes hulladék, környezetre káros anyag "_s,
                      {u"1.  nem keletkezett"_s, u"2.  keletkezett"_s,
                       u"3.  Ne szerepeljen ez a mondat a szövegben"_s},
                      {1, 3});
        target()->addWidget(label(u"A veszélyes hulladékok bemutatása a jogszabály szerinti "
                                  u"veszélyességi osztályok alapján:"_s));
        chapters::ListTexts texts;
        texts.notes = {u"A mennyiség   kg  -ban az érték   eFt  -ban szerepeljen!"_s,
                       QString::fromUtf16(chapters::kNewRowHint)};
        texts.totalWidth = 9;
        std::vector<GridColumn> columns = {editableColumn(u"voszt"_s, u"Vesz.osztály"_s, 160, 30)};
        std::vector<chapters::ListTotal> totals;
        // The pairs alternate quantity and value, in the order opening, increase, decrease,
        // closing. The order also numbers the totals, from h1 for `nym` to h8 for `ze`.
        const char* const amounts[][2] = {{"nym", "Nyitó menny."}, {"nye", "Nyitó érték"},
                                          {"nm", "Menny.növ."},    {"ne", "Érték növ."},
                                          {"csm", "Menny.csökk."}, {"cse", "Érték csökk."},
                                          {"zm", "Záró menny."},   {"ze", "Záró érték"}};
        for (const auto& [field, caption] : amounts) {
            // A leading z marks a closing and makes the column display only. Of the eight names
            // this holds for `zm` and `ze`; a new typed field must not begin with that letter.
            const QString f = QString::fromLatin1(field);
            // The closings are worked out from the row.
            columns.push_back(f.startsWith(u'z')
                                  ? GridColumn::ofField(f, QString::fromUtf8(caption), 85)
                                  : editableColumn(f, QString::fromUtf8(caption), 85));
            totals.emplace_back(f, u"h%1"_s.arg(totals.size() + 1));
        }
        BoundListWidget* list = boundList(ListRows::plain(u"veszhull"_s, {u"voszt"_s}),
                                          std::move(columns), std::move(totals), texts);
        // The six typed amounts are listed because quantity and value have a closing each, and
        // both are set by the one function.
        list->derive({u"nym"_s, u"nye"_s, u"nm"_s, u"ne"_s, u"csm"_s, u"cse"_s}, setWasteClosing);
        list->list()->setMoves(q->box(), s.command1());
        connect(q, &chapters::Question::answered, this,
                [&s](int answer) { s.wasteAnswered(answer); });
    }
};

/// Page 12: the carriers of hazardous waste and how it was made harmless.
class CarriersPage : public Page
{
public:
    // The question governs the list of carriers only. Its four columns are texts of up to 35
    // characters, so no totals are asked for.
    explicit CarriersPage(k05merl2& s) : Page(s, 12)
    {
        chapters::Question* q = governing(u"vhsz"_s, u"Veszélyes hulladék elszállítására"_s,
                                          {u"1.  nem került sor."_s, u"2.  sor került."_s,
                                           u"3.  Ne szerepeljen ez a mondat a szövegben"_s},
                                          {1, 3});
        boundList(ListRows::plain(u"vhszall"_s, {u"sznev"_s}),
                  {editableColumn(u"sznev"_s, u"Szállító cég neve"_s, 190, 35),
                   editableColumn(u"szcim"_s, u"Címe"_s, 190, 35),
                   editableColumn(u"ido"_s, u"Szállítás időpontjai"_s, 190, 35),
                   editableColumn(u"anyag"_s, u"Elszállított anyag"_s, 190, 35)})
            ->list()
            ->setMoves(q->box(), s.command1());
        // The block is closed before the memo is added, so the memo on how the waste was made
        // harmless stays visible whatever is answered about the carriers.
        endBlock();
        chapters::MemoEditor* m = new chapters::MemoEditor(u"vhart"_s, widget());
        column()->addWidget(label(u"Veszélyes hulladék ártalmatlanításának módja:"_s));
        column()->addWidget(m, 1);
        fields().bind(m);
        m->setMoves(nullptr, q->box());
    }
};

/// Page 13: environmental damages outside the balance sheet.
class DamagesPage : public Page
{
public:
    // The expected amount and the description both stand in the question's block and are hidden at
    // answers 1 and 3. The amount leads the block, and the memo returns to it on the way up.
    explicit DamagesPage(k05merl2& s) : Page(s, 13)
    {
        reference(u"Nem kötelező!"_s);
        governing(u"kkar"_s, u"Mérlegben nem szereplő környezetvédelmi károk, kötelezettségek"_s,
                  {u"1.  nem várhatók."_s, u"2.  várhatók."_s, u"3.  Ne szerepeljen a mondat."_s},
                  {1, 3});
        QWidget* parent = targetWidget();
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(u"Ezek várható összege:"_s, parent));
        AmountBox* expected = amount(u"kkarossz"_s);
        line->addWidget(expected);
        line->addWidget(new QLabel(u"eFt."_s, parent));
        line->addStretch();
        target()->addLayout(line);
        auto* m = new chapters::MemoEditor(u"kkarleir"_s, parent);
        fields().bind(m);
        m->setMoves(expected, s.command1());
        target()->addWidget(m, 1);
    }
    // Switched on here and off in `left`, so the changed captions stay confined to this page.
    void entered() override { m_screen.setNextStepCaptions(true); }
    void left() override { m_screen.setNextStepCaptions(false); }
};

} // namespace

k05merl2Logic::k05merl2Logic() : ScreenLogic(tables(), chapters::ScreenTables::BalanceSheet) {}

// The two amounts are read once and kept for as long as the screen is open: '07' for the goodwill
// answers and '62' for the provisions. `prepare`, `rules` and the pages depend on them, so this
// has to run before any of those.
bool k05merl2Logic::opened()
{
    WorkArea& merleg = area(statements::kMerlegAlias);
    line07 = statements::lineAmount(merleg, u"07"_s);
    line62 = statements::lineAmount(merleg, u"62"_s);
    return true;
}

// The four provision lists are closed through their schedules, the plain ones by the column that
// names a row: a row without it is removed. Packing comes last, so that it covers the rows removed
// just before.
void k05merl2Logic::cleanUp()
{
    for (const Schedule* s : provisionLists()) {
        closeList(m_db, area(s->table), *s);
    }
    removeBlank(area(u"ertcsval"_s), u"nev"_s);
    removeBlank(area(u"ertcsva2"_s), u"nev"_s);
    removeBlank(area(u"veszhull"_s), u"voszt"_s);
    removeBlank(area(u"vhszall"_s), u"sznev"_s);
    packHeld({u"ertcsval"_s, u"ertcsva2"_s, u"celtart"_s, u"kornygar"_s, u"kapcscg"_s,
              u"kapcscel"_s, u"veszhull"_s, u"vhszall"_s});
}

ChapterDef k05merl2::definition()
{
    ChapterDef d = screenDef(u"k05merl2"_s, u"Mérleghez kapcsolódó kiegészítések  -  2. képernyő"_s,
                             u"501"_s, {u"32"_s}, {u"merlk"_s, u"bemutat"_s}, u"k06merl3"_s);
    // Thirteen names for the thirteen pages of `buildPages`, in page order and not in the order of
    // their own numbers: the seventh, `Page6`, belongs to the provisions page. A page inserted
    // there needs its name at the same place here.
    d.pageNames = {u"lp2"_s,    u"Page5"_s,  u"lp1"_s,    u"Page12"_s, u"lp3"_s,
                   u"Page13"_s, u"Page6"_s,  u"Page14"_s, u"Page7"_s,  u"Page4"_s,
                   u"lp10"_s,   u"Page11"_s, u"Page9"_s};
    d.annualOnly = {7, 8};
    d.doneCaption = u"%1.o. K"_s;
    return d;
}

// `celert` is overwritten at every opening, so a changed balance sheet reaches the provisions page
// without being typed. The two answers are stored only when the rule gives a different value,
// which leaves the record untouched when nothing needs correcting.
bool k05merl2::prepare()
{
    // The answers that follow the balance sheet are corrected before the pages show them.
    chapters::RecordFields& f = fields();
    const k05merl2Logic& l = logic();
    f.store(u"celert"_s, l.line62);
    const int goodwill = goodwillAtOpening(f.number(u"ucertek"_s), l.line07.isZero());
    if (goodwill != f.number(u"ucertek"_s))
        f.store(u"ucertek"_s, goodwill);
    const int provisionsAnswer = provisionsAtOpening(f.number(u"celtart"_s), l.line62.isZero());
    if (provisionsAnswer != f.number(u"celtart"_s))
        f.store(u"celtart"_s, provisionsAnswer);
    return true;
}

// The order of the calls is the order of the pages. `exitAllowed` counts on number 7 being the
// provisions page, and `rules` uses the numbers 5, 8, 9, 10 and 12, so moving a page means
// changing those as well.
void k05merl2::buildPages()
{
    add(new PlanPage(*this, 1, u"tertcsok"_s, u"ertcsval"_s, u"53.§ (4)"_s,
                     u"A társaság szempontjából meghatározó jelentőségű tárgyi\neszközöknél az "
                     u"azok beszerzésekor (üzembe helyezésekor)\nmegtervezett\nértékcsökkenés "
                     u"elszámolásában"_s,
                     u"Az elszámolásra kerülő értékcsökkenési leírás\nmegváltoztatásának "
                     u"eredményre gyakorolt számszerűsített hatása   (eFt):"_s));
    add(new PlanPage(*this, 2, u"tertmar"_s, u"ertcsva2"_s, u"53.§ (5)"_s,
                     u"A társaság szempontjából meghatározó jelentőségű tárgyi eszközöknél az azok "
                     u"beszerzésekor\n(üzembe helyezésekor) megtervezett\nvárható "
                     u"maradványértékben"_s,
                     u"A várható maradványérték megváltoztatásának eredményre gyakorolt "
                     u"számszerűsített hatása   (eFt):"_s));
    add(new GoodwillPage(*this));
    add(new NegativeGoodwillPage(*this));
    add(new SharesPage(*this));
    add(new OwnSharesPage(*this));
    add(new ProvisionsPage(*this));
    add(new ProvisionReasonsPage(*this));
    add(new EnvironmentalPage(*this));
    add(new RelatedPage(*this));
    add(new WastePage(*this));
    add(new CarriersPage(*this));
    add(new DamagesPage(*this));
}

// Sets which pages can be opened at the start; later changes come through `provisionsAnswered` and
// `wasteAnswered`. The page of shares needs a record in `bemutat` with `mform` 2 or 3, and a
// missing record counts as no shares.
void k05merl2::rules()
{
    const int mform = fields(u"bemutat"_s).number(u"mform"_s);
    const bool shares = !fields(u"bemutat"_s).record().eof() && (mform == 2 || mform == 3);
    if (!shares)
        setPageEnabled(5, false, u"Nem kell!"_s);
    // With nothing on line '62' the pages 8 to 10 are closed whatever has been answered. Otherwise
    // 9 and 10 are left as they are and the answer decides about page 8 alone.
    if (logic().line62.isZero()) {
        for (int n : {8, 9, 10})
            setPageEnabled(n, false, u"Nem kell!"_s);
    } else {
        provisionsAnswered(fields().number(u"celtart"_s));
    }
    wasteAnswered(fields().number(u"vhull"_s));
}

void k05merl2::provisionsAnswered(int answer)
{
    // Without this return an answer of 2 would open page 8 again, although `rules` had closed it
    // for a zero line.
    if (logic().line62.isZero())
        return;
    // Page 8 needs a definite 2, so an unanswered question, 0, keeps it closed as well.
    if (answer == 2)
        setPageEnabled(8, true);
    else
        setPageEnabled(8, false, u"Nem kell!"_s);
}

// The reverse of the provisions rule: only 1 and 3 close the page, so it stays open while the
// question is unanswered.
void k05merl2::wasteAnswered(int answer)
{
    if (answer == 1 || answer == 3)
        setPageEnabled(12, false, u"Nem kell"_s);
    else
        setPageEnabled(12, true);
}

// The totals are checked only when the user leaves from page 7, since from there `exitAllowed` can
// still keep the screen open. The question is put only if the totals differ, and a yes refuses the
// exit.
bool k05merl2::exitAllowed()
{
    if (aktlap() != 7)
        return true;
    // The casts are not checked at run time, so they hold only while the page numbered 7 is a
    // `ProvisionsPage`. A null page skips the comparison and lets the exit go on.
    auto* page = static_cast<ProvisionsPage*>(static_cast<chapters::PageSteps*>(pageObject(7)));
    if (page && page->differs() &&
        uzeno(u"A táblázat összesen sora nem egyezik meg a céltartalék értékével!"_s))
        return false;
    return true;
}

} // namespace balance
