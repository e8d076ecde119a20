#pragma once

// The cover sheet of the filing form without a window: the record over `obradat` and
// `obradat2`, its choice lists, the company data taken from the client register, the
// signatory, organisation and person blocks, the checks and the closing, which derives the
// form codes and writes the statement versions back into the register.

#include "platform/table/value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace filing {

/// A text that does not fit its field. The record never stores a text cut.
class TextTooLong : public std::runtime_error
{
public:
    TextTooLong(const QString& field, int width, const QString& value);
    QString field;
    int width;
    QString value;
};

/// The one-row cover-sheet record: `obradat`, and signatories 2-10 in `obradat2`. Every
/// field is reached by its name; the record finds the table that holds it.
class CoverRecord
{
public:
    CoverRecord(tbl::WorkArea& obradat, tbl::WorkArea& obradat2);

    tbl::WorkArea& obradat() const { return m_obradat; }
    tbl::WorkArea& obradat2() const { return m_obradat2; }
    /// The table that holds `field`.
    tbl::WorkArea& tableOf(const QString& field) const;
    bool has(const QString& field) const;
    /// Characters a text field holds.
    int width(const QString& field) const;

    tbl::Value value(const QString& field) const;
    QString text(const QString& field) const; ///< right-trimmed
    int number(const QString& field) const;
    QDate date(const QString& field) const;
    bool logical(const QString& field) const;

    /// Writes a field when its value differs. A text wider than its field throws TextTooLong
    /// and nothing is written.
    void set(const QString& field, const tbl::Value& value);
    /// A list item: the choice `l<code>` and its entry text in `a<code>`.
    void setChoice(const QString& code, int choice, const QString& text);

private:
    tbl::WorkArea& m_obradat;
    tbl::WorkArea& m_obradat2;
};

// --- choice lists, in stored order (position = stored choice) ---

QStringList signatoryCounts();              ///< 14.1: "önállóan", "2 fő együttesen" ...
QStringList signatoryKinds();               ///< "Magyarországi", "Külföldi"
QStringList regulations();                  ///< 17
QStringList enterpriseKinds();              ///< 18
QStringList balanceVersions();              ///< 22
QStringList incomeLayouts();                ///< 23
QStringList amountUnits();                  ///< 26
QStringList comparabilities();              ///< 30
QStringList yesNo();                        ///< 31
QStringList deliveryChannels();             ///< 34
QStringList senderOrganisationKinds();      ///< 35.1
QStringList senderPersonKinds();            ///< 35.2
QStringList representationCapacities();     ///< 35.2 capacity
QStringList bookkeepingOrganisationKinds(); ///< 37.1
QStringList bookkeeperKinds();              ///< 37.2
QStringList auditObligations();             ///< 38.1
QStringList auditClauses();                 ///< 38.2
QStringList auditOrganisationKinds();       ///< 38.3.1
QStringList auditorKinds();                 ///< 38.3.2

/// The lists of items 19 (13 slots), 20 (4) and 21 (3) under regulation 1-4; entries that do
/// not apply stay empty in their slots, so stored positions never move.
struct SubmissionLists
{
    QStringList reasons, reportTypes, layouts;
};
std::optional<SubmissionLists> benyujtok(int regulation);

/// The micro-entity decree, regulation 2.
QString microDecree();

// --- checks ---

/// A value of a masked box with nothing typed: blanks and the mask's characters only ("- -"
/// of a tax number, "-  -" of a registration number).
bool blankValue(const QString& value);
/// The company tax number "99999999-9-99": digits at 1-8, 10, 12 and 13, and digit 8 the
/// check digit of the first seven (weights 9 7 3 1 9 7 3).
bool taxNumberValid(const QString& value);

/// Items 19, 20 and 21 fit the regulation.
bool reasonFits(int regulation, int reason);
bool reportTypeFits(int regulation, int reportType);
bool layoutFits(int regulation, int layout);

/// The acceptance date is given and not before the period end (a later or equal date).
bool notBefore(const QDate& date, const QDate& limit);

/// The sender person is, by tax identification number, the first signatory though the sender
/// kind does not say so (kind 3).
bool senderIsFirstSignatory(const CoverRecord& r);

// --- the company data from the client register (`ceg` on the open client's row) ---

/// The register's numbers in the record's form; blank for a blank register field.
QString registerTaxNumber(const QString& adoszam);
QString registerStatisticalNumber(const QString& ksh);

enum class CompanyState
{
    Same,         ///< same tax number and company data: nothing to do
    Changed,      ///< same tax number, other data: ask first
    OtherCompany, ///< another (or no) tax number: copy without asking
};
CompanyState compareCompany(const CoverRecord& r, const tbl::WorkArea& ceg);
/// Items 1-5 and 7 from the register (item 5 only into a blank one), the report-kind presets
/// of page 5 and the declaration towns when blank.
void copyCompany(CoverRecord& r, const tbl::WorkArea& ceg);
/// The report-kind presets of page 5 from the register's statement versions.
void presetReportKind(CoverRecord& r, const tbl::WorkArea& ceg);

