/*
 * Builds the text of chapter 12 from the answers in `bemutat` and from three lists. Each page
 * function opens a page with `out.page`, gathers text in `out.kim` and any column headings in
 * `vcs1` to `vcs4`, and then calls `szakaszir` to write the section, so headings have to be set
 * before that call. Numeric answers choose between fixed sentences, memo fields add free text, and
 * list rows become ruled tables. Line breaks belong to the text itself, so many conditions below
 * only decide which piece supplies the break before or after a sentence.
 */
#include "chapters/general/nyszalt2.h"

#include "chapters/frame/textkit.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"
#include "printing/justify.h"
#include "printing/sections.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using printing::SectionWriter;
using tbl::WorkArea;

namespace chapters {

using namespace textkit;

namespace {

/// `text` framed by line breaks, as a paragraph of its own; nothing for an empty text.
QString framed(const QString& text)
{
    // Two framed paragraphs in a row are separated by one blank line, since the first ends with a
    // break and the second begins with one. Returning nothing for an empty text keeps unfilled
    // memos from piling up blank lines.
    return text.isEmpty() ? QString() : crlf + text + crlf;
}

/// Table rows joined by a rule of em dashes (`indent` blanks before it); none after the last.
QString withSeparators(const QList<QStringList>& rows, int indent, int length)
{
    const QString separator = QString(indent, u' ') + QString(length, emDash);
    QStringList paragraphs;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            paragraphs << separator;
        // Appending a list to a list adds its lines one by one, so the lines of one row stay
        // together between two rules. A row of two lines followed by a row of one gives four
        // paragraphs: two lines, the rule, one line. With no rows the result is an empty text.
        paragraphs << rows.at(i);
    }
    return paragraphs.join(crlf);
}

// --- page 1201: depreciation ---

QString depreciationKind(int ertcsterv)
{
    // The caller passes only 1 to 4, so the default branch stands for 4, the mix that also
    // includes the third method.
    switch (ertcsterv) {
    case 1:
        return u"lineáris"_s;
    case 2:
        return u"degresszív"_s;
    case 3:
        return u"részben lineáris, részben degresszív"_s;
    default:
        return u"részben lineáris, részben degresszív, részben teljesítményarányos"_s;
    }
}

/// The asset groups per depreciation method, in table order; a row whose printed columns are
/// all blank is no group (the two-column table does not print `telj`).
QList<QStringList> assetGroupRows(WorkArea& tleiras, bool threeColumns)
{
    QList<QStringList> rows;
    for (tleiras.goTop(); !tleiras.eof(); tleiras.skip()) {
        const QString linear = tleiras.text(u"linear"_s);
        const QString degr = tleiras.text(u"degr"_s);
        const QString telj = threeColumns ? tleiras.text(u"telj"_s) : QString();
        // `telj` was left empty for the two-column table, so a row filled only there is skipped in
        // that table but kept in the three-column one. `continue` still runs `skip()`, so the loop
        // moves on.
        if ((linear + degr + telj).trimmed().isEmpty())
            continue;
        // The widths follow the rules drawn by the caller: 24+1+24+1+24 = 74 under a rule of 75,
        // and 11+25+3+25 = 64 within a rule that starts after 10 blanks and ends at 66.
        if (threeColumns)
            rows << rowLines({{QString(), cell(linear, 24)},
                              {u" "_s, cell(degr, 24)},
                              {u" "_s, cell(telj, 24)}});
        else
            rows << rowLines({{QString(11, u' '), cell(linear, 25)}, {u"   "_s, cell(degr, 25)}});
    }
    return rows;
}

// Writes section A, then B if there are asset groups, then C. The groups are collected before A is
// written because the last line of A announces the table that B prints; both test the same list,
// so the announcement and the table appear together or not at all.
void depreciationPage(printing::TextRun& run, const WorkArea& bemutat)
{
    SectionWriter& out = run.out();
    out.page(u"1201"_s, u"1"_s);
    // A reference, so every change to `kim` goes straight into the writer's own text.
    QString& kim = out.kim;

    // A: the method and the planning
    const int ertcsterv = answer(bemutat, u"ertcsterv"_s);
    // This memo is printed whatever `ertcsterv` holds. It gets no closing break because the pieces
    // that can follow it in this section start with their own.
    const QString ertcs = memo(bemutat, u"ertcs"_s);
    if (!ertcs.isEmpty())
        kim += crlf + ertcs;
    // Answers 1 to 4 give a fixed sentence and 5 gives a heading with its own memo; any other
    // value adds nothing here.
    if (ertcsterv >= 1 && ertcsterv <= 4) {
        kim += crlf +
               u"Az értékcsökkenés tervezésekor a cég az eszközök elhasználódásának ideje "
               "függvényében "_s +
               depreciationKind(ertcsterv) + u" leírást alkalmazott."_s;
    } else if (ertcsterv == 5) {
        kim += crlf + u"Értékcsökkenés tervezése:"_s + crlf;
        const QString ertcsegy = memo(bemutat, u"ertcsegy"_s);
        if (!ertcsegy.isEmpty())
            kim += ertcsegy + crlf;
    }
    // Only 3 and 4 combine several methods. For other answers, rows still present in `tleiras` are
    // ignored.
    const bool byGroups = ertcsterv == 3 || ertcsterv == 4;
    WorkArea& tleiras = run.table(u"tleiras"_s);
    const QList<QStringList> groups =
        byGroups ? assetGroupRows(tleiras, ertcsterv == 4) : QList<QStringList>{};
    if (!groups.isEmpty())
        kim += crlf + u"Az eszközcsoportok részletezése leírási módok szerint: "_s + crlf;
    out.szakaszir();

    // B: the asset groups
    if (!groups.isEmpty()) {
        if (ertcsterv == 3) {
            out.vcs1 = placed({{19, u"Lineárisan"_s}, {48, u"Degresszíven"_s}});
            out.vcs2 = QString(10, u' ') + QString(56, u'=');
            kim = withSeparators(groups, 10, 56);
        } else {
            out.vcs1 = placed(
                {{7, u"Lineárisan"_s}, {32, u"Degresszíven"_s}, {53, u"Teljesítményarányosan"_s}});
            out.vcs2 = QString(75, u'=');
            kim = withSeparators(groups, 0, 75);
        }
        out.szakaszir();
    }

    // C: low-value assets, residual value, changes, unplanned depreciation, records, costing
    for (const QString& field :
         {u"ertcsok"_s, u"maradv"_s, u"tervfel"_s, u"ertekel"_s, u"imjteszk"_s})
        kim += framed(memo(bemutat, field));
    // Every answer except 3 lets the costing memo through, and an empty memo still adds nothing.
    if (answer(bemutat, u"onkszab"_s) != 3)
        kim += framed(memo(bemutat, u"onkszov"_s));
    out.szakaszir();
}

// --- page 1202: inventories and valuation procedures ---

void valuationChangeTable(SectionWriter& out, WorkArea& erteljv)
{
    // The second heading is one word hyphenated over two lines, "Megváltoz-" above "tatott", so
    // `vcs1` and `vcs2` have to be changed together.
    out.vcs1 = placed({{43, u"Eredeti"_s}, {53, u"Megváltoz-"_s}, {66, u"Eltérés"_s}});
    out.vcs2 = placed({{15, u"Eszközcsoport"_s}, {42, u"értékelés"_s}, {55, u"tatott"_s}});
    out.vcs3 = placed({{44, u"e Ft"_s}, {56, u"e Ft"_s}, {68, u"e Ft"_s}});
    out.vcs4 = QString(75, u'=');
    QList<QStringList> rows;
    for (erteljv.goTop(); !erteljv.eof(); erteljv.skip())
        rows << rowLines({{QString(), cell(erteljv.text(u"eszkoz"_s), 39)},
                          {QString(), {plain(erteljv.number(u"eredet"_s), 11)}},
                          {u" "_s, {plain(erteljv.number(u"megv"_s), 11)}},
                          {u" "_s, {plain(erteljv.number(u"hatas"_s), 11)}}});
    // Assigned, not appended: the section holds the table alone, and an empty list leaves the text
    // empty.
    out.kim = withSeparators(rows, 0, 75);
}

// Writes section A for every client; the table and the reasons follow only when `ertelj` is 2.
void inventoryPage(printing::TextRun& run, const WorkArea& bemutat)
{
    SectionWriter& out = run.out();
    out.page(u"1202"_s, u"1"_s);
    QString& kim = out.kim;

    // A: inventory valuation and whether the procedures changed
    const int kertek = answer(bemutat, u"kertek"_s);
    switch (kertek) {
    case 1:
        kim += crlf +
               u"A készletek értékelése FIFO módszerrel (tényleges beszerzési áron) történik."_s;
        break;
    case 2:
        kim += crlf + u"A készletek értékelése átlagos beszerzési (előállítási) áron "
                      "(mérlegelt átlagáron) történik."_s;
        break;
    case 3:
        // an unnamed other method still gets its sentence, as the RTF notes write it
        kim += crlf + u"A készletek értékelése: "_s + bemutat.text(u"kerteke"_s).trimmed();
        break;
    default:
        break;
    }
    // This break closes the sentences of 2 and 3, and the next paragraph's leading break then
    // makes a blank line. After 1 the next paragraph follows on the very next line, and 4 adds
    // neither a sentence nor a break.
    if (kertek != 1 && kertek != 4)
        kim += crlf;
    const int ertelj = answer(bemutat, u"ertelj"_s);
    if (ertelj == 1)
        kim += crlf + u"Az értékelési eljárások az előző évihez képest nem változtak."_s + crlf;
    else if (ertelj == 2)
        kim += crlf +
               u"Az értékelési eljárások az előző évihez képest az alábbi eszközöknél "
               "változtak, aminek számszerűsített hatása:"_s +
               crlf;
    out.szakaszir();

    if (ertelj != 2)
        return;
    // B: the changed asset groups; with no row it holds only its headings and prints nothing
    valuationChangeTable(out, run.table(u"erteljv"_s));
    out.szakaszir();
    // C: the reasons
    kim += framed(memo(bemutat, u"erteljok"_s));
    out.szakaszir();
}

// --- page 1203: valuation principles of the previous year ---

void principlesPage(printing::TextRun& run, const WorkArea& bemutat)
{
    SectionWriter& out = run.out();
    out.page(u"1203"_s, u"1"_s);
    QString& kim = out.kim;

    // A
    const int ertelv = answer(bemutat, u"ertelv"_s);
    const QString opening = u"Az előző évi mérlegkészítésnél alkalmazott értékelési elvek "_s;
    if (ertelv == 1) {
        kim += crlf + opening + u"nem változtak."_s + crlf;
    } else if (ertelv == 2) {
        kim += crlf + opening + u"megváltoztak."_s;
        const QString ertelvok = memo(bemutat, u"ertelvok"_s);
        // The opening sentence has no break yet, so the reasons can be introduced on the same
        // line; without reasons the other branch supplies the break.
        if (!ertelvok.isEmpty())
            kim += u" A változást az alábbi tényezők okozták:"_s + crlf + ertelvok + crlf;
        else
            kim += crlf;
    }
    // The list shares its name with the answer field read above, but it is a separate table.
    WorkArea& effects = run.table(u"ertelv"_s);
    // Decided once, so that the announcement in A and the table in B agree. Answers 1 and 3
    // suppress both even if the list has rows. Blank-named rows do not count here, as the
    // chapter's program entry has them removed beforehand.
    const bool table = ertelv != 1 && ertelv != 3 && effects.count() > 0;
    if (table)
        kim += u"Ennek számszerűsített hatása:"_s + crlf;
    out.szakaszir();

    // B: the effects
    if (!table)
        return;
    out.vcs1 = placed({{20, u"Megnevezés"_s}, {45, u"Eredeti(e Ft)"_s}, {59, u"Módosult(e Ft)"_s}});
    out.vcs2 = QString(4, u' ') + QString(68, u'=');
    QList<QStringList> rows;
    for (effects.goTop(); !effects.eof(); effects.skip())
        rows << rowLines({{QString(4, u' '), cell(effects.text(u"szov"_s), 40)},
                          {QString(), {plain(effects.number(u"ered"_s), 12)}},
                          {u"  "_s, {plain(effects.number(u"mod"_s), 12)}}});
    kim = withSeparators(rows, 4, 68);
    out.szakaszir();
}

// --- pages 1204 and 1205: items in several places of the balance sheet ---

void classificationPages(printing::TextRun& run, const WorkArea& bemutat)
{
    // Any answer other than 1 skips both pages before `out.page` is called, so neither is opened.
    if (answer(bemutat, u"min"_s) != 1)
        return;
    SectionWriter& out = run.out();
    out.page(u"1204"_s, u"1"_s);
    out.kim += framed(memo(bemutat, u"minsz"_s));
    out.szakaszir();
    out.page(u"1205"_s, u"1"_s);
    out.kim += framed(memo(bemutat, u"minsz2"_s));
    out.szakaszir();
}

// --- page 1209: conversion, records, errors, audits, market position ---

QString conversionEnding(int arf)
{
    // The caller passes 2 to 6, so the default branch is the wording for 6.
    switch (arf) {
    case 2:
        return u"a Magyar Nemzeti Bank által közzétett, hivatalos devizaárfolyamon történt."_s;
    case 3:
        return u"a hitelintézet által meghirdetett devizavételi és devizaeladási árfolyam "
               "átlagán történt."_s;
    case 4:
        return u"a hitelintézet által meghirdetett devizavételi árfolyamon történt."_s;
    case 5:
        return u"a hitelintézet által meghirdetett devizaeladási árfolyamon történt."_s;
    default:
        return u"az Európai Központi Bank által közzétett, hivatalos devizaárfolyamon történt."_s;
    }
}

void closingPage(printing::TextRun& run, const WorkArea& bemutat)
{
    SectionWriter& out = run.out();
    out.page(u"1209"_s, u"1"_s);
    QString& kim = out.kim;

    // foreign-currency conversion
    const int arf = answer(bemutat, u"arf"_s);
    const QString arfsz = memo(bemutat, u"arfsz"_s);
    if (arf >= 2 && arf <= 6) {
        kim += crlf +
               u"Külföldi pénzértékre szóló eszközök és kötelezettségek forintra történő "
               "átszámítása "_s +
               conversionEnding(arf) + crlf;
        // The extra memo follows the sentence only for 4 to 6; 2 and 3 print without it, and 7
        // prints the memo alone.
        if (arf >= 4 && !arfsz.isEmpty())
            kim += arfsz + crlf;
    } else if (arf == 7) {
        kim += framed(arfsz);
    }

    // analytical records and accruals, one paragraph when both are written
    const QString annyilv = memo(bemutat, u"annyilv"_s);
    const QString aktpassz = memo(bemutat, u"aktpassz"_s);
    // Exactly one break closes the paragraph. With both memos, the first leaves its break out and
    // the second joins it after a blank; with one memo, that one brings both breaks.
    if (!annyilv.isEmpty())
        kim += crlf + annyilv + (aktpassz.isEmpty() ? crlf : QString());
    if (!aktpassz.isEmpty())
        kim += (annyilv.isEmpty() ? crlf : u" "_s) + aktpassz + crlf;

    // significant errors, self-revision and audits
    const QString lenyhiba = memo(bemutat, u"lenyhiba"_s);
    const int onell = answer(bemutat, u"onell"_s);
    const int ellen = answer(bemutat, u"ellen"_s);
    kim += framed(lenyhiba);
    // Without an error memo something else has to open the paragraph. If no sentence follows, this
    // lone break is dropped by the blank test at the end.
    if (lenyhiba.isEmpty() && onell != 3)
        kim += crlf;
    if (onell == 1) {
        // The trailing blank lets the audit sentence continue on the same line. Answer 3 for
        // `ellen` brings no audit sentence, so the break is added here instead.
        kim += u"A cégnél az év során jelentősebb hiba miatt önellenőrzés nem történt. "_s;
        if (ellen == 3)
            kim += crlf;
    } else if (onell == 2) {
        kim += u"A cégnél az év során jelentősebb hiba miatt önellenőrzés történt."_s + crlf;
        const QString onszov = memo(bemutat, u"onszov"_s);
        if (!onszov.isEmpty())
            kim += onszov + crlf;
    }
    // The remaining case: neither the memo nor the self-revision part has opened the paragraph, so
    // the audit sentence needs its own leading break.
    if (lenyhiba.isEmpty() && onell == 3 && ellen != 3)
        kim += crlf;
    const QString audits = u"A cégnél az év során történt ellenőrzések jelentősebb összegű "
                           "eltéréseket "_s;
    if (ellen == 1) {
        kim += audits + u"nem állapítottak meg."_s + crlf;
    } else if (ellen == 2) {
        kim += audits + u"állapítottak meg."_s + crlf;
        const QString ellszov = memo(bemutat, u"ellszov"_s);
        if (!ellszov.isEmpty())
            kim += u"Ennek hatásai:"_s + crlf + ellszov + crlf;
    }

    // market position and going concern
    kim += framed(memo(bemutat, u"piaci_hely"_s));

    // Line breaks alone are no text to write.
    if (kim.trimmed().isEmpty())
        kim.clear();
    out.szakaszir();
}

} // namespace

// Positions `bemutat` on its first row once, and the page functions then read their answers from
// there; they move only through the other lists. The calls follow the order of the page numbers.
void nyszalt2(printing::TextRun& run)
{
    WorkArea& bemutat = run.table(u"bemutat"_s);
    bemutat.goTop();
    depreciationPage(run, bemutat);
    inventoryPage(run, bemutat);
    principlesPage(run, bemutat);
    classificationPages(run, bemutat);
    closingPage(run, bemutat);
}

// The pairs name a list and the column whose blank rows are removed before the text is built. The
// last list names every table this chapter opens through `run.table`, so a newly used table
// belongs there too.
printing::ChapterProgram nyszalt2Program()
{
    // The asset-group list has no key column: its blank rows are passed over where it is
    // printed.
    return {u"12"_s,
            u"nyszalt2"_s,
            nyszalt2,
            {{u"erteljv"_s, u"eszkoz"_s}, {u"ertelv"_s, u"szov"_s}},
            {u"bemutat"_s, u"tleiras"_s, u"erteljv"_s, u"ertelv"_s}};
}

} // namespace chapters
