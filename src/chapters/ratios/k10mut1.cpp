/*
 * Lays out seven pages of ratios as rows of fixed text, stored values and formula texts, while the
 * figures themselves come from k10mut1Ratios and are saved by storeRatios in the mutatok record.
 * The string given to value() is the field name in that record, so a name changed on one side must
 * change on the other. buildPages creates the pages in number order with the balance version, and
 * rules then switches off the one that does not fit the income statement. Two pages also react
 * later: one words a change on refresh, another rebuilds a sentence when its option is answered.
 */
#include "chapters/ratios/k10mut1.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/recordfields.h"
#include "chapters/ratios/mutcore.h"
#include "chapters/ratios/ratiopage.h"
#include "shell/routines.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters {

namespace {

/// Page 1: the shares of fixed and current assets, the equity ratio, the formula switch.
class AssetSharesPage : public RatioPage
{
public:
    // The number handed to RatioPage is this page's place in the screen, and balance is the
    // version of the balance sheet; the later pages pass both on in the same way.
    AssetSharesPage(k10mut1& s, QChar balance) : RatioPage(s, 1, balance)
    {
        heading(u"Vagyoni helyzet mutatószámai"_s);
        const RatioBlock vh = block(u"vh"_s, 4);
        // The previous year stands first here, the reverse of page 2; the last letter of the field
        // name tells the years apart, tartare being last year and tartart this year.
        line(vh, {text(u"Tartósan befektetett eszközök aránya:"_s), text(u"Előző év"_s),
                  value(u"tartare"_s), text(u"%"_s), text(u"Tárgyév"_s), value(u"tartart"_s),
                  text(u"%"_s)});
        // With A, B and C at 4000, 5000 and 1000 the stored share is 40.00.
        formula(vh, u"A/(A+B+C)*100"_s);
        line(vh, {text(u"Forgóeszközök aránya:"_s), text(u"Előző év"_s), value(u"forgare"_s),
                  text(u"%"_s), text(u"Tárgyév"_s), value(u"forgart"_s), text(u"%"_s)});
        formula(vh, u"B/(A+B+C)*100"_s);
        // vhszov holds text only if all four shares above could be computed; one absent line or a
        // zero total leaves it empty.
        sentence(vh, u"vhszov"_s);

        const RatioBlock st = block(u"st"_s, 3);
        line(st, {text(u"Tőkeellátottság:"_s)});
        line(st, {text(u"Saját tőke aránya az összes forrásban:"_s), value(u"stare"_s),
                  text(u"%"_s), value(u"start"_s), text(u"%"_s)});
        // Equity is line D in one balance sheet layout and J in the other, hence two texts for one
        // ratio; the stored figure comes from code 53 in both cases.
        formula(st, u"D/(Források össz.)*100"_s, u"J/(Források össz.)*100"_s, u"Utal2"_s);

        // kepl is not among the fields k10mut1Ratios writes, so recomputing the ratios leaves this
        // answer alone.
        question(u"kepl"_s, u"A kinyomtatott szövegben a képletek szerepeljenek-e?"_s,
                 {u"1.  Nem"_s, u"2.  Igen"_s});
        column()->addStretch();
    }
};

/// Page 2: indebtedness, the own-financed current assets, long-term indebtedness.
class IndebtednessPage : public RatioPage
{
public:
    IndebtednessPage(k10mut1& s, QChar balance) : RatioPage(s, 2, balance)
    {
        const RatioBlock e1 = block(u"e1"_s, 3);
        line(e1, {text(u"Az eladósodottság aránya tárgyévben"_s), value(u"elad1t"_s),
                  text(u"%, "_s), text(u"előző évben "_s), value(u"elad1e"_s), text(u"% volt."_s)});
        formula(e1, u"F/(A+B+C)*100"_s);
        // Unlike the row above, this is a multiple and not a percentage: liabilities of 5000 less
        // receivables of 1000, over equity of 2000, give 2.00.
        line(e1, {text(u"A nettó eladósodottság tárgyévben"_s), value(u"eladnt"_s), text(u", "_s),
                  text(u"előző évben "_s), value(u"eladne"_s), text(u" volt."_s)});
        formula(e1, u"(F-BII)/D"_s);

        const RatioBlock sf = block(u"sf"_s, 3);
        // These two are amounts, so they are shown without decimals. They turn negative when the
        // liabilities deducted exceed B plus C.
        line(sf, {text(u"Saját forrásssal finanszírozott forgóeszközök értéke tárgyévben:"_s),
                  value(u"ftert"_s, 0), text(u"eFt,"_s), text(u"előző évben:"_s),
                  value(u"feert"_s, 0), text(u"eFt,"_s)});
        formula(sf, u"B+C-FIII"_s, u"B+C-D"_s, u"Utal1"_s);
        // Working capital of 600 against equity of 2000 shows 30.00, and a negative working
        // capital carries its sign into the ratio.
        line(sf, {text(u"így a forgótőke, sajáttőke aránya tárgyévben:"_s), value(u"sfart"_s),
                  text(u"%"_s), text(u"előző évben:"_s), value(u"sfare"_s), text(u"%"_s)});
        formula(sf, u"(B+C-FIII)/D*100"_s, u"(B+C-D)/J*100"_s, u"Utal2"_s);

        const RatioBlock elad = block(u"elad"_s, 3);
        line(elad, {text(u"A hosszú távú eladósodottság"_s), value(u"eladart"_s), text(u"%."_s),
                    text(u"( Előző évben "_s), value(u"eladare"_s), text(u"% volt. )"_s)});
        // line() returns the row's widget, whose layout takes one more label after the fixed
        // words; the label completes the sentence.
        QWidget* change = line(elad, {text(u"Tárgyévben az előző évihez képest"_s)});
        m_change = new QLabel(change);
        m_change->setObjectName(u"elad_valtozas"_s);
        change->layout()->addWidget(m_change);
        formula(elad, u"(FI+FII)/(D+FI+FII)*100"_s, u"H/(J+H)*100"_s, u"Utal3"_s);
        column()->addStretch();
    }
    // The change word is not a field of the record. It is worked out again at each refresh from
    // the two stored, already rounded values, so it agrees with the figures in the row above:
    // 30.00 after 28.50 gives the word for growth.
    void refresh() override
    {
        RatioPage::refresh();
        // The change word on the stored values; none on a value not computed.
        const auto current = stored(u"eladart"_s);
        const auto previous = stored(u"eladare"_s);
        m_change->setText(current && previous ? eladChangeWord(*current, *previous) : QString());
    }

private:
    // Belongs to its row's widget through the Qt parent link. refresh() uses it without a check,
    // so it must be set before the first refresh.
    QLabel* m_change;
};

/// Page 3: the coverage of fixed assets, equity to subscribed capital, capital tension.
class CoveragePage : public RatioPage
{
public:
    CoveragePage(k10mut1& s, QChar balance) : RatioPage(s, 3, balance)
    {
        const RatioBlock fed = block(u"fed"_s, 3);
        // befedt counts equity plus long-term liabilities and sfedt equity alone. With fixed
        // assets of 4000, equity of 3000 and long-term liabilities of 1500 they are 112.50 and
        // 75.00.
        line(fed, {text(u"A befektetett eszközök összes fedezettsége "_s), value(u"befedt"_s),
                   text(u"%,"_s), text(u"míg a saját tőkével fedezett "_s), value(u"sfedt"_s),
                   text(u"%."_s)});
        line(fed, {text(u"Ugyanezek a mutatók az előző évben rendre"_s), value(u"befede"_s),
                   text(u"%,"_s), value(u"sfede"_s), text(u"%  voltak."_s)});
        formula(fed, u"(D+FI+FII)/A*100"_s, u"(J+H)/A*100"_s, u"Utal4"_s);
        formula(fed, u"D/A*100"_s, u"J/A*100"_s, u"Utal5"_s);

        const RatioBlock stk = block(u"stk"_s, 3);
        line(stk, {text(u"A saját tőke - jegyzett tőke aránya:"_s), value(u"stt"_s), text(u"%."_s),
                   text(u"( Előző év:"_s), value(u"ste"_s), text(u"% )"_s)});
        formula(stk, u"D/DI*100"_s, u"J/JI*100"_s, u"Utal1"_s);

        const RatioBlock tfm = block(u"tfm"_s, 3);
        // The denominator is equity as it stands: a negative equity gives a negative ratio, while
        // a zero or absent one counts as not computed.
        line(tfm, {text(u"A tőkefeszültségi mutató"_s), value(u"tokeft"_s), text(u"%, "_s),
                   text(u"előző évben "_s), value(u"tokefe"_s), text(u"% volt."_s)});
        formula(tfm, u"F/D*100"_s, u"F/J*100"_s, u"Utal2"_s);
        column()->addStretch();
    }
};

/// Page 4: the liquidity ratio and the quick ratio, whose sentence follows its option.
class LiquidityPage : public RatioPage
{
public:
    LiquidityPage(k10mut1& s, QChar balance) : RatioPage(s, 4, balance)
    {
        heading(u"Pénzügyi helyzet mutatószámai"_s);
        const RatioBlock lr = block(u"lr"_s, 3);
        // The liquidity ratios are plain multiples: 6000 over 4000 is stored as 1.50.
        line(lr, {text(u"A likviditási ráta értéke tárgyévben "_s), value(u"lrt"_s), text(u","_s),
                  text(u"előző évben  "_s), value(u"lre"_s), text(u"volt."_s)});
        formula(lr, u"B/FIII"_s, u"B/D"_s, u"Utal1"_s);

        const RatioBlock lgy = block(u"lgy"_s, 4);
        line(lgy, {text(u"A likviditási gyorsráta értéke tárgyévben "_s), value(u"lgyt"_s),
                   text(u","_s), text(u"míg előző évben  "_s), value(u"lgye"_s), text(u"volt."_s)});
        sentence(lgy, u"lgy1szov"_s);
        formula(lgy, u"(B-BI)/FIII"_s, u"(B-BI)/D"_s, u"Utal2"_s);
        // The solvency sentence is worded by its block's option.
        connect(lgy.option, &Question::answered, this, [this] {
            // The rebuild reads lgy from the record and not from the signal, so the answer has to
            // be stored there by the time this runs. It words the sentence from the stored lgyt
            // and lgye without reading the statements again, and the page is refreshed only if
            // nyithiba returns true.
            if (nyithiba([this] { rebuildLgy1szov(fields().record()); }))
                refresh();
        });
        column()->addStretch();
    }
};

/// Page 5: the cash ratio, the total liquidity indicator and, by nature, the duration.
class TotalLiquidityPage : public RatioPage
{
public:
    TotalLiquidityPage(k10mut1& s, QChar balance, bool byNature) : RatioPage(s, 5, balance)
    {
        const RatioBlock klr = block(u"klr"_s, 3);
        line(klr, {text(u"A készpénz likviditási ráta"_s), value(u"klrt"_s), text(u","_s),
                   text(u"az előző évben "_s), value(u"klre"_s), text(u"volt."_s)});
        formula(klr, u"(BIII+BIV)/FIII"_s, u"(BIII+BIV)/D"_s, u"Utal1"_s);

        const RatioBlock tl = block(u"tl"_s, 4);
        line(tl, {text(u"A teljes likviditási mutató értéke tárgyévben "_s), value(u"tlt"_s),
                  text(u","_s), text(u"az előző évben "_s), value(u"tle"_s), text(u"volt."_s)});
        sentence(tl, u"tlszov"_s);
        formula(tl, u"(B+C)/(FIII+G)"_s, u"(B+C)/(D+E)"_s, u"Utal2"_s);

        // The block is built for every income version and merely hidden where it does not apply.
        // There k10mut1Ratios sets the option itm to 2 and does not write itmt.
        const RatioBlock itm = block(u"itm"_s, 2);
        // The message names the answers 1 and 2, so it has to change together with the 2 passed to
        // block().
        itm.option->setRefusalMessage(u"Válasszon a megadott pontok közül ( 1,2) !"_s);
        // itmt is computed to whole days: (5000 - 1000) × 365 / 7300 is 200.
        line(itm, {text(u"Az időtartam mutató "_s), value(u"itmt"_s, 0), text(u"nap,"_s)});
        line(itm, {text(u"ennyi ideig lenne képes működni a vállakozás, ha bevételei "
                        u"elapadnának."_s)});
        formula(itm, u"B-BI "_s);
        // The rule between the two formula calls makes them read as a fraction, the amount above
        // and the daily spending below, so these steps must keep their order.
        auto* bar = new QFrame(itm.widget);
        bar->setFrameShape(QFrame::HLine);
        itm.body->addWidget(bar);
        formula(itm, u" (Anyagjell.ráf.+ Személyi jell.ráf.+ Egyéb ráf. + Fizetendő kamatok + "
                     u"Adófizetési kötelezettség)/365"_s);
        // The duration exists only for an income statement by nature.
        itm.widget->setVisible(byNature);
        column()->addStretch();
    }
};

/// Page 6: the days in which customers pay and suppliers are paid, and the share of trade
/// receivables the suppliers finance.
class ActivityPage : public RatioPage
{
public:
    ActivityPage(k10mut1& s, QChar balance) : RatioPage(s, 6, balance)
    {
        const RatioBlock vev = block(u"vev"_s, 2);
        // There is no figure for last year, because the average takes the previous year's column
        // as its opening balance. Receivables of 900 and 1100 with sales of 7300 give 1000 / 7300
        // × 365, or 50.00 days.
        line(vev,
             {text(u"A vevők átlagosan "_s), value(u"vevfiz"_s), text(u"nap alatt fizetnek."_s)});
        formula(vev, u"((BII.1 nyitó+BII.1 záró)/2)/Eredm.I*365"_s,
                u"((BII.1 nyitó+BII.1 záró)/2)/Nettó árbevétel"_s, u"Utal1"_s);

        const RatioBlock szall = block(u"szall"_s, 2);
        line(szall, {text(u"Tevékenységünkhöz beszerzett és felhasznált anyagjellegű"_s)});
        // szallfiz is measured against code 140 in a statement by nature and against code 200 in
        // the others.
        line(szall, {text(u" beszerzéseinket a szállítóknak átlagosan "_s), value(u"szallfiz"_s),
                     text(u"nap alatt fizetjük ki."_s)});
        formula(szall, u"((FIII.4 nyitó+FIII.4 záró)/2)/Eredm.IV.*365"_s,
                u"((Szállítók nyitó+szállítók záró)/2)/Ráfordítások*365"_s, u"Utal2"_s);

        const RatioBlock vf = block(u"vf"_s, 4);
        line(vf, {text(u"A vevő állomány finanszírozásában a szállító állomány "_s),
                  value(u"vft"_s), text(u"részarányt képvisel."_s)});
        line(vf, {text(u"Ez az előző évben "_s), value(u"vfe"_s), text(u"volt."_s)});
        // vevszov has text only for a vft above 0 and below 1; at 1.00 or more it is empty.
        sentence(vf, u"vevszov"_s);
        formula(vf, u"BII.1/FIII.4"_s, u"BII.1/D4"_s, u"Utal3"_s);
        column()->addStretch();
    }
};

/// Page 7, by nature only: debt repayment and the production values.
class ProductionPage : public RatioPage
{
public:
    ProductionPage(k10mut1& s, QChar balance) : RatioPage(s, 7, balance)
    {
        heading(u"A jövedelmezőség mutatói"_s);
        const RatioBlock avk = block(u"avk"_s, 3);
        // After-tax profit of 300 and depreciation of 200 over liabilities of 2500 give 0.20.
        line(avk, {text(u"Az adósság visszafizető képesség"_s), value(u"avkt"_s), text(u","_s),
                   text(u"előző évben  "_s), value(u"avke"_s), text(u"volt."_s)});
        formula(avk, u"(Adózótt eredmény+Értékcsökkenés)/ F "_s,
                u"(Adózótt eredmény+Értékcsökkenés)/ (D+H)"_s, u"Utal1"_s);

        const RatioBlock nt = block(u"nt"_s, 3);
        // ntt is an amount and ntar a percentage of last year's: 1200 after 1000 is 120.
        line(nt, {text(u"A nettó termelési érték "_s), value(u"ntt"_s, 0), text(u"e Ft volt,"_s),
                  text(u"ami az előző évinek "_s), value(u"ntar"_s, 0), text(u"%-a."_s)});
        formula(nt, u"Ért. nettó árbev.+Aktivált saját telj. értéke-Anyagjellegű "
                    u"ráfordítások-ÉCS"_s);
        line(nt,
             {text(u"Az anyagmentes termelési érték "_s), value(u"amt"_s, 0), text(u"e Ft volt,"_s),
              text(u"a változás"_s), value(u"amar"_s, 0), text(u"%."_s)});
        formula(nt, u"Ért. nettó árbev.+Aktivált saját telj.értéke-Anyagjellegű ráford."_s);
        column()->addStretch();
    }
};

} // namespace

