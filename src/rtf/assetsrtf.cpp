// The asset movement schedules of chapter 3 of the notes as RTF: gross movements, the year's
// depreciation by method, financial investments, securities sold, the summary tables,
// environmental assets, impairments, revaluation and subordinated assets.

#include "chapters/balance/movements.h"
#include "rtf/balancewriters.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace rtf {

namespace {

// One row of a movement schedule: the asset's name, then its opening amount, increase, decrease,
// reclassification and closing amount. movementTable() also uses one without a name as its running
// total.
struct Movement
{
    QString name;
    Decimal nyit, nov, csok, at, zar;
};

/// One standard schedule: its switch, table, kind letter (blank: every row), subheading and
/// its form, the first and the fourth heading.
struct Schedule
{
    const char16_t* code;
    // A field of merlk. On answer 2 standard() prints the table, on 1 the sentence of
    // noneSentence() if the code has one; with other answers the table is left out.
    const char16_t* sw;
    const char16_t* table;
    char16_t kind;
    const char16_t* subheading;
    // RTF control words as valtforma() takes them, the first without its backslash: "b0\\i" is
    // italic without bold, "b0\\i0" neither.
    const char16_t* form;
    const char16_t* h1;
    const char16_t* h4;
};

// The \line in the headings is the RTF control word for a line break, so these are pieces of RTF
// rather than plain text.
constexpr const char16_t* kAt = u"Átsorolás \\line (e Ft)";
constexpr const char16_t* kWriteBack = u"Visszaírás \\line (e Ft)";
constexpr const char16_t* kLinear = u"Terv szerinti leírás lineárisan";
constexpr const char16_t* kDegressive = u"Terv szerinti leírás degresszíven";
constexpr const char16_t* kPerformance = u"Terv szerinti leírás teljesítményarányosan";
constexpr const char16_t* kExtraordinary = u"Terven felüli értékcsökkenési leírás";
constexpr const char16_t* kOther = u"Egyéb értékcsökkenési leírás";
constexpr const char16_t* kIntangible = u"Immateriális javak";
constexpr const char16_t* kTangible = u"Tárgyi eszközök";

// section() looks a row up by its code, so the codes must stay distinct. The first twelve rows
// each read a table of their own; the last five pick their rows by kind letter from befmozg and
// befmozgk, which hold several kinds.
const Schedule kSchedules[] = {
    {u"31031", u"lin", u"befmozgl", 0, kLinear, u"b0\\i", kIntangible, kAt},
    {u"31032", u"lin", u"befmozlt", 0, kLinear, u"b0\\i", kTangible, kAt},
    {u"31041", u"deg", u"degi", 0, kDegressive, u"b0\\i", kIntangible, kAt},
    {u"31042", u"deg", u"degt", 0, kDegressive, u"b0\\i", kTangible, kAt},
    {u"31051", u"telj", u"telji", 0, kPerformance, u"i", kIntangible, kAt},
    {u"31052", u"telj", u"teljt", 0, kPerformance, u"i", u"Tárgyi eszközök ", kAt},
    {u"31061", u"tervfel", u"tervfi", 0, kExtraordinary, u"b0\\i", kIntangible, kAt},
    {u"31062", u"tervfel", u"tervft", 0, kExtraordinary, u"b0\\i", kTangible, kAt},
    {u"31071", u"egyeb", u"egyi", 0, kOther, u"b0\\i", u"Immateriális javak ", kAt},
    {u"31072", u"egyeb", u"egyt", 0, kOther, u"b0\\i", kTangible, kAt},
    {u"31091", u"imosz", u"imo", 0,
     u"Immateriális javak mozgásának leírása  (Összefoglaló táblázat)", u"b0\\i", kIntangible, kAt},
    {u"31101", u"teosz", u"teo", 0, u"Tárgyi eszközök mozgásának leírása  (Összefoglaló táblázat)",
     u"b0\\i", kTangible, kAt},
    {u"31111", u"kornyv", u"befmozg", u'V',
     u"Környezet védelmét közvetlenül szolgáló tárgyi eszközök", u"b0\\i0",
     u"Környezet védelmét közvetlenül \\line szolgáló tárgyi eszközök", kAt},
    {u"31121", u"vesz1", u"befmozg", u'O',
     u"Befektetett pénzügyi eszközök értékelése kapcsán elszámolt értékvesztés", u"b0\\i0",
     u"Befektetett pénzügyi eszközök értékvesztése", kWriteBack},
    {u"31122", u"vesz2", u"befmozgk", u'P', u"Készletek értékelése kapcsán elszámolt értékvesztés",
     u"b0\\i0", u"Készletek értékvesztése", kWriteBack},
    {u"31131", u"vesz4", u"befmozgk", u'R',
     u"Követelések értékelése kapcsán elszámolt értékvesztés", u"b0\\i0",
     u"Követelések értékvesztése", kWriteBack},
    {u"31132", u"vesz3", u"befmozg", u'Q',
     u"Forgóeszközök között kimutatott értékpapírok értékelése kapcsán elszámolt értékvesztés",
     u"b0\\i0", u"Forgatási célból vásárolt értékpapírok értékvesztése", kWriteBack},
};

/// The sentence of "there was none" of the sections that have one.
QString noneSentence(const QString& code)
{
    if (code == u"31111"_s)
        return u"A környezet védelmét közvetlenül szolgáló tárgyi eszközei a társaságnak "
               u"nincsenek."_s;
    if (code == u"31121"_s)
        return u"Befektetett pénzügyi eszközök értékelése kapcsán elszámolt értékvesztés nincs."_s;
    if (code == u"31122"_s)
        return u"Készletek értékelése kapcsán elszámolt értékvesztés nincs."_s;
    if (code == u"31131"_s)
        return u"Követelések értékelése kapcsán elszámolt értékvesztés nincs."_s;
    if (code == u"31132"_s)
        return u"Forgóeszközök között kimutatott értékpapírok értékelése kapcsán elszámolt "
               u"értékvesztés nincs."_s;
    // An empty text lets standard() go on to its test for answer 2, so these codes print no
    // sentence when the answer is 1.
    return {};
}

// Writes one section of the chapter, chosen by its code. It keeps references only, so the context
// and merlk must outlive it.
class Assets
{
public:
    Assets(DocContext& c, tbl::WorkArea& merlk) : m_c(c), m_w(c.w), m_t(c.t), m_merlk(merlk) {}

