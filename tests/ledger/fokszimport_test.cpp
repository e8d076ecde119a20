/*
 * Checks the import of a client's accounts from two sources: the bookkeeping program's account
 * file with its journal, and a spreadsheet. The file tests write a folder with writeBookkeeping()
 * and read it with readBookkeeping(); the sheet tests write a workbook and read its first sheet
 * with readSheet(). Good results are mostly put into `foksz` through store() and compared as text
 * rows, which covers cutting and rounding as well. Bookkeeping files hold forints and are divided
 * down to thousands, while sheet amounts are taken as they stand. A faulty source has to return no
 * accounts at all, together with the place of the fault.
 */
#include "bookkeeping_fixture.h"
#include "ledger/accounts/fokszimportcore.h"
#include "ledger_fixture.h"
#include "platform/sheet/sheet.h"
#include "xlswriter.h"

using namespace Qt::StringLiterals;
using namespace ledger;
using Layout = DbfWriter::Layout;

namespace {

class FokszImport : public LedgerTest
{
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so it has to be called explicitly before the
        // folder is made.
        LedgerTest::SetUp();
        m_book = m_dir.mkdir(u"konyv"_s);
    }
    void store(const std::vector<ImportedAccount>& accounts)
    {
        // The session lives for this call alone, so the rows are read back later through the
        // database and not through an open work area.
        tbl::DataSession s;
        replaceAccounts(s.use(m_db, u"foksz"_s), accounts);
    }
    std::optional<sheet::Sheet> writeSheet(XlsWriter& w)
    {
        const QString path = m_dir.file(u"fokimp.xls"_s);
        // A function that returns a value cannot use ASSERT_TRUE, which returns without one. The
        // callers assert on the returned optional instead.
        EXPECT_TRUE(w.write(path));
        // The workbook goes out of scope on return, so the tests rely on a sheet that outlives it.
        sheet::Workbook book = sheet::Workbook::open(path);
        return book.sheet(0);
    }
    QString m_book;
};

// The accounts of both layouts' fixtures: a summary account 38 over 381 and
// 382, the rounding of 499 / 500 / -500 Ft, an account whose opening comes
// from journal items, a number too long for the table and a deleted row.
std::vector<BookAccountRow> ledgerAccounts()
{
    return {
        {u"38"_s, u"Pénztár, ő ű összesen"_s, u"2"_s, u"1"_s, u"0"_s, u"0"_s, u"5000"_s},
        {u"381"_s, u"Pénztár"_s, u"1"_s, u"2"_s, u"1400"_s},
        {u"382"_s, u"Valutapénztár"_s, u"1"_s, u"2"_s, u"1400"_s},
        {u"39"_s, u"Átvezetési számla"_s, u"1"_s, u"2"_s, u"499"_s, u"0"_s, u"500"_s, u"-500"_s},
        {u"41"_s, u"Jegyzett tőke"_s, u"1"_s, u"2"_s, u"1000"_s},
        {u"1234567890"_s, u"Hosszú számú"_s, u"1"_s, u"3"_s},
        {u"999"_s, u"Törölt"_s, u"1"_s, u"2"_s, u"7000"_s, u"0"_s, u"0"_s, u"0"_s, true},
    };
}

std::vector<JournalItem> openingItems()
{
    return {
        {u"1"_s, u"41"_s, u"T"_s, u"600"_s},
        {u"1"_s, u"41"_s, u"X"_s, u"2500"_s},          // any side but "T" is credit
        {u"2"_s, u"41"_s, u"T"_s, u"900000"_s},        // another journal
        {u"1"_s, u"777"_s, u"T"_s, u"5000"_s},         // an account the file lacks
        {u"1"_s, u"12345678"_s, u"K"_s, u"1500.40"_s}, // the account as the table cuts it
    };
}

} // namespace

