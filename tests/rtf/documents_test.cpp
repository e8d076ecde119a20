// The company documents as RTF, read back by LibreOffice.
#include "rtfdocs.h"

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

// Writes the company's minutes, sole-member resolution, profit-use extract and power of attorney
// as RTF and compares the text LibreOffice reads back with named expected results. SetUp fills a
// common set of answers, and a test may alter single fields before the write that needs them, so
// the order of fills and writes decides what a document shows. Writing can also change the data:
// the minutes remove nameless attendees from their table, which column checks by reading the table
// itself.
class RtfDocuments : public RtfDocTest
{
protected:
    void SetUp() override
    {
        // The base's set-up comes first, since the fills below go into the tables it prepares.
        RtfDocTest::SetUp();
        fill(u"obradat"_s, Row{{u"a140201"_s, u"dr."_s},
                               {u"a140202"_s, u"Kovács"_s},
                               {u"a140203"_s, u"Anna"_s},
                               {u"a140204"_s, QString()},
                               {u"l1401"_s, 2}});
        fill(u"bemutat"_s, Row{{u"mform"_s, 1}, {u"kvnev"_s, u"Szabó Péter"_s}});
        // The texts carry different line ends: sz1 closes with \n, sz2 has \r\n inside. The values
        // igen 60 and nem 40.5 equal the szarany of the two named attendees below, and 40.5 goes
        // through parse because of its fraction.
        fill(u"jegyzk"_s, Row{{u"kelt"_s, QDate(2024, 5, 20)},
                              {u"hsz"_s, u"1/2024"_s},
                              {u"sz1"_s, u"Készült a társaság székhelyén.\n"_s},
                              {u"sz2"_s, u"Napirend:\r\n1. A beszámoló elfogadása"_s},
                              {u"sz7"_s, u"A taggyűlés a beszámolót elfogadja."_s},
                              {u"sz8"_s, u"Az egyedüli tag a beszámolót elfogadja."_s},
                              {u"sz9"_s, u"Az ügyvezető tudomásul veszi."_s},
                              {u"kiv"_s, u"Az adózott eredményt eredménytartalékba helyezi."_s},
                              {u"vanugyv"_s, true},
                              {u"vankv"_s, true},
                              {u"igen"_s, tbl::Decimal(60)},
                              {u"nem"_s, *tbl::Decimal::parse(u"40.5"_s)},
                              {u"tobbv"_s, 1},
                              {u"szavtip"_s, 1}});
        // The middle row's name is two blanks, which counts as no name: the first test expects
        // this row, with its 10, to be gone once the minutes are written.
        fill(u"kepvis2"_s, std::vector<Row>{{{u"nev"_s, u"Tag Elek"_s}, {u"szarany"_s, 60}},
                                            {{u"nev"_s, u"  "_s}, {u"szarany"_s, 10}},
                                            {{u"nev"_s, u"Tag Ilona"_s},
                                             {u"szarany"_s, *tbl::Decimal::parse(u"40.5"_s)}}});
        fill(u"megh"_s, Row{{u"kelt"_s, QDate(2024, 5, 21)},
                            {u"kelthely"_s, u" Pécs "_s},
                            {u"sz1"_s, u"Alulírott meghatalmazom ..."_s},
                            {u"tanu1nev"_s, u"Első Tanú"_s},
                            {u"tanu1cim1"_s, u"7621 Pécs"_s},
                            {u"tanu1cim2"_s, u"Fő utca 1."_s},
                            {u"tanu2nev"_s, u"Második Tanú"_s},
                            {u"tanu2cim1"_s, u"7622 Pécs"_s}});
    }

    // Collects one field from the table's records in the order skip visits them, so a test sees
    // what write left in the database and not what the document says.
    QStringList column(const QString& table, const QString& field)
    {
        tbl::DataSession s;
        tbl::WorkArea& a = s.use(m_db, table);
        QStringList out;
        for (a.goTop(); !a.eof(); a.skip())
            out << a.text(field);
        return out;
    }
};

} // namespace

TEST_F(RtfDocuments, MinutesResolutionsAndPowerOfAttorney)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    // The minutes are written first, and the nameless attendee goes with this write, so the
    // documents after it start from two rows.
    const QString minutes = write(Document::Minutes, u"jegyzokonyv"_s);
    // The attendee without a name is gone from the list for good.
    EXPECT_EQ(column(u"kepvis2"_s, u"nev"_s), (QStringList{u"Tag Elek"_s, u"Tag Ilona"_s}));
    const QString sole = write(Document::SoleMember, u"egyszemelyes"_s);
    const QString extract = write(Document::ProfitUse, u"kivonat"_s);
    const QString attorney = write(Document::PowerOfAttorney, u"meghatalmazas"_s);
    const auto texts = readBack({minutes, sole, extract, attorney});
    EXPECT_TRUE(matches(texts, minutes, u"minutes"_s));
    EXPECT_TRUE(matches(texts, sole, u"sole_member"_s));
    EXPECT_TRUE(matches(texts, extract, u"extract"_s));
    EXPECT_TRUE(matches(texts, attorney, u"power_of_attorney"_s));
}

TEST_F(RtfDocuments, FormsWithoutADecidingBodyAndNoAttendees)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    // A list takes the place of the rows from SetUp, so this one record with a null name leaves
    // nobody to list.
    fill(u"kepvis2"_s, std::vector<Row>{{{u"nev"_s, QString()}}});
    fill(u"bemutat"_s, Row{{u"mform"_s, 8}});
    fill(u"jegyzk"_s, Row{{u"igen"_s, 3}, {u"nem"_s, 0}, {u"szavtip"_s, 2}, {u"hsz"_s, u"2."_s}});
    const QString minutes = write(Document::Minutes, u"jegyzokonyv8"_s);
    // This has to be written before the next fills, which set mform to 6 and kiv to a line of
    // dots.
    const QString extract8 = write(Document::ProfitUse, u"kivonat8"_s);
    // Form 6 with a line of dots to fill in by hand: no signature block.
    fill(u"bemutat"_s, Row{{u"mform"_s, 6}});
    fill(u"jegyzk"_s, Row{{u"kiv"_s, u"Aláírás: ........."_s}});
    const QString extract6 = write(Document::ProfitUse, u"kivonat6"_s);
    // A witness without an address line: blank blocks for both.
    fill(u"megh"_s, Row{{u"tanu2cim1"_s, QString()}});
    fill(u"obradat"_s, Row{{u"l1401"_s, 1}});
    const QString attorney = write(Document::PowerOfAttorney, u"meghatalmazas1"_s);
    const auto texts = readBack({minutes, extract8, extract6, attorney});
    EXPECT_TRUE(matches(texts, minutes, u"minutes_form8"_s));
    EXPECT_TRUE(matches(texts, extract8, u"extract_form8"_s));
    EXPECT_TRUE(matches(texts, extract6, u"extract_form6"_s));
    EXPECT_TRUE(matches(texts, attorney, u"power_of_attorney_blank"_s));
}
