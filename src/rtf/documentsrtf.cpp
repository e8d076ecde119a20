// The company documents as RTF: the minutes, the sole member's resolution, the extract on
// the use of the after-tax profit, the power of attorney and the business report's body,
// from the texts the document screens stored.

#include "rtf/docwriters.h"

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

/// The memo followed by its tail, or nothing when the memo is empty.
Markup withTail(const QString& memo, const char* tail)
{
    // The tail is added only after this emptiness test, so a blank memo leaves no stray paragraph
    // ends in the document.
    const Markup m = memtor_rtf(memo);
    if (m.isEmpty())
        return {};
    // The tail may hold several control words, such as the two of "par\\par", which is why it goes
    // through words() and not word().
    return m + Markup::words(tail);
}

void title(DocContext& c)
{
    c.w.valtforma({}, {}, u"qc"_s, u"fs14"_s, u"b"_s);
}

void body(DocContext& c)
{
    c.w.valtforma({}, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
}

int mform(DocContext& c)
{
    // raw() carries the value multiplied by kScale, so the division gives back the plain number.
    // Rounding first matters because integer division cuts: a stored 2.9 becomes 3 here, where the
    // bare division would give 2.
    return int(c.bemutat.number(u"mform"_s).rounded(0).raw() / tbl::Decimal::kScale);
}

QString resolutionNumber(const QString& hsz)
{
    // The number ends in exactly one added dot at most: "12/2023" becomes "12/2023." and "12."
    // stays as it is. An empty field still yields a lone ".".
    QString n = hsz.trimmed();
    if (!n.endsWith(u'.'))
        n += u'.';
    return n;
}

/// A vote share or count: two decimals for percentages, whole otherwise; no grouping.
QString vote(tbl::Decimal v, bool percent)
{
    return percent ? twoDecimals(v) : whole(v);
}

/// The words of the meeting documents that depend on the company form.
struct FormWords
{
    QString body;   ///< the minutes' deciding body
    QString ending; ///< the extract's title line ending
    QString label;  ///< the extract's resolution label
    QString signer; ///< the extract's signer
};

FormWords formWords(int form, const QString& etaggy)
{
    // Form 7 is the one case that takes its deciding body from the minutes' own `etaggy` text, so
    // that word can be empty. A number outside 1 to 7 gives four empty strings, and the sentences
    // built from them then print without those words.
    switch (form) {
    case 1:
        return {u"taggyűlés"_s, u"taggyűlésének"_s, u"taggyűlési határozat:"_s, u"ügyvezető"_s};
    case 2:
    case 3:
        return {u"közgyűlés"_s, u"közgyűlésének"_s, u"közgyűlési határozat:"_s, u"igazgató"_s};
    case 4:
    case 5:
        return {u"tagok gyűlése"_s, u"tagok gyűlésének"_s, u"tagok gyűlésének határozata:"_s,
                u"ügyvezető"_s};
    case 6:
        return {u"közgyűlés"_s, u"taggyűlésének"_s, u"taggyűlési határozat:"_s, u"elnök"_s};
    case 7:
        return {etaggy.trimmed(), u"taggyűlésének"_s, u"taggyűlési határozat:"_s,
                u"egyedüli tag"_s};
    default:
        return {};
    }
}

bool isWhole(tbl::Decimal v)
{
    // The raw value is scaled by kScale, so a zero remainder means there are no decimals; the test
    // holds for negative values too.
    return v.raw() % tbl::Decimal::kScale == 0;
}

} // namespace