TEST_F(FokszImport, DosLayoutOpensWithTheFilesAmountsPlusTheOpeningJournal)
{
    // The file name in capitals checks that the reader finds the account file regardless of case.
    writeBookkeeping(m_book, Layout::Dos, ledgerAccounts(), openingItems(), u"FOKSZAM.DBF"_s);
    // The last argument is the opening journal. Items of other journals, such as the 900000 in
    // journal 2, must not reach account 41.
    const BookkeepingRead r = readBookkeeping(m_book, BookLayout::Dos, u"1"_s);
    ASSERT_EQ(r.outcome, BookkeepingRead::Outcome::Done);
    store(r.accounts);
    // Openings are added up in forints and divided last, with halves rounded away from zero.
    // Account 41 gets 1000 + 600 = 1600, so 2, and a credit of 2500, so 3. Summary account 38 gets
    // 1400 + 1400 = 2800, so 3, although 381 and 382 show 1 each. Account 39 turns 499 into 0, 500
    // into 1 and -500 into -1. The deleted 999 is missing, and the long number keeps its first
    // eight characters.
    EXPECT_EQ(accountRows(m_db), (std::vector<std::string>{
                                     "38|Pénztár, ő ű összesen|2|1|3|0|5|0",
                                     "381|Pénztár|1|2|1|0|0|0",
                                     "382|Valutapénztár|1|2|1|0|0|0",
                                     "39|Átvezetési számla|1|2|0|0|1|-1",
                                     "41|Jegyzett tőke|1|2|2|3|0|0",
                                     "12345678|Hosszú számú|1|3|0|2|0|0",
                                 }));
}

/// The files of a DOS-layout client that the bookkeeping program wrote in code page 1250 (and
/// marked so): their names are read in 1250, not turned into "F§k÷nyvi szßmla".
TEST_F(FokszImport, NamesAreReadInTheCodePageTheFilesName)
{
    // The writer's layout and the reader's layout are chosen apart: this pairs files in code page
    // 1250 with the DOS reading rules. The encoding therefore has to come from the files
    // themselves.
    writeBookkeeping(m_book, Layout::Windows, ledgerAccounts(), openingItems());
    const BookkeepingRead r = readBookkeeping(m_book, BookLayout::Dos, u"1"_s);
    ASSERT_EQ(r.outcome, BookkeepingRead::Outcome::Done);
    QStringList names;
    for (const ImportedAccount& a : r.accounts)
        names << a.foknev;
    EXPECT_EQ(names, (QStringList{u"Pénztár, ő ű összesen"_s, u"Pénztár"_s, u"Valutapénztár"_s,
                                  u"Átvezetési számla"_s, u"Jegyzett tőke"_s, u"Hosszú számú"_s}));
}

TEST_F(FokszImport, WindowsLayoutOpensWithTheOpeningJournalAlone)
{
    std::vector<JournalItem> items = openingItems();
    // These items stand in for the 1400 Ft that the account rows carry and this layout ignores.
    // Summary account 38 again reaches 2800 Ft, this time from the journal.
    items.push_back({u"1"_s, u"381"_s, u"T"_s, u"1400"_s});
    items.push_back({u"1"_s, u"382"_s, u"T"_s, u"1400"_s});
    writeBookkeeping(m_book, Layout::Windows, ledgerAccounts(), items);
    const BookkeepingRead r = readBookkeeping(m_book, BookLayout::Windows, u"1"_s);
    ASSERT_EQ(r.outcome, BookkeepingRead::Outcome::Done);
    store(r.accounts);
    // The file's own opening amounts are not read; every level is 2.
    EXPECT_EQ(accountRows(m_db), (std::vector<std::string>{
                                     "38|Pénztár, ő ű összesen|2|2|3|0|5|0",
                                     "381|Pénztár|1|2|1|0|0|0",
                                     "382|Valutapénztár|1|2|1|0|0|0",
                                     "39|Átvezetési számla|1|2|0|0|1|-1",
                                     "41|Jegyzett tőke|1|2|1|3|0|0",
                                     "12345678|Hosszú számú|1|2|0|2|0|0",
                                 }));
}

