/*
 * Checks how a year and a program build are judged against an edition of the program. judgeYear
 * answers Go, Ask or Refuse together with the lines to show; judgeBuild answers Accept,
 * DeleteOffer, ConvertOffer or Refuse with a message of a given kind and up to two lines. Both get
 * the edition year as an argument, 2023 throughout, so the expected values are tied to that year.
 * The build cases stand in a table that one loop feeds through judgeBuild, and most texts are
 * compared whole, so a changed word or space in them fails a test.
 */
#include "clients/open/buildcheck.h"

#include <gtest/gtest.h>

using namespace clients;
using namespace Qt::StringLiterals;

namespace {

// The distance from the edition year decides: 2019 and 2023 give Go, 2024 (one year ahead) gives
// Ask, and 2025 (two ahead) gives Refuse. At the lower end 2000 is still accepted and 1999 is not.
// A refusal carries a different text for each of its reasons, so the lines are checked as well as
// the action.
TEST(JudgeYear, TheEditionsYearAndTheOneAfterIt)
{
    EXPECT_EQ(judgeYear(2023, 2023).action, YearAction::Go);
    EXPECT_EQ(judgeYear(2019, 2023).action, YearAction::Go);

    // The third argument is the contact address that is worked into the second line of the
    // question. The size is asserted before the lines are indexed, because a shorter list would be
    // read past its end.
    const YearVerdict next = judgeYear(2024, 2023, u"info@example.hu"_s);
    ASSERT_EQ(next.action, YearAction::Ask);
    ASSERT_EQ(next.lines.size(), 3);
    EXPECT_EQ(next.lines[0], u"Az OBR rendszer és a jogszabályok változása miatt ezzel a "
                             u"verzióval nem készíthető el a 2024. évi beszámoló!"_s);
    EXPECT_TRUE(next.lines[1].contains(u"24REZ"_s));
    EXPECT_TRUE(next.lines[1].contains(u"info@example.hu"_s));
    EXPECT_EQ(next.lines[2], u"Folytatja ezzel a verzióval?"_s);
    // Without an address the second line must still name the next edition, so the address is an
    // optional part of the sentence and not a condition for it.
    EXPECT_TRUE(judgeYear(2024, 2023).lines[1].contains(u"24REZ"_s)); // no address set

    // The refusal names both years, the edition's 2023 and the requested 2025, so both arguments
    // have to reach the text.
    const YearVerdict later = judgeYear(2025, 2023);
    ASSERT_EQ(later.action, YearAction::Refuse);
    EXPECT_EQ(later.lines,
              QStringList({u"Ez a verzió a 2023. évről szóló beszámolóhoz készíti el a "
                           u"kiegészítő mellékletet."_s,
                           u"A 2025 év beszámolóját már nem tudja elkészíteni ezzel a verzióval."_s,
                           u"Vásárolja meg a program frissítését!"_s}));
    // A year of two digits would name the folder of another year.
    EXPECT_EQ(judgeYear(23, 2023).action, YearAction::Refuse);
    // Zero stands for a year that was not given and falls under the same rule as a two-digit one.
    EXPECT_EQ(judgeYear(0, 2023).action, YearAction::Refuse);
    EXPECT_EQ(judgeYear(23, 2023).lines, QStringList{kFourDigitYear});
    EXPECT_EQ(judgeYear(0, 2023).lines, QStringList{kFourDigitYear});
    // So would one of another century (1923 is 2023's folder): said so in words.
    for (const int year : {1923, 1899, 1999, 1000}) {
        // 1000 and 1999 are the ends of the four-digit years before 2000. They pass the digit rule
        // and so need a refusal of their own, with its own sentence.
        EXPECT_EQ(judgeYear(year, 2023).action, YearAction::Refuse) << year;
        EXPECT_EQ(judgeYear(year, 2023).lines,
                  QStringList{u"A 2000 előtti évek beszámolóit a program nem kezeli."_s})
            << year;
    }
    // The first year of the accepted range, one above the refused 1999.
    EXPECT_EQ(judgeYear(2000, 2023).action, YearAction::Go);
}

// One row of the build table: the first two members go into judgeBuild, the others are what must
// come out of it.
struct BuildCase
{
    // The build number as text, the form in which judgeBuild takes it. An empty string is a case
    // of its own and is refused like a build below 400.
    const char* cverzio;
    // The year of the data, which matters only where an offer is possible: build 650 gives
    // DeleteOffer for 2023 but Refuse for 2022, with the same message. Accepted builds stay
    // accepted in another year, as 615 with 2022 shows.
    int year;
    BuildAction action;
    MessageKind kind;
    const char* line1; ///< nullptr: no message
    // nullptr with line1 set means a message of one line, as in the Uzen1 rows.
    const char* line2;
};

// Expected for builds below 400, including the empty one. The newer-build text starts with the
// same words, and only comparing whole lines tells the two apart.
const char* const kOlder = "Az állományok nem ezzel a programverzióval lettek létrehozva";
const char* const kEnter = "Lépjen be a megfelelő programba!";
const char* const kNewer =
    "Az állományok nem ezzel a programverzióval lettek létrehozva, hanem egy újabb verzióval!";
// The trailing space belongs to the expected text, since the sentence runs on into the second
// line.
const char* const k22 = "Az állomány a program 22VUV verziójával készült. Lépjen ki és ";
const char* const k22b = "indítsa a megfelelő programot (ebsz22OBR.exe)!";

// Every row of the build table, its edges and the gaps between the rows.
const BuildCase kBuilds[] = {
    {"", 2023, BuildAction::Refuse, MessageKind::Uzen12, kOlder, kEnter},
    {"399", 2023, BuildAction::Refuse, MessageKind::Uzen12, kOlder, kEnter},
    {"845", 2023, BuildAction::Refuse, MessageKind::Uzen12,
     "Az állományok nem ezzel a programverzióval lettek létrehozva, hanem egy újabb verzióval!",
     kEnter},
    {"999", 2023, BuildAction::Refuse, MessageKind::Uzen12,
     "Az állományok nem ezzel a programverzióval lettek létrehozva, hanem egy újabb verzióval!",
     kEnter},
    {"400", 2023, BuildAction::DeleteOffer, MessageKind::Uzen1,
     "Az állomány nem ezzel a verzióval készült. Lépjen ki és indítsa a korábbi verziót!", nullptr},
    {"519", 2022, BuildAction::Refuse, MessageKind::Uzen1,
     "Az állomány nem ezzel a verzióval készült. Lépjen ki és indítsa a korábbi verziót!", nullptr},
    {"520", 2023, BuildAction::DeleteOffer, MessageKind::Uzen12,
     "Az állomány a program 2011-es verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz11.exe)!"},
    {"559", 2023, BuildAction::DeleteOffer, MessageKind::Uzen12,
     "Az állomány a program 2012-es verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz12.exe)!"},
    {"560", 2023, BuildAction::DeleteOffer, MessageKind::Uzen12,
     "Az állomány a program 2013-as verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz13.exe)!"},
    {"599", 2023, BuildAction::DeleteOffer, MessageKind::Uzen12,
     "Az állomány a program 2014-es verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz14.exe)!"},
    {"600", 2023, BuildAction::DeleteOffer, MessageKind::Uzen12,
     "Az állomány a program 15RI verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz15EB.exe)!"},
    {"610", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"615", 2022, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"619", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"620", 2023, BuildAction::DeleteOffer, MessageKind::Uzen12,
     "Az állomány a program 16ZU verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (DEVOZU2/ebsz16EB.exe)!"},
    {"639", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"650", 2023, BuildAction::DeleteOffer, MessageKind::Uzen12,
     "Az állomány a program 16ZIZ verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz16OBR.exe)!"},
    {"650", 2022, BuildAction::Refuse, MessageKind::Uzen12,
     "Az állomány a program 16ZIZ verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz16OBR.exe)!"},
    {"679", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"680", 2023, BuildAction::ConvertOffer, MessageKind::Uzen12,
     "Az állomány a program 17RAZ verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz17OBR.exe)!"},
    {"729", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"758", 2023, BuildAction::ConvertOffer, MessageKind::Uzen12,
     "Az állomány a program 18RAR verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz18OBR.exe)!"},
    {"759", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"760", 2023, BuildAction::ConvertOffer, MessageKind::Uzen12,
     "Az állomány a program 19ZAZ verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz19OBR.exe)!"},
    {"779", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"799", 2023, BuildAction::ConvertOffer, MessageKind::Uzen12,
     "Az állomány a program 20RED verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz20OBR.exe)!"},
    {"800", 2023, BuildAction::ConvertOffer, MessageKind::Uzen12,
     "Az állomány a program 21RER verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz21OBR.exe)!"},
    {"815", 2023, BuildAction::ConvertOffer, MessageKind::Uzen12, k22, k22b},
    {"820", 2023, BuildAction::ConvertOffer, MessageKind::Uzen12, k22, k22b},
    {"820", 2022, BuildAction::Refuse, MessageKind::Uzen12, k22, k22b},
    {"829", 2024, BuildAction::Refuse, MessageKind::Uzen12, k22, k22b},
    {"830", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    {"838", 2023, BuildAction::Accept, MessageKind::None, nullptr, nullptr},
    // Builds newer than this program are refused, also those of this edition.
    {"839", 2023, BuildAction::Refuse, MessageKind::Uzen12, kNewer, kEnter},
    {"844", 2022, BuildAction::Refuse, MessageKind::Uzen12, kNewer, kEnter},
};

// Runs the table through judgeBuild with the edition fixed at 2023. EXPECT is used instead of
// ASSERT, so one wrong row does not hide the rows after it.
TEST(JudgeBuild, EveryRowOfTheBuildTable)
{
    for (const BuildCase& c : kBuilds) {
        // Puts build and year into a failure's output, for example "650 2022"; the build alone
        // would be ambiguous, as 650 and 820 occur with two years.
        SCOPED_TRACE(std::string(c.cverzio) + " " + std::to_string(c.year));
        const BuildVerdict v = judgeBuild(QString::fromLatin1(c.cverzio), c.year, 2023);
        EXPECT_EQ(v.action, c.action);
        EXPECT_EQ(v.message.kind, c.kind);
        // Starts empty and takes only the lines that are set, so an accepted build must return no
        // lines at all and not just an empty one.
        QStringList lines;
        if (c.line1)
            lines << QString::fromUtf8(c.line1);
        if (c.line2)
            lines << QString::fromUtf8(c.line2);
        EXPECT_EQ(v.message.lines, lines);
    }
}

} // namespace
