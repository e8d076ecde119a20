/*
 * Turns one button press over a statement table into a preview, a printout, a PDF file or an .xlsx
 * file. press asks the row question, reads the rows through cursor, settles the print globals with
 * the shared RunState, stores the period and then builds the layout that the chosen output
 * renders. exportPress takes the same cursor straight to exportXlsx, with no layout and no row
 * question. The dialogs and the preview and printer outputs are replaceable functions that the
 * constructor fills in.
 */
#include "statements/export/keszitlogic.h"

#include "clients/clientpaths.h"
#include "platform/report/pdfkit.h"
#include "platform/report/printdialogs.h"
#include "platform/text/conversions.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/export/keszit_xlsx.h"
#include "statements/layouts/layout_statements.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>

namespace statements {

namespace {

ExportOf exportOf(Printed what)
{
    switch (what) {
    case Printed::Balance:
        return ExportOf::Balance;
    case Printed::Income:
        return ExportOf::Income;
    case Printed::Cash:
        break;
    }
    return ExportOf::Cash;
}

} // namespace

void discardWaitingKeys()
{
    struct KeyEater : QObject
    {
        bool eventFilter(QObject*, QEvent* e) override
        {
            const QEvent::Type t = e->type();
            return t == QEvent::KeyPress || t == QEvent::KeyRelease ||
                   t == QEvent::ShortcutOverride;
        }
    } eater;
    // A filter on the application object sees events before their receivers do, so the queued keys
    // are swallowed while processEvents delivers everything else, timers and repaints included.
    QCoreApplication::instance()->installEventFilter(&eater);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&eater);
}

// Reads ceg at its current record but moves obradat and bemutat to their first one. An empty table
// leaves the defaults of PressClient standing: no export folder, null dates, beszell 1.
PressClient pressClient(const tbl::WorkArea& ceg, tbl::WorkArea& obradat, tbl::WorkArea& bemutat)
{
    const RunState& s = state();
    PressClient c;
    c.beszmod = ceg.text(QStringLiteral("beszmod"));
    c.vnev = ceg.text(QStringLiteral("vnev"));
    c.adoszam = ceg.text(QStringLiteral("adoszam"));
    c.cegjegy = ceg.text(QStringLiteral("cegjegy"));
    c.pev = s.pev;
    c.clientFolder = s.pkonyv;
    obradat.goTop();
    if (!obradat.eof())
        c.exportFolder = clients::localFolder(obradat.text(QStringLiteral("exphely")), s.pakonyv);
    bemutat.goTop();
    if (!bemutat.eof()) {
        c.kdat = bemutat.date(QStringLiteral("kdat"));
        c.vdat = bemutat.date(QStringLiteral("vdat"));
        c.beszell = int(bemutat.number(QStringLiteral("beszell")).toInt64());
    }
    return c;
}

