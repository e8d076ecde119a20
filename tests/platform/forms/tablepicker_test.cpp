/*
 * Drives a search box and a grid together by simulated keys and clicks over a five-row name table.
 * Typed text goes through the search hook, which seeks in the table and returns a row; row moves
 * go through the moved hook, which sets the table's record pointer. Choosing reads the code at
 * that pointer and closes the dialog. The tests therefore compare three things that must agree:
 * the pointer, the picker's current row and the box's text. Rows start in code order, and the
 * first search switches them to name order.
 */
#include "../table/table_fixture.h"
#include "platform/forms/tablepicker.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// A picker over a name list in a dialog, searching by the name tag as the client list does.
class Picker : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(tbl::TableDef(u"nevsor"_s)
                             .text(u"kod"_s, 3)
                             .text(u"nev"_s, 20)
                             .tag(u"kod"_s, u"kod"_s)
                             .tag(u"nagynev"_s, u"upper(nev)"_s));
        auto& n = use(u"nevsor"_s);
        for (const auto& [kod, nev] :
             std::vector<std::pair<QString, QString>>{{u"001"_s, u"Kovács"_s},
                                                      {u"002"_s, u"Alma"_s},
                                                      {u"003"_s, u"Kiss"_s},
                                                      {u"004"_s, u"Zeta"_s},
                                                      {u"005"_s, u"0 Nulla"_s}})
            n.append({{u"kod"_s, kod}, {u"nev"_s, nev}});
        // Code order at the start, so a test that never searches sees 001 to 005 as rows 0 to 4.
        n.setOrder(u"kod"_s);
        n.goTop();

        TablePicker::Hooks hooks;
        hooks.search = [this](const QString& text) {
            searches << text;
            // Only the first search changes the order. The model has to be reloaded then, because
            // its rows were read in the old order and pointerRow() would not match them.
            if (area().order() != u"nagynev"_s) {
                area().setOrder(u"nagynev"_s);
                model->reload();
            }
            area().seek(text.trimmed());
            // A miss past the last name leaves the pointer at the end of the table, where
            // pointerRow() is -1; stepping to the last record gives the picker a real row.
            if (area().eof())
                area().goBottom();
            return model->pointerRow();
        };
        hooks.moved = [this](int row) { model->goToRow(row); };
        hooks.choose = [this] {
            chosen = area().text(u"kod"_s);
            dialog.accept();
        };
        hooks.leave = [this] { dialog.reject(); };
        hooks.command = [this](int key) {
            // False hands the key back to the picker, so a letter such as K can still start a
            // search.
            if (key != Qt::Key_F)
                return false;
            commands << key;
            return true;
        };
        // The hooks look up the model member when they run, not when they are made, so the picker
        // can be built before the model.
        picker = new TablePicker(&dialog, u"keres"_s, u"grid"_s, std::move(hooks));
        model = new TableGridModel(
            area(),
            {GridColumn::ofField(u"kod"_s, u"Kód"_s), GridColumn::ofField(u"nev"_s, u"Név"_s)},
            &dialog);
        picker->setModel(model, 1);
        picker->box()->setGeometry(0, 0, 300, 24);
        picker->grid()->setGeometry(0, 30, 300, 200);
        picker->setCurrentRow(0);
        dialog.resize(300, 240);
        dialog.show();
        // Focus checks need an active window. A failure here skips the test body, but TearDown
        // still runs, with the pointers either set or null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        picker->grid()->setFocus();
    }
    void TearDown() override
    {
        // The picker goes before the model it shows, and the model before the base class takes the
        // tables down. Deleting the model here also removes it from the dialog's children, so it
        // is not deleted twice.
        delete picker;
        delete model;
        TableTest::TearDown();
    }

    tbl::WorkArea& area() { return session().area(u"nevsor"_s); }
    // Reads the table's pointer, not the picker's row, so it shows whether a move really reached
    // the table.
    QString current() { return area().text(u"kod"_s); }
    QLineEdit* box() { return picker->box(); }
    TableGrid* grid() { return picker->grid(); }
    QColor background(int row)
    {
        return model->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
    }

    QDialog dialog;
    TablePicker* picker = nullptr;
    TableGridModel* model = nullptr;
    QStringList searches;
    QList<int> commands;
    QString chosen;
};

