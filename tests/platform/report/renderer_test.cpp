/*
 * Renders layouts and checks the result mostly as plain text: render() turns a Layout and rows
 * into a Document of pages, toText() writes it out with form feeds separating the pages, and
 * squeezedLines() makes lines to compare. Rows come from a table through rowsOf(), which brings in
 * the order and filter of the work area, or from a Cursor made on the spot. The expected sums and
 * page breaks follow from the row values and the band heights in millimetres.
 */
#include "platform/report/document.h"
#include "report_fixture.h"

using namespace rpt;
using tbl::Fields;

namespace {

/// A ledger-like table in a real database: group code, name, amount.
class Renderer : public ::testing::Test
{
protected:
    // The groups are mixed here, so only an order on the table brings the rows of one group
    // together. The tag named csop sorts by csop and then nev.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_db = tbl::Database::create(m_folder.file("test.db"));
        m_db->createTable(tbl::TableDef("tetel")
                              .text("csop", 2)
                              .text("nev", 40)
                              .number("osszeg", 12)
                              .tag("csop", "csop+nev"));
        tbl::WorkArea& t = m_session.use(m_db, "tetel");
        const struct
        {
            const char* csop;
            const char* nev;
            int osszeg;
        } rows[] = {
            {"B", "Szállítók", 300},   {"A", "Pénztár", 1200},  {"A", "Bank", 1234567},
            {"B", "Adótartozás", -50}, {"C", "Kihagyott", 999}, {"B", "Őrző-védő díj", 25},
        };
        for (const auto& r : rows)
            t.append(Fields{{"csop", QString::fromUtf8(r.csop)},
                            {"nev", QString::fromUtf8(r.nev)},
                            {"osszeg", r.osszeg}});
    }

    tbl::WorkArea& area() { return m_session.area("tetel"); }

    /// Title, page header, a group by `csop` with its sum, detail, summary, page footer.
    static Layout groupedLayout()
    {
        Layout l;
        l.name = "proba";
        l.title = Band(8, {Item::constant("TÉTELEK LISTÁJA", 0, 100)});
        l.pageHeader = Band(
            6, {Item::constant("Név", 0, 60), Item::constant("Összeg", 100, 40, Align::Right)});
        Group g;
        g.key = [](const Context& c) { return c.text("csop"); };
        g.header =
            Band(6, {Item::expression([](const Context& c) { return "Csoport " + c.text("csop"); },
                                      0, 60)});
        // The same sum item stands in the group footer and in the summary; the band decides
        // whether it gives the group's total or that of all rows.
        g.footer = Band(6, {Item::constant("Összesen:", 10, 50), Item::sum("osszeg", 100, 40)});
        l.groups.push_back(g);
        l.detail = Band(5, {Item::field("nev", 10, 80), Item::amount("osszeg", 100, 40)});
        l.summary = Band(6, {Item::constant("Mindösszesen:", 0, 60), Item::sum("osszeg", 100, 40)});
        l.pageFooter = Band(6, {Item::printDate(0, 60, "Dátum: "), Item::pageNumber(100, 40)});
        return l;
    }

    // Declared first so that it is destroyed last, after the session and the database that use
    // files in it.
    TempFolder m_folder;
    std::shared_ptr<tbl::Database> m_db;
    tbl::DataSession m_session;
};

