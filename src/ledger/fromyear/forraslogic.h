#pragma once

#include "shell/floorguard.h"

// The checks of the source of a take-over from another client/year, with their messages,
// shared by `atemk`, `atszov` and `fokat`; a source that cannot give what is copied is
// told by clients::sourceFaulty().

#include "ledger/fromyear/forrascore.h"

#include <optional>

namespace ledger {

/// The open client and year of the run.
ClientYearRef openClientYear();

/// The source refused when it is the open client and year, or holds no data of this program
/// (no complete data, no table `dataTable`), each with its message. The source's folder when
/// it may be taken over.
std::optional<QString> checkSourceChoice(const ClientYearRef& source, const QString& dataTable);

/// checkSourceChoice(), then the take-over's confirmation (yes/no): `line1` with %1 %2 for
/// the open client's code and year, `line2` with %1 %2 for the source's. The source's folder
/// after "Igen".
std::optional<QString> confirmedSource(const ClientYearRef& source, const QString& dataTable,
                                       const QString& line1, const QString& line2);

/// "Átveendő állomány használatban van, lépjen ki az átvételre kerülő ügyfél adataiból!" /
/// "Az átvétel sikertelen!": the source could not be opened.
void sourceInUse();
/// The source's database opened shared, or nothing after sourceInUse().
std::shared_ptr<tbl::Database> openSourceOrSay(const QString& folder);

} // namespace ledger
