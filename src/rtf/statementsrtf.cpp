// The balance sheet, the income statement and the cash-flow statement as RTF: the rows of
// the statement tables as the print cursors select them, with their amounts as stored.

#include "rtf/docwriters.h"

#include "platform/text/conversions.h"
#include "statements/export/keszit.h"

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

// Language 2 takes the second text and 3 the third; any other value falls back to the Hungarian
// one.
QString tr3(const DocContext& c, const QString& hu, const QString& en, const QString& de)
{
    return c.o.nyelv == 2 ? en : c.o.nyelv == 3 ? de : hu;
}

/// A statement amount: grouped; a zero empty in a detail row and "0" in every other one,
/// except in the modification column when no row has a modification.
QString amountText(tbl::Decimal v, bool detail, bool modColumn = false, bool anyMod = true)
{
    // The raw value is tested, so a negative amount or a bare fraction also counts as filled and
    // is printed even in a detail row.
    if (v.raw() != 0)
        return grouped(v);
    if (detail || (modColumn && !anyMod))
        return QString();
    return u"0"_s;
}

/// The empty bold 10-point paragraph that opens the statements' heading rows.
void emptyHeadingCell(DocContext& c, bool paragraph)
{
    Markup m = Markup::words("pard\\plain\\li50\\ri50\\ql\\f0\\fs20\\b\\intbl");
    // The extra paragraph gives the empty cell two lines, like the neighbouring headings that are
    // broken by a \line.
    if (paragraph)
        m += Markup::word("par");
    c.w.szovegny(m + Markup::word("cell"));
}

// Right edge of the first of the two company cells. It moves left as the registration caption in
// the second cell grows longer, from 5700 for Hungarian to 4400 for German.
int firstEdge(const DocContext& c)
{
    return c.o.nyelv == 2 ? 5000 : c.o.nyelv == 3 ? 4400 : 5700;
}

// chars() takes the first and last position, counted from 1, so 0109123456 becomes 01-09-123456.
QString shortRegistration(const DocContext& c)
{
    const QString r = c.ceg.text(u"cegjegy"_s);
    return chars(r, 1, 2) + u'-' + chars(r, 3, 4) + u'-' + chars(r, 5, 10);
}

// Same grouping as shortRegistration(), but the last group runs on to position 15. The
// micro-entity headings use this one.
QString longRegistration(const DocContext& c)
{
    const QString r = c.ceg.text(u"cegjegy"_s);
    return chars(r, 1, 2) + u'-' + chars(r, 3, 4) + u'-' + chars(r, 5, 15);
}

// Groups of 8, 4, 3 and 2 characters: 12345678901234567 becomes 12345678-9012-345-67.
QString statisticalCode(const DocContext& c)
{
    const QString k = c.ceg.text(u"ksh"_s);
    return chars(k, 1, 8) + u'-' + chars(k, 9, 12) + u'-' + chars(k, 13, 15) + u'-' +
           chars(k, 16, 17);
}

QString period(const DocContext& c)
{
    return datum(c.o.kdat) + u"  -  "_s + datum(c.o.vdat);
}

/// The borderless row of the period, the registration number and the statistical code of
/// the income statement and the cash flow.
void companyRow(DocContext& c)
{
    // Two edges are declared, so exactly two cells must follow before tsorveg() ends the row. Each
    // table row in these writers keeps this match between edges and cells.
    c.t.turessor(kLapszel, 0, 2, false, {firstEdge(c), kLapszel});
    // The caption carries a \line control word and therefore goes through fixedText(), while the
    // period is added as ordinary text through Markup.
    c.t.tszbalb(
        fixedText(tr3(c, u"\\line Időszak: "_s, u"\\line Period: "_s, u"\\line Perioden: "_s)) +
        Markup(period(c)));
    c.t.tszbalb(
        Markup(tr3(c, u"Cégjegyzékszám:  "_s, u"Registration Number:  "_s,
                   u"Nummer der Firmeneintragung:  "_s) +
               shortRegistration(c)) +
        Markup::word("line") +
        Markup(tr3(c, u"KSH-szám:  "_s, u"Statistical Code:  "_s, u"Statistisches Zeichen:  "_s) +
               statisticalCode(c)));
    c.t.tsorveg();
}

// Micro differs from Statement only in the signature caption; CashFlow changes only the spacing.
enum class Closing
{
    Statement,
    Micro,
    CashFlow,
};

