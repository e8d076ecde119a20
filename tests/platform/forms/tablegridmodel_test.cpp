#include "../table/table_fixture.h"
#include "platform/forms/editcommit.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/tablegridmodel.h"
#include "platform/text/numberformat.h"
#include "screenkeys.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::Value;

namespace {

/// A box, the grid over a model and another box, in that order, in a window shown and active.
struct GridWindow
{
    explicit GridWindow(TableGridModel& m)
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        grid = new TableGrid(&window);
        grid->setGridModel(&m);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        window.resize(700, 400);
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }
    QWidget window;
    QLineEdit* before = nullptr;
    TableGrid* grid = nullptr;
    QLineEdit* after = nullptr;
    bool active = false;
};

/// How a cell being typed in is left.
enum class LeaveWay
{
    Tab,
    Enter,
    CtrlTab,
    RightPastTheEnd,
    ClickOnAnotherCell,
    CommitEditsBeforeAButton,
    ClickIntoAnotherBox,
    Esc,
};

struct LeaveRow
{
    LeaveWay way;
    const char* name;
};

/// Leaves the cell of `w`'s grid whose editor is `editor` the way `how` says (a click goes
/// to `other`, a cell of another row); false when commitEdits() refused to go on.
bool leaveCell(GridWindow& w, QLineEdit* editor, LeaveWay how, const QModelIndex& other)
{
    switch (how) {
    case LeaveWay::Tab:
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
    case LeaveWay::Enter:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
    case LeaveWay::CtrlTab:
        QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case LeaveWay::RightPastTheEnd:
        editor->end(false);
        QTest::keyClick(editor, Qt::Key_Right);
        break;
    case LeaveWay::ClickOnAnotherCell:
        QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {},
                          w.grid->visualRect(other).center());
        break;
    case LeaveWay::CommitEditsBeforeAButton:
        return commitEdits(w.grid);
    case LeaveWay::ClickIntoAnotherBox:
        QTest::mouseClick(w.after, Qt::LeftButton);
        break;
    case LeaveWay::Esc:
        QTest::keyClick(editor, Qt::Key_Escape);
        break;
    }
    return true;
}

class GridModel : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(tbl::TableDef(u"tetel"_s)
                             .text(u"kod"_s, 6)
                             .text(u"nev"_s, 20)
                             .number(u"ar"_s, 9)
                             .number(u"db"_s, 5, 2)
                             .date(u"datum"_s)
                             .text(u"szint"_s, 1)
                             .tag(u"kod"_s, u"kod"_s));
    }

    tbl::WorkArea& tetel() { return session().useIfNeeded(m_db, u"tetel"_s); }
    void add(const QString& kod, const QString& nev, int ar, Decimal db = 1,
             const QString& szint = u"1"_s)
    {
        tetel().append(
            {{u"kod"_s, kod}, {u"nev"_s, nev}, {u"ar"_s, ar}, {u"db"_s, db}, {u"szint"_s, szint}});
    }
    /// The stored value read through a second alias, past the model.
    Value stored(qint64 recno, const QString& field)
    {
        auto& other = session().useIfNeeded(m_db, u"tetel"_s, u"masik"_s);
        other.goTo(recno);
        return other.value(field);
    }

    static std::vector<GridColumn> columns()
    {
        return {GridColumn::ofField(u"kod"_s, u"Kód"_s, 50),
                GridColumn::ofField(u"nev"_s, u"Megnevezés"_s, 200).editing(),
                GridColumn::ofField(u"ar"_s, u"Ár"_s, 90).editing(),
                GridColumn::ofField(u"db"_s, u"Mennyiség"_s).editing(),
                GridColumn::computed(
                    u"Érték"_s,
                    [](const GridRow& r) { return Value(r.number(u"ar"_s) * r.number(u"db"_s)); }),
                GridColumn::ofField(u"datum"_s, u"Dátum"_s)};
    }
    static QString text(const TableGridModel& m, int row, int col)
    {
        return m.index(row, col).data().toString();
    }
};

