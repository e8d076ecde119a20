#pragma once

// The paged screens, each a row of the tables run over them: every chapter screen, the
// document screens and the cover sheet, opened as their menu items open them over client
// "001" of screens_fixture.h, shown and active; and what the tests read of their pages.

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
#include "database/createab.h"
#include "screens_fixture.h"
#include "shell/openscreen.h"
#include "shell/pagedframe.h"

#include <functional>
#include <ostream>
#include <vector>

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

template <class T> QWidget* opens()
{
    return shown(shell::openScreen<T>());
}

/// Every chapter screen, the document screens and the cover sheet.
inline std::vector<Screen> pagedScreens()
{
    return {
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
    };
}

/// Client "001" prepares the report kind of `row`, where the row names one.
inline void clientFor(const Screen& row)
{
    using namespace Qt::StringLiterals;
    if (!row.beszmod)
        return;
    tbl::DataSession s;
    tbl::WorkArea& ceg = s.use(programDatabase(), u"ceg"_s, {}, tbl::OpenMode::Shared);
    ceg.setOrder(u"vkod"_s);
    if (ceg.seek(u"001"_s))
        ceg.replace(u"beszmod"_s, QString::fromUtf16(row.beszmod));
}

/// Every row of the open year's page-completion table marked done.
inline void everyPageDone()
{
    using namespace Qt::StringLiterals;
    tbl::DataSession s;
    auto db = tbl::Database::open(containerPath(state().pkonyv), tbl::OpenMode::Shared);
    s.use(db, u"kesz"_s, u"kesz"_s, tbl::OpenMode::Exclusive).scan([](tbl::WorkArea& r) {
        r.replace(u"lkesz"_s, true);
        return true;
    });
}

/// The page frame of a paged screen.
inline PagedFrame* frameOf(const QWidget* s)
{
    return s ? s->findChild<PagedFrame*>() : nullptr;
}

} // namespace screens
