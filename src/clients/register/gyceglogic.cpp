/*
 * Ties the list's row handling to the run-wide values `billkod` and `patvalt`, through which the
 * list and the forms it opens pass their results.
 */
#include "clients/register/gyceglogic.h"

#include "clients/runregister.h"
#include "platform/table/workarea.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace clients {

gycegLogic::gycegLogic(tbl::WorkArea& ceg) : m_core(ceg)
{
    state().patvalt = false;
}

QString gycegLogic::reopenCode()
{
    const tbl::WorkArea& ceg = runRegister();
    return ceg.eof() ? QString() : ceg.text(u"vkod"_s);
}

bool gycegLogic::refuseEmpty(const QString& line1)
{
    if (!m_core.isEmpty())
        return false;
    uzen2(line1, u"Vegyen fel ügyfelet!"_s);
    return true;
}

void gycegLogic::beforeClientForm()
{
    m_core.codeOrder();
    state().patvalt = false;
}

bool gycegLogic::registerReopened()
{
    return state().patvalt;
}

// Reads the switch and clears it, so a second call returns false unless the register was reopened
// again in between.
bool gycegLogic::finish(int answer)
{
    m_core.codeOrder();
    RunState& st = state();
    st.billkod = answer;
    if (!st.patvalt)
        return false;
    st.patvalt = false;
    return true;
}

int gycegLogic::billkod()
{
    return state().billkod;
}

} // namespace clients
