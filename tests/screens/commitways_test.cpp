// A value typed into a grid cell is computed, totalled and asked about however the cell is
// left. Each row of the table is one grid with a computed column, a total or a ledger rule,
// and one way of leaving a cell being typed in: Tab (the reference), Enter, a click on another
// page's tab, "Kész / Lapoz", "Kilép", the close box, a click into another box of the page, or
// Esc (which stores the cell, as a box's Esc keeps its text, and then closes the screen as Esc
// does from any control). Every row runs the Tab way first on a year folder of its own,
// then its way on another, from the same tables: the stored rows, the totals and computed
// cells the page shows, the chapter printed on closing, the ledger rules and the questions
// asked must come out the same.

#include "gridcases.h"

#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/pagelist.h"
#include "chapters/textprograms.h"
#include "database/createab.h"
#include "general_fixture.h"
#include "goldentext.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/messagedialog.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "screenkeys.h"
#include "shell/routines.h"

#include <QApplication>
#include <QLineEdit>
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

using namespace grids;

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

QString dialogText(const ShownDialog& d)
{
    return d.lines.join(u' ');
}

class GridCommits : public GridScreens
{
public:
    void SetUp() override
    {
        GridScreens::SetUp();
        m_reference = folder.mkdir(u"00123t"_s);
        createab(ClientYear{m_reference, u"001"_s, 2023, state().pcver, state().pakonyv},
                 {u"1"_s, u"O"_s, u"A"_s});
        m_way = clientFolder;
    }

    /// Answers the rule's question with the case's answer (telling whether the screen was
    /// still open) and a way-out question with "Kilépés".
    void answering(const GridCase& c, Outcome& o, QPointer<QWidget>& screen)
    {
        answerQuestions(c.answer.isEmpty() ? u"Nem"_s : c.answer, [&o, &screen] {
            o.askedWhileOpen = o.askedWhileOpen && screen && screen->isVisible();
        });
    }

    /// One run on the year folder `year`: the case's tables, the screen opened and arranged,
    /// the value typed and the cell left `way`; then the screen closed with its "Kilépés" if
    /// it is still open.
    Outcome run(const GridCase& c, Way way, const QString& year)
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
            // One Esc: the cell is stored, then the screen closes as on Esc anywhere.
            QTest::keyClick(editor, Qt::Key_Escape);
            break;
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

const std::vector<GridCase>& cases()
{
    return gridCases();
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
    const Outcome ref = run(c, Way::Tab, m_reference);
    if (HasFatalFailure())
        return;
    if (!c.answer.isEmpty()) {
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
    const QStringList left = ref.stored + ref.shown;
    for (const QString& e : c.expect)
        EXPECT_TRUE(std::any_of(left.cbegin(), left.cend(),
                                [&](const QString& l) { return l.contains(e); }))
            << "the Tab way left no \"" << e.toStdString() << "\" in\n"
            << lines(left);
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
