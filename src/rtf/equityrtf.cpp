// Sections 34011-34082 of chapter 3 of the notes as RTF: the subscribed capital and the other
// equity items, the tied-up reserve, the tax-base items of asset valuation, the accruals and
// deferrals, and the free text that closes the balance-sheet part.

#include "chapters/balance/nymerl4.h"
#include "rtf/balancewriters.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

namespace {

// The order of the fields must match the headings in movementTable(): name, opening, increase,
// decrease, closing. The flag is false for the name and true for the four amounts.
const std::vector<ListColumn> kMovement{
    {u"nev"_s, false}, {u"nyit"_s, true}, {u"no"_s, true}, {u"csok"_s, true}, {u"zar"_s, true}};

// Writes one section per call: section() picks the writer by code, and an unknown code or an unmet
// condition leaves the file untouched. The object holds only references, so the context and the
// `merlk` area must outlive it.
class Equity
{
public:
    Equity(DocContext& c, tbl::WorkArea& merlk) : m_c(c), m_w(c.w), m_t(c.t), m_merlk(merlk) {}

    void section(const QString& code)
    {
        // A `kmod` of 2 suppresses sections 34041, 34051, 34061 and 34071; the remaining codes are
        // written regardless of it.
        const bool limited = m_c.bemutat.number(u"kmod"_s) == 2;
        if (code == u"34011"_s)
            capital();
        else if (code == u"34021"_s && otherEquityListed()) {
            // The test before this opens `sajatt` in a session of its own and closes it again, and
            // listTable() then opens the table anew.
            sentence(u"Jegyzett tőkén kívüli egyéb tőkeelemek változása:"_s);
            listTable(u"sajatt"_s, {3300, 4800, 6300, kLapszel},
                      {u"SAJÁT TŐKE"_s, u"Növekedés \\line (e Ft)"_s, u"Csökkenés \\line (e Ft)"_s,
                       u"Változás oka"_s},
                      {{u"nev"_s, false}, {u"no"_s, true}, {u"csok"_s, true}, {u"ok"_s, false}});
        } else if (code == u"34031"_s)
            tiedUp();
        else if (code == u"34041"_s && !limited)
            taxBase();
        else if (code == u"34051"_s && !limited && answer(u"adomod"_s) == 2 &&
                 hasRows(u"atmenet"_s)) {
            sentence(u"Az adózás előtti eredményt módosító tételek közül az alábbiak átmeneti "
                     u"jellegűek:"_s);
            listTable(u"atmenet"_s, {3800, 5800, kLapszel},
                      {u"Megnevezés"_s, u"Összeg (e Ft)"_s, u"Jövőbeni hatás"_s},
                      {{u"nev"_s, false}, {u"osszeg"_s, true}, {u"hatas"_s, false}});
        } else if (code == u"34061"_s && !limited && answer(u"elhat"_s) == 2)
            accruals(u"Jelentősebb aktív időbeli elhatárolások"_s, u"b0\\i0"_s,
                     {{u"ebea"_s, u"Bevételek aktív időbeli elhatárolása"_s},
                      {u"eraf"_s, u"Halasztott ráfordítások"_s},
                      {u"ekoa"_s, u"Költségek és ráfordítások aktiv  időbeli elhatárolása"_s}},
                     true);
        else if (code == u"34071"_s && !limited && answer(u"elhat"_s) == 2)
            accruals(u"Jelentősebb passzív időbeli elhatárolások"_s, u"b0"_s,
                     {{u"ekop"_s, u"Költségek és ráfordítások passzív időbeli elhatárolása"_s},
                      {u"ebev"_s, u"Halasztott bevételek"_s},
                      {u"ebep"_s, u"Bevételek passzív időbeli elhatárolása"_s}},
                     false);
        else if (code == u"34081"_s && answer(u"elhat"_s) == 2 && answer(u"elhat2"_s) == 2) {
            // Needs both `elhat` and `elhat2` answered with 2. The fixed sentence ends in a blank
            // so that the explanation from `halbev`, when there is one, continues in the same
            // paragraph.
            Markup text(u"A halasztott bevételt a vállalkozás öt évnél hosszabb idő alatt szünteti "
                        u"meg. "_s);
            if (!blank(u"halbev"_s))
                text += memtor_rtf(m_merlk.text(u"halbev"_s)) + par();
            sentence(text);
        } else if (code == u"34082"_s && !blank(u"ebsz"_s))
            sentence(par() + memtor_rtf(m_merlk.text(u"ebsz"_s)) + par());
    }

private:
    int answer(const QString& field) const { return answerOf(m_merlk, field); }
    /// A memo is blank when it holds nothing but blanks; line ends alone are not blank.
    bool blank(const QString& field) const
    {
        // Having no record counts as blank, which also keeps the text from being read past the end
        // of the table.
        if (m_merlk.eof())
            return true;
        // all_of() is true for an empty range, so an empty memo is blank as well.
        const QString text = m_merlk.text(field);
        return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u' '; });
    }
    bool hasRows(const QString& table) { return rtf::hasRows(m_c.db, table); }
    bool otherEquityListed()
    {
        OwnTable sajatt(m_c.db, u"sajatt"_s);
        return chapters::otherEquityListed(m_merlk, *sajatt);
    }
    void sentence(const Markup& text) { rtf::sentence(m_w, text); }
    /// Opening, increase, decrease and closing of a list of items under `head`.
    void movementTable(const QString& table, const QString& head)
    {
        // Five edges for five columns: edges, headings and kMovement have to change together.
        listTable(table, {3600, 5100, 6600, 8100, kLapszel},
                  {head, u"Nyitó \\line (e Ft)"_s, u"Növekedés \\line (e Ft)"_s,
                   u"Csökkenés \\line (e Ft)"_s, u"Záró \\line (e Ft)"_s},
                  kMovement);
    }

    void listTable(const QString& table, std::initializer_list<int> edges, const QStringList& heads,
                   const std::vector<ListColumn>& columns);
    void capital();
    void tiedUp();
    void taxBase();
    void accruals(const QString& title, const QString& form,
                  const std::vector<std::pair<QString, QString>>& tables, bool spaceAfterFirst);

    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_merlk;
};

