#pragma once

#include "shell/floorguard.h"

#include "clients/register/torlescore.h"

#include <QString>

namespace tbl {
class WorkArea;
}

namespace clients {

/// The questions and messages of the deletion form `torles` and the renumbering form
/// `atsor`, on the register's current row (the caller's work area `ceg`); the work itself
/// is torlescore's.
/// Tells how the deletion of one year went ("Nincs ilyen adat!", in use, folders left, done).
void reportYearDeletion(const FolderOutcome& out);

class torlesLogic
{
public:
    explicit torlesLogic(tbl::WorkArea& ceg);

    /// "Törlés": deletes one year (`year` not blank) or every year and the
    /// register row. True when the form is to close.
    bool torol(const QString& year);

private:
    bool deleteYear(const QString& year);
    bool deleteAll();

    tbl::WorkArea& m_ceg;
    RegisterRow m_row;
};

class atsorLogic
{
public:
    explicit atsorLogic(tbl::WorkArea& ceg);

    enum class Outcome
    {
        Stay,      ///< refused before anything moved: the form stays open
        FocusCode, ///< no new code: the cursor goes back to the input
        Close,     ///< done or failed: the form closes
    };
    /// "Átsorszámoz" with the new code as typed.
    Outcome atsorszamoz(const QString& typed);

    const QString& oldCode() const { return m_row.vkod; }

private:
    tbl::WorkArea& m_ceg;
    RegisterRow m_row;
};

} // namespace clients
