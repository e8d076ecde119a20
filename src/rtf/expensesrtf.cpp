// Sections 42011-42081 of chapter 4 of the notes as RTF: other expenses, exceptional costs,
// grants to civil organisations, research and development, the cost types of a cost-of-sales
// income statement, the expenses of financial operations, the items adjusting the
// corporate-tax base and the chapter's free remarks.

#include "rtf/balancewriters.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

namespace {

// Shared by the plain lists of this chapter. The name switches the column flag off, and the amount
// leaves it at its default.
const std::vector<ListColumn> kNameAmount{{u"nev"_s, false}, {u"osszeg"_s}};

// Handles one section code per call. The simple lists go straight to titledList(), while the
// sections with answers or amounts to weigh have a method each. It keeps references only, so the
// context and the `eredmk` area must live longer than the object.
class Expenses
{
public:
    Expenses(DocContext& c, tbl::WorkArea& eredmk) : m_c(c), m_w(c.w), m_t(c.t), m_eredmk(eredmk) {}

    void section(const QString& code)
    {
        // Two of the lists carry a condition here: 42051 needs an `emod16` that starts with "F"
        // once trimmed, and 42071 needs `tamodl` answered with 2. A code that matches no branch
        // writes nothing.
        if (code == u"42011"_s)
            titledList(m_c, u"egyebk"_s, u"Az egyéb ráfordítások alakulása:"_s, {6600, kLapszel},
                       {u"Költségnem"_s, u"Költségek (e Ft)"_s}, kNameAmount);
        else if (code == u"42021"_s)
            exceptional();
        else if (code == u"42031"_s)
            civil();
        else if (code == u"42041"_s)
            research();
        else if (code == u"42051"_s && m_c.ceg.text(u"emod16"_s).trimmed().startsWith(u'F'))
            titledList(m_c, u"forg"_s,
                       u"Mivel a vállalkozás a forgalmi költség szerinti elszámolást választotta, "
                       u"ezért az aktivált saját teljesítmények, valamint költségek "
                       u"költségnemenkénti bontásban:"_s,
                       {6500, kLapszel}, {u"Megnevezés"_s, u"Összeg (e Ft)"_s}, kNameAmount, false);
        else if (code == u"42061"_s)
            titledList(m_c, u"puraf"_s, u"Pénzügyi műveletek ráfordításai"_s, {6600, kLapszel},
                       {u"Megnevezés"_s, u"Összeg (e Ft)"_s}, kNameAmount);
        else if (code == u"42071"_s && answer(u"tamodl"_s) == 2)
            titledList(m_c, u"tamod"_s, u"Társasági adóalapot módosító tételek"_s,
                       {6600, 8100, kLapszel},
                       {u"Megnevezés"_s, u"Növelő tétel (e Ft)"_s, u"Csökkentő tétel (e Ft)"_s},
                       {{u"nev"_s, false}, {u"nov"_s}, {u"csokk"_s}});
        else if (code == u"42081"_s) {
            // Converted first and tested afterwards, so that empty remarks do not leave the two
            // paragraph ends behind.
            const Markup remarks = memo(u"valt"_s);
            if (!remarks.isEmpty())
                m_w.szovegny(par() + remarks + par());
        }
    }

private:
    int answer(const QString& field) const { return answerOf(m_eredmk, field); }
    Decimal amount(const QString& field) const
    {
        // With no record the amount reads as zero, so callers treat a missing record and an
        // unfilled field alike.
        return m_eredmk.eof() ? Decimal() : m_eredmk.number(field);
    }
    /// A memo as its paragraphs; empty when it holds nothing but blanks and line ends.
    Markup memo(const QString& field) const
    {
        return m_eredmk.eof() ? Markup() : memtor_rtf(m_eredmk.text(field));
    }

