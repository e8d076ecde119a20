// Tables of chapter 4 (the notes to the income statement), chapter 5 (the
// ratios) and the company documents, in creation order.

#include "database/schema.h"

using tbl::TableDef;
using tbl::TableKind;

namespace {

/// The answers of the two income-statement note screens.
TableDef eredmk()
{
    // After the name, number() takes width, decimals and start value: the one-digit choices start
    // at 1, except `civilj` at 3. Amounts such as `expossz` start at 0, while `eudev` or `btny`
    // name no start value, so keep the two forms apart.
    return TableDef("eredmk", TableKind::OneRecord)
        .number("deviz", 1, 0, 1)
        .number("eudev", 10)
        .number("eukdev", 10)
        .number("euszdev", 10)
        .number("eukszdev", 10)
        .number("euimp", 10)
        .number("eukimp", 10)
        .number("euszimp", 10)
        .number("eukszimp", 10)
        .number("exp", 1, 0, 1)
        .number("tev", 1, 0, 1)
        .number("exporttam", 1, 0, 1)
        .number("expossz", 10, 0, 0)
        .number("expkolt", 10, 0, 0)
        .number("expel", 10, 0, 0)
        .number("allpenz", 1, 0, 1)
        .number("uzlert", 1, 0, 1)
        .memo("uzlertm")
        .number("kapcs", 1, 0, 1)
        .number("civilj", 1, 0, 3)
        .number("kutkis", 1, 0, 1)
        .number("kut", 10, 0, 0)
        .number("kis", 10, 0, 0)
        .memo("kutkissz")
        .memo("valt")
        .number("tamodl", 1, 0, 1)
        .number("stk", 1, 0, 1)
        .number("btny", 8)
        .number("btv", 8)
        .number("ftny", 8)
        .number("ftv", 8)
        .number("ktny", 8)
        .number("ktv", 8)
        .number("seea", 1, 0, 1)
        .number("rendbek", 1, 0, 1)
        .number("rendkik", 1, 0, 1);
}

/// A name-and-amount list keyed by `tkod`, the take-over cell key.
TableDef keyedNameAmount(const char* name)
{
    // One layout for thirteen tables, `tevbev` and the twelve named in the loop of
    // addIncomeNoteTables(), so a changed width or field changes them all. The tag orders the rows
    // by the field of the same name.
    return TableDef(name)
        .text("tkod", 5)
        .text("nev", 50)
        .number("osszeg", 10, 0, 0)
        .tag("tkod", "tkod");
}

/// The ratios. Each block is an option (1 in the text, 2 left out, 3 current
/// year only) followed by the values the ratio screens recompute.
TableDef mutatok()
{
    // Built step by step in a local, because the three helpers below capture it by reference; they
    // must not outlive this function.
    TableDef t("mutatok", TableKind::OneRecord);
    t.number("kepl", 1, 0, 1);
    // Every block starts left out of the text.
    const auto option = [&t](const char* name) { t.number(name, 1, 0, 2); };
    // Two decimals are kept: 3 / 8 = 0.375 cannot be held exactly, so compare a stored ratio with
    // a recomputed one only after rounding. A quotient put in an amount field would lose its
    // fraction altogether.
    const auto ratio = [&t](const char* name) { t.number(name, 10, 2, 0); };
    const auto amount = [&t](const char* name) { t.number(name, 10, 0, 0); };

    // The option comes first and its values follow, up to the next option() call; a field put
    // after that call would belong to the next block.
    option("vh");
    for (const char* f : {"tartare", "tartart", "forgare", "forgart"})
        ratio(f);
    t.memo("vhszov");
    option("st");
    ratio("stare");
    ratio("start");
    // The four values below belong to `e1`, although their names resemble the `elad` block further
    // down, which holds `eladart` and `eladare`.
    option("e1");
    for (const char* f : {"elad1t", "elad1e", "eladnt", "eladne"})
        ratio(f);
    option("sf");
    amount("ftert");
    amount("feert");
    ratio("sfart");
    ratio("sfare");
    option("elad");
    ratio("eladart");
    ratio("eladare");
    option("fed");
    for (const char* f : {"befedt", "sfedt", "befede", "sfede"})
        ratio(f);
    // `eredmk` has a field `stk` too, starting at 1 where this one starts at 2; the tables are
    // separate, so the names do not clash.
    option("stk");
    ratio("stt");
    ratio("ste");
    t.memo("stszov");
    option("tfm");
    ratio("tokeft");
    ratio("tokefe");
    option("lr");
    ratio("lrt");
    ratio("lre");
    option("lgy");
    ratio("lgyt");
    ratio("lgye");
    t.memo("lgy1szov");
    option("klr");
    ratio("klrt");
    ratio("klre");
    option("tl");
    ratio("tlt");
    ratio("tle");
    t.memo("tlszov");
    // A single value here, where the blocks before it have at least two, so code that walks the
    // blocks cannot assume pairs.
    option("itm");
    ratio("itmt");
    option("vev");
    ratio("vevfiz");
    t.memo("vevszov");
    option("szall");
    ratio("szallfiz");
    option("vf");
    ratio("vft");
    ratio("vfe");
    option("avk");
    ratio("avkt");
    ratio("avke");
    option("nt");
    amount("ntt");
    ratio("ntar");
    amount("amt");
    ratio("amar");
    option("eszk");
    ratio("eszkt");
    option("keszl");
    ratio("keszlt");
    option("toke");
    ratio("toket");
    option("ny");
    ratio("nyt");
    ratio("nyar");
    option("ot");
    ratio("ott");
    t.memo("otszov");
    option("stj");
    ratio("stjt");
    t.memo("stjszov");
    option("aj");
    ratio("ajt");
    t.memo("ajszov");
    option("jj");
    ratio("jjt");
    t.memo("jjszov");
    option("cf");
    for (const char* f : {"cf2t", "cf2e", "cf3t", "cf3e", "cf4t", "cf4e"})
        ratio(f);
    option("bj");
    ratio("bjt");
    t.memo("bjszov");
    option("fh");
    ratio("fht");
    ratio("fhe");
    option("ir");
    ratio("irt");
    ratio("ire");
    option("roe");
    ratio("roet");
    ratio("roee");
    option("roa");
    ratio("roat");
    ratio("roae");
    option("ebit");
    amount("ebitt");
    amount("ebite");
    option("ebitda");
    amount("ebitdat");
    amount("ebitdae");
    t.memo("erteksz");
    // The value fields the ratio screens could not compute (a line the statement version
    // lacks, a denominator of 0), blank-separated: the texts leave them out.
    t.memo("nemszamolt");
    return t;
}

/// The three meeting documents. The resolution number `hsz` depends on the
/// business year, so creation writes it into the row.
TableDef jegyzk()
{
    // `hsz` gets no start value, and its 30 characters leave ample room for what
    // resolutionNumber() yields: 2023 gives `2024/01`, seven characters. The four one-digit
    // choices start at 1.
    return TableDef("jegyzk", TableKind::OneRecord)
        .date("kelt")
        .logical("vankv")
        .logical("vanugyv")
        .memo("sz1")
        .memo("sz2")
        .memo("sz3")
        .memo("sz4")
        .text("hsz", 30)
        .memo("sz5")
        .number("igen", 6, 2)
        .number("nem", 6, 2)
        .memo("sz6")
        .memo("sz7")
        .memo("kiv")
        .text("tagnev", 50)
        .memo("sz8")
        .memo("sz9")
        .number("felm", 1, 0, 1)
        .text("etaggy", 25)
        .number("osztalek", 13)
        .number("osztft", 1, 0, 1)
        .number("tobbv", 1, 0, 1)
        .number("szavtip", 1, 0, 1)
        .number("szdb2", 5);
}

/// The power of attorney for electronic filing.
TableDef megh()
{
    // Here text() and logical() take a start value as well: `targyrag` starts as "t", `csebsz` and
    // `csadozotte` as true. The `tanu1` and `tanu2` fields match in number and width, so widen
    // both sets together.
    return TableDef("megh", TableKind::OneRecord)
        .date("kelt")
        .text("kelthely", 50)
        .text("szerv", 100)
        .number("minosit", 2, 0, 1)
        .memo("sz1")
        .text("tanu1nev", 30)
        .text("tanu1cim1", 30)
        .text("tanu1cim2", 30)
        .text("tanu2nev", 30)
        .text("tanu2cim1", 30)
        .text("tanu2cim2", 30)
        .text("targyrag", 2, "t")
        .text("nevelo", 2, "a")
        .logical("csebsz", true)
        .logical("csadozotte", true)
        .logical("cskonyvv")
        .logical("cskozhasz")
        .logical("cslogo");
}

/// The business report.
TableDef uzleti()
{
    // `tel2` is two digits wide, unlike `tel1`, so it can hold values above 9. Of the four flags
    // only `mv` is given a start value of true.
    return TableDef("uzleti", TableKind::OneRecord)
        .memo("bevsz")
        .memo("altsz")
        .number("lenyeges", 1, 0, 1)
        .memo("lenysz")
        .number("tel1", 1, 0, 1)
        .memo("tel1sz")
        .number("tel2", 2, 0, 1)
        .memo("tel2sz")
        .logical("mv", true)
        .logical("tag")
        .logical("efog")
        .logical("egyeb")
        .number("lf", 6)
        .number("lt", 6)
        .number("le", 6)
        .number("valt", 1, 0, 1)
        .memo("foglsz")
        .number("kut", 1, 0, 1)
        .memo("kutsz")
        .number("korny", 1, 0, 1)
        .memo("kornysz")
        .number("penz", 1, 0, 1)
        .memo("penzsz")
        .number("ert", 1, 0, 1)
        .memo("ertsz")
        .memo("fejlsz")
        .number("kozze", 1, 0, 1)
        .text("web", 100)
        .memo("kozzesz");
}

} // namespace

