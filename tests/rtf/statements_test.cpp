// The statements as RTF, read back by LibreOffice: golden texts of the layouts' branches and
// the same row labels and amounts as the printed PDF, in the three languages.
#include "rtfdocs.h"

#include "pdftext.h"
#include "platform/report/pdfkit.h"
#include "statements/export/keszit.h"
#include "statements/layouts/layout_statements.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

/// Fills every row of the statement tables: every third row stays empty, the others carry
/// amounts of four to seven digits, some negative; one row of each has a modification.
void fillAmounts(tbl::DataSession& s, const std::shared_ptr<tbl::Database>& db)
{
    for (const char* table : {"merlega", "merlegb", "merlegm", "eredmko", "eredmkf", "eredmkm"}) {
        tbl::WorkArea& t = s.use(db, QString::fromLatin1(table));
        qint64 i = 0;
        for (t.goTop(); !t.eof(); t.skip(), ++i) {
            // Rows 1, 4, 7 and so on, counted from zero, get 0 in both years.
            const bool empty = i % 3 == 1;
            // Row 3 gets 3000 + 7 + 40737 = 43744 and -1234570. Row 5 gets 72902, -1234572 and the
            // modification of 2500. The odd rows that are not empty are negative in elozo, so both
            // signs reach the output.
            t.replace(tbl::Fields{
                {u"targyev"_s, empty ? 0 : qint64(1000 * i + 7 + i * 13579)},
                {u"elozo"_s, empty ? 0 : (i % 2 ? -qint64(1234567 + i) : qint64(4321 * i + 1000))},
                {u"mod"_s, i == 5 ? 2500 : 0}});
        }
        s.close(QString::fromLatin1(table));
    }
}

// Fixture that fills the tables anew before each test and can print a statement to PDF from the
// same database as the RTF, so that differences come from the output and not from the data.
class RtfStatements : public RtfDocTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the amounts are written through m_db, which this
        // class does not set.
        RtfDocTest::SetUp();
        tbl::DataSession s;
        fillAmounts(s, m_db);
    }

    /// The statement as the print dialog writes it to PDF, its lines squeezed.
    QString pdfOf(bool balance, const QString& version, int nyelv)
    {
        tbl::DataSession s;
        const QString table = balance ? *statements::balanceSheetTable(version)
                                      : *statements::incomeStatementTable(version);
        tbl::WorkArea& t = s.use(m_db, table, {}, tbl::OpenMode::Shared);
        // The language comes from the argument but the rows and years from m_options, so a caller
        // must leave those as they were when it wrote the RTF to compare.
        const statements::PrintOptions o{nyelv, m_options.sorok, m_options.evek};
        const tbl::Cursor rows =
            balance ? statements::keszitMerl(t, version, o, statements::CursorFor::PrintDialog)
                    : statements::keszitEredm(t, version, o, statements::CursorFor::PrintDialog);
        const statements::PrintGlobals g = statements::printGlobals(o, rows);
        const statements::StatementHeading h{u"Próba Kft."_s, u"12345678242"_s, u"0209123456"_s,
                                             m_options.kdat,  m_options.vdat,   2023};
        const rpt::Layout layout = balance ? statements::balanceLayout(version, h, g)
                                           : statements::incomeLayout(version, h, g);
        const QString path = m_dir.file(u"%1_%2_%3.pdf"_s.arg(table).arg(nyelv).arg(version));
        rpt::PdfKit kit;
        // An ASSERT cannot stand here, since it returns without a value and this method returns a
        // QString. A failed start is reported and the method goes on.
        EXPECT_TRUE(kit.start(path));
        rpt::RenderOptions opt;
        opt.printDate = m_options.nydat;
        kit.render(layout, rows, opt);
        EXPECT_TRUE(kit.finish());
        return squeezedLines(pdfText(path)).join(u'\n');
    }
};

/// The grouped amounts of a text (every amount of the fixture has a group separator), in order.
QStringList amountsOf(const QString& text)
{
    // One to three digits, then groups of a dot and three digits: "-1.234.570" matches whole, with
    // its sign. The look-arounds refuse a neighbouring digit or dot, so a date such as 2024.02.28
    // gives nothing, nor does a number without a separator or an amount followed by a full stop.
    static const QRegularExpression amount(u"(?<![\\d.])-?\\d{1,3}(\\.\\d{3})+(?![\\d.])"_s);
    QStringList out;
    for (auto it = amount.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

// Takes out plain spaces only. Line breaks stay, so a caller that joins wrapped lines removes them
// itself.
QString compact(QString s)
{
    return s.remove(u' ');
}

// The same amounts under the versions 1, M and M, for the micro-entity statements.
class RtfMicroStatements : public RtfStatements
{
protected:
    ClientVersions versions() const override { return {u"1"_s, u"M"_s, u"M"_s}; }
};

} // namespace

// Two files from one database: all rows first, then the main rows of one year. m_options and the
// ceg row are changed between the two writes, so their order matters: emod16 has to become F after
// the first file and before the second.
TEST_F(RtfStatements, IncomeStatementByNatureAllRowsWithThePageBreak)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    m_options.sorok = 3;
    m_options.kellen = 2;
    const QString all = write(Document::IncomeStatement, u"eredm_o"_s);
    // Main rows only, current year: the modification column and the detail rows go.
    m_options.sorok = 2;
    m_options.evek = 1;
    m_options.kellen = 1;
    fill(u"ceg"_s, Row{{u"emod16"_s, u"F"_s}});
    const QString main = write(Document::IncomeStatement, u"eredm_f"_s);
    const auto texts = readBack({all, main});
    EXPECT_TRUE(matches(texts, all, u"income_o_all"_s));
    EXPECT_TRUE(matches(texts, main, u"income_f_main"_s));
}

