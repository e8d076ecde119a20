/*
 * Turns spreadsheet rows into invoices and invoices into table fields, for the domestic and the
 * foreign-currency lists alike. The reader fills the foreign record for both kinds, guided by a
 * layout that names the column, size and target field of each amount. Reading touches no table: a
 * caller looks at the outcome first and then passes the rows to replaceInvoiceRows, which swaps
 * the list's content.
 */
#include "ledger/invoices/invoicefilecore.h"

#include "ledger/accounts/fokszimportcore.h"
#include "ledger/replacerows.h"
#include "platform/sheet/sheet.h"
#include "statements/import/adatkonv.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

tbl::Fields invoiceFields(const ImportedInvoice& i)
{
    return {{u"vsznev"_s, i.vsznev},   {u"szamla"_s, i.szamla}, {u"kibdat"_s, i.kibdat},
            {u"teljdat"_s, i.teljdat}, {u"esedat"_s, i.esedat}, {u"vegossz"_s, i.vegossz},
            {u"fizossz"_s, i.fizossz}};
}

tbl::Fields invoiceFields(const ImportedForeignInvoice& i)
{
    // The cast selects the domestic overload; without it this function would call itself without
    // end.
    tbl::Fields f = invoiceFields(static_cast<const ImportedInvoice&>(i));
    f.insert(f.end(), {{u"irany"_s, i.irany},
                       {u"penznem"_s, i.penznem},
                       {u"vegoft"_s, i.vegoft},
                       {u"fizft"_s, i.fizft},
                       {u"arfnyer"_s, i.arfnyer}});
    return f;
}

void replaceInvoiceRows(tbl::WorkArea& list, const std::vector<ImportedInvoice>& invoices)
{
    replaceRows(list, invoices, [](const ImportedInvoice& i) { return invoiceFields(i); });
}

void replaceInvoiceRows(tbl::WorkArea& list, const std::vector<ImportedForeignInvoice>& invoices)
{
    replaceRows(list, invoices, [](const ImportedForeignInvoice& i) { return invoiceFields(i); });
}

int amountBeyondField(const ImportedForeignInvoice& invoice,
                      const std::vector<InvoiceAmount>& amounts)
{
    for (size_t k = 0; k < amounts.size(); ++k) {
        const InvoiceAmount& a = amounts[k];
        // The field is reached through a member pointer, so one loop serves any set of amounts.
        // The result is a position in `amounts`, not a sheet column.
        if (!(invoice.*a.field).fits(a.width, a.decimals))
            return int(k);
    }
    return -1;
}

InvoiceSheetRows readInvoiceSheetRows(const sheet::Sheet& s, const InvoiceSheetLayout& layout)
{
    InvoiceSheetRows out;
    // Tested before any cell is read, since the layout's column indexes count on this width.
    if (s.columnCount() < layout.columns) {
        out.outcome = InvoiceSheetRows::Outcome::TooFewColumns;
        return out;
    }
    const auto convert = [&](int r, int c, QChar kind, int decimals = 0) {
        return statements::adatkonv(importCell(s.cell(r, c)), kind, decimals);
    };
    const auto text = [&](int r, int c, int width) {
        return convert(r, c, u'C').value.toString().left(width);
    };
    // Rows already accepted are dropped, so a stopped read can't be stored as a shortened list.
    // The columns noted in `unreadable` stay in the result.
    const auto stop = [&out](InvoiceSheetRows::Outcome outcome, int row) {
        out.outcome = outcome;
        out.row = row;
        out.invoices.clear();
        return out;
    };
    const Decimal max(kAmountMax), min(kAmountMin);
    // One flag per amount column: ten bad texts in one column are reported once.
    std::vector<bool> warned(layout.amounts.size());
    // Row 0 is the title row. Because r counts from 0, messages get r + 1: the first data row, r =
    // 1, is reported as row 2.
    for (int r = 1; r < s.rowCount(); ++r) {
        ImportedForeignInvoice i;
        for (size_t k = 0; k < layout.amounts.size(); ++k) {
            const InvoiceAmount& a = layout.amounts[k];
            const statements::Converted c = convert(r, a.column, u'N', a.decimals);
            if (c.bad && !warned[k]) {
                warned[k] = true;
                out.unreadable.push_back(int(k));
            }
            const Decimal amount = c.value.toDecimal();
            // Twelve digits pass the sheet's own limit, but the field must hold the value too.
            if (amount > max || amount < min || !amount.fits(a.width, a.decimals)) {
                out.amount = int(k);
                return stop(InvoiceSheetRows::Outcome::OutOfRange, r + 1);
            }
            i.*a.field = amount;
        }
        if (layout.foreign) {
            // The direction isn't shortened before the test, so a longer text that merely begins
            // with X is refused too.
            i.irany = convert(r, 11, u'C').value.toString();
            if (i.irany != u"X" && i.irany != u"E" && i.irany != u"I") {
                out.szamla = convert(r, 1, u'C').value.toString();
                return stop(InvoiceSheetRows::Outcome::BadDirection, r + 1);
            }
            i.penznem = text(r, 5, 3);
        }
        // The name is tested only after the amounts and direction, so a bad value stops the read
        // even in a row without a partner. Names are cut to 30 characters, invoice numbers to 15
        // and currencies to 3.
        i.vsznev = text(r, 0, 30);
        if (i.vsznev.isEmpty())
            continue;
        i.szamla = text(r, 1, 15);
        i.kibdat = convert(r, 2, u'D').value.toDate();
        i.teljdat = convert(r, 3, u'D').value.toDate();
        i.esedat = convert(r, 4, u'D').value.toDate();
        out.invoices.push_back(std::move(i));
    }
    return out;
}

} // namespace ledger
