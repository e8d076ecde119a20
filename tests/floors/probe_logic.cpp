// Must not build: a screen's logic, which asks the user, in a core.
#include "ledger/accounts/impinfotcore.h"
#include "ledger/accounts/impinfotlogic.h"

int floorProbe() { return 0; }
