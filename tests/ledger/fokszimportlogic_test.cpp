/*
 * Checks the two ways the account table foksz is replaced as a whole: from a bookkeeping program's
 * fokszam.dbf and nt.dbf, and from an Excel sheet named fokimp.xls. The fixture builds a program
 * folder with a client year and one old account row; a test then writes its source files, queues
 * answers in a DialogResponder, runs the import and reads the table back as text. Answers have to
 * be queued before the run, because the dialogs open inside it. A run is judged by its return
 * value, the dialogs it showed and the rows left in the table. Shell state and engine settings
 * outlive a single test, so the fixture sets and resets them around each one.
 */
#include "bookkeeping_fixture.h"
#include "database/createab.h"
#include "ledger/accounts/fokszimportlogic.h"
#include "platform/forms/dialogresponder.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/routines.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "tempfolder.h"
#include "xlswriter.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using fokszimportLogic::SheetImport;
using fokszimportLogic::SheetLayout;
using Layout = DbfWriter::Layout;

namespace {

// A row as table() returns it: number, name, two codes, opening T and K, balance T and K, joined
// by bars. SetUp stores only the number, the name, konyvel 1 and nytart 5, so the other fields
// read as 0. Every refused import is compared with exactly this.
const std::vector<std::string> kOldTable = {"111|Régi számla|1|0|5|0|0|0"};

/// A program folder with client 001 and its 2024 year open, a bookkeeping
/// data folder, and a former account table of one row.
class FokszImportLogic : public ::testing::Test
{
protected:
    // The order counts: startup runs on the folder before setRegister() opens the register there,
    // and the state must name the client and its folder before createab() and the append use them.
    void SetUp() override
    {
        resetState();
        // A blocked lock gives up after a tenth of a second here, so a test fails quickly instead
        // of hanging. The setting belongs to the engine and not to the fixture, which is why
        // TearDown puts 5000 ms back.
        tbl::engineSettings().lockRetry = std::chrono::milliseconds(100);
        ASSERT_EQ(startup::run(m_dir.path()).outcome, startup::Outcome::Selection);
        setRegister(1, u"1"_s);
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = 2024;
        st.pkonyv = m_dir.mkdir(u"00124"_s);
        // The tests append file names straight to this path, so it has to end in a separator.
        st.atkonyv = m_dir.mkdir(u"konyv"_s);
        createab(ClientYear{st.pkonyv, st.pvkod, st.pev, st.pcver, st.pakonyv},
                 ClientVersions{u"2"_s, u"O"_s, u"A"_s});
        // A session of its own for seeding the old row. The shared session() therefore has no
        // foksz open when a test begins, and a test that wants the screen's situation calls
        // openFoksz() itself.
        tbl::DataSession s;
        s.use(tbl::Database::open(containerPath(st.pkonyv)), u"foksz"_s)
            .append({{u"fokszam"_s, u"111"_s},
                     {u"foknev"_s, u"Régi számla"_s},
                     {u"konyvel"_s, u"1"_s},
                     {u"nytart"_s, 5}});
    }
    void TearDown() override
    {
        // The databases are closed while the state still names their folder, and before m_dir is
        // destroyed along with the fixture.
        session().closeDatabases();
        resetState();
        tbl::engineSettings().lockRetry = std::chrono::milliseconds(5000);
    }

