/*
 * Lets the user enter a from-account and a to-account and take that range of ledger accounts into
 * a list. The bounds live in a RangeBounds owned outside and shared by reference; the boxes are
 * copied into it on editing, and shown() copies it back when a page comes to the front. A button
 * click runs takeRange(), after which a refusal moves the focus to the place to correct, while a
 * finished take-over clears the bounds and reloads the list.
 */
#include "chapters/balance/keyedlist.h"

#include "platform/forms/buttons.h"

using namespace Qt::StringLiterals;

namespace balance {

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
    // The layout must already sit on a widget, otherwise this is null and the controls get no
    // parent.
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
        // A different upper bound therefore has to be entered after the lower one.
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
        // The target is captured by value because `to` may be gone after construction; the
        // schedule and grid it points to must outlive the button.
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
    // setText() does not emit editingFinished, so filling the boxes leaves the bounds unchanged.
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
            // Enter is consumed here, so the bound is stored before the focus goes to a button.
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
    // The choice goes by position: with several buttons, upper bound 1140 picks the first and 1310
    // the last, so "IM fel" must be listed first. Callers check that there is a button.
    return m_buttons.size() > 1 && upper.startsWith(u"11") ? m_buttons.front() : m_buttons.back();
}

void RangeTakeOver::pickBound(bool lower)
{
    tbl::WorkArea& foksz = m_screen.logic().area(u"foksz"_s);
    InputBox* box = lower ? m_from : m_to;
    const QString fixed = start(lower);
    // Any result but 13 leaves bounds and boxes as they were. Otherwise the number is read from
    // the row `foksz` then stands on.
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
    // The boxes are read again, so the take-over uses what is visible at the click.
    m_bounds.vfel1 = m_from->text().trimmed();
    m_bounds.vfel2 = m_to->text().trimmed();
    const auto db = m_screen.logic().database();
    const RangeResult r = takeRange(db, t.area(), *t.schedule, ledger::readAccounts(*db),
                                    m_bounds.vfel1, m_bounds.vfel2);
    using O = RangeResult::Outcome;
    // Full also brings a message, yet continues below like Taken.
    if (r.outcome != O::Taken) {
        const auto [first, second] = rangeMessage(r.outcome);
        uzen2(first, second);
    }
    switch (r.outcome) {
    case O::NoAccounts:
        if (t.grid)
            t.grid->setFocus();
        // The refusals return before the clearing, so the typed bounds stay for correction.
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
    // The pair is shared, so other strips using it come up empty as well.
    m_bounds.vfel1.clear();
    m_bounds.vfel2.clear();
    m_from->clear();
    m_to->clear();
    // A single account makes its new row current; a longer range passes 0.
    t.reload(r.single ? r.lastRow : 0);
    m_from->setFocus();
}

} // namespace balance