void djegyz(DocContext& c)
{
    OwnTable kepvis2(c.db, u"kepvis2"_s);
    OwnTable jegyzk(c.db, u"jegyzk"_s);
    jegyzk->goTop();
    RtfWriter& w = c.w;
    RtfTable& t = c.t;
    title(c);
    w.szovegny(u"Jegyzőkönyv"_s);
    w.usor(1);
    body(c);
    w.usor(1);
    w.szovegny(withTail(jegyzk->text(u"sz1"_s), "par"));

    // Attendees without a name are removed from the list for good.
    kepvis2->deleteAll([](const tbl::WorkArea& a) { return a.text(u"nev"_s).trimmed().isEmpty(); });
    // The deletion walks the table, so the position is set again before eof() can tell whether a
    // named attendee is left. With none left the whole attendance table is skipped, including the
    // rows of the managing director and the auditor.
    kepvis2->goTop();
    if (!kepvis2->eof()) {
        const bool percent = jegyzk->number(u"szavtip"_s) == 1;
        // Starts a row with the same three columns as the heading row. Each caller must fill three
        // cells and then close the row with tsorveg(); a change to the edges has to be made here
        // twice and in the heading row.
        const auto row = [&](bool total) {
            if (total)
                t.tosszsor(kLapszel, 0, 3, false, {4500, 6000, kLapszel});
            else
                t.tkozsor(kLapszel, 0, 3, false, {4500, 6000, kLapszel});
        };
        w.szovegny(u"Jelen vannak:"_s);
        w.usor(1);
        w.usor(1);
        t.tcimsor(kLapszel, 0, 3, false, {4500, 6000, kLapszel});
        t.tszcim(u"Név"_s);
        t.tszcimv(u"fs12"_s, percent ? u"Szavazat (%)"_s : u"Szavazat"_s);
        t.tszcim(u"Aláírás"_s);
        t.tsorveg();
        // Adds up the stored shares, not their printed forms, and so is independent of how vote()
        // shows each row.
        tbl::Decimal sum;
        for (; !kepvis2->eof(); kepvis2->skip()) {
            row(false);
            t.tszbal(kepvis2->text(u"nev"_s).trimmed());
            t.tszjobb(vote(kepvis2->number(u"szarany"_s), percent));
            t.tszbal(QString());
            t.tsorveg();
            sum = sum + kepvis2->number(u"szarany"_s);
        }
        tbl::WorkArea& o = c.obradat;
        // The managing director is listed only when the switch is set and the name field `a140202`
        // is filled. The row leaves the vote cell empty and does not touch `sum`, so the total
        // remains that of the attendees.
        if (jegyzk->logical(u"vanugyv"_s) && !o.text(u"a140202"_s).trimmed().isEmpty()) {
            const QString prefix = o.text(u"a140201"_s).trimmed();
            const QString further = o.text(u"a140204"_s).trimmed();
            // The optional parts bring their own blank, so a missing one leaves no double space:
            // "P", "A" and "B" give " P A B  (ügyvezető)", and without the prefix the result is "
            // A B  (ügyvezető)".
            const QString name =
                (prefix.isEmpty() ? QString() : u' ' + prefix) + u' ' +
                o.text(u"a140202"_s).trimmed() + u' ' + o.text(u"a140203"_s).trimmed() +
                (further.isEmpty() ? QString() : u' ' + further) + u"  (ügyvezető)"_s;
            row(false);
            t.tszbal(name);
            t.tszbal(QString());
            t.tszbal(QString());
            t.tsorveg();
        }
        // Same rule as for the managing director: switch and name are both needed, and the row
        // adds no votes.
        if (jegyzk->logical(u"vankv"_s) && !c.bemutat.text(u"kvnev"_s).trimmed().isEmpty()) {
            row(false);
            t.tszbal(c.bemutat.text(u"kvnev"_s).trimmed() + u" (könyvvizsgáló) "_s);
            t.tszbal(QString());
            t.tszbal(QString());
            t.tsorveg();
        }
        row(true);
        t.tszbal(percent ? u"Szavazati arány összesen"_s : u"Szavazatok száma összesen"_s);
        t.tszjobb(vote(sum, percent));
        t.tszbal(QString());
        t.tsorveg();
    }

    // The rest of the minutes is collected in one run and written by a single szovegny() call, so
    // the order of the additions is the order on the page. A blank memo drops out together with
    // its paragraph ends.
    Markup m = Markup::word("par");
    m += withTail(jegyzk->text(u"sz2"_s), "par");
    m += withTail(jegyzk->text(u"sz3"_s), "par\\par");
    m += withTail(jegyzk->text(u"sz4"_s), "par");
    m += withTail(jegyzk->text(u"sz5"_s), "par");
    m += withTail(jegyzk->text(u"sz6"_s), "par");
    m += Markup::word("par");
    m += Markup(u"A napirendi pontokat megtárgyalták a jelenlévők és a következő, "_s +
                resolutionNumber(jegyzk->text(u"hsz"_s)) + u" számú határozatot hozták."_s) +
         Markup::word("par");
    m += withTail(jegyzk->text(u"sz7"_s), "par\\par");
    const int form = mform(c);
    // From here on this string hides the function body() of the same name, so formatting calls to
    // body(c) have to stay above it.
    const QString body = formWords(form, jegyzk->text(u"etaggy"_s)).body;
    const tbl::Decimal igen = jegyzk->number(u"igen"_s);
    const tbl::Decimal nem = jegyzk->number(u"nem"_s);
    // Both counts share one format. With 100 and 33.33 the sentence shows "100,00" and "33,33";
    // with 3 and 1 it shows "3" and "1".
    const bool wholeVotes = isWhole(igen) && isWhole(nem);
    const auto n = [&](tbl::Decimal v) { return wholeVotes ? whole(v) : twoDecimals(v); };
    m += Markup(u"A "_s + body + u" a határozatot "_s + n(igen) + u" igen szavazattal és "_s +
                n(nem) + u" nem szavazattal fogadta el."_s) +
         Markup::word("par");
    // Only form 1 gets the sentence on the book of resolutions. It is in the singular when `tobbv`
    // is 1 and in the plural for every other value.
    if (form == 1) {
        m += Markup(jegyzk->number(u"tobbv"_s) == 1
                        ? u"A határozatot az ügyvezető a cég székhelyén található határozatok "
                          u"könyvébe köteles bevezetni."_s
                        : u"A határozatot az ügyvezetők a cég székhelyén található határozatok "
                          u"könyvébe kötelesek bevezetni."_s) +
             Markup::word("par");
    }
    m += Markup::word("par") + Markup(u" kmf."_s);
    w.szovegny(m);
    w.usor(2);
    t.talair2(u"jegyzőkönyvvezető"_s, u"jegyzőkönyv-hitelesítő"_s, false);
}

