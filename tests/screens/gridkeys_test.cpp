// Where the keys land in every grid the user types into. Each row of the table is one grid of
// one screen (the commit-ways grids, the invoice lists, the ledger account table, the
// statements, and the lists whose rows come with their labels) and one thing the user does:
// Enter or Tab at a row's last cell and at the grid's last cell, Ctrl+Tab, a refused value and
// the typing that follows it, Esc in an open cell, Ctrl+Delete and Delete in and outside an
// open cell, the page entered by the keyboard. Each asserts where the next key typed lands
// (the cell, or the control after the grid) and that no other cell the user types into
// changed, nor a row came or went. The rule it holds (DESIGN.md's "Grids"): Enter and Tab go
// to the next cell the user types into, the next row's first amount where the rows come with
// their labels, and never put a digit over a label or a name; Enter past the last row adds a
// row where the list takes one that way, else it and Tab hand on to the next control.

#include "gridcases.h"

#include "platform/forms/dialogresponder.h"
#include "platform/forms/editcommit.h"
#include "platform/forms/messagedialog.h"

#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include <map>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

using namespace grids;

/// What Enter does at the grid's last cell.
enum class AtEnd
{
    NewRow, ///< a row is added and its first cell is current
    Leaves, ///< the focus goes to the control after the grid
};

/// A grid and how its keys go.
struct KeyGrid
{
    const char* name; ///< the grid case (gridcases.h)
    /// The cells the user types into on a filled row, in their order (a label is not one).
    QStringList stops;
    QString label = {};        ///< the rows' label, where they come with one
    AtEnd end = AtEnd::NewRow; ///< Enter at the last row's last cell
    bool removes = true;       ///< Ctrl+Delete on a cell deletes its row
    /// Statements: the row typed into, the next one the user types into and the last one
    /// ("field=value"); lists use their first, second and last rows.
    QString row = {}, nextRow = {}, lastRow = {};
    /// A refused value: the cell, what is typed, the message's beginning, what the cell
    /// holds afterwards (empty field: an amount too wide for the first amount, refused with the
    /// largest it takes, the typing kept).
    QString refusedField = {}, refusedTyped = {}, refusal = {};
    bool refusalClears = false;   ///< the refused cell is cleared (a direction)
    QString correction = u"5"_s;  ///< typed into the refused cell next
    QString lastValue = u"7"_s;   ///< typed into a row's last cell
    bool enterOnlyStores = false; ///< the first Enter in an open cell only stores it
    bool firstInput = false;      ///< the grid is its page's first input
    QString escField = {};        ///< the cell Esc is tried in (default: the first amount)
    /// Cells the screen fills from what is typed beside them (an account's kind): not compared.
    QStringList followers = {};
};

