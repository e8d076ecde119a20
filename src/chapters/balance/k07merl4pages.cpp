// The pages of `k07merl4`: the capital by holder and the other equity changes (1, 2), the
// tied-up reserve, the tax-base and the temporary items with their ledger take-over (3 to 5),
// the accruals and the deferred revenue (6 to 8) and the customer and supplier listings (9,
// 10).

#include "chapters/balance/k07merl4pages.h"

#include "chapters/balance/k07merl4.h"
#include "chapters/balance/k07merl4core.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/tablegrid.h"
#include "shell/uzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

namespace balance {

namespace {

using tbl::Decimal;
using tbl::WorkArea;
using Page = chapters::ScreenPage<k07merl4>;
using chapters::editableColumn;

const QString kTablesNewRowHint = u"A táblázatokban új sort  lefelé mutató nyíllal vehet fel!"_s;

/// A page of the screen with the lists it builds.
class K4Page : public Page
{
public:
    using Page::Page;

protected:
    /// A movement list (opening, increase, decrease and the closing worked out), with its
    /// four totals ("total_<table>_1" to "_4") when `totalled`.
    chapters::BoundListWidget* movementList(const QString& table, const QString& caption,
                                            bool totalled = false)
    {
        // The closing amount can't be typed in: the column is disabled for each row, and its value
        // comes from the derivation set at the end of this method.
        GridColumn closing = GridColumn::ofField(u"zar"_s, u"Záró"_s, 100);
        closing.enabled = [](const GridRow&) { return false; };
        std::vector<chapters::ListTotal> totals;
        // The number in the name is the count of totals already in the vector plus one, so `ebea`
        // gets "total_ebea_1" for the opening up to "total_ebea_4" for the closing. Reordering the
        // fields would move the names to other amounts.
        if (totalled)
            for (const char* field : {"nyit", "no", "csok", "zar"})
                totals.emplace_back(QString::fromLatin1(field),
                                    u"total_%1_%2"_s.arg(table).arg(totals.size() + 1));
        chapters::ListTexts texts;
        texts.totalCaption = u"Összesen (eFt):  "_s;
        texts.totalWidth = 9;
        chapters::BoundListWidget* l = boundList(
            chapters::ListRows::plain(table, {u"nev"_s}),
            {editableColumn(u"nev"_s, caption, 330, 60), editableColumn(u"nyit"_s, u"Nyitó"_s, 95),
             editableColumn(u"no"_s, u"Növekedés"_s, 95),
             editableColumn(u"csok"_s, u"Csökkenés"_s, 95), closing},
            std::move(totals), texts);
        // A change in any of the three source columns works out the closing again. With an opening
        // of 100, an increase of 30 and a decrease of 20 the row closes at 110. A further input
        // column of the formula would have to be listed here too.
        l->derive({u"nyit"_s, u"no"_s, u"csok"_s}, [](WorkArea& row) { setMovementClosing(row); });
        return l;
    }
};

// --- pages 1 and 2 ---

class CapitalPage : public K4Page
{
public:
    // The question about the subscribed capital governs four movement lists, one for each kind of
    // holder. They are built without totals, unlike the accrual lists, which use the same helper.
    explicit CapitalPage(k07merl4& s) : K4Page(s, 1)
    {
        m_question =
            governing(u"jt"_s,
                      u"Jegyzett tőke megoszlása (anyaváll.,leányváll., stb)  és üzleti éven "
                      u"belüli változása szerepeljen-e?"_s,
                      {u"1. nem"_s, u"2. igen"_s});
        reference(u"90.§ (6)"_s);
        const std::pair<const char*, const char*> tables[] = {
            {"anyajt", "Anyavállalati jegyzés jogcíme"},
            {"leanyjt", "Leányvállalati jegyzés jogcíme"},
            {"kozosjt", "Közös vezetésű vállalkozások jegyzési jogcíme"},
            {"tarsuljt", "Társult vállalkozások jegyzési jogcíme"}};
        for (const auto& [table, caption] : tables)
            m_lists.push_back(movementList(QString::fromLatin1(table), QString::fromUtf8(caption)));
        // The moves are set in a second loop because each list refers to the grid after it, which
        // has to exist first. The chain runs from the question through the four grids to the
        // button `command1`.
        for (size_t i = 0; i < m_lists.size(); ++i) {
            QWidget* up = i == 0 ? static_cast<QWidget*>(m_question->box())
                                 : static_cast<QWidget*>(m_lists[i - 1]->grid());
            QWidget* down = i + 1 < m_lists.size() ? static_cast<QWidget*>(m_lists[i + 1]->grid())
                                                   : static_cast<QWidget*>(s.command1());
            m_lists[i]->list()->setMoves(up, down);
        }
        setFirstInput(m_question->box());
    }
    void refresh() override
    {
        // Only the answer 1 hides the lists; while the question is unanswered they stay visible.
        for (chapters::BoundListWidget* l : m_lists)
            l->setVisible(fields().number(u"jt"_s) != 1);
    }

private:
    chapters::Question* m_question = nullptr;
    std::vector<chapters::BoundListWidget*> m_lists;
};

// Lists the changes of equity outside the subscribed capital. The rows hold an increase, a
// decrease and a reason but no opening or closing, so nothing is derived here and the movement
// list helper is not used.
class EquityPage : public K4Page
{
public:
    explicit EquityPage(k07merl4& s) : K4Page(s, 2)
    {
        m_question = governing(u"st"_s,
                               u"Jegyzett tőkén kívüli egyéb saját tőke elemek változtak-e az "
                               u"üzleti évben?"_s,
                               {u"1.  nem"_s, u"2.  igen"_s});
        reference(u"90.§ (6)"_s);
        m_note = label(u"A valós értéken történő értékelés értékelési tartalékának tárgyévi "
                       u"változását is mutassa be itt!"_s);
        m_note->setObjectName(u"Slabel1"_s);
        column()->addWidget(m_note);
        reference(u"90.§ (9) g"_s);
        GridColumn reason = editableColumn(u"ok"_s, u"Változás oka"_s, 220);
        m_list =
            boundList(chapters::ListRows::plain(u"sajatt"_s, {u"nev"_s}),
                      {editableColumn(u"nev"_s, u"Saját tőke (jegyzett tőkén kívüli)"_s, 330, 60),
                       editableColumn(u"no"_s, u"Növekedés"_s, 95),
                       editableColumn(u"csok"_s, u"Csökkenés"_s, 95), reason});
        m_list->list()->setMoves(m_question->box(), s.command1());
        setFirstInput(m_question->box());
    }
    void refresh() override
    {
        // The note on the valuation reserve belongs to the list, so both follow the same
        // condition: hidden for the answer 1, shown otherwise.
        const bool shown = fields().number(u"st"_s) != 1;
        m_note->setVisible(shown);
        m_list->setVisible(shown);
    }

private:
    chapters::Question* m_question = nullptr;
    QLabel* m_note = nullptr;
    chapters::BoundListWidget* m_list = nullptr;
};

// --- pages 3 to 5: the keyed lists ---

const QString kBindQuestion =
    u"Szeretné az összeg oszlopba beírni ennek a számlának az egyenlegét?"_s;

// The two columns shared by the three keyed pages. The name is limited to 60 characters, the same
// figure as `nameWidth` in the schedules of the core, so the two should change together. The
// vector is returned by value, which lets page 5 append a column of its own.
std::vector<GridColumn> keyedColumns(const QString& nameCaption, const QString& amountCaption)
{
    return {editableColumn(u"nev"_s, nameCaption, 400, 60),
            editableColumn(u"osszeg"_s, amountCaption, 140)};
}

/// The texts of a keyed list: F1 on a name asks to bind its balance, plainly unless
/// `asTakeOver`; the hints right under the grid and every refusal a notice, as the lists have
/// always had them.
chapters::ListTexts keyedTexts(bool asTakeOver)
{
    chapters::ListTexts t;
    t.bindQuestion = kBindQuestion;
    t.bindAsTakeOver = asTakeOver;
    t.hintsAboveTotals = true;
    t.refusalsAsNotice = true;
    return t;
}

// Itemises the tied-up reserve and sets its total beside the balance-sheet line. The page is
// marked as not needed at opening when that line is zero, so the comparison matters for a balance
// sheet that shows a reserve.
class ReservePage : public K4Page
{
public:
    explicit ReservePage(k07merl4& s) : K4Page(s, 3)
    {
        chapters::Question* q = question(u"lekott"_s, u"Lekötött tartalék"_s,
                                         {u"1.  nincs, ne szerepeljen"_s, u"2.  van"_s});
        reference(u"90.§ (3) d)"_s);
        // From here to `endBlock()` the widgets go into `target()`, the part of the page that the
        // answer 1 hides. Anything added after `endBlock()` would no longer follow the answer.
        block(q, {1});
        m_list = boundList(chapters::ListRows::bound(equityList(u"lekot"_s)),
                           keyedColumns(u"Lekötött tartalék"_s, u"Összeg"_s),
                           {{u"osszeg"_s, u"vcel"_s}}, keyedTexts(true));
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(u"Mérleg sora:"_s, targetWidget()), 1, Qt::AlignRight);
        // The box only displays the statement's amount: it is read-only and takes no focus, so
        // keyboard moves pass it by. Negative values are allowed because the line is shown as it
        // stands.
        m_line = new AmountBox(10, 0, targetWidget());
        m_line->setObjectName(u"mlekot"_s);
        m_line->setReadOnly(true);
        m_line->setFocusPolicy(Qt::NoFocus);
        m_line->setNegativesAllowed(true);
        row->addWidget(m_line);
        target()->addLayout(row);
        target()->addWidget(new QLabel(kTablesNewRowHint, targetWidget()));
        endBlock();
        // The balance-sheet line is read again whenever the list reports its totals, so the sum of
        // the items and the amount to compare it with are brought up to date together.
        connect(m_list, &chapters::BoundListWidget::totalled, this,
                [this] { m_line->setAmount(m_screen.logic().reserveLine()); });
        m_list->list()->setMoves(q->box(), s.command1());
        setFirstInput(q->box());
    }
    // The check takes the list's own total and reads the balance-sheet line afresh, so it does not
    // depend on what the display box holds. `reserveMismatch` returns nothing unless the answer is
    // 2 and the amounts differ.
    void left() override
    {
        K4Page::left();
        // Only a warning: the page is left all the same.
        if (const auto m = reserveMismatch(fields().number(u"lekott"_s), m_list->total(u"osszeg"_s),
                                           m_screen.logic().reserveLine()))
            uzen2(m->first, m->second);
    }

private:
    chapters::BoundListWidget* m_list = nullptr;
    AmountBox* m_line = nullptr;
};

// Asks whether items changed the pre-tax profit and, for the answer 2, takes them in two keyed
// lists, one for decreases and one for increases. The same answer decides whether page 5, which
// picks out the temporary items among them, can be reached.
class TaxBasePage : public K4Page
{
public:
    explicit TaxBasePage(k07merl4& s) : K4Page(s, 4)
    {
        column()->addWidget(label(u"Az  eszközök értékelése  következtében a társasági adó "
                                  u"alapjának számításánál "_s));
        chapters::Question* q =
            question(u"adomod"_s, {},
                     {u"1.  az adózás előtti eredményt módosító tételek nem voltak."_s,
                      u"2.  az alábbi tételek módosították az adózás előtti eredményt:"_s,
                      u"3.  Ne szerepeljen ez a sor a szövegben."_s});
        reference(u"91.§  c)"_s);
        // The items show only for the answer 2 (not for an answer not yet given).
        block(q, {0, 1, 3});
        // `rules()` has judged page 5 from the stored answer at opening; this connection keeps it
        // in step while the screen is open. Changing the answer from 2 to 3, for instance,
        // disables page 5 at once, except in report mode 2.
        connect(q, &chapters::Question::answered, this, [&s](int n) { s.applyTaxBase(n); });
        const std::pair<const char*, const char*> lists[] = {{"adocsok", "Csökkentették"},
                                                             {"adonov", "Növelték"}};
        for (const auto& [table, heading] : lists) {
            target()->addWidget(new QLabel(QString::fromUtf8(heading), targetWidget()));
            const QString name = QString::fromLatin1(table);
            // Each list sums its amounts into a total of its own, "ocsok" for `adocsok` and "onov"
            // for the other. The table name picks it, so a third list would need a case of its
            // own.
            m_lists.push_back(boundList(
                chapters::ListRows::bound(equityList(name)),
                keyedColumns(u"Megnevezés"_s, u"Összeg  (eFt)"_s),
                {{u"osszeg"_s, name == u"adocsok" ? u"ocsok"_s : u"onov"_s}}, keyedTexts(false)));
        }
        target()->addWidget(new QLabel(kTablesNewRowHint, targetWidget()));
        endBlock();
        // The indexes rely on the order of the array above: 0 is the decreasing list, 1 the
        // increasing one. Moves run from the question through both grids to the button.
        m_lists[0]->list()->setMoves(q->box(), m_lists[1]->grid());
        m_lists[1]->list()->setMoves(m_lists[0]->grid(), s.command1());
        setFirstInput(q->box());
    }

private:
    std::vector<chapters::BoundListWidget*> m_lists;
};

// Takes the temporary items among those given on page 4, with their future effect. It has no
// question of its own: page 5 is enabled or disabled as a whole by the tax-base answer.
class TemporaryPage : public K4Page
{
public:
    explicit TemporaryPage(k07merl4& s) : K4Page(s, 5)
    {
        column()->addWidget(
            label(u"Az előző oldalon megadott tételek közül az alábbiak átmeneti jellegűek:"_s));
        std::vector<GridColumn> columns = keyedColumns(u"Megnevezés"_s, u"Összeg  (eFt)"_s);
        columns.push_back(editableColumn(u"hatas"_s, u"Jövőbeni hatás"_s, 300, 60));
        // The empty braces mean that no totals are kept for this list, unlike the other keyed
        // ones. Its names can still be bound to accounts, since the rows come from the schedule of
        // `atmenet`.
        chapters::BoundListWidget* l =
            boundList(chapters::ListRows::bound(equityList(u"atmenet"_s)), std::move(columns), {},
                      keyedTexts(false));
        column()->addWidget(label(QString::fromUtf16(chapters::kNewRowHint)));
        // Nothing stands above the grid that takes input, so there is no upward move, and the grid
        // itself is the first input.
        l->list()->setMoves(nullptr, s.command1());
        setFirstInput(l->grid());
    }
};

// --- pages 6 to 8 ---

class AccrualPage : public K4Page
{
public:
    // One class serves pages 6 and 7, and `n` picks the reference, the tables and whether there is
    // a question. Page 6 alone asks it; on page 7 `m_question` stays null, which the code below
    // and `refresh()` have to check.
    AccrualPage(k07merl4& s, int n) : K4Page(s, n)
    {
        if (n == 6) {
            m_question = question(u"elhat"_s, u"JELENTŐSEBB időbeli elhatárolások részletezése?"_s,
                                  {u"1. nincs"_s, u"2. van"_s});
            // The answer reaches beyond this page. The lists here are shown or hidden first, then
            // page 7 is enabled or disabled and its done flag set, and the pages are refreshed
            // last, when that state is in place. Page 8 reads `elhat` as well, so it depends on
            // this answer too.
            connect(m_question, &chapters::Question::answered, this, [this, &s](int v) {
                refresh();
                s.applyAccruals(v, true);
                s.refreshPages();
            });
            reference(u"90.§ (1) a) b)"_s);
        } else {
            reference(u"90.§ (1) c) d)"_s);
        }
        const std::pair<const char*, const char*> six[] = {
            {"ebea", "Bevételek aktív időbeli elhatárolása"},
            {"eraf", "Halasztott ráfordítások"},
            {"ekoa", "Költségek, ráfordítások aktív időbeli elhat."}};
        const std::pair<const char*, const char*> seven[] = {
            {"ekop", "Költségek, ráfordítások passzív időbeli elhat."},
            {"ebev", "Halasztott bevételek"},
            {"ebep", "Bevételek passzív időbeli elhat."}};
        // Both arrays must keep the same length. With different lengths the conditional would
        // yield a plain pointer, and the range loop would no longer compile.
        for (const auto& [table, caption] : n == 6 ? six : seven)
            m_lists.push_back(
                movementList(QString::fromLatin1(table), QString::fromUtf8(caption), true));
        m_hint = label(kTablesNewRowHint);
        column()->addWidget(m_hint);
        for (size_t i = 0; i < m_lists.size(); ++i) {
            // The first list moves up to the question on page 6 and nowhere on page 7; later lists
            // move up to the grid before them. On both pages the last grid leads down to the
            // button.
            QWidget* up = i > 0        ? static_cast<QWidget*>(m_lists[i - 1]->grid())
                          : m_question ? static_cast<QWidget*>(m_question->box())
                                       : nullptr;
            QWidget* down = i + 1 < m_lists.size() ? static_cast<QWidget*>(m_lists[i + 1]->grid())
                                                   : static_cast<QWidget*>(s.command1());
            m_lists[i]->list()->setMoves(up, down);
        }
        setFirstInput(m_question ? static_cast<QWidget*>(m_question->box())
                                 : static_cast<QWidget*>(m_lists[0]->grid()));
    }
    void refresh() override
    {
        // Page 7 has no question to follow: for the answer 1 `applyAccruals` disables the whole
        // page instead of hiding its lists.
        if (!m_question)
            return;
        // The grids go with their totals and the captions of the totals.
        const bool shown = fields().number(u"elhat"_s) != 1;
        for (chapters::BoundListWidget* l : m_lists)
            l->setVisible(shown);
        m_hint->setVisible(shown);
    }

private:
    chapters::Question* m_question = nullptr;
    QLabel* m_hint = nullptr;
    std::vector<chapters::BoundListWidget*> m_lists;
};

// Joins a free text, which stays visible, with a question on deferred revenue and the reason it
// may call for. What is shown depends on the accruals answer given on page 6 as well as on the
// page's own answer.
class DeferredRevenuePage : public K4Page
{
public:
    explicit DeferredRevenuePage(k07merl4& s) : K4Page(s, 8)
    {
        m_text = memo(u"ebsz"_s, u"NEM SZABÁLYZOTT KIEGÉSZÍTÉSEK"_s);
        m_reference = reference(u"45.§ (5) "_s);
        m_question = governing(u"elhat2"_s,
                               u"A vállakozó a halasztott bevételt öt éven belül megszünteti?"_s,
                               {u"1. igen"_s, u"2. nem"_s});
        m_reason = memo(u"halbev"_s, u"Indokolja meg!"_s);
        // The moves differ from the order in which the widgets are built: the reason leads from
        // the question to the free text, and the text leads on to the button, although the text
        // was created first.
        m_reason->setMoves(m_question->box(), m_text->edit());
        m_text->setMoves(m_reason->edit(), s.command1());
    }
    QWidget* firstInput() const override
    {
        // `isHidden()` tells whether the question itself was hidden by `refresh()`. `isVisible()`
        // would also be false while the page around it is not yet shown, and the focus would then
        // go to the text by mistake.
        return !m_question->isHidden() ? static_cast<QWidget*>(m_question->box())
                                       : static_cast<QWidget*>(m_text->edit());
    }
    void refresh() override
    {
        const bool asked = fields().number(u"elhat"_s) != 1;
        m_question->setVisible(asked);
        m_reference->setVisible(asked);
        // Both conditions are needed, because an earlier answer may still be stored. If `elhat2`
        // is 2 and `elhat` is then set to 1, the question disappears and the reason has to go with
        // it.
        m_reason->setVisible(asked && fields().number(u"elhat2"_s) == 2);
    }

private:
    chapters::MemoEditor* m_text = nullptr;
    QLabel* m_reference = nullptr;
    chapters::Question* m_question = nullptr;
    chapters::MemoEditor* m_reason = nullptr;
};

// --- pages 9 and 10 ---

struct ListingFields
{
    // The first five strings name fields of the record, the rest are texts. The values are given
    // by position in `addK07merl4Pages`, so members must not be reordered or inserted without
    // changing both calls.
    QString kod, cs, sor, ir, memo;
    QString label, none, third, byPartner, totalPerPartner;
};

// The options of one listing, used for customers on page 9 and for suppliers on page 10. The
// answers are nested: the first shows group A, the second, inside A, shows group B with the order
// and grouping of the invoices. The pages differ in the strings of `ListingFields`, the heading of
// page 9 and the captions switched on page 10.
class ListingPage : public K4Page
{
public:
    ListingPage(k07merl4& s, int n, const ListingFields& f) : K4Page(s, n), m_f(f)
    {
        if (n == 9)
            column()->addWidget(label(u"V E V Ő K ,   S Z Á L L Í T Ó K"_s));
        m_first = governing(f.kod, f.label, {u"1.  nincs."_s, u"2.  van."_s, f.third});
        m_groupA = new QWidget(widget());
        auto* a = new QVBoxLayout(m_groupA);
        a->setContentsMargins(0, 0, 0, 0);
        // This question is created directly with the group as its parent, so that it hides with
        // it. Binding it to the record and hooking it to the refresh are therefore separate steps
        // here.
        m_second = new chapters::Question(
            f.cs, {},
            {u"1.  mellékletként csatolja."_s,
             u"2.  a szövegbe illeszti az \"Előkészítés\" menüpont alatt kitöltött táblázatokat."_s},
            m_groupA);
        fields().bind(m_second);
        // Group B depends on this answer, so a change has to run `refresh()`. The order and
        // direction questions are only bound, as nothing on the page follows them.
        refreshOn(m_second);
        a->addWidget(m_second);
        for (const char* text :
             {"Csatolhatja:   - az \"Előkészítés\" menüpont alatt kinyomtatott listákat",
              "- más programból kinyomtatott listákat",
              "(A megjegyzés részben írja le a csatolt fájlokra való utalást!)"})
            a->addWidget(label(QString::fromUtf8(text), m_groupA));
        m_groupB = new QWidget(m_groupA);
        auto* b = new QVBoxLayout(m_groupB);
        b->setContentsMargins(0, 0, 0, 0);
        b->addWidget(label(u"A szövegbe a számlák "_s, m_groupB));
        m_order = new chapters::Question(f.sor, {},
                                         {u"1.  számlaszám szerinti sorrendben"_s,
                                          u"2.  teljesítés szerinti sorrendben"_s, f.byPartner,
                                          f.totalPerPartner, u"5. lejárat szerint összesítve"_s,
                                          u"6. egy összegben"_s},
                                         m_groupB);
        // The range in the message has to match the six options above.
        m_order->setRefusalMessage(u"Válasszon a megadott pontok közül ( 1..6 ) !"_s);
        fields().bind(m_order);
        b->addWidget(m_order);
        b->addWidget(label(u"jelenjenek meg."_s, m_groupB));
        b->addWidget(label(
            u"A devizás számlák irányonként (belföldi, EU tagállamba, EU-n kívülre)"_s, m_groupB));
        m_direction = new chapters::Question(
            f.ir, {}, {u"1.  csoportosítva"_s, u"2.  csoportosítás nélkül"_s}, m_groupB);
        fields().bind(m_direction);
        b->addWidget(m_direction);
        b->addWidget(label(u"jelenjenek meg."_s, m_groupB));
        a->addWidget(m_groupB);
        m_memo = new chapters::MemoEditor(f.memo, m_groupA);
        fields().bind(m_memo);
        a->addWidget(label(u"Megjegyzés:"_s, m_groupA));
        a->addWidget(m_memo, 1);
        // Moving up from the memo goes back to the first question, not to the last one in group B,
        // which may be hidden.
        m_memo->setMoves(m_first->box(), s.command1());
        column()->addWidget(m_groupA, 1);
        setFirstInput(m_first->box());
    }
    void refresh() override
    {
        // Only the answer 2 opens the options. With 2 and then 1 group A shows without B; with 2
        // and 2 both show; with 3 neither does, whatever the second answer still holds.
        const bool some = fields().number(m_f.kod) == 2;
        m_groupA->setVisible(some);
        m_groupB->setVisible(some && fields().number(m_f.cs) == 2);
    }
    void entered() override
    {
        // The class also serves page 9, where the captions must stay as they are. Page 10 is the
        // last, and paging on from it leads to the next screen.
        if (number() != 10)
            return;
        m_screen.setNextStepCaptions(true);
    }
    void left() override
    {
        if (number() != 10)
            return;
        // Undoes what `entered()` set, so that the earlier pages do not keep the captions of the
        // last one.
        m_screen.setNextStepCaptions(false);
    }

private:
    ListingFields m_f;
    chapters::Question* m_first = nullptr;
    chapters::Question* m_second = nullptr;
    chapters::Question* m_order = nullptr;
    chapters::Question* m_direction = nullptr;
    chapters::MemoEditor* m_memo = nullptr;
    QWidget* m_groupA = nullptr;
    QWidget* m_groupB = nullptr;
};

} // namespace

