#include "dbffuzz_fixture.h"

#include "tempfolder.h"

#include <gtest/gtest.h>

// The seeds are sound tables: the reader takes every one of them.
TEST(DbfFuzz, SeedsOpen)
{
    TempFolder dir;
    const auto all = dbffuzz::seeds();
    ASSERT_GE(all.size(), 5);
    for (const auto& in : all) {
        EXPECT_TRUE(dbffuzz::exercise(in, dir.path()));
        // The flat form a fuzzer mutates gives the same files back.
        const auto back = dbffuzz::decode(dbffuzz::encode(in));
        EXPECT_EQ(back.dbf, in.dbf);
        EXPECT_EQ(back.memo, in.memo);
        EXPECT_EQ(back.dbt, in.dbt);
    }
}

// A short run of the mutation loop: damaged tables are read or refused, never
// crash the reader. (scripts/fuzz-xbase runs it long, under the sanitizers.)
TEST(DbfFuzz, DamagedTablesAreReadOrRefused)
{
    TempFolder dir;
    const auto r = dbffuzz::runLoop(dir.path(), 3.0, 20000, 20231231);
    EXPECT_GT(r.opened, 0);
    EXPECT_GT(r.refused, 0);
}
