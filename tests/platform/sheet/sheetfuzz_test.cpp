#include "sheetfuzz_fixture.h"

#include <gtest/gtest.h>

// The seeds are sound workbooks: every one opens.
TEST(SheetFuzz, SeedsOpen)
{
    EXPECT_EQ(fuzz::seedsTaken(sheetfuzz::target()), (QList<bool>{true, true, true, true}));
}

// A short run of the mutation loop: damaged workbooks are read or refused, never
// crash the reader. (scripts/fuzz runs it long, under the sanitizers.)
TEST(SheetFuzz, DamagedWorkbooksAreReadOrRefused)
{
    const auto r = fuzz::runLoop(sheetfuzz::target(), 3.0, 5000, 20231231);
    EXPECT_GT(r.accepted, 0);
    EXPECT_GT(r.refused, 0);
}
