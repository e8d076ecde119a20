#pragma once

// Every window a user opens from the menu, each opened as the menu opens it and shown.

#include "clients/open/cegvalt.h"
#include "filing/k00obr.h"
#include "ledger/accounts/fokszkep.h"
#include "ledger/fromyear/atemk.h"
#include "ledger/fromyear/atszov.h"
#include "ledger/fromyear/forras.h"
#include "ledger/invoices/atszakul.h"
#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevkul.h"
#include "pagedscreens.h"
#include "printing/elektron.h"
#include "printing/nyomtat.h"
#include "rtf/rtfnyom.h"
#include "statements/kcash.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

#include <iterator>
#include <vector>

namespace screens {

/// `screen` opened for client "001", with the report kind it asks for.
inline QWidget* open(const Screen& screen)
{
    clientFor(screen);
    return screen.open();
}

/// A dialog the menu runs modally, shown without its modal loop as the tests drive it (the
/// tests' responder answers a modal window nobody expects).
template <class T> QWidget* dialog()
{
    auto* d = new T(state().foablak.data());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setModal(false);
    d->show();
    return shown(d);
}

/// The paged screens and every other window.
inline std::vector<Screen> everyScreen()
{
    std::vector<Screen> out = pagedScreens();
    const Screen others[] = {
        {"kmerleg", [] { return shown(kmerleg::run()); }},
        {"keredmk", [] { return shown(keredmk::run()); }},
        {"kcash", [] { return shown(kcash::run()); }},
        {"fokszkep", [] { return shown(fokszkep::run()); }},
        {"atvevbel", [] { return shown(atvevbel::run(ledger::InvoiceSide::Customers)); }},
        {"atszabel", [] { return shown(atvevbel::run(ledger::InvoiceSide::Suppliers)); }},
        {"atvevkul", [] { return shown(atvevkul::run()); }},
        {"atszakul", [] { return shown(atszakul::run()); }},
        {"atemk", [] { return shown(atemk::run()); }},
        {"atszov", [] { return shown(atszov::run()); }},
        {"cegkarb", [] { return clientForm(); }},
        {"cegvalt", [] { return shown(cegvalt::openForm()); }},
        {"nyomtat", &dialog<nyomtat>},
        {"elektron", &dialog<elektron>},
        {"rtfnyom", &dialog<rtfnyom>},
    };
    out.insert(out.end(), std::begin(others), std::end(others));
    return out;
}

} // namespace screens
