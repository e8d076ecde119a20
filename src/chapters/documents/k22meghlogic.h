#pragma once

// `k22megh`'s tables and what the power of attorney reads of them: the cover sheet's people,
// the register row, the legal form, the facts of its text, and the witnesses of the previous
// year.

#include "chapters/documents/k22meghcore.h"
#include "chapters/frame/screenlogic.h"

#include <QDate>
#include <functional>

namespace chapters::documents {

class k22meghLogic : public ScreenLogic
{
public:
    /// The power of attorney, the chapter-1 record and both pages of the cover sheet's
    /// signatories, with the register row.
    k22meghLogic();

    /// The facts of the text, as the tables hold them now.
    AttorneyFacts facts() const;
    /// The sender person's name, as the text writes it.
    QString senderName() const;
    QString organisation() const;
    /// The cover sheet's dating: its town and date.
    QString datingTown() const;
    QDate datingDate() const;
    /// The capacity the cover sheet's choice gives for `minosit`.
    int coverSheetCapacity(int minosit) const;
    /// The attachments the screen sets by itself.
    AutomaticAttachments automaticAttachments() const;

    /// "Tanúk adatainak átvétele az előző évből", with the message when the previous year's
    /// power of attorney cannot be read. True when the witnesses were taken over.
    bool takeOverWitnesses();
    /// Called inside the take-over's transaction (tests make it fail there).
    TakeOverHooks takeOverHooks;

protected:
    /// The record of the power of attorney, there from the first opening on.
    bool opened() override;
};

} // namespace chapters::documents
