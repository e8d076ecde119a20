// The customers' and suppliers' open invoices in chapter 3 of the notes as RTF: the heading,
// the domestic list, the foreign-currency list (each as a detail table, a summary per
// partner or per ageing bucket, or one amount) and the user's note.

#include "chapters/balance/nymervsz.h"
#include "rtf/balancewriters.h"

#include <map>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

namespace {

/// What tells the customers' lists from the suppliers'.
struct Side
{
    // write() opens both tables by these names, and the same code then handles either side, so the
    // tables of customers and suppliers must have the same field names.
    const char16_t* domestic; ///< the tables
    const char16_t* foreign;
    // 1 prints the sentence `none`, 2 the heading, the lists and the note; any other answer leaves
    // the whole side out.
    const char16_t* kod; ///< the answers of `merlk`
    // 2 asks for the lists; otherwise only the heading and the note are written.
    const char16_t* cs;
    // The form of the lists: 2 is the detail table by date of performance, 3 by partner, 4 a
    // summary per partner, 5 per ageing bucket, 6 amounts in sentences, and 1 the detail table in
    // its basic order.
    const char16_t* sor;
    // 1 groups the foreign list by `irany`; the domestic list does not ask for it.
    const char16_t* ir;
    // For the domestic sentence: 2 speaks of the day the balance sheet was prepared, anything else
    // of the last day of the business year.
    const char16_t* oet;
    // For the domestic sentence: 2 calls the invoices overdue.
    const char16_t* ot;
    // For the foreign sentence, where one answer settles both: 2 means overdue and as of the
    // preparation, anything else means all open invoices at the end of the year.
    const char16_t* koet;
    const char16_t* memo;
    const char16_t* none;    ///< the sentence of "there are none"
    const char16_t* heading; ///< the heading of the lists
    const char16_t* who;     ///< the partners in the sentences, "vevők"
    const char16_t* partner; ///< the partner column, "vevő"
    // Turns the sign of the exchange gain in Sums::balanceFt().
    bool supplier;
};

// The values are matched to the fields of Side by position. Nearly all are pointers of one type,
// so the compiler would not notice two of them swapped.
const Side customers{u"vevbel",
                     u"vevkul",
                     u"vevokod",
                     u"vcs",
                     u"vsor",
                     u"vir",
                     u"voet",
                     u"vot",
                     u"kvoet",
                     u"vevok",
                     u"Vevői követelés nincs.",
                     u"Vevői követelések",
                     u"vevők",
                     u"vevő",
                     false};
const Side suppliers{u"szallbel",
                     u"szallkul",
                     u"szallkod",
                     u"szcs",
                     u"szsor",
                     u"szir",
                     u"szoet",
                     u"szot",
                     u"kszoet",
                     u"szall",
                     u"Szállítói kötelezettség nincs.",
                     u"Szállítói kötelezettségek",
                     u"szállítók",
                     u"szállító",
                     true};

QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

/// The parts joined by line breaks: {"", "Név"} gives "\line Név".
Markup lines(std::initializer_list<QString> parts)
{
    Markup out;
    bool first = true;
    for (const QString& p : parts) {
        // A flag marks the first part, not an empty `out`: with {"", "Név"} nothing has been
        // written when the second part comes, and its line break would be lost.
        if (!first)
            out += Markup::word("line");
        out += Markup(p);
        first = false;
    }
    return out;
}

QString day(const QDate& d)
{
    return datum(d) + u'.';
}

/// Gross, paid and (foreign) the forint amounts and the exchange gain of a set of invoices.
struct Sums
{
    // `vego` and `fizo` are in the invoice's own currency, the other three in forints. For
    // domestic invoices the last three stay zero.
    Decimal vego, fizo, vegft, fizft, arfnyer;
    // Adds without looking at the currency, so `vego` and `fizo` mean something only over rows of
    // one currency. The totals of the foreign lists therefore print the forint fields alone.
    void add(const Sums& o)
    {
        vego += o.vego;
        fizo += o.fizo;
        vegft += o.vegft;
        fizft += o.fizft;
        arfnyer += o.arfnyer;
    }
    /// The balance in forints with the exchange gain: it adds to what a customer owes and
    /// takes off what is owed to a supplier, as in the printed lists.
    Decimal balanceFt(bool supplier) const
    {
        // With 1000 gross, 400 paid and a gain of 50, a customer's balance is 650 and a supplier's
        // 550.
        return supplier ? vegft - fizft - arfnyer : vegft - fizft + arfnyer;
    }
};

// Reads the row the table stands on. The forint fields are asked for only when `foreign` is set,
// so a domestic table need not have them.
Sums amountsOf(tbl::WorkArea& a, bool foreign)
{
    Sums s;
    s.vego = a.number(u"vegossz"_s);
    s.fizo = a.number(u"fizossz"_s);
    if (foreign) {
        s.vegft = a.number(u"vegoft"_s);
        s.fizft = a.number(u"fizft"_s);
        s.arfnyer = a.number(u"arfnyer"_s);
    }
    return s;
}

// Writes one side, customers or suppliers, from start to end. write() checks the answers and opens
// the tables, domesticList() and foreignList() choose the form, and the functions below them print
// it. `m_side` is a reference, which the two constants of this file outlive.
class InvoiceLists
{
public:
    InvoiceLists(DocContext& c, tbl::WorkArea& merlk, const Side& side)
        : m_c(c), m_w(c.w), m_t(c.t), m_merlk(merlk), m_side(side),
          m_vdat(chapters::ageingDate(c.bemutat.date(u"vdat"_s), c.o.pev))
    {
    }

