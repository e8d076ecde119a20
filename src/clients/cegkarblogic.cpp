/*
 * Keeps the values behind the form of one client's register row, from defaults or loading to
 * checking and storing. The form's choices are 1-based positions, turned into stored codes and
 * flags on saving and back on loading, so load() and save() must mirror each other. A new client's
 * code is tested on entry and again when saving, while an existing row is found by the record
 * number remembered at loading. takeOver() brings in data from the bookkeeping program but changes
 * only the values in memory until save() writes them.
 */
#include "clients/cegkarblogic.h"

#include "clients/cegadatcore.h"
#include "clients/clientpaths.h"
#include "clients/messages.h"
#include "database/createab.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace clients {

int CodeList::position(const QString& c) const
{
    // indexOf() gives -1 for an unknown code, so the result is 0 for "not in the list" and 1 for
    // the first entry. Blanks around the code are ignored: "OB " in emodList() gives 2.
    return int(codes.indexOf(c.trimmed())) + 1;
}

QString CodeList::code(int position) const
{
    // The reverse of position(): anything outside 1 to the list's size, 0 included, gives an empty
    // code instead of reading past the list.
    return position >= 1 && position <= codes.size() ? codes[position - 1] : QString();
}

const CodeList& emodList()
{
    // Texts and codes belong together by position, so an entry must be added or moved in both
    // lists alike. Position 3 is "Forgalmi költség A" and "FA".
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

const CodeList& emod16List()
{
    static const CodeList l{{u"Összköltség"_s, u"Forgalmi költség"_s, u"Mikrogazdálkodói"_s},
                            {u"O"_s, u"F"_s, u"M"_s}};
    return l;
}

const CodeList& mmod16List()
{
    // Both balance sheet choices share one list, so a change to mmodList() affects both.
    return mmodList();
}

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

int positionOr1(const CodeList& list, const QString& code)
{
    // A form choice needs a valid position, so an empty or unknown stored code selects the first
    // entry, and a later save writes that entry's code.
    const int p = list.position(code);
    return p == 0 ? 1 : p;
}

} // namespace

cegkarbLogic::cegkarbLogic(tbl::WorkArea& ceg, bool ujv, bool kinnt)
    : m_ceg(ceg), m_ujv(ujv), m_kinnt(kinnt)
{
    if (ujv) {
        row.ktip = 1;
        row.megh = u"C:"_s;
        row.utv = u"C:\\DIZORIRI\\"_s;
        row.eredmmod = u"A"_s;
        row.nyn = u"1"_s;
    } else {
        load();
    }
}

void cegkarbLogic::load()
{
    // Remembered because codeTaken() moves the work area to another row; save() returns to this
    // number before it locks and writes.
    m_recno = m_ceg.recno();
    row = ClientRow::read(m_ceg);
    // Two flags make one choice: `ugyv` with `fb` is 3 and alone 1; without `ugyv`, `fb` gives 4
    // and its absence 2. save() splits the number again, so 3 sets `ugyv` and `fb` and clears
    // `ig`.
    if (row.ugyv)
        management = row.fb ? 3 : 1;
    else
        management = row.fb ? 4 : 2;
    // Only "1" counts as the first kind and only "A" as the first mode below; any other stored
    // value, blank included, falls to the second.
    reportKind = row.beszmod == u"1" ? 1 : 2;
    row.eredmmod = row.eredmmod == u"A" ? u"A"_s : u"B"_s;
    emodPos = positionOr1(emodList(), row.emod);
    mmodPos = positionOr1(mmodList(), row.mmod);
    emod16Pos = positionOr1(emod16List(), row.emod16);
    mmod16Pos = positionOr1(mmod16List(), row.mmod16);
}

bool cegkarbLogic::codeTaken(const QString& code)
{
    // Changes the order and the current row of the shared work area, so a caller that needs its
    // old row must go back to it.
    m_ceg.setOrder(u"vkod"_s);
    return m_ceg.seek(code);
}

