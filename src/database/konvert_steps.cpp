// The migration's steps, each bringing the data of the builds below its
// threshold one change further. They run in the order of steps(), which is
// not the order of their thresholds.

#include "database/konvert_steps.h"
#include "database/defaultrows.h"
#include "database/nyomsorol.h"
#include "database/schema.h"
#include "database/tolbemut.h"
#include "database/tolobrad.h"
#include "platform/table/keyexpr.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::Value;
using tbl::WorkArea;

namespace konv {

namespace {

// The twelve movement schedules (and the two summaries where the closing
// amount was widened too).
const QStringList kSchedules = {u"befmozg"_s, u"befmozgl"_s, u"befmozlt"_s, u"degi"_s,
                                u"degt"_s,    u"telji"_s,    u"teljt"_s,    u"tervfi"_s,
                                u"tervft"_s,  u"egyi"_s,     u"egyt"_s,     u"befmozgk"_s};

/// A catalogue row of the cover sheet inserted when it is missing, as the default rows give it.
void insertObr(Context& c, const QString& code)
{
    WorkArea& obr = c.open(u"obr"_s);
    if (Context::locate(obr, u"kod"_s, code))
        return;
    // A missing default row is an error here: the throw rolls back the whole migration rather than
    // leaving the cover sheet without the row.
    const tbl::Fields row = c.defaultRow(u"obr"_s, u"kod"_s, code);
    if (row.empty())
        throw tbl::Error(tbl::Error::Kind::NotFound, u"no default catalogue row %1"_s.arg(code));
    obr.append(row);
}

void setObr(Context& c, const QString& code, const QString& field, const QString& value)
{
    WorkArea& obr = c.open(u"obr"_s);
    if (Context::locate(obr, u"kod"_s, code))
        obr.replace(field, value);
}

/// Sets `field` of the statement row whose `keyField` is `key`, when there is one.
void setRow(Context& c, const QString& table, const QString& keyField, const QString& key,
            const QString& field, const Value& value)
{
    WorkArea& a = c.open(table);
    if (Context::locate(a, keyField, key))
        a.replace(field, value);
}

/// The standard sentence row `code` of `mszov`, positioned; false when it is missing.
bool sentenceRow(Context& c, const QString& code)
{
    // Called for its position too: a replace on `mszov` that follows works on the row found here.
    return Context::locate(c.open(u"mszov"_s), u"standkod"_s, code);
}

Decimal number(Context& c, const QString& table, const QString& field)
{
    return c.first(table, field).toDecimal();
}

// ---------------------------------------------------------------- the steps

void step1(Context& c)
{
    c.widen(u"obradat"_s, u"a35216"_s, 20);
    // Runs over `a140315` to `a141115`. The closing "15" is added apart from the pattern because
    // `%115` would be taken as place marker 11.
    for (int nn = 3; nn <= 11; ++nn)
        c.widen(u"obradat2"_s, u"a14%1"_s.arg(nn, 2, 10, QLatin1Char('0')) + u"15"_s, 20);
}

void step2(Context& c)
{
    c.widen(u"obradat"_s, u"a140207"_s, 50);
    // The missing column is the sign that this change has not been made. The start value is
    // written only then, so that a choice the user has made since is not overwritten; later steps
    // follow the same pattern.
    if (!c.hasField(u"bemutat"_s, u"vezetoseg"_s)) {
        c.addFields(u"bemutat"_s, {"vezetoseg", "vezetosege"});
        c.set(u"bemutat"_s, u"vezetoseg"_s, 1);
    }
    c.widen(u"tagok"_s, u"nev"_s, 50);
    c.widen(u"tagok"_s, u"hol"_s, 100);
    tolmszov(c.open(u"mszov"_s), c.pev());
    if (!c.hasField(u"berlet"_s, u"fizikai"_s)) {
        c.addFields(u"berlet"_s, {"fizikai", "szellemi"});
        // Widening closes `berlet`, so the table is opened afresh to be emptied. Step 7 of the
        // same run then finds no rows to move and leaves a new `berlet2` empty.
        c.widen(u"berlet"_s, u"megn"_s, 45);
        c.open(u"berlet"_s).zap();
    }
    if (!c.hasField(u"merlk"_s, u"hatraeszk"_s)) {
        c.addFields(u"merlk"_s, {"hatraeszk"});
        c.set(u"merlk"_s, u"hatraeszk"_s, 1);
    }
    if (!c.hasField(u"merlk"_s, u"v3db"_s))
        c.addFields(u"merlk"_s, {"v3db", "v3ertek", "v4db", "v4ertek"});
    c.createFromSchema(u"ertekp"_s);
    c.createFromSchema(u"heszkoz"_s);
    if (!c.hasField(u"eredmk"_s, u"tamodl"_s)) {
        c.addFields(u"eredmk"_s, {"tamodl"});
        c.set(u"eredmk"_s, u"tamodl"_s, 1);
    }
    {
        // Made with its earlier width; a later step widens it.
        tbl::TableDef tamod = *clientSchema().find(u"tamod"_s);
        // Changes a copy of the definition; step 18 brings the column to 50.
        tamod.fields[tamod.fieldIndex(u"nev"_s)].width = 40;
        c.create(tamod);
    }
    if (!c.hasField(u"mutatok"_s, u"eladnt"_s))
        c.addFields(u"mutatok"_s, {"eladnt", "eladne"});
    // Optional table: present() has to come first, since without the table there is no definition
    // for hasField to look at. Step 28 widens the column further, to 13.
    if (c.present(u"jegyzk"_s) && !c.hasField(u"jegyzk"_s, u"osztalek"_s))
        c.addField(u"jegyzk"_s, Context::schemaField(u"jegyzk"_s, u"osztalek"_s, 10));
    if (c.present(u"megh"_s) && !c.hasField(u"megh"_s, u"csebsz"_s)) {
        c.addFields(u"megh"_s, {"csebsz", "csadozotte", "cskonyvv", "cskozhasz", "cslogo"});
        c.set(u"megh"_s, u"csebsz"_s, true);
        c.set(u"megh"_s, u"csadozotte"_s, true);
    }
}

void step3(Context& c)
{
    const QString same = u"Beadványt megküldő szervezettel megegyező"_s;
    if (number(c, u"obradat"_s, u"l37101"_s) == Decimal(5))
        c.set(u"obradat"_s, u"a37101"_s, same);
    if (number(c, u"obradat"_s, u"l383101"_s) == Decimal(4))
        c.set(u"obradat"_s, u"a383101"_s, same);
}

void step4(Context& c)
{
    insertObr(c, u"A140502"_s);
    setObr(c, u"A35202"_s, u"xmlnev"_s, u"SenderPersonNameTitle"_s);
    setObr(c, u"A35203"_s, u"xmlnev"_s, u"SenderPersonLastName"_s);
    setObr(c, u"A35204"_s, u"xmlnev"_s, u"SenderPersonFirstName"_s);
}

void step5(Context& c)
{
    // The new text has 11 characters, one more than the old, so the column is widened before the
    // rewrite.
    c.widen(u"obradat"_s, u"a9903"_s, 12);
    c.rewrite(u"obradat"_s, u"a9903"_s, u"Nem voltak"_s, u"Nem voltak."_s);
}

void step6(Context& c)
{
    if (!c.hasField(u"bemutat"_s, u"konyvval"_s)) {
        c.addFields(u"bemutat"_s, {"konyvval", "konyvegy"});
        c.set(u"bemutat"_s, u"konyvval"_s, 1);
    }
}

/// The wage contributions move from `berlet` to their own table `berlet2`.
void step7(Context& c)
{
    // The existence of `berlet2` marks the whole move as done; rows are never added to a table
    // that was already there.
    if (c.db().hasTable(u"berlet2"_s))
        return;
    c.createFromSchema(u"berlet2"_s);
    WorkArea& berlet = c.open(u"berlet"_s);
    // Row 37004 has no counterpart in `berlet2` and is simply dropped.
    if (Context::locate(berlet, u"tkod"_s, u"37004"_s))
        berlet.deleteRecord();
    // One row to move: its code in both tables, and the standard name before and after.
    struct Move
    {
        const char* from;
        const char* to;
        const char* oldName;
        const char* newName;
    };
    static const Move moves[] = {
        {"37005", "38005", "- szociális hozzájárulási adó", "Szociális hozzájárulási adó"},
        {"37006", "38006", "- egészségügyi hozzájárulás", "Egészségügyi hozzájárulás"},
        {"37007", "38007", "- szakképzési hozzájárulás", "Szakképzési hozzájárulás"},
        {"37008", "38008", "- egyéb bérjárulékok", "Egyéb bérjárulékok"},
    };
    WorkArea& berlet2 = c.open(u"berlet2"_s);
    for (const Move& m : moves) {
        // Each row is sought afresh, so the position left by the deletion before does not matter.
        // A row that is missing gets no counterpart.
        if (!Context::locate(berlet, u"tkod"_s, QString::fromUtf8(m.from)))
            continue;
        QString megn = berlet.text(u"megn"_s);
        // Only the standard name is exchanged; one the user has altered moves over as it is.
        if (megn == QString::fromUtf8(m.oldName))
            megn = QString::fromUtf8(m.newName);
        // The two amounts become one: `fizikai` 300 and `szellemi` 200 arrive as `osszeg` 500.
        berlet2.append({{u"tkod"_s, QString::fromUtf8(m.to)},
                        {u"megn"_s, megn},
                        {u"osszeg"_s, berlet.number(u"fizikai"_s) + berlet.number(u"szellemi"_s)}});
        // Deleted last, because the append above still reads from this row.
        berlet.deleteRecord();
    }
}

void step8(Context& c)
{
    for (const QString& t : {u"eredmkf"_s, u"eredmko"_s}) {
        c.widen(t, u"ernev"_s, 110);
        c.widen(t, u"mnev2"_s, 90);
        for (const QString& kod : {u"340"_s, u"400"_s, u"440"_s}) {
            // The two tables have their own default rows, so the name is looked up per table. Only
            // `ernev` is taken over; without a default row the inner loop does nothing.
            const tbl::Fields row = c.defaultRow(t, u"kod"_s, kod);
            for (const auto& [name, value] : row)
                if (name == u"ernev")
                    setRow(c, t, u"kod"_s, kod, u"ernev"_s, value);
        }
    }
}

void step9(Context& c)
{
    if (number(c, u"obradat"_s, u"l35217"_s) == Decimal(1))
        c.set(u"obradat"_s, u"a35217"_s, u"Társaság törvényes képviseletét ellátó személy"_s);
    // No new value is the old value of another line, so the order of the three rewrites does not
    // matter.
    c.rewrite(u"obradat"_s, u"a001"_s, u"M_29"_s, u"M_51"_s);
    c.rewrite(u"obradat"_s, u"a002"_s, u"Ek_42"_s, u"Ek_61"_s);
    c.rewrite(u"obradat"_s, u"a002"_s, u"Ek_39"_s, u"Ek_59"_s);
    if (!c.hasField(u"obradat"_s, u"ecsn"_s)) {
        c.addFields(u"obradat"_s, {"ecsn", "ertvesztn", "celtartn"});
        WorkArea& o = c.open(u"obradat"_s);
        // Each new field starts as the opposite of its older partner in the same row, so a row
        // with `ecs` true gets `ecsn` false. A plain set() could not do this, as it writes one
        // value everywhere.
        for (o.goTop(); !o.eof(); o.skip())
            o.replace({{u"ecsn"_s, !o.logical(u"ecs"_s)},
                       {u"ertvesztn"_s, !o.logical(u"ertveszt"_s)},
                       {u"celtartn"_s, !o.logical(u"celtart"_s)}});
    }
    for (const QString& t : {u"eredmkf"_s, u"eredmko"_s})
        setRow(c, t, u"kod"_s, u"440"_s, u"exml"_s, u"Eksor_r018"_s);
    setRow(c, u"merlega"_s, u"kod"_s, u"109"_s, u"mxml"_s, u"Msor_h026"_s);
    setRow(c, u"merlega"_s, u"kod"_s, u"111"_s, u"mxml"_s, u"Msor_r021"_s);
}

void step10(Context& c)
{
    if (!sentenceRow(c, u"0009"_s))
        return;
    const QString current = c.sentence(u"0009"_s, "avalt");
    // Read before the row is overwritten below: it is the yardstick for telling an untouched
    // standard text from an edited one.
    const QString old = c.open(u"mszov"_s).text(u"avalt"_s);
    // Only a client text equal to the old standard is replaced; anything the user changed stays.
    if (tbl::rightTrimmed(c.first(u"bemutat"_s, u"ertekel"_s).toString()) == old)
        c.set(u"bemutat"_s, u"ertekel"_s, current);
    sentenceRow(c, u"0009"_s);
    c.open(u"mszov"_s).replace(u"avalt"_s, current);
}

void step11(Context& c)
{
    if (c.present(u"jegyzk"_s) && !c.hasField(u"jegyzk"_s, u"vanugyv"_s))
        c.addFields(u"jegyzk"_s, {"vanugyv"});
    // Left alone when `vh` is 2 or the caller gave no hook; the ratios and the sentence then stay
    // as stored.
    if (number(c, u"mutatok"_s, u"vh"_s) == Decimal(2) || !c.options().assetTotals)
        return;
    // The register and the balance sheet are read through the statements'
    // opener; when it cannot open them it has said so and the ratios stay.
    const std::optional<AssetTotals> t = c.options().assetTotals(c.container());
    if (!t)
        return;
    const Decimal forgare = currentAssetRatio(t->ea, t->eb, t->ec);
    const Decimal forgart = currentAssetRatio(t->ta, t->tb, t->tc);
    c.set(u"mutatok"_s, u"forgare"_s, forgare);
    c.set(u"mutatok"_s, u"forgart"_s, forgart);
    // The sentence is chosen from the values read back from `mutatok`, so the two ratios have to
    // be stored first. `tartare` and `tartart` are not recomputed here, only read.
    c.set(u"mutatok"_s, u"vhszov"_s,
          vhszovFor(number(c, u"mutatok"_s, u"tartare"_s), number(c, u"mutatok"_s, u"tartart"_s),
                    number(c, u"mutatok"_s, u"forgare"_s), number(c, u"mutatok"_s, u"forgart"_s)));
}

void step12(Context& c)
{
    c.widen(u"obradat"_s, u"a140215"_s, 20);
}

void step13(Context& c)
{
    for (const QString& t : {u"vevbel"_s, u"szallbel"_s, u"vevkul"_s, u"szallkul"_s})
        c.widen(t, u"szamla"_s, 15);
}

void step14(Context& c)
{
    insertObr(c, u"A370"_s);
    if (!c.hasField(u"obradat"_s, u"a370"_s)) {
        c.addFields(u"obradat"_s, {"a370"});
        c.set(u"obradat"_s, u"a370"_s, u"kettős könyvvitelt vezető"_s);
    }
}

void step15(Context& c)
{
    setRow(c, u"eredmko"_s, u"ekod"_s, u"16"_s, u"ernev"_s,
           u"Személyi jellegű egyéb kifizetések"_s);
}

void step16(Context& c)
{
    if (!c.hasField(u"bemutat"_s, u"onkszab"_s)) {
        c.addFields(u"bemutat"_s, {"onkszab", "onkszov"});
        c.set(u"bemutat"_s, u"onkszab"_s, 3);
    }
    c.addFields(u"bemutat"_s, {"minsz2"});
    if (!sentenceRow(c, u"0021"_s)) {
        const tbl::Fields row = c.defaultRow(u"mszov"_s, u"standkod"_s, u"0021"_s);
        // Without a default row the sentence is left out and the step goes on; step 17 copes with
        // its absence.
        if (!row.empty())
            c.open(u"mszov"_s).append(row);
    }
    if (!c.hasField(u"tajek"_s, u"letszam"_s)) {
        c.addFields(u"tajek"_s, {"letszam"});
        c.set(u"tajek"_s, u"letszam"_s, 2);
    }
    for (const QString& t : {u"elszf"_s, u"elszb"_s, u"leszallb"_s, u"fedezetb"_s, u"nfedezb"_s,
                             u"tozsdeb"_s, u"ktozsdeb"_s})
        ::ugytolb2(c.open(t));
    if (!c.hasField(u"eredmk"_s, u"stk"_s)) {
        c.addFields(u"eredmk"_s, {"stk", "btny", "btv", "ftny", "ftv", "ktny", "ktv"});
        c.set(u"eredmk"_s, u"stk"_s, 1);
    }
    if (!c.hasField(u"eredmk"_s, u"seea"_s)) {
        c.addFields(u"eredmk"_s, {"seea"});
        c.set(u"eredmk"_s, u"seea"_s, 1);
    }
    for (const QString& t :
         {u"seeszk"_s, u"pubev"_s, u"anyagk"_s, u"eszolg"_s, u"szemraf"_s, u"puraf"_s})
        c.createFromSchema(t);
    WorkArea& kesz = c.open(u"kesz"_s);
    // Page 809 stands for all seven: when it is there, 810 to 815 are taken to be there too.
    if (!Context::locate(kesz, u"lap"_s, u"809"_s))
        for (int lap = 809; lap <= 815; ++lap)
            kesz.append({{u"lap"_s, QString::number(lap)}, {u"lkesz"_s, false}});
    // No chapter has print text until its screen is closed again.
    for (const QString& t : {u"csopfej"_s, u"nyom"_s}) {
        c.widen(t, u"cskod"_s, 7);
        c.open(t).zap();
    }
    c.widen(u"rendbe"_s, u"nev"_s, 50);
    c.widen(u"rendki"_s, u"nev"_s, 50);
    // Has to exist before steps 22 and 36, which write the rows of the print order into it.
    c.createFromSchema(u"nyomsorol"_s);
    c.addFields(u"nyom"_s, {"sorrend"});
}

void step17(Context& c)
{
    if (sentenceRow(c, u"0021"_s)) {
        const QString current = c.sentence(u"0021"_s, "bvalt");
        c.open(u"mszov"_s).replace(u"bvalt"_s, current);
        QString twoBlanks = current;
        // Builds the variant with two blanks after the first comma, so "a, b" becomes "a,  b". A
        // client text in that form is the standard one apart from the extra blank and is replaced;
        // any other text stays.
        const qsizetype comma = twoBlanks.indexOf(u", "_s);
        if (comma >= 0) {
            twoBlanks.insert(comma + 1, u' ');
            if (c.hasField(u"bemutat"_s, u"onkszov"_s) &&
                tbl::rightTrimmed(c.first(u"bemutat"_s, u"onkszov"_s).toString()) ==
                    tbl::rightTrimmed(twoBlanks))
                c.set(u"bemutat"_s, u"onkszov"_s, current);
        }
    }
    for (const auto& [field, list] :
         {std::pair{u"rendbek"_s, u"rendbe"_s}, std::pair{u"rendkik"_s, u"rendki"_s}}) {
        if (c.hasField(u"eredmk"_s, field))
            continue;
        c.addField(u"eredmk"_s, Context::schemaField(u"eredmk"_s, field));
        const bool empty = c.open(list).count() == 0;
        // The start value follows the data: 1 for an empty list, 2 when `rendbe` or `rendki`
        // already has rows.
        c.set(u"eredmk"_s, field, empty ? 1 : 2);
    }
}

void step18(Context& c)
{
    WorkArea& obr = c.open(u"obr"_s);
    if (!Context::locate(obr, u"kod"_s, u"A3401"_s)) {
        insertObr(c, u"A3401"_s);
        insertObr(c, u"A3402"_s);
    }
    if (!c.hasField(u"obradat"_s, u"l3401"_s)) {
        c.addFields(u"obradat"_s, {"l3401", "a3401", "a3402"});
        c.set(u"obradat"_s, u"l3401"_s, 1);
        c.set(u"obradat"_s, u"a3401"_s, u"Cégkapu"_s);
        c.set(u"obradat"_s, u"a3402"_s, QString());
    }
    c.widen(u"tamod"_s, u"nev"_s, 50);
    if (sentenceRow(c, u"0017"_s))
        c.open(u"mszov"_s).replace(u"avalt"_s, c.sentence(u"0017"_s, "avalt"));
}

void step19(Context& c)
{
    c.rewrite(u"obradat"_s, u"a30"_s, u"Az Sztv. szerinti összehasonlíthatóság biztosított."_s,
              u"Az Sztv. szerinti összehasonlíthatóság biztosított. (kitöltést végző által "
              "rögzített adatok)"_s);
}

void step20(Context& c)
{
    c.rewrite(u"obradat"_s, u"a19"_s, u"Végelszámolás alatti üzleti évet záró"_s,
              u"Végelszámolás alatt üzleti évet záró"_s);
}

void step21(Context& c)
{
    WorkArea& obr = c.open(u"obr"_s);
    if (Context::locate(obr, u"kod"_s, u"A3822"_s))
        obr.replace(u"feltet"_s, u"obradat.l3822<>0 and obradat.l3822<>1 and obradat.l381<>2"_s);
    else
        insertObr(c, u"A3822"_s);
    static const std::pair<const char*, const char*> conditions[] = {
        {"obradat.l383101<>0 and obradat.l383101<>1 and !obradat.a382",
         "obradat.l383101<>0 and obradat.l383101<>1 and obradat.l381<>2"},
        {"obradat.l383101<>0 and !obradat.a382", "obradat.l383101<>0 and obradat.l381<>2"},
        {"obradat.l383201<>0 and !obradat.a382", "obradat.l383201<>0 and obradat.l381<>2"},
        {"!obradat.a382", "obradat.l381<>2"},
    };
    // rewrite() compares the whole condition, so the short last pair does not touch longer
    // conditions that merely contain `!obradat.a382`, and the order of the pairs is free.
    for (const auto& [from, to] : conditions)
        c.rewrite(u"obr"_s, u"feltet"_s, QString::fromLatin1(from), QString::fromLatin1(to));
    if (!c.hasField(u"obradat"_s, u"l3822"_s)) {
        c.addFields(u"obradat"_s, {"l3822", "a3822"});
        c.set(u"obradat"_s, u"l3822"_s, 1);
        c.set(u"obradat"_s, u"a3822"_s, u" - "_s);
    }
}

// The amount columns of `cash`, tested before a notice is given: with nothing entered, there is
// nothing to warn about.
const QStringList kCashAmounts = {u"elozo"_s, u"targyev"_s};

void step22(Context& c)
{
    if (!c.hasField(u"bemutat"_s, u"erfelhtip"_s)) {
        c.addFields(u"bemutat"_s, {"erfelhtip", "erfn1", "erfn2"});
        c.set(u"bemutat"_s, u"erfelhtip"_s, 6);
    }
    if (!c.hasField(u"eredmk"_s, u"uzlert"_s))
        c.addFields(u"eredmk"_s, {"uzlert", "uzlertm"}); // the row takes the default 1
    tolnysor(c.open(u"nyomsorol"_s));

    WorkArea& cash = c.open(u"cash"_s);
    // This step runs only below "761", so with three-digit builds the rows can stay for build
    // "760" alone, and then only when at least 35 are there. All other folders get fresh rows.
    const bool keep = !c.below("760") && cash.count() >= 35;
    if (keep)
        return;
    // Amounts are never thrown away unannounced, whatever build the rows came from.
    if (Context::anyNonZero(cash, kCashAmounts))
        c.message(
            u"Az állományban levő Cash flow kimutatás sorai nem az új verziónak megfelelőek."_s,
            u"A program cseréli a kimutatás sorait, újra ki kell tölteni az adatokat!"_s);
    tolcash(cash);
}

void step23(Context& c)
{
    for (const QString& t : kSchedules + QStringList{u"imo"_s, u"teo"_s})
        c.widen(t, u"bzar"_s, 9);
    // Codes 13 to 15 are the lines the message calls 9 to 11. When step 22 has just replaced the
    // rows, the amounts are 0 and no second notice appears.
    if (Context::anyNonZero(c.open(u"cash"_s), kCashAmounts, u"ckod"_s,
                            {u"13"_s, u"14"_s, u"15"_s}))
        c.message(u"A Cash flow kimutatás 9-10-11 sorának előjele változott az összesítésben!"_s,
                  u"Lépjen be a kimutatásba és nézze át!"_s);
}

void step24(Context& c)
{
    QStringList plus = {u"02"_s, u"20"_s, u"21"_s, u"23"_s, u"34"_s};
    for (int r = 4; r <= 15; ++r)
        plus << u"%1"_s.arg(r, 2, 10, QLatin1Char('0'));
    for (int r = 25; r <= 28; ++r)
        plus << QString::number(r);
    QStringList minus = {u"16"_s, u"17"_s, u"19"_s, u"22"_s};
    for (int r = 29; r <= 32; ++r)
        minus << QString::number(r);
    WorkArea& cash = c.open(u"cash"_s);
    for (cash.goTop(); !cash.eof(); cash.skip()) {
        const QString ckod = cash.text(u"ckod"_s);
        // A code in neither list, such as "01" or "18", keeps the sign it has.
        if (plus.contains(ckod))
            cash.replace(u"elo"_s, u"+"_s);
        else if (minus.contains(ckod))
            cash.replace(u"elo"_s, u"-"_s);
    }
    if (Context::anyNonZero(cash, kCashAmounts, u"ckod"_s, {u"22"_s, u"23"_s, u"28"_s}))
        c.message(
            u"A Cash flow kimutatás 17, 18 és 22 sorának előjele változott az összesítésben!"_s,
            u"Lépjen be a kimutatásba és nézze át!"_s);
}

void step25(Context& c)
{
    // Applies to the years from 2020 on; data of earlier years keep their `a001` and the `xmlnev`
    // of A9901 to A9907.
    if (c.pev() > 2019) {
        c.rewrite(u"obradat"_s, u"a001"_s, u"M_48"_s, u"M_57"_s);
        for (int n = 1; n <= 7; ++n) {
            const QString code = u"A990%1"_s.arg(n);
            setObr(c, code, u"xmlnev"_s, obrMikroXmlnev(code, c.pev()));
        }
    }
    // The depreciation options were renumbered: 2 joined 1, the later ones moved up two.
    WorkArea& bemutat = c.open(u"bemutat"_s);
    for (bemutat.goTop(); !bemutat.eof(); bemutat.skip()) {
        // Each row is changed once, by the value read before the change: 3 becomes 1, 4 becomes 2,
        // 5 becomes 3. Nothing in the data shows that the renumbering is done, so a second run
        // would shift the values again; recording the build in the same transaction prevents that.
        const Decimal eva = bemutat.number(u"eva"_s);
        if (eva == Decimal(2))
            bemutat.replace(u"eva"_s, 1);
        else if (eva >= Decimal(3))
            bemutat.replace(u"eva"_s, eva - Decimal(2));
    }
    if (sentenceRow(c, u"0006"_s)) {
        const QString current = c.sentence(u"0006"_s, "avalt");
        c.open(u"mszov"_s).replace(u"avalt"_s, current);
        // A filled `ertcsok` takes the new standard text whatever it said, unlike `ertekel` in
        // step 10; a blank one stays blank.
        if (!c.first(u"bemutat"_s, u"ertcsok"_s).toString().trimmed().isEmpty())
            c.set(u"bemutat"_s, u"ertcsok"_s, current);
    }
    c.widen(u"celtart"_s, u"jogcim"_s, 75);
}

void step26(Context& c)
{
    c.addFields(u"tajek"_s, {"elkolcsm"});
    if (sentenceRow(c, u"0016"_s)) {
        WorkArea& mszov = c.open(u"mszov"_s);
        // The old `avalt` moves to `bvalt` and the new default takes its place. Both values are
        // worked out before the replace writes, so `bvalt` gets the old text. Like the renumbering
        // in step 25, this must not run twice.
        mszov.replace(
            {{u"bvalt"_s, mszov.text(u"avalt"_s)}, {u"avalt"_s, c.sentence(u"0016"_s, "avalt")}});
    }
}

void step27(Context& c)
{
    if (c.present(u"kepvis2"_s))
        c.widen(u"kepvis2"_s, u"nev"_s, 50);
}

void step28(Context& c)
{
    if (!c.present(u"jegyzk"_s))
        return;
    if (!c.hasField(u"jegyzk"_s, u"osztft"_s)) {
        c.addFields(u"jegyzk"_s, {"osztft", "tobbv"});
        c.set(u"jegyzk"_s, u"osztft"_s, 1);
        c.set(u"jegyzk"_s, u"tobbv"_s, 1);
    }
    c.widen(u"jegyzk"_s, u"osztalek"_s, 13);
}

void step29(Context& c)
{
    for (const QString& name : {u"ekoa"_s, u"ebep"_s}) {
        tbl::TableDef def = *clientSchema().find(name);
        // Number fields of this copy lose their schema default, so that the new tables are created
        // without one; the schema itself is not changed.
        for (tbl::FieldDef& f : def.fields)
            if (f.type == tbl::FieldType::Number)
                f.defaultValue = Value();
        c.create(def);
    }
}

void step30(Context& c)
{
    if (c.present(u"jegyzk"_s)) {
        if (!c.hasField(u"jegyzk"_s, u"szavtip"_s)) {
            c.addFields(u"jegyzk"_s, {"szavtip"});
            c.set(u"jegyzk"_s, u"szavtip"_s, 1);
        }
        c.addFields(u"jegyzk"_s, {"szdb2"});
    }
    if (c.present(u"kepvis2"_s))
        c.widen(u"kepvis2"_s, u"szarany"_s, 8, 2);
}

void step31(Context& c)
{
    for (const QString& t : kSchedules)
        c.widen(t, u"bnyit"_s, 9);
}

/// The pages 3 to 7 of the second income-statement screen became pages 4 to 8.
void step32(Context& c)
{
    WorkArea& kesz = c.open(u"kesz"_s);
    // Row 908 is the sign that the pages have moved; without this test a second run would shift
    // them again.
    if (!Context::locate(kesz, u"lap"_s, u"908"_s)) {
        kesz.append({{u"lap"_s, u"908"_s}, {u"lkesz"_s, false}});
        // Goes down from 908 so that each state is read before it is overwritten: 907 goes to 908,
        // then 906 to 907, at last 903 to 904. Upwards, the state of 903 would spread to all
        // pages.
        for (int to = 908; to > 903; --to) {
            if (!Context::locate(kesz, u"lap"_s, QString::number(to - 1)))
                continue;
            const bool done = kesz.logical(u"lkesz"_s);
            if (Context::locate(kesz, u"lap"_s, QString::number(to)))
                kesz.replace(u"lkesz"_s, done);
        }
        // 903 is now the page that is new, so it starts as not done.
        if (Context::locate(kesz, u"lap"_s, u"903"_s))
            kesz.replace(u"lkesz"_s, false);
    }
    if (!c.hasField(u"eredmk"_s, u"civilj"_s))
        c.addFields(u"eredmk"_s, {"civilj"}); // the row takes the default 3
    c.createFromSchema(u"civilsz"_s, true);
}

void step33(Context& c)
{
    insertObr(c, u"A171"_s);
    if (!c.hasField(u"obradat"_s, u"a171"_s)) {
        c.addFields(u"obradat"_s, {"a171"});
        if (number(c, u"obradat"_s, u"l17"_s) != Decimal(2))
            c.set(u"obradat"_s, u"a171"_s, u"- 2023.12.31"_s);
    }
}

/// The rule accounts hold whole account numbers: before, they were cut to six characters.
/// The cover sheet's regulation text takes "Felszámolási zárómérleg" whole.
void step34(Context& c)
{
    c.widen(u"athoz"_s, u"mekod"_s, 8);
    c.widen(u"athoz"_s, u"sszam"_s, 8);
    c.widen(u"obradat"_s, u"a21"_s, 30);
}

/// The ratio record names the values its screens could not compute. Build 837 was stamped on
/// folders before the field came, so those get it too (adding it again is a no-op).
void step35(Context& c)
{
    c.addFields(u"mutatok"_s, {"nemszamolt"});
}

/// The financial expenses of chapter 42 stand after the financial revenue, and the cost-type
/// breakdown among the closing sections: the print order's rows are written again.
void step36(Context& c)
{
    // Step 22 does the same for folders below "761"; this one also reaches those from "761" to
    // "837".
    tolnysor(c.open(u"nyomsorol"_s));
}

} // namespace

// The place in this list sets the order, and some steps build on earlier ones. Step 7 (below
// "655") reads `fizikai`, which step 2 (below "668") adds, so a folder due for step 7 gets step 2
// first. A new step has to keep such dependencies, and its threshold needs the same three digits
// because builds are compared as text.
const QList<Step>& steps()
{
    static const QList<Step> list = {
        {1, "641", step1},   {2, "668", step2},   {3, "647", step3},   {4, "648", step4},
        {5, "653", step5},   {6, "654", step6},   {7, "655", step7},   {8, "656", step8},
        {9, "657", step9},   {10, "661", step10}, {11, "662", step11}, {12, "664", step12},
        {13, "669", step13}, {14, "671", step14}, {15, "672", step15}, {16, "680", step16},
        {17, "686", step17}, {18, "687", step18}, {19, "689", step19}, {20, "692", step20},
        {21, "731", step21}, {22, "761", step22}, {23, "763", step23}, {24, "764", step24},
        {25, "780", step25}, {26, "782", step26}, {27, "783", step27}, {28, "784", step28},
        {29, "804", step29}, {30, "815", step30}, {31, "818", step31}, {32, "832", step32},
        {33, "836", step33}, {34, "837", step34}, {35, "838", step35}, {36, "838", step36},
    };
    return list;
}

// Replaces all rows of `cash` by the default ones with amounts of 0. The defaults are read before
// anything is deleted, so a failure to read them leaves the old rows in place. The zap, the
// appends and the zeroing share one transaction; step 22 calls this inside the migration's own. A
// caller has to warn about entered amounts beforehand, as step 22 does.
void tolcash(WorkArea& cash)
{
    const QList<tbl::Fields> rows = readRows(defaultRowsResource(u"cash"_s), cash.def());
    tbl::Transaction tx(cash.database());
    cash.zap();
    for (const tbl::Fields& row : rows)
        cash.append(row);
    cash.replaceAll(u"elozo"_s, [](const WorkArea&) { return Value(0); });
    cash.replaceAll(u"targyev"_s, [](const WorkArea&) { return Value(0); });
    tx.commit();
}

} // namespace konv
