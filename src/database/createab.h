#pragma once

// Creation of a client/year folder's working data: the container "dbEbsz"
// with every table of clientSchema(), its tags and default rows, and beside
// it the free table `cegall` stamped with the current build.

#include "database/clientyear.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tbl {
class Database;
}

/// The file names in a client/year folder.
inline constexpr char kContainerFile[] = "dbEbsz.db";
inline constexpr char kCegallFile[] = "cegall.db";

QString containerPath(const QString& folder);
QString cegallPath(const QString& folder);
/// What creations of `folder` lock ("<it>.lock" holds the lock), from the check
/// that the data are not created yet to the marker that they are.
QString creationLockPath(const QString& folder);

/// What the new data take from the client's register row.
struct ClientVersions
{
    QString beszmod; ///< report kind: "1" simplified or micro, "2" annual
    QString emod16;  ///< income-statement version: "O", "F", "M"
    QString mmod16;  ///< balance-sheet version: "A", "B", "M"
};

struct CreateabOptions
{
    /// Where the default rows "<table>.tsv" are looked for (tests point it at a folder).
    QString rowsPrefix = QStringLiteral(":/rows/");
    /// Called after each table is made and filled, and with "tolobrad" once
    /// the cover-sheet record has its folders; an exception thrown here stops
    /// the creation like any failure (tests inject failures with it).
    std::function<void(const QString& table)> afterTable;
    /// Makes the tables one by one even where the build's new client database is linked in
    /// (tests compare the two ways).
    bool oneByOne = false;
};

/// What a completed creation could not do; none of it stops the creation.
struct CreateabResult
{
    QStringList foldersNotCreated; ///< default filing or export folders that could not be made
    QStringList foldersNotStored;  ///< default folders too long for their field, left blank
};

/// Where the build's new client database and client copy are compiled in: every table with
/// the default rows that are the same for every client (writeNewClientDatabases). A program
/// that links them (the `database_newdb` library) creates a client/year from copies of them.
inline constexpr char kNewContainerResource[] = ":/clientdb/dbEbsz.db";
inline constexpr char kNewCegallResource[] = ":/clientdb/cegall.db";

/// Creates the data of client `cy.code` for `cy.year` in `cy.folder` (which
/// must exist), replacing half-created files of an earlier attempt, stamped
/// with `cy.build`; the cover sheet's filing and export folders are made under
/// `cy.programFolder`. A year, code or program folder that cannot give sound
/// dates and folder names, or an empty build, is refused with Error(Invalid) before anything is
/// made. The chapter-1 defaults follow `ceg`, the client's register row.
///
/// Where the build's new client database is linked in (and the default rows are the
/// compiled-in ones), the container and the client copy are copies of it under temporary
/// names, given the client's values in one transaction each (the chapter-1 record, the
/// resolution number, the cover-sheet folders, the build, and for the years before the copy's
/// the year's sentences and micro-entity form lines), flushed to the disk once and renamed
/// into place, the client copy first (it goes on the disk and into place while the container
/// gets its values); otherwise every table is made and filled one by one. Either way the data
/// are the same, and the afterTable hook is called at the steps of the way taken: one by one
/// after every table, on the copies after "cegall" (it has its values), "mszov", "bemutat",
/// "jegyzk", "obr", "tolobrad", "dbEbsz.db", then "cegall flushed" (it is on the disk and in
/// place) and "dbEbsz.db flushed" (on the disk, not yet in place).
///
/// All of it is one transaction on the container, and the folder counts as
/// created (isCreated()) only once everything succeeded. On failure the
/// files it made are removed (never files it did not make) and tbl::Error is
/// thrown; a folder whose data are already created completely is refused
/// with Error(Invalid), and one whose container someone holds open, or that
/// another creation is still making, with Error(InUse). Creations of one
/// folder run one after the other, from the check to the marker.
CreateabResult createab(const ClientYear& cy, const ClientVersions& ceg,
                        const CreateabOptions& options = {});

/// Does `folder` hold a completely created container? False when it is
/// missing. Opens the container shared: throws tbl::Error(InUse) while
/// another handle holds it exclusively (ask createdCompletely() of your own
/// handle then), Error(Corrupt) when it is not a database of ours.
bool isCreated(const QString& folder);
bool createdCompletely(const tbl::Database& container);

/// Writes the build's new client database (`container`) and client copy (`cegall`): every
/// table made and given the default rows that are the same for every client, nothing that
/// follows a client, its year or its build, and not marked created; each file is on the disk
/// when this returns. Throws tbl::Error.
void writeNewClientDatabases(const QString& container, const QString& cegall);