TEST_F(FokszImport, SummaryAccountsSumInForintsBeforeTheDivision)
{
    // 3 x 400 Ft: each account rounds to 0 thousand, their sum of 1 200 Ft to 1.
    writeBookkeeping(m_book, Layout::Dos,
                     {{u"4"_s, u"Összesítő"_s, u"2"_s, u"1"_s},
                      {u"41"_s, u"a"_s, u"1"_s, u"2"_s, u"400"_s},
                      {u"42"_s, u"b"_s, u"1"_s, u"2"_s, u"400"_s},
                      {u"421"_s, u"c"_s, u"1"_s, u"2"_s, u"400"_s, u"0"_s, u"0"_s, u"0"_s},
                      {u"42"_s, u"összesítő alatt"_s, u"2"_s, u"1"_s, u"0"_s, u"0"_s, u"7777"_s},
                      {u"5"_s, u"üres összesítő"_s, u"2"_s, u"1"_s, u"9000"_s}},
                     {{u"1"_s, u"42"_s, u"T"_s, u"100"_s}});
    const BookkeepingRead r = readBookkeeping(m_book, BookLayout::Dos, u"1"_s);
    ASSERT_EQ(r.outcome, BookkeepingRead::Outcome::Done);
    store(r.accounts);
    // The journal item goes to the first row of its number; summary rows never
    // sum other summary rows, and keep their closing amounts.
    EXPECT_EQ(accountRows(m_db), (std::vector<std::string>{
                                     "4|Összesítő|2|1|1|0|0|0",
                                     "41|a|1|2|0|0|0|0",
                                     "42|b|1|2|1|0|0|0",
                                     "421|c|1|2|0|0|0|0",
                                     "42|összesítő alatt|2|1|1|0|8|0",
                                     "5|üres összesítő|2|1|0|0|0|0",
                                 }));
}

