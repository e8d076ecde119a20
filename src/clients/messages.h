#pragma once

// Messages the client screens show from more than one place.

#include <QString>

namespace clients {

inline const QString kInUse =
    QStringLiteral("Jelenleg másik felhasználó is használja az ügyfél adatait!");
inline const QString kCodeExists = QStringLiteral("Ilyen kódú ügyfél már van!");
inline const QString kDataInUse = QStringLiteral("Az adatokat más felhasználó használja!");
inline const QString kNoFolder = QStringLiteral("A könyvtár nem létezik: ");
inline const QString kNotDeleted = QStringLiteral("Az adatok törlése nem történt meg!");
inline const QString kEnterCode = QStringLiteral("Adja meg az ügyfél kódját!");
inline const QString kEnterBackupPlace = QStringLiteral("Adja meg a mentés helyét!");
inline const QString kNotOurBackup = QStringLiteral("A mentés nem ebből a programból készült!");
inline const QString kNotSorted = QStringLiteral("Az adatok rendezése nem történt meg!");
inline const QString kStartRestore = QStringLiteral("Visszatöltés indítása?");
inline const QString kBackupAlone =
    QStringLiteral("Mentés csak akkor lehetséges, ha a mentendő adatokkal senki nem dolgozik!");

} // namespace clients
