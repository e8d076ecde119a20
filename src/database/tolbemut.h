#pragma once

// Default values of the chapter tables that a new client/year database
// cannot take from its field defaults or a plain data file: the chapter-1
// record `bemutat` (the business-year dates, the wording chosen by the
// client's report kind and statement versions, the standard sentences), the
// resolution number of the meeting documents, and the default rows of the
// derivative deal tables, which the migration's reset reuses.

#include "database/createab.h"
#include "database/defaultrows.h"

#include <QDate>
#include <QString>

namespace tbl {
class WorkArea;
}

// --- chapter 1 ---

/// The dates of a business year: its first and last day, and the default
/// date of preparing its balance sheet, 28 February of the next year.
struct BusinessYear
{
    QDate kdat;
    QDate vdat;
    QDate merldat;
};

/// Throws tbl::Error(Invalid) for a year that is not four digits.
BusinessYear businessYear(int year);

/// The variant (0 = a … 3 = d) of standard sentence "0002" on the form of the
/// report that the register's report kind (`beszmod`) and income-statement
/// version (`emod16`, its first letter) choose; -1 for none (the micro-entity
/// income statement, or values the register should not hold).
int beszamolVariant(const ClientVersions& ceg);

/// The sentence on the balance-sheet version that follows it: version "A",
/// or "B" for every other version (the micro-entity balance sheet included).
QString balanceVersionSentence(const QString& mmod16);

/// The text of `beszamol` composed from `sentence0002`, the chosen variant of
/// "0002" (empty when none is chosen): that text, a blank and the sentence on
/// the balance-sheet version.
QString beszamolText(const QString& sentence0002, const QString& mmod16);

/// The same, taking the variant from the open standard sentences `mszov`.
QString beszamolText(tbl::WorkArea& mszov, const ClientVersions& ceg);

/// Unit of the auditor's other fees (`kedij2`): 2, per cent, for the
/// simplified annual report (report kind "1"), 1, HUF, otherwise.
int kedij2Default(const QString& beszmod);

/// The sentence on the audit fee whose amount the company discloses to the
/// auditors' oversight authority on request.
QString auditFeeSentence();
/// The default `kedijsz`: that sentence, a blank and the sentence that only
/// the audit fee was paid to the auditor.
QString auditFeeOnlyText();

/// Variant `variant` (0 = a … 3 = d) of standard sentence `code`, found by a
/// key search in `mszov` by its order "standkod" (set when it has another).
/// Empty when there is no such row. The text is as stored: a variant that is
/// a single blank stays one.
QString standardSentence(tbl::WorkArea& mszov, const QString& code, int variant = 0);

/// Fills the one row of the open `bemutat` (appended when the table has none)
/// with what creation writes besides the field defaults: the business-year
/// dates of `year`, the fee texts and unit, the wording of the report's form
/// and the standard sentences read from the open `mszov`. Rows missing from
/// `mszov` leave their field empty. One write.
void tolbemut(tbl::WorkArea& bemutat, tbl::WorkArea& mszov, const ClientVersions& ceg, int year);
/// The part of tolbemut() that is the same for every client of a year from kMszovSameFrom
/// on: the fee text and the standard sentences, read from the open `mszov` of such a year.
void tolbemutShared(tbl::WorkArea& bemutat, tbl::WorkArea& mszov);
/// The rest, on a row tolbemutShared() filled: the dates, the fee unit and the report's form
/// of the client and `year`, and the sentences that follow a year before kMszovSameFrom,
/// read from the open `mszov` of `year`. tolbemutShared() and then this write what
/// tolbemut() writes.
void tolbemutOwn(tbl::WorkArea& bemutat, tbl::WorkArea& mszov, const ClientVersions& ceg, int year);

// --- company documents ---

/// The default resolution number of the meeting documents: the year after
/// the business year followed by "/01" (business year 2023: "2024/01").
QString resolutionNumber(int year);

/// Writes the resolution number of `year` into the one row of the open
/// `jegyzk` (appended when the table has none).
void toljegyzk(tbl::WorkArea& jegyzk, int year);

// --- derivative deal tables ---

/// The data file ("<name>.tsv") that holds the default rows of `table`: its
/// own name, except for the derivative tables, which share the rows of
/// `ugytoltb`, `ugytoltf` and `ugytoltc`.
QString defaultRowsName(const QString& table);

/// Append the default rows to the open deal table: the single row "Le nem
/// zárt származékos ügyletek" (`ugytoltb`), the eight contingent obligations
/// (`ugytoltf`), the six kinds of deal closed in the year (`ugytoltc`).
void ugytoltb(tbl::WorkArea& deal,
              const QString& resource = defaultRowsResource(QStringLiteral("ugytoltb")));
void ugytoltf(tbl::WorkArea& deal,
              const QString& resource = defaultRowsResource(QStringLiteral("ugytoltf")));
void ugytoltc(tbl::WorkArea& deal,
              const QString& resource = defaultRowsResource(QStringLiteral("ugytoltc")));

/// Resets the open deal table to the single default row of `ugytoltb` when it
/// is blank, i.e. no row (deleted ones aside) has a non-zero amount; names
/// and dates do not count. The rows go for good (packed). A table with an
/// amount is left as it is. Needs exclusive use; one transaction. Returns
/// whether the table was reset.
bool ugytolb2(tbl::WorkArea& deal,
              const QString& resource = defaultRowsResource(QStringLiteral("ugytoltb")));
