#pragma once

// The sole-member resolution: the facts its two texts are built from, the resolution on the
// dividend and the acceptance of the report, and the managing director's clause of a limited
// liability company. No widgets.

#include "platform/table/decimal.h"

#include <QDate>
#include <QString>

namespace chapters::documents {

struct SoleMemberFacts
{
    int mform = 1;
    QString tagnev;
    QString company, postcode, town, address, registry;
    QString signatory; ///< the cover sheet's first signatory, in full
    QString number;    ///< the resolution number as the sentence writes it ("2024/01.")
    QDate kelt;
    int year = 0;
    int osztft = 1;
    tbl::Decimal osztalek, aeredm, merfo;
};

/// The resolution (`sz8`).
QString soleMemberText(const SoleMemberFacts& f);
/// The clause of a limited liability company (`sz9`); empty for every other legal form.
QString soleMemberClause(const SoleMemberFacts& f);

} // namespace chapters::documents
