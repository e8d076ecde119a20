/*
 * Checks how a work area writes rows and how the stored data looks afterwards: field defaults,
 * rounding and cutting, deletion, packing, bulk changes, copying between tables, and plain SQL
 * beside it. A work area is a pointer into a table that moves in record order or in the order of a
 * tag's keys, and writes go to the row it stands on. Most tests write through one path and read
 * back through another, so that stale cached fields, keys or record numbers would show. The
 * fixture creates the main table afresh for a test, and the helpers open it on demand.
 */
#include "table_fixture.h"

using namespace tbl;

namespace {

class Editing : public TableTest
{
protected:
    // Three fields have a default of their own and the rest fall back to their type's blank; both
    // kinds are needed by the tests of blank rows.
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(TableDef("merlega")
                             .text("mkod", 3)
                             .text("mnev", 10, "névtelen")
                             .number("targyev", 9, 0, Decimal(0))
                             .number("arany", 12, 2)
                             .logical("kesz", true)
                             .date("datum")
                             .memo("megj")
                             .tag("mkod", "mkod"));
    }
    // Opens the table on the first call and returns the area already open on later ones, so a test
    // may call it repeatedly without opening a second area.
    WorkArea& m()
    {
        return session().isOpen("merlega") ? session().area("merlega") : use("merlega");
    }
    /// Five rows stored out of key order ("c", "a", "e", "b", "d"), under two tags.
    WorkArea& fiveItems()
    {
        db().createTable(TableDef("tetel")
                             .text("kod", 5)
                             .text("nev", 10)
                             .number("osszeg", 9)
                             .tag("kod", "kod")
                             .tag("nev", "upper(nev)"));
        WorkArea& t = use("tetel");
        // The record numbers follow the order of appending: c is 1, a is 2, e is 3, b is 4 and d
        // is 5. Tests that use goTo() on this table rely on these numbers.
        for (const char* k : {"c", "a", "e", "b", "d"})
            t.append(Fields{{"kod", k}, {"nev", QStringLiteral("n") + k}, {"osszeg", 1}});
        return t;
    }
};

TEST_F(Editing, AppendBlankGivesTheDefaults)
{
    WorkArea& w = m();
    // The pointer is left on the new row, so the reads below need no move.
    w.appendBlank();
    EXPECT_EQ(w.recno(), 1);
    EXPECT_EQ(w.text("mkod"), "");
    EXPECT_EQ(w.text("mnev"), QString::fromUtf8("névtelen"));
    EXPECT_EQ(w.number("targyev"), Decimal());
    EXPECT_TRUE(w.logical("kesz"));
    EXPECT_FALSE(w.date("datum").isValid());
    EXPECT_EQ(w.text("megj"), "");
    EXPECT_EQ(errorOf([&] { w.value("nincs"); }), Error::Kind::NotFound);
    EXPECT_EQ(errorOf([&] { w.replace("nincs", 1); }), Error::Kind::NotFound);
}

