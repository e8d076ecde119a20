#include "trialfuzz_fixture.h"

#include <gtest/gtest.h>

// The sound seeds are taken, the short row and the bad number refused.
TEST(TrialFuzz, SeedsAreTakenAsTheyShouldBe)
{
    EXPECT_EQ(fuzz::seedsTaken(trialfuzz::target()), (QList<bool>{true, true, true, false, false}));
}

// A short run of the mutation loop: damaged exports are read or refused, never crash
// the reader. (scripts/fuzz runs it long, under the sanitizers.)
TEST(TrialFuzz, DamagedFilesAreReadOrRefused)
{
    const auto r = fuzz::runLoop(trialfuzz::target(), 3.0, 200000, 20231231);
    EXPECT_GT(r.accepted, 0);
    EXPECT_GT(r.refused, 0);
}
