#pragma once

// The power of attorney for electronic filing: the people it names with their addresses, the
// facts its text is built from, the text itself, the capacity taken over from the cover
// sheet, the documents attached by themselves, and the witnesses taken over from the previous
// year. No widgets.

#include "database/takeover.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tbl {
class WorkArea;
}

namespace chapters::documents {

/// A person of the cover sheet with the address the power of attorney writes.
struct Person
{
    QString prefix, family, first, further;
    QString postcode, town;
    QString street, streetType, house, building, staircase, floor, door;
};

/// The first signatory (`a1402..`), the second (`a1403..` of `obradat2`) or the sender person
/// (`a352..`) of the cover sheet.
Person firstSignatory(const tbl::WorkArea& obradat);
Person secondSignatory(const tbl::WorkArea& obradat2);
Person senderPerson(const tbl::WorkArea& obradat);

/// The name: the prefix and a blank when there is one, the family name, the first and the
/// further given names, each apart by a blank; the whole trimmed.
QString personName(const Person& p);
/// The street part of the address: street, type and house number ending with a "." of its
/// own, then building, staircase and floor with their words, then the door.
QString streetPart(const Person& p);

struct AttorneyFacts
{
    int mform = 1;
    int signatories = 1; ///< `l1401`: one signs alone, or 2 to 10 jointly
    Person first, second, sender;
    QString taxId;        ///< the sender person's
    QString organisation; ///< the sender organisation, blank when there is none
    QString company, postcode, town, address, registry;
    QString targyrag, nevelo;
    int minosit = 1;
    int year = 0;
    bool csebsz = true, csadozotte = true, cskonyvv = false, cskozhasz = false, cslogo = false;
};

/// The option captions of the eleven capacities, in order.
const QStringList& capacityOptions();
/// The title of the principals by the legal form and the number of signatories.
QString principalsTitle(int mform, int signatories);
/// The capacity the cover sheet's choice `l35217` gives; the ones it cannot tell apart (5, 7,
/// 8, 9, 11) stay as chosen, and no choice keeps `minosit`.
int capacityFromCoverSheet(int minosit, int l35217);

/// The documents the screen attaches by itself: the notes unless a statement is in the micro
/// version, the resolution on the profit always, the auditor's report unless there is no audit
/// (`l381` 2).
struct AutomaticAttachments
{
    bool csebsz = true;
    bool csadozotte = true;
    bool cskonyvv = true;
};
AutomaticAttachments automaticAttachments(bool micro, int l381);

/// The text of the power of attorney (`sz1`).
QString attorneyText(const AttorneyFacts& f);

/// The six witness fields of the power of attorney.
const QStringList& witnessFields();

struct WitnessTakeOver
{
    bool done = false;  ///< the witnesses were replaced
    QStringList faults; ///< what of the source's record does not fit (sourceFaults())
};

/// Takes over the witnesses of `source`'s power of attorney (the previous year's database,
/// null when it could not be opened) into `megh` of `own`, its record held alone while it is
/// read, in one transaction. Nothing changes when the source cannot be read or cannot give
/// every witness field as it is (then its faults are told).
WitnessTakeOver takeOverWitnesses(tbl::Database& own, tbl::WorkArea& megh,
                                  const std::shared_ptr<tbl::Database>& source,
                                  const TakeOverHooks& hooks = {});

} // namespace chapters::documents