TEST_F(Editing, NumbersKeepTheirValueAndFlagOverflow)
{
    WorkArea& w = m();
    // A number too wide for its field is kept in full and merely flagged. In "targyev", nine wide,
    // 1234567890 overflows, and so does -100000000 because the sign counts. In "arany",
    // 123456789.99 takes exactly 12 characters, while 1234567890.50 takes 13.
    const struct
    {
        const char* field;
        const char* value;
        const char* stored;
        bool overflow;
    } cases[] = {
        {"targyev", "1234567890", "1234567890", true},
        {"targyev", "999999999", "999999999", false},
        {"targyev", "-99999999", "-99999999", false},
        {"targyev", "-100000000", "-100000000", true},
        {"targyev", "2.5", "3", false},
        {"targyev", "-2.5", "-3", false},
        {"arany", "1.005", "1.01", false},
        {"arany", "-1.005", "-1.01", false},
        {"arany", "1.0049", "1", false},
        {"arany", "123456789.99", "123456789.99", false},
        {"arany", "1234567890.5", "1234567890.5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        w.appendBlank();
        w.replace(QString::fromLatin1(c.field), *Decimal::parse(QString::fromLatin1(c.value)));
        // The number is noted before the pointer leaves the row, since goTop() moves it away and
        // goTo() needs it to return.
        const qint64 r = w.recno();
        // Read back from the file, not from what the work area remembers.
        w.goTop();
        w.goTo(r);
        EXPECT_EQ(w.number(QString::fromLatin1(c.field)).toString(), QString::fromLatin1(c.stored));
        EXPECT_EQ(w.overflow(QString::fromLatin1(c.field)), c.overflow);
    }
    EXPECT_FALSE(w.overflow("mkod"));
}

TEST_F(Editing, TextIsTrimmedCutAndComparedWithoutTrailingBlanks)
{
    WorkArea& w = m();
    // seek() searches the keys of the current order, so the order must be set before the seeks at
    // the end.
    w.setOrder("mkod");
    // A text field drops trailing blanks and cuts what exceeds its width, but keeps leading
    // blanks. Width counts characters, not UTF-8 bytes. A memo is neither trimmed nor cut.
    const struct
    {
        const char* field;
        const char* value;
        const char* stored;
    } cases[] = {
        {"mkod", "ABCD", "ABC"},
        {"mkod", "AB ", "AB"},
        {"mkod", "  A", "  A"},
        {"mnev", "őőőőőőőőőő", "őőőőőőőőőő"}, // ten characters fit ten, however many bytes
        {"mnev", "űűűűűűűűűűű", " űűűűűűűűűű"},
        {"megj", "line one\nline two  ", "line one\nline two  "}, // memo as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        w.append(Fields{{QString::fromLatin1(c.field), QString::fromUtf8(c.value)}});
        const qint64 r = w.recno();
        w.goTop();
        w.goTo(r);
        QString expected = QString::fromUtf8(c.stored);
        // An expected text of eleven characters led by a blank loses that blank, leaving the ten
        // that fit. "  A" is shorter and keeps both of its blanks.
        if (expected.startsWith(u' ') && expected.size() == 11)
            expected = expected.mid(1);
        EXPECT_EQ(w.text(QString::fromLatin1(c.field)), expected);
        // Deleting the row hides it from the order, so the seeks after the loop can find no "AB"
        // but the one appended there.
        w.deleteRecord();
    }
    w.append(Fields{{"mkod", "AB"}});
    EXPECT_TRUE(w.seek("AB "));
    EXPECT_TRUE(w.seek(QStringLiteral("AB")));
    EXPECT_EQ(w.text("mkod"), QStringLiteral("AB"));
    // A shorter key does not match a longer search text. No live key follows "ABC", so the failed
    // seek ends past the last row.
    EXPECT_FALSE(w.seek("ABC"));
    EXPECT_TRUE(w.eof());
}

TEST_F(Editing, WrongTypesAreRefused)
{
    WorkArea& w = m();
    w.appendBlank();
    // Values are not converted on the way in, even where the text would parse as the number or
    // date wanted.
    EXPECT_EQ(errorOf([&] { w.replace("targyev", "12"); }), Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { w.replace("mkod", 12); }), Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { w.replace("datum", "2023.01.01"); }), Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { w.replace("kesz", 1); }), Error::Kind::Invalid);
    w.replace("targyev", Value()); // null: the type's blank
    EXPECT_EQ(w.number("targyev"), Decimal());
    // Stepping past the last row leaves the pointer on no row at all, and a write there is
    // refused.
    w.goBottom();
    w.skip();
    EXPECT_EQ(errorOf([&] { w.replace("mkod", "X"); }), Error::Kind::Invalid);
}

