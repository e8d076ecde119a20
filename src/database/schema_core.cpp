// The core tables of a client/year folder that several subsystems share:
// statements, ledger tables, invoice lists, text and print tables, street
// types and the cover-sheet catalogue; and the registry itself.

#include "database/schema.h"

using tbl::TableDef;
using tbl::TableKind;

namespace {

// --- statements ---

/// Balance sheet; `withRecognition` adds the second name of version A.
TableDef balanceSheet(const QString& name, bool withRecognition)
{
    // Built in steps, not in one chain, because an optional field goes in the middle. In number()
    // the third argument is the decimals and the fourth the default, so the amounts are whole and
    // start at 0.
    TableDef t(name, TableKind::Rows);
    t.text("mkod", 3)
        .text("kod", 3)
        .text("mszint", 1)
        .text("csop1", 1)
        .text("csop2", 2)
        .text("szam", 7)
        .text("mszam", 6)
        .text("mxml", 10)
        .text("mnev", 100)
        .text("mnev2", 100)
        .text("mnev3", 100);
    // The extra name goes between mnev3 and elozo, so in merlega the amounts sit one column
    // further on than in merlegb and merlegm. Reach these fields by name, not by position.
    if (withRecognition)
        t.text("mnevrlb", 100);
    t.number("elozo", 9, 0, 0)
        .number("mod", 9, 0, 0)
        .number("targyev", 9, 0, 0)
        .tag("mkod", "mkod")
        .tag("kod", "kod");
    return t;
}

/// Income statement; the micro version has shorter names.
TableDef incomeStatement(const QString& name, bool withRecognition, int nameWidth, int englishWidth)
{
    // ernev and mnev2 take their widths from the caller, 110 and 90 or 70 and 70, while mnev3
    // stays at 85 in all versions. A text that fits eredmko may therefore not fit eredmkm.
    TableDef t(name, TableKind::Rows);
    t.text("ekod", 2)
        .text("kod", 3)
        .text("eszint", 1)
        .text("szam", 7)
        .text("eszam", 5)
        .text("exml", 10)
        .text("ernev", nameWidth)
        .text("mnev2", englishWidth)
        .text("mnev3", 85);
    if (withRecognition)
        t.text("mnevrlb", 100);
    t.number("elozo", 9, 0, 0)
        .number("mod", 9, 0, 0)
        .number("targyev", 9, 0, 0)
        .tag("ekod", "ekod")
        .tag("kod", "kod");
    return t;
}

TableDef cash()
{
    // Unlike the two statement builders above, this table has no mod amount and no kod field or
    // tag, so code that walks all the statements cannot count on them.
    return TableDef("cash", TableKind::Rows)
        .text("ckod", 2)
        .text("cszint", 1)
        .text("szam", 7)
        .text("cszam", 5)
        .text("elo", 1)
        .text("cnev", 100)
        .text("cnev2", 100)
        .text("cnev3", 100)
        .number("elozo", 9, 0, 0)
        .number("targyev", 9, 0, 0)
        .tag("ckod", "ckod");
}

// --- ledger and unpaid invoices ---

TableDef foksz()
{
    // The tag is called fszam, the field fokszam: ordering or seeking needs the first name,
    // reading a value the second.
    return TableDef("foksz")
        .text("fokszam", 8)
        .text("foknev", 50)
        .text("konyvel", 1)
        .number("szint", 1)
        .number("nytart", 12)
        .number("nykov", 12)
        .number("itart", 12)
        .number("ikov", 12)
        .tag("fszam", "fokszam");
}

/// Domestic customers' or suppliers' unpaid invoices.
TableDef domesticInvoices(const QString& name)
{
    // dtos turns a date into yyyymmdd text, so text order is date order: 5 March 2024 with invoice
    // A12 gives a key beginning 20240305A12. The invoice number orders rows of the same day, and
    // in the vsznev tag rows of the same name.
    return TableDef(name)
        .text("vsznev", 30)
        .text("szamla", 15)
        .date("kibdat")
        .date("teljdat")
        .date("esedat")
        .number("vegossz", 11)
        .number("fizossz", 11)
        .text("etip", 1)
        .text("etipnev", 28)
        .tag("teljdat", "dtos(teljdat)+szamla")
        .tag("szamla", "szamla")
        .tag("vsznev", "vsznev+szamla");
}

/// Foreign-currency customers' or suppliers' unpaid invoices.
TableDef foreignInvoices(const QString& name)
{
    // The tags that begin with irany keep rows with the same irany together, ordered among
    // themselves by invoice, name or date. vegossz and fizossz have two decimals here but none in
    // domesticInvoices, while vegoft and fizft are whole.
    return TableDef(name)
        .text("vsznev", 30)
        .text("szamla", 15)
        .text("irany", 1)
        .date("kibdat")
        .date("teljdat")
        .date("esedat")
        .text("penznem", 3)
        .number("vegoft", 11)
        .number("vegossz", 12, 2)
        .number("fizft", 11)
        .number("fizossz", 12, 2)
        .number("arfnyer", 9)
        .text("etip", 1)
        .text("etipnev", 28)
        .tag("teljdat", "dtos(teljdat)+szamla")
        .tag("szamla", "szamla")
        .tag("vsznev", "vsznev+szamla")
        .tag("irany", "irany+szamla")
        .tag("irvsznev", "irany+vsznev")
        .tag("irtelj", "irany+dtos(teljdat)+szamla");
}

// --- standard sentences, page flags, sections and print lines ---

TableDef mszov()
{
    return TableDef("mszov", TableKind::Rows)
        .text("standkod", 4)
        .text("form", 10)
        .text("oldal", 2)
        .memo("avalt")
        .memo("bvalt")
        .memo("cvalt")
        .memo("dvalt")
        .tag("standkod", "standkod");
}

TableDef kesz()
{
    return TableDef("kesz", TableKind::Rows)
        .text("lap", 3)
        .logical("lkesz", false)
        .tag("lap", "lap");
}

TableDef csopfej()
{
    // cskod is 7 wide and tagged in csopfej, nyom and nyomsorol alike; a change of width has to be
    // made in all three, or a code from one may no longer fit another.
    return TableDef("csopfej")
        .text("cskod", 7)
        .memo("nylist")
        .text("csf1", 76)
        .text("csf2", 76)
        .text("csf3", 76)
        .text("csf4", 76)
        .tag("cskod", "cskod");
}

TableDef nyom()
{
    // str(sor,4) right-aligns the line number in four characters, so that text order is number
    // order: 9 becomes three spaces and a 9 and sorts before 10. Without the padding, 10 would
    // come first.
    return TableDef("nyom")
        .text("cskod", 7)
        .number("sor", 4)
        .text("szov1", 76)
        .text("sorrend", 6)
        .tag("cskod", "cskod")
        .tag("sorcskod", "sorrend+cskod+str(sor,4)");
}

TableDef nyomsorol()
{
    return TableDef("nyomsorol", TableKind::Rows)
        .text("cskod", 7)
        .text("merla", 6)
        .text("merlb", 6)
        .text("eredmo", 6)
        .text("eredmf", 6)
        .tag("cskod", "cskod");
}

/// The tables stored into since the chapters printed from them were last rebuilt.
TableDef elavult()
{
    return TableDef("elavult").text("tabla", 10);
}

// --- ledger take-over rules ---

TableDef at()
{
    // In the atkod2 key the switch outweighs the code: a rule 000005 that is off gives 1000005, a
    // rule 000001 that is on gives 2000001, so the first one sorts ahead.
    return TableDef("at")
        .text("atkod", 6)
        .text("emf", 1)
        .text("te", 1)
        .number("osszeg", 12)
        .logical("ath", false)
        .tag("atkod", "atkod")
        // switched-on rules sort after the others
        .tag("atkod2", R"(iif(ath,"2","1")+atkod)");
}

TableDef athoz()
{
    return TableDef("athoz")
        .text("atkod", 6)
        // account numbers whole, as wide as foksz.fokszam
        .text("mekod", 8)
        .text("sszam", 8)
        .text("tk", 1, QStringLiteral("T"))
        .number("ossz", 12)
        .tag("atkod", "atkod");
}

// --- street types and the cover-sheet catalogue ---

TableDef kozter()
{
    // The key is the name as stored, not upper-cased.
    return TableDef("kozter", TableKind::Rows).text("kozternev", 15).tag("nagynev", "kozternev");
}

TableDef obr()
{
    return TableDef("obr", TableKind::Rows)
        .text("kod", 10)
        .text("tip", 1)
        .text("megn", 100)
        .text("xmlnev", 100)
        .text("kot", 1)
        .text("feltet", 100)
        .tag("kod", "kod");
}

TableDef cegall()
{
    // Not added in buildClientSchema, since this table lies outside the container; cegallDef hands
    // it out.
    return TableDef("cegall", TableKind::OneRecord)
        .text("cverzio", 3)
        .text("atkod", 3)
        .text("vnev", 120)
        .text("irszam", 4)
        .text("varos", 25)
        .text("cim", 100)
        .text("kozter", 50)
        .text("jelleg", 50)
        .text("hsz", 50)
        .text("ep", 15)
        .text("lh", 15)
        .text("em", 10)
        .text("ajto", 10)
        .text("telefon", 12)
        .text("szvnev", 30)
        .text("szamlasz", 24)
        .text("adoszam", 11)
        .text("cegjegy", 15)
        .date("alakdat")
        .text("ksh", 17)
        .logical("ig")
        .logical("ugyv")
        .logical("fb")
        .text("beszmod", 1)
        .text("eredmmod", 1)
        .text("emod", 2)
        .text("mmod", 1)
        .text("emod16", 1)
        .text("mmod16", 1)
        .text("nyn", 1)
        .text("megh", 2)
        .number("ktip", 1)
        .text("utv", 30);
}

tbl::Schema buildClientSchema()
{
    // The calls follow creation order, not the grouping by source file: the five groups defined
    // here are mixed with those of the chapters. Moving a call, or an add within a group, changes
    // that order.
    tbl::Schema s;
    addStatementTables(s);
    addTextTables(s);
    addGeneralTables(s);
    addBalanceNoteTables(s);
    addIncomeNoteTables(s);
    addRatioDocumentTables(s);
    addLedgerRuleTables(s);
    addStreetTypeTable(s);
    addLateDocumentTables(s);
    addCoverSheetCatalogue(s);
    addCoverSheetRecordTables(s);
    return s;
}

} // namespace

