#include "obrfuzz_fixture.h"

#include <gtest/gtest.h>

// The seeds are sound: each is taken as a form-data file or a listing, but for the
// simplified form and the listing whose form-data file is not at the root.
TEST(ObrFuzz, SeedsAreTakenAsTheyShouldBe)
{
    EXPECT_EQ(fuzz::seedsTaken(obrfuzz::target()),
              (QList<bool>{true, true, false, true, true, false}));
}

// A short run of the mutation loop: damaged form-data files and listings are read or
// refused, never crash the read-back. (scripts/fuzz runs it long, under the sanitizers.)
TEST(ObrFuzz, DamagedFilesAreReadOrRefused)
{
    const auto r = fuzz::runLoop(obrfuzz::target(), 3.0, 20000, 20240531);
    EXPECT_GT(r.accepted, 0);
    EXPECT_GT(r.refused, 0);
}
