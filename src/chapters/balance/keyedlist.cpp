#include "chapters/balance/keyedlist.h"

#include "platform/forms/buttons.h"

using namespace Qt::StringLiterals;

namespace balance {

KeyedList::KeyedList(chapters::ChapterScreen& screen, const Schedule& s,
                     std::vector<GridColumn> columns, QStringList totalled, Texts t,
                     QWidget* parent)
    : QWidget(parent), m_screen(screen), m_schedule(s), m_texts(std::move(t)),
      m_totalled(std::move(totalled))
{
    setObjectName(u"lista_"_s + s.table);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_list =
        addNameList(screen, column, s.table, std::move(columns), s.nameField, nullptr, nullptr);
    keyScheduleRows(m_list, s);

    m_cells = new ledger::LedgerCells(m_list->grid(), screen.logic().database(), u"tkod"_s, this);
    for (const BoundColumn& c : s.columns)
        m_cells->bind(c.field, c.suffix, c.te);
    m_cells->setQuestion(u"Az adatok automatikus (F3-mal beállított) átvételét törli?"_s);
    m_list->model()->setRowStyle(m_cells->styled());
    connect(m_cells, &ledger::LedgerCells::takenOver, this, [this](int row, int col) {
        recompute();
        emit rowEdited(row, col);
    });
    connect(m_list, &chapters::PageList::committed, this, [this](int row, int col) {
        emit rowEdited(row, col);
        recompute();
    });
    m_list->grid()->installEventFilter(this);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(m_texts.totalCaption, this), 1, Qt::AlignRight);
    for (const QString& field : std::as_const(m_totalled)) {
        AmountBox* box = totalBox(this, m_texts.totalWidth);
        box->setObjectName(u"total_%1_%2"_s.arg(s.table, field));
        totals->addWidget(box);
        m_totals.push_back(box);
    }
    column->addLayout(totals);
    QLabel* amountHint = nullptr;
    std::tie(m_nameHint, amountHint) =
        takeOverHints(this, column, s.table, m_texts.nameHint, m_texts.amountHint);
    m_cells->setHint(amountHint);
    connect(m_list->grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& at) {
                m_nameHint->setVisible(at.isValid() && at.column() == 0);
            });
    if (m_texts.removeButton) {
        auto* remove = new FocusButton(u"Töröl"_s, this);
        remove->setObjectName(u"torol_"_s + s.table);
        remove->setToolTip(u"Aktuális sor törlése"_s);
        remove->setFocusPolicy(Qt::ClickFocus);
        connect(remove, &QPushButton::clicked, this, [this] { removeCurrent(); });
        column->addWidget(remove, 0, Qt::AlignLeft);
    }
}

void KeyedList::removeCurrent()
{
    if (!removeCurrentRow(m_screen, *m_list, m_schedule))
        return;
    reload();
    m_list->grid()->setFocus();
}

tbl::WorkArea& KeyedList::area() const
{
    return m_screen.logic().area(m_schedule.table);
}

AmountBox* KeyedList::total(const QString& field) const
{
    const qsizetype i = m_totalled.indexOf(field);
    return i < 0 ? nullptr : m_totals[size_t(i)];
}

void KeyedList::entered()
{
    ensureFirstRow(area(), m_schedule);
    reload();
}

void KeyedList::left()
{
    removeBlankRows(m_screen.logic().database(), area(), m_schedule);
    m_list->reload();
    m_cells->reloadRules();
    recompute();
}

void KeyedList::reload(qint64 current)
{
    m_list->reload();
    m_cells->reloadRules();
    recompute();
    const int row = current ? m_list->model()->rowOf(current) : 0;
    m_list->grid()->goToRow(std::max(row, 0));
}

void KeyedList::recompute()
{
    for (qsizetype i = 0; i < m_totalled.size(); ++i)
        m_totals[size_t(i)]->setAmount(fieldTotal(area(), m_schedule, m_totalled[i]));
}