TEST_F(GridModel, ColumnsAndFormatting)
{
    add(u"A1"_s, u"Alma"_s, 1234567, Decimal::fromRaw(25000));
    add(u"B2"_s, u"Körte"_s, -50);
    tetel().goTo(2);
    tetel().replace(u"datum"_s, QDate(2023, 12, 31));
    tetel().append({{u"kod"_s, u"C3"_s}});
    tetel().replace(u"ar"_s, Value(Decimal(1234567890))); // wider than its field: kept, flagged
    tetel().setOrder(u"kod"_s);

    TableGridModel m(tetel(), columns());
    ASSERT_EQ(m.rowCount(), 3);
    ASSERT_EQ(m.columnCount(), 6);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), u"Megnevezés"_s);
    EXPECT_EQ(m.column(2).width, 90);
    EXPECT_EQ(m.columnOf(u"AR"_s), 2);
    EXPECT_EQ(m.columnOf(u"szint"_s), -1);

    EXPECT_EQ(text(m, 0, 1), u"Alma"_s);
    EXPECT_EQ(text(m, 0, 2), u"1.234.567"_s);
    EXPECT_EQ(text(m, 0, 3), u"2,50"_s);
    EXPECT_EQ(text(m, 0, 4), u"3.086.418"_s); // computed: 1 234 567 × 2.5, rounded for display
    EXPECT_EQ(text(m, 1, 2), u"-50"_s);
    EXPECT_EQ(text(m, 1, 5), u"2023.12.31"_s);
    EXPECT_EQ(text(m, 0, 5), QString());
    EXPECT_EQ(text(m, 2, 2), u"*********"_s);
    // The raw value under its own roles; the display text is never parsed back.
    EXPECT_EQ(m.index(2, 2).data(TableGridModel::AmountRole).value<Decimal>(), Decimal(1234567890));
    EXPECT_EQ(m.index(0, 3).data(TableGridModel::AmountRole).value<Decimal>(),
              Decimal::fromRaw(25000));
    EXPECT_EQ(m.index(0, 1).data(TableGridModel::ValueRole).value<Value>(), Value(u"Alma"_s));
    EXPECT_FALSE(m.index(0, 1).data(TableGridModel::AmountRole).isValid());
    EXPECT_EQ(m.index(1, 0).data(TableGridModel::RecnoRole).toLongLong(), 2);
    // Numbers right, the rest left.
    EXPECT_EQ(m.index(0, 2).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(m.index(0, 4).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(m.index(0, 1).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    // Editable columns only.
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(0, 4)) & Qt::ItemIsEditable);
}