    // The note at the end needs only the answer 2 of `kod`: it is printed also when the lists were
    // not asked for or their tables are empty.
    void write()
    {
        const int kod = answer(m_side.kod);
        if (kod == 1) {
            m_w.usor(1);
            m_w.szovegny(str(m_side.none));
            m_w.usor(1);
        }
        if (kod != 2)
            return;
        // Left alignment holds for the heading only; the text after it goes back to justified.
        align(u"ql"_s);
        m_w.usor(1);
        m_w.szovegny(str(m_side.heading));
        m_w.usor(1);
        align(u"qj"_s);
        if (answer(m_side.cs) == 2) {
            OwnTable domestic(m_c.db, str(m_side.domestic));
            domestic->goTop();
            // An empty table leaves out its introducing sentence too, and does not affect the
            // other list.
            if (!domestic->eof())
                domesticList(*domestic);
            OwnTable foreign(m_c.db, str(m_side.foreign));
            foreign->goTop();
            if (!foreign->eof())
                foreignList(*foreign);
        }
        const Markup note = m_merlk.eof() ? Markup() : memtor_rtf(m_merlk.text(str(m_side.memo)));
        if (!note.isEmpty()) {
            m_w.usor(1);
            m_w.szovegny(note);
            m_w.usor(1);
        }
    }

private:
    int answer(const char16_t* field) const { return answerOf(m_merlk, str(field)); }
    void align(const QString& how) { m_w.valtforma({}, how, {}, {}, {}); }

    /// Writes every row's ageing bucket into the row: the summary by bucket is made from it.
    void markBuckets(tbl::WorkArea& table)
    {
        // Changes the stored rows, not just the printout, and leaves the table at its end, so a
        // caller has to rewind before reading on.
        for (table.goTop(); !table.eof(); table.skip()) {
            const QChar b = chapters::ageingBucket(m_vdat, table.date(u"esedat"_s));
            table.replace({{u"etip"_s, QString(b)}, {u"etipnev"_s, chapters::ageingBucketName(b)}});
        }
    }

    static QString detailOrder(int sor, bool byDirection)
    {
        // With grouping, foreignDetail() starts a new group whenever `irany` changes between
        // neighbouring rows, so the order chosen here has to keep equal directions together. In
        // both cases 2 picks the date, 3 the partner, and other values the basic order.
        if (byDirection)
            return sor == 2 ? u"irtelj"_s : sor == 3 ? u"irvsznev"_s : u"irany"_s;
        return sor == 2 ? u"teljdat"_s : sor == 3 ? u"vsznev"_s : u"szamla"_s;
    }

