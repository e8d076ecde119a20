/*
 * Writes the chapter as a run of questions: a page function reads an answer from `merlk` or
 * `bemutat` and turns it into a fixed sentence, a sentence completed with a figure or memo, or a
 * sentence followed by a table. The functions share one SectionWriter, whose header lines `vcs1`
 * to `vcs4` must be set before the section that prints the table. `nymerl2` runs them in page
 * order. Tables come from `run.table`, so the functions that read nothing beyond the two answer
 * tables are not given `run`.
 */
#include "chapters/balance/nymerl2.h"

#include "chapters/balance/balancetext.h"
#include "printing/sections.h"

using namespace Qt::StringLiterals;
using namespace chapters::balancetext;

namespace chapters {

namespace {

// The beginning of a sentence: it ends in a space, and `planPage` adds the subject and then says
// whether there was a change.
const QString kPlanned =
    u"A társaság szempontjából meghatározó jelentőségű tárgyi eszközöknél az azok "
    "beszerzésekor (üzembe helyezésekor) megtervezett "_s;

// --- 3201, 3202: depreciation plan and residual value ---

/// A planned figure of significant tangible assets and whether it changed: the sentence, on a
/// change the effect sentence and table, and the reason.
struct PlanChange
{
    // These pointers are read as null-terminated UTF-16 text. `reason` is the one that `planPage`
    // tests for null, so the others must be set.
    const char16_t* page;
    const char16_t* answer;
    const char16_t* table;
    QString subject;        ///< what was planned, completing the sentence
    QString effect;         ///< the sentence before the effect table
    QString vcs1, vcs2;     ///< the effect table's first two header lines
    bool tableWithoutRows;  ///< the table is written even when empty
    const char16_t* reason; ///< the memo of the reason, or nullptr
};

// Carries out one plan question. An answer of 1 gives one sentence and ends; 2 gives the sentence,
// the effect table and the reason, in that order; anything else leaves the page without text.
void planPage(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk,
              const PlanChange& c)
{
    out.page(QString::fromUtf16(c.page), u"1"_s);
    const int a = answer(merlk, QString::fromUtf16(c.answer));
    if (a == 1) {
        section(out, framed(kPlanned + c.subject + u" változás nem történt."_s));
        return;
    }
    if (a != 2)
        return;
    const std::vector<Record> rows = rowsOf(run.table(QString::fromUtf16(c.table)));
    // The effect sentence introduces figures, so it depends on the rows alone. With
    // `tableWithoutRows` set and no rows, the header and total follow directly after the statement
    // that there was a change.
    QString body = framed(kPlanned + c.subject + u" változás történt."_s);
    if (!rows.empty())
        body += c.effect + crlf;
    section(out, body);
    if (!rows.empty() || c.tableWithoutRows) {
        out.vcs1 = c.vcs1;
        out.vcs2 = c.vcs2;
        // The unit line and the rule are the same for both plan pages, which is why `PlanChange`
        // carries just the first two header lines.
        out.vcs3 = u"                                            e Ft       e Ft         e Ft   "_s;
        out.vcs4 = kRule75;
        section(out, amountTable(rows, u"nev"_s, 38,
                                 {{u"ered"_s, 11}, {u"megv"_s, 11, 1}, {u"elter"_s, 11, 1}},
                                 u"           Ö s s z e s e n            "_s));
    }
    // The null test keeps `memo` from being asked for a field that the page does not have; the
    // empty string then suppresses the section below.
    const QString reason = c.reason ? memo(merlk, QString::fromUtf16(c.reason)) : QString();
    if (!reason.isEmpty())
        section(out, framed(reason));
}

void planPages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk)
{
    // The braces fill `PlanChange` by position, so a field added or moved there has to be added or
    // moved in both calls.
    planPage(run, out, merlk,
             {u"3201", u"tertcsok", u"ertcsval", u"értékcsökkenés elszámolásában"_s,
              u"Az elszámolásra kerülő értékcsökkenési leírás megváltoztatásának eredményre "
              "gyakorolt számszerűsített hatása:"_s,
              u"               Megnevezés               Eredetileg  Megváltoz-    Eltérés  "_s,
              u"                                         tervezett    tatott               "_s,
              false, u"tertcsoksz"});
    // Differs from the page before in its last two values: the table appears even without rows,
    // and there is no reason memo.
    planPage(run, out, merlk,
             {u"3202", u"tertmar", u"ertcsva2", u"várható maradványértékben"_s,
              u"A várható maradványérték megváltoztatásának eredményre gyakorolt "
              "számszerűsített hatása:"_s,
              u"                                        Eredetileg  Megváltoz-    Eltérés  "_s,
              u"               Megnevezés                tervezett    tatott               "_s,
              true, nullptr});
}

// --- 3203, 3204: goodwill and negative goodwill ---

void goodwillPages(SectionWriter& out, const WorkArea& merlk, const WorkArea& bemutat)
{
    out.page(u"3203"_s, u"1"_s);
    // The cases leave by `break`, not `return`, because page 3204 has to follow whatever is
    // answered here.
    switch (answer(merlk, u"ucertek"_s)) {
    case 1:
        section(out, framed(u"A társaság üzleti vagy cégértéket nem képez."_s));
        break;
    case 2:
        section(out, framed(u"A társaság az üzleti vagy cégértéket 5 év alatt írja le."_s));
        break;
    // The period comes from `ucev` instead of the fixed 5 years of case 2; with 10 stored there,
    // the sentence speaks of 10 years.
    case 3: {
        QString body = framed(u"A társaság az üzleti vagy cégértéket "_s +
                              plainText(merlk.number(u"ucev"_s)) + u" év alatt írja le."_s);
        const QString reason = memo(merlk, u"ucok"_s);
        // The caption "Ennek indoka:" is added together with the memo, so it never stands alone.
        if (!reason.isEmpty())
            body += u"Ennek indoka:"_s + crlf + reason + crlf;
        section(out, body);
        break;
    }
    default:
        break;
    }

    out.page(u"3204"_s, u"1"_s);
    QString body;
    // This answer is read from `bemutat`, and its sentences begin at 2; with any other value than
    // 2, 3 or 4 the function returns before the section and the empty line are written. Text added
    // after this switch would be skipped as well.
    switch (answer(bemutat, u"uzceg"_s)) {
    case 2:
        body = u"A társaság negatív üzleti vagy cégértékként halasztott bevételt nem mutat ki."_s;
        break;
    case 3:
        body = u"A társaság a negatív üzleti vagy cégértékként kimutatott halasztott bevételt az "
               "egyéb bevételekkel szemben 5 év alatt megszünteti."_s;
        break;
    case 4: {
        body = u"A társaság a negatív üzleti vagy cégértékként kimutatott halasztott bevételt 5 "
               "évnél hosszabb idő alatt írja le."_s;
        // Inside these braces the name hides the `text` function that reads a record's field.
        const QString text = memo(bemutat, u"uzcege"_s);
        if (!text.isEmpty())
            body += crlf + text;
        break;
    }
    default:
        return;
    }
    section(out, body);
    out.uressor();
}

// --- 3205, 3206: shares, convertible securities, own shares ---

struct Kind
{
    QString label;
    // For shares the four fields are total count, total nominal value, and the count and nominal
    // value issued in the year. The securities fill the first two and leave the others null, so
    // indexes 2 and 3 must not be read for them.
    const char16_t* fields[4];
};

Decimal field(const WorkArea& a, const char16_t* name)
{
    return a.number(QString::fromUtf16(name));
}

void sharePages(SectionWriter& out, const WorkArea& merlk, const WorkArea& bemutat)
{
    out.page(u"3205"_s, u"1"_s);
    const int mform = answer(bemutat, u"mform"_s);
    const Kind shares[] = {
        {u" Elsőbbségi        "_s, {u"edb", u"eertek", u"tedb", u"teertek"}},
        {u" Névreszóló        "_s, {u"ndb", u"nertek", u"tndb", u"tnertek"}},
        {u" Bemutatóra szóló  "_s, {u"bdb", u"bertek", u"tbdb", u"tbertek"}},
    };
    // A share type counts when its total or its issued number is above zero. The nominal values
    // are not consulted: a type with a value of 500 but 0 in both counts is neither listed nor
    // enough to start the table.
    const auto counted = [&](const Kind& k) {
        return field(merlk, k.fields[0]) > Decimal() || field(merlk, k.fields[2]) > Decimal();
    };
    bool any = false;
    for (const Kind& k : shares)
        any = any || counted(k);
    // The securities table below is inside this block too, so without a listed share type, or with
    // another `mform`, convertible securities are not written either.
    if ((mform == 2 || mform == 3) && any) {
        section(out, framed(u"A részvények összetétele az alábbi:"_s));
        out.vcs1 =
            u"  "_s + u"                      Ö  s  s  z  e  s  e  n     Tárgyévben kibocsátott "_s;
        out.vcs2 =
            u"  "_s + u" Részvény típusa            Db     Névérték            Db     Névérték  "_s;
        out.vcs3 = u"  "_s + QString(71, u'=');
        QStringList lines;
        for (const Kind& k : shares) {
            // The same test that set `any`, so at least one line is certain to follow the heading.
            if (!counted(k))
                continue;
            lines << Row(2)
                         .label(k.label, 19)
                         .plain(field(merlk, k.fields[0]), 11)
                         .gap(2)
                         .plain(field(merlk, k.fields[1]), 11)
                         .gap(3)
                         .plain(field(merlk, k.fields[2]), 11)
                         .gap(2)
                         .plain(field(merlk, k.fields[3]), 11)
                         .lines();
            // Each row brings its own separator, the last one included, and that closes the table
            // without a further line.
            lines << u"  "_s + QString(71, emDash);
        }
        section(out, lines.join(crlf));

        const Kind securities[] = {
            {u"        Átváltoztatható kötvények          "_s, {u"vdb", u"vertek"}},
            {u"           Átváltozó kötvények             "_s, {u"v2db", u"v2ertek"}},
            {u"             Opciós utalvány               "_s, {u"v3db", u"v3ertek"}},
            {u" Opció, ill. hasonló értékpapír vagy jog   "_s, {u"v4db", u"v4ertek"}},
        };
        QStringList rows;
        bool issued = false;
        for (const Kind& k : securities) {
            const Decimal count = field(merlk, k.fields[0]);
            const Decimal value = field(merlk, k.fields[1]);
            // Unlike the shares, a value without a count is enough here. A row is kept when either
            // figure is non-zero, but the table is written only if some figure is above zero.
            issued = issued || count > Decimal() || value > Decimal();
            if (count.isZero() && value.isZero())
                continue;
            rows << Row(4).label(k.label, 43).plain(count, 11).gap(2).plain(value, 11).lines();
            rows << u"    "_s + QString(68, emDash);
        }
        if (issued) {
            // The header lines still belong to the share table, so they are replaced before the
            // rows are written.
            out.vcs1 = u"    "_s +
                       u"                  Típus                            Db      Névérték  "_s;
            out.vcs2 = u"    "_s + QString(68, u'=');
            section(out, rows.join(crlf));
        }
        // The block closes with an empty line, with or without the securities table.
        out.uressor();
    }

    out.page(u"3206"_s, u"1"_s);
    const QString own = memo(merlk, u"sreszvm"_s);
    // The page prints nothing but the memo, so an answer of 2 with an empty memo gives no section
    // and no empty line.
    if (answer(merlk, u"sreszv"_s) == 2 && !own.isEmpty()) {
        section(out, own);
        out.uressor();
    }
}

// --- 3207-3210: provisions ---

/// The provision table: titles in 50 columns (a longer one over as many lines as it needs, the
/// amounts on its last line), formed and used amounts in 11 columns, indent 1.
QString provisionTable(const std::vector<Record>& rows)
{
    // One entry holds all the lines of one provision, so a title that runs over several lines is
    // handed to `tableBody` as a single row.
    std::vector<QStringList> lines;
    Decimal formed, used;
    // Used for the rows and for the total, so the two amount columns cannot drift apart.
    const auto amounts = [](Row& row, Decimal a, Decimal b) {
        row.plain(a, 11).gap(2).plain(b, 11);
    };
    for (const Record& r : rows) {
        const Decimal a = number(r, u"osszeg"_s);
        const Decimal b = number(r, u"felh"_s);
        formed += a;
        used += b;
        const QStringList title = wrapped(text(r, u"jogcim"_s), 50);
        QStringList row;
        // Writes all lines but the last. A title wrapped into three lines gives two lines of text,
        // and the third carries the amounts. Comparing `i + 1` with the size makes the loop skip a
        // single-line title.
        for (qsizetype i = 0; i + 1 < title.size(); ++i)
            row << u' ' + title.at(i);
        Row last(1);
        // `last()` needs a non-empty list, so `wrapped` has to give at least one line even for a
        // blank title.
        last.label(title.last(), 50);
        amounts(last, a, b);
        row << last.lines();
        lines.push_back(row);
    }
    Row total(1);
    // No width is passed here, so the spaces inside the label are what put the totals under their
    // columns.
    total.label(u"                            Ö s s z e s e n :     "_s);
    amounts(total, formed, used);
    // After the indent of 1 a row takes 50 + 11 + 2 + 11 = 74 characters, the same as the rule
    // that `provisionList` sets; a change of width has to reach both.
    return tableBody(lines, total.lines(), 1, 74, 74);
}

/// A provision list when it has rows: its two heading lines and the rule under them, from
/// header line `from` on (the lines before it stay as they are), then the table.
void provisionList(SectionWriter& out, const std::vector<Record>& rows, const QString& head1,
                   const QString& head2, int from = 1)
{
    // Returning here also leaves the header lines untouched.
    if (rows.empty())
        return;
    // `from` counts from 1 while the array counts from 0. With 1 the headings go to `vcs1` and
    // `vcs2` and the rule to `vcs3`; with 2 everything moves down one line and the rule lands in
    // `vcs4`. No other value fits: 0 would index before the array and 3 beyond its end.
    QString* heads[] = {&out.vcs1, &out.vcs2, &out.vcs3, &out.vcs4};
    *heads[from - 1] = u" "_s + head1;
    *heads[from] = u" "_s + head2;
    *heads[from + 1] = u" "_s + QString(74, u'=');
    section(out, provisionTable(rows));
}

void provisionPages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk, bool full)
{
    // This answer governs all four provision pages, so unless it is 2 none of them is selected,
    // whatever `kornycel` and `ckapcs` say.
    if (answer(merlk, u"celtart"_s) != 2)
        return;
    // The shorter report leaves out the general list and its reasons but keeps the environmental
    // and related-party provisions.
    if (full) {
        out.page(u"3207"_s, u"1"_s);
        // The amount in the sentence is the stored `celert`, not the sum of the rows; the total
        // under the list is added up separately in `provisionTable`.
        section(out, framed(u"A cég "_s + plainText(merlk.number(u"celert"_s)) +
                            u" ezer Ft értékben képzett céltartalékot az alábbi jogcímeken:"_s));
        provisionList(
            out, rowsOf(run.table(u"celtart"_s), {}, {u"tkod"_s}),
            u"               A képzés jogcíme                       Képzett  Felhasznált"_s,
            u"                                                       (e Ft)     (e Ft)  "_s);
        out.page(u"3208"_s, u"1"_s);
        const QString reasons = memo(merlk, u"celertok"_s);
        if (!reasons.isEmpty())
            section(out, framed(reasons));
    }

    out.page(u"3209"_s, u"1"_s);
    switch (answer(merlk, u"kornycel"_s)) {
    case 1:
        section(out, framed(u"Környezetvédelmi garanciális kötelezettségek fedezetére céltartalék "
                            "képzés nem volt."_s));
        break;
    case 2:
        section(out, framed(u"Környezetvédelmi garanciális kötelezettségek fedezésére képzett "
                            "céltartalék:"_s));
        // The four amounts form two pairs, provisions formed and used: `ek` and `ee` stand under
        // the previous year, `tk` and `te` under the current one.
        out.vcs1 = u"                               E l ő z ő   é v b e n   T á r g y é v b e n "_s;
        out.vcs2 = u"  Képzés jogcíme                 képzett  elszámolt    képzett   elszámolt "_s;
        out.vcs3 = u"                                  e Ft       e Ft        e Ft       e Ft   "_s;
        out.vcs4 = kRule75;
        section(out, amountTable(rowsOf(run.table(u"kornygar"_s), {}, {u"tkod"_s}), u"nev"_s, 31,
                                 {{u"ek"_s, 10, 0, true},
                                  {u"ee"_s, 10, 1, true},
                                  {u"tk"_s, 10, 1, true},
                                  {u"te"_s, 10, 1, true}},
                                 u"           Ö s s z e s e n :   "_s));
        break;
    default:
        break;
    }

    out.page(u"3210"_s, u"1"_s);
    switch (answer(merlk, u"ckapcs"_s)) {
    case 1:
        section(out, framed(u"Kapcsolt vállalkozásokkal szemben fennálló kötelezettségek "
                            "fedezetére céltartalék képzés nem volt."_s));
        break;
    case 2: {
        section(out, framed(u"Kapcsolt vállalkozásokkal szemben fennálló kötelezettségek "
                            "fedezésére képzett céltartalék:"_s));
        // The two lists are independent: either can be empty and is then left out, while the
        // sentence above stays.
        provisionList(
            out, rowsOf(run.table(u"kapcscg"_s), {}, {u"tkod"_s}),
            u"Garanciális kötelezettségekre képzett céltartalék     Képzett  Felhasznált"_s,
            u"                jogcíme                                (e Ft)     (e Ft)  "_s);
        // The second list keeps the first heading line the first list set.
        provisionList(
            out, rowsOf(run.table(u"kapcscel"_s), {}, {u"tkod"_s}),
            u"    Egyéb kötelezettségekre képzett céltartalék       Képzett  Felhasznált"_s,
            u"                         jogcíme                       (e Ft)     (e Ft)  "_s, 2);
        break;
    }
    default:
        break;
    }
}