TEST_F(GridModel, RowStyleAndCellsThatTakeNoFocus)
{
    add(u"01"_s, u"Bevétel"_s, 10, 1, u"1"_s);
    add(u"02"_s, u"Összesen"_s, 10, 1, u"5"_s);
    auto cols = columns();
    cols[2].enabled = [](const GridRow& r) { return r.text(u"szint"_s) <= u"3"_s; };
    TableGridModel m(tetel(), cols);
    m.setRowStyle([](const GridRow& r, int, int role) -> QVariant {
        const bool total = r.text(u"szint"_s) == u"5"_s;
        if (role == Qt::BackgroundRole)
            return total ? QColor(255, 255, 128) : QColor(Qt::white);
        if (role == Qt::FontRole && total) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    });
    EXPECT_EQ(m.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 128));
    EXPECT_EQ(m.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_TRUE(m.index(1, 3).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(m.index(0, 3).data(Qt::FontRole).isValid());
    EXPECT_TRUE(m.flags(m.index(0, 2)) & Qt::ItemIsEnabled);
    EXPECT_EQ(m.flags(m.index(1, 2)), Qt::NoItemFlags);
    EXPECT_FALSE(m.setData(m.index(1, 2), u"5"_s));
    EXPECT_EQ(stored(2, u"ar"_s), Value(10));
}

TEST_F(GridModel, AnEditIsStoredAtOnceAndARefusedOneKeepsTheStoredValue)
{
    add(u"A1"_s, u"Alma"_s, 100);
    auto cols = columns();
    cols[2].validate = [](const Value& v, const GridRow&) -> QStringList {
        if (v.toDecimal().isNegative())
            return {u"Negatív ár nem adható meg!"_s};
        return {};
    };
    TableGridModel m(tetel(), cols);
    QSignalSpy refused(&m, &TableGridModel::refused);
    QSignalSpy storedSpy(&m, &TableGridModel::stored);

    struct Case
    {
        QVariant typed;
        bool accepted;
        int expected; // stored afterwards
        QStringList message;
    };
    const Case cases[] = {
        {u"1.500"_s, true, 1500, {}},
        {u"-20"_s, false, 1500, {u"Negatív ár nem adható meg!"_s}},
        {u"12.5"_s, false, 1500, {u"Hibás összeg!"_s}},
        // Wider than the field: refused, never cut, and the message names the largest.
        {u"1234567890"_s,
         false,
         1500,
         {u"A szám nem fér el a mezőben!"_s, u"A mezőbe írható legnagyobb összeg: 999.999.999."_s}},
        {QVariant::fromValue(Value(Decimal(-1))), false, 1500, {u"Negatív ár nem adható meg!"_s}},
        {QVariant::fromValue(Value(Decimal(77))), true, 77, {}},
        {u""_s, true, 0, {}},
    };
    for (const Case& c : cases) {
        refused.clear();
        const int role = c.typed.metaType() == QMetaType::fromType<Value>()
                             ? int(TableGridModel::ValueRole)
                             : int(Qt::EditRole);
        EXPECT_EQ(m.setData(m.index(0, 2), c.typed, role), c.accepted)
            << c.typed.toString().toStdString();
        EXPECT_EQ(stored(1, u"ar"_s), Value(c.expected)) << c.typed.toString().toStdString();
        if (c.accepted) {
            EXPECT_TRUE(refused.isEmpty());
        } else {
            ASSERT_EQ(refused.size(), 1);
            EXPECT_EQ(refused[0][2].toStringList(), c.message);
        }
    }
    EXPECT_EQ(storedSpy.size(), 3);
    // Text is stored as the engine stores it: right-trimmed, cut to its width.
    EXPECT_TRUE(m.setData(m.index(0, 1), u"Nagyon hosszú megnevezés, túl hosszú"_s));
    EXPECT_EQ(stored(1, u"nev"_s), Value(u"Nagyon hosszú megnev"_s));
    // A read-only column takes no value.
    EXPECT_FALSE(m.setData(m.index(0, 0), u"ZZ"_s));
    EXPECT_EQ(stored(1, u"kod"_s), Value(u"A1"_s));
}

TEST_F(GridModel, AComputedColumnFollowsItsInputs)
{
    add(u"A1"_s, u"Alma"_s, 100, 3);
    TableGridModel m(tetel(), columns());
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(text(m, 0, 4), u"300"_s);
    ASSERT_TRUE(m.setData(m.index(0, 3), u"4,5"_s));
    EXPECT_EQ(text(m, 0, 4), u"450"_s);
    ASSERT_FALSE(changed.isEmpty());
    const QModelIndex from = changed.last()[0].toModelIndex();
    const QModelIndex to = changed.last()[1].toModelIndex();
    EXPECT_LE(from.column(), 4);
    EXPECT_GE(to.column(), 4);

    // A write made past the model shows after refresh.
    auto& other = session().useIfNeeded(m_db, u"tetel"_s, u"masik"_s);
    other.goTo(1);
    other.replace(u"ar"_s, 10);
    EXPECT_EQ(text(m, 0, 4), u"450"_s);
    m.refresh();
    EXPECT_EQ(text(m, 0, 4), u"45"_s);
}

TEST_F(GridModel, AppendsOnlyOnACompleteLastRow)
{
    TableGridModel m(tetel(), columns());
    EXPECT_FALSE(m.appendRow()); // not this grid's policy
    GridRowPolicy p;
    p.appendOnCompleteLastRow = true;
    p.newRow = [] { return tbl::Fields{{u"kod"_s, u"ÚJ"_s}}; };
    m.setRowPolicy(p);

    // An empty table gets its first row.
    ASSERT_TRUE(m.appendRow());
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(tetel().reccount(), 1);
    EXPECT_EQ(tetel().text(u"kod"_s), u"ÚJ"_s); // the pointer stands on the new row
    // Incomplete: name, price, quantity are all needed.
    EXPECT_FALSE(m.appendRow());
    ASSERT_TRUE(m.setData(m.index(0, 1), u"Alma"_s));
    ASSERT_TRUE(m.setData(m.index(0, 2), u"10"_s));
    EXPECT_FALSE(m.isCompleteRow(0));
    EXPECT_FALSE(m.appendRow());
    ASSERT_TRUE(m.setData(m.index(0, 3), u"2"_s));
    EXPECT_TRUE(m.appendRow());
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(tetel().reccount(), 2);

    // A policy of its own says what complete is.
    p.complete = [](const GridRow& r) { return !r.text(u"nev"_s).isEmpty(); };
    m.setRowPolicy(p);
    EXPECT_FALSE(m.appendRow());
    ASSERT_TRUE(m.setData(m.index(1, 1), u"Körte"_s));
    EXPECT_TRUE(m.appendRow());
    EXPECT_EQ(m.rowCount(), 3);
}

TEST_F(GridModel, BlankRowsGoWhenLeft)
{
    add(u"A1"_s, u"Alma"_s, 100);
    tetel().appendBlank();
    add(u"C3"_s, QString(), 0, 0); // a code alone is not an entry
    TableGridModel m(tetel(), columns());
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_FALSE(m.leaveRow(1)); // not this grid's policy
    GridRowPolicy p;
    p.deleteBlankOnLeave = true;
    m.setRowPolicy(p);
    EXPECT_FALSE(m.leaveRow(0));
    EXPECT_TRUE(m.leaveRow(2));
    EXPECT_TRUE(m.leaveRow(1));
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(tetel().count(), 1);
    m.reload();
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(text(m, 0, 0), u"A1"_s);
}

TEST_F(GridModel, DeletedRowsNeverShow)
{
    for (int i = 1; i <= 5; ++i)
        add(QString::number(i), u"név"_s, i);
    tetel().goTo(2);
    tetel().deleteRecord();
    TableGridModel m(tetel(), columns());
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.rowOf(2), -1);
    EXPECT_EQ(m.rowOf(3), 1);

    // Deleted past the model: gone after refresh.
    auto& other = session().useIfNeeded(m_db, u"tetel"_s, u"masik"_s);
    other.goTo(4);
    other.deleteRecord();
    m.refresh();
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.rowOf(4), -1);

    // Through the model: deleted in the table too.
    ASSERT_TRUE(m.removeRows(0, 1));
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(tetel().count(), 2);
    EXPECT_EQ(text(m, 0, 0), u"3"_s);
    EXPECT_EQ(text(m, 1, 0), u"5"_s);
}

