/*
 * Prints chapter 11, the general part of the notes, as Hungarian sentences and tables made from
 * the answers in bemutat, the company register and the cover sheet. nyszalt1() puts bemutat on its
 * first record and then runs one function per page, in page order. The page functions share the
 * writer of the run: they open a page, gather text in its kim buffer, set the column headings in
 * vcs1 to vcs3 for a table, and hand each section over with szakaszir(). Tables assign kim instead
 * of appending, so the text before them must already have been handed over.
 */
#include "chapters/general/nyszalt1.h"

#include "chapters/frame/textkit.h"
#include "platform/table/workarea.h"
#include "platform/text/dateformat.h"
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

QString trimmed(const WorkArea& a, const QString& field)
{
    return a.text(field).trimmed();
}

// An empty text comes back as a lone full stop, so test for empty first where nothing should be
// printed.
QString withFullStop(const QString& s)
{
    return s.endsWith(u'.') ? s : s + u'.';
}

// Blank parts are dropped together with their separator and the others are trimmed: "a", " " and
// "b" joined by ", " give "a, b". With no filled part the result is empty, which lets calls be
// nested.
QString joined(const QStringList& parts, const QString& separator)
{
    QStringList filled;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            filled << p.trimmed();
    return filled.join(separator);
}

// The leading blank is not counted in the length, so rule('=', 73) is 74 characters wide.
QString rule(QChar c, int length)
{
    return u' ' + QString(length, c);
}

// Tells floors that are written without the word for storey. The abbreviations match as
// beginnings, in either case, so "FSZ. 2" counts; the full word matches only when it is the whole
// text.
bool groundFloor(const QString& floor)
{
    const QString f = floor.toLower();
    for (const char* start : {"fsz", "fe", "tt", "tető", "mfsz"})
        if (f.startsWith(QString::fromUtf8(start)))
            return true;
    return f == u"földszint"_s;
}

/// " <value><word>": the word follows ". " or, after a value that ends in a full stop, " ".
QString numbered(const QString& value, const QString& word)
{
    // Avoids a doubled stop: both "3" and "3." with the word "emelet" give " 3. emelet".
    return u' ' + value + (value.endsWith(u'.') ? u" "_s : u". "_s) + word;
}

// The names are in lower case because they stand inside a sentence and companyPage() adds the
// ending "ként" straight after them. Code 6 has no case of its own and, like an unknown code,
// takes the free text in mforme.
QString legalForm(const WorkArea& bemutat)
{
    switch (answer(bemutat, u"mform"_s)) {
    case 1:
        return u"korlátolt felelősségű társaság"_s;
    case 2:
        return u"nyilvánosan működő részvénytársaság"_s;
    case 3:
        return u"zártkörűen működő részvénytársaság"_s;
    case 4:
        return u"betéti társaság"_s;
    case 5:
        return u"közkereseti társaság"_s;
    case 7:
        return u"egyéni cég"_s;
    case 8:
        return u"ügyvédi iroda"_s;
    case 9:
        return u"szövetkezet"_s;
    default:
        return trimmed(bemutat, u"mforme"_s).toLower();
    }
}

// Chooses the Hungarian article by the first letter, "Az" before a vowel and "A" otherwise. The
// comparison is case-sensitive against capitals, and an empty name gets "A".
QString article(const QString& name)
{
    static const QString vowels = u"AÁEÉIÍOÓÖŐUÚÜŰ"_s;
    return !name.isEmpty() && vowels.contains(name.at(0)) ? u"Az "_s : u"A "_s;
}

// --- page 1101: the company ---