TEST_F(Editing, DeletedRowsAreInvisibleUntilPackedAway)
{
    WorkArea& w = m();
    // The code, the record number and a tenth of the amount are the same for these rows, which
    // makes the later sums easy to follow.
    for (int i = 1; i <= 5; ++i)
        w.append(Fields{{"mkod", QString::number(i)}, {"targyev", i * 10}});
    w.goTo(2);
    w.deleteRecord();
    EXPECT_TRUE(w.deleted());
    w.skip(); // the pointer stays on the deleted row until it moves on
    EXPECT_EQ(w.text("mkod"), "3");
    w.goTo(5);
    w.deleteRecord();

    // The walk passes over rows 2 and 5. The sum is 10 + 30 + 40 = 80, while reccount() still
    // counts the deleted rows.
    EXPECT_EQ(column(w, "mkod"), QStringList({"1", "3", "4"}));
    EXPECT_EQ(w.count(), 3);
    EXPECT_EQ(w.sum("targyev"), Decimal(80));
    EXPECT_EQ(w.reccount(), 5); // until pack
    w.setOrder("mkod");
    // A failed seek stops at the next greater key: "2" is deleted, so the pointer lands on "3".
    EXPECT_FALSE(w.seek("2"));
    EXPECT_EQ(w.text("mkod"), "3");
    EXPECT_EQ(errorOf([&] { w.goTo(2); }), Error::Kind::NotFound);
    // Plain SQL does not see them either.
    EXPECT_EQ(session().select(db(), "SELECT count(*) AS n FROM merlega").value("n"), Value(3));

    // A new row does not take the number of a deleted one.
    w.append(Fields{{"mkod", "6"}});
    EXPECT_EQ(w.recno(), 6);

    // recall() takes a record number and brings the row back into the count: 1, 2, 3, 4 and 6 are
    // live. Row 3 was not deleted, so there is nothing to recall.
    w.recall(2);
    EXPECT_EQ(w.count(), 5);
    EXPECT_EQ(errorOf([&] { w.recall(3); }), Error::Kind::NotFound);

    // Packing drops row 5, which is still deleted, and closes the gap: the row with code "6" moves
    // from number 6 to number 5.
    w.pack();
    // An empty order name means record order, which is what the numbering check walks in.
    w.setOrder("");
    EXPECT_EQ(w.reccount(), 5);
    QStringList numbered;
    for (w.goTop(); !w.eof(); w.skip())
        numbered << QStringLiteral("%1:%2").arg(w.recno()).arg(w.text("mkod"));
    EXPECT_EQ(numbered, QStringList({"1:1", "2:2", "3:3", "4:4", "5:6"}));
    // Numbering goes on from the packed rows, so the next one is 6 again.
    w.append(Fields{{"mkod", "7"}});
    EXPECT_EQ(w.recno(), 6);
    w.setOrder("mkod");
    EXPECT_TRUE(w.seek("6"));
    // The keys must follow the renumbering too; a key still pointing at the old number would find
    // the wrong row.
    EXPECT_EQ(w.recno(), 5);
}

TEST_F(Editing, PackAndZapNeedExclusiveUse)
{
    WorkArea& shared = use("merlega", "m2", OpenMode::Shared);
    shared.appendBlank();
    EXPECT_EQ(errorOf([&] { shared.pack(); }), Error::Kind::Invalid);
    EXPECT_EQ(errorOf([&] { shared.zap(); }), Error::Kind::Invalid);
    // The shared area is closed before m() opens the table in the default mode, where zap() is
    // permitted.
    session().close("m2");
    WorkArea& w = m();
    w.appendBlank();
    w.deleteRecord();
    w.zap();
    EXPECT_EQ(w.reccount(), 0);
    // In an empty table the pointer is before the first row and past the last one at once.
    EXPECT_TRUE(w.eof() && w.bof());
    w.appendBlank();
    EXPECT_EQ(w.recno(), 1);
}

// Every append of a table reads SQLite's sequence table row by row to the table's own row:
// that row stands where the table stands in the creation order, made with the table and
// kept through a zap, so that a table's appends do not cost every table that got its first
// row before it (a client's print lines, behind a hundred filled tables).
TEST_F(Editing, ATablesSequenceRowStandsInCreationOrder)
{
    for (const char* name : {"elso", "masodik", "harmadik"})
        db().createTable(TableDef(name).text("kod", 3));
    // The first rows arrive in a different order from the tables, so the list below would come out
    // differently if a sequence row were made at the first append.
    use("harmadik").appendBlank();
    use("elso").appendBlank();
    WorkArea& second = use("masodik");
    second.appendBlank();
    second.appendBlank();
    second.zap();
    second.appendBlank();
    EXPECT_EQ(second.recno(), 1); // numbered from 1 again after the zap
    const auto sequence = [&] {
        // Sorting by rowid shows the sequence rows in the order SQLite meets them while scanning.
        Cursor c = session().select(db(), "SELECT name, seq FROM sqlite_sequence ORDER BY rowid");
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString() + '=' + c.value(1).toString();
        return out;
    };
    // "merlega" has a row although nothing was appended to it, and "masodik" shows 1 because the
    // zap reset its count of two before the last append. The 4 agrees with the four tables
    // created.
    EXPECT_EQ(sequence(),
              (QStringList{"merlega=0", "_tables=4", "elso=1", "masodik=1", "harmadik=1"}));
}

