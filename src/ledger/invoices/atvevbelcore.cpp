/*
 * Holds what the two domestic lists need without widgets: a constant description per side, whose
 * table, field and file names steer the callers, and small operations on an open list table or a
 * parsed sheet. The table functions work on an area the caller has already opened and keep nothing
 * between calls.
 */
#include "ledger/invoices/atvevbelcore.h"

#include "platform/table/workarea.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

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
    // removeLeftoverCopies() deletes exactly these names from the folder it is given, so a file
    // that must survive there cannot be listed.
    l.leftoverCopies = {u"kisz.dbf"_s,   u"kisz.cdx"_s,    u"kisz2.dbf"_s, u"kisz2.cdx"_s,
                        u"pukisz.dbf"_s, u"pukisz2.dbf"_s, u"vevo.dbf"_s,  u"vevo.cdx"_s};
    l.next = u"atszabel"_s;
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
    return l;
}

} // namespace

const DomesticList& domesticList(InvoiceSide side)
{
    // Built at the first call and alive until the program ends, so a caller may hold on to the
    // reference.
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
    // Blanks alone do not count as a number: "  " fails. The dates need only be valid; their
    // sequence is not compared, and name and amounts play no part.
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
    // The list's fields hold eleven positions, a minus sign included.
    static const InvoiceSheetLayout layout{7,
                                           {{5, 0, 11, &ImportedForeignInvoice::vegossz},
                                            {6, 0, 11, &ImportedForeignInvoice::fizossz}}};
    // Columns count from 0, so 5 is F and 6 is G. The order of the two amounts fixes the index
    // that `amount` reports.
    InvoiceSheetRows rows = readInvoiceSheetRows(s, layout);
    InvoiceSheetRead out;
    // Copies only the status part; the rows follow separately, converted one by one to
    // ImportedInvoice.
    static_cast<InvoiceSheetStatus&>(out) = rows;
    out.invoices.assign(rows.invoices.begin(), rows.invoices.end());
    return out;
}

} // namespace ledger
