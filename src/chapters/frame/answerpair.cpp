/*
 * Shows one numbered answer through two controls, a digit box and a radio group, and keeps them in
 * step through an AnswerPair. The constructor builds the controls and merges their signals into
 * answered(), with a flag telling a click from typing. m_allowed is the list of numbers the box
 * takes, and the option switches edit it. setBesideOption() rebuilds an option's line and extends
 * the tab chain whose end is m_lastInChain.
 */
#include "chapters/frame/answerpair.h"

#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters {

Question::Question(const QString& field, const QString& caption, const QStringList& options,
                   QWidget* parent)
    : QWidget(parent), m_field(field)
{
    setObjectName(field + u"_kerdes"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a caption m_caption stays null, so callers of caption() must expect that.
    if (!caption.isEmpty()) {
        m_caption = new QLabel(caption, this);
        m_caption->setObjectName(field + u"_cim"_s);
        m_caption->setWordWrap(true);
        layout->addWidget(m_caption);
    }
    auto* row = new QHBoxLayout;
    m_box = new DigitBox(this);
    m_box->setObjectName(field);
    m_box->setFixedWidth(m_box->fontMetrics().horizontalAdvance(u"99"_s) + 14);
    m_group = new vorlib::radio(this);
    m_group->setObjectName(field + u"_opt"_s);
    m_group->setOptions(options);
    row->addWidget(m_box, 0, Qt::AlignTop);
    row->addWidget(m_group, 1);
    layout->addLayout(row);

    m_pair = new AnswerPair(m_group, m_box, this);
    m_lastInChain = m_box;
    // The box takes one digit, so the default list stops at 9 even when there are more options.
    for (int i = 1; i <= options.size() && i <= 9; ++i)
        m_allowed << i;
    m_box->setAllowed(m_allowed);
    connect(m_group, &vorlib::radio::clicked, this, [this](int n) { emit answered(n, true); });
    connect(m_box, &DigitBox::answered, this, [this](int n) { emit answered(n, false); });
}

QRadioButton* Question::option(int number) const
{
    return m_group->option(number);
}

int Question::value() const
{
    return m_pair->value();
}

void Question::setValue(int number)
{
    m_pair->setValue(number);
}

void Question::setAllowed(const QList<int>& numbers)
{
    m_allowed = numbers;
    m_box->setAllowed(numbers);
}

void Question::setRefusalMessage(const QString& text)
{
    m_box->setRefusalMessage(text);
}

void Question::setOptionEnabled(int number, bool on)
{
    // A number without a radio button is skipped here, but the allowed list below still changes.
    if (QRadioButton* o = option(number))
        o->setEnabled(on);
    QList<int> allowed = m_allowed;
    if (on) {
        if (!allowed.contains(number))
            allowed << number;
        // Sorting puts a number that is allowed again back in its place: 1,3 plus 2 becomes 1,2,3.
        std::sort(allowed.begin(), allowed.end());
    } else {
        allowed.removeAll(number);
    }
    // Stores the list in m_allowed too, so that successive calls build on each other.
    setAllowed(allowed);
}

void Question::setEditable(bool on)
{
    m_box->setEnabled(on);
    m_group->setEnabled(on);
}

void Question::setBesideOption(int number, QWidget* beside)
{
    QRadioButton* o = option(number);
    auto* lines = qobject_cast<QBoxLayout*>(m_group->layout());
    if (!o || !lines || !beside)
        return;
    // An option that already shares its line with a control sits in a nested layout and is not
    // found here, so a second call for it changes nothing.
    const int at = lines->indexOf(o);
    if (at < 0)
        return;
    // The index was taken before the removal; inserting the new line at it keeps the options in
    // order.
    lines->removeWidget(o);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(o, 0, Qt::AlignTop);
    beside->setParent(m_group);
    line->addWidget(beside, 1);
    lines->insertLayout(at, line);
    // The boxes of an option's sentence are filled right after the answer that opens them:
    // Tab reaches them from the answer box, in the order of the options.
    QList<InputBox*> boxes = beside->findChildren<InputBox*>();
    // findChildren() does not return the widget itself, so a control that is itself an input box
    // is put in front by hand.
    if (auto* own = qobject_cast<InputBox*>(beside))
        boxes.prepend(own);
    for (InputBox* b : std::as_const(boxes)) {
        b->setFocusPolicy(Qt::StrongFocus);
        // Each box is chained behind the last one. With a and b beside option 1 and then c beside
        // option 3, Tab goes from the answer box to a, b, c; the calls must therefore come in
        // option order.
        setTabOrder(m_lastInChain, b);
        m_lastInChain = b;
    }
}

void Question::markOption(int number)
{
    for (int i = 1; i <= m_group->count(); ++i) {
        QRadioButton* o = option(i);
        QFont f = o->font();
        // Numbers start at 1, so 0 matches no option and clears the marking.
        f.setBold(i == number);
        o->setFont(f);
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, i == number ? QColor(255, 0, 0) : QColor(Qt::black));
        o->setPalette(p);
    }
}

} // namespace chapters