TEST_F(Editing, BulkReplaceAndDelete)
{
    WorkArea& w = m();
    for (int i = 1; i <= 6; ++i)
        w.append(Fields{{"mkod", QString::number(i)}, {"targyev", i}});
    // The filter hides row 6 from the bulk change and the condition leaves out 1 and 2, so just 3,
    // 4 and 5 are multiplied by 100.
    w.setFilter([](const WorkArea& a) { return a.number("targyev") != Decimal(6); });
    w.replaceAll(
        "targyev", [](const WorkArea& a) { return a.number("targyev") * Decimal(100); },
        [](const WorkArea& a) { return a.number("targyev") > Decimal(2); });
    w.clearFilter();
    EXPECT_EQ(w.sum("targyev"), Decimal(1 + 2 + 300 + 400 + 500 + 6));
    // With the filter cleared, row 6 can be reached again and goes together with 1 and 2. The rest
    // add up to 300 + 400 + 500 = 1200.
    w.deleteAll([](const WorkArea& a) { return a.number("targyev") < Decimal(10); });
    EXPECT_EQ(column(w, "mkod"), QStringList({"3", "4", "5"}));
    // A bulk replace that fails half way changes nothing.
    EXPECT_EQ(errorOf([&] {
                  // A text is refused for a number field. The rows before "5" have been given zero
                  // by then, so an unchanged sum of 1200 proves they were restored.
                  w.replaceAll("targyev", [](const WorkArea& a) -> Value {
                      if (a.text("mkod") == "5")
                          return "bad";
                      return Decimal(0);
                  });
              }),
              Error::Kind::Invalid);
    EXPECT_EQ(w.sum("targyev"), Decimal(1200));
}

TEST_F(Editing, OneRecordTablesGetTheirRowAtCreation)
{
    db().createTable(TableDef("cegall", TableKind::OneRecord).text("cverzio", 3, "105"));
    db().createTable(TableDef("kapcs", TableKind::OneLater).text("x", 3));
    // A OneRecord table has its row as soon as it is created, while a OneLater table starts empty.
    EXPECT_EQ(use("cegall").count(), 1);
    EXPECT_EQ(session().area("cegall").text("cverzio"), "105");
    EXPECT_EQ(use("kapcs").count(), 0);

    // The row is the one appendBlank() makes, its keys included, for every
    // kind of field and default.
    const TableDef wide = TableDef("adatlap", TableKind::OneRecord)
                              .text("nev", 12, QString::fromUtf8("Kft. 'új'"))
                              .text("ures", 4)
                              .number("osszeg", 12, 2, *Decimal::parse("-1.5"))
                              .number("db", 5)
                              .date("datum")
                              .logical("kesz", true)
                              .logical("nem")
                              .memo("megj", QStringLiteral("két\nsor"))
                              .tag("nev", "upper(nev)")
                              .tag("osszeg", "str(osszeg,12,2)+iif(kesz,'I','N')");
    db().createTable(wide);
    // The twin has the same fields and tags but starts empty, so its row has to come from
    // appendBlank(). Comparing the two covers both ways of making a default row, including a quote
    // and a line break in the defaults.
    TableDef empty = wide;
    empty.name = QStringLiteral("adatlap2");
    empty.kind = TableKind::Empty;
    db().createTable(empty);
    WorkArea& made = use("adatlap");
    WorkArea& blank = use("adatlap2");
    blank.appendBlank();
    ASSERT_EQ(made.count(), 1);
    made.goTop();
    blank.goTop();
    EXPECT_EQ(made.record().values(), blank.record().values());
    for (const QString tag : {"nev", "osszeg"}) {
        SCOPED_TRACE(tag.toStdString());
        made.setOrder(tag);
        blank.setOrder(tag);
        const QString key =
            tag == u"nev" ? QString::fromUtf8("KFT. 'ÚJ'") : QStringLiteral("       -1.50I");
        EXPECT_TRUE(made.seek(key));
        EXPECT_TRUE(blank.seek(key));
    }
}

TEST_F(Editing, RecordsCopyRowsByFieldName)
{
    WorkArea& w = m();
    w.append(Fields{{"mkod", "A"}, {"targyev", 5}, {"megj", "x"}});
    const Record r = w.record();
    EXPECT_EQ(r.value("targyev"), Value(Decimal(5)));
    db().createTable(TableDef("masik").text("mkod", 1).number("targyev", 3).text("egyeb", 2));
    WorkArea& o = use("masik");
    // A record is a detached copy: changing it touches neither the first record nor the row it was
    // read from.
    Record changed = r;
    changed.set("mkod", "XYZ");
    // Fields the target lacks are passed over, and its own "egyeb" is left blank. The target's
    // widths apply, so "XYZ" is cut to "X".
    o.append(changed);
    EXPECT_EQ(o.text("mkod"), "X");
    EXPECT_EQ(o.number("targyev"), Decimal(5));
    EXPECT_EQ(errorOf([&] { changed.set("nincs", 1); }), Error::Kind::NotFound);
}

