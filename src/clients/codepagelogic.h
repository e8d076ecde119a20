#pragma once

// The code page of the bookkeeping program's files: a file whose header names the other
// layout's code page than the one chosen for the client is never read as if it were in the
// chosen one.

#include "platform/xbase/dbfreader.h"

#include <QString>
#include <QStringList>

namespace clients {

/// Before a take-over from the bookkeeping program's files `names` (found ignoring case in
/// each of `folders`; a missing one is passed over): each file whose header names the other
/// layout's code page is named, and the user asked whether its data are to be taken over in
/// its own code page (which the readers then use). False when the answer is no: nothing is to
/// be read or stored.
bool codePagesAccepted(const QStringList& folders, const QStringList& names, xbase::Layout chosen);

/// The question's first line for the file `file` whose header names `marked`.
QString codePageConflictText(const QString& file, xbase::Layout marked);

} // namespace clients
