// Chapters 1 and 2 of the notes as RTF, read back by LibreOffice.
#include "pdftext.h"
#include "rtfdocs.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

// Writes chapters of the notes to RTF, has LibreOffice convert them and compares the text with
// named expected results. A test first puts its answers into the tables with fill, then calls
// write, whose result is the key for readBack and matches. A document shows the tables as they
// stand when it is written, so a test with several documents changes the tables between the writes
// and reads the files back together. The last test converts to PDF instead and checks on which
// page a line falls.
class RtfChapters : public RtfDocTest
{
protected:
    // The parse result is dereferenced directly, so v has to be a well-formed number such as
    // "62.5".
    static tbl::Decimal d(const char* v) { return *tbl::Decimal::parse(QString::fromLatin1(v)); }
};

} // namespace

TEST_F(RtfChapters, GeneralPartWithEveryListAndSentence)
{
    // GTEST_SKIP returns from the test body, so on a machine without LibreOffice nothing below is
    // filled or written and the test counts as skipped, not failed.
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    fill(u"ceg"_s, Row{{u"vnev"_s, u"Ékes Kft."_s}});
    // A field given QString() is an answer left blank. The text of tevkor ends in two line ends,
    // and kvcnyilvsz is passed as a string because a number would lose the leading zeros of
    // 001234.
    fill(u"bemutat"_s, Row{{u"alakdat"_s, u"1995"_s},
                           {u"tevkor"_s, u"Szoftverfejlesztés.\r\n\r\n"_s},
                           {u"mform"_s, 1},
                           {u"leanyv"_s, 1},
                           {u"toke"_s, u"3.000 eFt"_s},
                           {u"szekh"_s, u"7621 Pécs, Király utca 1."_s},
                           {u"lnagynev"_s, u"Anya Zrt."_s},
                           {u"lnagyhely"_s, u"Budapest."_s},
                           {u"lnagynez"_s, u"Cégbíróság"_s},
                           {u"kulfth"_s, 2},
                           {u"tulaj"_s, 5},
                           {u"tulaje"_s, u"Vegyes tulajdon."_s},
                           {u"tag"_s, 2},
                           {u"aranykell"_s, 1},
                           {u"kepvis"_s, 2},
                           {u"konyvn"_s, 2},
                           {u"kulso"_s, u"info@konyvelo.hu"_s},
                           {u"konyvval"_s, 1},
                           {u"konyvnev"_s, u"Számoló Éva"_s},
                           {u"beszell"_s, 3},
                           {u"kvnev"_s, u"Vizsga Ödön"_s},
                           {u"kvcszekh"_s, u"Pécs"_s},
                           {u"kvcnyilvsz"_s, u"001234"_s},
                           {u"kdij"_s, 1234567},
                           {u"kedij"_s, 1},
                           {u"kedij2"_s, 1},
                           {u"merldat"_s, QDate(2024, 2, 28)},
                           {u"kolthasz"_s, QString()},
                           {u"celk"_s, u"A számviteli politika elvei."_s},
                           {u"utem"_s, 2},
                           {u"eva"_s, 3},
                           {u"evasz"_s, QString()},
                           {u"beszamol"_s, u"Éves beszámoló."_s},
                           {u"kszoveg"_s, QString()},
                           {u"kkonyv"_s, QString()},
                           {u"imjava"_s, true},
                           {u"imjavb"_s, true},
                           {u"targyib"_s, true},
                           {u"ertcs"_s, u"Az értékcsökkenés tervezése egyedi."_s},
                           {u"ertcsterv"_s, 3},
                           {u"maradv"_s, QString()},
                           {u"ertcsok"_s, QString()},
                           {u"tervfel"_s, QString()},
                           {u"ertekel"_s, QString()},
                           {u"kertek"_s, 3},
                           {u"kerteke"_s, u"egyedi áron"_s},
                           {u"ertelj"_s, 2},
                           {u"erteljok"_s, u"Az eljárás változott."_s},
                           {u"ertelv"_s, 2},
                           {u"ertelvok"_s, u"Új jogszabály."_s},
                           {u"min"_s, 1},
                           {u"minsz"_s, u"Eszköz átsorolva."_s},
                           {u"arf"_s, 4},
                           {u"arfsz"_s, u"OTP árfolyam."_s},
                           {u"annyilv"_s, u"Analitika."_s},
                           {u"aktpassz"_s, u"Elhatárolások."_s},
                           {u"lenyhiba"_s, QString()},
                           {u"onell"_s, 3},
                           {u"ellen"_s, 1},
                           {u"telter"_s, 2},
                           {u"melter"_s, u"Eltérés oka."_s},
                           {u"teleg"_s, 1},
                           {u"meleg"_s, u"Nem kerül bele."_s},
                           {u"erfelh"_s, u"Eredménytartalékba."_s}});
    fill(u"obradat"_s, Row{{u"l1401"_s, 2},
                           {u"l140200"_s, 1},
                           {u"a140201"_s, u"dr."_s},
                           {u"a140202"_s, u"Kovács"_s},
                           {u"a140203"_s, u"Anna"_s},
                           {u"a140206"_s, u"7621"_s},
                           {u"a140207"_s, u"Pécs"_s},
                           {u"a140208"_s, u"Király"_s},
                           {u"a140209"_s, u"utca"_s},
                           {u"a140210"_s, u"1"_s},
                           {u"a140213"_s, u"2"_s},
                           {u"a140214"_s, u"3."_s},
                           {u"a37102"_s, u"Könyvelő Bt."_s},
                           {u"a37216"_s, u"MK123"_s},
                           {u"a383102"_s, u"Audit Kft."_s},
                           {u"a383207"_s, u"7622"_s},
                           {u"a383208"_s, u"Pécs"_s},
                           {u"a383209"_s, u"Fő"_s},
                           {u"a383210"_s, u"tér"_s},
                           {u"a383211"_s, u"5"_s},
                           {u"a384"_s, u"K-777"_s}});
    fill(u"obradat2"_s, Row{{u"l140300"_s, 2},
                            {u"a140302"_s, u"Müller"_s},
                            {u"a140303"_s, u"Hans"_s},
                            {u"a140305"_s, u"Ausztria"_s},
                            {u"a140306"_s, u"1010"_s},
                            {u"a140307"_s, u"Wien"_s},
                            {u"a140308"_s, u"Ring"_s},
                            {u"a140310"_s, u"7"_s},
                            {u"a140311"_s, u"B"_s}});
    fill(u"telhely"_s, std::vector<Row>{{{u"nev"_s, u"Bécsi iroda"_s},
                                         {u"orszag"_s, u"Ausztria"_s},
                                         {u"hol"_s, u"Wien, Ring 7."_s}},
                                        {{u"nev"_s, u"Pozsonyi iroda"_s},
                                         {u"orszag"_s, u"Szlovákia"_s},
                                         {u"hol"_s, u"Bratislava"_s}}});
    fill(u"tagok"_s,
         std::vector<Row>{
             {{u"nev"_s, u"Tag Elek"_s}, {u"hol"_s, u"Pécs"_s}, {u"arany"_s, d("62.5")}}});
    fill(u"konyvdij"_s, std::vector<Row>{{{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 150000}},
                                         {{u"nev"_s, u"Átvilágítás"_s}, {u"dij"_s, 1250000}}});
    fill(u"utemez"_s, std::vector<Row>{{{u"teendo"_s, u"Zárás"_s}, {u"utemezes"_s, u"január"_s}}});
    fill(u"tleiras"_s, std::vector<Row>{{{u"linear"_s, u"Épületek"_s}, {u"degr"_s, u"Gépek"_s}}});
    fill(u"erteljv"_s, std::vector<Row>{{{u"eszkoz"_s, u"Készletek"_s},
                                         {u"eredet"_s, 1000},
                                         {u"megv"_s, 1200},
                                         {u"hatas"_s, 200}}});
    // This is the table ertelv, not the field of the same name in bemutat, which was set to 2
    // above. The -300 brings a negative amount into the output.
    fill(u"ertelv"_s,
         std::vector<Row>{{{u"szov"_s, u"Céltartalék"_s}, {u"ered"_s, 500}, {u"mod"_s, -300}}});
    const QString full = write(Document::Notes, u"altalanos"_s, u"11"_s);
    const auto texts = readBack({full});
    EXPECT_TRUE(matches(texts, full, u"general_full"_s));
}