void addStatementTables(tbl::Schema& s)
{
    s.add(balanceSheet(QStringLiteral("merlega"), true));
    s.add(balanceSheet(QStringLiteral("merlegb"), false));
    s.add(balanceSheet(QStringLiteral("merlegm"), false));
    s.add(incomeStatement(QStringLiteral("eredmko"), true, 110, 90));
    s.add(incomeStatement(QStringLiteral("eredmkf"), false, 110, 90));
    s.add(incomeStatement(QStringLiteral("eredmkm"), false, 70, 70));
    s.add(cash());
    s.add(foksz());
    s.add(domesticInvoices(QStringLiteral("vevbel")));
    s.add(domesticInvoices(QStringLiteral("szallbel")));
    s.add(foreignInvoices(QStringLiteral("vevkul")));
    s.add(foreignInvoices(QStringLiteral("szallkul")));
}

void addTextTables(tbl::Schema& s)
{
    s.add(mszov());
    s.add(kesz());
    s.add(csopfej());
    s.add(nyom());
    s.add(nyomsorol());
    s.add(elavult());
}

void addLedgerRuleTables(tbl::Schema& s)
{
    s.add(at());
    s.add(athoz());
}

void addStreetTypeTable(tbl::Schema& s)
{
    s.add(kozter());
}

void addCoverSheetCatalogue(tbl::Schema& s)
{
    s.add(obr());
}

const tbl::Schema& clientSchema()
{
    // Built on the first call and kept for the rest of the run; C++ lets one thread build it while
    // others wait. If building throws, the next call tries again.
    static const tbl::Schema schema = buildClientSchema();
    return schema;
}

const tbl::TableDef& cegallDef()
{
    // This definition does not pass through Schema::add, so it is validated here, once, before a
    // caller can see it.
    static const tbl::TableDef def = [] {
        TableDef d = cegall();
        d.validate();
        return d;
    }();
    return def;
}
