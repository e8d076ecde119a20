#pragma once

// What the document screens derive from the company's data before they build their texts:
// the words that the legal form and the management choose, the statement amounts as the
// sentences write them, and the cover sheet's date and resolution number kept in the record.
// No widgets here.

#include "platform/table/decimal.h"
#include "platform/table/workarea.h"

#include <QDate>
#include <QString>

namespace chapters::documents {

/// The company's name and seat from its register row `ceg` into the facts of a document:
/// the name and town always, the postcode, the address and the registry number where the
/// facts hold them.
template <class Facts> void readSeat(const tbl::WorkArea& ceg, Facts& f)
{
    f.company = ceg.text(QStringLiteral("vnev"));
    f.town = ceg.text(QStringLiteral("varos"));
    if constexpr (requires { f.postcode; })
        f.postcode = ceg.text(QStringLiteral("irszam"));
    if constexpr (requires { f.address; })
        f.address = ceg.text(QStringLiteral("cim"));
    if constexpr (requires { f.registry; })
        f.registry = ceg.text(QStringLiteral("cegjegy"));
}

/// The legal form's words: the short name, the deciding body and the place of the meeting.
struct LegalFormWords
{
    QString vmform;  ///< "kft.", "zrt.", the free name for "egyéb"
    QString vtaggy;  ///< "taggyűlés", "közgyűlés", "tagok gyűlése"
    QString vtaggy0; ///< "taggyűlésen", "közgyűlésen", "tagok gyűlésén"
};

/// By `mform` of `bemutat`; `profitUse` for the resolution on the after-tax profit, whose
/// body for "egyéb" is the members' meeting.
LegalFormWords legalFormWords(int mform, const QString& mforme, bool profitUse = false);

/// The managers' title: subject, dative, and the one-manager subject whatever `tobbv` says.
struct ManagementWords
{
    QString vugyv;
    QString vugyv2;
    QString vugyv0;
};

/// By `vezetoseg` (the free name `vezetosege` for 6) and `tobbv` (2: several managers). For
/// a sole proprietorship (legal form 7) the sole member decides, whatever the management.
ManagementWords managementWords(int mform, int vezetoseg, const QString& vezetosege, int tobbv);

/// An amount as a document sentence writes it: every digit, "." between every three, "-"
/// directly before the digits of a negative amount ("12.345.678", "-1.234.567").
QString amountText(tbl::Decimal amount);

/// The current-year amount of a statement row by its stable key; a key the version lacks
/// reads the next higher row, and past the last row 0.
tbl::Decimal statementAmount(tbl::WorkArea& statement, const QString& key);

/// The cover sheet's acceptance date and resolution number copied into `jegyzk`.
struct CoverSheetCopy
{
    bool dateChanged = false;
    bool numberChanged = false;
};

/// Copies `a28` into `kelt` and `a29` into `hsz` where they differ (trailing blanks aside).
/// Every document text of the record that names the old date, and the sole member's
/// resolution that names the old number, names the new ones from then on: a document whose
/// screen is opened later prints no second date.
CoverSheetCopy copyCoverSheet(tbl::WorkArea& jegyzk, const tbl::WorkArea& obradat);

/// `text` with the meeting date `from` written as `to`, and the resolution number `fromNumber`
/// as `toNumber` where the text says which resolution it made ("... 2024/01. számú").
QString carriedOver(QString text, const QDate& from, const QDate& to, const QString& fromNumber,
                    const QString& toNumber);

/// A memo holds nothing but blanks and line ends.
bool blankText(const QString& text);

/// The company registry number of ten digits as the documents write it: two digits, "-", two,
/// "-", six ("01-09-123456"); a shorter field keeps its blanks in the places of its digits.
QString registryNumber(const QString& cegjegy);

} // namespace chapters::documents
