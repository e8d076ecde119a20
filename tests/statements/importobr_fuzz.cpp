// Fuzz target of the filing-file read-back (the form-data file and the archiver's
// listing), built by scripts/fuzz under the address and undefined-behaviour sanitizers.

#include "obrfuzz_fixture.h"

BSZ_FUZZ_MAIN(obrfuzz::target)
