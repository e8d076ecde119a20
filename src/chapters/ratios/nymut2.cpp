/*
 * Composes the chapter's text by appending to one string, the section writer's `kim`, block by
 * block in printed order. nymut2() reads the ratio record, starts the section, decides on the
 * heading, and then passes the record and the string to one helper per group of ratios; a helper
 * whose block is left out appends nothing. Figures worded here depend on RatioRecord::shown(),
 * which can drop a block or its previous year, while sentences already composed by the screen
 * depend on their memo being non-empty. The section is written once the string is complete.
 */
#include "chapters/ratios/nymut2.h"

#include "chapters/frame/textkit.h"
#include "chapters/ratios/ratiotext.h"
#include "platform/text/numberformat.h"
#include "printing/sections.h"

#include <cstdlib>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace chapters {

namespace {

// Copies of the inline constants in ratiotext.h. Those are defined earlier in this translation
// unit, so they are initialised before these two are.
const QString L = kLineEnd;
const QString E = kEmptyLine;

/// Is the profitability heading wanted here: chapter 51 has not closed with it, and a block
/// of this chapter is chosen. The choices decide: the cash income and the return on
/// investments count with any income statement, though only one by nature prints them.
bool profitabilityHeading(const RatioRecord& r)
{
    // Tested first, so that the two chapters printed together carry the heading once.
    if (profitabilityInChapter51(r))
        return false;
    // The same condition as in returnSentence(): option 1 and a sentence to print. The two have to
    // change together.
    const auto withText = [&r](const QString& option, const QString& memo) {
        return r.option(option) == 1 && !r.memo(memo).isEmpty();
    };
    // The accepted values follow the blocks' own writers: turnover blocks print at 1 only, the
    // two-year blocks at 1 and 3. Options are read as chosen, not through shown(), so a value that
    // was not computed does not remove the heading. A new block in this chapter needs its option
    // added here, or it could print without a heading above it.
    return r.anyOf({u"eszk", u"keszl", u"toke"}, {1}) || withText(u"ot"_s, u"otszov"_s) ||
           withText(u"stj"_s, u"stjszov"_s) || withText(u"aj"_s, u"ajszov"_s) ||
           withText(u"bj"_s, u"bjszov"_s) ||
           r.anyOf({u"ny", u"cf", u"roe", u"roa", u"ebit"}, {1, 3}) ||
           (r.byNature() && r.anyOf({u"ebitda"}, {1, 3})) ||
           (r.byFunction() && r.anyOf({u"fh", u"ir"}, {1, 3}));
}

// Gives shown() the null-terminated pointer it takes. The pointer is into the string's own buffer,
// so the string must outlive the call and stay unmodified.
const char16_t* utf16(const QString& s)
{
    return reinterpret_cast<const char16_t*>(s.utf16());
}

/// A line of formula letters when the text shows the formulas.
void formulaLine(const RatioRecord& r, QString& kim, const QString& letters)
{
    if (r.formulas())
        kim += letters + L;
}

// Three ratios of the current year alone. No previous field is passed to shown(), so 1 can only
// stay 1 or drop to 2 when the figure was not computed; with any other option the block prints
// nothing.
void turnover(const RatioRecord& r, QString& kim)
{
    if (r.shown(u"eszk"_s, {u"eszkt"}) == 1) {
        kim += u"Az eszközök megtérülése tárgyévben "_s + r.dec(u"eszkt"_s) + u"."_s + L;
        formulaLine(r, kim, u"Értékesítés nettó árbev./((AIInyitó+BInyitó+AIIzáró+BIzáró)/2)  "_s);
        kim += L;
    }
    if (r.shown(u"keszl"_s, {u"keszlt"}) == 1) {
        kim += u"A készletek a társaságnál átlagosan "_s + r.dec(u"keszlt"_s) +
               u" napi értékesítést kötöttek le. "_s + L;
        formulaLine(r, kim, u"( (BI.nyitó+BI.záró)/2 )/Értékesítés nettó árbev.*365 "_s);
        kim += L;
    }
    if (r.shown(u"toke"_s, {u"toket"}) == 1) {
        kim += u"A tőke a tárgyévben "_s + r.dec(u"toket"_s) + u"-szer térült meg. "_s + L;
        // The numerator ends with its slash and the denominator follows on the next line, so these
        // two lines belong together. Only the denominator depends on the balance-sheet version.
        formulaLine(r, kim, u"Értékesítés nettó árbev./"_s);
        formulaLine(
            r, kim,
            r.letters(u"( ( (DI+DIII+DIV+DV+DVII-DII)nyitó+(DI+DIII+DIV+DV+DVII-DII)záró )/2 )"_s,
                      u"( ( (JI+JIII+JIV+JV+JVII-JII)nyitó+(JI+JIII+JIV+JV+JVII-JII)záró )/2 )"_s));
        kim += L;
    }
}

// Prints both years at 1 and the current year alone at 3, which is also what shown() makes of 1
// when `nyar` was not computed. Options 2 and 4 add nothing.
void returnOnSales(const RatioRecord& r, QString& kim)
{
    const QString opening =
        u"Az árbevétel-arányos termelési és értékesítési nyereség (üzemi eredmény) "_s;
    const int nyOption = r.shown(u"ny"_s, {u"nyt"}, {u"nyar"});
    if (nyOption == 1) {
        kim += opening + r.label(u" (Üzemi (üzleti) tev.eredm/Értékesítés nettó árbev.*100) : "_s) +
               u"tárgyévben "_s + r.dec(u"nyt"_s) + u"%, az előző évben "_s + r.dec(u"nyar"_s) +
               u"% volt. "_s;
        const Decimal nyt = r.value(u"nyt"_s);
        const Decimal nyar = r.value(u"nyar"_s);
        // A zero in either year leaves out the sentence on the change: relativeChange() returns 0
        // for a previous value of 0, which would read as a real percentage.
        if (!nyt.isZero() && !nyar.isZero()) {
            const QString change =
                text::formatNumber(relativeChange(nyt, nyar), 2, text::Grouping::None);
            // The direction comes from the signed values, because relativeChange() returns only
            // the size. From 10,00 to 12,50 the text says 25,00% growth; from -4,00 to -2,00 it
            // says 50,00% growth.
            if (nyt > nyar)
                kim +=
                    u"A mutató értéke az előző évihez képest "_s + change + u"%-kal növekedett."_s;
            else if (nyt < nyar)
                kim += u"A mutató értéke az előző évihez képest "_s + change + u"%-kal csökkent."_s;
            else
                kim += u"A mutató értéke az előző évihez képest nem változott."_s;
        }
        // Ends the paragraph whether or not a sentence on the change was added.
        kim += E;
    } else if (nyOption == 3) {
        kim += opening + r.dec(u"nyt"_s) + u"%. "_s + L;
        formulaLine(r, kim, u"(Üzemi (üzleti) tev.eredm/Értékesítés nettó árbev.*100)"_s);
        kim += L;
    }
}

/// A return block worded by the ratio screen: its sentence and formula lines, when chosen
/// and the sentence is not empty.
void returnSentence(const RatioRecord& r, QString& kim, const QString& option, const QString& memo,
                    std::initializer_list<QString> letters)
{
    // The option is read directly and not through shown(), so the not-computed list plays no part
    // here; an empty memo is what suppresses the block.
    const QString text = r.memo(memo);
    if (r.option(option) != 1 || text.isEmpty())
        return;
    kim += text + L;
    for (const QString& line : letters)
        formulaLine(r, kim, line);
    kim += L;
}

// Returns on all invested capital, on equity and on subscribed-capital letters, each with its
// memo. The formula strings are built in every case, and formulaLine() drops them when formulas
// are off.
void returns(const RatioRecord& r, QString& kim)
{
    returnSentence(r, kim, u"ot"_s, u"otszov"_s,
                   {u"(Adózott eredm.+Fizetendő kamatok és kamatjell.ráf.)/"_s,
                    r.letters(u"(D+FI+FII+FIII1+FIII2-DVI)*100"_s, u"(J+H+D1+D2-JVI)*100"_s)});
    returnSentence(
        r, kim, u"stj"_s, u"stjszov"_s,
        {u"(Adózott eredm./"_s,
         r.letters(u"(((DI+DIII+DIV+DV+DVII)nyitó+(DI+DIII+DIV+DV+DVII)záró)/2 )*100"_s,
                   u"(((JI+JIII+JIV+JV+JVII)nyitó+(JI+JIII+JIV+JV+JVII)záró)/2 )*100"_s)});
    returnSentence(
        r, kim, u"aj"_s, u"ajszov"_s,
        {r.letters(u"Adózott eredmény/(DI-DII)*100"_s, u"Adózott eredmény/(JI-JII)*100"_s)});
}

// The three cash figures share option `cf` but can end up differently. With `cf` 1, all of `cf2t`,
// `cf2e` and `cf3t` computed, `cf3e` missing and `cf4t` missing, the first prints both years, the
// second the current year only and the third nothing.
void byNature(const RatioRecord& r, QString& kim)
{
    const QString toSales = u"(écs.+Adózott eredmény)/Értékesítés nettó árbev.*100"_s;
    const QString toCapital =
        r.letters(u"(écs.+Adózott eredmény)/(Mérl.D-Mérl.DII-Mérl.DVI)*100"_s,
                  u"(écs.+Adózott eredmény)/(Mérl.J-Mérl.JII-Mérl.JVI)*100"_s);
    // One option for the three figures; each is worded by its own values.
    const int cash = r.shown(u"cf"_s, {u"cf2t"}, {u"cf2e"});
    const int toSalesOption = r.shown(u"cf"_s, {u"cf3t"}, {u"cf3e"});
    const int toCapitalOption = r.shown(u"cf"_s, {u"cf4t"}, {u"cf4e"});
    // With both years the formula stands inside the sentence through label(); with the current
    // year only it follows as its own line.
    if (cash == 1) {
        kim += u"A megtermelt pénzjövedelem értéke "_s + r.label(u" (écs.+Adózott eredmény) "_s) +
               r.whole(u"cf2t"_s) + u" e Ft. Ugyanez az érték előző évben "_s + r.whole(u"cf2e"_s) +
               u" e Ft volt. "_s + L;
    } else if (cash == 3) {
        kim += u"A megtermelt pénzjövedelem értéke "_s + r.whole(u"cf2t"_s) + u" e Ft. "_s + L;
        formulaLine(r, kim, u" (écs.+Adózott eredmény) "_s);
    }
    if (toSalesOption == 1)
        kim += u"Az árbevétel-arányos pénzjövedelem a tárgyévben "_s + r.dec(u"cf3t"_s) +
               u"%, az előző évben "_s + r.dec(u"cf3e"_s) + u"% volt. "_s + L;
    else if (toSalesOption == 3)
        kim += u"Az árbevétel-arányos pénzjövedelem "_s + r.dec(u"cf3t"_s) + u"%. "_s + L;
    if (toSalesOption == 1 || toSalesOption == 3)
        formulaLine(r, kim, toSales);
    if (toCapitalOption == 1)
        kim += u"A tőkearányos pénzjövedelem a tárgyévben "_s + r.dec(u"cf4t"_s) +
               u"%, az előző évben "_s + r.dec(u"cf4e"_s) + u"% volt. "_s + L;
    else if (toCapitalOption == 3)
        kim += u"A tőkearányos pénzjövedelem "_s + r.dec(u"cf4t"_s) + u"%."_s + L;
    if (toCapitalOption == 1 || toCapitalOption == 3)
        formulaLine(r, kim, toCapital);
    // One empty line closes the three figures as a group, and only if at least one was printed.
    if (cash == 1 || cash == 3 || toSalesOption == 1 || toSalesOption == 3 ||
        toCapitalOption == 1 || toCapitalOption == 3)
        kim += L;
    returnSentence(r, kim, u"bj"_s, u"bjszov"_s,
                   {u"(Kapott (járó) osztalék és részesedés + részesedések értékesítésének "
                    u"árfolyamnyeresége)/AIII*100"_s});
}

// Both ratios print the previous year only at 1; at 3 the sentence closes after the current value.
void byFunction(const RatioRecord& r, QString& kim)
{
    const int fh = r.shown(u"fh"_s, {u"fht"}, {u"fhe"});
    if (fh == 1 || fh == 3) {
        kim += u"Társasági szintű fedezeti hányad "_s + r.dec(u"fht"_s) +
               (fh == 1 ? u"%, az előző évi "_s + r.dec(u"fhe"_s) + u"%."_s : u"%."_s) + L;
        formulaLine(r, kim, u"(Ért.nettó árbev.-Ért.közvetlen kts.)/Ért.nettó árbev.*100"_s);
        kim += L;
    }
    const int ir = r.shown(u"ir"_s, {u"irt"}, {u"ire"});
    if (ir == 1 || ir == 3) {
        kim += u"Az igazgatósági-irányítási rezsiköltség hányad "_s + r.dec(u"irt"_s) +
               (ir == 1 ? u"%, ez az előző évben "_s + r.dec(u"ire"_s) + u"% volt."_s : u"%."_s) +
               L;
        formulaLine(r, kim, u"Igazgatási klts./Értékesítés nettó árbev.*100"_s);
        kim += L;
    }
}

/// EBIT or EBITDA in thousand forints, of both years or of the current year only.
void earnings(const RatioRecord& r, QString& kim, const QString& name, const QString& current,
              const QString& previous)
{
    // The lower-cased name is the option field, so "EBITDA" reads option `ebitda`. Renaming the
    // printed word would therefore also change the field that is read.
    const int shown = r.shown(name.toLower(), {utf16(current)}, {utf16(previous)});
    if (shown == 1)
        kim += u"Az "_s + name + u" "_s + u"tárgyévben "_s + r.whole(current) + u" ezer Ft, "_s +
               u"előző évben "_s + r.whole(previous) + u" ezer Ft volt. "_s + E;
    else if (shown == 3)
        kim += name + u" : "_s + r.whole(current) + u" ezer Ft. "_s + E;
}

} // namespace