bool cegkarbLogic::acceptNewCode()
{
    // Padded before the search so that the code is compared in its stored form. The accepted code
    // also becomes the bookkeeping code, replacing an earlier `atkod`.
    row.vkod = padCode(row.vkod);
    if (row.vkod.isEmpty()) {
        uzen1(clients::kEnterCode);
        return false;
    }
    if (codeTaken(row.vkod)) {
        uzen2(clients::kCodeExists, u"Adjon meg más kódot!"_s);
        return false;
    }
    row.atkod = row.vkod;
    return true;
}

void cegkarbLogic::composeAddress()
{
    row.cim = pcimez(row.kozter, row.jelleg, row.hsz, row.ep, row.lh, row.em, row.ajto);
}

QString cegkarbLogic::withBackslash(const QString& utv)
{
    // "C:\ADAT" becomes "C:\ADAT\". An empty path stays empty, since a lone backslash would mean
    // the root folder.
    const QString t = utv.trimmed();
    return t.isEmpty() || t.endsWith(u'\\') ? t : t + u'\\';
}

cegkarbLogic::Outcome cegkarbLogic::save()
{
    RunState& st = state();
    row.utv = withBackslash(row.utv);
    // The positions are checked before anything is locked, because code() would turn an invalid
    // one into an empty code and store it.
    if (emod16Pos < 1 || emod16Pos > 3) {
        uzen1(u"Az eredménykimutatás módja nem megfelelő. Válassza ki még egyszer!"_s);
        return {false, Focus::Emod16};
    }
    if (mmod16Pos < 1 || mmod16Pos > 3) {
        uzen1(u"A márleg tapusa nem megfelelő. Válassza ki még egyszer!"_s);
        return {false, Focus::Mmod16};
    }

    // The stored form is built in a copy, so a refused or failed save leaves the user's choices in
    // `row` as they were, apart from the closing backslash of `utv`.
    ClientRow out = row;
    out.nyn = u"1"_s;
    out.ugyv = management == 1 || management == 3;
    out.ig = management == 2 || management == 4;
    out.fb = management == 3 || management == 4;
    out.beszmod = reportKind == 1 ? u"1"_s : u"2"_s;
    out.eredmmod = row.eredmmod == u"A" ? u"A"_s : u"B"_s;
    out.emod = emodList().code(emodPos);
    out.mmod = mmodList().code(mmodPos);
    out.emod16 = emod16List().code(emod16Pos);
    out.mmod16 = mmod16List().code(mmod16Pos);

    try {
        m_ceg.setOrder(u"vkod"_s);
        if (m_ujv) {
            out.vkod = padCode(row.vkod);
            if (out.vkod.isEmpty()) {
                uzen1(clients::kEnterCode);
                return {false, Focus::Code};
            }
            // This first test spares the table lock when the code is plainly taken.
            if (codeTaken(out.vkod)) {
                uzen2(clients::kCodeExists, u"Adjon meg más kódot!"_s);
                return {false, Focus::Code};
            }
            if (!m_ceg.lockTable()) {
                uzen1(kDataInUse);
                return {false, Focus::None};
            }
            // Another user may have registered the code since the check above:
            // the check that counts is the one made under the lock.
            if (codeTaken(out.vkod)) {
                m_ceg.unlock();
                uzen2(clients::kCodeExists, u"Adjon meg más kódot!"_s);
                return {false, Focus::Code};
            }
            tbl::Fields values = out.fields();
            // The code is put in front of the other fields only for a new row; the branch for an
            // existing row does not add it.
            values.emplace(values.begin(), u"vkod"_s, out.vkod);
            m_ceg.append(values);
            m_ceg.unlock();
        } else {
            // A row deleted by another user in the meantime surfaces as a NotFound error, which
            // the handler below tells apart from data in use.
            m_ceg.goTo(m_recno);
            if (!m_ceg.lockRecord()) {
                uzen1(kDataInUse);
                return {false, Focus::None};
            }
            m_ceg.replace(out.fields());
            m_ceg.unlock();
        }
    } catch (const tbl::Error& e) {
        // The error may have come with a lock held, so it is released before a dialog keeps the
        // user waiting.
        m_ceg.unlock();
        if (e.kind() == tbl::Error::Kind::NotFound)
            uzen2(u"Az ügyfelet időközben más felhasználó törölte!"_s,
                  u"Az adatok nem mentődtek."_s);
        else
            uzen1(kDataInUse);
        return {false, Focus::None};
    }
    // Reached only after a successful write; from here `row` holds the values as stored.
    row = out;

    if (!m_kinnt && !st.pkonyv.isEmpty() && st.pkonyv != st.pakonyv) {
        // The open client's copy in its folder follows at once; a copy in use
        // waits for the next opening of the client.
        copyToClientCopy(session(), m_ceg, st.pkonyv, tbl::OpenMode::Exclusive);
    }

    if (st.foablak)
        st.foablak->setWindowTitle(mainCaption());
    // The bookkeeping folder in the run state is derived from fields just saved, so it is worked
    // out again when the saved client is the open one.
    if (!st.pvkod.isEmpty() && out.vkod == st.pvkod)
        st.atkonyv = atkonyvFolder(out.atkod, out.ktip, out.megh, out.utv, st.pev, st.pakonyv);
    return {true, Focus::None};
}

