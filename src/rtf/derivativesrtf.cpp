// The last block of chapter 3 of the notes as RTF: the derivative deals outside the balance
// sheet by kind, the financial investments carried well above their fair value, the deals
// closed in the year and the fair valuation.

#include "rtf/balancewriters.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

namespace {

// Says where title() puts the empty paragraph. Settlement writes it before the format changes, so
// it still has the format of the preceding text; Standard writes it after, in the italic title
// format.
enum class TitleForm
{
    Standard,   // an empty paragraph, then the title
    Settlement, // the same look, the empty paragraph written first
    Delivery,   // no empty paragraph before it
};

// One kind of deal: `sw` is the answer field that switches it on, `f` and `b` are the client
// tables of its contingent and its firm future commitments. The pointers refer to string literals,
// so nothing owns or frees them.
struct DealKind
{
    const char16_t* sw;
    const char16_t* f;
    const char16_t* b;
    const char16_t* title;
    TitleForm form;
};

// The order of the rows is the order of the blocks in the document.
const DealKind kKinds[] = {
    {u"elszv", u"elszf", u"elszb", u"Elszámolási ügyletek", TitleForm::Settlement},
    {u"leszallv", u"leszallf", u"leszallb", u"Leszállítási ügyletek", TitleForm::Delivery},
    {u"fedezetv", u"fedezetf", u"fedezetb", u"Fedezeti célú ügyletek", TitleForm::Standard},
    {u"nfedezv", u"nfedezf", u"nfedezb", u"Nem fedezeti célú ügyletek", TitleForm::Standard},
    {u"tozsdev", u"tozsdef", u"tozsdeb", u"Tőzsdei ügyletek", TitleForm::Standard},
    {u"ktozsdev", u"ktozsdef", u"ktozsdeb", u"Tőzsdén kívüli ügyletek", TitleForm::Standard},
};

QString str(const char16_t* s)
{
    return QString::fromUtf16(s);
}

/// A memo's lines one empty paragraph apart, trailing blanks and line ends dropped.
Markup spacedMemo(const QString& memo)
{
    // "\r\n" stands first in the pattern so that a Windows line end counts as one break and not
    // two.
    static const QRegularExpression lineEnd(u"\r\n|\n|\r"_s);
    QString text = memo;
    // Stripping the end first keeps a final line break from adding a gap: "A\r\nB\r\n" becomes A,
    // one gap, B. Blanks at the start stay.
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\r' || text.back() == u'\n'))
        text.chop(1);
    Markup out;
    bool first = true;
    for (const QString& line : text.split(lineEnd)) {
        if (!first)
            out += par2();
        out += Markup(line);
        first = false;
    }
    return out;
}

// True for an empty text as well, since all_of holds on an empty range. Only the space character
// counts as blank; a line break is content.
bool blank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u' '; });
}

// Lives for one write() call and keeps references only, so the context and the answer record must
// outlive it. The methods share the record `merlk` and read it where the caller positioned it,
// without moving it.
class Derivatives
{
public:
    Derivatives(DocContext& c, tbl::WorkArea& merlk) : m_c(c), m_w(c.w), m_t(c.t), m_merlk(merlk) {}

    void write()
    {
        // The answer `merlegki` gates the deal kinds, the carrying value and the closed deals
        // together. The fair valuation stands outside this test and depends on its own switch
        // `valos` alone.
        if (!m_c.bemutat.eof() && m_c.bemutat.number(u"merlegki"_s) == 2) {
            for (const DealKind& k : kKinds)
                if (on(str(k.sw)))
                    dealKind(k);
            if (on(u"nkul"_s))
                carryingValue();
            // Each triple gives the switch field, the client table and the title, so a switched-on
            // `hugyv` lists the table `hugy`. The block order follows the triples.
            for (const auto& [sw, table, title] :
                 {std::tuple{u"hugyv"_s, u"hugy"_s, u"Tárgyévben lezárt határidős ügyletek"_s},
                  std::tuple{u"opcugyv"_s, u"opcugy"_s, u"Tárgyévben lezárt opciós ügyletek"_s},
                  std::tuple{u"swapv"_s, u"swap"_s, u"Tárgyévben lezárt swap ügyletek"_s}})
                if (on(sw))
                    closedDeals(table, title);
        }
        if (on(u"valos"_s))
            fairValuation();
    }

private:
    // An answer of 2 means yes. An empty record counts as no, so a client without answers gets
    // none of these blocks.
    bool on(const QString& field) const { return !m_merlk.eof() && m_merlk.number(field) == 2; }
    // An empty record gives an empty text, which blank() then treats as no memo.
    QString memoText(const QString& field) const
    {
        return m_merlk.eof() ? QString() : m_merlk.text(field);
    }