    void domesticList(tbl::WorkArea& table);
    void domesticDetail(tbl::WorkArea& table);
    void domesticSummary(tbl::WorkArea& table, int sor);

    void foreignList(tbl::WorkArea& table);
    void directionHeading(const QString& irany, bool asLine);
    /// The heading of the grand total after the groups of a list grouped by direction.
    void grandTotalHeading()
    {
        m_w.usor(1);
        m_t.tcimsor(kLapszel, 0, 1, true);
        m_t.tszcimv(u"fs10"_s, lines({u" "_s, u"ÖSSZES DEVIZASZÁMLA "_s, {}}));
        m_t.tsorveg();
    }
    void foreignDetail(tbl::WorkArea& table, bool byDirection);
    // One line of the foreign summary. It holds a single currency, which is what makes its `vego`
    // and `fizo` fit to be printed as sums.
    struct SummaryRow
    {
        QString name, irany, penznem;
        Sums s;
    };
    std::vector<SummaryRow> foreignSummary(tbl::WorkArea& table, int sor, bool byDirection);
    void foreignSummaryTables(const std::vector<SummaryRow>& rows, int sor, bool byDirection);
    void foreignAmounts(const std::vector<SummaryRow>& rows, bool byDirection);
    void summaryTotalRow(const QString& label, const Sums& s);

    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_merlk;
    const Side& m_side;
    QDate m_vdat;
};

// Builds the sentence, then picks the form: 6 one amount, 4 and 5 a summary, anything else the
// detail table. The answers about date and overdue only change the wording; no row is filtered
// here.
void InvoiceLists::domesticList(tbl::WorkArea& table)
{
    const int sor = answer(m_side.sor);
    const bool overdue = answer(m_side.ot) == 2;
    QString sentence = u"Belföldi "_s + str(m_side.who) + u' ';
    if (answer(m_side.oet) == 2)
        sentence += overdue ? u"határidőn túli nyitott számlái a mérlegkészítés időpontjában: "_s
                            : u"összes nyitott számlája a mérlegkészítés időpontjában: "_s;
    else
        sentence +=
            (overdue ? u"határidőn túli nyitott számlája "_s : u"összes nyitott számlája "_s) +
            QString::number(m_c.o.pev) + u".12.31-én: "_s;
    if (sor == 6) {
        align(u"ql"_s);
        m_w.usor(1);
        m_w.szovegny(sentence);
        align(u"qj"_s);
        // No table in this form: the sentence is continued by the gross minus the paid sum of all
        // rows, so 500 and 200 give 300 Ft.
        Sums all;
        for (table.goTop(); !table.eof(); table.skip())
            all.add(amountsOf(table, false));
        m_w.szovegny(Markup(grouped(all.vego - all.fizo) + u" Ft."_s) + par());
        m_w.usor(1);
        return;
    }
    m_w.usor(1);
    m_w.szovegny(sentence);
    m_w.usor(1);
    if (sor == 4 || sor == 5) {
        domesticSummary(table, sor);
        return;
    }
    // Has to come before the walk in domesticDetail(), which prints the rows as the order gives
    // them.
    table.setOrder(detailOrder(sor, false));
    domesticDetail(table);
}

// One row per invoice and a total. The three dates make the rows three lines high, and the other
// cells start with an empty line so that their value stands on the middle one.
void InvoiceLists::domesticDetail(tbl::WorkArea& table)
{
    static constexpr std::initializer_list<int> edges{2100, 3600, 5100, 6600, 8100, kLapszel};
    m_w.usor(1);
    m_t.tcimsor(kLapszel, 0, 6, false, edges);
    for (const QString& h : {u"\\line Belföldi "_s + str(m_side.partner), u"\\line Számlaszám"_s,
                             u"Kibocsátás \\line Teljesítés \\line Esedékesség"_s,
                             u"\\line Bruttó összeg \\line (Ft)"_s,
                             u"\\line Teljesített \\line (Ft)"_s, u"\\line Egyenleg \\line (Ft)"_s})
        m_t.tszcimv(u"fs10"_s, fixedText(h));
    m_t.tsorveg();
    Sums all;
    for (table.goTop(); !table.eof(); table.skip()) {
        const Sums s = amountsOf(table, false);
        all.add(s);
        m_t.tkozsor(kLapszel, 0, 6, false, edges);
        m_t.tszbal10(lines({{}, table.text(u"vsznev"_s).trimmed()}));
        m_t.tszkozep(lines({{}, table.text(u"szamla"_s).trimmed()}));
        m_t.tszkozep(lines({day(table.date(u"kibdat"_s)) + u' ',
                            day(table.date(u"teljdat"_s)) + u' ', day(table.date(u"esedat"_s))}));
        m_t.tszjobb(lines({{}, whole(s.vego)}));
        m_t.tszjobb(lines({{}, whole(s.fizo)}));
        m_t.tszjobb(lines({{}, whole(s.vego - s.fizo)}));
        m_t.tsorveg();
    }
    // The total row has six cells as well; the two empty ones stand under the invoice number and
    // the dates and keep the sums in their columns.
    m_t.tosszsor(kLapszel, 0, 6, false, edges);
    m_t.tszbal(lines({{}, u"Összesen "_s, {}}));
    m_t.tszbal(QString());
    m_t.tszbal(QString());
    m_t.tszjobb(lines({{}, whole(all.vego)}));
    m_t.tszjobb(lines({{}, whole(all.fizo)}));
    m_t.tszjobb(lines({{}, whole(all.vego - all.fizo)}));
    m_t.tsorveg();
    m_w.usor(1);
}

// Gathers the rows into one line per partner (4) or per ageing bucket (5), then prints both kinds
// with the same table code.
void InvoiceLists::domesticSummary(tbl::WorkArea& table, int sor)
{
    struct Line
    {
        QString name;
        Sums s;
    };
    std::vector<Line> sums;
    if (sor == 4) {
        // Per partner in the name order; equal names stand together in it.
        table.setOrder(u"vsznev"_s);
        for (table.goTop(); !table.eof(); table.skip()) {
            const QString name = table.text(u"vsznev"_s).trimmed();
            // A new line starts when the name differs from the last one. Rows A 100, A 50, B 30
            // give A 150 and B 30; in another order A could appear twice.
            if (sums.empty() || sums.back().name != name)
                sums.push_back({name, {}});
            sums.back().s.add(amountsOf(table, false));
        }
    } else {
        markBuckets(table);
        // The map adds up by bucket in any row order and returns the buckets sorted by their code
        // character. A bucket without invoices has no line.
        std::map<QChar, Sums> byBucket;
        for (table.goTop(); !table.eof(); table.skip())
            byBucket[chapters::ageingBucket(m_vdat, table.date(u"esedat"_s))].add(
                amountsOf(table, false));
        for (const auto& [b, s] : byBucket)
            sums.push_back({chapters::ageingBucketName(b), s});
    }
    static constexpr std::initializer_list<int> edges{3600, 5600, 7600, kLapszel};
    m_w.usor(1);
    m_t.tcimsor(kLapszel, 0, 4, false, edges);
    m_t.tszcim(sor == 4 ? u"Belföldi "_s + str(m_side.partner) : u"Esedékesség"_s);
    m_t.tszcim(fixedText(u"Bruttó összeg \\line (Ft)"_s));
    m_t.tszcim(fixedText(u"Teljesített \\line (Ft)"_s));
    m_t.tszcim(fixedText(u"Egyenleg \\line (Ft)"_s));
    m_t.tsorveg();
    Sums all;
    for (const Line& l : sums) {
        // The total is made from the lines, which together hold each invoice exactly once.
        all.add(l.s);
        m_t.tkozsor(kLapszel, 0, 4, false, edges);
        if (sor == 4)
            m_t.tszbal10(l.name);
        else
            m_t.tszbal(l.name);
        m_t.tszjobb(whole(l.s.vego));
        m_t.tszjobb(whole(l.s.fizo));
        m_t.tszjobb(whole(l.s.vego - l.s.fizo));
        m_t.tsorveg();
    }
    m_t.tosszsor(kLapszel, 0, 4, false, edges);
    m_t.tszbal(u"Összesen"_s);
    m_t.tszjobb(whole(all.vego));
    m_t.tszjobb(whole(all.fizo));
    m_t.tszjobb(whole(all.vego - all.fizo));
    m_t.tsorveg();
    m_w.usor(1);
}

// Writes the sentence, then the detail table for 1 to 3; the other forms first go through
// foreignSummary(), and 6 turns its rows into sentences where the rest print tables.
void InvoiceLists::foreignList(tbl::WorkArea& table)
{
    const int sor = answer(m_side.sor);
    const bool byDirection = answer(m_side.ir) == 1;
    const QString sentence =
        u"Devizás "_s + str(m_side.who) +
        (answer(m_side.koet) == 2
             ? u" határidőn túli nyitott számlái a mérlegkészítés időpontjában:"_s
             : u" összes nyitott számlája "_s + QString::number(m_c.o.pev) + u".12.31-én:"_s);
    if (sor != 6)
        m_w.usor(1);
    m_w.szovegny(sentence);
    m_w.usor(1);
    if (sor >= 1 && sor <= 3) {
        table.setOrder(detailOrder(sor, byDirection));
        foreignDetail(table, byDirection);
        return;
    }
    // Stores the buckets in the rows; foreignSummary() does not read them back but works them out
    // again from the due date.
    if (sor == 5)
        markBuckets(table);
    const std::vector<SummaryRow> rows = foreignSummary(table, sor, byDirection);
    if (sor == 6)
        foreignAmounts(rows, byDirection);
    else
        foreignSummaryTables(rows, sor, byDirection);
}

void InvoiceLists::directionHeading(const QString& irany, bool asLine)
{
    const QString code = irany.trimmed();
    QString heading, line;
    if (code.isEmpty()) {
        heading = u"2004.05.01. ELŐTTI DEVIZASZÁMLÁK"_s;
        line = u"2004.05.01. előtti devizaszámlák "_s;
    } else if (code == u"E"_s || code == u"S"_s) {
        heading = u"EU-N BELÜLI DEVIZASZÁMLÁK"_s;
        line = u"EU-n belüli devizaszámlák:  "_s;
    } else if (code == u"I"_s) {
        heading = u"EU-N KÍVÜLI DEVIZASZÁMLÁK"_s;
        line = u"EU-n kívüli devizaszámlák:  "_s;
    } else if (code == u"X"_s) {
        heading = u"BELFÖLDI DEVIZASZÁMLÁK"_s;
        line = u"Belföldi devizaszámlák:  "_s;
    } else {
        heading = u"EGYÉB DEVIZASZÁMLÁK"_s;
        line = u"Egyéb devizaszámlák:  "_s;
    }
    if (asLine) {
        m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, u"i"_s);
        m_w.szovegny(Markup(line) + par());
        // Ends the italics and the left alignment, which were meant for this line only.
        m_w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"i0"_s);
        return;
    }
    m_t.tcimsor(kLapszel, 0, 1, true);
    m_t.tszcimv(u"fs10"_s, lines({u" "_s, heading + u' ', {}}));
    m_t.tsorveg();
}

