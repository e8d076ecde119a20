/*
 * Words the source-choosing window for the previous-year figures and passes it to forras::run with
 * a callback. The take-over itself happens in ledger::runAtemk, whose true result means that the
 * window is to close.
 */
#include "ledger/fromyear/atemk.h"

#include "ledger/fromyear/atemklogic.h"
#include "ledger/fromyear/forras.h"

using namespace Qt::StringLiterals;

forras* atemk::run()
{
    ForrasTexts t;
    t.name = u"atemk"_s;
    t.caption = u"Adatátvétel"_s;
    t.heading = {u"Adatátvétel a kiegészítő melléklet programból"_s};
    t.explanation = u"Az eredménykimutatás, mérleg és cash flow kimutatás előző évi adatainak "
                    u"oszlopába a kiválasztott ügyfél tárgyévi oszlopát tudja átvenni."_s;
    t.prompt = u"Ügyfél kódja, akinek az adatait át szeretné venni:"_s;
    return forras::run(t, [](const ledger::ClientYearRef& s) { return ledger::runAtemk(s); });
}
