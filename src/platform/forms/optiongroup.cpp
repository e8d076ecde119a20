/*
 * Builds an exclusive group of numbered radio buttons and keeps it in step with a one-digit box
 * beside it. Option numbers start at 1 and double as the button group's ids, with 0 standing for
 * no choice. A user's click travels from the button group to the virtual optionClicked(), where
 * the derived groups first show or hide two named siblings and refresh `trad`, and the base then
 * emits `clicked`. A value set by the program skips that path. AnswerPair sits on top and copies
 * each side's answer to the other before it reports it.
 */
#include "platform/forms/optiongroup.h"

#include "platform/forms/inputbox.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

/// An option whose caption wraps onto further lines when the page is narrower than it, so
/// that a long option never pushes the page's buttons out of the window. Its text stays the
/// button's own, and a click anywhere on the caption chooses it.
class WrappingOption : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

    QSize minimumSizeHint() const override
    {
        // Room for the indicator and some twenty characters; the rest wraps.
        const QSize one = QRadioButton::minimumSizeHint();
        // The smaller width wins, so a caption shorter than twenty average characters asks for no
        // more than it needs.
        return {std::min(one.width(), textLeft() + fontMetrics().averageCharWidth() * 20),
                one.height()};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // A width narrower than the indicator would give a negative text width, so at least one
        // pixel is kept. The 100000 is only a height the wrapped text will not reach.
        const int lines = fontMetrics()
                              .boundingRect(QRect(0, 0, std::max(1, width - textLeft()), 100000),
                                            Qt::TextWordWrap, text())
                              .height();
        // The one-line hint minus the font height is the padding, which is added once to the
        // wrapped text. With a hint of 20 and a font height of 16, 48 pixels of text need 48 + 20
        // - 16 = 52, while a single line stays at 20.
        return std::max(QRadioButton::sizeHint().height(),
                        lines + QRadioButton::sizeHint().height() - fontMetrics().height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        QStyleOptionButton indicator = opt;
        indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
        // The indicator stands beside the caption's first line.
        indicator.rect.moveTop((QRadioButton::sizeHint().height() - indicator.rect.height()) / 2);
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &p, this);
        // The first line where a one-line option has it, the others below.
        const int top = (QRadioButton::sizeHint().height() - fontMetrics().height()) / 2;
        const QRect textRect = rect().adjusted(textLeft(), top, 0, 0);
        style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                              opt.palette, isEnabled(), text(), QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textRect;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
    // The whole widget counts, so the wrapped lines below the indicator react to a click as well.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    /// Where the caption starts: after the indicator and its spacing.
    int textLeft() const
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this).left();
    }
};

} // namespace

