#pragma once

// The page kit's bound list: one list table on a chapter page with its keys, its ledger-bound
// cells, the name take-over, its derived columns, its totals and its buttons, made in one
// line with PageKit::boundList:
//
//     // named provisions whose amounts may come from ledger accounts, totalled:
//     auto* l = boundList(ListRows::bound(provisions()), {name, formed, used},
//                         {u"osszeg"_s, u"felh"_s}, texts);
//     // receivables numbered "00001" ... as rows are added, the accumulated impairment derived:
//     auto* k = boundList(ListRows::numbered(u"kovet"_s, u"tkod"_s, 5, {u"nev"_s}), columns,
//                         {u"ossz1"_s, u"ossz2"_s, u"ossz3"_s, u"ossz4"_s, u"ossz5"_s});
//     k->derive({u"ossz2"_s, u"ossz3"_s, u"ossz4"_s}, [](tbl::WorkArea& row) {
//         row.replace(u"ossz5"_s, row.number(u"ossz2"_s) + row.number(u"ossz3"_s) -
//                                     row.number(u"ossz4"_s));
//     });
//
// What the list then does:
// - rows: when its page comes to the front an empty list gets its first row (a bound list
//   its first key, "83001" or "I001"; any other list a blank row, without a number); Down on
//   the last row and Enter in its last column append a row with the next key or number; a
//   row past the last running number is refused with "A táblázatba nem vehető fel több
//   sor!"; when the page is left the blank rows go (a bound list's with their ledger rules);
// - ledger cells (a bound list): each bound column of its ledger::BoundList is a
//   ledger::LedgerCells column (F1 takes the amount over, typing over a bound amount asks),
//   and F1 in the name cell takes an account's name, then with `bindQuestion` binds the row's
//   amounts to that account;
// - derived columns: after a commit in a column of one of derive()'s fields (or an amount
//   taken over there) the row's computed fields are written; a movement schedule's closing
//   `bzar` always follows its four amounts;
// - totals: one read-only box a total, with one rule: the sum of the list's rows as the
//   database holds them (ledger::listTotals; ListTotal::skipsBlankRows leaves out the rows
//   not named yet), shown as ListTotal::format writes it, again after every commit of the grid
//   (TableGrid::committed, however the cell was left: a move, Enter, a tab, a paging
//   button, a closing, a click elsewhere), every take-over, removal, clearing, entering
//   and leaving;
// - buttons: `removeButton` ("Töröl") removes the current row (a bound list's with its
//   rules; an emptied list gets its first row again), `clearButton` ("Összes sor törlése")
//   every row (a bound list's and every rule of its keys), leaving one first row;
// - keys: Enter and Tab go on to the next cell the user types into (TableGrid), a new row
//   past the last one where Enter appends (ListTexts::enterAppends), the next row's first
//   amount where the rows come with their names (ListTexts::labelledRows);
// - Ctrl+Delete on a cell not being typed in removes the current row as "Töröl" does, on
//   every list with a column that takes typing, with or without the button; the line right
//   under the grid says so (PageList::setRowsRemovable).
// Under the grid stand the totals, the new-row hint, the F1 hints and the buttons, in that
// order (ListTexts moves the hints or the buttons up under the grid).
// Its parts are named after the list's id (the table; a movement schedule's letter):
// "lista_<id>", the grid "grid_<id>", the totals "total_<id>_<field>", the buttons
// "torol_<id>", the hints "atfok1_<id>" (name) and "atfok2_<id>" (amount).

#include "ledger/boundlist.h"
#include "platform/forms/tablegridmodel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class AmountBox;
class FocusButton;
class QLabel;
class TableGrid;
namespace ledger {
class LedgerCells;
}
namespace tbl {
class Database;
}

namespace chapters {

class ChapterScreen;
class PageList;

/// The line under a list whose rows the user adds.
inline constexpr char16_t kNewRowHint[] =
    u"A táblázatban új sort  lefelé mutató nyíllal vehet fel!";

/// What a bound list holds: the rows of its table, and how a new row is keyed.
struct ListRows
{
    /// The rows of `table`, without keys; a row blank in every field of `blank` is no row.
    static ListRows plain(const QString& table, QStringList blank);
    /// Ledger-bound rows (ledger/boundlist.h): keyed by the list's prefix and a running number,
    /// its columns bindable to ledger accounts; a row with a blank name is no row.
    static ListRows bound(ledger::BoundList list);
    /// The rows of `table`, each added with a key numbered in `field`: `digits` digits, one
    /// more than the last row's ("00001" after a row without a number); the row an empty
    /// list gets on entering has none. A row blank in every field of `blank` is no row.
    static ListRows numbered(const QString& table, const QString& field, int digits,
                             QStringList blank);