    void section(const QString& code)
    {
        const bool limited = m_c.bemutat.number(u"kmod"_s) == 2;
        // These two sections are tried before the limit is looked at, so they can print with kmod
        // 2 as well; every section below is left out then.
        if (code == u"31141"_s)
            return revaluation();
        if (code == u"31151"_s)
            return subordinated();
        if (limited)
            return;
        if (code == u"31011"_s || code == u"31021"_s)
            return gross(code == u"31011"_s);
        if (code == u"31081"_s)
            return investments();
        if (code == u"31082"_s)
            return securities();
        // A code that matches no schedule either falls through and prints nothing.
        for (const Schedule& s : kSchedules)
            if (code == QString::fromUtf16(s.code))
                return standard(s);
    }

private:
    int answer(const QString& field) const { return answerOf(m_merlk, field); }
    Markup memo(const QString& field) const
    {
        // At the end of merlk there is no row to read a memo from, and the empty result makes the
        // callers leave the text out.
        return m_merlk.eof() ? Markup() : memtor_rtf(m_merlk.text(field));
    }

    /// The rows of `table` in stored order that pass `keep`.
    std::vector<Movement> rows(const QString& table,
                               const std::function<bool(tbl::WorkArea&)>& keep = {})
    {
        OwnTable t(m_c.db, table);
        std::vector<Movement> out;
        for (t->goTop(); !t->eof(); t->skip())
            if (!keep || keep(*t))
                out.push_back({t->text(u"eszkoz"_s).trimmed(), t->number(u"bnyit"_s),
                               t->number(u"bnov"_s), t->number(u"bcsok"_s), t->number(u"bat"_s),
                               t->number(u"bzar"_s)});
        return out;
    }
    // Tests the letter alone, so a row without movement still prints in the standard schedules;
    // gross() and investments() use moving() instead. The letter is captured by value because the
    // filter outlives this call.
    static std::function<bool(tbl::WorkArea&)> ofKind(char16_t kind)
    {
        return [kind](tbl::WorkArea& a) { return a.text(u"mod"_s).trimmed() == QChar(kind); };
    }
    /// The rows of one kind that move, as the printed schedules show them.
    static std::function<bool(tbl::WorkArea&)> moving(char16_t kind)
    {
        return [kind](tbl::WorkArea& a) {
            // chapters::moves() gets a reader of fields instead of the row, so the rule for what
            // counts as movement stays in one place.
            return a.text(u"mod"_s).trimmed() == QChar(kind) &&
                   chapters::moves([&](const QString& f) { return a.number(f); });
        };
    }

