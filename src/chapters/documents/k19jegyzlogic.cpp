/*
 * Connects the minutes screen's tables with the functions that write its sentences and change its
 * attendee list. Two parts of the facts are held in members: deriveWords() sets the legal form and
 * management words, readAmounts() the statement amounts. facts() copies these and reads the rest
 * from the tables, so both must have run, and run again after a change, before text is built.
 * Opening, the take-over and the clean-up do their table work inside nyithiba().
 */
#include "chapters/documents/k19jegyzlogic.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/listrows.h"
#include "clients/takeoverlogic.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace chapters::documents {

// The attendees are the one table listed here as exclusive; cleanUp() packs it, and copying or
// taking over empties and refills it.
k19jegyzLogic::k19jegyzLogic()
    : ScreenLogic({{u"bemutat"_s},
                   {u"jegyzk"_s},
                   {u"obradat"_s},
                   {u"tagok"_s},
                   {u"kepvis2"_s, OpenMode::Exclusive}},
                  ScreenTables::Statements)
{
}

bool k19jegyzLogic::opened()
{
    // The rest of the class reads and writes the current row of jegyzk without checking that there
    // is one, so the row is made here.
    return nyithiba([&] { ensureOneRow(area(u"jegyzk"_s)); });
}

void k19jegyzLogic::deriveWords(int tobbv)
{
    tbl::WorkArea& b = record(u"bemutat"_s);
    // Set first, because both word functions below take it. The number of managers comes from the
    // caller, while facts() reads tobbv from the table; after a change of that field this must be
    // called again, or the manager words and the verbs disagree.
    m_mform = answer(b, u"mform"_s);
    m_legal = legalFormWords(m_mform, b.text(u"mforme"_s));
    m_management =
        managementWords(m_mform, answer(b, u"vezetoseg"_s), b.text(u"vezetosege"_s), tobbv);
}

void k19jegyzLogic::readAmounts()
{
    m_aeredm = statementAmount(area(u"eredm"_s), u"540"_s);
    m_merfo = statementAmount(area(u"merleg"_s), u"52"_s);
    m_ertart = statementAmount(area(u"merleg"_s), u"58"_s);
}

MinutesFacts k19jegyzLogic::facts() const
{
    MinutesFacts f;
    f.mform = m_mform;
    f.legal = m_legal;
    f.management = m_management;
    tbl::WorkArea& ceg = area(u"ceg"_s);
    readSeat(ceg, f);
    tbl::WorkArea& j = record(u"jegyzk"_s);
    f.kelt = j.date(u"kelt"_s);
    f.year = state().pev;
    f.tobbv = answer(j, u"tobbv"_s);
    f.szavtip = answer(j, u"szavtip"_s);
    f.felm = answer(j, u"felm"_s);
    f.osztft = answer(j, u"osztft"_s);
    f.osztalek = j.number(u"osztalek"_s);
    f.szdb2 = j.number(u"szdb2"_s);
    f.vanugyv = j.logical(u"vanugyv"_s);
    tbl::WorkArea& o = record(u"obradat"_s);
    f.signatory = signatoryName(o);
    f.signatoryFamily = o.text(u"a140202"_s);
    tbl::WorkArea& k = area(u"kepvis2"_s);
    f.attendees = attendeeNames(k);
    // Names and total come from the same list by the same rule on blank names, so the quorum
    // sentence and the people named match.
    f.vossz = documents::attendeeTotal(k);
    f.aeredm = m_aeredm;
    f.merfo = m_merfo;
    f.ertart = m_ertart;
    return f;
}

CoverSheetCopy k19jegyzLogic::copyCoverSheet()
{
    return documents::copyCoverSheet(record(u"jegyzk"_s), record(u"obradat"_s));
}

QDate k19jegyzLogic::meetingDate() const
{
    return record(u"jegyzk"_s).date(u"kelt"_s);
}

QString k19jegyzLogic::resolutionNumber() const
{
    return record(u"jegyzk"_s).text(u"hsz"_s);
}

QString k19jegyzLogic::signatory() const
{
    return signatoryName(record(u"obradat"_s));
}

QString k19jegyzLogic::auditor() const
{
    return record(u"bemutat"_s).text(u"kvnev"_s);
}

bool k19jegyzLogic::resolutionBook() const
{
    return answer(record(u"bemutat"_s), u"kotkonyv"_s) == 2;
}

bool k19jegyzLogic::noAttendees() const
{
    // Looks for a row, not for a name: a blank row from appendAttendee() already counts as an
    // entry.
    return record(u"kepvis2"_s).eof();
}

int k19jegyzLogic::copyMembers()
{
    // The namespace is needed: unqualified, the name would find this member function and not the
    // free one.
    return documents::copyMembers(area(u"tagok"_s), area(u"kepvis2"_s));
}

void k19jegyzLogic::appendAttendee()
{
    area(u"kepvis2"_s).appendBlank();
}

namespace {

bool goOnReplacingAttendees()
{
    // Serves both ways of replacing the list. The first argument can be a constant because each
    // caller has already established that typed names would be overwritten.
    return chapters::goOnReplacing(
        true, u"A jelenlévők listájában már vannak adatok, az átvétel felülírja őket."_s);
}

} // namespace

bool k19jegyzLogic::goOnRefilling()
{
    // The members' names in place of other attendees typed.
    tbl::WorkArea& kepvis2 = area(u"kepvis2"_s);
    // The tests run from left to right and stop at the first that is true, so the question appears
    // only when a named attendee exists and the names differ from the members'. Shares take no
    // part in the comparison.
    return !chapters::hasNamedRow(kepvis2, u"nev"_s) ||
           chapters::namesOf(kepvis2, u"nev"_s) == chapters::namesOf(area(u"tagok"_s), u"nev"_s) ||
           goOnReplacingAttendees();
}

bool k19jegyzLogic::takeOverPreviousYear()
{
    const PreviousYear previous = previousYear();
    AttendeesTakeOver done;
    // Data of the years before 2023 keep no vote type.
    const bool withVoteType = previous.year + 1 > 2022;
    if (!nyithiba([&] {
            done = takeOverAttendees(*m_db, area(u"jegyzk"_s), area(u"kepvis2"_s), previous.source,
                                     withVoteType, takeOverHooks, &goOnReplacingAttendees);
        }))
        return false;
    // A refusal is the user's own choice and ends without a message. The lists reported below are
    // empty in that case.
    if (done.declined)
        return false;
    for (const QString& table : std::as_const(done.unreadable))
        previous.missing(table);
    if (!done.faults.isEmpty())
        clients::sourceFaulty(done.faults);
    // The faults describe jegyzk alone and have just been shown, so that table is not reported
    // twice. It is still named here when it was unfit without faults, which means that it was
    // empty. An unfit kepvis2 is named in either case.
    for (const QString& table : std::as_const(done.unfit))
        if (table != u"jegyzk" || done.faults.isEmpty())
            previous.missing(table, QString::fromUtf16(kSourceUnfit));
    return done.done;
}

void k19jegyzLogic::cleanUp()
{
    nyithiba([&] {
        tbl::WorkArea& k = area(u"kepvis2"_s);
        // Blank rows are removed before the pack, which then has them to drop from the table.
        removeBlankRows(k, u"nev"_s);
        k.pack();
    });
}

} // namespace chapters::documents
