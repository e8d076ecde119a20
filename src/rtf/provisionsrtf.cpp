// Sections 32011-32131 of chapter 3 of the notes as RTF: changes of the planned depreciation
// and the residual value, goodwill, the shares, own shares, provisions, hazardous waste and
// environmental damages.

#include "rtf/balancewriters.h"

#include <vector>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

namespace {

// The \line in these headings is the RTF control word for a line break inside the cell. Headings
// that hold it are passed through fixedText() on their way to the cell.
const QString kAmount = u"Céltartalék összege \\line (e Ft)"_s;
const QString kUsed = u"Felhasznált céltartalék \\line (e Ft)"_s;

// Writes one section per call of section(), which picks the private writer for a code. The object
// keeps references to the context and to the record area, so both must outlive it; the answers and
// amounts come from the row the caller has left merlk on.
class Provisions
{
public:
    Provisions(DocContext& c, tbl::WorkArea& merlk) : m_c(c), m_w(c.w), m_t(c.t), m_merlk(merlk) {}

    // The codes exclude each other, so a code whose extra condition fails falls through the whole
    // chain and writes nothing, as does an unknown code. A new section needs its branch here and
    // its condition beside the code.
    void section(const QString& code)
    {
        // This setting drops 32071 and 32081 only; 32091 and 32101 are written under it as well.
        const bool limited = m_c.bemutat.number(u"kmod"_s) == 2;
        // Answer 2 to celtart is the common gate of the four sections 32071 to 32101; with another
        // answer they leave no text at all, not even a "none" sentence.
        const bool provisions = answer(u"celtart"_s) == 2;
        if (code == u"32011"_s)
            change(u"tertcsok"_s, u"értékcsökkenés elszámolásában"_s, u"ertcsval"_s,
                   u"Az elszámolásra kerülő értékcsökkenési leírás megváltoztatásának eredményre "
                   u"gyakorolt számszerűsített hatása:"_s,
                   u"tertcsoksz"_s);
        else if (code == u"32021"_s)
            change(u"tertmar"_s, u"várható maradványértékben"_s, u"ertcsva2"_s,
                   u"A várható maradványérték megváltoztatásának eredményre gyakorolt "
                   u"számszerűsített hatása:"_s,
                   {});
        else if (code == u"32031"_s)
            goodwill();
        else if (code == u"32041"_s)
            negativeGoodwill();
        else if (code == u"32051"_s)
            shares();
        else if (code == u"32061"_s && answer(u"sreszv"_s) == 2)
            memoParagraph(memo(u"sreszvm"_s));
        else if (code == u"32071"_s && !limited && provisions)
            byTitle();
        else if (code == u"32081"_s && !limited && provisions)
            memoParagraph(memo(u"celertok"_s));
        else if (code == u"32091"_s && provisions)
            environmental();
        else if (code == u"32101"_s && provisions)
            related();
        else if (code == u"32111"_s)
            waste();
        else if (code == u"32121"_s && answer(u"vhull"_s) == 2)
            removal();
        else if (code == u"32131"_s)
            damages();
    }

private:
    int answer(const QString& field) const { return answerOf(m_merlk, field); }
    static int number(const tbl::WorkArea& a, const QString& field) { return answerOf(a, field); }
    // Without a record the amount is zero, so the tests for positive values in shares() fail
    // instead of reading past the end.
    Decimal amount(const QString& field) const
    {
        return m_merlk.eof() ? Decimal() : m_merlk.number(field);
    }
    // Without a record the memo is empty, which memoParagraph() and goodwill() take as "no text".
    Markup memo(const QString& field) const
    {
        return m_merlk.eof() ? Markup() : memtor_rtf(m_merlk.text(field));
    }

    // The rtf:: prefix is needed: this member hides the free function of the same name inside the
    // class.
    void sentence(const Markup& text) { rtf::sentence(m_w, text); }
    // sentence() writes paragraph breaks around its text, so an empty memo has to be stopped here
    // or it would leave blank paragraphs.
    void memoParagraph(const Markup& text)
    {
        if (!text.isEmpty())
            sentence(text);
    }

    /// A list of a text column and amount columns with its total row. False, writing
    /// nothing, when the table has no rows.
    bool listTable(const QString& table, std::initializer_list<int> edges, const QStringList& heads,
                   const QString& text, const QStringList& amounts);

