// The statement screens driven with keys on a created client.

#include "clients_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "screen_driver.h"
#include "shell/menu.h"
#include "statements/mikrocore.h"
#include "statements/screens.h"
#include "statements/statementlogic.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;
using statements::StatementScreen;

namespace {

// Runs each statement screen on a client and year made for the test, sends key and mouse events to
// its widgets, and checks both the screen's table and what the grid shows. Most tests call open()
// first, then the screen's run(), then type through the driver and compare the dialogs a
// DialogResponder has recorded. The responder has to exist before a step that raises a dialog.
// Screens are held in QPointer because closing leads to their deletion, and a test that opens
// several flushes the deferred deletes between them.
class StatementScreens : public ClientsTest
{
protected:
    /// The open client "001" in 2023 with these statement versions.
    void open(const QString& mmod16, const QString& emod16)
    {
        // The two letters choose the layouts: mmod16 that of the balance sheet (A, B or M), emod16
        // that of the income statement (O, F or M).
        addClient(u"001"_s, u"Teszt Kft"_s, {{u"mmod16"_s, mmod16}, {u"emod16"_s, emod16}});
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = 2023;
        // pkonyv identifies the year's container; tests hand it to containerPath and rowValue to
        // reach the stored tables without a screen.
        st.pkonyv = makeYear(u"001"_s, 2023);
    }

    static TableGridModel& model(StatementScreen* s) { return screendriver::model(s); }
    // The search moves the current row of the screen's work area and leaves it on the row found.
    // An unknown code records a failure and gives -1, and the test goes on.
    static int rowOf(StatementScreen* s, const QString& code)
    {
        return screendriver::rowOf(s, code);
    }
    // A fatal assertion inside the driver ends only that helper, so the calling test continues
    // with its next line.
    static void type(StatementScreen* s, const QString& code, const QString& field,
                     const QString& keys)
    {
        screendriver::type(s, code, field, keys);
    }
    // Reads the stored amount from the screen's own work area, not the text the grid makes of it.
    // The seek moves the area's current row; an unknown code fails the test without stopping it.
    static tbl::Decimal amount(StatementScreen* s, const QString& code,
                               const QString& field = u"targyev"_s)
    {
        tbl::WorkArea& t = s->logic().table();
        EXPECT_TRUE(t.seek(code)) << code.toStdString();
        return t.number(field);
    }
    // The counterpart of amount(): the cell's display text from the grid model, with grouping,
    // empty zeros or asterisks as the user sees them.
    static QString shown(StatementScreen* s, const QString& code,
                         const QString& field = u"targyev"_s)
    {
        const int row = rowOf(s, code);
        return model(s).index(row, model(s).columnOf(field)).data().toString();
    }
    static void click(StatementScreen* s, const QString& button)
    {
        auto* b = s->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Keeps the order of the dialogs and gives an empty string for one without lines. Comparing
    // the result with a one-element list therefore also checks that exactly one dialog came up.
    static QStringList firstLines(const DialogResponder& r)
    {
        QStringList out;
        for (const ShownDialog& d : r.shown())
            out << d.lines.value(0);
        return out;
    }
    // Finds a screen that another screen has opened, for which the test got no pointer. Hidden
    // ones are passed over, because a closed screen can live on until its deferred delete runs.
    template <class Screen> static QPointer<Screen> find()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Screen*>(w); s && s->isVisible())
                return s;
        return nullptr;
    }
};

