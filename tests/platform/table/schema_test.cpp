/*
 * Exercises table definitions from construction to use: built by chained calls, written to JSON
 * and back, their tag expressions compiled into index keys, and finally accepted or refused by a
 * Schema. Most tests start from the one sample table built by nyom(), whose field order and widths
 * the expected indexes and keys depend on. The row helper turns named values into the positional
 * vector that a compiled key expression reads. Failures are told apart by error kind: Corrupt for
 * unreadable JSON, Invalid for a bad tag.
 */
#include "platform/table/error.h"
#include "platform/table/keyexpr.h"
#include "platform/table/schema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

using namespace tbl;

namespace {

// Tests address these fields by position as well as by name: sor must stay at index 2 and teljdat
// at index 4. The widths show up as padding in the expected keys, so changing one here changes the
// results further down.
TableDef nyom()
{
    return TableDef("nyom", TableKind::Rows)
        .text("sorrend", 2)
        .text("cskod", 3, "ab")
        .number("sor", 4)
        .number("osszeg", 12, 2, Decimal(7))
        .date("teljdat")
        .text("szamla", 6)
        .logical("ath", true)
        .text("atkod", 3)
        .text("nev", 10)
        .memo("megj", "x")
        .tag("sorcskod", "sorrend + cskod + str(sor,4)")
        .tag("teljes", "dtos(teljdat)+szamla")
        .tag("atkod2", "iif(ath, \"2\"+atkod, '1'+atkod)")
        .tag("nev", "upper(nev)");
}

std::vector<Value> row(const TableDef& def, std::initializer_list<std::pair<const char*, Value>> v)
{
    // Starts with each field's initial value, so a test names just the fields it cares about and
    // the vector still has one value per field, in definition order.
    std::vector<Value> r;
    for (const FieldDef& f : def.fields)
        r.push_back(f.initialValue());
    // Each name must be a field of def. The index is not checked, and the -1 of an unknown name
    // would become a huge size_t, far outside the vector.
    for (const auto& [name, value] : v)
        r[size_t(def.fieldIndex(QString::fromUtf8(name)))] = value;
    return r;
}

TEST(TableDef, BuildersAndLookups)
{
    const TableDef d = nyom();
    // Names are found whatever their case: "SOR" gives the position of sor, counted from 0. A
    // missing name gives -1 here, and a null pointer from tag().
    EXPECT_EQ(d.fieldIndex("SOR"), 2);
    EXPECT_EQ(d.fieldIndex("nincs"), -1);
    ASSERT_NE(d.field("osszeg"), nullptr);
    EXPECT_EQ(d.field("osszeg")->decimals, 2);
    EXPECT_EQ(d.field("osszeg")->initialValue(), Value(Decimal(7)));
    EXPECT_EQ(d.field("cskod")->initialValue(), Value("ab"));
    // A field without a default still starts with a value of its own type: empty text here, a null
    // date for teljdat below.
    EXPECT_EQ(d.field("szamla")->initialValue(), Value(QString()));
    EXPECT_EQ(d.field("ath")->initialValue(), Value(true));
    EXPECT_EQ(d.field("teljdat")->initialValue(), Value(QDate()));
    EXPECT_NE(d.tag("ATKOD2"), nullptr);
    EXPECT_EQ(d.tag("x"), nullptr);
}

TEST(TableDef, JsonRoundTrip)
{
    TableDef d = nyom();
    // Index 4 is teljdat. JSON has no date type, so this default proves that the field's type is
    // used to turn the stored form back into a date.
    d.fields[4].defaultValue = QDate(2024, 1, 31);
    const TableDef back = TableDef::fromJson(d.toJson());
    EXPECT_EQ(back, d);
    EXPECT_EQ(back.kind, TableKind::Rows);
    EXPECT_EQ(back.field("osszeg")->defaultValue, Value(Decimal(7)));
    EXPECT_EQ(back.field("teljdat")->defaultValue, Value(QDate(2024, 1, 31)));
}

// The record is written by hand: it must read as the same JSON that
// QJsonDocument writes, whatever the texts hold.
TEST(TableDef, JsonOfOddTextsReadsBackAsWritten)
{
    const QString odd = QString::fromUtf8("\"idéző\" \\ \b\f\n\r\t \x01\x1f ő \xf0\x9f\x98\x80 /");
    TableDef d("furcsa", TableKind::OneLater);
    d.text("szoveg", 40, odd)
        .number("szam", 9, 2, Decimal::fromRaw(-12345))
        .logical("jel", false)
        .memo("megj", QStringLiteral("sor1\nsor2"))
        .date("nap")
        .tag("kulcs", QStringLiteral("upper(szoveg)+\"'\\\""));
    d.fields[4].defaultValue = QDate(2023, 12, 31);
    d.fields[0].defaultValue = odd;
    const QByteArray json = d.toJson();
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    ASSERT_EQ(err.error, QJsonParseError::NoError) << json.constData();
    // Compared byte for byte, not just by meaning. QJsonObject keeps its keys sorted, so the
    // handwritten record has to put its keys in the same order and use the same escapes.
    EXPECT_EQ(doc.toJson(QJsonDocument::Compact), json);
    EXPECT_EQ(doc.object().value("fields").toArray().at(0).toObject().value("default").toString(),
              odd);
    const TableDef back = TableDef::fromJson(json);
    EXPECT_EQ(back, d);
    EXPECT_EQ(d.asStored(), back);
    // A default given in another type than its field's comes back in the field's type.
    TableDef loose("laza");
    // Here the number field gets the text "12,5" and the text field gets a number. asStored() must
    // convert them exactly as a trip through JSON does.
    loose.fields = {FieldDef{"n", FieldType::Number, 5, 1, Value(QStringLiteral("12,5"))},
                    FieldDef{"t", FieldType::Text, 5, 0, Value(Decimal(7))},
                    FieldDef{"l", FieldType::Logical, 1, 0, Value(true)}};
    EXPECT_EQ(loose.asStored(), TableDef::fromJson(loose.toJson()));
}

TEST(TableDef, RememberedRecordFollowsAChangedDefinition)
{
    TableDef d("tetel");
    d.text("kod", 5).tag("kod", "kod");
    // Asked twice without a change between, so that both the first answer and a remembered one are
    // compared with a freshly written record.
    EXPECT_EQ(recordOf(d), d.toJson());
    EXPECT_EQ(recordOf(d), d.toJson());
    // The same object changed in place, in ways a stale record would hide.
    const struct
    {
        const char* what;
        std::function<void(TableDef&)> change;
    } changes[] = {
        {"a field added", [](TableDef& t) { t.number("osszeg", 9, 2); }},
        {"a width", [](TableDef& t) { t.fields[0].width = 6; }},
        {"a default", [](TableDef& t) { t.fields[1].defaultValue = Decimal(1); }},
        {"a tag", [](TableDef& t) { t.tags[0].expression = QStringLiteral("upper(kod)"); }},
        {"the kind", [](TableDef& t) { t.kind = TableKind::OneRecord; }},
    };
    // The changes pile up on the same object, so their order matters: "a default" writes to
    // fields[1], which exists only because "a field added" ran first.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const QByteArray before = recordOf(d);
        c.change(d);
        // The first check catches a stale record, the second one that changed but does not match
        // the definition.
        EXPECT_NE(recordOf(d), before);
        EXPECT_EQ(recordOf(d), d.toJson());
    }
}

