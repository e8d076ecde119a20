#pragma once

// What every invoice-list spreadsheet import asks and tells around its own reading: the
// layout dialog, the file dialog, the file's name and path checks, opening the workbook's
// first sheet, and the messages of unreadable and oversized amounts.

#include "ledger/invoices/invoicefilecore.h"
#include "platform/sheet/sheet.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
namespace tbl {
class WorkArea;
}

namespace ledger {

/// The last line of a refused list import.
inline constexpr char kListUnchanged[] = "A számlák listája nem változott.";

/// The file-open dialog "<fileName> fájl megkeresése" for .xls files; "" when none was chosen.
QString askImportFile(QWidget* parent, const QString& fileName);

/// Asks for the layout (`askLayout` answers 2 to stop) and the file, checks that it is named
/// `fileName` and that its path has no blank, and reads its first sheet. Each refusal has
/// shown its message; nullopt then.
std::optional<sheet::Sheet> openImportSheet(const QString& layoutCode, const QString& fileName,
                                            const std::function<int(const QString&)>& askLayout,
                                            const std::function<QString()>& askFile);

/// Before an import replaces `list`: when it holds invoices (rows with a partner name), says
/// how many and asks whether to go on. True to replace it.
bool replacingAsked(tbl::WorkArea& list);

/// The warning of an amount column whose texts could not be read as numbers, e.g.
/// `column` "G (Ft_vegössz.)".
void tellUnreadableColumn(const QString& column);

/// An amount that does not fit: the range message, then the row and column named and that
/// `unchanged` (the list) did not change.
void tellOutOfRange(int row, const QString& column, const QString& unchanged);

/// What a list's read sheet lets through: too few columns (the sheet must be filled up to
/// `lastColumn`) and an amount beyond its field or a bad direction are told and refused;
/// the warnings of unreadable amount columns come before any but the first. `column` names
/// an amount column by its index in the layout, e.g. "G (Teljesített)". A bad direction is
/// explained in the list's own trade: the sales of a customers' list, the purchases of a
/// suppliers' list (`purchases`). True when the rows may be stored.
bool sheetReadUsable(const InvoiceSheetStatus& read, const QString& fileName,
                     const QString& lastColumn, const std::function<QString(int)>& column,
                     bool purchases = false);

} // namespace ledger
