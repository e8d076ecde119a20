/*
 * Translates between a register row and the form's choices, and writes the row, without widgets or
 * messages. choicesOf() turns the stored flags and codes into 1-based positions, and withChoices()
 * turns them back before writing; both rest on the order of the lists below. appendClient() and
 * replaceClient() hold a lock around the write and report table errors as a RegisterWrite value.
 */
#include "clients/register/cegkarbcore.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace clients {

// indexOf() gives -1 for a missing code, which the added 1 makes 0. Blanks around the code do not
// count: "FA " is position 3 in emodList().
int CodeList::position(const QString& c) const
{
    return int(codes.indexOf(c.trimmed())) + 1;
}

QString CodeList::code(int position) const
{
    return position >= 1 && position <= codes.size() ? codes[position - 1] : QString();
}

// Captions and codes belong together by position, so an entry has to be added to both at the same
// place. The last code is "MI" here but "M" in the other lists.
const CodeList& emodList()
{
    static const CodeList l{{u"Összköltség A"_s, u"Összköltség B"_s, u"Forgalmi költség A"_s,
                             u"Forgalmi költség B"_s, u"Mikrogazdálkodói"_s},
                            {u"OA"_s, u"OB"_s, u"FA"_s, u"FB"_s, u"MI"_s}};
    return l;
}

const CodeList& mmodList()
{
    static const CodeList l{{u"Mérleg A"_s, u"Mérleg B"_s, u"Mikrogazdálkodói"_s},
                            {u"A"_s, u"B"_s, u"M"_s}};
    return l;
}

// checkChoices() has the length of this list as a fixed 3, and so for mmod16List(); a new entry
// needs that limit raised.
const CodeList& emod16List()
{
    static const CodeList l{{u"Összköltség"_s, u"Forgalmi költség"_s, u"Mikrogazdálkodói"_s},
                            {u"O"_s, u"F"_s, u"M"_s}};
    return l;
}

// The same object as the list up to 2015: a change there shows in both.
const CodeList& mmod16List()
{
    return mmodList();
}

// The numbers are tied to choicesOf() and withChoices(): 1 and 3 stand for `ugyv`, 2 and 4 for
// `ig`, and 3 and 4 add `fb`.
QStringList managementOptions()
{
    return {u"1.  Ügyvezetés"_s, u"2.  Igazgatóság"_s, u"3.  Ügyvezetés és felügyelő bizottság"_s,
            u"4.  Igazgatóság és felügyelő bizottság"_s};
}

QStringList reportKindOptions()
{
    return {u"1.  Egyszerűsített éves vagy mikrogazdálkodói"_s, u"2.  Éves"_s};
}

QStringList programKindOptions()
{
    return {u"1. DOSos"_s, u"2. WINDOWSos"_s};
}

namespace {

// An empty or unknown code becomes the first entry, and withChoices() then writes that entry's
// code in its place.
int positionOr1(const CodeList& list, const QString& code)
{
    const int p = list.position(code);
    return p == 0 ? 1 : p;
}

} // namespace

// Drive and path are both preset, so a value is there whichever program kind is chosen.
ClientRow newClientRow()
{
    ClientRow row;
    row.ktip = 1;
    row.megh = u"C:"_s;
    row.utv = u"C:\\DIZORIRI\\"_s;
    row.eredmmod = u"A"_s;
    row.nyn = u"1"_s;
    return row;
}

ClientChoices choicesOf(const ClientRow& row)
{
    // Only `ugyv` and `fb` decide; `ig` is not read. A row with none of the flags therefore counts
    // as 2, and one with `fb` alone as 4.
    ClientChoices c;
    if (row.ugyv)
        c.management = row.fb ? 3 : 1;
    else
        c.management = row.fb ? 4 : 2;
    c.reportKind = row.beszmod == u"1" ? 1 : 2;
    c.emodPos = positionOr1(emodList(), row.emod);
    c.mmodPos = positionOr1(mmodList(), row.mmod);
    c.emod16Pos = positionOr1(emod16List(), row.emod16);
    c.mmod16Pos = positionOr1(mmod16List(), row.mmod16);
    return c;
}

ClientRow withChoices(const ClientRow& row, const ClientChoices& c)
{
    ClientRow out = row;
    out.nyn = u"1"_s;
    // The three flags are set anew from the one number, so they cannot contradict each other: 3
    // gives `ugyv` and `fb` true and `ig` false.
    out.ugyv = c.management == 1 || c.management == 3;
    out.ig = c.management == 2 || c.management == 4;
    out.fb = c.management == 3 || c.management == 4;
    out.beszmod = c.reportKind == 1 ? u"1"_s : u"2"_s;
    // This one comes from the row, not from a choice: whatever is not exactly "A" is written as
    // "B".
    out.eredmmod = row.eredmmod == u"A" ? u"A"_s : u"B"_s;
    out.emod = emodList().code(c.emodPos);
    out.mmod = mmodList().code(c.mmodPos);
    out.emod16 = emod16List().code(c.emod16Pos);
    out.mmod16 = mmod16List().code(c.mmod16Pos);
    return out;
}

