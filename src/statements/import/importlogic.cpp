/*
 * Replaces a statement from one of three sources: the bookkeeping program's files, an OBR or XML
 * filing file, or a spreadsheet. Each public entry point checks what the user gave, has a core
 * function turn the source into an ImportPlan, refuses a bad result with a message, and only then
 * hands the plan to store(), the one place here that changes the statement. A refusal before
 * store() therefore returns false with the amounts as they were. Callbacks may be left unset:
 * without askFile the import ends as if no file was chosen, and without askMode as if the dialog
 * had answered 5.
 */
#include "statements/import/importlogic.h"

#include "clients/clientpaths.h"
#include "clients/codepagelogic.h"

#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/import/importbookcore.h"
#include "statements/import/importcore.h"
#include "statements/import/importobrcore.h"
#include "statements/import/importsheetcore.h"

#include "platform/sheet/sheet.h"

#include "platform/archive/sevenzip.h"

#include "statements/statementlogic.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace statements {

namespace {

// Closing line of the messages in fromBookkeeping(); the other two imports close theirs with
// kNotDone.
const QString kFailed = u"Az átvétel sikertelen!"_s;
const QString kNoAnswers =
    u"A könyvelőprogramban nem található: Mikrogazdálkodói mérleg kérdései."_s;
const QString kNotDone = u"Az importálás nem sikerült."_s;
const QString kNotStored = u"Az adatok nem tárolhatók, a kimutatás összegei nem változtak."_s;

/// An amount that does not fit its field refuses the whole import.
void tooLarge(const StatementDef& def, const RangeFault& fault, const QString& line2)
{
    // Only shows the message: the caller must return false itself before it reaches store(), or
    // the oversized amount would go on to the table.
    uzen2(u"Túl nagy szám (max 9 jegy) a(z) "_s + def.codeText(fault.code) + u". sorban: "_s +
              fault.value.toString(0),
          line2);
}

} // namespace

QString mismatchAdvice()
{
    // Without an address set, the user is sent to the seller as the year warning does.
    const QString email = clients::makerEmail();
    return email.isEmpty()
               ? u"Használja a program 24REZ verzióját, a programról érdeklődjön a program "
                 u"forgalmazójánál!"_s
               : u"Használja a program 24REZ verzióját, a programról érdeklődjön a "_s + email +
                     u" email-címen!"_s;
}

// The screen struct holds references to the statement logic and to obradat, so both must outlive
// this object.
ImportLogic::ImportLogic(ImportScreen screen) : m_screen(std::move(screen)) {}

bool ImportLogic::store(const ImportPlan& plan, const std::function<void()>& alsoInside)
{
    StatementLogic& logic = m_screen.logic;
    const ApplyOutcome applied = applyImport(logic.sheet(), logic.table(), plan, alsoInside);
    // Redraws on failure too, and before the message boxes, so the grid behind them already shows
    // what the table now holds.
    if (m_screen.redraw)
        m_screen.redraw();
    if (!applied.ok) {
        uzen2(kNotStored, applied.error);
        return false;
    }
    // The warnings come as a count, and the box appears once for each, so 2 gives two boxes. They
    // do not undo anything: the statement is stored and the result stays true.
    for (int i = 0; i < applied.pass.unpaidCapitalWarnings; ++i)
        uzen1(kUnpaidCapital);
    return true;
}

