#pragma once

// The pieces every balance-sheet notes screen builds its pages from: a question that hides a
// block of the page, the keyed list (a list table's rows keyed by table code and running
// number, its ledger-bound amount columns, F1 on the name, its totals), and the helpers
// behind them (the account the picker stands on, the keys of new rows, the name take-over).
//
//     BlockPage<k05merl2> page ...;
//     page.governing(u"ckapcs"_s, text, options, {1, 3});   // the block hides at 1 and 3
//     auto* list = new KeyedList(screen, kapcscg(), columns, {u"osszeg"_s, u"felh"_s}, ...);
//     page.target()->addWidget(list);                       // into the question's block
//     list->entered(); ... list->left();                    // on the page's own steps

#include "chapters/balance/k04merl1core.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/boundrows.h"
#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "ledger/accounts/gyfoksz.h"
#include "ledger/amount.h"
#include "ledger/ledgercell.h"
#include "ledger/rules.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>
#include <vector>

namespace balance {

/// A read-only total under a column.
inline AmountBox* totalBox(QWidget* parent, int width = 9)
{
    auto* box = new AmountBox(width, 0, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setNegativesAllowed(true);
    return box;
}

/// New rows of `list` get the schedule's next key; at the last running number the row is
/// refused with its message (and its second line) instead.
inline void keyScheduleRows(chapters::PageList* list, const Schedule& s)
{
    chapters::keyNewRows(list, s);
    list->grid()->setRefusalHandler([](const QStringList& lines) {
        const QString first = lines.value(0);
        uzen2(first, first == QString::fromUtf8(ledger::kListFull)
                         ? QString::fromUtf8(ledger::kListFullDetail)
                         : lines.value(1));
    });
}

/// The two F1 hints under a list, hidden until their cells are current: the name take-over's
/// ("atfok1_" + `suffix`) and the amount take-over's ("atfok2_" + `suffix`).
inline std::pair<QLabel*, QLabel*> takeOverHints(QWidget* parent, QVBoxLayout* column,
                                                 const QString& suffix, const QString& nameHint,
                                                 const QString& amountHint)
{
    auto* hints = new QHBoxLayout;
    auto* name = new QLabel(nameHint, parent);
    name->setObjectName(QStringLiteral("atfok1_") + suffix);
    auto* amount = new QLabel(amountHint, parent);
    amount->setObjectName(QStringLiteral("atfok2_") + suffix);
    for (QLabel* h : {name, amount}) {
        h->setFrameShape(QFrame::Box);
        h->hide();
        hints->addWidget(h);
    }
    hints->addStretch();
    column->addLayout(hints);
    return {name, amount};
}

/// An amount column that takes typing.
inline GridColumn amountColumn(const QString& field, const QString& caption, int width = 110)
{
    return chapters::editableColumn(field, caption, width);
}

/// A name column that takes typing, at most `length` characters.
inline GridColumn nameColumn(const QString& field, const QString& caption, int width = 380,
                             int length = 60)
{
    GridColumn c = chapters::editableColumn(field, caption, width);
    c.maxLength = length;
    return c;
}

/// A list of `table`'s rows added to `into` ("grid_" + table): a row with a blank `key` is no
/// row, Enter in the last column appends one, Up on the first row goes to `up` and Enter at
/// its start on to `enter`.
inline chapters::PageList* addNameList(chapters::ChapterScreen& s, QVBoxLayout* into,
                                       const QString& table, std::vector<GridColumn> columns,
                                       const QString& key, QWidget* up, QWidget* enter)
{
    using namespace Qt::StringLiterals;
    auto* list =
        new chapters::PageList(s.logic().area(table), std::move(columns), into->parentWidget());
    list->setObjectName(u"grid_"_s + table);
    list->setKeyField(key);
    list->setEnterAppends(true);
    list->setMoves(up, enter);
    into->addWidget(list, 1);
    return list;
}

/// Removes the current row of `list` with its rules and gives an emptied schedule its first
/// row; false (after the message) when no row is current.
inline bool removeCurrentRow(chapters::ChapterScreen& s, chapters::PageList& list,
                             const Schedule& schedule)
{
    return chapters::removeCurrentRow(
        list, [&](tbl::WorkArea& a) { ledger::deleteRow(s.logic().database(), a, schedule); });
}

/// The bounds of the account-range take-over, one pair for a whole screen.
struct RangeBounds
{
    QString vfel1; ///< from-account
    QString vfel2; ///< to-account
};

/// Where a range take-over button puts its rows.
struct RangeTarget
{
    QString caption; ///< "Felvesz", "IM fel", "TE fel"
    const Schedule* schedule;
    std::function<tbl::WorkArea&()> area;
    std::function<void(qint64 current)> reload;
    QWidget* grid;
};

/// The account-range take-over of a page: the two bounds, one button per target, F1 in the
/// bounds opening the picker, and the take-over with its refusals.
class RangeTakeOver : public QObject
{
public:
    RangeTakeOver(chapters::ChapterScreen& s, RangeBounds& bounds, QVBoxLayout* into,
                  const QString& label, const std::vector<RangeTarget>& to, const QString& notice,
                  QObject* parent);
    /// The screen's bounds into the boxes (the page came to the front).
    void shown();
    /// Where F1 in a bound opens the picker; empty: at what is typed.
    std::function<QString(bool lower)> start = [](bool) { return QString(); };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusButton* buttonFor(const QString& upper) const;
    void pickBound(bool lower);
    void takeInto(const RangeTarget& t);

    chapters::ChapterScreen& m_screen;
    RangeBounds& m_bounds;
    std::vector<FocusButton*> m_buttons;
    InputBox* m_from = nullptr;
    InputBox* m_to = nullptr;
};

/// A page whose questions hide blocks of it: each governing question's block takes what
/// follows it (target()) and hides at the question's answers `hideFor`.
template <class Screen> class BlockPage : public chapters::ScreenPage<Screen>
{
public:
    BlockPage(Screen& s, int n) : chapters::ScreenPage<Screen>(s, n) {}

    chapters::Question* governing(const QString& field, const QString& text,
                                  const QStringList& options, QList<int> hideFor)
    {
        using namespace Qt::StringLiterals;
        chapters::Question* q = this->question(field, text, options);
        auto* block = new QWidget(this->widget());
        block->setObjectName(field + u"_blokk"_s);
        auto* inner = new QVBoxLayout(block);
        inner->setContentsMargins(0, 0, 0, 0);
        this->column()->addWidget(block, 1);
        m_blocks.push_back({q, block, std::move(hideFor)});
        this->refreshOn(q);
        if (!this->firstInput())
            this->setFirstInput(q->box());
        return q;
    }
    /// Where the next controls go: the last question's block, else the page.
    QVBoxLayout* target()
    {
        return m_blocks.empty() ? this->column()
                                : static_cast<QVBoxLayout*>(m_blocks.back().block->layout());
    }
    QWidget* targetWidget() { return target()->parentWidget(); }
    /// The question whose block holds `w`; null when none does.
    chapters::Question* governingOf(const QWidget* w) const
    {
        for (const Block& b : m_blocks)
            if (b.block->isAncestorOf(w))
                return b.question;
        return nullptr;
    }
    /// `list` comes to the front and is left with the page.
    template <class List> List* follow(List* list)
    {
        m_lists.push_back({[list] { list->entered(); }, [list] { list->left(); }});
        return list;
    }
    void entered() override
    {
        for (const auto& l : m_lists)
            l.first();
    }
    void left() override
    {
        for (const auto& l : m_lists)
            l.second();
    }
    void refresh() override
    {
        for (const Block& b : m_blocks)
            b.block->setVisible(!b.hideFor.contains(this->fields().number(b.question->field())));
    }

private:
    struct Block
    {
        chapters::Question* question;
        QWidget* block;
        QList<int> hideFor;
    };
    std::vector<Block> m_blocks;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> m_lists;
};

/// What a ledger-bound list of the second and third screens shows and asks: with `bind`,
/// F1 on a name offers to bind the row's amount to the account; typing over a bound amount
/// asks the screens' own question; a refused value is told in the plain message; the name
/// hint shows while a name cell is current.
inline chapters::ListTexts keyedListTexts(bool bind)
{
    chapters::ListTexts t;
    if (bind)
        t.bindQuestion =
            QStringLiteral("Szeretné az összeg oszlopba beírni ennek a számlának az egyenlegét?");
    t.dropQuestion = QStringLiteral("Az adatok automatikus (F3-mal beállított) átvételét törli?");
    t.refusalsAsMessage = true;
    t.nameHintFollowsFocus = false;
    return t;
}

/// One keyed list table on a page: its grid, the ledger-bound amount columns of its schedule,
/// the name take-over with F1 and the totals of its amount columns.
class KeyedList : public QWidget
{
    Q_OBJECT

public:
    struct Texts
    {
        QString totalCaption = QStringLiteral("Ö s s z e s e n :");
        /// Asked after F1 named a row; empty: the name only.
        QString bindQuestion;
        QString nameHint = QStringLiteral("F1   -   Főkönyvi számla nevének átvétele");
        QString amountHint = QStringLiteral("F1   -   Adatátvétel főkönyvi számlákról");
        QString pickerStart;
        int totalWidth = 10;
        /// "Töröl" under the list: the current row goes with its rules.
        bool removeButton = false;
    };

    /// `columns`: the name column first; `totalled`: the fields with a total, in order.
    KeyedList(chapters::ChapterScreen& screen, const Schedule& s, std::vector<GridColumn> columns,
              QStringList totalled, Texts t, QWidget* parent);

    const Schedule& scheduleOf() const { return m_schedule; }
    chapters::PageList* list() const { return m_list; }
    TableGrid* grid() const { return m_list->grid(); }
    tbl::WorkArea& area() const;
    AmountBox* total(const QString& field) const;

    /// The page came to the front: a first row when the table has none, the totals.
    void entered();
    /// The page was left: the rows without a name go with their rules.
    void left();
    /// The rows, rules and totals again from the tables (after a write past the grid).
    void reload(qint64 current = 0);
    void recompute();
    /// "Töröl": the current row goes now with its rules; an emptied list gets its first row.
    void removeCurrent();

signals:
    /// A cell was left or took its amount over: the row's own after-edit steps.
    void rowEdited(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nameTakeOver(int row);

    chapters::ChapterScreen& m_screen;
    const Schedule& m_schedule;
    Texts m_texts;
    QStringList m_totalled;
    chapters::PageList* m_list = nullptr;
    ledger::LedgerCells* m_cells = nullptr;
    QLabel* m_nameHint = nullptr;
    std::vector<AmountBox*> m_totals;
};

} // namespace balance
