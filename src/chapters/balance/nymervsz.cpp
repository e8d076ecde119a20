/*
 * Prints the open invoices of customers and then of suppliers, each as a heading, a domestic list,
 * a foreign-currency list and a remark. One code path serves both: a Side record holds the field
 * names, table names and section codes, and its flag picks the wording and the sign of the
 * exchange gain. The answers in `merlk` choose among six forms: single invoices in three orders,
 * totals per partner, totals per ageing bucket, or sentences. Rows are read into memory, then
 * grouped, summed and written through the run's SectionWriter under explicit codes that rise in
 * the order of writing.
 */
#include "chapters/balance/nymervsz.h"

#include "chapters/balance/textcols34.h"
#include "platform/table/workarea.h"
#include "printing/sections.h"

#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using namespace chapters::cols;

namespace chapters {

namespace {

/// What differs between the customer part and the supplier part.
struct Side
{
    // Besides the wording, it decides the sign of the exchange gain in balance() and the number
    // format of the forint line in the foreign summary.
    bool supplier;
    QString kod, cs, sor, ir, oet, ot, kvoet, memo; // the fields of `merlk`
    QString domestic, foreign;                      // the invoice tables
    QString first;      // the first five characters of the sentence, title and list codes
    QString foreignKey; // the five-character key of the foreign-currency sections
    QString remark;     // the remark's code
};

/// The dates of the lists: the report year of their titles and the day the invoices are aged
/// to.
struct Cutoff
{
    // Used in the titles only; the ageing depends on `vdat` alone.
    int year;
    QDate vdat;
};

// Filled by position in the order of the members of Side. Nearly all of them are strings, so a
// swapped pair still compiles but reads another field or writes under another code.
const Side customers{false,       u"vevokod"_s, u"vcs"_s,   u"vsor"_s,  u"vir"_s,
                     u"voet"_s,   u"vot"_s,     u"kvoet"_s, u"vevok"_s, u"vevbel"_s,
                     u"vevkul"_s, u"34091"_s,   u"34092"_s, u"340930"_s};

// The codes are higher than those of the customers, which agrees with the order in which nymervsz
// writes the two parts.
const Side suppliers{true,          u"szallkod"_s, u"szcs"_s,   u"szsor"_s, u"szir"_s,
                     u"szoet"_s,    u"szot"_s,     u"kszoet"_s, u"szall"_s, u"szallbel"_s,
                     u"szallkul"_s, u"34102"_s,    u"34103"_s,  u"341040"_s};

// One row of an invoice table, held in memory. vegossz and fizossz are in the invoice's own
// currency, while vegoft, fizft and arfnyer are forint amounts. Those three are filled for foreign
// invoices only, like irany and penznem.
struct Invoice
{
    QString vsznev, szamla, irany, penznem;
    QDate kibdat, teljdat, esedat;
    Decimal vegossz, fizossz, vegoft, fizft, arfnyer;
};

/// The runs of rows of `rows` that `same` holds together, as [begin, end) pairs.
template <class T, class Same>
std::vector<std::pair<std::size_t, std::size_t>> runsOf(const std::vector<T>& rows, Same same)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (runs.empty() || !same(rows[k - 1], rows[k]))
            runs.push_back({k, k + 1});
        else
            runs.back().second = k + 1;
    return runs;
}

/// The invoices in the order of `tag` ("" keeps the current order).
std::vector<Invoice> invoices(WorkArea& a, const QString& tag, bool foreign)
{
    // The order set here becomes the print order of the forms that list single invoices.
    if (!tag.isEmpty())
        a.setOrder(tag);
    std::vector<Invoice> rows;
    for (a.goTop(); !a.eof(); a.skip()) {
        Invoice i;
        i.vsznev = a.text(u"vsznev"_s);
        i.szamla = a.text(u"szamla"_s);
        i.kibdat = a.date(u"kibdat"_s);
        i.teljdat = a.date(u"teljdat"_s);
        i.esedat = a.date(u"esedat"_s);
        i.vegossz = a.number(u"vegossz"_s);
        i.fizossz = a.number(u"fizossz"_s);
        // The domestic table isn't asked for these fields, so they keep their default values
        // there.
        if (foreign) {
            i.irany = a.text(u"irany"_s);
            i.penznem = a.text(u"penznem"_s);
            i.vegoft = a.number(u"vegoft"_s);
            i.fizft = a.number(u"fizft"_s);
            i.arfnyer = a.number(u"arfnyer"_s);
        }
        rows.push_back(i);
    }
    return rows;
}

QString invoiceNumber(const QString& szamla)
{
    // Trimming comes first, because trailing blanks would use up some of the eight places.
    // ABC/000123 prints as C/000123.
    return column(szamla.trimmed().right(8), 8);
}

// The order is that of the second heading line: Kib.dat., Telj.dat., Esedék.dat.
QString dates(const Invoice& i)
{
    return dotDate(i.kibdat) + u' ' + dotDate(i.teljdat) + u' ' + dotDate(i.esedat);
}

/// A row whose name takes more lines than the row: the first name line is in the row, the
/// others follow the invoice's lines, in the name's columns after `indent`.
QString nameRest(const QStringList& names, int indent)
{
    // A name that fits on one line gives an empty string, so the callers can append the result
    // without a test.
    QString s;
    for (qsizetype k = 1; k < names.size(); ++k)
        s += crlf + QString(indent, u' ') + names.at(k);
    return s;
}

/// An amount in its currency: two decimals in a column of `width`, a blank and the currency's
/// code `cur` (3 characters).
Row& inCurrency(Row& r, Decimal v, int width, const QString& cur)
{
    return r.twoDecimals(v, width).gap(1).label(cur);
}

// With `oneAmount` the title opens a sentence and ends in a colon; otherwise it is the capitals
// line of a framed heading. A blank direction has a title of its own, and an unknown letter falls
// to the last one. E and S share a title, but the lists group by the stored value, so they remain
// two groups.
QString directionTitle(const QString& irany, bool oneAmount)
{
    const QString d = irany.trimmed();
    if (d.isEmpty())
        return oneAmount ? u"2004.05.01. előtti devizaszámlák: "_s
                         : u"2004.05.01. ELŐTTI DEVIZASZÁMLÁK"_s;
    if (d == u"E"_s || d == u"S"_s)
        return oneAmount ? u"EU-n belüli devizaszámlák: "_s : u"EU-N BELÜLI DEVIZASZÁMLÁK"_s;
    if (d == u"I"_s)
        return oneAmount ? u"EU-n kívüli devizaszámlák: "_s : u"EU-N KÍVÜLI DEVIZASZÁMLÁK"_s;
    if (d == u"X"_s)
        return oneAmount ? u"Belföldi devizaszámlák: "_s : u"BELFÖLDI DEVIZASZÁMLÁK"_s;
    return oneAmount ? u"Egyéb devizaszámlák: "_s : u"EGYÉB DEVIZASZÁMLÁK"_s;
}

/// The codes of the foreign-currency sections: the five-character key and a running digit.
/// When the sections are more than the digit can number, every one of them gets two digits
/// (a seven-character code), so that they still print in the order written.
class ForeignCodes
{
public:
    // `sections` has to be the number of take() calls to come, because the number of digits is
    // fixed before the first code is given out. Starting at 1, four directions with two sections
    // each end at 8 and keep one digit; five end at 10, so the codes run from 01 to 10.
    ForeignCodes(const QString& key, int start, int sections)
        : m_key(key), m_next(start), m_twoDigits(start + sections - 1 > 9)
    {
        // Beyond 99 a third digit would be needed and the codes would differ in length, so the
        // list is refused before any of these sections is written.
        if (start + sections - 1 > 99)
            throw std::runtime_error(
                "A devizás számlák listája túl sok irány szerinti csoportból áll, "
                "nem nyomtatható.");
    }
    // Each call uses up a number, so it has to be made once per section and in the order of print.
    QString take()
    {
        const int n = m_next++;
        return m_key +
               (m_twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')) : QString::number(n));
    }

private:
    QString m_key;
    int m_next;
    bool m_twoDigits;
};

// --- the domestic list ---

/// The list form; an answer the screen does not offer counts as its default, the totals per
/// ageing bucket.
int listForm(const WorkArea& merlk, const Side& side)
{
    const int sor = answer(merlk, side.sor);
    return sor >= 1 && sor <= 6 ? sor : 5;
}

// The title is a section of its own, except in form 6, where it becomes a whole sentence. Forms 1
// to 3 list the invoices, form 4 the partners and form 5 the ageing buckets. The totals over all
// rows are made once, before the forms part.
void domesticList(SectionWriter& out, const Side& side, WorkArea& merlk, WorkArea& table,
                  const Cutoff& cutoff)
{
    const int sor = listForm(merlk, side);
    const QString year = QString::number(cutoff.year);
    const QDate& vdat = cutoff.vdat;
    const QString who = side.supplier ? u"szállítók"_s : u"vevők"_s;
    const bool atPreparation = answer(merlk, side.oet) == 2;
    const bool overdue = answer(merlk, side.ot) == 2;
    // Two answers give four titles: `oet` picks the year's end or the time of preparation, `ot`
    // all open invoices or the overdue ones. They change the wording only; the rows of the table
    // are all taken.
    QString title = u"Belföldi "_s + who;
    if (!atPreparation)
        title +=
            (overdue ? u" határidőn túli nyitott számlája "_s : u" összes nyitott számlája "_s) +
            year + u".12.31-én: "_s;
    else
        title += overdue ? u" határidőn túli nyitott számlái a mérlegkészítés időpontjában: "_s
                         : u" összes nyitott számlája a mérlegkészítés időpontjában: "_s;

    // Forms 5 and 6 need no order, since the buckets are sorted by a map and the sentence holds
    // only a sum.
    const QString tag = sor == 1                 ? u"szamla"_s
                        : sor == 2               ? u"teljdat"_s
                        : (sor == 3 || sor == 4) ? u"vsznev"_s
                                                 : QString();
    const std::vector<Invoice> rows = invoices(table, tag, false);
    Decimal gross, paid;
    for (const Invoice& i : rows) {
        gross += i.vegossz;
        paid += i.fizossz;
    }

    // Form 6 ends here: the open amount, gross less paid, completes the title and no list follows.
    if (sor == 6) {
        out.kim = title + groupedText(gross - paid) + u" Ft."_s;
        out.szakaszirAs(side.first + u'2');
        return;
    }
    out.kim = title;
    out.szakaszirAs(side.first + u'2');

    const QString partner =
        side.supplier ? u"       Belföldi száll.        "_s : u"       Belföldi vevő          "_s;
    // The columns are 11, 12 and 12 wide, 35 together. In the invoice forms 28 + 2 + 8 + 2 = 40
    // characters come before them and fill the 75 of the rule. In the totals forms 5 + 28 + 2 = 35
    // come before them and the row ends at 70, like its rule.
    const auto amounts = [](Row& r, Decimal g, Decimal p) {
        return r.plain(g, 11).plain(p, 12).plain(g - p, 12).joined();
    };
    QString& kim = out.kim;
    if (sor >= 1 && sor <= 3) {
        out.vcs1 = partner + u"Számlasz. Bruttó össz.  Teljesített  Egyenleg"_s;
        out.vcs2 = u"  Kib.dat.   Telj.dat.  Esedék.dat."_s;
        out.vcs3 = repeat(u'=', 75);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const Invoice& i = rows[k];
            // The amounts stand beside the first name line and the dates below it; further lines
            // of a long name follow the dates.
            const QStringList names = nameLines(i.vsznev, 28);
            kim +=
                amounts(Row().label(names.first(), 28).gap(2).label(invoiceNumber(i.szamla)).gap(2),
                        i.vegossz, i.fizossz) +
                crlf + dates(i) + nameRest(names, 0) + crlf;
            // Invoices are parted by a thin line, and the last one is closed by the double rule
            // above the total.
            kim += (k + 1 < rows.size() ? repeat(emDash, 75) : repeat(u'=', 75)) + crlf;
        }
        kim += amounts(Row().label(u"                    Ö s s z e s e n :   "_s), gross, paid);
        out.szakaszirAs(side.first + u'3');
        return;
    }