    // Sets what the take-over reads about the bookkeeping program: ktip picks the file layout (1
    // is read as DOS, 2 as Windows) and nyn is the code of the opening journal. SetUp chooses 1
    // and "1"; a test may call it again to change both.
    void setRegister(int ktip, const QString& nyn)
    {
        tbl::DataSession s;
        auto& ceg = s.use(tbl::Database::open(progtables::databasePath(m_dir.path())), u"ceg"_s, {},
                          tbl::OpenMode::Shared);
        ceg.goTop();
        // A row is added only when the register has none, so a second call changes the same client
        // and does not create another.
        if (ceg.eof())
            ceg.append({{u"vkod"_s, u"001"_s}, {u"vnev"_s, u"Teszt Kft."_s}});
        ceg.replace({{u"ktip"_s, ktip}, {u"nyn"_s, nyn}});
    }
    /// The screen's table, as the screen holds it.
    void openFoksz()
    {
        // Opened in the shared session, where the import finds it already in use. Tests that skip
        // this call make the import open the table for itself.
        session().use(session().openDatabase(containerPath(state().pkonyv)), u"foksz"_s);
    }
    std::vector<std::string> table()
    {
        // Goes through the shared session as well, so it reads the client's table whether or not
        // the screen has it open.
        return accountRows(session().openDatabase(containerPath(state().pkonyv)));
    }
    /// Runs the spreadsheet import on `path` and returns its dialogs' first lines.
    std::vector<std::string> importSheet(const QString& path, SheetLayout layout, bool* replaced,
                                         int dialogs)
    {
        // A new responder for each call, so dialogs and answers of an earlier import cannot be
        // counted again.
        DialogResponder r;
        // `dialogs` is the number of messages expected after the layout and file steps, which are
        // replaced below and use up no answer. A message beyond that number is meant to show up in
        // unexpected().
        for (int i = 0; i < dialogs; ++i)
            r.answer(Qt::Key_Return);
        SheetImport imp(nullptr, layout);
        // Stands in for the layout dialog and goes on with the layout given to the constructor.
        imp.askLayout = [](SheetLayout) { return true; };
        imp.askFile = [&] { return path; };
        *replaced = imp.run();
        EXPECT_EQ(r.unexpected(), 0);
        std::vector<std::string> lines;
        // Every line of a dialog is kept, joined by " / ", so one string in the result stands for
        // one whole message.
        for (const ShownDialog& d : r.shown())
            lines.push_back(d.lines.join(u" / "_s).toStdString());
        return lines;
    }

    TempFolder m_dir;
};

} // namespace

// Amounts arrive in forints and are stored in thousands, rounded. For 381 the opening 1400 and the
// journal's 100 on the T side make 1500, stored as 2; 382 keeps 1400, stored as 1. The summary
// account 38 has no amount of its own and gets 1400 + 1500 = 2900, stored as 3.
TEST_F(FokszImportLogic, BookkeepingTakeOverReplacesTheScreensTable)
{
    writeBookkeeping(state().atkonyv, Layout::Dos,
                     {{u"38"_s, u"Pénztár"_s, u"2"_s, u"1"_s},
                      {u"381"_s, u"Házipénztár"_s, u"1"_s, u"2"_s, u"1400"_s},
                      {u"382"_s, u"Valutapénztár"_s, u"1"_s, u"2"_s, u"1400"_s}},
                     {{u"1"_s, u"381"_s, u"T"_s, u"100"_s}});
    // With the table already open, as on the screen, the take-over must replace the rows and still
    // leave it open; the last check is for that.
    openFoksz();
    DialogResponder r;
    EXPECT_TRUE(fokszimportLogic::fromBookkeeping(nullptr));
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(table(),
              (std::vector<std::string>{"38|Pénztár|2|1|3|0|0|0", "381|Házipénztár|1|2|2|0|0|0",
                                        "382|Valutapénztár|1|2|1|0|0|0"}));
    EXPECT_TRUE(session().isOpen(u"foksz"_s)); // still the screen's
}

