#pragma once

// The page kit of `k04merl1`: the schedule grid (one movement schedule on a page: its grid
// over the table's rows of one letter, its three ledger-bound movement columns, its totals,
// the name take-over with F1 and the clearing button) and the schedule page (questions that
// hide their blocks, the schedules, the range take-over into them).

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k04merl1core.h"
#include "chapters/balance/keyedlist.h"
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
        keyScheduleRows(m_list, m_schedule);
        column->addWidget(m_list, 1);

        m_cells =
            new ledger::LedgerCells(m_list->grid(), screen.logic().database(), u"tkod"_s, this);
        for (const BoundColumn& c : m_schedule.columns)
            m_cells->bind(c.field, c.suffix, c.te);
        m_list->model()->setRowStyle(m_cells->styled());
        connect(m_cells, &ledger::LedgerCells::takenOver, this,
                [this](int row, int) { rowChanged(row); });
        connect(m_list, &chapters::PageList::committed, this, [this](int row, int column) {
            if (column >= 1 && column <= 4)
                rowChanged(row);
        });
        m_list->grid()->installEventFilter(this);
        QLabel* amountHint = nullptr;
        std::tie(m_nameHint, amountHint) =
            takeOverHints(this, column, QString(letter), t.nameHint, t.amountHint);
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
        ensureFirstRow(area(), m_schedule);
        m_list->reload();
        m_cells->reloadRules();
        recompute();
        m_list->grid()->goToRow(0);
    }
    /// The page was left: the empty rows go, with their rules and the rules of rows gone
    /// earlier.
    void left()
    {
        closeList(m_screen.logic().database(), area(), m_schedule);
        m_list->reload();
        m_cells->reloadRules();
        recompute();
    }
    /// The rows and totals again from the table (after a take-over past the grid).
    void reload(qint64 current = 0)
    {
        ensureFirstRow(area(), m_schedule);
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
        clearList(m_screen.logic().database(), area(), m_schedule);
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

/// A page of movement schedules: a question (or none) that hides them, the schedules, the
/// range take-over into them and the page's texts.
class SchedulePage : public BlockPage<k04merl1>
{
public:
    SchedulePage(k04merl1& s, int n) : BlockPage(s, n) {}

    ScheduleGrid* addGrid(QChar letter, const GridTexts& t)
    {
        QVBoxLayout* into = target();
        auto* g = new ScheduleGrid(m_screen, letter, t, into->parentWidget());
        into->addWidget(g, 1);
        m_grids.push_back(g);
        if (!firstInput())
            setFirstInput(g->list()->grid());
        return g;
    }
    static RangeTarget into(const QString& caption, ScheduleGrid* g)
    {
        return {caption, &g->scheduleOf(), [g]() -> WorkArea& { return g->area(); },
                [g](qint64 current) { g->reload(current); }, g->list()->grid()};
    }
    /// The bounds of the range take-over and one button per target.
    void addRange(const QString& label, const std::vector<RangeTarget>& to,
                  const QString& notice = {})
    {
        m_range = new RangeTakeOver(m_screen, m_screen, target(), label, to, notice, this);
        m_range->start = [this](bool lower) { return lower ? m_lowerStart : m_upperStart; };
    }
    /// The keys between the page's inputs: Up on a grid's first row goes back to its
    /// question's box (or the grid above), Enter at the start of its first row on to the next
    /// grid (or `last`, "Kész / Lapoz" by default).
    void linkMoves(QWidget* last = nullptr)
    {
        auto blockOf = [this](ScheduleGrid* g) { return governingOf(g); };
        QWidget* up = nullptr;
        for (size_t i = 0; i < m_grids.size(); ++i) {
            ScheduleGrid* g = m_grids[i];
            chapters::Question* own = blockOf(g);
            if (own && (i == 0 || blockOf(m_grids[i - 1]) != own))
                up = own->box();
            QWidget* next = last ? last : m_screen.command1();
            if (i + 1 < m_grids.size()) {
                chapters::Question* following = blockOf(m_grids[i + 1]);
                next = following && following != own ? static_cast<QWidget*>(following->box())
                                                     : m_grids[i + 1]->list()->grid();
            }
            g->list()->setMoves(up, next);
            up = g->list()->grid();
        }
    }

    void entered() override
    {
        for (ScheduleGrid* g : m_grids)
            g->entered();
        if (m_range)
            m_range->shown();
    }
    void left() override
    {
        for (ScheduleGrid* g : m_grids)
            g->left();
        if (m_rebuildsSummaries)
            m_screen.logic().rebuildSummaries();
    }
    bool m_rebuildsSummaries = false;
    /// Where F1 in the bounds opens the picker; empty: at what is typed.
    QString m_lowerStart;
    QString m_upperStart;

private:
    std::vector<ScheduleGrid*> m_grids;
    RangeTakeOver* m_range = nullptr;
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
