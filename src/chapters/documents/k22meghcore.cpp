/*
 * Turns cover sheet records into people, and people with the other facts into the text of a power
 * of attorney. The record readers fill a Person, personName() and streetPart() write it out, and
 * attorneyText() joins these parts with the wording that suits the legal form, the number of
 * signatories and the capacity. Apart from that, it settles the capacity and the automatic
 * attachments from cover sheet answers. It also copies the witnesses from another database,
 * reading everything from the source before its own table is touched.
 */
#include "chapters/documents/k22meghcore.h"

#include "chapters/documents/docscreencore.h"
#include "chapters/documents/documenttext.h"
#include "platform/table/database.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

// `items` holds the field suffixes in the order of Person's members, thirteen of them, since the
// values are assigned by position. With the stem `a1402`, item 4 is `06`, so `a140206` becomes the
// postcode. A suffix moved or left out would shift the values into the wrong members.
Person personOf(const tbl::WorkArea& a, const QString& stem, const QStringList& items)
{
    const auto f = [&](int i) { return a.text(stem + items.at(i)); };
    return {f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12)};
}

const QStringList kSignatoryItems{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"06"_s, u"07"_s, u"08"_s,
                                  u"09"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s};

/// A principal as the text names him: the name and the address in brackets.
QString principal(const Person& p)
{
    return personName(p) + u" (lakcím: "_s + p.postcode.trimmed() + u' ' + p.town.trimmed() +
           u", "_s + streetPart(p) + u")"_s;
}

// The wordings of one capacity: the caption in the option group, and the two forms the text
// chooses between according to whether an organisation is named.
struct Capacity
{
    const char16_t* option;
    const char16_t* alone;  ///< without an organisation
    const char16_t* within; ///< the possessive, with one
};

// The position is the stored number: `minosit` 1 is the first entry, 11 the last. The entries must
// keep their order, and a new one also needs the upper limit in capacity() raised.
const Capacity kCapacities[] = {
    {u" 1. törvényes (szervezeti) képviselőjét (képviselőt)", u"törvényes (szervezeti) képviselőt",
     u"törvényes (szervezeti) képviselőjét"},
    {u" 2. meghatalmazott képviselőjét", u"meghatalmazott képviselőt",
     u"meghatalmazott képviselőjét"},
    {u" 3. ügyvédjét", u"ügyvédet", u"ügyvédjét"},
    {u" 4. jogtanácsosát", u"jogtanácsost", u"jogtanácsosát"},
    {u" 5. európai közösségi jogászát", u"Európai közösségi jogászt",
     u"európai közösségi jogászát"},
    {u" 6. adószakértőjét", u"adószakértőt", u"adószakértőjét"},
    {u" 7. okleveles adószakértőjét", u"okleveles adószakértőt", u"okleveles adószakértőjét"},
    {u" 8. adótanácsadóját", u"adótanácsadót", u"adótanácsadóját"},
    {u" 9. könyvelőjét", u"könyvelőt", u"könyvelőjét"},
    {u"10. számviteli, könyvviteli szolgáltatásra, adótanácsadásra jogosult\n"
     u"gazdasági társaság, egyéb szervezet alkalmazottját, tagját",
     u"számviteli, könyvviteli szolgáltatásra, adótanácsadásra jogosult gazdasági társaság, "
     u"egyéb szervezet alkalmazottját, tagját",
     u"számviteli, könyvviteli szolgáltatásra, adótanácsadásra jogosult gazdasági társaság, "
     u"egyéb szervezet alkalmazottját, tagját"},
    {u"11. ügyvédi iroda alkalmazottját, tagját", u"ügyvédi iroda alkalmazottját, tagját",
     u"ügyvédi iroda alkalmazottját, tagját"},
};

// A number outside 1 to 11, such as the 0 of an unanswered question, gives the first entry instead
// of reading beyond the array.
const Capacity& capacity(int minosit)
{
    return kCapacities[(minosit >= 1 && minosit <= 11 ? minosit : 1) - 1];
}

/// `text` followed by a full stop unless it ends with one.
QString withStop(const QString& text)
{
    return text.endsWith(u'.') ? text : text + u'.';
}

} // namespace

Person firstSignatory(const tbl::WorkArea& obradat)
{
    return personOf(obradat, u"a1402"_s, kSignatoryItems);
}

