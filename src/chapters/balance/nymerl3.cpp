/*
 * Turns the client's answers, lists and four balance-sheet amounts into the chapter's sentences
 * and tables. nymerl3() gathers the two answer records, the amounts and the full or simplified
 * form first, then passes them unchanged to the page writers, which run in page order. In a page
 * writer out.page() comes before the conditions of that page, so a page can be announced and still
 * get no text. All writers share one SectionWriter: heading lines go into its vcs fields first,
 * and the section() call with the table body follows.
 */
#include "chapters/balance/nymerl3.h"

#include "chapters/balance/balancetext.h"
#include "database/openercore.h"
#include "printing/sections.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace chapters::balancetext;

namespace chapters {

namespace {

/// The current-year amounts of the balance-sheet rows the chapter's sentences depend on.
struct BalanceAmounts
{
    // An amount whose row is missing from the balance sheet stays zero, and zero is what the page
    // writers test to leave a topic out. Receivables are kept apart from the three liability rows.
    Decimal receivables, subordinated, longTerm, shortTerm;
    // Pages on liabilities in general test this sum, not a single row: with subordinated 0,
    // long-term 500 and short-term 200 it gives 700, so they are written although one row is zero.
    Decimal liabilities() const { return subordinated + longTerm + shortTerm; }
};

// Picks the four rows by their code in one pass, so the order of the rows does not matter. If a
// code occurred twice, the later row would win.
BalanceAmounts readBalance(WorkArea& merleg)
{
    BalanceAmounts b;
    for (const Record& r : rowsOf(merleg)) {
        // Blanks around the stored code are dropped before the comparison, so "34 " still counts
        // as row 34.
        const QString kod = text(r, u"kod"_s).trimmed();
        const Decimal v = number(r, u"targyev"_s);
        if (kod == u"34"_s)
            b.receivables = v;
        else if (kod == u"67"_s)
            b.subordinated = v;
        else if (kod == u"71"_s)
            b.longTerm = v;
        else if (kod == u"80"_s)
            b.shortTerm = v;
    }
    return b;
}

// Prefers a balance sheet that is already open in the session and reads the register row `ceg`
// only when there is none, so a caller that holds the sheet needs no register row for it.
BalanceAmounts balanceAmounts(printing::TextRun& run)
{
    tbl::DataSession& session = run.session();
    if (session.isOpen(statements::kMerlegAlias))
        return readBalance(session.area(statements::kMerlegAlias));
    // Run for another screen: the balance sheet of the client's version, opened for the run
    // (and the client's register row with it when no screen holds it).
    const std::optional<QString> table =
        statements::balanceSheetTable(run.table(u"ceg"_s).text(u"mmod16"_s));
    // Zero amounts in place of the exception would be read as facts: page 3300 would state that
    // the company has no financial liabilities.
    if (!table)
        throw std::runtime_error(statements::kNyitmerlFailed.toStdString());
    return readBalance(run.table(*table));
}

/// The table of a name and an amount in 60 and 13 columns under a heading line.
void wideListTable(SectionWriter& out, const std::vector<Record>& rows, const QString& heading)
{
    // The heading lines have to be in place before section() is called, because the call itself
    // carries only the rows and the total.
    out.vcs1 = heading;
    out.vcs2 = kRule75;
    section(out, amountTable(rows, u"nev"_s, 60, {{u"osszeg"_s, 13, 0, true}},
                             u"                                      Ö s s z e s e n :     "_s));
    out.uressor();
}

/// A secured-liabilities table: the liability in 32 columns, the kind and form of the
/// security in 29, the amount grouped in 13.
void securedTable(SectionWriter& out, const std::vector<Record>& rows, const QString& heading)
{
    out.vcs1 = heading;
    out.vcs2 = u"          kötelezettség                      formája                e Ft   "_s;
    out.vcs3 = kRule75;
    // The liability keeps a blank before the kind of its security, so the two never run
    // together.
    std::vector<QStringList> lines;
    // The total is gathered in the same pass that lays out the rows, so it covers exactly the rows
    // printed.
    Decimal sum;
    for (const Record& r : rows) {
        sum += number(r, u"osszeg"_s);
        lines.push_back(Row()
                            .text(text(r, u"nev"_s), 32, true)
                            .text(text(r, u"fajta"_s), 29)
                            .grouped(number(r, u"osszeg"_s), 13)
                            .lines());
    }
    // The label fills the two text columns, 32 + 29 = 61, which puts the sum under the amounts of
    // the rows.
    const QStringList total =
        Row()
            .label(u"                                        Ö s s z e s e n :    "_s)
            .grouped(sum, 13)
            .lines();
    section(out, tableBody(lines, total, 0, 75, 75));
    out.uressor();
}

// --- 3300-3306: liabilities ---

void liabilityPages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk,
                    const BalanceAmounts& b)
{
    // The sum of all three rows gates pages 3301, 3303 and 3305 and picks the sentence of 3300.
    // Pages 3302 and 3304 depend on the long-term row alone, and 3306 on the subordinated one.
    const bool liabilities = !b.liabilities().isZero();
    out.page(u"3300"_s, u"1"_s);
    // This page has text in either case: a title for the pages that follow, or the statement that
    // there are no such liabilities.
    section(out,
            framed(liabilities
                       ? u"Kötelezettségek"_s
                       : u"A vállalkozásnak mérlegben megjelenő pénzügyi kötelezettsége nincs."_s));
    out.uressor();

    out.page(u"3301"_s, u"1"_s);
    if (liabilities && answer(merlk, u"egyebk"_s) == 2) {
        const std::vector<Record> rows = rowsOf(run.table(u"kotel"_s), {}, {u"tkod"_s});
        // An answer of 2 with an empty list prints nothing, so no heading stands over a table
        // without rows.
        if (!rows.empty()) {
            listTable(out, rows,
                      u"            Egyéb kötelezettségek                 Összeg (e Ft)"_s,
                      u"kotnev"_s, u"kotossz"_s);
            out.uressor();
        }
    }

    out.page(u"3302"_s, u"1"_s);
    // The answer tells where next year's instalments are shown: 1 among short-term loans
    // (kölcsön), 2 among short-term credits (hitel), 3 among both. Other values, an unanswered
    // question included, leave the page without text, and so does a zero long-term row.
    const int kh = answer(merlk, u"kh"_s);
    if (!b.longTerm.isZero() && kh >= 1 && kh <= 3) {
        QString body = crlf +
                       u"A hosszú lejáratú kötelezettségekből a mérlegfordulónapot követő évben "
                       "visszafizetendő törlesztéseket a "_s;
        // Both amounts come from the answers, not from the lists printed below. Answer 1 uses the
        // first, answer 2 the second, and answer 3 sets both under each other in 13 columns.
        const Decimal kolcs = merlk.number(u"kolcs"_s);
        const Decimal hit = merlk.number(u"hit"_s);
        if (kh == 1)
            body += u"rövid lejáratú kölcsönök között szerepeltetjük. Ennek összege "_s +
                    groupedText(kolcs) + u" e Ft."_s + crlf;
        else if (kh == 2)
            body += u"rövid lejáratú hitelek között szerepeltetjük. Ennek összege "_s +
                    groupedText(hit) + u" e Ft."_s + crlf;
        else
            body +=
                u"rövid lejáratú kölcsönök és hitelek között szerepeltetjük. Ezek összege :"_s +
                crlf +
                Row()
                    .label(u"Kölcsön: "_s)
                    .grouped(kolcs, 13)
                    .label(u" e Ft."_s)
                    .lines()
                    .join(crlf) +
                crlf +
                Row().label(u"Hitel:   "_s).grouped(hit, 13).label(u" e Ft."_s).lines().join(crlf) +
                crlf;
        section(out, body);
        out.uressor();
        // Only 1, 2 and 3 reach this point, so "not 2" means 1 or 3 and, further down, "not 1"
        // means 2 or 3. Answer 3 therefore prints both lists, loans first; an empty list is left
        // out and the sentence above stands alone.
        if (kh != 2) {
            const std::vector<Record> rows = rowsOf(run.table(u"kolcsr"_s));
            if (!rows.empty())
                wideListTable(
                    out, rows,
                    u"         Rövid lejáratú KÖLCSÖNÖK között szerepel            Összeg (e Ft) "_s);
        }
        if (kh != 1) {
            const std::vector<Record> rows = rowsOf(run.table(u"hitr"_s));
            if (!rows.empty())
                wideListTable(
                    out, rows,
                    u"          Rövid lejáratú HITELEK között szerepel             Összeg (e Ft) "_s);
        }
    }

    out.page(u"3303"_s, u"1"_s);
    if (liabilities) {
        // Answer 1 says that no more is repayable than was received; answer 2 says that more is,
        // and gives the amounts. Other values write nothing.
        switch (answer(merlk, u"kotvissza"_s)) {
        case 1:
            section(out, framed(u"A kötelezettségek visszafizetendő összege nem nagyobb a kapott "
                                "összegnél."_s));
            out.uressor();
            break;
        case 2: {
            // The difference and the repayable amount are both taken from the answers; neither is
            // computed here. The text ends in a blank because the ending chosen by the next answer
            // is joined straight to it.
            QString body =
                crlf +
                u"A kötelezettségek visszafizetendő összege nagyobb a kapott összegnél, a "
                "különbözetet - "_s +
                groupedText(merlk.number(u"kul"_s)) +
                u" e Ft-ot - az aktív időbeli állományba vettük. A visszafizetendő "_s +
                groupedText(merlk.number(u"visszaf"_s)) + u" e Ft-ot "_s;
            // Completes the sentence with the place where the repayable amount is shown: 1 other
            // liabilities, 2 bills payable, 3 debts from issued bonds.
            switch (answer(merlk, u"vkimutat"_s)) {
            case 1:
                body += u"az egyéb kötelezettségek között mutatjuk ki."_s;
                break;
            case 2:
                body += u"a váltótartozások között mutatjuk ki."_s;
                break;
            case 3:
                body += u"a kötvénykibocsátás miatti tartozások között mutatjuk ki."_s;
                break;
            default:
                break;
            }
            section(out, body + crlf);
            out.uressor();
            break;
        }
        default:
            break;
        }
    }

    out.page(u"3304"_s, u"1"_s);
    if (!b.longTerm.isZero()) {
        // Answer 1 states that no remaining term reaches five years; answer 2 gives the total of
        // the longer ones, as entered in the answers.
        const int futido = answer(merlk, u"futido"_s);
        if (futido == 1)
            section(out, u"A mérlegben kimutatott kötelezettségek hátralévő futamideje minden "
                         "esetben 5 évnél rövidebb."_s +
                             crlf);
        else if (futido == 2)
            section(out, u"A mérlegben kimutatott kötelezettségekből az 5 évnél hosszabb "
                         "futamidejűek teljes összege "_s +
                             groupedText(merlk.number(u"futossz"_s)) + u" e Ft."_s + crlf);
        // The itemised list needs a second answer on top of the total, so a client can give the
        // total without the details.
        if (futido == 2 && answer(merlk, u"reszlet"_s) == 2) {
            listTable(out, rowsOf(run.table(u"futkot"_s)),
                      u"     5 évnél hosszabb futamidejű kötelezettség    Összeg (e Ft)"_s,
                      u"nev"_s, u"osszeg"_s, 65);
            out.uressor();
        }
    }

    out.page(u"3305"_s, u"1"_s);
    if (liabilities) {
        // The two answers are combined so that nothing is said twice. With 1 and 1 a single
        // sentence denies both kinds of security; with 1 and 2 the pledge is denied and the other
        // table follows; with 2 and 1 it is the reverse; with 2 and 2 both titles and tables are
        // printed, the pledged ones first.
        const int zkot = answer(merlk, u"zkot"_s);
        const int ekot = answer(merlk, u"ekot"_s);
        if (zkot == 1 && ekot == 1)
            section(out, framed(u"A cégnek nincs sem zálogjoggal, sem egyéb joggal biztosított "
                                "kötelezettsége."_s));
        else if (zkot == 1)
            section(out, framed(u"A cégnek nincs zálogjoggal biztosított kötelezettsége."_s));
        else if (zkot == 2)
            section(out, framed(u"A cég zálogjoggal biztosított kötelezettségei:"_s));
        if (zkot == 2)
            securedTable(
                out, rowsOf(run.table(u"zalogkot"_s)),
                u"     Zálogjoggal biztosított         A biztosíték fajtája,         Összeg  "_s);
        if (ekot == 2)
            section(out, framed(u"A cég egyéb joggal biztosított kötelezettségei:"_s));
        else if (ekot == 1 && zkot != 1)
            section(out, framed(u"A cégnek nincs egyéb joggal biztosított kötelezettsége."_s));
        if (ekot == 2)
            securedTable(
                out, rowsOf(run.table(u"egykot"_s)),
                u"    Egyéb joggal biztosított         A biztosíték fajtája,         Összeg  "_s);
    }

    out.page(u"3306"_s, u"1"_s);
    // Three things must agree before the title is written: an amount in the subordinated row, the
    // answer 2, and at least one row in the list.
    if (!b.subordinated.isZero() && answer(merlk, u"hatra"_s) == 2) {
        const std::vector<Record> rows = rowsOf(run.table(u"kotel2"_s), {}, {u"tkod"_s});
        if (!rows.empty()) {
            section(out, framed(u"Hátrasorolt kötelezettségek:"_s));
            listTable(out, rows,
                      u"         Hátrasorolt kötelezettségek               Összeg (e Ft)"_s,
                      u"kotnev"_s, u"kotossz"_s);
            out.uressor();
        }
    }
}

// --- 3307, 3308: obligations and items off the balance sheet ---

void offBalancePages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk,
                     const BalanceAmounts& b, bool full)
{
    out.page(u"3307"_s, u"1"_s);
    // Only the full form gets text here, while page 3308 below is written for both forms.
    if (full) {
        switch (answer(merlk, u"penz"_s)) {
        case 1:
            // The same answer needs two wordings. With liabilities of 700 the text says that all
            // significant obligations appear in the balance sheet; with 0 that would be
            // misleading, so it says that none exists outside it.
            section(out, framed(!b.liabilities().isZero()
                                    ? u"Az összes olyan pénzügyi kötelezettség, ami a pénzügyi "
                                      "helyzet értékelése szempontjából jelentőséggel bír, "
                                      "megjelenik a mérlegben."_s
                                    : u"Nincs olyan pénzügyi kötelezettség, ami a pénzügyi helyzet "
                                      "értékelése szempontjából jelentőséggel bír, de a mérlegben "
                                      "nem jelenik meg."_s));
            break;
        case 2:
            section(out,
                    framed(u"Pénzügyi kötelezettségek, amik a mérlegben nem jelennek meg, de a "
                           "pénzügyi helyzet értékelése szempontjából jelentőséggel bírnak:"_s));
            listTable(out, rowsOf(run.table(u"penzkot"_s)),
                      u"         Pénzügyi kötelezettség                   Összeg (e Ft)"_s,
                      u"nev"_s, u"osszeg"_s);
            out.uressor();
            break;
        default:
            break;
        }
    }

    out.page(u"3308"_s, u"1"_s);
    // Answer 1 denies such items and answer 2 lists them; without either answer the page gets no
    // text.
    switch (answer(merlk, u"kivul"_s)) {
    case 1:
        section(out, framed(u"Mérlegen kívüli egyéb tételek nincsenek."_s));
        break;
    case 2:
        section(out, framed(u"Mérlegen kívüli egyéb tételek:"_s));
        listTable(out, rowsOf(run.table(u"mkivul"_s)),
                  u"               Megnevezés                         Összeg (e Ft) "_s, u"nev"_s,
                  u"osszeg"_s);
        out.uressor();
        break;
    default:
        break;
    }
}

