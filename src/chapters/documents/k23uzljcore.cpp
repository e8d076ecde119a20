/*
 * Composes the Hungarian standard texts of the business report from a filled `BusinessReport`,
 * without touching tables or widgets. `businessText` picks the section by the memo's name; short
 * texts are written in place, longer ones come from the helpers above it. Answers are whole
 * numbers, and one outside the expected range falls to a default wording and does not fail. An
 * empty result is a valid one: it leaves the section to the user. `standardMemos` names the
 * sections that `prepare` on the screen fills in.
 */
#include "chapters/documents/k23uzljcore.h"

#include "chapters/documents/docscreencore.h"
#include "chapters/documents/documenttext.h"

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

/// The article at the start of a sentence.
QString capitalArticle(const QString& vnev)
{
    // Gives "Az Alfa Kft." but "A Beta Kft.", with the blank before the name included.
    return article(vnev) == u"az"_s ? u"Az "_s : u"A "_s;
}

/// "a" or "az" written straight after a word ending in "a" ("egyidejűleg a" + "z").
QString articleEnding(const QString& vnev)
{
    // For "Alfa Kft." the result is "z", so "egyidejűleg a" becomes "egyidejűleg az"; for "Beta
    // Kft." nothing is added. The caller writes the blank before the name.
    return article(vnev) == u"az"_s ? u"z"_s : QString();
}

// Two paragraphs, parted by two line ends. The year and the name occur in both, so they are
// prepared once; the other parts are trimmed where they are joined in, because the logic passes
// the table's texts on as they are.
QString introText(const BusinessReport& r)
{
    const QString name = r.vnev.trimmed();
    const QString year = QString::number(r.year);
    return u"A számvitelről szóló 2000. évi C. törvény 9. § (1) bekezdése szerint a "_s + year +
           u". évről készített éves beszámolóval egyidejűleg a"_s + articleEnding(r.vnev) + u' ' +
           name + u" (székhely: "_s + r.irszam.trimmed() + u' ' + r.varos.trimmed() + u", "_s +
           r.cim.trimmed() + u", cégjegyzékszám: "_s + registryNumber(r.cegjegy) + u")"_s +
           u" üzleti jelentését is elkészítettük."_s + lineEnds(2) +
           u"Az üzleti jelentés célja, hogy a "_s + year +
           u". évről szóló éves beszámoló adatainak értékelésével bemutatásra kerüljön a"_s +
           articleEnding(r.vnev) + u' ' + name +
           u" vagyoni, pénzügyi, jövedelmi helyzete, a tevékenység során felmerülő főbb "
           u"kockázati tényezőkkel együttesen annak érdekében, hogy a vállalkozásról megbízható "
           u"és valós képet adjon."_s;
}

QString generalText(const BusinessReport& r)
{
    QString form;
    // Each fixed wording brings its own full stop, because the next sentence is joined on with
    // only a leading blank.
    switch (r.mform) {
    case 1:
        form = u"korlátolt felelősségű társaság."_s;
        break;
    case 2:
        form = u"részvénytársaság."_s;
        break;
    case 3:
        form = u"zárt körűen működő részvénytársaság."_s;
        break;
    case 4:
        form = u"betéti társaság."_s;
        break;
    case 5:
        form = u"közkereseti társaság."_s;
        break;
    case 7:
        form = u"egyéni cég."_s;
        break;
    case 8:
        form = u"ügyvédi iroda."_s;
        break;
    case 9:
        form = u"szövetkezet."_s;
        break;
    default:
        // Codes without a wording of their own, 6 among them, take the text of `mforme`:
        // "Egyesülés" becomes "egyesülés." in the middle of the sentence.
        form = r.mforme.trimmed().toLower() + u'.';
        break;
    }
    // The two forms of company limited by shares, 2 and 3, get the sentence that also mentions the
    // issued shares; the others get the one on the ownership structure alone.
    return capitalArticle(r.vnev) + r.vnev.trimmed() + u" szervezeti formája "_s + form +
           (r.mform == 2 || r.mform == 3
                ? u" A tulajdonosi szerkezet, a kibocsátott részvények a kiegészítő mellékletben "
                  u"bemutatásra kerültek."_s
                : u" A tulajdonosi szerkezet a kiegészítő mellékletben bemutatásra került."_s);
}

QString employmentText(const BusinessReport& r)
{
    // The first sentence is collected in parts joined by blanks, with the groups joined by commas
    // inside their part. With `mv` and `tag` set it reads "A társaság működése során
    // munkaviszonyban munkavállalókat, személyesen közreműködő tagokat foglalkoztat."
    QStringList parts{u"A társaság működése során"_s};
    QStringList groups;
    if (r.mv)
        groups << u"munkaviszonyban munkavállalókat"_s;
    if (r.tag)
        groups << u"személyesen közreműködő tagokat"_s;
    if (r.efog)
        groups << u"egyszerűsített foglalkoztatottakat"_s;
    if (r.egyeb)
        groups << u"egyéb munkavégzésre irányuló jogviszonyban állókat"_s;
    // An empty part would leave two blanks in a row in the joined sentence.
    if (!groups.isEmpty())
        parts << groups.join(u", "_s);
    parts << u"foglalkoztat."_s;
    // The order follows the answers 1, 2 and 3 of `valt`. The index is the answer less one, so 3
    // gives `change[2]`, "csökken."; anything outside 1 to 3 counts as 1 and gives "nem változik."
    const char16_t* change[] = {u"nem változik.", u"nő.", u"csökken."};
    // The headcounts run from the previous year (`le`) through the report's year (`lt`) to the
    // balance sheet date (`lf`). The expected change is for the year after the report: 2023 gives
    // "2024. év".
    return parts.join(u' ') + crlf + u"Az átlagos statisztikai állományi létszám előző évben "_s +
           QString::number(r.le) + u" fő,"_s + u" tárgyévben "_s + QString::number(r.lt) +
           u" fő volt. "_s + u"A mérleg fordulónapján "_s + QString::number(r.lf) +
           u" fő a munkaviszonyban lévők száma."_s + crlf + u"A létszám "_s +
           QString::number(r.year + 1) + u". év folyamán várhatóan "_s +
           QString::fromUtf16(change[(r.valt >= 1 && r.valt <= 3 ? r.valt : 1) - 1]);
}