Person secondSignatory(const tbl::WorkArea& obradat2)
{
    return personOf(obradat2, u"a1403"_s, kSignatoryItems);
}

Person senderPerson(const tbl::WorkArea& obradat)
{
    // The sender's suffixes run one higher than the signatories': the prefix is `a35202` here but
    // `a140201` there. The order of the members is the same.
    return personOf(obradat, u"a352"_s,
                    {u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"07"_s, u"08"_s, u"09"_s, u"10"_s,
                     u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s});
}

QString personName(const Person& p)
{
    // The outer trim removes the blank left at the end when there is no further given name.
    const QString prefix = p.prefix.trimmed();
    return ((prefix.isEmpty() ? QString() : prefix + u' ') + p.family.trimmed() + u' ' +
            p.first.trimmed() + u' ' + p.further.trimmed())
        .trimmed();
}

QString streetPart(const Person& p)
{
    // Street "Fő", type "utca", house "12", floor "2" and door "4" give "Fő utca 12. 2. emelet
    // 4.".
    QString s =
        (p.street.trimmed() + u' ' + p.streetType.trimmed() + u' ' + p.house.trimmed()).trimmed();
    // With street, type and house all blank no stop is added, so the address does not begin with a
    // lone ".".
    if (!s.isEmpty())
        s = withStop(s);
    const std::pair<const QString*, const char16_t*> parts[] = {
        {&p.building, u"épület"}, {&p.staircase, u"lépcsőház"}, {&p.floor, u"emelet"}};
    for (const auto& [value, word] : parts) {
        const QString v = value->trimmed();
        if (v.isEmpty())
            continue;
        // "2." and "2" both read "2. emelet".
        s = (s.trimmed() + u' ' + v + (v.endsWith(u'.') ? u" "_s : u". "_s) +
             QString::fromUtf16(word))
                .trimmed();
    }
    const QString door = p.door.trimmed();
    if (!door.isEmpty())
        s += u' ' + withStop(door);
    return s;
}

const QStringList& capacityOptions()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList options = [] {
        QStringList o;
        for (const Capacity& c : kCapacities)
            o << QString::fromUtf16(c.option);
        return o;
    }();
    return options;
}

QString principalsTitle(int mform, int signatories)
{
    // A count of 0, when the question has no answer yet, is treated as a single signatory;
    // attorneyText() draws the line at the same place.
    const bool one = signatories <= 1;
    switch (mform) {
    case 1:
    case 4:
    case 5:
    case 6:
        return one ? u"ügyvezetője"_s : u"ügyvezetői"_s;
    case 2:
    case 3:
        return one ? u"igazgatója"_s : u"igazgatói"_s;
    case 7:
        return u"egyedüli tagja"_s;
    default:
        return {};
    }
}

int capacityFromCoverSheet(int minosit, int l35217)
{
    switch (minosit) {
    case 5:
    case 7:
    case 8:
    case 9:
    case 11:
        return minosit;
    default:
        break;
    }
    // Indexed by the cover sheet's choice; element 0 is never read, since choices outside 1 to 8
    // return first. Several choices share a capacity: 3 and 4 both give 4, 2 and 8 both give 2. A
    // stored 1 with choice 7 becomes 10.
    static const int byCoverSheet[] = {0, 1, 2, 4, 4, 3, 6, 10, 2};
    if (l35217 < 1 || l35217 > 8)
        return minosit;
    return byCoverSheet[l35217];
}

AutomaticAttachments automaticAttachments(bool micro, int l381)
{
    // In the order of the members: notes, resolution, auditor's report. Only an explicit 2 leaves
    // the report out; an unanswered 0 still attaches it.
    return {!micro, true, l381 != 2};
}

