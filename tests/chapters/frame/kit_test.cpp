/*
 * Puts single chapter widgets on a plain form, drives them with real key presses and mouse clicks,
 * and checks both what they show and what reaches the table. A fixture makes a fresh database in a
 * temporary folder for each test. A test then creates its widget as a child of the form and, where
 * the widget edits a field, binds it to the one-record table through RecordFields. List tests give
 * the widget a work area of the same session instead, so the test and the list see the same rows.
 * The tab caption test needs no database: it works on a form that is not even shown.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/lapform.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/frame/standardtext.h"
#include "chapters/frame/tabcaptions.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/database.h"
#include "platform/table/schema.h"
#include "platform/table/workarea.h"
#include "tempfolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A small database of its own: a one-record table, a list and the standard sentences.
class KitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = tbl::Database::create(folder.path() + u"/kit.sqlite"_s);
        // A blank record of this table starts with valasz at 2, which the question test finds as
        // the chosen option before anything is clicked.
        db->createTable(tbl::TableDef("rec", tbl::TableKind::OneRecord)
                            .number("valasz", 1, 0, 2)
                            .memo("szoveg")
                            .text("nev", 20));
        db->createTable(tbl::TableDef("dijak").text("nev", 60).number("dij", 10));
        db->createTable(tbl::TableDef("mszov", tbl::TableKind::Rows)
                            .text("standkod", 4)
                            .memo("avalt")
                            .memo("bvalt")
                            .tag("standkod", "standkod"));
        // The work area stays open in the session for the whole test, so the pointer can be handed
        // to RecordFields in each test body.
        rec = &s.use(db, u"rec"_s);
        rec->appendBlank();
        // The one row has avalt filled and bvalt left blank. The memo test takes its sentence from
        // here.
        s.use(db, u"mszov"_s).append({{u"standkod"_s, u"0014"_s}, {u"avalt"_s, u"Alap."_s}});
        form.resize(600, 500);
        layout = new QVBoxLayout(&form);
    }

    // Members are destroyed in reverse order: the form with its child widgets first, then the
    // session with its work areas, then the database handle, and last the folder that holds the
    // file. A new member that uses the database belongs below the session.
    TempFolder folder;
    std::shared_ptr<tbl::Database> db;
    tbl::DataSession s;
    tbl::WorkArea* rec = nullptr;
    QWidget form;
    QVBoxLayout* layout = nullptr;
};

// The digit box and the radio buttons are two ways to give one answer, so each step checks that
// both agree with the stored field.
TEST_F(KitTest, QuestionStoresItsAnswerAndRefusesWhatItDoesNotList)
{
    auto* q =
        new chapters::Question(u"valasz"_s, u"Kérdés?"_s, {u"1.  Igen"_s, u"2.  Nem"_s}, &form);
    auto* other = new InputBox(&form);
    layout->addWidget(q);
    layout->addWidget(other);
    chapters::RecordFields fields(*rec);
    fields.bind(q);
    QList<int> seen;
    // The field is read inside the handler, so the test fails if the signal comes before the value
    // is in the record.
    QObject::connect(q, &chapters::Question::answered, [&](int n, bool) {
        seen << fields.number(u"valasz"_s); // the binder stored it first
        (void)n;
    });
    form.show();
    EXPECT_EQ(q->box()->digit(), 2);
    EXPECT_TRUE(q->option(2)->isChecked());

    q->option(1)->click();
    EXPECT_EQ(q->box()->digit(), 1);
    // One entry means that the box, changed by the click on its option, did not announce the same
    // answer a second time.
    EXPECT_EQ(seen, QList<int>{1});

    DialogResponder r;
    // The reply is queued before the keys are sent, because the message opens while keyClicks() is
    // still running.
    r.answer(Qt::Key_Return);
    q->box()->setFocus();
    // The box already holds 1, so the typed 3 has to replace it.
    q->box()->selectAll();
    QTest::keyClicks(q->box(), u"3"_s); // typed full: the box is left at once
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].caption, u"Hibás adat!"_s);
    EXPECT_EQ(r.shown()[0].lines.join(u' '), u"Válasszon a megadott pontok közül ( 1,2 ) !"_s);
    // The refused 3 never reached the record: the answer from the click is still there.
    EXPECT_EQ(fields.number(u"valasz"_s), 1);

    // A disabled option also leaves the digits the box accepts, so typing cannot choose what
    // clicking cannot: {1,2} becomes {1}.
    q->setOptionEnabled(2, false);
    EXPECT_FALSE(q->option(2)->isEnabled());
    EXPECT_EQ(q->box()->allowed(), QList<int>{1});
    q->markOption(1);
    EXPECT_TRUE(q->option(1)->font().bold());
    EXPECT_FALSE(q->option(2)->font().bold());
}

// Return and Up edit the text in the middle of the memo but leave the field when the cursor is at
// its start. The test walks through both cases, with a neighbour above and one below to receive
// the focus.
TEST_F(KitTest, MemoEditorTakesItsStandardSentenceAndMovesFromTheStart)
{
    auto* before = new InputBox(&form);
    auto* m = new chapters::MemoEditor(u"szoveg"_s, &form);
    auto* after = new InputBox(&form);
    layout->addWidget(before);
    layout->addWidget(m);
    layout->addWidget(after);
    chapters::RecordFields fields(*rec);
    fields.bind(m);
    // SetUp left mszov open in this session, so this second opening gets an alias of its own.
    auto& mszov = s.use(db, u"mszov"_s, u"m2"_s);
    m->addStandardButton([&] { return chapters::standardSentence(mszov, u"0014"_s, u'a'); });
    m->setMoves(before, after);
    form.show();
    form.activateWindow();
    // Focus events are delivered only in an active window, and the memo is stored when it loses
    // the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    m->edit()->setFocus();
    QTest::keyClicks(m->edit(), u"abc"_s);
    QTest::keyClick(m->edit(), Qt::Key_Return); // not at the start: edits
    EXPECT_EQ(m->text(), u"abc\n"_s);
    m->edit()->moveCursor(QTextCursor::Start);
    QTest::keyClick(m->edit(), Qt::Key_Up);
    EXPECT_EQ(form.focusWidget(), before);
    EXPECT_EQ(fields.text(u"szoveg"_s), u"abc\n"_s); // stored on leaving

    // The sentence replaces the whole text, "abc" and its line break included. It is stored at
    // once, without the field being left, and the focus returns to the editor.
    QTest::mouseClick(m->button(1), Qt::LeftButton);
    EXPECT_EQ(m->text(), u"Alap."_s);
    EXPECT_EQ(fields.text(u"szoveg"_s), u"Alap."_s);
    EXPECT_EQ(form.focusWidget(), m->edit());
    // Return moves on this time, so the cursor stands at the start after the sentence is put in.
    QTest::keyClick(m->edit(), Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), after);
    // Both lookups end in an empty text, not an error: no row has code 0099, and the table has no
    // column evalt.
    EXPECT_TRUE(chapters::standardSentence(mszov, u"0099"_s, u'a').isEmpty());
    EXPECT_TRUE(chapters::standardSentence(mszov, u"0014"_s, u'e').isEmpty());
}

// The editor gives back \n where the record holds \r\n, so comparing the two texts directly would
// rewrite a memo nobody touched. Only a real edit may change the line ends in the table.
TEST_F(KitTest, AMemoStoredWithCrLfStaysAsStoredUntilItIsEdited)
{
    rec->goTop();
    rec->replace(u"szoveg"_s, u"első sor\r\nmásodik sor"_s);
    auto* m = new chapters::MemoEditor(u"szoveg"_s, &form);
    layout->addWidget(m);
    chapters::RecordFields fields(*rec);
    fields.bind(m);
    form.show();
    EXPECT_EQ(m->text(), u"első sor\nmásodik sor"_s);
    fields.flush(); // as a screen flushes on closing
    EXPECT_EQ(rec->text(u"szoveg"_s), u"első sor\r\nmásodik sor"_s);
    // An edit stores the text as the editor holds it.
    m->setText(u"első sor\nmásik sor"_s);
    fields.flush();
    EXPECT_EQ(rec->text(u"szoveg"_s), u"első sor\nmásik sor"_s);
}

TEST_F(KitTest, ListAppendsWithDownOnlyInItsAppendColumns)
{
    tbl::WorkArea& dijak = s.use(db, u"dijak"_s);
    dijak.append({{u"nev"_s, u"Egy"_s}});
    auto* list = new chapters::PageList(dijak,
                                        {GridColumn::ofField(u"nev"_s, u"Név"_s).editing(),
                                         GridColumn::ofField(u"dij"_s, u"Díj"_s).editing()},
                                        &form);
    // Columns count from 0, so only dij appends. The same key on the same single row leaves the
    // count at 1 from nev and raises it to 2 from dij.
    list->setAppendColumns({1});
    layout->addWidget(list);
    form.show();
    TableGrid* g = list->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(dijak.count(), 1);
    EXPECT_EQ(g->currentIndex().row(), 0);
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(dijak.count(), 2);
    // Above the last row Down moves as usual in every column.
    g->setCurrentIndex(g->model()->index(0, 0));
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->currentIndex().row(), 1);
    EXPECT_EQ(dijak.count(), 2);
}

TEST_F(KitTest, ListLeavesUpwardsFromItsUpColumns)
{
    tbl::WorkArea& dijak = s.use(db, u"dijak"_s);
    dijak.append({{u"nev"_s, u"Egy"_s}});
    auto* above = new FocusButton(u"Fent"_s, &form);
    layout->addWidget(above);
    auto* list = new chapters::PageList(dijak,
                                        {GridColumn::ofField(u"nev"_s, u"Név"_s).editing(),
                                         GridColumn::ofField(u"dij"_s, u"Díj"_s).editing()},
                                        &form);
    // There is a widget to go to above and none below. The target alone is not enough: the first
    // Up, from row 0, stays in the grid until the column is named in setUpColumns().
    list->setMoves(above, nullptr);
    layout->addWidget(list);
    form.show();
    TableGrid* g = list->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(form.focusWidget(), g);
    list->setUpColumns({1});
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(form.focusWidget(), above);
}

TEST_F(KitTest, QuestionPutsAControlOnTheLineOfItsOption)
{
    auto* q = new chapters::Question(u"valasz"_s, u"Kérdés?"_s,
                                     {u"1.  Egész"_s, u"2.  Ebből"_s, u"3.  Egyéb"_s}, &form);
    // The box is created without a parent. setBesideOption() puts it into the option group, which
    // then owns it.
    auto* amount = new AmountBox(6, 0);
    q->setBesideOption(2, amount);
    layout->addWidget(q);
    chapters::RecordFields fields(*rec);
    fields.bind(q);
    form.show();
    EXPECT_EQ(amount->parentWidget(), static_cast<QWidget*>(q->group()));
    // On the line of option 2: right of its caption, between options 1 and 3.
    const QRect o2 = q->option(2)->geometry();
    // geometry() counts from the corner of the parent widget, so these comparisons hold only while
    // the options and the amount share one parent.
    EXPECT_GE(amount->geometry().left(), o2.right());
    EXPECT_LT(amount->geometry().top(), o2.bottom());
    EXPECT_GT(q->option(3)->geometry().top(), q->option(1)->geometry().top());
    EXPECT_GT(q->option(3)->geometry().top(), o2.top());
    q->option(2)->click();
    EXPECT_EQ(fields.number(u"valasz"_s), 2);
    EXPECT_EQ(q->box()->digit(), 2);
    // The options still exclude each other with a foreign control between them.
    q->option(3)->click();
    EXPECT_FALSE(q->option(2)->isChecked());
}

} // namespace

namespace {

// The page in front comes from the argument of refresh(), not from the form, which is never turned
// here. Page numbers start at 1 and tab indexes at 0, so page 4 is tab 3.
TEST(TabCaptions, DoneCaptionsFirstCaptionsAndTheFrontPage)
{
    ChapterDef def;
    def.pageCount = 4;
    def.firstPage = u"101"_s;
    lapform form(def);
    form.setPageEnabled(3, false, u"Nem kell"_s);
    chapters::TabCaptions captions(&form, u"%1.o. K"_s);
    // The first caption lasts until the page has been in front and left. For page 4 it holds
    // through refresh(1) and refresh(4), the next refresh(1) gives the plain "4.oldal", and the
    // done flag then gives "4.o. K".
    captions.setFirstCaption(4, u"4. oldal"_s);
    form.setK(2, true);
    captions.refresh(1);
    QTabBar* tabs = form.lp()->tabBar();
    EXPECT_EQ(tabs->tabText(0), u"1.oldal"_s);
    EXPECT_EQ(tabs->tabTextColor(0), lapform::red());
    EXPECT_EQ(tabs->tabText(1), u"2.o. K"_s);
    EXPECT_EQ(tabs->tabTextColor(1), lapform::navy());
    // A disabled page keeps the text given with setPageEnabled(); refresh() does not write over
    // it.
    EXPECT_EQ(tabs->tabText(2), u"Nem kell"_s);
    EXPECT_EQ(tabs->tabText(3), u"4. oldal"_s);
    captions.refresh(4);
    EXPECT_EQ(tabs->tabText(3), u"4. oldal"_s); // in front: not yet left
    EXPECT_EQ(tabs->tabTextColor(3), lapform::red());
    // Page 1 is neither in front nor done now, so it falls back to black.
    EXPECT_EQ(tabs->tabTextColor(0), QColor(Qt::black));
    captions.refresh(1);
    EXPECT_EQ(tabs->tabText(3), u"4.oldal"_s);
    form.setK(4, true);
    captions.refresh(2);
    EXPECT_EQ(tabs->tabText(3), u"4.o. K"_s);
}

} // namespace

namespace {

TEST_F(KitTest, ListWithoutAKeyColumnLosesOnlyRowsBlankInEveryColumn)
{
    db->createTable(tbl::TableDef("csoport").text("egy", 25).text("ketto", 25).text("harom", 25));
    auto& csoport = s.use(db, u"csoport"_s, {}, tbl::OpenMode::Exclusive);
    csoport.append({{u"egy"_s, u"Gépek"_s}});
    // A field of spaces counts as blank, so this row goes together with the one from
    // appendBlank().
    csoport.append({{u"egy"_s, u"  "_s}});
    csoport.append({{u"harom"_s, u"Járművek"_s}}); // only the last column: still a row
    csoport.appendBlank();
    auto* list = new chapters::PageList(csoport,
                                        {GridColumn::ofField(u"egy"_s, u"1"_s).editing(),
                                         GridColumn::ofField(u"ketto"_s, u"2"_s).editing(),
                                         GridColumn::ofField(u"harom"_s, u"3"_s).editing()},
                                        &form);
    // With all three columns as key fields, a row goes only when all three are blank. Of the four
    // rows the second and fourth go, and two stay.
    list->setKeyFields({u"egy"_s, u"ketto"_s, u"harom"_s});
    layout->addWidget(list);
    list->left();
    EXPECT_EQ(csoport.count(), 2);
    EXPECT_EQ(list->model()->rowCount(), 2);
    // With only two fields named, the row that has text just in harom counts as blank and is
    // removed.
    EXPECT_EQ(chapters::removeBlankRows(csoport, QStringList{u"egy"_s, u"ketto"_s}), 1);
}

// One Enter in an open cell stores it and makes the list's move at once: to the next cell,
// and from the last one to the next row (appended on the last).
TEST_F(KitTest, OneEnterStoresTheCellAndMovesOn)
{
    tbl::WorkArea& dijak = s.use(db, u"dijak"_s);
    dijak.append({{u"nev"_s, u"Egy"_s}});
    auto* list = new chapters::PageList(dijak,
                                        {GridColumn::ofField(u"nev"_s, u"Név"_s).editing(),
                                         GridColumn::ofField(u"dij"_s, u"Díj"_s).editing()},
                                        &form);
    // Without this the test could not expect a new row after Enter in the last cell of the last
    // row.
    list->setEnterAppends(true);
    layout->addWidget(list);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TableGrid* g = list->grid();
    // The cell is opened and filled by keys alone. ASSERT_NE leaves only this lambda, so after a
    // failure the test body still goes on.
    const auto typeAndEnter = [&](int row, int column, const QString& keys) {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        // The cell editor is created by the grid on F2 and takes the focus, so it is reached
        // through the application's focus widget.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
    };
    typeAndEnter(0, 0, u"Ketto"_s);
    EXPECT_FALSE(g->editing());
    dijak.goTop();
    EXPECT_EQ(dijak.text(u"nev"_s), u"Ketto"_s);
    EXPECT_EQ(g->currentIndex(), g->model()->index(0, 1));
    typeAndEnter(0, 1, u"100"_s);
    EXPECT_FALSE(g->editing());
    // The list has moved on to the appended row, so the first record is looked up again before its
    // amount is read.
    dijak.goTop();
    EXPECT_EQ(dijak.number(u"dij"_s), tbl::Decimal(100));
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, 0));
    EXPECT_EQ(dijak.count(), 2);
}

} // namespace