TEST_F(GridModel, ThePointerStaysWhereTheCallerLeftIt)
{
    {
        tbl::Transaction t(db());
        for (int i = 1; i <= 600; ++i)
            add(QString::number(i), u"név"_s, i);
        t.commit();
    }
    tetel().goTo(7);
    TableGridModel m(tetel(), columns());
    EXPECT_EQ(tetel().recno(), 7);
    m.fetchMore();
    m.index(300, 1).data();
    m.setData(m.index(400, 2), u"5"_s);
    m.refresh();
    EXPECT_EQ(tetel().recno(), 7);
    EXPECT_EQ(m.pointerRow(), 6);
    m.goToRow(450);
    EXPECT_EQ(tetel().recno(), 451);
    tetel().goBottom();
    tetel().skip(1);
    m.index(0, 0).data(Qt::DisplayRole);
    m.refresh();
    EXPECT_TRUE(tetel().eof());
    EXPECT_EQ(m.pointerRow(), -1);
}

TEST_F(GridModel, OrderFilterAndAFixedSelection)
{
    add(u"C"_s, u"c"_s, 3);
    add(u"A"_s, u"a"_s, 1);
    add(u"B"_s, u"b"_s, 2);
    TableGridModel m(tetel(), columns());
    EXPECT_EQ(text(m, 0, 0), u"C"_s); // stored order
    tetel().setOrder(u"kod"_s);
    tetel().setFilter([](const tbl::WorkArea& a) { return a.number(u"ar"_s) > Decimal(1); });
    m.reload();
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(text(m, 0, 0), u"B"_s);
    EXPECT_EQ(text(m, 1, 0), u"C"_s);
    m.showRecords({2, 1});
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_FALSE(m.canFetchMore());
    EXPECT_EQ(text(m, 0, 0), u"A"_s);
    EXPECT_EQ(text(m, 1, 0), u"C"_s);
}

