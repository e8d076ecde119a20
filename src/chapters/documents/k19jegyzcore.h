#pragma once

// The minutes of the members' meeting: the facts its sentences are built from and the
// sentences themselves (the opening, the quorum, the agenda, the result of the year, the
// debate and the resolutions). No widgets here.

#include "chapters/documents/docscreencore.h"
#include "platform/table/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tbl {
class WorkArea;
}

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

/// The total of `szarany` over the attendees with a name.
tbl::Decimal attendeeTotal(tbl::WorkArea& kepvis2);
/// The names of the attendees with a name, in table order.
QStringList attendeeNames(tbl::WorkArea& kepvis2);
/// The members of the chapter-1 screen copied into the attendees (name and share), replacing
/// what the list held; the number of rows copied.
int copyMembers(tbl::WorkArea& tagok, tbl::WorkArea& kepvis2);

} // namespace chapters::documents
