// Fuzz target of the in-memory mending of a workbook's shared strings alone, built
// by scripts/fuzz under the address and undefined-behaviour sanitizers.

#include "sheetfuzz_fixture.h"

BSZ_FUZZ_MAIN(sheetfuzz::mendTarget)
