// Where the next key lands on real screens. A box typed full hands the focus on by itself, and
// the Tab or Enter the user presses right after it (meant for the box just left) does not move
// it a second time; a box whose leaving shows more fields lets the typing go on where the user
// was heading; an answer moves on to the fields it opens.

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl5.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/general/k01alt1.h"
#include "chapters/general/k02alt3.h"
#include "chapters/income/k08ered1.h"
#include "clients/open/cegvalt.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "screens_fixture.h"
#include "shell/openscreen.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString nameOf(const QWidget* w)
{
    return w ? w->objectName() : u"(none)"_s;
}

class Focus : public ScreensTest
{
public:
    /// The selection form as start-up opens it, on the registered client "001".
    QWidget* selection()
    {
        window->show();
        return screens::shown(cegvalt::openForm(window.get()));
    }
};

// --- typed full, then the user's own Tab or Enter ---

struct TypedFull
{
    const char* name;
    std::function<QWidget*(Focus&)> open; ///< the screen, shown and active
    QString box, full;                    ///< the box typed full, and what fills it
    QString next;                         ///< where the focus goes by itself
    Qt::Key key;                          ///< what the user presses right after
    /// What the user types next, and where it must be found; empty for a button.
    QString typed, expected;
};

void PrintTo(const TypedFull& c, std::ostream* os)
{
    *os << c.name;
}

class TypedFullThenTab : public Focus, public ::testing::WithParamInterface<TypedFull>
{
};

TEST_P(TypedFullThenTab, TheNextKeysLandInTheFieldTheFocusMovedTo)
{
    const TypedFull& c = GetParam();
    DialogResponder r;
    QPointer<QWidget> s = c.open(*this);
    ASSERT_TRUE(s);
    auto* box = s->findChild<InputBox*>(c.box);
    ASSERT_TRUE(box);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, c.full);
    QWidget* moved = QApplication::focusWidget();
    ASSERT_EQ(nameOf(moved), c.next) << "typed full, the box moves on by itself";

    QTest::keyClick(moved, c.key);
    EXPECT_EQ(QApplication::focusWidget(), moved)
        << nameOf(QApplication::focusWidget()).toStdString();
    if (auto* field = qobject_cast<InputBox*>(moved)) {
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->value(), c.expected);
    }
    // Swallowed once only: the next Tab goes on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), moved);
    EXPECT_EQ(r.unexpected(), 0);
    delete s.data();
}

QWidget* clientForm(Focus&)
{
    return screens::clientForm();
}

QWidget* coverPage7(Focus&)
{
    return screens::coverSheet(7);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TypedFullThenTab,
    ::testing::Values(
        // The year typed next is the year opened, not 2023 offered for creation.
        TypedFull{"SelectionCode", [](Focus& f) { return f.selection(); }, u"vckod"_s, u"001"_s,
                  u"vev"_s, Qt::Key_Tab, u"2024"_s, u"2024"_s},
        TypedFull{"SelectionCodeEnter", [](Focus& f) { return f.selection(); }, u"vckod"_s,
                  u"001"_s, u"vev"_s, Qt::Key_Return, u"2022"_s, u"2022"_s},
        TypedFull{"ClientPostcode", clientForm, u"irszam"_s, u"1111"_s, u"varos"_s, Qt::Key_Tab,
                  u"Szeged"_s, u"Szeged"_s},
        TypedFull{"ClientTaxNumber", clientForm, u"adoszam"_s, u"12345676112"_s, u"ksh"_s,
                  Qt::Key_Return, u"1234"_s, u"1234    -    -   -  "_s},
        // The last box of the page hands on to the paging button: Enter does not turn the
        // page, Tab does not pass it.
        TypedFull{"CoverRegistration",
                  coverPage7,
                  u"a37216"_s,
                  u"123456"_s,
                  u"Command2"_s,
                  Qt::Key_Return,
                  {},
                  {}},
        TypedFull{"CoverRegistrationTab",
                  coverPage7,
                  u"a37216"_s,
                  u"123456"_s,
                  u"Command2"_s,
                  Qt::Key_Tab,
                  {},
                  {}}),
    [](const ::testing::TestParamInfo<TypedFull>& info) { return std::string(info.param.name); });