/// Audit remark, place and date and the signature block.
void closingBlock(DocContext& c, Closing kind = Closing::Statement)
{
    RtfWriter& w = c.w;
    const bool cashFlow = kind == Closing::CashFlow;
    const int between = cashFlow ? 1 : 3;
    const bool micro = kind == Closing::Micro;
    w.usor(between);
    // Value 2 adds the sentence that the figures aren't supported by an audit, followed by the
    // same gap as before it. Any other value goes straight on to the place and date.
    if (c.o.kellen == 2) {
        w.szovegny(tr3(c, u"A közzétett adatok könyvvizsgálattal nincsenek alátámasztva."_s,
                       u"The data disclosed are not supported by an audit."_s,
                       u"Die veröffentlichten Angaben sind durch Wirtschaftsprüfung nicht "
                       u"begründet."_s));
        w.usor(between);
    }
    // Without the remark the gap before the date adds up to 1 + 1 = 2 for the cash flow, against 3
    // for the statements.
    if (cashFlow)
        w.usor(1);
    // This is the print date chosen on the export screen, not the end of the period.
    w.szovegny(u"         "_s + c.ceg.text(u"varos"_s).trimmed() + u", "_s + datum(c.o.nydat) +
               u'.');
    w.usor(cashFlow ? 3 : 2);
    c.t.talair1(micro ? tr3(c, u"Vállalkozói képviseletre jogosult személy aláírása"_s,
                            u"Signature of the person authorized to represent the contractor"_s,
                            u"Unterschrift der vertretungsberechtigten Person des "
                            u"Auftragnehmers"_s)
                      : tr3(c, u"Cégszerű aláírás"_s, u"Signature"_s, u"Unterschrift"_s));
}

// Hands over only what decides the selection of the rows: language, rows and columns. The other
// export options are used directly by the writers.
statements::PrintOptions printOptions(const DocContext& c)
{
    statements::PrintOptions p;
    p.nyelv = c.o.nyelv;
    p.sorok = c.o.sorok;
    p.evek = c.o.evek;
    return p;
}

// Level 1 marks a detail row. The field's name is passed in because the income statement keeps it
// in eszint and the balance sheet in mszint.
bool isDetail(const tbl::Cursor& rows, const QString& levelField)
{
    return rows.value(levelField).toString().trimmed() == u"1"_s;
}

/// The micro-entity statements' heading row, rows and closing block.
void microTable(DocContext& c, tbl::Cursor& rows, const QString& levelField,
                const QString& nameField, const QString& firstHeading)
{
    // The heading and body rows below must test the same flag, since their layouts are chosen by
    // evek. With both years a heading row has three cells and a body row four; with the current
    // year alone they have two and three. There is no modification column in this version.
    const bool both = c.o.evek == 2;
    c.t.temcimsor(true, c.o.evek);
    // A null string, not merely an empty one, asks for the blank cell. The income statement passes
    // QString(), the balance sheet a real heading.
    if (firstHeading.isNull())
        emptyHeadingCell(c, true);
    else
        c.t.tszcimv(u"fs12"_s, fixedText(firstHeading));
    if (both)
        c.t.tszcimv(u"fs12"_s,
                    fixedText(tr3(c, u"Előző év \\line ezer forintban"_s,
                                  u"Last year \\line 1000 Ft"_s, u"Vorjahr \\line 1000 Ft"_s)));
    c.t.tszcimv(u"fs12"_s,
                fixedText(tr3(c, u"Tárgyév \\line ezer forintban"_s, u"Act.year \\line 1000 Ft"_s,
                              u"Sachjahr \\line 1000 Ft"_s)));
    c.t.tsorveg();
    for (rows.goTop(); !rows.eof(); rows.skip()) {
        // Here the level decides only how a zero is shown; unlike bodyRow(), it doesn't change the
        // weight of the text.
        const bool detail = isDetail(rows, levelField);
        c.t.temsor(true, c.o.evek);
        QString number = rows.value(u"szam"_s).toString();
        // Only trailing blanks are cut, so a number stored with leading blanks keeps its
        // indentation.
        while (number.endsWith(u' '))
            number.chop(1);
        c.t.tszbal(number);
        c.t.tszbal11(rows.value(nameField).toString().trimmed());
        if (both)
            c.t.tszjobb(amountText(rows.value(u"elozo"_s).toDecimal(), detail));
        c.t.tszjobb(amountText(rows.value(u"targyev"_s).toDecimal(), detail));
        c.t.tsorveg();
    }
    closingBlock(c, Closing::Micro);
}

// The English and German names are in mnev2 and mnev3 for both statements. Only the Hungarian
// column differs, ernev or mnev, so the caller supplies it.
QString nameField(const DocContext& c, const QString& hungarian)
{
    return c.o.nyelv == 2 ? u"mnev2"_s : c.o.nyelv == 3 ? u"mnev3"_s : hungarian;
}

