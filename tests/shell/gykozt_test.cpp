/*
 * Tests the street-type picker on two levels: gykozt() and pickStreetType() block while
 * DialogResponder presses the queued keys, and openForm() gives a live form whose search box and
 * list get their keys directly. Both levels report through state().billkod, 13 for a chosen row
 * and 27 for leaving without one. The list starts in stored order and changes to the tag order
 * with the first search. SetUp() provides the program folder's own list, and clientFolder() adds a
 * second one for the tests on which list is used.
 */
#include "platform/forms/dialogresponder.h"
#include "shell/core/kozter.h"
#include "shell/gykozt.h"
#include "shell/routines.h"
#include "shell_fixture.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

class StreetTypePicker : public ShellTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the lines below already use its folder and state.
        ShellTest::SetUp();
        state().pakonyv = folder.path();
        state().pkonyv = folder.path();
        progtables::createbe(folder.path());
    }
    void TearDown() override
    {
        // Databases opened by a test are closed before the base class takes its fixture down.
        session().closeDatabases();
        ShellTest::TearDown();
    }

    /// A client/year folder whose container holds its own list of `names`.
    QString clientFolder(const QStringList& names)
    {
        // The returned path ends with its separator, since the file name is appended to it
        // directly.
        const QString f = folder.mkdir(u"00123"_s);
        auto db = tbl::Database::create(f + u"dbEbsz.db"_s);
        db->createTable(progtables::kozterDef());
        // A session local to the helper, so the rows are written without touching the tables of
        // the run's own session.
        tbl::DataSession s;
        auto& k = s.use(db, u"kozter"_s);
        for (const QString& n : names)
            k.append({{u"kozternev"_s, n}});
        return f;
    }

    /// The picker shown as the active window on the program folder's list.
    std::unique_ptr<gykoztForm> openForm()
    {
        auto form = std::make_unique<gykoztForm>();
        // EXPECT and not ASSERT: the ASSERT macros return without a value and so do not compile in
        // a function that returns a form.
        EXPECT_TRUE(form->open(kozterDatabase(folder.path())));
        form->show();
        form->activateWindow();
        // A widget has the keyboard focus only while its window is active, so the tests on
        // hasFocus() depend on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    // Names can come padded with blanks to the column width, so the tests compare them trimmed.
    static QString current(const gykoztForm& f) { return f.currentName().trimmed(); }
};

TEST_F(StreetTypePicker, EnterChoosesTheFirstRowOfTheStoredOrder)
{
    DialogResponder r;
    QString title, header;
    // gykozt() does not return while the dialog is up, so the dialog is inspected from this
    // callback and the findings are kept in locals for the checks after it.
    r.onOpen([&](QWidget* d) {
        title = d->windowTitle();
        auto* list = d->findChild<QTableView*>(u"lista"_s);
        header = list->model()->headerData(0, Qt::Horizontal).toString();
        EXPECT_TRUE(d->findChild<QLineEdit*>(u"kereso"_s)->hasFocus());
        EXPECT_EQ(list->model()->rowCount(), 173);
    });
    r.answer(Qt::Key_Return);
    // Neither 13 nor 27, so the 13 expected below must have been written by this call.
    state().billkod = 0;
    const QString name = gykozt(folder.path());
    EXPECT_EQ(name, u"utca           "_s);
    // The name comes back at full width: the 4 letters of "utca" and 11 blanks.
    EXPECT_EQ(name.size(), 15);
    EXPECT_EQ(state().billkod, 13);
    EXPECT_EQ(title, u"Közterület jellege"_s);
    EXPECT_EQ(header, u"Közterület neve"_s);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"gykozt"_s);
}

