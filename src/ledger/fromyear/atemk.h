#pragma once

class forras;

/// "Adatátvétel": the previous-year figures of the statements from another client/year.
namespace atemk {
forras* run();
}