TEST_F(FokszImport, SummaryAccountsOfAMixedLedgerSumEveryPostableAccountUnderThem)
{
    // Numbers of one to six digits from a small alphabet, so that prefixes meet
    // often: nested summary accounts, numbers held twice, summary accounts with
    // blanks around them or none under them, an empty one, other kinds of row.
    // Each summary account's opening is checked against the plain sum over every
    // row of the file.
    std::vector<BookAccountRow> rows;
    // A fixed seed gives the same ledger on each run, so a failing row index can be looked up
    // again. The unsigned arithmetic wraps by definition, and the upper bits are used for the
    // result.
    unsigned seed = 12345;
    auto next = [&](unsigned range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    // Repeated entries set the weights: three in seven rows are postable, two in seven are summary
    // accounts, the rest are of another kind or none.
    const QStringList kinds = {u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"2"_s, u"3"_s, QString()};
    for (int i = 0; i < 600; ++i) {
        QString number;
        // Digits 1 to 3 alone keep the numbers close together; this also leaves 9 free for the
        // summary account without anything under it.
        for (unsigned d = 0, n = 1 + next(6); d < n; ++d)
            number += QChar(u'1' + char16_t(next(3)));
        const QString kind = kinds[int(next(unsigned(kinds.size())))];
        // About one summary account in eight gets blanks around its number. They must be ignored
        // when it is matched against the accounts below.
        if (kind == u"2"_s && next(8) == 0)
            number = u' ' + number + u' ';
        // Braced values are evaluated from left to right, so the debit is drawn before the credit
        // and the sequence stays fixed. Debits run from -700 to 1299, which brings negative sums
        // and rounding below zero into the test.
        rows.push_back({number, u"számla %1"_s.arg(i), kind, u"1"_s,
                        QString::number(int(next(2000)) - 700), QString::number(int(next(1500)))});
    }
    rows.push_back({QString(), u"üres számú összesítő"_s, u"2"_s});
    rows.push_back({u"9"_s, u"nincs alatta semmi"_s, u"2"_s, u"1"_s, u"5000"_s});
    writeBookkeeping(m_book, Layout::Dos, rows, {});

    const BookkeepingRead r = readBookkeeping(m_book, BookLayout::Dos, u"1"_s);
    ASSERT_EQ(r.outcome, BookkeepingRead::Outcome::Done);
    // The loop below indexes both lists by the same position, so a dropped or added row has to end
    // the test here.
    ASSERT_EQ(r.accounts.size(), rows.size());
    // Rounds halves away from zero by working on the absolute value: -500 becomes (500 + 500) /
    // 1000 = 1 and then -1. Integer division on the negative number itself would cut towards zero.
    auto thousands = [](long long forints) {
        const long long whole = (std::llabs(forints) + 500) / 1000;
        return forints < 0 ? -whole : whole;
    };
    int summaries = 0, nonEmpty = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ImportedAccount& a = r.accounts[i];
        // Rows that are not summary accounts keep their own opening, whatever their kind, since
        // the journal is empty here.
        long long debit = rows[i].nytart.toLongLong(), credit = rows[i].nykov.toLongLong();
        if (rows[i].konyvel == u"2"_s) {
            ++summaries;
            const QString prefix = rows[i].fokszam.trimmed();
            // The summary row's own opening is thrown away and replaced by the sum, so it stays 0
            // when nothing lies under it.
            debit = credit = 0;
            for (const BookAccountRow& p : rows) {
                // The prefix test also accepts an equal number, so a postable account with the
                // summary account's own number counts. Other kinds of row and nested summary
                // accounts do not.
                if (p.konyvel == u"1"_s && p.fokszam.startsWith(prefix)) {
                    debit += p.nytart.toLongLong();
                    credit += p.nykov.toLongLong();
                }
            }
            nonEmpty += debit != 0 ? 1 : 0;
        }
        // The stored number loses trailing blanks but keeps a leading one, while the matching
        // above ignores both.
        QString number = rows[i].fokszam;
        while (number.endsWith(u' '))
            number.chop(1);
        EXPECT_EQ(a.fokszam, number) << i;
        EXPECT_EQ(a.nytart, tbl::Decimal(thousands(debit))) << i;
        EXPECT_EQ(a.nykov, tbl::Decimal(thousands(credit))) << i;
    }
    // These floors guard the test itself: a changed seed or mix that produced hardly any summary
    // accounts, or mostly zero sums, would otherwise pass without checking much.
    EXPECT_GT(summaries, 100);
    EXPECT_GT(nonEmpty, 100);
    // The empty-numbered summary account sums every postable account.
    long long all = 0;
    for (const BookAccountRow& p : rows)
        all += p.konyvel == u"1"_s ? p.nytart.toLongLong() : 0;
    // The empty number is a prefix of each account number; its row was added last but one.
    EXPECT_EQ(r.accounts[rows.size() - 2].nytart, tbl::Decimal(thousands(all)));
    EXPECT_EQ(r.accounts.back().nytart, tbl::Decimal(0));
}