// The micro-entity answers are read before store() although they are used after it: an unreadable
// or empty answers file has to stop the import while the statement is still untouched. Moving that
// read behind store() would leave new amounts in place after a refusal.
bool ImportLogic::fromBookkeeping()
{
    StatementLogic& logic = m_screen.logic;
    const Kind kind = logic.def().kind;
    const BookLayout layout = bookLayout(m_screen.ktip);
    const QString folder = state().atkonyv.trimmed();
    if (folder.isEmpty()) {
        uzen2(u"Nics megadva az ügyfélnek a könyvelőprogrambeli kódja."_s,
              u"Adja meg az ügyfelek karbantaró képernyőjén azt."_s);
        return false;
    }
    // The register's ktip chooses the layout, which decides both the name of the statement file
    // and the character layout it is checked against. The answers file joins the check for
    // BalanceM alone, the one kind that reads it below.
    QStringList files{bookFileName(kind, layout)};
    if (kind == Kind::BalanceM)
        files << u"mikrom.dbf"_s;
    if (!clients::codePagesAccepted({folder}, files,
                                    layout == BookLayout::Dos ? xbase::Layout::Dos
                                                              : xbase::Layout::Windows))
        return false;
    const BookRead read =
        readBookStatement(kind, folder, layout, importRows(logic.def(), logic.table()));
    // Each outcome listed here except Ok ends the import. There is no default branch, so an
    // outcome added to the enum without a case would run on below as if the read had succeeded.
    switch (read.outcome) {
    case BookRead::Outcome::Ok:
        break;
    case BookRead::Outcome::NoFolder:
    case BookRead::Outcome::NotFound:
    case BookRead::Outcome::NoLines:
        uzen2(u"A könyvelőprogramban nincs meg a keresett adat."_s, kFailed);
        return false;
    case BookRead::Outcome::Unreadable:
        // A damaged file is named by its path; an unreadable one without that mark is reported as
        // being in use.
        uzen2(read.damaged ? damagedFileText(read.path)
                           : u"Az adatokat a könyvelőprogramban használják!"_s,
              kFailed);
        return false;
    case BookRead::Outcome::NoAmount:
        uzen3sok(u"Ha kapott a könyvelőprogramból új verziót, készítse el újra az ügyfél"_s,
                 u"mérlegét, eredménykimutatását és a Chash Flow-t!"_s,
                 u"Ha továbbra sem sikerül az adatot átvenni, szerezze be a könyvelőprogram "
                 u"újabb verzióját!"_s);
        return false;
    case BookRead::Outcome::MissingField:
        uzen2(u"A könyvelőprogram fájljában nincs meg a(z) "_s + read.field + u" mező."_s, kFailed);
        return false;
    case BookRead::Outcome::BadNumber:
        uzen2(u"A könyvelőprogram fájljában a(z) %1. rekord %2 mezője nem olvasható szám."_s.arg(
                  QString::number(read.record), read.field),
              kFailed);
        return false;
    case BookRead::Outcome::WrongType:
        uzen2(u"A könyvelőprogram fájljában a(z) "_s + read.field + u" mező típusa eltérő."_s,
              kFailed);
        return false;
    }
    // One amount out of range refuses the whole plan, and just that one is shown, so the user may
    // meet the next one on a second try.
    if (const auto fault = firstOutOfRange(read.plan)) {
        tooLarge(logic.def(), *fault, kFailed);
        return false;
    }

    // The micro balance sheet brings the micro-entity answers along.
    std::optional<AnswersRead> answers;
    if (kind == Kind::BalanceM) {
        answers = readMicroAnswers(folder, layout);
        if (answers->outcome == AnswersRead::Outcome::Unreadable) {
            uzen2(answers->damaged ? damagedFileText(answers->path)
                                   : u"Az adatokat a könyvelőprogramban használják!"_s,
                  kFailed);
            return false;
        }
        if (answers->outcome == AnswersRead::Outcome::Empty) {
            // No record answers nothing: taking it would wipe the answers given.
            uzen2(kNoAnswers, kFailed);
            return false;
        }
    }
    // Three situations go on from here: no answers at all (the other kinds), answers read well and
    // stored with the statement, and answers with a leftover outcome, where the statement is
    // stored alone and the user is told afterwards.
    const bool withAnswers = answers && answers->outcome == AnswersRead::Outcome::Ok;
    tbl::WorkArea& obradat = m_screen.obradat;
    // The answers are written inside the callback so that they share the statement's transaction;
    // written after it, a failure could leave new amounts beside old answers.
    const bool stored = store(read.plan, [&] {
        if (withAnswers) {
            obradat.goTop();
            storeMicroAnswers(obradat, answers->answers);
        }
    });
    if (!stored)
        return false;
    if (read.mismatch()) {
        // What matched is taken; the user learns which lines did not.
        QStringList unmatched;
        // Each list adds its own sentence, and an empty one adds nothing: with 03 and 07 missing
        // and no extra lines, the text ends in "sorok: 03, 07." and the second sentence is left
        // out.
        if (!read.missing.isEmpty())
            unmatched << u"A könyvelőprogram fájljából hiányzó sorok: "_s +
                             read.missing.join(u", "_s) + u'.';
        if (!read.extra.isEmpty())
            unmatched << u"A kimutatásban nem szereplő sorok a fájlban: "_s +
                             read.extra.join(u", "_s) + u'.';
        uzen3sok(isIncome(kind) ? u"Az adatátvétel nem teljes, nincs egyezőség a két program "
                                  u"eredménykimutatás sorai között."_s
                                : u"Az adatátvétel nem teljes, nincs egyezőség a két program "
                                  u"mérlegsorai között."_s,
                 mismatchAdvice(), unmatched.join(u' '));
    }
    // The statement has been replaced by now, so the result is true, but the period, the questions
    // page and the success box are passed over.
    if (answers && !withAnswers) {
        uzen2(kNoAnswers, kFailed);
        return true;
    }
    if (withAnswers) {
        const MicroAnswers& a = answers->answers;
        // The screen hears of the period and the answers only after the transaction, so it cannot
        // take over values that failed to be stored.
        if (m_screen.setPeriod)
            m_screen.setPeriod(a.bkezd, a.bveg);
        if (m_screen.answersTaken)
            m_screen.answersTaken();
        const QString line =
            u"Adattípus eltérés miatt a kérdésesre adott választ nem tudja átvenni a program:"_s;
        // Each of these answers carries its own read flag. One that could not be converted brings
        // a notice, but holds back neither the other answers nor the success box.
        if (!a.ecs.read)
            uzen12(line, u"A 13. § szerinti mikrogazdálkodó a terven felüli értékcsökkenési "
                         u"szabályokat alkalmazza"_s);
        if (!a.ertveszt.read)
            uzen12(line,
                   u"A 13. § szerinti mikrogazdálkodó az értékvesztési szabályokat alkalmazza"_s);
        if (!a.celtart.read)
            uzen12(
                line,
                u"A 13. § szerinti mikrogazdálkodó a céltartalékképzési szabályokat alkalmazza"_s);
    }
    if (showSuccess)
        showSuccess();
    return true;
}