// The cover sheet's page stays in front when Enter follows the number typed full.
TEST_F(Focus, EnterAfterTheCoverRegistrationNumberDoesNotTurnThePage)
{
    DialogResponder r;
    auto* s = static_cast<k00obr*>(screens::coverSheet(7));
    ASSERT_TRUE(s);
    auto* box = s->findChild<InputBox*>(u"a37216"_s);
    ASSERT_TRUE(box);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, u"123456"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(s->aktlap(), 7);
    EXPECT_EQ(box->value(), u"123456"_s);
    delete s;
}

// --- a box whose leaving shows more fields ---

// The client's bookkeeping code shows the program kind, the drive and the take-over button
// when it is left: the typing goes on in the field that came next when the user began, the
// name, not in the program-kind box that appeared under it.
TEST_F(Focus, TheClientFormKeepsTheUsersOrderWhenTheBookkeepingFieldsAppear)
{
    struct Way
    {
        const char* name;
        QString typed; ///< into the bookkeeping code
        bool tab;      ///< left with Tab (else typed full)
    };
    for (const Way& way : {Way{"typed full", u"012"_s, false}, Way{"Tab", u"12"_s, true}}) {
        SCOPED_TRACE(way.name);
        DialogResponder r;
        QPointer<QWidget> s = screens::clientForm();
        ASSERT_TRUE(s);
        auto* name = s->findChild<InputBox*>(u"vnev"_s);
        auto* atkod = s->findChild<InputBox*>(u"atkod"_s);
        auto* kind = s->findChild<DigitBox*>(u"ktip"_s);
        ASSERT_TRUE(name && atkod && kind);
        ASSERT_TRUE(name->hasFocus());
        ASSERT_FALSE(kind->isVisible()) << "no bookkeeping code yet";

        // Back from the name to the bookkeeping code, as the user goes.
        QTest::keyClick(name, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), atkod);
        QTest::keyClicks(atkod, way.typed);
        if (way.tab)
            QTest::keyClick(atkod, Qt::Key_Tab);
        EXPECT_TRUE(kind->isVisible());
        EXPECT_EQ(nameOf(QApplication::focusWidget()), u"vnev"_s);

        QTest::keyClicks(QApplication::focusWidget(), u"Tolgyfa Epito Kft"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(name->text(), u"Tolgyfa Epito Kft"_s);
        EXPECT_TRUE(r.shown().empty()) << r.shown().front().lines.join(u' ').toStdString();
        // The fields that appeared are in the order for the next round.
        atkod->setFocus(Qt::TabFocusReason);
        QTest::keyClick(atkod, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), kind);
        delete s.data();
    }
}

// --- an answer that opens its fields ---

struct Answer
{
    const char* name;
    std::function<QWidget*()> open; ///< the screen with the page in front
    QString box, digit;             ///< the answer box and the answer typed
    QString opened;                 ///< the first field the answer opens
    QString typed, expected;        ///< typed next, and what that field then holds
};

void PrintTo(const Answer& a, std::ostream* os)
{
    *os << a.name;
}

/// The current-year amount of balance-sheet line `kod` of the open year.
void balanceLine(const QString& kod, int amount)
{
    tbl::DataSession s;
    auto db = tbl::Database::open(containerPath(state().pkonyv), tbl::OpenMode::Shared);
    s.use(db, u"merlega"_s, u"merlega"_s, tbl::OpenMode::Exclusive).scan([&](tbl::WorkArea& r) {
        if (r.text(u"kod"_s).trimmed() == kod)
            r.replace(u"targyev"_s, amount);
        return true;
    });
}

/// Screen `Screen` with `page` in front; the balance-sheet `lines` first set where the page
/// needs them.
template <class Screen>
std::function<QWidget*()> chapterPage(int page, std::vector<std::pair<QString, int>> lines = {})
{
    return [page, lines] {
        for (const auto& [kod, amount] : lines)
            balanceLine(kod, amount);
        Screen* s = shell::openScreen<Screen>();
        if (s)
            s->setAktlap(page);
        return screens::shown(s);
    };
}

class AnswerThenTab : public Focus, public ::testing::WithParamInterface<Answer>
{
};