QString publicationText(const BusinessReport& r)
{
    switch (r.kozze) {
    case 2:
        return u"A társaság az üzleti jelentését saját honlapján, a "_s + r.web.trimmed() +
               u"–n teszi közzé."_s;
    // Another way of publishing has no standard wording, so the text is left to the user.
    case 3:
        return {};
    // Answer 1 and any unexpected value: the report is not published but can be inspected at the
    // seat.
    default:
        return u"A társaság az üzleti jelentését sem internetes honlapján, sem egyéb módon nem "
               u"teszi közzé. Az üzleti jelentést a társaság székhelyén a vezető "
               u"tisztségviselővel történő előzetesen egyeztetett időpontban minden érdekelt fél "
               u"megtekintheti, arról teljes vagy részleges másolatot készíthet."_s;
    }
}

} // namespace

QString article(const QString& vnev)
{
    static const QString vowels = u"AÁEÉIÍOÓÖŐUÚÜŰ"_s;
    // The test for an empty name must come first, as `at(0)` needs a character. Only capitals are
    // listed, so "Alfa" gives "az" while "alfa" gives "a".
    return !vnev.isEmpty() && vowels.contains(vnev.at(0)) ? u"az"_s : u"a"_s;
}

const QStringList& standardMemos()
{
    // Each name needs its branch in `businessText`, or `prepare` would store an empty text for it.
    // `fejlsz` is left out because the user writes it alone.
    static const QStringList memos{u"bevsz"_s,  u"altsz"_s,  u"lenysz"_s, u"tel1sz"_s,
                                   u"tel2sz"_s, u"foglsz"_s, u"kutsz"_s,  u"kornysz"_s,
                                   u"penzsz"_s, u"ertsz"_s,  u"kozzesz"_s};
    return memos;
}

QString businessText(const QString& memo, const BusinessReport& r)
{
    if (memo == u"bevsz"_s)
        return introText(r);
    if (memo == u"altsz"_s)
        return generalText(r);
    // Here and below only the value 2 selects the second wording; any other value reads as the
    // first answer.
    if (memo == u"lenysz"_s)
        return r.lenyeges == 2 ? u"A mérleg fordulónapja után a tevékenységet érintő lényeges "
                                 u"esemény bekövetkezett."_s
                               : u"A mérleg fordulónapja után a tevékenységet érintő lényeges "
                                 u"események nem következtek be."_s;
    if (memo == u"tel1sz"_s)
        return capitalArticle(r.vnev) + r.vnev.trimmed() + u" székhelye "_s +
               (r.tel1 == 2 ? u"bérelt ingatlan."_s : u"saját tulajdonú ingatlan."_s);
    if (memo == u"tel2sz"_s)
        return r.tel2 == 2 ? QString() : u"A vállalkozás további telephelyekkel nem rendelkezik."_s;
    if (memo == u"foglsz"_s)
        return employmentText(r);
    if (memo == u"kutsz"_s)
        return r.kut == 2 ? QString()
                          : u"A társaság kutatást, kísérleti fejlesztést nem végez és a jövőben "
                            u"sem tervez ilyen tevékenységet végezni. Ezzel kapcsolatosan "
                            u"beruházások nem történtek, költségek nem merültek fel."_s;
    if (memo == u"kornysz"_s)
        return r.korny == 2
                   ? QString()
                   : capitalArticle(r.vnev) + r.vnev.trimmed() +
                         u" tevékenysége során a környezet védelmére káros, veszélyes anyagokat "
                         u"nem használ."_s +
                         u" A társaság környezetvédelmi téren fejlesztést nem tervez, ilyen "
                         u"beruházásra támogatásokat nem vesz igénybe."_s +
                         u" A környezet védelmét szolgáló eszközökkel nem rendelkezik."_s;
    // The wording for answer 2 ends in a colon: the user continues it with the policies
    // themselves.
    if (memo == u"penzsz"_s)
        return r.penz == 2 ? u"A társaság pénzügyi instrumentumokkal rendelkezik. A "
                             u"kockázatkezelési politika, fedezeti ügylet politika főbb elemei a "
                             u"következők:"_s
                           : u"A társaság pénzügyi instrumentumokkal nem rendelkezik. Ezzel "
                             u"kapcsolatosan kockázat nem merül fel, így kockázatkezelési "
                             u"politika, fedezeti ügylet politika kialakítása nem szükséges."_s;
    if (memo == u"ertsz"_s)
        return r.ert == 2 ? u"A társaság valós értéken történő értékelést alkalmaz."_s
                          : u"A valós értéken történő értékelést a társaság nem alkalmazza."_s;
    if (memo == u"kozzesz"_s)
        return publicationText(r);
    // A name without a standard text, `fejlsz` included, gives an empty string and no error.
    return {};
}

} // namespace chapters::documents