void companyPage(printing::TextRun& run, const WorkArea& bemutat)
{
    SectionWriter& out = run.out();
    const WorkArea& ceg = run.table(u"ceg"_s);
    out.page(u"1101"_s, u"1"_s);
    QString& kim = out.kim;
    kim += crlf + QString(25, u' ') + u"Á l t a l á n o s   r é s z"_s + crlf + crlf + crlf;
    const QString vnev = ceg.text(u"vnev"_s);
    kim += article(vnev) + vnev.trimmed() + u" tevékenységét "_s + bemutat.text(u"alakdat"_s) +
           u". évben kezdte meg. "_s + crlf;
    kim += u"A társaság alaptevékenysége: "_s + withFullStop(memo(bemutat, u"tevkor"_s)) + crlf;
    const QString toke = trimmed(bemutat, u"toke"_s);
    kim += u"A vállalkozás "_s + legalForm(bemutat);
    if (answer(bemutat, u"leanyv"_s) == 2)
        kim += u"ként működik, "_s + u"a törzstőke nagysága "_s + toke + u". "_s;
    else
        kim += u"ként működik, leányvállalatnak minősül. "_s + u"A törzstőke nagysága "_s + toke +
               u". "_s;
    // The register's parts, not a stored one-line seat: a missing part leaves no comma behind.
    const QString seat = seatText(ceg.text(u"irszam"_s), ceg.text(u"varos"_s), ceg.text(u"cim"_s));
    // The seat moves to a line of its own when it would pass 75 characters: the label takes 11,
    // which leaves 64.
    if (!seat.isEmpty())
        kim += crlf + u"Székhelye: "_s + (seat.size() > 64 ? crlf : QString()) + seat + crlf;
    const QString web = trimmed(bemutat, u"internet"_s);
    // The same limit of 75 as for the seat: the longer label takes 21 characters and leaves 54.
    if (!web.isEmpty())
        kim += u"Internetes honlapja: "_s + (web.size() > 54 ? crlf : QString()) + web + crlf;
    out.szakaszir();
}

// --- page 1102: the groups the company is consolidated into ---

void groupPage(printing::TextRun& run, const WorkArea& bemutat)
{
    // Leaves before page() is called, so a company that is not a subsidiary gets no page 1102 at
    // all.
    if (answer(bemutat, u"leanyv"_s) != 1)
        return;
    SectionWriter& out = run.out();
    out.page(u"1102"_s, u"1"_s);
    QString& kim = out.kim;
    kim += crlf;
    const auto stop = [](const QString& s) { return s.endsWith(u'.') ? u" "_s : u". "_s; };
    // Writes one parent company. The prefix completes the field names, so "lnagy" reads lnagynev,
    // lnagyhely and lnagynez.
    const auto group = [&](const QString& prefix, const QString& opening) {
        const QString nev = trimmed(bemutat, prefix + u"nev"_s);
        const QString hely = trimmed(bemutat, prefix + u"hely"_s);
        const QString nez = trimmed(bemutat, prefix + u"nez"_s);
        // Either a name or a seat is enough to print the block. With neither, the opening sentence
        // is left out too.
        if (nev.isEmpty() && hely.isEmpty())
            return;
        kim += opening + crlf;
        kim += u"A vállalkozás neve "_s + nev + u", székhelye "_s + hely + stop(hely);
        if (!nez.isEmpty())
            kim += u"A beszámoló megtekintésének helye "_s + nez + stop(nez) + crlf;
    };
    group(u"lnagy"_s,
          u"Annak a vállalkozónak az adatai, amely összeállítja a vállalkozáscsoport azon "
          "legnagyobb egységének összevont (konszolidált) éves beszámolóját, amelybe a "
          "vállalkozót mint leányvállalatot bevonták:"_s);
    group(u"lkis"_s,
          u"Annak a vállalkozónak az adatai, amely összeállítja a vállalkozáscsoport azon "
          "legkisebb egységének összevont (konszolidált) éves beszámolóját, amelybe a "
          "vállalkozót mint leányvállalatot bevonták, és amely tagja a vállalkozáscsoportnak:"_s);
    out.szakaszir();
}

// --- page 1103: foreign sites and owners ---

void ownersPage(printing::TextRun& run, const WorkArea& bemutat)
{
    SectionWriter& out = run.out();
    out.page(u"1103"_s, u"1"_s);
    QString& kim = out.kim;
    if (answer(bemutat, u"kulfth"_s) == 2) {
        WorkArea& telhely = run.table(u"telhely"_s);
        kim += (telhely.count() <= 1 ? u"A vállalkozás külföldi telephelyének adatai: "_s
                                     : u"A vállalkozás külföldi telephelyeinek adatai: "_s) +
               crlf;
        // The walk moves the table's own record position, which is why the work area is not const
        // here.
        for (telhely.goTop(); !telhely.eof(); telhely.skip()) {
            const QString nev = trimmed(telhely, u"nev"_s);
            const QString orszag = trimmed(telhely, u"orszag"_s);
            const QString hol = trimmed(telhely, u"hol"_s);
            kim += u"Megnevezése: "_s + (nev.size() > 62 ? crlf : QString()) + nev + crlf;
            // The fixed characters "Címe: " and the comma with its blank make up the 8. With a
            // country of 12 letters, an address of up to 55 stays on the line, since 12 + 8 + 55 =
            // 75.
            kim += u"Címe: "_s + orszag + u", "_s +
                   (orszag.size() + 8 + hol.size() > 75 ? crlf : QString()) + hol + crlf;
        }
    }
    kim += u"A társaság tulajdonosai "_s;
    switch (answer(bemutat, u"tulaj"_s)) {
    case 1:
        kim += u"belföldi magánszemélyek. "_s + crlf;
        break;
    case 2:
        kim += u"belföldi jogi személyek. "_s + crlf;
        break;
    case 3:
        kim += u"külföldi magánszemélyek. "_s + crlf;
        break;
    case 4:
        kim += u"külföldi jogi személyek. "_s + crlf;
        break;
    // Answer 5 replaces the ready-made phrase with the user's own text, which must therefore
    // finish the sentence begun above.
    case 5:
        kim += memo(bemutat, u"tulaje"_s) + crlf;
        break;
    default:
        break;
    }
    out.szakaszir();
}