// With ktip 2 the opening figures come from the journal alone: the 90000 in the account file is
// not used. Of the two bookings only the one in journal "5" counts, so K 3000 becomes 3, while T
// 70000 in journal "1" is passed over.
TEST_F(FokszImportLogic, BookkeepingLayoutAndOpeningJournalComeFromTheRegister)
{
    setRegister(2, u"5"_s);
    writeBookkeeping(
        state().atkonyv, Layout::Windows,
        {{u"381"_s, u"Házipénztár"_s, u"1"_s, u"9"_s, u"90000"_s}},
        {{u"1"_s, u"381"_s, u"T"_s, u"70000"_s}, {u"5"_s, u"381"_s, u"K"_s, u"3000"_s}});
    DialogResponder r;
    EXPECT_TRUE(fokszimportLogic::fromBookkeeping(nullptr)); // foksz opened for the while
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(table(), (std::vector<std::string>{"381|Házipénztár|1|2|0|3|0|0"}));
    // The import opened the table itself, so it also has to close it.
    EXPECT_FALSE(session().isOpen(u"foksz"_s));
}

/// A DOS-layout client whose account file carries no code-page mark but reads as 1250: the
/// file is named and the user asked; "Nem" leaves the table, "Igen" reads the names in 1250.
TEST_F(FokszImportLogic, AnUnmarkedAccountFileOfTheOtherCodePageAsks)
{
    // The files are written in the Windows layout while the register still says DOS from SetUp.
    // That mismatch is what the question is about.
    writeBookkeeping(state().atkonyv, Layout::Windows,
                     {{u"381"_s, u"Házipénztár"_s, u"1"_s, u"2"_s, u"1400"_s},
                      {u"466"_s, u"Előzetesen felszámított ÁFA"_s, u"1"_s}},
                     {});
    // Neither file marks its code page; the journal holds no letters.
    for (const QString& name : {u"fokszam.dbf"_s, u"nt.dbf"_s}) {
        QFile f(state().atkonyv + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Byte 29 of a DBF header holds the language driver, the file's code-page mark. Zero there
        // means that no code page is stated, so only the text can give it away.
        ASSERT_TRUE(f.seek(29));
        ASSERT_EQ(f.write("\0", 1), 1);
    }
    openFoksz();
    DialogResponder r;
    r.click(u"Nem"_s);
    EXPECT_FALSE(fokszimportLogic::fromBookkeeping(nullptr));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines,
              (QStringList{u"A(z) fokszam.dbf állomány fejléce nem jelöl kódlapot, de a szövege "
                           u"1250-es (Windows) kódlapúnak látszik, a választott formátum DOS "
                           u"(852-es kódlap)."_s,
                           u"Átveszi az adatokat az állomány saját kódlapjával?"_s}));
    EXPECT_EQ(table(), kOldTable);

    // The same files are used for the second run, which is possible because "Nem" changed nothing.
    // Clearing the shown list lets the count start again from one.
    r.clearShown();
    r.click(u"Igen"_s);
    EXPECT_TRUE(fokszimportLogic::fromBookkeeping(nullptr));
    EXPECT_EQ(r.shown().size(), 1u);
    // The accented names come through whole, which shows they were read as 1250. The amounts still
    // follow the DOS rules: 1400 in the account file is stored as 1.
    EXPECT_EQ(table(), (std::vector<std::string>{"381|Házipénztár|1|2|1|0|0|0",
                                                 "466|Előzetesen felszámított ÁFA|1|2|0|0|0|0"}));
    EXPECT_EQ(r.unexpected(), 0);
}

