/*
 * Builds the chapter page by page through one shared SectionWriter: a page function picks its page
 * and part, looks at an answer in `merlk` where the page depends on one, collects the rows and
 * writes them as a fixed-width table. The writer carries state between these steps: the header
 * lines `vcs1` to `vcs4` have to be filled before the table they head is written. An answer of 2
 * is what leads to a table; other answers give a sentence or nothing. `nymerl1` calls the
 * functions in ascending page order, and `nymerl1Program` lists the tables they read.
 */
#include "chapters/balance/nymerl1.h"

#include "chapters/balance/balancetext.h"
#include "chapters/balance/movements.h"
#include "printing/sections.h"

using namespace Qt::StringLiterals;
using namespace chapters::balancetext;

namespace chapters {

namespace {

// The 75 signs match the movement table, whose columns take 31 + 10 + 8 + 8 + 8 + 10 = 75
// characters.
const QString kRule = QString(75, u'=') + u' ';
// The column titles are placed by spaces alone, so changing a width in `movementTable` means
// moving the words here and in the other headings used with it.
const QString kIntangibleGroup =
    u"        Immateriális javak         Nyitó     Növ.   Csök.  Átsorol    Záró "_s;
const QString kTangibleGroup =
    u"          Tárgyi eszközök          Nyitó     Növ.   Csök.  Átsorol    Záró "_s;
const QString kUnitLine =
    u"                                    e Ft     e Ft    e Ft    e Ft     e Ft "_s;
// Padded to 31 characters, the width of the name column, so that the totals stand under their
// amounts.
const QString kTotalLabel = u"   Ö  s  s  z  e  s  e  n      "_s;

/// The rows of one movement letter (every letter when empty), in the schedule's order.
std::vector<Record> movementRows(WorkArea& table, const QString& letter, bool skipIdle)
{
    // With an empty `letter` the first test is bypassed and the rows are ordered by `mod` before
    // `tkod`; with a letter given, `mod` is the same in the kept rows and `tkod` alone decides.
    return rowsOf(table,
                  [&](const Record& r) {
                      // Trimming lets a letter stored with padding match; the comparison still
                      // distinguishes upper and lower case.
                      if (!letter.isEmpty() && text(r, u"mod"_s).trimmed() != letter)
                          return false;
                      // The closing amount plays no part in this test: a row with 0 in `bnyit`,
                      // `bnov`, `bcsok` and `bat` is dropped even if `bzar` holds a figure, while
                      // one with 50 in `bat` alone is kept.
                      return !skipIdle || moves([&](const QString& f) { return number(r, f); });
                  },
                  {u"mod"_s, u"tkod"_s});
}

/// The movement table: name in 31 columns, then opening, increase, decrease, the fourth
/// column and closing; the total of the printed rows under the closing rule.
void movementTable(SectionWriter& out, const std::vector<Record>& rows, const QString& label)
{
    // The text goes into `kim` first and `szakaszir` then writes the section, so the caller must
    // have set the header lines by now. The rows are printed as they come: any filtering belongs
    // in `movementRows`, or the total would cover other rows than intended.
    out.kim = amountTable(
        rows, u"eszkoz"_s, 31,
        {{u"bnyit"_s, 10}, {u"bnov"_s, 8}, {u"bcsok"_s, 8}, {u"bat"_s, 8}, {u"bzar"_s, 10}}, label);
    out.szakaszir();
}

// --- 3101, 3102: gross movements ---

void grossPages(printing::TextRun& run, SectionWriter& out)
{
    // Both gross pages read this one table and are told apart by the letter in `mod`.
    WorkArea& befmozg = run.table(u"befmozg"_s);
    struct Gross
    {
        const char16_t* page;
        const char16_t* letter;
        // `label` is the caption of the total row, with the asset class spelled out; the other
        // movement pages use `kTotalLabel`.
        QString title, group, label;
    };
    const Gross pages[] = {
        {u"3101", u"I", u"I m m a t e r i á l i s   j a v a k  "_s, kIntangibleGroup,
         u"Immateriális javak bruttó össz."_s},
        {u"3102", u"T", u"T á r g y i   e s z k ö z ö k"_s, kTangibleGroup,
         u"Tárgyi eszközök bruttó összesen"_s},
    };
    for (const Gross& g : pages) {
        const std::vector<Record> rows = movementRows(befmozg, QString::fromUtf16(g.letter), true);
        // The test stands before `out.page`, so a class without moving rows does not even select
        // its page.
        if (rows.empty())
            continue;
        out.page(QString::fromUtf16(g.page), u"1"_s);
        section(out, crlf + g.title + crlf + crlf);
        out.uressor();
        // The headings start at `vcs2` here; `vcs1` is left as it is. The second line says that
        // these are gross values, which is why it replaces `kUnitLine`.
        out.vcs2 = g.group;
        out.vcs3 = u"         ( bruttó érték )           e Ft     e Ft    e Ft    e Ft     e Ft "_s;
        out.vcs4 = kRule;
        movementTable(out, rows, g.label);
    }
}

// --- 3103-3107: the year's depreciation by method ---

void depreciationPages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk)
{
    // One entry is one table: a method has part 1 for intangible and part 2 for tangible assets,
    // and both parts depend on the same answer.
    struct Method
    {
        const char16_t* page;
        const char16_t* part;
        const char16_t* answer;
        const char16_t* table;
        QString title, group;
    };
    const QString linear = u"Terv szerinti leírás lineárisan"_s;
    const QString degressive = u"Terv szerinti leírás degresszíven"_s;
    const QString output = u"Terv szerinti leírás teljesítményarányosan"_s;
    const QString extra = u"Terven felüli értékcsökkenési leírás"_s;
    const QString other = u"Egyéb értékcsökkenési leírás"_s;
    // The entries are in print order, as the loop writes them one after the other. The 3106
    // headings differ in one word: the column filled from `bcsok` is titled "Visz." there instead
    // of "Csök.".
    const Method methods[] = {
        {u"3103", u"1", u"lin", u"befmozgl", linear, kIntangibleGroup},
        {u"3103", u"2", u"lin", u"befmozlt", linear, kTangibleGroup},
        {u"3104", u"1", u"deg", u"degi", degressive, kIntangibleGroup},
        {u"3104", u"2", u"deg", u"degt", degressive, kTangibleGroup},
        {u"3105", u"1", u"telj", u"telji", output, kIntangibleGroup},
        {u"3105", u"2", u"telj", u"teljt", output, kTangibleGroup},
        {u"3106", u"1", u"tervfel", u"tervfi", extra,
         u"        Immateriális javak         Nyitó     Növ.   Visz.  Átsorol    Záró "_s},
        {u"3106", u"2", u"tervfel", u"tervft", extra,
         u"          Tárgyi eszközök          Nyitó     Növ.   Visz.  Átsorol    Záró "_s},
        {u"3107", u"1", u"egyeb", u"egyi", other, kIntangibleGroup},
        {u"3107", u"2", u"egyeb", u"egyt", other, kTangibleGroup},
    };
    // Becomes true when at least one of the five methods is answered with 2, so the common title
    // is not written above nothing but unused methods.
    bool any = false;
    for (const char* f : {"lin", "deg", "telj", "tervfel", "egyeb"})
        any = any || answer(merlk, QString::fromLatin1(f)) == 2;
    const QString tervfok = memo(merlk, u"tervfok"_s);
    for (const Method& m : methods) {
        const QString page = QString::fromUtf16(m.page);
        out.page(page, QString::fromUtf16(m.part));
        // The common title hangs on page 3103 but not on the `lin` answer, so it has to come
        // before the answer test: with `lin` at 1 and `deg` at 2 it is still written, ahead of the
        // degressive tables.
        if (page == u"3103"_s && any) {
            section(out, crlf + u"T á r g y é v i   é r t é k c s ö k k e n é s   l e í r á s a"_s +
                             crlf);
            out.uressor();
        }
        if (answer(merlk, QString::fromUtf16(m.answer)) != 2)
            continue;
        // Each method has its own tables, so no letter is needed, and idle rows are kept: a row of
        // zeros is printed here although the gross pages would drop it.
        const std::vector<Record> rows =
            movementRows(run.table(QString::fromUtf16(m.table)), QString(), false);
        if (rows.empty())
            continue;
        section(out, m.title + crlf);
        out.vcs1 = m.group;
        out.vcs2 = kUnitLine;
        out.vcs3 = kRule;
        movementTable(out, rows, kTotalLabel);
        // The explanation belongs to a table: the `continue` statements above skip it along with a
        // 3106 part that is not answered with 2 or has no rows.
        if (page == u"3106"_s && !tervfok.isEmpty())
            section(out, crlf + tervfok + crlf);
        out.uressor();
    }
}

// --- 3108: financial assets and securities sold ---

void financialPage(printing::TextRun& run, SectionWriter& out)
{
    // The table has no reclassification column, but a row moved only by one is listed: its
    // closing belongs in the total.
    const std::vector<Record> rows = movementRows(run.table(u"befmozg"_s), u"B"_s, true);
    // Both parts of this page are selected whether or not they have rows; the empty case leaves
    // out the text alone.
    out.page(u"3108"_s, u"1"_s);
    if (!rows.empty()) {
        section(out, crlf + u"Befektetett pénzügyi eszközök mozgása"_s + crlf);
        out.vcs2 =
            u"         Befektetett pénzügyi          Nyitó      Növ.     Csök.      Záró  "_s;
        out.vcs3 =
            u"                eszközök                e Ft      e Ft     e Ft       e Ft  "_s;
        out.vcs4 = kRule;
        // Without the reclassification column the widths are 35 + 4 × 10 = 75, so the table still
        // fills the rule.
        out.kim =
            amountTable(rows, u"eszkoz"_s, 35,
                        {{u"bnyit"_s, 10}, {u"bnov"_s, 10}, {u"bcsok"_s, 10}, {u"bzar"_s, 10}},
                        u"Befektetett pénzügyi eszk. össz."_s);
        out.szakaszir();
        out.uressor();
    }

    // A row needs a name and at least one non-zero amount. A named row with 0 in both is dropped,
    // and so is a nameless row with 5 in `raf`, whose 5 then stays out of the total as well.
    const std::vector<Record> sold = rowsOf(run.table(u"ertekp"_s), [](const Record& r) {
        return !text(r, u"nev"_s).trimmed().isEmpty() &&
               (!number(r, u"raf"_s).isZero() || !number(r, u"bev"_s).isZero());
    });
    out.page(u"3108"_s, u"2"_s);
    if (sold.empty())
        return;
    section(out, crlf +
                     u"Értékpapírok értékesítése, beváltása, törlesztése kapcsán elszámolt "
                     "ráfordítások, bevételek"_s +
                     crlf);
    out.vcs2 = u"                     Megnevezés                   Ráfordítás     Bevétel    "_s;
    out.vcs3 = u"                                                   (ezer Ft)    (ezer Ft)   "_s;
    out.vcs4 = kRule;
    // The widths 49 + 13 + 13 again come to 75.
    out.kim = amountTable(sold, u"nev"_s, 49, {{u"raf"_s, 13, 0, true}, {u"bev"_s, 13, 0, true}},
                          u"                     Ö  s  s  z  e  s  e  n      "_s);
    out.szakaszir();
    out.uressor();
}

// --- 3109, 3110: the summary schedules ---

void summaryPages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk)
{
    struct Summary
    {
        const char16_t* page;
        const char16_t* answer;
        const char16_t* table;
        QString title, group;
    };
    const Summary summaries[] = {
        {u"3109", u"imosz", u"imo",
         u"Immateriális javak mozgásának leírása, összefoglaló táblázat"_s,
         u"        Immateriális javak        Nyitó     Növ.   Csök.  Átsorol    Záró "_s},
        {u"3110", u"teosz", u"teo", u"Tárgyi eszközök mozgásának leírása, összefoglaló táblázat"_s,
         u"          Tárgyi eszközök         Nyitó     Növ.   Csök.  Átsorol    Záró "_s},
    };
    // Both tests precede `out.page`, so an unanswered or empty summary leaves no trace in the
    // output.
    for (const Summary& s : summaries) {
        if (answer(merlk, QString::fromUtf16(s.answer)) != 2)
            continue;
        // These tables are taken whole, with neither a filter nor order keys. Their rows must have
        // the same field names as the movement schedules, since `movementTable` prints them.
        const std::vector<Record> rows = rowsOf(run.table(QString::fromUtf16(s.table)));
        if (rows.empty())
            continue;
        out.page(QString::fromUtf16(s.page), u"1"_s);
        section(out, crlf + s.title + crlf);
        out.vcs1 = s.group;
        out.vcs2 = u"                                   e Ft     e Ft    e Ft    e Ft     e Ft "_s;
        out.vcs3 = kRule;
        movementTable(out, rows, kTotalLabel);
        out.uressor();
    }
}

