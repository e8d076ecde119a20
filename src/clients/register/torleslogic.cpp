/*
 * Asks the questions and shows the messages around deleting or renumbering a client, and turns
 * each outcome into an answer for the form. Both classes copy the current row's code and record
 * number when they are constructed and hand that copy to deleteClient and renumberClient, so the
 * client worked on does not change if the register moves while the form is open. A blank year
 * sends torol to the whole client, any other text to a single year folder. Renumbering asks
 * nothing: it checks both codes, lets renumberClient do the work and maps its result to an
 * Outcome.
 */
#include "clients/register/torleslogic.h"

#include "clients/clientfolders.h"
#include "clients/clientpaths.h"
#include "clients/messages.h"
#include "platform/table/workarea.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace clients {

namespace {

const QString kDeleted = u"Az adatok törlése sikeresen befejeződött!"_s;
const QString kNotRenumbered = u"Az átsorszámozás nem történt meg!"_s;

void reportLeft(const QStringList& folders)
{
    uzen2(u"Az adatok törlése nem sikerült teljesen!"_s,
          u"Megmaradt mappák: "_s + folders.join(u", "_s));
}

} // namespace

void reportYearDeletion(const FolderOutcome& out)
{
    switch (out.result) {
    case FolderResult::NoData:
        uzen2(u"Nincs ilyen adat!"_s, QString());
        break;
    case FolderResult::InUse:
        uzen2(clients::kInUse, clients::kNotDeleted);
        break;
    case FolderResult::Failed:
    case FolderResult::TargetExists:
        reportLeft(out.failed);
        break;
    case FolderResult::Done:
        uzen2(kDeleted, QString());
        break;
    }
}

torlesLogic::torlesLogic(tbl::WorkArea& ceg) : m_ceg(ceg), m_row(RegisterRow::current(ceg)) {}

bool torlesLogic::torol(const QString& year)
{
    const QString y = year.trimmed();
    // Spaces alone count as blank: "  " deletes the whole client, while " 2023 " goes on as the
    // year "2023".
    return y.isEmpty() ? deleteAll() : deleteYear(y);
}

bool torlesLogic::deleteYear(const QString& year)
{
    const QString& vkod = m_row.vkod;
    // The code becomes part of a folder name, so it has to be a client code before anything is
    // deleted. value() gives an empty string where badClientCode returns fewer than two texts.
    if (!isClientCode(vkod)) {
        const QStringList bad = badClientCode(vkod);
        uzen2(bad.value(0), bad.value(1));
        return false;
    }
    state().vissza = false;
    if (!uzen4(u"Biztosan törölni akarja a %1 kódú ügyfél %2 évi adatait?"_s.arg(vkod, year),
               QString()))
        return false;
    // The folder goes by the last two digits of the year: "2023" gives "23", and "23" stays "23".
    // The answer is false even after a success, because the client's register row is still there.
    reportYearDeletion(deleteYearFolder(state().pakonyv, vkod, year.right(2)));
    return false;
}

bool torlesLogic::deleteAll()
{
    RunState& st = state();
    // Collected before the question so that the question can name the folders; the same list is
    // then deleted, so what the user confirmed is what goes.
    const QStringList folders = deletableFolders(st.pakonyv, m_row.vkod);
    st.vissza = false;
    if (!uzen4(u"Biztosan törölni akarja a %1 kódú ügyfél összes adatát?"_s.arg(m_row.vkod),
               folders.isEmpty() ? QString() : u"Törlődő adatmappák: "_s + folders.join(u", "_s)))
        return false;
    const DeleteClientOutcome out = deleteClient(m_ceg, m_row, st.pakonyv, folders);
    switch (out.result) {
    case DeleteClientOutcome::Result::InUse:
        uzen2(clients::kInUse, clients::kNotDeleted);
        return false;
    case DeleteClientOutcome::Result::FoldersLeft:
        reportLeft(out.failed);
        return false;
    case DeleteClientOutcome::Result::RowLocked:
        uzen1(clients::kDataInUse);
        return false;
    case DeleteClientOutcome::Result::Done:
        break;
    }
    uzen2(kDeleted, QString());
    return true;
}

atsorLogic::atsorLogic(tbl::WorkArea& ceg) : m_ceg(ceg), m_row(RegisterRow::current(ceg)) {}

atsorLogic::Outcome atsorLogic::atsorszamoz(const QString& typed)
{
    const QString uj = padCode(typed);
    // Tested after padding, so this branch depends on what padCode makes of the input, not on the
    // typed text itself.
    if (uj.isEmpty()) {
        uzen1(u"Adja meg az új kódot!"_s);
        return Outcome::FocusCode;
    }
    // Neither code may become a folder name unless it is a client code.
    for (const QString& code : {m_row.vkod, uj}) {
        if (!isClientCode(code)) {
            const QStringList bad = badClientCode(code);
            uzen2(bad.value(0), bad.value(1));
            return Outcome::Stay;
        }
    }
    const RenumberOutcome out = renumberClient(m_ceg, m_row, state().pakonyv, uj);
    using Result = RenumberOutcome::Result;
    switch (out.result) {
    case Result::CodeTaken:
        uzen2(clients::kCodeExists, QString());
        return Outcome::Stay;
    case Result::TargetExists:
        uzen2(u"Az új kóddal már vannak adatmappák: "_s + out.failed.join(u", "_s), kNotRenumbered);
        return Outcome::Stay;
    case Result::InUse:
        uzen2(clients::kInUse, kNotRenumbered);
        return Outcome::Stay;
    case Result::FoldersFailed:
        uzen1(u"Nem sikerült az összes fájlt áthelyezni az új mappába!"_s);
        return Outcome::Close;
    case Result::RowNotWritten:
        uzen2(u"Az ügyfél átnevezése nem sikerült!"_s, clients::kDataInUse);
        return Outcome::Close;
    case Result::Done:
        break;
    }
    uzen2(u"Az ügyfél átnevezése sikeresen befejeződött!"_s, QString());
    return Outcome::Close;
}

} // namespace clients
