#pragma once

// Messages the client screens show from more than one place.

#include <QString>

namespace clients {

inline const QString kInUse =
    QStringLiteral("Jelenleg másik felhasználó is használja az ügyfél adatait!");

} // namespace clients
