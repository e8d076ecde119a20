/*
 * Writes the text of chapter 41 from the answers in `eredmk` and the rows of the list tables.
 * nyeredm1() runs the parts in turn, and a part usually names its page first, then looks at its
 * answer and leaves without text when there is nothing to tell. They share one SectionWriter,
 * whose `vcs` header lines have to be set before the section() call that writes the table under
 * them. Plain name-and-amount lists are only described here, as AmountList values, and printed by
 * incometext::amountList().
 */
#include "chapters/income/nyeredm1.h"

#include "chapters/frame/textkit.h"
#include "chapters/income/incometext.h"
#include "printing/sections.h"

using namespace Qt::StringLiterals;
using namespace chapters::incometext;

namespace chapters {

namespace {

// Lets the tables of field names below stay plain UTF-16 literals; the conversion to QString
// happens here.
Decimal field(const WorkArea& a, const char16_t* name)
{
    return a.number(QString::fromUtf16(name));
}

/// A row label with its amounts, each after `gap` blanks.
QStringList amountRow(const QString& label, const std::vector<Decimal>& amounts, int gap,
                      bool grouped)
{
    // With three grouped amounts the row is 1 + 30 + 13 + 2 + 13 + 2 + 13 = 74 characters, the
    // length of the rules drawn around these tables. A change to a width or gap has to keep that
    // sum.
    Row row(1);
    row.label(label, 30);
    for (size_t i = 0; i < amounts.size(); ++i) {
        // The first amount follows the 30-character label directly; the gap stands only between
        // amounts.
        if (i > 0)
            row.gap(gap);
        if (grouped)
            row.grouped(amounts[i], 13);
        else
            row.plain(amounts[i], 9);
    }
    return row.lines();
}

/// Lines joined, each ending with a line end.
QString block(const QStringList& lines)
{
    // An empty list still gives one line end, so callers that may have no lines test for that
    // before they call.
    return lines.join(crlf) + crlf;
}

// --- 4100: title ---

void title(SectionWriter& out)
{
    out.page(u"4100"_s, u"1"_s);
    section(out, crlf + crlf + blanks(7) +
                     u"E r e d m é n y k i m u t a t á s h o z   k a p c s o l ó d ó"_s + crlf +
                     blanks(25) + u"k i e g é s z í t é s e k"_s);
    out.uressor();
}

// --- 4101: export and import by the EU split ---

struct TradeTable
{
    QString heading;
    // True adds a second line end after the heading, as the export table has it; the import table
    // goes without.
    bool emptyLineAfterHeading;
    QString captions;
    QString eu, outside;
    const char16_t* fields[4]; ///< product and services to the EU, the same outside it
};

void tradeTable(SectionWriter& out, const WorkArea& eredmk, const TradeTable& t)
{
    // All four values are read before anything is written, so a table of zeros leaves no heading
    // behind. Each value is tested by itself: 100 and -100 still print although they add up to
    // zero.
    Decimal v[4];
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        v[i] = field(eredmk, t.fields[i]);
        any = any || !v[i].isZero();
    }
    if (!any)
        return;
    section(out, crlf + t.heading + (t.emptyLineAfterHeading ? crlf : QString()));
    out.vcs1 = blanks(32) + t.captions + blanks(3) + u"Összesen "_s;
    out.vcs2 = QString(74, u'=');
    QStringList lines;
    // The totals are worked out here and not read. With 100 and 20 to the EU and 50 and 30 outside
    // it, the rows end in 120 and 80, and the bottom row shows 150, 50 and 200.
    lines << amountRow(t.eu, {v[0], v[1], v[0] + v[1]}, 2, true);
    lines << amountRow(t.outside, {v[2], v[3], v[2] + v[3]}, 2, true);
    lines << QString(74, u'=');
    lines << amountRow(u"Összesen"_s, {v[0] + v[2], v[1] + v[3], v[0] + v[1] + v[2] + v[3]}, 2,
                       true);
    section(out, block(lines));
}

void trade(SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4101"_s, u"1"_s);
    // Answer 1 prints the sentence and 2 the tables, each of which may still drop out when its
    // amounts are zero. Other values leave the page without text.
    switch (answer(eredmk, u"deviz"_s)) {
    case 1:
        sentence(out, u"Exportértékesítés, importbeszerzés nem volt."_s);
        break;
    case 2:
        tradeTable(out, eredmk,
                   {u"Exportértékesítésből származó árbevétel :"_s,
                    true,
                    u"Termékexport Szolgáltatásexport"_s,
                    u"Európai Uniós országba"_s,
                    u"Európai Unión kívüli országba"_s,
                    {u"eudev", u"euszdev", u"eukdev", u"eukszdev"}});
        tradeTable(out, eredmk,
                   {u"Importbeszerzés értéke :"_s,
                    false,
                    u"Termékimport Szolgáltatásimport"_s,
                    u"Európai Uniós országból"_s,
                    u"Európai Unión kívüli országból"_s,
                    {u"euimp", u"euszimp", u"eukimp", u"eukszimp"}});
        break;
    default:
        break;
    }
}

// --- 4102: regions ---

/// The regions whose `amount` is not zero under `heading`, with their sum; nothing when the
/// sum is zero.
QStringList regionBlock(const std::vector<Record>& regions, const QString& heading,
                        const QString& amount)
{
    Decimal sum;
    // The sum is needed before the first line, because it decides whether the block appears at
    // all; hence the two passes over the rows.
    for (const Record& r : regions)
        sum += number(r, amount);
    if (sum.isZero())
        return {};
    // The empty first line also parts the import block from the export block when both are printed
    // in one section.
    QStringList lines{QString(), heading, QString()};
    for (const Record& r : regions) {
        const Decimal v = number(r, amount);
        if (v.isZero())
            continue;
        // The amount ends at 5 + 30 + 5 + 13 = 53 characters. The total row reaches the same place
        // with 20 + 10 + 9 + 14, so its amount stands under the others.
        lines << Row(5)
                     .text(text(r, u"terulet"_s), 30)
                     .gap(5)
                     .grouped(v, 13)
                     .label(u" e Ft"_s)
                     .lines();
    }
    lines << blanks(5) + QString(52, u'-');
    lines << Row(20).label(u"Összesen: "_s).gap(9).grouped(sum, 14).label(u" e Ft"_s).lines();
    return lines;
}

void regions(printing::TextRun& run, SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4102"_s, u"1"_s);
    // Only an explicit 1 stops here; any other value, an unanswered question included, goes on to
    // the rows.
    if (answer(eredmk, u"exp"_s) == 1)
        return;
    const std::vector<Record> rows = entries(run.table(u"export"_s), u"terulet"_s);
    QStringList lines = regionBlock(
        rows,
        u"A cég exportértékesítésből származó árbevétele a földrajzilag elhatárolt piacok "
        "szerinti bontásban:"_s,
        u"bevet"_s);
    lines << regionBlock(rows,
                         u"Az importbeszerzés értéke földrajzilag elhatárolt piacok szerinti "
                         "bontásban"_s,
                         u"import"_s);
    // Both blocks can be empty, and block() would then still write a line end.
    if (!lines.isEmpty())
        section(out, block(lines));
}

// --- 4104: stock changes ---

void stockChanges(SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4104"_s, u"1"_s);
    // The table is printed for answer 2 alone, the reverse of the test in regions().
    if (answer(eredmk, u"stk"_s) != 2)
        return;
    struct Kind
    {
        QString label;
        const char16_t* opening;
        const char16_t* change;
    };
    const Kind kinds[] = {{u"Befejezetlen termelés"_s, u"btny", u"btv"},
                          {u"Félkész termékek"_s, u"ftny", u"ftv"},
                          {u"Késztermékek"_s, u"ktny", u"ktv"}};
    QStringList lines;
    Decimal opening, change;
    for (const Kind& k : kinds) {
        const Decimal o = field(eredmk, k.opening);
        const Decimal c = field(eredmk, k.change);
        // A kind is left out only when both amounts are zero. An opening of 100 with a change of
        // -100 stays, with a closing value of 0.
        if (o.isZero() && c.isZero())
            continue;
        // The closing value is not stored but is opening plus change: 200 and -50 give 150. The
        // bottom row uses the same rule on the sums, so it agrees with the rows above it.
        lines << amountRow(k.label, {o, c, o + c}, 2, true);
        opening += o;
        change += c;
    }
    if (lines.isEmpty())
        return;
    // The heading goes out as a section of its own before the header lines are set, so that they
    // stand over the table and not over the heading.
    section(out, crlf + u"Saját termelésű készletek állományváltozása"_s + crlf);
    out.vcs1 = blanks(33) + u"Nyitó (e Ft)"_s + blanks(2) + u"Változás (e Ft) Záró (e Ft) "_s;
    out.vcs2 = QString(74, u'=');
    lines << QString(74, u'=');
    lines << amountRow(u"Összesen"_s, {opening, change, opening + change}, 2, true);
    section(out, block(lines));
}

// --- 4106: export subsidy ---

void exportSubsidy(printing::TextRun& run, SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4106"_s, u"1"_s);
    const int a = answer(eredmk, u"exporttam"_s);
    // Answer 3 ends the part before anything is written, so not even the uressor() call below is
    // reached.
    if (a == 3)
        return;
    if (a == 1) {
        sentence(out, u"A vállalkozás exporttámogatásban nem részesült."_s);
    } else if (a == 2) {
        // These three amounts are fields of `eredmk` itself; the table further down is made from
        // the rows of `exptam`. Nothing here compares the two.
        section(out, crlf + block({u"A vállalkozás exporttámogatást kapott, melynek összege "_s +
                                       groupedText(eredmk.number(u"expossz"_s)) + u" e Ft."_s,
                                   u"Az exportbevételhez tartozó költségek:"_s,
                                   u"Közvetlenül elszámolt költség: "_s +
                                       groupedText(eredmk.number(u"expkolt"_s)) + u" e Ft"_s,
                                   u"Eladott áruk beszerzési értéke: "_s +
                                       groupedText(eredmk.number(u"expel"_s)) + u" e Ft"_s}));
    }
    out.uressor();
    if (a != 2)
        return;
    const std::vector<Record> rows = entries(run.table(u"exptam"_s), u"fajta"_s);
    if (rows.empty())
        return;
    out.vcs1 = blanks(5) + u"Exporttámogatás fajtája"_s + blanks(11) +
               u"Összege(e Ft) Közv.klts. ELÁBÉ(e Ft)"_s;
    out.vcs2 = QString(75, u'=');
    // The name column of 36 and three amounts of 13 make 75, the length of the rule. The total's
    // label is padded to the same 36 characters: 14 + 17 + 5.
    section(out,
            amountTable(
                rows, u"fajta"_s, 36,
                {{u"osszeg"_s, 13, 0, true}, {u"kozv"_s, 13, 0, true}, {u"elabe"_s, 13, 0, true}},
                blanks(14) + u"Ö s s z e s e n :"_s + blanks(5)));
}

// --- 4107: grants and the sale of a business line ---

void grantTable(SectionWriter& out, const std::vector<Record>& rows, const QString& yearCaption,
                const char16_t* const (&fields)[3])
{
    // The caption and the field names are the only things that differ between the two years, so
    // one function prints both tables. The array reference makes the compiler insist on exactly
    // three names.
    out.vcs1 = yearCaption;
    out.vcs2 = blanks(17) + u"Jogcím"_s + blanks(18) + u"kapott"_s + blanks(2) +
               u"folyósított felhasznált"_s + blanks(2);
    out.vcs3 = blanks(42) + u"e Ft"_s + blanks(7) + u"e Ft"_s + blanks(8) + u"e Ft"_s + blanks(5);
    out.vcs4 = blanks(4) + QString(68, u'=') + blanks(2);
    Decimal sums[3];
    // Shared by the rows and the total, so that their amounts keep the same widths and gaps.
    const auto amounts = [](Row& row, const Decimal(&v)[3]) {
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                row.gap(1);
            row.grouped(v[i], 10);
        }
    };
    // One entry for each row, holding all the lines that row takes up; tableBody() gets the rows
    // as groups and not as loose lines.
    std::vector<QStringList> lines;
    for (const Record& r : rows) {
        Decimal v[3];
        for (int i = 0; i < 3; ++i) {
            v[i] = number(r, QString::fromUtf16(fields[i]));
            sums[i] += v[i];
        }
        Row row(5);
        row.text(text(r, u"nev"_s), 30).gap(2);
        amounts(row, v);
        lines.push_back(row.lines());
    }
    // 17 + 17 + 3 puts the first sum after 37 characters, where the rows have theirs after 5 + 30
    // + 2.
    Row total(17);
    total.label(u"Ö s s z e s e n :"_s).gap(3);
    amounts(total, sums);
    // 4 and 68 repeat the indent and length of the rule in `vcs4` and have to change along with
    // it.
    section(out, tableBody(lines, total.lines(), 4, 68, 68));
}

