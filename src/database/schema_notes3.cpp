// Tables of chapter 3 of the notes (the notes to the balance sheet), in
// creation order.

#include "database/schema.h"

using tbl::TableDef;
using tbl::TableKind;

namespace {

/// The answers of the five balance-sheet note screens.
TableDef merlk()
{
    // The one-digit answer codes have start values of their own: kornyv, vesz1 to vesz4 and kkar
    // 3, vevokod, szallkod, vcs, vir, szcs and szir 2, vsor and szsor 5, the others 1. ucev gets
    // no default. celtart and egykov are names of tables as well, so a bare name does not tell
    // which is meant.
    return TableDef("merlk", TableKind::OneRecord)
        .number("lin", 1, 0, 1)
        .number("deg", 1, 0, 1)
        .number("telj", 1, 0, 1)
        .number("tervfel", 1, 0, 1)
        .number("egyeb", 1, 0, 1)
        .number("kornyv", 1, 0, 3)
        .memo("tervfok")
        .number("imosz", 1, 0, 1)
        .number("teosz", 1, 0, 1)
        .number("sreszv", 1, 0, 1)
        .memo("sreszvm")
        .number("vesz1", 1, 0, 3)
        .number("vesz2", 1, 0, 3)
        .number("vesz3", 1, 0, 3)
        .number("vesz4", 1, 0, 3)
        .number("eh", 1, 0, 1)
        .memo("ehelv")
        .number("hatraeszk", 1, 0, 1)
        .number("ucertek", 1, 0, 1)
        .number("ucev", 2)
        .memo("ucok")
        .number("tertcsok", 1, 0, 1)
        .memo("tertcsoksz")
        .number("tertmar", 1, 0, 1)
        .number("edb", 10, 0, 0)
        .number("eertek", 10, 0, 0)
        .number("ndb", 10, 0, 0)
        .number("nertek", 10, 0, 0)
        .number("bdb", 10, 0, 0)
        .number("bertek", 10, 0, 0)
        .number("vdb", 10, 0, 0)
        .number("vertek", 10, 0, 0)
        .number("v2db", 10, 0, 0)
        .number("v2ertek", 10, 0, 0)
        .number("v3db", 10, 0, 0)
        .number("v3ertek", 10, 0, 0)
        .number("v4db", 10, 0, 0)
        .number("v4ertek", 10, 0, 0)
        .number("tedb", 10, 0, 0)
        .number("teertek", 10, 0, 0)
        .number("tndb", 10, 0, 0)
        .number("tnertek", 10, 0, 0)
        .number("tbdb", 10, 0, 0)
        .number("tbertek", 10, 0, 0)
        .number("vhull", 1, 0, 1)
        .memo("vhart")
        .number("vhsz", 1, 0, 1)
        .number("celtart", 1, 0, 1)
        .number("celert", 10, 0, 0)
        .memo("celertok")
        .number("kornycel", 1, 0, 1)
        .number("kkar", 1, 0, 3)
        .number("kkarossz", 10, 0, 0)
        .memo("kkarleir")
        .number("egyebk", 1, 0, 1)
        .number("kh", 1, 0, 1)
        .number("kolcs", 10, 0, 0)
        .number("hit", 10, 0, 0)
        .number("kotvissza", 1, 0, 1)
        .number("kul", 10, 0, 0)
        .number("visszaf", 10, 0, 0)
        .number("vkimutat", 1, 0, 1)
        .number("futido", 1, 0, 1)
        .number("futossz", 10, 0, 0)
        .number("reszlet", 1, 0, 1)
        .number("zkot", 1, 0, 1)
        .number("ekot", 1, 0, 1)
        .number("hatra", 1, 0, 1)
        .number("penz", 1, 0, 1)
        .number("kivul", 1, 0, 1)
        .number("kapcs1", 1, 0, 1)
        .number("k11", 10, 0, 0)
        .number("k12", 10, 0, 0)
        .number("k13", 10, 0, 0)
        .number("k14", 10, 0, 0)
        .number("k15", 10, 0, 0)
        .number("k16", 10, 0, 0)
        .number("kapcs2", 1, 0, 1)
        .number("k21", 10, 0, 0)
        .number("k22", 10, 0, 0)
        .number("k23", 10, 0, 0)
        .number("k24", 10, 0, 0)
        .number("kov", 1, 0, 1)
        .number("egykov", 1, 0, 1)
        .number("jt", 1, 0, 1)
        .number("st", 1, 0, 1)
        .number("lekott", 1, 0, 1)
        .number("adomod", 1, 0, 1)
        .number("elhat", 1, 0, 1)
        .number("elhat2", 1, 0, 1)
        .memo("halbev")
        .memo("ebsz")
        .number("vevokod", 1, 0, 2)
        .memo("vevok")
        .number("szallkod", 1, 0, 2)
        .memo("szall")
        .number("szot", 1, 0, 1)
        .number("szoet", 1, 0, 1)
        .number("vot", 1, 0, 1)
        .number("voet", 1, 0, 1)
        .number("kszoet", 1, 0, 1)
        .number("kvoet", 1, 0, 1)
        .number("vcs", 1, 0, 2)
        .number("vsor", 1, 0, 5)
        .number("vir", 1, 0, 2)
        .number("szcs", 1, 0, 2)
        .number("szsor", 1, 0, 5)
        .number("szir", 1, 0, 2)
        .number("ckapcs", 1, 0, 1)
        .number("elszv", 1, 0, 1)
        .number("leszallv", 1, 0, 1)
        .number("fedezetv", 1, 0, 1)
        .number("nfedezv", 1, 0, 1)
        .number("tozsdev", 1, 0, 1)
        .number("ktozsdev", 1, 0, 1)
        .number("nkul", 1, 0, 1)
        .memo("nkulsz")
        .number("hugyv", 1, 0, 1)
        .number("opcugyv", 1, 0, 1)
        .number("swapv", 1, 0, 1)
        .number("valos", 1, 0, 1)
        .memo("feltetsz")
        .memo("tenyezosz")
        .number("instv", 1, 0, 1)
        .number("szarmv", 1, 0, 1)
        .number("erttartv", 1, 0, 1)
        .memo("erttartsz")
        .memo("attersz")
        .number("ertkulv", 1, 0, 1)
        .number("fedhat", 1, 0, 1)
        .number("atterv", 1, 0, 1);
}

/// A movement schedule: one or several schedules told apart by the kind in
/// `mod`, each ordered by its running number.
TableDef movement(const char* name)
{
    // The tag mod is built on two fields: kind 1 with running number 0002 gives 10002, so the rows
    // of one kind lie together in running order. tkod is text, so the running numbers need equal
    // length; as text, 10 sorts before 9. Opening and closing values are nine wide, the three
    // movements seven.
    return TableDef(name)
        .text("tkod", 4)
        .text("mod", 1)
        .text("eszkoz", 40)
        .number("bnyit", 9, 0, 0)
        .number("bnov", 7, 0, 0)
        .number("bcsok", 7, 0, 0)
        .number("bat", 7, 0, 0)
        .number("bzar", 9, 0, 0)
        .tag("mod", "mod+tkod");
}

/// Net asset summary rebuilt from the schedules.
TableDef summary(const char* name)
{
    // The movement columns are nine wide here and seven in the schedules, which leaves room for
    // sums: 9999999 + 9999999 = 19999998 needs eight digits. There is no tkod, mod or tag.
    return TableDef(name)
        .text("eszkoz", 40)
        .number("bnyit", 9, 0, 0)
        .number("bnov", 9, 0, 0)
        .number("bcsok", 9, 0, 0)
        .number("bat", 9, 0, 0)
        .number("bzar", 9, 0, 0);
}

/// A list whose rows carry the ledger take-over cell key `tkod`.
TableDef keyed(const char* name)
{
    // Returns the definition with its key field and nothing more, so that callers can chain their
    // own fields on; withTkodTag then adds the index. tkod has five characters here, four in
    // movement().
    return TableDef(name).text("tkod", 5);
}

TableDef withTkodTag(TableDef def)
{
    // Wraps the finished chain, so the tag comes after the fields. A list built with keyed() but
    // not passed through here would have the key field without an index on it.
    return def.tag("tkod", "tkod");
}

TableDef nameAmount(const char* name)
{
    // There is no tkod, so these rows carry no cell key for the ledger take-over. A list that is
    // to be filled from the ledger needs keyedNameAmount.
    return TableDef(name).text("nev", 60).number("osszeg", 10, 0, 0);
}

TableDef keyedNameAmount(const char* name)
{
    return withTkodTag(keyed(name).text("nev", 60).number("osszeg", 10, 0, 0));
}

TableDef pledged(const char* name)
{
    return TableDef(name).text("nev", 60).text("fajta", 60).number("osszeg", 10, 0, 0);
}

TableDef depreciationChange(const char* name)
{
    return TableDef(name)
        .text("nev", 60)
        .number("ered", 10, 0, 0)
        .number("megv", 10, 0, 0)
        .number("elter", 10, 0, 0);
}

/// Opening, increase, decrease, closing of an equity or accrual item.
TableDef itemMovement(const char* name)
{
    // zar is a stored field, not an expression, so code that changes one of the other amounts has
    // to store it again: 100 + 30 - 10 gives 120. The increase is called no here but nov in erth.
    return TableDef(name)
        .text("nev", 60)
        .number("nyit", 10, 0, 0)
        .number("no", 10, 0, 0)
        .number("csok", 10, 0, 0)
        .number("zar", 10, 0, 0);
}

TableDef relatedProvision(const char* name)
{
    // The fields are those of the table celtart, but jogcim is 60 wide against 75 there, so a
    // longer title does not fit here.
    return withTkodTag(
        keyed(name).text("jogcim", 60).number("osszeg", 10, 0, 0).number("felh", 10, 0, 0));
}

/// A derivative deal table; its default rows come with creation.
TableDef deal(const char* name)
{
    // The six amounts are given without a default, unlike the opening, increase, decrease and
    // closing amounts of itemMovement, which start at 0.
    return TableDef(name, TableKind::Rows)
        .text("nev", 80)
        .date("lejar")
        .number("szertek", 10)
        .number("vertek", 10)
        .number("ehat", 10)
        .number("cfhat", 10)
        .number("eehat", 10)
        .number("ecfhat", 10);
}

TableDef closedDeal(const char* name)
{
    // A shorter row than that of deal(): nev has 30 characters against 80, and lejar is missing,
    // so code for the deal tables cannot be pointed at hugy, opcugy or swap.
    return TableDef(name, TableKind::Rows).text("nev", 30).number("ehat", 10).number("cfhat", 10);
}

} // namespace

