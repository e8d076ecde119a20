#pragma once

// The text of chapter 41, the first half of the income-statement notes: export and import
// (page 4101), revenue by region (4102) and by activity (4103), stock changes (4104),
// capitalised own work (4105), export subsidy (4106), grants and the sale of a business line
// (4107), revenue from related companies (4108), other, financial and exceptional revenue
// (4109-4111), material costs, services and personnel expenses (4112-4115) and the headcount
// and wage figures of the informative screen (4120).
//
// Its own screen holds its tables (the lists in their key order); the informative screen
// rebuilds it too, and then the tables are opened for the run in stored order.

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 41 through `run.out()`.
void nyeredm1(printing::TextRun& run);

/// Chapter 41's entry for the registry: print code "41", its program and the tables its
/// screen holds.
printing::ChapterProgram nyeredm1Program();

} // namespace chapters
