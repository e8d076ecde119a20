/*
 * Leads the user through the two account imports and leaves reading and storing to the ledger
 * core. Both go the same way: find the source, let the core read all of it, turn a bad outcome
 * into a message, ask before an empty list would clear the table, and store last. Rows are
 * replaced in storeAccounts alone, so a refusal before it cannot have changed them. The result is
 * true only when storing succeeded.
 */
#include "ledger/accounts/fokszimportlogic.h"

#include "clients/codepagelogic.h"
#include "ledger/accounts/fokszimportcore.h"
#include "platform/sheet/sheet.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/import/importdialogs.h"

#include <QFileDialog>
#include <memory>

using namespace Qt::StringLiterals;
using ledger::BookkeepingRead;
using ledger::SheetRead;

namespace fokszimportLogic {

namespace {

const QString kTakeOverFailed = u"Az átvétel sikertelen!"_s;
const QString kTableUnchanged = u"A főkönyvi számlák táblázata nem változott."_s;

/// Replaces the rows of `foksz` of the run's data session, opening it for the
/// while when the caller has not. False after the open-error message.
bool storeAccounts(const std::vector<ledger::ImportedAccount>& accounts)
{
    return nyithiba([&] {
        tbl::DataSession& s = session();
        // Remembers who opened the table: a work area the screen already uses stays open, while
        // one opened here is closed again on both ways out.
        const bool open = s.isOpen(u"foksz"_s);
        if (!open) {
            s.use(s.openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared),
                  u"foksz"_s);
        }
        tbl::WorkArea& foksz = s.area(u"foksz"_s);
        try {
            ledger::replaceAccounts(foksz, accounts);
        } catch (...) {
            // Closed before the error goes on to nyithiba, so a failed import does not leave the
            // table open behind it.
            if (!open)
                s.close(u"foksz"_s);
            throw;
        }
        if (!open)
            s.close(u"foksz"_s);
    });
}

/// A file that was read whole but holds no account would empty the table: an
/// empty ledger can be meant, so the user is asked first. `source` names the
/// file in the question's first line.
bool emptyingAllowed(const QString& source)
{
    // `source` is the beginning of the sentence that goes on here, so it must be a phrase that
    // fits, not a bare file name.
    return uzen3i(source + u" nincs egyetlen főkönyvi számla sem."_s,
                  u"Az importálás után a főkönyvi számlák táblázata üres lesz."_s,
                  u"Biztosan ki akarja törölni a táblázat összes sorát?"_s);
}

struct Register
{
    ledger::BookLayout layout = ledger::BookLayout::Dos;
    QString nyn;
};

/// The layout and the opening journal from the open client's register row.
std::optional<Register> registerRow()
{
    tbl::DataSession& s = session();
    // The register is opened only when it is not open yet, and is not closed here afterwards.
    if (!s.isOpen(u"ceg"_s) && !cegnyit())
        return std::nullopt;
    std::optional<Register> r;
    nyithiba([&] {
        tbl::WorkArea& ceg = s.area(u"ceg"_s);
        // This return leaves only the lambda: `r` stays empty and fromBookkeeping gives up. No row
        // is searched for; the one the area stands on is taken.
        if (ceg.eof())
            return;
        // A ktip of 2 selects the Windows layout, any other value the DOS one.
        r = Register{ceg.number(u"ktip"_s) == tbl::Decimal(2) ? ledger::BookLayout::Windows
                                                              : ledger::BookLayout::Dos,
                     ceg.text(u"nyn"_s)};
    });
    return r;
}

} // namespace

bool fromBookkeeping(QWidget* /*parent*/)
{
    const RunState& st = state();
    // `atkonyv` is the folder both files are read from, so without it there is no point in opening
    // the register.
    if (st.atkonyv.isEmpty()) {
        uzen2(u"Nics megadva az ügyfélnek a könyvelőprogrambeli kódja."_s,
              u"Adja meg az ügyfelek karbantaró képernyőjén azt."_s);
        return false;
    }
    const std::optional<Register> reg = registerRow();
    if (!reg)
        return false;
    // Has to accept both files before they are read, and gets the same layout that readBookkeeping
    // is given below.
    if (!clients::codePagesAccepted(
            {st.atkonyv}, {u"fokszam.dbf"_s, u"nt.dbf"_s},
            reg->layout == ledger::BookLayout::Dos ? xbase::Layout::Dos : xbase::Layout::Windows))
        return false;

    BookkeepingRead read;
    // A file that is there but cannot be read is reported as the copy trap reports it.
    if (!athiba([&] {
            read = ledger::readBookkeeping(st.atkonyv, reg->layout, reg->nyn);
            // The core returns an unreadable file as an outcome, not as an error. Thrown inside
            // the trap it gets the trap's message: Corrupt for a file that opens but is no sound
            // table, Io otherwise. The other outcomes pass through to the switch.
            if (read.outcome == BookkeepingRead::Outcome::Unreadable)
                throw tbl::Error(read.damaged ? tbl::Error::Kind::Corrupt : tbl::Error::Kind::Io,
                                 read.file);
        }))
        return false;

    switch (read.outcome) {
    case BookkeepingRead::Outcome::Done:
        break;
    case BookkeepingRead::Outcome::NoAccountFile:
    case BookkeepingRead::Outcome::NoJournalFile:
        uzen2(u"A könyvelőprogramban nincs meg a keresett adat."_s, kTakeOverFailed);
        return false;
    case BookkeepingRead::Outcome::MissingField:
        uzen2(u"A könyvelőprogram %1 állományában nincs %2 mező."_s.arg(read.file, read.field),
              kTakeOverFailed);
        return false;
    case BookkeepingRead::Outcome::OutOfRange:
        // When the level was the number that failed, `amount` is -1 and the caption at the end of
        // the line is empty.
        uzen2(u"Túl nagy szám (max 12 jegy): %1 %2. sor, %3 főkönyvi szám, %4."_s.arg(
                  read.file, QString::number(read.row), read.fokszam,
                  ledger::amountCaption(read.amount)),
              kTakeOverFailed + u' ' + kTableUnchanged);
        return false;
    // Already turned into an error inside the trap above; the case keeps the switch complete.
    case BookkeepingRead::Outcome::Unreadable:
        return false;
    }
    // Only a finished read gets here, so an empty list means that the account file has no record
    // left that is not deleted.
    if (read.accounts.empty() && !emptyingAllowed(u"A könyvelőprogram fokszam.dbf állományában"_s))
        return false;
    return storeAccounts(read.accounts);
}

