/*
 * Takes another client/year's figures over into the open client's ledger. runFokat() checks the
 * source, counts the open client's accounts and puts its questions; only then does it hand both
 * databases to fokat(). What fokat() reports decides between a refusal with its message and
 * fokfrissMessage(), which tells how the recompute ended.
 */
#include "ledger/fromyear/fokatlogic.h"

#include "clients/takeoverlogic.h"
#include "ledger/fromyear/fokatcore.h"
#include "ledger/fromyear/forraslogic.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace ledger {

bool fokfrissMessage(const FokfrissResult& result)
{
    if (result.outcome == FokfrissResult::Outcome::NoAccounts) {
        uzen2(u"Nincs az ügyfélnek főkönyvi számlája!"_s, u"Az újraszámolásnak nincs értelme!"_s);
        return false;
    }
    uzen2mm(u"Az adatok újraszámolása kész!"_s, {});
    return true;
}

bool runFokat(const ClientYearRef& source)
{
    const std::optional<QString> folder = checkSourceChoice(source, u"merlega"_s);
    if (!folder)
        return false;
    const RunState& st = state();
    const QString code = st.pvkod;
    const QString year = QString::number(st.pev);

    allbe();
    qint64 accounts = 0;
    // The data session ends with the lambda, so the count's work area is not held while the
    // questions below wait for an answer.
    if (!nyithiba([&] {
            tbl::DataSession s;
            accounts = s.use(session().openDatabase(clientDatabasePath(st.pkonyv)), u"foksz"_s, {},
                             tbl::OpenMode::Shared)
                           .count();
        }))
        return false;
    if (accounts == 0 &&
        !uzen4(
            u"Az aktuális, %1 kódú ügyfélnek nincsenek %2 évi főkönyvi számlái!"_s.arg(code, year),
            u"Minden számadat 0 értékkel fog megjelenni. Folytatja az átvételt?"_s))
        return false;
    if (!uzen4m(u"Biztosan ki akatja tölteni a %1 kódú ügyfél %2 évi adatait "_s.arg(code, year),
                u" a %1 kódú ügyfél %2 évi adatai alapján?"_s.arg(source.code,
                                                                  QString::number(source.year))))
        return false;

    FokatResult result;
    bool held = false;
    const bool ran = nyithiba([&] {
        std::shared_ptr<tbl::Database> from;
        // Caught inside the lambda, so that a source that cannot be opened is told apart from
        // trouble with the open client's database, which is opened after it.
        try {
            from = openSource(*folder);
        } catch (const tbl::Error&) {
            held = true;
            return;
        }
        result = fokat(session().openDatabase(clientDatabasePath(st.pkonyv)), from);
    });
    allbe();
    // With held set the lambda left before fokat(), so result still has its initial value; result
    // is read only when ran is true.
    if (held || (ran && result.outcome == FokatResult::Outcome::SourceInUse)) {
        uzen2(u"Az átveendő ügyfél adatai használatban vannak!"_s, u"Az átvétel sikertelen!"_s);
        return false;
    }
    if (!ran)
        return false;
    if (result.outcome == FokatResult::Outcome::SourceUnfit) {
        clients::sourceFaulty(result.faults);
        return false;
    }
    // The return value is not used: without accounts the user gets the other message, but the
    // window still closes, since the take-over went through.
    fokfrissMessage(result.recompute);
    return true;
}

} // namespace ledger