TEST_F(Renderer, GroupsFollowTheWorkAreasOrderAndFilterWithTheirSums)
{
    tbl::WorkArea& t = area();
    t.setOrder("csop");
    t.setFilter([](const tbl::WorkArea& w) { return w.text("csop") != "C"; });
    t.goTop();
    t.skip(); // the pointer is the caller's: it stays where it was
    // The pointer is on Pénztár, second in the filtered order, where neither a rewind nor a run to
    // the end would leave it.
    const qint64 at = t.recno();

    RenderOptions opt;
    // A fixed date, since the footer prints it and the expected text is constant.
    opt.printDate = QDate(2024, 5, 31);
    const Document doc = render(groupedLayout(), rowsOf(t), opt);
    EXPECT_EQ(t.recno(), at);

    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList lines = squeezedLines(toText(doc));
    // Group A gives 1234567 + 1200 = 1235767, group B 300 - 50 + 25 = 275, and together 1236042;
    // the 999 of group C is filtered out. This order puts Ő after S, not beside O.
    const QStringList expected = {
        "TÉTELEK LISTÁJA",
        "Név Összeg",
        "Csoport A",
        "Bank 1.234.567",
        "Pénztár 1.200",
        "Összesen: 1.235.767",
        "Csoport B",
        "Adótartozás -50",
        "Szállítók 300",
        "Őrző-védő díj 25",
        "Összesen: 275",
        "Mindösszesen: 1.236.042",
        "Dátum: 2024.05.31 1. oldal",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(Renderer, AmountsAlignRightInTheirColumn)
{
    tbl::WorkArea& t = area();
    t.setOrder("csop");
    const QString text = toText(render(groupedLayout(), rowsOf(t)));
    // Columns of 2 mm: the amount column ends at (15 + 100 + 40) / 2 = 77.5 -> 78.
    for (const QString& line : text.split('\n')) {
        // Amounts of different length, 1.234.567 and 300, must end at the same column.
        if (line.contains("Bank") || line.contains("Szállítók")) {
            EXPECT_EQ(line.size(), 78) << qPrintable(line);
        }
    }
}

TEST_F(Renderer, LongListsBreakIntoPagesWithRepeatedHeadersAndNumbers)
{
    tbl::WorkArea& t = area();
    // Zero-padded to three digits so that the order by text is the order by number; unpadded, Sor
    // 10 would come before Sor 2.
    for (int i = 0; i < 120; ++i)
        t.append(Fields{
            {"csop", "D"}, {"nev", QString("Sor %1").arg(i, 3, 10, QChar('0'))}, {"osszeg", i}});
    t.setOrder("csop");
    t.setFilter([](const tbl::WorkArea& w) { return w.text("csop") == "D"; });
    Layout l = groupedLayout();
    // The page total is known only when all rows are placed.
    l.pageFooter = Band(6, {Item::pageNumber(100, 40, Align::Right, "%1/%2. oldal")});
    const Document doc = render(l, rowsOf(t));
    // 120 rows of 5 mm need 600 mm, more than two pages of 297 mm hold.
    ASSERT_GE(doc.pages.size(), 3u);

    const QStringList pages = toText(doc).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), qsizetype(doc.pages.size()));
    int rowsSeen = 0;
    int previous = -1;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QStringList lines = squeezedLines(pages[p]);
        ASSERT_FALSE(lines.isEmpty());
        // The title only once; the page header on every page, under the title on page one.
        EXPECT_EQ(lines.contains("TÉTELEK LISTÁJA"), p == 0);
        EXPECT_EQ(lines[p == 0 ? 1 : 0], "Név Összeg");
        EXPECT_EQ(lines.back(), QString("%1/%2. oldal").arg(p + 1).arg(pages.size()));
        for (const QString& line : lines)
            if (line.startsWith("Sor ")) {
                // Three digits after the four characters of the prefix. With previous starting at
                // -1 and 120 rows counted at the end, each number from 0 to 119 must come exactly
                // once.
                const int n = line.mid(4, 3).toInt();
                EXPECT_EQ(n, previous + 1) << "rows stay in order across pages";
                previous = n;
                ++rowsSeen;
            }
    }
    EXPECT_EQ(rowsSeen, 120);
    // 0 + 1 + ... + 119
    EXPECT_TRUE(squeezedLines(pages.back()).contains("Mindösszesen: 7.140"));

    // Nothing is painted into the page footer's strip or past the bottom margin.
    for (const Page& page : doc.pages)
        for (const PlacedText& text : page.texts)
            EXPECT_LE(text.rect.bottom(), 297 - l.marginBottom + 0.01);
}