SheetImport::SheetImport(QWidget* parent, SheetLayout layout) : m_parent(parent), m_layout(layout)
{
    // Both default questions capture `this`, so the object has to stay where it was made: in a
    // copy they would still refer to the first object. Replacements must be set before run().
    askLayout = [this](SheetLayout l) {
        return statements::askImportLayout(m_parent, l == SheetLayout::F ? u"F"_s : u"FR"_s) == 1;
    };
    askFile = [this] {
        QFileDialog dialog(m_parent, u"fokimp.xls fájl megkeresése"_s, QString(), u"xls (*.xls)"_s);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::FileName, u"Dokumentum"_s);
        dialog.setLabelText(QFileDialog::Accept, u"Választ"_s);
        // Cancelling gives the empty string that run() takes as no choice.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

bool SheetImport::run()
{
    const bool f = m_layout == SheetLayout::F;
    const ledger::SheetColumns columns = f ? ledger::SheetColumns::F : ledger::SheetColumns::FR;
    if (!askLayout(m_layout))
        return false;
    const QString path = askFile();
    if (path.isEmpty())
        return false;
    switch (ledger::checkSheetPath(path)) {
    case ledger::SheetPathCheck::Ok:
        break;
    case ledger::SheetPathCheck::WrongName:
        uzen1(u"Az import fájl neve   fokimp.xls   legyen!"_s);
        return false;
    case ledger::SheetPathCheck::BlankInPath:
        uzen12(u"Az elérési útban nem lehet olyan mappa, ami szőközt tartalmaz!"_s,
               u"Rossz elérési út: "_s + path);
        return false;
    }

    // Opened by the trimmed path, the form in which checkSheetPath judged it. Opening is not
    // tested by itself; a missing first sheet is what ends the import.
    sheet::Workbook book = sheet::Workbook::open(path.trimmed());
    std::optional<sheet::Sheet> first = book.sheet(0);
    if (!first) {
        uzen12(u"A "_s + path + u" fájl nem lehet megynyitni!"_s,
               u"Használatban van, vagy nem megfelelő formátumú."_s);
        return false;
    }
    const SheetRead read = ledger::readSheet(*first, columns);
    if (read.outcome == SheetRead::Outcome::TooFewColumns) {
        uzen1(f ? u"A fokimp.xls táblát G szlopig fel kell tölteni!"_s
                : u"A fokimp.xls táblát J szlopig fel kell tölteni!"_s);
        return false;
    }
    // Shown before the outcome is judged, so a sheet refused for an amount still names its
    // unreadable columns. If the outcome is good, the import goes on after these warnings with 0
    // in the cells concerned.
    for (int k : read.unreadable) {
        uzen12(u"Az EXCEL tábla %1 (%2) oszlopából a program nem megfelelően importálja a "
               u"számokat!"_s.arg(ledger::amountColumn(columns, k), ledger::amountCaption(k)),
               u"Módosítsa a táblázatot és állítsa át számokat tartalmazó oszlopok típusát "
               u"\"szöveg\" típusúra!"_s);
    }
    if (read.outcome == SheetRead::Outcome::OutOfRange) {
        uzen3sok(u"Túl nagy szám (max 12 jegy), vagy rossz a formátuma!"_s,
                 u"Alakítsa át a számadatokat tartalmazó oszlopokat szöveggé!"_s,
                 f ? u"(C,D,E,F oszlop kijelölése: Formátum/Cellák/Szám oldalon a Kategória : "
                     u"Szöveg )"_s
                   : QString());
        uzen2(u"A hibás szám: %1. sor, %2 (%3) oszlop."_s.arg(
                  QString::number(read.row), ledger::amountColumn(columns, read.amount),
                  ledger::amountCaption(read.amount)),
              kTableUnchanged);
        return false;
    }
    if (read.accounts.empty() && !emptyingAllowed(u"A fokimp.xls táblában"_s))
        return false;
    if (!storeAccounts(read.accounts))
        return false;
    uzen1(u"Az importálás befejeződött!"_s);
    // By now the rows are stored as they came. Nothing is divided here; the message only points to
    // the screen's button for it.
    if (f && read.largeClosing) {
        uzen12(u"Ha az adatok nem ezer Ft-ban vannak megadva,"_s,
               u"az \"Összegek osztása 1000-rel\" nyomógombbal tudja az összegeket e Ft-ra "
               u"megadni."_s);
    }
    return true;
}

bool fromSpreadsheet(QWidget* parent, SheetLayout layout)
{
    // The temporary lives until run() has returned, as the questions that captured its `this`
    // require.
    return SheetImport(parent, layout).run();
}

} // namespace fokszimportLogic
