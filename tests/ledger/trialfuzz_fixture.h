#pragma once

// Damaged Infotéka trial-balance text files: the fuzz target shared by the
// mutation test and scripts/fuzz.

#include "fuzzdriver.h"

namespace trialfuzz {

/// Seeds: sound exports in UTF-8 and code page 1250, with every line end, grouped
/// and plain amounts, summary rows, trailing semicolons and closing rows.
fuzz::Target target();

} // namespace trialfuzz