TEST_F(GridModel, ALargeTableIsReadAsItIsShown)
{
    constexpr int kRows = 20000;
    {
        tbl::Transaction t(db());
        for (int i = 0; i < kRows; ++i)
            tetel().append({{u"kod"_s, QString::number(i)}, {u"ar"_s, i}});
        t.commit();
    }
    TableGridModel m(tetel(), columns());
    m.setBatchSize(500);
    EXPECT_EQ(m.rowCount(), 256);
    EXPECT_TRUE(m.canFetchMore());
    m.fetchMore();
    EXPECT_EQ(m.rowCount(), 756);
    EXPECT_EQ(text(m, 755, 2), u"755"_s);
    // Finding a row reads on until it is reached, and no further than its batch.
    EXPECT_EQ(m.rowOf(3001), 3000);
    EXPECT_LT(m.rowCount(), 4000);
    m.fetchAll();
    EXPECT_FALSE(m.canFetchMore());
    EXPECT_EQ(m.rowCount(), kRows);
    EXPECT_EQ(text(m, kRows - 1, 2), u"19.999"_s);
}

TEST_F(GridModel, TheGridStoresOnLeavingAndKeepsThePolicies)
{
    add(u"A1"_s, u"Alma"_s, 100, 1);
    tetel().setOrder(u"kod"_s);
    TableGridModel m(tetel(), columns());
    GridRowPolicy p;
    p.appendOnCompleteLastRow = true;
    p.deleteBlankOnLeave = true;
    m.setRowPolicy(p);
    TableGrid grid;
    grid.setGridModel(&m);
    QStringList shown;
    grid.setRefusalHandler([&](const QStringList& lines) { shown += lines; });
    QSignalSpy left(&grid, &TableGrid::committed);
    grid.resize(600, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.columnWidth(1), 200);

    grid.setCurrentIndex(m.index(0, 2));
    grid.setFocus();
    left.clear();
    QTest::keyClick(&grid, Qt::Key_2); // any key starts the editor
    ASSERT_NE(grid.focusWidget(), &grid);
    QTest::keyClicks(grid.focusWidget(), u"500"_s);
    QTest::keyClick(grid.focusWidget(), Qt::Key_Return); // on to the next cell typed into
    EXPECT_EQ(grid.currentIndex().column(), 3);
    EXPECT_EQ(stored(1, u"ar"_s), Value(2500));
    EXPECT_EQ(text(m, 0, 2), u"2.500"_s);
    ASSERT_FALSE(left.isEmpty());
    EXPECT_EQ(left.first()[1].toInt(), 2);

    // Down on the complete last row: a new row; leaving it blank takes it away again.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(tetel().recno(), 2);
    QTest::keyClick(&grid, Qt::Key_Down); // an incomplete last row gets no other
    EXPECT_EQ(m.rowCount(), 2);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(tetel().count(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(m.markerRow(), 0);
    EXPECT_TRUE(shown.isEmpty());
}

// An amount cell is typed in an amount box: "." grouping shows while typing, the amount is
// stored. What does not fit the field (or its sign position) is typed as it comes and refused
// when the cell is left, with the largest amount the field takes: nothing is stored or cut,
// and the cell stays open with what was typed, where a correction goes.
TEST_F(GridModel, AnAmountCellGroupsWhileTyped)
{
    struct Case
    {
        int column;
        QString keys;
        QString shown;   // in the editor before leaving
        QString value;   // stored, as typed; empty: refused, the stored value kept
        QString largest; // what the refusal names
    };
    const Case cases[] = {
        {2, u"1234567"_s, u"1.234.567"_s, u"1234567"_s, {}},
        {2, u"-1234"_s, u"-1.234"_s, u"-1234"_s, {}},
        {2, u"123456789"_s, u"123.456.789"_s, u"123456789"_s, {}}, // 9 digits fit
        {2, u"1234567890"_s, u"1.234.567.890"_s, {}, u"999.999.999"_s},
        {2, u"-12345678"_s, u"-12.345.678"_s, u"-12345678"_s, {}},
        {2, u"-123456789"_s, u"-123.456.789"_s, {}, u"999.999.999"_s}, // the sign takes a place
        {3, u"12,5"_s, u"12,5"_s, u"12,5"_s, {}},
        {3, u"123"_s, u"123"_s, {}, u"99,99"_s}, // 5,2: two digits before the comma
        {3, u"3."_s, u"3,"_s, u"3"_s, {}},       // the keypad's point is the comma
    };
    add(u"A1"_s, u"Alma"_s, 100, 1);
    TableGridModel m(tetel(), columns());
    TableGrid grid;
    grid.setGridModel(&m);
    QStringList shown;
    grid.setRefusalHandler([&](const QStringList& lines) { shown += lines; });
    grid.resize(600, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        shown.clear();
        const tbl::Decimal before = stored(1, m.column(c.column).field).toDecimal();
        grid.setCurrentIndex(m.index(0, c.column));
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(grid.focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, c.keys);
        EXPECT_EQ(editor->text(), c.shown);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (!c.value.isEmpty()) {
            EXPECT_NE(grid.focusWidget(), editor);
            EXPECT_EQ(stored(1, m.column(c.column).field).toDecimal(), *text::parseAmount(c.value));
            EXPECT_TRUE(shown.isEmpty());
            continue;
        }
        EXPECT_EQ(shown, QStringList({u"A szám nem fér el a mezőben!"_s,
                                      u"A mezőbe írható legnagyobb összeg: %1."_s.arg(c.largest)}));
        EXPECT_EQ(stored(1, m.column(c.column).field).toDecimal(), before);
        ASSERT_EQ(grid.focusWidget(), editor) << "the cell stays open";
        EXPECT_EQ(editor->text(), c.shown);
        EXPECT_EQ(editor->selectedText(), c.shown) << "typed over next";
        QTest::keyClicks(editor, u"7"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(stored(1, m.column(c.column).field).toDecimal(), tbl::Decimal(7));
    }

    // A cell started by typing into it groups too.
    grid.setCurrentIndex(m.index(0, 2));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_9);
    auto* editor = qobject_cast<QLineEdit*>(grid.focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, u"8765"_s);
    EXPECT_EQ(editor->text(), u"98.765"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.focusWidget(), &grid);
    EXPECT_EQ(stored(1, u"ar"_s), Value(98765));
    EXPECT_EQ(text(m, 0, 2), u"98.765"_s);
}

// However an edit ends, Esc among the ways (as a box's Esc keeps its text), the grid tells it
// once, after the value is stored and the editor is closed, and its settling steps run before
// anyone is told.
TEST_F(GridModel, EveryWayOfEndingAnEditCommitsOnceAfterTheValueIsStored)
{
    const LeaveRow ways[] = {
        {LeaveWay::Tab, "Tab"},
        {LeaveWay::Enter, "Enter"},
        {LeaveWay::RightPastTheEnd, "Right past the end"},
        {LeaveWay::ClickOnAnotherCell, "a click on another cell"},
        {LeaveWay::CommitEditsBeforeAButton, "commitEdits before a button acts"},
        {LeaveWay::ClickIntoAnotherBox, "a click into another box"},
        {LeaveWay::Esc, "Esc"}};
    add(u"A1"_s, u"Alma"_s, 100, 1);
    add(u"A2"_s, u"Barack"_s, 200, 1);
    tetel().setOrder(u"kod"_s);
    TableGridModel m(tetel(), columns());
    GridWindow shown(m);
    ASSERT_TRUE(shown.active);
    QWidget& window = shown.window;
    TableGrid* grid = shown.grid;

    struct Told
    {
        int row;
        int column;
        bool editorClosed;
        Value stored;
        bool settled;
    };
    std::vector<Told> told;
    int settlings = 0;
    grid->addSettling(&window, [&](int, int) { ++settlings; });
    QObject::connect(grid, &TableGrid::committed, grid, [&](int row, int column) {
        told.push_back(
            {row, column, !grid->editing(), stored(m.recnoAt(row), u"ar"_s), settlings > 0});
    });

    int price = 300;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        grid->setFocus();
        grid->setCurrentIndex(m.index(0, 2));
        QCoreApplication::processEvents();
        const Value before = stored(1, u"ar"_s);
        told.clear();
        settlings = 0;
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(grid->focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QString::number(++price));
        EXPECT_TRUE(leaveCell(shown, editor, w.way, m.index(1, 1)));
        QCoreApplication::processEvents();
        if (w.way == LeaveWay::Tab) {
            // Tab goes on to the next cell, and leaves it closed: a key typed next starts it.
            EXPECT_EQ(grid->currentIndex(), m.index(0, 3));
        }
        EXPECT_FALSE(grid->editing());
        EXPECT_NE(stored(1, u"ar"_s), before);
        EXPECT_EQ(stored(1, u"ar"_s), Value(price));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].row, 0);
        EXPECT_EQ(told[0].column, 2);
        EXPECT_TRUE(told[0].editorClosed);
        EXPECT_EQ(told[0].stored, Value(price));
        EXPECT_TRUE(told[0].settled);
    }

    // A move with no editor open is told as well, once.
    grid->setFocus();
    grid->setCurrentIndex(m.index(0, 1));
    told.clear();
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].column, 1);
}