    // Sets the text left-aligned in the given form, then goes back to justified text without bold
    // or italic, so that the form does not run on into what follows.
    void subheading(const QString& text, const QString& form)
    {
        m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, form);
        m_w.usor(1);
        m_w.szovegny(text);
        m_w.usor(1);
        m_w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0\\i0"_s);
        m_w.usor(1);
    }
    // Unlike subheading(), this leaves its bold, left-aligned form in force, so what comes next
    // has to set its own, as gross() does.
    void boldHeading(const QString& text)
    {
        m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, u"b"_s);
        m_w.usor(1);
        m_w.szovegny(text);
        m_w.usor(1);
    }
    void sentence(const QString& text) { rtf::sentence(m_w, text); }

    void movementTable(const QString& h1, const QString& h4, const QString& label,
                       const std::vector<Movement>& set, bool withAt = true);
    void standard(const Schedule& s);
    void gross(bool intangible);
    void investments();
    void securities();
    void revaluation();
    void subordinated();

    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_merlk;
};

// Prints a heading row, a row for each movement and a total. An empty set would still give a
// heading and a total, so the callers test for that first. Each row is opened with its edges,
// filled cell by cell and closed by tsorveg(); the number of cells must match n, which is the name
// and five amounts, or four without the reclassification.
void Assets::movementTable(const QString& h1, const QString& h4, const QString& label,
                           const std::vector<Movement>& set, bool withAt)
{
    // Without the reclassification column the table ends a column short of the full width.
    const std::initializer_list<int> six{4350, 5400, 6450, 7500, 8550, kLapszel};
    // The edges are positions, not widths: the column between 4350 and 5400 is 1050 wide. Both
    // lists share their first five edges.
    const std::initializer_list<int> five{4350, 5400, 6450, 7500, 8550};
    const int n = withAt ? 6 : 5;
    // Takes the kind of row as a member pointer, so heading, body and total rows get the same
    // edges and their columns line up.
    const auto row = [&](void (RtfTable::*kind)(int, int, int, bool, std::initializer_list<int>)) {
        (m_t.*kind)(kLapszel, 0, n, false, withAt ? six : five);
    };
    row(&RtfTable::tcimsor);
    QStringList heads{h1, u"Nyitó \\line (e Ft)"_s, u"Növekedés (e Ft)"_s, u"Csökkenés (e Ft)"_s};
    // The fourth heading is used only together with its column; without it h4 is ignored and may
    // be empty.
    if (withAt)
        heads << h4;
    heads << u"Záró \\line (e Ft)"_s;
    for (const QString& h : heads)
        m_t.tszcimv(u"fs10"_s, fixedText(h));
    m_t.tsorveg();
    Movement sum;
    // Fills the amount cells and also closes the row, so the name or label has to be written
    // before this is called.
    const auto amounts = [&](const Movement& m) {
        m_t.tszjobb10(whole(m.nyit));
        m_t.tszjobb10(whole(m.nov));
        m_t.tszjobb10(whole(m.csok));
        if (withAt)
            m_t.tszjobb10(whole(m.at));
        m_t.tszjobb10(whole(m.zar));
        m_t.tsorveg();
    };
    for (const Movement& m : set) {
        // The total adds up the stored amounts, not the texts that whole() makes of them. The
        // reclassification is summed even without its column, and amounts() then skips it.
        sum.nyit += m.nyit;
        sum.nov += m.nov;
        sum.csok += m.csok;
        sum.at += m.at;
        sum.zar += m.zar;
        row(&RtfTable::tkozsor);
        m_t.tszbal10(m.name);
        amounts(m);
    }
    row(&RtfTable::tosszsor);
    m_t.tszbal10(label);
    amounts(sum);
}