// The first file is English with sorok 1 and one year, the second Hungarian with sorok 2 and both
// years. m_options keeps its values from one write to the next, so all three options are set
// again.
TEST_F(RtfStatements, BalanceSheetSidesOnTheirOwnPagesOrUnderTheirCaptions)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    m_options.sorok = 1;
    m_options.evek = 1;
    m_options.nyelv = 2;
    const QString english = write(Document::BalanceSheet, u"merleg_en"_s);
    m_options.sorok = 2;
    m_options.evek = 2;
    m_options.nyelv = 1;
    fill(u"ceg"_s, Row{{u"mmod16"_s, u"B"_s}});
    const QString main = write(Document::BalanceSheet, u"merleg_b"_s);
    const auto texts = readBack({english, main});
    EXPECT_TRUE(matches(texts, english, u"balance_a_nonempty_en"_s));
    EXPECT_TRUE(matches(texts, main, u"balance_b_main"_s));
}

TEST_F(RtfMicroStatements, MicroEntityBoxAndTables)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    // Filled before the first write, so both documents are made with this row in place. Of the
    // flags, ecsn alone is false.
    fill(u"obradat"_s, Row{{u"mikromdat"_s, QDate(2024, 2, 28)},
                           {u"szemely"_s, true},
                           {u"sznev"_s, u"Könyves Kálmán"_s},
                           {u"szreg"_s, u"123456"_s},
                           {u"hatar"_s, true},
                           {u"mashat"_s, 200},
                           {u"kapcsolt"_s, true},
                           {u"a9904"_s, u"Kölcsön a tagtól"_s},
                           {u"ecs"_s, true},
                           {u"ecsn"_s, false}});
    m_options.sorok = 3;
    const QString balance = write(Document::BalanceSheet, u"merleg_m"_s);
    m_options.nyelv = 3;
    m_options.evek = 1;
    const QString income = write(Document::IncomeStatement, u"eredm_m"_s);
    const auto texts = readBack({balance, income});
    EXPECT_TRUE(matches(texts, balance, u"balance_micro"_s));
    EXPECT_TRUE(matches(texts, income, u"income_micro_de"_s));
}

// Writes six RTF files, two statements in three languages, reads them back in one call and then
// compares each with a PDF made from the same tables.
TEST_F(RtfStatements, SameLabelsAndAmountsAsThePdfInEveryLanguage)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    m_options.sorok = 3;
    m_options.evek = 2;
    struct Case
    {
        bool balance;
        int nyelv;
        QString file;
    };
    std::vector<Case> cases;
    QStringList files;
    for (int nyelv = 1; nyelv <= 3; ++nyelv)
        for (bool balance : {true, false}) {
            m_options.nyelv = nyelv;
            const QString f = write(balance ? Document::BalanceSheet : Document::IncomeStatement,
                                    u"%1_%2"_s.arg(balance ? u"m"_s : u"e"_s).arg(nyelv));
            cases.push_back({balance, nyelv, f});
            files << f;
        }
    const auto texts = readBack(files);
    for (const Case& c : cases) {
        const std::string what = (c.balance ? "balance " : "income ") + std::to_string(c.nyelv);
        // A missing file stops the test here; at() below would throw instead.
        ASSERT_TRUE(texts.count(c.file)) << what;
        const QStringList& rtfLines = texts.at(c.file);
        const QString pdf = pdfOf(c.balance, c.balance ? u"A"_s : u"O"_s, c.nyelv);
        const QStringList rtfAmounts = amountsOf(rtfLines.join(u'\n'));
        // Two empty lists would be equal, so a good number of amounts is required before the
        // comparison counts.
        EXPECT_GT(rtfAmounts.size(), 50) << what;
        // The order is compared too, so swapped columns or a lost row fail.
        EXPECT_EQ(rtfAmounts, amountsOf(pdf)) << what;
        // Every row's label stands in both, the RTF with it whole in its cell.
        const QString pdfCompact = compact(pdf).remove(u'\n');
        tbl::DataSession s;
        tbl::WorkArea& t = s.use(m_db, c.balance ? u"merlega"_s : u"eredmko"_s);
        // The 3 and 2 repeat the sorok and evek set above; other values would select other rows
        // than the files hold.
        const statements::PrintOptions o{c.nyelv, 3, 2};
        tbl::Cursor rows = c.balance ? statements::keszitMerl(t, u"A"_s, o)
                                     : statements::keszitEredm(t, u"O"_s, o);
        const QString field = c.nyelv == 2   ? u"mnev2"_s
                              : c.nyelv == 3 ? u"mnev3"_s
                              : c.balance    ? u"mnev"_s
                                             : u"ernev"_s;
        for (rows.goTop(); !rows.eof(); rows.skip()) {
            const QString name = rows.value(field).toString().simplified();
            // This looks for a whole line equal to the label, so a label that is split or shares
            // its line fails.
            EXPECT_TRUE(rtfLines.contains(name)) << what << ": " << name.toStdString();
            // The PDF may wrap a long label among other columns, so just its first 20 characters
            // without spaces are looked for.
            EXPECT_TRUE(pdfCompact.contains(compact(name).left(20)))
                << what << ": " << name.toStdString();
        }
    }
}
