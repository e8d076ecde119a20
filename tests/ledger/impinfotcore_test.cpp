// The Infotéka trial balance read without a window: the text file's rows and line breaks,
// its amounts, the workbook's cells, and the accounts that the work table gives.

#include "ledger/accounts/impinfotcore.h"
#include "platform/sheet/sheet.h"
#include "platform/table/workarea.h"
#include "tempfolder.h"
#include "xlswriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ledger::TrialRead;
using Outcome = TrialRead::Outcome;
using tbl::Decimal;

namespace {

// Checks the trial balance reader at each stage: text bytes or workbook cells become a TrialRead,
// and rows put into the work table become account records. The text cases sit in tables that
// expectRead runs one by one, comparing outcome, rows and fault position; rowsOf flattens the rows
// into strings joined by bars, so that a mismatch prints readably. It shows five fields, the
// amounts with two decimals, and leaves out the T and K columns. The sheet tests go through real
// files in a temporary folder, and the last test starts from rows built by hand, so a fault in
// parsing does not show up there.
QStringList rowsOf(const TrialRead& r)
{
    QStringList out;
    for (const ledger::TrialRow& row : r.rows)
        out << row.ossz + u'|' + row.fszam + u'|' + row.fnev + u'|' + row.etart.toString(2) + u'|' +
                   row.ekov.toString(2);
    return out;
}

// Has no line break of its own, so that each case chooses one. It must keep its seven fields,
// because a shorter heading is itself refused as a short row.
const QByteArray kHeading = "Ossz;Szamla;Nev;T;K;ET;EK";

/// One text file and what reading it gives.
struct CsvCase
{
    const char* name;
    QByteArray bytes;
    Outcome outcome;
    // Stays empty for every refused file: good rows before the fault are not handed over.
    QStringList rows;
    int line = 0;
    // For a bad or too large amount, the field's number from 1. For a short row, the number of
    // fields found: five semicolons give 6. It stays 0 where only the line is named, as with quote
    // faults.
    int column = 0;
};

// Uses EXPECT throughout, so one failing case still reports all its differences and the later
// cases run; the name in each message tells which case it was.
void expectRead(const CsvCase& c)
{
    const TrialRead r = ledger::readTrialCsv(c.bytes);
    EXPECT_EQ(r.outcome, c.outcome) << c.name;
    EXPECT_EQ(rowsOf(r), c.rows) << c.name;
    EXPECT_EQ(r.line, c.line) << c.name;
    EXPECT_EQ(r.column, c.column) << c.name;
}

TEST(ImpinfotCsv, RowsLineBreaksAndFaults)
{
    // Shared by the cases that differ only in line breaks, trailing semicolons or decimal sign,
    // which must all read alike: 1.234.567,89 and 1234567.89 give the same amount, and -,5 written
    // as -0,5 or -.5 gives -0.50.
    const QStringList two = {u"|381|Pénztár|12345.67|0.00"_s, u"*|38|Összesen|1234567.89|-0.50"_s};
    // A line of six semicolons is seven empty fields and yields no row, while an eighth field is
    // ignored, even when it holds text. The too large amount, 1000000000000, has thirteen digits.
    const CsvCase cases[] = {
        {"CR LF",
         kHeading + "\r\n;381;Pénztár;1;2;12345,67;0\r\n*;38;Összesen;0;0;1.234.567,89;-0,5\r\n",
         Outcome::Done, two},
        {"LF", kHeading + "\n;381;Pénztár;1;2;12345,67;0\n*;38;Összesen;0;0;1.234.567,89;-0,5\n",
         Outcome::Done, two},
        {"CR alone",
         kHeading + "\r;381;Pénztár;1;2;12345,67;0\r*;38;Összesen;0;0;1.234.567,89;-0,5",
         Outcome::Done, two},
        {"no final line break",
         kHeading + "\n;381;Pénztár;1;2;12345.67;0\n*;38;Összesen;0;0;1234567.89;-.5",
         Outcome::Done, two},
        {"six semicolons at the end",
         kHeading + "\n;381;Pénztár;1;2;12345,67;0\n*;38;Összesen;0;0;1.234.567,89;-0,5\n;;;;;;\n",
         Outcome::Done, two},
        {"six semicolons twice",
         kHeading +
             "\n;381;Pénztár;1;2;12345,67;0\n*;38;Összesen;0;0;1.234.567,89;-0,5\n;;;;;;\n;;;;;;",
         Outcome::Done, two},
        {"a semicolon after the seventh field, an empty line",
         kHeading + ";\n\n;381;Pénztár;1;2;12345,67;0;\n*;38;Összesen;0;0;1.234.567,89;-0,5;x\n",
         Outcome::Done, two},
        {"a line without semicolons",
         kHeading + "\n;381;Pénztár;1;2;12345,67;0\nÖsszesen\n",
         Outcome::ShortRow,
         {},
         3,
         1},
        {"a short line does not run on into the next",
         kHeading + "\n;381;Pénztár;1;2;12345,67\n*;38;Összesen;0;0;1;0\n",
         Outcome::ShortRow,
         {},
         2,
         6},
        {"a short heading",
         "Ossz;Szamla\n;381;Pénztár;1;2;12345,67;0\n",
         Outcome::ShortRow,
         {},
         1,
         2},
        {"no semicolon at all", "Ossz Szamla\n381 Pénztár 12345,67\n", Outcome::NoSeparator, {}},
        {"an amount that is not one number",
         kHeading + "\n;381;Pénztár;1;2;1.234,5.6;0\n",
         Outcome::BadNumber,
         {},
         2,
         6},
        {"a number after the amount",
         kHeading + "\n;381;Pénztár;1;2;0;12 a\n",
         Outcome::BadNumber,
         {},
         2,
         7},
        {"an amount beyond the work table",
         kHeading + "\n;381;Pénztár;1;2;0;1000000000000\n",
         Outcome::TooLarge,
         {},
         2,
         7},
    };
    for (const CsvCase& c : cases)
        expectRead(c);
}

TEST(ImpinfotCsv, QuotedCellsAsSpreadsheetProgramsSaveThem)
{
    const CsvCase cases[] = {
        {"every cell quoted, grouped with a blank",
         "\"Ossz\";\"Szamla\";\"Nev\";\"T\";\"K\";\"ET\";\"EK\"\n"
         "\"\";\"381\";\"Pénztár\";\"0\";\"0\";\"1 234,00\";\"-1 500,50\"\n",
         Outcome::Done,
         {u"|381|Pénztár|1234.00|-1500.50"_s}},
        {"grouped with a no-break space",
         kHeading + "\n;381;Pénztár;0;0;\"12\xc2\xa0"
                    "345,67\";0\n",
         Outcome::Done,
         {u"|381|Pénztár|12345.67|0.00"_s}},
        {"doubled quotes inside",
         kHeading + "\n;381;\"Pénztár \"\"A\"\"\";0;0;1;0\n",
         Outcome::Done,
         {u"|381|Pénztár \"A\"|1.00|0.00"_s}},
        {"a cell of one quote",
         kHeading + "\n;381;\"\"\"\";0;0;1;0\n",
         Outcome::Done,
         {u"|381|\"|1.00|0.00"_s}},
        {"a semicolon inside",
         kHeading + "\n\"*\";\"38\";\"Pénz; bank\";0;0;1;0\n",
         Outcome::Done,
         {u"*|38|Pénz; bank|1.00|0.00"_s}},
        {"line breaks inside, as blanks",
         kHeading + "\r\n;381;\"Pénztár\r\nházi\";0;0;1;0\r\n;382;\"Bank\nfolyó\";0;0;2;0",
         Outcome::Done,
         {u"|381|Pénztár házi|1.00|0.00"_s, u"|382|Bank folyó|2.00|0.00"_s}},
        {"blanks around the quotes",
         kHeading + "\n ; \"381\" ;  \"Pénztár\"\t;0;0; \"5\" ;0\n",
         Outcome::Done,
         {u"|381|Pénztár|5.00|0.00"_s}},
        {"empty quoted cells, and an eighth cell quoted over a line break",
         kHeading + "\n\"\";\"381\";\"\";\"\";\"\";\"\";\"\";\"x\ny\"\n;382;B;0;0;1;0\n",
         Outcome::Done,
         {u"|381||0.00|0.00"_s, u"|382|B|1.00|0.00"_s}},
        {"a short row after a line break inside quotes names its own line",
         kHeading + "\n;381;\"Pénztár\nházi\";0;0;1;0\n;382;Bank;0;0\n",
         Outcome::ShortRow,
         {},
         4,
         5},
        {"a quoted amount that is no number",
         kHeading + "\n;381;Pénztár;0;0;\"1 234,00 Ft\";0\n",
         Outcome::BadNumber,
         {},
         2,
         6},
        {"a quote never closed",
         kHeading + "\n;381;Pénztár;0;0;1;0\n;382;\"Bank;0;0;1;0\n;383;C;0;0;1;0\n",
         Outcome::OpenQuote,
         {},
         3},
        {"text after the closing quote",
         kHeading + "\n;381;Pénztár;0;0;1;0\n;382;\"Bank\" Kft;0;0;1;0\n",
         Outcome::TextAfterQuote,
         {},
         3},
    };
    for (const CsvCase& c : cases)
        expectRead(c);
}

TEST(ImpinfotCsv, AWorkbookSavedAsCsvByLibreOffice)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    // The test needs the real program, so it is skipped rather than failed on machines without it.
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    TempFolder dir;
    XlsWriter w;
    w.row(0, {u"Ossz"_s, u"Szamla"_s, u"Nev"_s, u"T"_s, u"K"_s, u"ET"_s, u"EK"_s});
    // The grouped amount is written as a text cell, so it reaches the CSV as typed and the reader
    // has to undo the grouping; the name brings a semicolon and quotes to be escaped.
    w.row(1, {u"*"_s, u"38"_s, u"Pénz; bank \"A\""_s, 0, 0, u"1 234,00"_s, 0});
    w.row(2, {QVariant(), u"381"_s, u"Pénztár"_s, 0, 0, 1500.5, -2});
    const QString xls = dir.file(u"kivonat.xls"_s);
    ASSERT_TRUE(w.write(xls));
    // Semicolons, quotes around every text cell, UTF-8.
    QProcess p;
    // The profile directory lies in the test's own folder, which keeps the run apart from the
    // user's LibreOffice settings and from an instance already open.
    p.start(soffice, {u"--headless"_s, u"-env:UserInstallation=file://"_s + dir.mkdir(u"lo"_s),
                      u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):59,34,76,1,,0,true"_s,
                      u"--outdir"_s, dir.path(), xls});
    // True only means that the process ended in time, whatever its exit code. A failed conversion
    // shows up below as a missing CSV file, reported with the program's error output.
    ASSERT_TRUE(p.waitForFinished(120000));
    QFile csv(dir.file(u"kivonat.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    const QByteArray bytes = csv.readAll();
    // Makes sure that the export really contains a quoted cell with doubled quotes; without it the
    // comparison below would not prove that such cells are read.
    ASSERT_TRUE(bytes.contains("\"Pénz; bank \"\"A\"\"\"")) << bytes.toStdString();
    const TrialRead r = ledger::readTrialCsv(bytes);
    ASSERT_EQ(r.outcome, Outcome::Done) << bytes.toStdString();
    EXPECT_EQ(rowsOf(r), (QStringList{u"*|38|Pénz; bank \"A\"|1234.00|0.00"_s,
                                      u"|381|Pénztár|1500.50|-2.00"_s}));
}

TEST(ImpinfotCsv, TextIsTrimmedCutAndDecodedFromUtf8OrCodePage1250)
{
    // "Pénztár" in code page 1250, a name longer than its 50 characters, quotes kept.
    const QByteArray cp1250 = kHeading + "\n *x ; 38112345 ;P\xe9nzt\xe1r \"A\";0;0;0;0\n;9;" +
                              QByteArray(60, 'n') + ";0;0;0;0\n";
    // No code page is given, so the reader has to choose: the byte E9 followed by a plain n is not
    // valid UTF-8, which leaves 1250.
    const TrialRead r = ledger::readTrialCsv(cp1250);
    ASSERT_EQ(r.outcome, Outcome::Done);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].ossz, u"*"_s);
    EXPECT_EQ(r.rows[0].fszam, u"38112345"_s);
    // The quotes stand inside a cell that does not begin with one, so they are ordinary text and
    // are not stripped.
    EXPECT_EQ(r.rows[0].fnev, u"Pénztár \"A\""_s);
    EXPECT_EQ(r.rows[1].fnev, QString(50, u'n'));
}