const std::vector<KeyGrid>& keyGrids()
{
    static const std::vector<KeyGrid> all = {
        // Lists whose rows the user names.
        {"ValuationChanges", {u"eszkoz"_s, u"eredet"_s, u"megv"_s}},
        // An increase wider than its seven digits.
        {.name = "TangibleAssets",
         .stops = {u"eszkoz"_s, u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s},
         .refusedField = u"bnov"_s,
         .refusedTyped = u"1234567890"_s,
         .refusal =
             u"A szám nem fér el a mezőben! A mezőbe írható legnagyobb összeg: 9.999.999."_s},
        {"BoundDepreciationIgen", {u"eszkoz"_s, u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s}},
        {"BoundRevenueIgen", {u"nev"_s, u"osszeg"_s}},
        {"Revaluation", {u"nev"_s, u"nyit"_s, u"nov"_s, u"csok"_s}},
        {"InvestmentImpairment", {u"eszkoz"_s, u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s}},
        {"PlanChange", {u"nev"_s, u"ered"_s, u"megv"_s}},
        {"EnvironmentalProvisions", {u"nev"_s, u"ek"_s, u"ee"_s, u"tk"_s, u"te"_s}},
        {"HazardousWaste", {u"voszt"_s, u"nym"_s, u"nye"_s, u"nm"_s, u"ne"_s, u"csm"_s, u"cse"_s}},
        {"BoundLiabilityIgen", {u"kotnev"_s, u"kotossz"_s}},
        {"ShortTermLoans", {u"nev"_s, u"osszeg"_s}},
        {"ReceivableImpairment", {u"nev"_s, u"ossz1"_s, u"ossz2"_s, u"ossz3"_s, u"ossz4"_s}},
        {"CapitalMovements", {u"nev"_s, u"nyit"_s, u"no"_s, u"csok"_s}},
        {"TiedUpReserve", {u"nev"_s, u"osszeg"_s}},
        {"ExportRegions", {u"terulet"_s, u"bevet"_s, u"import"_s}},
        {"ExportSubsidies", {u"fajta"_s, u"osszeg"_s, u"kozv"_s, u"elabe"_s}},
        {"SupportProgrammes", {u"nev"_s, u"eny"_s, u"ek"_s, u"ef"_s, u"tny"_s, u"tk"_s, u"tf"_s}},
        {"CivilGrants", {u"nev"_s, u"szekhely"_s, u"adoszam"_s, u"osszeg"_s}},
        {"TaxBaseItems", {u"nev"_s, u"nov"_s, u"csokk"_s}},
        {"AuditorFees", {u"nev"_s, u"dij"_s}, {}, AtEnd::Leaves},
        {"Subsidiaries", {u"nev"_s, u"szek"_s}},
        {"GeneralMembers", {u"nev"_s, u"hol"_s, u"arany"_s}},
        {"Provisions", {u"jogcim"_s, u"osszeg"_s, u"felh"_s}},
        {"LongTermLiabilities", {u"nev"_s, u"osszeg"_s}},
        // Lists whose rows come with their labels: the keys go from amount to amount.
        {.name = "StaffNumbers",
         .stops = {u"fizikai"_s, u"szellemi"_s},
         .label = u"megn"_s,
         .firstInput = true},
        {.name = "StaffContributions", .stops = {u"osszeg"_s}, .label = u"megn"_s},
        {.name = "MinutesAttendees", .stops = {u"szarany"_s}, .label = u"nev"_s},
        // The names come from the grid above: the figures' name takes no typing.
        {"SubsidiaryFigures", {u"stoke"_s, u"jtoke"_s, u"tartalek"_s, u"reszar"_s, u"merlege"_s}},
        // The statements: their lines come with the screen.
        {.name = "BalanceSheet",
         .stops = {u"elozo"_s, u"targyev"_s},
         .end = AtEnd::Leaves,
         .removes = false,
         .row = u"mkod=005"_s,
         .nextRow = u"mkod=006"_s,
         .lastRow = u"mkod=108"_s},
        {.name = "IncomeStatement",
         .stops = {u"elozo"_s, u"mod"_s, u"targyev"_s},
         .end = AtEnd::Leaves,
         .removes = false,
         .row = u"ekod=01"_s,
         .nextRow = u"ekod=02"_s,
         .lastRow = u"ekod=46"_s},
        // The invoice lists: a date or a direction refused keeps the typing in its cell.
        {.name = "CustomerInvoices",
         .stops = {u"vsznev"_s, u"szamla"_s, u"kibdat"_s, u"teljdat"_s, u"esedat"_s, u"vegossz"_s,
                   u"fizossz"_s},
         .removes = false},
        {.name = "SupplierInvoices",
         .stops = {u"vsznev"_s, u"szamla"_s, u"kibdat"_s, u"teljdat"_s, u"esedat"_s, u"vegossz"_s,
                   u"fizossz"_s},
         .removes = false,
         .refusedField = u"esedat"_s,
         .refusedTyped = u"20241345"_s,
         .refusal = u"Érvénytelen dátum"_s,
         .correction = u"20250131"_s},
        {.name = "ForeignInvoices",
         .stops = {u"vsznev"_s, u"szamla"_s, u"irany"_s, u"kibdat"_s, u"teljdat"_s, u"esedat"_s,
                   u"penznem"_s, u"vegossz"_s, u"vegoft"_s, u"fizossz"_s, u"fizft"_s, u"arfnyer"_s},
         .removes = false,
         .refusedField = u"irany"_s,
         .refusedTyped = u"q"_s,
         .refusal = u"X - belföldi"_s,
         .refusalClears = true,
         .correction = u"i"_s},
        // The account table: the first Enter in an open cell stores it, the next moves on; on
        // the last row's kind it adds a summary row.
        {.name = "AccountTable",
         .stops = {u"fokszam"_s, u"foknev"_s, u"nytart"_s, u"nykov"_s, u"itart"_s, u"ikov"_s,
                   u"konyvel"_s},
         .removes = false,
         .lastValue = u"1"_s,
         .enterOnlyStores = true,
         .escField = u"fokszam"_s,
         .followers = {u"konyvel"_s}},
    };
    return all;
}

