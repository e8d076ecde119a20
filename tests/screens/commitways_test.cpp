// A value typed into a grid cell is computed, totalled and asked about however the cell is
// left. Each row of the table is one grid with a computed column, a total or a ledger rule,
// and one way of leaving a cell being typed in: Tab (the reference), Enter, a click on another
// page's tab, "Kész / Lapoz", "Kilép", the close box, a click into another box of the page, or
// Esc (which drops the edit). Every row runs the Tab way first on a year folder of its own,
// then its way on another, from the same tables: the stored rows, the totals and computed
// cells the page shows, the chapter printed on closing, the ledger rules and the questions
// asked must come out the same.

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/pagelist.h"
#include "chapters/textprograms.h"
#include "database/createab.h"
#include "general_fixture.h"
#include "goldentext.h"
#include "ledger/accounts/fokszkep.h"
#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevkul.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/messagedialog.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "screenkeys.h"
#include "shell/routines.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "chapters/documents/k19jegyz.h"
#include "chapters/general/k01alt1.h"
#include "chapters/general/k02alt2.h"
#include "chapters/general/k03taj.h"
#include "chapters/income/k08ered1.h"
#include "chapters/income/k09ered2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class GridCommits;

/// How the cell being typed in is left.
enum class Way
{
    Tab,
    Enter,
    PageTab,
    KeszLapoz,
    Kilep,
    CloseBox,
    OtherBox,
    Esc
};

const char* wayName(Way w)
{
    switch (w) {
    case Way::Tab:
        return "Tab";
    case Way::Enter:
        return "Enter";
    case Way::PageTab:
        return "PageTab";
    case Way::KeszLapoz:
        return "KeszLapoz";
    case Way::Kilep:
        return "Kilep";
    case Way::CloseBox:
        return "CloseBox";
    case Way::OtherBox:
        return "OtherBox";
    case Way::Esc:
        return "Esc";
    }
    return "";
}

void PrintTo(Way w, std::ostream* os)
{
    *os << wayName(w);
}

bool closes(Way w)
{
    return w == Way::Kilep || w == Way::CloseBox || w == Way::Esc;
}

/// The page stays in front, its totals and computed cells in sight.
bool staysOnPage(Way w)
{
    return w == Way::Tab || w == Way::Enter || w == Way::OtherBox;
}

const std::vector<Way> kPagedWays = {Way::Enter,    Way::PageTab,  Way::KeszLapoz, Way::Kilep,
                                     Way::CloseBox, Way::OtherBox, Way::Esc};
const std::vector<Way> kWindowWays = {Way::Enter, Way::Kilep, Way::CloseBox, Way::OtherBox,
                                      Way::Esc};

/// One grid of a screen, the cell typed into and what follows from it.
struct GridCase
{
    const char* name = "";
    /// The client's tables before the screen opens (run on each year folder).
    std::function<void(GridCommits&)> seed = {};
    /// Opens the screen, shown and active.
    std::function<QWidget*()> open = {};
    /// The page brought to the front first (a paged screen).
    int page = 0;
    /// Steps on the open screen before the typing: answers, take-overs.
    std::function<void(GridCommits&, QWidget*)> arrange = {};
    QString grid = {}; ///< the list (or grid) by object name
    int row = 0;
    QString rowKey = {}; ///< "field=value": the row is the one holding it (else `row`)
    QString field = {};  ///< the column typed into
    QString typed = {};
    QStringList tables = {}; ///< the tables whose rows must agree
    /// What the Tab way itself leaves: each text is part of a stored row or of what the page
    /// shows (the computed cell, the total).
    QStringList expect = {};
    QString chapter = {};  ///< the print code rebuilt on closing (none: empty)
    QString otherBox = {}; ///< the box of the same page clicked into
    QString answer = {};   ///< the answer to the ledger rule's question (none asked: empty)
    std::vector<Way> ways = kPagedWays;
    QString exit = u"ki"_s; ///< the screen's "Kilépés" button
    bool escKeeps = false;  ///< Esc closes the screen storing the cell (documents, statements)
    bool wholeGrid = false; ///< the grid's sums are rows of its own
};

struct Param
{
    const GridCase* c;
    Way way;
};

void PrintTo(const Param& p, std::ostream* os)
{
    *os << p.c->name << ' ' << wayName(p.way);
}

/// Lines for a failure message.
std::string lines(const QStringList& l)
{
    return l.join(u'\n').toStdString();
}

/// `got` is `want` line by line; a failure names the first line that differs.
::testing::AssertionResult sameLines(const QStringList& got, const QStringList& want)
{
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        if (got.value(i, u"(none)"_s) != want.value(i, u"(none)"_s))
            return ::testing::AssertionFailure()
                   << "line " << i + 1
                   << ":\n  this way: " << got.value(i, u"(none)"_s).toStdString()
                   << "\n  Tab:      " << want.value(i, u"(none)"_s).toStdString();
    return ::testing::AssertionSuccess();
}

/// What one run left behind.
struct Outcome
{
    QStringList stored;
    QStringList shown;
    QStringList printed;
    QStringList dialogs;
    int asked = 0;
    bool askedWhileOpen = true;
    bool closedByWay = false;
    QString cellAfter; ///< the typed cell once the way was taken (an open screen)
    QStringList rulesBefore;
    QStringList rulesAfter;
};

const QString kRuleQuestion = u"átvételét törli"_s;

QString dialogText(const ShownDialog& d)
{
    return d.lines.join(u' ');
}

class GridCommits : public GeneralTest
{
public:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        m_reference = folder.mkdir(u"00123t"_s);
        createab(ClientYear{m_reference, u"001"_s, 2023, state().pcver, state().pakonyv},
                 {u"1"_s, u"O"_s, u"A"_s});
        m_way = clientFolder;
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    using GeneralTest::line;

    /// The next dialog gets `key` (a question of the arranging steps).
    void reply(int key) { dialogs.answer(key); }

    // --- the tables ---

