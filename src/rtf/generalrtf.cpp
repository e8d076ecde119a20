// Chapter 1 of the notes as RTF, the general part: the company's data, group, owners,
// members and representatives, bookkeeping and audit, and the accounting policy's sections,
// from the answers of the general-part screens and the cover sheet.

#include "rtf/docwriters.h"

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

// Two paragraph ends as one piece, used after memos that need an empty paragraph behind them. The
// reference points to a function-local static, so it stays valid and the markup is built only on
// the first call.
const Markup& par2()
{
    static const Markup p = Markup::words("par\\par");
    return p;
}

/// A memo's text without its trailing blanks and line ends (what memtor_rtf writes).
QString memoText(const QString& memo)
{
    // Works on a copy, and only the end is cut: leading blanks and inner line ends stay, since
    // they belong to the text. "abc \r\n" becomes "abc"; a memo of blanks only becomes empty.
    QString t = memo;
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\r' || t.back() == u'\n'))
        t.chop(1);
    return t;
}

/// The print-text trimmer's emptiness: a memo of one line feed counts as not empty.
bool printEmpty(const QString& memo)
{
    if (memo.trimmed() == u"\n"_s)
        return false;
    return memoText(memo).isEmpty();
}

// Adds a full stop unless one is already there, so "5" and "5." both give "5.". An empty string
// would become a lone stop, so callers with an optional value test it for emptiness first.
QString withStop(const QString& s)
{
    return s.endsWith(u'.') ? s : s + u'.';
}

/// " épület", ". lépcsőház": a part of an address after a full stop or not.
QString addressPart(const QString& value, const QString& word)
{
    // An empty value yields an empty string, which lets addressTail() join the parts without
    // testing them. Otherwise the result starts with a blank: "2" gives " 2. épület" and "2."
    // gives the same, not a doubled stop.
    const QString v = value.trimmed();
    if (v.isEmpty())
        return {};
    return u' ' + v + (v.endsWith(u'.') ? u" "_s : u". "_s) + word;
}

// Joins building, stairway, floor and door in that order; the door gets no word after it, only a
// stop. ("", "B", "2.", "5") gives " B. lépcsőház 2. emelet 5.". The leading blank means the
// result can be appended directly to an address that already ends with its stop.
QString addressTail(const QString& building, const QString& stairway, const QString& floor,
                    const QString& door)
{
    QString s = addressPart(building, u"épület"_s) + addressPart(stairway, u"lépcsőház"_s) +
                addressPart(floor, u"emelet"_s);
    const QString d = door.trimmed();
    if (!d.isEmpty())
        s += u' ' + withStop(d);
    return s;
}

// Writes the chapter in one pass: write() calls one method per section, and each method reads
// coded answers and memos from m_b, builds Markup and hands it to m_w, while tables go through
// m_t. Text must be handed over before the table that follows it, because the order of the calls
// is the order in the document. The sections share no results, only the writer, the tables and the
// current row of m_b.
class General
{
public:
    explicit General(DocContext& c)
        : m_c(c), m_w(c.w), m_t(c.t), m_b(c.bemutat), m_tagok(c.db, u"tagok"_s),
          m_obradat2(c.db, u"obradat2"_s), m_utemez(c.db, u"utemez"_s),
          m_telhely(c.db, u"telhely"_s), m_konyvdij(c.db, u"konyvdij"_s),
          m_tleiras(c.db, u"tleiras"_s), m_erteljv(c.db, u"erteljv"_s), m_ertelv(c.db, u"ertelv"_s)
    {
        // Every answer is read from the row m_b stands on, and no method here moves it afterwards,
        // so this one positioning serves the whole chapter.
        m_b.goTop();
    }