void addBalanceNoteTables(tbl::Schema& schema)
{
    // A loop is used below where neighbours in creation order have the same layout, so the order
    // of the names within its list counts too.
    schema.add(merlk());
    schema.add(TableDef("szmerl", TableKind::OneRecord)
                   .memo("m100")
                   .memo("m200")
                   .memo("m300")
                   .memo("m400")
                   .memo("m500"));

    for (const char* name : {"befmozg", "befmozgl", "befmozlt", "degi", "degt", "telji", "teljt",
                             "tervfi", "tervft", "egyi", "egyt"})
        schema.add(movement(name));
    schema.add(summary("imo"));
    schema.add(summary("teo"));
    // Same layout as the schedules in the loop above, but created after imo and teo, so it cannot
    // join that loop without changing the order.
    schema.add(movement("befmozgk"));

    // Cannot come from itemMovement: nev is 40 wide, not 60, and the increase is called nov.
    schema.add(TableDef("erth")
                   .text("nev", 40)
                   .number("nyit", 10, 0, 0)
                   .number("nov", 10, 0, 0)
                   .number("csok", 10, 0, 0)
                   .number("zar", 10, 0, 0));
    schema.add(withTkodTag(keyed("ertekp").text("nev", 50).number("raf", 10).number("bev", 10)));
    // Like keyedNameAmount, except that osszeg has no default.
    schema.add(withTkodTag(keyed("heszkoz").text("nev", 60).number("osszeg", 10)));

    schema.add(depreciationChange("ertcsval"));
    schema.add(depreciationChange("ertcsva2"));
    // The amounts form four pairs, one name ending in m and one in e: nym and nye, nm and ne, csm
    // and cse, zm and ze.
    schema.add(TableDef("veszhull")
                   .text("voszt", 30)
                   .number("nym", 9, 0, 0)
                   .number("nye", 9, 0, 0)
                   .number("nm", 9, 0, 0)
                   .number("ne", 9, 0, 0)
                   .number("csm", 9, 0, 0)
                   .number("cse", 9, 0, 0)
                   .number("zm", 9, 0, 0)
                   .number("ze", 9, 0, 0));
    schema.add(
        TableDef("vhszall").text("sznev", 35).text("szcim", 35).text("ido", 35).text("anyag", 35));

    // merlk has a one-digit field of the same name; this table is the list of items, found by
    // tkod.
    schema.add(withTkodTag(
        keyed("celtart").text("jogcim", 75).number("osszeg", 10, 0, 0).number("felh", 10, 0, 0)));
    schema.add(withTkodTag(keyed("kornygar")
                               .text("nev", 60)
                               .number("ek", 10, 0, 0)
                               .number("ee", 10, 0, 0)
                               .number("tk", 10, 0, 0)
                               .number("te", 10, 0, 0)));
    schema.add(relatedProvision("kapcscg"));
    schema.add(relatedProvision("kapcscel"));
    // The fields are kotnev and kotossz, not nev and osszeg, so keyedNameAmount does not fit.
    // kotel2 repeats this layout.
    schema.add(withTkodTag(keyed("kotel").text("kotnev", 60).number("kotossz", 10, 0, 0)));

    schema.add(nameAmount("kolcsr"));
    schema.add(nameAmount("hitr"));
    schema.add(nameAmount("futkot"));
    schema.add(pledged("zalogkot"));
    schema.add(pledged("egykot"));
    schema.add(withTkodTag(keyed("kotel2").text("kotnev", 60).number("kotossz", 10, 0, 0)));
    schema.add(nameAmount("penzkot"));
    schema.add(nameAmount("mkivul"));

    schema.add(keyedNameAmount("egykov"));
    schema.add(withTkodTag(keyed("kovet")
                               .text("nev", 60)
                               .number("ossz1", 10, 0, 0)
                               .number("ossz2", 10, 0, 0)
                               .number("ossz3", 10, 0, 0)
                               .number("ossz4", 10, 0, 0)
                               .number("ossz5", 10, 0, 0)));

    for (const char* name : {"anyajt", "leanyjt", "kozosjt", "tarsuljt"})
        schema.add(itemMovement(name));
    // Unlike the four tables before it, this one has no opening or closing amount: increase and
    // decrease are followed by the text ok.
    schema.add(TableDef("sajatt")
                   .text("nev", 60)
                   .number("no", 10, 0, 0)
                   .number("csok", 10, 0, 0)
                   .text("ok", 30));

    schema.add(keyedNameAmount("lekot"));
    schema.add(keyedNameAmount("adocsok"));
    schema.add(keyedNameAmount("adonov"));
    // keyedNameAmount cannot be used as it stands: hatas has to follow osszeg, and the tag is
    // added last, round the whole chain.
    schema.add(
        withTkodTag(keyed("atmenet").text("nev", 60).number("osszeg", 10, 0, 0).text("hatas", 60)));

    for (const char* name : {"ebea", "eraf", "ebev", "ekop", "ekoa", "ebep"})
        schema.add(itemMovement(name));

    // Six pairs of tables with one layout, the name in f before the one in b, so code written for
    // one of them can take the table name as a parameter.
    for (const char* name : {"elszf", "elszb", "leszallf", "leszallb", "fedezetf", "fedezetb",
                             "nfedezf", "nfedezb", "tozsdef", "tozsdeb", "ktozsdef", "ktozsdeb"})
        schema.add(deal(name));
    for (const char* name : {"hugy", "opcugy", "swap"})
        schema.add(closedDeal(name));

    schema.add(TableDef("ertkul", TableKind::Rows)
                   .text("nev", 50)
                   .number("ossz", 10)
                   .number("valt", 10)
                   .number("ered", 10)
                   .number("stoke", 10));
    schema.add(TableDef("instrum", TableKind::Rows).text("nev", 50).number("veertek", 10));
    // erhat holds the cash-flow effect and cfhat the effect on the result
    // here, the reverse of the deal tables: screen and print put them so.
    schema.add(TableDef("szarm", TableKind::Rows)
                   .text("nev", 30)
                   .number("szertek", 10)
                   .date("lejar")
                   .number("erhat", 10)
                   .number("cfhat", 10));
    // A table apart from fedezetf and fedezetb above: it has neither their layout nor their kind
    // Rows, and its effects are eredm, erhat and sthat.
    schema.add(TableDef("fedezet")
                   .text("nev", 50)
                   .number("eredm", 10)
                   .number("erhat", 10)
                   .number("sthat", 10));
}
