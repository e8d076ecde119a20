/*
 * Leads the user from a chosen file to a replaced account table in two steps: an import fills a
 * private work table in a temporary folder, and a later save puts its rows into the caller's
 * table. Each import checks the path, reads the input to its end and writes the work table only
 * after a read without fault, so save works on the last import that succeeded. The table writes
 * run inside nyithiba, whose result decides whether the step counts as done. Call opened first,
 * since the other public methods use the work table without testing for it.
 */
#include "ledger/accounts/impinfotlogic.h"

#include "clients/codepagelogic.h"
#include "ledger/accounts/impinfotcore.h"
#include "platform/sheet/sheet.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace ledger {

namespace {

const QString kGivePath = u"Adja meg az importálandó fájlt!"_s;
const QString kNoFile = u"A fájl nem létezik!"_s;
const QString kOpenFailed = u"Az importálandó fájl megnyitása sikertelelen"_s;

/// A fault of the read: the field and column as the export's reader names them, then where.
void readFault(const ledger::TrialRead& read, bool sheet)
{
    // The same number is a line of a text file or a row of a worksheet, so the place is worded by
    // the kind of input.
    const QString where = sheet ? u"A táblázat %1. sora"_s : u"A fájl %1. sora"_s;
    switch (read.outcome) {
    case TrialRead::Outcome::ShortRow:
        uzen12(u"Hiba az importálásban! A fájl %1. sorában %2 adat van, 7 kell."_s.arg(
                   QString::number(read.line), QString::number(read.column)),
               u"A főkönyvi számlák nem változtak."_s);
        break;
    case TrialRead::Outcome::BadNumber:
    case TrialRead::Outcome::TooLarge:
        // The values of one text go in by a single arg call, and the value read is put into its
        // own piece before the pieces are joined, so a percent sign with a digit in the cell is
        // not filled in as a placeholder here.
        uzen12(u"Hiba az importálásban!      %1  (%2)"_s.arg(trialField(read.column),
                                                             QString::number(read.column)),
               where.arg(read.line) + (read.outcome == TrialRead::Outcome::BadNumber
                                           ? u": nem szám: \"%1\""_s.arg(read.text)
                                           : u": túl nagy szám: %1"_s.arg(read.text)));
        break;
    case TrialRead::Outcome::TooFewColumns:
        // The fault counts columns from 1 and columnLetters is given a position from 0: a sheet of
        // five columns reports 6 and 5 is passed.
        uzen1(u"Adatbeolvasási hiba a táblázat %1 oszlopában!"_s.arg(
            sheet::columnLetters(read.column - 1)));
        break;
    case TrialRead::Outcome::OpenQuote:
        uzen12(u"Hiba az importálásban! A fájl %1. sorában kezdődő idézőjeles adat nincs "
               u"lezárva."_s.arg(read.line),
               u"A főkönyvi számlák nem változtak."_s);
        break;
    case TrialRead::Outcome::TextAfterQuote:
        uzen12(u"Hiba az importálásban! A fájl %1. sorában az idézőjeles adat után további "
               u"szöveg áll."_s.arg(read.line),
               u"A főkönyvi számlák nem változtak."_s);
        break;
    case TrialRead::Outcome::NoSeparator:
        uzen1(u"Az import fájl nem CSV fájl (nem tartalmaz elválaszó jelet)!"_s);
        break;
    case TrialRead::Outcome::Done:
        break;
    }
}

} // namespace

impinfotLogic::impinfotLogic(tbl::WorkArea& foksz) : m_foksz(foksz)
{
    // m_tabla is set by the last step, so it stays null when an earlier one throws, and opened
    // relies on that. The error thrown for a missing folder takes the same way as one from the
    // database.
    nyithiba([&] {
        if (!m_dir.isValid())
            throw tbl::Error(tbl::Error::Kind::Io, m_dir.path());
        const QString path = m_dir.filePath(u"tabla.dbf"_s);
        std::shared_ptr<tbl::Database> db = tbl::Database::create(path);
        db->createTable(trialTableDef());
        m_session = std::make_unique<tbl::DataSession>();
        m_tabla = &m_session->use(db, u"tabla"_s);
    });
}

impinfotLogic::~impinfotLogic()
{
    // The work table goes with its folder.
    m_tabla = nullptr;
    // The session has to let go of the table before m_dir removes the folder; members are
    // destroyed only after this body has run.
    m_session.reset();
}

impinfotLogic::Outcome impinfotLogic::refuse(Focus focus)
{
    return Outcome{false, focus};
}

