// Fuzz target of the Infotéka trial-balance text reader, built by scripts/fuzz under
// the address and undefined-behaviour sanitizers.

#include "trialfuzz_fixture.h"

BSZ_FUZZ_MAIN(trialfuzz::target)
