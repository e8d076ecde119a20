#pragma once

// The pieces the balance-sheet notes screens build their pages from: a question that hides a
// block of the page, the account-range take-over, what a ledger-bound list of the second and
// third screens shows and asks (its list is the page kit's, chapters/frame/boundlistwidget.h),
// and the helpers behind them (the account the picker stands on, the keys of new rows).
//
//     BlockPage<k04merl1> page ...;
//     page.governing(field, text, options, {1});              // the block hides at 1
//     boundList(ListRows::bound(relatedGuarantees()), columns, {u"osszeg"_s, u"felh"_s},
//               keyedListTexts(true));                        // on a kit page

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
    t.refusalsAsNotice = true;
    t.nameHintFollowsFocus = false;
    return t;
}

} // namespace balance
