#pragma once

// `k19jegyz`'s tables and what the minutes read of them: the words of the legal form and the
// management, the statement amounts, the cover sheet's date and number, the attendees, and
// the facts the sentences are built from.

#include "chapters/documents/k19jegyzcore.h"
#include "chapters/frame/screenlogic.h"

#include <QDate>
#include <functional>

namespace chapters::documents {

class k19jegyzLogic : public ScreenLogic
{
public:
    /// The minutes, the chapter-1 record, the cover sheet, the members and the attendees,
    /// with the register row, the balance sheet and the income statement.
    k19jegyzLogic();

    /// The words of the legal form and the management, from the chapter-1 record and the
    /// number of managers (`tobbv`).
    void deriveWords(int tobbv);
    int mform() const { return m_mform; }
    const LegalFormWords& legal() const { return m_legal; }
    const ManagementWords& management() const { return m_management; }

    /// The result of the year, the balance-sheet total and the profit reserve, read again.
    void readAmounts();
    tbl::Decimal aeredm() const { return m_aeredm; }

    /// The facts the sentences are built from, as the tables hold them now.
    MinutesFacts facts() const;

    /// The cover sheet's acceptance date and resolution number copied into the minutes.
    CoverSheetCopy copyCoverSheet();
    /// The meeting's date and resolution number as the minutes hold them.
    QDate meetingDate() const;
    QString resolutionNumber() const;
    /// The cover sheet's first signatory, in full.
    QString signatory() const;
    /// The auditor of the chapter-1 record.
    QString auditor() const;
    /// The chapter-1 record keeps a book of the members' resolutions.
    bool resolutionBook() const;

    /// No attendee has been entered yet (the minutes' first opening).
    bool noAttendees() const;
    /// The members of the chapter-1 screen copied into the attendees; the rows copied.
    int copyMembers();
    /// Before the members are copied in place of other attendees typed, asks whether to go
    /// on; true: go on (also when nothing typed would be replaced).
    bool goOnRefilling();
    /// A blank attendee row to type into.
    void appendAttendee();
    /// "Kitölt - Előző   év alapján": the previous year's vote type and attendees, each
    /// unreadable table of it named. True when they were taken over.
    bool takeOverPreviousYear();
    /// Called inside the take-over's transaction (tests make it fail half-way with it).
    TakeOverHooks takeOverHooks;

    /// Attendees without a name go for good.
    void cleanUp() override;

protected:
    /// The minutes' one row, there from the first opening on.
    bool opened() override;

private:
    int m_mform = 1;
    LegalFormWords m_legal;
    ManagementWords m_management;
    tbl::Decimal m_aeredm, m_merfo, m_ertart;
};

} // namespace chapters::documents