// Each case spoils one thing in an otherwise good pair of files and expects one message, a false
// result and the old row.
TEST_F(FokszImportLogic, RefusedBookkeepingTakeOversLeaveTheTableAsItWas)
{
    // A copy, because the first case clears state().atkonyv; the loop restores the path from it,
    // and the lambdas build their file names with it.
    const QString book = state().atkonyv;
    struct Case
    {
        const char* what;
        std::function<void()> prepare;
        std::string message;
    };
    const Case cases[] = {
        {"no bookkeeping code", [] { state().atkonyv.clear(); },
         "Nics megadva az ügyfélnek a könyvelőprogrambeli kódja. / Adja meg az ügyfelek "
         "karbantaró képernyőjén azt."},
        {"no account file", [&] { QFile::remove(book + u"fokszam.dbf"_s); },
         "A könyvelőprogramban nincs meg a keresett adat. / Az átvétel sikertelen!"},
        {"no journal", [&] { QFile::remove(book + u"nt.dbf"_s); },
         "A könyvelőprogramban nincs meg a keresett adat. / Az átvétel sikertelen!"},
        {"unreadable journal",
         [&] {
             // Plain text under the journal's name: the file exists, so this must be told apart
             // from the missing journal above.
             QFile f(book + u"nt.dbf"_s);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("naplo;fokszam\n");
         },
         "A(z) nt.dbf állomány sérült, nem olvasható. / Az átvétel sikertelen!"},
        {"empty account file",
         [&] {
             // Opening with Truncate leaves a file of zero bytes. That counts as damaged, unlike a
             // proper DBF without records, where the user is asked whether to empty the table.
             QFile f(book + u"fokszam.dbf"_s);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         },
         "A(z) fokszam.dbf állomány sérült, nem olvasható. / Az átvétel sikertelen!"},
        {"amount beyond the table",
         [&] {
             // The limit is tested on the stored value: -99,999,999,999,500 forints are
             // -99,999,999,999.5 thousand, and rounding the half away from zero gives twelve
             // digits plus a sign. The message names the record, the account and the column.
             writeBookkeeping(book, Layout::Dos,
                              {{u"381"_s, u"Pénztár"_s, u"1"_s},
                               {u"382"_s, u"Nagy"_s, u"1"_s, u"2"_s, u"-99999999999500"_s}},
                              {});
         },
         "Túl nagy szám (max 12 jegy): fokszam.dbf 2. sor, 382 főkönyvi szám, Nyitó T. / Az "
         "átvétel sikertelen! A főkönyvi számlák táblázata nem változott."},
    };
    openFoksz();
    for (const Case& c : cases) {
        state().atkonyv = book;
        // Both files are written anew before each case, so damage done by the previous one does
        // not carry over.
        writeBookkeeping(book, Layout::Dos, {{u"381"_s, u"Pénztár"_s, u"1"_s}}, {});
        c.prepare();
        DialogResponder r;
        r.answer(Qt::Key_Return);
        EXPECT_FALSE(fokszimportLogic::fromBookkeeping(nullptr)) << c.what;
        ASSERT_EQ(r.shown().size(), 1u) << c.what;
        EXPECT_EQ(r.shown()[0].lines.join(u" / "_s).toStdString(), c.message) << c.what;
        EXPECT_EQ(table(), kOldTable) << c.what;
    }
}

// The sheet's amounts are stored as they stand, without division by 1000. An "I" in the last
// column becomes code 1. Three messages are expected in order: the column that could not be read,
// the end of the import, and the hint about thousands.
TEST_F(FokszImportLogic, SpreadsheetImportReplacesTheTableAndSaysSo)
{
    XlsWriter w;
    w.row(0, {u"Szám"_s, u"Név"_s, u"NyT"_s, u"NyK"_s, u"ET"_s, u"EK"_s, u"I/N"_s});
    w.row(1, {u"381"_s, u"Pénztár"_s, 1, 2, 150000000, 0, u"I"_s});
    // An amount typed as text with grouping dots is not read as a number. The import goes on,
    // names the column and stores 0 for this account.
    w.row(2, {u"382"_s, u"Bank"_s, u"1.234.567"_s, 0, 0, 0, u"I"_s});
    // Written in capitals on purpose: the required name fokimp.xls is compared without regard to
    // case.
    const QString path = m_dir.file(u"FOKIMP.XLS"_s);
    ASSERT_TRUE(w.write(path));
    openFoksz();
    bool replaced = false;
    EXPECT_EQ(importSheet(path, SheetLayout::F, &replaced, 3),
              (std::vector<std::string>{
                  "Az EXCEL tábla C (Nyitó T) oszlopából a program nem megfelelően importálja a "
                  "számokat! / Módosítsa a táblázatot és állítsa át számokat tartalmazó oszlopok "
                  "típusát \"szöveg\" típusúra!",
                  "Az importálás befejeződött!",
                  "Ha az adatok nem ezer Ft-ban vannak megadva, / az \"Összegek osztása "
                  "1000-rel\" nyomógombbal tudja az összegeket e Ft-ra megadni.",
              }));
    EXPECT_TRUE(replaced);
    EXPECT_EQ(table(), (std::vector<std::string>{"381|Pénztár|1|0|1|2|150000000|0",
                                                 "382|Bank|1|0|0|0|0|0"}));
}

