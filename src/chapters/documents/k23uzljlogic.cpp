/*
 * Opens the tables behind the business report and turns them into the plain `BusinessReport` that
 * the texts are built from. `opened` makes sure the record exists before `report` reads it, and
 * `annualReport` decides whether the screen may open.
 */
#include "chapters/documents/k23uzljlogic.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/listrows.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace chapters::documents {

k23uzljLogic::k23uzljLogic() : ScreenLogic({{u"bemutat"_s}, {u"uzleti"_s}}, ScreenTables::Register)
{
}

bool k23uzljLogic::opened()
{
    // Only `uzleti` gets a row here; `bemutat` is read but not created.
    return nyithiba([&] { ensureOneRow(area(u"uzleti"_s)); });
}

bool k23uzljLogic::annualReport() const
{
    // The value "1" in `beszmod` is the one that refuses the screen; any other, a blank one
    // included, lets it open.
    if (area(u"ceg"_s).text(u"beszmod"_s).trimmed() != u"1"_s)
        return true;
    uzen1(u"Csak éves beszámoló mellé kell üzleti jelentést készíteni."_s);
    return false;
}

BusinessReport k23uzljLogic::report() const
{
    BusinessReport r;
    const tbl::WorkArea& ceg = area(u"ceg"_s);
    r.vnev = ceg.text(u"vnev"_s);
    r.irszam = ceg.text(u"irszam"_s);
    r.varos = ceg.text(u"varos"_s);
    r.cim = ceg.text(u"cim"_s);
    r.cegjegy = ceg.text(u"cegjegy"_s);
    const tbl::WorkArea& b = record(u"bemutat"_s);
    r.mform = answer(b, u"mform"_s);
    r.mforme = b.text(u"mforme"_s);
    // The year comes from the program's state and not from a table.
    r.year = state().pev;
    const tbl::WorkArea& u = record(u"uzleti"_s);
    r.lenyeges = answer(u, u"lenyeges"_s);
    r.tel1 = answer(u, u"tel1"_s);
    r.tel2 = answer(u, u"tel2"_s);
    r.valt = answer(u, u"valt"_s);
    r.kut = answer(u, u"kut"_s);
    r.korny = answer(u, u"korny"_s);
    r.penz = answer(u, u"penz"_s);
    r.ert = answer(u, u"ert"_s);
    r.kozze = answer(u, u"kozze"_s);
    r.mv = u.logical(u"mv"_s);
    r.tag = u.logical(u"tag"_s);
    r.efog = u.logical(u"efog"_s);
    r.egyeb = u.logical(u"egyeb"_s);
    r.lf = u.number(u"lf"_s).toInt64();
    r.lt = u.number(u"lt"_s).toInt64();
    r.le = u.number(u"le"_s).toInt64();
    r.web = u.text(u"web"_s);
    return r;
}

} // namespace chapters::documents
