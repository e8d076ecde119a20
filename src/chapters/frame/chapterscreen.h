#pragma once

// The chapter screen: a paged chapter form with its logic, the records its pages show, its
// pages and their captions, opened, paged and closed one way for every screen.
//
// Adding a chapter screen (the smallest one, general::k02alt3, as the example):
//
// 1. Its logic names its tables and openers (and adds its own steps, if any: opened(),
//    cleanUp(), take-overs); the page flags and the chapter texts are the frame's own:
//
//        k02alt3Logic::k02alt3Logic()
//            : ScreenLogic({{u"bemutat"_s, Shared}, {u"szaltal"_s, Exclusive}},
//                          chapters::ScreenTables::Register) {}
//
// 2. The class is its definition, its pages and its own rules:
//
//        class k02alt3 : public chapters::Chapter<k02alt3, k02alt3Logic>
//        {
//            Q_OBJECT
//        public:
//            explicit k02alt3(QWidget* parent = nullptr) : Chapter(parent) {}
//            static ChapterDef definition();
//        protected:
//            void buildPages() override;   // add(new TextPage(*this, 3, ...)); ...
//        };
//
//        ChapterDef k02alt3::definition()
//        {
//            // object and menu name, caption, completion rows "221" to "229" (the chapter's
//            // "220"), rebuilt through the registry, what fields() binds to, the next screen
//            ChapterDef d = screenDef(u"k02alt3"_s, u"Általános rész   3. képernyő"_s, u"221"_s,
//                                     {u"13"_s}, {u"bemutat"_s}, u"k03taj"_s);
//            d.pageNames = {u"lp1"_s, u"lp2"_s, ...};  // one per page, nine pages
//            d.doneCaption = u"%1.oldal K"_s;
//            return d;
//        }
//
// 3. A page holds its fields and rules, built with the kit (chapters::PageKit):
//
//        class TextPage : public chapters::ScreenPage<k02alt3>
//        {
//        public:
//            TextPage(k02alt3& s, int n, ...) : ScreenPage(s, n)
//            {
//                auto* m = memo(u"mossze"_s, u"Ha a mérlegtételeket vont össze, ..."_s);
//                reference(u"22.§ (3)"_s);
//                setFirstInput(m->edit());
//            }
//        };
//    question(field, text, options) adds, binds and shows an answer; refreshOn(question)
//    applies the page's refresh() rules on each answer (governing(field, text, options)
//    both); list(table, columns, key) a list; block(question, hideFor) a group the answer
//    hides (governing(field, text, options, hideFor) the question and its group at once);
//    amount(field, ledger code) a bound amount box; a list with its keys, ledger cells and
//    totals is one line, and the range take-over into it another:
//
//        auto* l = boundList(ListRows::bound(provisions()), columns, {u"osszeg"_s}, texts);
//        rangeTakeOver(m_screen, {})->into(u"Felvesz"_s, l);   // the screen's bounds
//
// 4. Its menu item opens it the one way (`registerScreens<general::k02alt3, ...>()` in the
//    area's screens.cpp; `k02alt3::run()` elsewhere), and the screen is one row of the
//    screen-contract test table.
//
// What the base then does: opening opens the logic's tables, makes the fields of the records
// and builds the pages, shows the stored answers and applies the screen's rules(); paging
// leaves and enters the pages and sets their captions; the first input of the page in front
// takes the focus. However the screen closes (Kilép, Esc, the close box, paging past the
// last page) it closes in this order:
//   1. the page in front is left (a cell still being typed is stored),
//   2. every text still being typed is stored (flush), then the page flags,
//   3. the chapters are rebuilt through the registry,
//   4. the clean-up (the logic's cleanUp(): blank list rows go),
//   5. the controls go (nothing of them reaches a closed table),
//   6. the tables close.
// A screen destroyed unclosed drops its controls and gives its tables back, writing nothing.

#include "chapters/frame/lapform.h"
#include "chapters/frame/screenlogic.h"
#include "chapters/frame/screenpages.h"
#include "shell/openscreen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class AmountBox;
class QCheckBox;
class QLabel;
class QVBoxLayout;
struct GridColumn;

namespace chapters {

class BoundListWidget;
struct ListRows;
struct ListTexts;
struct ListTotal;
class MemoEditor;
class PageList;
class Question;
class RangeTakeOver;
class RecordFields;
class TabCaptions;
struct RangeBounds;
struct RangeOptions;

class ChapterScreen : public lapform
{
    Q_OBJECT

public:
    ChapterScreen(ChapterDef def, std::unique_ptr<ScreenLogic> logic, QWidget* parent);
    ~ChapterScreen() override;