// Refusals are met in the order of the import's own steps: choosing the file, its name, its path,
// opening it, the number of columns, and last the amounts. None of them may touch the table.
TEST_F(FokszImportLogic, RefusedSpreadsheetsLeaveTheTableAsItWas)
{
    const QString folder = m_dir.mkdir(u"excel"_s);
    int made = 0;
    // Each case its own fokimp.xls, in a folder of its own.
    auto good = [&] { return m_dir.mkdir(u"excel%1"_s.arg(++made)) + u"fokimp.xls"_s; };
    // Writes a small workbook whose second row is `row`, and hands the path back so that a case
    // can be written in one expression. The number of values in `row` decides how far the columns
    // are filled.
    auto sheetWith = [&](const QString& path, const QVariantList& row) {
        XlsWriter w(XlsWriter::Format::Biff5);
        w.row(0, {u"A"_s, u"B"_s});
        w.row(1, row);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a lambda that returns a
        // value.
        EXPECT_TRUE(w.write(path));
        return path;
    };
    QDir().mkpath(m_dir.file(u"két szó"_s));
    QFile text(m_dir.file(u"szoveg/fokimp.xls"_s));
    QDir().mkpath(m_dir.file(u"szoveg"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Fokszam;Nev\n");
    // Closing writes out the buffered text before the import tries to read the file.
    text.close();

    struct Case
    {
        const char* what;
        QString path;
        SheetLayout layout;
        std::vector<std::string> messages;
    };
    const QString blank = sheetWith(m_dir.file(u"két szó/fokimp.xls"_s), {u"1"_s});
    // Column counts follow from the rows: six values end at F, one short of the G that layout F
    // needs, and seven end at G where FR needs J. Row numbers in the messages count the title row,
    // so the first data row is row 2. Both 1e12 and the text "1000000000000" have thirteen digits,
    // one more than allowed.
    const Case cases[] = {
        {"no file chosen", QString(), SheetLayout::F, {}},
        {"another name",
         sheetWith(folder + u"fokszam.xls"_s, {u"1"_s}),
         SheetLayout::F,
         {"Az import fájl neve   fokimp.xls   legyen!"}},
        {"a blank in the path",
         blank,
         SheetLayout::F,
         {("Az elérési útban nem lehet olyan mappa, ami szőközt tartalmaz! / Rossz elérési út: " +
           blank)
              .toStdString()}},
        {"not a workbook",
         text.fileName(),
         SheetLayout::F,
         {("A " + text.fileName() +
           " fájl nem lehet megynyitni! / Használatban van, vagy nem megfelelő formátumú.")
              .toStdString()}},
        {"F without G",
         sheetWith(good(), {u"1"_s, u"a"_s, 1, 1, 1, 1}),
         SheetLayout::F,
         {"A fokimp.xls táblát G szlopig fel kell tölteni!"}},
        {"FR without J",
         sheetWith(good(), {u"1"_s, u"a"_s, 1, 1, 1, 1, u"I"_s}),
         SheetLayout::FR,
         {"A fokimp.xls táblát J szlopig fel kell tölteni!"}},
        {"F amount too large",
         sheetWith(good(), {u"1"_s, u"a"_s, 1, 1, 1, 1e12, u"I"_s}),
         SheetLayout::F,
         {"Túl nagy szám (max 12 jegy), vagy rossz a formátuma! / Alakítsa át a számadatokat "
          "tartalmazó oszlopokat szöveggé! / (C,D,E,F oszlop kijelölése: Formátum/Cellák/Szám "
          "oldalon a Kategória : Szöveg )",
          "A hibás szám: 2. sor, F (Egyenleg K) oszlop. / A főkönyvi számlák táblázata nem "
          "változott."}},
        {"FR amount too large",
         sheetWith(good(), {u"1"_s, u"a"_s, 1, 1, 1, 1, 1, 1, u"1000000000000"_s, 1}),
         SheetLayout::FR,
         {"Túl nagy szám (max 12 jegy), vagy rossz a formátuma! / Alakítsa át a számadatokat "
          "tartalmazó oszlopokat szöveggé! / ",
          "A hibás szám: 2. sor, I (Egyenleg T) oszlop. / A főkönyvi számlák táblázata nem "
          "változott."}},
    };
    openFoksz();
    for (const Case& c : cases) {
        // Starts as true, so the check for false below proves that run() reported the refusal.
        bool replaced = true;
        EXPECT_EQ(importSheet(c.path, c.layout, &replaced, int(c.messages.size())), c.messages)
            << c.what;
        EXPECT_FALSE(replaced) << c.what;
        EXPECT_EQ(table(), kOldTable) << c.what;
    }

    // "Kilépés importálás nélkül" in the layout dialog: no file is asked for.
    DialogResponder r;
    r.click(u"Kilépés importálás nélkül"_s);
    // askLayout is left alone here, so the real layout dialog opens and is answered by the click
    // queued above.
    SheetImport imp(nullptr, SheetLayout::FR);
    imp.askFile = [] {
        ADD_FAILURE() << "the file was asked for";
        return QString();
    };
    EXPECT_FALSE(imp.run());
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].caption, u"Importálás"_s);
    EXPECT_EQ(table(), kOldTable);
}