    void title(const QString& text, TitleForm form)
    {
        if (form == TitleForm::Settlement)
            m_w.usor(1);
        // Two RTF control words in one argument: bold off and italic on. The closing call turns
        // both off again, so the text after the title is upright and justified.
        m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, u"b0\\i"_s);
        if (form == TitleForm::Standard)
            m_w.usor(1);
        m_w.szovegny(text);
        m_w.usor(1);
        m_w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0\\i0"_s);
    }

    /// A table of names, (with `dated`) maturities and `fields` amounts: the rows with an
    /// amount that is not 0, and the totals over all rows. The first `plainHeads` heading
    /// cells are in the body size, the others in 9 points.
    void amountTable(const QString& table, std::initializer_list<int> edges,
                     const std::vector<Markup>& heads, int plainHeads, const QStringList& fields,
                     bool dated);
    void dealKind(const DealKind& k);
    void carryingValue();
    void closedDeals(const QString& table, const QString& titleText);
    void fairValuation();
    /// A memo block of two memos: each, when not blank, with its paragraph ends.
    void memoBlock(const QString& first, const QString& second);

    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_merlk;
};

// Looks at the current row only and does not move the table. A negative amount counts as well as a
// positive one.
bool anyNonZero(tbl::WorkArea& a, const QStringList& fields)
{
    for (const QString& f : fields)
        if (!a.number(f).isZero())
            return true;
    return false;
}

// Callers ask this before writing a title, so no title stands above a table of zeros. It opens the
// table for itself and stops at the first hit; amountTable opens it again and starts from the top.
// Amounts that cancel out, such as 5 and -5, still count.
bool anyRow(const std::shared_ptr<tbl::Database>& db, const QString& table,
            const QStringList& fields)
{
    OwnTable t(db, table);
    for (t->goTop(); !t->eof(); t->skip())
        if (anyNonZero(*t, fields))
            return true;
    return false;
}

// The number of heads sets the number of columns, so it must equal the number of edges and also
// one name column, plus one if `dated`, plus the number of fields. For the deal values that is 1 +
// 1 + 2 = 4 heads and 4 edges.
void Derivatives::amountTable(const QString& table, std::initializer_list<int> edges,
                              const std::vector<Markup>& heads, int plainHeads,
                              const QStringList& fields, bool dated)
{
    OwnTable t(m_c.db, table);
    const int n = int(heads.size());
    m_t.tcimsor(kLapszel, 0, n, false, edges);
    for (int k = 0; k < n; ++k) {
        if (k < plainHeads)
            m_t.tszcim(heads[k]);
        else
            m_t.tszcimv(u"fs9"_s, heads[k]);
    }
    m_t.tsorveg();
    std::vector<Decimal> sums(fields.size());
    for (t->goTop(); !t->eof(); t->skip()) {
        // Summing before the zero test does not change the totals, because a skipped row has
        // nothing but zeros in these fields.
        for (qsizetype k = 0; k < fields.size(); ++k)
            sums[k] += t->number(fields[k]);
        if (!anyNonZero(*t, fields))
            continue;
        m_t.tkozsor(kLapszel, 0, n, false, edges);
        m_t.tszbal(t->text(u"nev"_s).trimmed());
        if (dated)
            m_t.tszkozep(datum(t->date(u"lejar"_s)));
        for (const QString& f : fields)
            m_t.tszjobb(whole(t->number(f)));
        m_t.tsorveg();
    }
    m_t.tosszsor(kLapszel, 0, n, false, edges);
    m_t.tszbal(u"Összesen"_s);
    // Fills the maturity column of the total row; without this cell the sums would move one column
    // to the left.
    if (dated)
        m_t.tszbal(u" "_s);
    for (const Decimal& s : sums)
        m_t.tszjobb(whole(s));
    m_t.tsorveg();
}

