#pragma once

// The page kit of `k04merl1`: the schedule grid (one movement schedule on a page: its grid
// over the table's rows of one letter, its three ledger-bound movement columns, its totals,
// the name take-over with F1 and the clearing button) and the schedule page (questions that
// hide their blocks, the schedules, the range take-over into them).

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k04merl1core.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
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
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

namespace balance {

using namespace Qt::StringLiterals;
using Page = chapters::ScreenPage<k04merl1>;
using tbl::Decimal;
using tbl::WorkArea;

inline const QStringList kNoneOrSome = {u"1. nincs"_s, u"2. van"_s};

using Page = chapters::ScreenPage<k04merl1>;

inline AmountBox* totalBox(QWidget* parent, int width = 9)
{
    auto* box = new AmountBox(width, 0, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setNegativesAllowed(true);
    return box;
}

/// The account the picker stands on, as the rules see it.
inline ledger::Account accountOf(const WorkArea& foksz)
{
    ledger::Account a;
    a.fokszam = foksz.text(u"fokszam"_s);
    a.foknev = foksz.text(u"foknev"_s);
    a.summary = foksz.text(u"konyvel"_s).trimmed() == u"2";
    a.balances = {foksz.number(u"nytart"_s), foksz.number(u"nykov"_s), foksz.number(u"itart"_s),
                  foksz.number(u"ikov"_s)};
    return a;
}

/// New rows of `list` get the schedule's next key; at the last running number the row is
/// refused with its message instead.
inline void keyNewRows(chapters::PageList* list, const Schedule& s)
{
    GridRowPolicy policy = list->model()->rowPolicy();
    policy.newRow = [list, &s] {
        const std::optional<QString> key = nextKey(list->area(), s);
        if (!key)
            throw tbl::Error(tbl::Error::Kind::Invalid, QString::fromUtf8(kScheduleFull));
        if (s.movement)
            return tbl::Fields{{u"tkod"_s, *key}, {u"mod"_s, s.prefix}};
        return tbl::Fields{{u"tkod"_s, *key}};
    };
    list->model()->setRowPolicy(policy);
    list->grid()->setRefusalHandler([](const QStringList& lines) {
        const QString first = lines.value(0);
        uzen2(first, first == QString::fromUtf8(kScheduleFull)
                         ? QString::fromUtf8(kScheduleFullDetail)
                         : lines.value(1));
    });
}

/// F1 in a name cell of `list`: the picker opens at `start`; a chosen account names the row
/// and, when `bind` says so, is bound to it. False when no account was chosen.
inline bool takeName(k04merl1& screen, chapters::PageList& list, const Schedule& s, int row,
                     const QString& start, const std::function<bool()>& bind)
{
    const qint64 recno = list.model()->recnoAt(row);
    if (!recno)
        return false;
    WorkArea& foksz = screen.logic().area(u"foksz"_s);
    if (gyfoksz::run(foksz, start, screen.window()) != 13)
        return false;
    const ledger::Account account = accountOf(foksz);
    WorkArea& a = list.area();
    a.goTo(recno);
    a.replace(s.nameField, rowName(s, account.foknev));
    if (bind()) {
        a.goTo(recno);
        bindAccount(screen.logic().database(), a, s, account);
    }
    return true;
}

/// What a schedule grid shows and asks, beyond its schedule.
struct GridTexts
{
    QString nameCaption;
    QString totalCaption;
    QString decreaseCaption = u"Csökkenés"_s;
    QString fourthCaption = u"Átsorolás"_s;
    QString pickerStart = u"11"_s; ///< where F1 in the name cell opens the picker
    QString question = u"Szeretné a számlá alapján a többi oszlopot is kitölteni?"_s;
    bool clearButton = false; ///< "Összes sor törlése" under the grid
    /// The hints shown while the name cell, or a bound amount cell, is current.
    QString nameHint = u"F1   -   Főkönyvi számla nevének átvétele"_s;
    QString amountHint = u"F1   -   Adatátvétel főkönyvi számlákról"_s;
    bool fourthColumn = true;
};

/// One movement schedule on a page: its grid, its ledger-bound cells and its totals.
class ScheduleGrid : public QWidget
{
public:
    ScheduleGrid(k04merl1& screen, QChar letter, const GridTexts& t, QWidget* parent)
        : QWidget(parent), m_screen(screen), m_schedule(schedule(letter)), m_texts(t)
    {
        setObjectName(u"schedule_"_s + letter);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        auto amount = [](const char* field, const char* caption, int width) {
            return GridColumn::ofField(QString::fromLatin1(field), QString::fromUtf8(caption),
                                       width)
                .editing();
        };
        std::vector<GridColumn> columns = {
            GridColumn::ofField(u"eszkoz"_s, t.nameCaption, 300).editing(),
            amount("bnyit", "Nyitó", 100),
            amount("bnov", "Növekedés", 90),
            GridColumn::ofField(u"bcsok"_s, t.decreaseCaption, 90).editing(),
            GridColumn::ofField(u"bat"_s, t.fourthCaption, 90).editing(),
            GridColumn::ofField(u"bzar"_s, u"Záró"_s, 100)};
        columns[0].maxLength = 40;
        m_list = new chapters::PageList(area(), std::move(columns), this);
        m_list->setObjectName(u"grid_"_s + letter);
        m_list->setKeyField(u"eszkoz"_s);
        m_list->setEnterAppends(true);
        if (!t.fourthColumn)
            m_list->grid()->setColumnHidden(4, true);
        keyNewRows(m_list, m_schedule);
        column->addWidget(m_list, 1);

        m_cells =
            new ledger::LedgerCells(m_list->grid(), screen.logic().database(), u"tkod"_s, this);
        for (const BoundColumn& c : m_schedule.columns)
            m_cells->bind(c.field, c.suffix, c.te);
        m_list->model()->setRowStyle(m_cells->styled());
        connect(m_cells, &ledger::LedgerCells::takenOver, this,
                [this](int row, int) { rowChanged(row); });
        connect(m_list, &chapters::PageList::cellLeft, this, [this](int row, int column) {
            if (column >= 1 && column <= 4)
                rowChanged(row);
        });
        m_list->grid()->installEventFilter(this);
        auto* hints = new QHBoxLayout;
        m_nameHint = new QLabel(t.nameHint, this);
        m_nameHint->setObjectName(u"atfok1_"_s + letter);
        auto* amountHint = new QLabel(t.amountHint, this);
        amountHint->setObjectName(u"atfok2_"_s + letter);
        for (QLabel* h : {m_nameHint, amountHint}) {
            h->setFrameShape(QFrame::Box);
            h->hide();
            hints->addWidget(h);
        }
        hints->addStretch();
        column->addLayout(hints);
        m_cells->setHint(amountHint);
        connect(m_list->grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& at) {
                    m_nameHint->setVisible(at.isValid() && at.column() == 0);
                });

        auto* totals = new QHBoxLayout;
        auto* caption = new QLabel(t.totalCaption, this);
        totals->addWidget(caption, 1, Qt::AlignRight);
        for (int i = 0; i < 5; ++i) {
            m_totals[size_t(i)] = totalBox(this);
            m_totals[size_t(i)]->setObjectName(u"total_%1_%2"_s.arg(letter).arg(i + 1));
            totals->addWidget(m_totals[size_t(i)]);
        }
        if (!t.fourthColumn)
            m_totals[3]->hide();
        column->addLayout(totals);
        column->addWidget(
            new QLabel(u"A táblázatban új sort  lefelé mutató nyíllal vehet fel!"_s, this));
        if (t.clearButton) {
            auto* clear = new FocusButton(u"Összes sor törlése"_s, this);
            clear->setObjectName(u"torol_"_s + letter);
            connect(clear, &QPushButton::clicked, this, [this] { clearAll(); });
            column->addWidget(clear, 0, Qt::AlignLeft);
        }
    }

    const Schedule& scheduleOf() const { return m_schedule; }
    chapters::PageList* list() const { return m_list; }
    WorkArea& area() const { return m_screen.logic().area(m_schedule.table); }

    /// The page came to the front: the schedule's rows only, a first row when it has none.
    void entered()
    {
        prepare(area(), m_schedule);
        m_list->reload();
        m_cells->reloadRules();
        recompute();
        m_list->grid()->goToRow(0);
    }
    /// The page was left: the empty rows go, with their rules and the rules of rows gone
    /// earlier.
    void left()
    {
        removeEmptyRows(m_screen.logic().database(), area(), m_schedule);
        cleanRules(m_screen.logic().database(), m_schedule);
        m_list->reload();
        m_cells->reloadRules();
        recompute();
    }
    /// The rows and totals again from the table (after a take-over past the grid).
    void reload(qint64 current = 0)
    {
        prepare(area(), m_schedule);
        m_list->reload();
        m_cells->reloadRules();
        recompute();
        const int row = current ? m_list->model()->rowOf(current) : 0;
        m_list->grid()->goToRow(std::max(row, 0));
    }
    void recompute()
    {
        const Totals t = totals(area(), m_schedule);
        const Decimal values[] = {t.bnyit, t.bnov, t.bcsok, t.bat, t.bzar};
        for (int i = 0; i < 5; ++i)
            m_totals[size_t(i)]->setAmount(values[i]);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list->grid() && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            m_list->grid()->currentIndex().column() == 0 && !m_list->grid()->editing()) {
            nameTakeOver(m_list->grid()->currentIndex().row());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void rowChanged(int row)
    {
        const qint64 recno = m_list->model()->recnoAt(row);
        if (!recno)
            return;
        WorkArea& a = area();
        a.goTo(recno);
        setClosing(a);
        m_list->model()->refreshRow(row);
        recompute();
    }

    void nameTakeOver(int row)
    {
        if (!takeName(m_screen, *m_list, m_schedule, row, m_texts.pickerStart,
                      [this] { return uzen3m(m_texts.question); }))
            return;
        m_cells->reloadRules();
        m_list->model()->refreshRow(row);
        recompute();
        m_list->grid()->goToRow(row);
    }

    void clearAll()
    {
        clearSchedule(m_screen.logic().database(), area(), m_schedule);
        reload();
        m_list->grid()->setFocus();
    }

    k04merl1& m_screen;
    const Schedule& m_schedule;
    GridTexts m_texts;
    chapters::PageList* m_list = nullptr;
    ledger::LedgerCells* m_cells = nullptr;
    QLabel* m_nameHint = nullptr;
    std::array<AmountBox*, 5> m_totals{};
};

/// An account-number box of the range take-over: up to eight digits.
inline InputBox* accountBox(const QString& name, QWidget* parent)
{
    auto* box = new InputBox(parent);
    box->setObjectName(name);
    box->setMask(u"99999999"_s);
    box->setMaxLength(8);
    return box;
}

/// A page of movement schedules: a question (or none) that hides them, the schedules, the
/// range take-over into them and the page's texts.
class SchedulePage : public Page
{
public:
    SchedulePage(k04merl1& s, int n) : Page(s, n) {}

    /// The question that hides `block` at the answers `hideFor`.
    chapters::Question* governing(const QString& field, const QString& text,
                                  const QStringList& options, QList<int> hideFor)
    {
        chapters::Question* q = question(field, text, options);
        auto* block = new QWidget(widget());
        block->setObjectName(field + u"_blokk"_s);
        auto* inner = new QVBoxLayout(block);
        inner->setContentsMargins(0, 0, 0, 0);
        column()->addWidget(block, 1);
        m_blocks.push_back({q, block, std::move(hideFor)});
        refreshOn(q);
        if (!m_first)
            m_first = q->box();
        return q;
    }
    /// Where the next schedule goes: the last question's block, else the page.
    QVBoxLayout* target()
    {
        return m_blocks.empty() ? column()
                                : static_cast<QVBoxLayout*>(m_blocks.back().block->layout());
    }
    ScheduleGrid* addGrid(QChar letter, const GridTexts& t)
    {
        QVBoxLayout* into = target();
        auto* g = new ScheduleGrid(m_screen, letter, t, into->parentWidget());
        into->addWidget(g, 1);
        m_grids.push_back(g);
        if (!m_first)
            m_first = g->list()->grid();
        return g;
    }
    /// Where a range take-over button puts its rows.
    struct RangeTarget
    {
        QString caption; ///< "Felvesz", "IM fel", "TE fel"
        const Schedule* schedule;
        std::function<WorkArea&()> area;
        std::function<void(qint64 current)> reload;
        QWidget* grid;
    };
    static RangeTarget into(const QString& caption, ScheduleGrid* g)
    {
        return {caption, &g->scheduleOf(), [g]() -> WorkArea& { return g->area(); },
                [g](qint64 current) { g->reload(current); }, g->list()->grid()};
    }
    /// The bounds of the range take-over and one button per target.
    void addRange(const QString& label, const std::vector<RangeTarget>& to,
                  const QString& notice = {})
    {
        QVBoxLayout* into = target();
        QWidget* parent = into->parentWidget();
        auto* strip = new QHBoxLayout;
        strip->addWidget(new QLabel(label, parent));
        m_from = accountBox(u"tfel"_s, parent);
        m_to = accountBox(u"tfel2"_s, parent);
        strip->addWidget(m_from);
        strip->addWidget(m_to);
        m_from->installEventFilter(this);
        m_to->installEventFilter(this);
        // One account needs one entry: leaving the lower bound sets the upper one to it.
        connect(m_from, &QLineEdit::editingFinished, this, [this] {
            m_screen.vfel1 = m_from->text().trimmed();
            m_screen.vfel2 = m_screen.vfel1;
            m_to->setText(m_screen.vfel2);
        });
        connect(m_to, &QLineEdit::editingFinished, this,
                [this] { m_screen.vfel2 = m_to->text().trimmed(); });
        for (const RangeTarget& t : to) {
            auto* button = new FocusButton(t.caption, parent);
            button->setObjectName(t.caption == u"Felvesz"  ? u"fel"_s
                                  : t.caption == u"IM fel" ? u"felim"_s
                                                           : u"felte"_s);
            connect(button, &QPushButton::clicked, this, [this, t] { takeInto(t); });
            strip->addWidget(button);
            m_buttons.push_back(button);
        }
        strip->addStretch();
        into->addLayout(strip);
        if (!notice.isEmpty())
            into->addWidget(new QLabel(notice, parent));
    }

    /// The keys between the page's inputs: Up on a grid's first row goes back to its
    /// question's box (or the grid above), Enter at the start of its first row on to the next
    /// grid (or `last`, "Kész / Lapoz" by default).
    void linkMoves(QWidget* last = nullptr)
    {
        auto blockOf = [this](ScheduleGrid* g) -> const Block* {
            for (const Block& b : m_blocks)
                if (b.block->isAncestorOf(g))
                    return &b;
            return nullptr;
        };
        QWidget* up = nullptr;
        for (size_t i = 0; i < m_grids.size(); ++i) {
            ScheduleGrid* g = m_grids[i];
            const Block* own = blockOf(g);
            if (own && (i == 0 || blockOf(m_grids[i - 1]) != own))
                up = own->question->box();
            QWidget* next = last ? last : m_screen.command1();
            if (i + 1 < m_grids.size()) {
                const Block* following = blockOf(m_grids[i + 1]);
                next = following && following != own
                           ? static_cast<QWidget*>(following->question->box())
                           : m_grids[i + 1]->list()->grid();
            }
            g->list()->setMoves(up, next);
            up = g->list()->grid();
        }
    }

    QWidget* firstInput() const override { return m_first; }
    void entered() override
    {
        for (ScheduleGrid* g : m_grids)
            g->entered();
        if (m_from) {
            m_from->setText(m_screen.vfel1);
            m_to->setText(m_screen.vfel2);
        }
    }
    void left() override
    {
        for (ScheduleGrid* g : m_grids)
            g->left();
        if (m_rebuildsSummaries)
            m_screen.logic().rebuildSummaries();
    }
    void refresh() override
    {
        for (const Block& b : m_blocks)
            b.block->setVisible(!b.hideFor.contains(fields().number(b.question->field())));
    }

    bool m_rebuildsSummaries = false;
    /// Where F1 in the bounds opens the picker; empty: at what is typed.
    QString m_lowerStart;
    QString m_upperStart;

protected:
    /// F1 in a bound box opens the account picker at what is typed: the lower bound's choice
    /// fills both bounds, the upper bound's only itself, and the focus moves on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((watched == m_from || watched == m_to) && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_F1) {
                pickBound(watched == m_from);
                return true;
            }
            if (watched == m_to && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                !m_buttons.empty()) {
                m_screen.vfel2 = m_to->text().trimmed();
                buttonFor(m_screen.vfel2)->setFocus();
                return true;
            }
        }
        return Page::eventFilter(watched, event);
    }

