#include "ledger/invoices/atvevkulsheet.h"

#include "ledger/accounts/fokszimportcore.h"
#include "platform/sheet/sheet.h"
#include "platform/table/database.h"
#include "platform/table/workarea.h"
#include "statements/import/adatkonv.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

namespace {

struct AmountColumn
{
    int column;   ///< 0-based sheet column
    int decimals; ///< as the conversion takes it
    int width;    ///< the list field's width (sign and decimal point included)
    const char16_t* name;
};

// G to K: forint gross, currency gross, forint paid, currency paid, exchange gain.
constexpr std::array<AmountColumn, 5> kAmounts{{
    {6, 0, 11, u"G (Ft_vegössz.)"},
    {7, 2, 12, u"H (Végössz.)"},
    {8, 0, 11, u"I (Ft-telj.)"},
    {9, 2, 12, u"J (Telj.dev.)"},
    {10, 0, 9, u"K (Árf.nyereség)"},
}};

const Decimal kMax(999'999'999'999LL);
const Decimal kMin(-99'999'999'999LL);

} // namespace

QString foreignSheetColumn(int amount)
{
    if (amount < 0 || amount >= int(kAmounts.size()))
        return {};
    return QString::fromUtf16(kAmounts[size_t(amount)].name);
}

ForeignSheetRead readForeignSheet(const sheet::Sheet& s)
{
    ForeignSheetRead out;
    if (s.columnCount() < 12) {
        out.outcome = ForeignSheetRead::Outcome::TooFewColumns;
        return out;
    }
    const auto convert = [&](int r, int c, QChar kind, int decimals = 0) {
        return statements::adatkonv(importCell(s.cell(r, c)), kind, decimals);
    };
    const auto text = [&](int r, int c, int width) {
        return convert(r, c, u'C').value.toString().left(width);
    };
    const auto stop = [&out](ForeignSheetRead::Outcome outcome, int row) {
        out.outcome = outcome;
        out.row = row;
        out.invoices.clear();
        return out;
    };
    std::array<bool, kAmounts.size()> warned{};
    for (int r = 1; r < s.rowCount(); ++r) {
        std::array<Decimal, kAmounts.size()> amounts;
        for (size_t k = 0; k < kAmounts.size(); ++k) {
            const AmountColumn& a = kAmounts[k];
            const statements::Converted c = convert(r, a.column, u'N', a.decimals);
            if (c.bad && !warned[k]) {
                warned[k] = true;
                out.unreadable.push_back(int(k));
            }
            amounts[k] = c.value.toDecimal();
            // Twelve digits pass the sheet's own limit, but the field must hold the value too.
            if (amounts[k] > kMax || amounts[k] < kMin || !amounts[k].fits(a.width, a.decimals)) {
                out.amount = int(k);
                return stop(ForeignSheetRead::Outcome::OutOfRange, r + 1);
            }
        }
        const QString irany = convert(r, 11, u'C').value.toString();
        if (irany != u"X" && irany != u"E" && irany != u"I") {
            out.szamla = convert(r, 1, u'C').value.toString();
            return stop(ForeignSheetRead::Outcome::BadDirection, r + 1);
        }
        ImportedForeignInvoice i;
        i.vsznev = text(r, 0, 30);
        if (i.vsznev.isEmpty())
            continue;
        i.szamla = text(r, 1, 15);
        i.irany = irany;
        i.kibdat = convert(r, 2, u'D').value.toDate();
        i.teljdat = convert(r, 3, u'D').value.toDate();
        i.esedat = convert(r, 4, u'D').value.toDate();
        i.penznem = text(r, 5, 3);
        i.vegoft = amounts[GrossHuf];
        i.vegossz = amounts[GrossCurrency];
        i.fizft = amounts[PaidHuf];
        i.fizossz = amounts[PaidCurrency];
        i.arfnyer = amounts[Gain];
        out.invoices.push_back(std::move(i));
    }
    return out;
}

void replaceForeignInvoices(tbl::WorkArea& list,
                            const std::vector<ImportedForeignInvoice>& invoices)
{
    tbl::Transaction tx(list.database());
    list.zap();
    for (const ImportedForeignInvoice& i : invoices)
        list.append({{u"vsznev"_s, i.vsznev},
                     {u"szamla"_s, i.szamla},
                     {u"irany"_s, i.irany},
                     {u"kibdat"_s, i.kibdat},
                     {u"teljdat"_s, i.teljdat},
                     {u"esedat"_s, i.esedat},
                     {u"penznem"_s, i.penznem},
                     {u"vegoft"_s, i.vegoft},
                     {u"vegossz"_s, i.vegossz},
                     {u"fizft"_s, i.fizft},
                     {u"fizossz"_s, i.fizossz},
                     {u"arfnyer"_s, i.arfnyer}});
    tx.commit();
    list.goTop();
}

} // namespace ledger
