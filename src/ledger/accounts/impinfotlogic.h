#pragma once

#include "shell/floorguard.h"

// What the trial-balance import window `impinfot` asks and tells, in the order it does so,
// around the reading of impinfotcore.h: the work table `tabla` the export is read into, the
// checks of the chosen file, and the saving into the caller's account table.

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace tbl {
class Database;
class DataSession;
class WorkArea;
} // namespace tbl

namespace ledger {

class impinfotLogic
{
public:
    /// Where the focus goes after a refused file.
    enum class Focus
    {
        None,
        Browse, ///< "Tallóz ..."
        Path,   ///< the path field
    };
    struct Outcome
    {
        bool imported = false;
        Focus focus = Focus::None;
    };

    /// Works on `foksz`, the caller's account table (open exclusively).
    explicit impinfotLogic(tbl::WorkArea& foksz);
    ~impinfotLogic();

    /// The work table could be made (else the reason has been shown).
    bool opened() const { return m_tabla != nullptr; }
    tbl::WorkArea& tabla() const { return *m_tabla; }

    /// "Importálás CSV ;-vel elválasztva". A refused or faulty file leaves the work table as
    /// it was and says why.
    Outcome importCsv(const QString& path);
    /// "Importálás Excel 5.0 és 95/97 .XLS": the first worksheet, read in place.
    Outcome importXls(const QString& path);
    /// "Importált adatok mentése": replaces every row of `foksz` with the work table's rows.
    /// False, after its message, when there is nothing to save or the table could not be
    /// written (it is then as it was).
    bool save();

private:
    Outcome refuse(Focus focus);

    tbl::WorkArea& m_foksz;
    QTemporaryDir m_dir;
    std::unique_ptr<tbl::DataSession> m_session;
    tbl::WorkArea* m_tabla = nullptr;
};

} // namespace ledger