// --- page 1104: members and representatives ---

void membersTable(SectionWriter& out, WorkArea& tagok, bool shares)
{
    // The widths are chosen so that a line ends level with the rule. With shares it is 2 + 27 + 1
    // + 36 + 1 + 6 for the figure + 1 for the percent sign = 74; without them it is 2 + 30 + 1 +
    // 40 = 73. Change a width only together with the headings and the rule.
    const int nameWidth = shares ? 27 : 30;
    const int addressWidth = shares ? 36 : 40;
    if (shares) {
        out.vcs1 = QString(65, u' ') + u"Tulajdoni"_s;
        out.vcs2 = u"  "_s + centred(u"Név"_s, nameWidth) + u' ' + centred(u"Cím"_s, addressWidth) +
                   u" hányad"_s;
        out.vcs3 = rule(u'=', 73);
    } else {
        out.vcs1 = u"  "_s + centred(u"Név"_s, nameWidth) + u' ' + centred(u"Cím"_s, addressWidth);
        out.vcs2 = rule(u'=', 73);
    }
    QStringList lines;
    for (tagok.goTop(); !tagok.eof(); tagok.skip()) {
        const QStringList name = printing::sortores(tagok.text(u"nev"_s), nameWidth);
        const QStringList address = printing::sortores(tagok.text(u"hol"_s), addressWidth);
        // An entry is as tall as the longer of its two wrapped texts. A name of one line beside an
        // address of three gives three lines.
        const qsizetype count = std::max(name.size(), address.size());
        for (qsizetype i = 0; i < count; ++i) {
            // value() returns an empty string past the end of a list, so the shorter column is
            // padded with blanks; at() would be out of range here.
            QString line = u"  "_s + centred(name.value(i), nameWidth) + u' ' +
                           centred(address.value(i), addressWidth);
            if (shares) {
                line += u' ';
                // The share stands only on the first line of an entry, beside the start of the
                // name.
                if (i == 0)
                    line +=
                        text::formatAmount(tagok.number(u"arany"_s), 6, 2, text::Grouping::None) +
                        u'%';
            }
            lines << line;
        }
        lines << rule(emDash, 73);
    }
    out.kim = lines.join(crlf);
}

// Builds the cover sheet's field name from signatory and item. Signatory 1 uses block 1402, so
// item 3 is a140203, and a negative item means the block's heading field l140200. Signatory 10
// reaches block 1411. Only the first signatory is held in obradat, the others in obradat2.
QString signatoryField(const WorkArea& obradat, const WorkArea& obradat2, int n, int item)
{
    const QString block = u"14%1"_s.arg(n + 1, 2, 10, QChar(u'0'));
    const QString field = (item < 0 ? u"l"_s + block + u"00"_s
                                    : u"a"_s + block + u"%1"_s.arg(item, 2, 10, QChar(u'0')));
    return (n == 1 ? obradat : obradat2).text(field);
}