// Reports one fault at a time, the income statement first. The lists up to 2015 are not checked; a
// position outside them is written as an empty code.
ChoiceFault checkChoices(const ClientChoices& c)
{
    if (c.emod16Pos < 1 || c.emod16Pos > 3)
        return ChoiceFault::Emod16;
    if (c.mmod16Pos < 1 || c.mmod16Pos > 3)
        return ChoiceFault::Mmod16;
    return ChoiceFault::None;
}

// An empty path stays empty, as a lone backslash would mean the root folder. " C:\ADAT " becomes
// "C:\ADAT\".
QString withBackslash(const QString& utv)
{
    const QString t = utv.trimmed();
    return t.isEmpty() || t.endsWith(u'\\') ? t : t + u'\\';
}

// Overwrites with empty values too, so a field the file lacks clears the one in the row. The
// codes, program kind, drive and path are left alone.
void fillFromCegek(ClientRow& row, ClientChoices& choices, const CegekRow& c)
{
    row.vnev = c.vnev;
    row.irszam = c.irszam;
    row.varos = c.helyseg;
    // The names cross here: the file's `utca` goes into `kozter`, and its `kozter` into `jelleg`.
    row.kozter = c.utca;
    row.jelleg = c.kozter;
    row.hsz = c.hazszam;
    row.ep = c.epulet;
    row.lh = c.lepcso;
    row.em = c.emelet;
    row.ajto = c.ajto;
    row.szvnev = c.szvnev;
    row.szamlasz = c.banksz95;
    row.telefon = c.telefon;
    // Removes hyphens and outer blanks only; other characters stay.
    const auto digits = [](QString s) {
        s.remove(u'-');
        return s.trimmed();
    };
    row.adoszam = digits(c.adoszam);
    row.cegjegy = digits(c.cegjegyz);
    row.ksh = digits(c.kshszam);
    row.alakdat = c.alakul;
    if (const int p = emodList().position(c.erkim))
        choices.emodPos = p;
    if (const int p = mmodList().position(c.merleg))
        choices.mmodPos = p;
    if (const int p = emod16List().position(c.erkim16))
        choices.emod16Pos = p;
    if (const int p = mmod16List().position(c.merleg16))
        choices.mmod16Pos = p;
    // Comes last, since it joins the parts set above.
    row.cim = pcimez(row.kozter, row.jelleg, row.hsz, row.ep, row.lh, row.em, row.ajto);
}

bool codeTaken(tbl::WorkArea& ceg, const QString& code)
{
    ceg.setOrder(u"vkod"_s);
    return ceg.seek(code);
}

namespace {

// The error may have come after a lock was obtained, so it is given back first. Every kind of
// error but NotFound is reported as Locked.
RegisterWrite failure(tbl::WorkArea& ceg, const tbl::Error& e)
{
    ceg.unlock();
    return e.kind() == tbl::Error::Kind::NotFound ? RegisterWrite::Gone : RegisterWrite::Locked;
}

} // namespace

RegisterWrite appendClient(tbl::WorkArea& ceg, const ClientRow& row)
{
    try {
        if (!ceg.lockTable())
            return RegisterWrite::Locked;
        // Another user may have registered the code since the form checked it: the check
        // that counts is the one made under the lock.
        if (codeTaken(ceg, row.vkod)) {
            // The table lock must not outlive the call: it is given back here, after the append,
            // and in failure() on an error.
            ceg.unlock();
            return RegisterWrite::CodeTaken;
        }
        tbl::Fields values = row.fields();
        // fields() goes to replaceClient() as it is, which leaves the code alone; a new row needs
        // the code added.
        values.emplace(values.begin(), u"vkod"_s, row.vkod);
        ceg.append(values);
        ceg.unlock();
    } catch (const tbl::Error& e) {
        return failure(ceg, e);
    }
    return RegisterWrite::Done;
}

RegisterWrite replaceClient(tbl::WorkArea& ceg, qint64 recno, const ClientRow& row)
{
    try {
        // Inside the try, so that an error in reaching the row also ends as a result and not as an
        // exception.
        ceg.goTo(recno);
        if (!ceg.lockRecord())
            return RegisterWrite::Locked;
        ceg.replace(row.fields());
        ceg.unlock();
    } catch (const tbl::Error& e) {
        return failure(ceg, e);
    }
    return RegisterWrite::Done;
}

} // namespace clients
