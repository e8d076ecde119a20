/*
 * Holds an editable copy of one register row beside the form's numbered choices, and answers each
 * refusal with a message and a place for the cursor. The constructor loads the copy;
 * acceptNewCode(), composeAddress(), fill() and takeOver() change it. save() checks the choices,
 * folds them into a second copy and writes that one to the register. Until then edits live in
 * `row` and the choice fields. The folders of the open client come from the shared RunState.
 */
#include "clients/register/cegkarblogic.h"
#include "clients/codepagelogic.h"

#include "clients/clientpaths.h"
#include "clients/messages.h"
#include "clients/register/cegadatcore.h"
#include "database/createab.h"
#include "platform/table/workarea.h"
#include "shell/gykozt.h"
#include "shell/routines.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QFileInfo>
#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace clients {

// A new client has no record yet, so m_recno stays 0. For an existing one the record number is
// taken now, because save() hands it to replaceClient() to name the row to overwrite.
cegkarbLogic::cegkarbLogic(tbl::WorkArea& ceg, bool ujv, bool kinnt)
    : m_ceg(ceg), m_ujv(ujv), m_kinnt(kinnt)
{
    state().patvalt = false;
    if (ujv) {
        row = newClientRow();
        return;
    }
    m_recno = m_ceg.recno();
    row = ClientRow::read(m_ceg);
    setChoices(choicesOf(row));
    // Anything but "A", a blank included, becomes "B". choicesOf() has already seen the stored
    // value by now.
    row.eredmmod = row.eredmmod == u"A" ? u"A"_s : u"B"_s;
}

ClientChoices cegkarbLogic::choices() const
{
    return {management, reportKind, emodPos, mmodPos, emod16Pos, mmod16Pos};
}

void cegkarbLogic::setChoices(const ClientChoices& c)
{
    management = c.management;
    reportKind = c.reportKind;
    emodPos = c.emodPos;
    mmodPos = c.mmodPos;
    emod16Pos = c.emod16Pos;
    mmod16Pos = c.mmod16Pos;
}

// The padded code stays in `row` even when it is refused. Another user may register the same code
// after this check, so save() tests it again.
bool cegkarbLogic::acceptNewCode()
{
    row.vkod = padCode(row.vkod);
    if (row.vkod.isEmpty()) {
        uzen1(clients::kEnterCode);
        return false;
    }
    if (codeTaken(m_ceg, row.vkod)) {
        uzen2(clients::kCodeExists, kOtherCode);
        return false;
    }
    row.atkod = row.vkod;
    return true;
}

void cegkarbLogic::composeAddress()
{
    row.cim = pcimez(row.kozter, row.jelleg, row.hsz, row.ep, row.lh, row.em, row.ajto);
}

// A refusal returns before `row` is replaced, so the input survives for another try; by then just
// the path has gained its backslash.
cegkarbLogic::Outcome cegkarbLogic::save()
{
    RunState& st = state();
    row.utv = withBackslash(row.utv);
    switch (checkChoices(choices())) {
    case ChoiceFault::Emod16:
        uzen1(u"Az eredménykimutatás módja nem megfelelő. Válassza ki még egyszer!"_s);
        return {false, Focus::Emod16};
    case ChoiceFault::Mmod16:
        uzen1(u"A márleg tapusa nem megfelelő. Válassza ki még egyszer!"_s);
        return {false, Focus::Mmod16};
    case ChoiceFault::None:
        break;
    }

    ClientRow out = withChoices(row, choices());
    RegisterWrite written = RegisterWrite::Done;
    if (m_ujv) {
        out.vkod = padCode(row.vkod);
        if (out.vkod.isEmpty()) {
            uzen1(clients::kEnterCode);
            return {false, Focus::Code};
        }
        written = codeTaken(m_ceg, out.vkod) ? RegisterWrite::CodeTaken : appendClient(m_ceg, out);
    } else {
        written = replaceClient(m_ceg, m_recno, out);
    }
    switch (written) {
    case RegisterWrite::CodeTaken:
        uzen2(clients::kCodeExists, kOtherCode);
        return {false, Focus::Code};
    case RegisterWrite::Locked:
        uzen1(kDataInUse);
        return {false, Focus::None};
    case RegisterWrite::Gone:
        uzen2(u"Az ügyfelet időközben más felhasználó törölte!"_s, u"Az adatok nem mentődtek."_s);
        return {false, Focus::None};
    case RegisterWrite::Done:
        break;
    }
    // The working copy takes on the folded-in choices and the padded code once the register holds
    // them.
    row = out;

    if (!m_kinnt && !st.pkonyv.isEmpty() && st.pkonyv != st.pakonyv) {
        // The open client's copy in its folder follows at once; a copy in use
        // waits for the next opening of the client.
        copyToClientCopy(session(), m_ceg, st.pkonyv, tbl::OpenMode::Exclusive);
    }

    if (st.foablak)
        st.foablak->setWindowTitle(mainCaption());
    // The path depends on fields that may just have been edited, so it is recomputed, but not when
    // the saved client is another than the open one.
    if (!st.pvkod.isEmpty() && out.vkod == st.pvkod)
        st.atkonyv = atkonyvFolder(out.atkod, out.ktip, out.megh, out.utv, st.pev, st.pakonyv);
    return {true, Focus::None};
}

