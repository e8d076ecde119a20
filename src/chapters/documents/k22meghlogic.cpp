/*
 * Connects the power of attorney screen with its tables. facts() gathers the record, the cover
 * sheet and the company data into the plain structure the text is built from, and the small
 * readers supply the page's defaults and shown values. Decisions are left to the free functions of
 * the core; here their inputs are fetched and the outcome of a witness takeover is reported to the
 * user.
 */
#include "chapters/documents/k22meghlogic.h"

#include "chapters/documents/docscreencore.h"
#include "chapters/documents/documenttext.h"
#include "chapters/frame/listrows.h"
#include "clients/takeoverlogic.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace chapters::documents {

k22meghLogic::k22meghLogic()
    : ScreenLogic({{u"bemutat"_s}, {u"megh"_s}, {u"obradat"_s}, {u"obradat2"_s}},
                  ScreenTables::Register)
{
}

bool k22meghLogic::opened()
{
    return nyithiba([&] {
        // facts() reads a record from both tables, and takeOverWitnesses() replaces values in the
        // first record of `megh`, so a row is needed before either runs.
        ensureOneRow(area(u"megh"_s));
        ensureOneRow(area(u"obradat2"_s));
    });
}

AttorneyFacts k22meghLogic::facts() const
{
    AttorneyFacts f;
    const tbl::WorkArea& o = record(u"obradat"_s);
    const tbl::WorkArea& m = record(u"megh"_s);
    const tbl::WorkArea& ceg = area(u"ceg"_s);
    f.mform = answer(record(u"bemutat"_s), u"mform"_s);
    f.signatories = answer(o, u"l1401"_s);
    f.first = firstSignatory(o);
    f.second = secondSignatory(record(u"obradat2"_s));
    f.sender = senderPerson(o);
    f.taxId = o.text(u"a35216"_s);
    f.organisation = o.text(u"a35102"_s);
    readSeat(ceg, f);
    f.targyrag = m.text(u"targyrag"_s);
    f.nevelo = m.text(u"nevelo"_s);
    f.minosit = answer(m, u"minosit"_s);
    f.year = state().pev;
    f.csebsz = m.logical(u"csebsz"_s);
    f.csadozotte = m.logical(u"csadozotte"_s);
    f.cskonyvv = m.logical(u"cskonyvv"_s);
    f.cskozhasz = m.logical(u"cskozhasz"_s);
    f.cslogo = m.logical(u"cslogo"_s);
    return f;
}

QString k22meghLogic::senderName() const
{
    return personName(senderPerson(record(u"obradat"_s)));
}

QString k22meghLogic::organisation() const
{
    return record(u"obradat"_s).text(u"a35102"_s);
}

QString k22meghLogic::datingTown() const
{
    return record(u"obradat"_s).text(u"a4102"_s);
}

QDate k22meghLogic::datingDate() const
{
    return record(u"obradat"_s).date(u"a4103"_s);
}

int k22meghLogic::coverSheetCapacity(int minosit) const
{
    return capacityFromCoverSheet(minosit, answer(record(u"obradat"_s), u"l35217"_s));
}

AutomaticAttachments k22meghLogic::automaticAttachments() const
{
    const tbl::WorkArea& ceg = area(u"ceg"_s);
    // One statement whose code starts with a capital "M" is enough, and the notes are then not
    // attached.
    const bool micro =
        ceg.text(u"mmod16"_s).startsWith(u'M') || ceg.text(u"emod16"_s).startsWith(u'M');
    // The namespace has to be written out: inside the class the plain name finds this member
    // function, which takes no arguments, and hides the free one.
    return documents::automaticAttachments(micro, answer(record(u"obradat"_s), u"l381"_s));
}

bool k22meghLogic::takeOverWitnesses()
{
    const PreviousYear previous = previousYear();
    WitnessTakeOver done;
    if (!nyithiba([&] {
            done = documents::takeOverWitnesses(*m_db, area(u"megh"_s), previous.source,
                                                takeOverHooks);
        }))
        return false;
    // Faults mean the source was read but its record does not fit. `done` false without faults
    // means there was nothing usable to read, which gets the other message.
    if (!done.faults.isEmpty())
        clients::sourceFaulty(done.faults);
    else if (!done.done)
        previous.missing(u"megh"_s);
    return done.done;
}

} // namespace chapters::documents