void djegyz2(DocContext& c)
{
    OwnTable jegyzk(c.db, u"jegyzk"_s);
    jegyzk->goTop();
    RtfWriter& w = c.w;
    title(c);
    w.szovegny(u"Határozat"_s);
    w.usor(1);
    w.szovegny(u"a "_s + QString::number(c.o.pev) +
               u". évi osztalék megállapításról és a beszámoló elfogadásáról"_s);
    w.usor(1);
    body(c);
    w.usor(3);
    // The blank lines and the signature below do not depend on the memo, so an empty `sz8` still
    // gives a resolution that can be signed.
    w.szovegny(withTail(jegyzk->text(u"sz8"_s), "par"));
    w.usor(3);
    // Forms 2 and 3 are signed by the sole shareholder, every other form by the sole member.
    const int form = mform(c);
    c.t.talair1(form == 2 || form == 3 ? u"egyedüli részvényes"_s : u"egyedüli tag"_s);
    // Form 1 adds a second part, signed by the managing director. Its signature line is printed
    // even when `sz9` is blank.
    if (form == 1) {
        w.usor(5);
        w.szovegny(withTail(jegyzk->text(u"sz9"_s), "par"));
        w.usor(3);
        c.t.talair1(u"ügyvezető"_s);
        w.usor(1);
    }
}