    /// The one record of `table` gets `values`.
    void record(const QString& table, const tbl::Fields& values)
    {
        edit(table, [&](tbl::WorkArea& a) {
            a.goTop();
            if (a.eof())
                a.appendBlank();
            a.replace(values);
        });
    }
    /// `table` holds `rows` alone.
    void listRows(const QString& table, const std::vector<tbl::Fields>& values)
    {
        edit(table, [&](tbl::WorkArea& a) {
            a.deleteAll();
            for (const tbl::Fields& r : values)
                a.append(r);
        });
    }
    void account(const QString& number, const QString& name, int nytart, int nykov, int itart,
                 int ikov, const QString& konyvel = u"1"_s)
    {
        edit(u"foksz"_s, [&](tbl::WorkArea& a) {
            a.append({{u"fokszam"_s, number},
                      {u"foknev"_s, name},
                      {u"konyvel"_s, konyvel},
                      {u"nytart"_s, nytart},
                      {u"nykov"_s, nykov},
                      {u"itart"_s, itart},
                      {u"ikov"_s, ikov}});
        });
    }
    /// Types `text` into the cell and leaves it with Tab.
    static void typeIn(QWidget* s, const QString& grid, int row, const QString& field,
                       const QString& text)
    {
        TableGrid* g = gridOf(s, grid);
        ASSERT_NE(g, nullptr) << grid.toStdString();
        typeCell(g, row, g->gridModel()->columnOf(field), text);
    }
    /// Every row of `table` in stored order, its filled fields by name.
    QStringList dump(const QString& table)
    {
        tbl::Cursor c = select(u"SELECT * FROM %1 ORDER BY _r"_s.arg(table));
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip()) {
            QStringList fields;
            for (int i = 0; i < c.columns().size(); ++i) {
                const QString name = c.columns()[i];
                const QString v = c.value(i).toString().trimmed();
                if (!name.startsWith(u'_') && !v.isEmpty() && v != u"0"_s)
                    fields << name + u'=' + v;
            }
            out << table + u": "_s + fields.join(u", "_s);
        }
        return out;
    }

    /// Types `digit` into the answer box of question `field`.
    static void answer(QWidget* s, const QString& field, const QString& digit)
    {
        chapters::Question* q = static_cast<chapters::ChapterScreen*>(s)->question(field);
        ASSERT_NE(q, nullptr) << field.toStdString();
        typeInto(q->box(), digit);
        QCoreApplication::processEvents();
    }
    /// The account range typed into the bounds of the page in front, taken with `button`.
    static void takeRange(QWidget* s, const QString& from, const QString& to, const QString& button)
    {
        auto* paged = static_cast<lapform*>(s);
        QWidget* page = paged->page(paged->aktlap());
        auto* tfel = page->findChild<InputBox*>(u"tfel"_s);
        auto* tfel2 = page->findChild<InputBox*>(u"tfel2"_s);
        ASSERT_TRUE(tfel && tfel2);
        typeInto(tfel, from);
        typeInto(tfel2, to);
        QTest::mouseClick(page->findChild<QPushButton*>(button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // --- the screen ---

    static TableGrid* gridOf(QWidget* s, const QString& name)
    {
        if (auto* list = s->findChild<chapters::PageList*>(name))
            return list->grid();
        return s->findChild<TableGrid*>(name);
    }
    /// The page of a paged screen that holds `w`; the window for any other.
    static QWidget* pageOf(QWidget* w)
    {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<QStackedWidget*>(p->parentWidget()) &&
                qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()))
                return p;
        return w->window();
    }
    /// A grid by its list's name (two lists may show one table).
    static QString nameOf(TableGrid* g)
    {
        if (auto* list = qobject_cast<chapters::PageList*>(g->parentWidget()))
            return list->objectName();
        return g->objectName();
    }
    /// The totals (read-only boxes) of the page and, in each grid of the page, the row typed
    /// into (every row where the grid sums its own rows), as they show.
    static QStringList shownOn(TableGrid* typed, int row, bool wholeGrid)
    {
        QWidget* page = pageOf(typed);
        QStringList out;
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            bool inGrid = false;
            for (QWidget* p = e; p && p != page; p = p->parentWidget())
                inGrid = inGrid || qobject_cast<QAbstractItemView*>(p);
            if (e->isReadOnly() && !inGrid && !e->objectName().isEmpty() && e->isVisibleTo(page))
                out << e->objectName() + u'=' + e->text().trimmed();
        }
        for (TableGrid* g : page->findChildren<TableGrid*>()) {
            if (!g->isVisibleTo(page))
                continue;
            const int from = wholeGrid && g == typed ? 0 : row;
            const int to = wholeGrid && g == typed ? g->model()->rowCount() : row + 1;
            for (int r = from; r < std::min(to, g->model()->rowCount()); ++r) {
                QStringList cells;
                for (int c = 0; c < g->model()->columnCount(); ++c)
                    if (!g->isColumnHidden(c))
                        cells << g->model()->index(r, c).data().toString().trimmed();
                out << nameOf(g) + u'[' + QString::number(r) + u"] "_s + cells.join(u'|');
            }
        }
        return out;
    }

    static int rowOf(TableGrid* g, const GridCase& c)
    {
        if (c.rowKey.isEmpty())
            return c.row;
        const QString field = c.rowKey.section(u'=', 0, 0);
        const QString value = c.rowKey.section(u'=', 1);
        TableGridModel* m = g->gridModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            m->goToRow(r);
            if (m->area().text(field).trimmed() == value)
                return r;
        }
        return -1;
    }
    /// Opens the editor of the cell and types the value; the editor stays open.
    static QWidget* typeOpen(TableGrid* g, int row, int column, const QString& text)
    {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* editor = nullptr;
        for (QLineEdit* e : g->findChildren<QLineEdit*>())
            if (!e->isHidden())
                editor = e;
        if (!editor)
            return nullptr;
        static_cast<QLineEdit*>(editor)->selectAll();
        typeText(editor, text);
        return g->editing() ? editor : nullptr;
    }

    static void clickInto(QWidget* box)
    {
        QWidget* target = box;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
            target = area->viewport();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, target->height() / 2));
    }

    static QPushButton* button(QWidget* s, const QString& name)
    {
        return s->findChild<QPushButton*>(name);
    }
    static void click(QWidget* s, const QString& name)
    {
        QPushButton* b = button(s, name);
        if (!b) {
            ADD_FAILURE() << "no button " << name.toStdString();
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton);
    }

    /// Whatever the screens open after closing (a chain) closes again.
    static void closeLeftovers()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* next = qobject_cast<lapform*>(w); next && next->isVisible()) {
                QTest::mouseClick(next->kiButton(), Qt::LeftButton);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
    }

    /// Answers the rule's question with the case's answer (telling whether the screen was
    /// still open) and a way-out question with "Kilépés"; any other message is closed
    /// unanswered (a message that only tells has nothing to choose).
    void answering(const GridCase& c, Outcome& o, QPointer<QWidget>& screen)
    {
        dialogs.onOpen([this, &c, &o, &screen](QWidget* d) {
            if (dialogs.pending() > 0)
                return;
            QString text = d->property(kMessageLinesProperty).toStringList().join(u' ');
            if (auto* box = qobject_cast<QMessageBox*>(d))
                text = box->text();
            if (text.contains(kRuleQuestion)) {
                o.askedWhileOpen = o.askedWhileOpen && screen && screen->isVisible();
                dialogs.click(c.answer.isEmpty() ? u"Nem"_s : c.answer);
                return;
            }
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text().remove(u'&') == u"Kilépés"_s) {
                    dialogs.click(u"Kilépés"_s);
                    return;
                }
        });
    }

    /// One run on the year folder `year`: the case's tables, the screen opened and arranged,
    /// the value typed (unless `type` is false) and the cell left `way`; then the screen
    /// closed with its "Kilépés" if it is still open.
    Outcome run(const GridCase& c, Way way, const QString& year, bool type = true)
    {
        Outcome o;
        clientFolder = year;
        state().pkonyv = year;
        session().closeDatabases();
        c.seed(*this);
        QPointer<QWidget> s;
        answering(c, o, s);
        // However the run ends, the answering goes with it, and a screen a failure left open.
        struct Done
        {
            GridCommits& t;
            QPointer<QWidget>& screen;
            ~Done()
            {
                t.dialogs.onOpen({});
                delete screen.data();
            }
        } done{*this, s};
        s = c.open();
        if (!s) {
            ADD_FAILURE() << "the screen did not open";
            return o;
        }
        auto* paged = qobject_cast<lapform*>(s.data());
        if (paged && c.page) {
            paged->setAktlap(c.page);
            EXPECT_EQ(paged->aktlap(), c.page) << "the page is not needed";
        }
        if (c.arrange)
            c.arrange(*this, s);
        QCoreApplication::processEvents();
        if (HasFatalFailure() || !s)
            return o;
        o.rulesBefore = ruleCodes();
        TableGrid* g = gridOf(s, c.grid);
        if (!g) {
            ADD_FAILURE() << "no grid " << c.grid.toStdString();
            return o;
        }
        EXPECT_TRUE(g->isVisible()) << "the grid is not shown";
        const int column = g->gridModel()->columnOf(c.field);
        const int row = rowOf(g, c);
        if (row < 0) {
            ADD_FAILURE() << "no row " << c.rowKey.toStdString();
            return o;
        }
        dialogs.clearShown();
        if (type) {
            QWidget* editor = typeOpen(g, row, column, c.typed);
            if (!editor) {
                ADD_FAILURE() << "no editor opened";
                return o;
            }
            switch (way) {
            case Way::Tab:
                QTest::keyClick(editor, Qt::Key_Tab);
                break;
            case Way::Enter:
                QTest::keyClick(editor, Qt::Key_Return);
                break;
            case Way::PageTab: {
                if (!paged) {
                    ADD_FAILURE() << "no pages";
                    break;
                }
                int other = 0;
                for (int n = 1; n <= paged->pageCount() && other == 0; ++n)
                    if (n != paged->aktlap() && paged->pageEnabled(n))
                        other = n;
                QTabBar* bar = paged->lp()->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other - 1).center());
                EXPECT_EQ(paged->aktlap(), other);
                break;
            }
            case Way::KeszLapoz:
                if (paged)
                    QTest::mouseClick(paged->command1(), Qt::LeftButton);
                else
                    ADD_FAILURE() << "no pages";
                break;
            case Way::Kilep:
                click(s, c.exit);
                break;
            case Way::CloseBox:
                s->close();
                break;
            case Way::OtherBox: {
                QWidget* page = pageOf(g);
                QWidget* box = page->findChild<QPlainTextEdit*>(c.otherBox);
                if (!box)
                    box = page->findChild<QLineEdit*>(c.otherBox);
                if (!box || !box->isVisible()) {
                    ADD_FAILURE() << "no box " << c.otherBox.toStdString() << " shown";
                    break;
                }
                clickInto(box);
                // The window's focus is in the box clicked (where it returns once the window is
                // active again after a question).
                QWidget* focus = box->window()->focusWidget();
                EXPECT_TRUE(focus == box || box->isAncestorOf(focus));
                break;
            }
            case Way::Esc:
                QTest::keyClick(editor, Qt::Key_Escape);
                QCoreApplication::processEvents();
                // The edit is dropped; a second Esc closes the screen as from any control.
                if (s) {
                    EXPECT_FALSE(g->editing());
                    QWidget* focus = QApplication::focusWidget();
                    QTest::keyClick(focus ? focus : s.data(), Qt::Key_Escape);
                }
                break;
            }
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        o.closedByWay = !s;
        if (s) {
            o.shown = shownOn(g, row, c.wholeGrid);
            o.cellAfter = g->model()->index(row, column).data(Qt::EditRole).toString();
            o.cellAfter.remove(QRegularExpression(u"[^0-9-]"_s));
            click(s, c.exit);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(s) << "the screen did not close";
        }
        for (const ShownDialog& d : dialogs.shown()) {
            o.dialogs << dialogText(d);
            if (dialogText(d).contains(kRuleQuestion))
                ++o.asked;
        }
        closeLeftovers();
        for (const QString& t : c.tables)
            o.stored << dump(t);
        o.rulesAfter = ruleCodes();
        if (!c.chapter.isEmpty())
            o.printed = printedLines(session().openDatabase(clientDb()), c.chapter);
        return o;
    }

    QString m_reference; ///< the year folder of the Tab way
    QString m_way;       ///< the year folder of the row's way
};

