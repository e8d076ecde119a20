// Must not build: the message dialogs in a core.
#include "ledger/accounts/impinfotcore.h"
#include "shell/uzen.h"

int floorProbe() { return 0; }