void grants(printing::TextRun& run, SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4107"_s, u"1"_s);
    const int a = answer(eredmk, u"allpenz"_s);
    if (a == 1)
        sentence(out, u"A vállalkozás támogatási program keretében dotációt nem kapott."_s);
    if (a == 2) {
        sentence(out, u"A vállalkozás támogatási program keretében dotációt kapott:"_s);
        // The rows are read once and printed twice: each record holds the amounts of the previous
        // year (`eny`, `ek`, `ef`) and of the current one (`tny`, `tk`, `tf`).
        const std::vector<Record> rows = entries(run.table(u"penztam"_s));
        grantTable(out, rows, blanks(41) + u"E  l  ő  z  ő     é  v  b  e  n"_s + blanks(2),
                   {u"eny", u"ek", u"ef"});
        out.uressor();
        grantTable(out, rows, blanks(42) + u"T  á  r  g  y  é  v  b  e  n"_s + blanks(2),
                   {u"tny", u"tk", u"tf"});
    }

    // The part places the sale in the print order: with the revenues when it made a profit,
    // with the exceptional costs when it made a loss.
    const int sale = answer(eredmk, u"uzlert"_s);
    const QString description = memo(eredmk, u"uzlertm"_s);
    // This does not depend on `allpenz`: a sale is printed even when no grant was received.
    // Without a description the page is not switched, so no empty part 2 or 3 is begun.
    if ((sale == 2 || sale == 3) && !description.isEmpty()) {
        out.page(u"4107"_s, sale == 2 ? u"2"_s : u"3"_s);
        section(out, crlf + description);
    }
}

