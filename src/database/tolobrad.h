#pragma once

// The cover-sheet record of a new client/year database (`obradat`,
// `obradat2`), the client's filing and export folders under the program
// folder, and the rules that tie the catalogue `obr` to the record.

#include <QString>
#include <QStringList>
#include <memory>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

/// The default folders of one client and year; real paths, each ending with '/'.
struct ObrFolders
{
    QString e3301;   ///< upload folder: <program>OBR_FELTOLT/SEGED/<code><yy>/CEGINFO_EB/
    QString e3302;   ///< ".obr" files: <program>OBR_FELTOLT/OBR_FAJLOK_<yyyy>/
    QString exphely; ///< export: <program>BESZAMOLO/<code><yy>/
};

/// The default folders. `programFolder` must be an absolute path, `clientCode`
/// letters and digits only and `year` four digits: anything else throws
/// tbl::Error(Invalid), so that no outside text can steer a path elsewhere.
ObrFolders obrFolders(const QString& programFolder, const QString& clientCode, int year);

/// Creates the folders of `f` that are missing, with their parents; folders
/// already there are left alone. Returns those that could not be created.
QStringList makeObrFolders(const ObrFolders& f);

struct TolobradResult
{
    QStringList notCreated; ///< default folders that could not be created
    QStringList notStored;  ///< default folders too long for their field, left blank
};

/// Writes the computed defaults of a new cover-sheet record (the three
/// folders; every other default is the schema's) into the one row of the
/// open `obradat`, appending the row when the table has none, and creates
/// the folders. A folder that cannot be made does not stop anything: it is
/// reported in the result, as is a path too long for its field, which is
/// left blank rather than stored cut (a cut path names another folder).
TolobradResult tolobrad(tbl::WorkArea& obradat, const QString& programFolder,
                        const QString& clientCode, int year);

/// The same on the tables `obradat` and `obradat2` of `container`, which the
/// schema has created; neither may be open in a work area. Each gets its one
/// row when it has none. Everything written is one transaction.
TolobradResult tolobrad(const std::shared_ptr<tbl::Database>& container,
                        const QString& programFolder, const QString& clientCode, int year);

/// Is `folder` an upload folder, i.e. is its last component "CEGINFO_EB" in
/// any letter case (a trailing '/' or none)? The filing writer puts
/// BalanceForm.xml into its parent and the attachments into it.
bool isUploadFolder(const QString& folder);

/// The parent of an upload folder, ending with '/'; empty when `folder` is
/// not an upload folder.
QString uploadParentFolder(const QString& folder);

/// Where the value filed under a catalogue code lives.
struct ObrMezo
{
    QString table; ///< "obradat" or "obradat2"
    QString field; ///< `a` + digits; `l` + digits for the kind "N"
};

/// The record field of catalogue row `kod` of kind `tip`: codes from "A1403"
/// up to, not including, "A15" (as blank-padded text) are signatories 2 to 10
/// in `obradat2`, every other code is in `obradat`.
ObrMezo obrMezo(const QString& kod, const QString& tip);

/// The first business year of the micro-entity form's names that the default rows carry.
inline constexpr int kObrMikroSameFrom = 2020;

/// The XML name of a micro-entity answer (A9901-A9907) for a business year:
/// the names of the form used before 2020 or from 2020 on. Empty for any
/// other code.
QString obrMikroXmlnev(const QString& kod, int year);

/// Gives the micro-entity rows of the open catalogue `obr` the XML names of
/// `year` (the default rows carry those of 2020 on). Other rows are untouched.
void tolobrMikro(tbl::WorkArea& obr, int year);