// The outer loop makes one table per group and the inner one uses up its rows. The direction is
// read from the current row, so each round takes at least that row and the loop comes to an end.
// Without grouping the inner loop runs through the whole table in one round.
void InvoiceLists::foreignDetail(tbl::WorkArea& table, bool byDirection)
{
    // The edges 5200, 7400 and kLapszel occur in both lists, so each amount heading covers two
    // cells of the rows below, the amount and its currency.
    static constexpr std::initializer_list<int> heads{2600, 3900, 5200, 7400, kLapszel};
    static constexpr std::initializer_list<int> edges{2600, 3900, 5200, 6700, 7400, 8900, kLapszel};
    Sums all;
    table.goTop();
    while (!table.eof()) {
        const QString irany = table.text(u"irany"_s).trimmed();
        m_w.usor(1);
        if (byDirection)
            directionHeading(irany, false);
        m_t.tcimsor(kLapszel, 0, 5, false, heads);
        for (const QString& h :
             {u" \\line Devizás "_s + str(m_side.partner), u" \\line Számlaszám"_s,
              u"Kibocsátás \\line Teljesítés \\line Esedékesség"_s, u" \\line Bruttó összeg"_s,
              u" \\line Teljesített"_s})
            m_t.tszcimv(u"fs10"_s, fixedText(h));
        m_t.tsorveg();
        Sums group;
        for (; !table.eof() && (!byDirection || table.text(u"irany"_s).trimmed() == irany);
             table.skip()) {
            const Sums s = amountsOf(table, true);
            group.add(s);
            const QString cur = table.text(u"penznem"_s).trimmed();
            m_t.tkozsor(kLapszel, 0, 7, false, edges);
            m_t.tszbal10(lines({u" "_s, table.text(u"vsznev"_s).trimmed()}));
            m_t.tszkozep10(lines({u" "_s, table.text(u"szamla"_s).trimmed()}));
            m_t.tszkozep10(
                lines({day(table.date(u"kibdat"_s)) + u' ', day(table.date(u"teljdat"_s)) + u' ',
                       day(table.date(u"esedat"_s))}));
            // Two lines per cell: the amount in the invoice's currency over its value in forints;
            // the next cell names the units in the same order.
            m_t.tszjobb10(lines({twoDecimals(s.vego) + u' ', twoDecimals(s.vegft)}));
            m_t.tszbal10(lines({cur + u' ', u"Ft"_s}));
            m_t.tszjobb10(lines({twoDecimals(s.fizo) + u' ', twoDecimals(s.fizft)}));
            m_t.tszbal10(lines({cur + u' ', u"Ft"_s}));
            m_t.tsorveg();
        }
        all.add(group);
        m_t.tosszsor(kLapszel, 0, 7, false, edges);
        // The three labels, the three amounts and the three units form matching lines: gross,
        // balance with the exchange gain, and the gain itself. Changing the order in one cell
        // means changing it in all three.
        m_t.tszbal10(lines({u"Összesen "_s, u"Egyenleg "_s, u"Árfolyam nyereség"_s}));
        m_t.tszbal10(QString());
        m_t.tszbal10(QString());
        m_t.tszjobb10(lines({twoDecimals(group.vegft) + u' ',
                             twoDecimals(group.balanceFt(m_side.supplier)) + u' ',
                             twoDecimals(group.arfnyer)}));
        m_t.tszbal10(lines({u"Ft "_s, u"Ft "_s, u"Ft"_s}));
        m_t.tszjobb10(twoDecimals(group.fizft));
        m_t.tszbal10(u"Ft"_s);
        m_t.tsorveg();
    }
    // Without grouping the total row just printed already covers all invoices.
    if (!byDirection)
        return;
    grandTotalHeading();
    m_t.tcimsor(kLapszel, 0, 3, false, {5200, 7400, kLapszel});
    m_t.tszcimv(u"fs10"_s, QString());
    m_t.tszcimv(u"fs10"_s, lines({{}, u"Bruttó összeg "_s, {}}));
    m_t.tszcimv(u"fs10"_s, lines({{}, u"Teljesített "_s, {}}));
    m_t.tsorveg();
    // The first cell reaches to 5200 and so takes the place of three cells of the group tables;
    // the amounts keep their positions under them.
    m_t.tosszsor(kLapszel, 0, 5, false, {5200, 6700, 7400, 8900, kLapszel});
    m_t.tszbal10(lines({u"Összes számla összesen "_s, u"Egyenleg "_s, u"Árfolyam nyereség"_s}));
    m_t.tszjobb10(
        lines({twoDecimals(all.vegft) + u' ', twoDecimals(all.balanceFt(m_side.supplier)) + u' ',
               twoDecimals(all.arfnyer)}));
    m_t.tszbal10(lines({u"Ft "_s, u"Ft "_s, u"Ft"_s}));
    m_t.tszjobb10(twoDecimals(all.fizft));
    m_t.tszbal10(u"Ft"_s);
    m_t.tsorveg();
}

