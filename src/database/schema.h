#pragma once

// The schema registry of a client/year folder: every table of the container
// "dbEbsz" and the free table `cegall`. Creation, index rebuild and migration
// all read these definitions.

#include "platform/table/schema.h"

/// Every table of the client/year container (157), in creation order.
const tbl::Schema& clientSchema();

/// The free one-row table `cegall` beside the container.
const tbl::TableDef& cegallDef();

// Tables of the general part and the informative part (chapters 1 and 2) and
// the core tables: schema_core.cpp, schema_general.cpp.
void addStatementTables(tbl::Schema& schema);  ///< merlega … cash, ledger and invoice lists
void addTextTables(tbl::Schema& schema);       ///< mszov, kesz, csopfej, nyom, nyomsorol, elavult
void addGeneralTables(tbl::Schema& schema);    ///< szaltal, bemutat, the rest of chapters 1 and 2
void addLedgerRuleTables(tbl::Schema& schema); ///< at, athoz
void addStreetTypeTable(tbl::Schema& schema);  ///< kozter
void addCoverSheetCatalogue(tbl::Schema& schema);    ///< obr
void addCoverSheetRecordTables(tbl::Schema& schema); ///< obradat, obradat2

// Tables of chapters 3, 4 and 5 and of the company documents
// (schema_notes3.cpp, schema_notes45.cpp), each group in creation order.
void addBalanceNoteTables(tbl::Schema& schema);   ///< merlk … fedezet
void addIncomeNoteTables(tbl::Schema& schema);    ///< szeredm … tamod
void addRatioDocumentTables(tbl::Schema& schema); ///< mutatok … szmegh
void addLateDocumentTables(tbl::Schema& schema);  ///< uzleti, szuzl, fiznyil, szfizny