TEST_F(Renderer, AGroupHeaderIsNotLeftAloneAtThePageBottom)
{
    Layout l;
    l.detail = Band(10, {Item::field("nev", 0, 80)});
    Group g;
    g.key = [](const Context& c) { return c.text("csop"); };
    g.header = Band(
        10, {Item::expression([](const Context& c) { return "== " + c.text("csop"); }, 0, 80)});
    l.groups.push_back(g);
    // The first group fills the 273 mm body to 13 mm from its end: the second
    // group's header would fit there, but not with its first row.
    std::vector<std::vector<tbl::Value>> rows;
    // The header and 25 rows of 10 mm take 260 mm of the 273. The next header needs 10, but with
    // its row 20, so both move to page two.
    for (int i = 0; i < 25; ++i)
        rows.push_back({"A", QString("a%1").arg(i)});
    rows.push_back({"B", "b0"});
    const Document doc = render(l, tbl::Cursor({"csop", "nev"}, rows));
    ASSERT_EQ(doc.pages.size(), 2u);
    const QStringList second = squeezedLines(toText(doc).split('\f')[1]);
    EXPECT_EQ(second, (QStringList{"== B", "b0"}));
}

TEST_F(Renderer, WrappedTextGrowsItsBandAndNumbersNeverLoseDigits)
{
    Layout l;
    // The name is printed twice, wrapped in the first column and cut in the last, so one row shows
    // both ways of dealing with long text.
    l.detail = Band(5, {Item::field("nev", 0, 30).wrapped(), Item::amount("osszeg", 40, 12),
                        Item::field("nev", 60, 20)});
    const tbl::Cursor rows({"nev", "osszeg"},
                           {{"Igen hosszú sornév, amely nem fér el egy sorban", 123},
                            {"Rövid", tbl::Decimal(123456789012LL)}});
    const Document doc = render(l, rows);
    const QStringList lines = squeezedLines(toText(doc));
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Igen hosszú")) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].contains("123"));
    // The rest of the name continues below, and the next row comes after it.
    QString joined = lines.join(' ');
    // The lines were joined with spaces, so the phrase is found even when the text wraps between
    // its two words.
    EXPECT_TRUE(joined.contains("egy sorban")) << qPrintable(joined);
    EXPECT_LT(joined.indexOf("egy sorban"), joined.indexOf("Rövid"));
    // A too-narrow amount shows asterisks, a too-long text is cut.
    const QString last = lines.filter("Rövid").value(0);
    EXPECT_TRUE(last.contains("***")) << qPrintable(last);
    // Digits cut off at the edge would look like a smaller, valid number.
    EXPECT_FALSE(last.contains("123.456")) << qPrintable(last);

    // An item with its own overflow mark prints that mark, whatever its width and font.
    Item marked = Item::amount("osszeg", 40, 12);
    marked.overflowMark = "#OVER#";
    Layout m;
    m.detail = Band(5, {Item::field("nev", 0, 30), marked});
    const QStringList markedLines = squeezedLines(toText(render(m, rows)));
    EXPECT_EQ(markedLines.filter("Rövid").value(0), "Rövid #OVER#");
    EXPECT_TRUE(markedLines.join(' ').contains("123")) << "a number that fits is printed";
}

TEST_F(Renderer, EmptyRowsStillGiveOnePageWithItsFrame)
{
    const Document doc = render(groupedLayout(), tbl::Cursor({"csop", "nev", "osszeg"}, {}));
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList lines = squeezedLines(toText(doc));
    EXPECT_TRUE(lines.contains("TÉTELEK LISTÁJA"));
    EXPECT_TRUE(lines.contains("Mindösszesen: 0"));
    // The search minds case, so the small ö in Mindösszesen: does not match.
    EXPECT_FALSE(lines.join(' ').contains("Összesen:")) << "no group, no group footer";
}

TEST_F(Renderer, ItemsAndBandsPrintOnlyWhenTheirConditionHolds)
{
    Layout l;
    l.detail = Band(
        5, {Item::field("nev", 0, 40), Item::constant("negatív", 50, 20).when([](const Context& c) {
                return c.number("osszeg").isNegative();
            })});
    // No filter is set here, so the row of group C reaches the renderer and the band's own
    // condition drops it. The condition on the item above only takes away its text and leaves the
    // rest of the line.
    l.detail.printWhen = [](const Context& c) { return c.text("csop") != "C"; };
    tbl::WorkArea& t = area();
    t.setOrder("csop");
    const QStringList lines = squeezedLines(toText(render(l, rowsOf(t))));
    EXPECT_EQ(lines, (QStringList{"Bank", "Pénztár", "Adótartozás negatív", "Szállítók",
                                  "Őrző-védő díj"}));
}

} // namespace
