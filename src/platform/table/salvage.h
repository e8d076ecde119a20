#pragma once

// Damaged database files: the quick check, and the copy of what is still
// readable into a fresh file.

#include <QList>
#include <QString>
#include <QStringList>

namespace tbl {

class Database;

/// SQLite's quick check of an open database (page structure, index and
/// table b-trees, not every index entry against its row). Empty: sound.
/// Never throws: a file that cannot even be checked gives its error as the one problem.
QStringList quickCheck(const Database& db);

/// The same on a file that need not be ours (opened read-only for the check,
/// no lock taken); a missing or unreadable file is a problem too.
QStringList quickCheckFile(const QString& path);

struct SalvageLoss
{
    QString table;    ///< a table, or an index that could not be made again
    qint64 rows = -1; ///< rows not saved; -1 when unknown
};

struct SalvageResult
{
    bool schemaRead = false; ///< the damaged file's table list could be read
    int tables = 0;          ///< tables made in the fresh file
    qint64 rows = 0;         ///< rows copied
    QList<SalvageLoss> lost; ///< what could not be saved
};

/// Copies every readable row of `damaged`, table by table, into the new file
/// `fresh` (which must not exist): the tables as they were declared, their
/// rows in order, skipping past unreadable pages, then their indexes made
/// again. `damaged` is only read. Throws Error(Io) when `fresh` cannot be written.
SalvageResult salvage(const QString& damaged, const QString& fresh);
/// The same from a damaged database the caller holds (exclusively: nobody
/// else may change it meanwhile).
SalvageResult salvage(const Database& damaged, const QString& fresh);

} // namespace tbl