// --- 4108: revenue from related companies ---

void relatedCompanies(printing::TextRun& run, SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4108"_s, u"1"_s);
    const int a = answer(eredmk, u"kapcs"_s);
    if (a == 1) {
        sentence(out, u"Kapcsolt vállalkozástól származó bevétel nem volt."_s);
        return;
    }
    // Neither yes nor no: the page stays without text.
    if (a != 2)
        return;
    sentence(out, u"Kapcsolt vállalkozástól származó bevételek :"_s);
    // The screen adds the one row on first use: before that every amount is zero.
    WorkArea& kapcs = run.table(u"kapcs"_s);
    kapcs.goTop();
    Decimal v[6];
    // The fields are numbered from 1, so v[0] is `szam1` and v[5] is `szam6`. The first three
    // belong to the parent company, the last three to the subsidiaries.
    for (int i = 0; i < 6; ++i)
        v[i] = kapcs.eof() ? Decimal() : kapcs.number(u"szam%1"_s.arg(i + 1));
    out.vcs1 = blanks(32) + centred(u"Nettó"_s, 9) + blanks(2) + centred(u"Egyéb"_s, 9) +
               blanks(1) + u"Halasztott"_s + blanks(2) + centred(u"Összesen"_s, 9);
    out.vcs2 = blanks(32) + u"árbevétel"_s + blanks(2) + centred(u"bevétel"_s, 9) + blanks(2) +
               centred(u"bevétel"_s, 9) + blanks(11);
    out.vcs3 = QString(74, u'=');
    QStringList lines;
    // Four amounts need the narrow plain format: 1 + 30 + 4 * 9 + 3 * 2 = 73 fits under the rule
    // of 74, while the grouped width of 13 would not. As an example, 10, 5, 0 and 20, 0, 1 give
    // row totals of 15 and 21 and a bottom row of 30, 5, 1 and 36.
    lines << amountRow(u"Anyavállalattól"_s, {v[0], v[1], v[2], v[0] + v[1] + v[2]}, 2, false);
    lines << amountRow(u"Leányvállalattól"_s, {v[3], v[4], v[5], v[3] + v[4] + v[5]}, 2, false);
    lines << QString(74, u'=');
    lines << amountRow(
        u"Összesen"_s,
        {v[0] + v[3], v[1] + v[4], v[2] + v[5], v[0] + v[1] + v[2] + v[3] + v[4] + v[5]}, 2, false);
    section(out, block(lines));
}

