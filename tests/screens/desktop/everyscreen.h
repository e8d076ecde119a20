#pragma once

// Every window a user opens from the menu, each opened as the menu opens it and shown.

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "chapters/balance/k07merl5.h"
#include "chapters/documents/k19jegyz.h"
#include "chapters/documents/k20jegyz.h"
#include "chapters/documents/k21kiv.h"
#include "chapters/documents/k22megh.h"
#include "chapters/documents/k23uzlj.h"
#include "chapters/general/k01alt1.h"
#include "chapters/general/k02alt2.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k03taj.h"
#include "chapters/income/k08ered1.h"
#include "chapters/income/k09ered2.h"
#include "chapters/ratios/k10mut1.h"
#include "chapters/ratios/k11mut2.h"
#include "clients/open/cegvalt.h"
#include "filing/k00obr.h"
#include "ledger/accounts/fokszkep.h"
#include "ledger/fromyear/atemk.h"
#include "ledger/fromyear/atszov.h"
#include "ledger/fromyear/forras.h"
#include "ledger/invoices/atszakul.h"
#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevkul.h"
#include "printing/elektron.h"
#include "printing/nyomtat.h"
#include "rtf/rtfnyom.h"
#include "screens_fixture.h"
#include "shell/openscreen.h"
#include "statements/kcash.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

#include <functional>
#include <ostream>

namespace screens {

struct Screen
{
    const char* name;
    std::function<QWidget*()> open;
    /// The report kind of the client the screen opens for ("2": a full annual report).
    const char16_t* beszmod = nullptr;
};

inline void PrintTo(const Screen& s, std::ostream* os)
{
    *os << s.name;
}

/// `screen` opened for client "001" of the program database `program`, with the report kind
/// it asks for.
inline QWidget* open(const Screen& screen, const std::shared_ptr<tbl::Database>& program)
{
    using namespace Qt::StringLiterals;
    if (screen.beszmod) {
        tbl::DataSession s;
        tbl::WorkArea& ceg = s.use(program, u"ceg"_s, {}, tbl::OpenMode::Shared);
        ceg.setOrder(u"vkod"_s);
        EXPECT_TRUE(ceg.seek(u"001"_s));
        ceg.replace(u"beszmod"_s, QString::fromUtf16(screen.beszmod));
    }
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

template <class T> QWidget* opens()
{
    return shown(shell::openScreen<T>());
}

inline const Screen kEveryScreen[] = {
    {"k01alt1", &opens<general::k01alt1>},
    {"k02alt2", &opens<general::k02alt2>},
    {"k02alt3", &opens<general::k02alt3>},
    {"k03taj", &opens<general::k03taj>},
    {"k10mut1", &opens<chapters::k10mut1>},
    {"k11mut2", &opens<chapters::k11mut2>},
    {"k04merl1", &opens<balance::k04merl1>},
    {"k05merl2", &opens<balance::k05merl2>},
    {"k06merl3", &opens<balance::k06merl3>},
    {"k07merl4", &opens<balance::k07merl4>},
    {"k07merl5", &opens<balance::k07merl5>},
    {"k08ered1", &opens<income::k08ered1>},
    {"k09ered2", &opens<income::k09ered2>},
    {"k19jegyz", &opens<chapters::documents::k19jegyz>},
    {"k20jegyz", &opens<chapters::documents::k20jegyz>},
    {"k21kiv", &opens<chapters::documents::k21kiv>},
    {"k22megh", &opens<chapters::documents::k22megh>},
    {"k23uzlj", &opens<chapters::documents::k23uzlj>, u"2"},
    {"k00obr", [] { return shown(k00obr::run()); }},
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

} // namespace screens