// --- 3111: environmental assets ---

void environmentPage(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk)
{
    out.page(u"3111"_s, u"1"_s);
    // Any answer other than 1 and 2 writes no text, though the page has been selected already.
    switch (answer(merlk, u"kornyv"_s)) {
    case 1:
        section(out, crlf + crlf +
                         u"A környezet védelmét közvetlenül szolgáló tárgyi eszközei a "
                         "társaságnak nincsenek."_s +
                         crlf);
        out.uressor();
        break;
    case 2: {
        // The environmental assets are the rows with letter V in the table that also feeds the
        // gross pages. Idle rows are kept, so an asset appears here even in a year without
        // movement.
        const std::vector<Record> rows = movementRows(run.table(u"befmozg"_s), u"V"_s, false);
        // The title comes after this test, so with no rows the page says nothing rather than
        // announcing an empty list.
        if (rows.empty())
            break;
        section(out, crlf + crlf +
                         u"A  környezet védelmét közvetlenül szolgáló tárgyi eszközök "_s + crlf);
        out.vcs1 = kTangibleGroup;
        out.vcs2 = kUnitLine;
        out.vcs3 = kRule;
        movementTable(out, rows, kTotalLabel);
        out.uressor();
        break;
    }
    default:
        break;
    }
}

// --- 3112, 3113: impairments ---