    void exceptional();
    void civil();
    void research();

    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_eredmk;
};

void Expenses::exceptional()
{
    // The answer 1 states that there were no such costs, 2 lists them, and any other value leaves
    // the section out.
    const int sw = answer(u"rendkik"_s);
    if (sw == 1)
        sentence(m_w, u"Kivételes nagyságú vagy előfordulású költségek és ráfordítások az üzleti "
                      u"évben nem voltak."_s);
    else if (sw == 2)
        titledList(m_c, u"rendki"_s,
                   u"Kivételes nagyságú vagy előfordulású költségek és ráfordítások"_s,
                   {6600, kLapszel}, {u"Megnevezés"_s, u"Összeg (e Ft)"_s}, kNameAmount);
}

void Expenses::civil()
{
    // The answer 1 is a complete statement by itself and ends the section; only 2 goes on to the
    // list of grants.
    const int sw = answer(u"civilj"_s);
    if (sw == 1) {
        sentence(m_w, u"Környezetvédelmi, sport, egészségügyi, szociális, kulturális és oktatási "
                      u"területen közérdekű célból, közhasznú tevékenységet végző civil "
                      u"szervezetnek ellentételezés nélkül nyújtott pénzbeli és természetbeni "
                      u"juttatás az üzleti évben nem volt."_s);
        return;
    }
    if (sw != 2)
        return;
    OwnTable civilsz(m_c.db, u"civilsz"_s);
    // The list is tested before the introductory sentence is written, because that sentence
    // announces the grants "below" and would otherwise announce nothing.
    civilsz->goTop();
    if (civilsz->eof())
        return;
    sentence(m_w, u"A társaság az üzleti évben környezetvédelmi, sport, egészségügyi, szociális, "
                  u"kulturális és oktatási területen közérdekű célból, közhasznú tevékenységet "
                  u"végző civil szervezetnek ellentételezés nélkül az alábbi pénzbeli és "
                  u"természetbeni juttatásokat nyújtotta."_s);
    m_w.usor(1);
    // The same edges serve the heading, the item rows and the total, which keeps the columns
    // aligned. The list's backing array lives as long as this local, so it can be passed on
    // repeatedly.
    const std::initializer_list<int> edges{6600, kLapszel};
    headingRow(m_t, edges, {u"Szervezet adatai"_s, u"Juttatás (Ft)"_s});
    // Name, seat and tax number on three lines; the amount, in forints, beside the seat.
    const Markup line = Markup::word("line");
    // The total is summed in the same pass that prints the rows, so the table is read only once.
    Decimal sum;
    for (; !civilsz->eof(); civilsz->skip()) {
        const Decimal v = civilsz->number(u"osszeg"_s);
        sum += v;
        m_t.tkozsor(kLapszel, 0, 2, false, edges);
        m_t.tszbal(Markup(civilsz->text(u"nev"_s).trimmed()) + Markup(u" "_s) + line +
                   Markup(civilsz->text(u"szekhely"_s).trimmed()) + Markup(u" "_s) + line +
                   Markup(u"Adószám: "_s + civilsz->text(u"adoszam"_s)));
        m_t.tszjobb(line + Markup(whole(v)));
        m_t.tsorveg();
    }
    m_t.tosszsor(kLapszel, 0, 2, false, edges);
    m_t.tszbal(u"Összesen"_s);
    // Printed through whole() like the single amounts, hence without thousands grouping.
    m_t.tszjobb(whole(sum));
    m_t.tsorveg();
}

void Expenses::research()
{
    // Here too 1 yields the negative statement and anything but 2 yields nothing, but the amounts
    // have a say as well.
    const int sw = answer(u"kutkis"_s);
    if (sw == 1) {
        sentence(m_w, u"Tárgyévben kutatási, kísérleti fejlesztési költség nem volt."_s);
        return;
    }
    // Both amounts must be zero for the section to be dropped, and the explanation is then dropped
    // with them. With `kut` at 500 and `kis` at 0, both lines are still handed to amountRows().
    const Decimal kut = amount(u"kut"_s), kis = amount(u"kis"_s);
    if (sw != 2 || (kut.isZero() && kis.isZero()))
        return;
    m_w.usor(1);
    amountRows(m_t, {5500, 7500},
               {{u"Tárgyévben a vállalkozás kutatási költsége:"_s, kut},
                {u"Tárgyévben a vállalkozás kísérleti fejlesztési költsége:"_s, kis}});
    // The explanation is optional; its paragraph end is written only together with a text.
    const Markup explanation = memo(u"kutkissz"_s);
    if (!explanation.isEmpty())
        m_w.szovegny(explanation + par());
}

} // namespace

void dered2(DocContext& c, tbl::WorkArea& eredmk, const QString& skod)
{
    Expenses(c, eredmk).section(skod);
}

} // namespace rtf