// While an amount is typed, Left and Right move within it up to its ends and then leave the
// cell: typed in the prior year's cell, "1500", Right, Right and "1200" put 1500 there and,
// past the modification, 1200 into the current year's cell; nothing is appended unseen.
TEST_F(StatementScreens, ArrowsAtTheEndsOfATypedAmountLeaveItsCell)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    s->activateWindow();
    // The keys below go to QApplication::focusWidget(), which is null as long as no window of the
    // application is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    TableGrid* g = s->grid();
    const auto typeOn = [&](const QString& keys) {
        // The first key opens the editor, as typing on a cell does; the rest go into it.
        QTest::keyClick(QApplication::focusWidget(), keys.at(0).toLatin1());
        // The first key must have moved the focus into the new editor. The assertion leaves only
        // the lambda, not the test.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, keys.mid(1));
    };
    g->setFocus();
    g->setCurrentIndex(model(s).index(rowOf(s, u"005"_s), model(s).columnOf(u"elozo"_s)));
    typeOn(u"1500"_s);
    // The cursor stands behind "1500", at the end of the text, so Right has nowhere to go within
    // it and leaves the cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_FALSE(g->editing());
    EXPECT_EQ(g->currentIndex().column(), model(s).columnOf(u"mod"_s));
    // No editor is open now, so this Right is a plain move of the grid from one cell to the next.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(g->currentIndex().column(), model(s).columnOf(u"targyev"_s));
    typeOn(u"1200"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left); // within the text
    EXPECT_TRUE(g->editing());
    // Return comes while the cursor is still before the last 0 of "1200"; the whole text has to be
    // stored, not just the part before the cursor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(amount(s, u"005"_s, u"elozo"_s), tbl::Decimal(1500));
    EXPECT_EQ(amount(s, u"005"_s), tbl::Decimal(1200));

    // Passing over the modification cell must write nothing into it.
    EXPECT_EQ(amount(s, u"005"_s, u"mod"_s), tbl::Decimal(0));

    // From the start of the text Left goes back to the cell before it.
    g->setCurrentIndex(model(s).index(rowOf(s, u"005"_s), model(s).columnOf(u"targyev"_s)));
    typeOn(u"9"_s);
    // Home puts the cursor before the 9, the one place from which Left leaves the cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_FALSE(g->editing());
    EXPECT_EQ(g->currentIndex().column(), model(s).columnOf(u"mod"_s));
    // Typing on the cell replaced its 1200; had the key been appended, the amount would be 12009.
    EXPECT_EQ(amount(s, u"005"_s), tbl::Decimal(9));
    EXPECT_EQ(r.unexpected(), 0);
}

// An amount typed into row 005 has to reach its group 002, section 001 and side total 060 as soon
// as the cell is left, in the table and in the grid alike, with no separate saving.
TEST_F(StatementScreens, TypedAmountsAreStoredAtOnceWithTheirSubtotals)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    EXPECT_EQ(s->grid()->objectName(), u"merlega"_s);
    type(s, u"005"_s, u"targyev"_s, u"1234"_s);
    EXPECT_EQ(amount(s, u"005"_s), tbl::Decimal(1234));
    for (const char* code : {"002", "001", "060"}) {
        EXPECT_EQ(amount(s, QString::fromLatin1(code)), tbl::Decimal(1234)) << code;
        EXPECT_EQ(shown(s, QString::fromLatin1(code)), u"1.234"_s) << code;
    }
    // Goes into the prior year's column, so the group there is -5 while the 1234 in the current
    // year's column plays no part.
    type(s, u"004"_s, u"elozo"_s, u"-5"_s);
    EXPECT_EQ(amount(s, u"002"_s, u"elozo"_s), tbl::Decimal(-5));
    // Row 010 belongs to another group and stays zero, which the balance sheet shows as "0" and
    // not as an empty cell.
    EXPECT_EQ(shown(s, u"010"_s), u"0"_s);
    // Computed rows take no focus.
    const int total = rowOf(s, u"060"_s);
    // Without ItemIsEnabled Qt lets the user neither select nor edit the cell, so a computed total
    // cannot be typed over.
    EXPECT_FALSE(model(s).flags(model(s).index(total, model(s).columnOf(u"targyev"_s))) &
                 Qt::ItemIsEnabled);
    // Checked before the close, because the sheet is out of balance by now (1234 on the asset
    // side, nothing opposite) and leaving it can raise the balance warning.
    EXPECT_TRUE(r.shown().empty());
    s->close();
}