void Assets::standard(const Schedule& s)
{
    const QString code = QString::fromUtf16(s.code);
    // This heading stands over all the depreciation methods, so any one of the five answers being
    // 2 brings it, whatever the section's own answer is. With lin 1 and deg 2, section 31031
    // prints the heading but no table. The break keeps it from printing once for each method.
    if (code == u"31031"_s || code == u"31032"_s) {
        for (const char16_t* sw : {u"lin", u"deg", u"telj", u"tervfel", u"egyeb"})
            if (answer(QString::fromUtf16(sw)) == 2) {
                boldHeading(u"Tárgyévi értékcsökkenés leírása"_s);
                break;
            }
    }
    // Set before the answer is looked at, so it is in force for the sentence too, which does not
    // pass through subheading().
    if (code == u"31111"_s)
        m_w.valtforma({}, u"ql"_s, {}, u"fs12"_s, u"b0\\i0"_s);
    const int sw = answer(QString::fromUtf16(s.sw));
    const QString none = noneSentence(code);
    // With vesz1 at 1, section 31121 prints its sentence and ends here. With lin at 1, section
    // 31031 has no sentence and ends at the next test.
    if (sw == 1 && !none.isEmpty())
        return sentence(none);
    if (sw != 2)
        return;
    // A kind of 0 gives an empty function, which rows() takes as no filter.
    const auto set = rows(QString::fromUtf16(s.table), s.kind ? ofKind(s.kind) : nullptr);
    // Answer 2 with no rows prints neither subheading nor table, and the memo below is left out
    // too.
    if (set.empty())
        return;
    subheading(QString::fromUtf16(s.subheading), QString::fromUtf16(s.form));
    movementTable(QString::fromUtf16(s.h1), QString::fromUtf16(s.h4), u"Összesen"_s, set);
    // Both sections on extraordinary depreciation print the same memo, each under its own table.
    if (code == u"31061"_s || code == u"31062"_s) {
        const Markup text = memo(u"tervfok"_s);
        if (!text.isEmpty()) {
            m_w.usor(1);
            m_w.szovegny(text);
            m_w.usor(1);
        }
    }
}

