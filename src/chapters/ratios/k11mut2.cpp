/*
 * Lays out eight pages: seven show ratios that k11mut2Ratios computes and storeRatios saves in the
 * mutatok record, the last holds a text the user writes. Rows are tied to the record by field
 * name, and some results appear only inside a stored sentence. buildPages reads the balance and
 * income versions once and passes them on, so that pages can pick formula texts and hide blocks
 * that do not fit. rules then deals with the income version for which page 5 has nothing to show.
 */
#include "chapters/ratios/k11mut2.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "chapters/ratios/mutcore.h"
#include "chapters/ratios/ratiopage.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"

#include <QPlainTextEdit>

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters {

namespace {

/// Page 1: asset turnover, the days of sales in inventories, capital turnover.
class TurnoverPage : public RatioPage
{
public:
    TurnoverPage(k11mut2& s, QChar balance) : RatioPage(s, 1, balance)
    {
        heading(u"A jövedelmezőség mutatói"_s);
        const RatioBlock eszk = block(u"eszk"_s, 2);
        // The divisor is the average of opening and closing assets. Sales of 12000 with assets of
        // 5000 at the start and 7000 at the end give 12000 / 6000, stored as 2.00.
        line(eszk,
             {text(u"Az eszközök megtérülése tárgyévben"_s), value(u"eszkt"_s), text(u"."_s)});
        formula(eszk, u"Értékesítés nettó árbev./( (AIInyitó+BInyitó+AIIzáró+BIzáró)/2 )"_s);

        const RatioBlock keszl = block(u"keszl"_s, 2);
        // Inventories of 1000 and 2000 with sales of 12000 tie up 1500 / 12000 × 365 = 45.625
        // days, stored as 45.63 because halves round away from zero.
        line(keszl, {text(u"A készletek a társaságnál átlagosan "_s), value(u"keszlt"_s),
                     text(u"napi"_s), text(u"értékesítést kötöttek le."_s)});
        formula(keszl, u"( (BI.nyitó+BI.záró)/2 )/Értékesítés nettó árbev.*365"_s);

        const RatioBlock toke = block(u"toke"_s, 2);
        // The divisor averages two years of capital with line DII or JII deducted by its size,
        // whichever sign it was stored with.
        line(toke, {text(u"A tőke a tárgyévben"_s), value(u"toket"_s), text(u"térült meg."_s)});
        // The capital lines are lettered D in one balance sheet layout and J in the other, so two
        // texts describe the one stored value.
        formula(toke,
                u"Ért. nettó árbev./( (DI+DIII+DIV+DV+DVII-DII)nyitó+(DI+DIII+DIV+DV+DVII-DII)"
                u"záró ) /2"_s,
                u"Ért. nettó árbev./( (JI+JIII+JIV+JV+JVII-JII)nyitó+(JI+JIII+JIV+JV+JVII-DII)"
                u"záró ) /2"_s,
                u"Utal3"_s);
        column()->addStretch();
    }
};

/// Page 2: operating profit to net sales with its comparison, the returns on total capital
/// and on equity.
class ReturnsPage : public RatioPage
{
public:
    ReturnsPage(k11mut2& s, QChar balance) : RatioPage(s, 2, balance)
    {
        const RatioBlock ny = block(u"ny"_s, 3);
        // The sentence runs over two rows, so the values sit in the second call.
        line(ny, {text(u"Az árbevétel-arányos termelési és értékesítési nyereség"_s)});
        line(ny, {text(u"(üzemi eredmény) a tárgyévben"_s), value(u"nyt"_s), text(u"%, "_s),
                  text(u"az előző évben "_s), value(u"nyar"_s), text(u"% volt."_s)});
        // The label starts out without a comparison; refresh() fills it, since the wording depends
        // on both stored values.
        m_comparison = shownLabel(ny, u"slabel9"_s);
        formula(ny, u"Üzemi (üzleti) tev. eredm./Értékesítés nettó árbev.*100"_s);

        const RatioBlock ot = block(u"ot"_s, 2);
        line(ot, {text(u"Az összes tőke jövedelmezősége:"_s)});
        // ott has no value() of its own on this page: the figure is seen only inside otszov, which
        // is empty when the ratio could not be computed.
        sentence(ot, u"otszov"_s);
        formula(ot,
                u"(Adózott eredm.+Fizetendő kamatok és kamatjell.ráfordítások) / "
                u"(D+FI+FII+FIII1+FIII2-DVI)*100"_s,
                u"(Adózott eredm.+Fizetendő kamatok és kamatjell.ráfordítások) / "
                u"(J+H+D1+D2-JVI)*100"_s,
                u"Utal2"_s);

        const RatioBlock stj = block(u"stj"_s, 2);
        line(stj, {text(u"A saját tőke jövedelmezősége:"_s)});
        // stjt averages equity over two years: a profit of 300 on equity of 1400 and 1600 is 300 /
        // 1500, or 20.00 %.
        sentence(stj, u"stjszov"_s);
        formula(stj,
                u"Adózott eredm./( ( (DI+DIII+DIV+DV+DVII)nyitó+(DI+DIII+DIV+DV+DVII)záró )/2 )"
                u"*100"_s,
                u"Adózott.eredm./ (( (JI+JIII+JIV+JV+JVII)nyitó+(JI+JIII+JIV+JV+JVII)záró )/2 )"
                u"*100"_s,
                u"Utal4"_s);
        column()->addStretch();
    }
    // The comparison is not stored but worded anew at each refresh. It takes the current year
    // first and the previous one second; swapping them would turn growth into decline. If either
    // value is zero or not computed the label is empty.
    void refresh() override
    {
        RatioPage::refresh();
        m_comparison->setText(nyComparisonFor(stored(u"nyt"_s), stored(u"nyar"_s)));
    }

private:
    // Set in the constructor and used by refresh() without a check.
    QLabel* m_comparison;
};

/// Page 3: the return on subscribed capital.
class CapitalReturnPage : public RatioPage
{
public:
    CapitalReturnPage(k11mut2& s, QChar balance) : RatioPage(s, 3, balance)
    {
        const RatioBlock aj = block(u"aj"_s, 2);
        line(aj, {text(u"Az alaptőke jövedelmezősége:"_s)});
        // ajszov also covers the case without profit: at an after-tax profit of 0 or less it says
        // that the capital brought no income, and no percentage is given.
        sentence(aj, u"ajszov"_s);
        formula(aj, u"100*Adózott eredmény/( DI-DII )"_s, u"100*Adózott eredmény/( JI-JII )"_s,
                u"Utal1"_s);
        column()->addStretch();
    }
};

/// Page 4: the cash income and its ratios to net sales and to equity.
class CashIncomePage : public RatioPage
{
public:
    CashIncomePage(k11mut2& s, QChar balance) : RatioPage(s, 4, balance)
    {
        // One block, and so one option, covers the amount and both ratios below.
        const RatioBlock cf = block(u"cf"_s, 3);
        // The cash income is depreciation plus after-tax profit. A statement without a
        // depreciation line, code 260, leaves all three pairs of this page not computed.
        line(cf,
             {text(u"A megtermelt pénzjövedelem értéke"_s), value(u"cf2t"_s, 0), text(u"eFt."_s),
              text(u"Ugyanez az érték előző évben "_s), value(u"cf2e"_s, 0), text(u"eFt volt."_s)});
        formula(cf, u"écs.+Adózott eredmény"_s);
        // Cash income of 500 on sales of 10000 is 5.00 %.
        line(cf, {text(u"Az árbevétel-arányos pénzjövedelem a tárgyévben "_s), value(u"cf3t"_s),
                  text(u"%,"_s), text(u"az előző évben"_s), value(u"cf3e"_s), text(u"% volt."_s)});
        formula(cf, u"100*(écs.+Adózott eredmény)/Értákesítés nettó árbev."_s);
        // The divisor is equity less two of its lines, the first by its size: equity of 2000 with
        // -200 and 300 in them gives 2000 - 200 - 300 = 1500.
        line(cf, {text(u"A tőkearányos pénzjövedelem a tárgyévben "_s), value(u"cf4t"_s),
                  text(u"%,"_s), text(u"az előző évben"_s), value(u"cf4e"_s), text(u"% volt."_s)});
        formula(cf, u"100*(écs.+Adózott eredm.)/( Mérl.D-Mérl.DII-Mérl.DVI )"_s,
                u"100*(écs.+Adózott eredm.)/( Mérl.J-Mérl.JII-Mérl.JVI )"_s, u"Utal3"_s);
        column()->addStretch();
    }
};

/// Page 5: by nature the return on investments, by function the coverage and the
/// administration-cost ratios.
class CoverageRatiosPage : public RatioPage
{
public:
    // All three blocks are created whatever the version, and visibility alone decides what the
    // user sees, so the field names stay bound in every case.
    CoverageRatiosPage(k11mut2& s, QChar balance, QChar income) : RatioPage(s, 5, balance)
    {
        const RatioBlock bj = block(u"bj"_s, 2);
        line(bj, {text(u"A befektetések jövedelmezősége"_s)});
        // With investments above zero and no income from them, bjszov says so in words instead of
        // giving a percentage.
        sentence(bj, u"bjszov"_s);
        formula(bj, u"(Kapott (járó) osztalék és részesedés+Részesedések értékesítésének "
                    u"árfolyamnyeresége)/AIII*100"_s);

        const RatioBlock fh = block(u"fh"_s, 3);
        // Sales of 10000 with direct costs of 7000 leave a coverage of 30.00 %.
        line(fh, {text(u"A társaság szintű fedezeti hányad"_s), value(u"fht"_s), text(u"% ,"_s),
                  text(u"az előző évi "_s), value(u"fhe"_s), text(u"% ."_s)});
        formula(fh, u"100*(Értékesítés nettó árbev.-Ért.közvetlen klts.)/Ért.nettó árbev."_s);

        const RatioBlock ir = block(u"ir"_s, 3);
        line(ir,
             {text(u"Az igazgatósági-irányítási rezsiköltség hányad "_s), value(u"irt"_s),
              text(u"% ,"_s), text(u"ez az előző évben"_s), value(u"ire"_s), text(u"% volt."_s)});
        formula(ir, u"Igazgatási költségek/Értékesítés nettó árbev.*100"_s);

        // By nature the return on investments; by function the two ratios of the costs.
        const bool byNature = income == u'O';
        bj.widget->setVisible(byNature);
        fh.widget->setVisible(!byNature);
        ir.widget->setVisible(!byNature);
        // The first input has to lie in a visible block, so it follows the same switch as the
        // visibility above.
        setFirstInput(byNature ? bj.option->box() : fh.option->box());
        column()->addStretch();
    }
};

/// Page 6: ROE and ROA.
class AfterTaxReturnsPage : public RatioPage
{
public:
    AfterTaxReturnsPage(k11mut2& s, QChar balance) : RatioPage(s, 6, balance)
    {
        const RatioBlock roe = block(u"roe"_s, 3);
        // ROE divides by the closing equity of the same year, so both years can be given, unlike
        // the return on page 2 that averages two balances. It takes the profit from the income
        // statement, where page 2 takes it from the balance sheet.
        line(roe, {text(u"A sajáttőke-arányos adózott eredmény (ROE)"_s), value(u"roet"_s),
                   text(u"% ,"_s), text(u"előző évben"_s), value(u"roee"_s), text(u"% ."_s)});
        formula(roe, u"100*(Adózott eredmény/Saját tőke)"_s);

        const RatioBlock roa = block(u"roa"_s, 3);
        line(roa,
             {text(u"Az eszközarányos adózott eredmény (ROA)"_s), value(u"roat"_s), text(u"% ,"_s),
              text(u"ez az előző évben"_s), value(u"roae"_s), text(u"% volt."_s)});
        formula(roa, u"100*(Adózott eredmény/Eszközök)"_s);
        column()->addStretch();
    }
};

/// Page 7: EBIT and, by nature, EBITDA.
class EbitPage : public RatioPage
{
public:
    EbitPage(k11mut2& s, QChar balance, QChar income) : RatioPage(s, 7, balance)
    {
        const RatioBlock ebit = block(u"ebit"_s, 3);
        // An amount without a divisor, so it is computed whenever its three lines are present and
        // may be negative: 1000 + 200 - 50 is 1150.
        line(ebit, {text(u"EBIT"_s), value(u"ebitt"_s, 0), text(u"ezer Ft,"_s),
                    text(u"előző évben"_s), value(u"ebite"_s, 0), text(u"ezer Ft volt."_s)});
        formula(ebit, u"Adózás előtti eredmény + Fizetendő kamatok és kamatjellegű "
                      u"ráfordítások - Kapott kamatok és kamatjellegű bevételek"_s);

        const RatioBlock ebitda = block(u"ebitda"_s, 3);
        // Adds depreciation to the EBIT: 1150 and 300 give 1450.
        line(ebitda, {text(u"EBITDA"_s), value(u"ebitdat"_s, 0), text(u"ezer Ft,"_s),
                      text(u"előző évben"_s), value(u"ebitdae"_s, 0), text(u"ezer Ft volt."_s)});
        formula(ebitda, u"Adózás előtti eredmény + Fizetendő kamatok és kamatjellegű "
                        u"ráfordítások - Kapott kamatok és kamatjellegű bevételek + "
                        u"Értékcsökkenés"_s);
        // Depreciation is a line of the income statement by nature only.
        ebitda.widget->setVisible(income == u'O');
        column()->addStretch();
    }
};

/// Page 8: the user's summary, printed at the end of chapter 52.
class SummaryPage : public RatioPage
{
public:
    // Nothing on this page is computed. erteksz is not among the fields k11mut2Ratios writes, so
    // reopening the screen does not touch the user's text.
    SummaryPage(k11mut2& s, QChar balance) : RatioPage(s, 8, balance)
    {
        heading(u"Vállalkozás helyzetének bemutatása (összefoglalás):"_s);
        reference(u"88.§ (2)"_s);
        MemoEditor* m = memo(u"erteksz"_s);
        // Enter at the very start of the summary goes on to "Kész / Kilépés".
        m->setMoves(nullptr, s.command1());
        // The editor takes all spare height, so this page has no closing stretch. The factor can
        // be set only once the editor is in the column, which is why memo() comes first.
        column()->setStretchFactor(m, 1);
        setFirstInput(m->edit());
    }
};

} // namespace

// No follow-up screen is passed, which ends the chain here, and the caption of the last step is
// set accordingly.
ChapterDef k11mut2::definition()
{
    ChapterDef d = screenDef(u"k11mut2"_s, u"Mutatószámok    -     2. képernyő "_s, u"E21"_s,
                             {u"52"_s}, {u"mutatok"_s});
    // Must equal the number of pages buildPages adds.
    d.pageCount = 8;
    d.lastStep = u"Kilépés"_s;
    d.doneCaption = u"%1.oldal K"_s;
    return d;
}

// The pages number themselves 1 to 8 in this order, and rules() relies on 5 being the page of
// coverage ratios.
void k11mut2::buildPages()
{
    const QChar balance = logic().balanceVersion();
    const QChar income = logic().incomeVersion();
    add(new TurnoverPage(*this, balance));
    add(new ReturnsPage(*this, balance));
    add(new CapitalReturnPage(*this, balance));
    add(new CashIncomePage(*this, balance));
    add(new CoverageRatiosPage(*this, balance, income));
    add(new AfterTaxReturnsPage(*this, balance));
    add(new EbitPage(*this, balance, income));
    add(new SummaryPage(*this, balance));
}

// Only 'M' is handled, because page 5 has a fitting block for both other kinds of statement;
// k11mut2Ratios likewise writes no bj, fh or ir values for it.
void k11mut2::rules()
{
    // The micro income statement has none of page 5's lines; a page marked done keeps its
    // done caption.
    if (logic().incomeVersion() == u'M')
        notNeededAtOpening(5, u"Nem kell"_s);
}

} // namespace chapters