TEST_F(StreetTypePicker, EscAfterMovingLeavesTheAnswerAt27)
{
    DialogResponder r;
    r.answer({{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Escape}});
    // Starts at the value of a choice, so 27 afterwards shows that Esc overwrote it. The two Down
    // keys go from "utca" over "út" to "tér".
    state().billkod = 13;
    EXPECT_EQ(gykozt(folder.path()).trimmed(), u"tér"_s); // returned, and ignored by callers
    EXPECT_EQ(state().billkod, 27);

    r.answer({{Qt::Key_Down}, {Qt::Key_Escape}});
    // After one Down the form stands on "út", yet the wrapper answers nullopt: it goes by the
    // choice made and not by the returned name.
    EXPECT_EQ(pickStreetType(folder.path()), std::nullopt);
    r.answer({{Qt::Key_K}, {Qt::Key_E}, {Qt::Key_Return}});
    // Unlike gykozt(), the wrapper hands the name over without its padding.
    EXPECT_EQ(pickStreetType(folder.path()), std::optional<QString>(u"kert"_s));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(StreetTypePicker, TypingSearchesInTheOrderOfTheTag)
{
    auto form = openForm();
    QLineEdit* box = form->searchBox();
    ASSERT_TRUE(box->hasFocus());
    // Before any typing the rows stand in stored order; the first letter changes that and moves
    // the current row.
    EXPECT_FALSE(form->logic()->tagOrder());

    QTest::keyClick(box, Qt::Key_K);
    EXPECT_EQ(box->text(), u"K"_s); // entered in upper case
    EXPECT_TRUE(form->logic()->tagOrder());
    EXPECT_EQ(current(*form), u"kapu"_s);
    QTest::keyClick(box, Qt::Key_E);
    EXPECT_EQ(current(*form), u"kert"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(current(*form), u"kapu"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QString());
    // Emptying the box does not bring the stored order back: the current row is the first of the
    // tag order, not "utca".
    EXPECT_EQ(form->logic()->current(), 0); // the first name of the tag order

    // Past every name: the last one.
    QTest::keyClicks(box, u"zz"_s);
    // "zz" sorts behind "zug", so no name stands at or after it and the search settles on the last
    // row.
    EXPECT_EQ(form->logic()->current(), form->logic()->rowCount() - 1);
    EXPECT_EQ(current(*form), u"zug"_s);

    // Accented names stand among the plain ones and are found without their accents.
    box->selectAll();
    // The old text is selected, so the first letter replaces it; otherwise the search would be for
    // "ZZALL".
    QTest::keyClicks(box, u"all"_s);
    EXPECT_EQ(current(*form), u"állomás"_s);
    box->selectAll();
    QTest::keyClicks(box, u"ORH"_s);
    EXPECT_EQ(current(*form), u"őrház"_s);

    // "kert" stands twice; the two rows are neighbours in the tag order.
    box->selectAll();
    QTest::keyClicks(box, u"kert"_s);
    // The search lands on the first of the two equal names, so the other one is at kert + 1.
    const int kert = form->logic()->current();
    EXPECT_EQ(form->logic()->name(kert + 1), u"kert"_s);

    // Up and down move by one row and put its name into the box.
    QTest::keyClick(box, Qt::Key_Up);
    // The box holds upper case, so the name from the table is raised before comparing.
    EXPECT_EQ(box->text(), form->logic()->name(kert - 1).toUpper());
    QTest::keyClick(box, Qt::Key_Down);
    // The first Down returns from kert - 1 to kert, the second goes on to kert + 1. Both rows read
    // "KERT" in the box, so the row number is what tells them apart.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(form->logic()->current(), kert + 1);
    EXPECT_EQ(box->text(), u"KERT"_s);

    // The highlighted row follows, white on navy.
    const QModelIndex lit = form->list()->model()->index(kert + 1, 0);
    EXPECT_EQ(lit.data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 128));
    EXPECT_EQ(lit.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // The other "kert" stays white: the highlight goes by row and not by name.
    EXPECT_EQ(form->list()->model()->index(kert, 0).data(Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::white));
    EXPECT_EQ(form->list()->currentIndex().row(), kert + 1);
}

TEST_F(StreetTypePicker, TheListHandsItsKeysToTheSearchBox)
{
    auto form = openForm();
    QTableView* list = form->list();
    list->setFocus();
    EXPECT_FALSE(form->highlighted()); // the list's own marker shows the row meanwhile

    // Moving in the list puts the row's name into the search text.
    QTest::keyClick(list, Qt::Key_Down);
    // Moving in the list does not change the order: row 1 is still "út", second in stored order.
    EXPECT_EQ(form->logic()->current(), 1);
    EXPECT_EQ(form->searchBox()->text(), u"ÚT"_s);
    // The marker stands in the vertical header, on the row that has just become current.
    EXPECT_EQ(list->model()->headerData(1, Qt::Vertical).toString(), u"\u25BA"_s);

    // Tab: the search box, emptied, with the highlight.
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_TRUE(form->searchBox()->hasFocus());
    EXPECT_EQ(form->searchBox()->text(), QString());
    EXPECT_TRUE(form->highlighted());

    // A letter typed in the list starts a new search with it.
    list->setFocus();
    // The key that moves the focus is not lost: it becomes the first letter of the search.
    QTest::keyClick(list, Qt::Key_K);
    EXPECT_TRUE(form->searchBox()->hasFocus());
    EXPECT_EQ(form->searchBox()->text(), u"K"_s);
    EXPECT_EQ(current(*form), u"kapu"_s);

    // "0" and "." stay with the list.
    list->setFocus();
    // Unlike the letter above, these two keys neither move the focus nor start a search.
    QTest::keyClick(list, Qt::Key_0);
    QTest::keyClick(list, Qt::Key_Period);
    EXPECT_TRUE(list->hasFocus());

    // Enter in the list chooses, as in the search box.
    state().billkod = 27;
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(state().billkod, 13);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(StreetTypePicker, DoubleClickChoosesAndEscInTheListLeaves)
{
    auto form = openForm();
    QTableView* list = form->list();
    // Index 2 is the third stored row, "tér"; the clicks need its position in viewport
    // coordinates.
    const QRect third = list->visualRect(list->model()->index(2, 0));
    state().billkod = 27;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(state().billkod, 13);
    EXPECT_EQ(current(*form), u"tér"_s);

    auto again = openForm();
    // The form opens with the focus in the search box, so it is moved for Esc to reach the list's
    // own key handling.
    again->list()->setFocus();
    state().billkod = 27;
    QTest::keyClick(again->list(), Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(state().billkod, 27);
}

TEST_F(StreetTypePicker, UsesTheClientFoldersOwnListWhenItHasOne)
{
    // "fasor" is stored before "akna", against the alphabet: plain Enter takes "fasor" from the
    // stored order, and typing A finds "akna".
    const QString client = clientFolder({u"fasor"_s, u"akna"_s});
    EXPECT_EQ(kozterDatabase(client), client + u"dbEbsz.db"_s);
    EXPECT_EQ(kozterDatabase(folder.path()), progtables::databasePath(folder.path()));
    // A client folder without a container of its own falls back to the program folder's list.
    EXPECT_EQ(kozterDatabase(folder.mkdir(u"00223"_s)), progtables::databasePath(folder.path()));

    DialogResponder r;
    r.answer(Qt::Key_Return);
    EXPECT_EQ(gykozt(client).trimmed(), u"fasor"_s);
    r.answer({{Qt::Key_A}, {Qt::Key_Return}});
    EXPECT_EQ(gykozt(client).trimmed(), u"akna"_s);
    EXPECT_EQ(state().billkod, 13);
}

TEST_F(StreetTypePicker, AnEmptyListEndsAtOnce)
{
    // The container has the table but no rows. It still counts as the client's own list, so there
    // is no fallback to the program folder's.
    const QString client = clientFolder({});
    DialogResponder r;
    state().billkod = 13;
    EXPECT_EQ(gykozt(client), QString());
    // An empty list gives the same answer as Esc, so callers need no separate case for it.
    EXPECT_EQ(state().billkod, 27);
    EXPECT_TRUE(r.shown().empty());
}

TEST_F(StreetTypePicker, TheCallersTablesAreLeftAlone)
{
    // The caller has the same table open under the same alias in the run's session, where a picker
    // working in that session would collide with it.
    auto& own = session().use(programDatabase(), u"kozter"_s, u"kozter"_s, OpenMode::Shared);
    // The last row is a position that the search for K would not leave behind, so a moved record
    // pointer would show.
    own.goBottom();
    const qint64 at = own.recno();
    DialogResponder r;
    r.answer({{Qt::Key_K}, {Qt::Key_Return}});
    EXPECT_EQ(gykozt(folder.path()).trimmed(), u"kapu"_s);
    EXPECT_TRUE(session().isOpen(u"kozter"_s));
    EXPECT_EQ(own.recno(), at);
    // Typing K puts the form into the tag order; the caller's area must not have taken that over.
    EXPECT_EQ(own.order(), QString());
}

} // namespace