// In name order the rows are 005, 002, 003, 001, 004. "KO" lands on row 3, Backspace leaves "K"
// and lands on row 2, and two Ups reach row 0.
TEST_F(Picker, TheSearchBoxSearchesAsItIsTyped)
{
    QTest::keyClick(grid(), Qt::Key_Tab);
    ASSERT_TRUE(box()->hasFocus());
    EXPECT_TRUE(picker->highlighted());
    QTest::keyClicks(box(), u"ko"_s);
    EXPECT_EQ(box()->text(), u"KO"_s); // entered in upper case
    EXPECT_EQ(searches, (QStringList{u"K"_s, u"KO"_s}));
    EXPECT_EQ(current(), u"001"_s);
    EXPECT_EQ(grid()->currentIndex().row(), picker->currentRow());
    EXPECT_EQ(background(picker->currentRow()), QColor(0, 0, 128));
    EXPECT_EQ(model->index(picker->currentRow(), 1).data(Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::white));
    // The row left loses its highlight on the screen too.
    const int kovacs = picker->currentRow();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_EQ(current(), u"003"_s); // KISS before KOVÁCS
    EXPECT_EQ(background(kovacs), QColor(Qt::white));
    // Some change signal must cover the row just left, or a view would go on painting its old
    // highlight.
    EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), [&](const QList<QVariant>& args) {
        return args[0].toModelIndex().row() <= kovacs && args[1].toModelIndex().row() >= kovacs;
    }));

    // Up and Down move a row and put its name into the box; past the ends nothing moves.
    QTest::keyClick(box(), Qt::Key_Up);
    EXPECT_EQ(box()->text(), u"ALMA"_s);
    QTest::keyClick(box(), Qt::Key_Up);
    QTest::keyClick(box(), Qt::Key_Up);
    EXPECT_EQ(box()->text(), u"0 NULLA"_s);
    EXPECT_EQ(picker->currentRow(), 0);
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), u"\u25BA"_s);
    EXPECT_EQ(model->headerData(1, Qt::Vertical).toString(), QString());
    // Four steps reach the last row from row 0; the other two must do nothing.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_EQ(current(), u"004"_s);
    EXPECT_EQ(box()->text(), u"ZETA"_s);
    EXPECT_EQ(searches.size(), 3); // moving is no search

    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(chosen, u"004"_s);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(Picker, TheGridHandsTypedKeysToTheBox)
{
    EXPECT_FALSE(picker->highlighted());
    // A command key is the form's, before any search.
    QTest::keyClick(grid(), Qt::Key_F);
    EXPECT_EQ(commands, QList<int>{Qt::Key_F});
    EXPECT_TRUE(grid()->hasFocus());

    // A letter starts a new search with it, whatever the box held.
    box()->setText(u"XYZ"_s);
    QTest::keyClick(grid(), Qt::Key_K);
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(box()->text(), u"K"_s);
    EXPECT_EQ(current(), u"003"_s);
    EXPECT_TRUE(picker->highlighted());

    // Back in the grid: no highlight; moving puts the row's name into the box.
    grid()->setFocus();
    EXPECT_FALSE(picker->highlighted());
    EXPECT_EQ(background(picker->currentRow()), QColor(Qt::white));
    // Name order is still in force after the search: Kiss is followed by Kovács, whereas code
    // order would give 004.
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(current(), u"001"_s);
    EXPECT_EQ(box()->text(), u"KOVÁCS"_s);

    // "0" and "." stay with the grid; Tab goes to the box, emptied.
    QTest::keyClick(grid(), Qt::Key_0);
    QTest::keyClick(grid(), Qt::Key_Period);
    EXPECT_TRUE(grid()->hasFocus());
    QTest::keyClick(grid(), Qt::Key_Tab);
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(box()->text(), QString());

    // Esc in the grid leaves without a choice.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(Picker, EnterAndADoubleClickInTheGridChoose)
{
    // No search has run, so the rows are in code order and one step down from 001 is 002.
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(chosen, u"002"_s);

    // Choosing closed the dialog; it must be shown again before the grid can take clicks.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QRect fourth = grid()->visualRect(model->index(3, 1));
    // visualRect() gives viewport coordinates, so the clicks go to the viewport, not to the grid
    // itself.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, fourth.center());
    EXPECT_EQ(box()->text(), u"ZETA"_s);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, fourth.center());
    EXPECT_EQ(chosen, u"004"_s);
    EXPECT_EQ(box()->text(), u"ZETA"_s);
}

} // namespace