    // The order of these calls is the order of the printed sections. The accounting policy has no
    // call of its own: its heading is written inside bookkeeping(), so what is called after that
    // belongs under it.
    void write()
    {
        m_w.valtforma(u"s0"_s, u"qc"_s, {}, u"fs14"_s, u"b"_s);
        m_w.szovegny(u"Általános rész"_s);
        m_w.usor(1);
        // RTF formatting stays in force until it is changed, so the centred bold of the heading
        // has to be switched back to justified, non-bold text before the first section.
        m_w.valtforma(u"s0"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
        m_w.usor(1);
        basicData();
        group();
        sitesAndOwners();
        membersAndRepresentatives();
        bookkeeping();
        depreciation();
        inventories();
        valuationChanges();
        // Both memos hang on the same answer, "min", which classification() tests each time.
        classification(u"minsz"_s);
        classification(u"minsz2"_s);
        currencyAndRecords();
        departures();
    }

private:
    int answer(const QString& field) const
    {
        // raw() is the value times kScale, so the division gives the whole number. Rounding comes
        // first because integer division only cuts: 1.6 becomes 2 this way and would become 1
        // without it.
        return int(m_b.number(field).rounded(0).raw() / tbl::Decimal::kScale);
    }
    QString trimmed(const QString& field) const { return m_b.text(field).trimmed(); }
    Markup memo(const QString& field) const { return memtor_rtf(m_b.text(field)); }
    /// ¶, the memo, ¶ when the memo is not empty.
    Markup framed(const QString& field) const
    {
        // An empty memo gives no markup at all, not two paragraph ends, so callers can add a whole
        // list of optional memos without leaving gaps.
        const Markup m = memo(field);
        return m.isEmpty() ? Markup() : par() + m + par();
    }
    static bool hasRows(tbl::WorkArea& a)
    {
        // Has a side effect: the work area is left on its first row. The loops that follow call
        // goTop() themselves, so they don't depend on it.
        a.goTop();
        return !a.eof();
    }

    void basicData();
    void group();
    Markup groupUnit(const QString& prefix, const QString& unit) const;
    void sitesAndOwners();
    void membersAndRepresentatives();
    void bookkeeping();
    void feeTable();
    void depreciation();
    void inventories();
    void valuationChanges();
    void classification(const QString& memoField);
    void currencyAndRecords();
    void departures();

    // The first four members are references into the caller's context, which must outlive this
    // object. m_c itself is kept for the company table and for obradat.
    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    tbl::WorkArea& m_b;
    // Rows behind the repeating parts: members, further representatives, schedule, foreign sites,
    // audit fees, depreciation groups and the two tables of valuation changes.
    OwnTable m_tagok, m_obradat2, m_utemez, m_telhely, m_konyvdij, m_tleiras, m_erteljv, m_ertelv;
};

void General::basicData()
{
    const QString vnev = m_c.ceg.text(u"vnev"_s).trimmed();
    // Chooses the Hungarian article by the first letter: "Az" before a listed vowel, "A"
    // otherwise, so "Alfa" gets "Az" and "Beta" gets "A". The isEmpty() test is needed because
    // contains() is true for an empty string.
    Markup m(QStringLiteral("AÁEÉIÍOÓÖŐUÚÜŰ").contains(vnev.left(1)) && !vnev.isEmpty() ? u"Az "_s
                                                                                        : u"A "_s);
    // leftJustified() pads to at least four characters and leaves longer values whole, so "1998"
    // is printed as "1998. évben".
    m += Markup(vnev + u" tevékenységét "_s + m_b.text(u"alakdat"_s).leftJustified(4, u' ') +
                u". évben kezdte meg. "_s) +
         par();
    m += Markup(u"A társaság alaptevékenysége: "_s) + memo(u"tevkor"_s);
    // The stop is tested on the plain text with its trailing blanks and line ends cut; otherwise a
    // memo ending in ". " or in a line end would get a second one.
    if (!memoText(m_b.text(u"tevkor"_s)).endsWith(u'.'))
        m += Markup(u"."_s);
    m += par();
    // Indexed by the answer minus one. The empty sixth place has no fixed wording, so that answer
    // takes the typed-in form instead.
    static const char16_t* const forms[] = {u"korlátolt felelősségű társaság",
                                            u"nyilvánosan működő részvénytársaság",
                                            u"zártkörűen működő részvénytársaság",
                                            u"betéti társaság",
                                            u"közkereseti társaság",
                                            nullptr,
                                            u"egyéni cég",
                                            u"ügyvédi iroda",
                                            u"szövetkezet"};
    const int form = answer(u"mform"_s);
    // Answers outside 1 to 9 and the empty place fall back to the text of "mforme" in lower case.
    // No blank or stop may follow the form, because the next piece starts with the suffix "ként":
    // answer 4 gives "betéti társaságként működik".
    m += Markup(u"A vállalkozás "_s + (form >= 1 && form <= 9 && forms[form - 1]
                                           ? QString::fromUtf16(forms[form - 1])
                                           : trimmed(u"mforme"_s).toLower()));
    // Only the answer 2 gives the plain wording; any other value prints the subsidiary sentence.
    // group() is stricter and prints the parent companies only for exactly 1.
    if (answer(u"leanyv"_s) == 2)
        m += Markup(u"ként működik, a törzstőke nagysága "_s + trimmed(u"toke"_s) + u". "_s);
    else
        m += Markup(u"ként működik, leányvállalatnak minősül. A törzstőke nagysága "_s +
                    trimmed(u"toke"_s) + u". "_s);
    if (!trimmed(u"szekh"_s).isEmpty())
        m += par() + Markup(u"Székhelye: "_s + trimmed(u"szekh"_s)) + par();
    if (!trimmed(u"internet"_s).isEmpty())
        m += Markup(u"Internetes honlapja: "_s + trimmed(u"internet"_s)) + par();
    m_w.szovegny(m);
}

void General::group()
{
    Markup m;
    if (answer(u"leanyv"_s) == 1) {
        m += par();
        // The prefix picks the set of fields, "lnagy" for the largest unit of the group and "lkis"
        // for the smallest; the second argument completes the opening sentence.
        m += groupUnit(u"lnagy"_s, u"legnagyobb egységének összevont (konszolidált) éves "
                                   u"beszámolóját, amelybe a vállalkozót, mint leányvállalatot "
                                   u"bevonták:"_s);
        m += groupUnit(u"lkis"_s, u"legkisebb egységének összevont (konszolidált) éves "
                                  u"beszámolóját, amelybe a vállalkozót, mint leányvállalatot "
                                  u"bevonták, és amely tagja a vállalkozáscsoportnak:"_s);
    }
    m_w.szovegny(m);
}

// Field names are built from the prefix, so "lnagy" reads "lnagynev", "lnagyhely" and "lnagynez".
// A renamed field will therefore not be found by searching for its full name.
Markup General::groupUnit(const QString& prefix, const QString& unit) const
{
    // Closes a sentence after a typed-in value: a value that ends with a stop gets only a blank,
    // any other gets a stop and a blank.
    const auto ending = [](const QString& s) { return s.endsWith(u'.') ? u" "_s : u". "_s; };
    const QString nev = trimmed(prefix + u"nev"_s), hely = trimmed(prefix + u"hely"_s);
    // The unit is left out only when both name and seat are empty. One of them alone is enough to
    // print the block, with the other left blank in the sentence.
    if (nev.isEmpty() && hely.isEmpty())
        return {};
    Markup m = Markup(u"Annak a vállalkozónak az adatai, amely összeállítja a "
                      u"vállalkozáscsoport azon "_s +
                      unit) +
               par() +
               Markup(u"A vállalkozás neve "_s + nev + u", székhelye "_s + hely + ending(hely));
    const QString nez = trimmed(prefix + u"nez"_s);
    if (!nez.isEmpty())
        m += Markup(u"A beszámoló megtekintésének helye "_s + nez + ending(nez)) + par();
    return m;
}

void General::sitesAndOwners()
{
    Markup m;
    if (answer(u"kulfth"_s) == 2) {
        // The row count only chooses between the singular and the plural heading; none and one
        // both take the singular. The heading is printed on the answer alone, even when the table
        // has no rows.
        const qint64 sites = m_telhely->count();
        m += Markup(sites <= 1 ? u"A vállalkozás külföldi telephelyének adatai: "_s
                               : u"A vállalkozás külföldi telephelyeinek adatai: "_s) +
             par();
        for (m_telhely->goTop(); !m_telhely->eof(); m_telhely->skip())
            m += Markup(u"Megnevezése: "_s + m_telhely->text(u"nev"_s).trimmed()) + par() +
                 Markup(u"Címe: "_s + m_telhely->text(u"orszag"_s).trimmed() + u", "_s +
                        m_telhely->text(u"hol"_s).trimmed()) +
                 par();
    }
    m += Markup(u"A társaság tulajdonosai "_s);
    // Each case finishes the sentence begun just above. Answers 1 to 4 combine domestic or foreign
    // with private or legal persons; 5 takes the wording from a memo.
    switch (answer(u"tulaj"_s)) {
    case 1:
        m += Markup(u"belföldi magánszemélyek. "_s) + par();
        break;
    case 2:
        m += Markup(u"belföldi jogi személyek. "_s) + par();
        break;
    case 3:
        m += Markup(u"külföldi magánszemélyek. "_s) + par();
        break;
    case 4:
        m += Markup(u"külföldi jogi személyek. "_s) + par();
        break;
    case 5:
        m += memo(u"tulaje"_s) + Markup(u" "_s) + par();
        break;
    default:
        break;
    }
    m_w.szovegny(m);
}

void General::membersAndRepresentatives()
{
    // The row test keeps the title and the table head from being printed over an empty table.
    if (answer(u"tag"_s) == 2 && hasRows(*m_tagok)) {
        m_w.szovegny(par() + Markup(u"A társaság tagjainak adatai:"_s) + par());
        // Decides on two or three columns. The head, the row definitions and the cells must all
        // follow this flag, or the number of cells would not match the row.
        const bool shares = answer(u"aranykell"_s) == 1;
        if (shares) {
            // The list holds the right edges of the columns, not their widths: the second column
            // runs from 3700 to 8000 and the last one ends at kLapszel. An RTF row carries its own
            // cell definitions, so the body rows below repeat the same list.
            m_t.tcimsor(kLapszel, 0, 3, false, {3700, 8000, kLapszel});
            m_t.tszcim(u"Név"_s);
            m_t.tszcim(u"Cím"_s);
            m_t.tcella(Markup(u"Tulajdoni hányad (%)"_s), u"qc"_s, u"f0"_s, u"fs20"_s, u"b"_s);
        } else {
            m_t.tcimsor(kLapszel, 0, 2, true);
            m_t.tszcim(u"Név"_s);
            m_t.tszcim(u"Cím"_s);
        }
        m_t.tsorveg();
        for (m_tagok->goTop(); !m_tagok->eof(); m_tagok->skip()) {
            if (shares)
                m_t.tkozsor(kLapszel, 0, 3, false, {3700, 8000, kLapszel});
            else
                m_t.tkozsor(kLapszel, 0, 2, true);
            m_t.tszkozep(m_tagok->text(u"nev"_s).trimmed());
            m_t.tszkozep(m_tagok->text(u"hol"_s).trimmed());
            if (shares)
                m_t.tszkozep(twoDecimals(m_tagok->number(u"arany"_s)));
            m_t.tsorveg();
        }
        m_w.usor(1);
    }
    if (answer(u"kepvis"_s) == 2) {
        m_w.szovegny(u"Képviseletre jogosultak:"_s);
        m_w.usor(1);
        m_t.tcimsor(kLapszel, 0, 2, true);
        m_t.tszcim(u"Név"_s);
        m_t.tszcim(u"Lakhely"_s);
        m_t.tsorveg();
        // The number of representatives comes from the cover sheet; the loop below caps it at ten.
        const int count = int(m_c.obradat.number(u"l1401"_s).raw() / tbl::Decimal::kScale);
        m_obradat2->goTop();
        for (int i = 1; i <= std::min(count, 10); ++i) {
            // The first representative stands in obradat, the others in obradat2. There is no
            // skip() in the loop, since the second to tenth share one row there and differ only in
            // their field names.
            tbl::WorkArea& o = i == 1 ? m_c.obradat : *m_obradat2;
            // With no row in obradat2 the list ends after the first person, whatever the count
            // says.
            if (o.eof())
                break;
            // The field number runs one ahead of the loop: i = 1 gives "02" and i = 10 gives "11".
            // With the two-digit part number added, the first person's part 1 is "a140201" and the
            // second person's is "a140301".
            const QString nn = QString::number(i + 1).rightJustified(2, u'0');
            const auto f = [&](int part) {
                return o.text(u"a14"_s + nn + QString::number(part).rightJustified(2, u'0'))
                    .trimmed();
            };
            const QString prefix = f(1);
            // Part 1 goes in front with its own blank only when it is filled; the final trim
            // removes the outer blanks left by missing parts.
            const QString name =
                ((prefix.isEmpty() ? QString() : prefix + u' ') + f(2) + u' ' + f(3) + u' ' + f(4))
                    .trimmed();
            QString address;
            // Part 5 is put in front of the address unless the person's flag field, "l140200" for
            // the first one, is 1.
            if (o.number(u"l14"_s + nn + u"00"_s) != 1)
                address = f(5) + u' ';
            address += f(6) + u' ' + f(7) + u", "_s + f(8) + u' ' +
                       (f(9).isEmpty() ? QString() : f(9) + u' ') + f(10);
            // The stop has to be added before the tail, which begins with a blank. An address
            // ending in "5" with floor "2" ends as "5. 2. emelet".
            address = withStop(address) + addressTail(f(11), f(12), f(13), f(14));
            m_t.tkozsor(kLapszel, 0, 2, true);
            m_t.tszkozep(name);
            m_t.tszkozep(address);
            m_t.tsorveg();
        }
    }
    m_w.szovegny(Markup());
}

// Collects text in four blocks, m to m4, and hands each one over before the table or heading that
// must come after it. Moving a sentence to another block moves it across a table. Answers come
// from m_b, most of the accountant's and auditor's registered data from obradat.
void General::bookkeeping()
{
    tbl::WorkArea& o = m_c.obradat;
    Markup m = par();
    const Markup szervm = memo(u"szervm"_s);
    // The memo is suppressed by the answer 1 even when it has text; every other answer prints it
    // if it is filled.
    if (answer(u"szervn"_s) != 1 && !szervm.isEmpty())
        m += szervm + par2();
    if (answer(u"konyvn"_s) == 1) {
        m += Markup(u"A számviteli információs rendszer kialakítását és működtetését saját "
                    u"könyvelési részleg végzi."_s) +
             par();
    } else if (answer(u"konyvn"_s) == 2) {
        m += Markup(u"A számviteli információs rendszer kialakítása és működtetése megbízott "
                    u"külső szolgáltató feladata. "_s);
        const QString firm = o.text(u"a37102"_s).trimmed();
        if (!firm.isEmpty()) {
            // Without a contact the sentence ends with the name, as in the printed notes.
            const QString kulso = trimmed(u"kulso"_s);
            m += Markup(u"A külső szolgáltató neve: "_s + firm +
                        (kulso.isEmpty() ? u"."_s : u", elérhetősége: "_s + kulso));
        }
        m += par();
    }
    const QString konyvnev = trimmed(u"konyvnev"_s);
    // With the answer 1 only the registered accountant is printed, and nothing if the name is
    // empty. The memo "konyvegy" is used for the other answers alone.
    if (answer(u"konyvval"_s) == 1) {
        if (!konyvnev.isEmpty()) {
            m += Markup(u"Regisztrált mérlegképes könyvelő neve: "_s + konyvnev + u". "_s);
            const QString reg = o.text(u"a37216"_s).trimmed();
            if (!reg.isEmpty())
                m += Markup(u"Regisztrációs száma: "_s + reg + u"."_s);
            m += par();
        }
    } else if (!memo(u"konyvegy"_s).isEmpty()) {
        m += memo(u"konyvegy"_s) + par();
    }
    // 1 means a compulsory audit that was done, 2 no obligation and no audit, 3 a voluntary audit.
    // The auditor's data below therefore need 1 or 3, and the fee texts are skipped for 2.
    const int beszell = answer(u"beszell"_s);
    if (beszell == 1)
        m += Markup(u"A vállalkozásnál a könyvvizsgálat kötelező, a beszámolót bejegyzett "
                    u"könyvvizsgáló ellenőrizte. "_s) +
             par();
    else if (beszell == 2)
        m += Markup(u"A vállalkozásnál a könyvvizsgálat nem kötelező, a beszámolót bejegyzett "
                    u"könyvvizsgáló nem ellenőrizte."_s) +
             par();
    else if (beszell == 3)
        m += Markup(u"A vállalkozásnál a könyvvizsgálat nem kötelező, de a beszámolót bejegyzett "
                    u"könyvvizsgáló ellenőrizte."_s) +
             par();
    if ((beszell == 1 || beszell == 3) && !trimmed(u"kvnev"_s).isEmpty()) {
        const auto a = [&](const char16_t* field) {
            return o.text(QString::fromUtf16(field)).trimmed();
        };
        QString address = (a(u"a383207") + u' ' + a(u"a383208") + u", "_s + a(u"a383209") + u' ' +
                           a(u"a383210") + u' ' + a(u"a383211"))
                              .trimmed();
        if (!address.isEmpty())
            address = withStop(address);
        address += addressTail(a(u"a383212"), a(u"a383213"), a(u"a383214"), a(u"a383215"));
        QString s = u"A könyvvizsgálat elvégzéséért személyében felelős személy: "_s +
                    trimmed(u"kvnev"_s) + u" ("_s + address + u')';
        if (!a(u"a384").isEmpty())
            s += u", nyilvántartási száma "_s + withStop(a(u"a384"));
        m += Markup(s);
        if (!a(u"a383102").isEmpty()) {
            QString firm = u"Könyvvizsgáló cég: "_s + a(u"a383102");
            if (!trimmed(u"kvcszekh"_s).isEmpty())
                firm += u" (székhely: "_s + trimmed(u"kvcszekh"_s) + u')';
            // Without a number the sentence ends with the firm, as in the printed notes.
            const QString number = trimmed(u"kvcnyilvsz"_s);
            // withStop() is applied to whichever part comes last, so the sentence gets one stop
            // with or without the number, and none is doubled when the value already ends with
            // one.
            firm = number.isEmpty() ? withStop(firm)
                                    : firm + u", nyilvántartási száma "_s + withStop(number);
            m += par() + Markup(firm);
        }
        m += par();
    }
    const int kedij = answer(u"kedij"_s);
    const int kedij2 = answer(u"kedij2"_s);
    // Read once here because both the introducing sentence and the table depend on it; the two
    // must agree, or a sentence would announce a table that doesn't come.
    const bool fees = hasRows(*m_konyvdij);
    if (beszell != 2) {
        if (kedij2 == 1 && m_b.number(u"kdij"_s).raw() != 0)
            m += Markup(u"Az üzleti évről szóló beszámoló könyvvizsgálatáért a könyvvizsgáló "_s +
                        grouped(m_b.number(u"kdij"_s)) + u" Ft + áfa díjat számított fel."_s) +
                 par();
        // kedij2 = 1 stands for fees given in forints, other values for shares or free text. kedij
        // = 1 means itemised fees. For example, kedij2 = 1 with kedij = 2 states that no other fee
        // was paid, while kedij2 = 2 with kedij = 1 introduces the table of percentages.
        if (kedij2 == 1 && kedij == 2)
            m += Markup(u"A könyvvizsgáló részére az üzleti évben egyéb bizonyosságot nyújtó "
                        u"szolgáltatásért, adótanácsadói szolgáltatásért, és egyéb nem "
                        u"könyvvizsgálói szolgáltatásért díj kifizetése nem történt."_s) +
                 par();
        else if (kedij2 == 1 && kedij == 1 && fees)
            m += Markup(u"A könyvvizsgáló az üzleti évben a könyvvizsgálói díjon felül az alábbi "
                        u"díjakat számította fel:"_s) +
                 par();
        else if (kedij2 != 1 && (kedij == 2 || kedij == 3) && !memo(u"kedijsz"_s).isEmpty())
            m += memo(u"kedijsz"_s) + par();
        else if (kedij2 != 1 && kedij == 1 && fees)
            m += Markup(u"Könyvvizsgáló által felszámított díjak jogcímenkénti megoszlása:"_s) +
                 par();
    }
    // The text has to be out before feeTable() writes its rows, as it ends with the sentence that
    // introduces them.
    m_w.szovegny(m);
    // For either value of kedij2 this matches the two branches above that introduce the table;
    // change them together.
    if (beszell != 2 && kedij == 1 && fees)
        feeTable();

    Markup m2;
    // For itemised percentages the memo belongs below the table, so it goes into the second block
    // and not into the one already written.
    if (kedij2 == 2 && kedij == 1 && !memo(u"kedijsz"_s).isEmpty())
        m2 += memo(u"kedijsz"_s) + par();
    m2 += par() +
          Markup(u"A mérlegkészítés pénzneme "_s + trimmed(u"penznem"_s) +
                 u". A mérlegkészítés időpontja "_s + datum(m_b.date(u"merldat"_s)) + u". "_s);
    m_w.szovegny(m2);
    m_w.szovegny(par());
    if (!memo(u"kolthasz"_s).isEmpty())
        m_w.szovegny(memo(u"kolthasz"_s));
    m_w.usor(2);
    // From here on the text is the accounting policy. The format is switched to the centred bold
    // heading and back again, as at the start of the chapter.
    m_w.valtforma(u"s0"_s, u"qc"_s, {}, u"fs14"_s, u"b"_s);
    m_w.szovegny(u"Számviteli politika"_s);
    m_w.usor(1);
    m_w.valtforma(u"s0"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
    m_w.usor(1);

    Markup m3;
    if (!memo(u"celk"_s).isEmpty())
        m3 += memo(u"celk"_s) + par();
    if (answer(u"utem"_s) == 2)
        m3 += par() + Markup(u"Az év folyamán előforduló számviteli teendők ütemezése"_s);
    m_w.szovegny(m3);
    // The title depends on the answer alone, but the table also needs rows, so a schedule without
    // entries prints only its title.
    if (answer(u"utem"_s) == 2 && hasRows(*m_utemez)) {
        m_w.usor(2);
        m_t.tcimsor(kLapszel, 0, 2, true);
        m_t.tszcim(u"Teendő"_s);
        m_t.tszcim(u"Ütemezés"_s);
        m_t.tsorveg();
        for (m_utemez->goTop(); !m_utemez->eof(); m_utemez->skip()) {
            m_t.tkozsor(kLapszel, 0, 2, true);
            m_t.tszkozep(m_utemez->text(u"teendo"_s).trimmed());
            m_t.tszkozep(m_utemez->text(u"utemezes"_s).trimmed());
            m_t.tsorveg();
        }
    }

    Markup m4;
    // Holds the sentences for the answers 2 to 5 in order, so the index is the answer minus two. A
    // new sentence must also widen the range test below.
    static const char16_t* const eva[] = {
        u"A vállalkozó az egyszerűsített vállalkozói adóról szóló törvény hatálya alól átkerülve "
        u"(visszatérve) először készít beszámolót.",
        u"A vállalkozó a kisadózó vállalkozások tételes adójáról és a kisvállalati adóról szóló "
        u"törvény szabályai szerint adózott a tárgyévben.",
        u"A vállalkozó a kisadózó vállalkozások tételes adójáról és a kisvállalati adóról szóló "
        u"törvény hatálya alá a következő üzleti évtől átjelentkezett.",
        u"A vállalkozó a kisadózó vállalkozások tételes adójáról és a kisvállalati adóról szóló "
        u"törvény hatálya alól átkerülve (visszatérve) először készít beszámolót."};
    const int evaAnswer = answer(u"eva"_s);
    if (evaAnswer >= 2 && evaAnswer <= 5)
        m4 += par() + Markup(QString::fromUtf16(eva[evaAnswer - 2])) + par();
    // The answer 1 drops the memo as well. For all others a filled memo is followed by an empty
    // paragraph, and an empty one leaves a single paragraph end.
    if (evaAnswer != 1)
        m4 += memo(u"evasz"_s).isEmpty() ? par() : memo(u"evasz"_s) + par2();
    for (const char16_t* f : {u"beszamol", u"kszoveg", u"kkonyv"}) {
        const Markup t = memo(QString::fromUtf16(f));
        if (!t.isEmpty())
            m4 += t + par2();
    }
    const bool imjava = m_b.logical(u"imjava"_s), imjavb = m_b.logical(u"imjavb"_s);
    const bool targyia = m_b.logical(u"targyia"_s), targyib = m_b.logical(u"targyib"_s);
    // The introduction is printed only if at least one of the six sources below it has something
    // to say. A further valuation text added below must be added to this condition too.
    if (imjava || imjavb || targyia || targyib || !memo(u"imjavr"_s).isEmpty() ||
        !memo(u"targyir"_s).isEmpty())
        m4 += Markup(u"A vállalkozás a beszámoló összeállításánál az alábbi értékelési eljárásokat "
                     u"alkalmazta:"_s) +
              par();
    // The two flags are independent, so both may be set; that case is tested first because it has
    // a combined sentence. With neither set, only the memo can print.
    if (imjava && imjavb)
        m4 += Markup(u"Az immateriális javak értékét beszerzési áron az amortizációval csökkentve "
                     u"és értékhelyesbítéssel korrigált piaci áron mutatja ki. "_s) +
              par();
    else if (imjava)
        m4 += Markup(u"Az immateriális javak értékét beszerzési áron az amortizációval csökkentve "
                     u"mutatja ki. "_s) +
              par();
    else if (imjavb)
        m4 += Markup(u"Az immateriális javak értékét értékhelyesbítéssel korrigált piaci áron "
                     u"mutatja ki. "_s) +
              par();
    if (!memo(u"imjavr"_s).isEmpty())
        m4 += memo(u"imjavr"_s) + par();
    if (targyia && targyib)
        m4 += Markup(u"A tárgyi eszközöket beszerzési áron az amortizációval csökkentve és "
                     u"értékhelyesbítéssel korrigált piaci áron értékeli. "_s) +
              par();
    else if (targyia)
        m4 += Markup(u"A tárgyi eszközöket beszerzési áron az amortizációval csökkentve mutatja "
                     u"ki. "_s) +
              par();
    else if (targyib)
        m4 +=
            Markup(u"A tárgyi eszközöket értékhelyesbítéssel korrigált piaci áron mutatja ki. "_s) +
            par();
    if (!memo(u"targyir"_s).isEmpty())
        m4 += memo(u"targyir"_s) + par();
    m_w.szovegny(m4);
}

// Relies on the caller having checked that there are rows. It fits both kinds of fee, as the
// heading of the second column and the total row depend on the unit.
void General::feeTable()
{
    const bool forints = answer(u"kedij2"_s) == 1;
    m_w.usor(1);
    m_t.tcimsor(kLapszel, 0, 2, false, {6600, kLapszel});
    m_t.tszcim(u"Megnevezés"_s);
    m_t.tszcim(forints ? u"Felszámított díj áfa nélkül (Ft)"_s : u"Felszámított díj (%)"_s);
    m_t.tsorveg();
    tbl::Decimal total;
    for (m_konyvdij->goTop(); !m_konyvdij->eof(); m_konyvdij->skip()) {
        m_t.tkozsor(kLapszel, 0, 2, false, {6600, kLapszel});
        m_t.tszbal(m_konyvdij->text(u"nev"_s).trimmed());
        m_t.tszjobb(whole(m_konyvdij->number(u"dij"_s)));
        m_t.tsorveg();
        // Adds the stored values, not the printed ones, so the total does not depend on how
        // whole() shows each row.
        total += m_konyvdij->number(u"dij"_s);
    }
    // Percentages get no total row; the sum is only printed for amounts in forints.
    if (forints) {
        m_t.tosszsor(kLapszel, 0, 2, false, {6600, kLapszel});
        m_t.tszbal(u"Összesen"_s);
        m_t.tszjobb(whole(total));
        m_t.tsorveg();
    }
}

void General::depreciation()
{
    const int terv = answer(u"ertcsterv"_s);
    // The memo opens the block and the sentence on the method follows in a new paragraph. Answers
    // without a sentence of their own still print the memo, except 6.
    Markup m = memo(u"ertcs"_s);
    static const char16_t* const lead =
        u"Az értékcsökkenés tervezésekor a cég az eszközök elhasználódásának ideje függvényében ";
    switch (terv) {
    case 1:
        m += par() + Markup(QString::fromUtf16(lead) + u"lineáris leírást alkalmazott."_s);
        break;
    case 2:
        m += par() + Markup(QString::fromUtf16(lead) + u"degresszív leírást alkalmazott."_s);
        break;
    case 3:
        m += par() + Markup(QString::fromUtf16(lead) +
                            u"részben lineáris, részben degresszív leírást alkalmazott."_s);
        break;
    case 4:
        m += par() + Markup(QString::fromUtf16(lead) +
                            u"részben lineáris, részben degresszív, részben teljesítményarányos "
                            u"leírást alkalmazott."_s);
        break;
    case 5:
        m += par() + Markup(u"Értékcsökkenés tervezése:"_s) + par();
        if (!memo(u"ertcsegy"_s).isEmpty())
            m += memo(u"ertcsegy"_s) + par();
        break;
    default:
        break;
    }
    // The answer 6 drops the whole block, the memo "ertcs" included. The memos further down are
    // written all the same.
    if (terv != 6)
        m_w.szovegny(m);
    // Only the mixed methods need a list of which asset groups use which one.
    if ((terv == 3 || terv == 4) && hasRows(*m_tleiras)) {
        m_w.usor(1);
        m_w.szovegny(u"Az eszközcsoportok részletezése leírási módok szerint: "_s);
        m_w.usor(1);
        m_w.usor(1);
        // Answer 3 mixes two methods and 4 adds the performance-based one, hence the third column.
        // Head and body rows must use the same number.
        const int columns = terv == 3 ? 2 : 3;
        m_t.tcimsor(kLapszel, 0, columns, true);
        m_t.tszcim(u"Lineárisan"_s);
        m_t.tszcim(u"Degresszíven"_s);
        if (columns == 3)
            m_t.tszcim(u"Teljesítményarányosan"_s);
        m_t.tsorveg();
        for (m_tleiras->goTop(); !m_tleiras->eof(); m_tleiras->skip()) {
            m_t.tkozsor(kLapszel, 0, columns, true);
            m_t.tszkozep(m_tleiras->text(u"linear"_s).trimmed());
            m_t.tszkozep(m_tleiras->text(u"degr"_s).trimmed());
            if (columns == 3)
                m_t.tszkozep(m_tleiras->text(u"telj"_s).trimmed());
            m_t.tsorveg();
        }
    }
    Markup m2;
    // The order of the names is the order in the document; empty memos leave no trace.
    for (const char16_t* f : {u"ertcsok", u"maradv", u"tervfel", u"ertekel", u"imjteszk"})
        m2 += framed(QString::fromUtf16(f));
    // The answer 3 suppresses this memo even if it still holds text.
    if (answer(u"onkszab"_s) != 3)
        m2 += framed(u"onkszov"_s);
    m_w.szovegny(m2);
}

void General::inventories()
{
    Markup m;
    const int kertek = answer(u"kertek"_s);
    if (kertek == 1)
        m += par() + Markup(u"A készletek értékelése FIFO módszerrel (tényleges beszerzési áron) "
                            u"történik."_s);
    else if (kertek == 2)
        m += par() + Markup(u"A készletek értékelése átlagos beszerzési (előállítási) áron "
                            u"(mérlegelt átlagáron) történik."_s);
    else if (kertek == 3)
        m += par() + Markup(u"A készletek értékelése: "_s + trimmed(u"kerteke"_s));
    // Answers 1 to 3 need this to close their sentence. The answer 4 adds nothing at all, while a
    // value without a sentence still gives one paragraph end.
    if (kertek != 4)
        m += par();
    m_w.szovegny(m);
}

void General::valuationChanges()
{
    Markup m;
    // Two similar names are easily confused here: "ertelj" with m_erteljv is about changed
    // valuation procedures, "ertelv" with m_ertelv about changed principles.
    const int ertelj = answer(u"ertelj"_s);
    if (ertelj == 1)
        m += par() + Markup(u"Az értékelési eljárások az előző évihez képest nem változtak."_s) +
             par();
    else if (ertelj == 2)
        m += par() +
             Markup(u"Az értékelési eljárások az előző évihez képest az alábbi eszközöknél "
                    u"változtak, aminek számszerűsített hatása:"_s) +
             par();
    m_w.szovegny(m);
    if (ertelj == 2 && hasRows(*m_erteljv)) {
        m_w.usor(1);
        // Right edges of the four columns, shared by the head and the body rows so that they line
        // up. The array behind the list lives as long as this local, so it may be passed on for
        // every row.
        const std::initializer_list<int> edges{3600, 5600, 7600, kLapszel};
        m_t.tcimsor(kLapszel, 0, 4, false, edges);
        m_t.tszcim(u"Eszközcsoport"_s);
        // These headings contain the RTF control word for a line break, which is why they go
        // through fixedText() and the plain heading above does not.
        m_t.tszcim(fixedText(u"Eredeti értékelés \\line e Ft"_s));
        m_t.tszcim(fixedText(u"Megváltoztatott \\line e Ft"_s));
        m_t.tszcim(fixedText(u"Eltérés \\line e Ft"_s));
        m_t.tsorveg();
        for (m_erteljv->goTop(); !m_erteljv->eof(); m_erteljv->skip()) {
            m_t.tkozsor(kLapszel, 0, 4, false, edges);
            m_t.tszbal(m_erteljv->text(u"eszkoz"_s).trimmed());
            m_t.tszjobb(whole(m_erteljv->number(u"eredet"_s)));
            m_t.tszjobb(whole(m_erteljv->number(u"megv"_s)));
            m_t.tszjobb(whole(m_erteljv->number(u"hatas"_s)));
            m_t.tsorveg();
        }
        m_w.usor(1);
        // The reason is printed below the table and only together with it; without rows the memo
        // is not written.
        const Markup ok = memo(u"erteljok"_s);
        m_w.szovegny(ok.isEmpty() ? Markup() : ok + par());
    }
    const int ertelv = answer(u"ertelv"_s);
    const bool rows = hasRows(*m_ertelv);
    Markup m2;
    if (ertelv == 1) {
        m2 += par() +
              Markup(u"Az előző évi mérlegkészítésnél alkalmazott értékelési elvek nem "
                     u"változtak."_s) +
              par();
    } else if (ertelv == 2) {
        m2 += par() + Markup(u"Az előző évi mérlegkészítésnél alkalmazott értékelési elvek "
                             u"megváltoztak."_s);
        const Markup ok = memo(u"ertelvok"_s);
        // The sentence before it has no paragraph end yet, so the explanation continues in the
        // same paragraph and needs its leading blank. Without a reason the paragraph is just
        // closed.
        if (!ok.isEmpty())
            m2 += Markup(u" A változást az alábbi tényezők okozták:"_s) + par() + ok + par();
        else
            m2 += par();
    }
    if (ertelv != 1 && ertelv != 3 && rows)
        m2 += Markup(u"Ennek számszerűsített hatása:"_s) + par();
    if (ertelv != 3)
        m_w.szovegny(m2);
    if (ertelv == 2 && rows) {
        m_w.usor(1);
        const std::initializer_list<int> edges{5600, 7600, kLapszel};
        m_t.tcimsor(kLapszel, 0, 3, false, edges);
        m_t.tszcim(u"Megnevezés"_s);
        m_t.tszcim(fixedText(u"Eredeti \\line e Ft"_s));
        m_t.tszcim(fixedText(u"Módosult \\line e Ft"_s));
        m_t.tsorveg();
        for (m_ertelv->goTop(); !m_ertelv->eof(); m_ertelv->skip()) {
            m_t.tkozsor(kLapszel, 0, 3, false, edges);
            m_t.tszbal(m_ertelv->text(u"szov"_s).trimmed());
            m_t.tszjobb(whole(m_ertelv->number(u"ered"_s)));
            m_t.tszjobb(whole(m_ertelv->number(u"mod"_s)));
            m_t.tsorveg();
        }
        m_w.usor(1);
    }
}

void General::classification(const QString& memoField)
{
    // Called once for each of the two memos. Testing the memo here avoids handing empty markup to
    // the writer.
    if (answer(u"min"_s) == 1 && !memo(memoField).isEmpty())
        m_w.szovegny(framed(memoField));
}

void General::currencyAndRecords()
{
    Markup m;
    const QString opening =
        u"Külföldi pénzértékre szóló eszközök és kötelezettségek forintra történő átszámítása "_s;
    const Markup arfsz = memo(u"arfsz"_s);
    // The memo with its paragraph end, or nothing, so the cases can add it untested. Answers 4 to
    // 6 put it after their sentence, 7 prints it alone, and 2 and 3 don't use it.
    const Markup arfszPar = arfsz.isEmpty() ? Markup() : arfsz + par();
    switch (answer(u"arf"_s)) {
    case 2:
        m += par() +
             Markup(opening + u"a Magyar Nemzeti Bank által közzétett, hivatalos devizaárfolyamon "
                              u"történt."_s) +
             par();
        break;
    case 3:
        m += par() +
             Markup(opening + u"a hitelintézet által meghirdetett devizavételi és devizaeladási "
                              u"árfolyam átlagán történt."_s) +
             par();
        break;
    case 4:
        m += par() +
             Markup(opening +
                    u"a hitelintézet által meghirdetett devizavételi árfolyamon történt."_s) +
             par() + arfszPar;
        break;
    case 5:
        m += par() +
             Markup(opening +
                    u"a hitelintézet által meghirdetett devizaeladási árfolyamon történt."_s) +
             par() + arfszPar;
        break;
    case 6:
        m += par() +
             Markup(opening + u"az Európai Központi Bank által közzétett, hivatalos "
                              u"devizaárfolyamon történt."_s) +
             par() + arfszPar;
        break;
    case 7:
        if (!arfsz.isEmpty())
            m += par() + arfsz + par();
        break;
    default:
        break;
    }
    // The two memos share a paragraph when both are filled: the first then leaves its paragraph
    // open and the second starts with a blank. With texts A and B the result is ¶A B¶; with only
    // one of them it is ¶A¶ or ¶B¶.
    const QString annyilv = m_b.text(u"annyilv"_s), aktpassz = m_b.text(u"aktpassz"_s);
    if (!memo(u"annyilv"_s).isEmpty()) {
        m += par() + memo(u"annyilv"_s);
        if (printEmpty(aktpassz))
            m += par();
    }
    if (!memo(u"aktpassz"_s).isEmpty())
        m += (printEmpty(annyilv) ? par() : Markup(u" "_s)) + memo(u"aktpassz"_s) + par();
    m_w.szovegny(m);
    m_w.szovegny(par());
    const QString lenyhiba = m_b.text(u"lenyhiba"_s);
    if (!memo(u"lenyhiba"_s).isEmpty())
        m_w.szovegny(memo(u"lenyhiba"_s) + par());
    Markup m2;
    const int onell = answer(u"onell"_s), ellen = answer(u"ellen"_s);
    // A filled "lenyhiba" already ended with a paragraph of its own. If it is empty, this gives
    // the gap before the text on self-revision; 3 stands for no such text.
    if (printEmpty(lenyhiba) && onell != 3)
        m2 += par();
    if (onell == 1) {
        m2 += Markup(u"A cégnél az év során jelentősebb hiba miatt önellenőrzés nem történt. "_s);
        // The sentence before stays open so that the one on inspections can follow in the same
        // paragraph. With ellen = 3 no such sentence comes, so the paragraph is closed here.
        if (ellen == 3)
            m2 += par();
    } else if (onell == 2) {
        m2 +=
            Markup(u"A cégnél az év során jelentősebb hiba miatt önellenőrzés történt."_s) + par();
        if (!memo(u"onszov"_s).isEmpty())
            m2 += memo(u"onszov"_s) + par();
    }
    // The counterpart of the gap above for the case where only the inspection text follows. The
    // two conditions exclude each other through onell, so the gap is never doubled, and with both
    // answers 3 there is none.
    if (printEmpty(lenyhiba) && onell == 3 && ellen != 3)
        m2 += par();
    if (ellen == 1) {
        m2 += Markup(u"A cégnél az év során történt ellenőrzések jelentősebb összegű eltéréseket "
                     u"nem állapítottak meg."_s) +
              par();
    } else if (ellen == 2) {
        m2 += Markup(u"A cégnél az év során történt ellenőrzések jelentősebb összegű eltéréseket "
                     u"állapítottak meg."_s) +
              par();
        // The heading for the effects is tied to the memo, so it can't stand without text below
        // it.
        if (!memo(u"ellszov"_s).isEmpty())
            m2 += Markup(u"Ennek hatásai:"_s) + par() + memo(u"ellszov"_s) + par();
    }
    m2 += framed(u"piaci_hely"_s);
    m_w.szovegny(m2);
}

void General::departures()
{
    Markup m;
    // These two memos count only with the answer 2, so text left in them after another answer is
    // not printed. The memos in the loop below have no such switch and need only be filled.
    if (answer(u"telter"_s) == 2)
        m += framed(u"melter"_s);
    if (answer(u"teleg"_s) == 2)
        m += framed(u"meleg"_s);
    for (const char16_t* f :
         {u"matter", u"mtagol", u"mossze", u"mhas", u"eatter", u"eossze", u"ehas", u"erfelh"})
        m += framed(QString::fromUtf16(f));
    m_w.szovegny(m);
}

} // namespace

void dalt(DocContext& c)
{
    // The temporary lives until the end of this statement, which is long enough because the output
    // goes into the context's writer. As a side effect c.bemutat is left on its first row.
    General(c).write();
}

} // namespace rtf
