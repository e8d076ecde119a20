/*
 * Runs one domestic invoice screen, customers or suppliers, between its widgets and the tables.
 * open() has to succeed first, because the other methods fetch the list, `merlk`, `bemutat` and
 * `ceg` from the session. Both imports read their source completely before they replace the list's
 * rows. Names of changed tables gather in m_stored until close() hands them to storedInto().
 */
#include "ledger/invoices/atvevbellogic.h"

#include "database/elavult.h"
#include "ledger/accounts/fokszimportcore.h"
#include "ledger/accounts/fokszkepcore.h"
#include "ledger/invoices/atvevbelatvetelcore.h"
#include "ledger/invoices/invoicetakeover.h"
#include "ledger/invoices/print/vszbsz.h"
#include "ledger/invoices/sheetopen.h"
#include "platform/report/printdialogs.h"
#include "platform/table/workarea.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/import/importdialogs.h"

using namespace Qt::StringLiterals;

namespace ledger {

// The dialogs are held as callables, so others can be put in their place. They capture `this` and
// work only while the object stays where it is.
atvevbelLogic::atvevbelLogic(InvoiceSide side, QWidget* parent)
    : m_kind(domesticList(side)), m_parent(parent)
{
    showPreview = [this](const rpt::Document& doc) { rpt::preview(doc, m_parent); };
    printOnPrinter = [this](const rpt::Document& doc) {
        return rpt::printWithDialog(doc, m_parent);
    };
    askLayout = [this](const QString& code) { return statements::askImportLayout(m_parent, code); };
    askFile = [this] { return askImportFile(m_parent, m_kind.sheetFile); };
}

bool atvevbelLogic::open()
{
    const bool opened = nyithiba([this] {
        auto db = session().openDatabase(clientDatabasePath(state().pkonyv));
        tbl::WorkArea& l = session().use(db, m_kind.table, {}, tbl::OpenMode::Exclusive);
        // Whatever is typed or imported into the list comes after this mark: its chapter is
        // rebuilt before the notes print even if the screen never gets to close.
        markStale(*db, {m_kind.table});
        ensureRow(l);
        l.setOrder(invoiceOrderTag(InvoiceOrder::ByFulfilment));
        l.goTop();
        session().useIfNeeded(db, u"merlk"_s, {}, tbl::OpenMode::Shared).goTop();
        session().useIfNeeded(db, u"bemutat"_s, {}, tbl::OpenMode::Shared).goTop();
    });
    // cegnyit() runs only when the tables before it are open; document() later reads `ceg`. On
    // failure nothing enters m_stored.
    if (!opened || !session().isOpen(u"bemutat"_s) || !cegnyit()) {
        allbe();
        return false;
    }
    return true;
}

tbl::WorkArea& atvevbelLogic::list() const
{
    return session().area(m_kind.table);
}

// Without a row in `merlk` the answer is 1, so cutOff() then means 31 December and overdue() means
// all invoices.
int atvevbelLogic::option(const QString& field) const
{
    const tbl::WorkArea& m = session().area(u"merlk"_s);
    return m.eof() ? 1 : int(m.number(field).toInt64());
}

void atvevbelLogic::setOption(const QString& field, int option)
{
    tbl::WorkArea& m = session().area(u"merlk"_s);
    // An unchanged choice writes nothing and leaves `merlk` out of m_stored: with 1 stored,
    // choosing 2 writes, choosing 2 again does not.
    if (m.eof() || m.number(field).toInt64() == option)
        return;
    if (nyithiba([&] { replaceMarked(m, {{field, option}}); }))
        m_stored << u"merlk"_s;
}

int atvevbelLogic::cutOff() const
{
    return option(m_kind.cutOffField);
}

int atvevbelLogic::overdue() const
{
    return option(m_kind.overdueField);
}

void atvevbelLogic::setCutOff(int option)
{
    setOption(m_kind.cutOffField, option);
}

void atvevbelLogic::setOverdue(int option)
{
    setOption(m_kind.overdueField, option);
}

QDate atvevbelLogic::merldat() const
{
    return preparationDate();
}

void atvevbelLogic::setMerldat(const QDate& date)
{
    if (setPreparationDate(date))
        m_stored << u"bemutat"_s;
}

void atvevbelLogic::setOrder(InvoiceOrder order)
{
    list().setOrder(invoiceOrderTag(order));
    list().goTop();
}

rpt::Document atvevbelLogic::document(bool perPartner)
{
    const tbl::WorkArea& ceg = session().area(u"ceg"_s);
    const InvoiceListHeading heading{m_kind.printTitle, m_kind.partnerHeader,
                                     ceg.eof() ? QString() : ceg.text(u"vnev"_s), state().pev};
    // Built from the list as it stands, which is why output() sets the order before calling.
    const tbl::Cursor rows = invoiceListRows(list());
    rpt::RenderOptions options;
    if (state().nydat.isValid())
        options.printDate = state().nydat;
    return rpt::render(perPartner ? vszbszo(heading) : vszbsz(heading), rows, options);
}

bool atvevbelLogic::output(bool onPrinter, bool unsynced, bool perPartner, InvoiceOrder order)
{
    // Answering no leaves before the list's order is touched.
    if (unsynced &&
        !uzen3(
            u"Könyvelőprogramból nem vette át a beállításnak megfelelő számlákat!    Folytatja?"_s))
        return false;
    // Totals per partner need a partner's rows together, so they override the chosen order:
    // ByNumber becomes ByPartner. Without totals, Unsorted becomes ByFulfilment. The list keeps
    // this order afterwards.
    if (perPartner)
        order = InvoiceOrder::ByPartner;
    else if (order == InvoiceOrder::Unsorted)
        order = InvoiceOrder::ByFulfilment;
    setOrder(order);
    const rpt::Document doc = document(perPartner);
    if (onPrinter)
        return printOnPrinter(doc);
    showPreview(doc);
    return true;
}

TakeOver atvevbelLogic::fromBookkeeping()
{
    const InvoiceCutOff cut = invoiceCutOff(cutOff(), overdue(), state().pev, merldat());
    OpenInvoiceRead read;
    // The callback passes on only the status part; the invoices stay in `read`, which therefore
    // lives outside it.
    const TakeOver t = takeOverInvoices(invoiceFiles(m_kind.side), [&](const BookkeepingSource& s) {
        read = readOpenInvoices(m_kind.side, s.layout, s.folder, s.nextFolder, cut);
        return InvoiceReadStatus(read);
    });
    if (t != TakeOver::Done)
        return t;
    // Reached only after a complete read, so a failed one leaves the stored rows alone. A failed
    // write is reported as Refused.
    if (!nyithiba([&] { replaceInvoiceRows(list(), read.invoices); }))
        return TakeOver::Refused;
    warnUnknownPartners(read.unknownPartners);
    return TakeOver::Done;
}

bool atvevbelLogic::fromSpreadsheet()
{
    const QString& file = m_kind.sheetFile;
    const std::optional<sheet::Sheet> first =
        openImportSheet(m_kind.sheetLayout, file, askLayout, askFile);
    if (!first)
        return false;
    const InvoiceSheetRead read = readInvoiceSheet(*first);
    // Indexed like the amounts in readInvoiceSheet(): 0 is F, 1 is G. Both must change together.
    static const QString kColumns[] = {u"F (Bruttó össz.)"_s, u"G (Teljesített)"_s};
    // The sheet is judged first, so the user is not asked about replacing rows for a sheet that
    // cannot be used.
    if (!sheetReadUsable(read, file, u"G"_s, [](int k) { return kColumns[k]; }) ||
        !replacingAsked(list()))
        return false;
    if (!nyithiba([&] {
            replaceInvoiceRows(list(), read.invoices);
            ensureRow(list());
        }))
        return false;
    uzen1(u"Az importálás befejeződött!"_s);
    return true;
}

void atvevbelLogic::close(bool reopening)
{
    // Needs the list still open, so it comes before allbe(). When reopening, nameless rows stay
    // and the list is not noted as stored, but names noted earlier are still handed on.
    if (!reopening && session().isOpen(m_kind.table))
        nyithiba([&] { removeNamelessInvoices(list()); });
    if (!reopening)
        m_stored << m_kind.table;
    allbe();
    removeLeftoverCopies(m_kind, state().pkonyv);
    storedInto(session(), m_stored);
    // Emptied so that a later close does not report the same tables again.
    m_stored.clear();
}

} // namespace ledger