// --- 3309, 3310: towards related companies ---

struct RelatedKind
{
    // The label is printed as it stands. The two pointers hold names of fields in `merlk`, not
    // amounts; relatedTable() looks the amounts up. They point at string literals, which live as
    // long as the program, so nothing has to be freed.
    QString label;
    const char16_t* parent;
    const char16_t* subsidiary;
};

/// The related-party table: each kind with an amount towards the parent and towards the
/// subsidiaries; a printed row is followed by an em-dash rule, the last kind's by "=".
void relatedTable(SectionWriter& out, const WorkArea& merlk, const QString& title,
                  const QString& heading, const std::vector<RelatedKind>& kinds)
{
    // Title lines and rules are indented by hand with these five blanks, and the rows by Row(5).
    // The two have to change together or the columns leave their headings.
    const QString indent(5, u' ');
    section(out, framed(title));
    out.vcs1 = indent + heading;
    out.vcs2 = indent + u"                             Anyavállalattal Leányvállalattal "_s;
    out.vcs3 = indent + QString(62, u'=');
    QStringList lines;
    Decimal parents, subsidiaries;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Decimal a = merlk.number(QString::fromUtf16(kinds[i].parent));
        const Decimal b = merlk.number(QString::fromUtf16(kinds[i].subsidiary));
        parents += a;
        subsidiaries += b;
        // A kind is left out only when both columns are zero: 0 towards the parent and 40 towards
        // the subsidiaries still gives a row.
        if (a.isZero() && b.isZero())
            continue;
        lines << Row(5).label(kinds[i].label, 30).grouped(a, 13).gap(4).grouped(b, 13).lines();
        lines << indent + QString(62, i + 1 == kinds.size() ? u'=' : emDash);
    }
    lines << Row(5)
                 .label(u"             Ö s s z e s e n :"_s, 30)
                 .grouped(parents, 13)
                 .gap(4)
                 .grouped(subsidiaries, 13)
                 .lines();
    section(out, lines.join(crlf));
    out.uressor();
}