// --- 4103, 4105, 4109-4115: the single-amount lists ---

incometext::AmountList revenueByActivity()
{
    // nyeredm1() prints this list only in the full report and only when `tev` is 2.
    return {u"4103",
            u"tevbev",
            u"Értékesítés nettó árbevétele a társaság főbb tevékenységei szerinti bontásban:"_s,
            true,
            u"Tevékenységi kör"_s,
            15,
            u"Árbevétel(e Ft)"_s,
            18};
}

incometext::AmountList capitalisedAssets()
{
    // Bound to answer 2 of `seea` in the same way, and likewise left out of the simplified report.
    return {u"4105",
            u"seeszk",
            u"Saját előállítású eszközök aktivált értéke"_s,
            true,
            u"Megnevezés"_s,
            16,
            u"Aktivált érték (e Ft)"_s,
            17};
}

// These lists have no question in front of them: nyeredm1() hands each one to amountList() in both
// kinds of report.
const incometext::AmountList kRevenueLists[] = {
    {u"4109", u"egybev",
     u"A társaságnál az egyéb bevételek értéke az alábbiakból tevődött össze:"_s, true,
     u"Megnevezés"_s, 15, u"Bevételek (e Ft)"_s, 23},
    {u"4110", u"pubev",
     u"A társaságnál a pénzügyi műveletek bevételeinek értéke az alábbiakból tevődött össze:"_s,
     false, u"Megnevezés"_s, 15, u"Bevételek (e Ft)"_s, 23},
};

