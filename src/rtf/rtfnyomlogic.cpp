/*
 * Carries one export from the pressed button to the written file, with the questions and messages
 * on the way. press() and pressChapter() reopen what is missing, build the default name and hand
 * run() a body; run() settles folder and path, gathers the options, writes and reports. The tables
 * belong to the shared session(), not to this object, so another screen may hold or close them
 * between two presses. That is why reopen() opens only what isn't open and exportChapter() notes
 * beforehand what was.
 */
#include "rtf/rtfnyomlogic.h"

#include "platform/http/desktop.h"
#include "platform/table/workarea.h"
#include "printing/nyomtatcore.h"
#include "printing/nyomtatlogic.h"
#include "printing/readerslogic.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/openers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include <exception>

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

// The same names are used to open the tables, to find their work areas and to close them.
const QStringList kTables{u"bemutat"_s, u"obradat"_s};

std::shared_ptr<tbl::Database> clientDb()
{
    return session().openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
}

tbl::WorkArea& area(const QString& name)
{
    return session().area(name);
}

QString withRtfSuffix(const QString& path)
{
    // Case is ignored: a.RTF stays, a becomes a.rtf, and a.doc becomes a.doc.rtf.
    return path.endsWith(u".rtf"_s, Qt::CaseInsensitive) ? path : path + u".rtf"_s;
}

} // namespace

rtfnyomLogic::rtfnyomLogic(QWidget* parent) : m_parent(parent)
{
    // Both default dialogs capture this, so a copy of the object would go on using the first one's
    // parent; the class can't be copied.
    askFolder = [this](const QString& folder) {
        return QFileDialog::getExistingDirectory(m_parent, u"Mentés helye:"_s, folder);
    };
    askFile = [this](const QString& folder, const QString& name) {
        return QFileDialog::getSaveFileName(m_parent, u"Mentett fájl neve:"_s,
                                            QDir(folder).filePath(name + u".rtf"_s),
                                            u"RTF (*.rtf)"_s);
    };
}

rtfnyomLogic::~rtfnyomLogic() = default;

bool rtfnyomLogic::open()
{
    allbe();
    // What a store cut short left unrebuilt is exported as it stored it.
    printing::rebuildStale(session());
    // reopen() can fail halfway with some tables already open, so they are closed here.
    if (!reopen()) {
        close();
        return false;
    }
    tbl::WorkArea& ceg = area(u"ceg"_s);
    m_simplified = ceg.text(u"beszmod"_s).trimmed() == u"1"_s;
    // These defaults are the combinations press() accepts without a question: main rows for a
    // simplified report, every non-empty row for the others.
    evek = 2;
    sorok = m_simplified ? 2 : 1;
    return true;
}

bool rtfnyomLogic::reopen()
{
    const bool opened = nyithiba([&] {
        const auto db = clientDb();
        for (const QString& name : kTables)
            session().useIfNeeded(db, name, name);
        tbl::WorkArea& bemutat = area(u"bemutat"_s);
        bemutat.goTop();
        // An empty table gets a blank row, so that the dates below and the fields run() reads have
        // a current record.
        if (bemutat.eof())
            bemutat.appendBlank();
        area(u"obradat"_s).goTop();
        m_kdat = bemutat.date(u"kdat"_s);
        m_vdat = bemutat.date(u"vdat"_s);
    });
    if (!opened)
        return false;
    // The opener runs only when the alias isn't open yet. The first failure ends the function, and
    // tables opened before it stay open.
    if (!session().isOpen(u"ceg"_s) && !cegnyit())
        return false;
    if (!session().isOpen(statements::kMerlegAlias) && !nyitmerl())
        return false;
    if (!session().isOpen(statements::kEredmAlias) && !nyitered())
        return false;
    return true;
}

void rtfnyomLogic::close()
{
    for (const QString& name : kTables)
        closeIfOpen(name);
    closeIfOpen(statements::kMerlegAlias);
    closeIfOpen(statements::kEredmAlias);
    closeIfOpen(u"ceg"_s);
}

QString rtfnyomLogic::exphely() const
{
    return printing::storedExportFolder();
}

QString rtfnyomLogic::setExphely(const QString& folder)
{
    return printing::storeExportFolder(folder);
}

QDate rtfnyomLogic::adoptionDate() const
{
    return printing::storedAdoptionDate();
}

bool rtfnyomLogic::press(Document d)
{
    if (d == Document::BalanceSheet || d == Document::IncomeStatement) {
        bool answer = true;
        // Asks only when the rows don't suit the report kind: a simplified report with 1 or 3, or
        // a full one with 2. A refusal stops before any table or file is touched.
        if (m_simplified && (sorok == 1 || sorok == 3))
            answer = uzen4(u"Egyszerűsített éves beszámolót készít. Csak a fősorokat kellene "
                           u"kinyomtatnia."_s,
                           u"Biztosan kinyomtatja az összes sort?"_s);
        else if (!m_simplified && sorok == 2)
            answer = uzen4(u"Éves beszámolót készít. Minden sort ki kellene kinyomtatnia."_s,
                           u"Biztosan csak a fősorokat szeretné kinyomtatni?"_s);
        if (!answer)
            return false;
    }
    if (!reopen())
        return false;
    const QString name = alapnev(area(u"ceg"_s).text(u"vnev"_s), state().pev, d);
    return run(name, [d](DocContext& c) { writeBody(d, c); });
}

