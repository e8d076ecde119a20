/*
 * Builds the Hungarian text of the ratio chapter from a stored ratio record, without computing any
 * ratio itself. One RatioRecord is made from the run and passed read-only to three block
 * functions, which append asset position, financial position and production values to the same
 * string, so the order of the calls is the order on paper. Each paragraph takes its form from an
 * option of the record, narrowed by which current and previous values can be shown. The section
 * must be started before the text is filled in, and is written out once the text is complete.
 */
#include "chapters/ratios/nymut1.h"

#include "chapters/frame/textkit.h"
#include "chapters/ratios/ratiotext.h"
#include "printing/sections.h"

using namespace Qt::StringLiterals;

namespace chapters {

namespace {

const QString L = kLineEnd;
const QString E = kEmptyLine;

/// The comparison of two stored values in a sentence's closing words.
QString compared(tbl::Decimal current, tbl::Decimal previous, const QString& more,
                 const QString& same, const QString& less)
{
    // The comparison is exact, which suits values rounded when they were stored: 12.50 against
    // 12.50 gives the "same" wording even if the unrounded ratios differed slightly.
    return current > previous ? more : current == previous ? same : less;
}

// Appends the asset and capital paragraphs. In the blocks written out here, 1 words both years and
// 3 the current year alone; 4 has a branch only for `vh`.
void assetPosition(const RatioRecord& r, QString& kim)
{
    // The heading is decided from the options before any paragraph is built. Value 4 is tested for
    // `vh` alone, the one option here with a branch for it.
    if (r.anyOf({u"vh", u"st", u"e1", u"sf", u"elad", u"fed", u"stk", u"tfm"}, {1, 3}) ||
        r.option(u"vh"_s) == 4)
        kim += L + u"V a g y o n i   h e l y z e t   m u t a t ó s z á m a i"_s + E;

    const QString vh1 = r.label(u" A/(A+B+C)*100 : "_s);
    const QString vh2 = r.label(u" B/(A+B+C)*100 : "_s);
    // The first list holds the current-year fields and the second the previous-year ones. The
    // result can differ from the stored option, so code that needs the user's own choice asks
    // option() as well.
    switch (r.shown(u"vh"_s, {u"tartart", u"forgart"}, {u"tartare", u"forgare"})) {
    case 1:
    case 4: {
        kim += u"A tartósan befektetett eszközök aránya "_s + vh1 + u"előző évben "_s +
               r.dec(u"tartare"_s) + u"% volt, tárgyévben "_s + r.dec(u"tartart"_s) + u"%. "_s;
        // With formulas shown the two shares go on separate lines, because each sentence then
        // carries its formula too.
        if (r.formulas())
            kim += L;
        kim += u"A forgóeszközök aránya "_s + vh2 + u"előző évben "_s + r.dec(u"forgare"_s) +
               u"% volt, tárgyévben "_s + r.dec(u"forgart"_s) + u"%."_s + L;
        // The stored evaluation follows under option 1 only; option 4 prints the same figures
        // without it. The empty test avoids a stray blank line when no sentence was stored.
        const QString vhszov = r.memo(u"vhszov"_s);
        if (r.option(u"vh"_s) == 1 && !vhszov.isEmpty())
            kim += vhszov + L;
        kim += L;
        break;
    }
    case 3:
        kim += u"A tartósan befektetett eszközök aránya "_s + vh1 + r.dec(u"tartart"_s) + u"%. "_s +
               u"A forgóeszközök aránya "_s + vh2 + r.dec(u"forgart"_s) + u"%."_s + E;
        break;
    }

    // Where a label has two texts they give one formula in the line letters of two balance-sheet
    // versions, here D or J for equity.
    const QString st =
        u"Saját tőke aránya az összes forrásban (tőkeellátottság) "_s +
        r.label(u" D/(Források összesen)*100 : "_s, u" J/(Források összesen)*100 : "_s);
    const int stOption = r.shown(u"st"_s, {u"start"}, {u"stare"});
    if (stOption == 1)
        kim += st + u"előző évben "_s + r.dec(u"stare"_s) + u"% volt, tárgyévben "_s +
               r.dec(u"start"_s) + u"%. "_s + E;
    else if (stOption == 3)
        kim += st + r.dec(u"start"_s) + u"%. "_s + E;

    const QString e1 = u"Az eladósodottság aránya "_s + r.label(u" F/(A+B+C)*100 : "_s);
    const QString net = u"A nettó eladósodottság "_s + r.label(u" (F-BII)/D : "_s);
    // One option for both sentences; each is worded by its own values.
    yearsSentence(r, kim, u"e1"_s, e1, u"elad1t"_s, u"elad1e"_s);
    // The empty last argument goes with formulas that have no *100, so this value is worded as a
    // plain ratio while the one before it keeps the default ending.
    yearsSentence(r, kim, u"e1"_s, net, u"eladnt"_s, u"eladne"_s, QString());

    const QString sf1 = u"Saját forrással finanszírozott forgóeszközök értéke "_s +
                        r.label(u" (B+C)-FIII : "_s, u" (B+C)-D : "_s);
    const QString sf2 = u"Így a forgótőke, sajáttőke aránya "_s +
                        r.label(u" (B+C-FIII)/D*100 : "_s, u" (B+C-D)/J*100 : "_s);
    // One option governs both sentences, but each is tested on its own fields. The amount is a
    // plain difference, while the ratio divides by equity and is not computed when that is 0, so
    // the first sentence can appear without the second.
    const int sf1Option = r.shown(u"sf"_s, {u"ftert"}, {u"feert"});
    const int sf2Option = r.shown(u"sf"_s, {u"sfart"}, {u"sfare"});
    if (sf1Option == 1)
        kim += sf1 + u"tárgyévben "_s + r.whole(u"ftert"_s) + u" e Ft, előző évben "_s +
               r.whole(u"feert"_s) + u" e Ft volt. "_s;
    else if (sf1Option == 3)
        kim += sf1 + r.whole(u"ftert"_s) + u" e Ft. "_s;
    if (sf2Option == 1)
        kim += sf2 + u"tárgyévben "_s + r.dec(u"sfart"_s) + u"%, előző évben "_s +
               r.dec(u"sfare"_s) + u"% volt. "_s;
    else if (sf2Option == 3)
        kim += sf2 + r.dec(u"sfart"_s) + u"%."_s;
    // The two sentences share one paragraph, so it is closed once, and only if at least one of
    // them was printed.
    if (sf1Option == 1 || sf1Option == 3 || sf2Option == 1 || sf2Option == 3)
        kim += E;

    // Without a current long-term indebtedness the block is left out whatever its option.
    const tbl::Decimal eladart = r.value(u"eladart"_s);
    const tbl::Decimal eladare = r.value(u"eladare"_s);
    const QString elad = u"A hosszú távú eladósodottság "_s +
                         r.label(u" (FI+FII)/(D+FI+FII)*100 : "_s, u" H/(J+H)*100 : "_s) +
                         r.whole(u"eladart"_s) + u"%. "_s;
    const int eladOption = r.shown(u"elad"_s, {u"eladart"}, {u"eladare"});
    if (!eladart.isZero() && eladOption == 1) {
        kim += elad;
        // Option 1 gives the direction of change, not the previous figure. With 35 now and 30
        // before the text says it grew; with a previous value of 0 the comparison is dropped and
        // only the current figure stays.
        if (!eladare.isZero())
            kim += compared(eladart, eladare, u"Tárgyévben az előző évihez képest növekedett."_s,
                            u"Tárgyévben az előző évihez képest nem változott."_s,
                            u"Tárgyévben az előző évihez képest csökkent."_s);
        kim += E;
    } else if (!eladart.isZero() && eladOption == 3) {
        kim += elad + E;
    }

    const QString fed = u"A befektetett eszközök összes fedezettsége "_s +
                        r.label(u" (D+FI+FII)/A*100 : "_s, u" (J+H)/A*100 : "_s) +
                        r.dec(u"befedt"_s) + u"%, míg a saját tőkével fedezett "_s +
                        r.label(u" D/A*100 : "_s, u" J/A*100 : "_s) + r.dec(u"sfedt"_s) + u"%. "_s;
    // All four values belong to one sentence pair. The previous-year figures are listed with
    // "rendre" (respectively), so total coverage must stay before equity coverage, as in the first
    // sentence.
    const int fedOption = r.shown(u"fed"_s, {u"befedt", u"sfedt"}, {u"befede", u"sfede"});
    if (fedOption == 1)
        kim += fed + u"Ugyanezek a mutatók az előző évben rendre "_s + r.dec(u"befede"_s) +
               u"% és "_s + r.dec(u"sfede"_s) + u"% voltak. "_s + E;
    else if (fedOption == 3)
        kim += fed + E;

    // The shared part stops right after the number, and each branch supplies its own percent sign
    // and punctuation.
    const QString stk = u"A saját tőke - jegyzett tőke aránya "_s +
                        r.label(u" D/DI*100 : "_s, u" J/JI*100 : "_s) + r.dec(u"stt"_s);
    const int stkOption = r.shown(u"stk"_s, {u"stt"}, {u"ste"});
    if (stkOption == 1)
        kim += stk + u"%, előző évben "_s + r.dec(u"ste"_s) + u"% volt. "_s + E;
    else if (stkOption == 3)
        kim += stk + u"%. "_s + E;

    const QString tfm =
        u"A tőkefeszültségi mutató "_s + r.label(u" F/D*100 : "_s, u" J/D*100 : "_s);
    yearsSentence(r, kim, u"tfm"_s, tfm, u"tokeft"_s, u"tokefe"_s);
}

/// The label of the suppliers' days: it names the payables of the balance sheet's version
/// and the expenses of the income statement's; the micro versions have none.
QString supplierDaysLabel(const RatioRecord& r)
{
    // Example: version 'A' by nature gives "((FIII.4 nyitó+FIII.4 záró)/2)/Anyagjellegű
    // ráfordítások*365", and 'B' by function puts D4 and "Értékesítés közvetlen klts." in those
    // places. Any other combination returns an empty string.
    const QChar m = r.balanceVersion();
    if ((m != u'A' && m != u'B') || !(r.byNature() || r.byFunction()))
        return {};
    const QString payables = m == u'A' ? u"FIII.4"_s : u"D4"_s;
    return u"(("_s + payables + u" nyitó+"_s + payables + u" záró)/2)/"_s +
           (r.byNature() ? u"Anyagjellegű ráfordítások"_s : u"Értékesítés közvetlen klts."_s) +
           u"*365 "_s;
}

// Appends the liquidity, payment and debt repayment paragraphs. The evaluation sentences were
// chosen and stored earlier; here they are only printed or held back.
void financialPosition(const RatioRecord& r, QString& kim)
{
    if (r.anyOf({u"lr", u"lgy", u"klr", u"tl", u"itm", u"vev", u"szall", u"vf", u"avk"}, {1}) ||
        r.anyOf({u"lr", u"lgy", u"klr", u"tl", u"vev", u"szall", u"vf", u"avk"}, {3}) ||
        r.anyOf({u"lgy", u"tl", u"vf"}, {4}))
        kim += L + u"P é n z ü g y i   h e l y z e t    m u t a t ó s z á m a i"_s + E;

    const QString lr = u"A likviditási ráta értéke "_s + r.label(u" B/FIII : "_s, u" B/D : "_s);
    const int lrOption = r.shown(u"lr"_s, {u"lrt"}, {u"lre"});
    if (lrOption == 1)
        kim += lr + u"tárgyévben "_s + r.dec(u"lrt"_s) + u", előző évben "_s + r.dec(u"lre"_s) +
               u" volt. "_s + E;
    else if (lrOption == 3)
        kim += lr + r.dec(u"lrt"_s) + u". "_s + L;

    const QString lgy =
        u"A likviditási gyorsráta értéke "_s + r.label(u" B-BI/FIII : "_s, u" B-BI/D : "_s);
    const QString lgy1szov = r.memo(u"lgy1szov"_s);
    // Option 4 keeps its sentence out also when it prints the current year only.
    switch (r.shown(u"lgy"_s, {u"lgyt"}, {u"lgye"})) {
    case 1:
    case 4:
        kim += lgy + u"tárgyévben "_s + r.dec(u"lgyt"_s) + u", míg előző évben "_s +
               r.dec(u"lgye"_s) + u" volt. "_s + L;
        if (r.option(u"lgy"_s) == 1 && !lgy1szov.isEmpty())
            kim += lgy1szov + L;
        kim += L;
        break;
    // This form can be reached with a stored option of 4, so the evaluation is tied to the stored
    // option, not to the case. The figure's sentence has no line end of its own, which lets the
    // evaluation continue on the same line.
    case 3:
        kim += lgy + r.dec(u"lgyt"_s) + u". "_s;
        if (r.option(u"lgy"_s) != 4 && !lgy1szov.isEmpty())
            kim += lgy1szov + L;
        kim += L;
        break;
    }

    const QString klr = u"A készpénz likviditási ráta "_s +
                        r.label(u" (BIII+BIV)/FIII : "_s, u" (BIII+BIV)/D : "_s);
    yearsSentence(r, kim, u"klr"_s, klr, u"klrt"_s, u"klre"_s, QString());

    const QString tl = u"A teljes likviditási mutató értéke "_s +
                       r.label(u" (B+C)/(FIII+G) : "_s, u" (B+C)/(D+E) : "_s);
    const int tlOption = r.shown(u"tl"_s, {u"tlt"}, {u"tle"});
    if (tlOption == 1 || tlOption == 4)
        kim += tl + u"tárgyévben "_s + r.dec(u"tlt"_s) + u", előző évben "_s + r.dec(u"tle"_s) +
               u". "_s;
    else if (tlOption == 3)
        kim += tl + r.dec(u"tlt"_s) + u". "_s;
    // No empty test is needed, since an empty memo adds nothing and the paragraph is closed
    // separately below.
    if ((tlOption == 1 || tlOption == 3) && r.option(u"tl"_s) != 4)
        kim += r.memo(u"tlszov"_s);
    if (tlOption == 1 || tlOption == 3 || tlOption == 4)
        kim += E;

    // Only a current-year field is passed, as this paragraph has no comparison with the previous
    // year. The formula is long and gets its own line below the sentence.
    if (r.shown(u"itm"_s, {u"itmt"}) == 1) {
        kim += u"Az időtartam mutató "_s + r.whole(u"itmt"_s) +
               u" nap, ennyi ideig lenne képes működni a vállalkozás, ha bevételei elapadnának."_s +
               L;
        if (r.formulas())
            kim += u"(B-BI)/( (Anyagjell.ráf.+ Személyi jell.ráf.+ Egyéb ráf. + Fizetendő "
                   u"kamatok + Adófizetési kötelezettség)/365)"_s +
                   L;
        kim += L;
    }

    // The formula averages opening and closing receivables: 100 and 140 against sales of 1460 give
    // 120/1460*365 = 30 days.
    if (r.shown(u"vev"_s, {u"vevfiz"}) == 1) {
        kim += u"A vevők átlagosan "_s + r.dec(u"vevfiz"_s) + u" nap alatt fizetnek."_s + L;
        if (r.formulas())
            kim += r.letters(u"((BII.1 nyitó+BII.1 záró)/2)/Eredm.I*365 "_s,
                             u"((BII.1 nyitó+BII.1 záró)/2)/Nettó árbev.*365 "_s) +
                   L;
        kim += L;
    }

    if (r.shown(u"szall"_s, {u"szallfiz"}) == 1) {
        kim += u"A vállalkozás a tevékenységéhez beszerzett és felhasznált anyagjellegű "
               u"beszerzéseit a szállítóknak "_s +
               r.dec(u"szallfiz"_s) + u" nap alatt fizeti ki."_s + L;
        // The label can be empty for some statement versions; then just the line end is added.
        if (r.formulas())
            kim += supplierDaysLabel(r) + L;
        kim += L;
    }

    const QString vf = u"A vevő állomány finanszírozásában a szállító állomány  "_s +
                       r.dec(u"vft"_s) + u" részarányt képvisel. "_s +
                       r.label(u" ( BII.1/FIII.4 ) "_s, u" ( BII.1/D4 ) "_s);
    const int vfOption = r.shown(u"vf"_s, {u"vft"}, {u"vfe"});
    if (vfOption == 1 || vfOption == 4)
        kim += vf + u"Ez az előző évben "_s + r.dec(u"vfe"_s) + u" volt. "_s + L;
    else if (vfOption == 3)
        kim += vf + L;
    // All three printed forms share this ending. The evaluation is left out when the stored option
    // is 4, whichever form was printed.
    if (vfOption == 1 || vfOption == 3 || vfOption == 4) {
        const QString vevszov = r.memo(u"vevszov"_s);
        if (r.option(u"vf"_s) != 4 && !vevszov.isEmpty())
            kim += vevszov + L;
        kim += L;
    }

    // The formula adds depreciation back to the after-tax result, and the paragraph appears only
    // with an income statement by nature, whatever its option says.
    if (r.byNature()) {
        const QString avk =
            u"Az adósság visszafizető képesség "_s +
            r.label(u"(Adózott eredmény+ÉCS)/F : "_s, u"(Adózott eredmény+ÉCS)/(D+H) : "_s);
        yearsSentence(r, kim, u"avk"_s, avk, u"avkt"_s, u"avke"_s, QString());
    }
}

void productionValues(const RatioRecord& r, QString& kim)
{
    // Returning before the heading keeps the whole block out, so no heading is left standing
    // without values.
    if (!profitabilityInChapter51(r))
        return;
    kim += L + kProfitabilityHeading + E;
    const QString net =
        u"A nettó termelési érték "_s +
        r.label(u"(Ért.nettó árbev.+Aktivált saját telj.-Anyagjellegű ráf.-ÉCS) : "_s) +
        r.whole(u"ntt"_s);
    const QString free =
        u"Az anyagmentes termelési érték "_s +
        r.label(u"(Ért.nettó árbev.+Aktivált saját telj.-Anyagjellegű ráf.) : "_s) +
        r.whole(u"amt"_s);
    // A percentage without a previous value to compare with is left out.
    const auto value = [&r](const QString& text, const char16_t* percent) {
        // The list of current fields is empty because the callers check the value itself with
        // computed(). Only the percentage decides between the long and the short ending. `percent`
        // must be null-terminated, since fromUtf16 gets no length.
        return r.shown(u"nt"_s, {}, {percent}) == 1
                   ? text + u" e Ft volt, "_s + u"ami az előző évinek "_s +
                         r.dec(QString::fromUtf16(percent)) + u"%-a. "_s
                   : text + u" e Ft. "_s;
    };
    // Each value is tested separately, so one that was not computed does not suppress the other.
    if (r.computed(u"ntt"_s))
        kim += value(net, u"ntar");
    if (r.computed(u"amt"_s))
        kim += value(free, u"amar");
    // The closing follows the stored option, not the wording used, so option 1 ends with an empty
    // line even when the percentage was left out.
    kim += r.option(u"nt"_s) == 1 ? E : L;
}

} // namespace

void nymut1(printing::TextRun& run)
{
    const RatioRecord r(run);
    printing::SectionWriter& out = textkit::startSection(run);
    out.page(u"5101"_s, u"1"_s);

    // This assignment replaces whatever the section text held, so it has to come before the three
    // calls that append to it. The 26 spaces indent the title.
    out.kim = L + L + QString(26, u' ') + u"M u t a t ó s z á m o k"_s + E;
    assetPosition(r, out.kim);
    financialPosition(r, out.kim);
    productionValues(r, out.kim);
    out.szakaszir(u"5101"_s, u"1"_s);
}

// Describes the chapter for its caller: "51" and the name, the function to run, and the names
// `mutatok` and `ceg`, the ratio record and the client's register row.
printing::ChapterProgram nymut1Program()
{
    return {u"51"_s, u"nymut1"_s, nymut1, {}, {u"mutatok"_s, u"ceg"_s}};
}

} // namespace chapters