void representatives(printing::TextRun& run, const WorkArea& bemutat)
{
    if (answer(bemutat, u"kepvis"_s) != 2)
        return;
    SectionWriter& out = run.out();
    const WorkArea& obradat = run.table(u"obradat"_s);
    const WorkArea& obradat2 = run.table(u"obradat2"_s);
    // The cover sheet holds ten signatories; a larger count has nothing more to read.
    const int count = std::clamp(answer(obradat, u"l1401"_s), 0, 10);
    // The line end belongs to the plural heading alone, because the conditional binds more loosely
    // than the plus. A single signatory follows on the same line as the heading.
    out.kim += count == 1 ? u"Képviseletre jogosult: "_s : u"Képviseletre jogosultak:"_s + crlf;
    for (int n = 1; n <= count; ++n) {
        const auto item = [&](int i) { return signatoryField(obradat, obradat2, n, i); };
        const QString name = personName(item(1), item(2), item(3), item(4));
        AddressParts a;
        // With "1" in the block's heading field the country stays empty, and addressText() leaves
        // it out without a stray blank.
        if (item(-1).trimmed() != u"1"_s)
            a.country = item(5);
        a.postcode = item(6);
        a.town = item(7);
        a.street = item(8);
        a.streetType = item(9);
        a.house = item(10);
        a.building = item(11);
        a.staircase = item(12);
        a.floor = item(13);
        a.door = item(14);
        const QString address = addressText(a);
        if (count == 1) {
            out.kim += name + (address.isEmpty() ? QString() : u",  "_s + address) + crlf;
        } else {
            out.kim += u"Név: "_s + name + crlf;
            if (!address.isEmpty())
                out.kim += u"Lakhely: "_s + address + crlf;
        }
    }
    out.szakaszir();
}

// Writes the members first and the representatives after them, each under its own answer. The page
// is opened in either case.
void membersPage(printing::TextRun& run, const WorkArea& bemutat)
{
    SectionWriter& out = run.out();
    out.page(u"1104"_s, u"1"_s);
    if (answer(bemutat, u"tag"_s) == 2) {
        WorkArea& tagok = run.table(u"tagok"_s);
        const qint64 members = tagok.count();
        if (members == 1) {
            // The single member is read straight from the current record, so the table has to be
            // put on its first record beforehand.
            tagok.goTop();
            const QString hol = trimmed(tagok, u"hol"_s);
            out.kim += crlf + u"A társaság tagja: "_s + trimmed(tagok, u"nev"_s) +
                       (hol.isEmpty() ? QString() : u",  "_s + hol);
        } else if (members > 1) {
            out.kim += crlf + u"A társaság tagjainak adatai:"_s;
        }
        // Closes the introduction before the table, since membersTable() overwrites the buffer and
        // sets column headings of its own.
        out.szakaszir();
        const int aranykell = answer(bemutat, u"aranykell"_s);
        // The table is for two or more members; a single one is already in the sentence above.
        // Answer 1 prints it with the shares, 2 without them, and any other answer leaves the
        // table out.
        if (members > 1 && (aranykell == 1 || aranykell == 2)) {
            membersTable(out, tagok, aranykell == 1);
            out.szakaszir();
        }
    }
    representatives(run, bemutat);
}

// --- page 1105: accounting organisation, audit, fees, policy ---

QString auditorSentence(const WorkArea& bemutat, const WorkArea& obradat)
{
    const auto o = [&](const char* field) { return obradat.text(QString::fromLatin1(field)); };
    // Composed here from the cover sheet, whole: the screen's copy is cut to its field.
    QString name = personName(o("a383202"), o("a383203"), o("a383204"), o("a383205"));
    // The name kept with the answers is only the fallback for a cover sheet without one. If that
    // is empty as well, the whole passage is dropped, the audit firm included.
    if (name.isEmpty())
        name = trimmed(bemutat, u"kvnev"_s);
    if (name.isEmpty())
        return {};
    AddressParts a;
    a.postcode = o("a383207");
    a.town = o("a383208");
    a.street = o("a383209");
    a.streetType = o("a383210");
    a.house = o("a383211");
    a.building = o("a383212");
    a.staircase = o("a383213");
    a.floor = o("a383214");
    a.door = o("a383215");
    const QString address = addressText(a);
    QString s = u"A könyvvizsgálat elvégzéséért személyében felelős személy: "_s + name;
    if (!address.isEmpty())
        s += u" ("_s + address + u')';
    const QString number = o("a384").trimmed();
    // The sentence must end in exactly one stop, whichever part comes last: the registration
    // number when there is one, otherwise the name or the closing bracket. The firm's sentence
    // below follows the same pattern.
    if (!number.isEmpty())
        s += u", nyilvántartási száma "_s + withFullStop(number);
    else
        s = withFullStop(s);
    const QString firm = o("a383102").trimmed();
    if (!firm.isEmpty()) {
        s += crlf + u"Könyvvizsgáló cég: "_s + firm;
        const QString seat = trimmed(bemutat, u"kvcszekh"_s);
        if (!seat.isEmpty())
            s += u" (székhely: "_s + seat + u')';
        const QString firmNumber = trimmed(bemutat, u"kvcnyilvsz"_s);
        if (!firmNumber.isEmpty())
            s += u", nyilvántartási száma "_s + withFullStop(firmNumber);
        else
            s = withFullStop(s);
    }
    return s + crlf;
}