bool rtfnyomLogic::pressChapter(const QString& nykod)
{
    if (!hasChapterWriter(nykod) || !reopen())
        return false;
    // The code after the words keeps a chapter's default name apart from that of the whole notes:
    // for 21 it ends in "kiegeszito melleklet 21".
    const QString name =
        alapnev(area(u"ceg"_s).text(u"vnev"_s), state().pev, Document::Notes) + u' ' + nykod;
    return run(name, [nykod](DocContext& c) { writeChapter(nykod, c); });
}

bool rtfnyomLogic::run(const QString& defaultName, const std::function<void(DocContext&)>& body)
{
    // The folder: chosen when there is none, made when it is missing.
    QString folder = exphely().trimmed();
    if (folder.isEmpty()) {
        uzen1(QString::fromUtf16(kChooseFolder));
        const QString chosen = askFolder(folder);
        if (!chosen.isEmpty())
            setExphely(chosen);
        // Read back rather than taken from the dialog, so the run uses the stored form. Still
        // blank means the choice was cancelled, and the run ends.
        folder = exphely().trimmed();
        if (folder.isEmpty())
            return false;
    }
    folder = QDir::fromNativeSeparators(folder);
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        uzen1(QString::fromUtf16(printing::kNoExportFolder));
        return false;
    }
    // The user may pick another folder here; that choice holds for this file only and isn't
    // stored.
    const QString answer = askFile(folder, defaultName).trimmed();
    if (answer.isEmpty())
        return false;
    const QString path = withRtfSuffix(answer);
    // Asked about the final path, since adding the suffix can turn the answer into the name of
    // another existing file.
    if (!printing::replaceAllowed(path))
        return false;

    ExportOptions options;
    options.nyelv = nyelv;
    options.evek = evek;
    options.sorok = sorok;
    tbl::WorkArea& bemutat = area(u"bemutat"_s);
    // raw() is the number multiplied by kScale, and the integer division drops any fraction: a
    // stored 2 gives 2, the value that makes closingBlock() print the audit remark.
    options.kellen = int(bemutat.number(u"beszell"_s).raw() / tbl::Decimal::kScale);
    options.kdat = bemutat.date(u"kdat"_s);
    options.vdat = bemutat.date(u"vdat"_s);
    options.nydat = state().nydat;
    options.pev = state().pev;
    options.hasznk = state().hasznk;
    options.hasznv = state().hasznv;
    options.title = u"Beszámolókészítő program"_s;
    WriteOutcome outcome = WriteOutcome::CannotCreate;
    try {
        // For writers that open a table of their own, as cash() does.
        const auto db = clientDb();
        outcome = writeRtfFile(path, [&](RtfWriter& w) {
            RtfTable t(w);
            DocContext c{w,
                         t,
                         options,
                         db,
                         area(u"ceg"_s),
                         bemutat,
                         area(u"obradat"_s),
                         &area(statements::kMerlegAlias),
                         &area(statements::kEredmAlias)};
            body(c);
        });
    } catch (const std::exception&) {
        // A table a writer needs could not be read: the file under its name stays as it was.
        outcome = WriteOutcome::CannotCreate;
    }
    if (outcome != WriteOutcome::Done) {
        uzen12(QString::fromUtf16(kFileWriteError), u'(' + QDir::toNativeSeparators(path) + u')');
        return false;
    }
    const QStringList lines = reportLines(path);
    uzen3sok(lines.value(0), lines.value(1), lines.value(2));
    // A file that can't be opened is only reported; the result stays true because it has been
    // written.
    if (autoOpen && !desktop::openFile(path))
        uzen2(u"Az RTF fájl elkészült, de nem nyitható meg: nincs hozzá program a gépen."_s,
              QDir::toNativeSeparators(path));
    return true;
}

bool exportChapter(const QString& nykod, QWidget* parent,
                   const std::function<void(rtfnyomLogic&)>& setup)
{
    if (!hasChapterWriter(nykod))
        return false;
    // The chapter screen keeps its own tables; the export opens what it lacks and closes
    // only what it opened.
    const bool hadBemutat = session().isOpen(u"bemutat"_s);
    const bool hadObradat = session().isOpen(u"obradat"_s);
    const bool hadCeg = session().isOpen(u"ceg"_s);
    const bool hadMerleg = session().isOpen(statements::kMerlegAlias);
    const bool hadEredm = session().isOpen(statements::kEredmAlias);
    // open() isn't called on this object, since it would close the chapter screen's own tables.
    // pressChapter() gets what it needs through reopen().
    rtfnyomLogic logic(parent);
    // Runs before the press, so replaced dialogs are already in use when the folder and file are
    // asked for.
    if (setup)
        setup(logic);
    const bool written = logic.pressChapter(nykod);
    if (!hadBemutat)
        closeIfOpen(u"bemutat"_s);
    if (!hadObradat)
        closeIfOpen(u"obradat"_s);
    if (!hadCeg)
        closeIfOpen(u"ceg"_s);
    if (!hadMerleg)
        closeIfOpen(statements::kMerlegAlias);
    if (!hadEredm)
        closeIfOpen(statements::kEredmAlias);
    return written;
}

} // namespace rtf
