/*
 * Gathers the data behind two resolution texts into plain fact structures. It reads the one-row
 * records bemutat, jegyzk and obradat, the register row ceg and two statement amounts. The amounts
 * are kept in members: readAmounts() fills them, and profitUse() and soleMember() only copy them,
 * so it must run first and again after the statements change. Everything else is read from the
 * tables at each call.
 */
#include "chapters/documents/resolutionlogic.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/listrows.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace chapters::documents {

ResolutionLogic::ResolutionLogic()
    : ScreenLogic({{u"bemutat"_s}, {u"jegyzk"_s}, {u"obradat"_s}}, ScreenTables::Statements)
{
}

bool ResolutionLogic::opened()
{
    // The row is ensured on opening because the later methods read and write jegyzk as a single
    // record.
    return nyithiba([&] { ensureOneRow(area(u"jegyzk"_s)); });
}

int ResolutionLogic::mform() const
{
    return answer(record(u"bemutat"_s), u"mform"_s);
}

void ResolutionLogic::readAmounts()
{
    m_aeredm = statementAmount(area(u"eredm"_s), u"540"_s);
    m_merfo = statementAmount(area(u"merleg"_s), u"52"_s);
}

CoverSheetCopy ResolutionLogic::copyCoverSheet()
{
    return documents::copyCoverSheet(record(u"jegyzk"_s), record(u"obradat"_s));
}

QString ResolutionLogic::signatory() const
{
    return signatoryName(record(u"obradat"_s));
}

ProfitUseFacts ResolutionLogic::profitUse() const
{
    ProfitUseFacts f;
    tbl::WorkArea& b = record(u"bemutat"_s);
    tbl::WorkArea& j = record(u"jegyzk"_s);
    tbl::WorkArea& ceg = area(u"ceg"_s);
    f.mform = answer(b, u"mform"_s);
    // The stored free texts mforme and vezetosege go along with the numeric answers, so the
    // helpers can use either in the wording.
    f.legal = legalFormWords(f.mform, b.text(u"mforme"_s), true);
    f.management = managementWords(f.mform, answer(b, u"vezetoseg"_s), b.text(u"vezetosege"_s),
                                   answer(j, u"tobbv"_s));
    readSeat(ceg, f);
    // Either of the two fields beginning with a capital M is enough.
    f.micro = ceg.text(u"mmod16"_s).startsWith(u'M') || ceg.text(u"emod16"_s).startsWith(u'M');
    f.signatory = signatory();
    f.kelt = j.date(u"kelt"_s);
    f.year = state().pev;
    f.felm = answer(j, u"felm"_s);
    f.osztft = answer(j, u"osztft"_s);
    f.osztalek = j.number(u"osztalek"_s);
    // These are the values of the last readAmounts(), not a fresh read.
    f.aeredm = m_aeredm;
    f.merfo = m_merfo;
    return f;
}

SoleMemberFacts ResolutionLogic::soleMember() const
{
    SoleMemberFacts f;
    tbl::WorkArea& j = record(u"jegyzk"_s);
    tbl::WorkArea& ceg = area(u"ceg"_s);
    f.mform = mform();
    f.tagnev = j.text(u"tagnev"_s);
    readSeat(ceg, f);
    f.signatory = signatory();
    // Unlike profitUse(), these facts carry the resolution number, taken from the same jegyzk
    // record as the date.
    f.number = resolutionNumber(j);
    f.kelt = j.date(u"kelt"_s);
    f.year = state().pev;
    f.osztft = answer(j, u"osztft"_s);
    f.osztalek = j.number(u"osztalek"_s);
    f.aeredm = m_aeredm;
    f.merfo = m_merfo;
    return f;
}

} // namespace chapters::documents