TEST_F(FokszImport, BookkeepingFilesThatCannotBeTakenOverSayWhy)
{
    const std::vector<BookAccountRow> one = {{u"381"_s, u"Pénztár"_s, u"1"_s}};
    struct Case
    {
        const char* what;
        std::function<void(const QString& folder)> prepare;
        BookkeepingRead::Outcome outcome;
        QString file;
    };
    auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Each case first writes a good pair of files, or one with a single bad amount, and then
    // spoils at most one of them, so the reported outcome can only come from that fault. The
    // journal sum case adds two amounts that fit one by one: together they make -120 000 000 000
    // thousand. It is blamed on the account file, since the total belongs to the account, while an
    // unusable single item is blamed on `nt.dbf`.
    const Case cases[] = {
        {"no account file",
         [&](const QString& d) {
             writeBookkeeping(d, Layout::Dos, one, {});
             QFile::remove(d + u"fokszam.dbf"_s);
         },
         BookkeepingRead::Outcome::NoAccountFile, u"fokszam.dbf"_s},
        {"no journal",
         [&](const QString& d) {
             writeBookkeeping(d, Layout::Dos, one, {});
             QFile::remove(d + u"nt.dbf"_s);
         },
         BookkeepingRead::Outcome::NoJournalFile, u"nt.dbf"_s},
        {"account file that is no table",
         [&](const QString& d) {
             writeBookkeeping(d, Layout::Dos, one, {});
             writeFile(d + u"fokszam.dbf"_s, "fokszam;foknev\n381;Penztar\n");
         },
         BookkeepingRead::Outcome::Unreadable, u"fokszam.dbf"_s},
        {"journal without its side",
         [&](const QString& d) {
             writeBookkeeping(d, Layout::Dos, one, {});
             DbfWriter n(Layout::Dos,
                         {{u"NAPLO"_s, 'C', 1}, {u"FOKSZAM"_s, 'C', 8}, {u"OSSZ"_s, 'N', 12}});
             ASSERT_TRUE(n.write(d + u"nt.dbf"_s));
         },
         BookkeepingRead::Outcome::MissingField, u"nt.dbf"_s},
        {"amount beyond the table",
         [&](const QString& d) {
             // -99 999 999 999 500 Ft is -100 000 000 000 thousand: one too many.
             writeBookkeeping(d, Layout::Dos,
                              {{u"381"_s, u"Pénztár"_s, u"1"_s},
                               {u"382"_s, u"Nagy"_s, u"1"_s, u"2"_s, u"0"_s, u"0"_s, u"0"_s,
                                u"-99999999999500"_s}},
                              {});
         },
         BookkeepingRead::Outcome::OutOfRange, u"fokszam.dbf"_s},
        {"opening journal summed beyond the table",
         [&](const QString& d) {
             writeBookkeeping(d, Layout::Dos, one,
                              {{u"1"_s, u"381"_s, u"K"_s, u"-60000000000000"_s},
                               {u"1"_s, u"381"_s, u"K"_s, u"-60000000000000"_s}});
         },
         BookkeepingRead::Outcome::OutOfRange, u"fokszam.dbf"_s},
        // Values no number holds must not pass as 0 Ft.
        {"asterisks in an account's amount",
         [&](const QString& d) {
             writeBookkeeping(d, Layout::Dos,
                              {{u"381"_s, u"Pénztár"_s, u"1"_s, u"2"_s, u"0"_s, u"0"_s,
                                u"****************"_s, u"0"_s}},
                              {});
         },
         BookkeepingRead::Outcome::OutOfRange, u"fokszam.dbf"_s},
        {"journal amount beyond any number",
         [&](const QString& d) {
             writeBookkeeping(d, Layout::Dos, one,
                              {{u"1"_s, u"381"_s, u"T"_s, u"999999999999999.00"_s}});
         },
         BookkeepingRead::Outcome::OutOfRange, u"nt.dbf"_s},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Folders are numbered in the order of the cases, and the checks after the loop open the
        // fifth and sixth by name. A case inserted before them shifts those numbers.
        const QString folder = m_dir.mkdir(u"eset%1"_s.arg(++n));
        c.prepare(folder);
        const BookkeepingRead r = readBookkeeping(folder, BookLayout::Dos, u"1"_s);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.file, c.file) << c.what;
        // No accounts may come back with a fault, even when good rows were read before it, so a
        // partly read ledger cannot replace the stored one.
        EXPECT_TRUE(r.accounts.empty()) << c.what;
        if (c.outcome == BookkeepingRead::Outcome::MissingField) {
            EXPECT_EQ(r.field, u"tk"_s);
        }
    }
    // The faulty row is named: the second record, account 382, its closing credit.
    const QString folder = m_dir.mkdir(u"eset5"_s);
    const BookkeepingRead r = readBookkeeping(folder, BookLayout::Dos, u"1"_s);
    // Rows count from 1 here, so account 381 is row 1 and the faulty 382 is row 2.
    EXPECT_EQ(r.row, 2);
    EXPECT_EQ(r.fokszam, u"382"_s);
    EXPECT_EQ(amountCaption(r.amount), u"Egyenleg K"_s);
    // Amounts are numbered 0 to 3 as opening debit, opening credit, closing debit and closing
    // credit. The summed journal items were on side K, hence 1.
    EXPECT_EQ(readBookkeeping(m_dir.mkdir(u"eset6"_s), BookLayout::Dos, u"1"_s).amount, 1);
}