void cegkarbLogic::fill(const CegekRow& c)
{
    row.vnev = c.vnev;
    row.irszam = c.irszam;
    row.varos = c.helyseg;
    // The names cross over here: the source's `utca` goes to `kozter`, and its `kozter` to
    // `jelleg`.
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
    // Removes the hyphens, so "12345678-1-42" becomes "12345678142".
    const auto digits = [](QString s) {
        s.remove(u'-');
        return s.trimmed();
    };
    row.adoszam = digits(c.adoszam);
    row.cegjegy = digits(c.cegjegyz);
    row.ksh = digits(c.kshszam);
    row.alakdat = c.alakul;
    // Position 0 means an empty or unknown code, and then the present choice stays, unlike in
    // load(), which falls back to the first entry.
    if (const int p = emodList().position(c.erkim))
        emodPos = p;
    if (const int p = mmodList().position(c.merleg))
        mmodPos = p;
    if (const int p = emod16List().position(c.erkim16))
        emod16Pos = p;
    if (const int p = mmod16List().position(c.merleg16))
        mmod16Pos = p;
    // Comes last because the address is put together from the parts assigned above.
    composeAddress();
}

cegkarbLogic::Outcome cegkarbLogic::takeOver()
{
    const QString code = row.atkod.trimmed();
    if (code.isEmpty()) {
        uzen2(u"Adja meg annak az ügyfélnek a könyvelőprogrambeli kódját,"_s,
              u"akinek az adatait át szeretné venni!"_s);
        return {false, Focus::None};
    }
    const QString folder =
        localFolder(cegekFolderText(row.ktip, row.megh, row.utv), state().pakonyv);
    // Type 1 is read in the DOS layout, any other type in the Windows one.
    const CegekLayout layout = row.ktip == 1 ? CegekLayout::Dos : CegekLayout::Windows;
    const CegekLookup found = findCegek(folder, layout, code);
    if (found.outcome == CegekLookup::Outcome::NoFile) {
        uzen1(u"Nincsenek könyvelési adatok a gépen!"_s);
        return {false, Focus::None};
    }
    // The file is read where it lies; one that cannot be read gets the
    // message of a file the bookkeeping program holds.
    if (!athiba([&] {
            if (found.outcome == CegekLookup::Outcome::Unreadable)
                throw tbl::Error(tbl::Error::Kind::InUse, found.path);
        }))
        return {false, Focus::None};
    if (found.outcome == CegekLookup::Outcome::NotFound) {
        uzen2(u"Nincs %1 kódú ügyfél a könyvelésben!"_s.arg(row.atkod), QString());
        return {false, Focus::Atkod};
    }
    fill(found.row);
    // The focus moves on to the report kind, which fill() does not set.
    return {true, Focus::ReportKind};
}

} // namespace clients
