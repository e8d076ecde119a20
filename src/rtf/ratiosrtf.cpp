// Chapter 5 of the notes as RTF: the ratio sentences of the record the ratio screens keep
// (values, the user's choice per ratio, the generated sentences), written as they stand.

#include "rtf/docwriters.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

// Holds the single record of mutatok that the chapter is written from. The constructor sets the
// cursor and nothing moves it afterwards, so opt(), num() and memo() all read the same row.
// Sentences are built from stored values; apart from the change in the return on sales, no ratio
// is calculated here.
class Ratios
{
public:
    explicit Ratios(DocContext& c) : m_c(c), m_w(c.w), m_table(c.db, u"mutatok"_s)
    {
        m_table->goTop();
        // Remembered once, since each reader below has to check it before it touches the record.
        m_empty = m_table->eof();
        // Anything but A, a blank included, counts as the other version and gets the other set of
        // balance sheet letters.
        m_a = c.ceg.text(u"mmod16"_s).trimmed() == u"A"_s;
        m_emod = c.ceg.text(u"emod16"_s).trimmed();
    }

    // The order matters: section51() also writes the profitability heading that the sentences of
    // section52() stand under.
    void write()
    {
        m_w.usor(1);
        // Centred, bold and larger for the title only. The format stays in force until it is
        // changed, so body() has to follow before the first sentence.
        m_w.valtforma({}, u"qc"_s, {}, u"fs14"_s, u"b"_s);
        m_w.szovegny(u"Mutatószámok"_s);
        m_w.usor(1);
        body();
        section51();
        section52();
    }

private:
    // The user's choice for a ratio: 1 writes both years and 3 the current year. 4, for the ratios
    // that accept it, writes the sentence without its memo. The fraction is cut off and not
    // rounded, so 1.9 would count as 1.
    int opt(const char16_t* name) const
    {
        if (m_empty)
            return 2; // a ratio record not made yet leaves every ratio out
        return int(m_table->number(QString::fromUtf16(name)).raw() / tbl::Decimal::kScale);
    }
    bool in(const char16_t* name, std::initializer_list<int> values) const
    {
        const int o = opt(name);
        return std::find(values.begin(), values.end(), o) != values.end();
    }
    // Zero stands for a missing record, so the sentence builders need no check of their own.
    tbl::Decimal num(const char16_t* name) const
    {
        return m_empty ? tbl::Decimal() : m_table->number(QString::fromUtf16(name));
    }
    // Two decimals for percentages, rates and most day counts; d0() below is for amounts in
    // thousands and for ratios told in whole numbers.
    QString d2(const char16_t* name) const { return twoDecimals(num(name)); }
    QString d0(const char16_t* name) const { return whole(num(name)); }
    /// A memo as RTF, blanks around it removed.
    Markup memo(const char16_t* name) const
    {
        if (m_empty)
            return {};
        return memtor_rtf(m_table->text(QString::fromUtf16(name)).trimmed());
    }
    // Value 2 asks for the formulas; another value, or no record, leaves them out of the whole
    // chapter.
    bool formulas() const { return !m_empty && m_table->number(u"kepl"_s) == 2; }
    // Picks between two ready strings, mostly formulas that differ in the letters of the balance
    // sheet lines: equity is D in version A and J in the other.
    QString byVersion(const QString& a, const QString& other) const { return m_a ? a : other; }

    // Normal text: justified, 12, not bold. heading() and the title both change the format and
    // have to come back through here, or the sentences after them would stay bold.
    void body() { m_w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0"_s); }
    void heading(const QString& text)
    {
        m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, u"b"_s);
        m_w.szovegny(text);
        m_w.usor(1);
        body();
    }
    /// The formula line under a sentence, in 8-point type, when formulas are asked for.
    void formulaText(const QString& f)
    {
        m_w.valtforma({}, {}, {}, u"fs8"_s, {});
        m_w.szovegny(f);
        m_w.valtforma({}, {}, {}, u"fs12"_s, {});
    }
    // The break belongs to the formula and is skipped with it, so no blank paragraph is left when
    // formulas are off.
    void formula(const QString& f)
    {
        if (!formulas())
            return;
        m_w.usor(1);
        formulaText(f);
    }
    /// ¶ S [¶ F] ¶
    void layoutL(const Markup& s, const QString& f)
    {
        m_w.usor(1);
        m_w.szovegny(s);
        formula(f);
        m_w.usor(1);
    }
    void layoutL(const QString& s, const QString& f) { layoutL(Markup(s), f); }
    /// A ratio of layout L: the both-years sentence for option 1, the current-year one for 3.
    void choice(const char16_t* name, const QString& both, const QString& current, const QString& f)
    {
        if (opt(name) == 1)
            layoutL(both, f);
        else if (opt(name) == 3)
            layoutL(current, f);
    }

