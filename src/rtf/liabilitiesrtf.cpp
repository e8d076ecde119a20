// Sections 33001-33131 of chapter 3 of the notes as RTF: the liabilities, the items outside
// the balance sheet, related companies, receivables and the foreign sites. A topic the
// balance sheet shows nothing for is not mentioned.

#include "rtf/balancewriters.h"

#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

namespace {

const QString kAmountHead = u"Összeg (e Ft)"_s;

// Writes the section for one code from two sources: the balance sheet rows decide which topics
// exist at all, and the numbered answers in m_merlk decide which wording or table a topic gets.
// The constructor must therefore run before section(), which tests the amounts it loads.
class Liabilities
{
public:
    Liabilities(DocContext& c, tbl::WorkArea& merlk) : m_c(c), m_w(c.w), m_t(c.t), m_merlk(merlk)
    {
        // Amounts are keyed by trimmed row code. If a code occurs twice, the last row wins. With
        // no balance sheet the map stays empty, every amount below is a default Decimal, and the
        // topics that depend on them fall silent.
        std::map<QString, Decimal> rows;
        // The loop moves the shared balance sheet cursor and leaves it at the end, so a caller
        // that was standing on a row has to position it again.
        if (c.merleg)
            for (c.merleg->goTop(); !c.merleg->eof(); c.merleg->skip())
                rows[c.merleg->text(u"kod"_s).trimmed()] = c.merleg->number(u"targyev"_s);
        // operator[] inserts a default value for a code that is not there, so a missing row needs
        // no separate test.
        m_receivables = rows[u"34"_s];
        m_subordinated = rows[u"67"_s];
        m_longTerm = rows[u"71"_s];
        // Row 67 and row 71 are also kept apart because some sections depend on just one of them.
        // For instance 67 = 100, 71 = 0 and 80 = 250 give a total of 350: the general sections are
        // written, but 33021 and 33041 are not.
        m_total = m_subordinated + m_longTerm + rows[u"80"_s];
    }

    // Each code appears in one branch, with its conditions in the same test. When a condition
    // fails, no later branch can match and nothing is written, which is how a topic is left out.
    // An unknown code ends the same way. A new section has to keep the code and its conditions
    // together.
    void section(const QString& code)
    {
        // The value 2 suppresses sections 33071, 33091, 33101 and 33121; the others do not look at
        // it.
        const bool limited = m_c.bemutat.number(u"kmod"_s) == 2;
        const bool owes = !m_total.isZero();
        if (code == u"33001"_s)
            sentence(owes ? u"Kötelezettségek"_s
                          : u"A vállalkozásnak mérlegben megjelenő pénzügyi kötelezettsége "
                            u"nincs."_s);
        else if (code == u"33011"_s && owes && answer(u"egyebk"_s) == 2)
            listTable(u"kotel"_s, {u"Egyéb kötelezettségek"_s, kAmountHead}, u"kotnev"_s,
                      u"kotossz"_s, false);
        else if (code == u"33021"_s && !m_longTerm.isZero())
            instalments();
        else if (code == u"33031"_s && owes)
            repayable();
        else if (code == u"33041"_s && !m_longTerm.isZero())
            remainingTerm();
        else if (code == u"33051"_s && owes)
            secured();
        else if (code == u"33061"_s && answer(u"hatra"_s) == 2 && !m_subordinated.isZero() &&
                 hasRows(u"kotel2"_s)) {
            // hasRows is tested in the condition above because listTable writes its heading and
            // total even for an empty table, which would leave this sentence with nothing under
            // it.
            sentence(u"Hátrasorolt kötelezettségek:"_s);
            listTable(u"kotel2"_s, {u"Hátrasorolt kötelezettségek"_s, kAmountHead}, u"kotnev"_s,
                      u"kotossz"_s, false);
        } else if (code == u"33071"_s && !limited)
            commitments();
        else if (code == u"33081"_s)
            offBalance();
        else if (code == u"33091"_s && !limited && owes && answer(u"kapcs1"_s) == 2)
            related(u"Kapcsolt vállalkozást érintő kötelezettségek:"_s,
                    u"Kötelezettség összege (e Ft)"_s,
                    {{u"Hátrasorolt kötelezettség"_s, u"k11"_s, u"k12"_s},
                     {u"Tartós kötelezettség"_s, u"k13"_s, u"k14"_s},
                     {u"Rövid lejáratú kötelezettség"_s, u"k15"_s, u"k16"_s}});
        else if (code == u"33101"_s && !limited && !m_receivables.isZero() &&
                 answer(u"kapcs2"_s) == 2)
            related(u"Kapcsolt vállalkozást érintő követelések:"_s, u"Követelés összege (e Ft)"_s,
                    {{u"Tartósan adott kölcsön"_s, u"k21"_s, u"k22"_s},
                     {u"Rövid lejáratú követelés"_s, u"k23"_s, u"k24"_s}});
        else if (code == u"33111"_s && answer(u"egykov"_s) == 2 && hasRows(u"egykov"_s)) {
            sentence(u"Egyéb követelések bemutatása:"_s);
            listTable(u"egykov"_s, {u"Egyéb követelések"_s, kAmountHead}, u"nev"_s, u"osszeg"_s,
                      false);
        } else if (code == u"33121"_s && !limited && !m_receivables.isZero() &&
                   answer(u"kov"_s) == 2)
            receivables();
        else if (code == u"33131"_s)
            foreignSites();
    }

private:
    // One line of a related-company table. parent and subsidiary hold field names to be read from
    // m_merlk through amount(), not the amounts themselves.
    struct RelatedRow
    {
        QString label, parent, subsidiary;
    };