TEST_F(Editing, AppendFromAnotherTableAndAnotherDatabase)
{
    WorkArea& w = m();
    w.append(Fields{
        {"mkod", "K1"}, {"mnev", QString::fromUtf8("első sor neve hosszú")}, {"targyev", 7}});
    w.append(Fields{{"mkod", "K2"}, {"targyev", 8}});
    w.append(Fields{{"mkod", "K3"}, {"targyev", 9}});
    // K2 is deleted before the copying starts, so that a copy taking deleted rows along would show
    // in the counts.
    w.goTo(2);
    w.deleteRecord();

    // Another year's database with a narrower, reordered table.
    const QString otherPath = m_folder.file("other.db");
    {
        auto other = Database::create(otherPath);
        // The fields stand in another order and "csak_itt" has no counterpart, so a copy by
        // position would put values into the wrong fields.
        other->createTable(TableDef("merlega")
                               .number("targyev", 9)
                               .text("mnev", 5)
                               .text("mkod", 3)
                               .text("csak_itt", 2)
                               .tag("mkod", "mkod"));
        other.reset(); // a handle of its own would stand for another user
        DataSession s;
        auto odb = s.openDatabase(otherPath, OpenMode::Exclusive);
        s.use(odb, "merlega").append(Fields{{"mkod", "OLD"}});
        const qint64 n = s.area("merlega").appendFrom(
            w, [](const WorkArea& a) { return a.number("targyev") > Decimal(7); });
        EXPECT_EQ(n, 1); // K2 is deleted, K1 fails the condition
        // Without a condition both live rows, K1 and K3, are copied. K3 is then there twice, since
        // copying does not look for duplicates, and with OLD the table holds four rows.
        EXPECT_EQ(s.area("merlega").appendFrom(w), 2);
        s.area("merlega").setOrder("mkod");
        EXPECT_TRUE(s.area("merlega").seek("K1"));
        // The name was cut to ten characters in the source and is cut here to five, "első" and a
        // blank; the trailing blank is dropped.
        EXPECT_EQ(s.area("merlega").text("mnev"), QString::fromUtf8("első"));
        EXPECT_EQ(s.area("merlega").count(), 4);
    }
    // And back again from the file, by path.
    db().createTable(TableDef("vissza").text("mkod", 3).number("targyev", 9).tag("mkod", "mkod"));
    WorkArea& v = use("vissza");
    // Given a path, appendFrom() opens the other database by itself; the session used above has
    // ended with its block.
    EXPECT_EQ(v.appendFrom(otherPath, "merlega"), 4);
    v.setOrder("mkod");
    EXPECT_EQ(column(v, "mkod"), QStringList({"K1", "K3", "K3", "OLD"}));
    // OLD was appended without an amount and adds nothing to the sum.
    EXPECT_EQ(v.sum("targyev"), Decimal(7 + 9 + 9));
    EXPECT_EQ(errorOf([&] { v.appendFrom(m_folder.file("nincs.db"), "merlega"); }),
              Error::Kind::NotFound);
    // Into itself: only the rows that were there.
    EXPECT_EQ(v.appendFrom(v), 4);
    EXPECT_EQ(v.count(), 8);
}