// The look follows the row's level within its version and not its code: 002 is bold in version A
// but not in version M, while both show it dark red.
TEST_F(StatementScreens, RowsLookByTheirLevel)
{
    open(u"A"_s, u"O"_s);
    struct Case
    {
        const char* mmod16;
        const char* code;
        bool darkRed, yellow, bold;
    };
    for (const Case& c :
         {Case{"A", "003", false, false, false}, Case{"A", "062", true, false, false},
          Case{"A", "002", true, false, true}, Case{"A", "001", true, true, true},
          Case{"A", "060", true, true, true}, Case{"M", "052", true, true, true},
          Case{"M", "002", true, false, false}}) {
        {
            // Changes the letter of the existing client in a session of its own. The block ends
            // that session before the screen opens and reads the register.
            tbl::DataSession other;
            auto& ceg = other.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
            ceg.setOrder(u"vkod"_s);
            ASSERT_TRUE(ceg.seek(u"001"_s));
            ceg.replace(u"mmod16"_s, QString::fromLatin1(c.mmod16));
        }
        QPointer<kmerleg> s = kmerleg::run();
        ASSERT_TRUE(s);
        const QModelIndex at =
            model(s).index(rowOf(s, QString::fromLatin1(c.code)), model(s).columnOf(u"targyev"_s));
        EXPECT_EQ(at.data(Qt::ForegroundRole).value<QColor>(),
                  c.darkRed ? QColor(128, 0, 0) : QColor(Qt::black))
            << c.mmod16 << c.code;
        EXPECT_EQ(at.data(Qt::BackgroundRole).value<QColor>(),
                  c.yellow ? QColor(255, 255, 128) : QColor(Qt::white))
            << c.mmod16 << c.code;
        EXPECT_EQ(at.data(Qt::FontRole).value<QFont>().bold(), c.bold) << c.mmod16 << c.code;
        s->close();
        // close() only schedules the deletion, and a deferred delete does not run until it is
        // flushed here; the next case then starts without the old screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each way out is tried twice on the same screen: first the warning is answered so that the screen
// stays, then so that it closes.
TEST_F(StatementScreens, UnbalancedSheetWarnsOnEveryWayOut)
{
    open(u"B"_s, u"O"_s);
    // The lock count before a screen opens; it must be back at this value after each close, or the
    // menu would stay locked.
    const int locks = state().menuLocks;
    DialogResponder r;
    const struct
    {
        const char* what;
        std::function<void(kmerleg*)> leave;
    } ways[] = {
        {"Kilépés", [](kmerleg* s) { click(s, u"Kilep1"_s); }},
        {"Esc",
         [](kmerleg* s) {
             s->grid()->setFocus();
             QTest::keyClick(s->grid(), Qt::Key_Escape);
         }},
        {"the close box", [](kmerleg* s) { s->close(); }},
    };
    bool typed = false;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        QPointer<kmerleg> s = kmerleg::run();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->grid()->objectName(), u"merlegb"_s);
        // The amount is typed in the first round only. It is stored at once and survives the
        // close, so the later rounds open a sheet that is already unbalanced.
        if (!typed)
            type(s, u"003"_s, u"targyev"_s, u"10"_s);
        typed = true;

        r.clearShown();
        // The answer has to be set before leaving, since the warning comes up while the way out is
        // still being handled.
        r.click(u"Javítás"_s);
        way.leave(s);
        QCoreApplication::processEvents();
        EXPECT_EQ(firstLines(r), QStringList{statements::kUnbalanced});
        ASSERT_TRUE(s && s->isVisible()) << "Javítás keeps the screen open";
        EXPECT_TRUE(state().menutilt);

        // "Kilépés" in the warning closes; the amounts stay.
        r.clearShown();
        r.click(u"Kilépés"_s);
        way.leave(s);
        QCoreApplication::processEvents();
        EXPECT_EQ(firstLines(r), QStringList{statements::kUnbalanced});
        EXPECT_TRUE(!s || !s->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The QPointer turns null only when the screen has really been destroyed, which the flush
        // above brings about; being hidden would not be enough.
        EXPECT_FALSE(s);
        EXPECT_EQ(state().menuLocks, locks);
    }
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    // A newly opened screen still finds the 10 in the asset total, so leaving past the warning
    // discarded nothing.
    EXPECT_EQ(amount(s, u"060"_s), tbl::Decimal(10));
    EXPECT_EQ(r.unexpected(), 0);
    // The sheet is still unbalanced, so this last close needs an answer to the warning as well.
    r.click(u"Kilépés"_s);
    click(s, u"Kilep1"_s);
}

TEST_F(StatementScreens, OverflowIsShownAsAsterisksAndKeepsTheScreenOpen)
{
    open(u"A"_s, u"F"_s);
    DialogResponder r;
    QPointer<keredmk> s = keredmk::run();
    ASSERT_TRUE(s);
    EXPECT_EQ(shown(s, u"03"_s), u""_s) << "zero shows as an empty cell";
    // Nine digits are the most a cell can show. The subtotal 03 is then 999999999 too, which still
    // fits, so no message comes.
    type(s, u"01"_s, u"targyev"_s, u"999999999"_s);
    EXPECT_TRUE(r.shown().empty());
    // Brings 03 to 999999999 + 1 = 1000000000, ten digits: the message appears and the cell turns
    // to asterisks, while the typed 1 itself is kept.
    type(s, u"02"_s, u"targyev"_s, u"1"_s);
    EXPECT_EQ(firstLines(r), QStringList{statements::kOverflowLine1});
    EXPECT_EQ(shown(s, u"03"_s), u"*********"_s);
    EXPECT_EQ(amount(s, u"02"_s), tbl::Decimal(1));

    r.clearShown();
    s->grid()->setFocus();
    QTest::keyClick(s->grid(), Qt::Key_Escape);
    click(s, u"Kilep2"_s);
    click(s, u"Kilep1"_s);
    // Escape and both exit buttons are each refused with a message of their own, hence three equal
    // lines.
    EXPECT_EQ(firstLines(r), QStringList(3, statements::kTooLargeLine1));
    ASSERT_TRUE(s && s->isVisible());

    r.clearShown();
    // With 0 in 02 the subtotal falls back to 999999999, which fits again, so the screen may close
    // without a message.
    type(s, u"02"_s, u"targyev"_s, u"0"_s);
    EXPECT_TRUE(r.shown().empty());
    click(s, u"Kilep2"_s);
    EXPECT_TRUE(!s || !s->isVisible());
}

// Kilep1 on the income statement closes it and opens the balance sheet of the client's version,
// here the one for letter M.
TEST_F(StatementScreens, NextScreenChainsFromIncomeStatementToBalanceSheet)
{
    open(u"M"_s, u"O"_s);
    DialogResponder r;
    QPointer<keredmk> s = keredmk::run();
    ASSERT_TRUE(s);
    type(s, u"01"_s, u"elozo"_s, u"100"_s);
    EXPECT_EQ(amount(s, u"47"_s, u"elozo"_s), tbl::Decimal(100));
    click(s, u"Kilep1"_s);
    EXPECT_TRUE(!s || !s->isVisible());
    // The click returns no pointer to the new screen, so it is looked up among the visible
    // top-level windows.
    QPointer<kmerleg> next = find<kmerleg>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->grid()->objectName(), u"merlegm"_s);
    EXPECT_TRUE(next->findChild<QWidget*>(u"lp"_s));
    EXPECT_TRUE(state().menutilt) << "the chain keeps the menu locked";
    EXPECT_TRUE(r.shown().empty());
    next->close();
}