// --- 3211, 3212: hazardous waste ---

void wastePages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk)
{
    out.page(u"3211"_s, u"1"_s);
    const int vhull = answer(merlk, u"vhull"_s);
    if (vhull == 1) {
        section(out,
                framed(u"A vállalkozás tevékenységéből veszélyes hulladék nem keletkezett."_s));
        // Returning here skips page 3212 too: without hazardous waste there is nothing to say
        // about its removal.
        return;
    }
    if (vhull != 2)
        return;
    const std::vector<Record> classes = rowsOf(run.table(u"veszhull"_s));
    QString body = crlf + u"A vállalkozás tevékenységéből veszélyes hulladék keletkezett."_s;
    // The words that lead into the table are added only when there are classes to show; otherwise
    // the bare statement remains.
    if (!classes.empty())
        body += u" Ennek bemutatása veszélyességi osztályok alapján:"_s + crlf;
    section(out, body);
    if (!classes.empty()) {
        const QString heading =
            u" Veszélyességi osztály    Nyitó       Növekedés   Csökkenés       Záró     "_s;
        // The same classes are printed twice, first by quantity from the fields ending in m, then
        // by value from those ending in e. Both tables share the column heading, and the header
        // lines are set anew for the second.
        out.vcs1 = u"                            M   E   N   N   Y   I   S   É   G  (KG)        "_s;
        out.vcs2 = heading;
        out.vcs3 = kRule75;
        section(out,
                amountTable(classes, u"voszt"_s, 23,
                            {{u"nym"_s, 12}, {u"nm"_s, 12, 1}, {u"csm"_s, 12, 1}, {u"zm"_s, 12, 1}},
                            u"     Ö s s z e s e n   "_s));
        out.vcs1 = u"                               É      R      T      É      K  (e Ft)       "_s;
        out.vcs2 = heading;
        out.vcs3 = kRule75;
        section(out,
                amountTable(classes, u"voszt"_s, 23,
                            {{u"nye"_s, 12}, {u"ne"_s, 12, 1}, {u"cse"_s, 12, 1}, {u"ze"_s, 12, 1}},
                            u"    Ö s s z e s e n :  "_s));
    }

    out.page(u"3212"_s, u"1"_s);
    // These details do not depend on the `vhsz` answer, so they are written ahead of the switch.
    const QString details = memo(merlk, u"vhart"_s);
    if (!details.isEmpty())
        section(out, framed(details));
    switch (answer(merlk, u"vhsz"_s)) {
    case 1:
        section(out, framed(u"Veszélyes hulladék elszállítására nem került sor."_s));
        break;
    case 2: {
        section(out, framed(u"A veszélyes hulladék elszállítására sor került:"_s) + crlf);
        out.vcs1 = u"         Szállító cég neve                  Szállítás időpontjai           "_s;
        out.vcs2 = u"               címe                           Szállított anyag             "_s;
        out.vcs3 = kRule75;
        std::vector<QStringList> rows;
        for (const Record& r : rowsOf(run.table(u"vhszall"_s))) {
            // A shipment is a block of two parts: the carrier's name beside the dates, then the
            // address beside the material. The parts are built separately so that the address
            // starts below the whole name, in the order the two header lines give.
            QStringList row =
                Row(2).text(text(r, u"sznev"_s), 35).gap(2).text(text(r, u"ido"_s), 35).lines();
            row << Row(2)
                       .text(text(r, u"szcim"_s), 35)
                       .gap(2)
                       .text(text(r, u"anyag"_s), 35)
                       .lines();
            // The block goes in as one entry, which keeps the two parts of a shipment together as
            // one row of the table.
            rows.push_back(row);
        }
        // The empty list stands where `provisionTable` passes its total: this table is text alone
        // and has nothing to add up.
        section(out, tableBody(rows, {}, 0, 75, 75));
        break;
    }
    default:
        break;
    }
}