// Only the file step is replaced; the layout dialog is the real one. Two answers are queued, one
// for that dialog and one for the closing message.
TEST_F(FokszImportLogic, TheLayoutDialogComesFirstThenTheFile)
{
    XlsWriter w;
    w.row(0, {u"A"_s, u"B"_s});
    w.row(1, {u"381"_s, u"Pénztár"_s, 1, 2, 3, 4, u"I"_s});
    const QString path = m_dir.file(u"fokimp.xls"_s);
    ASSERT_TRUE(w.write(path));
    openFoksz();
    DialogResponder r;
    r.click(u"Importálás"_s);
    r.answer(Qt::Key_Return);
    SheetImport imp(nullptr, SheetLayout::F);
    imp.askFile = [&] {
        EXPECT_EQ(r.shown().size(), 1u); // the layout dialog was answered
        return path;
    };
    EXPECT_TRUE(imp.run());
    // The small amounts 1 to 4 bring no hint about thousands, unlike the 150000000 in the earlier
    // import, so the closing message is the last dialog.
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Az importálás befejeződött!"_s);
    EXPECT_EQ(table(), (std::vector<std::string>{"381|Pénztár|1|0|1|2|3|4"}));
}

namespace {

// The whole question with its lines joined by " / ", as the tests join the lines of a shown
// dialog. The sheet's version below differs only in its first line.
const std::string kEmptyBookQuestion =
    "A könyvelőprogram fokszam.dbf állományában nincs egyetlen főkönyvi számla sem. / Az "
    "importálás után a főkönyvi számlák táblázata üres lesz. / Biztosan ki akarja törölni a "
    "táblázat összes sorát?";
const std::string kEmptySheetQuestion =
    "A fokimp.xls táblában nincs egyetlen főkönyvi számla sem. / Az importálás után a főkönyvi "
    "számlák táblázata üres lesz. / Biztosan ki akarja törölni a táblázat összes sorát?";

/// Cuts the file at `path` to its first `size` bytes.
void truncateFile(const QString& path, qint64 size)
{
    // A failed assertion here returns from this helper alone; the calling test is marked as failed
    // but runs on.
    QFile f(path);
    ASSERT_TRUE(f.resize(size));
}

} // namespace

