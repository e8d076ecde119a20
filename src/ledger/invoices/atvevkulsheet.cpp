/*
 * Binds the foreign-currency lists to the shared sheet reader through one fixed layout, and names
 * that layout's amount columns for messages. The reader reports an amount column as its index in
 * the layout, and the same index picks the caption here. So the captions, the layout rows and
 * ForeignSheetAmount must all keep the same order.
 */
#include "ledger/invoices/atvevkulsheet.h"

#include <array>

namespace ledger {

namespace {

// G to K: forint gross, currency gross, forint paid, currency paid, exchange gain.
const std::array<const char16_t*, 5> kColumnNames{
    u"G (Ft_vegössz.)", u"H (Végössz.)", u"I (Ft-telj.)", u"J (Telj.dev.)", u"K (Árf.nyereség)",
};

} // namespace

QString foreignSheetColumn(int amount)
{
    // An index outside 0 to 4 gives an empty string instead of reading past the captions.
    if (amount < 0 || amount >= int(kColumnNames.size()))
        return {};
    return QString::fromUtf16(kColumnNames[size_t(amount)]);
}

ForeignSheetRead readForeignSheet(const sheet::Sheet& s)
{
    // Each row holds sheet column, decimals, field width and target field: {7, 2, 12} reads H with
    // two decimals into `vegossz`. Twelve columns are required because the direction is read from
    // index 11.
    static const InvoiceSheetLayout layout{12,
                                           {
                                               {6, 0, 11, &ImportedForeignInvoice::vegoft},
                                               {7, 2, 12, &ImportedForeignInvoice::vegossz},
                                               {8, 0, 11, &ImportedForeignInvoice::fizft},
                                               {9, 2, 12, &ImportedForeignInvoice::fizossz},
                                               {10, 0, 9, &ImportedForeignInvoice::arfnyer},
                                           },
                                           true};
    return readInvoiceSheetRows(s, layout);
}

} // namespace ledger
