/*
 * Holds the rules of the proposal page and of chapter completion as functions without side
 * effects. applyOption takes the state before an answer and returns the state after it, using
 * dividendBoxOpen to clear amounts and proposalText to write the sentence.
 */
#include "chapters/general/k02alt3core.h"

using namespace Qt::StringLiterals;

namespace general {

// Option 3 with 1500 gives "… 1500 ezer Ft osztalékként …", without digit grouping.
QString proposalText(int option, qint64 dividend)
{
    switch (option) {
    case 1:
        return u"A tárgyévi adózott eredmény teljes összege osztalékként kerül jóváhagyásra."_s;
    case 2:
        return u"A tárgyévi adózott eredmény és az eredménytartalék teljes összege osztalékként "
               u"kerül jóváhagyásra."_s;
    case 3:
    case 4:
        return u"A tárgyévi adózott eredményből %1 %2 osztalékként kerül jóváhagyásra, a "
               u"fennmaradó összeg eredménytartalékba kerül átvezetésre."_s.arg(dividend)
                   .arg(option == 3 ? u"ezer Ft"_s : u"Ft"_s);
    case 5:
        return u"Osztalék jóváhagyására nem kerül sor, a tárgyévi adózott eredmény az "
               u"eredménytartalékba kerül átvezetésre."_s;
    default:
        return {};
    }
}

bool dividendBoxOpen(int box, int option)
{
    return box == option && (box == 3 || box == 4);
}

Proposal applyOption(const Proposal& before, int option)
{
    Proposal after = before;
    after.option = option;
    if (!dividendBoxOpen(3, option))
        after.erfn1 = 0;
    if (!dividendBoxOpen(4, option))
        after.erfn2 = 0;
    // From 5 to 6 the text is emptied; from 6 to 6 it stays.
    if (option != kOwnProposal)
        after.erfelh = proposalText(option, option == 3 ? after.erfn1 : after.erfn2);
    else if (before.option != kOwnProposal)
        after.erfelh.clear();
    return after;
}

bool chapterComplete(const QList<bool>& done, const QList<bool>& enabled)
{
    for (int n = 1; n <= 9; ++n) {
        // A missing done flag counts as not done, a missing enabled flag as enabled, so short
        // lists never complete the chapter.
        const bool pageDone = done.value(n - 1, false);
        // Only the version and merging pages of the balance sheet can be switched off.
        const bool counts = (n == 3 || n == 4) ? enabled.value(n - 1, true) : true;
        if (counts && !pageDone)
            return false;
    }
    return true;
}

} // namespace general
