// The spreadsheet import of the statements and its layout dialogs, driven on the real
// screens with .xls files the tests write in both save formats.

#include "import_fixture.h"
#include "statements/import/importdialogs.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"
#include "xlswriter.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using statements::ImportRow;
using statements::StatementScreen;
using tbl::Decimal;

namespace {

/// A sheet: the title row, then `rows`.
bool writeSheet(const QString& path, const QList<QVariantList>& rows,
                XlsWriter::Format format = XlsWriter::Format::Biff8, int columns = 4,
                int codePage = 0)
{
    // The rows are written as given, so `columns` shortens only the title row. A caller that wants
    // a narrower sheet must also pass shorter rows.
    XlsWriter w(format);
    if (codePage)
        w.codePage(codePage).compressedStrings(); // as Gnumeric writes a workbook
    QVariantList titles{u"Sor"_s, u"Előző év"_s, u"Módosítás"_s, u"Tárgyév"_s};
    w.row(0, titles.mid(0, columns));
    // Sheet row 0 holds the titles, so the first data row goes to sheet row 1.
    for (int i = 0; i < rows.size(); ++i)
        w.row(i + 1, rows[i]);
    return w.write(path);
}

// Drives one import from the button press to its last message box. A test writes a sheet into the
// client's folder, calls press(), then reads messages() for what was said and ofItem() or
// amounts() for what was taken.
class SheetImport : public ImportTest
{
protected:
    /// Presses the screen's spreadsheet button: the layout dialog answered with `mode`
    /// (0: left without import), the file dialog with `file` (empty: Esc), then the message
    /// dialogs by `answers` (each the caption of the button to click; "" Enter).
    void press(StatementScreen* s, const QString& button, int mode, const QString& file,
               const QStringList& answers, DialogResponder& r)
    {
        // Forgets the dialogs of an earlier press, so that messages() reports this import alone
        // even when a test keeps one responder for several.
        r.clearShown();
        // Picks the radio button while the layout dialog is open, before its own button is
        // clicked. The name check keeps the hook off the other dialogs, and mode 0 chooses
        // nothing.
        r.onOpen([mode](QWidget* dialog) {
            if (dialog->objectName() == u"imp_tip"_s && mode > 0)
                dialog->findChild<QRadioButton*>(u"mod%1"_s.arg(mode))->click();
        });
        r.click(mode > 0 ? u"Importálás"_s : u"Kilépés importálás nélkül"_s);
        // Leaving without import opens no file dialog, so an answer for it is queued only when a
        // mode was chosen.
        if (mode > 0)
            r.answer(file.isEmpty() ? std::vector<ResponderKey>{{Qt::Key_Escape}} : typed(file));
        for (const QString& a : answers)
            if (a.isEmpty())
                r.answer(Qt::Key_Return);
            else
                r.click(a);
        // Everything above only queues answers. The whole import with its dialogs runs inside this
        // click, so the queue has to be complete before it.
        click(s, button);
        // Drops the hook, so that a dialog opened later in the test is not given this mode.
        r.onOpen({});
    }
    /// The lines of the message dialogs after the layout and file dialogs.
    static std::vector<QStringList> messages(const DialogResponder& r)
    {
        // Keeps the order in which the boxes appeared, so a comparison checks the sequence as well
        // as the wording.
        std::vector<QStringList> out;
        for (const ShownDialog& d : r.shown())
            if (d.name != u"imp_tip"_s && d.name != u"QFileDialog"_s)
                out.push_back(d.lines);
        return out;
    }
    // Gives the previous year, modification and current year of the row with this item code. `nth`
    // counts down on matching rows only, as the item is compared first: with nth = 1 the first
    // match lowers it to 0 and the second is returned. A missing row fails the test without
    // stopping it and yields zeros.
    static std::array<Decimal, 3> ofItem(StatementScreen* s, const QString& item, int nth = 0)
    {
        for (const ImportRow& r : rows(s))
            if (r.item == item && nth-- == 0)
                return amounts(s)[r.codeText];
        ADD_FAILURE() << "no row " << item.toStdString();
        return {};
    }
    // The folder is read from the state at each call, so the path follows a test that switches to
    // another client.
    QString inClient(const QString& name) const { return QDir(state().pkonyv).filePath(name); }
};

TEST(ImportDialogs, TheStatementLayoutDialogAnswersTheChosenMode)
{
    {
        // This dialog is never shown. isHidden() still answers here, because it tells whether the
        // label was hidden explicitly, not whether it is on the screen.
        statements::imp_tip d(u"E"_s, u"OA"_s);
        EXPECT_EQ(d.windowTitle(), u"Importálás"_s);
        EXPECT_EQ(d.findChild<QLineEdit*>(u"fajlnev"_s)->text(), QString());
        EXPECT_FALSE(d.findChild<QLabel*>(u"doszlop"_s)->isHidden());
        EXPECT_TRUE(d.findChild<QLabel*>(u"eredm1.jpg"_s));
        EXPECT_EQ(d.atipus(), 5) << "closing it any other way means no import";
    }
    DialogResponder r;
    r.click(u"Kilépés importálás nélkül"_s);
    EXPECT_EQ(statements::askIdMode(nullptr, u"M"_s, u"A"_s), 5);
    {
        statements::imp_tip d(u"M"_s, u"A"_s);
        // exec() blocks, so the close is posted beforehand and runs as soon as the dialog's event
        // loop starts.
        QTimer::singleShot(0, &d, [&d] { d.close(); }); // its window's close box
        d.exec();
        EXPECT_EQ(d.atipus(), 5);
    }
    r.click(u"Importálás"_s);
    EXPECT_EQ(statements::askIdMode(nullptr, u"M"_s, u"A"_s), 2) << "mode 2 is chosen on opening";
    QColor third;
    QString file;
    bool dHidden = false;
    // askIdMode returns nothing but the mode, so the hook copies colour, file name and column
    // state out while the dialog is still open. The colour is read after the click, as it belongs
    // to the chosen mode.
    r.onOpen([&](QWidget* d) {
        auto* mode3 = d->findChild<QRadioButton*>(u"mod3"_s);
        mode3->click();
        third = mode3->palette().color(QPalette::WindowText);
        file = d->findChild<QLineEdit*>(u"fajlnev"_s)->text();
        dHidden = d->findChild<QLabel*>(u"doszlop"_s)->isHidden();
    });
    r.click(u"Importálás"_s);
    EXPECT_EQ(statements::askIdMode(nullptr, u"E"_s, u"M"_s), 3);
    EXPECT_EQ(third, QColor(0, 0, 255));
    EXPECT_EQ(file, u"eredmk_m.xls"_s);
    EXPECT_TRUE(dHidden) << "the micro layouts end at column C";
    // The hook refers to local variables of this test, so it is removed once they have been
    // filled.
    r.onOpen({});
    EXPECT_EQ(r.unexpected(), 0);
}

TEST(ImportDialogs, TheAccountAndInvoiceLayoutDialogListsItsColumns)
{
    // Builds a string of the column letters that have a label in the layout, paired with the file
    // name offered. The letters go through a QByteArray because looping over the bare literal
    // would also visit its terminating zero.
    const auto letters = [](const QString& tipus) {
        statements::importForm d(tipus);
        QString out;
        for (const char c : QByteArray("ABCDEFGHIJKL"))
            if (d.findChild<QLabel*>(u"betu"_s + QChar::fromLatin1(c)))
                out += QChar::fromLatin1(c);
        return std::pair{out, d.findChild<QLineEdit*>(u"fajlnev"_s)->text()};
    };
    EXPECT_EQ(letters(u"F"_s), std::pair(u"ABCDEFG"_s, u"fokimp.xls"_s));
    // The columns need not be contiguous: this layout goes from D straight to I.
    EXPECT_EQ(letters(u"FR"_s), std::pair(u"ABCDIJ"_s, u"fokimp.xls"_s));
    EXPECT_EQ(letters(u"BS"_s), std::pair(u"ABCDEFG"_s, u"bszall.xls"_s));
    EXPECT_EQ(letters(u"DV"_s), std::pair(u"ABCDEFGHIJKL"_s, u"dvevo.xls"_s));
    // An unknown type still builds a dialog, with no columns and no file name.
    EXPECT_EQ(letters(u"X"_s), std::pair(QString(), QString()));
    DialogResponder r;
    r.click(u"Kilépés importálás nélkül"_s);
    // The answers differ from those of askIdMode: here 2 means leaving and 1 means importing,
    // whatever the layout.
    EXPECT_EQ(statements::askImportLayout(nullptr, u"F"_s), 2);
    r.click(u"Importálás"_s);
    EXPECT_EQ(statements::askImportLayout(nullptr, u"F"_s), 1);
}

TEST_F(SheetImport, IncomeStatementByCodeTakesTheInputRowsAndFlagsGroupedTexts)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<keredmk> s = keredmk::run();
    ASSERT_TRUE(s);
    // Each row tries one rule of the import by code. "02." shows that a trailing point is ignored,
    // and "12,5" a decimal comma that is rounded. The texts with points in 03, 04 and 05 could be
    // grouped thousands or decimals, so they are not read as numbers.
    ASSERT_TRUE(writeSheet(inClient(u"eredmk_o.xls"_s),
                           {{u"01"_s, 10, 1, 100},
                            {u"02."_s, u"20"_s, QVariant(), u"12,5"_s},
                            {u"I"_s, 999, 999, 999}, // a subtotal: its formula decides
                            {1, 5, 5, 5},            // the number 1 is no item code
                            {u"ZZ"_s, 0, 0, 0},      // no amount: skipped unasked
                            {u"03"_s, u"1.234.567"_s, 0, u"1.234"_s},
                            {u"04"_s, u"7"_s, u"1.5"_s, 8},
                            {u"05"_s, u"3.333.333"_s, 0, 9}}));
    // Five boxes are expected: "Igen" continues past the unknown code 1, three Enters close the
    // column warnings and the last one closes the final message.
    press(s, u"importoa"_s, 2, u"eredmk_o.xls"_s, {u"Igen"_s, {}, {}, {}, {}}, r);
    // Index 0 is the layout dialog, so the file dialog is the second one shown.
    EXPECT_EQ(r.shown().at(1).caption, u"eredmk_o.xls fájl megkeresése"_s);
    const QString advice =
        u"Módosítsa a táblázatot és állítsa át számokat tartalmazó oszlopok típusát \"szöveg\" "
        u"típusúra!"_s;
    // A column is warned about once, in the order of its first bad text: row 03 spoils B and D,
    // then row 04 spoils C. The bad B of row 05 adds no further box.
    EXPECT_EQ(messages(r),
              (std::vector<QStringList>{
                  {u"1"_s, u"sort nem lehet a eredménykimutatás sorokhoz hozzárendelni!"_s,
                   u"Folytatja?"_s},
                  {u"Az EXCEL tábla B (Előző év) oszlopából a program nem megfelelően importálja "
                   u"a számokat!"_s,
                   advice},
                  {u"Az EXCEL tábla D (Tárgyév) oszlopából a program nem megfelelően importálja "
                   u"a számokat!"_s,
                   advice},
                  {u"Az EXCEL tábla C (Módosítás) oszlopából a program nem megfelelően importálja "
                   u"a számokat!"_s,
                   advice},
                  {u"Az importálás befejeződött!"_s}}));
    EXPECT_EQ(ofItem(s, u"01"_s), (std::array<Decimal, 3>{10, 1, 100}));
    // The empty C cell counts as 0, and 12,5 is rounded up to 13.
    EXPECT_EQ(ofItem(s, u"02"_s), (std::array<Decimal, 3>{20, 0, 13}));
    EXPECT_EQ(ofItem(s, u"03"_s), (std::array<Decimal, 3>{0, 0, 0})) << "never read as 1";
    EXPECT_EQ(ofItem(s, u"04"_s), (std::array<Decimal, 3>{7, 0, 8}));
    // The subtotal comes from rows 01 and 02: 10 + 20 = 30, 1 + 0 = 1 and 100 + 13 = 113. The 999s
    // of the sheet are dropped.
    EXPECT_EQ(ofItem(s, u"I"_s), (std::array<Decimal, 3>{30, 1, 113}));
    // The amounts are copied before the recomputation and must equal its result, which shows that
    // the import left the totals in step with the input rows.
    const auto taken = amounts(s);
    EXPECT_EQ(recomputed(s), taken);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(SheetImport, ANameOfSeveralRowsFillsThemInTurnInTheOlderFormat)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<keredmk> s = keredmk::run();
    ASSERT_TRUE(s);
    const QString shared = u"ebből: KAPCSOLT vállalkozástól kapott"_s;
    // The statement has at least four rows of the shared name, 13A to 16A, while the sheet has
    // three, so the last one must stay empty.
    ASSERT_TRUE(writeSheet(inClient(u"eredmk_o.xls"_s),
                           {{u"Belföldi értékesítés nettó árbevétele"_s, 1, 0, 2},
                            {shared, 11, 0, 0},
                            {shared, 0, 0, 0}, // the second row of the name, left at 0
                            {shared, 33, 0, 0}},
                           XlsWriter::Format::Biff5));
    // The single empty answer is an Enter for the closing message, so no question is expected for
    // the repeated name.
    press(s, u"importoa"_s, 1, u"eredmk_o.xls"_s, {{}}, r);
    EXPECT_EQ(messages(r), std::vector<QStringList>{{u"Az importálás befejeződött!"_s}});
    EXPECT_EQ(ofItem(s, u"01"_s), (std::array<Decimal, 3>{1, 0, 2}));
    EXPECT_EQ(ofItem(s, u"13A"_s)[0], Decimal(11));
    // The row of zeros still uses up its turn. If it were skipped like an amountless unknown row,
    // the 33 would land in 14A instead of 15A.
    EXPECT_EQ(ofItem(s, u"14A"_s)[0], Decimal(0));
    EXPECT_EQ(ofItem(s, u"15A"_s)[0], Decimal(33));
    EXPECT_EQ(ofItem(s, u"16A"_s)[0], Decimal(0));
}