    // Totals per partner or per ageing bucket: (label, gross, paid) in print order.
    struct Total
    {
        QString label;
        Decimal gross, paid;
    };
    std::vector<Total> totals;
    if (sor == 4) {
        // Invoices are joined by the name exactly as stored, so two spellings make two partners.
        // The map sorts by character code, whatever order the table was read in.
        std::map<QString, Total> byPartner;
        for (const Invoice& i : rows) {
            Total& t = byPartner[i.vsznev];
            t.label = i.vsznev;
            t.gross += i.vegossz;
            t.paid += i.fizossz;
        }
        for (const auto& [name, t] : byPartner)
            totals.push_back(t);
        out.vcs1 = u"     "_s + partner + u"Bruttó össz.  Teljesített  Egyenleg"_s;
    } else {
        // Every bucket that holds an invoice gets its row, credit notes alike, so that the
        // total line always adds up to the rows above it.
        std::map<QChar, Total> byBucket;
        // The keys are the digits 1 to 6, so the map yields the buckets from not yet due to
        // longest overdue.
        for (const Invoice& i : rows) {
            const QChar b = ageingBucket(vdat, i.esedat);
            Total& t = byBucket[b];
            t.label = ageingBucketName(b);
            t.gross += i.vegossz;
            t.paid += i.fizossz;
        }
        for (const auto& [bucket, t] : byBucket)
            totals.push_back(t);
        out.vcs1 = u"             Esedékesség           Bruttó össz.  Teljesített  Egyenleg"_s;
    }
    out.vcs2 = u"     "_s + repeat(u'=', 65);
    for (std::size_t k = 0; k < totals.size(); ++k) {
        const QStringList names = nameLines(totals[k].label, 28);
        kim += amounts(Row(5).label(names.first(), 28).gap(2), totals[k].gross, totals[k].paid) +
               nameRest(names, 5) + crlf;
        kim += u"     "_s + (k + 1 < totals.size() ? repeat(emDash, 65) : repeat(u'=', 65)) + crlf;
    }
    // A single bucket is its own total, so the line is left out there; the partner form prints it
    // even for one partner.
    if (sor == 4 || totals.size() > 1)
        kim += amounts(Row(5).label(u"          Ö s s z e s e n :   "_s), gross, paid);
    out.szakaszirAs(side.first + u'3');
}

// --- the foreign-currency list ---

struct Sums
{
    // Forint amounts only, because invoices in different currencies can be added up in nothing
    // else.
    Decimal vegoft, fizft, arfnyer;
    void add(Decimal g, Decimal p, Decimal a)
    {
        vegoft += g;
        fizft += p;
        arfnyer += a;
    }
};

// An exchange gain means more received from a customer but less paid to a supplier, hence the two
// signs. A customer invoice of 1000 paid with 1050 at a gain of 50 gives 1000 - 1050 + 50 = 0; a
// supplier invoice of 1000 paid with 950 at a gain of 50 gives 1000 - 950 - 50 = 0.
Decimal balance(const Side& side, const Sums& s)
{
    return side.supplier ? s.vegoft - s.fizft - s.arfnyer : s.vegoft - s.fizft + s.arfnyer;
}

// From the second group on, two line breaks part the heading from the totals of the group above.
QString directionHeading(const QString& irany, bool first)
{
    return (first ? QString() : crlf + crlf) + repeat(u'>', 75) + crlf +
           directionTitle(irany, false) + crlf + repeat(u'>', 75);
}

/// The three total lines of a group or of the whole list; `label` is the first line's label.
QString totalLines(const Side& side, const Sums& s, const QString& label, int indent, int width)
{
    // The lines have labels of different length that end in the same column. The balance label has
    // 14 characters and the gain label 22, so the gain line starts 8 columns earlier. With indent
    // 27 both end at 41, which is also the length of the caller's label; a new label or indent has
    // to keep to this.
    const QString ft = u" Ft "_s;
    return QStringList{
        Row()
            .label(label)
            .plain(s.vegoft, width)
            .label(ft)
            .plain(s.fizft, width)
            .label(ft)
            .joined(),
        Row(indent).label(u"Egyenleg  :   "_s).plain(balance(side, s), width).label(ft).joined(),
        Row(indent - 8)
            .label(u"Árfolyam nyereség :   "_s)
            .plain(s.arfnyer, width)
            .label(ft)
            .joined()}
        .join(crlf);
}

QString grandTotal(const Side& side, const Sums& s, bool perInvoice)
{
    // The labels are 41 and 37 characters long, to match the indents 27 and 23 below plus the 14
    // of the balance label. The widths 12 and 14 are those of the amounts in the two kinds of
    // list.
    const QString label = perInvoice ? u"Összes devizaszámla  ö s s z e s e n :   "_s
                                     : u"Összes számla    ö s s z e s e n :   "_s;
    return crlf + crlf + crlf + repeat(u'>', 75) + crlf +
           totalLines(side, s, label, perInvoice ? 27 : 23, perInvoice ? 12 : 14) + crlf +
           repeat(u'>', 75);
}

// A group gives one table section, with a heading section before it when the list goes by
// direction. The group sums are collected in `all`, which the last group's section prints as the
// grand total. Without directions there is a single group, whose own total already covers the
// list.
void foreignPerInvoice(SectionWriter& out, const Side& side, const std::vector<Invoice>& rows,
                       bool byDirection)
{
    // The groups: runs of one direction, or the whole list.
    const auto groups = runsOf(rows, [&](const Invoice& a, const Invoice& b) {
        // Relies on the reading order to keep the rows of a direction together; a direction split
        // in two would get two headings and two totals.
        return !byDirection || a.irany == b.irany;
    });
    // Two codes for a group with a heading and one for a group without, exactly as many as the
    // loop takes.
    ForeignCodes codes(side.foreignKey, 1, int(groups.size()) * (byDirection ? 2 : 1));
    Sums all;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (byDirection) {
            out.kim = directionHeading(rows[groups[g].first].irany, g == 0);
            out.szakaszirAs(codes.take());
        }
        out.vcs1 =
            side.supplier
                ? u"           Szállító           Számlasz.        Végösszeg.      Teljesített"_s
                : u"       Külföldi vevő          Számlasz.        Végösszeg.      Teljesített"_s;
        out.vcs2 = u"  Kib.dat.   Telj.dat.  Esedék.dat."_s;
        out.vcs3 = repeat(u'=', 75);
        QString& kim = out.kim;
        Sums s;
        for (std::size_t k = groups[g].first; k < groups[g].second; ++k) {
            const Invoice& i = rows[k];
            const QString cur = column(i.penznem, 3);
            const QStringList names = nameLines(i.vsznev, 30);
            Row first;
            // 30 + 2 + 8 + 1 = 41 characters stand before the amounts, and an amount with its
            // currency takes 12 + 1 + 3 = 16. In the line below, a forint amount of 12 and the
            // four characters of its unit take 16 as well, so the second amounts also stand under
            // each other.
            first.label(names.first(), 30).gap(2).label(invoiceNumber(i.szamla)).gap(1);
            inCurrency(first, i.vegossz, 12, cur);
            inCurrency(first, i.fizossz, 12, cur);
            kim += first.joined() + crlf +
                   Row()
                       .label(dates(i))
                       .gap(6)
                       .plain(i.vegoft, 12)
                       .label(u" Ft "_s)
                       .plain(i.fizft, 12)
                       .label(u" Ft"_s)
                       .joined() +
                   nameRest(names, 0) + crlf;
            kim += (k + 1 < groups[g].second ? repeat(emDash, 75) : repeat(u'=', 75)) + crlf;
            s.add(i.vegoft, i.fizft, i.arfnyer);
        }
        all.add(s.vegoft, s.fizft, s.arfnyer);
        kim += totalLines(side, s, u"                     Ö s s z e s e n :   "_s, 27, 12);
        if (byDirection && g + 1 == groups.size())
            kim += grandTotal(side, all, true);
        out.szakaszirAs(codes.take());
    }
}