    ScreenLogic& logic() const { return *m_logic; }
    /// The fields of record `record`; the definition's first record by default.
    RecordFields& fields(const QString& record = {}) const;
    /// The pages' contents and steps, from the opening to the closing.
    ScreenPages& pages() const { return *m_pages; }
    PageSteps* pageObject(int n) const { return m_pages ? m_pages->steps(n) : nullptr; }
    /// Where page `n` puts its controls: a scrolling area on the page.
    QWidget* content(int n) const { return m_pages ? m_pages->content(n) : nullptr; }
    /// Every page shows the stored answers again (after a take-over).
    void refreshPages();
    /// Every text still being typed is stored.
    void flush();

    /// The text box of `field`; null when there is none (or the screen has closed).
    MemoEditor* memo(const QString& field) const;
    /// The question of `field`; null when there is none.
    Question* question(const QString& field) const;

protected:
    /// The screen's own steps on its records once they are open, before the pages are
    /// built; false refuses the opening (after the message).
    virtual bool prepare() { return true; }
    /// Adds the pages (add()) once the tables are open and the fields made.
    virtual void buildPages() = 0;
    /// The screen's rules over the stored answers once the pages show them (pages enabled).
    virtual void rules() {}
    void add(PageSteps* page) { m_pages->add(page); }
    /// From rules(): disables page `n` as unnecessary with `caption` ("Nem kell!"), or, when
    /// its stored flag is set, with its done caption (the flags are read after the rules).
    void notNeededAtOpening(int n, const QString& caption);
    template <class T> T& logicAs() const { return static_cast<T&>(*m_logic); }

    bool opening() override;
    void atlep() override;
    void pageActivated(int n) override;
    void pageLeaving() override;
    void saving() override;
    void cleanUp() override;
    void closing() override;

private:
    void dropControls();

    std::unique_ptr<ScreenLogic> m_logic;
    std::vector<RecordFields*> m_fields; ///< by the definition's records
    std::unique_ptr<ScreenPages> m_pages;
    std::unique_ptr<TabCaptions> m_captions;
};

/// A caption that wraps.
QLabel* caption(QWidget* parent, const QString& text);
/// A caption beside other controls: on one line where its row has the room, wrapped at its
/// words where it has not, so that it never makes its page wider than the window.
QLabel* lineCaption(QWidget* parent, const QString& text);
/// The article of the act a text answers ("22.§ (1)"), set at the right.
QLabel* articleLabel(QWidget* parent, const QString& article);
/// A key hint in its box named `name`, "F1   -   Adatátvétel főkönyvi számlákról" unless
/// `text` says otherwise, hidden until a control it belongs to has the focus.
QWidget* takeOverHint(QWidget* parent, const QString& name, const QString& text = {});

/// The page-building kit: the controls of a page stand one below the other on its content,
/// each bound to its field as it is added.
class PageKit : public PageSteps
{
    Q_OBJECT

public:
    PageKit(ChapterScreen& screen, int number);

    /// The page's lists get their blank row to type into, its range take-overs the screen's
    /// bounds.
    void entered() override;
    /// The page's lists lose their blank rows.
    void left() override;
    /// The blocks shown or hidden by their answers, the bound lists' rows and totals again
    /// from the tables (a page's own refresh() calls this).
    void refresh() override;

protected:
    RecordFields& fields() const { return m_base.fields(); }
    /// The page's column of controls (made on first use).
    QVBoxLayout* column();
    /// Where the kit puts the next control: the last block (block()), else the column.
    QVBoxLayout* target();
    QWidget* targetWidget();

