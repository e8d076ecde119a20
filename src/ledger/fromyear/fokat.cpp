/*
 * Words the source-choosing window for the take-over of the rules and the chapter tables they
 * fill, then passes it to forras::run with ledger::runFokat as the action.
 */
#include "ledger/fromyear/fokat.h"

#include "ledger/fromyear/fokatlogic.h"
#include "ledger/fromyear/forras.h"

using namespace Qt::StringLiterals;

forras* fokat::run()
{
    ForrasTexts t;
    t.name = u"fokat"_s;
    t.caption = u"Adatok átvátele"_s;
    t.heading = {u"Adatátvétel"_s,
                 u"Csak akkor vegyen át adatokat, ha még a fejezetek kitöltéséhez nem kezdett "
                 u"hozzá!"_s,
                 u"Ha nem használja a Halvenor könyvelő programját, ezeknek a táblázatoknak a "
                 u"szövegsorait "_s,
                 u"abban az esetben is át tudja venni!"_s};
    // The user is told here that old data are deleted and amounts come from the own accounts, so
    // this text has to stay in step with what fokat() copies, clears and recomputes.
    t.explanation =
        u"Itt tudja átvenni az összes olyan adat illetve táblázat kitöltési módját, "
        u"amelyet főkönyvi számlák alapján lehet kitölteni. Az átvétel törli az eddig kitöltött "
        u"adatokat; a táblázatok sorai a kiválasztott ügyfél táblázatainak szövegeit kapják, a "
        u"számadatokat pedig a program az ott megadott főkönyvi számlaszámok alapján az aktuális "
        u"ügyfél főkönyvi kivonatából számolja ki."_s;
    t.prompt = u"Ügyfél kódja, akinek az adatait át szeretné venni:"_s;
    return forras::run(t, [](const ledger::ClientYearRef& s) { return ledger::runFokat(s); });
}