TEST_F(StatementScreens, EveryScreenFitsAScreen1280PixelsWideWithItsColumnsWhole)
{
    // An office screen of 1280 x 1024 shows every statement screen whole, its exit buttons
    // included, at the size it opens with.
    struct Case
    {
        const char *mmod16, *emod16, *which;
    };
    for (const Case& c :
         {Case{"A", "O", "income"}, Case{"B", "F", "income"}, Case{"A", "M", "income"},
          Case{"A", "O", "balance"}, Case{"M", "O", "balance"}, Case{"A", "O", "cash"}}) {
        const QString which = QString::fromLatin1(c.which);
        {
            tbl::DataSession other;
            auto& ceg = other.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
            ceg.setOrder(u"vkod"_s);
            // The first case finds no client yet and makes it through open(); the later cases only
            // change the letters of that same client.
            if (ceg.seek(u"001"_s)) {
                ceg.replace(u"mmod16"_s, QString::fromLatin1(c.mmod16));
                ceg.replace(u"emod16"_s, QString::fromLatin1(c.emod16));
            } else {
                open(QString::fromLatin1(c.mmod16), QString::fromLatin1(c.emod16));
            }
        }
        // A pointer to the common base class lets the three kinds of screen share the checks
        // below.
        QPointer<StatementScreen> s;
        if (which == u"income"_s)
            s = keredmk::run();
        else if (which == u"balance"_s)
            s = kmerleg::run();
        else
            s = kcash::run();
        ASSERT_TRUE(s) << c.mmod16 << c.emod16 << c.which;
        // The size hint is the narrowest the layout allows, the frame geometry the real window
        // with its border; both have to fit.
        EXPECT_LE(s->minimumSizeHint().width(), 1280) << c.mmod16 << c.emod16 << c.which;
        EXPECT_LE(s->frameGeometry().width(), 1280) << c.mmod16 << c.emod16 << c.which;
        // The grid scrolls vertically only: every column, the current year's included, is
        // shown whole.
        EXPECT_GE(s->grid()->viewport()->width(), s->grid()->horizontalHeader()->length())
            << c.mmod16 << c.emod16 << c.which;
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Follows the answers from the widgets to the stored fields: a tick reveals its detail field, a
// refused number cannot be left, and closing the screen leaves the answers in obradat.
TEST_F(StatementScreens, MicroQuestionsStoreTheirAnswersAndRefuseTheStatutoryLimit)
{
    open(u"M"_s, u"M"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    auto* lp = s->findChild<QTabWidget*>(u"lp"_s);
    ASSERT_TRUE(lp);
    EXPECT_EQ(lp->tabText(1), u"K É R D É S E K"_s);
    // The questions stand on the second page, and its widgets can be clicked only once that page
    // is in front.
    lp->setCurrentIndex(1);
    auto* hatari = s->findChild<QCheckBox*>(u"hatari"_s);
    auto* hatarszam = s->findChild<InputBox*>(u"hatarszam"_s);
    ASSERT_TRUE(hatari && hatarszam);
    EXPECT_TRUE(hatarszam->isHidden());
    fprintf(stderr, "DBG %d %d %d %d vis %d win %d %d\n", hatari->x(), hatari->y(), hatari->width(),
            hatari->height(), hatari->isVisible(), s->width(), s->height());
    QTest::mouseClick(hatari, Qt::LeftButton);
    EXPECT_FALSE(hatarszam->isHidden());
    EXPECT_FALSE(s->findChild<QCheckBox*>(u"hatarn"_s)->isChecked());

    // setText puts the number in without key events, and checkLeave() then runs the test made on
    // leaving the box. 200 is refused with one message, 100 is accepted.
    hatarszam->setText(u"200"_s);
    EXPECT_FALSE(hatarszam->checkLeave()) << "200 is the statutory limit of 2023";
    EXPECT_EQ(firstLines(r), QStringList{statements::limitRefusal(2023)});
    hatarszam->setText(u"100"_s);
    EXPECT_TRUE(hatarszam->checkLeave());

    auto* kapcsolti = s->findChild<QCheckBox*>(u"kapcsolti"_s);
    QTest::mouseClick(kapcsolti, Qt::LeftButton);
    EXPECT_FALSE(s->findChild<QWidget*>(u"kapcsedit"_s)->isHidden());

    r.clearShown();
    click(s, u"Kilep1"_s);
    EXPECT_TRUE(r.shown().empty()) << "an empty sheet balances";
    EXPECT_TRUE(!s || !s->isVisible());
    // Destroys the screen first, so that the values below are read from the container after the
    // screen has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString f = state().pkonyv;
    // The number is stored twice, as the amount 100 in mashat and as the text "100" in a9901.
    EXPECT_EQ(rowValue(f, u"obradat"_s, u"mashat"_s).toDecimal(), tbl::Decimal(100));
    EXPECT_EQ(rowValue(f, u"obradat"_s, u"a9901"_s).toString(), u"100"_s);
    EXPECT_EQ(rowValue(f, u"obradat"_s, u"a9903"_s).toString(), u"Voltak."_s);
    EXPECT_EQ(rowValue(f, u"obradat"_s, u"a9905"_s).toString(), u"Nem."_s);
}

TEST_F(StatementScreens, TabOnTheCashFlowPassesTheTakeOverButtonAndThePrintDateBy)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kcash> s = kcash::run();
    ASSERT_TRUE(s);
    s->activateWindow();
    // Waits until the window is active; before that there is no focus widget to send Tab to.
    QTRY_COMPARE(QApplication::activeWindow(), s.data());
    // From the exit button round to the grid, forwards and backwards (in the grid Tab
    // moves between its cells).
    auto* exit = s->findChild<QPushButton*>(u"Kilep2"_s);
    ASSERT_NE(exit, nullptr);
    QStringList reached;
    for (const Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        exit->setFocus(Qt::TabFocusReason);
        // The bound of 30 ends the walk if Tab goes round without meeting the grid; the assertion
        // after the loop then lists the widgets it passed.
        for (int i = 0; i < 30; ++i) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr);
            if (at == s->grid())
                break;
            reached << at->objectName();
            QTest::keyClick(at, Qt::Key_Tab, direction);
        }
        ASSERT_EQ(QApplication::focusWidget(), s->grid()) << reached.join(u' ').toStdString();
    }
    EXPECT_FALSE(reached.contains(u"ATNYOM"_s)) << reached.join(u' ').toStdString();
    EXPECT_FALSE(reached.contains(u"nydat"_s)) << reached.join(u' ').toStdString();
    // The exit button, where each walk starts, is recorded once per direction. More than two names
    // therefore prove that Tab stopped at other widgets too.
    EXPECT_GT(reached.size(), 2) << reached.join(u' ').toStdString();
    // The mouse still reaches the button.
    EXPECT_NE(s->findChild<QPushButton*>(u"ATNYOM"_s)->focusPolicy() & Qt::ClickFocus, 0);
    EXPECT_TRUE(r.shown().empty());
    s->close();
}