/// One statement body row of versions O, F, A and B.
void bodyRow(DocContext& c, const tbl::Cursor& rows, const QString& levelField,
             const QString& number, const QString& name, bool anyMod)
{
    const bool detail = isDetail(rows, levelField);
    // Main rows are bold. When only main rows were asked for, each row is, whatever its level; the
    // zero rule still follows the level itself.
    const bool bold = !detail || c.o.sorok == 2;
    RtfTable& t = c.t;
    // The two helpers choose the bold or the plain cell writer once, so the calls below needn't
    // repeat the test.
    const auto left = [&](const Markup& m) { bold ? t.tszbalb11(m) : t.tszbal11(m); };
    const auto right = [&](const Markup& m) { bold ? t.tszjobbb11(m) : t.tszjobb11(m); };
    t.temsor(false, c.o.evek);
    left(number);
    left(name);
    // Two more cells, making five instead of three. temsor() was given the same evek, so this
    // condition and the row layout must change together.
    if (c.o.evek == 2) {
        right(amountText(rows.value(u"elozo"_s).toDecimal(), detail));
        // A zero in a main row prints as "0" here only if some row of the statement has a
        // modification; otherwise the column stays blank.
        right(amountText(rows.value(u"mod"_s).toDecimal(), detail, true, anyMod));
    }
    right(amountText(rows.value(u"targyev"_s).toDecimal(), detail));
    t.tsorveg();
}

// ---------------------------------------------------------------- income statement

void eredmkfej(DocContext& c, const QString& tip)
{
    // Writes the complete head of an income statement page, from the title to the column headings.
    // It is called again after a page break, so it sets each format it needs instead of relying on
    // what the rows left behind.
    RtfWriter& w = c.w;
    w.valtforma({}, u"qc"_s, {}, u"fs16"_s, u"b"_s);
    w.szovegny(tr3(c, u"EREDMÉNYKIMUTATÁS  "_s, u"PROFIT AND LOSS STATEMENT  "_s,
                   u"GEWINN- UND VERLUSTRECHNUNG  "_s) +
               QString::number(c.o.pev));
    w.valtforma({}, u"qc"_s, {}, u"fs14"_s, u"b"_s);
    // The line naming the cost method is printed in Hungarian only: total cost for type O,
    // turnover cost for the rest. Type M never gets here, because eredmk() sends it to eredmk_m().
    if (c.o.nyelv == 1) {
        w.usor(1);
        w.szovegny(tip == u"O"_s ? u"Összköltség"_s : u"Forgalmi költség"_s);
    }
    w.usor(2);
    w.szovegny(c.ceg.text(u"vnev"_s).trimmed());
    w.usor(2);
    companyRow(c);
    c.t.temcimsor(false, c.o.evek);
    // One heading cell serves both the number and the name column: with all columns the heading
    // has four cells and each body row five.
    emptyHeadingCell(c, true);
    if (c.o.evek == 2) {
        c.t.tszcimv(u"fs11"_s,
                    fixedText(tr3(c, u"Előző év \\line 1000 Ft"_s, u"Last year \\line 1000 Ft"_s,
                                  u"Vorjahr \\line 1000 Ft"_s)));
        c.t.tszcimv(u"fs11"_s,
                    fixedText(tr3(c, u"Módosítás \\line 1000 Ft"_s, u"Corrections \\line 1000 Ft"_s,
                                  u"Korrektion \\line 1000 Ft"_s)));
    }
    c.t.tszcimv(u"fs11"_s,
                fixedText(tr3(c, u"Tárgyév \\line 1000 Ft"_s, u"Act.year \\line 1000 Ft"_s,
                              u"Sachjahr \\line 1000 Ft"_s)));
    c.t.tsorveg();
}