impinfotLogic::Outcome impinfotLogic::importCsv(const QString& given)
{
    const QString path = given.trimmed();
    // An empty path points the user to the browse button and a wrong extension to the path field;
    // the later refusals ask for no move of the focus.
    if (path.isEmpty()) {
        uzen1(kGivePath);
        return refuse(Focus::Browse);
    }
    // The extension is compared in lower case, so EXPORT.CSV passes.
    if (!path.right(4).toLower().endsWith(u".csv"_s)) {
        uzen1(u"Az importálandó fájl kiterjesztése nem CSV"_s);
        return refuse(Focus::Path);
    }
    if (!QFileInfo(path).isFile()) {
        uzen12(kNoFile, path);
        return refuse(Focus::None);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // errno is kept at once, because the calls that follow may overwrite it.
        const int error = errno;
        // A file that vanished after the check above is told apart from one that is there but does
        // not open.
        if (!file.exists())
            uzen1(u"Az importálandó fájl nem található!"_s);
        else if (error == EMFILE || error == ENFILE)
            uzen12(kOpenFailed, u"Túl sok file van nyitva!"_s);
        else if (file.error() == QFileDevice::PermissionsError)
            uzen12(kOpenFailed, u"A fájl foglalt!"_s);
        else
            uzen1(kOpenFailed);
        return refuse(Focus::None);
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // An export without a mark of its code page, made in a DOS program: asked, as a file of
    // the bookkeeping program whose header names another code page is.
    text::CodePage page = text::CodePage::Cp1250;
    // Declining ends the import before any row is read, with the work table untouched. During the
    // question page still holds 1250, the page used otherwise, and it changes to 852 only after
    // the user has accepted.
    if (trialCsvReadsAs852(bytes)) {
        if (!clients::textCodePageAccepted(QFileInfo(path).fileName(), text::CodePage::Cp852,
                                           page))
            return refuse(Focus::None);
        page = text::CodePage::Cp852;
    }
    const TrialRead read = readTrialCsv(bytes, page);
    if (read.outcome != TrialRead::Outcome::Done) {
        readFault(read, false);
        return refuse(Focus::None);
    }
    // Done may come with no rows, as from a file with nothing but a heading. The work table is
    // then emptied, and save stops at its count.
    if (!nyithiba([&] { fillTrialTable(*m_tabla, read.rows); }))
        return refuse(Focus::None);
    uzen1(u"Az importálás befejeződött!"_s);
    return Outcome{true, Focus::None};
}

impinfotLogic::Outcome impinfotLogic::importXls(const QString& given)
{
    const QString path = given.trimmed();
    if (path.isEmpty()) {
        uzen1(kGivePath);
        return refuse(Focus::Browse);
    }
    if (!path.toLower().endsWith(u".xls"_s)) {
        uzen1(u"Az importálandó fájl kiterjesztése nem XLS"_s);
        return refuse(Focus::Path);
    }
    // The path has been trimmed, so this concerns blanks inside it. The text import has no such
    // limit.
    if (path.contains(u' ')) {
        uzen1(u"Az importálandó fájl neve és elérési útja ne tartalmazzon szőközt!"_s);
        return refuse(Focus::Path);
    }
    if (!QFileInfo(path).isFile()) {
        uzen12(kNoFile, path);
        return refuse(Focus::None);
    }
    sheet::Workbook book = sheet::Workbook::open(path);
    std::optional<sheet::Sheet> first = book.sheet(0);
    // Whether there is a first sheet is the only test made of the workbook, so one message covers
    // a missing, busy or unsuitable file.
    if (!first) {
        uzen12(u"Az Excel xls fájl nem lehet megynyitni! Nincs ilyen fájl, vagy használatban "
               u"van, "_s,
               u"vagy nem megfelelő Excel formátumú!"_s);
        return refuse(Focus::None);
    }
    const TrialRead read = readTrialSheet(*first);
    if (read.outcome != TrialRead::Outcome::Done) {
        readFault(read, true);
        return refuse(Focus::None);
    }
    if (!nyithiba([&] { fillTrialTable(*m_tabla, read.rows); }))
        return refuse(Focus::None);
    uzen1(u"Az importálás befejeződött"_s);
    return Outcome{true, Focus::None};
}

bool impinfotLogic::save()
{
    // An empty work table has to stop here, because replaceAccounts would otherwise be given an
    // empty list to put in place of the caller's accounts.
    if (m_tabla->count() == 0) {
        uzen1(u"Nincs importálandó megrendelő!"_s);
        return false;
    }
    // The list is complete before the caller's table is touched.
    const std::vector<ImportedAccount> accounts = trialAccounts(*m_tabla);
    return nyithiba([&] { replaceAccounts(m_foksz, accounts); });
}

} // namespace ledger