TEST(TableDef, BadJsonIsCorrupt)
{
    // In turn: no text at all, an array where an object is needed, an unknown kind, and a field
    // that has nothing but a name.
    for (const char* json : {"", "[1]", "{\"name\":\"a\",\"kind\":\"odd\"}",
                             "{\"name\":\"a\",\"kind\":\"rows\",\"fields\":[{\"name\":\"x\"}]}"}) {
        try {
            TableDef::fromJson(json);
            ADD_FAILURE() << json;
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::Corrupt) << json;
        }
    }
}

TEST(KeyExpr, BuildsTheKeysTheTablesOrderBy)
{
    const TableDef d = nyom();
    auto key = [&](const char* tag, const std::vector<Value>& r) {
        return KeyExpr::compile(d, d.tag(QString::fromUtf8(tag))->expression).key(r);
    };
    // Fields are padded to their width inside a key: "1 " (2 wide), "K  " (3 wide) and str(12,4) =
    // "  12" join to "1 K    12". Without the padding, keys of different lengths would not sort
    // column by column.
    EXPECT_EQ(key("sorcskod", row(d, {{"sorrend", "1"}, {"cskod", "K"}, {"sor", 12}})),
              "1 K    12");
    EXPECT_EQ(key("teljes", row(d, {{"teljdat", QDate(2023, 5, 6)}, {"szamla", "A1"}})),
              "20230506A1");
    // An empty date takes eight blanks, as wide as "20230506", so szamla starts at the same place
    // in each key. Its own padding at the end does not appear, though the field is 6 wide.
    EXPECT_EQ(key("teljes", row(d, {{"szamla", "A1"}})), "        A1");
    EXPECT_EQ(key("atkod2", row(d, {{"ath", true}, {"atkod", "X"}})), "2X");
    EXPECT_EQ(key("atkod2", row(d, {{"ath", false}, {"atkod", "X"}})), "1X");
    EXPECT_EQ(key("nev", row(d, {{"nev", QString::fromUtf8("árvíztűrő")}})),
              QString::fromUtf8("ÁRVÍZTŰRŐ"));
    // A bare number field uses its own width and decimals: "-3.00" is 5 characters, so 7 blanks
    // fill it up to 12.
    EXPECT_EQ(KeyExpr::compile(d, "osszeg").key(row(d, {{"osszeg", Decimal(-3)}})), "       -3.00");
    // 123 needs three places and gets two. The key is filled with stars, keeping its width instead
    // of growing or losing a digit.
    EXPECT_EQ(KeyExpr::compile(d, "str(sor,2)").key(row(d, {{"sor", 123}})), "**");
    EXPECT_EQ(KeyExpr::compile(d, "left(nev,3)+ath").key(row(d, {{"nev", "abcdef"}})), "abcT");
    // A function around one field still counts as that single field; an expression over two fields
    // gives -1.
    EXPECT_EQ(KeyExpr::compile(d, "upper(nev)").singleField(), d.fieldIndex("nev"));
    EXPECT_EQ(KeyExpr::compile(d, "sorrend+cskod").singleField(), -1);
}

