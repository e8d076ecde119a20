#pragma once

#include "platform/table/workarea.h"
#include "shell/state.h"

namespace clients {

/// The run's client register `ceg`, open in the run's data session: the client list and
/// the forms it opens work on it where it stands.
inline tbl::WorkArea& runRegister()
{
    return session().area(QStringLiteral("ceg"));
}

} // namespace clients
