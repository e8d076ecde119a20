#pragma once

// The itemised list page of the income-statement notes: named items with an amount in
// thousand forints, each amount bindable to ledger accounts, on the page kit's bound list.
//
//     ItemisedPage p;
//     p.list = k08ered1List(3);                       // tevbev, keys "83001" ..., side "K"
//     p.captions = {u"Az értékesítés nettó árbevétele ..."_s};
//     p.switchField = u"tev"_s;                       // optional question over the list
//     p.options = {u"1.  Ne szerepeljen a szövegben"_s, u"2.  A táblázat kitöltése"_s};
//     p.hiddenFor = {1, 3};
//     p.statementKey = u"030"_s;                      // compared when the page is left
//     add(new IncomeListPage(*this, 3, p));
//
// The list is the kit's (chapters::BoundListWidget): its keys, F1 in a name (on request
// binding the amount to the account) and in an amount, the question on typing over a bound
// amount, "Töröl", the nameless rows dropped on leaving and the total; so is the range
// take-over over it (chapters::RangeTakeOver: "Felvesz" takes a range of accounts, one row
// each). The page adds, as the page is left (while it is still in front), the warning of a
// total that differs from its statement line; with `listName` the warning names the list and
// its page first.

#include "chapters/frame/chapterscreen.h"
#include "ledger/boundlist.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class AmountBox;
class FocusButton;
class InputBox;
class QLabel;

namespace chapters {
class BoundListWidget;
class PageList;
class Question;
} // namespace chapters
namespace ledger {
class LedgerCells;
}

namespace income {

class IncomeFrame;

struct ItemisedPage
{
    ledger::BoundList list;
    QStringList captions;   ///< above the grid (the question's text)
    QStringList references; ///< at the right, under the captions
    QString switchField;    ///< the question over the list; none when empty
    QStringList options;
    QList<int> hiddenFor; ///< the answers that hide the list
    QList<int> allowed;   ///< the answers the box takes (default: every option)
    QString refusal;      ///< the box's message for any other
    QString nameHeader;
    QString amountHeader;
    QString statementKey; ///< the income-statement line compared; none when empty
    QString checkLine;    ///< the warning's first line
    /// What the warning calls the list; with it the warning says the list and its page
    /// first.
    QString listName;
    bool lineFirst = false; ///< the line's amount stands first in the warning
    /// The check applies beyond a statement value shown (the switch, the layout).
    std::function<bool()> checkApplies;
    QString pickerStart = QStringLiteral("5");
    QString nameQuestion =
        QStringLiteral("Szeretné a második (költség) oszlopba beírni ennek a számlának az "
                       "egyenlegét?");
    /// A single account with nothing to take puts the focus on the from box.
    bool zeroFocusFrom = false;
    bool rangeTakeOver = true; ///< the account boxes and "Felvesz"
    bool nameTakeOver = true;  ///< F1 in a name cell
    bool showTotal = true;     ///< the total under the grid
    QString deleteCaption = QStringLiteral("Töröl");
    /// Rows an empty list gets when the page comes to the front (default: its first key).
    std::function<void(tbl::WorkArea&)> firstRows;
};

class IncomeListPage : public chapters::PageKit
{
    Q_OBJECT

public:
    IncomeListPage(IncomeFrame& screen, int number, ItemisedPage items);

    const ItemisedPage& items() const { return m_items; }
    /// The warning's lines when the total differs from the statement line (and the check
    /// applies); none otherwise.
    std::optional<std::pair<QString, QString>> mismatch();
    /// The sum of the list's amounts as stored.
    tbl::Decimal listTotal();
    /// The statement line is shown (the layout has it and the list is shown).
    bool lineShown() const;

    QWidget* firstInput() const override;
    void leavingCheck() override;
    void refresh() override;

    /// The nameless rows go with their rules (leaving, closing).
    void dropBlankRows();

    chapters::Question* question = nullptr;
    QWidget* group = nullptr; ///< everything the switch hides
    chapters::BoundListWidget* itemList = nullptr;
    chapters::PageList* list = nullptr;
    ledger::LedgerCells* cells = nullptr;
    InputBox* from = nullptr;      ///< `tfel`
    InputBox* to = nullptr;        ///< `tfel2`
    FocusButton* take = nullptr;   ///< "Felvesz"
    FocusButton* remove = nullptr; ///< "Töröl"
    AmountBox* totalBox = nullptr;
    AmountBox* lineBox = nullptr;
    QLabel* lineLabel = nullptr;

private:
    IncomeFrame& m_frame;
    ItemisedPage m_items;
    std::optional<tbl::Decimal> m_line;
};

} // namespace income