// Totals for one direction, partner or bucket, and currency. vego and fizo are in that currency,
// the other three amounts in forints.
struct Summary
{
    QString label, irany, penznem;
    Decimal vego, fizo, vegfto, fizfto, arfnyer;
};

// Serves forms 4, 5 and 6. The invoices are folded into a sorted map, and its entries are then
// written direction by direction, as tables or, in form 6, as sentences.
void foreignSummary(SectionWriter& out, const Side& side, WorkArea& table,
                    const std::vector<Invoice>& rows, bool byDirection, int sor, const QDate& vdat)
{
    // This writes to the invoice table itself. `rows` was read before, so moving through the table
    // here doesn't disturb the list.
    if (sor == 5) {
        // The bucket stays in every invoice row: the list's annex is made from it.
        for (table.goTop(); !table.eof(); table.skip()) {
            const QChar b = ageingBucket(vdat, table.date(u"esedat"_s));
            table.replace({{u"etip"_s, QString(b)}, {u"etipnev"_s, ageingBucketName(b)}});
        }
    }
    using Key = std::tuple<QString, QString, QString>;
    // The key sorts by direction, then by partner or bucket, then by currency. Equal directions
    // thus become neighbours, as runsOf needs, and vego and fizo don't mix currencies: a partner
    // with invoices in EUR and USD gets two rows.
    std::map<Key, Summary> byKey;
    for (const Invoice& i : rows) {
        // Left empty when no grouping is wanted, which puts all entries into one group.
        const QString dir = byDirection ? i.irany : QString();
        const QString primary = sor == 4   ? i.vsznev
                                : sor == 5 ? QString(ageingBucket(vdat, i.esedat))
                                           : QString();
        Summary& s = byKey[{dir, primary, i.penznem}];
        // In form 5 `primary` holds exactly one character, so at(0) has something to read.
        s.label = sor == 4 ? i.vsznev : sor == 5 ? ageingBucketName(primary.at(0)) : QString();
        s.irany = dir;
        s.penznem = i.penznem;
        s.vego += i.vegossz;
        s.fizo += i.fizossz;
        s.vegfto += i.vegoft;
        s.fizfto += i.fizft;
        s.arfnyer += i.arfnyer;
    }
    std::vector<Summary> summary;
    for (const auto& [key, s] : byKey)
        summary.push_back(s);
    const auto groups =
        runsOf(summary, [](const Summary& a, const Summary& b) { return a.irany == b.irany; });

    // The numbers start at 0 here but at 1 in the list of single invoices. Five directions take
    // ten codes and end at 9, still one digit; six end at 11, so all of them get two digits.
    ForeignCodes codes(side.foreignKey, 0, int(groups.size()) * (byDirection ? 2 : 1));
    Sums all;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const bool last = g + 1 == groups.size();
        QString& kim = out.kim;
        if (byDirection) {
            // The sentence form takes the plain title without frame lines, since no table follows
            // it.
            kim = sor == 6 ? directionTitle(summary[groups[g].first].irany, true)
                           : directionHeading(summary[groups[g].first].irany, g == 0);
            out.szakaszirAs(codes.take());
        }
        Sums s;
        if (sor == 6) {
            // One sentence per currency, each after the first on a new line. The amounts in the
            // currency are followed by their forint value in brackets.
            for (std::size_t k = groups[g].first; k < groups[g].second; ++k) {
                const Summary& r = summary[k];
                const QString cur = r.penznem.trimmed();
                if (k > groups[g].first)
                    kim += crlf;
                kim += u"Bruttó összeg "_s + groupedText(r.vego) + u' ' + cur + u"  ("_s +
                       groupedText(r.vegfto) + u" Ft), "_s + u"ebből teljesítve "_s +
                       groupedText(r.fizo) + u' ' + cur + u"  ("_s + groupedText(r.fizfto) +
                       u" Ft), "_s + u"árfolyam nyereség "_s + groupedText(r.arfnyer) + u" Ft."_s;
                all.add(r.vegfto, r.fizfto, r.arfnyer);
            }
            // By the last group `all` covers every direction. The closing sentence is left out
            // when the gross forint total is zero.
            if (last && all.vegoft != Decimal())
                kim += crlf + u"ÖSSZES DEVIZASZÁMLA: "_s + crlf + u"Bruttó összeg "_s +
                       groupedText(all.vegoft) + u" Ft, "_s + u"ebből teljesítve "_s +
                       groupedText(all.fizft) + u" Ft, "_s + u"árfolyam nyereség "_s +
                       groupedText(all.arfnyer) + u" Ft."_s;
            out.szakaszirAs(codes.take());
            continue;
        }
        if (side.supplier)
            out.vcs1 =
                sor == 4
                    ? u"            Szállító                          Végösszeg       Teljesített "_s
                    : u"               Esedékesség                    Végösszeg       Teljesített "_s;
        else
            out.vcs1 =
                sor == 4
                    ? u"               Vevő                            Végösszeg.      Teljesített"_s
                    : u"               Esedékesség                     Végösszeg.      Teljesített"_s;
        out.vcs2 = repeat(u'=', 75);
        for (std::size_t k = groups[g].first; k < groups[g].second; ++k) {
            const Summary& r = summary[k];
            const QString cur = column(r.penznem, 3);
            const QStringList names = nameLines(r.label, 30);
            // The number format depends on the side but the column is 14 wide in both, so the rest
            // of the layout is shared.
            const auto huf = [&](Row& row, Decimal v) -> Row& {
                return side.supplier ? row.twoDecimals(v, 14) : row.plain(v, 14);
            };
            // 2 blanks, 30 for the name and a gap of 5 make 37, which is also the blank start of
            // the forint line, so the forint amounts stand under the currency amounts.
            Row first(2);
            first.label(names.first(), 30).gap(5);
            inCurrency(first, r.vego, 14, cur);
            inCurrency(first, r.fizo, 14, cur);
            Row forints(37);
            huf(forints, r.vegfto).label(u" Ft "_s);
            huf(forints, r.fizfto).label(u" Ft"_s);
            kim += first.joined() + crlf + forints.joined() + nameRest(names, 2) + crlf;
            kim += (k + 1 < groups[g].second ? repeat(emDash, 75) : repeat(u'=', 75)) + crlf;
            s.add(r.vegfto, r.fizfto, r.arfnyer);
        }
        all.add(s.vegoft, s.fizft, s.arfnyer);
        kim += totalLines(side, s, u"                 Ö s s z e s e n :   "_s, 23, 14);
        if (byDirection && last)
            kim += grandTotal(side, all, false);
        out.szakaszirAs(codes.take());
    }
}

