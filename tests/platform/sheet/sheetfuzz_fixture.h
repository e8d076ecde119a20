#pragma once

// Damaged .xls workbooks for the spreadsheet layer: the fuzz target shared by
// the mutation test and scripts/fuzz.

#include "fuzzdriver.h"

namespace sheetfuzz {

/// Seeds: sound workbooks of both formats, one with empty shared strings in a table
/// that runs on in continuation records. Each input is mended in memory, then opened
/// as a file (parsed in the child process) and every cell of every sheet read.
fuzz::Target target();

/// The same seeds for the in-memory mending alone, many times faster than a child
/// process an input: the mended copy keeps the file's size, and mending it again
/// finds nothing left to mend.
fuzz::Target mendTarget();

} // namespace sheetfuzz
