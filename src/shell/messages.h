#pragma once

// Messages the shell's screens show from more than one place.

#include <QString>

namespace shell {

/// A settings row or table that another user holds locked.
inline const QString kFoglalt = QStringLiteral("Az állomány foglalt!");

inline const QString kOpenFailed = QStringLiteral("Az állományok megnyitása sikertelen.");
inline const QString kInUseOrDamaged =
    QStringLiteral("Az állományt más felhasználó használja vagy megsérültek az adatok.");

} // namespace shell