// Adds up the invoices by direction, then partner (4) or bucket (5), then currency. A partner with
// two invoices in EUR and one in USD gets two rows. The map sorts by this key, so the table needs
// no order, and rows of one direction come out next to each other, which both printing functions
// rely on.
std::vector<InvoiceLists::SummaryRow> InvoiceLists::foreignSummary(tbl::WorkArea& table, int sor,
                                                                   bool byDirection)
{
    using Key = std::tuple<QString, QString, QString>;
    std::map<Key, SummaryRow> byKey;
    for (table.goTop(); !table.eof(); table.skip()) {
        const QString irany = byDirection ? table.text(u"irany"_s).trimmed() : QString();
        const QString partner = table.text(u"vsznev"_s).trimmed();
        const QChar bucket = chapters::ageingBucket(m_vdat, table.date(u"esedat"_s));
        // Empty for the form with sentences, where the rows then differ only by direction and
        // currency.
        const QString primary = sor == 4 ? partner : sor == 5 ? QString(bucket) : QString();
        const QString cur = table.text(u"penznem"_s).trimmed();
        // The first invoice of a key creates the row with zero sums; later ones find it and write
        // the same name, direction and currency again.
        SummaryRow& r = byKey[{irany, primary, cur}];
        r.name = sor == 4 ? partner : sor == 5 ? chapters::ageingBucketName(bucket) : QString();
        r.irany = irany;
        r.penznem = cur;
        r.s.add(amountsOf(table, true));
    }
    std::vector<SummaryRow> out;
    for (auto& [key, row] : byKey)
        out.push_back(std::move(row));
    return out;
}