// Tests each field by itself instead of adding them up, so 50 and -50 count as amounts present. It
// keeps relatedTable() from printing a title and a total over no rows.
bool anyOf(const WorkArea& merlk, std::initializer_list<const char16_t*> fields)
{
    for (const char16_t* f : fields)
        if (!merlk.number(QString::fromUtf16(f)).isZero())
            return true;
    return false;
}

// Each page needs an amount in the balance sheet, the answer 2, and at least one field that is not
// zero. The fields given to anyOf() must be the same as those in the table's kinds: one missing
// from the test could leave its amount unprinted.
void relatedPages(SectionWriter& out, const WorkArea& merlk, const BalanceAmounts& b)
{
    out.page(u"3309"_s, u"1"_s);
    if (!b.liabilities().isZero() && answer(merlk, u"kapcs1"_s) == 2 &&
        anyOf(merlk, {u"k11", u"k12", u"k13", u"k14", u"k15", u"k16"}))
        relatedTable(out, merlk, u"Kapcsolt vállalkozást érintő kötelezettségek:"_s,
                     u"           Jogcím                  Kötelezettség összege      "_s,
                     {{u" Hátrasorolt kötelezettség    "_s, u"k11", u"k12"},
                      {u" Tartós kötelezettség         "_s, u"k13", u"k14"},
                      {u" Rövid lejáratú kötelezettség "_s, u"k15", u"k16"}});

    out.page(u"3310"_s, u"1"_s);
    // Receivables follow the same pattern with two kinds instead of three, and the receivables row
    // of the balance sheet takes the place of the liabilities sum.
    if (!b.receivables.isZero() && answer(merlk, u"kapcs2"_s) == 2 &&
        anyOf(merlk, {u"k21", u"k22", u"k23", u"k24"}))
        relatedTable(out, merlk, u"Kapcsolt vállalkozást érintő követelések:"_s,
                     u"           Jogcím           K ö v e t e l é s   ö s s z e g e "_s,
                     {{u" Tartósan adott kölcsön       "_s, u"k21", u"k22"},
                      {u" Rövid lejáratú követelés     "_s, u"k23", u"k24"}});
}