TEST_F(RtfChapters, NewClientWritesWhatEmptyAnswersGive)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    const QString general = write(Document::Notes, u"altalanos_uj"_s, u"11"_s);
    const QString informative = write(Document::Notes, u"tajekoztato_uj"_s, u"21"_s);
    const auto texts = readBack({general, informative});
    EXPECT_TRUE(matches(texts, general, u"general_new"_s));
    EXPECT_TRUE(matches(texts, informative, u"informative_new"_s));
}

TEST_F(RtfChapters, InformativePartByReportModeAndManagement)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    fill(u"ceg"_s, Row{{u"ig"_s, true}, {u"ugyv"_s, false}, {u"fb"_s, true}});
    fill(u"tajek"_s, Row{{u"leany"_s, 2},
                         {u"egyeb"_s, 2},
                         {u"tobb2"_s, 2},
                         {u"kugylet"_s, 1},
                         {u"mkugylet"_s, u"További információ."_s},
                         {u"jaran"_s, 2},
                         {u"igjar"_s, 1200},
                         {u"ugyvjar"_s, 300},
                         {u"nyugdij"_s, 1},
                         {u"elkolcs"_s, 2},
                         {u"elkgar"_s, u"Kezesség nincs."_s},
                         {u"sajtev"_s, u"Különleges tevékenység nincs."_s},
                         {u"rendel"_s, u"Rendelésállomány: 12 millió Ft."_s}});
    fill(u"leanyv"_s, std::vector<Row>{{{u"nev"_s, u"Leány Kft."_s},
                                        {u"szek"_s, u"Pécs"_s},
                                        {u"stoke"_s, 5000},
                                        {u"jtoke"_s, 3000},
                                        {u"tartalek"_s, 1000},
                                        {u"reszar"_s, d("100")},
                                        {u"merlege"_s, -250}}});
    fill(u"egyebv"_s, std::vector<Row>{{{u"nev"_s, u"Egyéb Zrt."_s}, {u"szek"_s, u"Győr"_s}}});
    fill(u"tobbef2"_s, std::vector<Row>{{{u"nev"_s, u"Leány Kft."_s},
                                         {u"hol"_s, u"Pécs"_s},
                                         {u"jtoke"_s, 3000},
                                         {u"szavaz"_s, d("100")}}});
    fill(u"kapcsugy"_s, std::vector<Row>{{{u"nev"_s, u"Anya Zrt."_s},
                                          {u"jelleg"_s, u"anyavállalat"_s},
                                          {u"ertek"_s, 12345678},
                                          {u"inf"_s, u"kölcsön"_s}}});
    // The table elkolcs is filled here, while the field elkolcs of tajek was set to 2 above. Of
    // its numbered fields four get amounts: 100, 50, 10 and 1.
    fill(u"elkolcs"_s,
         Row{{u"szam1"_s, 100}, {u"szam2"_s, 50}, {u"szam7"_s, 10}, {u"szam12"_s, 1}});
    // This write has to come before the fills below, because they overwrite fields of bemutat, ceg
    // and tajek that this document is built from.
    const QString full = write(Document::Notes, u"tajekoztato"_s, u"21"_s);
    // The simplified report's mode: only the transactions, the loans and the closing texts.
    fill(u"bemutat"_s, Row{{u"kmod"_s, 2}});
    fill(u"ceg"_s, Row{{u"ig"_s, false}, {u"ugyv"_s, true}, {u"fb"_s, false}});
    // A single Row replaces just the fields it names, so the other answers in tajek, such as igjar
    // 1200, stay as they were for the first document.
    fill(u"tajek"_s,
         Row{{u"kugylet"_s, 2}, {u"elkolcs"_s, 3}, {u"elkolcsm"_s, u"Előleg: 100 eFt."_s}});
    const QString simplified = write(Document::Notes, u"tajekoztato2"_s, u"21"_s);
    const auto texts = readBack({full, simplified});
    EXPECT_TRUE(matches(texts, full, u"informative_full"_s));
    EXPECT_TRUE(matches(texts, simplified, u"informative_simplified"_s));
}