// Nine cells: the label and four pairs of amount and unit. Only forints are shown, since the rows
// above may be in different currencies, and the blank first line sets them level with the forint
// line of those rows.
void InvoiceLists::summaryTotalRow(const QString& label, const Sums& s)
{
    static constexpr std::initializer_list<int> edges{2000, 3300, 3900, 5200,    5800,
                                                      7100, 7700, 9000, kLapszel};
    m_t.tosszsor(kLapszel, 0, 9, false, edges);
    m_t.tszbal10(lines({u" "_s, label + u' ', {}}));
    const Markup ft = lines({u" "_s, u"Ft"_s});
    // The order has to follow the heading of the table: gross, paid, balance, exchange gain.
    for (const Decimal& v : {s.vegft, s.fizft, s.balanceFt(m_side.supplier), s.arfnyer}) {
        m_t.tszjobb10(lines({u" "_s, twoDecimals(v)}));
        m_t.tszbal10(ft);
    }
    m_t.tsorveg();
}

// Prints the rows of foreignSummary() in one table, or in one per direction with a grand total
// after them.
void InvoiceLists::foreignSummaryTables(const std::vector<SummaryRow>& rows, int sor,
                                        bool byDirection)
{
    static constexpr std::initializer_list<int> heads{2000, 3900, 5800, 7700, kLapszel};
    static constexpr std::initializer_list<int> edges{2000, 3300, 3900, 5200,    5800,
                                                      7100, 7700, 9000, kLapszel};
    // Within this function the lambda hides the shared function of the same name. The first title
    // is a parameter because the grand total leaves it empty.
    const auto headingRow = [&](const QString& first) {
        m_t.tcimsor(kLapszel, 0, 5, false, heads);
        for (const QString& h :
             {first, u"Bruttó összeg"_s, u"Teljesített"_s, u"Egyenleg"_s, u"Árfolyam nyereség"_s})
            m_t.tszcimv(u"fs10"_s, h);
        m_t.tsorveg();
    };
    Sums all;
    // The loop has no step of its own: the inner loop moves `k` on, by at least one, as the first
    // row matches the direction just taken from it.
    for (std::size_t k = 0; k < rows.size();) {
        const QString irany = rows[k].irany;
        m_w.usor(1);
        if (byDirection)
            directionHeading(irany, false);
        headingRow(sor == 4 ? u"Devizás "_s + str(m_side.partner) : u"Esedékesség"_s);
        Sums group;
        for (; k < rows.size() && (!byDirection || rows[k].irany == irany); ++k) {
            const SummaryRow& r = rows[k];
            group.add(r.s);
            const Markup cur = lines({r.penznem + u' ', u"Ft"_s});
            m_t.tkozsor(kLapszel, 0, 9, false, edges);
            m_t.tszbal10(r.name);
            m_t.tszjobb10(lines({twoDecimals(r.s.vego) + u' ', twoDecimals(r.s.vegft)}));
            m_t.tszbal10(cur);
            m_t.tszjobb10(lines({twoDecimals(r.s.fizo) + u' ', twoDecimals(r.s.fizft)}));
            m_t.tszbal10(cur);
            // The upper line is gross minus paid in the invoice's currency, the lower one the
            // forint balance, which also counts the exchange gain; the two need not agree at any
            // one rate.
            m_t.tszjobb10(lines({twoDecimals(r.s.vego - r.s.fizo) + u' ',
                                 twoDecimals(r.s.balanceFt(m_side.supplier))}));
            m_t.tszbal10(cur);
            m_t.tszjobb10(lines({u" "_s, twoDecimals(r.s.arfnyer)}));
            m_t.tszbal10(lines({{}, u"Ft"_s}));
            m_t.tsorveg();
        }
        all.add(group);
        summaryTotalRow(u"Összesen"_s, group);
    }
    if (!byDirection)
        return;
    grandTotalHeading();
    headingRow(QString());
    summaryTotalRow(u"Összesen"_s, all);
}