// Kept out of the array above because its printing depends on `rendbek`.
const incometext::AmountList kExceptionalRevenue = {
    u"4111",
    u"rendbe",
    u"Kivételes nagyságú vagy előfordulású bevételek"_s,
    false,
    u"Megnevezés"_s,
    15,
    u"Bevételek (e Ft)"_s,
    23};

const incometext::AmountList kCostLists[] = {
    {u"4112", u"anyagk", u"A társaságnál az anyagköltség értéke az alábbiakból tevődött össze:"_s,
     false, u"Megnevezés"_s, 15, u"Költség (e Ft)"_s, 25},
    {u"4113", u"nemany",
     u"A társaságnál az igénybe vett szolgáltatások értéke az alábbiakból tevődött össze:"_s, false,
     u"Költségnem"_s, 18, u"Költségek (e Ft)"_s, 20},
    {u"4114", u"eszolg",
     u"A társaságnál az egyéb szolgáltatások értéke az alábbiakból tevődött össze:"_s, false,
     u"Megnevezés"_s, 18, u"Összeg (e Ft)"_s, 23},
    {u"4115", u"szemraf", u"Személyi jellegű ráfordítások bemutatása:"_s, false, u"Megnevezés"_s,
     18, u"Összeg (e Ft)"_s, 23},
};

void exceptionalRevenue(printing::TextRun& run, SectionWriter& out, const WorkArea& eredmk)
{
    // The sentence needs the page set here; the list brings its page code along in
    // kExceptionalRevenue. Any other answer writes nothing.
    const int a = answer(eredmk, u"rendbek"_s);
    if (a == 1) {
        out.page(u"4111"_s, u"1"_s);
        sentence(out,
                 u"Kivételes nagyságú vagy előfordulású bevételek az üzleti évben nem voltak."_s);
    } else if (a == 2) {
        incometext::amountList(run, kExceptionalRevenue);
    }
}

// --- 4120: headcount and wages (entered on the informative screen) ---