namespace {

/// The pages of converted PDFs as pdftotext reads them, each page's lines squeezed.
std::map<QString, std::vector<QStringList>> pdfPages(const QStringList& files, const QDir& dir)
{
    QString error;
    const auto pdfs = convertByOffice(files, u"pdf"_s, u"pdf"_s, &error);
    // An ASSERT would need a function returning void, so a shortfall is recorded here and the loop
    // still handles the files that did convert.
    EXPECT_EQ(pdfs.size(), std::size_t(files.size())) << error.toStdString();
    std::map<QString, std::vector<QStringList>> out;
    for (const auto& [file, bytes] : pdfs) {
        const QString pdf = dir.filePath(QFileInfo(file).completeBaseName() + u".pdf"_s);
        QFile f(pdf);
        // A PDF that can't be written gets no entry in the result, which the caller notices when
        // its lookup by path gives end().
        if (!f.open(QIODevice::WriteOnly))
            continue;
        f.write(bytes);
        f.close();
        // A form feed parts the pages in pdftotext's output, so the pieces come in page order and
        // index 0 is page 1. split keeps empty pieces, so a blank page does not shift the numbers
        // of those after it.
        for (const QString& page : pdfText(pdf).split(u'\f'))
            out[file].push_back(squeezedLines(page));
    }
    return out;
}

/// The page (from 1) that holds `line`, blanks squeezed; 0 when none does.
int pageOf(const std::vector<QStringList>& pages, const QString& line)
{
    // contains on a QStringList compares whole lines, so a sentence that merely includes the
    // heading's words does not count. The first matching page wins, so a line looked for should
    // occur once in the document.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].contains(line.simplified()))
            return int(i) + 1;
    return 0;
}

} // namespace