    /// A change of the planned depreciation or of the residual value: "none", or "changed"
    /// with the effect's table and (the depreciation's) memo.
    void change(const QString& sw, const QString& what, const QString& table, const QString& effect,
                const QString& memoField);
    void goodwill();
    void negativeGoodwill();
    void shares();
    void byTitle();
    void environmental();
    void related();
    void waste();
    void removal();
    void damages();

    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_merlk;
};

bool Provisions::listTable(const QString& table, std::initializer_list<int> edges,
                           const QStringList& heads, const QString& text,
                           const QStringList& amounts)
{
    // Heads and edges must each have one entry more than amounts, for the text column in front.
    // The depreciation change, for example, passes nev and three amount fields with four edges.
    OwnTable t(m_c.db, table);
    t->goTop();
    if (t->eof())
        return false;
    // The break and the heading wait until a row is known to exist, which keeps the promise that
    // false means no output.
    m_w.usor(1);
    headingRow(m_t, edges, heads);
    // The text column is marked false to stay out of the sums; the columns added below leave that
    // flag at its default and are summed.
    std::vector<ListColumn> columns{{text, false}};
    for (const QString& a : amounts)
        columns.push_back({a});
    listRows(m_t, *t, edges, columns);
    return true;
}

// Shared by both uses of change(), whose edges and fields give four columns too; a heading added
// here needs an edge and a field there.
const QStringList kChangeHeads{u"Megnevezés"_s, u"Eredetileg tervezett (e Ft)"_s,
                               u"Megváltozott \\line (e Ft)"_s, u"Eltérés \\line (e Ft)"_s};

// Answer 1 gives the "did not happen" sentence and ends, answer 2 goes on to the effect, its table
// and its memo, and other answers write nothing.
void Provisions::change(const QString& sw, const QString& what, const QString& table,
                        const QString& effect, const QString& memoField)
{
    // The varying phrase is set in the middle and the ending is added later. With várható
    // maradványértékben and answer 1 the sentence ends "megtervezett várható maradványértékben
    // változás nem történt."
    const QString lead = u"A társaság szempontjából meghatározó jelentőségű tárgyi eszközöknél az "
                         u"azok beszerzésekor (üzembe helyezésekor) megtervezett "_s +
                         what + u" változás "_s;
    const int answered = answer(sw);
    if (answered == 1)
        sentence(Markup(lead + u"nem történt."_s));
    if (answered != 2)
        return;
    Markup text = Markup(lead + u"történt."_s) + par();
    // The line that introduces the table has to go out before the table, and listTable() reports
    // missing rows only when it runs. So the rows are looked for here first, and an empty table
    // gets no introduction.
    if (hasRows(m_c.db, table))
        text += Markup(effect);
    sentence(text);
    const bool listed = listTable(table, {4600, 6267, 7933, kLapszel}, kChangeHeads, u"nev"_s,
                                  {u"ered"_s, u"megv"_s, u"elter"_s});
    // Without a memo field a written list is closed by a break of its own. With one, the memo's
    // paragraph brings its own leading break, so none is added here.
    if (memoField.isEmpty()) {
        if (listed)
            m_w.usor(1);
    } else {
        memoParagraph(memo(memoField));
    }
}

// Answers 1 and 2 have fixed sentences; answer 3 takes the number of years from ucev, so a stored
// 8 reads "8 év alatt írja le". Another answer returns before anything is written. The breaks are
// part of the text, so it goes straight to szovegny() and not through sentence().
void Provisions::goodwill()
{
    const int sw = answer(u"ucertek"_s);
    Markup text;
    if (sw == 1)
        text = par() + Markup(u"A társaság üzleti vagy cégértéket nem képez."_s) + par();
    else if (sw == 2)
        text =
            par() + Markup(u"A társaság az üzleti vagy cégértéket 5 év alatt írja le."_s) + par();
    else if (sw == 3) {
        text = par() +
               Markup(u"A társaság az üzleti vagy cégértéket "_s + whole(amount(u"ucev"_s)) +
                      u" év alatt írja le."_s) +
               par();
        const Markup reason = memo(u"ucok"_s);
        // The line "Ennek indoka:" is added together with the memo, so it never stands without a
        // reason under it.
        if (!reason.isEmpty())
            text += Markup(u"Ennek indoka:"_s) + par() + reason + par();
    } else
        return;
    m_w.szovegny(text);
}

// The choice is kept in bemutat and not in merlk, hence number() in place of answer(). Its values
// start at 2: no deferred income shown, released in 5 years, or written off over a longer time
// with an optional reason. Other values write nothing.
void Provisions::negativeGoodwill()
{
    const int sw = number(m_c.bemutat, u"uzceg"_s);
    Markup text;
    if (sw == 2)
        text = Markup(u"A társaság negatív üzleti vagy cégértékként halasztott bevételt nem mutat "
                      u"ki."_s) +
               par();
    else if (sw == 3)
        text = Markup(u"A társaság a negatív üzleti vagy cégértékként kimutatott halasztott "
                      u"bevételt az egyéb bevételekkel szemben 5 év alatt megszünteti."_s) +
               par();
    else if (sw == 4) {
        text = Markup(u"A társaság a negatív üzleti vagy cégértékként kimutatott halasztott "
                      u"bevételt 5 évnél hosszabb idő alatt írja le."_s);
        // memo() reads merlk only, so this memo of bemutat needs its own test for a missing
        // record.
        const Markup reason =
            m_c.bemutat.eof() ? Markup() : memtor_rtf(m_c.bemutat.text(u"uzcege"_s));
        if (!reason.isEmpty())
            text += par() + reason;
        text += par();
    } else
        return;
    m_w.szovegny(text);
}

// Writes up to two tables that do not depend on each other, the shares and then the bonds and
// options. Each is left out when its own fields hold nothing, and forms other than 2 and 3 get
// neither.
void Provisions::shares()
{
    const int mform = number(m_c.bemutat, u"mform"_s);
    if (mform != 2 && mform != 3)
        return;
    const auto positive = [&](const QString& f) { return amount(f) > Decimal(); };
    // Only the six counts open the share table; a face value without a count does not.
    if (positive(u"edb"_s) || positive(u"ndb"_s) || positive(u"bdb"_s) || positive(u"tedb"_s) ||
        positive(u"tndb"_s) || positive(u"tbdb"_s)) {
        sentence(Markup(u"A részvények összetétele az alábbi:"_s));
        // The heading takes two rows. The upper one has three cells ending at 3600, 6600 and
        // kLapszel, and the lower one splits the last two at 5100 and 8100. The outer edges must
        // be the same in both lists, or the groups no longer stand over their columns.
        m_t.tcimsorl(kLapszel, 0, 3, false, {3600, 6600, kLapszel});
        for (const QString& h : {u"Részvény típusa"_s, u"Összes"_s, u"Tárgyévben kibocsátott"_s})
            m_t.tszcim(h);
        m_t.tsorveg();
        // Serves the lower heading row and the body rows alike, so the two cannot drift apart.
        const std::initializer_list<int> edges{3600, 5100, 6600, 8100, kLapszel};
        m_t.tcimsorf(kLapszel, 0, 5, false, edges);
        for (const QString& h : {QString(), u"Darab"_s, u"Névérték"_s, u"Darab"_s, u"Névérték"_s})
            m_t.tszcim(h);
        m_t.tsorveg();
        // One line per kind of share: its label, then the fields in printing order, count and
        // value in total, count and value of those issued in the year.
        const struct
        {
            QString label, db, ertek, tdb, tertek;
        } kinds[] = {{u"Elsőbbségi"_s, u"edb"_s, u"eertek"_s, u"tedb"_s, u"teertek"_s},
                     {u"Névre szóló"_s, u"ndb"_s, u"nertek"_s, u"tndb"_s, u"tnertek"_s},
                     {u"Bemutatóra szóló"_s, u"bdb"_s, u"bertek"_s, u"tbdb"_s, u"tbertek"_s}};
        for (const auto& k : kinds) {
            // One positive count is enough for a row. With edb at 0 and tedb at 100 the row is
            // written, and the total's count cell shows the zero.
            if (!positive(k.db) && !positive(k.tdb))
                continue;
            m_t.tkozsor(kLapszel, 0, 5, false, edges);
            m_t.tszbal(k.label);
            for (const QString& f : {k.db, k.ertek, k.tdb, k.tertek})
                m_t.tszjobb(whole(amount(f)));
            m_t.tsorveg();
        }
    }
    const struct
    {
        QString label, db, ertek;
    } bonds[] = {{u"Átváltoztatható kötvények"_s, u"vdb"_s, u"vertek"_s},
                 {u"Átváltozó kötvények"_s, u"v2db"_s, u"v2ertek"_s},
                 {u"Opciós utalvány"_s, u"v3db"_s, u"v3ertek"_s},
                 {u"Opció, ill. hasonló értékpapír vagy jog"_s, u"v4db"_s, u"v4ertek"_s}};
    bool any = false;
    // Here a value alone also opens the table, unlike for the shares, where a count is needed.
    for (const auto& b : bonds)
        any = any || positive(b.db) || positive(b.ertek);
    if (!any)
        return;
    const std::initializer_list<int> edges{5600, 7600, kLapszel};
    m_w.usor(1);
    m_t.tcimsor(kLapszel, 0, 3, false, edges);
    for (const QString& h : {QString(), u"Darab"_s, u"Névérték"_s})
        m_t.tszcim(h);
    m_t.tsorveg();
    for (const auto& b : bonds) {
        // A row is dropped only when count and value are both exactly zero, so a kind with one of
        // the two filled in keeps its row.
        if (amount(b.db).isZero() && amount(b.ertek).isZero())
            continue;
        m_t.tkozsor(kLapszel, 0, 3, false, edges);
        m_t.tszbal(b.label);
        m_t.tszjobb(whole(amount(b.db)));
        m_t.tszjobb(whole(amount(b.ertek)));
        m_t.tsorveg();
    }
}

// The sentence with the total from celert does not depend on the table: with no rows in celtart it
// stands alone, because listTable() then writes nothing.
void Provisions::byTitle()
{
    m_w.usor(1);
    m_w.szovegny(u"A cég "_s + whole(amount(u"celert"_s)) +
                 u" ezer Ft értékben képzett céltartalékot az alábbi jogcímeken:"_s);
    listTable(u"celtart"_s, {4600, 7100, kLapszel}, {u"Képzés jogcíme"_s, kAmount, kUsed},
              u"jogcim"_s, {u"osszeg"_s, u"felh"_s});
}

// Answer 1 gives the "none" sentence. Answer 2 writes only if kornygar has rows, and the check
// comes before the sentence, so no introduction appears without its table.
void Provisions::environmental()
{
    const int sw = answer(u"kornycel"_s);
    if (sw == 1)
        sentence(Markup(u"Környezetvédelmi garanciális kötelezettségek fedezetére céltartalék "
                        u"képzés nem volt."_s));
    if (sw != 2)
        return;
    // The two-row heading does not fit listTable(), which writes a single one, so the table is
    // opened and headed here and only the rows go through listRows().
    OwnTable kornygar(m_c.db, u"kornygar"_s);
    kornygar->goTop();
    if (kornygar->eof())
        return;
    sentence(Markup(u"Környezetvédelmi garanciális kötelezettségek fedezésére képzett "
                    u"céltartalék:"_s));
    m_w.usor(1);
    m_t.tcimsorl(kLapszel, 0, 3, false, {3600, 6600, kLapszel});
    for (const QString& h : {u"Képzés jogcíme"_s, u"Előző évben"_s, u"Tárgyévben"_s})
        m_t.tszcim(h);
    m_t.tsorveg();
    const std::initializer_list<int> edges{3600, 5100, 6600, 8100, kLapszel};
    // The empty first cell stands under the title column; the four others split the two years into
    // formed and settled, at the same edges as the rows below.
    m_t.tcimsorf(kLapszel, 0, 5, false, edges);
    for (const QString& h : {QString(), u"képzett"_s, u"elszámolt"_s, u"képzett"_s, u"elszámolt"_s})
        m_t.tszcim(h);
    m_t.tsorveg();
    listRows(m_t, *kornygar, edges,
             {{u"nev"_s, false}, {u"ek"_s}, {u"ee"_s}, {u"tk"_s}, {u"te"_s}});
}

// Answer 2 writes its sentence in any case, followed by as many of the two tables as have rows.
void Provisions::related()
{
    const int sw = answer(u"ckapcs"_s);
    if (sw == 1)
        sentence(Markup(u"Kapcsolt vállalkozásokkal szemben fennálló kötelezettségek fedezetére "
                        u"céltartalék képzés nem volt."_s));
    if (sw != 2)
        return;
    sentence(Markup(u"Kapcsolt vállalkozásokkal szemben fennálló kötelezettségek fedezésére "
                    u"képzett céltartalék:"_s));
    // The guarantee table has to be written first, because its result chooses the heading of the
    // second one. "Other obligations" makes sense only after a table of guarantees; without that
    // table the plain heading is used.
    const bool guarantees =
        listTable(u"kapcscg"_s, {3600, 6600, kLapszel},
                  {u"Garanciális kötelezettségekre képzett céltartalék jogcíme"_s, kAmount, kUsed},
                  u"jogcim"_s, {u"osszeg"_s, u"felh"_s});
    listTable(u"kapcscel"_s, {3600, 6600, kLapszel},
              {guarantees ? u"Egyéb kötelezettségekre képzett céltartalék jogcíme"_s
                          : u"Képzés jogcíme"_s,
               kAmount, kUsed},
              u"jogcim"_s, {u"osszeg"_s, u"felh"_s});
}

// Shares the answer vhull with section 32121. The sentence for answer 2 precedes the check for
// rows, so here it is written even if no table follows.
void Provisions::waste()
{
    const int sw = answer(u"vhull"_s);
    if (sw == 1)
        sentence(Markup(u"A vállalkozás tevékenységéből veszélyes hulladék nem keletkezett."_s));
    if (sw != 2)
        return;
    sentence(Markup(u"A vállalkozás tevékenységéből veszélyes hulladék keletkezett. Ennek "
                    u"bemutatása veszélyességi osztályok alapján:"_s));
    OwnTable veszhull(m_c.db, u"veszhull"_s);
    veszhull->goTop();
    if (veszhull->eof())
        return;
    // Nine columns, the first ending at 1600 and the next ones 1000 apart up to kLapszel: the
    // class, then quantity and value of the opening stock, the increase, the decrease and the
    // closing stock.
    const std::initializer_list<int> edges{1600, 2600, 3600, 4600,    5600,
                                           6600, 7600, 8600, kLapszel};
    m_w.usor(1);
    m_t.tcimsor(kLapszel, 0, 9, false, edges);
    // Nine columns leave little room, so the headings are given the size fs10 here, and the rows
    // below ask for the small type through the last argument of listRows().
    for (const QString& h :
         {u"Veszélyességi osztály"_s, u"Nyitó \\line menny."_s, u"Nyitó \\line érték"_s,
          u"Menny. \\line növ."_s, u"Érték \\line növ."_s, u"Menny. \\line csökkenés"_s,
          u"Érték \\line csökkenés"_s, u"Záró \\line menny."_s, u"Záró \\line érték"_s})
        m_t.tszcimv(u"fs10"_s, fixedText(h));
    m_t.tsorveg();
    listRows(m_t, *veszhull, edges,
             {{u"voszt"_s, false},
              {u"nym"_s},
              {u"nye"_s},
              {u"nm"_s},
              {u"ne"_s},
              {u"csm"_s},
              {u"cse"_s},
              {u"zm"_s},
              {u"ze"_s}},
             true);
}

// section() calls this only when vhull is 2. The memo vhart is written whatever the answer vhsz
// says; that answer decides only about the sentence and the table after it.
void Provisions::removal()
{
    memoParagraph(memo(u"vhart"_s));
    const int sw = answer(u"vhsz"_s);
    if (sw == 1)
        sentence(Markup(u"Veszélyes hulladék elszállítására nem került sor."_s));
    if (sw != 2)
        return;
    OwnTable vhszall(m_c.db, u"vhszall"_s);
    vhszall->goTop();
    if (vhszall->eof())
        return;
    sentence(Markup(u"A veszélyes hulladék elszállítására sor került:"_s));
    m_w.usor(1);
    // The fourth argument, which the list functions call equal, is true here and no edges are
    // passed; the rows below must be opened in the same way to line up with this heading.
    m_t.tcimsor(kLapszel, 0, 4, true);
    for (const QString& h : {u"Szállító cég neve"_s, u"Szállító cég címe"_s,
                             u"Szállítás időpontjai"_s, u"Szállított anyag"_s})
        m_t.tszcim(h);
    m_t.tsorveg();
    // All four columns are text and there is no total, so the rows are written directly. The loop
    // has no goTop() and relies on the one before the check for rows.
    for (; !vhszall->eof(); vhszall->skip()) {
        m_t.tosszsor(kLapszel, 0, 4, true);
        for (const QString& f : {u"sznev"_s, u"szcim"_s, u"ido"_s, u"anyag"_s})
            m_t.tszbal10(vhszall->text(f).trimmed());
        m_t.tsorveg();
    }
}

void Provisions::damages()
{
    const int sw = answer(u"kkar"_s);
    // Both answers begin with these words: answer 1 ends them with "nem várhatók.", answer 2 with
    // the expected sum, then a new paragraph and the memo kkarleir.
    const QString lead = u"A mérlegben nem szereplő környezetvédelmi károk, kötelezettségek "_s;
    if (sw == 1)
        sentence(Markup(lead + u"nem várhatók."_s));
    if (sw != 2)
        return;
    sentence(
        Markup(lead + u"várható összege "_s + grouped(amount(u"kkarossz"_s)) + u" ezer Ft."_s) +
        par() + memo(u"kkarleir"_s));
}

} // namespace

// The writer object lives for this one call, so sections share no state and may be asked for in
// any order. A code that does not apply simply adds nothing to the document.
void dmerl2(DocContext& c, tbl::WorkArea& merlk, const QString& skod)
{
    Provisions(c, merlk).section(skod);
}

} // namespace rtf
