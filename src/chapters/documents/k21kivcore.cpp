#include "chapters/documents/k21kivcore.h"

#include "chapters/documents/documenttext.h"

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

/// A figure line: the label with its colon in column 26, the amount right-aligned in its
/// column, the unit; every line ends in column 47.
QString figureLine(const QString& label, tbl::Decimal amount, int width, const QString& unit)
{
    return label + amountText(amount).rightJustified(width) + unit + crlf;
}

} // namespace

QString profitUseText(const ProfitUseFacts& f)
{
    QString s = u"A "_s + f.legal.vtaggy + u" a "_s + f.company.trimmed() + u' ' +
                QString::number(f.year) +
                (f.micro ? u". évi gazdálkodására vonatkozó beszámolót az alábbi adatokkal "
                           u"fogadja el:"_s
                         : u". évi gazdálkodására vonatkozó beszámolót, és annak kiegészítő "
                           u"mellékleteit, az alábbi adatokkal fogadja el:"_s) +
                lineEnds(2);
    s += figureLine(u"         adózott eredmény:"_s, f.aeredm, 12, u"  ezer Ft"_s);
    // A dividend in forints ends four columns later, under the "Ft" of "ezer Ft".
    s += f.osztft == 2
             ? figureLine(u"     jóváhagyott osztalék:"_s, f.osztalek, 16, u"   Ft"_s)
             : figureLine(u"     jóváhagyott osztalék:"_s, f.osztalek, 12, u"  ezer Ft"_s);
    s += figureLine(u"           mérlegfőösszeg:"_s, f.merfo, 12, u"  ezer Ft"_s);
    if (f.felm == 1)
        s += lineEnds(2) + u"A "_s + f.legal.vtaggy + u" az "_s + f.management.vugyv2 +
             u" a felmentvényt megadta."_s;
    if (f.mform == 1)
        s += lineEnds(2) + u"Z á r a d é k :"_s + crlf + u"Alulírott "_s + f.signatory +
             u" ügyvezető a fenti taggyűlési határozatokat a Határozatok Könyvébe "
             u"bevezettem."_s +
             crlf;
    s += lineEnds(3) + f.town.trimmed() + u", "_s + dateText(f.kelt) + u"."_s + crlf;
    if (f.mform == 6)
        s += lineEnds(2) + blanks(41) + QString(26, u'.') + blanks(5) + crlf + blanks(52) +
             u"elnök"_s + blanks(15) + crlf;
    return s;
}

} // namespace chapters::documents