TEST_F(FokszImport, LayoutFReadsEveryAccountRowOfTheFirstSheet)
{
    XlsWriter w(XlsWriter::Format::Biff8);
    w.row(0, {u"Főkönyvi szám"_s, u"Megnevezés"_s, u"NyT"_s, u"NyK"_s, u"ET"_s, u"EK"_s, u"I/N"_s});
    // `N` in column G makes a summary account, stored as 2. It keeps the amounts of its own row:
    // the opening stays 0 and is not summed from 381 and 382.
    w.row(1, {u" 38 "_s, u"Pénztár összesen"_s, 0, 0, 2800, 0, u"N"_s});
    // Numbers and texts mix freely in a row: a numeric 381 is an account number, and `-3,5` is
    // read with a decimal comma. Halves go away from zero, so 1400.5 becomes 1401 and -3.5 becomes
    // -4.
    w.row(2, {381, u"Pénztár"_s, 1400.5, u"12"_s, 1399.4, u"-3,5"_s, u"I"_s});
    // A small `n` does not count as the mark, so this row is stored as a postable account, just
    // like the one further down without a mark.
    w.row(3, {u"382"_s, u"kis n betű"_s, 1, 2, 3, 4, u"n"_s});
    // Without an account number the row is left out, and its amounts of 5 appear nowhere.
    w.row(4, {QVariant(), u"nincs számlaszám"_s, 5, 5, 5, 5, u"N"_s});
    w.row(5, {u"123456789"_s, u"üres G"_s, u"1.234.567"_s, u"1.234"_s, u"abc"_s});
    // Dates in amount columns come through as spreadsheet day numbers, whether typed as text or
    // held as a date: 45291 for the last day of 2023 and 45292 for the day after.
    w.row(6, {u"466"_s, u"dátum szövegként"_s, u"2023.12.31"_s, 0, 0, QDate(2024, 1, 1)});
    const std::optional<sheet::Sheet> s = writeSheet(w);
    ASSERT_TRUE(s);
    const SheetRead r = readSheet(*s, SheetColumns::F);
    ASSERT_EQ(r.outcome, SheetRead::Outcome::Done);
    // The list holds amount numbers, not rows: the dotted texts `1.234.567` and `1.234` stood in
    // opening debit and credit. `abc` also ends as 0 but is not reported.
    EXPECT_EQ(r.unreadable, (std::vector<int>{0, 1}));
    EXPECT_FALSE(r.largeClosing);
    store(r.accounts);
    EXPECT_EQ(accountRows(m_db), (std::vector<std::string>{
                                     "38|Pénztár összesen|2|0|0|0|2800|0",
                                     "381|Pénztár|1|0|1401|12|1399|-4",
                                     "382|kis n betű|1|0|1|2|3|4",
                                     "12345678|üres G|1|0|0|0|0|0",
                                     "466|dátum szövegként|1|0|45291|0|0|45292",
                                 }));
}

TEST_F(FokszImport, LayoutFRTakesTheClosingAmountsFromIAndJ)
{
    XlsWriter w(XlsWriter::Format::Biff5);
    w.row(0, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"J"_s});
    // The 777 values fill columns E, F and H, which this layout must skip; one of them in the
    // result would show a wrong column.
    w.row(1, {u"38"_s, u"Pénztár őű"_s, 1, 2, 777, 777, u"N"_s, 777, 150000000, 4});
    // The row ends at column I. The mark in G and the closing credit in J are missing, which gives
    // a postable account and a credit of 0.
    w.row(2, {u"381"_s, u"Pénztár"_s, 0, 0, 0, 0, QVariant(), QVariant(), 5});
    const std::optional<sheet::Sheet> s = writeSheet(w);
    ASSERT_TRUE(s);
    const SheetRead r = readSheet(*s, SheetColumns::FR);
    ASSERT_EQ(r.outcome, SheetRead::Outcome::Done);
    EXPECT_FALSE(r.largeClosing); // the hint on forints belongs to layout F
    store(r.accounts);
    EXPECT_EQ(accountRows(m_db), (std::vector<std::string>{
                                     "38|Pénztár őű|1|0|1|2|150000000|4",
                                     "381|Pénztár|1|0|0|0|5|0",
                                 }));
}