    /// The list's table; for a bound list its keys, letter and bindable columns as well.
    ledger::BoundList list;
    bool ledgerBound = false;
    QStringList blank; ///< a list that is not bound: the fields of its blank-row test
    /// A list that is not bound: its own blank-row test instead of `blank`; a bound list:
    /// rows it picks go on leaving as the nameless ones do, with their rules.
    std::function<bool(const tbl::WorkArea& row)> blankWhen;
    QString numberField; ///< numbered lists: the field of the running number
    int digits = 0;

    /// What the list's parts are named after: the table, a movement schedule's letter.
    QString id() const;
};

/// A total under a list: the sum of `field`, in a box named `name` ("total_<id>_<field>"
/// when empty).
struct ListTotal
{
    ListTotal(QString totalled, QString boxName = {})
        : field(std::move(totalled)), name(std::move(boxName))
    {
    }
    QString field;
    QString name;
    /// The sum as the box shows it; by default the amount with "." grouping.
    std::function<QString(const tbl::Decimal&)> format;
    /// The rows nobody is named in yet (blank by the list's name or ListRows::blank fields)
    /// add nothing.
    bool skipsBlankRows = false;
};

/// What a bound list shows and asks beyond its rows and columns.
struct ListTexts
{
    QString totalCaption = QStringLiteral("Ö s s z e s e n :");
    int totalWidth = 10; ///< digits of a total box
    /// kNewRowHint under the list.
    bool newRowHint = false;
    /// The hints of a bound list, shown while a name cell, or a bindable amount cell, has
    /// the focus; an empty one is not shown at all.
    QString nameHint = QStringLiteral("F1   -   Főkönyvi számla nevének átvétele");
    QString amountHint = QStringLiteral("F1   -   Adatátvétel főkönyvi számlákról");
    QString pickerStart; ///< where F1 in a name cell opens the account picker
    /// Asked after F1 named a row, to bind the row's amounts to the account; empty: the
    /// name only.
    QString bindQuestion;
    bool bindAsTakeOver = true; ///< asked as the take-over asks (uzen3m), else plainly (uzen3)
    QString removeButton;       ///< the caption of the button removing the current row; none
    QString removeName;         ///< that button's object name; "torol_<id>" when empty
    bool clearButton = false;   ///< "Összes sor törlése"
    /// The buttons stand at the left of the totals line instead of below the list.
    bool buttonsBesideTotals = false;
    /// A bound list: F1 in a name cell takes an account's name (with its hint).
    bool nameTakeOver = true;
    /// Enter past the last row's last cell adds a row (not after a blank one); off, it goes
    /// on to the page's next control as Tab does, and Down on the last row is the only way to
    /// add a row.
    bool enterAppends = true;

    // Where the parts stand and how they answer, for lists that have always had them so:
    bool hintsAboveTotals = false;   ///< the hints right under the grid, above the totals
    bool buttonsAboveTotals = false; ///< the buttons right under the grid, above the totals
    bool buttonsTakeTab = false;     ///< the buttons reached with Tab too, not only a click
    /// Every value the grid refuses shown as a full list's refusal is (the two-line notice),
    /// not in the grid's "Hibás adat!" box.
    bool refusalsAsNotice = false;
    /// Lines under the rows, above the totals (what the amounts are in, the new-row hint).
    QStringList notes;
    /// The rows come from elsewhere: none is added (first row, Down, Enter), removed (no
    /// Ctrl+Delete) or dropped on leaving here.
    bool fixedRows = false;
    /// The rows come with their names or labels (default rows, names taken from elsewhere):
    /// Enter and Tab go from a row's last amount to the next row's first, passing the name,
    /// and typing does not open a name (F2 or a double click does) (PageList::setLabelled()).
    bool labelledRows = false;
    /// A caption line above the grid ("felirat_<id>"), its text set with setCaptions().
    bool captionLine = false;
    /// The name hint shows only while the grid has the focus; false: whenever a name cell is
    /// current, wherever the focus is.
    bool nameHintFollowsFocus = true;
};

class BoundListWidget : public QWidget
{
    Q_OBJECT

public:
    BoundListWidget(ChapterScreen& screen, ListRows rows, std::vector<GridColumn> columns,
                    std::vector<ListTotal> totals, ListTexts texts, QWidget* parent);
    /// A list that is not bound, of `area`'s rows, on a form that is no chapter screen.
    BoundListWidget(tbl::WorkArea& listArea, ListRows rows, std::vector<GridColumn> columns,
                    std::vector<ListTotal> totals, ListTexts texts, QWidget* parent);
    ~BoundListWidget() override;

