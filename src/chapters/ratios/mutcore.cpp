/*
 * Computes the ratios of both screens from the balance sheet and income statement and stores them
 * in the single mutatok record. readStatements copies the rows into lookups by line code;
 * k10mut1Ratios and k11mut2Ratios turn these into a RatioSet without touching a table; storeRatios
 * writes the set in one transaction. A missing line or a zero divisor travels through the sums as
 * "absent" and ends as a name in the list of fields not computed, which tells a real 0 from no
 * result. Sentences are built from the rounded values, so words and figures agree.
 */
#include "chapters/ratios/mutcore.h"

#include "chapters/ratios/nymut2.h"
#include "database/konvert.h"
#include "platform/table/database.h"
#include "platform/text/numberformat.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;
using Year = chapters::RatioStatements::Year;

namespace chapters {

namespace {

// 64 bits could overflow in that product before the division brings it down again. __extension__
// keeps GCC and Clang from warning about the non-standard type in pedantic builds.
__extension__ using Wide = __int128; // a raw amount times a factor and 10^decimals

constexpr Year kPrevious = Year::Previous;
constexpr Year kCurrent = Year::Current;

// A sum is present only if both terms are. With one line at 400 and the other missing the result
// is absent, so the ratio is reported as not computed instead of being too low.
LineAmount operator+(LineAmount a, LineAmount b)
{
    return {a.present && b.present, a.value + b.value};
}

// Absence spreads as in the addition, so a missing deduction is not taken for zero.
LineAmount operator-(LineAmount a, LineAmount b)
{
    return {a.present && b.present, a.value - b.value};
}

/// The amount of a line printed with "(-)": the statement screens store it negative, older
/// data may hold it positive; the ratios deduct its size either way.
LineAmount magnitude(LineAmount a)
{
    return {a.present, a.value.abs()};
}

// Used to double a divisor in place of halving a sum: (a + b) / 2 / c equals (a + b) / (2 × c),
// and nothing is rounded before the final division.
LineAmount times(LineAmount a, int factor)
{
    return {a.present, a.value * Decimal(factor)};
}

/// factor × num / den rounded once, half away from zero, to `decimals` places; nothing when a
/// line is absent or the denominator is exactly 0.
std::optional<Decimal> quotient(LineAmount num, LineAmount den, int factor, int decimals = 2)
{
    // Only an exact zero is refused; a negative divisor is computed.
    if (!num.present || !den.present || den.value.isZero())
        return std::nullopt;
    // The factor and the decimals are multiplied in before dividing, so there is one rounding.
    // Both raw amounts carry the same scale, which cancels: 1 over 3 with factor 100 and two
    // decimals becomes 10000 / 3, rounded to 3333, that is 33.33.
    Wide n = Wide(num.value.raw()) * factor;
    Wide d = den.value.raw();
    for (int k = 0; k < decimals; ++k)
        n *= 10;
    // Moves the sign to the numerator, since adding half the divisor below rounds correctly only
    // with a positive d.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // C++ division cuts towards zero, so a negative n is rounded by its size and negated
    // afterwards. -1 over 8 to two decimals is -100 / 8: (100 + 4) / 8 gives 13, and the result is
    // -0.13.
    const Wide q = n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
    // Lifts the result from its own decimals to Decimal's scale. decimals must not exceed
    // kScaleDigits, or the loop does nothing and the value comes out too large.
    std::int64_t scale = 1;
    for (int k = decimals; k < Decimal::kScaleDigits; ++k)
        scale *= 10;
    return Decimal::fromRaw(std::int64_t(q) * scale);
}

// A line that is present with amount 0 stays a computed 0; only an absent one gives nothing.
std::optional<Decimal> amount(LineAmount a)
{
    return a.present ? std::optional<Decimal>(a.value) : std::nullopt;
}

// For use inside sentences, hence without digit grouping.
QString twoDecimals(Decimal v)
{
    return text::formatNumber(v, 2, text::Grouping::None);
}

/// Collects what a screen writes.
class Builder
{
public:
    /// A value; not computed: stored as 0.
    void put(const QString& field, std::optional<Decimal> v)
    {
        // owned lists the field whether or not it was computed, so that storeRatios can drop an
        // outdated entry from the stored list.
        m_set.owned << field;
        m_set.fields.push_back({field, v.value_or(Decimal())});
        if (!v)
            m_set.notComputed << field;
    }
    /// A value that keeps what the record holds when it is not computed.
    void putOrKeep(const QString& field, std::optional<Decimal> v)
    {
        // Without a value the field is left out of the write, so the record keeps its old number,
        // but the name still goes on the list and readers of the list ignore that number.
        m_set.owned << field;
        if (v)
            m_set.fields.push_back({field, *v});
        else
            m_set.notComputed << field;
    }
    // Texts are not entered in owned: an empty string already says that there is nothing to show.
    void text(const QString& field, const QString& value)
    {
        m_set.fields.push_back({field, value});
    }
    void option(const QString& field, int value) { m_set.fields.push_back({field, value}); }
    // Moves the set out, so it is called once, as the last step.
    RatioSet take() { return std::move(m_set); }

private:
    RatioSet m_set;
};

/// A sentence "<opening><value>% volt." on a computed value, else empty.
QString returnSentence(const QString& opening, std::optional<Decimal> v)
{
    return v ? opening + twoDecimals(*v) + u"% volt."_s : QString();
}

} // namespace

// An unknown code gives an absent amount, which the operators above pass on; constFind does not
// insert it into the lookup.
LineAmount RatioStatements::b(const QString& kod, Year y) const
{
    const auto it = balance.constFind(kod);
    if (it == balance.constEnd())
        return {};
    return {true, y == Year::Previous ? it->first : it->second};
}

// Same rule as for the balance sheet: first of the pair is the previous year, second the current
// one.
LineAmount RatioStatements::i(const QString& kod, Year y) const
{
    const auto it = income.constFind(kod);
    if (it == income.constEnd())
        return {};
    return {true, y == Year::Previous ? it->first : it->second};
}

RatioStatements readStatements(tbl::WorkArea& merleg, tbl::WorkArea& eredm, QChar mmod16,
                               QChar emod16)
{
    RatioStatements s;
    // Upper case here lets the later comparisons with 'B', 'M', 'O' and 'F' accept lower-case
    // data.
    s.mmod16 = mmod16.toUpper();
    s.emod16 = emod16.toUpper();
    const auto read = [](tbl::WorkArea& a, QHash<QString, std::pair<Decimal, Decimal>>& into) {
        a.scan([&into](tbl::WorkArea& row) {
            const QString kod = row.text(u"kod"_s).trimmed();
            // The first row of a repeated code wins. The code is trimmed because lookups use exact
            // strings such as "01".
            if (!into.contains(kod))
                into.insert(kod, {row.number(u"elozo"_s), row.number(u"targyev"_s)});
            return true;
        });
    };
    read(merleg, s.balance);
    read(eredm, s.income);
    return s;
}

// Depends on its arguments alone; lgy is the stored option and affects nothing but the wording of
// lgy1szov.
RatioSet k10mut1Ratios(const RatioStatements& s, int lgy)
{
    const auto B = [&s](const char* kod, Year y) { return s.b(QString::fromLatin1(kod), y); };
    const auto I = [&s](const char* kod, Year y) { return s.i(QString::fromLatin1(kod), y); };
    // All liabilities: version B has no total line and adds its lines D. and H.
    const auto L = [&](Year y) { return s.mmod16 == u'B' ? B("80", y) + B("99", y) : B("66", y); };
    // The balance sheet total built from its three main groups, A, B and C in the formulas on
    // screen.
    const auto assets = [&](Year y) { return B("01", y) + B("26", y) + B("48", y); };
    const auto workingCapital = [&](Year y) { return B("26", y) + B("48", y) - B("80", y); };
    const auto longTerm = [&](Year y) { return B("67", y) + B("71", y); };
    const bool byNature = s.emod16 == u'O';

    Builder out;
    // Two fields of one ratio: the previous year's first, as the record names them.
    const auto both = [&out](const char* previous, const char* current, auto&& ratio) {
        out.put(QString::fromLatin1(previous), ratio(kPrevious));
        out.put(QString::fromLatin1(current), ratio(kCurrent));
    };

    // Asset position.
    both("tartare", "tartart", [&](Year y) { return quotient(B("01", y), assets(y), 100); });
    both("forgare", "forgart", [&](Year y) { return quotient(B("26", y), assets(y), 100); });
    {
        // The shares are worked out again for the sentence, which needs all four. quotient gives
        // the same rounded results as the stored fields.
        const auto te = quotient(B("01", kPrevious), assets(kPrevious), 100);
        const auto tt = quotient(B("01", kCurrent), assets(kCurrent), 100);
        const auto fe = quotient(B("26", kPrevious), assets(kPrevious), 100);
        const auto ft = quotient(B("26", kCurrent), assets(kCurrent), 100);
        out.text(u"vhszov"_s, te && tt && fe && ft ? vhszovFor(*te, *tt, *fe, *ft) : QString());
    }
    both("stare", "start", [&](Year y) { return quotient(B("53", y), B("94", y), 100); });
    both("elad1e", "elad1t", [&](Year y) { return quotient(L(y), assets(y), 100); });
    // Equity is the divisor as it stands, so a loss-making company with negative equity gets a
    // negative ratio.
    both("eladne", "eladnt", [&](Year y) { return quotient(L(y) - B("34", y), B("53", y), 1); });
    both("feert", "ftert", [&](Year y) { return amount(workingCapital(y)); });
    both("sfare", "sfart", [&](Year y) { return quotient(workingCapital(y), B("53", y), 100); });
    // Long-term liabilities of 600 beside equity of 1400 give 600 / 2000, or 30.00.
    both("eladare", "eladart",
         [&](Year y) { return quotient(longTerm(y), B("53", y) + longTerm(y), 100); });
    both("befede", "befedt",
         [&](Year y) { return quotient(B("53", y) + longTerm(y), B("01", y), 100); });
    both("sfede", "sfedt", [&](Year y) { return quotient(B("53", y), B("01", y), 100); });
    both("ste", "stt", [&](Year y) { return quotient(B("53", y), B("54", y), 100); });
    both("tokefe", "tokeft", [&](Year y) { return quotient(L(y), B("53", y), 100); });

    // Liquidity.
    const auto quick = [&](Year y) { return quotient(B("26", y) - B("27", y), B("80", y), 1); };
    both("lre", "lrt", [&](Year y) { return quotient(B("26", y), B("80", y), 1); });
    both("lgye", "lgyt", quick);
    // The current year comes first in this call, the reverse of both().
    out.text(u"lgy1szov"_s, lgy1szovFor(quick(kCurrent), quick(kPrevious), lgy));
    both("klre", "klrt", [&](Year y) { return quotient(B("40", y) + B("45", y), B("80", y), 1); });
    const auto total = [&](Year y) {
        return quotient(B("26", y) + B("48", y), B("80", y) + B("90", y), 1);
    };
    both("tle", "tlt", total);
    {
        const auto tlt = total(kCurrent);
        QString ending;
        // Below 1, from 1 up to but not including 1.3, and from 1.3 on. The limits are raw values:
        // with four scale digits 13000 is 1.3, so they depend on Decimal's scale. tlt is already
        // rounded, so 0.995 counts as 1.00 and falls in the middle band.
        if (tlt)
            ending = *tlt < Decimal::fromRaw(10000)
                         ? u"nem megfelelő, mert fizetési kötelezettségeinek hosszabb távon sem "
                           u"tud eleget tenni."_s
                     : *tlt < Decimal::fromRaw(13000) ? u"megfelelő."_s
                                                      : u"jó."_s;
        out.text(u"tlszov"_s,
                 tlt ? u"A fenti mutatók alapján elmondható, hogy társaságunk likviditása "_s +
                           ending
                     : QString());
    }

    // Duration: the days current assets less inventories would last without revenue.
    if (byNature) {
        // All five expense lines must exist; one missing makes the duration not computed.
        const LineAmount spending = I("140", kCurrent) + I("180", kCurrent) + I("270", kCurrent) +
                                    I("420", kCurrent) + I("530", kCurrent);
        out.put(u"itmt"_s, quotient(B("26", kCurrent) - B("27", kCurrent), spending, 365, 0));
    } else {
        // Only the option is written here; itmt keeps its stored content and its place, if any, in
        // the list of fields not computed.
        out.option(u"itm"_s, 2);
    }

    // Activity: the average of the opening (previous) and closing (current) balances.
    const LineAmount receivables = B("35", kPrevious) + B("35", kCurrent);
    const LineAmount payables = B("85", kPrevious) + B("85", kCurrent);
    // The sums of two balances are not halved; the divisor is doubled instead. 900 + 1100 over 2 ×
    // 7300, times 365, is 50.00 days.
    out.put(u"vevfiz"_s, quotient(receivables, times(I("030", kCurrent), 2), 365));
    // A statement by function has no material expenses under code 140, so its code 200 takes their
    // place.
    const LineAmount expenses = byNature ? I("140", kCurrent) : I("200", kCurrent);
    out.put(u"szallfiz"_s, quotient(payables, times(expenses, 2), 365));
    const auto financed = [&](Year y) { return quotient(B("35", y), B("85", y), 1); };
    both("vfe", "vft", financed);
    {
        const auto vft = financed(kCurrent);
        // Both limits are excluded: 0.80 gives the warning, while 0 and 1.00 give an empty text.
        const bool below1 = vft && *vft > Decimal() && *vft < Decimal(1);
        out.text(u"vevszov"_s,
                 below1 ? u"A vevő állományt a szállítók finanszírozzák, ami fizetési gondot "
                          u"jelez."_s
                        : QString());
    }

    // Debt repayment and production values: an income statement by nature only.
    if (byNature) {
        both("avke", "avkt", [&](Year y) { return quotient(I("540", y) + I("260", y), L(y), 1); });
        // The net value is the material-free value less depreciation, so a missing depreciation
        // line affects ntt and ntar but not amt and amar.
        const auto materialFree = [&](Year y) { return I("030", y) + I("060", y) - I("140", y); };
        const auto net = [&](Year y) { return materialFree(y) - I("260", y); };
        out.put(u"ntt"_s, amount(net(kCurrent)));
        out.put(u"ntar"_s, quotient(net(kCurrent), net(kPrevious), 100));
        out.put(u"amt"_s, amount(materialFree(kCurrent)));
        out.put(u"amar"_s, quotient(materialFree(kCurrent), materialFree(kPrevious), 100));
    } else {
        out.option(u"avk"_s, 2);
        out.option(u"nt"_s, 2);
    }
    return out.take();
}

// Depends on the statements alone; no stored option plays a part in these ratios.
RatioSet k11mut2Ratios(const RatioStatements& s)
{
    const auto B = [&s](const char* kod, Year y) { return s.b(QString::fromLatin1(kod), y); };
    const auto I = [&s](const char* kod, Year y) { return s.i(QString::fromLatin1(kod), y); };
    // The balance sheet's after-tax profit: its own line in the micro version.
    const auto profit = [&](Year y) { return s.mmod16 == u'M' ? B("61", y) : B("103", y); };
    // Equity as a sum of chosen lines, without code 56. capitalSum deducts that one separately,
    // and the two must stay apart because stjt uses this sum alone.
    const auto equitySum = [&](Year y) {
        return B("54", y) + B("57", y) + B("58", y) + B("59", y) + profit(y);
    };
    // With 1000 and a stored -200 the result is 800; a plain subtraction would give 1200.
    const auto capitalSum = [&](Year y) { return equitySum(y) - magnitude(B("56", y)); };

    Builder out;
    const auto both = [&out](const char* previous, const char* current, auto&& ratio) {
        out.put(QString::fromLatin1(previous), ratio(kPrevious));
        out.put(QString::fromLatin1(current), ratio(kCurrent));
    };

    // Turnover.
    out.put(u"eszkt"_s, quotient(I("030", kCurrent),
                                 B("10", kPrevious) + B("27", kPrevious) + B("10", kCurrent) +
                                     B("27", kCurrent),
                                 2));
    out.put(u"keszlt"_s,
            quotient(B("27", kPrevious) + B("27", kCurrent), times(I("030", kCurrent), 2), 365));
    out.put(u"toket"_s,
            quotient(I("030", kCurrent), capitalSum(kPrevious) + capitalSum(kCurrent), 2));

    // Returns.
    both("nyar", "nyt", [&](Year y) { return quotient(I("290", y), I("030", y), 100); });
    {
        // Equity plus the interest-bearing and other chosen liabilities would be absent as a whole
        // if one of the six lines were missing, and ott with it.
        const LineAmount capital = B("53", kCurrent) + B("67", kCurrent) + B("71", kCurrent) +
                                   B("81", kCurrent) + B("83", kCurrent) - B("60", kCurrent);
        const auto ott = quotient(profit(kCurrent) + I("420", kCurrent), capital, 100);
        out.putOrKeep(u"ott"_s, ott);
        out.text(u"otszov"_s, returnSentence(u"Az összes tőke jövedelmezősége "_s, ott));
    }
    {
        // 200 is the 100 of a percentage times the 2 of the average: 200 × 300 / 3000 is 20.00.
        const auto stjt =
            quotient(profit(kCurrent), equitySum(kPrevious) + equitySum(kCurrent), 200);
        out.putOrKeep(u"stjt"_s, stjt);
        out.text(u"stjszov"_s, returnSentence(u"A saját tőke jövedelmezősége "_s, stjt));
    }
    {
        // Three outcomes: a profit of 0 or less gets the fixed sentence and no number, a positive
        // one the percentage, and an absent line goes to the else branch, where quotient gives
        // nothing and the sentence stays empty.
        const LineAmount p = I("540", kCurrent);
        if (p.present && p.value <= Decimal()) {
            out.putOrKeep(u"ajt"_s, std::nullopt);
            out.text(u"ajszov"_s,
                     u"Mivel pozitív adózott eredmény nincs, az alaptőke nem hozott jövedelmet."_s);
        } else {
            const auto ajt = quotient(p, B("54", kCurrent) - magnitude(B("56", kCurrent)), 100);
            out.putOrKeep(u"ajt"_s, ajt);
            out.text(u"ajszov"_s, returnSentence(u"Az alaptőke jövedelmezősége "_s, ajt));
        }
    }

    // Cash income: depreciation and the after-tax profit of the income statement.
    const auto cash = [&](Year y) { return I("260", y) + I("540", y); };
    both("cf2e", "cf2t", [&](Year y) { return amount(cash(y)); });
    both("cf3e", "cf3t", [&](Year y) { return quotient(cash(y), I("030", y), 100); });
    // Line 56 is stored negative, as the statement screen asks: it is deducted by its size,
    // as in the capital sums above.
    both("cf4e", "cf4t", [&](Year y) {
        return quotient(cash(y), B("53", y) - magnitude(B("56", y)) - B("60", y), 100);
    });

    if (s.emod16 == u'O') {
        const LineAmount income = I("300", kCurrent) + I("320", kCurrent);
        const LineAmount investments = B("18", kCurrent);
        // The fixed sentence needs real investments without income. With investments of 0 the else
        // branch applies, the division is refused and the sentence is empty.
        if (income.present && investments.present && income.value <= Decimal() &&
            investments.value > Decimal()) {
            out.putOrKeep(u"bjt"_s, std::nullopt);
            out.text(u"bjszov"_s, u"A befektetéseknek jövedelme nem volt."_s);
        } else {
            const auto bjt = quotient(income, investments, 100);
            out.putOrKeep(u"bjt"_s, bjt);
            out.text(u"bjszov"_s, returnSentence(u"A befektetések jövedelmezősége "_s, bjt));
        }
    } else if (s.emod16 == u'F') {
        // Reached for 'F' only. For the micro version these fields are not owned by the set, so
        // their stored values and list entries stay as they were.
        both("fhe", "fht",
             [&](Year y) { return quotient(I("030", y) - I("200", y), I("030", y), 100); });
        both("ire", "irt", [&](Year y) { return quotient(I("220", y), I("030", y), 100); });
    }

    both("roee", "roet", [&](Year y) { return quotient(I("540", y), B("53", y), 100); });
    both("roae", "roat", [&](Year y) { return quotient(I("540", y), B("52", y), 100); });
    // Profit before tax plus interest paid less interest received; the sign of the result is kept.
    const auto ebit = [&](Year y) { return I("520", y) + I("420", y) - I("360", y); };
    both("ebite", "ebitt", [&](Year y) { return amount(ebit(y)); });
    if (s.emod16 == u'O')
        both("ebitdae", "ebitdat", [&](Year y) { return amount(ebit(y) + I("260", y)); });
    return out.take();
}

// Both screens write to one record and share its list of fields not computed, so each call may
// replace only its own entries.
void storeRatios(tbl::WorkArea& mutatok, const RatioSet& set)
{
    tbl::Transaction tx(mutatok.database());
    // The table is used as a single record; the first run creates it.
    mutatok.goTop();
    if (mutatok.eof())
        mutatok.appendBlank();
    QStringList notComputed = notComputedFields(mutatok);
    // If the list holds "nyt lgye" and the set owns lgye, nyt stays and lgye goes, to return in
    // the next step only if it is still not computed. Appending before removing would delete the
    // new entries too.
    notComputed.removeIf([&set](const QString& f) { return set.owned.contains(f); });
    notComputed += set.notComputed;
    tbl::Fields fields = set.fields;
    // A record of data not yet migrated has no list; the migration adds it.
    if (mutatok.def().fieldIndex(kNotComputedField) >= 0)
        fields.push_back({kNotComputedField, notComputed.join(u' ')});
    // Values, texts, options and the list go out in one write, so a value is not stored without
    // its matching list entry.
    mutatok.replace(fields);
    tx.commit();
}

namespace {

// Takes the first letter in upper case. A blank field gives a null character that equals none of
// the versions compared, so it follows the fallback branches.
QChar version(const tbl::WorkArea& ceg, const QString& field)
{
    const QString v = ceg.text(field).trimmed();
    return v.isEmpty() ? QChar() : v.at(0).toUpper();
}

RatioStatements statementsOf(tbl::WorkArea& merleg, tbl::WorkArea& eredm, const tbl::WorkArea& ceg)
{
    return readStatements(merleg, eredm, version(ceg, u"mmod16"_s), version(ceg, u"emod16"_s));
}

} // namespace

void k10mut1Compute(tbl::WorkArea& mutatok, tbl::WorkArea& merleg, tbl::WorkArea& eredm,
                    const tbl::WorkArea& ceg)
{
    const RatioStatements s = statementsOf(merleg, eredm, ceg);
    // The option must be read from the first record before the ratios are stored. With no record
    // yet, 2 is assumed, which includes the comparison with last year.
    mutatok.goTop();
    const int lgy = mutatok.eof() ? 2 : int(mutatok.number(u"lgy"_s).toInt64());
    storeRatios(mutatok, k10mut1Ratios(s, lgy));
}

void k11mut2Compute(tbl::WorkArea& mutatok, tbl::WorkArea& merleg, tbl::WorkArea& eredm,
                    const tbl::WorkArea& ceg)
{
    storeRatios(mutatok, k11mut2Ratios(statementsOf(merleg, eredm, ceg)));
}

// A table without the list field yields an empty list, so every stored value then counts as
// computed, zeros included.
QStringList notComputedFields(const tbl::WorkArea& mutatok)
{
    if (mutatok.def().fieldIndex(kNotComputedField) < 0)
        return {};
    return mutatok.text(kNotComputedField).split(u' ', Qt::SkipEmptyParts);
}

// Rewords one sentence from the stored values after the option changes, without the statements at
// hand. With no record there is nothing to reword.
void rebuildLgy1szov(tbl::WorkArea& mutatok)
{
    mutatok.goTop();
    if (mutatok.eof())
        return;
    const QStringList missing = notComputedFields(mutatok);
    // A field on the list counts as missing even though the record holds a 0 for it.
    const auto stored = [&](const QString& field) -> std::optional<Decimal> {
        if (missing.contains(field))
            return std::nullopt;
        return mutatok.number(field);
    };
    mutatok.replace(u"lgy1szov"_s, lgy1szovFor(stored(u"lgyt"_s), stored(u"lgye"_s),
                                               int(mutatok.number(u"lgy"_s).toInt64())));
}

// Up to three parts: no current value gives an empty text, option 3 or a missing previous value
// stops after the verdict, and otherwise the change follows. 1.25 after 1.10 with option 2 is
// acceptable and improved.
QString lgy1szovFor(std::optional<Decimal> lgyt, std::optional<Decimal> lgye, int option)
{
    if (!lgyt)
        return {};
    // With four scale digits the limits are 1.2 and 1.6, and both belong to the middle verdict:
    // 1.20 and 1.60 are acceptable, 1.61 is good.
    const QString verdict = *lgyt < Decimal::fromRaw(12000)   ? u"kívánnivalót hagy maga után"_s
                            : *lgyt > Decimal::fromRaw(16000) ? u"jó"_s
                                                              : u"még elfogadható"_s;
    const QString opening = u"A fizetőképesség "_s + verdict;
    if (option == 3 || !lgye)
        return opening + u". "_s;
    const QString change = *lgye == *lgyt  ? u"nem változott."_s
                           : *lgye < *lgyt ? u"javult."_s
                                           : u"romlott."_s;
    return opening + u", az előző évihez képest "_s + change;
}

// Compares the values as given. Stored ones have two decimals, so 30.001 and 30.004 both arrive as
// 30.00 and count as unchanged.
QString eladChangeWord(Decimal eladart, Decimal eladare)
{
    return eladart == eladare  ? u"nem változott."_s
           : eladart > eladare ? u"növekedett."_s
                               : u"csökkent."_s;
}

QString nyComparisonFor(std::optional<Decimal> nyt, std::optional<Decimal> nyar)
{
    // A zero in either year suppresses the sentence, as does a value not computed.
    if (!nyt || !nyar || nyt->isZero() || nyar->isZero())
        return {};
    // The current value goes first and the previous one second, and the same pair decides the
    // wording below.
    const QString change = twoDecimals(relativeChange(*nyt, *nyar));
    if (*nyt > *nyar)
        return u"A mutató értékeaz előző évihez képest "_s + change + u"%-kal növekedett."_s;
    if (*nyt < *nyar)
        return u"A mutató értéke az előző évihez képest "_s + change + u"%-kal csökkent."_s;
    return u"A mutató értéke az előző évihez képest nem változott."_s;
}

} // namespace chapters