TEST_F(SheetImport, AWorkbookDeclaringUtf16IsImported)
{
    open(u"A"_s, u"O"_s);
    // Both formats are tried, since a declared code page must not garble the accented names by
    // which mode 1 finds the rows.
    for (const XlsWriter::Format format : {XlsWriter::Format::Biff8, XlsWriter::Format::Biff5}) {
        SCOPED_TRACE(int(format));
        DialogResponder r;
        QPointer<keredmk> s = keredmk::run();
        ASSERT_TRUE(s);
        ASSERT_TRUE(writeSheet(inClient(u"eredmk_o.xls"_s),
                               {{u"Belföldi értékesítés nettó árbevétele"_s, 1, 0, 2},
                                {u"Exportértékesítés nettó árbevétele"_s, 3, 0, 4}},
                               format, 4, 1200));
        press(s, u"importoa"_s, 1, u"eredmk_o.xls"_s, {{}}, r);
        EXPECT_EQ(messages(r), std::vector<QStringList>{{u"Az importálás befejeződött!"_s}});
        EXPECT_EQ(ofItem(s, u"01"_s), (std::array<Decimal, 3>{1, 0, 2}));
        EXPECT_EQ(ofItem(s, u"02"_s), (std::array<Decimal, 3>{3, 0, 4}));
        // The screen is closed and pending events are handled before the next format opens a
        // screen of its own.
        s->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(SheetImport, BalanceSheetsFindRowsByNumberAndTheMicroResultLine)
{
    open(u"A"_s, u"O"_s);
    {
        DialogResponder r;
        QPointer<kmerleg> s = kmerleg::run();
        ASSERT_TRUE(s);
        // The number 5 and the texts "05" and "5." all lead to row 005, so it is written three
        // times and ends at 3. "AI1" reaches row 003 by its item code in the same mode.
        ASSERT_TRUE(writeSheet(
            inClient(u"merleg_a.xls"_s),
            {{5, 1, 0, 1}, {u"05"_s, 2, 0, 2}, {u"5."_s, 3, 0, 3}, {u"AI1"_s, 4, 0, 4}}));
        press(s, u"importa"_s, 2, u"merleg_a.xls"_s, {{}}, r);
        EXPECT_EQ(messages(r), std::vector<QStringList>{{u"Az importálás befejeződött!"_s}});
        EXPECT_EQ(amounts(s)[u"005"_s], (std::array<Decimal, 3>{3, 0, 3})) << "the later row wins";
        EXPECT_EQ(amounts(s)[u"003"_s], (std::array<Decimal, 3>{4, 0, 4}));
        s->close();
    }
    // The second half needs a client whose statements are of the micro kind, so the run is started
    // afresh and the state is pointed at a new client and year by hand.
    freshRun();
    addClient(u"002"_s, u"Mikro Kft"_s, {{u"mmod16"_s, u"M"_s}, {u"emod16"_s, u"M"_s}});
    state().pvkod = u"002"_s;
    state().pev = 2023;
    state().pkonyv = makeYear(u"002"_s, 2023);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    // The micro sheet has three columns: B is the previous year and C the current one, so the 8 is
    // expected at index 2. The code in small letters is found as well.
    ASSERT_TRUE(writeSheet(inClient(u"merleg_m.xls"_s),
                           {{u"dvii"_s, 7, 8}, {u"NINCS"_s, 1, 1}, {u"A"_s, 5, 5}},
                           XlsWriter::Format::Biff8, 3));
    press(s, u"importm"_s, 2, u"merleg_m.xls"_s, {{}}, r);
    EXPECT_EQ(messages(r), std::vector<QStringList>{{u"Az importálás befejeződött!"_s}})
        << "the micro layout passes an unknown row over unasked";
    EXPECT_EQ(amounts(s)[u"067"_s][0], Decimal(7));
    EXPECT_EQ(amounts(s)[u"067"_s][2], Decimal(8));
    // Mode 3 looks the row up by its text, and it must reach the same row 067 that "dvii" reached
    // by code.
    ASSERT_TRUE(writeSheet(inClient(u"merleg_m.xls"_s),
                           {{u"VII. Adózott eredmény (D.VI)"_s, 70, 80}}, XlsWriter::Format::Biff5,
                           3));
    press(s, u"importm"_s, 3, u"merleg_m.xls"_s, {{}}, r);
    EXPECT_EQ(amounts(s)[u"067"_s][2], Decimal(80));
    EXPECT_EQ(amounts(s)[u"001"_s][0], Decimal(0)) << "every other amount was cleared";
}

// A sound import first gives the statement known amounts. Then each refused or abandoned import
// runs on the same screen and must leave exactly those amounts, so nothing may be stored before
// the whole sheet is accepted.
TEST_F(SheetImport, RefusedSheetsLeaveTheStatementAsItWas)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    const QString good = inClient(u"merleg_a.xls"_s);
    const QList<QVariantList> rowsOk{{u"AI1"_s, 4, 0, 4}, {u"AI2"_s, 5, 1, 6}};
    ASSERT_TRUE(writeSheet(good, rowsOk));
    press(s, u"importa"_s, 2, u"merleg_a.xls"_s, {{}}, r);
    ASSERT_EQ(messages(r), std::vector<QStringList>{{u"Az importálás befejeződött!"_s}});
    // These amounts are not zero, so an import that cleared the statement before refusing would be
    // noticed too.
    const auto before = amounts(s);
    // The file name is checked before the contents, so every faulty sheet carries the expected
    // name and sits in a folder of its own.
    QDir(state().pkonyv).mkpath(u"a b"_s);
    ASSERT_TRUE(writeSheet(inClient(u"a b/merleg_a.xls"_s), rowsOk));
    QDir(state().pkonyv).mkpath(u"rossz"_s);
    QFile bad(inClient(u"rossz/merleg_a.xls"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(2048, 'x'));
    bad.close();
    QDir(state().pkonyv).mkpath(u"keves"_s);
    ASSERT_TRUE(writeSheet(inClient(u"keves/merleg_a.xls"_s), {{u"AI1"_s, 1, 1}},
                           XlsWriter::Format::Biff8, 3));
    QDir(state().pkonyv).mkpath(u"nagy"_s);
    // The first row is sound and the second has ten digits, one more than allowed. The number
    // counts even though its row is unknown, and the sound row must not be taken either.
    ASSERT_TRUE(writeSheet(inClient(u"nagy/merleg_a.xls"_s),
                           {{u"AI1"_s, 1, 0, 1}, {u"XX"_s, 0, 0, 1000000000.0}}));
    QDir(state().pkonyv).mkpath(u"kicsi"_s);
    // -100000000 has nine digits but needs ten characters with its sign, and it is refused with
    // the same message.
    ASSERT_TRUE(writeSheet(inClient(u"kicsi/merleg_a.xls"_s), {{u"AI1"_s, -100000000.0, 0, 1}},
                           XlsWriter::Format::Biff5));
    QDir(state().pkonyv).mkpath(u"idegen"_s);
    // The known row comes first, so stopping at the second must also discard what was already
    // read.
    ASSERT_TRUE(writeSheet(
        inClient(u"idegen/merleg_a.xls"_s),
        {{u"Alapítás-átszervezés aktivált értéke"_s, 1, 0, 1}, {u"Idegen sor"_s, 1, 0, 1}}));
    ASSERT_TRUE(writeSheet(inClient(u"merleg_b.xls"_s), rowsOk));
    QDir(state().pkonyv).mkpath(u"cim"_s);
    ASSERT_TRUE(writeSheet(inClient(u"cim/merleg_a.xls"_s), {}));
    QDir(state().pkonyv).mkpath(u"semmi"_s);
    // A sheet without a single match gets one closing message instead of a question about its row.
    ASSERT_TRUE(writeSheet(inClient(u"semmi/merleg_a.xls"_s), {{u"ZZ1"_s, 1, 0, 1}}));
    QDir(state().pkonyv).mkpath(u"fel"_s);
    ASSERT_TRUE(writeSheet(inClient(u"fel/merleg_a.xls"_s), rowsOk));
    {
        // Cutting a sound workbook in half leaves a valid beginning, unlike the file of x's. The
        // inner block closes the file before the import opens it.
        QFile half(inClient(u"fel/merleg_a.xls"_s));
        ASSERT_TRUE(half.open(QIODevice::ReadWrite));
        half.resize(half.size() / 2);
    }
    const QStringList noRow{u"A merleg_a.xls táblában nincs a kimutatás egyetlen sora sem!"_s,
                            u"Az importálás nem sikerült."_s};

    const QStringList tooLarge{u"Túl nagy szám (max 9 jegy), vagy rossz a formátuma!"_s,
                               u"Alakítsa át a számadatokat tartalmazó oszlopokat szöveggé!"_s,
                               u"(B,C,D oszlop kijelölése: Formátum/Cellák/Szám oldalon a "
                               u"Kategória : Szöveg )"_s};
    // One refused import: what is chosen in the dialogs and the exact boxes that must follow.
    // `file` is typed as it stands, while the messages name the full path.
    struct Case
    {
        const char* what;
        int mode;
        QString file;
        int answers; ///< message boxes answered with Enter; -1: "Nem" to the question
        std::vector<QStringList> messages;
    } cases[] = {
        {"no import", 0, {}, 0, {}},
        {"no file", 2, {}, 0, {}},
        {"another name",
         2,
         u"merleg_b.xls"_s,
         1,
         {{u"Az import fájl neve   merleg_a.xls   legyen!"_s}}},
        {"a blank in the path",
         2,
         u"a b/merleg_a.xls"_s,
         1,
         {{u"Az elérési útban nem lehet olyan mappa, ami szőközt tartalmaz!"_s,
           u"Rossz elérési út: "_s + inClient(u"a b/merleg_a.xls"_s)}}},
        {"not a workbook",
         2,
         u"rossz/merleg_a.xls"_s,
         1,
         {{u"A "_s + inClient(u"rossz/merleg_a.xls"_s) + u" fájl nem lehet megynyitni!"_s,
           u"Használatban van, vagy nem megfelelő formátumú."_s}}},
        {"too few columns",
         2,
         u"keves/merleg_a.xls"_s,
         1,
         {{u"A merleg_a.xls táblát D szlopig fel kell tölteni!"_s}}},
        {"cut short",
         2,
         u"fel/merleg_a.xls"_s,
         1,
         {{u"A "_s + inClient(u"fel/merleg_a.xls"_s) + u" fájl nem lehet megynyitni!"_s,
           u"Használatban van, vagy nem megfelelő formátumú."_s}}},
        {"a title row alone", 2, u"cim/merleg_a.xls"_s, 1, {noRow}},
        {"no row of the statement", 2, u"semmi/merleg_a.xls"_s, 1, {noRow}},
        {"too large", 2, u"nagy/merleg_a.xls"_s, 1, {tooLarge}},
        {"too small", 2, u"kicsi/merleg_a.xls"_s, 1, {tooLarge}},
        {"stopped at an unknown row",
         1,
         u"idegen/merleg_a.xls"_s,
         -1,
         {{u"Idegen sor"_s, u" sort nem lehet a mérlegsorokhoz hozzárendelni!"_s,
           u"Folytatja?"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A negative count cannot give a list of Enters, so this case queues its own dialogs:
        // layout by name, the file, then "Nem" to the question.
        if (c.answers < 0) {
            r.clearShown();
            r.onOpen([](QWidget* dialog) {
                if (dialog->objectName() == u"imp_tip"_s)
                    dialog->findChild<QRadioButton*>(u"mod1"_s)->click();
            });
            r.click(u"Importálás"_s).answer(typed(c.file)).click(u"Nem"_s);
            click(s, u"importa"_s);
            r.onOpen({});
        } else {
            // The list holds as many empty strings as there are boxes, and press() answers each of
            // them with Enter.
            press(s, u"importa"_s, c.mode, c.file, QStringList(c.answers, QString()), r);
        }
        EXPECT_EQ(messages(r), c.messages);
        // Compared after every case, so the case that changed something is the one named by the
        // trace.
        EXPECT_EQ(amounts(s), before);
    }
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace
