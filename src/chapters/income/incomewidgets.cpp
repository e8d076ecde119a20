/*
 * Creates the pages' amount boxes and sizes them from their own font.
 */
#include "chapters/income/incomewidgets.h"

#include "platform/forms/amountbox.h"

namespace income {

AmountBox* fitted(AmountBox* box, int width)
{
    box->setSelectOnEntry(true);
    // Width 10 measures 10 + 3 + 1 = 14 nines; the extra third leaves room for the group
    // separators.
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

} // namespace income
