/*
 * Writes the text of chapter 42: expenses, grants to civil organisations, research costs, cost
 * types, tax-base adjustments and the free additions. nyeredm2() runs the parts in turn on one
 * SectionWriter, with the answers coming from `eredmk` and the rows from the list tables. A part
 * sets its page, tests its answer and its rows, and only then writes its introduction, the `vcs`
 * header lines and the table body. Totals are added up from the rows while printing, not taken
 * from the totals on the screen.
 */
#include "chapters/income/nyeredm2.h"

#include "chapters/frame/textkit.h"
#include "chapters/income/incometext.h"
#include "printing/sections.h"

using namespace Qt::StringLiterals;
using namespace chapters::incometext;

namespace chapters {

namespace {

// Printed without a question in front, like kFinancialExpenses; only the exceptional costs wait
// for an answer.
const incometext::AmountList kOtherExpenses = {u"4201",
                                               u"egyebk",
                                               u"Az egyéb ráfordítások alakulása:"_s,
                                               false,
                                               u"Költségnem"_s,
                                               17,
                                               u"Költség (e Ft)"_s,
                                               23};

// The heading keeps the two blanks it has always had after "előfordulású".
const incometext::AmountList kExceptionalCosts = {
    u"4202",
    u"rendki",
    u"Kivételes nagyságú vagy előfordulású  költségek és ráfordítások"_s,
    false,
    u"Megnevezés"_s,
    15,
    u"Összeg (e Ft)"_s,
    26};

const incometext::AmountList kFinancialExpenses = {u"4206",
                                                   u"puraf",
                                                   u"Pénzügyi műveletek ráfordításai"_s,
                                                   false,
                                                   u"Megnevezés"_s,
                                                   15,
                                                   u"Összeg (e Ft)"_s,
                                                   26};

void exceptionalCosts(printing::TextRun& run, SectionWriter& out, const WorkArea& eredmk)
{
    // Answer 1 needs its page set here, while for 2 the list carries the page code itself. Other
    // answers leave no trace of page 4202.
    const int a = answer(eredmk, u"rendkik"_s);
    if (a == 1) {
        out.page(u"4202"_s, u"1"_s);
        sentence(out, u"Kivételes nagyságú vagy előfordulású költségek és ráfordítások az üzleti "
                      "évben nem voltak."_s);
    } else if (a == 2) {
        incometext::amountList(run, kExceptionalCosts);
    }
}

// --- 4203: grants to civil organisations, in forints ---

void civilGrants(printing::TextRun& run, SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4203"_s, u"1"_s);
    const int a = answer(eredmk, u"civilj"_s);
    if (a == 1) {
        sentence(out, u"Környezetvédelmi, sport, egészségügyi, szociális, kulturális és oktatási "
                      "területen közérdekű célból, közhasznú tevékenységet folytató civil "
                      "szervezeteknek nyújtott ellenérték nélküli pénzbeli vagy természetbeni "
                      "juttatás az üzleti évben nem volt."_s);
        return;
    }
    // Answer 3 on the screen asks for the sentence to be left out, so it ends here, as does an
    // unanswered question.
    if (a != 2)
        return;
    const std::vector<Record> rows = entries(run.table(u"civilsz"_s));
    // Tested before the introduction, which announces a list and would otherwise stand alone.
    if (rows.empty())
        return;
    sentence(out, u"A társaság az üzleti évben környezetvédelmi, sport, egészségügyi, szociális, "
                  "kulturális és oktatási területen közérdekű célból, közhasznú tevékenységet "
                  "folytató civil szervezeteknek az alábbi ellenérték nélküli pénzbeli és "
                  "természetbeni juttatásokat nyújtotta."_s);
    out.vcs1 = blanks(23) + u"Szervezet adatai"_s + blanks(23) + u"Juttatás (Ft)"_s;
    out.vcs2 = blanks(1) + QString(74, u'=');
    std::vector<QStringList> lines;
    Decimal sum;
    for (const Record& r : rows) {
        const Decimal v = number(r, u"osszeg"_s);
        sum += v;
        // An organisation takes up at least three lines: its name, its seat with the amount on the
        // same line, and its tax number. They are kept together as one group for tableBody().
        QStringList org = Row(1).text(text(r, u"nev"_s), 60).lines();
        org << Row(1).text(text(r, u"szekhely"_s), 60).grouped(v, 14).lines();
        org << blanks(1) + u"Adószám: "_s + text(r, u"adoszam"_s).trimmed();
        lines.push_back(org);
    }
    // 39 + 17 + 5 + 14 = 75, the same right edge as 1 + 60 + 14 in the rows and as the rule with
    // its leading blank.
    const QStringList total = Row(39).label(u"Ö s s z e s e n :"_s).gap(5).grouped(sum, 14).lines();
    section(out, tableBody(lines, total, 1, 74, 74) + crlf);
}

// --- 4204: research and development ---

void research(SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4204"_s, u"1"_s);
    const int a = answer(eredmk, u"kutkis"_s);
    if (a == 1) {
        sentence(out, u"Tárgyévben kutatási, kísérleti fejlesztési költség nem volt."_s);
        return;
    }
    const Decimal kut = eredmk.number(u"kut"_s);
    const Decimal kis = eredmk.number(u"kis"_s);
    // With both amounts zero nothing is printed, not even a filled-in explanation. If one of them
    // is not zero, only that one gets its line below.
    if (a != 2 || (kut.isZero() && kis.isZero()))
        return;
    QString body = crlf;
    if (!kut.isZero())
        body += u"Tárgyévben a vállalkozás kutatási költsége : "_s + groupedText(kut) +
                u" e Ft,"_s + crlf;
    if (!kis.isZero())
        body += u"Kísérleti fejlesztés költsége : "_s + groupedText(kis) + u" e Ft volt."_s + crlf;
    // The extra line end in front sets the explanation apart from the amounts.
    const QString explanation = memo(eredmk, u"kutkissz"_s);
    if (!explanation.isEmpty())
        body += crlf + explanation + crlf;
    section(out, body);
}

// --- 4205: cost types of a cost-of-sales income statement ---

void costTypes(printing::TextRun& run, SectionWriter& out)
{
    out.page(u"4205"_s, u"1"_s);
    // Only the first character after trimming counts, and it has to be a capital F: " F1" passes,
    // "f" does not. The sentence below names the case: a company that accounts by the
    // cost-of-sales method.
    if (!run.table(u"ceg"_s).text(u"emod16"_s).trimmed().startsWith(u'F'))
        return;
    sentence(out, u"Mivel a vállalkozás a forgalmi költség szerinti elszámolást választotta, "
                  "ezért az aktivált saját teljesítmények, valamint költségek "
                  "költségnemenkénti bontásban:"_s);
    out.vcs1 = blanks(16) + u"Megnevezés"_s + blanks(28) + u"Tárgyév ( e Ft)"_s;
    out.vcs2 = blanks(4) + QString(64, u'=');
    // Without rows the section holds only its headers and prints nothing.
    QStringList lines;
    for (const Record& r : entries(run.table(u"forg"_s)))
        lines << Row(5).text(text(r, u"nev"_s), 50).grouped(number(r, u"osszeg"_s), 12).lines();
    // The body is set directly because it has to be truly empty when there are no rows;
    // block-style joining would leave a line end, which is text. Assigning it in both cases also
    // replaces whatever `kim` held before.
    out.kim = lines.isEmpty() ? QString() : lines.join(crlf) + crlf;
    out.szakaszir();
}

// --- 4207: corporate-tax base adjustments ---

void taxBase(printing::TextRun& run, SectionWriter& out, const WorkArea& eredmk)
{
    out.page(u"4207"_s, u"1"_s);
    // 2 is the "yes" of page 7. Rows entered earlier stay unprinted once the answer is changed to
    // 1.
    if (answer(eredmk, u"tamodl"_s) != 2)
        return;
    const std::vector<Record> rows = entries(run.table(u"tamod"_s));
    if (rows.empty())
        return;
    sentence(out, u"Társasági adóalapot módosító tételek"_s);
    out.vcs1 = blanks(47) + u"Növelő tétel"_s + blanks(4) + u"Csökkentő"_s + blanks(3);
    out.vcs2 = blanks(13) + u"Megnevezés"_s + blanks(28) + u"(e Ft)"_s + blanks(5) +
               u"tétel (e Ft)"_s + blanks(1);
    out.vcs3 = blanks(1) + QString(74, u'=');
    std::vector<QStringList> lines;
    Decimal increase, decrease;
    for (const Record& r : rows) {
        const Decimal nov = number(r, u"nov"_s);
        const Decimal csokk = number(r, u"csokk"_s);
        increase += nov;
        decrease += csokk;
        // A long name goes on over as many lines as it needs; the amounts stand on its last.
        const QStringList name = wrapped(text(r, u"nev"_s), 40);
        QStringList item;
        // Writes all but the last line of the name, so a name that fits on one line skips the
        // loop. With three lines, two are written here and the third goes into the row with the
        // amounts. last() relies on wrapped() giving at least one line.
        for (qsizetype i = 0; i + 1 < name.size(); ++i)
            item << blanks(2) + name.at(i);
        item << Row(2).label(name.last(), 40).grouped(nov, 16).grouped(csokk, 16).lines();
        lines.push_back(item);
    }
    // The label is set right within the same 40 characters the names have, so both sums fall under
    // their columns: 2 + 40 + 16 + 16 = 74.
    const QStringList total = Row(2)
                                  .label(u"Ö s s z e s e n :"_s.rightJustified(40), 40)
                                  .grouped(increase, 16)
                                  .grouped(decrease, 16)
                                  .lines();
    section(out, tableBody(lines, total, 1, 74, 74) + crlf);
}

} // namespace

void nyeredm2(printing::TextRun& run)
{
    // Has to precede the parts, which take their answers from the `eredmk` record it returns.
    WorkArea& eredmk = incometext::startChapter(run);
    SectionWriter& out = run.out();

    incometext::amountList(run, kOtherExpenses);
    exceptionalCosts(run, out, eredmk);
    civilGrants(run, out, eredmk);
    research(out, eredmk);
    costTypes(run, out);
    incometext::amountList(run, kFinancialExpenses);
    taxBase(run, out, eredmk);

    // The text typed on page 8 of the screen. An empty memo leaves page 4208 without text.
    out.page(u"4208"_s, u"1"_s);
    const QString additions = memo(eredmk, u"valt"_s);
    if (!additions.isEmpty())
        sentence(out, additions);
}

// The list names the tables the parts above read, `ceg` included, which only costTypes() uses; a
// part that reads a further table needs it added here.
printing::ChapterProgram nyeredm2Program()
{
    return {u"42"_s,
            u"nyeredm2"_s,
            nyeredm2,
            {},
            {u"eredmk"_s, u"egyebk"_s, u"rendki"_s, u"forg"_s, u"puraf"_s, u"civilsz"_s, u"tamod"_s,
             u"ceg"_s}};
}

} // namespace chapters