namespace vorlib {

radio::radio(QWidget* parent)
    : QFrame(parent), m_group(new QButtonGroup(this)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    // The lambda calls the virtual method, so a click runs the override of a derived group.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { optionClicked(id); });
    // The group is still empty here, so setOptions() keeps the value 0 and the first option has to
    // be chosen afterwards.
    setOptions({QStringLiteral("Option1"), QStringLiteral("Option2")});
    setValue(1);
}

// Replaces the buttons but keeps the chosen number, not its caption. With 3 chosen, a list of five
// leaves the new third option chosen, and a list of two leaves none.
void radio::setOptions(const QStringList& captions)
{
    const int keep = value();
    const auto old = m_group->buttons();
    for (QAbstractButton* b : old) {
        m_group->removeButton(b);
        // The buttons are deleted at once, so pointers obtained earlier from option() must not be
        // used after this call.
        delete b;
    }
    int id = 1;
    for (const QString& caption : captions) {
        auto* b = new WrappingOption(caption, this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        b->setSizePolicy(policy);
        b->setFocusPolicy(Qt::ClickFocus);
        // The id is given explicitly because value() reads negative ids as no choice, and the ids
        // Qt assigns by itself are negative.
        m_group->addButton(b, id++);
        m_layout->addWidget(b);
    }
    setValue(keep);
}

QStringList radio::options() const
{
    // Ids run from 1 to count() without gaps, so option(i) is not null in this loop.
    QStringList out;
    for (int i = 1; i <= count(); ++i)
        out << option(i)->text();
    return out;
}

int radio::count() const
{
    return int(m_group->buttons().size());
}

QRadioButton* radio::option(int number) const
{
    // The cast holds because setOptions() alone fills the group, and only with radio buttons. A
    // number without a button gives nullptr.
    return static_cast<QRadioButton*>(m_group->button(number));
}

int radio::value() const
{
    const int id = m_group->checkedId();
    return id < 0 ? 0 : id;
}

void radio::setValue(int number)
{
    if (QAbstractButton* b = m_group->button(number)) {
        // Checking one button unchecks the previous one through the exclusive group. idClicked is
        // not emitted, so optionClicked() does not run.
        b->setChecked(true);
        return;
    }
    // No option chosen: an exclusive group cannot uncheck its last button itself.
    m_group->setExclusive(false);
    for (QAbstractButton* b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
}

void markChosen(radio* group)
{
    for (int i = 1; i <= group->count(); ++i) {
        QRadioButton* b = group->option(i);
        const bool chosen = i == group->value();
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, chosen ? QColor(0, 0, 255) : QColor(Qt::black));
        p.setColor(QPalette::ButtonText, chosen ? QColor(0, 0, 255) : QColor(Qt::black));
        b->setPalette(p);
        // Bold letters can run wider, so a caption may wrap onto one more line once it is chosen.
        QFont f = b->font();
        f.setBold(chosen);
        b->setFont(f);
    }
}

void radio::optionClicked(int number)
{
    emit clicked(number);
}

QWidget* radio::sibling(const QString& name) const
{
    QWidget* container = parentWidget();
    if (!container)
        return nullptr;
    // Only direct children of the parent are searched, so a control nested in another container is
    // not found. The first match wins.
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        if (w != this && w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

void radio::refreshTrad()
{
    // The cast also yields nullptr for a missing sibling or one of another type, and then nothing
    // happens.
    if (auto* trad = qobject_cast<DigitBox*>(sibling(QStringLiteral("trad"))))
        trad->setDigit(value());
}

namespace {

void showOther(QWidget* eszoveg, QWidget* emezo, bool show)
{
    if (eszoveg)
        eszoveg->setVisible(show);
    if (emezo)
        emezo->setVisible(show);
}

} // namespace

eradio::eradio(QWidget* parent) : radio(parent)
{
    // The base constructor has already chosen option 1, and setOptions() carries that over to the
    // new list.
    setOptions({QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Egyéb")});
}

void eradio::optionClicked(int number)
{
    // The siblings and `trad` are updated before the base emits `clicked`, so its receivers find
    // them in their new state.
    showOther(sibling(QStringLiteral("eszoveg")), sibling(QStringLiteral("emezo")), number == 3);
    refreshTrad();
    radio::optionClicked(number);
}

eradio5::eradio5(QWidget* parent) : radio(parent)
{
    setOptions({QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3"),
                QStringLiteral("Option4"), QStringLiteral("Egyéb")});
}

void eradio5::optionClicked(int number)
{
    showOther(sibling(QStringLiteral("eszoveg")), sibling(QStringLiteral("emezo")), number == 5);
    refreshTrad();
    radio::optionClicked(number);
}

} // namespace vorlib

AnswerPair::AnswerPair(vorlib::radio* group, DigitBox* box, QObject* parent)
    : QObject(parent ? parent : group), m_group(group), m_box(box)
{
    QList<int> digits;
    // The box holds a single digit, so options past 9 can only be clicked. The allowed digits are
    // fixed here and do not follow a later setOptions().
    for (int i = 1; i <= group->count() && i <= 9; ++i)
        digits << i;
    box->setAllowed(digits);
    box->setDigit(group->value());
    connect(group, &vorlib::radio::clicked, this, [this](int number) {
        m_box->setDigit(number);
        emit answered(number);
    });
    connect(box, &DigitBox::answered, this, [this](int digit) {
        // setValue() causes no click, so the handler above is not triggered and `answered` goes
        // out once. The group's optionClicked() does not run for a typed digit either.
        m_group->setValue(digit);
        emit answered(digit);
    });
    // What was typed over the answer is refused: the box shows the answer marked again.
    connect(box, &DigitBox::refused, this, [this] { m_box->setDigit(m_group->value()); });
}

void AnswerPair::setValue(int number)
{
    m_group->setValue(number);
    m_box->setDigit(number);
}

int AnswerPair::value() const
{
    // The group is the authority, since the box may hold a digit that has not been accepted yet.
    return m_group->value();
}