void Assets::gross(bool intangible)
{
    const auto set = rows(u"befmozg"_s, moving(intangible ? u'I' : u'T'));
    const QString name = intangible ? u"Immateriális javak"_s : u"Tárgyi eszközök"_s;
    if (!set.empty())
        boldHeading(name);
    // Set between the two tests on purpose: it ends the bold of the heading, and a section without
    // rows still leaves this form behind it.
    m_w.valtforma(u"s0"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
    if (set.empty())
        return;
    m_w.usor(1);
    // The name serves three times: as the heading above, in the first column's heading and in the
    // label of the total.
    movementTable(name + u" \\line (bruttó érték)"_s, QString::fromUtf16(kAt),
                  name + u" bruttó összesen"_s, set);
}

void Assets::investments()
{
    const auto set = rows(u"befmozg"_s, moving(u'B'));
    if (set.empty())
        return;
    subheading(u"Befektetett pénzügyi eszközök mozgása"_s, u"b0\\i0"_s);
    // This table has no reclassification column, so the fourth heading is empty and the total row
    // has four amounts.
    movementTable(u"Befektetett pénzügyi \\line eszközök"_s, {}, u"Összesen"_s, set, false);
}

void Assets::securities()
{
    struct Security
    {
        QString name;
        Decimal raf, bev;
    };
    // The rows are gathered before anything is written, so an empty result leaves no subheading
    // behind. The table object lives only in the block below and is gone when the writing starts.
    std::vector<Security> set;
    {
        OwnTable t(m_c.db, u"ertekp"_s);
        for (t->goTop(); !t->eof(); t->skip()) {
            const QString name = t->text(u"nev"_s).trimmed();
            // A row needs a name and at least one amount that is not zero: 0 and 5 is kept, 0 and
            // 0 is dropped.
            if (!name.isEmpty() && !(t->number(u"raf"_s).isZero() && t->number(u"bev"_s).isZero()))
                set.push_back({name, t->number(u"raf"_s), t->number(u"bev"_s)});
        }
    }
    if (set.empty())
        return;
    subheading(u"Értékpapírok értékesítése, beváltása, törlesztése kapcsán elszámolt "
               u"ráfordítások, bevételek"_s,
               u"b0\\i0"_s);
    // The three columns end at 8550, like the table of financial investments, not at the full
    // width. All the rows are opened with these edges.
    const std::initializer_list<int> edges{5550, 7050, 8550};
    m_t.tcimsor(kLapszel, 0, 3, false, edges);
    for (const QString& h :
         {u"Megnevezés"_s, u"Ráfordítás \\line (e Ft)"_s, u"Bevétel \\line (e Ft)"_s})
        m_t.tszcimv(u"fs10"_s, fixedText(h));
    m_t.tsorveg();
    Decimal raf, bev;
    for (const Security& s : set) {
        raf += s.raf;
        bev += s.bev;
        m_t.tkozsor(kLapszel, 0, 3, false, edges);
        m_t.tszbal(s.name);
        m_t.tszjobb(whole(s.raf));
        m_t.tszjobb(whole(s.bev));
        m_t.tsorveg();
    }
    m_t.tosszsor(kLapszel, 0, 3, false, edges);
    m_t.tszbal(u"Összesen"_s);
    m_t.tszjobb(whole(raf));
    m_t.tszjobb(whole(bev));
    m_t.tsorveg();
}

void Assets::revaluation()
{
    if (answer(u"eh"_s) != 2)
        return;
    // Opened only after the answer is known to be 2; an empty table then ends the section before
    // its subheading.
    OwnTable erth(m_c.db, u"erth"_s);
    erth->goTop();
    if (erth->eof())
        return;
    subheading(u"Értékhelyesbítés"_s, u"b0\\i0"_s);
    const std::initializer_list<int> edges{4600, 5850, 7100, 8350, kLapszel};
    m_t.tcimsor(kLapszel, 0, 5, false, edges);
    for (const QString& h :
         {u"Megnevezés"_s, u"Nyitó \\line (e Ft)"_s, u"Növekedés \\line (e Ft)"_s,
          u"Csökkenés \\line (e Ft)"_s, u"Záró \\line (e Ft)"_s})
        m_t.tszcimv(u"fs10"_s, fixedText(h));
    m_t.tsorveg();
    // The fields stand in the order of the five column headings, one for each edge.
    listRows(m_t, *erth, edges,
             {{u"nev"_s, false}, {u"nyit"_s}, {u"nov"_s}, {u"csok"_s}, {u"zar"_s}}, true);
    // Reached only after the table was printed, so the memo never stands alone.
    const Markup text = memo(u"ehelv"_s);
    if (!text.isEmpty()) {
        m_w.szovegny(text);
        m_w.usor(1);
    }
}

void Assets::subordinated()
{
    if (answer(u"hatraeszk"_s) != 2)
        return;
    OwnTable heszkoz(m_c.db, u"heszkoz"_s);
    heszkoz->goTop();
    if (heszkoz->eof())
        return;
    // The title is written without setting a form, so it takes the one in force when the section
    // begins.
    m_w.usor(1);
    m_w.szovegny(u"Hátrasorolt eszközök"_s);
    m_w.usor(1);
    m_w.usor(1);
    const std::initializer_list<int> edges{6600, kLapszel};
    m_t.tcimsor(kLapszel, 0, 2, false, edges);
    m_t.tszcim(u"Hátrasorolt eszközök"_s);
    m_t.tszcim(u"Összeg (e Ft)"_s);
    m_t.tsorveg();
    // Two fields for two edges, in the order of the headings above.
    listRows(m_t, *heszkoz, edges, {{u"nev"_s, false}, {u"osszeg"_s}});
}

} // namespace

// The answers and memos are read from the row merlk stands on, and no method of Assets moves it,
// so the caller must have placed it beforehand.
void dmerl1(DocContext& c, tbl::WorkArea& merlk, const QString& skod)
{
    Assets(c, merlk).section(skod);
}

} // namespace rtf
