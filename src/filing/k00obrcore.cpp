/*
 * Holds the data rules of the cover sheet without any window: access to the record, choice lists,
 * checks, copying between blocks, opening and closing. CoverRecord presents two tables as one set
 * of fields, and the record and the work areas passed in are the state these functions share. A
 * choice is kept as a number counted from 1 in an l field and as text in the matching a field, so
 * the order of a list is part of the stored data. openingSync aligns the record with bemutat, and
 * closeCover writes the results back to bemutat, kesz and the register.
 */
#include "filing/k00obrcore.h"

#include "clients/register/clientrow.h"
#include "database/schema.h"
#include "database/takeover.h"
#include "platform/table/database.h"
#include "platform/table/schema.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace filing {

namespace {

const QString kHungary = u"Magyarország"_s;

// Pads to two digits, as the field names need: 3 becomes 03. Longer numbers are not cut.
QString two(int n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

/// Field `suffix` (two digits) of block `block` ("351", "1402" ...).
QString blockField(const QString& block, int suffix)
{
    // Block 1402 with suffix 15 gives a140215, the field senderIsFirstSignatory reads.
    return u"a"_s + block + two(suffix);
}

// Both ends are included. The l field with the block's kind is not touched.
void blank(CoverRecord& r, const QString& block, int from, int to)
{
    for (int n = from; n <= to; ++n)
        r.set(blockField(block, n), QString());
}

// The two blocks may number the same data differently, so each side has its own first suffix.
// Values pass through set, which throws TextTooLong if the target is narrower than the text.
void copyRange(CoverRecord& r, const QString& from, int fromFirst, const QString& to, int toFirst,
               int count)
{
    for (int i = 0; i < count; ++i)
        r.set(blockField(to, toFirst + i), r.text(blockField(from, fromFirst + i)));
}

/// An organisation block's data from the company's own items 1-7.
void copyCompanyInto(CoverRecord& r, const QString& block)
{
    r.set(blockField(block, 2), r.text(u"a030"_s));
    // Ten address fields move in step: a070, the country, goes to suffix 03 and a079 to suffix 12.
    for (int i = 0; i < 10; ++i)
        r.set(blockField(block, 3 + i), r.text(u"a%1"_s.arg(70 + i, 3, 10, QChar(u'0'))));
    r.set(blockField(block, 13), r.text(u"a010"_s));
    r.set(blockField(block, 16), r.text(u"a020"_s));
}

} // namespace

// The field, its width and the value are kept beside the message, so a handler need not take them
// out of the text. The value comes from set with its trailing spaces already removed.
TextTooLong::TextTooLong(const QString& f, int w, const QString& v)
    : std::runtime_error(("text too long for " + f).toStdString()), field(f), width(w), value(v)
{
}

// --- the record ---

CoverRecord::CoverRecord(tbl::WorkArea& obradat, tbl::WorkArea& obradat2)
    : m_obradat(obradat), m_obradat2(obradat2)
{
}

// obradat2 is asked first, so it wins for a name found in both tables. An unknown name ends up at
// obradat, which is why has is there for names that may not exist.
tbl::WorkArea& CoverRecord::tableOf(const QString& field) const
{
    return m_obradat2.def().field(field) ? m_obradat2 : m_obradat;
}

bool CoverRecord::has(const QString& field) const
{
    return m_obradat.def().field(field) || m_obradat2.def().field(field);
}

// An unknown field has width 0, so a caller comparing lengths, such as mikrokonyvir, finds room
// for nothing but empty text.
int CoverRecord::width(const QString& field) const
{
    const tbl::FieldDef* f = tableOf(field).def().field(field);
    return f ? f->width : 0;
}

tbl::Value CoverRecord::value(const QString& field) const
{
    tbl::WorkArea& t = tableOf(field);
    // The record is the first row of each table. Every access goes back to it, because the work
    // area is shared and may have been moved elsewhere; reading thus moves the position although
    // the method is const.
    t.goTop();
    return t.value(field);
}

QString CoverRecord::text(const QString& field) const
{
    tbl::WorkArea& t = tableOf(field);
    t.goTop();
    return t.text(field);
}

int CoverRecord::number(const QString& field) const
{
    tbl::WorkArea& t = tableOf(field);
    t.goTop();
    return int(t.number(field).toInt64());
}

QDate CoverRecord::date(const QString& field) const
{
    tbl::WorkArea& t = tableOf(field);
    t.goTop();
    return t.date(field);
}

bool CoverRecord::logical(const QString& field) const
{
    tbl::WorkArea& t = tableOf(field);
    t.goTop();
    return t.logical(field);
}

// Both tables are written through this method, so the rules on width, trailing spaces and
// unchanged values hold for all the copying below.
void CoverRecord::set(const QString& field, const tbl::Value& v)
{
    tbl::WorkArea& t = tableOf(field);
    const tbl::FieldDef* f = t.def().field(field);
    t.goTop();
    // An empty table gets its single row at the first write.
    if (t.eof())
        t.appendBlank();
    if (f && v.isText() && f->type == tbl::FieldType::Text) {
        QString s = v.toString();
        // Spaces at the end are dropped before measuring, so padding does not make a value too
        // long: with width 4, "ab" and three spaces fits.
        while (s.endsWith(u' '))
            s.chop(1);
        // Text that does not fit is refused, not cut. Fields written earlier in the same operation
        // stay written unless a transaction around it is undone.
        if (f->width > 0 && s.size() > f->width)
            throw TextTooLong(field, f->width, s);
        // An equal value is not written again, so the row is touched only by real changes.
        if (t.text(field) != s)
            t.replace(field, s);
        return;
    }
    if (t.value(field) != v)
        t.replace(field, v);
}

// Keeps the number and the text of a choice together: code 17 writes l17 and a17. Choice 0 with
// empty text means that nothing is chosen.
void CoverRecord::setChoice(const QString& code, int choice, const QString& text)
{
    set(u"l"_s + code, tbl::Value(choice));
    set(u"a"_s + code, text);
}

// --- choice lists ---

QStringList signatoryCounts()
{
    // The position equals the number of signatories: entry 1 is signing alone, entry 10 is ten
    // people jointly.
    QStringList l{u"önállóan"_s};
    for (int n = 2; n <= 10; ++n)
        l << u"%1 fő együttesen"_s.arg(n);
    return l;
}

QStringList signatoryKinds()
{
    return {u"Magyarországi"_s, u"Külföldi"_s};
}

QString microDecree()
{
    return u"a mikrogazdálkodói egyszerűsített éves beszámolóról szóló 398/2012. (XII. 20.) "
           u"Korm. rendelet"_s;
}

// The position is the value of l17, which is compared with 2, 3 and 4 throughout. The empty first
// entry is regulation 1, where the accounting act shown on page 5 stands alone.
QStringList regulations()
{
    return {QString(), microDecree(),
            u"a felszámolás számviteli feladatairól szóló 225/2000. (XII. 19.) Korm. rendelet"_s,
            u"a cégnyilvánosságról, a bírósági cégeljárásról és a végelszámolásról szóló 2006. "
            u"évi V. törvény"_s};
}

QStringList enterpriseKinds()
{
    return {u"Vállalkozás"_s, u"Mikrogazdálkodó"_s};
}

QStringList balanceVersions()
{
    return {u"A"_s, u"B"_s};
}

QStringList incomeLayouts()
{
    return {u"Forgalmi költség eljárással"_s, u"Összköltség eljárással"_s, u"Mikrogazdálkodó"_s};
}

QStringList amountUnits()
{
    return {u"egy"_s, u"száz"_s, u"ezer"_s, u"millió"_s};
}

QStringList comparabilities()
{
    return {u"Nincsenek, újonnan alakult vállalkozás"_s,
            u"Az Sztv. szerinti összehasonlíthatóság biztosított. (kitöltést végző által "
            u"rögzített adatok)"_s,
            u"Az Sztv. szerinti összehasonlíthatóság nem biztosított. Ennek oka a kiegészítő "
            u"mellékletben kerül részletezésre."_s};
}

QStringList yesNo()
{
    return {u"Igen"_s, u"Nem"_s};
}

QStringList deliveryChannels()
{
    return {u"Cégkapu"_s, u"Hivatali kapu"_s, u"KÜNY tárhely"_s};
}

// organisationData and organisationShown test these positions: 1 is no organisation, 2 and 3 are
// filled in by hand, 4 copies the company. A new entry may only go at the end.
QStringList senderOrganisationKinds()
{
    return {u" - "_s, u"Magyarországi"_s, u"Külföldi"_s,
            u"Beszámolást teljesítő szervezettel megegyező"_s};
}

// There is no dash here, so the numbers are one lower than for organisations: 1 and 2 are filled
// in by hand and 3 is copied.
QStringList senderPersonKinds()
{
    return {u"Magyarországi"_s, u"Külföldi"_s,
            u"Beszámoló aláírására jogosult első személlyel megegyező"_s};
}

QStringList representationCapacities()
{
    return {u"Társaság törvényes képviseletét ellátó személy"_s,
            u"Munkaviszonyban álló képviseleti jogosultsággal rendelkező nagykorú tag, vagy "
            u"alkalmazott"_s,
            u"Munkaviszonyban álló jogtanácsos"_s,
            u"Megbízás alapján eljáró jogtanácsos"_s,
            u"Megbízás alapján eljáró ügyvéd, ügyvédi iroda, európai közösségi jogász"_s,
            u"Megbízás alapján eljáró adószakértő, okleveles adószakértő, adótanácsadó"_s,
            u"Megbízás alapján eljáró könyvvizsgáló, könyvelő"_s,
            u"Egyéb az Art. 7. § (2) bekezdése alapján képviseletre jogosult"_s};
}

QStringList bookkeepingOrganisationKinds()
{
    // The extra kind is appended, so the first four keep their numbers and copying from the sender
    // becomes 5.
    return senderOrganisationKinds() << u"Beadványt megküldő szervezettel megegyező"_s;
}

QStringList bookkeeperKinds()
{
    return senderPersonKinds() << u"Beadványt megküldő személlyel megegyező"_s;
}

QStringList auditObligations()
{
    return {u"Igen"_s, u"Nem"_s, u"Nem, de készült"_s};
}

QStringList auditClauses()
{
    return {u" - "_s, u"Hitelesítő záradék (minősítés nélküli könyvvizsgálói vélemény)."_s,
            u"Záradék megadásának elutasítása (könyvvizsgálói véleménynyilvánítás "
            u"visszautasítása)."_s,
            u"Korlátozott záradék (korlátozott könyvvizsgálói vélemény)."_s,
            u"Elutasító záradék (könyvvizsgálói ellenvélemény)."_s};
}

QStringList auditOrganisationKinds()
{
    // Entry 4 means the sender here, but the company in the sender's and bookkeeper's lists. That
    // is why organisationData looks at the block as well as the kind.
    return {u" - "_s, u"Magyarországi"_s, u"Külföldi"_s,
            u"Beadványt megküldő szervezettel megegyező"_s};
}

QStringList auditorKinds()
{
    return {u"Magyarországi"_s, u"Külföldi"_s, u"Beadványt megküldő személlyel megegyező"_s};
}

// Gives the entries allowed under a regulation, always as 13 reasons, 4 types and 3 layouts. What
// is not allowed stays blank in its place, so a stored number means the same under each
// regulation. Outside 1 to 4 there is no list.
std::optional<SubmissionLists> benyujtok(int regulation)
{
    SubmissionLists l;
    for (int i = 0; i < 13; ++i)
        l.reasons << QString();
    l.reportTypes = QStringList(4, QString());
    l.layouts = QStringList(3, QString());
    switch (regulation) {
    case 1:
    case 2:
        l.reasons = QStringList{u"Általános üzleti évet záró"_s,
                                u"Előtársasági üzleti évet záró"_s,
                                u"Átalakulás miatti üzleti évet záró"_s,
                                u"Végelszámolás alatt üzleti évet záró"_s,
                                u"Végelszámolást záró"_s,
                                u"Végelszámolás miatti tevékenységet záró"_s,
                                u"Felszámolás miatti tevékenységet záró"_s,
                                u"Kényszertörlés miatti tevékenységet záró"_s,
                                u"Devizanem áttérés miatti üzleti évet záró"_s,
                                u"Kényszertörlési eljárást záró"_s,
                                u"Adónem áttérés miatti üzleti évet záró"_s,
                                QString(),
                                QString()};
        // Regulation 2 has no full annual report. Its place stays blank, and the simplified one
        // keeps number 2.
        if (regulation == 1)
            l.reportTypes[0] = u"Éves beszámoló"_s;
        l.reportTypes[1] = u"Egyszerűsített éves beszámoló"_s;
        l.layouts[0] = u"Sztv. szerinti"_s;
        l.layouts[1] = u"Mikrogazdálkodó"_s;
        break;
    case 3:
        // Index 12 is choice 13, the reason that reasonFits and applyRegulation expect for
        // regulation 3.
        l.reasons[12] = u"Tevékenység továbbfolytatása"_s;
        l.reportTypes[3] = u"Felszámolási zárómérleg"_s;
        l.layouts[2] = u"Felszámolási zárómérleg"_s;
        break;
    case 4:
        // Index 11 is choice 12. The layouts all remain blank, which applyRegulation matches by
        // storing layout 0.
        l.reasons[11] = u"Üzletrész átruházás"_s;
        l.reportTypes[2] = u"Közbenső mérleg"_s;
        break;
    default:
        return std::nullopt;
    }
    return l;
}

// --- checks ---

bool blankValue(const QString& value)
{
    // Spaces and hyphens alone count as blank, so an unfilled number such as "-  -" and the dash
    // entries of the lists are empty values. So is an empty string.
    for (QChar c : value)
        if (c != u' ' && c != u'-')
            return false;
    return true;
}

// Expects the form 12345676-1-42. Digits are required at the eleven listed positions; the
// separators at 8 and 10 are not examined.
bool taxNumberValid(const QString& value)
{
    if (value.size() < 13)
        return false;
    // isDigit also accepts the digits of other scripts; the comparison with 9 limits them to the
    // ASCII ones.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12})
        if (!value.at(i).isDigit() || value.at(i).unicode() > u'9')
            return false;
    static const int weights[] = {9, 7, 3, 1, 9, 7, 3};
    int s = 0;
    for (int i = 0; i < 7; ++i)
        s += weights[i] * value.at(i).digitValue();
    // For 1234567 the weighted sum is 9 + 14 + 9 + 4 + 45 + 42 + 21 = 144, so the eighth digit has
    // to be 6. The outer remainder turns 10 into 0 when the sum ends in 0.
    return (10 - s % 10) % 10 == value.at(7).digitValue();
}

// Reasons 12 and 13 belong to regulations 4 and 3 alone. A missing choice, 0, fits the other
// regulations, as this tells only whether the number belongs to the regulation.
bool reasonFits(int regulation, int reason)
{
    switch (regulation) {
    case 3:
        return reason == 13;
    case 4:
        return reason == 12;
    default:
        return reason != 12 && reason != 13;
    }
}

// Types 3 and 4 are reserved for regulations 4 and 3, the other way round from what the numbers
// suggest.
bool reportTypeFits(int regulation, int reportType)
{
    switch (regulation) {
    case 3:
        return reportType == 4;
    case 4:
        return reportType == 3;
    default:
        return reportType != 3 && reportType != 4;
    }
}

bool layoutFits(int regulation, int layout)
{
    // Under regulations 3 and 4 the layout is set by applyRegulation and locked, so any value
    // passes. Elsewhere only the closing balance sheet of a liquidation is excluded.
    return regulation == 3 || regulation == 4 || layout != 3;
}

bool notBefore(const QDate& date, const QDate& limit)
{
    // The limit itself is allowed. An invalid date fails, while an invalid limit restricts
    // nothing.
    return date.isValid() && (!limit.isValid() || date >= limit);
}

bool senderIsFirstSignatory(const CoverRecord& r)
{
    // A blank number names nobody: the missing numbers have markers of their own.
    const QString first = r.text(u"a140215"_s).trimmed();
    // Finds a sender typed in by hand with the first signatory's number. Kind 3 already says that
    // the two are the same person, so it is left out.
    return !first.isEmpty() && first == r.text(u"a35216"_s).trimmed() && r.number(u"l35201"_s) != 3;
}

// --- company data ---

QString registerTaxNumber(const QString& adoszam)
{
    // Without this, an empty number would become two hyphens and no longer match an empty field in
    // the record. A full one gains its separators: 12345676142 becomes 12345676-1-42.
    if (adoszam.trimmed().isEmpty())
        return {};
    return adoszam.mid(0, 8) + u'-' + adoszam.mid(8, 1) + u'-' + adoszam.mid(9, 2);
}

QString registerStatisticalNumber(const QString& ksh)
{
    if (ksh.trimmed().isEmpty())
        return {};
    // The groups have 8, 4, 3 and 2 digits: 12345676692011301 becomes 12345676-6920-113-01.
    return ksh.mid(0, 8) + u'-' + ksh.mid(8, 4) + u'-' + ksh.mid(12, 3) + u'-' + ksh.mid(15, 2);
}

namespace {

/// The company items as the register gives them, field by field.
QList<std::pair<QString, QString>> registerCompany(const tbl::WorkArea& ceg)
{
    // compareCompany and copyCompany share this list, so exactly what is copied is also compared.
    // The tax number is not in it, because it decides whether the company is the same at all.
    return {{u"a020"_s, clients::companyNumberText(ceg.text(u"cegjegy"_s))},
            {u"a030"_s, ceg.text(u"vnev"_s)},
            {u"a040"_s, registerStatisticalNumber(ceg.text(u"ksh"_s))},
            {u"a071"_s, ceg.text(u"irszam"_s)},
            {u"a072"_s, ceg.text(u"varos"_s)},
            {u"a073"_s, ceg.text(u"kozter"_s)},
            {u"a074"_s, ceg.text(u"jelleg"_s)},
            {u"a075"_s, ceg.text(u"hsz"_s)},
            {u"a076"_s, ceg.text(u"ep"_s)},
            {u"a077"_s, ceg.text(u"lh"_s)},
            {u"a078"_s, ceg.text(u"em"_s)},
            {u"a079"_s, ceg.text(u"ajto"_s)}};
}

} // namespace

CompanyState compareCompany(const CoverRecord& r, const tbl::WorkArea& ceg)
{
    // A different tax number settles the matter before the other items are looked at; a difference
    // in those only means that the same company's data have changed.
    if (r.text(u"a010"_s) != registerTaxNumber(ceg.text(u"adoszam"_s)))
        return CompanyState::OtherCompany;
    for (const auto& [field, value] : registerCompany(ceg))
        if (r.text(field) != value.trimmed())
            return CompanyState::Changed;
    return CompanyState::Same;
}

void copyCompany(CoverRecord& r, const tbl::WorkArea& ceg)
{
    r.set(u"a010"_s, registerTaxNumber(ceg.text(u"adoszam"_s)));
    for (const auto& [field, value] : registerCompany(ceg))
        r.set(field, value);
    // Unlike the items above, the founding date is only filled in when missing, so a date already
    // in the record is kept.
    if (!r.date(u"a050"_s).isValid())
        r.set(u"a050"_s, tbl::Value(ceg.date(u"alakdat"_s)));
    presetReportKind(r, ceg);
    // These are the towns of the two declarations on page 9. The company's seat is a default and
    // does not replace a town already given.
    for (const QString& f : {u"a4002"_s, u"a4102"_s})
        if (r.text(f).isEmpty())
            r.set(f, ceg.text(u"varos"_s));
}

// Derives items 17 to 23 from the accounting settings of the register; writeRegister carries them
// the other way at closing.
void presetReportKind(CoverRecord& r, const tbl::WorkArea& ceg)
{
    if (ceg.text(u"mmod16"_s) == u"M") {
        microValues(r);
        return;
    }
    r.setChoice(u"17"_s, 1, QString());
    r.setChoice(u"18"_s, 1, enterpriseKinds().at(0));
    const SubmissionLists l = *benyujtok(1);
    // The register counts the other way round: 1 there is the simplified report, type 2 here.
    if (ceg.text(u"beszmod"_s) == u"1")
        r.setChoice(u"20"_s, 2, l.reportTypes.at(1));
    else
        r.setChoice(u"20"_s, 1, l.reportTypes.at(0));
    r.setChoice(u"21"_s, 1, l.layouts.at(0));
    // Every value but A gives version B, so item 22 is never left without a choice.
    const int version = ceg.text(u"mmod16"_s) == u"A" ? 1 : 2;
    r.setChoice(u"22"_s, version, balanceVersions().at(version - 1));
    const QString emod = ceg.text(u"emod16"_s);
    // An unknown letter gives 0, and item 23 then keeps its earlier choice.
    const int income = emod == u"F" ? 1 : emod == u"O" ? 2 : emod == u"M" ? 3 : 0;
    if (income)
        r.setChoice(u"23"_s, income, incomeLayouts().at(income - 1));
}

// --- blocks ---

QString signatoryPrefix(int ki)
{
    // The blocks begin at 02, so signatory 1 has the prefix a1402.
    return u"a14"_s + two(ki + 1);
}

void signatoryShown(CoverRecord& r, int ki, bool shown)
{
    const QString block = u"14"_s + two(ki + 1);
    if (!shown) {
        blank(r, block, 1, 15);
        return;
    }
    // An empty country marks a block not yet in use, which starts as a Hungarian signatory. A
    // block with a country keeps its data when it is shown again.
    if (r.text(blockField(block, 5)).isEmpty()) {
        r.setChoice(block + u"00"_s, 1, signatoryKinds().at(0));
        r.set(blockField(block, 5), kHungary);
    }
}

void signatoryKind(CoverRecord& r, int ki, int kind)
{
    // Suffix 05 is the country. For a foreign signatory it is emptied, so that Hungary does not
    // remain there.
    r.set(signatoryPrefix(ki) + u"05"_s, kind == 1 ? kHungary : QString());
}

// Rebuilds a block for its kind. Everything is blanked first, so nothing of the former kind
// remains; a dash or a foreign organisation then stays empty for the user.
void organisationData(CoverRecord& r, int block, int kind)
{
    const QString b = QString::number(block);
    blank(r, b, 2, 13);
    r.set(blockField(b, 16), QString());
    if (kind == 2) {
        r.set(blockField(b, 3), kHungary);
    } else if ((kind == 5 && block == 371) || (kind == 4 && block == 3831)) {
        // Twelve fields from 02 cover suffixes 02 to 13. Suffix 16 lies apart from them and is
        // copied separately.
        copyRange(r, u"351"_s, 2, b, 2, 12);
        r.set(blockField(b, 16), r.text(blockField(u"351"_s, 16)));
    } else if (kind == 4 && (block == 351 || block == 371)) {
        copyCompanyInto(r, b);
    }
}

// Works like organisationData, but the kinds are numbered one lower. The sender, block 352, also
// has a suffix 16, which the other two persons lack.
void personData(CoverRecord& r, int block, int kind)
{
    const QString b = QString::number(block);
    blank(r, b, 2, 15);
    if (block == 352)
        r.set(blockField(b, 16), QString());
    if (kind == 1) {
        r.set(blockField(b, 6), kHungary);
    } else if ((kind == 4 && block == 372) || (kind == 3 && block == 3832)) {
        copyRange(r, u"352"_s, 2, b, 2, 14);
    } else if (kind == 3 && (block == 352 || block == 372)) {
        // Parts 02-15 of a person are the signatory's 01-14; the sender also takes the
        // signatory's tax identification number.
        copyRange(r, u"1402"_s, 1, b, 2, block == 352 ? 15 : 14);
    }
}

bool organisationShown(int kind, bool wholeHidden)
{
    // Only the kinds filled in by hand show their fields; a dash has none and a copy is not edited
    // here.
    return !wholeHidden && (kind == 2 || kind == 3);
}

bool personShown(int kind, bool wholeHidden)
{
    return !wholeHidden && (kind == 1 || kind == 2);
}

// Passes the bookkeeper on as preparer of the micro balance sheet. The name is joined from
// suffixes 02 to 05, and blank parts are skipped so that no double spaces arise.
bool mikrokonyvir(CoverRecord& r)
{
    QStringList parts;
    for (int n = 2; n <= 5; ++n) {
        const QString p = r.text(blockField(u"372"_s, n)).trimmed();
        if (!p.isEmpty())
            parts << p;
    }
    const QString name = parts.join(u' ');
    // Both lengths are checked before either field is written. A refusal thus leaves the old name
    // and number together, and set has no reason to throw.
    if (name.size() > r.width(u"sznev"_s) || r.text(u"a37216"_s).size() > r.width(u"szreg"_s))
        return false;
    r.set(u"szreg"_s, r.text(u"a37216"_s));
    r.set(u"sznev"_s, name);
    return true;
}

// --- page 5 ---

void microValues(CoverRecord& r)
{
    // Sets the items a micro report fixes, with the same numbers as regulation 2 in
    // applyRegulation. Items 19 and 22 are left to the caller.
    r.setChoice(u"17"_s, 2, microDecree());
    r.setChoice(u"18"_s, 2, enterpriseKinds().at(1));
    r.setChoice(u"20"_s, 2, u"Egyszerűsített éves beszámoló"_s);
    r.setChoice(u"21"_s, 2, u"Mikrogazdálkodó"_s);
    r.setChoice(u"23"_s, 3, incomeLayouts().at(2));
    r.setChoice(u"31"_s, 2, yesNo().at(1));
}

// Sets the items that follow from item 17. Only the text a17 is written at the end; the number l17
// has to be in the record already.
void applyRegulation(CoverRecord& r, int v, const tbl::WorkArea& ceg)
{
    const std::optional<SubmissionLists> l = benyujtok(v);
    if (!l)
        return;
    // The reason is reset with every change of regulation, because 12 and 13 fit a single one
    // each: 3 gives 13, 4 gives 12, and the others start with 1.
    const int reason = v == 3 ? 13 : v == 4 ? 12 : 1;
    r.setChoice(u"19"_s, reason, l->reasons.at(reason - 1));
    switch (v) {
    case 1: {
        r.setChoice(u"18"_s, 1, enterpriseKinds().at(0));
        const int type = ceg.text(u"beszmod"_s) == u"1" ? 2 : 1;
        r.setChoice(u"20"_s, type, l->reportTypes.at(type - 1));
        r.setChoice(u"21"_s, 1, l->layouts.at(0));
        const int version = ceg.text(u"mmod16"_s) == u"A" ? 1 : 2;
        r.setChoice(u"22"_s, version, balanceVersions().at(version - 1));
        // The letter M of a former micro-entity also leads to layout 2, as layout 3 does not
        // belong to regulation 1.
        const int income = ceg.text(u"emod16"_s) == u"F" ? 1 : 2;
        r.setChoice(u"23"_s, income, incomeLayouts().at(income - 1));
        break;
    }
    case 2:
        r.setChoice(u"18"_s, 2, enterpriseKinds().at(1));
        r.setChoice(u"20"_s, 2, l->reportTypes.at(1));
        r.setChoice(u"21"_s, 2, l->layouts.at(1));
        r.setChoice(u"22"_s, 0, QString());
        r.setChoice(u"23"_s, 3, incomeLayouts().at(2));
        r.setChoice(u"31"_s, 2, yesNo().at(1));
        break;
    case 3:
        r.setChoice(u"18"_s, 1, enterpriseKinds().at(0));
        r.setChoice(u"20"_s, 4, l->reportTypes.at(3));
        r.setChoice(u"21"_s, 3, l->layouts.at(2));
        r.setChoice(u"22"_s, 0, QString());
        r.setChoice(u"23"_s, 0, QString());
        r.setChoice(u"31"_s, 2, yesNo().at(1));
        break;
    case 4:
        r.setChoice(u"18"_s, 1, enterpriseKinds().at(0));
        r.setChoice(u"20"_s, 3, l->reportTypes.at(2));
        // Regulation 4 offers no layouts, so 0 is stored with empty text, as for the two items
        // below.
        r.setChoice(u"21"_s, 0, QString());
        r.setChoice(u"22"_s, 0, QString());
        r.setChoice(u"23"_s, 0, QString());
        r.setChoice(u"31"_s, 2, yesNo().at(1));
        break;
    }
    r.set(u"a17"_s, regulations().at(v - 1));
}

// --- opening and closing ---

void openingSync(CoverRecord& r, tbl::WorkArea& bemutat, const QDate& today)
{
    // On opening, bemutat leads: its dates and audit setting replace differing ones in the record.
    // closeCover writes them back in the other direction.
    bemutat.goTop();
    r.set(u"a070"_s, kHungary);
    if (bemutat.date(u"vdat"_s) != r.date(u"a060"_s))
        r.set(u"a060"_s, tbl::Value(bemutat.date(u"vdat"_s)));
    if (bemutat.date(u"kdat"_s) != r.date(u"a15"_s))
        r.set(u"a15"_s, tbl::Value(bemutat.date(u"kdat"_s)));
    // The end of the period follows a060, so this has to come after a060 has been brought up to
    // date.
    if (r.date(u"a16"_s) != r.date(u"a060"_s))
        r.set(u"a16"_s, tbl::Value(r.date(u"a060"_s)));
    const int beszell = int(bemutat.number(u"beszell"_s).toInt64());
    // The record is corrected only if the two disagree on there being no audit. Answer 3 in the
    // record therefore survives a beszell of 1.
    if (beszell == 2 && r.number(u"l381"_s) != 2) {
        r.setChoice(u"381"_s, 2, auditObligations().at(1));
        r.set(u"a382"_s, tbl::Value(true));
    } else if (beszell != 2 && r.number(u"l381"_s) == 2) {
        r.setChoice(u"381"_s, 1, auditObligations().at(0));
        r.set(u"a382"_s, tbl::Value(false));
    }
    if (r.number(u"l3401"_s) != 2)
        r.set(u"a3402"_s, QString());
    // Today is only a default; a sending date already there is kept.
    if (!r.date(u"a4103"_s).isValid())
        r.set(u"a4103"_s, tbl::Value(today));
}

// Finds the codes of the balance sheet and the income statement, or the reasons why there are
// none. A simplified micro report of 2023, called with (2, 2, 0, 3, 2023), gives M_57 and Ek_58.
FormCodes formCodes(int reportType, int layout, int balanceVersion, int incomeLayout, int year)
{
    FormCodes c;
    // Types 3 and 4 have no codes, and that is no conflict; codeConflict decides whether such a
    // type is allowed.
    if (reportType != 1 && reportType != 2)
        return c;
    const bool annual = reportType == 1;
    const QString kind =
        annual ? u"Az éves beszámolóhoz"_s : u"Az egyszerűsített éves beszámolóhoz"_s;
    // The full annual report ignores the layout and needs version A or B. A simplified one needs
    // it only with layout 1; any other layout is treated as micro.
    if (annual || layout == 1) {
        if (balanceVersion == 1)
            c.a001 = annual ? u"M_51"_s : u"M_28"_s;
        else if (balanceVersion == 2)
            c.a001 = annual ? u"M_32"_s : u"M_31"_s;
        else
            c.conflict << kind + u" nincs kiválasztva a mérleg változata (22. pont: A vagy B)."_s;
    } else {
        // The form changes with 2020: 2019 still gives M_48, 2020 gives M_57.
        c.a001 = year < 2020 ? u"M_48"_s : u"M_57"_s;
    }
    if (incomeLayout == 1)
        c.a002 = annual ? u"Ek_61"_s : u"Ek_41"_s;
    else if (incomeLayout == 2)
        c.a002 = annual ? u"Ek_59"_s : u"Ek_38"_s;
    else if (incomeLayout == 3 && !annual)
        c.a002 = u"Ek_58"_s;
    else if (incomeLayout == 3)
        c.conflict << u"Az éves beszámolóhoz nem tartozhat mikrogazdálkodói eredménykimutatás "
                      u"(23. pont)."_s;
    else
        c.conflict << kind + u" nincs kiválasztva az eredménykimutatás tagolása (23. pont)."_s;
    // Both parts are examined before this, so the user sees all conflicts at once. A single
    // conflict drops both codes, and a half pair is never returned.
    if (!c.conflict.isEmpty())
        c.a001.reset(), c.a002.reset();
    return c;
}

QStringList codeConflict(const CoverRecord& r, int year)
{
    const int reportType = r.number(u"l20"_s);
    const int regulation = r.number(u"l17"_s);
    // A type without a form is accepted only under regulations 3 and 4. Otherwise the message
    // tells a missing choice from one that does not fit.
    if (reportType != 1 && reportType != 2 && regulation != 3 && regulation != 4)
        return {reportType == 0
                    ? u"Nincs kiválasztva a beadvány típusa (20. pont)."_s
                    : u"A 20. pontban választott beadványtípushoz a 17. pontban választott "
                      u"jogszabály szerint nem tartozik OBR űrlap (20. pont)."_s};
    return formCodes(reportType, r.number(u"l21"_s), r.number(u"l22"_s), r.number(u"l23"_s), year)
        .conflict;
}

// A copied block holds the data of the moment when its kind was chosen, and the source may have
// changed since. Each call works only if the block still has the given kind.
void refreshCopiedBlocks(CoverRecord& r)
{
    const auto org = [&](int block, int kind) {
        if (r.number(u"l%1"_s.arg(block) + u"01"_s) == kind)
            organisationData(r, block, kind);
    };
    const auto person = [&](int block, int kind) {
        if (r.number(u"l%1"_s.arg(block) + u"01"_s) == kind)
            personData(r, block, kind);
    };
    // Kind 1 is the dash, so these calls empty the block of an organisation that does not exist.
    org(351, 1);
    org(371, 1);
    org(3831, 1);
    org(351, 4);
    org(371, 4);
    person(352, 3);
    person(372, 3);
    // The last four calls copy from the sender, so blocks 351 and 352 must have been refreshed by
    // now. Earlier, they would pass on old data.
    org(371, 5);
    org(3831, 4);
    person(372, 4);
    person(3832, 3);
}

QStringList otherClientFields(int page)
{
    QStringList f;
    const auto range = [&](const QString& block, int from, int to) {
        for (int n = from; n <= to; ++n)
            f << blockField(block, n);
    };
    switch (page) {
    case 6:
        // The kind travels as number and text (l35101 and a35101) with its data, so the block
        // remains consistent in the receiving record.
        f << u"l35101"_s;
        range(u"351"_s, 1, 13);
        f << u"a35116"_s << u"l35201"_s;
        range(u"352"_s, 1, 16);
        f << u"l35217"_s << u"a35217"_s;
        break;
    case 7:
        f << u"l37101"_s;
        range(u"371"_s, 1, 13);
        f << u"a37116"_s << u"l37201"_s;
        range(u"372"_s, 1, 16);
        break;
    case 8:
        f << u"l381"_s << u"a381"_s << u"a382"_s << u"l383101"_s;
        range(u"3831"_s, 1, 13);
        f << u"a383116"_s << u"l383201"_s;
        range(u"3832"_s, 1, 15);
        f << u"a384"_s;
        break;
    default:
        break;
    }
    return f;
}

// The year is checked before the code, so with both wrong the year is reported. The open client
// may be a source for another year; only the same code with the same year is refused.
OtherClientRefusal otherClientRefusal(const QString& code, int year, const QString& openCode,
                                      int openYear)
{
    if (year < 2016)
        return OtherClientRefusal::EarlyYear;
    if (code.trimmed().isEmpty())
        return OtherClientRefusal::NoCode;
    if (code.trimmed() == openCode && year == openYear)
        return OtherClientRefusal::Self;
    return OtherClientRefusal::None;
}

QStringList otherClientFaults(const tbl::Database& source, int page)
{
    return sourceFaults(source,
                        copiedFields(*clientSchema().find(u"obradat"_s), otherClientFields(page)));
}

void copyFromRecord(CoverRecord& to, const CoverRecord& from, const QStringList& fields)
{
    // Values keep their type and pass the checks of set. Text that is too long throws midway,
    // after earlier fields have been written, so the caller needs a transaction to undo them.
    for (const QString& f : fields)
        to.set(f, from.value(f));
}

QList<bool> readPageFlags(tbl::WorkArea& kesz)
{
    // seek looks for the key in the current order, so this has to come first. A page without a row
    // counts as not done, and index 0 of the result is page 1.
    kesz.setOrder(u"lap"_s);
    QList<bool> flags;
    for (int n = 1; n <= 9; ++n)
        flags << (kesz.seek(u"U0%1"_s.arg(n)) && kesz.logical(u"lkesz"_s));
    return flags;
}

namespace {

// A missing row already means false to readPageFlags, so a row is added only for a true flag. The
// caller must have set the order lap.
void storeFlag(tbl::WorkArea& kesz, const QString& lap, bool flag)
{
    if (kesz.seek(lap)) {
        if (kesz.logical(u"lkesz"_s) != flag)
            kesz.replace(u"lkesz"_s, flag);
    } else if (flag) {
        kesz.append({{u"lap"_s, lap}, {u"lkesz"_s, true}});
    }
}

void writeRegister(const CoverRecord& r, tbl::WorkArea& ceg)
{
    tbl::Fields changes;
    const auto put = [&](const QString& field, const QString& value) {
        if (ceg.text(field) != value)
            changes.push_back({field, value});
    };
    // A micro report is marked in both fields, which presetReportKind recognises by mmod16.
    if (r.number(u"l17"_s) == 2) {
        put(u"mmod16"_s, u"M"_s);
        put(u"emod16"_s, u"M"_s);
    } else {
        // Without a choice of A or B the register keeps its value, so reports that lack item 22 do
        // not erase it. The same holds for the income statement below.
        const int version = r.number(u"l22"_s);
        if (version == 1 || version == 2)
            put(u"mmod16"_s, version == 1 ? u"A"_s : u"B"_s);
        const int income = r.number(u"l23"_s);
        if (income == 1 || income == 2)
            put(u"emod16"_s, income == 1 ? u"F"_s : u"O"_s);
    }
    const int type = r.number(u"l20"_s);
    if (type == 1 || type == 2)
        put(u"beszmod"_s, type == 2 ? u"1"_s : u"2"_s);
    // The changes are collected and written in one step, and an unchanged register is not written
    // at all.
    if (!changes.empty())
        ceg.replace(changes);
}

} // namespace

// Conflicts do not prevent closing: everything else is saved, page 5 stays unfinished and the
// conflicts are returned to the caller.
ClosingOutcome closeCover(CoverRecord& r, tbl::WorkArea& bemutat, tbl::WorkArea& ceg,
                          tbl::WorkArea& kesz, const ClosingInput& in)
{
    ClosingOutcome out;
    out.conflict = codeConflict(r, in.year);
    const FormCodes codes = out.conflict.isEmpty()
                                ? formCodes(r.number(u"l20"_s), r.number(u"l21"_s),
                                            r.number(u"l22"_s), r.number(u"l23"_s), in.year)
                                : FormCodes{};
    const auto after = [&](const QString& table) {
        if (in.afterTable)
            in.afterTable(table);
    };
    // The register lives in the program folder's database: its transaction is opened inside
    // the client's, so that a failure anywhere before the end undoes both.
    tbl::Transaction tx(r.obradat().database());
    tbl::Transaction registerTx(ceg.database());
    // The copies are brought up to date inside the transaction, because set may throw on text that
    // is too long.
    refreshCopiedBlocks(r);
    r.set(u"a171"_s, r.number(u"l17"_s) == 2 ? QString() : u"- 2023.12.31"_s);
    // Without settled codes, a001 and a002 keep what they held before.
    if (codes.a001)
        r.set(u"a001"_s, *codes.a001);
    if (codes.a002)
        r.set(u"a002"_s, *codes.a002);
    after(u"obradat"_s);

    bemutat.goTop();
    const tbl::Value audit(r.number(u"l381"_s));
    if (bemutat.value(u"beszell"_s) != audit)
        bemutat.replace(u"beszell"_s, audit);
    if (bemutat.date(u"kdat"_s) != r.date(u"a15"_s))
        bemutat.replace(u"kdat"_s, tbl::Value(r.date(u"a15"_s)));
    if (bemutat.date(u"vdat"_s) != r.date(u"a060"_s))
        bemutat.replace(u"vdat"_s, tbl::Value(r.date(u"a060"_s)));
    after(u"bemutat"_s);

    kesz.setOrder(u"lap"_s);
    bool all = true;
    for (int n = 1; n <= 9; ++n) {
        // Unsettled codes keep the report data's page from being done.
        const bool done = in.done.value(n - 1) && (n != 5 || out.conflict.isEmpty());
        storeFlag(kesz, u"U0%1"_s.arg(n), done);
        // A disabled page does not hold back the overall flag U00, though its own flag still
        // follows done. A page absent from the list counts as enabled.
        all = all && (done || !in.enabled.value(n - 1, true));
    }
    storeFlag(kesz, u"U00"_s, all);
    after(u"kesz"_s);

    writeRegister(r, ceg);
    after(u"ceg"_s);
    // The inner transaction is committed first. If that throws, the client's has not been
    // committed yet.
    registerTx.commit();
    tx.commit();
    return out;
}

} // namespace filing
