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

/// The form codes of the open year's record fit the file; false after the message naming
/// what to mend.
bool formCodesFit(const CoverRecord& record);

/// Writes BalanceForm.xml from the open cover-sheet record and catalogue `obr`, and the two
/// statements of `db` opened in `session` for their step. The file goes into the parent of
/// the upload folder, or, after "A feltöltés helye nem megfelelő!", into the parent of
/// `defaultUpload`. Everything is read, checked and asked before the folder or the file is
/// touched; the file is written whole or not at all. Every failure is shown.
XmlRun xml_keszit(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                  const CoverRecord& record, tbl::WorkArea& obr, const QString& defaultUpload,
                  const QString& formVersion);

} // namespace filing
