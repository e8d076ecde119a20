/*
 * Stands between the foreign invoice screen and its tables: opens them, reads and stores the
 * options, and replaces, prints and closes the list. open() must succeed before the other table
 * operations, which look the areas up by alias in the session. Successful changes to the options
 * and the date are noted in m_stored, and close() hands that on once the tables are shut. Both
 * imports read everything first and replace the rows as the last step.
 */
#include "ledger/invoices/atvevkullogic.h"

#include "database/elavult.h"
#include "ledger/accounts/fokszkepcore.h"
#include "ledger/invoices/atvevbelatvetelcore.h"
#include "ledger/invoices/atvevbelcore.h"
#include "ledger/invoices/atvevkulsheet.h"
#include "ledger/invoices/print/vszkbsz.h"
#include "ledger/invoices/sheetopen.h"
#include "platform/report/printdialogs.h"
#include "platform/table/workarea.h"

#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/export/keszitlogic.h"
#include "statements/import/importdialogs.h"
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ledger {

// Sets the real dialogs as defaults; the members can be replaced to run without them. The main
// window is looked up at each call, not kept. askFile holds `this`, so the object must stay in
// place.
atvevkulLogic::atvevkulLogic(ForeignSide side) : m_list(foreignList(side))
{
    showPreview = [](const rpt::Document& doc) { rpt::preview(doc, state().foablak); };
    printOnPrinter = [](const rpt::Document& doc) {
        return rpt::printWithDialog(doc, state().foablak);
    };
    askLayout = [](const QString& code) {
        return statements::askImportLayout(state().foablak, code);
    };
    askFile = [this] { return askImportFile(state().foablak, m_list.sheetFile); };
}

bool atvevkulLogic::open()
{
    const bool opened = nyithiba([this] {
        auto db = session().openDatabase(clientDatabasePath(state().pkonyv));
        tbl::WorkArea& list = session().use(db, m_list.table, {}, tbl::OpenMode::Exclusive);
        // Whatever is typed or imported into the list comes after this mark: its chapter is
        // rebuilt before the notes print even if the screen never gets to close.
        markStale(*db, {m_list.table});
        session().use(db, u"bemutat"_s, {}, tbl::OpenMode::Shared).goTop();
        session().use(db, u"merlk"_s, {}, tbl::OpenMode::Shared).goTop();
        ensureRow(list);
    });
    const auto closeAll = [this] {
        for (const QString& alias : {m_list.table, u"bemutat"_s, u"merlk"_s})
            closeIfOpen(alias);
    };
    // A failure part way may leave some tables open, so closeAll() goes through all three aliases
    // and closes those that are.
    if (!opened || !session().isOpen(m_list.table) || !session().isOpen(u"merlk"_s)) {
        closeAll();
        return false;
    }
    if (!cegnyit()) {
        closeAll();
        return false;
    }
    return true;
}

tbl::WorkArea& atvevkulLogic::invoices() const
{
    return session().area(m_list.table);
}

// Reads as 1 unless exactly 2 is stored: a missing record, 0 or 7 all give 1.
int atvevkulLogic::cutOff() const
{
    tbl::WorkArea& m = session().area(u"merlk"_s);
    const int v = m.eof() ? 1 : int(m.number(m_list.optionField).toInt64());
    return v == 2 ? 2 : 1;
}

// Choosing the option already in force writes nothing, so `merlk` is not reported as changed at
// closing. Since a stored 0 reads as 1, choosing 1 leaves it at 0.
void atvevkulLogic::setCutOff(int option)
{
    tbl::WorkArea& m = session().area(u"merlk"_s);
    if (m.eof() || (option != 1 && option != 2) || cutOff() == option)
        return;
    if (nyithiba([&] { replaceMarked(m, {{m_list.optionField, option}}); }))
        m_stored << u"merlk"_s;
}

QDate atvevkulLogic::merldat() const
{
    return preparationDate();
}

// The table is noted only when setPreparationDate() reports true.
void atvevkulLogic::setMerldat(const QDate& date)
{
    if (setPreparationDate(date))
        m_stored << u"bemutat"_s;
}

ForeignTotals atvevkulLogic::totals() const
{
    return foreignTotals(invoices(), m_list.side);
}

// The question comes up only when the settings changed; otherwise the answer is yes without
// asking.
bool atvevkulLogic::goOnUntaken(bool settingsChanged)
{
    return !settingsChanged ||
           uzen3(
               u"Könyvelőprogramból nem vette át a beállításnak megfelelő számlákat!    Folytatja?"_s);
}

bool atvevkulLogic::print(bool preview, bool perPartner, bool grouped)
{
    ForeignHeading heading;
    tbl::WorkArea& ceg = session().area(u"ceg"_s);
    heading.vnev = ceg.eof() ? QString() : ceg.text(u"vnev"_s);
    heading.pev = state().pev;
    rpt::RenderOptions options;
    options.printDate = state().nydat;
    // Per partner the layout gets a copy sorted for its subtotals. The plain list is rendered in
    // the work area's present order, so the caller has to set that order beforehand.
    const rpt::Document doc =
        perPartner
            ? rpt::render(vszkbszo(m_list, heading, grouped),
                          foreignPartnerRows(invoices(), grouped), options)
            : rpt::render(vszkbsz(m_list, heading, grouped), rpt::rowsOf(invoices()), options);
    // False can only come from here; a preview counts as done once it was shown.
    if (!preview)
        return printOnPrinter(doc);
    showPreview(doc);
    statements::discardWaitingKeys();
    return true;
}

bool atvevkulLogic::fromSpreadsheet()
{
    const QString& file = m_list.sheetFile;
    const std::optional<sheet::Sheet> first =
        openImportSheet(m_list.sheetLayout, file, askLayout, askFile);
    if (!first)
        return false;
    const ForeignSheetRead read = readForeignSheet(*first);
    // The checks run left to right, so the user is asked about replacing only when the sheet is
    // usable. Up to this point the list has not been touched.
    if (!sheetReadUsable(read, file, u"L"_s, foreignSheetColumn,
                         m_list.side == ForeignSide::Suppliers) ||
        !replacingAsked(invoices()))
        return false;
    return nyithiba([&] {
        replaceInvoiceRows(invoices(), read.invoices);
        // Keeps a row in the grid to type into when the sheet brought no invoices.
        ensureRow(invoices());
    });
}

void atvevkulLogic::importDone()
{
    uzen1(u"Az importálás befejeződött!"_s);
}

// Nameless rows go while the list is still open; the stored tables are passed on only after
// allbe(). When reopening, the list is left out of m_stored, so only changed options and dates are
// reported now.
void atvevkulLogic::close(bool reopening)
{
    if (!reopening && session().isOpen(m_list.table)) {
        nyithiba([&] { removeNamelessInvoices(invoices()); });
        m_stored << m_list.table;
    }
    allbe();
    storedInto(session(), m_stored);
    m_stored.clear();
}

// The callback fills `read` and returns just its status, so the rows are used only when the whole
// take-over reports Done. Any other outcome goes back to the caller with the list unchanged.
TakeOver atvevkulLogic::fromBookkeeping()
{
    const InvoiceSide side =
        m_list.side == ForeignSide::Customers ? InvoiceSide::Customers : InvoiceSide::Suppliers;
    // This screen has a single option, which therefore serves for both option arguments.
    const InvoiceCutOff cut = invoiceCutOff(cutOff(), cutOff(), state().pev, merldat());
    ForeignInvoiceRead read;
    const TakeOver t = takeOverInvoices(invoiceFiles(side), [&](const BookkeepingSource& s) {
        read = readForeignOpenInvoices(side, s.layout, s.folder, s.nextFolder, cut);
        return InvoiceReadStatus(read);
    });
    if (t != TakeOver::Done)
        return t;
    // The message appears once per entry in missingNextYear: two entries, two messages.
    for (qsizetype i = 0; i < read.missingNextYear.size(); ++i)
        uzen2(u"Mivel nincs az ügyfélnek a KÖVETKEZŐ ÉVRE adata a könyvelésben,"_s,
              u"így átértékelés nélkül kerülnek a listára a számlák!"_s);
    if (!nyithiba([&] { replaceInvoiceRows(invoices(), read.invoices); }))
        return TakeOver::Refused;
    // Partners are warned about only after the rows are in the list; a failed replacement returns
    // before this.
    warnUnknownPartners(read.unknownPartners);
    return TakeOver::Done;
}

} // namespace ledger
