/*
 * Carries out the presses of the print dialog and the PDF set. `open` must succeed first: it opens
 * the client's tables, reads the client's values and puts the print lines in order. `press` then
 * sends the two statements to their own print logic and turns the other outputs into a document
 * that is previewed, printed or written as a PDF. The three output functions are members, shared
 * by both ways. `close` releases the tables, and the destructor calls it too.
 */
#include "printing/nyomtatlogic.h"

#include "platform/report/pdfkit.h"
#include "platform/report/printdialogs.h"
#include "platform/text/conversions.h"
#include "printing/printorder.h"
#include "printing/readerslogic.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/export/keszitlogic.h"
#include "statements/openers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using statements::PrintButton;

namespace printing {

namespace {

const QStringList kTables{u"nyom"_s, u"nyomsorol"_s, u"csopfej"_s,
                          u"cash"_s, u"obradat"_s,   u"bemutat"_s};

std::shared_ptr<tbl::Database> clientDb()
{
    return session().openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
}

tbl::WorkArea& area(const QString& name)
{
    return session().area(name);
}

} // namespace

bool replaceAllowed(const QString& path)
{
    // The question comes up only when the file exists, and shows its name without the folder.
    return !QFileInfo::exists(path) ||
           uzen4(QString::fromUtf16(kReplaceLine1) + u' ' + QFileInfo(path).fileName(),
                 QString::fromUtf16(kReplaceLine2));
}

// `ceg` is read at the row where it stands, so the caller must have positioned it; `bemutat` is
// moved to its first row. A table that is closed or at its end leaves its fields at their
// defaults.
PrintClient runPrintClient()
{
    PrintClient c;
    const RunState& s = state();
    c.pev = s.pev;
    c.nydat = s.nydat;
    if (session().isOpen(u"ceg"_s)) {
        tbl::WorkArea& ceg = session().area(u"ceg"_s);
        if (!ceg.eof()) {
            c.vnev = ceg.text(u"vnev"_s);
            c.adoszam = ceg.text(u"adoszam"_s);
            c.cegjegy = ceg.text(u"cegjegy"_s);
            c.beszmod = ceg.text(u"beszmod"_s);
            c.mmod16 = ceg.text(u"mmod16"_s);
            c.emod16 = ceg.text(u"emod16"_s);
        }
    }
    if (session().isOpen(u"bemutat"_s)) {
        tbl::WorkArea& b = session().area(u"bemutat"_s);
        b.goTop();
        if (!b.eof()) {
            c.kdat = b.date(u"kdat"_s);
            c.vdat = b.date(u"vdat"_s);
        }
    }
    return c;
}

// The default functions capture `this`, so the object must not be copied; they read the parent
// when called. A cancelled file dialog gives an empty name.
nyomtatLogic::nyomtatLogic(bool pdfSet, QWidget* parent) : m_pdfSet(pdfSet), m_parent(parent)
{
    askPdfFile = [this](const QString& folder, const QString& name) {
        QFileDialog dialog(m_parent, u"Mentett fájl neve:"_s, folder, u"pdf (*.pdf)"_s);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(u"pdf"_s);
        dialog.setOption(QFileDialog::DontConfirmOverwrite); // the press asks itself
        dialog.selectFile(name);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    showPreview = [this](const rpt::Document& doc) { rpt::preview(doc, m_parent); };
    printOnPrinter = [this](const rpt::Document& doc) {
        return rpt::printWithDialog(doc, m_parent);
    };
}

nyomtatLogic::~nyomtatLogic()
{
    close();
}

bool nyomtatLogic::open()
{
    if (!cegnyit())
        return false;
    // A store cut short before it rebuilt its chapters left them marked: rebuilt now, the
    // notes print what it stored.
    rebuildStale(session());
    const bool opened = nyithiba([&] {
        const auto db = clientDb();
        for (const QString& name : kTables) {
            const tbl::OpenMode mode =
                name == u"nyom"_s ? tbl::OpenMode::Exclusive : tbl::OpenMode::Shared;
            // A table already open under this name is closed first, so that it is opened again
            // from this client's database and in the mode wanted here.
            if (session().isOpen(name))
                session().close(name);
            session().use(db, name, name, mode);
            // Noted only after `use` has returned, so `close` goes through just the tables opened
            // here when a later one fails.
            m_opened << name;
        }
        // Read after the loop, because the period comes from `bemutat`, and before `tolnyom`,
        // which takes the two statement versions from it.
        m_client = runPrintClient();
        tbl::WorkArea& nyom = area(u"nyom"_s);
        nyom.setOrder(u"sorcskod"_s);
        tolnyom(nyom, area(u"nyomsorol"_s), m_client.mmod16, m_client.emod16);
        area(u"csopfej"_s).setOrder(u"cskod"_s);
        area(u"cash"_s).setOrder(u"ckod"_s);
        nyom.goTop();
    });
    if (!opened) {
        // Closes the tables opened before the failure, and the client register as well.
        close();
        return false;
    }
    evek = 2;
    // A simplified or micro report ("1") starts with the main rows only, the other kinds with
    // every row.
    sorok = m_client.beszmod.trimmed() == u"1"_s ? 2 : 1;
    return true;
}

void nyomtatLogic::close()
{
    for (const QString& name : std::as_const(m_opened))
        closeIfOpen(name);
    // With the list cleared, a second call, such as the destructor's after a failed `open`, finds
    // nothing left to go through.
    m_opened.clear();
    closeIfOpen(u"ceg"_s);
}

QString storedExportFolder()
{
    if (!session().isOpen(u"obradat"_s))
        return QString();
    tbl::WorkArea& o = area(u"obradat"_s);
    o.goTop();
    return o.eof() ? QString() : o.text(u"exphely"_s);
}

QString storeExportFolder(const QString& folder)
{
    // The value is stored whatever the warnings say: `C:\my pdf` is kept as `C:\my pdf\`, and then
    // the warning about the blank is shown.
    const QString value = completedFolder(folder);
    if (session().isOpen(u"obradat"_s)) {
        tbl::WorkArea& o = area(u"obradat"_s);
        o.goTop();
        // An empty table gets its first row here, so there is a record to hold the folder.
        if (o.eof())
            o.appendBlank();
        // Writes only a changed value, so leaving the box untouched does not touch the record.
        if (o.text(u"exphely"_s) != value)
            o.replace(u"exphely"_s, value);
    }
    for (const QString& w : folderWarnings(value))
        uzen1(w);
    return value;
}

QDate storedAdoptionDate()
{
    if (!session().isOpen(u"obradat"_s))
        return {};
    tbl::WorkArea& o = area(u"obradat"_s);
    o.goTop();
    return o.eof() ? QDate() : o.date(u"a28"_s);
}

QString nyomtatLogic::exphely() const
{
    return storedExportFolder();
}

QString nyomtatLogic::setExphely(const QString& folder)
{
    return storeExportFolder(folder);
}

QDate nyomtatLogic::adoptionDate() const
{
    return storedAdoptionDate();
}

bool nyomtatLogic::press(Output output, PrintButton button)
{
    // Print date and language are taken anew at each press, since both can change while the dialog
    // is open.
    m_client.nydat = state().nydat;
    m_client.pnyelv = m_pdfSet ? 1 : nyelv;
    if (isStatement(output))
        return statement(output, button);
    rpt::Document doc;
    try {
        tbl::WorkArea& nyom = area(u"nyom"_s);
        // `outputDocument` expects `nyom` in print order, so the order is set again before each
        // document.
        nyom.setOrder(u"sorcskod"_s);
        doc = outputDocument(output, nyom, area(u"csopfej"_s), area(u"cash"_s), m_client);
    } catch (const std::exception&) {
        // The failure is reported the way `open` reports one: the body given to `nyithiba` does
        // nothing but throw.
        nyithiba([] { throw std::runtime_error("print tables"); });
        return false;
    }
    switch (button) {
    case PrintButton::Preview:
        showPreview(doc);
        return true;
    case PrintButton::Printer:
        return printOnPrinter(doc);
    case PrintButton::Pdf:
        break;
    }
    return writePdf(output, doc);
}

bool nyomtatLogic::statement(Output output, PrintButton button)
{
    const bool balance = output == Output::Balance;
    const QString alias = balance ? u"merleg"_s : u"eredm"_s;
    // The statement's table is opened afresh for each press; one left open under the alias is
    // closed first.
    if (session().isOpen(alias))
        session().close(alias);
    if (!(balance ? nyitmerl() : nyitered()))
        return false;
    // Closes the statement's table on each way out below, also when no PDF folder is found. Being
    // declared before `press`, it is destroyed after it, so the table outlives the object that
    // prints from it.
    struct Closer
    {
        QString alias;
        ~Closer() { closeIfOpen(alias); }
    } closer{alias};

    statements::keszitLogic press(balance ? statements::Printed::Balance
                                          : statements::Printed::Income,
                                  statements::PressFrom::PrintDialog, m_parent);
    press.showPreview = showPreview;
    press.printOnPrinter = printOnPrinter;
    QString folder;
    // The folder is looked up, and made if missing, only for a PDF; preview and printing leave the
    // disk alone.
    if (button == PrintButton::Pdf) {
        folder = pdfFolder();
        if (folder.isEmpty())
            return false;
    }
    // Ignores the folder it is offered and uses the one found above. A cancelled choice and a
    // refused replacement both come back as an empty path.
    press.askPdfFile = [&](const QString&, const QString& name) {
        const QString path = text::withPdfSuffix(askPdfFile(folder, name));
        if (path.trimmed().isEmpty())
            return path;
        return replaceAllowed(path) ? path : QString();
    };
    statements::PrintOptions options;
    options.nyelv = m_pdfSet ? 1 : nyelv;
    options.sorok = sorok;
    options.evek = evek;
    statements::PressClient client;
    client.beszmod = m_client.beszmod;
    client.vnev = m_client.vnev;
    client.adoszam = m_client.adoszam;
    client.cegjegy = m_client.cegjegy;
    client.exportFolder = folder;
    client.clientFolder = state().pkonyv;
    client.pev = m_client.pev;
    client.kdat = m_client.kdat;
    client.vdat = m_client.vdat;
    const QString version = balance ? m_client.mmod16 : m_client.emod16;
    return press.press(button, area(alias), version.trimmed(), options, client);
}

// Falls back on the client's own folder when no export folder is stored. `mkpath` also succeeds
// when the folder is already there, so the message means that it could not be made.
QString nyomtatLogic::pdfFolder()
{
    QString folder = exphely().trimmed();
    if (folder.isEmpty())
        folder = state().pkonyv;
    folder = QDir::fromNativeSeparators(folder);
    if (!QDir().mkpath(folder)) {
        uzen1(QString::fromUtf16(kNoExportFolder));
        return QString();
    }
    return folder;
}

bool nyomtatLogic::writePdf(Output output, const rpt::Document& doc)
{
    const QString folder = pdfFolder();
    if (folder.isEmpty())
        return false;
    const QString path =
        text::withPdfSuffix(askPdfFile(folder, pdfFileName(m_client.vnev, m_client.pev, output)));
    // An empty path means that the file dialog was cancelled: nothing is written and no message
    // appears.
    if (path.trimmed().isEmpty())
        return false;
    if (!replaceAllowed(path))
        return false;
    // The file is written under a temporary name and renamed at the end: an old file of the
    // name stays whenever the new one cannot be written.
    rpt::PdfKit kit;
    if (!kit.start(path)) {
        uzen1(QString::fromUtf16(kFileInUse));
        return false;
    }
    kit.add(doc);
    // The file counts as produced only once `finish` succeeds; a failure here gives the same
    // message as one at the start.
    if (!kit.finish()) {
        uzen1(QString::fromUtf16(kFileInUse));
        return false;
    }
    return true;
}

} // namespace printing
