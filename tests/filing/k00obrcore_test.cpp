// The cover sheet's rules without a window: form codes, tax numbers, the lists of page 5.

#include "clients/register/clientrow.h"
#include "filing/k00obrcore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using filing::formCodes;

namespace {

// One row of the table below: the five numbers go to formCodes in this order, and a null code
// pointer means that the call must give no value for that code.
struct CodeCase
{
    int reportType, layout, version, income, year;
    const char* a001; ///< nullptr: left as it is
    const char* a002;
    bool conflict;
};

TEST(FormCodes, FollowTheReportTypeLayoutAndVersions)
{
    const CodeCase cases[] = {
        // annual report: the balance sheet by version, whatever the layout
        {1, 1, 1, 1, 2023, "M_51", "Ek_61", false},
        {1, 1, 2, 2, 2023, "M_32", "Ek_59", false},
        {1, 2, 1, 2, 2023, "M_51", "Ek_59", false},
        // simplified annual report
        {2, 1, 1, 1, 2023, "M_28", "Ek_41", false},
        {2, 1, 2, 2, 2023, "M_31", "Ek_38", false},
        {2, 2, 0, 3, 2023, "M_57", "Ek_58", false},
        {2, 2, 0, 3, 2019, "M_48", "Ek_58", false},
        {2, 3, 0, 1, 2020, "M_57", "Ek_41", false},
        // interim balance sheet and liquidation: nothing derived, nothing refused
        {3, 3, 0, 0, 2023, nullptr, nullptr, false},
        {4, 0, 0, 0, 2023, nullptr, nullptr, false},
        {0, 0, 0, 0, 2023, nullptr, nullptr, false},
        // no valid code: refused, and neither code is given
        {1, 1, 1, 3, 2023, nullptr, nullptr, true}, // annual with a micro income statement
        {1, 1, 0, 1, 2023, nullptr, nullptr, true}, // annual without balance-sheet version
        {2, 1, 0, 2, 2023, nullptr, nullptr, true},
        {2, 2, 0, 0, 2023, nullptr, nullptr, true},
    };
    for (const CodeCase& c : cases) {
        const filing::FormCodes f = formCodes(c.reportType, c.layout, c.version, c.income, c.year);
        // Names the failing row in the output, for example "1/1/1/1 2023", since all rows share
        // the same three checks.
        const std::string at = std::to_string(c.reportType) + "/" + std::to_string(c.layout) + "/" +
                               std::to_string(c.version) + "/" + std::to_string(c.income) + " " +
                               std::to_string(c.year);
        // A missing code reads as "-" on both sides, so a code given where none is expected fails
        // as, say, "M_51" against "-", and a code that is absent by mistake fails the other way
        // round.
        EXPECT_EQ(f.a001.value_or(u"-"_s), c.a001 ? QString::fromLatin1(c.a001) : u"-"_s) << at;
        EXPECT_EQ(f.a002.value_or(u"-"_s), c.a002 ? QString::fromLatin1(c.a002) : u"-"_s) << at;
        EXPECT_EQ(!f.conflict.isEmpty(), c.conflict) << at;
    }
}

TEST(FormCodes, TheConflictNamesWhatDoesNotFit)
{
    // Version 1 fits an annual report, so income statement 3 is the only misfit and gives one
    // line. The size is asserted first because at() needs an existing index.
    const filing::FormCodes micro = formCodes(1, 1, 1, 3, 2023);
    ASSERT_EQ(micro.conflict.size(), 1);
    EXPECT_TRUE(micro.conflict.at(0).contains(u"mikrogazdálkodói eredménykimutatás"_s));
    EXPECT_TRUE(micro.conflict.at(0).contains(u"23. pont"_s));
    // Version 0 and income 0 are both wrong here. Each gets its own line, the balance sheet (22)
    // before the income statement (23).
    const filing::FormCodes both = formCodes(2, 1, 0, 0, 2023);
    ASSERT_EQ(both.conflict.size(), 2);
    EXPECT_TRUE(both.conflict.at(0).contains(u"22. pont"_s));
    EXPECT_TRUE(both.conflict.at(1).contains(u"23. pont"_s));
}

TEST(TaxNumber, CheckDigitAndDigitPositions)
{
    // The first seven digits are weighted 9, 7, 3, 1, 9, 7, 3. A sum of 144 ends in 4, and 10 - 4
    // gives 6. A sum of 0 would give 10 by the same step, which is why the all-zero number is in
    // the table: its check digit has to be 0.
    const std::pair<const char*, bool> cases[] = {
        {"12345676-1-12", true},  // 9+14+9+4+45+42+21 = 144: check digit 6
        {"12345678-1-12", false}, // wrong check digit
        {"1234567A-1-12", false}, // a letter among the first eight
        {"12A45676-1-12", false}, {"12345676-X-12", false}, // digit 10
        {"12345676-1-1 ", false},                           // digit 13 missing
        {"10000001-1-12", true},                            // s = 9: check digit 1
        {"10000009-1-12", false}, {"00000000-0-00", true},  // s = 0 gives check digit 0
        {"12345676/1/12", true},                            // the dashes are not looked at
        {"1234567", false},
    };
    for (const auto& [value, valid] : cases)
        EXPECT_EQ(filing::taxNumberValid(QString::fromLatin1(value)), valid) << value;
}

TEST(TaxNumber, OnlyTheMasksCharactersCountAsBlank)
{
    // Blanks and dashes count as empty in any number and at any position, so a mask nobody filled
    // in is the same as no value. One other character is enough to make it a value.
    EXPECT_TRUE(filing::blankValue(u"        - -  "_s));
    EXPECT_TRUE(filing::blankValue(u"- -"_s));
    EXPECT_TRUE(filing::blankValue(u"  -  -      "_s));
    EXPECT_TRUE(filing::blankValue(QString()));
    EXPECT_FALSE(filing::blankValue(u"1       - -  "_s));
    EXPECT_FALSE(filing::blankValue(u"x"_s));
}

TEST(SubmissionLists, KeepTheirSlotsUnderEveryRegulation)
{
    // The lists have the same length under each regulation because an item's number is its
    // position plus one: reason 13 is at index 12. An item that a regulation does not offer stays
    // as an empty text, so the later ones do not move up.
    for (int regulation = 1; regulation <= 4; ++regulation) {
        const auto l = filing::benyujtok(regulation);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->reasons.size(), 13);
        EXPECT_EQ(l->reportTypes.size(), 4);
        EXPECT_EQ(l->layouts.size(), 3);
    }
    EXPECT_EQ(filing::benyujtok(1)->reportTypes.at(0), u"Éves beszámoló"_s);
    EXPECT_TRUE(filing::benyujtok(2)->reportTypes.at(0).isEmpty());
    EXPECT_EQ(filing::benyujtok(3)->reasons.at(12), u"Tevékenység továbbfolytatása"_s);
    EXPECT_EQ(filing::benyujtok(3)->reportTypes.at(3), u"Felszámolási zárómérleg"_s);
    EXPECT_EQ(filing::benyujtok(4)->reasons.at(11), u"Üzletrész átruházás"_s);
    EXPECT_EQ(filing::benyujtok(4)->reportTypes.at(2), u"Közbenső mérleg"_s);
    EXPECT_TRUE(filing::benyujtok(4)->layouts.join(QString()).isEmpty());
    // An unknown regulation gives no lists at all, so the result has to be tested before it is
    // dereferenced.
    EXPECT_FALSE(filing::benyujtok(0));
}

