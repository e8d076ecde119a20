// Fuzz target of the .xls reading (the in-memory mending of the shared strings, and
// the parse in the child process), built by scripts/fuzz under the address and
// undefined-behaviour sanitizers.

#include "sheetfuzz_fixture.h"

BSZ_FUZZ_MAIN(sheetfuzz::target)
