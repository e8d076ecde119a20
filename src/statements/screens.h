#pragma once

// The statement screens: kmerleg, keredmk and kcash.

#include "statements/kcash.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

/// Puts the statement screens on the menu.
void registerStatementScreens();
