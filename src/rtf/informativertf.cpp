// Chapter 2 of the notes as RTF, the informative part: holdings, influence, related-party
// transactions, the officers' pay, pensions, advances and loans, and the closing texts.

#include "rtf/docwriters.h"

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

// Opens its three tables once and keeps them for the whole chapter. `tajek` and `elkolcs` are put
// on their first row in the constructor and not moved again, since answer(), memo(), amount() and
// loans() read from that row; a method that moved them would change what the later ones print.
class Informative
{
public:
    explicit Informative(DocContext& c)
        : m_c(c), m_w(c.w), m_t(c.t), m_tajek(c.db, u"tajek"_s), m_elkolcs(c.db, u"elkolcs"_s),
          m_kapcsugy(c.db, u"kapcsugy"_s)
    {
        m_tajek->goTop();
        m_elkolcs->goTop();
        // `ig` chooses between the words for a board of directors and for the management, `fb`
        // tells whether there is a supervisory board. Both are read once, as they shape the
        // officers' pay, the pensions and the loans alike.
        m_ig = c.ceg.logical(u"ig"_s);
        m_fb = c.ceg.logical(u"fb"_s);
    }

    // Writes the chapter in its printed order. When `kmod` is 2 the holdings, the influence, the
    // officers' pay and the pensions are left out; the transactions, the loans and the closing
    // texts are asked for in both versions.
    void write()
    {
        m_w.usor(1);
        m_w.valtforma(u"s0"_s, u"qc"_s, {}, u"fs14"_s, u"b"_s);
        m_w.szovegny(u"Tájékoztató rész"_s);
        m_w.usor(1);
        // Takes back the centring and the bold set for the title, which would otherwise carry on
        // into the text below.
        m_w.valtforma(u"s0"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
        const bool full = m_c.bemutat.number(u"kmod"_s) != 2;
        if (full) {
            // The last argument asks for the second table with the companies' capital and profit;
            // of the four groups only the other holdings go without it.
            holdings(u"leanyv"_s, u"leany"_s, u"A társaság leányvállalatai az alábbiak:"_s, true);
            holdings(u"kozosv"_s, u"kozos"_s,
                     u"A társaságnak az alábbi vállalkozásokkal van közösen vezetett "
                     u"vállalkozása:"_s,
                     true);
            holdings(u"tarsultv"_s, u"tarsult"_s, u"A vállalkozás társult vállalkozásai:"_s, true);
            holdings(u"egyebv"_s, u"egyeb"_s,
                     u"A társasággal egyéb részesedési viszonyban levő vállalkozások:"_s, false);
            // The last argument adds the registered capital column. It is false for the members
            // who have influence in the company and true for the companies in which it has
            // influence itself.
            influence(u"tobbef1"_s, u"tobb1"_s, u"Többségi befolyással rendelkező tagok"_s, false);
            influence(u"kozbef1"_s, u"kozb1"_s,
                      u"Minősített többséget biztosító befolyással rendelkező tagok"_s, false);
            influence(u"tobbef2"_s, u"tobb2"_s,
                      u"Azon gazdasági társaságok, ahol a vállalkozó a Ptk. rendelkezései szerint "
                      u"többségi befolyással rendelkezik."_s,
                      true);
            influence(u"kozbef2"_s, u"kozb2"_s,
                      u"Azon gazdasági társaságok, ahol a vállalkozó a gazdasági társaságokról "
                      u"szóló törvény szerint minősített többséget biztosító befolyással "
                      u"rendelkezik"_s,
                      true);
        }
        transactions();
        if (full) {
            officers();
            pensions();
        }
        loans();
        closing();
    }

private:
    // Gives 0 when `tajek` has no row, a value for which no section has a branch. Otherwise the
    // field is rounded and the scale divided out of raw(), so a stored 2 comes back as the int 2.
    int answer(const QString& field)
    {
        return m_tajek->eof() ? 0
                              : int(m_tajek->number(field).rounded(0).raw() / tbl::Decimal::kScale);
    }
    Markup memo(const QString& field)
    {
        return m_tajek->eof() ? Markup() : memtor_rtf(m_tajek->text(field));
    }
    tbl::Decimal amount(const QString& field)
    {
        return m_tajek->eof() ? tbl::Decimal() : m_tajek->number(field);
    }
    QString board() const { return m_ig ? u"Igazgatóság"_s : u"Ügyvezetés"_s; }

    // Opens the tables of holdings() and influence(); both call it only after they have found a
    // row, so no introduction stands without its table.
    void leadIn(const QString& text)
    {
        m_w.usor(1);
        m_w.szovegny(text);
        m_w.usor(1);
        m_w.usor(1);
    }

    void holdings(const QString& table, const QString& sw, const QString& lead, bool data);
    void influence(const QString& table, const QString& sw, const QString& lead, bool capital);
    void transactions();
    void amountTable(tbl::Decimal first, tbl::Decimal second);
    void officers();
    void pensions();
    /// The officers' pay or pensions: none, a sentence with the amount, or (with a
    /// supervisory board) a sentence and the amount table.
    void officersAmounts(const QString& sw, const QString& first, const QString& second,
                         const QString& none, const QString& withTable, const QString& inSentence);
    void loans();
    void closing();

    DocContext& m_c;
    RtfWriter& m_w;
    RtfTable& m_t;
    // Each OwnTable is reached through -> or *, and `m_kapcsugy` is the one of the three that gets
    // walked, in transactions().
    OwnTable m_tajek, m_elkolcs, m_kapcsugy;
    bool m_ig = false;
    bool m_fb = false;
};

// Prints nothing unless the answer is 2 and the table has rows. The first table gives name and
// seat; with `data` a second walk over the same rows gives the figures.
void Informative::holdings(const QString& table, const QString& sw, const QString& lead, bool data)
{
    if (answer(sw) != 2)
        return;
    OwnTable list(m_c.db, table);
    list->goTop();
    if (list->eof())
        return;
    leadIn(lead);
    m_t.tcimsor(kLapszel, 0, 2, true);
    m_t.tszcim(u"Név"_s);
    m_t.tszcim(u"Székhely"_s);
    m_t.tsorveg();
    for (list->goTop(); !list->eof(); list->skip()) {
        // The column count given to the row must match the cells that follow, here two, before
        // tsorveg() closes it.
        m_t.tkozsor(kLapszel, 0, 2, true);
        m_t.tszkozep(list->text(u"nev"_s).trimmed());
        m_t.tszkozep(list->text(u"szek"_s).trimmed());
        m_t.tsorveg();
    }
    if (!data)
        return;
    m_w.usor(1);
    m_t.tcimsor(kLapszel, 0, 6, true);
    for (const char16_t* h : {u"Név", u"Saját tőke", u"Jegyzett tőke", u"Tartalékok",
                              u"Részesedési arány", u"Adózott eredmény"})
        m_t.tszcim(QString::fromUtf16(h));
    m_t.tsorveg();
    // The first walk ended at eof(), so without this rewind the second table would have a heading
    // and no rows.
    for (list->goTop(); !list->eof(); list->skip()) {
        m_t.tkozsor(kLapszel, 0, 6, true);
        m_t.tszbal(list->text(u"nev"_s).trimmed());
        m_t.tszjobb(whole(list->number(u"stoke"_s)));
        m_t.tszjobb(whole(list->number(u"jtoke"_s)));
        m_t.tszjobb(whole(list->number(u"tartalek"_s)));
        m_t.tszjobb(twoDecimals(list->number(u"reszar"_s)) + u" %"_s);
        m_t.tszjobb(whole(list->number(u"merlege"_s)));
        m_t.tsorveg();
    }
}

// Works like holdings(), with a single table of three columns or, with `capital`, four.
void Informative::influence(const QString& table, const QString& sw, const QString& lead,
                            bool capital)
{
    if (answer(sw) != 2)
        return;
    OwnTable list(m_c.db, table);
    list->goTop();
    if (list->eof())
        return;
    leadIn(lead);
    // Opens a heading or a body row with the edges for the chosen width. It writes no cells: the
    // tests of `capital` below have to add the extra cell in the heading and in each body row, or
    // the cells would not fit the four edges.
    const auto row = [&](bool heading) {
        if (capital) {
            if (heading)
                m_t.tcimsor(kLapszel, 0, 4, false, {3600, 7200, 8400, kLapszel});
            else
                m_t.tkozsor(kLapszel, 0, 4, false, {3600, 7200, 8400, kLapszel});
        } else if (heading) {
            m_t.tcimsor(kLapszel, 0, 3, false, {4100, 8200, kLapszel});
        } else {
            m_t.tkozsor(kLapszel, 0, 3, false, {4100, 8200, kLapszel});
        }
    };
    row(true);
    m_t.tszcim(u"Név"_s);
    m_t.tszcim(u"Székhely"_s);
    if (capital)
        m_t.tszcim(u"Jegyzett tőke"_s);
    m_t.tszcim(u"Szavazati arány"_s);
    m_t.tsorveg();
    for (list->goTop(); !list->eof(); list->skip()) {
        row(false);
        m_t.tszbal(list->text(u"nev"_s).trimmed());
        m_t.tszbal(list->text(u"hol"_s).trimmed());
        if (capital)
            m_t.tszjobb(whole(list->number(u"jtoke"_s)));
        m_t.tszjobb(twoDecimals(list->number(u"szavaz"_s)));
        m_t.tsorveg();
    }
}

// The answers run the other way round than for pay, pensions and loans: 1 lists the transactions
// and 2 says there were none. The text is gathered in `m` and written in one go at the end; with
// any other answer `m` stays empty.
void Informative::transactions()
{
    Markup m;
    const int kugylet = answer(u"kugylet"_s);
    if (kugylet == 1) {
        m += par() +
             Markup(u"A kapcsolt felekkel lebonyolított lényeges és nem szokásos piaci feltételek "
                    u"között megvalósult ügyletekre vonatkozó információk:"_s) +
             par();
        for (m_kapcsugy->goTop(); !m_kapcsugy->eof(); m_kapcsugy->skip()) {
            tbl::WorkArea& k = *m_kapcsugy;
            m += par() + Markup(u"Kapcsolt fél neve: "_s + k.text(u"nev"_s)) + par() +
                 Markup(u"Kapcsolat jellege: "_s + k.text(u"jelleg"_s)) + par() +
                 Markup(u"Ügylet értéke áfával (Ft) : "_s + grouped(k.number(u"ertek"_s)) +
                        u" Ft"_s) +
                 par();
            // The information and the effect are optional, so a blank field drops its label as
            // well; name, nature and value are printed for each transaction.
            if (!k.text(u"inf"_s).trimmed().isEmpty())
                m += Markup(u"Ügyletre vonatkozó információ: "_s + k.text(u"inf"_s)) + par();
            if (!k.text(u"hatas"_s).trimmed().isEmpty())
                m += Markup(u"Pénzügyi helyzetre gyakorolt hatás: "_s + k.text(u"hatas"_s)) + par();
        }
        // The general note belongs to the list and follows the last transaction; with answer 2 it
        // is not looked at.
        const Markup more = memo(u"mkugylet"_s);
        if (!more.isEmpty())
            m += par() + more + par();
    } else if (kugylet == 2) {
        m += par() +
             Markup(u"A kapcsolt felekkel lebonyolított olyan ügylet, amely lényeges és nem "
                    u"szokásos piaci feltételek között valósult meg, az üzleti évben nem volt."_s) +
             par();
    }
    m_w.szovegny(m);
}

// Prints `first` in the row named by board(), `second` in the supervisory board's row and their
// sum below: 12000 and 3000 give 15000. It is called only when there is a supervisory board.
void Informative::amountTable(tbl::Decimal first, tbl::Decimal second)
{
    m_w.usor(1);
    m_t.tcimsor(kLapszel, 0, 2, false, {6600, kLapszel});
    m_t.tszcim(u"Megnevezés"_s);
    m_t.tszcim(u"Összeg (e Ft)"_s);
    m_t.tsorveg();
    m_t.tkozsor(kLapszel, 0, 2, false, {6600, kLapszel});
    m_t.tszbal(board());
    m_t.tszjobb(whole(first));
    m_t.tsorveg();
    m_t.tkozsor(kLapszel, 0, 2, false, {6600, kLapszel});
    m_t.tszbal(u"Felügyelő bizottság"_s);
    m_t.tszjobb(whole(second));
    m_t.tsorveg();
    m_t.tosszsor(kLapszel, 0, 2, false, {6600, kLapszel});
    m_t.tszbal(u"Összesen"_s);
    m_t.tszjobb(whole(first + second));
    m_t.tsorveg();
}

void Informative::officers()
{
    // Four wordings for the two flags, since the verb ending and the article depend on the whole
    // phrase and it cannot be pieced together from single words.
    const QString who = m_ig ? (m_fb ? u"Az igazgatóság és a felügyelő bizottság tagjai"_s
                                     : u"Az igazgatóság tagjai"_s)
                             : (m_fb ? u"Az ügyvezetés és a felügyelő bizottság tagjai"_s
                                     : u"Az ügyvezetés tagjai"_s);
    const QString lead = who + u" tevékenységükért "_s;
    // All three sentences are built in advance and officersAmounts() prints one of them at most.
    // The last one carries the amount itself, so it needs only the first field.
    officersAmounts(u"jaran"_s, u"igjar"_s, u"ugyvjar"_s, lead + u"járandóságot nem vettek fel."_s,
                    lead + u"az alábbi járandóságot vették fel:"_s,
                    lead + whole(amount(u"igjar"_s)) + u" ezer Ft járandóságot vettek fel."_s);
}

void Informative::pensions()
{
    // Same choice as in officers(), but with the case endings that this sentence needs.
    const QString whom = m_ig ? (m_fb ? u"korábbi igazgatósági és felügyelő bizottsági tagjaival"_s
                                      : u"korábbi igazgatósági tagjaival"_s)
                              : (m_fb ? u"korábbi ügyvezetőivel és felügyelő bizottsági tagjaival"_s
                                      : u"korábbi ügyvezetőivel"_s);
    const QString lead =
        u"A társaság "_s + whom + u" szemben fennálló nyugdíjfizetési kötelezettség"_s;
    officersAmounts(u"nyugdij"_s, u"igny"_s, u"ugyvny"_s, lead + u" nincs."_s, lead + u':',
                    lead + u' ' + whole(amount(u"igny"_s)) + u" ezer Ft."_s);
}

// Any answer other than 1 and 2 prints nothing, not even the spacing. Answer 1 prints `none`;
// answer 2 prints `withTable` and the table if there is a supervisory board, otherwise
// `inSentence`, where `second` is not used.
void Informative::officersAmounts(const QString& sw, const QString& first, const QString& second,
                                  const QString& none, const QString& withTable,
                                  const QString& inSentence)
{
    const int answered = answer(sw);
    if (answered != 1 && answered != 2)
        return;
    m_w.usor(1);
    m_w.szovegny(answered == 1 ? none : m_fb ? withTable : inSentence);
    if (answered == 2) {
        m_w.usor(1);
        if (m_fb)
            amountTable(amount(first), amount(second));
    }
}

// Answer 1 says that nothing was paid, 2 prints the table from `elkolcs`, 3 the user's own text in
// its place. The local variable is the answer stored in `tajek`; the amounts come from the table
// of the same name.
void Informative::loans()
{
    const int elkolcs = answer(u"elkolcs"_s);
    const QString paid =
        u"A társaság a vezető tisztségviselők részére az alábbi kifizetéseket teljesítette:"_s;
    if (elkolcs == 1) {
        m_w.usor(1);
        m_w.szovegny(u"A társaság a vezető tisztségviselők részére sem előleget, sem kölcsönt nem "
                     u"folyósított."_s);
    } else if (elkolcs == 2) {
        m_w.usor(1);
        m_w.szovegny(paid);
        m_w.usor(1);
        m_w.usor(1);
        // `szam1` to `szam6` are the board's amounts and `szam7` to `szam12` the supervisory
        // board's, in the same order: advance paid and returned, loan paid and returned, interest
        // in full and settled. A missing row gives zeros.
        const auto n = [&](int i) {
            return m_elkolcs->eof() ? tbl::Decimal()
                                    : m_elkolcs->number(u"szam"_s + QString::number(i));
        };
        // Each edge of this upper heading is also an edge of the lower one, so a group cell covers
        // exactly two columns: the advances reach from 1370 to 4110, split at 2740.
        m_t.tcimsorl(kLapszel, 0, 4, false, {1370, 4110, 6850, 9590});
        for (const char16_t* h : {u"Megnevezés", u"Előleg", u"Kölcsön", u"Ezek kamata"})
            m_t.tszcim(QString::fromUtf16(h));
        m_t.tsorveg();
        const std::initializer_list<int> seven{1370, 2740, 4110, 5480, 6850, 8220, 9590};
        m_t.tcimsorf(kLapszel, 0, 7, false, seven);
        m_t.tszcim(QString());
        for (const char16_t* h : {u"Folyósított", u"Visszafizetett", u"Folyósított",
                                  u"Visszafizetett", u"Teljes összeg", u"Megfizetett"})
            m_t.tcella(Markup(QString::fromUtf16(h)), u"qc"_s, u"f0"_s, u"fs20"_s, u"b"_s);
        m_t.tsorveg();
        m_t.tkozsor(kLapszel, 0, 7, false, seven);
        m_t.tszbal(board());
        for (int i = 1; i <= 6; ++i)
            m_t.tszjobb(whole(n(i)));
        m_t.tsorveg();
        // Without a supervisory board the board's row is already the total, so both further rows
        // are left out.
        if (m_fb) {
            m_t.tkozsor(kLapszel, 0, 7, false, seven);
            m_t.tszbal(u"FB"_s);
            for (int i = 7; i <= 12; ++i)
                m_t.tszjobb(whole(n(i)));
            m_t.tsorveg();
            m_t.tosszsor(kLapszel, 0, 7, false, seven);
            m_t.tszbal(u"Összesen"_s);
            // Pairs the same column of the two bodies: for i = 3 it adds `szam3` and `szam9`, the
            // loans paid out.
            for (int i = 1; i <= 6; ++i)
                m_t.tszjobb(whole(n(i) + n(i + 6)));
            m_t.tsorveg();
        }
    } else if (elkolcs == 3 && !memo(u"elkolcsm"_s).isEmpty()) {
        // Reached only with a filled memo; when it is empty, the sentence announcing the payments
        // is dropped too.
        m_w.usor(1);
        m_w.szovegny(paid);
        m_w.usor(1);
        m_w.szovegny(memo(u"elkolcsm"_s));
    }
    // Stands outside the branches because it follows the table and the free text alike. It depends
    // on its own memo only, so with answer 3 it is printed even if `elkolcsm` is empty.
    if ((elkolcs == 2 || elkolcs == 3) && !memo(u"elkgar"_s).isEmpty()) {
        m_w.usor(1);
        m_w.szovegny(memo(u"elkgar"_s));
    }
}

// Joins two optional memos and writes them together; either may be missing without leaving its
// paragraph marks behind.
void Informative::closing()
{
    Markup m;
    const Markup sajtev = memo(u"sajtev"_s);
    if (!sajtev.isEmpty())
        m += par() + sajtev + par();
    const Markup rendel = memo(u"rendel"_s);
    if (!rendel.isEmpty())
        m += par() + rendel;
    m_w.szovegny(m);
    m_w.usor(1);
}

} // namespace

// Entry point of the chapter; the object and its tables live for this one call.
void dtaj(DocContext& c)
{
    Informative(c).write();
}

} // namespace rtf