// Writes the title, reads the rows in the order the form needs and hands them to the list of
// single invoices or to the summary.
void foreignList(SectionWriter& out, const Side& side, WorkArea& merlk, WorkArea& table,
                 const Cutoff& cutoff)
{
    const int sor = listForm(merlk, side);
    // Grouping by direction is asked for with the answer 1, unlike the overdue and list switches,
    // where 2 is the one that counts.
    const bool byDirection = answer(merlk, side.ir) == 1;
    const QString year = QString::number(cutoff.year);
    const QDate& vdat = cutoff.vdat;
    const QString who = side.supplier ? u"szállítók"_s : u"vevők"_s;
    out.kim = crlf + (sor == 6 ? QString() : crlf) + u"Devizás "_s + who +
              (answer(merlk, side.kvoet) == 2
                   ? u" határidőn túli nyitott számlái a mérlegkészítés időpontjában:"_s
                   : u" összes nyitott számlája "_s + year + u".12.31-én:"_s);
    out.szakaszirAs(side.first + u'4');

    // When the list goes by direction, the chosen order also has to keep each direction together
    // for forms 1 to 3. Forms 5 and 6 without directions leave the tag empty, because the summary
    // sorts its entries itself.
    QString tag;
    if (sor == 1)
        tag = byDirection ? u"irany"_s : u"szamla"_s;
    else if (sor == 2)
        tag = byDirection ? u"irtelj"_s : u"teljdat"_s;
    else if (sor == 3 || sor == 4)
        tag = byDirection ? u"irvsznev"_s : u"vsznev"_s;
    else if (byDirection)
        tag = u"irany"_s;
    const std::vector<Invoice> rows = invoices(table, tag, true);
    if (sor >= 1 && sor <= 3)
        foreignPerInvoice(out, side, rows, byDirection);
    else
        foreignSummary(out, side, table, rows, byDirection, sor, vdat);
}

