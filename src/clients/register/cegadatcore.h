#pragma once

// The synchronisation `cegadat` of a client's register row and the client copy `cegall` in
// its year folder. It asks nothing and keeps no run-wide state: a routine of the client
// selection, the client data form and the restore, which say what they need to.

#include "platform/table/database.h"

#include <QString>
#include <QStringList>

namespace tbl {
class DataSession;
class WorkArea;
} // namespace tbl

namespace clients {

/// The 32 client fields that the register row and the client copy share, in
/// the order in which they are compared and copied.
const QStringList& clientFields();

enum class CegadatResult
{
    Unchanged, ///< every field was equal: nothing written
    Written,   ///< the target row took all the fields in one write
    NoRow,     ///< one side had no current row: nothing written
    NotOpened, ///< the client copy could not be opened or its row locked: nothing written
};

/// Synchronises the register row (`ceg`) and the client copy (`cegall`):
/// `irany` true copies the register into the copy, false the copy into the
/// register. The caller positions both and holds the lock of the side that
/// is written. `cverzio` and `vkod` are never touched; a field one side
/// lacks is left out. A side without a current row (deleted meanwhile) is
/// neither read nor written, so a blank row never replaces a filled one.
CegadatResult cegadat(tbl::WorkArea& ceg, tbl::WorkArea& cegall, bool irany);

/// The register row `ceg` copied into the client copy of the year folder `folder`, under
/// the copy's row lock: the copy is opened in `session` under the alias "cegall" (its table
/// in `mode`) and closed again. A copy in use or that cannot be opened is left as it is;
/// the next opening of the client copies it.
CegadatResult copyToClientCopy(tbl::DataSession& session, tbl::WorkArea& ceg, const QString& folder,
                               tbl::OpenMode mode);

} // namespace clients
