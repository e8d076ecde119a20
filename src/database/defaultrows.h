#pragma once

// Default rows of tables are data: tab-separated files compiled in as
// resources ":/rows/<table>.tsv". The first line names the fields (a subset
// of the table's, any order); an empty cell gives the field's default; '#'
// starts a comment line; memo cells know the escapes \n, \t and \\.

#include "platform/table/workarea.h"

#include <QList>
#include <QString>

/// The resource that holds the default rows of `table`.
QString defaultRowsResource(const QString& table);

/// Reads the rows of `resource` (a resource or file path) as values of
/// `def`'s fields, every header field present in each row. Throws
/// tbl::Error(NotFound) when it cannot be read and tbl::Error(Invalid),
/// naming the line, on a bad header, cell or value that does not fit.
QList<tbl::Fields> readRows(const QString& resource, const tbl::TableDef& def);

/// Appends the rows of `resource` to the table of `area`, in file order.
void appendRows(tbl::WorkArea& area, const QString& resource);