// --- blocks ---

/// Signatory `ki` (2-10) shown or hidden: hidden parts 01-15 are blanked (kind kept); a shown
/// one with a blank country becomes domestic.
void signatoryShown(CoverRecord& r, int ki, bool shown);
/// Record prefix of signatory `ki` (1-10): "a1402" ... "a1411".
QString signatoryPrefix(int ki);
/// Signatory kind change: 1 sets the country, any other kind empties it.
void signatoryKind(CoverRecord& r, int ki, int kind);

/// The organisation blocks 351, 371, 3831 and person blocks 352, 372, 3832: what a kind
/// change blanks and copies (the data part of the block routines).
void organisationData(CoverRecord& r, int block, int kind);
void personData(CoverRecord& r, int block, int kind);
/// Whether a block's inputs are shown for its kind.
bool organisationShown(int kind, bool wholeHidden = false);
bool personShown(int kind, bool wholeHidden = false);

/// The preparer of a micro-entity balance sheet from the bookkeeper: `szreg` and `sznev`.
/// False, and nothing written, when the joined name does not fit `sznev`.
bool mikrokonyvir(CoverRecord& r);

// --- page 5 ---

/// The values a change of regulation sets (items 18-23, 31 and the default reason).
void applyRegulation(CoverRecord& r, int regulation, const tbl::WorkArea& ceg);
/// Items 18, 20-23 and 31 of the micro-entity report, and the regulation 2 with its text.
void microValues(CoverRecord& r);

// --- opening and closing ---

/// The opening's alignments with the chapter-1 record and today's date: balance-sheet date,
/// period, audit obligation, the seat's country, the sender's date and the delivery address.
void openingSync(CoverRecord& r, tbl::WorkArea& bemutat, const QDate& today);

/// The form codes of the balance sheet and income statement for the report data of page 5.
/// For an annual or simplified report whose versions give no code, `conflict` names the
/// conflict and nothing may be stored. Other report types leave the codes as they are.
struct FormCodes
{
    std::optional<QString> a001, a002;
    QStringList conflict;
};
FormCodes formCodes(int reportType, int layout, int balanceVersion, int incomeLayout, int year);

/// What keeps the report data of page 5 from settling the form codes: the conflicts of
/// formCodes, or a report type (item 20) without codes under a regulation (item 17) that
/// offers only the annual and the simplified report. Empty when the codes are settled, or
/// when the regulation's own report types (interim and liquidation) leave them as stored.
QStringList codeConflict(const CoverRecord& r, int year);

/// The blocks copied from other blocks refreshed from their sources, in source order.
void refreshCopiedBlocks(CoverRecord& r);

struct ClosingInput
{
    int year = 0;
    QList<bool> done;    ///< page flags 1-9
    QList<bool> enabled; ///< pages enabled 1-9
    /// Called after each table is written ("obradat", "bemutat", "kesz", "ceg"); what it
    /// throws undoes the whole closing.
    std::function<void(const QString& table)> afterTable;
};
struct ClosingOutcome
{
    /// Non-empty: the form codes could not be settled; they were left as stored and page 5
    /// was stored as not done.
    QStringList conflict;
};
/// The closing: refreshed copies, `a171`, the form codes, the period and audit flag in
/// `bemutat`, the completion rows "U01"-"U09" and "U00" in `kesz` and the statement
/// versions in the register row `ceg`, all or nothing. The closing is never refused: codes
/// that cannot be settled stay as they were and the filing file refuses them.
ClosingOutcome closeCover(CoverRecord& r, tbl::WorkArea& bemutat, tbl::WorkArea& ceg,
                          tbl::WorkArea& kesz, const ClosingInput& in);

// --- the other-client import of pages 6-8 ---

/// The fields pages 6, 7 and 8 take from another client's or year's cover sheet.
QStringList otherClientFields(int page);
/// Why an import is refused before any file is looked at.
enum class OtherClientRefusal
{
    None,
    EarlyYear, ///< before 2016
    NoCode,
    Self, ///< the open client and year
};
OtherClientRefusal otherClientRefusal(const QString& code, int year, const QString& openCode,
                                      int openYear);
/// What of the fields page 6, 7 or 8 takes the cover sheet in `source` cannot give as it is,
/// as every take-over names it (sourceFaults()): a field missing, of another type, or text in
/// a number. Not empty: nothing may be taken over. Throws tbl::Error when it cannot be read.
QStringList otherClientFaults(const tbl::Database& source, int page);
/// Copies `fields` from the source record, which has them all (otherClientFaults()).
void copyFromRecord(CoverRecord& to, const CoverRecord& from, const QStringList& fields);

/// The page flags of "U01"-"U09".
QList<bool> readPageFlags(tbl::WorkArea& kesz);

} // namespace filing
