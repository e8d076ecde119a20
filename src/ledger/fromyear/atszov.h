#pragma once

class forras;

/// "Szövegsorok átvétele": the editable texts of the general part from another client/year.
namespace atszov {
forras* run();
}