// The contract and fair values decide whether the kind appears at all; the expected effects are
// looked at only after that. The output order is values then effects for the contingent table,
// then the same for the firm one.
void Derivatives::dealKind(const DealKind& k)
{
    const QStringList values{u"szertek"_s, u"vertek"_s};
    const QStringList effects{u"ehat"_s, u"cfhat"_s, u"eehat"_s, u"ecfhat"_s};
    const bool fValues = anyRow(m_c.db, str(k.f), values);
    const bool bValues = anyRow(m_c.db, str(k.b), values);
    if (!fValues && !bValues)
        return;
    title(str(k.title), k.form);
    for (const auto& [table, hasValues, heading] :
         {std::tuple{str(k.f), fValues, u" \\line Függő kötelezettségek"_s},
          std::tuple{str(k.b), bValues, u" \\line Biztos (jövőbeni) kötelezettségek"_s}}) {
        if (hasValues) {
            m_w.usor(1);
            amountTable(table, {5700, 7000, 8300, kLapszel},
                        {fixedText(heading), fixedText(u" \\line Lejárat"_s),
                         Markup(u"Szerződés szerinti érték"_s),
                         fixedText(u" \\line Valós érték"_s)},
                        4, values, true);
        }
        // Tested apart from the values, so once the title is written a table with effects but no
        // values still gets its effects table. That one has no maturity column, and its name
        // column is narrower to make room for four amounts.
        if (anyRow(m_c.db, table, effects)) {
            m_w.usor(1);
            amountTable(table, {4400, 5700, 7000, 8300, kLapszel},
                        {fixedText(heading), Markup(u"Eredményre gyakorolt várható hatás"_s),
                         Markup(u"Cash-flowra gyakorolt várható hatás"_s),
                         Markup(u"Az üzleti évben már figyelembe vett eredményhatás"_s),
                         Markup(u"Az üzleti évben már figyelembe vett Cash-flow hatás"_s)},
                        1, effects, false);
        }
    }
}

// Builds the whole block as one markup text and writes it in a single call. A blank memo leaves
// just the fixed sentence between its paragraph ends.
void Derivatives::carryingValue()
{
    Markup text = par() +
                  Markup(u"Befektetett pénzügyi eszközök könyv szerinti értéke jelentősen "
                         u"meghaladja a valós értéket."_s) +
                  par();
    const QString memo = memoText(u"nkulsz"_s);
    if (!blank(memo))
        text += spacedMemo(memo) + par();
    m_w.usor(1);
    m_w.szovegny(text);
}

// The title serves twice, above the table and as the head of its name column. Without a non-zero
// amount in either field nothing is written, the title included.
void Derivatives::closedDeals(const QString& table, const QString& titleText)
{
    const QStringList fields{u"ehat"_s, u"cfhat"_s};
    if (!anyRow(m_c.db, table, fields))
        return;
    title(titleText, TitleForm::Standard);
    m_w.usor(1);
    amountTable(table, {4000, 6400, kLapszel},
                {Markup(titleText), Markup(u"Ügylet eredménye"_s),
                 Markup(u"Cash-flowra gyakorolt hatása"_s)},
                3, fields, false);
}

// The second memo brings a paragraph end of its own in front, so two filled memos stand an empty
// paragraph apart.
void Derivatives::memoBlock(const QString& first, const QString& second)
{
    Markup text;
    const QString a = memoText(first);
    const QString b = memoText(second);
    if (!blank(a))
        text += spacedMemo(a) + par();
    if (!blank(b))
        text += par() + spacedMemo(b) + par();
    // With both memos blank even the leading paragraph end is left out, so the block leaves no
    // gap.
    if (text.isEmpty())
        return;
    m_w.usor(1);
    m_w.szovegny(text);
}