// The answer typed fills its box, which moves on by itself to the first field the answer
// opened; the user's Tab right after it stays there, and what is typed next is that field's.
TEST_P(AnswerThenTab, TheFieldTheAnswerOpenedTakesTheNextKeys)
{
    const Answer& c = GetParam();
    DialogResponder r;
    QPointer<QWidget> s = c.open();
    ASSERT_TRUE(s);
    auto* box = s->findChild<DigitBox*>(c.box);
    ASSERT_TRUE(box && box->isVisible());
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, c.digit);
    EXPECT_EQ(nameOf(QApplication::focusWidget()), c.opened);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(nameOf(QApplication::focusWidget()), c.opened);
    auto* field = qobject_cast<InputBox*>(QApplication::focusWidget());
    ASSERT_TRUE(field);
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(field->text().trimmed(), c.expected);
    EXPECT_EQ(r.unexpected(), 0);
    delete s.data();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnswerThenTab,
    ::testing::Values(
        // The dividend of proposal 3, in the option's own sentence.
        Answer{"GeneralProposalDividend", chapterPage<general::k02alt3>(9), u"erfelhtip"_s, u"3"_s,
               u"erfn1"_s, u"5000"_s, u"5.000"_s},
        // The total of the long-term liabilities, shown with the second answer.
        Answer{"LiabilitiesOverFiveYears", chapterPage<balance::k06merl3>(4, {{u"71"_s, 500}}),
               u"futido"_s, u"2"_s, u"futossz"_s, u"123"_s, u"123"_s},
        Answer{"RevenueAccountsFrom", chapterPage<income::k08ered1>(3), u"tev"_s, u"2"_s, u"tfel"_s,
               u"9"_s, u"9"_s},
        Answer{"OffBalanceDeals", chapterPage<balance::k07merl5>(1), u"merlegki"_s, u"2"_s,
               u"elszv"_s, u"2"_s, u"2"_s}),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

// "3", Tab, "5000" on the proposal page: the dividend is stored with its proposal, the text
// chapter 13 prints.
TEST_F(Focus, TheDividendTypedAfterTheProposalAnswerIsStoredInItsProposal)
{
    DialogResponder r;
    QPointer<QWidget> s = chapterPage<general::k02alt3>(9)();
    ASSERT_TRUE(s);
    auto* answer = s->findChild<DigitBox*>(u"erfelhtip"_s);
    ASSERT_TRUE(answer);
    answer->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(answer, u"3"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), u"5000"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* proposal = s->findChild<QPlainTextEdit*>(u"erfelh"_s);
    ASSERT_TRUE(proposal);
    EXPECT_TRUE(proposal->toPlainText().startsWith(
        u"A tárgyévi adózott eredményből 5000 ezer Ft osztalékként"_s))
        << proposal->toPlainText().toStdString();
    EXPECT_EQ(r.unexpected(), 0);
    delete s.data();
}

// --- a click while a page or a form grows ---

/// A press and its release on `w` (at `where`, its centre by default) through its window, as
/// the window system delivers them, with the program's turn between them (where the layout
/// may change).
void pressAndRelease(QWidget* w, std::optional<QPoint> where = {})
{
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, where.value_or(w->rect().center()));
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, at);
    QTest::qWait(50);
    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, at);
    QTest::qWait(50);
}

// A page scrolls to the control the keyboard puts the focus on, not to one the user clicks:
// an option near the foot of the page area, chosen with the mouse, is chosen, and the page
// stays where it was under the pointer.
TEST_F(Focus, AClickNearTheFootOfAPageLandsWhereItWasAimed)
{
    DialogResponder r;
    QPointer<QWidget> s = chapterPage<general::k02alt3>(9)();
    ASSERT_TRUE(s);
    s->resize(s->width(), 240); // the page scrolls
    QTest::qWait(50);
    auto* question = s->findChild<chapters::Question*>(u"erfelhtip_kerdes"_s);
    ASSERT_TRUE(question);
    QRadioButton* option = question->option(5);
    QScrollArea* area = nullptr;
    for (QWidget* at = option->parentWidget(); at && !area; at = at->parentWidget())
        area = qobject_cast<QScrollArea*>(at);
    ASSERT_TRUE(area);
    // The option's caption half in view at the area's foot, where the user clicks it (a page
    // that follows the focus into view would scroll it up under the pointer).
    const int top = option->mapTo(area->widget(), QPoint(0, 0)).y();
    area->verticalScrollBar()->setValue(top + 12 - area->viewport()->height());
    const int scrolled = area->verticalScrollBar()->value();
    ASSERT_EQ(option->mapTo(area->viewport(), QPoint(0, 12)).y(), area->viewport()->height());

    pressAndRelease(option, QPoint(8, 6));
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(question->value(), 5);
    EXPECT_EQ(r.unexpected(), 0);
    delete s.data();
}