// Writes one side from heading to remark. The codes rise along the way: the heading ends in 1, the
// domestic list in 2 and 3, the foreign title in 4, then come the running foreign codes and the
// remark.
void part(printing::TextRun& run, const Side& side, WorkArea& merlk, const Cutoff& cutoff)
{
    SectionWriter& out = run.out();
    WorkArea& domestic = run.table(side.domestic);
    WorkArea& foreign = run.table(side.foreign);
    const int kod = answer(merlk, side.kod);
    const bool lists = answer(merlk, side.cs) == 2;
    // A list needs both the answer and at least one row, so an empty table brings no title. With
    // another answer the rows aren't looked at for this.
    const bool domesticRows = lists && hasRows(domestic);
    const bool foreignRows = lists && hasRows(foreign);
    const QString remark = memo(merlk, side.memo);
    const QString lead = side.supplier ? crlf : QString();
    if (kod == 1)
        out.kim = lead + (side.supplier ? u"Szállítói kötelezettség nincs."_s
                                        : u"Vevői követelés nincs."_s);
    else if (kod == 2)
        out.kim = lead + (side.supplier ? u"Szállítói kötelezettségek"_s : u"Vevői követelések"_s) +
                  (hasRows(domestic) ? crlf + printing::kListMark.toString() : QString());
    out.szakaszirAs(side.first + u'1');
    // With the answer 1 the single sentence above is all that prints; lists and remark belong to
    // the answer 2.
    if (kod != 2)
        return;
    if (domesticRows)
        domesticList(out, side, merlk, domestic, cutoff);
    if (foreignRows)
        foreignList(out, side, merlk, foreign, cutoff);
    if (!remark.isEmpty())
        out.kim = crlf + remark;
    // The section is written with or without a remark.
    out.szakaszirAs(side.remark);
}

} // namespace

