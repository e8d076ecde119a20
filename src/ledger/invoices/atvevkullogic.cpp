#include "ledger/invoices/atvevkullogic.h"

#include "ledger/accounts/fokszkepcore.h"
#include "ledger/invoices/atvevbelatvetelcore.h"
#include "ledger/invoices/atvevbelcore.h"
#include "ledger/invoices/atvevkulsheet.h"
#include "ledger/invoices/print/vszkbsz.h"
#include "ledger/invoices/sheetopen.h"
#include "platform/report/printdialogs.h"
#include "platform/table/workarea.h"

#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/export/keszitlogic.h"
#include "statements/import/importdialogs.h"
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ledger {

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
        session().use(db, u"bemutat"_s, {}, tbl::OpenMode::Shared).goTop();
        session().use(db, u"merlk"_s, {}, tbl::OpenMode::Shared).goTop();
        ensureRow(list);
    });
    const auto closeAll = [this] {
        for (const QString& alias : {m_list.table, u"bemutat"_s, u"merlk"_s})
            closeIfOpen(alias);
    };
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

int atvevkulLogic::cutOff() const
{
    tbl::WorkArea& m = session().area(u"merlk"_s);
    const int v = m.eof() ? 1 : int(m.number(m_list.optionField).toInt64());
    return v == 2 ? 2 : 1;
}

void atvevkulLogic::setCutOff(int option)
{
    tbl::WorkArea& m = session().area(u"merlk"_s);
    if (m.eof() || (option != 1 && option != 2) || cutOff() == option)
        return;
    nyithiba([&] { m.replace(m_list.optionField, option); });
}

QDate atvevkulLogic::merldat() const
{
    tbl::WorkArea& b = session().area(u"bemutat"_s);
    return b.eof() ? QDate() : b.date(u"merldat"_s);
}

void atvevkulLogic::setMerldat(const QDate& date)
{
    tbl::WorkArea& b = session().area(u"bemutat"_s);
    if (b.eof() || b.date(u"merldat"_s) == date)
        return;
    nyithiba([&] { b.replace(u"merldat"_s, date); });
}

ForeignTotals atvevkulLogic::totals() const
{
    return foreignTotals(invoices(), m_list.side);
}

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
    const rpt::Document doc =
        perPartner
            ? rpt::render(vszkbszo(m_list, heading, grouped),
                          foreignPartnerRows(invoices(), grouped), options)
            : rpt::render(vszkbsz(m_list, heading, grouped), rpt::rowsOf(invoices()), options);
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
    if (read.outcome == ForeignSheetRead::Outcome::TooFewColumns) {
        uzen1(u"A %1 táblát L szlopig fel kell tölteni!"_s.arg(file));
        return false;
    }
    for (int k : read.unreadable)
        tellUnreadableColumn(foreignSheetColumn(k));
    switch (read.outcome) {
    case ForeignSheetRead::Outcome::Done:
    case ForeignSheetRead::Outcome::TooFewColumns:
        break;
    case ForeignSheetRead::Outcome::OutOfRange:
        tellOutOfRange(read.row, foreignSheetColumn(read.amount),
                       QString::fromUtf8(kListUnchanged));
        return false;
    case ForeignSheetRead::Outcome::BadDirection:
        // Every list names the sales directions here, the suppliers' too.
        uzen3sok(u"A "_s + read.szamla + u" számlaszám esetén rossz az irány!"_s,
                 u"Az irány belföldi értékesítés esetén: X, tagállamba történő értékesítés "
                 u"esetén: E"_s,
                 u"Tagállamon kívülre való értékesítéskor: I"_s);
        uzen2(u"A hibás sor: %1. sor."_s.arg(read.row), QString::fromUtf8(kListUnchanged));
        return false;
    }
    return nyithiba([&] {
        replaceForeignInvoices(invoices(), read.invoices);
        ensureRow(invoices());
    });
}

void atvevkulLogic::importDone()
{
    uzen1(u"Az importálás befejeződött!"_s);
}

void atvevkulLogic::close()
{
    if (session().isOpen(m_list.table))
        nyithiba([&] { removeNamelessInvoices(invoices()); });
    allbe();
}

TakeOver atvevkulLogic::fromBookkeeping()
{
    const InvoiceSide side =
        m_list.side == ForeignSide::Customers ? InvoiceSide::Customers : InvoiceSide::Suppliers;
    const InvoiceCutOff cut = invoiceCutOff(cutOff(), cutOff(), state().pev, merldat());
    ForeignInvoiceRead read;
    const TakeOver t = takeOverInvoices([&](const BookkeepingSource& s) {
        read = readForeignOpenInvoices(side, s.layout, s.folder, s.nextFolder, cut);
        return TakeOverStatus{read.outcome, read.file, read.field, read.szamla, read.damaged};
    });
    if (t != TakeOver::Done)
        return t;
    for (qsizetype i = 0; i < read.missingNextYear.size(); ++i)
        uzen2(u"Mivel nincs az ügyfélnek a KÖVETKEZŐ ÉVRE adata a könyvelésben,"_s,
              u"így átértékelés nélkül kerülnek a listára a számlák!"_s);
    if (!nyithiba([&] { replaceForeignInvoices(invoices(), read.invoices); }))
        return TakeOver::Refused;
    warnUnknownPartners(read.unknownPartners);
    return TakeOver::Done;
}

} // namespace ledger