QString attorneyText(const AttorneyFacts& f)
{
    const bool one = f.signatories <= 1;
    QString s = u"Alulírott "_s + principal(f.first);
    if (!one)
        s += u" és "_s + principal(f.second);
    s += u", mint a "_s + f.company.trimmed() + u" (székhely: "_s + f.postcode.trimmed() + u' ' +
         f.town.trimmed() + u", "_s + f.address.trimmed() + u", cégjegyzékszám: "_s +
         registryNumber(f.registry) + u")"_s;
    // A form without a title word (a law firm, a cooperative) goes on with the verb.
    const QString title = principalsTitle(f.mform, f.signatories);
    if (!title.isEmpty())
        s += u' ' + title;
    s += one ? u", meghatalmazom "_s : u", meghatalmazzuk "_s;
    const QString mnev = personName(f.sender);
    // The suffix is joined to the name without a blank, and is dropped when there is no name for
    // it to follow.
    s += mnev + (mnev.isEmpty() ? QString() : f.targyrag.trimmed());
    s += u" (lakcím: "_s + f.sender.postcode.trimmed() + u' ' + f.sender.town.trimmed() + u", "_s +
         streetPart(f.sender) + u", adóazonosító jel: "_s + f.taxId.trimmed() + u")"_s;
    // For capacity 9 the text reads "könyvelőt" without an organisation, and "könyvelőjét" after
    // the article and the organisation's name with one.
    const Capacity& c = capacity(f.minosit);
    if (f.organisation.trimmed().isEmpty())
        s += u' ' + QString::fromUtf16(c.alone);
    else
        s += u", "_s + f.nevelo.trimmed() + u' ' + f.organisation.trimmed() + u' ' +
             QString::fromUtf16(c.within);
    s += u", hogy a vállalkozás "_s + QString::number(f.year) +
         u". évre vonatkozó beszámolóját elektronikus úton nevemben és helyettem "_s +
         u"benyújtsa az Igazságügyi Minisztérium Céginformációs és az Elektronikus "
         u"Cégeljárásban Közreműködő Szolgálata felé. "_s +
         u"Az elektronikus beszámoló elektronikus "_s +
         u"űrlapból, valamint az alábbi - a papíralapon eredetiben, az arra jogosult által "
         u"aláírt, megegyező tartalmú - csatolt dokumentumokból áll: "_s +
         crlf;
    s += u"   -  mérleg, "_s + crlf + u"   -  eredménykimutatás"_s;
    // Each line brings its own comma and line break in front, so the closing full stop follows the
    // last line whichever documents are attached.
    const std::pair<bool, const char16_t*> attached[] = {
        {f.csebsz, u"   -  kiegészítő melléklet"},
        {f.csadozotte, u"   -  adózott eredmény felosztására vonatkozó határozat"},
        {f.cskonyvv, u"   -  független könyvvizsgálói jelentés"},
        {f.cskozhasz, u"   -  közhasznúsági melléklet"},
        {f.cslogo, u"   -  cég logója"},
    };
    for (const auto& [on, line] : attached)
        if (on)
            s += u","_s + crlf + QString::fromUtf16(line);
    return s + u"."_s;
}

const QStringList& witnessFields()
{
    static const QStringList fields{u"tanu1nev"_s, u"tanu1cim1"_s, u"tanu1cim2"_s,
                                    u"tanu2nev"_s, u"tanu2cim1"_s, u"tanu2cim2"_s};
    return fields;
}

WitnessTakeOver takeOverWitnesses(tbl::Database& own, tbl::WorkArea& megh,
                                  const std::shared_ptr<tbl::Database>& source,
                                  const TakeOverHooks& hooks)
{
    WitnessTakeOver out;
    // No source, an empty table and a read error all end alike, with `done` false and no faults,
    // so the caller can tell them from a record that does not fit.
    if (!source)
        return out;
    // The values are gathered outside the session, which ends with the try block; the transaction
    // below begins only after the source has been read in full.
    tbl::Fields values;
    try {
        tbl::DataSession s;
        // Held alone while it is read, so that a previous year open elsewhere is refused.
        tbl::WorkArea& from = s.use(source, u"megh"_s, u"elozo_megh"_s, tbl::OpenMode::Exclusive);
        from.goTop();
        if (from.eof())
            return out;
        // The check covers the same fields that are copied below. One fault stops the whole
        // takeover, so the witnesses are never replaced in part.
        out.faults = sourceFaults(*source, copiedFields(megh.def(), witnessFields()));
        if (!out.faults.isEmpty())
            return out;
        for (const QString& f : witnessFields())
            values.emplace_back(f, from.value(f));
    } catch (const tbl::Error&) {
        return out;
    }
    tbl::Transaction tx(own);
    megh.goTop();
    megh.replace(values);
    if (hooks.afterTable)
        hooks.afterTable(u"megh"_s);
    tx.commit();
    // Set only after the commit, so an error thrown while writing cannot be reported as a
    // takeover.
    out.done = true;
    return out;
}

} // namespace chapters::documents