TEST_F(Editing, SelectBindsItsParameters)
{
    WorkArea& w = m();
    w.append(Fields{{"mkod", "A"},
                    {"targyev", 5},
                    {"datum", QDate(2023, 12, 31)},
                    {"arany", *Decimal::parse("1.25")}});
    // The quote is stored as data because the value is bound, not pasted into the statement. The
    // field is three wide, so what remains is B'; as the second row of the result shows.
    w.append(Fields{{"mkod", "B'; DROP TABLE merlega; --"}, {"targyev", 6}});
    w.append(Fields{{"mkod", "C"}, {"targyev", 7}, {"kesz", false}});
    // Amounts are stored as raw integers, so the bound 5 has to be compared as 50000. A plain
    // column is turned back into its field's type, but the computed "dupla" arrives as 100000,
    // which fromRaw() reads as 10.
    Cursor c = session().select(db(),
                                "SELECT mkod, targyev, arany, datum, kesz, targyev * 2 AS dupla "
                                "FROM merlega WHERE targyev >= ?1 AND mkod <> ?2 ORDER BY mkod",
                                {Decimal(5), QStringLiteral("C")});
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.columns(), QStringList({"mkod", "targyev", "arany", "datum", "kesz", "dupla"}));
    c.goTop();
    EXPECT_EQ(c.value("mkod"), Value("A"));
    EXPECT_EQ(c.value("targyev"), Value(Decimal(5)));
    EXPECT_EQ(c.value("arany"), Value(*Decimal::parse("1.25")));
    EXPECT_EQ(c.value("datum"), Value(QDate(2023, 12, 31)));
    EXPECT_EQ(c.value("kesz"), Value(true));
    // Computed columns keep SQLite's integers: the stored raw value times two.
    EXPECT_EQ(Decimal::fromRaw(c.value("dupla").toDecimal().toInt64()), Decimal(10));
    c.skip();
    EXPECT_EQ(c.value(0), Value("B';"));
    c.skip();
    EXPECT_TRUE(c.eof());
    // Reading past the last row gives a null value, whereas a column the result does not have is
    // an error even there.
    EXPECT_TRUE(c.value("mkod").isNull());
    EXPECT_EQ(errorOf([&] { c.value("nincs"); }), Error::Kind::NotFound);

    // select() takes a single statement that reads. Writing, attaching, changing a setting and a
    // second statement after a semicolon are refused alike, with the same kind of error as an
    // unknown table.
    const auto refused = [&](const char* sql) {
        return errorOf([&] { session().select(db(), QString::fromUtf8(sql)); });
    };
    EXPECT_EQ(refused("DELETE FROM merlega"), Error::Kind::Invalid);
    EXPECT_EQ(refused("SELECT 1; DELETE FROM merlega"), Error::Kind::Invalid);
    EXPECT_EQ(refused("ATTACH DATABASE '/tmp/x.db' AS x"), Error::Kind::Invalid);
    EXPECT_EQ(refused("SELECT * FROM nincs"), Error::Kind::Invalid);
    EXPECT_EQ(refused("PRAGMA journal_mode=WAL"), Error::Kind::Invalid);
    EXPECT_EQ(session()
                  .select(db(), "SELECT name FROM pragma_table_info(?1) WHERE name = 'mkod'",
                          {QStringLiteral("merlega")})
                  .count(),
              1);
    // A placeholder without a value is an error here; plain SQLite would take it as NULL.
    EXPECT_EQ(errorOf([&] { session().select(db(), "SELECT ?1", {}); }), Error::Kind::Invalid);
    // The three rows are still there, so the refused DELETE statements had no effect.
    EXPECT_EQ(w.count(), 3);
}

TEST_F(Editing, ExecWritesThroughPlainSqlAndKeepsKeysCurrent)
{
    WorkArea& w = m();
    w.append(Fields{{"mkod", "A"}, {"targyev", 5}});
    w.append(Fields{{"mkod", "B"}, {"targyev", 6}});
    // The key of the changed row must follow the statement although no work area made the change:
    // A becomes Z, and the row has to sort last.
    db().exec("UPDATE merlega SET mkod = ?1 WHERE mkod = ?2",
              {QStringLiteral("Z"), QStringLiteral("A")});
    db().exec("INSERT INTO merlega(mkod, targyev) VALUES(?1, ?2)",
              {QStringLiteral("M"), Decimal(1)});
    w.setOrder("mkod");
    EXPECT_EQ(column(w, "mkod"), QStringList({"B", "M", "Z"}));
    EXPECT_TRUE(w.seek("Z"));
    EXPECT_EQ(w.number("targyev"), Decimal(5));
    EXPECT_TRUE(w.seek("M"));
    EXPECT_EQ(w.text("mnev"), QString::fromUtf8("névtelen")); // the field's default
    // exec() is for changing rows of ordinary tables. Schema changes, the internal tables, the
    // hidden key columns, transaction control, settings, attaching and a second statement are
    // refused.
    for (const char* sql :
         {"DROP TABLE merlega", "DELETE FROM _tables", "UPDATE merlega SET _k_mkod = ''", "BEGIN",
          "PRAGMA journal_mode=WAL", "UPDATE sqlite_master SET sql = ''",
          "ATTACH DATABASE 'x.db' AS x", "UPDATE merlega SET x = 1; DELETE FROM merlega"})
        EXPECT_EQ(errorOf([&] { db().exec(QString::fromUtf8(sql)); }), Error::Kind::Invalid) << sql;
    // Two refused texts contain a DELETE or DROP of this table, so the count shows that nothing
    // ran before the refusal.
    EXPECT_EQ(w.count(), 3);
}

} // namespace

