#pragma once

// A client whose general part is answered for all four chapters at once, on top of what the
// year's creation stores: chapter 11 of a company with one member, chapter 12 of three
// planning methods, chapter 13 with one departure, chapter 21 of a management whose pay is
// told. Chapters 11 and 21 read the client's register row (its name and seat, its organs).
// The real registration puts the chapters' programs in the registry.

#include "chapterfixture.h"
#include "chapters/textprograms.h"
#include "goldentext.h"

#include <QDate>
#include <vector>

class GeneralNotes : public ChapterTest
{
protected:
    void SetUp() override
    {
        ChapterTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        // Another client before this one in the register.
        tbl::WorkArea& ceg = m_session.area(QStringLiteral("ceg"));
        ceg.append({{QStringLiteral("vkod"), QStringLiteral("100")},
                    {QStringLiteral("vnev"), QStringLiteral("Előző Bt.")}});
        ASSERT_TRUE(ceg.seek(QStringLiteral("123")));
        answerChapter11();
        answerChapter12();
        answerChapter13();
        answerChapter21();
    }
    void TearDown() override { printing::resetTextPrograms(); }

    /// A chapter of the general part with lines that show its answers were read: for
    /// chapters 11 and 21 lines of the register row (the name and seat, the management).
    using Chapter = ChapterLines;
    static std::vector<Chapter> chapterLines()
    {
        using namespace Qt::StringLiterals;
        return {
            {u"11"_s,
             {u"Az Alfa Kereskedelmi Kft. tevékenységét 2005. évben kezdte meg."_s,
              u"Székhelye: 6720 Szeged, Kárász utca 5."_s,
              u"A társaság tagja: Szűcs Ilona,  6720 Szeged, Dóm tér 2."_s}},
            {u"12"_s, {u"teljesítményarányos leírást alkalmazott."_s, u"átlagáron) történik."_s}},
            {u"13"_s, {u"A társaság a lineáris leírástól eltért."_s}},
            {u"21"_s,
             {u"                     T á j é k o z t a t ó    r é s z"_s,
              u"Az ügyvezetés tagjai tevékenységükért 7200 ezer Ft járandóságot vettek fel."_s,
              u"A társaság közhasznú tevékenységet is folytat."_s}}};
    }

    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }

private:
    void answerChapter11()
    {
        using namespace Qt::StringLiterals;
        fill(u"ceg"_s, {{u"vnev"_s, u"Alfa Kereskedelmi Kft."_s},
                        {u"irszam"_s, u"6720"_s},
                        {u"varos"_s, u"Szeged"_s},
                        {u"cim"_s, u"Kárász utca 5."_s}});
        fill(u"bemutat"_s, {{u"alakdat"_s, u"2005"_s},
                            {u"mform"_s, 1},
                            {u"toke"_s, u"3000 ezer Ft"_s},
                            {u"tevkor"_s, u"Könyvkiadás.\r\n"_s},
                            {u"kulfth"_s, 1},
                            {u"tag"_s, 2},
                            {u"kepvis"_s, 2},
                            {u"penznem"_s, u"ezer Ft"_s},
                            {u"merldat"_s, QDate(2024, 3, 20)}});
        fill(u"tagok"_s, std::vector<Row>{{{u"nev"_s, u"Szűcs Ilona"_s},
                                           {u"hol"_s, u"6720 Szeged, Dóm tér 2."_s},
                                           {u"arany"_s, 100}}});
    }

    void answerChapter12()
    {
        using namespace Qt::StringLiterals;
        fill(u"bemutat"_s, {{u"ertcsterv"_s, 4}, {u"ertelj"_s, 3}, {u"arf"_s, 3}});
    }

    void answerChapter13()
    {
        using namespace Qt::StringLiterals;
        fill(u"bemutat"_s,
             {{u"telter"_s, 2}, {u"melter"_s, u"A társaság a lineáris leírástól eltért."_s}});
    }

    void answerChapter21()
    {
        using namespace Qt::StringLiterals;
        fill(u"ceg"_s, {{u"ig"_s, false}, {u"ugyv"_s, true}, {u"fb"_s, false}});
        fill(u"tajek"_s, {{u"jaran"_s, 2},
                          {u"igjar"_s, 7200},
                          {u"sajtev"_s, u"A társaság közhasznú tevékenységet is folytat."_s}});
    }
};
