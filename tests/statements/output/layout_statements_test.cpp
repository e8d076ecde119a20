/*
 * Renders each statement layout to a PDF and checks the text read back from it. keszitMerl,
 * keszitEredm or keszitCash picks the rows, a PrintGlobals says how to print them, a layout
 * function combines heading and globals, and pdfOf renders the result and returns its squeezed
 * text. SetUp fills the tables with known amounts first. expectRowsInOrder compares the text with
 * the same cursor that was printed, so it does not test which rows were picked. The last test
 * checks taxNumberText alone.
 */
#include "client_fixture.h"
#include "pdftext.h"
#include "platform/report/pdfkit.h"
#include "statements/layouts/layout_frame.h"
#include "statements/layouts/layout_statements.h"

#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

using namespace statements;

namespace {

/// Every line with its blanks squeezed, joined by '\n'; pages stay apart by '\f'.
QString squeezed(const QString& text)
{
    QStringList pages;
    // simplified() treats a form feed as white space, so the pages are split off first; otherwise
    // the page breaks that are counted later would vanish.
    for (const QString& page : text.split('\f')) {
        QStringList out;
        for (const QString& line : page.split('\n'))
            out << line.simplified();
        pages << out.join('\n');
    }
    return pages.join('\f');
}

/// Without any blank: letter-spaced captions ("E S Z K Ö Z Ö K") read as the reader sees them.
QString compact(QString s)
{
    return s.remove(' ');
}

/// The words of a name that fit one printed line for sure.
QString nameStart(const QString& name)
{
    QString s = name.simplified();
    if (s.size() <= 24)
        return s;
    // Searching back from index 24 keeps whole words: a last blank at 18 gives the first 18
    // characters. Without a blank the name is cut at 24, in the middle of a word.
    const qsizetype cut = s.lastIndexOf(' ', 24);
    return s.left(cut > 0 ? cut : 24);
}

QString grouped(qint64 v)
{
    QString digits = QString::number(qAbs(v));
    // The points go in from the right, so inserting one does not shift the places still to come:
    // 1234567 becomes 1234.567 at i = 4 and 1.234.567 at i = 1. The sign is added last and never
    // counts as a digit.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, '.');
    return (v < 0 ? "-" : "") + digits;
}

/// A created client/year with amounts in every statement.
class StatementLayouts : public CreatedClient
{
protected:
    void SetUp() override
    {
        CreatedClient::SetUp();
        for (const char* table :
             {"merlega", "merlegb", "merlegm", "eredmko", "eredmkf", "eredmkm", "cash"}) {
            tbl::WorkArea& t = m_session.use(m_db, table);
            const bool cash = QString(table) == "cash";
            qint64 i = 0;
            // For i = 2 this stores targyev 2000 + 7 + 27158 = 29165 and elozo -222; for i = 1
            // both are 0.
            for (t.goTop(); !t.eof(); t.skip(), ++i) {
                // Every third detail row stays empty; the others carry grouped amounts.
                tbl::Fields f = {{"targyev", (i % 3 == 1) ? 0 : qint64(1000 * i + 7 + i * 13579)},
                                 {"elozo", (i % 3 == 1) ? 0 : qint64(-(i * 111))}};
                // Row 4 falls among the empty ones (4 % 3 == 1) and still gets mod 25, so a
                // table's only modification sits in a row with no other amount. The cash table is
                // given no mod.
                if (!cash)
                    f.push_back({"mod", i == 4 ? 25 : 0});
                t.replace(f);
            }
        }
    }

    StatementHeading heading() const
    {
        return StatementHeading{"Árvíztűrő-Ház Bt.", "12345678142",       "01-06-123456",
                                QDate(2023, 1, 1),   QDate(2023, 12, 31), 2023};
    }

    QString pdfOf(const rpt::Layout& layout, const tbl::Cursor& rows, const QString& name)
    {
        const QString path = m_dir.file(name + ".pdf");
        rpt::PdfKit kit;
        // EXPECT and not ASSERT, which returns without a value and so does not compile in a
        // function that returns a QString.
        EXPECT_TRUE(kit.start(path)) << qPrintable(kit.errorString());
        rpt::RenderOptions opt;
        opt.printDate = QDate(2024, 5, 31);
        kit.render(layout, rows, opt);
        EXPECT_TRUE(kit.finish()) << qPrintable(kit.errorString());
        return squeezed(pdfText(path));
    }

