#include "platform/forms/optiongroup.h"

#include "platform/forms/inputbox.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlib {

radio::radio(QWidget* parent)
    : QFrame(parent), m_group(new QButtonGroup(this)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { optionClicked(id); });
    setOptions({QStringLiteral("Option1"), QStringLiteral("Option2")});
    setValue(1);
}

void radio::setOptions(const QStringList& captions)
{
    const int keep = value();
    const auto old = m_group->buttons();
    for (QAbstractButton* b : old) {
        m_group->removeButton(b);
        delete b;
    }
    int id = 1;
    for (const QString& caption : captions) {
        auto* b = new QRadioButton(caption, this);
        b->setFocusPolicy(Qt::ClickFocus);
        m_group->addButton(b, id++);
        m_layout->addWidget(b);
    }
    setValue(keep);
}

QStringList radio::options() const
{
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
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        if (w != this && w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

void radio::refreshTrad()
{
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
    setOptions({QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Egyéb")});
}

void eradio::optionClicked(int number)
{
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
    for (int i = 1; i <= group->count() && i <= 9; ++i)
        digits << i;
    box->setAllowed(digits);
    box->setDigit(group->value());
    connect(group, &vorlib::radio::clicked, this, [this](int number) {
        m_box->setDigit(number);
        emit answered(number);
    });
    connect(box, &DigitBox::answered, this, [this](int digit) {
        m_group->setValue(digit);
        emit answered(digit);
    });
}

void AnswerPair::setValue(int number)
{
    m_group->setValue(number);
    m_box->setDigit(number);
}

int AnswerPair::value() const
{
    return m_group->value();
}
