#pragma once

// The tables of the two resolutions kept in the minutes' record (the sole member's and the
// one on the use of the after-tax profit) and what they read of them: the words, the amounts,
// the cover sheet's date and number, the facts their texts are built from.

#include "chapters/documents/k20jegyzcore.h"
#include "chapters/documents/k21kivcore.h"
#include "chapters/frame/screenlogic.h"

namespace chapters::documents {

class ResolutionLogic : public ScreenLogic
{
public:
    /// The minutes' record, the chapter-1 record and the cover sheet, with the register row,
    /// the balance sheet and the income statement.
    ResolutionLogic();

    int mform() const;
    /// The after-tax profit and the balance-sheet total, read again.
    void readAmounts();
    /// The cover sheet's acceptance date and resolution number copied into the record.
    CoverSheetCopy copyCoverSheet();
    /// The cover sheet's first signatory, in full.
    QString signatory() const;

    ProfitUseFacts profitUse() const;
    SoleMemberFacts soleMember() const;

protected:
    /// The minutes' one row, there from the first opening on.
    bool opened() override;

private:
    tbl::Decimal m_aeredm, m_merfo;
};

} // namespace chapters::documents