    /// Each row's line, in row order, starts with its printed number, holds
    /// the start of its name and ends with its amounts.
    static void expectRowsInOrder(const QString& text, tbl::Cursor rows, const QString& nameField,
                                  const QStringList& amounts, const std::string& what)
    {
        // Page breaks become line ends, so the search runs on across pages and passes over
        // repeated headers.
        const QStringList lines = QString(text).replace('\f', '\n').split('\n');
        // at only moves forward, past each line it has matched. A row printed too early is
        // therefore not found, and two rows with the same name need two lines.
        qsizetype at = 0;
        int seen = 0;
        for (rows.goTop(); !rows.eof(); rows.skip()) {
            const QString name = compact(nameStart(rows.value(nameField).toString()));
            if (name.isEmpty())
                continue;
            while (at < lines.size() && !compact(lines[at]).contains(name))
                ++at;
            ASSERT_LT(at, lines.size()) << what << ": row " << rows.recno() << " "
                                        << qPrintable(name) << " not found in order";
            const QString line = lines[at++];
            const QString number = rows.value("szam").toString().trimmed();
            if (!number.isEmpty()) {
                // The blank after the number keeps "1" from matching a line that starts with "10".
                EXPECT_TRUE(line.startsWith(number + " ")) << what << ": " << qPrintable(line);
            }
            // Zero is expected as "0", not as a blank. With all three columns the row filled at i
            // = 2 must end in " -222 0 29.165"; the leading blank keeps an expected 165 from
            // passing on 29.165.
            QStringList shown;
            for (const QString& a : amounts)
                shown << grouped(rows.value(a).toDecimal().toInt64());
            EXPECT_TRUE(line.endsWith(" " + shown.join(' ')))
                << what << ": " << qPrintable(line) << " should end with "
                << qPrintable(shown.join(' '));
            ++seen;
        }
        // Without this an empty selection would pass, as the loop would check nothing.
        EXPECT_GT(seen, 3) << what;
    }
};

// First index: 0 balance sheet, 1 income statement, 2 cash flow. Second: the language less one, so
// German balance sheet rows use [0][2], mnev3.
const char* const kNameFields[3][3] = {
    {"mnev", "mnev2", "mnev3"}, {"ernev", "mnev2", "mnev3"}, {"cnev", "cnev2", "cnev3"}};

TEST_F(StatementLayouts, EveryBalanceSheetVersionInEveryLanguage)
{
    const struct
    {
        const char* version;
        const char* table;
    } versions[] = {{"A", "merlega"}, {"B", "merlegb"}, {"M", "merlegm"}};
    for (const auto& v : versions)
        for (int evek : {1, 2})
            for (int lang : {1, 2, 3}) {
                const PrintOptions o{lang, 1, evek};
                const tbl::Cursor rows = keszitMerl(m_session.area(v.table), v.version, o);
                // The globals need the rows as well as the options: the same options print the
                // modification column or not, depending on the mod amounts in the rows.
                const PrintGlobals g = printGlobals(o, rows);
                const rpt::Layout layout = balanceLayout(v.version, heading(), g);
                const std::string what = std::string(v.version) + " years " + std::to_string(evek) +
                                         " lang " + std::to_string(lang);
                const QString text =
                    pdfOf(layout, rows, QString("m_%1_%2_%3").arg(v.version).arg(evek).arg(lang));
                // Version M keeps one layout for both year choices; A and B change to merleg2 for
                // a single year. The QString makes the comparison one of text, not of pointers.
                EXPECT_EQ(layout.name, v.version == QString("M") ? "merleg_m"
                                       : evek == 1               ? "merleg2"
                                                                 : "merleg");
                EXPECT_TRUE(text.contains("Árvíztűrő-Ház Bt.")) << what;
                EXPECT_TRUE(text.contains("12345678-1-42")) << what;
                EXPECT_TRUE(text.contains("2023.01.01 – 2023.12.31")) << what;
                EXPECT_TRUE(text.contains(lang == 1   ? "MÉRLEG"
                                          : lang == 2 ? "BALANCE SHEET"
                                                      : "BILANZ"))
                    << what;
                // The order is that of the printed columns. For one year only targyev is looked
                // for, whatever g.pmodos says; with two years mod stands between elozo and
                // targyev.
                QStringList amounts = {"targyev"};
                if (evek == 2)
                    amounts = g.pmodos ? QStringList{"elozo", "mod", "targyev"}
                                       : QStringList{"elozo", "targyev"};
                expectRowsInOrder(text, rows, kNameFields[0][lang - 1], amounts, what);
                // Page numbers count the pages; the column headers repeat on each.
                const int pages = int(text.count('\f'));
                // This counts on a form feed after each page, the last one included: two pages
                // give two feeds and "Page 1 of 2".
                EXPECT_TRUE(text.contains(lang == 1   ? QString("1/%1. oldal").arg(pages)
                                          : lang == 2 ? QString("Page 1 of %1").arg(pages)
                                                      : QString("Seite 1 von %1").arg(pages)))
                    << what;
                const char* itemCaption = lang == 1   ? "A tétel megnevezése"
                                          : lang == 2 ? "Item"
                                                      : "Posten";
                EXPECT_GE(text.count(itemCaption), pages) << what;
            }
}

TEST_F(StatementLayouts, EveryIncomeStatementVersionInEveryLanguage)
{
    const struct
    {
        const char* version;
        const char* table;
        const char* subtitle;
    } versions[] = {{"O", "eredmko", "(összköltség eljárással)"},
                    {"F", "eredmkf", "(forgalmi költség eljárással)"},
                    {"M", "eredmkm", "mikrogazdálkodói beszámoló"}};
    for (const auto& v : versions)
        for (int evek : {1, 2})
            for (int lang : {1, 2, 3}) {
                const PrintOptions o{lang, 3, evek};
                const tbl::Cursor rows = keszitEredm(m_session.area(v.table), v.version, o);
                const PrintGlobals g = printGlobals(o, rows);
                const rpt::Layout layout = incomeLayout(v.version, heading(), g);
                const std::string what = std::string(v.version) + " years " + std::to_string(evek) +
                                         " lang " + std::to_string(lang);
                const QString text =
                    pdfOf(layout, rows, QString("e_%1_%2_%3").arg(v.version).arg(evek).arg(lang));
                if (lang == 1) {
                    EXPECT_TRUE(text.contains(v.subtitle)) << what;
                }
                EXPECT_TRUE(text.contains(lang == 1   ? "EREDMÉNYKIMUTATÁS"
                                          : lang == 2 ? "PROFIT AND LOSS ACCOUNT"
                                                      : "GEWINN- UND VERLUSTRECHNUNG"))
                    << what;
                QStringList amounts = {"targyev"};
                if (evek == 2)
                    amounts = g.pmodos ? QStringList{"elozo", "mod", "targyev"}
                                       : QStringList{"elozo", "targyev"};
                expectRowsInOrder(text, rows, kNameFields[1][lang - 1], amounts, what);
            }
}

TEST_F(StatementLayouts, TheCashFlowInEveryLanguage)
{
    for (int lang : {1, 2, 3}) {
        const tbl::Cursor rows = keszitCash(m_session.area("cash"));
        // Built by hand, as keszitCash takes no options: two years, and pmodos false because the
        // cash rows were given no mod.
        const PrintGlobals g{lang, 1, 2, false};
        const QString text = pdfOf(cashk(heading(), g), rows, QString("c_%1").arg(lang));
        EXPECT_TRUE(text.contains(lang == 1   ? "CASH FLOW-KIMUTATÁS"
                                  : lang == 2 ? "CASH FLOW STATEMENT"
                                              : "KAPITALFLUSSRECHNUNG"));
        expectRowsInOrder(text, rows, kNameFields[2][lang - 1], {"elozo", "targyev"},
                          "cash lang " + std::to_string(lang));
    }
}

TEST_F(StatementLayouts, TheModificationColumnShowsOnlyWhenARowHasOne)
{
    tbl::WorkArea& a = m_session.area("merlega");
    const PrintOptions o{1, 3, 2};
    const tbl::Cursor with = keszitMerl(a, "A", o);
    // Without a modified row among those picked, the first half of the test would prove nothing;
    // the 25 from SetUp provides it.
    ASSERT_TRUE(hasModifications(with));
    EXPECT_TRUE(
        pdfOf(merleg(heading(), printGlobals(o, with)), with, "mod1").contains("Előző év(ek)"));
    // The options stay the same and only mod changes, to 0 in every row. The rows are picked again
    // so that the selection and the globals are made from the changed table.
    a.replaceAll("mod", [](const tbl::WorkArea&) { return tbl::Value(0); });
    const tbl::Cursor without = keszitMerl(a, "A", o);
    EXPECT_FALSE(pdfOf(merleg(heading(), printGlobals(o, without)), without, "mod0")
                     .contains("Előző év(ek)"));
}

TEST_F(StatementLayouts, AmountsBeyondTheirFieldPrintTheOverflowMarkInEveryLayout)
{
    // The first row of every statement holds amounts beyond the field's range at both
    // ends and in the width of a number the column could still hold; the second the
    // field's limits, which print as numbers.
    for (const char* table :
         {"merlega", "merlegb", "merlegm", "eredmko", "eredmkf", "eredmkm", "cash"}) {
        tbl::WorkArea& t = m_session.area(table);
        t.goTop();
        const bool cash = QString(table) == "cash";
        // targyev and elozo go one step outside their range: the limits 999999999 and -99999999
        // both fill nine characters, sign included, while 1000000000 and -100000000 need ten. mod
        // goes far beyond, with twelve digits.
        tbl::Fields over = {{"targyev", qint64(1'000'000'000)}, {"elozo", qint64(-100'000'000)}};
        tbl::Fields limits = {{"targyev", qint64(999'999'999)}, {"elozo", qint64(-99'999'999)}};
        if (!cash) {
            over.push_back({"mod", qint64(123'456'789'012)});
            limits.push_back({"mod", qint64(5)});
        }
        t.replace(over);
        t.skip();
        t.replace(limits);
    }
    const struct
    {
        // This is also part of the PDF's name, and its first letter selects the name field further
        // down: c for the cash flow, e for an income statement, otherwise a balance sheet.
        const char* what;
        std::function<tbl::Cursor(const PrintOptions&)> rows;
        std::function<rpt::Layout(const PrintGlobals&)> layout;
        int evek;
    } layouts[] = {
        {"merleg",
         [&](const PrintOptions& o) { return keszitMerl(m_session.area("merlega"), "A", o); },
         [&](const PrintGlobals& g) { return merleg(heading(), g); }, 2},
        {"merleg2",
         [&](const PrintOptions& o) { return keszitMerl(m_session.area("merlegb"), "B", o); },
         [&](const PrintGlobals& g) { return merleg2(heading(), g); }, 1},
        {"merleg_m",
         [&](const PrintOptions& o) { return keszitMerl(m_session.area("merlegm"), "M", o); },
         [&](const PrintGlobals& g) { return merleg_m(heading(), g); }, 2},
        {"eredm",
         [&](const PrintOptions& o) { return keszitEredm(m_session.area("eredmkf"), "F", o); },
         [&](const PrintGlobals& g) { return eredm(heading(), g); }, 2},
        {"eredm2",
         [&](const PrintOptions& o) { return keszitEredm(m_session.area("eredmko"), "O", o); },
         [&](const PrintGlobals& g) { return eredm2(heading(), g); }, 1},
        {"eredm_m",
         [&](const PrintOptions& o) { return keszitEredm(m_session.area("eredmkm"), "M", o); },
         [&](const PrintGlobals& g) { return eredm_m(heading(), g); }, 2},
        {"cashk", [&](const PrintOptions&) { return keszitCash(m_session.area("cash")); },
         [&](const PrintGlobals& g) { return cashk(heading(), g); }, 2},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.what);
        const PrintOptions o{1, 3, l.evek};
        const tbl::Cursor rows = l.rows(o);
        PrintGlobals g = printGlobals(o, rows);
        g.pevek = l.evek;
        QStringList marked = {"targyev"};
        if (l.evek == 2)
            marked =
                g.pmodos ? QStringList{"elozo", "mod", "targyev"} : QStringList{"elozo", "targyev"};
        const QString text = pdfOf(l.layout(g), rows, QString("over_") + l.what);
        const QStringList lines = QString(text).replace('\f', '\n').split('\n');
        // The Hungarian row names, by statement: balance sheets, income statements, cash flow.
        const char* nameField = kNameFields[l.what[0] == 'c' ? 2 : l.what[0] == 'e' ? 1 : 0][0];
        // A copy to move, as rows is const. Its first two rows must be the two records written
        // above, or the wrong lines are checked.
        tbl::Cursor r = rows;
        r.goTop();
        const QString first = compact(nameStart(r.value(nameField).toString()));
        r.skip();
        const QString second = compact(nameStart(r.value(nameField).toString()));
        const auto lineOf = [&](const QString& name) {
            for (const QString& line : lines)
                if (compact(line).contains(name))
                    return line;
            // The failure is recorded and an empty string returned, so the endsWith check on it
            // fails as well and the other layouts still run.
            ADD_FAILURE() << "no line " << qPrintable(name);
            return QString();
        };
        // One mark for each printed column: three with mod, two without, one for a single year.
        const QStringList marks(marked.size(), "*********");
        EXPECT_TRUE(lineOf(first).endsWith(" " + marks.join(' '))) << qPrintable(lineOf(first));
        EXPECT_FALSE(text.contains("1.000.000.000")) << "never a number that is cut";
        EXPECT_FALSE(text.contains("**********")) << "the mark is nine stars everywhere";
        QStringList limits;
        // With all three columns the second row must end in " -99.999.999 5 999.999.999".
        for (const QString& c : marked)
            limits << (c == "elozo" ? "-99.999.999" : c == "mod" ? "5" : "999.999.999");
        EXPECT_TRUE(lineOf(second).endsWith(" " + limits.join(' '))) << qPrintable(lineOf(second));
    }
}

TEST(TaxNumber, ElevenDigitsAreGrouped)
{
    // Eleven digits split 8-1-2. A number that already has its dashes and an empty one come back
    // unchanged.
    EXPECT_EQ(taxNumberText("12345678142"), "12345678-1-42");
    EXPECT_EQ(taxNumberText("12345678-1-42"), "12345678-1-42");
    EXPECT_EQ(taxNumberText(""), "");
}

} // namespace