// The micro-entity version has a layout of its own: company, address and period as plain
// paragraphs instead of companyRow(), then the title and the shared microTable(), which also
// writes the closing block.
void eredmk_m(DocContext& c, tbl::Cursor& rows)
{
    RtfWriter& w = c.w;
    tbl::WorkArea& ceg = c.ceg;
    w.valtforma({}, u"ql"_s, {}, u"fs12"_s, {});
    w.szovegny(ceg.text(u"vnev"_s).trimmed() + u"     "_s + longRegistration(c));
    w.usor(1);
    w.szovegny(ceg.text(u"irszam"_s).trimmed() + u' ' + ceg.text(u"varos"_s).trimmed() + u", "_s +
               ceg.text(u"cim"_s));
    w.usor(1);
    w.szovegny(tr3(c, u"Időszak: "_s, u"Period: "_s, u"Perioden: "_s) + period(c));
    w.usor(4);
    w.valtforma({}, u"qc"_s, {}, u"fs14"_s, u"b"_s);
    w.szovegny(tr3(c, u"Mikrogazdálkodói beszámoló eredménykimutatása"_s,
                   u"Profit and loss statement of the micro-enterprise report"_s,
                   u"Gewinn- und Verlustrechnung des Mikrounternehmenberichts"_s));
    w.usor(1);
    w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
    w.usor(3);
    // The null heading makes microTable() leave the first heading cell blank.
    microTable(c, rows, u"eszint"_s, nameField(c, u"ernev"_s), QString());
}

// ---------------------------------------------------------------- balance sheet

QString sideCaption(const DocContext& c, bool assets)
{
    return assets ? tr3(c, u"E  S  Z  K  Ö  Z  Ö  K"_s, u"A  S  S  E  T  S"_s,
                        u"A  K  T  I  V  E  N"_s)
                  : tr3(c, u"F  O  R  R  Á  S  O  K"_s, u"L  I  A  B  I  L  I  T  I  E  S"_s,
                        u"P  A  S  S  I  V  E  N"_s);
}

/// The caption paragraph of a side, outside the table, with the main rows only.
void sideParagraph(DocContext& c, bool assets)
{
    c.w.valtforma({}, {}, {}, u"fs12"_s, u"b"_s);
    c.w.szovegny(sideCaption(c, assets));
    c.w.usor(1);
    // Bold is switched off again so that it doesn't carry over into what follows the caption.
    c.w.valtforma({}, {}, {}, {}, u"b0"_s);
}

// Heads one page of the balance sheet. assets picks the caption of the side that the page starts
// with, so the caller has to know the first row before calling.
void merlegfej(DocContext& c, const QString& tip, bool assets)
{
    RtfWriter& w = c.w;
    RtfTable& t = c.t;
    w.valtforma({}, u"qc"_s, {}, u"fs16"_s, u"b"_s);
    QString title = tr3(c, u"M É R L E G"_s, u"B A L A N C E"_s, u"B I L A N Z"_s);
    // Only versions A and B are named in the title, in quotes after the word; other types leave it
    // bare.
    if (tip == u"A"_s || tip == u"B"_s)
        title += u"   \""_s + tip + u'"';
    w.szovegny(title);
    w.valtforma({}, u"qc"_s, {}, u"fs14"_s, u"b"_s);
    w.usor(2);
    w.szovegny(c.ceg.text(u"vnev"_s).trimmed());
    w.usor(2);
    t.turessor(kLapszel, 0, 2, false, {firstEdge(c), kLapszel});
    // Fills the left cell of the first row, so that the registration number stands on the right,
    // above the statistical code of the second row.
    emptyHeadingCell(c, false);
    t.tszbalb(tr3(c, u"Cégjegyzékszám:  "_s, u"Registration Number:  "_s,
                  u"Nummer der Firmeneintragung:  "_s) +
              shortRegistration(c));
    t.tsorveg();
    t.turessor(kLapszel, 0, 2, false, {firstEdge(c), kLapszel});
    t.tszbalb(tr3(c, u"Időszak: "_s, u"Period: "_s, u"Perioden: "_s) + period(c));
    t.tszbalb(tr3(c, u"KSH-szám:  "_s, u"Statistical Code:  "_s, u"Statistisches Zeichen:  "_s) +
              statisticalCode(c));
    t.tsorveg();
    t.temcimsor(false, c.o.evek);
    // With main rows only, both sides run under a single heading, so this cell stays empty and
    // each side's caption is written as a paragraph by sideParagraph().
    t.tszcimv(u"fs11"_s, c.o.sorok == 2 ? Markup()
                                        : Markup::word("line") + Markup(sideCaption(c, assets)) +
                                              Markup(u" "_s) + Markup::word("line"));
    if (c.o.evek == 2) {
        t.tszcimv(u"fs11"_s, fixedText(tr3(c, u"\\line Előző év \\line 1000 Ft"_s,
                                           u"\\line Last year \\line 1000 Ft"_s,
                                           u"\\line Vorjahr \\line 1000 Ft"_s)));
        t.tszcimv(u"fs11"_s, fixedText(tr3(c, u"\\line Módosítás \\line 1000 Ft"_s,
                                           u"\\line Corrections \\line 1000 Ft"_s,
                                           u"\\line Korrektion \\line 1000 Ft"_s)));
    }
    t.tszcimv(u"fs11"_s, fixedText(tr3(c, u"\\line Tárgyév \\line 1000 Ft"_s,
                                       u"\\line Act.year \\line 1000 Ft"_s,
                                       u"\\line Sachjahr \\line 1000 Ft"_s)));
    t.tsorveg();
    // Has to follow tsorveg(), as the caption is a paragraph between table rows. The caption of
    // the liabilities is written by merlegk() when it reaches them.
    if (c.o.sorok == 2 && assets)
        sideParagraph(c, true);
}

