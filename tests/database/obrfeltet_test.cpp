/*
 * Checks conditions over record fields in two stages: parse turns a text into an optional
 * condition or an error, and evaluate then reads the field values through a callback. Here the
 * callback is lookup, which serves one fixed record. Bad grammar must fail in the first stage,
 * while a missing or wrongly typed field may fail only in the second.
 */
#include "database/obrfeltet.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// A cover-sheet record: list numbers are numbers, ticks are logicals.
const QHash<QString, tbl::Value> kRecord = {
    {"l1401", tbl::Value(3)},    {"l17", tbl::Value(2)},      {"l381", tbl::Value(0)},
    {"a3303", tbl::Value(true)}, {"a382", tbl::Value(false)}, {"a010", tbl::Value("12345678")},
};

// An unknown name gives nullopt, not a null Value, so evaluate can tell an absent field from a
// stored one; l9999 and nincs below take this path.
std::optional<tbl::Value> lookup(const QString& f)
{
    const auto it = kRecord.find(f);
    if (it == kRecord.end())
        return std::nullopt;
    return *it;
}

} // namespace

TEST(ObrFeltetel, EvaluatesEachKindOfTerm)
{
    // Blank text is a condition that holds. The comparison is strict: l1401 is 3, so >1 holds and
    // >3 does not.
    const struct
    {
        const char* text;
        bool holds;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"obradat.l1401>1", true},
        {"obradat.l1401>3", false},
        {"obradat.l1401>9", false},
        {"obradat.l17<>2", false},
        {"obradat.l17<>1", true},
        {"obradat.l17=2", true},
        {"obradat.l381=0", true},
        {"obradat.l381<>0", false},
        {"obradat.a3303", true},
        {"obradat.a382", false},
        {"!obradat.a382", true},
        {"!obradat.a3303", false},
        {"obradat.a3303 and obradat.l17<>2", false},
        {"obradat.a3303 and obradat.l17=2 and !obradat.a382", true},
        {"obradat.l1401>-1", true},
    };
    for (const auto& c : cases) {
        QString error;
        const auto f = ObrFeltetel::parse(QString::fromLatin1(c.text), &error);
        ASSERT_TRUE(f.has_value()) << c.text << ": " << error.toStdString();
        const auto r = f->evaluate(lookup);
        EXPECT_TRUE(r.ok) << c.text << ": " << r.error.toStdString();
        EXPECT_EQ(r.holds, c.holds) << c.text;
    }
}

TEST(ObrFeltetel, RefusesMalformedText)
{
    const char* bad[] = {
        "l1401>1",           // no record prefix
        "obradat.",          // no field
        "obradat.l1401>",    // no number
        "obradat.l1401>x",   // not an integer
        "obradat.l1401>1.5", // not an integer
        "obradat.l1401>=1",  // not an operator of the grammar
        "obradat.l1401<1",   // not an operator of the grammar
        "!obradat.l17=2",    // negation of a comparison
        "obradat.a3303 or obradat.a382",
        "obradat.a3303 and",
        "obradat.a3303; drop table obr",
        "obradat.a 3303",
        "ceg.vkod=1",
    };
    for (const char* text : bad) {
        QString error;
        EXPECT_FALSE(ObrFeltetel::parse(QString::fromLatin1(text), &error).has_value()) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

TEST(ObrFeltetel, ReportsAMissingOrMistypedField)
{
    // These texts all parse, since the grammar does not know the record. In evaluate two names are
    // absent, a010 is text standing as a logical, and a3303 is a logical compared with a number.
    for (const char* text : {"obradat.l9999=1", "obradat.a3303 and obradat.nincs", "obradat.a010",
                             "obradat.a3303>1"}) {
        const auto f = ObrFeltetel::parse(QString::fromLatin1(text));
        ASSERT_TRUE(f.has_value()) << text;
        const auto r = f->evaluate(lookup);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.holds) << text;
        EXPECT_FALSE(r.error.isEmpty()) << text;
    }
    const auto f = ObrFeltetel::parse("obradat.l17=2 and !obradat.a382");
    // Names come without the record prefix, in the order of the text.
    EXPECT_EQ(f->fields(), (QStringList{"l17", "a382"}));
}