void djegyz3(DocContext& c)
{
    OwnTable jegyzk(c.db, u"jegyzk"_s);
    jegyzk->goTop();
    RtfWriter& w = c.w;
    RtfTable& t = c.t;
    const int form = mform(c);
    const FormWords words = formWords(form, jegyzk->text(u"etaggy"_s));
    w.usor(1);
    // The extract names its font in each format change, unlike the other documents here, which
    // leave that argument empty.
    w.valtforma(u"f2"_s, u"qc"_s, {}, u"fs14"_s, u"b"_s);
    w.szovegny(u"KIVONAT"_s);
    w.usor(1);
    w.valtforma(u"f2"_s, u"qc"_s, {}, u"fs12"_s, u"b"_s);
    w.szovegny(u"a "_s + c.ceg.text(u"vnev"_s).trimmed() + u' ' + words.ending);
    w.usor(1);
    // With no date stored, datum() prints blanks with two dots, which leaves room to write it in
    // by hand.
    w.szovegny(datum(jegyzk->date(u"kelt"_s)) + u". napján hozott határozataiból"_s);
    w.usor(1);
    w.valtforma(u"f2"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
    w.usor(2);
    w.szovegny(resolutionNumber(jegyzk->text(u"hsz"_s)) + u" számú "_s + words.label);
    w.usor(3);
    // The plain text is kept beside its converted form because the signature test below searches
    // it for dots.
    const QString kiv = jegyzk->text(u"kiv"_s);
    const Markup kivText = memtor_rtf(kiv);
    // Unlike withTail(), this puts a blank between the text and the paragraph end; an empty text
    // again writes neither.
    w.szovegny(kivText.isEmpty() ? Markup() : kivText + Markup(u" "_s) + Markup::word("par"));
    // The signature block is left out in one case only: form 6 with a text that itself contains
    // the run of dots.
    if (!(form == 6 && kiv.contains(u"........."_s))) {
        w.usor(3);
        // The signature is a row of two cells, the empty one ending at 5000 and the signer's at
        // 9000. Both tszegely() calls come before the first tcella(), since RTF wants all cells of
        // a row defined ahead of their contents.
        const Side none{"brdrtbl", 0, 1};
        t.tujsor(0, 0, 0, 0, 0);
        t.tszegely(none, none, none, none, 0, 5000);
        t.tszegely(none, none, Side{"brdrdot", 20, 1}, none, 0, 9000);
        t.tcella(Markup(), u"qc"_s, u"f2"_s, u"fs24"_s, {});
        t.tcella(words.signer, u"qc"_s, u"f2"_s, u"fs24"_s, {});
        t.tsorveg();
        w.usor(1);
    }
    // Puts the font back to f0, so that whatever is appended next does not go on in the extract's
    // f2.
    w.valtforma(u"f0"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
}

void dmegh(DocContext& c)
{
    OwnTable megh(c.db, u"megh"_s);
    megh->goTop();
    RtfWriter& w = c.w;
    RtfTable& t = c.t;
    title(c);
    w.szovegny(u"MEGHATALMAZÁS"_s);
    w.usor(1);
    body(c);
    w.usor(2);
    w.szovegny(withTail(megh->text(u"sz1"_s), "par"));
    w.usor(3);
    w.szovegny(megh->text(u"kelthely"_s).trimmed() + u", "_s + datum(megh->date(u"kelt"_s)) + u'.');
    w.usor(4);
    t.talair2(u"meghatalmazó"_s, u"meghatalmazott"_s, false);
    // A second signature for the principal follows when `l1401` is above 1; its right-hand side
    // has no caption.
    if (c.obradat.number(u"l1401"_s) > 1) {
        w.usor(3);
        t.talair2(u"meghatalmazó"_s, QString(), true);
    }
    w.usor(3);
    w.szovegny(Markup(u"Előttünk, mint tanúk előtt:"_s) + Markup::word("par"));
    w.usor(3);
    const auto f = [&](const char16_t* field) {
        return megh->text(QString::fromUtf16(field)).trimmed();
    };
    // One missing name or first address line is enough to print the empty form for both witnesses,
    // to be filled in by hand. The second address line is optional and therefore not tested.
    if (f(u"tanu1nev").isEmpty() || f(u"tanu2nev").isEmpty() || f(u"tanu1cim1").isEmpty() ||
        f(u"tanu2cim1").isEmpty()) {
        t.talair2(u"név"_s, u"név"_s, false);
        w.usor(3);
        t.talair2(u"lakcím"_s, u"lakcím"_s, false);
        w.usor(3);
        t.talair2(u"aláírás"_s, u"aláírás"_s, false);
        w.usor(1);
    } else {
        // Builds name and address as three lines of a single cell. Without `cim2` the third line
        // is simply empty.
        const auto witness = [&](const char16_t* nev, const char16_t* cim1, const char16_t* cim2) {
            return Markup(f(nev) + u' ') + Markup::word("line") + Markup(f(cim1) + u' ') +
                   Markup::word("line") + Markup(f(cim2));
        };
        t.talair2(witness(u"tanu1nev", u"tanu1cim1", u"tanu1cim2"),
                  witness(u"tanu2nev", u"tanu2cim1", u"tanu2cim2"), false);
        w.usor(1);
    }
}

void duzl(DocContext& c)
{
    OwnTable uzleti(c.db, u"uzleti"_s);
    uzleti->goTop();
    RtfWriter& w = c.w;
    // The heading's bold fs14 is undone by body() before the lambda returns, so callers can write
    // their text straight away.
    const auto heading = [&](const QString& text) {
        w.valtforma({}, u"ql"_s, {}, u"fs14"_s, u"b"_s);
        w.szovegny(text);
        w.usor(1);
        body(c);
        w.usor(1);
    };
    // The introduction keeps its heading even when `bevsz` is blank, whereas the groups below lose
    // theirs when they have no text.
    heading(u"Bevezető"_s);
    w.szovegny(withTail(uzleti->text(u"bevsz"_s), "par\\par"));
    struct Group
    {
        const char16_t* heading;
        std::vector<const char16_t*> memos;
    };
    // The array order is the order of the chapters on the page, and the memos of a group follow
    // each other without headings of their own.
    const Group groups[] = {
        {u"Általános rész", {u"altsz", u"lenysz"}},
        {u"Telephelyek bemutatása", {u"tel1sz", u"tel2sz"}},
        {u"Foglalkoztatáspolitika", {u"foglsz"}},
        {u"Kutatás, kísérleti fejlesztés", {u"kutsz"}},
        {u"Környezetvédelem", {u"kornysz"}},
        {u"Pénzügyi instrumentumok hasznosítása, kockázatkezelés", {u"penzsz", u"ertsz"}},
        {u"Várható fejlődés", {u"fejlsz"}},
        {u"Közzététel", {u"kozzesz"}},
    };
    for (const Group& g : groups) {
        // The memos are joined before anything is written, because the heading may appear only if
        // one of them has text. With `altsz` blank and `lenysz` filled, the group prints its
        // heading and then `lenysz` alone.
        Markup run;
        for (const char16_t* memo : g.memos)
            run += withTail(uzleti->text(QString::fromUtf16(memo)), "par\\par");
        if (run.isEmpty())
            continue;
        w.usor(1);
        heading(QString::fromUtf16(g.heading));
        w.szovegny(run);
    }
    w.usor(2);
    w.szovegny(c.ceg.text(u"varos"_s).trimmed() + u' ' + datum(c.o.nydat) + u'.');
    w.usor(3);
    c.t.talair1(u"cégszerű aláírás"_s);
}

} // namespace rtf
