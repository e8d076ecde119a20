#pragma once

#include "shell/floorguard.h"

#include "platform/forms/zoom.h"

#include <QString>

/// The run's zoom values (`nagyitas`, `pszeles`, `pmagas`, `pallapot` of the run-wide
/// state), to hand to every base form.
ZoomLink runZoom();

// The message dialogs. Each shows its lines (an empty text for a line not needed), waits for
// a button and leaves the answer of a question in `vissza` or `pvissza`; the question
// dialogs also return it.

/// One line, "OK".
void uzen1(const QString& text);
/// Two lines, "OK".
void uzen2(const QString& line1, const QString& line2);
/// Two lines, "OK" (the end of the ledger recomputation).
void uzen2mm(const QString& line1, const QString& line2);
/// Three lines, "OK".
void uzen3sok(const QString& line1, const QString& line2, const QString& line3);
/// Two lines, "OK".
void uzen12(const QString& line1, const QString& line2);
/// One-line question: `vissza` is false from the opening until "Igen" makes it true.
bool uzen3(const QString& text);
/// Three-line question answered in `pvissza` (false from the opening); `vissza` is untouched.
bool uzen3i(const QString& line1, const QString& line2, const QString& line3);
/// One-line question of the ledger take-over ("Adatátvétel"), answered in `vissza`.
bool uzen3m(const QString& text);
/// Two-line question answered in `vissza`.
bool uzen4(const QString& line1, const QString& line2);
/// Two-line question answered in `vissza`.
bool uzen4m(const QString& line1, const QString& line2);
/// A failed total check, one line: "Javítás" answers true, "Kilépés" false, in `vissza`.
bool uzeno(const QString& text);
/// A failed total check, two lines: "Javítás" answers true, "Kilépés" false, in `vissza`.
bool uzen2m(const QString& line1, const QString& line2);

/// A wrong entry: the platform's message box with the exclamation icon, the caption
/// "Hibás adat!" and one line of text.
void badDataMessage(const QString& text);