// A readable file with no live account is not an error but needs consent, since the take-over
// would wipe the table. "Nem" and Esc must both keep the old row.
TEST_F(FokszImportLogic, AnAccountFileWithoutAccountsEmptiesTheTableOnlyWhenTheUserSaysYes)
{
    struct Case
    {
        const char* what;
        std::vector<BookAccountRow> accounts;
    };
    // The last value of the second case marks the record as deleted, and such a record does not
    // count as an account. The journal still holds a booking for 381, which must not bring the
    // account back.
    const Case cases[] = {
        {"no record", {}},
        {"only deleted records",
         {{u"381"_s, u"Törölt"_s, u"1"_s, u"2"_s, u"5000"_s, u"0"_s, u"0"_s, u"0"_s, true}}},
    };
    openFoksz();
    for (const Case& c : cases) {
        writeBookkeeping(state().atkonyv, Layout::Dos, c.accounts,
                         {{u"1"_s, u"381"_s, u"T"_s, u"100"_s}});
        {
            DialogResponder r;
            r.click(u"Nem"_s);
            EXPECT_FALSE(fokszimportLogic::fromBookkeeping(nullptr)) << c.what;
            ASSERT_EQ(r.shown().size(), 1u) << c.what;
            EXPECT_EQ(r.shown()[0].lines.join(u" / "_s).toStdString(), kEmptyBookQuestion);
            EXPECT_EQ(r.unexpected(), 0) << c.what;
            EXPECT_EQ(table(), kOldTable) << c.what;
        }
        {
            // Esc answers no as well.
            DialogResponder r;
            r.answer(Qt::Key_Escape);
            EXPECT_FALSE(fokszimportLogic::fromBookkeeping(nullptr)) << c.what;
            EXPECT_EQ(r.shown().size(), 1u) << c.what;
            EXPECT_EQ(table(), kOldTable) << c.what;
        }
    }
    // Consent is tried once, after the loop, because it empties the table that the refusals are
    // compared with. It works on the files of the last case, and no closing message follows.
    DialogResponder r;
    r.click(u"Igen"_s);
    EXPECT_TRUE(fokszimportLogic::fromBookkeeping(nullptr));
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_EQ(table(), std::vector<std::string>{});
}

TEST_F(FokszImportLogic, AnAccountFileCutShortIsRefusedAndChangesNothing)
{
    const QString path = state().atkonyv + u"fokszam.dbf"_s;
    // A negative value is counted back from the end of the file: -40 drops the last 40 bytes. A
    // DBF header has 32 bytes before its 32-byte field descriptors, so keeping 50 bytes ends
    // inside the first descriptor.
    openFoksz();
    // Cut inside the last record, and inside the header.
    for (const qint64 keep : {qint64(-40), qint64(50)}) {
        writeBookkeeping(state().atkonyv, Layout::Dos,
                         {{u"381"_s, u"Pénztár"_s, u"1"_s}, {u"382"_s, u"Bank"_s, u"1"_s}}, {});
        truncateFile(path, keep < 0 ? QFileInfo(path).size() + keep : keep);
        DialogResponder r;
        r.answer(Qt::Key_Return);
        EXPECT_FALSE(fokszimportLogic::fromBookkeeping(nullptr)) << keep;
        ASSERT_EQ(r.shown().size(), 1u) << keep;
        EXPECT_EQ(r.shown()[0].lines.join(u" / "_s).toStdString(),
                  "A(z) fokszam.dbf állomány sérült, nem olvasható. / Az átvétel sikertelen!");
        EXPECT_EQ(table(), kOldTable) << keep;
    }
}