    void section51();
    void section52();

    DocContext& m_c;
    RtfWriter& m_w;
    // Mutable because the const readers reach the record through it.
    mutable OwnTable m_table;
    bool m_empty = true;
    bool m_a = false;
    QString m_emod;
};

// Each group first works out whether any of its ratios is chosen, as its heading has to come
// before them. The three flags repeat the conditions of the ratios below, so a ratio that is added
// or gets a new option must be changed in both places.
void Ratios::section51()
{
    const bool asset = in(u"vh", {1, 3, 4}) || in(u"st", {1, 3}) || in(u"e1", {1, 3}) ||
                       in(u"sf", {1, 3}) || in(u"elad", {1, 3}) || in(u"fed", {1, 3}) ||
                       in(u"stk", {1, 3}) || in(u"tfm", {1, 3});
    if (asset)
        heading(u"Vagyoni helyzet mutatószámai"_s);

    // Asset structure.
    if (in(u"vh", {1, 4})) {
        // Two sentences, each with its formula, and just one break between them, which keeps the
        // pair together; layoutL() would put an empty paragraph in the middle.
        m_w.usor(1);
        m_w.szovegny(u"A tartósan befektetett eszközök aránya előző évben "_s + d2(u"tartare") +
                     u"% volt, tárgyévben "_s + d2(u"tartart") + u"%. "_s);
        formula(u"A/(A+B+C)*100 "_s);
        m_w.usor(1);
        m_w.szovegny(u"A forgóeszközök aránya előző évben "_s + d2(u"forgare") +
                     u"% volt, tárgyévben "_s + d2(u"forgart") + u"%."_s);
        formula(u"B/(A+B+C)*100"_s);
        const Markup m = memo(u"vhszov");
        // Options 1 and 4 give the same two sentences; the memo is added for 1 only, and its
        // breaks only if it has text.
        if (opt(u"vh") == 1 && !m.isEmpty()) {
            m_w.usor(1);
            m_w.szovegny(m);
            m_w.usor(1);
        }
    } else if (opt(u"vh") == 3) {
        // No break in front here: the heading has just closed its paragraph and this is the first
        // ratio of the group.
        m_w.szovegny(u"A tartósan befektetett eszközök aránya "_s + d2(u"tartart") + u"%. "_s);
        formula(u"A/(A+B+C)*100"_s);
        m_w.usor(1);
        m_w.szovegny(u"A forgóeszközök aránya "_s + d2(u"forgart") + u"%."_s);
        formula(u"B/(A+B+C)*100"_s);
        m_w.usor(1);
    }

    // Equity ratio.
    const QString stF = byVersion(u"D/(Források összesen)*100"_s, u"J/(Források összesen)*100"_s);
    choice(u"st",
           u"Saját tőke aránya az összes forrásban (tőkeellátottság) előző évben "_s +
               d2(u"stare") + u"% volt, tárgyévben "_s + d2(u"start") + u"%. "_s,
           u"Saját tőke aránya az összes forrásban (tőkeellátottság) "_s + d2(u"start") + u"%. "_s,
           stF);

    // Indebtedness.
    if (opt(u"e1") == 1) {
        // One choice covers two ratios, the gross and the net indebtedness, so each branch calls
        // layoutL() twice and choice() is not used.
        layoutL(u"Az eladósodottság aránya tárgyévben "_s + d2(u"elad1t") + u"%, előző évben "_s +
                    d2(u"elad1e") + u"% volt. "_s,
                u" F/(A+B+C)*100"_s);
        layoutL(u"A nettó eladósodottság tárgyévben "_s + d2(u"eladnt") + u"%, előző évben "_s +
                    d2(u"eladne") + u"% volt. "_s,
                u" (F-BII)/D "_s);
    } else if (opt(u"e1") == 3) {
        layoutL(u"Az eladósodottság aránya "_s + d2(u"elad1t") + u"%. "_s, u" F/(A+B+C)*100"_s);
        layoutL(u"A nettó eladósodottság "_s + d2(u"eladnt") + u"%. "_s, u" (F-BII)/D "_s);
    }

    // Working capital.
    if (in(u"sf", {1, 3})) {
        // The two sentences belong together, the amount and then its proportion to equity, so they
        // share one option and are parted by a single break.
        const bool both = opt(u"sf") == 1;
        m_w.usor(1);
        m_w.szovegny(both ? u"Saját forrással finanszírozott forgóeszközök értéke tárgyévben "_s +
                                d0(u"ftert") + u" ezer Ft, előző évben "_s + d0(u"feert") +
                                u" ezer Ft volt. "_s
                          : u"Saját forrással finanszírozott forgóeszközök értéke "_s +
                                d0(u"ftert") + u" ezer Ft. "_s);
        formula(byVersion(u"(B+C)-FIII"_s, u"(B+C)-D"_s));
        m_w.usor(1);
        m_w.szovegny(both ? u"Így a forgótőke, sajáttőke aránya tárgyévben "_s + d2(u"sfart") +
                                u"%, előző évben "_s + d2(u"sfare") + u"% volt. "_s
                          : u"Így a forgótőke, sajáttőke aránya "_s + d2(u"sfart") + u"%."_s);
        formula(byVersion(u"(B+C-FIII)/D*100"_s, u"(B+C-D)/J*100"_s));
        m_w.usor(1);
    }

    // Long-term indebtedness, when there is any.
    if (in(u"elad", {1, 3}) && num(u"eladart").raw() != 0) {
        QString s = u"A hosszú távú eladósodottság "_s + d0(u"eladart") + u"%. "_s;
        // The comparison is made only for option 1 and only if last year's value is not zero. It
        // uses the stored values, not the printed whole ones: 40.4 after 40.1 counts as growth
        // though the sentence shows no decimals.
        const tbl::Decimal now = num(u"eladart"), before = num(u"eladare");
        if (opt(u"elad") == 1 && before.raw() != 0)
            s += now > before    ? u"Tárgyévben az előző évihez képest növekedett."_s
                 : now == before ? u"Tárgyévben az előző évihez képest nem változott."_s
                                 : u"Tárgyévben az előző évihez képest csökkent."_s;
        layoutL(s, byVersion(u"(FI+FII)/(D+FI+FII)*100"_s, u"H/(J+H)*100"_s));
    }

    // Coverage of fixed assets.
    const QString fedF =
        byVersion(u"(D+FI+FII)/A*100  és  D/A*100"_s, u"(J+H)/A*100  és  J/A*100"_s);
    // The current-year sentence is complete in itself; option 1 appends last year's figures to it.
    // The added part says "respectively", so befede and sfede must keep the order of the two
    // ratios here.
    const QString fedNow = u"A befektetett eszközök összes fedezettsége "_s + d2(u"befedt") +
                           u"%, míg a saját tőkével fedezett "_s + d2(u"sfedt") + u"%. "_s;
    choice(u"fed",
           fedNow + u"Ugyanezek a mutatók az előző évben rendre "_s + d2(u"befede") + u"% és "_s +
               d2(u"sfede") + u"% voltak. "_s,
           fedNow, fedF);

    // Equity to subscribed capital.
    const QString stkF = byVersion(u"D/DI*100"_s, u"J/JI*100"_s);
    choice(u"stk",
           u"A saját tőke - jegyzett tőke aránya "_s + d2(u"stt") + u"%, előző évben "_s +
               d2(u"ste") + u"% volt. "_s,
           u"A saját tőke - jegyzett tőke aránya "_s + d2(u"stt") + u"%. "_s, stkF);

    // Capital tension.
    const QString tfmF = byVersion(u"F/D*100"_s, u"J/D*100"_s);
    choice(u"tfm",
           u"A tőkefeszültségi mutató tárgyévben "_s + d2(u"tokeft") + u"%, előző évben "_s +
               d2(u"tokefe") + u"% volt. "_s,
           u"A tőkefeszültségi mutató "_s + d2(u"tokeft") + u"%. "_s, tfmF);

    const bool financial = in(u"lr", {1, 3}) || in(u"klr", {1, 3}) || in(u"avk", {1, 3}) ||
                           in(u"lgy", {1, 3, 4}) || in(u"tl", {1, 3, 4}) || in(u"vf", {1, 3, 4}) ||
                           opt(u"itm") == 1 || opt(u"vev") == 1 || opt(u"szall") == 1;
    if (financial) {
        // The gap is needed only after an earlier group; without one the heading follows the
        // chapter title directly.
        if (asset)
            m_w.usor(2);
        heading(u"Pénzügyi helyzet mutatószámai"_s);
    }

    // Liquidity ratio.
    const QString lrF = byVersion(u"B/FIII"_s, u"B/D"_s);
    choice(u"lr",
           u"A likviditási ráta értéke tárgyévben "_s + d2(u"lrt") + u", előző évben "_s +
               d2(u"lre") + u" volt. "_s,
           u"A likviditási ráta értéke "_s + d2(u"lrt") + u". "_s, lrF);

    // Quick ratio.
    const QString lgyF = byVersion(u"B-BI/FIII"_s, u"B-BI/D"_s);
    // Not done by choice(), because the memo is part of the sentence and option 4 exists. Option 1
    // puts the memo in a new paragraph, option 3 lets it run on after the current-year sentence,
    // and option 4 leaves it out.
    if (opt(u"lgy") == 1) {
        Markup s = Markup(u"A likviditási gyorsráta értéke tárgyévben "_s + d2(u"lgyt") +
                          u", míg előző évben "_s + d2(u"lgye") + u" volt. "_s) +
                   Markup::word("par");
        s += memo(u"lgy1szov");
        layoutL(s, lgyF);
    } else if (in(u"lgy", {3, 4})) {
        Markup s(u"A likviditási gyorsráta értéke "_s + d2(u"lgyt") + u". "_s);
        if (opt(u"lgy") == 3)
            s += memo(u"lgy1szov");
        layoutL(s, lgyF);
    }

    // Cash liquidity.
    const QString klrF = byVersion(u" (BIII+BIV)/FIII"_s, u" (BIII+BIV)/D"_s);
    choice(u"klr",
           u"A készpénz likviditási ráta tárgyévben "_s + d2(u"klrt") + u", előző évben "_s +
               d2(u"klre") + u" volt. "_s,
           u"A készpénz likviditási ráta "_s + d2(u"klrt") + u". "_s, klrF);

    // Total liquidity: no empty paragraph before it.
    if (in(u"tl", {1, 3, 4})) {
        // Only option 3 is limited to the current year; 1 and 4 share the sentence with both years
        // and differ in the memo added below.
        Markup s(opt(u"tl") == 3 ? u"A teljes likviditási mutató értéke "_s + d2(u"tlt") + u". "_s
                                 : u"A teljes likviditási mutató értéke tárgyévben "_s +
                                       d2(u"tlt") + u", előző évben "_s + d2(u"tle") + u". "_s);
        if (opt(u"tl") != 4)
            s += memo(u"tlszov");
        m_w.szovegny(s);
        m_w.usor(1);
        // formulaText() is called directly because the break after the sentence is already
        // written; formula() would add a second one and open a gap.
        if (formulas()) {
            formulaText(byVersion(u"(B+C+)/(FIII+G)"_s, u"(B+C)/(D+E)"_s));
            m_w.usor(1);
        }
    }

    if (opt(u"itm") == 1)
        layoutL(u"Az időtartam mutató "_s + d0(u"itmt") +
                    u" nap, ennyi ideig lenne képes működni a vállalkozás, ha bevételei "
                    u"elapadnának."_s,
                u"(B+BI)/( (Anyagjell.ráf.+ Személyi jell.ráf.+ Egyéb ráf. + Fizetendő kamatok + "
                u"Adófizetési kötelezettség)/365)"_s);
    if (opt(u"vev") == 1)
        layoutL(u"A vevők átlagosan "_s + d2(u"vevfiz") + u" nap alatt fizetnek."_s,
                byVersion(u"((BII.1 nyitó+BII.1 záró)/2)/Eredm.I*365 "_s,
                          u"((BII.1 nyitó+BII.1 záró)/2)/Nettó árbev.*365 "_s));
    // The formula depends on two settings, the balance version for the upper part and emod16 for
    // the divisor. byVersion() will not do, as it takes all that is not A for the other version,
    // while here only A and B have a formula. Version A with O gives "((FIII.4 nyitó+FIII.4
    // záró)/2)/Anyagjellegű ráfordítások*365"; other settings leave f empty.
    if (opt(u"szall") == 1) {
        const QString mm = m_c.ceg.text(u"mmod16"_s).trimmed();
        QString f;
        if ((mm == u"A"_s || mm == u"B"_s) && (m_emod == u"O"_s || m_emod == u"F"_s))
            f = (mm == u"A"_s ? u"((FIII.4 nyitó+FIII.4 záró)/2)/"_s
                              : u"((D4 nyitó+D4 záró)/2)/"_s) +
                (m_emod == u"O"_s ? u"Anyagjellegű ráfordítások*365 "_s
                                  : u"Értékesítés közvetlen klts.*365 "_s);
        layoutL(u"A vállalkozás a tevékenységéhez beszerzett és felhasznált anyagjellegű "
                u"beszerzéseit a szállítóknak "_s +
                    d2(u"szallfiz") + u" nap alatt fizeti ki."_s,
                f);
    }

    // Customers financed by suppliers: no empty paragraph before it.
    if (in(u"vf", {1, 3, 4})) {
        // As for total liquidity, 3 means the current year only, and 1 and 4 mean both years.
        m_w.szovegny(opt(u"vf") == 3
                         ? u"A vevő állomány finanszírozásában a szállító állomány "_s +
                               d2(u"vft") + u" részarányt képvisel. "_s
                         : u"A vevő állomány finanszírozásában a szállító állomány "_s +
                               d2(u"vft") + u" részarányt képvisel. Ez az előző évben "_s +
                               d2(u"vfe") + u" volt. "_s);
        const Markup m = memo(u"vevszov");
        // The memo runs on in the same paragraph, so the break below closes the sentence and the
        // memo together.
        if (opt(u"vf") != 4 && !m.isEmpty())
            m_w.szovegny(m);
        m_w.usor(1);
        if (formulas()) {
            formulaText(byVersion(u"( BII.1/FIII.4 ) "_s, u"( BII.1/D4 ) "_s));
            m_w.usor(1);
        }
    }

    if (m_emod == u"O"_s) {
        const QString avkF =
            byVersion(u"(Adózott eredmény+écs.)/F : "_s, u"(Adózott eredmény+écs.)/(D+H) : "_s);
        choice(u"avk",
               u"Az adósság visszafizető képesség tárgyévben "_s + d2(u"avkt") +
                   u", előző évben "_s + d2(u"avke") + u" volt. "_s,
               u"Az adósság visszafizető képesség "_s + d2(u"avkt") + u". "_s, avkF);
    }

    // The same test as in memoBlock() of section52(): option 1 and a memo with text. It lets the
    // heading know beforehand whether such a block will appear, so an empty memo alone does not
    // bring up the heading.
    const auto memoChosen = [&](const char16_t* o, const char16_t* m) {
        return opt(o) == 1 && !memo(m).isEmpty();
    };
    // Looks ahead to section52(): apart from the net production value, the ratios named here are
    // written there. The conditions on O and F must match those around the sentences, or a heading
    // could stand over nothing.
    const bool profit = (in(u"nt", {1, 3}) && m_emod == u"O"_s) || opt(u"eszk") == 1 ||
                        opt(u"keszl") == 1 || opt(u"toke") == 1 || in(u"ny", {1, 3}) ||
                        in(u"cf", {1, 3}) || in(u"roe", {1, 3}) || in(u"roa", {1, 3}) ||
                        in(u"ebit", {1, 3}) || memoChosen(u"ot", u"otszov") ||
                        memoChosen(u"stj", u"stjszov") || memoChosen(u"aj", u"ajszov") ||
                        memoChosen(u"bj", u"bjszov") ||
                        ((in(u"fh", {1, 3}) || in(u"ir", {1, 3})) && m_emod == u"F"_s) ||
                        (in(u"ebitda", {1, 3}) && m_emod == u"O"_s);
    if (profit) {
        if (asset || financial)
            m_w.usor(2);
        heading(u"A jövedelmezőség mutatói"_s);
    }

    // Net production value.
    if (m_emod == u"O"_s && in(u"nt", {1, 3})) {
        m_w.usor(1);
        m_w.szovegny(opt(u"nt") == 1
                         ? u"A nettó termelési érték "_s + d0(u"ntt") +
                               u" ezer Ft volt, ami az előző évinek "_s + d2(u"ntar") + u"%-a. "_s
                         : u"A nettó termelési érték "_s + d0(u"ntt") + u" ezer Ft. "_s);
        formula(u"(Ért.nettó árbev.+Aktivált saját telj.-Anyagjellegű ráf.-écs.)"_s);
        m_w.usor(1);
        m_w.szovegny(opt(u"nt") == 1
                         ? u"Az anyagmentes termelési érték "_s + d0(u"amt") +
                               u" ezer Ft volt, ami az előző évinek "_s + d2(u"amar") + u"%-a. "_s
                         : u"Az anyagmentes termelési érték "_s + d0(u"amt") + u" ezer Ft. "_s);
        formula(u"(Ért.nettó árbev.+Aktivált saját telj.-Anyagjellegű ráf.)"_s);
        m_w.usor(1);
    }
}