// Writes the sentences that come before the fee table; fees is the number of rows in it. When
// kedij2 is 1 the fees are amounts in forints, otherwise the wording is for a division in percent.
// The sentences introducing the table need at least one row, so they do not announce an empty one.
void feeSentences(QString& kim, const WorkArea& bemutat, qint64 fees)
{
    const int kedij = answer(bemutat, u"kedij"_s);
    if (answer(bemutat, u"kedij2"_s) == 1) {
        const tbl::Decimal kdij = bemutat.number(u"kdij"_s);
        // A zero fee counts as not given, so no sentence claims a fee of 0 Ft.
        if (!kdij.isZero())
            kim += u"Az üzleti évről szóló beszámoló könyvvizsgálatáért a könyvvizsgáló "_s +
                   grouped(kdij, 10) + u" Ft + áfa díjat számított fel."_s + crlf;
        if (kedij == 2)
            kim += u"A könyvvizsgáló részére az üzleti évben egyéb bizonyosságot nyújtó "
                   "szolgáltatásért, adótanácsadói szolgáltatásért és egyéb, nem "
                   "könyvvizsgálói szolgáltatásért díjfizetés nem történt."_s +
                   crlf;
        else if (kedij == 1 && fees > 0)
            kim += u"A könyvvizsgáló az üzleti évben a könyvvizsgálói díjon felül az alábbi "
                   "díjakat számította fel:"_s +
                   crlf;
    } else {
        const QString kedijsz = memo(bemutat, u"kedijsz"_s);
        // For answers 2 and 3 the free text stands here in place of a table. For answer 1
        // policyPage() prints it after the percentages instead.
        if ((kedij == 2 || kedij == 3) && !kedijsz.isEmpty())
            kim += kedijsz + crlf;
        else if (kedij == 1 && fees > 0)
            kim += u"Könyvvizsgáló által felszámított díjak jogcímenkénti megoszlása:"_s + crlf;
    }
}

// The amount column is as wide as the largest ten-digit fee with its groups, and the total
// takes what it needs of the blank name column, so every figure prints whole.
constexpr int kFeeName = 60;
// Ten digits form four groups with three separators between them, 10 + 3 = 13. A row is then 2 +
// 60 + 1 + 13 = 76 characters, the same as the rule with its leading blank.
constexpr int kFeeAmount = 13;

void feeTable(SectionWriter& out, WorkArea& konyvdij, bool inForints)
{
    out.vcs1 = QString(60, u' ') + u"Felszámított díj"_s;
    out.vcs2 =
        QString(15, u' ') + u"Megnevezés"_s +
        (inForints ? QString(36, u' ') + u"áfa nélkül (Ft)"_s : QString(42, u' ') + u"(%)"_s);
    out.vcs3 = rule(u'=', 75);
    QStringList rows;
    tbl::Decimal total;
    for (konyvdij.goTop(); !konyvdij.eof(); konyvdij.skip()) {
        const tbl::Decimal dij = konyvdij.number(u"dij"_s);
        // Summed for percentages as well, but printed only for forints.
        total += dij;
        rows << u"  "_s + column(konyvdij.text(u"nev"_s), kFeeName) + u' ' +
                    grouped(dij, kFeeAmount);
    }
    // A single row would merely be repeated by its total, so the sum needs at least two rows.
    if (inForints && rows.size() > 1) {
        rows << rule(u'=', 75);
        rows << grouped(total, 2 + kFeeName + 1 + kFeeAmount);
    }
    out.kim = rows.join(crlf);
}

