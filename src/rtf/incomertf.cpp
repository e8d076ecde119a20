// Sections 41011-41201 of chapter 4 of the notes as RTF: exports and imports, net sales by
// activity, own production, export subsidy and grants, the sale of a business line, revenue
// from related companies, the breakdowns of income and costs, and the staff.

#include "rtf/balancewriters.h"

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

namespace {

/// A section listing one table's items and amounts under a sentence.
struct ItemList
{
    // Section code that section() compares with its argument; a code listed here is settled by the
    // table and does not reach the tests after the loop.
    const char16_t* code;
    // Name of the table to list. itemList() asks for the fields `nev` and `osszeg`, so a new entry
    // needs a table that has both.
    const char16_t* table;
    const char16_t* sentence;
    const char16_t* first;
    const char16_t* second;
    // True leaves the list out when `kmod` is 2.
    bool fullOnly;
};

// The lists differ only in these values, except that 41031, 41051 and 41111 also depend on an
// answer, which section() tests by code.
const ItemList kLists[] = {
    {u"41031", u"tevbev",
     u"Értékesítés nettó árbevétele a társaság főbb tevékenyei szerinti bontásban:",
     u"Tevékenységi kör", u"Árbevétel (e Ft)", true},
    {u"41051", u"seeszk", u"Saját előállítású eszközök aktivált értéke", u"Megnevezés",
     u"Aktivált érték (ezer Ft)", true},
    {u"41091", u"egybev", u"A társaságnál az egyéb bevételek értéke az alábbiakból tevődött össze:",
     u"Megnevezés", u"Bevétel (e Ft)", false},
    {u"41101", u"pubev",
     u"A társaságnál a pénzügyi műveletek bevételeinek értéke az alábbiakból tevődött össze:",
     u"Megnevezés", u"Bevétel (e Ft)", false},
    {u"41111", u"rendbe", u"Kivételes nagyságú vagy előfordulású bevételek", u"Megnevezés",
     u"Bevétel (e Ft)", false},
    {u"41121", u"anyagk", u"A társaságnál az anyagköltség értéke az alábbiakból tevődött össze:",
     u"Megnevezés", u"Költség (e Ft)", false},
    {u"41131", u"nemany",
     u"A társaságnál az igénybe vett szolgáltatások értéke az alábbiakból tevődött össze:",
     u"Költségnem", u"Költségek (e Ft)", false},
    {u"41141", u"eszolg",
     u"A társaságnál az egyéb szolgáltatások értéke az alábbiakból tevődött össze:", u"Megnevezés",
     u"Összeg (e Ft)", false},
    {u"41151", u"szemraf", u"Személyi jellegű ráfordítások bemutatása:", u"Megnevezés",
     u"Összeg (e Ft)", false},
};

// The literal has to end in a zero character, since no length is passed.
QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Keeps references only, so the context and the `eredmk` area must outlive the object; dered1()
// builds one for a single section() call.
class IncomeNotes
{
public:
    IncomeNotes(DocContext& c, tbl::WorkArea& eredmk) : m_c(c), m_w(c.w), m_t(c.t), m_eredmk(eredmk)
    {
    }

