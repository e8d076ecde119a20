/*
 * Builds the printed notes on off-balance-sheet deals and on fair valuation from the answers in
 * `merlk` and `bemutat` and from the rows of the deal tables. A table block first checks its
 * switch, where 2 means print, and counts the rows with a non-zero amount, so no title stands over
 * an empty table. The tables share one engine: a TableLayout gives headings, row text, summed
 * fields and total line, and writeTable walks the work area with it. Text gathers in `kim` and
 * headings in the `vcs` fields of the run's SectionWriter until szakaszir writes them, so the
 * order of calls is the order of print.
 */
#include "chapters/balance/nymerl5.h"

#include "chapters/balance/textcols34.h"
#include "platform/table/workarea.h"
#include "printing/sections.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace chapters::cols;

namespace chapters {

namespace {

// Eight letters and seven blanks, 15 characters in all, so a label that starts at column 6 ends at
// column 20.
const QString osszesen = u"Ö s s z e s e n"_s;

// A row counts as soon as one field differs from zero, negative amounts included. The fields are
// tested one by one and not added up, since 500 and -500 would cancel out and hide the row.
bool nonZero(const WorkArea& a, std::initializer_list<const char16_t*> fields)
{
    for (const char16_t* f : fields)
        if (a.number(QString::fromUtf16(f)) != Decimal())
            return true;
    return false;
}

// Walks the whole work area and leaves it at the end, so a caller that needs the rows afterwards
// has to start again with goTop, as writeTable does. The predicate reads the current row.
int countListed(WorkArea& a, const std::function<bool(const WorkArea&)>& listed)
{
    int n = 0;
    for (a.goTop(); !a.eof(); a.skip())
        if (listed(a))
            ++n;
    return n;
}

/// The row's name in a column of `width` after `indent` blanks, broken as the tables break
/// it, and the rest of the row as `cells` adds it.
QString namedRow(const QString& name, int width, const std::function<void(Row&)>& cells,
                 int indent = 0)
{
    // The qualified name picks the shared overload, which takes the name already split by
    // nameLines to the same width.
    return cols::namedRow(nameLines(name, width), width, cells, indent);
}

/// A total line: the label at column `labelColumn` (1-based), padded to `width`, then the
/// sums as `cells` adds them.
QString totalLine(int labelColumn, int width, const std::function<void(Row&)>& cells)
{
    Row row;
    // With labelColumn 6 and width 32 this gives 5 blanks, the 15 characters of the label and 12
    // blanks of padding, so the first sum starts at column 33. The width has to equal what stands
    // before the first summed amount in a row of the same table, or the sums move out of their
    // columns.
    row.label((QString(labelColumn - 1, u' ') + osszesen).leftJustified(width));
    cells(row);
    return row.joined();
}

// Describes one table to writeTable. The layouts are filled by position, so the order of the
// members can't change without changing the initializers. The functions are stored and called
// later, so they have to own what they use.
struct TableLayout
{
    // Up to four heading lines; a missing one is written as an empty string.
    QStringList headers;
    // Gives the text of the current row without its closing line break, which writeTable adds.
    std::function<QString(const WorkArea&)> row;
    QStringList sumFields; ///< a row is listed when one of these is not zero
    // Receives the sums in the order of sumFields, so s[0] belongs to the first field named there.
    std::function<QString(const std::vector<Decimal>&)> total;
    int indent = 0;      ///< blanks before the separator and the rule
    int ruleLength = 75; ///< length of the separator and the rule
};

// Tests the same fields that are summed. A skipped row therefore holds zero in all of them, and
// leaving it out can't change the total.
bool listed(const WorkArea& a, const TableLayout& t)
{
    for (const QString& f : t.sumFields)
        if (a.number(f) != Decimal())
            return true;
    return false;
}

/// One table section: the listed rows with separators between them, the rule and the total.
void writeTable(SectionWriter& out, WorkArea& a, const TableLayout& t)
{
    // value() gives an empty string past the end of the list, so a layout with two or three
    // headings also replaces whatever stood in the remaining fields.
    out.vcs1 = t.headers.value(0);
    out.vcs2 = t.headers.value(1);
    out.vcs3 = t.headers.value(2);
    out.vcs4 = t.headers.value(3);
    std::vector<Decimal> sums(t.sumFields.size());
    const QString in(t.indent, u' ');
    bool first = true;
    for (a.goTop(); !a.eof(); a.skip()) {
        if (!listed(a, t))
            continue;
        // The separator goes before each listed row except the first. Whether another listed row
        // follows isn't known while walking, and a separator after the last row would stand
        // directly on the closing rule.
        if (!first)
            out.kim += in + repeat(emDash, t.ruleLength) + crlf;
        first = false;
        out.kim += t.row(a) + crlf;
        for (qsizetype k = 0; k < t.sumFields.size(); ++k)
            sums[k] += a.number(t.sumFields.at(k));
    }
    // With no listed row this would print a rule and a total of zeros, which is why the callers
    // count the listed rows before they call.
    out.kim += in + repeat(u'=', t.ruleLength) + crlf + t.total(sums);
    out.szakaszir();
}

/// Amounts in columns of 10, one blank before each.
void p10s(Row& r, std::initializer_list<Decimal> values)
{
    // Each amount takes 11 characters with its blank, so the same list of values has the same
    // width in a row and in a total line.
    for (const Decimal& v : values)
        r.gap(1).plain(v, 10);
}

/// A table under `headers` of the rows' names in a column of 31 and the amounts of `fields`
/// in columns of 10, with their sums in the total line.
TableLayout amountsLayout(QStringList headers, const QStringList& fields)
{
    // The row function outlives this call, so it keeps its own copy of `fields`, while the inner
    // function runs at once and can use references. With four fields a row is 31 for the name and
    // 4 times 11 for the amounts, the 75 columns of the rule.
    return {std::move(headers),
            [fields](const WorkArea& r) {
                return namedRow(r.text(u"nev"_s), 31, [&](Row& row) {
                    for (const QString& f : fields)
                        row.gap(1).plain(r.number(f), 10);
                });
            },
            fields,
            [](const std::vector<Decimal>& s) {
                return totalLine(6, 32, [&](Row& row) {
                    // The label's padding stands for the first amount's blank.
                    for (std::size_t k = 0; k < s.size(); ++k) {
                        if (k > 0)
                            row.gap(1);
                        row.plain(s[k], 10);
                    }
                });
            }};
}

// --- off-balance-sheet deals ---

bool valueRow(const WorkArea& a)
{
    // Names the same fields as the sums in valueTable. The two lists have to agree: if this one
    // accepted more, a family could be announced by a table without rows.
    return nonZero(a, {u"szertek", u"vertek"});
}

// The same test for effectTable, so its fields have to match the four of that layout.
bool effectRow(const WorkArea& a)
{
    return nonZero(a, {u"ehat", u"cfhat", u"eehat", u"ecfhat"});
}

// The flag changes the heading only; both sides have the same fields and columns. A row is 42 for
// the name, 11 for the blank and the date, and two amounts of 11 each, 75 in all.
void valueTable(SectionWriter& out, WorkArea& a, bool contingent)
{
    writeTable(
        out, a,
        {{contingent
              ? u"           Függő                             Lejárat    Szerződés    Valós "_s
              : u"      Biztos (jövőbeni)                      Lejárat    Szerződés    Valós "_s,
          u"       kötelezettség                                    sz. érték    érték "_s,
          repeat(u'=', 75)},
         [](const WorkArea& r) {
             return namedRow(r.text(u"nev"_s), 42, [&](Row& row) {
                 row.gap(1).label(dotDate10(r.date(u"lejar"_s)));
                 p10s(row, {r.number(u"szertek"_s), r.number(u"vertek"_s)});
             });
         },
         {u"szertek"_s, u"vertek"_s},
         [](const std::vector<Decimal>& s) {
             // 54 is 42 for the name, 11 for the blank and the date, and the blank before the
             // first amount. The date column has no sum.
             return totalLine(6, 54, [&](Row& row) { row.plain(s[0], 10).gap(1).plain(s[1], 10); });
         }});
}

// Uses the common amounts layout with four fields; only the second and third heading lines depend
// on the side.
void effectTable(SectionWriter& out, WorkArea& a, bool contingent)
{
    writeTable(
        out, a,
        amountsLayout(
            {u"                                         Várható    Ü.évben figyelembe vett"_s,
             contingent
                 ? u"           Függő                   eredmény cash-flow   eredmény  cash-flow"_s
                 : u"      Biztos (jövőbeni)            eredmény cash-flow   eredmény  cash-flow"_s,
             contingent
                 ? u"      kötelezettség                 hatás     hatás       hatás     hatás  "_s
                 : u"       kötelezettség                hatás     hatás       hatás     hatás  "_s,
             repeat(u'=', 75)},
            {u"ehat"_s, u"cfhat"_s, u"eehat"_s, u"ecfhat"_s}));
}

// One kind of deal: its switch in `merlk`, the names of its contingent and certain tables, and the
// title printed above both.
struct Family
{
    const char16_t* sw;
    const char16_t* contingent;
    const char16_t* certain;
    const char16_t* title;
    // Puts two line breaks before the title instead of one.
    bool twoEmptyLines;
};

// Prints nothing unless the switch is 2 and one of the two tables has a row accepted by valueRow,
// so a family whose rows hold effects alone gets neither title nor tables. The contingent side
// comes before the certain one, and on each side the values come before the effects.
void family(printing::TextRun& run, WorkArea& merlk, const Family& f)
{
    if (answer(merlk, QString::fromUtf16(f.sw)) != 2)
        return;
    SectionWriter& out = run.out();
    WorkArea& fa = run.table(QString::fromUtf16(f.contingent));
    WorkArea& ba = run.table(QString::fromUtf16(f.certain));
    const int fValues = countListed(fa, valueRow);
    const int bValues = countListed(ba, valueRow);
    if (fValues == 0 && bValues == 0)
        return;
    out.kim = (f.twoEmptyLines ? crlf + crlf : crlf) + QString::fromUtf16(f.title) + crlf;
    out.szakaszir();
    // The empty line belongs to the values table and is written even when no effects table
    // follows. The effects are counted separately, because a row can have values without having
    // effects.
    const auto side = [&](WorkArea& a, int values, bool contingent) {
        if (values > 0) {
            valueTable(out, a, contingent);
            out.uressor();
        }
        if (countListed(a, effectRow) > 0)
            effectTable(out, a, contingent);
    };
    side(fa, fValues, true);
    side(ba, bValues, false);
}

// Writes the title section and the table for one kind of closed deal. Both depend on the same
// count, so the title is not printed alone.
void closedDeals(printing::TextRun& run, WorkArea& merlk, const char16_t* sw, const char16_t* table,
                 const QString& title, bool emptyLineAfterTitle)
{
    if (answer(merlk, QString::fromUtf16(sw)) != 2)
        return;
    SectionWriter& out = run.out();
    WorkArea& a = run.table(QString::fromUtf16(table));
    // Has to name the same fields as the sums of the layout below. The local name hides the
    // function `listed` in this body only; writeTable keeps using the function.
    const auto listed = [](const WorkArea& r) { return nonZero(r, {u"ehat", u"cfhat"}); };
    if (countListed(a, listed) == 0)
        return;
    out.kim = crlf + title + crlf;
    out.szakaszir();
    if (emptyLineAfterTitle)
        out.uressor();
    const QString in(7, u' ');
    writeTable(out, a,
               {{in + u"                                      Ügylet    Cash-flowra "_s,
                 in + u"     Megnevezés                      eredménye   gyak.hatás "_s,
                 in + repeat(u'=', 60)},
                [](const WorkArea& r) {
                    // The name column holds the whole field, so it is never broken.
                    return Row(8)
                        .label(r.text(u"nev"_s), 30)
                        .gap(1)
                        .grouped(r.number(u"ehat"_s), 13)
                        .gap(1)
                        .grouped(r.number(u"cfhat"_s), 13)
                        .joined();
                },
                {u"ehat"_s, u"cfhat"_s},
                [](const std::vector<Decimal>& s) {
                    // A row has 8 blanks, 30 for the name and 1 blank before the first amount, 39
                    // together, so the sums start at column 40 under the amounts.
                    return totalLine(
                        10, 39, [&](Row& row) { row.grouped(s[0], 13).gap(1).grouped(s[1], 13); });
                },
                7,
                60});
}

// Each block here checks its own switch, so one of them can be absent without any effect on the
// others.
void offBalanceSheet(printing::TextRun& run, WorkArea& merlk)
{
    // The order of the array is the print order. A table named here also has to appear in the list
    // of nymerl5Program.
    const Family families[] = {
        {u"elszv", u"elszf", u"elszb", u"ELSZÁMOLÁSI ÜGYLETEK", false},
        {u"leszallv", u"leszallf", u"leszallb", u"LESZÁLLÍTÁSI ÜGYLETEK", true},
        {u"fedezetv", u"fedezetf", u"fedezetb", u"FEDEZETI CÉLÚ ÜGYLETEK", true},
        {u"nfedezv", u"nfedezf", u"nfedezb", u"NEM FEDEZETI CÉLÚ ÜGYLETEK", true},
        {u"tozsdev", u"tozsdef", u"tozsdeb", u"TŐZSDEI ÜGYLETEK", true},
        {u"ktozsdev", u"ktozsdef", u"ktozsdeb", u"TŐZSDÉN KÍVÜLI ÜGYLETEK", true},
    };
    for (const Family& f : families)
        family(run, merlk, f);
    SectionWriter& out = run.out();
    // This sentence depends on its switch alone and on no table; the memo in `nkulsz` adds a line
    // when it isn't empty.
    if (answer(merlk, u"nkul"_s) == 2) {
        out.kim = crlf +
                  u"Befektetett pénzügyi eszközök könyv szerinti értéke jelentősen meghaladja a "
                  "valós értéket."_s +
                  crlf;
        const QString note = memo(merlk, u"nkulsz"_s);
        if (!note.isEmpty())
            out.kim += note + crlf;
        out.szakaszir();
    }
    closedDeals(run, merlk, u"hugyv", u"hugy", u"Tárgyévben lezárt határidős ügyletek"_s, true);
    closedDeals(run, merlk, u"opcugyv", u"opcugy", u"Tárgyévben lezárt opciós ügyletek"_s, true);
    closedDeals(run, merlk, u"swapv", u"swap", u"Tárgyévben lezárt swap ügyletek"_s, false);
}

// --- fair valuation ---

/// Does a table of the fair valuation print: its switch is 2 and it has a listed row?
bool tableListed(printing::TextRun& run, const WorkArea& merlk, const QString& sw,
                 const QString& table, const TableLayout& layout)
{
    // The switch is tested first, so with another answer the table isn't even requested from the
    // run.
    return answer(merlk, sw) == 2 &&
           countListed(run.table(table), [&](const WorkArea& r) { return listed(r, layout); }) > 0;
}

/// A table of the fair valuation with its title section, when it prints.
void titledTable(printing::TextRun& run, const WorkArea& merlk, const QString& sw,
                 const QString& table, const QString& title, const TableLayout& layout)
{
    // The same layout serves the test and the printing, so both judge the rows by the same fields.
    if (!tableListed(run, merlk, sw, table, layout))
        return;
    WorkArea& a = run.table(table);
    SectionWriter& out = run.out();
    out.kim = crlf + title + crlf;
    out.szakaszir();
    writeTable(out, a, layout);
}

// An empty memo gives an empty string and not two line breaks, so paragraphs can be joined without
// leaving gaps.
QString memoParagraph(const WorkArea& merlk, const QString& field)
{
    const QString note = memo(merlk, field);
    return note.isEmpty() ? QString() : crlf + note + crlf;
}

// The whole part depends on `valos`, and each table inside has a further switch. The layouts are
// built first, because the tests for printing need their summed fields.
void fairValuation(printing::TextRun& run, WorkArea& merlk)
{
    if (answer(merlk, u"valos"_s) != 2)
        return;
    SectionWriter& out = run.out();
    WorkArea& ertkul = run.table(u"ertkul"_s);
    const TableLayout differencesLayout = amountsLayout(
        {u"                                              Tárgyévi    Eredmény-   Saját"_s,
         u"   Értékelési különbözet            Összeg    változás       ben    tőkében"_s,
         u"                                                        elszámolásra került"_s,
         repeat(u'=', 75)},
        {u"ossz"_s, u"valt"_s, u"ered"_s, u"stoke"_s});
    // Worked out before any text is written, because the title of this table stands in the same
    // section as the opening paragraphs. For that reason the table doesn't go through titledTable,
    // which writes a title section of its own.
    const bool differences =
        answer(merlk, u"ertkulv"_s) == 2 &&
        countListed(ertkul, [&](const WorkArea& r) { return listed(r, differencesLayout); }) > 0;
    const QString in(5, u' ');
    const TableLayout instrumentsLayout{
        {in + u"   Pénzügyi instrumentumok csoportjai               Valós érték "_s,
         in + repeat(u'=', 64)},
        [](const WorkArea& r) {
            // The name column holds the whole field: never broken.
            return Row(6)
                .label(r.text(u"nev"_s), 50)
                .gap(2)
                .plain(r.number(u"veertek"_s), 10)
                .joined();
        },
        {u"veertek"_s},
        [](const std::vector<Decimal>& s) {
            // 58 is the 6 blanks, the 50 of the name and the gap of 2 in a row.
            return totalLine(10, 58, [&](Row& row) { row.plain(s[0], 10); });
        },
        5,
        64};
    const TableLayout derivativesLayout{
        {u"                                 Szerződés           Cash-flowra Eredményre"_s,
         u"   Származékos ügyletek           szerinti  Lejárat     gyakorolt várható  "_s,
         u"      csoportjai                   érték                       hatás       "_s,
         repeat(u'=', 75)},
        [](const WorkArea& r) {
            Row row;
            row.label(r.text(u"nev"_s), 30);
            p10s(row, {r.number(u"szertek"_s)});
            row.gap(2).label(dotDate10(r.date(u"lejar"_s)));
            p10s(row, {r.number(u"erhat"_s), r.number(u"cfhat"_s)});
            return row.joined();
        },
        {u"szertek"_s, u"erhat"_s, u"cfhat"_s},
        [](const std::vector<Decimal>& s) {
            return totalLine(4, 31, [&](Row& row) {
                // The gap of 13 steps over the date column: 2 blanks, 10 for the date and the
                // blank before the next amount.
                row.plain(s[0], 10).gap(13).plain(s[1], 10);
                p10s(row, {s[2]});
            });
        }};
    const TableLayout hedgesLayout{
        {u"                                                         Hatása     Hatása "_s,
         u"   Fedezeti ügyletek                          Ügylet   a tárgyévi  a saját "_s,
         u"                                            eredménye  eredményre   tőkére "_s,
         repeat(u'=', 75)},
        [](const WorkArea& r) {
            return namedRow(
                r.text(u"nev"_s), 40,
                [&](Row& row) {
                    p10s(row, {r.number(u"eredm"_s), r.number(u"erhat"_s), r.number(u"sthat"_s)});
                },
                1);
        },
        {u"eredm"_s, u"erhat"_s, u"sthat"_s},
        [](const std::vector<Decimal>& s) {
            // 42 is the indent of 1, the name column of 40 and the blank before the first amount.
            return totalLine(4, 42, [&](Row& row) {
                row.plain(s[0], 10);
                p10s(row, {s[1], s[2]});
            });
        }};
    const QString opening =
        memoParagraph(merlk, u"feltetsz"_s) + memoParagraph(merlk, u"tenyezosz"_s);
    const QString closing =
        memoParagraph(merlk, u"erttartsz"_s) + memoParagraph(merlk, u"attersz"_s);
    out.kim = crlf + u"Valós értéken történő értékelés"_s + crlf + opening;
    if (differences)
        out.kim += crlf + u"Valós értékelés értékelési különbözetének bemutatása"_s + crlf;
    out.szakaszir();
    if (differences)
        writeTable(out, ertkul, differencesLayout);
    titledTable(run, merlk, u"instv"_s, u"instrum"_s,
                u"Pénzügyi instrumentumok csoportjainak bemutatása"_s, instrumentsLayout);
    titledTable(run, merlk, u"szarmv"_s, u"szarm"_s,
                u"Származékos ügyletek csoportjainak bemutatása"_s, derivativesLayout);
    titledTable(run, merlk, u"fedhat"_s, u"fedezet"_s,
                u"Fedezeti ügyletek hatékonyságának bemutatása"_s, hedgesLayout);
    // This last section is written even when both closing memos are empty.
    out.kim = closing;
    out.szakaszir();
}

} // namespace

// The section is cleared and the page key set before a block writes, because all blocks continue
// the same sequence of sections. The off-balance-sheet part depends on an answer in `bemutat`, the
// fair valuation on one in `merlk`.
void nymerl5(printing::TextRun& run)
{
    SectionWriter& out = run.out();
    WorkArea& merlk = record(run, u"merlk"_s);
    WorkArea& bemutat = record(run, u"bemutat"_s);
    clearSection(out);
    out.page(u"3501"_s, u"1"_s);
    if (answer(bemutat, u"merlegki"_s) == 2)
        offBalanceSheet(run, merlk);
    fairValuation(run, merlk);
}

printing::ChapterProgram nymerl5Program()
{
    // The loop adds an f and a b table for each of the six families, so elsz gives elszf and
    // elszb. The names have to follow those used in offBalanceSheet and fairValuation when a table
    // is added or renamed.
    QStringList tables{u"merlk"_s,  u"bemutat"_s, u"hugy"_s,  u"opcugy"_s, u"swap"_s,
                       u"ertkul"_s, u"instrum"_s, u"szarm"_s, u"fedezet"_s};
    for (const char* family : {"elsz", "leszall", "fedezet", "nfedez", "tozsde", "ktozsde"})
        tables << QString::fromLatin1(family) + u'f' << QString::fromLatin1(family) + u'b';
    return {u"35"_s, u"nymerl5"_s, nymerl5, {}, tables};
}

} // namespace chapters