// Writes the page as a run of sections, A to F. A table has to be a section of its own because its
// headings are set on the writer, so the text around it is handed over before and after. kim
// refers to the writer's buffer, so what feeTable() assigns is seen through it too.
void policyPage(printing::TextRun& run, const WorkArea& bemutat)
{
    SectionWriter& out = run.out();
    QString& kim = out.kim;
    const WorkArea& obradat = run.table(u"obradat"_s);
    out.page(u"1105"_s, u"1"_s);

    // A: organisation, bookkeeping, audit, fee sentences
    kim += crlf;
    const QString szervm = memo(bemutat, u"szervm"_s);
    // Answer 1 suppresses the text even if one is still stored.
    if (answer(bemutat, u"szervn"_s) != 1 && !szervm.isEmpty())
        kim += szervm + crlf + crlf;
    switch (answer(bemutat, u"konyvn"_s)) {
    case 1:
        kim += u"A számviteli információs rendszer kialakítását és működtetését saját "
               "könyvelési részleg végzi."_s +
               crlf;
        break;
    case 2: {
        kim += u"A számviteli információs rendszer kialakítása és működtetése megbízott külső "
               "szolgáltató feladata. "_s;
        const QString firm = trimmed(obradat, u"a37102"_s);
        // The firm's name from the cover sheet is used only while l37101 is not 1; otherwise the
        // general sentence stands alone.
        if (!firm.isEmpty() && answer(obradat, u"l37101"_s) != 1) {
            const QString kulso = bemutat.text(u"kulso"_s).trimmed();
            kim += u"A külső szolgáltató neve: "_s + firm;
            // The whole chain after the colon belongs to the second branch: without contact
            // details just a full stop is added, otherwise the comma, the label and the details.
            kim += kulso.isEmpty() ? u"."_s : u", "_s + u"elérhetősége: "_s + kulso;
        }
        kim += crlf;
        break;
    }
    default:
        break;
    }
    // Answer 1 names the registered accountant, with the name from the answers and the
    // registration number from the cover sheet. Any other answer prints the free text, if there is
    // one.
    if (answer(bemutat, u"konyvval"_s) == 1) {
        const QString konyvnev = trimmed(bemutat, u"konyvnev"_s);
        if (!konyvnev.isEmpty()) {
            kim += u"Regisztrált mérlegképes könyvelő neve: "_s + konyvnev + u". "_s;
            const QString reg = trimmed(obradat, u"a37216"_s);
            if (!reg.isEmpty())
                kim += u"Regisztrációs száma: "_s + reg + u"."_s;
            kim += crlf;
        }
    } else {
        const QString konyvegy = memo(bemutat, u"konyvegy"_s);
        if (!konyvegy.isEmpty())
            kim += konyvegy + crlf;
    }
    // Kept in a variable because it also governs what follows: 1 and 3 bring the auditor's
    // details, and 2 shuts out the fee sentences and the fee table.
    const int beszell = answer(bemutat, u"beszell"_s);
    switch (beszell) {
    case 1:
        kim += u"A vállalkozásnál a könyvvizsgálat kötelező, a beszámolót bejegyzett "
               "könyvvizsgáló ellenőrizte. "_s +
               crlf;
        break;
    case 2:
        kim += u"A vállalkozásnál a könyvvizsgálat nem kötelező, a beszámolót bejegyzett "
               "könyvvizsgáló nem ellenőrizte."_s +
               crlf;
        break;
    case 3:
        kim += u"A vállalkozásnál a könyvvizsgálat nem kötelező, de a beszámolót bejegyzett "
               "könyvvizsgáló ellenőrizte."_s +
               crlf;
        break;
    default:
        break;
    }
    if (beszell == 1 || beszell == 3)
        kim += auditorSentence(bemutat, obradat);
    WorkArea& konyvdij = run.table(u"konyvdij"_s);
    const qint64 fees = konyvdij.count();
    if (beszell != 2)
        feeSentences(kim, bemutat, fees);
    out.szakaszir();

    // B: the fee table
    const int kedij = answer(bemutat, u"kedij"_s);
    const int kedij2 = answer(bemutat, u"kedij2"_s);
    // These conditions must stay in step with feeSentences(), which has already printed the line
    // that introduces the table under the same ones.
    if (beszell != 2 && kedij == 1 && fees > 0) {
        feeTable(out, konyvdij, kedij2 == 1);
        out.szakaszir();
    }

    // C: fee statement under the percentages, currency and date, materiality, the heading
    const QString kedijsz = memo(bemutat, u"kedijsz"_s);
    // The counterpart of the case feeSentences() leaves out: the remark on a division in percent
    // comes below its table.
    if (kedij2 == 2 && kedij == 1 && !kedijsz.isEmpty())
        kim += crlf + kedijsz + crlf;
    kim += crlf;
    const QString penznem = trimmed(bemutat, u"penznem"_s);
    if (!penznem.isEmpty())
        kim += u"A mérlegkészítés pénzneme "_s + penznem + u". "_s;
    const QString merldat = text::formatDate(bemutat.date(u"merldat"_s));
    // A date that formats to an empty text leaves the sentence out.
    if (!merldat.isEmpty())
        kim += u"A mérlegkészítés időpontja "_s + merldat + u". "_s;
    kim += crlf;
    const QString kolthasz = memo(bemutat, u"kolthasz"_s);
    if (!kolthasz.isEmpty())
        kim += kolthasz + crlf;
    kim += crlf + crlf + QString(19, u' ') + u"S z á m v i t e l i   p o l i t i k a"_s + crlf +
           crlf + crlf;
    out.szakaszir();
    out.uressor();
    out.uressor();

    // D: objectives and the schedule's heading
    const QString celk = memo(bemutat, u"celk"_s);
    if (!celk.isEmpty())
        kim += celk + crlf + crlf;
    // Needed twice: the heading goes into this section and the table into the next.
    const bool schedule = answer(bemutat, u"utem"_s) == 2;
    if (schedule)
        kim += u"Az év folyamán előforduló számviteli teendők ütemezése"_s + crlf + crlf;
    out.szakaszir();

    // E: the schedule
    if (schedule) {
        WorkArea& utemez = run.table(u"utemez"_s);
        // With no rows the column headings are not set either, as no section would follow to use
        // them.
        if (utemez.count() > 0) {
            out.vcs1 = QString(16, u' ') + u"Teendő"_s + QString(28, u' ') + u"Ütemezés"_s;
            out.vcs2 = rule(u'=', 74);
            QStringList rows;
            // A row is 1 + 40 + 1 + 33 = 75 characters, as wide as the rule above it. The timing
            // is cut at 33 and does not wrap.
            for (utemez.goTop(); !utemez.eof(); utemez.skip())
                rows << u' ' + column(utemez.text(u"teendo"_s), 40) + u' ' +
                            utemez.text(u"utemezes"_s).left(33);
            kim = rows.join(crlf);
            out.szakaszir();
        }
    }

    // F: tax regime, report and bookkeeping texts, valuation
    const int eva = answer(bemutat, u"eva"_s);
    // The opening shared by answers 3, 4 and 5, each of which adds its own ending.
    const QString kisado = u"A vállalkozó a kisadózó vállalkozások tételes adójáról és a "
                           "kisvállalati adóról szóló törvény "_s;
    switch (eva) {
    case 2:
        kim += crlf +
               u"A vállalkozó az egyszerűsített vállalkozói adóról szóló törvény hatálya alól "
               "átkerülve (visszatérve) először készít beszámolót."_s +
               crlf;
        break;
    case 3:
        kim += crlf + kisado + u"szabályai szerint adózott a tárgyévben."_s + crlf;
        break;
    case 4:
        kim += crlf + kisado + u"hatálya alá a következő üzleti évtől átjelentkezett."_s + crlf;
        break;
    case 5:
        kim += crlf + kisado +
               u"hatálya alól átkerülve (visszatérve) először készít beszámolót."_s + crlf;
        break;
    default:
        break;
    }
    // Answer 1 prints neither a tax sentence nor the free text. For the others an empty text still
    // leaves one line end, which parts the tax sentence from the texts below.
    if (eva != 1) {
        const QString evasz = memo(bemutat, u"evasz"_s);
        kim += evasz.isEmpty() ? crlf : evasz + crlf + crlf;
    }
    // The order of the names is the order in print. An empty text leaves no gap, since the blank
    // line belongs to the text before it.
    for (const QString& field : {u"beszamol"_s, u"kszoveg"_s, u"kkonyv"_s}) {
        const QString m = memo(bemutat, field);
        if (!m.isEmpty())
            kim += m + crlf + crlf;
    }
    const bool imjava = bemutat.logical(u"imjava"_s);
    const bool imjavb = bemutat.logical(u"imjavb"_s);
    const bool targyia = bemutat.logical(u"targyia"_s);
    const bool targyib = bemutat.logical(u"targyib"_s);
    const QString imjavr = memo(bemutat, u"imjavr"_s);
    const QString targyir = memo(bemutat, u"targyir"_s);
    // The introduction is printed as soon as one of the four marks or two texts has something to
    // follow it, so it does not stand alone.
    if (imjava || imjavb || targyia || targyib || !imjavr.isEmpty() || !targyir.isEmpty())
        kim += u"A vállalkozás a beszámoló összeállításánál az alábbi értékelési eljárásokat "
               "alkalmazta:"_s +
               crlf;
    // The combined case must be tested first. Otherwise two marks would print only the sentence
    // for the first of them.
    if (imjava && imjavb)
        kim += u"Az immateriális javak értékét beszerzési áron az amortizációval csökkentve"_s +
               u" és értékhelyesbítéssel korrigált piaci áron mutatja ki. "_s + crlf;
    else if (imjava)
        kim += u"Az immateriális javak értékét beszerzési áron az amortizációval csökkentve "
               "mutatja ki. "_s +
               crlf;
    else if (imjavb)
        kim += u"Az immateriális javak értékét értékhelyesbítéssel korrigált piaci áron "
               "mutatja ki. "_s +
               crlf;
    if (!imjavr.isEmpty())
        kim += imjavr + crlf;
    if (targyia && targyib)
        kim += u"A tárgyi eszközöket beszerzési áron az amortizációval csökkentve"_s +
               u" és értékhelyesbítéssel korrigált piaci áron értékeli. "_s + crlf;
    else if (targyia)
        kim += u"A tárgyi eszközöket beszerzési áron az amortizációval csökkentve mutatja ki. "_s +
               crlf;
    else if (targyib)
        kim +=
            u"A tárgyi eszközöket értékhelyesbítéssel korrigált piaci áron mutatja ki. "_s + crlf;
    if (!targyir.isEmpty())
        kim += targyir + crlf;
    // Takes off one line end only, so that the last section does not close with an empty line of
    // its own.
    if (kim.endsWith(crlf))
        kim.chop(crlf.size());
    out.szakaszir();
}

} // namespace