TEST_F(StatementScreens, CashFlowSignsAndZero)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kcash> s = kcash::run();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Cash flow"_s);
    EXPECT_EQ(shown(s, u"01"_s), u"0"_s);
    // Row 16 is deducted: a typed 10 makes 01, 33 and 35 all -10, although the row itself holds a
    // positive amount.
    type(s, u"16"_s, u"targyev"_s, u"10"_s);
    for (const char* code : {"01", "33", "35"})
        EXPECT_EQ(amount(s, QString::fromLatin1(code)), tbl::Decimal(-10)) << code;
    EXPECT_EQ(shown(s, u"35"_s), u"-10"_s);
    click(s, u"Kilep2"_s);
    EXPECT_TRUE(!s || !s->isVisible());
    EXPECT_TRUE(r.shown().empty());
}

TEST_F(StatementScreens, TablesHeldElsewhereRefuseTheScreenAndUnlockTheMenu)
{
    open(u"A"_s, u"O"_s);
    const int locks = state().menuLocks;
    // Holds the year's container exclusively until the test ends, so the screen cannot open its
    // tables.
    auto other = tbl::Database::open(containerPath(state().pkonyv), tbl::OpenMode::Exclusive);
    DialogResponder r;
    EXPECT_EQ(kcash::run(), nullptr);
    EXPECT_EQ(firstLines(r), QStringList{u"Az állományok megnyitása sikertelen."_s});
    // The refusal has to give back any menu lock taken on the way; no screen exists that could
    // release it later.
    EXPECT_EQ(state().menuLocks, locks);
}

// Needs no client: registration alone has to make the three names known to the menu.
TEST_F(StatementScreens, MenuItemsAreEnabledByRegistration)
{
    registerStatementScreens();
    for (const char* name : {"kmerleg", "keredmk", "kcash"})
        EXPECT_TRUE(menu::screen(QString::fromLatin1(name))) << name;
}

} // namespace