// The client form grows when the bookkeeping code is left (its program kind and drive appear):
// a click on "Mentés" that left the box still lands on "Mentés", and the client is saved with
// the code.
TEST_F(Focus, AClickThatLeavesABoxWhoseLeavingGrowsTheFormLandsWhereItWasAimed)
{
    DialogResponder r;
    QPointer<QWidget> s = screens::clientForm();
    ASSERT_TRUE(s);
    auto* atkod = s->findChild<InputBox*>(u"atkod"_s);
    auto* kind = s->findChild<DigitBox*>(u"ktip"_s);
    QPushButton* save = nullptr;
    for (QPushButton* b : s->findChildren<QPushButton*>())
        if (b->text() == u"Mentés"_s)
            save = b;
    ASSERT_TRUE(atkod && kind && save);
    ASSERT_FALSE(kind->isVisible());
    atkod->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(atkod, u"12"_s);

    pressAndRelease(save);
    EXPECT_TRUE(s.isNull() || !s->isVisible()) << "saved and closed";
    EXPECT_EQ(cegField(u"001"_s, u"atkod"_s).toString(), u"12"_s);
    EXPECT_EQ(r.unexpected(), 0);
    delete s.data();
}

// --- list grids ---

/// Types `text` key by key where the focus is, as the keyboard delivers it.
void typeWhereTheFocusIs(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

/// Row `row` of the grid's table as the grid stored it, `fields` in their text.
QStringList storedRow(TableGrid* g, int row, const QStringList& fields)
{
    tbl::WorkArea& a = g->gridModel()->area();
    g->gridModel()->goToRow(row);
    QStringList out;
    for (const QString& f : fields)
        out << a.value(f).toString().trimmed();
    return out;
}

// A name typed into a schedule's first cell and Enter: the opening amount of the same row takes
// the next keys, and the row is stored with both.
TEST_F(Focus, EnterAfterANameTypedInAScheduleGoesOnToTheOpeningAmount)
{
    DialogResponder r;
    QPointer<QWidget> s = chapterPage<balance::k04merl1>(1)();
    ASSERT_TRUE(s);
    auto* list = s->findChild<chapters::PageList*>(u"grid_I"_s);
    ASSERT_TRUE(list && list->isVisible());
    TableGrid* g = list->grid();
    g->setFocus(Qt::TabFocusReason);
    g->setCurrentIndex(g->model()->index(0, 0));
    typeWhereTheFocusIs(u"Licenc"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), g) << nameOf(QApplication::focusWidget()).toStdString();
    EXPECT_EQ(g->currentIndex(), g->model()->index(0, 1));
    typeWhereTheFocusIs(u"300"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g->currentIndex(), g->model()->index(0, 2));
    EXPECT_EQ(storedRow(g, 0, {u"eszkoz"_s, u"bnyit"_s}), (QStringList{u"Licenc"_s, u"300"_s}));
    EXPECT_EQ(r.unexpected(), 0);
    delete s.data();
}

// Paged on to the members, the user clicks into the grid's first cell: the name typed next is
// the member's, not the answer boxes'.
TEST_F(Focus, TheFirstClickIntoTheMembersAfterPagingTakesTheTyping)
{
    DialogResponder r;
    {
        tbl::DataSession ds;
        auto db = tbl::Database::open(containerPath(state().pkonyv), tbl::OpenMode::Shared);
        tbl::WorkArea& a = ds.use(db, u"bemutat"_s, u"bemutat"_s, tbl::OpenMode::Exclusive);
        a.goTop();
        if (a.eof())
            a.appendBlank();
        a.replace({{u"tag"_s, 2}, {u"aranykell"_s, 1}, {u"kepvis"_s, 1}});
    }
    auto* s = static_cast<lapform*>(chapterPage<general::k01alt1>(3)());
    ASSERT_TRUE(s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 4);
    auto* list = s->findChild<chapters::PageList*>(u"tagok"_s);
    if (!list)
        for (chapters::PageList* l : s->findChildren<chapters::PageList*>())
            if (l->area().alias() == u"tagok"_s)
                list = l;
    ASSERT_TRUE(list && list->isVisible());
    TableGrid* g = list->grid();
    const QRect cell = g->visualRect(g->model()->index(0, 0));
    pressAndRelease(g->viewport(), cell.center());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == g || g->isAncestorOf(focus)) << nameOf(focus).toStdString();
    typeWhereTheFocusIs(u"Kovacs Anna"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(storedRow(g, 0, {u"nev"_s}), QStringList{u"Kovacs Anna"_s});
    EXPECT_EQ(r.unexpected(), 0);
    delete s;
}

} // namespace