// --- the screens ---

template <class Screen> std::function<QWidget*()> opener()
{
    return [] { return static_cast<QWidget*>(activated(Screen::run())); };
}

std::vector<GridCase> makeCases()
{
    std::vector<GridCase> out;

    // General part, screen 2, page 7: the effect of a changed valuation.
    out.push_back(GridCase{
        .name = "ValuationChanges",
        .seed =
            [](GridCommits& t) {
                t.record(u"bemutat"_s, {{u"ertelj"_s, 2}});
                t.listRows(u"erteljv"_s,
                           {{{u"eszkoz"_s, u"Anyagok"_s}, {u"eredet"_s, 500}, {u"hatas"_s, 500}}});
            },
        .open = opener<general::k02alt2>(),
        .page = 7,
        .grid = u"erteljv"_s,
        .field = u"megv"_s,
        .typed = u"350"_s,
        .tables = {u"erteljv"_s},
        .expect = {u"hatas=150"_s},
        .chapter = u"12"_s,
        .otherBox = u"erteljok"_s,
    });

    // Balance-sheet notes, screen 1, page 2: a tangible asset's closing, and the net summary
    // built from it.
    out.push_back(GridCase{
        .name = "TangibleAssets",
        .seed =
            [](GridCommits& t) {
                t.record(u"merlk"_s, {{u"teosz"_s, 2}});
                t.listRows(
                    u"befmozg"_s,
                    {{{u"tkod"_s, u"T001"_s}, {u"mod"_s, u"T"_s}, {u"eszkoz"_s, u"Gépek"_s}}});
            },
        .open = opener<balance::k04merl1>(),
        .page = 2,
        .grid = u"grid_T"_s,
        .field = u"bnyit"_s,
        .typed = u"500"_s,
        .tables = {u"befmozg"_s, u"teo"_s},
        .expect = {u"bzar=500"_s, u"total_T_5=500"_s,
                   u"teo: eszkoz=Tárgyi eszközök bruttó összesen, bnyit=500, bzar=500"_s},
        .chapter = u"31"_s,
        .otherBox = u"tfel"_s,
    });

    // Balance-sheet notes, screen 1, page 3: a bound depreciation opening typed over.
    const auto depreciationSeed = [](GridCommits& t) {
        t.account(u"11"_s, u"VAGYONI ÉRTÉKŰ JOGOK"_s, 100, 0, 150, 20);
        t.account(u"111"_s, u"Szellemi termékek"_s, 40, 0, 70, 0);
        t.account(u"1119"_s, u"Szellemi termékek écs."_s, 0, 10, 2, 16);
        t.account(u"119"_s, u"IMMATERIÁLIS JAVAK ÉCS."_s, 0, 30, 5, 45);
    };
    const auto depreciationArrange = [](GridCommits&, QWidget* s) {
        GridCommits::answer(s, u"lin"_s, u"2"_s);
        GridCommits::takeRange(s, u"11"_s, u"119"_s, u"felim"_s);
    };
    for (const char* reply : {"Igen", "Nem"})
        out.push_back(GridCase{
            .name = reply[0] == 'I' ? "BoundDepreciationIgen" : "BoundDepreciationNem",
            .seed = depreciationSeed,
            .open = opener<balance::k04merl1>(),
            .page = 3,
            .arrange = depreciationArrange,
            .grid = u"grid_L"_s,
            .field = u"bnyit"_s,
            .typed = u"70"_s,
            .tables = {u"befmozgl"_s, u"athoz"_s},
            .expect = reply[0] == 'I' ? QStringList{u"bnyit=70"_s, u"bzar=74"_s}
                                      : QStringList{u"bnyit=10"_s, u"bzar=14"_s},
            .chapter = u"31"_s,
            .otherBox = u"tfel"_s,
            .answer = QString::fromLatin1(reply),
        });

    // Income notes, screen 1, page 3: a bound revenue typed over, the line check after it.
    const auto revenueSeed = [](GridCommits& t) {
        t.account(u"911"_s, u"ÁRBEVÉTEL BELFÖLD"_s, 0, 0, 0, 1250);
        t.record(u"eredmk"_s, {{u"tev"_s, 2}});
    };
    const auto revenueArrange = [](GridCommits&, QWidget* s) {
        GridCommits::takeRange(s, u"911"_s, u"911"_s, u"fel"_s);
    };
    for (const char* reply : {"Igen", "Nem"})
        out.push_back(GridCase{
            .name = reply[0] == 'I' ? "BoundRevenueIgen" : "BoundRevenueNem",
            .seed = revenueSeed,
            .open = opener<income::k08ered1>(),
            .page = 3,
            .arrange = revenueArrange,
            .grid = u"tevbev"_s,
            .field = u"osszeg"_s,
            .typed = u"444"_s,
            .tables = {u"tevbev"_s, u"athoz"_s},
            .expect = reply[0] == 'I' ? QStringList{u"osszeg=444"_s, u"szammez1=444"_s}
                                      : QStringList{u"osszeg=1250"_s},
            .chapter = u"41"_s,
            .otherBox = u"tfel"_s,
            .answer = QString::fromLatin1(reply),
        });

    // Balance-sheet notes, screen 1, page 14: the revaluation's closing.
    out.push_back(GridCase{
        .name = "Revaluation",
        .seed =
            [](GridCommits& t) {
                t.record(u"merlk"_s, {{u"eh"_s, 2}});
                t.listRows(u"erth"_s, {{{u"nev"_s, u"Ingatlan"_s},
                                        {u"nyit"_s, 500},
                                        {u"nov"_s, 200},
                                        {u"csok"_s, 50},
                                        {u"zar"_s, 650}}});
            },
        .open = opener<balance::k04merl1>(),
        .page = 14,
        .grid = u"grid_erth"_s,
        .field = u"nov"_s,
        .typed = u"250"_s,
        .tables = {u"erth"_s},
        .expect = {u"zar=700"_s, u"erth_4=700"_s},
        .chapter = u"31"_s,
        .otherBox = u"ehelv"_s,
    });

    // Balance-sheet notes, screen 1, page 12: an impairment's write-back lowers its closing.
    out.push_back(GridCase{
        .name = "InvestmentImpairment",
        .seed =
            [](GridCommits& t) {
                t.record(u"merlk"_s, {{u"vesz1"_s, 2}});
                t.listRows(u"befmozg"_s, {{{u"tkod"_s, u"O001"_s},
                                           {u"mod"_s, u"O"_s},
                                           {u"eszkoz"_s, u"Részesedés értékvesztése"_s},
                                           {u"bnyit"_s, 100},
                                           {u"bnov"_s, 20},
                                           {u"bzar"_s, 120}}});
            },
        .open = opener<balance::k04merl1>(),
        .page = 12,
        .grid = u"grid_O"_s,
        .field = u"bat"_s,
        .typed = u"10"_s,
        .tables = {u"befmozg"_s},
        .expect = {u"bzar=110"_s, u"total_O_5=110"_s},
        .chapter = u"31"_s,
        .otherBox = u"vesz2"_s,
    });

    // Balance-sheet notes, screen 2, page 1: a planned figure's difference.
    out.push_back(GridCase{
        .name = "PlanChange",
        .seed =
            [](GridCommits& t) {
                t.record(u"merlk"_s, {{u"tertcsok"_s, 2}});
                t.listRows(u"ertcsval"_s, {{{u"nev"_s, u"Gépek"_s},
                                            {u"ered"_s, 100},
                                            {u"megv"_s, 70},
                                            {u"elter"_s, 30}}});
            },
        .open = opener<balance::k05merl2>(),
        .page = 1,
        .grid = u"grid_ertcsval"_s,
        .field = u"ered"_s,
        .typed = u"220"_s,
        .tables = {u"ertcsval"_s},
        .expect = {u"elter=150"_s, u"oelter=150"_s},
        .chapter = u"32"_s,
        .otherBox = u"tertcsoksz"_s,
    });

    // Balance-sheet notes, screen 2, page 9: a keyed list's totals.
    out.push_back(GridCase{
        .name = "EnvironmentalProvisions",
        .seed =
            [](GridCommits& t) {
                t.line(u"62"_s, 30);
                t.record(u"merlk"_s, {{u"kornycel"_s, 2}});
                t.listRows(u"kornygar"_s, {{{u"tkod"_s, u"57001"_s},
                                            {u"nev"_s, u"Talajszennyezés"_s},
                                            {u"ek"_s, 10},
                                            {u"tk"_s, 20}}});
            },
        .open = opener<balance::k05merl2>(),
        .page = 9,
        .grid = u"grid_kornygar"_s,
        .field = u"tk"_s,
        .typed = u"35"_s,
        .tables = {u"kornygar"_s},
        .expect = {u"tk=35"_s, u"total_kornygar_tk=35"_s},
        .chapter = u"32"_s,
        .otherBox = u"kornycel"_s,
    });

    // Balance-sheet notes, screen 2, page 11: hazardous waste's closing quantity.
    out.push_back(GridCase{
        .name = "HazardousWaste",
        .seed =
            [](GridCommits& t) {
                t.record(u"merlk"_s, {{u"vhull"_s, 2}});
                t.listRows(u"veszhull"_s, {{{u"voszt"_s, u"I. osztály"_s},
                                            {u"nym"_s, 100},
                                            {u"nye"_s, 50},
                                            {u"zm"_s, 100},
                                            {u"ze"_s, 50}}});
            },
        .open = opener<balance::k05merl2>(),
        .page = 11,
        .grid = u"grid_veszhull"_s,
        .field = u"csm"_s,
        .typed = u"100"_s,
        .tables = {u"veszhull"_s},
        .expect = {u"csm=100"_s, u"h7=0"_s},
        .chapter = u"32"_s,
        .otherBox = u"vhull"_s,
    });

    // Balance-sheet notes, screen 3, page 1: a keyed list bound to the ledger.
    const auto liabilitiesSeed = [](GridCommits& t) {
        t.line(u"80"_s, 300);
        t.record(u"merlk"_s, {{u"egyebk"_s, 2}});
        t.account(u"4211"_s, u"GARANCIÁLIS CÉLTARTALÉK"_s, 0, 100, 0, 300);
    };
    const auto liabilitiesArrange = [](GridCommits&, QWidget* s) {
        GridCommits::takeRange(s, u"4211"_s, u"4211"_s, u"fel"_s);
    };
    for (const char* reply : {"Igen", "Nem"})
        out.push_back(GridCase{
            .name = reply[0] == 'I' ? "BoundLiabilityIgen" : "BoundLiabilityNem",
            .seed = liabilitiesSeed,
            .open = opener<balance::k06merl3>(),
            .page = 1,
            .arrange = liabilitiesArrange,
            .grid = u"grid_kotel"_s,
            .field = u"kotossz"_s,
            .typed = u"210"_s,
            .tables = {u"kotel"_s, u"athoz"_s},
            .expect = reply[0] == 'I' ? QStringList{u"kotossz=210"_s, u"total_kotel_kotossz=210"_s}
                                      : QStringList{u"kotossz=300"_s, u"total_kotel_kotossz=300"_s},
            .chapter = u"33"_s,
            .otherBox = u"tfel"_s,
            .answer = QString::fromLatin1(reply),
        });

    // Balance-sheet notes, screen 3, page 2: a list whose total is stored with the answers.
    out.push_back(GridCase{
        .name = "ShortTermLoans",
        .seed =
            [](GridCommits& t) {
                t.line(u"71"_s, 500);
                t.record(u"merlk"_s, {{u"kh"_s, 1}, {u"kolcs"_s, 40}});
                t.listRows(u"kolcsr"_s, {{{u"nev"_s, u"Tagi kölcsön"_s}, {u"osszeg"_s, 40}},
                                         {{u"nev"_s, u"Bankkölcsön"_s}, {u"osszeg"_s, 10}}});
            },
        .open = opener<balance::k06merl3>(),
        .page = 2,
        .grid = u"grid_kolcsr"_s,
        .field = u"osszeg"_s,
        .typed = u"65"_s,
        .tables = {u"kolcsr"_s, u"merlk"_s},
        .expect = {u"kolcs=75"_s, u"total_kolcsr=75"_s},
        .chapter = u"33"_s,
        .otherBox = u"kh"_s,
    });

    // Balance-sheet notes, screen 3, page 12: a receivable's accumulated impairment.
    out.push_back(GridCase{
        .name = "ReceivableImpairment",
        .seed =
            [](GridCommits& t) {
                t.line(u"34"_s, 100);
                t.record(u"merlk"_s, {{u"kov"_s, 2}});
                t.listRows(u"kovet"_s, {{{u"nev"_s, u"Vevők"_s},
                                         {u"ossz1"_s, 100},
                                         {u"ossz2"_s, 10},
                                         {u"ossz3"_s, 5},
                                         {u"ossz4"_s, 3},
                                         {u"ossz5"_s, 12}}});
            },
        .open = opener<balance::k06merl3>(),
        .page = 12,
        .grid = u"grid_kovet"_s,
        .field = u"ossz3"_s,
        .typed = u"8"_s,
        .tables = {u"kovet"_s},
        .expect = {u"ossz5=15"_s, u"sz5=15"_s},
        .chapter = u"33"_s,
        .otherBox = u"kov"_s,
    });

    // Balance-sheet notes, screen 4, page 1: the capital's closing.
    out.push_back(GridCase{
        .name = "CapitalMovements",
        .seed =
            [](GridCommits& t) {
                t.record(u"merlk"_s, {{u"jt"_s, 2}});
                t.listRows(u"anyajt"_s,
                           {{{u"nev"_s, u"Anyavállalat"_s}, {u"nyit"_s, 500}, {u"zar"_s, 500}}});
            },
        .open = opener<balance::k07merl4>(),
        .page = 1,
        .grid = u"grid_anyajt"_s,
        .field = u"no"_s,
        .typed = u"100"_s,
        .tables = {u"anyajt"_s},
        .expect = {u"zar=600"_s},
        .chapter = u"34"_s,
        .otherBox = u"jt"_s,
    });

    // Balance-sheet notes, screen 4, page 3: a keyed list's total.
    out.push_back(GridCase{
        .name = "TiedUpReserve",
        .seed =
            [](GridCommits& t) {
                t.line(u"59"_s, 250);
                t.record(u"merlk"_s, {{u"lekott"_s, 2}});
                t.listRows(u"lekot"_s, {{{u"tkod"_s, u"73001"_s},
                                         {u"nev"_s, u"Fejlesztési tartalék"_s},
                                         {u"osszeg"_s, 100}}});
            },
        .open = opener<balance::k07merl4>(),
        .page = 3,
        .grid = u"grid_lekot"_s,
        .field = u"osszeg"_s,
        .typed = u"250"_s,
        .tables = {u"lekot"_s},
        .expect = {u"osszeg=250"_s, u"vcel=250"_s},
        .chapter = u"34"_s,
        .otherBox = u"lekott"_s,
    });

    // Income notes, screen 1: the list totals of pages 2, 6 and 7.
    out.push_back(GridCase{
        .name = "ExportRegions",
        .seed =
            [](GridCommits& t) {
                t.record(u"eredmk"_s, {{u"exp"_s, 2}});
                t.listRows(u"export"_s,
                           {{{u"terulet"_s, u"EU"_s}, {u"bevet"_s, 100}, {u"import"_s, 50}}});
            },
        .open = opener<income::k08ered1>(),
        .page = 2,
        .grid = u"export"_s,
        .field = u"bevet"_s,
        .typed = u"300"_s,
        .tables = {u"export"_s},
        .expect = {u"bevet=300"_s, u"osszert=300"_s},
        .chapter = u"41"_s,
        .otherBox = u"exp"_s,
    });
    out.push_back(GridCase{
        .name = "ExportSubsidies",
        .seed =
            [](GridCommits& t) {
                t.record(u"eredmk"_s, {{u"exporttam"_s, 2}});
                t.listRows(u"exptam"_s, {{{u"fajta"_s, u"Piacra jutási"_s}, {u"osszeg"_s, 100}}});
            },
        .open = opener<income::k08ered1>(),
        .page = 6,
        .grid = u"exptam"_s,
        .field = u"osszeg"_s,
        .typed = u"150"_s,
        .tables = {u"exptam"_s},
        .expect = {u"osszeg=150"_s, u"oossz=150"_s},
        .chapter = u"41"_s,
        .otherBox = u"exporttam"_s,
    });
    out.push_back(GridCase{
        .name = "SupportProgrammes",
        .seed =
            [](GridCommits& t) {
                t.record(u"eredmk"_s, {{u"allpenz"_s, 2}});
                t.listRows(u"penztam"_s, {{{u"tkod"_s, u"85001"_s},
                                           {u"nev"_s, u"Fejlesztési program"_s},
                                           {u"eny"_s, 10},
                                           {u"tk"_s, 20}}});
            },
        .open = opener<income::k08ered1>(),
        .page = 7,
        .grid = u"penztam"_s,
        .field = u"tk"_s,
        .typed = u"30"_s,
        .tables = {u"penztam"_s},
        .expect = {u"tk=30"_s, u"otka=30"_s},
        .chapter = u"41"_s,
        .otherBox = u"allpenz"_s,
    });

    // Income notes, screen 2: the list totals of pages 3 and 7.
    out.push_back(GridCase{
        .name = "CivilGrants",
        .seed =
            [](GridCommits& t) {
                t.record(u"eredmk"_s, {{u"civilj"_s, 2}});
                t.listRows(u"civilsz"_s, {{{u"tkod"_s, u"98001"_s},
                                           {u"nev"_s, u"Sportegyesület"_s},
                                           {u"osszeg"_s, 1000}}});
            },
        .open = opener<income::k09ered2>(),
        .page = 3,
        .grid = u"civilsz"_s,
        .field = u"osszeg"_s,
        .typed = u"2500"_s,
        .tables = {u"civilsz"_s},
        .expect = {u"osszeg=2500"_s, u"ocivil=2"_s},
        .chapter = u"42"_s,
        .otherBox = u"civilj"_s,
    });
    out.push_back(GridCase{
        .name = "TaxBaseItems",
        .seed =
            [](GridCommits& t) {
                t.record(u"eredmk"_s, {{u"tamodl"_s, 2}});
                t.listRows(u"tamod"_s, {{{u"nev"_s, u"Bírság"_s}, {u"nov"_s, 10}}});
            },
        .open = opener<income::k09ered2>(),
        .page = 7,
        .grid = u"tamod"_s,
        .field = u"nov"_s,
        .typed = u"40"_s,
        .tables = {u"tamod"_s},
        .expect = {u"nov=40"_s, u"otanov=40"_s},
        .chapter = u"42"_s,
        .otherBox = u"tamodl"_s,
    });

    // General part, screen 1, page 7: the fee table's total.
    out.push_back(GridCase{
        .name = "AuditorFees",
        .seed =
            [](GridCommits& t) {
                t.record(u"bemutat"_s, {{u"kedij2"_s, 1}, {u"kedij"_s, 1}});
                t.listRows(u"konyvdij"_s, {{{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 100}}});
            },
        .open = opener<general::k01alt1>(),
        .page = 7,
        .grid = u"konyvdij"_s,
        .field = u"dij"_s,
        .typed = u"250"_s,
        .tables = {u"konyvdij"_s},
        .expect = {u"dij=250"_s, u"konyvdij_osszesen=250"_s},
        .chapter = u"11"_s,
        .otherBox = u"penznem"_s,
    });

    // The informative screen: page 12's contributions total, page 1's two linked grids.
    out.push_back(GridCase{
        .name = "StaffContributions",
        .seed =
            [](GridCommits& t) {
                t.record(u"tajek"_s, {{u"letszam"_s, 2}});
                t.listRows(u"berlet"_s, {{{u"tkod"_s, u"37001"_s},
                                          {u"megn"_s, u"Átlagos statisztikai állományi létszám"_s},
                                          {u"fizikai"_s, 3}}});
            },
        .open = opener<general::k03taj>(),
        .page = 12,
        .grid = u"berlet2"_s,
        .field = u"osszeg"_s,
        .typed = u"500"_s,
        .tables = {u"berlet2"_s},
        .expect = {u"osszeg=500"_s, u"berjossz=500"_s},
        .chapter = u"21"_s,
        .otherBox = u"letszam"_s,
    });
    out.push_back(GridCase{
        .name = "Subsidiaries",
        .seed =
            [](GridCommits& t) {
                t.record(u"tajek"_s, {{u"leany"_s, 2}});
                t.listRows(u"leanyv"_s, {{{u"nev"_s, u"Alfa Kft"_s}, {u"szek"_s, u"Budapest"_s}}});
            },
        .open = opener<general::k03taj>(),
        .page = 1,
        .grid = u"leanyv_nevek"_s,
        .field = u"nev"_s,
        .typed = u"Beta Kft"_s,
        .tables = {u"leanyv"_s},
        .expect = {u"nev=Beta Kft"_s, u"leanyv_adatok[0] Beta Kft"_s},
        .chapter = u"21"_s,
        .otherBox = u"leany"_s,
    });

    // The minutes: the attendees' total (Esc closes a document storing the cell).
    out.push_back(GridCase{
        .name = "MinutesAttendees",
        .seed =
            [](GridCommits& t) {
                t.listRows(u"kepvis2"_s, {{{u"nev"_s, u"Kiss Anna"_s}, {u"szarany"_s, 60}},
                                          {{u"nev"_s, u"Nagy Béla"_s}, {u"szarany"_s, 20}}});
            },
        .open = opener<chapters::documents::k19jegyz>(),
        .page = 1,
        .grid = u"kepvis2"_s,
        .field = u"szarany"_s,
        .typed = u"40"_s,
        .tables = {u"kepvis2"_s},
        .expect = {u"szarany=40"_s, u"vossz=60"_s},
        .chapter = u"91"_s,
        .otherBox = u"sz1"_s,
        .escKeeps = true,
    });

    // The statements: their sum rows follow an amount (Esc leaves storing it).
    const struct
    {
        const char* name;
        std::function<QWidget*()> open;
        QString table;
        QString row;
        QString typed;
        QString exit;
    } statements[] = {
        {"BalanceSheet", [] { return static_cast<QWidget*>(activated(kmerleg::run())); },
         u"merlega"_s, u"mkod=005"_s, u"1234"_s, u"Kilep1"_s},
        {"IncomeStatement", [] { return static_cast<QWidget*>(activated(keredmk::run())); },
         u"eredmko"_s, u"ekod=01"_s, u"750"_s, u"Kilep2"_s},
    };
    for (const auto& st : statements)
        out.push_back(GridCase{
            .name = st.name,
            .seed = [](GridCommits&) {},
            .open = st.open,
            .grid = st.table,
            .rowKey = st.row,
            .field = u"targyev"_s,
            .typed = st.typed,
            .tables = {st.table},
            .expect = {u"targyev="_s + st.typed},
            .otherBox = u"nydat"_s,
            .ways = kWindowWays,
            .exit = st.exit,
            .escKeeps = true,
            .wholeGrid = true,
        });

    // The invoice lists: the totals under the list and the row's balance.
    const auto invoice = [](const QString& table) {
        return [table](GridCommits& t) {
            t.listRows(table, {{{u"vsznev"_s, u"Alfa Kft"_s},
                                {u"szamla"_s, u"A-1"_s},
                                {u"kibdat"_s, QDate(2023, 12, 1)},
                                {u"teljdat"_s, QDate(2023, 12, 1)},
                                {u"esedat"_s, QDate(2024, 1, 15)},
                                {u"vegossz"_s, 100},
                                {u"fizossz"_s, 40}}});
        };
    };
    const struct
    {
        const char* name;
        ledger::InvoiceSide side;
        QString table;
        QString field;
        QString typed;
        QStringList expect;
    } domestic[] = {
        {"CustomerInvoices",
         ledger::InvoiceSide::Customers,
         u"vevbel"_s,
         u"vegossz"_s,
         u"250"_s,
         {u"vegossz=250"_s, u"vbrut=250"_s}},
        {"SupplierInvoices",
         ledger::InvoiceSide::Suppliers,
         u"szallbel"_s,
         u"fizossz"_s,
         u"90"_s,
         {u"fizossz=90"_s, u"vtelj=90"_s}},
    };
    for (const auto& d : domestic)
        out.push_back(GridCase{
            .name = d.name,
            .seed = invoice(d.table),
            .open = [side =
                         d.side] { return static_cast<QWidget*>(activated(atvevbel::run(side))); },
            .grid = u"grid"_s,
            .field = d.field,
            .typed = d.typed,
            .tables = {d.table},
            .expect = d.expect,
            .otherBox = u"merldat"_s,
            .ways = kWindowWays,
            .exit = u"kilep"_s,
        });
    out.push_back(GridCase{
        .name = "ForeignInvoices",
        .seed =
            [](GridCommits& t) {
                t.listRows(u"vevkul"_s, {{{u"vsznev"_s, u"Beta GmbH"_s},
                                          {u"szamla"_s, u"K-1"_s},
                                          {u"irany"_s, u"E"_s},
                                          {u"kibdat"_s, QDate(2023, 12, 1)},
                                          {u"teljdat"_s, QDate(2023, 12, 1)},
                                          {u"esedat"_s, QDate(2024, 1, 15)},
                                          {u"penznem"_s, u"EUR"_s},
                                          {u"vegossz"_s, 1},
                                          {u"vegoft"_s, 400},
                                          {u"fizft"_s, 100}}});
            },
        .open = [] { return static_cast<QWidget*>(activated(atvevkul::run())); },
        .grid = u"grid"_s,
        .field = u"vegoft"_s,
        .typed = u"390"_s,
        .tables = {u"vevkul"_s},
        .expect = {u"vegoft=390"_s, u"vbrut=390"_s},
        .otherBox = u"merldat"_s,
        .ways = kWindowWays,
        .exit = u"kilep"_s,
    });

    // The ledger account table: an account typed in a new row becomes postable.
    out.push_back(GridCase{
        .name = "AccountTable",
        .seed = [](GridCommits& t) { t.listRows(u"foksz"_s, {}); },
        .open = [] { return static_cast<QWidget*>(activated(fokszkep::run())); },
        .arrange =
            [](GridCommits& t, QWidget* s) {
                t.reply(Qt::Key_I);
                QTest::mouseClick(GridCommits::button(s, u"kezi"_s), Qt::LeftButton);
                QCoreApplication::processEvents();
            },
        .grid = u"grid"_s,
        .field = u"fokszam"_s,
        .typed = u"381"_s,
        .tables = {u"foksz"_s},
        .expect = {u"fokszam=381"_s, u"konyvel=1"_s},
        .otherBox = u"nyn"_s,
        .ways = kWindowWays,
        .exit = u"kilep"_s,
    });

    return out;
}

