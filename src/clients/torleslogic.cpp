/*
 * Deletes or renumbers the client that was current in the register at construction, working on the
 * register and the year folders itself and telling the user how it went. The copied code names the
 * folders, and the copied record number leads back to the row after the register has moved. Both
 * operations touch the folders first and the row last, so that the register keeps naming a client
 * whose folders could not be dealt with. A renumbering whose row cannot be written moves the
 * folders back again.
 */
#include "clients/torleslogic.h"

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

void reportLeft(const QStringList& folders)
{
    uzen2(u"Az adatok törlése nem sikerült teljesen!"_s,
          u"Megmaradt mappák: "_s + folders.join(u", "_s));
}

} // namespace

torlesLogic::torlesLogic(tbl::WorkArea& ceg)
    : m_ceg(ceg), m_vkod(ceg.text(u"vkod"_s)), m_recno(ceg.recno())
{
}

bool torlesLogic::torol(const QString& year)
{
    const QString y = year.trimmed();
    // The trimmed text decides: blank means every year and the register row, anything else just
    // that year.
    return y.isEmpty() ? deleteAll() : deleteYear(y);
}

bool torlesLogic::deleteYear(const QString& year)
{
    if (!isClientCode(m_vkod)) {
        const QStringList bad = badClientCode(m_vkod);
        uzen2(bad.value(0), bad.value(1));
        return false;
    }
    state().vissza = false;
    if (!uzen4(u"Biztosan törölni akarja a %1 kódú ügyfél %2 évi adatait?"_s.arg(m_vkod, year),
               QString()))
        return false;
    // Two digits name the year folder, so "2023" is passed as "23". The register row is not
    // touched in this method, which is why it answers false on every path.
    const FolderOutcome out = deleteYearFolder(state().pakonyv, m_vkod, year.right(2));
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
    return false;
}

bool torlesLogic::deleteAll()
{
    RunState& st = state();
    // Read before the question, which lists these folders; deleteFolders then gets the same list.
    const QStringList folders = deletableFolders(st.pakonyv, m_vkod);
    st.vissza = false;
    if (!uzen4(u"Biztosan törölni akarja a %1 kódú ügyfél összes adatát?"_s.arg(m_vkod),
               folders.isEmpty() ? QString() : u"Törlődő adatmappák: "_s + folders.join(u", "_s)))
        return false;
    const FolderOutcome out = deleteFolders(st.pakonyv, folders);
    if (out.result == FolderResult::InUse) {
        uzen2(clients::kInUse, clients::kNotDeleted);
        return false;
    }
    if (out.result != FolderResult::Done) {
        // The register row stays, so that what is left can still be reached.
        reportLeft(out.failed);
        return false;
    }
    try {
        // The register may stand elsewhere by now, so the row is found again by record number and
        // locked before it is deleted. If the lock is refused, the folders are already gone but
        // the row stays, and the deletion can be started again.
        m_ceg.goTo(m_recno);
        if (!m_ceg.lockRecord()) {
            uzen1(clients::kDataInUse);
            return false;
        }
        m_ceg.deleteRecord();
        m_ceg.unlock();
    } catch (const tbl::Error&) {
        // Deleted by another user meanwhile: the row is gone either way.
        m_ceg.unlock();
    }
    // Moves off the deleted record, so that the caller finds the register on its first row.
    m_ceg.goTop();
    uzen2(kDeleted, QString());
    return true;
}

atsorLogic::atsorLogic(tbl::WorkArea& ceg)
    : m_ceg(ceg), m_vkod(ceg.text(u"vkod"_s)), m_recno(ceg.recno())
{
}

atsorLogic::Outcome atsorLogic::atsorszamoz(const QString& typed)
{
    const QString uj = padCode(typed);
    if (uj.isEmpty()) {
        uzen1(u"Adja meg az új kódot!"_s);
        return Outcome::FocusCode;
    }
    // Neither code may become a folder name unless it is a client code.
    for (const QString& code : {m_vkod, uj}) {
        if (!isClientCode(code)) {
            const QStringList bad = badClientCode(code);
            uzen2(bad.value(0), bad.value(1));
            return Outcome::Stay;
        }
    }
    // Returns to the copied record after a seek has moved the register, or to the first row when
    // goTo throws.
    const auto backToRow = [this] {
        try {
            m_ceg.goTo(m_recno);
        } catch (const tbl::Error&) {
            m_ceg.goTop();
        }
    };
    // Looks the new code up in client-code order, and leaves the register in that order. A new
    // code equal to the old one finds the client's own row and so counts as taken.
    const auto taken = [&] {
        m_ceg.setOrder(u"vkod"_s);
        const bool found = m_ceg.seek(uj);
        backToRow();
        return found;
    };
    // Checked before any folder moves, so a refusal here has nothing to undo.
    if (taken()) {
        uzen2(clients::kCodeExists, QString());
        return Outcome::Stay;
    }
    const QString program = state().pakonyv;
    const FolderOutcome out = renumberFolders(program, m_vkod, uj);
    switch (out.result) {
    case FolderResult::TargetExists:
        uzen2(u"Az új kóddal már vannak adatmappák: "_s + out.failed.join(u", "_s),
              u"Az átsorszámozás nem történt meg!"_s);
        return Outcome::Stay;
    case FolderResult::InUse:
        uzen2(clients::kInUse, u"Az átsorszámozás nem történt meg!"_s);
        return Outcome::Stay;
    case FolderResult::Failed:
    case FolderResult::NoData:
        uzen1(u"Nem sikerült az összes fájlt áthelyezni az új mappába!"_s);
        return Outcome::Close;
    case FolderResult::Done:
        break;
    }
    // The row takes the new code under the register's lock, checked once more there.
    bool written = false;
    try {
        // Another user may have registered the code while the folders were moving, so it is looked
        // up again. The whole table is locked because a lock on this row alone would not keep the
        // code from being entered in another one.
        if (m_ceg.lockTable()) {
            if (!taken()) {
                m_ceg.replace(u"vkod"_s, uj);
                written = true;
            }
            m_ceg.unlock();
        }
    } catch (const tbl::Error&) {
        m_ceg.unlock();
    }
    // Reached when the table lock was refused, when the code was taken in the meantime, or when
    // the register threw an error; the same message covers all three.
    if (!written) {
        // The folders go back to the code the register still names.
        renumberFolders(program, uj, m_vkod);
        uzen2(u"Az ügyfél átnevezése nem sikerült!"_s, clients::kDataInUse);
        return Outcome::Close;
    }
    uzen2(u"Az ügyfél átnevezése sikeresen befejeződött!"_s, QString());
    return Outcome::Close;
}

} // namespace clients