// The definition ties the screen to chapter 51, the table mutatok and the follow-up screen
// k11mut2.
ChapterDef k10mut1::definition()
{
    ChapterDef d = screenDef(u"k10mut1"_s, u"Mutatószámok    -  1. képernyő "_s, u"E11"_s,
                             {u"51"_s}, {u"mutatok"_s}, u"k11mut2"_s);
    // Must equal the number of pages buildPages adds, page 7 included even where it is disabled.
    d.pageCount = 7;
    d.doneCaption = u"%1.oldal K"_s;
    return d;
}

// The page constructors carry the numbers 1 to 7 in this order, and rules() addresses a page by
// that number, so inserting one means renumbering those after it.
void k10mut1::buildPages()
{
    const QChar balance = logic().balanceVersion();
    add(new AssetSharesPage(*this, balance));
    add(new IndebtednessPage(*this, balance));
    add(new CoveragePage(*this, balance));
    add(new LiquidityPage(*this, balance));
    // This is the one page here that also needs the income version, reduced to whether it is by
    // nature.
    add(new TotalLiquidityPage(*this, balance, logic().incomeVersion() == u'O'));
    add(new ActivityPage(*this, balance));
    add(new ProductionPage(*this, balance));
}

// Any version but 'O' disables page 7, an unset one included. The condition has to match byNature
// in k10mut1Ratios, which otherwise leaves the page's values unwritten and sets the options avk
// and nt to 2.
void k10mut1::rules()
{
    // Debt repayment and the production values need an income statement by nature.
    if (logic().incomeVersion() != u'O')
        setPageEnabled(7, false, u"Nem kell"_s);
}

} // namespace chapters
