// Builds: a core may use the table engine and the cores below it.
#include "ledger/accounts/impinfotcore.h"
#include "platform/table/workarea.h"

int floorProbe() { return 0; }
