#pragma once

#include "clients/cegek.h"
#include "clients/clientrow.h"

#include <QStringList>

namespace tbl {
class WorkArea;
}

namespace clients {

/// A list of the form: the captions shown and the codes stored, position by position.
struct CodeList
{
    QStringList captions;
    QStringList codes;
    /// 1-based position of a code; 0 when the list lacks it.
    int position(const QString& code) const;
    QString code(int position) const; ///< "" outside the list
};
const CodeList& emodList();   ///< income statement up to 2015
const CodeList& mmodList();   ///< balance sheet up to 2015
const CodeList& emod16List(); ///< income statement from 2016
const CodeList& mmod16List(); ///< balance sheet from 2016

/// The captions of the option groups.
QStringList managementOptions();
QStringList reportKindOptions();
QStringList programKindOptions();

/// The logic of the client data form `cegkarb`: a working copy of one
/// register row, its checks, the save into the register and the take-over
/// from the bookkeeping program's client file. The register is the caller's
/// work area `ceg` (open shared); for an existing client it stands on the
/// client's row. Messages go through the system's dialogs.
class cegkarbLogic
{
public:
    /// Where the form puts the cursor after a refusal or a take-over.
    enum class Focus
    {
        None,
        Code,
        Atkod,
        Emod16,
        Mmod16,
        ReportKind,
    };

    cegkarbLogic(tbl::WorkArea& ceg, bool ujv, bool kinnt);

    bool ujv() const { return m_ujv; }
    bool kinnt() const { return m_kinnt; }

    /// The values being edited. `row.ig`, `ugyv`, `fb`, `beszmod`, `eredmmod`
    /// and the four statement versions are written from the options below.
    ClientRow row;
    int management = 1; ///< 1 to 4
    int reportKind = 1; ///< 1 or 2
    int emodPos = 1, mmodPos = 1, emod16Pos = 1, mmod16Pos = 1;

    /// The code check of a new client on leaving its input: pads the code
    /// (written back into `row.vkod`), refuses an empty or a registered one
    /// with its message; when accepted, the bookkeeping code becomes the code.
    bool acceptNewCode();

    /// The bookkeeping controls show only while there is a bookkeeping code.
    bool bookkeepingShown() const { return !row.atkod.trimmed().isEmpty(); }

    /// Composes `row.cim` from the address parts.
    void composeAddress();

    /// The path with its trailing backslash (added when missing).
    static QString withBackslash(const QString& utv);

    struct Outcome
    {
        bool done = false;
        Focus focus = Focus::None;
    };

    /// "Mentés": writes the register row (a new one under the register's
    /// table lock, after the code is checked once more under it), updates
    /// the client copy of the open client/year when opened from the menu,
    /// resets the caption and recomputes `atkonyv` for the open client.
    Outcome save();

    /// "Cég adatainak átvétele a könyvelő programból": fills the values from
    /// the client file of the bookkeeping program, read in place.
    Outcome takeOver();

    /// Fills the values from a row of the client file (codes outside their
    /// lists leave the versions as they are).
    void fill(const CegekRow& c);

private:
    void load();
    bool codeTaken(const QString& code);

    tbl::WorkArea& m_ceg;
    bool m_ujv;
    bool m_kinnt;
    qint64 m_recno = 0;
};

} // namespace clients