    /// A numbered question on `field`: added, bound and showing its answer.
    Question* question(const QString& field, const QString& text, const QStringList& options);
    /// A text box on `field` with `caption` above it (none when empty): added and bound.
    MemoEditor* memo(const QString& field, const QString& caption = {});
    /// A check box on `field` (named `field`) captioned `caption`, out of the Tab order:
    /// added and bound.
    QCheckBox* check(const QString& field, const QString& caption);
    /// A list of `area`'s rows in `columns` (Enter in the last column appends a row); a row
    /// with a blank `key` is no row.
    PageList* list(const QString& area, std::vector<GridColumn> columns, const QString& key);
    /// A list made elsewhere on the page that the page enters and leaves as its own.
    void adopt(PageList* list) { m_lists.push_back(list); }
    void adopt(BoundListWidget* list) { m_boundLists.push_back(list); }
    /// The page kit's one list with totals (chapters/frame/boundlistwidget.h): `rows` in
    /// `columns`, with `totals` under it, added and entered and left with the page.
    BoundListWidget* boundList(ListRows rows, std::vector<GridColumn> columns,
                               std::vector<ListTotal> totals, ListTexts texts);
    BoundListWidget* boundList(ListRows rows, std::vector<GridColumn> columns,
                               std::vector<ListTotal> totals = {});
    /// The page kit's range take-over (chapters/frame/rangetakeover.h): the account boxes
    /// over the screen's `bounds`, added; its buttons and their lists follow with into().
    RangeTakeOver* rangeTakeOver(RangeBounds& bounds, RangeOptions options);
    /// A group after `question` (named "<field>_blokk", or `name`) that the answers `hideFor`
    /// hide, on each answer and whenever the page shows the stored answers; the kit's next
    /// controls stand in it, until endBlock() or the next block. Without a question (and a
    /// `name`) the group is always shown.
    QWidget* block(Question* question, QList<int> hideFor, const QString& name = {});
    /// The kit's next controls stand on the page's column again.
    void endBlock() { m_target = nullptr; }
    /// A question on the page's column heading a block (block()) that its answers `hideFor`
    /// hide; the page's first input when it has none yet.
    Question* governing(const QString& field, const QString& text, const QStringList& options,
                        QList<int> hideFor);
    /// A question whose answers show the page again by its own rules (refresh()).
    Question* governing(const QString& field, const QString& text, const QStringList& options);
    /// An amount box (named `field`) bound to `field`, on the block or column but not laid
    /// out (a line or grid of the page takes it). With `ledgerCode` its amount may come from
    /// ledger accounts by that fixed code (ledger::LedgerField: F1 takes the amount over,
    /// typing over a bound amount asks the ledger's one question).
    AmountBox* amount(const QString& field, const QString& ledgerCode = {});
    /// The hint of the page's ledger-bound boxes, "F1   -   Adatátvétel főkönyvi
    /// számlákról", shown while one has the focus (made on first use; the page lays it out).
    QWidget* amountHint();
    /// The article of the act the text above answers ("22.§ (1)"), at the right.
    QLabel* reference(const QString& article);
    /// A caption that wraps.
    QLabel* label(const QString& text, QWidget* parent = nullptr);
    /// Answering `question` shows the page again by its rules (refresh()).
    void refreshOn(Question* question);

private:
    struct Block
    {
        Question* question;
        QWidget* block;
        QList<int> hideFor;
    };
    void showBlocks();

    ChapterScreen& m_base;
    QVBoxLayout* m_column = nullptr;
    QVBoxLayout* m_target = nullptr; ///< the last block's, until endBlock()
    std::vector<PageList*> m_lists;  ///< the lists list() made
    std::vector<BoundListWidget*> m_boundLists;
    std::vector<RangeTakeOver*> m_ranges;
    std::vector<Block> m_blocks;
    QWidget* m_amountHint = nullptr;
};

/// A page of `Screen`: the kit and the screen itself (its logic with `logic()`).
template <class Screen> class ScreenPage : public PageKit
{
public:
    ScreenPage(Screen& screen, int number) : PageKit(screen, number), m_screen(screen) {}

protected:
    auto& logic() const { return m_screen.logic(); }
    Screen& m_screen;
};

/// Screen class `Screen` with its logic `Logic` on the frame `Base` (ChapterScreen, or a frame
/// over it): the opening, the typed logic and pages every screen class has.
template <class Screen, class Logic, class Base = ChapterScreen> class Chapter : public Base
{
public:
    /// Opens the screen over the main window the one way (shell::openScreen); null when it
    /// could not open (the reason was shown, the menu is free again).
    static Screen* run() { return shell::openScreen<Screen>(); }

    Logic& logic() const { return this->template logicAs<Logic>(); }
    ScreenPage<Screen>* pageObject(int n) const
    {
        return static_cast<ScreenPage<Screen>*>(Base::pageObject(n));
    }

protected:
    /// The screen of `Screen::definition()`.
    explicit Chapter(QWidget* parent) : Chapter(Screen::definition(), parent) {}
    Chapter(ChapterDef def, QWidget* parent)
        : Base(std::move(def), std::make_unique<Logic>(), parent)
    {
    }
};

/// Each of `Screens` becomes the menu item of its definition's name, opened the one way.
template <class... Screens> void registerScreens()
{
    (menu::registerScreen(Screens::definition().name, [] { shell::openScreen<Screens>(); }), ...);
}

} // namespace chapters