bool KeyedList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->grid() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        m_list->grid()->currentIndex().column() == 0 && !m_list->grid()->editing()) {
        nameTakeOver(m_list->grid()->currentIndex().row());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void KeyedList::nameTakeOver(int row)
{
    std::function<bool()> bind;
    if (!m_texts.bindQuestion.isEmpty())
        bind = [this] { return uzen3m(m_texts.bindQuestion); };
    if (!takeName(m_screen, *m_list, m_schedule, row, m_texts.pickerStart, bind))
        return;
    m_cells->reloadRules();
    m_list->model()->refreshRow(row);
    recompute();
    m_list->grid()->goToRow(row);
    emit rowEdited(row, 0);
}

namespace {

/// An account-number box of the range take-over: up to eight digits.
InputBox* accountBox(const QString& name, QWidget* parent)
{
    auto* box = new InputBox(parent);
    box->setObjectName(name);
    box->setMask(u"99999999"_s);
    box->setMaxLength(8);
    return box;
}

} // namespace

RangeTakeOver::RangeTakeOver(chapters::ChapterScreen& s, RangeBounds& bounds, QVBoxLayout* into,
                             const QString& label, const std::vector<RangeTarget>& to,
                             const QString& notice, QObject* parent)
    : QObject(parent), m_screen(s), m_bounds(bounds)
{
    QWidget* area = into->parentWidget();
    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel(label, area));
    m_from = accountBox(u"tfel"_s, area);
    m_to = accountBox(u"tfel2"_s, area);
    strip->addWidget(m_from);
    strip->addWidget(m_to);
    m_from->installEventFilter(this);
    m_to->installEventFilter(this);
    // One account needs one entry: leaving the lower bound sets the upper one to it.
    connect(m_from, &QLineEdit::editingFinished, this, [this] {
        m_bounds.vfel1 = m_from->text().trimmed();
        m_bounds.vfel2 = m_bounds.vfel1;
        m_to->setText(m_bounds.vfel2);
    });
    connect(m_to, &QLineEdit::editingFinished, this,
            [this] { m_bounds.vfel2 = m_to->text().trimmed(); });
    for (const RangeTarget& t : to) {
        auto* button = new FocusButton(t.caption, area);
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
        into->addWidget(new QLabel(notice, area));
}

void RangeTakeOver::shown()
{
    m_from->setText(m_bounds.vfel1);
    m_to->setText(m_bounds.vfel2);
}

/// F1 in a bound box opens the account picker at what is typed: the lower bound's choice
/// fills both bounds, the upper bound's only itself, and the focus moves on.
bool RangeTakeOver::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_from || watched == m_to) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F1) {
            pickBound(watched == m_from);
            return true;
        }
        if (watched == m_to && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
            !m_buttons.empty()) {
            m_bounds.vfel2 = m_to->text().trimmed();
            buttonFor(m_bounds.vfel2)->setFocus();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

/// After the upper bound: "IM fel" for an intangible account, else the last button.
FocusButton* RangeTakeOver::buttonFor(const QString& upper) const
{
    return m_buttons.size() > 1 && upper.startsWith(u"11") ? m_buttons.front() : m_buttons.back();
}

void RangeTakeOver::pickBound(bool lower)
{
    tbl::WorkArea& foksz = m_screen.logic().area(u"foksz"_s);
    InputBox* box = lower ? m_from : m_to;
    const QString fixed = start(lower);
    if (gyfoksz::run(foksz, fixed.isEmpty() ? box->text().trimmed() : fixed, m_screen.window()) !=
        13)
        return;
    const QString number = foksz.text(u"fokszam"_s);
    m_bounds.vfel2 = number;
    m_to->setText(number);
    if (lower) {
        m_bounds.vfel1 = number;
        m_from->setText(number);
        m_to->setFocus();
    } else if (!m_buttons.empty()) {
        buttonFor(number)->setFocus();
    }
}

void RangeTakeOver::takeInto(const RangeTarget& t)
{
    m_bounds.vfel1 = m_from->text().trimmed();
    m_bounds.vfel2 = m_to->text().trimmed();
    const auto db = m_screen.logic().database();
    const RangeResult r = takeRange(db, t.area(), *t.schedule, ledger::readAccounts(*db),
                                    m_bounds.vfel1, m_bounds.vfel2);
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
    m_bounds.vfel1.clear();
    m_bounds.vfel2.clear();
    m_from->clear();
    m_to->clear();
    t.reload(r.single ? r.lastRow : 0);
    m_from->setFocus();
}

} // namespace balance
