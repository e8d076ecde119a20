#pragma once

class forras;

/// "Adatok átvátele": the take-over rules and the chapter tables they fill from another
/// client/year, the amounts then computed from the open client's own accounts. No menu
/// item opens it.
namespace fokat {
forras* run();
}
