// The covers, the running header and footer and the notes as a whole, read back by LibreOffice.
#include "rtfdocs.h"

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

class RtfCovers : public RtfDocTest
{
};

class RtfCoversSimplified : public RtfDocTest
{
protected:
    ClientVersions versions() const override { return {u"1"_s, u"O"_s, u"A"_s}; }
};

} // namespace

TEST_F(RtfCovers, CoverSheetNotesAndBusinessReportOfAnAnnualReport)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    // Markup characters and letters outside the escape table survive as typed.
    fill(u"ceg"_s, Row{{u"vnev"_s, u"Próba \\ {Kft} Čech ł \"x\" <y>"_s}});
    fill(u"bemutat"_s, Row{{u"beszell"_s, 2}, {u"vdat"_s, QDate(2023, 12, 31)}});
    m_options.kellen = 2;
    fill(u"mutatok"_s, Row{{u"erteksz"_s, u"Első sor\nmásodik sor  \n\n"_s}});
    fill(u"uzleti"_s, Row{{u"bevsz"_s, u"Bevezető szöveg."_s}, {u"foglsz"_s, u"Létszám: 4 fő."_s}});
    const QString cover = write(Document::CoverSheet, u"fedolap"_s);
    const QString notes = write(Document::Notes, u"melleklet"_s);
    const QString report = write(Document::BusinessReport, u"uzleti"_s);
    const auto texts = readBack({cover, notes, report});
    EXPECT_TRUE(matches(texts, cover, u"cover_annual"_s));
    EXPECT_TRUE(matches(texts, notes, u"notes_annual"_s));
    EXPECT_TRUE(matches(texts, report, u"business_report"_s));
}

TEST_F(RtfCoversSimplified, SimplifiedReportHasNoCashFlowAndNoAuditSentenceWhenAudited)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    // A new client: the empty tax, registration and statistical numbers keep their dashes.
    fill(u"ceg"_s, Row{{u"adoszam"_s, QString()},
                       {u"cegjegy"_s, QString()},
                       {u"ksh"_s, QString()},
                       {u"irszam"_s, u"12"_s}});
    const QString cover = write(Document::CoverSheet, u"fedolap"_s);
    const QString notes = write(Document::Notes, u"melleklet"_s);
    const auto texts = readBack({cover, notes});
    EXPECT_TRUE(matches(texts, cover, u"cover_simplified"_s));
    EXPECT_TRUE(matches(texts, notes, u"notes_simplified"_s));
}
