/*
 * Takes the chosen source through the question, the opening of its database and the copy of the
 * texts, each step returning false if it cannot go on. The copy itself is done by atszov; here its
 * outcome only becomes a message and the answer whether the window closes.
 */
#include "ledger/fromyear/atszovlogic.h"

#include "clients/takeoverlogic.h"
#include "ledger/fromyear/atszovcore.h"
#include "ledger/fromyear/forraslogic.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace ledger {

bool runAtszov(const ClientYearRef& source)
{
    const std::optional<QString> folder = confirmedSource(
        source, u"merlega"_s, u"Biztosan felül akarja írni a %1 kódú ügyfél %2 évi adataiban"_s,
        u" a szövegeket a %1 kódú ügyfél %2 évi szövegeire?"_s);
    if (!folder)
        return false;
    const RunState& st = state();
    allbe();
    const std::shared_ptr<tbl::Database> from = openSourceOrSay(*folder);
    if (!from)
        return false;
    AtszovResult copied;
    const bool ran = nyithiba(
        [&] { copied = atszov(session().openDatabase(clientDatabasePath(st.pkonyv)), from); });
    allbe();
    // Tested before the outcome, since a result that was never assigned would still read as Done.
    if (!ran)
        return false;
    switch (copied.outcome) {
    case AtszovResult::Outcome::SourceInUse:
        sourceInUse();
        return false;
    case AtszovResult::Outcome::SourceUnfit:
        clients::sourceFaulty(copied.faults);
        return false;
    case AtszovResult::Outcome::Done:
        break;
    }
    return true;
}

} // namespace ledger