void impairmentPages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk)
{
    // `title` serves twice, as the heading above the table and as the start of the "nincs."
    // sentence, so its wording has to fit both.
    struct Impairment
    {
        const char16_t* page;
        const char16_t* part;
        const char16_t* answer;
        const char16_t* table;
        const char16_t* letter;
        QString title, group, unit;
    };
    const QString unit =
        u"           értékvesztése            e Ft     e Ft    e Ft    e Ft     e Ft "_s;
    // The entries follow page and part, not the number in the answer's name: `vesz4` comes before
    // `vesz3`. The fourth amount column, filled from `bat`, is headed "Visszaírás" here, where the
    // asset tables have "Átsorol".
    const Impairment impairments[] = {
        {u"3112", u"1", u"vesz1", u"befmozg", u"O",
         u"Befektetett pénzügyi eszközök értékelése kapcsán elszámolt értékvesztés"_s,
         u"  Befektetett pénzügyi eszközök    Nyitó     Növ.   Csök. Visszaírás  Záró "_s, unit},
        {u"3112", u"2", u"vesz2", u"befmozgk", u"P",
         u"Készletek értékelése kapcsán elszámolt értékvesztés"_s,
         u"             Készletek             Nyitó     Növ.   Csök. Visszaírás  Záró "_s, unit},
        {u"3113", u"1", u"vesz4", u"befmozgk", u"R",
         u"Követelések értékelése kapcsán elszámolt értékvesztés"_s,
         u"            Követelések            Nyitó     Növ.   Csök. Visszaírás  Záró "_s, unit},
        {u"3113", u"2", u"vesz3", u"befmozg", u"Q",
         u"Forgóeszközök között kimutatott értékpapírok értékelése kapcsán elszámolt "
         "értékvesztés"_s,
         u"     Forgatási célból vásárolt     Nyitó     Növ.   Csök. Visszaírás  Záró "_s,
         u"    értékpapírok értékvesztése      e Ft     e Ft    e Ft    e Ft     e Ft "_s},
    };
    for (const Impairment& i : impairments) {
        out.page(QString::fromUtf16(i.page), QString::fromUtf16(i.part));
        const int a = answer(merlk, QString::fromUtf16(i.answer));
        // An answer of 1 states the absence outright, without looking at the table, so rows left
        // in it are not printed.
        if (a == 1) {
            section(out, crlf + i.title + u" nincs."_s + crlf);
            out.uressor();
            continue;
        }
        if (a != 2)
            continue;
        const std::vector<Record> rows = movementRows(run.table(QString::fromUtf16(i.table)),
                                                      QString::fromUtf16(i.letter), false);
        if (rows.empty())
            continue;
        section(out, crlf + i.title + crlf);
        out.vcs1 = i.group;
        out.vcs2 = i.unit;
        out.vcs3 = kRule;
        movementTable(out, rows, kTotalLabel);
        out.uressor();
    }
}