const std::vector<GridCase>& cases()
{
    static const std::vector<GridCase> all = makeCases();
    return all;
}

std::vector<Param> params()
{
    std::vector<Param> out;
    for (const GridCase& c : cases())
        for (Way w : c.ways)
            out.push_back({&c, w});
    return out;
}

class CommitWays : public GridCommits, public ::testing::WithParamInterface<Param>
{
};

TEST_P(CommitWays, AgreesWithTheTabWay)
{
    const GridCase& c = *GetParam().c;
    const Way way = GetParam().way;
    // Esc drops the edit: the reference is then the screen left as it was.
    const bool dropped = way == Way::Esc && !c.escKeeps;
    const Outcome ref = run(c, Way::Tab, m_reference, !dropped);
    if (HasFatalFailure())
        return;
    if (!dropped && !c.answer.isEmpty()) {
        // The reference itself: the question once; "Igen" keeps the typed value and drops the
        // rule, "Nem" keeps the rule and puts its sum back.
        EXPECT_EQ(ref.asked, 1);
        if (c.answer == u"Igen"_s) {
            EXPECT_EQ(ref.cellAfter.toStdString(), c.typed.toStdString());
            EXPECT_EQ(ref.rulesAfter.size(), ref.rulesBefore.size() - 1);
        } else {
            EXPECT_NE(ref.cellAfter.toStdString(), c.typed.toStdString());
            EXPECT_EQ(ref.rulesAfter, ref.rulesBefore);
        }
    }
    if (!dropped) {
        const QStringList left = ref.stored + ref.shown;
        for (const QString& e : c.expect)
            EXPECT_TRUE(std::any_of(left.cbegin(), left.cend(),
                                    [&](const QString& l) { return l.contains(e); }))
                << "the Tab way left no \"" << e.toStdString() << "\" in\n"
                << lines(left);
    }
    const Outcome got = run(c, way, m_way);
    if (closes(way)) {
        EXPECT_TRUE(got.closedByWay) << "the screen is still open";
    }
    if (staysOnPage(way)) {
        EXPECT_TRUE(sameLines(got.shown, ref.shown)) << "shown";
    }
    EXPECT_TRUE(sameLines(got.stored, ref.stored)) << "stored";
    EXPECT_TRUE(sameLines(got.rulesAfter, ref.rulesAfter)) << "rules";
    EXPECT_TRUE(sameLines(got.printed, ref.printed)) << "printed";
    EXPECT_EQ(got.asked, ref.asked) << lines(got.dialogs);
    EXPECT_TRUE(got.askedWhileOpen) << "the question came after the screen was gone";
    if (got.asked > 0) {
        EXPECT_TRUE(got.dialogs.value(0).contains(kRuleQuestion))
            << "the question came after " << got.dialogs.value(0).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, CommitWays, ::testing::ValuesIn(params()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(info.param.c->name) + wayName(info.param.way);
                         });

// The bound revenue of income notes page 3 typed over (444 for the rule's 1250) and the page
// or the screen left at once: the rule's question comes first, with the screen still open,
// and the page's check of the net sales (on a page turn and on "Kilép"; the close box does not
// check) judges the answered value after it.
class QuestionFirst : public GridCommits, public ::testing::WithParamInterface<Way>
{
};

TEST_P(QuestionFirst, BeforeThePageCheckAndTheClosing)
{
    const auto it = std::find_if(cases().cbegin(), cases().cend(), [](const GridCase& c) {
        return std::string(c.name) == "BoundRevenueIgen";
    });
    ASSERT_NE(it, cases().cend());
    const Outcome o = run(*it, GetParam(), m_way);
    ASSERT_GE(o.dialogs.size(), GetParam() == Way::CloseBox ? 1 : 2) << lines(o.dialogs);
    EXPECT_TRUE(o.dialogs[0].contains(kRuleQuestion)) << lines(o.dialogs);
    if (GetParam() != Way::CloseBox) {
        EXPECT_TRUE(o.dialogs[1].contains(u"( 0 <> 444 ) !"_s)) << lines(o.dialogs);
    }
    EXPECT_EQ(o.asked, 1);
    EXPECT_TRUE(o.askedWhileOpen);
}

INSTANTIATE_TEST_SUITE_P(IncomePage3, QuestionFirst,
                         ::testing::Values(Way::PageTab, Way::KeszLapoz, Way::Kilep, Way::CloseBox),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return std::string(wayName(info.param));
                         });

} // namespace
