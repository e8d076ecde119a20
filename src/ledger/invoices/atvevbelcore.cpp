#include "ledger/invoices/atvevbelcore.h"

#include "ledger/accounts/fokszimportcore.h"
#include "platform/sheet/sheet.h"
#include "platform/table/workarea.h"
#include "statements/import/adatkonv.h"

#include <QDir>
#include <QFile>
#include <array>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

namespace {

DomesticList customers()
{
    DomesticList l;
    l.side = InvoiceSide::Customers;
    l.screen = u"atvevbel"_s;
    l.table = u"vevbel"_s;
    l.title = u"Belföldi  vevők"_s;
    l.partnerHeader = u"Belföldi vevők"_s;
    l.printTitle = u"Belföldi vevők teljesítetlen számlái"_s;
    l.cutOffField = u"voet"_s;
    l.overdueField = u"vot"_s;
    l.byPartner = u"Vevők szerint rendezve"_s;
    l.totalsBox = u"Vevőnként összesítve"_s;
    l.sheetLayout = u"BV"_s;
    l.sheetFile = u"bvevo.xls"_s;
    l.leftoverCopies = {u"kisz.dbf"_s,   u"kisz.cdx"_s,    u"kisz2.dbf"_s, u"kisz2.cdx"_s,
                        u"pukisz.dbf"_s, u"pukisz2.dbf"_s, u"vevo.dbf"_s,  u"vevo.cdx"_s};
    l.next = u"atszabel"_s;
    l.enterMovesOn = false;
    return l;
}

DomesticList suppliers()
{
    DomesticList l;
    l.side = InvoiceSide::Suppliers;
    l.screen = u"atszabel"_s;
    l.table = u"szallbel"_s;
    l.title = u"Belföldi  szállítók"_s;
    l.partnerHeader = u"Belföldi szállító"_s;
    l.printTitle = u"Belföldi szállítók teljesítetlen számlái"_s;
    l.cutOffField = u"szoet"_s;
    l.overdueField = u"szot"_s;
    l.byPartner = u"Szállítók szerint rendezve"_s;
    l.totalsBox = u"Szállítónként összesítve"_s;
    l.sheetLayout = u"BS"_s;
    l.sheetFile = u"bszall.xls"_s;
    l.leftoverCopies = {u"besz.dbf"_s,   u"besz.cdx"_s,    u"besz2.dbf"_s, u"besz2.cdx"_s,
                        u"pubesz.dbf"_s, u"pubesz2.dbf"_s, u"szall.dbf"_s, u"szall.cdx"_s};
    l.next = u"atvevkul"_s;
    l.enterMovesOn = true;
    return l;
}

} // namespace

const DomesticList& domesticList(InvoiceSide side)
{
    static const DomesticList c = customers();
    static const DomesticList s = suppliers();
    return side == InvoiceSide::Customers ? c : s;
}

QString invoiceOrderTag(InvoiceOrder order)
{
    switch (order) {
    case InvoiceOrder::ByNumber:
        return u"szamla"_s;
    case InvoiceOrder::ByFulfilment:
        return u"teljdat"_s;
    case InvoiceOrder::ByPartner:
        return u"vsznev"_s;
    case InvoiceOrder::Unsorted:
        break;
    }
    return {};
}

InvoiceTotals invoiceTotals(tbl::WorkArea& list)
{
    InvoiceTotals t;
    t.gross = list.sum(u"vegossz"_s);
    t.paid = list.sum(u"fizossz"_s);
    return t;
}

bool completeInvoice(const QString& szamla, const QDate& kibdat, const QDate& teljdat,
                     const QDate& esedat)
{
    return !szamla.trimmed().isEmpty() && kibdat.isValid() && teljdat.isValid() && esedat.isValid();
}

void removeNamelessInvoices(tbl::WorkArea& list)
{
    list.deleteAll([](const tbl::WorkArea& l) { return l.text(u"vsznev"_s).trimmed().isEmpty(); });
    list.pack();
}

void removeLeftoverCopies(const DomesticList& list, const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : list.leftoverCopies)
        if (dir.exists(name))
            QFile::remove(dir.filePath(name));
}

InvoiceSheetRead readInvoiceSheet(const sheet::Sheet& s)
{
    InvoiceSheetRead out;
    if (s.columnCount() < 7) {
        out.outcome = InvoiceSheetRead::Outcome::TooFewColumns;
        return out;
    }
    const auto convert = [&](int r, int c, QChar kind) {
        return statements::adatkonv(importCell(s.cell(r, c)), kind, 0);
    };
    std::array<bool, 2> warned{};
    for (int r = 1; r < s.rowCount(); ++r) {
        std::array<Decimal, 2> amounts;
        for (int k = 0; k < 2; ++k) {
            const statements::Converted c = convert(r, 5 + k, u'N');
            if (c.bad && !warned[size_t(k)]) {
                warned[size_t(k)] = true;
                out.unreadable.push_back(k);
            }
            amounts[size_t(k)] = c.value.toDecimal();
            // The list's fields hold eleven positions, a minus sign included.
            if (!amounts[size_t(k)].fits(11, 0)) {
                out.outcome = InvoiceSheetRead::Outcome::OutOfRange;
                out.row = r + 1;
                out.amount = k;
                out.invoices.clear();
                return out;
            }
        }
        ImportedInvoice i;
        i.vsznev = convert(r, 0, u'C').value.toString().left(30);
        if (i.vsznev.isEmpty())
            continue;
        i.szamla = convert(r, 1, u'C').value.toString().left(15);
        i.kibdat = convert(r, 2, u'D').value.toDate();
        i.teljdat = convert(r, 3, u'D').value.toDate();
        i.esedat = convert(r, 4, u'D').value.toDate();
        i.vegossz = amounts[0];
        i.fizossz = amounts[1];
        out.invoices.push_back(std::move(i));
    }
    return out;
}

void replaceInvoices(tbl::WorkArea& list, const std::vector<ImportedInvoice>& invoices)
{
    tbl::Transaction tx(list.database());
    list.zap();
    for (const ImportedInvoice& i : invoices)
        list.append({{u"vsznev"_s, i.vsznev},
                     {u"szamla"_s, i.szamla},
                     {u"kibdat"_s, i.kibdat},
                     {u"teljdat"_s, i.teljdat},
                     {u"esedat"_s, i.esedat},
                     {u"vegossz"_s, i.vegossz},
                     {u"fizossz"_s, i.fizossz}});
    tx.commit();
    list.goTop();
}

} // namespace ledger
