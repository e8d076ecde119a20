#pragma once

// The marks of the client's tables that a store wrote while the chapters and documents
// printed from them were not rebuilt yet (`elavult`).
//
// A store marks the tables it writes in the transaction of its write, or before its first
// write where every typed value is a write of its own: a mark is on the disk whenever what
// it stored is, a kill between the store and the rebuild of its chapters included. Whatever
// prints or exports the notes first rebuilds the chapters of the marked tables, and the
// marks go in that rebuild's own write. A folder made before the marks came has no table for
// them: it has no marks, and its first mark makes the table.

#include "platform/table/workarea.h"

#include <QStringList>

/// Marks `tables` (the client's tables by name) as stored into, in the caller's transaction
/// when there is one. A table marked already stays marked once.
void markStale(tbl::Database& db, const QStringList& tables);
/// The marked tables, in the order they were first marked.
QStringList staleTables(tbl::Database& db);
/// Lets the marks of `tables` go, in the caller's transaction when there is one; writes
/// nothing when none of them is marked.
void clearStale(tbl::Database& db, const QStringList& tables);
/// Writes `values` into the current row of `area` and marks its table, in one transaction.
void replaceMarked(tbl::WorkArea& area, const tbl::Fields& values);
