/*
 * Joins the source's faults into one comma-separated line and shows them between fixed texts.
 */
#include "clients/takeoverlogic.h"

#include "database/takeover.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace clients {

void sourceFaulty(const QStringList& faults)
{
    uzen3sok(QString::fromUtf16(kSourceFaulty), faults.join(u", "_s), u"Az átvétel sikertelen!"_s);
}

} // namespace clients