// A heading of chapter 1 (the accounting policy's centred title) and a table's title (a
// sentence right above its heading row) brought to the foot of a page by short lines before
// them: in the same document without its keeps ("\keepn" taken out) each stands at the foot
// with what it heads on the next page; as written, it goes to the next page with the first
// lines under it, and the line before it stays.
TEST_F(RtfChapters, AHeadingAtThePageFootGoesToTheNextPageWithItsFirstLines)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    struct Case
    {
        const char* name;
        QString heading;
        QStringList first; ///< the first lines under it
    };
    // A table row reads back as one line with its cells parted by a single blank, so the column
    // headings Lineárisan and Degresszíven form one string.
    const Case cases[] = {
        {"the accounting policy's title",
         u"Számviteli politika"_s,
         {u"Első cél."_s, u"Második cél."_s}},
        {"a table's title",
         u"Az eszközcsoportok részletezése leírási módok szerint:"_s,
         {u"Lineárisan Degresszíven"_s, u"Épületek Gépek"_s}},
    };
    // These answers supply the lines the cases look for: the first two lines of celk stand under
    // the policy's title, and the tleiras row gives "Épületek Gépek".
    fill(u"bemutat"_s, Row{{u"celk"_s, u"Első cél.\r\nMásodik cél.\r\nHarmadik cél."_s},
                           {u"utem"_s, 1},
                           {u"ertcsterv"_s, 3}});
    fill(u"tleiras"_s, std::vector<Row>{{{u"linear"_s, u"Épületek"_s}, {u"degr"_s, u"Gépek"_s}}});
    const QDir dir(m_dir.path());
    // Chapter 1 with 1 to 60 short lines before the accounting policy, without its keeps.
    const auto padded = [&](int lines) {
        QStringList memo;
        // Each filler line carries its own number, so it is unique in the document and pageOf
        // cannot mistake it for another one on an earlier page.
        for (int i = 1; i <= lines; ++i)
            memo << u"Kitöltő sor %1."_s.arg(i);
        // This replaces kolthasz alone. The celk text from above has to stay, since the first case
        // searches for it.
        fill(u"bemutat"_s, Row{{u"kolthasz"_s, memo.join(u"\r\n"_s)}});
        return write(Document::Notes, u"altalanos_%1"_s.arg(lines), u"11"_s);
    };
    QStringList unkept;
    for (int lines = 1; lines <= 60; ++lines) {
        const QString written = padded(lines);
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray rtf = f.readAll();
        f.close();
        // Without a keep in the file the stripped copy would equal the written one, and the
        // comparison below would show nothing.
        ASSERT_TRUE(rtf.contains("\\keepn"));
        rtf.replace("\\keepn", "");
        const QString plain = dir.filePath(u"nyers_%1.rtf"_s.arg(lines));
        QFile out(plain);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The destructor of out flushes and closes the file at the end of this pass, before
        // pdfPages has it converted.
        out.write(rtf);
        unkept << plain;
    }
    const auto plainPages = pdfPages(unkept, dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of short lines that leaves the heading alone at the foot of a page.
        int lines = 0;
        int foot = 0;
        QString before; // the line before the heading on that page
        // lines turns non-zero at the first count that fits and so ends the search, which makes it
        // the smallest such count.
        for (int n = 1; n <= 60 && lines == 0; ++n) {
            const auto it = plainPages.find(unkept.at(n - 1));
            ASSERT_NE(it, plainPages.end());
            const int at = pageOf(it->second, c.heading);
            // With the heading on page 3 and its first line on page 4, at is 3 and 4 == 3 + 1
            // holds. The check at > 0 matters: a heading that was not found gives 0, and a first
            // line on page 1 would then pass as 0 + 1.
            if (at > 0 && pageOf(it->second, c.first.at(0)) == at + 1) {
                lines = n;
                foot = at;
                const QStringList& page = it->second.at(size_t(at) - 1);
                // A heading on the page's first line has index 0, so position -1 is asked for.
                // value then gives an empty string instead of asserting, and the isEmpty check
                // after the loop stops the test.
                before = page.value(page.indexOf(c.heading.simplified()) - 1);
            }
        }
        // If none of the 60 counts fits, no document had the heading at a page foot, so the test
        // stops here instead of comparing against page 0.
        ASSERT_GT(lines, 0);
        ASSERT_FALSE(before.isEmpty());
        // The same count is written again, this time with its keeps. The other answers are
        // unchanged, so a shift between the two PDFs comes from the keeps.
        const QString kept = padded(lines);
        const auto pages = pdfPages({kept}, dir);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<QStringList>& p = pages.begin()->second;
        // If this line had moved too, the page would have broken before it, and the heading's new
        // page would say little about the heading's own keeps.
        EXPECT_EQ(pageOf(p, before), foot) << before.toStdString();
        EXPECT_EQ(pageOf(p, c.heading), foot + 1);
        for (const QString& line : c.first)
            EXPECT_EQ(pageOf(p, line), foot + 1) << line.toStdString();
    }
}