    const ListRows& rows() const { return m_rows; }
    PageList* list() const { return m_list; }
    TableGrid* grid() const;
    TableGridModel* model() const;
    tbl::WorkArea& area() const;
    /// The sum of `field` shown (zero for a field without a total).
    tbl::Decimal total(const QString& field) const;
    AmountBox* totalBox(const QString& field) const;
    /// The box of the first total.
    AmountBox* totalBox() const;
    /// The caption line above the grid (ListTexts::captionLine); null without one.
    QLabel* caption() const { return m_caption; }
    /// The caption line's text and the header of the first total's column, for lists whose
    /// caption and header follow an answer of the page.
    void setCaptions(const QString& caption, const QString& amountHeader);
    /// The header of the first total's column.
    QString amountHeader() const;
    /// The totals line shown or hidden (its caption and boxes).
    void setTotalsShown(bool on);
    /// A bound list's ledger cells; null for any other.
    ledger::LedgerCells* cells() const { return m_cells; }
    /// The button removing the current row; null without one.
    FocusButton* removeButton() const { return m_removeButton; }

    /// After a commit in the column of one of `fields` (or an amount taken over there), `step`
    /// writes the row's computed fields on `area()` standing on the row; the row is shown
    /// again.
    void derive(QStringList fields, std::function<void(tbl::WorkArea& row)> step);
    /// What an empty bound list gets on entering instead of its first key (the area stands
    /// on no row; it may append several).
    void setFirstRows(std::function<void(tbl::WorkArea&)> rows) { m_firstRows = std::move(rows); }

    /// The page came to the front: an empty list gets its first row, the grid its first row.
    void entered();
    /// The page was left: the blank rows go.
    void left();
    /// The rows, rules and totals again from the tables (after a write past the grid); the
    /// row of `current` (a record number) becomes current, else the first.
    void reload(qint64 current = 0);
    /// The same, the current cell kept where the user stands (the page's answers shown again).
    void refresh();
    /// The totals again from the stored rows.
    void recount();
    /// "Töröl": the current row goes (with its rules); an emptied list gets its first row.
    void removeCurrent();
    /// "Összes sor törlése": every row goes (with the list's rules); one first row stays.
    void clearAll();

signals:
    /// A cell of `row` was committed, took its amount over or its name: the list's own steps
    /// (derived columns, totals) are done, the page's may follow.
    void rowEdited(int row, int column);
    /// The totals were shown again.
    void totalled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoundListWidget(ChapterScreen* screen, tbl::WorkArea& listArea, ListRows&& rows,
                    std::vector<GridColumn> columns, std::vector<ListTotal> totals, ListTexts texts,
                    QWidget* parent);
    std::shared_ptr<tbl::Database> database() const;
    void edited(int row, int column);
    void takeName(int row);
    void showNameHint();
    void firstRow();
    int totalColumn() const;

    ChapterScreen* m_screen; ///< null for a list on another form (never a bound one)
    tbl::WorkArea& m_area;
    ListRows m_rows;
    ListTexts m_texts;
    std::vector<ListTotal> m_totalled;
    PageList* m_list = nullptr;
    ledger::LedgerCells* m_cells = nullptr; ///< a bound list's
    QWidget* m_nameHint = nullptr;
    QLabel* m_caption = nullptr;
    QLabel* m_totalCaption = nullptr;
    FocusButton* m_removeButton = nullptr;
    std::vector<AmountBox*> m_totalBoxes;
    std::vector<tbl::Decimal> m_totals;
    QStringList m_derived; ///< the fields derive() follows
    std::function<void(tbl::WorkArea&)> m_derive;
    std::function<void(tbl::WorkArea&)> m_firstRows;
};

} // namespace chapters
