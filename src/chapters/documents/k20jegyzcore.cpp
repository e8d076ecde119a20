/*
 * Writes the sole member's resolution and the managing director's clause as plain text from a
 * SoleMemberFacts. Nothing is read from tables or remembered between calls, so the same facts give
 * the same text. Both texts close with the same line of place and date, which keeps them in step
 * when the date changes and both are built anew.
 */
#include "chapters/documents/k20jegyzcore.h"

#include "chapters/documents/docscreencore.h"
#include "chapters/documents/documenttext.h"

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

QString placeAndDate(const SoleMemberFacts& f)
{
    return f.town.trimmed() + u", "_s + dateText(f.kelt) + u"."_s;
}

} // namespace

QString soleMemberText(const SoleMemberFacts& f)
{
    // Forms 2 and 3 have shareholders, the others members; the name label on the screen's first
    // page uses the same test.
    const bool shares = f.mform == 2 || f.mform == 3;
    QString s = f.tagnev.trimmed() + u" a "_s + f.company.trimmed() + u" ("_s +
                f.postcode.trimmed() + u' ' + f.town.trimmed() + u", "_s + f.address.trimmed() +
                u", cégjegyzékszám: "_s + registryNumber(f.registry) + u") "_s;
    s += u"egyedüli "_s + (shares ? u"részvényese"_s : u"tagja"_s);
    s += u" nyilatkozom, hogy a beszámoló a jogszabályi rendelkezéseknek megfelelően került "
         u"összeállításra, továbbá a beszámoló a vállalkozás működéséről, vagyoni, pénzügyi és "
         u"jövedelmi helyzetéről, a vállalkozás vagyonáról, annak összetételéről (eszközeiről "
         u"és forrásairól), pénzügyi helyzetéről és tevékenysége eredményéről megbízható és "
         u"valós összképet ad."_s;
    s += lineEnds(2) + u"Kijelentem, hogy a "_s + QString::number(f.year) +
         u". évi beszámolóval kapcsolatosan a következő "_s + f.number +
         u" számú határozatot hoztam."_s;
    s += lineEnds(2) + u"A "_s + QString::number(f.year) +
         u". évi beszámoló adatait megismertem, a gazdálkodási eredményekkel együtt azt "
         u"elfogadom. "_s +
         crlf;
    // The dividend is written in the unit it is kept in.
    s += f.osztalek > tbl::Decimal()
             ? u"Osztalék elfogadásra került "_s + amountText(f.osztalek) +
                   (f.osztft == 2 ? u" Ft"_s : u" ezer Ft"_s) + u" összegben."_s
             : u"Osztalék jóváhagyására nem kerül sor."_s;
    // These two amounts are labelled as thousands whatever osztft says, since that unit applies to
    // the dividend alone. With osztft 2, a dividend of 2500000 in "Ft" can stand beside a result
    // of 2500 in "ezer Ft".
    s += crlf + u"A beszámolót "_s + amountText(f.aeredm) + u" ezer Ft adózott eredménnyel, "_s +
         amountText(f.merfo) + u" ezer Ft mérlegfőösszeggel fogadom el."_s;
    s += lineEnds(3) + placeAndDate(f);
    return s;
}

QString soleMemberClause(const SoleMemberFacts& f)
{
    // An empty result is the sign that the form needs no clause, and callers may store it as it
    // is.
    if (f.mform != 1)
        return {};
    // The person named is the signatory and not tagnev: the clause is a manager's statement, and
    // the manager can be someone other than the member.
    return u"Z á r a d é k :"_s + crlf + u"Alulírott "_s + f.signatory +
           u" ügyvezető a fenti határozatot a Határozatok Könyvébe bevezettem."_s + lineEnds(3) +
           placeAndDate(f);
}

} // namespace chapters::documents
