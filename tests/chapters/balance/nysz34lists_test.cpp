#include "balancetest.h"
#include "chapters/balance/nymerl4.h"
#include "chapters/balance/nymervsz.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

class Nysz34Lists : public BalanceChapterTest
{
protected:
    void SetUp() override
    {
        BalanceChapterTest::SetUp();
        fill(u"bemutat"_s, {{u"vdat"_s, QDate(2023, 12, 31)}, {u"kmod"_s, 1}});
        for (const char* t : {"vevbel", "szallbel", "vevkul", "szallkul"})
            fill(QString::fromLatin1(t), std::vector<Row>{});
    }

    QStringList chapter()
    {
        regenerate(chapters::nymerl4Program());
        return printedLines(m_db, u"34"_s);
    }

    static QString golden(const QString& name) { return QStringLiteral(GOLDEN_DIR) + name; }

    /// The stored text of section `code` as the chapter wrote it, before the print's lines.
    QString section(const QString& code)
    {
        tbl::DataSession s;
        tbl::WorkArea& csopfej = s.use(m_db, u"csopfej"_s);
        QString text;
        csopfej.scan([&](tbl::WorkArea& row) {
            if (row.text(u"cskod"_s).trimmed() != code)
                return true;
            text = row.text(u"nylist"_s);
            return false;
        });
        return text;
    }
};

/// Invoices on every boundary of the ageing buckets and one without a due date (the oldest
/// bucket); for the suppliers a bucket that holds only a credit note, which is a row of its
/// own and part of the total.
TEST_F(Nysz34Lists, AgeingBoundariesAndCreditNoteBucket)
{
    const QDate vdat(2023, 12, 31);
    std::vector<Row> rows;
    for (int days : {0, 1, 30, 31, 90, 91, 180, 181, 365, 366})
        rows.push_back(domestic(u"Vevő %1"_s.arg(days), u"V%1"_s.arg(days), vdat.addDays(-days),
                                1000, days == 0 ? 1000 : 0));
    Row undated = domestic(u"Határidő nélkül"_s, u"V-X"_s, vdat, 500, 0);
    for (auto& [field, value] : undated)
        if (field == u"esedat"_s)
            value = QDate();
    rows.push_back(undated);
    fill(u"vevbel"_s, rows);
    fill(u"szallbel"_s,
         std::vector<Row>{domestic(u"Szállító"_s, u"S1"_s, QDate(2024, 1, 31), 8000, 3000),
                          domestic(u"Szállító"_s, u"S2"_s, QDate(2023, 12, 20), -2000, 0)});
    fill(u"merlk"_s, {{u"adomod"_s, 3},
                      {u"vevokod"_s, 2},
                      {u"vcs"_s, 2},
                      {u"vsor"_s, 5},
                      {u"voet"_s, 1},
                      {u"vot"_s, 2},
                      {u"vevok"_s, u""_s},
                      {u"szallkod"_s, 2},
                      {u"szcs"_s, 2},
                      {u"szsor"_s, 5},
                      {u"szoet"_s, 1},
                      {u"szot"_s, 1},
                      {u"szall"_s, u""_s}});
    EXPECT_TRUE(matchesGolden(chapter(), golden(u"34_korosit.txt"_s)));
}

/// "None" for the customers prints the sentence alone whatever the tables hold; the lists
/// as an annex print the heading and the remark. The heading's section keeps the line that
/// marks a domestic list ("#") while the supplier table has rows, which the print leaves out.
TEST_F(Nysz34Lists, NoneAndAnnex)
{
    domesticInvoices(u"vevbel"_s);
    domesticInvoices(u"szallbel"_s);
    foreignInvoices(u"szallkul"_s);
    fill(u"merlk"_s, {{u"adomod"_s, 3},
                      {u"vevokod"_s, 1},
                      {u"vevok"_s, u"Nem nyomtatandó."_s},
                      {u"szallkod"_s, 2},
                      {u"szcs"_s, 1},
                      {u"szall"_s, u"A szállítói tartozásokat mellékletben közöljük.  \r\n"_s}});
    EXPECT_TRUE(matchesGolden(chapter(), golden(u"34_nincs.txt"_s)));
    EXPECT_EQ(section(u"340911"_s), u"Vevői követelés nincs."_s);
    EXPECT_EQ(section(u"341021"_s), u"\r\nSzállítói kötelezettségek\r\n#"_s);
}

