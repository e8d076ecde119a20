#pragma once

// The minutes of the members' meeting: the facts its sentences are built from and the
// sentences themselves (the opening, the quorum, the agenda, the result of the year, the
// debate and the resolutions). No widgets here.

#include "chapters/documents/docscreencore.h"
#include "database/takeover.h"
#include "platform/table/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace chapters::documents {

struct MinutesFacts
{
    int mform = 1;
    LegalFormWords legal;
    ManagementWords management;
    QString company, postcode, town, address;
    QDate kelt;
    int year = 0;
    int tobbv = 1;
    int szavtip = 1;
    int felm = 1;
    int osztft = 1;
    tbl::Decimal osztalek;
    tbl::Decimal szdb2;
    tbl::Decimal vossz; ///< the total of the attendees' shares or votes
    bool vanugyv = false;
    QString signatory;       ///< the cover sheet's first signatory, in full
    QString signatoryFamily; ///< and the family name alone
    QStringList attendees;   ///< names of the kept attendee rows, in table order
    tbl::Decimal aeredm, merfo, ertart;
};

/// The opening paragraph: place, date, those present, quorum declared.
QString minutesOpening(const MinutesFacts& f);
/// The quorum with the share present, the keeper and the authenticator of the minutes.
QString minutesQuorum(const MinutesFacts& f);
/// The agenda.
QString minutesAgenda(const MinutesFacts& f);
/// The result of the year with the dividend or the loss, and the managers' declaration.
QString minutesResult(const MinutesFacts& f);
/// The paragraph on the debate.
QString minutesDebate();
/// The resolutions, numbered.
QString minutesResolutions(const MinutesFacts& f);

/// The dividend in thousand forints, as the result sentence compares it.
tbl::Decimal dividendThousands(const MinutesFacts& f);

/// An attendee's weight or the total as the vote type writes it: a share with two decimals
/// ("60,00"), or whole votes grouped by thousands ("12.345").
QString voteText(tbl::Decimal weight, bool votes);
/// Why a weight typed into the attendees is refused (the message's lines); empty when it fits
/// the vote type: a share of 0 to 99999,99, or a whole number of 0 to 99.999 votes.
QStringList voteRefused(tbl::Decimal weight, bool votes);

/// The total of `szarany` over the attendees with a name.
tbl::Decimal attendeeTotal(tbl::WorkArea& kepvis2);
/// The names of the attendees with a name, in table order.
QStringList attendeeNames(tbl::WorkArea& kepvis2);
/// The members of the chapter-1 screen copied into the attendees (name and share), replacing
/// what the list held; the number of rows copied.
int copyMembers(tbl::WorkArea& tagok, tbl::WorkArea& kepvis2);

/// What the previous-year take-over of the attendees found and did.
struct AttendeesTakeOver
{
    /// The tables of the source that could not be read: missing, or held by another user
    /// ("jegyzk", "kepvis2").
    QStringList unreadable;
    /// The tables of the source that do not fit (sourceFaults()): a field the copy needs
    /// missing, of another type or damaged. Any table in either list: nothing was taken over.
    QStringList unfit;
    /// What of the source's record does not fit (the vote type), as sourceFaults() names it.
    QStringList faults;
    bool done = false;     ///< the vote type and the attendees were replaced
    bool declined = false; ///< asked before attendees typed were replaced, the user said no
};

/// Takes over the previous year's vote type (`szavtip` of `jegyzk`, when `withVoteType`) and
/// attendees (`kepvis2`) from `source` (null when it could not be opened) into the open
/// client's record and list (work areas of `own`). The whole source is read first, its
/// record held alone while it is read; only when every table of it could be read are both
/// written, in one transaction; a table of another layout is not taken over either. Where
/// the attendees typed would be replaced by others, `ask` is asked first (false: nothing
/// changes).
AttendeesTakeOver takeOverAttendees(tbl::Database& own, tbl::WorkArea& jegyzk,
                                    tbl::WorkArea& kepvis2,
                                    const std::shared_ptr<tbl::Database>& source, bool withVoteType,
                                    const TakeOverHooks& hooks = {},
                                    const std::function<bool()>& ask = {});

} // namespace chapters::documents