// --- 3311-3313: receivables and foreign sites ---

void receivablePages(printing::TextRun& run, SectionWriter& out, const WorkArea& merlk,
                     const WorkArea& bemutat, const BalanceAmounts& b, bool full)
{
    out.page(u"3311"_s, u"1"_s);
    // The answer field and the list table share one name: the first is read from `merlk`, the
    // second is opened as a table of its own. Neither the form nor the balance sheet plays a part
    // on this page.
    if (answer(merlk, u"egykov"_s) == 2) {
        const std::vector<Record> rows = rowsOf(run.table(u"egykov"_s), {}, {u"tkod"_s});
        if (!rows.empty()) {
            section(out, framed(u"Egyéb követelések bemutatása:"_s));
            listTable(out, rows,
                      u"              Egyéb követelések                   Összeg (e Ft)"_s,
                      u"nev"_s, u"osszeg"_s);
            out.uressor();
        }
    }

    out.page(u"3312"_s, u"1"_s);
    // Written only in the full form, and only when the balance sheet shows receivables.
    if (full && answer(merlk, u"kov"_s) == 2 && !b.receivables.isZero()) {
        const std::vector<Record> rows = rowsOf(run.table(u"kovet"_s));
        if (!rows.empty()) {
            section(out, framed(u"A követelések eredeti (vételi) értékének és mérlegkészítéskori "
                                "értékének kimutatása:"_s));
            out.vcs1 =
                u"                                   Köv.  É  r  t  é  k  v  e  s  z  t  é  s "_s;
            out.vcs2 =
                u"          Követelés              eredeti előző év. tárgyév.  tárgyé.  Halmo "_s;
            out.vcs3 =
                u"                                 értéke  elszámolt elszámolt visszaírt zott "_s;
            out.vcs4 = kRule75 + u' ';
            // The name takes 30 columns and the five amounts 9 each, 30 + 45 = 75, the full width
            // of the rule. A further amount column would need room taken from the name.
            section(out, amountTable(rows, u"nev"_s, 30,
                                     {{u"ossz1"_s, 9},
                                      {u"ossz2"_s, 9},
                                      {u"ossz3"_s, 9},
                                      {u"ossz4"_s, 9},
                                      {u"ossz5"_s, 9}},
                                     u"   Ö  s  s  z  e  s  e  n     "_s));
            out.uressor();
        }
    }

    out.page(u"3313"_s, u"1"_s);
    // Leaving the function early is possible because this is its last page; a page added below
    // would be skipped together with this one. The answer comes from `bemutat`, not from `merlk`.
    if (answer(bemutat, u"kulfth"_s) != 2)
        return;
    const std::vector<Record> sites = rowsOf(run.table(u"telhely"_s));
    if (sites.empty())
        return;
    section(out, framed(u"Külföldi telephelyekre vonatkozó adatok:"_s));
    out.vcs1 = u"          Megnevezés                 Eszközök  Követelések Kötelezettségek "_s;
    out.vcs2 = u"                                      értéke                               "_s;
    out.vcs3 = kRule75;
    // The data of a site are too wide for one line, so each site gives a row to two tables.
    // Filling both in one pass keeps the sites in the same order in each.
    std::vector<QStringList> first, second;
    for (const Record& r : sites) {
        // The figures are taken as text and set to the right, not added up. The widths fill the
        // line in both tables: 30 + 3 x 15 = 75 here, 44 + 15 + 1 + 15 = 75 in the second.
        first.push_back(Row()
                            .text(text(r, u"nev"_s), 30)
                            .right(text(r, u"eszk"_s), 15)
                            .right(text(r, u"kov"_s), 15)
                            .right(text(r, u"kot"_s), 15)
                            .lines());
        second.push_back(Row()
                             .text(text(r, u"nev"_s), 44)
                             .right(text(r, u"eredm"_s), 15)
                             .gap(1)
                             .right(text(r, u"ado"_s), 15)
                             .lines());
    }
    // The first table must be written before the heading fields are refilled below, since both
    // tables use the same three. The empty second argument stands for no total line.
    section(out, tableBody(first, {}, 0, 75, 75));
    out.vcs1 = u"          Megnevezés                              Adózott      Külföldön  "_s;
    out.vcs2 = u"                                                 eredmény   befizetett adó"_s;
    out.vcs3 = kRule75;
    section(out, tableBody(second, {}, 0, 75, 75));
    out.uressor();
}

} // namespace