// The sheet's counterpart of the empty account file: a row without a number in column A does not
// count as an account, even when its other cells are filled.
TEST_F(FokszImportLogic, ASheetWithoutAccountRowsEmptiesTheTableOnlyWhenTheUserSaysYes)
{
    struct Case
    {
        const char* what;
        std::vector<QVariantList> rows;
    };
    const Case cases[] = {
        {"titles only", {{u"Szám"_s, u"Név"_s, u"NyT"_s, u"NyK"_s, u"ET"_s, u"EK"_s, u"I/N"_s}}},
        {"rows without an account number",
         {{u"Szám"_s, u"Név"_s, u"NyT"_s, u"NyK"_s, u"ET"_s, u"EK"_s, u"I/N"_s},
          {QVariant(), u"névtelen"_s, 1, 2, 3, 4, u"I"_s}}},
    };
    int n = 0;
    openFoksz();
    for (const Case& c : cases) {
        XlsWriter w;
        for (int i = 0; i < int(c.rows.size()); ++i)
            w.row(i, c.rows[size_t(i)]);
        // Each case gets its own folder, since the file name itself is fixed. The first one,
        // ures1, is used again after the loop.
        const QString path = m_dir.mkdir(u"ures%1"_s.arg(++n)) + u"fokimp.xls"_s;
        ASSERT_TRUE(w.write(path));
        {
            DialogResponder r;
            r.click(u"Nem"_s);
            SheetImport imp(nullptr, SheetLayout::F);
            imp.askLayout = [](SheetLayout) { return true; };
            imp.askFile = [&] { return path; };
            EXPECT_FALSE(imp.run()) << c.what;
            ASSERT_EQ(r.shown().size(), 1u) << c.what;
            EXPECT_EQ(r.shown()[0].lines.join(u" / "_s).toStdString(), kEmptySheetQuestion);
            EXPECT_EQ(r.unexpected(), 0) << c.what;
            EXPECT_EQ(table(), kOldTable) << c.what;
        }
    }
    // The answers are for two dialogs: "Igen" to the question, then Return to the closing message,
    // which the sheet import shows even when the table ends up empty.
    DialogResponder r;
    r.click(u"Igen"_s);
    r.answer(Qt::Key_Return);
    SheetImport imp(nullptr, SheetLayout::F);
    imp.askLayout = [](SheetLayout) { return true; };
    imp.askFile = [&] { return m_dir.file(u"ures1/fokimp.xls"_s); };
    EXPECT_TRUE(imp.run());
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Az importálás befejeződött!"_s);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_EQ(table(), std::vector<std::string>{});
}

TEST_F(FokszImportLogic, ASheetCutShortIsRefusedAndChangesNothing)
{
    XlsWriter w;
    w.row(0, {u"Szám"_s, u"Név"_s, u"NyT"_s, u"NyK"_s, u"ET"_s, u"EK"_s, u"I/N"_s});
    // Accounts 3801 to 3999 give the workbook some length, so half of it is still a sizeable file
    // with a proper beginning. It must be refused as unreadable and not imported up to the cut.
    for (int i = 1; i < 200; ++i)
        w.row(i, {u"%1"_s.arg(3800 + i), u"Számla %1"_s.arg(i), i, 0, i, 0, u"I"_s});
    const QString path = m_dir.file(u"fokimp.xls"_s);
    ASSERT_TRUE(w.write(path));
    truncateFile(path, QFileInfo(path).size() / 2);
    openFoksz();
    bool replaced = true;
    EXPECT_EQ(importSheet(path, SheetLayout::F, &replaced, 1),
              (std::vector<std::string>{("A " + path +
                                         " fájl nem lehet megynyitni! / Használatban van, vagy nem "
                                         "megfelelő formátumú.")
                                            .toStdString()}));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(table(), kOldTable);
}