/// A check-box cell of the micro-entity information box.
void checkBox(DocContext& c, bool ticked, const Markup& answer)
{
    // The mark is the letter x or o in font f4 at fs26, which is 13 points since RTF counts
    // half-points; the answer returns to f0 at 11 points. The closing \cell is included, so the
    // caller adds only tsorveg().
    c.w.szovegny(Markup::words("pard\\plain\\li50\\ri50\\ql\\fs26\\intbl\\f4") +
                 Markup::group(Markup(ticked ? u"x"_s : u"o"_s)) + Markup(u" "_s) +
                 Markup::words("f0\\fs22") + Markup::group(answer) + Markup(u" "_s) +
                 Markup::words("par\\cell"));
}

// Writes the letterhead, an information box of 15 numbered rows answered from the obradat record,
// and on a new page the table itself. Questions that can be ticked take two row numbers, one for
// yes and one for no.
void merlegk_m(DocContext& c, tbl::Cursor& rows)
{
    RtfWriter& w = c.w;
    RtfTable& t = c.t;
    tbl::WorkArea& ceg = c.ceg;
    tbl::WorkArea& o = c.obradat;
    w.valtforma({}, u"ql"_s, {}, u"fs12"_s, {});
    w.szovegny(ceg.text(u"vnev"_s).trimmed() + u"     "_s + longRegistration(c));
    w.usor(1);
    w.szovegny(ceg.text(u"irszam"_s).trimmed() + u' ' + ceg.text(u"varos"_s).trimmed() + u", "_s +
               ceg.text(u"cim"_s));
    w.usor(5);
    w.valtforma({}, u"qc"_s, {}, u"fs14"_s, u"b"_s);
    w.szovegny(tr3(c, u"Mikrogazdálkodói beszámoló mérlege"_s,
                   u"Balance of the micro-enterprise report"_s,
                   u"Bilanz des Mikrounternehmenberichts"_s));
    w.usor(1);
    w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
    w.usor(3);

    // Starts a numbered row and fills the first of its three cells. The caller must write the
    // other two and then end the row.
    const auto boxRow = [&](int n) {
        t.tkozsor(kLapszel, 0, 3, false, {400, 5600, kLapszel});
        t.tszkozep11(QString::number(n));
    };
    // The heading row has the same three edges as boxRow() but an empty corner in place of a
    // number.
    t.tkozsor(kLapszel, 0, 3, false, {400, 5600, kLapszel});
    t.tszkozep(QString());
    t.tszkozep(u"A"_s);
    t.tszkozep(u"B"_s);
    t.tsorveg();
    // 1-2: the period and the date of the balance sheet.
    boxRow(1);
    t.tszbal11(tr3(c, u"Beszámolási időszak"_s, u"Reporting period"_s, u"Berichtszeitraum"_s));
    t.tszbal11(period(c));
    t.tsorveg();
    boxRow(2);
    t.tszbal11(
        tr3(c, u"Mérlegkészítés időpontja"_s, u"Date of balance sheet"_s, u"Bilanzstichtag"_s));
    t.tszbal11(datum(o.date(u"mikromdat"_s)));
    t.tsorveg();
    // 3-4: who prepared the report.
    const bool szemely = o.logical(u"szemely"_s);
    boxRow(3);
    t.tszbal11(
        tr3(c,
            u"A beszámolót az Szt. 151. § (3) bekezdése szerinti nyilvántartásban szereplő "
            u"könyvviteli szolgáltatást nyújtó személy készítette"_s,
            u"The accounts have been prepared by the person providing the accounting services "
            u"listed in Article 151 (3) of the Act"_s,
            u"Die Rechnungslegung wurde von der Person vorgenommen, die die in Artikel 151 Absatz "
            u"3 des Gesetzes genannten Buchhaltungsdienstleistungen erbringt"_s));
    // Rows 3 and 4 show one flag and its opposite, so exactly one of them is ticked. The
    // preparer's name and registration number are added only to a ticked yes.
    checkBox(c, szemely,
             szemely ? fixedText(tr3(c,
                                     u"igen, a beszámolót készítő személy neve, regisztrációs "
                                     u"száma: \\line "_s,
                                     u"yes, name of the person reporting, registration number: "
                                     u"\\line "_s,
                                     u"ja, Name der meldenden Person, Registrierungsnummer: "
                                     u"\\line "_s)) +
                           Markup(o.text(u"sznev"_s).trimmed()) + Markup::word("line") +
                           Markup(o.text(u"szreg"_s).trimmed())
                     : Markup(tr3(c, u"igen"_s, u"yes"_s, u"ja"_s)));
    t.tsorveg();
    boxRow(4);
    // The question already stands in row 3, so the middle cell of row 4 is left blank.
    c.w.szovegny(Markup::words("pard\\plain\\li50\\ri50\\ql\\f0\\fs22\\b\\intbl") +
                 Markup::word("par") + Markup::word("cell"));
    checkBox(c, !szemely, Markup(tr3(c, u"nem"_s, u"no"_s, u"nein"_s)));
    t.tsorveg();
    // 5: a value limit of its own for low-value assets.
    boxRow(5);
    t.tszbal11(tr3(c,
                   u"Kis értékű eszközök egy összegű leírásánál alkalmazott, 100 ezer forinttól "
                   u"eltérő értékhatár"_s,
                   u"The value limit applied to the one-off write-down of low value assets is HUF "
                   u"100,000"_s,
                   u"Das Wertlimit für die einmalige Abschreibung von geringwertigen "
                   u"Vermögenswerten beträgt 100.000 Ft"_s));
    // Without the flag the cell stays empty and mashat isn't read. The unit is a thousand forints:
    // a stored 150 reads as 150 ezer Ft.
    t.tszbal11(o.logical(u"hatar"_s)
                   ? whole(o.number(u"mashat"_s)) +
                         tr3(c, u" ezer Ft"_s, u" thousand HUF"_s, u" tausend Ft"_s)
                   : QString());
    t.tsorveg();
    // 6-15: answered questions, each a yes row and a no row.
    const auto pair = [&](int n, const QString& question, bool yes, const Markup& yesText, bool no,
                          const Markup& noText) {
        // Writes rows n and n + 1: the question and the yes box, then an empty cell and the no
        // box. yes and no are separate arguments, so a caller can also leave both unticked.
        boxRow(n);
        t.tszbal11(question);
        checkBox(c, yes, yesText);
        t.tsorveg();
        boxRow(n + 1);
        t.tszbal11(QString());
        checkBox(c, no, noText);
        t.tsorveg();
    };
    // One flag answers this question, so its negation is passed for the no box.
    const bool keszlet = o.logical(u"keszlet"_s);
    pair(6,
         tr3(c, u"A készletekről év közben folyamatos értékbeni nyilvántartást"_s,
             u"It maintains a continuous inventory of inventories throughout the year"_s,
             u"Das Unternehmen führt das ganze Jahr über ein kontinuierliches Inventar der "
             u"Vorräte"_s),
         keszlet, Markup(tr3(c, u"vezet"_s, u"lead"_s, u"führt"_s)), !keszlet,
         Markup(tr3(c, u"nem vezet"_s, u"doesn't lead"_s, u"führt nicht"_s)));
    // As above, a single flag. The description in a9904 is printed only when there were such
    // transactions; otherwise the yes row shows just its caption.
    const bool kapcsolt = o.logical(u"kapcsolt"_s);
    pair(8,
         tr3(c,
             u"Kapcsolt felekkel folytatott, az Szt. 89. § (6) bekezdése szerinti ügyletek a "
             u"tárgyévben"_s,
             u"Related party transactions in accordance with Article 89 (6) of the Constitution "
             u"in the current year"_s,
             u"Transaktionen mit verbundenen Parteien gemäß Artikel 89 Absatz 6 der Verfassung "
             u"im laufenden Jahr"_s),
         kapcsolt,
         kapcsolt ? fixedText(tr3(c, u"voltak, az ügylet bemutatása: \\line "_s,
                                  u"they were. Presentation of transactions: \\line "_s,
                                  u"sie waren. Darstellung von Transaktionen: \\line "_s)) +
                        Markup(text::memtor2(o.text(u"a9904"_s)))
                  : Markup(tr3(c, u"voltak"_s, u"they were"_s, u"sie waren"_s)),
         !kapcsolt, Markup(tr3(c, u"nem voltak"_s, u"they weren't"_s, u"sie waren nicht"_s)));
    const Markup yes(tr3(c, u"igen"_s, u"yes"_s, u"ja"_s));
    const Markup no(tr3(c, u"nem"_s, u"no"_s, u"nein"_s));
    // From here on yes and no are two separate fields. If neither ecs nor ecsn is set, both boxes
    // stay unticked and the question shows as unanswered.
    pair(10,
         tr3(c,
             u"A 13. § szerinti mikrogazdálkodó a terven felüli értékcsökkenési szabályokat "
             u"alkalmazza"_s,
             u"The micro-enterprise referred to in Section 13 shall apply extraordinary "
             u"depreciation rules"_s,
             u"Das in § 13 genannte Mikrounternehmen wendet außerplanmäßige Abschreibungen an"_s),
         o.logical(u"ecs"_s), yes, o.logical(u"ecsn"_s), no);
    pair(12,
         tr3(c, u"A 13. § szerinti mikrogazdálkodó az értékvesztési szabályokat alkalmazza"_s,
             u"The micro-enterprise referred to in Section 13 shall apply the impairment rules"_s,
             u"Das in § 13 genannte Mikrounternehmen wendet die Wertminderungsvorschriften an"_s),
         o.logical(u"ertveszt"_s), yes, o.logical(u"ertvesztn"_s), no);
    pair(14,
         tr3(c, u"A 13. § szerinti mikrogazdálkodó a céltartalékképzési szabályokat alkalmazza"_s,
             u"The micro-enterprise referred to in Section 13 shall apply the provisioning "
             u"rules"_s,
             u"Das in Abschnitt 13 genannte Mikrounternehmen wendet die Bereitstellungsregeln "
             u"an"_s),
         o.logical(u"celtart"_s), yes, o.logical(u"celtartn"_s), no);
    // The information box keeps its own page; the balance sheet table starts on the next one.
    w.oldaltores();
    microTable(c, rows, u"mszint"_s, nameField(c, u"mnev"_s),
               tr3(c, u"\\line M e g n e v e z é s"_s, u"\\line"_s, u"\\line"_s));
}

} // namespace

