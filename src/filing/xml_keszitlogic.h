#pragma once

#include "shell/floorguard.h"

// The writer of BalanceForm.xml with its questions and messages: where the file goes, the
// statement tables opened shared for their step, the question about modifications left out.

#include "filing/xml_keszitcore.h"

#include <QString>
#include <memory>

namespace tbl {
class Database;
class DataSession;
class WorkArea;
} // namespace tbl

namespace filing {

struct XmlRun
{
    bool ok = false; ///< the file is complete and closed
    QString folder;  ///< the folder it went into (ends with '/'), also after a failure there
};

/// Writes BalanceForm.xml from the open cover-sheet record and catalogue `obr`, and the two
/// statements of `db` opened in `session` for their step. The file goes into the parent of
/// the upload folder, or, after "A feltöltés helye nem megfelelő!", into the parent of
/// `defaultUpload`. Every failure is shown; a file that failed in a statement step stays,
/// incomplete, for the next run to overwrite.
XmlRun xml_keszit(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                  const CoverRecord& record, tbl::WorkArea& obr, const QString& defaultUpload,
                  const QString& formVersion);

} // namespace filing