TEST_F(Editing, ReplaceInsideAScanWritesEveryRowOnce)
{
    WorkArea& t = fiveItems();
    // The scan is repeated in key order, in record order and in the order of the very field it
    // rewrites. Writing "nev" in capitals leaves its key as it was, because the tag is built with
    // upper().
    for (const QString order : {"kod", "", "nev"}) {
        SCOPED_TRACE(order.toStdString());
        t.setOrder(order);
        QStringList seen;
        t.scan([&](WorkArea& a) {
            seen << a.text("kod");
            // A field the scan does not order by, then one of another tag's key.
            a.replace("osszeg", a.number("osszeg") + Decimal(1));
            a.replace("nev", a.text("nev").toUpper());
            // The fields not written are read as they are stored.
            EXPECT_EQ(a.text("nev"), QStringLiteral("N") + a.text("kod").toUpper());
            // The write must not move the scan's pointer to another row.
            EXPECT_EQ(a.text("kod"), seen.last());
            return true;
        });
        EXPECT_EQ(seen.size(), 5);
        EXPECT_TRUE(t.eof());
    }
    // Three scans, one increment each per row; the other tag's keys followed.
    t.setOrder("nev");
    EXPECT_TRUE(t.seek(QStringLiteral("NC")));
    EXPECT_EQ(t.text("kod"), u"c");
    // The amounts started at 1 and grew by one in three scans, so five rows hold 4 apiece.
    EXPECT_EQ(t.sum("osszeg"), Decimal(5 * 4));
    // Changing the key of the scan's order moves the row: every row is still visited once.
    t.setOrder("kod");
    QStringList visited;
    t.scan([&](WorkArea& a) {
        visited << a.text("kod");
        // The new key "az" sorts after "a" and before "b", so a scan that simply went on to the
        // next greater key would meet the same row again.
        a.replace("kod", a.text("kod") + QStringLiteral("z"));
        return true;
    });
    EXPECT_EQ(visited, (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(column(t, "kod"), (QStringList{"az", "bz", "cz", "dz", "ez"}));
}

TEST_F(Editing, RowsReachedByNumberReadAndWriteAsStored)
{
    WorkArea& t = fiveItems();
    // A second area on the same table with a pointer of its own, used below to change a row behind
    // the first one's back.
    WorkArea& other = use("tetel", "masik");
    t.setOrder("kod");
    // A key changed after reading only the key field: the rest reads as stored.
    t.goTo(2);
    EXPECT_EQ(t.text("kod"), u"a");
    // The key moves from the front of the order to its end, yet the pointer stays on the row.
    // Stepping back therefore arrives at "e", not before the first row.
    t.replace("kod", QStringLiteral("f"));
    EXPECT_EQ(t.text("nev"), u"na");
    EXPECT_EQ(t.number("osszeg"), Decimal(1));
    EXPECT_EQ(t.record().value("kod"), Value(QStringLiteral("f")));
    t.skip(-1);
    EXPECT_EQ(t.text("kod"), u"e"); // the row moved in the order with its key
    // Fields never read before the write, then a write through another alias.
    t.goTo(4);
    // The write comes before any field of row 4 has been read, so the reads after it must fetch
    // the untouched fields and not report blanks.
    t.replace("osszeg", Decimal(7));
    EXPECT_EQ(t.text("kod"), u"b");
    EXPECT_EQ(t.text("nev"), u"nb");
    other.goTo(4);
    other.replace("nev", QStringLiteral("xb"));
    // The first area has not moved since the other one wrote, and must still notice the change.
    EXPECT_EQ(t.text("nev"), u"xb");
    EXPECT_EQ(t.number("osszeg"), Decimal(7));
    // The order is now b, c, d, e, f, so the step from "b" leads to "c".
    t.skip();
    EXPECT_EQ(t.text("kod"), u"c");
    // A missing number leaves the pointer on its row.
    t.goTo(5);
    EXPECT_EQ(t.text("kod"), u"d");
    EXPECT_EQ(errorOf([&] { t.goTo(9); }), Error::Kind::NotFound);
    // After the failed goTo() both the row and the place in the order are kept, and skip() goes on
    // from "d" to "e".
    EXPECT_EQ(t.recno(), 5);
    EXPECT_EQ(t.text("nev"), u"nd");
    t.skip();
    EXPECT_EQ(t.text("kod"), u"e");
    // A write rolled back leaves the row as it was.
    {
        // No commit follows, so the transaction is rolled back when the block ends. Within it the
        // area sees its own uncommitted write.
        Transaction tx(db());
        t.goTo(1);
        t.replace(Fields{{"kod", QStringLiteral("g")}, {"osszeg", Decimal(9)}});
        EXPECT_EQ(t.text("kod"), u"g");
    }
    t.goTo(1);
    EXPECT_EQ(t.text("kod"), u"c");
    EXPECT_EQ(t.number("osszeg"), Decimal(1));
    // The rolled-back "g" must be gone from the keys as well as from the row.
    EXPECT_EQ(column(t, "kod"), (QStringList{"b", "c", "d", "e", "f"}));
    t.setOrder("nev");
    // The key of "nev" was changed through the other alias and is found from this one.
    EXPECT_TRUE(t.seek(QStringLiteral("XB")));
    EXPECT_EQ(t.number("osszeg"), Decimal(7));
}

TEST_F(Editing, TextKeepsEveryCharacterOnEveryWayIn)
{
    db().createTable(TableDef("szoveg").text("kod", 12).memo("megj").tag("kod", "upper(kod)"));
    WorkArea& t = use("szoveg");
    // 23 characters repeated 20 times give 460, ending in a blank that the memo must keep. The
    // long plain text has 303 characters, so both long cases go well beyond the field's width of
    // 12.
    const QString longAccented = QString::fromUtf8("árvíztűrő tükörfúrógép ").repeated(20);
    const QString longAscii = QString(300, u'x') + QStringLiteral("end");
    // The cases range from no text at all to long ones, with and without accents. The one with a
    // surrogate pair has five UTF-16 units for four characters, and left(12) counts units.
    const QString cases[] = {
        QString(),
        QStringLiteral("plain"),
        QString::fromUtf8("Ősz ünnepe"),
        QString::fromUtf8("a\u00e9\U0001F600b"), // a surrogate pair among the rest
        longAccented,
        longAscii,
    };
    // Each way a text reaches the file: appended, replaced, copied from
    // another table, bound as a parameter of plain SQL.
    db().createTable(TableDef("forras").text("kod", 12).memo("megj"));
    WorkArea& src = use("forras");
    for (const QString& text : cases) {
        t.append(Fields{{"kod", text.left(12)}, {"megj", text}});
        // This row first gets a short placeholder, so that the two replace() calls have a stored
        // text to overwrite.
        t.append(Fields{{"kod", QStringLiteral("r")}});
        t.replace("kod", text.left(12));
        t.replace("megj", text);
        src.append(Fields{{"kod", text.left(12)}, {"megj", text}});
        db().exec("INSERT INTO szoveg(kod, megj) VALUES(?1, ?2)", {text.left(12), text});
    }
    // The return value is the number of rows copied, one per case.
    EXPECT_EQ(t.appendFrom(src), std::size(cases));
    // One row each from append, from replace, from the SQL insert and from the copy out of
    // "forras".
    const qint64 perText = 4;
    ASSERT_EQ(t.count(), qint64(std::size(cases)) * perText);
    t.setOrder("kod");
    for (const QString& text : cases) {
        SCOPED_TRACE(text.left(20).toStdString());
        const QString key = text.left(12).toUpper();
        qint64 seen = 0;
        // Rows with equal keys stand next to each other, so the walk starts at the first match and
        // stops at the next text's key. Counting the rows seen shows whether a way of writing
        // produced a different key.
        for (t.seek(key); !t.eof() && t.text("kod").toUpper() == key.trimmed(); t.skip()) {
            EXPECT_EQ(t.text("kod"), text.left(12).trimmed());
            EXPECT_EQ(t.text("megj"), text);
            ++seen;
        }
        EXPECT_EQ(seen, perText);
        // Stored as UTF-8, so plain SQL sees the same characters.
        Cursor c =
            session().select(db(), "SELECT count(*) AS n FROM szoveg WHERE megj = ?1", {text});
        EXPECT_EQ(c.value("n").toDecimal().toInt64(), perText);
    }
}