// The inner join sets postcode and town side by side and the outer one adds the street: "1234",
// "Town" and "Fő utca 5." give "1234 Town, Fő utca 5.". Three blank parts give an empty text,
// which companyPage() tests.
QString seatText(const QString& irszam, const QString& varos, const QString& cim)
{
    return joined({joined({irszam, varos}, u" "_s), cim}, u", "_s);
}

// Puts the family name before the first name, as Hungarian does. Blank parts may leave blanks at
// the ends, which the final trim removes, so four empty parts give an empty result.
// auditorSentence() relies on that to turn to its fallback.
QString personName(const QString& prefix, const QString& family, const QString& first,
                   const QString& further)
{
    const QString p = prefix.trimmed();
    return ((p.isEmpty() ? QString() : p + u' ') + family.trimmed() + u' ' + first.trimmed() +
            u' ' + further)
        .trimmed();
}

// Builds the address in two stages: the joined part up to the house number, closed with a stop,
// then the details inside the building, each with its own blank and word. Postcode 1234, Town, Fő,
// utca, 5, floor 2 and door 3 give "1234 Town, Fő utca 5. 2. emelet 3.".
QString addressText(const AddressParts& a)
{
    // The country stands before the postcode with a blank, the town before the street with
    // a comma.
    const QString place = joined({a.postcode, a.town}, u" "_s);
    const QString street = joined({a.street, a.streetType, a.house}, u" "_s);
    QString s = joined({a.country, joined({place, street}, u", "_s)}, u" "_s);
    // Without this test an address holding only a floor or a door would begin with a lone stop.
    if (!s.isEmpty())
        s = withFullStop(s);
    const QString building = a.building.trimmed();
    if (!building.isEmpty())
        s += numbered(building, u"épület"_s);
    const QString staircase = a.staircase.trimmed();
    if (!staircase.isEmpty())
        s += numbered(staircase, u"lépcsőház"_s);
    const QString floor = a.floor.trimmed();
    // A ground floor already names itself and is printed as entered; other values get the word for
    // storey.
    if (!floor.isEmpty())
        s += groundFloor(floor) ? u' ' + floor : numbered(floor, u"emelet"_s);
    const QString door = a.door.trimmed();
    if (!door.isEmpty())
        s += u' ' + withFullStop(door);
    // The later parts bring a leading blank, which would remain if nothing stood before them.
    return s.trimmed();
}

// bemutat is positioned once here. The page functions read its current record through a const
// reference and do not move it, so this has to come first.
void nyszalt1(printing::TextRun& run)
{
    WorkArea& bemutat = run.table(u"bemutat"_s);
    bemutat.goTop();
    companyPage(run, bemutat);
    groupPage(run, bemutat);
    ownersPage(run, bemutat);
    membersPage(run, bemutat);
    policyPage(run, bemutat);
}

// Describes the chapter for the print run: its number, name and entry function, then the four
// tables walked row by row with a text field of each, then the tables used. The last list holds
// the eight names the pages ask for through run.table(), so keep the two in step.
printing::ChapterProgram nyszalt1Program()
{
    return {u"11"_s,
            u"nyszalt1"_s,
            nyszalt1,
            {{u"telhely"_s, u"nev"_s},
             {u"tagok"_s, u"nev"_s},
             {u"konyvdij"_s, u"nev"_s},
             {u"utemez"_s, u"teendo"_s}},
            {u"ceg"_s, u"bemutat"_s, u"telhely"_s, u"tagok"_s, u"konyvdij"_s, u"utemez"_s,
             u"obradat"_s, u"obradat2"_s}};
}

} // namespace chapters
