#pragma once

#include "shell/floorguard.h"

#include "clients/register/gycegcore.h"

#include <QString>

namespace tbl {
class WorkArea;
}

namespace clients {

/// What the client list `gyceg` says and keeps of the run: the refusal on an empty
/// register, the answer `billkod`, and whether a form it opened reopened the register
/// (`patvalt`), so that the list is to be opened again.
class gycegLogic
{
public:
    explicit gycegLogic(tbl::WorkArea& ceg);

    gycegCore& core() { return m_core; }
    tbl::WorkArea& ceg() { return m_core.ceg(); }

    /// The code the list opens at again after the register was reopened under it.
    static QString reopenCode();

    /// True, after "<line1>" / "Vegyen fel ügyfelet!", when the register has no row.
    bool refuseEmpty(const QString& line1);

    /// Before a client form is opened from the list: client-code order, and the reopening
    /// switch cleared so that the form's own reopening is seen.
    void beforeClientForm();
    /// The form just closed reopened the register: the list closes to be opened again.
    static bool registerReopened();

    /// The list closes with `answer` (13 chosen, 27 none): the register goes to client-code
    /// order and the answer becomes `billkod`. True when the list is to be opened again.
    bool finish(int answer);
    /// The answer of the last list.
    static int billkod();

private:
    gycegCore m_core;
};

} // namespace clients