// Continues under the heading that section51() has written and adds none itself, so it must run
// second. The ratios appear in the fixed order of the code, each depending on its own option.
void Ratios::section52()
{
    if (opt(u"eszk") == 1)
        layoutL(u"Az eszközök megtérülése tárgyévben "_s + d2(u"eszkt") + u"."_s,
                u"Értékesítés nettó árbev./((AIInyitó+BInyitó+AIIzáró+BIzáró)/2)  "_s);
    if (opt(u"keszl") == 1)
        layoutL(u"A készletek a társaságnál átlagosan "_s + d2(u"keszlt") +
                    u" napi értékesítést kötöttek le. "_s,
                u"( (BI.nyitó+BI.záró)/2 )/Értékesítés nettó árbev.*365 "_s);
    // Only the formula differs between the versions, in the letters of the equity lines; the
    // sentence is the same for both.
    if (opt(u"toke") == 1)
        layoutL(u"A tőke a tárgyévben "_s + d2(u"toket") + u"-szer térült meg. "_s,
                byVersion(u"Értékesítés nettó árbev./ ( ( (DI+DIII+DIV+DV+DVII-DII)nyitó+"
                          u"(DI+DIII+DIV+DV+DVII-DII)záró )/2 )"_s,
                          u"Értékesítés nettó árbev./ ( ( (JI+JIII+JIV+JV+JVII-JII)nyitó+"
                          u"(JI+JIII+JIV+JV+JVII-JII)záró )/2 )"_s));

    // Return on sales, with its change against the previous year.
    const QString nyF = u"(Üzemi (üzleti) tev.eredm/Értékesítés nettó árbev.*100) "_s;
    if (opt(u"ny") == 1) {
        QString s = u"Az árbevétel-arányos termelési és értékesítési nyereség (üzemi eredmény) "
                    u"tárgyévben "_s +
                    d2(u"nyt") + u"%, az előző évben "_s + d2(u"nyar") + u"% volt. "_s;
        const tbl::Decimal now = num(u"nyt"), before = num(u"nyar");
        // Both years must be non-zero. Last year's value is the divisor below, so a zero there
        // would divide by zero; the sentence then ends after the two percentages.
        if (now.raw() != 0 && before.raw() != 0) {
            // |now / before - 1| x 100 in units of 0.01 %, rounded once at the end.
            const std::int64_t diff = std::llabs(now.raw() - before.raw());
            // The absolute value is used as the base, so a negative previous year still gives a
            // positive percentage; the direction is told by the words chosen below.
            const std::int64_t base = std::llabs(before.raw());
            // Adding half the base makes the integer division round to the nearest. From 3 to 10
            // the difference is 7: 70000 / 3 rounds to 23333 hundredths, printed as 233.33 %. The
            // last factor is the raw size of 0.01, which turns the hundredths back into a Decimal.
            const tbl::Decimal change = tbl::Decimal::fromRaw((diff * 10000 + base / 2) / base *
                                                              (tbl::Decimal::kScale / 100));
            // The direction comes from the signed values and the size from the absolute ones: from
            // -4 to 2 the difference 6 over the base 4 reads as growth of 150 %.
            s += now > before ? u"A mutató értéke az előző évihez képest "_s + twoDecimals(change) +
                                    u"%-kal növekedett."_s
                 : now < before ? u"A mutató értéke az előző évihez képest "_s +
                                      twoDecimals(change) + u"%-kal csökkent."_s
                                : u"A mutató értéke az előző évihez képest nem változott."_s;
        }
        layoutL(s, nyF);
    } else if (opt(u"ny") == 3) {
        layoutL(u"Az árbevétel-arányos termelési és értékesítési nyereség (üzemi eredmény) "_s +
                    d2(u"nyt") + u"%. "_s,
                nyF);
    }

    // For these ratios the whole sentence is stored as a memo, so there are no figures to insert
    // and no current-year variant. An empty memo writes nothing, its formula included.
    const auto memoBlock = [&](const char16_t* o, const char16_t* m, const QString& f) {
        const Markup text = memo(m);
        if (opt(o) == 1 && !text.isEmpty())
            layoutL(text, f);
    };
    memoBlock(u"ot", u"otszov",
              byVersion(u"(Adózott eredm.+Fizetendő kamatok és kamatjell.ráf.) / "
                        u"(D+FI+FII+FIII1+FIII2-DVI)*100"_s,
                        u"(Adózott eredm.+Fizetendő kamatok és kamatjell.ráf.) / "
                        u"(J+H+D1+D2-JVI)*100"_s));
    memoBlock(u"stj", u"stjszov",
              byVersion(u"(Adózott eredm./( ((DI+DIII+DIV+DV+DVII)nyitó+"
                        u"(DI+DIII+DIV+DV+DVII)záró)/2 )*100"_s,
                        u"(Adózott eredm./( ((JI+JIII+JIV+JV+JVII)nyitó+"
                        u"(JI+JIII+JIV+JV+JVII)záró)/2 )*100"_s));
    memoBlock(u"aj", u"ajszov",
              byVersion(u"Adózott eredmény/(DI-DII)*100"_s, u"Adózott eredmény/(JI-JII)*100"_s));

    // Cash income, by nature only.
    if (m_emod == u"O"_s && in(u"cf", {1, 3})) {
        // One option governs three sentences: cash income as an amount, against sales and against
        // equity. Only the last formula names equity lines and so depends on the version.
        const bool both = opt(u"cf") == 1;
        layoutL(both ? u"A megtermelt pénzjövedelem értéke "_s + d0(u"cf2t") +
                           u" ezer Ft. Ugyanez az érték előző évben "_s + d0(u"cf2e") +
                           u" ezer Ft volt. "_s
                     : u"A megtermelt pénzjövedelem értéke "_s + d0(u"cf2t") + u" ezer Ft. "_s,
                u"(écs.+Adózott eredmény) "_s);
        layoutL(both ? u"Az árbevétel-arányos pénzjövedelem a tárgyévben "_s + d2(u"cf3t") +
                           u"%, az előző évben "_s + d2(u"cf3e") + u"% volt. "_s
                     : u"Az árbevétel-arányos pénzjövedelem "_s + d2(u"cf3t") + u"%. "_s,
                u"(écs.+Adózott eredmény)/Értékesítés nettó árbev.*100"_s);
        layoutL(both ? u"A tőkearányos pénzjövedelem a tárgyévben "_s + d2(u"cf4t") +
                           u"%, az előző évben "_s + d2(u"cf4e") + u"% volt. "_s
                     : u"A tőkearányos pénzjövedelem "_s + d2(u"cf4t") + u"%."_s,
                byVersion(u"(écs.+Adózott eredmény)/(Mérl.D-Mérl.DII-Mérl.DVI)*100"_s,
                          u"(écs.+Adózott eredmény)/(Mérl.J-Mérl.JII-Mérl.JVI)*100"_s));
    }

    memoBlock(u"bj", u"bjszov",
              u"(Kapott (járó) osztalék és részesedés + részesedések értékesítésének "
              u"árfolyamnyeresége)/AIII*100"_s);

    // The counterpart of the O blocks: these two ratios appear only for F, and the profitability
    // heading counts them under the same condition.
    if (m_emod == u"F"_s) {
        const QString fhF = u"(Ért.nettó árbev.-Ért.közvetlen kts.)/Ért.nettó árbev.*100"_s;
        choice(u"fh",
               u"Társasági szintű fedezeti hányad "_s + d2(u"fht") + u"%, az előző évi "_s +
                   d2(u"fhe") + u"%."_s,
               u"Társasági szintű fedezeti hányad "_s + d2(u"fht") + u"%."_s, fhF);
        const QString irF = u"Igazgatási klts./Értékesítés nettó árbev.*100"_s;
        choice(u"ir",
               u"Az igazgatósági-irányítási rezsiköltség hányad "_s + d2(u"irt") +
                   u"%, ez az előző évben "_s + d2(u"ire") + u"% volt."_s,
               u"Az igazgatósági-irányítási rezsiköltség hányad "_s + d2(u"irt") + u"%."_s, irF);
    }

    choice(u"roe",
           u"A sajáttőke-arányos adózott eredmény (ROE) tárgyévben "_s + d2(u"roet") +
               u"%, előző évben "_s + d2(u"roee") + u"% volt. "_s,
           u"A sajáttőke-arányos adózott eredmény (ROE) "_s + d2(u"roet") + u"%. "_s,
           u"100*(Adózott eredmény / Saját tőke)"_s);
    // Written out instead of using choice(), which takes one formula for both years and current
    // year; the two strings here differ by a blank at the end.
    if (opt(u"roa") == 1)
        layoutL(u"Az eszközarányos adózott eredmény (ROA) tárgyévben "_s + d2(u"roat") +
                    u"%, előző évben "_s + d2(u"roae") + u"% volt. "_s,
                u"100*(Adózott eredmény / Eszközök)"_s);
    else if (opt(u"roa") == 3)
        layoutL(u"Az eszközarányos adózott eredmény (ROA) "_s + d2(u"roat") + u"%. "_s,
                u"100*(Adózott eredmény / Eszközök) "_s);

    // The layout of layoutL() without a formula: a break, the sentence, a break.
    const auto plain = [&](const QString& s) {
        m_w.usor(1);
        m_w.szovegny(s);
        m_w.usor(1);
    };
    if (opt(u"ebit") == 1)
        plain(u"Az EBIT tárgyévben "_s + d0(u"ebitt") + u" ezer Ft, előző évben "_s + d0(u"ebite") +
              u" ezer Ft volt. "_s);
    else if (opt(u"ebit") == 3)
        plain(u"EBIT "_s + d0(u"ebitt") + u" ezer Ft. "_s);
    // Tied to O, just as in the condition of the profitability heading.
    if (m_emod == u"O"_s) {
        if (opt(u"ebitda") == 1)
            plain(u"Az EBITDA tárgyévben "_s + d0(u"ebitdat") + u" ezer Ft, előző évben "_s +
                  d0(u"ebitdae") + u" ezer Ft volt. "_s);
        else if (opt(u"ebitda") == 3)
            plain(u"EBITDA "_s + d0(u"ebitdat") + u" ezer Ft. "_s);
    }

    // The user's own evaluation, always; the next writer closes its paragraph.
    m_w.usor(1);
    // Not tied to an option, so it is written even if all ratios are left out. With no record the
    // memo is empty and only the break before it remains.
    m_w.szovegny(memo(u"erteksz"));
}

} // namespace

// The object is made for this one call, so the record and the settings are read afresh each time
// the chapter is written.
void dmut(DocContext& c)
{
    Ratios(c).write();
}

} // namespace rtf
