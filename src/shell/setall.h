#pragma once

/// Applies the environment the table code relies on. Most of it is the table
/// engine's own behaviour (exclusive opening by default, exact comparison,
/// near seek, deleted rows hidden, several record locks, a 5-second lock
/// retry); what is left is that no regional format of the machine leaks in:
/// numbers and dates are formatted by the program's own routines only.
/// Run at start-up and whenever a base form loads.
void setall();