void Equity::listTable(const QString& table, std::initializer_list<int> edges,
                       const QStringList& heads, const std::vector<ListColumn>& columns)
{
    // The heading row is written without looking at the contents, so a caller that wants nothing
    // printed for an empty table must test it beforehand, as most do with hasRows().
    OwnTable t(m_c.db, table);
    m_w.usor(1);
    headingRow(m_t, edges, heads);
    listRows(m_t, *t, edges, columns);
}

void Equity::capital()
{
    // Two answers steer this section. With `jt` at 2 both heading and tables are written; with
    // only `st` at 2 the heading stands alone; otherwise nothing is printed.
    const bool split = answer(u"jt"_s) == 2;
    if (!split && answer(u"st"_s) != 2)
        return;
    m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, u"b0\\i0"_s);
    m_w.usor(1);
    m_w.szovegny(u"Saját tőke"_s);
    m_w.usor(1);
    m_w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0\\i0"_s);
    if (!split)
        return;
    // Each kind of subscriber has its own table, and one without rows is passed over together with
    // its heading. The "\\line" in the headings breaks them into two lines within the cell.
    sentence(u"A jegyzett tőke megoszlása és üzleti éven belüli változása."_s);
    for (const auto& [table, head] :
         {std::pair{u"anyajt"_s, u"ANYAVÁLLALATI \\line jegyzés jogcíme"_s},
          std::pair{u"leanyjt"_s, u"LEÁNYVÁLLALATI \\line jegyzés jogcíme"_s},
          std::pair{u"kozosjt"_s, u"KÖZÖS VEZETÉSŰ VÁLL. \\line jegyzési jogcíme"_s},
          std::pair{u"tarsuljt"_s, u"TÁRSULT VÁLLALKOZÁSOK \\line jegyzési jogcíme"_s}})
        if (hasRows(table))
            movementTable(table, head);
}