    // Prints the one section named by the code: 41111 is checked first, then the codes of kLists,
    // then the rest. A code without a branch, or a section whose answer does not ask for it,
    // writes nothing.
    void section(const QString& code)
    {
        // A `bemutat` without a row counts as the full version; eof() is tested first so that no
        // field is read in that case.
        const bool full = m_c.bemutat.eof() || m_c.bemutat.number(u"kmod"_s) != 2;
        // Comes before the loop because answer 1 prints a sentence in place of the list. Only
        // answer 2 goes on to the lookup below; any other value ends here.
        if (code == u"41111"_s) {
            const int sw = answer(u"rendbek"_s);
            if (sw == 1)
                sentence(u"Kivételes nagyságú vagy előfordulású bevételek az üzleti évben nem "
                         u"voltak."_s);
            if (sw != 2)
                return;
        }
        for (const ItemList& l : kLists)
            if (code == str(l.code)) {
                // 41031 needs the full version and `tev` = 2, 41051 the full version and `seea` =
                // 2, while 41091 passes in either version with no answer asked.
                if ((full || !l.fullOnly) && (code != u"41031"_s || answer(u"tev"_s) == 2) &&
                    (code != u"41051"_s || answer(u"seea"_s) == 2))
                    itemList(l);
                // Leaves even when the list was held back, as the code has been found.
                return;
            }
        // 41021 and 41041 have their answers tested here; 41011, 41061, 41071 and 41083 ask theirs
        // inside, because answer 1 makes them print a sentence.
        if (code == u"41011"_s && full)
            exportsImports();
        else if (code == u"41021"_s && full && answer(u"exp"_s) == 2)
            markets();
        else if (code == u"41041"_s && full && answer(u"stk"_s) == 2)
            stockChange();
        else if (code == u"41061"_s && full)
            exportSubsidy();
        else if (code == u"41071"_s)
            grants();
        else if ((code == u"41081"_s && answer(u"uzlert"_s) == 2) ||
                 (code == u"41082"_s && answer(u"uzlert"_s) == 3)) {
            // Both codes print the same memo. `uzlert` 2 places it under 41081 and 3 under 41082,
            // so going through both sections gives the text once at most.
            const QString memo = m_eredmk.eof() ? QString() : m_eredmk.text(u"uzlertm"_s);
            // A memo of blanks would otherwise leave spacing with nothing between.
            if (!memo.trimmed().isEmpty()) {
                m_w.usor(1);
                m_w.szovegny(memtor_rtf(memo));
                m_w.usor(1);
            }
        } else if (code == u"41083"_s && full)
            related();
        else if (code == u"41201"_s)
            staff();
    }

private:
    int answer(const QString& field) const { return answerOf(m_eredmk, field); }
    // Zero when `eredmk` has no row, so the tests for non-zero amounts then skip their tables.
    Decimal amount(const QString& field) const
    {
        return m_eredmk.eof() ? Decimal() : m_eredmk.number(field);
    }
    // The namespace has to be written out: inside the class the bare name finds this one-argument
    // member, which hides the function.
    void sentence(const QString& text) { rtf::sentence(m_w, text); }
    /// A sentence followed by an empty paragraph, before its table.
    void lead(const QString& text)
    {
        sentence(text);
        m_w.usor(1);
    }
    void row(std::initializer_list<int> edges, const QString& label,
             const std::vector<QString>& amounts, bool total = false)
    {
        // The label takes a cell of its own: three amounts make n = 4, and `edges` must then hold
        // four positions, as {3600, 5600, 7600, kLapszel} does.
        const int n = int(amounts.size()) + 1;
        if (total)
            m_t.tosszsor(kLapszel, 0, n, false, edges);
        else
            m_t.tkozsor(kLapszel, 0, n, false, edges);
        m_t.tszbal(label);
        for (const QString& a : amounts)
            m_t.tszjobb(a);
        m_t.tsorveg();
    }
    void heading(std::initializer_list<int> edges, const QStringList& heads)
    {
        headingRow(m_t, edges, heads);
    }

