/*
 * Holds the decisions and table updates behind the screen, with no state kept between calls:
 * answers and the year come in as numbers, records as work areas. Some functions only compute a
 * result, while fixOnOpening(), settleEffect() and tidyList() write to the tables they are given.
 * retiredYear() is the one place for the year limit, used both for emptying texts here and for
 * closing pages on the screen.
 */
#include "chapters/general/k02alt2core.h"

#include "chapters/frame/listrows.h"
#include "chapters/frame/standardtext.h"
#include "platform/table/workarea.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace general {

AssetGroupRule assetGroupRule(int ertcsterv)
{
    AssetGroupRule r;
    r.enabled = ertcsterv == 3 || ertcsterv == 4;
    r.threeColumns = ertcsterv == 4;
    // Answers 0, 1 and 2 give a disabled page marked as not needed; 5 gives a disabled page
    // without that mark.
    r.notNeeded = !r.enabled && ertcsterv != 5;
    return r;
}

bool valuationChangesNeeded(int ertelj)
{
    return ertelj == 2;
}

bool retiredYear(int pev)
{
    // 2012 itself still counts as current; 2013 is the first retired year.
    return pev > 2012;
}

QChar costRulesVariant(int onkszab)
{
    switch (onkszab) {
    case 1:
        return u'b';
    case 2:
        return u'a';
    default:
        return {};
    }
}

tbl::Decimal valuationEffect(tbl::Decimal eredet, tbl::Decimal megv)
{
    // A drop in value gives a positive effect: 500 before and 420 after make 80, while 100 and 130
    // make -30.
    return eredet - megv;
}

bool settleEffect(tbl::WorkArea& erteljv)
{
    const tbl::Decimal effect =
        valuationEffect(erteljv.number(u"eredet"_s), erteljv.number(u"megv"_s));
    // An effect that is already right is not written again, so the result tells the caller whether
    // the row was touched.
    if (erteljv.number(u"hatas"_s) == effect)
        return false;
    erteljv.replace(u"hatas"_s, effect);
    return true;
}

QStringList assetGroupKeys()
{
    return {u"linear"_s, u"degr"_s, u"telj"_s};
}

namespace {

/// A memo that holds text other than blanks and line ends.
bool holdsText(const QString& memo)
{
    return !memo.trimmed().isEmpty();
}

QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

} // namespace

OpeningFixes fixOnOpening(tbl::WorkArea& bemutat, tbl::WorkArea& mszov, int pev)
{
    OpeningFixes fixes;
    // Only the first record is examined; an empty table returns with no fix reported.
    bemutat.goTop();
    if (bemutat.eof())
        return fixes;
    tbl::Fields writes;
    // Data of builds before 782 carry the former residual-value sentence as the second
    // variant: a text the user never edited is brought up to date, an edited one stays.
    const QString former = chapters::standardSentence(mszov, u"0016"_s, u'b');
    // A missing or blank former sentence must not count as a match, or an empty `maradv` would be
    // filled with the current text. Blanks and line ends at the end are ignored on both sides; any
    // other difference marks the text as edited.
    if (!withoutTrailingBlanks(former).isEmpty() &&
        withoutTrailingBlanks(bemutat.text(u"maradv"_s)) == withoutTrailingBlanks(former)) {
        writes.push_back({u"maradv"_s, chapters::standardSentence(mszov, u"0016"_s, u'a')});
        fixes.residualValue = true;
    }
    if (retiredYear(pev)) {
        for (const QString& field : {u"jelkul"_s, u"ismkoz"_s}) {
            if (holdsText(bemutat.text(field))) {
                writes.push_back({field, QString()});
                fixes.retiredTexts = true;
            }
        }
    }
    // All changes go out in one replace, and a record that needs none is not written at all.
    if (!writes.empty())
        bemutat.replace(writes);
    return fixes;
}

bool hasModifications(tbl::WorkArea& merleg, tbl::WorkArea& eredm)
{
    // Tests each row by itself, so amounts of 50 and -50 both count and cannot cancel out.
    const auto modified = [](const tbl::WorkArea& a) { return !a.number(u"mod"_s).isZero(); };
    return merleg.count(modified) > 0 || eredm.count(modified) > 0;
}

void tidyList(tbl::WorkArea& list, const QStringList& keys)
{
    // The rows have to be marked before pack(), which removes the marked ones for good.
    chapters::removeBlankRows(list, keys);
    list.pack();
}

} // namespace general