TEST(ImpinfotCsv, AnExportOfADosProgramIsToldByItsLetters)
{
    // "Pénztár" in 852, in 1250 and in UTF-8; plain ASCII tells nothing.
    const QByteArray dos = kHeading + "\n;381;P\x82nzt\xA0r;0;0;1500;0\n";
    const QByteArray windows = kHeading + "\n;381;P\xE9nzt\xE1r;0;0;1500;0\n";
    EXPECT_TRUE(ledger::trialCsvReadsAs852(dos));
    EXPECT_FALSE(ledger::trialCsvReadsAs852(windows));
    EXPECT_FALSE(ledger::trialCsvReadsAs852(kHeading + "\n;381;Pénztár;0;0;1500;0\n"));
    EXPECT_FALSE(ledger::trialCsvReadsAs852(kHeading + "\n;381;Penztar;0;0;1500;0\n"));
    // Detecting the code page and reading are separate steps; the caller passes 852 on to the read
    // itself.
    const TrialRead r = ledger::readTrialCsv(dos, text::CodePage::Cp852);
    ASSERT_EQ(r.outcome, TrialRead::Outcome::Done);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].fnev, u"Pénztár"_s);
}

TEST(ImpinfotAmount, DecimalCommaOrPointAndGroupingReadWhole)
{
    struct Case
    {
        const char* text;
        // No value means the text is refused, which differs from zero: empty text is a valid
        // amount of 0. A lone point followed by three digits groups, so 1.234 is 1234, while
        // 53987.58 keeps its decimals.
        std::optional<Decimal> value;
    } cases[] = {
        {"", Decimal()},
        {"53987,58", Decimal::parse(u"53987.58"_s)},
        {"53987.58", Decimal::parse(u"53987.58"_s)},
        {"1.234.567,89", Decimal::parse(u"1234567.89"_s)},
        {"-1.500,00", Decimal(-1500)},
        {"1 234 567,89", Decimal::parse(u"1234567.89"_s)},
        {"1.234", Decimal(1234)},
        {"+5", Decimal(5)},
        {"12a", std::nullopt},
        {"1.23.4", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1.234,5.6", std::nullopt},
        {"-", std::nullopt},
        {"12-", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ledger::trialAmount(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ImpinfotSheet, CellsOfTheSevenColumns)
{
    TempFolder dir;
    XlsWriter w;
    w.row(0, {u"Össz"_s, u"Számla"_s, u"Név"_s, u"T"_s, u"K"_s, u"ET"_s, u"EK"_s});
    // The account number is a numeric cell and must come out as 381 without decimals. Amounts may
    // be numbers or text in one row: 12345.675 shows as 12345.68 and the text 1.234,50 as 1234.50.
    w.row(1, {QVariant(), 381.0, u" Pénztár "_s, 1.0, 2.0, 12345.675, u"1.234,50"_s});
    w.row(2, {u"*"_s, u"38"_s, u"Összesen"_s, 0.0, 0.0, -1500.0, QVariant()});
    // A row without an account number is kept, and so is its name.
    w.row(3, {QVariant(), QVariant(), u"sor számla nélkül"_s, 0.0, 0.0, 0.0, 0.0});
    const QString path = dir.file(u"kivonat.xls"_s);
    ASSERT_TRUE(w.write(path));
    sheet::Workbook book = sheet::Workbook::open(path);
    std::optional<sheet::Sheet> s = book.sheet(0);
    ASSERT_TRUE(s);
    const TrialRead r = ledger::readTrialSheet(*s);
    ASSERT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(rowsOf(r),
              (QStringList{u"|381|Pénztár|12345.68|1234.50"_s, u"*|38|Összesen|-1500.00|0.00"_s,
                           u"||sor számla nélkül|0.00|0.00"_s}));
    // Nothing is written beside the workbook.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"kivonat.xls"_s});

    XlsWriter bad;
    bad.row(0, {u"Össz"_s, u"Számla"_s, u"Név"_s, u"T"_s, u"K"_s, u"ET"_s, u"EK"_s});
    bad.row(1, {QVariant(), 381.0, u"Pénztár"_s, 0.0, 0.0, 1.0, 2.0});
    bad.row(2, {QVariant(), 382.0, u"Bank"_s, 0.0, 0.0, u"1.2.3"_s, 2.0});
    ASSERT_TRUE(bad.write(path));
    book = sheet::Workbook::open(path);
    s = book.sheet(0);
    ASSERT_TRUE(s);
    const TrialRead b = ledger::readTrialSheet(*s);
    EXPECT_EQ(b.outcome, Outcome::BadNumber);
    EXPECT_EQ(b.line, 3);
    EXPECT_EQ(b.column, 6);
    // The valid row for 381 came before the fault and is dropped as well.
    EXPECT_TRUE(b.rows.empty());

    XlsWriter narrow;
    narrow.row(0, {u"Össz"_s, u"Számla"_s, u"Név"_s, u"T"_s, u"K"_s, u"ET"_s});
    narrow.row(1, {QVariant(), 381.0, u"Pénztár"_s, 0.0, 0.0, 1.0});
    ASSERT_TRUE(narrow.write(path));
    book = sheet::Workbook::open(path);
    s = book.sheet(0);
    ASSERT_TRUE(s);
    const TrialRead n = ledger::readTrialSheet(*s);
    EXPECT_EQ(n.outcome, Outcome::TooFewColumns);
    // The reported column is the first missing one, 7 counted from 1, whereas columnLetters counts
    // from 0; 6 gives G.
    EXPECT_EQ(sheet::columnLetters(n.column - 1), u"G"_s);
}

TEST(ImpinfotAccounts, ClosingBalancesInThousandsAndTheSummaryMark)
{
    TempFolder dir;
    auto db = tbl::Database::create(dir.file(u"tabla.dbf"_s));
    db->createTable(ledger::trialTableDef());
    tbl::DataSession s;
    tbl::WorkArea& t = s.use(db, u"tabla"_s);
    // Dereferences the parse result unchecked, so pass it only literals that are valid numbers.
    const auto d = [](const char* v) { return *Decimal::parse(QString::fromLatin1(v)); };
    ledger::fillTrialTable(
        t, {{u""_s, u"381"_s, u"Pénztár"_s, d("9"), d("9"), d("12345.67"), d("1500")},
            {u"*"_s, u"38"_s, u"Összesen"_s, 0, 0, d("-1500"), d("1499.99")},
            {u""_s, u"39"_s, u"Egyéb"_s, 0, 0, d("-499.99"), d("500")}});
    const std::vector<ledger::ImportedAccount> a = ledger::trialAccounts(t);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].fokszam, u"381"_s);
    EXPECT_EQ(a[0].konyvel, u"1"_s);
    // Thousands are rounded with halves going away from zero: 12345.67 gives 12, 1500 gives 2 and
    // -1500 gives -2, while 1499.99 gives 1 and -499.99 gives 0.
    EXPECT_EQ(a[0].itart, Decimal(12));
    EXPECT_EQ(a[0].ikov, Decimal(2));
    EXPECT_EQ(a[0].nytart, Decimal());
    // The row marked with an asterisk becomes 2, the unmarked one above became 1.
    EXPECT_EQ(a[1].konyvel, u"2"_s);
    EXPECT_EQ(a[1].itart, Decimal(-2));
    EXPECT_EQ(a[1].ikov, Decimal(1));
    EXPECT_EQ(a[2].itart, Decimal());
    EXPECT_EQ(a[2].ikov, Decimal(1));
    EXPECT_EQ(a[2].szint, 0);

    // A second import replaces the rows.
    ledger::fillTrialTable(t, {});
    // Filling with no rows has to clear the three earlier ones; a fill that appended would leave 3
    // here.
    EXPECT_EQ(t.count(), 0);
}

} // namespace
