/*
 * Holds Hungarian message texts as inline constants, so that all sources including it share one
 * object for each text. Some are whole sentences, others are openings that end in a colon and a
 * space and leave room for a value after them.
 */
#pragma once

// Messages the client screens show from more than one place.

#include <QString>

namespace clients {

inline const QString kInUse =
    QStringLiteral("Jelenleg másik felhasználó is használja az ügyfél adatait!");
inline const QString kCodeExists = QStringLiteral("Ilyen kódú ügyfél már van!");
inline const QString kDataInUse = QStringLiteral("Az adatokat más felhasználó használja!");
// The closing space belongs to the text: it separates the colon from a folder name put after it.
inline const QString kNoFolder = QStringLiteral("A könyvtár nem létezik: ");
inline const QString kNotDeleted = QStringLiteral("Az adatok törlése nem történt meg!");
inline const QString kEnterCode = QStringLiteral("Adja meg az ügyfél kódját!");
inline const QString kEnterBackupPlace = QStringLiteral("Adja meg a mentés helyét!");
inline const QString kNotOurBackup = QStringLiteral("A mentés nem ebből a programból készült!");
inline const QString kNotSorted = QStringLiteral("Az adatok rendezése nem történt meg!");
inline const QString kStartRestore = QStringLiteral("Visszatöltés indítása?");
// The backup dialog's label spells out this same sentence as its own literal, so new wording here
// does not reach that label.
inline const QString kBackupAlone =
    QStringLiteral("Mentés csak akkor lehetséges, ha a mentendő adatokkal senki nem dolgozik!");

// Differs from kInUse only by the word "is" (also): that text speaks of another user as well, this
// one of another user alone.
inline const QString kOtherUserHasClient =
    QStringLiteral("Jelenleg másik felhasználó használja az ügyfél adatait!");
inline const QString kOneUserPerClient =
    QStringLiteral("Egy ügyfelet egyszerre csak egy felhasználó használhat!");
inline const QString kOtherCode = QStringLiteral("Adjon meg más kódot!");
inline const QString kNotCreated = QStringLiteral("Az adatállományok létrehozása nem történt meg!");
inline const QString kReadError = QStringLiteral("Olvasási hiba!");
inline const QString kWriteError = QStringLiteral("Lemez írási hiba!");
inline const QString kBackupTime = QStringLiteral("Mentés időpontja: ");
inline const QString kNoBlankInPlace = QStringLiteral("A mentés helye ne tartalmazzon szóközt!");
// The spaced letters and the triple gaps between words are part of the heading, so a search for
// the plain words does not find it.
inline const QString kBackupTitle = QStringLiteral("A D A T O K   M E N T É S E");
inline const QString kBackupFailed = QStringLiteral("A mentés nem sikerült!");
inline const QString kArchiverFailed = QStringLiteral("A tömörítő program hibával fejeződött be.");
inline const QString kBackupDone = QStringLiteral("A mentés elkészült.");
inline const QString kRestoreDone = QStringLiteral("Visszatöltés befejeződött.");
inline const QString kRestartProgram = QStringLiteral("Indítsa újra a programot.");
inline const QString kRestoreWhat = QStringLiteral("A visszatöltendő ügyfél: ");
} // namespace clients