// The default functions capture this and read m_parent when called, so those of a copied object
// would still reach into the first one; keep the object in place while they can be called.
keszitLogic::keszitLogic(Printed what, PressFrom from, QWidget* parent)
    : m_what(what), m_from(from), m_parent(parent)
{
    askPdfFile = [this](const QString& folder, const QString& name) {
        QFileDialog dialog(m_parent, QStringLiteral("Mentett fájl neve:"), folder,
                           QStringLiteral("pdf (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(name);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    askXlsxFile = [this](const QString& folder) {
        QFileDialog dialog(m_parent, QStringLiteral("Adja meg a file nevét!"), folder,
                           QStringLiteral("xlsx (*.xlsx)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("xlsx"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Mentés:"));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Mentés"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite); // the export replaces it unasked
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    showPreview = [this](const rpt::Document& doc) { rpt::preview(doc, m_parent); };
    printOnPrinter = [this](const rpt::Document& doc) {
        return rpt::printWithDialog(doc, m_parent);
    };
}

tbl::Cursor keszitLogic::cursor(tbl::WorkArea& table, const QString& version,
                                const PrintOptions& options) const
{
    // Every origin other than the screen reads as the print dialog. The cash flow ignores this
    // choice, the version and the options.
    const CursorFor who = m_from == PressFrom::Screen ? CursorFor::Screen : CursorFor::PrintDialog;
    switch (m_what) {
    case Printed::Balance:
        return keszitMerl(table, version, options, who);
    case Printed::Income:
        return keszitEredm(table, version, options, who);
    case Printed::Cash:
        break;
    }
    return keszitCash(table);
}

rpt::Layout keszitLogic::layout(const QString& version, const PressClient& client,
                                const PrintGlobals& globals) const
{
    // Filled by position: name, tax number and registration number are all strings, so a changed
    // order would still compile and print them in each other's place.
    const StatementHeading heading{client.vnev, client.adoszam, client.cegjegy,
                                   client.kdat, client.vdat,    client.pev};
    switch (m_what) {
    case Printed::Balance:
        return balanceLayout(version, heading, globals);
    case Printed::Income:
        return incomeLayout(version, heading, globals);
    case Printed::Cash:
        break;
    }
    return cashk(heading, globals);
}

bool keszitLogic::press(PrintButton button, tbl::WorkArea& table, const QString& version,
                        const PrintOptions& options, const PressClient& client)
{
    RunState& s = state();
    // Set before the question, so it stays true even when the user answers no.
    s.vissza = true;
    if (const auto q =
            rowChoiceQuestion(m_from, button, m_what, version, client.beszmod, options.sorok)) {
        // Refusing here leaves the print settings and the stored period as they were.
        if (!uzen4(q->first, q->second))
            return false;
    }

    const tbl::Cursor rows = cursor(table, version, options);
    PrintGlobals g = printGlobals(options, rows);
    s.pnyelv = g.pnyelv;
    if (m_what == Printed::Cash) {
        // The cash flow sets the language alone; the rest stays as an earlier print left it.
        g.psorok = s.psorok;
        g.pevek = s.pevek;
        g.pmodos = s.pmodos;
    } else {
        // Balance and income prints leave their settings in the state here, and a later cash flow
        // print picks them up in the branch above.
        s.psorok = g.psorok;
        s.pevek = g.pevek;
        s.pmodos = g.pmodos;
    }
    // Done before the output is chosen, so a PDF dialog cancelled afterwards does not undo the
    // stored period.
    storePeriod(client);

    rpt::RenderOptions render;
    render.printDate = s.nydat;
    const rpt::Layout l = layout(version, client, g);

    switch (button) {
    case PrintButton::Preview:
        showPreview(rpt::render(l, rows, render));
        discardWaitingKeys();
        return true;
    case PrintButton::Printer:
        return printOnPrinter(rpt::render(l, rows, render));
    case PrintButton::Pdf:
        break;
    }

    const QString name = m_from == PressFrom::PrintSettings
                             ? printSettingsPdfName(client.vnev, client.pev, m_what)
                             : defaultPdfName(client.vnev, client.pev, m_what);
    const QString path = text::withPdfSuffix(askPdfFile(startFolder(client), name));
    // Cancelling gives an empty name, and this test relies on withPdfSuffix leaving it blank
    // rather than making a bare suffix of it.
    if (path.trimmed().isEmpty())
        return false;
    rpt::PdfKit kit;
    if (!kit.start(path)) {
        uzen1(QString::fromUtf16(kPdfInUse));
        return false;
    }
    kit.render(l, rows, render);
    if (!kit.finish()) {
        // Finishing can fail too (a full disk); the old file is kept then.
        uzen1(QString::fromUtf16(kPdfInUse));
        return false;
    }
    return true;
}

bool keszitLogic::exportPress(tbl::WorkArea& table, const QString& version,
                              const PrintOptions& options, const PressClient& client)
{
    // Said before a file is asked for: without the writer no workbook can be made.
    if (QString why; !xlsxWriterAvailable(&why)) {
        uzen12(QStringLiteral("Az Excel táblázat nem készíthető el:"), why);
        return false;
    }
    QString path = askXlsxFile(client.clientFolder);
    if (path.isEmpty())
        return false;
    // The name "a.XLSX" stays as it is and "a" becomes "a.xlsx", while "a.xls" becomes
    // "a.xls.xlsx".
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QLatin1String(".xlsx");
    const tbl::Cursor rows = cursor(table, version, options);
    if (!exportXlsx(rows, exportOf(m_what), options, path)) {
        uzen1(QString::fromUtf16(kCannotWrite));
        return false;
    }
    uzen12(QString::fromUtf16(kExportDone), QString::fromUtf16(kExportCreated) + path);
    return true;
}

QString keszitLogic::startFolder(const PressClient& client) const
{
    const QString folder = client.exportFolder.trimmed();
    // mkpath also succeeds when the folder exists already; a blank folder or one that cannot be
    // made falls through to the client folder.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        return folder;
    return client.clientFolder; // no message when it cannot be made
}

void keszitLogic::storePeriod(const PressClient& client) const
{
    tbl::WorkArea* b = client.bemutat;
    // Without a record to write to, or when the press does not come from the screen, the stored
    // period is left alone.
    if (!b || m_from != PressFrom::Screen)
        return;
    b->goTop();
    if (b->eof())
        return;
    // Each field is written only when it differs, so a press that changes nothing leaves the
    // record untouched.
    if (b->date("kdat") != client.kdat)
        b->replace("kdat", client.kdat);
    if (b->date("vdat") != client.vdat)
        b->replace("vdat", client.vdat);
    if (b->number("beszell") != tbl::Decimal(client.beszell))
        b->replace("beszell", client.beszell);
}

} // namespace statements