// An archive is first unpacked to its XML, after which both file types take the same way:
// completeness, lines, notes, ranges, store(). Identifiers that match no row are only announced
// here, whereas fromSpreadsheet() lets the user stop at them.
bool ImportLogic::fromFilingFile()
{
    StatementLogic& logic = m_screen.logic;
    const Kind kind = logic.def().kind;
    const bool income = isIncome(kind);
    tbl::WorkArea& obradat = m_screen.obradat;
    obradat.goTop();
    if (obradat.text(u"a001"_s).trimmed().isEmpty()) {
        uzen1(u"Töltse ki az OBR fedőlapot a mérlegsorok azonosításához!"_s);
        return false;
    }
    const QString vfile = askFile ? askFile(u"OBR vagy XML fájl megkeresése"_s,
                                            {u"obr"_s, u"xml"_s}, u"OBR/XML file"_s)
                                  : QString();
    if (vfile.isEmpty()) {
        uzen1(u"Nem adta meg az importálandó fájlt!"_s);
        return false;
    }
    const QString path = vfile.trimmed();
    // The extension alone decides whether the file is unpacked. An archive renamed to .xml is read
    // as text and then stopped by obrComplete().
    const bool obr = path.endsWith(u".obr"_s, Qt::CaseInsensitive);
    if (!obr && !path.endsWith(u".xml"_s, Qt::CaseInsensitive)) {
        uzen1(income ? u"Az importálandó fájl kiterjesztése nem XML"_s
                     : u"Az importálandó fájl kiterjesztése nem XML vagy OBR"_s);
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        uzen12(u"A fájl nem létezik!"_s, vfile);
        return false;
    }
    // The test is made on the trimmed path, so blanks around the choice do no harm, while "C:/my
    // files/a.xml" is refused.
    if (path.contains(u' ')) {
        uzen12(u"Az elérési útban és a fájl nevében nem lehet szőköz!"_s, path);
        return false;
    }

    // The form-data file of an archive is taken out into a folder of this import only.
    QTemporaryDir extractFolder(state().pkonyv + u"/obrXXXXXX"_s);
    // The temporary folder is deleted with its contents when extractFolder goes out of scope. It
    // has to stay at function level: declared inside the block below, it would be gone before the
    // extracted file is opened.
    QString xml = path;
    if (obr) {
        // A missing 7-Zip or an invalid temporary folder is turned into an Unreadable result
        // without calling extractBalanceForm(), so the one test below covers these and a failed
        // extraction alike.
        const std::optional<QString> sevenZip = archive::findSevenZip(state().pakonyv);
        const Extracted got = sevenZip && extractFolder.isValid()
                                  ? extractBalanceForm(*sevenZip, path, extractFolder.path())
                                  : Extracted{Extracted::Outcome::Unreadable, {}, {}};
        if (got.outcome != Extracted::Outcome::Ok) {
            uzen12(u"Az OBR fájlban nincs benne az xml fájl!"_s, QString::fromUtf16(kBalanceForm));
            return false;
        }
        xml = got.path;
    }

    QFile file(xml);
    if (!file.open(QIODevice::ReadOnly)) {
        // The file can still vanish between the isFile() test and the open, so absence has its own
        // message beside a locked file and other failures.
        if (file.error() == QFileDevice::OpenError && !QFileInfo::exists(xml))
            uzen1(u"Az importálandó fájl nem található!"_s);
        else if (file.error() == QFileDevice::PermissionsError)
            uzen12(u"Az importálandó fájl megnyitása sikertelelen, a fájl foglalt!"_s, QString());
        else
            uzen1(u"Az importálandó fájl megnyitása sikertelelen"_s);
        return false;
    }
    const QByteArray content = file.readAll();
    file.close();
    // A file cut off half way would otherwise look like one with fewer rows, and the rows it lost
    // would be emptied in the statement.
    if (!obrComplete(content)) {
        uzen2(u"Az xml fájl nem teljes vagy sérült!"_s, kNotDone);
        return false;
    }
    const QStringList lines = obrLines(content);

    const ObrCodes codes = obrCodes(kind);
    const ObrRead read = readObrLines(kind, lines, importRows(logic.def(), logic.table()));
    if (read.outcome == ObrRead::Outcome::Refused) {
        uzen2(u"Csak éves beszámolónak megfelelő xml adatokból tud importálni, az összesítő sorok "
              u"számolt adatok!"_s,
              (income ? u"Az eredménykimutatás típusa az xml fájlban "_s
                      : u"A mérleg típusa az xml fájlban "_s) +
                  codes.accepted + u" legyen!"_s);
        uzen1(kNotDone);
        return false;
    }
    // The notes come before the nothing-found test, so when no identifier matched, the user sees
    // which ones were unknown before the refusal.
    for (const ObrNote& note : read.notes) {
        if (note.what == ObrNote::What::Id)
            uzen2(u"Az xml fájlban levő azonosító nem kapcsolható össze  a mérlegsorokkal"_s,
                  note.text);
        else
            uzen2(u"Az xml fájlban levő oszlopra utaló kifejezés nem azonosítható"_s, note.text);
    }
    const QString finished = u"Az importálás befejeződött!"_s;
    if (read.outcome == ObrRead::Outcome::NothingFound) {
        // A file with nothing for this statement leaves it as it was.
        uzen2(income ? u"Nem található megfelelő ereménykimutatás-sor a fájlban!"_s
                     : u"Nem található megfelelő mérlegsor a fájlban!"_s,
              codes.accepted);
        uzen1(kNotDone);
        return false;
    }
    if (const auto fault = firstOutOfRange(read.plan)) {
        tooLarge(logic.def(), *fault, kNotDone);
        return false;
    }
    if (!store(read.plan))
        return false;
    uzen1(finished);
    return true;
}