// Without the substitute date, ageingBucket would put every invoice into bucket 6, since it does
// so for an invalid day.
QDate ageingDate(const QDate& vdat, int year)
{
    return vdat.isValid() ? vdat : QDate(year, 12, 31);
}

// Sorts an invoice by the days from its due date to the ageing day, each upper limit belonging to
// the younger bucket: 30 days overdue is still 2, 31 days is 3, and 365 days is still 5.
QChar ageingBucket(const QDate& vdat, const QDate& esedat)
{
    // A missing date can't be aged, so the invoice goes with the longest overdue ones.
    if (!esedat.isValid() || !vdat.isValid())
        return u'6';
    // Positive when the due date lies before the ageing day. An invoice due on the ageing day
    // itself gives 0 and counts as not yet due.
    const qint64 d = esedat.daysTo(vdat);
    if (d < 1)
        return u'1';
    if (d <= 30)
        return u'2';
    if (d <= 90)
        return u'3';
    if (d <= 180)
        return u'4';
    if (d <= 365)
        return u'5';
    return u'6';
}

// The limits in these names have to follow those in ageingBucket. The default covers 6 and any
// other character, so invoices without a due date also appear under the last name.
QString ageingBucketName(QChar etip)
{
    switch (etip.unicode()) {
    case u'1':
        return u"Le nem járt"_s;
    case u'2':
        return u"1-30 napja lejárt"_s;
    case u'3':
        return u"31-90 napja lejárt"_s;
    case u'4':
        return u"91-180 napja lejárt"_s;
    case u'5':
        return u"181-365 napja lejárt"_s;
    default:
        return u"Több, mint 365 napja lejárt"_s;
    }
}

// Both sides are dated and aged by the same cutoff, and the customers go first, as their lower
// section codes require.
void nymervsz(printing::TextRun& run)
{
    WorkArea& merlk = record(run, u"merlk"_s);
    WorkArea& bemutat = record(run, u"bemutat"_s);
    // The titles are dated by the report year; the invoices are aged to the last day of the
    // period, which is the year's balance-sheet date while the cover sheet leaves it blank.
    const QDate vdat = bemutat.date(u"vdat"_s);
    const Cutoff cutoff{run.year(), ageingDate(vdat, run.year())};
    part(run, customers, merlk, cutoff);
    part(run, suppliers, merlk, cutoff);
}

} // namespace chapters