/// What the user does.
enum class Act
{
    EnterAtRowEnd,
    TabAtRowEnd,
    EnterAtGridEnd,
    TabAtGridEnd,
    CtrlTab,
    ShiftCtrlTab,
    RefusedThenTyping,
    EscInOpenCell,
    CtrlDeleteInOpenCell,
    CtrlDeleteOnCell,
    DeleteInOpenCell,
    DeleteOnCell,
    EnteredByKeyboard,
    PageEntered,
};

const char* actName(Act a)
{
    switch (a) {
    case Act::EnterAtRowEnd:
        return "EnterAtRowEnd";
    case Act::TabAtRowEnd:
        return "TabAtRowEnd";
    case Act::EnterAtGridEnd:
        return "EnterAtGridEnd";
    case Act::TabAtGridEnd:
        return "TabAtGridEnd";
    case Act::CtrlTab:
        return "CtrlTab";
    case Act::ShiftCtrlTab:
        return "ShiftCtrlTab";
    case Act::RefusedThenTyping:
        return "RefusedThenTyping";
    case Act::EscInOpenCell:
        return "EscInOpenCell";
    case Act::CtrlDeleteInOpenCell:
        return "CtrlDeleteInOpenCell";
    case Act::CtrlDeleteOnCell:
        return "CtrlDeleteOnCell";
    case Act::DeleteInOpenCell:
        return "DeleteInOpenCell";
    case Act::DeleteOnCell:
        return "DeleteOnCell";
    case Act::EnteredByKeyboard:
        return "EnteredByKeyboard";
    case Act::PageEntered:
        return "PageEntered";
    }
    return "";
}

struct Param
{
    const KeyGrid* k;
    Act act;
};

void PrintTo(const Param& p, std::ostream* os)
{
    *os << p.k->name << ' ' << actName(p.act);
}

/// The text of a dialog as the responder saw it.
QString textOf(const ShownDialog& d)
{
    return d.lines.join(u' ');
}

/// The control Tab gives the focus to from `from` (Shift+Tab with `forward` false), passing
/// over what lies inside it, as the window's focus chain has it.
QWidget* controlBeside(QWidget* from, bool forward)
{
    QWidget* window = from->window();
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (from->isAncestorOf(w) || w->window() != window)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
            w->isVisibleTo(window) && w->isEnabled())
            return w;
    }
    return nullptr;
}

QString describe(const QWidget* w)
{
    return w ? w->objectName() + u" ("_s + QString::fromLatin1(w->metaObject()->className()) + u')'
             : u"(none)"_s;
}

/// The largest amount a number field n,d takes, as the forms show it.
QString largest(int width, int decimals)
{
    const int whole = decimals > 0 ? width - decimals - 1 : width;
    QString digits(whole, u'9');
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return decimals > 0 ? digits + u',' + QString(decimals, u'9') : digits;
}

class GridKeys : public GridScreens, public ::testing::WithParamInterface<Param>
{
public:
    /// The screen of `c` open, shown and active, its page in front; a rule's question is
    /// answered "Igen" (the typed value stays), a way-out question "Kilépés".
    QWidget* open(const GridCase& c)
    {
        session().closeDatabases();
        c.seed(*this);
        answerQuestions(u"Igen"_s);
        QWidget* s = c.open();
        if (!s)
            return nullptr;
        if (auto* paged = qobject_cast<lapform*>(s); paged && c.page)
            paged->setAktlap(c.page);
        if (c.arrange)
            c.arrange(*this, s);
        QCoreApplication::processEvents();
        return s;
    }
    void TearDown() override
    {
        dialogs.onOpen({});
        delete m_screen.data();
        closeLeftovers();
        GridScreens::TearDown();
    }