// Prints one sentence per row of foreignSummary(), with a line above each direction when grouping
// is on. There are no subtotals, so the rows are added straight to `all`.
void InvoiceLists::foreignAmounts(const std::vector<SummaryRow>& rows, bool byDirection)
{
    Sums all;
    for (std::size_t k = 0; k < rows.size();) {
        const QString irany = rows[k].irany;
        if (byDirection)
            directionHeading(irany, true);
        Markup run;
        for (; k < rows.size() && (!byDirection || rows[k].irany == irany); ++k) {
            const SummaryRow& r = rows[k];
            all.add(r.s);
            run += Markup(u"Bruttó összeg "_s + grouped(r.s.vego) + u' ' + r.penznem + u"  ("_s +
                          grouped(r.s.vegft) + u" Ft), ebből teljesítve "_s + grouped(r.s.fizo) +
                          u' ' + r.penznem + u"  ("_s + grouped(r.s.fizft) +
                          u" Ft), árfolyam nyereség "_s + grouped(r.s.arfnyer) + u" Ft."_s) +
                   par();
        }
        m_w.szovegny(run);
    }
    // The closing total is left out when the gross forint sum is zero, as it is with no rows. It
    // does not depend on the grouping, unlike the grand total of the tables.
    if (all.vegft.isZero())
        return;
    m_w.valtforma({}, u"ql"_s, {}, {}, u"i"_s);
    m_w.szovegny(Markup(u"Összes devizaszámla: "_s) + par());
    m_w.valtforma({}, u"qj"_s, {}, {}, u"i0"_s);
    m_w.szovegny(Markup(u"Bruttó összeg "_s + grouped(all.vegft) + u" Ft, ebből teljesítve "_s +
                        grouped(all.fizft) + u" Ft, árfolyam nyereség "_s + grouped(all.arfnyer) +
                        u" Ft."_s) +
                 par());
}

} // namespace

// Writes the customers' side; dmerlsz() does the same for the suppliers, and only the Side passed
// on differs.
void dmerlv(DocContext& c, tbl::WorkArea& merlk)
{
    InvoiceLists(c, merlk, customers).write();
}

void dmerlsz(DocContext& c, tbl::WorkArea& merlk)
{
    InvoiceLists(c, merlk, suppliers).write();
}

} // namespace rtf
