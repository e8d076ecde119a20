/*
 * Turns two typed or picked account numbers into rows of a list. The boxes and the screen's bounds
 * are kept in step: leaving a box, picking an account or pressing a button writes the bounds, and
 * shown() writes them back into the boxes. An event filter on both boxes opens the picker or moves
 * on to a button. A button's click ends in take(), which hands the bounds to the ledger and lets
 * the outcome decide the message, the focus and whether the bounds are cleared.
 */
#include "chapters/frame/rangetakeover.h"

#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/pagelist.h"
#include "ledger/accounts/gyfoksz.h"
#include "ledger/boundlist.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters {

namespace {

/// An account-number box: up to eight digits.
InputBox* accountBox(const QString& name, QWidget* parent)
{
    auto* box = new InputBox(parent);
    box->setObjectName(name);
    box->setMask(u"99999999"_s);
    box->setMaxLength(8);
    return box;
}

} // namespace

// `screen` and `bounds` are kept as references and must outlive this object. `into` must already
// sit on a widget, since that widget becomes the parent of the boxes and labels.
RangeTakeOver::RangeTakeOver(ChapterScreen& screen, RangeBounds& bounds, RangeOptions options,
                             QVBoxLayout* into, QObject* parent)
    : QObject(parent), m_screen(screen), m_bounds(bounds), m_options(std::move(options))
{
    QWidget* area = into->parentWidget();
    m_strip = new QHBoxLayout;
    m_strip->addWidget(new QLabel(m_options.label, area));
    m_from = accountBox(u"tfel"_s, area);
    m_to = accountBox(u"tfel2"_s, area);
    m_strip->addWidget(m_from);
    m_strip->addWidget(m_to);
    m_strip->addStretch();
    into->addLayout(m_strip);
    if (!m_options.hint.isEmpty()) {
        m_hint = takeOverHint(area, u"atfok_tfel"_s, m_options.hint);
        into->addWidget(m_hint);
    }
    if (!m_options.notice.isEmpty())
        into->addWidget(new QLabel(m_options.notice, area));
    for (InputBox* b : {m_from, m_to})
        b->installEventFilter(this);
    // One account needs one entry: leaving the from box proposes it as the to box.
    connect(m_from, &InputBox::validated, this, [this] {
        // A to-account entered earlier is replaced as well, so a real range is typed from-box
        // first: leaving the from box with 1141 puts 1141 into both, then the to box is changed.
        m_bounds.vfel1 = m_from->text().trimmed();
        m_bounds.vfel2 = m_bounds.vfel1;
        m_to->setText(m_bounds.vfel2);
    });
    connect(m_to, &InputBox::validated, this, [this] { m_bounds.vfel2 = m_to->text().trimmed(); });
}

FocusButton* RangeTakeOver::into(const QString& caption, BoundListWidget* list, const QString& name)
{
    auto* button = new FocusButton(caption, m_from->parentWidget());
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, list] { take(list); });
    // The buttons stand after the boxes, before the stretch.
    m_strip->insertWidget(m_strip->count() - 1, button);
    // The order of the into() calls counts: the first entry takes the focus when there are no
    // accounts, and buttonFor() chooses between first and last.
    m_targets.push_back({button, list});
    return button;
}

void RangeTakeOver::shown()
{
    m_from->setText(m_bounds.vfel1);
    m_to->setText(m_bounds.vfel2);
}

bool RangeTakeOver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_from && watched != m_to)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F1) {
            pick(watched == m_from);
            return true;
        }
        if (watched == m_to && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
            !m_targets.empty()) {
            // Stored here as well, so that the bound and the choice of button rest on the text as
            // it stands at the key press. Without a button yet, Enter is left to the box.
            m_bounds.vfel2 = m_to->text().trimmed();
            buttonFor(m_bounds.vfel2)->setFocus();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Going from one box to the other hides the hint and shows it again, as the old box's
        // FocusOut comes before the new one's FocusIn. The event itself still goes on to the box.
        if (m_hint)
            m_hint->setVisible(event->type() == QEvent::FocusIn);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

/// After the to-account: the first of two buttons for an intangible account, else the last.
FocusButton* RangeTakeOver::buttonFor(const QString& upper) const
{
    // Needs at least one button, which both callers check. With two, 1141 gives the first and 1611
    // or a blank the last; with one, front and back are the same button.
    return m_targets.size() > 1 && upper.startsWith(u"11") ? m_targets.front().button
                                                           : m_targets.back().button;
}

void RangeTakeOver::pick(bool lower)
{
    tbl::WorkArea& foksz = m_screen.logic().area(u"foksz"_s);
    InputBox* box = lower ? m_from : m_to;
    const QString fixed = lower ? m_options.lowerStart : m_options.upperStart;
    // Any result but 13 leaves boxes, bounds and focus as they were. After 13 the number is read
    // from the record on which `foksz` then stands.
    if (gyfoksz::run(foksz, fixed.isEmpty() ? box->text().trimmed() : fixed, m_screen.window()) !=
        13)
        return;
    const QString number = foksz.text(u"fokszam"_s).trimmed();
    m_bounds.vfel2 = number;
    m_to->setText(number);
    if (lower) {
        m_bounds.vfel1 = number;
        m_from->setText(number);
        m_to->setFocus();
    } else if (!m_targets.empty()) {
        buttonFor(number)->setFocus();
    }
}

void RangeTakeOver::take(BoundListWidget* list)
{
    using Outcome = ledger::RangeResult::Outcome;
    // Read again from the boxes, so that the range taken is the one on the screen.
    m_bounds.vfel1 = m_from->text().trimmed();
    m_bounds.vfel2 = m_to->text().trimmed();
    ledger::RangeResult r;
    const bool ran = nyithiba([&] {
        const auto db = m_screen.logic().database();
        r = ledger::takeRange(db, list->area(), list->rows().list, ledger::readAccounts(*db),
                              m_bounds.vfel1, m_bounds.vfel2);
    });
    // When the step did not succeed, `r` holds no outcome to act on; the bounds stay for another
    // try.
    if (!ran)
        return;
    // The message comes before the switch, so that the focus set there is the last move. A full
    // list gets its message too, then goes on like a taken range.
    if (r.outcome != Outcome::Taken) {
        const auto [first, second] = ledger::rangeMessage(r.outcome);
        uzen2(first, second);
    }
    switch (r.outcome) {
    case Outcome::NoAccounts:
        // There is a first target here, because take() is only reached from a button that into()
        // has added.
        m_targets.front().list->grid()->setFocus();
        return;
    case Outcome::EmptyFrom:
    case Outcome::NotFound:
        m_from->setFocus();
        return;
    case Outcome::EmptyTo:
        m_to->setFocus();
        return;
    case Outcome::Zero:
        (m_options.zeroFocusFrom ? m_from : m_to)->setFocus();
        return;
    case Outcome::Taken:
    case Outcome::Full:
        break;
    }
    // This empties the screen's own pair, so shown() on another page that shares it gives empty
    // boxes too.
    m_bounds = {};
    m_from->clear();
    m_to->clear();
    list->reload(r.single ? r.lastRow : 0);
    // A range that leaves 12 rows goes to row 11; the max() keeps an empty list at row 0 instead
    // of -1.
    if (!r.single && !m_options.rangeFirstRow)
        list->grid()->goToRow(std::max(list->model()->rowCount() - 1, 0));
    m_from->setFocus();
}

} // namespace chapters