// Ctrl+Tab leaves the grid for the control after it and Shift+Ctrl+Tab for the one before,
// from a cell being typed in (stored first) as from any other: the keys never walk the cells.
TEST_F(GridModel, CtrlTabLeavesTheGridForTheNextOrThePreviousControl)
{
    add(u"A1"_s, u"Alma"_s, 100, 1);
    add(u"A2"_s, u"Barack"_s, 200, 1);
    tetel().setOrder(u"kod"_s);
    TableGridModel m(tetel(), columns());
    GridWindow window(m);
    ASSERT_TRUE(window.active);
    TableGrid* grid = window.grid;
    QLineEdit* before = window.before;
    QLineEdit* after = window.after;

    const struct
    {
        const char* name;
        bool open; // typed into first
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QLineEdit* lands;
    } ways[] = {
        {"Ctrl+Tab on a cell", false, Qt::Key_Tab, Qt::ControlModifier, after},
        {"Ctrl+Tab in an open cell", true, Qt::Key_Tab, Qt::ControlModifier, after},
        {"Shift+Ctrl+Tab on a cell", false, Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier, before},
        {"Shift+Ctrl+Tab in an open cell", true, Qt::Key_Tab,
         Qt::ControlModifier | Qt::ShiftModifier, before},
    };
    int price = 500;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        grid->setFocus();
        grid->setCurrentIndex(m.index(1, 2));
        QWidget* typedInto = grid;
        if (w.open) {
            QTest::keyClick(grid, Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(grid->focusWidget());
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, QString::number(++price));
            typedInto = editor;
        }
        QTest::keyClick(typedInto, w.key, w.modifiers);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), w.lands);
        EXPECT_FALSE(grid->editing());
        EXPECT_EQ(grid->currentIndex(), m.index(1, 2)) << "no cell was walked";
        if (w.open) {
            EXPECT_EQ(stored(2, u"ar"_s), Value(price));
        }
    }
}