void Equity::tiedUp()
{
    // Takes the current-year amount of the balance-sheet row with code "59". The loop has no early
    // exit, so the last matching row would count. Without a balance sheet the value stays zero and
    // the section is dropped below. The scan moves the run's shared `merleg` and leaves it at its
    // end, so a later reader has to position it again.
    Decimal reserve;
    if (m_c.merleg)
        for (m_c.merleg->goTop(); !m_c.merleg->eof(); m_c.merleg->skip())
            if (m_c.merleg->text(u"kod"_s).trimmed() == u"59"_s)
                reserve = m_c.merleg->number(u"targyev"_s);
    // All three are needed: an amount in the balance sheet, the answer 2, and at least one item to
    // list.
    if (reserve.isZero() || answer(u"lekott"_s) != 2 || !hasRows(u"lekot"_s))
        return;
    sentence(u"Lekötött tartalék:"_s);
    listTable(u"lekot"_s, {6600, kLapszel}, {u"Lekötött tartalék"_s, u"Összeg (e Ft)"_s},
              {{u"nev"_s, false}, {u"osszeg"_s, true}});
}

void Equity::taxBase()
{
    // The answer 1 gives the sentence that there were no such items, 2 gives the lists, and any
    // other value writes nothing. Both sentences share the opening in `lead`.
    const int sw = answer(u"adomod"_s);
    const QString lead = u"Az eszközök értékelése következtében a társasági adó alapjának "
                         u"számításánál "_s;
    if (sw == 1)
        sentence(lead + u"az adózás előtti eredményt módosító tételek nem voltak."_s);
    if (sw != 2)
        return;
    sentence(lead + u"az alábbi tételek módosították az adózás előtti eredményt:"_s);
    for (const auto& [table, title] :
         {std::pair{u"adocsok"_s, u"Csökkentették:"_s}, std::pair{u"adonov"_s, u"Növelték:"_s}}) {
        // The test comes before the title, so "Csökkentették:" or "Növelték:" never stands over an
        // empty list.
        if (!hasRows(table))
            continue;
        sentence(title);
        listTable(table, {6600, kLapszel}, {u"Megnevezés"_s, u"Összeg (e Ft)"_s},
                  {{u"nev"_s, false}, {u"osszeg"_s, true}});
    }
}

void Equity::accruals(const QString& title, const QString& form,
                      const std::vector<std::pair<QString, QString>>& tables, bool spaceAfterFirst)
{
    // The tables are checked once, before any output, since the title may appear only if one of
    // them has rows. For false, true, false the title is followed by the second table alone.
    std::vector<bool> rows;
    for (const auto& t : tables)
        rows.push_back(hasRows(t.first));
    if (std::find(rows.begin(), rows.end(), true) == rows.end())
        return;
    m_w.usor(1);
    // `form` applies to the title only; the format change after it sets the normal text again for
    // the tables.
    m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, form);
    m_w.szovegny(title);
    m_w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0\\i0"_s);
    m_w.usor(1);
    for (std::size_t k = 0; k < tables.size(); ++k) {
        if (!rows[k])
            continue;
        movementTable(tables[k].first, tables[k].second);
        // The extra line depends on the first table having been printed, because a table without
        // rows has already been skipped above. The active accruals ask for it, the passive ones do
        // not.
        if (k == 0 && spaceAfterFirst)
            m_w.usor(1);
    }
}

} // namespace

void dmerl4(DocContext& c, tbl::WorkArea& merlk, const QString& skod)
{
    Equity(c, merlk).section(skod);
}

} // namespace rtf
