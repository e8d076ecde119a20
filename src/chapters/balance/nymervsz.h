#pragma once

// The receivable and payable part of chapter 34: whether there are customer receivables and
// supplier liabilities, the lists of the invoices unpaid at the cut-off (domestic in HUF,
// foreign-currency with their currency and HUF amounts) in the form the balance-sheet notes
// screen 4 chose, and a free remark. The sections carry fixed six-character codes
// (340911-340930 customers, 341021-341040 suppliers).

#include "printing/chapters.h"

#include <QDate>
#include <QString>

namespace chapters {

/// Writes the customer and supplier sections through `run.out()`. The list titles name the
/// run's report year; the invoices are aged to the last day of the period (`bemutat.vdat`),
/// which is the report year's balance-sheet date (December 31) while it is blank. With the
/// summary by ageing bucket of a foreign-currency list the bucket of every invoice is
/// written into its row.
void nymervsz(printing::TextRun& run);

/// The date invoices are aged to: the last day of the period (`bemutat.vdat`), or the
/// report year's balance-sheet date (December 31 of `year`) while it is blank. The printed
/// lists and the RTF export age by it alike.
QDate ageingDate(const QDate& vdat, int year);
/// The ageing bucket ('1'-'6') of an invoice due on `esedat`, aged to `vdat`. An invoice
/// without a due date is put into the oldest bucket: nothing shows it is not yet due.
QChar ageingBucket(const QDate& vdat, const QDate& esedat);
/// The name of an ageing bucket ("Le nem járt" ... "Több, mint 365 napja lejárt").
QString ageingBucketName(QChar etip);

} // namespace chapters