bool ImportLogic::fromSpreadsheet()
{
    StatementLogic& logic = m_screen.logic;
    const Kind kind = logic.def().kind;
    const bool income = isIncome(kind);
    // A kind without a spreadsheet name ends here silently, before any question is asked.
    const QString name = sheetFileName(kind);
    if (name.isEmpty())
        return false;
    // The version is the single character after the first underscore, in upper case: a name of the
    // form "x_e.xls" gives "E".
    const QString version = name.mid(name.indexOf(u'_') + 1, 1).toUpper();
    const int answer = askMode ? askMode(income ? u"E"_s : u"M"_s, version) : 5;
    // The dialog's number is cast straight to IdMode below, so the range test must come first and
    // the enum's values must keep in step with the answers 1 to 3.
    if (answer < 1 || answer > 3)
        return false;
    const IdMode mode = IdMode(answer);
    const QString chosen =
        askFile ? askFile(name + u" fájl megkeresése"_s, {u"xls"_s}, u"xls"_s) : QString();
    if (chosen.isEmpty())
        return false;
    const QString path = chosen.trimmed();
    // The separator is part of the comparison so that the whole file name has to match. If the
    // name were "x_e.xls", "D:/tmp/X_E.XLS" would pass and "D:/tmp/oldx_e.xls" would not. Both
    // kinds of slash are accepted.
    if (!path.endsWith(u'/' + name, Qt::CaseInsensitive) &&
        !path.endsWith(u'\\' + name, Qt::CaseInsensitive)) {
        uzen1(u"Az import fájl neve   "_s + name + u"   legyen!"_s);
        return false;
    }
    if (path.contains(u' ')) {
        uzen12(u"Az elérési útban nem lehet olyan mappa, ami szőközt tartalmaz!"_s,
               u"Rossz elérési út: "_s + path);
        return false;
    }
    sheet::Workbook book = sheet::Workbook::open(path);
    // The sheet is asked for only when the book opened, so a failed open and a book without a
    // first sheet end in the same message.
    const std::optional<sheet::Sheet> first = book.ok() ? book.sheet(0) : std::nullopt;
    if (!first) {
        uzen12(u"A "_s + path + u" fájl nem lehet megynyitni!"_s,
               u"Használatban van, vagy nem megfelelő formátumú."_s);
        return false;
    }
    const int needed = sheetColumns(kind);
    // The width is checked before any row is read; the message names the last column needed, D for
    // four columns and C otherwise.
    if (first->columnCount() < needed) {
        uzen1(u"A "_s + name + u" táblát "_s + (needed == 4 ? u"D"_s : u"C"_s) +
              u" szlopig fel kell tölteni!"_s);
        return false;
    }

    std::vector<SheetLine> lines;
    // Row 0 holds the titles and is skipped. The index counts from 0 but sheetRow counts as the
    // spreadsheet shows it, so r = 1 is stored as row 2.
    for (int r = 1; r < first->rowCount(); ++r) {
        SheetLine line;
        line.sheetRow = r + 1;
        for (int c = 0; c < 4; ++c) {
            const sheet::Cell cell = first->cell(r, c);
            if (cell.isText())
                line.cells[size_t(c)] = cell.text;
            else if (cell.isNumber() || cell.isDate())
                line.cells[size_t(c)] = cell.number;
        }
        lines.push_back(std::move(line));
    }
    const SheetRead read =
        readSheetLines(kind, mode, lines, importRows(logic.def(), logic.table()));
    // A sheet whose only fault is a row out of range is let through here, so that it gets its own
    // message further down.
    if (!read.anyRow && !read.outOfRangeRow) {
        // A title row alone (or rows naming nothing) would only empty the statement.
        uzen12(u"A "_s + name + u" táblában nincs a kimutatás egyetlen sora sem!"_s, kNotDone);
        return false;
    }
    static const QString columnNames[] = {u"B (Előző év)"_s, u"C (Módosítás)"_s, u"D (Tárgyév)"_s};
    const bool micro = sheetColumns(kind) == 3;
    for (const SheetNote& note : read.notes) {
        if (note.what == SheetNote::What::BadCell) {
            // Column 1 of a note is B, which becomes index 0; the number must stay within 1 to 3
            // for the array. The three-column sheet has no modification column, so column 2 is "C
            // (Tárgyév)" there and "C (Módosítás)" in the wider one.
            const int c = note.column - 1;
            const QString column =
                micro ? (c == 0 ? columnNames[0] : u"C (Tárgyév)"_s) : columnNames[c];
            uzen12(u"Az EXCEL tábla "_s + column +
                       u" oszlopából a program nem megfelelően importálja a számokat!"_s,
                   u"Módosítsa a táblázatot és állítsa át számokat tartalmazó oszlopok típusát "
                   u"\"szöveg\" típusúra!"_s);
            continue;
        }
        // Each row that matches nothing asks its own question, and the first no ends the import;
        // bad cells above are announced without a choice.
        if (!uzen3i(note.text,
                    income ? u"sort nem lehet a eredménykimutatás sorokhoz hozzárendelni!"_s
                           : u" sort nem lehet a mérlegsorokhoz hozzárendelni!"_s,
                    u"Folytatja?"_s)) {
            // Stopped half way: the statement stays as it was.
            if (m_screen.redraw)
                m_screen.redraw();
            return false;
        }
    }
    // Tested after the notes, so the user has already seen which columns were misread. Unlike
    // tooLarge(), this refusal does not name the row.
    if (read.outOfRangeRow) {
        uzen3sok(
            u"Túl nagy szám (max 9 jegy), vagy rossz a formátuma!"_s,
            u"Alakítsa át a számadatokat tartalmazó oszlopokat szöveggé!"_s,
            u"(B,C,D oszlop kijelölése: Formátum/Cellák/Szám oldalon a Kategória : Szöveg )"_s);
        return false;
    }
    if (!store(read.plan))
        return false;
    uzen1(u"Az importálás befejeződött!"_s);
    return true;
}

} // namespace statements
