#pragma once

// Damaged .xls workbooks for the spreadsheet layer: the fuzz target shared by
// the mutation test and scripts/fuzz.

#include "fuzzdriver.h"

namespace sheetfuzz {

/// Seeds: sound workbooks of both formats, one with empty shared strings in a table
/// that runs on in continuation records. Each input is mended in memory, then opened
/// as a file (parsed in the child process) and every cell of every sheet read.
fuzz::Target target();

} // namespace sheetfuzz