/// "Leave out" prints nothing for the customers; the suppliers' "none" starts with an
/// empty line.
TEST_F(Nysz34Lists, LeftOutAndNone)
{
    domesticInvoices(u"vevbel"_s);
    foreignInvoices(u"vevkul"_s);
    fill(u"merlk"_s, {{u"adomod"_s, 3}, {u"vevokod"_s, 3}, {u"szallkod"_s, 1}});
    EXPECT_TRUE(matchesGolden(chapter(), golden(u"34_kihagy.txt"_s)));
}

/// The summary by ageing bucket leaves every foreign-currency invoice with its bucket.
TEST_F(Nysz34Lists, BucketSummaryMarksTheForeignInvoices)
{
    foreignInvoices(u"vevkul"_s);
    fill(u"merlk"_s, {{u"vevokod"_s, 2}, {u"vcs"_s, 2}, {u"vsor"_s, 5}, {u"vir"_s, 2}});
    chapter();
    tbl::DataSession s;
    tbl::WorkArea& vevkul = s.use(m_db, u"vevkul"_s);
    int seen = 0;
    for (vevkul.goTop(); !vevkul.eof(); vevkul.skip(), ++seen) {
        const QChar b = chapters::ageingBucket(QDate(2023, 12, 31), vevkul.date(u"esedat"_s));
        EXPECT_EQ(vevkul.text(u"etip"_s), QString(b)) << vevkul.text(u"szamla"_s).toStdString();
        EXPECT_EQ(vevkul.text(u"etipnev"_s), chapters::ageingBucketName(b));
    }
    EXPECT_EQ(seen, 7);
}

/// Foreign-currency invoices without domestic ones: no mark line and no domestic sections;
/// in the one-amount form a HUF gross total of 0 leaves out the closing lines.
TEST_F(Nysz34Lists, ForeignOnlyWithZeroTotal)
{
    fill(u"vevkul"_s, std::vector<Row>{foreign(u"Gamma GmbH"_s, u"G-1"_s, u"E"_s, u"EUR"_s,
                                               QDate(2024, 1, 10), 100, 0, 40000, 0, 0),
                                       foreign(u"Gamma GmbH"_s, u"G-2"_s, u"E"_s, u"EUR"_s,
                                               QDate(2024, 1, 10), -100, 0, -40000, 0, 0)});
    fill(u"merlk"_s, {{u"adomod"_s, 3},
                      {u"vevokod"_s, 2},
                      {u"vcs"_s, 2},
                      {u"vsor"_s, 6},
                      {u"vir"_s, 2},
                      {u"vevok"_s, u""_s},
                      {u"szallkod"_s, 3}});
    const QStringList lines = chapter();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3),
              (QStringList{u"Vevői követelések"_s, u""_s,
                           u"Devizás vevők összes nyitott számlája 2023.12.31-én:"_s}));
    EXPECT_TRUE(lines.at(3).startsWith(u"Bruttó"_s));
    EXPECT_FALSE(lines.join(u'\n').contains(u"ÖSSZES"_s));
    EXPECT_EQ(section(u"340911"_s), u"Vevői követelések"_s);
}

/// Totals per ageing bucket with every invoice in one bucket: one row and the rule, no total.
TEST_F(Nysz34Lists, OneBucketHasNoTotalLine)
{
    fill(u"vevbel"_s, std::vector<Row>{domestic(u"A"_s, u"1"_s, QDate(2023, 12, 1), 100, 0),
                                       domestic(u"B"_s, u"2"_s, QDate(2023, 12, 20), 50, 10)});
    fill(u"merlk"_s, {{u"adomod"_s, 3},
                      {u"vevokod"_s, 2},
                      {u"vcs"_s, 2},
                      {u"vsor"_s, 5},
                      {u"vevok"_s, u""_s},
                      {u"szallkod"_s, 3}});
    const QString in(5, u' ');
    EXPECT_EQ(
        chapter().join(u'\n').toStdString(),
        (QStringList{u"Vevői követelések"_s,
                     u"Belföldi vevők összes nyitott számlája 2023.12.31-én:"_s,
                     u"             Esedékesség           Bruttó össz.  Teljesített  Egyenleg"_s,
                     in + QString(65, u'='),
                     in + u"1-30 napja lejárt"_s.leftJustified(30) +
                         u"        150          10         140"_s,
                     in + QString(65, u'=')})
            .join(u'\n')
            .toStdString());
    // The mark stands in the chapter's text, not in print.
    EXPECT_EQ(section(u"340911"_s), u"Vevői követelések\r\n#"_s);
}