void eredmk(DocContext& c)
{
    // Without the table nothing at all is written, not even the heading or the closing block.
    if (!c.eredm)
        return;
    const QString tip = c.ceg.text(u"emod16"_s).trimmed();
    // The selection by type and by the rows option is made in this call. The loops below print
    // each row the cursor yields, without filtering.
    tbl::Cursor rows = statements::keszitEredm(*c.eredm, tip, printOptions(c));
    // The micro-entity version has no modification column, so it leaves before the check for
    // modifications.
    if (tip == u"M"_s) {
        eredmk_m(c, rows);
        return;
    }
    // Needed before the first row is written, because it decides how a zero is shown in the whole
    // modification column. The loop starts with goTop(), so it doesn't depend on where this check
    // left the cursor.
    const bool anyMod = statements::hasModifications(rows);
    eredmkfej(c, tip);
    const QString name = nameField(c, u"ernev"_s);
    int written = 0;
    for (rows.goTop(); !rows.eof(); rows.skip()) {
        if (written == 36) {
            c.w.oldaltores();
            eredmkfej(c, tip);
        }
        bodyRow(c, rows, u"eszint"_s, rows.value(u"szam"_s).toString().trimmed(),
                rows.value(name).toString().trimmed(), anyMod);
        ++written;
    }
    closingBlock(c);
}