void nymerl3(printing::TextRun& run)
{
    SectionWriter& out = run.out();
    // The answers come first, then the amounts, and only then the first page, so a balance sheet
    // that cannot be found stops the run before any page of the chapter is begun.
    const auto [merlk, bemutat] = startChapter(run);
    const BalanceAmounts b = balanceAmounts(run);
    // Only the answer 2 means the simplified form; an unanswered question counts as full.
    const bool full = answer(bemutat, u"kmod"_s) != 2;
    liabilityPages(run, out, merlk, b);
    offBalancePages(run, out, merlk, b, full);
    // In the simplified form pages 3309 and 3310 are not even announced, whereas 3307 and 3312 are
    // announced and then left without text by their own writers.
    if (full)
        relatedPages(out, merlk, b);
    receivablePages(run, out, merlk, bemutat, b, full);
}

// The tables opened by name in the page writers are all in this list, so a page that reads a new
// table needs its name added here too.
printing::ChapterProgram nymerl3Program()
{
    return {u"33"_s,
            u"nymerl3"_s,
            nymerl3,
            {},
            {u"merlk"_s, u"bemutat"_s, u"ceg"_s, u"kotel"_s, u"kotel2"_s, u"kolcsr"_s, u"hitr"_s,
             u"futkot"_s, u"zalogkot"_s, u"egykot"_s, u"penzkot"_s, u"mkivul"_s, u"egykov"_s,
             u"kovet"_s, u"telhely"_s, u"merlega"_s, u"merlegb"_s, u"merlegm"_s}};
}

} // namespace chapters
