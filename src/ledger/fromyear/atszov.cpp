/*
 * Words the source-choosing window for the general part's texts, including the warning that the
 * own texts are overwritten, and passes it to forras::run. Its callback leaves the question and
 * the copy to ledger::runAtszov.
 */
#include "ledger/fromyear/atszov.h"

#include "ledger/fromyear/atszovlogic.h"
#include "ledger/fromyear/forras.h"

using namespace Qt::StringLiterals;

forras* atszov::run()
{
    ForrasTexts t;
    t.name = u"atszov"_s;
    t.caption = u"Szövegsorok átvétele"_s;
    t.heading = {u"Az általános részben lévő szerkeszthető szövegek átvétele másik ügyféltől."_s,
                 u"Átvételkor az aktuális ügyfél szövegei felülíródnak!"_s};
    t.explanation = u"A fejezetek kitöltésekor ilyen szerkesztőmezőkben megadott szövegeket tudja "
                    u"átvenni másik ügyféltől!"_s;
    t.prompt = u"Ügyfél kódja, akinek a szövegeit át szeretné venni:"_s;
    return forras::run(t, [](const ledger::ClientYearRef& s) { return ledger::runAtszov(s); });
}
