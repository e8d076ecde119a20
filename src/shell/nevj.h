#pragma once

#include <QString>

class kep1;

/// The About box (the menu pad "Frissítés"): version, the installation's user, the update links.
kep1* nevj();
