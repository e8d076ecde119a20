// The one storing step every statement import ends with.

#include "import_fixture.h"
#include "platform/table/error.h"
#include "statements/kmerleg.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using statements::Column;
using statements::ImportPlan;
using tbl::Decimal;

namespace {

// Runs applyImport three times on one open balance sheet: a plan that succeeds, the same plan with
// a callback that throws, and a plan with an oversized amount. The snapshot taken after the first
// run is what both failures must leave behind. The sheet's array is checked beside the table,
// because the two must roll back together.
class ImportCore : public ImportTest
{
};

TEST_F(ImportCore, AFailureInsideTheStepLeavesTableAndAmountArrayAsTheyWere)
{
    open(u"A"_s, u"O"_s);
    DialogResponder r;
    QPointer<kmerleg> s = kmerleg::run();
    ASSERT_TRUE(s);
    statements::StatementLogic& logic = s->logic();
    ImportPlan first;
    first.cleared = {Column::Elozo, Column::Mod, Column::Targyev};
    first.set(3, Column::Targyev, 40);
    first.set(4, Column::Targyev, 2);
    first.set(1, Column::Targyev, 999); // a subtotal: its formula decides
    const auto done = statements::applyImport(logic.sheet(), logic.table(), first);
    ASSERT_TRUE(done.ok) << done.error.toStdString();
    const auto before = amounts(s);
    // Rows 3 and 4 give 40 + 2 = 42, and the 999 planned for row 1 gives way to its formula.
    EXPECT_EQ(before.at(u"002"_s)[2], Decimal(42));
    EXPECT_EQ(before.at(u"001"_s)[2], Decimal(42));

    ImportPlan second = first;
    second.set(3, Column::Targyev, 7);
    const auto failed = statements::applyImport(logic.sheet(), logic.table(), second, [] {
        throw tbl::Error(tbl::Error::Kind::Io, u"disk full"_s);
    });
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, u"disk full"_s);
    EXPECT_EQ(amounts(s), before);
    EXPECT_EQ(logic.sheet().amount(3, Column::Targyev), Decimal(40)) << "the array follows";
    EXPECT_EQ(logic.sheet().amount(2, Column::Targyev), Decimal(42));

    ImportPlan tooLarge = first;
    // Ten digits, one more than an amount may have.
    tooLarge.set(3, Column::Elozo, Decimal(1'000'000'000));
    EXPECT_FALSE(statements::applyImport(logic.sheet(), logic.table(), tooLarge).ok);
    EXPECT_EQ(amounts(s), before);
    EXPECT_TRUE(r.shown().empty());
}

} // namespace
