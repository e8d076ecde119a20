// Tables of the general part and the informative part of the notes
// (chapters 1 and 2) and the two cover-sheet record tables.

#include "database/schema.h"

using tbl::TableDef;
using tbl::TableKind;

namespace {

// --- chapter 1 ---

TableDef szaltal()
{
    return TableDef("szaltal", TableKind::OneRecord).memo("l100").memo("l200").memo("l300");
}

/// The chapter-1 record. The constant creation values are the field
/// defaults; the dated ones, the standard sentences and those that follow
/// the register are written when the row is filled.
TableDef bemutat()
{
    // The fourth argument of number() is the value a new record starts with, and it is not 1
    // throughout: leanyv, tag and min start at 2, onkszab at 3, erfelhtip at 6, and kedij2 has
    // none. alakdat is four characters of text in this table but a date in cegall, so it cannot be
    // copied across unconverted.
    return TableDef("bemutat", TableKind::OneRecord)
        .number("kmod", 1, 0, 1)
        .date("kdat")
        .date("vdat")
        .text("alakdat", 4)
        .memo("tevkor")
        .number("mform", 1, 0, 1)
        .text("mforme", 80)
        .number("vezetoseg", 1, 0, 1)
        .text("vezetosege", 30)
        .number("leanyv", 1, 0, 2)
        .text("lnagynev", 80)
        .text("lnagyhely", 80)
        .text("lnagynez", 80)
        .text("lkisnev", 80)
        .text("lkishely", 80)
        .text("lkisnez", 80)
        .text("toke", 20)
        .text("szekh", 80)
        .text("internet", 80)
        .number("kulfth", 1, 0, 1)
        .number("konyvval", 1, 0, 1)
        .text("konyvnev", 100)
        .text("regsz", 40)
        .memo("konyvegy")
        .number("kotkonyv", 1, 0, 1)
        .number("tulaj", 1, 0, 1)
        .memo("tulaje")
        .number("tag", 1, 0, 2)
        .number("aranykell", 1, 0, 2)
        .number("kepvis", 1, 0, 2)
        .number("szervn", 1, 0, 1)
        .memo("szervm")
        .number("konyvn", 1, 0, 1)
        .text("kulso", 150)
        .text("penznem", 10, QStringLiteral("Ft"))
        .text("kvnev", 30)
        .text("kvirszam", 4)
        .text("kvvaros", 30)
        .text("kvcim", 30)
        .text("kvjelleg", 20)
        .text("kvhsz", 15)
        .text("kvem", 8)
        .text("kvajto", 8)
        .number("kdij", 10)
        .number("kedij", 1, 0, 2)
        .number("eva", 1, 0, 1)
        .memo("evasz")
        .memo("kolthasz")
        .date("merldat")
        .number("beszell", 1, 0, 1)
        .memo("celk")
        .number("utem", 1, 0, 1)
        .memo("beszamol")
        .memo("kszoveg")
        .memo("kkonyv")
        .memo("rendk1")
        .memo("rendk2")
        .logical("imjava", false)
        .logical("imjavb", false)
        .memo("imjavr")
        .logical("targyia", false)
        .logical("targyib", false)
        .memo("targyir")
        .number("arf", 1, 0, 1)
        .memo("arfsz")
        .memo("ertcs")
        .memo("maradv")
        .number("ertcsterv", 1, 0, 1)
        .memo("ertcsegy")
        .memo("ertcsok")
        .memo("imjteszk")
        .memo("tervfel")
        .memo("ertekel")
        .number("kertek", 1, 0, 2)
        .text("kerteke", 90)
        .number("ertelj", 1, 0, 1)
        .memo("erteljok")
        .number("ertelv", 1, 0, 1)
        .memo("ertelvok")
        .memo("annyilv")
        .memo("aktpassz")
        .number("uzceg", 1, 0, 1)
        .memo("uzcege")
        .number("onell", 1, 0, 1)
        .memo("onszov")
        .memo("lenyhiba")
        .memo("jelhiba")
        .memo("ismkoz")
        .memo("jelkul")
        .memo("jelosszh")
        .number("ellen", 1, 0, 1)
        .memo("ellszov")
        .memo("piaci_hely")
        .number("telter", 1, 0, 1)
        .memo("melter")
        .number("teleg", 1, 0, 1)
        .memo("meleg")
        .number("merlegki", 1, 0, 1)
        .number("fh", 10)
        .number("fo", 10)
        .number("fs", 10)
        .number("bh", 10)
        .number("bo", 10)
        .number("bs", 10)
        .memo("matter")
        .memo("mtagol")
        .memo("mossze")
        .memo("eatter")
        .memo("eossze")
        .memo("mhas")
        .memo("ehas")
        .number("erfelhtip", 1, 0, 6)
        .number("erfn1", 6)
        .number("erfn2", 9)
        .memo("erfelh")
        .number("min", 1, 0, 2)
        .memo("minsz")
        .memo("minsz2")
        .number("kedij2", 1)
        .memo("kedijsz")
        .text("kvnyilvsz", 40)
        .text("kvcnev", 100)
        .text("kvcszekh", 100)
        .text("kvcnyilvsz", 40)
        .number("onkszab", 1, 0, 3)
        .memo("onkszov");
}

TableDef telhely()
{
    // The fields eszk to ado are text, not numbers: they take wording as well as figures, and
    // adding them up needs a conversion first.
    return TableDef("telhely")
        .text("nev", 80)
        .text("orszag", 40)
        .text("hol", 80)
        .text("eszk", 15)
        .text("kov", 15)
        .text("kot", 15)
        .text("eredm", 15)
        .text("ado", 15);
}

TableDef tagok()
{
    return TableDef("tagok").text("nev", 50).text("hol", 100).number("arany", 6, 2);
}

TableDef utemez()
{
    return TableDef("utemez", TableKind::Rows).text("teendo", 40).text("utemezes", 35);
}

TableDef konyvdij()
{
    return TableDef("konyvdij").text("nev", 60).number("dij", 10);
}

TableDef tleiras()
{
    return TableDef("tleiras").text("linear", 25).text("degr", 25).text("telj", 25);
}

TableDef erteljv()
{
    // hatas is one place wider than eredet and megv, so a difference fits with its sign: 0 -
    // 999999999 takes ten characters.
    return TableDef("erteljv")
        .text("eszkoz", 60)
        .number("eredet", 9)
        .number("megv", 9)
        .number("hatas", 10);
}

TableDef ertelv()
{
    return TableDef("ertelv").text("szov", 40).number("ered", 10).number("mod", 10);
}

/// The four tables that nothing reads or writes (kept for the index rebuild).
TableDef unusedAmounts(const QString& name)
{
    // Dropping one of these tables would also change the table count and the creation order that
    // database/schema.h states.
    return TableDef(name)
        .text("nev", 35)
        .number("ossz1", 10)
        .number("ossz2", 10)
        .number("ossz3", 10);
}

// --- chapter 2 ---

TableDef tajek()
{
    // Start values differ from field to field: kugylet, jaran and nyugdij begin at 3, letszam at
    // 2, the other one-digit codes at 1. The ten-digit amounts begin at 0.
    return TableDef("tajek", TableKind::OneRecord)
        .number("leany", 1, 0, 1)
        .number("kozos", 1, 0, 1)
        .number("tarsult", 1, 0, 1)
        .number("egyeb", 1, 0, 1)
        .number("jelb1", 1, 0, 1)
        .number("tobb1", 1, 0, 1)
        .number("kozb1", 1, 0, 1)
        .number("jelb2", 1, 0, 1)
        .number("tobb2", 1, 0, 1)
        .number("kozb2", 1, 0, 1)
        .number("kugylet", 1, 0, 3)
        .memo("mkugylet")
        .number("jaran", 1, 0, 3)
        .number("igjar", 10, 0, 0)
        .number("ugyvjar", 10, 0, 0)
        .number("nyugdij", 1, 0, 3)
        .number("igny", 10, 0, 0)
        .number("ugyvny", 10, 0, 0)
        .number("elkolcs", 1, 0, 1)
        .memo("elkolcsm")
        .memo("elkgar")
        .memo("lenyeg")
        .memo("sajtev")
        .memo("rendel")
        .number("letszam", 1, 0, 2);
}

/// Subsidiaries and the other undertakings listed the same way.
TableDef undertakings(const QString& name)
{
    // leanyv, kozosv and tarsultv share this layout, so code that takes the table name as a
    // parameter can serve all three. No tag is defined, so there is no key order to ask for.
    return TableDef(name)
        .text("nev", 60)
        .text("szek", 50)
        .number("stoke", 9)
        .number("jtoke", 9)
        .number("tartalek", 9)
        .number("reszar", 6, 2)
        .number("merlege", 9);
}

TableDef egyebv()
{
    // Has the nev and szek of undertakings but none of its amounts, so it cannot stand in for one
    // of those tables.
    return TableDef("egyebv").text("nev", 60).text("szek", 50);
}

/// Members with (majority, qualified-majority, significant) influence.
TableDef influencingMembers(const QString& name)
{
    return TableDef(name).text("nev", 50).text("hol", 50).number("szavaz", 6, 2);
}

/// Companies under the company's influence.
TableDef influencedCompanies(const QString& name)
{
    // The fields of influencingMembers with jtoke added at the end. The tables ending in 1 are
    // made by that builder, those ending in 2 by this one.
    return TableDef(name).text("nev", 50).text("hol", 50).number("szavaz", 6, 2).number("jtoke", 9);
}

TableDef kapcsugy()
{
    return TableDef("kapcsugy")
        .text("nev", 50)
        .text("jelleg", 50)
        .number("ertek", 10)
        .text("inf", 50)
        .text("hatas", 50);
}

TableDef elkolcs()
{
    TableDef t("elkolcs", TableKind::OneLater);
    // The names run from szam1 to szam12 without a leading zero, so digits() with width 2 must not
    // be used to build them: it would give szam01.
    for (int i = 1; i <= 12; ++i)
        t.number(QStringLiteral("szam%1").arg(i), 8, 0, 0);
    return t;
}

TableDef berlet()
{
    return TableDef("berlet")
        .text("tkod", 5)
        .text("megn", 45)
        .number("fizikai", 9, 0, 0)
        .number("szellemi", 9, 0, 0)
        .tag("tkod", "tkod");
}

TableDef berlet2()
{
    return TableDef("berlet2")
        .text("tkod", 5)
        .text("megn", 45)
        .number("osszeg", 9, 0, 0)
        .tag("tkod", "tkod");
}

TableDef sztaj()
{
    return TableDef("sztaj", TableKind::OneRecord).memo("t100");
}

// --- cover-sheet record ---

QString digits(int n, int width)
{
    // Pads with zeros up to the width and does not cut longer numbers: in width 2, 3 gives 03 and
    // 11 stays 11.
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

/// A signatory: prefix "14" + nn (nn = 02 for signatory 1, 03…11 for 2…10).
void signatoryBlock(TableDef& t, const QString& p, int kind = 0, const QString& kindText = {},
                    const QString& country = {})
{
    // Field names are the letter a, the prefix and two digits: prefix 1402 and n = 5 give a140205.
    const auto a = [&](int n) { return QStringLiteral("a") + p + digits(n, 2); };
    // Kind 0 means that the field gets no default at all, not a default of 0.
    if (kind)
        t.number(QStringLiteral("l") + p + QStringLiteral("00"), 1, 0, kind);
    else
        t.number(QStringLiteral("l") + p + QStringLiteral("00"), 1);
    // kindText is the wording that belongs to the number in the l field, so a caller sets both or,
    // as obradat2 does, leaves the text empty.
    t.text(a(0), 20, kindText).text(a(1), 15);
    // The country default goes into field 05 alone. From there to 14 the widths 50, 10, four times
    // 50, 15, 15, 10, 10 are the same as in a070 to a079, in organisationBlock from 03 and in
    // personBlock from 06, so a change of width belongs in all four places.
    for (int n = 2; n <= 5; ++n)
        t.text(a(n), 50, n == 5 ? country : QString());
    t.text(a(6), 10);
    for (int n = 7; n <= 10; ++n)
        t.text(a(n), 50);
    t.text(a(11), 15).text(a(12), 15).text(a(13), 10).text(a(14), 10).text(a(15), 20);
}

/// An organisation (sender 351, bookkeeper 371, auditor 3831); kind item 1 is " - ".
void organisationBlock(TableDef& t, const QString& p)
{
    const auto a = [&](int n) { return QStringLiteral("a") + p + digits(n, 2); };
    // The defaults 1 and " - " are number and wording of the same item; change them as a pair.
    t.number(QStringLiteral("l") + p + QStringLiteral("01"), 1, 0, 1)
        .text(a(1), 100, QStringLiteral(" - "))
        .text(a(2), 150)
        .text(a(3), 50)
        .text(a(4), 10);
    for (int n = 5; n <= 8; ++n)
        t.text(a(n), 50);
    // The numbering jumps from 13 to 16: with prefix 351, a35113 is followed by a35116, and there
    // is no a35114 or a35115. Code that loops over the fields has to leave them out.
    t.text(a(9), 15).text(a(10), 15).text(a(11), 10).text(a(12), 10).text(a(13), 15).text(a(16),
                                                                                          20);
}

/// A person (sender 352, bookkeeper 372, auditor 3832); the last field is
/// `lastWidth` wide, or absent when 0.
void personBlock(TableDef& t, const QString& p, int lastWidth)
{
    const auto a = [&](int n) { return QStringLiteral("a") + p + digits(n, 2); };
    // Unlike in organisationBlock, neither the number nor the text in field 01 has a default.
    t.number(QStringLiteral("l") + p + QStringLiteral("01"), 1).text(a(1), 100).text(a(2), 15);
    for (int n = 3; n <= 6; ++n)
        t.text(a(n), 50);
    t.text(a(7), 10);
    for (int n = 8; n <= 11; ++n)
        t.text(a(n), 50);
    t.text(a(12), 15).text(a(13), 15).text(a(14), 10).text(a(15), 10);
    // The width is 20 for 352 and 50 for 372, so a text from a37216 may not fit a35216. The
    // auditor's 3832 passes 0, so there is no a383216 to read or write.
    if (lastWidth)
        t.text(a(16), lastWidth);
}

/// An attachment: language, file name, uploaded tick, file size.
void attachment(TableDef& t, int first, const QString& language = {})
{
    // The numbers passed in already have four digits, so no padding is needed: 3301 gives the
    // fields a3301 to a3304.
    const auto a = [&](int n) { return QStringLiteral("a%1").arg(n); };
    t.text(a(first), 20, language)
        .text(a(first + 1), 150)
        .logical(a(first + 2))
        .text(a(first + 3), 10);
}

/// A declaration: country, city, date, accepted.
void declaration(TableDef& t, int first)
{
    const auto a = [&](int n) { return QStringLiteral("a%1").arg(n); };
    // Country and acceptance are preset, city and date are not: with first = 4001, a4001 starts as
    // Magyarország and a4004 as true, whereas a4002 and a4003 get no default.
    t.text(a(first), 50, QStringLiteral("Magyarország"))
        .text(a(first + 1), 50)
        .date(a(first + 2))
        .logical(a(first + 3), true);
}

TableDef obradat()
{
    const QString hungary = QStringLiteral("Magyarország");
    const QString none = QStringLiteral(" - ");
    const QString hungarian = QStringLiteral("magyar");
    // The helpers called below append to this same t, so the order of chains and helper calls is
    // the order in which the fields are defined.
    TableDef t("obradat", TableKind::OneRecord);
    t.text("a001", 10)
        .text("a002", 10)
        .text("a010", 15)
        .text("a020", 20)
        .text("a030", 150)
        .text("a040", 20)
        .date("a050")
        .date("a060")
        .text("a070", 50, hungary)
        .text("a071", 10)
        .text("a072", 50)
        .text("a073", 50)
        .text("a074", 50)
        .text("a075", 50)
        .text("a076", 15)
        .text("a077", 15)
        .text("a078", 10)
        .text("a079", 10)
        .number("l1401", 2, 0, 1)
        .text("a1401", 50, QStringLiteral("önállóan"));
    signatoryBlock(t, QStringLiteral("1402"), 1, QStringLiteral("Magyarországi"), hungary);
    // An l field holds an item's number and the a field of the same number its wording, so their
    // defaults must agree: l18 = 1 goes with Vállalkozás, l26 = 3 with ezer, l31 = 2 with Nem.
    // Changing one alone makes a new record contradict itself. l20 to l23 have no default, and
    // neither have their texts.
    t.date("a15")
        .date("a16")
        .text("a171", 20)
        .number("l17", 2)
        .text("a17", 200)
        .number("l18", 1, 0, 1)
        .text("a18", 50, QStringLiteral("Vállalkozás"))
        .number("l19", 2, 0, 1)
        .text("a19", 50, QStringLiteral("Általános üzleti évet záró"))
        .number("l20", 1)
        .text("a20", 50)
        .number("l21", 1)
        .text("a21", 30) // "Felszámolási zárómérleg" must fit whole
        .number("l22", 1)
        .text("a22", 1)
        .number("l23", 1)
        .text("a23", 30)
        .text("a25", 3, QStringLiteral("HUF"))
        .number("l26", 1, 0, 3)
        .text("a26", 10, QStringLiteral("ezer"))
        .date("a28")
        .text("a29", 20)
        .number("l30", 1, 0, 2)
        .text("a30", 200,
              QStringLiteral("Az Sztv. szerinti összehasonlíthatóság biztosított. (kitöltést "
                             "végző által rögzített adatok)"))
        .number("l31", 1, 0, 2)
        .text("a31", 5, QStringLiteral("Nem"))
        .text("a3201", 20, hungarian)
        .text("a3202", 20, hungarian);
    // Each attachment takes four numbers out of a block of ten, so these calls use 3301 to 3304,
    // 3311 to 3314 and so on without meeting.
    attachment(t, 3301, hungarian); // notes
    attachment(t, 3311, hungarian); // resolution on the use of the profit
    attachment(t, 3321, hungarian); // auditor's report
    attachment(t, 3331, hungarian); // public-benefit annex
    // Numbered as attachment() would do it from 3341, but without a language field, so the helper
    // cannot be used: a3342 is the file name, a3343 the tick and a3344 the size.
    t.text("a3342", 150)            // company logo
        .logical("a3343")
        .text("a3344", 10)
        .number("l3401", 1, 0, 1)
        .text("a3401", 20, QStringLiteral("Cégkapu"))
        .text("a3402", 50);
    organisationBlock(t, QStringLiteral("351"));
    personBlock(t, QStringLiteral("352"), 20);
    // These two continue the numbers of prefix 352 after a35216, the last field of personBlock.
    // They are added outside the helper because the persons 372 and 3832 have no such fields.
    t.number("l35217", 1)
        .text("a35217", 200)
        .text("a361", 6)
        .text("a362", 6)
        .text("a363", 6)
        .text("a370", 50, QStringLiteral("kettős könyvvitelt vezető"));
    organisationBlock(t, QStringLiteral("371"));
    personBlock(t, QStringLiteral("372"), 50);
    t.number("l381", 1, 0, 2)
        .text("a381", 15, QStringLiteral("Nem"))
        .logical("a382", true)
        .number("l3822", 1, 0, 1)
        .text("a3822", 100, none);
    organisationBlock(t, QStringLiteral("3831"));
    personBlock(t, QStringLiteral("3832"), 0);
    t.text("a384", 50).logical("a3901", true).text("a3902", 150);
    declaration(t, 4001); // of the signatories
    declaration(t, 4101); // of the sender
    // e3301 and e3302 differ from a3301 and a3302, language and file name of the first attachment,
    // in the first letter alone. Further down, ecsn, ertvesztn and celtartn start as true while
    // their partners ecs, ertveszt and celtart get no default.
    t.text("e3301", 250)
        .text("e3302", 250)
        .text("exphely", 200)
        .date("mikromdat")
        .logical("szemely")
        .text("sznev", 100)
        .text("szreg", 30)
        .text("a9901", 10)
        .logical("hatar")
        .number("mashat", 9)
        .text("a9902", 10)
        .logical("keszlet")
        .text("a9903", 12)
        .logical("kapcsolt")
        .text("a9904", 200)
        .text("a9905", 5)
        .logical("ecs")
        .logical("ecsn", true)
        .text("a9906", 5)
        .logical("ertveszt")
        .logical("ertvesztn", true)
        .text("a9907", 5)
        .logical("celtart")
        .logical("celtartn", true);
    return t;
}

/// Signatories 2 to 10: kind 1, but no kind text until the cover sheet stores it.
TableDef obradat2()
{
    TableDef t("obradat2", TableKind::OneRecord);
    // nn is the signatory's number plus one: 1403 for signatory 2 up to 1411 for signatory 10.
    // Nine blocks of 17 fields make 153, and none clashes with prefix 1402, which obradat holds.
    // No country is passed either, so that default stays empty too.
    for (int nn = 3; nn <= 11; ++nn)
        signatoryBlock(t, QStringLiteral("14") + digits(nn, 2), 1);
    return t;
}

} // namespace

void addGeneralTables(tbl::Schema& s)
{
    s.add(szaltal());
    s.add(bemutat());
    s.add(telhely());
    s.add(tagok());
    s.add(utemez());
    s.add(konyvdij());
    s.add(tleiras());
    s.add(erteljv());
    s.add(ertelv());
    for (const char* name : {"efuggo", "ebiztos", "cfuggo", "cbiztos"})
        s.add(unusedAmounts(QString::fromLatin1(name)));
    s.add(tajek());
    for (const char* name : {"leanyv", "kozosv", "tarsultv"})
        s.add(undertakings(QString::fromLatin1(name)));
    s.add(egyebv());
    s.add(influencingMembers(QStringLiteral("jelbef1")));
    s.add(influencingMembers(QStringLiteral("tobbef1")));
    s.add(influencingMembers(QStringLiteral("kozbef1")));
    s.add(influencedCompanies(QStringLiteral("jelbef2")));
    s.add(influencedCompanies(QStringLiteral("tobbef2")));
    s.add(influencedCompanies(QStringLiteral("kozbef2")));
    s.add(kapcsugy());
    s.add(elkolcs());
    s.add(berlet());
    s.add(berlet2());
    s.add(sztaj());
}

void addCoverSheetRecordTables(tbl::Schema& s)
{
    // buildClientSchema calls this function last, so these two tables close the creation order.
    s.add(obradat());
    s.add(obradat2());
}