    void itemList(const ItemList& l);
    void exportsImports();
    void tradeTable(const QString& word, const QString& euLabel, const QString& nonEuLabel,
                    const QString& euGoods, const QString& euServices, const QString& nonEuGoods,
                    const QString& nonEuServices);
    void markets();
    void stockChange();
    void exportSubsidy();
    void grants();
    void related();
    void staff();

    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_eredmk;
};

void IncomeNotes::itemList(const ItemList& l)
{
    titledList(m_c, str(l.table), str(l.sentence), {6600, kLapszel}, {str(l.first), str(l.second)},
               {{u"nev"_s, false}, {u"osszeg"_s}});
}

// Prints goods, services and their sum for EU and non-EU, then the column totals. With EU 100 and
// 20, non-EU 50 and 5, the rows are 100, 20, 120 and 50, 5, 55, and the total is 150, 25, 175. The
// four field names share one type, so a swapped pair would compile and misplace the amounts.
void IncomeNotes::tradeTable(const QString& word, const QString& euLabel, const QString& nonEuLabel,
                             const QString& euGoods, const QString& euServices,
                             const QString& nonEuGoods, const QString& nonEuServices)
{
    const std::initializer_list<int> edges{3600, 5600, 7600, kLapszel};
    heading(edges, {u" "_s, u"Termék- \\line "_s + word, u"Szolgáltatás- \\line "_s + word,
                    u"Összesen"_s});
    const Decimal eg = amount(euGoods), es = amount(euServices);
    const Decimal ng = amount(nonEuGoods), ns = amount(nonEuServices);
    row(edges, euLabel, {grouped(eg), grouped(es), grouped(eg + es)});
    row(edges, nonEuLabel, {grouped(ng), grouped(ns), grouped(ng + ns)});
    row(edges, u"Összesen"_s, {grouped(eg + ng), grouped(es + ns), grouped(eg + es + ng + ns)},
        true);
}

// Answer 1 prints that there was no foreign trade, 2 the tables, anything else nothing. Exports
// and imports are judged apart, so one table may appear without the other.
void IncomeNotes::exportsImports()
{
    const int sw = answer(u"deviz"_s);
    if (sw == 1)
        sentence(u"Exportértékesítés, importbeszerzés nem volt."_s);
    if (sw != 2)
        return;
    // Tests the fields one by one and not their sum, so amounts of 100 and -100 still bring the
    // table.
    const auto any = [&](std::initializer_list<const char16_t*> fields) {
        for (const char16_t* f : fields)
            if (!amount(str(f)).isZero())
                return true;
        return false;
    };
    if (any({u"eudev", u"eukdev", u"euszdev", u"eukszdev"})) {
        sentence(u"Exportértékesítésből származó árbevétel:"_s);
        tradeTable(u"export"_s, u"Európai Uniós országba"_s, u"Európai Unión kívüli országba"_s,
                   u"eudev"_s, u"euszdev"_s, u"eukdev"_s, u"eukszdev"_s);
    }
    if (any({u"euimp", u"eukimp", u"euszimp", u"eukszimp"})) {
        lead(u"Importbeszerzés értéke:"_s);
        tradeTable(u"import"_s, u"Európai Uniós országból"_s, u"Európai Unión kívüli országból"_s,
                   u"euimp"_s, u"euszimp"_s, u"eukimp"_s, u"eukszimp"_s);
    }
}

// Makes up to two tables from `export`, one per amount field. Each takes a pass to sum the field
// and, unless the sum is zero, a second pass to print it.
void IncomeNotes::markets()
{
    OwnTable t(m_c.db, u"export"_s);
    for (const auto& [field, text, head] :
         {std::tuple{u"bevet"_s,
                     u"A cég exportértékesítésből származó árbevétele a földrajzilag elhatárolt "
                     u"piacok szerinti bontásban:"_s,
                     u"Árbevétel (e Ft)"_s},
          std::tuple{u"import"_s,
                     u"Az importbeszerzés értéke földrajzilag elhatárolt piacok szerinti "
                     u"bontásban:"_s,
                     u"Import (e Ft)"_s}}) {
        Decimal sum;
        for (t->goTop(); !t->eof(); t->skip())
            sum += t->number(field);
        if (sum.isZero())
            continue;
        lead(text);
        const std::initializer_list<int> edges{6600, kLapszel};
        heading(edges, {u"Földrajzi terület"_s, head});
        // The summing pass stopped at the end of the table, so it has to be rewound. Areas with
        // zero in this field are left out, which changes no total.
        for (t->goTop(); !t->eof(); t->skip())
            if (!t->number(field).isZero())
                row(edges, t->text(u"terulet"_s).trimmed(), {whole(t->number(field))});
        row(edges, u"Összesen"_s, {whole(sum)}, true);
    }
}

// Only the opening stock and the change are read; the closing stock is their sum, so an opening
// 500 with a change of -120 closes at 380.
void IncomeNotes::stockChange()
{
    const struct
    {
        // `opening` and `change` are field names of `eredmk` here; the variables of the same names
        // further down hold the totals.
        QString label, opening, change;
    } kinds[] = {{u"Befejezetlen termelés"_s, u"btny"_s, u"btv"_s},
                 {u"Félkész termékek"_s, u"ftny"_s, u"ftv"_s},
                 {u"Késztermékek"_s, u"ktny"_s, u"ktv"_s}};
    bool any = false;
    for (const auto& k : kinds)
        any = any || !amount(k.opening).isZero() || !amount(k.change).isZero();
    if (!any)
        return;
    lead(u"Saját termelésű készletek állományváltozása"_s);
    const std::initializer_list<int> edges{3600, 5600, 7600, kLapszel};
    heading(edges, {u" "_s, u"Nyitó (ezer Ft)"_s, u"Változás (ezer Ft)"_s, u"Záró (ezer Ft)"_s});
    Decimal opening, change;
    for (const auto& k : kinds) {
        const Decimal o = amount(k.opening), ch = amount(k.change);
        // Added before the skip below, which does no harm to the totals: a skipped kind is zero in
        // both amounts.
        opening += o;
        change += ch;
        if (o.isZero() && ch.isZero())
            continue;
        row(edges, k.label, {grouped(o), grouped(ch), grouped(o + ch)});
    }
    row(edges, u"Összesen"_s, {grouped(opening), grouped(change), grouped(opening + change)}, true);
}

// Answer 1 prints that there was no subsidy. Answer 2 prints up to three parts: the sentence with
// the amount, the related costs if either is non-zero, and the table of `exptam` if it has rows.
void IncomeNotes::exportSubsidy()
{
    const int sw = answer(u"exporttam"_s);
    if (sw == 1)
        sentence(u"A vállalkozás exporttámogatásban nem részesült."_s);
    if (sw != 2)
        return;
    m_w.usor(1);
    // The amount comes from its own field `expossz`; it is not summed from the rows of `exptam`,
    // and nothing here compares the two.
    m_w.szovegny(u"A vállalkozás exporttámogatást kapott, melynek összege "_s +
                 grouped(amount(u"expossz"_s)) + u" ezer Ft."_s);
    const Decimal cost = amount(u"expkolt"_s), goods = amount(u"expel"_s);
    if (!cost.isZero() || !goods.isZero()) {
        sentence(u"Az exportbevételhez tartozó költségek:"_s);
        amountRows(m_t, {4500, 6500},
                   {{u"Közvetlenül elszámolt költség: "_s, cost},
                    {u"Eladott áruk beszerzési értéke:"_s, goods}});
    }
    OwnTable exptam(m_c.db, u"exptam"_s);
    exptam->goTop();
    // Returning before the heading keeps an empty table from leaving a heading without rows.
    if (exptam->eof())
        return;
    m_w.usor(1);
    const std::initializer_list<int> edges{5100, 6600, 8100, kLapszel};
    heading(edges, {u"Exporttámogatás fajtája"_s, u"Összege \\line (e Ft)"_s,
                    u"Közvetlen klts. (e Ft)"_s, u"ELÁBÉ \\line (e Ft)"_s});
    listRows(m_t, *exptam, edges, {{u"fajta"_s, false}, {u"osszeg"_s}, {u"kozv"_s}, {u"elabe"_s}});
}

void IncomeNotes::grants()
{
    const int sw = answer(u"allpenz"_s);
    if (sw == 1)
        sentence(u"A vállalkozás támogatási program keretében dotációt nem kapott."_s);
    if (sw != 2)
        return;
    OwnTable penztam(m_c.db, u"penztam"_s);
    penztam->goTop();
    if (penztam->eof())
        return;
    lead(u"A vállalkozás támogatási program keretében dotációt kapott:"_s);
    // The heading has two rows. The upper edges 3000 and 6300 recur in the lower list, so each
    // year's cell stands exactly over three columns: up to 4100, 5200 and 6300 for the previous
    // year, up to 7400, 8500 and kLapszel for the current one.
    m_t.tcimsorl(kLapszel, 0, 3, false, {3000, 6300, kLapszel});
    for (const QString& h : {u"Jogcím"_s, u"Előző évben"_s, u"Tárgyévben"_s})
        m_t.tszcimv(u"fs12"_s, h);
    m_t.tsorveg();
    const std::initializer_list<int> edges{3000, 4100, 5200, 6300, 7400, 8500, kLapszel};
    m_t.tcimsorf(kLapszel, 0, 7, false, edges);
    // The empty first entry fills the cell under the title column and keeps the row at its seven
    // cells.
    for (const QString& h : {QString(), u"kapott"_s, u"folyósított"_s, u"felhasznált"_s,
                             u"kapott"_s, u"folyósított"_s, u"felhasznált"_s})
        m_t.tszcimv(u"fs10"_s, h);
    m_t.tsorveg();
    // The fields follow the lower heading: `eny`, `ek`, `ef` under the previous year, then `tny`,
    // `tk`, `tf` under the current one.
    listRows(
        m_t, *penztam, edges,
        {{u"nev"_s, false}, {u"eny"_s}, {u"ek"_s}, {u"ef"_s}, {u"tny"_s}, {u"tk"_s}, {u"tf"_s}});
}

void IncomeNotes::related()
{
    const int sw = answer(u"kapcs"_s);
    if (sw == 1)
        sentence(u"Kapcsolt vállalkozástól származó bevétel nem volt."_s);
    if (sw != 2)
        return;
    OwnTable kapcs(m_c.db, u"kapcs"_s);
    kapcs->goTop();
    // Reads `szam1` to `szam6` of the first row: 1 to 3 belong to the parent company, 4 to 6 to
    // the subsidiaries, each as net revenue, other income and deferred income. With no row all are
    // zero, and the section ends before its sentence.
    const auto v = [&](int k) {
        return kapcs->eof() ? Decimal() : kapcs->number(u"szam%1"_s.arg(k));
    };
    const bool parent = !v(1).isZero() || !v(2).isZero() || !v(3).isZero();
    const bool subsidiary = !v(4).isZero() || !v(5).isZero() || !v(6).isZero();
    if (!parent && !subsidiary)
        return;
    lead(u"Kapcsolt vállalkozástól származó bevételek:"_s);
    const std::initializer_list<int> edges{3600, 5100, 6600, 8100, kLapszel};
    heading(edges, {u" "_s, u"Nettó árbevétel"_s, u"Egyéb bevétel"_s, u"Halasztott bevétel"_s,
                    u"Összesen"_s});
    if (parent)
        row(edges, u"Anyavállalattól"_s,
            {whole(v(1)), whole(v(2)), whole(v(3)), whole(v(1) + v(2) + v(3))});
    if (subsidiary)
        row(edges, u"Leányvállalattól"_s,
            {whole(v(4)), whole(v(5)), whole(v(6)), whole(v(4) + v(5) + v(6))});
    // With only one of the two rows a total would repeat it. With both, equal columns are added:
    // `szam1` 100 and `szam4` 40 give 140.
    if (parent && subsidiary)
        row(edges, u"Összesen"_s,
            {whole(v(1) + v(4)), whole(v(2) + v(5)), whole(v(3) + v(6)),
             whole(v(1) + v(2) + v(3) + v(4) + v(5) + v(6))},
            true);
}

// The staff table depends on its rows alone, the wage table also on `letszam` = 2. The sentence
// above them follows `letszam`: 1 speaks of the headcount, 2 of wages and headcount.
void IncomeNotes::staff()
{
    OwnTable berlet(m_c.db, u"berlet"_s);
    OwnTable berlet2(m_c.db, u"berlet2"_s);
    OwnTable tajek(m_c.db, u"tajek"_s);
    berlet->goTop();
    berlet2->goTop();
    tajek->goTop();
    // raw() is scaled by kScale, so dividing gives the plain number; rounding first means that the
    // integer division cuts off no fraction.
    const int letszam =
        tajek->eof() ? 0 : int(tajek->number(u"letszam"_s).rounded(0).raw() / Decimal::kScale);
    // Both flags are taken while the tables stand on their first rows; the printing loops below
    // run them to the end, where eof() would no longer tell whether there were rows.
    const bool staffRows = !berlet->eof();
    const bool wageRows = !berlet2->eof();
    if (letszam == 1 && staffRows)
        sentence(u"Munkavállalók létszámadatai"_s);
    else if (letszam == 2 && (staffRows || wageRows))
        sentence(u"Munkavállalók bér és létszámadatai"_s);
    if (staffRows) {
        m_w.usor(1);
        const std::initializer_list<int> edges{5600, 7600, kLapszel};
        heading(edges, {u"Állománycsoport"_s, u"Fizikai"_s, u"Szellemi"_s});
        for (; !berlet->eof(); berlet->skip())
            row(edges, berlet->text(u"megn"_s).trimmed(),
                {grouped(berlet->number(u"fizikai"_s)), grouped(berlet->number(u"szellemi"_s))});
    }
    if (letszam == 2 && wageRows) {
        m_w.usor(1);
        const std::initializer_list<int> edges{7600, kLapszel};
        heading(edges, {u"Bérjárulékok"_s, u"Összesen (e Ft)"_s});
        Decimal sum;
        for (; !berlet2->eof(); berlet2->skip()) {
            sum += berlet2->number(u"osszeg"_s);
            row(edges, berlet2->text(u"megn"_s).trimmed(), {grouped(berlet2->number(u"osszeg"_s))});
        }
        row(edges, u"Összesen"_s, {grouped(sum)}, true);
    }
}

} // namespace

// Prints one section per call; `skod` is the code that section() looks up.
void dered1(DocContext& c, tbl::WorkArea& eredmk, const QString& skod)
{
    IncomeNotes(c, eredmk).section(skod);
}

} // namespace rtf