TEST(AgeingBucket, BoundaryDays)
{
    const QDate vdat(2023, 12, 31);
    const struct
    {
        int days;
        char bucket;
    } cases[] = {{-5, '1'}, {0, '1'},   {1, '2'},   {30, '2'},  {31, '3'},  {90, '3'},
                 {91, '4'}, {180, '4'}, {181, '5'}, {365, '5'}, {366, '6'}, {900, '6'}};
    for (const auto& c : cases)
        EXPECT_EQ(chapters::ageingBucket(vdat, vdat.addDays(-c.days)), QChar(char16_t(c.bucket)))
            << c.days;
    EXPECT_EQ(chapters::ageingBucket(vdat, QDate()), QChar(u'6'));
}

/// Every list option for both the customers and the suppliers; in one half the customers'
/// foreign-currency invoices are grouped by direction and the suppliers' are not, in the
/// other half the other way round.
class Nysz34ListForms : public Nysz34Lists,
                        public ::testing::WithParamInterface<std::tuple<int, bool>>
{
};

TEST_P(Nysz34ListForms, MatchesGolden)
{
    const auto [option, customersGrouped] = GetParam();
    listedInvoices(option, customersGrouped);
    const QString name = QStringLiteral("34_lista%1_%2.txt")
                             .arg(option)
                             .arg(customersGrouped ? u"vevoirany"_s : u"szallirany"_s);
    EXPECT_TRUE(matchesGolden(chapter(), golden(name)));
}

INSTANTIATE_TEST_SUITE_P(AllOptions, Nysz34ListForms,
                         ::testing::Combine(::testing::Range(1, 7), ::testing::Bool()));

} // namespace

namespace {

/// The lists are dated by the report year and their invoices aged to the last day of the
/// period; while the cover sheet leaves that day blank, it is the report year's balance-sheet
/// date, never no year and never "more than a year" for every invoice.
TEST_F(Nysz34Lists, ReportYearDatesTheListsWhenThePeriodEndIsBlank)
{
    fill(u"vevbel"_s, std::vector<Row>{domestic(u"Vevő"_s, u"V1"_s, QDate(2023, 12, 1), 1000, 0)});
    fill(u"vevkul"_s, std::vector<Row>{foreign(u"Külföldi"_s, u"K1"_s, u"E"_s, u"EUR"_s,
                                               QDate(2023, 12, 1), 10, 0, 4000, 0, 0)});
    fill(u"merlk"_s, {{u"vevokod"_s, 2},
                      {u"vcs"_s, 2},
                      {u"vsor"_s, 5},
                      {u"vir"_s, 2},
                      {u"voet"_s, 1},
                      {u"vot"_s, 1},
                      {u"kvoet"_s, 1},
                      {u"vevok"_s, u""_s},
                      {u"szallkod"_s, 3}});
    const QString rule = u"     "_s + QString(65, u'=');
    const QStringList domesticHead = {
        u"Belföldi vevők összes nyitott számlája 2023.12.31-én:"_s,
        u"             Esedékesség           Bruttó össz.  Teljesített  Egyenleg"_s, rule};
    struct Case
    {
        QDate vdat;
        QString bucket; // the invoice due on 2023.12.01 (30 days before the year's end)
    };
    const Case cases[] = {
        {QDate(), u"     1-30 napja lejárt                    1000           0        1000"_s},
        {QDate(2023, 12, 31),
         u"     1-30 napja lejárt                    1000           0        1000"_s},
        // A period ending before the invoice's due day: not yet due on the period's end.
        {QDate(2023, 11, 30),
         u"     Le nem járt                          1000           0        1000"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vdat.toString(Qt::ISODate).toStdString());
        fill(u"bemutat"_s, {{u"vdat"_s, c.vdat}});
        const QStringList lines = chapter();
        const qsizetype at = lines.indexOf(domesticHead.first());
        ASSERT_GE(at, 0) << lines.join(u'\n').toStdString();
        // One bucket: no total line under the closing rule.
        const QStringList expected = domesticHead + QStringList{c.bucket, rule};
        EXPECT_EQ(lines.mid(at, 5).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        EXPECT_TRUE(lines.contains(u"Devizás vevők összes nyitott számlája 2023.12.31-én:"_s))
            << lines.join(u'\n').toStdString();
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(u"365"_s) || line.contains(u" .12.31"_s))
                << line.toStdString();
    }
}

} // namespace
