/*
 * Shows the rows of one work area as an editable list of names and amounts with their total
 * underneath. Removing a row or committing an amount runs refreshTotal(), which sums the field in
 * the table itself, keeps the result, shows it and emits totalChanged. The work area is held by
 * reference, so it has to outlive this widget.
 */
#include "chapters/frame/feetable.h"

#include "chapters/frame/pagelist.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace chapters {

FeeTable::FeeTable(tbl::WorkArea& area, const QString& nameField, const QString& nameCaption,
                   int nameWidth, const QString& amountField, QWidget* parent)
    : QWidget(parent), m_area(area), m_amountField(amountField)
{
    setObjectName(area.alias() + u"_tabla"_s);
    const tbl::FieldDef* amount = area.def().field(amountField);
    // An amount field that the table does not define counts as 10 wide, which gives a total box of
    // 11.
    const int width = amount ? amount->width : 10;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_caption = new QLabel(this);
    m_caption->setObjectName(area.alias() + u"_felirat"_s);
    layout->addWidget(m_caption, 0, 0, 1, 3);
    m_list = new PageList(area,
                          {GridColumn::ofField(nameField, nameCaption, nameWidth).editing(),
                           GridColumn::ofField(amountField, QString(), 170).editing()},
                          this);
    m_list->setKeyField(nameField);
    layout->addWidget(m_list, 1, 0, 1, 3);
    m_totalLabel = new QLabel(u"Összesen:"_s, this);
    m_total = new AmountBox(width + 1, 0, this);
    m_total->setObjectName(area.alias() + u"_osszesen"_s);
    m_total->setReadOnly(true);
    m_total->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_totalLabel, 2, 1, Qt::AlignRight);
    layout->addWidget(m_total, 2, 2);
    layout->setColumnStretch(0, 1);
    m_list->setRowsRemovable();
    connect(m_list, &PageList::rowRemoved, this, &FeeTable::refreshTotal);
    connect(m_list, &PageList::committed, this, [this](int, int column) {
        // Column 1 is the amount, the second column given to the list; committing a name cannot
        // change the sum.
        if (column == 1)
            refreshTotal();
    });
}

void FeeTable::setCaptions(const QString& caption, const QString& amountHeader)
{
    m_caption->setText(caption);
    m_amountHeader = amountHeader;
    m_list->model()->setCaption(1, amountHeader);
}

QString FeeTable::amountHeader() const
{
    return m_amountHeader;
}

void FeeTable::setTotalShown(bool on)
{
    m_totalLabel->setVisible(on);
    m_total->setVisible(on);
}

tbl::Decimal FeeTable::sum() const
{
    // Stays at its default value when the summing step fails before it assigns.
    tbl::Decimal s;
    nyithiba([&] { s = m_area.sum(m_amountField); });
    return s;
}

void FeeTable::refreshTotal()
{
    m_sum = sum();
    m_total->setAmount(m_sum);
    emit totalChanged(m_sum);
}

void FeeTable::entered()
{
    // Only an empty list gets its own entering step; the total then keeps what it last showed.
    if (m_area.count() > 0)
        refreshTotal();
    else
        m_list->entered();
}

void FeeTable::left()
{
    m_list->left();
}

} // namespace chapters