TEST(SubmissionLists, ItemsMustFitTheRegulation)
{
    // regulation, reason, report type, layout -> fits
    struct Case
    {
        int regulation, reason, type, layout;
        bool reasonOk, typeOk, layoutOk;
    };
    // Regulation 4 has only empty layout texts, yet layouts 0 and 3 both fit under it, whereas
    // under regulation 1 layout 3 is refused. Reasons and report types are stricter: an empty slot
    // such as type 1 under regulation 2 is not a valid choice.
    const Case cases[] = {
        {1, 1, 1, 1, true, true, true},    {1, 12, 3, 3, false, false, false},
        {2, 13, 4, 2, false, false, true}, {3, 13, 4, 3, true, true, true},
        {3, 1, 2, 0, false, false, true},  {4, 12, 3, 0, true, true, true},
        {4, 13, 4, 3, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filing::reasonFits(c.regulation, c.reason), c.reasonOk) << c.regulation;
        EXPECT_EQ(filing::reportTypeFits(c.regulation, c.type), c.typeOk) << c.regulation;
        EXPECT_EQ(filing::layoutFits(c.regulation, c.layout), c.layoutOk) << c.regulation;
    }
}

TEST(RegisterNumbers, AreShownInTheRecordsForm)
{
    // The digits are only grouped, 8-1-2 for the tax number, 2-2-6 for the company number and
    // 8-4-3-2 for the statistical number. Blank input gives an empty text, not a row of dashes.
    EXPECT_EQ(filing::registerTaxNumber(u"12345676112"_s), u"12345676-1-12"_s);
    EXPECT_EQ(clients::companyNumberText(u"0109123456"_s), u"01-09-123456"_s);
    EXPECT_EQ(filing::registerStatisticalNumber(u"12345676692311301"_s), u"12345676-6923-113-01"_s);
    EXPECT_TRUE(filing::registerTaxNumber(u"  "_s).isEmpty());
    EXPECT_TRUE(clients::companyNumberText(QString()).isEmpty());
}

TEST(AcceptanceDate, MayNotBeBeforeTheLimit)
{
    // The limit day itself is accepted. A missing date fails against a real limit, while a missing
    // limit lets the date pass.
    const QDate end(2023, 12, 31);
    EXPECT_FALSE(filing::notBefore(QDate(2023, 12, 30), end));
    EXPECT_TRUE(filing::notBefore(end, end));
    EXPECT_TRUE(filing::notBefore(QDate(2024, 5, 1), end));
    EXPECT_FALSE(filing::notBefore(QDate(), end));
    EXPECT_TRUE(filing::notBefore(QDate(2024, 5, 1), QDate()));
}

} // namespace