TEST(Schema, RefusesBadDefinitions)
{
    // One mistake each: unknown field, open bracket, a number given to dtos, a text given to str,
    // a number as condition, a memo in a key, unknown function, missing operand, open quote,
    // missing operator, and a length of zero.
    const char* badTags[] = {"nincs",      "upper(sor", "dtos(sor)", "str(nev)", "iif(sor,nev,nev)",
                             "megj",       "foo(nev)",  "nev+",      "\"open",   "nev nev",
                             "left(nev,0)"};
    for (const char* expr : badTags) {
        // A new Schema for each case: a table name can be added only once, so a shared one could
        // refuse a later definition for the wrong reason.
        Schema s;
        TableDef d = nyom();
        d.tag("rossz", QString::fromUtf8(expr));
        try {
            s.add(d);
            ADD_FAILURE() << expr;
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::Invalid) << expr;
        }
    }
    // Names with a blank or a semicolon, fields or tags that differ only in case, a width of zero,
    // and 5 decimals in a number 9 wide.
    const TableDef badDefs[] = {
        TableDef("bad name").text("a", 1),
        TableDef("t").text("a;drop", 1),
        TableDef("t").text("a", 1).text("A", 2),
        TableDef("t").text("a", 0),
        TableDef("t").number("n", 9, 5),
        TableDef("t").text("a", 1).tag("a", "a").tag("A", "a"),
    };
    for (const TableDef& d : badDefs) {
        Schema s;
        EXPECT_THROW(s.add(d), Error) << d.name.toStdString();
    }
    Schema s;
    s.add(nyom());
    // The refused second add must leave the first table in place, which the count of 1 below
    // confirms.
    EXPECT_THROW(s.add(nyom()), Error);
    ASSERT_NE(s.find("NYOM"), nullptr);
    EXPECT_EQ(s.tables().size(), 1);
}

} // namespace
