#pragma once

// `k02alt2` without widgets: the rules by which its answers enable pages, what its opening
// brings up to date, the effect column of the valuation changes and the tidying of its lists.

#include "platform/table/decimal.h"

#include <QChar>
#include <QString>

namespace tbl {
class WorkArea;
}

namespace general {

/// What the depreciation answer makes of the asset-group page.
struct AssetGroupRule
{
    bool enabled = false;      ///< methods 3 and 4 list asset groups
    bool threeColumns = false; ///< method 4 adds the performance-proportional column
    /// The disabled page says it is not needed; the other method (5) leaves its caption.
    bool notNeeded = false;
};
AssetGroupRule assetGroupRule(int ertcsterv);

/// The valuation-change page is needed only when the procedures changed.
bool valuationChangesNeeded(int ertelj);
/// Repeated publication and the interpretation of a material error ended with 2012.
bool retiredYear(int pev);

/// Variant of standard sentence '0021' for the cost-calculation answer: no rules (1) the
/// second, rules (2) the first; nothing for 3, which leaves the sentence out.
QChar costRulesVariant(int onkszab);

/// The effect of a changed valuation on the profit.
tbl::Decimal valuationEffect(tbl::Decimal eredet, tbl::Decimal megv);
/// Sets `hatas` of the current `erteljv` row from its two valuations; whether it changed.
bool settleEffect(tbl::WorkArea& erteljv);

/// The key columns of the three lists: a row is blank when all of its keys are.
QStringList assetGroupKeys();
inline constexpr char16_t kValuationKey[] = u"eszkoz";
inline constexpr char16_t kPrinciplesKey[] = u"szov";

/// What the opening brought up to date in the record.
struct OpeningFixes
{
    bool residualValue = false; ///< an unedited former residual-value sentence replaced
    bool retiredTexts = false;  ///< `jelkul` or `ismkoz` emptied
};

/// Whenever the screen opens: a residual-value sentence that still equals the former
/// standard sentence (the second variant of '0016') becomes the current one; for a business
/// year after 2012 `jelkul` and `ismkoz` are emptied. Throws tbl::Error.
OpeningFixes fixOnOpening(tbl::WorkArea& bemutat, tbl::WorkArea& mszov, int pev);

/// Any statement row holds an amount in its modification column.
bool hasModifications(tbl::WorkArea& merleg, tbl::WorkArea& eredm);

/// The blank rows of a list go for good: marked deleted and packed. Throws tbl::Error.
void tidyList(tbl::WorkArea& list, const QStringList& keys);

/// The warnings of page 14 when a self-revision or an audit difference is declared but no
/// statement row shows a modification.
inline constexpr char16_t kSelfRevisionWarning[] =
    u"Az önellenőrzés során kimutatott eltérések nem jelentek meg";
inline constexpr char16_t kAuditWarning[] =
    u"Az ellenőrzés során kimutatott eltérések nem jelentek meg";
inline constexpr char16_t kWarningEnd[] = u"az eredménykimutatás és mérleg módosítás oszlopában!";

} // namespace general