TEST_F(FokszImport, SheetsThatCannotBeImportedNameTheirFault)
{
    struct Case
    {
        const char* what;
        SheetColumns columns;
        QVariantList row;
        SheetRead::Outcome outcome;
        int amount;
    };
    // Whether there are enough columns depends on the widest row: six cells fall short of G, nine
    // fall short of J. The refused amounts show that the limit is tighter below zero, where the
    // minus sign takes a place: 1 000 000 000 000 is too large, and -100 000 000 000 is already
    // too small. The last case has no account number, so amounts are checked even in a row that
    // would be left out.
    const Case cases[] = {
        {"F needs G",
         SheetColumns::F,
         {u"1"_s, u"a"_s, 1, 1, 1, 1},
         SheetRead::Outcome::TooFewColumns,
         0},
        {"FR needs J",
         SheetColumns::FR,
         {u"1"_s, u"a"_s, 1, 1, 1, 1, u"I"_s, 1, 1},
         SheetRead::Outcome::TooFewColumns,
         0},
        {"closing debit too large",
         SheetColumns::F,
         {u"1"_s, u"a"_s, 1, 1, 1000000000000.0, 1, u"I"_s},
         SheetRead::Outcome::OutOfRange,
         2},
        {"opening credit too small",
         SheetColumns::F,
         {u"1"_s, u"a"_s, 1, -100000000000.0, 1, 1, u"I"_s},
         SheetRead::Outcome::OutOfRange,
         1},
        {"text of too many digits",
         SheetColumns::FR,
         {QVariant(), u"a"_s, 1, 1, 1, 1, 1, 1, 1, u"99999999999999999999"_s},
         SheetRead::Outcome::OutOfRange,
         3},
    };
    for (const Case& c : cases) {
        XlsWriter w;
        w.row(0, {u"A"_s, u"B"_s});
        // A good row ahead of the faulty one makes the check for empty accounts meaningful.
        w.row(1, {u"10"_s, u"jó sor"_s});
        // Row index 2 is left blank on purpose: the fault has to be reported as sheet row 4,
        // counted from 1 with the gap included.
        w.row(3, c.row);
        const std::optional<sheet::Sheet> s = writeSheet(w);
        ASSERT_TRUE(s);
        const SheetRead r = readSheet(*s, c.columns);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_TRUE(r.accounts.empty()) << c.what;
        if (c.outcome == SheetRead::Outcome::OutOfRange) {
            EXPECT_EQ(r.row, 4) << c.what;
            EXPECT_EQ(r.amount, c.amount) << c.what;
        }
    }
    EXPECT_EQ(amountColumn(SheetColumns::F, 2), u"E"_s);
    EXPECT_EQ(amountColumn(SheetColumns::FR, 3), u"J"_s);
}

TEST(FokszImportPath, OnlyFokimpXlsOnAPathWithoutBlanksIsAccepted)
{
    // The whole file name has to match, in either case and with blanks after it ignored, so
    // neither `xfokimp.xls` nor `fokimp.xlsx` passes. Both kinds of slash separate folders. A
    // blank inside a folder name has its own answer, although the file name there is right.
    const std::pair<QString, SheetPathCheck> cases[] = {
        {u"/home/iroda/fokimp.xls"_s, SheetPathCheck::Ok},
        {u"/home/iroda/FOKIMP.XLS "_s, SheetPathCheck::Ok},
        {u"C:\\iroda\\Fokimp.xls"_s, SheetPathCheck::Ok},
        {u"/home/iroda/fokimp2.xls"_s, SheetPathCheck::WrongName},
        {u"/home/iroda/xfokimp.xls"_s, SheetPathCheck::WrongName},
        {u"/home/iroda/fokimp.xlsx"_s, SheetPathCheck::WrongName},
        {u"/home/iroda kft/fokimp.xls"_s, SheetPathCheck::BlankInPath},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(checkSheetPath(path), expected) << path.toStdString();
}
