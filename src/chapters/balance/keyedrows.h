#pragma once

// What the keyed lists of the balance-sheet screens share on their grids: new rows keyed by
// their schedule, and F1 in a name cell taking a ledger account's name (and, on request,
// binding the row's amounts to it).

#include "chapters/balance/k04merl1core.h"
#include "chapters/balance/keyedlist.h"
#include "chapters/frame/chapterscreen.h"
#include "chapters/frame/pagelist.h"
#include "ledger/accounts/gyfoksz.h"
#include "ledger/amount.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>
#include <tuple>

namespace balance {

using namespace Qt::StringLiterals;
using tbl::WorkArea;

/// The two F1 hints under a list, hidden until their cells are current: the name take-over's
/// ("atfok1_" + `suffix`) and the amount take-over's ("atfok2_" + `suffix`).
inline std::pair<QLabel*, QLabel*> takeOverHints(QWidget* parent, QVBoxLayout* column,
                                                 const QString& suffix, const QString& nameHint,
                                                 const QString& amountHint)
{
    auto* hints = new QHBoxLayout;
    auto* name = new QLabel(nameHint, parent);
    name->setObjectName(u"atfok1_"_s + suffix);
    auto* amount = new QLabel(amountHint, parent);
    amount->setObjectName(u"atfok2_"_s + suffix);
    for (QLabel* h : {name, amount}) {
        h->setFrameShape(QFrame::Box);
        h->hide();
        hints->addWidget(h);
    }
    hints->addStretch();
    column->addLayout(hints);
    return {name, amount};
}

} // namespace balance
