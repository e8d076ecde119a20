/*
 * Builds the chapter from the answers in `tajek` and the lists that go with them. `nytaj()`
 * positions the one-record tables and then calls the section builders in print order. A builder
 * fills the shared SectionWriter, the header lines `vcs1` to `vcs4` and the body `kim`, and
 * `szakaszir()` writes the section out, so the order of the calls is the order of the printed
 * text. The list sections rely on `forEachEntry()` and `entries()`, which apply the same name
 * test, so that a count, its heading and the numbered table agree.
 */
#include "chapters/general/nytaj.h"

#include "chapters/frame/textkit.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"
#include "printing/justify.h"
#include "printing/sections.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using printing::SectionWriter;
using tbl::Decimal;
using tbl::WorkArea;

namespace chapters {

using namespace textkit;

namespace {

// A name made up of spaces counts as no name. `nytajProgram()` uses the same field, `nev`, for the
// rows to be removed.
bool named(const WorkArea& a)
{
    return !a.text(u"nev"_s).trimmed().isEmpty();
}

/// Visits the rows of a list that hold a name, in stored order, with their running number
/// from 1. A row without a name is no entry, whether or not it has been removed yet.
void forEachEntry(WorkArea& list, const std::function<void(const WorkArea&, int)>& visit)
{
    // The walk moves the list's own cursor and hands the list itself to `visit` as the row, so a
    // visitor must neither move it nor start a second walk over it. With the rows "A", blank, "B"
    // the visitor gets A as 1 and B as 2. A later walk may follow, because it starts from the top
    // again.
    int n = 0;
    for (list.goTop(); !list.eof(); list.skip())
        if (named(list))
            visit(list, ++n);
}

// Counts by the same test as `forEachEntry()`, so 0 means that a table built from the list would
// have no lines.
qint64 entries(WorkArea& list)
{
    return list.count(named);
}

/// An empty line and the text, as one section; nothing for an empty text.
void textSection(SectionWriter& out, const QString& text)
{
    if (text.isEmpty())
        return;
    out.kim = crlf + text;
    out.szakaszir();
}

// --- holdings ---

struct Holdings
{
    // Table that holds the undertakings.
    QString list;
    // Field of `tajek` whose value 1 leaves the whole list out.
    QString answer;
    QString one;    ///< heading over a single undertaking
    QString more;   ///< heading over several
    bool figures;   ///< the list also holds the undertakings' equity and result
    QString result; ///< the header of the figures table's last column
};

// Running number, name and seat of the undertakings. The header is 3 + 3 + 2 + 32 + 2 + 32 = 74
// characters wide, as is the rule with its 2 blanks and 72 signs, so a changed column width has to
// be carried through header, rule and rows.
void namesTable(SectionWriter& out, WorkArea& list)
{
    out.vcs1 = blanks(3) + u"Ssz"_s + blanks(2) + centred(u"Név"_s, 32) + blanks(2) +
               centred(u"Székhely"_s, 32);
    out.vcs2 = blanks(2) + QString(72, u'=');
    QStringList lines;
    forEachEntry(list, [&](const WorkArea& row, int n) {
        lines << rowLines({{blanks(3), {plain(n, 2)}},
                           {blanks(2), cell(row.text(u"nev"_s), 32)},
                           {blanks(2), cell(row.text(u"szek"_s), 34)}});
    });
    out.kim = lines.join(crlf);
    out.szakaszir();
}

// The names are not repeated here. The running number ties a line to the same line of
// `namesTable()`, which holds as long as both walk the same list through `forEachEntry()`.
void figuresTable(SectionWriter& out, WorkArea& list, const QString& result)
{
    // The header texts take the 13-character width of the figures below them: five columns after 7
    // characters, 72 in total. Blanks at the end of a label, as in `tőke  `, push it to the left
    // inside its column.
    const auto field = [](const QString& s) { return s.rightJustified(13); };
    out.vcs1 = blanks(4) + u"Ssz"_s + field(u"Saját"_s) + field(u"Jegyzett"_s) +
               field(u"Tartalék"_s) + field(u"Részesedési"_s) + field(result);
    out.vcs2 = blanks(7) + field(u"tőke"_s) + field(u"tőke  "_s) + blanks(13) +
               field(u"arány   "_s) + field(u"eredmény"_s);
    out.vcs3 = blanks(3) + QString(70, u'=');
    QStringList lines;
    forEachEntry(list, [&](const WorkArea& row, int n) {
        lines << blanks(4) + plain(n, 2) + u' ' + plain(row.number(u"stoke"_s), 13) +
                     plain(row.number(u"jtoke"_s), 13) + plain(row.number(u"tartalek"_s), 13) +
                     twoDecimals(row.number(u"reszar"_s), 13) + plain(row.number(u"merlege"_s), 13);
    });
    out.kim = lines.join(crlf);
    out.szakaszir();
}

// Writes up to three sections for a kind of holding: the heading, the names and the figures.
// Answer 1 suppresses the list even if rows were left in it; with another answer the named rows
// decide.
void holdings(printing::TextRun& run, const WorkArea& tajek)
{
    const Holdings lists[] = {
        {u"leanyv"_s, u"leany"_s, u"A társaság leányvállalata:"_s,
         u"A társaság leányvállalatai az alábbiak:"_s, true, u"Adózott"_s},
        {u"kozosv"_s, u"kozos"_s, u"A társasággal közösen vezetett vállalkozás:"_s,
         u"A társaságnak az alábbi vállalkozásokkal van közösen vezetett vállalkozása"_s, true,
         u"Adózott "_s},
        {u"tarsultv"_s, u"tarsult"_s, u"A vállalkozás társult vállalkozása:"_s,
         u"A vállalkozás társult vállalkozásai:"_s, true, u"Adózott"_s},
        {u"egyebv"_s, u"egyeb"_s, u"A társasággal egyéb részesedési viszonyban levő vállalkozás:"_s,
         u"A társasággal egyéb részesedési viszonyban levő vállalkozások:"_s, false, QString()},
    };
    SectionWriter& out = run.out();
    for (const Holdings& h : lists) {
        if (answer(tajek, h.answer) == 1)
            continue;
        WorkArea& list = run.table(h.list);
        const qint64 count = entries(list);
        if (count == 0)
            continue;
        // The count covers named rows, so one undertaking beside a blank row still gets the
        // singular heading.
        out.kim = crlf + (count == 1 ? h.one : h.more);
        out.szakaszir();
        namesTable(out, list);
        // `egyebv` is the one list without these figures, so its rows are not asked for `stoke`
        // and the other amount fields.
        if (h.figures) {
            out.uressor();
            figuresTable(out, list, h.result);
        }
    }
}

// --- members and companies under influence ---

void membersTable(SectionWriter& out, WorkArea& list)
{
    // Fills the header lines and `kim` without writing them: `influence()` calls `szakaszir()` for
    // this table and for `companiesTable()` alike.
    out.vcs1 = blanks(3) + centred(u"Név"_s, 29) + blanks(2) + u"Székhely"_s.rightJustified(15) +
               blanks(9) + u"Szavazati arány"_s;
    out.vcs2 = blanks(2) + QString(72, u'=');
    QStringList lines;
    forEachEntry(list, [&](const WorkArea& row, int) {
        lines << rowLines({{blanks(3), cell(row.text(u"nev"_s), 29)},
                           {blanks(2), cell(row.text(u"hol"_s), 29)},
                           {blanks(2), {twoDecimals(row.number(u"szavaz"_s), 6) + u" %"_s}}});
    });
    out.kim = lines.join(crlf);
}

// Leaves the writing to `influence()`, as `membersTable()` does. The extra capital column is paid
// for by the name and the seat, which shrink from 29 to 25 characters.
void companiesTable(SectionWriter& out, WorkArea& list)
{
    // The 56 blanks span the name and seat columns with their gaps, 2 + 25 + 2 + 25 + 2, which
    // puts the first header line over the figures. A row then measures 56 + 9 + 2 + 8 = 75
    // characters, the 8 being the percentage and its sign.
    out.vcs1 = blanks(56) + centred(u"Jegyzett"_s, 9) + u"Szavazatok"_s;
    out.vcs2 = blanks(2) + centred(u"Név"_s, 25) + blanks(2) + centred(u"Székhely"_s, 25) +
               blanks(2) + centred(u"tőke"_s, 9) + centred(u"aránya"_s, 10);
    out.vcs3 = blanks(2) + QString(72, u'=');
    QStringList lines;
    forEachEntry(list, [&](const WorkArea& row, int) {
        lines << rowLines({{blanks(2), cell(row.text(u"nev"_s), 25)},
                           {blanks(2), cell(row.text(u"hol"_s), 25)},
                           {blanks(2), {plain(row.number(u"jtoke"_s), 9)}},
                           {blanks(2), {twoDecimals(row.number(u"szavaz"_s), 6) + u" %"_s}}});
    });
    out.kim = lines.join(crlf);
}

void influence(printing::TextRun& run, const WorkArea& tajek)
{
    const QString ptk = u"Azon gazdasági társaságok, ahol a vállalkozó a Ptk. rendelkezései "
                        "szerint "_s;
    const struct
    {
        QString list;
        QString answer;
        QString heading;
        // True for companies in which the client has the influence, false for the client's own
        // members; it picks the table layout.
        bool companies;
    } lists[] = {
        {u"tobbef1"_s, u"tobb1"_s, u"Többségi befolyással rendelkező tagok:"_s, false},
        {u"kozbef1"_s, u"kozb1"_s,
         u"Minősített többséget biztosító befolyással rendelkező tagok:"_s, false},
        {u"tobbef2"_s, u"tobb2"_s, ptk + u"többségi befolyással rendelkezik:"_s, true},
        {u"kozbef2"_s, u"kozb2"_s,
         ptk + u"minősített többséget biztosító befolyással rendelkezik:"_s, true},
    };
    SectionWriter& out = run.out();
    for (const auto& l : lists) {
        if (answer(tajek, l.answer) == 1)
            continue;
        WorkArea& list = run.table(l.list);
        // Tested before the heading is written, so that no heading stands over an empty table.
        if (entries(list) == 0)
            continue;
        out.kim = crlf + l.heading;
        out.szakaszir();
        if (l.companies)
            companiesTable(out, list);
        else
            membersTable(out, list);
        out.szakaszir();
    }
}

// --- related-party transactions ---

void relatedParties(printing::TextRun& run, const WorkArea& tajek)
{
    SectionWriter& out = run.out();
    // Here 2 is the answer for no such transaction and 1 brings the itemised list, whereas in
    // `holdings()` and `influence()` it is 1 that leaves a list out. Another value prints nothing.
    const int kugylet = answer(tajek, u"kugylet"_s);
    if (kugylet == 2) {
        out.kim = crlf +
                  u"A kapcsolt felekkel lebonyolított olyan ügylet, amely lényeges és nem "
                  "szokásos piaci feltételek között valósult meg,"_s +
                  u" az üzleti évben nem volt."_s;
        out.szakaszir();
        return;
    }
    if (kugylet != 1)
        return;
    QStringList paragraphs;
    // The empty string that opens an entry becomes an empty line in the join. The value is in
    // forints, not in thousands like the officers' amounts, and it loses its padding because it
    // stands in running text.
    forEachEntry(run.table(u"kapcsugy"_s), [&](const WorkArea& row, int) {
        paragraphs << QString() << u"Kapcsolt fél neve: "_s + row.text(u"nev"_s).trimmed()
                   << u"Kapcsolat jellege: "_s + row.text(u"jelleg"_s).trimmed()
                   << u"Ügylet értéke áfával (Ft) : "_s +
                          grouped(row.number(u"ertek"_s), 13).trimmed() + u" Ft"_s;
        // Both descriptions are optional; without the test a label would be printed with nothing
        // after it.
        const QString inf = row.text(u"inf"_s).trimmed();
        if (!inf.isEmpty())
            paragraphs << u"Ügyletre vonatkozó információ: "_s + inf;
        const QString hatas = row.text(u"hatas"_s).trimmed();
        if (!hatas.isEmpty())
            paragraphs << u"Pénzügyi helyzetre gyakorolt hatás: "_s + hatas;
    });
    // The general remark does not depend on the list: it is printed under the heading even when
    // there is no named transaction.
    const QString mkugylet = memo(tajek, u"mkugylet"_s);
    if (!mkugylet.isEmpty())
        paragraphs << QString() << mkugylet;
    // The heading ends in a colon: with no transaction and no further information it would
    // introduce nothing.
    if (paragraphs.isEmpty())
        return;
    out.kim = crlf +
              u"A kapcsolt felekkel lebonyolított lényeges és nem szokásos piaci feltételek "
              "között megvalósult"_s +
              u" ügyletekre vonatkozó információk:"_s + crlf + paragraphs.join(crlf);
    out.szakaszir();
}

// --- officers: pay, pensions, advances and loans ---

/// The organs of the company as the officers' sentences name them.
enum class Organs
{
    None,
    BoardAndSupervisory,
    Board,
    ManagementAndSupervisory,
    Management,
};

// The board flag `ig` is tested before the management flag `ugyv`, so a client with both is worded
// as having a board. The supervisory flag `fb` alone gives `None`, and `paySentences()` then adds
// nothing.
Organs organs(const WorkArea& ceg)
{
    const bool fb = ceg.logical(u"fb"_s);
    if (ceg.logical(u"ig"_s))
        return fb ? Organs::BoardAndSupervisory : Organs::Board;
    if (ceg.logical(u"ugyv"_s))
        return fb ? Organs::ManagementAndSupervisory : Organs::Management;
    return Organs::None;
}

/// The wording that names the company's organs.
QString byOrgans(Organs o, const QString& boardAndSupervisory, const QString& board,
                 const QString& managementAndSupervisory, const QString& management)
{
    switch (o) {
    case Organs::BoardAndSupervisory:
        return boardAndSupervisory;
    case Organs::Board:
        return board;
    case Organs::ManagementAndSupervisory:
        return managementAndSupervisory;
    // This branch would also take `None`, which `paySentences()` rules out before it asks for a
    // wording.
    default:
        return management;
    }
}

/// The four lines that split an amount between the board or the management and the
/// supervisory board.
QStringList breakdown(const QString& firstLabel, Decimal first, Decimal supervisory)
{
    // The labels are padded to 21 characters, so with the 13-character amount and ` ezer Ft` a
    // line measures 42, the length of the rule. The total is computed here and not read from a
    // field: 1200 and 300 give 1500.
    const QString indent = blanks(5);
    return {indent + firstLabel + grouped(first, 13) + u" ezer Ft"_s,
            indent + u"Felügyelő bizottság :"_s + grouped(supervisory, 13) + u" ezer Ft"_s,
            indent + QString(42, u'-'),
            indent + u"           Összesen :"_s + grouped(first + supervisory, 13) + u" ezer Ft"_s};
}

// Appends the sentences on pay and on pensions to the list that `officers()` joins into one
// section. For both questions 1 says that there was none and 2 brings the amounts: a breakdown
// with a total when there is a supervisory board, otherwise a single figure inside the sentence.
// Another answer leaves its sentence out.
void paySentences(QStringList& paragraphs, const WorkArea& tajek, const WorkArea& ceg)
{
    const Organs o = organs(ceg);
    if (o == Organs::None)
        return;
    const bool supervisory =
        o == Organs::BoardAndSupervisory || o == Organs::ManagementAndSupervisory;
    // `ig` decides here as it does first in `organs()`, so the label of the breakdown agrees with
    // the wording of the sentence above it.
    const QString firstLabel =
        ceg.logical(u"ig"_s) ? u"Igazgatóság         :"_s : u"Ügyvezetés          :"_s;

    const int jaran = answer(tajek, u"jaran"_s);
    const Decimal igjar = tajek.number(u"igjar"_s);
    if (jaran == 1 || jaran == 2) {
        const QString who = byOrgans(
            o, u"Az igazgatóság és a felügyelő bizottság tagjai"_s, u"Az igazgatóság tagjai"_s,
            u"Az ügyvezetés és a felügyelő bizottság tagjai"_s, u"Az ügyvezetés tagjai"_s);
        paragraphs << QString();
        if (jaran == 1)
            paragraphs << who + u" tevékenységükért járandóságot nem vettek fel."_s;
        else if (supervisory)
            paragraphs << who + u" tevékenységükért az alábbi járandóságot vették fel:"_s;
        else
            paragraphs << who + u" tevékenységükért "_s + plain(igjar, 0) +
                              u" ezer Ft járandóságot vettek fel."_s;
        // Only the wording for a management with a supervisory board has an empty line between the
        // sentence and its breakdown.
        if (jaran == 2 && o == Organs::ManagementAndSupervisory)
            paragraphs << QString();
        if (jaran == 2 && supervisory)
            paragraphs << breakdown(firstLabel, igjar, tajek.number(u"ugyvjar"_s));
    }

    const int nyugdij = answer(tajek, u"nyugdij"_s);
    const Decimal igny = tajek.number(u"igny"_s);
    if (nyugdij == 1 || nyugdij == 2) {
        const QString whom = byOrgans(
            o, u"igazgatósági és felügyelő bizottsági tagjaival"_s, u"igazgatósági tagjaival"_s,
            u"ügyvezetőivel és felügyelő bizottsági tagjaival"_s, u"ügyvezetőivel"_s);
        // The sentence is left open on purpose of its three endings: ` nincs.`, a colon before the
        // breakdown, or the amount itself.
        const QString s =
            u"A társaság korábbi "_s + whom + u" szemben fennálló nyugdíjfizetési kötelezettség"_s;
        if (nyugdij == 1)
            paragraphs << s + u" nincs."_s;
        else if (supervisory)
            paragraphs << s + u':' << QString()
                       << breakdown(firstLabel, igny, tajek.number(u"ugyvny"_s));
        else
            paragraphs << s + u' ' + plain(igny, 0) + u" ezer Ft."_s;
    }
}

// Joins the pay sentences and the statement on advances and loans into one section. For the
// answers 2 and 3 that statement ends in a colon, and it is `nytaj()` that must follow it with the
// tables or the free text.
void officers(printing::TextRun& run, const WorkArea& tajek, bool fullReport)
{
    QStringList paragraphs;
    if (fullReport)
        paySentences(paragraphs, tajek, run.table(u"ceg"_s));
    const QString opening = u"A társaság a vezető tisztségviselők részére "_s;
    switch (answer(tajek, u"elkolcs"_s)) {
    case 1:
        paragraphs << opening + u"sem előleget, sem kölcsönt nem folyósított."_s;
        break;
    case 2:
    case 3:
        paragraphs << opening + u"az alábbi kifizetéseket teljesítette:"_s;
        break;
    default:
        break;
    }
    SectionWriter& out = run.out();
    out.kim = paragraphs.join(crlf);
    out.szakaszir();
}

// The amounts sit in numbered fields. For the management or the board, `szam1` to `szam4` hold the
// advance paid, the advance repaid, the loan paid and the loan repaid, while `szam5` and `szam6`
// hold the interest, total and paid. The supervisory board's fields follow in the same order six
// places higher, `szam7` to `szam12`.
void advancesTables(printing::TextRun& run, const WorkArea& ceg)
{
    WorkArea& elkolcs = run.table(u"elkolcs"_s);
    elkolcs.goTop();
    // The screen adds the one row of amounts when it first opens; without it every amount is 0.
    const auto szam = [&](int n) { return elkolcs.number(u"szam%1"_s.arg(n)); };
    const bool supervisory = ceg.logical(u"fb"_s);
    const QString label = blanks(4) + (ceg.logical(u"ugyv"_s) ? u"Ügyvezetés"_s : u"Igazgatóság"_s);
    const QString supervisoryLabel = u"Felügyelő Bizottság "_s;
    SectionWriter& out = run.out();

    // advances and loans
    out.vcs1 = blanks(22) + u"E   L   Ő   L   E   G"_s + blanks(8) + u"K  Ö  L  C  S   Ö   N"_s +
               blanks(3);
    out.vcs2 = blanks(21) + u"folyósított"_s + blanks(4) + u"visszafiz."_s + blanks(3) +
               u"folyósított"_s + blanks(4) + u"visszafiz."_s + blanks(1);
    out.vcs3 = blanks(25) + QStringList(4, u"e Ft"_s).join(blanks(10)) + blanks(4);
    out.vcs4 = QString(75, u'=');
    // Builds a row from a label and four amounts. `column` receives 1 to 4 and decides what is
    // read, so the same code serves stored rows and the computed total. With a 19-character label
    // the row measures 19 + 4 * 12 + 3 * 2 + 2 = 75, the length of the rule.
    const auto four = [&](const QString& rowLabel, const std::function<Decimal(int)>& column,
                          const QString& after) {
        QString line = rowLabel;
        for (int c = 1; c <= 4; ++c)
            line += grouped(column(c), 12) + (c < 4 ? blanks(2) : after);
        return line;
    };
    // Without a supervisory board there is one row and no total. With one, the total row adds the
    // two organs column by column: 500 in `szam1` and 200 in `szam7` give 700 in the first column.
    if (!supervisory) {
        out.kim = four(label.leftJustified(19), szam, blanks(2));
    } else {
        out.kim = QStringList{four(label.leftJustified(20), szam, blanks(2)), QString(75, emDash),
                              four(
                                  supervisoryLabel, [&](int c) { return szam(c + 6); }, blanks(1)),
                              QString(75, u'='),
                              four(
                                  u" Ö s s z e s e n :  "_s,
                                  [&](int c) { return szam(c) + szam(c + 6); }, blanks(1))}
                      .join(crlf);
    }
    out.szakaszir();

    // their interest
    out.uressor();
    out.vcs1 = blanks(21) + u"E  Z  E  K    K  A  M  A  T  A"_s + blanks(2);
    out.vcs2 = blanks(21) + u"teljes összeg"_s + blanks(6) + u"megfizetett"_s + blanks(1);
    out.vcs3 = supervisory ? blanks(26) + u"e Ft"_s + blanks(14) + u"e Ft"_s + blanks(4)
                           : blanks(25) + u"e Ft"_s + blanks(14) + u"e Ft"_s + blanks(5);
    out.vcs4 = QString(52, u'=');
    const auto two = [&](const QString& rowLabel, Decimal total, Decimal paid) {
        return rowLabel + grouped(total, 11) + blanks(7) + grouped(paid, 11);
    };
    // The supervisory and total labels are 20 characters long, the width to which the first label
    // is padded, so the amounts of the three rows line up.
    QStringList lines{two(label.leftJustified(20), szam(5), szam(6))};
    if (supervisory)
        lines << QString(52, emDash) << two(supervisoryLabel, szam(11), szam(12))
              << QString(52, u'=')
              << two(u"  Ö s s z e s e n : "_s, szam(5) + szam(11), szam(6) + szam(12));
    out.kim = lines.join(crlf);
    out.szakaszir();
}

} // namespace

// Writes the title on page 2100 and the contents on page 2101. `bemutat` and `tajek` are moved to
// their first row before they are read; `ceg` is read at the row where it stands, which has to be
// the client's.
void nytaj(printing::TextRun& run)
{
    SectionWriter& out = run.out();
    // The writer is shared, so text or header lines left in it from earlier use could otherwise
    // get into the title section.
    out.kim.clear();
    out.vcs1.clear();
    out.vcs2.clear();
    out.vcs3.clear();
    out.vcs4.clear();
    WorkArea& bemutat = run.table(u"bemutat"_s);
    bemutat.goTop();
    WorkArea& tajek = run.table(u"tajek"_s);
    tajek.goTop();
    const WorkArea& ceg = run.table(u"ceg"_s);
    // Report mode 2 prints only what the simplified annual report needs.
    const bool fullReport = answer(bemutat, u"kmod"_s) != 2;

    out.page(u"2100"_s, u"1"_s);
    out.kim = crlf + crlf + blanks(21) + u"T á j é k o z t a t ó    r é s z"_s;
    out.szakaszir();
    out.uressor();

    out.page(u"2101"_s, u"1"_s);
    // Holdings and influence belong to the full report alone. The related parties and the advances
    // appear in both modes, and `officers()` takes the flag because just its pay and pension
    // sentences depend on it.
    if (fullReport) {
        holdings(run, tajek);
        influence(run, tajek);
    }
    relatedParties(run, tajek);
    officers(run, tajek, fullReport);
    // This has to come after `officers()`, whose sentence introduces it: answer 2 brings the
    // tables, answer 3 the free text `elkolcsm`. The `elkgar` text follows in both cases.
    const int elkolcs = answer(tajek, u"elkolcs"_s);
    if (elkolcs == 2)
        advancesTables(run, ceg);
    if (elkolcs == 3)
        textSection(out, memo(tajek, u"elkolcsm"_s));
    if (elkolcs == 2 || elkolcs == 3)
        textSection(out, memo(tajek, u"elkgar"_s));

    // A text brings its own empty line in front, so a missing one leaves no gap. With both
    // missing, `szakaszir()` is still called, with an empty body.
    QStringList closing;
    for (const QString& field : {u"sajtev"_s, u"rendel"_s}) {
        const QString m = memo(tajek, field);
        if (!m.isEmpty())
            closing << QString() << m;
    }
    out.kim = closing.join(crlf);
    out.szakaszir();
}

printing::ChapterProgram nytajProgram()
{
    // These nine lists have entries recognised by `nev`. `elkolcs` is read by its amount fields
    // and has no name to test, so it appears only among the tables below, which are the ones the
    // chapter opens through `run.table()`.
    std::vector<printing::BlankRows> lists;
    for (const QString& list : {u"leanyv"_s, u"kozosv"_s, u"tarsultv"_s, u"egyebv"_s, u"tobbef1"_s,
                                u"kozbef1"_s, u"tobbef2"_s, u"kozbef2"_s, u"kapcsugy"_s})
        lists.push_back({list, u"nev"_s});
    return {u"21"_s,
            u"nytaj"_s,
            nytaj,
            lists,
            {u"bemutat"_s, u"ceg"_s, u"tajek"_s, u"elkolcs"_s, u"leanyv"_s, u"kozosv"_s,
             u"tarsultv"_s, u"egyebv"_s, u"tobbef1"_s, u"kozbef1"_s, u"tobbef2"_s, u"kozbef2"_s,
             u"kapcsugy"_s}};
}

} // namespace chapters