// The heading is written whenever the section is switched on, even if no memo or table follows.
// The memos on conditions and factors come first, then up to four tables, then the two closing
// memos.
void Derivatives::fairValuation()
{
    m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, u"b0"_s);
    m_w.usor(1);
    m_w.szovegny(u"Valós értéken történő értékelés"_s);
    m_w.usor(1);
    m_w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
    memoBlock(u"feltetsz"_s, u"tenyezosz"_s);
    // The second paragraph end leaves an empty paragraph between the subtitle and its table.
    const auto subtitle = [&](const QString& text) {
        m_w.usor(1);
        m_w.szovegny(text);
        m_w.usor(1);
        m_w.usor(1);
    };
    // Builds the heads for the tables called with `plainHeads` 0, where each head is in 9 points.
    const auto small = [](std::initializer_list<const char16_t*> heads) {
        std::vector<Markup> out;
        for (const char16_t* h : heads)
            out.push_back(fixedText(str(h)));
        return out;
    };
    // A table needs both its switch and a non-zero amount. The switch is tested first, so the
    // client table is not opened when the answer is no; the three tables below follow the same
    // rule.
    if (on(u"ertkulv"_s) &&
        anyRow(m_c.db, u"ertkul"_s, {u"ossz"_s, u"valt"_s, u"ered"_s, u"stoke"_s})) {
        subtitle(u"Valós értékelés értékelési különbözetének bemutatása"_s);
        amountTable(
            u"ertkul"_s, {4400, 5700, 7000, 8300, kLapszel},
            small({u" \\line Megnevezés", u" \\line Összeg", u"Tárgyévi változás",
                   u"Eredményben elszámolásra került", u"Saját tőkében elszámolásra került"}),
            0, {u"ossz"_s, u"valt"_s, u"ered"_s, u"stoke"_s}, false);
    }
    if (on(u"instv"_s) && anyRow(m_c.db, u"instrum"_s, {u"veertek"_s})) {
        subtitle(u"Pénzügyi instrumentumok csoportjainak bemutatása"_s);
        amountTable(u"instrum"_s, {6500, kLapszel},
                    {Markup(u"Megnevezés"_s), Markup(u"Valós érték"_s)}, 2, {u"veertek"_s}, false);
    }
    if (on(u"szarmv"_s) && anyRow(m_c.db, u"szarm"_s, {u"szertek"_s, u"erhat"_s, u"cfhat"_s})) {
        subtitle(u"Származékos ügyletek csoportjainak bemutatása"_s);
        amountTable(
            u"szarm"_s, {4400, 5700, 7000, 8300, kLapszel},
            small({u" \\line Megnevezés", u" \\line Lejárat", u"Szerződés szerinti érték",
                   u"Cash-flowra gyakorolt várható hatás", u"Eredményre gyakorolt várható hatás"}),
            0, {u"szertek"_s, u"erhat"_s, u"cfhat"_s}, true);
    }
    if (on(u"fedhat"_s) && anyRow(m_c.db, u"fedezet"_s, {u"eredm"_s, u"erhat"_s, u"sthat"_s})) {
        subtitle(u"Fedezeti ügyletek hatékonyságának bemutatása"_s);
        amountTable(u"fedezet"_s, {5700, 7000, 8300, kLapszel},
                    small({u" \\line Megnevezés", u" \\line Ügylet eredménye",
                           u"Hatása a tárgyévi eredményre", u"Hatása a saját tőkére"}),
                    0, {u"eredm"_s, u"erhat"_s, u"sthat"_s}, false);
    }
    memoBlock(u"erttartsz"_s, u"attersz"_s);
}

} // namespace

// The temporary object lasts until write() returns, and nothing of it is kept afterwards.
void dmerl5(DocContext& c, tbl::WorkArea& merlk)
{
    Derivatives(c, merlk).write();
}

} // namespace rtf
