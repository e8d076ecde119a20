#include "platform/xbase/dbfreader.h"

#include "platform/table/error.h"

#include "dbfwriter.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

using xbase::DbfReader;

namespace {

QString latin1(const QByteArray& b)
{
    return QString::fromLatin1(b);
}

QList<DbfWriter::Field> ledgerFields()
{
    return {{"FOKSZAM", 'C', 8}, {"FOKNEV", 'C', 50}, {"NYTART", 'N', 14, 2}, {"DATUM", 'D', 8},
            {"KONYVEL", 'L', 1},  {"MEGJ", 'M', 0},   {"DB", 'I', 4},          {"ARF", 'Y', 8}};
}

} // namespace

// Both layouts: fields, values, the deleted flag and memo text read back.
TEST(DbfReader, ReadsBothLayouts)
{
    for (auto layout : {DbfWriter::Layout::Dos, DbfWriter::Layout::Windows}) {
        SCOPED_TRACE(layout == DbfWriter::Layout::Dos ? "dos" : "windows");
        TempFolder dir;
        DbfWriter w(layout, ledgerFields());
        w.addRecord({"311", "Vevok", "-1234.50", "20231231", "T", "first memo\r\nline 2", "42", "385.25"});
        w.addRecord({"454", "Szallitok", "", "", "F", "", "-7", "0"}, true);
        w.addRecord({"9", "", "12", "20240105", "F", "", "0", "-1.5"});
        ASSERT_TRUE(w.write(dir.file("FOKSZAM.DBF")));

        DbfReader r(latin1);
        ASSERT_TRUE(r.open(dir.file("FOKSZAM.DBF"))) << r.errorString().toStdString();
        EXPECT_EQ(r.recordCount(), 3);
        EXPECT_EQ(r.fields().size(), 8);
        EXPECT_TRUE(r.hasField("fokszam"));
        EXPECT_TRUE(r.hasField("FokNev"));
        EXPECT_FALSE(r.hasField("nincs"));
        EXPECT_EQ(r.fieldType("nytart"), 'N');
        EXPECT_EQ(r.fieldType("megj"), 'M');
        EXPECT_EQ(r.fieldType("nincs"), 0);
        EXPECT_EQ(r.codePageMark(), layout == DbfWriter::Layout::Dos ? 0x64 : 0xC8);

        ASSERT_TRUE(r.read(0));
        EXPECT_FALSE(r.isDeleted());
        EXPECT_EQ(r.text("fokszam"), "311");
        EXPECT_EQ(r.number("nytart"), *tbl::Decimal::parse("-1234.5"));
        EXPECT_EQ(r.date("datum"), QDate(2023, 12, 31));
        EXPECT_TRUE(r.logical("konyvel"));
        EXPECT_EQ(r.text("megj"), "first memo\r\nline 2");
        EXPECT_EQ(r.number("db"), tbl::Decimal(42));
        EXPECT_EQ(r.number("arf"), *tbl::Decimal::parse("385.25"));

        ASSERT_TRUE(r.read(1));
        EXPECT_TRUE(r.isDeleted());
        EXPECT_EQ(r.number("nytart"), tbl::Decimal(0));  // blank number
        EXPECT_FALSE(r.date("datum").isValid());         // empty date
        EXPECT_EQ(r.text("megj"), "");
        EXPECT_EQ(r.number("db"), tbl::Decimal(-7));

        ASSERT_TRUE(r.read(2));
        EXPECT_EQ(r.number("arf"), *tbl::Decimal::parse("-1.5"));
        EXPECT_FALSE(r.read(3));
        EXPECT_THROW(r.value("nincs"), tbl::Error);
    }
}

// The decoder receives the raw bytes of text and memo fields.
TEST(DbfReader, TextGoesThroughTheDecoder)
{
    TempFolder dir;
    DbfWriter w(DbfWriter::Layout::Dos, {{"NEV", 'C', 10}, {"M", 'M', 0}});
    w.addRecord({QByteArray("\x8B\xFB"), QByteArray("\x8A")});
    ASSERT_TRUE(w.write(dir.file("cegek.dbf")));
    QList<QByteArray> seen;
    DbfReader r([&](const QByteArray& b) {
        seen.push_back(b);
        return QString::number(b.size());
    });
    ASSERT_TRUE(r.open(dir.file("cegek.dbf")));
    ASSERT_TRUE(r.read(0));
    EXPECT_EQ(r.text("nev"), "2");
    EXPECT_EQ(r.text("m"), "1");
    EXPECT_EQ(seen, (QList<QByteArray>{"\x8B\xFB", "\x8A"}));
}

TEST(DbfReader, FindsFilesIgnoringCase)
{
    TempFolder dir;
    DbfWriter w(DbfWriter::Layout::Dos, {{"A", 'C', 1}});
    ASSERT_TRUE(w.write(dir.file("CEGEK.DBF")));
    const auto found = xbase::findFile(dir.path(), "cegek.dbf");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->endsWith("CEGEK.DBF"));
    EXPECT_FALSE(xbase::findFile(dir.path(), "fokszam.dbf").has_value());
    EXPECT_FALSE(xbase::findFile(dir.path() + "nincs/", "cegek.dbf").has_value());
}

TEST(DbfReader, RefusesWhatIsNoTable)
{
    TempFolder dir;
    QFile f(dir.file("rossz.dbf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a table at all");
    f.close();
    DbfReader r(latin1);
    EXPECT_FALSE(r.open(dir.file("rossz.dbf")));
    EXPECT_FALSE(r.errorString().isEmpty());
    EXPECT_FALSE(r.open(dir.file("nincs.dbf")));
}