// --- 3114, 3115: revaluation and subordinated assets ---

void revaluationPage(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk)
{
    out.page(u"3114"_s, u"1"_s);
    if (answer(merlk, u"eh"_s) != 2)
        return;
    // The title is written before the rows are fetched: an answer of 2 with an empty table still
    // gives the title, and the memo below it if there is one.
    section(out, crlf + u"Értékhelyesbítés"_s + crlf);
    const std::vector<Record> rows = rowsOf(run.table(u"erth"_s));
    if (!rows.empty()) {
        out.vcs1 =
            u"         Megnevezés                     Nyitó      Növ.     Csök.      Záró "_s;
        out.vcs2 =
            u"                                         e Ft      e Ft     e Ft       e Ft "_s;
        out.vcs3 = kRule;
        // This table's amount fields lack the leading b of the movement schedules, so
        // `movementTable` cannot print it and the columns are listed here.
        out.kim = amountTable(rows, u"nev"_s, 35,
                              {{u"nyit"_s, 10}, {u"nov"_s, 10}, {u"csok"_s, 10}, {u"zar"_s, 10}},
                              u"   Ö  s  s  z  e  s  e  n          "_s);
        out.szakaszir();
    }
    out.uressor();
    const QString ehelv = memo(merlk, u"ehelv"_s);
    if (!ehelv.isEmpty()) {
        section(out, ehelv + crlf);
        out.uressor();
    }
}