private:
    /// After the upper bound: "IM fel" for an intangible account, else the last button.
    FocusButton* buttonFor(const QString& upper) const
    {
        return m_buttons.size() > 1 && upper.startsWith(u"11") ? m_buttons.front()
                                                               : m_buttons.back();
    }
    void pickBound(bool lower)
    {
        WorkArea& foksz = m_screen.logic().area(u"foksz"_s);
        InputBox* box = lower ? m_from : m_to;
        const QString fixed = lower ? m_lowerStart : m_upperStart;
        if (gyfoksz::run(foksz, fixed.isEmpty() ? box->text().trimmed() : fixed,
                         m_screen.window()) != 13)
            return;
        const QString number = foksz.text(u"fokszam"_s);
        m_screen.vfel2 = number;
        m_to->setText(number);
        if (lower) {
            m_screen.vfel1 = number;
            m_from->setText(number);
            m_to->setFocus();
        } else if (!m_buttons.empty()) {
            buttonFor(number)->setFocus();
        }
    }

    void takeInto(const RangeTarget& t)
    {
        m_screen.vfel1 = m_from->text().trimmed();
        m_screen.vfel2 = m_to->text().trimmed();
        const auto db = m_screen.logic().database();
        const RangeResult r = takeRange(db, t.area(), *t.schedule, ledger::readAccounts(*db),
                                        m_screen.vfel1, m_screen.vfel2);
        using O = RangeResult::Outcome;
        if (r.outcome != O::Taken) {
            const auto [first, second] = rangeMessage(r.outcome);
            uzen2(first, second);
        }
        switch (r.outcome) {
        case O::NoAccounts:
            if (t.grid)
                t.grid->setFocus();
            return;
        case O::EmptyFrom:
        case O::NotFound:
            m_from->setFocus();
            return;
        case O::EmptyTo:
        case O::Zero:
            m_to->setFocus();
            return;
        case O::Taken:
        case O::Full:
            break;
        }
        m_screen.vfel1.clear();
        m_screen.vfel2.clear();
        m_from->clear();
        m_to->clear();
        t.reload(r.single ? r.lastRow : 0);
        m_from->setFocus();
    }

    struct Block
    {
        chapters::Question* question;
        QWidget* block;
        QList<int> hideFor;
    };
    std::vector<Block> m_blocks;
    std::vector<ScheduleGrid*> m_grids;
    std::vector<FocusButton*> m_buttons;
    InputBox* m_from = nullptr;
    InputBox* m_to = nullptr;
    QWidget* m_first = nullptr;
};

/// Pages 1 and 2: the gross movements of intangible and tangible assets.
class GrossPage : public SchedulePage
{
public:
    GrossPage(k04merl1& s, int n);
};

/// Pages 3 to 7: the depreciation family, an intangible and a tangible schedule under one
/// question.
class DepreciationPage : public SchedulePage
{
public:
    struct Member
    {
        int page;
        QString field;
        QString heading;
        QChar intangible;
        QChar tangible;
        QString kind; ///< in the total captions: "lin.", "deg." ...
    };
    static const std::vector<Member>& members();
    DepreciationPage(k04merl1& s, const Member& m);
};

/// Adds pages 8 to 15 (k04merl1pages2.cpp).
void addLaterPages(k04merl1& s, const std::function<void(chapters::PageSteps*)>& add);

} // namespace balance
