#include "chapters/income/incomewidgets.h"

#include "chapters/frame/boundrows.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/pagelist.h"
#include "chapters/income/incomecore.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/controls.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace income {

AmountBox* fitted(AmountBox* box, int width)
{
    box->setSelectOnEntry(true);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(width + width / 3 + 1, u'9')) +
                       16);
    return box;
}

AmountBox* amountBox(QWidget* parent, const QString& name, int width, bool readOnly)
{
    auto* b = fitted(new AmountBox(width, 0, parent), width);
    b->setObjectName(name);
    if (readOnly) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    return b;
}

QWidget* takeOverHint(QWidget* parent, const QString& text)
{
    auto* h = new vorlib::atfok(parent);
    h->setCaption(text.isEmpty() ? u"F1   -   Adatátvétel főkönyvi számlákról"_s : text);
    h->hide();
    return h;
}

chapters::PageList* keyedList(tbl::WorkArea& area, const ledger::BoundList& list,
                              std::vector<GridColumn> columns, QWidget* parent)
{
    area.setOrder(u"tkod"_s);
    auto* l = new chapters::PageList(area, std::move(columns), parent);
    l->setKeyField(list.nameField);
    l->setEnterAppends(true);
    chapters::keyNewRows(l, list);
    return l;
}

ListTotals::ListTotals(chapters::PageList* list, QString keyField,
                       std::vector<std::pair<AmountBox*, QString>> totals,
                       std::function<void(tbl::WorkArea&)> firstRows)
    : m_list(list), m_key(std::move(keyField)), m_totals(std::move(totals)),
      m_firstRows(std::move(firstRows))
{
}

void ListTotals::entered()
{
    nyithiba([&] {
        tbl::WorkArea& area = m_list->area();
        if (m_firstRows) {
            area.goTop();
            if (area.eof())
                m_firstRows(area);
        } else {
            chapters::ensureOneRow(area);
        }
    });
    m_list->reload();
    m_list->grid()->goToRow(0);
    recount();
}

void ListTotals::left()
{
    nyithiba([&] { chapters::removeBlankRows(m_list->area(), m_key); });
    m_list->reload();
    recount();
}

void ListTotals::recount()
{
    nyithiba([&] {
        for (const auto& [box, field] : m_totals)
            box->setAmount(total(m_list->area(), field));
    });
}

} // namespace income