void subordinatedPage(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk)
{
    out.page(u"3115"_s, u"1"_s);
    if (answer(merlk, u"hatraeszk"_s) != 2)
        return;
    // The empty braces stand for no filter; `tkod` gives the order.
    const std::vector<Record> rows = rowsOf(run.table(u"heszkoz"_s), {}, {u"tkod"_s});
    if (rows.empty())
        return;
    section(out, crlf + u"Hátrasorolt eszközök"_s + crlf + crlf);
    // `listTable` gets the writer and the heading itself, so no header lines are set here.
    listTable(out, rows, u"         Hátrasorolt eszközök                      Összeg (e Ft)"_s,
              u"nev"_s, u"osszeg"_s);
    out.uressor();
}

} // namespace

void nymerl1(printing::TextRun& run)
{
    SectionWriter& out = run.out();
    const auto [merlk, bemutat] = startChapter(run);
    // Anything but 2 in `kmod` gives the full chapter, an unanswered question included.
    const bool full = answer(bemutat, u"kmod"_s) != 2;

    out.page(u"3100"_s, u"1"_s);
    section(out, crlf + crlf +
                     u"    M é r l e g h e z   k a p c s o l ó d ó   k i e g é s z í t é s e k "_s +
                     crlf);
    out.uressor();
    if (full) {
        grossPages(run, out);
        depreciationPages(run, out, merlk);
        financialPage(run, out);
        summaryPages(run, out, merlk);
        environmentPage(run, out, merlk);
        impairmentPages(run, out, merlk);
    }
    // These two stand outside the block above: the shorter report consists of the chapter title
    // and whatever they write.
    revaluationPage(run, out, merlk);
    subordinatedPage(run, out, merlk);
}

printing::ChapterProgram nymerl1Program()
{
    // A page that starts reading another table needs that table's name in this list too.
    return {u"31"_s,
            u"nymerl1"_s,
            nymerl1,
            {},
            {u"merlk"_s, u"bemutat"_s, u"befmozg"_s, u"befmozgk"_s, u"befmozgl"_s, u"befmozlt"_s,
             u"degi"_s, u"degt"_s, u"telji"_s, u"teljt"_s, u"tervfi"_s, u"tervft"_s, u"egyi"_s,
             u"egyt"_s, u"imo"_s, u"teo"_s, u"erth"_s, u"ertekp"_s, u"heszkoz"_s}};
}

} // namespace chapters
