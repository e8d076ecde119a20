#pragma once

#include "shell/floorguard.h"

#include <QString>

class kep1;

/// The version notes (modal); clearing them writes `beall.modkell`. Leaves `beall` open.
void modos();

/// The version notes as the dialog shows them, lines separated by CR LF.
QString versionNotes();
