#pragma once

// What the keyed lists of the balance-sheet screens share on their grids: new rows keyed by
// their schedule, and F1 in a name cell taking a ledger account's name (and, on request,
// binding the row's amounts to it).

#include "chapters/balance/k04merl1core.h"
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

/// A read-only total under a list.
inline AmountBox* totalBox(QWidget* parent, int width = 9)
{
    auto* box = new AmountBox(width, 0, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setNegativesAllowed(true);
    return box;
}

/// The account the picker stands on, as the rules see it.
inline ledger::Account accountOf(const WorkArea& foksz)
{
    ledger::Account a;
    a.fokszam = foksz.text(u"fokszam"_s);
    a.foknev = foksz.text(u"foknev"_s);
    a.summary = foksz.text(u"konyvel"_s).trimmed() == u"2";
    a.balances = {foksz.number(u"nytart"_s), foksz.number(u"nykov"_s), foksz.number(u"itart"_s),
                  foksz.number(u"ikov"_s)};
    return a;
}

/// New rows of `list` get the schedule's next key; at the last running number the row is
/// refused with its message instead.
inline void keyNewRows(chapters::PageList* list, const Schedule& s)
{
    GridRowPolicy policy = list->model()->rowPolicy();
    policy.newRow = [list, &s] {
        const std::optional<QString> key = nextKey(list->area(), s);
        if (!key)
            throw tbl::Error(tbl::Error::Kind::Invalid, QString::fromUtf8(kScheduleFull));
        if (s.movement)
            return tbl::Fields{{u"tkod"_s, *key}, {u"mod"_s, s.prefix}};
        return tbl::Fields{{u"tkod"_s, *key}};
    };
    list->model()->setRowPolicy(policy);
    list->grid()->setRefusalHandler([](const QStringList& lines) {
        const QString first = lines.value(0);
        uzen2(first, first == QString::fromUtf8(kScheduleFull)
                         ? QString::fromUtf8(kScheduleFullDetail)
                         : lines.value(1));
    });
}

/// F1 in a name cell of `list`: the picker opens at `start`; a chosen account names the row
/// and, when `bind` says so, is bound to it. False when no account was chosen.
inline bool takeName(chapters::ChapterScreen& screen, chapters::PageList& list, const Schedule& s,
                     int row, const QString& start, const std::function<bool()>& bind)
{
    const qint64 recno = list.model()->recnoAt(row);
    if (!recno)
        return false;
    WorkArea& foksz = screen.logic().area(u"foksz"_s);
    if (gyfoksz::run(foksz, start, screen.window()) != 13)
        return false;
    const ledger::Account account = accountOf(foksz);
    WorkArea& a = list.area();
    a.goTo(recno);
    a.replace(s.nameField, rowName(s, account.foknev));
    if (bind()) {
        a.goTo(recno);
        bindAccount(screen.logic().database(), a, s, account);
    }
    return true;
}

} // namespace balance
