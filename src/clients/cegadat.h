#pragma once

#include <QStringList>

namespace tbl {
class WorkArea;
}

namespace clients {

/// The 32 client fields that the register row and the client copy share, in
/// the order in which they are compared and copied.
const QStringList& clientFields();

enum class CegadatResult
{
    Unchanged, ///< every field was equal: nothing written
    Written,   ///< the target row took all the fields in one write
    NoRow,     ///< one side had no current row: nothing written
};

/// Synchronises the register row (`ceg`) and the client copy (`cegall`):
/// `irany` true copies the register into the copy, false the copy into the
/// register. The caller positions both and holds the lock of the side that
/// is written. `cverzio` and `vkod` are never touched; a field one side
/// lacks is left out. A side without a current row (deleted meanwhile) is
/// neither read nor written, so a blank row never replaces a filled one.
CegadatResult cegadat(tbl::WorkArea& ceg, tbl::WorkArea& cegall, bool irany);

} // namespace clients