// The add() calls are in creation order, so a new table goes where it is to be created, not where
// its layout fits best.
void addIncomeNoteTables(tbl::Schema& schema)
{
    schema.add(TableDef("szeredm", TableKind::OneRecord).memo("e100").memo("e200"));
    schema.add(eredmk());
    schema.add(
        TableDef("export").text("terulet", 30).number("bevet", 10, 0, 0).number("import", 10));
    // Added on its own, apart from the loop below that uses the same layout, because its place in
    // the order is here.
    schema.add(keyedNameAmount("tevbev"));
    schema.add(TableDef("exptam")
                   .text("fajta", 50)
                   .number("osszeg", 10)
                   .number("kozv", 10)
                   .number("elabe", 10));
    // Keyed like keyedNameAmount(), but that helper does not fit: six amounts per row instead of
    // one, and a name of 30 characters instead of 50.
    schema.add(TableDef("penztam")
                   .text("tkod", 5)
                   .text("nev", 30)
                   .number("eny", 10, 0, 0)
                   .number("ek", 10, 0, 0)
                   .number("ef", 10, 0, 0)
                   .number("tny", 10, 0, 0)
                   .number("tk", 10, 0, 0)
                   .number("tf", 10, 0, 0)
                   .tag("tkod", "tkod"));

    // Revenues from related companies: the screen appends the row on first use.
    TableDef kapcs("kapcs", TableKind::OneLater);
    // Makes `szam1` to `szam12`, without leading zeros; code that builds these names must do the
    // same, since `szam01` does not exist.
    for (int i = 1; i <= 12; ++i)
        kapcs.number(QStringLiteral("szam%1").arg(i), 8, 0, 0);
    schema.add(kapcs);

    for (const char* name : {"egybev", "nemany", "seeszk", "pubev", "anyagk", "eszolg", "szemraf",
                             "puraf", "egyebk", "forg", "rendbe", "rendki"})
        schema.add(keyedNameAmount(name));
    // Grants to civil organisations are in HUF, hence the wider amount.
    schema.add(TableDef("civilsz")
                   .text("tkod", 5)
                   .text("nev", 60)
                   .text("szekhely", 60)
                   .text("adoszam", 13)
                   .number("osszeg", 12, 0, 0)
                   .tag("tkod", "tkod"));
    schema.add(TableDef("tamod").text("nev", 50).number("nov", 10, 0, 0).number("csokk", 10, 0, 0));
}

// The one-record memo tables come after the data they go with in name: `szmutat` after `mutatok`,
// `szjegyz` after `jegyzk` and `kepvis2`, `szmegh` after `megh`.
void addRatioDocumentTables(tbl::Schema& schema)
{
    schema.add(mutatok());
    schema.add(TableDef("szmutat", TableKind::OneRecord).memo("mutat1").memo("mutat2"));
    schema.add(jegyzk());
    // The only definition of this function without TableKind::OneRecord, so it can hold a list.
    schema.add(TableDef("kepvis2").text("nev", 50).number("szarany", 8, 2));
    schema.add(TableDef("szjegyz", TableKind::OneRecord).memo("j100").memo("j200").memo("j300"));
    schema.add(megh());
    schema.add(TableDef("szmegh", TableKind::OneRecord).memo("m100"));
}

// All four are one-record tables, and the last three hold a single memo each.
void addLateDocumentTables(tbl::Schema& schema)
{
    schema.add(uzleti());
    schema.add(TableDef("szuzl", TableKind::OneRecord).memo("u100"));
    schema.add(TableDef("fiznyil", TableKind::OneRecord).memo("nyil"));
    schema.add(TableDef("szfizny", TableKind::OneRecord).memo("f100"));
}