void merlegk(DocContext& c)
{
    if (!c.merleg)
        return;
    const QString tip = c.ceg.text(u"mmod16"_s).trimmed();
    tbl::Cursor rows = statements::keszitMerl(*c.merleg, tip, printOptions(c));
    if (tip == u"M"_s) {
        merlegk_m(c, rows);
        return;
    }
    const bool anyMod = statements::hasModifications(rows);
    // Reads the cursor's current row, so it must not be called at the end of the rows. Any group
    // other than 2 counts as assets, an empty one included.
    const auto assets = [&] { return rows.value(u"csop1"_s).toString().trimmed() != u"2"_s; };
    rows.goTop();
    // eof() is tested first: with no rows the page is headed as the assets side and no field is
    // read.
    merlegfej(c, tip, rows.eof() || assets());
    const QString name = nameField(c, u"mnev"_s);
    // The layout with three amount columns takes fewer rows to a page than the one with the
    // current year alone.
    const int perPage = c.o.evek == 1 ? 37 : 34;
    int written = 0;
    bool switched = false;
    for (; !rows.eof(); rows.skip()) {
        // A new part begins when the page is full or at the first liabilities row, and switched
        // makes the second reason count once. With 34 rows a page and 40 asset rows, the break
        // comes before row 35, then again before row 41, where the liabilities start. If the
        // assets end exactly on a full page, one break serves both reasons.
        if (written > 0 && (written == perPage || (!assets() && !switched))) {
            written = 0;
            if (!assets())
                switched = true;
            // With main rows only, the two sides stay on one page, and the caption paragraph of
            // the liabilities takes the place of the page break and the new head.
            if (c.o.sorok == 2) {
                sideParagraph(c, false);
            } else {
                c.w.oldaltores();
                merlegfej(c, tip, assets());
            }
        }
        QString number = rows.value(u"szam"_s).toString();
        // Trailing blanks only, as in microTable(); eredmk() trims its numbers on both sides.
        while (number.endsWith(u' '))
            number.chop(1);
        bodyRow(c, rows, u"mszint"_s, number, rows.value(name).toString().trimmed(), anyMod);
        ++written;
    }
    closingBlock(c);
}

