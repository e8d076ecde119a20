#pragma once

#include <QString>
#include <functional>

class InputBox;
class QWidget;

// The input checks of the filing cover sheet. An input's warning marker is the control of
// the same page whose name is the input's name with "p" (the tax-number check: "p2") in
// place of its first letter: "pcsaladi1" for "ocsaladi1", "p2asz1" for "oasz1". The page
// of an input is the page of the page frame it stands on (the window when there is none).

/// Flags the page of an input as unfinished: the screen's `oldal_ellenoriz`, which acts only
/// while the screen's check mode is on and the page is not flagged yet.
using PageFlagger = std::function<void(QWidget* input)>;

/// Mandatory-field check. A blank value (blanks only, an empty date, only the separators of
/// the input's mask such as "- -" or "-  -") in a visible input shows the marker and flags
/// the page, except that a street-type input whose country box of the same number in the
/// same block is enabled (a foreign address) keeps its marker hidden. Any other value, or a
/// hidden input, hides the marker.
void ures_ellenor(InputBox* input, const PageFlagger& oldal_ellenoriz);

/// Tax-number check, run after the mandatory-field check. A visible input with a value that
/// is not blank must hold a valid tax number (taxNumberValid); otherwise the marker "p2..."
/// is shown and the page flagged. Blank values and hidden inputs hide the marker.
void asz_ellenor(InputBox* input, const PageFlagger& oldal_ellenoriz);

/// "99999999-9-99" with characters 1-8, 10, 12 and 13 digits and digit 8 the check digit
/// of the first seven: (10 - (9·d1 + 7·d2 + 3·d3 + d4 + 9·d5 + 7·d6 + 3·d7) mod 10) mod 10.
bool taxNumberValid(const QString& value);

/// The page an input stands on, and its marker there (nullptr when the page has none).
QWidget* inputPage(QWidget* input);
QWidget* inputMarker(QWidget* input, const QString& prefix);

/// Runs the checks an input's class asks for (InputBox::hostChecks) whenever the user
/// leaves it.
void attachCoverChecks(InputBox* input, PageFlagger oldal_ellenoriz);
