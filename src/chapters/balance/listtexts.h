#pragma once

// What the ledger-bound lists of the second and third balance-sheet notes screens show and
// ask (their list is the page kit's, chapters/frame/boundlistwidget.h):
//
//     boundList(ListRows::bound(relatedGuarantees()), columns, {u"osszeg"_s, u"felh"_s},
//               keyedListTexts(true));

#include "chapters/frame/boundlistwidget.h"

namespace balance {

/// With `bind`, F1 on a name offers to bind the row's amount to the account; typing over a
/// bound amount asks the ledger cells' one question; a refused value is told in the plain
/// message; the name hint shows while a name cell is current.
inline chapters::ListTexts keyedListTexts(bool bind)
{
    chapters::ListTexts t;
    if (bind)
        t.bindQuestion =
            QStringLiteral("Szeretné az összeg oszlopba beírni ennek a számlának az egyenlegét?");
    t.refusalsAsNotice = true;
    t.nameHintFollowsFocus = false;
    return t;
}

} // namespace balance