    /// The grid's row holding "field=value", or `fallback` for a list.
    static int rowAt(TableGrid* g, const QString& key, int fallback)
    {
        if (key.isEmpty())
            return fallback;
        GridCase c;
        c.rowKey = key;
        return rowOf(g, c);
    }
    static QModelIndex cell(TableGrid* g, int row, const QString& field)
    {
        return g->model()->index(row, g->gridModel()->columnOf(field));
    }
    /// Every cell the user types into, by row: what the table holds.
    std::vector<QStringList> typedCells(TableGrid* g) const
    {
        TableGridModel* m = g->gridModel();
        m->refresh();
        std::vector<QStringList> rows;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(r, c);
                if ((m->flags(i) & Qt::ItemIsEditable) && (m->flags(i) & Qt::ItemIsEnabled) &&
                    !m_followers.contains(m->column(c).field))
                    cells << m->column(c).field + u'=' + storedAs(i);
            }
            rows.push_back(cells);
        }
        return rows;
    }
    /// `after` is `before` but for `changes` ("row:field=value"), with no row come or gone.
    ::testing::AssertionResult onlyChanged(const std::vector<QStringList>& before,
                                           const std::vector<QStringList>& after,
                                           const QStringList& changes) const
    {
        if (after.size() != before.size())
            return ::testing::AssertionFailure()
                   << before.size() << " rows became " << after.size();
        QStringList got;
        for (size_t r = 0; r < after.size(); ++r)
            for (qsizetype c = 0; c < after[r].size(); ++c)
                if (after[r][c] != before[r].value(c))
                    got << QString::number(r) + u':' + after[r][c];
        QStringList want;
        for (const QString& c : changes)
            if (!m_followers.contains(c.section(u':', 1).section(u'=', 0, 0)))
                want << c;
        got.sort();
        want.sort();
        if (got == want)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "changed: " << got.join(u", "_s).toStdString()
               << "\n  expected: " << want.join(u", "_s).toStdString();
    }
    static QString change(int row, const QString& field, const QString& value)
    {
        return QString::number(row) + u':' + field + u'=' + value;
    }
    /// What a cell holds: an amount as its plain number ("7"), any other as its text.
    static QString storedAs(const QModelIndex& at)
    {
        const QVariant amount = at.data(TableGridModel::AmountRole);
        if (amount.isValid())
            return amount.value<tbl::Decimal>().toString();
        return at.data(Qt::EditRole).toString().trimmed();
    }
    /// Opens the cell with F2 and types `text` over what it holds.
    static QLineEdit* openAndType(TableGrid* g, const QModelIndex& at, const QString& text)
    {
        g->setFocus();
        g->setCurrentIndex(at);
        QTest::keyClick(g, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor || !g->isAncestorOf(editor))
            return nullptr;
        editor->selectAll();
        typeText(editor, text);
        return editor;
    }
    /// The grid's open editor, where the focus is; null when the focus is elsewhere.
    static QLineEdit* openEditor(TableGrid* g)
    {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && g->isAncestorOf(editor) && g->editing() ? editor : nullptr;
    }
    /// The first amount of the row: the first stop whose field is a number.
    static QString firstAmount(TableGrid* g, const KeyGrid& k)
    {
        const tbl::TableDef& def = g->gridModel()->area().def();
        for (const QString& f : k.stops)
            if (const tbl::FieldDef* d = def.field(f); d && d->type == tbl::FieldType::Number)
                return f;
        return {};
    }

    /// Types the probe (a digit) where the focus is and stores it as a button would: the
    /// cell it opened, if any.
    void probe()
    {
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at);
        QTest::keyClick(at, Qt::Key_7);
        commitEdits(at);
        QCoreApplication::processEvents();
    }

    QPointer<QWidget> m_screen;
    QStringList m_followers; ///< the grid's cells that follow others
};

