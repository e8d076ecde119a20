// Must not build as a core: a header of the shell's run-wide state, its start or its end
// (BSZ_PROBE_HEADER), which only the floors above the cores may read.
#include "ledger/accounts/impinfotcore.h"
#include BSZ_PROBE_HEADER

int floorProbe()
{
    return 0;
}