// A refused value keeps its cell open with what was typed, selected, and the focus, however
// the cell was being left: nothing moves on, the message is shown once, the stored value
// stays; what is typed next goes into the cell, and then it is stored.
TEST_F(GridModel, ARefusedValueKeepsItsCellOpenWithTheTypingHoweverItIsLeft)
{
    const LeaveRow ways[] = {
        {LeaveWay::Tab, "Tab"},
        {LeaveWay::Enter, "Enter"},
        {LeaveWay::CtrlTab, "Ctrl+Tab"},
        {LeaveWay::Esc, "Esc"},
        {LeaveWay::ClickOnAnotherCell, "a click on another cell"},
        {LeaveWay::ClickIntoAnotherBox, "a click into another box"},
        {LeaveWay::CommitEditsBeforeAButton, "commitEdits before a button acts"}};
    add(u"A1"_s, u"Alma"_s, 100, 1);
    add(u"A2"_s, u"Barack"_s, 200, 1);
    tetel().setOrder(u"kod"_s);
    auto cols = columns();
    cols[2].validate = [](const Value& v, const GridRow&) -> QStringList {
        if (v.toDecimal().isNegative())
            return {u"Negatív ár nem adható meg!"_s};
        return {};
    };
    TableGridModel m(tetel(), cols);
    GridWindow window(m);
    ASSERT_TRUE(window.active);
    TableGrid* grid = window.grid;
    QStringList shown;
    grid->setRefusalHandler([&](const QStringList& lines) { shown += lines; });
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        shown.clear();
        grid->setFocus();
        grid->setCurrentIndex(m.index(0, 2));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(grid->focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, u"-40"_s);
        const bool settled = leaveCell(window, editor, w.way, m.index(1, 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(settled, w.way != LeaveWay::CommitEditsBeforeAButton);
        EXPECT_EQ(shown, QStringList{u"Negatív ár nem adható meg!"_s});
        EXPECT_EQ(stored(1, u"ar"_s), Value(100));
        EXPECT_TRUE(grid->editing());
        EXPECT_EQ(grid->currentIndex(), m.index(0, 2));
        ASSERT_EQ(QApplication::focusWidget(), editor);
        EXPECT_EQ(editor->text(), u"-40"_s);
        EXPECT_EQ(editor->selectedText(), u"-40"_s);
        // Asked again as it stands (a button's press and release both ask): refused without
        // a second message.
        EXPECT_FALSE(commitEdits(grid));
        EXPECT_EQ(shown.size(), 1);
        QTest::keyClicks(editor, u"45"_s);
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(stored(1, u"ar"_s), Value(45));
        EXPECT_FALSE(grid->editing());
        EXPECT_EQ(grid->currentIndex(), m.index(0, 3));
        EXPECT_EQ(shown.size(), 1);
        // Back to the price for the next way.
        typeCell(grid, 0, 2, u"100"_s);
    }
}

} // namespace