void cash(DocContext& c)
{
    // The cash-flow table isn't among the context's work areas, so it is opened here from c.db. An
    // exception raised on the way ends the whole document, and run() then leaves the file under
    // its name as it was.
    OwnTable table(c.db, u"cash"_s);
    // Rows are printed in the order of this index, one table row for each record.
    table->setOrder(u"ckod"_s);
    RtfWriter& w = c.w;
    RtfTable& t = c.t;
    w.valtforma({}, u"qc"_s, {}, u"fs16"_s, u"b"_s);
    w.szovegny(u"CASH FLOW   "_s + QString::number(c.o.pev));
    w.valtforma({}, u"qc"_s, {}, u"fs14"_s, u"b"_s);
    w.usor(1);
    w.szovegny(c.ceg.text(u"vnev"_s).trimmed());
    w.usor(2);
    companyRow(c);
    // In RTF brdrtbl stands for a cell side without a border and brdrhair for a hairline.
    const Side none{"brdrtbl", 0, 1};
    const Side hair{"brdrhair", 20, 1};
    t.tujsor(0, 0, 0, 0, 0);
    // Three heading cells stand over five body columns: the first ends at 7000 and so covers the
    // body cells ending at 700, 6500 and 7000. The edges 8300 and kLapszel must stay equal in both
    // rows, or the headings would no longer stand over their amounts.
    t.tszegely(none, {}, hair, hair, 0, 7000);
    t.tszegely(none, {}, hair, hair, 0, 8300);
    t.tszegely(none, none, hair, hair, 0, kLapszel);
    t.tszcimv(u"fs11"_s, Markup());
    t.tszcimv(u"fs11"_s, fixedText(u"Előző év \\line 1000 Ft"_s));
    t.tszcimv(u"fs11"_s, fixedText(u"Tárgyév \\line 1000 Ft"_s));
    t.tsorveg();
    for (table->goTop(); !table->eof(); table->skip()) {
        // isDetail() takes a cursor, and this is a work area, so the level test is repeated here
        // on cszint.
        const bool detail = table->text(u"cszint"_s).trimmed() == u"1"_s;
        t.tujsor(0, 0, 0, 0, 0);
        // Five edges, hence five cells in either branch below.
        const int edges[] = {700, 6500, 7000, 8300, kLapszel};
        for (int e : edges)
            t.tszegely(none, e == kLapszel ? none : Side{}, none, none, 0, e);
        // The two branches write the same five fields. They differ in weight and in the zero rule:
        // a detail row leaves a zero amount blank, a main row prints "0" in bold.
        if (detail) {
            t.tszbal11(table->text(u"szam"_s).trimmed());
            t.tszbal10(table->text(u"cnev"_s).trimmed());
            t.tszjobb11(table->text(u"elo"_s).trimmed());
            t.tszjobb11(amountText(table->number(u"elozo"_s), true));
            t.tszjobb11(amountText(table->number(u"targyev"_s), true));
        } else {
            t.tszbalb11(table->text(u"szam"_s).trimmed());
            t.tszbalb10(table->text(u"cnev"_s).trimmed());
            t.tszjobbb11(table->text(u"elo"_s).trimmed());
            t.tszjobbb11(amountText(table->number(u"elozo"_s), false));
            t.tszjobbb11(amountText(table->number(u"targyev"_s), false));
        }
        t.tsorveg();
    }
    // The cash-flow form of the block, with its tighter spacing before the date and the wider gap
    // above the signature.
    closingBlock(c, Closing::CashFlow);
}

} // namespace rtf
