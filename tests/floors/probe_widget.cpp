// Must not build: a widget in a core.
#include "ledger/accounts/impinfotcore.h"
#include <QWidget>

int floorProbe() { return 0; }
