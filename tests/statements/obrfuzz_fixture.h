#pragma once

// Damaged form-data files and archive listings for the filing-file read-back:
// the fuzz target shared by the mutation test and scripts/fuzz.

#include "fuzzdriver.h"

namespace obrfuzz {

/// Seeds: sound form-data files of a balance sheet and an income statement (LF and
/// CR LF ends, long lines, empty elements) and sound 7-Zip listings of a filing file.
/// Each input is read as a form-data file for every statement kind and as a listing.
fuzz::Target target();

} // namespace obrfuzz
