#pragma once

#include "shell/floorguard.h"

#include "clients/register/cegkarbcore.h"
#include "clients/register/clientrow.h"

#include <QStringList>
#include <optional>

class QWidget;

namespace tbl {
class WorkArea;
}

namespace clients {

/// The logic of the client data form `cegkarb`: a working copy of one
/// register row, and the messages and run-wide values of its checks, its save
/// into the register and its take-over from the bookkeeping program's client
/// file (the work itself is cegkarbcore's). The register is the caller's work
/// area `ceg` (open shared); for an existing client it stands on the client's row.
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
    static QString withBackslash(const QString& utv) { return clients::withBackslash(utv); }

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

    /// The street-type picker over the open client's list; the answer of a list that
    /// opened this form is kept.
    static std::optional<QString> pickStreetType(QWidget* parent);

private:
    ClientChoices choices() const;
    void setChoices(const ClientChoices& c);

    tbl::WorkArea& m_ceg;
    bool m_ujv;
    bool m_kinnt;
    qint64 m_recno = 0;
};

} // namespace clients
