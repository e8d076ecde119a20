#include "chapterfixture.h"
#include "chapters/general/nyszalt1.h"
#include "goldentext.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

class Nyszalt1 : public ChapterTest
{
protected:
    /// The answers every case starts from: the memos that creation fills with standard
    /// sentences are given short texts of the test's own, so that each golden text shows
    /// only what its case is about.
    void SetUp() override
    {
        ChapterTest::SetUp();
        fill(u"bemutat"_s, {{u"tevkor"_s, u""_s},
                            {u"kolthasz"_s, u""_s},
                            {u"kedijsz"_s, u""_s},
                            {u"celk"_s, u""_s},
                            {u"beszamol"_s, u""_s},
                            {u"kszoveg"_s, u""_s},
                            {u"kkonyv"_s, u""_s}});
        fill(u"utemez"_s, std::vector<Row>{});
    }

    QStringList chapter()
    {
        regenerate(chapters::nyszalt1Program());
        return printedLines(m_db, u"11"_s);
    }

    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
};

TEST_F(Nyszalt1, OneMemberOneSignatoryOwnBookkeepingNoAudit)
{
    fill(u"ceg"_s, {{u"vnev"_s, u"Alfa Kereskedelmi Kft."_s},
                    {u"irszam"_s, u"1111"_s},
                    {u"varos"_s, u"Budapest"_s},
                    {u"cim"_s, u""_s}});
    fill(u"bemutat"_s,
         {{u"alakdat"_s, u"2005"_s},
          {u"tevkor"_s, u"Élelmiszer-kiskereskedelem.\r\n"_s},
          {u"mform"_s, 1},
          {u"leanyv"_s, 2},
          {u"toke"_s, u"3000 ezer Ft"_s},
          {u"internet"_s, u""_s},
          {u"kulfth"_s, 1},
          {u"tulaj"_s, 1},
          {u"tag"_s, 2},
          {u"aranykell"_s, 2},
          {u"kepvis"_s, 2},
          {u"szervn"_s, 1},
          {u"szervm"_s, u"Nem nyomtatandó változás."_s},
          {u"konyvn"_s, 1},
          {u"konyvval"_s, 1},
          {u"konyvnev"_s, u"Nagy Éva"_s},
          {u"beszell"_s, 2},
          {u"kedij2"_s, 1},
          {u"kdij"_s, 500000},
          {u"kedij"_s, 2},
          {u"penznem"_s, u"Ft"_s},
          {u"merldat"_s, QDate(2024, 2, 28)},
          {u"kolthasz"_s,
           u"A beszámoló a közzététel szempontjából lényeges adatokat tartalmazza."_s},
          {u"celk"_s, u"A számviteli politika célja a valós kép."_s},
          {u"utem"_s, 2},
          {u"eva"_s, 1}});
    fill(u"tagok"_s, std::vector<Row>{{{u"nev"_s, u"Kiss Péter"_s},
                                       {u"hol"_s, u"1111 Budapest, Fő utca 1."_s},
                                       {u"arany"_s, 100}}});
    fill(u"konyvdij"_s, std::vector<Row>{{{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 100000}}});
    fill(u"obradat"_s, {{u"a37216"_s, u"123456"_s},
                        {u"l1401"_s, 1},
                        {u"l140200"_s, 1},
                        {u"a140201"_s, u"Dr."_s},
                        {u"a140202"_s, u"Kiss"_s},
                        {u"a140203"_s, u"Péter"_s},
                        {u"a140204"_s, u""_s},
                        {u"a140205"_s, u"Magyarország"_s},
                        {u"a140206"_s, u"1111"_s},
                        {u"a140207"_s, u"Budapest"_s},
                        {u"a140208"_s, u"Fő"_s},
                        {u"a140209"_s, u"utca"_s},
                        {u"a140210"_s, u"1"_s},
                        {u"a140213"_s, u"fsz"_s},
                        {u"a140214"_s, u"3."_s}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("11_egytag.txt")));
}

} // namespace