// The current choices go in first, so a version that fillFromCegek() leaves alone keeps its value
// when the set is written back.
void cegkarbLogic::fill(const CegekRow& c)
{
    ClientChoices ch = choices();
    fillFromCegek(row, ch, c);
    setChoices(ch);
}

std::optional<QString> cegkarbLogic::pickStreetType(QWidget* parent)
{
    RunState& st = state();
    const int before = st.billkod;
    const std::optional<QString> name = ::pickStreetType(st.pkonyv, parent);
    // The list that opened this form keeps its own answer.
    st.billkod = before;
    return name;
}

// Runs in stages that each stop at a refusal: a code is given, the code page of the file is
// accepted, the client is found, and the fields the form takes are readable. `row` changes in
// fill() at the very end, so a failed take-over leaves the form's values as they were.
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
    // A `ktip` of 1 means the DOS layout, any other value the Windows one. The code page check
    // below makes the same choice, and the two must agree.
    const CegekLayout layout = row.ktip == 1 ? CegekLayout::Dos : CegekLayout::Windows;
    if (!codePagesAccepted({folder}, {u"cegek.dbf"_s},
                           row.ktip == 1 ? xbase::Layout::Dos : xbase::Layout::Windows))
        return {false, Focus::None};
    const CegekLookup found = findCegek(folder, layout, code);
    if (found.outcome == CegekLookup::Outcome::NoFile) {
        uzen1(u"Nincsenek könyvelési adatok a gépen!"_s);
        return {false, Focus::None};
    }
    // The file is read where it lies; one that cannot be opened gets the
    // message of a file the bookkeeping program holds, a broken one says so.
    if (!athiba([&] {
            if (found.outcome == CegekLookup::Outcome::Unreadable)
                throw tbl::Error(tbl::Error::Kind::InUse, found.path);
            if (found.outcome == CegekLookup::Outcome::Damaged)
                throw tbl::Error(tbl::Error::Kind::Corrupt, found.path);
        }))
        return {false, Focus::None};
    if (found.outcome == CegekLookup::Outcome::NotFound) {
        uzen2(u"Nincs %1 kódú ügyfél a könyvelésben!"_s.arg(row.atkod), QString());
        return {false, Focus::Atkod};
    }
    // A bad value in a field the form does not take stops nothing; one it takes is named.
    if (const QString bad = firstUnreadable(found.row, cegekFormFields()); !bad.isEmpty()) {
        uzen2(u"A könyvelőprogram %1 állományában az ügyfél %2 mezőjének értéke hibás."_s.arg(
                  QFileInfo(found.path).fileName(), bad.toUpper()),
              u"Az átvétel sikertelen!"_s);
        return {false, Focus::None};
    }
    fill(found.row);
    return {true, Focus::ReportKind};
}

} // namespace clients
