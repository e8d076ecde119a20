/*
 * Writes the equity, tied-up reserve, tax-base and accrual pages, then lets nymervsz() continue on
 * the same run. Text is collected in out.kim and written by szakaszir(); the table writers append
 * to kim, so whatever stands before a table has to be written out first. The headings of a table
 * go into the vcs fields before its szakaszir() call. The answers in `merlk` decide which pages
 * get text, and the simplified form ends the reserve and tax part after page 3403 and leaves the
 * accrual pages out.
 */
#include "chapters/balance/nymerl4.h"

#include "chapters/balance/nymervsz.h"
#include "chapters/balance/textcols34.h"
#include "database/openercore.h"
#include "platform/table/workarea.h"
#include "printing/justify.h"
#include "printing/sections.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace chapters::cols;

namespace chapters {

namespace {

/// The rows of a table in the order of its `tkod` tag.
WorkArea& byTkod(printing::TextRun& run, const QString& name)
{
    WorkArea& a = run.table(name);
    // The order is set on the run's own work area and no copy is made, so the caller walks that
    // same area in this order.
    a.setOrder(u"tkod"_s);
    return a;
}

// --- the capital and equity ---

/// A table of items with an opening, increase, decrease and closing amount (`nev`, `nyit`,
/// `no`, `csok`, `zar`), the name in a column of `nameWidth`, then an empty line.
void itemTable(SectionWriter& out, WorkArea& t, const QStringList& headers, int nameWidth,
               const std::function<void(Row&, Decimal, Decimal, Decimal, Decimal)>& cells,
               const QString& totalLabel)
{
    // value() gives an empty string past the end of the list, so a caller with three headings
    // simply leaves vcs4 empty.
    out.vcs1 = headers.value(0);
    out.vcs2 = headers.value(1);
    out.vcs3 = headers.value(2);
    out.vcs4 = headers.value(3);
    Decimal nyit, no, csok, zar;
    // The loop header has no step, because the body moves on before it draws the rule: only after
    // skip() does eof() tell whether the row just written was the last. Three rows are followed by
    // an em-dash rule, another em-dash rule and a "=" rule.
    for (t.goTop(); !t.eof();) {
        out.kim += namedRow(nameLines(t.text(u"nev"_s), nameWidth), nameWidth,
                            [&](Row& r) {
                                cells(r, t.number(u"nyit"_s), t.number(u"no"_s),
                                      t.number(u"csok"_s), t.number(u"zar"_s));
                            }) +
                   crlf;
        // The sums have to be taken before skip(), while the area still stands on the row just
        // printed.
        nyit += t.number(u"nyit"_s);
        no += t.number(u"no"_s);
        csok += t.number(u"csok"_s);
        zar += t.number(u"zar"_s);
        t.skip();
        out.kim += (t.eof() ? repeat(u'=', 75) : repeat(emDash, 75)) + crlf;
    }
    // The total goes through the same `cells` function as the rows, so its columns cannot drift
    // from theirs.
    Row total;
    total.label(totalLabel, nameWidth);
    cells(total, nyit, no, csok, zar);
    out.kim += total.joined();
    out.szakaszir();
    out.uressor();
}

void holderTable(SectionWriter& out, WorkArea& t, const QStringList& headers)
{
    itemTable(
        out, t, headers, 23,
        [](Row& r, Decimal a, Decimal b, Decimal c, Decimal d) {
            // Four amounts of 12 with three gaps make 51 columns; with the name's 23 that is 74,
            // which fits under the rule of 75.
            r.plain(a, 12).gap(1).plain(b, 12).gap(1).plain(c, 12).gap(1).plain(d, 12);
        },
        u"     Ö s s z e s e n   "_s);
}

void equity(printing::TextRun& run, WorkArea& merlk)
{
    SectionWriter& out = run.out();
    // The two answers are independent: `jt` brings the tables of page 3401, `st` brings page 3402,
    // and either one is enough for the common title.
    const bool jt = answer(merlk, u"jt"_s) == 2;
    const bool st = answer(merlk, u"st"_s) == 2;
    out.page(u"3401"_s, u"1"_s);
    if (jt || st) {
        out.kim = crlf + u"S a j á t   t ő k e"_s;
        if (jt)
            out.kim +=
                crlf + crlf + u"A jegyzett tőke megoszlása és üzleti éven belüli változása."_s;
        out.szakaszir();
    }
    if (jt) {
        const QString eq = repeat(u'=', 75);
        const QString dot = QString(74, u' ') + u'.';
        const QString jogcime =
            u"      jegyzés jogcíme          Nyitó     Növekedés    Csökkenés       Záró "_s;
        const QString jogcimeI =
            u"      jegyzési jogcíme         Nyitó     Növekedés    Csökkenés       Záró "_s;
        const std::pair<const char16_t*, QStringList> tables[] = {
            {u"anyajt", {u" A n y a v á l l a l a t i     "_s, jogcime, eq, QString()}},
            {u"leanyjt", {dot, u" L e á n y v á l l a l a t i      "_s, jogcime, eq}},
            {u"kozosjt", {dot, u"Közös vezetésű vállalkozások   "_s, jogcimeI, eq}},
            {u"tarsuljt", {dot, u"   Társult vállalkozások    "_s, jogcimeI, eq}},
        };
        // Tables are printed in the order of the array; one without rows is passed over together
        // with its headings.
        for (const auto& [name, headers] : tables) {
            WorkArea& t = run.table(QString::fromUtf16(name));
            if (hasRows(t))
                holderTable(out, t, headers);
        }
    }
    // Without this answer page 3402 is not announced at all.
    if (!st)
        return;
    out.page(u"3402"_s, u"1"_s);
    out.kim = crlf + u"Jegyzett tőkén kívüli egyéb tőkeelemek változása:"_s;
    out.szakaszir();
    WorkArea& t = run.table(u"sajatt"_s);
    // The introductory sentence is already written here, so an empty list leaves the sentence
    // without a table.
    if (!otherEquityListed(merlk, t))
        return;
    out.vcs1 = u"   Saját tőke              Növekedés    Csökkenés     Változás oka "_s;
    out.vcs2 = repeat(u'=', 75);
    Decimal no, csok;
    for (t.goTop(); !t.eof();) {
        // The reason's further lines stand under its first.
        const QStringList reasons = printing::sortores(t.text(u"ok"_s), 23);
        // The columns add up to the full line: name 23, increase 12, gap 1, decrease 12, gap 4,
        // reason 23, together 75.
        out.kim += namedRow(nameLines(t.text(u"nev"_s), 23), 23,
                            [&](Row& r) {
                                r.plain(t.number(u"no"_s), 12)
                                    .gap(1)
                                    .plain(t.number(u"csok"_s), 12)
                                    .gap(4)
                                    .lines(reasons, 23);
                            }) +
                   crlf;
        no += t.number(u"no"_s);
        csok += t.number(u"csok"_s);
        t.skip();
        out.kim += (t.eof() ? repeat(u'=', 75) : repeat(emDash, 75)) + crlf;
    }
    out.kim +=
        Row().label(u"     Ö s s z e s e n   "_s).plain(no, 12).gap(1).plain(csok, 12).joined();
    out.szakaszir();
    out.uressor();
}

// --- tied-up reserve and tax base ---

/// An indented list of names and amounts (`nev`, `osszeg`) under the title line `title`.
void indentedList(SectionWriter& out, WorkArea& t, const QString& title)
{
    // These blanks indent the title and the rules, and the 5 given to the rows must match them. A
    // row is 50 + 13 = 63 wide, under a rule of 64.
    const QString in(5, u' ');
    out.vcs1 = in + title;
    out.vcs2 = in + repeat(u'=', 64);
    Decimal sum;
    for (t.goTop(); !t.eof();) {
        out.kim += namedRow(
                       nameLines(t.text(u"nev"_s), 50), 50,
                       [&](Row& r) { r.grouped(t.number(u"osszeg"_s), 13); }, 5) +
                   crlf;
        sum += t.number(u"osszeg"_s);
        t.skip();
        out.kim += in + (t.eof() ? repeat(u'=', 64) : repeat(emDash, 64)) + crlf;
    }
    out.kim += Row(5)
                   .label(u"                            Ö s s z e s e n :     "_s)
                   .grouped(sum, 13)
                   .joined();
    out.szakaszir();
    out.uressor();
}

// Looks up the current-year amount of row 59. If no balance-sheet table can be named or the row is
// missing, the result is zero, which makes the caller leave the section out; unlike chapter 33,
// this does not stop the run.
Decimal tiedUpReserve(printing::TextRun& run)
{
    // Points to whichever area is used, the open one or the one opened through the run, and owns
    // neither.
    WorkArea* merleg = nullptr;
    if (run.session().isOpen(statements::kMerlegAlias)) {
        merleg = &run.session().area(statements::kMerlegAlias);
    } else {
        WorkArea& ceg = run.table(u"ceg"_s);
        const std::optional<QString> table = statements::balanceSheetTable(ceg.text(u"mmod16"_s));
        if (!table)
            return Decimal();
        merleg = &run.table(*table);
    }
    for (merleg->goTop(); !merleg->eof(); merleg->skip())
        if (merleg->text(u"kod"_s).trimmed() == u"59"_s)
            return merleg->number(u"targyev"_s);
    return Decimal();
}

void reserveAndTax(printing::TextRun& run, WorkArea& merlk, bool simplified)
{
    SectionWriter& out = run.out();
    out.page(u"3403"_s, u"1"_s);
    WorkArea& lekot = byTkod(run, u"lekot"_s);
    // The tests run from left to right, so the balance sheet is looked for only when the answer is
    // 2 and the list has rows. A zero reserve in the balance sheet suppresses the list even if it
    // is filled.
    if (answer(merlk, u"lekott"_s) == 2 && hasRows(lekot) && tiedUpReserve(run) != Decimal()) {
        out.kim = crlf + crlf + u"L e k ö t ö t t    t a r t a l  é k :"_s;
        out.szakaszir();
        indentedList(out, lekot,
                     u"              Lekötött tartalék                   Összeg (e Ft)"_s);
    }
    // The simplified form ends here, before pages 3404 and 3405 are announced.
    if (simplified)
        return;
    const int adomod = answer(merlk, u"adomod"_s);
    out.page(u"3404"_s, u"1"_s);
    if (adomod == 1)
        out.kim = crlf + u"Az eszközök értékelése következtében a társasági adó alapjának "
                         "számításánál az adózás előtti eredményt módosító tételek nem voltak."_s;
    else if (adomod == 2)
        out.kim = crlf + u"Az eszközök értékelése következtében a társasági adó alapjának "
                         "számításánál az alábbi tételek módosították az adózás előtti "
                         "eredményt:"_s;
    out.szakaszir();
    // Only the answer 2 has items to show; the lists and page 3405 are left out otherwise.
    if (adomod != 2)
        return;
    const QString title = u"              Megnevezés                           Összeg (e Ft)"_s;
    WorkArea& adocsok = byTkod(run, u"adocsok"_s);
    // Decreasing items come before increasing ones, and each heading is written only when its own
    // list has rows.
    if (hasRows(adocsok)) {
        out.kim = u"Csökkentették:"_s;
        out.szakaszir();
        indentedList(out, adocsok, title);
    }
    WorkArea& adonov = byTkod(run, u"adonov"_s);
    if (hasRows(adonov)) {
        out.kim = crlf + u"Növelték:"_s;
        out.szakaszir();
        indentedList(out, adonov, title);
    }
    out.page(u"3405"_s, u"1"_s);
    WorkArea& atmenet = byTkod(run, u"atmenet"_s);
    if (!hasRows(atmenet))
        return;
    out.kim = crlf + u"Az adózás előtti eredményt módosító tételek közül az alábbiak átmeneti "
                     "jellegűek:"_s;
    out.szakaszir();
    out.vcs1 = u"         Megnevezés        Összeg (e Ft)             Jövőbeni hatás        "_s;
    out.vcs2 = repeat(u'=', 75);
    for (atmenet.goTop(); !atmenet.eof();) {
        // The effect's further lines stand under its first.
        const QStringList effects = nameLines(atmenet.text(u"hatas"_s), 30);
        // The widths again fill the line: 32 + 9 + 4 + 30 = 75.
        out.kim += namedRow(nameLines(atmenet.text(u"nev"_s), 32), 32, [&](Row& r) {
            r.plain(atmenet.number(u"osszeg"_s), 9).gap(4).lines(effects, 30);
        });
        atmenet.skip();
        // Unlike the other tables, this one has no total and draws a rule only between rows: two
        // rows get one rule, a single row none.
        if (!atmenet.eof())
            out.kim += crlf + repeat(emDash, 75) + crlf;
    }
    out.szakaszir();
    out.uressor();
}

// --- accruals ---

struct Accrual
{
    // Names the table to open; the two strings are the heading lines in which the accrual tables
    // differ, while the blank line and the rule around them are added by accrualSide().
    const char16_t* table;
    QString vcs2, vcs3;
};

// The array is taken by reference with its length, so a list of any other length does not compile.
void accrualSide(printing::TextRun& run, const QString& page, const QString& heading,
                 const Accrual (&tables)[3])
{
    SectionWriter& out = run.out();
    out.page(page, u"1"_s);
    // A first pass finds out whether any table has rows, since the common heading must come before
    // the first table. Once one is found, the remaining tables are not looked at in this pass.
    bool any = false;
    for (const Accrual& a : tables)
        any = any || hasRows(run.table(QString::fromUtf16(a.table)));
    if (!any)
        return;
    out.kim = heading;
    out.szakaszir();
    const auto cells = [](Row& r, Decimal a, Decimal b, Decimal c, Decimal d) {
        r.plain(a, 10).plain(b, 10).plain(c, 10).plain(d, 10);
    };
    for (const Accrual& a : tables) {
        WorkArea& t = run.table(QString::fromUtf16(a.table));
        if (!hasRows(t))
            continue;
        // The name takes 35 columns and the four amounts 10 each without gaps, 35 + 40 = 75.
        itemTable(out, t, {QString(75, u' ') + u'.', a.vcs2, a.vcs3, repeat(u'=', 75) + u' '}, 35,
                  cells, u"   Ö  s  s  z  e  s  e  n          "_s);
    }
}

void accruals(printing::TextRun& run)
{
    const QString head =
        u"                                        Nyitó      Növ.     Csök.      Záró "_s;
    const QString costs =
        u"      Költségek és ráfordítások         Nyitó      Növ.     Csök.      Záró "_s;
    const QString income =
        u"              Bevételek                 Nyitó      Növ.     Csök.      Záró "_s;
    const QString passive =
        u"     passzív időbeli elhatárolása        e Ft      e Ft     e Ft       e Ft "_s;
    // The order of the entries is the order in which the tables are printed.
    const Accrual active[3] = {
        {u"ebea", income,
         u"     aktív időbeli elhatárolása          e Ft      e Ft      e Ft      e Ft "_s},
        {u"eraf", head,
         u"       Halasztott ráfordítások           e Ft      e Ft     e Ft       e Ft "_s},
        {u"ekoa", costs,
         u"     aktiv  időbeli elhatárolása         e Ft      e Ft     e Ft       e Ft "_s},
    };
    const Accrual passives[3] = {
        {u"ekop", costs, passive},
        {u"ebev", head,
         u"         Halasztott bevételek            e Ft      e Ft     e Ft       e Ft "_s},
        {u"ebep", income, passive},
    };
    accrualSide(run, u"3406"_s, crlf + u"Jelentősebb aktív időbeli elhatárolások"_s, active);
    accrualSide(run, u"3407"_s, crlf + crlf + u"Jelentősebb passzív időbeli elhatárolások"_s,
                passives);
}

} // namespace

// Page 3402 uses this test for its table. It also demands that `merlk` stands on a record, so an
// empty answer table gives false.
bool otherEquityListed(const WorkArea& merlk, WorkArea& sajatt)
{
    return !merlk.eof() && answer(merlk, u"st"_s) == 2 && hasRows(sajatt);
}

void nymerl4(printing::TextRun& run)
{
    SectionWriter& out = run.out();
    WorkArea& merlk = record(run, u"merlk"_s);
    WorkArea& bemutat = record(run, u"bemutat"_s);
    // Clears what the writer may still hold before the first page, because much of the text below
    // is appended rather than assigned.
    clearSection(out);
    const bool simplified = answer(bemutat, u"kmod"_s) == 2;

    equity(run, merlk);
    reserveAndTax(run, merlk, simplified);
    if (!simplified && answer(merlk, u"elhat"_s) == 2)
        accruals(run);

    out.page(u"3408"_s, u"1"_s);
    // Depends on the two answers only, so the text on deferred income can appear in the simplified
    // form too, where the accrual pages are left out.
    if (answer(merlk, u"elhat"_s) == 2 && answer(merlk, u"elhat2"_s) == 2) {
        const QString halbev = memo(merlk, u"halbev"_s);
        out.kim = crlf +
                  u"A halasztott bevételt a vállalkozás öt évnél hosszabb idő alatt "
                  "szünteti meg. "_s +
                  halbev;
        out.szakaszir();
        out.uressor();
    }
    out.page(u"3408"_s, u"2"_s);
    const QString ebsz = memo(merlk, u"ebsz"_s);
    // The memo is printed whenever it has text, whatever the accrual answers say; an empty one
    // adds no section.
    if (!ebsz.isEmpty()) {
        out.kim = crlf + ebsz;
        out.szakaszir();
        out.uressor();
    }
    // Called last so that its sections follow page 3408.
    nymervsz(run);
}

printing::ChapterProgram nymerl4Program()
{
    return {u"34"_s,
            u"nymerl4"_s,
            nymerl4,
            {},
            {u"merlk"_s,   u"bemutat"_s,  u"ceg"_s,     u"anyajt"_s,  u"leanyjt"_s,
             u"kozosjt"_s, u"tarsuljt"_s, u"sajatt"_s,  u"lekot"_s,   u"adocsok"_s,
             u"adonov"_s,  u"atmenet"_s,  u"ebea"_s,    u"eraf"_s,    u"ekoa"_s,
             u"ekop"_s,    u"ebev"_s,     u"ebep"_s,    u"vevbel"_s,  u"szallbel"_s,
             u"vevkul"_s,  u"szallkul"_s, u"merlega"_s, u"merlegb"_s, u"merlegm"_s}};
}

} // namespace chapters