// Creates the pages in the order of their numbers, 1 to 10. Each constructor passes its own number
// on, so this order, those numbers and the page names in `definition()` have to be changed
// together.
void addK07merl4Pages(k07merl4& s, const std::function<void(chapters::PageSteps*)>& add)
{
    add(new CapitalPage(s));
    add(new EquityPage(s));
    add(new ReservePage(s));
    add(new TaxBasePage(s));
    add(new TemporaryPage(s));
    add(new AccrualPage(s, 6));
    add(new AccrualPage(s, 7));
    add(new DeferredRevenuePage(s));
    add(new ListingPage(s, 9,
                        {u"vevokod"_s,
                         u"vcs"_s,
                         u"vsor"_s,
                         u"vir"_s,
                         u"vevok"_s,
                         u"Vevői követelés"_s,
                         {},
                         u"3.  Ne szerepeljen a mondat a szövegben."_s,
                         u"3.  vevők szerinti sorrendben"_s,
                         u"4.  vevőnként összesítve"_s}));
    // The same layout as for page 9 with the supplier fields: `szallkod` opens the options and
    // `szcs` decides between attaching the lists and inserting them into the text.
    add(new ListingPage(s, 10,
                        {u"szallkod"_s,
                         u"szcs"_s,
                         u"szsor"_s,
                         u"szir"_s,
                         u"szall"_s,
                         u"Szállítói tartozás"_s,
                         {},
                         u"3.  Ne szerepeljen a mondat."_s,
                         u"3.  szállítók szerinti sorrendben"_s,
                         u"4.  szállítónként összesítve"_s}));
}

} // namespace balance
