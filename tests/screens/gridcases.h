#pragma once

// The grids of the screens the user types into, for the tests that drive every one of them
// alike: each case is one grid of one screen, its client's rows, how the screen opens and the
// page comes to the front, and the cell a value is typed into. GridScreens is the started
// program with client 001 that they run on, with the helpers that fill its tables and reach
// the grids as the user does.

#include "chapters/frame/answerpair.h"
#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/pagelist.h"
#include "chapters/textprograms.h"
#include "general_fixture.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/messagedialog.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "screenkeys.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace grids {

using namespace Qt::StringLiterals;

class GridScreens;

/// The ledger rule's question when a bound amount is typed over.
inline const QString kRuleQuestion = u"átvételét törli"_s;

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

inline const char* wayName(Way w)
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

inline void PrintTo(Way w, std::ostream* os)
{
    *os << wayName(w);
}

inline bool closes(Way w)
{
    return w == Way::Kilep || w == Way::CloseBox || w == Way::Esc;
}

/// The page stays in front, its totals and computed cells in sight.
inline bool staysOnPage(Way w)
{
    return w == Way::Tab || w == Way::Enter || w == Way::OtherBox;
}

inline const std::vector<Way> kPagedWays = {
    Way::Enter, Way::PageTab, Way::KeszLapoz, Way::Kilep, Way::CloseBox, Way::OtherBox, Way::Esc};
inline const std::vector<Way> kWindowWays = {Way::Enter, Way::Kilep, Way::CloseBox, Way::OtherBox,
                                             Way::Esc};

/// One grid of a screen, the cell typed into and what follows from it.
struct GridCase
{
    const char* name = "";
    /// The client's tables before the screen opens (run on each year folder).
    std::function<void(GridScreens&)> seed = {};
    /// Opens the screen, shown and active.
    std::function<QWidget*()> open = {};
    /// The page brought to the front first (a paged screen).
    int page = 0;
    /// Steps on the open screen before the typing: answers, take-overs.
    std::function<void(GridScreens&, QWidget*)> arrange = {};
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
    /// The ways of leaving the cell the commit-ways test compares (none: a grid only the key
    /// tests drive).
    std::vector<Way> ways = kPagedWays;
    QString exit = u"ki"_s; ///< the screen's "Kilépés" button
    bool wholeGrid = false; ///< the grid's sums are rows of its own
};

class GridScreens : public GeneralTest
{
public:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    using GeneralTest::line;

    /// The next dialog gets `key` (a question of the arranging steps).
    void reply(int key) { dialogs.answer(key); }
    /// From now on a ledger rule's question ("átvételét törli") is answered `answer` (`asked`
    /// is told first) and a way-out question "Kilépés"; any other message is closed
    /// unanswered (a message that only tells has nothing to choose).
    void answerQuestions(QString answer, std::function<void()> asked = {})
    {
        dialogs.onOpen([this, answer, asked](QWidget* d) {
            if (dialogs.pending() > 0)
                return;
            QString text = d->property(kMessageLinesProperty).toStringList().join(u' ');
            if (auto* box = qobject_cast<QMessageBox*>(d))
                text = box->text();
            if (text.contains(kRuleQuestion)) {
                if (asked)
                    asked();
                dialogs.click(answer);
                return;
            }
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text().remove(u'&') == u"Kilépés"_s) {
                    dialogs.click(u"Kilépés"_s);
                    return;
                }
        });
    }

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
};

/// Opens `Screen` as its menu item does, shown and active.
template <class Screen> std::function<QWidget*()> opener()
{
    return [] { return static_cast<QWidget*>(activated(Screen::run())); };
}

/// Every grid case, in the order of the screens.
const std::vector<GridCase>& gridCases();
/// The case named `name` (a failure when there is none).
const GridCase& gridCase(const std::string& name);

} // namespace grids