    int answer(const QString& field) const { return answerOf(m_merlk, field); }
    // At the end of the work area there is no record to read, so a default Decimal is returned and
    // the sentences can still be composed.
    Decimal amount(const QString& field) const
    {
        return m_merlk.eof() ? Decimal() : m_merlk.number(field);
    }
    QString deci(const QString& field) const { return grouped(amount(field)); }
    // The rtf:: qualifier is needed: inside the class the member hides the free function of the
    // same name. The same holds for sentence() below.
    bool hasRows(const QString& table) { return rtf::hasRows(m_c.db, table); }
    void sentence(const QString& text) { rtf::sentence(m_w, text); }

    /// A list of names (and, with `kind`, the kind of security) and amounts with its total,
    /// written whether or not the table has rows.
    void listTable(const QString& table, const QStringList& heads, const QString& name,
                   const QString& amountField, bool kind);

    void instalments();
    void repayable();
    void remainingTerm();
    void secured();
    void commitments();
    void offBalance();
    void related(const QString& lead, const QString& head, const std::vector<RelatedRow>& rows);
    void receivables();
    void foreignSites();

    // These references are borrowed, so the object must not outlive the context or the work area;
    // dmerl3 keeps it only for a single call.
    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_merlk;
    Decimal m_receivables, m_subordinated, m_longTerm, m_total;
};

void Liabilities::listTable(const QString& table, const QStringList& heads, const QString& name,
                            const QString& amountField, bool kind)
{
    OwnTable t(m_c.db, table);
    // Heading geometry for the two layouts: three columns with no explicit edges when the kind of
    // security is shown, otherwise two columns with edges at 6600 and kLapszel. The listRows calls
    // below must be given the matching edges, or the body will not line up with the heading.
    const auto row =
        [&](void (RtfTable::*rowKind)(int, int, int, bool, std::initializer_list<int>)) {
            if (kind)
                (m_t.*rowKind)(kLapszel, 0, 3, true, {});
            else
                (m_t.*rowKind)(kLapszel, 0, 2, false, {6600, kLapszel});
        };
    m_w.usor(1);
    row(&RtfTable::tcimsor);
    for (const QString& h : heads)
        m_t.tszcim(fixedText(h));
    m_t.tsorveg();
    // The order has to follow the heads passed in: name, then kind if present, then amount. The
    // text columns pass false explicitly, while the amount column keeps the default flag.
    std::vector<ListColumn> columns{{name, false}};
    if (kind)
        columns.push_back({u"fajta"_s, false});
    columns.push_back({amountField});
    if (kind)
        listRows(m_t, *t, {}, columns, false, true);
    else
        listRows(m_t, *t, {6600, kLapszel}, columns);
}

// The answer kh selects the case: 1 for loans, 2 for credits, 3 for both. Anything else, including
// an unanswered question, writes nothing.
void Liabilities::instalments()
{
    const int kh = answer(u"kh"_s);
    if (kh < 1 || kh > 3)
        return;
    const QString lead = u"A hosszú lejáratú kötelezettségekből a mérlegfordulónapot követő évben "
                         u"visszafizetendő törlesztéseket a rövid lejáratú "_s;
    if (kh == 1)
        sentence(lead + u"kölcsönök között szerepeltetjük. Ennek összege "_s + deci(u"kolcs"_s) +
                 u" e Ft."_s);
    else if (kh == 2)
        sentence(lead + u"hitelek között szerepeltetjük. Ennek összege "_s + deci(u"hit"_s) +
                 u" e Ft."_s);
    else
        sentence(lead + u"kölcsönök és hitelek között szerepeltetjük. Kölcsön: "_s +
                 deci(u"kolcs"_s) + u" e Ft. Hitel: "_s + deci(u"hit"_s) + u" e Ft."_s);
    // After the range check above, kh != 2 means 1 or 3, and kh != 1 further down means 2 or 3. So
    // kh = 3 can produce both tables, loans first, each only if it has rows.
    if (kh != 2 && hasRows(u"kolcsr"_s)) {
        listTable(u"kolcsr"_s, {u"Rövid lejáratú KÖLCSÖNÖK között szerepel"_s, kAmountHead},
                  u"nev"_s, u"osszeg"_s, false);
        m_w.usor(1);
    }
    if (kh != 1 && hasRows(u"hitr"_s))
        listTable(u"hitr"_s, {u"Rövid lejáratú HITELEK között szerepel"_s, kAmountHead}, u"nev"_s,
                  u"osszeg"_s, false);
}

// Answer 1 gives a single sentence, answer 2 gives the amounts, and any other value writes
// nothing.
void Liabilities::repayable()
{
    const int sw = answer(u"kotvissza"_s);
    if (sw == 1)
        sentence(u"A kötelezettségek visszafizetendő összege nem nagyobb a kapott összegnél."_s);
    if (sw != 2)
        return;
    const int shown = answer(u"vkimutat"_s);
    // The last alternative is also the default, so a missing or unexpected answer names the other
    // liabilities.
    const QString where = shown == 2 ? u"a váltótartozások között mutatjuk ki."_s
                          : shown == 3 ? u"a kötvénykibocsátás miatti tartozások között mutatjuk "
                                         u"ki."_s
                                       : u"az egyéb kötelezettségek között mutatjuk ki."_s;
    sentence(u"A kötelezettségek visszafizetendő összege nagyobb a kapott összegnél, a "
             u"különbözetet - "_s +
             deci(u"kul"_s) +
             u" ezer Ft-ot - az aktív időbeli állományba vettük. A "
             u"visszafizetendő "_s +
             deci(u"visszaf"_s) + u" ezer Ft-ot "_s + where);
}

void Liabilities::remainingTerm()
{
    const int sw = answer(u"futido"_s);
    if (sw == 1)
        sentence(u"A mérlegben kimutatott kötelezettségek hátralévő futamideje minden esetben 5 "
                 u"évnél rövidebb."_s);
    if (sw != 2)
        return;
    sentence(u"A mérlegben kimutatott kötelezettségekből az 5 évnél hosszabb futamidejűek teljes "
             u"összege "_s +
             deci(u"futossz"_s) + u" ezer Ft."_s);
    // The total above is written for every answer 2; the itemised list needs a separate answer of
    // 2 and at least one row.
    if (answer(u"reszlet"_s) == 2 && hasRows(u"futkot"_s))
        listTable(u"futkot"_s, {u"Öt évnél hosszabb futamidejű kötelezettségek"_s, kAmountHead},
                  u"nev"_s, u"osszeg"_s, false);
}

// The pledge and the other security are answered separately, but two negative answers merge into
// one sentence. For example zkot = 1 and ekot = 2 gives the sentence denying pledges, followed by
// the list of other securities.
void Liabilities::secured()
{
    const int zkot = answer(u"zkot"_s);
    const int ekot = answer(u"ekot"_s);
    if (zkot == 1 && ekot == 1)
        sentence(u"A cégnek nincs sem zálogjoggal, sem egyéb joggal biztosított kötelezettsége."_s);
    else if (zkot == 1)
        sentence(u"A cégnek nincs zálogjoggal biztosított kötelezettsége."_s);
    else if (zkot == 2)
        sentence(u"A cég zálogjoggal biztosított kötelezettségei:"_s);
    if (zkot == 2 && hasRows(u"zalogkot"_s))
        listTable(u"zalogkot"_s,
                  {u"Zálogjoggal biztosított kötelezettségek"_s, u"A biztosíték fajtája, formája"_s,
                   u"Összeg \\line (e Ft)"_s},
                  u"nev"_s, u"osszeg"_s, true);
    // The zkot != 1 test keeps the combined sentence from being repeated: with zkot = 1 and ekot =
    // 1 the first branch above has already covered both.
    if (zkot != 1 && ekot == 1)
        sentence(u"A cégnek nincs egyéb joggal biztosított kötelezettsége."_s);
    else if (ekot == 2)
        sentence(u"A cég egyéb joggal biztosított kötelezettségei:"_s);
    if (ekot == 2 && hasRows(u"egykot"_s))
        listTable(u"egykot"_s,
                  {u"Egyéb joggal biztosított kötelezettségek"_s,
                   u"A biztosíték fajtája, formája"_s, u"Összeg \\line (e Ft)"_s},
                  u"nev"_s, u"osszeg"_s, true);
}

void Liabilities::commitments()
{
    const int sw = answer(u"penz"_s);
    // Section 33071 is reached even when the company owes nothing, so the wording depends on the
    // total: with liabilities it says that all relevant ones are in the balance sheet, without
    // them that none is missing from it.
    if (sw == 1)
        sentence(!m_total.isZero()
                     ? u"Az összes olyan pénzügyi kötelezettség, ami a pénzügyi helyzet "
                       u"értékelése szempontjából jelentőséggel bír, megjelenik a mérlegben."_s
                     : u"Nincs olyan pénzügyi kötelezettség, ami a pénzügyi helyzet értékelése "
                       u"szempontjából jelentőséggel bír, de a mérlegben nem jelenik meg."_s);
    if (sw != 2)
        return;
    sentence(u"Pénzügyi kötelezettségek, amik a mérlegben nem jelennek meg, de a pénzügyi helyzet "
             u"értékelése szempontjából jelentőséggel bírnak:"_s);
    // There is no hasRows test here, so answer 2 gives the table with its total even when penzkot
    // is empty.
    listTable(u"penzkot"_s, {u"Pénzügyi kötelezettségek"_s, kAmountHead}, u"nev"_s, u"osszeg"_s,
              false);
}

void Liabilities::offBalance()
{
    const int sw = answer(u"kivul"_s);
    if (sw == 1)
        sentence(u"Mérlegen kívüli egyéb tételek nincsenek."_s);
    if (sw != 2)
        return;
    sentence(u"Mérlegen kívüli egyéb tételek:"_s);
    listTable(u"mkivul"_s, {u"Megnevezés"_s, kAmountHead}, u"nev"_s, u"osszeg"_s, false);
}

// Works in two passes over the rows: the first decides whether there is anything to show, the
// second writes and sums. The sentence and the heading are therefore never written for a table of
// zeros.
void Liabilities::related(const QString& lead, const QString& head,
                          const std::vector<RelatedRow>& rows)
{
    bool any = false;
    for (const RelatedRow& r : rows)
        any = any || !amount(r.parent).isZero() || !amount(r.subsidiary).isZero();
    if (!any)
        return;
    sentence(lead);
    m_w.usor(1);
    // The heading has two rows. Both share the edge at 4800, so the single amount heading spans
    // the parent and subsidiary columns, which are divided at 7200.
    m_t.tcimsorl(kLapszel, 0, 2, false, {4800, kLapszel});
    m_t.tszcim(u"Jogcím"_s);
    m_t.tszcim(head);
    m_t.tsorveg();
    // The list is a named variable because its backing array lives as long as it does; the same
    // edges serve the second heading row, the body and the total.
    const std::initializer_list<int> edges{4800, 7200, kLapszel};
    m_t.tcimsorf(kLapszel, 0, 3, false, edges);
    for (const QString& h : {QString(), u"Anyavállalat"_s, u"Leányvállalat"_s})
        m_t.tszcim(h);
    m_t.tsorveg();
    Decimal parent, subsidiary;
    for (const RelatedRow& r : rows) {
        parent += amount(r.parent);
        subsidiary += amount(r.subsidiary);
        // A line is dropped only when both amounts are zero. With k21 = 120 and k22, k23 and k24
        // zero, the loan line shows 120 and 0, the short-term line is left out, and the totals are
        // 120 and 0.
        if (amount(r.parent).isZero() && amount(r.subsidiary).isZero())
            continue;
        m_t.tkozsor(kLapszel, 0, 3, false, edges);
        m_t.tszbal(r.label);
        m_t.tszjobb(whole(amount(r.parent)));
        m_t.tszjobb(whole(amount(r.subsidiary)));
        m_t.tsorveg();
    }
    m_t.tosszsor(kLapszel, 0, 3, false, edges);
    m_t.tszbal(u"Összesen"_s);
    m_t.tszjobb(whole(parent));
    m_t.tszjobb(whole(subsidiary));
    m_t.tsorveg();
}

void Liabilities::receivables()
{
    // The table is checked before anything is written, so an empty one leaves no sentence or
    // heading behind.
    OwnTable kovet(m_c.db, u"kovet"_s);
    kovet->goTop();
    if (kovet->eof())
        return;
    sentence(u"A követelések eredeti (vételi) értékének és mérlegkészítéskori értékének "
             u"kimutatása:"_s);
    m_w.usor(1);
    // The upper heading shares the edges 2100 and 3600 with the lower one, so its third cell spans
    // the four impairment columns that follow.
    m_t.tcimsorl(kLapszel, 0, 3, false, {2100, 3600, kLapszel});
    for (const QString& h : {QString(), u"Követelés"_s, u"Értékvesztés"_s})
        m_t.tszcim(h);
    m_t.tsorveg();
    const std::initializer_list<int> edges{2100, 3600, 5100, 6600, 8100, kLapszel};
    m_t.tcimsorf(kLapszel, 0, 6, false, edges);
    for (const QString& h : {u"Követelés"_s, u"eredeti értéke (e Ft)"_s, u"Előző évben elszámolt"_s,
                             u"Tárgyévben elszámolt"_s, u"Tárgyévben visszaírt"_s, u"Halmozott"_s})
        m_t.tszcim(h);
    m_t.tsorveg();
    // Six columns for six edges, in the order of the lower heading; only the name is marked as
    // text.
    listRows(
        m_t, *kovet, edges,
        {{u"nev"_s, false}, {u"ossz1"_s}, {u"ossz2"_s}, {u"ossz3"_s}, {u"ossz4"_s}, {u"ossz5"_s}});
}

void Liabilities::foreignSites()
{
    // This answer comes from bemutat, not from m_merlk, so answer() is not used and the end of the
    // work area is tested first.
    if (m_c.bemutat.eof() || m_c.bemutat.number(u"kulfth"_s) != 2)
        return;
    OwnTable telhely(m_c.db, u"telhely"_s);
    telhely->goTop();
    if (telhely->eof())
        return;
    sentence(u"Külföldi telephelyekre vonatkozó adatok:"_s);
    // Figures are printed as stored text, without grouping or rounding. Padding goes on the left
    // up to 15 characters, so "1250" gets 11 spaces; a longer text is kept whole.
    const auto figure = [&](const QString& f) {
        return telhely->text(f).trimmed().rightJustified(15, u' ');
    };
    // The name column is written separately, so fields must have one entry fewer than heads, and
    // edges one per head.
    const auto table = [&](std::initializer_list<int> edges, const QStringList& heads,
                           const QStringList& fields) {
        const int n = int(heads.size());
        m_w.usor(1);
        m_t.tcimsor(kLapszel, 0, n, false, edges);
        for (const QString& h : heads)
            m_t.tszcim(h);
        m_t.tsorveg();
        // Both tables run over the same open work area, so each has to go back to the top; after
        // the first one the cursor stands at the end.
        for (telhely->goTop(); !telhely->eof(); telhely->skip()) {
            m_t.tkozsor(kLapszel, 0, n, false, edges);
            m_t.tszbal(telhely->text(u"nev"_s).trimmed());
            for (const QString& f : fields)
                m_t.tszjobb(figure(f));
            m_t.tsorveg();
        }
    };
    table({3600, 5600, 7600, kLapszel},
          {u"Megnevezés"_s, u"Eszközök értéke"_s, u"Követelések"_s, u"Kötelezettségek"_s},
          {u"eszk"_s, u"kov"_s, u"kot"_s});
    m_w.usor(1);
    table({3600, 6600, kLapszel},
          {u"Megnevezés"_s, u"Adózott eredmény"_s, u"Külföldön befizetett adók összege"_s},
          {u"eredm"_s, u"ado"_s});
}

} // namespace

// A new object is built for every code, so the balance sheet is read again each time and nothing
// carries over between sections.
void dmerl3(DocContext& c, tbl::WorkArea& merlk, const QString& skod)
{
    Liabilities(c, merlk).section(skod);
}

} // namespace rtf