TEST_P(GridKeys, TheNextKeyLandsWhereTheRuleSays)
{
    const KeyGrid& k = *GetParam().k;
    const Act act = GetParam().act;
    const GridCase& c = gridCase(k.name);
    m_followers = k.followers;
    m_screen = open(c);
    ASSERT_TRUE(m_screen) << "the screen did not open";
    TableGrid* g = gridOf(m_screen, c.grid);
    ASSERT_TRUE(g) << c.grid.toStdString();
    ASSERT_TRUE(g->isVisible());
    TableGridModel* m = g->gridModel();
    const bool statement = !k.row.isEmpty();
    // A list of one row gets a second one to go on to (Down on its last row, as the user adds).
    if (!statement && m->rowCount() < 2 && act != Act::EnterAtGridEnd && act != Act::TabAtGridEnd) {
        g->setFocus();
        g->setCurrentIndex(cell(g, m->rowCount() - 1, k.stops.front()));
        QTest::keyClick(g, Qt::Key_Down);
        ASSERT_GE(m->rowCount(), 2) << "no second row";
    }
    const int first = rowAt(g, k.row, 0);
    const int next = rowAt(g, k.nextRow, 1);
    const int last = rowAt(g, k.lastRow, m->rowCount() - 1);
    ASSERT_GE(first, 0);
    ASSERT_GE(next, 0);
    ASSERT_GE(last, 0);
    const std::vector<QStringList> before = typedCells(g);
    dialogs.clearShown();
    const auto refusals = [this] {
        QStringList out;
        for (const ShownDialog& d : dialogs.shown())
            if (!textOf(d).contains(kRuleQuestion))
                out << textOf(d);
        return out;
    };

    switch (act) {
    case Act::EnterAtRowEnd:
    case Act::TabAtRowEnd:
    case Act::EnterAtGridEnd:
    case Act::TabAtGridEnd: {
        const bool enter = act == Act::EnterAtRowEnd || act == Act::EnterAtGridEnd;
        const bool atEnd = act == Act::EnterAtGridEnd || act == Act::TabAtGridEnd;
        const int row = atEnd ? last : first;
        const QModelIndex from = cell(g, row, k.stops.back());
        QWidget* after = controlBeside(g, true);
        QLineEdit* editor = openAndType(g, from, k.lastValue);
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, enter ? Qt::Key_Return : Qt::Key_Tab);
        if (enter && k.enterOnlyStores) {
            // Stored, the cell stays; the next Enter moves on.
            EXPECT_EQ(g->currentIndex(), from);
            EXPECT_FALSE(g->editing());
            QTest::keyClick(g, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(refusals().isEmpty()) << refusals().join(u'\n').toStdString();
        const QString typed = storedAs(cell(g, row, k.stops.back()));
        if (!atEnd || (enter && k.end == AtEnd::NewRow)) {
            // On to the next row's first cell the user types into (a new one at the end).
            const int to = atEnd ? row + 1 : next;
            ASSERT_EQ(m->rowCount(), int(before.size()) + (atEnd ? 1 : 0));
            const QString field = atEnd && !k.label.isEmpty() ? k.label : k.stops.front();
            ASSERT_EQ(g->currentIndex(), cell(g, to, field))
                << "at " << g->currentIndex().row() << ", "
                << m->column(g->currentIndex().column()).field.toStdString();
            EXPECT_FALSE(g->editing()) << "the cell moved to is not opened";
            EXPECT_EQ(QApplication::focusWidget(), g);
            // The digit typed next: into an amount or an empty name, never over a name.
            const QString was = storedAs(cell(g, to, field));
            probe();
            const tbl::FieldDef* f = m->area().def().field(field);
            const bool takes = f->type != tbl::FieldType::Text || was.isEmpty();
            EXPECT_EQ(storedAs(cell(g, to, field)), takes ? u"7"_s : was);
            std::vector<QStringList> now = typedCells(g);
            QStringList changes{change(row, k.stops.back(), typed)};
            if (atEnd)
                now.pop_back(); // the new row, with the digit
            else if (takes)
                changes << change(to, field, u"7"_s);
            EXPECT_TRUE(onlyChanged(before, now, changes));
        } else {
            // Past the last cell: the control after the grid, never a row of it in edit mode.
            EXPECT_EQ(QApplication::focusWidget(), after)
                << describe(QApplication::focusWidget()).toStdString() << " instead of "
                << describe(after).toStdString();
            EXPECT_FALSE(g->editing());
            EXPECT_TRUE(onlyChanged(before, typedCells(g), {change(row, k.stops.back(), typed)}));
        }
        break;
    }
    case Act::CtrlTab:
    case Act::ShiftCtrlTab: {
        const bool forward = act == Act::CtrlTab;
        QWidget* beside = controlBeside(g, forward);
        QLineEdit* editor = openAndType(g, cell(g, first, k.stops.back()), k.lastValue);
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_Tab,
                        forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), beside)
            << describe(QApplication::focusWidget()).toStdString() << " instead of "
            << describe(beside).toStdString();
        EXPECT_FALSE(g->editing());
        EXPECT_TRUE(
            onlyChanged(before, typedCells(g),
                        {change(first, k.stops.back(), storedAs(cell(g, first, k.stops.back())))}));
        break;
    }
    case Act::RefusedThenTyping: {
        QString field = k.refusedField;
        QString typed = k.refusedTyped;
        QString message = k.refusal;
        if (field.isEmpty()) {
            field = firstAmount(g, k);
            if (field.isEmpty())
                GTEST_SKIP() << "names only: a name stops at its width, nothing is refused";
            const tbl::FieldDef* f = m->area().def().field(field);
            typed = QString(f->decimals > 0 ? f->width - f->decimals : f->width + 1, u'1');
            message = u"A szám nem fér el a mezőben! A mezőbe írható legnagyobb összeg: %1."_s.arg(
                largest(f->width, f->decimals));
        }
        const QModelIndex at = cell(g, first, field);
        QLineEdit* editor = openAndType(g, at, typed);
        ASSERT_TRUE(editor);
        const QString shown = editor->text();
        dialogs.answer(Qt::Key_Return); // the refusal, answered with Enter
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_EQ(refusals().size(), 1) << refusals().join(u'\n').toStdString();
        EXPECT_TRUE(refusals().front().startsWith(message)) << refusals().front().toStdString();
        // The cell stays open with what was typed, selected, and keeps the focus.
        QLineEdit* held = openEditor(g);
        ASSERT_TRUE(held) << describe(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(g->currentIndex(), at);
        EXPECT_EQ(held->text(), k.refusalClears ? QString() : shown);
        EXPECT_EQ(held->selectedText(), held->text());
        // Typed on: the keys go into the cell, and only the cell changes.
        const QString stored = storedAs(at);
        typeText(QApplication::focusWidget(), k.correction);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(refusals().size(), 1) << refusals().join(u'\n').toStdString();
        EXPECT_FALSE(g->editing());
        EXPECT_NE(storedAs(at), stored);
        EXPECT_TRUE(onlyChanged(before, typedCells(g), {change(first, field, storedAs(at))}));
        break;
    }
    case Act::EscInOpenCell: {
        // An amount, or in a list of names only its name.
        QString field = k.escField.isEmpty() ? firstAmount(g, k) : k.escField;
        if (field.isEmpty())
            field = k.stops.front();
        ASSERT_FALSE(field.isEmpty());
        const QString table = c.tables.front();
        QLineEdit* editor = openAndType(g, cell(g, first, field), u"5"_s);
        ASSERT_TRUE(editor);
        ASSERT_FALSE(column(table, field).contains(u"5"_s));
        // Stored as a box's Esc keeps its text, then Esc does what it does on the screen.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(m_screen) << "Esc closes the screen";
        closeLeftovers();
        session().closeDatabases();
        EXPECT_TRUE(column(table, field).contains(u"5"_s))
            << column(table, field).join(u", "_s).toStdString();
        break;
    }
    case Act::CtrlDeleteInOpenCell:
    case Act::DeleteInOpenCell: {
        // The editor's own keys: a word, a character goes; the row and the table stay.
        const QModelIndex at = cell(g, first, k.stops.front());
        QLineEdit* editor = openAndType(g, at, u"12 34"_s);
        ASSERT_TRUE(editor);
        const QString typed = editor->text();
        editor->home(false);
        QTest::keyClick(editor, Qt::Key_Delete,
                        act == Act::CtrlDeleteInOpenCell ? Qt::ControlModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(openEditor(g), editor) << "the cell stays open";
        EXPECT_NE(editor->text(), typed) << "the editor deleted from its text";
        EXPECT_TRUE(onlyChanged(before, typedCells(g), {}));
        EXPECT_TRUE(refusals().isEmpty()) << refusals().join(u'\n').toStdString();
        break;
    }
    case Act::CtrlDeleteOnCell:
    case Act::DeleteOnCell: {
        const bool ctrl = act == Act::CtrlDeleteOnCell;
        const QStringList firstRow = before[size_t(first)];
        g->setFocus();
        g->setCurrentIndex(cell(g, first, k.stops.back()));
        QTest::keyClick(g, Qt::Key_Delete, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(g->editing());
        if (ctrl && k.removes) {
            // The row goes, asking nothing; the others stay as they were.
            std::vector<QStringList> expected = before;
            expected.erase(expected.begin() + first);
            EXPECT_TRUE(onlyChanged(expected, typedCells(g), {}));
        } else {
            EXPECT_TRUE(onlyChanged(before, typedCells(g), {}));
        }
        EXPECT_TRUE(dialogs.shown().empty()) << textOf(dialogs.shown().front()).toStdString();
        break;
    }
    case Act::EnteredByKeyboard: {
        const std::vector<QStringList>& typed0 = before;
        // The grid entered with the keyboard, standing on its first cell: a label passes the
        // focus on to the row's first amount; any other cell keeps it.
        g->setCurrentIndex(m->index(first, 0));
        QWidget* before = controlBeside(g, false);
        ASSERT_TRUE(before);
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() != g)
            g->setFocus(Qt::TabFocusReason); // the control before moved on elsewhere
        const QString field = k.label.isEmpty() ? m->column(0).field : k.stops.front();
        EXPECT_EQ(g->currentIndex(), cell(g, first, field))
            << m->column(g->currentIndex().column()).field.toStdString();
        const QString was = storedAs(cell(g, first, field));
        probe();
        const bool takes =
            (m->flags(cell(g, first, field)) & Qt::ItemIsEditable) &&
            (m->area().def().field(field)->type != tbl::FieldType::Text || was.isEmpty());
        EXPECT_TRUE(onlyChanged(typed0, typedCells(g),
                                takes ? QStringList{change(first, field, u"7"_s)} : QStringList{}));
        break;
    }
    case Act::PageEntered: {
        // Another page, then this one again by the paging: its first field is the first amount.
        auto* paged = qobject_cast<lapform*>(m_screen.data());
        ASSERT_TRUE(paged);
        int other = 0;
        for (int n = 1; n <= paged->pageCount() && !other; ++n)
            if (n != c.page && paged->pageEnabled(n))
                other = n;
        paged->setAktlap(other);
        paged->setAktlap(c.page);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), g)
            << describe(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(g->currentIndex(), cell(g, 0, k.stops.front()));
        for (const char* key : {"1", "2"})
            typeText(QApplication::focusWidget(), QString::fromLatin1(key));
        commitEdits(g);
        EXPECT_TRUE(onlyChanged(before, typedCells(g), {change(0, k.stops.front(), u"12"_s)}));
        break;
    }
    }
}

std::vector<Param> params()
{
    std::vector<Param> out;
    for (const KeyGrid& k : keyGrids())
        for (Act a : {Act::EnterAtRowEnd, Act::TabAtRowEnd, Act::EnterAtGridEnd, Act::TabAtGridEnd,
                      Act::CtrlTab, Act::ShiftCtrlTab, Act::RefusedThenTyping, Act::EscInOpenCell,
                      Act::CtrlDeleteInOpenCell, Act::CtrlDeleteOnCell, Act::DeleteInOpenCell,
                      Act::DeleteOnCell, Act::EnteredByKeyboard, Act::PageEntered})
            if (a != Act::PageEntered || k.firstInput)
                out.push_back({&k, a});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Grids, GridKeys, ::testing::ValuesIn(params()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(info.param.k->name) + actName(info.param.act);
                         });

} // namespace