Decimal relativeChange(Decimal current, Decimal previous)
{
    // Guards the division below.
    if (previous.isZero())
        return {};
    // In units of 0.01 %: |current - previous| / |previous| x 10000, rounded half away from
    // zero on whole integers, so that no intermediate rounding shifts the last digit.
    const std::int64_t diff = std::llabs(current.raw() - previous.raw());
    const std::int64_t base = std::llabs(previous.raw());
    // Adding half the base before the integer division does the rounding. From 3,00 to 4,00 the
    // quotient is 3333, that is 33,33%. The decimal scale cancels out, as it is in both `diff` and
    // `base`.
    const std::int64_t hundredths = (diff * 10000 + base / 2) / base;
    // Turns hundredths into raw units; this needs a scale that is a multiple of 100.
    return Decimal::fromRaw(hundredths * (Decimal::kScale / 100));
}

void nymut2(printing::TextRun& run)
{
    const RatioRecord r(run);
    printing::SectionWriter& out = textkit::startSection(run);
    out.page(u"5201"_s, u"1"_s);

    // A reference, so every helper appends directly to the writer's text.
    QString& kim = out.kim;
    // An assignment, not an append: whatever `kim` held is replaced and the text opens with a line
    // end.
    kim = L;
    if (profitabilityHeading(r))
        kim += L + kProfitabilityHeading + E;
    turnover(r, kim);
    returnOnSales(r, kim);
    returns(r, kim);
    // At most one of the two groups prints, since both test the same version letter; a micro
    // income statement or an empty version gets neither.
    if (r.byNature())
        byNature(r, kim);
    if (r.byFunction())
        byFunction(r, kim);
    yearsSentence(r, kim, u"roe"_s,
                  u"A sajáttőke-arányos adózott eredmény (ROE) "_s +
                      r.label(u"100*(Adózott eredmény / Saját tőke) : "_s),
                  u"roet"_s, u"roee"_s);
    yearsSentence(r, kim, u"roa"_s,
                  u"Az eszközarányos adózott eredmény (ROA) "_s +
                      r.label(u"100*(Adózott eredmény / Eszközök) : "_s),
                  u"roat"_s, u"roae"_s);
    earnings(r, kim, u"EBIT"_s, u"ebitt"_s, u"ebite"_s);
    if (r.byNature())
        earnings(r, kim, u"EBITDA"_s, u"ebitdat"_s, u"ebitdae"_s);
    // The user's evaluation is trimmed at both ends, and the line end follows even when it is
    // empty.
    kim += r.memo(u"erteksz"_s).trimmed() + L;
    out.szakaszir(u"5201"_s, u"1"_s);
}

printing::ChapterProgram nymut2Program()
{
    // The last list names the two tables that RatioRecord reads.
    return {u"52"_s, u"nymut2"_s, nymut2, {}, {u"mutatok"_s, u"ceg"_s}};
}

} // namespace chapters
