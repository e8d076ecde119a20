#pragma once

// The resolution on the use of the after-tax profit: the facts its text is built from and the
// text itself (the acceptance with the three figures, the discharge, the clause of a limited
// liability company, the place and date, the chairman's signature of "egyéb"). No widgets.

#include "chapters/documents/docscreencore.h"
#include "platform/table/decimal.h"

#include <QDate>
#include <QString>

namespace chapters::documents {

struct ProfitUseFacts
{
    int mform = 1;
    LegalFormWords legal; ///< with the profit-use resolution's body
    ManagementWords management;
    QString company, town;
    QString signatory; ///< the cover sheet's first signatory, in full
    QDate kelt;
    int year = 0;
    bool micro = false; ///< either statement in the micro version
    int felm = 1;
    int osztft = 1;
    tbl::Decimal osztalek, aeredm, merfo;
};

/// The resolution's text (`kiv`).
QString profitUseText(const ProfitUseFacts& f);

} // namespace chapters::documents
