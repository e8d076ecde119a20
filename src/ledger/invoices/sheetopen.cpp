/*
 * Leads the user through the steps around a spreadsheet import and shows the messages for what
 * goes wrong. openImportSheet() obtains the layout answer and the path through callbacks, checks
 * the path and returns the first sheet; once the caller has read the rows, sheetReadUsable() turns
 * the reading's status into messages and a yes or no. Nothing here changes the invoice list, so a
 * refusal at any step leaves it as it was.
 */
#include "ledger/invoices/sheetopen.h"

#include "ledger/accounts/fokszimportcore.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QFile>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace ledger {

namespace {

/// Why an .xlsx workbook is refused: the import reads the older format only.
const QString kXlsNeeded = u"Az .xlsx munkafüzetet mentse el Excel 97-2003 (.xls) formátumban!"_s;

/// A workbook of the newer format (a ZIP file), whatever its name says.
bool isXlsxWorkbook(const QString& path)
{
    QFile f(path);
    // Goes by the first four bytes, the ZIP signature. A file that is shorter or cannot be opened
    // gives false, and the caller then shows its general message.
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("PK\x03\x04", 4);
}

} // namespace

QString askImportFile(QWidget* parent, const QString& fileName)
{
    QFileDialog dialog(parent, fileName + u" fájl megkeresése"_s, QString(), u"xls (*.xls)"_s);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::FileName, u"Dokumentum"_s);
    dialog.setLabelText(QFileDialog::Accept, u"Választ"_s);
    // value(0) gives an empty string for an empty selection, so callers have one case to test for
    // both that and a cancelled dialog.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

std::optional<sheet::Sheet> openImportSheet(const QString& layoutCode, const QString& fileName,
                                            const std::function<int(const QString&)>& askLayout,
                                            const std::function<QString()>& askFile)
{
    // Only the answer 2 stops here; any other goes on to the file question.
    if (askLayout(layoutCode) == 2)
        return std::nullopt;
    const QString path = askFile();
    if (path.isEmpty())
        return std::nullopt;
    switch (checkSheetPath(path, fileName)) {
    case SheetPathCheck::Ok:
        break;
    case SheetPathCheck::WrongName:
        // With the expected name "lista.xls" this catches a path ending in "lista.xlsx": the right
        // list saved in the newer format, so the message also tells how to save it.
        if (path.trimmed().endsWith(fileName + u'x', Qt::CaseInsensitive))
            uzen12(u"Az import fájl neve   %1   legyen!"_s.arg(fileName), kXlsNeeded);
        else
            uzen1(u"Az import fájl neve   %1   legyen!"_s.arg(fileName));
        return std::nullopt;
    case SheetPathCheck::BlankInPath:
        uzen12(u"Az elérési útban nem lehet olyan mappa, ami szőközt tartalmaz!"_s,
               u"Rossz elérési út: "_s + path.trimmed());
        return std::nullopt;
    }
    sheet::Workbook book = sheet::Workbook::open(path.trimmed());
    std::optional<sheet::Sheet> first = book.sheet(0);
    // A workbook that could not be read shows up here as a missing first sheet. The file's content
    // is looked at only now, which finds a newer workbook that was merely renamed to .xls and so
    // passed the name check.
    if (!first)
        uzen12(u"A "_s + path.trimmed() + u" fájl nem lehet megynyitni!"_s,
               isXlsxWorkbook(path.trimmed())
                   ? kXlsNeeded
                   : u"Használatban van, vagy nem megfelelő formátumú."_s);
    return first;
}

bool replacingAsked(tbl::WorkArea& list)
{
    // Rows with a blank partner name are not counted, so a list of nothing but such rows is
    // replaced without a question.
    const qint64 invoices =
        list.count([](const tbl::WorkArea& l) { return !l.text(u"vsznev"_s).trimmed().isEmpty(); });
    return invoices == 0 ||
           uzen4(u"A listában már %1 számla van, az importálás felülírja őket."_s.arg(invoices),
                 u"Folytatja az importálást?"_s);
}

void tellUnreadableColumn(const QString& column)
{
    uzen12(u"Az EXCEL tábla %1 oszlopából a program nem megfelelően importálja a számokat!"_s.arg(
               column),
           u"Módosítsa a táblázatot és állítsa át számokat tartalmazó oszlopok típusát "
           u"\"szöveg\" típusúra!"_s);
}

void tellOutOfRange(int row, const QString& column, const QString& unchanged)
{
    uzen3sok(u"Túl nagy szám (max 12 jegy), vagy rossz a formátuma!"_s,
             u"Alakítsa át a számadatokat tartalmazó oszlopokat szöveggé!"_s,
             u"(Oszlop kijelölése: Formátum/Cellák/Szám oldalon a Kategória : Szöveg )"_s);
    uzen2(u"A hibás szám: %1. sor, %2 oszlop."_s.arg(QString::number(row), column), unchanged);
}

bool sheetReadUsable(const InvoiceSheetStatus& read, const QString& fileName,
                     const QString& lastColumn, const std::function<QString(int)>& column,
                     bool purchases)
{
    using Outcome = InvoiceSheetStatus::Outcome;
    // Tested before the column warnings, so that a sheet that is too narrow gets this one message
    // only.
    if (read.outcome == Outcome::TooFewColumns) {
        uzen1(u"A %1 táblát %2 szlopig fel kell tölteni!"_s.arg(fileName, lastColumn));
        return false;
    }
    // These warnings do not refuse the import by themselves: with the outcome Done the function
    // still returns true after showing them.
    for (int k : read.unreadable)
        tellUnreadableColumn(column(k));
    switch (read.outcome) {
    case Outcome::Done:
    // Already answered above; named here so that the switch covers each outcome.
    case Outcome::TooFewColumns:
        break;
    case Outcome::OutOfRange:
        // `row` and `amount` locate the offending cell; `amount` is a column index that the
        // caller's function turns into a caption.
        tellOutOfRange(read.row, column(read.amount), QString::fromUtf8(kListUnchanged));
        return false;
    case Outcome::BadDirection:
        uzen3sok(u"A "_s + read.szamla + u" számlaszám esetén rossz az irány!"_s,
                 purchases ? u"Az irány belföldi beszerzés esetén: X, tagállamból történő "
                             u"beszerzés esetén: E"_s
                           : u"Az irány belföldi értékesítés esetén: X, tagállamba történő "
                             u"értékesítés esetén: E"_s,
                 purchases ? u"Tagállamon kívülről való beszerzéskor: I"_s
                           : u"Tagállamon kívülre való értékesítéskor: I"_s);
        uzen2(u"A hibás sor: %1. sor."_s.arg(read.row), QString::fromUtf8(kListUnchanged));
        return false;
    }
    return true;
}

} // namespace ledger
