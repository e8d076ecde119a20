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

// The mending alone: only the workbooks with empty shared strings are mended, and
// damaged ones are mended or left alone, never crash it.
TEST(SheetFuzz, TheMendingTakesDamagedWorkbooks)
{
    const fuzz::Target t = sheetfuzz::mendTarget();
    EXPECT_EQ(fuzz::seedsTaken(t), (QList<bool>{false, false, true, true}));
    const auto r = fuzz::runLoop(t, 3.0, 50000, 20240101);
    EXPECT_GT(r.accepted, 0);
    EXPECT_GT(r.refused, 0);
}