// --- 3213: environmental damages ---

void damagePage(SectionWriter& out, const WorkArea& merlk)
{
    out.page(u"3213"_s, u"1"_s);
    switch (answer(merlk, u"kkar"_s)) {
    case 1:
        section(out, framed(u"A mérlegben nem szereplő környezetvédelmi károk, kötelezettségek nem "
                            "várhatók."_s));
        break;
    case 2: {
        // The amount is formatted by `groupedText`, whereas the other sentences with a figure use
        // `plainText`. The description is optional and joins the same section.
        QString body = framed(u"A mérlegben nem szereplő környezetvédelmi károk, kötelezettségek "
                              "várható összege "_s +
                              groupedText(merlk.number(u"kkarossz"_s)) + u" e Ft."_s);
        const QString description = memo(merlk, u"kkarleir"_s);
        if (!description.isEmpty())
            body += description + crlf;
        section(out, body);
        break;
    }
    default:
        break;
    }
}

} // namespace

void nymerl2(printing::TextRun& run)
{
    SectionWriter& out = run.out();
    const auto [merlk, bemutat] = startChapter(run);
    planPages(run, out, merlk);
    goodwillPages(out, merlk, bemutat);
    sharePages(out, merlk, bemutat);
    // `kmod` matters to the provisions alone in this chapter; the other pages are written in both
    // report modes.
    provisionPages(run, out, merlk, answer(bemutat, u"kmod"_s) != 2);
    wastePages(run, out, merlk);
    damagePage(out, merlk);
}

printing::ChapterProgram nymerl2Program()
{
    // The names after `merlk` and `bemutat` are those passed to `run.table` above, two of them
    // through `PlanChange`; a table added to a page belongs here as well.
    return {u"32"_s,
            u"nymerl2"_s,
            nymerl2,
            {},
            {u"merlk"_s, u"bemutat"_s, u"ertcsval"_s, u"ertcsva2"_s, u"celtart"_s, u"kornygar"_s,
             u"kapcscg"_s, u"kapcscel"_s, u"veszhull"_s, u"vhszall"_s}};
}

} // namespace chapters