void staff(printing::TextRun& run, SectionWriter& out)
{
    out.page(u"4120"_s, u"1"_s);
    WorkArea& tajek = run.table(u"tajek"_s);
    tajek.goTop();
    const int letszam = answer(tajek, u"letszam"_s);
    const std::vector<Record> rows = entries(run.table(u"berlet"_s), u"megn"_s);
    const std::vector<Record> contributions = entries(run.table(u"berlet2"_s), u"megn"_s);
    // Contributions count only with answer 2, the one that covers wages as well as headcount. With
    // answer 1 any rows in `berlet2` are passed over.
    const bool detailed = letszam == 2 && !contributions.empty();

    // The heading is written only if a table will follow it. With answer 2 either table is enough,
    // with answer 1 it takes rows in `berlet`.
    if ((letszam == 1 && !rows.empty()) || (letszam == 2 && (!rows.empty() || detailed)))
        sentence(out, letszam == 1 ? u"Munkavállalók létszámadatai"_s
                                   : u"Munkavállalók bér és létszámadatai"_s);
    const QString rule = u" "_s + QString(74, emDash);
    if (!rows.empty()) {
        out.vcs1 = blanks(14) + u"Állománycsoport"_s + blanks(24) + u"Fizikai"_s + blanks(7) +
                   u"Szellemi"_s + blanks(1);
        out.vcs2 = blanks(2) + QString(74, u'=');
        // The headcount alone is one row, which needs no rule under it.
        QStringList lines;
        for (const Record& r : rows) {
            // 2 + 45 + 1 + 11 + 4 + 11 = 74 characters.
            lines << Row(2)
                         .text(text(r, u"megn"_s), 45)
                         .gap(1)
                         .grouped(number(r, u"fizikai"_s), 11)
                         .gap(4)
                         .grouped(number(r, u"szellemi"_s), 11)
                         .lines();
            if (rows.size() > 1)
                lines << rule;
        }
        section(out, block(lines));
    }
    if (detailed) {
        out.uressor();
        out.vcs1 = blanks(19) + u"Bérjárulékok"_s + blanks(31) + u"Összeg (e Ft)"_s + blanks(1);
        out.vcs2 = blanks(2) + QString(74, u'=');
        QStringList lines;
        Decimal sum;
        for (const Record& r : contributions) {
            const Decimal v = number(r, u"osszeg"_s);
            sum += v;
            lines << Row(2).text(text(r, u"megn"_s), 45).gap(12).grouped(v, 11).gap(4).lines();
            // Unlike the table above, even a single row gets its rule, because the total always
            // follows it.
            lines << rule;
        }
        // 2 + 8 + 49 places the sum after 59 characters, in line with 2 + 45 + 12 in the rows.
        lines << Row(2).label(u"Összesen"_s).gap(49).grouped(sum, 11).gap(4).lines();
        section(out, block(lines));
    }
}

} // namespace

void nyeredm1(printing::TextRun& run)
{
    // Comes first because it supplies the `eredmk` record that the parts below take their answers
    // from.
    WorkArea& eredmk = incometext::startChapter(run);
    SectionWriter& out = run.out();
    WorkArea& bemutat = run.table(u"bemutat"_s);
    bemutat.goTop();
    // The simplified annual report needs only the grants, the revenue and cost lists and the
    // staff.
    const bool full = answer(bemutat, u"kmod"_s) != 2;

    title(out);
    if (full) {
        trade(out, eredmk);
        regions(run, out, eredmk);
        if (answer(eredmk, u"tev"_s) == 2)
            incometext::amountList(run, revenueByActivity());
        stockChanges(out, eredmk);
        if (answer(eredmk, u"seea"_s) == 2)
            incometext::amountList(run, capitalisedAssets());
        exportSubsidy(run, out, eredmk);
    }
    // Stands outside the `full` branches on purpose, as do the lists and staff() below: these are
    // the parts both reports share.
    grants(run, out, eredmk);
    if (full)
        relatedCompanies(run, out, eredmk);
    for (const incometext::AmountList& list : kRevenueLists)
        incometext::amountList(run, list);
    exceptionalRevenue(run, out, eredmk);
    for (const incometext::AmountList& list : kCostLists)
        incometext::amountList(run, list);
    staff(run, out);
}

// A part that starts to read another table through run.table() needs that table's name in the list
// below too, or a run without the screens would not have it open.
printing::ChapterProgram nyeredm1Program()
{
    // The tables of the first income-statement screen, and the staff tables of the
    // informative screen, opened for the run when no screen holds them.
    return {u"41"_s,
            u"nyeredm1"_s,
            nyeredm1,
            {},
            {u"eredmk"_s, u"export"_s, u"exptam"_s, u"kapcs"_s, u"tevbev"_s, u"seeszk"_s,
             u"penztam"_s, u"egybev"_s, u"pubev"_s, u"rendbe"_s, u"anyagk"_s, u"nemany"_s,
             u"eszolg"_s, u"szemraf"_s, u"bemutat"_s, u"tajek"_s, u"berlet"_s, u"berlet2"_s}};
}

} // namespace chapters
