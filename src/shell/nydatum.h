#pragma once

#include <QString>

class kep1;

/// The print-date dialog: edits state().nydat.
kep1* nydatum();
