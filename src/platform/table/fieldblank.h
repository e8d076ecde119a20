#pragma once

#include "schema.h"
#include "value.h"

namespace tbl {

/// The type's blank in stored form.
Value blankOf(const FieldDef& f);

} // namespace tbl
