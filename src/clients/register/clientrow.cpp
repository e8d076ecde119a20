/*
 * Moves a client between a register row and the plain ClientRow struct, and builds the display
 * texts of the address and the company number. read() tolerates a table without some of the
 * columns, while fields() hands back the values by column name for one write. The address is put
 * together from left to right, with appendPart() adding the marks after the street.
 */
#include "clients/register/clientrow.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace clients {

namespace {

// The field index is tested first, so a column the table lacks reads as an empty string.
QString textOf(const tbl::WorkArea& a, const QString& f)
{
    return a.def().fieldIndex(f) < 0 ? QString() : a.text(f);
}

} // namespace

ClientRow ClientRow::read(const tbl::WorkArea& a)
{
    ClientRow r;
    r.vkod = textOf(a, u"vkod"_s);
    r.atkod = textOf(a, u"atkod"_s);
    r.vnev = textOf(a, u"vnev"_s);
    r.irszam = textOf(a, u"irszam"_s);
    r.varos = textOf(a, u"varos"_s);
    r.cim = textOf(a, u"cim"_s);
    r.kozter = textOf(a, u"kozter"_s);
    r.jelleg = textOf(a, u"jelleg"_s);
    r.hsz = textOf(a, u"hsz"_s);
    r.ep = textOf(a, u"ep"_s);
    r.lh = textOf(a, u"lh"_s);
    r.em = textOf(a, u"em"_s);
    r.ajto = textOf(a, u"ajto"_s);
    r.telefon = textOf(a, u"telefon"_s);
    r.szvnev = textOf(a, u"szvnev"_s);
    r.szamlasz = textOf(a, u"szamlasz"_s);
    r.adoszam = textOf(a, u"adoszam"_s);
    r.cegjegy = textOf(a, u"cegjegy"_s);
    r.ksh = textOf(a, u"ksh"_s);
    // The index test comes first in the condition, so logical() is not called for a missing column
    // and the flag is false. A missing `alakdat` likewise stays a null date and a missing `ktip`
    // stays 0.
    r.ig = a.def().fieldIndex(u"ig"_s) >= 0 && a.logical(u"ig"_s);
    r.ugyv = a.def().fieldIndex(u"ugyv"_s) >= 0 && a.logical(u"ugyv"_s);
    r.fb = a.def().fieldIndex(u"fb"_s) >= 0 && a.logical(u"fb"_s);
    r.beszmod = textOf(a, u"beszmod"_s);
    r.eredmmod = textOf(a, u"eredmmod"_s);
    r.emod = textOf(a, u"emod"_s);
    r.mmod = textOf(a, u"mmod"_s);
    r.emod16 = textOf(a, u"emod16"_s);
    r.mmod16 = textOf(a, u"mmod16"_s);
    if (a.def().fieldIndex(u"alakdat"_s) >= 0)
        r.alakdat = a.date(u"alakdat"_s);
    r.nyn = textOf(a, u"nyn"_s);
    r.megh = textOf(a, u"megh"_s);
    if (a.def().fieldIndex(u"ktip"_s) >= 0)
        r.ktip = int(a.number(u"ktip"_s).toInt64());
    r.utv = textOf(a, u"utv"_s);
    return r;
}

// `vkod` is left out, so whoever adds a new row has to supply the code separately. A new member of
// the struct needs an entry both here and in read().
tbl::Fields ClientRow::fields() const
{
    return {
        {u"atkod"_s, atkod},
        {u"vnev"_s, vnev},
        {u"irszam"_s, irszam},
        {u"varos"_s, varos},
        {u"cim"_s, cim},
        {u"kozter"_s, kozter},
        {u"jelleg"_s, jelleg},
        {u"hsz"_s, hsz},
        {u"ep"_s, ep},
        {u"lh"_s, lh},
        {u"em"_s, em},
        {u"ajto"_s, ajto},
        {u"telefon"_s, telefon},
        {u"szvnev"_s, szvnev},
        {u"szamlasz"_s, szamlasz},
        {u"adoszam"_s, adoszam},
        {u"cegjegy"_s, cegjegy},
        {u"ksh"_s, ksh},
        {u"ig"_s, ig},
        {u"ugyv"_s, ugyv},
        {u"fb"_s, fb},
        {u"beszmod"_s, beszmod},
        {u"eredmmod"_s, eredmmod},
        {u"emod"_s, emod},
        {u"mmod"_s, mmod},
        {u"emod16"_s, emod16},
        {u"mmod16"_s, mmod16},
        {u"alakdat"_s, alakdat},
        {u"nyn"_s, nyn},
        {u"megh"_s, megh},
        {u"ktip"_s, ktip},
        {u"utv"_s, utv},
    };
}

namespace {

// Dots count as numeric, so "3", "3." and "2.1" match, while "3/A" and an empty string do not.
bool numeric(const QString& s)
{
    static const QRegularExpression digitsAndDots(u"^[0-9.]+$"_s);
    return digitsAndDots.match(s).hasMatch();
}

/// One part after the street: " " + part, then `numericMark` after a numeric
/// part (`dottedMark` when it already ends in "."), `plainMark` after any
/// other (nothing when it already ends in ".").
void appendPart(QString& cim, const QString& raw, const QString& numericMark,
                const QString& dottedMark, bool plainDot)
{
    // With the staircase marks "3" and "3." both end up as " 3. lh.", and "B" as " B.". For a
    // building plainDot is false, so "B" stays " B".
    const QString part = raw.trimmed();
    if (part.isEmpty())
        return;
    cim += u' ' + part;
    const bool dotted = part.endsWith(u'.');
    if (numeric(part))
        cim += dotted ? dottedMark : numericMark;
    else if (plainDot && !dotted)
        cim += u'.';
}

} // namespace

QString pcimez(const QString& kozter, const QString& jelleg, const QString& hsz, const QString& ep,
               const QString& lh, const QString& em, const QString& ajto)
{
    // "Fő", "utca", "12" give "Fő utca 12."; building "B", staircase "2", floor "fszt" and door
    // "4" extend it to "Fő utca 12. B 2. lh. fszt. 4.". With all three street parts empty the
    // outer trim leaves nothing, so no lone dot is added.
    QString cim = (kozter.trimmed() + u' ' + jelleg.trimmed() + u' ' + hsz.trimmed()).trimmed();
    if (!cim.isEmpty() && !cim.endsWith(u'.'))
        cim += u'.';
    appendPart(cim, ep, u". épület"_s, u" épület"_s, false);
    appendPart(cim, lh, u". lh."_s, u" lh."_s, true);
    appendPart(cim, em, u". em."_s, u" em."_s, true);
    const QString door = ajto.trimmed();
    if (!door.isEmpty()) {
        cim += u' ' + door;
        if (!door.endsWith(u'.'))
            cim += u'.';
    }
    // Without a street the first later part would start with a blank; door "4" alone gives "4.".
    return cim.trimmed();
}

QString companyNumberText(const QString& cegjegy)
{
    // Expects the digits without dashes. Characters past the tenth are dropped, and a short number
    // keeps its dashes: "0109" becomes "01-09-".
    const QString digits = cegjegy.trimmed();
    if (digits.isEmpty())
        return {};
    return digits.mid(0, 2) + u'-' + digits.mid(2, 2) + u'-' + digits.mid(4, 6);
}

} // namespace clients
